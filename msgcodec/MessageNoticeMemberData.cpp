#include "msgcodec/MessageNoticeMemberData.h"

MessageNoticeMemberData::MessageNoticeMemberData() = default;
MessageNoticeMemberData::MessageNoticeMemberData(const MessageNoticeMemberData &other) = default;
MessageNoticeMemberData &MessageNoticeMemberData::operator=(const MessageNoticeMemberData &other) = default;
MessageNoticeMemberData::~MessageNoticeMemberData() = default;
