// The Duu notice table: the row format and its reading back, the whole-row
// and one-column writes, file paths, the lists by kind, counts, unread reply
// counts and the search.

#include <QtTest>

#include "db/messages/DBDuuMsg.h"
#include "tests/db/messages/SessionTestFiles.h"
#include "tests/support/TestEnvironment.h"

namespace {

const QString kMe = TestHostContext::userId();

// The duration defaults to 0 because only audio items keep one; entries in the file and picture
// lists are stored as id, name and size alone.
DuuMsgFileItem fileItem(const QString &id, const QString &name, qint64 size, int duration = 0)
{
    DuuMsgFileItem item;
    item.id = id;
    item.name = name;
    item.size = size;
    item.duration = duration;
    return item;
}

// Gives nearly every field a distinct, non-default value, so that a swapped or dropped column
// shows up in a comparison. The nickname holds a quote, and one size and maxSeq lie beyond 32
// bits, so careless quoting or a narrow integer would also be caught. Several tests compare exact
// text built from these values, so a change here must be carried into them.
DuuMsgData fullNotice(const QString &id)
{
    DuuMsgData data;
    data.sessionId = id;
    data.createrJid = QStringLiteral("u2@im.example.test");
    data.createrNickName = QStringLiteral("O'Brien");
    data.type = 1;
    data.msgContent = QStringLiteral("Meeting at 10");
    // The duration of 3 is set on purpose: the stored list has no place for it, and the read-back
    // test expects 0.
    data.fileList = {fileItem(QStringLiteral("f1"), QStringLiteral("a.txt"), 12, 3),
                     fileItem(QStringLiteral("f2"), QStringLiteral("b.png"), 300)};
    data.picList = {fileItem(QStringLiteral("p1"), QStringLiteral("c.jpg"), 5000000000LL)};
    data.audio = fileItem(QStringLiteral("a1"), QStringLiteral("clip.amr"), 2048, 7);
    data.readSeq = 3;
    data.maxSeq = 9000000000LL;
    data.time = QStringLiteral("2024-05-10 08:00:00");
    DuuMsgAckItem first;
    // No ackValue is given here, which makes the written pair "u1,0"; the second entry has a value
    // and is written as "u3,20".
    first.userId = QStringLiteral("u1");
    DuuMsgAckItem second;
    second.userId = QStringLiteral("u3");
    second.ackValue = QStringLiteral("20");
    data.ackUserIdList = {first, second};
    data.unAckUserIdList = QStringList{QStringLiteral("u4"), QStringLiteral("u5")};
    data.isRecv = true;
    data.newReplyTimeValue = 1715328000123LL;
    data.isMyAckFlag = true;
    data.pcLink = QStringLiteral("https://example.test/x");
    data.operatorIds = QStringList{QStringLiteral("o1"), QStringLiteral("o2")};
    data.isAtMyFlag = true;
    data.category = false;
    data.replied = true;
    data.updateTime = QStringLiteral("2024-05-10 09:00:00");
    data.methods = QStringList{QStringLiteral("m1:1"), QStringLiteral("m2:2")};
    data.buttons = QStringList{QStringLiteral("Yes:ok:1"), QStringLiteral("No:cancel:2")};
    data.methodData.requestId = QStringLiteral("req1");
    data.memberlist = QStringList{QStringLiteral("u1"), QStringLiteral("u3")};
    data.buttonAcked = true;
    data.level = 2;
    data.deleteSeqs = QStringLiteral("4,6-7");
    return data;
}

// The rows below fill this by position, so the field order must match theirs. A new field put
// between two bools would shift the values after it without a compile error.
struct Flags
{
    const char *id;
    const char *creator;
    bool recv;
    bool replied;
    bool category;
    bool acked;
    qint64 readSeq;
    qint64 maxSeq;
    const char *time;
    const char *updateTime;
    const char *deleteSeqs;
};

// r1 received and acknowledged; r2 received, unacknowledged, 3 unread; r3
// received and replied; r4 sent by me, 3 unread; r5 category 1; r6 with all
// its unread replies deleted (and more).
const Flags kRows[] = {
    {"r1", "u2", true, false, false, true, 0, 0, "t01", "u05", ""},
    {"r2", "u2", true, false, false, false, 2, 5, "t02", "u04", ""},
    {"r3", "u2", true, true, false, false, 0, 0, "t03", "u03", ""},
    {"r4", "10001", false, false, false, true, 1, 4, "t04", "u02", ""},
    {"r5", "u3", true, false, true, false, 0, 2, "t05", "u01", ""},
    {"r6", "u3", true, false, false, true, 5, 10, "t06", "u06", "6-12"},
};

// Goes through saveDuuMsg rather than raw SQL, so the rows carry the same column forms as real
// saves. Fields not named here keep the DuuMsgData defaults. It needs an empty table, because a
// session id that is already stored is refused.
void saveKindRows()
{
    for (const Flags &row : kRows) {
        DuuMsgData data;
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
        data.deleteSeqs = QString::fromLatin1(row.deleteSeqs);
        DBDuuMsg::saveDuuMsg(data);
    }
}

// Keeps the order of the list, so a comparison with its result checks the sorting as well as the
// selection.
QStringList idsOf(const QList<DuuMsgData> &list)
{
    QStringList ids;
    for (const DuuMsgData &data : list)
        ids.append(data.sessionId);
    return ids;
}

QString column(SessionTestFiles &files, const QString &name, const QString &id = QStringLiteral("s1"))
{
    const QStringList rows =
        files.rows(SessionTestFiles::Duu, QStringLiteral("SELECT %1 FROM duumsginfo WHERE sessionId = '%2'").arg(name, id));
    return rows.isEmpty() ? QStringLiteral("<none>") : rows.first();
}

} // namespace

// QtTest runs the private slots by itself, and a slot named with _data supplies the rows for the
// slot of the same name without it, so a renamed test needs its data slot renamed too. Each test
// that touches the database makes its own SessionTestFiles and checks ready() before anything
// else, so none relies on rows left by another.
class TestDBDuuMsg : public QObject
{
    Q_OBJECT

private slots:
    void save_writesTheRowFormat();
    void save_readsBackWhole();
    void save_otherTypeHasNoAudio();
    void save_storedIdFails();
    void update_rewritesAndKeepsButtonAcked();
    void update_missingOrFailing();
    void lists_oneTransactionFailuresPassedOver();
    void readBack_columnForms_data();
    void readBack_columnForms();
    void oneColumnUpdates_data();
    void oneColumnUpdates();
    void confirm_ownFlagByWholeId_data();
    void confirm_ownFlagByWholeId();
    void fileInfo();
    void lookups();
    void getDuuMsgList_data();
    void getDuuMsgList();
    void getDuuMsgList_unreadRepliesFillTheLimit();
    void hasDuuMsg();
    void countsAndIds();
    void unreadReplyCount_data();
    void unreadReplyCount();
    void byCreator_pages();
    void search_data();
    void search();
    void search_pages();
    void closedDatabase();
};

