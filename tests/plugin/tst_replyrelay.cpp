/*
 * Sends command 0x100C to the message dispatcher and checks what becomes of the reply list it
 * carries. A readable event holds the address of a heap list and a number; the dispatcher copies
 * the list, writes the copy's address and the number back into the event, posts the same bytes to
 * the host receiver as 0x100D, and frees the list it was given. An event it cannot read, or one
 * meant for another module, leaves the list with the sender. The dispatcher is one shared
 * instance, so each test attaches its own receiver and detaches it afterwards.
 */
#include "plugin/BaseEvent.h"
#include "plugin/DispatchTable.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/ModuleIds.h"
#include "records/BaseEventReplyData.h"
#include "tests/support/RecordingReceiver.h"
#include "tests/support/TestEnvironment.h"

using ReplyList = QList<BaseEventReplyData>;

namespace {

// The caller owns the list. The first record fills fields of several types and the second just
// one, so the comparison covers both set and default values.
ReplyList *newReplyList()
{
    BaseEventReplyData first;
    first.replyText1 = QStringLiteral("first");
    first.replyText20 = QStringLiteral("第二十");
    first.birthday = QDate(1990, 5, 17);
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end. Two control bytes and the seven letters of "payload" make 9.
    first.data = QByteArray("\x00\x01payload", 9);
    first.age = QStringLiteral("34");
    first.replyMark = true;
    BaseEventReplyData second;
    second.replyText12 = QStringLiteral("second");
    return new ReplyList{first, second};
}

} // namespace

class TestReplyRelay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void relay100C_answersInPlaceAndPostsTheSameBytes_data();
    void relay100C_answersInPlaceAndPostsTheSameBytes();
    void relay100C_unreadableEventsAreDropped_data();
    void relay100C_unreadableEventsAreDropped();
    void relay100C_forAnotherModuleIsIgnored();
    void relay100C_withoutHostReceiverAnswersNoList();
    void dispatchTable_holdsTheReplyRelay();

private:
    // sendEvent runs the handler directly, so the answer written into event.data can be read as
    // soon as this returns.
    void dispatch(BaseEvent &event) { QCoreApplication::sendEvent(FriendMgrMessageProcess::instance(), &event); }

    RecordingReceiver *m_receiver = nullptr;
};

void TestReplyRelay::init()
{
    m_receiver = new RecordingReceiver;
    FriendMgrMessageProcess::instance()->setHostReceiver(m_receiver);
}

void TestReplyRelay::cleanup()
{
    // The order matters: events still posted reach this test's receiver while it exists, then the
    // dispatcher forgets the pointer, and after that the receiver is deleted.
    QCoreApplication::sendPostedEvents();
    FriendMgrMessageProcess::instance()->setHostReceiver(nullptr);
    delete m_receiver;
    m_receiver = nullptr;
}

void TestReplyRelay::relay100C_answersInPlaceAndPostsTheSameBytes_data()
{
    QTest::addColumn<bool>("listAddress");
    QTest::addColumn<QString>("receiverId");
    QTest::addColumn<int>("number");
    // The address list may name the list or be empty, and an empty receiver id is accepted like
    // the module's own. The negative number shows that the sign survives the relay.
    QTest::newRow("address listed, own module") << true << ModuleIds::own() << 42;
    QTest::newRow("no addresses listed, any module") << false << QString() << -7;
}

void TestReplyRelay::relay100C_answersInPlaceAndPostsTheSameBytes()
{
    QFETCH(bool, listAddress);
    QFETCH(QString, receiverId);
    QFETCH(int, number);
    ReplyList *received = newReplyList();
    // Copied before the dispatch, because the list behind the received pointer is gone afterwards.
    const ReplyList expected = *received;
    const qint64 address = EventArgs::addressOf(received);
    BaseEvent event(0x100C, EventArgs::encode(address, number), receiverId, ModuleIds::m2172813C(),
                    listAddress ? QList<qint64>{address} : QList<qint64>{}, true, false);
    dispatch(event);
    // The received list now belongs to nobody but the dispatcher, which freed it.
    received = nullptr;

    QVERIFY2(m_receiver->events.isEmpty(), "0x100D must be posted, not sent");
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_receiver->events.size(), 1);
    const RecordingReceiver::Event &relayed = m_receiver->events.first();
    QCOMPARE(relayed.command, 0x100D);
    QCOMPARE(relayed.receiverId, ModuleIds::m77CCE3F9());
    QCOMPARE(relayed.senderId, ModuleIds::own());
    QVERIFY(relayed.async);
    QVERIFY(relayed.flag);
    // The new address is found in the data alone; the relayed event lists none, even when the
    // incoming one did.
    QVERIFY(relayed.pointers.isEmpty());
    // Answer and posted event name the same copy, so it must be freed once, by one of the two
    // sides.
    QCOMPARE(event.data, relayed.data);
    // Eight bytes for the address and four for the number.
    QCOMPARE(event.data.size(), 12);

    EventArgs args(relayed.data);
    // Values are read in the order they were encoded, address first. ok() is asked after both
    // reads, so it covers the two together, and the address is used only after that.
    const qint64 copyAddress = args.readInt64();
    QCOMPARE(args.readInt(), number);
    QVERIFY(args.ok());
    QVERIFY(copyAddress != 0);
    // What module 77CCE3F9 does: read the copy, then free it.
    auto *copy = reinterpret_cast<ReplyList *>(static_cast<quintptr>(copyAddress));
    QCOMPARE(copy->size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const BaseEventReplyData &a = copy->at(i);
        const BaseEventReplyData &b = expected.at(i);
        QCOMPARE(a.replyText1, b.replyText1);
        QCOMPARE(a.replyText12, b.replyText12);
        QCOMPARE(a.replyText20, b.replyText20);
        QCOMPARE(a.birthday, b.birthday);
        QCOMPARE(a.data, b.data);
        QCOMPARE(a.age, b.age);
        QCOMPARE(a.replyMark, b.replyMark);
    }
    delete copy;
}

