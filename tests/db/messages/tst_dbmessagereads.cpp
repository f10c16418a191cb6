// Reading stored messages: checks and calendar days, the bulk read over every
// chat, the pages of a chat, single messages by a key, navigation by time and
// the field lookups by sequence number.

#include <QSet>
#include <QThread>
#include <QtTest>

#include "common/CommonFun.h"
#include "db/core/DBMsgRecord.h"
#include "db/messages/DBMessage.h"
#include "tests/db/messages/MessageTestFile.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The reads fall back between two places: a chat table such as msgrecord_bob and the shared
// msgrecord. Tests give bob a table of his own where they need one; carol's rows go to msgrecord
// alone, so she stands for the chat without a table.
const QString kBob = QStringLiteral("bob");
const QString kCarol = QStringLiteral("carol");

// Builds the extra column values handed to the insert helpers, such as readed 3 for a deleted
// message. A name given twice keeps the last value, since QVariantMap::insert replaces an existing
// key.
QVariantMap columns(std::initializer_list<std::pair<QString, QVariant>> values)
{
    QVariantMap map;
    for (const auto &value : values)
        map.insert(value.first, value.second);
    return map;
}

// A QMultiMap iterates in ascending key order, here by ztime, so the ids come out oldest first
// whatever order the read added them in. Messages with equal keys come out latest added first.
QStringList idsOf(const QMultiMap<QString, DBMessageSave> &page)
{
    QStringList ids;
    for (const DBMessageSave &save : page)
        ids << save.id;
    return ids;
}

// Keeps the order of the vector, so a comparison with this result also checks the order in which
// the read returned its rows.
QStringList idsOf(const QVector<DBMessageSave> &list)
{
    QStringList ids;
    for (const DBMessageSave &save : list)
        ids << save.id;
    return ids;
}

// Ten messages of bob, c1..c5 in his table (sequences 1..5, a day apart from
// 2024-01-01) and b1..b5 in msgrecord (sequences 11..15, from 2023-01-01).
bool fillBob(MessageTestFile &file)
{
    // Failures go back as false for the caller's QVERIFY, because QVERIFY itself returns without a
    // value and cannot stand in a function that returns bool.
    if (!file.createChatTable(kBob))
        return false;
    // For i = 3 this stores c3 (cm3, 2024-01-03, sequence 3) and b3 (bm3, 2023-01-03, sequence
    // 13). The msgrecord rows are older yet carry higher numbers, so a read that orders by
    // sequence gives another result than one that orders by time. The date patterns hold one
    // digit, so i must stay below 10.
    for (int i = 1; i <= 5; ++i) {
        if (!file.insertChat(kBob, QStringLiteral("c%1").arg(i), QStringLiteral("cm%1").arg(i),
                             QStringLiteral("2024-01-0%1 10:00:00").arg(i), i)
            || !file.insertBase(kBob, QStringLiteral("b%1").arg(i), QStringLiteral("bm%1").arg(i),
                                QStringLiteral("2023-01-0%1 10:00:00").arg(i), 10 + i))
            return false;
    }
    return true;
}

} // namespace

// Qt Test calls a test slot once for each row of the _data slot that carries its name with "_data"
// added. Each test, and each data row, builds its own MessageTestFile and expects to find just the
// rows it put in.
class TestDBMessageReads : public QObject
{
    Q_OBJECT

private slots:
    void bExistPreOrNextMessage_data();
    void bExistPreOrNextMessage();
    void bExistMessage_data();
    void bExistMessage();
    void getAtListBySequence();
    void getMessageDaysOfMonth();
    void getAllMessagesPaged_pastTheCompoundLimit();
    void getAllMessagesPaged_baseTableAlone();

    void getEarliestMessageByJid_baseFirstThenChat();
    void getEarliestMessageByJid_edges();
    void getLastMessageByJid_data();
    void getLastMessageByJid();
    void getLastMessageByJid_missingTable_readsBaseAndRemembersNothing();

    void messageByKey_data();
    void messageByKey();
    void getFirstMessageOfDay();
    void getMessageByDbId();
    void getMessagesByChatJids();
    void isBurnMessageBySequence();
    void getExtension3BySequence();
    void reads_onAnotherThread();

    void getLastMessage();
    void getLastMessageTime();
    void getPreviousMessage();
    void getNextMessageTime();
    void getSequenceIdsInRange();

    void getMessageIdBySequence();
    void getMessageReadStateBySequence_data();
    void getMessageReadStateBySequence();
    void getMessageSenderBySequence();
};

// The closingLine column tells which place answered: it is false just for the two rows that the
// chat table settles, and true when the call goes on to msgrecord, whether or not it finds
// something there.
void TestDBMessageReads::bExistPreOrNextMessage_data()
{
    QTest::addColumn<QString>("chat");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("closingLine");
    QTest::newRow("nothing earlier") << "bob" << "2000-01-01 00:00:00.000" << false << 0 << false << true;
    QTest::newRow("earlier in the chat table") << "bob" << "2024-02-01 00:00:00.000" << false << 0 << true << false;
    // c2 of 2024-01-03 is later than the given time but has readed 3, so it does not count, and b1
    // of 2023 lies before it. Nothing is left to find.
    QTest::newRow("later one deleted, base older") << "bob" << "2024-01-02 00:00:00.000" << true << 0 << false << true;
    // Type 2 matches b1, which has message_type 0 and a filled extension1. c1 in the chat table
    // does not match, so msgrecord gives the answer and the closing line is logged.
    QTest::newRow("type 2 only in msgrecord") << "bob" << "2024-01-05 00:00:00.000" << false << 2 << true << true;
    QTest::newRow("type 1 in the table") << "bob" << "2024-01-05 00:00:00.000" << false << 1 << true << false;
    QTest::newRow("chat without table") << "carol" << "2024-01-05 00:00:00.000" << false << 0 << true << true;
    QTest::newRow("other chat's base row") << "carol" << "2022-01-01 00:00:00.000" << false << 0 << false << true;
}

