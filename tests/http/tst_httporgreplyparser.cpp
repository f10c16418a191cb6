// The organisation reply readers on JSON texts: the tree in pre-order and its
// depth bound, spellings, the three presence rules, the search users and the
// room fields, replies of the wrong shape, and the tree text read in every
// form of JSON the parser accepts, and refused where the parser refuses it.

#include <QtTest>

#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "env/UserConfig.h"
#include "http/HttpOrgReplyParser.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// Turns test text into the value tree that parseFuzzySearch and parseBatchPresence take; the tree
// readers take the raw bytes instead. A text that does not parse only logs a warning, and the
// caller goes on with whatever root holds, so a typo in a row shows up as a failed comparison
// further down.
Json::Value parsed(const QByteArray &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        qWarning("test JSON does not parse: %s", text.constData());
    return root;
}

// "id/O" or "id/E" per element, with the parent after a colon when it has one.
QString outline(const OrgElementList &list)
{
    QStringList parts;
    // List order is kept and nothing is skipped, so one string comparison checks order, parent and
    // kind together. An element without an id still leaves its mark: "/O" for an organisation,
    // "/E" for an employee.
    for (const OrgElement &e : list)
        parts << e.id + (e.parentId.isEmpty() ? QString() : QLatin1Char(':') + e.parentId)
                     + (e.isEmployee ? QStringLiteral("/E") : QStringLiteral("/O"));
    return parts.join(QLatin1Char(','));
}

// Wraps a presence value, given as raw JSON, in a tree that holds one employee and reads it
// through parseOrgTree. The text is pasted in unquoted, so a row can pass null or an object as
// easily as a list.
OrgElement treeEmployee(const QByteArray &presence)
{
    OrgElementList list;
    HttpOrgReplyParser::parseOrgTree("{\"emp\":[{\"userId\":\"e\",\"presence\":" + presence + "}]}", list);
    // value(0) gives a default element when the list is empty, where at(0) would assert.
    return list.value(0);
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row. The
// _data slot runs before the init of its first row, so it must not rely on m_host or on the
// folders in m_config.
class TestHttpOrgReplyParser : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and again before each data row, with cleanup after it, so no row sees
    // the host of another.
    void init();
    void cleanup();

    void tree_isPreOrder_data();
    void tree_isPreOrder();
    void tree_depthIsBounded();
    void level_readsNoSubtrees();
    void locate_locatedThenTree();
    void locate_authType_data();
    void locate_authType();
    void spelling_fallbacks();
    void treePresence_data();
    void treePresence();
    void searchPresence_data();
    void searchPresence();
    void searchPresence_startsAfreshPerUser();
    void batchPresence_data();
    void batchPresence();
    void searchUsers_fields();
    void searchUsers_orgName_data();
    void searchUsers_orgName();
    void room_fields();
    void room_variants_data();
    void room_variants();
    void wrongShapes_readAsEmpty_data();
    void wrongShapes_readAsEmpty();
    void treeText_formsOfJson_data();
    void treeText_formsOfJson();
    void treeText_refusedWhereTheParserRefuses_data();
    void treeText_refusedWhereTheParserRefuses();
    void treeEnvelope_topLevelMembers_data();
    void treeEnvelope_topLevelMembers();

private:
    // Owned by the test object: created in init, deleted in cleanup.
    TestHostContext *m_host = nullptr;
    // Its address goes to the host context in init, and the tests build their expected image paths
    // from the same folders.
    UserConfig m_config;
};

void TestHttpOrgReplyParser::init()
{
    m_host = new TestHostContext;
    m_config.userFolder = TestEnvironment::homeFolder() + QStringLiteral("/u1");
    // Ends in a slash while userFolder does not; room_fields spells out the same path from
    // userFolder.
    m_config.designHeadImageFolder = m_config.userFolder + QStringLiteral("/designHeadImage/");
    // The folders are filled in before the context is given the address, so it can never see them
    // empty.
    m_host->context().setUserFolders(&m_config);
}

// Also runs when a QVERIFY or QCOMPARE has left the test early, so the host is released on failure
// too.
void TestHttpOrgReplyParser::cleanup()
{
    delete m_host;
}

void TestHttpOrgReplyParser::tree_isPreOrder_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("outline");
    // A comes first, then its whole subtree (A1, then A1's employee e1), and only then its sibling
    // B. The employee e0 of the top level follows all organisations of that level, although A's
    // subtree has already produced an employee.
    QTest::newRow("subtree before the level's next organisation, employees last")
        << QByteArray("{\"org\":[{\"orgId\":\"A\",\"children\":{\"org\":[{\"orgId\":\"A1\",\"parentId\":\"A\"}],"
                      "\"emp\":[{\"userId\":\"e1\",\"orgId\":\"A1\"}]}},{\"orgId\":\"B\"}],\"emp\":[{\"userId\":\"e0\"}]}")
        << "A/O,A1:A/O,e1:A1/E,B/O,e0/E";
    // The same rule one level deeper: x belongs to A1, whose subtree ends before A's own employee
    // y is listed.
    QTest::newRow("two levels down")
        << QByteArray("{\"org\":[{\"orgId\":\"A\",\"children\":{\"org\":[{\"orgId\":\"A1\",\"children\":{\"emp\":"
                      "[{\"userId\":\"x\",\"orgId\":\"A1\"}]}}],\"emp\":[{\"userId\":\"y\",\"orgId\":\"A\"}]}}]}")
        << "A/O,A1/O,x:A1/E,y:A/E";
    QTest::newRow("empty children") << QByteArray("{\"org\":[{\"orgId\":\"A\",\"children\":{}},{\"orgId\":\"B\"}]}")
                                    << "A/O,B/O";
    // Children that are not an object count as no children. The organisation itself stays, and so
    // does the sibling after it.
    QTest::newRow("children of the wrong type")
        << QByteArray("{\"org\":[{\"orgId\":\"A\",\"children\":[1,2]},{\"orgId\":\"B\",\"children\":\"x\"}]}") << "A/O,B/O";
    // A list member that is not an array gives no elements at all, not even one for the object
    // found in its place.
    QTest::newRow("org an object, emp a text") << QByteArray("{\"org\":{\"orgId\":\"A\"},\"emp\":\"e\"}") << "";
    // Unlike a wrong list, a wrong element inside a proper list keeps its place and becomes an
    // element with an empty id.
    QTest::newRow("elements of the wrong type") << QByteArray("{\"org\":[7,null],\"emp\":[\"e\"]}") << "/O,/O,/E";
}

