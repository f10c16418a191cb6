// The customer-service message tables of agentDataNew.db: one table per chat
// (created, indexed and migrated on save), the batch save over several chats,
// the state changes, and the reads with their fall-back to the shared
// "agentMessage" table.

#include <QThread>
#include <QtTest>

#include <memory>

#include "common/CommonFun.h"
#include "common/MessageRowLookup.h"
#include "db/messages/DBAgentMessage.h"
#include "plugin/HostContext.h"
#include "tests/db/messages/AgentDatabaseFile.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// Set during static initialisation, before main() runs, so userId() has to work without a host
// context having been created.
const QString kMe = TestHostContext::userId();

// Builds a plain type 0 message for a chat. The other fields derive from the id and sequence: id
// "1" gives messageid "mid-1" and "content of 1". Tests look rows up by these values, so a change
// here reaches most expectations below. The chat goes into unique_jid, which decides the table the
// message is stored in.
DBMessageSave message(const QString &chat, const QString &id, qlonglong sequence, int readed = 0,
                      const QString &ztime = QString())
{
    DBMessageSave data;
    data.id = id;
    data.jid = kMe;
    data.unique_jid = chat;
    data.sender = QStringLiteral("Agent");
    data.senderJid = QStringLiteral("agent@x");
    // The last digit of the sequence becomes the seconds, so sequence 12 gives 10:00:02. Times
    // therefore do not follow the sequence beyond 9, and checks on order have to rely on
    // sequenceId.
    data.time = QStringLiteral("2024-05-01 10:00:0%1").arg(sequence % 10);
    data.ztime = ztime.isEmpty() ? data.time + QStringLiteral(".000") : ztime;
    data.content = QStringLiteral("content of ") + id;
    data.true_content = QStringLiteral("true content of ") + id;
    // The existence checks compare against this flag, and the status tests start from "sending"
    // below.
    data.message_flag = QStringLiteral("send");
    data.message_type = 0;
    data.readed = readed;
    data.msgStatus = QStringLiteral("sending");
    data.messageid = QStringLiteral("mid-") + id;
    data.sequenceId = QString::number(sequence);
    return data;
}

// A row of the shared table as older builds stored it for the chat.
QString legacyInsert(const QString &chat, const QString &id, qlonglong sequence, int readed = 0)
{
    // The shared table identifies a chat by the user's full jid followed by the chat's full jid,
    // whereas a chat's own table stores the bare chat id in unique_jid.
    const QString me = CommonFun::toFullJid(kMe);
    // The id is used three times, so id "L2" also gives "legacy L2" and "mid-L2". The sequence
    // becomes the milliseconds of ztime, padded to three digits: 2 gives ".002", so later
    // sequences below 1000 also have later times. All values go in by one arg() call, which does
    // not rescan inserted text for markers. They are pasted between quotes, so ids and chats
    // passed here must not contain an apostrophe.
    return QStringLiteral("INSERT INTO agentMessage (id, jid, unique_jid, sender, time, content, message_type, readed, "
                          "senderJid, ztime, msgStatus, messageid, sequenceId) VALUES ('%1', '%2', '%3', 'Old', "
                          "'2023-01-01 00:00:00', 'legacy %1', 0, %4, 'old@im.x', '2023-01-01 00:00:00.%5', 'receive', "
                          "'mid-%1', %6)")
        .arg(id, me, me + CommonFun::toFullJid(chat), QString::number(readed),
             QString::number(sequence % 1000).rightJustified(3, QLatin1Char('0')), QString::number(sequence));
}

// Keeps the order of the messages, so comparing the result checks the sorting as well as the
// selection.
QStringList ids(const QVector<DBMessageSave> &messages)
{
    QStringList list;
    for (const DBMessageSave &data : messages)
        list.append(data.id);
    return list;
}

} // namespace

// The tests save through DBAgentMessage and inspect the tables with SQL from the fixture. Messages
// go into "agentMessage_" plus the chat id, and rows in the shared table are put there directly
// with legacyInsert(). Some reads fall back to that shared table and others do not, so several
// tests fill both or just the shared one to pin down which is which. An empty log is part of the
// expected result in many of them.
class TestDBAgentMessage : public QObject
{
    Q_OBJECT

private slots:
    void tableName_data();
    void tableName();
    void firstSave_createsTableIndexesAndRemembersIt();
    void save_olderTableGetsLateColumns();
    void tableSqlContains();
    void saveMessage_emptyList();
    void saveMessage_eachRecordInItsOwnChat();
    void saveMessage_singleRecord_noTransactionLeftOpen();
    void saveMessage_duplicateId_loggedOthersStored();
    void saveMessage_storesSecurityFlagAndTypeColumns();
    void saveMessage_onWorkerThread();
    void saveMessage_missingConnection();
    void readMarks();
    void readMarks_missingTable_logged();
    void statusUpdates();
    void sendSuccess_data();
    void sendSuccess();
    void recall_replacesTextAndSetsType();
    void cloudFileAndContent();
    void fileReceiveStatus_data();
    void fileReceiveStatus();
    void videoMessage();
    void updates_missingTableFail();
    void isMessageExist();
    void lastMessageZtime_fallsBack();
    void sequenceIdList();
    void messageByMessageId_fallsBackWithinTheChat();
    void messageBySequence_fallsBack();
    void messagesBySequenceRange();
    void messageByVideoRotate();
    void readStateAndSender();
    void messageLookup_installed();
};

// The name is the prefix plus the chat id exactly as given, with no trimming, case change or
// escaping. Quoting is therefore left to the code that builds SQL from the name. An empty id still
// gives a name that differs from the shared table's by the underscore.
void TestDBAgentMessage::tableName_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("KFCNL1") << QStringLiteral("agentMessage_KFCNL1");
    QTest::newRow("hyphen") << QStringLiteral("a-b") << QStringLiteral("agentMessage_a-b");
    QTest::newRow("unchanged") << QStringLiteral(" A@x ") << QStringLiteral("agentMessage_ A@x ");
    QTest::newRow("empty") << QString() << QStringLiteral("agentMessage_");
}

