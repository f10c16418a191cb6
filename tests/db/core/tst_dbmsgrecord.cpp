// The message-record database: the new file's table, the column an older file
// gains, reopening, the per-chat table test, the write probe, the connection
// getters, the read-only and the encrypted open.

#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <memory>

#include "db/core/DBConnectPool.h"
#include "db/core/DBMsgRecord.h"
#include "env/LogLine.h"
#include "platform/SqlCipherDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SchemaDump.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The expected dump has one "@" line for the table, then one line per column with its name and
// type, and "pk1" on the key. Order counts as well as content, so any change to the new file's
// columns has to be made here too. bIsSecurity stands here without a default, while the column an
// older file gains is expected with default=0.
const char kGolden[] = R"golden(
@msgrecord
id VARCHAR(20) pk1
jid VARCHAR(100)
unique_jid VARCHAR(100)
sender VARCHAR(100)
time VARCHAR(100)
content TEXT
true_content TEXT
message_flag VARCHAR(20)
title_color VARCHAR(20)
message_type INT
receivetime VARCHAR(100)
readed INT
senderJid VARCHAR(100)
ztime VARCHAR(100)
msgStatus VARCHAR(20)
burnFlag VARCHAR(10)
messageid VARCHAR(100)
videoRotate VARCHAR(5)
extension1 VARCHAR(100)
extension2 VARCHAR(100)
extension3 VARCHAR(20)
atlist TEXT
sequenceId INT64
picSubDir VARCHAR(10)
bIsSecurity INT
)golden";

// The same columns in the same order, except for the last one, bIsSecurity. Opening a file with
// this table therefore has exactly one column to add.
const char kOlderMsgRecord[] =
    "CREATE TABLE msgrecord (id VARCHAR(20) PRIMARY KEY, jid VARCHAR(100), unique_jid VARCHAR(100), "
    "sender VARCHAR(100), time VARCHAR(100), content TEXT, true_content TEXT, message_flag VARCHAR(20), "
    "title_color VARCHAR(20), message_type INT, receivetime VARCHAR(100), readed INT, senderJid VARCHAR(100), "
    "ztime VARCHAR(100), msgStatus VARCHAR(20), burnFlag VARCHAR(10), messageid VARCHAR(100), "
    "videoRotate VARCHAR(5), extension1 VARCHAR(100), extension2 VARCHAR(100), extension3 VARCHAR(20), "
    "atlist TEXT, sequenceId INT64, picSubDir VARCHAR(10))";

// Lets the side connections and schema dumps reach the file by its path, independently of the
// connection under test.
QString filePath(TestDatabaseFolder &folder)
{
    return folder.userFolder() + QStringLiteral("/localDataNew.db");
}

} // namespace

// DBMsgRecord is called through static functions, so what it opened outlives the test function
// that opened it. Each test makes its own TestDatabaseFolder and inspects the published connection
// through that folder's context; cleanup() then drops what is left.
class TestDBMsgRecord : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void newFile_hasTheMsgRecordTable();
    void olderFile_gainsBIsSecurityWithDefault0();
    void reopen_sameFile_isANoOp();
    void reopen_otherFile_replacesTheConnection();
    void failedOpen_leavesNoClosedConnectionPublished_data();
    void failedOpen_leavesNoClosedConnectionPublished();
    void openLog_marksTheFileAndTheOpen_data();
    void openLog_marksTheFileAndTheOpen();
    void isMsgTableExist_remembersFoundTablesOnly();
    void perChatNames_areQuotedWhateverTheJid();
    void probeWrite_data();
    void probeWrite();
    void getReadDB_onAnotherThread_isThatThreadsConnection();
    void openReadOnly_returnsTheOpensResult();
    void openEncryptedDataBase_usesTheCallersKey();
    void replaceColumnText_quotesTheNames();
};

// Qt Test runs this after each test function and each data row, also when a QVERIFY has returned
// early. The locals of the test, its folder included, are gone by then, so nothing here may depend
// on them.
void TestDBMsgRecord::cleanup()
{
    DBMsgRecord::closeDataBase();
    if (QSqlDatabase::contains(DBMsgRecord::encryptedConnectionName())) {
        // The false argument keeps Qt from opening the connection just to close it. The handle is
        // a temporary that ends with this statement, because removeDatabase() must not run while a
        // handle to the connection is alive.
        QSqlDatabase::database(DBMsgRecord::encryptedConnectionName(), false).close();
        QSqlDatabase::removeDatabase(DBMsgRecord::encryptedConnectionName());
    }
}

