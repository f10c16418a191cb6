#include "records/DynamicServiceInfo.h"

#include "common/SafeJson.h"

DynamicServiceInfo::DynamicServiceInfo() = default;
DynamicServiceInfo::DynamicServiceInfo(const DynamicServiceInfo &other) = default;
DynamicServiceInfo &DynamicServiceInfo::operator=(const DynamicServiceInfo &other) = default;
DynamicServiceInfo::~DynamicServiceInfo() = default;

void DynamicServiceInfo::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return;
    iServiceCode = SafeJson::getText(root, "iServiceCode");
    title = SafeJson::getText(root, "title");
    content = SafeJson::getText(root, "content");
    img = SafeJson::getText(root, "img");
    hlink = SafeJson::getText(root, "hlink");
    plink = SafeJson::getText(root, "plink");
    mlink = SafeJson::getText(root, "mlink");
}

QString DynamicServiceInfo::toJson() const
{
    Json::Value root(Json::objectValue);
    root["iServiceCode"] = SafeJson::fromText(iServiceCode);
    root["title"] = SafeJson::fromText(title);
    root["content"] = SafeJson::fromText(content);
    root["img"] = SafeJson::fromText(img);
    root["hlink"] = SafeJson::fromText(hlink);
    root["plink"] = SafeJson::fromText(plink);
    root["mlink"] = SafeJson::fromText(mlink);
    return SafeJson::writeStyled(root);
}
