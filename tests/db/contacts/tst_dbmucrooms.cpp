// The room table: saving a room with every column, the single-column updates,
// and the room queries with their filters, orders and decoding.

#include <QtTest>

#include <functional>

#include "db/contacts/DBMuc.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Passed as the first argument of updateMuc(), it lands in the jid column of new rows. The queries
// for exited rooms select by it, so rows inserted by hand for those tests must carry the same
// value.
const QString kAccount = QStringLiteral("10001@im.example.test");
// The head image a default MucData is stored with, and also what reads return when the stored
// headImage is an empty text.
const QString kDefaultRoomHead = QStringLiteral("Resources/images/CommonCtrls/zmim_muchead_max.png");

// A room with every stored field set to a value other than its default.
MucData fullRoom(const QString &roomJid)
{
    MucData room(roomJid);
    room.roomName = QStringLiteral("Project 'Alpha'");
    room.ownerJid = QStringLiteral("owner@im.example.test");
    room.managerJid = QStringLiteral("manager@im.example.test");
    room.memberCount = QStringLiteral("42");
    room.createTime = QStringLiteral("2024-03-01 08:00:00");
    room.version = QStringLiteral("7");
    room.classify = MucData::ClassifyType2;
    room.noticesubject = QStringLiteral("Subject");
    room.noticecontent = QStringLiteral("Content");
    room.headImage = QStringLiteral("images/room.png");
    room.isOpenBarCode = true;
    room.isOpenJoinValidate = true;
    // An insert leaves this column NULL whatever the record says. Tests that compare a full read
    // with this record first set the column to 1 by SQL.
    room.isAutoRelease = true;
    room.isOpenWaterMark = true;
    // False is the distinguishing value here, because a fresh MucData has this flag set to true.
    room.isInnerMuc = false;
    room.companyCode = QStringLiteral("COMP01");
    room.namePY = QStringLiteral("projectalpha");
    room.maxUsers = 2000;
    room.isChatDisable = true;
    room.subOwners = QStringList{QStringLiteral("s1@im.example.test"), QStringLiteral("s2@im.example.test")};
    // Set to true so that the tests can show the value is not taken over: the column holds 0 after
    // an insert as well as after an update.
    room.isLargeRoom = true;
    room.roomnumber = QStringLiteral("880011");
    room.isnumsearchable = true;
    room.isOwnerAtAll = true;
    room.largeRoomType = 3;
    room.roomRemarks = QStringLiteral("My remark");
    room.roomRemarksPY = QStringLiteral("myremark");
    return room;
}

// Leaves the other fields at the defaults of MucData, so a test only names what its filter or
// order depends on.
MucData plainRoom(const QString &roomJid, const QString &name, const QString &namePY)
{
    MucData room(roomJid);
    room.roomName = name;
    room.namePY = namePY;
    return room;
}

// Reads the stored columns directly, bypassing DBMuc, so writes are checked without relying on its
// reads. Columns come back separated by '|' and NULL as <null>. The jid is pasted into the SQL
// text, so it must not contain a quote.
QString roomRow(TestBasicInfoDatabase &file, const QString &columns, const QString &roomJid)
{
    // The two-argument arg() fills both places in one pass, so nothing inside the column list can
    // be mistaken for a place marker.
    const QStringList found = file.rows(QStringLiteral("SELECT %1 FROM mucrecord WHERE roomJid = '%2'").arg(columns, roomJid));
    return found.isEmpty() ? QStringLiteral("<none>") : found.join(QLatin1Char('\n'));
}

// The fields a full-row read gives back, as one comparable text.
QString readableFields(const MucData &room)
{
    // isLargeRoom is left out because reads do not give it back. Sub-owners are joined with ';'
    // rather than the ',' used in the table, so a list wrongly read as the single entry "a,b"
    // differs from the two entries "a" and "b".
    return QStringList{room.roomJid, room.roomName, room.ownerJid, room.managerJid, room.memberCount, room.createTime,
                       room.version, QString::number(room.classify), room.noticesubject, room.noticecontent,
                       room.headImage, QString::number(room.isOpenBarCode), QString::number(room.isOpenJoinValidate),
                       QString::number(room.isAutoRelease), QString::number(room.isOpenWaterMark),
                       QString::number(room.isInnerMuc), room.companyCode, room.namePY, QString::number(room.maxUsers),
                       QString::number(room.isChatDisable), room.subOwners.join(QLatin1Char(';')), room.roomnumber,
                       QString::number(room.isnumsearchable), QString::number(room.isOwnerAtAll),
                       QString::number(room.largeRoomType), room.roomRemarks, room.roomRemarksPY}
        .join(QLatin1Char('|'));
}

QStringList jidsOf(const QList<MucData> &rooms)
{
    // Keeps order and duplicates, so comparing with an expected list checks both the filter and
    // the sequence of a query.
    QStringList jids;
    for (const MucData &room : rooms)
        jids.append(room.roomJid);
    return jids;
}

} // namespace

// Holds no state of its own: each test creates its own TestBasicInfoDatabase, and DBMuc's static
// functions then work on that database. Qt Test pairs a slot ending in _data with the slot of the
// same name without the ending and runs the test once per data row, so the two names must be
// changed together.
class TestDBMucRooms : public QObject
{
    Q_OBJECT

private slots:
    void updateMuc_newRoom_insertsEveryColumn();
    void updateMuc_emptyManager_storesOwner();
    void updateMuc_knownRoom_rewritesAllButInsertOnlyColumns();
    void updateMuc_exitedRoom_isCurrentAgain();
    void updateMuc_updatesEveryRowOfTheRoom();
    void updateMuc_quoteInValues_roundTrips();
    void subOwners_joinedAndSplit_data();
    void subOwners_joinedAndSplit();
    void singleColumnUpdates_data();
    void singleColumnUpdates();
    void singleColumnUpdate_unknownRoom_changesNothingAndSucceeds();
    void classify_storedAsTextAndDecoded();
    void innerRoomFlag_readsAsStored_data();
    void innerRoomFlag_readsAsStored();
    void writes_closedDatabase_failAndLog();

