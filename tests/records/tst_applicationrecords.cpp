/*
 * Checks how server JSON becomes application records, for two record types and two JSON shapes:
 * group trees, read by the parseApplicationGroups family, and desk nodes, read by parseDeskNode
 * under a numeric mode. A typical test parses a node and compares fields, sort key or remind marks
 * with worked-out values. Where marks depend on earlier records, mapKnown has to be filled before
 * parsing, since the marks are decided against it during the parse. Further tests flatten the
 * trees, feed wrong types and deep nesting, and send the records through a second thread, which
 * relies on the type registration done in initTestCase.
 */
#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "records/CApplicationData.h"
#include "records/CApplicationDataNew.h"
#include "records/RecordMetaTypes.h"
#include "tests/records/RecordFields.h"
#include "tests/support/TestEnvironment.h"

#include <QThread>

// Carries the application records to its own thread by string-connected
// signal (so the registered names are used) and back to the test's thread.
class ApplicationCarrier : public QObject
{
    Q_OBJECT

public:
    ApplicationCarrier()
    {
        // A string-based connection is matched by name at run time, so a signature that differs
        // from the declared one gives a failed connection, not a compile error. The result is kept
        // so that the test can check it before it emits anything.
        connected = connect(this,
                            SIGNAL(signal_carry(CApplicationData, QList<CApplicationData>, QMultiMap<QString, CApplicationData>, CApplicationDataNew, QList<CApplicationDataNew>, QMultiMap<QString, CApplicationDataNew>, QMap<QString, QList<CApplicationDataNew>>, BrowserHistoryData)),
                            this,
                            SLOT(slot_carry(CApplicationData, QList<CApplicationData>, QMultiMap<QString, CApplicationData>, CApplicationDataNew, QList<CApplicationDataNew>, QMultiMap<QString, CApplicationDataNew>, QMap<QString, QList<CApplicationDataNew>>, BrowserHistoryData)));
    }

    bool connected = false;
    // Written on the carrier's thread and read by the test after that thread has finished, so it
    // needs no lock.
    QThread *carriedOn = nullptr;

signals:
    void signal_carry(CApplicationData, QList<CApplicationData>, QMultiMap<QString, CApplicationData>,
                      CApplicationDataNew, QList<CApplicationDataNew>, QMultiMap<QString, CApplicationDataNew>,
                      QMap<QString, QList<CApplicationDataNew>>, BrowserHistoryData);
    void signal_carried(CApplicationData, QList<CApplicationData>, QMultiMap<QString, CApplicationData>,
                        CApplicationDataNew, QList<CApplicationDataNew>, QMultiMap<QString, CApplicationDataNew>,
                        QMap<QString, QList<CApplicationDataNew>>, BrowserHistoryData);

private slots:
    // Runs on the thread the carrier lives in. Emitting the arguments unchanged starts the second
    // crossing, back to the thread of the test's context object, so a difference found there was
    // made by the copying on the way.
    void slot_carry(CApplicationData a, QList<CApplicationData> b, QMultiMap<QString, CApplicationData> c,
                    CApplicationDataNew d, QList<CApplicationDataNew> e, QMultiMap<QString, CApplicationDataNew> f,
                    QMap<QString, QList<CApplicationDataNew>> g, BrowserHistoryData h)
    {
        carriedOn = QThread::currentThread();
        emit signal_carried(a, b, c, d, e, f, g, h);
    }
};

namespace {

// Turns literal test input into a value. Text that does not parse ends the whole run through
// qFatal, so a typing error in a test cannot pass for a parser result. Wrongly typed values are
// still valid JSON and get through, as do a bare string or null at the root.
Json::Value json(const char *text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        qFatal("test JSON does not parse: %s", text);
    return root;
}

// Record appears only in the return type, so the compiler cannot deduce it and callers have to
// name it, as in knownRecord<CApplicationData>("a", 3, true). The integer remind version set here
// is the one the group parsers compare.
template<class Record>
Record knownRecord(const QString &code, int remindVersion, bool tip)
{
    Record record;
    record.strCode = code;
    record.nRemindVersion = remindVersion;
    record.bTip = tip;
    return record;
}

// Four arguments select this overload, which adds the text version that parseDeskNode compares.
// The desk tests pass 0 as the integer version, because their marks come from the text.
CApplicationDataNew knownRecord(const QString &code, int remindVersion, bool tip, const QString &version)
{
    CApplicationDataNew record = knownRecord<CApplicationDataNew>(code, remindVersion, tip);
    record.strVersion = version;
    return record;
}

// A chain of groups nested the given number of levels, an application at the bottom.
Json::Value nestedGroups(int levels)
{
    Json::Value leaf(Json::objectValue);
    leaf["appCode"] = "deep";
    Json::Value node = leaf;
    // Wraps from the inside out, so the last pass makes the outermost group: nestedGroups(3) gives
    // g2, holding g1, holding g0, holding the application "deep".
    for (int i = 0; i < levels; ++i) {
        Json::Value group(Json::objectValue);
        group["groupId"] = "g" + std::to_string(i);
        group["groupType"] = 1;
        group["child"].append(node);
        node = group;
    }
    return node;
}

// The irregular parts of this tree are what the tests rely on: the code a1 occurs twice among the
// children of the root, a2 alone has a remind version above 0, its pcSort of 12345 is longer than
// four digits, "sub" is global, and bindService is sent as text.
const char kTree[] = R"({"groupId":"root","groupType":1,"name":"Root","pcSort":3,"pclevel":1,"child":[
    {"appCode":"a1","name":"App 1","pcSort":2,"remindVersion":0,"menuName":"m1","bindService":"true"},
    {"groupId":"sub","groupType":0,"name":"Sub","global":true,"pcSort":1,"child":[
        {"appCode":"a2","name":"App 2","icon":"i2","pcSort":12345,"remindVersion":2}]},
    {"appCode":"a1","name":"App 1 again","pcSort":9}]})";

} // namespace

class TestApplicationRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void copiesCarryEveryField_data();
    void copiesCarryEveryField();
    void defaults();
    void groups_kindOfNode_data();
    void groups_kindOfNode();
    void groups_sortKey_data();
    void groups_sortKey();
    void groups_remindRule_data();
    void groups_remindRule();
    void groups_markPropagation_data();
    void groups_markPropagation();
    void groups_treeFields();
    void groups_iconAndBindService_data();
    void groups_iconAndBindService();
    void flatten();
    void wrongTypedJson_data();
    void wrongTypedJson();
    void deepNestingIsCapped();

    void newGroups_variants_data();
    void newGroups_variants();
    void newGroups_marksOutsideMode3AreCleared();
    void newGroups_mode3KeepsMarks();
    void newGroups_childCount_data();
    void newGroups_childCount();
    void desk_plainEntry();
    void desk_groupInModes_data();
    void desk_groupInModes();
    void desk_applicationInModes_data();
    void desk_applicationInModes();
    void desk_remindMark_data();
    void desk_remindMark();
    void desk_singleChildOfMode5();
    void desk_folderInMode4();
    void desk_folderItemsTakeKnownRecord();
    void desk_wrongTypedAndDeepJson();
    void newRecord_updateRemindStateOnlyInMode3();
    void newRecord_allItemsAndText();

    void queuedRoundTripBetweenThreads();
    void registeredNames();
};

