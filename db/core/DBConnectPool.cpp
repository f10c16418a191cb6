#include "db/core/DBConnectPool.h"
#include "db/core/DBStatement.h"

#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QThread>

#include <atomic>

#include "common/CommonFun.h"
#include "env/UserConfig.h"
#include "plugin/HostContext.h"

namespace {

struct PoolEntry
{
    QSqlDatabase db;
    QString path;        // the file the connection was opened on
    quint64 owner = 0;   // token of the thread that opened it
};

// Class-wide state; never destroyed, so threads that end during process exit
// still find it.
struct PoolState
{
    QMutex lock;
    QMap<QString, PoolEntry> table;

    QMutex hookLock;
    QList<QPair<int, DBConnectPool::DrainHook>> hooks;
    int nextHookId = 1;
};

PoolState &state()
{
    static PoolState *const s = new PoolState;
    return *s;
}

std::atomic<quint64> g_threadTokens{0};
std::atomic<quint64> g_connectionSerial{0};

// A number that no other thread of the process ever gets, unlike the native
// id, which the system hands out again once a thread has ended.
quint64 currentThreadToken()
{
    thread_local const quint64 token = ++g_threadTokens;
    return token;
}

// Drops a thread's connections on the thread itself as it ends. Threads that
// Qt did not start (and adopted) emit finished too, from their exit clean-up.
class ThreadEndWatcher : public QObject
{
public:
    void threadFinished() { DBConnectPool::releaseCurrentThreadConnections(); }
};

void watchCurrentThread()
{
    static ThreadEndWatcher *const watcher = new ThreadEndWatcher;
    // Direct: the thread emits finished on its own stack, before wait() returns.
    QObject::connect(QThread::currentThread(), &QThread::finished, watcher, &ThreadEndWatcher::threadFinished,
                     Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void closeEntry(PoolEntry &entry)
{
    const QString registered = entry.db.connectionName();
    entry.db.close();
    entry.db = QSqlDatabase();
    if (!registered.isEmpty())
        QSqlDatabase::removeDatabase(registered);
}

QString kindName(int kind)
{
    switch (kind) {
    case DBConnectPool::DuuKind:
        return QStringLiteral("DuuMsgThread");
    case DBConnectPool::SessionKind:
        return QStringLiteral("SessionMrgThread");
    case DBConnectPool::MessageRecordKind:
        return QStringLiteral("MessageRecordThread");
    case DBConnectPool::AgentKind:
        return QStringLiteral("AgentMsgThread");
    default:
        return QStringLiteral("BasicInfoThread");
    }
}

QString pathOfKind(int kind)
{
    const UserConfig *config = CommonFun::getUserConfig();
    if (!config)
        return QString();
    switch (kind) {
    case DBConnectPool::DuuKind:
        return config->duuInfoDbPath;
    case DBConnectPool::SessionKind:
        return config->sessionManagerDbPath;
    case DBConnectPool::MessageRecordKind:
        return config->localDataDbPath;
    case DBConnectPool::AgentKind:
        return config->agentDataDbPath;
    default:
        return config->basicInfoDbPath;
    }
}

bool samePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

void runDrainHooks()
{
    QList<QPair<int, DBConnectPool::DrainHook>> hooks;
    {
        QMutexLocker locker(&state().hookLock);
        hooks = state().hooks;
    }
    for (const auto &hook : hooks) {
        if (hook.second)
            hook.second();
    }
}

void deletePool(DBConnectPool *pool)
{
    delete pool;
}

} // namespace

DBConnectPool::DBConnectPool()
    : QObject(nullptr)
{
    HostContext::setConnectPoolDeleter(&deletePool);
}

DBConnectPool::~DBConnectPool()
{
    runDrainHooks();
    {
        QMutexLocker locker(&state().lock);
        closeAll();
    }
    HostContext *context = CommonFun::getHostContext();
    if (context && context->connectPool() == this)
        context->setConnectPool(nullptr);
}

QString DBConnectPool::connectionName(int kind)
{
    const qint64 threadId = qint64(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    return QStringLiteral("%1%2").arg(kindName(kind)).arg(threadId);
}

QSqlDatabase DBConnectPool::getConnection(int kind)
{
    DBConnectPool *pool = CommonFun::getDBConnectPool();
    if (!pool)
        return QSqlDatabase();
    QMutexLocker locker(&state().lock);
    const QSqlDatabase db = pool->openConnection(connectionName(kind), kind);
    return db.isOpen() ? db : QSqlDatabase();
}

QSqlDatabase DBConnectPool::openConnection(const QString &name, int kind)
{
    QMap<QString, PoolEntry> &table = state().table;
    const QString path = pathOfKind(kind);
    const quint64 me = currentThreadToken();

    auto it = table.find(name);
    if (it != table.end()) {
        if (it->owner != me) {
            // Opened by an ended thread that had the same native id.
            closeEntry(*it);
            table.erase(it);
        } else if (it->db.isOpen() && samePath(it->path, path)) {
            return it->db;
        } else {
            // Closed by the clean-up walk, or open on a file the user's
            // configuration no longer names.
            closeEntry(*it);
        }
    }

    // QSQLITE would create a missing file; only the openers create files.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QSqlDatabase();

    const QString registered = uniqueConnectionName(name);
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), registered);
        db.setDatabaseName(path);
        opened = db.open();
        if (opened) {
            // A message batch touches every index page of its chats; with the
            // default cache of 2 MB they spill to the file in the batch.
            if (kind == MessageRecordKind)
                DBStatement::run(db, QStringLiteral("PRAGMA cache_size = -16384"));
            PoolEntry &entry = table[name];
            entry.db = db;
            entry.path = path;
            entry.owner = me;
        }
    }
    if (!opened) {
        QSqlDatabase::removeDatabase(registered);
        return QSqlDatabase();
    }
    watchCurrentThread();
    return table.value(name).db;
}

