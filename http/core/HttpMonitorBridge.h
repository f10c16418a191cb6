#pragma once
// Connects the request frame's monitor hooks to the monitor client: every HTTP
// exchange becomes a MonitorHttpData and every refused request a
// MonitorErrorData, handed to MonitorLogClient::instance(). Installed once by
// the plug-in when the host hands over its context; GUI thread only.

class MonitorErrorData;
class MonitorHttpData;
struct BusinessErrorRecord;
struct HttpExchangeRecord;

class HttpMonitorBridge
{
public:
    static void install();

    static MonitorHttpData toHttpData(const HttpExchangeRecord &exchange);
    static MonitorErrorData toErrorData(const BusinessErrorRecord &error);

private:
    HttpMonitorBridge() = delete;
};
