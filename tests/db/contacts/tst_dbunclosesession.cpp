// The open-session tables: the batch save and what an update keeps, the
// fold, pin and session-group updates, the deletes, the saved order, the
// ordinary list (its order, limit, customer-service rule and trailing
// entries), the kept-apart and folded lists, and the catalogue reads.

#include <QtTest>

#include <memory>

#include "db/contacts/DBLatestFriend.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Builds an unsaved record. Fields it does not set, such as time, lastcontent and appkey, keep
// their DBFriendData defaults, so tests that need them assign them afterwards. The default group
// is a null QString, which batchSave_insertsAndUpdates relies on when it checks for NULL columns.
DBFriendData session(const QString &jid, bool top = false, bool fold = false, const QString &group = QString(),
                     bool isGroup = false)
{
    DBFriendData record;
    record.jid = jid;
    record.isTop = top;
    record.isFold = fold;
    record.attachGroupID = group;
    record.isGroup = isGroup;
    return record;
}

// Keeps the order of the records, so comparing its result checks the sort order as well as the
// membership. Tests sort the copy first where the order is not part of what they check.
QStringList jidsOf(const QList<DBFriendData> &records)
{
    QStringList jids;
    for (const DBFriendData &record : records)
        jids << record.jid;
    return jids;
}

} // namespace

// Qt Test runs the private slots in declaration order and wraps each one in init() and cleanup().
// A slot ending in _data feeds its rows to the slot of the same name, so the two must be renamed
// together. Q_OBJECT in a .cpp file is why the .moc include must stay at the end.
class TestDBUncloseSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void batchSave_insertsAndUpdates();
    void batchSave_refusedRecordIsLoggedAndOthersSaved();
    void foldUpdate_data();
    void foldUpdate();
    void topAndGroupUpdates();
    void deletes();
    void sessionListOrder();
    void normalList_orderAndCustomerService();
    void normalList_excludesListedButKeepsEntries();
    void normalList_capsTheOrderedPartAt1000();
    void noMetionSessions_data();
    void noMetionSessions();
    void inFoldServerSessions();
    void batchUpdate();
    void groupSessionsAndGroupLatest();
    void topSessionJids();
    void noConnection_reportsFailure();

private:
    // Latest-contact rows: jid, time, content.
    bool addLatest(const QList<QStringList> &rows);

    // Owned per test: init() creates it and cleanup() destroys it, so no test may count on rows
    // left by another.
    std::unique_ptr<TestBasicInfoDatabase> m_db;
};

// Runs again for every data row too, so each row of a data-driven test starts from a new fixture.
// When the QVERIFY here fails, Qt Test skips the test function.
void TestDBUncloseSession::init()
{
    m_db.reset(new TestBasicInfoDatabase);
    QVERIFY(m_db->ready());
}

// Qt Test calls this even after a failed check has returned early from the test, so the fixture is
// gone before the next init().
void TestDBUncloseSession::cleanup()
{
    m_db.reset();
}

// Each row is read with value(), which gives an empty string for a missing column instead of
// asserting. The save's outcome is judged by counting the whole table, so the result is meaningful
// only when the table was empty before the call. Callers wrap it in QVERIFY to stop at a failed
// setup.
bool TestDBUncloseSession::addLatest(const QList<QStringList> &rows)
{
    QList<DBFriendData> records;
    for (const QStringList &row : rows) {
        DBFriendData record;
        record.jid = row.value(0);
        record.time = row.value(1);
        record.lastcontent = row.value(2);
        records << record;
    }
    DBLatestFriend::batchSaveLatestFriend(records);
    return m_db->value(QStringLiteral("SELECT count(*) FROM latestfriendnew")).toInt() >= rows.size();
}