void TestDBAgentMessage::tableName()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QCOMPARE(DBAgentMessage::agentMessageTableName(id), name);
}

void TestDBAgentMessage::firstSave_createsTableIndexesAndRemembersIt()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // The hyphen makes the table name invalid unless it is quoted, and the double quote has to be
    // doubled inside such a quoted name. One chat id tests both.
    const QString chat = QStringLiteral("a-b\"c");
    DBAgentMessage::saveMessage(kMe, {message(chat, QStringLiteral("1"), 1)});
    // Not const, because the replace() further down works on the string in place. The name holds
    // no apostrophe, so it comes out unchanged.
    QString bare = QStringLiteral("agentMessage_a-b\"c");
    QVERIFY(file.tableNames().contains(bare));
    QCOMPARE(file.rows(QStringLiteral("SELECT name FROM pragma_table_info('agentMessage_a-b\"c')")).join(QLatin1Char(',')),
             QStringLiteral("id,jid,unique_jid,sender,time,content,true_content,message_flag,title_color,message_type,"
                            "receivetime,readed,senderJid,ztime,msgStatus,burnFlag,messageid,videoRotate,extension1,"
                            "extension2,extension3,atlist,sequenceId,picSubDir,bIsSecurity"));
    // SQLite creates an index of its own for the primary key and stores no SQL text for it, so the
    // last condition leaves just the three indexes made by the save.
    QCOMPARE(file.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '")
                       + bare.replace(QLatin1String("'"), QLatin1String("''")) + QStringLiteral("' AND sql IS NOT NULL ORDER BY name")),
             (QStringList{QStringLiteral("agentMessage_a-b\"c_index1"), QStringLiteral("agentMessage_a-b\"c_index_sequenceId"),
                          QStringLiteral("agentMessage_a-b\"c_index_time")}));
    // The host context must know the table under its plain, unescaped name, as a lookup with any
    // other spelling would miss it.
    QVERIFY(file.context().hasAgentMsgTable(QStringLiteral("agentMessage_a-b\"c")));
    QCOMPARE(file.value(QStringLiteral("SELECT id || '|' || messageid FROM \"agentMessage_a-b\"\"c\"")),
             QStringLiteral("1|mid-1"));

    // The next save of the chat finds the table and adds its row.
    DBAgentMessage::saveMessage(kMe, {message(chat, QStringLiteral("2"), 2)});
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM \"agentMessage_a-b\"\"c\"")), QStringLiteral("2"));
    QVERIFY(file.log().texts().isEmpty());
}

void TestDBAgentMessage::save_olderTableGetsLateColumns()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // The columns of the current table without the last two, picSubDir and bIsSecurity. The save
    // has to add both before its insert can name them.
    QVERIFY(file.exec(QStringLiteral("CREATE TABLE agentMessage_old (id VARCHAR(20) PRIMARY KEY, jid VARCHAR(100), "
                                     "unique_jid VARCHAR(100), sender VARCHAR(100), time VARCHAR(100), content TEXT, "
                                     "true_content TEXT, message_flag VARCHAR(20), title_color VARCHAR(20), "
                                     "message_type INT, receivetime VARCHAR(100), readed INT, senderJid VARCHAR(100), "
                                     "ztime VARCHAR(100), msgStatus VARCHAR(20), burnFlag VARCHAR(10), messageid "
                                     "VARCHAR(100), videoRotate VARCHAR(5), extension1 VARCHAR(100), extension2 "
                                     "VARCHAR(100), extension3 VARCHAR(20), atlist TEXT, sequenceId INT64)")));
    // A row from before the change, to show that adding the columns keeps existing data.
    QVERIFY(file.exec(QStringLiteral("INSERT INTO agentMessage_old (id, messageid, sequenceId) VALUES ('0', 'm0', 0)")));
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("old"), QStringLiteral("1"), 1)});
    // The older row has NULL in both new columns. The new row stores 0 for its security flag,
    // while its picSubDir stays NULL because the message has none.
    QCOMPARE(file.rows(QStringLiteral("SELECT id, picSubDir, bIsSecurity FROM agentMessage_old ORDER BY id")),
             (QStringList{QStringLiteral("0|<null>|<null>"), QStringLiteral("1|<null>|0")}));
    QVERIFY(file.log().texts().isEmpty());
}

// The search ignores case, and a table that does not exist gives false and not an error.
void TestDBAgentMessage::tableSqlContains()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QVERIFY(DBAgentMessage::tableSqlContains(QStringLiteral("agentMessage"), QStringLiteral("picSubDir")));
    QVERIFY(DBAgentMessage::tableSqlContains(QStringLiteral("agentMessage"), QStringLiteral("PICSUBDIR")));
    QVERIFY(!DBAgentMessage::tableSqlContains(QStringLiteral("agentMessage"), QStringLiteral("noSuchColumn")));
    QVERIFY(!DBAgentMessage::tableSqlContains(QStringLiteral("agentMessage_none"), QStringLiteral("id")));
    // Wildcards of the text are taken literally.
    QVERIFY(!DBAgentMessage::tableSqlContains(QStringLiteral("agentMessage"), QStringLiteral("pic_ubDir")));
}

// With no record there is no chat to take a table name from, so the set of tables must stay as it
// was.
void TestDBAgentMessage::saveMessage_emptyList()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    const QStringList before = file.tableNames();
    DBAgentMessage::saveMessage(kMe, {});
    QCOMPARE(file.tableNames(), before);
}

