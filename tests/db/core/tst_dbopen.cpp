// The basic-info open and close: where the file goes, what a missing file does
// with and without the create flag, the reuse of the open file, of the pool
// and of the worker, the switch to another user's older file, and a close that
// keeps every write queued before it.

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QThread>
#include <QtTest>

#include <memory>

#include "common/CommonFun.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"
#include "db/core/DBSessionManager.h"
#include "env/EnvironmentPaths.h"
#include "env/LogLine.h"
#include "plugin/HostContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SchemaDump.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestDatabaseWorkers.h"
#include "tests/support/TestEnvironment.h"

namespace {

QStringList tableNames(const QString &path)
{
    SideConnection side(path);
    return side.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
}

CRosterInfoData rosterGroup(const QString &id, const QString &name)
{
    CRosterInfoData group;
    group.groupId = id;
    group.groupName = name;
    return group;
}

// An older user's file: the friend table as its first version had it, with a
// row, and the room table without its later columns.
const char *const kOlderFile[] = {
    "CREATE TABLE localfriendNew (jid VARCHAR(100) primary key, mysetname VARCHAR(100), nickname VARCHAR(100), "
    "accountuid VARCHAR(100), accountno VARCHAR(100), issys VARCHAR(100), signature VARCHAR(100), samllversion INT, "
    "birthday VARCHAR(100), sex VARCHAR(100), photoname VARCHAR(100), groupid VARCHAR(100), department VARCHAR(100), "
    "fulldepartment VARCHAR(100), profession VARCHAR(100), systemmobile VARCHAR(100), otherphone VARCHAR(100), "
    "extensionnum VARCHAR(100), mail VARCHAR(100), leadername VARCHAR(100), leaderuid VARCHAR(100), "
    "worklocation VARCHAR(100), isemployee VARCHAR(100), isadmin VARCHAR(10), iscooperate INT, "
    "companycode VARCHAR(100), ismyfriend INT, fullversion INT, extension1 VARCHAR(100), extension2 VARCHAR(100))",
    "INSERT INTO localfriendNew (jid, nickname, ismyfriend) VALUES ('old.friend@im', 'Old Friend', 1)",
    "CREATE TABLE mucrecord (jid VARCHAR(100), roomJid VARCHAR(100), roomName VARCHAR(100), ownerJid VARCHAR(100), "
    "managerJid VARCHAR(100), memberCount VARCHAR(100), createTime VARCHAR(100), version VARCHAR(100), "
    "topsigntype INT, topsigndate VARCHAR(100), classify VARCHAR(20), noticesubject VARCHAR(100), "
    "noticecontent VARCHAR(1000), localExist VARCHAR(1), isExist VARCHAR(1), headImage VARCHAR(256), "
    "isOpenBarCode INT, isOpenJoinValidate INT, isAutoRelease INT, isOpenWaterMark INT, isInnerMuc INT, "
    "companyCode VARCHAR(100))",
};

// Counts the Qt warnings that say a statement met a closed database.
class ClosedDatabaseWarnings
{
public:
    ClosedDatabaseWarnings()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&ClosedDatabaseWarnings::handle);
    }
    ~ClosedDatabaseWarnings() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (text.contains(QLatin1String("database not open")))
            ++s_count;
        if (s_previous)
            s_previous(type, context, text);
    }

    static int s_count;
    static QtMessageHandler s_previous;
};

int ClosedDatabaseWarnings::s_count = 0;
QtMessageHandler ClosedDatabaseWarnings::s_previous = nullptr;

} // namespace

class DBOpenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openDB_emptyRootUsesFilesRoot();
    void openDB_givenRootUsedUnchanged();
    void openDB_createFalseOnMissingFile_data();
    void openDB_createFalseOnMissingFile();
    void openDB_refusesFolderNameOutsideRoot_data();
    void openDB_refusesFolderNameOutsideRoot();
    void openDB_newFolderCreatesAndPrepares();
    void firstOpen_seedsTheTimesInEitherOrder_data();
    void firstOpen_seedsTheTimesInEitherOrder();
    void openDB_createFalseOnExistingFileOnlyLoginTable();
    void openDB_sameFileAgainReusesEverything();
    void openDB_anotherFileClosesTheFirst();
    void openDB_keepsThePoolTheHostHolds();

    void closeDB_onClosedDatabaseDoesNothing();
    void closeAllDataBase_keepsEveryQueuedWrite();
    void closeAllDataBase_workerServesTheNextOpen();
    void accountSwitch_olderFileOfAnotherUserMigratedFully();

private:
    HostContext &context() { return m_folder->context(); }
    QString root() const { return m_folder->folder() + QStringLiteral("/root"); }
    QString fileOf(const QString &user) const { return root() + QLatin1Char('/') + user + QStringLiteral("/basicInfo.db"); }
    QString hostConnectionName()
    {
        return context().basicInfoDatabase() ? context().basicInfoDatabase()->connectionName() : QString();
    }

    std::unique_ptr<TestDatabaseFolder> m_folder;
    std::unique_ptr<LogCapture> m_log;
};

void DBOpenTest::init()
{
    m_folder.reset(new TestDatabaseFolder);
    m_log.reset(new LogCapture(&m_folder->context()));
}

void DBOpenTest::cleanup()
{
    DB::closeAllDataBase();
    TestDatabaseWorkers::release(context());
    m_log.reset();
    m_folder.reset();
}

void DBOpenTest::openDB_emptyRootUsesFilesRoot()
{
    QVERIFY(DB::openDB(QStringLiteral("emptyroot"), QString(), true));
    const QString expected = QFileInfo(getUserFilesRootPath() + QStringLiteral("/emptyroot/basicInfo.db")).absoluteFilePath();
    QVERIFY(QFileInfo(expected).isFile());
    QCOMPARE(context().basicInfoDatabase()->databaseName(), expected);
    DB::closeAllDataBase();
    QDir(getUserFilesRootPath() + QStringLiteral("/emptyroot")).removeRecursively();
}

void DBOpenTest::openDB_givenRootUsedUnchanged()
{
    QVERIFY(DB::openDB(QStringLiteral("u1"), root(), true));
    const QString path = QFileInfo(fileOf(QStringLiteral("u1"))).absoluteFilePath();
    QCOMPARE(context().basicInfoDatabase()->databaseName(), path);
    QVERIFY(context().basicInfoDatabase()->isOpen());
    // The pool writes the file that was opened.
    QCOMPARE(context().userFolders()->basicInfoDbPath, path);
    QVERIFY(!QFileInfo::exists(getUserFilesRootPath() + QStringLiteral("/u1")));
}

void DBOpenTest::openDB_createFalseOnMissingFile_data()
{
    QTest::addColumn<bool>("makeFolder");
    QTest::newRow("no folder") << false;
    QTest::newRow("folder without file") << true;
}

void DBOpenTest::openDB_createFalseOnMissingFile()
{
    QFETCH(bool, makeFolder);
    const QString folder = root() + QStringLiteral("/u1");
    if (makeFolder)
        QVERIFY(QDir().mkpath(folder));
    QVERIFY(!DB::openDB(QStringLiteral("u1"), root(), false));
    QCOMPARE(QFileInfo::exists(folder), makeFolder);
    QVERIFY(!QFileInfo::exists(fileOf(QStringLiteral("u1"))));
    QCOMPARE(context().basicInfoDatabase(), static_cast<QSqlDatabase *>(nullptr));
}

void DBOpenTest::openDB_refusesFolderNameOutsideRoot_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "..";
    QTest::newRow("climbs out") << "../escaped";
    QTest::newRow("nested") << "a/b";
    QTest::newRow("empty") << "";
}