void TestDBUncloseSession::batchSave_insertsAndUpdates()
{
    // The quote in the jid would end an SQL literal early if it were pasted in unescaped. The same
    // trick returns in most tests below.
    DBFriendData first = session(QStringLiteral("s'1"), true, false, QStringLiteral("grp"));
    first.issystemnotice = true;
    first.appkey = QStringLiteral("app-1");
    DBLatestFriend::batchSaveUnCloseSession({first, session(QStringLiteral("s2"))});
    // Each row comes back as its columns joined by '|', with flags as 1 or 0. For s2 the two empty
    // places are Appkey and AttachGroupID.
    QCOMPARE(m_db->rows(QStringLiteral("SELECT Jid, Issystemnotice, Appkey, IsTop, isFold, AttachGroupID, IsGroup "
                                       "FROM unclosesession ORDER BY Jid")),
             (QStringList{QStringLiteral("s'1|1|app-1|1|0|grp|0"), QStringLiteral("s2|0||0|0||0")}));
    // The joined text cannot tell NULL from an empty string, so this asks separately. s2 was saved
    // with a null group, which Qt would bind as NULL, yet the column must hold an empty string.
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM unclosesession WHERE AttachGroupID IS NULL")),
             QStringLiteral("0"));

    // Every field differs from the stored row, so the result shows which columns an update writes.
    // IsTop, isFold, AttachGroupID and IsGroup take the new values, while Issystemnotice stays 1
    // and Appkey stays app-1 from the first insert.
    DBFriendData changed = session(QStringLiteral("s'1"), false, true, QString(), true);
    changed.issystemnotice = false;
    changed.appkey = QStringLiteral("app-2");
    DBLatestFriend::batchSaveUnCloseSession({changed});
    QCOMPARE(m_db->value(QStringLiteral("SELECT Jid, Issystemnotice, Appkey, IsTop, isFold, AttachGroupID, IsGroup "
                                        "FROM unclosesession WHERE Jid = 's''1'")),
             QStringLiteral("s'1|1|app-1|0|1||1"));

    // An empty batch must leave both rows in place and log nothing.
    DBLatestFriend::batchSaveUnCloseSession({});
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM unclosesession")), QStringLiteral("2"));
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBUncloseSession::batchSave_refusedRecordIsLoggedAndOthersSaved()
{
    // Makes writes of the row with Jid 'bad' fail. That record sits between a and z in the batch,
    // so the check covers both a record saved before the failure and one saved after it.
    QVERIFY(m_db->failWritesOf(QStringLiteral("unclosesession"), QStringLiteral("Jid"), QStringLiteral("bad")));
    DBLatestFriend::batchSaveUnCloseSession({session(QStringLiteral("a")), session(QStringLiteral("bad")),
                                             session(QStringLiteral("z"))});
    QCOMPARE(m_db->rows(QStringLiteral("SELECT Jid FROM unclosesession ORDER BY Jid")),
             (QStringList{QStringLiteral("a"), QStringLiteral("z")}));
    // One refused record gives exactly one error line, and that line names the jid.
    QCOMPARE(m_db->log().count(LogLine::Error, QStringLiteral("DBLatestFriend::batchSaveUnCloseSession() ERROR:")), 1);
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("jid=bad")));
}

void TestDBUncloseSession::foldUpdate_data()
{
    QTest::addColumn<QString>("jid");
    QTest::addColumn<QStringList>("rows");
    // Expected rows are ordered by Jid, so "other" comes first. Only svc'1 changes from 0 to 1.
    QTest::newRow("existing session") << "svc'1" << QStringList{"other|0", "svc'1|1"};
    // The jid matches no session, so both rows must keep 0 and no row for "none" may appear.
    QTest::newRow("no row: nothing written") << "none" << QStringList{"other|0", "svc'1|0"};
}

void TestDBUncloseSession::foldUpdate()
{
    QFETCH(QString, jid);
    QFETCH(QStringList, rows);
    DBLatestFriend::batchSaveUnCloseSession({session(QStringLiteral("svc'1")), session(QStringLiteral("other"))});
    // Must be true for the unmatched jid as well: the result tells that the statement ran, not
    // that a row was changed.
    QVERIFY(DBLatestFriend::UpdateServiceNumSessionIsFold(jid, true));
    QCOMPARE(m_db->rows(QStringLiteral("SELECT Jid, isFold FROM unclosesession ORDER BY Jid")), rows);
}