void TestDBMsgRecord::newFile_hasTheMsgRecordTable()
{
    TestDatabaseFolder folder;
    // Created before the open, or the ":begin" line would be missed.
    LogCapture capture(&folder.context());
    // The folder does not exist yet, so the successful open below also shows that the opener
    // creates it.
    QVERIFY(!QDir(folder.userFolder()).exists());

    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder()));
    QSqlDatabase *main = folder.context().msgRecordDatabase();
    QVERIFY(main && main->isOpen());
    QVERIFY(main->connectionName().startsWith(QStringLiteral("ZelmarIMMessageRecord")));
    QCOMPARE(main->databaseName(), filePath(folder));
    // The pool writes the file the opener made.
    QCOMPARE(folder.config().localDataDbPath, filePath(folder));
    QCOMPARE(DBMsgRecord::getWriteDB().databaseName(), filePath(folder));

    QCOMPARE(SchemaDump::describe(filePath(folder)), SchemaDump::lines(kGolden));
    QVERIFY(capture.contains(LogLine::Info, QStringLiteral(" DBMsgRecord::initOpenMsgDataBase:begin")));
    QVERIFY(capture.contains(LogLine::Info, QStringLiteral(" DBMsgRecord::initOpenMsgDataBase:end")));
}

void TestDBMsgRecord::olderFile_gainsBIsSecurityWithDefault0()
{
    TestDatabaseFolder folder;
    QVERIFY(QDir().mkpath(folder.userFolder()));
    QVERIFY(TestDatabaseFolder::createFile(filePath(folder)));
    {
        // The inner scope ends this connection before the opener changes the table.
        SideConnection side(filePath(folder));
        QVERIFY(side.exec({QString::fromLatin1(kOlderMsgRecord),
                           QStringLiteral("INSERT INTO msgrecord (id, content) VALUES ('m1', 'hello')")}));
    }

    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder()));
    // SQLite appends an added column at the end, so the upgraded column must be the last one
    // listed.
    QCOMPARE(SchemaDump::columns(filePath(folder), QStringLiteral("msgrecord")).last(),
             QStringLiteral("bIsSecurity INT default=0"));
    SideConnection side(filePath(folder));
    // The row was written before the column existed and must read back as 0 rather than NULL.
    // rows() joins the values with "|", which gives m1|hello|0.
    QCOMPARE(side.rows(QStringLiteral("SELECT id, content, bIsSecurity FROM msgrecord")),
             QStringList{"m1|hello|0"});
}

void TestDBMsgRecord::reopen_sameFile_isANoOp()
{
    TestDatabaseFolder folder;
    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder()));
    QSqlDatabase *main = folder.context().msgRecordDatabase();
    const QString name = main->connectionName();
    const QStringList before = SchemaDump::contents(filePath(folder));

    // The trailing "/." names the same folder with a different string, so a plain comparison of
    // the two paths would take this for another file and reopen.
    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder() + QStringLiteral("/.")));
    QCOMPARE(folder.context().msgRecordDatabase(), main);
    // The pointer could stay the same while the connection behind it is replaced, so the name is
    // compared as well.
    QCOMPARE(main->connectionName(), name);
    QVERIFY(main->isOpen());
    QCOMPARE(SchemaDump::contents(filePath(folder)), before);
}

void TestDBMsgRecord::reopen_otherFile_replacesTheConnection()
{
    TestDatabaseFolder folder;
    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder()));
    // Kept as a string because the connection it belongs to is replaced by the next open.
    const QString firstName = folder.context().msgRecordDatabase()->connectionName();

    const QString other = folder.folder() + QStringLiteral("/other");
    QVERIFY(DBMsgRecord::initOpenMsgDataBase(other));
    QSqlDatabase *main = folder.context().msgRecordDatabase();
    QVERIFY(main && main->isOpen());
    QVERIFY(main->connectionName() != firstName);
    // The old connection must also leave Qt's registry, not just the context.
    QVERIFY(!QSqlDatabase::contains(firstName));
    QCOMPARE(main->databaseName(), other + QStringLiteral("/localDataNew.db"));
    QCOMPARE(folder.config().localDataDbPath, other + QStringLiteral("/localDataNew.db"));

    DBMsgRecord::closeDataBase();
    QVERIFY(!folder.context().msgRecordDatabase());
    // After a close the getter hands out an invalid database instead of opening a new one.
    QVERIFY(!DBMsgRecord::getReadDB().isValid());
}

