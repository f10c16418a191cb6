// The roster worker: which delivered small vCards count as changed, which
// fields they bring into the held record, and that the work runs on the
// worker's own thread until the worker is released.

#include "plugin/FriendDataThreadOperate.h"
#include "records/RecordMetaTypes.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds the record the roster already holds before a delivery. Its friend flag, group, remark,
// full version 12 and department are the fields a small vCard must leave alone, and smallVersion
// is the number a delivered small version is compared with.
FriendData held(const QString &jid, int smallVersion)
{
    FriendData entry(jid);
    entry.ismyfriend = true;
    entry.groupid = QStringLiteral("g1");
    entry.groupName = QStringLiteral("Team");
    entry.mysetname = QStringLiteral("remark");
    entry.vcard.samllversion = smallVersion;
    entry.vcard.fullversion = 12;
    entry.vcard.department = QStringLiteral("R&D");
    entry.vcard.nickname = QStringLiteral("old");
    return entry;
}

// Builds a record as a small vCard delivery brings it. The friend flag, group, full version 99 and
// department differ from those in held(), so a merge that copied too much would fail the
// comparisons. The nickname contains the jid, which shows whose delivery ended up in a record.
FriendData delivered(const QString &jid, int smallVersion, const QString &company = QString(),
                     const QString &accountNo = QStringLiteral("E100"))
{
    FriendData entry(jid);
    entry.ismyfriend = false;
    entry.groupid = QStringLiteral("ignored");
    entry.vcard.samllversion = smallVersion;
    entry.vcard.nickname = QStringLiteral("new ") + jid;
    entry.vcard.namePY = QStringLiteral("py");
    entry.vcard.isemployee = false;
    entry.vcard.signature = QStringLiteral("sig");
    entry.vcard.lableObjectID = QStringLiteral("label");
    entry.vcard.gloryLevel = 4;
    entry.vcard.firstNameLatterPY = QStringLiteral("xinpy");
    entry.vcard.photoName = QStringLiteral("default_head");
    entry.vcard.companycode = company;
    entry.vcard.accountno = accountNo;
    entry.vcard.fullversion = 99;
    entry.vcard.department = QStringLiteral("not taken");
    return entry;
}

} // namespace

class TestFriendDataThreadOperate : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the registration is done before a test
    // connects to the worker's signal or moves a map between threads.
    void initTestCase() { RecordMetaTypes::registerAll(); }
    void merge_takesTheSmallVcardFieldsAndKeepsTheRest();
    void merge_skipsUpToDateAndEmptyJids();
    void merge_laterDuplicateWins();
    void merge_accountNumberByCompany_data();
    void merge_accountNumberByCompany();
    void slot_runsOnWorkerThreadAndEmitsOnlyChanges();
    void release_stopsTheThread();
};

void TestFriendDataThreadOperate::merge_takesTheSmallVcardFieldsAndKeepsTheRest()
{
    const QMap<QString, FriendData> map{{QStringLiteral("a"), held(QStringLiteral("a"), 1)}};
    const QMap<QString, FriendData> merged = FriendDataThreadOperate::mergeSmallVcards(
        {delivered(QStringLiteral("a"), 2), delivered(QStringLiteral("stranger"), 0)}, map, QStringLiteral("C1"));
    // Both deliveries count as changed: "a" goes from version 1 to 2, and "stranger" comes with 0
    // while no record is held. Version 0 is therefore enough for an unknown jid, unlike the
    // default of -1 in the next test.
    QCOMPARE(merged.keys(), (QStringList{QStringLiteral("a"), QStringLiteral("stranger")}));

    const FriendData a = merged.value(QStringLiteral("a"));
    // Roster fields come from the held record.
    QVERIFY(a.ismyfriend);
    QCOMPARE(a.groupid, QStringLiteral("g1"));
    QCOMPARE(a.mysetname, QStringLiteral("remark"));
    // The small vCard fields from the delivery.
    QCOMPARE(a.vcard.nickname, QStringLiteral("new a"));
    QCOMPARE(a.vcard.namePY, QStringLiteral("py"));
    QCOMPARE(a.vcard.samllversion, 2);
    QCOMPARE(a.vcard.isemployee, false);
    QCOMPARE(a.vcard.signature, QStringLiteral("sig"));
    QCOMPARE(a.vcard.lableObjectID, QStringLiteral("label"));
    QCOMPARE(a.vcard.gloryLevel, 4);
    QCOMPARE(a.vcard.firstNameLatterPY, QStringLiteral("xinpy"));
    QCOMPARE(a.vcard.photoName, QStringLiteral("default_head"));
    QCOMPARE(a.vcard.accountno, QStringLiteral("E100"));
    // Everything else stays as held.
    QCOMPARE(a.vcard.fullversion, 12);
    QCOMPARE(a.vcard.department, QStringLiteral("R&D"));

    const FriendData stranger = merged.value(QStringLiteral("stranger"));
    QCOMPARE(stranger.jid, QStringLiteral("stranger"));
    QVERIFY(!stranger.ismyfriend);
    QVERIFY(stranger.groupid.isEmpty());
    QCOMPARE(stranger.vcard.nickname, QStringLiteral("new stranger"));
    // A jid without a held record starts from a fresh one, so the full version stays at the
    // default -1 and the delivered 99 is not copied.
    QCOMPARE(stranger.vcard.fullversion, -1);
}

