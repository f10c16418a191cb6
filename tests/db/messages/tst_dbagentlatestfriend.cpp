// The latest contacts of a customer-service agent in agentDataNew.db: whole
// and message saves, the time step, the batch, card updates, the period
// reads, failures and a missing connection.

#include <QtTest>

#include "common/CommonFun.h"
#include "db/messages/DBAgentLatestFriend.h"
#include "tests/db/messages/AgentDatabaseFile.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Builds a record whose text fields come from the uid, so a stored row can be traced to its
// contact: "u1" gives "name-u1", "E-u1", "u1.png" and "last words of u1". The start and end times
// are null unless a test passes them, and the message time has a fixed default so that expected
// rows can be written out in full. An empty uid still gets a non-empty name, icon and content.
DBAgentLatestFriendData contact(const QString &uid, const QString &start = QString(), const QString &end = QString(),
                                const QString &msgTime = QStringLiteral("2024-05-01 10:00:00.000"))
{
    DBAgentLatestFriendData data;
    data.uid = uid;
    data.name = QStringLiteral("name-") + uid;
    data.employeeNumber = QStringLiteral("E-") + uid;
    data.icon = uid + QStringLiteral(".png");
    data.startTime = start;
    data.endTime = end;
    data.msgTime = msgTime;
    data.content = QStringLiteral("last words of ") + uid;
    return data;
}

// The column order here fixes the order of the fields in the expected "a|b|c" strings, with
// endTime before startTime. A NULL column is shown as "<null>" and an empty text as nothing
// between the bars, so the two can be told apart.
const QString kRows = QStringLiteral(
    "SELECT uid, name, icon, endTime, startTime, msgTime, content, employeeNumber FROM latestFriend ORDER BY uid");

} // namespace

// The tests that touch the table create their own AgentDatabaseFile, check ready(), and then call
// the static functions, which are given no connection. Results are checked with SQL run through
// the fixture and with the lines in its log, so an error inside a save shows even though the save
// returns nothing.
class TestDBAgentLatestFriend : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, also when a check has failed,
    // so a clock fixed by one of the period tests does not carry over into the next test.
    void cleanup() { CommonFun::setCurrentDateTimeForTest(QDateTime()); }
    void saveLatestFriend_insertsThenUpdates();
    void timeStep_data();
    void timeStep();
    void saveLatestFriend_emptyUid_refused();
    void messageSave_newRowLeavesCardNull();
    void batch_data();
    void batch();
    void batch_failingRecord_othersCommitted();
    void updateLatestFriendInfo();
    void getLatestFriend_andMessage();
    void periodStartTime_data();
    void periodStartTime();
    void getLatestFriendList_filtersByEndTime();
    void missingConnection();
};

// Two saves of the same uid must end in one row, the second one updating it. The apostrophe in the
// uid would break a statement that pasted the value between quotes.
void TestDBAgentLatestFriend::saveLatestFriend_insertsThenUpdates()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // The null end time is stored as an empty text, which is why the expected row has "||" after
    // the icon and not "<null>".
    DBAgentLatestFriend::saveLatestFriend(contact(QStringLiteral("u'1"), QStringLiteral("s1"), QString()));
    QCOMPARE(file.rows(kRows), QStringList{QStringLiteral("u'1|name-u'1|u'1.png||s1|2024-05-01 10:00:00.000|"
                                                          "last words of u'1|E-u'1")});
    // Both times are null here, so the start time "s1" of the first save must survive while the
    // name and message time are replaced.
    DBAgentLatestFriendData later = contact(QStringLiteral("u'1"), QString(), QString(), QStringLiteral("m2"));
    later.name = QStringLiteral("Renamed");
    DBAgentLatestFriend::saveLatestFriend(later);
    QCOMPARE(file.rows(kRows), QStringList{QStringLiteral("u'1|Renamed|u'1.png||s1|m2|last words of u'1|E-u'1")});
    QVERIFY(DBAgentLatestFriend::isLatestFriendExist(QStringLiteral("u'1")));
    QVERIFY(!DBAgentLatestFriend::isLatestFriendExist(QStringLiteral("u2")));
    // An empty uid simply counts as not existing. The log check that follows also demands that
    // this question is answered without an error line.
    QVERIFY(!DBAgentLatestFriend::isLatestFriendExist(QString()));
    QVERIFY(file.log().texts().isEmpty());
}