void TestDBMsgRecord::failedOpen_leavesNoClosedConnectionPublished_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder is a file") << "blocked";
    QTest::newRow("path too long for SQLite") << "long";
    QTest::newRow("no folder") << "empty";
}

void TestDBMsgRecord::failedOpen_leavesNoClosedConnectionPublished()
{
    // Every row begins with a good open, so there is an earlier connection that the failing open
    // could leave behind in a closed state. The "empty" row matches neither branch below and
    // passes the null string.
    QFETCH(QString, kind);
    TestDatabaseFolder folder;
    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder()));

    QString target;
    if (kind == QLatin1String("blocked")) {
        target = folder.folder() + QStringLiteral("/blocked");
        QVERIFY(TestDatabaseFolder::createFile(target));
    } else if (kind == QLatin1String("long")) {
        target = folder.folder();
        // Each pass adds 61 characters, a slash and 60 letters. From 40 characters, nine passes
        // give 589 and the tenth gives 650, which ends the loop. Splitting the length over many
        // folders keeps each single name short enough for the file system, so that only the whole
        // path is too long.
        while (target.size() < 600)
            target += QStringLiteral("/") + QString(60, QLatin1Char('d'));
    }
    QVERIFY(!DBMsgRecord::initOpenMsgDataBase(target));
    QSqlDatabase *main = folder.context().msgRecordDatabase();
    // Two outcomes are accepted: no connection published, or one that is still open. A pointer to
    // a closed connection is the failure this looks for.
    QVERIFY(!main || main->isOpen());
    // This row is stricter, since the attempt gets as far as opening the new file: the earlier
    // connection must be gone and nothing may take its place.
    if (kind == QLatin1String("long"))
        QVERIFY(!main);
}

void TestDBMsgRecord::openLog_marksTheFileAndTheOpen_data()
{
    // The steps are the endings of the log lines in order, and they show how far an open got. A
    // missing or blocked folder stops after ":begin", the long path passes ":1" and fails at the
    // open itself, and a good open reaches ":end". Opening the same file twice logs all three
    // steps both times.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("error");
    const QString begin = QStringLiteral(":begin");
    const QString one = QStringLiteral(":1");
    const QString end = QStringLiteral(":end");
    QTest::newRow("new file") << "new" << true << QStringList{begin, one, end} << QString();
    QTest::newRow("same file twice") << "twice" << true << QStringList{begin, one, end, begin, one, end} << QString();
    QTest::newRow("path too long for SQLite") << "long" << false
                                              << QStringList{begin, one, QStringLiteral(":m_MsgRecordDB.open() fail")}
                                              << "DBMsgRecord::initOpenMsgDataBase() ERROR: cannot open";
    QTest::newRow("folder is a file") << "blocked" << false << QStringList{begin}
                                      << "DBMsgRecord::initOpenMsgDataBase() ERROR: cannot create";
    QTest::newRow("no folder") << "empty" << false << QStringList{begin}
                               << "DBMsgRecord::initOpenMsgDataBase() ERROR: no folder given";
}

