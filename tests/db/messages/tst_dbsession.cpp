// The session table: batch saves that insert or rewrite with their range-list
// texts, deletes, the reads and the last-local-read test.

#include <QThread>
#include <QtTest>

#include "db/messages/DBSession.h"
#include "tests/db/messages/SessionTestFiles.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Runs DBSession against a session table that SessionTestFiles sets up, and checks three things:
// the row texts stored, the SessionData read back and the error log. A test first asks ready(),
// then saves through batchSaveSession() or inserts raw SQL where a text must get past the save
// code, and then compares. session() builds a filled record, compareSessions() checks a record
// field by field, and kRowQuery lists the columns in the order the expected row texts use, so the
// query and those texts must change together.
const QString kRowQuery = QStringLiteral(
    "SELECT sessionId, localDelete, serverDelete, localRead, serverRead, localReadStatus, serverReadStatus, archSeq, "
    "startSeq, endSeq, maxSeq, recall, noticeid, noticestatus, atList FROM message_session ORDER BY sessionId");

// The range lists all differ from one another, so two swapped range columns would show in the
// stored row. They mix single numbers with ranges, because the two are written differently: {1-3,
// 7} becomes "1-3,7".
SessionData session(const QString &id)
{
    SessionData data;
    data.sessionId = id;
    data.localDelete = {SeqRange(1, 3), SeqRange(7)};
    data.serverDelete = {SeqRange(2)};
    // A range whose two ends are equal must be stored as the single number "1", not as "1-1".
    data.localRead = {SeqRange(1, 1), SeqRange(3, 5)};
    data.serverRead = {SeqRange(4, 9)};
    data.localReadStatus = {SeqRange(5)};
    data.serverReadStatus = {SeqRange(6, 8)};
    data.archSeq = 11;
    data.startSeq = 1;
    data.endSeq = 40;
    // Larger than 32 bits can hold, so a narrowing conversion on the way in or out would change
    // it.
    data.maxSeq = 9000000000LL;
    data.recall = {SeqRange(12), SeqRange(14, 15)};
    // The quote would end a text literal early if the value were pasted into the SQL unescaped.
    data.noticeid = QStringLiteral("n'1");
    data.noticestatus = true;
    data.atList = QStringLiteral("u1,u2");
    return data;
}

// A failing QCOMPARE marks the running test as failed but returns from this helper alone, so the
// calling test goes on with its next statement.
void compareSessions(const SessionData &actual, const SessionData &expected)
{
    QCOMPARE(actual.sessionId, expected.sessionId);
    QCOMPARE(actual.localDelete, expected.localDelete);
    QCOMPARE(actual.serverDelete, expected.serverDelete);
    QCOMPARE(actual.localRead, expected.localRead);
    QCOMPARE(actual.serverRead, expected.serverRead);
    QCOMPARE(actual.localReadStatus, expected.localReadStatus);
    QCOMPARE(actual.serverReadStatus, expected.serverReadStatus);
    QCOMPARE(actual.archSeq, expected.archSeq);
    QCOMPARE(actual.startSeq, expected.startSeq);
    QCOMPARE(actual.endSeq, expected.endSeq);
    QCOMPARE(actual.maxSeq, expected.maxSeq);
    QCOMPARE(actual.recall, expected.recall);
    QCOMPARE(actual.noticeid, expected.noticeid);
    QCOMPARE(actual.noticestatus, expected.noticestatus);
    QCOMPARE(actual.atList, expected.atList);
}

QString rangeText(const SeqRangeList &ranges)
{
    return ranges.toString();
}

} // namespace


