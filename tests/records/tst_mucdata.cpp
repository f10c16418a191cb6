/*
 * Tests the group room and group member records: defaults, faithful copies, the two ways rooms are
 * compared, the choice of a display name, and the "T"/"F" flag texts. As in the contact tests,
 * X-macro lists drive the filling and comparing of fields, starting from filledRoom() and
 * filledMember(). The central part is a table of single edits, each applied to a copy of a filled
 * room to show whether isSame() notices it. Its data slot and its test share that table by index.
 */
#include "common/CommonFun.h"
#include "records/MucData.h"
#include "tests/support/TestEnvironment.h"

#include <functional>

// Member count, creation time and version are texts in this record, so they are listed here and
// not among the numbers.
#define MUC_TEXT_FIELDS(X)                                                                                              \
    X(roomName) X(namePY) X(roomJid) X(memberCount) X(createTime) X(roomText1) X(ownerJid) X(managerJid) X(version)     \
    X(roomText2) X(noticesubject) X(noticecontent) X(headImage) X(noticeId) X(companyCode) X(roomText3) X(roomnumber)   \
    X(roomRemarks) X(roomRemarksPY)
#define MUC_FLAG_FIELDS(X)                                                                                              \
    X(isExist) X(roomFlag) X(openGroupCard) X(localFlag) X(isMember) X(isOpenBarCode) X(isOpenJoinValidate)             \
    X(isAutoRelease) X(isOpenWaterMark) X(isInnerMuc) X(isChatDisable) X(isLargeRoom) X(isnumsearchable) X(isOwnerAtAll)
#define MUC_LIST_FIELDS(X) X(subOwners) X(roomList1) X(roomList2)
// The number lists serve only the comparison; filledRoom() and filledMember() set these fields by
// hand, so a new number has to be added in both places.
#define MUC_NUMBER_FIELDS(X) X(maxUsers) X(largeRoomType)

#define MEMBER_TEXT_FIELDS(X)                                                                                           \
    X(nickname) X(mucsignature) X(mucsignaturePY) X(jid) X(mysetname) X(extension2) X(accountno) X(photoName)           \
    X(headImagePath) X(companycode) X(namePY)
#define MEMBER_FLAG_FIELDS(X) X(ismyfriend) X(isemployee) X(memberFlag) X(isoutsidefriend)
#define MEMBER_NUMBER_FIELDS(X) X(samllversion) X(memberNumber)

