// The latest-contact table: the batch save (insert, update, what an update
// keeps, a refused record), the latest-message update and the deletes, the
// recency keys under a fixed clock, the recent-contact search in both branches
// with its limit, the recent-chat list, the catalogue reads and the
// contact-and-room search, and failures.

#include <QtTest>

#include <memory>

#include "common/CommonFun.h"
#include "db/contacts/DBLatestFriend.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Builds a record from its texts and leaves the other fields, such as isTop, at their defaults.
// The time is not checked, so short markers like "t1" will do where its meaning plays no part.
DBFriendData latest(const QString &jid, const QString &time, const QString &content = QStringLiteral("hello"),
                    bool systemNotice = false, const QString &appKey = QString())
{
    DBFriendData record;
    record.jid = jid;
    record.time = time;
    record.lastcontent = content;
    record.issystemnotice = systemNotice;
    record.appkey = appKey;
    return record;
}

// The recency key of a local time text, as the table computes it.
QString keyOf(const QString &time)
{
    // The text is read as local time. The format has no milliseconds, so callers must pass whole
    // seconds; otherwise parsing fails and the key is meaningless.
    const qint64 seconds = QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd hh:mm:ss")).toSecsSinceEpoch();
    // Subtracting turns the order round, so a later time gets a smaller key: second 1700000000
    // gives 2594967295. Padding to ten digits keeps text order equal to number order once the
    // difference gets short: 3400000000 gives "0894967295".
    return QStringLiteral("%1").arg(4294967295LL - seconds, 10, 10, QLatin1Char('0'));
}

} // namespace

// Most cases fill the table, call a static function of DBLatestFriend and compare the result with
// rows or lists. Where the column values matter in detail, the rows are inserted by SQL and do not
// pass through batchSaveLatestFriend. A new database is built for each test function and data row.
class TestDBLatestFriend : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void batchSave_insertsAndUpdates();
    void batchSave_refusedRecordIsLoggedAndOthersSaved();
    void batchSave_emptyAndSingle();
    void updateLatestMsg_data();
    void updateLatestMsg();
    void deletes();
    void latestSessionTime_data();
    void latestSessionTime();
    void latestSessionTime_keysSortNewestFirst();
    void searchLatestFriend_data();
    void searchLatestFriend();
    void searchLatestFriend_mapsTheRosterEntry();
    void searchLatestFriend_emptyTextListsAtMost1000Newest();
    void recentChatJidList_data();
    void recentChatJidList();
    void recentChatJidList_stopsAt50();
    void catalogueReads();
    void latestFriendPage_data();
    void latestFriendPage();
    void recentContactJidPage();
    void searchLatestFriendAndRoom_data();
    void searchLatestFriendAndRoom();
    void missingTable_isLoggedAndReportedEmpty();

private:
    std::unique_ptr<TestBasicInfoDatabase> m_db;
};

// Runs before each data row as well as each function. A failure of ready() keeps the test function
// from running on an unusable database.
void TestDBLatestFriend::init()
{
    m_db.reset(new TestBasicInfoDatabase);
    QVERIFY(m_db->ready());
}

void TestDBLatestFriend::cleanup()
{
    // The test clock belongs to CommonFun and not to the database, so destroying m_db does not
    // reset it. Without this call the date fixed by a session-time case could carry over into
    // later tests.
    CommonFun::setCurrentDateTimeForTest(QDateTime());
    m_db.reset();
}

