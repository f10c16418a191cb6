// The customer-service agents and the agent session ids of basicInfo.db:
// list saves that insert or update by jid, the work-group text, the reads,
// deletes, failures and a closed database.

#include <QtTest>

#include "db/core/DBConnectPool.h"
#include "db/messages/DBAgentInfo.h"
#include "db/messages/DBAgentSession.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

AgentData agent(const QString &jid, const QString &name, const QStringList &groups = {QStringLiteral("g1")},
                qint64 version = 1)
{
    AgentData data;
    data.agentJid = jid;
    data.name = name;
    data.userName = QStringLiteral("user-") + name;
    data.workGroupIds = groups;
    data.channelId = QStringLiteral("ch1");
    data.iconName = QStringLiteral("icon-") + name + QStringLiteral(".png");
    data.status = 2;
    data.maxChats = 8;
    data.version = version;
    return data;
}

QStringList agentRows(TestBasicInfoDatabase &db)
{
    return db.rows(QStringLiteral("SELECT agentJid, name, userName, workGroupId, channelId, iconName, status, "
                                  "maxChats, version FROM cs_agentInfo ORDER BY agentJid"));
}

void closeBasicInfo(TestBasicInfoDatabase &db)
{
    DBConnectPool::closeAllConnections();
    db.folder().closeBasicInfo();
    db.folder().removePool();
}

} // namespace

class TestDBAgentInfo : public QObject
{
    Q_OBJECT

private slots:
    void saveChannel_insertsUpdatesAndSkipsEmptyJids();
    void saveChannel_failingAgent_loggedOthersSaved();
    void workGroupText_data();
    void workGroupText();
    void getAgentInfoByJid_readsEveryField();
    void getAgentInfoByJid_unknownOrQuotedJid();
    void updateAndDeleteAgent();
    void agentSession_saveReplaceReadDelete();
    void agentSession_failuresLogged();
    void closedDatabase();
};

void TestDBAgentInfo::saveChannel_insertsUpdatesAndSkipsEmptyJids()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBAgentInfo::saveChannel({agent(QStringLiteral("a1@x"), QStringLiteral("Ann")),
                              agent(QString(), QStringLiteral("Nobody")),
                              agent(QStringLiteral("a1@x"), QStringLiteral("Anna"), {}, 5),
                              agent(QStringLiteral("b2@x"), QStringLiteral("Bob"))});
    QCOMPARE(agentRows(db),
             (QStringList{QStringLiteral("a1@x|Anna|user-Anna||ch1|icon-Anna.png|2|8|5"),
                          QStringLiteral("b2@x|Bob|user-Bob|g1|ch1|icon-Bob.png|2|8|1")}));
    QVERIFY(db.log().texts().isEmpty());
}

void TestDBAgentInfo::saveChannel_failingAgent_loggedOthersSaved()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    QVERIFY(db.failWritesOf(QStringLiteral("cs_agentInfo"), QStringLiteral("agentJid"), QStringLiteral("bad@x")));
    DBAgentInfo::saveChannel({agent(QStringLiteral("a@x"), QStringLiteral("A")),
                              agent(QStringLiteral("bad@x"), QStringLiteral("B")),
                              agent(QStringLiteral("c@x"), QStringLiteral("C"))});
    QCOMPARE(db.rows(QStringLiteral("SELECT agentJid FROM cs_agentInfo ORDER BY agentJid")),
             (QStringList{QStringLiteral("a@x"), QStringLiteral("c@x")}));
    QCOMPARE(db.log().count(LogLine::Error,
                            QStringLiteral("DBAgentInfo::saveChannel（）,ERROR:保存客服信息失败.getAgentJid=bad@x，数据库错误:")),
             1);

    // The update path of a stored agent logs its own text.
    db.log().clear();
    DBAgentInfo::saveChannel({agent(QStringLiteral("a@x"), QStringLiteral("A2"))});
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON cs_agentInfo "
                                   "BEGIN SELECT RAISE(ABORT, 'no'); END")));
    DBAgentInfo::saveChannel({agent(QStringLiteral("a@x"), QStringLiteral("A3"))});
    QVERIFY(db.log().contains(LogLine::Error,
                              QStringLiteral("DBAgentInfo::updateAgentInfo(),ERROR:更新客服信息失败.agentJid=a@x，数据库错误:")));
    QCOMPARE(db.value(QStringLiteral("SELECT name FROM cs_agentInfo WHERE agentJid = 'a@x'")), QStringLiteral("A2"));
}

