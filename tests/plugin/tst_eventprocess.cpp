/*
 * Calls the static senders of FriendMgrEventProcess and checks what a RecordingReceiver, installed
 * as host receiver, gets from them: command, targets in order, delivery mode, sender and encoded
 * arguments. Some targets are addressed only while the host context reports their module as
 * loaded, so loadAll() switches these before a send. Events may carry heap copies by address;
 * delivered() flushes Qt's queue, takes the recorded events and frees their copies, so a test that
 * reads a copy has to do so first. The last tests go the other way and have the receiver answer a
 * synchronous query.
 */
#include "common/CommonFun.h"
#include "env/LogLine.h"
#include "plugin/BaseEvent.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendMgrEventProcess.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/HostContext.h"
#include "plugin/ModuleIds.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingReceiver.h"
#include "tests/support/SentPayloads.h"

#include <QtTest>

#include <functional>

using namespace ModuleIds;

namespace {

// The modules that get an event only while the host context reports them as loaded. Loading does
// not matter to the other targets.
const QStringList kConditional = {m77CCE3F9(), m4188F242(), m2EFF6261(), m8F0DFF95(), mB488FA93(), m672DE83E()};

} // namespace

class TestEventProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void senders_targetsOrderAndDelivery_data();
    void senders_targetsOrderAndDelivery();
    void sendVcard_writesTextThenOneCopyPerEvent();
    void sendContactRemoved_choosesTargetsByItsFlags_data();
    void sendContactRemoved_choosesTargetsByItsFlags();
    void valueSenders_encodeTheirItemsInOrder();
    void syncSender_isHandledBeforeItReturns();
    void conditionalTargetOnly_notLoaded_buildsNothing();
    void withoutReceiver_nothingIsBuilt();
    void queryPresenceMap_copiesAndFreesTheAnswer();
    void queryPresenceMap_withoutAnswer_isEmpty_data();
    void queryPresenceMap_withoutAnswer_isEmpty();

private:
    // The flags stay in m_context until set again, which is why init() resets them to false before
    // each test.
    void loadAll(bool loaded)
    {
        for (const QString &id : kConditional)
            m_context.setModuleLoaded(id, loaded);
    }
    // The events delivered so far, after Qt has delivered the posted ones;
    // their payloads are freed.
    QList<RecordingReceiver::Event> delivered()
    {
        QCoreApplication::sendPostedEvents();
        // The list is copied before it is cleared. Once the loop below has run, the addresses in
        // the result are plain numbers: good for comparing, no longer for dereferencing.
        const QList<RecordingReceiver::Event> events = m_receiver->events;
        m_receiver->events.clear();
        for (const RecordingReceiver::Event &event : events) {
            for (qint64 address : event.pointers) {
                // The command goes along with the address because a bare number does not tell
                // which type is to be freed. An address that free() does not accept ends the run.
                if (!SentPayloads::free(event.command, address))
                    qFatal("no payload expected for 0x%x", unsigned(event.command));
            }
        }
        return events;
    }

    HostContext m_context;
    LogCapture *m_log = nullptr;
    RecordingReceiver *m_receiver = nullptr;
};

void TestEventProcess::initTestCase()
{
    CommonFun::setHostContext(&m_context);
    m_log = new LogCapture(&m_context);
}

void TestEventProcess::cleanupTestCase()
{
    delete m_log;
    CommonFun::setHostContext(nullptr);
}

void TestEventProcess::init()
{
    m_receiver = new RecordingReceiver;
    FriendMgrMessageProcess::instance()->setHostReceiver(m_receiver);
    loadAll(false);
}

void TestEventProcess::cleanup()
{
    // A test that stopped at a failed check may have left events and copies behind; collect them
    // while the receiver still exists. The singleton lets go of the receiver before it is deleted.
    delivered();
    FriendMgrMessageProcess::instance()->setHostReceiver(nullptr);
    delete m_receiver;
    m_receiver = nullptr;
}

using Sender = std::function<void()>;
// addColumn<Sender>() needs this declaration ahead of its use, and the macro has to stand at
// global scope.
Q_DECLARE_METATYPE(Sender)