void TestHttpOrgReplyParser::tree_isPreOrder()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, outline);
    OrgElementList list;
    // Members of the wrong type do not make the call fail: it returns true for these rows as long
    // as the text is JSON.
    QVERIFY(HttpOrgReplyParser::parseOrgTree(json, list));
    // The leading :: is needed because the fetched column hides the helper of the same name.
    QCOMPARE(::outline(list), outline);
}

void TestHttpOrgReplyParser::tree_depthIsBounded()
{
    // Each tree level nests three JSON values (the "org" array, the organisation,
    // its "children"): a tree as deep as the nesting limit allows is read whole,
    // one level deeper is refused as a whole, as the JSON parser refuses it.
    const auto tree = [](int levels) {
        QByteArray text;
        for (int level = 0; level < levels; ++level)
            text += "{\"org\":[{\"orgId\":\"o" + QByteArray::number(level) + "\",\"children\":";
        // The innermost children object is the one value that comes on top of three per level, so
        // a tree of n levels nests 3n + 1 values.
        text += "{}";
        for (int level = 0; level < levels; ++level)
            text += "}]}";
        return text;
    };
    // Solves 3n + 1 <= limit for whole n. With a limit of 100 this would give 33 levels, nesting
    // exactly 100 values, while 34 levels would nest 103.
    const int deepest = (SafeJson::kMaxDepth - 1) / 3;
    Json::Value root;
    // The general parser is asked first, so the computed bound is known to be right before the
    // tree reader is held to it.
    QVERIFY(SafeJson::parse(tree(deepest), root));
    QVERIFY(!SafeJson::parse(tree(deepest + 1), root));

    OrgElementList list;
    QVERIFY(HttpOrgReplyParser::parseOrgTree(tree(deepest), list));
    QCOMPARE(list.size(), deepest);
    // Level numbers start at 0, and with no employees in the tree the innermost organisation comes
    // last in pre-order.
    QCOMPARE(list.last().id, QStringLiteral("o%1").arg(deepest - 1));
    // Starts with one element so that the size check at the end shows both that a refused text
    // adds nothing and that it does not clear the list.
    OrgElementList refused{OrgElement()};
    QVERIFY(!HttpOrgReplyParser::parseOrgTree(tree(deepest + 1), refused));
    // Far past the bound as well: 200 levels nest 601 values.
    QVERIFY(!HttpOrgReplyParser::parseOrgTree(tree(200), refused));
    QCOMPARE(refused.size(), 1);
}

void TestHttpOrgReplyParser::level_readsNoSubtrees()
{
    const OrgElementList list = HttpOrgReplyParser::parseSearchOrg(
        QByteArray("{\"code\":0,\"org\":[{\"orgId\":\"A\",\"orgName\":\"Sales\",\"parentId\":\"P\",\"spelling\":\"xs\","
               "\"children\":{\"org\":[{\"orgId\":\"A1\"}]}}],\"emp\":[{\"userId\":\"e0\",\"nickName\":\"Li\","
               "\"empChSpell\":\"li\",\"orgId\":\"P\",\"email\":\"li@x\",\"photoName\":\"p.png\",\"employeeCode\":\"E7\","
               "\"duty\":\"boss\"}]}"));
    // A1 sits in A's children but does not appear: parseSearchOrg reads the organisations and
    // employees of the top level and does not descend.
    QCOMPARE(outline(list), QStringLiteral("A:P/O,e0:P/E"));
    const OrgElement &org = list.at(0);
    QCOMPARE(org.name, QStringLiteral("Sales"));
    QCOMPARE(org.spelling, QStringLiteral("xs"));
    // -1 stands for an element that carries no authType. It differs from the 0 that a located
    // organisation gets when its reply leaves the member out.
    QCOMPARE(org.authType, -1);
    const OrgElement &emp = list.at(1);
    QCOMPARE(emp.name, QStringLiteral("Li"));
    QCOMPARE(emp.spelling, QStringLiteral("li"));
    QCOMPARE(emp.email, QStringLiteral("li@x"));
    QCOMPARE(emp.photoName, QStringLiteral("p.png"));
    QCOMPARE(emp.employeeCode, QStringLiteral("E7"));
    QCOMPARE(emp.duty, QStringLiteral("boss"));
    QCOMPARE(emp.authType, -1);
    QVERIFY(emp.fullName.isEmpty());
}

void TestHttpOrgReplyParser::locate_locatedThenTree()
{
    // The located organisation is put first, and the contents of its children follow in the same
    // pre-order as parseOrgTree gives.
    OrgElementList list;
    QVERIFY(HttpOrgReplyParser::parseLocateOrg(
        QByteArray("{\"code\":0,\"location\":{\"orgId\":\"L\",\"orgName\":\"Loc\",\"parentId\":\"R\",\"spelling\":\"l\","
               "\"authType\":1,\"children\":{\"org\":[{\"orgId\":\"A\",\"parentId\":\"L\"}],"
               "\"emp\":[{\"userId\":\"e\",\"orgId\":\"L\"}]}}}"),
        list));
    QCOMPARE(outline(list), QStringLiteral("L:R/O,A:L/O,e:L/E"));
    QCOMPARE(list.first().authType, 1);
    QCOMPARE(list.at(1).authType, -1);

    // One list goes through four refusals: no location, a location that is an array, one replaced
    // by a number, and a text cut off after a readable organisation. It must still be empty at the
    // end, so a reader may not hand over elements before it knows that the whole text is good.
    OrgElementList untouched;
    QVERIFY(!HttpOrgReplyParser::parseLocateOrg("{\"code\":0}", untouched));
    QVERIFY(!HttpOrgReplyParser::parseLocateOrg("{\"code\":0,\"location\":[1]}", untouched));
    // A later "location" replaces an earlier one, as in any JSON object.
    QVERIFY(!HttpOrgReplyParser::parseLocateOrg("{\"location\":{\"orgId\":\"L\"},\"location\":7}", untouched));
    // Not JSON: the list keeps what it had.
    QVERIFY(!HttpOrgReplyParser::parseLocateOrg("{\"location\":{\"orgId\":\"L\",\"children\":{\"emp\":[{}]", untouched));
    QVERIFY(untouched.isEmpty());
}