void TestDBAgentInfo::workGroupText_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("readBack");
    QTest::newRow("empty id dropped") << QStringList{QStringLiteral("1"), QString(), QStringLiteral("2")}
                                      << QStringLiteral("1,2") << QStringList{QStringLiteral("1"), QStringLiteral("2")};
    QTest::newRow("no work group") << QStringList{} << QString() << QStringList{};
    QTest::newRow("only empty ids") << QStringList{QString(), QString()} << QString() << QStringList{};
    QTest::newRow("one") << QStringList{QStringLiteral("g")} << QStringLiteral("g") << QStringList{QStringLiteral("g")};
}

void TestDBAgentInfo::workGroupText()
{
    QFETCH(QStringList, groups);
    QFETCH(QString, stored);
    QFETCH(QStringList, readBack);
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBAgentInfo::saveChannel({agent(QStringLiteral("a@x"), QStringLiteral("A"), groups)});
    QCOMPARE(db.value(QStringLiteral("SELECT workGroupId FROM cs_agentInfo")), stored);
    QCOMPARE(DBAgentInfo::getAgentInfoByJid(QStringLiteral("a@x")).workGroupIds, readBack);
}

void TestDBAgentInfo::getAgentInfoByJid_readsEveryField()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBAgentInfo::saveChannel({agent(QStringLiteral("a@x"), QStringLiteral("Ann"), {QStringLiteral("g1")},
                                    Q_INT64_C(9876543210))});
    const AgentData read = DBAgentInfo::getAgentInfoByJid(QStringLiteral("a@x"));
    QCOMPARE(read.agentJid, QStringLiteral("a@x"));
    QCOMPARE(read.name, QStringLiteral("Ann"));
    QCOMPARE(read.userName, QStringLiteral("user-Ann"));
    QCOMPARE(read.workGroupIds, QStringList{QStringLiteral("g1")});
    QCOMPARE(read.channelId, QStringLiteral("ch1"));
    QCOMPARE(read.iconName, QStringLiteral("icon-Ann.png"));
    QCOMPARE(read.headImagePath, agentIconPath(QStringLiteral("icon-Ann.png")));
    QCOMPARE(read.status, 2);
    QCOMPARE(read.maxChats, 8);
    QCOMPARE(read.version, Q_INT64_C(9876543210));
    QCOMPARE(DBAgentInfo::getAgentVersion(QStringLiteral("a@x")), Q_INT64_C(9876543210));

    // An empty icon name gives the customer-service head image.
    AgentData plain = agent(QStringLiteral("b@x"), QStringLiteral("B"));
    plain.iconName.clear();
    DBAgentInfo::saveChannel({plain});
    QCOMPARE(DBAgentInfo::getAgentInfoByJid(QStringLiteral("b@x")).headImagePath,
             QStringLiteral("Resources/images/CommonCtrls/zmim_customer.png"));
}

void TestDBAgentInfo::getAgentInfoByJid_unknownOrQuotedJid()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    const AgentData none = DBAgentInfo::getAgentInfoByJid(QStringLiteral("nobody@x"));
    QVERIFY(none.agentJid.isEmpty());
    QCOMPARE(none.version, Q_INT64_C(-1));
    QCOMPARE(DBAgentInfo::getAgentVersion(QStringLiteral("nobody@x")), Q_INT64_C(0));

    const QString quoted = QStringLiteral("o'brien@x");
    DBAgentInfo::saveChannel({agent(quoted, QStringLiteral("O"))});
    DBAgentInfo::saveChannel({agent(quoted, QStringLiteral("O2"))});
    QCOMPARE(db.value(QStringLiteral("SELECT count(*) FROM cs_agentInfo")), QStringLiteral("1"));
    QCOMPARE(DBAgentInfo::getAgentInfoByJid(quoted).name, QStringLiteral("O2"));
    QVERIFY(db.log().texts().isEmpty());
}

void TestDBAgentInfo::updateAndDeleteAgent()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBAgentInfo::saveChannel({agent(QStringLiteral("a@x"), QStringLiteral("A")),
                              agent(QStringLiteral("b@x"), QStringLiteral("B"))});
    AgentData changed = agent(QStringLiteral("a@x"), QStringLiteral("Changed"), {QStringLiteral("g7")}, 3);
    DBAgentInfo::updateAgentInfo(changed);
    DBAgentInfo::updateAgentInfo(agent(QStringLiteral("ghost@x"), QStringLiteral("G")));
    DBAgentInfo::deleteAgent(QStringLiteral("b@x"));
    DBAgentInfo::deleteAgent(QStringLiteral("never@x"));
    QCOMPARE(agentRows(db), QStringList{QStringLiteral("a@x|Changed|user-Changed|g7|ch1|icon-Changed.png|2|8|3")});
    QVERIFY(db.log().texts().isEmpty());
}

