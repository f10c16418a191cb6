// The work bench's desk lists (centre, popular, intelligent, recommended, role
// centre) and their versions, on a real basic-info file.

#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

#include "db/contacts/DBApplication.h"
#include "db/core/DB.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The quote runs through the role-keyed calls, so an unescaped role id breaks them at once. In raw
// SQL further down it has to be written as 'role''1'. The second role is there to show that one
// role's changes leave the other alone.
const QString kRole = QStringLiteral("role'1");
const QString kOtherRole = QStringLiteral("role2");

// Both list flags are set because the popular and intelligent batches delete a record whose flag
// is false; without them a save in these tests would act as a removal. The index goes into
// nOrderIndex, while those two lists use nPopularIndex and nIntellectIndex.
DBApplicationDataNew app(const QString &code, int index = 0)
{
    DBApplicationDataNew data;
    data.strAppCode = code;
    data.strName = QStringLiteral("name ") + code;
    data.strDescription = QStringLiteral("about ") + code;
    data.strPcAppUrl = QStringLiteral("https://apps.example.test/") + code;
    data.strAppIcon = code + QStringLiteral(".png");
    data.nGroupType = 2;
    data.nOrderIndex = index;
    data.strParentId = QStringLiteral("parent");
    data.bInPopular = true;
    data.bInIntellect = true;
    return data;
}

// Takes the list by value and sorts the copy. Tests that go through it make no claim about the
// order in which a reader returns its rows.
QList<DBApplicationDataNew> sortedByCode(QList<DBApplicationDataNew> list)
{
    std::sort(list.begin(), list.end(),
              [](const DBApplicationDataNew &a, const DBApplicationDataNew &b) { return a.strAppCode < b.strAppCode; });
    return list;
}

// Duplicates are kept, so a record that was stored twice shows up in the comparison.
QStringList codes(const QList<DBApplicationDataNew> &list)
{
    QStringList result;
    for (const DBApplicationDataNew &data : list)
        result << data.strAppCode;
    return result;
}

// The application part that every joined read fills.
QString joined(const DBApplicationDataNew &d)
{
    // For app("a") with the inner browser on, this ends in "a.png|2|1": the icon, the group type
    // from app(), and the flag as a number.
    return QStringList{d.strAppCode, d.strName, d.strDescription, d.strPcAppUrl, d.strAppIcon,
                       QString::number(d.nGroupType), QString::number(d.bInnerBrower)}
        .join(QLatin1Char('|'));
}

// The five batches under one signature, for the cases they share.
enum class Desk { Center, Intelligent, Popular, Recommend, RoleCenter };

// Passes on just what the list in question can take: centre and popular drop the role, and
// intelligent and popular drop the removed records. A shared test that gives a removal list
// therefore has no effect through it on those two.
void saveBatch(Desk desk, const QString &role, const QList<DBApplicationDataNew> &apps,
               const QList<DBApplicationDataNew> &removed, const QString &version)
{
    switch (desk) {
    case Desk::Center:
        DBApplication::batchSaveAllCenterAppList(apps, removed, version);
        break;
    case Desk::Intelligent:
        // The intelligent list has two versions and gets the same text for both, so a version "9"
        // reads back through readVersion() as "9/9".
        DBApplication::batchSaveIntelligentAppList(role, apps, version, version);
        break;
    case Desk::Popular:
        DBApplication::batchSavePopularAppList(apps, version);
        break;
    case Desk::Recommend:
        DBApplication::batchSaveRecommendAppList(role, apps, removed, version);
        break;
    case Desk::RoleCenter:
        DBApplication::batchSaveRoleCenterAppList(role, apps, removed, version);
        break;
    }
}

// The table that holds the list itself, used to aim failOn() and to count rows. The role centre's
// table is mydeskrolerelation, which does not follow the naming of the others.
QString deskTable(Desk desk)
{
    switch (desk) {
    case Desk::Center:
        return QStringLiteral("mydeskcenter");
    case Desk::Intelligent:
        return QStringLiteral("mydeskintelligent");
    case Desk::Popular:
        return QStringLiteral("mydeskpopular");
    case Desk::Recommend:
        return QStringLiteral("mydeskrecommend");
    case Desk::RoleCenter:
        return QStringLiteral("mydeskrolerelation");
    }
    return QString();
}

// Gives the codes sorted, so expected lists have to be written in code order. The role is ignored
// for centre and popular.
QStringList readCodes(Desk desk, const QString &role)
{
    switch (desk) {
    case Desk::Center:
        return codes(sortedByCode(DBApplication::getAllCenterAppList()));
    case Desk::Intelligent:
        return codes(sortedByCode(DBApplication::getIntelligentAppList(role)));
    case Desk::Popular:
        return codes(sortedByCode(DBApplication::getPopularAppList()));
    case Desk::Recommend:
        return codes(sortedByCode(DBApplication::getRecommendAppList(role)));
    case Desk::RoleCenter:
        return codes(sortedByCode(DBApplication::getRoleCenterAppList(role)));
    }
    return {};
}

// Brings the versions into one string. An unknown version is "-1" for four of the lists, but the
// intelligent reader returns an empty list, which joins to an empty string; the tests allow for
// that difference.
QString readVersion(Desk desk, const QString &role)
{
    switch (desk) {
    case Desk::Center:
        return DBApplication::getAllCenterVersion();
    case Desk::Intelligent:
        return DBApplication::getIntelligentVersion(role).join(QLatin1Char('/'));
    case Desk::Popular:
        return DBApplication::getPopularVersion();
    case Desk::Recommend:
        return DBApplication::getRecommendVersion(role);
    case Desk::RoleCenter:
        return DBApplication::getRoleCenterVersion(role);
    }
    return QString();
}