// Runs the four combinations of given and missing times through both ways of saving, which makes
// eight rows. A null time means "keep what is stored", so the outcome is the same for both ways.
void TestDBAgentLatestFriend::timeStep_data()
{
    QTest::addColumn<bool>("wholeRecord");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("stored");   // "startTime|endTime" afterwards
    for (bool whole : {true, false}) {
        const QByteArray kind = whole ? "whole: " : "message: ";
        QTest::newRow((kind + "no times keep both").constData()) << whole << QString() << QString() << QStringLiteral("s0|e0");
        QTest::newRow((kind + "start only").constData()) << whole << QStringLiteral("s1") << QString() << QStringLiteral("s1|e0");
        QTest::newRow((kind + "end only").constData()) << whole << QString() << QStringLiteral("e1") << QStringLiteral("s0|e1");
        QTest::newRow((kind + "both").constData()) << whole << QStringLiteral("s1") << QStringLiteral("e1") << QStringLiteral("s1|e1");
    }
}

void TestDBAgentLatestFriend::timeStep()
{
    QFETCH(bool, wholeRecord);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, stored);
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentLatestFriend::saveLatestFriend(contact(QStringLiteral("u1"), QStringLiteral("s0"), QStringLiteral("e0")));
    // The values "m9" and "New name" differ from the seeded row, which proves that the update ran
    // even in the rows where both times are kept.
    DBAgentLatestFriendData next = contact(QStringLiteral("u1"), start, end, QStringLiteral("m9"));
    next.name = QStringLiteral("New name");
    if (wholeRecord)
        DBAgentLatestFriend::saveLatestFriend(next);
    else
        DBAgentLatestFriend::batchSaveLatestFriendMessage({next});
    // In SQL a NULL operand makes the whole "||" expression NULL, so this comparison also proves
    // that neither time was lost.
    QCOMPARE(file.value(QStringLiteral("SELECT startTime || '|' || endTime FROM latestFriend")), stored);
    QCOMPARE(file.value(QStringLiteral("SELECT msgTime FROM latestFriend")), QStringLiteral("m9"));
    // The message save must leave the card alone: after it the name is still "name-u1", although
    // the record carried a new one.
    QCOMPARE(file.value(QStringLiteral("SELECT name FROM latestFriend")),
             wholeRecord ? QStringLiteral("New name") : QStringLiteral("name-u1"));
}

// A record without a uid has no key to be stored under. One refusal comes from the whole save and
// one from the first record of the batch, hence two log lines, and the batch still goes on to
// store "u1".
void TestDBAgentLatestFriend::saveLatestFriend_emptyUid_refused()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentLatestFriend::saveLatestFriend(contact(QString()));
    DBAgentLatestFriend::batchSaveLatestFriendMessage({contact(QString()), contact(QStringLiteral("u1"))});
    QCOMPARE(file.rows(QStringLiteral("SELECT uid FROM latestFriend")), QStringList{QStringLiteral("u1")});
    QCOMPARE(file.log().count(LogLine::Error, QStringLiteral(",ERROR:empty userId")), 2);
}

// A message save that creates the row stores the times and the content but ignores the name, icon
// and employee number of the record. These stay NULL until a card update fills them in.
void TestDBAgentLatestFriend::messageSave_newRowLeavesCardNull()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentLatestFriend::saveLatestFriendMessage(contact(QStringLiteral("u1"), QStringLiteral("s"), QStringLiteral("e")));
    QCOMPARE(file.rows(kRows), QStringList{QStringLiteral("u1|<null>|<null>|e|s|2024-05-01 10:00:00.000|"
                                                          "last words of u1|<null>")});
    // The card update writes its three columns and must not disturb the times or the last message.
    DBAgentLatestFriend::updateLatestFriendInfo(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("ann.png"),
                                                QStringLiteral("E7"));
    QCOMPARE(file.rows(kRows), QStringList{QStringLiteral("u1|Ann|ann.png|e|s|2024-05-01 10:00:00.000|"
                                                          "last words of u1|E7")});
}

