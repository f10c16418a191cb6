/*
 * Answers the current date and time, or a fixed moment kept in one process-wide value; an invalid
 * QDateTime there means none is set, and every access to it holds the mutex.
 */
#include "common/Clock.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &clockMutex()
{
    static QMutex mutex;
    return mutex;
}

QDateTime &fixedMoment()
{
    static QDateTime moment;
    return moment;
}

} // namespace

QDateTime Clock::now()
{
    QMutexLocker locker(&clockMutex());
    if (fixedMoment().isValid())
        return fixedMoment();
    return QDateTime::currentDateTime();
}

QDate Clock::today()
{
    // Takes no lock of its own: now() locks the same mutex, which is not recursive.
    return now().date();
}

void Clock::setFixedNow(const QDateTime &moment)
{
    QMutexLocker locker(&clockMutex());
    fixedMoment() = moment;
}

void Clock::clearFixedNow()
{
    QMutexLocker locker(&clockMutex());
    fixedMoment() = QDateTime();
}
