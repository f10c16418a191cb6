// The connection pool: one connection per thread and kind, opened on the file
// the user's configuration names, never handed to another thread, dropped when
// its thread ends, closed by the clean-up walk after the drain hooks.

#include <QFile>
#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>
#include <thread>

#include "db/core/DBConnectPool.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Checks the connection pool from outside, through its static calls, by comparing names, files and
// open states before and after an event. Each test first sets up a TestDatabaseFolder and, where a
// connection should open, the database file, because the pool refuses a missing one.
// openOnThisThread then does the asking and returns plain strings and flags, so a worker's result
// can still be examined after its thread and connection are gone. Tests with workers either hold
// them alive with semaphores while the pool is examined, or join them first and look at what is
// left.
struct Opened
{
    // Built from the kind and the thread id, so it stays the same when the connection behind it is
    // replaced.
    QString tableName;     // the pool's name for the calling thread
    // Starts with tableName but differs for each new open; comparing it tells a reused connection
    // from a reopened one.
    QString registered;    // the SQL layer's name of the connection
    QString file;
    bool open = false;
    bool queryRan = false;
};

// Asks for a connection and uses it, on the calling thread; keeps no handle.
Opened openOnThisThread(int kind)
{
    Opened result;
    result.tableName = DBConnectPool::connectionName(kind);
    // This handle is a local on purpose. Qt expects no QSqlDatabase copies to be left when a
    // connection is removed, and several tests go on to have the pool remove this one.
    QSqlDatabase db = DBConnectPool::getConnection(kind);
    result.registered = db.connectionName();
    result.file = db.databaseName();
    result.open = db.isOpen();
    // Declared after db, so it is destroyed first and does not outlive the handle it runs on.
    QSqlQuery query(db);
    // isOpen() reports a state only; fetching a row shows that the connection really works on this
    // thread.
    result.queryRan = query.exec(QStringLiteral("SELECT 1")) && query.next();
    return result;
}

// Removes a drain hook when the test leaves its scope, even on failure.
struct HookGuard
{
    explicit HookGuard(int hookId) : id(hookId) {}
    // The hooks capture locals of the test by reference. A guard declared after those locals is
    // destroyed before them, so no later walk can call a hook whose variables are gone.
    ~HookGuard() { DBConnectPool::removeDrainHook(id); }
    int id;
};

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name. The pool is static and outlasts a single test, so the
// checks compare with a snapshot or with the thread's own names, not with absolute totals.
class TestDBConnectPool : public QObject
{
    Q_OBJECT

private slots:
    void sameThreadTwice_givesTheSameConnection();
    void twoThreads_getTwoConnections();
    void kinds_openTheirFiles_data();
    void kinds_openTheirFiles();
    void outOfRangeKinds_fallBackToBasicInfo_data();
    void outOfRangeKinds_fallBackToBasicInfo();
    void noPool_givesInvalidConnection();
    void emptyPathOrMissingFile_givesInvalidConnection();
    void closeAll_closesEveryEntry_andTheNextRequestReopens();
    void closeAll_runsTheDrainHooksFirst();
    void removedDrainHook_isNotRun();
    void changedPath_reopensOnTheNewFile();
    void finishedQThread_dropsItsConnections();
    void finishedPlainThread_dropsItsConnections();
    void recycledThreadId_neverGetsTheEndedThreadsConnection();
    void uniqueConnectionName_neverRepeats();
};

void TestDBConnectPool::sameThreadTwice_givesTheSameConnection()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.createFile(DBConnectPool::BasicInfoKind));

    const Opened first = openOnThisThread(DBConnectPool::BasicInfoKind);
    const Opened second = openOnThisThread(DBConnectPool::BasicInfoKind);
    QVERIFY(first.open && first.queryRan);
    QCOMPARE(second.registered, first.registered);
    QVERIFY(first.registered.startsWith(first.tableName));
    QVERIFY(DBConnectPool::tableNames().contains(first.tableName));
    // A second registration for this thread would also contain the table name and make the count
    // 2.
    QCOMPARE(QSqlDatabase::connectionNames().filter(first.tableName).size(), 1);
}