void TestDBLatestFriend::batchSave_insertsAndUpdates()
{
    DBFriendData pinned = latest(QStringLiteral("u'1"), QStringLiteral("2024-05-01 10:00:00"), QStringLiteral("hi 'there'"),
                                 false, QStringLiteral("app-1"));
    // The record asks to be on top, yet the inserted row below shows isTop 0: the batch save does
    // not take that flag from the record.
    pinned.isTop = true;
    DBFriendData bare;
    bare.jid = QStringLiteral("u2");
    bare.lastcontent = QString();
    DBLatestFriend::batchSaveLatestFriend({pinned, bare});
    // The columns of "u2" read: no time, no message, notice 0, no appkey, isTop 0, isLocalSession
    // 1. The last one has no counterpart set on the records; a saved session is marked local.
    QCOMPARE(m_db->rows(QStringLiteral("SELECT jid, time, lastcontent, issystemnotice, appkey, isTop, isLocalSession "
                                       "FROM latestfriendnew ORDER BY jid")),
             (QStringList{QStringLiteral("u'1|2024-05-01 10:00:00|hi 'there'|0|app-1|0|1"),
                          QStringLiteral("u2|||0||0|1")}));

    // An update changes the message, the time and the notice flag; appkey and isTop stay.
    QVERIFY(m_db->exec(QStringLiteral("UPDATE latestfriendnew SET isTop = 1, isLocalSession = 0")));
    // The update differs from the stored row in all the fields under test. Before it, isTop was
    // set to 1 and isLocalSession to 0 by SQL, so that keeping a value and writing it can be told
    // apart.
    DBFriendData changed = latest(QStringLiteral("u'1"), QStringLiteral("2024-05-02 11:00:00.250"), QStringLiteral("bye"),
                                  true, QStringLiteral("app-2"));
    changed.isTop = false;
    DBLatestFriend::batchSaveLatestFriend({changed});
    // "app-1" and isTop 1 survive although the record says "app-2" and false, while isLocalSession
    // goes from 0 back to 1. The milliseconds are stored as given. The doubled apostrophe is SQL's
    // way to write one inside a literal.
    QCOMPARE(m_db->value(QStringLiteral("SELECT time, lastcontent, issystemnotice, appkey, isTop, isLocalSession "
                                        "FROM latestfriendnew WHERE jid = 'u''1'")),
             QStringLiteral("2024-05-02 11:00:00.250|bye|1|app-1|1|1"));
    // "u2" was saved with null strings. They must arrive as empty text, as a comparison with NULL
    // in SQL is neither true nor false and such rows would drop out of filters.
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM latestfriendnew WHERE lastcontent IS NULL OR time IS NULL "
                                        "OR appkey IS NULL")),
             QStringLiteral("0"));
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBLatestFriend::batchSave_refusedRecordIsLoggedAndOthersSaved()
{
    QVERIFY(m_db->failWritesOf(QStringLiteral("latestfriendnew"), QStringLiteral("jid"), QStringLiteral("bad")));
    // The refused record stands between two good ones, so the case would notice both a rollback,
    // which loses "a", and an early stop, which loses "z".
    DBLatestFriend::batchSaveLatestFriend({latest(QStringLiteral("a"), QStringLiteral("t1")),
                                           latest(QStringLiteral("bad"), QStringLiteral("t2")),
                                           latest(QStringLiteral("z"), QStringLiteral("t3"))});
    QCOMPARE(m_db->rows(QStringLiteral("SELECT jid FROM latestfriendnew ORDER BY jid")),
             (QStringList{QStringLiteral("a"), QStringLiteral("z")}));
    // The function returns nothing, so the log line with the jid is the one sign a caller's
    // records were not all stored.
    QCOMPARE(m_db->log().count(LogLine::Error, QStringLiteral("DBLatestFriend::batchSaveLatestFriend,ERROR:")), 1);
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("jid=bad")));
}

void TestDBLatestFriend::batchSave_emptyAndSingle()
{
    // An empty list is accepted quietly: no row and, as the last check shows, no log line.
    DBLatestFriend::batchSaveLatestFriend({});
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM latestfriendnew")), QStringLiteral("0"));
    DBLatestFriend::batchSaveLatestFriend({latest(QStringLiteral("one"), QStringLiteral("t"))});
    QCOMPARE(m_db->value(QStringLiteral("SELECT jid FROM latestfriendnew")), QStringLiteral("one"));
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBLatestFriend::updateLatestMsg_data()
{
    QTest::addColumn<QString>("jid");
    QTest::addColumn<QStringList>("rows");
    // Besides text and time, the local-session flag moves from 0 to 1, while the row of "u2" stays
    // as it was.
    QTest::newRow("existing row") << "u1" << QStringList{"u1|new 'text'|2024-06-01 08:00:00|1", "u2|old|t0|0"};
    // The update does not fall back to an insert. A message for a contact without a row changes
    // nothing and, by the check at the end of the test, is not logged either.
    QTest::newRow("no row: nothing created") << "u3" << QStringList{"u1|old|t0|0", "u2|old|t0|0"};
}

void TestDBLatestFriend::updateLatestMsg()
{
    QFETCH(QString, jid);
    QFETCH(QStringList, rows);
    // The flag starts at 0 here so that its change to 1 becomes visible.
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO latestfriendnew (jid, lastcontent, time, isLocalSession) "
                                      "VALUES ('u1', 'old', 't0', 0), ('u2', 'old', 't0', 0)")));
    DBLatestFriend::updateLatestMsg(jid, QStringLiteral("new 'text'"), QStringLiteral("2024-06-01 08:00:00"));
    QCOMPARE(m_db->rows(QStringLiteral("SELECT jid, lastcontent, time, isLocalSession FROM latestfriendnew ORDER BY jid")),
             rows);
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBLatestFriend::deletes()
{
    DBLatestFriend::batchSaveLatestFriend({latest(QStringLiteral("u'1"), QStringLiteral("t")),
                                           latest(QStringLiteral("u2"), QStringLiteral("t")),
                                           latest(QStringLiteral("u3"), QStringLiteral("t"))});
    QVERIFY(DBLatestFriend::delLatestFriend(QStringLiteral("me"), QStringLiteral("u'1")));
    // Deleting a contact that is not listed still returns true.
    QVERIFY(DBLatestFriend::delLatestFriend(QStringLiteral("me"), QStringLiteral("nobody")));
    QCOMPARE(m_db->rows(QStringLiteral("SELECT jid FROM latestfriendnew ORDER BY jid")),
             (QStringList{QStringLiteral("u2"), QStringLiteral("u3")}));
    // The saved records name no owner, and "whoever" empties the table nevertheless: the first
    // argument does not limit what is deleted.
    QVERIFY(DBLatestFriend::delAllLatestFriend(QStringLiteral("whoever")));
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM latestfriendnew")), QStringLiteral("0"));
}

