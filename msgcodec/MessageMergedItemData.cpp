#include "msgcodec/MessageMergedItemData.h"

MessageMergedItemData::MessageMergedItemData() = default;
MessageMergedItemData::MessageMergedItemData(const MessageMergedItemData &other) = default;
MessageMergedItemData &MessageMergedItemData::operator=(const MessageMergedItemData &other) = default;
MessageMergedItemData::~MessageMergedItemData() = default;
