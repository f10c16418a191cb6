#pragma once
// One run sample of the process (processor use and memory) for the perf upload,
// taken by the monitor logger's run timer and by its synchronous flush.

#include <QString>

class MonitorRunData
{
public:
    // A sample of now: the time text, the two run fields, and the process's
    // processor use (percent), the machine's memory and the process's (KiB).
    static MonitorRunData collect(const QString &runField1, const QString &runField2);

    // The seven values joined with "|".
    QString toString() const;

    QString time;
    QString runField1;
    QString runField2;
    QString spare;
    QString cpuUsage;
    QString totalMemoryKB;
    QString processMemoryKB;
};