void TestApplicationRecords::initTestCase()
{
    // Qt Test calls this once before the first test function. A queued signal can carry an
    // argument only if its type is registered, so the thread test depends on this call.
    RecordMetaTypes::registerAll();
}

void TestApplicationRecords::copiesCarryEveryField_data()
{
    // A record type cannot be a data column, so the row holds a number and the switch in the test
    // turns it into a template argument. A new row needs a matching case there.
    QTest::addColumn<int>("record");
    QTest::newRow("CApplicationData") << 0;
    QTest::newRow("CApplicationDataNew") << 1;
    QTest::newRow("BrowserHistoryData") << 2;
}

void TestApplicationRecords::copiesCarryEveryField()
{
    QFETCH(int, record);
    QString difference;
    bool ok = false;
    // ok starts as false, so a row number without a case fails instead of passing unnoticed.
    switch (record) {
    case 0: ok = checkCopies<CApplicationData>(&difference); break;
    case 1: ok = checkCopies<CApplicationDataNew>(&difference); break;
    case 2: ok = checkCopies<BrowserHistoryData>(&difference); break;
    }
    QVERIFY2(ok, qPrintable(difference));
}

void TestApplicationRecords::defaults()
{
    const CApplicationData app;
    QCOMPARE(app.nLevel, -1);
    // 2 is the group type of an application, so a record that has not been parsed counts as an
    // application and not as a group.
    QCOMPARE(app.nGroupType, 2);
    QCOMPARE(app.nRemindVersion, 0);
    QVERIFY(!app.bTip && !app.bNewVersion && !app.bGlobal && !app.bImmutable && !app.bShowName && !app.bBindService);
    QVERIFY(app.listChildren.isEmpty() && app.mapKnown.isEmpty() && app.strCode.isEmpty());

    const CApplicationDataNew item;
    QCOMPARE(item.nLevel, -1);
    QCOMPARE(item.nGroupType, 2);
    // These list positions start at -1 because 0 is a real position, the first one. nListIndex is
    // the exception and starts at 0, so its default cannot be told apart from the first place.
    QCOMPARE(item.nListIndex1, -1);
    QCOMPARE(item.nListIndex2, -1);
    QCOMPARE(item.nFolderIndex, -1);
    QCOMPARE(item.nExtraValue2, -1);
    QCOMPARE(item.nListIndex, 0);
    QCOMPARE(int(item.nChildCount), 0);
    QVERIFY(!item.bImmutable && !item.bShowName && !item.bFrequentlyUsed && !item.bRemind && !item.bTip);
    QVERIFY(!item.bInFolder && !item.bRecommend && !item.bIsAdded && !item.bDefaultNavigator);

    const BrowserHistoryData history;
    QVERIFY(history.strUrl.isEmpty() && history.strTitle.isEmpty() && history.strDate.isEmpty());
}

void TestApplicationRecords::groups_kindOfNode_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("groupType");
    QTest::addColumn<QString>("code");
    // An app code outranks groupType, so this node is an application although it also has a group
    // id and type 1. In the last row type 2 makes an application without an app code: its code
    // stays empty, as "g" is not taken over from groupId.
    QTest::newRow("group type 1 with an app code is an application")
        << R"({"groupId":"g","groupType":1,"appCode":"a"})" << 2 << "a";
    QTest::newRow("no group type, no app code: group 0") << R"({"groupId":"g"})" << 0 << "g";
    QTest::newRow("group type 1") << R"({"groupId":"g","groupType":1})" << 1 << "g";
    QTest::newRow("group type 2 is an application") << R"({"groupId":"g","groupType":2})" << 2 << "";
}

void TestApplicationRecords::groups_kindOfNode()
{
    QFETCH(QString, node);
    QFETCH(int, groupType);
    QFETCH(QString, code);
    CApplicationData record;
    // The byte array made by toUtf8 lives until the end of this statement, so the pointer handed
    // to json() stays valid for the whole parse.
    record.parseApplicationGroups(QString(), json(node.toUtf8().constData()));
    QCOMPARE(record.nGroupType, groupType);
    QCOMPARE(record.strCode, code);
}

void TestApplicationRecords::groups_sortKey_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("sortKey");
    // A key segment is 1 for a global node or 2 for another, followed by pcSort padded with zeros
    // to four digits: 12 gives 1 and 0012, so 10012. 12345 is longer than the padding and is kept
    // whole, giving 112345. A prefix goes in front, so 10003 and 20007 join to 1000320007. A
    // missing pcSort counts as 0.
    QTest::newRow("global, 12") << "" << R"({"appCode":"a","global":true,"pcSort":12})" << "10012";
    QTest::newRow("global, 12345") << "" << R"({"appCode":"a","global":true,"pcSort":12345})" << "112345";
    QTest::newRow("not global, 7, with prefix") << "10003" << R"({"appCode":"a","pcSort":7})" << "1000320007";
    QTest::newRow("group") << "" << R"({"groupId":"g","pcSort":456})" << "20456";
    QTest::newRow("no pcSort") << "" << R"({"appCode":"a"})" << "20000";
}

void TestApplicationRecords::groups_sortKey()
{
    QFETCH(QString, prefix);
    QFETCH(QString, node);
    QFETCH(QString, sortKey);
    CApplicationData record;
    record.parseApplicationGroups(prefix, json(node.toUtf8().constData()));
    QCOMPARE(record.sortKey(), sortKey);
    // The same node is read again into the other record type, and its key has to come out
    // identical. A change to the padding or the leading digit must therefore be made for both
    // types.
    CApplicationDataNew item;
    item.parseApplicationGroupsFull(prefix, json(node.toUtf8().constData()), 3);
    QCOMPARE(item.sortKey(), sortKey);
}

void TestApplicationRecords::groups_remindRule_data()
{
    QTest::addColumn<bool>("hasKnown");
    QTest::addColumn<int>("knownVersion");
    QTest::addColumn<bool>("knownTip");
    QTest::addColumn<int>("serverVersion");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<bool>("newVersion");
    // The sent version is compared with the known one. Higher sets the mark and counts as new, and
    // without a known entry anything above 0 does the same. Equal keeps the known mark and is not
    // new. Lower clears both, so a known 5 with a mark against a sent 3 ends without one.
    QTest::newRow("no known entry, version 3") << false << 0 << false << 3 << true << true;
    QTest::newRow("no known entry, version 0") << false << 0 << false << 0 << false << false;
    QTest::newRow("known 3 with mark, server 3") << true << 3 << true << 3 << true << false;
    QTest::newRow("known 3 without mark, server 3") << true << 3 << false << 3 << false << false;
    QTest::newRow("known 2, server 3") << true << 2 << false << 3 << true << true;
    QTest::newRow("known 5 with mark, server 3") << true << 5 << true << 3 << false << false;
}

