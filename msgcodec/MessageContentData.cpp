#include "msgcodec/MessageContentData.h"

MessageContentData::MessageContentData() = default;
MessageContentData::MessageContentData(const MessageContentData &other) = default;
MessageContentData &MessageContentData::operator=(const MessageContentData &other) = default;
MessageContentData::~MessageContentData() = default;
