// The content dispatcher and the JSON content reader: every kind, the exact
// title and text of every team notice, and inputs of the wrong type or
// nesting that must decode without a crash.
#include "common/CommonFun.h"
#include "env/UserConfig.h"
#include "msgcodec/MessageContentData.h"
#include "records/FriendData.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <memory>

namespace {

// The signed-on user's company code (TestHostContext) and employee code.
const char kMy[] = "COMP01";
const char kMyEmployeeCode[] = "E1";

QString my()
{
    return QString::fromLatin1(kMy);
}

} // namespace

class TestMessageContentDataJson : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void plainText_inBothKindForms_data();
    void plainText_inBothKindForms();
    void linkCard_entriesTakeTheCardSize();
    void file();
    void requestLink_setsStatusThree();
    void textWithImages_setsTheSaveFolder();
    void textWithoutImages_stillSetsTheSaveFolder();
    void reference();
    void kindAndAtOnlyFromTheirTypes();
    void notJson_becomesPlainText_data();
    void notJson_becomesPlainText();
    void dispatcher_byFirstCharacter();
    void listsAreAppended();

    void teamNotices_data();
    void teamNotices();
    void teamNotice_otherFieldsStored();

    void unusualInputs_data();
    void unusualInputs();

private:
    std::unique_ptr<TestHostContext> m_host;
    UserConfig m_config;
};

void TestMessageContentDataJson::initTestCase()
{
    m_host = std::make_unique<TestHostContext>();
    QCOMPARE(m_host->companyCode(), my());
    m_config.fileRecFolder = QStringLiteral("/home/u/接收文件");
    m_host->context().setUserFolders(&m_config);
    MyProfileData profile;
    profile.vcard.accountno = QString::fromLatin1(kMyEmployeeCode);
    m_host->context().setMyProfile(profile);
}

void TestMessageContentDataJson::cleanupTestCase()
{
    m_host.reset();
}

void TestMessageContentDataJson::plainText_inBothKindForms_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("number") << QStringLiteral("{\"tp\":1,\"t\":\"标题\",\"c\":\"内容 a\\\"b\"}");
    QTest::newRow("text") << QStringLiteral("{\"tp\":\"1\",\"t\":\"标题\",\"c\":\"内容 a\\\"b\"}");
    QTest::newRow("whole real") << QStringLiteral("{\"tp\":1.0,\"t\":\"标题\",\"c\":\"内容 a\\\"b\"}");
}

void TestMessageContentDataJson::plainText_inBothKindForms()
{
    QFETCH(QString, json);
    MessageContentData content;
    content.fd = true;
    content.parseJsonContent(json);
    QCOMPARE(content.tp, QStringLiteral("1"));
    QCOMPARE(content.t, QStringLiteral("标题"));
    QCOMPARE(content.c, QStringLiteral("内容 a\"b"));
    QVERIFY(content.fd);
}

void TestMessageContentDataJson::linkCard_entriesTakeTheCardSize()
{
    MessageContentData content;
    content.parseJsonContent(QStringLiteral(
        "{\"tp\":2,\"t\":\"卡片\",\"c\":\"说明\",\"img\":\"i\",\"hlk\":\"h\",\"plk\":\"p\",\"mlk\":\"m\",\"w\":100,\"h\":50,"
        "\"lb\":\"标签\",\"items\":[{\"t\":\"一\",\"c\":\"c1\",\"img\":\"i1\",\"hlk\":\"h1\",\"plk\":\"p1\",\"mlk\":\"m1\","
        "\"w\":7,\"h\":8},{\"t\":\"二\",\"w\":9,\"h\":10}]}"));
    QCOMPARE(content.tp, QStringLiteral("2"));
    QCOMPARE(content.t, QStringLiteral("卡片"));
    QCOMPARE(content.c, QStringLiteral("说明"));
    QCOMPARE(content.img, QStringLiteral("i"));
    QCOMPARE(content.hlk, QStringLiteral("h"));
    QCOMPARE(content.plk, QStringLiteral("p"));
    QCOMPARE(content.mlk, QStringLiteral("m"));
    QCOMPARE(content.lb, QStringLiteral("标签"));
    QCOMPARE(content.w, 100);
    QCOMPARE(content.h, 50);
    QCOMPARE(content.items.size(), 2);
    const MessageCardEntryData &first = content.items.at(0);
    QCOMPARE(first.t, QStringLiteral("一"));
    QCOMPARE(first.c, QStringLiteral("c1"));
    QCOMPARE(first.img, QStringLiteral("i1"));
    QCOMPARE(first.hlk, QStringLiteral("h1"));
    QCOMPARE(first.plk, QStringLiteral("p1"));
    QCOMPARE(first.mlk, QStringLiteral("m1"));
    for (const MessageCardEntryData &entry : content.items) {
        QCOMPARE(entry.w, 100);
        QCOMPARE(entry.h, 50);
    }
    QCOMPARE(content.items.at(1).t, QStringLiteral("二"));
    QVERIFY(content.items.at(1).c.isEmpty());
}