// Pins the stored text of all columns in table order. Inside a column, file parts are joined by
// ',' and files by ':', acknowledgement pairs by ',' within and ';' between, and plain id lists by
// ','. The bools are written as 0 or 1. Rows already on disk have this form, so a change to it
// breaks reading them.
void TestDBDuuMsg::save_writesTheRowFormat()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDuuMsg::saveDuuMsg(fullNotice(QStringLiteral("s1")));
    QCOMPARE(files.rows(SessionTestFiles::Duu, QStringLiteral("SELECT * FROM duumsginfo")),
             QStringList{QStringLiteral(
                 "s1|u2@im.example.test|O'Brien|1|Meeting at 10|f1,a.txt,12:f2,b.png,300|p1,c.jpg,5000000000|"
                 "a1,clip.amr,2048,7|3|9000000000|2024-05-10 08:00:00|u1,0;u3,20|u4,u5|1|1715328000123|1|"
                 "https://example.test/x|o1,o2|1|0|1|2024-05-10 09:00:00|m1:1,m2:2|Yes:ok:1,No:cancel:2|req1|u1,u3|1|2|"
                 "4,6-7")});
    QVERIFY(files.log().texts().isEmpty());
}

// Compares field by field, since several fields do not come back as they went in: the file
// duration, the missing acknowledgement value and the reply time. Other fields, such as methodMap
// and the button items, are not set before saving and are derived from the text while reading.
void TestDBDuuMsg::save_readsBackWhole()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    const DuuMsgData saved = fullNotice(QStringLiteral("s1"));
    DBDuuMsg::saveDuuMsg(saved);
    const DuuMsgData read = DBDuuMsg::getDuuMsg(QStringLiteral("s1"));
    QCOMPARE(read.sessionId, saved.sessionId);
    QCOMPARE(read.createrJid, saved.createrJid);
    QCOMPARE(read.createrNickName, saved.createrNickName);
    QCOMPARE(read.type, 1);
    QCOMPARE(read.msgContent, saved.msgContent);
    QCOMPARE(read.fileList.size(), 2);
    QCOMPARE(read.fileList.at(0).id, QStringLiteral("f1"));
    QCOMPARE(read.fileList.at(0).name, QStringLiteral("a.txt"));
    QCOMPARE(read.fileList.at(0).size, 12LL);
    // Saved as 3, but the list entry "f1,a.txt,12" has no fourth part to read it from.
    QCOMPARE(read.fileList.at(0).duration, 0);
    QCOMPARE(read.picList.at(0).size, 5000000000LL);
    QCOMPARE(read.audio.id, QStringLiteral("a1"));
    QCOMPARE(read.audio.name, QStringLiteral("clip.amr"));
    QCOMPARE(read.audio.size, 2048LL);
    QCOMPARE(read.audio.duration, 7);
    QCOMPARE(read.readSeq, 3LL);
    QCOMPARE(read.maxSeq, 9000000000LL);
    QCOMPARE(read.time, saved.time);
    QCOMPARE(read.ackUserIdList.size(), 2);
    QCOMPARE(read.ackUserIdList.at(0).userId, QStringLiteral("u1"));
    // The entry was saved without a value, so the "0" comes from the writer's default.
    QCOMPARE(read.ackUserIdList.at(0).ackValue, QStringLiteral("0"));
    QCOMPARE(read.ackUserIdList.at(1).ackValue, QStringLiteral("20"));
    QCOMPARE(read.ackUserIds.size(), 2);
    QCOMPARE(read.unAckUserIdList, saved.unAckUserIdList);
    QVERIFY(read.isRecv);
    // The reply time comes back as text only.
    QCOMPARE(read.newReplyTime, QStringLiteral("1715328000123"));
    QCOMPARE(read.newReplyTimeValue, 0LL);
    QVERIFY(read.isMyAckFlag);
    QCOMPARE(read.pcLink, saved.pcLink);
    QCOMPARE(read.operatorIds, saved.operatorIds);
    QVERIFY(read.isAtMyFlag);
    QVERIFY(!read.category);
    QVERIFY(read.replied);
    QCOMPARE(read.updateTime, saved.updateTime);
    QCOMPARE(read.methods, saved.methods);
    // Built from the item "m1:1": the part before the colon is the key and the part after it the
    // number.
    QCOMPARE(read.methodMap.value(QStringLiteral("m1")), 1);
    QCOMPARE(read.methodMap.value(QStringLiteral("m2")), 2);
    QCOMPARE(read.buttons, saved.buttons);
    QCOMPARE(read.methodData.requestId, QStringLiteral("req1"));
    QCOMPARE(read.methodData.buttons.size(), 2);
    // The item "No:cancel:2" splits at its colons into itemText1, itemText2 and itemValue.
    QCOMPARE(read.methodData.buttons.at(1).itemText1, QStringLiteral("No"));
    QCOMPARE(read.methodData.buttons.at(1).itemText2, QStringLiteral("cancel"));
    QCOMPARE(read.methodData.buttons.at(1).itemValue, 2);
    QCOMPARE(read.memberlist, saved.memberlist);
    QVERIFY(read.buttonAcked);
    QCOMPARE(read.level, 2);
    QCOMPARE(read.deleteSeqs, saved.deleteSeqs);

    // Names holding the separators come back whole.
    DuuMsgData odd = fullNotice(QStringLiteral("s2"));
    // Written plainly this would be "f:1,a,b.txt,1", which splits at the colon into two files and
    // at the extra comma into a wrong name and size. Only the round trip is checked here, not the
    // text in the column.
    odd.fileList = {fileItem(QStringLiteral("f:1"), QStringLiteral("a,b.txt"), 1)};
    odd.unAckUserIdList = QStringList{QStringLiteral("x,y")};
    DBDuuMsg::saveDuuMsg(odd);
    const DuuMsgData oddRead = DBDuuMsg::getDuuMsg(QStringLiteral("s2"));
    QCOMPARE(oddRead.fileList.size(), 1);
    QCOMPARE(oddRead.fileList.at(0).id, QStringLiteral("f:1"));
    QCOMPARE(oddRead.fileList.at(0).name, QStringLiteral("a,b.txt"));
    QCOMPARE(oddRead.unAckUserIdList, QStringList{QStringLiteral("x,y")});
}

