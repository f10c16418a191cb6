#pragma once
// The agent session id that belongs to each customer-service session id
// (cs_agent_session in basicInfo.db). The basic-info worker saves the pairs.
// Static operations only.

#include <QString>

class DBAgentSession
{
public:
    DBAgentSession() = delete;

    // Replaces the stored agent session id or inserts the pair; an empty
    // session id writes nothing.
    static void saveAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId);
    static void updateAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId);
    static void deleteAgentSessionId(const QString &strSessionId);
    // The empty text when the session id has no row.
    static QString getAgentSessionId(const QString &strSessionId);
};
