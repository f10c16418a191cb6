// The friend-group tables: save, rename, delete and read of both twins, the
// "-1" group, the list versions (also a stored empty version), the friends of
// a deleted group, and failures.

#include <QtTest>

#include <memory>

#include "db/contacts/DBGroup.h"
#include "db/contacts/DBLocalFriend.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The item count is a fixed filler; the expectations below compare ids and names.
CRosterInfoData rosterGroup(const QString &id, const QString &name)
{
    CRosterInfoData group;
    group.groupId = id;
    group.groupName = name;
    group.itemCount = 3;
    return group;
}

// The operations of one twin, so that both run through the same cases.
struct Twin
{
    // The table names serve the direct SQL that checks what was stored behind the interface. The
    // rest are plain function pointers, so a changed signature in DBGroup stops this struct from
    // compiling.
    const char *table;
    const char *versionTable;
    bool (*save)(const CRosterInfoData &);
    bool (*update)(const QString &, const QString &);
    bool (*remove)(const QString &);
    QList<GroupData> (*readAll)();
    bool (*saveVersion)(const QString &, const QString &);
    QString (*readVersion)(const QString &);
};

// Values are matched to fields by position. The two table names share a type, and so do update and
// saveVersion; swapping either pair would compile and test the wrong thing.
const Twin kInner = {"grouptable",          "groupfriendversionNew", DBGroup::saveGroup,
                     DBGroup::updateGroup,  DBGroup::delGroupById,   DBGroup::getAllGroup,
                     DBGroup::saveGroupFriendVersion, DBGroup::getGroupFriendVersion};
const Twin kOutside = {"friendGrouptable",
                       "outsidegroupfriendversionNew",
                       DBGroup::saveOutsideFriendGroup,
                       DBGroup::updateOutsideFriendGroup,
                       DBGroup::delOutsideFriendGroupById,
                       DBGroup::getAllOutsideFriendGroup,
                       DBGroup::saveOutsideGroupFriendVersion,
                       DBGroup::getOutsideGroupFriendVersion};

// Turns groups into "id|name" texts for comparison as one list.
QStringList pairs(const QList<GroupData> &groups)
{
    QStringList result;
    for (const GroupData &group : groups)
        result << group.id + QLatin1Char('|') + group.name;
    // Sorting makes the cases independent of the order in which readAll returns rows. Expected
    // lists must be in this order too: "g'2" stands before "g1" because the apostrophe has a lower
    // code than the digit.
    result.sort();
    return result;
}

} // namespace

// The cases share no data: init and cleanup run around each test function and again around each of
// its data rows, so the inner and the outside run both start from a newly built database.
class TestDBGroup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveRenameDeleteRead_data();
    void saveRenameDeleteRead();
    void minusOneGroup_data();
    void minusOneGroup();
    void versions_data();
    void versions();
    void deletedGroup_friendsKeepTheirGroupId();
    void batchSave_bothFamiliesAndARefusedRow();
    void missingTables_areLoggedAndReported_data();
    void missingTables_areLoggedAndReported();

private:
    std::unique_ptr<TestBasicInfoDatabase> m_db;
};

// The new database is built before reset() would destroy an old one. It is cleanup that keeps two
// from being open together, by emptying the pointer first. If ready() fails here, QtTest skips the
// test function.
void TestDBGroup::init()
{
    m_db.reset(new TestBasicInfoDatabase);
    QVERIFY(m_db->ready());
}

void TestDBGroup::cleanup()
{
    m_db.reset();
}

// The table carries a bool, a type QtTest already knows, and the tests turn it into a pointer to
// one of the constants. That avoids registering Twin as a meta-type.
static void addTwins()
{
    QTest::addColumn<bool>("inner");
    QTest::newRow("inner") << true;
    QTest::newRow("outside") << false;
}

void TestDBGroup::saveRenameDeleteRead_data()
{
    addTwins();
}