void TestDBDuuMsg::save_otherTypeHasNoAudio()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DuuMsgData data = fullNotice(QStringLiteral("s1"));
    data.type = 2;
    DBDuuMsg::saveDuuMsg(data);
    QCOMPARE(column(files, QStringLiteral("audioName")), QString());
    QCOMPARE(DBDuuMsg::getDuuMsg(QStringLiteral("s1")).audio.id, QString());
}

// saveDuuMsg is a plain insert and sessionId is unique, so a second save neither replaces nor
// merges: it logs an error and the first row stays as it was. Changing a stored notice takes
// updateDuuMsg. The method returns nothing, so the log is the only sign of the failure.
void TestDBDuuMsg::save_storedIdFails()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDuuMsg::saveDuuMsg(fullNotice(QStringLiteral("s1")));
    DuuMsgData again = fullNotice(QStringLiteral("s1"));
    again.msgContent = QStringLiteral("changed");
    DBDuuMsg::saveDuuMsg(again);
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBDuuMsg::saveDuuMsg(),ERROR:保存失败.id=s1，数据库错误:"
                                                                "UNIQUE constraint failed")));
    QCOMPARE(column(files, QStringLiteral("msgContent")), QStringLiteral("Meeting at 10"));
}

// The new data sets just five fields, and the others are written too, as empty text or 0, so a
// caller must pass a complete notice and not only the changes. The one exception is buttonAcked:
// the row keeps its 1 although the new data says false. It is the 1 before the 5 of the level in
// the expected row.
void TestDBDuuMsg::update_rewritesAndKeepsButtonAcked()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDuuMsg::saveDuuMsg(fullNotice(QStringLiteral("s1")));
    DuuMsgData changed;
    changed.sessionId = QStringLiteral("s1");
    changed.createrJid = QStringLiteral("u9");
    changed.msgContent = QStringLiteral("It's new");
    changed.level = 5;
    changed.buttonAcked = false;
    DBDuuMsg::updateDuuMsg(changed);
    QCOMPARE(files.rows(SessionTestFiles::Duu, QStringLiteral("SELECT * FROM duumsginfo")),
             QStringList{QStringLiteral("s1|u9||0|It's new||||0|0||||0|0|0|||0|0|0||||||1|5|")});
    QVERIFY(files.log().texts().isEmpty());
}

// An update of an unknown id changes no row, adds none and logs nothing, so a caller who needs the
// row to exist must check first. Only an error from the database itself is logged.
void TestDBDuuMsg::update_missingOrFailing()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDuuMsg::updateDuuMsg(fullNotice(QStringLiteral("missing")));
    QVERIFY(DBDuuMsg::getAllDuuMsg().isEmpty());
    QVERIFY(files.log().texts().isEmpty());

    // The save has to come before the refusal is set up, since the refusal stops inserts of that
    // id as well as updates.
    DBDuuMsg::saveDuuMsg(fullNotice(QStringLiteral("s1")));
    QVERIFY(files.failWritesWhere(SessionTestFiles::Duu, QStringLiteral("duumsginfo"), QStringLiteral("sessionId"),
                                  QStringLiteral("s1")));
    DBDuuMsg::updateDuuMsg(fullNotice(QStringLiteral("s1")));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBDuuMsg::updateDuuMsg(),ERROR:保存失败.id=s1，数据库错误:"
                                                                "refused by test")));
}