void TestDBUncloseSession::topAndGroupUpdates()
{
    DBLatestFriend::batchSaveUnCloseSession({session(QStringLiteral("s1")), session(QStringLiteral("s2"))});
    // The second argument is the value stored in IsTop. The third differs between s1 and s2, yet
    // both end up pinned, and the later call with false and true stores 0.
    QVERIFY(DBLatestFriend::updateSessionTopStatus(QStringLiteral("s1"), true, false));
    QVERIFY(DBLatestFriend::updateSessionTopStatus(QStringLiteral("s2"), true, true));
    QCOMPARE(m_db->rows(QStringLiteral("SELECT Jid, IsTop FROM unclosesession ORDER BY Jid")),
             (QStringList{QStringLiteral("s1|1"), QStringLiteral("s2|1")}));
    QVERIFY(DBLatestFriend::updateSessionTopStatus(QStringLiteral("s2"), false, true));
    QCOMPARE(m_db->value(QStringLiteral("SELECT IsTop FROM unclosesession WHERE Jid = 's2'")), QStringLiteral("0"));

    QVERIFY(DBLatestFriend::updateSessionAttachGroup(QStringLiteral("s1"), QStringLiteral("g'1")));
    QCOMPARE(m_db->value(QStringLiteral("SELECT AttachGroupID FROM unclosesession WHERE Jid = 's1'")),
             QStringLiteral("g'1"));
    // Passing a null QString clears the group. The row must then read "0|": not NULL, followed by
    // an empty value, the same form that the batch save stores.
    QVERIFY(DBLatestFriend::updateSessionAttachGroup(QStringLiteral("s1"), QString()));
    QCOMPARE(m_db->value(QStringLiteral("SELECT AttachGroupID IS NULL, AttachGroupID FROM unclosesession WHERE Jid = 's1'")),
             QStringLiteral("0|"));
    // An unknown session still counts as success, as with the fold update.
    QVERIFY(DBLatestFriend::updateSessionAttachGroup(QStringLiteral("nobody"), QStringLiteral("g")));
}

void TestDBUncloseSession::deletes()
{
    DBLatestFriend::batchSaveUnCloseSession({session(QStringLiteral("s'1")), session(QStringLiteral("s2"))});
    QVERIFY(DBLatestFriend::SaveUnCloseSessionListOrder(QStringLiteral("me"), QStringLiteral("s2,s'1")));
    // Removes one session by jid; s2 stays.
    QVERIFY(DBLatestFriend::deleteLocalSession(QStringLiteral("s'1")));
    QCOMPARE(m_db->rows(QStringLiteral("SELECT Jid FROM unclosesession")), QStringList{QStringLiteral("s2")});
    // Clears two tables, the sessions and the saved orders, so both counts are checked.
    QVERIFY(DBLatestFriend::deleteLocalAllSession());
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM unclosesession")), QStringLiteral("0"));
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM unclosesessionorder")), QStringLiteral("0"));

    // A failed first delete leaves the saved orders alone.
    QVERIFY(DBLatestFriend::SaveUnCloseSessionListOrder(QStringLiteral("me"), QStringLiteral("x")));
    // With its table gone the session delete must fail, while the connection and the order table
    // keep working. The surviving order row then shows that the second delete was not carried out.
    QVERIFY(m_db->exec(QStringLiteral("DROP TABLE unclosesession")));
    QVERIFY(!DBLatestFriend::deleteLocalAllSession());
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM unclosesessionorder")), QStringLiteral("1"));
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLatestFriend::deleteLocalAllSession() ERROR:")));
}

