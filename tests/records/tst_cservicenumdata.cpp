#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "records/CServiceNumData.h"
#include "tests/support/TestEnvironment.h"

namespace {

const char kServerPortrait[] = "Resources/images/FriendDetail/ic_portrait_server_90.png";

const char kFullService[] = R"({
  "iServiceCode": "S1", "name": "Help Desk", "description": "desc", "icon": "ic1",
  "subType": 2, "isSub": true, "isInteractive": true, "subject": "sub", "contactWay": "cw",
  "fold": true, "status": -1, "version": 7, "openWatermark": true, "companyCode": "C1",
  "menuList": [
    {"name": "A", "leaf": false, "type": 1, "value": "va", "pcLink": "pa", "moLink": "ma",
     "child": [
       {"name": "A1", "leaf": true, "type": 2, "value": "v1", "pcLink": "p1", "moLink": "m1",
        "child": [{"name": "kept out"}]},
       {"name": "", "leaf": true},
       {"name": "A2", "leaf": false, "child": [{"name": ""}, {"name": "A21", "leaf": true}]}
     ]},
    {"name": "", "leaf": false, "child": [{"name": "orphan"}]},
    {"name": "B", "leaf": true, "type": 3}
  ],
  "channel": {
    "id": "ch1", "name": "Channel", "welcome": "hello", "photoName": "ph",
    "version": 1700000000123, "agentCloseSession": true, "agentOpenSession": true,
    "agentForm": true, "enableRobot": true, "robotNickName": "bot", "robotIcon": "bi",
    "workgroupList": [{"id": "w1", "name": "W1", "welcome": "ww"}, {"id": "w2", "name": "W2"}]
  }
})";

Json::Value parsed(const char *text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        qFatal("test document does not parse: %s", text);
    return root;
}

int menuDepth(const QList<ServiceMenuData> &list)
{
    int deepest = 0;
    for (const ServiceMenuData &node : list)
        deepest = qMax(deepest, 1 + menuDepth(node.children));
    return deepest;
}

} // namespace

class TestCServiceNumData : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void fromJson_readsEveryMember();
    void fromJson_readsTheMenuTree();
    void fromJson_readsTheChannel();
    void fromJson_withoutChannel_data();
    void fromJson_withoutChannel();
    void fromJson_withoutIcon();
    void fromJson_wrongTypesReadNeutral();
    void fromJson_nonObjectChangesNothing_data();
    void fromJson_nonObjectChangesNothing();
    void channel_wrongTypedWorkgroups();
    void setIcon_data();
    void setIcon();
    void setMenuListJson_invalidChangesNothing();
    void setMenuListJson_appends();
    void setMenuListJson_nonArrayKeepsEntries();
    void parseMenuTreeJson_capsDepth();
    void copies_keepEverything();
    void channel_accessors();
};

void TestCServiceNumData::defaults()
{
    const CServiceNumData s;
    QCOMPARE(s.version, QStringLiteral("-1"));
    QCOMPARE(s.subType, 0);
    QCOMPARE(s.status, 0);
    QVERIFY(!s.isSub && !s.isInteractive && !s.fold && !s.serviceFlag && !s.openWatermark);
    QVERIFY(s.menuList.isEmpty() && s.menu.isEmpty() && s.code.isEmpty());
    QVERIFY(!s.channel.isLoaded);
    QCOMPARE(s.channel.version, qint64(0));
    QVERIFY(!s.channel.agentCloseSession && !s.channel.agentOpenSession && !s.channel.agentForm && !s.channel.enableRobot);
    const CSWorkGroupData g;
    QCOMPARE(g.status, -2);
    const ServiceMenuData m;
    QVERIFY(!m.leaf);
    QCOMPARE(m.type, 0);
    const DBServiceData row;
    QCOMPARE(row.version, QStringLiteral("-1"));
    QCOMPARE(row.subtype, 0);
    QVERIFY(!row.issub && !row.isInteractive && !row.isFold && !row.isOpenWaterMark);
    QVERIFY(row.servicecode.isEmpty() && row.companyCode.isEmpty());
}