// Qt Test runs a slot ending in _data just before the slot of the same name and calls that slot
// once for each row. Being declared in a source file, the class needs the .moc include at the end.
class TestDBSession : public QObject
{
    Q_OBJECT

private slots:
    void batchSave_insertsWithColumnTexts();
    void batchSave_sameIdTwice_insertsThenUpdates();
    void batchSave_emptyLists_storeNull();
    void batchSave_onWorkerThreadAndRightNow();
    void batchSave_failingRecord_loggedOthersStored();
    void batchSave_emptyBatch();
    void readBack_roundTrip();
    void readBack_columnTexts_data();
    void readBack_columnTexts();
    void negativeRange_isLogged();
    void deleteSession();
    void deleteSession_failureLogged();
    void getSessionData_missing();
    void getSessionDataList();
    void isLastLocalReadSeq_data();
    void isLastLocalReadSeq();
    void closedDatabase();
};

// Pins the exact text of each column for one new row: range lists joined by commas, the flag as 1
// and the quote in noticeid stored as it is.
void TestDBSession::batchSave_insertsWithColumnTexts()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBSession::batchSaveSession({session(QStringLiteral("s1"))}, false));
    QCOMPARE(files.rows(SessionTestFiles::Session, kRowQuery),
             QStringList{QStringLiteral("s1|1-3,7|2|1,3-5|4-9|5|6-8|11|1|40|9000000000|12,14-15|n'1|1|u1,u2")});
    QVERIFY(files.log().texts().isEmpty());
}

// The second record finds the row that the first one has just inserted in the same batch, so it
// must rewrite that row instead of failing or adding another.
void TestDBSession::batchSave_sameIdTwice_insertsThenUpdates()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    SessionData second = session(QStringLiteral("s1"));
    second.localRead = {SeqRange(1, 20)};
    second.noticestatus = false;
    second.maxSeq = 21;
    QVERIFY(DBSession::batchSaveSession({session(QStringLiteral("s1")), second}, false));
    // A single row with the later values, 1-20, 21 and 0, shows that the last record of a batch
    // wins.
    QCOMPARE(files.rows(SessionTestFiles::Session, QStringLiteral("SELECT sessionId, localRead, maxSeq, noticestatus "
                                                                  "FROM message_session")),
             QStringList{QStringLiteral("s1|1-20|21|0")});
}

// Empty lists and empty strings are stored as NULL rather than as empty text, while the numbers
// and the flag are stored as 0.
void TestDBSession::batchSave_emptyLists_storeNull()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    SessionData empty;
    empty.sessionId = QStringLiteral("s2");
    QVERIFY(DBSession::batchSaveSession({empty}, false));
    QCOMPARE(files.rows(SessionTestFiles::Session, kRowQuery),
             QStringList{QStringLiteral("s2|<null>|<null>|<null>|<null>|<null>|<null>|0|0|0|0|<null>|<null>|0|<null>")});
    // The NULL columns must come back as empty lists and strings, equal to a record that was never
    // filled.
    const SessionData read = DBSession::getSessionData(QStringLiteral("s2"));
    compareSessions(read, empty);
}

// Saves with both values of bSaveRightNow from a second thread, then once more from the test
// thread.
void TestDBSession::batchSave_onWorkerThreadAndRightNow()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    // The worker writes on its own thread's connection; with bSaveRightNow
    // the getter of the host's connection serves that thread as well.
    bool pooled = false;
    bool rightNow = false;
    // The lambda writes its results into locals by reference and leaves the checks to the test
    // thread, because a QVERIFY that fails inside it would return from the lambda alone.
    QThread *worker = QThread::create([&] {
        pooled = DBSession::batchSaveSession({session(QStringLiteral("w1"))}, false);
        rightNow = DBSession::batchSaveSession({session(QStringLiteral("w2"))}, true);
    });
    worker->start();
    // The two flags may be read only once the thread has ended; the wait is limited to 30 seconds
    // so that a blocked save fails the test instead of hanging it.
    QVERIFY(worker->wait(30000));
    // The caller owns a thread made by QThread::create(), and it may be deleted only after it has
    // finished.
    delete worker;
    QVERIFY(pooled);
    QVERIFY(rightNow);
    // Both rows written by the worker must be visible to a read on the test thread.
    QCOMPARE(DBSession::getAllSessionData().size(), 2);
    // On the test thread, the host's main connection.
    QVERIFY(DBSession::batchSaveSession({session(QStringLiteral("m1"))}, true));
    // The outer parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    QCOMPARE(files.rows(SessionTestFiles::Session, QStringLiteral("SELECT sessionId FROM message_session ORDER BY 1")),
             (QStringList{QStringLiteral("m1"), QStringLiteral("w1"), QStringLiteral("w2")}));
}

