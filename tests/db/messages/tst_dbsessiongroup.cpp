// Session groups: the group rows, the memberships (one group per session),
// the deletes and the joined read.

#include <QtTest>

#include "db/messages/DBSessionGroup.h"
#include "tests/db/messages/SessionTestFiles.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Runs the group and membership writes of DBSessionGroup and compares both tables as row texts,
// which groupRows() and memberRows() read directly rather than through the class under test. The
// tables share the group id, but a membership can exist without its group row, and several tests
// use that. A session has at most one membership row, so adding it elsewhere moves it. The icon
// type is read together with its typeof, so a number stored as text would show up. Tests rely on
// starting with empty tables.
QStringList groupRows(SessionTestFiles &files)
{
    return files.rows(SessionTestFiles::Session,
                      QStringLiteral("SELECT sessionGroupId, sessionGroupName, isTop, IconType, typeof(IconType) "
                                     "FROM sessiongroups ORDER BY 1"));
}

// A row reads session first, then group, as in "s3|g2". SELECT * takes the columns in table order,
// so a changed table layout changes these texts.
QStringList memberRows(SessionTestFiles &files)
{
    return files.rows(SessionTestFiles::Session, QStringLiteral("SELECT * FROM sessionsinsidegroup ORDER BY 1"));
}

} // namespace

class TestDBSessionGroup : public QObject
{
    Q_OBJECT

private slots:
    void saveSessionGroup();
    void emptyKeys_touchNothing();
    void resetNameTopAndIcon();
    void deleteSessionGroupById();
    void deleteSessionGroupById_failedMembershipsKeepTheGroup();
    void memberships();
    void deleteSessionsFromGroup();
    void getAllSessionGroup();
    void getSessionsByGroupId();
    void closedDatabase();
};

// Saving inserts but never overwrites: the second save of g'1 reports success, yet its name, top
// flag and icon type stay as first stored. To change a stored group, the reset and update calls
// are needed.
void TestDBSessionGroup::saveSessionGroup()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    // Must come before the first save, as it checks the answer for an empty table.
    QVERIFY(!DBSessionGroup::isSessionGroupExist());
    // The id carries a quote to test the SQL, and the icon type is too large for 32 bits.
    QVERIFY(DBSessionGroup::saveSessionGroup(QStringLiteral("g'1"), QStringLiteral("Work"), true, 5000000000LL));
    QVERIFY(DBSessionGroup::saveSessionGroup(QStringLiteral("g2"), QStringLiteral("Home"), false, 0));
    // A stored group keeps its values.
    QVERIFY(DBSessionGroup::saveSessionGroup(QStringLiteral("g'1"), QStringLiteral("Other"), false, 1));
    // The top flag is stored as the letter T or F, not as a number.
    QCOMPARE(groupRows(files), (QStringList{QStringLiteral("g'1|Work|T|5000000000|integer"),
                                            QStringLiteral("g2|Home|F|0|integer")}));
    QVERIFY(DBSessionGroup::isSessionGroupExist());
    QVERIFY(files.log().texts().isEmpty());
}

// An empty key or an empty name is turned away before anything is written, and quietly: the result
// is false, but no error is logged. This differs from a database failure, which also returns false
// but leaves a log line.
void TestDBSessionGroup::emptyKeys_touchNothing()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(!DBSessionGroup::saveSessionGroup(QStringLiteral("g1"), QString(), true, 1));
    QVERIFY(!DBSessionGroup::saveSessionGroup(QString(), QStringLiteral("n"), true, 1));
    QVERIFY(!DBSessionGroup::resetSessionGroupName(QStringLiteral("g1"), QString()));
    QVERIFY(!DBSessionGroup::updateSessionGroupTop(QString(), true));
    QVERIFY(!DBSessionGroup::updateSessionGroupIconType(QString(), 2));
    QVERIFY(!DBSessionGroup::deleteSessionGroupById(QString()));
    QVERIFY(!DBSessionGroup::addSessionToGroup(QString(), QStringLiteral("g1")));
    QVERIFY(!DBSessionGroup::addSessionToGroup(QStringLiteral("s1"), QString()));
    // These two calls have no result checked here, so the empty tables and the empty log below are
    // what show that they did nothing.
    DBSessionGroup::addSessionsToGroup(QString(), {QStringLiteral("s1")});
    DBSessionGroup::addSessionsToGroup(QStringLiteral("g1"), {});
    // Only the session id is empty here. An empty group id is a valid request that takes the
    // session out of its group, as memberships() shows.
    QVERIFY(!DBSessionGroup::moveSessionById(QString(), QStringLiteral("g1")));
    QVERIFY(!DBSessionGroup::deleteSessionsFromGroup(QString(), {QStringLiteral("s1")}));
    QVERIFY(!DBSessionGroup::deleteSessionsFromGroup(QStringLiteral("g1"), {}));
    QVERIFY(DBSessionGroup::getSessionsByGroupId(QString()).isEmpty());
    QVERIFY(groupRows(files).isEmpty());
    QVERIFY(memberRows(files).isEmpty());
    QVERIFY(files.log().texts().isEmpty());
}

