#pragma once
// The two message-table lookups that the utility library makes (a stored
// message by chat and message id), behind a seam: the message tables install
// DBMessage::getMessageByMessageId and DBAgentMessage::getMessageByMessageId
// when they start, so the utility code links without the table classes.
// Until then every lookup gives a default row.

#include <QString>

#include "records/DBMessageSave.h"

class MessageRowLookup
{
public:
    using Lookup = DBMessageSave (*)(QString chatJid, QString messageId);

    // Either may be null, which puts the default row back for that kind.
    static void install(Lookup chatMessages, Lookup agentMessages);
    // One half alone, for the table class that owns it; the other half stays.
    static void installChatMessages(Lookup chatMessages);
    static void installAgentMessages(Lookup agentMessages);

    // A message of a one-to-one or room chat.
    static DBMessageSave chatMessage(const QString &chatJid, const QString &messageId);
    // A message of a customer-service conversation.
    static DBMessageSave agentMessage(const QString &chatJid, const QString &messageId);

private:
    MessageRowLookup() = delete;
};
