// The customer-service agent manager through the dispatcher: agents read from
// the agent table or merged from lists (and saved back), channels replaced by
// id with their work groups, the answers in place, and the presence question
// a work group's online state asks the host.

#include <QtTest>

#include "plugin/CAgentManger.h"
#include "plugin/EventArgs.h"
#include "plugin/ModuleIds.h"
#include "records/AgentData.h"
#include "records/CServiceNumData.h"
#include "records/PresenceData.h"
#include "tests/plugin/ManagerTestHost.h"
#include "tests/support/TestEnvironment.h"

namespace {

AgentData agent(const QString &jid, const QStringList &workGroups, const QString &channelId = QStringLiteral("ch"))
{
    AgentData data;
    data.agentJid = jid;
    data.name = QStringLiteral("Agent ") + jid;
    data.userName = QStringLiteral("user-") + jid;
    data.workGroupIds = workGroups;
    data.channelId = channelId;
    data.agentValue1 = 11;
    data.agentValue2 = 12;
    data.maxChats = 5;
    data.status = 1;
    data.version = 3;
    return data;
}

CSChannelData channel(const QString &id, const QStringList &workGroups, const QString &name = QString())
{
    CSChannelData data;
    data.channelId = id;
    data.name = name.isEmpty() ? QStringLiteral("Channel ") + id : name;
    for (const QString &workGroup : workGroups) {
        CSWorkGroupData group;
        group.workgroupId = workGroup;
        group.channelId = id;
        group.workgroupName = name + QStringLiteral(" group ") + workGroup;
        data.workgroupList << group;
    }
    return data;
}

QByteArray agentsPayload(const QList<AgentData> &list, bool bAll)
{
    return EventArgs::encode(EventArgs::addressOf(new QList<AgentData>(list)), bAll);
}

QStringList jidsOf(const QList<AgentData> &list)
{
    QStringList jids;
    for (const AgentData &data : list)
        jids << data.agentJid;
    return jids;
}

QStringList groupNamesOf(const QList<CSWorkGroupData> &list)
{
    QStringList names;
    for (const CSWorkGroupData &group : list)
        names << group.workgroupName;
    return names;
}

PresenceData presence(const QString &jid, int showAux, const QStringList &tags)
{
    PresenceData data;
    data.jid = jid;
    data.showAux = showAux;
    data.tags = tags;
    return data;
}

} // namespace

class TestCAgentManger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void getAgent_readsTheTableOnceForAStoredAgent();
    void getAgent_jidWithoutRowIsReadAgainLater();
    void addChannel_sameIdReplacesTheChannel();
    void addChannel_emptyIdChangesNothing();
    void getWorkGroups_skipsUnknownAndEmptyIds();
    void updateAgentList_refilesUnderTheCurrentWorkGroups();
    void updateAgentList_bAllDecidesTheAccountFields_data();
    void updateAgentList_bAllDecidesTheAccountFields();
    void updateAgentList_nothingToSave_data();
    void updateAgentList_nothingToSave();
    void myChannelAndWorkGroupAgents_followTheSignedOnAgent();
    void isWorkGroupOnline_asksThePresenceOfTheGroupsAgents_data();
    void isWorkGroupOnline_asksThePresenceOfTheGroupsAgents();
    void isWorkGroupOnline_withoutAgentsAsksNobody();

private:
    void updateAgents(const QList<AgentData> &list, bool bAll)
    {
        m_host->send(0x12A2, agentsPayload(list, bAll));
        m_host->drainDatabase();
    }
    AgentData askAgent(const QString &jid)
    {
        auto event = m_host->send(0x128C, EventArgs::encode(jid));
        const auto answer = ManagerTestHost::objectAnswer<AgentData>(*event);
        return answer ? *answer : AgentData();
    }
    QList<AgentData> askGroupAgents(const QString &workGroup)
    {
        auto event = m_host->send(0x128F, EventArgs::encode(workGroup));
        const auto answer = ManagerTestHost::objectAnswer<QList<AgentData>>(*event);
        return answer ? *answer : QList<AgentData>();
    }
    void addChannel(const CSChannelData &data)
    {
        m_host->send(0x129C, EventArgs::encode(EventArgs::addressOf(new CSChannelData(data))));
    }

    ManagerTestHost *m_host = nullptr;
};

