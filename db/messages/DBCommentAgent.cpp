#include "db/messages/DBCommentAgent.h"

#include <QSqlError>
#include <QSqlQuery>

#include "db/core/DB.h"
#include "db/messages/CustomerServiceSql.h"
#include "env/LogLine.h"

using Sql = CustomerServiceSql;

bool DBCommentAgent::isCommentAgentSession(const QString &strAgentSessionId)
{
    if (strAgentSessionId.isEmpty())
        return false;
    QSqlQuery query(DB::getReadDB());
    return Sql::hasRow(query, QStringLiteral("SELECT agentSessionId FROM cs_comment WHERE agentSessionId = ?"),
                       {strAgentSessionId});
}

void DBCommentAgent::saveCommentAgentSession(const QString &strAgentSessionId)
{
    if (isCommentAgentSession(strAgentSessionId))
        return;
    QSqlQuery query(DB::getWriteDB());
    if (!Sql::run(query, QStringLiteral("INSERT INTO cs_comment (agentSessionId) VALUES (?)"),
                  {Sql::text(strAgentSessionId)}))
        LOG_ERROR << "DBCommentAgent::saveCommentAgentSession(),ERROR:保存评价的客服会话失败.channelId="
                  << strAgentSessionId << Sql::errorSeparator() << query.lastError().text();
}
