/*
 * Converts a user entry between its record and its JSON text, using the same five keys in both
 * directions.
 */
#include "msgcodec/MessageUserInfoData.h"

#include "common/SafeJson.h"

MessageUserInfoData::MessageUserInfoData() = default;
MessageUserInfoData::MessageUserInfoData(const MessageUserInfoData &other) = default;
MessageUserInfoData &MessageUserInfoData::operator=(const MessageUserInfoData &other) = default;
MessageUserInfoData::~MessageUserInfoData() = default;

bool MessageUserInfoData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    fid = SafeJson::getText(root, "fid");
    // Read at 64 bits and then cut to the low 32, so 4294967297 becomes 1 and 2147483648 becomes
    // -2147483648.
    sys = static_cast<int>(SafeJson::getInt64(root, "sys"));
    uid = SafeJson::getText(root, "uid");
    n = SafeJson::getText(root, "n");
    ec = SafeJson::getText(root, "ec");
    return true;
}

QString MessageUserInfoData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["fid"] = SafeJson::fromText(fid);
    // Writes the int as held; a larger number cut by the reader does not come back.
    root["sys"] = sys;
    root["uid"] = SafeJson::fromText(uid);
    root["n"] = SafeJson::fromText(n);
    root["ec"] = SafeJson::fromText(ec);
    return SafeJson::writeCompact(root);
}
