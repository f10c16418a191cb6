// Room notices with their read state, and the deleted-friend list read with
// the friend table's display data.

#include <QtTest>

#include "db/contacts/DBDeletedFriend.h"
#include "db/contacts/DBRoomNotice.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

const QString kRoom = QStringLiteral("room1@c.im");
// Expected head image for a deleted friend that has no friend row; a friend whose row names a
// photo must get some other, non-empty path.
const QString kDefaultHead = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");

// Every text is built from the id, so a value that lands in the wrong column shows up when rows
// are compared: n1 gives u-n1, Title 'n1' and m-n1. The quotes in the title would break a
// statement that pasted the text in unescaped.
NoticeData notice(const QString &id, bool read, qint64 time)
{
    NoticeData data;
    // Differs from each room the tests save under, so a stored row reveals whether its key came
    // from the argument or from this field.
    data.roomjid = QStringLiteral("not-the-room@c.im");
    data.noticeid = id;
    data.userid = QStringLiteral("u-") + id;
    data.noticetitle = QStringLiteral("Title '") + id + QStringLiteral("'");
    data.noticecontent = QStringLiteral("内容 ") + id;
    data.updatetime = time;
    data.readstatus = read;
    data.modifier = QStringLiteral("m-") + id;
    return data;
}

// Joins all eight fields into one text, so that one QCOMPARE covers a whole notice and a failure
// prints both in full. The read flag appears as 1 or 0.
QString fields(const NoticeData &n)
{
    return QStringList{n.roomjid, n.noticeid, n.userid, n.noticetitle, n.noticecontent, QString::number(n.updatetime),
                       QString::number(n.readstatus), n.modifier}
        .join(QLatin1Char('|'));
}

} // namespace

// Each test slot opens its own TestBasicInfoDatabase and checks ready() before the first call, so
// no slot depends on rows left by another. A slot ending in _data supplies the rows for the slot
// with the same name.
class TestDBRoomNotice : public QObject
{
    Q_OBJECT

private slots:
    void updateNotice_newRoom_storesUnderTheArgument();
    void updateNotice_twice_keepsOneRowWithTheSecond();
    void getAllRoomNotice_mapsEveryRoom();
    void missingNotice_emptyValues();
    void noticeReadStatus_data();
    void noticeReadStatus();
    void notices_closedDatabase();

    void saveDeletedFriend_onceOnly();
    void deleteFromTable_ignoresMyJid();
    void deletedFriendList_joinsFriendRows();
    void deletedFriendEmployeeFlag_data();
    void deletedFriendEmployeeFlag();
    void deletedFriends_closedDatabase();
};

void TestDBRoomNotice::updateNotice_newRoom_storesUnderTheArgument()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Larger than 4294967295, so a conversion to 32 bits on the way in or out would change the
    // value and fail the comparison.
    const qint64 beyond32Bits = Q_INT64_C(1717171717171);
    DBRoomNotice::updateNotice(kRoom, notice(QStringLiteral("n1"), true, beyond32Bits));

    // SELECT * also fixes the column order of the table, which is not the order of fields():
    // title, content and read flag come before the user id. A new or moved column needs a new
    // expected text here.
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM roomnotice")),
             QStringList{QStringLiteral("room1@c.im|n1|Title 'n1'|内容 n1|1|u-n1|1717171717171|m-n1")});
    const NoticeData read = DBRoomNotice::getRoomNotice(kRoom);
    NoticeData expected = notice(QStringLiteral("n1"), true, beyond32Bits);
    // Only the room differs between what was passed in and what is read back.
    expected.roomjid = kRoom;
    QCOMPARE(fields(read), fields(expected));
    QVERIFY(DBRoomNotice::getRoomNotice(QStringLiteral("not-the-room@c.im")).noticeid.isEmpty());
    QVERIFY(file.log().texts().isEmpty());
}

void TestDBRoomNotice::updateNotice_twice_keepsOneRowWithTheSecond()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBRoomNotice::updateNotice(kRoom, notice(QStringLiteral("n1"), true, 10));
    // The second notice differs in every column and is unread, so the save must replace the whole
    // row and may turn a read room back to unread.
    DBRoomNotice::updateNotice(kRoom, notice(QStringLiteral("n2"), false, 20));
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM roomnotice")),
             QStringList{QStringLiteral("room1@c.im|n2|Title 'n2'|内容 n2|0|u-n2|20|m-n2")});
    QCOMPARE(DBRoomNotice::getRoomNoticeId(kRoom), QStringLiteral("n2"));
    QVERIFY(!DBRoomNotice::getNoticeReadStatus(kRoom));
}

