/*
 * Stores one summary row per customer in latestFriend and reads it back singly or by period. Both
 * save methods first refuse a record without a user id, then look the contact up and either update
 * the row or insert it. The full save covers the profile and the last message, while the message
 * save leaves the profile columns alone. On updates the start and end times take a separate path
 * through updateTimes, so that a record lacking them keeps the stored ones. Times are kept as
 * text, and the period query depends on their format.
 */
#include "db/messages/DBAgentLatestFriend.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DBAgentMsgRecord.h"
#include "db/core/DBBatch.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

// latestFromQuery reads these columns by index, so a change of order here must be made there too.
// Callers append their own WHERE clause, starting with a space.
const QString kSelect = QStringLiteral(
    "SELECT uid, name, icon, endTime, startTime, msgTime, content, employeeNumber FROM latestFriend");

DBAgentLatestFriendData latestFromQuery(const QSqlQuery &query)
{
    DBAgentLatestFriendData data;
    data.uid = DBValues::columnText(query.value(0));
    data.name = DBValues::columnText(query.value(1));
    data.icon = DBValues::columnText(query.value(2));
    data.endTime = DBValues::columnText(query.value(3));
    data.startTime = DBValues::columnText(query.value(4));
    data.msgTime = DBValues::columnText(query.value(5));
    data.content = DBValues::columnText(query.value(6));
    data.employeeNumber = DBValues::columnText(query.value(7));
    return data;
}

// The non-empty times of the record; an empty one never overwrites a stored one.
void updateTimes(const DBAgentLatestFriendData &data)
{
    // Each time has its own UPDATE, so a record with just an end time changes endTime and leaves
    // startTime as stored.
    if (!data.startTime.isEmpty())
        DBAgentLatestFriend::updateStartTime(data.uid, data.startTime);
    if (!data.endTime.isEmpty())
        DBAgentLatestFriend::updateEndTime(data.uid, data.endTime);
}

// Returns true when the caller must stop. The uid is the key of the row, so a record without one
// could not be found again.
bool refusedWithoutId(const DBAgentLatestFriendData &data, const char *operation)
{
    if (!data.uid.isEmpty())
        return false;
    LOG_ERROR << operation << ",ERROR:empty userId, nothing saved";
    return true;
}

} // namespace

void DBAgentLatestFriend::saveLatestFriend(const DBAgentLatestFriendData &friendData)
{
    if (refusedWithoutId(friendData, "DBAgentLatestFriend::saveLatestFriend()"))
        return;
    // The update keeps a row's stored times where the record has none; the insert below has
    // nothing to keep and writes the record's times as they are.
    if (isLatestFriendExist(friendData.uid)) {
        updateLatestFriend(friendData);
        return;
    }
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    if (!DBStatement::run(
            query,
            QStringLiteral("INSERT INTO latestFriend (uid, name, icon, endTime, startTime, msgTime, content, "
                           "employeeNumber) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {friendData.uid, DBValues::text(friendData.name), DBValues::text(friendData.icon),
             DBValues::text(friendData.endTime), DBValues::text(friendData.startTime),
             DBValues::text(friendData.msgTime), DBValues::text(friendData.content),
             DBValues::text(friendData.employeeNumber)}))
        LOG_ERROR << "DBAgentLatestFriend::saveLatestFriend(),ERROR:保存最近联系人信息失败.userId=" << friendData.uid
                  << DBStatement::errorSeparator() << query.lastError().text();
}

void DBAgentLatestFriend::batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData> &listFriendData)
{
    QSqlDatabase db = DBAgentMsgRecord::getWriteDB();
    // A transaction is asked for from two records on; a single record gains little from one.
    DBBatch batch(db, "DBAgentLatestFriend::batchSaveLatestFriendMessage()", listFriendData.size() >= 2);
    // saveLatestFriendMessage fetches the connection itself through getWriteDB, so the batch
    // covers its statements only as long as that call gives the same connection as db.
    for (const DBAgentLatestFriendData &friendData : listFriendData)
        saveLatestFriendMessage(friendData);
    batch.commit();
}

