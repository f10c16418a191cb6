// CommonFun: the one clock that every time text reads, fixable by tests.
#include "common/CommonFun.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_clockMutex;
QDateTime g_fixedNow;
}

QDateTime CommonFun::currentDateTime()
{
    {
        QMutexLocker locker(&g_clockMutex);
        if (g_fixedNow.isValid())
            return g_fixedNow;
    }
    return QDateTime::currentDateTime();
}

void CommonFun::setCurrentDateTimeForTest(const QDateTime &now)
{
    QMutexLocker locker(&g_clockMutex);
    g_fixedNow = now.isValid() ? now.toLocalTime() : QDateTime();
}