void TestDBUncloseSession::sessionListOrder()
{
    // A key with nothing saved gives an empty string. QCOMPARE treats null and empty QStrings as
    // equal, so either would pass.
    QCOMPARE(DBLatestFriend::getUnCloseSessionListOrder(QStringLiteral("me")), QString());
    QVERIFY(DBLatestFriend::SaveUnCloseSessionListOrder(QStringLiteral("me"), QStringLiteral("a,b'c")));
    QVERIFY(DBLatestFriend::SaveUnCloseSessionListOrder(QStringLiteral("it's"), QStringLiteral("z")));
    QCOMPARE(DBLatestFriend::getUnCloseSessionListOrder(QStringLiteral("me")), QStringLiteral("a,b'c"));
    // Saving again under the same key replaces the earlier order. Three saves under two keys
    // therefore leave two rows in the table.
    QVERIFY(DBLatestFriend::SaveUnCloseSessionListOrder(QStringLiteral("me"), QStringLiteral("b'c,a")));
    QCOMPARE(DBLatestFriend::getUnCloseSessionListOrder(QStringLiteral("me")), QStringLiteral("b'c,a"));
    QCOMPARE(DBLatestFriend::getUnCloseSessionListOrder(QStringLiteral("it's")), QStringLiteral("z"));
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM unclosesessionorder")), QStringLiteral("2"));
}

void TestDBUncloseSession::normalList_orderAndCustomerService()
{
    // "folded" and "grouped" get the newest times, so their absence from the result must come from
    // the filter and not from their place in the order.
    QVERIFY(addLatest({{"old", "2024-01-01 10:00:00", "c-old"},
                       {"new", "2024-01-03 10:00:00", "c-new"},
                       {"pinned", "2024-01-02 10:00:00", "c-pin"},
                       {"KFCNL1", "2024-01-04 10:00:00", "c-cs"},
                       {"folded", "2024-01-05 10:00:00", "c-fold"},
                       {"grouped", "2024-01-05 10:00:00", "c-grp"}}));
    // Folded and flagged as a system notice: this combination keeps the session out of the
    // ordinary list.
    DBFriendData folded = session(QStringLiteral("folded"), false, true);
    folded.issystemnotice = true;
    // Ten sessions are saved and eight come back. "folded" and "grouped" drop out, but KFCNL1
    // stays although it is both folded and attached to g1. The g1 group row and the in-fold row
    // are the two trailing entries.
    DBLatestFriend::batchSaveUnCloseSession(
        {session(QStringLiteral("old")), session(QStringLiteral("new")), session(QStringLiteral("pinned"), true),
         session(QStringLiteral("KFCNL1"), false, true, QStringLiteral("g1")), folded,
         session(QStringLiteral("grouped"), false, false, QStringLiteral("g1")), session(QStringLiteral("undated")),
         session(QStringLiteral("pinnedUndated"), true), session(QStringLiteral("g1"), false, false, QString(), true),
         session(DBLatestFriend::inFoldServerNumJid(), false, true)});

    // Pinned sessions lead, a dated one before an undated one. The rest run from newest to oldest:
    // KFCNL1 (4 January), new (3 January), old (1 January), then undated, which has no
    // latest-contact row.
    const QList<DBFriendData> list = DBLatestFriend::getNormalUnCloseSession({});
    QStringList ordered = jidsOf(list).mid(0, 6);
    QCOMPARE(ordered, (QStringList{QStringLiteral("pinned"), QStringLiteral("pinnedUndated"), QStringLiteral("KFCNL1"),
                                   QStringLiteral("new"), QStringLiteral("old"), QStringLiteral("undated")}));
    // The order of the two trailing entries is not fixed, so they are sorted before comparing.
    QStringList entries = jidsOf(list).mid(6);
    entries.sort();
    QCOMPARE(entries, (QStringList{DBLatestFriend::inFoldServerNumJid(), QStringLiteral("g1")}));

    // The customer-service session is returned altered: rowFlag is set, rowText4 carries its jid,
    // and attachGroupID is empty although g1 was saved. isFold still shows the stored value.
    const DBFriendData cs = list.at(2);
    QVERIFY(cs.rowFlag);
    QCOMPARE(cs.rowText4, QStringLiteral("KFCNL1"));
    QVERIFY(cs.attachGroupID.isEmpty());
    QVERIFY(cs.isFold);
    QCOMPARE(cs.time, QStringLiteral("2024-01-04 10:00:00"));
    // rowText3 is filled with the same text as time.
    QCOMPARE(cs.rowText3, cs.time);
    QCOMPARE(cs.lastcontent, QStringLiteral("c-cs"));

    const DBFriendData plain = list.at(3);
    QVERIFY(!plain.rowFlag);
    QVERIFY(plain.rowText4.isEmpty());
    QCOMPARE(plain.lastcontent, QStringLiteral("c-new"));

    const DBFriendData undated = list.at(5);
    // A session without a latest-contact row has an empty but non-null time, a difference that
    // isEmpty() alone would not show.
    QVERIFY(undated.time.isEmpty() && !undated.time.isNull());
    QVERIFY(undated.lastcontent.isEmpty());

    for (const DBFriendData &entry : list.mid(6)) {
        QVERIFY(entry.time.isEmpty());
        QVERIFY(entry.lastcontent.isEmpty());
    }
    // Either position may hold the group row, since the order of the entries is open.
    QVERIFY(list.at(6).isGroup || list.at(7).isGroup);
}

