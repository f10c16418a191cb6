// The Ding notice table: the row format and its reading back, the writes,
// file paths, the lists by kind, counts and the search with hits per friend.

#include <QtTest>

#include "db/messages/DBDingMsg.h"
#include "tests/db/messages/SessionTestFiles.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The duration is 0 unless given. Only the audio item keeps it in the database; see the row format
// in save_writesTheRowFormat().
DingMsgFileItem fileItem(const QString &id, const QString &name, qint64 size, int duration = 0)
{
    DingMsgFileItem item;
    item.id = id;
    item.name = name;
    item.size = size;
    item.duration = duration;
    return item;
}

// Fills the fields with values that differ from each other, so a swap of two text columns shows up
// in the row. The tests reuse it with different ids and change single fields where needed.
DingMsgData fullNotice(const QString &id)
{
    DingMsgData data;
    data.sessionId = id;
    data.createrJid = QStringLiteral("u2@im.example.test");
    data.createrNickName = QStringLiteral("O'Brien");
    data.type = 1;
    data.msgContent = QStringLiteral("Ding!");
    // The duration 3 is set to be lost: files are stored as id, name and size, so it reads back as
    // 0.
    data.fileList = {fileItem(QStringLiteral("f1"), QStringLiteral("a.txt"), 12, 3)};
    data.picList = {fileItem(QStringLiteral("p1"), QStringLiteral("c.jpg"), 30),
                    fileItem(QStringLiteral("p2"), QStringLiteral("d.jpg"), 40)};
    data.audio = fileItem(QStringLiteral("a1"), QStringLiteral("clip.amr"), 2048, 7);
    data.readSeq = 4;
    // Larger than 32 bits can hold, to show that the sequence number passes through as a 64-bit
    // value.
    data.maxSeq = 9000000000LL;
    data.time = QStringLiteral("2024-05-10 08:00:00");
    DingMsgAckItem ack;
    // Only the user id is set. The missing ackValue is written as 0, which makes the stored entry
    // "u1,0".
    ack.userId = QStringLiteral("u1");
    data.ackUserIdList = {ack};
    data.unAckUserIdList = QStringList{QStringLiteral("u4")};
    data.isRecv = true;
    // Written from this number but read back into the text field newReplyTime, as
    // save_readsBackWhole() checks.
    data.newReplyTimeValue = 77;
    data.isMyAckFlag = false;
    data.pcLink = QStringLiteral("link");
    data.operatorIds = QStringList{QStringLiteral("o1")};
    data.isAtMyFlag = false;
    data.category = true;
    data.replied = false;
    data.updateTime = QStringLiteral("2024-05-10 09:00:00");
    return data;
}

// One line of the table below, kept as plain C strings and numbers so that it can be a constant.
// saveKindRows() turns each line into a stored notice.
struct Flags
{
    const char *id;
    const char *creator;
    bool recv;
    bool replied;
    bool category;
    bool acked;
    // A notice has unread replies when readSeq is less than maxSeq: r2 with 2 and 5 has some, r1
    // with 0 and 0 has none.
    qint64 readSeq;
    qint64 maxSeq;
    const char *time;
    // Runs in another order than time: by time the newest are r6, r5, r4, by update time r6, r1,
    // r2. A list sorted by the wrong column therefore comes out in a different order.
    const char *updateTime;
};

// r1 received and acknowledged; r2 received, unacknowledged, unread
// replies; r3 received and replied; r4 sent by me with unread replies; r5
// category 1 with unread replies; r6 acknowledged with unread replies.
const Flags kRows[] = {
    {"r1", "u2", true, false, false, true, 0, 0, "t01", "u05"},
    {"r2", "u2", true, false, false, false, 2, 5, "t02", "u04"},
    {"r3", "u2", true, true, false, false, 0, 0, "t03", "u03"},
    {"r4", "10001", false, false, false, true, 1, 4, "t04", "u02"},
    {"r5", "u3", true, false, true, false, 0, 2, "t05", "u01"},
    {"r6", "u3", true, false, false, true, 5, 10, "t06", "u06"},
};