void TestApplicationRecords::groups_remindRule()
{
    QFETCH(bool, hasKnown);
    QFETCH(int, knownVersion);
    QFETCH(bool, knownTip);
    QFETCH(int, serverVersion);
    QFETCH(bool, tip);
    QFETCH(bool, newVersion);
    Json::Value node(Json::objectValue);
    node["appCode"] = "a";
    node["remindVersion"] = serverVersion;

    CApplicationData record;
    if (hasKnown)
        record.mapKnown.insert(QStringLiteral("a"), knownRecord<CApplicationData>("a", knownVersion, knownTip));
    record.parseApplicationGroups(QString(), node);
    QCOMPARE(record.bTip, tip);
    QCOMPARE(record.bNewVersion, newVersion);

    // The second form applies the same rule in mode 3.
    CApplicationDataNew item;
    if (hasKnown)
        item.mapKnown.insert(QStringLiteral("a"), knownRecord<CApplicationDataNew>("a", knownVersion, knownTip));
    item.parseApplicationGroupsNoCount(QString(), node, 3);
    QCOMPARE(item.bTip, tip);
    QCOMPARE(item.bNewVersion, newVersion);
}

void TestApplicationRecords::groups_markPropagation_data()
{
    QTest::addColumn<int>("childVersion");
    QTest::addColumn<bool>("knownGroupTip");
    QTest::addColumn<bool>("childKnownTip");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<bool>("newVersion");
    // The known child has remind version 3, so a sent 4 is new and marks child and group alike,
    // whatever the group had before. With 3 the child merely keeps its known mark, and the group
    // is marked only if its own known record was marked too. A known group mark is dropped when no
    // child carries one.
    QTest::newRow("child with a newer version") << 4 << false << false << true << true;
    QTest::newRow("child keeps its known mark, group known with mark") << 3 << true << true << true << false;
    QTest::newRow("child keeps its known mark, group known without mark") << 3 << false << true << false << false;
    QTest::newRow("child without a mark") << 3 << true << false << false << false;
}

void TestApplicationRecords::groups_markPropagation()
{
    QFETCH(int, childVersion);
    QFETCH(bool, knownGroupTip);
    QFETCH(bool, childKnownTip);
    QFETCH(bool, tip);
    QFETCH(bool, newVersion);
    Json::Value node = json(R"({"groupId":"g","groupType":1,"child":[{"appCode":"a"}]})");
    node["child"][0]["remindVersion"] = childVersion;
    CApplicationData record;
    // The known group has version 0 and the node sends none, so the group has no newer version of
    // its own. What the test sees on it comes from the child and from knownGroupTip.
    record.mapKnown.insert(QStringLiteral("g"), knownRecord<CApplicationData>("g", 0, knownGroupTip));
    record.mapKnown.insert(QStringLiteral("a"), knownRecord<CApplicationData>("a", 3, childKnownTip));
    record.parseApplicationGroups(QString(), node);
    QCOMPARE(record.bTip, tip);
    QCOMPARE(record.bNewVersion, newVersion);
}

void TestApplicationRecords::groups_treeFields()
{
    CApplicationData root;
    root.parseApplicationGroups(QString(), json(kTree));
    QCOMPARE(root.strCode, QStringLiteral("root"));
    QCOMPARE(root.strName, QStringLiteral("Root"));
    QCOMPARE(root.nLevel, 1);
    QCOMPARE(root.nGroupType, 1);
    // The key of a node is the prefix for its children. Below 20003, a1 adds 20002 and the global
    // "sub" adds 10001, giving 2000320002 and 2000310001; a2 below "sub" adds 2 and 12345, which
    // ends in 2000310001212345.
    QCOMPARE(root.sortKey(), QStringLiteral("20003"));
    QCOMPARE(root.listChildren.size(), 3);
    // This reference, like sub below, points into the child list of root, so root must not be
    // parsed again or changed while they are in use.
    const CApplicationData &app1 = root.listChildren.at(0);
    QCOMPARE(app1.strCode, QStringLiteral("a1"));
    QCOMPARE(app1.strParentGroupId, QStringLiteral("root"));
    QCOMPARE(app1.strMenuName, QStringLiteral("m1"));
    QCOMPARE(app1.sortKey(), QStringLiteral("2000320002"));
    QVERIFY(app1.bBindService);
    QVERIFY(app1.listChildren.isEmpty());
    const CApplicationData &sub = root.listChildren.at(1);
    QCOMPARE(sub.nGroupType, 0);
    QCOMPARE(sub.sortKey(), QStringLiteral("2000310001"));
    QCOMPARE(sub.listChildren.first().strParentGroupId, QStringLiteral("sub"));
    QCOMPARE(sub.listChildren.first().sortKey(), QStringLiteral("2000310001212345"));
    // The new application below "sub" marks both groups.
    QVERIFY(sub.bTip && sub.bNewVersion && root.bTip && root.bNewVersion);
    // hasCode also matches the record it is called on, and it looks at the code: "root" is the
    // code here, while "Root" is the name.
    QVERIFY(root.hasCode(QStringLiteral("root")) && !root.hasCode(QStringLiteral("Root")));
}

void TestApplicationRecords::groups_iconAndBindService_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("iconPath");
    QTest::addColumn<bool>("bindService");
    const QString defaultIcon = QStringLiteral("Resources/images/FriendDetail/ic_portrait_public.png");
    // A missing icon gives the default portrait, and the default path sent by the server is kept
    // as it is, while app.png goes through getHeadImagePath. bindService is true for a JSON true
    // and for the exact text "true"; "TRUE" and an object both count as false.
    QTest::newRow("no icon") << R"({"appCode":"a"})" << defaultIcon << false;
    QTest::newRow("default icon")
        << R"({"appCode":"a","icon":"Resources/images/FriendDetail/ic_portrait_public.png"})" << defaultIcon << false;
    QTest::newRow("server icon") << R"({"appCode":"a","icon":"app.png"})"
                                 << CommonFun::getHeadImagePath(QStringLiteral("app.png")) << false;
    QTest::newRow("bindService boolean true") << R"({"appCode":"a","bindService":true})" << defaultIcon << true;
    QTest::newRow("bindService text true") << R"({"appCode":"a","bindService":"true"})" << defaultIcon << true;
    QTest::newRow("bindService in capitals") << R"({"appCode":"a","bindService":"TRUE"})" << defaultIcon << false;
    QTest::newRow("bindService object") << R"({"appCode":"a","bindService":{}})" << defaultIcon << false;
}