void TestDBRoomNotice::getAllRoomNotice_mapsEveryRoom()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBRoomNotice::getAllRoomNotice().isEmpty());
    // Saved in the order b, a. QMap returns its keys sorted, so the check below does not depend on
    // row order.
    DBRoomNotice::updateNotice(QStringLiteral("b@c.im"), notice(QStringLiteral("nb"), false, 2));
    DBRoomNotice::updateNotice(QStringLiteral("a@c.im"), notice(QStringLiteral("na"), true, 1));

    const QMap<QString, NoticeData> all = DBRoomNotice::getAllRoomNotice();
    QCOMPARE(all.keys(), (QStringList{QStringLiteral("a@c.im"), QStringLiteral("b@c.im")}));
    NoticeData expected = notice(QStringLiteral("na"), true, 1);
    expected.roomjid = QStringLiteral("a@c.im");
    QCOMPARE(fields(all.value(QStringLiteral("a@c.im"))), fields(expected));
    QCOMPARE(all.value(QStringLiteral("b@c.im")).noticeid, QStringLiteral("nb"));
}

void TestDBRoomNotice::missingNotice_emptyValues()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    const NoticeData empty = DBRoomNotice::getRoomNotice(kRoom);
    QCOMPARE(fields(empty), fields(NoticeData()));
    // Comparing two default records would pass whatever the defaults were, so the room, time and
    // flag are also checked by value.
    QVERIFY(empty.roomjid.isEmpty());
    QCOMPARE(empty.updatetime, Q_INT64_C(0));
    QVERIFY(!empty.readstatus);
    QCOMPARE(DBRoomNotice::getRoomNoticeId(kRoom), QString());
}

// The stored text is pasted into the INSERT as it stands; an empty one means that no row is
// inserted.
void TestDBRoomNotice::noticeReadStatus_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("read");
    QTest::newRow("no notice: nothing unread") << QString() << true;
    QTest::newRow("read") << QStringLiteral("1") << true;
    QTest::newRow("unread") << QStringLiteral("0") << false;
    QTest::newRow("other number") << QStringLiteral("2") << true;
    // Unquoted in the statement, so it becomes a real SQL NULL. A row with a NULL flag counts as
    // unread, while a missing row counts as read.
    QTest::newRow("NULL") << QStringLiteral("NULL") << false;
}

void TestDBRoomNotice::noticeReadStatus()
{
    QFETCH(QString, stored);
    QFETCH(bool, read);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    if (!stored.isEmpty())
        QVERIFY(file.exec(QStringLiteral("INSERT INTO roomnotice (roomjid, readstatus) VALUES ('%1', %2)").arg(kRoom, stored)));
    QCOMPARE(DBRoomNotice::getNoticeReadStatus(kRoom), read);
    // Skipped without a row because the two reads differ there: getNoticeReadStatus() gives true,
    // but the default record from getRoomNotice() has the flag false.
    if (!stored.isEmpty())
        QCOMPARE(DBRoomNotice::getRoomNotice(kRoom).readstatus, read);
}

void TestDBRoomNotice::notices_closedDatabase()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // With an unread row stored before closing, the empty results below come from reads that
    // failed and not from an empty table.
    DBRoomNotice::updateNotice(kRoom, notice(QStringLiteral("n1"), false, 1));
    file.closeDatabase();
    DBRoomNotice::updateNotice(kRoom, notice(QStringLiteral("n2"), false, 1));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBRoomNotice::updateNotice() ERROR:")));
    QVERIFY(DBRoomNotice::getRoomNotice(kRoom).noticeid.isEmpty());
    QVERIFY(DBRoomNotice::getAllRoomNotice().isEmpty());
    QCOMPARE(DBRoomNotice::getRoomNoticeId(kRoom), QString());
    // The stored notice is unread, yet a read that cannot run answers true, the same as for a room
    // without a notice.
    QVERIFY(DBRoomNotice::getNoticeReadStatus(kRoom));
}

void TestDBRoomNotice::saveDeletedFriend_onceOnly()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBDeletedFriend::saveDeletedFriend(QStringLiteral("gone'1@x")));
    // A second save of the same jid returns false and logs an error instead of being accepted
    // silently; the first row stays as it was.
    QVERIFY(!DBDeletedFriend::saveDeletedFriend(QStringLiteral("gone'1@x")));
    QCOMPARE(file.rows(QStringLiteral("SELECT jid FROM deletedfriendnew")), QStringList{QStringLiteral("gone'1@x")});
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBDeletedFriend::saveDeletedFriend() ERROR:")));
    QCOMPARE(DBDeletedFriend::getDeletedFriendCount(), 1);
}

void TestDBRoomNotice::deleteFromTable_ignoresMyJid()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBDeletedFriend::saveDeletedFriend(QStringLiteral("a@x")));
    QVERIFY(DBDeletedFriend::saveDeletedFriend(QStringLiteral("b@x")));
    // The first argument has no effect on which row goes: an empty own jid still deletes a@x.
    QVERIFY(DBDeletedFriend::deleteFromTable(QString(), QStringLiteral("a@x")));
    // True means that the statement ran, not that a row was removed, since absent@x was never
    // stored.
    QVERIFY(DBDeletedFriend::deleteFromTable(QStringLiteral("me@x"), QStringLiteral("absent@x")));
    QCOMPARE(file.rows(QStringLiteral("SELECT jid FROM deletedfriendnew")), QStringList{QStringLiteral("b@x")});
    QCOMPARE(DBDeletedFriend::getDeletedFriendCount(), 1);
}

