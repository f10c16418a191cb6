#include "msgcodec/MessageDataPartB.h"

MessageDataPartB::MessageDataPartB() = default;
MessageDataPartB::MessageDataPartB(const MessageDataPartB &other) = default;
MessageDataPartB &MessageDataPartB::operator=(const MessageDataPartB &other) = default;
MessageDataPartB::~MessageDataPartB() = default;