namespace {

// Builds a room whose listed fields all differ from their defaults, so anything a copy leaves out
// falls back to a default and shows up. The isSame() table also uses it as its starting point.
MucData filledRoom()
{
    MucData room;
#define FILL_TEXT(f) room.f = QStringLiteral("room-" #f);
// Flags that start true, such as isMember, become false here and the rest become true.
#define FILL_FLAG(f) room.f = !room.f;
// Gives two different entries, for example "subOwners-1" and "subOwners-2". The table's reordering
// edit swaps entries 0 and 1, so it needs at least two that are not alike.
#define FILL_LIST(f) room.f = QStringList{QStringLiteral(#f "-1"), QStringLiteral(#f "-2")};
    MUC_TEXT_FIELDS(FILL_TEXT)
    MUC_FLAG_FIELDS(FILL_FLAG)
    MUC_LIST_FIELDS(FILL_LIST)
#undef FILL_TEXT
#undef FILL_FLAG
#undef FILL_LIST
    room.maxUsers = 200;
    // Neither this nor the enumerator below may be the default, or losing it in a copy would not
    // be seen.
    room.largeRoomType = 4;
    room.classify = MucData::ClassifyType2;
    return room;
}

// Names the fields that differ. Neither operator== nor isSame() could replace it, because both
// leave out part of the record.
QStringList differences(const MucData &a, const MucData &b)
{
    QStringList out;
#define CMP(f) if (!(a.f == b.f)) out << QStringLiteral(#f);
    MUC_TEXT_FIELDS(CMP)
    MUC_FLAG_FIELDS(CMP)
    MUC_LIST_FIELDS(CMP)
    MUC_NUMBER_FIELDS(CMP)
    CMP(classify)
#undef CMP
    return out;
}

MucMemberData filledMember()
{
    // Unlike the card's fill(), this returns a new record each time, so the flags are inverted
    // exactly once.
    MucMemberData m;
#define FILL_TEXT(f) m.f = QStringLiteral("member-" #f);
#define FILL_FLAG(f) m.f = !m.f;
    MEMBER_TEXT_FIELDS(FILL_TEXT)
    MEMBER_FLAG_FIELDS(FILL_FLAG)
#undef FILL_TEXT
#undef FILL_FLAG
    m.samllversion = 12;
    m.memberNumber = 34;
    return m;
}

QStringList differences(const MucMemberData &a, const MucMemberData &b)
{
    QStringList out;
#define CMP(f) if (!(a.f == b.f)) out << QStringLiteral(#f);
    MEMBER_TEXT_FIELDS(CMP)
    MEMBER_FLAG_FIELDS(CMP)
    MEMBER_NUMBER_FIELDS(CMP)
#undef CMP
    return out;
}

// One edit to a room and the verdict expected from isSame() afterwards. The name also becomes the
// row name in the test output.
struct Change
{
    const char *name;
    std::function<void(MucData &)> apply;
    bool stillSame;
};

// The list is a function-local static, built on the first call. The data slot and the test
// therefore see the same entries in the same order, which makes an index enough to pass between
// them.
const QList<Change> &changes()
{
    // Entries marked false are facts that isSame() compares; those marked true are ones it
    // ignores. Each edit must really change the value in the filled room: an added 'x' alters any
    // text, classify goes from ClassifyType2 to ClassifyType1, and maxUsers goes from 200 to 201.
    // When isSame() starts or stops comparing a field, its entry has to follow.
    static const QList<Change> list = {
        {"roomName", [](MucData &r) { r.roomName += 'x'; }, false},
        {"managerJid", [](MucData &r) { r.managerJid += 'x'; }, false},
        {"classify", [](MucData &r) { r.classify = MucData::ClassifyType1; }, false},
        {"memberCount", [](MucData &r) { r.memberCount += 'x'; }, false},
        {"headImage", [](MucData &r) { r.headImage += 'x'; }, false},
        {"createTime", [](MucData &r) { r.createTime += 'x'; }, false},
        {"ownerJid", [](MucData &r) { r.ownerJid += 'x'; }, false},
        {"noticeId", [](MucData &r) { r.noticeId += 'x'; }, false},
        {"isOpenBarCode", [](MucData &r) { r.isOpenBarCode = !r.isOpenBarCode; }, false},
        {"isOpenJoinValidate", [](MucData &r) { r.isOpenJoinValidate = !r.isOpenJoinValidate; }, false},
        {"isAutoRelease", [](MucData &r) { r.isAutoRelease = !r.isAutoRelease; }, false},
        {"isOpenWaterMark", [](MucData &r) { r.isOpenWaterMark = !r.isOpenWaterMark; }, false},
        {"isInnerMuc", [](MucData &r) { r.isInnerMuc = !r.isInnerMuc; }, false},
        {"maxUsers", [](MucData &r) { r.maxUsers += 1; }, false},
        {"isChatDisable", [](MucData &r) { r.isChatDisable = !r.isChatDisable; }, false},
        {"subOwners order", [](MucData &r) { std::swap(r.subOwners[0], r.subOwners[1]); }, false},
        {"subOwners length", [](MucData &r) { r.subOwners.append(QStringLiteral("extra")); }, false},
        {"isnumsearchable", [](MucData &r) { r.isnumsearchable = !r.isnumsearchable; }, false},
        {"roomnumber", [](MucData &r) { r.roomnumber += 'x'; }, false},
        {"isOwnerAtAll", [](MucData &r) { r.isOwnerAtAll = !r.isOwnerAtAll; }, false},
        {"largeRoomType", [](MucData &r) { r.largeRoomType += 1; }, false},
        {"roomRemarks", [](MucData &r) { r.roomRemarks += 'x'; }, false},
        {"namePY not compared", [](MucData &r) { r.namePY += 'x'; }, true},
        {"roomJid not compared", [](MucData &r) { r.roomJid += 'x'; }, true},
        {"version not compared", [](MucData &r) { r.version += 'x'; }, true},
        {"notice texts not compared", [](MucData &r) { r.noticecontent += 'x'; r.noticesubject += 'x'; }, true},
        {"isExist not compared", [](MucData &r) { r.isExist = !r.isExist; }, true},
        {"isMember not compared", [](MucData &r) { r.isMember = !r.isMember; }, true},
        {"isLargeRoom not compared", [](MucData &r) { r.isLargeRoom = !r.isLargeRoom; }, true},
        {"companyCode not compared", [](MucData &r) { r.companyCode += 'x'; }, true},
        {"roomRemarksPY not compared", [](MucData &r) { r.roomRemarksPY += 'x'; }, true},
        {"spare lists not compared", [](MucData &r) { r.roomList1.clear(); r.roomList2.append(QStringLiteral("y")); }, true},
    };
    return list;
}

} // namespace