void TestEventProcess::senders_targetsOrderAndDelivery_data()
{
    QTest::addColumn<Sender>("send");
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("allLoaded");
    QTest::addColumn<bool>("async");
    QTest::addColumn<bool>("carriesCopy");

    const QStringList only77 = {m77CCE3F9()};
    // Targets are listed as if every conditional module were loaded; the test itself strikes out
    // the conditional ones for its second pass. Of the eight targets of 0x1009 that leaves
    // m2172813C, mFE9829B7 and mD2421E81.
    auto row = [](const char *name, Sender send, int command, QStringList targets, bool async, bool copy) {
        QTest::newRow(name) << send << command << targets << async << copy;
    };
    row("0x1006", [] { FriendMgrEventProcess::sendCmd1006("t"); }, 0x1006, only77, false, false);
    row("0x1009", [] { FriendMgrEventProcess::sendFriendMap({{"a", FriendData("a")}}); }, 0x1009,
        {m77CCE3F9(), m2172813C(), mFE9829B7(), m4188F242(), mD2421E81(), m2EFF6261(), m8F0DFF95(), mB488FA93()},
        true, true);
    row("0x100A", [] { FriendMgrEventProcess::sendVcard("a", VcardInfo()); }, 0x100A,
        {m77CCE3F9(), m2172813C(), mFE9829B7(), m8F0DFF95()}, true, true);
    row("0x1012", [] { FriendMgrEventProcess::sendCmd1012("a"); }, 0x1012, {m77CCE3F9(), mFE9829B7(), m2172813C()},
        false, false);
    // Shares command 0x1012 with the row above but goes to m77CCE3F9 alone, and so to nobody when
    // that module is not loaded.
    row("0x1012 single", [] { FriendMgrEventProcess::sendCmd1012Single("a"); }, 0x1012, only77, false, false);
    row("0x1013", [] { FriendMgrEventProcess::sendFriendList({FriendData("a")}); }, 0x1013, only77, false, true);
    row("0x1014", [] { FriendMgrEventProcess::sendPresenceMap({{"a", PresenceData()}}); }, 0x1014,
        {m77CCE3F9(), mFE9829B7()}, true, true);
    row("0x1015", [] { FriendMgrEventProcess::sendGroupAdded("g", "n", true, true, 200); }, 0x1015, only77, false,
        false);
    row("0x1016", [] { FriendMgrEventProcess::sendGroupList({GroupData()}, true); }, 0x1016, only77, false, true);
    row("0x1017", [] { FriendMgrEventProcess::sendGroupDeleted(true, "g", true, 200); }, 0x1017, only77, false,
        false);
    row("0x1018", [] { FriendMgrEventProcess::sendCmd1018(true, "a", "o", "n", true, 200); }, 0x1018,
        {m77CCE3F9(), mFE9829B7()}, true, false);
    row("0x1019", [] { FriendMgrEventProcess::sendCmd1019(); }, 0x1019,
        {mFE9829B7(), mD2421E81(), m77CCE3F9(), m672DE83E()}, false, false);
    row("0x1025", [] { FriendMgrEventProcess::sendGroupRenamed("g", "n", true, true, 200); }, 0x1025, only77,
        false, false);
    row("0x104A", [] { FriendMgrEventProcess::sendServiceNumData("c", CServiceNumData()); }, 0x104A,
        {m77CCE3F9(), mFE9829B7(), mD2421E81()}, true, true);
    row("0x10E4", [] { FriendMgrEventProcess::sendCmd10E4(1, 2, {"x"}); }, 0x10E4, {m5EE3221F()}, false, false);
    row("0x10E6", [] { FriendMgrEventProcess::sendCmd10E6(); }, 0x10E6, {m5EE3221F()}, true, false);
    row("0x10E8", [] { FriendMgrEventProcess::sendVcardInfo(VcardInfo()); }, 0x10E8, {m5EE3221F()}, true, true);
    row("0x10E9", [] { FriendMgrEventProcess::sendFriendData(FriendData("a")); }, 0x10E9, {m5EE3221F()}, true,
        true);
    row("0x10EC", [] { FriendMgrEventProcess::sendFriendDataSync(FriendData("a")); }, 0x10EC, {m5EE3221F()},
        false, true);
    row("0x1134", [] { FriendMgrEventProcess::sendCmd1134("t"); }, 0x1134, only77, false, false);
    row("0x1138", [] { FriendMgrEventProcess::sendCmd1138("t"); }, 0x1138, {mD2421E81()}, true, false);
    row("0x1190", [] { FriendMgrEventProcess::sendCmd1190(); }, 0x1190, {mFE9829B7(), m77CCE3F9()}, true, false);
    row("0x11DF", [] { FriendMgrEventProcess::sendChatPairId("p"); }, 0x11DF, {m5EE3221F()}, false, false);
    row("0x120B", [] { FriendMgrEventProcess::sendSubServiceNumResult("c", "g", true, "e"); }, 0x120B, only77, true,
        false);
    row("0x120C", [] { FriendMgrEventProcess::sendCancelSubServiceNumResult("c", "g", true); }, 0x120C, only77,
        true, false);
    row("0x1210", [] { FriendMgrEventProcess::sendCmd1210("a", "b"); }, 0x1210,
        {m77CCE3F9(), mFE9829B7(), mD2421E81()}, true, false);
    row("0x1211", [] { FriendMgrEventProcess::sendServiceNumList({CServiceNumData()}); }, 0x1211, only77, true,
        true);
    row("0x1216", [] { FriendMgrEventProcess::sendCmd1216(); }, 0x1216, only77, true, false);
    row("0x1263", [] { FriendMgrEventProcess::sendCmd1263({{"a", true}}); }, 0x1263,
        {m77CCE3F9(), mFE9829B7(), m8F0DFF95(), mB488FA93()}, true, true);
    row("0x1287", [] { FriendMgrEventProcess::sendCmd1287("a", "r"); }, 0x1287,
        {mFE9829B7(), m2172813C(), m77CCE3F9(), mB488FA93()}, true, false);
    row("0x1288", [] { FriendMgrEventProcess::sendCmd1288("a", "b", 3); }, 0x1288, only77, true, false);
    row("0x1294", [] { FriendMgrEventProcess::sendCmd1294("a", "b"); }, 0x1294, {m5EE3221F()}, true, false);
    row("0x12A2", [] { FriendMgrEventProcess::sendAgentList({AgentData()}); }, 0x12A2, {m8F0DFF95()}, true, true);
    row("0x12BD", [] { FriendMgrEventProcess::sendServiceChannelId("c"); }, 0x12BD, only77, false, false);
    row("0x12BE", [] { FriendMgrEventProcess::sendServiceChannel(CSChannelData()); }, 0x12BE, only77, true, true);
    row("0x1339", [] { FriendMgrEventProcess::sendApplicationData(CApplicationData()); }, 0x1339, {mD2421E81()},
        true, true);
    row("0x133A", [] { FriendMgrEventProcess::sendCmd133A("t"); }, 0x133A, {mD2421E81()}, true, false);
    row("0x13C5", [] { FriendMgrEventProcess::sendCmd13C5(); }, 0x13C5, {mFE9829B7()}, true, false);
}