// One failing entry must not cost the others: the entries before and after it are still written.
void TestDBDuuMsg::lists_oneTransactionFailuresPassedOver()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    // An empty list is accepted and must leave the table ready for the saves that follow.
    DBDuuMsg::saveDuuMsgList({});
    QVERIFY(files.failWritesWhere(SessionTestFiles::Duu, QStringLiteral("duumsginfo"), QStringLiteral("sessionId"),
                                  QStringLiteral("bad")));
    // Two of the four fail for different reasons: "bad" is refused by the test and the second "a"
    // is already stored. That gives two error lines and leaves a and c.
    DBDuuMsg::saveDuuMsgList({fullNotice(QStringLiteral("a")), fullNotice(QStringLiteral("bad")),
                              fullNotice(QStringLiteral("c")), fullNotice(QStringLiteral("a"))});
    QCOMPARE(files.rows(SessionTestFiles::Duu, QStringLiteral("SELECT sessionId FROM duumsginfo ORDER BY 1")),
             (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    QCOMPARE(files.log().count(LogLine::Error, QStringLiteral("DBDuuMsg::saveDuuMsg(),ERROR:保存失败.id=")), 2);

    DuuMsgData a = fullNotice(QStringLiteral("a"));
    a.msgContent = QStringLiteral("A2");
    DuuMsgData c = fullNotice(QStringLiteral("c"));
    c.msgContent = QStringLiteral("C2");
    // The unknown id stands in the middle, so the changed text of c shows that the loop went on
    // after it.
    DBDuuMsg::updateDuuMsgList({a, fullNotice(QStringLiteral("missing")), c});
    QCOMPARE(files.rows(SessionTestFiles::Duu, QStringLiteral("SELECT msgContent FROM duumsginfo ORDER BY sessionId")),
             (QStringList{QStringLiteral("A2"), QStringLiteral("C2")}));
}

void TestDBDuuMsg::readBack_columnForms_data()
{
    QTest::addColumn<QString>("assignments");   // SET text applied to a saved row
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // For operatorIds and the unacknowledged list, empty text means no items. For memberlist,
    // methods and buttons it gives a list with one empty item, so code that reads those must not
    // take the size as a count of real entries.
    QTest::newRow("empty operatorIds") << "operatorIds = ''" << "operatorIds" << "()";
    QTest::newRow("NULL operatorIds") << "operatorIds = NULL" << "operatorIds" << "()";
    QTest::newRow("empty memberlist") << "memberlist = ''" << "memberlist" << "('')";
    QTest::newRow("empty methods") << "methods = ''" << "methods" << "('') map 0";
    QTest::newRow("empty buttons") << "buttons = ''" << "buttons" << "('') buttons 0";
    // Only items of exactly two parts enter the map: "b" has one and "c:2:3" has three. "a:1" and
    // "a:4" share a key, which leaves one entry. The raw list still keeps all four items.
    QTest::newRow("methods with a bad item") << "methods = 'a:1,b,c:2:3,a:4'" << "methods"
                                             << "('a:1','b','c:2:3','a:4') map 1";
    // "z:2" has two parts where a button needs three, so it stays in the raw list but makes no
    // button item.
    QTest::newRow("buttons with a bad item") << "buttons = 'x:y:1,z:2'" << "buttons" << "('x:y:1','z:2') buttons 1";
    QTest::newRow("isRecv text 1") << "isRecv = '1'" << "isRecv" << "true";
    QTest::newRow("isRecv number 1") << "isRecv = 1" << "isRecv" << "true";
    // The flag is true for 1 alone, not for other non-zero numbers; 2 and NULL both read as false.
    QTest::newRow("isRecv 2") << "isRecv = 2" << "isRecv" << "false";
    QTest::newRow("isRecv NULL") << "isRecv = NULL" << "isRecv" << "false";
    QTest::newRow("unAck empty") << "unAckUserIdList = ''" << "unAck" << "()";
    // "a,b" lacks its size and is passed over, while the complete entry after it is still read.
    QTest::newRow("file list with a short part") << "fileList = 'a,b:c,d,5'" << "fileList" << "c/d/5";
    // Audio needs four parts with the duration last. With three, the whole item stays blank
    // instead of being filled in part.
    QTest::newRow("audio of three parts") << "audioName = 'a,b,1'" << "audio" << "//0/0";
    // Two users with the same value must stay two pairs; a map keyed by the value would lose one.
    QTest::newRow("acks with equal values") << "ackUserIdList = 'u1,5;u2,5'" << "acks" << "2 pairs";
}

// Saves a default notice, then sets the column text by direct SQL, past the formatting in
// saveDuuMsg. This gives the reader forms such as NULL and malformed items. Each field is turned
// into a short text, so that one expected column can serve them all.
void TestDBDuuMsg::readBack_columnForms()
{
    QFETCH(QString, assignments);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    SessionTestFiles files;
    QVERIFY(files.ready());
    DuuMsgData data;
    data.sessionId = QStringLiteral("s1");
    DBDuuMsg::saveDuuMsg(data);
    // There is no WHERE clause; this relies on the table holding just the one row saved above.
    QVERIFY(files.exec(SessionTestFiles::Duu, QStringLiteral("UPDATE duumsginfo SET ") + assignments));
    const DuuMsgData read = DBDuuMsg::getDuuMsg(QStringLiteral("s1"));
    // The quotes around each item tell an empty list, "()", from a list with one empty item,
    // "('')".
    const auto listText = [](const QStringList &list) {
        QStringList quoted;
        for (const QString &item : list)
            quoted.append(QLatin1Char('\'') + item + QLatin1Char('\''));
        return QLatin1Char('(') + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
    };
    // A field name that matches no branch leaves this empty and fails the comparison, so a
    // misspelt data row cannot pass unnoticed.
    QString actual;
    if (field == QLatin1String("operatorIds"))
        actual = read.operatorIds.isEmpty() ? QStringLiteral("()") : listText(read.operatorIds);
    else if (field == QLatin1String("memberlist"))
        actual = listText(read.memberlist);
    else if (field == QLatin1String("methods"))
        actual = listText(read.methods) + QStringLiteral(" map ") + QString::number(read.methodMap.size());
    else if (field == QLatin1String("buttons"))
        actual = listText(read.buttons) + QStringLiteral(" buttons ") + QString::number(read.methodData.buttons.size());
    else if (field == QLatin1String("isRecv"))
        actual = read.isRecv ? QStringLiteral("true") : QStringLiteral("false");
    else if (field == QLatin1String("unAck"))
        actual = read.unAckUserIdList.isEmpty() ? QStringLiteral("()") : listText(read.unAckUserIdList);
    else if (field == QLatin1String("fileList"))
        actual = read.fileList.size() == 1 ? read.fileList.at(0).id + QLatin1Char('/') + read.fileList.at(0).name
                                                 + QLatin1Char('/') + QString::number(read.fileList.at(0).size)
                                           : QString::number(read.fileList.size());
    else if (field == QLatin1String("audio"))
        actual = read.audio.id + QLatin1Char('/') + read.audio.name + QLatin1Char('/') + QString::number(read.audio.size)
                 + QLatin1Char('/') + QString::number(read.audio.duration);
    else if (field == QLatin1String("acks"))
        actual = QString::number(read.ackUserIdList.size()) + QStringLiteral(" pairs");
    QCOMPARE(actual, expected);
    // Checks that the later of two equal keys wins: "a:1" comes first, "a:4" replaces it. Only the
    // data row with the bad item leaves a map of size 1.
    if (field == QLatin1String("methods") && read.methodMap.size() == 1)
        QCOMPARE(read.methodMap.value(QStringLiteral("a")), 4);
}

// The number picks the case in the switch of the test, so a new row here needs a matching case
// there. Where two columns are named, the expected text joins their values with '|'.
void TestDBDuuMsg::oneColumnUpdates_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("expected");

    // Beyond 32 bits, so an int anywhere on the way to the column would change the number.
    QTest::newRow("reply count seq") << 0 << "maxSeq" << "9000000001";
    QTest::newRow("read seq") << 1 << "readSeq" << "9000000002";
    // The flag is the reverse of the argument: true means that the reply has been read and stores
    // 0, false stores 1.
    QTest::newRow("at reply read") << 2 << "isAtMyFlag" << "0";
    QTest::newRow("at reply unread") << 3 << "isAtMyFlag" << "1";
    QTest::newRow("replied") << 4 << "replied" << "1";
    QTest::newRow("not replied") << 5 << "replied" << "0";
    QTest::newRow("category") << 6 << "category" << "1";
    QTest::newRow("method") << 7 << "methods" << "x:1,y:2";
    QTest::newRow("delete seqs") << 8 << "deleteSeqs" << "3,5-9";
    QTest::newRow("button acked") << 9 << "requestId, buttonAcked" << "r'2|1";
    QTest::newRow("button not acked") << 10 << "requestId, buttonAcked" << "r3|0";
}

