#pragma once
// A process probe whose figures a test sets, for exact CPU, memory and disk
// results. Install it with ProcessProbe::setForTest(&fake) and remove it with
// setForTest(nullptr).

#include "platform/ProcessProbe.h"

#include <QMap>

class FakeProcessProbe : public ProcessProbe
{
public:
    int processorCount() const override { return processors; }
    qint64 systemTime100ns() const override { return now; }
    qint64 currentProcessId() const override { return processId; }
    bool processCpuTime100ns(qint64 pid, qint64 *cpuTime) const override
    {
        if (!cpuTimes.contains(pid))
            return false;
        *cpuTime = cpuTimes.value(pid);
        return true;
    }
    bool workingSetBytes(quint64 *bytes) const override
    {
        *bytes = workingSet;
        return workingSetReadable;
    }
    bool totalPhysicalBytes(quint64 *bytes) const override
    {
        *bytes = physical;
        return physicalReadable;
    }
    bool diskFreeBytes(const QString &path, quint64 *bytes) const override
    {
        if (!diskFree.contains(path))
            return false;
        *bytes = diskFree.value(path);
        return true;
    }

    int processors = 1;
    qint64 now = 0;
    qint64 processId = 1;
    QMap<qint64, qint64> cpuTimes;  // process id -> kernel + user time, 100-ns units
    quint64 workingSet = 0;
    bool workingSetReadable = true;
    quint64 physical = 0;
    bool physicalReadable = true;
    QMap<QString, quint64> diskFree;
};