// Stores a version of the list as a batch without records would.
void seedVersion(Desk desk, const QString &role, const QString &version)
{
    // The version has to be non-empty: a batch with an empty one leaves the stored version as it
    // is, and nothing would be seeded.
    saveBatch(desk, role, {}, {}, version);
}

// The recommended list carries name, icon and URL in its own table and writes nothing to
// applicationinfonew, so a check of the application rows after a rollback would have nothing to
// find there.
bool keepsApplicationRows(Desk desk)
{
    return desk != Desk::Recommend;
}

// The other two lists express a removal through a flag on the record, bInPopular or bInIntellect,
// instead of a second list.
bool hasRemovalList(Desk desk)
{
    return desk == Desk::Center || desk == Desk::Recommend || desk == Desk::RoleCenter;
}

// The enumerator travels as an int because QTest columns need a type known to Qt's meta-type
// system; each test casts it back to Desk. A new list has to be added here to be covered by the
// shared cases.
void addDeskRows()
{
    QTest::addColumn<int>("desk");
    QTest::newRow("centre") << int(Desk::Center);
    QTest::newRow("intelligent") << int(Desk::Intelligent);
    QTest::newRow("popular") << int(Desk::Popular);
    QTest::newRow("recommended") << int(Desk::Recommend);
    QTest::newRow("role centre") << int(Desk::RoleCenter);
}

} // namespace

// The tests come in two kinds. Those named after one list check its columns and its way of
// removing records; those named "batches" run the same steps for several lists through
// saveBatch(), readCodes() and readVersion(), with the list as the data row. A batch is expected
// to write records, removals and version together or not at all. Each test has its own database
// file, so a case can rely on empty lists and unknown versions at its start.
class TestDBApplicationDesk : public QObject
{
    Q_OBJECT

private slots:
    void allCenter_savesReplacesAndRemoves();
    void popular_flaggedOutRecordsAreDeletedAndReadBackKept();
    void intelligent_flaggedOutRecordIsDeletedForItsRoleOnly();
    void recommend_keepsItsOwnCopyAndLeavesTheApplicationRows();
    void roleCenter_savesReplacesAndRemoves();
    void batches_replaceTheVersion_data() { addDeskRows(); }
    void batches_replaceTheVersion();
    void batches_emptyVersionKeepsTheStoredOne_data() { addDeskRows(); }
    void batches_emptyVersionKeepsTheStoredOne();
    void intelligent_oneEmptyVersionKeepsBoth();
    void roleKeyedBatches_emptyRoleChangeNothing_data();
    void roleKeyedBatches_emptyRoleChangeNothing();
    void batches_failingRecordRollsEverythingBack_data() { addDeskRows(); }
    void batches_failingRecordRollsEverythingBack();
    void batches_failingRemovalRollsEverythingBack_data();
    void batches_failingRemovalRollsEverythingBack();
    void batches_missingVersionTableRollsBack();
    void versionReaders_unknownAndEmptyAreMinusOne();
    void intelligentVersion_givesBothOrNothing();
    void recommendAndRoleCenterVersions_shareOneRow();
    void joinedLists_leaveOutDeskRowsWithoutApplication();
    void flags_readAsSetOnlyForOne();
    void updateApplicationTip();
    void deleteAllPopularAppList_keepsTheVersion();
    void closedDatabase_batchesAreLoggedAndReadersEmpty();
};

void TestDBApplicationDesk::allCenter_savesReplacesAndRemoves()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBApplicationDataNew a = app(QStringLiteral("a"), 1);
    a.strParentId = QStringLiteral("p'1");
    a.bInnerBrower = true;
    DBApplicationDataNew b = app(QStringLiteral("b"), 2);
    DBApplication::batchSaveAllCenterAppList({a, b}, {}, QStringLiteral("9"));

    // The columns are code, index and parent, so a reads "a|1|p'1". Name, URL and the rest are
    // kept in applicationinfonew and come back through the join checked below.
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM mydeskcenter ORDER BY appcode")),
             (QStringList{QStringLiteral("a|1|p'1"), QStringLiteral("b|2|parent")}));
    QList<DBApplicationDataNew> list = sortedByCode(DBApplication::getAllCenterAppList());
    QCOMPARE(list.size(), 2);
    QCOMPARE(joined(list.at(0)), QStringLiteral("a|name a|about a|https://apps.example.test/a|a.png|2|1"));
    QCOMPARE(list.at(0).nOrderIndex, 1);
    QCOMPARE(list.at(0).strParentId, QStringLiteral("p'1"));
    QCOMPARE(DBApplication::getAllCenterVersion(), QStringLiteral("9"));

    // The next version moves a, renames it, and removes b from the list.
    a.nOrderIndex = 5;
    a.strParentId = QStringLiteral("p2");
    a.strName = QStringLiteral("renamed");
    // One batch updates a and removes b. The parent, index and name of a all change, so a save
    // that skipped known codes would be seen.
    DBApplication::batchSaveAllCenterAppList({a}, {b}, QStringLiteral("10"));
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM mydeskcenter")), QStringList{QStringLiteral("a|5|p2")});
    // b has left the list but keeps its application row: a removal touches the desk table alone.
    // The new name of a shows that the batch also updates the application row.
    QCOMPARE(file.rows(QStringLiteral("SELECT appcode, name FROM applicationinfonew ORDER BY appcode")),
             (QStringList{QStringLiteral("a|renamed"), QStringLiteral("b|name b")}));
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM mydeskcenterversion")), QStringList{QStringLiteral("10")});
}

