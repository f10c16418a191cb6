// Changes to stored messages: burning, deletion by each selection, removal,
// and the state changes (read marks, acknowledgements, recall, status and
// type-specific columns).

#include <QtTest>

#include "common/CommonFun.h"
#include "db/messages/DBMessage.h"
#include "tests/db/messages/MessageTestFile.h"
#include "tests/support/TestEnvironment.h"

namespace {

const QString kBob = QStringLiteral("bob");
const QString kCarol = QStringLiteral("carol");

class ClockGuard
{
public:
    explicit ClockGuard(const QDateTime &now) { CommonFun::setCurrentDateTimeForTest(now); }
    ~ClockGuard() { CommonFun::setCurrentDateTimeForTest(QDateTime()); }
};

// bob has a table with c1..c3 (sequences 1..3) and rows b1, b2 (sequences
// 1, 2) in msgrecord; carol's rows k1, k3 in msgrecord reuse the message ids
// and sequence numbers.
bool fillTwoChats(MessageTestFile &file)
{
    return file.createChatTable(kBob)
           && file.insertChat(kBob, QStringLiteral("c1"), QStringLiteral("m1"), QStringLiteral("2024-01-01 10:00:00"), 1)
           && file.insertChat(kBob, QStringLiteral("c2"), QStringLiteral("m2"), QStringLiteral("2024-01-02 10:00:00"), 2)
           && file.insertChat(kBob, QStringLiteral("c3"), QStringLiteral("m3"), QStringLiteral("2024-01-03 10:00:00"), 3)
           && file.insertBase(kBob, QStringLiteral("b1"), QStringLiteral("m1"), QStringLiteral("2023-01-01 10:00:00"), 1)
           && file.insertBase(kBob, QStringLiteral("b2"), QStringLiteral("old"), QStringLiteral("2023-01-02 10:00:00"), 2)
           && file.insertBase(kCarol, QStringLiteral("k1"), QStringLiteral("m1"), QStringLiteral("2023-01-01 10:00:00"), 1)
           && file.insertBase(kCarol, QStringLiteral("k3"), QStringLiteral("old"), QStringLiteral("2023-01-02 10:00:00"), 2);
}

// "id:readed" of every row, chat table then msgrecord (bob's, then carol's).
QStringList states(MessageTestFile &file, const QString &column = QStringLiteral("readed"))
{
    QStringList all = file.rows(QStringLiteral("SELECT 'bob.' || id || ':' || ifnull(") + column
                                + QStringLiteral(", 'null') FROM msgrecord_bob ORDER BY id"));
    all += file.rows(QStringLiteral("SELECT CASE unique_jid WHEN ") + CommonFun::sqlQuote(MessageTestFile::baseKey(kBob))
                     + QStringLiteral(" THEN 'base.bob.' WHEN ")
                     + CommonFun::sqlQuote(MessageTestFile::baseKey(kCarol))
                     + QStringLiteral(" THEN 'base.carol.' ELSE 'base.other.' END || id || ':' || ifnull(") + column
                     + QStringLiteral(", 'null') FROM msgrecord ORDER BY unique_jid, id"));
    return all;
}

} // namespace

class TestDBMessageChanges : public QObject
{
    Q_OBJECT

private slots:
    void burn_reachesBothTablesOfTheChatOnly_data();
    void burn_reachesBothTablesOfTheChatOnly();
    void burn_chatWithoutTable();
    void delMessageByFrdAndId();
    void delMessageByFriend_data();
    void delMessageByFriend();
    void delMessageByFriend_unknownSelection_deletesNothing_data();
    void delMessageByFriend_unknownSelection_deletesNothing();
    void delMessageByFriend_chatWithoutTable();
    void delMessageByGroup();
    void delMessageByGroup_failure_changesNothing();
    void deleteLocalMessageByDbIds();
    void deleteLocalMessages();

    void updates_data();
    void updates();
    void updateMessagesReaded_keepsDeletedMessagesDeleted();
    void updateMessageReadedBySequence_keepsDeletedMessagesDeleted();
    void readMarks_failure_isLogged();
    void updateMessageSendSuccess_data();
    void updateMessageSendSuccess();
    void updateFileMsgRecevieStatus_data();
    void updateFileMsgRecevieStatus();
    void updataVideoMessage_data();
    void updataVideoMessage();
    void updateCloudFileMessageStatus_bothTables();
    void recall_unknownSequence_changesNothing();
};