// Stores the six rows through saveDingMsg(), leaving the other fields at their defaults. Each id
// can be saved once per database, so a test calls this once.
void saveKindRows()
{
    for (const Flags &row : kRows) {
        DingMsgData data;
        data.sessionId = QString::fromLatin1(row.id);
        data.createrJid = QString::fromLatin1(row.creator);
        data.isRecv = row.recv;
        data.replied = row.replied;
        data.category = row.category;
        data.isMyAckFlag = row.acked;
        data.readSeq = row.readSeq;
        data.maxSeq = row.maxSeq;
        data.time = QString::fromLatin1(row.time);
        data.updateTime = QString::fromLatin1(row.updateTime);
        DBDingMsg::saveDingMsg(data);
    }
}

// Keeps the order of the list, so comparing its result checks the sorting as well as the choice of
// rows.
QStringList idsOf(const QList<DingMsgData> &list)
{
    QStringList ids;
    for (const DingMsgData &data : list)
        ids.append(data.sessionId);
    return ids;
}

QString column(SessionTestFiles &files, const QString &name, const QString &id = QStringLiteral("s1"))
{
    const QStringList rows = files.rows(SessionTestFiles::BasicInfo,
                                        QStringLiteral("SELECT %1 FROM dingmsginfo WHERE sessionId = '%2'").arg(name, id));
    return rows.isEmpty() ? QStringLiteral("<none>") : rows.first();
}

} // namespace

// Each test that touches the tables opens its own SessionTestFiles and checks ready() first.
// DBDingMsg is static and reports failures of its void methods only in the log, so the tests
// compare rows and log texts.
class TestDBDingMsg : public QObject
{
    Q_OBJECT

private slots:
    void save_writesTheRowFormat();
    void save_readsBackWhole();
    void save_storedIdFails();
    void update_rewritesTheRow();
    void update_missingOrFailing();
    void readBack_operatorIds_data();
    void readBack_operatorIds();
    void oneColumnUpdates_data();
    void oneColumnUpdates();
    void confirm_ownFlagByWholeId_data();
    void confirm_ownFlagByWholeId();
    void fileInfo();
    void lookups();
    void getDingMsgList_data();
    void getDingMsgList();
    void hasDingMsg();
    void unconfirmedCount();
    void byCreator_pages();
    void search_data();
    void search();
    void search_pages();
    void closedDatabase();
};

// Fixes the text format that stored rows depend on. Parts of an item are joined by commas and
// items by colons, so the two pictures become "p1,c.jpg,30:p2,d.jpg,40". The audio has the
// duration as a fourth part, "a1,clip.amr,2048,7".
void TestDBDingMsg::save_writesTheRowFormat()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDingMsg::saveDingMsg(fullNotice(QStringLiteral("s1")));
    // Selecting * also fixes the order of the 22 columns. Adding or moving a column of dingmsginfo
    // means changing this text and the one in update_rewritesTheRow().
    QCOMPARE(files.rows(SessionTestFiles::BasicInfo, QStringLiteral("SELECT * FROM dingmsginfo")),
             QStringList{QStringLiteral("s1|u2@im.example.test|O'Brien|1|Ding!|f1,a.txt,12|p1,c.jpg,30:p2,d.jpg,40|"
                                        "a1,clip.amr,2048,7|4|9000000000|2024-05-10 08:00:00|u1,0|u4|1|77|0|link|o1|0|1|0|"
                                        "2024-05-10 09:00:00")});
    QVERIFY(files.log().texts().isEmpty());
}

