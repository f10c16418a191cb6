#include "msgcodec/MessageImageData.h"

#include "common/SafeJson.h"

MessageImageData::MessageImageData() = default;
MessageImageData::MessageImageData(const MessageImageData &other) = default;
MessageImageData &MessageImageData::operator=(const MessageImageData &other) = default;
MessageImageData::~MessageImageData() = default;

bool MessageImageData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    id = SafeJson::getText(root, "id");
    fid = SafeJson::getText(root, "fid");
    h = SafeJson::getInt64(root, "h");
    w = SafeJson::getInt64(root, "w");
    tp = SafeJson::getInt64(root, "tp");
    pkid = SafeJson::getText(root, "pkid");
    const Json::Value &size = SafeJson::member(root, "sz");
    if (size.isInt64())
        sz = SafeJson::asInt64(size);
    return true;
}

QString MessageImageData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["id"] = SafeJson::fromText(id);
    root["fid"] = SafeJson::fromText(fid);
    root["sz"] = Json::Int64(sz);
    root["w"] = Json::Int64(w);
    root["h"] = Json::Int64(h);
    root["tp"] = Json::Int64(tp);
    root["pkid"] = SafeJson::fromText(pkid);
    return SafeJson::writeCompact(root);
}
