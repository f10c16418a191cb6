// The per-chat message tables: naming, creation and indexes, the list of chat
// tables, the time selections, the batch save, the chat page read, the
// definition test, and the message lookup the utility code goes through.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include "common/CommonFun.h"
#include "common/MessageRowLookup.h"
#include "db/core/DBMsgRecord.h"
#include "db/messages/DBMessage.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "tests/db/messages/MessageTestFile.h"
#include "tests/support/TestEnvironment.h"

namespace {

// A save with the fields most tests need, its texts derived from the message id: "m1" gives
// "content m1" and "text m1". Tests overwrite single fields afterwards. The fixed sequenceId "7"
// is the same for all, so a test that tells rows apart by it has to set its own.
DBMessageSave message(const QString &chat, const QString &id, const QString &messageId,
                      const QString &time = QStringLiteral("2024-05-06 07:08:09"))
{
    DBMessageSave save;
    save.id = id;
    save.unique_jid = chat;
    save.jid = chat;
    save.messageid = messageId;
    save.message_type = 1;
    save.content = QStringLiteral("content ") + messageId;
    save.true_content = QStringLiteral("text ") + messageId;
    save.time = time;
    // The same instant with milliseconds appended: "2024-05-06 07:08:09" becomes "2024-05-06
    // 07:08:09.000".
    save.ztime = time + QStringLiteral(".000");
    save.sequenceId = QStringLiteral("7");
    return save;
}

// Fixes today's date for selectionStartTime, whose results are compared with constant texts.
// Leaving the scope passes a null QDateTime, also after a failed comparison.
class ClockGuard
{
public:
    explicit ClockGuard(const QDateTime &now) { CommonFun::setCurrentDateTimeForTest(now); }
    ~ClockGuard() { CommonFun::setCurrentDateTimeForTest(QDateTime()); }
};

} // namespace

// Table names take two forms here. msgRecordTableName returns the quoted form that goes into SQL,
// while the folder context and sqlite_master hold the bare one. saveMessage makes missing chat
// tables itself, so many tests start with a save; createChatTable of the test file makes one
// behind the back of the context. The tests share no rows, since each opens its own
// MessageTestFile.
class TestDBMessageTables : public QObject
{
    Q_OBJECT

private slots:
    void tableName_isAlwaysAQuotedIdentifier_data();
    void tableName_isAlwaysAQuotedIdentifier();
    void createTable_namesTheTableAndItsIndexes_data();
    void createTable_namesTheTableAndItsIndexes();
    void createTable_foundInTheFile_isRememberedNotRecreated();
    void createTable_knownName_needsNoDatabase();
    void createTable_failure_isLoggedAndNotRemembered();
    void createTable_otherLetterCase_reusesTheTable();
    void allTableNames_chatTablesOnly();
    void selectionStartTime_data();
    void selectionStartTime();

    void saveMessage_storesEveryColumn();
    void saveMessage_storesWhatQtBindingStores();
    void saveMessage_eachChatInItsOwnTable();
    void saveMessage_skipsStoredMessages();
    void saveMessage_failedRecord_isReportedAndOthersKept_data();
    void saveMessage_failedRecord_isReportedAndOthersKept();
    void saveMessage_emptyList();
    void saveMessage_onAWorkerThread();

    void getMessagesByPage_pagesAndChatsWithoutTable();
    void tableSqlContains_data();
    void tableSqlContains();

    void messageLookup_goesThroughTheRealTable();
};

void TestDBMessageTables::tableName_isAlwaysAQuotedIdentifier_data()
{
    QTest::addColumn<QString>("chat");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "abc" << "\"msgrecord_abc\"";
    QTest::newRow("dash") << "a-b" << "\"msgrecord_a-b\"";
    // A double quote inside a quoted SQL identifier is written twice, so a"b becomes
    // "msgrecord_a""b" and the name does not end early.
    QTest::newRow("double quote") << "a\"b" << "\"msgrecord_a\"\"b\"";
    // Between the quotes the two characters are part of the name and do not open a comment.
    QTest::newRow("comment start") << "abc /*" << "\"msgrecord_abc /*\"";
}

void TestDBMessageTables::tableName_isAlwaysAQuotedIdentifier()
{
    QFETCH(QString, chat);
    QFETCH(QString, expected);
    QCOMPARE(msgRecordTableName(chat), expected);
}