void TestMessageContentDataJson::file()
{
    MessageContentData content;
    content.parseJsonContent(QStringLiteral("{\"tp\":3,\"fn\":\"报告.pdf\",\"obj\":\"o1\",\"du\":12,\"t\":\"not read\"}"));
    QCOMPARE(content.tp, QStringLiteral("3"));
    QCOMPARE(content.fn, QStringLiteral("报告.pdf"));
    QCOMPARE(content.obj, QStringLiteral("o1"));
    QCOMPARE(content.du, 12);
    QVERIFY(content.t.isEmpty());
}

void TestMessageContentDataJson::requestLink_setsStatusThree()
{
    MessageContentData content;
    content.parseJsonContent(QStringLiteral(
        "{\"tp\":5,\"t\":\"审批\",\"c\":\"请审批\",\"reqId\":\"r1\",\"hlk\":\"h\",\"plk\":\"p\",\"mlk\":\"m\",\"status\":1}"));
    QCOMPARE(content.status, 3);
    QCOMPARE(content.t, QStringLiteral("审批"));
    QCOMPARE(content.c, QStringLiteral("请审批"));
    QCOMPARE(content.reqId, QStringLiteral("r1"));
    QCOMPARE(content.hlk, QStringLiteral("h"));
    QCOMPARE(content.plk, QStringLiteral("p"));
    QCOMPARE(content.mlk, QStringLiteral("m"));
}

void TestMessageContentDataJson::textWithImages_setsTheSaveFolder()
{
    MessageContentData content;
    content.parseJsonContent(QStringLiteral(
        "{\"tp\":7,\"t\":\"图\",\"c\":\"看{@img}\",\"imgs\":[{\"id\":\"p1\",\"fid\":\"f1\",\"sz\":5000000000,\"w\":640,"
        "\"h\":480,\"type\":2,\"tp\":9,\"pkid\":\"k\"},{\"id\":7}]}"));
    QCOMPARE(content.imgs.size(), 2);
    const MessageImageData &image = content.imgs.at(0);
    QCOMPARE(image.id, QStringLiteral("p1"));
    QCOMPARE(image.fid, QStringLiteral("f1"));
    QCOMPARE(image.sz, Q_INT64_C(5000000000));
    QCOMPARE(image.w, 640);
    QCOMPARE(image.h, 480);
    QCOMPARE(image.tp, 2);
    QVERIFY(image.pkid.isEmpty());
    QCOMPARE(content.imgs.at(1).id, QStringLiteral("7"));
    QCOMPARE(content.localFolder, m_config.fileRecFolder);
    QCOMPARE(content.c, QStringLiteral("看{@img}"));
}

void TestMessageContentDataJson::textWithoutImages_stillSetsTheSaveFolder()
{
    MessageContentData content;
    content.parseJsonContent(QStringLiteral("{\"tp\":\"7\",\"t\":\"图\"}"));
    QVERIFY(content.imgs.isEmpty());
    QCOMPARE(content.localFolder, m_config.fileRecFolder);
}

void TestMessageContentDataJson::reference()
{
    MessageContentData content;
    content.parseJsonContent(QStringLiteral("{\"tp\":11,\"s\":\"src\",\"ak\":\"key\",\"rId\":\"r\",\"r\":\"回复\"}"));
    QCOMPARE(content.s, QStringLiteral("src"));
    QCOMPARE(content.ak, QStringLiteral("key"));
    QCOMPARE(content.rId, QStringLiteral("r"));
    QCOMPARE(content.r, QStringLiteral("回复"));
}