// The three changes treat an unknown group differently: a new name returns false, while the top
// flag and the icon type return true with no row changed.
void TestDBSessionGroup::resetNameTopAndIcon()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBSessionGroup::saveSessionGroup(QStringLiteral("g1"), QStringLiteral("Work"), false, 1));
    QVERIFY(DBSessionGroup::resetSessionGroupName(QStringLiteral("g1"), QStringLiteral("It's new")));
    QVERIFY(!DBSessionGroup::resetSessionGroupName(QStringLiteral("missing"), QStringLiteral("x")));
    QVERIFY(DBSessionGroup::updateSessionGroupTop(QStringLiteral("g1"), true));
    // Negative icon types are legal and must be stored as integers with their sign.
    QVERIFY(DBSessionGroup::updateSessionGroupIconType(QStringLiteral("g1"), -3));
    // Updates of a group that is not stored run and change nothing.
    QVERIFY(DBSessionGroup::updateSessionGroupTop(QStringLiteral("missing"), true));
    QVERIFY(DBSessionGroup::updateSessionGroupIconType(QStringLiteral("missing"), 4));
    QCOMPARE(groupRows(files), QStringList{QStringLiteral("g1|It's new|T|-3|integer")});
    // Clearing the flag must leave the name and the icon type of the same row as they were.
    QVERIFY(DBSessionGroup::updateSessionGroupTop(QStringLiteral("g1"), false));
    QCOMPARE(groupRows(files), QStringList{QStringLiteral("g1|It's new|F|-3|integer")});
}

// Removing a group also removes its memberships, so s1 and s2 lose their rows, while g2 and its
// member s3 stay untouched.
void TestDBSessionGroup::deleteSessionGroupById()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBSessionGroup::saveSessionGroup(QStringLiteral("g1"), QStringLiteral("Work"), false, 1));
    QVERIFY(DBSessionGroup::saveSessionGroup(QStringLiteral("g2"), QStringLiteral("Home"), false, 1));
    DBSessionGroup::addSessionsToGroup(QStringLiteral("g1"), {QStringLiteral("s1"), QStringLiteral("s2")});
    QVERIFY(DBSessionGroup::addSessionToGroup(QStringLiteral("s3"), QStringLiteral("g2")));
    QVERIFY(DBSessionGroup::deleteSessionGroupById(QStringLiteral("g1")));
    QCOMPARE(groupRows(files), QStringList{QStringLiteral("g2|Home|F|1|integer")});
    QCOMPARE(memberRows(files), QStringList{QStringLiteral("s3|g2")});
}

// The delete covers two tables, and a failure in the membership table must leave the group row in
// place as well.
void TestDBSessionGroup::deleteSessionGroupById_failedMembershipsKeepTheGroup()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBSessionGroup::saveSessionGroup(QStringLiteral("g1"), QStringLiteral("Work"), false, 1));
    QVERIFY(DBSessionGroup::addSessionToGroup(QStringLiteral("s1"), QStringLiteral("g1")));
    // Placed after the membership has been added, because the block would refuse that insert too.
    QVERIFY(files.failWritesWhere(SessionTestFiles::Session, QStringLiteral("sessionsinsidegroup"),
                                  QStringLiteral("sessionJid"), QStringLiteral("s1")));
    QVERIFY(!DBSessionGroup::deleteSessionGroupById(QStringLiteral("g1")));
    // Both deletes or neither: no membership names a group that is gone.
    QCOMPARE(groupRows(files), QStringList{QStringLiteral("g1|Work|F|1|integer")});
    QCOMPARE(memberRows(files), QStringList{QStringLiteral("s1|g1")});
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBSessionGroup::deleteSessionGroupById() ERROR:")));
}

