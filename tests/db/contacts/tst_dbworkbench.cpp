// The work-bench menu tables: version saves, node saves per function, the
// reads by parent and by role, and the replace of a whole tree with its
// version, which either lands whole or leaves the old tree and version.

#include <QSqlQuery>
#include <QtTest>

#include "db/contacts/DBWorkBench.h"
#include "db/core/DB.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Builds a node whose name and URL are derived from its id, so a check can rebuild the expected
// texts from the id alone: node("n1", "root") gives "Menu n1" and a URL ending in "/n1".
// strFunctionId is not set here, because the save calls take the function id as a separate
// argument.
DBMenuTreeData node(const QString &id, const QString &parent, bool leaf = false, int order = 0)
{
    DBMenuTreeData data;
    data.strMenuId = id;
    data.strMenuName = QStringLiteral("Menu ") + id;
    data.strParentId = parent;
    data.strMenuUrl = QStringLiteral("https://bench.example.test/") + id;
    data.bLeafFlag = leaf;
    data.nOrderIndex = order;
    return data;
}

// Reads the stored rows with plain SQL instead of the DBWorkBench reads, so a save can be checked
// without relying on the code under test. Each row becomes one text such as
// "n1|Renamed|other|u2|0|9", in the column order of the SELECT. Ordering by id keeps list
// comparisons stable.
QStringList treeRows(TestBasicInfoDatabase &db, const QString &functionId)
{
    QSqlQuery query(db.side().db());
    query.prepare(QStringLiteral("SELECT id, name, parentid, url, isleaf, orderindex FROM workbenchmenutree "
                                 "WHERE functionId = ? ORDER BY id"));
    // Qt binds a null QString as SQL NULL, and "= NULL" matches no row. To find rows stored under
    // an empty function id, pass QString("") and not QString().
    query.addBindValue(functionId);
    QStringList rows;
    // A failed query gives one marker row rather than an empty list, so a check that expects no
    // rows cannot pass because of an SQL error.
    if (!query.exec())
        return {QStringLiteral("<failed>")};
    while (query.next()) {
        QStringList values;
        // The bound has to match the number of columns in the SELECT above; the expected texts in
        // the tests depend on both.
        for (int i = 0; i < 6; ++i)
            values.append(query.value(i).toString());
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
}

} // namespace

// Every test builds its own TestBasicInfoDatabase and checks ready() before anything else. The
// DBWorkBench calls are given no database handle, so the fixture must exist first and stay alive
// to the end of the test. Results are checked through the DBWorkBench reads, through plain SQL, or
// through the fixture's log. Qt Test runs the private slots as tests and pairs a slot ending in
// _data with the slot of the same name without that ending.
class TestDBWorkBench : public QObject
{
    Q_OBJECT

private slots:
    void saveWorkBenchFunctionVersion_insertsThenUpdates();
    void saveWorkBenchFunctionVersion_refusesAnEmptyFunctionId();
    void saveWorkBenchMenuTree_insertsPerFunction_andUpdatesInPlace();
    void leafFlag_readsBackFromEitherSave_data();
    void leafFlag_readsBackFromEitherSave();
    void getWorkBenchMenuTreeByParentId_data();
    void getWorkBenchMenuTreeByParentId();
    void treeRead_isInNodeIdTextOrder();
    void getWorkBenchMenuTreeByRoleId_readsTheRolesTree();
    void replace_swapsTheWholeTreeAndVersion();
    void replace_withEmptyList_removesNodes_savesVersion();
    void replace_failingNode_rollsBackWhole();
    void replace_failingVersion_rollsBackWhole();
    void replace_insideAnOpenTransaction_failsWithoutWriting();
    void quotedTexts_areStoredAndReadBack();
    void missingTables_failLogged();
};

