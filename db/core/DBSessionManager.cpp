#include "db/core/DBSessionManager.h"

#include "db/core/DBConnectPool.h"
#include "db/core/DBMainConnection.h"
#include "plugin/HostContext.h"

namespace {

DBMainConnection &mainConnection()
{
    static DBMainConnection *const connection =
        new DBMainConnection(QStringLiteral("ZelmarIMSession"), &HostContext::sessionDatabase,
                             &HostContext::setSessionDatabase, DBConnectPool::SessionKind);
    return *connection;
}

} // namespace

QSqlDatabase DBSessionManager::getWriteDB()
{
    return DBConnectPool::getConnection(DBConnectPool::SessionKind);
}

QSqlDatabase DBSessionManager::getReadDB()
{
    return mainConnection().readDB();
}