void TestDBMessageReads::bExistPreOrNextMessage()
{
    QFETCH(QString, chat);
    QFETCH(QString, time);
    QFETCH(bool, next);
    QFETCH(int, type);
    QFETCH(bool, expected);
    QFETCH(bool, closingLine);
    MessageTestFile file;
    QVERIFY(file.createChatTable(kBob));
    QVERIFY(file.insertChat(kBob, "c1", "m1", "2024-01-01 10:00:00", 1));
    QVERIFY(file.insertChat(kBob, "c2", "m2", "2024-01-03 10:00:00", 2, "x", columns({{"readed", 3}})));
    QVERIFY(file.insertBase(kBob, "b1", "m0", "2023-06-01 10:00:00", 0, "x",
                            columns({{"message_type", 0}, {"extension1", "file"}})));
    QVERIFY(file.insertBase(kCarol, "k1", "k1", "2023-06-01 10:00:00", 0));

    QCOMPARE(DBMessage::bExistPreOrNextMessage(MessageTestFile::me(), chat, time, next, type), expected);
    // A line that should be absent cannot be waited for. The test therefore waits for the opening
    // line, syncs the log, and only then asks whether the closing line is there; asking earlier
    // could miss a line still on its way.
    QVERIFY(file.log().waitFor(LogLine::Info, "enter DBMessage::bExistPreOrNextMessage-friendjid=" + chat));
    file.log().sync();
    QCOMPARE(file.log().contains(LogLine::Info, "exist DBMessage::bExistPreOrNextMessage-friendjid=" + chat),
             closingLine);
}

// With readOrDeleted set, being stored is not enough: cm1 as inserted gives false, while cm2 with
// readed 1 and cm3 with readed 3 give true.
void TestDBMessageReads::bExistMessage_data()
{
    QTest::addColumn<QString>("messageId");
    QTest::addColumn<bool>("readOrDeleted");
    QTest::addColumn<bool>("expected");
    QTest::newRow("stored") << "cm1" << false << true;
    QTest::newRow("stored, unread") << "cm1" << true << false;
    QTest::newRow("read") << "cm2" << true << true;
    QTest::newRow("deleted") << "cm3" << true << true;
    // bm1 is stored for bob, but in msgrecord, and this check looks in the chat table alone.
    QTest::newRow("only in msgrecord") << "bm1" << false << false;
    QTest::newRow("empty id") << "" << false << false;
    // The id has to be compared as plain text. Read as SQL, the OR part would hold for every row
    // and the answer would turn to true.
    QTest::newRow("quote") << "cm1' OR '1'='1" << false << false;
}

void TestDBMessageReads::bExistMessage()
{
    QFETCH(QString, messageId);
    QFETCH(bool, readOrDeleted);
    QFETCH(bool, expected);
    MessageTestFile file;
    QVERIFY(fillBob(file));
    QVERIFY(file.exec({"UPDATE msgrecord_bob SET readed = 1 WHERE id = 'c2'",
                       "UPDATE msgrecord_bob SET readed = 3 WHERE id = 'c3'"}));
    QCOMPARE(DBMessage::bExistMessage(kBob, messageId, readOrDeleted), expected);
    // A chat without a table gives a plain false, even though another chat holds the same message
    // id.
    QVERIFY(!DBMessage::bExistMessage(kCarol, "cm1", false));
}

void TestDBMessageReads::getAtListBySequence()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    // b1 moves from sequence 11 to 1, so both tables now hold a message of bob with that number.
    // The chat table's atlist is empty there, which makes the read go on to msgrecord and return
    // "@base".
    QVERIFY(file.exec({"UPDATE msgrecord_bob SET atlist = '' WHERE id = 'c1'",
                       "UPDATE msgrecord_bob SET atlist = '@b' WHERE id = 'c2'",
                       "UPDATE msgrecord SET atlist = '@base', sequenceId = 1 WHERE id = 'b1'"}));
    QVERIFY(file.insertBase(kCarol, "k2", "k2", "2023-01-01 10:00:00", 2, "x", columns({{"atlist", "@carol"}})));
    QCOMPARE(DBMessage::getAtListBySequence(MessageTestFile::me(), kBob, "1"), QStringLiteral("@base"));
    // carol's k2 has sequence 2 as well, so this also checks that the number is looked up within
    // the chat asked for.
    QCOMPARE(DBMessage::getAtListBySequence(MessageTestFile::me(), kBob, "2"), QStringLiteral("@b"));
    QCOMPARE(DBMessage::getAtListBySequence(MessageTestFile::me(), kBob, "4"), QString());
    QCOMPARE(DBMessage::getAtListBySequence(MessageTestFile::me(), kCarol, "2"), QStringLiteral("@carol"));
}