// Saves F1, F2 and F1 again: the third save must change the existing F1 entry from "1" to "2" and
// leave F2 at "5".
void TestDBWorkBench::saveWorkBenchFunctionVersion_insertsThenUpdates()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBWorkBench::getAllWorkBenchFunctionVersion().isEmpty());
    QVERIFY(DBWorkBench::saveWorkBenchFunctionVersion(QStringLiteral("F1"), QStringLiteral("1")));
    QVERIFY(DBWorkBench::saveWorkBenchFunctionVersion(QStringLiteral("F2"), QStringLiteral("5")));
    QVERIFY(DBWorkBench::saveWorkBenchFunctionVersion(QStringLiteral("F1"), QStringLiteral("2")));
    const QMap<QString, QString> versions = DBWorkBench::getAllWorkBenchFunctionVersion();
    QCOMPARE(versions.size(), 2);
    QCOMPARE(versions.value(QStringLiteral("F1")), QStringLiteral("2"));
    QCOMPARE(versions.value(QStringLiteral("F2")), QStringLiteral("5"));
    // A row holding an empty version takes the next one.
    QVERIFY(DBWorkBench::saveWorkBenchFunctionVersion(QStringLiteral("F1"), QString()));
    QCOMPARE(DBWorkBench::getAllWorkBenchFunctionVersion().value(QStringLiteral("F1"), QStringLiteral("<none>")), QString(""));
    QVERIFY(DBWorkBench::saveWorkBenchFunctionVersion(QStringLiteral("F1"), QStringLiteral("3")));
    QCOMPARE(DBWorkBench::getAllWorkBenchFunctionVersion().value(QStringLiteral("F1")), QStringLiteral("3"));
}

// Null and empty ids are tried separately because Qt tells them apart, for instance when binding
// to SQL. Both must be refused, and the row count shows that a refused save leaves no row behind.
void TestDBWorkBench::saveWorkBenchFunctionVersion_refusesAnEmptyFunctionId()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(!DBWorkBench::saveWorkBenchFunctionVersion(QString(), QStringLiteral("1")));
    QVERIFY(!DBWorkBench::saveWorkBenchFunctionVersion(QString(""), QStringLiteral("1")));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM workbenchfunctionversion")), QStringLiteral("0"));
}

void TestDBWorkBench::saveWorkBenchMenuTree_insertsPerFunction_andUpdatesInPlace()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBWorkBench::saveWorkBenchMenuTree(node(QStringLiteral("n1"), QStringLiteral("root"), true, 3),
                                               QStringLiteral("F1")));
    // The same node id under another function is a row of its own.
    QVERIFY(DBWorkBench::saveWorkBenchMenuTree(node(QStringLiteral("n1"), QStringLiteral("top"), false, 1),
                                               QStringLiteral("F2")));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM workbenchmenutree")), QStringLiteral("2"));

    // Differs from the stored F1 node in every field except the id, so the comparison below would
    // catch a column the update leaves out.
    DBMenuTreeData changed = node(QStringLiteral("n1"), QStringLiteral("other"), false, 9);
    changed.strMenuName = QStringLiteral("Renamed");
    changed.strMenuUrl = QStringLiteral("u2");
    QVERIFY(DBWorkBench::saveWorkBenchMenuTree(changed, QStringLiteral("F1")));
    QCOMPARE(treeRows(db, QStringLiteral("F1")), QStringList{QStringLiteral("n1|Renamed|other|u2|0|9")});
    // The F2 row shares the node id n1 and must keep its values, which holds only if the update is
    // limited by function id as well as by node id.
    QCOMPARE(treeRows(db, QStringLiteral("F2")),
             QStringList{QStringLiteral("n1|Menu n1|top|https://bench.example.test/n1|0|1")});
    // An empty function id is not refused for a node.
    QVERIFY(DBWorkBench::saveWorkBenchMenuTree(node(QStringLiteral("n2"), QString()), QString()));
    // The node was saved with a null function id but is looked up with an empty one. Finding it
    // shows that the column holds empty text and not NULL, as NULL would not match the comparison
    // in treeRows.
    QCOMPARE(treeRows(db, QString("")).size(), 1);
}

// Crosses both flag values with the three ways a node gets written: a first save, a save over an
// existing row, and a replace. No row sets byReplace and secondSave together, because the replace
// branch does not look at secondSave.
void TestDBWorkBench::leafFlag_readsBackFromEitherSave_data()
{
    QTest::addColumn<bool>("leaf");
    QTest::addColumn<bool>("byReplace");
    QTest::addColumn<bool>("secondSave");
    QTest::newRow("leaf, node insert") << true << false << false;
    QTest::newRow("leaf, node update") << true << false << true;
    QTest::newRow("leaf, replace") << true << true << false;
    QTest::newRow("branch, node insert") << false << false << false;
    QTest::newRow("branch, node update") << false << false << true;
    QTest::newRow("branch, replace") << false << true << false;
}