void TestDBUncloseSession::normalList_excludesListedButKeepsEntries()
{
    // Times here only have to sort as text, so t3 counts as the newest.
    QVERIFY(addLatest({{"a", "t3", ""}, {"b'q", "t2", ""}, {"c", "t1", ""}}));
    DBLatestFriend::batchSaveUnCloseSession({session(QStringLiteral("a")), session(QStringLiteral("b'q")),
                                             session(QStringLiteral("c")),
                                             session(QStringLiteral("g1"), false, false, QString(), true),
                                             session(DBLatestFriend::inFoldServerNumJid())});
    // The argument lists jids to leave out. It removes the plain session b'q, but g1 and the
    // in-fold entry are returned even though they are listed too.
    const QList<DBFriendData> list = DBLatestFriend::getNormalUnCloseSession(
        {QStringLiteral("b'q"), QStringLiteral("g1"), DBLatestFriend::inFoldServerNumJid()});
    QStringList jids = jidsOf(list);
    QCOMPARE(jids.mid(0, 2), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    QStringList entries = jids.mid(2);
    entries.sort();
    QCOMPARE(entries, (QStringList{DBLatestFriend::inFoldServerNumJid(), QStringLiteral("g1")}));
}

void TestDBUncloseSession::normalList_capsTheOrderedPartAt1000()
{
    // Creates s0001 to s1001, zero-padded so that text order equals number order, and derives each
    // time from the jid, which makes s1001 the newest. The group row goes in last so that the
    // second statement gives it no latest-contact row.
    QVERIFY(m_db->exec(
        {QStringLiteral("INSERT INTO unclosesession (Jid) "
                        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 1001) "
                        "SELECT printf('s%04d', x) FROM n"),
         QStringLiteral("INSERT INTO latestfriendnew (jid, time) SELECT Jid, 't' || Jid FROM unclosesession"),
         QStringLiteral("INSERT INTO unclosesession (Jid, IsGroup) VALUES ('grp', 1)")}));
    const QList<DBFriendData> list = DBLatestFriend::getNormalUnCloseSession({});
    // 1000 ordered sessions plus one group entry make 1001, so the cap does not count the trailing
    // entry. Newest first, index 0 is s1001 and index 999 is s0002; s0001 is cut off.
    QCOMPARE(list.size(), 1001);
    QCOMPARE(list.first().jid, QStringLiteral("s1001"));
    QCOMPARE(list.at(999).jid, QStringLiteral("s0002"));
    QCOMPARE(list.last().jid, QStringLiteral("grp"));
}

