#include "msgcodec/MessageDataPartA.h"

MessageDataPartA::MessageDataPartA() = default;
MessageDataPartA::MessageDataPartA(const MessageDataPartA &other) = default;
MessageDataPartA &MessageDataPartA::operator=(const MessageDataPartA &other) = default;
MessageDataPartA::~MessageDataPartA() = default;