void TestDBWorkBench::leafFlag_readsBackFromEitherSave()
{
    QFETCH(bool, leaf);
    QFETCH(bool, byReplace);
    QFETCH(bool, secondSave);
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    const DBMenuTreeData data = node(QStringLiteral("n1"), QStringLiteral("p"), leaf, 4);
    if (byReplace) {
        QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion({data}, QStringLiteral("F"), QStringLiteral("1")));
    } else {
        // The first save stores the opposite flag and order 0, so the save that follows has to
        // change both. If the update skipped either column, the checks for leaf and for order 4
        // would fail.
        if (secondSave)
            QVERIFY(DBWorkBench::saveWorkBenchMenuTree(node(QStringLiteral("n1"), QStringLiteral("p"), !leaf, 0),
                                                       QStringLiteral("F")));
        QVERIFY(DBWorkBench::saveWorkBenchMenuTree(data, QStringLiteral("F")));
    }
    const QMap<QString, DBMenuTreeData> tree =
        DBWorkBench::getWorkBenchMenuTreeByParentId(QStringLiteral("p"), QStringLiteral("F"));
    QCOMPARE(tree.size(), 1);
    // first() needs a non-empty map. The size check above guarantees it, since a failing QCOMPARE
    // returns from the test at once.
    QCOMPARE(tree.first().bLeafFlag, leaf);
    QCOMPARE(tree.first().nOrderIndex, 4);
    // Checks the storage class in SQLite and not just the value: a flag bound as text could still
    // read back correctly, but typeof would then report "text". The table holds a single row here,
    // so the query needs no filter.
    QCOMPARE(db.value(QStringLiteral("SELECT typeof(isleaf), typeof(orderindex) FROM workbenchmenutree")),
             QStringLiteral("integer|integer"));
}

// The ids are listed in ascending text order because they are compared with QMap::keys(), which is
// sorted. The last two rows expect an empty map, not an error.
void TestDBWorkBench::getWorkBenchMenuTreeByParentId_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("children of root in F1") << QStringLiteral("root") << QStringLiteral("F1")
                                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("children of a") << QStringLiteral("a") << QStringLiteral("F1") << QStringList{QStringLiteral("a1")};
    QTest::newRow("empty parent") << QString("") << QStringLiteral("F1") << QStringList{QStringLiteral("top")};
    QTest::newRow("other function") << QStringLiteral("root") << QStringLiteral("F2") << QStringList{QStringLiteral("z")};
    // The test stores node e under an empty function id with parent root, so a matching row does
    // exist. The empty result therefore shows that the read gives nothing for an empty function
    // id, although such a node can be saved.
    QTest::newRow("empty function id") << QStringLiteral("root") << QString() << QStringList();
    QTest::newRow("unknown parent") << QStringLiteral("none") << QStringLiteral("F1") << QStringList();
}

// Fills the table with one tree for F1 and single nodes for two other function ids, then runs one
// read per data row. For root in F1 only a and b may come back: a1 lies one level deeper, and the
// read returns direct children only.
void TestDBWorkBench::getWorkBenchMenuTreeByParentId()
{
    QFETCH(QString, parent);
    QFETCH(QString, function);
    QFETCH(QStringList, ids);
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion(
        {node(QStringLiteral("top"), QString("")), node(QStringLiteral("a"), QStringLiteral("root")),
         node(QStringLiteral("b"), QStringLiteral("root"), true), node(QStringLiteral("a1"), QStringLiteral("a"), true)},
        QStringLiteral("F1"), QStringLiteral("1")));
    // Node z has the same parent id as a and b but another function, so it would show up in the F1
    // result if the read filtered by parent alone.
    QVERIFY(DBWorkBench::saveWorkBenchMenuTree(node(QStringLiteral("z"), QStringLiteral("root")), QStringLiteral("F2")));
    QVERIFY(DBWorkBench::saveWorkBenchMenuTree(node(QStringLiteral("e"), QStringLiteral("root")), QString("")));

    const QMap<QString, DBMenuTreeData> tree = DBWorkBench::getWorkBenchMenuTreeByParentId(parent, function);
    QCOMPARE(tree.keys(), ids);
    for (const QString &id : ids) {
        const DBMenuTreeData read = tree.value(id);
        QCOMPARE(read.strMenuId, id);
        QCOMPARE(read.strMenuName, QStringLiteral("Menu ") + id);
        QCOMPARE(read.strParentId, parent);
        QCOMPARE(read.strMenuUrl, QStringLiteral("https://bench.example.test/") + id);
        // node() leaves this field unset, so the value has to be filled in by the read.
        QCOMPARE(read.strFunctionId, function);
    }
}

