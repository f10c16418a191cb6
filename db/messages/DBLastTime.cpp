#include "db/messages/DBLastTime.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBDuuInfo.h"
#include "db/core/DBSessionManager.h"
#include "env/LogLine.h"

namespace {

const QString kAllSession = QStringLiteral("all_session");
const QString kSessionSet = QStringLiteral("session_set");
const QString kGroupTimestamp = QStringLiteral("group_timestamp");
const QString kBlackListVersion = QStringLiteral("myBlackList_version");
const QString kFavRoomsVersion = QStringLiteral("myFavRooms_version");
const QString kDuuMsgVersion = QStringLiteral("myDuuMsg_version");

// Times are stored as text, never NULL.
QString storedText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Updates the key's row, or inserts it when the key has none; the error text
// on failure.
bool writeKey(QSqlDatabase db, const QString &key, const QString &value, QString *error)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT lastTime FROM last_time WHERE sessionId = ?"));
    query.addBindValue(key);
    // A failed look-up counts as a missing row: the insert then tells.
    const bool found = query.exec() && query.next();
    query.finish();
    if (found) {
        query.prepare(QStringLiteral("UPDATE last_time SET lastTime = ? WHERE sessionId = ?"));
        query.addBindValue(storedText(value));
        query.addBindValue(key);
    } else {
        query.prepare(QStringLiteral("INSERT INTO last_time (sessionId, lastTime) VALUES (?, ?)"));
        query.addBindValue(key);
        query.addBindValue(storedText(value));
    }
    if (query.exec())
        return true;
    *error = query.lastError().text();
    return false;
}

// Whether the key has a row; nothing is logged.
bool hasKey(QSqlDatabase db, const QString &key)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT lastTime FROM last_time WHERE sessionId = ?"));
    query.addBindValue(key);
    return query.exec() && query.next();
}

// The key's text, "-1" without a row or with an empty text.
QString readTime(QSqlDatabase db, const QString &key)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT lastTime FROM last_time WHERE sessionId = ?"));
    query.addBindValue(key);
    if (query.exec() && query.next()) {
        const QString time = query.value(0).toString();
        if (!time.isEmpty())
            return time;
    }
    return QStringLiteral("-1");
}

qint64 readVersion(QSqlDatabase db, const QString &key)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT lastTime FROM last_time WHERE sessionId = ?"));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return 0;
    bool ok = false;
    const qint64 version = query.value(0).toString().toLongLong(&ok, 10);
    return ok ? version : 0;
}

} // namespace

void DBLastTime::saveLastTime(const QString &strLastTime)
{
    QSqlQuery query(DBSessionManager::getWriteDB());
    query.prepare(QStringLiteral("INSERT INTO last_time (sessionId, lastTime) VALUES (?, ?)"));
    query.addBindValue(kAllSession);
    query.addBindValue(storedText(strLastTime));
    if (!query.exec())
        LOG_ERROR << "DBLastTime::saveLastTime(),ERROR:保存最后一次时间失败.strLastTime=" << strLastTime << "，数据库错误:"
                  << query.lastError().text();
}

void DBLastTime::updateLastTime(const QString &strLastTime)
{
    LOG_INFO << "enter DBLastTime::updateLastTime(),strLastTime= " << strLastTime;
    QString error;
    if (!writeKey(DBSessionManager::getWriteDB(), kAllSession, strLastTime, &error))
        LOG_ERROR << "DBLastTime::updateLastTime(),ERROR:更新时间信息失败.strLastTime=" << strLastTime
                  << "，数据库错误:" << error;
}

QString DBLastTime::getLastTime()
{
    return readTime(DBSessionManager::getReadDB(), kAllSession);
}

void DBLastTime::updateLatestSessionSettingTime(const QString &strLatestTime)
{
    QString error;
    if (!writeKey(DBSessionManager::getWriteDB(), kSessionSet, strLatestTime, &error))
        LOG_ERROR << "update sessionSet error";
}

bool DBLastTime::isLatestSessionSettingTimeExist()
{
    return hasKey(DBSessionManager::getReadDB(), kSessionSet);
}

QString DBLastTime::getLatestSessionSettingTime()
{
    return readTime(DBSessionManager::getReadDB(), kSessionSet);
}

void DBLastTime::updateLatestGroupTime(const QString &strLatestTime)
{
    QString error;
    if (!writeKey(DB::getWriteDB(), kGroupTimestamp, strLatestTime, &error))
        LOG_ERROR << "DBLastTime::updateLatestGroupTime(),ERROR:更新群组时间失败.strLatestTime=" << strLatestTime
                  << "，数据库错误:" << error;
}

bool DBLastTime::isLatestGroupTimeExist()
{
    return hasKey(DB::getReadDB(), kGroupTimestamp);
}

QString DBLastTime::getLatestGroupTime()
{
    return readTime(DB::getReadDB(), kGroupTimestamp);
}

void DBLastTime::saveMyBlackListVersion(qint64 nVersion)
{
    QString error;
    if (!writeKey(DB::getWriteDB(), kBlackListVersion, QString::number(nVersion), &error))
        LOG_ERROR << "DBLastTime::saveMyBlackListVersion error";
}

qint64 DBLastTime::getMyBlackListVersion()
{
    return readVersion(DB::getReadDB(), kBlackListVersion);
}

void DBLastTime::saveMyFavRoomsVersion(qint64 nVersion)
{
    QString error;
    if (!writeKey(DB::getWriteDB(), kFavRoomsVersion, QString::number(nVersion), &error))
        LOG_ERROR << "DBLastTime::saveMyFavRoomsVersion error";
}

qint64 DBLastTime::getMyFavRoomsVersion()
{
    return readVersion(DB::getReadDB(), kFavRoomsVersion);
}

void DBLastTime::saveMyDuuMsgVersion(qint64 nVersion)
{
    QString error;
    if (!writeKey(DBDuuInfo::getWriteDB(), kDuuMsgVersion, QString::number(nVersion), &error))
        LOG_ERROR << "DBLastTime::saveMyDuuMsgVersion error";
}

qint64 DBLastTime::getMyDuuMsgVersion()
{
    return readVersion(DBDuuInfo::getReadDB(), kDuuMsgVersion);
}
