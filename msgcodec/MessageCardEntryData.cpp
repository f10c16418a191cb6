#include "msgcodec/MessageCardEntryData.h"

MessageCardEntryData::MessageCardEntryData() = default;
MessageCardEntryData::MessageCardEntryData(const MessageCardEntryData &other) = default;
MessageCardEntryData &MessageCardEntryData::operator=(const MessageCardEntryData &other) = default;
MessageCardEntryData::~MessageCardEntryData() = default;