void TestDBLatestFriend::latestSessionTime_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("jid");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("key"); // empty: not listed

    // The threshold in these cases is midnight three months back. February has no 31st, so May 31
    // lands on the month's last day: the 29th in 2024, the 28th in 2023. The clock's 15:20 plays
    // no part.
    const QDateTime may31 = QDateTime(QDate(2024, 5, 31), QTime(15, 20));
    // A time equal to the threshold is left out; the next row, one millisecond later, is listed.
    QTest::newRow("exactly the threshold") << may31 << "u1" << "2024-02-29 00:00:00.000" << "";
    // The millisecond decides whether the row is listed, but the key is made from the whole
    // second.
    QTest::newRow("just after the threshold") << may31 << "u1" << "2024-02-29 00:00:00.001"
                                              << keyOf(QStringLiteral("2024-02-29 00:00:00"));
    QTest::newRow("the day before") << may31 << "u1" << "2024-02-28 23:59:59" << "";
    QTest::newRow("milliseconds ignored") << may31 << "u1" << "2024-05-30 10:00:00.123"
                                          << keyOf(QStringLiteral("2024-05-30 10:00:00"));
    QTest::newRow("whole seconds") << may31 << "u'1" << "2024-05-30 10:00:00" << keyOf(QStringLiteral("2024-05-30 10:00:00"));
    // A recent time does not help a row without a jid, which would otherwise give the result an
    // empty map key.
    QTest::newRow("empty jid") << may31 << "" << "2024-05-30 10:00:00" << "";
    // In UTC this is second 3471292800, which leaves 823674495, nine digits; the key must be
    // "0823674495".
    QTest::newRow("after 2074: still ten digits") << may31 << "u1" << "2080-01-01 00:00:00"
                                                  << keyOf(QStringLiteral("2080-01-01 00:00:00"));
    // Here the subtraction would go below zero. The key stops at ten zeros, which sorts such a row
    // as the newest.
    QTest::newRow("after 2106") << may31 << "u1" << "9999-01-01 00:00:00" << "0000000000";
    // A text that is no time still passes the age test and gets the zero key, so it too sorts as
    // newest. That fits a comparison of texts, where a letter stands after the digits.
    QTest::newRow("no time") << may31 << "u1" << "later" << "0000000000";
    // A common year shows that the day is clamped by the calendar and not fixed at the 29th.
    const QDateTime may31In2023 = QDateTime(QDate(2023, 5, 31), QTime(0, 0));
    QTest::newRow("2023: February's last day") << may31In2023 << "u1" << "2023-02-28 00:00:00.000" << "";
    QTest::newRow("2023: just after") << may31In2023 << "u1" << "2023-02-28 00:00:01"
                                      << keyOf(QStringLiteral("2023-02-28 00:00:01"));
}

void TestDBLatestFriend::latestSessionTime()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, jid);
    QFETCH(QString, time);
    QFETCH(QString, key);

    // The clock has to be fixed before the keys are read, because the threshold is reckoned from
    // it; with the real date the expected rows would soon fall out of range.
    CommonFun::setCurrentDateTimeForTest(now);
    DBLatestFriend::batchSaveLatestFriend({latest(jid, time)});
    QMap<QString, QString> expected;
    // An empty key in the table means that the map must be empty, not that it holds an empty
    // value.
    if (!key.isEmpty())
        expected.insert(jid, key);
    QCOMPARE(DBLatestFriend::getLatestSessionTime(true), expected);
    // The flag makes no difference to the result for these rows.
    QCOMPARE(DBLatestFriend::getLatestSessionTime(false), expected);
    // The length is checked on the expectation, but the comparisons above have already shown that
    // the returned key is equal to it.
    if (!key.isEmpty() && key != QLatin1String("0000000000"))
        QCOMPARE(key.size(), 10);
}