void TestDBMessageReads::getMessageDaysOfMonth()
{
    MessageTestFile file;
    QVERIFY(file.createChatTable(kBob));
    QVERIFY(file.insertChat(kBob, "c1", "m1", "2024-01-07 10:00:00", 1));
    QVERIFY(file.insertChat(kBob, "c2", "m2", "2024-01-07 11:00:00", 2));
    QVERIFY(file.insertChat(kBob, "c3", "m3", "2024-01-03 10:00:00", 3, "x", columns({{"readed", 3}})));
    QVERIFY(file.insertChat(kBob, "c4", "m4", "2024-02-01 10:00:00", 4));
    QVERIFY(file.insertChat(kBob, "c5", "m5", "2024-01-09 10:00:00", 5, "x",
                            columns({{"message_type", 0}, {"extension1", "f"}})));
    QVERIFY(file.insertBase(kBob, "b1", "n1", "2024-01-07 09:00:00", 1));
    QVERIFY(file.insertBase(kCarol, "k1", "n2", "2024-01-08 09:00:00", 1));

    // Days of the chat table come first in ascending order, then those of msgrecord. c1 and c2
    // share 2024-01-07 and give one entry, but b1 adds the same day again, because repeats are
    // removed within a table and not across the two. The deleted c3 still marks its day.
    QCOMPARE(DBMessage::getMessageDaysOfMonth(MessageTestFile::me(), kBob, "2024-01", 0),
             QStringList({"2024-01-03", "2024-01-07", "2024-01-09", "2024-01-07"}));
    // Type 2 picks c5, the one message with message_type 0 and a filled extension1.
    QCOMPARE(DBMessage::getMessageDaysOfMonth(MessageTestFile::me(), kBob, "2024-01", 2), QStringList{"2024-01-09"});
    QCOMPARE(DBMessage::getMessageDaysOfMonth(MessageTestFile::me(), kCarol, "2024-01", 0), QStringList{"2024-01-08"});
    QVERIFY(DBMessage::getMessageDaysOfMonth(MessageTestFile::me(), kBob, "2024-01' OR ''='", 0).isEmpty());
}

void TestDBMessageReads::getAllMessagesPaged_pastTheCompoundLimit()
{
    // 600 chat tables: more than one compound statement may hold.
    MessageTestFile file;
    // One transaction holds the more than 1,800 inserts. Outside a transaction SQLite commits each
    // statement by itself, which would make the filling far slower.
    QVERIFY(file.exec("BEGIN"));
    for (int t = 0; t < 600; ++t) {
        // The number is padded to three digits, as in chat007, so that order by name and order by
        // number agree and the expected first and last ids are fixed.
        const QString chat = QStringLiteral("chat%1").arg(t, 3, 10, QLatin1Char('0'));
        QVERIFY(file.createChatTable(chat));
        QVERIFY(file.insertChat(chat, chat + "-1", chat + "-1", "2024-01-01 10:00:00", 1));
        QVERIFY(file.insertChat(chat, chat + "-2", chat + "-2", "2024-01-01 10:00:01", 2));
        // The third message of each table is deleted and must not show up in the result; it would
        // raise the total by 600.
        QVERIFY(file.insertChat(chat, chat + "-x", chat + "-x", "2024-01-01 10:00:02", 3, "x",
                                columns({{"readed", 3}})));
    }
    for (int i = 0; i < 3; ++i)
        QVERIFY(file.insertBase(QStringLiteral("u%1").arg(i), QStringLiteral("b%1").arg(i), "bm", "2023-01-01 10:00:00", 1));
    QVERIFY(file.insertBase("u9", "bx", "bm", "2023-01-01 10:00:00", 1, "x", columns({{"readed", 3}})));
    // The commit has to come before the reads, since SQLite hides the rows of an open transaction
    // from other connections.
    QVERIFY(file.exec("COMMIT"));

    const QVector<DBMessageSave> all = DBMessage::getAllMessagesPaged(0, true);
    // 600 tables with two live messages each make 1200, and the three live rows of msgrecord bring
    // it to 1203. With true as second argument the read is not cut at 1000 rows.
    QCOMPARE(all.size(), 1203);
    QCOMPARE(idsOf(all).mid(0, 4), QStringList({"b0", "b1", "b2", "chat000-1"}));
    QCOMPARE(all.last().id, QStringLiteral("chat599-2"));
    QCOMPARE(all.first().unique_jid, QStringLiteral("u0"));

    // Pages put together must equal the full read, with nothing lost or doubled at a border.
    // Offsets 0, 1000 and 2000 give 1000, 203 and 0 rows. After the three msgrecord rows the first
    // page has room for 997 chat rows, so with the tables in name order it ends at chat498-1 and
    // splits that table's messages.
    QStringList paged;
    for (int offset = 0; offset < 3000; offset += 1000) {
        const QVector<DBMessageSave> page = DBMessage::getAllMessagesPaged(offset, false);
        QVERIFY(page.size() <= 1000);
        paged += idsOf(page);
    }
    QCOMPARE(paged, idsOf(all));
    QCOMPARE(DBMessage::getAllMessagesPaged(1000, false).size(), 203);
    QVERIFY(DBMessage::getAllMessagesPaged(5000, false).isEmpty());
}

void TestDBMessageReads::getAllMessagesPaged_baseTableAlone()
{
    MessageTestFile file;
    QVERIFY(file.exec("BEGIN"));
    for (int i = 0; i < 2500; ++i)
        QVERIFY(file.insertBase(kBob, QStringLiteral("b%1").arg(i), "bm", "2023-01-01 10:00:00", i));
    QVERIFY(file.exec("COMMIT"));
    // All rows share one time, and sorted as text b10 would come before b2. Finding b2000 at
    // offset 2000 therefore needs the rows in the order they went in, and the 500 rows left make a
    // short last page.
    const QVector<DBMessageSave> third = DBMessage::getAllMessagesPaged(2000, false);
    QCOMPARE(third.size(), 500);
    QCOMPARE(third.first().id, QStringLiteral("b2000"));
    QCOMPARE(DBMessage::getAllMessagesPaged(0, false).size(), 1000);
}

