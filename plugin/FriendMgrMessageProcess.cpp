/*
 * Moves BaseEvents between the host and the module's command handlers. Inbound events arrive
 * through Qt's customEvent(), are filtered by type and receiver id, and reach their handler by
 * command number through DispatchTable. Outbound events are sent in place or posted, depending on
 * their async flag and the calling thread. The first instance() call also registers the record
 * types and installs the message lookups, so it has to come before either is needed.
 * setHostReceiver() has to come before the first send, or the event is dropped.
 */
#include "plugin/FriendMgrMessageProcess.h"

#include "common/MessageRowLookup.h"
#include "db/messages/DBAgentMessage.h"
#include "db/messages/DBMessage.h"
#include "env/LogLine.h"
#include "plugin/BaseEvent.h"
#include "plugin/DispatchTable.h"
#include "plugin/ModuleIds.h"
#include "records/RecordMetaTypes.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>

FriendMgrMessageProcess *FriendMgrMessageProcess::m_pInstance = nullptr;

FriendMgrMessageProcess::FriendMgrMessageProcess()
    : QObject(nullptr)
{
}

FriendMgrMessageProcess *FriendMgrMessageProcess::instance()
{
    static std::once_flag once;
    // Threads that ask at the same time wait here until the registrations and the move to the GUI
    // thread are done, so none gets a half-prepared endpoint.
    std::call_once(once, [] {
        LOG_WARN << "m_pInstance is null";
        // Records travel through queued connections from here on.
        RecordMetaTypes::registerAll();
        // The utility code finds stored messages through the message tables.
        MessageRowLookup::install(&DBMessage::getMessageByMessageId, nullptr);
        DBAgentMessage::installMessageLookup();
        m_pInstance = new FriendMgrMessageProcess;
        // The endpoint must live on the GUI thread, whose event loop delivers
        // the host's posted events, whichever thread asked for it first.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            if (m_pInstance->thread() != app->thread())
                m_pInstance->moveToThread(app->thread());
        }
    });
    return m_pInstance;
}

void FriendMgrMessageProcess::setHostReceiver(QObject *receiver)
{
    m_receiver = receiver;
}

int FriendMgrMessageProcess::request(int)
{
    return 0;
}

void FriendMgrMessageProcess::sendEventToHost(BaseEvent *event)
{
    if (!event)
        return;
    if (!m_receiver) {
        LOG_ERROR << "FriendMgrMessageProcess::sendEventToHost() ERROR: no host receiver, event 0x"
                  << QString::number(event->command, 16) << " dropped";
        // An async event would have passed to Qt, so nobody else frees it on this path; a
        // synchronous one stays the caller's.
        if (event->async)
            delete event;
        return;
    }
    if (event->async) {
        QCoreApplication::postEvent(m_receiver, event, Qt::NormalEventPriority);
        return;
    }
    if (QThread::currentThread() != m_receiver->thread()) {
        // sendEvent is only allowed on the receiver's thread: post a copy.
        LOG_WARN << "FriendMgrMessageProcess::sendEventToHost() event 0x" << QString::number(event->command, 16)
                 << " sent from another thread, posted instead";
        // The original stays the caller's and may be gone before delivery, hence the heap copy,
        // marked async because Qt now owns it. Fields the receiver sets in the copy do not reach
        // the caller's event.
        auto *copy = new BaseEvent(*event);
        copy->async = true;
        QCoreApplication::postEvent(m_receiver, copy, Qt::NormalEventPriority);
        return;
    }
    QCoreApplication::sendEvent(m_receiver, event);
}

void FriendMgrMessageProcess::customEvent(QEvent *event)
{
    if (!event) {
        LOG_WARN << "temp is null";
        return;
    }
    if (event->type() != BaseEvent::EventType) {
        LOG_WARN << "FriendMgrMessageProcess::customEvent() event of type " << int(event->type()) << " ignored";
        return;
    }
    auto *baseEvent = static_cast<BaseEvent *>(event);
    // An empty receiver id is accepted like the module's own. A command without a handler is
    // ignored.
    if (!baseEvent->receiverId.isEmpty() && baseEvent->receiverId != ModuleIds::own())
        return;
    if (const DispatchTable::Case *handler = DispatchTable::instance().find(baseEvent->command))
        (*handler)(*baseEvent);
}