// One refused record makes the whole call return false, but it neither stops the batch nor undoes
// the others. The bad record stands in the middle, so finding "c" proves that the save went on
// after the failure and finding "a" proves that the earlier write was kept.
void TestDBSession::batchSave_failingRecord_loggedOthersStored()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(files.failWritesWhere(SessionTestFiles::Session, QStringLiteral("message_session"),
                                  QStringLiteral("sessionId"), QStringLiteral("bad")));
    QVERIFY(!DBSession::batchSaveSession(
        {session(QStringLiteral("a")), session(QStringLiteral("bad")), session(QStringLiteral("c"))}, false));
    QCOMPARE(files.rows(SessionTestFiles::Session, QStringLiteral("SELECT sessionId FROM message_session ORDER BY 1")),
             (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBSession::batchSaveSession() ERROR:")));
    // The line names the session and carries the database's own error text, so the failed record
    // can be found from the log.
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("sessionId=bad，数据库错误:refused by test")));
    QCOMPARE(files.log().count(LogLine::Error, QString()), 1);
}

// Nothing to save counts as success, not as an error, and leaves no trace in the table or the log.
void TestDBSession::batchSave_emptyBatch()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBSession::batchSaveSession({}, false));
    QVERIFY(DBSession::getAllSessionData().isEmpty());
    QVERIFY(files.log().texts().isEmpty());
}

void TestDBSession::readBack_roundTrip()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    const SessionData first = session(QStringLiteral("s1"));
    SessionData second = session(QStringLiteral("s2"));
    // With these two cleared, the second record checks that empty strings next to filled columns
    // come back empty.
    second.noticeid.clear();
    second.atList.clear();
    QVERIFY(DBSession::batchSaveSession({first, second}, false));

    compareSessions(DBSession::getSessionData(QStringLiteral("s1")), first);
    QList<SessionData> all = DBSession::getAllSessionData();
    QCOMPARE(all.size(), 2);
    // The test does not rely on the order of getAllSessionData(), so it sorts before comparing by
    // position.
    std::sort(all.begin(), all.end(), [](const SessionData &a, const SessionData &b) { return a.sessionId < b.sessionId; });
    compareSessions(all.at(0), first);
    compareSessions(all.at(1), second);
}

// Each row puts a raw text into one column and names what the read must make of it. A piece that
// is no valid number or range reads as 0 and stays in the list: "2,,5" gives three entries, 2, 0
// and 5.
void TestDBSession::readBack_columnTexts_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");   // ranges as text, or the number or flag read

    QTest::newRow("single") << "localDelete" << "7" << "7";
    QTest::newRow("range") << "localDelete" << "3-5" << "3-5";
    QTest::newRow("not a number") << "serverDelete" << "x" << "0";
    QTest::newRow("three parts") << "localRead" << "1-2-3" << "0";
    QTest::newRow("blanks around numbers") << "serverRead" << "4 - 6" << "4-6";
    QTest::newRow("empty piece") << "recall" << "2,,5" << "2,0,5";
    // A minus sign is not accepted in a range text, whereas the plain number column maxSeq below
    // does take -4.
    QTest::newRow("negative") << "localReadStatus" << "-5" << "0";
    // Only 1 sets the flag in these rows; another non-zero number leaves it clear.
    QTest::newRow("notice status 2") << "noticestatus" << "2" << "false";
    QTest::newRow("notice status 1") << "noticestatus" << "1" << "true";
    // The leading digits are not salvaged: the result is 0, not 12.
    QTest::newRow("number with letters") << "archSeq" << "12a" << "0";
    QTest::newRow("negative number") << "maxSeq" << "-4" << "-4";
}