// Every sender, with every conditional module loaded and then with none: the
// targets in order, the delivery, the sender, the flag and the copies.
void TestEventProcess::senders_targetsOrderAndDelivery()
{
    QFETCH(Sender, send);
    QFETCH(int, command);
    QFETCH(QStringList, allLoaded);
    QFETCH(bool, async);
    QFETCH(bool, carriesCopy);
    // These two commands are sent without a sender identifier; the others carry the own one.
    const QString expectedSender = command == 0x10E6 || command == 0x13C5 ? QString() : own();

    // Both passes use the same data row, so the second shows that unloading removes the
    // conditional targets and keeps the order of the rest.
    for (const bool loaded : {true, false}) {
        loadAll(loaded);
        QStringList expected;
        for (const QString &id : allLoaded) {
            if (loaded || !kConditional.contains(id))
                expected << id;
        }
        send();
        const QList<RecordingReceiver::Event> events = delivered();
        QStringList targets;
        QList<qint64> addresses;
        for (const RecordingReceiver::Event &event : events) {
            targets << event.receiverId;
            QCOMPARE(event.command, command);
            QCOMPARE(event.async, async);
            QCOMPARE(event.flag, true);
            QCOMPARE(event.senderId, expectedSender);
            QCOMPARE(event.pointers.size(), carriesCopy ? 1 : 0);
            // The address normally closes the data, as in sendVcard(), where a text comes first.
            // For 0x1016 it may stand at the front, since sendGroupList() also takes a flag.
            if (carriesCopy) {
                // The listed address is the one the bytes carry.
                QVERIFY(event.data.endsWith(EventArgs::encode(event.pointers.first()))
                        || (command == 0x1016 && event.data.startsWith(EventArgs::encode(event.pointers.first()))));
                // No copy is freed before delivered() runs, so the allocator cannot hand out an
                // address again and a repeated one means a shared copy. Sharing is ruled out
                // because each event's copy is freed on its own.
                QVERIFY2(!addresses.contains(event.pointers.first()), "two events share one copy");
                addresses << event.pointers.first();
            }
        }
        QCOMPARE(targets, expected);
    }
}