void TestMessageContentDataJson::kindAndAtOnlyFromTheirTypes()
{
    MessageContentData content;
    content.tp = QStringLiteral("1");
    content.at = QStringLiteral("old");
    content.parseJsonContent(QStringLiteral("{\"tp\":true,\"at\":5,\"c\":\"x\"}"));
    QCOMPARE(content.tp, QStringLiteral("1"));
    QCOMPARE(content.at, QStringLiteral("old"));
    QCOMPARE(content.c, QStringLiteral("x"));

    content.parseJsonContent(QStringLiteral("{\"tp\":4294967296,\"at\":\"u1,u2\",\"c\":\"y\"}"));
    QCOMPARE(content.tp, QStringLiteral("1"));
    QCOMPARE(content.at, QStringLiteral("u1,u2"));
    QCOMPARE(content.c, QStringLiteral("y"));
}

void TestMessageContentDataJson::notJson_becomesPlainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("unclosed") << QStringLiteral("{\"tp\":1,\"c\":\"x\"");
    QTest::newRow("brace text") << QStringLiteral("{笑脸} 你好");
    QTest::newRow("too deep") << QStringLiteral("{\"a\":").repeated(200) + QStringLiteral("1") + QStringLiteral("}").repeated(200);
}

void TestMessageContentDataJson::notJson_becomesPlainText()
{
    QFETCH(QString, text);
    MessageContentData content;
    content.t = QStringLiteral("kept");
    content.parseJsonContent(text);
    QCOMPARE(content.tp, QStringLiteral("1"));
    QCOMPARE(content.c, text);
    QCOMPARE(content.t, QStringLiteral("kept"));
}

void TestMessageContentDataJson::dispatcher_byFirstCharacter()
{
    MessageContentData json;
    json.parseMessageContent(QStringLiteral("{\"tp\":3,\"fn\":\"a  b\"}"));
    QCOMPARE(json.tp, QStringLiteral("3"));
    QCOMPARE(json.fn, QStringLiteral("a  b"));

    // A leading blank sends a JSON object to the card reader, which shows it
    // as plain text.
    MessageContentData spaced;
    spaced.parseMessageContent(QStringLiteral(" {\"tp\":3}"));
    QCOMPARE(spaced.tp, QStringLiteral("1"));
    QCOMPARE(spaced.c, QStringLiteral(" {&quot;tp&quot;:3}"));

    MessageContentData card;
    card.parseMessageContent(QStringLiteral("<service><type>3</type><fileName>f.txt</fileName></service>"));
    QCOMPARE(card.tp, QStringLiteral("3"));
    QCOMPARE(card.fn, QStringLiteral("f.txt"));
}

void TestMessageContentDataJson::listsAreAppended()
{
    MessageContentData content;
    const QString card = QStringLiteral("{\"tp\":2,\"items\":[{\"t\":\"a\"}]}");
    content.parseJsonContent(card);
    content.parseJsonContent(card);
    QCOMPARE(content.items.size(), 2);
}