void TestDBApplicationDesk::popular_flaggedOutRecordsAreDeletedAndReadBackKept()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBApplicationDataNew a = app(QStringLiteral("a"));
    a.nPopularIndex = 3;
    a.strVersion = QStringLiteral("1.2");
    a.bRemind = true;
    // Anything other than 0 or 1 is brought down to a flag: this 2 is stored as 1 and is read back
    // as 1 below.
    a.nIsTip = 2;
    a.bInFolder = true;
    a.strFolderName = QStringLiteral("tools 'n' more");
    a.nFolderIndex = 4;
    DBApplicationDataNew b = app(QStringLiteral("b"));
    DBApplication::batchSavePopularAppList({a, b}, QStringLiteral("p1"));
    // b shows what an untouched record stores: zeros for the numbers and flags, and empty text,
    // not NULL, for the version and the folder name.
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM mydeskpopular ORDER BY appcode")),
             (QStringList{QStringLiteral("a|3|1.2|1|1|1|tools 'n' more|4"), QStringLiteral("b|0||0|0|0||0")}));

    // b leaves the list; a flagged-out record's application row is not saved.
    DBApplicationDataNew goneB = b;
    // In this list a false flag means delete. b was stored before and has to go; c was not, so its
    // delete finds nothing and must not create an application row either.
    goneB.bInPopular = false;
    DBApplicationDataNew neverSaved = app(QStringLiteral("c"));
    neverSaved.bInPopular = false;
    DBApplication::batchSavePopularAppList({goneB, neverSaved}, QString());
    QCOMPARE(file.rows(QStringLiteral("SELECT appcode FROM mydeskpopular")), QStringList{QStringLiteral("a")});
    // c is absent, while b keeps the application row from the first batch although it has left the
    // list.
    QCOMPARE(file.rows(QStringLiteral("SELECT appcode FROM applicationinfonew ORDER BY appcode")),
             (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    const QList<DBApplicationDataNew> read = DBApplication::getPopularAppList();
    QCOMPARE(read.size(), 1);
    const DBApplicationDataNew &r = read.first();
    QCOMPARE(joined(r), QStringLiteral("a|name a|about a|https://apps.example.test/a|a.png|2|0"));
    // The table has no column for this flag, so the reader has to set it. If it came back false,
    // saving a list just read would delete its records, which the second save below rules out.
    QVERIFY(r.bInPopular);
    QCOMPARE(r.nPopularIndex, 3);
    QCOMPARE(r.strVersion, QStringLiteral("1.2"));
    QVERIFY(r.bRemind);
    QCOMPARE(r.nIsTip, 1);
    QVERIFY(r.bInFolder);
    QCOMPARE(r.strFolderName, QStringLiteral("tools 'n' more"));
    QCOMPARE(r.nFolderIndex, 4);

    // Saving what was read keeps it.
    DBApplication::batchSavePopularAppList(read, QString());
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM mydeskpopular")),
             QStringList{QStringLiteral("a|3|1.2|1|1|1|tools 'n' more|4")});
    // Both later batches passed an empty version, so the one from the first batch is still in
    // place.
    QCOMPARE(DBApplication::getPopularVersion(), QStringLiteral("p1"));
}

void TestDBApplicationDesk::intelligent_flaggedOutRecordIsDeletedForItsRoleOnly()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBApplicationDataNew a = app(QStringLiteral("a"));
    a.bForceRecommend = true;
    a.nIntellectIndex = 7;
    DBApplication::batchSaveIntelligentAppList(kRole, {a, app(QStringLiteral("b"))}, QStringLiteral("s1"),
                                               QStringLiteral("u1"));
    // The same application goes in for a second role with versions of its own, so rows and
    // versions must be kept apart by role and not by code alone.
    DBApplication::batchSaveIntelligentAppList(kOtherRole, {a}, QStringLiteral("s2"), QStringLiteral("u2"));
    // After role and code come the list flag, the forced flag and the index. The quote sorts
    // before the digit 2, so the rows of role'1 come first.
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM mydeskintelligent ORDER BY roleid, appcode")),
             (QStringList{QStringLiteral("role'1|a|1|1|7"), QStringLiteral("role'1|b|1|0|0"),
                          QStringLiteral("role2|a|1|1|7")}));

    const QList<DBApplicationDataNew> read = sortedByCode(DBApplication::getIntelligentAppList(kRole));
    QCOMPARE(codes(read), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(read.at(0).bInIntellect);
    QVERIFY(read.at(0).bForceRecommend);
    QCOMPARE(read.at(0).nIntellectIndex, 7);
    QVERIFY(!read.at(1).bForceRecommend);

    DBApplicationDataNew goneA = a;
    // The false flag deletes the row for the role the batch was called with. The other role's row
    // with the same code stays, as the two reads below show.
    goneA.bInIntellect = false;
    DBApplication::batchSaveIntelligentAppList(kRole, {goneA}, QString(), QString());
    QCOMPARE(readCodes(Desk::Intelligent, kRole), QStringList{QStringLiteral("b")});
    QCOMPARE(readCodes(Desk::Intelligent, kOtherRole), QStringList{QStringLiteral("a")});
    // The removal batch carried empty versions, so the pairs of both roles are unchanged.
    QCOMPARE(DBApplication::getIntelligentVersion(kRole), (QStringList{QStringLiteral("s1"), QStringLiteral("u1")}));
    QCOMPARE(DBApplication::getIntelligentVersion(kOtherRole), (QStringList{QStringLiteral("s2"), QStringLiteral("u2")}));
}

