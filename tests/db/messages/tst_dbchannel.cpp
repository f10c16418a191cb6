// The customer-service channels with their work groups and the users' top
// channel lists of basicInfo.db: saves that insert or update and replace the
// work groups, the flag columns, reads, the search and failures.

#include <QThread>
#include <QtTest>

#include <memory>

#include "db/core/DBConnectPool.h"
#include "db/messages/DBChannel.h"
#include "db/messages/DBWorkgroup.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The record names channel "other" unless told otherwise, a channel that no test saves under. A
// row that holds "c1" therefore shows that the id given to the save was written, not the record's
// own channelId.
CSWorkGroupData workgroup(const QString &id, const QString &name, const QString &ownChannel = QStringLiteral("other"))
{
    CSWorkGroupData data;
    data.workgroupId = id;
    data.workgroupName = name;
    data.channelId = ownChannel;
    data.welcome = QStringLiteral("Hello from ") + name;
    // There is no column for this in cs_workgroup, whose rows hold id, name, channel and welcome
    // text. A group saved with 7 reads back with -2, as getChannelById_readsEveryField() checks.
    data.status = 7;
    return data;
}

// Derives the texts from the name so that expected rows can be worked out by hand: "Sales" gives
// "Sales.png", "Welcome to Sales" and the initials "sa". Without groups the list is empty, which a
// save takes as "no work groups", not as "leave them alone".
CSChannelData channel(const QString &id, const QString &name, const QList<CSWorkGroupData> &groups = {},
                      qint64 version = 1)
{
    CSChannelData data;
    data.channelId = id;
    data.name = name;
    data.photoName = name + QStringLiteral(".png");
    data.welcome = QStringLiteral("Welcome to ") + name;
    data.workgroupList = groups;
    data.isLoaded = true;
    data.agentCloseSession = true;
    data.version = version;
    // The flags are mixed on purpose of comparison: in the stored row they appear as status 1,
    // allowClose 1, allowOpen 0, isAgentFormExist 1 and isEnableRobot 0. Tests that must tell a
    // stored true from a default set the two false ones themselves.
    data.agentOpenSession = false;
    data.agentForm = true;
    data.enableRobot = false;
    // A name shorter than two characters is taken whole, since left() returns what there is.
    data.namePY = name.left(2).toLower();
    data.robotNickName = QStringLiteral("Robo");
    data.robotIcon = QStringLiteral("robo.png");
    return data;
}

// Reads the table with plain SQL instead of DBWorkgroup, so a mistake shared by its writing and
// reading cannot hide. Columns come joined by '|', and the ordering by id keeps the result
// independent of the order of inserts.
QStringList workgroupRows(TestBasicInfoDatabase &db)
{
    return db.rows(QStringLiteral("SELECT workgroupId, workgroupName, channelId, welcome FROM cs_workgroup "
                                  "ORDER BY workgroupId"));
}

// Sorted, so tests that use it check which channels were found and not the order the search gave
// them in.
QStringList idsOf(const QList<CSChannelData> &channels)
{
    QStringList ids;
    for (const CSChannelData &data : channels)
        ids.append(data.channelId);
    ids.sort();
    return ids;
}

} // namespace

// Each test builds its own TestBasicInfoDatabase and checks ready() before the first call.
// DBChannel and DBWorkgroup are static and receive no database handle, so that object must exist
// while they are called. Most saves return nothing, which is why the tests look at the table rows
// and at the log to tell success from failure.
class TestDBChannel : public QObject
{
    Q_OBJECT

private slots:
    void saveChannel_storesColumnsAndWorkgroups();
    void saveChannel_twice_updatesAndReplacesWorkgroups();
    void saveChannel_workgroupOfAnotherChannel_moves();
    void saveChannel_failuresLoggedSaveGoesOn();
    void getChannelById_readsEveryField();
    void getChannelById_unknownOrOlderRow();
    void updateAndDeleteChannel();
    void workgroupFunctions();
    void searchChannel_data();
    void searchChannel();
    void topList_data();
    void topList();
    void topList_replaceAndQuotes();
    void saveOnWorkerThread();
    void closedDatabase();
};