void TestDBLatestFriend::latestSessionTime_keysSortNewestFirst()
{
    CommonFun::setCurrentDateTimeForTest(QDateTime(QDate(2024, 5, 31), QTime(15, 20)));
    DBLatestFriend::batchSaveLatestFriend({latest(QStringLiteral("old"), QStringLiteral("2024-03-01 09:00:00")),
                                           latest(QStringLiteral("new"), QStringLiteral("2024-05-31 09:00:00")),
                                           latest(QStringLiteral("far"), QStringLiteral("2090-01-01 00:00:00"))});
    const QMap<QString, QString> keys = DBLatestFriend::getLatestSessionTime(true);
    QCOMPARE(keys.size(), 3);
    // Keys are compared as texts. In UTC "new" gives "2577821295" and "far" gives "0508055295";
    // without the leading zero, "508055295" would sort after it and the latest contact would come
    // last.
    QVERIFY(keys.value(QStringLiteral("far")) < keys.value(QStringLiteral("new")));
    QVERIFY(keys.value(QStringLiteral("new")) < keys.value(QStringLiteral("old")));
}

void TestDBLatestFriend::searchLatestFriend_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    // With no text, "friend" and "outside" drop out because of their roster flags, and "notknown"
    // because it has no roster entry.
    QTest::newRow("empty text: known non-friends only") << "" << QStringList{"stranger"};
    // The upper-case text finds the lower-case nicknames, so matching ignores case. "sysacc",
    // "KFCNL001", "of123" and "room9" carry the same nickname and must still be missing: the first
    // for its notice flag, the others for their jids.
    QTest::newRow("text: friends too, never the excluded kinds") << "NICK"
                                                               << QStringList{"friend", "outside", "stranger"};
    // "similar" is a decoy with "50x off" in its nickname. If the percent sign worked as a LIKE
    // wildcard, it would be found as well.
    QTest::newRow("percent is literal") << "50%" << QStringList{"stranger"};
    // The decoy's "axb" would match here if the underscore stood for any one character.
    QTest::newRow("underscore is literal") << "a_b" << QStringList{"friend"};
    QTest::newRow("pinyin") << "zhang" << QStringList{"outside"};
    QTest::newRow("first letters") << "zs" << QStringList{"outside"};
    QTest::newRow("account number") << "A-100" << QStringList{"friend"};
    QTest::newRow("no match") << "nobody" << QStringList{};
}

void TestDBLatestFriend::searchLatestFriend()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);

    // The roster gives the excluded kinds the nickname "nick" as well, so their absence comes from
    // the filter and not from a failed match. "notknown" is deliberately without an entry.
    QVERIFY(m_db->exec(
        {QStringLiteral("INSERT INTO latestfriendnew (jid, time, issystemnotice) VALUES "
                        "('friend', 't1', 0), ('outside', 't2', 0), ('stranger', 't3', 0), ('notknown', 't4', 0), "
                        "('sysacc', 't5', 1), ('KFCNL001', 't6', 0), ('of123', 't7', 0), ('room9', 't8', 0), "
                        "('similar', 't9', 0)"),
         QStringLiteral("INSERT INTO localfriendNew (jid, nickname, accountno, namePY, firstNameLatterPY, ismyfriend, "
                        "isoutsidefriend) VALUES "
                        "('friend', 'nick a_b', 'A-100', 'nick', 'n', 1, 0), "
                        "('outside', 'nick', 'A-200', 'zhangsan', 'zs', 0, 1), "
                        "('stranger', 'nick 50% off', 'A-300', 'nick', 'n', 0, 0), "
                        "('similar', 'axb 50x off', 'A-400', 'x', 'x', 1, 0), "
                        "('sysacc', 'nick', 'A-500', 'nick', 'n', 0, 0), "
                        "('KFCNL001', 'nick', 'A-600', 'nick', 'n', 0, 0), "
                        "('of123', 'nick', 'A-700', 'nick', 'n', 0, 0), "
                        "('room9', 'nick', 'A-800', 'nick', 'n', 0, 0)")}));

    // QMap returns its keys sorted, so the expected jids are in alphabetical order and say nothing
    // about recency. Both values of the flag must find the same contacts.
    QCOMPARE(DBLatestFriend::searchLatestFriend(text, true).keys(), found);
    QCOMPARE(DBLatestFriend::searchLatestFriend(text, false).keys(), found);
}

