/*
 * Keeps the uncloseSession table, with saves, deletes and existence checks on the write connection
 * and the full list on the read connection. Both save paths refuse a record without an id, then
 * ask isSessionExist() and either update the row or insert it. The updates change the start time
 * in a statement of its own, and just when the record brings one. A write that fails is logged
 * where it ran, and the caller gets no result.
 */
#include "db/messages/DBAgentUncloseSession.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DBAgentMsgRecord.h"
#include "db/core/DBBatch.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

// True means the caller must skip the record. This has to run before the lookup, because
// isSessionExist() answers false for an empty id and the record would go on to the insert.
bool refusedWithoutId(const DBAgentUncloseSessionData &data, const char *operation)
{
    if (!data.sessionId.isEmpty())
        return false;
    LOG_ERROR << operation << ",ERROR:empty sessionId, nothing saved";
    return true;
}

// An empty startTime means "not supplied", so the stored one stays. Both updates end with this
// call instead of naming startTime among their columns.
void updateStartTimeWhenGiven(const DBAgentUncloseSessionData &data)
{
    if (!data.startTime.isEmpty())
        DBAgentUncloseSession::updateStartTime(data.sessionId, data.startTime);
}

// Leaves name and icon out, so they take the table's defaults until updateSession() fills them.
// Expects a sessionId that refusedWithoutId() has let through.
void insertSessionMessage(const DBAgentUncloseSessionData &data)
{
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    if (!DBStatement::run(query,
                          QStringLiteral("INSERT INTO uncloseSession (sessionId, uid, startTime, msgTime, content, "
                                         "workgroupId) VALUES (?, ?, ?, ?, ?, ?)"),
                          {data.sessionId, DBValues::text(data.uid), DBValues::text(data.startTime),
                           DBValues::text(data.msgTime), DBValues::text(data.content),
                           DBValues::text(data.workgroupId)}))
        LOG_ERROR << "DBAgentUncloseSession::saveSessionMessage(),ERROR:保存会话消息失败.userId=" << data.sessionId
                  << DBStatement::errorSeparator() << query.lastError().text();
}

} // namespace

void DBAgentUncloseSession::saveSession(const DBAgentUncloseSessionData &friendData)
{
    if (refusedWithoutId(friendData, "DBAgentUncloseSession::saveSession()"))
        return;
    // A stored row keeps its startTime and workgroupId when the record has them empty, whereas the
    // insert below writes all eight columns from the record.
    if (isSessionExist(friendData.sessionId)) {
        updateSession(friendData);
        return;
    }
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    if (!DBStatement::run(query,
                          QStringLiteral("INSERT INTO uncloseSession (sessionId, uid, name, icon, startTime, msgTime, "
                                         "content, workgroupId) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                          {friendData.sessionId, DBValues::text(friendData.uid), DBValues::text(friendData.name),
                           DBValues::text(friendData.icon), DBValues::text(friendData.startTime),
                           DBValues::text(friendData.msgTime), DBValues::text(friendData.content),
                           DBValues::text(friendData.workgroupId)}))
        LOG_ERROR << "DBAgentUncloseSession::saveSession(),ERROR:保存会话信息失败.userId=" << friendData.sessionId
                  << DBStatement::errorSeparator() << query.lastError().text();
}

void DBAgentUncloseSession::saveSessionMessage(const QList<DBAgentUncloseSessionData> &listAgentUncloseSessionData)
{
    QSqlDatabase db = DBAgentMsgRecord::getWriteDB();
    // The flag is false for a list of one and true from two records on, where the writes belong
    // together until commit().
    DBBatch batch(db, "DBAgentUncloseSession::saveSessionMessage()", listAgentUncloseSessionData.size() >= 2);
    for (const DBAgentUncloseSessionData &data : listAgentUncloseSessionData) {
        if (refusedWithoutId(data, "DBAgentUncloseSession::saveSessionMessage()"))
            continue;
        // Looked up for each record as the loop reaches it, so a session that occurs twice in the
        // list is inserted the first time and updated the second.
        if (isSessionExist(data.sessionId))
            updateSessionMessage(data);
        else
            insertSessionMessage(data);
    }
    batch.commit();
}

void DBAgentUncloseSession::deleteSession(const QString &strSessionId)
{
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    if (!DBStatement::run(query, QStringLiteral("delete from uncloseSession where sessionId = ?"),
                          {DBValues::text(strSessionId)}))
        LOG_ERROR << "DBAgentUncloseSession::deleteSession(),ERROR:删除未关闭的会话信息失败.userId=" << strSessionId
                  << DBStatement::errorSeparator() << query.lastError().text();
}

