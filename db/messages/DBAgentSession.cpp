#include "db/messages/DBAgentSession.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DB.h"
#include "db/messages/CustomerServiceSql.h"
#include "env/LogLine.h"

using Sql = CustomerServiceSql;

void DBAgentSession::saveAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId)
{
    if (strSessionId.isEmpty())
        return;
    QSqlQuery query(DB::getWriteDB());
    if (Sql::hasRow(query, QStringLiteral("SELECT sessionId FROM cs_agent_session WHERE sessionId = ?"),
                    {strSessionId})) {
        updateAgentSessionId(strSessionId, strAgentSessionId);
        return;
    }
    if (!Sql::run(query, QStringLiteral("INSERT INTO cs_agent_session (sessionId, agentSessionId) VALUES (?, ?)"),
                  {strSessionId, Sql::text(strAgentSessionId)}))
        LOG_ERROR << "DBAgentSession::saveAgentSessionId(),ERROR:保存agentSessionId信息失败.strSessionId="
                  << strSessionId << Sql::errorSeparator() << query.lastError().text();
}

void DBAgentSession::updateAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId)
{
    QSqlQuery query(DB::getWriteDB());
    if (!Sql::run(query, QStringLiteral("UPDATE cs_agent_session SET agentSessionId=? WHERE sessionId = ?"),
                  {Sql::text(strAgentSessionId), Sql::text(strSessionId)}))
        LOG_ERROR << "DBAgentSession::updateAgentSessionId(),ERROR:更新客服会话信息失败.sessionId=" << strSessionId
                  << Sql::errorSeparator() << query.lastError().text();
}

void DBAgentSession::deleteAgentSessionId(const QString &strSessionId)
{
    QSqlQuery query(DB::getWriteDB());
    if (!Sql::run(query, QStringLiteral("delete from cs_agent_session where sessionId = ?"),
                  {Sql::text(strSessionId)}))
        LOG_ERROR << "DBAgentSession::deleteAgentSessionId(),ERROR:删除客服会话信息失败.sessionId=" << strSessionId
                  << Sql::errorSeparator() << query.lastError().text();
}

QString DBAgentSession::getAgentSessionId(const QString &strSessionId)
{
    QSqlQuery query(DB::getReadDB());
    if (!Sql::hasRow(query, QStringLiteral("SELECT agentSessionId FROM cs_agent_session WHERE sessionId = ?"),
                     {Sql::text(strSessionId)}))
        return QString(QLatin1String(""));
    return Sql::columnText(query.value(0));
}
