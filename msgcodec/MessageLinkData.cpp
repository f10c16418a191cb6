#include "msgcodec/MessageLinkData.h"

#include "common/SafeJson.h"

MessageLinkData::MessageLinkData() = default;
MessageLinkData::MessageLinkData(const MessageLinkData &other) = default;
MessageLinkData &MessageLinkData::operator=(const MessageLinkData &other) = default;
MessageLinkData::~MessageLinkData() = default;

bool MessageLinkData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    t = SafeJson::getText(root, "t");
    img = SafeJson::getText(root, "img");
    hlk = SafeJson::getText(root, "hlk");
    desc = SafeJson::getText(root, "desc");
    return true;
}

QString MessageLinkData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["t"] = SafeJson::fromText(t);
    root["img"] = SafeJson::fromText(img);
    root["hlk"] = SafeJson::fromText(hlk);
    root["desc"] = SafeJson::fromText(desc);
    return SafeJson::writeCompact(root);
}