void TestHttpOrgReplyParser::locate_authType_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<int>("authType");
    // The member text brings its own trailing comma, so the empty row still leaves valid JSON
    // around it.
    QTest::newRow("given") << QByteArray("\"authType\":2,") << 2;
    // Missing, null and text all read as 0, not as the -1 of elements that have no authType.
    QTest::newRow("missing") << QByteArray() << 0;
    QTest::newRow("null") << QByteArray("\"authType\":null,") << 0;
    QTest::newRow("text") << QByteArray("\"authType\":\"x\",") << 0;
}

void TestHttpOrgReplyParser::locate_authType()
{
    QFETCH(QByteArray, member);
    QFETCH(int, authType);
    OrgElementList list;
    QVERIFY(HttpOrgReplyParser::parseLocateOrg(
        "{\"code\":0,\"location\":{\"orgId\":\"L\"," + member + "\"children\":{\"org\":[{\"orgId\":\"A\"}]}}}", list));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.first().authType, authType);
    // The tree under it carries none.
    QCOMPARE(list.at(1).authType, -1);
}

void TestHttpOrgReplyParser::spelling_fallbacks()
{
    OrgElementList tree;
    HttpOrgReplyParser::parseOrgTree(
        QByteArray("{\"org\":[{\"orgId\":\"A\",\"orgName\":\"张三\",\"spelling\":\"\"}],"
               "\"emp\":[{\"userId\":\"e\",\"nickName\":\"李四\"},{\"userId\":\"f\",\"nickName\":\"王五\",\"empChSpell\":\"ww\"}]}"),
        tree);
    // An empty spelling counts as missing, and the initials of the whole name take its place: 张三
    // gives "zs". A missing one, as for 李四, gives "ls" in the same way, while a spelling that is
    // given, "ww", is kept.
    QCOMPARE(tree.at(0).spelling, QStringLiteral("zs"));
    QCOMPARE(tree.at(1).spelling, QStringLiteral("ls"));
    QCOMPARE(tree.at(2).spelling, QStringLiteral("ww"));

    const HttpOrgReplyParser::SearchResult found = HttpOrgReplyParser::parseFuzzySearch(
        parsed("{\"code\":0,\"data\":{\"orgList\":[{\"orgId\":\"o\",\"orgName\":\"张三\",\"spelling\":\"abc\","
               "\"parentOrgId\":\"p\",\"fullName\":\"总部/张三\"}],\"userList\":[{\"userId\":\"u\",\"nickName\":\"李四\"}]}}"),
        QString(), m_config.userFolder);
    QCOMPARE(found.orgs.size(), 1);
    // Search replies follow another rule than trees: the given "abc" is ignored, and only the
    // first character of the name counts, so 张三 gives "z" and not "zs".
    QCOMPARE(found.orgs.first().spelling, QStringLiteral("z"));
    // The parent comes from parentOrgId here, where the tree replies call it parentId.
    QCOMPARE(found.orgs.first().parentId, QStringLiteral("p"));
    QCOMPARE(found.orgs.first().fullName, QString::fromUtf8("总部/张三"));
    QVERIFY(!found.orgs.first().isEmployee);
    // Users get no computed spelling.
    QVERIFY(found.users.userList.first().spelling.isEmpty());
}

void TestHttpOrgReplyParser::treePresence_data()
{
    QTest::addColumn<QByteArray>("presence");
    QTest::addColumn<int>("show");
    QTest::addColumn<int>("device");
    // In tree replies pt names the kind of client and rsc the system, and both are compared
    // without regard to case. The PC sets show to 4 (dnd); the phone entry leaves that alone and
    // sets the device to 2 (ios).
    QTest::newRow("busy PC, then an iOS phone in capitals")
        << QByteArray("[{\"av\":true,\"show\":\"dnd\",\"pt\":\"pc\"},{\"av\":true,\"pt\":\"MOBILE\",\"rsc\":\"IOS\"}]") << 4 << 2;
    // Entries are taken in order, and an unavailable one puts show back to 0: away gives 2, then
    // the second entry clears it.
    QTest::newRow("last entry unavailable") << QByteArray("[{\"av\":true,\"show\":\"away\",\"pt\":\"pc\"},{\"av\":false}]") << 0 << 0;
    QTest::newRow("show folded") << QByteArray("[{\"av\":true,\"show\":\"XA\",\"pt\":\"pc\"}]") << 3 << 0;
    // An available PC whose show is not one of the known words counts as online, 1, rather than as
    // offline, 0.
    QTest::newRow("unknown show is online") << QByteArray("[{\"av\":true,\"show\":\"\",\"pt\":\"pc\"}]") << 1 << 0;
    QTest::newRow("chat") << QByteArray("[{\"av\":true,\"show\":\"chat\",\"pt\":\"pc\"}]") << 5 << 0;
    QTest::newRow("pad only") << QByteArray("[{\"av\":true,\"pt\":\"padvirtual\",\"rsc\":\"android\"}]") << 0 << 1;
    // The phone's android (1) is reported, not the pad's ios (2). In this row the phone is also
    // the later of the two entries.
    QTest::newRow("phone before pad") << QByteArray("[{\"av\":true,\"pt\":\"pad\",\"rsc\":\"ios\"},"
                                                    "{\"av\":true,\"pt\":\"virtual\",\"rsc\":\"android\"}]") << 0 << 1;
    QTest::newRow("unknown system") << QByteArray("[{\"av\":true,\"pt\":\"mobile\",\"rsc\":\"symbian\"}]") << 0 << 0;
    // Only a JSON true counts in av. The search replies differ: there the text "true" is accepted
    // as well.
    QTest::newRow("av as text reads false") << QByteArray("[{\"av\":\"true\",\"show\":\"away\",\"pt\":\"pc\"}]") << 0 << 0;
    QTest::newRow("no presence") << QByteArray("null") << 0 << 0;
    QTest::newRow("presence an object") << QByteArray("{\"av\":true}") << 0 << 0;
}

