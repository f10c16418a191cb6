#include "plugin/ReplyRelayCases.h"

#include "env/LogLine.h"
#include "plugin/BaseEvent.h"
#include "plugin/DispatchTable.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/ModuleIds.h"
#include "records/BaseEventReplyData.h"

#include <QList>

void ReplyRelayCases::registerCases(DispatchTable &table)
{
    table.add(0x100C, &ReplyRelayCases::relayCmd100C);
}

void ReplyRelayCases::relayCmd100C(BaseEvent &event)
{
    EventArgs args(event.data);
    auto *received = args.readPayload<QList<BaseEventReplyData>>(event);
    if (!received)
        return;
    const int number = args.readInt();
    if (!args.ok()) {
        // The list may not be what the bytes claim: leave it to its sender.
        LOG_WARN << "event 0x100c arguments unreadable, event dropped";
        return;
    }

    auto *copy = new QList<BaseEventReplyData>(*received);
    delete received;

    if (!FriendMgrMessageProcess::instance()->hostReceiver()) {
        // Nobody would own the copy: answer a null list instead.
        LOG_ERROR << "ReplyRelayCases::relayCmd100C() ERROR: no host receiver, 0x100d not sent";
        delete copy;
        event.data = EventArgs::encode(qint64(0), number);
        return;
    }

    const QByteArray answer = EventArgs::encode(EventArgs::addressOf(copy), number);
    event.data = answer;
    auto *relay = new BaseEvent(0x100D, answer, ModuleIds::m77CCE3F9(), ModuleIds::own(), {}, true, true);
    FriendMgrMessageProcess::instance()->sendEventToHost(relay);
}