void TestDBApplicationDesk::recommend_keepsItsOwnCopyAndLeavesTheApplicationRows()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBApplicationDataNew a = app(QStringLiteral("a"), 1);
    a.bInnerBrower = true;
    DBApplication::batchSaveRecommendAppList(kRole, {a, app(QStringLiteral("b"), 2)}, {}, QStringLiteral("r1"));
    // Each row has role, code, name, icon, URL, index and inner browser flag. The list can thus be
    // shown without any application row, and the count of 0 below confirms that none was written.
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM mydeskrecommend ORDER BY appcode")),
             (QStringList{QStringLiteral("role'1|a|name a|a.png|https://apps.example.test/a|1|1"),
                          QStringLiteral("role'1|b|name b|b.png|https://apps.example.test/b|2|0")}));
    QCOMPARE(file.rows(QStringLiteral("SELECT count(*) FROM applicationinfonew")), QStringList{QStringLiteral("0")});

    // In the Part's order: replaced, removed, read.
    a.strName = QStringLiteral("a 'new'");
    a.bInnerBrower = false;
    a.nOrderIndex = 9;
    DBApplication::batchSaveRecommendAppList(kRole, {a}, {app(QStringLiteral("b"))}, QStringLiteral("r2"));
    const QList<DBApplicationDataNew> read = DBApplication::getRecommendAppList(kRole);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.at(0).strAppCode, QStringLiteral("a"));
    QCOMPARE(read.at(0).strName, QStringLiteral("a 'new'"));
    QCOMPARE(read.at(0).strAppIcon, QStringLiteral("a.png"));
    QCOMPARE(read.at(0).strPcAppUrl, QStringLiteral("https://apps.example.test/a"));
    QCOMPARE(read.at(0).nOrderIndex, 9);
    QVERIFY(!read.at(0).bInnerBrower);
    // The table has no description column, so the "about a" set by app() is lost on the way and
    // the field reads empty.
    QVERIFY(read.at(0).strDescription.isEmpty());
    QCOMPARE(DBApplication::getRecommendVersion(kRole), QStringLiteral("r2"));
    QVERIFY(DBApplication::getRecommendAppList(kOtherRole).isEmpty());
}

void TestDBApplicationDesk::roleCenter_savesReplacesAndRemoves()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBApplicationDataNew a = app(QStringLiteral("a"), 1);
    a.strVersion = QStringLiteral("v1");
    a.bRemind = true;
    a.nIsTip = 1;
    DBApplication::batchSaveRoleCenterAppList(kRole, {a, app(QStringLiteral("b"), 2)}, {}, QStringLiteral("c1"));
    // The columns are named because inpopular has to be seen as NULL: this batch does not fill it.
    // The version of b was not set and is stored as empty text, which is why nothing and not
    // "<null>" stands in its place.
    QCOMPARE(file.rows(QStringLiteral("SELECT roleid, appcode, commonparentid, commonindex, version, remind, istip, "
                                      "inpopular FROM mydeskrolerelation ORDER BY appcode")),
             (QStringList{QStringLiteral("role'1|a|parent|1|v1|1|1|<null>"),
                          QStringLiteral("role'1|b|parent|2||0|0|<null>")}));

    a.strParentId = QStringLiteral("p2");
    a.nOrderIndex = 4;
    a.strVersion = QStringLiteral("v2");
    // The two flags go from set to cleared, so the update has to write zeros as well as ones.
    a.bRemind = false;
    a.nIsTip = 0;
    DBApplication::batchSaveRoleCenterAppList(kRole, {a}, {app(QStringLiteral("b"))}, QStringLiteral("c2"));
    const QList<DBApplicationDataNew> read = DBApplication::getRoleCenterAppList(kRole);
    QCOMPARE(read.size(), 1);
    // This part comes from the application row, while the parent, index, version and flags checked
    // next come from the role's own row.
    QCOMPARE(joined(read.at(0)), QStringLiteral("a|name a|about a|https://apps.example.test/a|a.png|2|0"));
    QCOMPARE(read.at(0).strParentId, QStringLiteral("p2"));
    QCOMPARE(read.at(0).nOrderIndex, 4);
    QCOMPARE(read.at(0).strVersion, QStringLiteral("v2"));
    QVERIFY(!read.at(0).bRemind);
    QCOMPARE(read.at(0).nIsTip, 0);
    QCOMPARE(DBApplication::getRoleCenterVersion(kRole), QStringLiteral("c2"));
    QVERIFY(DBApplication::getRoleCenterAppList(kOtherRole).isEmpty());
}

