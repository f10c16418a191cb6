#include "msgcodec/MessageLocationData.h"

#include "common/SafeJson.h"
#include "env/ServerUrls.h"

MessageLocationData::MessageLocationData() = default;
MessageLocationData::MessageLocationData(const MessageLocationData &other) = default;
MessageLocationData &MessageLocationData::operator=(const MessageLocationData &other) = default;
MessageLocationData::~MessageLocationData() = default;

bool MessageLocationData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    la = SafeJson::getDouble(root, "la");
    lo = SafeJson::getDouble(root, "lo");
    ad = SafeJson::getText(root, "ad");
    mapType = SafeJson::getInt(root, "mapType");
    return true;
}

QString MessageLocationData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["la"] = la;
    root["lo"] = lo;
    root["ad"] = SafeJson::fromText(ad);
    root["mapType"] = mapType;
    return SafeJson::writeCompact(root);
}

QString MessageLocationData::mapLinkTemplate() const
{
    return mapLinkTemplateOf(mapType);
}

QString MessageLocationData::mapLinkTemplateOf(int mapType)
{
    QString page;
    if (mapType == 0)
        page = ServerUrls::getUrlMapBaiduMarker();
    else if (mapType == 1)
        page = ServerUrls::getUrlMapAmapMarker();
    if (page.isEmpty())
        return QString();
    return QStringLiteral("web://urllink//") + page;
}
