// The opening and closing of the basic-info database, and the closing of all
// per-user databases.

#include "db/core/DB.h"

#include <QFileInfo>

#include "common/CommonFun.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "db/core/CAllUserInfoDB.h"
#include "db/core/DBAgentMsgRecord.h"
#include "db/core/DBConnectPool.h"
#include "db/core/DBDuuInfo.h"
#include "db/core/DBMainConnection.h"
#include "db/core/DBMsgRecord.h"
#include "db/core/DBSessionManager.h"
#include "db/core/DBWorkerThread.h"
#include "db/core/DBWorkers.h"
#include "env/LogLine.h"
#include "plugin/HostContext.h"

namespace {

const QString kFileName = QStringLiteral("basicInfo.db");

DBMainConnection &mainConnection()
{
    static DBMainConnection *const connection =
        new DBMainConnection(QStringLiteral("ZelmarIMBasicInfo"), &HostContext::basicInfoDatabase,
                             &HostContext::setBasicInfoDatabase, DBConnectPool::BasicInfoKind);
    return *connection;
}

bool samePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

bool DB::openDB(const QString &strUserFolder, const QString &strRootPath, bool bCreate)
{
    HostContext *context = CommonFun::getHostContext();
    if (!context) {
        LOG_ERROR << "DB::openDB() ERROR: no host context";
        return false;
    }
    const QString folder = DBMainConnection::userFolder(strRootPath, strUserFolder, "DB::openDB()");
    if (folder.isEmpty())
        return false;
    const QString path = QFileInfo(folder + QLatin1Char('/') + kFileName).absoluteFilePath();

    if (bCreate) {
        if (!DBMainConnection::ensureFile(path, nullptr))
            return false;
    } else if (!QFileInfo(folder).isDir() || !QFileInfo(path).isFile()) {
        return false;
    }

    const QSqlDatabase *host = context->basicInfoDatabase();
    const bool alreadyOpen = host && host->isOpen() && samePath(host->databaseName(), path);
    if (!alreadyOpen) {
        if (host && host->isOpen())
            closeDB();
        clearTableSchemas();
        if (!mainConnection().open(path))
            return false;
        DBMainConnection::publishPath(DBConnectPool::BasicInfoKind, path);
        LOG_INFO << " DB::openDB";
        // One pool and one worker per database: those the host holds are kept.
        if (!context->connectPool())
            context->setConnectPool(new DBConnectPool);
        DBWorkers::registerCreators();
        if (BasicInfoDBOperateThread *worker = context->basicInfoDBOperateThread())
            worker->startThread();
    }

    if (!bCreate) {
        createLoginInfoTable();
        return true;
    }
    if (!DBMsgRecord::initOpenMsgDataBase(folder))
        LOG_ERROR << "DB::openDB() ERROR: the message-record database did not open in " << folder;
    LOG_INFO << " DBMsgRecord::initOpenMsgDataBase";
    loadTableSchemas();
    createTable();
    LOG_INFO << " DB::createTable";
    return true;
}

void DB::closeDB()
{
    HostContext *context = CommonFun::getHostContext();
    const QSqlDatabase *host = context ? context->basicInfoDatabase() : nullptr;
    if (!host || !host->isOpen())
        return;
    // The pool first: its drain hooks let the workers finish what is queued
    // before any connection closes.
    DBConnectPool::closeAllConnections();
    mainConnection().close();
    clearTableSchemas();
}

void DB::closeAllDataBase()
{
    DBWorkerThread::stopAll();
    DBAgentMsgRecord::closeDataBase();
    CAllUserInfoDB::closeDataBase();
    DBSessionManager::closeDataBase();
    DBDuuInfo::closeDataBase();
    closeDB();
    DBMsgRecord::closeDataBase();
    // Connections of other threads, also when the basic-info file was closed.
    DBConnectPool::closeAllConnections();
    DBWorkerThread::startAll();
}