// Runs one single-column update per data row, then checks both the changed column and a second row
// that must stay untouched.
void TestDBDuuMsg::oneColumnUpdates()
{
    QFETCH(int, which);
    QFETCH(QString, columns);
    QFETCH(QString, expected);
    SessionTestFiles files;
    QVERIFY(files.ready());
    DuuMsgData data;
    // The quote would end the SQL text early if an update pasted the id in unescaped.
    data.sessionId = QStringLiteral("s'1");
    // The two flags start opposite to the expected result in the cases that should clear them.
    // Otherwise an update that did nothing would pass.
    data.isAtMyFlag = which == 2;
    data.replied = which == 5;
    DBDuuMsg::saveDuuMsg(data);
    // A second row, full of non-default values, shows up an update that lacks its WHERE clause or
    // touches the wrong id.
    DBDuuMsg::saveDuuMsg(fullNotice(QStringLiteral("other")));
    const QString before = files.rows(SessionTestFiles::Duu, QStringLiteral("SELECT * FROM duumsginfo WHERE sessionId = 'other'")).value(0);
    const QString id = QStringLiteral("s'1");
    switch (which) {
    case 0: DBDuuMsg::updateDuuMsgReplyCountSeq(9000000001LL, id); break;
    case 1: DBDuuMsg::updateDuuMsgReadSeq(9000000002LL, id); break;
    case 2: DBDuuMsg::updateDuuMsgAtReply(true, id); break;
    case 3: DBDuuMsg::updateDuuMsgAtReply(false, id); break;
    case 4: DBDuuMsg::updateDuuMsgRplyed(true, id); break;
    case 5: DBDuuMsg::updateDuuMsgRplyed(false, id); break;
    case 6: DBDuuMsg::updateDuuMsgCategory(true, id); break;
    case 7: DBDuuMsg::updateDuuMsgMethod(id, QStringLiteral("x:1,y:2")); break;
    case 8: DBDuuMsg::updateDuuRplyDeleteSeqs(id, QStringLiteral("3,5-9")); break;
    case 9: DBDuuMsg::updateDuuMsgButtonAcked(id, QStringLiteral("r'2"), true); break;
    // Takes case 10, and also any number added to the data without a case of its own.
    default: DBDuuMsg::updateDuuMsgButtonAcked(id, QStringLiteral("r3"), false); break;
    }
    QCOMPARE(column(files, columns, QStringLiteral("s''1")), expected);
    QCOMPARE(files.rows(SessionTestFiles::Duu, QStringLiteral("SELECT * FROM duumsginfo WHERE sessionId = 'other'")).value(0),
             before);
    QVERIFY(files.log().texts().isEmpty());
}

// The user's own id is 10001 here. The flag becomes 0 when the unacknowledged list names that id,
// alone or as the part of a jid before the '@', and is 1 otherwise, also for an empty list.
void TestDBDuuMsg::confirm_ownFlagByWholeId_data()
{
    QTest::addColumn<QString>("unAck");
    QTest::addColumn<QString>("flag");
    QTest::newRow("names me") << "u1,10001,u2" << "0";
    QTest::newRow("names my jid") << "10001@im.example.test" << "0";
    // "100012" contains "10001", as does "x10001" in the next row, so a plain substring search
    // would wrongly clear the flag for both.
    QTest::newRow("longer id") << "u1,100012" << "1";
    QTest::newRow("id inside another") << "x10001" << "1";
    QTest::newRow("without me") << "u1,u2" << "1";
    QTest::newRow("empty") << "" << "1";
}

// The saved row starts with the flag at 1, so the rows that expect 0 prove that it was really
// cleared.
void TestDBDuuMsg::confirm_ownFlagByWholeId()
{
    QFETCH(QString, unAck);
    QFETCH(QString, flag);
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDuuMsg::saveDuuMsg(fullNotice(QStringLiteral("s1")));
    // The unacknowledged list comes first here, while getDuuMsgAckLists below fills the
    // acknowledged one first. All of these are strings, so the compiler will not notice a swap.
    DBDuuMsg::updateDuuMsgConfirm(unAck, QStringLiteral("u9,5"), QStringLiteral("s1"));
    QCOMPARE(column(files, QStringLiteral("ackUserIdList, unAckUserIdList, isMyAckFlag")),
             QStringLiteral("u9,5|") + unAck + QLatin1Char('|') + flag);
    QString ack;
    QString unAckRead;
    QVERIFY(DBDuuMsg::getDuuMsgAckLists(ack, unAckRead, QStringLiteral("s1")));
    QCOMPARE(ack, QStringLiteral("u9,5"));
    QCOMPARE(unAckRead, unAck);
}

// Covers the separate table that maps a file id to its local path. An unknown id gives an empty
// path, and deleting it still counts as success; neither is logged.
void TestDBDuuMsg::fileInfo()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBDuuMsg::saveDuuMsgFileInfo(QStringLiteral("f'1"), QStringLiteral("/tmp/a.txt")));
    QCOMPARE(DBDuuMsg::getDuuMsgFilePath(QStringLiteral("f'1")), QStringLiteral("/tmp/a.txt"));
    // Saved again: the newer path is kept.
    QVERIFY(DBDuuMsg::saveDuuMsgFileInfo(QStringLiteral("f'1"), QStringLiteral("/tmp/b.txt")));
    // One row, not two: saving again replaces the path under the same id, unlike saveDuuMsg, which
    // refuses a stored id.
    QCOMPARE(files.rows(SessionTestFiles::Duu, QStringLiteral("SELECT * FROM duumsgfileoinfo")),
             QStringList{QStringLiteral("f'1|/tmp/b.txt")});
    QCOMPARE(DBDuuMsg::getDuuMsgFilePath(QStringLiteral("missing")), QString());
    QVERIFY(DBDuuMsg::deleteDuuMsgFileInfo(QStringLiteral("f'1")));
    QVERIFY(DBDuuMsg::deleteDuuMsgFileInfo(QStringLiteral("never")));
    QCOMPARE(DBDuuMsg::getDuuMsgFilePath(QStringLiteral("f'1")), QString());
    QVERIFY(files.log().texts().isEmpty());
}

