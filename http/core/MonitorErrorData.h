#pragma once
// One business error of a request (the server refused it, or its reply could
// not be read), filled by the request classes and uploaded at once by the
// monitor logger as JSON. A plain value; logTime is stamped at construction.

#include <QString>

#include <json/json.h>

class MonitorErrorData
{
public:
    MonitorErrorData();

    // Kept for the request classes' hand-over protocol: the record keeps its values.
    void reset() {}
    // Ten members named like the fields; cost and status as JSON integers.
    Json::Value toJson() const;
    // The ten values joined with "|", in field order.
    QString toString() const;

    QString logTime;
    QString module;
    QString activityName;
    QString errorInterface;
    QString errorCode;
    QString errorDetail;
    int cost = 0;
    int status = 3;
    QString tavo_trace_id;
    QString errorType = QStringLiteral("1");
};
