/*
 * Feeds hand-built events to the FriendMgrMessageProcess singleton and checks what comes out at a
 * RecordingReceiver installed as its host receiver. dispatch() hands an event straight to the
 * singleton; what is posted in turn reaches the receiver only when sendPostedEvents() or an event
 * loop runs, so the moment an event appears tells posted from synchronous delivery. The singleton,
 * the dispatch table, the host context and the captured log last for the whole run, while the
 * receiver is replaced around each test. Tests that look for start-up log lines have to run before
 * the first test that clears the log.
 */
#include "plugin/BaseEvent.h"
#include "plugin/DispatchTable.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/HostContext.h"
#include "plugin/ModuleIds.h"
#include "common/CommonFun.h"
#include "env/LogLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingReceiver.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QThread>

class TestDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // First: the table was built in initTestCase, before any log line is cleared.
    void dispatchTable_registersEachCommandOnce();
    // Has to stay ahead of nullEvent_isLoggedAndIgnored(), whose clear() would remove the creation
    // line counted here.
    void instance_warnsOnceOnCreation();
    void instance_isOneObjectOnTheGuiThread();
    void nullEvent_isLoggedAndIgnored();
    void receiverFilter_data();
    void receiverFilter();
    void unhandledCommands_areIgnored_data();
    void unhandledCommands_areIgnored();
    void relay100E_postsThreeTextsTo77CCE3F9();
    void relaysNotReadWhole_areDropped_data();
    void relaysNotReadWhole_areDropped();
    void forward110D_sendsSynchronouslyAndLeavesEventUnchanged();
    void sendEventToHost_postedReturnsBeforeDelivery();
    void sendEventToHost_syncAnswerIsVisibleOnReturn();
    void sendEventToHost_withoutReceiverSendsNothing();
    void sendEventToHost_syncFromAnotherThreadIsPosted();
    void dispatchTable_holdsTheRelays();
    void dispatchTable_holdsTheManagerFamilies_data();
    void dispatchTable_holdsTheManagerFamilies();

private:
    // Sends directly, so the handler has finished when this returns and the event, still owned by
    // the caller, can be inspected at once.
    void dispatch(BaseEvent &event) { QCoreApplication::sendEvent(FriendMgrMessageProcess::instance(), &event); }

    RecordingReceiver *m_receiver = nullptr;
    HostContext m_context;
    LogCapture *m_log = nullptr;
};

// customEvent is protected: reach it the way Qt does.
struct EventCaller : QObject {
    // &EventCaller::customEvent names the inherited member through the derived class, which
    // satisfies the protected check, yet its type is a pointer to a QObject member and so works on
    // any QObject. The call remains virtual and lands in the target's override. This route lets a
    // null event in, where QCoreApplication::sendEvent() would dereference it.
    static void deliver(QObject *target, QEvent *event) { (target->*(&EventCaller::customEvent))(event); }
};

void TestDispatcher::initTestCase()
{
    CommonFun::setHostContext(&m_context);
    // The capture must exist before the singleton and the table are first created, since both are
    // created once per process and their log lines would not come again.
    m_log = new LogCapture(&m_context);
    // The families register their cases now, with the log captured.
    DispatchTable::instance();
}

void TestDispatcher::cleanupTestCase()
{
    delete m_log;
    CommonFun::setHostContext(nullptr);
}

void TestDispatcher::init()
{
    m_receiver = new RecordingReceiver;
    FriendMgrMessageProcess::instance()->setHostReceiver(m_receiver);
}

void TestDispatcher::cleanup()
{
    // Deliver what a test left queued while its receiver is still installed. After that the
    // singleton must drop its pointer before the receiver is deleted.
    QCoreApplication::sendPostedEvents();
    FriendMgrMessageProcess::instance()->setHostReceiver(nullptr);
    delete m_receiver;
    m_receiver = nullptr;
}

