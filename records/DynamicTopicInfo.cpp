#include "records/DynamicTopicInfo.h"

#include "common/SafeJson.h"

DynamicTopicInfo::DynamicTopicInfo() = default;
DynamicTopicInfo::DynamicTopicInfo(const DynamicTopicInfo &other) = default;
DynamicTopicInfo &DynamicTopicInfo::operator=(const DynamicTopicInfo &other) = default;
DynamicTopicInfo::~DynamicTopicInfo() = default;

void DynamicTopicInfo::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return;
    topicId = SafeJson::getText(root, "topicId");
    name = SafeJson::getText(root, "name");
    desc = SafeJson::getText(root, "desc");
    photoId = SafeJson::getText(root, "photoId");
    partakeNum = SafeJson::getText(root, "partakeNum");
}

QString DynamicTopicInfo::toJson() const
{
    Json::Value root(Json::objectValue);
    root["topicId"] = SafeJson::fromText(topicId);
    root["name"] = SafeJson::fromText(name);
    root["desc"] = SafeJson::fromText(desc);
    root["photoId"] = SafeJson::fromText(photoId);
    root["partakeNum"] = SafeJson::fromText(partakeNum.isEmpty() ? QStringLiteral("0") : partakeNum);
    return SafeJson::writeStyled(root);
}
