#include "http/core/HttpMonitorBridge.h"

#include "http/core/HttpMonitorHooks.h"
#include "http/core/MonitorErrorData.h"
#include "http/core/MonitorHttpData.h"
#include "http/core/MonitorLogClient.h"

void HttpMonitorBridge::install()
{
    HttpMonitorHooks::setExchangeHandler(
        [](const HttpExchangeRecord &exchange) { MonitorLogClient::instance()->addHttpData(toHttpData(exchange)); });
    HttpMonitorHooks::setBusinessErrorHandler(
        [](const BusinessErrorRecord &error) { MonitorLogClient::instance()->addBusinessError(toErrorData(error)); });
}

MonitorHttpData HttpMonitorBridge::toHttpData(const HttpExchangeRecord &exchange)
{
    MonitorHttpData http;
    http.beginTime = exchange.beginTime;
    http.url = exchange.url;
    http.statusCode = QString::number(exchange.status);
    http.elapsed = QString::number(exchange.durationMs);
    http.length = http.elapsed;
    http.responseSize = QString::number(exchange.bytesReceived);
    http.errorInfo = exchange.errorText;
    if (!exchange.errorCode.isEmpty())
        http.errorCode = exchange.errorCode;
    else if (exchange.networkError != 0)
        http.errorCode = QString::number(exchange.networkError);
    http.requestBody = exchange.body;
    http.resCode = exchange.resCode;
    return http;
}

MonitorErrorData HttpMonitorBridge::toErrorData(const BusinessErrorRecord &error)
{
    MonitorErrorData record;
    record.logTime = error.time;
    record.module = error.module;
    record.activityName = error.activity;
    record.errorInterface = error.interfaceUrl;
    record.errorCode = error.serverErrorCode;
    record.errorDetail = error.message;
    return record;
}