void TestDispatcher::instance_warnsOnceOnCreation()
{
    FriendMgrMessageProcess::instance();
    FriendMgrMessageProcess::instance();
    // Exactly one line, although init() has called instance() too: only the call that creates the
    // object warns.
    QCOMPARE(m_log->count(LogLine::Warn, QStringLiteral("m_pInstance is null")), 1);
    const QList<LogCapture::Line> lines = m_log->lines();
    const auto creation = std::find_if(lines.begin(), lines.end(), [](const LogCapture::Line &line) {
        return line.text == QLatin1String("m_pInstance is null");
    });
    QVERIFY(creation != lines.end());
    QVERIFY2(creation->tag.startsWith(QLatin1String("FriendMgrMessageProcess.cpp:")), qPrintable(creation->tag));
}

void TestDispatcher::nullEvent_isLoggedAndIgnored()
{
    m_log->clear();
    EventCaller::deliver(FriendMgrMessageProcess::instance(), nullptr);
    QVERIFY(m_log->contains(LogLine::Warn, QStringLiteral("temp is null")));
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_receiver->events.isEmpty());
}

void TestDispatcher::instance_isOneObjectOnTheGuiThread()
{
    FriendMgrMessageProcess *first = FriendMgrMessageProcess::instance();
    FriendMgrMessageProcess *fromThread = nullptr;
    // The lambda writes to a local by reference, so wait() must succeed before the value is read
    // or the thread object deleted; destroying a running QThread aborts the program.
    QThread *thread = QThread::create([&] { fromThread = FriendMgrMessageProcess::instance(); });
    thread->start();
    QVERIFY(thread->wait(5000));
    delete thread;
    QCOMPARE(fromThread, first);
    QCOMPARE(first->thread(), QCoreApplication::instance()->thread());
}

void TestDispatcher::receiverFilter_data()
{
    QTest::addColumn<QString>("receiverId");
    QTest::addColumn<bool>("handled");
    QTest::newRow("own identifier") << ModuleIds::own() << true;
    QTest::newRow("empty means any module") << QString() << true;
    // The identifier is compared with case, so a lower-case spelling of the own one counts as
    // another module.
    QTest::newRow("own identifier in lower case") << ModuleIds::own().toLower() << false;
    QTest::newRow("another module") << ModuleIds::m77CCE3F9() << false;
}

void TestDispatcher::receiverFilter()
{
    QFETCH(QString, receiverId);
    QFETCH(bool, handled);
    // 0x100E with three readable texts makes a good probe: once accepted it yields exactly one
    // posted event, so the receiver's count shows whether the filter let it through.
    BaseEvent event(0x100E, EventArgs::encode(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")),
                    receiverId, QString(), {}, true, false);
    dispatch(event);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_receiver->events.size(), handled ? 1 : 0);
}

void TestDispatcher::unhandledCommands_areIgnored_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("between ranges 0x10F7") << 0x10F7;
    QTest::newRow("between ranges 0x1336") << 0x1336;
    QTest::newRow("in a range without a row 0x1002") << 0x1002;
    QTest::newRow("the relay's own output 0x100F") << 0x100F;
    QTest::newRow("negative") << -1;
}

void TestDispatcher::unhandledCommands_areIgnored()
{
    QFETCH(int, command);
    const QByteArray data = EventArgs::encode(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    BaseEvent event(command, data, ModuleIds::own(), QString(), {}, true, false);
    dispatch(event);
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_receiver->events.isEmpty());
    QCOMPARE(event.data, data);
}

void TestDispatcher::relay100E_postsThreeTextsTo77CCE3F9()
{
    const QByteArray data = EventArgs::encode(QStringLiteral("one"), QStringLiteral("二"), QStringLiteral("three"));
    BaseEvent event(0x100E, data, ModuleIds::own(), ModuleIds::m2172813C(), {}, true, true);
    dispatch(event);
    QVERIFY2(m_receiver->events.isEmpty(), "the relay must be posted, not sent");
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_receiver->events.size(), 1);
    const RecordingReceiver::Event &relayed = m_receiver->events.first();
    QCOMPARE(relayed.command, 0x100F);
    QCOMPARE(relayed.receiverId, ModuleIds::m77CCE3F9());
    QCOMPARE(relayed.senderId, ModuleIds::own());
    QVERIFY(relayed.async);
    QVERIFY(relayed.flag);
    QVERIFY(relayed.pointers.isEmpty());
    QCOMPARE(relayed.data, data);
    QCOMPARE(event.data, data);
}