void TestDBMessageChanges::burn_reachesBothTablesOfTheChatOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");
    const QStringList byId{"bob.c1:3", "bob.c2:0", "bob.c3:0", "base.bob.b1:3", "base.bob.b2:0",
                           "base.carol.k1:0", "base.carol.k3:0"};
    QTest::newRow("by message id") << 0 << byId;
    QTest::newRow("by sequence") << 1 << byId;
    QTest::newRow("by range") << 2
                              << QStringList{"bob.c1:0", "bob.c2:3", "bob.c3:3", "base.bob.b1:0", "base.bob.b2:3",
                                             "base.carol.k1:0", "base.carol.k3:0"};
    QTest::newRow("range of one") << 3
                                  << QStringList{"bob.c1:0", "bob.c2:3", "bob.c3:0", "base.bob.b1:0", "base.bob.b2:3",
                                                 "base.carol.k1:0", "base.carol.k3:0"};
    QTest::newRow("start above end") << 4
                                     << QStringList{"bob.c1:0", "bob.c2:0", "bob.c3:0", "base.bob.b1:0",
                                                    "base.bob.b2:0", "base.carol.k1:0", "base.carol.k3:0"};
}

void TestDBMessageChanges::burn_reachesBothTablesOfTheChatOnly()
{
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    switch (kind) {
    case 0: DBMessage::burnMessage(MessageTestFile::me(), kBob, QStringLiteral("m1")); break;
    case 1: DBMessage::burnMessageBySequence(MessageTestFile::me(), kBob, QStringLiteral("1")); break;
    case 2: DBMessage::burnMessagesBySequence(MessageTestFile::me(), kBob, 2, 3); break;
    case 3: DBMessage::burnMessagesBySequence(MessageTestFile::me(), kBob, 2, 2); break;
    default: DBMessage::burnMessagesBySequence(MessageTestFile::me(), kBob, 3, 2); break;
    }
    QCOMPARE(states(file), expected);
    QStringList burnt;
    for (const QString &state : expected) {
        if (state.endsWith(QLatin1String(":3")))
            burnt << state.left(state.size() - 1) + QStringLiteral("burn");
    }
    QStringList statuses;
    for (const QString &state : states(file, QStringLiteral("msgStatus"))) {
        if (state.endsWith(QLatin1String(":burn")))
            statuses << state;
    }
    QCOMPARE(statuses, burnt);
}

void TestDBMessageChanges::burn_chatWithoutTable()
{
    MessageTestFile file;
    QVERIFY(file.insertBase(kBob, QStringLiteral("b1"), QStringLiteral("m1"), QStringLiteral("2023-01-01 10:00:00"), 1));
    DBMessage::burnMessage(MessageTestFile::me(), kBob, QStringLiteral("m1"));
    QCOMPARE(file.value(QStringLiteral("SELECT readed || msgStatus FROM msgrecord")), QStringLiteral("3burn"));
    QVERIFY(!file.log().contains(LogLine::Error, QStringLiteral("DBMessage::burnMessage()")));
}

void TestDBMessageChanges::delMessageByFrdAndId()
{
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    DBMessage::delMessageByFrdAndId(MessageTestFile::me(), kBob, {QStringLiteral("b1"), QStringLiteral("c2")});
    QCOMPARE(states(file), QStringList({"bob.c1:0", "bob.c2:3", "bob.c3:0", "base.bob.b1:3", "base.bob.b2:0",
                                        "base.carol.k1:0", "base.carol.k3:0"}));
    DBMessage::delMessageByFrdAndId(MessageTestFile::me(), kBob, {});
    QVERIFY(!file.log().contains(LogLine::Error, QStringLiteral("delMessageByFrdAndId")));
}

void TestDBMessageChanges::delMessageByFriend_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("deleted");   // ids marked, chat table and bob's msgrecord rows
    // Today is 2024-03-31 14:05; the rows are stamped as their ids say.
    QTest::newRow("0: the whole chat") << 0 << "" << "" << QStringList({"future", "midnight", "month", "old", "today", "untimed"});
    QTest::newRow("1: since midnight a week ago") << 1 << "" << "" << QStringList({"midnight", "today"});
    QTest::newRow("2: since midnight a month ago") << 2 << "" << "" << QStringList({"midnight", "month", "today"});
    QTest::newRow("3: three months") << 3 << "" << "" << QStringList({"midnight", "month", "today"});
    QTest::newRow("4: the caller's range") << 4 << "2024-02-01 00:00:00" << "2024-03-24 00:00:00"
                                           << QStringList({"midnight", "month"});
    QTest::newRow("4: empty range, untimed rows only") << 4 << "" << "" << QStringList({"untimed"});
}

