#include "plugin/RelayCases.h"

#include "plugin/BaseEvent.h"
#include "plugin/DispatchTable.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/ModuleIds.h"

void RelayCases::registerCases(DispatchTable &table)
{
    table.add(0x100E, &RelayCases::relayCmd100E);
    table.add(0x110D, &RelayCases::forwardCmd110D);
}

// Three texts, posted on to module 77CCE3F9 as command 0x100F; an event
// without all three is dropped.
void RelayCases::relayCmd100E(BaseEvent &event)
{
    QString first, second, third;
    if (!EventArgs(event.data).readAll(event, first, second, third))
        return;
    auto *relay = new BaseEvent(0x100F, EventArgs::encode(first, second, third), ModuleIds::m77CCE3F9(),
                                ModuleIds::own(), {}, true, true);
    FriendMgrMessageProcess::instance()->sendEventToHost(relay);
}

// One text, sent on synchronously to module 5EE3221F; its answer is not read;
// an event without the text is dropped.
void RelayCases::forwardCmd110D(BaseEvent &event)
{
    QString text;
    if (!EventArgs(event.data).readAll(event, text))
        return;
    BaseEvent forward(0x110D, EventArgs::encode(text), ModuleIds::m5EE3221F(), ModuleIds::own(), {}, true, false);
    FriendMgrMessageProcess::instance()->sendEventToHost(&forward);
}