void TestFriendDataThreadOperate::merge_skipsUpToDateAndEmptyJids()
{
    const QMap<QString, FriendData> map{{QStringLiteral("a"), held(QStringLiteral("a"), 5)}};
    // Same version as held; an unknown jid delivered with the default version; no jid.
    const QMap<QString, FriendData> merged = FriendDataThreadOperate::mergeSmallVcards(
        {delivered(QStringLiteral("a"), 5), delivered(QStringLiteral("b"), -1), delivered(QString(), 3)}, map,
        QString());
    QVERIFY(merged.isEmpty());
}

void TestFriendDataThreadOperate::merge_laterDuplicateWins()
{
    const QMap<QString, FriendData> map{{QStringLiteral("a"), held(QStringLiteral("a"), 1)}};
    FriendData second = delivered(QStringLiteral("a"), 3);
    second.vcard.nickname = QStringLiteral("second");
    const QMap<QString, FriendData> merged =
        FriendDataThreadOperate::mergeSmallVcards({delivered(QStringLiteral("a"), 2), second}, map, QString());
    // Versions 2 and 3 both differ from the held 1, so both deliveries pass the check. The result
    // has one record per jid and the one later in the list replaces the earlier.
    QCOMPARE(merged.size(), 1);
    QCOMPARE(merged.value(QStringLiteral("a")).vcard.nickname, QStringLiteral("second"));
    QCOMPARE(merged.value(QStringLiteral("a")).vcard.samllversion, 3);
}

void TestFriendDataThreadOperate::merge_accountNumberByCompany_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("myCompany");
    QTest::addColumn<QString>("accountNo");
    // The account number is emptied when the delivered company equals the own one and that is not
    // empty: "C1" against "C1" gives "". Two empty companies are equal too, yet the last row keeps
    // "E100".
    QTest::newRow("own company") << "C1" << "C1" << "";
    QTest::newRow("other company") << "C2" << "C1" << "E100";
    QTest::newRow("no company given") << "" << "C1" << "E100";
    QTest::newRow("no own company") << "" << "" << "E100";
}

void TestFriendDataThreadOperate::merge_accountNumberByCompany()
{
    QFETCH(QString, company);
    QFETCH(QString, myCompany);
    QFETCH(QString, accountNo);
    // With no held records, version 1 makes "a" a changed entry. If it were skipped, value() would
    // return a default record and the rows expecting "E100" would fail.
    const QMap<QString, FriendData> merged =
        FriendDataThreadOperate::mergeSmallVcards({delivered(QStringLiteral("a"), 1, company)}, {}, myCompany);
    QCOMPARE(merged.value(QStringLiteral("a")).vcard.accountno, accountNo);
}

void TestFriendDataThreadOperate::slot_runsOnWorkerThreadAndEmitsOnlyChanges()
{
    FriendDataThreadOperate *worker = FriendDataThreadOperate::instance();
    QCOMPARE(FriendDataThreadOperate::instance(), worker);
    QVERIFY(worker->workerThread()->isRunning());
    QCOMPARE(worker->thread(), worker->workerThread());

    QThread *emittedOn = nullptr;
    QList<QMap<QString, FriendData>> results;
    // The direct connection runs the lambda on the thread that emits, so currentThread() names the
    // emitting thread. With a queued connection it would name the test's thread and prove nothing.
    connect(worker, &FriendDataThreadOperate::signal_rosterSmallVcardInfoDealWithed, this,
            [&](const QMap<QString, FriendData> &map) {
                emittedOn = QThread::currentThread();
                results.append(map);
            },
            Qt::DirectConnection);
    const QMap<QString, FriendData> map{{QStringLiteral("a"), held(QStringLiteral("a"), 1)}};
    // Nothing changed: no signal. Then one change.
    QMetaObject::invokeMethod(
        worker, [worker, map] { worker->slot_rosterSmallVcardListInfo({delivered(QStringLiteral("a"), 1)}, map, {}); },
        Qt::QueuedConnection);
    // Both calls are posted to the same worker, which handles them in order. The blocking one
    // returns after its slot has finished, so the first has finished as well and the results can
    // be read without a lock. A blocking call made from the worker's own thread would deadlock.
    QMetaObject::invokeMethod(
        worker, [worker, map] { worker->slot_rosterSmallVcardListInfo({delivered(QStringLiteral("a"), 2)}, map, {}); },
        Qt::BlockingQueuedConnection);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().value(QStringLiteral("a")).vcard.samllversion, 2);
    QCOMPARE(emittedOn, worker->workerThread());
    // The lambda refers to local variables while the worker outlives this test, so the connection
    // has to end before the function returns.
    disconnect(worker, nullptr, this, nullptr);
}

void TestFriendDataThreadOperate::release_stopsTheThread()
{
    FriendDataThreadOperate *worker = FriendDataThreadOperate::instance();
    // A QPointer becomes null when its object is destroyed. Checking it straight after the release
    // shows that the worker is gone by the time releaseInstance() returns, not at some later turn
    // of the event loop.
    QPointer<FriendDataThreadOperate> guard(worker);
    FriendDataThreadOperate::releaseInstance();
    QVERIFY(guard.isNull());
    // A later call makes a fresh, running worker.
    FriendDataThreadOperate *fresh = FriendDataThreadOperate::instance();
    QVERIFY(fresh->workerThread()->isRunning());
    // Releases the second worker too, so that its thread is not left running when the test program
    // ends.
    FriendDataThreadOperate::releaseInstance();
}

QTEST_GUILESS_MAIN(TestFriendDataThreadOperate)
#include "tst_frienddatathreadoperate.moc"
