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
    // An event not read whole is left with its list to its sender.
    QList<BaseEventReplyData> *received = nullptr;
    int number = 0;
    if (!EventArgs(event.data).readAll(event, received, number))
        return;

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