// Checks the mapping of fields to columns through raw SQL, independent of getChannelById(), which
// has its own test.
void TestDBChannel::saveChannel_storesColumnsAndWorkgroups()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    // The version is 2^32, one more than 32 bits can hold. Cut to 32 bits anywhere on the way to
    // the column it would become 0.
    DBChannel::saveChannel(channel(QStringLiteral("c1"), QStringLiteral("Sales"),
                                   {workgroup(QStringLiteral("w1"), QStringLiteral("North")),
                                    workgroup(QStringLiteral("w2"), QStringLiteral("South"))},
                                   Q_INT64_C(4294967296)));
    QCOMPARE(db.rows(QStringLiteral("SELECT channelId, channelName, photoName, welcome, status, allowClose, version, "
                                    "allowOpen, isAgentFormExist, isEnableRobot, namePY, robotNickName, robotICon "
                                    "FROM cs_channel")),
             QStringList{QStringLiteral("c1|Sales|Sales.png|Welcome to Sales|1|1|4294967296|0|1|0|sa|Robo|robo.png")});
    // Stored under the channel saved, whatever channel the records named.
    QCOMPARE(workgroupRows(db), (QStringList{QStringLiteral("w1|North|c1|Hello from North"),
                                             QStringLiteral("w2|South|c1|Hello from South")}));
    // An empty log is the sign that no statement failed, since saveChannel() gives no result to
    // test.
    QVERIFY(db.log().texts().isEmpty());
}

// Three saves of the same channel id leave one channel row, and the work groups in the table are
// those of the last save.
void TestDBChannel::saveChannel_twice_updatesAndReplacesWorkgroups()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBChannel::saveChannel(channel(QStringLiteral("c1"), QStringLiteral("Sales"),
                                   {workgroup(QStringLiteral("w1"), QStringLiteral("North")),
                                    workgroup(QStringLiteral("w2"), QStringLiteral("South"))}));
    // w1 and w2 are missing from this list and must disappear, while w3 is added. Updating only
    // the listed groups would leave three rows.
    DBChannel::saveChannel(channel(QStringLiteral("c1"), QStringLiteral("Sales 2"),
                                   {workgroup(QStringLiteral("w3"), QStringLiteral("East"))}, 2));
    QCOMPARE(db.rows(QStringLiteral("SELECT channelId, channelName, version FROM cs_channel")),
             QStringList{QStringLiteral("c1|Sales 2|2")});
    QCOMPARE(workgroupRows(db), QStringList{QStringLiteral("w3|East|c1|Hello from East")});

    // The empty list removes w3 as well. A caller that only wants to rename a channel must
    // therefore pass its current work groups too.
    DBChannel::saveChannel(channel(QStringLiteral("c1"), QStringLiteral("Sales 3")));
    QVERIFY(workgroupRows(db).isEmpty());
    QVERIFY(db.log().texts().isEmpty());
}

// A work group id belongs to one channel at a time. Here w1 is already stored under c1 when c2 is
// saved with it, so the save has to take over the existing row instead of failing on it.
void TestDBChannel::saveChannel_workgroupOfAnotherChannel_moves()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBChannel::saveChannel(channel(QStringLiteral("c1"), QStringLiteral("One"),
                                   {workgroup(QStringLiteral("w1"), QStringLiteral("Shared"))}));
    DBChannel::saveChannel(channel(QStringLiteral("c2"), QStringLiteral("Two"),
                                   {workgroup(QStringLiteral("w1"), QStringLiteral("Shared now")),
                                    workgroup(QStringLiteral("w2"), QStringLiteral("Own"))}));
    QCOMPARE(workgroupRows(db), (QStringList{QStringLiteral("w1|Shared now|c2|Hello from Shared now"),
                                             QStringLiteral("w2|Own|c2|Hello from Own")}));
    // c1 was not saved again, yet it has lost its only group to c2.
    QVERIFY(DBWorkgroup::getWorkgroupByChannel(QStringLiteral("c1")).isEmpty());
    QVERIFY(db.log().texts().isEmpty());
}