void TestDBGroup::saveRenameDeleteRead()
{
    QFETCH(bool, inner);
    const Twin *twin = inner ? &kInner : &kOutside;
    const QString table = QLatin1String(twin->table);

    QVERIFY(twin->save(rosterGroup(QStringLiteral("g1"), QStringLiteral("Friends"))));
    // Quotes in both the id and the name check that values reach the database unharmed. The same
    // id is used again below for the rename and the delete, where it stands in the condition.
    QVERIFY(twin->save(rosterGroup(QStringLiteral("g'2"), QStringLiteral("Bob's \"crew\""))));
    QCOMPARE(pairs(twin->readAll()), (QStringList{QStringLiteral("g'2|Bob's \"crew\""), QStringLiteral("g1|Friends")}));

    // Saving a stored id renames it; the same name again changes nothing.
    QVERIFY(twin->save(rosterGroup(QStringLiteral("g1"), QStringLiteral("Family"))));
    QVERIFY(twin->save(rosterGroup(QStringLiteral("g1"), QStringLiteral("Family"))));
    // Reading the table directly shows that three saves of "g1" left a single row, something a
    // merging read could hide.
    QCOMPARE(m_db->rows(QStringLiteral("SELECT groupId, groupName FROM %1 ORDER BY groupId").arg(table)),
             (QStringList{QStringLiteral("g'2|Bob's \"crew\""), QStringLiteral("g1|Family")}));

    QVERIFY(twin->update(QStringLiteral("g'2"), QStringLiteral("Renamed")));
    // Renaming an unknown id reports success but creates nothing: "Ghost" is absent from the next
    // list. The true result means that the statement ran, not that a group was changed.
    QVERIFY(twin->update(QStringLiteral("nowhere"), QStringLiteral("Ghost")));
    QCOMPARE(pairs(twin->readAll()), (QStringList{QStringLiteral("g'2|Renamed"), QStringLiteral("g1|Family")}));

    QVERIFY(twin->remove(QStringLiteral("g'2")));
    // Deleting an unknown id counts as success too, so a repeated delete does no harm.
    QVERIFY(twin->remove(QStringLiteral("nowhere")));
    QCOMPARE(pairs(twin->readAll()), QStringList{QStringLiteral("g1|Family")});

    // A group without a name is stored with the empty text.
    QVERIFY(twin->save(rosterGroup(QStringLiteral("g3"), QString())));
    // IS NULL yields 0 for the empty text, which separates it from a stored NULL; a plain read
    // could show both as an empty string.
    QCOMPARE(m_db->value(QStringLiteral("SELECT groupName IS NULL FROM %1 WHERE groupId = 'g3'").arg(table)),
             QStringLiteral("0"));
    QVERIFY(m_db->log().texts().isEmpty());
}

// This is where the twins part: the inner list leaves out the group with id "-1", the outside list
// returns it.
void TestDBGroup::minusOneGroup_data()
{
    QTest::addColumn<bool>("inner");
    QTest::addColumn<bool>("listed");
    QTest::newRow("inner: left out") << true << false;
    QTest::newRow("outside: listed") << false << true;
}

void TestDBGroup::minusOneGroup()
{
    QFETCH(bool, inner);
    const Twin *twin = inner ? &kInner : &kOutside;
    QFETCH(bool, listed);
    // Saving "-1" reports success for both twins, so the difference must come out in the read
    // below.
    QVERIFY(twin->save(rosterGroup(QStringLiteral("-1"), QStringLiteral("Ungrouped"))));
    QVERIFY(twin->save(rosterGroup(QStringLiteral("g1"), QStringLiteral("Friends"))));
    QStringList expected{QStringLiteral("g1|Friends")};
    // Prepending keeps the expectation sorted, as "-" has a lower code than "g".
    if (listed)
        expected.prepend(QStringLiteral("-1|Ungrouped"));
    QCOMPARE(pairs(twin->readAll()), expected);
}

void TestDBGroup::versions_data()
{
    addTwins();
}