void TestDBMsgRecord::openLog_marksTheFileAndTheOpen()
{
    QFETCH(QString, kind);
    QFETCH(bool, opened);
    QFETCH(QStringList, steps);
    QFETCH(QString, error);
    TestDatabaseFolder folder;
    LogCapture capture(&folder.context());
    QString target = folder.userFolder();
    if (kind == QLatin1String("blocked")) {
        target = folder.folder() + QStringLiteral("/blocked");
        QVERIFY(TestDatabaseFolder::createFile(target));
    } else if (kind == QLatin1String("long")) {
        target = folder.folder();
        while (target.size() < 600)
            target += QStringLiteral("/") + QString(60, QLatin1Char('d'));
    } else if (kind == QLatin1String("empty")) {
        // The target starts as the user folder in this test, so the "empty" row has to clear it.
        target.clear();
    }
    if (kind == QLatin1String("twice"))
        QVERIFY(DBMsgRecord::initOpenMsgDataBase(target));
    QCOMPARE(DBMsgRecord::initOpenMsgDataBase(target), opened);

    const QString prefix = QStringLiteral(" DBMsgRecord::initOpenMsgDataBase");
    QStringList seen;
    for (const LogCapture::Line &line : capture.lines()) {
        // The prefix begins with a space, which the error texts in the rows do not have, so this
        // picks out the step lines. Cutting it off turns " DBMsgRecord::initOpenMsgDataBase:begin"
        // into ":begin".
        if (line.text.startsWith(prefix)) {
            QCOMPARE(line.level, int(LogLine::Info));
            seen << line.text.mid(prefix.size());
        }
    }
    QCOMPARE(seen, steps);
    if (!error.isEmpty())
        QCOMPARE(capture.count(LogLine::Error, error), 1);
}

void TestDBMsgRecord::isMsgTableExist_remembersFoundTablesOnly()
{
    TestDatabaseFolder folder;
    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder()));
    HostContext &context = folder.context();
    const QString bare = DBMsgRecord::msgTableName(QStringLiteral("room-1@conf.example"));
    // The jid goes into the name unchanged, "-", "@" and "." included. Such a name is not a valid
    // bare SQL identifier, so statements have to pass it through quotedTableName().
    QCOMPARE(bare, QStringLiteral("msgrecord_room-1@conf.example"));
    {
        QSqlQuery query(DBMsgRecord::getReadDB());
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE ") + DBMsgRecord::quotedTableName(bare) + QStringLiteral(" (id INT)")));
    }

    // The older quoted form finds the bare table and is remembered bare.
    QVERIFY(DBMsgRecord::isMsgTableExist(QLatin1Char('"') + bare + QLatin1Char('"')));
    QVERIFY(context.hasMsgTable(bare));
    // Remembered: found without asking the file again.
    {
        QSqlQuery query(DBMsgRecord::getReadDB());
        QVERIFY(query.exec(QStringLiteral("DROP TABLE ") + DBMsgRecord::quotedTableName(bare)));
    }
    QVERIFY(DBMsgRecord::isMsgTableExist(bare));
    // Forgotten with the file: another user's file may lack the table.
    DBMsgRecord::closeDataBase();
    QVERIFY(!context.hasMsgTable(bare));

    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder()));
    const QString missing = DBMsgRecord::msgTableName(QStringLiteral("nobody"));
    // Asked twice on purpose: a miss must not be remembered, because the table may be created
    // later.
    QVERIFY(!DBMsgRecord::isMsgTableExist(missing));
    QVERIFY(!context.hasMsgTable(missing));
    QVERIFY(!DBMsgRecord::isMsgTableExist(missing));

    // Adding a name in the quoted form must store it without the quotes, so both spellings lead to
    // one entry.
    DBMsgRecord::addMsgTableName(QStringLiteral("\"msgrecord_a-b\""));
    QVERIFY(context.hasMsgTable(QStringLiteral("msgrecord_a-b")));
}

void TestDBMsgRecord::perChatNames_areQuotedWhateverTheJid()
{
    TestDatabaseFolder folder;
    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder()));
    // The quote in this jid would end the identifier early and let the rest run as SQL. Inside a
    // quoted identifier it has to be doubled, as in "msgrecord_x""; DROP TABLE msgrecord; --", to
    // stay part of the name.
    const QString jid = QStringLiteral("x\"; DROP TABLE msgrecord; --");
    const QString table = DBMsgRecord::msgTableName(jid);
    QSqlQuery query(DBMsgRecord::getReadDB());
    QVERIFY2(query.exec(QStringLiteral("CREATE TABLE ") + DBMsgRecord::quotedTableName(table)
                        + DBMsgRecord::messageColumns()),
             qPrintable(query.lastError().text()));
    QVERIFY(DBMsgRecord::isExistTable(table));
    QVERIFY(DBMsgRecord::isMsgTableExist(table));
    QVERIFY(DBMsgRecord::isColumnExist(table, QStringLiteral("bIsSecurity")));
    // "bIsSec" is the start of a real column name, so a match by prefix or substring would wrongly
    // succeed.
    QVERIFY(!DBMsgRecord::isColumnExist(table, QStringLiteral("bIsSec")));
    // The main table still exists, so the DROP inside the jid was never run as a statement.
    QVERIFY(DBMsgRecord::isExistTable(QStringLiteral("msgrecord")));
    QVERIFY(query.exec(QStringLiteral("CREATE INDEX ") + DBMsgRecord::quotedTableName(table + QStringLiteral("_index1"))
                       + QStringLiteral(" on ") + DBMsgRecord::quotedTableName(table) + QStringLiteral("(messageid)")));
    // The index name is the table name plus a suffix, and the suffix is passed separately.
    // "_index" below is only the start of "_index1" and must not be found.
    QVERIFY(DBMsgRecord::isIndexExist(table, QStringLiteral("_index1")));
    QVERIFY(!DBMsgRecord::isIndexExist(table, QStringLiteral("_index")));
}