void TestDBLatestFriend::searchLatestFriend_mapsTheRosterEntry()
{
    QVERIFY(m_db->exec(
        {QStringLiteral("INSERT INTO latestfriendnew (jid, time, issystemnotice) VALUES ('u1', 't', 0)"),
         QStringLiteral("INSERT INTO localfriendNew (jid, nickname, accountuid, accountno, issys, photoname, isemployee, "
                        "companycode, mysetname, extension2, namePY, firstNameLatterPY, ismyfriend, isoutsidefriend) "
                        "VALUES ('u1', 'Zhang San', 'uid-1', 'A-1', 'S', 'p1.png', '0', 'C1', 'Boss', 'BS', "
                        "'zhangsan', 'zs', 1, 0)")}));
    // If nothing were found, value() would give a default record, and the jid check that follows
    // would catch it.
    const FriendData contact = DBLatestFriend::searchLatestFriend(QStringLiteral("zhang"), true).value(QStringLiteral("u1"));
    QCOMPARE(contact.jid, QStringLiteral("u1"));
    QCOMPARE(contact.vcard.nickname, QStringLiteral("Zhang San"));
    QCOMPARE(contact.vcard.accountuid, QStringLiteral("uid-1"));
    QCOMPARE(contact.vcard.accountno, QStringLiteral("A-1"));
    QCOMPARE(contact.vcard.photoName, QStringLiteral("p1.png"));
    // There is no such column in the inserted row, so the path is worked out while mapping. The
    // case asks for some path and does not fix which.
    QVERIFY(!contact.vcard.headImagePath.isEmpty());
    // The column holds the text '0', which has to become false; a test for non-empty text would
    // make it true.
    QCOMPARE(contact.vcard.isemployee, false);
    QCOMPARE(contact.vcard.companycode, QStringLiteral("C1"));
    QCOMPARE(contact.mysetname, QStringLiteral("Boss"));
    QCOMPARE(contact.extension2, QStringLiteral("BS"));
    QCOMPARE(contact.vcard.namePY, QStringLiteral("zhangsan"));
    QCOMPARE(contact.vcard.firstNameLatterPY, QStringLiteral("zs"));
}

void TestDBLatestFriend::searchLatestFriend_emptyTextListsAtMost1000Newest()
{
    // The recursive query numbers 1005 contacts, and the time text grows with the number. Zero
    // padding makes text order follow the numbers. The roster entries have both friend flags at 0,
    // as the search with empty text requires.
    QVERIFY(m_db->exec(
        {QStringLiteral("INSERT INTO latestfriendnew (jid, time, issystemnotice) "
                        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 1005) "
                        "SELECT printf('p%04d', x), printf('2024-01-01 %05d', x), 0 FROM n"),
         QStringLiteral("INSERT INTO localfriendNew (jid, nickname, ismyfriend, isoutsidefriend) "
                        "SELECT jid, 'n', 0, 0 FROM latestfriendnew")}));
    const QMap<QString, FriendData> found = DBLatestFriend::searchLatestFriend(QString(), true);
    QCOMPARE(found.size(), 1000);
    // 1005 rows less the limit of 1000 leaves five out, and they must be the oldest, "p0001" to
    // "p0005". A limit taken before sorting by time could drop others.
    for (int i = 1; i <= 5; ++i)
        QVERIFY(!found.contains(QStringLiteral("p%1").arg(i, 4, 10, QLatin1Char('0'))));
    QVERIFY(found.contains(QStringLiteral("p1005")));
}

void TestDBLatestFriend::recentChatJidList_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("jids");
    // The jid filter minds case: "KFCNL9" and "xsystemx" are left out, while "kfcnl1" and "System"
    // stay. Jids with "newfriend", "notify" or "sysmsg", the empty jid and the notice row of "bob"
    // are dropped as well.
    QTest::newRow("type 0: rooms taken") << 0 << QStringList{"alice", "room1", "ofabc", "System", "kfcnl1"};
    // Type 1 also drops "room1" and "ofabc"; the rest is the same as for type 0.
    QTest::newRow("type 1: no rooms") << 1 << QStringList{"alice", "System", "kfcnl1"};
}

void TestDBLatestFriend::recentChatJidList()
{
    QFETCH(int, type);
    QFETCH(QStringList, jids);
    // The times run down from t99 to t87 in the order of insertion, so the expected lists are
    // newest first.
    QVERIFY(m_db->exec(QStringLiteral(
        "INSERT INTO latestfriendnew (jid, time, issystemnotice) VALUES "
        "('alice', 't99', 0), ('room1', 't98', 0), ('ofabc', 't97', 0), ('KFCNL9', 't96', 0), ('xsystemx', 't95', 0), "
        "('newfriend', 't94', 0), ('cnotify1', 't93', 0), ('sysmsg2', 't92', 0), ('lnotify3', 't91', 0), "
        "('System', 't90', 0), ('', 't89', 0), ('bob', 't88', 1), ('kfcnl1', 't87', 0)")));
    QCOMPARE(DBLatestFriend::getRecentChatJidList(type), jids);
}

