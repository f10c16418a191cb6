#pragma once
// The agent sessions for which the customer evaluated the service (cs_comment in
// basicInfo.db): a row holding the agent session id is the mark. The
// basic-info worker sets the marks. Static operations only.

#include <QString>

class DBCommentAgent
{
public:
    DBCommentAgent() = delete;

    // False for an empty id.
    static bool isCommentAgentSession(const QString &strAgentSessionId);
    // Adds the mark unless it is set already.
    static void saveCommentAgentSession(const QString &strAgentSessionId);
};