void TestDBUncloseSession::noMetionSessions_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("found");
    // An empty list must select nothing, not every session.
    QTest::newRow("empty list") << QStringList{} << QStringList{};
    // "pin" comes first despite the oldest time, t0; then b'q (t2) and a (t1). Left out are
    // "folded" despite t9, "undated" without a latest-contact row, "blank" with an empty time, and
    // "absent", which was never saved.
    QTest::newRow("pinned first, then newest")
        << QStringList{"a", "b'q", "pin", "folded", "undated", "blank", "absent"} << QStringList{"pin", "b'q", "a"};
    QTest::newRow("one") << QStringList{"a"} << QStringList{"a"};
}

void TestDBUncloseSession::noMetionSessions()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, found);
    QVERIFY(addLatest({{"a", "t1", ""}, {"b'q", "t2", ""}, {"pin", "t0", ""}, {"folded", "t9", ""}, {"blank", "", ""}}));
    DBLatestFriend::batchSaveUnCloseSession({session(QStringLiteral("a")), session(QStringLiteral("b'q")),
                                             session(QStringLiteral("pin"), true),
                                             session(QStringLiteral("folded"), false, true),
                                             session(QStringLiteral("undated")), session(QStringLiteral("blank"))});
    const QList<DBFriendData> list = DBLatestFriend::getNoMetionSession(listed);
    QCOMPARE(jidsOf(list), found);
    for (const DBFriendData &record : list)
        QVERIFY(!record.rowFlag);
}

void TestDBUncloseSession::inFoldServerSessions()
{
    // Only svc1 and svc2 meet every condition. KFCNL3 is left out by its jid, "blank" by its empty
    // time, "plain" because it is folded but no system notice, and "notice" because it is a notice
    // but not folded.
    QVERIFY(addLatest({{"svc1", "t1", "x"}, {"svc2", "t2", "y"}, {"KFCNL3", "t3", ""}, {"plain", "t4", ""},
                       {"notice", "t5", ""}, {"blank", "", ""}}));
    QList<DBFriendData> sessions;
    for (const char *jid : {"svc1", "svc2", "KFCNL3", "blank"}) {
        DBFriendData record = session(QLatin1String(jid), false, true);
        record.issystemnotice = true;
        sessions << record;
    }
    sessions << session(QStringLiteral("plain"), false, true);
    DBFriendData notice = session(QStringLiteral("notice"));
    notice.issystemnotice = true;
    sessions << notice;
    DBLatestFriend::batchSaveUnCloseSession(sessions);

    const QList<DBFriendData> folded = DBLatestFriend::getInFoldServerSession();
    // Newest first: t2 before t1.
    QCOMPARE(jidsOf(folded), (QStringList{QStringLiteral("svc2"), QStringLiteral("svc1")}));
    QVERIFY(folded.first().isFold);
    QVERIFY(folded.first().issystemnotice);
    QCOMPARE(folded.first().lastcontent, QStringLiteral("y"));
}

