#include "msgcodec/MessageAtData.h"

MessageAtData::MessageAtData() = default;
MessageAtData::MessageAtData(const MessageAtData &other) = default;
MessageAtData &MessageAtData::operator=(const MessageAtData &other) = default;
MessageAtData::~MessageAtData() = default;
