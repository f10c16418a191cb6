// The sign-on cookie holder: setters ignore empty values, so nothing clears a
// value; the hooks only log (lengths, never values) and emit nothing.

#include <QSignalSpy>
#include <QtTest>

#include "common/CommonFun.h"
#include "http/core/CPassportLoginServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

// Drives one CPassportLoginServer through its getters, setters, hook methods and signal. Each test
// builds its own holder on the stack, because a value once stored cannot be emptied again through
// the setters. The tests that read log lines first create a TestHostContext, then a LogCapture on
// its context, and only then call the hook. The signal tests attach a QSignalSpy before the call,
// as a spy counts only what is emitted after it exists.
class TestCPassportLoginServer : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void setters_storeNonEmptyAndIgnoreEmpty_data();
    void setters_storeNonEmptyAndIgnoreEmpty();
    void manualRefreshAuthID_logsLengthsOnly();
    void manualRefreshAuthID_withNothingStoredLogsZeros();
    void userOverdue_logsAndEmitsNothing();
    void emitUserOverdue_emits();
};

void TestCPassportLoginServer::startsEmpty()
{
    CPassportLoginServer holder;
    QVERIFY(holder.getAuthId().isEmpty());
    QVERIFY(holder.getTGC().isEmpty());
    QVERIFY(holder.getIdsR().isEmpty());
    QVERIFY(!holder.getFlag());
}

using Setter = void (CPassportLoginServer::*)(const QString &);
using Getter = QString (CPassportLoginServer::*)() const;
// Qt Test keeps row values by meta-type, so both member pointer types must be declared before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Getter)

void TestCPassportLoginServer::setters_storeNonEmptyAndIgnoreEmpty_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<Getter>("getter");
    // The explicit conversion gives the streamed value exactly the type of its column, which Qt
    // Test checks while a row is filled.
    QTest::newRow("auth id") << Setter(&CPassportLoginServer::setAuthId) << Getter(&CPassportLoginServer::getAuthId);
    QTest::newRow("TGC") << Setter(&CPassportLoginServer::setTGC) << Getter(&CPassportLoginServer::getTGC);
    QTest::newRow("ids_r") << Setter(&CPassportLoginServer::setIdsR) << Getter(&CPassportLoginServer::getIdsR);
}

void TestCPassportLoginServer::setters_storeNonEmptyAndIgnoreEmpty()
{
    QFETCH(Setter, setter);
    QFETCH(Getter, getter);
    // A fresh holder per data row keeps the count at the end of the test at one.
    CPassportLoginServer holder;
    (holder.*setter)("first");
    QCOMPARE((holder.*getter)(), QStringLiteral("first"));
    (holder.*setter)(QString());
    // The null QString is ignored, so the value of the first call is still there.
    QCOMPARE((holder.*getter)(), QStringLiteral("first"));
    (holder.*setter)("second");
    QCOMPARE((holder.*getter)(), QStringLiteral("second"));
    // The three values are independent.
    int stored = 0;
    // For the row "TGC" the sum is 0 + 1 + 0 = 1; a setter that also wrote a neighbour's field
    // would make it 2.
    for (Getter other : {&CPassportLoginServer::getAuthId, &CPassportLoginServer::getTGC, &CPassportLoginServer::getIdsR})
        stored += (holder.*other)().isEmpty() ? 0 : 1;
    QCOMPARE(stored, 1);
}

void TestCPassportLoginServer::manualRefreshAuthID_logsLengthsOnly()
{
    TestHostContext host;
    LogCapture capture(&host.context());
    CPassportLoginServer holder;
    // The lengths expected below come from these texts: 16, 10 and 4 characters.
    holder.setAuthId("AUTH-SECRET-1234");
    holder.setTGC("TGC-SECRET");
    holder.setIdsR("IDSR");
    holder.ManualRefreshAuthID();
    QVERIFY(capture.waitFor(2, "ManualRefreshAuthID authid =16, TGC = 10,ids_r = 4"));
    QVERIFY(capture.contains(2, "CPassportLoginServer::ManualRefreshAuthID return direct."));
    // Goes through the captured lines one by one, so a value printed by a line other than the two
    // awaited ones also fails the test.
    for (const QString &text : capture.texts()) {
        QVERIFY2(!text.contains("SECRET") && !text.contains("IDSR"), qPrintable(text));
    }
    // The hook leaves the stored id as it was.
    QCOMPARE(holder.getAuthId(), QStringLiteral("AUTH-SECRET-1234"));
}

void TestCPassportLoginServer::manualRefreshAuthID_withNothingStoredLogsZeros()
{
    TestHostContext host;
    LogCapture capture(&host.context());
    CPassportLoginServer holder;
    holder.ManualRefreshAuthID();
    // Missing values are reported as length 0 and do not stop the hook from reaching its second
    // line.
    QVERIFY(capture.waitFor(2, "ManualRefreshAuthID authid =0, TGC = 0,ids_r = 0"));
    QVERIFY(capture.waitFor(2, "CPassportLoginServer::ManualRefreshAuthID return direct."));
}

void TestCPassportLoginServer::userOverdue_logsAndEmitsNothing()
{
    TestHostContext host;
    LogCapture capture(&host.context());
    CPassportLoginServer holder;
    QSignalSpy overdue(&holder, SIGNAL(signal_UserOverdue()));
    holder.UserOverdue();
    // Waiting for the line proves that the hook ran, so the count of 0 below is not just a call
    // that did nothing.
    QVERIFY(capture.waitFor(2, "CPassportLoginServer::UserOverdue return direct."));
    QCOMPARE(overdue.count(), 0);
}

void TestCPassportLoginServer::emitUserOverdue_emits()
{
    CPassportLoginServer holder;
    QSignalSpy overdue(&holder, SIGNAL(signal_UserOverdue()));
    holder.emitUserOverdue();
    QCOMPARE(overdue.count(), 1);
}

FRIENDMGR_TEST_MAIN(TestCPassportLoginServer)
#include "tst_cpassportloginserver.moc"