// Most fields come back as they were saved. The exceptions are checked one by one: the duration of
// files, the acknowledgement value and the reply time.
void TestDBDingMsg::save_readsBackWhole()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    const DingMsgData saved = fullNotice(QStringLiteral("s1"));
    DBDingMsg::saveDingMsg(saved);
    const DingMsgData read = DBDingMsg::getDingMsg(QStringLiteral("s1"));
    QCOMPARE(read.sessionId, saved.sessionId);
    QCOMPARE(read.createrJid, saved.createrJid);
    QCOMPARE(read.createrNickName, saved.createrNickName);
    QCOMPARE(read.type, 1);
    QCOMPARE(read.msgContent, saved.msgContent);
    QCOMPARE(read.fileList.size(), 1);
    QCOMPARE(read.fileList.at(0).duration, 0);
    QCOMPARE(read.picList.size(), 2);
    QCOMPARE(read.picList.at(1).name, QStringLiteral("d.jpg"));
    QCOMPARE(read.audio.duration, 7);
    QCOMPARE(read.readSeq, 4LL);
    QCOMPARE(read.maxSeq, 9000000000LL);
    QCOMPARE(read.ackUserIdList.size(), 1);
    QCOMPARE(read.ackUserIdList.at(0).ackValue, QStringLiteral("0"));
    // The read fills this list of plain ids from the same column as ackUserIdList; fullNotice()
    // does not set it.
    QCOMPARE(read.ackUserIds, QStringList{QStringLiteral("u1")});
    QCOMPARE(read.unAckUserIdList, QStringList{QStringLiteral("u4")});
    QVERIFY(read.isRecv);
    // The column is read into the text field, and the number that was saved stays 0 in the result.
    QCOMPARE(read.newReplyTime, QStringLiteral("77"));
    QCOMPARE(read.newReplyTimeValue, 0LL);
    QVERIFY(!read.isMyAckFlag);
    QCOMPARE(read.pcLink, QStringLiteral("link"));
    QCOMPARE(read.operatorIds, QStringList{QStringLiteral("o1")});
    QVERIFY(!read.isAtMyFlag);
    QVERIFY(read.category);
    QVERIFY(!read.replied);
    QCOMPARE(read.updateTime, saved.updateTime);

    DingMsgData other = fullNotice(QStringLiteral("s2"));
    // Type 3 leaves the audio column empty although the record carries an audio item. With type 1
    // the same item is stored.
    other.type = 3;
    DBDingMsg::saveDingMsg(other);
    QCOMPARE(column(files, QStringLiteral("audioName"), QStringLiteral("s2")), QString());
}

// Saving only inserts. A second save with a stored id fails on the unique key, is logged and
// leaves the first content in place; changes have to go through updateDingMsg().
void TestDBDingMsg::save_storedIdFails()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDingMsg::saveDingMsg(fullNotice(QStringLiteral("s1")));
    DingMsgData again = fullNotice(QStringLiteral("s1"));
    again.msgContent = QStringLiteral("changed");
    DBDingMsg::saveDingMsg(again);
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBDingMsg::saveDingMsg(),ERROR:保存失败.id=s1，数据库错误:"
                                                                "UNIQUE constraint failed")));
    QCOMPARE(column(files, QStringLiteral("msgContent")), QStringLiteral("Ding!"));
}

// An update writes the whole row and not just the fields that were set. Someone who wants to
// change one value must read the notice first or use one of the one-column updates.
void TestDBDingMsg::update_rewritesTheRow()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDingMsg::saveDingMsg(fullNotice(QStringLiteral("s1")));
    DBDingMsg::saveDingMsg(fullNotice(QStringLiteral("s2")));
    // Only three fields are set. The others overwrite the stored values with their defaults, so
    // creator, files and times become empty and the numbers 0.
    DingMsgData changed;
    changed.sessionId = QStringLiteral("s1");
    changed.msgContent = QStringLiteral("It's new");
    changed.replied = true;
    DBDingMsg::updateDingMsg(changed);
    QCOMPARE(column(files, QStringLiteral("*")),
             QStringLiteral("s1|||0|It's new||||0|0||||0|0|0|||0|0|1|"));
    // The second notice shows that the update is limited to the id of the record.
    QCOMPARE(column(files, QStringLiteral("msgContent"), QStringLiteral("s2")), QStringLiteral("Ding!"));
    QVERIFY(files.log().texts().isEmpty());
}

// An update of an unknown id neither inserts a row nor logs anything, so a caller gets no sign
// that nothing was changed. Only a statement that fails is logged.
void TestDBDingMsg::update_missingOrFailing()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDingMsg::updateDingMsg(fullNotice(QStringLiteral("missing")));
    QVERIFY(DBDingMsg::getAllDingMsg().isEmpty());
    QVERIFY(files.log().texts().isEmpty());
    DBDingMsg::saveDingMsg(fullNotice(QStringLiteral("s1")));
    // Must follow the save: the refusal applies to rows with this id, and would stop the insert as
    // well.
    QVERIFY(files.failWritesWhere(SessionTestFiles::BasicInfo, QStringLiteral("dingmsginfo"), QStringLiteral("sessionId"),
                                  QStringLiteral("s1")));
    DBDingMsg::updateDingMsg(fullNotice(QStringLiteral("s1")));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBDingMsg::updateDingMsg(),ERROR:保存失败.id=s1，数据库错误:"
                                                                "refused by test")));
}

