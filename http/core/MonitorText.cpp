#include "http/core/MonitorText.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include "common/CommonFun.h"
#include "common/LogRedaction.h"

QString MonitorText::nowText()
{
    return CommonFun::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

qint64 MonitorText::nowMs()
{
    return CommonFun::currentDateTime().toMSecsSinceEpoch();
}

QString MonitorText::percentEncode(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString MonitorText::joinFields(const QStringList &fields)
{
    QStringList escaped;
    escaped.reserve(fields.size());
    for (const QString &field : fields) {
        QString copy = field;
        escaped.append(copy.replace(QLatin1Char('|'), QLatin1String("%7C")));
    }
    return escaped.join(QLatin1Char('|'));
}

QString MonitorText::urlPathOnly(const QString &url)
{
    if (url.isEmpty())
        return url;
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return scrub(url.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0));
    return LogRedaction::pathUrl(parsed);
}

QString MonitorText::maskFormValues(const QString &body)
{
    // A body that is not a form (raw JSON, text) is masked whole.
    if (!body.isEmpty() && !body.contains(QLatin1Char('=')))
        return QStringLiteral("***");
    return LogRedaction::maskFormBody(body);
}

QString MonitorText::scrub(const QString &text)
{
    static const QRegularExpression urlTail(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://[^\\s?#\"'<>|]*)[?#][^\\s\"'<>|]*"));
    QString result = text;
    result.replace(urlTail, QStringLiteral("\\1"));
    return maskMobileNumbers(result);
}

QString MonitorText::maskMobileNumbers(const QString &text)
{
    static const QRegularExpression mobile(QStringLiteral("(?<![0-9])(1[3-9][0-9])([0-9]{4})([0-9]{4})(?![0-9])"));
    QString result = text;
    result.replace(mobile, QStringLiteral("\\1****\\3"));
    return result;
}
