#pragma once
// Gives every thread its own connection to each per-user database file. The
// write-connection getters of the database classes are its clients; the host
// context holds one pool object, which marks that the host has a pool (the
// table and its lock are class-wide).

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

class DBConnectPool : public QObject
{
    Q_OBJECT

public:
    // The database files the pool opens; any other value counts as BasicInfoKind.
    enum DatabaseKind {
        BasicInfoKind = 0,
        DuuKind = 1,
        SessionKind = 2,
        MessageRecordKind = 3,
        AgentKind = 4,
    };

    DBConnectPool();
    ~DBConnectPool() override;

    // The calling thread's open connection of the kind, opened on first use on
    // the file that the per-user configuration names now. Invalid while the
    // host has no pool, the path is empty, the file does not exist or does not
    // open. A connection is never handed to a thread other than its opener, and
    // one opened on another file than the one now named is replaced.
    static QSqlDatabase getConnection(int kind);

    // The caller holds the pool lock (getConnection is the only caller).
    QSqlDatabase openConnection(const QString &name, int kind);
    // Closes every entry of the table and unregisters it; the entries stay,
    // closed, and reopen on their thread's next request. The caller holds the
    // pool lock.
    void closeAll();

    // Runs the drain hooks, then takes the pool lock and closes every entry
    // when the host has a pool.
    static void closeAllConnections();

    // A drain hook runs before the pool closes connections of other threads:
    // it returns only once the thread it stands for has no query running and
    // none queued (a database worker waits for its queue there). Hooks run on
    // the closing thread, without the pool lock, in the order they were added.
    using DrainHook = std::function<void()>;
    static int addDrainHook(DrainHook hook);
    static void removeDrainHook(int hookId);

    // Closes and forgets the calling thread's connections. Runs by itself on a
    // thread's own stack when the thread finishes.
    static void releaseCurrentThreadConnections();

    // Enters the handle under the name for the calling thread unless the name
    // is already in the table.
    static void addConnection(QString name, QSqlDatabase db);
    // Changes nothing: connections leave the pool when they are closed.
    static void releaseConnection(QSqlDatabase db);

    // The table's connection name of a kind for the calling thread: the kind's
    // name followed by the thread's native id in decimal.
    static QString connectionName(int kind);
    // A name no other connection of the process has had: the base followed by
    // "#" and a process-wide counter. Openers add it to their prefix and time.
    static QString uniqueConnectionName(const QString &base);
    // The table's names, in table order (for inspection).
    static QStringList tableNames();
};
