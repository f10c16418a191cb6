/*
 * Checks how a JSON array of menu elements becomes a map of nodes keyed by menu id, and that menu
 * nodes and host accounts copy in full. Parsing adds to the map it finds, replaces a node when an
 * id repeats, takes the order index from the array position and leaves parents and children
 * unlinked. The leaf flag is stored inverted, which one table covers in detail. Two helpers supply
 * the input: one parses JSON text, the other builds a filled node.
 */
#include "common/SafeJson.h"
#include "records/DBMenuTreeData.h"
#include "records/HostAccountData.h"
#include "tests/support/TestEnvironment.h"

namespace {

// QVERIFY cannot be used here, since it returns without a value on failure. A document that does
// not parse ends the whole run, so a mistake in the test's own data is not taken for a result of
// parseMenuTree.
Json::Value parsed(const char *text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        qFatal("test document does not parse: %s", text);
    return root;
}

// Derives the name, url and two more fields from the id, so "p" gives "p-name" and "p-extra" and
// nested nodes can be told apart. The flag and the order index differ from their defaults, so a
// copy that drops them is noticed.
DBMenuTreeData node(const QString &id)
{
    DBMenuTreeData n;
    n.strMenuId = id;
    n.strMenuName = id + QStringLiteral("-name");
    n.strParentId = QStringLiteral("root");
    n.strFunctionId = QStringLiteral("fn");
    n.strMenuUrl = QStringLiteral("https://example.invalid/") + id;
    n.bLeafFlag = true;
    n.nOrderIndex = 5;
    n.strExtraText = id + QStringLiteral("-extra");
    return n;
}

} // namespace

class TestWorkBenchMenu : public QObject
{
    Q_OBJECT

private slots:
    void node_defaults();
    void node_copiesKeepChildrenAndExtra();
    void parse_readsEveryNode();
    void parse_emptyArrayLeavesNodes();
    void parse_laterNodeOfSameIdWins();
    void parse_leafFlag_data();
    void parse_leafFlag();
    void parse_wrongInputDoesNotCrash_data();
    void parse_wrongInputDoesNotCrash();
    void hostAccount_defaultsAndCopies();
};

void TestWorkBenchMenu::node_defaults()
{
    const DBMenuTreeData n;
    QVERIFY(n.strMenuId.isEmpty() && n.strMenuName.isEmpty() && n.strParentId.isEmpty());
    QVERIFY(n.strFunctionId.isEmpty() && n.strMenuUrl.isEmpty() && n.strExtraText.isEmpty());
    QVERIFY(!n.bLeafFlag);
    QCOMPARE(n.nOrderIndex, 0);
    QVERIFY(n.listChildren.isEmpty() && n.mapChildren.isEmpty());
    const WorkBenchMenu menu;
    QVERIFY(menu.mapNodes.isEmpty());
    QVERIFY(menu.menuText1.isEmpty() && menu.menuText2.isEmpty() && menu.menuText3.isEmpty());
}

void TestWorkBenchMenu::node_copiesKeepChildrenAndExtra()
{
    DBMenuTreeData parent = node(QStringLiteral("p"));
    DBMenuTreeData child = node(QStringLiteral("c"));
    // The containers store values, so the grandchild has to go in before the child is copied into
    // the parent. Inserted later, it would be missing from both copies.
    child.mapChildren.insert(QStringLiteral("g"), node(QStringLiteral("g")));
    parent.listChildren.append(child);
    parent.mapChildren.insert(child.strMenuId, child);
    DBMenuTreeData assigned;
    assigned = parent;
    // Checks a copy-constructed and an assigned node in one loop.
    for (const DBMenuTreeData &c : {DBMenuTreeData(parent), assigned}) {
        QCOMPARE(c.strMenuId, parent.strMenuId);
        QCOMPARE(c.strMenuName, parent.strMenuName);
        QCOMPARE(c.strParentId, parent.strParentId);
        QCOMPARE(c.strFunctionId, parent.strFunctionId);
        QCOMPARE(c.strMenuUrl, parent.strMenuUrl);
        QCOMPARE(c.bLeafFlag, true);
        QCOMPARE(c.nOrderIndex, 5);
        QCOMPARE(c.strExtraText, QStringLiteral("p-extra"));
        QCOMPARE(c.listChildren.size(), 1);
        QCOMPARE(c.listChildren.at(0).strExtraText, QStringLiteral("c-extra"));
        QCOMPARE(c.mapChildren.size(), 1);
        // Reaches two levels down, to the grandchild. value returns a default node for a missing
        // key, so a lost child fails the comparison instead of crashing.
        QCOMPARE(c.mapChildren.value(QStringLiteral("c")).mapChildren.value(QStringLiteral("g")).strExtraText,
                 QStringLiteral("g-extra"));
    }
}