void DBOpenTest::openDB_refusesFolderNameOutsideRoot()
{
    QFETCH(QString, name);
    QVERIFY(QDir().mkpath(root()));
    QVERIFY(!DB::openDB(name, root(), true));
    QVERIFY(!QFileInfo::exists(m_folder->folder() + QStringLiteral("/escaped")));
    QVERIFY(!QFileInfo::exists(root() + QStringLiteral("/a")));
    QVERIFY(!QFileInfo::exists(root() + QStringLiteral("/basicInfo.db")));
    QCOMPARE(context().basicInfoDatabase(), static_cast<QSqlDatabase *>(nullptr));
}

void DBOpenTest::openDB_newFolderCreatesAndPrepares()
{
    QVERIFY(DB::openDB(QStringLiteral("u1"), root(), true));
    const QString path = fileOf(QStringLiteral("u1"));
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(QFileInfo(root() + QStringLiteral("/u1/localDataNew.db")).isFile());
    const QStringList tables = tableNames(path);
    for (const char *table : {"loginInfo", "localfriendNew", "grouptable", "latestfriendnew", "mucrecord",
                              "mucmembers", "roomnotice", "applicationinfonew", "cs_channel", "dingmsginfo"})
        QVERIFY2(tables.contains(QString::fromLatin1(table)), table);

    QVERIFY(context().connectPool());
    BasicInfoDBOperateThread *worker = context().basicInfoDBOperateThread();
    QVERIFY(worker);
    QVERIFY(worker->thread()->isRunning());
    QVERIFY(worker->thread() != QThread::currentThread());
    QCOMPARE(BasicInfoDBOperateThread::getInstance(), worker);

    QVERIFY(m_log->contains(LogLine::Info, QStringLiteral(" DB::openDB")));
    QVERIFY(m_log->contains(LogLine::Info, QStringLiteral(" DBMsgRecord::initOpenMsgDataBase")));
    QVERIFY(m_log->contains(LogLine::Info, QStringLiteral(" DB::createTable")));
}

void DBOpenTest::firstOpen_seedsTheTimesInEitherOrder_data()
{
    QTest::addColumn<bool>("basicInfoFirst");
    QTest::addColumn<bool>("olderSessionFile"); // its last_time without a row
    QTest::newRow("basic info, then session") << true << false;
    QTest::newRow("session, then basic info") << false << false;
    QTest::newRow("basic info, then an older session file") << true << true;
}

// The first row of the session file's last_time and the Ding time of the
// basic-info file are written whichever file opens first, and no statement
// meets a closed file on the way (a seed owed to the closed session file is
// logged and written by its open).
void DBOpenTest::firstOpen_seedsTheTimesInEitherOrder()
{
    QFETCH(bool, basicInfoFirst);
    QFETCH(bool, olderSessionFile);
    const QString sessionPath = root() + QStringLiteral("/u1/sessionManager.db");
    if (olderSessionFile) {
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/u1")));
        SideConnection side(sessionPath);
        QVERIFY(side.exec(
            {QStringLiteral("CREATE TABLE last_time (sessionId VARCHAR(40) primary key, lastTime VARCHAR(20))")}));
    }
    ClosedDatabaseWarnings warnings;
    const auto openBasicInfo = [this] { return DB::openDB(QStringLiteral("u1"), root(), true); };
    const auto openSession = [this] { return DBSessionManager::openDataBase(QStringLiteral("u1"), root()); };
    if (basicInfoFirst) {
        QVERIFY(openBasicInfo());
        QVERIFY(openSession());
    } else {
        QVERIFY(openSession());
        QVERIFY(openBasicInfo());
    }

    QCOMPARE(warnings.count(), 0);
    QCOMPARE(SideConnection(sessionPath)
                 .rows(QStringLiteral("SELECT sessionId, lastTime FROM last_time")),
             QStringList{QStringLiteral("all_session|")});
    QCOMPARE(SideConnection(fileOf(QStringLiteral("u1")))
                 .rows(QStringLiteral("SELECT sessionId, lastTime FROM dingmsglasttime")),
             QStringList{QStringLiteral("all_dingsession|-1")});
}

