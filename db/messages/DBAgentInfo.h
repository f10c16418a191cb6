#pragma once
// The customer-service agents the client knows (cs_agentInfo in basicInfo.db),
// one row per agent jid. The basic-info worker saves the agent lists; the
// agent manager reads one agent directly. Static operations only.

#include <QList>
#include <QString>
#include <QtGlobal>

#include "records/AgentData.h"

class DBAgentInfo
{
public:
    DBAgentInfo() = delete;

    // Updates or inserts every agent with a jid, in one transaction; a failing
    // agent is logged and the others are still saved.
    static void saveChannel(const QList<AgentData> &listAgentData);
    static void updateAgentInfo(const AgentData &agent);
    static void deleteAgent(const QString &strAgentJid);
    // A default record (empty jid, version -1) when the agent has no row.
    static AgentData getAgentInfoByJid(const QString &strAgentJid);
    // 0 when the agent has no row.
    static qint64 getAgentVersion(const QString &strAgentJid);
};
