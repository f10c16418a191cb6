// The Duu database: the new file's tables and indexes, the column and fills an
// older file gets, reopening, and the one-time copy of the older Duu rows of
// basicInfo.db: once, with its flags filled, and completed on a later open
// when it failed or was cut short.

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QtTest>

#include "db/core/DBConnectPool.h"
#include "db/core/DBDuuInfo.h"
#include "env/LogLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SchemaDump.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

const char kGolden[] = R"golden(
@duumsgfileoinfo
fileId VARCHAR(100) pk1
filePath VARCHAR(512)
@duumsginfo
sessionId VARCHAR(100) pk1
createrJid VARCHAR(100)
createrNickName VARCHAR(100)
type INT
msgContent TEXT
fileList TEXT
picList TEXT
audioName VARCHAR(150)
readSeq INT
maxSeq INT
time VARCHAR(100)
ackUserIdList TEXT
unAckUserIdList TEXT
isRecv VARCHAR(10)
newReplyTime VARCHAR(100)
isMyAckFlag VARCHAR(10)
pcLink VARCHAR(512)
operatorIds TEXT
isAtMyFlag VARCHAR(10)
category VARCHAR(10)
replied VARCHAR(10)
updateTime VARCHAR(100)
methods TEXT
buttons TEXT
requestId VARCHAR(10)
memberlist TEXT
buttonAcked VARCHAR(10)
level INT
deleteSeqs TEXT
#index duumsginfo_index1 on duumsginfo(sessionId)
#index duumsginfo_index2 on duumsginfo(time)
@last_time
sessionId VARCHAR(40) pk1
lastTime VARCHAR(20)
)golden";

// duumsginfo before deleteSeqs.
const QString kDuuMsgOlder = QStringLiteral(
    "CREATE TABLE duumsginfo (sessionId VARCHAR(100) primary key, createrJid VARCHAR(100), "
    "createrNickName VARCHAR(100), type INT, msgContent TEXT, fileList TEXT, picList TEXT, audioName VARCHAR(150), "
    "readSeq INT, maxSeq INT, time VARCHAR(100), ackUserIdList TEXT, unAckUserIdList TEXT, isRecv VARCHAR(10), "
    "newReplyTime VARCHAR(100), isMyAckFlag VARCHAR(10), pcLink VARCHAR(512), operatorIds TEXT, "
    "isAtMyFlag VARCHAR(10), category VARCHAR(10), replied VARCHAR(10), updateTime VARCHAR(100), methods TEXT, "
    "buttons TEXT, requestId VARCHAR(10), memberlist TEXT, buttonAcked VARCHAR(10), level INT)");

// The flag columns and deleteSeqs sit side by side, so one line per row shows what was filled:
// "d2|second|0|0|0|<null>" has three filled flags and a deleteSeqs that stays NULL. The order is
// fixed so that lists can be compared.
const QString kMessageQuery = QStringLiteral(
    "SELECT sessionId, msgContent, category, isMyAckFlag, replied, deleteSeqs FROM duumsginfo ORDER BY sessionId");

// Paths and starting states for one user's database folder. It keeps only the folder name, so it
// can be used before and after an open.
class Files
{
public:
    explicit Files(TestDatabaseFolder &folder)
        : m_folder(folder.userFolder())
    {
        QDir().mkpath(m_folder);
    }
    // The parent of the user's folder, because the opener takes the root and the user name
    // separately and joins them itself.
    QString root() const { return QFileInfo(m_folder).path(); }
    QString duu() const { return m_folder + QStringLiteral("/duuInfo.db"); }
    QString basicInfo() const { return m_folder + QStringLiteral("/basicInfo.db"); }
    // No test writes this file; the path serves to check that opening the Duu database does not
    // create it.
    QString session() const { return m_folder + QStringLiteral("/sessionManager.db"); }