void DBConnectPool::closeAll()
{
    QMap<QString, PoolEntry> &table = state().table;
    const QStringList names = table.keys();
    for (const QString &name : names) {
        auto it = table.find(name);
        if (it != table.end())
            closeEntry(*it);
    }
}

void DBConnectPool::closeAllConnections()
{
    runDrainHooks();
    QMutexLocker locker(&state().lock);
    if (DBConnectPool *pool = CommonFun::getDBConnectPool())
        pool->closeAll();
}

int DBConnectPool::addDrainHook(DrainHook hook)
{
    QMutexLocker locker(&state().hookLock);
    const int id = state().nextHookId++;
    state().hooks.append(qMakePair(id, std::move(hook)));
    return id;
}

void DBConnectPool::removeDrainHook(int hookId)
{
    QMutexLocker locker(&state().hookLock);
    auto &hooks = state().hooks;
    for (int i = 0; i < hooks.size(); ++i) {
        if (hooks.at(i).first == hookId) {
            hooks.removeAt(i);
            return;
        }
    }
}

void DBConnectPool::releaseCurrentThreadConnections()
{
    const quint64 me = currentThreadToken();
    QMutexLocker locker(&state().lock);
    QMap<QString, PoolEntry> &table = state().table;
    for (auto it = table.begin(); it != table.end();) {
        if (it->owner == me) {
            closeEntry(*it);
            it = table.erase(it);
        } else {
            ++it;
        }
    }
}

void DBConnectPool::addConnection(QString name, QSqlDatabase db)
{
    QMutexLocker locker(&state().lock);
    QMap<QString, PoolEntry> &table = state().table;
    if (table.contains(name))
        return;
    PoolEntry &entry = table[name];
    entry.db = db;
    entry.path = db.databaseName();
    entry.owner = currentThreadToken();
}

void DBConnectPool::releaseConnection(QSqlDatabase db)
{
    Q_UNUSED(db)
}

QString DBConnectPool::uniqueConnectionName(const QString &base)
{
    return base + QLatin1Char('#') + QString::number(++g_connectionSerial);
}

QStringList DBConnectPool::tableNames()
{
    QMutexLocker locker(&state().lock);
    return state().table.keys();
}
