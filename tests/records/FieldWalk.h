#pragma once
// Walks every field of a record for tests: fill() gives each field a value
// that differs from its default, describe() writes all values into one text,
// so a copy can be compared with its original field by field. The fields of
// each record are listed once, in RecordFields.h, as walkFields overloads.

#include "records/SeqRange.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class FieldWalk
{
public:
    enum Mode { Fill, Describe };

    template<class R>
    static void fill(R &record)
    {
        FieldWalk walk(Fill);
        walkFields(walk, record);
    }

    template<class R>
    static QString describe(const R &record)
    {
        FieldWalk walk(Describe);
        walkFields(walk, const_cast<R &>(record));
        return walk.m_text;
    }

    void field(const char *name, QString &value)
    {
        if (m_mode == Fill)
            value += QStringLiteral("v%1").arg(next());
        else
            put(name, QLatin1Char('"') + value + QLatin1Char('"'));
    }
    void field(const char *name, QByteArray &value)
    {
        if (m_mode == Fill)
            value += "b" + QByteArray::number(next());
        else
            put(name, QString::fromLatin1(value.toHex()));
    }
    void field(const char *name, bool &value)
    {
        if (m_mode == Fill) {
            value = !value;
            next();
        } else {
            put(name, value ? QStringLiteral("true") : QStringLiteral("false"));
        }
    }
    void field(const char *name, int &value) { number(name, value); }
    void field(const char *name, qint64 &value) { number(name, value); }
    void field(const char *name, qint16 &value) { number(name, value); }
    void field(const char *name, quint16 &value) { number(name, value); }
    void field(const char *name, QDate &value)
    {
        if (m_mode == Fill)
            value = QDate(1990, 1, 1).addDays(next());
        else
            put(name, value.toString(Qt::ISODate));
    }
    void field(const char *name, QDateTime &value)
    {
        if (m_mode == Fill)
            value = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(next());
        else
            put(name, value.toString(Qt::ISODateWithMs));
    }
    void field(const char *name, QStringList &value)
    {
        if (m_mode == Fill)
            value << QStringLiteral("l%1").arg(next()) << QStringLiteral("l%1").arg(next());
        else
            put(name, QLatin1Char('[') + value.join(QLatin1Char('|')) + QLatin1Char(']'));
    }
    void field(const char *name, SeqRangeList &value)
    {
        if (m_mode == Fill)
            value << SeqRange(next(), next() + 100) << SeqRange(next());
        else
            put(name, value.toString());
    }
    void field(const char *name, QPair<QString, QString> &value)
    {
        field(name, value.first);
        field(name, value.second);
    }
    void field(const char *name, QPair<qint32, qint32> &value)
    {
        field(name, value.first);
        field(name, value.second);
    }

    template<class T>
    void field(const char *name, QList<T> &list)
    {
        if (m_mode == Fill) {
            if (m_depth >= kFillDepth)
                return;
            ++m_depth;
            for (int i = 0; i < 2; ++i) {
                T item{};
                field(name, item);
                list.append(item);
            }
            --m_depth;
            return;
        }
        put(name, QStringLiteral("list of %1 {").arg(list.size()));
        for (T &item : list)
            field(name, item);
        m_text += QStringLiteral("} ");
    }

    template<class V>
    void field(const char *name, QMap<QString, V> &map)
    {
        if (m_mode == Fill) {
            if (m_depth >= kFillDepth)
                return;
            ++m_depth;
            for (int i = 0; i < 2; ++i) {
                V item{};
                field(name, item);
                map.insert(QStringLiteral("k%1").arg(next()), item);
            }
            --m_depth;
            return;
        }
        put(name, QStringLiteral("map of %1 {").arg(map.size()));
        for (auto it = map.begin(); it != map.end(); ++it) {
            m_text += it.key() + QLatin1Char(':');
            field(name, it.value());
        }
        m_text += QStringLiteral("} ");
    }

    // A nested record: its own fields.
    template<class R>
    void field(const char *name, R &record)
    {
        if (m_mode == Describe)
            put(name, QStringLiteral("{"));
        walkFields(*this, record);
        if (m_mode == Describe)
            m_text += QStringLiteral("} ");
    }

private:
    static constexpr int kFillDepth = 2;

    explicit FieldWalk(Mode mode) : m_mode(mode) {}

    template<class N>
    void number(const char *name, N &value)
    {
        if (m_mode == Fill)
            value = static_cast<N>(value + next());
        else
            put(name, QString::number(value));
    }

    int next() { return ++m_counter; }
    void put(const char *name, const QString &value)
    {
        m_text += QString::fromLatin1(name) + QLatin1Char('=') + value + QLatin1Char(' ');
    }

    Mode m_mode;
    int m_counter = 0;
    int m_depth = 0;
    QString m_text;
};

// Fills a record, then checks that a copy and an assigned record describe
// exactly as the original, and that the filled record differs from a default one.
template<class R>
bool checkCopies(QString *difference)
{
    R original;
    FieldWalk::fill(original);
    const QString expected = FieldWalk::describe(original);
    if (expected == FieldWalk::describe(R())) {
        *difference = QStringLiteral("filling changed nothing");
        return false;
    }
    const R copy(original);
    R assigned;
    assigned = original;
    if (FieldWalk::describe(copy) != expected) {
        *difference = QStringLiteral("copy:\n") + FieldWalk::describe(copy) + QStringLiteral("\noriginal:\n") + expected;
        return false;
    }
    if (FieldWalk::describe(assigned) != expected) {
        *difference = QStringLiteral("assigned:\n") + FieldWalk::describe(assigned) + QStringLiteral("\noriginal:\n") + expected;
        return false;
    }
    return true;
}