void TestHttpOrgReplyParser::treePresence()
{
    QFETCH(QByteArray, presence);
    QFETCH(int, show);
    QFETCH(int, device);
    const OrgElement e = treeEmployee(presence);
    QCOMPARE(e.presenceShow, show);
    QCOMPARE(e.mobileDevice, device);
}

void TestHttpOrgReplyParser::searchPresence_data()
{
    QTest::addColumn<QByteArray>("presence");
    QTest::addColumn<int>("show");
    QTest::addColumn<int>("device");
    // The member names differ from the tree: here resource names the kind of client and platform
    // the system. A phone alone sets the device and leaves show at 0.
    QTest::newRow("android phone, no PC") << QByteArray("[{\"available\":true,\"resource\":\"mobile\",\"platform\":\"android\"}]") << 0 << 1;
    QTest::newRow("PC away then unavailable")
        << QByteArray("[{\"available\":true,\"show\":\"away\",\"resource\":\"pc\"},{\"available\":false}]") << 0 << 0;
    // The phone sets the device to 2, the text "false" clears show but not the device, and the PC
    // then sets show to 5 (chat). An entry that cleared both would give 5 and 0.
    QTest::newRow("phone, then unavailable, then PC: the phone still counts")
        << QByteArray("[{\"available\":true,\"resource\":\"virtual\",\"platform\":\"ios\"},{\"available\":\"false\"},"
                      "{\"available\":\"true\",\"show\":\"chat\",\"resource\":\"pc\"}]") << 5 << 2;
    QTest::newRow("web changes nothing") << QByteArray("[{\"available\":true,\"show\":\"dnd\",\"resource\":\"web\"}]") << 0 << 0;
    // "DND" is not recognised, so the PC counts as online (1) instead of busy (4), and "Mobile" is
    // not taken for a phone, so the device stays 0. The tree rule would give 4 and 2 for the same
    // words.
    QTest::newRow("no case folding") << QByteArray("[{\"available\":true,\"show\":\"DND\",\"resource\":\"pc\"},"
                                                   "{\"available\":true,\"resource\":\"Mobile\",\"platform\":\"ios\"}]") << 1 << 0;
    QTest::newRow("pad") << QByteArray("[{\"available\":true,\"resource\":\"pad\",\"platform\":\"ios\"}]") << 0 << 2;
    // The number 1 is neither true nor the text "true", so the entry does not count as available.
    QTest::newRow("available other than true") << QByteArray("[{\"available\":1,\"show\":\"away\",\"resource\":\"pc\"}]") << 0 << 0;
}

void TestHttpOrgReplyParser::searchPresence()
{
    QFETCH(QByteArray, presence);
    QFETCH(int, show);
    QFETCH(int, device);
    const HttpOrgReplyParser::SearchResult found = HttpOrgReplyParser::parseFuzzySearch(
        parsed("{\"code\":0,\"data\":{\"userList\":[{\"userId\":\"u\",\"presenceList\":" + presence + "}]}}"), QString(),
        QString());
    QCOMPARE(found.users.userList.size(), 1);
    QCOMPARE(found.users.userList.first().presenceShow, show);
    QCOMPARE(found.users.userList.first().mobileDevice, device);
}

void TestHttpOrgReplyParser::searchPresence_startsAfreshPerUser()
{
    // User a ends with show 2 and device 2, and b has nothing but an android phone. If the reader
    // carried its state from one user to the next, b would show as away (2) too, instead of 0.
    const HttpOrgReplyParser::SearchResult found = HttpOrgReplyParser::parseFuzzySearch(
        parsed("{\"code\":0,\"data\":{\"count\":2,\"userList\":["
               "{\"userId\":\"a\",\"presenceList\":[{\"available\":true,\"show\":\"away\",\"resource\":\"pc\"},"
               "{\"available\":true,\"resource\":\"pad\",\"platform\":\"ios\"}]},"
               "{\"userId\":\"b\",\"presenceList\":[{\"available\":true,\"resource\":\"mobile\",\"platform\":\"android\"}]}]}}"),
        QString(), QString());
    QCOMPARE(found.users.userCount, 2);
    QCOMPARE(found.users.userList.size(), 2);
    QCOMPARE(found.users.userList.at(0).presenceShow, 2);
    QCOMPARE(found.users.userList.at(0).mobileDevice, 2);
    QCOMPARE(found.users.userList.at(1).presenceShow, 0);
    QCOMPARE(found.users.userList.at(1).mobileDevice, 1);
    QCOMPARE(found.count, 2);
}

void TestHttpOrgReplyParser::batchPresence_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QList<int>>("states"); // show, pcState (phone), pcState2 (pad) per user
    // The batch reply swaps the two names used by the search reply: platform holds the kind of
    // client and resource the system. Phone and pad also have a field each, so neither can hide
    // the other.
    QTest::newRow("pad android sets only the pad")
        << QByteArray("[{\"userId\":\"u\",\"presenceList\":[{\"available\":true,\"platform\":\"pad\",\"resource\":\"android\"}]}]")
        << QStringList{"u"} << QList<int>{0, 0, 1};
    QTest::newRow("unavailable and web entries leave the defaults")
        << QByteArray("[{\"userId\":\"u\",\"presenceList\":[{\"available\":\"false\",\"show\":\"away\",\"platform\":\"pc\"},"
                      "{\"available\":true,\"show\":\"away\",\"platform\":\"web\"}]}]")
        << QStringList{"u"} << QList<int>{0, 0, 0};
    QTest::newRow("PC and phone")
        << QByteArray("[{\"userId\":\"u\",\"presenceList\":[{\"available\":true,\"show\":\"away\",\"platform\":\"pc\"},"
                      "{\"available\":\"true\",\"platform\":\"mobile\",\"resource\":\"ios\"}]}]")
        << QStringList{"u"} << QList<int>{2, 2, 0};
    // The third rule has no reset: the busy state 4 outlives the unavailable entry, where the tree
    // and search rules would end at 0.
    QTest::newRow("nothing is reset by a later unavailable entry")
        << QByteArray("[{\"userId\":\"u\",\"presenceList\":[{\"available\":true,\"show\":\"dnd\",\"platform\":\"pc\"},"
                      "{\"available\":false,\"platform\":\"pc\"}]}]")
        << QStringList{"u"} << QList<int>{4, 0, 0};
    // The second item for u starts over, so show is 5 (chat) and not 3 (xa), and it is set
    // although that entry names no platform. User v has no presence list and still gets an entry,
    // with all states 0.
    QTest::newRow("a later item replaces an earlier one")
        << QByteArray("[{\"userId\":\"u\",\"presenceList\":[{\"available\":true,\"show\":\"xa\",\"platform\":\"pc\"}]},"
                      "{\"userId\":\"v\"},{\"userId\":\"u\",\"presenceList\":[{\"available\":true,\"show\":\"chat\"}]}]")
        << QStringList{"u", "v"} << QList<int>{5, 0, 0, 0, 0, 0};
    QTest::newRow("data an object") << QByteArray("{\"userId\":\"u\"}") << QStringList() << QList<int>();
}

