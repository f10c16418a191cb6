// The agent database: the new file's seven tables and four indexes, the
// columns older tables gain, reopening, refused user ids and the per-chat
// agent table test.

#include <QDir>
#include <QSqlQuery>
#include <QtTest>

#include "db/core/DBAgentMsgRecord.h"
#include "db/core/DBConnectPool.h"
#include "tests/support/SchemaDump.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The columns of agentMessage in table order, kept apart so that golden() can insert them. There
// are 25, and the last two, picSubDir and bIsSecurity, are the ones olderFile_gainsTheLaterColumns
// takes away.
const char kMessageColumns[] = R"golden(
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

// The expected dump of a new file. A line with @ starts a table, the plain lines are its columns
// in order, and #index lines follow the columns of the table they belong to. The comparison is
// exact, so odd spellings such as filereceviestatus must stay equal to the names in the database.
const char kGolden[] = R"golden(
@agentMessage
%MESSAGE%
#index agentMessage_index1 on agentMessage(unique_jid)
#index agentMessage_index3 on agentMessage(messageid)
#index agentMessage_index_uniquejid_sequenceId on agentMessage(unique_jid,sequenceId)
#index agentMessage_index_uniquejid_time on agentMessage(unique_jid,ztime)
@filedisplayinfo
msgid VARCHAR(20) pk1
displaystatus VARCHAR(256)
@filereceviestatus
fileid VARCHAR(20) pk1
status VARCHAR(100)
@filestatuslocalinfo
fileid VARCHAR(20) pk1
downloadstatus VARCHAR(256)
savetocloud VARCHAR(256)
transmit VARCHAR(256)
@latestFriend
uid VARCHAR(20) pk1
name VARCHAR(20)
icon VARCHAR(100)
endTime VARCHAR(20)
startTime VARCHAR(20)
msgTime VARCHAR(20)
content TEXT
employeeNumber VARCHAR(20)
@uncloseSession
sessionId VARCHAR(40) pk1
uid VARCHAR(20)
name VARCHAR(20)
icon VARCHAR(100)
startTime VARCHAR(20)
msgTime VARCHAR(20)
content TEXT
workgroupId VARCHAR(40)
@videoinfo
msgId VARCHAR(20) pk1
videoUrl VARCHAR(256)
picUrl VARCHAR(256)
videoName VARCHAR(256)
videoPicName VARCHAR(256)
)golden";

// Splits the expected dump into lines and puts the message columns in place of the %MESSAGE% line.
// The result has the same form as SchemaDump::describe returns, so the two lists can be compared
// directly.
QStringList golden()
{
    QStringList lines;
    for (const QString &line : SchemaDump::lines(kGolden)) {
        if (line == QLatin1String("%MESSAGE%"))
            lines += SchemaDump::lines(kMessageColumns);
        else
            lines.append(line);
    }
    return lines;
}

// The path at which the tests expect openDataBase to put the file. newFile_hasTheTablesAndIndexes
// checks it against the path stored in the config.
QString filePath(TestDatabaseFolder &folder)
{
    return folder.userFolder() + QStringLiteral("/agentDataNew.db");
}

} // namespace

class TestDBAgentMsgRecord : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after each test function and each data row, also when one failed. The
    // test's local folder is already destroyed by then. Closing here keeps one test's connection
    // from reaching the next.
    void cleanup() { DBAgentMsgRecord::closeDataBase(); }
    void newFile_hasTheTablesAndIndexes();
    void olderFile_gainsTheLaterColumns();
    void reopen_sameFile_isANoOp();
    void unsafeUserId_isRefused_data();
    void unsafeUserId_isRefused();
    void isAgentTableExist_remembersFoundTablesOnly();
    void getters_areTheMainConnectionOnItsThread();
};

// Opens a database where no file exists yet and checks the connection, the stored path and the
// whole schema.
void TestDBAgentMsgRecord::newFile_hasTheTablesAndIndexes()
{
    TestDatabaseFolder folder;
    QVERIFY(DBAgentMsgRecord::openDataBase(TestHostContext::userId(), folder.folder()));
    QSqlDatabase *main = folder.context().agentDatabase();
    QVERIFY(main && main->isOpen());
    QVERIFY(main->connectionName().startsWith(QStringLiteral("ZelmarIMAgent")));
    QCOMPARE(folder.config().agentDataDbPath, filePath(folder));
    QCOMPARE(SchemaDump::describe(filePath(folder)), golden());
}