void TestCServiceNumData::fromJson_readsEveryMember()
{
    const Json::Value object = parsed(kFullService);
    CServiceNumData s;
    QVERIFY(s.fromJson(object));
    QCOMPARE(s.code, QStringLiteral("S1"));
    QCOMPARE(s.name, QStringLiteral("Help Desk"));
    QCOMPARE(s.namePY, CChCharacterToPP::getPinyinInitials(QStringLiteral("Help Desk")));
    QCOMPARE(s.description, QStringLiteral("desc"));
    QCOMPARE(s.icon, QStringLiteral("ic1"));
    QCOMPARE(s.headImagePath, CommonFun::getHeadImagePath(QStringLiteral("ic1")));
    QCOMPARE(s.subType, 2);
    QVERIFY(s.isSub);
    QVERIFY(s.isInteractive);
    QCOMPARE(s.subject, QStringLiteral("sub"));
    QCOMPARE(s.contactWay, QStringLiteral("cw"));
    QVERIFY(s.fold);
    QCOMPARE(s.status, -1);
    QCOMPARE(s.version, QStringLiteral("7"));
    QVERIFY(s.openWatermark);
    QCOMPARE(s.companyCode, QStringLiteral("C1"));
    QVERIFY(!s.serviceFlag);
    // The menu text is the library's styled form of the "menuList" value.
    Json::StyledWriter writer;
    QCOMPARE(s.menu, QString::fromStdString(writer.write(object["menuList"])));
    QVERIFY(s.menu.startsWith(QLatin1String("[\n   {\n      \"child\" : [")));
}

void TestCServiceNumData::fromJson_readsTheMenuTree()
{
    CServiceNumData s;
    QVERIFY(s.fromJson(parsed(kFullService)));
    QCOMPARE(s.menuList.size(), 2);
    const ServiceMenuData &a = s.menuList.at(0);
    QCOMPARE(a.name, QStringLiteral("A"));
    QVERIFY(!a.leaf);
    QCOMPARE(a.type, 1);
    QCOMPARE(a.value, QStringLiteral("va"));
    QCOMPARE(a.pcLink, QStringLiteral("pa"));
    QCOMPARE(a.moLink, QStringLiteral("ma"));
    QCOMPARE(a.children.size(), 2);
    const ServiceMenuData &a1 = a.children.at(0);
    QCOMPARE(a1.name, QStringLiteral("A1"));
    QVERIFY(a1.leaf);
    QCOMPARE(a1.type, 2);
    QCOMPARE(a1.value, QStringLiteral("v1"));
    QCOMPARE(a1.pcLink, QStringLiteral("p1"));
    QCOMPARE(a1.moLink, QStringLiteral("m1"));
    QVERIFY2(a1.children.isEmpty(), "a leaf keeps no children even when the object lists some");
    const ServiceMenuData &a2 = a.children.at(1);
    QCOMPARE(a2.name, QStringLiteral("A2"));
    QCOMPARE(a2.children.size(), 1);
    QCOMPARE(a2.children.at(0).name, QStringLiteral("A21"));
    QCOMPARE(s.menuList.at(1).name, QStringLiteral("B"));
    QCOMPARE(s.menuList.at(1).type, 3);
}

void TestCServiceNumData::fromJson_readsTheChannel()
{
    CServiceNumData s;
    QVERIFY(s.fromJson(parsed(kFullService)));
    const CSChannelData &c = s.channel;
    QVERIFY(c.isLoaded);
    QCOMPARE(c.channelId, QStringLiteral("ch1"));
    QCOMPARE(c.name, QStringLiteral("Channel"));
    QCOMPARE(c.namePY, CChCharacterToPP::getPinyinInitials(QStringLiteral("Channel")));
    QCOMPARE(c.welcome, QStringLiteral("hello"));
    QCOMPARE(c.photoName, QStringLiteral("ph"));
    QCOMPARE(c.version, Q_INT64_C(1700000000123));
    QVERIFY(c.agentCloseSession && c.agentOpenSession && c.agentForm && c.enableRobot);
    QCOMPARE(c.robotNickName, QStringLiteral("bot"));
    QCOMPARE(c.robotIcon, QStringLiteral("bi"));
    QCOMPARE(c.workgroupList.size(), 2);
    const CSWorkGroupData &w1 = c.workgroupList.at(0);
    QCOMPARE(w1.workgroupId, QStringLiteral("w1"));
    QCOMPARE(w1.workgroupName, QStringLiteral("W1"));
    QCOMPARE(w1.welcome, QStringLiteral("ww"));
    QCOMPARE(w1.channelId, QStringLiteral("ch1"));
    QCOMPARE(w1.status, -2);
    QCOMPARE(c.workgroupList.at(1).workgroupId, QStringLiteral("w2"));
    QVERIFY(c.workgroupList.at(1).welcome.isEmpty());
    QCOMPARE(c.workgroupList.at(1).status, -2);
}

