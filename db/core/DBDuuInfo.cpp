#include "db/core/DBDuuInfo.h"

#include "db/core/DBConnectPool.h"
#include "db/core/DBMainConnection.h"
#include "plugin/HostContext.h"

namespace {

DBMainConnection &mainConnection()
{
    static DBMainConnection *const connection =
        new DBMainConnection(QStringLiteral("ZelmarIMDuu"), &HostContext::duuDatabase, &HostContext::setDuuDatabase,
                             DBConnectPool::DuuKind);
    return *connection;
}

} // namespace

QSqlDatabase DBDuuInfo::getWriteDB()
{
    return mainConnection().readDB();
}

QSqlDatabase DBDuuInfo::getReadDB()
{
    return mainConnection().readDB();
}
