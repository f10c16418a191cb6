#include "records/AgentData.h"
#include "records/CServiceNumData.h"
#include "records/ContactSearchData.h"
#include "records/DBFriendData.h"
#include "records/DBLoginData.h"
#include "records/DBMenuTreeData.h"
#include "records/FriendData.h"
#include "records/GroupData.h"
#include "records/HostAccountData.h"
#include "records/MucData.h"
#include "records/PresenceData.h"
#include "records/RecordMetaTypes.h"
#include "records/ThemeData.h"
#include "tests/support/TestEnvironment.h"

#include <QThread>

// A database-worker shaped object: each signal is connected by its string
// signature to the slot of the same stem, so a call from any thread runs on
// the object's own thread with its arguments copied through the meta-types.
class CarrierWorker : public QObject
{
    Q_OBJECT

public:
    CarrierWorker()
    {
        m_ok = connect(this, SIGNAL(signal_carryContacts(FriendData, QList<FriendData>, QMap<QString, FriendData>, VcardInfo, MyProfileData, QMap<QString, PresenceData>, PresenceData::ePcShowType, QList<GroupData>, QList<CRosterInfoData>, DBFriendData)),
                       this, SLOT(slot_carryContacts(FriendData, QList<FriendData>, QMap<QString, FriendData>, VcardInfo, MyProfileData, QMap<QString, PresenceData>, PresenceData::ePcShowType, QList<GroupData>, QList<CRosterInfoData>, DBFriendData)));
        m_ok = connect(this, SIGNAL(signal_carryOthers(MucData, MucData::MucClassify, QList<MucMemberData>, CServiceNumData, CSChannelData, QList<AgentData>, DBLoginData, ThemeData, QList<DBMenuTreeData>, QList<HostAccountData>)),
                       this, SLOT(slot_carryOthers(MucData, MucData::MucClassify, QList<MucMemberData>, CServiceNumData, CSChannelData, QList<AgentData>, DBLoginData, ThemeData, QList<DBMenuTreeData>, QList<HostAccountData>)))
            && m_ok;
    }

    bool connected() const { return m_ok; }

    void carryContacts(const FriendData &a, const QList<FriendData> &b, const QMap<QString, FriendData> &c, const VcardInfo &d,
                       const MyProfileData &e, const QMap<QString, PresenceData> &f, PresenceData::ePcShowType g,
                       const QList<GroupData> &h, const QList<CRosterInfoData> &i, const DBFriendData &j)
    {
        emit signal_carryContacts(a, b, c, d, e, f, g, h, i, j);
    }

    void carryOthers(const MucData &a, MucData::MucClassify b, const QList<MucMemberData> &c, const CServiceNumData &d,
                     const CSChannelData &e, const QList<AgentData> &f, const DBLoginData &g, const ThemeData &h,
                     const QList<DBMenuTreeData> &i, const QList<HostAccountData> &j)
    {
        emit signal_carryOthers(a, b, c, d, e, f, g, h, i, j);
    }