void TestDBApplicationDesk::batches_replaceTheVersion()
{
    QFETCH(int, desk);
    const Desk d = Desk(desk);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // The intelligent reader gives an empty list for an unknown role, so its joined form is empty
    // where the others say "-1".
    const QString none = d == Desk::Intelligent ? QString() : QStringLiteral("-1");
    QCOMPARE(readVersion(d, kRole), none);
    seedVersion(d, kRole, QStringLiteral("9"));
    const QString nine = d == Desk::Intelligent ? QStringLiteral("9/9") : QStringLiteral("9");
    QCOMPARE(readVersion(d, kRole), nine);
    // From 9 to 10 on purpose: as text "10" is the smaller one, so a save that kept the larger
    // string would leave 9 in place.
    saveBatch(d, kRole, {app(QStringLiteral("a"))}, {}, QStringLiteral("10"));
    const QString ten = d == Desk::Intelligent ? QStringLiteral("10/10") : QStringLiteral("10");
    QCOMPARE(readVersion(d, kRole), ten);
    QCOMPARE(readCodes(d, kRole), QStringList{QStringLiteral("a")});
    // One version row, also in the tables without a key.
    for (const QString &table : {QStringLiteral("mydeskcenterversion"), QStringLiteral("mydeskpopularversion"),
                                 QStringLiteral("mydeskintelligentversion"), QStringLiteral("mydeskroleversion")}) {
        const QStringList count = file.rows(QStringLiteral("SELECT count(*) FROM ") + table);
        // At most one and not exactly one, because the version tables of the other lists are still
        // empty. There are four tables for five lists, as the recommended list and the role centre
        // share mydeskroleversion. A save that inserted without looking first would give 2 here.
        QVERIFY2(count.first().toInt() <= 1, qPrintable(table));
    }
}

void TestDBApplicationDesk::batches_emptyVersionKeepsTheStoredOne()
{
    QFETCH(int, desk);
    const Desk d = Desk(desk);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    seedVersion(d, kRole, QStringLiteral("5"));
    // An empty version means that there is none to store. The records are still saved, and the
    // stored 5 must not be overwritten with empty text.
    saveBatch(d, kRole, {app(QStringLiteral("a")), app(QStringLiteral("b"))}, {}, QString());
    QCOMPARE(readCodes(d, kRole), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(readVersion(d, kRole), d == Desk::Intelligent ? QStringLiteral("5/5") : QStringLiteral("5"));
}

void TestDBApplicationDesk::intelligent_oneEmptyVersionKeepsBoth()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBApplication::batchSaveIntelligentAppList(kRole, {}, QStringLiteral("s1"), QStringLiteral("u1"));
    // The two versions are stored as a pair. This call lacks the second and the next one lacks the
    // first, so neither s2 nor u3 may be written and s1 with u1 stay. The record of this call is
    // saved all the same.
    DBApplication::batchSaveIntelligentAppList(kRole, {app(QStringLiteral("a"))}, QStringLiteral("s2"), QString());
    DBApplication::batchSaveIntelligentAppList(kRole, {}, QString(), QStringLiteral("u3"));
    QCOMPARE(DBApplication::getIntelligentVersion(kRole), (QStringList{QStringLiteral("s1"), QStringLiteral("u1")}));
    QCOMPARE(readCodes(Desk::Intelligent, kRole), QStringList{QStringLiteral("a")});
}

// Centre and popular are left out because their batches take no role.
void TestDBApplicationDesk::roleKeyedBatches_emptyRoleChangeNothing_data()
{
    QTest::addColumn<int>("desk");
    QTest::newRow("intelligent") << int(Desk::Intelligent);
    QTest::newRow("recommended") << int(Desk::Recommend);
    QTest::newRow("role centre") << int(Desk::RoleCenter);
}

void TestDBApplicationDesk::roleKeyedBatches_emptyRoleChangeNothing()
{
    QFETCH(int, desk);
    const Desk d = Desk(desk);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Gives a record, a removal and a version at once, so that each step the batch might still
    // carry out for an empty role would leave a trace in one of the tables counted below.
    saveBatch(d, QString(), {app(QStringLiteral("a"))}, {app(QStringLiteral("b"))}, QStringLiteral("1"));
    for (const QString &table : {deskTable(d), QStringLiteral("applicationinfonew"),
                                 QStringLiteral("mydeskintelligentversion"), QStringLiteral("mydeskroleversion")}) {
        QCOMPARE(file.rows(QStringLiteral("SELECT count(*) FROM ") + table), QStringList{QStringLiteral("0")});
    }
    QVERIFY(readCodes(d, QString()).isEmpty());
}

void TestDBApplicationDesk::batches_failingRecordRollsEverythingBack()
{
    QFETCH(int, desk);
    const Desk d = Desk(desk);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Before: the list holds "old" at version 1.
    saveBatch(d, kRole, {app(QStringLiteral("old"))}, {}, QStringLiteral("1"));
    QCOMPARE(readCodes(d, kRole), QStringList{QStringLiteral("old")});
    // Set up after the first batch, so that "old" gets in unhindered; from here on an insert of
    // "bad" into this list's table is refused.
    QVERIFY(file.failOn(QStringLiteral("INSERT"), deskTable(d), QStringLiteral("NEW.appcode = 'bad'")));
    file.log().clear();

    DBApplicationDataNew changedOld = app(QStringLiteral("old"), 42);
    changedOld.strName = QStringLiteral("changed");
    // The order matters. "first" is already written when "bad" fails and has to be undone. "old"
    // comes after it with a new name and index, and is also up for removal where the list takes
    // one, so a batch that carried on would change or delete it.
    saveBatch(d, kRole, {app(QStringLiteral("first")), app(QStringLiteral("bad")), changedOld},
              {app(QStringLiteral("old"))}, QStringLiteral("2"));

    // The list and its version are back at the state before the batch: no "first", "old" still
    // there, version 1.
    QCOMPARE(readCodes(d, kRole), QStringList{QStringLiteral("old")});
    QCOMPARE(readVersion(d, kRole), d == Desk::Intelligent ? QStringLiteral("1/1") : QStringLiteral("1"));
    if (keepsApplicationRows(d)) {
        // The name is still "name old" and there is no row for "first": the application rows
        // belong to the same transaction as the list.
        QCOMPARE(file.rows(QStringLiteral("SELECT appcode, name FROM applicationinfonew")),
                 QStringList{QStringLiteral("old|name old")});
    }
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("insert failed.appcode=bad，数据库错误:refused by test")));
}

