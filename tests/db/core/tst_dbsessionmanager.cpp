// The session database: the new file's tables and first row, the column an
// older file gains, reopening, refused folder names, and the one-time copy of
// the older rows of basicInfo.db: once, never again, and completed on a later
// open when it failed or was cut short.

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QtTest>

#include "db/core/DBConnectPool.h"
#include "db/core/DBSessionManager.h"
#include "env/EnvironmentPaths.h"
#include "env/LogLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SchemaDump.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Expected schema in the form SchemaDump::describe gives: a line with @ opens a table, its columns
// follow, and pk1 marks the key column. A new, an upgraded and a still uncopied file are all
// compared with this one text, so a change to the session tables has to be made here too. atList
// stands last because SQLite appends a column added to an existing table, which lets an upgraded
// file match a new one.
const char kGolden[] = R"golden(
@last_time
sessionId VARCHAR(40) pk1
lastTime VARCHAR(20)
@message_session
sessionId VARCHAR(40) pk1
localDelete TEXT
serverDelete TEXT
localRead TEXT
serverRead TEXT
localReadStatus TEXT
serverReadStatus TEXT
archSeq VARCHAR(20)
startSeq VARCHAR(20)
endSeq VARCHAR(20)
maxSeq VARCHAR(20)
recall TEXT
noticeid VARCHAR(100)
noticestatus INT
atList TEXT
@message_unread_session
sessionId VARCHAR(40) pk1
@sessiongroups
sessionGroupId VARCHAR(100) pk1
sessionGroupName VARCHAR(100)
isTop VARCHAR(1)
IconType INT default=0
@sessionsetting
sessionJid VARCHAR(100) pk1
isTop VARCHAR(1)
isNotHint VARCHAR(1)
@sessionsinsidegroup
sessionJid VARCHAR(100) pk1
sessionGroupId VARCHAR(100)
)golden";

// Has to keep ending in "noticestatus INT)", since basicInfoStatements finds that text to put
// atList behind it.
const QString kMessageSessionOlder = QStringLiteral(
    "CREATE TABLE message_session (sessionId VARCHAR(40) primary key, localDelete TEXT, serverDelete TEXT, "
    "localRead TEXT, serverRead TEXT, localReadStatus TEXT, serverReadStatus TEXT, archSeq VARCHAR(20), "
    "startSeq VARCHAR(20), endSeq VARCHAR(20), maxSeq VARCHAR(20), recall TEXT, noticeid VARCHAR(100), "
    "noticestatus INT)");

// An older basic-info file holding the session tables; withAtList false gives
// the layout before message_session had atList.
QStringList basicInfoStatements(bool withAtList)
{
    // The replace changes nothing when its text isn't found. The table would then lack atList, and
    // the INSERT below that names the column would fail, so the fixture can't go wrong unnoticed.
    QString messageSession = kMessageSessionOlder;
    if (withAtList)
        messageSession.replace(QStringLiteral("noticestatus INT)"), QStringLiteral("noticestatus INT, atList TEXT)"));
    // Tables come before the rows that go into them. Two things are there to be left behind:
    // friendGrouptable, which is no session table, and the last_time rows group_timestamp and
    // myDuuMsg_version. copiedRows lists neither, so a copy that took whole files or all of
    // last_time would fail the comparison.
    QStringList statements{
        QStringLiteral("CREATE TABLE last_time (sessionId VARCHAR(40) primary key, lastTime VARCHAR(20))"),
        QStringLiteral("CREATE TABLE message_unread_session (sessionId VARCHAR(40) primary key)"),
        messageSession,
        QStringLiteral("CREATE TABLE sessionsinsidegroup (sessionJid VARCHAR(100) primary key, sessionGroupId VARCHAR(100))"),
        QStringLiteral("CREATE TABLE sessionsetting (sessionJid VARCHAR(100) primary key, isTop VARCHAR(1), isNotHint VARCHAR(1))"),
        QStringLiteral("CREATE TABLE sessiongroups (sessionGroupId VARCHAR(100) primary key, "
                       "sessionGroupName VARCHAR(100), isTop VARCHAR(1), IconType INT default 0)"),
        QStringLiteral("CREATE TABLE friendGrouptable (groupId VARCHAR(100) PRIMARY KEY, groupName VARCHAR(100))"),
        QStringLiteral("INSERT INTO last_time VALUES ('all_session', '1700000000000'), ('session_set', '1700000000001'), "
                       "('group_timestamp', '5'), ('myDuuMsg_version', '9')"),
        QStringLiteral("INSERT INTO message_unread_session VALUES ('u1'), ('room1')"),
        QStringLiteral("INSERT INTO sessionsinsidegroup VALUES ('u1', 'g1')"),
        QStringLiteral("INSERT INTO sessionsetting VALUES ('u1', 'T', 'F')"),
        QStringLiteral("INSERT INTO sessiongroups VALUES ('g1', 'Work', 'T', 2)"),
        QStringLiteral("INSERT INTO friendGrouptable VALUES ('fg', 'Friends')"),
    };
    // Only the named columns get a value. The others stay NULL and show up as <null> in
    // copiedRows, which also proves that the copy doesn't turn NULL into empty text.
    statements.append(withAtList
                          ? QStringLiteral("INSERT INTO message_session (sessionId, localRead, maxSeq, atList) "
                                           "VALUES ('u1', '3', '7', '[1]')")
                          : QStringLiteral("INSERT INTO message_session (sessionId, localRead, maxSeq) "
                                           "VALUES ('u1', '3', '7')"));
    return statements;
}