void TestDBDingMsg::readBack_operatorIds_data()
{
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("read");
    QTest::newRow("none") << QStringList{} << QStringList{};
    // A single empty id becomes an empty text when joined, the same as no ids at all, so it reads
    // back as an empty list. An empty id between others keeps its place.
    QTest::newRow("one empty id") << QStringList{""} << QStringList{};
    QTest::newRow("two") << QStringList{"a", "b"} << QStringList{"a", "b"};
    QTest::newRow("empty between") << QStringList{"a", "", "b"} << QStringList{"a", "", "b"};
}

// The notice has nothing but an id and the operator list, and the check goes through save and read
// together, not through the stored text.
void TestDBDingMsg::readBack_operatorIds()
{
    QFETCH(QStringList, saved);
    QFETCH(QStringList, read);
    SessionTestFiles files;
    QVERIFY(files.ready());
    DingMsgData data;
    data.sessionId = QStringLiteral("s1");
    data.operatorIds = saved;
    DBDingMsg::saveDingMsg(data);
    QCOMPARE(DBDingMsg::getDingMsg(QStringLiteral("s1")).operatorIds, read);
}

// The number picks the call in the switch of oneColumnUpdates(), so the two must be changed
// together. The other fields name the column to look at and its expected text.
void TestDBDingMsg::oneColumnUpdates_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("expected");
    QTest::newRow("reply count seq") << 0 << "maxSeq" << "9000000001";
    // A negative sequence number is stored as given, without being cut to 0.
    QTest::newRow("read seq") << 1 << "readSeq" << "-2";
    // The flag works the other way round from the argument: updateAtReply(true), meaning read,
    // stores 0, and false stores 1.
    QTest::newRow("at reply read") << 2 << "isAtMyFlag" << "0";
    QTest::newRow("at reply unread") << 3 << "isAtMyFlag" << "1";
    QTest::newRow("replied") << 4 << "replied" << "1";
    QTest::newRow("not replied") << 5 << "replied" << "0";
    QTest::newRow("category") << 6 << "category" << "1";
    QTest::newRow("no category") << 7 << "category" << "0";
}

void TestDBDingMsg::oneColumnUpdates()
{
    QFETCH(int, which);
    QFETCH(QString, columns);
    QFETCH(QString, expected);
    SessionTestFiles files;
    QVERIFY(files.ready());
    DingMsgData data;
    data.sessionId = QStringLiteral("s'1");
    // Starts each flag at the opposite of the expected value. Cases 2, 5 and 7 expect 0 and begin
    // with true, the others expect 1 and begin with false, so a call that did nothing would be
    // noticed.
    data.isAtMyFlag = which == 2;
    data.replied = which == 5;
    data.category = which == 7;
    DBDingMsg::saveDingMsg(data);
    DBDingMsg::saveDingMsg(fullNotice(QStringLiteral("other")));
    // Taken before the update and compared in full afterwards, which catches a statement that
    // changes rows of other ids.
    const QString before = column(files, QStringLiteral("*"), QStringLiteral("other"));
    const QString id = QStringLiteral("s'1");
    switch (which) {
    case 0: DBDingMsg::updateReplyCountSeq(9000000001LL, id); break;
    case 1: DBDingMsg::updateReadSeq(-2, id); break;
    case 2: DBDingMsg::updateAtReply(true, id); break;
    case 3: DBDingMsg::updateAtReply(false, id); break;
    case 4: DBDingMsg::updateRplyed(true, id); break;
    case 5: DBDingMsg::updateRplyed(false, id); break;
    case 6: DBDingMsg::updateCategory(true, id); break;
    default: DBDingMsg::updateCategory(false, id); break;
    }
    // The methods take the id with its single quote, while column() builds SQL text and needs it
    // doubled.
    QCOMPARE(column(files, columns, QStringLiteral("s''1")), expected);
    QCOMPARE(column(files, QStringLiteral("*"), QStringLiteral("other")), before);
    QVERIFY(files.log().texts().isEmpty());
}