void TestDispatcher::relaysNotReadWhole_areDropped_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    const QString a = QStringLiteral("a");
    QTest::newRow("0x100e empty data") << 0x100E << QByteArray();
    QTest::newRow("0x100e one text") << 0x100E << EventArgs::encode(QStringLiteral("only"));
    QTest::newRow("0x100e two texts") << 0x100E << EventArgs::encode(a, a);
    // Each one-letter text takes 6 bytes, a 4-byte count and 2 bytes of UTF-16, so 17 of 18 bytes
    // remain and the third count asks for one byte more than there is.
    QTest::newRow("0x100e third text cut short") << 0x100E << EventArgs::encode(a, a, a).chopped(1);
    // The third count reads 0x13000150 with only three bytes behind it, so the reader must reject
    // it rather than rely on the count.
    QTest::newRow("0x100e third text claims too much")
        << 0x100E << EventArgs::encode(a, a) + QByteArray::fromHex("13000150000000");
    QTest::newRow("0x110d empty data") << 0x110D << QByteArray();
    // The full encoding is 12 bytes: a count of 8, then four characters. The first 6 keep the
    // count and one character.
    QTest::newRow("0x110d text cut short") << 0x110D << EventArgs::encode(QStringLiteral("text")).left(6);
}

void TestDispatcher::relaysNotReadWhole_areDropped()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    m_log->clear();
    BaseEvent event(command, data, QString(), QString(), {}, true, false);
    dispatch(event);
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_receiver->events.isEmpty());
    QCOMPARE(event.data, data);
    const QString dropped = QStringLiteral("event 0x%1 arguments unreadable, event dropped").arg(command, 0, 16);
    QVERIFY2(m_log->contains(LogLine::Warn, dropped), qPrintable(m_log->texts().join(QLatin1Char('\n'))));
}

void TestDispatcher::forward110D_sendsSynchronouslyAndLeavesEventUnchanged()
{
    // The recorded event below holds this answer while the incoming one keeps its own data, so the
    // handler must forward a separate event.
    m_receiver->answer = [](BaseEvent &forwarded) { forwarded.data = EventArgs::encode(QStringLiteral("answer")); };
    const QByteArray data = EventArgs::encode(QStringLiteral("text"));
    BaseEvent event(0x110D, data, ModuleIds::own(), ModuleIds::m77CCE3F9(), {}, true, false);
    dispatch(event);
    QCOMPARE(m_receiver->events.size(), 1);
    const RecordingReceiver::Event &forwarded = m_receiver->events.first();
    QCOMPARE(forwarded.command, 0x110D);
    QCOMPARE(forwarded.receiverId, ModuleIds::m5EE3221F());
    QCOMPARE(forwarded.senderId, ModuleIds::own());
    QVERIFY(!forwarded.async);
    QCOMPARE(EventArgs(forwarded.data).readText(), QStringLiteral("answer"));
    QCOMPARE(event.data, data);
    // Flushing the queue shows that the synchronous forward was not posted a second time.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_receiver->events.size(), 1);
}

void TestDispatcher::sendEventToHost_postedReturnsBeforeDelivery()
{
    // A posted event must come from the heap, as Qt deletes it after delivery; the synchronous
    // cases use events on the stack. The last constructor argument chooses between the two.
    FriendMgrMessageProcess::instance()->sendEventToHost(
        new BaseEvent(0x1234, QByteArray(), ModuleIds::m77CCE3F9(), ModuleIds::own(), {}, true, true));
    QVERIFY(m_receiver->events.isEmpty());
    // The spy can be connected after sending because delivery waits for the event loop, which
    // first runs inside wait().
    QSignalSpy spy(m_receiver, &RecordingReceiver::eventReceived);
    QVERIFY(spy.wait(2000));
    QCOMPARE(m_receiver->events.size(), 1);
}