// The chats are interleaved as c1, c2, c1, c3, so a save that took the table from the first
// record, or from the previous one, would put a row in the wrong place.
void TestDBAgentMessage::saveMessage_eachRecordInItsOwnChat()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("1"), 1),
                                      message(QStringLiteral("c2"), QStringLiteral("2"), 2),
                                      message(QStringLiteral("c1"), QStringLiteral("3"), 3),
                                      message(QStringLiteral("c3"), QStringLiteral("4"), 4)});
    QCOMPARE(file.rows(QStringLiteral("SELECT id, unique_jid FROM agentMessage_c1 ORDER BY id")),
             (QStringList{QStringLiteral("1|c1"), QStringLiteral("3|c1")}));
    QCOMPARE(file.rows(QStringLiteral("SELECT id FROM agentMessage_c2")), QStringList{QStringLiteral("2")});
    QCOMPARE(file.rows(QStringLiteral("SELECT id FROM agentMessage_c3")), QStringList{QStringLiteral("4")});
    // New messages go to the chat tables alone. The shared table gets no copy.
    QVERIFY(file.rows(QStringLiteral("SELECT id FROM agentMessage")).isEmpty());
    QSqlDatabase main = *file.context().agentDatabase();
    // The commit must be refused, as SQLite does when no transaction is active. Success would mean
    // that the save had left one open on the shared connection.
    QVERIFY(!main.commit());
    QVERIFY(file.log().texts().isEmpty());
}

// A list of one record needs its own check, because the save may treat it differently from a
// longer list, and it too must leave the connection without an open transaction.
void TestDBAgentMessage::saveMessage_singleRecord_noTransactionLeftOpen()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("1"), 1)});
    QSqlDatabase main = *file.context().agentDatabase();
    QVERIFY(!main.commit());
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM agentMessage_c1")), QStringLiteral("1"));
}

void TestDBAgentMessage::saveMessage_duplicateId_loggedOthersStored()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("1"), 1)});
    // Has the id of the stored row but another sequence and text. The id is the primary key, so
    // the insert clashes, and the stored row must win.
    DBMessageSave again = message(QStringLiteral("c1"), QStringLiteral("1"), 9);
    again.content = QStringLiteral("replaced?");
    // The clashing record sits between two good ones, so both the work before it and the work
    // after it must survive the failure.
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("0"), 0), again,
                                      message(QStringLiteral("c1"), QStringLiteral("2"), 2)});
    QCOMPARE(file.rows(QStringLiteral("SELECT id, content FROM agentMessage_c1 ORDER BY id")),
             (QStringList{QStringLiteral("0|content of 0"), QStringLiteral("1|content of 1"),
                          QStringLiteral("2|content of 2")}));
    // The log names the record by its messageid "mid-1", not by its id, and the driver's text
    // follows the separator.
    QCOMPARE(file.log().count(LogLine::Error, QStringLiteral("DBAgentMessage::saveMessage(myjid, saveList,dataBase),"
                                                             "ERROR:保存消息失败.msgid=mid-1，数据库错误:")),
             1);
}

// The three extension columns are shared by the message types, and the type decides which fields
// of the record go into them. A wrong pairing would store the data without an error, so both the
// raw columns and the record read back are checked.
void TestDBAgentMessage::saveMessage_storesSecurityFlagAndTypeColumns()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBMessageSave secure = message(QStringLiteral("c1"), QStringLiteral("1"), 1);
    secure.bIsSecurity = true;
    // For type 38 extension1, extension2 and extension3 take typeText18, typeNumber4 and
    // typeText19.
    DBMessageSave type38 = message(QStringLiteral("c1"), QStringLiteral("2"), 2);
    type38.message_type = 38;
    type38.typeText18 = QStringLiteral("e1");
    type38.typeNumber4 = 5;
    type38.typeText19 = QStringLiteral("e3");
    // For type 60 extension1 takes typeNumber1 as the text "12".
    DBMessageSave type60 = message(QStringLiteral("c1"), QStringLiteral("3"), 3);
    type60.message_type = 60;
    type60.typeNumber1 = 12;
    DBAgentMessage::saveMessage(kMe, {secure, type38, type60});
    // The unused columns differ by type: a type 0 message leaves NULL, 0 and NULL, while type 60
    // leaves empty texts in the last two.
    QCOMPARE(file.rows(QStringLiteral("SELECT id, bIsSecurity, extension1, extension2, extension3 FROM agentMessage_c1 "
                                      "ORDER BY id")),
             (QStringList{QStringLiteral("1|1|<null>|0|<null>"), QStringLiteral("2|0|e1|5|e3"),
                          QStringLiteral("3|0|12||")}));
    const DBMessageSave read = DBAgentMessage::getMessageByMessageId(QStringLiteral("c1"), QStringLiteral("mid-1"));
    QVERIFY(read.bIsSecurity);
    // Reading must apply the same pairing backwards, so that 5 and 12 return in the fields they
    // were saved from.
    QCOMPARE(DBAgentMessage::getMessageByMessageId(QStringLiteral("c1"), QStringLiteral("mid-2")).typeNumber4, 5);
    QCOMPARE(DBAgentMessage::getMessageByMessageId(QStringLiteral("c1"), QStringLiteral("mid-3")).typeNumber1, 12);
}