void TestEventProcess::sendVcard_writesTextThenOneCopyPerEvent()
{
    loadAll(true);
    VcardInfo card;
    card.nickname = QStringLiteral("Zhang San");
    FriendMgrEventProcess::sendVcard(QStringLiteral("abc"), card);
    // Flush the queue by hand here: delivered() would free the copies that the loop is about to
    // read.
    QCoreApplication::sendPostedEvents();
    const QList<RecordingReceiver::Event> events = m_receiver->events;
    QCOMPARE(events.size(), 4);
    for (const RecordingReceiver::Event &event : events) {
        // 18 bytes are a 4-byte count, three UTF-16 characters of 2 bytes and an 8-byte address.
        // The count gives bytes, not characters, hence the 6 for abc.
        QCOMPARE(event.data.size(), 18);
        QCOMPARE(event.data.left(10), QByteArray::fromHex("00000006006100620063"));
        EventArgs args(event.data);
        QCOMPARE(args.readText(), QStringLiteral("abc"));
        const qint64 address = args.readInt64();
        QCOMPARE(event.pointers, QList<qint64>{address});
        // The number turns back into a pointer to the event's own copy. Do not delete it here,
        // since delivered() frees it after the loop.
        auto *copy = reinterpret_cast<VcardInfo *>(static_cast<quintptr>(address));
        QCOMPARE(copy->nickname, card.nickname);
    }
    delivered();
}

// mFE9829B7 is a target in every row. Flag B adds m77CCE3F9 if it is loaded, and only both flags
// together add m2172813C and mD2421E81, which come first and do not depend on loading. Flag A
// alone adds nothing.
void TestEventProcess::sendContactRemoved_choosesTargetsByItsFlags_data()
{
    QTest::addColumn<bool>("flagA");
    QTest::addColumn<bool>("flagB");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("targets");
    QTest::newRow("neither") << false << false << true << QStringList{mFE9829B7()};
    QTest::newRow("A only") << true << false << true << QStringList{mFE9829B7()};
    QTest::newRow("B only") << false << true << true << QStringList{m77CCE3F9(), mFE9829B7()};
    QTest::newRow("B only, 77CCE3F9 absent") << false << true << false << QStringList{mFE9829B7()};
    QTest::newRow("both") << true << true << true
                          << QStringList{m2172813C(), mD2421E81(), m77CCE3F9(), mFE9829B7()};
    QTest::newRow("both, 77CCE3F9 absent") << true << true << false
                                           << QStringList{m2172813C(), mD2421E81(), mFE9829B7()};
}

void TestEventProcess::sendContactRemoved_choosesTargetsByItsFlags()
{
    QFETCH(bool, flagA);
    QFETCH(bool, flagB);
    QFETCH(bool, loaded);
    QFETCH(QStringList, targets);
    loadAll(loaded);
    FriendMgrEventProcess::sendContactRemoved(QStringLiteral("u1"), flagA, flagB);
    QStringList actual;
    for (const RecordingReceiver::Event &event : delivered()) {
        actual << event.receiverId;
        QCOMPARE(event.data, EventArgs::encode(QStringLiteral("u1"), flagA, flagB));
        QVERIFY(event.async);
    }
    QCOMPARE(actual, targets);
}