void TestDBMessageTables::createTable_namesTheTableAndItsIndexes_data()
{
    // Each of these ids has to survive the whole way: into the table and index names, through a
    // save and a read, and back out of the table name as the chat id.
    QTest::addColumn<QString>("chat");
    QTest::newRow("plain") << "abc";
    QTest::newRow("dash") << "a-b";
    QTest::newRow("single quote") << "it's";
    QTest::newRow("double quote") << "a\"b";
    QTest::newRow("blank and comment") << "abc /*";
    QTest::newRow("dot") << "a.b";
    QTest::newRow("full jid") << "room1@c.im.example.test";
    // The semicolon and the words after it have to stay inside the name. The check that msgrecord
    // still exists belongs to this row above all.
    QTest::newRow("keyword-like") << "x; DROP TABLE msgrecord";
}

void TestDBMessageTables::createTable_namesTheTableAndItsIndexes()
{
    QFETCH(QString, chat);
    MessageTestFile file;
    QVERIFY(file.ready());
    // The name without SQL quoting, as sqlite_master stores it. In the queries below it is
    // compared as a text value, so it is quoted with sqlQuote and not as an identifier.
    const QString bare = MessageTestFile::bareTable(chat);

    QVERIFY(DBMessage::createMessageTableByChatUid(msgRecordTableName(chat), DBMsgRecord::getWriteDB()));
    QCOMPARE(file.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ")
                       + CommonFun::sqlQuote(bare)),
             QStringList{bare});
    // Indexes that SQLite makes by itself for a primary key or a unique column have a NULL sql and
    // are left out. The rowid order gives the order of creation.
    QCOMPARE(file.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                      "AND tbl_name = ")
                       + CommonFun::sqlQuote(bare) + QStringLiteral(" ORDER BY rowid")),
             QStringList({bare + "_index1", bare + "_index_time", bare + "_index_sequenceId"}));
    // The 25 columns have to keep step with the save form, which binds 25 values.
    QCOMPARE(file.rows(QStringLiteral("SELECT name FROM pragma_table_info(") + CommonFun::sqlQuote(bare)
                       + QStringLiteral(")"))
                 .size(),
             25);
    // A table that was made is remembered under its bare name, which spares later calls the
    // database.
    QVERIFY(file.folder().context().hasMsgTable(bare));
    QCOMPARE(file.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'msgrecord'")),
             QStringList{"msgrecord"});

    // The table takes messages and gives them back.
    QVERIFY(DBMessage::saveMessage({message(chat, QStringLiteral("r1"), QStringLiteral("m1"))}));
    // Reading by message id returns the row under its own id, so the insert and the lookup reach
    // the same table for this name.
    QCOMPARE(DBMessage::getMessageByMessageId(chat, QStringLiteral("m1")).id, QStringLiteral("r1"));
    // The chat id is recovered from the table name without the prefix and the quoting, character
    // for character.
    QCOMPARE(DBMessage::getMessageTableChatJids(), QStringList{chat});
}

void TestDBMessageTables::createTable_foundInTheFile_isRememberedNotRecreated()
{
    MessageTestFile file;
    QVERIFY(file.createChatTable(QStringLiteral("a-b")));
    QVERIFY(file.insertChat(QStringLiteral("a-b"), QStringLiteral("r1"), QStringLiteral("m1"),
                            QStringLiteral("2024-01-01 10:00:00"), 1));
    // Checks the starting point: the table is in the file, but the context does not know it yet.
    // Otherwise the next call would answer from memory and prove nothing.
    QVERIFY(!file.folder().context().hasMsgTable(QStringLiteral("msgrecord_a-b")));

    QVERIFY(DBMessage::createMessageTableByChatUid(msgRecordTableName(QStringLiteral("a-b")),
                                                   DBMsgRecord::getWriteDB()));
    QVERIFY(file.folder().context().hasMsgTable(QStringLiteral("msgrecord_a-b")));
    // The row put in before is still there, so the existing table was kept and not replaced by an
    // empty one.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM \"msgrecord_a-b\"")), QStringLiteral("1"));
    // The older quoted form names the same table.
    QVERIFY(DBMessage::createMessageTableByChatUid(QStringLiteral("\"msgrecord_a-b\""), DBMsgRecord::getWriteDB()));
    QVERIFY(!file.log().contains(0, QStringLiteral("createMessageTableByChatUid error")));
}