void TestDBSession::readBack_columnTexts()
{
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    SessionTestFiles files;
    QVERIFY(files.ready());
    // Goes around batchSaveSession(), which would not write such texts. The stored text is pasted
    // between quotes, so a data row must not contain a single quote.
    QVERIFY(files.exec(SessionTestFiles::Session,
                       QStringLiteral("INSERT INTO message_session (sessionId, %1) VALUES ('s1', '%2')")
                           .arg(column, stored)));
    const SessionData read = DBSession::getSessionData(QStringLiteral("s1"));
    // Turns the fields into texts so that one comparison serves ranges, numbers and the flag. A
    // data row for a column with no entry here would be compared with an empty string.
    const QMap<QString, QString> values = {
        {QStringLiteral("localDelete"), rangeText(read.localDelete)},
        {QStringLiteral("serverDelete"), rangeText(read.serverDelete)},
        {QStringLiteral("localRead"), rangeText(read.localRead)},
        {QStringLiteral("serverRead"), rangeText(read.serverRead)},
        {QStringLiteral("localReadStatus"), rangeText(read.localReadStatus)},
        {QStringLiteral("recall"), rangeText(read.recall)},
        {QStringLiteral("noticestatus"), read.noticestatus ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("archSeq"), QString::number(read.archSeq)},
        {QStringLiteral("maxSeq"), QString::number(read.maxSeq)},
    };
    QCOMPARE(values.value(column), expected);
}

// A negative range is reported in the log, yet the save still succeeds and writes "-5". Range
// texts read "-5" as 0, as the "negative" row above shows, so the log is where the lost value can
// be noticed.
void TestDBSession::negativeRange_isLogged()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    SessionData data;
    data.sessionId = QStringLiteral("neg");
    data.localDelete = {SeqRange(-5, -5)};
    QVERIFY(DBSession::batchSaveSession({data}, false));
    QCOMPARE(files.rows(SessionTestFiles::Session, QStringLiteral("SELECT localDelete FROM message_session")),
             QStringList{QStringLiteral("-5")});
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("negative sequence range -5 cannot be stored. "
                                                                "sessionId=neg")));
}

// Deleting an unknown or an empty id succeeds, removes nothing and logs nothing; the true result
// means that no error occurred, not that a row was there.
void TestDBSession::deleteSession()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBSession::batchSaveSession({session(QStringLiteral("s1")), session(QStringLiteral("s2"))}, false));
    QVERIFY(DBSession::deleteSession(QStringLiteral("s1")));
    QVERIFY(DBSession::deleteSession(QStringLiteral("nobody")));
    QVERIFY(DBSession::deleteSession(QString()));
    QCOMPARE(files.rows(SessionTestFiles::Session, QStringLiteral("SELECT sessionId FROM message_session")),
             QStringList{QStringLiteral("s2")});
    QVERIFY(files.log().texts().isEmpty());
}

void TestDBSession::deleteSession_failureLogged()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBSession::batchSaveSession({session(QStringLiteral("s1"))}, false));
    // Set up after the save, because the same block would refuse the insert of s1 as well.
    QVERIFY(files.failWritesWhere(SessionTestFiles::Session, QStringLiteral("message_session"),
                                  QStringLiteral("sessionId"), QStringLiteral("s1")));
    QVERIFY(!DBSession::deleteSession(QStringLiteral("s1")));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBSession::deleteSession(),ERROR:删除区间信息失败."
                                                                "sessionId=s1，数据库错误:refused by test")));
    QCOMPARE(DBSession::getAllSessionData().size(), 1);
}

// No match gives a default SessionData, so a caller recognises a missing session by its empty
// sessionId.
void TestDBSession::getSessionData_missing()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBSession::batchSaveSession({session(QStringLiteral("s1"))}, false));
    compareSessions(DBSession::getSessionData(QStringLiteral("other")), SessionData());
    compareSessions(DBSession::getSessionData(QString()), SessionData());
}