    void allMyRooms_currentOnly_sortedWhenAsked();
    void allMyRooms_bothConnectionsAgree();
    void exitedRoom_visibility();
    void nullExistFlag_foundByNoQuery();
    void listReads_decodeEveryRowFresh();
    void singleRead_givesEveryField();
    void chatDisableTwo_decodedPerRead();
    void mucVersion_defaultsAndLastRow();
    void roomsByJidList_emptyDuplicatesAndLongLists();
    void exitedJids_onceEach_forTheAccount();
    void searchLocalMucData_data();
    void searchLocalMucData();
    void reads_closedDatabase_giveEmptyValues();
};

// Covers the insert path of updateMuc(), taken when the table has no row for the room jid yet. The
// columns are read in two groups to keep the expected texts legible.
void TestDBMucRooms::updateMuc_newRoom_insertsEveryColumn()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBMuc::updateMuc(kAccount, fullRoom(QStringLiteral("r1@c.im"))));

    // Not all of these values come from the record. The jid is the account argument, topsigntype
    // starts at 0, topsigndate is an empty text, and both exist flags are 'T'. In the expected
    // text "7|0||2|text" is version 7, topsigntype 0, the empty topsigndate, then classify 2 held
    // as text.
    QCOMPARE(roomRow(file,
                     QStringLiteral("jid, roomJid, roomName, ownerJid, managerJid, memberCount, createTime, version, "
                                    "topsigntype, topsigndate, classify, typeof(classify), noticesubject, noticecontent, "
                                    "localExist, isExist, headImage"),
                     QStringLiteral("r1@c.im")),
             QStringLiteral("%1|r1@c.im|Project 'Alpha'|owner@im.example.test|manager@im.example.test|42|"
                            "2024-03-01 08:00:00|7|0||2|text|Subject|Content|T|T|images/room.png")
                 .arg(kAccount));
    // Two results differ from the record on purpose: isAutoRelease is true there but stays NULL in
    // the row, and isLargeRoom is true there but is stored as 0.
    QCOMPARE(roomRow(file,
                     QStringLiteral("isOpenBarCode, isOpenJoinValidate, isAutoRelease, isOpenWaterMark, isInnerMuc, "
                                    "companyCode, namePY, maxUsers, isChatDisable, subOwners, isLargeRoom, roomnumber, "
                                    "isnumsearchable, isOwnerAtAll, largeRoomType, roomRemarks, roomRemarksPY"),
                     QStringLiteral("r1@c.im")),
             QStringLiteral("1|1|<null>|1|0|COMP01|projectalpha|2000|1|s1@im.example.test,s2@im.example.test|0|880011|"
                            "1|1|3|My remark|myremark"));

    // A default record: empty texts are stored as empty texts, not NULL.
    QVERIFY(DBMuc::updateMuc(kAccount, MucData(QStringLiteral("r2@c.im"))));
    // IS NULL giving 0 proves that the name is an empty text. The difference matters to the
    // search, where a row whose name and remark columns are NULL is not found even by an empty
    // search text.
    QCOMPARE(roomRow(file, QStringLiteral("roomName IS NULL, roomnumber, subOwners, version, headImage"),
                     QStringLiteral("r2@c.im")),
             QStringLiteral("0|||-1|") + kDefaultRoomHead);
}

// A record without a manager is saved with its owner as manager. Saving it twice exercises first
// the insert and then the update of the existing row.
void TestDBMucRooms::updateMuc_emptyManager_storesOwner()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    MucData room = fullRoom(QStringLiteral("r1@c.im"));
    room.managerJid.clear();
    QVERIFY(DBMuc::updateMuc(kAccount, room));
    QCOMPARE(roomRow(file, QStringLiteral("managerJid"), room.roomJid), room.ownerJid);
    // The update form takes the owner as well.
    QVERIFY(DBMuc::updateMuc(kAccount, room));
    QCOMPARE(roomRow(file, QStringLiteral("managerJid"), room.roomJid), room.ownerJid);

    // The fallback does not bind the column to the owner: a direct manager update replaces it with
    // a different jid.
    QVERIFY(DBMuc::updateMucManager(room.roomJid, QStringLiteral("other@im.example.test")));
    QCOMPARE(roomRow(file, QStringLiteral("managerJid"), room.roomJid), QStringLiteral("other@im.example.test"));
}

// Starts from a default row and saves a record that differs from it nearly everywhere, so a column
// that is wrongly kept or wrongly rewritten shows up in one of the two comparisons.
void TestDBMucRooms::updateMuc_knownRoom_rewritesAllButInsertOnlyColumns()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    const QString roomJid = QStringLiteral("r1@c.im");
    QVERIFY(DBMuc::updateMuc(kAccount, MucData(roomJid)));
    // These values differ from what an insert writes (0, empty text and NULL), so an update that
    // put the insert values back would be noticed.
    QVERIFY(file.exec(QStringLiteral("UPDATE mucrecord SET topsigntype = 5, topsigndate = 'd', isAutoRelease = 1")));
    const QString before = roomRow(file, QStringLiteral("jid, ownerJid, version, topsigntype, topsigndate, isAutoRelease"),
                                   roomJid);

    // The account, the owner and the version all differ from the stored ones. None of the three
    // may reach the existing row.
    QVERIFY(DBMuc::updateMuc(QStringLiteral("someone-else"), fullRoom(roomJid)));

    QCOMPARE(roomRow(file, QStringLiteral("jid, ownerJid, version, topsigntype, topsigndate, isAutoRelease"), roomJid),
             before);
    // The row was found although the account differs: the match goes by room jid alone, and no
    // second row is added for the new account.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM mucrecord")), QStringLiteral("1"));
    // isLargeRoom is 0 here too, although the record says true, so the update treats it just as
    // the insert does.
    QCOMPARE(roomRow(file,
                     QStringLiteral("roomName, managerJid, memberCount, createTime, classify, noticesubject, "
                                    "noticecontent, localExist, isExist, headImage, isOpenBarCode, isOpenJoinValidate, "
                                    "isOpenWaterMark, isInnerMuc, companyCode, namePY, maxUsers, isChatDisable, "
                                    "subOwners, isLargeRoom, roomnumber, isnumsearchable, isOwnerAtAll, largeRoomType, "
                                    "roomRemarks, roomRemarksPY"),
                     roomJid),
             QStringLiteral("Project 'Alpha'|manager@im.example.test|42|2024-03-01 08:00:00|2|Subject|Content|T|T|"
                            "images/room.png|1|1|1|0|COMP01|projectalpha|2000|1|s1@im.example.test,s2@im.example.test|"
                            "0|880011|1|1|3|My remark|myremark"));
}