void TestDBMessageTables::createTable_knownName_needsNoDatabase()
{
    MessageTestFile file;
    file.folder().context().addMsgTable(QStringLiteral("msgrecord_known"));
    // A default QSqlDatabase is invalid and runs no statement, so true can come from the
    // remembered name alone. It also means that a name in the context is taken at its word: no
    // table exists here, and the call succeeds all the same.
    QVERIFY(DBMessage::createMessageTableByChatUid(msgRecordTableName(QStringLiteral("known")), QSqlDatabase()));
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'msgrecord_known'")),
             QStringLiteral("0"));
}

void TestDBMessageTables::createTable_failure_isLoggedAndNotRemembered()
{
    MessageTestFile file;
    const QString name = msgRecordTableName(QStringLiteral("bob"));
    // The same invalid database as in the test above, but with a name that is not remembered: now
    // a statement is needed and the call fails.
    QVERIFY(!DBMessage::createMessageTableByChatUid(name, QSqlDatabase()));
    QVERIFY(file.log().waitFor(LogLine::Info, QStringLiteral("DBMessage::createMessageTableByChatUid error") + name
                                                  + QStringLiteral(" ,errorText:")));
    // A failed name must stay out of the context. Once remembered, later calls would return true
    // and the table would not be made.
    QVERIFY(!file.folder().context().hasMsgTable(QStringLiteral("msgrecord_bob")));
}

void TestDBMessageTables::createTable_otherLetterCase_reusesTheTable()
{
    // SQLite table names ignore the letter case: "Alice" and "alice" share one.
    MessageTestFile file;
    QVERIFY(DBMessage::saveMessage({message(QStringLiteral("Alice"), QStringLiteral("r1"), QStringLiteral("m1"))}));
    // Both ids differ from those of the first save on purpose. In a shared table a second "m1"
    // would be skipped as already stored, and a second "r1" would collide.
    QVERIFY(DBMessage::saveMessage({message(QStringLiteral("alice"), QStringLiteral("r2"), QStringLiteral("m2"))}));
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM msgrecord_alice")), QStringLiteral("2"));
    QVERIFY(!file.log().contains(0, QStringLiteral("createMessageTableByChatUid error")));
}

void TestDBMessageTables::allTableNames_chatTablesOnly()
{
    MessageTestFile file;
    for (const QString &chat : {QStringLiteral("abc"), QStringLiteral("a-b")})
        QVERIFY(DBMessage::createMessageTableByChatUid(msgRecordTableName(chat), DBMsgRecord::getWriteDB()));
    // Two near misses of the prefix "msgrecord_". The first has it in the middle of the name. The
    // second has a "b" where the underscore belongs, which an unescaped LIKE pattern would accept
    // because the underscore matches one character of any kind.
    QVERIFY(file.exec({QStringLiteral("CREATE TABLE oldmsgrecord_x (id TEXT)"),
                       QStringLiteral("CREATE TABLE msgrecordbackup (id TEXT)")}));

    // The names come back quoted, ready to be put into a statement, and in the order of creation.
    // msgrecord itself is not a chat table and is missing from the list.
    QCOMPARE(DBMessage::getAllMessageTableNames(DBMsgRecord::getReadDB()),
             QStringList({"\"msgrecord_abc\"", "\"msgrecord_a-b\""}));
    QCOMPARE(DBMessage::getMessageTableChatJids(), QStringList({"abc", "a-b"}));
    // Without a usable connection the list is empty, so a caller cannot tell this case from a file
    // without chat tables.
    QVERIFY(DBMessage::getAllMessageTableNames(QSqlDatabase()).isEmpty());
}

void TestDBMessageTables::selectionStartTime_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("expected");
    // The last day of a 31-day month, with a time of day that has to drop out: all starts lie at
    // midnight.
    const QDateTime march31(QDate(2024, 3, 31), QTime(14, 5));
    // 31 minus 7 is the 24th; the 14:05 of the clock does not carry over.
    QTest::newRow("7 days") << march31 << 1 << "2024-03-24 00:00:00.000";
    // One month back would be 31 February. The day is cut to the last one of that month, the 29th
    // as 2024 is a leap year.
    QTest::newRow("a month, shorter month") << march31 << 2 << "2024-02-29 00:00:00.000";
    QTest::newRow("three months") << march31 << 3 << "2023-12-31 00:00:00.000";
    // From 3 January seven days lead back over the turn of the year: three to 31 December, four
    // more to the 27th. One second past midnight still counts as the whole day.
    QTest::newRow("7 days over a year") << QDateTime(QDate(2026, 1, 3), QTime(0, 0, 1)) << 1
                                         << "2025-12-27 00:00:00.000";
    // An empty text means no lower limit. It stands for 0 and for values outside 1 to 3, such as 4
    // and -1.
    QTest::newRow("0") << march31 << 0 << "";
    QTest::newRow("4") << march31 << 4 << "";
    QTest::newRow("-1") << march31 << -1 << "";
}