void TestDBMessageReads::getEarliestMessageByJid_baseFirstThenChat()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    const QString table = msgRecordTableName(kBob);
    const QString me = MessageTestFile::me();
    // The base table fills the page: the chat table is not read.
    QCOMPARE(idsOf(DBMessage::getEarliestMessageByJid(table, me, kBob, 0, 3, QString(), 0)),
             QStringList({"b1", "b2", "b3"}));
    // After the third base message: b4, b5, then the chat table tops the page up.
    QCOMPARE(idsOf(DBMessage::getEarliestMessageByJid(table, me, kBob, 0, 4, "2023-01-03 10:00:00.000", 0)),
             QStringList({"b4", "b5", "c1", "c2"}));
    // The start number itself is excluded: 13 leaves b4 and b5 with sequences 14 and 15. Two
    // places are still free, but the chat table's numbers end at 5, so it adds nothing.
    QCOMPARE(idsOf(DBMessage::getEarliestMessageByJid(table, me, kBob, 13, 4, QString(), 0)),
             QStringList({"b4", "b5"}));
    QVERIFY(file.log().waitFor(LogLine::Info, "DBMessage::getEarliestMessageByJid3: " + table));
    // By time: after the second chat message.
    QCOMPARE(idsOf(DBMessage::getEarliestMessageByJid(table, me, kBob, 0, 10, "2024-01-02 10:00:00.000", 0)),
             QStringList({"c3", "c4", "c5"}));

    // A message in both tables comes once, from msgrecord; an empty type-0
    // message is left out but counts towards the page.
    QVERIFY(file.exec({"UPDATE msgrecord_bob SET messageid = 'bm5' WHERE id = 'c1'",
                       "UPDATE msgrecord SET message_type = 0, content = '' WHERE id = 'b3'"}));
    // Five messages come back although six were asked for and c3 is still unread. A page shorter
    // than the count is therefore no sign that the chat has ended.
    QCOMPARE(idsOf(DBMessage::getEarliestMessageByJid(table, me, kBob, 0, 6, QString(), 0)),
             QStringList({"b1", "b2", "b4", "b5", "c2"}));
}

void TestDBMessageReads::getEarliestMessageByJid_edges()
{
    MessageTestFile file;
    QVERIFY(file.insertBase(kBob, "b1", "bm1", "2023-01-01 10:00:00", 1));
    // b2 and b3 both have an empty message id. If repeats were dropped by comparing ids without
    // regard to empty ones, b3 would vanish from the page.
    QVERIFY(file.insertBase(kBob, "b2", "", "2023-01-01 10:00:00", 2));
    QVERIFY(file.insertBase(kBob, "b3", "", "2023-01-01 10:00:00", 3));
    QVERIFY(file.insertBase(kCarol, "k1", "km1", "2023-01-01 10:00:00", 4));
    const QString table = msgRecordTableName(kBob);
    // Same ztime: all kept; empty message ids are no repeats.
    const auto page = DBMessage::getEarliestMessageByJid(table, MessageTestFile::me(), kBob, 0, 10, QString(), 0);
    QCOMPARE(page.size(), 3);
    QCOMPARE(page.uniqueKeys(), QList<QString>{"2023-01-01 10:00:00.000"});
    // Three of the ten messages asked for were found, so the read turns to the chat table, which
    // does not exist here. It logs that as an error and still returns what msgrecord gave.
    QVERIFY(file.log().waitFor(LogLine::Error,
                               "DBMessage::getEarliestMessageByJid strTableName not exist or number not equle ncount"
                                   + table));
    QVERIFY(DBMessage::getEarliestMessageByJid(table, MessageTestFile::me(), kBob, 0, 0, QString(), 0).isEmpty());
    // A negative count has to be handled before it gets to the query, since SQLite takes a
    // negative LIMIT as no limit and would return all rows.
    QVERIFY(DBMessage::getEarliestMessageByJid(table, MessageTestFile::me(), kBob, 0, -1, QString(), 0).isEmpty());
}

// Forward walks towards older messages and backward towards newer ones. A start number is included
// going forward and excluded going backward, a time is excluded both ways, and a message without a
// number passes either number bound.
void TestDBMessageReads::getLastMessageByJid_data()
{
    QTest::addColumn<qlonglong>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QStringList>("expected");   // in ascending ztime, as the page iterates
    QTest::newRow("forward to sequence 3") << qlonglong(3) << 2 << "" << true << QStringList({"c3", "cn"});
    // The chat table gives c1 to c5 and cn, six of the eight wanted. Two more come from msgrecord,
    // b2 and b1, but b2 carries the message id of c1 and is dropped, which leaves seven.
    QTest::newRow("forward, unnumbered in, topped up, repeat dropped")
        << qlonglong(12) << 8 << "" << true << QStringList({"b1", "c1", "c2", "c3", "cn", "c4", "c5"});
    QTest::newRow("forward by time") << qlonglong(0) << 2 << "2024-01-04 10:00:00.000" << true
                                     << QStringList({"c3", "cn"});
    // Above sequence 3 the chat table has c4 and c5, plus the unnumbered cn. msgrecord tops the
    // page up with its lowest numbers, 11 and 12. b2 stays this time, because c1, whose message id
    // it shares, is not on the page.
    QTest::newRow("backward from sequence 3, topped up") << qlonglong(3) << 5 << "" << false
                                                         << QStringList({"b1", "b2", "cn", "c4", "c5"});
    QTest::newRow("backward by time, chat table fills it") << qlonglong(0) << 1 << "2024-01-01 10:00:00.000" << false
                                                           << QStringList({"c2"});
}

