#include "msgcodec/MessageInteractiveImageData.h"

MessageInteractiveImageData::MessageInteractiveImageData() = default;
MessageInteractiveImageData::MessageInteractiveImageData(const MessageInteractiveImageData &other) = default;
MessageInteractiveImageData &MessageInteractiveImageData::operator=(const MessageInteractiveImageData &other) = default;
MessageInteractiveImageData::~MessageInteractiveImageData() = default;