// The signed-in user is 10001. The own flag becomes 0 when that user is in the list of those who
// have not acknowledged, alone or as a full address, and 1 otherwise. "100012" begins with the
// same digits but is another user, so a plain text search would be wrong.
void TestDBDingMsg::confirm_ownFlagByWholeId_data()
{
    QTest::addColumn<QString>("unAck");
    QTest::addColumn<QString>("flag");
    QTest::newRow("names me") << "10001" << "0";
    QTest::newRow("names my jid") << "u1,10001@im.example.test" << "0";
    QTest::newRow("longer id") << "100012,u2" << "1";
    QTest::newRow("without me") << "u1" << "1";
}

void TestDBDingMsg::confirm_ownFlagByWholeId()
{
    QFETCH(QString, unAck);
    QFETCH(QString, flag);
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDingMsg::saveDingMsg(fullNotice(QStringLiteral("s1")));
    // The unacknowledged list comes first here, but getDingMsgAckLists() below gives the
    // acknowledged one first. Both are strings, so the compiler does not notice a swap.
    DBDingMsg::updateConfirm(unAck, QStringLiteral("u9,3;u8,4"), QStringLiteral("s1"));
    QCOMPARE(column(files, QStringLiteral("ackUserIdList, unAckUserIdList, isMyAckFlag")),
             QStringLiteral("u9,3;u8,4|") + unAck + QLatin1Char('|') + flag);
    QString ack;
    QString unAckRead;
    QVERIFY(DBDingMsg::getDingMsgAckLists(ack, unAckRead, QStringLiteral("s1")));
    QCOMPARE(ack, QStringLiteral("u9,3;u8,4"));
    QCOMPARE(unAckRead, unAck);
}

// A file id has one path, and the second save replaces the first. An unknown id and a deleted one
// both read as an empty path without a log entry.
void TestDBDingMsg::fileInfo()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBDingMsg::saveFileInfo(QStringLiteral("f'1"), QStringLiteral("/tmp/a.txt")));
    QVERIFY(DBDingMsg::saveFileInfo(QStringLiteral("f'1"), QStringLiteral("/tmp/b.txt")));
    QCOMPARE(files.rows(SessionTestFiles::BasicInfo, QStringLiteral("SELECT * FROM dingsmsgfileoinfo")),
             QStringList{QStringLiteral("f'1|/tmp/b.txt")});
    QCOMPARE(DBDingMsg::getDingMsgFilePath(QStringLiteral("f'1")), QStringLiteral("/tmp/b.txt"));
    QCOMPARE(DBDingMsg::getDingMsgFilePath(QStringLiteral("missing")), QString());
    QVERIFY(DBDingMsg::deleteFileInfo(QStringLiteral("f'1")));
    QCOMPARE(DBDingMsg::getDingMsgFilePath(QStringLiteral("f'1")), QString());
    QVERIFY(files.log().texts().isEmpty());
}

// An unknown id gives a notice with an empty sessionId, which is how a caller tells that nothing
// was found.
void TestDBDingMsg::lookups()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDingMsg::saveDingMsg(fullNotice(QStringLiteral("s'1")));
    DBDingMsg::saveDingMsg(fullNotice(QStringLiteral("s2")));
    QCOMPARE(DBDingMsg::getDingMsg(QStringLiteral("s'1")).sessionId, QStringLiteral("s'1"));
    QCOMPARE(DBDingMsg::getDingMsg(QStringLiteral("missing")).sessionId, QString());
    QString ack = QStringLiteral("kept");
    QString unAck = QStringLiteral("kept");
    // When the row is missing the two output strings keep what they held, so the return value must
    // be checked before they are used.
    QVERIFY(!DBDingMsg::getDingMsgAckLists(ack, unAck, QStringLiteral("missing")));
    QCOMPARE(ack, QStringLiteral("kept"));
    QStringList all = idsOf(DBDingMsg::getAllDingMsg());
    // Sorted here because the test does not fix an order for getAllDingMsg().
    all.sort();
    QCOMPARE(all, (QStringList{QStringLiteral("s'1"), QStringLiteral("s2")}));
}