    // An older basic-info file with Duu rows whose flags are NULL.
    bool writeBasicInfo()
    {
        // An earlier file, possibly the garbage one, has to go first: the CREATE TABLE statements
        // below would fail on existing tables.
        QFile::remove(basicInfo());
        if (!TestDatabaseFolder::createFile(basicInfo()))
            return false;
        SideConnection side(basicInfo());
        // Row d1 has a category and d2 has none, so a fill that overwrites values can be told from
        // one that replaces only NULLs. last_time gets one key that the copy takes,
        // myDuuMsg_version, and one that it leaves, all_session.
        return side.exec({kDuuMsgOlder,
                          QStringLiteral("CREATE TABLE duumsgfileoinfo(fileId VARCHAR(100) primary key, "
                                         "filePath VARCHAR(512))"),
                          QStringLiteral("CREATE TABLE last_time (sessionId VARCHAR(40) primary key, "
                                         "lastTime VARCHAR(20))"),
                          QStringLiteral("INSERT INTO duumsginfo (sessionId, msgContent, category) "
                                         "VALUES ('d1', 'first', '1'), ('d2', 'second', NULL)"),
                          QStringLiteral("INSERT INTO duumsgfileoinfo VALUES ('f1', '/files/a.txt')"),
                          QStringLiteral("INSERT INTO last_time VALUES ('myDuuMsg_version', '42'), "
                                         "('all_session', '77')")});
    }
    bool writeGarbageBasicInfo()
    {
        QFile file(basicInfo());
        // 4096 bytes of 'x' lack the header of an SQLite file, so the source exists but any
        // attempt to read it fails. The byte count is checked because a short write would give a
        // different starting state.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QByteArray(4096, 'x')) == 4096;
    }
    QStringList rows(const QString &statement) const
    {
        SideConnection side(duu());
        return side.rows(statement);
    }
    QStringList copied() const
    {
        // Joins the three copied tables in the order kCopied uses. Comparing it with an empty list
        // therefore demands that all three are empty.
        return rows(kMessageQuery) + rows(QStringLiteral("SELECT * FROM duumsgfileoinfo"))
               + rows(QStringLiteral("SELECT * FROM last_time ORDER BY sessionId"));
    }
    // value(0) gives an empty string when no row comes back, so a failed read matches neither "0"
    // nor "1".
    QString userVersion() const { return rows(QStringLiteral("PRAGMA user_version")).value(0); }

private:
    QString m_folder;
};

// What the rows of writeBasicInfo become: d1 keeps its category '1' and gets 0 for its two NULL
// flags, d2 gets 0 for all three, and all_session is absent.
const QStringList kCopied = {"d1|first|1|0|0|<null>", "d2|second|0|0|0|<null>", "f1|/files/a.txt",
                             "myDuuMsg_version|42"};

bool open(const Files &files)
{
    return DBDuuInfo::openDataBase(TestHostContext::userId(), files.root());
}

} // namespace

class TestDBDuuInfo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, also after one that stopped at a failed check,
    // so no test starts with the previous one's database open.
    void cleanup() { DBDuuInfo::closeDataBase(); }
    void newFile_hasTheTablesAndIndexes();
    void olderFile_gainsDeleteSeqsAndFilledFlags();
    void olderFile_withoutAFlagColumn_skipsItsFill();
    void reopen_sameFile_isANoOp();
    void unsafeFolderName_isRefused();
    void getters();
    void firstOpen_takesOverTheDuuRowsOnce();
    void failedCopy_isCompletedOnALaterOpen();
    void copyCutShort_leavesNothingAndIsRetried();
};

void TestDBDuuInfo::newFile_hasTheTablesAndIndexes()
{
    TestDatabaseFolder folder;
    Files files(folder);
    QVERIFY(open(files));
    QSqlDatabase *main = folder.context().duuDatabase();
    QVERIFY(main && main->isOpen());
    QVERIFY(main->connectionName().startsWith(QStringLiteral("ZelmarIMDuu")));
    // The golden text lists each table after an @, then its columns in order with type and key
    // position, then the indexes after #index. Moving a column or changing a type is enough to
    // fail.
    QCOMPARE(SchemaDump::describe(files.duu()), SchemaDump::lines(kGolden));
    // No row, here or in another database.
    QCOMPARE(files.rows(QStringLiteral("SELECT count(*) FROM last_time")), QStringList{"0"});
    QVERIFY(!QFile::exists(files.session()));
}

