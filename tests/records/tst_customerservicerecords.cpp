// The customer-service records that the agent tables carry: defaults, the
// work-group setter, and their travel through a queued connection.

#include <QtTest>

#include "records/ChatSummaryData.h"
#include "records/DBAgentLatestFriendData.h"
#include "records/DBAgentUncloseSessionData.h"
#include "records/RecordMetaTypes.h"
#include "tests/support/TestEnvironment.h"

// Checks three customer-service records for their defaults, for the rule that an empty work-group
// id leaves a set one in place, and for their passage between threads. RecordSender's signals
// reach RecordReceiver's slots over queued connections, so Qt has to find each argument type by
// its registration and copy the value into an event. The receiver lives in a worker thread, stores
// what arrives and counts the calls. The test polls that count, stops the thread and only then
// compares the stored records.
class RecordSender : public QObject
{
    Q_OBJECT
signals:
    void summary(ChatSummaryData data);
    void latest(QVector<DBAgentLatestFriendData> list);
    void sessions(QList<DBAgentUncloseSessionData> list);
};

class RecordReceiver : public QObject
{
    Q_OBJECT
public slots:
    void onSummary(ChatSummaryData data) { summary = data; ++calls; }
    void onLatest(QVector<DBAgentLatestFriendData> list) { latest = list; ++calls; }
    void onSessions(QList<DBAgentUncloseSessionData> list) { sessions = list; ++calls; }

public:
    ChatSummaryData summary;
    QVector<DBAgentLatestFriendData> latest;
    QList<DBAgentUncloseSessionData> sessions;
    // Shared by the three slots, so 3 means one delivery of each kind as long as the test emits
    // each signal once. Each slot stores its argument before it counts.
    int calls = 0;
};

class TestCustomerServiceRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setWorkgroupId_keepsForEmpty();
    // QtTest calls this before metaTypeNames and pairs the two by the _data suffix, so renaming
    // one means renaming the other.
    void metaTypeNames_data();
    void metaTypeNames();
    void queuedConnection_carriesRecords();
};

void TestCustomerServiceRecords::defaults()
{
    const ChatSummaryData summary;
    QVERIFY(summary.strId.isEmpty() && summary.strName.isEmpty() && summary.strCont.isEmpty() && summary.strPId.isEmpty());
    QVERIFY(!summary.bIsGrp);
    const DBAgentLatestFriendData latest;
    QVERIFY(latest.uid.isEmpty() && latest.name.isEmpty() && latest.employeeNumber.isEmpty() && latest.icon.isEmpty()
            && latest.endTime.isEmpty() && latest.startTime.isEmpty() && latest.msgTime.isEmpty()
            && latest.content.isEmpty());
    const DBAgentUncloseSessionData session;
    QVERIFY(session.sessionId.isEmpty() && session.uid.isEmpty() && session.workgroupId.isEmpty());
}

void TestCustomerServiceRecords::setWorkgroupId_keepsForEmpty()
{
    DBAgentUncloseSessionData session;
    session.setWorkgroupId(QStringLiteral("wg1"));
    QCOMPARE(session.workgroupId, QStringLiteral("wg1"));
    // An empty id is ignored rather than stored: wg1 survives this call, and the next non-empty
    // id, wg2, replaces it.
    session.setWorkgroupId(QString());
    QCOMPARE(session.workgroupId, QStringLiteral("wg1"));
    session.setWorkgroupId(QStringLiteral("wg2"));
    QCOMPARE(session.workgroupId, QStringLiteral("wg2"));
}

void TestCustomerServiceRecords::metaTypeNames_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char *name : {"ChatSummaryData", "QList<ChatSummaryData>", "DBAgentLatestFriendData",
                             "QVector<DBAgentLatestFriendData>", "DBAgentUncloseSessionData",
                             "QList<DBAgentUncloseSessionData>"})
        QTest::newRow(name) << QByteArray(name);
}

void TestCustomerServiceRecords::metaTypeNames()
{
    QFETCH(QByteArray, name);
    // Runs once per data row, six times here, so registration has to tolerate repeated calls.
    RecordMetaTypes::registerAll();
    QVERIFY2(QMetaType::type(name.constData()) != QMetaType::UnknownType, name.constData());
}

void TestCustomerServiceRecords::queuedConnection_carriesRecords()
{
    // Has to come before the string-based connects: with Qt::QueuedConnection they fail at once
    // when an argument's type name is not registered.
    RecordMetaTypes::registerAll();
    QThread thread;
    RecordReceiver receiver;
    receiver.moveToThread(&thread);
    thread.start();
    RecordSender sender;
    QVERIFY(connect(&sender, &RecordSender::summary, &receiver, &RecordReceiver::onSummary, Qt::QueuedConnection));
    // SIGNAL and SLOT are matched as text at run time, so the container type must be spelled as in
    // the declarations. A mismatch still compiles and shows up only as a false result here.
    QVERIFY(connect(&sender, SIGNAL(latest(QVector<DBAgentLatestFriendData>)), &receiver,
                    SLOT(onLatest(QVector<DBAgentLatestFriendData>)), Qt::QueuedConnection));
    QVERIFY(connect(&sender, SIGNAL(sessions(QList<DBAgentUncloseSessionData>)), &receiver,
                    SLOT(onSessions(QList<DBAgentUncloseSessionData>)), Qt::QueuedConnection));
    ChatSummaryData summary;
    summary.strId = QStringLiteral("s1");
    summary.bIsGrp = true;
    summary.strCont = QStringLiteral("text");
    DBAgentLatestFriendData latest;
    latest.uid = QStringLiteral("u1");
    latest.employeeNumber = QStringLiteral("E1");
    DBAgentUncloseSessionData session;
    session.sessionId = QStringLiteral("x");
    session.workgroupId = QStringLiteral("w");
    emit sender.summary(summary);
    emit sender.latest({latest});
    emit sender.sessions({session});
    // Emitting only posts events, so the count is retried until the worker has handled the three
    // of them.
    QTRY_COMPARE(receiver.calls, 3);
    thread.quit();
    // Once wait returns, no slot can still be running, so the records compared below no longer
    // change.
    thread.wait();
    QCOMPARE(receiver.summary.strId, QStringLiteral("s1"));
    QVERIFY(receiver.summary.bIsGrp);
    QCOMPARE(receiver.summary.strCont, QStringLiteral("text"));
    QCOMPARE(receiver.latest.size(), 1);
    QCOMPARE(receiver.latest.first().employeeNumber, QStringLiteral("E1"));
    QCOMPARE(receiver.sessions.first().workgroupId, QStringLiteral("w"));
}

FRIENDMGR_TEST_MAIN(TestCustomerServiceRecords)
#include "tst_customerservicerecords.moc"
