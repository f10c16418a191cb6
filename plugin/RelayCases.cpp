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

// Three texts, posted on to module 77CCE3F9 as command 0x100F.
void RelayCases::relayCmd100E(BaseEvent &event)
{
    EventArgs args(event.data);
    const QString first = args.readText();
    const QString second = args.readText();
    const QString third = args.readText();
    auto *relay = new BaseEvent(0x100F, EventArgs::encode(first, second, third), ModuleIds::m77CCE3F9(),
                                ModuleIds::own(), {}, true, true);
    FriendMgrMessageProcess::instance()->sendEventToHost(relay);
}

// One text, sent on synchronously to module 5EE3221F; its answer is not read.
void RelayCases::forwardCmd110D(BaseEvent &event)
{
    EventArgs args(event.data);
    const QString text = args.readText();
    BaseEvent forward(0x110D, EventArgs::encode(text), ModuleIds::m5EE3221F(), ModuleIds::own(), {}, true, false);
    FriendMgrMessageProcess::instance()->sendEventToHost(&forward);
}
