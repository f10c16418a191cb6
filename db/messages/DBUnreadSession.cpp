/*
 * Marks sessions as unread by keeping their ids as rows. Each call opens its own query, on the
 * write connection for changes and the read connection for the list, and keeps no state
 * afterwards. Ids are bound, not joined into the SQL. A failure is logged with the driver's text
 * and comes back as false, or as an empty list from the read.
 */
#include "db/messages/DBUnreadSession.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DBBatch.h"
#include "db/core/DBSessionManager.h"
#include "env/LogLine.h"

bool DBUnreadSession::saveUnreadSession(const QString &strSessionId)
{
    QSqlQuery query(DBSessionManager::getWriteDB());
    query.prepare(QStringLiteral("INSERT INTO message_unread_session (sessionId) VALUES (?)"));
    query.addBindValue(strSessionId);
    if (query.exec())
        return true;
    LOG_ERROR << "DBUnreadSession::saveUnreadSession(),ERROR:保存消息区间失败.sessionId=" << strSessionId
              << "，数据库错误:" << query.lastError().text();
    return false;
}

bool DBUnreadSession::saveUnreadSessionList(const QStringList &listSessionId)
{
    const char *where = "DBUnreadSession::saveUnreadSessionList()";
    DBBatch batch(DBSessionManager::getWriteDB(), where);
    bool allStored = true;
    {
        // The inner block ends the query before the batch is committed, so no statement is still
        // open on the connection at that point.
        QSqlQuery query(batch.db());
        // An id stored already is no failure: the list only marks sessions.
        query.prepare(QStringLiteral("INSERT OR IGNORE INTO message_unread_session (sessionId) VALUES (?)"));
        for (const QString &id : listSessionId) {
            // exec() resets the bind position, so each pass binds the single placeholder of the
            // statement prepared once above.
            query.addBindValue(id);
            if (!query.exec()) {
                LOG_ERROR << where << " ERROR:保存消息区间失败.sessionId=" << id << "，数据库错误:"
                          << query.lastError().text();
                // One failure does not stop the loop: if the second of three ids fails, the third
                // is still tried and the result is false.
                allStored = false;
            }
        }
    }
    // commit() stands first because && would skip it after a failed insert if the operands were
    // swapped.
    return batch.commit() && allStored;
}

bool DBUnreadSession::deleteUnreadSession(const QString &strSessionId)
{
    QSqlQuery query(DBSessionManager::getWriteDB());
    query.prepare(QStringLiteral("delete from message_unread_session where sessionId = ?"));
    query.addBindValue(strSessionId);
    // Deleting an id that is not stored also gives true: the statement succeeds and removes no
    // row.
    if (query.exec())
        return true;
    LOG_ERROR << "DBUnreadSession::deleteUnreadSession(),ERROR:删除区间信息失败.sessionId=" << strSessionId
              << "，数据库错误:" << query.lastError().text();
    return false;
}

bool DBUnreadSession::clearUnreadSession()
{
    QSqlQuery query(DBSessionManager::getWriteDB());
    query.prepare(QStringLiteral("delete from message_unread_session"));
    if (query.exec())
        return true;
    LOG_ERROR << "DBUnreadSession::clearUnreadSession(),ERROR:清除区间信息失败." << ",数据库错误:"
              << query.lastError().text();
    return false;
}

QStringList DBUnreadSession::getAllUnreadSession()
{
    QStringList ids;
    QSqlQuery query(DBSessionManager::getReadDB());
    query.prepare(QStringLiteral("SELECT sessionId FROM message_unread_session"));
    if (!query.exec()) {
        LOG_ERROR << "DBUnreadSession::getAllUnreadSession() ERROR:" << query.lastError().text();
        return ids;
    }
    while (query.next())
        ids.append(query.value(0).toString());
    return ids;
}
