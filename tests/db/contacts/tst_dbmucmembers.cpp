// The member half of the room tables: member saves and signatures (with their
// pinyin), deletes, the member reads joined with the friend table, the room
// search by member and the room-id version.

#include <QtTest>

#include "common/CChCharacterToPP.h"
#include "db/contacts/DBMuc.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The default account and room of the tests. memberRows() also uses kRoom when no room is given.
const QString kAccount = QStringLiteral("10001@im.example.test");
const QString kRoom = QStringLiteral("room1@c.im");
// The picture a member read falls back to when there is no photo; the next constant is its
// counterpart for rooms.
const QString kDefaultHead = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");
const QString kDefaultRoomHead = QStringLiteral("Resources/images/CommonCtrls/zmim_muchead_max.png");

// Derives the pinyin from the signature, as the two are stored side by side and a save writes what
// it is given: 张三 goes with zhangsan. A null signature gives an empty pinyin.
MucMemberData member(const QString &jid, const QString &signature)
{
    MucMemberData data(jid);
    data.mucsignature = signature;
    data.mucsignaturePY = CChCharacterToPP::getPinyin(signature);
    return data;
}

// The same pair of texts without a jid, for updateMuSignatureList(), where the jid is the key of
// the map.
MucMemberSignatureData signature(const QString &text)
{
    MucMemberSignatureData data;
    data.mucsignature = text;
    data.mucsignaturePY = CChCharacterToPP::getPinyin(text);
    return data;
}

// Reads a room's members by SQL, past DBMuc, as one text per row such as "a@x|张三|zhangsan".
// Sorting by jid makes the result independent of the insert order. The room id is put into the
// statement as text, so it must not contain a quote.
QStringList memberRows(TestBasicInfoDatabase &file, const QString &roomJid = kRoom)
{
    return file.rows(QStringLiteral("SELECT memberJid, mucsignature, mucsignaturePY FROM mucmembers "
                                    "WHERE roomJid = '%1' ORDER BY memberJid").arg(roomJid));
}

// A friend row with the columns the member reads use.
QString friendRow(const QString &jid, const QString &nickname, const QString &extra)
{
    // There are fourteen columns: jid and nickname are quoted here, and extra must supply the
    // other twelve as ready SQL values in this order. The three-argument arg() replaces the
    // markers in one pass, so a percent sign inside a nickname such as "50% off" is left alone.
    return QStringLiteral("INSERT INTO localfriendNew (jid, nickname, mysetname, extension2, accountno, photoname, "
                          "samllversion, ismyfriend, isemployee, companycode, isoutsidefriend, namePY, "
                          "firstNameLatterPY, systemmobile) VALUES ('%1', '%2', %3)")
        .arg(jid, nickname, extra);
}

// Keeps order and repeats, so a room that a search returns twice stays visible.
QStringList jidsOf(const QList<MucData> &rooms)
{
    QStringList jids;
    for (const MucData &room : rooms)
        jids.append(room.roomJid);
    return jids;
}

// Sets the id and the name and leaves the other fields at the defaults of MucData. After
// updateMuc() the room counts as current until updateMucIsExit() marks it otherwise.
MucData currentRoom(const QString &roomJid, const QString &name)
{
    MucData room(roomJid);
    room.roomName = name;
    return room;
}

} // namespace

// Each slot builds its own TestBasicInfoDatabase, which must outlive the static DBMuc calls.
// Results of the member writes are not looked at, so those tests judge by the rows and by the log.
class TestDBMucMembers : public QObject
{
    Q_OBJECT

private slots:
    void saveMucMember_twice_keepsOneRowAndRewritesSignature();
    void saveMucMember_failingMember_othersSaved();
    void updateMuSignature_insertsOrUpdates();
    void updateMuSignatureList_insertsAndUpdates();
    void signatureWithQuote_roundTrips();
    void deletes();
    void getRoomMemberByJid_joinsFriendRows();
    void getRoomMemberByJid_memberWithoutFriendRow();
    void searchMucMember_data();
    void searchMucMember();
    void simpleMemberReads();
    void isExistRoom_needsMemberRows_andLogsFailure();
    void getAllMyLocalMucJids_keptRoomsOnce();
    void searchLocalMucDataByMember_employeesOfCurrentRooms();
    void searchLocalMucDataByMember_freshRecordPerRoom();
    void roomIdVersion();
    void closedDatabase_noCrashEmptyValues();
};