void TestDBConnectPool::twoThreads_getTwoConnections()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.createFile(DBConnectPool::BasicInfoKind));

    // Both threads stay alive until both have their connection, so their ids differ.
    QSemaphore opened;
    // Keeps both workers alive until the names have been read; a finished thread's entries are
    // dropped.
    QSemaphore release;
    Opened results[2];
    std::unique_ptr<QThread> threads[2];
    for (int i = 0; i < 2; ++i) {
        // i is captured by value because the loop variable moves on before the thread reads it.
        // The results are captured by reference, and each thread writes its own element, so they
        // need no lock.
        threads[i].reset(QThread::create([&, i] {
            results[i] = openOnThisThread(DBConnectPool::BasicInfoKind);
            opened.release();
            release.acquire();
        }));
        threads[i]->start();
    }
    // Waits for one permit from each worker, at most ten seconds, so a hanging open fails the test
    // instead of blocking it.
    QVERIFY(opened.tryAcquire(2, 10000));
    const QStringList names = DBConnectPool::tableNames();
    release.release(2);
    for (auto &thread : threads)
        QVERIFY(thread->wait(10000));

    for (const Opened &result : results) {
        QVERIFY(result.open && result.queryRan);
        QVERIFY(result.tableName.startsWith(QLatin1String("BasicInfoThread")));
        QVERIFY(names.contains(result.tableName));
        QCOMPARE(result.file, folder.path(DBConnectPool::BasicInfoKind));
    }
    QVERIFY(results[0].tableName != results[1].tableName);
    QVERIFY(results[0].registered != results[1].registered);
}

void TestDBConnectPool::kinds_openTheirFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("prefix");
    // The kinds are written as numbers rather than as the pool's constants, which ties each number
    // to its name prefix: renumbering the constants would not hide a change.
    QTest::newRow("basic info") << 0 << "BasicInfoThread";
    QTest::newRow("duu") << 1 << "DuuMsgThread";
    QTest::newRow("session") << 2 << "SessionMrgThread";
    QTest::newRow("message record") << 3 << "MessageRecordThread";
    QTest::newRow("agent") << 4 << "AgentMsgThread";
}

void TestDBConnectPool::kinds_openTheirFiles()
{
    QFETCH(int, kind);
    QFETCH(QString, prefix);
    TestDatabaseFolder folder;
    QVERIFY(folder.createFile(kind));

    const Opened opened = openOnThisThread(kind);
    QVERIFY(opened.open);
    QCOMPARE(opened.file, folder.path(kind));
    // The thread id is a pointer-like handle. It goes through quintptr to qint64 and is printed in
    // decimal, so a handle of 0x1f and kind 0 would give "BasicInfoThread31".
    const QString threadId = QString::number(qint64(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    QCOMPARE(opened.tableName, prefix + threadId);
}

void TestDBConnectPool::outOfRangeKinds_fallBackToBasicInfo_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("7") << 7;
    // The first value past the last kind, 4, which is where a bound that is off by one would show.
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
}

void TestDBConnectPool::outOfRangeKinds_fallBackToBasicInfo()
{
    QFETCH(int, kind);
    TestDatabaseFolder folder;
    QVERIFY(folder.createFile(DBConnectPool::BasicInfoKind));

    const Opened basic = openOnThisThread(DBConnectPool::BasicInfoKind);
    const Opened other = openOnThisThread(kind);
    QVERIFY(other.open);
    // The fallback shares the basic-info entry itself; a second connection to the same file under
    // another name would fail here.
    QCOMPARE(other.tableName, basic.tableName);
    QCOMPARE(other.registered, basic.registered);
}

void TestDBConnectPool::noPool_givesInvalidConnection()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.createFile(DBConnectPool::BasicInfoKind));
    folder.removePool();
    QVERIFY(!folder.context().connectPool());

    // Snapshots from before the request: a refused request must leave neither a pool entry nor a
    // registered connection behind.
    const QStringList before = DBConnectPool::tableNames();
    const QStringList registeredBefore = QSqlDatabase::connectionNames();
    const QSqlDatabase db = DBConnectPool::getConnection(DBConnectPool::BasicInfoKind);
    QVERIFY(!db.isValid());
    QCOMPARE(DBConnectPool::tableNames(), before);
    QCOMPARE(QSqlDatabase::connectionNames().size(), registeredBefore.size());

    // With the pool back, the same request works, so the refusal was not remembered.
    folder.resetPool();
    QVERIFY(openOnThisThread(DBConnectPool::BasicInfoKind).open);
}