void TestEventProcess::valueSenders_encodeTheirItemsInOrder()
{
    loadAll(true);
    FriendMgrEventProcess::sendGroupAdded(QStringLiteral("g1"), QStringLiteral("Team"), true, false, 200);
    FriendMgrEventProcess::sendGroupDeleted(false, QStringLiteral("g2"), true, 404);
    FriendMgrEventProcess::sendCmd1018(true, QStringLiteral("u"), QStringLiteral("o"), QStringLiteral("n"), false, 7);
    FriendMgrEventProcess::sendCmd10E4(3, -4, {QStringLiteral("x"), QStringLiteral("y")});
    FriendMgrEventProcess::sendCmd1288(QStringLiteral("a"), QString(), 9);
    FriendMgrEventProcess::sendCmd1019();
    const QList<RecordingReceiver::Event> events = delivered();
    // Some of these senders reach more than one module, so the first data seen for a command is
    // kept and later events must match it byte for byte. sendCmd1018(), for example, yields two
    // equal events here.
    QMap<int, QByteArray> firstData;
    for (const RecordingReceiver::Event &event : events) {
        if (!firstData.contains(event.command))
            firstData.insert(event.command, event.data);
        else
            QCOMPARE(event.data, firstData.value(event.command));
    }
    QCOMPARE(firstData.value(0x1015), EventArgs::encode(QStringLiteral("g1"), QStringLiteral("Team"), true, false, 200));
    QCOMPARE(firstData.value(0x1017), EventArgs::encode(false, QStringLiteral("g2"), true, 404));
    QCOMPARE(firstData.value(0x1018), EventArgs::encode(true, QStringLiteral("u"), QStringLiteral("o"),
                                                        QStringLiteral("n"), false, 7));
    QCOMPARE(firstData.value(0x10E4), EventArgs::encode(3, -4, QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    // A null text stays null in the stream (the count 0xFFFFFFFF alone).
    QCOMPARE(firstData.value(0x1288), EventArgs::encode(QStringLiteral("a"), QString(), 9));
    // The line above compares with encode() itself; the fixed bytes here pin down how a null text
    // looks in the stream.
    QVERIFY(firstData.value(0x1288).contains(QByteArray::fromHex("ffffffff")));
    // value() returns an empty array for an absent key too, so without this check the next line
    // would pass even if nothing had been sent.
    QVERIFY(firstData.contains(0x1019));
    QVERIFY(firstData.value(0x1019).isEmpty());
}

void TestEventProcess::syncSender_isHandledBeforeItReturns()
{
    loadAll(true);
    // A receiver that writes into the bytes changes nothing for the sender.
    m_receiver->answer = [](BaseEvent &event) { event.data = EventArgs::encode(qint64(1)); };
    // All conditional modules are loaded and 0x1016 has one target, so exactly one event must be
    // recorded by the time the call returns.
    FriendMgrEventProcess::sendGroupList({GroupData{QStringLiteral("n"), QStringLiteral("g"), 0}}, true);
    QCOMPARE(m_receiver->events.size(), 1);
    QCOMPARE(m_receiver->events.first().deliveredOn, QThread::currentThread());
    m_receiver->answer = nullptr;
    // 0x1014 is posted to two modules: the count stays at 1 until the queue is flushed, then
    // becomes 1 + 2 = 3. An empty map is still sent.
    FriendMgrEventProcess::sendPresenceMap({});
    QCOMPARE(m_receiver->events.size(), 1);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_receiver->events.size(), 3);
    // The answer overwrote the bytes of the first event, but its copy can still be freed, because
    // delivered() takes the addresses from pointers and not from the data.
    delivered();
}

void TestEventProcess::conditionalTargetOnly_notLoaded_buildsNothing()
{
    // init() has left every conditional module unloaded, and each of these two senders has a
    // single, conditional target.
    FriendMgrEventProcess::sendFriendList({FriendData(QStringLiteral("a"))});
    FriendMgrEventProcess::sendAgentList({AgentData()});
    QVERIFY(delivered().isEmpty());
    // Without any host context every conditional target is skipped; the others still get theirs.
    CommonFun::setHostContext(nullptr);
    // This sets the flags in a context that is no longer installed, so a conditional target among
    // the results would show that a sender still uses it.
    loadAll(true);
    FriendMgrEventProcess::sendFriendList({FriendData(QStringLiteral("a"))});
    FriendMgrEventProcess::sendCmd1287(QStringLiteral("a"), QStringLiteral("r"));
    // Install the context again before a failed check can leave the function, or later tests would
    // run without one.
    CommonFun::setHostContext(&m_context);
    QStringList targets;
    for (const RecordingReceiver::Event &event : delivered())
        targets << event.receiverId;
    QCOMPARE(targets, (QStringList{mFE9829B7(), m2172813C()}));
}

void TestEventProcess::withoutReceiver_nothingIsBuilt()
{
    loadAll(true);
    FriendMgrMessageProcess::instance()->setHostReceiver(nullptr);
    m_log->clear();
    FriendMgrEventProcess::sendFriendMap({{QStringLiteral("a"), FriendData(QStringLiteral("a"))}});
    FriendMgrEventProcess::sendCmd1012(QStringLiteral("a"));
    QCOMPARE(FriendMgrEventProcess::queryPresenceMap({QStringLiteral("a")}).size(), 0);
    // Put the receiver back before looking, so that anything still queued gets a chance to be
    // recorded.
    FriendMgrMessageProcess::instance()->setHostReceiver(m_receiver);
    QVERIFY(delivered().isEmpty());
    QVERIFY(m_log->contains(LogLine::Error, QStringLiteral("no host receiver, event 0x1009 not sent")));
}

void TestEventProcess::queryPresenceMap_copiesAndFreesTheAnswer()
{
    QStringList asked;
    // Plays the module that answers. A failed QCOMPARE in here returns from the lambda only and
    // leaves the event without an answer, so the checks after the query fail too.
    m_receiver->answer = [&asked](BaseEvent &event) {
        QCOMPARE(event.command, 0x122D);
        QCOMPARE(event.receiverId, m5EE3221F());
        QVERIFY(event.pointers.isEmpty());
        asked = EventArgs(event.data).readTextList();
        // Created with new and passed on by address only: the asking side takes over the map, so
        // the test does not delete it.
        auto *answer = new QMap<QString, PresenceData>;
        PresenceData presence;
        presence.jid = QStringLiteral("u2");
        presence.show = 3;
        answer->insert(presence.jid, presence);
        event.data = EventArgs::encode(EventArgs::addressOf(answer));
    };
    const QMap<QString, PresenceData> result =
        FriendMgrEventProcess::queryPresenceMap({QStringLiteral("u1"), QStringLiteral("u2")});
    // The lambda holds a reference to the local asked, so it must be removed before this function
    // returns and cleanup() delivers what is left.
    m_receiver->answer = nullptr;
    QCOMPARE(asked, (QStringList{QStringLiteral("u1"), QStringLiteral("u2")}));
    QCOMPARE(result.keys(), QStringList{QStringLiteral("u2")});
    QCOMPARE(result.value(QStringLiteral("u2")).show, 3);
    // The query event carries no addresses of copies, so clearing the list is enough and nothing
    // needs freeing.
    m_receiver->events.clear();
}

void TestEventProcess::queryPresenceMap_withoutAnswer_isEmpty_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("jids");
    QTest::newRow("no module answered") << QByteArray() << QStringList{QStringLiteral("u1")};
    // One empty text encodes as eight bytes: left unanswered it must not read as an address.
    QTest::newRow("eight request bytes unanswered") << QByteArray() << QStringList{QString(QLatin1String(""))};
    QTest::newRow("null address") << EventArgs::encode(qint64(0)) << QStringList{QStringLiteral("u1")};
    QTest::newRow("short answer") << QByteArray::fromHex("0000") << QStringList{QStringLiteral("u1")};
    // Eight address bytes with a further int behind them. The address is not zero, so it is the
    // length that has to turn this answer down before the address is used.
    QTest::newRow("long answer") << EventArgs::encode(qint64(8), 1) << QStringList{QStringLiteral("u1")};
}

void TestEventProcess::queryPresenceMap_withoutAnswer_isEmpty()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, jids);
    // An empty answer means that the receiver leaves the request as it came, not that it empties
    // the data.
    if (!answer.isEmpty())
        m_receiver->answer = [answer](BaseEvent &event) { event.data = answer; };
    QVERIFY(FriendMgrEventProcess::queryPresenceMap(jids).isEmpty());
    m_receiver->answer = nullptr;
    // The query has to go out in each row, so an empty result cannot come from skipping the send.
    QCOMPARE(m_receiver->events.size(), 1);
    m_receiver->events.clear();
}

// Creates a QCoreApplication and no GUI, which suffices for posted events and direct sends. The
// .moc include has to follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestEventProcess)
#include "tst_eventprocess.moc"