void TestDBUncloseSession::batchUpdate()
{
    DBLatestFriend::batchSaveUnCloseSession({session(QStringLiteral("s1")), session(QStringLiteral("s2"))});
    // An empty batch reports false, unlike the batch save, which returns nothing to check.
    QVERIFY(!DBLatestFriend::batchUpdateUnCloseSession({}, false));

    DBFriendData all = session(QStringLiteral("s1"));
    all.lastcontent = QStringLiteral("it's new");
    all.time = QStringLiteral("2024-01-01 10:00:00");
    all.rowText3 = QStringLiteral("10:00");
    DBFriendData timeOnly = session(QStringLiteral("s2"));
    timeOnly.lastcontent = QString();
    timeOnly.time = QStringLiteral("2024-01-02 10:00:00");
    // Carries no content, time or display text, and s3 has no row. Within a mixed batch it must
    // neither fail the call nor create a row.
    DBFriendData nothing = session(QStringLiteral("s3"));
    QVERIFY(DBLatestFriend::batchUpdateUnCloseSession({all, timeOnly, nothing}, false));
    // rowText3 is stored in DisplayTime. For s2 only the time was set, so the other two columns
    // stay empty.
    QCOMPARE(m_db->rows(QStringLiteral("SELECT Jid, Lastcontent, Time, DisplayTime FROM unclosesession ORDER BY Jid")),
             (QStringList{QStringLiteral("s1|it's new|2024-01-01 10:00:00|10:00"),
                          QStringLiteral("s2||2024-01-02 10:00:00|")}));

    // Sets only the display text. The time written by the previous call must survive, which shows
    // that empty fields are skipped and not written as blanks.
    DBFriendData again = session(QStringLiteral("s2"));
    again.rowText3 = QStringLiteral("later");
    QVERIFY(DBLatestFriend::batchUpdateUnCloseSession({again}, true));
    QCOMPARE(m_db->value(QStringLiteral("SELECT DisplayTime, Time FROM unclosesession WHERE Jid = 's2'")),
             QStringLiteral("later|2024-01-02 10:00:00"));
    // When no record in the batch has anything to write, the result is false.
    QVERIFY(!DBLatestFriend::batchUpdateUnCloseSession({nothing}, true));
}

void TestDBUncloseSession::groupSessionsAndGroupLatest()
{
    QVERIFY(addLatest({{"a1", "2024-01-01", "a1 text"},
                       {"a2", "2024-01-03", "a2 text"},
                       {"b1", "2024-01-02", "b1 text"},
                       {"f1", "2024-01-04", "f1 text"},
                       {"f2", "2024-01-05", "f2 text"},
                       {"KFCNL1", "2024-01-06", ""},
                       {"plain", "2024-01-07", ""}}));
    DBLatestFriend::batchSaveUnCloseSession(
        {session(QStringLiteral("a1"), false, false, QStringLiteral("A")),
         session(QStringLiteral("a2"), true, false, QStringLiteral("A")),
         session(QStringLiteral("b1"), false, false, QStringLiteral("B")), session(QStringLiteral("f1"), false, true),
         session(QStringLiteral("f2"), false, true), session(QStringLiteral("KFCNL1"), false, false, QStringLiteral("A")),
         session(QStringLiteral("undatedInGroup"), false, false, QStringLiteral("A")), session(QStringLiteral("plain"))});

    // Newest first across groups: a2 (3 January), b1 (2 January), a1 (1 January). KFCNL1 is left
    // out despite its newer time and group A, undatedInGroup has no latest-contact row, and f1, f2
    // and plain belong to no group.
    QCOMPARE(jidsOf(DBLatestFriend::getGroupUnCloseSession({})),
             (QStringList{QStringLiteral("a2"), QStringLiteral("b1"), QStringLiteral("a1")}));
    // Leaves out a2; the unknown jid with a quote must do no harm to the query.
    QCOMPARE(jidsOf(DBLatestFriend::getGroupUnCloseSession({QStringLiteral("a2"), QStringLiteral("it's")})),
             (QStringList{QStringLiteral("b1"), QStringLiteral("a1")}));

    // Maps each group to its newest session, with folded sessions gathered under the in-fold jid.
    // KFCNL1 does count here and wins group A with 6 January, although getGroupUnCloseSession
    // leaves it out. f1 and f2 are not system notices, so being folded is enough, unlike in
    // getInFoldServerSession.
    const QMap<QString, DBFriendData> latest = DBLatestFriend::getSessionGroupLatest({});
    QCOMPARE(latest.keys(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), DBLatestFriend::inFoldServerNumJid()}));
    QCOMPARE(latest.value(QStringLiteral("A")).jid, QStringLiteral("KFCNL1"));
    QCOMPARE(latest.value(QStringLiteral("A")).attachGroupID, QStringLiteral("A"));
    QCOMPARE(latest.value(QStringLiteral("B")).lastcontent, QStringLiteral("b1 text"));
    const DBFriendData fold = latest.value(DBLatestFriend::inFoldServerNumJid());
    QCOMPARE(fold.jid, QStringLiteral("f2"));
    QCOMPARE(fold.time, QStringLiteral("2024-01-05"));
    QCOMPARE(fold.rowText3, fold.time);
    // f2 was saved without a group, so this value is filled in to match its map key.
    QCOMPARE(fold.attachGroupID, DBLatestFriend::inFoldServerNumJid());

    // Leaving out the newest session moves each entry to the next one: group A falls back to a2 (3
    // January) and the in-fold entry to f1 (4 January).
    const QMap<QString, DBFriendData> withoutNewest =
        DBLatestFriend::getSessionGroupLatest({QStringLiteral("KFCNL1"), QStringLiteral("f2")});
    QCOMPARE(withoutNewest.value(QStringLiteral("A")).jid, QStringLiteral("a2"));
    QCOMPARE(withoutNewest.value(DBLatestFriend::inFoldServerNumJid()).jid, QStringLiteral("f1"));
}