// Saving the same members again must update their rows, keyed by room and member together, and
// must not add duplicates.
void TestDBMucMembers::saveMucMember_twice_keepsOneRowAndRewritesSignature()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("a@x"), QStringLiteral("张三")),
                                 member(QStringLiteral("b@x"), QStringLiteral("李四")),
                                 member(QStringLiteral("c@x"), QString())});
    QCOMPARE(memberRows(file), (QStringList{QStringLiteral("a@x|张三|zhangsan"), QStringLiteral("b@x|李四|lisi"),
                                            QStringLiteral("c@x||")}));

    // The second list changes a@x, repeats b@x and omits c@x. The omitted member stays, so a save
    // adds and updates but does not remove; leaving members have to be deleted explicitly.
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("a@x"), QStringLiteral("王五")),
                                 member(QStringLiteral("b@x"), QStringLiteral("李四"))});
    QCOMPARE(memberRows(file), (QStringList{QStringLiteral("a@x|王五|wangwu"), QStringLiteral("b@x|李四|lisi"),
                                            QStringLiteral("c@x||")}));
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM mucmembers")), QStringLiteral("3"));
    // The same member in another room is another row.
    DBMuc::saveMucMember(QStringLiteral("room2@c.im"), {member(QStringLiteral("a@x"), QStringLiteral("x"))});
    // a@x now has a row in room2 as well, with signature x. The first room's row must keep 王五.
    QCOMPARE(memberRows(file).first(), QStringLiteral("a@x|王五|wangwu"));
    // An empty log shows that the repeated inserts were not attempted and rejected with an error.
    QVERIFY(file.log().texts().isEmpty());
}

// One failing member must not undo or stop the rest of the list.
void TestDBMucMembers::saveMucMember_failingMember_othersSaved()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Makes inserts of bad@x fail. It stands in the middle of the list, so the saved c@x proves
    // that the work goes on after the failure and a@x that earlier work is kept.
    QVERIFY(file.failInsertsOf(QStringLiteral("mucmembers"), QStringLiteral("memberJid"), QStringLiteral("bad@x")));
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("a@x"), QStringLiteral("a")),
                                 member(QStringLiteral("bad@x"), QStringLiteral("b")),
                                 member(QStringLiteral("c@x"), QStringLiteral("c"))});
    QCOMPARE(memberRows(file), (QStringList{QStringLiteral("a@x|a|a"), QStringLiteral("c@x|c|c")}));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBMuc::saveMucMember() ERROR:")));
    // The log has to name the member, as the list contains several.
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("memberJid=bad@x")));
}

// One method covers both cases: the first call finds no row and inserts it, the second finds it
// and updates both texts.
void TestDBMucMembers::updateMuSignature_insertsOrUpdates()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBMuc::updateMuSignature(kRoom, QStringLiteral("a@x"), QStringLiteral("老张"), CChCharacterToPP::getPinyin(QStringLiteral("老张")));
    QCOMPARE(memberRows(file), QStringList{QStringLiteral("a@x|老张|laozhang")});
    // The pinyin is handed over as a finished text here and is stored as given.
    DBMuc::updateMuSignature(kRoom, QStringLiteral("a@x"), QStringLiteral("小张"), QStringLiteral("xiaozhang"));
    QCOMPARE(memberRows(file), QStringList{QStringLiteral("a@x|小张|xiaozhang")});
}

// The map covers a known member, a@x, and a new one, b@x. d@x is not in the map and must keep its
// signature.
void TestDBMucMembers::updateMuSignatureList_insertsAndUpdates()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("a@x"), QStringLiteral("甲")), member(QStringLiteral("d@x"), QStringLiteral("丁"))});
    QMap<QString, MucMemberSignatureData> signatures;
    signatures.insert(QStringLiteral("a@x"), signature(QStringLiteral("乙")));
    signatures.insert(QStringLiteral("b@x"), signature(QStringLiteral("丙")));
    DBMuc::updateMuSignatureList(kRoom, signatures);
    QCOMPARE(memberRows(file), (QStringList{QStringLiteral("a@x|乙|yi"), QStringLiteral("b@x|丙|bing"),
                                            QStringLiteral("d@x|丁|ding")}));
    // An empty map changes nothing; it is not read as an order to clear the room's signatures.
    DBMuc::updateMuSignatureList(kRoom, {});
    QCOMPARE(memberRows(file).size(), 3);
}

