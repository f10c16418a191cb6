#include "db/core/DBMainConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QThread>
#include <QTime>

#include "common/CommonFun.h"
#include "db/core/DBConnectPool.h"
#include "env/EnvironmentPaths.h"
#include "env/LogLine.h"
#include "env/UserConfig.h"
#include "plugin/HostContext.h"

namespace {

bool samePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

DBMainConnection::DBMainConnection(const QString &namePrefix, HostGetter getter, HostSetter setter, int poolKind)
    : m_namePrefix(namePrefix)
    , m_getter(getter)
    , m_setter(setter)
    , m_poolKind(poolKind)
{
}

QSqlDatabase *DBMainConnection::published() const
{
    HostContext *context = CommonFun::getHostContext();
    return context ? (context->*m_getter)() : nullptr;
}

bool DBMainConnection::openFile(const QString &path, const FileSteps &steps)
{
    if (!CommonFun::getHostContext()) {
        LOG_ERROR << steps.caller << " ERROR: no host context";
        return false;
    }
    if (isOpenOn(path)) {
        publishPath(m_poolKind, path);
        return steps.prepareReused ? steps.prepareReused() : true;
    }
    if (steps.forgetOtherFile)
        steps.forgetOtherFile();
    bool created = false;
    if (!ensureFile(path, &created)) {
        LOG_ERROR << steps.caller << " ERROR: cannot create " << path;
        return false;
    }
    if (!open(path)) {
        LOG_ERROR << steps.caller << " ERROR: cannot open " << path;
        return false;
    }
    publishPath(m_poolKind, path);
    return steps.prepareOpened ? steps.prepareOpened(created) : true;
}

bool DBMainConnection::isOpenOn(const QString &path) const
{
    return published() == &m_db && m_db.isOpen() && samePath(m_db.databaseName(), path);
}

bool DBMainConnection::isOpen() const
{
    const QSqlDatabase *db = published();
    return db && db->isOpen();
}

bool DBMainConnection::open(const QString &path, const QString &driver, const QString &password,
                            const QString &options)
{
    HostContext *context = CommonFun::getHostContext();
    if (!context)
        return false;
    close();

    const QString name = DBConnectPool::uniqueConnectionName(
        m_namePrefix + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    m_db = QSqlDatabase::addDatabase(driver, name);
    m_db.setDatabaseName(path);
    if (!password.isEmpty())
        m_db.setPassword(password);
    if (!options.isEmpty())
        m_db.setConnectOptions(options);
    if (!m_db.open()) {
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return false;
    }
    (context->*m_setter)(&m_db);
    return true;
}

void DBMainConnection::close()
{
    HostContext *context = CommonFun::getHostContext();
    QSqlDatabase *host = published();
    if (host) {
        if (host != &m_db)
            host->close();
        (context->*m_setter)(nullptr);
    }
    const QString name = m_db.connectionName();
    m_db.close();
    m_db = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

QSqlDatabase DBMainConnection::readDB() const
{
    const QSqlDatabase *host = published();
    if (!host)
        return QSqlDatabase();
    const QSqlDatabase main = *host;
    if (m_poolKind >= 0 && main.isOpen() && main.driver() && main.driver()->thread() != QThread::currentThread())
        return DBConnectPool::getConnection(m_poolKind);
    return main;
}

QString DBMainConnection::userFolder(const QString &root, const QString &folderName, const char *caller)
{
    const QString base = root.isEmpty() ? getUserFilesRootPath() : root;
    if (folderName.isEmpty() || CommonFun::safeLeafName(folderName) != folderName) {
        LOG_ERROR << caller << " ERROR: refused user folder name " << folderName;
        return QString();
    }
    const QString folder = CommonFun::joinUnderFolder(base, folderName);
    if (folder.isEmpty())
        LOG_ERROR << caller << " ERROR: user folder " << folderName << " is not under " << base;
    return folder;
}

QString DBMainConnection::userFilePath(const QString &root, const QString &folderName, const QString &fileName,
                                       const char *caller)
{
    const QString folder = userFolder(root, folderName, caller);
    return folder.isEmpty() ? QString() : QFileInfo(folder + QLatin1Char('/') + fileName).absoluteFilePath();
}

bool DBMainConnection::ensureFile(const QString &path, bool *created)
{
    if (created)
        *created = false;
    const QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    if (info.exists())
        return info.isFile();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    if (created)
        *created = true;
    return true;
}

void DBMainConnection::publishPath(int poolKind, const QString &path)
{
    UserConfig *config = CommonFun::getUserConfig();
    if (!config)
        return;
    switch (poolKind) {
    case DBConnectPool::DuuKind:
        config->duuInfoDbPath = path;
        break;
    case DBConnectPool::SessionKind:
        config->sessionManagerDbPath = path;
        break;
    case DBConnectPool::MessageRecordKind:
        config->localDataDbPath = path;
        break;
    case DBConnectPool::AgentKind:
        config->agentDataDbPath = path;
        break;
    case DBConnectPool::BasicInfoKind:
        config->basicInfoDbPath = path;
        break;
    default:
        break;
    }
}