void TestDBLatestFriend::recentChatJidList_stopsAt50()
{
    // Two-digit numbers keep the text order of the times equal to their number order, up to t60 as
    // the newest.
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO latestfriendnew (jid, time, issystemnotice) "
                                      "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 60) "
                                      "SELECT printf('u%02d', x), printf('t%02d', x), 0 FROM n")));
    const QStringList jids = DBLatestFriend::getRecentChatJidList(0);
    QCOMPARE(jids.size(), 50);
    QCOMPARE(jids.first(), QStringLiteral("u60"));
    // Fifty of sixty rows, newest first, run from u60 down to u11; the ten oldest are cut off.
    QCOMPARE(jids.last(), QStringLiteral("u11"));
}

void TestDBLatestFriend::catalogueReads()
{
    // The rows cover a full record, one with NULL message and appkey, a jid with a capital letter,
    // and an empty jid.
    QVERIFY(m_db->exec(QStringLiteral(
        "INSERT INTO latestfriendnew (jid, time, lastcontent, issystemnotice, appkey, isTop) VALUES "
        "('cat', '2024-01-03 00:00:00', 'meow', 1, 'k1', 1), ('Cow', '2024-01-02 00:00:00', NULL, 0, NULL, 0), "
        "('dog', '2024-01-01 00:00:00', 'woof', 0, 'k3', 0), ('', '2024-01-04 00:00:00', '', 0, '', 0)")));

    // The empty jid is part of this list, unlike in the recent-chat list, so callers have to
    // expect it.
    QCOMPARE(DBLatestFriend::getLatestFriendJidList(),
             (QStringList{QString(), QStringLiteral("cat"), QStringLiteral("Cow"), QStringLiteral("dog")}));

    const QMap<QString, DBFriendData> withC = DBLatestFriend::getLatestFriendJidLikeC();
    // Both spellings of the letter are found, and "dog" is not. The map sorts by character code,
    // which puts the capital "C" first.
    QCOMPARE(withC.keys(), (QStringList{QStringLiteral("Cow"), QStringLiteral("cat")}));
    QCOMPARE(withC.value(QStringLiteral("cat")).lastcontent, QStringLiteral("meow"));
    QCOMPARE(withC.value(QStringLiteral("Cow")).time, QStringLiteral("2024-01-02 00:00:00"));
    // The stored NULL must come back as an empty but non-null string.
    QVERIFY(!withC.value(QStringLiteral("Cow")).lastcontent.isNull());

    const DBFriendData cat = DBLatestFriend::getLatestFriendByJid(QStringLiteral("cat"));
    QCOMPARE(cat.jid, QStringLiteral("cat"));
    QCOMPARE(cat.time, QStringLiteral("2024-01-03 00:00:00"));
    // The time is handed out twice, in its own field and in rowText3, and the two must agree.
    QCOMPARE(cat.rowText3, cat.time);
    QCOMPARE(cat.lastcontent, QStringLiteral("meow"));
    QVERIFY(cat.issystemnotice);
    QCOMPARE(cat.appkey, QStringLiteral("k1"));
    QVERIFY(cat.isTop);
    const MessageData message = DBLatestFriend::getLatestMessage(QStringLiteral("cat"));
    QCOMPARE(message.timeText, QStringLiteral("2024-01-03 00:00:00"));
    QCOMPARE(message.contentText, QStringLiteral("meow"));
    // For an unknown jid a default message comes back, with its kind unchanged. The apostrophe
    // checks that the lookup copes with quotes.
    const MessageData noMessage = DBLatestFriend::getLatestMessage(QStringLiteral("it's"));
    QVERIFY(noMessage.timeText.isEmpty());
    QVERIFY(noMessage.contentText.isEmpty());
    QCOMPARE(noMessage.kind, MessageData().kind);

    // No match gives a default record; the empty jid is how a caller recognises it.
    const DBFriendData none = DBLatestFriend::getLatestFriendByJid(QStringLiteral("it's"));
    QVERIFY(none.jid.isEmpty());
    QVERIFY(!none.isTop);
}

void TestDBLatestFriend::latestFriendPage_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("rows"); // jid|time

    // Row "b" is stored with ".456" and returned without it. Row "x" holds no valid time: it is
    // still listed, with an empty time, and comes last since its text "0000 bad" sorts below the
    // dates.
    QTest::newRow("all") << 10 << 0
                         << QStringList{"c|2024-01-03 08:00:00", "b|2024-01-02 08:00:00", "a|2024-01-01 08:00:00", "x|"};
    // Offset 1 skips "c", the newest, and limit 2 takes "b" and "a".
    QTest::newRow("page") << 2 << 1 << QStringList{"b|2024-01-02 08:00:00", "a|2024-01-01 08:00:00"};
    // An offset beyond the four rows gives an empty page, which a caller can take as the end.
    QTest::newRow("past the end") << 5 << 9 << QStringList{};
}

