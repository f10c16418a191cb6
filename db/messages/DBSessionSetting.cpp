/*
 * Stores two flags for a session, isTop and isNotHint, in sessionsetting. Saving and updating both
 * end in writeSetting(), which looks the session up and then inserts, updates or deletes its row.
 * A stored row whose flags are both cleared is removed rather than kept. Writes return nothing and
 * only log their failures; reads fall back to an empty or default result.
 */
#include "db/messages/DBSessionSetting.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DBSessionManager.h"
#include "env/LogLine.h"

namespace {

// The callers test only for Found, so Failed has the same effect as Missing: writeSetting() goes
// on to its insert branch and deleteSessionSetting() does nothing.
enum class Lookup { Found, Missing, Failed };

// getNotHintSessionJids() has the "T" written into its SQL, so a change of this text must be made
// there and in flagFromText() too.
QString flagText(bool value)
{
    return value ? QStringLiteral("T") : QStringLiteral("F");
}

bool flagFromText(const QVariant &value)
{
    // Only "T" counts as set; NULL, an empty text or a small "t" reads as false.
    return value.toString() == QLatin1String("T");
}

Lookup lookUp(QSqlQuery &query, const QString &jid)
{
    query.prepare(QStringLiteral("SELECT sessionJid FROM sessionsetting WHERE sessionJid = ?"));
    query.addBindValue(jid);
    if (!query.exec())
        return Lookup::Failed;
    const bool found = query.next();
    // Releases the look-up's result, because the callers go on to prepare their write on the same
    // query object.
    query.finish();
    return found ? Lookup::Found : Lookup::Missing;
}

void insertRow(QSqlQuery &query, const SessionSettingData &data)
{
    query.prepare(QStringLiteral("INSERT INTO sessionsetting (sessionJid, isTop, isNotHint) VALUES(?, ?, ?)"));
    query.addBindValue(data.sessionJid);
    query.addBindValue(flagText(data.isTop));
    query.addBindValue(flagText(data.isNotHint));
    if (!query.exec())
        LOG_ERROR << "DBSessionSetting::saveSettingData(),ERROR:保存会话设置信息.sessionJid=" << data.sessionJid
                  << "，数据库错误:" << query.lastError().text();
}

void updateRow(QSqlQuery &query, const SessionSettingData &data)
{
    query.prepare(QStringLiteral("UPDATE sessionsetting SET isTop = ?, isNotHint = ? WHERE sessionJid = ?"));
    query.addBindValue(flagText(data.isTop));
    query.addBindValue(flagText(data.isNotHint));
    // The key comes last here, after the flags, but first in insertRow().
    query.addBindValue(data.sessionJid);
    if (!query.exec())
        LOG_ERROR << "DBSessionSetting::updateSettingData(),ERROR:更新会话设置信息.sessionJid=" << data.sessionJid
                  << "，数据库错误:" << query.lastError().text();
}

void deleteRow(QSqlQuery &query, const QString &jid)
{
    query.prepare(QStringLiteral("DELETE FROM sessionsetting WHERE sessionJid = ?"));
    query.addBindValue(jid);
    if (!query.exec())
        LOG_ERROR << "DBSessionSetting::deleteSessionSetting(),ERROR:保存会话设置信息.sessionJid=" << jid
                  << "，数据库错误:" << query.lastError().text();
}

SessionSettingData settingFromQuery(const QSqlQuery &query)
{
    SessionSettingData data;
    // The positions follow the column order sessionJid, isTop, isNotHint, which both SELECTs that
    // use this function must keep.
    data.sessionJid = query.value(0).toString();
    data.isTop = flagFromText(query.value(1));
    data.isNotHint = flagFromText(query.value(2));
    return data;
}

void logReadFailure(const char *where, const QSqlQuery &query)
{
    LOG_ERROR << where << " ERROR:" << query.lastError().text();
}

} // namespace