void TestApplicationRecords::groups_iconAndBindService()
{
    QFETCH(QString, node);
    QFETCH(QString, iconPath);
    QFETCH(bool, bindService);
    CApplicationData record;
    record.parseApplicationGroups(QString(), json(node.toUtf8().constData()));
    QCOMPARE(record.strIconPath, iconPath);
    QCOMPARE(record.bBindService, bindService);
    CApplicationDataNew item;
    // The short form reads no names for an application, but it does read the icon and bindService,
    // and it does so in mode 0 as well.
    item.parseApplicationGroupsShort(QString(), json(node.toUtf8().constData()), 0);
    QCOMPARE(item.strIconPath, iconPath);
    QCOMPARE(item.bBindService, bindService);
}

void TestApplicationRecords::flatten()
{
    CApplicationData root;
    root.parseApplicationGroups(QString(), json(kTree));
    // The walk is depth first with a parent before its children. It leaves out the record it is
    // called on and keeps duplicates, so a1 appears twice and "root" does not appear.
    QCOMPARE(root.allCodes(), (QStringList{"a1", "sub", "a2", "a1"}));
    const QMultiMap<QString, CApplicationData> items = root.allItemsByCode();
    // The two children with code a1 leave one value, the later one.
    QCOMPARE(items.values(QStringLiteral("a1")).size(), 1);
    QCOMPARE(items.value(QStringLiteral("a1")).strName, QStringLiteral("App 1 again"));
    QCOMPARE(items.values(QStringLiteral("a2")).size(), 1);
    // The entries are a1, sub and a2: one fewer than allCodes returned, because the second a1
    // replaced the first.
    QCOMPARE(items.size(), 3);

    // Values added by a subtree stay beside the child's own value.
    CApplicationData twice;
    // Group x contains an application that is also called x, so this code ends up with two values;
    // with y and z the map holds 4. Siblings that share a code, like the two a1 above, replace one
    // another instead.
    twice.parseApplicationGroups(QString(), json(R"({"groupId":"r","child":[
        {"groupId":"x","child":[{"appCode":"x"}]}, {"groupId":"y","child":[{"appCode":"z"}]}]})"));
    const QMultiMap<QString, CApplicationData> both = twice.allItemsByCode();
    QCOMPARE(both.values(QStringLiteral("x")).size(), 2);
    QCOMPARE(both.size(), 4);

    CApplicationDataNew newRoot;
    newRoot.parseApplicationGroupsFull(QString(), json(kTree), 3);
    QCOMPARE(newRoot.allCodes(), (QStringList{"a1", "sub", "a2", "a1"}));
    QCOMPARE(newRoot.allItemsByCode().size(), 3);
}

void TestApplicationRecords::wrongTypedJson_data()
{
    QTest::addColumn<QString>("node");
    // These rows are well-formed JSON, so json() accepts them; it is the type or range of a value
    // that is wrong. JsonCpp conversions report an error on such values, for example asInt on a
    // text, so a parser has to look at the type before it converts.
    QTest::newRow("group type as text") << R"({"groupId":"g","groupType":"1","pcSort":"x","pclevel":[]})";
    QTest::newRow("child is an object") << R"({"groupId":"g","child":{"appCode":"a"}})";
    QTest::newRow("child holds text and numbers") << R"({"groupId":"g","child":["a",3,null,[1]]})";
    QTest::newRow("texts as objects") << R"({"appCode":{"x":1},"name":[1],"icon":{},"remindVersion":"9"})";
    QTest::newRow("numbers out of range") << R"({"appCode":"a","remindVersion":1e300,"pcSort":-99999999999})";
    QTest::newRow("node is an array") << R"([1,2,3])";
    QTest::newRow("node is a string") << R"("text")";
    QTest::newRow("node is null") << "null";
}

void TestApplicationRecords::wrongTypedJson()
{
    QFETCH(QString, node);
    const Json::Value value = json(node.toUtf8().constData());
    CApplicationData record;
    record.parseApplicationGroups(QStringLiteral("1"), value);
    // A wrongly typed node may fall back to one kind or another, but the result has to stay one of
    // the three group types.
    QVERIFY(record.nGroupType >= 0 && record.nGroupType <= 2);
    // Nothing is compared in this loop: a row passes when the calls return normally. Modes 0 to 6
    // are the ones the other tests use, and they are run one after another because the parsers
    // branch on the mode, so a single mode would leave branches untried.
    for (int mode = 0; mode <= 6; ++mode) {
        CApplicationDataNew full;
        full.parseApplicationGroupsFull(QString(), value, mode);
        CApplicationDataNew shortForm;
        shortForm.parseApplicationGroupsShort(QString(), value, mode);
        CApplicationDataNew noCount;
        noCount.parseApplicationGroupsNoCount(QString(), value, mode);
        CApplicationDataNew desk;
        desk.parseDeskNode(0, QString(), value, mode);
    }
}

void TestApplicationRecords::deepNestingIsCapped()
{
    // The chain is 20 levels longer than the cap, which puts the application at the bottom out of
    // reach. If the cap were ignored, "deep" would turn up in allCodes below.
    const Json::Value deep = nestedGroups(CApplicationData::kMaxDepth + 20);
    CApplicationData record;
    record.parseApplicationGroups(QString(), deep);
    int levels = 0;
    // Follows the first child downwards and counts the steps. The chain has one child per level,
    // so a tree cut off at the cap gives exactly kMaxDepth steps.
    for (const CApplicationData *node = &record; !node->listChildren.isEmpty(); node = &node->listChildren.first())
        ++levels;
    QCOMPARE(levels, CApplicationData::kMaxDepth);
    QVERIFY(!record.allCodes().contains(QStringLiteral("deep")));

    CApplicationDataNew item;
    item.parseApplicationGroupsFull(QString(), deep, 3);
    // allCodes leaves out the root and this chain has one record on each level below it, so the
    // number of codes equals the depth.
    QCOMPARE(item.allCodes().size(), CApplicationDataNew::kMaxDepth);

    // Within the cap the whole chain is read.
    CApplicationData shallow;
    shallow.parseApplicationGroups(QString(), nestedGroups(5));
    QVERIFY(shallow.allCodes().contains(QStringLiteral("deep")));
}

