#include "common/CommonFun.h"
#include "records/ContactSearchData.h"
#include "records/DBFriendData.h"
#include "records/GroupData.h"
#include "records/PresenceData.h"
#include "tests/support/TestEnvironment.h"

#define DBFRIEND_NONNULL_TEXTS(X) X(displayname) X(jid) X(icon) X(time) X(rowText1) X(rowText2) X(lastcontent) X(appkey)
#define DBFRIEND_NULL_TEXTS(X) X(rowText3) X(attachGroupID) X(rowText4)
#define DBFRIEND_FLAGS(X) X(issystemnotice) X(isTop) X(isFold) X(rowFlag) X(isGroup)

class TestContactRows : public QObject
{
    Q_OBJECT

private slots:
    void presence_defaults();
    void presence_pcShowType_data();
    void presence_pcShowType();
    void presence_copiesEveryMember();
    void groups_defaultsAndCopies();
    void dbFriend_nullAndEmptyTexts();
    void dbFriend_copiesKeepNullness();
    void contactSearch_defaults();
    void contactSearch_setPhotoName_data();
    void contactSearch_setPhotoName();
};

void TestContactRows::presence_defaults()
{
    const PresenceData p;
    QVERIFY(p.jid.isEmpty());
    QCOMPARE(p.show, 0);
    QCOMPARE(p.showAux, 0);
    QCOMPARE(p.pcState, 0);
    QCOMPARE(p.pcState2, 0);
    QCOMPARE(p.level, 1);
    QCOMPARE(p.code, 0);
    QCOMPARE(p.extra, 0);
    QVERIFY(p.tags.isEmpty());
    QCOMPARE(p.pcShowType(), PresenceData::PcShowNone);
}

void TestContactRows::presence_pcShowType_data()
{
    QTest::addColumn<int>("pcState");
    QTest::addColumn<int>("pcState2");
    QTest::addColumn<int>("shown");
    QTest::newRow("first wins (1, 2)") << 1 << 2 << 1;
    QTest::newRow("first 2") << 2 << 0 << 2;
    QTest::newRow("second when first clear (0, 2)") << 0 << 2 << 2;
    QTest::newRow("second 1") << 0 << 1 << 1;
    QTest::newRow("unknown first hides second (3, 1)") << 3 << 1 << 0;
    QTest::newRow("negative first") << -1 << 2 << 0;
    QTest::newRow("unknown second") << 0 << 7 << 0;
    QTest::newRow("both clear") << 0 << 0 << 0;
}

void TestContactRows::presence_pcShowType()
{
    QFETCH(int, pcState);
    QFETCH(int, pcState2);
    QFETCH(int, shown);
    PresenceData p;
    p.pcState = pcState;
    p.pcState2 = pcState2;
    QCOMPARE(int(p.pcShowType()), shown);
}

void TestContactRows::presence_copiesEveryMember()
{
    PresenceData p;
    p.jid = QStringLiteral("u@im");
    p.show = 2;
    p.showAux = 3;
    p.pcState = 1;
    p.pcState2 = 2;
    p.statusText = QStringLiteral("busy");
    p.level = 7;
    p.code = 8;
    p.tags = QStringList{QStringLiteral("wg1"), QStringLiteral("wg2")};
    p.extra = 9;
    PresenceData assigned;
    assigned = p;
    for (const PresenceData &c : {PresenceData(p), assigned}) {
        QCOMPARE(c.jid, p.jid);
        QCOMPARE(c.show, 2);
        QCOMPARE(c.showAux, 3);
        QCOMPARE(c.pcState, 1);
        QCOMPARE(c.pcState2, 2);
        QCOMPARE(c.statusText, p.statusText);
        QCOMPARE(c.level, 7);
        QCOMPARE(c.code, 8);
        QCOMPARE(c.tags, p.tags);
        QCOMPARE(c.extra, 9);
    }
}