void TestDBMessageReads::getLastMessageByJid()
{
    QFETCH(qlonglong, start);
    QFETCH(int, count);
    QFETCH(QString, time);
    QFETCH(bool, forward);
    QFETCH(QStringList, expected);
    MessageTestFile file;
    QVERIFY(fillBob(file));
    // A message without a sequence number (not yet acknowledged).
    QVERIFY(file.insert(MessageTestFile::bareTable(kBob),
                        columns({{"id", "cn"}, {"messageid", "cmn"}, {"time", "2024-01-03 12:00:00"},
                                 {"ztime", "2024-01-03 12:00:00.000"}, {"content", "x"}, {"message_type", 1},
                                 {"readed", 0}})));
    // A chat message again in msgrecord: it comes once, from the table.
    QVERIFY(file.exec("UPDATE msgrecord SET messageid = 'cm1' WHERE id = 'b2'"));
    const auto page = DBMessage::getLastMessageByJid(msgRecordTableName(kBob), MessageTestFile::me(), kBob, start, count,
                                                     time, 0, forward);
    QCOMPARE(idsOf(page), expected);
}

void TestDBMessageReads::getLastMessageByJid_missingTable_readsBaseAndRemembersNothing()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    // fillBob puts the table into the file, but the context's record of known tables does not list
    // it. The read below still finds c4 and c5, and the record must be unchanged afterwards. Start
    // 100 lies above all stored numbers, so it reads from the newest message.
    QVERIFY(!file.folder().context().hasMsgTable(MessageTestFile::bareTable(kBob)));
    QCOMPARE(idsOf(DBMessage::getLastMessageByJid(msgRecordTableName(kBob), MessageTestFile::me(), kBob, 100, 2,
                                                  QString(), 0, true)),
             QStringList({"c4", "c5"}));
    QVERIFY(!file.folder().context().hasMsgTable(MessageTestFile::bareTable(kBob)));

    const QString carolTable = msgRecordTableName(kCarol);
    QVERIFY(file.insertBase(kCarol, "k1", "km1", "2023-01-01 10:00:00", 1));
    QCOMPARE(idsOf(DBMessage::getLastMessageByJid(carolTable, MessageTestFile::me(), kCarol, 100, 2, QString(), 0, true)),
             QStringList{"k1"});
    QVERIFY(file.log().waitFor(LogLine::Info,
                               "DBMessage::getLastMessageByJid strTableName not exist or number not equle ncount"
                                   + carolTable));
}

void TestDBMessageReads::messageByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("chat");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // key picks the lookup in the switch of messageByKey, and the three lists and names follow the
    // same order: message id, videoRotate, extension2, sequence. A change to one order has to be
    // made in all of them.
    for (int key = 0; key < 4; ++key) {
        const char *names[] = {"message id", "videoRotate", "extension2", "sequence"};
        const QStringList inTable{"cm2", "vr2", "e2", "2"};
        const QStringList inBase{"bm2", "vb2", "eb2", "12"};
        const QStringList otherChat{"km", "vk", "ek", "40"};
        QTest::newRow(qPrintable(QString("%1: chat table").arg(names[key]))) << key << "bob" << inTable[key] << "c2";
        QTest::newRow(qPrintable(QString("%1: msgrecord").arg(names[key]))) << key << "bob" << inBase[key] << "b2";
        QTest::newRow(qPrintable(QString("%1: another chat's").arg(names[key]))) << key << "bob" << otherChat[key] << "";
        QTest::newRow(qPrintable(QString("%1: chat without table").arg(names[key])))
            << key << "carol" << otherChat[key] << "k1";
        // For the sequence lookup toLongLong turns this text into 0, a number no message of the
        // test has; the other three lookups get the text as it stands.
        QTest::newRow(qPrintable(QString("%1: quote").arg(names[key]))) << key << "bob" << "x' OR '1'='1" << "";
    }
}

void TestDBMessageReads::messageByKey()
{
    QFETCH(int, key);
    QFETCH(QString, chat);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    MessageTestFile file;
    QVERIFY(fillBob(file));
    // substr(id, 2) starts at the second character, so c2 gets videoRotate "vr2" and b2 gets
    // "vb2". The two tables share no value, and the id found shows which one answered.
    QVERIFY(file.exec({"UPDATE msgrecord_bob SET videoRotate = 'vr' || substr(id, 2), extension2 = 'e' || substr(id, 2)",
                       "UPDATE msgrecord SET videoRotate = 'vb' || substr(id, 2), extension2 = 'eb' || substr(id, 2)"}));
    QVERIFY(file.insertBase(kCarol, "k1", "km", "2023-01-01 10:00:00", 40,  "x",
                            columns({{"videoRotate", "vk"}, {"extension2", "ek"}})));
    DBMessageSave found;
    switch (key) {
    case 0: found = DBMessage::getMessageByMessageId(chat, value); break;
    case 1: found = DBMessage::getMessageByVideoRotate(chat, value); break;
    case 2: found = DBMessage::getMessageByExtension2(MessageTestFile::me(), chat, value); break;
    default: found = DBMessage::getMessageBySequence(MessageTestFile::me(), chat, value.toLongLong()); break;
    }
    QCOMPARE(found.id, expected);
    // Ids starting with b or k come from msgrecord. For those the result must name the chat as
    // sender and unique_jid, and the user's own id without "@im" as jid.
    if (expected.startsWith(QLatin1Char('b')) || expected.startsWith(QLatin1Char('k'))) {
        QCOMPARE(found.jid, CommonFun::toFullJid(MessageTestFile::me()).remove("@im"));
        QCOMPARE(found.senderJid, chat);
        QCOMPARE(found.unique_jid, chat);
    }
    // A lookup without a match returns a message with an empty id and burnFlag "F", so a caller
    // has to look at the id to tell that nothing was found.
    if (expected.isEmpty())
        QCOMPARE(found.burnFlag, QStringLiteral("F"));
}

