#include "platform/ProcessProbe.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <atomic>
#include <ctime>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace {

class SystemProcessProbe : public ProcessProbe
{
public:
    int processorCount() const override
    {
        const long count = sysconf(_SC_NPROCESSORS_ONLN);
        return count > 0 ? int(count) : 1;
    }

    qint64 systemTime100ns() const override
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return qint64(now.tv_sec) * 10000000 + qint64(now.tv_nsec) / 100;
    }

    qint64 currentProcessId() const override { return qint64(getpid()); }

    bool processCpuTime100ns(qint64 processId, qint64 *cpuTime) const override
    {
        QFile file(QStringLiteral("/proc/%1/stat").arg(processId));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray stat = file.readAll();
        // The command name may hold blanks and parentheses: fields are counted
        // after its closing parenthesis. utime and stime are fields 14 and 15.
        const int close = stat.lastIndexOf(')');
        if (close < 0)
            return false;
        const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
        if (fields.size() < 13)
            return false;
        bool okUser = false;
        bool okSystem = false;
        const qint64 userTicks = fields.at(11).toLongLong(&okUser);
        const qint64 systemTicks = fields.at(12).toLongLong(&okSystem);
        const long ticksPerSecond = sysconf(_SC_CLK_TCK);
        if (!okUser || !okSystem || ticksPerSecond <= 0)
            return false;
        *cpuTime = (userTicks + systemTicks) * 10000000 / ticksPerSecond;
        return true;
    }

    bool workingSetBytes(quint64 *bytes) const override
    {
        QFile file(QStringLiteral("/proc/self/status"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // Files of /proc report no size: read them whole, never test atEnd().
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (!line.startsWith("VmRSS:"))
                continue;
            const QList<QByteArray> parts = line.mid(6).simplified().split(' ');
            bool ok = false;
            const quint64 kb = parts.value(0).toULongLong(&ok);
            if (!ok)
                return false;
            *bytes = kb * 1024;
            return true;
        }
        return false;
    }

    bool totalPhysicalBytes(quint64 *bytes) const override
    {
        struct sysinfo info{};
        if (sysinfo(&info) != 0)
            return false;
        *bytes = quint64(info.totalram) * quint64(info.mem_unit);
        return true;
    }

    bool diskFreeBytes(const QString &path, quint64 *bytes) const override
    {
        if (path.isEmpty() || !QFileInfo::exists(path))
            return false;
        const QStorageInfo storage(path);
        if (!storage.isValid() || !storage.isReady())
            return false;
        // bytesFree counts the blocks reserved for root too, like a volume's
        // free bytes rather than the caller's quota.
        const qint64 free = storage.bytesFree();
        if (free < 0)
            return false;
        *bytes = quint64(free);
        return true;
    }
};

std::atomic<const ProcessProbe *> g_testProbe{nullptr};

} // namespace

const ProcessProbe &ProcessProbe::instance()
{
    static const SystemProcessProbe systemProbe;
    const ProcessProbe *probe = g_testProbe.load(std::memory_order_acquire);
    return probe ? *probe : systemProbe;
}

void ProcessProbe::setForTest(const ProcessProbe *probe)
{
    g_testProbe.store(probe, std::memory_order_release);
}