void TestDBMucRooms::updateMuc_exitedRoom_isCurrentAgain()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    const QString roomJid = QStringLiteral("r1@c.im");
    QVERIFY(DBMuc::updateMuc(kAccount, MucData(roomJid)));
    // Writes isExist only and leaves localExist at 'T'. The function gives no result, so its
    // effect has to be read from the row.
    DBMuc::updateMucIsExit(roomJid, QStringLiteral("F"));
    QCOMPARE(roomRow(file, QStringLiteral("localExist, isExist"), roomJid), QStringLiteral("T|F"));
    QVERIFY(DBMuc::isExitMuc(roomJid));

    // Saving a room marks it as joined again. Code that needs an exited room must therefore call
    // updateMucIsExit() after updateMuc(), not before.
    QVERIFY(DBMuc::updateMuc(kAccount, MucData(roomJid)));
    QCOMPARE(roomRow(file, QStringLiteral("localExist, isExist"), roomJid), QStringLiteral("T|T"));
    QVERIFY(!DBMuc::isExitMuc(roomJid));
}

void TestDBMucRooms::updateMuc_updatesEveryRowOfTheRoom()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Inserted by SQL because updateMuc() cannot produce this state: its second call would update
    // the first row instead of adding another. The table itself accepts several rows with one room
    // jid.
    QVERIFY(file.exec({QStringLiteral("INSERT INTO mucrecord (jid, roomJid, roomName) VALUES ('a', 'r1@c.im', 'one')"),
                       QStringLiteral("INSERT INTO mucrecord (jid, roomJid, roomName) VALUES ('b', 'r1@c.im', 'two')")}));
    // Neither row belongs to kAccount, yet both take the new name, and no third row appears.
    QVERIFY(DBMuc::updateMuc(kAccount, plainRoom(QStringLiteral("r1@c.im"), QStringLiteral("new"), QString())));
    QCOMPARE(file.rows(QStringLiteral("SELECT jid, roomName FROM mucrecord ORDER BY jid")),
             (QStringList{QStringLiteral("a|new"), QStringLiteral("b|new")}));

    // The single-column updates select by room jid in the same way, so both rows change here as
    // well.
    QVERIFY(DBMuc::updateMucHeadImage(QStringLiteral("r1@c.im"), QStringLiteral("h.png")));
    QCOMPARE(file.rows(QStringLiteral("SELECT headImage FROM mucrecord")),
             (QStringList{QStringLiteral("h.png"), QStringLiteral("h.png")}));
}

void TestDBMucRooms::updateMuc_quoteInValues_roundTrips()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // The jid has a quote too, so the row selection is tested along with the stored values.
    // roomRow() cannot be used with this jid because it pastes the jid into its SQL.
    const QString roomJid = QStringLiteral("o'brien@c.im");
    // If this text were pasted into a statement, its quote would end the literal and the rest
    // would run as SQL. Bound as a value, it has to come back unchanged.
    const QString name = QStringLiteral("It's a '); DROP TABLE mucrecord; -- room");
    QVERIFY(DBMuc::updateMuc(kAccount, plainRoom(roomJid, name, QStringLiteral("it's"))));
    QCOMPARE(DBMuc::getMucDataByRoomJid(roomJid).roomName, name);

    const QString renamed = name + QStringLiteral(" ''again''");
    // The first save took the insert path; this one takes the update path with still more quotes.
    QVERIFY(DBMuc::updateMuc(kAccount, plainRoom(roomJid, renamed, QStringLiteral("it's"))));
    const QList<MucData> rooms = DBMuc::getAllMyLocalMucData(false, false);
    // One row means that the update recognised the quoted jid. A failed match would have inserted
    // a second room.
    QCOMPARE(rooms.size(), 1);
    QCOMPARE(rooms.first().roomName, renamed);
    QCOMPARE(rooms.first().roomJid, roomJid);
}

void TestDBMucRooms::subOwners_joinedAndSplit_data()
{
    QTest::addColumn<QStringList>("subOwners");
    QTest::addColumn<QString>("stored");
    // Splitting an empty text at ',' while keeping empty parts gives one empty entry, so the read
    // has to treat the empty column as an empty list.
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("one") << QStringList{QStringLiteral("a@x")} << QStringLiteral("a@x");
    QTest::newRow("two") << QStringList{QStringLiteral("a@x"), QStringLiteral("b@x")} << QStringLiteral("a@x,b@x");
    // "a@x,,b@x" must split into three entries. Dropping empty parts would return two and lose the
    // round trip.
    QTest::newRow("empty entry kept")
        << QStringList{QStringLiteral("a@x"), QString(), QStringLiteral("b@x")} << QStringLiteral("a@x,,b@x");
}

// Sends each list through both ways of writing it, updateMuc() and updateSubOwners(), and reads it
// back through three different reads, which must all agree on the format.
void TestDBMucRooms::subOwners_joinedAndSplit()
{
    QFETCH(QStringList, subOwners);
    QFETCH(QString, stored);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());

    MucData room(QStringLiteral("r1@c.im"));
    room.subOwners = subOwners;
    QVERIFY(DBMuc::updateMuc(kAccount, room));
    QCOMPARE(roomRow(file, QStringLiteral("subOwners"), room.roomJid), stored);
    QCOMPARE(DBMuc::getSubOwners(room.roomJid), subOwners);
    QCOMPARE(DBMuc::getAllMyLocalMucData(false, false).value(0).subOwners, subOwners);

    // Putting another value in between makes the following write visible. For the empty list it
    // shows that a filled column really is cleared.
    QVERIFY(DBMuc::updateSubOwners(room.roomJid, QStringList{QStringLiteral("z@x")}));
    QCOMPARE(roomRow(file, QStringLiteral("subOwners"), room.roomJid), QStringLiteral("z@x"));
    QVERIFY(DBMuc::updateSubOwners(room.roomJid, subOwners));
    QCOMPARE(roomRow(file, QStringLiteral("subOwners"), room.roomJid), stored);
    QCOMPARE(DBMuc::getMucDataByRoomJid(room.roomJid).subOwners, subOwners);
}

using RoomUpdate = std::function<bool(const QString &)>;
// Lets QTest::addColumn() and QFETCH carry the function type in a data table. It specialises a Qt
// template, so it stands at global scope and before its first use.
Q_DECLARE_METATYPE(RoomUpdate)

