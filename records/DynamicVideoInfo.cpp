#include "records/DynamicVideoInfo.h"

#include "common/SafeJson.h"

DynamicVideoInfo::DynamicVideoInfo() = default;
DynamicVideoInfo::DynamicVideoInfo(const DynamicVideoInfo &other) = default;
DynamicVideoInfo &DynamicVideoInfo::operator=(const DynamicVideoInfo &other) = default;
DynamicVideoInfo::~DynamicVideoInfo() = default;

void DynamicVideoInfo::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return;
    id = SafeJson::getText(root, "id");
    n = SafeJson::getText(root, "n");
    sz = SafeJson::getInt(root, "sz");
    du = SafeJson::getInt(root, "du");
    ro = SafeJson::getInt(root, "ro");
    pid = SafeJson::getText(root, "pid");
    pn = SafeJson::getText(root, "pn");
    psz = SafeJson::getInt(root, "psz");
}

QString DynamicVideoInfo::toJson() const
{
    Json::Value root(Json::objectValue);
    root["id"] = SafeJson::fromText(id);
    root["n"] = SafeJson::fromText(n);
    root["sz"] = sz;
    root["du"] = du;
    root["ro"] = ro;
    root["pid"] = SafeJson::fromText(pid);
    root["pn"] = SafeJson::fromText(pn);
    root["psz"] = psz;
    return SafeJson::writeStyled(root);
}