void TestDBMessageChanges::delMessageByFriend()
{
    QFETCH(int, selection);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, deleted);
    ClockGuard clock(QDateTime(QDate(2024, 3, 31), QTime(14, 5)));
    MessageTestFile file;
    QVERIFY(file.createChatTable(kBob));
    const QList<QPair<QString, QString>> rows{{"old", "2023-06-01 10:00:00"},   {"month", "2024-02-29 08:00:00"},
                                              {"midnight", "2024-03-24 00:00:00"}, {"today", "2024-03-31 09:00:00"},
                                              {"future", "2024-04-02 09:00:00"}, {"untimed", ""}};
    for (const auto &row : rows) {
        QVERIFY(file.insertChat(kBob, row.first, row.first, row.second, 1));
        QVERIFY(file.insertBase(kBob, row.first, row.first, row.second, 1));
        QVERIFY(file.insertBase(kCarol, row.first + QStringLiteral("-c"), row.first, row.second, 1));
    }
    QVERIFY(DBMessage::delMessageByFriend(MessageTestFile::me(), kBob, selection, start, end));

    QCOMPARE(file.rows(QStringLiteral("SELECT id FROM msgrecord_bob WHERE readed = 3 ORDER BY id")), deleted);
    QCOMPARE(file.rows(QStringLiteral("SELECT id FROM msgrecord WHERE readed = 3 AND unique_jid = ")
                       + CommonFun::sqlQuote(MessageTestFile::baseKey(kBob)) + QStringLiteral(" ORDER BY id")),
             deleted);
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM msgrecord WHERE readed = 3 AND unique_jid = ")
                        + CommonFun::sqlQuote(MessageTestFile::baseKey(kCarol))),
             QStringLiteral("0"));
}

void TestDBMessageChanges::delMessageByFriend_unknownSelection_deletesNothing_data()
{
    QTest::addColumn<int>("selection");
    QTest::newRow("5") << 5;
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
}

void TestDBMessageChanges::delMessageByFriend_unknownSelection_deletesNothing()
{
    QFETCH(int, selection);
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    const QStringList before = states(file);
    QVERIFY(!DBMessage::delMessageByFriend(MessageTestFile::me(), kBob, selection));
    QCOMPARE(states(file), before);
    QVERIFY(file.log().waitFor(LogLine::Error, QStringLiteral("DBMessage::delMessageByFriend(),ERROR:")));
}

void TestDBMessageChanges::delMessageByFriend_chatWithoutTable()
{
    MessageTestFile file;
    QVERIFY(file.insertBase(kBob, QStringLiteral("b1"), QStringLiteral("m1"), QStringLiteral("2023-01-01 10:00:00"), 1));
    QVERIFY(DBMessage::delMessageByFriend(MessageTestFile::me(), kBob, 0));
    QCOMPARE(file.value(QStringLiteral("SELECT readed FROM msgrecord")), QStringLiteral("3"));
}

void TestDBMessageChanges::delMessageByGroup()
{
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    // Rows of bob's table are marked whatever their unique_jid says.
    QVERIFY(file.exec(QStringLiteral("UPDATE msgrecord_bob SET unique_jid = 'Bob' WHERE id = 'c3'")));
    QVERIFY(file.insert(QStringLiteral("msgrecord"), {{"id", "x"}, {"unique_jid", MessageTestFile::baseKey("dave")},
                                                      {"readed", 0}}));
    QVERIFY(DBMessage::delMessageByGroup(MessageTestFile::me(), {kBob, kCarol}));
    QCOMPARE(states(file), QStringList({"bob.c1:3", "bob.c2:3", "bob.c3:3", "base.bob.b1:3", "base.bob.b2:3",
                                        "base.carol.k1:3", "base.carol.k3:3", "base.other.x:0"}));
    QVERIFY(DBMessage::delMessageByGroup(MessageTestFile::me(), {}));
}