// Follows one session through g1, g2 and g3 and finds a single row for it throughout. None of
// these groups is ever saved, so adding a member does not require a stored group.
void TestDBSessionGroup::memberships()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBSessionGroup::addSessionToGroup(QStringLiteral("s'1"), QStringLiteral("g1")));
    // In another group already: the one row now names the new group.
    QVERIFY(DBSessionGroup::addSessionToGroup(QStringLiteral("s'1"), QStringLiteral("g2")));
    // The empty id in the middle is skipped and the ids after it are still added, so s4 gets its
    // row.
    DBSessionGroup::addSessionsToGroup(QStringLiteral("g3"), {QStringLiteral("s'1"), QString(), QStringLiteral("s4")});
    QCOMPARE(memberRows(files), (QStringList{QStringLiteral("s'1|g3"), QStringLiteral("s4|g3")}));

    QVERIFY(DBSessionGroup::moveSessionById(QStringLiteral("s4"), QStringLiteral("g1")));
    // A session in no group gets no row from a move.
    QVERIFY(DBSessionGroup::moveSessionById(QStringLiteral("free"), QStringLiteral("g1")));
    QCOMPARE(memberRows(files), (QStringList{QStringLiteral("s'1|g3"), QStringLiteral("s4|g1")}));
    // Moving to an empty group id deletes the membership instead of storing an empty group.
    QVERIFY(DBSessionGroup::moveSessionById(QStringLiteral("s'1"), QString()));
    QCOMPARE(memberRows(files), QStringList{QStringLiteral("s4|g1")});
    QVERIFY(files.log().texts().isEmpty());
}

// A membership is removed only if both the session and the group match, so a wrong id in the list
// cannot take a session out of another group.
void TestDBSessionGroup::deleteSessionsFromGroup()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBSessionGroup::addSessionsToGroup(QStringLiteral("g1"), {QStringLiteral("a"), QStringLiteral("b'c"),
                                                              QStringLiteral("d")});
    QVERIFY(DBSessionGroup::addSessionToGroup(QStringLiteral("e"), QStringLiteral("g2")));
    // e is in another group and stays there.
    QVERIFY(DBSessionGroup::deleteSessionsFromGroup(QStringLiteral("g1"),
                                                    {QStringLiteral("a"), QString(), QStringLiteral("b'c"),
                                                     QStringLiteral("e")}));
    QCOMPARE(memberRows(files), (QStringList{QStringLiteral("d|g1"), QStringLiteral("e|g2")}));
    // A list holding nothing but empty ids succeeds without deleting anything, whereas a list with
    // no entries returns false in emptyKeys_touchNothing().
    QVERIFY(DBSessionGroup::deleteSessionsFromGroup(QStringLiteral("g1"), {QString(), QString()}));
    QCOMPARE(memberRows(files).size(), 2);
}