void TestDBGroup::versions()
{
    QFETCH(bool, inner);
    const Twin *twin = inner ? &kInner : &kOutside;
    const QString table = QLatin1String(twin->versionTable);

    // With no row for the jid the version reads "-1".
    QCOMPARE(twin->readVersion(QStringLiteral("me")), QStringLiteral("-1"));
    QVERIFY(twin->saveVersion(QStringLiteral("me"), QStringLiteral("17")));
    QVERIFY(twin->saveVersion(QStringLiteral("other"), QStringLiteral("3")));
    QCOMPARE(twin->readVersion(QStringLiteral("me")), QStringLiteral("17"));
    QVERIFY(twin->saveVersion(QStringLiteral("me"), QStringLiteral("18")));
    QCOMPARE(twin->readVersion(QStringLiteral("me")), QStringLiteral("18"));
    QCOMPARE(twin->readVersion(QStringLiteral("other")), QStringLiteral("3"));
    // Three saves for two jids leave two rows: the second save for "me" replaced 17 with 18.
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM %1").arg(table)), QStringLiteral("2"));

    // A row holding the empty version is updated, not inserted a second time.
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO %1 (myjid, version) VALUES ('blank', '')").arg(table)));
    // A stored empty version is returned as empty, while a missing row gives "-1". A save must
    // therefore decide between update and insert by whether a row exists, not by whether its
    // version has text.
    QCOMPARE(twin->readVersion(QStringLiteral("blank")), QString());
    QVERIFY(twin->saveVersion(QStringLiteral("blank"), QStringLiteral("5")));
    QCOMPARE(twin->readVersion(QStringLiteral("blank")), QStringLiteral("5"));

    // A version that is no number stays a text here.
    QVERIFY(twin->saveVersion(QStringLiteral("it's"), QStringLiteral("v2")));
    QCOMPARE(twin->readVersion(QStringLiteral("it's")), QStringLiteral("v2"));
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBGroup::deletedGroup_friendsKeepTheirGroupId()
{
    QVERIFY(DBGroup::saveGroup(rosterGroup(QStringLiteral("g1"), QStringLiteral("Friends"))));
    FriendData friendData;
    friendData.jid = QStringLiteral("u1");
    friendData.groupid = QStringLiteral("g1");
    friendData.ismyfriend = true;
    DBLocalFriend::batchSaveFriendInfoList({friendData});
    // No group name was set on the saved record, so "Friends" is looked up through the group id
    // when friends are read. The value(0) call gives a default record if the list is empty, so the
    // comparison fails cleanly instead of reading out of range.
    QCOMPARE(DBLocalFriend::getAllFriendInfo().value(0).groupName, QStringLiteral("Friends"));

    QVERIFY(DBGroup::delGroupById(QStringLiteral("g1")));
    const QList<FriendData> friends = DBLocalFriend::getAllFriendInfo();
    // The friend must stay listed although its group is gone; a lookup that demanded a matching
    // group row would drop it. The old id remains and just the name turns empty.
    QCOMPARE(friends.size(), 1);
    QCOMPARE(friends.first().groupid, QStringLiteral("g1"));
    QVERIFY(friends.first().groupName.isEmpty());
}

void TestDBGroup::batchSave_bothFamiliesAndARefusedRow()
{
    QVERIFY(DBGroup::saveGroup(rosterGroup(QStringLiteral("g1"), QStringLiteral("Old"))));
    // The first list goes to the inner table, the second to the outside one. "g1" is already
    // stored as "Old" and is renamed, while "g2" and "o1" are new.
    QVERIFY(DBGroup::batchSaveGroupList(
        {rosterGroup(QStringLiteral("g1"), QStringLiteral("Friends")), rosterGroup(QStringLiteral("g2"), QStringLiteral("Team"))},
        {rosterGroup(QStringLiteral("o1"), QStringLiteral("Partners"))}));
    QCOMPARE(pairs(DBGroup::getAllGroup()), (QStringList{"g1|Friends", "g2|Team"}));
    QCOMPARE(pairs(DBGroup::getAllOutsideFriendGroup()), QStringList{"o1|Partners"});

    // A refused row fails the batch; the rows around it are kept.
    QVERIFY(m_db->failOn(QStringLiteral("INSERT"), QStringLiteral("friendGrouptable"), QStringLiteral("NEW.groupId = 'bad'")));
    // The refused row stands first in the second list. That "g3" before it and "o2" after it are
    // both stored shows that the batch neither rolls back nor stops at the failure, so false means
    // partly saved.
    QVERIFY(!DBGroup::batchSaveGroupList({rosterGroup(QStringLiteral("g3"), QStringLiteral("Three"))},
                                         {rosterGroup(QStringLiteral("bad"), QStringLiteral("Bad")),
                                          rosterGroup(QStringLiteral("o2"), QStringLiteral("Two"))}));
    QCOMPARE(pairs(DBGroup::getAllGroup()), (QStringList{"g1|Friends", "g2|Team", "g3|Three"}));
    QCOMPARE(pairs(DBGroup::getAllOutsideFriendGroup()), (QStringList{"o1|Partners", "o2|Two"}));
    // Two empty lists are a success, not an error.
    QVERIFY(DBGroup::batchSaveGroupList({}, {}));
}

void TestDBGroup::missingTables_areLoggedAndReported_data()
{
    addTwins();
}

void TestDBGroup::missingTables_areLoggedAndReported()
{
    QFETCH(bool, inner);
    const Twin *twin = inner ? &kInner : &kOutside;
    // Both tables go, so the group calls and the version calls below fail alike.
    QVERIFY(m_db->exec({QStringLiteral("DROP TABLE %1").arg(QLatin1String(twin->table)),
                        QStringLiteral("DROP TABLE %1").arg(QLatin1String(twin->versionTable))}));

    QVERIFY(!twin->save(rosterGroup(QStringLiteral("g1"), QStringLiteral("Friends"))));
    QVERIFY(!twin->update(QStringLiteral("g1"), QStringLiteral("Friends")));
    QVERIFY(!twin->remove(QStringLiteral("g1")));
    QVERIFY(twin->readAll().isEmpty());
    QVERIFY(!twin->saveVersion(QStringLiteral("me"), QStringLiteral("1")));
    // A failed read gives "-1", the same answer as for a jid without a row; the log is what tells
    // them apart.
    QCOMPARE(twin->readVersion(QStringLiteral("me")), QStringLiteral("-1"));
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("ERROR:")));
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("groupId=g1")));
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("myjid=me")));
    // Six calls were made, save, rename, delete, list, version save and version read, and they
    // must leave six error lines between them.
    QCOMPARE(m_db->log().count(LogLine::Error, QStringLiteral("DBGroup::")), 6);
}

// As the Q_OBJECT class lives in this source file, its moc output has to be included at the end.
FRIENDMGR_TEST_MAIN(TestDBGroup)
#include "tst_dbgroup.moc"