void TestDBMessageTables::selectionStartTime()
{
    QFETCH(QDateTime, now);
    QFETCH(int, selection);
    QFETCH(QString, expected);
    ClockGuard clock(now);
    QCOMPARE(DBMessage::selectionStartTime(selection), expected);
}

void TestDBMessageTables::saveMessage_storesEveryColumn()
{
    MessageTestFile file;
    DBMessageSave save = message(QStringLiteral("bob"), QStringLiteral("r1"), QStringLiteral("m1"));
    // The apostrophe would end a text literal, so it checks that values are passed on intact.
    save.sender = QStringLiteral("Bob's");
    save.message_flag = QStringLiteral("f");
    save.title_color = QStringLiteral("c");
    save.receivetime = QStringLiteral("2024-05-06 07:08:10");
    save.readed = 1;
    save.senderJid = QStringLiteral("bob");
    save.msgStatus = QStringLiteral("receive");
    save.burnFlag = QStringLiteral("T");
    save.typeText14 = QStringLiteral("e1");
    save.typeText15 = QStringLiteral("e2");
    save.typeText6 = QStringLiteral("e3");
    save.typeText16 = QStringLiteral("vr");
    save.atlist = QStringLiteral("@all");
    // This is 2 to the power of 53 plus 1, the first whole number a double cannot hold. A detour
    // through floating point would give back a value ending in 992.
    save.sequenceId = QStringLiteral("9007199254740993");
    save.picSubDir = QStringLiteral("p");
    save.bIsSecurity = true;
    QVERIFY(DBMessage::saveMessage({save}));

    // SELECT * returns the columns in the order of the table definition, so this line fixes their
    // order as well as their values. The flag bIsSecurity ends up as 1.
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM msgrecord_bob")),
             QStringList{"r1|bob|bob|Bob's|2024-05-06 07:08:09|content m1|text m1|f|c|1|2024-05-06 07:08:10|1|bob|"
                         "2024-05-06 07:08:09.000|receive|T|m1|vr|e1|e2|e3|@all|9007199254740993|p|1"});
    const DBMessageSave read = DBMessage::getMessageByMessageId(QStringLiteral("bob"), QStringLiteral("m1"));
    // Comparing the save forms covers all 25 columns at once, where a field by field check could
    // miss a new one.
    QCOMPARE(read.saveFormValues(), save.saveFormValues());
    // What nobody set is NULL; the empty texts the type leaves are not.
    DBMessageSave bare;
    bare.id = QStringLiteral("r2");
    bare.unique_jid = QStringLiteral("bob");
    bare.messageid = QStringLiteral("m2");
    bare.message_type = 2;
    QVERIFY(DBMessage::saveMessage({bare}));
    // quote() turns NULL into the word NULL and an empty text into two apostrophes, which together
    // read NULL''. Without it the NULL would make the whole concatenation NULL and hide the second
    // value.
    QCOMPARE(file.value(QStringLiteral("SELECT quote(sender) || quote(extension3) FROM msgrecord_bob WHERE id = 'r2'")),
             QStringLiteral("NULL''"));
}