void TestDBMessageChanges::delMessageByGroup_failure_changesNothing()
{
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    QVERIFY(file.failWritesWhere(QStringLiteral("msgrecord_bob"), QStringLiteral("id"), QStringLiteral("c2")));
    const QStringList before = states(file);
    QVERIFY(!DBMessage::delMessageByGroup(MessageTestFile::me(), {kCarol, kBob}));
    QCOMPARE(states(file), before);
    QVERIFY(file.log().waitFor(LogLine::Error, QStringLiteral("DBMessage::delMessageByGroup(),ERROR:")));
}

void TestDBMessageChanges::deleteLocalMessageByDbIds()
{
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    DBMessage::deleteLocalMessageByDbIds(MessageTestFile::me(), kBob, {QStringLiteral("b1"), QStringLiteral("c3")});
    QCOMPARE(states(file), QStringList({"bob.c1:0", "bob.c2:0", "base.bob.b2:0", "base.carol.k1:0", "base.carol.k3:0"}));
}

void TestDBMessageChanges::deleteLocalMessages()
{
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    DBMessage::deleteLocalMessages(MessageTestFile::me(), kBob, 2, 3);
    QCOMPARE(states(file), QStringList({"bob.c1:0", "base.bob.b1:0", "base.carol.k1:0", "base.carol.k3:0"}));
    DBMessage::deleteLocalMessages(MessageTestFile::me(), kBob, 1, 1);
    QCOMPARE(states(file), QStringList({"base.carol.k1:0", "base.carol.k3:0"}));
}

void TestDBMessageChanges::updates_data()
{
    // Each change on bob's table (rows c1..c3, sequences 1..3); the columns
    // shown of every row afterwards.
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("result");
    QTest::newRow("recall") << 0 << "content, true_content, message_type, msgStatus"
                            << QStringList({"c1|text|text|1|<null>", "c2|recalled|was|41|recall",
                                            "c3|text|text|1|<null>"})
                            << true;
    QTest::newRow("recall true content") << 1 << "true_content, extension1"
                                         << QStringList({"c1|text|<null>", "c2||", "c3|text|<null>"}) << true;
    QTest::newRow("add-friend status, every matching row") << 2 << "extension1"
                                                           << QStringList({"c1|agreed", "c2|<null>", "c3|agreed"})
                                                           << true;
    QTest::newRow("auth apply status") << 3 << "extension1" << QStringList({"c1|ok", "c2|<null>", "c3|ok"}) << true;
    QTest::newRow("service apply status") << 4 << "msgStatus"
                                          << QStringList({"c1|<null>", "c2|done", "c3|<null>"}) << true;
    QTest::newRow("content") << 5 << "content" << QStringList({"c1|new", "c2|text", "c3|text"}) << true;
    QTest::newRow("sequence by message id") << 6 << "sequenceId" << QStringList({"c1|1", "c2|2", "c3|99"}) << true;
    QTest::newRow("status") << 7 << "msgStatus" << QStringList({"c1|<null>", "c2|s", "c3|<null>"}) << true;
    QTest::newRow("statuses of a range") << 8 << "msgStatus" << QStringList({"c1|r", "c2|r", "c3|<null>"}) << true;
    QTest::newRow("room read count") << 9 << "extension2" << QStringList({"c1|req1", "c2|<null>", "c3|5"}) << true;
    QTest::newRow("service data") << 10 << "extension3" << QStringList({"c1|{}", "c2|<null>", "c3|<null>"}) << true;
    QTest::newRow("validation") << 11 << "extension1, extension3"
                                << QStringList({"c1|<null>|<null>", "c2|pass|Ann", "c3|<null>|<null>"}) << true;
    QTest::newRow("chat without table") << 12 << "content" << QStringList({"c1|text", "c2|text", "c3|text"})
                                        << false;
}

