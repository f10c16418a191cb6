#include "db/messages/DBCommentAgent.h"

#include <QSqlError>
#include <QSqlQuery>

#include "db/core/DB.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

bool DBCommentAgent::isCommentAgentSession(const QString &strAgentSessionId)
{
    if (strAgentSessionId.isEmpty())
        return false;
    QSqlQuery query(DB::getReadDB());
    return DBStatement::hasRow(query, QStringLiteral("SELECT agentSessionId FROM cs_comment WHERE agentSessionId = ?"),
                               {strAgentSessionId});
}

void DBCommentAgent::saveCommentAgentSession(const QString &strAgentSessionId)
{
    if (isCommentAgentSession(strAgentSessionId))
        return;
    QSqlQuery query(DB::getWriteDB());
    if (!DBStatement::run(query, QStringLiteral("INSERT INTO cs_comment (agentSessionId) VALUES (?)"),
                          {DBValues::text(strAgentSessionId)}))
        LOG_ERROR << "DBCommentAgent::saveCommentAgentSession(),ERROR:保存评价的客服会话失败.channelId="
                  << strAgentSessionId << DBStatement::errorSeparator() << query.lastError().text();
}