void TestMessageContentDataJson::teamNotices_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");

    const QString q = QStringLiteral("\"");
    // The team and the people these notices name.
    const QString team = QStringLiteral("\"vti\":\"v1\",\"vtn\":\"研发队\"");
    const QString who = QStringLiteral("\"uid\":\"u9\",\"nn\":\"小明\",\"cuid\":\"cu\"");
    const QString creator = QStringLiteral("\"cr\":\"老张\",\"ccn\":\"丙公司\"");
    auto notice = [](const QString &tp, const QString &keys) {
        return QStringLiteral("{\"tp\":%1,%2}").arg(tp, keys);
    };

    QTest::newRow("20 own company applies")
        << notice("20", who + "," + team + "," + creator + ",\"cc\":\"C2\",\"cn\":\"乙公司\",\"cec\":\"\",\"ccc\":\"COMP01\"")
        << "虚拟团队申请" << "老张申请创建研发队。" << "v1^COMP01^u9";
    QTest::newRow("20 own company applies, with employee code")
        << notice("20", who + "," + team + "," + creator + ",\"cec\":\"E7\",\"ccc\":\"COMP01\"")
        << "虚拟团队申请" << "老张(E7)申请创建研发队。" << "v1^COMP01^u9";
    QTest::newRow("20 other company invites")
        << notice("20", who + "," + team + "," + creator + ",\"cec\":\"E7\",\"ccc\":\"C3\"")
        << "虚拟团队邀请" << "丙公司的老张邀请您企业的小明加入研发队。" << "v1^C3^u9";
    QTest::newRow("21 own creation rejected")
        << notice("21", who + ",\"vtn\":\"研发队\",\"cc\":\"C2\",\"cn\":\"乙公司\",\"ccc\":\"COMP01\"")
        << "" << "您创建研发队的申请已经被本企业管理员拒绝。" << "";
    QTest::newRow("21 invitation rejected")
        << notice("21", who + ",\"vtn\":\"研发队\",\"cc\":\"C2\",\"cn\":\"乙公司\",\"ccc\":\"C2\"")
        << "" << "您邀请乙公司的小明加入研发队的申请已经被该企业管理员拒绝。" << "";
    QTest::newRow("22 creation rejected")
        << notice("22", who + ",\"vtn\":\"研发队\",\"ccc\":\"C2\"")
        << "" << "您创建" + q + "研发队" + q + "的申请已经被本企业管理员拒绝。" << "";
    QTest::newRow("23 other company approved")
        << notice("23", who + ",\"vtn\":\"研发队\",\"cc\":\"C2\",\"cn\":\"乙公司\"," + creator + ",\"ccc\":\"C3\"")
        << "虚拟团队通知" << "您邀请乙公司的小明加入研发队的申请已经被该企业管理员审核通过，快去通讯录-虚拟团队看看吧。"
        << "^C3";
    QTest::newRow("23 approved, team id given")
        << notice("23", who + "," + team + ",\"cc\":\"C2\",\"cn\":\"乙公司\"," + creator + ",\"ccc\":\"C3\"")
        << "虚拟团队通知" << "您邀请乙公司的小明加入研发队的申请已经被该企业管理员审核通过，快去通讯录-虚拟团队看看吧。"
        << "v1^C3";
    QTest::newRow("23 invitation into own company approved")
        << notice("23", who + "," + team + ",\"cc\":\"COMP01\"," + creator + ",\"ccc\":\"C3\"")
        << "虚拟团队通知" << "丙公司的老张邀请您加入研发队的申请已经被本企业管理员审核通过，快去通讯录-虚拟团队看看吧。"
        << "v1^C3";
    QTest::newRow("23 own creation approved")
        << notice("23", who + "," + team + ",\"cc\":\"COMP01\"," + creator + ",\"ccc\":\"COMP01\"")
        << "" << "您创建研发队的申请已经被本企业管理员审核通过。" << "";
    QTest::newRow("24 invitation from own company")
        << notice("24", "\"uid\":\"u9\",\"nn\":\"老张\",\"cc\":\"COMP01\",\"cn\":\"甲公司\",\"cec\":\"E7\"," + team + ",\"au\":\"3\"")
        << "虚拟团队邀请" << "老张(E7)邀请您加入研发队" << "v1^COMP01^u9";
    QTest::newRow("24 invitation from own company, no employee code")
        << notice("24", "\"uid\":\"u9\",\"nn\":\"老张\",\"cc\":\"COMP01\"," + team)
        << "虚拟团队邀请" << "老张邀请您加入研发队" << "v1^COMP01^u9";
    QTest::newRow("24 invitation from another company")
        << notice("24", "\"uid\":\"u9\",\"nn\":\"老张\",\"cc\":\"C2\",\"cn\":\"乙公司\",\"cec\":\"E7\"," + team)
        << "虚拟团队邀请" << "乙公司的老张邀请您加入研发队" << "v1^C2^u9";
    QTest::newRow("25 rejected, no company")
        << notice("25", who + "," + team + ",\"cn\":\"乙公司\"")
        << "" << "您邀请小明加入研发队的申请已经被拒绝。" << "";
    QTest::newRow("25 rejected, own company")
        << notice("25", who + "," + team + ",\"cc\":\"COMP01\",\"cn\":\"甲公司\"")
        << "" << "您邀请小明加入研发队的申请已经被拒绝。" << "";
    QTest::newRow("25 rejected, other company")
        << notice("25", who + "," + team + ",\"cc\":\"C2\",\"cn\":\"乙公司\"")
        << "" << "您邀请乙公司的小明加入研发队的申请已经被拒绝。" << "";
    QTest::newRow("26 removed") << notice("26", team) << "" << "您已被移出研发队" << "";
    QTest::newRow("27 left, no company")
        << notice("27", who + "," + team) << "" << "小明退出了研发队" << "";
    QTest::newRow("27 left, with company")
        << notice("27", who + "," + team + ",\"cc\":\"C2\",\"cn\":\"乙公司\"") << "" << "乙公司的小明退出了研发队" << "";
    QTest::newRow("28 dissolved") << notice("28", team) << "" << "研发队已解散！" << "";
    QTest::newRow("29 added")
        << notice("29", team + ",\"nn\":\"小明\"") << "虚拟团队通知"
        << "您已被小明添加到研发队虚拟团队，快去通讯录-虚拟团队看看吧。" << "v1^";
    QTest::newRow("29 added, company given")
        << notice("29", team + ",\"nn\":\"小明\",\"ccc\":\"C2\"") << "虚拟团队通知"
        << "您已被小明添加到研发队虚拟团队，快去通讯录-虚拟团队看看吧。" << "v1^C2";
    QTest::newRow("30 accepted")
        << notice("30", team + ",\"nn\":\"小明\",\"ccc\":\"C2\"") << "虚拟团队通知"
        << "小明同意加入研发队，快去通讯录-虚拟团队看看吧。" << "v1^C2";
    QTest::newRow("31 ownership") << notice("31", team + ",\"nn\":\"小明\"") << "" << "小明已将研发队管理权限转移给您。" << "";
    QTest::newRow("32 made admin")
        << notice("32", team + ",\"nn\":\"小明\"") << ""
        << "小明已将您设为研发队的管理员，您可以去通讯录—虚拟团队添加或删除成员。" << "";
    QTest::newRow("33 admin revoked") << notice("33", team + ",\"nn\":\"小明\"") << "" << "小明已取消您在研发队的管理权限。" << "";
    const QString application = team + ",\"uid\":\"u9\",\"nn\":\"小明\",\"uuid\":\"uu\",\"info\":\"inf\",\"id\":\"id1\","
                                       "\"mb\":\"138\",\"ec\":\"E5\",\"cn\":\"乙公司\",\"au\":\"2\"";
    QTest::newRow("34 applicant without company")
        << notice("34", application) << "虚拟团队申请" << "小明(138)申请加入研发队"
        << "v1^^u9^uu^小明(138)申请加入研发队^inf^id1";
    QTest::newRow("34 applicant of own company")
        << notice("34", application + ",\"cc\":\"COMP01\"") << "虚拟团队申请" << "小明(E5)申请加入研发队"
        << "v1^COMP01^u9^uu^小明(E5)申请加入研发队^inf^id1";
    QTest::newRow("34 applicant of another company")
        << notice("34", application + ",\"cc\":\"C2\"") << "虚拟团队申请" << "乙公司的小明(138)申请加入研发队"
        << "v1^C2^u9^uu^乙公司的小明(138)申请加入研发队^inf^id1";
    const QString joined = team + ",\"nn\":\"小明\",\"mb\":\"138\",\"ec\":\"E5\",\"cn\":\"乙公司\",\"snn\":\"分享人\","
                                  "\"smb\":\"139\",\"scn\":\"丁公司\"";
    const QString tail = "分享的二维码加入" + q + "研发队" + q + "虚拟团队";
    QTest::newRow("35 joiner and sharer without company")
        << notice("35", joined) << "" << "小明(138)通过扫描分享人(139)" + tail << "";
    QTest::newRow("35 joiner of own company, sharer is the user")
        << notice("35", joined + ",\"cc\":\"COMP01\",\"scc\":\"COMP01\",\"sec\":\"E1\"") << ""
        << "小明(E5)通过扫描我" + tail << "";
    QTest::newRow("35 sharer of own company")
        << notice("35", joined + ",\"cc\":\"C2\",\"scc\":\"COMP01\",\"sec\":\"E2\"") << ""
        << "乙公司企业的小明(138)通过扫描分享人(E2)" + tail << "";
    QTest::newRow("35 sharer of another company")
        << notice("35", joined + ",\"cc\":\"C2\",\"scc\":\"C4\"") << ""
        << "乙公司企业的小明(138)通过扫描丁公司企业分享人(139)" + tail << "";
    QTest::newRow("36 join approved")
        << notice("36", team) << "虚拟团队通知"
        << "您加入" + q + "研发队虚拟团队" + q + "的申请已经审核通过，快去通讯录-虚拟团队去查看吧！" << "v1";
    QTest::newRow("37 join rejected")
        << notice("37", team) << "" << "您加入" + q + "研发队虚拟团队" + q + "的申请已经被管理员拒绝" << "";
    QTest::newRow("99 unsupported") << notice("99", team + ",\"nn\":\"小明\",\"t\":\"x\"") << "" << "unsupportedMessage" << "";
    QTest::newRow("no kind") << QStringLiteral("{\"c\":\"x\"}") << "" << "unsupportedMessage" << "";
}