// Shows that the steps of a save stand alone: one refused row is logged, and neither the remaining
// groups nor the work groups of a refused channel are held back.
void TestDBChannel::saveChannel_failuresLoggedSaveGoesOn()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    // Both refusals are set up before any save and apply by value: rows with workgroupId "bad" or
    // channelId "cbad" are refused, others go through.
    QVERIFY(db.failWritesOf(QStringLiteral("cs_workgroup"), QStringLiteral("workgroupId"), QStringLiteral("bad")));
    QVERIFY(db.failWritesOf(QStringLiteral("cs_channel"), QStringLiteral("channelId"), QStringLiteral("cbad")));
    // The refused group stands in the middle. That w1 is stored shows that it is not rolled back,
    // and that w3 is stored shows that the loop goes on after the error.
    DBChannel::saveChannel(channel(QStringLiteral("c1"), QStringLiteral("One"),
                                   {workgroup(QStringLiteral("w1"), QStringLiteral("A")),
                                    workgroup(QStringLiteral("bad"), QStringLiteral("B")),
                                    workgroup(QStringLiteral("w3"), QStringLiteral("C"))}));
    QCOMPARE(db.rows(QStringLiteral("SELECT workgroupId FROM cs_workgroup ORDER BY workgroupId")),
             (QStringList{QStringLiteral("w1"), QStringLiteral("w3")}));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBWorkgroup::saveWorkgroupByChannel(),ERROR:"
                                                             "保存分组信息失败.workgroupId=bad，数据库错误:")));

    // A channel row that cannot be written still gets its work groups.
    DBChannel::saveChannel(channel(QStringLiteral("cbad"), QStringLiteral("Bad"),
                                   {workgroup(QStringLiteral("w9"), QStringLiteral("Z"))}));
    // The brackets after saveChannel are full-width characters in this message, unlike those in
    // the DBWorkgroup message above. The expected text must keep them, or the comparison fails.
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBChannel::saveChannel（）,ERROR:"
                                                             "保存频道信息失败.channelId=cbad，数据库错误:")));
    QCOMPARE(db.value(QStringLiteral("SELECT channelId FROM cs_workgroup WHERE workgroupId = 'w9'")),
             QStringLiteral("cbad"));
}

// Saves and reads through DBChannel alone. The quote in the id c'1 has to survive the channel row,
// the work group row and both lookups.
void TestDBChannel::getChannelById_readsEveryField()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    CSChannelData saved = channel(QStringLiteral("c'1"), QStringLiteral("Support"),
                                  {workgroup(QStringLiteral("w1"), QStringLiteral("North"))}, Q_INT64_C(9000000000));
    // channel() leaves these two false. Set to true here, all five flags are true, so none of the
    // later checks can pass on a field that was left at a false default.
    saved.enableRobot = true;
    saved.agentOpenSession = true;
    DBChannel::saveChannel(saved);
    const CSChannelData read = DBChannel::getChannelById(QStringLiteral("c'1"));
    QCOMPARE(read.channelId, QStringLiteral("c'1"));
    QCOMPARE(read.name, QStringLiteral("Support"));
    QCOMPARE(read.photoName, QStringLiteral("Support.png"));
    QCOMPARE(read.welcome, QStringLiteral("Welcome to Support"));
    QVERIFY(read.isLoaded);
    QVERIFY(read.agentCloseSession);
    QCOMPARE(read.version, Q_INT64_C(9000000000));
    QVERIFY(read.agentOpenSession);
    QVERIFY(read.agentForm);
    QVERIFY(read.enableRobot);
    QCOMPARE(read.namePY, QStringLiteral("su"));
    QCOMPARE(read.robotNickName, QStringLiteral("Robo"));
    QCOMPARE(read.robotIcon, QStringLiteral("robo.png"));
    QCOMPARE(read.workgroupList.size(), 1);
    QCOMPARE(read.workgroupList.first().workgroupId, QStringLiteral("w1"));
    // The group was built with channel "other"; what comes back is the id of the channel it was
    // saved under.
    QCOMPARE(read.workgroupList.first().channelId, QStringLiteral("c'1"));
    // The 7 set by workgroup() is not stored, so a group read from the database carries -2
    // instead.
    QCOMPARE(read.workgroupList.first().status, -2);
    QCOMPARE(DBChannel::getChannelVersion(QStringLiteral("c'1")), Q_INT64_C(9000000000));
}

