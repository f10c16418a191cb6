#include "msgcodec/MessageNoticeMemberData.h"

#include "common/SafeJson.h"

MessageNoticeMemberData::MessageNoticeMemberData() = default;
MessageNoticeMemberData::MessageNoticeMemberData(const MessageNoticeMemberData &other) = default;
MessageNoticeMemberData &MessageNoticeMemberData::operator=(const MessageNoticeMemberData &other) = default;
MessageNoticeMemberData::~MessageNoticeMemberData() = default;

void MessageNoticeMemberData::readJson(const Json::Value &member)
{
    id = SafeJson::getText(member, "id");
    n = SafeJson::getText(member, "n");
    p = SafeJson::getText(member, "p");
    const Json::Value &state = SafeJson::member(member, "s");
    if (state.isInt())
        s = SafeJson::asInt(state);
    else if (state.isBool())
        s = state.asBool() ? 1 : 0;
    extraValue = 0;
}
