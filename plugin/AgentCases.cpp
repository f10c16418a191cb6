/*
 * Connects numbered events to the agent manager. registerCases() puts one handler per number into
 * the dispatch table; a handler that takes arguments unpacks them from event.data and does nothing
 * more if that fails. Queries then answer the event with the manager's result, while the two
 * updates answer nothing and free the payload they received.
 */
#include "plugin/AgentCases.h"

#include "plugin/BaseEvent.h"
#include "plugin/CAgentManger.h"
#include "plugin/DispatchTable.h"
#include "plugin/EventArgs.h"

#include <memory>

namespace {

CAgentManger *manager()
{
    // Looked up each time a handler runs, so registering the cases does not touch the manager.
    return CAgentManger::instance();
}

} // namespace

void AgentCases::registerCases(DispatchTable &table)
{
    table.add(0x128C, [](BaseEvent &event) {
        QString jid;
        if (EventArgs(event.data).readAll(event, jid))
            EventArgs::answerWithCopy(event, manager()->getAgent(jid));
    });
    table.add(0x128D, [](BaseEvent &event) {
        QString channelId;
        if (EventArgs(event.data).readAll(event, channelId))
            EventArgs::answerWithCopy(event, manager()->getWorkGroupList(channelId));
    });
    table.add(0x128E, [](BaseEvent &event) {
        QStringList ids;
        if (EventArgs(event.data).readAll(event, ids))
            EventArgs::answerWithCopy(event, manager()->getWorkGroups(ids));
    });
    table.add(0x128F, [](BaseEvent &event) {
        QString workGroupId;
        if (EventArgs(event.data).readAll(event, workGroupId))
            EventArgs::answerWithCopy(event, manager()->getWorkGroupAgents(workGroupId));
    });
    table.add(0x129C, [](BaseEvent &event) {
        CSChannelData *received = nullptr;
        if (!EventArgs(event.data).readAll(event, received))
            return;
        // Takes ownership only after a successful read, and frees the payload when the handler
        // returns. The manager gets a reference that ends with it.
        const std::unique_ptr<CSChannelData> owned(received);
        manager()->addChannel(*owned);
    });
    table.add(0x12A2, [](BaseEvent &event) {
        // The receiver frees the list, as for every other payload.
        QList<AgentData> *received = nullptr;
        bool bAll = false;
        if (!EventArgs(event.data).readAll(event, received, bAll))
            return;
        const std::unique_ptr<QList<AgentData>> owned(received);
        manager()->updateAgentList(*owned, bAll);
    });
    // This event and the next carry no arguments to read.
    table.add(0x12A3, [](BaseEvent &event) { EventArgs::answerWithCopy(event, manager()->getMyChannel()); });
    table.add(0x12A5, [](BaseEvent &event) { EventArgs::answerWithCopy(event, manager()->getMyWorkGroupAgents()); });
    table.add(0x12C0, [](BaseEvent &event) {
        QString workGroupId;
        if (EventArgs(event.data).readAll(event, workGroupId))
            EventArgs::answer(event, manager()->isWorkGroupOnline(workGroupId));
    });
}