void TestDBMucRooms::singleColumnUpdates_data()
{
    // Each row holds a call that takes the room jid, the columns it should change, and their text
    // as roomRow() returns it. Calls without a result are wrapped to return true, so for them only
    // the stored columns and the empty log tell whether they worked.
    QTest::addColumn<RoomUpdate>("update");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("stored");

    // Operations without a result are reported as run.
    QTest::newRow("largeRoomType")
        << RoomUpdate([](const QString &r) { DBMuc::updateLargRoomType(r, 2, 5000); return true; })
        << QStringLiteral("largeRoomType, maxUsers") << QStringLiteral("2|5000");
    QTest::newRow("classify")
        << RoomUpdate([](const QString &r) { return DBMuc::updateMucClassify(r, MucData::ClassifyType1); })
        << QStringLiteral("classify") << QStringLiteral("1");
    // The quote in the file name checks that this value, too, is passed on as data.
    QTest::newRow("headImage")
        << RoomUpdate([](const QString &r) { return DBMuc::updateMucHeadImage(r, QStringLiteral("a'b.png")); })
        << QStringLiteral("headImage") << QStringLiteral("a'b.png");
    QTest::newRow("chatDisable on")
        << RoomUpdate([](const QString &r) { return DBMuc::updateMucIsChatDisable(r, true); })
        << QStringLiteral("isChatDisable") << QStringLiteral("1");
    QTest::newRow("exit")
        << RoomUpdate([](const QString &r) { DBMuc::updateMucIsExit(r, QStringLiteral("F")); return true; })
        << QStringLiteral("isExist") << QStringLiteral("F");
    QTest::newRow("barCode on")
        << RoomUpdate([](const QString &r) { return DBMuc::updateMucIsOpenBarCode(r, true); })
        << QStringLiteral("isOpenBarCode") << QStringLiteral("1");
    QTest::newRow("joinValidate on")
        << RoomUpdate([](const QString &r) { return DBMuc::updateMucIsOpenJoinValidate(r, true); })
        << QStringLiteral("isOpenJoinValidate") << QStringLiteral("1");
    QTest::newRow("waterMark on")
        << RoomUpdate([](const QString &r) { return DBMuc::updateMucIsOpenWaterMark(r, true); })
        << QStringLiteral("isOpenWaterMark") << QStringLiteral("1");
    QTest::newRow("manager")
        << RoomUpdate([](const QString &r) { return DBMuc::updateMucManager(r, QStringLiteral("m@x")); })
        << QStringLiteral("managerJid") << QStringLiteral("m@x");
    // Subject and content are written by one call. The '|' in the expected text is the separator
    // between the two columns, not part of a value.
    QTest::newRow("notice")
        << RoomUpdate([](const QString &r) {
               return DBMuc::updateMucNotice(r, QStringLiteral("s'1"), QStringLiteral("c'2"));
           })
        << QStringLiteral("noticesubject, noticecontent") << QStringLiteral("s'1|c'2");
    QTest::newRow("version")
        << RoomUpdate([](const QString &r) { DBMuc::updateMucVersion(r, QStringLiteral("9")); return true; })
        << QStringLiteral("version") << QStringLiteral("9");
    QTest::newRow("number searchable on")
        << RoomUpdate([](const QString &r) { return DBMuc::updateRoomNumberEnableSearch(r, true); })
        << QStringLiteral("isnumsearchable") << QStringLiteral("1");
    QTest::newRow("owner at all on")
        << RoomUpdate([](const QString &r) { return DBMuc::updateRoomOwnerAtAll(r, true); })
        << QStringLiteral("isOwnerAtAll") << QStringLiteral("1");
    // Chinese text next to its ASCII spelling checks that the remark survives the way into the
    // table without a change of characters.
    QTest::newRow("remarks")
        << RoomUpdate([](const QString &r) {
               return DBMuc::updateRoomRemarks(r, QStringLiteral("备注"), QStringLiteral("beizhu"));
           })
        << QStringLiteral("roomRemarks, roomRemarksPY") << QStringLiteral("备注|beizhu");
    // Switching off has to store 0, not NULL or an empty text.
    QTest::newRow("chatDisable off")
        << RoomUpdate([](const QString &r) { return DBMuc::updateMucIsChatDisable(r, false); })
        << QStringLiteral("isChatDisable") << QStringLiteral("0");
    QTest::newRow("barCode off")
        << RoomUpdate([](const QString &r) { return DBMuc::updateMucIsOpenBarCode(r, false); })
        << QStringLiteral("isOpenBarCode") << QStringLiteral("0");
}

// Saves two rooms and updates only r1. The second one is a control: a statement that lost its
// WHERE clause would still give r1 the right value but would also change r2.
void TestDBMucRooms::singleColumnUpdates()
{
    QFETCH(RoomUpdate, update);
    QFETCH(QString, columns);
    QFETCH(QString, stored);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBMuc::updateMuc(kAccount, MucData(QStringLiteral("r1@c.im"))));
    QVERIFY(DBMuc::updateMuc(kAccount, MucData(QStringLiteral("r2@c.im"))));
    // Takes the whole row, so a side effect on a column the data row does not name is caught as
    // well.
    const QString other = roomRow(file, QStringLiteral("*"), QStringLiteral("r2@c.im"));

    QVERIFY(update(QStringLiteral("r1@c.im")));
    QCOMPARE(roomRow(file, columns, QStringLiteral("r1@c.im")), stored);
    QCOMPARE(roomRow(file, QStringLiteral("*"), QStringLiteral("r2@c.im")), other);
    // A successful update writes nothing to the log, which also covers the calls that return no
    // result.
    QVERIFY(file.log().texts().isEmpty());
}

// An UPDATE that matches no row is not an error in SQL, so the result is true. Callers cannot tell
// from it whether the room exists.
void TestDBMucRooms::singleColumnUpdate_unknownRoom_changesNothingAndSucceeds()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBMuc::updateMuc(kAccount, MucData(QStringLiteral("r1@c.im"))));
    const QStringList before = file.rows(QStringLiteral("SELECT * FROM mucrecord"));
    QVERIFY(DBMuc::updateMucIsOpenBarCode(QStringLiteral("nobody@c.im"), true));
    QVERIFY(DBMuc::updateRoomRemarks(QStringLiteral("nobody@c.im"), QStringLiteral("x"), QStringLiteral("x")));
    // Compares whole rows, so it excludes both a change to r1 and a new row for the unknown jid.
    // Only updateMuc() adds rooms.
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM mucrecord")), before);
}

