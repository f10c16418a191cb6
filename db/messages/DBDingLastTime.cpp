#include "db/messages/DBDingLastTime.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DB.h"
#include "env/LogLine.h"

namespace {

const QString kAllDingSession = QStringLiteral("all_dingsession");

QString storedText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

void DBDingLastTime::saveLastTime(const QString &strLastTime)
{
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("INSERT INTO dingmsglasttime (sessionId, lastTime) VALUES (?, ?)"));
    query.addBindValue(kAllDingSession);
    query.addBindValue(storedText(strLastTime));
    if (!query.exec())
        LOG_ERROR << "DBDingLastTime::saveLastTime(),ERROR:保存最后一次时间失败.strLastTime=" << strLastTime
                  << "，数据库错误:" << query.lastError().text();
}

void DBDingLastTime::updateLastTime(const QString &strLastTime)
{
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("SELECT lastTime FROM dingmsglasttime WHERE sessionId = ?"));
    query.addBindValue(kAllDingSession);
    // Without the seed row the time is inserted, so it is never lost.
    const bool found = query.exec() && query.next();
    query.finish();
    if (found) {
        query.prepare(QStringLiteral("UPDATE dingmsglasttime SET lastTime = ? WHERE sessionId = ?"));
        query.addBindValue(storedText(strLastTime));
        query.addBindValue(kAllDingSession);
    } else {
        query.prepare(QStringLiteral("INSERT INTO dingmsglasttime (sessionId, lastTime) VALUES (?, ?)"));
        query.addBindValue(kAllDingSession);
        query.addBindValue(storedText(strLastTime));
    }
    if (!query.exec())
        LOG_ERROR << "DBDingLastTime::updateLastTime(),ERROR:更新时间信息失败.strLastTime=" << strLastTime
                  << "，数据库错误:" << query.lastError().text();
}

QString DBDingLastTime::getLastTime()
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT lastTime FROM dingmsglasttime WHERE sessionId = ?"));
    query.addBindValue(kAllDingSession);
    if (query.exec() && query.next()) {
        const QString time = query.value(0).toString();
        if (!time.isEmpty())
            return time;
    }
    return QStringLiteral("-1");
}