void TestHttpOrgReplyParser::batchPresence()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, users);
    QFETCH(QList<int>, states);
    const QMap<QString, PresenceData> map = HttpOrgReplyParser::parseBatchPresence(parsed("{\"code\":0,\"data\":" + data + "}"));
    // QMap returns its keys in ascending order, so the users column must be sorted, whatever the
    // order in the reply.
    QCOMPARE(map.keys(), users);
    for (int i = 0; i < users.size(); ++i) {
        // On a const map the operator returns a value and inserts nothing; the reference keeps
        // that value alive for the loop body.
        const PresenceData &p = map[users.at(i)];
        // The states lie flat, three per user: the user at index 1 reads positions 3, 4 and 5.
        QCOMPARE(p.show, states.at(3 * i));
        QCOMPARE(p.pcState, states.at(3 * i + 1));
        QCOMPARE(p.pcState2, states.at(3 * i + 2));
        // These three stay at the same values in every row, since the presence entries do not feed
        // them.
        QCOMPARE(p.showAux, 0);
        QCOMPARE(p.level, 1);
        QVERIFY(p.jid.isEmpty());
    }
}

void TestHttpOrgReplyParser::searchUsers_fields()
{
    // The first user leaves the user id, nickname and photo empty to bring out the fallbacks; the
    // second fills them in and has a text as honorLevel.
    const HttpOrgReplyParser::SearchResult found = HttpOrgReplyParser::parseFuzzySearch(
        parsed("{\"code\":0,\"data\":{\"count\":1,\"userList\":[{\"companyCode\":\"COMP01\",\"userId\":\"\","
               "\"employeeCode\":\"E9\",\"photoName\":\"\",\"nickName\":\"\",\"spelling\":\"zs\",\"duty\":\"d\","
               "\"orgName\":\"Ops\",\"companyName\":\"Acme\",\"mobile\":\"139\",\"otherPhone\":\"010\",\"email\":\"e@x\","
               "\"orgId\":\"o1\",\"leaderId\":\"L1\",\"leaderName\":\"Boss\",\"labelObjectId\":\"lab\",\"honorLevel\":4},"
               "{\"userId\":\"u2\",\"employeeCode\":\"E2\",\"nickName\":\"Wang\",\"photoName\":\"w.png\",\"honorLevel\":\"x\"}]}}"),
        QStringLiteral("COMP01"), QString());
    // userCount is the length of the list that was read, 2, and not the count of 1 that this reply
    // states.
    QCOMPARE(found.users.userCount, 2);
    const SearchUserData &u = found.users.userList.at(0);
    QCOMPARE(u.companyCode, QStringLiteral("COMP01"));
    // The contact id is the employee code, even though the reply has a separate userId.
    QCOMPARE(u.contactId, QStringLiteral("E9"));
    QCOMPARE(u.employeeCode, QStringLiteral("E9"));
    QCOMPARE(u.accountId, QStringLiteral("E9"));   // no user id
    QCOMPARE(u.nickName, QStringLiteral("E9"));    // no nickname
    QCOMPARE(u.spelling, QStringLiteral("zs"));
    QCOMPARE(u.duty, QStringLiteral("d"));
    QCOMPARE(u.orgName, QStringLiteral("Ops"));
    QCOMPARE(u.mobile, QStringLiteral("139"));
    QCOMPARE(u.otherPhone, QStringLiteral("010"));
    QCOMPARE(u.email, QStringLiteral("e@x"));
    QCOMPARE(u.orgId, QStringLiteral("o1"));
    QCOMPARE(u.leaderId, QStringLiteral("L1"));
    QCOMPARE(u.leaderName, QStringLiteral("Boss"));
    QCOMPARE(u.labelObjectId, QStringLiteral("lab"));
    QCOMPARE(u.honorLevel, 4);
    QVERIFY(u.isSearchResult);
    QVERIFY(u.spareFlag);
    // Without a photo name the path is the built-in default picture.
    QCOMPARE(u.headImagePath, QStringLiteral("Resources/images/FriendDetail/defaultHead.png"));
    const SearchUserData &w = found.users.userList.at(1);
    QCOMPARE(w.accountId, QStringLiteral("u2"));
    QCOMPARE(w.nickName, QStringLiteral("Wang"));
    QCOMPARE(w.honorLevel, 0);
    // The call was given an empty folder, yet the path lies under the image folder that init
    // handed to the host context.
    QVERIFY(CommonFun::isPathUnder(m_config.designHeadImageFolder, w.headImagePath));
    QCOMPARE(w.photoName, QStringLiteral("w.png"));
}

void TestHttpOrgReplyParser::searchUsers_orgName_data()
{
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QString>("orgName");
    QTest::newRow("own company") << "COMP01" << "COMP01" << "Ops";
    QTest::newRow("other company") << "COMP01" << "OTHER" << "Acme";
    // Two empty company codes are equal but do not make a colleague: the company name is shown, as
    // for a user of another company. The department name appears only when both codes are present
    // and the same.
    QTest::newRow("nobody signed on") << "" << "" << "Acme";
    QTest::newRow("user without company") << "COMP01" << "" << "Acme";
}