// Builds a file by hand with three tables in a shorter form and one row in each, then opens it.
// Opening must add the later columns, keep the rows and create the tables that are absent.
void TestDBAgentMsgRecord::olderFile_gainsTheLaterColumns()
{
    TestDatabaseFolder folder;
    // The side connection needs the user folder before openDataBase has had a chance to make it.
    QVERIFY(QDir().mkpath(QFileInfo(filePath(folder)).path()));
    QVERIFY(TestDatabaseFolder::createFile(filePath(folder)));
    {
        QString olderMessage = DBAgentMsgRecord::messageColumns();
        // The removed text must match messageColumns() exactly. QString::replace changes nothing
        // when it finds no match, and the table would then start out with both columns already in
        // place.
        olderMessage.replace(QStringLiteral(", picSubDir VARCHAR(10), bIsSecurity INT"), QString());
        SideConnection side(filePath(folder));
        QVERIFY(side.exec({QStringLiteral("CREATE TABLE latestFriend (uid VARCHAR(20) primary key, name VARCHAR(20), "
                                          "icon VARCHAR(100), endTime VARCHAR(20), startTime VARCHAR(20), "
                                          "msgTime VARCHAR(20), content TEXT)"),
                           QStringLiteral("CREATE TABLE uncloseSession (sessionId VARCHAR(40) primary key, "
                                          "uid VARCHAR(20), name VARCHAR(20), icon VARCHAR(100), "
                                          "startTime VARCHAR(20), msgTime VARCHAR(20), content TEXT)"),
                           QStringLiteral("CREATE TABLE agentMessage") + olderMessage,
                           QStringLiteral("INSERT INTO latestFriend (uid, name) VALUES ('u1', 'Ann')"),
                           QStringLiteral("INSERT INTO uncloseSession (sessionId) VALUES ('s1')"),
                           QStringLiteral("INSERT INTO agentMessage (id, content) VALUES ('m1', 'hi')")}));
    }

    QVERIFY(DBAgentMsgRecord::openDataBase(TestHostContext::userId(), folder.folder()));
    // SQLite appends an added column at the end of the table, so the last entry is the one to
    // check.
    QCOMPARE(SchemaDump::columns(filePath(folder), QStringLiteral("latestFriend")).last(),
             QStringLiteral("employeeNumber VARCHAR(20)"));
    // The added workgroupId carries an empty default, whereas the same column in a new file has
    // none.
    QCOMPARE(SchemaDump::columns(filePath(folder), QStringLiteral("uncloseSession")).last(),
             QStringLiteral("workgroupId VARCHAR(40) default=''"));
    // mid(23) skips the 23 columns from id to sequenceId and leaves just the two added ones.
    QCOMPARE(SchemaDump::columns(filePath(folder), QStringLiteral("agentMessage")).mid(23),
             QStringList({"picSubDir VARCHAR(10)", "bIsSecurity INT"}));
    SideConnection side(filePath(folder));
    // The old row has no value for employeeNumber, and as the column has no default it reads as
    // null. workgroupId, checked next, reads as an empty text because of its default, hence "s1|"
    // without <null>.
    QCOMPARE(side.rows(QStringLiteral("SELECT uid, name, employeeNumber FROM latestFriend")),
             QStringList{"u1|Ann|<null>"});
    QCOMPARE(side.rows(QStringLiteral("SELECT sessionId, workgroupId FROM uncloseSession")), QStringList{"s1|"});
    QCOMPARE(side.rows(QStringLiteral("SELECT id, content, bIsSecurity FROM agentMessage")),
             QStringList{"m1|hi|<null>"});
    // The four missing tables are made; an existing agentMessage gets no index here.
    QCOMPARE(side.rows(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")), QStringList{"7"});
    // SQLite makes sqlite_autoindex entries by itself for the text primary keys, so they are left
    // out of the count.
    QCOMPARE(side.rows(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                      "AND name NOT LIKE 'sqlite_autoindex%'")),
             QStringList{"0"});
}

// A second open with the same user and folder must leave everything alone: the connection object,
// its name and the file's contents.
void TestDBAgentMsgRecord::reopen_sameFile_isANoOp()
{
    TestDatabaseFolder folder;
    QVERIFY(DBAgentMsgRecord::openDataBase(TestHostContext::userId(), folder.folder()));
    QSqlDatabase *main = folder.context().agentDatabase();
    const QString name = main->connectionName();
    const QStringList before = SchemaDump::contents(filePath(folder));

    QVERIFY(DBAgentMsgRecord::openDataBase(TestHostContext::userId(), folder.folder()));
    QCOMPARE(folder.context().agentDatabase(), main);
    // An equal pointer alone would not notice a new connection assigned to the same object, so the
    // name is compared as well.
    QCOMPARE(main->connectionName(), name);
    QCOMPARE(SchemaDump::contents(filePath(folder)), before);

    // Another user's file replaces the connection.
    QVERIFY(DBAgentMsgRecord::openDataBase(QStringLiteral("20002"), folder.folder()));
    QVERIFY(folder.context().agentDatabase()->connectionName() != name);
    // The old connection must also be gone from Qt's registry and not merely be replaced in the
    // context. The name was copied earlier, so it can be used without touching main.
    QVERIFY(!QSqlDatabase::contains(name));
}

// The user id becomes part of a folder path, so an id that is empty, steps upwards or holds a
// separator or control character must be refused. The backslash counts because it separates
// folders on Windows.
void TestDBAgentMsgRecord::unsafeUserId_isRefused_data()
{
    QTest::addColumn<QString>("userId");
    QTest::newRow("empty") << QString();
    QTest::newRow("parent folder") << "..";
    QTest::newRow("path") << "../elsewhere";
    QTest::newRow("separator") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("control character") << QStringLiteral("a\nb");
}

void TestDBAgentMsgRecord::unsafeUserId_isRefused()
{
    QFETCH(QString, userId);
    TestDatabaseFolder folder;
    // The root lies one level below the watched folder and does not exist yet. An id such as
    // ../elsewhere joined to it would lead to elsewhere beside root, which the listing at the end
    // would show.
    const QString root = folder.folder() + QStringLiteral("/root");
    QVERIFY(!DBAgentMsgRecord::openDataBase(userId, root));
    QVERIFY(!folder.context().agentDatabase());
    // An empty listing proves that the refusal comes before any folder is made, even the root.
    QCOMPARE(QDir(folder.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A table that was found is remembered in the host context, while a miss is not, so a table
// created later can still be found.
void TestDBAgentMsgRecord::isAgentTableExist_remembersFoundTablesOnly()
{
    TestDatabaseFolder folder;
    QVERIFY(DBAgentMsgRecord::openDataBase(TestHostContext::userId(), folder.folder()));
    const QString table = DBAgentMsgRecord::agentTableName(QStringLiteral("KFCNL-1"));
    QCOMPARE(table, QStringLiteral("agentMessage_KFCNL-1"));
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    // The hyphen in agentMessage_KFCNL-1 would be read as a minus sign, so the name has to be
    // quoted in SQL.
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE ") + DBAgentMsgRecord::quotedTableName(table)
                       + DBAgentMsgRecord::messageColumns()));

    // The name is passed in its quoted form but remembered without the quotes, as the next line
    // shows.
    QVERIFY(DBAgentMsgRecord::isAgentTableExist(QLatin1Char('"') + table + QLatin1Char('"')));
    QVERIFY(folder.context().hasAgentMsgTable(table));
    QVERIFY(DBAgentMsgRecord::isTableExist(table));
    QVERIFY(DBAgentMsgRecord::isColumnExist(table, QStringLiteral("picSubDir")));
    QVERIFY(!DBAgentMsgRecord::isColumnExist(table, QStringLiteral("picSub")));
    // As with indexExists, the second argument is a suffix: agentMessage and _index3 give
    // agentMessage_index3.
    QVERIFY(DBAgentMsgRecord::isIndexExist(QStringLiteral("agentMessage"), QStringLiteral("_index3")));

    const QString missing = DBAgentMsgRecord::agentTableName(QStringLiteral("none"));
    QVERIFY(!DBAgentMsgRecord::isAgentTableExist(missing));
    QVERIFY(!folder.context().hasAgentMsgTable(missing));
    // No such table is created. The answer turns to true because a remembered name is believed
    // without asking the file.
    DBAgentMsgRecord::addAgentTableName(missing);
    QVERIFY(DBAgentMsgRecord::isAgentTableExist(missing));
}

// Follows the getters from before the open to after the close. On the opening thread both return
// the main connection, unlike DB::getWriteDB, which returns a pooled one.
void TestDBAgentMsgRecord::getters_areTheMainConnectionOnItsThread()
{
    TestDatabaseFolder folder;
    QVERIFY(!DBAgentMsgRecord::getReadDB().isValid());
    QVERIFY(DBAgentMsgRecord::openDataBase(TestHostContext::userId(), folder.folder()));
    const QString name = folder.context().agentDatabase()->connectionName();
    QCOMPARE(DBAgentMsgRecord::getReadDB().connectionName(), name);
    QCOMPARE(DBAgentMsgRecord::getWriteDB().connectionName(), name);
    // cleanup closes once more after this test, so closeDataBase must accept being called with
    // nothing open.
    DBAgentMsgRecord::closeDataBase();
    QVERIFY(!folder.context().agentDatabase());
    QVERIFY(!DBAgentMsgRecord::getWriteDB().isValid());
}

FRIENDMGR_TEST_MAIN(TestDBAgentMsgRecord)
#include "tst_dbagentmsgrecord.moc"