void TestDBMucRooms::classify_storedAsTextAndDecoded()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    const QString roomJid = QStringLiteral("r1@c.im");
    QVERIFY(DBMuc::updateMuc(kAccount, MucData(roomJid)));
    // The number is cast because the test is about the stored form: 3 must become the
    // one-character text '3' and be read back as 3.
    QVERIFY(DBMuc::updateMucClassify(roomJid, static_cast<MucData::MucClassify>(3)));
    QCOMPARE(roomRow(file, QStringLiteral("classify, typeof(classify), length(classify)"), roomJid),
             QStringLiteral("3|text|1"));
    QCOMPARE(static_cast<int>(DBMuc::getMucDataByRoomJid(roomJid).classify), 3);

    // From here on the column gets texts that updateMucClassify() is not used to write. An empty
    // text, a number out of range and a non-number all have to read as ClassifyDefault instead of
    // being cast into the enumeration.
    QVERIFY(file.exec(QStringLiteral("UPDATE mucrecord SET classify = ''")));
    QCOMPARE(DBMuc::getMucDataByRoomJid(roomJid).classify, MucData::ClassifyDefault);
    QCOMPARE(DBMuc::getAllMyLocalMucData(false, false).value(0).classify, MucData::ClassifyDefault);
    // A value the enumeration cannot hold reads as a default room.
    QVERIFY(file.exec(QStringLiteral("UPDATE mucrecord SET classify = '17'")));
    QCOMPARE(DBMuc::getMucDataByRoomJid(roomJid).classify, MucData::ClassifyDefault);
    QVERIFY(file.exec(QStringLiteral("UPDATE mucrecord SET classify = 'x'")));
    QCOMPARE(DBMuc::getAllMyLocalMucData(false, false).value(0).classify, MucData::ClassifyDefault);
}

// The stored texts go into the SQL without quotes, so NULL is the SQL keyword and not a
// four-letter text.
void TestDBMucRooms::innerRoomFlag_readsAsStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("0") << QStringLiteral("0") << false;
    // Reading NULL as a number would give 0 and so false. The read has to leave the flag at the
    // record's default, which is true.
    QTest::newRow("NULL keeps the default") << QStringLiteral("NULL") << true;
}

// Checks the single read, the list of all rooms and the search against the same row, since each
// must handle NULL the same way. The empty search text is used because it finds the room whatever
// its name.
void TestDBMucRooms::innerRoomFlag_readsAsStored()
{
    QFETCH(QString, stored);
    QFETCH(bool, expected);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    const QString roomJid = QStringLiteral("r1@c.im");
    QVERIFY(DBMuc::updateMuc(kAccount, MucData(roomJid)));
    QVERIFY(file.exec(QStringLiteral("UPDATE mucrecord SET isInnerMuc = %1").arg(stored)));
    QCOMPARE(DBMuc::getMucDataByRoomJid(roomJid).isInnerMuc, expected);
    QCOMPARE(DBMuc::getAllMyLocalMucData(true, false).value(0).isInnerMuc, expected);
    QCOMPARE(DBMuc::searchLocalMucData(QString()).value(0).isInnerMuc, expected);
}

// Goes through two kinds of failure: an open database without the table, and then a closed
// database. Both must end in a false result and a log line rather than in a crash.
void TestDBMucRooms::writes_closedDatabase_failAndLog()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec(QStringLiteral("DROP TABLE mucrecord")));
    QVERIFY(!DBMuc::updateMuc(kAccount, MucData(QStringLiteral("r1@c.im"))));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBMuc::updateMuc() ERROR:")));
    // The log names the room as well as the function, so a failed save can be traced to its
    // record.
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral(" roomJid=r1@c.im")));

    file.closeDatabase();
    // Without clearing, lines from the missing-table part would still be in the log when the
    // closed database is checked.
    file.log().clear();
    QVERIFY(!DBMuc::updateMuc(kAccount, MucData(QStringLiteral("r1@c.im"))));
    QVERIFY(!DBMuc::updateMucClassify(QStringLiteral("r1@c.im"), MucData::ClassifyType1));
    QVERIFY(!DBMuc::updateSubOwners(QStringLiteral("r1@c.im"), {}));
    // This function has no result, so the log line checked below is the only sign of its failure.
    DBMuc::updateMucIsExit(QStringLiteral("r1@c.im"), QStringLiteral("F"));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBMuc::updateMucClassify() ERROR:")));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBMuc::updateMucIsExit() ERROR:")));
}

// Names, pinyin and insertion order all differ, so the result shows which one decides. By name the
// order would be a, b, c; by pinyin it is b, a, c; by insertion it is c, a, b.
void TestDBMucRooms::allMyRooms_currentOnly_sortedWhenAsked()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBMuc::updateMuc(kAccount, plainRoom(QStringLiteral("c@c.im"), QStringLiteral("C"), QStringLiteral("zeta"))));
    QVERIFY(DBMuc::updateMuc(kAccount, plainRoom(QStringLiteral("a@c.im"), QStringLiteral("A"), QStringLiteral("beta"))));
    QVERIFY(DBMuc::updateMuc(kAccount, plainRoom(QStringLiteral("b@c.im"), QStringLiteral("B"), QStringLiteral("alpha"))));
    QVERIFY(DBMuc::updateMuc(kAccount, plainRoom(QStringLiteral("x@c.im"), QStringLiteral("X"), QStringLiteral("aaa"))));
    // With the pinyin "aaa" this room would come first in the sorted list if exited rooms were not
    // filtered out.
    DBMuc::updateMucIsExit(QStringLiteral("x@c.im"), QStringLiteral("F"));
    // Rows without a room jid, or not kept locally, are no current rooms.
    QVERIFY(file.exec({QStringLiteral("INSERT INTO mucrecord (roomJid, namePY, localExist, isExist) VALUES ('', 'a', 'T', 'T')"),
                       QStringLiteral("INSERT INTO mucrecord (roomJid, namePY, localExist, isExist) "
                                      "VALUES ('l@c.im', 'a', 'F', 'T')")}));

    // The second argument asks for sorting by namePY: alpha (b), beta (a), zeta (c).
    QCOMPARE(jidsOf(DBMuc::getAllMyLocalMucData(true, true)),
             (QStringList{QStringLiteral("b@c.im"), QStringLiteral("a@c.im"), QStringLiteral("c@c.im")}));
    // Without sorting, the rooms come in the order in which they were saved.
    QCOMPARE(jidsOf(DBMuc::getAllMyLocalMucData(true, false)),
             (QStringList{QStringLiteral("c@c.im"), QStringLiteral("a@c.im"), QStringLiteral("b@c.im")}));
}