// Qt allows a database connection to be used only in the thread that created it, so a save from a
// worker needs a connection other than the main one. The rows must nevertheless be visible to the
// main thread afterwards.
void TestDBAgentMessage::saveMessage_onWorkerThread()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QList<DBMessageSave> list;
    // Odd numbers go to c1 and even ones to c2, ten each, with the loop index as both id and
    // sequence.
    for (int i = 0; i < 20; ++i)
        list.append(message(i % 2 ? QStringLiteral("c1") : QStringLiteral("c2"), QString::number(i), i));
    // The lambda holds its own copy of the list, and the unique_ptr deletes the thread object,
    // which QThread::create() leaves to the caller.
    std::unique_ptr<QThread> worker(QThread::create([list] {
        DBAgentMessage::saveMessage(kMe, list);
        DBAgentMessage::updateMessagesReaded(kMe, QStringLiteral("c1"), 0, 9);
    }));
    worker->start();
    // The main thread must not look at the tables before the worker has finished. The limit keeps
    // a blocked database from hanging the test run.
    QVERIFY(worker->wait(30000));
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM agentMessage_c1")), QStringLiteral("10"));
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM agentMessage_c2 WHERE readed = 0")), QStringLiteral("10"));
    // The range 0 to 9 holds the odd sequences 1, 3, 5, 7 and 9 of c1, hence 5. The ten rows of c2
    // stay unread, although their sequences overlap the range.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM agentMessage_c1 WHERE readed = 1")), QStringLiteral("5"));
    QCOMPARE(DBAgentMessage::getMessageBySequence(kMe, QStringLiteral("c2"), 4).id, QStringLiteral("4"));
    QVERIFY(file.log().texts().isEmpty());
}

// With the connection gone the save must still go through both records and log each of them,
// besides the failure to create the table.
void TestDBAgentMessage::saveMessage_missingConnection()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    file.closeDatabase();
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("1"), 1),
                                      message(QStringLiteral("c1"), QStringLiteral("2"), 2)});
    // The text stops before the message id, so that it matches the lines of both records.
    QCOMPARE(file.log().count(LogLine::Error, QStringLiteral("DBAgentMessage::saveMessage(myjid, saveList,dataBase),"
                                                             "ERROR:保存消息失败.msgid=")),
             2);
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBAgentMessage::createMessageTableByChatUid(),ERROR:")));
    QVERIFY(!file.tableNames().contains(QStringLiteral("agentMessage_c1")));
}

void TestDBAgentMessage::readMarks()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // Message 2 starts with readed 3, the mark of a deleted message. The calls below must not
    // overwrite it with 1, as that would bring the message back as a read one.
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("1"), 1),
                                      message(QStringLiteral("c1"), QStringLiteral("2"), 2, 3),
                                      message(QStringLiteral("c1"), QStringLiteral("3"), 3),
                                      message(QStringLiteral("c1"), QStringLiteral("4"), 4),
                                      message(QStringLiteral("c1"), QStringLiteral("5"), 5)});
    DBAgentMessage::updateMessageReadedBySequence(kMe, QStringLiteral("c1"), QStringLiteral("1"));
    DBAgentMessage::updateMessageReadedBySequence(kMe, QStringLiteral("c1"), QStringLiteral("2"));
    // Both ends belong to the range: 3 and 4 become read, while 2 is inside it and keeps its 3.
    DBAgentMessage::updateMessagesReaded(kMe, QStringLiteral("c1"), 2, 4);
    // The start lies after the end, so the range is empty: message 5 stays unread and nothing is
    // logged.
    DBAgentMessage::updateMessagesReaded(kMe, QStringLiteral("c1"), 5, 4);
    QCOMPARE(file.rows(QStringLiteral("SELECT sequenceId, readed FROM agentMessage_c1 ORDER BY sequenceId")),
             (QStringList{QStringLiteral("1|1"), QStringLiteral("2|3"), QStringLiteral("3|1"), QStringLiteral("4|1"),
                          QStringLiteral("5|0")}));
    QVERIFY(file.log().texts().isEmpty());
}

// Marking messages in a chat without a table fails in the database and must leave a log line. The
// range version names the end of its range, here 9.
void TestDBAgentMessage::readMarks_missingTable_logged()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentMessage::updateMessageReadedBySequence(kMe, QStringLiteral("none"), QStringLiteral("7"));
    DBAgentMessage::updateMessagesReaded(kMe, QStringLiteral("none"), 1, 9);
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBAgentMessage::updateMessageReadedBySequence(),ERROR:"
                                                               "更新消息为已读失败2.strSequence=7")));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBAgentMessage::updateMessagesReaded(),ERROR:"
                                                               "更新消息为已读失败22.nEndSequence=9")));
}

void TestDBAgentMessage::statusUpdates()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QList<DBMessageSave> list;
    for (int i = 1; i <= 5; ++i)
        list.append(message(QStringLiteral("c1"), QString::number(i), i));
    DBAgentMessage::saveMessage(kMe, list);
    // The single update takes its sequence as text, the range update below takes numbers. Message
    // 2 is touched by neither and keeps "sending".
    DBAgentMessage::updateMessageStatus(kMe, QStringLiteral("c1"), QStringLiteral("1"), QStringLiteral("burn"));
    // Covers 3 and 4 with both ends included. The apostrophe checks that the status is passed on
    // as a value.
    DBAgentMessage::updateMessagesStatus(kMe, QStringLiteral("c1"), 3, 4, QStringLiteral("read'it"));
    // An empty range, as the start lies after the end, so message 5 must not receive "never".
    DBAgentMessage::updateMessagesStatus(kMe, QStringLiteral("c1"), 5, 4, QStringLiteral("never"));
    QCOMPARE(file.rows(QStringLiteral("SELECT sequenceId, msgStatus FROM agentMessage_c1 ORDER BY sequenceId")),
             (QStringList{QStringLiteral("1|burn"), QStringLiteral("2|sending"), QStringLiteral("3|read'it"),
                          QStringLiteral("4|read'it"), QStringLiteral("5|sending")}));
}

// The server's stamp is stored as it is in ztime, while time gets it cut to whole seconds, and
// just when it can be read as a time.
void TestDBAgentMessage::sendSuccess_data()
{
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("ztime");
    QTest::newRow("milliseconds") << QStringLiteral("2019-05-06 10:11:12.345") << QStringLiteral("2019-05-06 10:11:12")
                                  << QStringLiteral("2019-05-06 10:11:12.345");
    QTest::newRow("seconds only") << QStringLiteral("2019-05-06 10:11:12") << QStringLiteral("2019-05-06 10:11:12")
                                  << QStringLiteral("2019-05-06 10:11:12");
    // "soon" cannot be parsed, so time keeps the 10:00:01 that message() derived from sequence 1,
    // yet ztime still becomes "soon".
    QTest::newRow("not a time keeps the time") << QStringLiteral("soon") << QStringLiteral("2024-05-01 10:00:01")
                                               << QStringLiteral("soon");
}