void TestHttpOrgReplyParser::searchUsers_orgName()
{
    QFETCH(QString, mine);
    QFETCH(QString, theirs);
    QFETCH(QString, orgName);
    const HttpOrgReplyParser::SearchResult found = HttpOrgReplyParser::parseFuzzySearch(
        parsed("{\"code\":0,\"data\":{\"userList\":[{\"companyCode\":\"" + theirs.toUtf8()
               + "\",\"orgName\":\"Ops\",\"companyName\":\"Acme\"}]}}"),
        mine, QString());
    QCOMPARE(found.users.userList.first().orgName, orgName);
}

void TestHttpOrgReplyParser::room_fields()
{
    const HttpOrgReplyParser::SearchResult found = HttpOrgReplyParser::parseFuzzySearch(
        parsed("{\"code\":0,\"data\":{\"room\":{\"roomId\":\"r1@muc\",\"subject\":\"张三\",\"notes\":\"李四\","
               "\"createDate\":\"2023-01-02\",\"owner\":\"own\",\"creator\":\"cre\",\"userCount\":12,\"maxUsers\":500,"
               "\"noticeId\":\"n1\",\"chatDisable\":true,\"subOwner\":[\"s1\",\"s2\"],\"roomNo\":\"1001\","
               "\"roomNoEnable\":true,\"img\":\"r1.png\",\"qrEnable\":true,\"validate\":true,\"autoDismissed\":false,"
               "\"openWatermark\":true,\"isInnerGroup\":false,\"companyCode\":\"C9\",\"atAllDisable\":true,"
               "\"dismissed\":false,\"roomType\":2,\"isMember\":false,\"openGroupCard\":false}}}"),
        QString(), m_config.userFolder);
    const MucData &room = found.room;
    QCOMPARE(room.roomJid, QStringLiteral("r1@muc"));
    QCOMPARE(room.roomName, QString::fromUtf8("张三"));
    // No spelling comes with a room; the initials of the name and of the remarks are both computed
    // from the text.
    QCOMPARE(room.namePY, QStringLiteral("zs"));
    QCOMPARE(room.roomRemarks, QString::fromUtf8("李四"));
    QCOMPARE(room.roomRemarksPY, QStringLiteral("ls"));
    QCOMPARE(room.createTime, QStringLiteral("2023-01-02"));
    // Mind the names: the reply's owner goes to managerJid, and its creator to ownerJid.
    QCOMPARE(room.managerJid, QStringLiteral("own"));
    QCOMPARE(room.ownerJid, QStringLiteral("cre"));
    // The count arrives as a number and is kept as text, while maxUsers stays a number.
    QCOMPARE(room.memberCount, QStringLiteral("12"));
    QCOMPARE(room.maxUsers, 500);
    QCOMPARE(room.noticeId, QStringLiteral("n1"));
    QVERIFY(room.isChatDisable);
    QCOMPARE(room.subOwners, (QStringList{"s1", "s2"}));
    QCOMPARE(room.roomnumber, QStringLiteral("1001"));
    QVERIFY(room.isnumsearchable);
    QCOMPARE(room.headImage, m_config.userFolder + QStringLiteral("/designHeadImage/r1.png"));
    QVERIFY(room.isOpenBarCode);
    QVERIFY(room.isOpenJoinValidate);
    QVERIFY(!room.isAutoRelease);
    QVERIFY(room.isOpenWaterMark);
    QVERIFY(!room.isInnerMuc);
    QCOMPARE(room.companyCode, QStringLiteral("C9"));
    QVERIFY(room.isOwnerAtAll);
    // A room exists when it is neither dismissed nor auto-dismissed; both flags are false in this
    // reply.
    QVERIFY(room.isExist);
    QCOMPARE(room.classify, MucData::ClassifyType2);
    QVERIFY(!room.isMember);
    QVERIFY(!room.openGroupCard);
}

void TestHttpOrgReplyParser::room_variants_data()
{
    // Taken from a default room, so the expected value follows the type if its default picture
    // changes.
    const QString defaultImage = MucData().headImage;
    QTest::addColumn<QByteArray>("room");
    QTest::addColumn<int>("classify");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("image");
    // A type outside the known ones becomes 0 instead of being cast into the enumeration.
    QTest::newRow("room type 5") << QByteArray("{\"roomType\":5}") << 0 << true << defaultImage;
    QTest::newRow("room type 1") << QByteArray("{\"roomType\":1}") << 1 << true << defaultImage;
    QTest::newRow("dismissed") << QByteArray("{\"dismissed\":true}") << 0 << false << defaultImage;
    // Either of the two flags is enough to mark the room as gone.
    QTest::newRow("auto-dismissed") << QByteArray("{\"autoDismissed\":true}") << 0 << false << defaultImage;
    // Joined to the image folder, this name would lead out of it. Such a name is dropped and the
    // default picture stays, as it does for the absolute, drive and ".." forms in the next rows.
    QTest::newRow("image climbing out") << QByteArray("{\"img\":\"../../etc/x.png\"}") << 0 << true << defaultImage;
    QTest::newRow("absolute image") << QByteArray("{\"img\":\"/etc/passwd\"}") << 0 << true << defaultImage;
    QTest::newRow("drive image") << QByteArray("{\"img\":\"C:x.png\"}") << 0 << true << defaultImage;
    QTest::newRow("dot dot") << QByteArray("{\"img\":\"..\"}") << 0 << true << defaultImage;
    QTest::newRow("empty image") << QByteArray("{\"img\":\"\"}") << 0 << true << defaultImage;
}

void TestHttpOrgReplyParser::room_variants()
{
    QFETCH(QByteArray, room);
    QFETCH(int, classify);
    QFETCH(bool, exists);
    QFETCH(QString, image);
    const HttpOrgReplyParser::SearchResult found = HttpOrgReplyParser::parseFuzzySearch(
        parsed("{\"code\":0,\"data\":{\"room\":" + room + "}}"), QString(), m_config.userFolder);
    QCOMPARE(int(found.room.classify), classify);
    QCOMPARE(found.room.isExist, exists);
    QCOMPARE(found.room.headImage, image);
}