// What a session file holds after taking over basicInfoStatements.
QStringList copiedRows(bool withAtList)
{
    // One line per row, as table:value|value in column order. In message_session the 3 is the
    // fourth column, localRead, and the 7 is the eleventh, maxSeq, so values that slipped into a
    // neighbouring column would be seen. The lines are sorted: room1 stands before u1 although it
    // was inserted after it.
    return {"last_time:all_session|1700000000000",
            "last_time:session_set|1700000000001",
            withAtList ? "message_session:u1|<null>|<null>|3|<null>|<null>|<null>|<null>|<null>|<null>|7|<null>|<null>|<null>|[1]"
                       : "message_session:u1|<null>|<null>|3|<null>|<null>|<null>|<null>|<null>|<null>|7|<null>|<null>|<null>|<null>",
            "message_unread_session:room1",
            "message_unread_session:u1",
            "sessiongroups:g1|Work|T|2",
            "sessionsetting:u1|T|F",
            "sessionsinsidegroup:u1|g1"};
}

// Paths of one user's two database files, with helpers that prepare them before an open and read
// them back afterwards. The reading goes through the file on disk and not through the manager's
// connection, so it shows what was really stored.
class Files
{
public:
    explicit Files(TestDatabaseFolder &folder)
        : m_folder(folder.userFolder())
    {
        // The fixtures are written before the manager has run, so the user's folder has to exist
        // by then.
        QDir().mkpath(m_folder);
    }
    // openDataBase takes the user id and the root separately and puts the file in root/id. The
    // parent of the user's folder is therefore the root to pass.
    QString root() const { return QFileInfo(m_folder).path(); }
    QString session() const { return m_folder + QStringLiteral("/sessionManager.db"); }
    QString basicInfo() const { return m_folder + QStringLiteral("/basicInfo.db"); }

    bool writeBasicInfo(bool withAtList)
    {
        // Clears away an earlier file, such as the garbage one, on which the CREATE TABLE
        // statements would fail. The result is ignored because there is often nothing to remove.
        QFile::remove(basicInfo());
        if (!TestDatabaseFolder::createFile(basicInfo()))
            return false;
        SideConnection side(basicInfo());
        return side.exec(basicInfoStatements(withAtList));
    }
    bool writeGarbageBasicInfo()
    {
        // SQLite recognises its files by a fixed header, which 4096 times x doesn't have. The file
        // exists and can be read, but the first statement on it fails, which gives a copy that
        // starts and then breaks.
        QFile file(basicInfo());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(QByteArray(4096, 'x')) == 4096;
    }
    // The rows of every table (the statements and the user version left out).
    QStringList rows() const
    {
        // Row lines have a colon after the table name. The colon alone isn't enough, since the
        // text of a CREATE statement may contain one too, so lines describing tables and indexes
        // are dropped by their prefix.
        QStringList result;
        for (const QString &line : SchemaDump::contents(session())) {
            if (line.contains(QLatin1Char(':')) && !line.startsWith(QLatin1String("table|"))
                && !line.startsWith(QLatin1String("index|")))
                result.append(line);
        }
        return result;
    }
    QString userVersion() const
    {
        // The version marks a copy still owed: 1 while it is, 0 otherwise, which is also SQLite's
        // value for a fresh file. A query without a result gives an empty string here, so a failed
        // read can't pass for 0.
        SideConnection side(session());
        return side.rows(QStringLiteral("PRAGMA user_version")).value(0);
    }

private:
    QString m_folder;
};

