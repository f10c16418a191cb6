#pragma once
// The agent sessions for which the chat summary was saved (cs_chatsum in
// basicInfo.db): a row holding the agent session id is the mark. The
// basic-info worker sets the marks. Static operations only.

#include <QString>

class DBChatSum
{
public:
    DBChatSum() = delete;

    // False for an empty id.
    static bool isChatSumAgentSession(const QString &strAgentSessionId);
    // Adds the mark unless it is set already.
    static void saveChatSumAgentSession(const QString &strAgentSessionId);
};
