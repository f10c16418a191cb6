/*
 * Answers questions about agents, channels and work groups from memory, reading the agent table
 * only when getAgent misses. Agents enter through getAgent or updateAgentList, and both file a
 * copy under each work group, so the record kept by jid and the copies kept by group have to be
 * refreshed together. Channels enter through addChannel, which also indexes their work groups.
 * Questions about the signed-on user start from that user's own agent record and come back empty
 * until it is stored.
 */
#include "plugin/CAgentManger.h"

#include "common/CommonFun.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "db/messages/DBAgentInfo.h"
#include "env/LogLine.h"
#include "plugin/FriendMgrEventProcess.h"

namespace {

// The result points into the caller's list and is valid only until that list changes; null means
// that no channel has the id.
const CSChannelData *findChannel(const QList<CSChannelData> &channels, const QString &channelId)
{
    for (const CSChannelData &channel : channels) {
        if (channel.channelId == channelId)
            return &channel;
    }
    return nullptr;
}

} // namespace

CAgentManger::CAgentManger()
    : QObject(nullptr)
{
}

CAgentManger *CAgentManger::instance()
{
    static CAgentManger *const manager = new CAgentManger;
    return manager;
}

void CAgentManger::fileUnderWorkGroups(const AgentData &agent)
{
    for (const QString &workGroupId : agent.workGroupIds) {
        if (workGroupId.isEmpty())
            continue;
        // The multimap would keep the old copy beside the new one, so the agent's earlier entry is
        // erased first. Entries of one key are adjacent, so the first other key ends the walk, and
        // erase already returns the next entry, which is why the loop advances by hand.
        for (auto it = m_mapWorkGroupAgent.find(workGroupId);
             it != m_mapWorkGroupAgent.end() && it.key() == workGroupId;) {
            if (it.value().agentJid == agent.agentJid)
                it = m_mapWorkGroupAgent.erase(it);
            else
                ++it;
        }
        // QMultiMap puts the newest value of a key first.
        m_mapWorkGroupAgent.insert(workGroupId, agent);
    }
}

AgentData CAgentManger::getAgent(const QString &strAgentJid)
{
    const auto known = m_mapAgent.constFind(strAgentJid);
    if (known != m_mapAgent.constEnd())
        return known.value();
    const AgentData agent = DBAgentInfo::getAgentInfoByJid(strAgentJid);
    // A jid without a row is read again next time: the row may come later.
    if (agent.agentJid.isEmpty())
        return agent;
    m_mapAgent.insert(strAgentJid, agent);
    fileUnderWorkGroups(agent);
    return agent;
}

QList<CSWorkGroupData> CAgentManger::getWorkGroupList(const QString &strChannelId) const
{
    const CSChannelData *channel = findChannel(m_listChannel, strChannelId);
    return channel ? channel->workgroupList : QList<CSWorkGroupData>();
}

QList<CSWorkGroupData> CAgentManger::getWorkGroups(const QStringList &listWorkGroupIds) const
{
    QList<CSWorkGroupData> groups;
    // Unknown ids are left out, so positions in the result need not match those in the request; a
    // repeated id gives a repeated group.
    for (const QString &id : listWorkGroupIds) {
        if (id.isEmpty())
            continue;
        const auto it = m_mapWorkGroup.constFind(id);
        if (it != m_mapWorkGroup.constEnd())
            groups.append(it.value());
    }
    return groups;
}

QList<AgentData> CAgentManger::getWorkGroupAgents(const QString &strWorkGroupId) const
{
    return m_mapWorkGroupAgent.values(strWorkGroupId);
}

void CAgentManger::addChannel(CSChannelData channel)
{
    if (channel.channelId.isEmpty())
        return;
    // One entry per channel, so that an updated channel is what later questions see.
    bool replaced = false;
    for (CSChannelData &stored : m_listChannel) {
        if (stored.channelId == channel.channelId) {
            stored = channel;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        m_listChannel.append(channel);
    // Work groups are indexed by their own id across channels, so if two channels list the same
    // group, the one added last wins.
    for (const CSWorkGroupData &workGroup : channel.workgroupList)
        m_mapWorkGroup.insert(workGroup.workgroupId, workGroup);
}

void CAgentManger::updateAgentList(const QList<AgentData> &listAgent, bool bAll)
{
    QList<AgentData> toSave;
    for (const AgentData &agent : listAgent) {
        if (agent.agentJid.isEmpty())
            continue;
        // Starting from the stored record keeps the user name and the two values when bAll is
        // false. An agent not known yet starts from a default record.
        AgentData stored = m_mapAgent.value(agent.agentJid);
        stored.agentJid = agent.agentJid;
        stored.name = agent.name;
        stored.setIcon(agent.iconName);
        stored.workGroupIds = agent.workGroupIds;
        stored.channelId = agent.channelId;
        stored.maxChats = agent.maxChats;
        stored.status = agent.status;
        stored.version = agent.version;
        if (bAll) {
            stored.userName = agent.userName;
            stored.agentValue1 = agent.agentValue1;
            stored.agentValue2 = agent.agentValue2;
        }
        m_mapAgent.insert(agent.agentJid, stored);
        fileUnderWorkGroups(stored);
        // The merged record is saved, not the incoming one, so a partial list does not overwrite
        // values the manager already knows.
        toSave.append(stored);
    }
    if (toSave.isEmpty())
        return;
    if (BasicInfoDBOperateThread *worker = BasicInfoDBOperateThread::getInstance())
        worker->saveAgentInfoList(toSave);
    else
        LOG_ERROR << "CAgentManger::updateAgentList() ERROR: no basic-info worker, " << toSave.size()
                  << " agents not saved";
}

AgentData CAgentManger::myAgent() const
{
    return m_mapAgent.value(CommonFun::getMyUserId());
}

CSChannelData CAgentManger::getMyChannel() const
{
    return getChannel(myAgent().channelId);
}

QList<AgentData> CAgentManger::getMyWorkGroupAgents() const
{
    QList<AgentData> agents;
    QStringList seen;
    for (const QString &workGroupId : myAgent().workGroupIds) {
        if (workGroupId.isEmpty())
            continue;
        // An agent in several groups is listed once, at the first group that has it: if g1 yields
        // a, b and g2 yields b, c, the result is a, b, c.
        for (const AgentData &agent : m_mapWorkGroupAgent.values(workGroupId)) {
            if (seen.contains(agent.agentJid))
                continue;
            seen.append(agent.agentJid);
            agents.append(agent);
        }
    }
    return agents;
}

bool CAgentManger::isWorkGroupOnline(const QString &strWorkGroupId) const
{
    QStringList jids;
    for (const AgentData &agent : m_mapWorkGroupAgent.values(strWorkGroupId))
        jids.append(agent.agentJid);
    // A group without filed agents is offline, and the synchronous query is not sent for it.
    if (jids.isEmpty())
        return false;
    const QMap<QString, PresenceData> presences = FriendMgrEventProcess::queryPresenceMap(jids);
    for (const PresenceData &presence : presences) {
        // An agent without tags counts for any group, one with tags only for the groups they
        // contain. A nonzero showAux with tags holding only g2 does not put g1 online.
        if (presence.showAux != 0 && (presence.tags.isEmpty() || presence.tags.contains(strWorkGroupId)))
            return true;
    }
    return false;
}

CSChannelData CAgentManger::getChannel(const QString &strChannelId) const
{
    const CSChannelData *channel = findChannel(m_listChannel, strChannelId);
    return channel ? *channel : CSChannelData();
}