void TestWorkBenchMenu::parse_readsEveryNode()
{
    WorkBenchMenu menu;
    menu.parseMenuTree(parsed(R"([
        {"menuId":"m1","menuResourceName":"One","parentId":"0","menuResourceUrl":"u1","isLeaf":"0","functionId":"f"},
        {"menuId":"m2","menuResourceName":"Two","parentId":"m1","menuResourceUrl":"u2","isLeaf":"1","functionId":"f"}
    ])"));
    QCOMPARE(menu.mapNodes.size(), 2);
    const DBMenuTreeData one = menu.mapNodes.value(QStringLiteral("m1"));
    QCOMPARE(one.strMenuId, QStringLiteral("m1"));
    QCOMPARE(one.strMenuName, QStringLiteral("One"));
    QCOMPARE(one.strParentId, QStringLiteral("0"));
    QCOMPARE(one.strMenuUrl, QStringLiteral("u1"));
    QCOMPARE(one.strFunctionId, QStringLiteral("f"));
    // The order index is not in the JSON; it is the element's position in the array, 0 here and 1
    // for the second node.
    QCOMPARE(one.nOrderIndex, 0);
    // isLeaf "0" sets the flag and "1" clears it, so the stored flag has the opposite sense of the
    // JSON member.
    QVERIFY(one.bLeafFlag);
    const DBMenuTreeData two = menu.mapNodes.value(QStringLiteral("m2"));
    QCOMPARE(two.strParentId, QStringLiteral("m1"));
    QCOMPARE(two.nOrderIndex, 1);
    QVERIFY(!two.bLeafFlag);
    // The second node names the first as its parent, yet nothing is attached. A caller that needs
    // the tree has to link the nodes itself.
    QVERIFY2(one.listChildren.isEmpty() && one.mapChildren.isEmpty(), "the reader does not link children");
}

void TestWorkBenchMenu::parse_emptyArrayLeavesNodes()
{
    WorkBenchMenu menu;
    // A node put in beforehand shows that parsing does not clear the map, neither for an empty
    // array nor when a new node arrives.
    menu.mapNodes.insert(QStringLiteral("kept"), node(QStringLiteral("kept")));
    menu.parseMenuTree(Json::Value(Json::arrayValue));
    QCOMPARE(menu.mapNodes.size(), 1);
    QCOMPARE(menu.mapNodes.value(QStringLiteral("kept")).strExtraText, QStringLiteral("kept-extra"));
    menu.parseMenuTree(parsed(R"([{"menuId":"new"}])"));
    QCOMPARE(menu.mapNodes.size(), 2);
}

void TestWorkBenchMenu::parse_laterNodeOfSameIdWins()
{
    WorkBenchMenu menu;
    menu.parseMenuTree(parsed(R"([
        {"menuId":"m","menuResourceName":"first"},
        {"menuId":"x"},
        {"menuId":"m","menuResourceName":"second"}
    ])"));
    QCOMPARE(menu.mapNodes.size(), 2);
    QCOMPARE(menu.mapNodes.value(QStringLiteral("m")).strMenuName, QStringLiteral("second"));
    // The index counts elements of the array, not nodes in the map: the repeated id stands at
    // position 2 although the map holds only two nodes.
    QCOMPARE(menu.mapNodes.value(QStringLiteral("m")).nOrderIndex, 2);
}

void TestWorkBenchMenu::parse_leafFlag_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("leafFlag");
    // Spells out the column text that goes with the flag, so the rows also record how the inverted
    // value ends up in the table.
    QTest::addColumn<QString>("storedIsleaf");
    QTest::newRow("text 1") << QByteArray(R"({"menuId":"a","isLeaf":"1"})") << false << QStringLiteral("0");
    QTest::newRow("text 0") << QByteArray(R"({"menuId":"a","isLeaf":"0"})") << true << QStringLiteral("1");
    QTest::newRow("empty") << QByteArray(R"({"menuId":"a","isLeaf":""})") << true << QStringLiteral("1");
    // A missing member acts like "0": the flag is set unless the element holds the text "1" or the
    // integer 1.
    QTest::newRow("missing") << QByteArray(R"({"menuId":"a"})") << true << QStringLiteral("1");
    QTest::newRow("number 1") << QByteArray(R"({"menuId":"a","isLeaf":1})") << false << QStringLiteral("0");
    QTest::newRow("number 0") << QByteArray(R"({"menuId":"a","isLeaf":0})") << true << QStringLiteral("1");
    // JSON true does not count as 1, so the flag stays set, and the same goes for the real 1.0
    // below.
    QTest::newRow("true") << QByteArray(R"({"menuId":"a","isLeaf":true})") << true << QStringLiteral("1");
    QTest::newRow("real 1.0") << QByteArray(R"({"menuId":"a","isLeaf":1.0})") << true << QStringLiteral("1");
    QTest::newRow("object") << QByteArray(R"({"menuId":"a","isLeaf":{}})") << true << QStringLiteral("1");
}