// The save binds on the SQLite connection itself; every column holds the
// value and the storage class that QSqlQuery binding the save form stores.
void TestDBMessageTables::saveMessage_storesWhatQtBindingStores()
{
    MessageTestFile file;
    QVERIFY(file.ready());
    QList<DBMessageSave> saves;
    DBMessageSave full = message(QStringLiteral("alice"), QStringLiteral("r1"), QStringLiteral("m1"));
    // Quotes and a character outside Latin-1 show whether the text reaches SQLite in the right
    // encoding and length.
    full.sender = QStringLiteral("Ann \"A\" 张");
    full.readed = 3;
    full.typeText14 = QStringLiteral("e1");
    full.typeText16 = QStringLiteral("vr");
    full.atlist = QStringLiteral("@all");
    full.bIsSecurity = true;
    saves << full;
    // Sets nothing but the ids and the chat, so the remaining columns take whatever an untouched
    // save gives, and both ways of binding have to agree on it.
    DBMessageSave bare;
    bare.id = QStringLiteral("r2");
    bare.unique_jid = QStringLiteral("alice");
    bare.messageid = QStringLiteral("m2");
    saves << bare;
    // These message types carry typeText5 and typeText7, which neither of the two saves above
    // sets.
    for (int type : {2, 4, 51}) {
        DBMessageSave typed = message(QStringLiteral("alice"), QStringLiteral("t%1").arg(type), QStringLiteral("t%1").arg(type));
        typed.message_type = type;
        typed.typeText5 = QStringLiteral("five");
        typed.typeText7 = QStringLiteral("seven");
        saves << typed;
    }
    QVERIFY2(DBMessage::saveMessage(saves), qPrintable(file.log().texts().join(QLatin1Char('\n'))));

    QStringList columns;
    // Each column is shown with its storage class and its quoted value. A number 1 reads integer:1
    // and a text 1 reads text:'1', two values that would look alike if printed plainly.
    for (const QString &column : DBMessageSave::saveFormColumns().split(QLatin1Char(',')))
        columns << QStringLiteral("typeof(%1) || ':' || quote(%1)").arg(column.trimmed());
    const QString select = QStringLiteral("SELECT ") + columns.join(QStringLiteral(" || '|' || ")) + QStringLiteral(" FROM ");
    {
        // A connection of its own to the same file. The inner block ends the life of db and query
        // before removeDatabase below; Qt requires that no object still uses a connection when it
        // is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("qtBinding"));
        db.setDatabaseName(file.path());
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Made from the same column definition as the chat tables. With other column types
        // SQLite's affinity could convert the same bound value differently, and the comparison
        // would blame the binding.
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE qtbinding ") + DBMsgRecord::messageColumns()));
        // The number of placeholders is written out by hand: a column added to the save form needs
        // one more here.
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO qtbinding (") + DBMessageSave::saveFormColumns()
                              + QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")));
        for (const DBMessageSave &save : saves) {
            // The values come in the order of saveFormColumns, so the position is enough. All
            // positions are bound again for each save, and nothing is carried over from the row
            // before.
            const QVariantList values = save.saveFormValues();
            for (int i = 0; i < values.size(); ++i)
                query.bindValue(i, values.at(i));
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        // Both selects sort by id, which is unique among the five saves, so the rows line up one
        // to one.
        const QStringList expected = file.rows(select + QStringLiteral("qtbinding ORDER BY id"));
        // Two empty lists would compare as equal. This makes sure that there are five rows to
        // compare.
        QCOMPARE(expected.size(), saves.size());
        QCOMPARE(file.rows(select + QStringLiteral("msgrecord_alice ORDER BY id")), expected);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("qtBinding"));
}

void TestDBMessageTables::saveMessage_eachChatInItsOwnTable()
{
    MessageTestFile file;
    // carol stands first and last with two other chats between, so the batch has to come back to a
    // table it has already used.
    QVERIFY(DBMessage::saveMessage({message(QStringLiteral("carol"), QStringLiteral("r1"), QStringLiteral("m1")),
                                    message(QStringLiteral("a-b"), QStringLiteral("r2"), QStringLiteral("m2")),
                                    message(QStringLiteral("bob"), QStringLiteral("r3"), QStringLiteral("m3")),
                                    message(QStringLiteral("carol"), QStringLiteral("r4"), QStringLiteral("m4"))}));
    // The tables appear in the order in which their chats first occur in the batch, and carol's is
    // made once.
    QCOMPARE(file.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'msgrecord' "
                                      "ORDER BY rowid")),
             QStringList({"msgrecord_carol", "msgrecord_a-b", "msgrecord_bob"}));
    QCOMPARE(file.rows(QStringLiteral("SELECT messageid FROM msgrecord_carol ORDER BY id")), QStringList({"m1", "m4"}));
    QCOMPARE(file.rows(QStringLiteral("SELECT messageid FROM \"msgrecord_a-b\"")), QStringList{"m2"});
    QCOMPARE(file.rows(QStringLiteral("SELECT messageid FROM msgrecord_bob")), QStringList{"m3"});
    // Chats without a table get one; their messages do not go to msgrecord.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM msgrecord")), QStringLiteral("0"));
}