void TestMessageContentDataJson::teamNotices()
{
    QFETCH(QString, json);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, key);
    MessageContentData content;
    content.t = QStringLiteral("old title");
    content.fd = true;
    content.parseJsonContent(json);
    QCOMPARE(content.t, title);
    QCOMPARE(content.c, text);
    QCOMPARE(content.hlk, key);
    QVERIFY(!content.fd);
}

void TestMessageContentDataJson::teamNotice_otherFieldsStored()
{
    MessageContentData invitation;
    invitation.parseJsonContent(QStringLiteral(
        "{\"tp\":24,\"uid\":\"u9\",\"nn\":\"老张\",\"cc\":\"C2\",\"cn\":\"乙公司\",\"cec\":\"E7\",\"vti\":\"v1\","
        "\"vtn\":\"研发队\",\"au\":\"3\"}"));
    QCOMPARE(invitation.uid, QStringLiteral("u9"));
    QCOMPARE(invitation.cr, QStringLiteral("老张"));
    QCOMPARE(invitation.ccc, QStringLiteral("C2"));
    QCOMPARE(invitation.ccn, QStringLiteral("乙公司"));
    QCOMPARE(invitation.cec, QStringLiteral("E7"));
    QVERIFY(invitation.nn.isEmpty());
    QVERIFY(invitation.cc.isEmpty());
    QCOMPARE(invitation.au, 3);
    QCOMPARE(invitation.vti, QStringLiteral("v1^C2^u9"));

    MessageContentData application;
    application.parseJsonContent(QStringLiteral("{\"tp\":34,\"au\":7,\"cc\":\"C2\",\"cn\":\"乙公司\"}"));
    QCOMPARE(application.au, 7);
    QCOMPARE(application.cn, QStringLiteral("乙公司"));
    MessageContentData notNumber;
    notNumber.parseJsonContent(QStringLiteral("{\"tp\":34,\"au\":\"abc\"}"));
    QCOMPARE(notNumber.au, 0);
}