void TestDBAgentMessage::sendSuccess()
{
    QFETCH(QString, stamp);
    QFETCH(QString, time);
    QFETCH(QString, ztime);
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("1"), 1)});
    // The row is found by its messageid, because the local sequence 1 is just being replaced by
    // the final one, 77. The status moves from "sending" to "receive" in the same call.
    DBAgentMessage::updateMessageSendSuccess(kMe, QStringLiteral("c1"), QStringLiteral("mid-1"), QStringLiteral("77"), stamp);
    QCOMPARE(file.rows(QStringLiteral("SELECT msgStatus, sequenceId, time, ztime FROM agentMessage_c1")),
             QStringList{QStringLiteral("receive|77|") + time + QStringLiteral("|") + ztime});
}

void TestDBAgentMessage::recall_replacesTextAndSetsType()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("1"), 1),
                                      message(QStringLiteral("c1"), QStringLiteral("2"), 2)});
    // A recall overwrites both texts, so the original wording is gone from the row. The null
    // second text is stored as an empty text, not as NULL, and the row becomes type 41 with status
    // "recall".
    DBAgentMessage::recallMessageBySequence(kMe, QStringLiteral("c1"), 1, QStringLiteral("A message was recalled"),
                                            QString());
    // No message has sequence 99. That is not an error: no row changes and the log stays empty.
    DBAgentMessage::recallMessageBySequence(kMe, QStringLiteral("c1"), 99, QStringLiteral("x"), QStringLiteral("y"));
    QCOMPARE(file.rows(QStringLiteral("SELECT id, content, true_content, message_type, msgStatus FROM agentMessage_c1 "
                                      "ORDER BY id")),
             (QStringList{QStringLiteral("1|A message was recalled||41|recall"),
                          QStringLiteral("2|content of 2|true content of 2|0|sending")}));
    QVERIFY(file.log().texts().isEmpty());
}

void TestDBAgentMessage::cloudFileAndContent()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("1"), 1)});
    // The notice text goes into the atlist column, and its apostrophe must survive.
    QVERIFY(DBAgentMessage::updateCloudFileMessageStatus(QStringLiteral("notice'1"), kMe, QStringLiteral("c1"), 1));
    // There is no message 5, and the result is still true. True means that the statement ran, not
    // that a row was changed.
    QVERIFY(DBAgentMessage::updateCloudFileMessageStatus(QStringLiteral("n"), kMe, QStringLiteral("c1"), 5));
    DBAgentMessage::updateMessageContent(QStringLiteral("c1"), QStringLiteral("mid-1"), QStringLiteral("new 'text'"));
    QCOMPARE(file.rows(QStringLiteral("SELECT atlist, content FROM agentMessage_c1")),
             QStringList{QStringLiteral("notice'1|new 'text'")});
}

// In the plain case extension3 records the outcome, 4 for received and 6 for not received, and a
// path replaces extension1. In the transmit case just the path is written.
void TestDBAgentMessage::fileReceiveStatus_data()
{
    QTest::addColumn<bool>("received");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("transmit");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("stored");   // extension1|extension3
    QTest::newRow("transmit with path") << true << QStringLiteral("/tmp/f") << true << true << QStringLiteral("/tmp/f|x3");
    // A transmit without a path has nothing to write, so it is the one row that returns false, and
    // both columns keep their values.
    QTest::newRow("transmit without path") << true << QString() << true << false << QStringLiteral("x1|x3");
    QTest::newRow("received with path") << true << QStringLiteral("/tmp/f") << false << true << QStringLiteral("/tmp/f|4");
    // A missing path must not wipe the stored one: extension1 stays "x1" while the state still
    // changes to 4.
    QTest::newRow("received without path") << true << QString() << false << true << QStringLiteral("x1|4");
    QTest::newRow("not received") << false << QString() << false << true << QStringLiteral("x1|6");
}

void TestDBAgentMessage::fileReceiveStatus()
{
    QFETCH(bool, received);
    QFETCH(QString, path);
    QFETCH(bool, transmit);
    QFETCH(bool, result);
    QFETCH(QString, stored);
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBMessageSave data = message(QStringLiteral("c1"), QStringLiteral("1"), 1);
    // For type 5 extension1 takes typeText11 and extension3 takes typeText9, so the row starts out
    // as "x1|x3" and each change in the table above can be seen.
    data.message_type = 5;
    data.typeText11 = QStringLiteral("x1");
    data.typeText9 = QStringLiteral("x3");
    DBAgentMessage::saveMessage(kMe, {data});
    QCOMPARE(DBAgentMessage::updateFileMsgRecevieStatus(QStringLiteral("c1"), QStringLiteral("mid-1"), received, path,
                                                        transmit),
             result);
    QCOMPARE(file.value(QStringLiteral("SELECT extension1 || '|' || extension3 FROM agentMessage_c1")), stored);
}