class TestMucData : public QObject
{
    Q_OBJECT

private slots:
    void room_defaults();
    void room_fromJid();
    void room_copiesAreFaithful();
    void room_equalityComparesJidOnly();
    void isSame_comparesListedFacts_data();
    void isSame_comparesListedFacts();
    void isSame_managerFallsBackToOwner_data();
    void isSame_managerFallsBackToOwner();
    void room_setHeadImage();
    void member_defaults();
    void member_copiesAreFaithful();
    void member_setPhotoName_data();
    void member_setPhotoName();
    void displayName_data();
    void displayName();
    void flagTexts_data();
    void flagTexts();
};

void TestMucData::room_defaults()
{
    const MucData room;
    QCOMPARE(room.maxUsers, 1500);
    QCOMPARE(room.version, QStringLiteral("-1"));
    QCOMPARE(room.classify, MucData::ClassifyDefault);
    // Pins the numeric value of the enumerator as well as its name, so reordering the enum would
    // be noticed.
    QCOMPARE(int(room.classify), 0);
    QCOMPARE(room.headImage, QStringLiteral("Resources/images/CommonCtrls/zmim_muchead_max.png"));
    QCOMPARE(room.largeRoomType, 0);
    QVERIFY(room.openGroupCard);
    QVERIFY(room.localFlag);
    QVERIFY(room.isMember);
    QVERIFY(room.isInnerMuc);
    // Names the flags that start true, so that the check below can cover the listed flags in both
    // directions.
    const QStringList trueFlags{QStringLiteral("openGroupCard"), QStringLiteral("localFlag"), QStringLiteral("isMember"),
                                QStringLiteral("isInnerMuc")};
// A flag must be true exactly when its name is in the list: isMember is there and must be true,
// isExist is not and must be false. A flag newly added to the macro is expected to be false unless
// it is also named above.
#define CHECK_FLAG(f) QVERIFY2(room.f == trueFlags.contains(QStringLiteral(#f)), #f);
    MUC_FLAG_FIELDS(CHECK_FLAG)
#undef CHECK_FLAG
    QVERIFY(room.subOwners.isEmpty() && room.roomList1.isEmpty() && room.roomList2.isEmpty());
}

void TestMucData::room_fromJid()
{
    // Setting the jid at construction must leave the other presets in place, the user limit and
    // the version text among them.
    const MucData room(QStringLiteral("r1@muc.im"));
    QCOMPARE(room.roomJid, QStringLiteral("r1@muc.im"));
    QCOMPARE(room.maxUsers, 1500);
    QCOMPARE(room.version, QStringLiteral("-1"));
    QVERIFY(room.isInnerMuc);
}

void TestMucData::room_copiesAreFaithful()
{
    const MucData original = filledRoom();
    const MucData copied(original);
    MucData assigned;
    assigned = original;
    QCOMPARE(differences(copied, original), QStringList());
    QCOMPARE(differences(assigned, original), QStringList());
    // The temporary map lives until the whole expression is finished, so the reference from
    // first() stays valid while differences() reads it.
    QCOMPARE(differences(QMap<QString, MucData>{{original.roomJid, original}}.first(), original), QStringList());
}

// The two comparisons answer different questions: operator== asks whether both records stand for
// the same room, isSame() whether the listed facts about it agree. Rooms with one jid and two
// names are therefore equal but not the same.
void TestMucData::room_equalityComparesJidOnly()
{
    MucData a(QStringLiteral("r@muc"));
    MucData b(QStringLiteral("r@muc"));
    a.roomName = QStringLiteral("One");
    b.roomName = QStringLiteral("Two");
    QVERIFY(a == b);
    QVERIFY(!a.isSame(b));
    QVERIFY(!(a == MucData(QStringLiteral("other@muc"))));
}

void TestMucData::isSame_comparesListedFacts_data()
{
    // The row holds a position in changes() instead of the entry itself, because a struct used as
    // a column type would first have to be declared as a metatype.
    QTest::addColumn<int>("index");
    for (int i = 0; i < changes().size(); ++i)
        QTest::newRow(changes().at(i).name) << i;
}

void TestMucData::isSame_comparesListedFacts()
{
    QFETCH(int, index);
    const Change &change = changes().at(index);
    const MucData base = filledRoom();
    // Without this a room that never matched even itself would satisfy all the rows that expect
    // false.
    QVERIFY(base.isSame(base));
    // The edit goes to a copy, so the base keeps its filled values for both comparisons.
    MucData other = base;
    change.apply(other);
    QCOMPARE(base.isSame(other), change.stillSame);
    // Asked the other way round as well, since the verdict must not depend on which room is the
    // caller.
    QCOMPARE(other.isSame(base), change.stillSame);
}

