#include "msgcodec/MessageFileTitleData.h"

#include "common/SafeJson.h"

MessageFileTitleData::MessageFileTitleData() = default;
MessageFileTitleData::MessageFileTitleData(const MessageFileTitleData &other) = default;
MessageFileTitleData &MessageFileTitleData::operator=(const MessageFileTitleData &other) = default;
MessageFileTitleData::~MessageFileTitleData() = default;

bool MessageFileTitleData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    fid = SafeJson::getText(root, "fid");
    sc = SafeJson::getText(root, "sc");
    t = SafeJson::getText(root, "t");
    return true;
}

QString MessageFileTitleData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["fid"] = SafeJson::fromText(fid);
    root["sc"] = SafeJson::fromText(sc);
    root["t"] = SafeJson::fromText(t);
    return SafeJson::writeCompact(root);
}