// Covers the two ways a channel can be incomplete: no row at all, and a row with columns left
// NULL.
void TestDBChannel::getChannelById_unknownOrOlderRow()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    // Work groups stored without their channel are still given.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO cs_workgroup VALUES ('w1', 'Orphan', 'gone', 'hi')")));
    // The result does not repeat the id asked for. A caller recognises an unknown channel by its
    // empty channelId, not by an empty work group list, because the orphan group w1 is still
    // attached.
    const CSChannelData none = DBChannel::getChannelById(QStringLiteral("gone"));
    QVERIFY(none.channelId.isEmpty());
    QCOMPARE(none.version, Q_INT64_C(0));
    QVERIFY(!none.agentForm && !none.enableRobot && !none.isLoaded);
    QCOMPARE(none.workgroupList.size(), 1);
    // Version 0 stands for "no such channel" here, so it cannot be told from a channel that was
    // stored with version 0.
    QCOMPARE(DBChannel::getChannelVersion(QStringLiteral("gone")), Q_INT64_C(0));

    // A row written before the late columns: NULL flags read false, flags other than 1 false.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO cs_channel (channelId, channelName, status, allowClose, version, "
                                   "allowOpen, isAgentFormExist, isEnableRobot, namePY) "
                                   "VALUES ('old', 'Old', 0, 2, 3, 5, NULL, 2, NULL)")));
    const CSChannelData old = DBChannel::getChannelById(QStringLiteral("old"));
    QCOMPARE(old.name, QStringLiteral("Old"));
    QVERIFY(!old.isLoaded);
    // The flags are not all read by one rule. allowClose 2 and allowOpen 5 read as true, while
    // isEnableRobot 2 reads as false, as does the NULL in isAgentFormExist. Only the value 1 means
    // true in every one of them.
    QVERIFY(old.agentCloseSession);
    QVERIFY(old.agentOpenSession);
    QVERIFY(!old.agentForm);
    QVERIFY(!old.enableRobot);
    // A null QString equals an empty one in this comparison, so the check accepts either for the
    // NULL column.
    QCOMPARE(old.namePY, QString());
    QCOMPARE(old.robotNickName, QString());
}

