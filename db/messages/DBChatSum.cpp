/*
 * Marks agent sessions by the mere presence of their id in cs_chatsum, so a save first checks for
 * the mark and inserts a row only when none is found.
 */
#include "db/messages/DBChatSum.h"

#include <QSqlError>
#include <QSqlQuery>

#include "db/core/DB.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

bool DBChatSum::isChatSumAgentSession(const QString &strAgentSessionId)
{
    if (strAgentSessionId.isEmpty())
        return false;
    QSqlQuery query(DB::getReadDB());
    return DBStatement::hasRow(query, QStringLiteral("SELECT agentSessionId FROM cs_chatsum WHERE agentSessionId = ?"),
                               {strAgentSessionId});
}

void DBChatSum::saveChatSumAgentSession(const QString &strAgentSessionId)
{
    // Makes repeated saves harmless: the second call for an id finds the first one's row and ends
    // here without adding another.
    if (isChatSumAgentSession(strAgentSessionId))
        return;
    QSqlQuery query(DB::getWriteDB());
    if (!DBStatement::run(query, QStringLiteral("INSERT INTO cs_chatsum (agentSessionId) VALUES (?)"),
                          {DBValues::text(strAgentSessionId)}))
        LOG_ERROR << "DBChatSum::saveChatSumAgentSession(),ERROR:保存小结的客服会话失败.channelId=" << strAgentSessionId
                  << DBStatement::errorSeparator() << query.lastError().text();
}
