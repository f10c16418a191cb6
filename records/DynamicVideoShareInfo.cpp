#include "records/DynamicVideoShareInfo.h"

#include "common/SafeJson.h"

DynamicVideoShareInfo::DynamicVideoShareInfo() = default;
DynamicVideoShareInfo::DynamicVideoShareInfo(const DynamicVideoShareInfo &other) = default;
DynamicVideoShareInfo &DynamicVideoShareInfo::operator=(const DynamicVideoShareInfo &other) = default;
DynamicVideoShareInfo::~DynamicVideoShareInfo() = default;

void DynamicVideoShareInfo::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return;
    vid = SafeJson::getText(root, "vid");
    t = SafeJson::getText(root, "t");
    n = SafeJson::getText(root, "n");
    uid = SafeJson::getText(root, "uid");
    const Json::Value &flag = SafeJson::member(root, "sm");
    if (flag.isBool())
        sm = SafeJson::asBool(flag);
}

QString DynamicVideoShareInfo::toJson() const
{
    Json::Value root(Json::objectValue);
    root["vid"] = SafeJson::fromText(vid);
    root["t"] = SafeJson::fromText(t);
    root["n"] = SafeJson::fromText(n);
    root["uid"] = SafeJson::fromText(uid);
    root["sm"] = sm;
    return SafeJson::writeStyled(root);
}
