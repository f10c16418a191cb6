/*
 * Opens the signed-on user's databases in a fixed order, makes sure their workers exist, and later
 * closes them and checks that the files are still on disk. The calls run open, close, finish, with
 * finish left for the exit of the host. The list from files serves both ends: open prints it and
 * close tests it. Account and root, set once in the constructor, decide the paths.
 */
#include "host/HostDatabases.h"

#include <QDir>
#include <QFileInfo>

#include "db/core/AgentDBOperateThread.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "db/core/CAllUserInfoDB.h"
#include "db/core/DB.h"
#include "db/core/DBAgentMsgRecord.h"
#include "db/core/DBDuuInfo.h"
#include "db/core/DBMessageOperateThread.h"
#include "db/core/DBSessionManager.h"
#include "db/core/DBWorkerThread.h"
#include "db/core/DBWorkers.h"
#include "db/core/DuuDBOperateThread.h"
#include "db/core/SessionDBOperateThread.h"
#include "env/EnvironmentPaths.h"
#include "plugin/HostContext.h"

HostDatabases::HostDatabases(const QString &account, const QString &userFilesRoot, FILE *out)
    : m_account(account)
    , m_root(QDir(userFilesRoot).absolutePath())
    , m_out(out)
{
}

// Five files lie in the account's folder under the root; UserInfo.db lies in the data root and
// does not depend on the account. The names are built here apart from the openers, so a changed
// file name or opening order must be followed here too.
QStringList HostDatabases::files() const
{
    const QString folder = m_root + QLatin1Char('/') + m_account + QLatin1Char('/');
    return {folder + QStringLiteral("sessionManager.db"), folder + QStringLiteral("basicInfo.db"),
            folder + QStringLiteral("localDataNew.db"),   folder + QStringLiteral("duuInfo.db"),
            folder + QStringLiteral("agentDataNew.db"),   getUserDataRootPath() + QStringLiteral("/UserInfo.db")};
}

// Stops at the first failure with its reason in error. Databases opened before that point are not
// closed here, and m_open stays false.
bool HostDatabases::open(QString *error)
{
    DBWorkers::registerCreators();
    // The session file first: the basic-info schema seeds its sync time there.
    if (!DBSessionManager::openDataBase(m_account, m_root)) {
        *error = QStringLiteral("the session database did not open");
        return false;
    }
    if (!DB::openDB(m_account, m_root, true)) {
        *error = QStringLiteral("the basic-info database did not open");
        return false;
    }
    if (!DBDuuInfo::openDataBase(m_account, m_root)) {
        *error = QStringLiteral("the Duu database did not open");
        return false;
    }
    if (!DBAgentMsgRecord::openDataBase(m_account, m_root)) {
        *error = QStringLiteral("the agent database did not open");
        return false;
    }
    if (!CAllUserInfoDB::openDataBase()) {
        *error = QStringLiteral("the user-account database did not open");
        return false;
    }
    // Every worker is made by the host before the module asks for one.
    if (!BasicInfoDBOperateThread::getInstance() || !DBMessageOperateThread::getInstance()
        || !SessionDBOperateThread::getInstance() || !DuuDBOperateThread::getInstance()
        || !AgentDBOperateThread::getInstance()) {
        *error = QStringLiteral("a database worker is missing");
        return false;
    }
    // Set only once the databases and the workers are all there.
    m_open = true;
    for (const QString &file : files())
        std::fprintf(m_out, "database %s\n", qPrintable(file));
    return true;
}

// The files are looked for only after closing. m_open is already false by then, so a false result
// means a missing file, not a database still open.
bool HostDatabases::close(QString *error)
{
    DB::closeAllDataBase();
    m_open = false;
    QStringList missing;
    for (const QString &file : files()) {
        // A folder of the same name counts as missing too.
        if (!QFileInfo(file).isFile())
            missing << file;
    }
    if (!missing.isEmpty()) {
        *error = QStringLiteral("missing after close: ") + missing.join(QStringLiteral(", "));
        return false;
    }
    std::fprintf(m_out, "databases closed, %d files kept\n", int(files().size()));
    return true;
}

void HostDatabases::finish(HostContext &context)
{
    // The threads stop before the pool goes, so that no worker is left running on a connection
    // being freed.
    DBWorkerThread::stopAll();
    context.deleteConnectPool();
}
