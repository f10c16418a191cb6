/*
 * Keeps one agent session id per session id by looking the row up before each save and then
 * updating or inserting; failed writes are only logged, so callers get no result to check.
 */
#include "db/messages/DBAgentSession.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

void DBAgentSession::saveAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId)
{
    // Also true for a null QString, so from here on the id has text and is bound directly, without
    // DBValues::text.
    if (strSessionId.isEmpty())
        return;
    QSqlQuery query(DB::getWriteDB());
    // Looked up on the connection that writes. Saving s1 with a1 and then s1 with a2 takes the
    // insert first and the update second, leaving one row with a2.
    if (DBStatement::hasRow(query, QStringLiteral("SELECT sessionId FROM cs_agent_session WHERE sessionId = ?"),
                            {strSessionId})) {
        updateAgentSessionId(strSessionId, strAgentSessionId);
        return;
    }
    if (!DBStatement::run(query,
                          QStringLiteral("INSERT INTO cs_agent_session (sessionId, agentSessionId) VALUES (?, ?)"),
                          {strSessionId, DBValues::text(strAgentSessionId)}))
        LOG_ERROR << "DBAgentSession::saveAgentSessionId(),ERROR:保存agentSessionId信息失败.strSessionId="
                  << strSessionId << DBStatement::errorSeparator() << query.lastError().text();
}

void DBAgentSession::updateAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId)
{
    QSqlQuery query(DB::getWriteDB());
    // An id without a row changes nothing and logs nothing, since an UPDATE matching no rows still
    // succeeds.
    if (!DBStatement::run(query, QStringLiteral("UPDATE cs_agent_session SET agentSessionId=? WHERE sessionId = ?"),
                          {DBValues::text(strAgentSessionId), DBValues::text(strSessionId)}))
        LOG_ERROR << "DBAgentSession::updateAgentSessionId(),ERROR:更新客服会话信息失败.sessionId=" << strSessionId
                  << DBStatement::errorSeparator() << query.lastError().text();
}

void DBAgentSession::deleteAgentSessionId(const QString &strSessionId)
{
    QSqlQuery query(DB::getWriteDB());
    if (!DBStatement::run(query, QStringLiteral("delete from cs_agent_session where sessionId = ?"),
                          {DBValues::text(strSessionId)}))
        LOG_ERROR << "DBAgentSession::deleteAgentSessionId(),ERROR:删除客服会话信息失败.sessionId=" << strSessionId
                  << DBStatement::errorSeparator() << query.lastError().text();
}

QString DBAgentSession::getAgentSessionId(const QString &strSessionId)
{
    QSqlQuery query(DB::getReadDB());
    // hasRow must leave the query on the found row, because value(0) is read below without a
    // next(). Without a row the result is empty but not null.
    if (!DBStatement::hasRow(query, QStringLiteral("SELECT agentSessionId FROM cs_agent_session WHERE sessionId = ?"),
                             {DBValues::text(strSessionId)}))
        return QString(QLatin1String(""));
    return DBValues::columnText(query.value(0));
}
