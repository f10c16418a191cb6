#pragma once
// Records every signal a request object declares beyond the request frame, in
// order of emission, so a test sees that a call ended in exactly one result and
// which. Argument types must be registered metatypes.

#include <QMetaMethod>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include "http/core/HttpRequestFrame.h"

class RequestSignalLog
{
public:
    explicit RequestSignalLog(QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = HttpRequestFrame::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            m_names << QString::fromLatin1(method.name());
            m_spies.emplace_back(new QSignalSpy(object, QByteArray("2" + method.methodSignature()).constData()));
        }
    }

    // All emissions of all signals.
    int total() const
    {
        int count = 0;
        for (const auto &spy : m_spies)
            count += spy->count();
        return count;
    }
    // The name of the one signal emitted, or "" when none or several were.
    QString only() const
    {
        QString name;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            if (m_spies[i]->count() == 1 && total() == 1)
                name = m_names.at(int(i));
        }
        return name;
    }
    // The arguments of the first emission of that signal.
    QList<QVariant> args(const QString &name) const
    {
        const int at = m_names.indexOf(name);
        if (at < 0 || m_spies[size_t(at)]->isEmpty())
            return {};
        return m_spies[size_t(at)]->first();
    }

private:
    QStringList m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};