// A batch of one and a batch of several must behave alike, including that no transaction stays
// open afterwards.
void TestDBAgentLatestFriend::batch_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void TestDBAgentLatestFriend::batch()
{
    QFETCH(int, count);
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QVector<DBAgentLatestFriendData> list;
    // The uids "u0", "u1" and so on are distinct, so each record makes its own row and the row
    // count equals the batch size.
    for (int i = 0; i < count; ++i)
        list.append(contact(QStringLiteral("u%1").arg(i)));
    DBAgentLatestFriend::batchSaveLatestFriendMessage(list);
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM latestFriend")), QString::number(count));
    // Nothing is left open on the shared connection.
    QSqlDatabase main = *file.context().agentDatabase();
    // SQLite refuses a COMMIT when no transaction is active, so a failed commit() is the proof
    // wanted here. A commit that succeeded would mean the batch had left its transaction open.
    QVERIFY(!main.commit());
    QVERIFY(file.log().texts().isEmpty());
}

// One record that cannot be written must cost neither the record before it nor the one after it,
// so the bad one is placed in the middle.
void TestDBAgentLatestFriend::batch_failingRecord_othersCommitted()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // From here on a write to the row with uid "bad" fails in the database, while other rows can
    // still be written.
    QVERIFY(file.failWritesWhere(QStringLiteral("latestFriend"), QStringLiteral("uid"), QStringLiteral("bad")));
    DBAgentLatestFriend::batchSaveLatestFriendMessage(
        {contact(QStringLiteral("a")), contact(QStringLiteral("bad")), contact(QStringLiteral("c"))});
    QCOMPARE(file.rows(QStringLiteral("SELECT uid FROM latestFriend ORDER BY uid")),
             (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    // The expected text stops at the separator because the driver's own error text follows it. A
    // count of one shows that the neighbours logged no such failure.
    QCOMPARE(file.log().count(LogLine::Error, QStringLiteral("DBAgentLatestFriend::saveLatestFriendMessage(),ERROR:"
                                                             "保存最近联系人消息失败.userId=bad，数据库错误:")),
             1);

    // The update statements log their own texts.
    QVERIFY(file.failWritesWhere(QStringLiteral("latestFriend"), QStringLiteral("uid"), QStringLiteral("a")));
    // With both times given, this one save runs three updates: the record, the start time and the
    // end time. Each logs its own failure, so the first failure does not stop the other two.
    DBAgentLatestFriend::saveLatestFriend(contact(QStringLiteral("a"), QStringLiteral("s"), QStringLiteral("e")));
    // Without times the message save reaches its message update, the source of the fourth text
    // below.
    DBAgentLatestFriend::batchSaveLatestFriendMessage({contact(QStringLiteral("a"))});
    DBAgentLatestFriend::updateLatestFriendInfo(QStringLiteral("a"), QString(), QString(), QString());
    const QString separator = QStringLiteral("，数据库错误:");
    for (const QString &text : {QStringLiteral("DBAgentLatestFriend::updateLatestFriend(),ERROR:更新最近联系人失败.uid=a"),
                                QStringLiteral("DBAgentLatestFriend::updateStartTime(),ERROR:更新最近联系人接入时间失败.uid=a"),
                                QStringLiteral("DBAgentLatestFriend::updateEndTime(),ERROR:更新最近联系人结束时间失败.uid=a"),
                                QStringLiteral("DBAgentLatestFriend::updateLatestFriendMessage(),ERROR:更新最近联系人消息失败.uid=a"),
                                QStringLiteral("DBAgentLatestFriend::updateLatestFriendInfo(),ERROR:更新最近联系人失败.uid=a")})
        QVERIFY2(file.log().contains(LogLine::Error, text + separator), qPrintable(text));
}

// The card update changes existing rows and does not insert: the unknown uid "ghost" leaves no row
// behind and the table still holds just "u1".
void TestDBAgentLatestFriend::updateLatestFriendInfo()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentLatestFriend::saveLatestFriend(contact(QStringLiteral("u1")));
    DBAgentLatestFriend::updateLatestFriendInfo(QStringLiteral("u1"), QStringLiteral("It's"), QStringLiteral("i.png"),
                                                QStringLiteral("E1"));
    DBAgentLatestFriend::updateLatestFriendInfo(QStringLiteral("ghost"), QStringLiteral("G"), QString(), QString());
    QCOMPARE(file.rows(QStringLiteral("SELECT uid, name, icon, employeeNumber FROM latestFriend")),
             QStringList{QStringLiteral("u1|It's|i.png|E1")});
}

