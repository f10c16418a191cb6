/*
 * Checks the CPU, memory, disk and crash text functions against a fake probe whose clock and
 * counters are set by hand, so the expected figures are exact. init() installs a fresh fake
 * through ProcessProbe::setForTest() and cleanup() takes it out again. A CPU figure needs two
 * samples: the first leaves a reference, and a later one divides the CPU time used since then by
 * the elapsed time multiplied by the number of processors.
 */
#include "env/SystemInfo.h"
#include "tests/support/FakeProcessProbe.h"
#include "tests/support/TestEnvironment.h"

// 100-ns units.
constexpr qint64 kMillisecond = 10000;

class TestSystemInfo : public QObject
{
    Q_OBJECT

private:
    FakeProcessProbe m_probe;
    // init() leaves this counter alone; starting again at 1000 would hand out ids that already
    // have a reference.
    qint64 m_nextPid = 1000;

    // Every test samples processes of its own, so references never carry over.
    qint64 freshPid() { return ++m_nextPid; }

private slots:
    void init()
    {
        // Assigning a new value clears counters and failure flags left by the previous test, while
        // the address given to setForTest() stays the same.
        m_probe = FakeProcessProbe();
        m_probe.now = 1000000 * kMillisecond;
        ProcessProbe::setForTest(&m_probe);
    }

    void cleanup()
    {
        ProcessProbe::setForTest(nullptr);
    }

    void cpuOf_twentyFiveMsInHundredOnFourProcessors_isSix()
    {
        const qint64 pid = freshPid();
        m_probe.processors = 4;
        m_probe.cpuTimes[pid] = 500 * kMillisecond;
        QCOMPARE(getProcessCpuUsageOf(pid), -1);  // first sample: the reference

        m_probe.now += 100 * kMillisecond;
        m_probe.cpuTimes[pid] += 25 * kMillisecond;
        // 25 ms out of 100 ms on 4 processors is 25 / 400 = 6.25 %, which rounds to 6.
        QCOMPARE(getProcessCpuUsageOf(pid), 6);
    }

    void cpuOf_roundsHalvesUp()
    {
        const qint64 pid = freshPid();
        m_probe.cpuTimes[pid] = 0;
        getProcessCpuUsageOf(pid);
        m_probe.now += 200 * kMillisecond;
        m_probe.cpuTimes[pid] += 1 * kMillisecond;  // 0.5 %
        QCOMPARE(getProcessCpuUsageOf(pid), 1);
    }

    // Had the second call moved the reference, the last one would see no CPU time since then and
    // answer 0 instead of 50.
    void cpuOf_sameTickTwice_isMinusOneAndKeepsReference()
    {
        const qint64 pid = freshPid();
        m_probe.cpuTimes[pid] = 100 * kMillisecond;
        getProcessCpuUsageOf(pid);
        m_probe.cpuTimes[pid] += 50 * kMillisecond;
        QCOMPARE(getProcessCpuUsageOf(pid), -1);  // the clock has not moved

        m_probe.now += 100 * kMillisecond;
        QCOMPARE(getProcessCpuUsageOf(pid), 50);  // measured from the first sample
    }

    void cpuOf_unreadableProcess_isMinusOne()
    {
        // The fake holds no CPU time for this new id, which stands for a process that can't be
        // read.
        QCOMPARE(getProcessCpuUsageOf(freshPid()), -1);
    }

    void cpuOf_otherProcessDoesNotDisturbCurrent()
    {
        const qint64 self = freshPid();
        const qint64 other = freshPid();
        m_probe.processId = self;
        m_probe.cpuTimes[self] = 0;
        m_probe.cpuTimes[other] = 0;
        // Unlike getProcessCpuUsageOf(), which answers -1 for a first sample, this function starts
        // at 0.
        QCOMPARE(getProcessCpuUsage(), 0);  // first call: nothing to compare with

        m_probe.now += 50 * kMillisecond;
        // A reference shared between processes would restart here, and the 30 ms would then be
        // measured over 50 ms and read as 60.
        getProcessCpuUsageOf(other);
        m_probe.now += 50 * kMillisecond;
        m_probe.cpuTimes[self] += 30 * kMillisecond;
        QCOMPARE(getProcessCpuUsage(), 30);
    }

    void cpu_realLoadIsNotDiluted()
    {
        const qint64 self = freshPid();
        m_probe.processId = self;
        m_probe.processors = 2;
        m_probe.cpuTimes[self] = 0;
        getProcessCpuUsage();
        m_probe.now += 1000 * kMillisecond;
        m_probe.cpuTimes[self] += 600 * kMillisecond;
        // 600 ms out of 1000 ms on 2 processors is 600 / 2000, so 30 %.
        QCOMPARE(getProcessCpuUsage(), 30);
    }

    void memory_exactWithFake()
    {
        // One byte short of 11 KB, to show that the figure is cut down and not rounded.
        m_probe.workingSet = 10 * 1024 + 1023;
        m_probe.physical = quint64(8) * 1024 * 1024 * 1024;
        QCOMPARE(getProcessMemoryKB(), quint64(10));
        QCOMPARE(getTotalPhysicalMemoryKB(), quint64(8) * 1024 * 1024);
    }

    void memory_unreadableIsZero()
    {
        // The sizes are not zero, so an answer of 0 can only come from the failure flags.
        m_probe.workingSet = 4096;
        m_probe.workingSetReadable = false;
        m_probe.physical = 4096;
        m_probe.physicalReadable = false;
        QCOMPARE(getProcessMemoryKB(), quint64(0));
        QCOMPARE(getTotalPhysicalMemoryKB(), quint64(0));
    }

    void disk_exactWithFake()
    {
        // One byte short of 4 MB, which must still count as 3.
        m_probe.diskFree[QStringLiteral("/data")] = quint64(3) * 1048576 + 1048575;
        QCOMPARE(getDiskFreeSpaceMB(QStringLiteral("/data")), quint64(3));
    }

    void disk_failedQueryIsZeroNotAPlausibleFigure()
    {
        QCOMPARE(getDiskFreeSpaceMB(QStringLiteral("/no/such/volume")), quint64(0));
    }

    void crashText()
    {
        CrashContext context;
        context.instructionPointer = 4096;
        context.framePointer = 8192;
        // The addresses are printed in decimal, with no separator between the first number and the
        // next label. A null context gives an empty text.
        QCOMPARE(getCrashAddressText(&context), QStringLiteral("程序崩溃，AddrPC_Offset=4096AddrFrame.Offset=8192"));
        QCOMPARE(getCrashAddressText(nullptr), QString());
    }
};

FRIENDMGR_TEST_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
