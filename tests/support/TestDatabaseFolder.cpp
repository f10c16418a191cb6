/*
 * Sets up the database surroundings of a test: paths in a temporary folder, a connection pool and
 * up to two main connections that the host context points to. One configuration holds the paths,
 * and openMain changes it when a test gives its own path. Qt keeps connections in a registry by
 * name, so each one here gets a unique name and is unregistered only after its last handle is
 * gone.
 */
#include "tests/support/TestDatabaseFolder.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include "db/core/DBConnectPool.h"
#include "plugin/HostContext.h"

namespace {
QString uniqueName(const char *prefix)
{
    // One counter serves main and side connections; reusing a name would make addDatabase replace
    // the connection registered under it.
    static QAtomicInt serial;
    return QString::fromLatin1(prefix) + QString::number(serial.fetchAndAddOrdered(1) + 1);
}

QString *configPath(UserConfig &config, int kind)
{
    switch (kind) {
    case DBConnectPool::DuuKind:
        return &config.duuInfoDbPath;
    case DBConnectPool::SessionKind:
        return &config.sessionManagerDbPath;
    case DBConnectPool::MessageRecordKind:
        return &config.localDataDbPath;
    case DBConnectPool::AgentKind:
        return &config.agentDataDbPath;
    // Any other kind, BasicInfoKind included, gets the basic-info path.
    default:
        return &config.basicInfoDbPath;
    }
}
}

TestDatabaseFolder::TestDatabaseFolder()
{
    const QString base = m_dir.path();
    m_config.basicInfoDbPath = base + QStringLiteral("/basicInfo.db");
    m_config.duuInfoDbPath = base + QStringLiteral("/duuInfo.db");
    m_config.sessionManagerDbPath = base + QStringLiteral("/sessionManager.db");
    m_config.localDataDbPath = base + QStringLiteral("/localDataNew.db");
    m_config.agentDataDbPath = base + QStringLiteral("/agentDataNew.db");
    context().setUserFolders(&m_config);
    context().setConnectPool(new DBConnectPool);
}

TestDatabaseFolder::~TestDatabaseFolder()
{
    // Connections close and the context lets go of the pool and the configuration before the
    // members are destroyed. m_dir is declared first and so destroyed last, which removes the
    // files only after that.
    DBConnectPool::closeAllConnections();
    closeBasicInfo();
    closeSession();
    context().deleteConnectPool();
    context().setUserFolders(nullptr);
}

QString TestDatabaseFolder::userFolder() const
{
    return m_dir.filePath(TestHostContext::userId());
}

QString TestDatabaseFolder::path(int kind) const
{
    // The cast only lets the const method share configPath; the path is read, not changed.
    return *configPath(const_cast<UserConfig &>(m_config), kind);
}

bool TestDatabaseFolder::createFile(const QString &path)
{
    QFile file(path);
    // Opening for writing would truncate, so an existing file is left as it is.
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    return file.exists();
}

bool TestDatabaseFolder::openBasicInfo(const QString &filePath)
{
    if (!openMain(m_basicInfo, DBConnectPool::BasicInfoKind, filePath))
        return false;
    context().setBasicInfoDatabase(&m_basicInfo);
    return true;
}

bool TestDatabaseFolder::openSession(const QString &filePath)
{
    if (!openMain(m_session, DBConnectPool::SessionKind, filePath))
        return false;
    context().setSessionDatabase(&m_session);
    return true;
}

void TestDatabaseFolder::closeBasicInfo()
{
    // The context is cleared only while it points to this connection; another one set by a test
    // stays.
    if (context().basicInfoDatabase() == &m_basicInfo)
        context().setBasicInfoDatabase(nullptr);
    closeMain(m_basicInfo);
}

void TestDatabaseFolder::closeSession()
{
    if (context().sessionDatabase() == &m_session)
        context().setSessionDatabase(nullptr);
    closeMain(m_session);
}

void TestDatabaseFolder::resetPool()
{
    removePool();
    context().setConnectPool(new DBConnectPool);
}

void TestDatabaseFolder::removePool()
{
    context().deleteConnectPool();
}

bool TestDatabaseFolder::openMain(QSqlDatabase &db, int kind, const QString &filePath)
{
    // Reopening drops the previous connection first. A given path is stored before the file is
    // created, so the configuration keeps it even if opening fails.
    closeMain(db);
    QString *configured = configPath(m_config, kind);
    if (!filePath.isEmpty())
        *configured = filePath;
    if (!createFile(*configured))
        return false;
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), uniqueName("TestMainConnection"));
    db.setDatabaseName(*configured);
    if (!db.open())
        return false;
    // Tests need no durability; the schema routine runs many statements.
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    return true;
}

void TestDatabaseFolder::closeMain(QSqlDatabase &db)
{
    // The name is read before the handle is reset, since an empty handle has none. removeDatabase
    // needs every handle gone first, or Qt warns that the connection is still in use. A handle
    // that was never opened has an empty name and is skipped.
    const QString name = db.connectionName();
    db.close();
    db = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

SideConnection::SideConnection(const QString &path)
    : m_name(uniqueName("TestSideConnection"))
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(path);
    m_db.open();
}

SideConnection::~SideConnection()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

bool SideConnection::exec(const QStringList &statements)
{
    // Statements before a failing one keep their effect, as no transaction is started here.
    for (const QString &statement : statements) {
        QSqlQuery query(m_db);
        if (!query.exec(statement)) {
            qWarning("statement failed: %s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            return false;
        }
    }
    return true;
}

QStringList SideConnection::rows(const QString &statement)
{
    QStringList result;
    QSqlQuery query(m_db);
    if (!query.exec(statement)) {
        qWarning("query failed: %s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        return result;
    }
    while (query.next()) {
        QStringList values;
        // NULL is tested separately because toString would make it look like an empty string: a
        // row of 'g1' and NULL becomes "g1|<null>".
        for (int i = 0; i < query.record().count(); ++i)
            values.append(query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
        result.append(values.join(QLatin1Char('|')));
    }
    return result;
}