// Expected ids refer to the rows of kRows. Lists run from the newest time down, except kind 6,
// which goes by updateTime.
void TestDBDingMsg::getDingMsgList_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("beforeTime");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("0 received") << 0 << "" << 10 << QStringList{"r6", "r5", "r3", "r2", "r1"};
    QTest::newRow("0 before t04") << 0 << "t04" << 10 << QStringList{"r3", "r2", "r1"};
    QTest::newRow("1 sent") << 1 << "" << 10 << QStringList{"r4"};
    // r4 is acknowledged too but was sent, not received, so it is left out. Kind 3 drops r3 as
    // replied and r5 as category 1, which leaves r2.
    QTest::newRow("2 acknowledged, unanswered") << 2 << "" << 10 << QStringList{"r6", "r1"};
    QTest::newRow("3 unacknowledged, unanswered") << 3 << "" << 10 << QStringList{"r2"};
    QTest::newRow("4 category 1") << 4 << "" << 10 << QStringList{"r5"};
    QTest::newRow("5 category 0") << 5 << "" << 10 << QStringList{"r6", "r4", "r3", "r2", "r1"};
    // The update times are u06, u04, u02 and u01, giving r6, r2, r4, r5. Sorting by time would
    // give r6, r5, r4, r2.
    QTest::newRow("6 unread replies, any category") << 6 << "" << 10 << QStringList{"r6", "r2", "r4", "r5"};
    QTest::newRow("6 limit 2") << 6 << "" << 2 << QStringList{"r6", "r2"};
    // The limit applies to time although the order follows updateTime. It is exclusive: r5 has
    // exactly t05 and is left out.
    QTest::newRow("6 before t05") << 6 << "t05" << 10 << QStringList{"r2", "r4"};
    QTest::newRow("7 all, ignores the time") << 7 << "t02" << 10 << QStringList{"r6", "r5", "r4", "r3", "r2", "r1"};
    // An unknown kind adds nothing, and getDingMsgList() still returns true.
    QTest::newRow("8 unknown") << 8 << "" << 10 << QStringList{};
}

void TestDBDingMsg::getDingMsgList()
{
    QFETCH(int, kind);
    QFETCH(QString, beforeTime);
    QFETCH(int, limit);
    QFETCH(QStringList, expected);
    SessionTestFiles files;
    QVERIFY(files.ready());
    saveKindRows();
    DingMsgData earlier;
    earlier.sessionId = QStringLiteral("kept");
    // The list starts with one entry because results are appended. A caller that reuses a list for
    // a fresh query has to clear it.
    QList<DingMsgData> list{earlier};
    QVERIFY(DBDingMsg::getDingMsgList(kind, beforeTime, limit, list));
    QCOMPARE(idsOf(list), QStringList{QStringLiteral("kept")} + expected);
}

// The kinds do not have the same meaning here as in getDingMsgList(): 7 asks for unread replies,
// and 3 gives false although the list of kind 3 would hold r2.
void TestDBDingMsg::hasDingMsg()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    for (int kind : {0, 1, 2, 7})
        QVERIFY2(!DBDingMsg::hasDingMsg(kind), qPrintable(QString::number(kind)));
    saveKindRows();
    for (int kind : {0, 1, 2, 7})
        QVERIFY2(DBDingMsg::hasDingMsg(kind), qPrintable(QString::number(kind)));
    QVERIFY(!DBDingMsg::hasDingMsg(3));
    // Kind 7 counts unread replies of category 1 as well.
    QVERIFY(files.exec(SessionTestFiles::BasicInfo, QStringLiteral("DELETE FROM dingmsginfo WHERE sessionId != 'r5'")));
    QVERIFY(DBDingMsg::hasDingMsg(7));
    QVERIFY(DBDingMsg::hasDingMsg(0));
    QVERIFY(!DBDingMsg::hasDingMsg(1));
    QVERIFY(!DBDingMsg::hasDingMsg(2));
}

void TestDBDingMsg::unconfirmedCount()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QCOMPARE(DBDingMsg::getDingUnconfirmedCount(), 0);
    saveKindRows();
    // These are r2, r3 and r5, the rows whose own acknowledge flag is 0. Being replied to (r3) or
    // of category 1 (r5) does not take a notice out of the count.
    QCOMPARE(DBDingMsg::getDingUnconfirmedCount(), 3);
    // A NULL flag does not equal 0 in SQL, so r2 drops out and two remain.
    QVERIFY(files.exec(SessionTestFiles::BasicInfo, QStringLiteral("UPDATE dingmsginfo SET isMyAckFlag = NULL WHERE sessionId = 'r2'")));
    QCOMPARE(DBDingMsg::getDingUnconfirmedCount(), 2);
}