void DBAgentUncloseSession::updateSession(const DBAgentUncloseSessionData &friendData)
{
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    // Bound by position, so the order must follow the question marks: seven values with a work
    // group, six without, and sessionId last in both cases for the WHERE.
    QVariantList values{DBValues::text(friendData.uid), DBValues::text(friendData.name),
                        DBValues::text(friendData.icon), DBValues::text(friendData.msgTime),
                        DBValues::text(friendData.content)};
    QString statement = QStringLiteral("UPDATE uncloseSession SET uid=?, name=?, icon=?, msgTime=?, content=?");
    // An empty workgroupId keeps the column out of the SET list, so the stored group survives a
    // record that doesn't carry one.
    if (!friendData.workgroupId.isEmpty()) {
        statement += QStringLiteral(", workgroupId=?");
        values.append(friendData.workgroupId);
    }
    statement += QStringLiteral(" WHERE sessionId = ?");
    values.append(DBValues::text(friendData.sessionId));
    if (!DBStatement::run(query, statement, values))
        LOG_ERROR << "DBAgentUncloseSession::updateSession(),ERROR:更新未关闭的会话信息失败.sessionId="
                  << friendData.sessionId << DBStatement::errorSeparator() << query.lastError().text();
    updateStartTimeWhenGiven(friendData);
}

// Unlike updateSession() it leaves name and icon alone, so a record that brings just a message
// doesn't overwrite them. Binds five values with a work group, four without.
void DBAgentUncloseSession::updateSessionMessage(const DBAgentUncloseSessionData &friendData)
{
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    QVariantList values{DBValues::text(friendData.uid), DBValues::text(friendData.msgTime),
                        DBValues::text(friendData.content)};
    QString statement = QStringLiteral("UPDATE uncloseSession SET uid=?, msgTime=?, content=?");
    if (!friendData.workgroupId.isEmpty()) {
        statement += QStringLiteral(", workgroupId=?");
        values.append(friendData.workgroupId);
    }
    statement += QStringLiteral(" WHERE sessionId = ?");
    values.append(DBValues::text(friendData.sessionId));
    if (!DBStatement::run(query, statement, values))
        LOG_ERROR << "DBAgentUncloseSession::updateSessionMessage(),ERROR:更新未关闭的会话消息失败.sessionId="
                  << friendData.sessionId << DBStatement::errorSeparator() << query.lastError().text();
    updateStartTimeWhenGiven(friendData);
}

void DBAgentUncloseSession::updateStartTime(const QString &strSessionId, const QString &strStartTime)
{
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    if (!DBStatement::run(query, QStringLiteral("UPDATE uncloseSession SET startTime=? WHERE sessionId = ?"),
                          {DBValues::text(strStartTime), DBValues::text(strSessionId)}))
        LOG_ERROR << "DBAgentUncloseSession::updateStartTime(),ERROR:更新未关闭会话的接入时间失败.sessionId="
                  << strSessionId << DBStatement::errorSeparator() << query.lastError().text();
}

bool DBAgentUncloseSession::isSessionExist(const QString &strSessionId)
{
    if (strSessionId.isEmpty())
        return false;
    // Uses the write connection although it only reads, so that rows written earlier in a batch
    // still open are found too.
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    return DBStatement::hasRow(query, QStringLiteral("SELECT sessionId FROM uncloseSession WHERE sessionId = ?"),
                               {strSessionId});
}

QList<DBAgentUncloseSessionData> DBAgentUncloseSession::getSessionList()
{
    QList<DBAgentUncloseSessionData> sessions;
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    // Has to be set before the query runs. Qt then needn't cache the rows already passed, which
    // suits the single pass below.
    query.setForwardOnly(true);
    if (!DBStatement::run(query, QStringLiteral("SELECT sessionId, uid, name, icon, startTime, msgTime, content, "
                                                "workgroupId FROM uncloseSession")))
        return sessions;
    while (query.next()) {
        DBAgentUncloseSessionData data;
        // The indexes follow the SELECT list, from 0 for sessionId to 7 for workgroupId; a column
        // moved there has to move here as well.
        data.sessionId = DBValues::columnText(query.value(0));
        data.uid = DBValues::columnText(query.value(1));
        data.name = DBValues::columnText(query.value(2));
        data.icon = DBValues::columnText(query.value(3));
        data.startTime = DBValues::columnText(query.value(4));
        data.msgTime = DBValues::columnText(query.value(5));
        data.content = DBValues::columnText(query.value(6));
        data.setWorkgroupId(DBValues::columnText(query.value(7)));
        sessions.append(data);
    }
    return sessions;
}