// Both the jid and the signature contain quotes. If they were joined into the statement, the text
// would end the literal early and the rest would be taken as SQL.
void TestDBMucMembers::signatureWithQuote_roundTrips()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    const QString text = QStringLiteral("O'Neil'); DELETE FROM mucmembers; --");
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("o'neil@x"), text)});
    QCOMPARE(DBMuc::getMucMemberSignature(kRoom, QStringLiteral("o'neil@x")), text);
    // The row exists by now, so this save tests the update path; the extra quote makes the new
    // text differ from the old one.
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("o'neil@x"), text + QStringLiteral("'"))});
    QCOMPARE(DBMuc::getMucMemberSignature(kRoom, QStringLiteral("o'neil@x")), text + QStringLiteral("'"));
    // The joined read is a separate statement and has to return the same text, under a key with a
    // quote.
    QCOMPARE(DBMuc::getRoomMemberByJid(kRoom, true).value(QStringLiteral("o'neil@x")).mucsignature, text + QStringLiteral("'"));
}

// Goes through the deletes from narrow to wide: one member, a list of members, then the members of
// a whole room. room2 holds one of the same jids and must not lose it.
void TestDBMucMembers::deletes()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBMuc::updateMuc(kAccount, currentRoom(kRoom, QStringLiteral("Room"))));
    QList<MucMemberData> members;
    // Creates m0000@x to m1099@x. The zero-padded number keeps every jid at the same length.
    for (int i = 0; i < 1100; ++i)
        members.append(member(QStringLiteral("m%1@x").arg(i, 4, 10, QLatin1Char('0')), QString()));
    DBMuc::saveMucMember(kRoom, members);
    DBMuc::saveMucMember(QStringLiteral("room2@c.im"), {member(QStringLiteral("m0000@x"), QString())});

    // An empty list must delete nothing, not the whole room.
    DBMuc::batchDeleteMucMember(kRoom, {});
    QCOMPARE(DBMuc::getMucMemberJids(kRoom).size(), 1100);

    DBMuc::deleteMucMember(kRoom, QStringLiteral("m0000@x"));
    QVERIFY(!DBMuc::isExistRoomMember(kRoom, QStringLiteral("m0000@x")));
    QVERIFY(DBMuc::isExistRoomMember(QStringLiteral("room2@c.im"), QStringLiteral("m0000@x")));

    QStringList gone;
    // Collects m0001@x to m1049@x, 1049 members, so the delete has to cope with a list of more
    // than a thousand entries. Of 1100 members, one was deleted before and 1049 go now, which
    // leaves the 50 from m1050@x on.
    for (int i = 1; i < 1050; ++i)
        gone.append(QStringLiteral("m%1@x").arg(i, 4, 10, QLatin1Char('0')));
    // A jid without a row must not stop the others from being deleted.
    gone.append(QStringLiteral("unknown@x"));
    DBMuc::batchDeleteMucMember(kRoom, gone);
    QCOMPARE(DBMuc::getMucMemberJids(kRoom).size(), 50);
    QVERIFY(DBMuc::isExistRoomMember(kRoom, QStringLiteral("m1050@x")));

    // Removes the room's member rows but not its record: the room can still be read by its id,
    // with its name.
    DBMuc::deleteMuc(kRoom);
    QVERIFY(DBMuc::getMucMemberJids(kRoom).isEmpty());
    QCOMPARE(DBMuc::getMucMemberJids(QStringLiteral("room2@c.im")), QStringList{QStringLiteral("m0000@x")});
    QCOMPARE(DBMuc::getMucDataByRoomJid(kRoom).roomName, QStringLiteral("Room"));
    QVERIFY(file.log().texts().isEmpty());
}