void TestApplicationRecords::newGroups_variants_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("groupType");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menuName");
    // This node sends an empty app code and no groupType, and the three forms disagree on it: the
    // full form makes it a group, the short and the no count form an application. As a group it
    // yields its level but no menu name; as an application it keeps level -1.
    const char *noGroupType = R"({"groupId":"g","pclevel":4,"name":"N","menuName":"M","appCode":""})";
    const char *application = R"({"appCode":"a","name":"N","menuName":"M","pclevel":4})";
    QTest::newRow("full: no group type is a group") << 0 << noGroupType << 1 << 4 << "N" << "";
    QTest::newRow("short: no group type is an application") << 1 << noGroupType << 2 << -1 << "" << "";
    QTest::newRow("no count: no group type is an application") << 2 << noGroupType << 2 << -1 << "N" << "M";
    // A groupType of -1 is not the same as a missing one: the full form reads this node as an
    // application, but the node without the member as a group.
    QTest::newRow("full: group type -1 is an application") << 0 << R"({"groupId":"g","groupType":-1})" << 2 << -1 << ""
                                                           << "";
    // The sent groupType 0 is stored as 1 here and in the no count row below, whereas
    // CApplicationData keeps 0, as "sub" shows in groups_treeFields.
    QTest::newRow("short: group reads no level") << 1 << R"({"groupId":"g","groupType":0,"pclevel":4,"name":"N"})" << 1
                                                 << -1 << "N" << "";
    QTest::newRow("no count: group reads its level") << 2 << R"({"groupId":"g","groupType":0,"pclevel":4})" << 1 << 4
                                                     << "" << "";
    QTest::newRow("full: application names") << 0 << application << 2 << -1 << "N" << "M";
    QTest::newRow("short: application without names") << 1 << application << 2 << -1 << "" << "";
}

void TestApplicationRecords::newGroups_variants()
{
    QFETCH(int, variant);
    QFETCH(QString, node);
    QFETCH(int, groupType);
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(QString, menuName);
    const Json::Value value = json(node.toUtf8().constData());
    CApplicationDataNew item;
    // The variant numbers are 0 for the full form, 1 for the short form and 2 for the no count
    // form. newGroups_childCount uses the same numbering.
    if (variant == 0)
        item.parseApplicationGroupsFull(QString(), value, 0);
    else if (variant == 1)
        item.parseApplicationGroupsShort(QString(), value, 0);
    else
        item.parseApplicationGroupsNoCount(QString(), value, 0);
    QCOMPARE(item.nGroupType, groupType);
    QCOMPARE(item.nLevel, level);
    QCOMPARE(item.strName, name);
    QCOMPARE(item.strMenuName, menuName);
}

void TestApplicationRecords::newGroups_marksOutsideMode3AreCleared()
{
    for (int mode : {0, 1, 2, 4, 5}) {
        CApplicationDataNew item;
        // Set beforehand so that the check proves the parse clears an old mark; starting from
        // false, a parser that did not touch the field would pass too.
        item.bTip = true;
        item.parseApplicationGroupsFull(QString(), json(kTree), mode);
        QVERIFY2(!item.bTip, qPrintable(QStringLiteral("mode %1").arg(mode)));
        // Child 1 is "sub", which holds a2 with remind version 2 and no known record. In mode 3
        // that would mark the application and the groups above it, so the missing marks are due to
        // the mode.
        QVERIFY(!item.listChildren.at(1).bTip);
        // The applications apply no remind rule outside mode 3.
        QVERIFY(!item.listChildren.at(1).listChildren.first().bTip);
    }
}

void TestApplicationRecords::newGroups_mode3KeepsMarks()
{
    CApplicationDataNew item;
    // Remind version 1 without a known record marks the application as new, and in mode 3 that
    // mark rises to the group. The group itself sends no version, so its two marks can only come
    // from the child.
    item.parseApplicationGroupsShort(QString(), json(R"({"groupId":"g","groupType":1,"isAdd":true,"immutable":true,
        "showName":true,"defaultNavigator":true,"child":[{"appCode":"a","remindVersion":1,"isAdd":true}]})"), 3);
    QVERIFY(item.bTip && item.bNewVersion);
    QVERIFY(item.bIsAdd && item.bImmutable && item.bShowName && item.bDefaultNavigator);
    QCOMPARE(item.listChildren.first().strParentGroupId, QStringLiteral("g"));
    QVERIFY(item.listChildren.first().bIsAdd);
}

void TestApplicationRecords::newGroups_childCount_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("count");
    // 70000 does not fit into 16 bits and wraps: 70000 - 65536 = 4464. The other rows give the
    // order of sources: a sent count wins over the child array, the size of the array is used when
    // there is no count, and the no count form leaves 0 even if one is sent.
    QTest::newRow("count kept in 16 bits") << 0 << R"({"groupId":"g","groupType":1,"count":70000})" << 4464;
    QTest::newRow("size of child") << 1 << R"({"groupId":"g","groupType":1,"child":[{},{}]})" << 2;
    QTest::newRow("count wins over child") << 0 << R"({"groupId":"g","groupType":1,"count":5,"child":[{}]})" << 5;
    QTest::newRow("no count variant") << 2 << R"({"groupId":"g","groupType":1,"count":5})" << 0;
}

void TestApplicationRecords::newGroups_childCount()
{
    QFETCH(int, variant);
    QFETCH(QString, node);
    QFETCH(int, count);
    const Json::Value value = json(node.toUtf8().constData());
    CApplicationDataNew item;
    if (variant == 0)
        item.parseApplicationGroupsFull(QString(), value, 3);
    else if (variant == 1)
        item.parseApplicationGroupsShort(QString(), value, 3);
    else
        item.parseApplicationGroupsNoCount(QString(), value, 3);
    QCOMPARE(int(item.nChildCount), count);
}

void TestApplicationRecords::desk_plainEntry()
{
    CApplicationDataNew item;
    // In mode 0 the node is read as a flat entry. The type "1" does not make it a group, the level
    // 3 passed in is not stored, "p" does not become the parent group id, and the description is
    // skipped.
    item.parseDeskNode(3, QStringLiteral("p"), json(R"({"appCode":"a","pcUrl":"u","name":"N","icon":"i.png",
        "defaultNavigator":true,"type":"1","description":"d"})"), 0);
    QCOMPARE(item.strCode, QStringLiteral("a"));
    QCOMPARE(item.strPcUrl, QStringLiteral("u"));
    QCOMPARE(item.strName, QStringLiteral("N"));
    QCOMPARE(item.strIcon, QStringLiteral("i.png"));
    QVERIFY(item.bDefaultNavigator);
    QCOMPARE(item.nLevel, -1);
    QCOMPARE(item.nGroupType, 2);
    QVERIFY(item.strDescription.isEmpty() && item.strParentGroupId.isEmpty());
}

void TestApplicationRecords::desk_groupInModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("mode 1") << 1;
    QTest::newRow("mode 2") << 2;
    QTest::newRow("mode 3") << 3;
    QTest::newRow("mode 4") << 4;
}

