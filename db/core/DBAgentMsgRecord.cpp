#include "db/core/DBAgentMsgRecord.h"

#include "common/CommonFun.h"
#include "db/core/DBChatTableName.h"
#include "db/core/DBConnectPool.h"
#include "db/core/DBMainConnection.h"
#include "db/core/DBSchemaCache.h"
#include "plugin/HostContext.h"

namespace {

const char kAgentMessageColumns[] =
    " (id VARCHAR(20) PRIMARY KEY, jid VARCHAR(100), unique_jid VARCHAR(100),\tsender VARCHAR(100), "
    "time VARCHAR(100), content TEXT, true_content TEXT,\tmessage_flag VARCHAR(20), title_color VARCHAR(20), "
    "message_type INT,\treceivetime VARCHAR(100), readed INT, senderJid VARCHAR(100), ztime VARCHAR(100), "
    "msgStatus VARCHAR(20), burnFlag VARCHAR(10),\tmessageid VARCHAR(100), videoRotate VARCHAR(5), "
    "extension1 VARCHAR(100), extension2 VARCHAR(100), extension3 VARCHAR(20), atlist TEXT, sequenceId INT64, "
    "picSubDir VARCHAR(10), bIsSecurity INT)";

DBMainConnection &mainConnection()
{
    static DBMainConnection *const connection =
        new DBMainConnection(QStringLiteral("ZelmarIMAgent"), &HostContext::agentDatabase,
                             &HostContext::setAgentDatabase, DBConnectPool::AgentKind);
    return *connection;
}

} // namespace

bool DBAgentMsgRecord::isAgentTableExist(const QString &tableName)
{
    const QString bare = DBChatTableName::bare(tableName);
    HostContext *context = CommonFun::getHostContext();
    if (context && context->hasAgentMsgTable(bare))
        return true;
    if (!DBSchemaCache::fileTableExists(getReadDB(), bare))
        return false;
    if (context)
        context->addAgentMsgTable(bare);
    return true;
}

void DBAgentMsgRecord::addAgentTableName(const QString &tableName)
{
    if (HostContext *context = CommonFun::getHostContext())
        context->addAgentMsgTable(DBChatTableName::bare(tableName));
}

QString DBAgentMsgRecord::agentTableName(const QString &chatId)
{
    return DBChatTableName::make(QStringLiteral("agentMessage"), chatId);
}

QString DBAgentMsgRecord::quotedTableName(const QString &tableName)
{
    return DBChatTableName::quoted(tableName);
}

QString DBAgentMsgRecord::messageColumns()
{
    return QString::fromLatin1(kAgentMessageColumns);
}

QSqlDatabase DBAgentMsgRecord::getWriteDB()
{
    return mainConnection().readDB();
}

QSqlDatabase DBAgentMsgRecord::getReadDB()
{
    return mainConnection().readDB();
}