// The result is a QMap keyed by node id, so its order is that of the id texts: "10" comes before
// "9" because '1' sorts before '9'. The order indexes are set the other way round, 0 for "9" and 1
// for "10", to show that they do not affect the order of the map.
void TestDBWorkBench::treeRead_isInNodeIdTextOrder()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion(
        {node(QStringLiteral("9"), QStringLiteral("p"), false, 0), node(QStringLiteral("10"), QStringLiteral("p"), false, 1)},
        QStringLiteral("F"), QStringLiteral("1")));
    const QMap<QString, DBMenuTreeData> tree =
        DBWorkBench::getWorkBenchMenuTreeByParentId(QStringLiteral("p"), QStringLiteral("F"));
    QCOMPARE(tree.keys(), (QStringList{QStringLiteral("10"), QStringLiteral("9")}));
}

// The role id is matched against the function id the tree was saved under, here ROLE7. Unlike the
// read by parent, this one returns nodes of every level: r1 has an empty parent and r2 lies below
// r1.
void TestDBWorkBench::getWorkBenchMenuTreeByRoleId_readsTheRolesTree()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion(
        {node(QStringLiteral("r1"), QString("")), node(QStringLiteral("r2"), QStringLiteral("r1"), true)},
        QStringLiteral("ROLE7"), QStringLiteral("1")));
    QVERIFY(DBWorkBench::saveWorkBenchMenuTree(node(QStringLiteral("x"), QString("")), QStringLiteral("OTHER")));
    QCOMPARE(DBWorkBench::getWorkBenchMenuTreeByRoleId(QStringLiteral("ROLE7")).keys(),
             (QStringList{QStringLiteral("r1"), QStringLiteral("r2")}));
    QVERIFY(DBWorkBench::getWorkBenchMenuTreeByRoleId(QString()).isEmpty());
    QVERIFY(DBWorkBench::getWorkBenchMenuTreeByRoleId(QStringLiteral("ROLE8")).isEmpty());
}

// The second save covers three cases at once: old1 is missing from the new list and must go, old2
// stays but moves from parent p to q, and new1 is added. The node and version of F2 must survive,
// so the removal has to be limited to the given function.
void TestDBWorkBench::replace_swapsTheWholeTreeAndVersion()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion(
        {node(QStringLiteral("old1"), QStringLiteral("p")), node(QStringLiteral("old2"), QStringLiteral("p"))},
        QStringLiteral("F1"), QStringLiteral("1")));
    QVERIFY(DBWorkBench::saveWorkBenchMenuTree(node(QStringLiteral("keep"), QStringLiteral("p")), QStringLiteral("F2")));
    QVERIFY(DBWorkBench::saveWorkBenchFunctionVersion(QStringLiteral("F2"), QStringLiteral("20")));

    QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion(
        {node(QStringLiteral("new1"), QStringLiteral("p"), true, 2), node(QStringLiteral("old2"), QStringLiteral("q"))},
        QStringLiteral("F1"), QStringLiteral("2")));
    QCOMPARE(treeRows(db, QStringLiteral("F1")),
             (QStringList{QStringLiteral("new1|Menu new1|p|https://bench.example.test/new1|1|2"),
                          QStringLiteral("old2|Menu old2|q|https://bench.example.test/old2|0|0")}));
    QCOMPARE(treeRows(db, QStringLiteral("F2")).size(), 1);
    const QMap<QString, QString> versions = DBWorkBench::getAllWorkBenchFunctionVersion();
    QCOMPARE(versions.value(QStringLiteral("F1")), QStringLiteral("2"));
    QCOMPARE(versions.value(QStringLiteral("F2")), QStringLiteral("20"));
}

