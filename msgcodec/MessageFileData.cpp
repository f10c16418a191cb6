#include "msgcodec/MessageFileData.h"

#include "common/SafeJson.h"

MessageFileData::MessageFileData() = default;
MessageFileData::MessageFileData(const MessageFileData &other) = default;
MessageFileData &MessageFileData::operator=(const MessageFileData &other) = default;
MessageFileData::~MessageFileData() = default;

bool MessageFileData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    id = SafeJson::getText(root, "id");
    n = SafeJson::getText(root, "n");
    sz = SafeJson::getInt64(root, "sz");
    return true;
}

QString MessageFileData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["id"] = SafeJson::fromText(id);
    root["n"] = SafeJson::fromText(n);
    root["sz"] = Json::Int64(sz);
    return SafeJson::writeCompact(root);
}