void TestDBDuuInfo::olderFile_gainsDeleteSeqsAndFilledFlags()
{
    TestDatabaseFolder folder;
    Files files(folder);
    // The Duu file exists before the open, which is what makes this an upgrade and not a first
    // open.
    QVERIFY(TestDatabaseFolder::createFile(files.duu()));
    {
        SideConnection side(files.duu());
        QVERIFY(side.exec({kDuuMsgOlder,
                           QStringLiteral("INSERT INTO duumsginfo (sessionId, msgContent, isMyAckFlag) "
                                          "VALUES ('d1', 'x', '1')")}));
    }
    // A basicInfo.db full of Duu rows is placed beside it on purpose, so the checks below can show
    // that none of them is taken.
    QVERIFY(files.writeBasicInfo());
    QVERIFY(open(files));
    // The file table that was missing is made; the indexes of the existing table are not.
    QStringList expected = SchemaDump::lines(kGolden);
    // Both index lines are taken out of the expectation because indexes are made together with a
    // new table, and duumsginfo was already there.
    expected.removeAll(QStringLiteral("#index duumsginfo_index1 on duumsginfo(sessionId)"));
    expected.removeAll(QStringLiteral("#index duumsginfo_index2 on duumsginfo(time)"));
    QCOMPARE(SchemaDump::describe(files.duu()), expected);
    // Only NULLs are filled: isMyAckFlag keeps its '1', while category and replied become 0.
    QCOMPARE(files.rows(kMessageQuery), QStringList{"d1|x|0|1|0|<null>"});
    // An existing file takes nothing over.
    QCOMPARE(files.rows(QStringLiteral("SELECT count(*) FROM duumsgfileoinfo")), QStringList{"0"});
}

void TestDBDuuInfo::olderFile_withoutAFlagColumn_skipsItsFill()
{
    TestDatabaseFolder folder;
    Files files(folder);
    QVERIFY(TestDatabaseFolder::createFile(files.duu()));
    {
        QString withoutReplied = kDuuMsgOlder;
        // Cuts one flag column out of the older layout, leaving a table for which the fill of
        // replied cannot run.
        withoutReplied.replace(QStringLiteral(" replied VARCHAR(10),"), QString());
        SideConnection side(files.duu());
        QVERIFY(side.exec({withoutReplied, QStringLiteral("INSERT INTO duumsginfo (sessionId) VALUES ('d1')")}));
    }
    QVERIFY(open(files));
    // The missing column does not stop the rest: the open succeeds, the other two flags are filled
    // and deleteSeqs is added.
    QCOMPARE(files.rows(QStringLiteral("SELECT sessionId, category, isMyAckFlag, deleteSeqs FROM duumsginfo")),
             QStringList{"d1|0|0|<null>"});
    // Skipped means skipped; the open does not add the replied column either.
    QVERIFY(!SchemaDump::columns(files.duu(), QStringLiteral("duumsginfo")).join(QLatin1Char(',')).contains(
        QStringLiteral("replied")));
}

void TestDBDuuInfo::reopen_sameFile_isANoOp()
{
    TestDatabaseFolder folder;
    Files files(folder);
    // The source is present so that a repeated copy would have rows to bring and would alter the
    // contents.
    QVERIFY(files.writeBasicInfo());
    QVERIFY(open(files));
    QSqlDatabase *main = folder.context().duuDatabase();
    const QString name = main->connectionName();
    const QStringList before = SchemaDump::contents(files.duu());

    // Opened again without closing: the same object and the same connection name show that the
    // existing connection was kept.
    QVERIFY(open(files));
    QCOMPARE(folder.context().duuDatabase(), main);
    QCOMPARE(main->connectionName(), name);
    QCOMPARE(SchemaDump::contents(files.duu()), before);

    DBDuuInfo::closeDataBase();
    QVERIFY(!folder.context().duuDatabase());
    // After a real close the file goes through the opener's checks again, and its contents must
    // still be unchanged.
    QVERIFY(open(files));
    QCOMPARE(SchemaDump::contents(files.duu()), before);
}