void TestDBUncloseSession::topSessionJids()
{
    // The last record is pinned but has an empty jid, and the list must not return it.
    DBLatestFriend::batchSaveUnCloseSession({session(QStringLiteral("t1"), true), session(QStringLiteral("n1")),
                                             session(QStringLiteral("t'2"), true), session(QString(), true)});
    QStringList jids = DBLatestFriend::getTopSessionJidList();
    jids.sort();
    QCOMPARE(jids, (QStringList{QStringLiteral("t'2"), QStringLiteral("t1")}));
}

void TestDBUncloseSession::noConnection_reportsFailure()
{
    // Closed before any call, so every function below has to cope without a connection.
    m_db->closeDatabase();
    DBLatestFriend::batchSaveUnCloseSession({session(QStringLiteral("a")), session(QStringLiteral("b"))});
    QVERIFY(!DBLatestFriend::UpdateServiceNumSessionIsFold(QStringLiteral("a"), true));
    QVERIFY(!DBLatestFriend::updateSessionAttachGroup(QStringLiteral("a"), QStringLiteral("g")));
    QVERIFY(!DBLatestFriend::updateSessionTopStatus(QStringLiteral("a"), true, false));
    QVERIFY(!DBLatestFriend::deleteLocalSession(QStringLiteral("a")));
    QVERIFY(!DBLatestFriend::deleteLocalAllSession());
    QVERIFY(!DBLatestFriend::SaveUnCloseSessionListOrder(QStringLiteral("me"), QStringLiteral("a")));
    // The reads return empty results on failure, just as they do when nothing matches, so a caller
    // can tell the two apart only by the log.
    QVERIFY(DBLatestFriend::getNormalUnCloseSession({QStringLiteral("a")}).isEmpty());
    QVERIFY(DBLatestFriend::getNoMetionSession({QStringLiteral("a")}).isEmpty());
    QVERIFY(DBLatestFriend::getInFoldServerSession().isEmpty());
    QVERIFY(!DBLatestFriend::batchUpdateUnCloseSession({session(QStringLiteral("a"))}, true));
    QCOMPARE(DBLatestFriend::getUnCloseSessionListOrder(QStringLiteral("me")), QString());
    QVERIFY(DBLatestFriend::getGroupUnCloseSession({}).isEmpty());
    QVERIFY(DBLatestFriend::getSessionGroupLatest({}).isEmpty());
    QVERIFY(DBLatestFriend::getTopSessionJidList().isEmpty());
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLatestFriend::batchSaveUnCloseSession() ERROR:")));
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLatestFriend::getNormalUnCloseSession() ERROR:")));
    // The fixture can still query the table after closeDatabase(), and the count of 0 shows that
    // none of the calls above wrote a session.
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM unclosesession")), QStringLiteral("0"));
}

FRIENDMGR_TEST_MAIN(TestDBUncloseSession)
#include "tst_dbunclosesession.moc"