void TestCServiceNumData::fromJson_withoutChannel_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("missing") << QByteArray(R"({"iServiceCode":"S2"})");
    QTest::newRow("null") << QByteArray(R"({"iServiceCode":"S2","channel":null})");
    QTest::newRow("text") << QByteArray(R"({"iServiceCode":"S2","channel":"ch"})");
    QTest::newRow("array") << QByteArray(R"({"iServiceCode":"S2","channel":[{"id":"x"}]})");
}

void TestCServiceNumData::fromJson_withoutChannel()
{
    QFETCH(QByteArray, document);
    CServiceNumData s;
    QVERIFY(s.fromJson(parsed(document.constData())));
    QCOMPARE(s.code, QStringLiteral("S2"));
    QVERIFY(!s.channel.isLoaded);
    QVERIFY(s.channel.channelId.isEmpty());
    QVERIFY(s.channel.workgroupList.isEmpty());
}

void TestCServiceNumData::fromJson_withoutIcon()
{
    CServiceNumData s;
    QVERIFY(s.fromJson(parsed(R"({"iServiceCode":"S3"})")));
    QVERIFY(s.icon.isEmpty());
    QCOMPARE(s.headImagePath, QString::fromLatin1(kServerPortrait));
    // A missing "menuList" is written as the styled form of null; no entries.
    QCOMPARE(s.menu, QStringLiteral("null\n"));
    QVERIFY(s.menuList.isEmpty());
    QVERIFY2(s.version.isEmpty(), "a missing version reads as the empty text");
}

void TestCServiceNumData::fromJson_wrongTypesReadNeutral()
{
    const char *document = R"({
        "iServiceCode": {"a": 1}, "name": [1, 2], "description": 12, "icon": {},
        "subType": "3", "isSub": "true", "isInteractive": 1, "status": "x", "version": 2.5,
        "fold": [], "openWatermark": null, "companyCode": true,
        "menuList": {"name": "not a list"},
        "channel": {"id": 5, "name": {}, "version": "12", "workgroupList": "none", "agentForm": 0}
    })";
    CServiceNumData s;
    QVERIFY(s.fromJson(parsed(document)));
    QVERIFY(s.code.isEmpty());
    QVERIFY(s.name.isEmpty());
    QCOMPARE(s.description, QStringLiteral("12"));
    QVERIFY(s.icon.isEmpty());
    QCOMPARE(s.headImagePath, QString::fromLatin1(kServerPortrait));
    QCOMPARE(s.subType, 0);
    QVERIFY(!s.isSub);
    QVERIFY(s.isInteractive);
    QCOMPARE(s.status, 0);
    QCOMPARE(s.version, QStringLiteral("2.5"));
    QVERIFY(!s.fold && !s.openWatermark);
    QCOMPARE(s.companyCode, QStringLiteral("true"));
    QVERIFY(s.menuList.isEmpty());
    QCOMPARE(s.menu, QStringLiteral("{\n   \"name\" : \"not a list\"\n}\n"));
    QVERIFY(s.channel.isLoaded);
    QCOMPARE(s.channel.channelId, QStringLiteral("5"));
    QVERIFY(s.channel.name.isEmpty());
    QCOMPARE(s.channel.version, qint64(0));
    QVERIFY(s.channel.workgroupList.isEmpty());
    QVERIFY(!s.channel.agentForm);
}

void TestCServiceNumData::fromJson_nonObjectChangesNothing_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("array") << QByteArray(R"([{"iServiceCode":"S9"}])");
    QTest::newRow("text") << QByteArray(R"("S9")");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("number") << QByteArray("9");
}

void TestCServiceNumData::fromJson_nonObjectChangesNothing()
{
    QFETCH(QByteArray, document);
    CServiceNumData s;
    s.code = QStringLiteral("kept");
    s.setIcon(QStringLiteral("icon"));
    QVERIFY(!s.fromJson(parsed(document.constData())));
    QCOMPARE(s.code, QStringLiteral("kept"));
    QCOMPARE(s.icon, QStringLiteral("icon"));
    QCOMPARE(s.version, QStringLiteral("-1"));
    QVERIFY(s.menu.isEmpty());
}

