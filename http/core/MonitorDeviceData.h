#pragma once
// The client and machine as the monitoring collector sees them: sent with every
// upload, as text in the form uploads and as JSON in the business-error upload.
// All fields are empty when constructed; the monitor logger gives the values.

#include <QString>

#include <json/json.h>

class MonitorDeviceData
{
public:
    // 23 members named like the fields, all JSON strings.
    Json::Value toJson() const;
    // The 23 values joined with "|", in field order.
    QString toString() const;

    QString appId;
    QString appVersion;
    QString clientType;
    QString producerName;
    QString clientOSVersion;
    QString deviceType;
    QString deviceToken;
    QString ip;
    QString province;
    QString city;
    QString accessMode;
    QString operator_;
    QString userId;
    QString channel;
    QString sdkVersion;
    QString locationCode;
    QString resolution;
    QString appName;
    QString versionCode;
    QString packageName;
    QString OSVersion;
    QString isRoot;
    QString apiLevel;
};