void TestDBAgentLatestFriend::getLatestFriend_andMessage()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // Each field gets a different value, so a reader that mixed up two columns would fail one of
    // the comparisons below.
    DBAgentLatestFriend::saveLatestFriend(contact(QStringLiteral("u'1"), QStringLiteral("s"), QStringLiteral("e"),
                                                  QStringLiteral("2024-05-02 08:00:00.000")));
    const DBAgentLatestFriendData read = DBAgentLatestFriend::getLatestFriend(QStringLiteral("u'1"));
    QCOMPARE(read.uid, QStringLiteral("u'1"));
    QCOMPARE(read.name, QStringLiteral("name-u'1"));
    QCOMPARE(read.employeeNumber, QStringLiteral("E-u'1"));
    QCOMPARE(read.icon, QStringLiteral("u'1.png"));
    QCOMPARE(read.endTime, QStringLiteral("e"));
    QCOMPARE(read.startTime, QStringLiteral("s"));
    QCOMPARE(read.msgTime, QStringLiteral("2024-05-02 08:00:00.000"));
    QCOMPARE(read.content, QStringLiteral("last words of u'1"));
    // The message form of the same row carries msgTime as timeText and the content as contentText.
    const MessageData message = DBAgentLatestFriend::getLatestFriendMessage(QStringLiteral("u'1"));
    QCOMPARE(message.timeText, QStringLiteral("2024-05-02 08:00:00.000"));
    QCOMPARE(message.contentText, QStringLiteral("last words of u'1"));

    // An unknown uid is not reported as an error but as a record with empty fields, so callers
    // have to look at the uid to recognise a miss.
    const DBAgentLatestFriendData none = DBAgentLatestFriend::getLatestFriend(QStringLiteral("nobody"));
    QVERIFY(none.uid.isEmpty() && none.name.isEmpty() && none.msgTime.isEmpty());
    const MessageData empty = DBAgentLatestFriend::getLatestFriendMessage(QStringLiteral("nobody"));
    QVERIFY(empty.timeText.isEmpty() && empty.contentText.isEmpty());

    // NULL columns of a message-only row read as empty texts.
    DBAgentLatestFriend::saveLatestFriendMessage(contact(QStringLiteral("u2")));
    const DBAgentLatestFriendData partial = DBAgentLatestFriend::getLatestFriend(QStringLiteral("u2"));
    // The first half matters because a null QString is also empty: the NULL column must arrive as
    // a text that is empty but not null.
    QVERIFY(!partial.name.isNull() && partial.name.isEmpty());
}

void TestDBAgentLatestFriend::periodStartTime_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("start");
    // The odd time of day shows that a period starts at midnight and not at the current time of
    // day.
    const QDateTime may10(QDate(2024, 5, 10), QTime(15, 30, 12, 345));
    const QDateTime march31(QDate(2024, 3, 31), QTime(9, 0));
    QTest::newRow("today") << may10 << 0 << QStringLiteral("2024-05-10 00:00:00.000");
    // Today counts as one of the seven days: 10 May minus six days is 4 May.
    QTest::newRow("seven days") << may10 << 1 << QStringLiteral("2024-05-04 00:00:00.000");
    // One month back from 10 May is 10 April, and the period starts on the day after it, 11 April.
    QTest::newRow("month") << may10 << 2 << QStringLiteral("2024-04-11 00:00:00.000");
    // The month step lands on 29 February 2024, because there is no 31st, and the next day is 1
    // March. A fixed number of days could not satisfy the May rows as well as this one and the
    // next.
    QTest::newRow("month from 31 March") << march31 << 2 << QStringLiteral("2024-03-01 00:00:00.000");
    // Three months back from 31 March is 31 December 2023, so the next day crosses into the new
    // year.
    QTest::newRow("three months from 31 March") << march31 << 3 << QStringLiteral("2024-01-01 00:00:00.000");
    QTest::newRow("three months") << may10 << 3 << QStringLiteral("2024-02-11 00:00:00.000");
    // A code outside 0 to 3 has no start time and yields an empty text, which the list read treats
    // as having no lower limit.
    QTest::newRow("unknown code") << may10 << 7 << QString();
    QTest::newRow("negative code") << may10 << -1 << QString();
}

void TestDBAgentLatestFriend::periodStartTime()
{
    QFETCH(QDateTime, now);
    QFETCH(int, period);
    QFETCH(QString, start);
    // The clock has to be fixed before the call, since the start time is worked out from the
    // current date.
    CommonFun::setCurrentDateTimeForTest(now);
    QCOMPARE(DBAgentLatestFriend::getPeriodStartTime(period), start);
}