// Pages count from 1. Of the three notices by o'k, page 1 with size 2 gives c3 and c2 and page 2
// gives c1, each call appending to the same list.
void TestDBDingMsg::byCreator_pages()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    for (int i = 1; i <= 4; ++i) {
        DingMsgData data;
        data.sessionId = QStringLiteral("c%1").arg(i);
        data.createrJid = i == 4 ? QStringLiteral("other") : QStringLiteral("o'k");
        data.time = QStringLiteral("t%1").arg(i);
        DBDingMsg::saveDingMsg(data);
    }
    QList<DingMsgData> list;
    QVERIFY(DBDingMsg::getDingMsgByCreator(1, 2, QStringLiteral("o'k"), list));
    QVERIFY(DBDingMsg::getDingMsgByCreator(2, 2, QStringLiteral("o'k"), list));
    QCOMPARE(idsOf(list), (QStringList{"c3", "c2", "c1"}));
}

void TestDBDingMsg::search_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("messages");
    // The search has two results: notices whose content holds the keyword, and friends who match
    // it, written here as jid and number of notices.
    QTest::addColumn<QStringList>("creators");   // jid:total

    QTest::newRow("content") << "lunch" << QStringList{"m2", "m1"} << QStringList{};
    QTest::newRow("friend's own name") << "Annie" << QStringList{} << QStringList{"ann@x:2"};
    // The total covers all notices of the friend, not those that contain the keyword: ann@x wrote
    // m1 and m3, and neither mentions "Ann".
    QTest::newRow("friend's nickname") << "Ann" << QStringList{} << QStringList{"ann@x:2"};
    QTest::newRow("account number") << "A-100" << QStringList{} << QStringList{"ann@x:2"};
    QTest::newRow("jid") << "bob@" << QStringList{} << QStringList{"bob@x:2"};
    QTest::newRow("underscore is literal") << "b_S" << QStringList{} << QStringList{"bob@x:2"};
    QTest::newRow("underscore not a wildcard") << "bXS" << QStringList{} << QStringList{};
    // As a wildcard the percent sign would also let in m4, "cd and 50 percent".
    QTest::newRow("percent is literal") << "50%" << QStringList{"m3"} << QStringList{};
    // m4 contains "cd", which would match if the slash were swallowed as an escape sign instead of
    // being searched for.
    QTest::newRow("slash is literal") << "c/d" << QStringList{"m5"} << QStringList{};
    QTest::newRow("brackets") << "[x]" << QStringList{"m5"} << QStringList{};
    // m5 was written by cy@x, who has no row in localfriendNew, so the matching address gives no
    // count.
    QTest::newRow("not a friend") << "cy@" << QStringList{} << QStringList{};
    QTest::newRow("quote") << "it's" << QStringList{"m5"} << QStringList{};
}