// An empty manager is replaced by the owner before the managers are compared. In the first row
// both sides fall back to "o" and agree; in the second "o" meets "p" and they differ. Owners are
// also compared in their own right, so a match reached through the fallback is not enough.
void TestMucData::isSame_managerFallsBackToOwner_data()
{
    QTest::addColumn<QString>("managerA");
    QTest::addColumn<QString>("ownerA");
    QTest::addColumn<QString>("managerB");
    QTest::addColumn<QString>("ownerB");
    QTest::addColumn<bool>("same");
    QTest::newRow("no managers, owners agree") << QString() << QStringLiteral("o") << QString() << QStringLiteral("o") << true;
    QTest::newRow("no managers, owners differ") << QString() << QStringLiteral("o") << QString() << QStringLiteral("p") << false;
    QTest::newRow("managers agree") << QStringLiteral("m") << QStringLiteral("o") << QStringLiteral("m") << QStringLiteral("o") << true;
    // Step 2 passes (manager of one equals owner of the other), the owner check later fails.
    QTest::newRow("manager against owner") << QStringLiteral("m") << QStringLiteral("o") << QString() << QStringLiteral("m") << false;
}

void TestMucData::isSame_managerFallsBackToOwner()
{
    QFETCH(QString, managerA);
    QFETCH(QString, ownerA);
    QFETCH(QString, managerB);
    QFETCH(QString, ownerB);
    QFETCH(bool, same);
    // Both rooms otherwise hold their defaults, so only the manager and owner texts can decide the
    // result.
    MucData a;
    MucData b;
    a.managerJid = managerA;
    a.ownerJid = ownerA;
    b.managerJid = managerB;
    b.ownerJid = ownerB;
    QCOMPARE(a.isSame(b), same);
}

void TestMucData::room_setHeadImage()
{
    MucData room;
    room.setHeadImage(QStringLiteral("/x/head.png"));
    QCOMPARE(room.headImage, QStringLiteral("/x/head.png"));
}

void TestMucData::member_defaults()
{
    // A member starts as an employee with the other flags off, and its version starts at -1 while
    // the other number starts at 0.
    const MucMemberData m;
    QCOMPARE(m.samllversion, -1);
    QCOMPARE(m.memberNumber, 0);
    QVERIFY(m.isemployee);
    QVERIFY(!m.ismyfriend && !m.memberFlag && !m.isoutsidefriend);
#define EMPTY(f) QVERIFY2(m.f.isEmpty(), #f);
    MEMBER_TEXT_FIELDS(EMPTY)
#undef EMPTY
    const MucMemberData withJid(QStringLiteral("u@im"));
    QCOMPARE(withJid.jid, QStringLiteral("u@im"));
    // The jid constructor must keep the version preset too.
    QCOMPARE(withJid.samllversion, -1);
}

void TestMucData::member_copiesAreFaithful()
{
    const MucMemberData original = filledMember();
    const MucMemberData copied(original);
    MucMemberData assigned;
    assigned = original;
    QCOMPARE(differences(copied, original), QStringList());
    QCOMPARE(differences(assigned, original), QStringList());
}

// An empty name gives the default head in both fields. A name from the server is kept as it is and
// its path is taken from the shared helper, so the expected value follows that helper.
void TestMucData::member_setPhotoName_data()
{
    const QString defaultHead = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("photoName");
    QTest::addColumn<QString>("headImagePath");
    QTest::newRow("empty") << QString() << defaultHead << defaultHead;
    QTest::newRow("default head") << defaultHead << defaultHead << defaultHead;
    QTest::newRow("server name") << QStringLiteral("m77") << QStringLiteral("m77")
                                 << CommonFun::getHeadImagePath(QStringLiteral("m77"));
}

void TestMucData::member_setPhotoName()
{
    QFETCH(QString, name);
    QFETCH(QString, photoName);
    QFETCH(QString, headImagePath);
    MucMemberData m;
    m.setPhotoName(name);
    QCOMPARE(m.photoName, photoName);
    QCOMPARE(m.headImagePath, headImagePath);
    // A path set directly replaces the one that setPhotoName() worked out.
    m.setHeadImagePath(QStringLiteral("/p.jpg"));
    QCOMPARE(m.headImagePath, QStringLiteral("/p.jpg"));
}