void DBOpenTest::openDB_createFalseOnExistingFileOnlyLoginTable()
{
    const QString path = fileOf(QStringLiteral("u1"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(TestDatabaseFolder::createFile(path));
    QVERIFY(DB::openDB(QStringLiteral("u1"), root(), false));
    QCOMPARE(tableNames(path), QStringList{QStringLiteral("loginInfo")});
    QVERIFY(!QFileInfo::exists(root() + QStringLiteral("/u1/localDataNew.db")));
}

void DBOpenTest::openDB_sameFileAgainReusesEverything()
{
    QVERIFY(DB::openDB(QStringLiteral("u1"), root(), true));
    const QString name = hostConnectionName();
    QSqlDatabase *host = context().basicInfoDatabase();
    DBConnectPool *pool = context().connectPool();
    BasicInfoDBOperateThread *worker = context().basicInfoDBOperateThread();

    QVERIFY(DB::openDB(QStringLiteral("u1"), root(), true));
    QCOMPARE(hostConnectionName(), name);
    QCOMPARE(context().basicInfoDatabase(), host);
    QCOMPARE(context().connectPool(), pool);
    QCOMPARE(context().basicInfoDBOperateThread(), worker);
    QVERIFY(context().basicInfoDatabase()->isOpen());
    QCOMPARE(m_log->count(LogLine::Info, QStringLiteral(" DB::createTable")), 2);
    QCOMPARE(m_log->count(LogLine::Info, QStringLiteral(" DB::openDB")), 1);
}

void DBOpenTest::openDB_anotherFileClosesTheFirst()
{
    QVERIFY(DB::openDB(QStringLiteral("u1"), root(), true));
    const QString first = hostConnectionName();
    BasicInfoDBOperateThread *worker = context().basicInfoDBOperateThread();

    QVERIFY(DB::openDB(QStringLiteral("u2"), root(), true));
    const QString second = hostConnectionName();
    QVERIFY(!second.isEmpty());
    QVERIFY(second != first);
    QVERIFY(!QSqlDatabase::contains(first));
    QCOMPARE(context().basicInfoDatabase()->databaseName(), QFileInfo(fileOf(QStringLiteral("u2"))).absoluteFilePath());
    QCOMPARE(context().basicInfoDBOperateThread(), worker);
    QVERIFY(second.startsWith(QLatin1String("ZelmarIMBasicInfo")));
}

void DBOpenTest::openDB_keepsThePoolTheHostHolds()
{
    m_folder->removePool();
    QVERIFY(DB::openDB(QStringLiteral("u1"), root(), true));
    DBConnectPool *made = context().connectPool();
    QVERIFY(made);
    QVERIFY(DB::openDB(QStringLiteral("u2"), root(), true));
    QCOMPARE(context().connectPool(), made);
}

void DBOpenTest::closeDB_onClosedDatabaseDoesNothing()
{
    DB::closeDB();
    DB::closeAllDataBase();
    QCOMPARE(context().basicInfoDatabase(), static_cast<QSqlDatabase *>(nullptr));

    QVERIFY(DB::openDB(QStringLiteral("u1"), root(), true));
    DB::closeDB();
    QCOMPARE(context().basicInfoDatabase(), static_cast<QSqlDatabase *>(nullptr));
    DB::closeDB();
    QCOMPARE(context().basicInfoDatabase(), static_cast<QSqlDatabase *>(nullptr));
}

void DBOpenTest::closeAllDataBase_keepsEveryQueuedWrite()
{
    QVERIFY(DB::openDB(QStringLiteral("u1"), root(), true));
    BasicInfoDBOperateThread *worker = BasicInfoDBOperateThread::getInstance();
    // The worker is busy while the writes queue up behind it.
    QMetaObject::invokeMethod(worker, [] { QThread::msleep(300); }, Qt::QueuedConnection);
    for (int i = 0; i < 200; ++i)
        worker->saveGroup(rosterGroup(QStringLiteral("g%1").arg(i), QStringLiteral("Group %1").arg(i)));
    DB::closeAllDataBase();

    QCOMPARE(context().basicInfoDatabase(), static_cast<QSqlDatabase *>(nullptr));
    SideConnection side(fileOf(QStringLiteral("u1")));
    QCOMPARE(side.rows(QStringLiteral("SELECT COUNT(*) FROM grouptable WHERE groupId LIKE 'g%'")),
             QStringList{QStringLiteral("200")});
    QCOMPARE(side.rows(QStringLiteral("SELECT groupName FROM grouptable WHERE groupId = 'g199'")),
             QStringList{QStringLiteral("Group 199")});
}

void DBOpenTest::closeAllDataBase_workerServesTheNextOpen()
{
    QVERIFY(DB::openDB(QStringLiteral("u1"), root(), true));
    BasicInfoDBOperateThread *worker = BasicInfoDBOperateThread::getInstance();
    DB::closeAllDataBase();
    QVERIFY(worker->thread()->isRunning());

    QVERIFY(DB::openDB(QStringLiteral("u2"), root(), true));
    QCOMPARE(BasicInfoDBOperateThread::getInstance(), worker);
    worker->saveGroup(rosterGroup(QStringLiteral("after"), QStringLiteral("After the switch")));
    worker->drainQueue();
    SideConnection side(fileOf(QStringLiteral("u2")));
    QCOMPARE(side.rows(QStringLiteral("SELECT groupName FROM grouptable WHERE groupId = 'after'")),
             QStringList{QStringLiteral("After the switch")});
}

void DBOpenTest::accountSwitch_olderFileOfAnotherUserMigratedFully()
{
    QVERIFY(DB::openDB(QStringLiteral("newer"), root(), true));
    const QMap<QString, QStringList> full = SchemaDump::columnNames(fileOf(QStringLiteral("newer")));

    const QString older = fileOf(QStringLiteral("older"));
    QVERIFY(QDir().mkpath(QFileInfo(older).absolutePath()));
    {
        SideConnection side(older);
        QStringList statements;
        for (const char *statement : kOlderFile)
            statements << QString::fromLatin1(statement);
        QVERIFY(side.exec(statements));
    }

    QVERIFY(DB::openDB(QStringLiteral("older"), root(), true));
    const QMap<QString, QStringList> migrated = SchemaDump::columnNames(older);
    for (auto it = full.cbegin(); it != full.cend(); ++it)
        QCOMPARE(migrated.value(it.key()), it.value());
    QCOMPARE(migrated.keys(), full.keys());

    SideConnection side(older);
    QCOMPARE(side.rows(QStringLiteral("SELECT jid, nickname FROM localfriendNew")),
             QStringList{QStringLiteral("old.friend@im|Old Friend")});

    // The worker now writes the second user's file.
    BasicInfoDBOperateThread *worker = BasicInfoDBOperateThread::getInstance();
    worker->saveGroup(rosterGroup(QStringLiteral("g-older"), QStringLiteral("Second user")));
    worker->drainQueue();
    QCOMPARE(side.rows(QStringLiteral("SELECT groupName FROM grouptable WHERE groupId = 'g-older'")),
             QStringList{QStringLiteral("Second user")});
    SideConnection first(fileOf(QStringLiteral("newer")));
    QCOMPARE(first.rows(QStringLiteral("SELECT groupName FROM grouptable WHERE groupId = 'g-older'")), QStringList());
}

FRIENDMGR_TEST_MAIN(DBOpenTest)
#include "tst_dbopen.moc"