// Ids match as a whole, so "s" does not find "s'1". An unknown id gives a default DuuMsgData, and
// its empty sessionId is how a caller can tell.
void TestDBDuuMsg::lookups()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDuuMsg::saveDuuMsg(fullNotice(QStringLiteral("s'1")));
    QVERIFY(DBDuuMsg::isDuuMsgExist(QStringLiteral("s'1")));
    QVERIFY(!DBDuuMsg::isDuuMsgExist(QStringLiteral("s")));
    QCOMPARE(DBDuuMsg::getDuuMsg(QStringLiteral("s'1")).sessionId, QStringLiteral("s'1"));
    QCOMPARE(DBDuuMsg::getDuuMsg(QStringLiteral("missing")).sessionId, QString());
    // Filled beforehand to show that a failed lookup leaves both strings alone. A caller must go
    // by the return value, or it will use old contents as the answer.
    QString ack = QStringLiteral("kept");
    QString unAck = QStringLiteral("kept");
    QVERIFY(!DBDuuMsg::getDuuMsgAckLists(ack, unAck, QStringLiteral("missing")));
    QCOMPARE(ack, QStringLiteral("kept"));
    QCOMPARE(unAck, QStringLiteral("kept"));
    QCOMPARE(idsOf(DBDuuMsg::getAllDuuMsg()), QStringList{QStringLiteral("s'1")});
}

// Lists run from the newest time to the oldest, except kind 6. The time limit is strict: "5 before
// t03" leaves out r3 itself. An empty limit means none.
void TestDBDuuMsg::getDuuMsgList_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("beforeTime");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("0 received") << 0 << "" << 10 << QStringList{"r6", "r5", "r3", "r2", "r1"};
    QTest::newRow("0 before t04") << 0 << "t04" << 10 << QStringList{"r3", "r2", "r1"};
    QTest::newRow("0 limit 2") << 0 << "" << 2 << QStringList{"r6", "r5"};
    QTest::newRow("1 sent") << 1 << "" << 10 << QStringList{"r4"};
    // r4 is acknowledged too but was sent, not received, and r3 has been replied to.
    QTest::newRow("2 acknowledged, unanswered") << 2 << "" << 10 << QStringList{"r6", "r1"};
    // r5 is also received and unacknowledged, but its category 1 keeps it out.
    QTest::newRow("3 unacknowledged") << 3 << "" << 10 << QStringList{"r3", "r2"};
    QTest::newRow("4 category 1") << 4 << "" << 10 << QStringList{"r5"};
    QTest::newRow("5 category 0") << 5 << "" << 10 << QStringList{"r6", "r4", "r3", "r2", "r1"};
    QTest::newRow("5 before t03") << 5 << "t03" << 10 << QStringList{"r2", "r1"};
    // Sorted by updateTime: r2 (u04) comes before r4 (u02), though r4 has the later time. r5 has
    // unread replies but is of category 1, and all those of r6 are deleted.
    QTest::newRow("6 unread replies") << 6 << "" << 10 << QStringList{"r2", "r4"};
    QTest::newRow("7 all") << 7 << "" << 10 << QStringList{"r6", "r5", "r4", "r3", "r2", "r1"};
    QTest::newRow("7 ignores the time") << 7 << "t02" << 10 << QStringList{"r6", "r5", "r4", "r3", "r2", "r1"};
    QTest::newRow("8 unknown") << 8 << "" << 10 << QStringList{};
    QTest::newRow("-1 unknown") << -1 << "" << 10 << QStringList{};
}

// The list starts with one entry to show that results are added after what is there. The call
// returns true for an unknown kind as well and adds nothing, so true does not mean that rows were
// found.
void TestDBDuuMsg::getDuuMsgList()
{
    QFETCH(int, kind);
    QFETCH(QString, beforeTime);
    QFETCH(int, limit);
    QFETCH(QStringList, expected);
    SessionTestFiles files;
    QVERIFY(files.ready());
    saveKindRows();
    DuuMsgData earlier;
    earlier.sessionId = QStringLiteral("kept");
    QList<DuuMsgData> list{earlier};
    QVERIFY(DBDuuMsg::getDuuMsgList(kind, beforeTime, limit, list));
    QCOMPARE(idsOf(list), QStringList{QStringLiteral("kept")} + expected);
}

void TestDBDuuMsg::getDuuMsgList_unreadRepliesFillTheLimit()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    // Ten rows with unread replies, three of them with all replies deleted:
    // a page of seven still has seven rows, and a page of ten all seven.
    for (int i = 0; i < 10; ++i) {
        DuuMsgData data;
        data.sessionId = QStringLiteral("n%1").arg(i);
        data.readSeq = 1;
        data.maxSeq = 3;
        data.updateTime = QStringLiteral("u%1").arg(i);
        // readSeq 1 and maxSeq 3 leave replies 2 and 3 unread, so "2-3" removes both. This hits
        // n3, n6 and n9.
        if (i % 3 == 0 && i > 0)
            data.deleteSeqs = QStringLiteral("2-3");
        DBDuuMsg::saveDuuMsg(data);
    }
    QList<DuuMsgData> page;
    QVERIFY(DBDuuMsg::getDuuMsgList(6, QString(), 7, page));
    QCOMPARE(idsOf(page), (QStringList{"n8", "n7", "n5", "n4", "n2", "n1", "n0"}));
    QList<DuuMsgData> wide;
    QVERIFY(DBDuuMsg::getDuuMsgList(6, QString(), 10, wide));
    QCOMPARE(wide.size(), 7);
    QList<DuuMsgData> small;
    // n9 has the latest updateTime but nothing left unread, so it must not use up one of the two
    // places.
    QVERIFY(DBDuuMsg::getDuuMsgList(6, QString(), 2, small));
    QCOMPARE(idsOf(small), (QStringList{"n8", "n7"}));
}

// The answer is not the same as asking whether getDuuMsgList finds rows. Kinds 3 and 6 give false
// although their lists are not empty, and with r1 alone kinds 0, 2 and 7 give false although r1
// belongs to their lists.
void TestDBDuuMsg::hasDuuMsg()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    for (int kind : {0, 1, 2, 7})
        QVERIFY2(!DBDuuMsg::hasDuuMsg(kind), qPrintable(QString::number(kind)));
    saveKindRows();
    for (int kind : {0, 1, 2, 7})
        QVERIFY2(DBDuuMsg::hasDuuMsg(kind), qPrintable(QString::number(kind)));
    QVERIFY(!DBDuuMsg::hasDuuMsg(3));
    QVERIFY(!DBDuuMsg::hasDuuMsg(6));
    QVERIFY(files.exec(SessionTestFiles::Duu, QStringLiteral("DELETE FROM duumsginfo WHERE sessionId != 'r1'")));
    for (int kind : {0, 1, 2, 7})
        QVERIFY2(!DBDuuMsg::hasDuuMsg(kind), qPrintable(QString::number(kind)));
}