void TestDBMessageReads::getFirstMessageOfDay()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    QVERIFY(file.insertBase(kBob, "early", "e", "2024-01-02 08:00:00", 99, "x", columns({{"readed", 3}})));
    // c0 is an hour earlier than the msgrecord row "early" but is not the answer below: the chat
    // table is asked only when msgrecord has nothing for that day, and the two are not merged by
    // time.
    QVERIFY(file.insertChat(kBob, "c0", "c0", "2024-01-02 07:00:00", 0));
    QVERIFY(file.insertBase(kCarol, "k1", "k1", "2024-01-03 07:00:00", 1));
    // msgrecord first, deleted messages too.
    QCOMPARE(DBMessage::getFirstMessageOfDay(MessageTestFile::me(), kBob, "2024-01-02").id, QStringLiteral("early"));
    QCOMPARE(DBMessage::getFirstMessageOfDay(MessageTestFile::me(), kBob, "2024-01-03").id, QStringLiteral("c3"));
    QCOMPARE(DBMessage::getFirstMessageOfDay(MessageTestFile::me(), kBob, "2023-01-04").id, QStringLiteral("b4"));
    QCOMPARE(DBMessage::getFirstMessageOfDay(MessageTestFile::me(), kBob, "2020-01-01").id, QString());
}

void TestDBMessageReads::getMessageByDbId()
{
    MessageTestFile file;
    QVERIFY(file.exec("BEGIN"));
    for (int t = 0; t < 450; ++t) {
        const QString chat = QStringLiteral("chat%1").arg(t, 3, 10, QLatin1Char('0'));
        QVERIFY(file.createChatTable(chat));
        QVERIFY(file.insertChat(chat, chat, chat, "2024-01-01 10:00:00", 1));
    }
    QVERIFY(file.insertChat("chat010", "shared", "first", "2024-01-01 10:00:00", 1));
    QVERIFY(file.insertChat("chat420", "shared", "last", "2024-01-01 10:00:00", 1));
    QVERIFY(file.insertBase(kBob, "b1", "bm1", "2023-01-01 10:00:00", 1));
    QVERIFY(file.exec("COMMIT"));
    QCOMPARE(DBMessage::getMessageByDbId("b1").messageid, QStringLiteral("bm1"));
    // No chat is given, so the chat tables have to be searched one after another or together;
    // chat449 sits in the last of the 450 and shows that the search gets that far.
    QCOMPARE(DBMessage::getMessageByDbId("chat449").messageid, QStringLiteral("chat449"));
    // When two chat tables hold the same id, the later table wins, here chat420 over chat010.
    QCOMPARE(DBMessage::getMessageByDbId("shared").messageid, QStringLiteral("last"));
    QCOMPARE(DBMessage::getMessageByDbId("none").id, QString());
}

void TestDBMessageReads::getMessagesByChatJids()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    QVERIFY(file.exec({"UPDATE msgrecord_bob SET readed = 3 WHERE id = 'c5'",
                       "UPDATE msgrecord SET readed = 3 WHERE id = 'b5'"}));
    QVERIFY(file.insertBase(kCarol, "k1", "k1", "2023-01-01 10:00:00", 1));
    // An empty list of chats means no messages, not the messages of all chats.
    QVERIFY(DBMessage::getMessagesByChatJids(MessageTestFile::me(), {}).isEmpty());
    // Deleted messages are left out of both tables, so b5 and c5 are missing. k1 comes ahead of b1
    // although both have the same time and k1 was stored last.
    QCOMPARE(idsOf(DBMessage::getMessagesByChatJids(MessageTestFile::me(), {kCarol, kBob})),
             QStringList({"k1", "b1", "b2", "b3", "b4", "c1", "c2", "c3", "c4"}));
}

void TestDBMessageReads::isBurnMessageBySequence()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    QVERIFY(file.exec({"UPDATE msgrecord_bob SET burnFlag = 'F' WHERE id = 'c1'",
                       "UPDATE msgrecord_bob SET burnFlag = 'T' WHERE id = 'c2'",
                       "UPDATE msgrecord SET burnFlag = 'T', sequenceId = 1 WHERE id = 'b1'",
                       "UPDATE msgrecord SET burnFlag = 'T' WHERE id = 'b2'"}));
    const QString me = MessageTestFile::me();
    // c1 and b1 both have sequence 1 and disagree. The "F" of the chat table stands, and msgrecord
    // is asked only for numbers the table does not have, such as 12.
    QVERIFY(!DBMessage::isBurnMessageBySequence(me, kBob, "1"));
    QVERIFY(DBMessage::isBurnMessageBySequence(me, kBob, "2"));
    QVERIFY(DBMessage::isBurnMessageBySequence(me, kBob, "12"));
    QVERIFY(!DBMessage::isBurnMessageBySequence(me, kBob, "99"));
}

void TestDBMessageReads::getExtension3BySequence()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    QVERIFY(file.exec({"UPDATE msgrecord_bob SET extension3 = 'x' || id", "UPDATE msgrecord SET extension3 = 'y' || id"}));
    QCOMPARE(DBMessage::getExtension3BySequence(MessageTestFile::me(), kBob, 3), QStringLiteral("xc3"));
    QCOMPARE(DBMessage::getExtension3BySequence(MessageTestFile::me(), kBob, 13), QStringLiteral("yb3"));
    // bob has a message with sequence 13, but carol does not, so the answer is empty.
    QCOMPARE(DBMessage::getExtension3BySequence(MessageTestFile::me(), kCarol, 13), QString());
}