void TestDBSessionGroup::getAllSessionGroup()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    // Raw inserts are used for what a normal save would not produce, such as the lower-case t. The
    // values go by position: id, name, top flag, icon type.
    QVERIFY(files.exec(SessionTestFiles::Session,
                       {QStringLiteral("INSERT INTO sessiongroups VALUES ('g1', 'Wo' || char(10) || 'rk', 'T', 7)"),
                        QStringLiteral("INSERT INTO sessiongroups VALUES ('g2', 'Empty', 't', 6000000000)"),
                        QStringLiteral("INSERT INTO sessiongroups VALUES ('g3', 'Three', 'F', 0)")}));
    DBSessionGroup::addSessionsToGroup(QStringLiteral("g1"), {QStringLiteral("s1"), QStringLiteral("s2")});
    QVERIFY(DBSessionGroup::addSessionToGroup(QStringLiteral("s3"), QStringLiteral("g3")));
    // No group row exists for "ghost", so this membership must not make a group appear in the
    // result.
    QVERIFY(DBSessionGroup::addSessionToGroup(QStringLiteral("s9"), QStringLiteral("ghost")));

    const QMap<QString, CSessionGroupData> groups = DBSessionGroup::getAllSessionGroup();
    // QMap keeps its keys sorted, so they can be compared without sorting; the member lists below
    // have no such order.
    QCOMPARE(groups.keys(), (QStringList{QStringLiteral("g1"), QStringLiteral("g2"), QStringLiteral("g3")}));
    const CSessionGroupData g1 = groups.value(QStringLiteral("g1"));
    // The line break stored inside the name is dropped on reading: "Wo", char(10), "rk" becomes
    // "Work".
    QCOMPARE(g1.sessionGroupName, QStringLiteral("Work"));
    QVERIFY(g1.isTop);
    QCOMPARE(g1.IconType, 7LL);
    QStringList members = g1.sessionJidList;
    members.sort();
    QCOMPARE(members, (QStringList{QStringLiteral("s1"), QStringLiteral("s2")}));
    const CSessionGroupData g2 = groups.value(QStringLiteral("g2"));
    // A group without members must still be returned, with an empty list, and not drop out of the
    // joined read.
    QVERIFY(g2.sessionJidList.isEmpty());
    // Only a capital T counts as set, so the stored t reads as not on top.
    QVERIFY(!g2.isTop);
    QCOMPARE(g2.IconType, 6000000000LL);
    QCOMPARE(groups.value(QStringLiteral("g3")).sessionJidList, QStringList{QStringLiteral("s3")});
}

void TestDBSessionGroup::getSessionsByGroupId()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBSessionGroup::addSessionsToGroup(QStringLiteral("g'1"), {QStringLiteral("s1"), QStringLiteral("s2")});
    // addSessionToGroup() refuses an empty session id, so the row is inserted directly. The read
    // must leave it out and return just s1 and s2. The doubled quote is the SQL spelling of g'1.
    QVERIFY(files.exec(SessionTestFiles::Session, QStringLiteral("INSERT INTO sessionsinsidegroup VALUES ('', 'g''1')")));
    QStringList jids = DBSessionGroup::getSessionsByGroupId(QStringLiteral("g'1"));
    jids.sort();
    QCOMPARE(jids, (QStringList{QStringLiteral("s1"), QStringLiteral("s2")}));
    QVERIFY(DBSessionGroup::getSessionsByGroupId(QStringLiteral("none")).isEmpty());
}

// The ids and names given here are not empty, so the false results come from the closed database
// and not from the empty-key checks.
void TestDBSessionGroup::closedDatabase()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    files.closeAll();
    QVERIFY(!DBSessionGroup::saveSessionGroup(QStringLiteral("g1"), QStringLiteral("n"), false, 0));
    QVERIFY(!DBSessionGroup::resetSessionGroupName(QStringLiteral("g1"), QStringLiteral("n")));
    QVERIFY(!DBSessionGroup::updateSessionGroupTop(QStringLiteral("g1"), true));
    QVERIFY(!DBSessionGroup::deleteSessionGroupById(QStringLiteral("g1")));
    QVERIFY(!DBSessionGroup::addSessionToGroup(QStringLiteral("s1"), QStringLiteral("g1")));
    // The empty group id takes the path that deletes a membership, which must also report the
    // failure.
    QVERIFY(!DBSessionGroup::moveSessionById(QStringLiteral("s1"), QString()));
    QVERIFY(!DBSessionGroup::deleteSessionsFromGroup(QStringLiteral("g1"), {QStringLiteral("s1")}));
    QVERIFY(!DBSessionGroup::isSessionGroupExist());
    QVERIFY(DBSessionGroup::getAllSessionGroup().isEmpty());
    QVERIFY(DBSessionGroup::getSessionsByGroupId(QStringLiteral("g1")).isEmpty());
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBSessionGroup::saveSessionGroup() ERROR:")));
}

FRIENDMGR_TEST_MAIN(TestDBSessionGroup)
#include "tst_dbsessiongroup.moc"
