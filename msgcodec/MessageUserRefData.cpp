/*
 * Converts a user's id and name between the record and JSON text, setting the fields only after a
 * successful parse.
 */
#include "msgcodec/MessageUserRefData.h"

#include "common/SafeJson.h"

MessageUserRefData::MessageUserRefData() = default;
MessageUserRefData::MessageUserRefData(const MessageUserRefData &other) = default;
MessageUserRefData &MessageUserRefData::operator=(const MessageUserRefData &other) = default;
MessageUserRefData::~MessageUserRefData() = default;

bool MessageUserRefData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    id = SafeJson::getText(root, "id");
    // Held unescaped, unlike the user names that MessageRoomRequestData reads into the same type.
    n = SafeJson::getText(root, "n");
    return true;
}

QString MessageUserRefData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["id"] = SafeJson::fromText(id);
    root["n"] = SafeJson::fromText(n);
    return SafeJson::writeCompact(root);
}