void TestDBMessageReads::reads_onAnotherThread()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    QString found;
    QMultiMap<QString, DBMessageSave> page;
    // A Qt SQL connection may be used only in the thread that made it, so reads on this thread
    // cannot borrow the test thread's connection. The results are kept in variables and compared
    // on the test thread after wait, as the reader writes them without a lock.
    QThread *reader = QThread::create([&found, &page] {
        found = DBMessage::getMessageByMessageId(kBob, "cm4").id;
        page = DBMessage::getLastMessageByJid(msgRecordTableName(kBob), MessageTestFile::me(), kBob, 5, 2, QString(), 0,
                                              true);
    });
    reader->start();
    QVERIFY(reader->wait(30000));
    delete reader;
    QCOMPARE(found, QStringLiteral("c4"));
    QCOMPARE(idsOf(page), QStringList({"c4", "c5"}));
}

void TestDBMessageReads::getLastMessage()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    QVERIFY(file.insertChat(kBob, "late", "late", "", 9));   // no ztime: not the last
    const DBMessageRow last = DBMessage::getLastMessage(MessageTestFile::me(), kBob);
    QCOMPARE(last.id, QStringLiteral("c5"));
    QCOMPARE(last.ztime, QStringLiteral("2024-01-05 10:00:00.000"));
    QCOMPARE(last.message_type, 1);

    // A chat table whose messages are all deleted answers nothing.
    QVERIFY(file.exec("UPDATE msgrecord_bob SET readed = 3"));
    // msgrecord still holds b1 to b5 for bob, but it is not asked once the chat has a table of its
    // own.
    QCOMPARE(DBMessage::getLastMessage(MessageTestFile::me(), kBob).id, QString());
    // Without a table, msgrecord answers.
    QVERIFY(file.insertBase(kCarol, "k1", "k1", "2023-01-01 10:00:00", 1));
    QVERIFY(file.insertBase(kCarol, "k2", "k2", "2023-01-02 10:00:00", 2, "x", columns({{"readed", 3}})));
    const DBMessageRow carol = DBMessage::getLastMessage(MessageTestFile::me(), kCarol);
    QCOMPARE(carol.id, QStringLiteral("k1"));
    QCOMPARE(carol.senderJid, kCarol);
}

void TestDBMessageReads::getLastMessageTime()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    QCOMPARE(DBMessage::getLastMessageTime(MessageTestFile::me(), kBob), QStringLiteral("2024-01-05 10:00:00.000"));
    QVERIFY(file.exec("DELETE FROM msgrecord_bob"));
    // With its rows gone, the chat table no longer gives a time, and the read goes on to
    // msgrecord, whose newest message is b5.
    QCOMPARE(DBMessage::getLastMessageTime(MessageTestFile::me(), kBob), QStringLiteral("2023-01-05 10:00:00.000"));
    QCOMPARE(DBMessage::getLastMessageTime(MessageTestFile::me(), kCarol), QString());
}

void TestDBMessageReads::getPreviousMessage()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    // Sequence 0 is below every number asked for here, but the message has no ztime. It must not
    // be returned, which the lookup for sequence 1 below depends on.
    QVERIFY(file.insertChat(kBob, "blank", "blank", "", 0));
    const QString me = MessageTestFile::me();
    QCOMPARE(DBMessage::getPreviousMessageBySequence(me, kBob, "3").id, QStringLiteral("c2"));
    // The greatest ztime among smaller numbers, not the greatest number.
    QVERIFY(file.exec("UPDATE msgrecord_bob SET ztime = '2024-01-09 00:00:00.000' WHERE id = 'c1'"));
    QCOMPARE(DBMessage::getPreviousMessageBySequence(me, kBob, "3").id, QStringLiteral("c1"));
    // Nothing smaller in the table: msgrecord.
    QCOMPARE(DBMessage::getPreviousMessageBySequence(me, kBob, "1").id, QString());
    QCOMPARE(DBMessage::getPreviousMessageBySequence(me, kCarol, "1").id, QString());
    // The table's numbers now start at 100, so nothing in it lies below 13. msgrecord then answers
    // with b2 of sequence 12, the newest of its two candidates.
    QVERIFY(file.exec("UPDATE msgrecord_bob SET sequenceId = sequenceId + 100"));
    QCOMPARE(DBMessage::getPreviousMessageBySequence(me, kBob, "13").id, QStringLiteral("b2"));
    // Neither table has a number below 3 any more, so a message found here would mean that the OR
    // part had been read as SQL.
    QCOMPARE(DBMessage::getPreviousMessageBySequence(me, kBob, "3 OR 1=1").id, QString());

    QCOMPARE(DBMessage::getPreviousMessageByTime(me, kBob, "2024-01-04 00:00:00.000").id, QStringLiteral("c3"));
    QCOMPARE(DBMessage::getPreviousMessageByTime(me, kBob, "2023-01-03 00:00:00.000").id, QStringLiteral("b2"));
    // A quote is a character of the time text like any other.
    QCOMPARE(DBMessage::getPreviousMessageByTime(me, kBob, "2023-01-03' OR ''='").id, QStringLiteral("b3"));
}

void TestDBMessageReads::getNextMessageTime()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    const QString me = MessageTestFile::me();
    // The given time is b3's own and is excluded, so b4 follows.
    QCOMPARE(DBMessage::getNextMessageTime(me, kBob, "2023-01-03 10:00:00.000"), QStringLiteral("2023-01-04 10:00:00.000"));
    // The chat table's next message is the earlier one.
    QCOMPARE(DBMessage::getNextMessageTime(me, kBob, "2023-12-01 00:00:00.000"), QStringLiteral("2024-01-01 10:00:00.000"));
    QVERIFY(file.insertBase(kBob, "b9", "b9", "2023-12-15 00:00:00", 20));
    // Both tables now have a later message, b9 on 2023-12-15 and c1 on 2024-01-01, and the earlier
    // of the two times wins.
    QCOMPARE(DBMessage::getNextMessageTime(me, kBob, "2023-12-01 00:00:00.000"), QStringLiteral("2023-12-15 00:00:00.000"));
    QCOMPARE(DBMessage::getNextMessageTime(me, kBob, "2025-01-01 00:00:00.000"), QString());
}