// Member reads take the jid and the signature from the member table and the personal data from the
// friend table. The two friends have opposite values in most columns, so each conversion is seen
// both ways.
void TestDBMucMembers::getRoomMemberByJid_joinsFriendRows()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec({friendRow(QStringLiteral("a@x"), QStringLiteral("Alice"),
                                 QStringLiteral("'Ally', 'ally', 'A001', 'a.png', 3, 1, '1', 'C1', 0, 'alice', 'a', '138'")),
                       friendRow(QStringLiteral("b@x"), QStringLiteral("Bob"),
                                 QStringLiteral("'', '', 'B002', '', -5, 0, '0', 'C2', 1, 'bob', 'b', ''"))}));
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("a@x"), QStringLiteral("组员")), member(QStringLiteral("b@x"), QString())});
    // A member row without a jid. getRoomMemberByJid() must leave it out, so the map has just the
    // two keys below.
    QVERIFY(file.exec(QStringLiteral("INSERT INTO mucmembers (roomJid, memberJid) VALUES ('%1', '')").arg(kRoom)));

    // Both values of the second argument must give the same members.
    for (bool writeDB : {true, false}) {
        const QMap<QString, MucMemberData> members = DBMuc::getRoomMemberByJid(kRoom, writeDB);
        QCOMPARE(members.keys(), (QStringList{QStringLiteral("a@x"), QStringLiteral("b@x")}));
        const MucMemberData a = members.value(QStringLiteral("a@x"));
        QCOMPARE(a.jid, QStringLiteral("a@x"));
        QCOMPARE(a.nickname, QStringLiteral("Alice"));
        QCOMPARE(a.mucsignature, QStringLiteral("组员"));
        QCOMPARE(a.mucsignaturePY, QStringLiteral("zuyuan"));
        QCOMPARE(a.mysetname, QStringLiteral("Ally"));
        QCOMPARE(a.extension2, QStringLiteral("ally"));
        QCOMPARE(a.accountno, QStringLiteral("A001"));
        QCOMPARE(a.photoName, QStringLiteral("a.png"));
        // The stored name a.png is turned into some path other than the default picture.
        QVERIFY(a.headImagePath != kDefaultHead && !a.headImagePath.isEmpty());
        QCOMPARE(a.samllversion, 3);
        QVERIFY(a.ismyfriend);
        QVERIFY(a.isemployee);
        QCOMPARE(a.companycode, QStringLiteral("C1"));
        QVERIFY(!a.isoutsidefriend);
        QCOMPARE(a.namePY, QStringLiteral("alice"));

        const MucMemberData b = members.value(QStringLiteral("b@x"));
        // Stored as -5: a negative version is read as -1. A member without a friend row gets 0
        // instead, as the next test shows.
        QCOMPARE(b.samllversion, -1);
        QVERIFY(!b.ismyfriend);
        QVERIFY(!b.isemployee);
        QVERIFY(b.isoutsidefriend);
        // An empty photo name leads to the default picture.
        QCOMPARE(b.headImagePath, kDefaultHead);
    }
}

// A member who is not in the friend table must still be listed, with the signature from the member
// row and defaults for the personal data.
void TestDBMucMembers::getRoomMemberByJid_memberWithoutFriendRow()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("stranger@x"), QStringLiteral("访客"))});
    const MucMemberData m = DBMuc::getRoomMemberByJid(kRoom, false).value(QStringLiteral("stranger@x"));
    QCOMPARE(m.jid, QStringLiteral("stranger@x"));
    QCOMPARE(m.mucsignature, QStringLiteral("访客"));
    QCOMPARE(m.mucsignaturePY, QStringLiteral("fangke"));
    QVERIFY(m.nickname.isEmpty() && m.mysetname.isEmpty() && m.accountno.isEmpty() && m.namePY.isEmpty());
    QCOMPARE(m.samllversion, 0);
    QVERIFY(!m.ismyfriend && !m.isemployee && !m.isoutsidefriend);
    // Here the photo name itself is the default path, not an empty text.
    QCOMPARE(m.photoName, kDefaultHead);
    QCOMPARE(m.headImagePath, kDefaultHead);
}

// Each row aims at one searchable column of the friend or member data that the test below sets up.
// The search text may be a part of the value: "zuyu" finds the pinyin zuyuan.
void TestDBMucMembers::searchMucMember_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("remark name") << QStringLiteral("Ally") << QStringList{QStringLiteral("a@x")};
    // The stored remark name is Ally and its pinyin allyp, so the extra letter makes sure that the
    // pinyin column is the one that matches.
    QTest::newRow("remark pinyin") << QStringLiteral("allyp") << QStringList{QStringLiteral("a@x")};
    QTest::newRow("nickname") << QStringLiteral("Bob") << QStringList{QStringLiteral("b@x")};
    QTest::newRow("name pinyin") << QStringLiteral("bobpy") << QStringList{QStringLiteral("b@x")};
    QTest::newRow("account") << QStringLiteral("B002") << QStringList{QStringLiteral("b@x")};
    QTest::newRow("signature") << QStringLiteral("组员") << QStringList{QStringLiteral("a@x")};
    QTest::newRow("signature pinyin") << QStringLiteral("zuyu") << QStringList{QStringLiteral("a@x")};
    QTest::newRow("mobile") << QStringLiteral("1390") << QStringList{QStringLiteral("b@x")};
    // c@x is named "Carl 5% x_y" and d@x "Dan 5 xzy". If the percent sign worked as a wildcard,
    // d@x would match as well.
    QTest::newRow("percent is a character") << QStringLiteral("5%") << QStringList{QStringLiteral("c@x")};
    // As a wildcard the underscore would also match the z in xzy and bring in d@x.
    QTest::newRow("underscore is a character") << QStringLiteral("x_y") << QStringList{QStringLiteral("c@x")};
    QTest::newRow("no match") << QStringLiteral("nobody") << QStringList();
    // A row without a member jid is kept, under the empty key.
    QTest::newRow("empty member jid") << QStringLiteral("orphan") << QStringList{QString()};
}