void TestHttpOrgReplyParser::wrongShapes_readAsEmpty_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("array root") << QByteArray("[1,2,3]");
    QTest::newRow("text root") << QByteArray("\"x\"");
    QTest::newRow("data an array") << QByteArray("{\"code\":0,\"data\":[{\"userList\":1}]}");
    QTest::newRow("lists as objects") << QByteArray("{\"data\":{\"userList\":{\"a\":1},\"orgList\":{\"b\":2},\"room\":[1],\"count\":\"9\"}}");
    // One text has the top-level members of all the readers, so a single row drives every one of
    // them into wrong types. The 1e30 is a room type that no int can hold.
    QTest::newRow("members of the wrong type")
        << QByteArray("{\"org\":[{\"orgId\":{},\"orgName\":[1],\"spelling\":true}],\"emp\":[{\"userId\":[],\"presence\":[1,\"a\",{\"av\":{}}]}],"
                      "\"location\":{\"orgId\":[],\"authType\":\"x\",\"children\":7},"
                      "\"data\":{\"userList\":[{\"honorLevel\":{},\"presenceList\":{}}],\"room\":{\"subOwner\":{},\"userCount\":[],\"roomType\":1e30}}}");
    // These numbers do not fit an int. The test compares none of the results; it asks that reading
    // them goes through and that the counts still agree.
    QTest::newRow("huge numbers") << QByteArray("{\"data\":{\"count\":1e300,\"userList\":[{\"honorLevel\":-1e300}]},"
                                                "\"location\":{\"authType\":99999999999}}");
}

void TestHttpOrgReplyParser::wrongShapes_readAsEmpty()
{
    QFETCH(QByteArray, json);
    const Json::Value root = parsed(json);
    OrgElementList tree;
    QVERIFY(HttpOrgReplyParser::parseOrgTree(json, tree));
    const OrgElementList level = HttpOrgReplyParser::parseSearchOrg(json);
    OrgElementList located;
    // The result is not checked because it differs by row: some texts have a location object and
    // others have none.
    HttpOrgReplyParser::parseLocateOrg(json, located);
    const HttpOrgReplyParser::SearchResult found = HttpOrgReplyParser::parseFuzzySearch(root, QStringLiteral("C"), QString());
    const QMap<QString, PresenceData> presences = HttpOrgReplyParser::parseBatchPresence(root);
    // The count stated in the reply, "9" or 1e300 in two of the rows, has no influence on
    // userCount.
    QCOMPARE(found.users.userCount, found.users.userList.size());
    QVERIFY(found.users.userList.size() <= 1);
    QVERIFY(presences.size() <= 1);
    QVERIFY(located.size() <= 1);
    // An object or array given as an id reads as an empty one, so no element may come out with a
    // made-up id.
    for (const OrgElement &e : level + tree + located)
        QVERIFY(e.id.isEmpty());
}

void TestHttpOrgReplyParser::treeText_formsOfJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("firstName");
    // Output order does not follow the text: employees stand before organisations here, and
    // children before the orgId of their parent. A reader that wrote elements as it met them would
    // list e0 first and e1 before A.
    QTest::newRow("members in any order")
        << QByteArray("{\"emp\":[{\"userId\":\"e0\"}],\"org\":[{\"children\":{\"emp\":[{\"orgId\":\"A\",\"userId\":\"e1\"}],"
                      "\"org\":[{\"orgId\":\"A1\"}]},\"orgName\":\"n\",\"orgId\":\"A\"}]}")
        << "A/O,A1/O,e1:A/E,e0/E" << "n";
    QTest::newRow("escapes") << QByteArray("{\"org\":[{\"orgId\":\"\\u0041\\/1\\t\",\"orgName\":\"\\u5f20\\ud83d\\ude00\\\"\"}]}")
                             << "A/1\t/O" << QString::fromUtf8("张😀\"");
    QTest::newRow("escaped keys") << QByteArray("{\"\\u006frg\":[{\"org\\u0049d\":\"A\"}]}") << "A/O" << "";
    QTest::newRow("raw UTF-8 and control bytes")
        << QByteArray("{\"org\":[{\"orgId\":\"A\",\"orgName\":\"\xe7\xa0\x94\x01\"}]}") << "A/O" << QString::fromUtf8("研\x01");
    // Scalars become text: 12 stays whole, 1e2 is a floating-point number and is written 100.0,
    // and null gives an empty id.
    QTest::newRow("numbers and flags as ids")
        << QByteArray("{\"org\":[{\"orgId\":12},{\"orgId\":-1.5},{\"orgId\":true},{\"orgId\":1e2},{\"orgId\":null}]}")
        << "12/O,-1.5/O,true/O,100.0/O,/O" << "";
    // A byte order mark, both kinds of comment and the comma before a closing bracket are
    // accepted, and a trailing comma adds no extra element.
    QTest::newRow("blanks, comments and trailing commas")
        << QByteArray("\xef\xbb\xbf /* tree */ {\r\n \"org\" : [ {\"orgId\":\"A\",} , ] , // level\n \"emp\" :\t[ ],}")
        << "A/O" << "";
    // The last one wins at each level: the second org drops A, the id C drops B, the empty
    // children drop y, and the empty emp drops x. Only C is left, so nothing read from an earlier
    // member may stay in the list.
    QTest::newRow("a repeated member replaces the earlier one")
        << QByteArray("{\"org\":[{\"orgId\":\"A\"}],\"emp\":[{\"userId\":\"x\"}],\"org\":[{\"orgId\":\"B\",\"orgId\":\"C\","
                      "\"children\":{\"emp\":[{\"userId\":\"y\"}]},\"children\":{}}],\"emp\":[]}")
        << "C/O" << "";
    // Reading ends with the first complete value; what follows is neither read as a second tree
    // nor taken as an error.
    QTest::newRow("text after the document") << QByteArray("{\"org\":[{\"orgId\":\"A\"}]} {\"org\":[]} junk") << "A/O"
                                             << "";
}

void TestHttpOrgReplyParser::treeText_formsOfJson()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, outline);
    QFETCH(QString, firstName);
    Json::Value root;
    // The general parser must accept the text too, so the row shows that both agree on what counts
    // as JSON.
    QVERIFY(SafeJson::parse(json, root));
    OrgElementList list;
    QVERIFY(HttpOrgReplyParser::parseOrgTree(json, list));
    QCOMPARE(::outline(list), outline);
    QCOMPARE(list.first().name, firstName);
}