    // What arrived, written on the worker thread, read after `arrived`.
    QThread *contactsThread = nullptr;
    QThread *othersThread = nullptr;
    FriendData friendData;
    QList<FriendData> friendList;
    QMap<QString, FriendData> friendMap;
    VcardInfo card;
    MyProfileData profile;
    QMap<QString, PresenceData> presences;
    PresenceData::ePcShowType showType = PresenceData::PcShowNone;
    QList<GroupData> groups;
    QList<CRosterInfoData> rosterGroups;
    DBFriendData row;
    MucData room;
    MucData::MucClassify classify = MucData::ClassifyDefault;
    QList<MucMemberData> members;
    CServiceNumData service;
    CSChannelData channel;
    QList<AgentData> agents;
    DBLoginData login;
    ThemeData theme;
    QList<DBMenuTreeData> menuNodes;
    QList<HostAccountData> accounts;
    QAtomicInt arrived;

signals:
    void signal_carryContacts(FriendData, QList<FriendData>, QMap<QString, FriendData>, VcardInfo, MyProfileData,
                              QMap<QString, PresenceData>, PresenceData::ePcShowType, QList<GroupData>,
                              QList<CRosterInfoData>, DBFriendData);
    void signal_carryOthers(MucData, MucData::MucClassify, QList<MucMemberData>, CServiceNumData, CSChannelData,
                            QList<AgentData>, DBLoginData, ThemeData, QList<DBMenuTreeData>, QList<HostAccountData>);

private slots:
    void slot_carryContacts(FriendData a, QList<FriendData> b, QMap<QString, FriendData> c, VcardInfo d, MyProfileData e,
                            QMap<QString, PresenceData> f, PresenceData::ePcShowType g, QList<GroupData> h,
                            QList<CRosterInfoData> i, DBFriendData j)
    {
        contactsThread = QThread::currentThread();
        friendData = a;
        friendList = b;
        friendMap = c;
        card = d;
        profile = e;
        presences = f;
        showType = g;
        groups = h;
        rosterGroups = i;
        row = j;
        arrived.fetchAndAddOrdered(1);
    }

    void slot_carryOthers(MucData a, MucData::MucClassify b, QList<MucMemberData> c, CServiceNumData d, CSChannelData e,
                          QList<AgentData> f, DBLoginData g, ThemeData h, QList<DBMenuTreeData> i, QList<HostAccountData> j)
    {
        othersThread = QThread::currentThread();
        room = a;
        classify = b;
        members = c;
        service = d;
        channel = e;
        agents = f;
        login = g;
        theme = h;
        menuNodes = i;
        accounts = j;
        arrived.fetchAndAddOrdered(1);
    }

private:
    bool m_ok = false;
};

class TestRecordMetaTypes : public QObject
{
    Q_OBJECT

private slots:
    void registerAll_namesEveryRecordAndContainer_data();
    void registerAll_namesEveryRecordAndContainer();
    void registerAll_isIdempotent();
    void queuedConnection_recordsArriveIntact();
};

void TestRecordMetaTypes::registerAll_namesEveryRecordAndContainer_data()
{
    QTest::addColumn<QByteArray>("name");
    const QList<QByteArray> records = {
        "VcardInfo", "FriendBaseData", "FriendData", "MyProfileData", "PresenceData", "GroupData", "CRosterInfoData",
        "FriendGroupData", "DBFriendData", "ContactSearchData", "MucData", "MucMemberData", "CServiceNumData",
        "CSChannelData", "CSWorkGroupData", "ServiceMenuData", "DBServiceData", "AgentData", "CstSrvQukRplyData",
        "ThemeData", "DBLoginData", "DBMenuTreeData", "WorkBenchMenu", "HostAccountData"};
    for (const QByteArray &record : records) {
        QTest::newRow(record.constData()) << record;
        for (const QByteArray &container : {QByteArray("QList<%1>"), QByteArray("QVector<%1>"), QByteArray("QMap<QString,%1>")}) {
            const QByteArray name = QByteArray(container).replace("%1", record);
            QTest::newRow(name.constData()) << name;
        }
    }
    QTest::newRow("MucData::MucClassify") << QByteArray("MucData::MucClassify");
    QTest::newRow("PresenceData::ePcShowType") << QByteArray("PresenceData::ePcShowType");
}

void TestRecordMetaTypes::registerAll_namesEveryRecordAndContainer()
{
    QFETCH(QByteArray, name);
    RecordMetaTypes::registerAll();
    const int id = QMetaType::type(name.constData());
    QVERIFY2(id != QMetaType::UnknownType, name.constData());
    QCOMPARE(QByteArray(QMetaType::typeName(id)), name);
    // A name written with blanks resolves to the same type once normalised.
    const QByteArray spaced = QByteArray(name).replace(",", ", ");
    QCOMPARE(QMetaType::type(QMetaObject::normalizedType(spaced.constData()).constData()), id);
}

