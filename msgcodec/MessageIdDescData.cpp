#include "msgcodec/MessageIdDescData.h"

#include "common/SafeJson.h"

MessageIdDescData::MessageIdDescData() = default;
MessageIdDescData::MessageIdDescData(const MessageIdDescData &other) = default;
MessageIdDescData &MessageIdDescData::operator=(const MessageIdDescData &other) = default;
MessageIdDescData::~MessageIdDescData() = default;

bool MessageIdDescData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    id = SafeJson::getText(root, "id");
    desc = SafeJson::getText(root, "desc");
    return true;
}

QString MessageIdDescData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["id"] = SafeJson::fromText(id);
    root["desc"] = SafeJson::fromText(desc);
    return SafeJson::writeCompact(root);
}
