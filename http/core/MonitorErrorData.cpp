#include "http/core/MonitorErrorData.h"

#include "common/SafeJson.h"
#include "http/core/MonitorText.h"

MonitorErrorData::MonitorErrorData()
    : logTime(MonitorText::nowText())
{
}

Json::Value MonitorErrorData::toJson() const
{
    Json::Value object(Json::objectValue);
    object["logTime"] = SafeJson::fromText(logTime);
    object["module"] = SafeJson::fromText(module);
    object["activityName"] = SafeJson::fromText(activityName);
    object["errorInterface"] = SafeJson::fromText(errorInterface);
    object["errorCode"] = SafeJson::fromText(errorCode);
    object["errorDetail"] = SafeJson::fromText(errorDetail);
    object["cost"] = cost;
    object["status"] = status;
    object["tavo_trace_id"] = SafeJson::fromText(tavo_trace_id);
    object["errorType"] = SafeJson::fromText(errorType);
    return object;
}

QString MonitorErrorData::toString() const
{
    return MonitorText::joinFields({logTime, module, activityName, errorInterface, errorCode, errorDetail,
                                    QString::number(cost), QString::number(status), tavo_trace_id, errorType});
}