// Ids without a row, such as "zz", are left out of the result without a placeholder, so the result
// may be shorter than the request and cannot be matched to it by position.
void TestDBSession::getSessionDataList()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBSession::batchSaveSession(
        {session(QStringLiteral("a")), session(QStringLiteral("b'q")), session(QStringLiteral("c"))}, false));
    QList<SessionData> found =
        DBSession::getSessionDataList({QStringLiteral("c"), QStringLiteral("b'q"), QStringLiteral("zz")});
    QStringList ids;
    for (const SessionData &data : found)
        ids.append(data.sessionId);
    ids.sort();
    QCOMPARE(ids, (QStringList{QStringLiteral("b'q"), QStringLiteral("c")}));
    // first() is valid here because the comparison above has already proved that two records came
    // back.
    compareSessions(found.first(), session(found.first().sessionId));
    QVERIFY(DBSession::getSessionDataList({}).isEmpty());
}

// The answer is true only for the end of the last range when the list has more than one range:
// with "1-3,5-9", 9 gives true and 8 gives false, while with "5-9" alone even 9 gives false.
void TestDBSession::isLastLocalReadSeq_data()
{
    QTest::addColumn<QString>("localRead");
    QTest::addColumn<QString>("sessionId");
    QTest::addColumn<qlonglong>("seq");
    QTest::addColumn<bool>("expected");

    // The LL suffix is needed, since Qt Test requires the type of a value to match its column,
    // here qlonglong.
    QTest::newRow("one range") << "5-9" << "s1" << 9LL << false;
    QTest::newRow("two ranges, last end") << "1-3,5-9" << "s1" << 9LL << true;
    QTest::newRow("two ranges, other") << "1-3,5-9" << "s1" << 8LL << false;
    QTest::newRow("no row") << "1-3,5-9" << "other" << 9LL << false;
    QTest::newRow("empty id") << "1-3,5-9" << "" << 9LL << false;
}

void TestDBSession::isLastLocalReadSeq()
{
    QFETCH(QString, localRead);
    QFETCH(QString, sessionId);
    QFETCH(qlonglong, seq);
    QFETCH(bool, expected);
    SessionTestFiles files;
    QVERIFY(files.ready());
    // The row is always s1; the data rows vary the id that is asked for, which covers the missing
    // and the empty session.
    QVERIFY(files.exec(SessionTestFiles::Session,
                       QStringLiteral("INSERT INTO message_session (sessionId, localRead) VALUES ('s1', '%1')")
                           .arg(localRead)));
    QCOMPARE(DBSession::isLastLocalReadSeq(sessionId, seq), expected);
}

// With the files closed, writes return false and reads return their empty value, the same as for a
// session that is not stored. Only the log tells the two cases apart.
void TestDBSession::closedDatabase()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    // Comes after ready() has succeeded, so the failures below come from the closing and not from
    // a faulty setup.
    files.closeAll();
    QVERIFY(!DBSession::batchSaveSession({session(QStringLiteral("s1"))}, false));
    QVERIFY(!DBSession::batchSaveSession({session(QStringLiteral("s1"))}, true));
    QVERIFY(!DBSession::deleteSession(QStringLiteral("s1")));
    QVERIFY(DBSession::getAllSessionData().isEmpty());
    compareSessions(DBSession::getSessionData(QStringLiteral("s1")), SessionData());
    QVERIFY(DBSession::getSessionDataList({QStringLiteral("s1")}).isEmpty());
    QVERIFY(!DBSession::isLastLocalReadSeq(QStringLiteral("s1"), 9));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBSession::deleteSession(),ERROR:")));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBSession::getAllSessionData() ERROR:")));
}

FRIENDMGR_TEST_MAIN(TestDBSession)
#include "tst_dbsession.moc"