void TestDBMucMembers::searchMucMember()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec({friendRow(QStringLiteral("a@x"), QStringLiteral("Alice"),
                                 QStringLiteral("'Ally', 'allyp', 'A001', '', 1, 1, '1', '', 0, 'alicepy', '', '1380'")),
                       friendRow(QStringLiteral("b@x"), QStringLiteral("Bob"),
                                 QStringLiteral("'', '', 'B002', '', 1, 1, '1', '', 0, 'bobpy', '', '1390'")),
                       friendRow(QStringLiteral("c@x"), QStringLiteral("Carl 5% x_y"),
                                 QStringLiteral("'', '', 'C003', '', 1, 1, '1', '', 0, 'carl', '', ''")),
                       friendRow(QStringLiteral("d@x"), QStringLiteral("Dan 5 xzy"),
                                 QStringLiteral("'', '', 'D004', '', 1, 1, '1', '', 0, 'dan', '', ''"))}));
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("a@x"), QStringLiteral("组员")), member(QStringLiteral("b@x"), QString()),
                                 member(QStringLiteral("c@x"), QString()), member(QStringLiteral("d@x"), QString())});
    // The same jid in another room, with a signature that matches one of the searches; the search
    // is asked about kRoom.
    DBMuc::saveMucMember(QStringLiteral("other@c.im"), {member(QStringLiteral("b@x"), QStringLiteral("Bob"))});
    // A member row with neither a jid nor a friend row. The search returns it for its signature,
    // under an empty key, while getRoomMemberByJid() leaves such rows out.
    QVERIFY(file.exec(QStringLiteral("INSERT INTO mucmembers (roomJid, memberJid, mucsignature) VALUES ('%1', '', 'orphan')")
                          .arg(kRoom)));

    const QMap<QString, MucMemberData> members = DBMuc::searchMucMember(kRoom, text);
    // QMap returns its keys sorted, so the expected lists need no sorting of their own.
    QCOMPARE(members.keys(), found);
}

// Covers the small reads on a room with two real members and one row without a jid, which the
// reads do not treat alike.
void TestDBMucMembers::simpleMemberReads()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QCOMPARE(DBMuc::getMucMemberSignature(kRoom, QStringLiteral("a@x")), QString());
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("b@x"), QStringLiteral("乙")), member(QStringLiteral("a@x"), QStringLiteral("甲"))});
    QVERIFY(file.exec(QStringLiteral("INSERT INTO mucmembers (roomJid, memberJid) VALUES ('%1', '')").arg(kRoom)));

    QCOMPARE(DBMuc::getMucMemberSignature(kRoom, QStringLiteral("a@x")), QStringLiteral("甲"));
    // The row without a jid is left out of the list. The test sorts the list first, so it does not
    // depend on the order in which the jids come.
    QStringList jids = DBMuc::getMucMemberJids(kRoom);
    jids.sort();
    QCOMPARE(jids, (QStringList{QStringLiteral("a@x"), QStringLiteral("b@x")}));
    QCOMPARE(DBMuc::getRoomMemberJids(kRoom), DBMuc::getMucMemberJids(kRoom));
    // Counts the members other than the given one, and here the row without a jid does count:
    // three rows less a@x make 2. For a jid that is not in the room nothing is taken off, which
    // gives 3.
    QCOMPARE(DBMuc::getMucMemberCount(kRoom, QStringLiteral("a@x")), 2);
    QCOMPARE(DBMuc::getMucMemberCount(kRoom, QStringLiteral("nobody@x")), 3);
    QVERIFY(DBMuc::isExistRoomMember(kRoom, QStringLiteral("a@x")));
    QVERIFY(!DBMuc::isExistRoomMember(kRoom, QStringLiteral("c@x")));

    DBMuc::saveMucMember(QStringLiteral("solo@c.im"), {member(QStringLiteral("me@x"), QString())});
    // A room whose only member is the given one counts 0.
    QCOMPARE(DBMuc::getMucMemberCount(QStringLiteral("solo@c.im"), QStringLiteral("me@x")), 0);
}