void TestDBAgentInfo::agentSession_saveReplaceReadDelete()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBAgentSession::saveAgentSessionId(QString(), QStringLiteral("ignored"));
    DBAgentSession::saveAgentSessionId(QStringLiteral("s1"), QStringLiteral("as1"));
    DBAgentSession::saveAgentSessionId(QStringLiteral("s'2"), QStringLiteral("as2"));
    DBAgentSession::saveAgentSessionId(QStringLiteral("s1"), QStringLiteral("as1-new"));
    QCOMPARE(db.rows(QStringLiteral("SELECT sessionId, agentSessionId FROM cs_agent_session ORDER BY sessionId")),
             (QStringList{QStringLiteral("s'2|as2"), QStringLiteral("s1|as1-new")}));
    QCOMPARE(DBAgentSession::getAgentSessionId(QStringLiteral("s1")), QStringLiteral("as1-new"));
    QCOMPARE(DBAgentSession::getAgentSessionId(QStringLiteral("s'2")), QStringLiteral("as2"));
    QCOMPARE(DBAgentSession::getAgentSessionId(QStringLiteral("none")), QString());
    DBAgentSession::updateAgentSessionId(QStringLiteral("s'2"), QStringLiteral("as2b"));
    QCOMPARE(DBAgentSession::getAgentSessionId(QStringLiteral("s'2")), QStringLiteral("as2b"));
    DBAgentSession::deleteAgentSessionId(QStringLiteral("s1"));
    QCOMPARE(DBAgentSession::getAgentSessionId(QStringLiteral("s1")), QString());
    QVERIFY(db.log().texts().isEmpty());
}

void TestDBAgentInfo::agentSession_failuresLogged()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBAgentSession::saveAgentSessionId(QStringLiteral("s1"), QStringLiteral("a"));
    QVERIFY(db.failWritesOf(QStringLiteral("cs_agent_session"), QStringLiteral("sessionId"), QStringLiteral("s1")));
    QVERIFY(db.failWritesOf(QStringLiteral("cs_agent_session"), QStringLiteral("sessionId"), QStringLiteral("s2")));
    DBAgentSession::saveAgentSessionId(QStringLiteral("s1"), QStringLiteral("b"));
    DBAgentSession::saveAgentSessionId(QStringLiteral("s2"), QStringLiteral("c"));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBAgentSession::updateAgentSessionId(),ERROR:"
                                                             "更新客服会话信息失败.sessionId=s1，数据库错误:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBAgentSession::saveAgentSessionId(),ERROR:"
                                                             "保存agentSessionId信息失败.strSessionId=s2，数据库错误:")));
    QCOMPARE(DBAgentSession::getAgentSessionId(QStringLiteral("s1")), QStringLiteral("a"));
}

void TestDBAgentInfo::closedDatabase()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBAgentInfo::saveChannel({agent(QStringLiteral("a@x"), QStringLiteral("A"))});
    closeBasicInfo(db);
    DBAgentInfo::saveChannel({agent(QStringLiteral("b@x"), QStringLiteral("B"))});
    DBAgentInfo::deleteAgent(QStringLiteral("a@x"));
    DBAgentSession::saveAgentSessionId(QStringLiteral("s"), QStringLiteral("a"));
    QVERIFY(DBAgentInfo::getAgentInfoByJid(QStringLiteral("a@x")).agentJid.isEmpty());
    QCOMPARE(DBAgentInfo::getAgentVersion(QStringLiteral("a@x")), Q_INT64_C(0));
    QCOMPARE(DBAgentSession::getAgentSessionId(QStringLiteral("s")), QString());
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBAgentInfo::saveChannel（）,ERROR:保存客服信息失败.getAgentJid=b@x")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBAgentInfo::deleteAgent(),ERROR:删除客服信息失败.agentJid=a@x")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBAgentSession::saveAgentSessionId(),ERROR:")));
}

FRIENDMGR_TEST_MAIN(TestDBAgentInfo)
#include "tst_dbagentinfo.moc"
