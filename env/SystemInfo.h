#pragma once
// Measurements of the running process and the machine for the client's
// monitoring records: CPU usage, working set, physical memory, free disk
// space, and the text naming the code address of a crash.

#include <QString>
#include <QtGlobal>

// The registers of a crashed thread that the crash text names (filled from
// the exception information on Windows, from the signal context elsewhere).
struct CrashContext
{
    quint64 instructionPointer = 0;
    quint64 framePointer = 0;
};

// CPU usage of the current process in percent of the whole machine since the
// previous call; 0 when there is no previous sample to compare with.
int getProcessCpuUsage();
// One sample for a process: the percentage since its previous sample, or -1
// on its first sample, when the clock has not moved or the process cannot be read.
int getProcessCpuUsageOf(qint64 processId);
// Working-set size of the current process in KiB; 0 when it cannot be read.
quint64 getProcessMemoryKB();
// Physical memory of the machine in KiB; 0 when it cannot be read.
quint64 getTotalPhysicalMemoryKB();
// Free space in MiB of the volume holding the path; 0 when it cannot be read.
quint64 getDiskFreeSpaceMB(const QString &path);
QString getCrashAddressText(const CrashContext *context);
