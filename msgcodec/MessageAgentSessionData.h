#pragma once
// A customer-service session reference message: the id of the session.

#include <QString>

struct MessageAgentSessionData
{
    MessageAgentSessionData();
    MessageAgentSessionData(const MessageAgentSessionData &other);
    MessageAgentSessionData &operator=(const MessageAgentSessionData &other);
    ~MessageAgentSessionData();

    // Sets the id; false, leaving the record as it is, when the text does
    // not parse.
    bool fromJson(const QString &text);
    // One compact line, the member always present.
    QString toJson() const;

    QString agentSessionId;
};
