/*
 * Defines copying and destruction member by member, so a copied item carries all its slots, filled
 * or not.
 */
#include "msgcodec/MessageRichCardItemData.h"

MessageRichCardItemData::MessageRichCardItemData() = default;
MessageRichCardItemData::MessageRichCardItemData(const MessageRichCardItemData &other) = default;
MessageRichCardItemData &MessageRichCardItemData::operator=(const MessageRichCardItemData &other) = default;
MessageRichCardItemData::~MessageRichCardItemData() = default;
