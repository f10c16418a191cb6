#include "http/core/HttpForm.h"

#include <QUrl>

#include "common/CommonFun.h"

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

HttpForm &HttpForm::append(const QString &prefix, const QString &value)
{
    m_body += prefix + encodeValue(value);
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
    QStringList encoded;
    encoded.reserve(values.size());
    for (const QString &value : values)
        encoded << encodeValue(value);
    HttpForm form;
    form.m_body = CommonFun::fillMarkers(pattern, encoded);
    return form;
}

QString HttpForm::encodeValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