void TestDBLatestFriend::latestFriendPage()
{
    QFETCH(int, limit);
    QFETCH(int, offset);
    QFETCH(QStringList, rows);
    QVERIFY(m_db->exec(QStringLiteral(
        "INSERT INTO latestfriendnew (jid, time, lastcontent, issystemnotice, appkey, isTop) VALUES "
        "('a', '2024-01-01 08:00:00', 'x', 0, 'k', 1), ('b', '2024-01-02 08:00:00.456', 'y', 1, 'k', 0), "
        "('c', '2024-01-03 08:00:00', 'z', 0, 'k', 0), ('x', '0000 bad', 'w', 0, 'k', 0)")));
    QStringList found;
    const QVector<DBFriendData> page = DBLatestFriend::getLatestFriendPage(limit, offset);
    for (const DBFriendData &record : page)
        found << record.jid + QLatin1Char('|') + record.time;
    QCOMPARE(found, rows);
    // Flags are checked against the jid and not by position, so the same loop serves whichever
    // rows the page holds. For the empty page it does nothing.
    for (const DBFriendData &record : page) {
        QCOMPARE(record.isTop, record.jid == QLatin1String("a"));
        QCOMPARE(record.issystemnotice, record.jid == QLatin1String("b"));
        QCOMPARE(record.appkey, QStringLiteral("k"));
    }
}

void TestDBLatestFriend::recentContactJidPage()
{
    QVERIFY(m_db->exec(QStringLiteral(
        "INSERT INTO latestfriendnew (jid, time, issystemnotice) VALUES "
        "('a', 't9', 0), ('b''q', 't8', 0), ('c', 't7', 0), ('d', 't6', 0), ('mySystemX', 't5', 0), "
        "('kfcnl2', 't4', 0), ('vroom1', 't3', 0), ('notice', 't2', 1), ('e', 't1', 0)")));
    // Four rows drop out: "mySystemX", "kfcnl2", "vroom1" and the notice. The filter is stricter
    // than that of the recent-chat list, which keeps "System" and "kfcnl1" and, for type 0, rooms.
    QCOMPARE(DBLatestFriend::getRecentContactJidPage(10, 0, {}),
             (QVector<QString>{QStringLiteral("a"), QStringLiteral("b'q"), QStringLiteral("c"), QStringLiteral("d"),
                               QStringLiteral("e")}));
    // The exclusion comes before paging: without "b'q" the list is a, c, d, e, and skipping one
    // and taking two gives c and d. Excluding afterwards would cut the page b'q, c down to one
    // entry.
    QCOMPARE(DBLatestFriend::getRecentContactJidPage(2, 1, {QStringLiteral("b'q")}),
             (QVector<QString>{QStringLiteral("c"), QStringLiteral("d")}));
    // Excluding the first and the last entry shows that a list of several jids is honoured in
    // full.
    QCOMPARE(DBLatestFriend::getRecentContactJidPage(10, 0, {QStringLiteral("a"), QStringLiteral("e")}),
             (QVector<QString>{QStringLiteral("b'q"), QStringLiteral("c"), QStringLiteral("d")}));
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBLatestFriend::searchLatestFriendAndRoom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("exclude");
    QTest::addColumn<QStringList>("found"); // jid|display name|icon, newest first

    // One search covers contact nicknames and room names. The room comes first because its time t9
    // is newer than t8, and its name and icon come from the room table.
    QTest::newRow("contacts and rooms") << "team" << QStringList{}
                                        << QStringList{"room1|Team Room|r.png", "u1|Teammate|u1.png"};
    QTest::newRow("by pinyin") << "tuandui" << QStringList{} << QStringList{"room1|Team Room|r.png"};
    // "it's" matches no row; it is there to put an apostrophe into the exclusion list.
    QTest::newRow("excluded") << "team" << QStringList{"room1", "it's"} << QStringList{"u1|Teammate|u1.png"};
    // "u4" is the decoy for this row and the next: "1000 surely axb" would match "100%" and "a_b"
    // if the signs were taken as wildcards.
    QTest::newRow("percent is literal") << "100%" << QStringList{} << QStringList{"u2|100% sure|"};
    QTest::newRow("underscore is literal") << "a_b" << QStringList{} << QStringList{"u3|a_b|"};
    // A slash must match itself. If it served as the LIKE escape sign without being escaped in
    // turn, this search would miss "u5".
    QTest::newRow("slash is plain") << "a/b" << QStringList{} << QStringList{"u5|a/b|"};
    // Both rows named "hidden" match the text, but one has the notice flag and the other a
    // customer-service jid.
    QTest::newRow("never notices or customer service") << "hidden" << QStringList{} << QStringList{};
}