void TestWorkBenchMenu::parse_leafFlag()
{
    QFETCH(QByteArray, element);
    QFETCH(bool, leafFlag);
    QFETCH(QString, storedIsleaf);
    Json::Value array(Json::arrayValue);
    // parseMenuTree works on an array, so the single element is wrapped in one.
    array.append(parsed(element.constData()));
    WorkBenchMenu menu;
    menu.parseMenuTree(array);
    const DBMenuTreeData n = menu.mapNodes.value(QStringLiteral("a"));
    QCOMPARE(n.bLeafFlag, leafFlag);
    // The menu table writes isleaf "1" for a set flag and "0" otherwise.
    QCOMPARE(n.bLeafFlag ? QStringLiteral("1") : QStringLiteral("0"), storedIsleaf);
}

void TestWorkBenchMenu::parse_wrongInputDoesNotCrash_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("nodes");
    // An element that would be valid inside an array yields nothing when it stands alone as the
    // document.
    QTest::newRow("object") << QByteArray(R"({"menuId":"a"})") << 0;
    QTest::newRow("text") << QByteArray(R"("a")") << 0;
    QTest::newRow("null") << QByteArray("null") << 0;
    // Elements that are not objects are skipped one by one, so the valid node at the end is still
    // read.
    QTest::newRow("scalar elements") << QByteArray(R"([1,"a",null,[],{"menuId":"b"}])") << 1;
    // The element still becomes a node: an object or array where text belongs is read as empty,
    // while a number or boolean is turned into text.
    QTest::newRow("wrong-typed members")
        << QByteArray(R"([{"menuId":{"x":1},"menuResourceName":[1],"parentId":2,"functionId":true}])") << 1;
}

void TestWorkBenchMenu::parse_wrongInputDoesNotCrash()
{
    QFETCH(QByteArray, document);
    QFETCH(int, nodes);
    WorkBenchMenu menu;
    menu.parseMenuTree(parsed(document.constData()));
    QCOMPARE(menu.mapNodes.size(), nodes);
    // Only the last row contains this text, so the member checks run for that row alone.
    if (document.contains("parentId\":2")) {
        // The menuId was an object and gave no text, so the node is found under an empty key.
        const DBMenuTreeData n = menu.mapNodes.value(QString());
        QVERIFY(n.strMenuName.isEmpty());
        QCOMPARE(n.strParentId, QStringLiteral("2"));
        QCOMPARE(n.strFunctionId, QStringLiteral("true"));
    }
}

void TestWorkBenchMenu::hostAccount_defaultsAndCopies()
{
    HostAccountData a;
    QVERIFY(a.accountText1.isEmpty() && a.accountText2.isEmpty() && a.accountText3.isEmpty() && a.accountText4.isEmpty());
    // Four different values, so that a copy which mixes up two fields is noticed.
    a.accountText1 = QStringLiteral("1");
    a.accountText2 = QStringLiteral("2");
    a.accountText3 = QStringLiteral("3");
    a.accountText4 = QStringLiteral("4");
    HostAccountData assigned;
    assigned = a;
    // Storing the record in a QList is a third way of copying, checked with the copy constructor
    // and the assignment.
    const QList<HostAccountData> list{a};
    for (const HostAccountData &c : {HostAccountData(a), assigned, list.first()}) {
        QCOMPARE(c.accountText1, QStringLiteral("1"));
        QCOMPARE(c.accountText2, QStringLiteral("2"));
        QCOMPARE(c.accountText3, QStringLiteral("3"));
        QCOMPARE(c.accountText4, QStringLiteral("4"));
    }
}

FRIENDMGR_TEST_MAIN(TestWorkBenchMenu)
#include "tst_workbenchmenu.moc"