bool open(const Files &files)
{
    // Opens the file that Files::session() names, which holds as long as the test folder names the
    // user's folder after this same id.
    return DBSessionManager::openDataBase(TestHostContext::userId(), files.root());
}

} // namespace

class TestDBSessionManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a failed check as well, since QVERIFY and QCOMPARE return from the test at once.
    // By then the test's own TestDatabaseFolder has been destroyed, and some tests have already
    // closed the database or never opened it.
    void cleanup() { DBSessionManager::closeDataBase(); }
    void newFile_hasTheTablesAndTheFirstRow();
    void olderFile_gainsAtList();
    void reopen_sameFile_isANoOp();
    void emptyRoot_usesTheFilesRoot();
    void unsafeFolderName_isRefused_data();
    void unsafeFolderName_isRefused();
    void getters();
    void firstOpen_takesOverTheBasicInfoRowsOnce_data();
    void firstOpen_takesOverTheBasicInfoRowsOnce();
    void failedCopy_isCompletedOnALaterOpen();
    void copyCutShort_leavesNothingAndIsRetried();
    void fileLeftWithoutTables_isTreatedAsNew();
};

void TestDBSessionManager::newFile_hasTheTablesAndTheFirstRow()
{
    TestDatabaseFolder folder;
    Files files(folder);
    QVERIFY(open(files));
    QSqlDatabase *main = folder.context().sessionDatabase();
    QVERIFY(main && main->isOpen());
    // Only the start of the name is fixed, so the test doesn't depend on what follows it.
    QVERIFY(main->connectionName().startsWith(QStringLiteral("ZelmarIMSession")));
    QCOMPARE(SchemaDump::describe(files.session()), SchemaDump::lines(kGolden));
    // lastTime is an empty string here, not NULL, which would read <null>.
    QCOMPARE(files.rows(), QStringList{"last_time:all_session|"});
    // Without a basicInfo.db there is nothing to copy, so the new file must not be marked as owing
    // a copy.
    QCOMPARE(files.userVersion(), QStringLiteral("0"));
}

void TestDBSessionManager::olderFile_gainsAtList()
{
    TestDatabaseFolder folder;
    Files files(folder);
    QVERIFY(TestDatabaseFolder::createFile(files.session()));
    {
        // The block ends the side connection before the manager opens the same file. Only two of
        // the six tables are made, so the open has to create the other four as well as add the
        // column.
        SideConnection side(files.session());
        QVERIFY(side.exec({kMessageSessionOlder,
                           QStringLiteral("CREATE TABLE last_time (sessionId VARCHAR(40) primary key, lastTime VARCHAR(20))"),
                           QStringLiteral("INSERT INTO message_session (sessionId, maxSeq) VALUES ('u1', '9')")}));
    }
    // Rows are on offer in basicInfo.db, so their absence below shows that they were passed over
    // and not merely missing.
    QVERIFY(files.writeBasicInfo(true));

    QVERIFY(open(files));
    QCOMPARE(SchemaDump::describe(files.session()), SchemaDump::lines(kGolden));
    // An existing file takes nothing over and gets no first row.
    QCOMPARE(files.rows(),
             QStringList{"message_session:u1|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|9|<null>|<null>|<null>|<null>"});
}

void TestDBSessionManager::reopen_sameFile_isANoOp()
{
    TestDatabaseFolder folder;
    Files files(folder);
    QVERIFY(files.writeBasicInfo(true));
    QVERIFY(open(files));
    QSqlDatabase *main = folder.context().sessionDatabase();
    // Copied now, because the connection object is gone once the database is closed and main must
    // not be used after that.
    const QString name = main->connectionName();
    const QStringList before = SchemaDump::contents(files.session());

    QVERIFY(open(files));
    // The same pointer and name mean that the second open kept the live connection, so pointers
    // other code holds stay valid.
    QCOMPARE(folder.context().sessionDatabase(), main);
    QCOMPARE(main->connectionName(), name);
    QCOMPARE(SchemaDump::contents(files.session()), before);

    DBSessionManager::closeDataBase();
    QVERIFY(!folder.context().sessionDatabase());
    // Closing must also take the name out of Qt's list of connections, not just close the file.
    QVERIFY(!QSqlDatabase::contains(name));
    QVERIFY(open(files));
    // This was a real open of an existing file. Equal contents show that it neither copied again
    // nor added a first row.
    QCOMPARE(SchemaDump::contents(files.session()), before);
}