void TestDBConnectPool::emptyPathOrMissingFile_givesInvalidConnection()
{
    TestDatabaseFolder folder;
    const int registered = QSqlDatabase::connectionNames().size();

    // An empty configured path is refused before any file matters.
    folder.config().sessionManagerDbPath.clear();
    QVERIFY(!DBConnectPool::getConnection(DBConnectPool::SessionKind).isValid());

    // The pool creates no file: only the openers do.
    const QString missing = folder.path(DBConnectPool::DuuKind);
    QVERIFY(!DBConnectPool::getConnection(DBConnectPool::DuuKind).isValid());
    // Asked twice so that a half-made entry left by the first failure would show up as a
    // connection on the second request.
    QVERIFY(!DBConnectPool::getConnection(DBConnectPool::DuuKind).isValid());
    QVERIFY(!QFile::exists(missing));
    QCOMPARE(QSqlDatabase::connectionNames().size(), registered);

    // Once the file exists the same thread gets its connection, so the earlier failures do not
    // stick.
    QVERIFY(folder.createFile(DBConnectPool::DuuKind));
    QVERIFY(openOnThisThread(DBConnectPool::DuuKind).open);
}

void TestDBConnectPool::closeAll_closesEveryEntry_andTheNextRequestReopens()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.createFile(DBConnectPool::BasicInfoKind));
    QVERIFY(folder.createFile(DBConnectPool::SessionKind));

    // A worker thread that stays alive across the walk.
    QSemaphore step;
    // The two semaphores pass the turn back and forth: the worker releases step after each open
    // and then waits on resume. It is therefore idle, not using its connection, while the main
    // thread runs the walk.
    QSemaphore resume;
    Opened workerFirst;
    Opened workerAgain;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        workerFirst = openOnThisThread(DBConnectPool::BasicInfoKind);
        step.release();
        resume.acquire();
        workerAgain = openOnThisThread(DBConnectPool::BasicInfoKind);
        step.release();
        resume.acquire();
    }));
    worker->start();
    QVERIFY(step.tryAcquire(1, 10000));

    const Opened mainBasic = openOnThisThread(DBConnectPool::BasicInfoKind);
    // A second kind on the main thread, so the walk has to close several entries of one thread as
    // well as those of another.
    const Opened mainSession = openOnThisThread(DBConnectPool::SessionKind);
    QVERIFY(workerFirst.open && mainBasic.open && mainSession.open);
    const QStringList names = DBConnectPool::tableNames();

    DBConnectPool::closeAllConnections();

    // The entries stay, closed and unregistered.
    QCOMPARE(DBConnectPool::tableNames(), names);
    for (const QString &registered : {workerFirst.registered, mainBasic.registered, mainSession.registered})
        QVERIFY2(!QSqlDatabase::contains(registered), qPrintable(registered));

    // Each thread's next request opens a new connection under its old name.
    const Opened mainAgain = openOnThisThread(DBConnectPool::BasicInfoKind);
    QVERIFY(mainAgain.open && mainAgain.queryRan);
    QCOMPARE(mainAgain.tableName, mainBasic.tableName);
    // Same table name but a new registered name: the entry was kept and a fresh connection was put
    // in it.
    QVERIFY(mainAgain.registered != mainBasic.registered);
    resume.release();
    QVERIFY(step.tryAcquire(1, 10000));
    QVERIFY(workerAgain.open && workerAgain.queryRan);
    QCOMPARE(workerAgain.tableName, workerFirst.tableName);
    QVERIFY(workerAgain.registered != workerFirst.registered);
    // The worker is still waiting after its second open, and wait() would time out without this
    // permit.
    resume.release();
    QVERIFY(worker->wait(10000));
}