void TestDBMucMembers::isExistRoom_needsMemberRows_andLogsFailure()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBMuc::updateMuc(kAccount, currentRoom(kRoom, QStringLiteral("Room"))));
    // The room's record has been saved, yet the room does not count as existing: the check looks
    // for member rows, so it turns true only after a member is saved.
    QVERIFY(!DBMuc::isExistRoom(kRoom));
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("a@x"), QString())});
    QVERIFY(DBMuc::isExistRoom(kRoom));
    QVERIFY(!DBMuc::isExistRoom(QStringLiteral("room2@c.im")));

    // With the table gone the answer is false again. The return value does not tell a failure from
    // an empty room; the log entry does.
    QVERIFY(file.exec(QStringLiteral("DROP TABLE mucmembers")));
    QVERIFY(!DBMuc::isExistRoom(kRoom));
    QVERIFY(file.log().contains(LogLine::Error,
                                QStringLiteral("DBMuc::isExistRoom,ERROR:失败.roomJid=%1，数据库错误:").arg(kRoom)));
}

void TestDBMucMembers::getAllMyLocalMucJids_keptRoomsOnce()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec({QStringLiteral("INSERT INTO mucrecord (roomJid, localExist, isExist) VALUES ('b@c.im', 'T', 'T')"),
                       QStringLiteral("INSERT INTO mucrecord (roomJid, localExist, isExist) VALUES ('a@c.im', 'T', 'F')"),
                       QStringLiteral("INSERT INTO mucrecord (roomJid, localExist, isExist) VALUES ('b@c.im', 'T', 'T')"),
                       QStringLiteral("INSERT INTO mucrecord (roomJid, localExist, isExist) VALUES ('c@c.im', 'F', 'T')"),
                       QStringLiteral("INSERT INTO mucrecord (roomJid, localExist, isExist) VALUES ('', 'T', 'T')")}));
    QStringList jids = DBMuc::getAllMyLocalMucJids();
    jids.sort();
    QCOMPARE(jids, (QStringList{QStringLiteral("a@c.im"), QStringLiteral("b@c.im")}));
}

// The member search returns rooms, not members. A room is found through a matching employee and
// only while the room is current.
void TestDBMucMembers::searchLocalMucDataByMember_employeesOfCurrentRooms()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec({friendRow(QStringLiteral("e1@x"), QStringLiteral("王小明"),
                                 QStringLiteral("'', '', '', '', 1, 1, '1', '', 0, 'wangxiaoming', 'wxm', ''")),
                       friendRow(QStringLiteral("e2@x"), QStringLiteral("王大明"),
                                 QStringLiteral("'', '', '', '', 1, 1, '1', '', 0, 'wangdaming', 'wdm', ''")),
                       friendRow(QStringLiteral("o1@x"), QStringLiteral("王外人"),
                                 QStringLiteral("'', '', '', '', 1, 0, '0', '', 1, 'wangwairen', 'wwr', ''")),
                       friendRow(QStringLiteral("p@x"), QStringLiteral("50% off"),
                                 QStringLiteral("'', '', '', '', 1, 1, '1', '', 0, '', '', ''"))}));
    QVERIFY(DBMuc::updateMuc(kAccount, currentRoom(QStringLiteral("r1@c.im"), QStringLiteral("One"))));
    QVERIFY(DBMuc::updateMuc(kAccount, currentRoom(QStringLiteral("r2@c.im"), QStringLiteral("Two"))));
    QVERIFY(DBMuc::updateMuc(kAccount, currentRoom(QStringLiteral("r3@c.im"), QStringLiteral("Three"))));
    QVERIFY(DBMuc::updateMuc(kAccount, currentRoom(QStringLiteral("left@c.im"), QStringLiteral("Left"))));
    // Marks this room as left. Its member e1@x matches the name search, so only this flag keeps it
    // out of the result.
    DBMuc::updateMucIsExit(QStringLiteral("left@c.im"), QStringLiteral("F"));
    DBMuc::saveMucMember(QStringLiteral("r1@c.im"), {member(QStringLiteral("e1@x"), QString()), member(QStringLiteral("e2@x"), QString())});
    // In r2 the outsider o1@x is the one with 王 in the name, so r2 must not be found by it. p@x is
    // an employee and serves the percent search.
    DBMuc::saveMucMember(QStringLiteral("r2@c.im"), {member(QStringLiteral("o1@x"), QString()), member(QStringLiteral("p@x"), QString())});
    DBMuc::saveMucMember(QStringLiteral("r3@c.im"), {member(QStringLiteral("e2@x"), QString())});
    DBMuc::saveMucMember(QStringLiteral("left@c.im"), {member(QStringLiteral("e1@x"), QString())});

    // Both employees of r1 match: the room is listed once.
    QList<MucData> rooms = DBMuc::searchLocalMucDataByMember(QStringLiteral("王"), true);
    QStringList jids = jidsOf(rooms);
    jids.sort();
    QCOMPARE(jids, (QStringList{QStringLiteral("r1@c.im"), QStringLiteral("r3@c.im")}));
    // roomText3 carries the name of the member that matched. r3 has one candidate; in r1 either
    // employee may be the one reported, so both names are accepted.
    for (const MucData &room : rooms) {
        if (room.roomJid == QLatin1String("r3@c.im"))
            QCOMPARE(room.roomText3, QStringLiteral("王大明"));
        else
            QVERIFY2(room.roomText3 == QStringLiteral("王小明") || room.roomText3 == QStringLiteral("王大明"),
                     qPrintable(room.roomText3));
    }

    // wxm is found through the initials of 王小明, and on the next line xiaoming through the middle
    // of the full pinyin wangxiaoming.
    QCOMPARE(jidsOf(DBMuc::searchLocalMucDataByMember(QStringLiteral("wxm"), false)), QStringList{QStringLiteral("r1@c.im")});
    QCOMPARE(jidsOf(DBMuc::searchLocalMucDataByMember(QStringLiteral("xiaoming"), true)), QStringList{QStringLiteral("r1@c.im")});
    // wangwairen contains the text, but its owner is not an employee.
    QVERIFY(DBMuc::searchLocalMucDataByMember(QStringLiteral("wairen"), true).isEmpty());
    // The percent sign is taken literally and finds "50% off". On the next line "5_%" would match
    // that name if its last two characters were wildcards, so nothing may be found.
    QCOMPARE(jidsOf(DBMuc::searchLocalMucDataByMember(QStringLiteral("50%"), true)), QStringList{QStringLiteral("r2@c.im")});
    QVERIFY(DBMuc::searchLocalMucDataByMember(QStringLiteral("5_%"), true).isEmpty());
}