void TestDBRoomNotice::deletedFriendList_joinsFriendRows()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Only a@x gets a friend row. The list must still return b@x, so a missing friend row may not
    // drop a deleted friend from the result.
    QVERIFY(file.exec(QStringLiteral(
        "INSERT INTO localfriendNew (jid, nickname, accountuid, accountno, issys, photoname, isemployee, companycode, "
        "mysetname, extension2, namePY, firstNameLatterPY) VALUES ('a@x', 'Alice', 'uid-a', 'A001', '1', 'a.png', "
        "'1', 'C1', 'Ally', 'ally', 'alice', 'a')")));
    QVERIFY(DBDeletedFriend::saveDeletedFriend(QStringLiteral("b@x")));
    QVERIFY(DBDeletedFriend::saveDeletedFriend(QStringLiteral("a@x")));

    const QMap<QString, FriendData> friends = DBDeletedFriend::getDeletedFriendList();
    QCOMPARE(friends.keys(), (QStringList{QStringLiteral("a@x"), QStringLiteral("b@x")}));
    const FriendData a = friends.value(QStringLiteral("a@x"));
    QCOMPARE(a.jid, QStringLiteral("a@x"));
    QCOMPARE(a.vcard.nickname, QStringLiteral("Alice"));
    QCOMPARE(a.vcard.accountuid, QStringLiteral("uid-a"));
    QCOMPARE(a.vcard.accountno, QStringLiteral("A001"));
    QCOMPARE(a.vcard.photoName, QStringLiteral("a.png"));
    // The full path is left open; the test asks only that a stored photo name leads to something
    // other than the default picture.
    QVERIFY(a.vcard.headImagePath != kDefaultHead && !a.vcard.headImagePath.isEmpty());
    QVERIFY(a.vcard.isemployee);
    QCOMPARE(a.vcard.companycode, QStringLiteral("C1"));
    QCOMPARE(a.mysetname, QStringLiteral("Ally"));
    QCOMPARE(a.extension2, QStringLiteral("ally"));
    QCOMPARE(a.vcard.namePY, QStringLiteral("alice"));
    QCOMPARE(a.vcard.firstNameLatterPY, QStringLiteral("a"));

    // Without a friend row: the jid and the defaults, not an employee.
    const FriendData b = friends.value(QStringLiteral("b@x"));
    QCOMPARE(b.jid, QStringLiteral("b@x"));
    QVERIFY(b.vcard.nickname.isEmpty() && b.vcard.accountno.isEmpty() && b.mysetname.isEmpty());
    QVERIFY(!b.vcard.isemployee);
    QCOMPARE(b.vcard.headImagePath, kDefaultHead);
    QCOMPARE(DBDeletedFriend::getDeletedFriendCount(), 2);
}

// Each stored value carries its own SQL quotes, which lets the NULL row be a real NULL beside the
// quoted texts. Zero, empty, NULL and false in either case mean not an employee.
void TestDBRoomNotice::deletedFriendEmployeeFlag_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("employee");
    QTest::newRow("1") << QStringLiteral("'1'") << true;
    QTest::newRow("0") << QStringLiteral("'0'") << false;
    QTest::newRow("empty") << QStringLiteral("''") << false;
    QTest::newRow("NULL") << QStringLiteral("NULL") << false;
    QTest::newRow("false") << QStringLiteral("'false'") << false;
    QTest::newRow("FALSE") << QStringLiteral("'FALSE'") << false;
    QTest::newRow("true") << QStringLiteral("'true'") << true;
}

void TestDBRoomNotice::deletedFriendEmployeeFlag()
{
    QFETCH(QString, stored);
    QFETCH(bool, employee);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec(QStringLiteral("INSERT INTO localfriendNew (jid, isemployee) VALUES ('a@x', %1)").arg(stored)));
    QVERIFY(DBDeletedFriend::saveDeletedFriend(QStringLiteral("a@x")));
    QCOMPARE(DBDeletedFriend::getDeletedFriendList().value(QStringLiteral("a@x")).vcard.isemployee, employee);
}

void TestDBRoomNotice::deletedFriends_closedDatabase()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBDeletedFriend::saveDeletedFriend(QStringLiteral("a@x")));
    file.closeDatabase();
    QVERIFY(!DBDeletedFriend::saveDeletedFriend(QStringLiteral("b@x")));
    // A delete that cannot run returns false, unlike the delete of an absent jid, which returns
    // true.
    QVERIFY(!DBDeletedFriend::deleteFromTable(QString(), QStringLiteral("a@x")));
    QVERIFY(DBDeletedFriend::getDeletedFriendList().isEmpty());
    // One row is stored, so 0 is here the result of a failed read; a caller cannot tell it from an
    // empty table by the count alone.
    QCOMPARE(DBDeletedFriend::getDeletedFriendCount(), 0);
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBDeletedFriend::deleteFromTable() ERROR:")));
}

// The moc file included below holds the meta-object code of the Q_OBJECT class declared in this
// .cpp; without it the test would not link.
FRIENDMGR_TEST_MAIN(TestDBRoomNotice)
#include "tst_dbroomnotice.moc"
