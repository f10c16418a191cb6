#include "msgcodec/MessageAttachmentData.h"

#include "common/SafeJson.h"

MessageAttachmentData::MessageAttachmentData() = default;
MessageAttachmentData::MessageAttachmentData(const MessageAttachmentData &other) = default;
MessageAttachmentData &MessageAttachmentData::operator=(const MessageAttachmentData &other) = default;
MessageAttachmentData::~MessageAttachmentData() = default;

bool MessageAttachmentData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    id = SafeJson::getText(root, "id");
    n = SafeJson::getText(root, "n");
    sz = SafeJson::getInt64(root, "sz");
    return true;
}

QString MessageAttachmentData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["id"] = SafeJson::fromText(id);
    root["n"] = SafeJson::fromText(n);
    root["sz"] = Json::Int64(sz);
    return SafeJson::writeCompact(root);
}
