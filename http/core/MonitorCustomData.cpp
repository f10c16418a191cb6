#include "http/core/MonitorCustomData.h"

#include "http/core/CMonitorLogger.h"
#include "http/core/MonitorHttpData.h"
#include "http/core/MonitorLogClient.h"
#include "http/core/MonitorText.h"

MonitorCustomData MonitorCustomData::fromHttpData(const MonitorHttpData &http, const QString &userId)
{
    MonitorCustomData custom;
    custom.time = http.beginTime;
    custom.category = QStringLiteral("biz");
    custom.name = QStringLiteral("HttpCustom");
    custom.addItem(QStringLiteral("ZM"), userId, QStringLiteral("S"));
    custom.addItem(QStringLiteral("Url"), http.url, QStringLiteral("S"));
    custom.addItem(QStringLiteral("BeginTime"), http.beginTime, QStringLiteral("T"));
    custom.addItem(QStringLiteral("Length"), http.length, QStringLiteral("D"));
    custom.addItem(QStringLiteral("StatusCode"), http.statusCode, QStringLiteral("D"));
    custom.addItem(QStringLiteral("RequestBody"), http.requestBody, QStringLiteral("S"));
    if (http.statusCode.toInt() >= 400 || !http.errorCode.isEmpty()) {
        custom.addItem(QStringLiteral("ErrorCode"), http.errorCode, QStringLiteral("S"));
        custom.addItem(QStringLiteral("ErrorInfo"), http.errorInfo, QStringLiteral("S"));
    } else if (!http.resCode.isEmpty()) {
        custom.addItem(QStringLiteral("ResCode"), http.resCode, QStringLiteral("S"));
        custom.addItem(QStringLiteral("ErrorString"), http.errorInfo, QStringLiteral("S"));
    }
    return custom;
}

void MonitorCustomData::addItem(const QString &key, const QString &value, const QString &type)
{
    items.append(key + QLatin1Char(':') + MonitorText::percentEncode(MonitorText::scrub(value)) + QLatin1Char(':') +
                 type);
}

qint64 MonitorCustomData::restart()
{
    m_startMs = MonitorText::nowMs();
    return m_startMs;
}

void MonitorCustomData::begin(const QString &category, const QString &name)
{
    restart();
    time = MonitorText::nowText();
    this->category = category;
    this->name = name;
    addItem(QStringLiteral("ZM"), MonitorLogClient::instance()->logger()->userId(), QStringLiteral("S"));
    addItem(QStringLiteral("BeginTime"), MonitorText::nowText(), QStringLiteral("T"));
}

void MonitorCustomData::end()
{
    addItem(QStringLiteral("EndTime"), MonitorText::nowText(), QStringLiteral("T"));
    addItem(QStringLiteral("Length"), QString::number(MonitorText::nowMs() - m_startMs), QStringLiteral("D"));
    MonitorLogClient::instance()->addCustom(*this);
    items.clear();
}

QString MonitorCustomData::toString() const
{
    return MonitorText::joinFields({time, category, name, items.join(QStringLiteral("#$#"))});
}