void TestDBMessageReads::getSequenceIdsInRange()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    // Taking 10 off gives the msgrecord rows the numbers 1 to 5, the same as in the chat table.
    QVERIFY(file.exec({"UPDATE msgrecord SET sequenceId = sequenceId - 10", "UPDATE msgrecord_bob SET readed = 3 WHERE id = 'c2'"}));
    QVERIFY(file.insertBase(kCarol, "k1", "k1", "2023-01-01 10:00:00", 2));
    const QString me = MessageTestFile::me();
    // Both ends of the range belong to it. Numbers found in both tables are listed twice, and the
    // deleted c2 is counted too. A range whose start is above its end gives nothing.
    QCOMPARE(DBMessage::getSequenceIdsInRange(me, kBob, 2, 3), QStringList({"2", "2", "3", "3"}));
    QCOMPARE(DBMessage::getSequenceIdsInRange(me, kCarol, 1, 5), QStringList{"2"});
    QVERIFY(DBMessage::getSequenceIdsInRange(me, kBob, 3, 2).isEmpty());
}

void TestDBMessageReads::getMessageIdBySequence()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    QVERIFY(file.exec("UPDATE msgrecord_bob SET readed = 3 WHERE id = 'c2'"));
    QVERIFY(file.insertBase(kCarol, "k1", "km1", "2023-01-01 10:00:00", 12));
    const QString me = MessageTestFile::me();
    // c2 is deleted, yet its message id can still be looked up by number.
    QCOMPARE(DBMessage::getMessageIdBySequence(me, kBob, "2"), QStringLiteral("cm2"));
    QCOMPARE(DBMessage::getMessageIdBySequence(me, kBob, "12"), QStringLiteral("bm2"));
    QCOMPARE(DBMessage::getMessageIdBySequence(me, kCarol, "12"), QStringLiteral("km1"));
    QCOMPARE(DBMessage::getMessageIdBySequence(me, kBob, "2' OR '1'='1"), QString());
}

// The answer is 1 for a message whose readed is 0, 2 or NULL, 2 for readed 1, 3 for readed 3, and
// 0 when the chat table has no such message.
void TestDBMessageReads::getMessageReadStateBySequence_data()
{
    QTest::addColumn<QString>("chat");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<int>("expected");
    QTest::newRow("readed 0") << "bob" << "1" << 1;
    QTest::newRow("readed 1") << "bob" << "2" << 2;
    QTest::newRow("readed 3") << "bob" << "3" << 3;
    QTest::newRow("readed 2") << "bob" << "4" << 1;
    QTest::newRow("readed NULL") << "bob" << "5" << 1;
    QTest::newRow("only in msgrecord") << "bob" << "11" << 0;
    QTest::newRow("no sequence") << "bob" << "" << 0;
    QTest::newRow("chat without table") << "carol" << "12" << 0;
    QTest::newRow("quote") << "bob" << "1'" << 0;
}

void TestDBMessageReads::getMessageReadStateBySequence()
{
    QFETCH(QString, chat);
    QFETCH(QString, sequence);
    QFETCH(int, expected);
    MessageTestFile file;
    QVERIFY(fillBob(file));
    QVERIFY(file.exec({"UPDATE msgrecord_bob SET readed = 1 WHERE id = 'c2'",
                       "UPDATE msgrecord_bob SET readed = 3 WHERE id = 'c3'",
                       "UPDATE msgrecord_bob SET readed = 2 WHERE id = 'c4'",
                       "UPDATE msgrecord_bob SET readed = NULL WHERE id = 'c5'"}));
    // This row would give 2 if msgrecord were read. The expected 0 shows that a chat without a
    // table counts as having no such message.
    QVERIFY(file.insertBase(kCarol, "k1", "km1", "2023-01-01 10:00:00", 12, "x", columns({{"readed", 1}})));
    QCOMPARE(DBMessage::getMessageReadStateBySequence(chat, sequence), expected);
}

void TestDBMessageReads::getMessageSenderBySequence()
{
    MessageTestFile file;
    QVERIFY(fillBob(file));
    QVERIFY(file.exec({"UPDATE msgrecord_bob SET sender = 'Bob', senderJid = 'bob@im.example.test'",
                       "UPDATE msgrecord SET sender = 'Bob old'"}));
    QVERIFY(file.insertBase(kCarol, "k1", "km1", "2023-01-01 10:00:00", 12, "x", columns({{"sender", "Carol"}})));
    const QString me = MessageTestFile::me();
    QCOMPARE(DBMessage::getMessageSenderBySequence(me, kBob, 2), QStringList({"Bob", "bob@im.example.test"}));
    // b2 has sequence 12 and the sender "Bob old", but msgrecord is not used for a chat that has
    // its own table.
    QVERIFY(DBMessage::getMessageSenderBySequence(me, kBob, 12).isEmpty());
    // Without a table msgrecord does answer, and the second entry is the chat's id.
    QCOMPARE(DBMessage::getMessageSenderBySequence(me, kCarol, 12), QStringList({"Carol", "carol"}));
    QVERIFY(DBMessage::getMessageSenderBySequence(me, kCarol, 13).isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here as well; without it the test would not link.
FRIENDMGR_TEST_MAIN(TestDBMessageReads)
#include "tst_dbmessagereads.moc"
