#include "msgcodec/MessageDataPartC.h"

MessageDataPartC::MessageDataPartC() = default;
MessageDataPartC::MessageDataPartC(const MessageDataPartC &other) = default;
MessageDataPartC &MessageDataPartC::operator=(const MessageDataPartC &other) = default;
MessageDataPartC::~MessageDataPartC() = default;