void TestDBAgentMessage::videoMessage()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBMessageSave video = message(QStringLiteral("c1"), QStringLiteral("1"), 1);
    video.message_type = 4;
    // Saved before the three texts are set, so what is found in the columns later can only come
    // from the update.
    DBAgentMessage::saveMessage(kMe, {video});
    video.typeText3 = QStringLiteral("url");
    video.typeText4 = QStringLiteral("pic");
    video.typeText6 = QStringLiteral("2");
    // For type 4 extension1, extension2 and extension3 take typeText3, typeText4 and typeText6.
    QVERIFY(DBAgentMessage::updataVideoMessage(video));
    QCOMPARE(file.value(QStringLiteral("SELECT extension1 || '|' || extension2 || '|' || extension3 FROM agentMessage_c1")),
             QStringLiteral("url|pic|2"));

    DBMessageSave type3 = video;
    // Type 3 fills extension2 from typeText8, so the same row changes from "pic" to "size". The
    // type of the record passed in decides this, as the stored row is still of type 4.
    type3.message_type = 3;
    type3.typeText8 = QStringLiteral("size");
    QVERIFY(DBAgentMessage::updataVideoMessage(type3));
    QCOMPARE(file.value(QStringLiteral("SELECT extension2 FROM agentMessage_c1")), QStringLiteral("size"));

    DBMessageSave unknown = video;
    unknown.messageid = QStringLiteral("not stored");
    // An unknown messageid changes no row and still returns true, as the statement itself
    // succeeded.
    QVERIFY(DBAgentMessage::updataVideoMessage(unknown));

    DBMessageSave other = video;
    // Type 5 is not handled by this update: it must return false, log an error and leave "url" in
    // place.
    other.message_type = 5;
    other.typeText3 = QStringLiteral("changed");
    QVERIFY(!DBAgentMessage::updataVideoMessage(other));
    QCOMPARE(file.value(QStringLiteral("SELECT extension1 FROM agentMessage_c1")), QStringLiteral("url"));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBAgentMessage::updataVideoMessage(),ERROR:")));
}

// Updates must not create a chat's table or turn to the shared one. The functions with a result
// return false, and afterwards neither table shows a trace of the calls.
void TestDBAgentMessage::updates_missingTableFail()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBMessageSave video = message(QStringLiteral("none"), QStringLiteral("1"), 1);
    video.message_type = 4;
    QVERIFY(!DBAgentMessage::updataVideoMessage(video));
    QVERIFY(!DBAgentMessage::updateCloudFileMessageStatus(QStringLiteral("n"), kMe, QStringLiteral("none"), 1));
    QVERIFY(!DBAgentMessage::updateFileMsgRecevieStatus(QStringLiteral("none"), QStringLiteral("m"), true,
                                                        QStringLiteral("/p"), false));
    DBAgentMessage::updateMessageStatus(kMe, QStringLiteral("none"), QStringLiteral("1"), QStringLiteral("s"));
    QVERIFY(!file.tableNames().contains(QStringLiteral("agentMessage_none")));
    QVERIFY(file.rows(QStringLiteral("SELECT id FROM agentMessage")).isEmpty());
}

void TestDBAgentMessage::isMessageExist()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // The readed values 0, 1 and 3 separate the cases of the last argument: when it is true, an
    // unread message does not count as existing, while 1 and 3 both do.
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("1"), 1, 0),
                                      message(QStringLiteral("c1"), QStringLiteral("2"), 2, 1),
                                      message(QStringLiteral("c1"), QStringLiteral("3"), 3, 3)});
    QVERIFY(file.exec(legacyInsert(QStringLiteral("c2"), QStringLiteral("9"), 9, 1)));
    QVERIFY(DBAgentMessage::isMessageExist(QStringLiteral("c1"), QStringLiteral("mid-1"), QStringLiteral("send"), false));
    QVERIFY(!DBAgentMessage::isMessageExist(QStringLiteral("c1"), QStringLiteral("mid-1"), QStringLiteral("send"), true));
    QVERIFY(DBAgentMessage::isMessageExist(QStringLiteral("c1"), QStringLiteral("mid-2"), QStringLiteral("send"), true));
    QVERIFY(DBAgentMessage::isMessageExist(QStringLiteral("c1"), QStringLiteral("mid-3"), QStringLiteral("send"), true));
    // The message is there, but it was stored with the flag "send", so asking for "recv" must
    // fail.
    QVERIFY(!DBAgentMessage::isMessageExist(QStringLiteral("c1"), QStringLiteral("mid-1"), QStringLiteral("recv"), false));
    // An empty messageid cannot identify a message and gives false.
    QVERIFY(!DBAgentMessage::isMessageExist(QStringLiteral("c1"), QString(), QStringLiteral("send"), false));
    // The shared table is not consulted.
    QVERIFY(!DBAgentMessage::isMessageExist(QStringLiteral("c2"), QStringLiteral("mid-9"), QString(), false));
}

void TestDBAgentMessage::lastMessageZtime_fallsBack()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // Neither a chat table nor a shared row exists yet, so the answer is an empty text.
    QCOMPARE(DBAgentMessage::getLastMessageZtime(kMe, QStringLiteral("c1")), QString());
    QVERIFY(file.exec(legacyInsert(QStringLiteral("c1"), QStringLiteral("L1"), 1)));
    QVERIFY(file.exec(legacyInsert(QStringLiteral("c1"), QStringLiteral("L2"), 2)));
    // A deleted message, readed 3, with the latest time of this chat. It must be passed over, so
    // the answer is ".002" from L2 and not ".003". L4 is later still but belongs to another chat.
    QVERIFY(file.exec(legacyInsert(QStringLiteral("c1"), QStringLiteral("L3"), 3, 3)));
    QVERIFY(file.exec(legacyInsert(QStringLiteral("other"), QStringLiteral("L4"), 4)));
    QCOMPARE(DBAgentMessage::getLastMessageZtime(kMe, QStringLiteral("c1")), QStringLiteral("2023-01-01 00:00:00.002"));
    // A chat table that holds only deleted rows still answers from the shared table.
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("1"), 1, 3,
                                              QStringLiteral("2024-06-01 00:00:00.000"))});
    QCOMPARE(DBAgentMessage::getLastMessageZtime(kMe, QStringLiteral("c1")), QStringLiteral("2023-01-01 00:00:00.002"));
    // Once the chat's own table has a row that is not deleted, it answers alone. The latest of
    // those times is 2 May; the deleted row of 1 June is still ignored. A read message counts like
    // an unread one.
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("2"), 2, 0,
                                              QStringLiteral("2024-05-01 00:00:00.000")),
                                      message(QStringLiteral("c1"), QStringLiteral("3"), 3, 1,
                                              QStringLiteral("2024-05-02 00:00:00.000"))});
    QCOMPARE(DBAgentMessage::getLastMessageZtime(kMe, QStringLiteral("c1")), QStringLiteral("2024-05-02 00:00:00.000"));
}