void TestDBSessionManager::emptyRoot_usesTheFilesRoot()
{
    TestDatabaseFolder folder;
    // This test works in the real files root and not in the temporary folder, so it has to tidy up
    // after itself.
    const QString expected = getUserFilesRootPath() + QStringLiteral("/20002/sessionManager.db");
    QVERIFY(DBSessionManager::openDataBase(QStringLiteral("20002"), QString()));
    QCOMPARE(folder.context().sessionDatabase()->databaseName(), expected);
    // The close comes first because Windows refuses to delete a file that is still open. The
    // removal is checked too, since it succeeds only if the file was really created at that path.
    DBSessionManager::closeDataBase();
    QVERIFY(QFile::remove(expected));
}

void TestDBSessionManager::unsafeFolderName_isRefused_data()
{
    QTest::addColumn<QString>("name");
    // An empty name would put the database straight into the root, shared by all users.
    QTest::newRow("empty") << QString();
    QTest::newRow("parent folder") << "..";
    // From root/inner this climbs two levels and would end in "elsewhere" directly inside the test
    // folder, where the listing in the test would show it.
    QTest::newRow("path") << "../../elsewhere";
    QTest::newRow("separator") << "a/b";
}

void TestDBSessionManager::unsafeFolderName_isRefused()
{
    QFETCH(QString, name);
    TestDatabaseFolder folder;
    LogCapture capture(&folder.context());
    // Neither root nor inner exists yet. A refusal that came only after making folders would leave
    // "root" behind and fail the check for an empty listing.
    const QString root = folder.folder() + QStringLiteral("/root/inner");
    QVERIFY(!DBSessionManager::openDataBase(name, root));
    QVERIFY(!folder.context().sessionDatabase());
    QCOMPARE(QDir(folder.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(capture.contains(LogLine::Error, QStringLiteral("DBSessionManager::openDataBase() ERROR:")));
}

void TestDBSessionManager::getters()
{
    TestDatabaseFolder folder;
    Files files(folder);
    // Before any open the caller gets an invalid connection to test for.
    QVERIFY(!DBSessionManager::getReadDB().isValid());
    QVERIFY(open(files));
    // Reading shares the main connection, while writing below goes through a pooled one with a
    // name of its own.
    QCOMPARE(DBSessionManager::getReadDB().connectionName(), folder.context().sessionDatabase()->connectionName());
    // The pool writes the file the opener made.
    QCOMPARE(folder.config().sessionManagerDbPath, files.session());
    const QSqlDatabase write = DBSessionManager::getWriteDB();
    QVERIFY(write.isOpen());
    QVERIFY(write.connectionName().startsWith(DBConnectPool::connectionName(DBConnectPool::SessionKind)));
    QCOMPARE(write.databaseName(), files.session());
    QVERIFY(DBSessionManager::isExistTable(QStringLiteral("sessiongroups")));
    QVERIFY(DBSessionManager::isExistColumn(QStringLiteral("sessiongroups"), QStringLiteral("IconType")));
    // Icon is the beginning of IconType, so this fails if column names are compared by part
    // instead of as a whole.
    QVERIFY(!DBSessionManager::isExistColumn(QStringLiteral("sessiongroups"), QStringLiteral("Icon")));
    QVERIFY(!DBSessionManager::isExistIndex(QStringLiteral("sessiongroups"), QStringLiteral("_index1")));
}

void TestDBSessionManager::firstOpen_takesOverTheBasicInfoRowsOnce_data()
{
    QTest::addColumn<bool>("withAtList");
    QTest::newRow("basicInfo.db with atList") << true;
    QTest::newRow("older basicInfo.db without atList") << false;
}

void TestDBSessionManager::firstOpen_takesOverTheBasicInfoRowsOnce()
{
    QFETCH(bool, withAtList);
    TestDatabaseFolder folder;
    Files files(folder);
    QVERIFY(files.writeBasicInfo(withAtList));
    // Compared again after the open, to show that the copy only reads basicInfo.db and moves
    // nothing out of it.
    const QStringList basicInfoBefore = SchemaDump::contents(files.basicInfo());

    QVERIFY(open(files));
    QCOMPARE(files.rows(), copiedRows(withAtList));
    QCOMPARE(files.userVersion(), QStringLiteral("0"));
    QCOMPARE(SchemaDump::contents(files.basicInfo()), basicInfoBefore);

    // Rows basicInfo.db gains later stay there.
    {
        // Both rows have new keys, so a second copy couldn't skip them as duplicates and they
        // would appear in the session file.
        SideConnection side(files.basicInfo());
        QVERIFY(side.exec({QStringLiteral("INSERT INTO message_unread_session VALUES ('later')"),
                           QStringLiteral("INSERT INTO sessionsetting VALUES ('later', 'T', 'T')")}));
    }
    DBSessionManager::closeDataBase();
    QVERIFY(open(files));
    QCOMPARE(files.rows(), copiedRows(withAtList));
}

void TestDBSessionManager::failedCopy_isCompletedOnALaterOpen()
{
    TestDatabaseFolder folder;
    LogCapture capture(&folder.context());
    Files files(folder);
    QVERIFY(files.writeGarbageBasicInfo());

    // The open succeeds although the copy fails: the user gets a working, empty session database
    // and the copy is put off.
    QVERIFY(open(files));
    QVERIFY(capture.waitFor(LogLine::Error, QStringLiteral("DBSessionManager::copyFromBasicInfo() ERROR:")));
    QCOMPARE(SchemaDump::describe(files.session()), SchemaDump::lines(kGolden));
    // Owed the copy: no rows, not even the first last_time row, which the copy brings.
    QCOMPARE(files.rows(), QStringList());
    // The mark is kept in the file itself, so it outlives the close below and the next open knows
    // that rows are still owed.
    QCOMPARE(files.userVersion(), QStringLiteral("1"));

    QVERIFY(files.writeBasicInfo(true));
    DBSessionManager::closeDataBase();
    QVERIFY(open(files));
    QCOMPARE(files.rows(), copiedRows(true));
    QCOMPARE(files.userVersion(), QStringLiteral("0"));
}

void TestDBSessionManager::copyCutShort_leavesNothingAndIsRetried()
{
    TestDatabaseFolder folder;
    Files files(folder);
    QVERIFY(files.writeGarbageBasicInfo());
    QVERIFY(open(files));
    QCOMPARE(files.userVersion(), QStringLiteral("1"));

    // The copy of the fifth table fails after four went in.
    QVERIFY(files.writeBasicInfo(true));
    {
        SideConnection side(files.session());
        // ABORT undoes only the failing INSERT and leaves the transaction open. That no rows at
        // all are found afterwards is therefore due to the copy rolling back the four tables it
        // had already filled.
        QVERIFY(side.exec({QStringLiteral("CREATE TRIGGER cut BEFORE INSERT ON sessiongroups "
                                          "BEGIN SELECT RAISE(ABORT, 'cut short'); END")}));
    }
    // Opening the open file again retries the owed copy.
    QVERIFY(open(files));
    QCOMPARE(files.rows(), QStringList());
    QCOMPARE(files.userVersion(), QStringLiteral("1"));

    {
        SideConnection side(files.session());
        QVERIFY(side.exec({QStringLiteral("DROP TRIGGER cut")}));
    }
    QVERIFY(open(files));
    QCOMPARE(files.rows(), copiedRows(true));
    QCOMPARE(files.userVersion(), QStringLiteral("0"));

    // Copying again adds nothing and does not fail on the rows already there.
    QVERIFY(DBSessionManager::copyFromBasicInfo(files.basicInfo()));
    QCOMPARE(files.rows(), copiedRows(true));
}

void TestDBSessionManager::fileLeftWithoutTables_isTreatedAsNew()
{
    TestDatabaseFolder folder;
    Files files(folder);
    // A run that stopped right after making the empty file.
    QVERIFY(TestDatabaseFolder::createFile(files.session()));
    QVERIFY(files.writeBasicInfo(false));
    QVERIFY(open(files));
    QCOMPARE(files.rows(), copiedRows(false));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the declaration.
FRIENDMGR_TEST_MAIN(TestDBSessionManager)
#include "tst_dbsessionmanager.moc"