void TestApplicationRecords::desk_groupInModes()
{
    QFETCH(int, mode);
    CApplicationDataNew group;
    // The known record of a2 carries a mark and the older version 1, while the node sends remind
    // and version 2, so a2 ends up marked in the four modes tested.
    group.mapKnown.insert(QStringLiteral("a2"), knownRecord("a2", 0, true, "1"));
    group.parseDeskNode(0, QString(), json(R"({"type":1,"id":"g","name":"G","isAdded":true,"child":[
        {"type":"3","appCode":"a1"},{"type":"3","appCode":"a2","remind":true,"version":"2"},{"type":"3","appCode":"a3"}]})"),
                        mode);
    QCOMPARE(group.nGroupType, 1);
    QCOMPARE(group.strCode, QStringLiteral("g"));
    QCOMPARE(group.nLevel, 0);
    QCOMPARE(group.listChildren.size(), 3);
    // Modes 1 and 2 lift remind and mark from a child to its group. Modes 3 and 4 leave the group
    // unmarked although a2 is marked, which the last line of the test confirms.
    const bool listMode = mode == 1 || mode == 2;
    QCOMPARE(group.bRemind, listMode);
    QCOMPARE(group.bTip, listMode);
    QCOMPARE(group.bIsAdded, mode == 4);
    // No parent code is passed in, so the group uses its own code g. The mode picks the field that
    // receives it: one of the two list parent codes in modes 1 and 2, the parent group id in modes
    // 3 and 4. The other fields stay empty.
    QCOMPARE(group.strListParentCode1, mode == 1 ? QStringLiteral("g") : QString());
    QCOMPARE(group.strListParentCode2, mode == 2 ? QStringLiteral("g") : QString());
    QCOMPARE(group.strParentGroupId, (mode == 3 || mode == 4) ? QStringLiteral("g") : QString());
    for (int i = 0; i < 3; ++i) {
        const CApplicationDataNew &child = group.listChildren.at(i);
        // Siblings share the level below their group.
        QCOMPARE(child.nLevel, 1);
        // The position among the siblings goes into the one index field that belongs to the mode,
        // and the others keep their defaults, -1 for the first two and 0 for nListIndex.
        QCOMPARE(child.nListIndex1, mode == 1 ? i : -1);
        QCOMPARE(child.nListIndex2, mode == 2 ? i : -1);
        QCOMPARE(child.nListIndex, (mode == 3 || mode == 4) ? i : 0);
        QCOMPARE(mode == 1 ? child.strListParentCode1 : mode == 2 ? child.strListParentCode2 : child.strParentGroupId,
                 QStringLiteral("g"));
        // The known records are handed down to the children. Without them a nested application
        // could not find its earlier version, and a2 would get no mark.
        QCOMPARE(child.mapKnown.size(), 1);
    }
    QVERIFY(group.listChildren.at(1).bTip);
}

void TestApplicationRecords::desk_applicationInModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("frequentlyUsed");
    QTest::addColumn<bool>("recommend");
    QTest::addColumn<bool>("isAdded");
    // The node sends frequentlyUsed as false, so the true expected here comes from the mode
    // itself. recommend and isAdded are both sent as true, yet in these rows they are taken over
    // only in mode 6 and mode 4.
    QTest::newRow("mode 1 forces frequently used") << 1 << true << false << false;
    QTest::newRow("mode 3") << 3 << false << false << false;
    QTest::newRow("mode 4 reads isAdded") << 4 << false << false << true;
    QTest::newRow("mode 6 reads recommend") << 6 << false << true << false;
}

void TestApplicationRecords::desk_applicationInModes()
{
    QFETCH(int, mode);
    QFETCH(bool, frequentlyUsed);
    QFETCH(bool, recommend);
    QFETCH(bool, isAdded);
    CApplicationDataNew item;
    item.parseDeskNode(2, QString(), json(R"({"type":"3","appCode":"a","name":"N","description":"D","pcUrl":"u",
        "frequentlyUsed":false,"recommend":true,"isAdded":true,"version":"1.0"})"), mode);
    QCOMPARE(item.nGroupType, 2);
    QCOMPARE(item.nLevel, 2);
    QCOMPARE(item.strCode, QStringLiteral("a"));
    QCOMPARE(item.strDescription, QStringLiteral("D"));
    QCOMPARE(item.strVersion, QStringLiteral("1.0"));
    QCOMPARE(item.bFrequentlyUsed, frequentlyUsed);
    QCOMPARE(item.bRecommend, recommend);
    QCOMPARE(item.bIsAdded, isAdded);
    // Without a parent code the application is its own parent.
    QCOMPARE(mode == 1 ? item.strListParentCode1 : item.strParentGroupId, QStringLiteral("a"));
}

void TestApplicationRecords::desk_remindMark_data()
{
    QTest::addColumn<bool>("remind");
    QTest::addColumn<bool>("hasKnown");
    QTest::addColumn<QString>("knownVersion");
    QTest::addColumn<bool>("knownTip");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("tip");
    // A mark needs remind, a known record and a known version that is not empty. A known mark is
    // then kept, even with a known 5 against a sent 2; otherwise the known version has to be
    // older. Versions compare part by part as numbers: 9 is below 10, and 1.10 is above 1.9
    // because 10 is above 9. Plain text comparison would reverse both. Parts that are not numbers
    // compare as text, so beta comes before gamma.
    QTest::newRow("no remind") << false << true << "1" << true << "2" << false;
    QTest::newRow("no known record") << true << false << "" << false << "2" << false;
    QTest::newRow("known version empty") << true << true << "" << true << "2" << false;
    QTest::newRow("known mark set") << true << true << "5" << true << "2" << true;
    QTest::newRow("older known version") << true << true << "1.2" << false << "1.3" << true;
    QTest::newRow("known 9 against 10") << true << true << "9" << false << "10" << true;
    QTest::newRow("known 1.10 against 1.9") << true << true << "1.10" << false << "1.9" << false;
    QTest::newRow("same version") << true << true << "10" << false << "10" << false;
    QTest::newRow("texts compare as texts") << true << true << "beta" << false << "gamma" << true;
}

void TestApplicationRecords::desk_remindMark()
{
    QFETCH(bool, remind);
    QFETCH(bool, hasKnown);
    QFETCH(QString, knownVersion);
    QFETCH(bool, knownTip);
    QFETCH(QString, version);
    QFETCH(bool, tip);
    Json::Value node = json(R"({"type":"3","appCode":"a"})");
    node["remind"] = remind;
    node["version"] = version.toStdString();
    CApplicationDataNew item;
    if (hasKnown)
        item.mapKnown.insert(QStringLiteral("a"), knownRecord("a", 0, knownTip, knownVersion));
    item.parseDeskNode(0, QStringLiteral("p"), node, 3);
    QCOMPARE(item.bRemind, remind);
    QCOMPARE(item.bTip, tip);
}