void TestRecordMetaTypes::registerAll_isIdempotent()
{
    RecordMetaTypes::registerAll();
    const int first = QMetaType::type("QMap<QString,FriendData>");
    RecordMetaTypes::registerAll();
    RecordMetaTypes::registerAll();
    QCOMPARE(QMetaType::type("QMap<QString,FriendData>"), first);
    using FriendMap = QMap<QString, FriendData>;
    QCOMPARE(qMetaTypeId<FriendMap>(), first);
}

void TestRecordMetaTypes::queuedConnection_recordsArriveIntact()
{
    RecordMetaTypes::registerAll();
    QThread thread;
    CarrierWorker worker;
    QVERIFY2(worker.connected(), "every string-based connection is made");
    worker.moveToThread(&thread);
    thread.start();

    FriendData contact(QStringLiteral("u1@im"));
    contact.vcard.nickname = QStringLiteral("\u5f20\u4e09");
    contact.vcard.signature = QStringLiteral("line\\nbreak");
    contact.vcard.fullversion = 9;
    contact.baseText = QStringLiteral("base");
    contact.groupid = QStringLiteral("g1");
    contact.isoutsidefriend = true;
    contact.contactFlag2 = false;
    MyProfileData profile;
    profile.jid = QStringLiteral("me@im");
    profile.profileExtra2 = QStringLiteral("extra");
    PresenceData presence;
    presence.jid = contact.jid;
    presence.tags = QStringList{QStringLiteral("wg")};
    presence.level = 4;
    CRosterInfoData roster;
    roster.groupId = QStringLiteral("g1");
    roster.rosterItems.append(GroupData{QStringLiteral("Ann"), QStringLiteral("u1"), 3});
    DBFriendData row;
    row.jid = contact.jid;
    row.isTop = true;

    worker.carryContacts(contact, {contact, FriendData(QStringLiteral("u2@im"))}, {{contact.jid, contact}}, contact.vcard,
                         profile, {{presence.jid, presence}}, PresenceData::PcShowState2,
                         {GroupData{QStringLiteral("Team"), QStringLiteral("g1"), 2}}, {roster}, row);

    MucData room(QStringLiteral("r@muc"));
    room.subOwners = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    room.maxUsers = 20;
    room.isInnerMuc = false;
    MucMemberData member(QStringLiteral("m@im"));
    member.mucsignature = QStringLiteral("card");
    CServiceNumData service;
    service.code = QStringLiteral("S1");
    service.setMenuListJson(QStringLiteral(R"([{"name":"A","leaf":false,"child":[{"name":"A1","leaf":true}]}])"));
    service.channel.channelId = QStringLiteral("ch");
    service.channel.version = Q_INT64_C(1700000000123);
    service.channel.workgroupList.append(CSWorkGroupData());
    AgentData agent;
    agent.agentJid = QStringLiteral("agent@im");
    agent.version = 77;
    agent.workGroupIds = QStringList{QStringLiteral("w1")};
    DBLoginData login;
    login.trueAccount = QStringLiteral("acc");
    login.PasswordLength = 8;
    ThemeData theme;
    theme.themeName = QStringLiteral("ThemeGreen");
    theme.rightBubbleBorderStyle = QStringLiteral("1px 2px 3px 4px");
    theme.flagB = true;
    DBMenuTreeData node;
    node.strMenuId = QStringLiteral("m1");
    node.nOrderIndex = 6;
    node.strExtraText = QStringLiteral("x");
    node.mapChildren.insert(QStringLiteral("c"), DBMenuTreeData());
    HostAccountData account;
    account.accountText3 = QStringLiteral("three");

    worker.carryOthers(room, MucData::ClassifyType2, {member}, service, service.channel, {agent}, login, theme, {node},
                       {account});

    QTRY_COMPARE(worker.arrived.loadAcquire(), 2);
    thread.quit();
    QVERIFY(thread.wait(10000));

    QCOMPARE(worker.contactsThread, &thread);
    QCOMPARE(worker.othersThread, &thread);
    QCOMPARE(worker.friendData.jid, contact.jid);
    QCOMPARE(worker.friendData.vcard.nickname, contact.vcard.nickname);
    QCOMPARE(worker.friendData.vcard.signature, contact.vcard.signature);
    QCOMPARE(worker.friendData.vcard.fullversion, 9);
    QCOMPARE(worker.friendData.baseText, QStringLiteral("base"));
    QCOMPARE(worker.friendData.groupid, QStringLiteral("g1"));
    QVERIFY(worker.friendData.isoutsidefriend);
    QVERIFY(!worker.friendData.contactFlag2);
    QCOMPARE(worker.friendList.size(), 2);
    QCOMPARE(worker.friendList.at(1).jid, QStringLiteral("u2@im"));
    QCOMPARE(worker.friendMap.value(contact.jid).vcard.signature, contact.vcard.signature);
    QCOMPARE(worker.card.nickname, contact.vcard.nickname);
    QCOMPARE(worker.profile.jid, QStringLiteral("me@im"));
    QCOMPARE(worker.profile.profileExtra2, QStringLiteral("extra"));
    QCOMPARE(worker.presences.value(contact.jid).tags, QStringList{QStringLiteral("wg")});
    QCOMPARE(worker.presences.value(contact.jid).level, 4);
    QCOMPARE(worker.showType, PresenceData::PcShowState2);
    QCOMPARE(worker.groups.size(), 1);
    QCOMPARE(worker.groups.at(0).number, 2);
    QCOMPARE(worker.rosterGroups.at(0).rosterItems.at(0).number, 3);
    QCOMPARE(worker.row.jid, contact.jid);
    QVERIFY(worker.row.isTop);
    QVERIFY(!worker.row.displayname.isNull());
    QVERIFY(worker.row.rowText3.isNull());

    QCOMPARE(worker.room.roomJid, QStringLiteral("r@muc"));
    QCOMPARE(worker.room.subOwners, room.subOwners);
    QCOMPARE(worker.room.maxUsers, 20);
    QVERIFY(!worker.room.isInnerMuc);
    QVERIFY(worker.room.isSame(room));
    QCOMPARE(worker.classify, MucData::ClassifyType2);
    QCOMPARE(worker.members.at(0).mucsignature, QStringLiteral("card"));
    QCOMPARE(worker.service.code, QStringLiteral("S1"));
    QCOMPARE(worker.service.menu, service.menu);
    QCOMPARE(worker.service.menuList.at(0).children.at(0).name, QStringLiteral("A1"));
    QCOMPARE(worker.service.channel.version, Q_INT64_C(1700000000123));
    QCOMPARE(worker.channel.workgroupList.size(), 1);
    QCOMPARE(worker.channel.workgroupList.at(0).status, -2);
    QCOMPARE(worker.agents.at(0).version, qint64(77));
    QCOMPARE(worker.agents.at(0).workGroupIds, agent.workGroupIds);
    QCOMPARE(worker.login.trueAccount, QStringLiteral("acc"));
    QCOMPARE(worker.login.PasswordLength, 8);
    QCOMPARE(worker.theme.themeName, QStringLiteral("ThemeGreen"));
    QCOMPARE(worker.theme.rightBubbleBorderStyle, theme.rightBubbleBorderStyle);
    QVERIFY(worker.theme.flagB && !worker.theme.flagA);
    QCOMPARE(worker.menuNodes.at(0).nOrderIndex, 6);
    QCOMPARE(worker.menuNodes.at(0).strExtraText, QStringLiteral("x"));
    QCOMPARE(worker.menuNodes.at(0).mapChildren.size(), 1);
    QCOMPARE(worker.accounts.at(0).accountText3, QStringLiteral("three"));
}

FRIENDMGR_TEST_MAIN(TestRecordMetaTypes)
#include "tst_recordmetatypes.moc"