// An empty list is a valid tree and not a reason to skip the save: the nodes of the function go
// and the version still moves from "1" to "2".
void TestDBWorkBench::replace_withEmptyList_removesNodes_savesVersion()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion({node(QStringLiteral("a"), QStringLiteral("p"))},
                                                         QStringLiteral("F1"), QStringLiteral("1")));
    QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion({}, QStringLiteral("F1"), QStringLiteral("2")));
    QVERIFY(treeRows(db, QStringLiteral("F1")).isEmpty());
    QCOMPARE(DBWorkBench::getAllWorkBenchFunctionVersion().value(QStringLiteral("F1")), QStringLiteral("2"));
}

void TestDBWorkBench::replace_failingNode_rollsBackWhole()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion(
        {node(QStringLiteral("a"), QStringLiteral("p")), node(QStringLiteral("b"), QStringLiteral("p"))},
        QStringLiteral("F1"), QStringLiteral("1")));
    // Taken before the failing call, so that the rollback can be checked against the full rows and
    // not just their number.
    const QStringList before = treeRows(db, QStringLiteral("F1"));

    // One node id twice: the second insert breaks the key.
    QVERIFY(!DBWorkBench::saveWorkBenchMenuTreeAndVersion(
        {node(QStringLiteral("c"), QStringLiteral("p")), node(QStringLiteral("c"), QStringLiteral("p"))},
        QStringLiteral("F1"), QStringLiteral("2")));
    // By the time the second c fails, the old nodes have to be gone and the first c written.
    // Getting a and b back unchanged means that both steps were undone.
    QCOMPARE(treeRows(db, QStringLiteral("F1")), before);
    QCOMPARE(DBWorkBench::getAllWorkBenchFunctionVersion().value(QStringLiteral("F1")), QStringLiteral("1"));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBWorkBench::saveWorkBenchMenuTreeAndVersion() ERROR:")));
    // The log entry has to name the node and the function that failed, so that a bad entry can be
    // found within a large tree.
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("id=c functionId=F1")));

    // The connection is usable afterwards: no transaction was left open.
    QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion({node(QStringLiteral("d"), QStringLiteral("p"))},
                                                         QStringLiteral("F1"), QStringLiteral("3")));
    QCOMPARE(treeRows(db, QStringLiteral("F1")).size(), 1);
}

void TestDBWorkBench::replace_failingVersion_rollsBackWhole()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion({node(QStringLiteral("a"), QStringLiteral("p"))},
                                                         QStringLiteral("F1"), QStringLiteral("1")));
    // Makes updates of the version table fail from here on. F1 already has a version row from the
    // first save, so the next version save has to update it and hits this failure, while the node
    // writes are left alone.
    QVERIFY(db.failOn(QStringLiteral("UPDATE"), QStringLiteral("workbenchfunctionversion")));
    QVERIFY(!DBWorkBench::saveWorkBenchMenuTreeAndVersion({node(QStringLiteral("b"), QStringLiteral("p"))},
                                                          QStringLiteral("F1"), QStringLiteral("2")));
    // Node a must be back and b absent: a failure in the version step also has to undo the node
    // changes of the same call.
    QCOMPARE(treeRows(db, QStringLiteral("F1")),
             QStringList{QStringLiteral("a|Menu a|p|https://bench.example.test/a|0|0")});
    QCOMPARE(DBWorkBench::getAllWorkBenchFunctionVersion().value(QStringLiteral("F1")), QStringLiteral("1"));
    // A single version save that fails reports it.
    QVERIFY(!DBWorkBench::saveWorkBenchFunctionVersion(QStringLiteral("F1"), QStringLiteral("9")));
}

void TestDBWorkBench::replace_insideAnOpenTransaction_failsWithoutWriting()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // Copies of a QSqlDatabase share one connection, so the transaction begun through this handle
    // is open on the write connection itself. SQLite does not nest transactions, so the replace
    // cannot begin its own and has to return false.
    QSqlDatabase write = DB::getWriteDB();
    QVERIFY(write.transaction());
    QVERIFY(!DBWorkBench::saveWorkBenchMenuTreeAndVersion({node(QStringLiteral("a"), QStringLiteral("p"))},
                                                          QStringLiteral("F1"), QStringLiteral("1")));
    // SQLite rejects a rollback when no transaction is open. Success here shows that the failed
    // replace did not end a transaction it had not started.
    QVERIFY(write.rollback());
    QVERIFY(treeRows(db, QStringLiteral("F1")).isEmpty());
}