void TestDBMessageChanges::updates()
{
    QFETCH(int, change);
    QFETCH(QString, columns);
    QFETCH(QStringList, expected);
    QFETCH(bool, result);
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    QVERIFY(file.exec({QStringLiteral("UPDATE msgrecord_bob SET extension2 = 'req1' WHERE id != 'c2'"),
                       QStringLiteral("UPDATE msgrecord_bob SET videoRotate = 'req2' WHERE id = 'c2'")}));
    const QString me = MessageTestFile::me();
    bool ok = true;
    switch (change) {
    case 0: DBMessage::recallMessageBySequence(me, kBob, 2, QStringLiteral("recalled"), QStringLiteral("was")); break;
    case 1: DBMessage::recallMessageBySequenceTrue(me, kBob, 2); break;
    case 2: ok = DBMessage::updateAddFriendMessageStatus(me, kBob, QStringLiteral("req1"), QStringLiteral("agreed")); break;
    case 3: ok = DBMessage::updateAuthApplyMsgStatus(kBob, QStringLiteral("req1"), QStringLiteral("ok")); break;
    case 4: ok = DBMessage::updateISrvApplyStatus(kBob, QStringLiteral("req2"), QStringLiteral("done")); break;
    case 5: DBMessage::updateMessageContent(me, kBob, QStringLiteral("m1"), QStringLiteral("new")); break;
    case 6: DBMessage::updateMessageSequenceByMessageId(me, kBob, QStringLiteral("m3"), QStringLiteral("99")); break;
    case 7: DBMessage::updateMessageStatus(me, kBob, QStringLiteral("2"), QStringLiteral("s")); break;
    case 8: DBMessage::updateMessagesStatus(me, kBob, 1, 2, QStringLiteral("r")); break;
    case 9: DBMessage::updateMucMessageAtReadCount(me, kBob, 3, 5); break;
    case 10: DBMessage::updateServiceDataJsonString(me, kBob, 1, QStringLiteral("{}")); break;
    case 11: ok = DBMessage::updateValidateMessageStatus(me, kBob, 2, QStringLiteral("pass"), QStringLiteral("Ann")); break;
    default: ok = DBMessage::updateAddFriendMessageStatus(me, QStringLiteral("nobody"), QStringLiteral("req1"),
                                                          QStringLiteral("x"));
        break;
    }
    QCOMPARE(ok, result);
    QCOMPARE(file.rows(QStringLiteral("SELECT id, ") + columns + QStringLiteral(" FROM msgrecord_bob ORDER BY id")),
             expected);
    // msgrecord is never touched by these.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM msgrecord WHERE content != 'text' OR msgStatus IS NOT NULL")),
             QStringLiteral("0"));
}

void TestDBMessageChanges::updateMessagesReaded_keepsDeletedMessagesDeleted()
{
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    DBMessage::burnMessageBySequence(MessageTestFile::me(), kBob, QStringLiteral("2"));
    DBMessage::updateMessagesReaded(MessageTestFile::me(), kBob, 1, 3);
    QCOMPARE(file.rows(QStringLiteral("SELECT id || ':' || readed FROM msgrecord_bob ORDER BY id")),
             QStringList({"c1:1", "c2:3", "c3:1"}));
}

void TestDBMessageChanges::updateMessageReadedBySequence_keepsDeletedMessagesDeleted()
{
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    DBMessage::burnMessage(MessageTestFile::me(), kBob, QStringLiteral("m2"));
    DBMessage::updateMessageReadedBySequence(MessageTestFile::me(), kBob, QStringLiteral("2"));
    DBMessage::updateMessageReadedBySequence(MessageTestFile::me(), kBob, QStringLiteral("3"));
    QCOMPARE(file.rows(QStringLiteral("SELECT id || ':' || readed FROM msgrecord_bob ORDER BY id")),
             QStringList({"c1:0", "c2:3", "c3:1"}));
    QVERIFY(DBMessage::getMessagesByPage(QString(), MessageTestFile::me(), kBob, 0, true).size() == 4);
}

void TestDBMessageChanges::readMarks_failure_isLogged()
{
    MessageTestFile file;
    DBMessage::updateMessageReadedBySequence(MessageTestFile::me(), QStringLiteral("nobody"), QStringLiteral("12"));
    DBMessage::updateMessagesReaded(MessageTestFile::me(), QStringLiteral("nobody"), 1, 34);
    QVERIFY(file.log().waitFor(LogLine::Error,
                               QStringLiteral("DBMessage::updateMessageReadedBySequence(),ERROR:更新消息为已读失败2."
                                              "strSequence=12，数据库错误:")));
    QVERIFY(file.log().waitFor(LogLine::Error,
                               QStringLiteral("DBMessage::updateMessagesReaded(),ERROR:更新消息为已读失败22."
                                              "nEndSequence=34，数据库错误:")));
}

void TestDBMessageChanges::updateMessageSendSuccess_data()
{
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<QString>("expected");   // msgStatus|sequenceId|time|ztime
    QTest::newRow("with milliseconds") << "2021-05-06 07:08:09.123"
                                       << "receive|77|2021-05-06 07:08:09|2021-05-06 07:08:09.123";
    QTest::newRow("seconds only") << "2021-05-06 07:08:09" << "receive|77|2021-05-06 07:08:09|2021-05-06 07:08:09";
    QTest::newRow("no time: time kept") << "later" << "receive|77|2024-01-02 10:00:00|later";
}