// An update treats the work groups as a save does: the new list takes the place of the stored one.
// The second channel, c2, is there to show that updates and deletes stay within the id given.
void TestDBChannel::updateAndDeleteChannel()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBChannel::saveChannel(channel(QStringLiteral("c1"), QStringLiteral("One"),
                                   {workgroup(QStringLiteral("w1"), QStringLiteral("A"))}));
    DBChannel::saveChannel(channel(QStringLiteral("c2"), QStringLiteral("Two"),
                                   {workgroup(QStringLiteral("w2"), QStringLiteral("B"))}));
    DBChannel::updateChannel(channel(QStringLiteral("c1"), QStringLiteral("One b"),
                                     {workgroup(QStringLiteral("w5"), QStringLiteral("E")),
                                      workgroup(QStringLiteral("w6"), QStringLiteral("F"))}, 9));
    // Joins name and version in SQL so that one value checks both: "One b" and 9 give "One b/9".
    QCOMPARE(db.value(QStringLiteral("SELECT channelName || '/' || version FROM cs_channel WHERE channelId = 'c1'")),
             QStringLiteral("One b/9"));
    QCOMPARE(db.rows(QStringLiteral("SELECT workgroupId FROM cs_workgroup WHERE channelId = 'c1' ORDER BY 1")),
             (QStringList{QStringLiteral("w5"), QStringLiteral("w6")}));

    // Deleting a channel takes its groups w5 and w6 along, leaving no orphans, and w2 of the other
    // channel stays.
    DBChannel::deleteChannel(QStringLiteral("c1"));
    QCOMPARE(db.rows(QStringLiteral("SELECT channelId FROM cs_channel")), QStringList{QStringLiteral("c2")});
    QCOMPARE(db.rows(QStringLiteral("SELECT workgroupId FROM cs_workgroup")), QStringList{QStringLiteral("w2")});
    // Deleting an id that has no row counts as success and logs nothing.
    DBChannel::deleteChannel(QStringLiteral("never"));
    QVERIFY(db.log().texts().isEmpty());
}

// Calls DBWorkgroup directly. Saving through it only adds or updates the listed groups; the
// removal of unlisted ones, seen with DBChannel::saveChannel(), is not part of this call.
void TestDBChannel::workgroupFunctions()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBWorkgroup::saveWorkgroupByChannel(QStringLiteral("c1"), {workgroup(QStringLiteral("w1"), QStringLiteral("A"))});
    // Rows of the channel that the list does not name stay.
    DBWorkgroup::saveWorkgroupByChannel(QStringLiteral("c1"), {workgroup(QStringLiteral("w2"), QStringLiteral("B"))});
    QCOMPARE(workgroupRows(db), (QStringList{QStringLiteral("w1|A|c1|Hello from A"),
                                             QStringLiteral("w2|B|c1|Hello from B")}));
    const QList<CSWorkGroupData> read = DBWorkgroup::getWorkgroupByChannel(QStringLiteral("c1"));
    QCOMPARE(read.size(), 2);
    // Checking by position relies on the groups coming back as w1, then w2.
    QCOMPARE(read.at(1).workgroupName, QStringLiteral("B"));
    QCOMPARE(read.at(1).welcome, QStringLiteral("Hello from B"));
    DBWorkgroup::deleteWorkgroupByChannel(QStringLiteral("c1"));
    QVERIFY(workgroupRows(db).isEmpty());

    // Makes each row delete fail. SQLite runs the trigger once per row, so a delete on an empty
    // table would still succeed; w1 is therefore stored again before the delete is tried.
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON cs_workgroup "
                                   "BEGIN SELECT RAISE(ABORT, 'no'); END")));
    DBWorkgroup::saveWorkgroupByChannel(QStringLiteral("c1"), {workgroup(QStringLiteral("w1"), QStringLiteral("A"))});
    DBWorkgroup::deleteWorkgroupByChannel(QStringLiteral("c1"));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBWorkgroup::deleteWorkgroupByChannel(),ERROR:"
                                                             "删除分组信息失败.channelId=c1，数据库错误:")));
}

