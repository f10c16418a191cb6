#include "msgcodec/MessageRichCardData.h"

MessageRichCardData::MessageRichCardData() = default;
MessageRichCardData::MessageRichCardData(const MessageRichCardData &other) = default;
MessageRichCardData &MessageRichCardData::operator=(const MessageRichCardData &other) = default;
MessageRichCardData::~MessageRichCardData() = default;
