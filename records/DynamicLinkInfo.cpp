#include "records/DynamicLinkInfo.h"

#include "common/SafeJson.h"

DynamicLinkInfo::DynamicLinkInfo() = default;
DynamicLinkInfo::DynamicLinkInfo(const DynamicLinkInfo &other) = default;
DynamicLinkInfo &DynamicLinkInfo::operator=(const DynamicLinkInfo &other) = default;
DynamicLinkInfo::~DynamicLinkInfo() = default;

void DynamicLinkInfo::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return;
    t = SafeJson::getText(root, "t");
    img = SafeJson::getText(root, "img");
    hlk = SafeJson::getText(root, "hlk");
}

QString DynamicLinkInfo::toJson() const
{
    Json::Value root(Json::objectValue);
    root["t"] = SafeJson::fromText(t);
    root["img"] = SafeJson::fromText(img);
    root["hlk"] = SafeJson::fromText(hlk);
    return SafeJson::writeStyled(root);
}