// Each row gives a keyword and the ids out of c1 to c6 that it must find. The channels themselves,
// and the near misses c7 and c8, are set up in searchChannel().
void TestDBChannel::searchChannel_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("in name") << QStringLiteral("ab") << QStringList{QStringLiteral("c1"), QStringLiteral("c3")};
    // Matches only through namePY, as the name of c2 is "Other".
    QTest::newRow("in initials") << QStringLiteral("zz") << QStringList{QStringLiteral("c2")};
    QTest::newRow("case of ASCII ignored") << QStringLiteral("AB") << QStringList{QStringLiteral("c1"), QStringLiteral("c3")};
    // If the percent sign worked as a LIKE wildcard, "50%" would also find c7, "500 off". In the
    // same way "a_b" would also find c8, "axb".
    QTest::newRow("percent literal") << QStringLiteral("50%") << QStringList{QStringLiteral("c4")};
    QTest::newRow("underscore literal") << QStringLiteral("a_b") << QStringList{QStringLiteral("c5")};
    QTest::newRow("quote") << QStringLiteral("it's") << QStringList{QStringLiteral("c6")};
    QTest::newRow("empty gives all") << QString()
                                     << QStringList{QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3"),
                                                    QStringLiteral("c4"), QStringLiteral("c5"), QStringLiteral("c6")};
    QTest::newRow("nothing") << QStringLiteral("qqq") << QStringList{};
}

void TestDBChannel::searchChannel()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, found);
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    const QList<QPair<QString, QString>> channels = {
        {QStringLiteral("c1"), QStringLiteral("xaby")}, {QStringLiteral("c2"), QStringLiteral("Other")},
        {QStringLiteral("c3"), QStringLiteral("AB desk")}, {QStringLiteral("c4"), QStringLiteral("50% off")},
        {QStringLiteral("c5"), QStringLiteral("a_b")}, {QStringLiteral("c6"), QStringLiteral("it's")}};
    for (const auto &entry : channels) {
        CSChannelData data = channel(entry.first, entry.second, {workgroup(entry.first + QStringLiteral("w"), QStringLiteral("W"))});
        // Replaces the initials that channel() derives from the name. "AB desk" would otherwise
        // get "ab" and be found through either column, so a search that ignored names could still
        // look right.
        data.namePY = entry.first == QLatin1String("c2") ? QStringLiteral("zz") : QStringLiteral("p");
        DBChannel::saveChannel(data);
    }
    // Stand-ins that the wildcards would match.
    DBChannel::saveChannel(channel(QStringLiteral("c7"), QStringLiteral("500 off")));
    DBChannel::saveChannel(channel(QStringLiteral("c8"), QStringLiteral("axb")));
    const QList<CSChannelData> result = DBChannel::searchChannel(keyword);
    QStringList expected = found;
    // c7 and c8 are not named in the data rows, but an empty keyword returns them too. Appending
    // them at the end fits the sorted order that idsOf() gives.
    if (keyword.isEmpty())
        expected << QStringLiteral("c7") << QStringLiteral("c8");
    QCOMPARE(idsOf(result), expected);
    for (const CSChannelData &data : result) {
        // c1 to c6 were saved with one group each, yet search results carry none. Code that needs
        // the groups has to call getChannelById() for the channel found.
        QVERIFY(data.workgroupList.isEmpty());
        QCOMPARE(data.robotIcon, QStringLiteral("robo.png"));
        QCOMPARE(data.robotNickName, QStringLiteral("Robo"));
        QVERIFY(data.agentForm);
    }
}

// The list is saved as one comma-separated text and read as separate ids. Empty parts are dropped,
// so "a,,b" gives two ids, and an empty text gives an empty list, not a list with one empty id.
void TestDBChannel::topList_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("read");
    QTest::newRow("empty parts dropped") << QStringLiteral("a,,b") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("empty text") << QString() << QStringList{};
    QTest::newRow("one") << QStringLiteral("c1") << QStringList{QStringLiteral("c1")};
}

void TestDBChannel::topList()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, read);
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    QVERIFY(DBChannel::saveChannelTopList(QStringLiteral("u1"), stored));
    QCOMPARE(DBChannel::getChannelTopList(QStringLiteral("u1")), read);
    // A user without a row reads the same as a user who saved an empty list.
    QVERIFY(DBChannel::getChannelTopList(QStringLiteral("nobody")).isEmpty());
}

