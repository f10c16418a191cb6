#include "http/core/MonitorHttpData.h"

#include "http/core/MonitorText.h"

MonitorHttpData::MonitorHttpData()
    : beginTime(MonitorText::nowText())
{
}

void MonitorHttpData::clearError()
{
    errorInfo.clear();
    errorCode.clear();
}

QString MonitorHttpData::toString() const
{
    return MonitorText::joinFields(
        {beginTime, url, spare, statusCode, elapsed, length, responseSize, errorInfo, errorCode});
}