void TestApplicationRecords::desk_singleChildOfMode5()
{
    CApplicationDataNew group;
    // Both child and content are single objects here instead of arrays, and mode 5 accepts them.
    // Levels count up from the 1 passed in: group 1, folder 2, application 3. The parent code
    // "top" lands in strListParentCode2 of the group.
    group.parseDeskNode(1, QStringLiteral("top"), json(R"({"type":"1","id":"g","child":
        {"type":"2","name":"F","content":{"type":"3","appCode":"a","remind":true}}})"), 5);
    QCOMPARE(group.strListParentCode2, QStringLiteral("top"));
    QCOMPARE(group.listChildren.size(), 1);
    const CApplicationDataNew &folder = group.listChildren.first();
    QCOMPARE(folder.nGroupType, 0);
    QCOMPARE(folder.nLevel, 2);
    QCOMPARE(folder.strFolderName, QStringLiteral("F"));
    QCOMPARE(folder.listChildren.size(), 1);
    const CApplicationDataNew &app = folder.listChildren.first();
    QCOMPARE(app.nLevel, 3);
    // The application is its own parent: it takes its code "a", not "g" from the group or "top"
    // from the call.
    QCOMPARE(app.strListParentCode2, QStringLiteral("a"));
    QVERIFY(app.bRemind);
}

void TestApplicationRecords::desk_folderInMode4()
{
    CApplicationDataNew folder;
    // Type 2 is a folder, stored as group type 0, and its entries come from content instead of
    // child.
    folder.parseDeskNode(0, QString(), json(R"({"type":"2","name":"Tools","isAdded":true,"content":[
        {"type":"3","appCode":"a1","isAdded":true},{"type":"3","appCode":"a2"}]})"), 4);
    QCOMPARE(folder.nGroupType, 0);
    QVERIFY(folder.bIsAdded);
    QCOMPARE(folder.listChildren.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const CApplicationDataNew &item = folder.listChildren.at(i);
        // The position in content is stored twice, as list index and as folder index. Code that
        // reorders the entries has to keep both in step.
        QCOMPARE(item.nListIndex, i);
        QCOMPARE(item.nFolderIndex, i);
        QVERIFY(item.bInFolder);
        QCOMPARE(item.strFolderName, QStringLiteral("Tools"));
        QCOMPARE(item.nLevel, 1);
    }
    QVERIFY(folder.listChildren.at(0).bIsAdded);
    // a2 sends no isAdded and stays false although its folder is added: the flag is read per item
    // and not inherited.
    QVERIFY(!folder.listChildren.at(1).bIsAdded);
}

void TestApplicationRecords::desk_folderItemsTakeKnownRecord()
{
    // The server sends its own name and url for a1, and the checks below expect the values of this
    // record instead. The values differ from the defaults and from the server's, so a field that
    // was not taken over shows up as a failure.
    CApplicationDataNew known;
    known.strCode = QStringLiteral("a1");
    known.strName = QStringLiteral("Known name");
    known.setIcon(QStringLiteral("known.png"));
    known.nLevel = 7;
    known.strDescription = QStringLiteral("known description");
    known.strPcUrl = QStringLiteral("known url");
    known.bRemind = true;
    known.strVersion = QStringLiteral("3");
    known.bTip = true;
    known.bIsAdded = true;

    for (int mode : {1, 2, 3}) {
        CApplicationDataNew folder;
        folder.mapKnown.insert(known.strCode, known);
        folder.parseDeskNode(0, QString(), json(R"({"type":"2","name":"F","content":[
            {"appCode":"a1","name":"Server name","pcUrl":"server url"},{"appCode":"a2","name":"Other"}]})"), mode);
        QCOMPARE(folder.listChildren.size(), 2);
        const CApplicationDataNew &taken = folder.listChildren.at(0);
        QCOMPARE(taken.nGroupType, 2);
        QCOMPARE(taken.strName, QStringLiteral("Known name"));
        QCOMPARE(taken.strIcon, QStringLiteral("known.png"));
        QCOMPARE(taken.strIconPath, known.strIconPath);
        // 7 is the level of the known record. Counted from the folder's level 0 it would be 1, as
        // in desk_folderInMode4.
        QCOMPARE(taken.nLevel, 7);
        QCOMPARE(taken.strDescription, QStringLiteral("known description"));
        QCOMPARE(taken.strPcUrl, QStringLiteral("known url"));
        QVERIFY(taken.bRemind && taken.bTip && taken.bIsAdded);
        QCOMPARE(taken.strVersion, QStringLiteral("3"));
        // Two things still follow the mode and not the known record: mode 1 sets frequently used,
        // which the known record has as false, and the mode picks the field that gets the item's
        // own code as parent.
        QCOMPARE(taken.bFrequentlyUsed, mode == 1);
        const QString parent = mode == 1 ? taken.strListParentCode1 : mode == 2 ? taken.strListParentCode2
                                                                                : taken.strParentGroupId;
        QCOMPARE(parent, QStringLiteral("a1"));
        // a2 has no known record, so its name comes from the JSON. It still gets the folder name
        // and its position in the folder.
        const CApplicationDataNew &other = folder.listChildren.at(1);
        QCOMPARE(other.strName, QStringLiteral("Other"));
        QVERIFY(other.bInFolder);
        QCOMPARE(other.nFolderIndex, 1);
        QCOMPARE(other.strFolderName, QStringLiteral("F"));
    }
}

void TestApplicationRecords::desk_wrongTypedAndDeepJson()
{
    CApplicationDataNew item;
    // A type sent as an array is not recognised, so the record stays an application, and the text
    // in child and the number in content add no children.
    item.parseDeskNode(0, QString(), json(R"({"type":["1"],"child":"x","content":7,"remind":"yes"})"), 3);
    QCOMPARE(item.nGroupType, 2);
    CApplicationDataNew group;
    // Mode 3 does not accept a single object as child, unlike mode 5 in desk_singleChildOfMode5,
    // so the group is left without children.
    group.parseDeskNode(0, QString(), json(R"({"type":"1","id":"g","child":{"type":"1"}})"), 3);
    QVERIFY(group.listChildren.isEmpty());

    // A chain of desk groups deeper than the cap is cut off at the cap.
    Json::Value node(Json::objectValue);
    node["type"] = "3";
    node["appCode"] = "deep";
    // Built from the inside out with append, which makes child an array; a plain object would be
    // skipped in mode 3 and the chain would end at the first group.
    for (int i = 0; i < CApplicationDataNew::kMaxDepth + 10; ++i) {
        Json::Value parent(Json::objectValue);
        parent["type"] = "1";
        parent["id"] = "g" + std::to_string(i);
        parent["child"].append(node);
        node = parent;
    }
    CApplicationDataNew deep;
    deep.parseDeskNode(0, QString(), node, 3);
    // allItems leaves out the record it is called on, so one item per level below it makes exactly
    // kMaxDepth.
    QCOMPARE(deep.allItems().size(), CApplicationDataNew::kMaxDepth);
}