void TestDBDuuMsg::countsAndIds()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QCOMPARE(DBDuuMsg::getDuuUnconfirmedCount(), 0);
    QCOMPARE(DBDuuMsg::getDuuUnreadReplyCount(), 0);
    saveKindRows();
    // r2 and r3 count; r5 is unacknowledged too but left out for its category.
    QCOMPARE(DBDuuMsg::getDuuUnconfirmedCount(), 2);
    // Sorted before comparing, so the test does not depend on the order in which the ids come
    // back.
    QStringList unconfirmed = DBDuuMsg::getDuuUnconfirmedSessionIds();
    unconfirmed.sort();
    QCOMPARE(unconfirmed, (QStringList{"r2", "r3"}));
    QStringList unread = DBDuuMsg::getDuuUnreadSessionIds();
    unread.sort();
    // r6 is listed although its unread replies are all deleted: the ids go by maxSeq above readSeq
    // and do not look at deleteSeqs. The total below does, so an id in this list can add 0 to it.
    QCOMPARE(unread, (QStringList{"r2", "r4", "r6"}));
    // r2 and r4 have three each; r6 deleted more than it had and takes
    // nothing from them.
    QCOMPARE(DBDuuMsg::getDuuUnreadReplyCount(), 6);
    // A NULL flag is not "not 1".
    QVERIFY(files.exec(SessionTestFiles::Duu, QStringLiteral("UPDATE duumsginfo SET isMyAckFlag = NULL WHERE sessionId = 'r2'")));
    QCOMPARE(DBDuuMsg::getDuuUnconfirmedCount(), 1);
}

// The result is maxSeq - readSeq less the deleted numbers above readSeq. For 5, 10 and "3-6" that
// is 5 unread, of which only 6 is deleted, so 4.
void TestDBDuuMsg::unreadReplyCount_data()
{
    QTest::addColumn<qint64>("readSeq");
    QTest::addColumn<qint64>("maxSeq");
    QTest::addColumn<QString>("deleteSeqs");
    QTest::addColumn<int>("expected");

    // The end of a range is not cut at maxSeq: 7 is one and 9-12 is four, so 5 - 5 = 0, although
    // 11 and 12 never counted as unread.
    QTest::newRow("7 and 9-12") << 5LL << 10LL << "7,9-12" << 0;
    QTest::newRow("3-6") << 5LL << 10LL << "3-6" << 4;
    QTest::newRow("5-7") << 5LL << 10LL << "5-7" << 3;
    QTest::newRow("none") << 5LL << 10LL << "" << 5;
    QTest::newRow("5") << 5LL << 10LL << "5" << 5;
    QTest::newRow("6") << 5LL << 10LL << "6" << 4;
    QTest::newRow("below") << 5LL << 10LL << "1,2-4" << 5;
    // Empty items, text that is not a number and ranges with more than two ends are passed over
    // without spoiling the rest.
    QTest::newRow("empty items and junk") << 5LL << 10LL << ",,x,1-2-3,a-b" << 5;
    // With nothing unread the answer is 0 whatever is deleted; taking off the 6 here would give
    // -1.
    QTest::newRow("nothing unread") << 5LL << 5LL << "6" << 0;
    // The result can go below zero: 6-20 is fifteen numbers, and 5 - 15 = -10. Code that adds up
    // several notices has to deal with this, as getDuuUnreadReplyCount does for r6.
    QTest::newRow("more deleted than unread") << 5LL << 10LL << "6-20" << -10;
    QTest::newRow("beyond 32 bits") << 5000000000LL << 5000000004LL << "5000000001" << 3;
}

// A pure calculation on its arguments, so no database files are set up.
void TestDBDuuMsg::unreadReplyCount()
{
    QFETCH(qint64, readSeq);
    QFETCH(qint64, maxSeq);
    QFETCH(QString, deleteSeqs);
    QFETCH(int, expected);
    QCOMPARE(DBDuuMsg::unreadReplyCount(readSeq, maxSeq, deleteSeqs), expected);
}

// Pages count from 1 and run from the newest down. The fifth row has another creator and the
// latest time, so a missing filter would put it first.
void TestDBDuuMsg::byCreator_pages()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    for (int i = 1; i <= 5; ++i) {
        DuuMsgData data;
        data.sessionId = QStringLiteral("c%1").arg(i);
        data.createrJid = i == 5 ? QStringLiteral("other") : QStringLiteral("o'k");
        data.time = QStringLiteral("t%1").arg(i);
        DBDuuMsg::saveDuuMsg(data);
    }
    QList<DuuMsgData> list;
    QVERIFY(DBDuuMsg::getDuuMsgByCreator(1, 3, QStringLiteral("o'k"), list));
    QCOMPARE(idsOf(list), (QStringList{"c4", "c3", "c2"}));
    // The same list is passed again, so page 2 adds c1 behind the three of page 1. A caller can
    // collect pages this way but must clear the list to start anew.
    QVERIFY(DBDuuMsg::getDuuMsgByCreator(2, 3, QStringLiteral("o'k"), list));
    QCOMPARE(idsOf(list), (QStringList{"c4", "c3", "c2", "c1"}));
    // A page past the end is still a success and adds nothing; the unchanged size is the only sign
    // that there are no more rows.
    QVERIFY(DBDuuMsg::getDuuMsgByCreator(3, 3, QStringLiteral("o'k"), list));
    QCOMPARE(list.size(), 4);
}

void TestDBDuuMsg::search_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("creators");   // jid:total

    // A hit in the content alone gives no creators: they are listed only when the keyword matches
    // their nickname or jid, with the number of their notices as the total.
    QTest::newRow("content") << "lunch" << QStringList{"m2", "m1"} << QStringList{};
    QTest::newRow("nickname") << "Ann" << QStringList{"m3", "m1"} << QStringList{"ann@x:2"};
    QTest::newRow("jid") << "bob@" << QStringList{"m4", "m2"} << QStringList{"bob@x:2"};
    // With '%' as a wildcard this would also find m5, which holds "50 percent".
    QTest::newRow("percent is literal") << "50%" << QStringList{"m3"} << QStringList{};
    // With '_' as a wildcard this would also find m5, which holds "aXb".
    QTest::newRow("underscore is literal") << "a_b" << QStringList{"m4"} << QStringList{};
    // One backslash after C++ escaping. The character must be escaped along with the wildcards, or
    // it would be taken as an escape itself.
    QTest::newRow("backslash is literal") << "c\\d" << QStringList{"m5"} << QStringList{};
    QTest::newRow("quote") << "it's" << QStringList{"m5"} << QStringList{};
    QTest::newRow("no match") << "zzz" << QStringList{} << QStringList{};
}