void TestDBAgentMessage::sequenceIdList()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // Sequences 2, 5 and 9 exist just in the shared table at first, and the chat has no table of
    // its own. The 4 belongs to another chat and must not appear.
    for (int sequence : {2, 5, 9})
        QVERIFY(file.exec(legacyInsert(QStringLiteral("c1"), QStringLiteral("L%1").arg(sequence), sequence)));
    QVERIFY(file.exec(legacyInsert(QStringLiteral("other"), QStringLiteral("O"), 4)));
    QCOMPARE(DBAgentMessage::getSequenceIdList(kMe, QStringLiteral("c1"), 1, 9),
             (QStringList{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("9")}));
    // The own rows 10, 5 and 3 are saved out of order, and 5 is also in the shared table.
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("a"), 10),
                                      message(QStringLiteral("c1"), QStringLiteral("b"), 5),
                                      message(QStringLiteral("c1"), QStringLiteral("c"), 3)});
    // Both tables contribute here, unlike in the reads that fall back. The order is numeric, as 9
    // comes before 10, and the 5 held by both tables is listed twice. Shared sequence 2 lies
    // outside the range.
    QCOMPARE(DBAgentMessage::getSequenceIdList(kMe, QStringLiteral("c1"), 3, 10),
             (QStringList{QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("9"),
                          QStringLiteral("10")}));
    QVERIFY(DBAgentMessage::getSequenceIdList(kMe, QStringLiteral("c1"), 11, 20).isEmpty());
}

void TestDBAgentMessage::messageByMessageId_fallsBackWithinTheChat()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QVERIFY(file.exec(legacyInsert(QStringLiteral("KFCNL1"), QStringLiteral("L1"), 1)));
    QVERIFY(file.exec(legacyInsert(QStringLiteral("KFCNL2"), QStringLiteral("L2"), 2)));
    // The chat has no table yet, so the row must come from the shared table.
    const DBMessageSave legacy = DBAgentMessage::getMessageByMessageId(QStringLiteral("KFCNL1"), QStringLiteral("mid-L1"));
    QCOMPARE(legacy.id, QStringLiteral("L1"));
    QCOMPARE(legacy.content, QStringLiteral("legacy L1"));
    QCOMPARE(legacy.sequenceId, QStringLiteral("1"));
    // The shared row stores the joined full jids, but the reader gets the bare chat id back, the
    // same form that a chat's own table holds.
    QCOMPARE(legacy.unique_jid, QStringLiteral("KFCNL1"));
    // Another chat's message id is no answer.
    QVERIFY(DBAgentMessage::getMessageByMessageId(QStringLiteral("KFCNL1"), QStringLiteral("mid-L2")).id.isEmpty());

    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("KFCNL1"), QStringLiteral("n1"), 5)});
    const DBMessageSave own = DBAgentMessage::getMessageByMessageId(QStringLiteral("KFCNL1"), QStringLiteral("mid-n1"));
    QCOMPARE(own.id, QStringLiteral("n1"));
    QCOMPARE(own.content, QStringLiteral("content of n1"));
    QCOMPARE(own.sequenceId, QStringLiteral("5"));
    // With its own table the chat still finds what only the shared table holds.
    QCOMPARE(DBAgentMessage::getMessageByMessageId(QStringLiteral("KFCNL1"), QStringLiteral("mid-L1")).id,
             QStringLiteral("L1"));
    const DBMessageSave none = DBAgentMessage::getMessageByMessageId(QStringLiteral("KFCNL1"), QStringLiteral("x'y"));
    QVERIFY(none.id.isEmpty());
    // A miss is recognised by its empty id. Other fields can still carry defaults, such as "F" in
    // burnFlag.
    QCOMPARE(none.burnFlag, QStringLiteral("F"));
}

void TestDBAgentMessage::messageBySequence_fallsBack()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QVERIFY(file.exec(legacyInsert(QStringLiteral("c1"), QStringLiteral("L1"), 1)));
    QVERIFY(file.exec(legacyInsert(QStringLiteral("c2"), QStringLiteral("L7"), 7)));
    QCOMPARE(DBAgentMessage::getMessageBySequence(kMe, QStringLiteral("c1"), 1).id, QStringLiteral("L1"));
    // Sequence 7 exists in the shared table, but for c2. Sequences are counted per chat, so the
    // number alone must not find it.
    QVERIFY(DBAgentMessage::getMessageBySequence(kMe, QStringLiteral("c1"), 7).id.isEmpty());
    // Now sequence 1 exists in both tables, and the chat's own row must win over the shared one.
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("n1"), 1)});
    QCOMPARE(DBAgentMessage::getMessageBySequence(kMe, QStringLiteral("c1"), 1).id, QStringLiteral("n1"));
}