void TestCAgentManger::initTestCase()
{
    QVERIFY(ManagerTestHost::startServer());
}

void TestCAgentManger::init()
{
    m_host = new ManagerTestHost;
    QVERIFY(m_host->ready());
}

void TestCAgentManger::cleanup()
{
    m_host->receiver().answer = nullptr;
    delete m_host;
    m_host = nullptr;
}

void TestCAgentManger::getAgent_readsTheTableOnceForAStoredAgent()
{
    QVERIFY(m_host->db().exec("INSERT INTO cs_agentInfo (agentJid, name, userName, workGroupId, channelId, iconName, "
                              "status, maxChats, version) VALUES ('a-row', 'Rowan', 'rowan', 'wg-r1,wg-r2', 'ch-r', "
                              "'', 2, 7, 9)"));
    const AgentData first = askAgent(QStringLiteral("a-row"));
    QCOMPARE(first.agentJid, QStringLiteral("a-row"));
    QCOMPARE(first.name, QStringLiteral("Rowan"));
    QCOMPARE(first.workGroupIds, (QStringList{"wg-r1", "wg-r2"}));
    QCOMPARE(first.maxChats, 7);
    // Filed under both of its work groups.
    QCOMPARE(jidsOf(askGroupAgents(QStringLiteral("wg-r2"))), QStringList{"a-row"});

    QVERIFY(m_host->db().exec("UPDATE cs_agentInfo SET name = 'Changed' WHERE agentJid = 'a-row'"));
    QCOMPARE(askAgent(QStringLiteral("a-row")).name, QStringLiteral("Rowan"));
    QCOMPARE(m_host->trace(), QStringList());
}

void TestCAgentManger::getAgent_jidWithoutRowIsReadAgainLater()
{
    const AgentData missing = askAgent(QStringLiteral("a-late"));
    QCOMPARE(missing.agentJid, QString());
    QCOMPARE(missing.version, qint64(-1));
    // A row stored afterwards is found: a missing jid is not remembered.
    QVERIFY(m_host->db().exec("INSERT INTO cs_agentInfo (agentJid, name, workGroupId) VALUES ('a-late', 'Late', 'wg-l')"));
    QCOMPARE(askAgent(QStringLiteral("a-late")).name, QStringLiteral("Late"));
}

void TestCAgentManger::addChannel_sameIdReplacesTheChannel()
{
    addChannel(channel(QStringLiteral("ch-rep"), {QStringLiteral("wg-old")}, QStringLiteral("First")));
    addChannel(channel(QStringLiteral("ch-rep"), {QStringLiteral("wg-n1"), QStringLiteral("wg-n2")},
                       QStringLiteral("Second")));

    auto event = m_host->send(0x128D, EventArgs::encode(QStringLiteral("ch-rep")));
    QCOMPARE(groupNamesOf(*ManagerTestHost::objectAnswer<QList<CSWorkGroupData>>(*event)),
             (QStringList{"Second group wg-n1", "Second group wg-n2"}));
    // The older channel's work group stays known by its id.
    event = m_host->send(0x128E, EventArgs::encode(QStringList{"wg-old", "wg-n2"}));
    QCOMPARE(groupNamesOf(*ManagerTestHost::objectAnswer<QList<CSWorkGroupData>>(*event)),
             (QStringList{"First group wg-old", "Second group wg-n2"}));
    QCOMPARE(CAgentManger::instance()->getChannel(QStringLiteral("ch-rep")).name, QStringLiteral("Second"));
}

