/*
 * Checks the agent record and the quick reply record as plain value types: their defaults, what a
 * copy carries, what equality looks at, and how an icon name becomes a picture path. Qt Test runs
 * the private slots one by one, and each slot builds its own records, so the tests share no state.
 * The one data-driven pair is setIcon_data, which fills the rows, and setIcon, which runs once per
 * row.
 */
#include "common/CommonFun.h"
#include "records/AgentData.h"
#include "tests/support/TestEnvironment.h"

namespace {
const char kCustomerIcon[] = "Resources/images/CommonCtrls/zmim_customer.png";
}

class TestAgentData : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void copiesKeepEveryMember();
    void equalityComparesJidOnly();
    void setIcon_data();
    void setIcon();
    void accessors();
    void quickReply_defaultsAndCopies();
};

void TestAgentData::defaults()
{
    const AgentData a;
    QCOMPARE(a.version, qint64(-1));
    QCOMPARE(a.agentValue1, 0);
    QCOMPARE(a.agentValue2, 0);
    QCOMPARE(a.maxChats, 0);
    QCOMPARE(a.status, 0);
    QVERIFY(a.agentJid.isEmpty() && a.iconName.isEmpty() && a.headImagePath.isEmpty());
    QVERIFY(a.workGroupIds.isEmpty());
}

void TestAgentData::copiesKeepEveryMember()
{
    AgentData a;
    a.agentJid = QStringLiteral("agent@im");
    a.userName = QStringLiteral("user");
    a.workGroupIds = QStringList{QStringLiteral("w1"), QStringLiteral("w2")};
    a.channelId = QStringLiteral("ch");
    a.name = QStringLiteral("Agent");
    a.iconName = QStringLiteral("icon");
    a.headImagePath = QStringLiteral("/h.jpg");
    a.agentValue1 = 1;
    a.agentValue2 = 2;
    a.maxChats = 3;
    a.status = 4;
    // This value needs more than 32 bits (2^32 is 4294967296), so a copy that narrowed version to
    // an int would fail the comparison below.
    a.version = Q_INT64_C(1700000000000);
    AgentData assigned;
    assigned = a;
    const QList<AgentData> list{a};
    // One loop covers copy construction, assignment and passage through a QList. Fields are
    // compared one at a time because operator== looks at agentJid alone and would pass even if the
    // other members were lost.
    for (const AgentData &c : {AgentData(a), assigned, list.first()}) {
        QCOMPARE(c.agentJid, a.agentJid);
        QCOMPARE(c.userName, a.userName);
        QCOMPARE(c.workGroupIds, a.workGroupIds);
        QCOMPARE(c.channelId, a.channelId);
        QCOMPARE(c.name, a.name);
        QCOMPARE(c.iconName, a.iconName);
        QCOMPARE(c.headImagePath, a.headImagePath);
        QCOMPARE(c.agentValue1, 1);
        QCOMPARE(c.agentValue2, 2);
        QCOMPARE(c.maxChats, 3);
        QCOMPARE(c.status, 4);
        QCOMPARE(c.version, a.version);
    }
}

void TestAgentData::equalityComparesJidOnly()
{
    AgentData a;
    AgentData b;
    a.agentJid = b.agentJid = QStringLiteral("agent@im");
    a.workGroupIds = QStringList{QStringLiteral("w1")};
    b.workGroupIds = QStringList{QStringLiteral("w2")};
    // The work groups differ (w1 and w2), yet the records are equal. Qt container searches such as
    // QList::indexOf use operator==, so they find an agent by jid whatever its other fields hold.
    QVERIFY(a == b);
    b.agentJid = QStringLiteral("other@im");
    QVERIFY(!(a == b));
}

void TestAgentData::setIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("headImagePath");
    // An empty name falls back to the customer icon, and the icon's own path passes through
    // unchanged; agent7 goes through getHeadImagePath.
    QTest::newRow("empty") << QString() << QString::fromLatin1(kCustomerIcon);
    QTest::newRow("default icon") << QString::fromLatin1(kCustomerIcon) << QString::fromLatin1(kCustomerIcon);
    QTest::newRow("server name") << QStringLiteral("agent7") << CommonFun::getHeadImagePath(QStringLiteral("agent7"));
}

void TestAgentData::setIcon()
{
    QFETCH(QString, name);
    QFETCH(QString, headImagePath);
    AgentData a;
    a.setIcon(name);
    // iconName keeps the name as given, so in the empty row it stays empty while headImagePath
    // holds the fallback.
    QCOMPARE(a.iconName, name);
    QCOMPARE(a.headImagePath, headImagePath);
    QCOMPARE(agentIconPath(name), headImagePath);
}

void TestAgentData::accessors()
{
    AgentData a;
    a.setAgentJid(QStringLiteral("j"));
    a.setUserName(QStringLiteral("u"));
    a.setChannelId(QStringLiteral("c"));
    a.setName(QStringLiteral("n"));
    a.setIconName(QStringLiteral("i"));
    a.setHeadImagePath(QStringLiteral("h"));
    QCOMPARE(a.getAgentJid(), QStringLiteral("j"));
    QCOMPARE(a.getUserName(), QStringLiteral("u"));
    QCOMPARE(a.getChannelId(), QStringLiteral("c"));
    QCOMPARE(a.getName(), QStringLiteral("n"));
    QCOMPARE(a.getIconName(), QStringLiteral("i"));
    QCOMPARE(a.getHeadImagePath(), QStringLiteral("h"));
}

void TestAgentData::quickReply_defaultsAndCopies()
{
    CstSrvQukRplyData r;
    QVERIFY(!r.replyFlag);
    QVERIFY(r.replyText1.isEmpty() && r.replyText4.isEmpty());
    r.replyText1 = QStringLiteral("1");
    r.replyFlag = true;
    r.replyText2 = QStringLiteral("2");
    r.replyText3 = QStringLiteral("3");
    r.replyText4 = QStringLiteral("4");
    const CstSrvQukRplyData c(r);
    QCOMPARE(c.replyText1, QStringLiteral("1"));
    QVERIFY(c.replyFlag);
    QCOMPARE(c.replyText2, QStringLiteral("2"));
    QCOMPARE(c.replyText3, QStringLiteral("3"));
    QCOMPARE(c.replyText4, QStringLiteral("4"));
}

FRIENDMGR_TEST_MAIN(TestAgentData)
#include "tst_agentdata.moc"