// The first room has values away from the defaults and the second keeps them. If the search filled
// one record for all rows, the second room would show the first one's values.
void TestDBMucMembers::searchLocalMucDataByMember_freshRecordPerRoom()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec(friendRow(QStringLiteral("e@x"), QStringLiteral("Eve"),
                                QStringLiteral("'', '', '', '', 1, 1, '1', '', 0, 'eve', 'e', ''"))));
    MucData first = currentRoom(QStringLiteral("a@c.im"), QStringLiteral("A"));
    first.headImage = QStringLiteral("own.png");
    first.isOpenBarCode = first.isOpenJoinValidate = first.isOpenWaterMark = first.isChatDisable = first.isOwnerAtAll = true;
    // The default is true, as the check on the second room shows, so this flag is switched the
    // other way from those above.
    first.isInnerMuc = false;
    first.subOwners = QStringList{QStringLiteral("s@x")};
    first.maxUsers = 300;
    first.roomnumber = QStringLiteral("123");
    first.isnumsearchable = true;
    first.roomRemarks = QStringLiteral("rem");
    QVERIFY(DBMuc::updateMuc(kAccount, first));
    MucData second = currentRoom(QStringLiteral("b@c.im"), QStringLiteral("B"));
    // Without an own picture the search has to supply the default room picture.
    second.headImage.clear();
    QVERIFY(DBMuc::updateMuc(kAccount, second));
    DBMuc::saveMucMember(first.roomJid, {member(QStringLiteral("e@x"), QString())});
    DBMuc::saveMucMember(second.roomJid, {member(QStringLiteral("e@x"), QString())});

    const QList<MucData> rooms = DBMuc::searchLocalMucDataByMember(QStringLiteral("Eve"), true);
    QCOMPARE(jidsOf(rooms), (QStringList{QStringLiteral("a@c.im"), QStringLiteral("b@c.im")}));
    const MucData a = rooms.at(0);
    QCOMPARE(a.headImage, QStringLiteral("own.png"));
    QVERIFY(a.isOpenBarCode && a.isOpenJoinValidate && a.isOpenWaterMark && a.isChatDisable && a.isOwnerAtAll);
    QVERIFY(!a.isInnerMuc);
    QCOMPARE(a.subOwners, QStringList{QStringLiteral("s@x")});
    QCOMPARE(a.maxUsers, 300);
    QCOMPARE(a.roomRemarks, QStringLiteral("rem"));
    // The name of the member through whom the room was found.
    QCOMPARE(a.roomText3, QStringLiteral("Eve"));
    // Not selected by this search: the defaults.
    QVERIFY(a.roomnumber.isEmpty());
    QVERIFY(!a.isnumsearchable);

    // Every check from here on fails if something is carried over from the first room: its
    // picture, a flag, the sub-owner or the limit of 300 in place of 1500.
    const MucData b = rooms.at(1);
    QCOMPARE(b.headImage, kDefaultRoomHead);
    QVERIFY(!b.isOpenBarCode && !b.isOpenJoinValidate && !b.isOpenWaterMark && !b.isChatDisable && !b.isOwnerAtAll);
    QVERIFY(b.isInnerMuc);
    QVERIFY(b.subOwners.isEmpty());
    QCOMPARE(b.maxUsers, 1500);
}

