#pragma once
// Keeper of the customer-service agents, the channels other modules hand over
// and the channels' work groups, for the signed-on user working as an agent.
// The dispatcher calls it on the GUI thread; agents are read from the agent
// table on demand or merged from the lists other modules send, which are saved
// back through the basic-info worker. Not thread-safe: GUI thread only.

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "records/AgentData.h"
#include "records/CServiceNumData.h"

class CAgentManger : public QObject
{
    Q_OBJECT

public:
    static CAgentManger *instance();

    // The stored agent, else the one the agent table holds (a default record,
    // not kept, when it holds none).
    AgentData getAgent(const QString &strAgentJid);
    QList<CSWorkGroupData> getWorkGroupList(const QString &strChannelId) const;
    QList<CSWorkGroupData> getWorkGroups(const QStringList &listWorkGroupIds) const;
    // Most recently filed first.
    QList<AgentData> getWorkGroupAgents(const QString &strWorkGroupId) const;
    // A channel with the id of a stored one replaces it; an empty id changes nothing.
    void addChannel(CSChannelData channel);
    // Merges the agents (bAll also takes their user name and two values) and saves them.
    void updateAgentList(const QList<AgentData> &listAgent, bool bAll);
    CSChannelData getMyChannel() const;
    QList<AgentData> getMyWorkGroupAgents() const;
    // Asks the presence-holding module, synchronously, about the group's agents.
    bool isWorkGroupOnline(const QString &strWorkGroupId) const;
    CSChannelData getChannel(const QString &strChannelId) const;

private:
    CAgentManger();

    // Files the agent under each of its work groups, replacing its older entry there.
    void fileUnderWorkGroups(const AgentData &agent);
    AgentData myAgent() const;

    QMap<QString, AgentData> m_mapAgent;
    QList<CSChannelData> m_listChannel;
    QMap<QString, CSWorkGroupData> m_mapWorkGroup;
    QMultiMap<QString, AgentData> m_mapWorkGroupAgent;
};