void TestDBDuuMsg::search()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, creators);
    SessionTestFiles files;
    QVERIFY(files.ready());
    // The last row holds the near misses for the wildcard cases, so its text must not be
    // simplified without looking at the data above.
    const struct { const char *id, *jid, *nick, *content, *time; } rows[] = {
        {"m1", "ann@x", "Ann", "lunch at noon", "t1"},
        {"m2", "bob@x", "Bob", "lunch moved", "t2"},
        {"m3", "ann@x", "Ann", "50% done", "t3"},
        {"m4", "bob@x", "Bob", "a_b test", "t4"},
        {"m5", "cy@x", "Cy", "path c\\d, it's here; 50 percent aXb", "t5"},
    };
    for (const auto &row : rows) {
        DuuMsgData data;
        data.sessionId = QString::fromLatin1(row.id);
        data.createrJid = QString::fromLatin1(row.jid);
        data.createrNickName = QString::fromLatin1(row.nick);
        data.msgContent = QString::fromLatin1(row.content);
        data.time = QString::fromLatin1(row.time);
        DBDuuMsg::saveDuuMsg(data);
    }
    QList<DuuMsgData> msgs;
    QList<DuuMsgSenderCount> counts;
    QVERIFY(DBDuuMsg::searchDuuMsg(1, 20, keyword, msgs, counts));
    QCOMPARE(idsOf(msgs), messages);
    QStringList countTexts;
    for (const DuuMsgSenderCount &count : counts)
        countTexts.append(count.createrJid + QLatin1Char(':') + QString::number(count.total));
    QCOMPARE(countTexts, creators);
}

// Every row has its own creator but the same nickname, so one keyword matches 45 notices and 45
// creators, and the paging of both lists can be checked together.
void TestDBDuuMsg::search_pages()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    for (int i = 0; i < 45; ++i) {
        DuuMsgData data;
        // Padded to two digits because the order is that of text: without it "t10" would sort
        // before "t2".
        data.sessionId = QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0'));
        data.createrJid = QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0'));
        data.createrNickName = QStringLiteral("Nick");
        data.time = QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'));
        DBDuuMsg::saveDuuMsg(data);
    }
    // Starts with one blank notice, which appears as the empty id in front of the results and
    // shows that the search appends too.
    QList<DuuMsgData> msgs{DuuMsgData()};
    QList<DuuMsgSenderCount> counts;
    // Page 3 of 20 starts at the 41st row.
    QVERIFY(DBDuuMsg::searchDuuMsg(3, 20, QStringLiteral("Nick"), msgs, counts));
    QCOMPARE(idsOf(msgs), (QStringList{"", "p04", "p03", "p02", "p01", "p00"}));
    // The creators are paged with the same page and size: 45 less the 40 skipped leaves 5.
    QCOMPARE(counts.size(), 5);
    // Needed because both lists are only added to; otherwise the counts from page 3 would remain.
    msgs.clear();
    counts.clear();
    QVERIFY(DBDuuMsg::searchDuuMsg(1, 20, QStringLiteral("Nick"), msgs, counts));
    QCOMPARE(msgs.size(), 20);
    QCOMPARE(msgs.first().sessionId, QStringLiteral("p44"));
}

// With the connections closed, calls must come back with empty or zero results. The saves and
// updates report the failure in the log, and the two file path writes also return false.
void TestDBDuuMsg::closedDatabase()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    files.closeAll();
    DBDuuMsg::saveDuuMsg(fullNotice(QStringLiteral("s1")));
    DBDuuMsg::updateDuuMsg(fullNotice(QStringLiteral("s1")));
    DBDuuMsg::saveDuuMsgList({fullNotice(QStringLiteral("s2"))});
    DBDuuMsg::updateDuuMsgReadSeq(1, QStringLiteral("s1"));
    QVERIFY(!DBDuuMsg::saveDuuMsgFileInfo(QStringLiteral("f"), QStringLiteral("p")));
    QVERIFY(!DBDuuMsg::deleteDuuMsgFileInfo(QStringLiteral("f")));
    QCOMPARE(DBDuuMsg::getDuuMsg(QStringLiteral("s1")).sessionId, QString());
    QVERIFY(!DBDuuMsg::isDuuMsgExist(QStringLiteral("s1")));
    QVERIFY(DBDuuMsg::getAllDuuMsg().isEmpty());
    QList<DuuMsgData> list;
    // The list and search calls return true even now, so their result cannot be used to detect a
    // database failure. The lists simply stay empty.
    QVERIFY(DBDuuMsg::getDuuMsgList(0, QString(), 10, list));
    QVERIFY(DBDuuMsg::getDuuMsgByCreator(1, 10, QStringLiteral("c"), list));
    QList<DuuMsgSenderCount> counts;
    QVERIFY(DBDuuMsg::searchDuuMsg(1, 10, QStringLiteral("x"), list, counts));
    QVERIFY(list.isEmpty());
    QVERIFY(counts.isEmpty());
    QVERIFY(!DBDuuMsg::hasDuuMsg(0));
    QCOMPARE(DBDuuMsg::getDuuUnconfirmedCount(), 0);
    QVERIFY(DBDuuMsg::getDuuUnreadSessionIds().isEmpty());
    QCOMPARE(DBDuuMsg::getDuuUnreadReplyCount(), 0);
    QCOMPARE(DBDuuMsg::getDuuMsgFilePath(QStringLiteral("f")), QString());
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBDuuMsg::saveDuuMsg(),ERROR:保存失败.id=s1")));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBDuuMsg::updateDuuMsgReadSeq() ERROR:")));
}

// The moc include has to stay below the class: Q_OBJECT in a source file needs its generated code
// compiled in the same file.
FRIENDMGR_TEST_MAIN(TestDBDuuMsg)
#include "tst_dbduumsg.moc"