void TestDBMsgRecord::probeWrite_data()
{
    QTest::addColumn<bool>("leftover");
    QTest::addColumn<bool>("withPool");
    QTest::addColumn<bool>("expected");
    QTest::newRow("writable file") << false << true << true;
    QTest::newRow("probe row left by an earlier run") << true << true << true;
    QTest::newRow("no pool") << false << false << false;
}

void TestDBMsgRecord::probeWrite()
{
    QFETCH(bool, leftover);
    QFETCH(bool, withPool);
    QFETCH(bool, expected);

    TestDatabaseFolder folder;
    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder()));
    if (leftover) {
        SideConnection side(filePath(folder));
        // id is the primary key, so a row that already holds 'checkid' would make a plain insert
        // of the same id fail. The probe is expected to succeed all the same.
        QVERIFY(side.exec({QStringLiteral("INSERT INTO msgrecord (id) VALUES ('checkid')")}));
    }
    if (!withPool)
        folder.removePool();

    // Without the pool the probe must report false, although the main connection is still open.
    QCOMPARE(DBMsgRecord::probeWrite(), expected);
    SideConnection side(filePath(folder));
    // With a pool the count must be 0 even when a row was left over, so the probe has to remove
    // both its own row and the old one.
    QCOMPARE(side.rows(QStringLiteral("SELECT count(*) FROM msgrecord WHERE id = 'checkid'")),
             QStringList{withPool || !leftover ? "0" : "1"});
}

void TestDBMsgRecord::getReadDB_onAnotherThread_isThatThreadsConnection()
{
    TestDatabaseFolder folder;
    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder()));
    const QString mainName = folder.context().msgRecordDatabase()->connectionName();
    QCOMPARE(DBMsgRecord::getReadDB().connectionName(), mainName);

    QString readName;
    QString poolName;
    bool queried = false;
    // Qt allows a connection to be used only on the thread that created it. The query therefore
    // runs in here, and only strings and a bool are carried out; they are read after wait() has
    // returned.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        const QSqlDatabase read = DBMsgRecord::getReadDB();
        readName = read.connectionName();
        poolName = DBConnectPool::connectionName(DBConnectPool::MessageRecordKind);
        QSqlQuery query(read);
        queried = query.exec(QStringLiteral("SELECT count(*) FROM msgrecord")) && query.next();
    }));
    thread->start();
    QVERIFY(thread->wait(10000));
    QVERIFY(readName != mainName);
    // The other thread's connection is recognised by the pool's name for message records, taken on
    // that same thread.
    QVERIFY(readName.startsWith(poolName));
    QVERIFY(queried);
}