// Puts an apostrophe into each text that reaches the SQL: node id, parent, name, URL, function id
// and version. Every one of them would end a quoted literal early if it were pasted into a
// statement, so the texts have to come back unchanged.
void TestDBWorkBench::quotedTexts_areStoredAndReadBack()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    DBMenuTreeData data = node(QStringLiteral("it's"), QStringLiteral("pa'rent"), true, 1);
    data.strMenuName = QStringLiteral("O'Neil \"menu\"");
    data.strMenuUrl = QStringLiteral("https://x.test/?q='1' OR 1=1");
    QVERIFY(DBWorkBench::saveWorkBenchMenuTree(data, QStringLiteral("f'1")));
    // The same save runs twice on purpose: the first call inserts and the second updates, so both
    // statements meet the quoted texts. The two version saves below do the same.
    QVERIFY(DBWorkBench::saveWorkBenchMenuTree(data, QStringLiteral("f'1")));
    QVERIFY(DBWorkBench::saveWorkBenchFunctionVersion(QStringLiteral("f'1"), QStringLiteral("v'1")));
    QVERIFY(DBWorkBench::saveWorkBenchFunctionVersion(QStringLiteral("f'1"), QStringLiteral("v'2")));
    const QMap<QString, DBMenuTreeData> tree =
        DBWorkBench::getWorkBenchMenuTreeByParentId(QStringLiteral("pa'rent"), QStringLiteral("f'1"));
    QCOMPARE(tree.size(), 1);
    QCOMPARE(tree.first().strMenuId, data.strMenuId);
    QCOMPARE(tree.first().strMenuName, data.strMenuName);
    QCOMPARE(tree.first().strMenuUrl, data.strMenuUrl);
    QCOMPARE(DBWorkBench::getAllWorkBenchFunctionVersion().value(QStringLiteral("f'1")), QStringLiteral("v'2"));
    // The replace must also find the old row by its quoted function id. If its delete missed that
    // row, inserting the same node id again would break the key and the call would fail.
    QVERIFY(DBWorkBench::saveWorkBenchMenuTreeAndVersion({data}, QStringLiteral("f'1"), QStringLiteral("v'3")));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM workbenchmenutree")), QStringLiteral("1"));
}

// Drops both tables after the fixture is ready, so each statement on them fails. Saves must then
// return false and reads an empty map. An empty map alone does not tell a caller whether there was
// no data or an error; the log entry does.
void TestDBWorkBench::missingTables_failLogged()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(db.exec({QStringLiteral("DROP TABLE workbenchmenutree"), QStringLiteral("DROP TABLE workbenchfunctionversion")}));
    QVERIFY(!DBWorkBench::saveWorkBenchFunctionVersion(QStringLiteral("F1"), QStringLiteral("1")));
    QVERIFY(!DBWorkBench::saveWorkBenchMenuTree(node(QStringLiteral("a"), QStringLiteral("p")), QStringLiteral("F1")));
    QVERIFY(!DBWorkBench::saveWorkBenchMenuTreeAndVersion({node(QStringLiteral("a"), QStringLiteral("p"))},
                                                          QStringLiteral("F1"), QStringLiteral("1")));
    QVERIFY(DBWorkBench::getAllWorkBenchFunctionVersion().isEmpty());
    QVERIFY(DBWorkBench::getWorkBenchMenuTreeByParentId(QStringLiteral("p"), QStringLiteral("F1")).isEmpty());
    QVERIFY(DBWorkBench::getWorkBenchMenuTreeByRoleId(QStringLiteral("R")).isEmpty());
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBWorkBench::saveWorkBenchFunctionVersion() ERROR:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBWorkBench::saveWorkBenchMenuTree() ERROR:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBWorkBench::getAllWorkBenchFunctionVersion() ERROR:")));
    // Nothing is left open on the connection after the failures.
    QVERIFY(DB::getWriteDB().transaction());
    QVERIFY(DB::getWriteDB().rollback());
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file: the
// generated meta-object code has to be compiled where the class is visible.
FRIENDMGR_TEST_MAIN(TestDBWorkBench)
#include "tst_dbworkbench.moc"
