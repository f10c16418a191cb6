#include "msgcodec/MessageImageData.h"

MessageImageData::MessageImageData() = default;
MessageImageData::MessageImageData(const MessageImageData &other) = default;
MessageImageData &MessageImageData::operator=(const MessageImageData &other) = default;
MessageImageData::~MessageImageData() = default;