void DBAgentLatestFriend::updateLatestFriendInfo(const QString &strUserId, const QString &strName,
                                                 const QString &strIconPath, const QString &strEmployeeNumber)
{
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    // This changes a contact already stored; for an unknown id the UPDATE matches nothing, inserts
    // nothing and logs nothing.
    if (!DBStatement::run(query,
                          QStringLiteral("UPDATE latestFriend SET name=?, icon=?, employeeNumber=? WHERE uid = ?"),
                          {DBValues::text(strName), DBValues::text(strIconPath), DBValues::text(strEmployeeNumber),
                           DBValues::text(strUserId)}))
        LOG_ERROR << "DBAgentLatestFriend::updateLatestFriendInfo(),ERROR:更新最近联系人失败.uid=" << strUserId
                  << DBStatement::errorSeparator() << query.lastError().text();
}

void DBAgentLatestFriend::saveLatestFriendMessage(const DBAgentLatestFriendData &friendData)
{
    if (refusedWithoutId(friendData, "DBAgentLatestFriend::saveLatestFriendMessage()"))
        return;
    if (isLatestFriendExist(friendData.uid)) {
        updateLatestFriendMessage(friendData);
        return;
    }
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    // The profile columns are left out here and can be filled later by updateLatestFriendInfo or a
    // full save. Until then columnText reads their NULL as empty text.
    if (!DBStatement::run(query,
                          QStringLiteral("INSERT INTO latestFriend (uid, endTime, startTime, msgTime, content) "
                                         "VALUES (?, ?, ?, ?, ?)"),
                          {friendData.uid, DBValues::text(friendData.endTime), DBValues::text(friendData.startTime),
                           DBValues::text(friendData.msgTime), DBValues::text(friendData.content)}))
        LOG_ERROR << "DBAgentLatestFriend::saveLatestFriendMessage(),ERROR:保存最近联系人消息失败.userId="
                  << friendData.uid << DBStatement::errorSeparator() << query.lastError().text();
}

void DBAgentLatestFriend::updateLatestFriend(const DBAgentLatestFriendData &friendData)
{
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    if (!DBStatement::run(
            query,
            QStringLiteral("UPDATE latestFriend SET name=?, icon=?, msgTime=?, content=?, employeeNumber=? "
                           "WHERE uid = ?"),
            {DBValues::text(friendData.name), DBValues::text(friendData.icon), DBValues::text(friendData.msgTime),
             DBValues::text(friendData.content), DBValues::text(friendData.employeeNumber),
             DBValues::text(friendData.uid)}))
        LOG_ERROR << "DBAgentLatestFriend::updateLatestFriend(),ERROR:更新最近联系人失败.uid=" << friendData.uid
                  << DBStatement::errorSeparator() << query.lastError().text();
    // The times are missing from the statement above on purpose: bound there, an empty startTime
    // would wipe the stored one.
    updateTimes(friendData);
}

void DBAgentLatestFriend::updateLatestFriendMessage(const DBAgentLatestFriendData &friendData)
{
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    // Name, icon and employee number stay out of this statement because a record that carries just
    // a message would blank them.
    if (!DBStatement::run(
            query, QStringLiteral("UPDATE latestFriend SET msgTime=?, content=? WHERE uid = ?"),
            {DBValues::text(friendData.msgTime), DBValues::text(friendData.content), DBValues::text(friendData.uid)}))
        LOG_ERROR << "DBAgentLatestFriend::updateLatestFriendMessage(),ERROR:更新最近联系人消息失败.uid="
                  << friendData.uid << DBStatement::errorSeparator() << query.lastError().text();
    updateTimes(friendData);
}

void DBAgentLatestFriend::updateStartTime(const QString &strUserId, const QString &strStartTime)
{
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    if (!DBStatement::run(query, QStringLiteral("UPDATE latestFriend SET startTime=? WHERE uid = ?"),
                          {DBValues::text(strStartTime), DBValues::text(strUserId)}))
        LOG_ERROR << "DBAgentLatestFriend::updateStartTime(),ERROR:更新最近联系人接入时间失败.uid=" << strUserId
                  << DBStatement::errorSeparator() << query.lastError().text();
}

