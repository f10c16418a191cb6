#include "http/core/MonitorRunData.h"

#include "env/SystemInfo.h"
#include "http/core/MonitorText.h"

MonitorRunData MonitorRunData::collect(const QString &runField1, const QString &runField2)
{
    MonitorRunData run;
    run.time = MonitorText::nowText();
    run.runField1 = runField1;
    run.runField2 = runField2;
    run.cpuUsage = QString::number(getProcessCpuUsage());
    run.totalMemoryKB = QString::number(getTotalPhysicalMemoryKB());
    run.processMemoryKB = QString::number(getProcessMemoryKB());
    return run;
}

QString MonitorRunData::toString() const
{
    return MonitorText::joinFields({time, runField1, runField2, spare, cpuUsage, totalMemoryKB, processMemoryKB});
}