void TestDBConnectPool::closeAll_runsTheDrainHooksFirst()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.createFile(DBConnectPool::BasicInfoKind));
    const Opened opened = openOnThisThread(DBConnectPool::BasicInfoKind);

    QStringList calls;
    bool openDuringHook = false;
    bool openInHook = false;
    const HookGuard first(DBConnectPool::addDrainHook([&] {
        calls << QStringLiteral("first");
        // Still registered at this point, which shows that the hooks run before the walk starts
        // closing.
        openDuringHook = QSqlDatabase::contains(opened.registered);
        // Hooks run without the pool lock: a worker may still finish its work.
        openInHook = DBConnectPool::getConnection(DBConnectPool::BasicInfoKind).isOpen();
    }));
    {
        // The inner scope ends this hook's life before the second walk, while the first hook stays
        // in place.
        const HookGuard second(DBConnectPool::addDrainHook([&] { calls << QStringLiteral("second"); }));
        DBConnectPool::closeAllConnections();
        QCOMPARE(calls, QStringList({"first", "second"}));
        QVERIFY(openDuringHook);
        QVERIFY(openInHook);
        // Checked after the hook has itself asked for the connection: being requested during the
        // drain does not save it from the walk.
        QVERIFY(!QSqlDatabase::contains(opened.registered));
    }
    calls.clear();
    // The second walk shows that removing one hook leaves the other registered, and that a hook
    // runs on each walk, not just once.
    DBConnectPool::closeAllConnections();
    QCOMPARE(calls, QStringList{"first"});
}

void TestDBConnectPool::removedDrainHook_isNotRun()
{
    TestDatabaseFolder folder;
    int runs = 0;
    const int id = DBConnectPool::addDrainHook([&] { ++runs; });
    // Removed before any walk, so the counter must stay at 0.
    DBConnectPool::removeDrainHook(id);
    DBConnectPool::closeAllConnections();
    QCOMPARE(runs, 0);
}

void TestDBConnectPool::changedPath_reopensOnTheNewFile()
{
    TestDatabaseFolder folder;
    const QString first = folder.folder() + QStringLiteral("/first/basicInfo.db");
    const QString second = folder.folder() + QStringLiteral("/second/basicInfo.db");
    QVERIFY(QDir().mkpath(folder.folder() + QStringLiteral("/first")));
    QVERIFY(QDir().mkpath(folder.folder() + QStringLiteral("/second")));
    QVERIFY(TestDatabaseFolder::createFile(first));
    QVERIFY(TestDatabaseFolder::createFile(second));

    // The pool reads the path at each request, so changing the configuration is enough to redirect
    // the next one.
    folder.config().basicInfoDbPath = first;
    const Opened onFirst = openOnThisThread(DBConnectPool::BasicInfoKind);
    QCOMPARE(onFirst.file, first);

    // An account switch without a clean-up walk.
    folder.config().basicInfoDbPath = second;
    {
        QSqlDatabase db = DBConnectPool::getConnection(DBConnectPool::BasicInfoKind);
        QCOMPARE(db.databaseName(), second);
        QSqlQuery query(db);
        // databaseName() is only a label, so a table is written as proof: it must turn up in the
        // second file and not in the first.
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE marker (x INT)")));
    }
    // The connection to the old file is unregistered as part of the switch, not left open beside
    // the new one.
    QVERIFY(!QSqlDatabase::contains(onFirst.registered));
    SideConnection firstFile(first);
    SideConnection secondFile(second);
    QVERIFY(firstFile.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'marker'")).isEmpty());
    QCOMPARE(secondFile.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'marker'")),
             QStringList{"marker"});
}

void TestDBConnectPool::finishedQThread_dropsItsConnections()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.createFile(DBConnectPool::BasicInfoKind));
    QVERIFY(folder.createFile(DBConnectPool::MessageRecordKind));

    Opened basic;
    Opened messages;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        basic = openOnThisThread(DBConnectPool::BasicInfoKind);
        // Two kinds on one thread, because the clean-up at its end has to cover all of its
        // entries, not just the first.
        messages = openOnThisThread(DBConnectPool::MessageRecordKind);
    }));
    thread->start();
    QVERIFY(thread->wait(10000));

    QVERIFY(basic.open && messages.open);
    const QStringList names = DBConnectPool::tableNames();
    QVERIFY(!names.contains(basic.tableName));
    QVERIFY(!names.contains(messages.tableName));
    QVERIFY(!QSqlDatabase::contains(basic.registered));
    QVERIFY(!QSqlDatabase::contains(messages.registered));
}