void TestDBMessageTables::saveMessage_skipsStoredMessages()
{
    MessageTestFile file;
    // Both records carry "m1" within one batch. The first is stored, the second is passed over,
    // and the save still counts as successful.
    QVERIFY(DBMessage::saveMessage({message(QStringLiteral("bob"), QStringLiteral("r1"), QStringLiteral("m1")),
                                    message(QStringLiteral("bob"), QStringLiteral("r2"), QStringLiteral("m1"))}));
    // The same holds for a message stored by an earlier call: r1 stays and r3 is not written.
    QVERIFY(DBMessage::saveMessage({message(QStringLiteral("bob"), QStringLiteral("r3"), QStringLiteral("m1"))}));
    QCOMPARE(file.rows(QStringLiteral("SELECT id FROM msgrecord_bob")), QStringList{"r1"});

    // Messages without an id are not taken for one another.
    QVERIFY(DBMessage::saveMessage({message(QStringLiteral("bob"), QStringLiteral("r4"), QStringLiteral("")),
                                    message(QStringLiteral("bob"), QStringLiteral("r5"), QStringLiteral(""))}));
    QCOMPARE(file.rows(QStringLiteral("SELECT id FROM msgrecord_bob ORDER BY id")), QStringList({"r1", "r4", "r5"}));
    // The same message id in another chat is another message.
    QVERIFY(DBMessage::saveMessage({message(QStringLiteral("carol"), QStringLiteral("r1"), QStringLiteral("m1"))}));
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM msgrecord_carol")), QStringLiteral("1"));
}

void TestDBMessageTables::saveMessage_failedRecord_isReportedAndOthersKept_data()
{
    QTest::addColumn<QString>("failure");
    // The failures happen at two stages: the first two when the row is inserted, the last two
    // before that, when there is no table to insert into.
    QTest::newRow("row id already taken") << "id";
    QTest::newRow("write refused") << "trigger";
    QTest::newRow("no chat") << "chat";
    QTest::newRow("table cannot be made") << "table";
}

void TestDBMessageTables::saveMessage_failedRecord_isReportedAndOthersKept()
{
    QFETCH(QString, failure);
    MessageTestFile file;
    // This save makes bob's table, which the trigger needs, and puts in "r0", the row id that the
    // first case takes again.
    QVERIFY(DBMessage::saveMessage({message(QStringLiteral("bob"), QStringLiteral("r0"), QStringLiteral("m0"))}));
    DBMessageSave bad = message(QStringLiteral("bob"), QStringLiteral("r2"), QStringLiteral("bad"));
    if (failure == QLatin1String("id")) {
        // The message id remains "bad" and is new to the table, so the record is not skipped as a
        // duplicate and fails on the row id.
        bad.id = QStringLiteral("r0");
    } else if (failure == QLatin1String("trigger")) {
        // Refuses the one message id "bad", leaving the other writes to the same table alone.
        QVERIFY(file.failWritesWhere(QStringLiteral("msgrecord_bob"), QStringLiteral("messageid"),
                                     QStringLiteral("bad")));
    } else if (failure == QLatin1String("chat")) {
        bad.unique_jid.clear();
    } else {
        // A view of that name keeps the table from being made.
        bad.unique_jid = QStringLiteral("blocked");
        // SQLite keeps tables and views in one namespace, so CREATE TABLE fails on this name. The
        // select needs no source; the view is there for its name.
        QVERIFY(file.exec(QStringLiteral("CREATE VIEW msgrecord_blocked AS SELECT 1")));
    }
    // Drops what the setup logged, so the lines checked below come from the save under test.
    file.log().clear();

    // The bad record stands in the middle. r1 before it and r3 after it are both stored although
    // the call returns false, so false means that at least one record failed, not that nothing was
    // written. A repeated call would skip the stored ones by their message ids.
    QVERIFY(!DBMessage::saveMessage({message(QStringLiteral("bob"), QStringLiteral("r1"), QStringLiteral("m1")), bad,
                                     message(QStringLiteral("bob"), QStringLiteral("r3"), QStringLiteral("m3"))}));
    QCOMPARE(file.rows(QStringLiteral("SELECT id FROM msgrecord_bob ORDER BY id")), QStringList({"r0", "r1", "r3"}));
    file.log().sync();
    bool named = false;
    // Whatever the cause, some line at error level has to name the message that was lost; the
    // search covers all lines, as others may be logged too.
    for (const LogCapture::Line &line : file.log().lines())
        named = named || (line.level == LogLine::Error && line.text.contains(QStringLiteral("msgid=bad")));
    QVERIFY2(named, qPrintable(file.log().texts().join(QLatin1Char('\n'))));
    // The full wording is required of the two insert failures alone. For the other two cases the
    // message id in the line above is enough.
    if (failure == QLatin1String("id") || failure == QLatin1String("trigger"))
        QVERIFY(file.log().contains(LogLine::Error,
                                    QStringLiteral("DBMessage::saveMessage( const QString& myjid, const DBMessageSave& "
                                                   "saveData ),ERROR:保存消息失败.msgid=bad，数据库错误:")));
}

