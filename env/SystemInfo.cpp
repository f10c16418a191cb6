#include "env/SystemInfo.h"

#include "env/LogLine.h"
#include "platform/ProcessProbe.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct CpuReference
{
    qint64 cpuTime = 0;     // kernel + user time divided by the processor count
    qint64 sampleTime = 0;  // system time of the sample
};

// One reference per process, so sampling another process does not disturb
// the current one's figure.
QMutex g_cpuMutex;
QHash<qint64, CpuReference> g_cpuReferences;

} // namespace

int getProcessCpuUsageOf(qint64 processId)
{
    const ProcessProbe &probe = ProcessProbe::instance();
    const int processors = qMax(1, probe.processorCount());
    const qint64 now = probe.systemTime100ns();
    qint64 processTime = 0;
    if (!probe.processCpuTime100ns(processId, &processTime))
        return -1;
    const qint64 cpu = processTime / processors;

    QMutexLocker locker(&g_cpuMutex);
    auto it = g_cpuReferences.find(processId);
    if (it == g_cpuReferences.end()) {
        g_cpuReferences.insert(processId, CpuReference{cpu, now});
        return -1;
    }
    const qint64 cpuDelta = cpu - it->cpuTime;
    const qint64 timeDelta = now - it->sampleTime;
    if (timeDelta == 0)
        return -1;
    it->cpuTime = cpu;
    it->sampleTime = now;
    if (timeDelta < 0)
        return -1;  // the clock went back: start again from this sample
    return int((cpuDelta * 100 + timeDelta / 2) / timeDelta);
}

int getProcessCpuUsage()
{
    const int usage = getProcessCpuUsageOf(ProcessProbe::instance().currentProcessId());
    return usage < 0 ? 0 : usage;
}

quint64 getProcessMemoryKB()
{
    quint64 bytes = 0;
    if (!ProcessProbe::instance().workingSetBytes(&bytes)) {
        LOG_WARN << "getProcessMemoryKB() ERROR: the working set cannot be read";
        return 0;
    }
    return bytes / 1024;
}

quint64 getTotalPhysicalMemoryKB()
{
    quint64 bytes = 0;
    if (!ProcessProbe::instance().totalPhysicalBytes(&bytes)) {
        LOG_WARN << "getTotalPhysicalMemoryKB() ERROR: the physical memory cannot be read";
        return 0;
    }
    return bytes / 1024;
}

quint64 getDiskFreeSpaceMB(const QString &path)
{
    quint64 bytes = 0;
    if (!ProcessProbe::instance().diskFreeBytes(path, &bytes)) {
        LOG_WARN << "getDiskFreeSpaceMB() ERROR: no volume for path=" << path;
        return 0;
    }
    return bytes / 1048576;
}

QString getCrashAddressText(const CrashContext *context)
{
    if (!context)
        return QString();
    return QStringLiteral("程序崩溃，AddrPC_Offset=") + QString::number(context->instructionPointer)
        + QStringLiteral("AddrFrame.Offset=") + QString::number(context->framePointer);
}