// The version is a text kept per account. An account without a row reads as "0", so callers get a
// usable start value.
void TestDBMucMembers::roomIdVersion()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QCOMPARE(DBMuc::getRoomIdVersion(kAccount), QStringLiteral("0"));
    DBMuc::saveRoomIdVersion(kAccount, QStringLiteral("5"));
    QCOMPARE(DBMuc::getRoomIdVersion(kAccount), QStringLiteral("5"));
    DBMuc::saveRoomIdVersion(kAccount, QStringLiteral("6"));
    QCOMPARE(DBMuc::getRoomIdVersion(kAccount), QStringLiteral("6"));
    // Two saves for one account leave one row, so the second was an update.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM mucroomidversion")), QStringLiteral("1"));
    QCOMPARE(DBMuc::getRoomIdVersion(QStringLiteral("other@x")), QStringLiteral("0"));

    // A row with an empty version reads as it is and takes the next save.
    DBMuc::saveRoomIdVersion(kAccount, QString());
    // A stored empty version is returned empty and not as "0", which stands for an account without
    // a row.
    QCOMPARE(DBMuc::getRoomIdVersion(kAccount), QString());
    DBMuc::saveRoomIdVersion(kAccount, QStringLiteral("7"));
    QCOMPARE(DBMuc::getRoomIdVersion(kAccount), QStringLiteral("7"));
    QVERIFY(file.log().texts().isEmpty());
}

// Every DBMuc call here must return normally on a closed connection; the reads then give the same
// values as for missing data.
void TestDBMucMembers::closedDatabase_noCrashEmptyValues()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("a@x"), QStringLiteral("甲"))});
    // Closed after a member was saved, so the empty results below come from the closed connection
    // and not from an empty table.
    file.closeDatabase();

    DBMuc::saveMucMember(kRoom, {member(QStringLiteral("b@x"), QString())});
    DBMuc::updateMuSignature(kRoom, QStringLiteral("a@x"), QString(), QString());
    DBMuc::updateMuSignatureList(kRoom, {{QStringLiteral("a@x"), signature(QString())}});
    DBMuc::deleteMucMember(kRoom, QStringLiteral("a@x"));
    DBMuc::batchDeleteMucMember(kRoom, {QStringLiteral("a@x")});
    DBMuc::deleteMuc(kRoom);
    DBMuc::saveRoomIdVersion(kAccount, QStringLiteral("1"));
    QVERIFY(DBMuc::getRoomMemberByJid(kRoom, true).isEmpty());
    QVERIFY(DBMuc::getRoomMemberByJid(kRoom, false).isEmpty());
    QVERIFY(DBMuc::searchMucMember(kRoom, QStringLiteral("a")).isEmpty());
    QCOMPARE(DBMuc::getMucMemberSignature(kRoom, QStringLiteral("a@x")), QString());
    QVERIFY(DBMuc::getMucMemberJids(kRoom).isEmpty());
    // A failed count gives 0, the same as a room with no other members.
    QCOMPARE(DBMuc::getMucMemberCount(kRoom, QString()), 0);
    QVERIFY(!DBMuc::isExistRoom(kRoom));
    QVERIFY(!DBMuc::isExistRoomMember(kRoom, QStringLiteral("a@x")));
    QVERIFY(DBMuc::getAllMyLocalMucJids().isEmpty());
    QVERIFY(DBMuc::searchLocalMucDataByMember(QStringLiteral("a"), true).isEmpty());
    // Same as for an account that has no saved version, so the result alone does not reveal the
    // failure.
    QCOMPARE(DBMuc::getRoomIdVersion(kAccount), QStringLiteral("0"));
    // Errors of the writes can be found in the log; one member save and the version save are
    // checked for it.
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBMuc::saveMucMember() ERROR:")));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBMuc::saveRoomIdVersion() ERROR:")));
}

// The moc output included next needs the full class declaration above it, so it comes at the end
// of the file.
FRIENDMGR_TEST_MAIN(TestDBMucMembers)
#include "tst_dbmucmembers.moc"