void TestDBMessageTables::saveMessage_emptyList()
{
    MessageTestFile file;
    QVERIFY(DBMessage::saveMessage({}));
    // The one table is msgrecord, which is in the file from the start, so an empty batch creates
    // nothing.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")),
             QStringLiteral("1"));
}

void TestDBMessageTables::saveMessage_onAWorkerThread()
{
    MessageTestFile file;
    QList<DBMessageSave> batch;
    // The remainder of 5 spreads the 50 messages over chat0 to chat4, ten for each.
    for (int i = 0; i < 50; ++i)
        batch << message(QStringLiteral("chat%1").arg(i % 5), QStringLiteral("r%1").arg(i), QStringLiteral("m%1").arg(i));
    bool saved = false;
    // The lambda holds references to two locals. This works because the function waits for the
    // thread before it reads saved or leaves; the wait also makes the write to saved visible here.
    QThread *worker = QThread::create([&batch, &saved] { saved = DBMessage::saveMessage(batch); });
    worker->start();
    QVERIFY(worker->wait(30000));
    // A QThread may be deleted once it has finished, not while it runs, so this comes after the
    // wait.
    delete worker;
    QVERIFY(saved);
    for (int chat = 0; chat < 5; ++chat)
        QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM msgrecord_chat%1").arg(chat)), QStringLiteral("10"));
    // The reader on this thread sees what the worker stored.
    QCOMPARE(DBMessage::getMessageByMessageId(QStringLiteral("chat3"), QStringLiteral("m8")).id, QStringLiteral("r8"));
}

void TestDBMessageTables::getMessagesByPage_pagesAndChatsWithoutTable()
{
    MessageTestFile file;
    QVERIFY(file.createChatTable(QStringLiteral("bob")));
    QVERIFY(file.exec(QStringLiteral("BEGIN")));
    // The chat rows share one time, later than that of the msgrecord rows below. Within a group
    // the order therefore has to come from something other than the time.
    for (int i = 0; i < 1200; ++i)
        QVERIFY(file.insertChat(QStringLiteral("bob"), QStringLiteral("c%1").arg(i), QStringLiteral("cm%1").arg(i),
                                QStringLiteral("2024-01-01 10:00:00"), i));
    for (int i = 0; i < 300; ++i)
        QVERIFY(file.insertBase(QStringLiteral("bob"), QStringLiteral("b%1").arg(i), QStringLiteral("bm%1").arg(i),
                                QStringLiteral("2023-01-01 10:00:00"), i));
    // Hidden by readed 3. Were it counted, the total would be 1501 and it would upset the last
    // page.
    QVERIFY(file.insertChat(QStringLiteral("bob"), QStringLiteral("gone"), QStringLiteral("gone"),
                            QStringLiteral("2024-01-01 10:00:00"), 5000, QStringLiteral("x"),
                            {{QStringLiteral("readed"), 3}}));
    // Another chat's row in msgrecord, which must not slip into bob's 300.
    QVERIFY(file.insertBase(QStringLiteral("carol"), QStringLiteral("o1"), QStringLiteral("om1"),
                            QStringLiteral("2023-01-01 10:00:00"), 1));
    QVERIFY(file.exec(QStringLiteral("COMMIT")));

    // With true as the last argument the whole chat comes back, 1200 rows of its table and 300 of
    // msgrecord; with false a page ends after 1000.
    QCOMPARE(DBMessage::getMessagesByPage(QString(), MessageTestFile::me(), QStringLiteral("bob"), 0, true).size(), 1500);
    const QVector<DBMessageSave> first = DBMessage::getMessagesByPage(QString(), MessageTestFile::me(),
                                                                      QStringLiteral("bob"), 0, false);
    // The number is an offset in rows, not a page number: 1000 skips the first page, and 500 of
    // the 1500 rows are left.
    const QVector<DBMessageSave> second = DBMessage::getMessagesByPage(QString(), MessageTestFile::me(),
                                                                       QStringLiteral("bob"), 1000, false);
    QCOMPARE(first.size(), 1000);
    QCOMPARE(second.size(), 500);
    QCOMPARE(first.first().id, QStringLiteral("b0"));
    // The 300 older msgrecord rows come first, so the first page ends 700 rows into the chat
    // table, with c699. The last row c1199 shows that the ids are not sorted as text, where c999
    // would be the last.
    QCOMPARE(second.first().id, QStringLiteral("c700"));
    QCOMPARE(second.last().id, QStringLiteral("c1199"));

    // A chat that has no table of its own is read from msgrecord alone.
    const QVector<DBMessageSave> carol =
        DBMessage::getMessagesByPage(QString(), MessageTestFile::me(), QStringLiteral("carol"), 0, false);
    QCOMPARE(carol.size(), 1);
    QCOMPARE(carol.first().id, QStringLiteral("o1"));
}

