#pragma once
// What the manager tests share: a signed-on host with a real basic-info
// database, the module's endpoint delivering to a RecordingReceiver, the
// loopback server answering the module's requests, and the payloads of the
// events the module sends freed as their receiving modules would free them.
//
//     ManagerTestHost::startServer();            // initTestCase, once
//     ManagerTestHost host;                      // per test
//     auto event = host.send(0x1214, EventArgs::encode(QStringLiteral("S1")));
//     auto record = ManagerTestHost::objectAnswer<CServiceNumData>(*event);
//     QCOMPARE(host.trace(), QStringList{"0x1211 77CCE3F9"});

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <memory>

#include "loopback/LoopbackHttpServer.h"
#include "plugin/BaseEvent.h"
#include "plugin/EventArgs.h"
#include "tests/support/RecordingReceiver.h"
#include "tests/support/TestBasicInfoDatabase.h"

class CPassportLoginServer;
struct CServiceNumData;

class ManagerTestHost
{
public:
    // Once per process, before anything reads the endpoint catalogue: the
    // server listens and the catalogue points at it.
    static bool startServer();
    static LoopbackHttpServer &server();

    ManagerTestHost();
    ~ManagerTestHost();
    ManagerTestHost(const ManagerTestHost &) = delete;
    ManagerTestHost &operator=(const ManagerTestHost &) = delete;

    bool ready() const { return m_db.ready(); }
    TestBasicInfoDatabase &db() { return m_db; }
    HostContext &context() { return m_db.context(); }
    RecordingReceiver &receiver() { return m_receiver; }

    // A command as another module sends it, synchronously; the event then
    // holds the answer. A posted one is delivered before post() returns.
    std::unique_ptr<BaseEvent> send(int command, const QByteArray &data = QByteArray());
    void post(int command, const QByteArray &data = QByteArray());

    // Runs the event loop until the module has sent count events of the command.
    bool waitForEvents(int command, int count = 1, int timeoutMs = 5000);
    // Runs the event loop until the server has had count requests for the path.
    bool waitForRequests(const QString &path, int count = 1, int timeoutMs = 5000);
    QList<LoopbackRequest> requestsTo(const QString &path) const;

    // The events received so far, posted ones included.
    QList<RecordingReceiver::Event> events(int command) const;
    // The events received, each as "0x1005 FE9829B7": command and target
    // module. Posted events arrive after the synchronous ones sent meanwhile,
    // so an order across both kinds shows only in the two traces apart.
    enum Delivery { AnyDelivery, SyncOnly, PostedOnly };
    QStringList trace(Delivery which = AnyDelivery) const;
    // Frees the received payloads and forgets the events.
    void clearEvents();
    // Returns once every write queued on the basic-info worker has run.
    void drainDatabase();

    // The object an answer in place addresses, now owned by the caller; null
    // when the answer holds no address.
    template<class T>
    static std::unique_ptr<T> objectAnswer(const BaseEvent &event)
    {
        EventArgs args(event.data);
        const qint64 address = args.readInt64();
        if (!args.ok() || !args.atEnd() || address == 0)
            return nullptr;
        return std::unique_ptr<T>(reinterpret_cast<T *>(static_cast<quintptr>(address)));
    }
    // The object a received event addresses (still owned by the host until clearEvents()).
    template<class T>
    static const T *payload(const RecordingReceiver::Event &event)
    {
        return event.pointers.isEmpty() ? nullptr
                                        : reinterpret_cast<const T *>(static_cast<quintptr>(event.pointers.first()));
    }
    // The record of a 0x104A event, which names it in its bytes only.
    static const CServiceNumData *serviceNumDataOf(const RecordingReceiver::Event &event);

private:
    // The module's posted events reach the receiver.
    void deliverPosted() const;

    TestBasicInfoDatabase m_db;
    RecordingReceiver m_receiver;
    CPassportLoginServer *m_holder = nullptr;
};