// The first argument of getAllMyLocalMucData() picks the connection, true for the writing one.
// What was just saved must be visible through both, and decoded alike.
void TestDBMucRooms::allMyRooms_bothConnectionsAgree()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBMuc::updateMuc(kAccount, fullRoom(QStringLiteral("r1@c.im"))));
    const QList<MucData> viaWrite = DBMuc::getAllMyLocalMucData(true, false);
    const QList<MucData> viaRead = DBMuc::getAllMyLocalMucData(false, false);
    QCOMPARE(viaWrite.size(), 1);
    // value(0) gives a default record if the list is empty, so a failed read shows up as a
    // mismatch of texts instead of an out-of-range access.
    QCOMPARE(readableFields(viaWrite.first()), readableFields(viaRead.value(0)));
}

// Sets out which reads hide an exited room and which still show it. Lists, search and the single
// read hide it; the read by jid list and the queries for exited rooms do not.
void TestDBMucRooms::exitedRoom_visibility()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    const QString roomJid = QStringLiteral("gone@c.im");
    QVERIFY(DBMuc::updateMuc(kAccount, plainRoom(roomJid, QStringLiteral("Gone"), QStringLiteral("gone"))));
    DBMuc::updateMucIsExit(roomJid, QStringLiteral("F"));

    QVERIFY(DBMuc::getAllMyLocalMucData(true, false).isEmpty());
    QVERIFY(DBMuc::searchLocalMucData(QStringLiteral("Gone")).isEmpty());
    QVERIFY(DBMuc::getMucDataByRoomJid(roomJid).roomJid.isEmpty());
    // Unlike the single read just above, this read returns the room despite its exit flag.
    // Replacing one of the two by the other would change what callers see.
    QVERIFY(DBMuc::getMucDataByRoomJidList({roomJid}).contains(roomJid));
    QVERIFY(DBMuc::isExitMuc(roomJid));
    QCOMPARE(DBMuc::getExitMucJidList(kAccount), QStringList{roomJid});

    // The map is keyed by room jid and limited to the given account, which is why another account
    // gets an empty map.
    const QMap<QString, MucData> exited = DBMuc::getExitMucDataByJid(kAccount);
    QCOMPARE(exited.keys(), QStringList{roomJid});
    QCOMPARE(exited.value(roomJid).roomName, QStringLiteral("Gone"));
    QCOMPARE(exited.value(roomJid).namePY, QStringLiteral("gone"));
    QCOMPARE(exited.value(roomJid).headImage, kDefaultRoomHead);
    QVERIFY(DBMuc::getExitMucDataByJid(QStringLiteral("other@x")).isEmpty());
}

// In SQL, comparing NULL with 'T' or with 'F' is not true, so such a room counts neither as
// current nor as exited. The account and localExist are filled in so that the missing isExist
// alone decides the outcome.
void TestDBMucRooms::nullExistFlag_foundByNoQuery()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec(QStringLiteral("INSERT INTO mucrecord (jid, roomJid, roomName, localExist) "
                                     "VALUES ('%1', 'n@c.im', 'N', 'T')").arg(kAccount)));
    QVERIFY(DBMuc::getMucDataByRoomJid(QStringLiteral("n@c.im")).roomJid.isEmpty());
    QVERIFY(DBMuc::getAllMyLocalMucData(false, false).isEmpty());
    QVERIFY(DBMuc::searchLocalMucData(QString()).isEmpty());
    QVERIFY(!DBMuc::isExitMuc(QStringLiteral("n@c.im")));
    QVERIFY(DBMuc::getExitMucJidList(kAccount).isEmpty());
}

// Guards against a record being carried over from one row to the next. The first room has nearly
// everything set and the second almost nothing, so any leftover value appears in the second.
void TestDBMucRooms::listReads_decodeEveryRowFresh()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    MucData first = fullRoom(QStringLiteral("a@c.im"));
    // Sorts this room before "b" in the sorted read. The reverse order would not reveal values
    // left over from the full room.
    first.namePY = QStringLiteral("a");
    QVERIFY(DBMuc::updateMuc(kAccount, first));
    // The name starts with "Project", as the full room's does, so that the search further down
    // finds both rows.
    QVERIFY(DBMuc::updateMuc(kAccount, plainRoom(QStringLiteral("b@c.im"), QStringLiteral("Project B"), QStringLiteral("b"))));
    QVERIFY(file.exec(QStringLiteral("UPDATE mucrecord SET headImage = '' WHERE roomJid = 'b@c.im'")));

    // A failing check returns from the lambda only. The failure is still recorded, but the test
    // goes on with its next statement.
    const auto checkSecond = [](const MucData &room) {
        QCOMPARE(room.roomJid, QStringLiteral("b@c.im"));
        QCOMPARE(room.headImage, kDefaultRoomHead);
        QVERIFY(!room.isOpenBarCode && !room.isOpenJoinValidate && !room.isAutoRelease && !room.isOpenWaterMark);
        QVERIFY(!room.isChatDisable && !room.isnumsearchable && !room.isOwnerAtAll);
        // True is the default here, while the first room has false; for this flag a leftover would
        // be the false value.
        QVERIFY(room.isInnerMuc);
        QVERIFY(room.subOwners.isEmpty());
        QCOMPARE(room.companyCode, QString());
        QCOMPARE(room.largeRoomType, 0);
    };
    const QList<MucData> all = DBMuc::getAllMyLocalMucData(false, true);
    // Has to come before at(1), which must not be called with an index outside the list.
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.first().headImage, first.headImage);
    checkSecond(all.at(1));
    const QMap<QString, MucData> listed =
        DBMuc::getMucDataByRoomJidList({QStringLiteral("a@c.im"), QStringLiteral("b@c.im")});
    QCOMPARE(listed.size(), 2);
    checkSecond(listed.value(QStringLiteral("b@c.im")));
    const QList<MucData> found = DBMuc::searchLocalMucData(QStringLiteral("Project"));
    // Besides the filter this secures the index: the search must give two rooms, with the full one
    // first, before at(1) is read.
    QCOMPARE(jidsOf(found), (QStringList{QStringLiteral("a@c.im"), QStringLiteral("b@c.im")}));
    checkSecond(found.at(1));
}