// The three lists that take removed records as a list of their own; they are the ones for which
// hasRemovalList() is true.
void TestDBApplicationDesk::batches_failingRemovalRollsEverythingBack_data()
{
    QTest::addColumn<int>("desk");
    QTest::newRow("centre") << int(Desk::Center);
    QTest::newRow("recommended") << int(Desk::Recommend);
    QTest::newRow("role centre") << int(Desk::RoleCenter);
}

void TestDBApplicationDesk::batches_failingRemovalRollsEverythingBack()
{
    QFETCH(int, desk);
    const Desk d = Desk(desk);
    // Stops a data row for a list without removals, where saveBatch() would drop the records and
    // no delete would fail.
    QVERIFY(hasRemovalList(d));
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    saveBatch(d, kRole, {app(QStringLiteral("a")), app(QStringLiteral("stuck"))}, {}, QStringLiteral("1"));
    QVERIFY(file.failOn(QStringLiteral("DELETE"), deskTable(d), QStringLiteral("OLD.appcode = 'stuck'")));
    file.log().clear();

    // The delete of "a" comes before the refused one in the list. Afterwards "a" must be back and
    // "new" must be gone, so the check covers removals and inserts that had already succeeded.
    saveBatch(d, kRole, {app(QStringLiteral("new"))}, {app(QStringLiteral("a")), app(QStringLiteral("stuck"))},
              QStringLiteral("2"));
    QCOMPARE(readCodes(d, kRole), (QStringList{QStringLiteral("a"), QStringLiteral("stuck")}));
    QCOMPARE(readVersion(d, kRole), QStringLiteral("1"));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("removal failed.appcode=stuck")));
}

void TestDBApplicationDesk::batches_missingVersionTableRollsBack()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec({QStringLiteral("DROP TABLE mydeskcenterversion")}));
    file.log().clear();
    // The record itself can be saved; it is the version step that fails. The record must not stay
    // behind, as the list would then hold content that no stored version describes.
    DBApplication::batchSaveAllCenterAppList({app(QStringLiteral("a"))}, {}, QStringLiteral("3"));
    QCOMPARE(file.rows(QStringLiteral("SELECT count(*) FROM mydeskcenter")), QStringList{QStringLiteral("0")});
    // Saving a version first looks for an existing row, and with the table gone that look is what
    // fails. The message carries the version that was to be stored.
    QVERIFY(file.log().contains(LogLine::Error,
                             QStringLiteral("DBApplication::saveAllCenterVersion(),ERROR:existence check failed.version=3")));
    QCOMPARE(DBApplication::getAllCenterVersion(), QStringLiteral("-1"));
}

void TestDBApplicationDesk::versionReaders_unknownAndEmptyAreMinusOne()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    const QString minusOne = QStringLiteral("-1");
    QCOMPARE(DBApplication::getAllCenterVersion(), minusOne);
    QCOMPARE(DBApplication::getPopularVersion(), minusOne);
    QCOMPARE(DBApplication::getRecommendVersion(kRole), minusOne);
    QCOMPARE(DBApplication::getRoleCenterVersion(kRole), minusOne);
    QCOMPARE(DBApplication::getRecommendVersion(QString()), minusOne);
    QVERIFY(DBApplication::getIntelligentVersion(QString()).isEmpty());

    // The two kinds of missing value, empty text and NULL, are spread over the readers. Both have
    // to read as "-1", just as if there were no row.
    QVERIFY(file.exec({QStringLiteral("INSERT INTO mydeskcenterversion VALUES ('')"),
                       QStringLiteral("INSERT INTO mydeskpopularversion VALUES (NULL)"),
                       QStringLiteral("INSERT INTO mydeskroleversion (roleid, recommendversion, centerversion) "
                                      "VALUES ('role''1', '', NULL)")}));
    QCOMPARE(DBApplication::getAllCenterVersion(), minusOne);
    QCOMPARE(DBApplication::getPopularVersion(), minusOne);
    QCOMPARE(DBApplication::getRecommendVersion(kRole), minusOne);
    QCOMPARE(DBApplication::getRoleCenterVersion(kRole), minusOne);

    // A stored empty version is replaced, not doubled.
    DBApplication::batchSaveAllCenterAppList({}, {}, QStringLiteral("4"));
    // Whether to update depends on the row being there, not on its value. Since the reader says
    // "-1" both for no row and for an empty one, a save that went by the reader would insert a
    // second row beside the empty one.
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM mydeskcenterversion")), QStringList{QStringLiteral("4")});
}