void TestDBLatestFriend::searchLatestFriendAndRoom()
{
    QFETCH(QString, text);
    QFETCH(QStringList, exclude);
    QFETCH(QStringList, found);

    QVERIFY(m_db->exec(
        {QStringLiteral("INSERT INTO latestfriendnew (jid, time, issystemnotice) VALUES "
                        "('room1', 't9', 0), ('u1', 't8', 0), ('u2', 't7', 0), ('u3', 't6', 0), ('u4', 't5', 0), "
                        "('u5', 't4', 0), ('sys', 't3', 1), ('KFCNL7', 't2', 0)"),
         QStringLiteral("INSERT INTO localfriendNew (jid, nickname, namePY, photoname) VALUES "
                        "('u1', 'Teammate', 'duiyou', 'u1.png'), ('u2', '100% sure', 'x', ''), "
                        "('u3', 'a_b', 'x', ''), ('u4', '1000 surely axb', 'x', ''), ('u5', 'a/b', 'x', ''), "
                        "('sys', 'hidden', 'x', ''), ('KFCNL7', 'hidden', 'x', '')"),
         QStringLiteral("INSERT INTO mucrecord (roomJid, roomName, namePY, headImage) VALUES "
                        "('room1', 'Team Room', 'tuandui', 'r.png')")}));
    QStringList result;
    // The records come in a list and are compared in their given order, so this case checks
    // recency as well, which the map of searchLatestFriend cannot show. An empty icon leaves a
    // trailing "|".
    for (const DBFriendData &record : DBLatestFriend::searchLatestFriendAndRoom(text, exclude))
        result << record.jid + QLatin1Char('|') + record.displayname + QLatin1Char('|') + record.icon;
    QCOMPARE(result, found);
}

void TestDBLatestFriend::missingTable_isLoggedAndReportedEmpty()
{
    // The table is dropped on an open database, so the calls below reach it and fail there.
    QVERIFY(m_db->exec(QStringLiteral("DROP TABLE latestfriendnew")));
    DBLatestFriend::batchSaveLatestFriend({latest(QStringLiteral("a"), QStringLiteral("t"))});
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLatestFriend::batchSaveLatestFriend,ERROR:")));
    DBLatestFriend::updateLatestMsg(QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("t"));
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLatestFriend::updateLatestMsg() ERROR:")));
    // The deletes report the failure by returning false, the opposite of the true they give for a
    // jid that is merely absent.
    QVERIFY(!DBLatestFriend::delLatestFriend(QString(), QStringLiteral("a")));
    QVERIFY(!DBLatestFriend::delAllLatestFriend(QString()));
    // From here on the reads return empty results or default records, just as they would for a
    // table without rows, so a caller has to look at the log to learn of the failure.
    QVERIFY(DBLatestFriend::getLatestSessionTime(true).isEmpty());
    QVERIFY(DBLatestFriend::searchLatestFriend(QString(), true).isEmpty());
    QVERIFY(DBLatestFriend::searchLatestFriend(QStringLiteral("x"), false).isEmpty());
    QVERIFY(DBLatestFriend::getLatestFriendJidList().isEmpty());
    QVERIFY(DBLatestFriend::getLatestFriendJidLikeC().isEmpty());
    QVERIFY(DBLatestFriend::getRecentChatJidList(0).isEmpty());
    QVERIFY(DBLatestFriend::getLatestFriendPage(10, 0).isEmpty());
    QVERIFY(DBLatestFriend::getLatestFriendByJid(QStringLiteral("a")).jid.isEmpty());
    QVERIFY(DBLatestFriend::getLatestMessage(QStringLiteral("a")).contentText.isEmpty());
    // A jid is passed for exclusion so that the form of the query with an exclusion list is tried
    // on the missing table too.
    QVERIFY(DBLatestFriend::getRecentContactJidPage(10, 0, {QStringLiteral("b")}).isEmpty());
    QVERIFY(DBLatestFriend::searchLatestFriendAndRoom(QStringLiteral("a"), {}).isEmpty());
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLatestFriend::getRecentChatJidList() ERROR:")));
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLatestFriend::searchLatestFriendAndRoom() ERROR:")));
}

// This source file defines a Q_OBJECT class, which is why its moc output is included after the
// last line of code.
FRIENDMGR_TEST_MAIN(TestDBLatestFriend)
#include "tst_dblatestfriend.moc"