// The name is the first non-empty text among remark, card (only when preferred), nickname, account
// number and jid. The pinyin makes its own way down a matching chain, so it can come from a lower
// step than the name. Both results are checked in each row.
void TestMucData::displayName_data()
{
    QTest::addColumn<QString>("mysetname");
    QTest::addColumn<QString>("extension2");
    QTest::addColumn<QString>("mucsignature");
    QTest::addColumn<QString>("mucsignaturePY");
    QTest::addColumn<QString>("nickname");
    QTest::addColumn<QString>("namePY");
    QTest::addColumn<QString>("accountno");
    QTest::addColumn<bool>("preferCard");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("namePinyin");
    // Stands for a text that is not set, which keeps the rows short.
    const QString n;
    // The expected jid is the one the test gives each member, so it has to match the constructor
    // argument used there.
    QTest::newRow("only jid") << n << n << n << n << n << n << n << true << QStringLiteral("u@im") << QStringLiteral("u@im");
    QTest::newRow("account number before jid") << n << n << n << n << n << n << QStringLiteral("007") << true
                                               << QStringLiteral("007") << QStringLiteral("007");
    // The remark wins although a card is present and preferred.
    QTest::newRow("remark first") << QStringLiteral("R") << QStringLiteral("r") << QStringLiteral("C") << QStringLiteral("c")
                                  << QStringLiteral("N") << QStringLiteral("n") << n << true << QStringLiteral("R") << QStringLiteral("r");
    // This row and the next hold the same texts and differ only in the flag, which moves the
    // result from C and c to N and n.
    QTest::newRow("card when preferred") << n << n << QStringLiteral("C") << QStringLiteral("c") << QStringLiteral("N")
                                         << QStringLiteral("n") << n << true << QStringLiteral("C") << QStringLiteral("c");
    QTest::newRow("card not preferred") << n << n << QStringLiteral("C") << QStringLiteral("c") << QStringLiteral("N")
                                        << QStringLiteral("n") << n << false << QStringLiteral("N") << QStringLiteral("n");
    // The name stops at the remark R, but the remark has no pinyin, so the pinyin goes on to the
    // nickname's n.
    QTest::newRow("remark without pinyin") << QStringLiteral("R") << n << n << n << QStringLiteral("N") << QStringLiteral("n")
                                           << n << false << QStringLiteral("R") << QStringLiteral("n");
    // The same split one step lower: C comes from the card, while its missing pinyin is replaced
    // by the nickname's n.
    QTest::newRow("card without pinyin") << n << n << QStringLiteral("C") << n << QStringLiteral("N") << QStringLiteral("n")
                                         << n << true << QStringLiteral("C") << QStringLiteral("n");
    // With no pinyin anywhere, the account number 007 stands in for it even though the name is
    // still N.
    QTest::newRow("nickname without pinyin") << n << n << n << n << QStringLiteral("N") << n << QStringLiteral("007") << false
                                             << QStringLiteral("N") << QStringLiteral("007");
}

void TestMucData::displayName()
{
    QFETCH(QString, mysetname);
    QFETCH(QString, extension2);
    QFETCH(QString, mucsignature);
    QFETCH(QString, mucsignaturePY);
    QFETCH(QString, nickname);
    QFETCH(QString, namePY);
    QFETCH(QString, accountno);
    QFETCH(bool, preferCard);
    QFETCH(QString, name);
    QFETCH(QString, namePinyin);
    MucMemberData m(QStringLiteral("u@im"));
    m.mysetname = mysetname;
    m.extension2 = extension2;
    m.mucsignature = mucsignature;
    m.mucsignaturePY = mucsignaturePY;
    m.nickname = nickname;
    m.namePY = namePY;
    m.accountno = accountno;
    QCOMPARE(m.displayName(preferCard), name);
    QCOMPARE(m.displayNamePY(preferCard), namePinyin);
}

// Only the exact text "T" counts as true. Lower case, longer words, digits and an empty text all
// read as false, so a flag written in another style is silently taken as off.
void TestMucData::flagTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("T") << QStringLiteral("T") << true;
    QTest::newRow("t") << QStringLiteral("t") << false;
    QTest::newRow("F") << QStringLiteral("F") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("TRUE") << QStringLiteral("TRUE") << false;
    QTest::newRow("1") << QStringLiteral("1") << false;
}

void TestMucData::flagTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(isTrueText(text), value);
    // These checks do not use the row's data. They fix the texts written for both values, and the
    // last one makes sure that what boolText() writes is read back by isTrueText() as the same
    // value.
    QCOMPARE(boolText(true), QStringLiteral("T"));
    QCOMPARE(boolText(false), QStringLiteral("F"));
    QVERIFY(isTrueText(boolText(true)) && !isTrueText(boolText(false)));
}

// The generated moc code needs the complete class, so its include has to stay below the class
// definition.
FRIENDMGR_TEST_MAIN(TestMucData)
#include "tst_mucdata.moc"