void TestDBConnectPool::finishedPlainThread_dropsItsConnections()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.createFile(DBConnectPool::BasicInfoKind));

    Opened opened;
    // A thread that Qt did not start must be cleaned up as well. join() returns after the thread
    // has ended, including its thread-local destructors, so the checks below cannot run too early.
    std::thread thread([&] { opened = openOnThisThread(DBConnectPool::BasicInfoKind); });
    thread.join();

    QVERIFY(opened.open);
    QVERIFY(!DBConnectPool::tableNames().contains(opened.tableName));
    QVERIFY(!QSqlDatabase::contains(opened.registered));
}

void TestDBConnectPool::recycledThreadId_neverGetsTheEndedThreadsConnection()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.createFile(DBConnectPool::BasicInfoKind));
    const QString staleName = QStringLiteral("StaleConnectionOfAnEndedThread");

    // An entry that outlives its thread: handed in through addConnection,
    // which does not watch the thread's end.
    QString endedThreadName;
    bool staleOpened = false;
    std::thread ended([&] {
        endedThreadName = DBConnectPool::connectionName(DBConnectPool::BasicInfoKind);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), staleName);
        db.setDatabaseName(folder.path(DBConnectPool::BasicInfoKind));
        staleOpened = db.open();
        // Stored under the name the pool computes for this thread, so a later thread with the same
        // id would look up exactly this entry.
        DBConnectPool::addConnection(endedThreadName, db);
    });
    ended.join();
    QVERIFY(staleOpened);
    // The precondition of the whole test: the stale entry is still in the table after its thread
    // has ended.
    QVERIFY(DBConnectPool::tableNames().contains(endedThreadName));

    // The system hands the ended thread's id to a later thread.
    Opened later;
    // Reuse of an id is up to the system, so up to 50 short threads are tried, one after another.
    // A thread with a different id opens nothing and leaves later empty, which keeps the loop
    // going.
    for (int attempt = 0; attempt < 50 && later.tableName != endedThreadName; ++attempt) {
        std::thread next([&] {
            if (DBConnectPool::connectionName(DBConnectPool::BasicInfoKind) == endedThreadName)
                later = openOnThisThread(DBConnectPool::BasicInfoKind);
        });
        next.join();
    }
    if (later.tableName != endedThreadName) {
        // Skipping still has to clear the stale entry, or it would remain for the tests that
        // follow.
        DBConnectPool::closeAllConnections();
        QSKIP("the system gave no later thread the ended thread's id");
    }
    QVERIFY(later.open && later.queryRan);
    QVERIFY(later.registered != staleName);
    // The stale connection is removed as well as passed over, so it does not linger under its own
    // name.
    QVERIFY(!QSqlDatabase::contains(staleName));
}

void TestDBConnectPool::uniqueConnectionName_neverRepeats()
{
    // Two opens within one millisecond would give one time-stamped name twice.
    const QString base = QStringLiteral("ZelmarIMBasicInfo") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
    // The base is fixed before the loop, so its time stamp is identical in all 100 calls and any
    // difference must come from uniqueConnectionName. The set drops duplicates: one repeat would
    // leave 99 names.
    QSet<QString> names;
    for (int i = 0; i < 100; ++i) {
        const QString name = DBConnectPool::uniqueConnectionName(base);
        QVERIFY(name.startsWith(base));
        names.insert(name);
    }
    QCOMPARE(names.size(), 100);
}

// A Q_OBJECT class declared in a .cpp file needs its generated .moc included at the end, after the
// class is complete.
FRIENDMGR_TEST_MAIN(TestDBConnectPool)
#include "tst_dbconnectpool.moc"
