#pragma once
// The points where the request frame hands its monitoring data on: one HTTP
// exchange per attempt and one business error per refused request. Both are
// no-ops until the monitoring code installs its handlers; the data is already
// redacted (path-only URL, masked body), so a handler may record it as it is.

#include <QString>
#include <QtGlobal>

#include <functional>

struct HttpExchangeRecord
{
    QString requestName;  // "Class::operation"
    QString beginTime;    // local time "yyyyMMddhhmmsszzz"
    qint64 startMs = 0;   // milliseconds since the epoch
    qint64 durationMs = 0;
    QString url;          // scheme, host and path; never the query
    QString body;         // the form's keys with their values masked
    qint64 bytesReceived = 0;
    int status = 0;
    int networkError = 0; // 0 when none
    QString errorText;    // the network error text ("Http请求超时!" after a time-out), or why the server refused
    QString errorCode;    // the class's code for a time-out ("103"), else empty
    QString resCode;      // the server's failing "code" as decimal text, else empty
    int attempt = 1;
};

struct BusinessErrorRecord
{
    QString requestName;
    QString time;            // local time "yyyyMMddhhmmsszzz"
    QString module;          // the row's monitor names
    QString activity;
    QString interfaceUrl;    // scheme, host and path
    QString serverErrorCode; // "pelto-isrv-20001", empty when the row maps none
    int code = 0;
    QString message;         // the reply's "msg" text, if any
};

class HttpMonitorHooks
{
public:
    using ExchangeHandler = std::function<void(const HttpExchangeRecord &)>;
    using BusinessErrorHandler = std::function<void(const BusinessErrorRecord &)>;

    // GUI thread only, like the requests that call them. An empty handler removes one.
    static void setExchangeHandler(ExchangeHandler handler);
    static void setBusinessErrorHandler(BusinessErrorHandler handler);

    static void recordExchange(const HttpExchangeRecord &record);
    static void recordBusinessError(const BusinessErrorRecord &record);

private:
    HttpMonitorHooks() = delete;
};