void TestApplicationRecords::newRecord_updateRemindStateOnlyInMode3()
{
    CApplicationDataNew item;
    item.strCode = QStringLiteral("a");
    item.nRemindVersion = 2;
    for (int mode : {0, 1, 2, 4, 5, 6}) {
        // Version 2 without a known record counts as new in mode 3, so the marks that stay false
        // here are held back by the mode alone. The same record is marked by the call after the
        // loop.
        item.updateRemindState(QStringLiteral("a"), mode);
        QVERIFY(!item.bTip && !item.bNewVersion);
    }
    item.updateRemindState(QStringLiteral("a"), 3);
    QVERIFY(item.bTip && item.bNewVersion);

    // The presence test is made on the given code, the known record taken under strCode.
    CApplicationData app;
    app.strCode = QStringLiteral("a");
    app.nRemindVersion = 2;
    app.mapKnown.insert(QStringLiteral("b"), knownRecord<CApplicationData>("b", 9, true));
    // If version 9 of entry "b" were compared, the record's 2 would be older and both marks would
    // be false. The lookup under strCode "a" finds no entry, so 2 counts as new and both are set.
    app.updateRemindState(QStringLiteral("b"));
    QVERIFY(app.bTip && app.bNewVersion);
}

void TestApplicationRecords::newRecord_allItemsAndText()
{
    CApplicationDataNew root;
    root.parseApplicationGroupsFull(QString(), json(kTree), 3);
    QStringList codes;
    for (const CApplicationDataNew &item : root.allItems())
        codes << item.strCode;
    QCOMPARE(codes, (QStringList{"a1", "sub", "a2", "a1"}));
    // Upper case comes before lower case, and a text is not less than itself. std::sort and
    // similar algorithms need that second property from a comparison function.
    QVERIFY(CApplicationDataNew::lessByText(QStringLiteral("A"), QStringLiteral("a")));
    QVERIFY(!CApplicationDataNew::lessByText(QStringLiteral("b"), QStringLiteral("a")));
    QVERIFY(!CApplicationDataNew::lessByText(QStringLiteral("a"), QStringLiteral("a")));
}

void TestApplicationRecords::queuedRoundTripBetweenThreads()
{
    CApplicationData app;
    app.parseApplicationGroups(QString(), json(kTree));
    CApplicationData filled;
    FieldWalk::fill(filled);
    CApplicationDataNew item;
    FieldWalk::fill(item);
    const QMultiMap<QString, CApplicationData> appMap = app.allItemsByCode();
    QMultiMap<QString, CApplicationDataNew> itemMap;
    itemMap.insert(QStringLiteral("x"), item);
    // Two values under one key, one filled and one default, show whether the multimap keeps its
    // duplicates on the way.
    itemMap.insert(QStringLiteral("x"), CApplicationDataNew());
    QMap<QString, QList<CApplicationDataNew>> listMap;
    listMap.insert(QStringLiteral("k"), {item, item});
    BrowserHistoryData history;
    history.strUrl = QStringLiteral("https://example.com/a");
    history.strTitle = QStringLiteral("标题");
    history.strDate = QStringLiteral("2024-01-01");

    QThread thread;
    ApplicationCarrier carrier;
    QVERIFY(carrier.connected);
    // The constructor connected the carrier to itself before this move. That still works across
    // threads because an automatic connection is resolved when the signal is emitted: the emit
    // below comes from the test's thread, so the call is queued. A QObject with a parent could not
    // be moved; the carrier has none.
    carrier.moveToThread(&thread);
    thread.start();

    bool arrived = false;
    QObject context;
    // context lives on the test's thread, so the lambda is queued back to it. The locals captured
    // by reference, arrived among them, are therefore used on one thread and need no lock.
    connect(&carrier, &ApplicationCarrier::signal_carried, &context,
            [&](CApplicationData a, QList<CApplicationData> b, QMultiMap<QString, CApplicationData> c,
                CApplicationDataNew d, QList<CApplicationDataNew> e, QMultiMap<QString, CApplicationDataNew> f,
                QMap<QString, QList<CApplicationDataNew>> g, BrowserHistoryData h) {
                // A failing QCOMPARE returns from the lambda and not from the test function.
                // arrived then stays false, and the wait below fails the test as well.
                QCOMPARE(FieldWalk::describe(a), FieldWalk::describe(app));
                QCOMPARE(b.size(), 1);
                QCOMPARE(FieldWalk::describe(b.first()), FieldWalk::describe(filled));
                QCOMPARE(c.size(), appMap.size());
                QCOMPARE(c.keys(), appMap.keys());
                QCOMPARE(FieldWalk::describe(d), FieldWalk::describe(item));
                QCOMPARE(e.size(), 1);
                QCOMPARE(f.values(QStringLiteral("x")).size(), 2);
                QCOMPARE(g.value(QStringLiteral("k")).size(), 2);
                QCOMPARE(FieldWalk::describe(g.value(QStringLiteral("k")).last()), FieldWalk::describe(item));
                QCOMPARE(FieldWalk::describe(h), FieldWalk::describe(history));
                arrived = true;
            });
    emit carrier.signal_carry(app, {filled}, appMap, item, {item}, itemMap, listMap, history);
    // Keeps processing events until arrived is true or the time runs out. The queued signal is
    // delivered by that event processing, so a plain QVERIFY here would run before the lambda had
    // a chance to.
    QTRY_VERIFY(arrived);
    // The thread has to end before the locals go out of scope, since destroying a running QThread
    // is fatal and the carrier belongs to that thread. Waiting for the end also lets the next line
    // read carriedOn without a race.
    thread.quit();
    QVERIFY(thread.wait(5000));
    // Shows that the slot ran on the second thread; a direct call would have recorded the test's
    // own thread, and no argument would have been queued on the way out.
    QCOMPARE(carrier.carriedOn, &thread);
}

void TestApplicationRecords::registeredNames()
{
    // The names are normalised before the lookup, which drops the space after a comma, because Qt
    // stores type names in that form. A name that is not registered gives UnknownType, and the
    // failure message shows which one it was.
    for (const char *name : {"CApplicationData", "QList<CApplicationData>", "QMultiMap<QString, CApplicationData>",
                             "CApplicationDataNew", "QList<CApplicationDataNew>",
                             "QMultiMap<QString, CApplicationDataNew>", "QMap<QString, QList<CApplicationDataNew>>"})
        QVERIFY2(QMetaType::type(QMetaObject::normalizedType(name)) != QMetaType::UnknownType, name);
}

FRIENDMGR_TEST_MAIN(TestApplicationRecords)
#include "tst_applicationrecords.moc"