void TestDBDingMsg::search()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, creators);
    SessionTestFiles files;
    QVERIFY(files.ready());
    // Friends are inserted with plain SQL before the search, since names and account numbers are
    // matched against this table. Bob has an empty own name and can be found by nickname, address
    // or account number.
    QVERIFY(files.exec(SessionTestFiles::BasicInfo,
                       {QStringLiteral("INSERT INTO localfriendNew (jid, mysetname, nickname, accountuid, accountno) "
                                       "VALUES ('ann@x', 'Annie', 'Ann', 'a1', 'A-100')"),
                        QStringLiteral("INSERT INTO localfriendNew (jid, mysetname, nickname, accountuid, accountno) "
                                       "VALUES ('bob@x', '', 'Bob_Smith', 'b1', 'B-200')")}));
    const struct { const char *id, *jid, *content, *time; } rows[] = {
        {"m1", "ann@x", "lunch at noon", "t1"},
        {"m2", "bob@x", "lunch moved", "t2"},
        {"m3", "ann@x", "50% done", "t3"},
        {"m4", "bob@x", "cd and 50 percent", "t4"},
        {"m5", "cy@x", "path c/d [x] it's here", "t5"},
    };
    for (const auto &row : rows) {
        DingMsgData data;
        data.sessionId = QString::fromLatin1(row.id);
        data.createrJid = QString::fromLatin1(row.jid);
        data.createrNickName = QStringLiteral("Stored Nick");
        data.msgContent = QString::fromLatin1(row.content);
        data.time = QString::fromLatin1(row.time);
        DBDingMsg::saveDingMsg(data);
    }
    QList<DingMsgData> msgs;
    QList<DingMsgSenderCount> counts;
    // Page 1 with size 20 is more than the five notices need, so paging does not affect these
    // cases.
    QVERIFY(DBDingMsg::searchDingMsg(1, 20, keyword, msgs, counts));
    QCOMPARE(idsOf(msgs), messages);
    QStringList countTexts;
    for (const DingMsgSenderCount &count : counts)
        countTexts.append(count.createrJid + QLatin1Char(':') + QString::number(count.total));
    QCOMPARE(countTexts, creators);
}

void TestDBDingMsg::search_pages()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    for (int i = 0; i < 45; ++i) {
        DingMsgData data;
        // Padded to two digits, here and in the time, so that text order equals number order:
        // "t04" sorts before "t10", which "t4" would not.
        data.sessionId = QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0'));
        data.msgContent = QStringLiteral("notice");
        data.time = QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'));
        DBDingMsg::saveDingMsg(data);
    }
    QList<DingMsgData> msgs;
    QList<DingMsgSenderCount> counts;
    // Page 3 skips the 40 newest of 45 notices, p44 down to p05, and gives the remaining five.
    QVERIFY(DBDingMsg::searchDingMsg(3, 20, QStringLiteral("notice"), msgs, counts));
    QCOMPARE(idsOf(msgs), (QStringList{"p04", "p03", "p02", "p01", "p00"}));
    // Emptied so that the size checked next is that of page 1 alone.
    msgs.clear();
    QVERIFY(DBDingMsg::searchDingMsg(1, 20, QStringLiteral("notice"), msgs, counts));
    QCOMPARE(msgs.size(), 20);
    QCOMPARE(msgs.first().sessionId, QStringLiteral("p44"));
}

// After closeAll() the void writes log their failure, the file writes return false, and the
// lookups give empty values, false or 0.
void TestDBDingMsg::closedDatabase()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    files.closeAll();
    DBDingMsg::saveDingMsg(fullNotice(QStringLiteral("s1")));
    DBDingMsg::updateDingMsg(fullNotice(QStringLiteral("s1")));
    DBDingMsg::updateCategory(true, QStringLiteral("s1"));
    QVERIFY(!DBDingMsg::saveFileInfo(QStringLiteral("f"), QStringLiteral("p")));
    QVERIFY(!DBDingMsg::deleteFileInfo(QStringLiteral("f")));
    QCOMPARE(DBDingMsg::getDingMsg(QStringLiteral("s1")).sessionId, QString());
    QVERIFY(DBDingMsg::getAllDingMsg().isEmpty());
    QList<DingMsgData> list;
    // Both the list and the search return true on a closed database and add nothing. Their result
    // therefore does not tell a failed read from an empty one.
    QVERIFY(DBDingMsg::getDingMsgList(7, QString(), 10, list));
    QList<DingMsgSenderCount> counts;
    QVERIFY(DBDingMsg::searchDingMsg(1, 10, QStringLiteral("x"), list, counts));
    QVERIFY(list.isEmpty());
    QVERIFY(!DBDingMsg::hasDingMsg(7));
    QCOMPARE(DBDingMsg::getDingUnconfirmedCount(), 0);
    QCOMPARE(DBDingMsg::getDingMsgFilePath(QStringLiteral("f")), QString());
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBDingMsg::saveDingMsg(),ERROR:保存失败.id=s1")));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBDingMsg::updateCategory() ERROR:")));
}

// As with any Q_OBJECT class defined in a .cpp file, the .moc include must follow the class in
// this same file for its slots to be found.
FRIENDMGR_TEST_MAIN(TestDBDingMsg)
#include "tst_dbdingmsg.moc"
