/*
 * Defines the copying of the message record and its part D, and the two tests on a message:
 * identity and kind.
 */
#include "records/MessageData.h"

MessageDataPartD::MessageDataPartD() = default;
MessageDataPartD::MessageDataPartD(const MessageDataPartD &other) = default;
MessageDataPartD &MessageDataPartD::operator=(const MessageDataPartD &other) = default;
MessageDataPartD::~MessageDataPartD() = default;

MessageData::MessageData() = default;
MessageData::MessageData(const MessageData &other) = default;
MessageData &MessageData::operator=(const MessageData &other) = default;
MessageData::~MessageData() = default;

bool MessageData::operator==(const MessageData &other) const
{
    // Both ids must match, so records whose ids are all still empty compare equal.
    return secondKey == other.secondKey && messageId == other.messageId;
}

bool MessageData::isKindTwoWithText() const
{
    return kind == 2 && contentType != 39 && !content.sc.isEmpty();
}