void TestDBMucRooms::singleRead_givesEveryField()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    MucData room = fullRoom(QStringLiteral("r1@c.im"));
    QVERIFY(DBMuc::updateMuc(kAccount, room));
    // Saving does not write this column, while the record has it set to true. Without this line
    // the comparison of all fields would fail on it.
    QVERIFY(file.exec(QStringLiteral("UPDATE mucrecord SET isAutoRelease = 1")));

    const MucData read = DBMuc::getMucDataByRoomJid(room.roomJid);
    QCOMPARE(readableFields(read), readableFields(room));
    // Always written as 0 and never read: the record's default.
    QVERIFY(!read.isLargeRoom);
    QCOMPARE(readableFields(DBMuc::getMucDataByRoomJidList({room.roomJid}).value(room.roomJid)), readableFields(room));
    QCOMPARE(readableFields(DBMuc::getAllMyLocalMucData(false, false).value(0)), readableFields(room));
    // A missing room is reported by an empty roomJid in a default record, not by an error, so
    // callers have to test that field.
    QVERIFY(DBMuc::getMucDataByRoomJid(QStringLiteral("missing@c.im")).roomJid.isEmpty());
    // The other fields of such a record hold usable-looking defaults, such as 1500 for maxUsers,
    // and do not show that the room is missing.
    QCOMPARE(DBMuc::getMucDataByRoomJid(QStringLiteral("missing@c.im")).maxUsers, 1500);
}

// The reads do not decode flags alike. The single read takes 2 as true for isChatDisable but as
// false for isOwnerAtAll, while the list and the search take 2 as false for isChatDisable. Giving
// them one common decoder would change these results.
void TestDBMucRooms::chatDisableTwo_decodedPerRead()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBMuc::updateMuc(kAccount, MucData(QStringLiteral("r1@c.im"))));
    QVERIFY(file.exec(QStringLiteral("UPDATE mucrecord SET isChatDisable = 2, isOwnerAtAll = 2")));
    const MucData single = DBMuc::getMucDataByRoomJid(QStringLiteral("r1@c.im"));
    QVERIFY(single.isChatDisable);
    QVERIFY(!single.isOwnerAtAll);
    QVERIFY(!DBMuc::getAllMyLocalMucData(false, false).value(0).isChatDisable);
    QVERIFY(!DBMuc::searchLocalMucData(QString()).value(0).isChatDisable);
}

// "-1" is the answer both for an unknown room and for one saved with the default version, so it
// does not show whether the room exists. A NULL version is a third case and reads as an empty
// text.
void TestDBMucRooms::mucVersion_defaultsAndLastRow()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QCOMPARE(DBMuc::getMucVersion(QStringLiteral("r1@c.im")), QStringLiteral("-1"));
    QVERIFY(DBMuc::updateMuc(kAccount, MucData(QStringLiteral("r1@c.im"))));
    QCOMPARE(DBMuc::getMucVersion(QStringLiteral("r1@c.im")), QStringLiteral("-1"));
    DBMuc::updateMucVersion(QStringLiteral("r1@c.im"), QStringLiteral("12"));
    QCOMPARE(DBMuc::getMucVersion(QStringLiteral("r1@c.im")), QStringLiteral("12"));
    QVERIFY(file.exec(QStringLiteral("UPDATE mucrecord SET version = NULL")));
    QCOMPARE(DBMuc::getMucVersion(QStringLiteral("r1@c.im")), QString());
}

void TestDBMucRooms::roomsByJidList_emptyDuplicatesAndLongLists()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBMuc::getMucDataByRoomJidList({}).isEmpty());

    QStringList jids;
    // One transaction around the loop saves SQLite a commit per inserted row, which would make
    // 1203 inserts slow.
    QVERIFY(file.exec(QStringLiteral("BEGIN")));
    for (int i = 0; i < 1203; ++i) {
        jids.append(QStringLiteral("room%1@c.im").arg(i));
        // The two arg() calls run one after the other: the first fills %1 with the jid, the second
        // %2 with the number. This works because the jid itself contains no place marker.
        QVERIFY(file.exec(QStringLiteral("INSERT INTO mucrecord (roomJid, roomName, localExist, isExist) "
                                         "VALUES ('%1', 'n%2', 'T', 'T')").arg(jids.last()).arg(i)));
    }
    QVERIFY(file.exec(QStringLiteral("COMMIT")));

    // A jid given twice, an unknown one and an empty one add nothing to the map, leaving a single
    // key out of four entries.
    const QMap<QString, MucData> twice =
        DBMuc::getMucDataByRoomJidList({jids.at(5), jids.at(5), QStringLiteral("missing@c.im"), QString()});
    QCOMPARE(twice.keys(), QStringList{jids.at(5)});
    const QMap<QString, MucData> all = DBMuc::getMucDataByRoomJidList(jids);
    QCOMPARE(all.size(), jids.size());
    QCOMPARE(all.value(jids.last()).roomName, QStringLiteral("n1202"));
}

void TestDBMucRooms::exitedJids_onceEach_forTheAccount()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Six rows, of which two jids may remain: b appears twice, one row has no room jid, c belongs
    // to another account, and d has not been left.
    QVERIFY(file.exec({QStringLiteral("INSERT INTO mucrecord (jid, roomJid, isExist) VALUES ('%1', 'b@c.im', 'F')").arg(kAccount),
                       QStringLiteral("INSERT INTO mucrecord (jid, roomJid, isExist) VALUES ('%1', 'a@c.im', 'F')").arg(kAccount),
                       QStringLiteral("INSERT INTO mucrecord (jid, roomJid, isExist) VALUES ('%1', 'b@c.im', 'F')").arg(kAccount),
                       QStringLiteral("INSERT INTO mucrecord (jid, roomJid, isExist) VALUES ('%1', '', 'F')").arg(kAccount),
                       QStringLiteral("INSERT INTO mucrecord (jid, roomJid, isExist) VALUES ('other', 'c@c.im', 'F')"),
                       QStringLiteral("INSERT INTO mucrecord (jid, roomJid, isExist) VALUES ('%1', 'd@c.im', 'T')").arg(kAccount)}));
    // The list follows the first appearance of each jid, so b comes before a. The map compared
    // below is sorted by key instead and begins with the empty one.
    QCOMPARE(DBMuc::getExitMucJidList(kAccount), (QStringList{QStringLiteral("b@c.im"), QStringLiteral("a@c.im")}));
    // The map keeps a row without a room jid under the empty key.
    QCOMPARE(DBMuc::getExitMucDataByJid(kAccount).keys(),
             (QStringList{QString(), QStringLiteral("a@c.im"), QStringLiteral("b@c.im")}));
}

