#include "env/CLogManger.h"

CLogManger *CLogManger::instance()
{
    static CLogManger logger;
    return &logger;
}

void CLogManger::writeLog(int, const QString &, const QString &)
{
}
