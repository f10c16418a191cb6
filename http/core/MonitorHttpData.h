#pragma once
// One HTTP exchange of a request class, batched by the monitor logger into the
// perf upload; an error reply also becomes an "HttpCustom" event. A plain value;
// beginTime is stamped at construction and again when the request is sent.

#include <QString>

class MonitorHttpData
{
public:
    MonitorHttpData();

    // Empties errorInfo and errorCode and nothing else.
    void clearError();
    // beginTime to errorCode (the first nine fields) joined with "|".
    QString toString() const;

    QString beginTime;
    QString url;
    QString spare;
    QString statusCode;
    QString elapsed;
    QString length;
    QString responseSize;
    QString errorInfo;
    QString errorCode;
    QString requestBody;
    QString resCode;
};