void TestCServiceNumData::channel_wrongTypedWorkgroups()
{
    CServiceNumData s;
    parseChannelJson(s, parsed(R"({"id":"c","workgroupList":[1,"a",null,[],{"id":"w"}]})"));
    QVERIFY(s.channel.isLoaded);
    QCOMPARE(s.channel.workgroupList.size(), 1);
    QCOMPARE(s.channel.workgroupList.at(0).workgroupId, QStringLiteral("w"));
    QCOMPARE(s.channel.workgroupList.at(0).channelId, QStringLiteral("c"));

    // A second channel replaces the first whole.
    parseChannelJson(s, parsed(R"({"id":"d"})"));
    QCOMPARE(s.channel.channelId, QStringLiteral("d"));
    QVERIFY(s.channel.workgroupList.isEmpty());
}

void TestCServiceNumData::setIcon_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("headImagePath");
    QTest::newRow("empty") << QString() << QString::fromLatin1(kServerPortrait);
    QTest::newRow("server portrait") << QString::fromLatin1(kServerPortrait) << QString::fromLatin1(kServerPortrait);
    QTest::newRow("server name") << QStringLiteral("svc9") << CommonFun::getHeadImagePath(QStringLiteral("svc9"));
}

void TestCServiceNumData::setIcon()
{
    QFETCH(QString, icon);
    QFETCH(QString, headImagePath);
    CServiceNumData s;
    s.setIcon(icon);
    QCOMPARE(s.icon, icon);
    QCOMPARE(s.headImagePath, headImagePath);
}

void TestCServiceNumData::setMenuListJson_invalidChangesNothing()
{
    CServiceNumData s;
    s.setMenuListJson(QStringLiteral(R"([{"name":"M"}])"));
    const QString menuBefore = s.menu;
    s.setMenuListJson(QStringLiteral("[{\"name\":"));
    s.setMenuListJson(QString());
    s.setMenuListJson(QStringLiteral("not json"));
    QCOMPARE(s.menu, menuBefore);
    QCOMPARE(s.menuList.size(), 1);
    QCOMPARE(s.menuList.at(0).name, QStringLiteral("M"));
}

void TestCServiceNumData::setMenuListJson_appends()
{
    CServiceNumData s;
    const QString first = QStringLiteral(R"([{"name":"A","leaf":true},{"name":""}])");
    const QString second = QStringLiteral(R"([{"name":"B","leaf":false,"child":[{"name":"B1","leaf":true}]}])");
    s.setMenuListJson(first);
    QCOMPARE(s.menu, first);
    QCOMPARE(s.menuList.size(), 1);
    s.setMenuListJson(second);
    QCOMPARE(s.menu, second);
    QCOMPARE(s.menuList.size(), 2);
    QCOMPARE(s.menuList.at(0).name, QStringLiteral("A"));
    QCOMPARE(s.menuList.at(1).name, QStringLiteral("B"));
    QCOMPARE(s.menuList.at(1).children.size(), 1);
}

void TestCServiceNumData::setMenuListJson_nonArrayKeepsEntries()
{
    CServiceNumData s;
    s.setMenuListJson(QStringLiteral(R"([{"name":"A"}])"));
    s.setMenuListJson(QStringLiteral(R"({"name":"B"})"));
    QCOMPARE(s.menu, QStringLiteral(R"({"name":"B"})"));
    QCOMPARE(s.menuList.size(), 1);
}

void TestCServiceNumData::parseMenuTreeJson_capsDepth()
{
    // A chain of 300 nested menus, built directly (not through the parser's cap).
    Json::Value root(Json::objectValue);
    Json::Value *node = &root;
    for (int i = 0; i < 300; ++i) {
        (*node)["name"] = "n";
        (*node)["leaf"] = false;
        Json::Value &child = (*node)["child"][0];
        node = &child;
    }
    (*node)["name"] = "last";
    (*node)["leaf"] = true;
    ServiceMenuData top;
    parseMenuTreeJson(top, root);
    QCOMPARE(top.name, QStringLiteral("n"));
    const int depth = 1 + menuDepth(top.children);
    QVERIFY2(depth >= 30 && depth <= 33, qPrintable(QString::number(depth)));

    Json::Value list(Json::arrayValue);
    list.append(root);
    CServiceNumData s;
    s.setMenuListJson(SafeJson::writeCompact(list));
    QVERIFY2(s.menuList.isEmpty(), "text nested past the parser's cap does not parse");
    Json::Value holder(Json::objectValue);
    holder["menuList"] = list;
    QVERIFY(s.fromJson(holder));
    QVERIFY(menuDepth(s.menuList) <= 33);
}

