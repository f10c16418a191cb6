#include "http/core/HttpForm.h"

#include <QUrl>

HttpForm::HttpForm(std::initializer_list<QPair<QString, QString>> fields)
{
    for (const auto &field : fields)
        add(field.first, field.second);
}

HttpForm &HttpForm::add(const QString &key, const QString &value)
{
    if (!m_body.isEmpty())
        m_body += QLatin1Char('&');
    m_body += key + QLatin1Char('=') + encodeValue(value);
    return *this;
}

HttpForm &HttpForm::add(const QString &key, const char *value)
{
    return add(key, QString::fromUtf8(value));
}

HttpForm &HttpForm::add(const QString &key, qint64 value)
{
    return add(key, QString::number(value));
}

HttpForm &HttpForm::add(const QString &key, int value)
{
    return add(key, QString::number(value));
}

HttpForm HttpForm::fromPattern(const QString &pattern, const QStringList &values)
{
    HttpForm form;
    QString &out = form.m_body;
    out.reserve(pattern.size() + 32);
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const int n = pattern.at(i + 1).digitValue();
            if (n >= 1 && n <= values.size()) {
                out += encodeValue(values.at(n - 1));
                ++i;
                continue;
            }
        }
        out += c;
    }
    return form;
}

QString HttpForm::encodeValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