void TestDBMsgRecord::openReadOnly_returnsTheOpensResult()
{
    TestDatabaseFolder folder;
    QVERIFY(!DBMsgRecord::openReadOnly(nullptr));
    const QString path = folder.folder() + QStringLiteral("/readonly.db");
    QVERIFY(TestDatabaseFolder::createFile(path));
    {
        SideConnection side(path);
        QVERIFY(side.exec({QStringLiteral("CREATE TABLE t (a INT)")}));
    }
    {
        // The handle and the query live in this inner scope so that both are gone before
        // removeDatabase() is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("readOnlyProbe"));
        db.setDatabaseName(path);
        QVERIFY(DBMsgRecord::openReadOnly(&db));
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM t")));
        // The SELECT above succeeds and this INSERT fails on the same connection, which shows that
        // the option took effect and not merely that the open returned true.
        QVERIFY(!query.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        db.close();

        // Read-only does not create a missing file.
        db.setDatabaseName(folder.folder() + QStringLiteral("/missing.db"));
        QVERIFY(!DBMsgRecord::openReadOnly(&db));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("readOnlyProbe"));
}

void TestDBMsgRecord::openEncryptedDataBase_usesTheCallersKey()
{
    TestDatabaseFolder folder;
    LogCapture capture(&folder.context());
    const QString path = folder.path(DBConnectPool::MessageRecordKind);
    const QString name = DBMsgRecord::encryptedConnectionName();

    // An empty key must be refused before anything is touched: an error is logged, no connection
    // is registered and no file appears.
    QVERIFY(!DBMsgRecord::openEncryptedDataBase(QString()));
    QVERIFY(capture.contains(LogLine::Error, QStringLiteral("DBMsgRecord::openEncryptedDataBase() ERROR: no key given")));
    QVERIFY(!QSqlDatabase::contains(name));
    QVERIFY(!QFile::exists(path));

    const QString key = QStringLiteral("a-secret-from-the-host");
    QVERIFY(DBMsgRecord::openEncryptedDataBase(key));
    // The connection must be registered under its own name only, never as Qt's default one.
    QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        QVERIFY(db.isOpen());
        QCOMPARE(db.driverName(), SqlCipherDriver::driverName());
        QCOMPARE(db.databaseName(), path);
        QCOMPARE(db.password(), key);
        // The key must be the one the caller gave and not one derived from the user id.
        QVERIFY(db.password() != TestHostContext::userId());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE secret (a TEXT)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO secret VALUES ('hidden')")));
    }
    {
        SideConnection plain(path);
        QSqlQuery query(plain.db());
        // A connection without the key cannot make sense of the encrypted file, so even this
        // simple query must fail.
        QVERIFY(!query.exec(QStringLiteral("SELECT a FROM secret")));
    }

    // A second open replaces the first; a wrong key fails and is unregistered.
    QVERIFY(!DBMsgRecord::openEncryptedDataBase(QStringLiteral("wrong")));
    QVERIFY(!QSqlDatabase::contains(name));
    // The right key still works after the failed attempt, and the row written earlier is intact.
    QVERIFY(DBMsgRecord::openEncryptedDataBase(key));
    QSqlQuery query(QSqlDatabase::database(name, false));
    QVERIFY(query.exec(QStringLiteral("SELECT a FROM secret")) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("hidden"));
}

void TestDBMsgRecord::replaceColumnText_quotesTheNames()
{
    TestDatabaseFolder folder;
    QVERIFY(DBMsgRecord::initOpenMsgDataBase(folder.userFolder()));
    // The quote and the hyphen both need a quoted identifier, so the replacement fails if the
    // table name is pasted in as it is.
    const QString table = DBMsgRecord::msgTableName(QStringLiteral("a\"b-c"));
    QSqlDatabase db = DBMsgRecord::getReadDB();
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE ") + DBMsgRecord::quotedTableName(table)
                       + QStringLiteral(" (content TEXT)")));
    // The doubled apostrophe is SQL's way to write one, so the stored text is: old it's old. Both
    // occurrences of "old" must change, giving: new it's new.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO ") + DBMsgRecord::quotedTableName(table)
                       + QStringLiteral(" VALUES ('old it''s old')")));
    QVERIFY(DBMsgRecord::replaceColumnText(db, table, QStringLiteral("content"), QStringLiteral("old"),
                                           QStringLiteral("new")));
    QVERIFY(query.exec(QStringLiteral("SELECT content FROM ") + DBMsgRecord::quotedTableName(table)) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("new it's new"));
    // An unknown column has to come back as false.
    QVERIFY(!DBMsgRecord::replaceColumnText(db, table, QStringLiteral("missing"), QStringLiteral("a"),
                                            QStringLiteral("b")));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included at the end, after the class is complete.
FRIENDMGR_TEST_MAIN(TestDBMsgRecord)
#include "tst_dbmsgrecord.moc"