void TestDBApplicationDesk::intelligentVersion_givesBothOrNothing()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(DBApplication::getIntelligentVersion(kRole).isEmpty());
    QVERIFY(file.exec({QStringLiteral("INSERT INTO mydeskintelligentversion VALUES ('role''1', '', 'u7')")}));
    // With a row present the result has two entries, and the empty one is given as "-1" beside the
    // stored "u7". No row at all gives an empty list, as checked above.
    QCOMPARE(DBApplication::getIntelligentVersion(kRole), (QStringList{QStringLiteral("-1"), QStringLiteral("u7")}));

    // Stored values that are both empty are replaced by the next versions.
    QVERIFY(file.exec({QStringLiteral("INSERT INTO mydeskintelligentversion VALUES ('role2', '', '')")}));
    // The row exists although both of its values are empty, so this save has to update it.
    DBApplication::batchSaveIntelligentAppList(kOtherRole, {}, QStringLiteral("s"), QStringLiteral("u"));
    QCOMPARE(DBApplication::getIntelligentVersion(kOtherRole), (QStringList{QStringLiteral("s"), QStringLiteral("u")}));
}

void TestDBApplicationDesk::recommendAndRoleCenterVersions_shareOneRow()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // The first call creates the role's row and the second must fill its own column in it without
    // clearing the other. The expected "role'1|r1|c1|<null>" also shows that neither of them
    // touches popularversion.
    DBApplication::batchSaveRecommendAppList(kRole, {}, {}, QStringLiteral("r1"));
    DBApplication::batchSaveRoleCenterAppList(kRole, {}, {}, QStringLiteral("c1"));
    QCOMPARE(file.rows(QStringLiteral("SELECT roleid, recommendversion, centerversion, popularversion "
                                      "FROM mydeskroleversion")),
             QStringList{QStringLiteral("role'1|r1|c1|<null>")});

    // And the other way round.
    {
        // Calls the two version savers directly, one query object serving both in turn. The braces
        // end the query's life before the readers run.
        QSqlQuery query(DB::getWriteDB());
        QVERIFY(DBApplication::saveRoleCenterVersion(query, kOtherRole, QStringLiteral("c2")));
        QVERIFY(DBApplication::saveRecommendVersion(query, kOtherRole, QStringLiteral("r2")));
    }
    QCOMPARE(DBApplication::getRecommendVersion(kOtherRole), QStringLiteral("r2"));
    QCOMPARE(DBApplication::getRoleCenterVersion(kOtherRole), QStringLiteral("c2"));
    // Two rows for two roles, whichever of the two versions was stored first.
    QCOMPARE(file.rows(QStringLiteral("SELECT count(*) FROM mydeskroleversion")), QStringList{QStringLiteral("2")});
}

void TestDBApplicationDesk::joinedLists_leaveOutDeskRowsWithoutApplication()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // "orphan" is in each desk table but has no application row. In the centre list "a" stands
    // beside it, so the read there shows that just the orphan is dropped and not the whole list.
    QVERIFY(file.exec({QStringLiteral("INSERT INTO applicationinfonew (appcode, name) VALUES ('a', 'A')"),
                       QStringLiteral("INSERT INTO mydeskcenter VALUES ('a', 1, '')"),
                       QStringLiteral("INSERT INTO mydeskcenter VALUES ('orphan', 2, '')"),
                       QStringLiteral("INSERT INTO mydeskpopular (appcode) VALUES ('orphan')"),
                       QStringLiteral("INSERT INTO mydeskintelligent (roleid, appcode) VALUES ('role2', 'orphan')"),
                       QStringLiteral("INSERT INTO mydeskrolerelation (roleid, appcode) VALUES ('role2', 'orphan')"),
                       QStringLiteral("INSERT INTO mydeskrecommend (roleid, appcode) VALUES ('role2', 'orphan')")}));
    QCOMPARE(readCodes(Desk::Center, kOtherRole), QStringList{QStringLiteral("a")});
    QVERIFY(DBApplication::getPopularAppList().isEmpty());
    QVERIFY(DBApplication::getIntelligentAppList(kOtherRole).isEmpty());
    QVERIFY(DBApplication::getRoleCenterAppList(kOtherRole).isEmpty());
    // The recommended list is no join.
    QCOMPARE(readCodes(Desk::Recommend, kOtherRole), QStringList{QStringLiteral("orphan")});
}