void TestCAgentManger::addChannel_emptyIdChangesNothing()
{
    addChannel(channel(QString(), {QStringLiteral("wg-empty")}));
    auto event = m_host->send(0x128E, EventArgs::encode(QStringList{"wg-empty"}));
    QVERIFY(ManagerTestHost::objectAnswer<QList<CSWorkGroupData>>(*event)->isEmpty());
    event = m_host->send(0x128D, EventArgs::encode(QString()));
    QVERIFY(ManagerTestHost::objectAnswer<QList<CSWorkGroupData>>(*event)->isEmpty());
}

void TestCAgentManger::getWorkGroups_skipsUnknownAndEmptyIds()
{
    addChannel(channel(QStringLiteral("ch-g"), {QStringLiteral("wg-g1"), QStringLiteral("wg-g2")}, QStringLiteral("G")));
    auto event = m_host->send(0x128E, EventArgs::encode(QStringList{"wg-g2", "", "wg-unknown", "wg-g1"}));
    QCOMPARE(groupNamesOf(*ManagerTestHost::objectAnswer<QList<CSWorkGroupData>>(*event)),
             (QStringList{"G group wg-g2", "G group wg-g1"}));
}

void TestCAgentManger::updateAgentList_refilesUnderTheCurrentWorkGroups()
{
    updateAgents({agent(QStringLiteral("a-move"), {QStringLiteral("wg-A"), QStringLiteral("wg-B")}),
                  agent(QStringLiteral("a-other"), {QStringLiteral("wg-B")})},
                 true);
    AgentData moved = agent(QStringLiteral("a-move"), {QStringLiteral("wg-B")});
    moved.name = QStringLiteral("Moved");
    updateAgents({moved}, true);

    // Under B the old entry is replaced, and the newest comes first; under A it stays.
    const QList<AgentData> underB = askGroupAgents(QStringLiteral("wg-B"));
    QCOMPARE(jidsOf(underB), (QStringList{"a-move", "a-other"}));
    QCOMPARE(underB.first().name, QStringLiteral("Moved"));
    const QList<AgentData> underA = askGroupAgents(QStringLiteral("wg-A"));
    QCOMPARE(jidsOf(underA), QStringList{"a-move"});
    QCOMPARE(underA.first().name, QStringLiteral("Agent a-move"));

    QCOMPARE(m_host->db().rows("SELECT agentJid, name, workGroupId FROM cs_agentInfo ORDER BY agentJid"),
             (QStringList{"a-move|Moved|wg-B", "a-other|Agent a-other|wg-B"}));
    QCOMPARE(askAgent(QStringLiteral("a-move")).name, QStringLiteral("Moved"));
}

void TestCAgentManger::updateAgentList_bAllDecidesTheAccountFields_data()
{
    QTest::addColumn<bool>("bAll");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<int>("value1");
    QTest::newRow("bAll false keeps them") << false << QStringLiteral("user-a-all") << 11;
    QTest::newRow("bAll true overwrites them") << true << QStringLiteral("renamed") << 21;
}

void TestCAgentManger::updateAgentList_bAllDecidesTheAccountFields()
{
    QFETCH(bool, bAll);
    QFETCH(QString, userName);
    QFETCH(int, value1);
    const QString jid = QStringLiteral("a-all");
    updateAgents({agent(jid, {QStringLiteral("wg-all")})}, true);
    AgentData changed = agent(jid, {QStringLiteral("wg-all")});
    changed.userName = QStringLiteral("renamed");
    changed.agentValue1 = 21;
    changed.maxChats = 9;
    updateAgents({changed}, bAll);

    const AgentData stored = askAgent(jid);
    QCOMPARE(stored.userName, userName);
    QCOMPARE(stored.agentValue1, value1);
    QCOMPARE(stored.maxChats, 9);
    QCOMPARE(m_host->db().rows("SELECT userName, maxChats FROM cs_agentInfo WHERE agentJid = 'a-all'"),
             QStringList{userName + "|9"});
}

void TestCAgentManger::updateAgentList_nothingToSave_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("only empty jids") << agentsPayload({agent(QString(), {QStringLiteral("wg-z")})}, true);
    QTest::newRow("null list") << EventArgs::encode(qint64(0), true);
    QTest::newRow("flag missing") << EventArgs::encode(qint64(0));
}

