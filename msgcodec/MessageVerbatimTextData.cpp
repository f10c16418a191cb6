/*
 * Keeps a content text and gives it back unchanged; it has the same fromJson and toJson pair as
 * the parsed records, but nothing is parsed and reading cannot fail.
 */
#include "msgcodec/MessageVerbatimTextData.h"

MessageVerbatimTextData::MessageVerbatimTextData() = default;
MessageVerbatimTextData::MessageVerbatimTextData(const MessageVerbatimTextData &other) = default;
MessageVerbatimTextData &MessageVerbatimTextData::operator=(const MessageVerbatimTextData &other) = default;
MessageVerbatimTextData::~MessageVerbatimTextData() = default;

bool MessageVerbatimTextData::fromJson(const QString &content)
{
    text = content;
    return true;
}

QString MessageVerbatimTextData::toJson() const
{
    return text;
}