// The expected jids are in the order in which searchLocalMucData() saves the rooms. A changed room
// text there can make a search text here match more or fewer rooms.
void TestDBMucRooms::searchLocalMucData_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("name") << QStringLiteral("Sales") << QStringList{QStringLiteral("a@c.im")};
    // The search text may be just a part of the column: "xiaoshou" is found in "xiaoshoutuan".
    QTest::newRow("name pinyin") << QStringLiteral("xiaoshou") << QStringList{QStringLiteral("a@c.im")};
    // The word stands only in the remark of room b, not in its name or pinyin, so the remark
    // columns have to be searched as well.
    QTest::newRow("remark only") << QStringLiteral("weekly") << QStringList{QStringLiteral("b@c.im")};
    QTest::newRow("remark pinyin") << QStringLiteral("zhoubao") << QStringList{QStringLiteral("b@c.im")};
    QTest::newRow("case of ASCII ignored") << QStringLiteral("SALES") << QStringList{QStringLiteral("a@c.im")};
    // '%' and '_' are wildcards in SQL LIKE and have to be taken literally here.
    QTest::newRow("percent is a character") << QStringLiteral("100%") << QStringList{QStringLiteral("c@c.im")};
    QTest::newRow("underscore is a character") << QStringLiteral("a_b") << QStringList{QStringLiteral("c@c.im")};
    // This is a single backslash in the search text. It has to be matched like any other
    // character, even where a pattern uses it for escaping.
    QTest::newRow("backslash is a character") << QStringLiteral("\\") << QStringList{QStringLiteral("d@c.im")};
    QTest::newRow("quote") << QStringLiteral("o'k") << QStringList{QStringLiteral("d@c.im")};
    // The last entry is empty because it belongs to the current row without a room jid. The exited
    // room and the row with NULL columns are absent.
    QTest::newRow("empty finds every current room")
        << QString() << QStringList{QStringLiteral("a@c.im"), QStringLiteral("b@c.im"), QStringLiteral("c@c.im"),
                                    QStringLiteral("d@c.im"), QString()};
    // "Left" is part of the saved name, so only the exit flag keeps this room out of the result.
    QTest::newRow("exited room not found") << QStringLiteral("Left") << QStringList();
}

void TestDBMucRooms::searchLocalMucData()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    MucData a = plainRoom(QStringLiteral("a@c.im"), QStringLiteral("Sales team"), QStringLiteral("xiaoshoutuan"));
    MucData b = plainRoom(QStringLiteral("b@c.im"), QStringLiteral("Reports"), QStringLiteral("reports"));
    b.roomRemarks = QStringLiteral("weekly");
    b.roomRemarksPY = QStringLiteral("zhoubao");
    MucData c = plainRoom(QStringLiteral("c@c.im"), QStringLiteral("100% a_b"), QStringLiteral("x"));
    MucData d = plainRoom(QStringLiteral("d@c.im"), QStringLiteral("o'k \\ room"), QStringLiteral("y"));
    MucData left = plainRoom(QStringLiteral("e@c.im"), QStringLiteral("Left a100b"), QStringLiteral("left"));
    for (const MucData &room : {a, b, c, d, left})
        QVERIFY(DBMuc::updateMuc(kAccount, room));
    // Must follow the saving loop, because updateMuc() sets the exit flag back to 'T'.
    DBMuc::updateMucIsExit(left.roomJid, QStringLiteral("F"));
    // A current row without a room jid stays in the result; one whose four
    // columns are NULL matches nothing.
    QVERIFY(file.exec({QStringLiteral("INSERT INTO mucrecord (roomJid, roomName, localExist, isExist) VALUES ('', 'z', 'T', 'T')"),
                       QStringLiteral("INSERT INTO mucrecord (roomJid, localExist, isExist) VALUES ('n@c.im', 'T', 'T')")}));

    // Compares the order too, which for the empty search text is the order of insertion.
    QCOMPARE(jidsOf(DBMuc::searchLocalMucData(text)), found);
}

// The room is saved before closing, so the empty results come from the closed database and not
// from an empty table.
void TestDBMucRooms::reads_closedDatabase_giveEmptyValues()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBMuc::updateMuc(kAccount, fullRoom(QStringLiteral("r1@c.im"))));
    file.closeDatabase();
    QVERIFY(DBMuc::getAllMyLocalMucData(true, true).isEmpty());
    QVERIFY(DBMuc::getAllMyLocalMucData(false, false).isEmpty());
    QVERIFY(DBMuc::getExitMucDataByJid(kAccount).isEmpty());
    QVERIFY(DBMuc::getExitMucJidList(kAccount).isEmpty());
    // The same answer as for an unknown room. Only the log line checked at the end tells the two
    // cases apart.
    QCOMPARE(DBMuc::getMucVersion(QStringLiteral("r1@c.im")), QStringLiteral("-1"));
    QVERIFY(DBMuc::getMucDataByRoomJid(QStringLiteral("r1@c.im")).roomJid.isEmpty());
    QVERIFY(DBMuc::getMucDataByRoomJidList({QStringLiteral("r1@c.im")}).isEmpty());
    QVERIFY(DBMuc::getSubOwners(QStringLiteral("r1@c.im")).isEmpty());
    // A failed query counts as "not exited", so false is no proof that the account is still in the
    // room.
    QVERIFY(!DBMuc::isExitMuc(QStringLiteral("r1@c.im")));
    QVERIFY(DBMuc::searchLocalMucData(QStringLiteral("Project")).isEmpty());
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBMuc::getMucVersion() ERROR:")));
}

// The class with Q_OBJECT is declared in this .cpp file, so the output of moc has to be included
// after it; without that include the meta-object code would be missing when linking.
FRIENDMGR_TEST_MAIN(TestDBMucRooms)
#include "tst_dbmucrooms.moc"