void TestDBApplicationDesk::flags_readAsSetOnlyForOne()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Each value is a near miss or a wrong type: 2 and -1 where a flag should be 1, letters where
    // a number is expected, NULL in the folder columns. Genuine ones stand beside them, so a
    // reader that returned false for everything would fail too.
    QVERIFY(file.exec({QStringLiteral("INSERT INTO applicationinfonew VALUES ('a', 'A', '', '', '', 'x', 2)"),
                       QStringLiteral("INSERT INTO mydeskpopular VALUES ('a', 'n', 'v', 2, 2, '1', NULL, NULL)"),
                       QStringLiteral("INSERT INTO mydeskrolerelation (roleid, appcode, remind, istip) "
                                      "VALUES ('role2', 'a', -1, 1)"),
                       QStringLiteral("INSERT INTO mydeskintelligent VALUES ('role2', 'a', 2, 1, 'q')"),
                       QStringLiteral("INSERT INTO mydeskrecommend (roleid, appcode, innerbrower) VALUES ('role2', 'a', 1)")}));
    const QList<DBApplicationDataNew> popular = DBApplication::getPopularAppList();
    QCOMPARE(popular.size(), 1);
    // The group type was stored as 'x' and reads 0, as does the index stored as 'n' below. The
    // inner browser flag, the reminder and the tip were stored as 2, which is not 1 and so counts
    // as not set.
    QCOMPARE(popular.at(0).nGroupType, 0);
    QVERIFY(!popular.at(0).bInnerBrower);
    QCOMPARE(popular.at(0).nPopularIndex, 0);
    QVERIFY(!popular.at(0).bRemind);
    QCOMPARE(popular.at(0).nIsTip, 0);
    // Stored as the text '1' and still read as set.
    QVERIFY(popular.at(0).bInFolder);
    QVERIFY(popular.at(0).strFolderName.isEmpty());
    QCOMPARE(popular.at(0).nFolderIndex, 0);

    const QList<DBApplicationDataNew> role = DBApplication::getRoleCenterAppList(kOtherRole);
    QCOMPARE(role.size(), 1);
    // -1 is refused as a flag just like 2, while the tip of the same row, stored as 1, is read as
    // set.
    QVERIFY(!role.at(0).bRemind);
    QCOMPARE(role.at(0).nIsTip, 1);

    const QList<DBApplicationDataNew> intelligent = DBApplication::getIntelligentAppList(kOtherRole);
    QCOMPARE(intelligent.size(), 1);
    // The row is returned although its own list flag, stored as 2, reads as false: the reader does
    // not filter by that flag.
    QVERIFY(!intelligent.at(0).bInIntellect);
    QVERIFY(intelligent.at(0).bForceRecommend);
    QCOMPARE(intelligent.at(0).nIntellectIndex, 0);

    QVERIFY(DBApplication::getRecommendAppList(kOtherRole).at(0).bInnerBrower);
}

void TestDBApplicationDesk::updateApplicationTip()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Makes the one relation row for the tip to be set on; the empty version keeps the version
    // table out of it.
    DBApplication::batchSaveRoleCenterAppList(kRole, {app(QStringLiteral("a"))}, {}, QString());

    QVERIFY(DBApplication::updateApplicationTip(kRole, QStringLiteral("a"), true));
    QCOMPARE(file.rows(QStringLiteral("SELECT istip FROM mydeskrolerelation")), QStringList{QStringLiteral("1")});
    QVERIFY(DBApplication::updateApplicationTip(kRole, QStringLiteral("a"), false));
    QCOMPARE(file.rows(QStringLiteral("SELECT istip FROM mydeskrolerelation")), QStringList{QStringLiteral("0")});

    // False here means that no row was changed: another role, another code, an empty role and an
    // empty code. This is stricter than updateApplication(), which returns true for an unknown
    // code.
    QVERIFY(!DBApplication::updateApplicationTip(kOtherRole, QStringLiteral("a"), true));
    QVERIFY(!DBApplication::updateApplicationTip(kRole, QStringLiteral("b"), true));
    QVERIFY(!DBApplication::updateApplicationTip(QString(), QStringLiteral("a"), true));
    QVERIFY(!DBApplication::updateApplicationTip(kRole, QString(), true));
    // The tip had just been cleared and all four refused calls asked for true, so a 0 shows that
    // none of them reached the row.
    QCOMPARE(file.rows(QStringLiteral("SELECT roleid, appcode, istip FROM mydeskrolerelation")),
             QStringList{QStringLiteral("role'1|a|0")});
}

void TestDBApplicationDesk::deleteAllPopularAppList_keepsTheVersion()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBApplication::batchSavePopularAppList({app(QStringLiteral("a")), app(QStringLiteral("b"))}, QStringLiteral("7"));
    QVERIFY(DBApplication::deleteAllPopularAppList());
    QVERIFY(DBApplication::getPopularAppList().isEmpty());
    // Just the list is emptied. The version stays at 7, and the application rows counted next stay
    // as well, since the other desk lists read their names and URLs from them.
    QCOMPARE(DBApplication::getPopularVersion(), QStringLiteral("7"));
    QCOMPARE(file.rows(QStringLiteral("SELECT count(*) FROM applicationinfonew")), QStringList{QStringLiteral("2")});
}

void TestDBApplicationDesk::closedDatabase_batchesAreLoggedAndReadersEmpty()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    file.closeDatabase();

    // Counts through the enumerators from first to last, which works because they have consecutive
    // values with Center first and RoleCenter last. An enumerator added after RoleCenter would not
    // be reached.
    for (int desk = int(Desk::Center); desk <= int(Desk::RoleCenter); ++desk) {
        saveBatch(Desk(desk), kRole, {app(QStringLiteral("a"))}, {app(QStringLiteral("b"))}, QStringLiteral("1"));
        QVERIFY(readCodes(Desk(desk), kRole).isEmpty());
        // A failed read looks like an unknown version: "-1", or an empty string for the
        // intelligent pair.
        QCOMPARE(readVersion(Desk(desk), kRole), Desk(desk) == Desk::Intelligent ? QString() : QStringLiteral("-1"));
    }
    QVERIFY(!DBApplication::updateApplicationTip(kRole, QStringLiteral("a"), true));
    QVERIFY(!DBApplication::deleteAllPopularAppList());
    // One line for each of the five batches. The readers, the tip update and the delete of the
    // popular list must not log this text, or the count would be higher.
    QCOMPARE(file.log().count(LogLine::Error, QStringLiteral("ERROR:the database is not open")), 5);
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBApplication::batchSaveRecommendAppList(),ERROR:the database is not open.roleId=role'1")));
}

// As the class with Q_OBJECT is defined in this .cpp file, its generated .moc has to be included
// after it.
FRIENDMGR_TEST_MAIN(TestDBApplicationDesk)
#include "tst_dbapplicationdesk.moc"