void TestMessageContentDataJson::unusualInputs_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("tp");

    QTest::newRow("items as object") << QStringLiteral("{\"tp\":2,\"items\":{\"t\":\"a\"}}") << "2";
    QTest::newRow("items as text") << QStringLiteral("{\"tp\":2,\"items\":\"a\"}") << "2";
    QTest::newRow("items of wrong elements") << QStringLiteral("{\"tp\":2,\"items\":[1,\"a\",null,[],{\"t\":{}}]}") << "2";
    QTest::newRow("imgs as object") << QStringLiteral("{\"tp\":7,\"imgs\":{\"id\":\"a\"}}") << "7";
    QTest::newRow("imgs of wrong elements") << QStringLiteral("{\"tp\":7,\"imgs\":[1,[],{\"sz\":\"x\",\"w\":{},\"type\":[]}]}") << "7";
    QTest::newRow("texts as objects") << QStringLiteral("{\"tp\":1,\"t\":{\"a\":1},\"c\":[1,2]}") << "1";
    QTest::newRow("numbers as texts") << QStringLiteral("{\"tp\":2,\"w\":\"100\",\"h\":{},\"items\":[{}]}") << "2";
    QTest::newRow("huge numbers") << QStringLiteral("{\"tp\":3,\"du\":1e300}") << "3";
    QTest::newRow("notice with objects") << QStringLiteral("{\"tp\":20,\"uid\":{},\"vti\":[],\"ccc\":{\"a\":1},\"au\":{}}") << "20";
    QTest::newRow("notice 34 with arrays") << QStringLiteral("{\"tp\":\"34\",\"cc\":[],\"mb\":[],\"au\":[]}") << "34";
    QTest::newRow("notice 35 with objects") << QStringLiteral("{\"tp\":35,\"scc\":{},\"snn\":[],\"sec\":{}}") << "35";
    QTest::newRow("tp as array") << QStringLiteral("{\"tp\":[1],\"c\":\"x\"}") << "";
    QTest::newRow("deep inside a kind") << QStringLiteral("{\"tp\":2,\"items\":[%1]}")
                                               .arg(QStringLiteral("[").repeated(55) + QStringLiteral("]").repeated(55))
                                        << "2";
    QTest::newRow("deeper than the cap") << QStringLiteral("{\"tp\":2,\"items\":%1}")
                                                .arg(QStringLiteral("[").repeated(100000) + QStringLiteral("]").repeated(100000))
                                         << "1";
}

void TestMessageContentDataJson::unusualInputs()
{
    QFETCH(QString, json);
    QFETCH(QString, tp);
    MessageContentData content;
    content.parseMessageContent(json);
    QCOMPARE(content.tp, tp);
}

FRIENDMGR_TEST_MAIN(TestMessageContentDataJson)
#include "tst_messagecontentdatajson.moc"
