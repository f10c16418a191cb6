/*
 * Compares machine and process figures with what the running machine can plausibly report, so most
 * assertions are wide bounds instead of fixed values. Figures come partly from the ProcessProbe
 * singleton and partly through free functions such as getProcessCpuUsage(). A process or path that
 * does not exist must be refused with false or -1, not answered with a number.
 */
#include "env/SystemInfo.h"
#include "platform/ProcessProbe.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QStorageInfo>
#include <QElapsedTimer>

#include <unistd.h>

class TestProcessProbe : public QObject
{
    Q_OBJECT

private slots:
    void figuresArePlausibleOnThisMachine()
    {
        const ProcessProbe &probe = ProcessProbe::instance();
        QVERIFY(probe.processorCount() >= 1);
        QCOMPARE(probe.currentProcessId(), qint64(getpid()));

        const quint64 physicalKB = getTotalPhysicalMemoryKB();
        const quint64 processKB = getProcessMemoryKB();
        // Both figures are in KB: the machine needs more than 64 MB and this process more than 1
        // MB.
        QVERIFY2(physicalKB > 64 * 1024, qPrintable(QString::number(physicalKB)));
        QVERIFY2(processKB > 1024 && processKB < physicalKB, qPrintable(QString::number(processKB)));

        // Where the volume cannot be read (a chroot without its mount in the
        // mount table), the figure is 0 rather than a made-up value.
        const QStorageInfo storage(QDir::tempPath());
        const quint64 freeMB = getDiskFreeSpaceMB(QDir::tempPath());
        // With less than one whole megabyte free the expected figure is 0, as it is for an
        // unreadable volume.
        if (storage.isValid() && storage.isReady() && storage.bytesFree() >= 1024 * 1024)
            QVERIFY(freeMB > 0);
        else
            QCOMPARE(freeMB, quint64(0));
    }

    void systemClockMovesInHundredNanoseconds()
    {
        const ProcessProbe &probe = ProcessProbe::instance();
        const qint64 before = probe.systemTime100ns();
        QTest::qSleep(20);
        const qint64 elapsed = probe.systemTime100ns() - before;
        // One unit is 100 ns, so 10000 units are 1 ms. The 20 ms sleep gives about 200000, and the
        // bounds of 15 ms and 5 s leave room for a coarse clock or a busy machine.
        QVERIFY2(elapsed >= 15 * 10000 && elapsed < 5000 * 10000, qPrintable(QString::number(elapsed)));
    }

    void cpuUsageOfBusyLoopIsPlausible()
    {
        const ProcessProbe &probe = ProcessProbe::instance();
        qint64 cpuBefore = 0;
        QVERIFY(probe.processCpuTime100ns(probe.currentProcessId(), &cpuBefore));
        QVERIFY(getProcessCpuUsage() >= 0);

        QElapsedTimer timer;
        timer.start();
        // volatile keeps the additions from being optimised away.
        volatile quint64 sink = 0;
        while (timer.elapsed() < 300)
            sink = sink + 1;

        const int usage = getProcessCpuUsage();
        qint64 cpuAfter = 0;
        QVERIFY(probe.processCpuTime100ns(probe.currentProcessId(), &cpuAfter));
        QVERIFY2(cpuAfter > cpuBefore, "the busy loop used no CPU time");
        QVERIFY2(usage >= 0 && usage <= 100, qPrintable(QString::number(usage)));
    }

    void unknownProcessCannotBeRead()
    {
        qint64 cpu = 0;
        QVERIFY(!ProcessProbe::instance().processCpuTime100ns(-5, &cpu));
        QCOMPARE(getProcessCpuUsageOf(-5), -1);
    }

    void missingPathHasNoVolume()
    {
        quint64 bytes = 0;
        QVERIFY(!ProcessProbe::instance().diskFreeBytes(QStringLiteral("/no/such/path/here"), &bytes));
    }
};

FRIENDMGR_TEST_MAIN(TestProcessProbe)
#include "tst_processprobe.moc"