void TestDBMessageTables::tableSqlContains_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("column of the table") << "msgrecord_bob" << "picSubDir" << true;
    QTest::newRow("quoted name") << "\"msgrecord_bob\"" << "bIsSecurity" << true;
    // The underscore is found as itself here; the row after it makes the counterpart check.
    QTest::newRow("underscore is no wildcard") << "msgrecord_bob" << "true_content" << true;
    // As a LIKE pattern this would match true_content. The text is looked for literally, and no
    // percent sign stands in the definition.
    QTest::newRow("not in the definition") << "msgrecord_bob" << "true%content" << false;
    // A table that does not exist gives false, the same answer as a text that is not found.
    QTest::newRow("missing table") << "msgrecord_nobody" << "picSubDir" << false;
}

void TestDBMessageTables::tableSqlContains()
{
    QFETCH(QString, table);
    QFETCH(QString, text);
    QFETCH(bool, expected);
    MessageTestFile file;
    // Saving a message is what makes msgrecord_bob; its content does not matter.
    QVERIFY(DBMessage::saveMessage({message(QStringLiteral("bob"), QStringLiteral("r1"), QStringLiteral("m1"))}));
    QCOMPARE(DBMessage::tableSqlContains(table, text), expected);
}

void TestDBMessageTables::messageLookup_goesThroughTheRealTable()
{
    MessageTestFile file;
    // Clearing comes first, so the lookups below rest on what instance() sets up and not on a
    // lookup installed earlier. The other way round the cleared state would remain.
    MessageRowLookup::install(nullptr, nullptr);
    FriendMgrMessageProcess::instance();
    DBMessageSave bobs = message(QStringLiteral("bob"), QStringLiteral("r1"), QStringLiteral("m1"));
    bobs.sequenceId = QStringLiteral("101");
    QVERIFY(DBMessage::saveMessage({bobs}));
    // The same message id in another chat's rows of msgrecord is not bob's.
    QVERIFY(file.insertBase(QStringLiteral("carol"), QStringLiteral("o1"), QStringLiteral("m2"),
                            QStringLiteral("2024-01-01 10:00:00"), 555));
    // bob has his own table and also a row in msgrecord. The three sequence numbers 101, 555 and
    // 303 differ, so each result tells which row was read.
    QVERIFY(file.insertBase(QStringLiteral("bob"), QStringLiteral("b1"), QStringLiteral("m3"),
                            QStringLiteral("2024-01-01 10:00:00"), 303));

    QCOMPARE(MessageRowLookup::chatMessage(QStringLiteral("bob"), QStringLiteral("m1")).sequenceId,
             QStringLiteral("101"));
    // m3 is not in bob's own table, and the lookup goes on to his rows in msgrecord.
    QCOMPARE(MessageRowLookup::chatMessage(QStringLiteral("bob"), QStringLiteral("m3")).sequenceId,
             QStringLiteral("303"));
    // m2 exists, but under carol. The lookup returns a message with an empty sequenceId and does
    // not fall back on the other chat's row.
    QCOMPARE(MessageRowLookup::chatMessage(QStringLiteral("bob"), QStringLiteral("m2")).sequenceId, QString());
    // carol has no table of her own, and the lookup still succeeds from msgrecord.
    QCOMPARE(MessageRowLookup::chatMessage(QStringLiteral("carol"), QStringLiteral("m2")).sequenceId,
             QStringLiteral("555"));
}

FRIENDMGR_TEST_MAIN(TestDBMessageTables)
#include "tst_dbmessagetables.moc"
