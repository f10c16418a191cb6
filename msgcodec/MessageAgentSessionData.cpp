#include "msgcodec/MessageAgentSessionData.h"

#include "common/SafeJson.h"

MessageAgentSessionData::MessageAgentSessionData() = default;
MessageAgentSessionData::MessageAgentSessionData(const MessageAgentSessionData &other) = default;
MessageAgentSessionData &MessageAgentSessionData::operator=(const MessageAgentSessionData &other) = default;
MessageAgentSessionData::~MessageAgentSessionData() = default;

bool MessageAgentSessionData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    agentSessionId = SafeJson::getText(root, "agentSessionId");
    return true;
}

QString MessageAgentSessionData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["agentSessionId"] = SafeJson::fromText(agentSessionId);
    return SafeJson::writeCompact(root);
}
