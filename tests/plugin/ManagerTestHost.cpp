#include "tests/plugin/ManagerTestHost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "db/core/BasicInfoDBOperateThread.h"
#include "http/core/CPassportLoginServer.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/ModuleIds.h"
#include "records/AgentData.h"
#include "records/CServiceNumData.h"
#include "records/FriendData.h"
#include "records/RecordMetaTypes.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/support/TestDatabaseWorkers.h"

namespace {

const QString kTestModule = QStringLiteral("{00000000-0000-0000-0000-0000000000AB}");

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The short name of a module: the first group of its identifier.
QString shortModule(const QString &id)
{
    return id.mid(1, 8);
}

void freePayload(const RecordingReceiver::Event &event)
{
    switch (event.command) {
    case 0x1211:
        delete ManagerTestHost::payload<QList<CServiceNumData>>(event);
        break;
    case 0x12BE:
        delete ManagerTestHost::payload<CSChannelData>(event);
        break;
    case 0x104A:
        delete ManagerTestHost::serviceNumDataOf(event);
        break;
    case 0x10E8:
        delete ManagerTestHost::payload<VcardInfo>(event);
        break;
    case 0x12A2:
        delete ManagerTestHost::payload<QList<AgentData>>(event);
        break;
    default:
        break;
    }
}

} // namespace

bool ManagerTestHost::startServer()
{
    RecordMetaTypes::registerAll();
    return server().listen() && LoopbackCatalogue::pointAt(server().port());
}

LoopbackHttpServer &ManagerTestHost::server()
{
    static LoopbackHttpServer *const instance = new LoopbackHttpServer;
    return *instance;
}

ManagerTestHost::ManagerTestHost()
{
    context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_holder = new CPassportLoginServer;
    m_holder->setAuthId(QStringLiteral("AUTH-MGR"));
    context().setPassportLoginServer(m_holder);
    server().clearRequests();
    server().clearReplies();
    LoopbackReply unscripted;
    unscripted.status = 404;
    unscripted.body = "no reply scripted";
    server().setDefaultReply(unscripted);
    FriendMgrMessageProcess::instance()->setHostReceiver(&m_receiver);
}

ManagerTestHost::~ManagerTestHost()
{
    // Request objects that have answered are released before the host goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FriendMgrMessageProcess::instance()->setHostReceiver(nullptr);
    clearEvents();
    TestDatabaseWorkers::release(context());
    context().setPassportLoginServer(nullptr);
    delete m_holder;
}

std::unique_ptr<BaseEvent> ManagerTestHost::send(int command, const QByteArray &data)
{
    std::unique_ptr<BaseEvent> event(new BaseEvent(command, data, ModuleIds::own(), kTestModule, {}, true, false));
    QCoreApplication::sendEvent(FriendMgrMessageProcess::instance(), event.get());
    return event;
}

void ManagerTestHost::post(int command, const QByteArray &data)
{
    QCoreApplication::postEvent(FriendMgrMessageProcess::instance(),
                                new BaseEvent(command, data, ModuleIds::own(), kTestModule, {}, true, true));
    QCoreApplication::sendPostedEvents(FriendMgrMessageProcess::instance(), BaseEvent::EventType);
}

bool ManagerTestHost::waitForEvents(int command, int count, int timeoutMs)
{
    return waitUntil([&] { return events(command).size() >= count; }, timeoutMs);
}

bool ManagerTestHost::waitForRequests(const QString &path, int count, int timeoutMs)
{
    return waitUntil([&] { return requestsTo(path).size() >= count; }, timeoutMs);
}

QList<LoopbackRequest> ManagerTestHost::requestsTo(const QString &path) const
{
    QList<LoopbackRequest> result;
    for (const LoopbackRequest &request : server().requests()) {
        if (request.path == path)
            result.append(request);
    }
    return result;
}

QList<RecordingReceiver::Event> ManagerTestHost::events(int command) const
{
    deliverPosted();
    QList<RecordingReceiver::Event> result;
    for (const RecordingReceiver::Event &event : m_receiver.events) {
        if (event.command == command)
            result.append(event);
    }
    return result;
}

QStringList ManagerTestHost::trace(Delivery which) const
{
    deliverPosted();
    QStringList lines;
    for (const RecordingReceiver::Event &event : m_receiver.events) {
        if ((which == SyncOnly && event.async) || (which == PostedOnly && !event.async))
            continue;
        lines << QStringLiteral("0x%1 %2").arg(QString::number(event.command, 16), shortModule(event.receiverId));
    }
    return lines;
}

void ManagerTestHost::deliverPosted() const
{
    QCoreApplication::sendPostedEvents(const_cast<RecordingReceiver *>(&m_receiver), BaseEvent::EventType);
}

void ManagerTestHost::clearEvents()
{
    deliverPosted();
    for (const RecordingReceiver::Event &event : m_receiver.events)
        freePayload(event);
    m_receiver.events.clear();
}

void ManagerTestHost::drainDatabase()
{
    if (BasicInfoDBOperateThread *worker = context().basicInfoDBOperateThread())
        worker->drainQueue();
}

const CServiceNumData *ManagerTestHost::serviceNumDataOf(const RecordingReceiver::Event &event)
{
    EventArgs args(event.data);
    args.readText();
    const qint64 address = args.readInt64();
    return args.ok() && address ? reinterpret_cast<const CServiceNumData *>(static_cast<quintptr>(address)) : nullptr;
}
