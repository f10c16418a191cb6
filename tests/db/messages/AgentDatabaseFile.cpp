#include "tests/db/messages/AgentDatabaseFile.h"

#include "db/core/DBAgentMsgRecord.h"
#include "db/core/DBConnectPool.h"

AgentDatabaseFile::AgentDatabaseFile()
{
    // The opener makes the file and its fixed tables in the user folder.
    if (!DBAgentMsgRecord::openDataBase(QStringLiteral("agent"), folder().folder()))
        return;
    addSide(folder().path(DBConnectPool::AgentKind));
    log().clear();
    setReady(true);
}

AgentDatabaseFile::~AgentDatabaseFile()
{
    closeDatabase();
}

void AgentDatabaseFile::closeDatabase()
{
    DBConnectPool::closeAllConnections();
    DBAgentMsgRecord::closeDataBase();
}
