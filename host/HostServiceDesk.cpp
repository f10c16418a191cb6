/*
 * Builds a channel and a list of agents on the heap and hands each to the module as a posted event
 * that carries the object's address. The channel goes first because the agents that follow name it
 * and its work group by id. Both events are queued and then delivered before the step returns, so
 * a later step can rely on them.
 */
#include "host/HostServiceDesk.h"

#include "plugin/BaseEvent.h"
#include "plugin/EventArgs.h"
#include "plugin/ModuleIds.h"
#include "records/AgentData.h"
#include "records/CServiceNumData.h"

#include <QCoreApplication>

namespace {

const QString kHostId = QStringLiteral("{00000000-0000-0000-0000-00000000AAAA}");

// The address travels twice, encoded in data and in the event's address list, so both must come
// from the same object. Qt deletes a posted event after delivery, which is why it is created with
// new and not kept here.
void postToModule(QObject *endpoint, int command, const QByteArray &data, qint64 address)
{
    QCoreApplication::postEvent(endpoint,
                                new BaseEvent(command, data, ModuleIds::own(), kHostId, {address}, true, true));
}

} // namespace

HostServiceDesk::HostServiceDesk(QObject *endpoint, FILE *out)
    : m_endpoint(endpoint)
    , m_out(out)
{
}

bool HostServiceDesk::agentsStep(const QStringList &arguments, QString *error)
{
    if (arguments.size() < 3) {
        *error = QStringLiteral("usage: agents <channel> <work group> <agent jid>...");
        return false;
    }
    const QString channelId = arguments.at(0);
    const QString workGroupId = arguments.at(1);

    // On the heap because the event holds an address, not a copy; a local object would be gone
    // once the step returns. Nothing here touches it after posting.
    auto *channel = new CSChannelData;
    channel->channelId = channelId;
    channel->name = QStringLiteral("Desk ") + channelId;
    CSWorkGroupData group;
    group.workgroupId = workGroupId;
    group.channelId = channelId;
    group.workgroupName = QStringLiteral("Group ") + workGroupId;
    channel->workgroupList.append(group);
    std::fprintf(m_out, "send 0x129C posted channel %s with work group %s\n", qPrintable(channelId),
                 qPrintable(workGroupId));
    const qint64 channelAddress = EventArgs::addressOf(channel);
    postToModule(m_endpoint, 0x129C, EventArgs::encode(channelAddress), channelAddress);

    auto *agents = new QList<AgentData>;
    // From "agents c1 g1 a b", mid(2) leaves "a" and "b", so two agents are posted, both in group
    // g1 of channel c1. A jid given twice gives two entries.
    for (const QString &jid : arguments.mid(2)) {
        AgentData agent;
        agent.agentJid = jid;
        agent.name = QStringLiteral("Agent ") + jid;
        agent.userName = jid;
        agent.workGroupIds = QStringList{workGroupId};
        agent.channelId = channelId;
        agent.status = 1;
        agent.maxChats = 5;
        agents->append(agent);
    }
    std::fprintf(m_out, "send 0x12A2 posted %d agents\n", int(agents->size()));
    const qint64 agentsAddress = EventArgs::addressOf(agents);
    postToModule(m_endpoint, 0x12A2, EventArgs::encode(agentsAddress, true), agentsAddress);
    // Delivered before the session's next step asks about them.
    QCoreApplication::sendPostedEvents(m_endpoint, BaseEvent::EventType);
    return true;
}
