#include "http/core/MonitorDeviceData.h"

#include <QStringList>

#include "common/SafeJson.h"
#include "http/core/MonitorText.h"

namespace {

struct DeviceField {
    const char *key;
    QString MonitorDeviceData::*member;
};

// Field order of the text form and JSON keys ("operator" is a C++ keyword).
constexpr DeviceField kFields[] = {
    {"appId", &MonitorDeviceData::appId},
    {"appVersion", &MonitorDeviceData::appVersion},
    {"clientType", &MonitorDeviceData::clientType},
    {"producerName", &MonitorDeviceData::producerName},
    {"clientOSVersion", &MonitorDeviceData::clientOSVersion},
    {"deviceType", &MonitorDeviceData::deviceType},
    {"deviceToken", &MonitorDeviceData::deviceToken},
    {"ip", &MonitorDeviceData::ip},
    {"province", &MonitorDeviceData::province},
    {"city", &MonitorDeviceData::city},
    {"accessMode", &MonitorDeviceData::accessMode},
    {"operator", &MonitorDeviceData::operator_},
    {"userId", &MonitorDeviceData::userId},
    {"channel", &MonitorDeviceData::channel},
    {"sdkVersion", &MonitorDeviceData::sdkVersion},
    {"locationCode", &MonitorDeviceData::locationCode},
    {"resolution", &MonitorDeviceData::resolution},
    {"appName", &MonitorDeviceData::appName},
    {"versionCode", &MonitorDeviceData::versionCode},
    {"packageName", &MonitorDeviceData::packageName},
    {"OSVersion", &MonitorDeviceData::OSVersion},
    {"isRoot", &MonitorDeviceData::isRoot},
    {"apiLevel", &MonitorDeviceData::apiLevel},
};

} // namespace

Json::Value MonitorDeviceData::toJson() const
{
    Json::Value object(Json::objectValue);
    for (const DeviceField &field : kFields)
        object[field.key] = SafeJson::fromText(this->*field.member);
    return object;
}

QString MonitorDeviceData::toString() const
{
    QStringList values;
    for (const DeviceField &field : kFields)
        values.append(this->*field.member);
    return MonitorText::joinFields(values);
}