// This read merges the two tables and keeps deleted messages, unlike the read of the last message
// time, so callers have to look at readed themselves.
void TestDBAgentMessage::messagesBySequenceRange()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QVERIFY(file.exec(legacyInsert(QStringLiteral("c1"), QStringLiteral("L2"), 2)));
    QVERIFY(file.exec(legacyInsert(QStringLiteral("c1"), QStringLiteral("L6"), 6, 3)));
    QVERIFY(file.exec(legacyInsert(QStringLiteral("other"), QStringLiteral("O3"), 3)));
    QCOMPARE(ids(DBAgentMessage::getMessagesBySequenceRange(kMe, QStringLiteral("c1"), 1, 10)),
             (QStringList{QStringLiteral("L2"), QStringLiteral("L6")}));
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("n4"), 4, 3),
                                      message(QStringLiteral("c1"), QStringLiteral("n1"), 1),
                                      message(QStringLiteral("c1"), QStringLiteral("n12"), 12)});
    const QVector<DBMessageSave> range = DBAgentMessage::getMessagesBySequenceRange(kMe, QStringLiteral("c1"), 1, 6);
    // Rows of both tables alternate in sequence order: 1, 2, 4, 6. A result that just appended one
    // table to the other would fail here, and n12 lies outside the range.
    QCOMPARE(ids(range), (QStringList{QStringLiteral("n1"), QStringLiteral("L2"), QStringLiteral("n4"), QStringLiteral("L6")}));
    // Index 1 is L2 from the shared table, whose joined jids must be turned into the bare chat id.
    QCOMPARE(range.at(1).unique_jid, QStringLiteral("c1"));
    QCOMPARE(range.at(2).readed, 3);
    QVERIFY(DBAgentMessage::getMessagesBySequenceRange(kMe, QStringLiteral("c1"), 20, 30).isEmpty());
}

void TestDBAgentMessage::messageByVideoRotate()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBMessageSave video = message(QStringLiteral("c1"), QStringLiteral("1"), 1);
    // typeText7 is the field that this lookup searches by. The apostrophe shows that the text is
    // passed as a value on saving and on reading.
    video.typeText7 = QStringLiteral("9'0");
    DBAgentMessage::saveMessage(kMe, {video});
    QCOMPARE(DBAgentMessage::getMessageByVideoRotate(QStringLiteral("c1"), QStringLiteral("9'0")).id, QStringLiteral("1"));
    QVERIFY(DBAgentMessage::getMessageByVideoRotate(QStringLiteral("c1"), QStringLiteral("180")).id.isEmpty());
    // A chat without a table gives an empty record, not a failure.
    QVERIFY(DBAgentMessage::getMessageByVideoRotate(QStringLiteral("none"), QStringLiteral("9'0")).id.isEmpty());
}

void TestDBAgentMessage::readStateAndSender()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // The four readed values do not match the returned states one to one: 0 and 2 both give state
    // 1, 1 gives 2, and 3 gives 3.
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("c1"), QStringLiteral("1"), 1, 0),
                                      message(QStringLiteral("c1"), QStringLiteral("2"), 2, 1),
                                      message(QStringLiteral("c1"), QStringLiteral("3"), 3, 3),
                                      message(QStringLiteral("c1"), QStringLiteral("4"), 4, 2)});
    QVERIFY(file.exec(legacyInsert(QStringLiteral("c2"), QStringLiteral("L1"), 1, 1)));
    QCOMPARE(DBAgentMessage::getMessageReadState(kMe, QStringLiteral("c1"), QStringLiteral("1")), 1);
    QCOMPARE(DBAgentMessage::getMessageReadState(kMe, QStringLiteral("c1"), QStringLiteral("2")), 2);
    QCOMPARE(DBAgentMessage::getMessageReadState(kMe, QStringLiteral("c1"), QStringLiteral("3")), 3);
    QCOMPARE(DBAgentMessage::getMessageReadState(kMe, QStringLiteral("c1"), QStringLiteral("4")), 1);
    // State 0 means that no such message was found. An unknown sequence, an empty one and a chat
    // that has rows just in the shared table all give it.
    QCOMPARE(DBAgentMessage::getMessageReadState(kMe, QStringLiteral("c1"), QStringLiteral("9")), 0);
    QCOMPARE(DBAgentMessage::getMessageReadState(kMe, QStringLiteral("c1"), QString()), 0);
    QCOMPARE(DBAgentMessage::getMessageReadState(kMe, QStringLiteral("c2"), QStringLiteral("1")), 0);
    // A hit gives two entries, the name first and then the jid. A miss gives an empty list, so
    // callers must check the size before taking an entry.
    QCOMPARE(DBAgentMessage::getMessageSender(kMe, QStringLiteral("c1"), QStringLiteral("2")),
             (QStringList{QStringLiteral("Agent"), QStringLiteral("agent@x")}));
    QVERIFY(DBAgentMessage::getMessageSender(kMe, QStringLiteral("c1"), QStringLiteral("9")).isEmpty());
    // The sender is read from the chat's own table alone, so the shared row of c2 is not found.
    QVERIFY(DBAgentMessage::getMessageSender(kMe, QStringLiteral("c2"), QStringLiteral("1")).isEmpty());
}

void TestDBAgentMessage::messageLookup_installed()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentMessage::saveMessage(kMe, {message(QStringLiteral("KFCNL1"), QStringLiteral("1"), 42)});
    // Removes whatever lookups are installed, so the empty answer below shows that a later hit
    // comes from installMessageLookup() and nothing else.
    MessageRowLookup::install(nullptr, nullptr);
    QVERIFY(MessageRowLookup::agentMessage(QStringLiteral("KFCNL1"), QStringLiteral("mid-1")).sequenceId.isEmpty());
    DBAgentMessage::installMessageLookup();
    QCOMPARE(MessageRowLookup::agentMessage(QStringLiteral("KFCNL1"), QStringLiteral("mid-1")).sequenceId,
             QStringLiteral("42"));
    // The chat half is left as it was.
    QVERIFY(MessageRowLookup::chatMessage(QStringLiteral("KFCNL1"), QStringLiteral("mid-1")).sequenceId.isEmpty());
    // The lookups are global to the process, so they are removed again to keep the agent lookup
    // from outliving this test's database.
    MessageRowLookup::install(nullptr, nullptr);
}

// As Q_OBJECT is used in a .cpp file, the moc output is included below it to be compiled together
// with the class.
FRIENDMGR_TEST_MAIN(TestDBAgentMessage)
#include "tst_dbagentmessage.moc"
