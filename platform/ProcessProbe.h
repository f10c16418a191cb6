#pragma once
// Process and machine figures for the monitoring measurements: processor
// count, the system clock, a process's CPU time, the working set, physical
// memory and a volume's free space. The system probe reads /proc, sysinfo
// and QStorageInfo; tests install a fake for exact figures.

#include <QString>
#include <QtGlobal>

class ProcessProbe
{
public:
    virtual ~ProcessProbe() = default;

    virtual int processorCount() const = 0;
    // Wall-clock time in 100-ns units.
    virtual qint64 systemTime100ns() const = 0;
    virtual qint64 currentProcessId() const = 0;
    // Kernel plus user time of the process in 100-ns units; false when the
    // process cannot be read.
    virtual bool processCpuTime100ns(qint64 processId, qint64 *cpuTime) const = 0;
    virtual bool workingSetBytes(quint64 *bytes) const = 0;
    virtual bool totalPhysicalBytes(quint64 *bytes) const = 0;
    // Free bytes of the volume holding the path (not the caller's quota).
    virtual bool diskFreeBytes(const QString &path, quint64 *bytes) const = 0;

    // The probe in use: the system's, or the one a test installed.
    static const ProcessProbe &instance();
    // Installs a probe (not owned); null restores the system probe.
    static void setForTest(const ProcessProbe *probe);
};