void TestDBAgentLatestFriend::getLatestFriendList_filtersByEndTime()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // With this clock period 0 starts on 10 May and period 1 on 4 May, both at midnight, which
    // decides which of the four contacts below belong to which list.
    CommonFun::setCurrentDateTimeForTest(QDateTime(QDate(2024, 5, 10), QTime(12, 0)));
    DBAgentLatestFriend::saveLatestFriend(contact(QStringLiteral("today"), QString(), QStringLiteral("2024-05-10 08:00:00.000")));
    DBAgentLatestFriend::saveLatestFriend(contact(QStringLiteral("week"), QString(), QStringLiteral("2024-05-05 08:00:00.000")));
    DBAgentLatestFriend::saveLatestFriend(contact(QStringLiteral("old"), QString(), QStringLiteral("2023-01-01 08:00:00.000")));
    // This contact has a start time but no end time. It must be missing from all three lists
    // below, even from the one without a lower limit.
    DBAgentLatestFriend::saveLatestFriend(contact(QStringLiteral("open"), QStringLiteral("2024-05-10 09:00:00.000")));
    // Sorts the uids, so these checks cover which contacts are returned and leave their order
    // open.
    auto uids = [](const QList<DBAgentLatestFriendData> &list) {
        QStringList ids;
        for (const DBAgentLatestFriendData &data : list)
            ids.append(data.uid);
        ids.sort();
        return ids;
    };
    QCOMPARE(uids(DBAgentLatestFriend::getLatestFriendList(0)), QStringList{QStringLiteral("today")});
    QCOMPARE(uids(DBAgentLatestFriend::getLatestFriendList(1)), (QStringList{QStringLiteral("today"), QStringLiteral("week")}));
    // Code 9 is unknown and sets no lower limit, so the contact of 2023 appears as well.
    QCOMPARE(uids(DBAgentLatestFriend::getLatestFriendList(9)),
             (QStringList{QStringLiteral("old"), QStringLiteral("today"), QStringLiteral("week")}));
    // The list for today holds a single contact, so first() is certain to be "today", and its card
    // fields must be filled too.
    const QList<DBAgentLatestFriendData> list = DBAgentLatestFriend::getLatestFriendList(0);
    QCOMPARE(list.first().name, QStringLiteral("name-today"));
    QCOMPARE(list.first().employeeNumber, QStringLiteral("E-today"));
}

// Without a connection the saves and updates must return quietly with a log line, and the reads
// must give empty answers.
void TestDBAgentLatestFriend::missingConnection()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // Stored while the connection is still there, so the empty answers for "u1" below come from
    // the missing connection and not from a missing row.
    DBAgentLatestFriend::saveLatestFriend(contact(QStringLiteral("u1")));
    file.closeDatabase();
    DBAgentLatestFriend::saveLatestFriend(contact(QStringLiteral("u2")));
    DBAgentLatestFriend::batchSaveLatestFriendMessage({contact(QStringLiteral("u3")), contact(QStringLiteral("u4"))});
    DBAgentLatestFriend::updateLatestFriendInfo(QStringLiteral("u1"), QString(), QString(), QString());
    QVERIFY(!DBAgentLatestFriend::isLatestFriendExist(QStringLiteral("u1")));
    QVERIFY(DBAgentLatestFriend::getLatestFriend(QStringLiteral("u1")).uid.isEmpty());
    QVERIFY(DBAgentLatestFriend::getLatestFriendList(9).isEmpty());
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBAgentLatestFriend::saveLatestFriend(),ERROR:"
                                                               "保存最近联系人信息失败.userId=u2")));
    // Two lines for two records: the batch tries the second record although the first one has
    // failed.
    QCOMPARE(file.log().count(LogLine::Error, QStringLiteral("DBAgentLatestFriend::saveLatestFriendMessage(),ERROR:")), 2);
    // The fixture can still read the file after closeDatabase(), which shows that "u1" is
    // untouched and that nothing else was written.
    QCOMPARE(file.rows(QStringLiteral("SELECT uid FROM latestFriend")), QStringList{QStringLiteral("u1")});
}

// The class is declared in a .cpp file, so the moc output has to be included at the end for its
// Q_OBJECT code to be compiled.
FRIENDMGR_TEST_MAIN(TestDBAgentLatestFriend)
#include "tst_dbagentlatestfriend.moc"
