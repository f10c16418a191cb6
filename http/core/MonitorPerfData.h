#pragma once
// A performance record of the perf upload; nothing in the module fills one, the
// host may hand them to the logger. A plain value.

#include <QString>

class MonitorPerfData
{
public:
    // The six values joined with "|".
    QString toString() const;

    QString field1;
    QString field2;
    QString field3;
    QString field4;
    QString field5;
    QString field6;
};