void TestDBDuuInfo::unsafeFolderName_isRefused()
{
    TestDatabaseFolder folder;
    // The root does not exist yet. A name such as "../x" would resolve to a sibling of it, inside
    // the test's own folder, where the last check would find it.
    const QString root = folder.folder() + QStringLiteral("/root");
    for (const QString &name : {QString(), QStringLiteral(".."), QStringLiteral("../x"), QStringLiteral("a\\b")})
        QVERIFY2(!DBDuuInfo::openDataBase(name, root), qPrintable(name));
    QVERIFY(!folder.context().duuDatabase());
    // Refusal has to come before any folder is made: neither the root nor anything beside it may
    // appear.
    QCOMPARE(QDir(folder.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestDBDuuInfo::getters()
{
    TestDatabaseFolder folder;
    Files files(folder);
    QVERIFY(!DBDuuInfo::getWriteDB().isValid());
    QVERIFY(open(files));
    const QString name = folder.context().duuDatabase()->connectionName();
    // Reading and writing share the one main connection.
    QCOMPARE(DBDuuInfo::getReadDB().connectionName(), name);
    QCOMPARE(DBDuuInfo::getWriteDB().connectionName(), name);
    // The opener records the path in the configuration, which is where the pool looks for it.
    QCOMPARE(folder.config().duuInfoDbPath, files.duu());
    QVERIFY(DBDuuInfo::isExistTable(QStringLiteral("duumsgfileoinfo")));
    QVERIFY(DBDuuInfo::isExistColumn(QStringLiteral("duumsginfo"), QStringLiteral("deleteSeqs")));
    // "delete" is only the beginning of deleteSeqs, so the column check has to match whole names.
    QVERIFY(!DBDuuInfo::isExistColumn(QStringLiteral("duumsginfo"), QStringLiteral("delete")));
    // The index is asked for by its table and the end of its name, here duumsginfo_index2.
    QVERIFY(DBDuuInfo::isExistIndex(QStringLiteral("duumsginfo"), QStringLiteral("_index2")));
}

void TestDBDuuInfo::firstOpen_takesOverTheDuuRowsOnce()
{
    TestDatabaseFolder folder;
    Files files(folder);
    QVERIFY(files.writeBasicInfo());
    QVERIFY(open(files));
    // Copied rows have their flags filled at once.
    QCOMPARE(files.copied(), kCopied);
    QCOMPARE(files.userVersion(), QStringLiteral("0"));
    QVERIFY(!QFile::exists(files.session()));

    {
        SideConnection side(files.basicInfo());
        // A row added to the source after the copy. If the next open copied again, 'later' would
        // appear in the Duu file.
        QVERIFY(side.exec({QStringLiteral("INSERT INTO duumsginfo (sessionId) VALUES ('later')")}));
    }
    DBDuuInfo::closeDataBase();
    QVERIFY(open(files));
    QCOMPARE(files.copied(), kCopied);
}

void TestDBDuuInfo::failedCopy_isCompletedOnALaterOpen()
{
    TestDatabaseFolder folder;
    // Must exist before the open so that it catches the error logged during it.
    LogCapture capture(&folder.context());
    Files files(folder);
    QVERIFY(files.writeGarbageBasicInfo());
    // An unreadable source does not make the open fail; the user still gets a working, empty
    // database.
    QVERIFY(open(files));
    QVERIFY(capture.waitFor(LogLine::Error, QStringLiteral("DBDuuInfo::copyFromBasicInfo() ERROR:")));
    QCOMPARE(SchemaDump::describe(files.duu()), SchemaDump::lines(kGolden));
    QCOMPARE(files.copied(), QStringList());
    // The mark is kept in the Duu file itself, so it survives the close and tells a later open
    // that the copy is still owed.
    QCOMPARE(files.userVersion(), QStringLiteral("1"));

    QVERIFY(files.writeBasicInfo());
    DBDuuInfo::closeDataBase();
    QVERIFY(open(files));
    QCOMPARE(files.copied(), kCopied);
    QCOMPARE(files.userVersion(), QStringLiteral("0"));
}

void TestDBDuuInfo::copyCutShort_leavesNothingAndIsRetried()
{
    TestDatabaseFolder folder;
    Files files(folder);
    QVERIFY(files.writeGarbageBasicInfo());
    // This failed first copy leaves the mark set; without it the opens below would have nothing to
    // retry.
    QVERIFY(open(files));
    QVERIFY(files.writeBasicInfo());
    {
        SideConnection side(files.duu());
        // The trigger makes the insert into the file table fail although the source is now
        // readable, which stops the copy partway through.
        QVERIFY(side.exec({QStringLiteral("CREATE TRIGGER cut BEFORE INSERT ON duumsgfileoinfo "
                                          "BEGIN SELECT RAISE(ABORT, 'cut short'); END")}));
    }
    // The database is still open from before. An owed copy is tried even then, unlike a plain
    // reopen, which changes nothing.
    QVERIFY(open(files));
    // Message and last_time rows must be missing too, not just the blocked file rows: the copy is
    // undone as a whole.
    QCOMPARE(files.copied(), QStringList());
    QCOMPARE(files.userVersion(), QStringLiteral("1"));

    {
        SideConnection side(files.duu());
        QVERIFY(side.exec({QStringLiteral("DROP TRIGGER cut")}));
    }
    QVERIFY(open(files));
    // With the trigger gone the retry brings everything once; a part kept from the failed attempt
    // would have collided on the primary keys.
    QCOMPARE(files.copied(), kCopied);
}

FRIENDMGR_TEST_MAIN(TestDBDuuInfo)
#include "tst_dbduuinfo.moc"