void TestContactRows::groups_defaultsAndCopies()
{
    const GroupData g;
    QVERIFY(g.name.isEmpty() && g.id.isEmpty());
    QCOMPARE(g.number, 0);
    const CRosterInfoData r;
    QCOMPARE(r.itemCount, 0);
    QVERIFY(r.groupId.isEmpty() && r.groupName.isEmpty() && r.rosterItems.isEmpty());
    const FriendGroupData f;
    QVERIFY(f.groupName.isEmpty() && f.groupId.isEmpty());

    CRosterInfoData roster;
    roster.groupId = QStringLiteral("g1");
    roster.itemCount = 2;
    roster.groupName = QStringLiteral("Team");
    roster.rosterItems = {GroupData{QStringLiteral("Ann"), QStringLiteral("u1"), 1},
                          GroupData{QStringLiteral("Bo"), QStringLiteral("u2"), 2}};
    const CRosterInfoData copy(roster);
    QCOMPARE(copy.groupId, roster.groupId);
    QCOMPARE(copy.itemCount, 2);
    QCOMPARE(copy.groupName, roster.groupName);
    QCOMPARE(copy.rosterItems.size(), 2);
    QCOMPARE(copy.rosterItems.at(1).name, QStringLiteral("Bo"));
    QCOMPARE(copy.rosterItems.at(1).id, QStringLiteral("u2"));
    QCOMPARE(copy.rosterItems.at(1).number, 2);
}

void TestContactRows::dbFriend_nullAndEmptyTexts()
{
    const DBFriendData row;
#define NONNULL(f) QVERIFY2(row.f.isEmpty() && !row.f.isNull(), #f " is an empty, non-null text");
#define ISNULL(f) QVERIFY2(row.f.isNull(), #f " is a null text");
#define CLEAR(f) QVERIFY2(!row.f, #f);
    DBFRIEND_NONNULL_TEXTS(NONNULL)
    DBFRIEND_NULL_TEXTS(ISNULL)
    DBFRIEND_FLAGS(CLEAR)
#undef NONNULL
#undef ISNULL
#undef CLEAR
}

void TestContactRows::dbFriend_copiesKeepNullness()
{
    DBFriendData row;
    row.jid = QStringLiteral("u@im");
    row.rowText3 = QStringLiteral("folded");
    row.isTop = true;
    row.isGroup = true;
    DBFriendData assigned;
    assigned.displayname = QStringLiteral("stale");
    assigned = row;
    const QList<DBFriendData> list{row};
    for (const DBFriendData &c : {DBFriendData(row), assigned, list.first()}) {
        QCOMPARE(c.jid, row.jid);
        QCOMPARE(c.rowText3, row.rowText3);
        QVERIFY(c.isTop && c.isGroup && !c.isFold);
        QVERIFY(!c.displayname.isNull() && c.displayname.isEmpty());
        QVERIFY(!c.appkey.isNull());
        QVERIFY(c.attachGroupID.isNull());
        QVERIFY(c.rowText4.isNull());
    }
}

void TestContactRows::contactSearch_defaults()
{
    const ContactSearchData c;
    QVERIFY(!c.hasSendAddRequest);
    QCOMPARE(c.authType, 0);
    QVERIFY(c.userId.isEmpty() && c.photoName.isEmpty() && c.headImagePath.isEmpty());
}

void TestContactRows::contactSearch_setPhotoName_data()
{
    const QString defaultHead = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("photoName");
    QTest::addColumn<QString>("headImagePath");
    QTest::newRow("empty") << QString() << defaultHead << defaultHead;
    QTest::newRow("default head") << defaultHead << defaultHead << defaultHead;
    QTest::newRow("server name") << QStringLiteral("p123") << QStringLiteral("p123")
                                 << CommonFun::getHeadImagePath(QStringLiteral("p123"));
}

void TestContactRows::contactSearch_setPhotoName()
{
    QFETCH(QString, name);
    QFETCH(QString, photoName);
    QFETCH(QString, headImagePath);
    ContactSearchData c;
    c.setPhotoName(name);
    QCOMPARE(c.photoName, photoName);
    QCOMPARE(c.headImagePath, headImagePath);
}

FRIENDMGR_TEST_MAIN(TestContactRows)
#include "tst_contactrows.moc"