void TestHttpOrgReplyParser::treeText_refusedWhereTheParserRefuses_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks") << QByteArray(" \n ");
    QTest::newRow("cut off") << QByteArray("{\"org\":[{\"orgId\":\"A\"}");
    QTest::newRow("open text") << QByteArray("{\"org\":[{\"orgId\":\"A}]}");
    QTest::newRow("no colon") << QByteArray("{\"org\" [1]}");
    QTest::newRow("no comma") << QByteArray("{\"org\":[] \"emp\":[]}");
    QTest::newRow("no comma in a list") << QByteArray("{\"org\":[{} {}]}");
    // A comma may follow a member but cannot stand alone, unlike the trailing commas accepted
    // above.
    QTest::newRow("comma only") << QByteArray("{,}");
    QTest::newRow("two commas") << QByteArray("{\"org\":[1,,2]}");
    // Comments are accepted between values, but not between a key and its colon.
    QTest::newRow("comment before the colon") << QByteArray("{\"org\"/**/:[]}");
    QTest::newRow("open comment") << QByteArray("{/* \"org\":[]}");
    QTest::newRow("bad escape") << QByteArray("{\"org\":[{\"orgId\":\"\\q\"}]}");
    QTest::newRow("short unicode escape") << QByteArray("{\"org\":[{\"orgId\":\"\\u12\"}]}");
    QTest::newRow("half a surrogate pair") << QByteArray("{\"org\":[{\"orgId\":\"\\ud800\"}]}");
    QTest::newRow("bad exponent") << QByteArray("{\"org\":[{\"orgId\":1e}]}");
    QTest::newRow("number beyond double") << QByteArray("{\"org\":[{\"orgId\":1e999}]}");
    QTest::newRow("leading dot") << QByteArray("{\"emp\":[{\"duty\":.5}]}");
    QTest::newRow("cut literal") << QByteArray("{\"emp\":[{\"duty\":tru}]}");
    QTest::newRow("signed infinity") << QByteArray("{\"emp\":[{\"duty\":-Infinity}]}");
    QTest::newRow("single quotes") << QByteArray("{'org':[]}");
    // The tree reader has no use for this member, yet it must still check it: skipping it unread
    // would accept a text that the parser refuses.
    QTest::newRow("bad value in a skipped member") << QByteArray("{\"other\":[1,{\"a\":x}],\"org\":[]}");
    // As many arrays as the limit allows, then an object around them, so the text nests one value
    // too many. It sits in a member outside the tree, so the bound must hold for skipped values as
    // well.
    QByteArray deep(SafeJson::kMaxDepth, '[');
    deep += QByteArray(SafeJson::kMaxDepth, ']');
    QTest::newRow("nested at the limit, then one more value") << "{\"x\":" + deep + "}";
}

void TestHttpOrgReplyParser::treeText_refusedWhereTheParserRefuses()
{
    QFETCH(QByteArray, json);
    Json::Value root;
    QVERIFY(!SafeJson::parse(json, root));
    // The one element put in beforehand must still be there after both readers refuse.
    OrgElementList list{OrgElement()};
    QVERIFY(!HttpOrgReplyParser::parseOrgTree(json, list));
    QVERIFY(!HttpOrgReplyParser::parseLocateOrg(json, list));
    // parseSearchOrg returns only a list, so a refusal shows as an empty one and looks the same as
    // a level without members.
    QVERIFY(HttpOrgReplyParser::parseSearchOrg(json).isEmpty());
    QCOMPARE(list.size(), 1);
    QVERIFY(!HttpOrgReplyParser::readTreeEnvelope(json, root));
    // A refused text leaves a null value, not the members read before the error.
    QVERIFY(root.isNull());
}

void TestHttpOrgReplyParser::treeEnvelope_topLevelMembers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("envelope");
    // Scalars at the top level are kept, while objects and arrays keep their kind but lose their
    // contents: location becomes {} and list becomes []. The keys come out sorted, so the expected
    // text is in alphabetical order, not in that of the reply.
    QTest::newRow("code, message and a tree")
        << QByteArray("{\"code\":10006,\"msg\":\"\\u65e0\",\"location\":{\"orgId\":\"L\"},\"list\":[1,2],\"ok\":true,\"n\":null}")
        << QString::fromUtf8("{\"code\":10006,\"list\":[],\"location\":{},\"msg\":\"无\",\"n\":null,\"ok\":true}");
    QTest::newRow("code as text") << QByteArray("{\"code\":\"5\"}") << "{\"code\":\"5\"}";
    // The later code wins, as in a whole parse, and 0.5 is not rounded to an integer.
    QTest::newRow("repeated code") << QByteArray("{\"code\":1,\"code\":0.5}") << "{\"code\":0.5}";
    // The root follows the same rule as the members: an array is emptied and a number is kept.
    QTest::newRow("array root") << QByteArray("[{\"code\":0}]") << "[]";
    QTest::newRow("number root") << QByteArray("7") << "7";
}

void TestHttpOrgReplyParser::treeEnvelope_topLevelMembers()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, envelope);
    Json::Value root;
    QVERIFY(HttpOrgReplyParser::readTreeEnvelope(json, root));
    QCOMPARE(SafeJson::writeCompact(root), envelope);
    // The code the frame judges is the one a whole parse finds.
    Json::Value whole;
    QVERIFY(SafeJson::parse(json, whole));
    // Both sides are compared as text, so the type of the code counts too: "5" in quotes would not
    // match a plain 5. Rows without an object at the root must agree as well.
    QCOMPARE(SafeJson::writeCompact(SafeJson::member(root, "code")), SafeJson::writeCompact(SafeJson::member(whole, "code")));
}

// The class with Q_OBJECT is declared in a source file, so the output of moc has to be included at
// the end of that same file, after the class; without it the meta-object code would not be linked
// in.
FRIENDMGR_TEST_MAIN(TestHttpOrgReplyParser)
#include "tst_httporgreplyparser.moc"