void TestCServiceNumData::copies_keepEverything()
{
    CServiceNumData s;
    QVERIFY(s.fromJson(parsed(kFullService)));
    s.serviceFlag = true;
    CServiceNumData assigned;
    assigned = s;
    const QMap<QString, CServiceNumData> map{{s.code, s}};
    for (const CServiceNumData &c : {CServiceNumData(s), assigned, map.first()}) {
        QCOMPARE(c.code, s.code);
        QCOMPARE(c.name, s.name);
        QCOMPARE(c.namePY, s.namePY);
        QCOMPARE(c.description, s.description);
        QCOMPARE(c.icon, s.icon);
        QCOMPARE(c.headImagePath, s.headImagePath);
        QCOMPARE(c.subType, s.subType);
        QCOMPARE(c.isSub, s.isSub);
        QCOMPARE(c.isInteractive, s.isInteractive);
        QCOMPARE(c.subject, s.subject);
        QCOMPARE(c.contactWay, s.contactWay);
        QCOMPARE(c.companyCode, s.companyCode);
        QCOMPARE(c.menuList.size(), s.menuList.size());
        QCOMPARE(c.menuList.at(0).children.at(1).children.at(0).name, QStringLiteral("A21"));
        QCOMPARE(c.menu, s.menu);
        QCOMPARE(c.fold, s.fold);
        QCOMPARE(c.serviceFlag, true);
        QCOMPARE(c.status, s.status);
        QCOMPARE(c.version, s.version);
        QCOMPARE(c.openWatermark, s.openWatermark);
        QCOMPARE(c.channel.channelId, s.channel.channelId);
        QCOMPARE(c.channel.version, s.channel.version);
        QCOMPARE(c.channel.isLoaded, true);
        QCOMPARE(c.channel.workgroupList.size(), 2);
        QCOMPARE(c.channel.robotIcon, s.channel.robotIcon);
    }
}

void TestCServiceNumData::channel_accessors()
{
    CSChannelData c;
    c.setChannelId(QStringLiteral("id"));
    c.setName(QStringLiteral("n"));
    c.setPhotoName(QStringLiteral("p"));
    c.setWelcome(QStringLiteral("w"));
    c.setNamePY(QStringLiteral("py"));
    c.setRobotNickName(QStringLiteral("r"));
    c.setRobotIcon(QStringLiteral("ri"));
    QCOMPARE(c.getChannelId(), QStringLiteral("id"));
    QCOMPARE(c.getName(), QStringLiteral("n"));
    QCOMPARE(c.getPhotoName(), QStringLiteral("p"));
    QCOMPARE(c.getWelcome(), QStringLiteral("w"));
    QCOMPARE(c.getNamePY(), QStringLiteral("py"));
    QCOMPARE(c.getRobotNickName(), QStringLiteral("r"));
    QCOMPARE(c.getRobotIcon(), QStringLiteral("ri"));
    CSWorkGroupData g;
    g.setWorkgroupId(QStringLiteral("g"));
    g.setChannelId(QStringLiteral("id"));
    g.setWorkgroupName(QStringLiteral("gn"));
    g.setWelcome(QStringLiteral("gw"));
    QCOMPARE(g.getWorkgroupId(), QStringLiteral("g"));
    QCOMPARE(g.getChannelId(), QStringLiteral("id"));
    QCOMPARE(g.getWorkgroupName(), QStringLiteral("gn"));
    QCOMPARE(g.getWelcome(), QStringLiteral("gw"));
    c.workgroupList.append(g);
    c.isLoaded = true;
    CSChannelData moved;
    moved = CSChannelData(c);
    QCOMPARE(moved.getChannelId(), QStringLiteral("id"));
    QCOMPARE(moved.workgroupList.size(), 1);
    QVERIFY(moved.isLoaded);
}

FRIENDMGR_TEST_MAIN(TestCServiceNumData)
#include "tst_cservicenumdata.moc"