void TestDispatcher::sendEventToHost_syncAnswerIsVisibleOnReturn()
{
    m_receiver->answer = [](BaseEvent &event) { event.data = EventArgs::encode(true); };
    BaseEvent event(0x1234, EventArgs::encode(QStringLiteral("question")), ModuleIds::m5EE3221F(), ModuleIds::own(),
                    {}, true, false);
    FriendMgrMessageProcess::instance()->sendEventToHost(&event);
    QCOMPARE(m_receiver->events.size(), 1);
    // The receiver works on the very event passed in, so its answer has replaced the question
    // before the call returns.
    QCOMPARE(event.data, EventArgs::encode(true));
}

void TestDispatcher::sendEventToHost_withoutReceiverSendsNothing()
{
    // Only the singleton forgets the receiver; the object stays alive, so its empty list can still
    // prove that neither delivery mode reached it.
    FriendMgrMessageProcess::instance()->setHostReceiver(nullptr);
    BaseEvent sync(0x1234, QByteArray(), ModuleIds::m5EE3221F(), ModuleIds::own(), {}, true, false);
    FriendMgrMessageProcess::instance()->sendEventToHost(&sync);
    FriendMgrMessageProcess::instance()->sendEventToHost(
        new BaseEvent(0x1235, QByteArray(), ModuleIds::m77CCE3F9(), ModuleIds::own(), {}, true, true));
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_receiver->events.isEmpty());
}

void TestDispatcher::sendEventToHost_syncFromAnotherThreadIsPosted()
{
    QThread *thread = QThread::create([] {
        // The event sits on the worker's stack and is gone when the lambda ends, before the main
        // thread runs its loop. Whatever arrives later must therefore be a separate event.
        BaseEvent event(0x1236, EventArgs::encode(QStringLiteral("x")), ModuleIds::m5EE3221F(), ModuleIds::own(), {},
                        true, false);
        FriendMgrMessageProcess::instance()->sendEventToHost(&event);
    });
    thread->start();
    QVERIFY(thread->wait(5000));
    delete thread;
    QSignalSpy spy(m_receiver, &RecordingReceiver::eventReceived);
    QVERIFY(spy.wait(2000));
    QCOMPARE(m_receiver->events.size(), 1);
    QCOMPARE(m_receiver->events.first().command, 0x1236);
    QCOMPARE(m_receiver->events.first().deliveredOn, QCoreApplication::instance()->thread());
}

void TestDispatcher::dispatchTable_holdsTheRelays()
{
    QVERIFY(DispatchTable::instance().find(0x100E));
    QVERIFY(DispatchTable::instance().find(0x110D));
    QVERIFY(!DispatchTable::instance().find(0x100F));
}

// This checks for the absence of a line, so running it after a clear() would make it pass whatever
// happened during registration.
void TestDispatcher::dispatchTable_registersEachCommandOnce()
{
    QVERIFY2(!m_log->contains(LogLine::Error, QStringLiteral("registered twice")),
             qPrintable(m_log->texts().join(QStringLiteral(" | "))));
}

void TestDispatcher::dispatchTable_holdsTheManagerFamilies_data()
{
    QTest::addColumn<QList<int>>("commands");
    QTest::newRow("service numbers") << QList<int>{0x1048, 0x1049, 0x10F4, 0x120D, 0x120E, 0x120F, 0x1211,
                                                   0x1212, 0x1213, 0x1214, 0x1215, 0x12BA, 0x12BF};
    QTest::newRow("agents") << QList<int>{0x128C, 0x128D, 0x128E, 0x128F, 0x129C, 0x12A2, 0x12A3, 0x12A5, 0x12C0};
    QTest::newRow("own profile") << QList<int>{0x1001, 0x1019, 0x10B7, 0x10BB, 0x10E5, 0x10E6, 0x10E8, 0x10F6,
                                               0x111C, 0x111D};
}

void TestDispatcher::dispatchTable_holdsTheManagerFamilies()
{
    QFETCH(QList<int>, commands);
    for (int command : commands)
        QVERIFY2(DispatchTable::instance().find(command), qPrintable(QString::number(command, 16)));
}

FRIENDMGR_TEST_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