void TestDBMessageChanges::updateMessageSendSuccess()
{
    QFETCH(QString, stamp);
    QFETCH(QString, expected);
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    DBMessage::updateMessageSendSuccess(MessageTestFile::me(), kBob, QStringLiteral("m2"), QStringLiteral("77"), stamp);
    QCOMPARE(file.value(QStringLiteral("SELECT msgStatus, sequenceId, time, ztime FROM msgrecord_bob WHERE id = 'c2'")),
             expected);
}

void TestDBMessageChanges::updateFileMsgRecevieStatus_data()
{
    QTest::addColumn<bool>("received");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("transmit");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected");   // extension3|extension1
    QTest::newRow("neither, no path") << false << "" << false << false << true << "6|old";
    QTest::newRow("received with path") << true << "/tmp/f" << false << false << true << "4|/tmp/f";
    QTest::newRow("received and cancelled") << true << "/tmp/f" << false << true << true << "0|/tmp/f";
    QTest::newRow("transmit with path") << true << "/tmp/g" << true << false << true << "e3|/tmp/g";
    QTest::newRow("transmit without path") << true << "" << true << false << false << "e3|old";
}

void TestDBMessageChanges::updateFileMsgRecevieStatus()
{
    QFETCH(bool, received);
    QFETCH(QString, path);
    QFETCH(bool, transmit);
    QFETCH(bool, cancelled);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    QVERIFY(file.exec(QStringLiteral("UPDATE msgrecord_bob SET extension3 = 'e3', extension1 = 'old'")));
    QCOMPARE(DBMessage::updateFileMsgRecevieStatus(kBob, QStringLiteral("m1"), received, path, transmit, cancelled),
             result);
    QCOMPARE(file.value(QStringLiteral("SELECT extension3, extension1 FROM msgrecord_bob WHERE id = 'c1'")), expected);
    QCOMPARE(file.value(QStringLiteral("SELECT extension3, extension1 FROM msgrecord_bob WHERE id = 'c2'")),
             QStringLiteral("e3|old"));
}

void TestDBMessageChanges::updataVideoMessage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("3") << 3 << "v3|v8|v6";
    QTest::newRow("4") << 4 << "v3|v4|v6";
    QTest::newRow("0: unchanged") << 0 << "<null>|<null>|<null>";
}

void TestDBMessageChanges::updataVideoMessage()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    DBMessageSave video;
    video.unique_jid = kBob;
    video.messageid = QStringLiteral("m1");
    video.message_type = type;
    video.typeText3 = QStringLiteral("v3");
    video.typeText4 = QStringLiteral("v4");
    video.typeText6 = QStringLiteral("v6");
    video.typeText8 = QStringLiteral("v8");
    DBMessage::updataVideoMessage(video);
    QCOMPARE(file.value(QStringLiteral("SELECT extension1, extension2, extension3 FROM msgrecord_bob WHERE id = 'c1'")),
             expected);
}

void TestDBMessageChanges::updateCloudFileMessageStatus_bothTables()
{
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    QVERIFY(DBMessage::updateCloudFileMessageStatus(QStringLiteral("saved"), MessageTestFile::me(), kBob, 1));
    QCOMPARE(states(file, QStringLiteral("atlist")),
             QStringList({"bob.c1:saved", "bob.c2:null", "bob.c3:null", "base.bob.b1:saved", "base.bob.b2:null",
                          "base.carol.k1:null", "base.carol.k3:null"}));
    QVERIFY(!DBMessage::updateCloudFileMessageStatus(QStringLiteral("saved"), MessageTestFile::me(),
                                                     QStringLiteral("nobody"), 1));
}

void TestDBMessageChanges::recall_unknownSequence_changesNothing()
{
    MessageTestFile file;
    QVERIFY(fillTwoChats(file));
    const QStringList before = file.rows(QStringLiteral("SELECT * FROM msgrecord_bob ORDER BY id"));
    DBMessage::recallMessageBySequence(MessageTestFile::me(), kBob, 42, QStringLiteral("r"), QStringLiteral("c"));
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM msgrecord_bob ORDER BY id")), before);
}

FRIENDMGR_TEST_MAIN(TestDBMessageChanges)
#include "tst_dbmessagechanges.moc"