void DBAgentLatestFriend::updateEndTime(const QString &strUserId, const QString &strEndTime)
{
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    if (!DBStatement::run(query, QStringLiteral("UPDATE latestFriend SET endTime=? WHERE uid = ?"),
                          {DBValues::text(strEndTime), DBValues::text(strUserId)}))
        LOG_ERROR << "DBAgentLatestFriend::updateEndTime(),ERROR:更新最近联系人结束时间失败.uid=" << strUserId
                  << DBStatement::errorSeparator() << query.lastError().text();
}

bool DBAgentLatestFriend::isLatestFriendExist(const QString &strUserId)
{
    if (strUserId.isEmpty())
        return false;
    // Asks the write connection, so that a contact inserted earlier in a running batch is found
    // before the batch is committed. On another connection the second record of the same customer
    // would look new and be inserted again.
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    return DBStatement::hasRow(query, QStringLiteral("SELECT uid FROM latestFriend WHERE uid = ?"), {strUserId});
}

DBAgentLatestFriendData DBAgentLatestFriend::getLatestFriend(const QString &strUserId)
{
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    if (!DBStatement::hasRow(query, kSelect + QStringLiteral(" where uid = ?"), {DBValues::text(strUserId)}))
        return DBAgentLatestFriendData();
    return latestFromQuery(query);
}

QList<DBAgentLatestFriendData> DBAgentLatestFriend::getLatestFriendList(int nPeriod)
{
    QList<DBAgentLatestFriendData> list;
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    // The rows are read once from first to last, so the result need not be cached for moving back.
    query.setForwardOnly(true);
    // This is a text comparison. It matches the order in time because the format runs from year to
    // millisecond with fixed widths: "2024-05-09 23:10:00.000" sorts before "2024-05-10
    // 00:00:00.000". An end time equal to the limit is left out.
    if (!DBStatement::run(query, kSelect + QStringLiteral(" where endTime != '' and endTime > ?"),
                          {DBValues::text(getPeriodStartTime(nPeriod))}))
        return list;
    while (query.next())
        list.append(latestFromQuery(query));
    return list;
}

MessageData DBAgentLatestFriend::getLatestFriendMessage(const QString &strUserId)
{
    MessageData message;
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    // The other fields of the message keep their defaults, and without a row the whole message
    // does, so the caller cannot tell a missing contact from a blank one.
    if (DBStatement::hasRow(
            query,
            QStringLiteral("SELECT msgTime,content FROM latestFriend WHERE uid = ? order by msgTime desc "
                           "limit 0,1"),
            {DBValues::text(strUserId)})) {
        message.timeText = DBValues::columnText(query.value(0));
        message.contentText = DBValues::columnText(query.value(1));
    }
    return message;
}

QString DBAgentLatestFriend::getPeriodStartTime(int nPeriod)
{
    const QDate today = CommonFun::currentDateTime().date();
    QDate start;
    switch (nPeriod) {
    case 0:
        start = today;
        break;
    case 1:
        // Today counts as one of the seven days: on 10 May the period starts on 4 May.
        start = today.addDays(-6);
        break;
    case 2:
        // The added day keeps the period to one month including today: on 15 May it starts on 16
        // April. addMonths falls back to the last day of a shorter month, so 31 March in a common
        // year gives 28 February and then 1 March.
        start = today.addMonths(-1).addDays(1);
        break;
    case 3:
        // The same rule over three months: 15 May goes back to 15 February and the period starts
        // on 16 February.
        start = today.addMonths(-3).addDays(1);
        break;
    default:
        return QString(QLatin1String(""));
    }
    // The milliseconds belong to the limit because getLatestFriendList compares it as text with
    // stored times; the result looks like "2024-05-04 00:00:00.000".
    return QDateTime(start, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}