// A user has one row, so the second save overwrites the first and does not append to it. Quotes
// are used both in the user id and in the stored list.
void TestDBChannel::topList_replaceAndQuotes()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    QVERIFY(DBChannel::saveChannelTopList(QStringLiteral("o'neil"), QStringLiteral("a,b")));
    QVERIFY(DBChannel::saveChannelTopList(QStringLiteral("o'neil"), QStringLiteral("c'd")));
    QCOMPARE(db.rows(QStringLiteral("SELECT UserID, TopChannelList FROM cs_topchannelIdlist")),
             QStringList{QStringLiteral("o'neil|c'd")});
    QCOMPARE(DBChannel::getChannelTopList(QStringLiteral("o'neil")), QStringList{QStringLiteral("c'd")});

    // Set up after the row exists, so the refused write is a replacement. Unlike saveChannel(),
    // this save returns a result, and it must be false as well as logged.
    QVERIFY(db.failWritesOf(QStringLiteral("cs_topchannelIdlist"), QStringLiteral("UserID"), QStringLiteral("o'neil")));
    QVERIFY(!DBChannel::saveChannelTopList(QStringLiteral("o'neil"), QStringLiteral("x")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBChannel::saveChannelTopList(),ERROR:")));
}

// Saves in one thread and reads in another. Qt allows a database connection to be used only in the
// thread that created it, so the calls in the worker cannot lean on a connection opened by the
// test thread.
void TestDBChannel::saveOnWorkerThread()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    const CSChannelData data = channel(QStringLiteral("c1"), QStringLiteral("One"),
                                       {workgroup(QStringLiteral("w1"), QStringLiteral("A"))});
    // The channel is captured by value, which gives the worker its own copy. Test macros are kept
    // out of the worker; the results are checked in the test thread.
    std::unique_ptr<QThread> worker(QThread::create([data] {
        DBChannel::saveChannel(data);
        DBChannel::saveChannelTopList(QStringLiteral("u1"), QStringLiteral("c1"));
    }));
    worker->start();
    // Waits at most 30 seconds. The reads below need both saves to be complete, so they must not
    // come before this wait.
    QVERIFY(worker->wait(30000));
    const CSChannelData read = DBChannel::getChannelById(QStringLiteral("c1"));
    QCOMPARE(read.name, QStringLiteral("One"));
    QCOMPARE(read.workgroupList.size(), 1);
    QCOMPARE(DBChannel::getChannelTopList(QStringLiteral("u1")), QStringList{QStringLiteral("c1")});
    QVERIFY(db.log().texts().isEmpty());
}

// With the database shut, writes must fail with a log entry or false, and reads must return empty
// values. None of the calls may crash or hang on the missing connection.
void TestDBChannel::closedDatabase()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    // Stored while the database is still open, so that c1 and the keyword "O", which "One"
    // contains, would give results if a later read still reached it.
    DBChannel::saveChannel(channel(QStringLiteral("c1"), QStringLiteral("One")));
    DBConnectPool::closeAllConnections();
    db.folder().closeBasicInfo();
    db.folder().removePool();
    DBChannel::saveChannel(channel(QStringLiteral("c2"), QStringLiteral("Two")));
    DBChannel::deleteChannel(QStringLiteral("c1"));
    QVERIFY(!DBChannel::saveChannelTopList(QStringLiteral("u"), QStringLiteral("a")));
    QVERIFY(DBChannel::getChannelById(QStringLiteral("c1")).channelId.isEmpty());
    QVERIFY(DBChannel::searchChannel(QStringLiteral("O")).isEmpty());
    QVERIFY(DBChannel::getChannelTopList(QStringLiteral("u")).isEmpty());
    // saveChannel() and deleteChannel() return nothing, so the log is the only place where a
    // caller or a test can see that they failed.
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBChannel::saveChannel（）,ERROR:保存频道信息失败.channelId=c2")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBChannel::deleteChannel(),ERROR:删除频道信息失败.channelId=c1")));
}

FRIENDMGR_TEST_MAIN(TestDBChannel)
#include "tst_dbchannel.moc"
