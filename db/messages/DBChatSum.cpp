#include "db/messages/DBChatSum.h"

#include <QSqlError>
#include <QSqlQuery>

#include "db/core/DB.h"
#include "db/messages/CustomerServiceSql.h"
#include "env/LogLine.h"

using Sql = CustomerServiceSql;

bool DBChatSum::isChatSumAgentSession(const QString &strAgentSessionId)
{
    if (strAgentSessionId.isEmpty())
        return false;
    QSqlQuery query(DB::getReadDB());
    return Sql::hasRow(query, QStringLiteral("SELECT agentSessionId FROM cs_chatsum WHERE agentSessionId = ?"),
                       {strAgentSessionId});
}

void DBChatSum::saveChatSumAgentSession(const QString &strAgentSessionId)
{
    if (isChatSumAgentSession(strAgentSessionId))
        return;
    QSqlQuery query(DB::getWriteDB());
    if (!Sql::run(query, QStringLiteral("INSERT INTO cs_chatsum (agentSessionId) VALUES (?)"),
                  {Sql::text(strAgentSessionId)}))
        LOG_ERROR << "DBChatSum::saveChatSumAgentSession(),ERROR:保存小结的客服会话失败.channelId="
                  << strAgentSessionId << Sql::errorSeparator() << query.lastError().text();
}