void DBSessionSetting::saveSettingData(const SessionSettingData &settingData)
{
    // Save and Update differ in one case only: without a stored row and with both flags clear,
    // Save inserts a row of "F" and "F" while Update writes nothing.
    writeSetting(settingData, Entry::Save);
}

void DBSessionSetting::updateSettingData(const SessionSettingData &sessionSettingData)
{
    writeSetting(sessionSettingData, Entry::Update);
}

void DBSessionSetting::writeSetting(const SessionSettingData &data, Entry entry)
{
    if (data.sessionJid.isEmpty())
        return;
    // A stored row with these values would say nothing beyond the default, so it is deleted below:
    // a session stored as "T", "F" and then written with both flags clear loses its row.
    const bool bothClear = !data.isTop && !data.isNotHint;
    QSqlQuery query(DBSessionManager::getWriteDB());
    // A failed look-up counts as a missing row: an insert then fails on a
    // stored key and is logged, and nothing is tried again.
    const bool found = lookUp(query, data.sessionJid) == Lookup::Found;
    if (found) {
        if (bothClear)
            deleteRow(query, data.sessionJid);
        else
            updateRow(query, data);
    } else if (entry == Entry::Save || !bothClear) {
        // Reached for a session without a row if at least one flag is set, or for Save with any
        // flags.
        insertRow(query, data);
    }
}

void DBSessionSetting::deleteSessionSetting(const QString &strSessionJid)
{
    if (strSessionJid.isEmpty())
        return;
    QSqlQuery query(DBSessionManager::getWriteDB());
    // If the look-up fails, no delete is tried and nothing is logged.
    if (lookUp(query, strSessionJid) == Lookup::Found)
        deleteRow(query, strSessionJid);
}

bool DBSessionSetting::hasSettingData()
{
    QSqlQuery query(DBSessionManager::getReadDB());
    query.prepare(QStringLiteral("SELECT sessionJid FROM sessionsetting LIMIT 1"));
    if (!query.exec()) {
        logReadFailure("DBSessionSetting::hasSettingData()", query);
        // The caller can't tell a failed read from an empty table.
        return false;
    }
    return query.next();
}

QMap<QString, SessionSettingData> DBSessionSetting::getAllSettingData()
{
    QMap<QString, SessionSettingData> settings;
    QSqlQuery query(DBSessionManager::getReadDB());
    query.prepare(QStringLiteral("SELECT sessionJid, isTop, isNotHint FROM sessionsetting"));
    if (!query.exec()) {
        logReadFailure("DBSessionSetting::getAllSettingData()", query);
        return settings;
    }
    while (query.next()) {
        const SessionSettingData data = settingFromQuery(query);
        // The map is keyed by session, so a later row with the same id would replace the earlier
        // one.
        settings.insert(data.sessionJid, data);
    }
    return settings;
}

SessionSettingData DBSessionSetting::getSettingData(const QString &strSessionJid)
{
    if (strSessionJid.isEmpty())
        return SessionSettingData();
    QSqlQuery query(DBSessionManager::getReadDB());
    query.prepare(QStringLiteral("SELECT sessionJid, isTop, isNotHint FROM sessionsetting WHERE sessionJid = ?"));
    query.addBindValue(strSessionJid);
    if (!query.exec()) {
        logReadFailure("DBSessionSetting::getSettingData()", query);
        return SessionSettingData();
    }
    // A session without a row gets a default record, whose id is not filled in from the argument.
    return query.next() ? settingFromQuery(query) : SessionSettingData();
}

QStringList DBSessionSetting::getNotHintSessionJids()
{
    QStringList jids;
    QSqlQuery query(DBSessionManager::getReadDB());
    // The flag is compared in SQL, so rows with "F" or NULL are not returned.
    query.prepare(QStringLiteral("SELECT sessionJid FROM sessionsetting WHERE isNotHint = 'T'"));
    if (!query.exec()) {
        logReadFailure("DBSessionSetting::getNotHintSessionJids()", query);
        return jids;
    }
    while (query.next())
        jids.append(query.value(0).toString());
    return jids;
}