void TestReplyRelay::relay100C_unreadableEventsAreDropped_data()
{
    QTest::addColumn<int>("shape");
    // The numbers are the case labels of the switch in the test function.
    QTest::newRow("no data") << 0;
    QTest::newRow("null pointer") << 1;
    QTest::newRow("pointer not among the addresses") << 2;
    QTest::newRow("number missing") << 3;
    QTest::newRow("pointer cut short") << 4;
}

void TestReplyRelay::relay100C_unreadableEventsAreDropped()
{
    QFETCH(int, shape);
    ReplyList *list = newReplyList();
    const qint64 address = EventArgs::addressOf(list);
    QByteArray data;
    QList<qint64> pointers{address};
    switch (shape) {
    case 0: break;
    // The address list is emptied here, so the null address is the single reason to drop the
    // event.
    case 1: data = EventArgs::encode(qint64(0), 5); pointers.clear(); break;
    // The address in the data is valid, but the list names one 8 bytes further on, so the two do
    // not match.
    case 2: data = EventArgs::encode(address, 5); pointers = {address + 8}; break;
    // Case 3 ends after the 8 address bytes, with no number behind them. Case 4 keeps 5 of those
    // 8, so not even the address can be read.
    case 3: data = EventArgs::encode(address); break;
    case 4: data = EventArgs::encode(address).left(5); break;
    }
    BaseEvent event(0x100C, data, ModuleIds::own(), QString(), pointers, true, false);
    dispatch(event);
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_receiver->events.isEmpty());
    // A dropped event gets no answer: its data must be exactly what was sent.
    QCOMPARE(event.data, data);
    // Nothing was freed: the list is still the sender's (a double free would
    // show in the sanitizer build).
    QCOMPARE(list->size(), 2);
    QCOMPARE(list->first().replyText1, QStringLiteral("first"));
    delete list;
}

void TestReplyRelay::relay100C_forAnotherModuleIsIgnored()
{
    ReplyList *list = newReplyList();
    const qint64 address = EventArgs::addressOf(list);
    const QByteArray data = EventArgs::encode(address, 1);
    // Module ids are compared with regard to case, so the plug-in's own id in lower case counts as
    // another module.
    BaseEvent event(0x100C, data, ModuleIds::own().toLower(), QString(), {address}, true, false);
    dispatch(event);
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_receiver->events.isEmpty());
    QCOMPARE(event.data, data);
    // The ignored event left ownership here, so the test frees the list itself.
    delete list;
}

void TestReplyRelay::relay100C_withoutHostReceiverAnswersNoList()
{
    // Undoes what init has just set; the receiver object still exists but is no longer attached.
    FriendMgrMessageProcess::instance()->setHostReceiver(nullptr);
    ReplyList *received = newReplyList();
    const qint64 address = EventArgs::addressOf(received);
    BaseEvent event(0x100C, EventArgs::encode(address, 3), ModuleIds::own(), QString(), {address}, true, false);
    dispatch(event);
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_receiver->events.isEmpty());
    // The received list is freed; the answer carries no list to free.
    EventArgs args(event.data);
    // With no receiver there is nobody to take over a copy, so the address in the answer is 0. The
    // number 3 still comes back, which tells this case from a dropped event, whose data stays
    // untouched.
    QCOMPARE(args.readInt64(), qint64(0));
    QCOMPARE(args.readInt(), 3);
    QVERIFY(args.ok());
}

void TestReplyRelay::dispatchTable_holdsTheReplyRelay()
{
    QVERIFY(DispatchTable::instance().find(0x100C));
    // 0x100D is sent out and not handled here, so it must have no entry in the table.
    QVERIFY(!DispatchTable::instance().find(0x100D));
}

FRIENDMGR_TEST_MAIN(TestReplyRelay)
#include "tst_replyrelay.moc"