void TestCAgentManger::updateAgentList_nothingToSave()
{
    QFETCH(QByteArray, data);
    m_host->send(0x12A2, data);
    m_host->drainDatabase();
    QCOMPARE(m_host->db().rows("SELECT agentJid FROM cs_agentInfo"), QStringList());
    QVERIFY(askGroupAgents(QStringLiteral("wg-z")).isEmpty());
}

void TestCAgentManger::myChannelAndWorkGroupAgents_followTheSignedOnAgent()
{
    const QString me = TestHostContext::userId();
    addChannel(channel(QStringLiteral("ch-mine"), {QStringLiteral("wg-m1"), QStringLiteral("wg-m2")},
                       QStringLiteral("Mine")));
    updateAgents({agent(QStringLiteral("a-both"), {QStringLiteral("wg-m1"), QStringLiteral("wg-m2")}),
                  agent(QStringLiteral("a-two"), {QStringLiteral("wg-m2")}),
                  agent(me, {QStringLiteral("wg-m1"), QString(), QStringLiteral("wg-m2")}, QStringLiteral("ch-mine"))},
                 true);

    auto event = m_host->send(0x12A3);
    QCOMPARE(ManagerTestHost::objectAnswer<CSChannelData>(*event)->name, QStringLiteral("Mine"));
    // Every agent of my work groups once, in the order first met, newest first per group.
    event = m_host->send(0x12A5);
    QCOMPARE(jidsOf(*ManagerTestHost::objectAnswer<QList<AgentData>>(*event)),
             (QStringList{me, "a-both", "a-two"}));
}

void TestCAgentManger::isWorkGroupOnline_asksThePresenceOfTheGroupsAgents_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("showAux");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<bool>("online");
    QTest::newRow("present without tags") << true << 1 << QStringList() << true;
    QTest::newRow("present with the group's tag") << true << 2 << QStringList{"x", "wg-on"} << true;
    QTest::newRow("present for other groups") << true << 1 << QStringList{"wg-other"} << false;
    QTest::newRow("not present") << true << 0 << QStringList() << false;
    QTest::newRow("nobody answers") << false << 1 << QStringList() << false;
}

void TestCAgentManger::isWorkGroupOnline_asksThePresenceOfTheGroupsAgents()
{
    QFETCH(bool, answered);
    QFETCH(int, showAux);
    QFETCH(QStringList, tags);
    QFETCH(bool, online);
    updateAgents({agent(QStringLiteral("a-on1"), {QStringLiteral("wg-on")}),
                  agent(QStringLiteral("a-on2"), {QStringLiteral("wg-on")})},
                 true);
    QStringList asked;
    m_host->receiver().answer = [&](BaseEvent &event) {
        if (event.command != 0x122D)
            return;
        asked = EventArgs(event.data).readTextList();
        if (!answered)
            return;
        auto *map = new QMap<QString, PresenceData>;
        map->insert(QStringLiteral("a-on1"), presence(QStringLiteral("a-on1"), 0, {}));
        map->insert(QStringLiteral("a-on2"), presence(QStringLiteral("a-on2"), showAux, tags));
        event.data = EventArgs::encode(EventArgs::addressOf(map));
    };
    auto event = m_host->send(0x12C0, EventArgs::encode(QStringLiteral("wg-on")));
    QCOMPARE(event->data, EventArgs::encode(online));
    QCOMPARE(asked, (QStringList{"a-on2", "a-on1"}));
    QCOMPARE(m_host->trace(), QStringList{"0x122d 5EE3221F"});
}

void TestCAgentManger::isWorkGroupOnline_withoutAgentsAsksNobody()
{
    auto event = m_host->send(0x12C0, EventArgs::encode(QStringLiteral("wg-empty-group")));
    QCOMPARE(event->data, EventArgs::encode(false));
    QCOMPARE(m_host->trace(), QStringList());
}

FRIENDMGR_TEST_MAIN(TestCAgentManger)
#include "tst_cagentmanger.moc"
