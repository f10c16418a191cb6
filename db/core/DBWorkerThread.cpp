#include "db/core/DBWorkerThread.h"

#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include "db/core/DBConnectPool.h"
#include "env/LogLine.h"

namespace {

struct RunningWorker
{
    QObject *worker;
    QThread *thread;
};

// Class-wide, never destroyed: workers may outlive static destruction.
struct Registry
{
    QMutex lock;
    QList<RunningWorker> workers;
};

Registry &registry()
{
    static Registry *const r = new Registry;
    return *r;
}

QList<RunningWorker> registeredWorkers()
{
    QMutexLocker locker(&registry().lock);
    return registry().workers;
}

} // namespace

int DBWorkerThread::start(QObject *worker, QThread &thread)
{
    if (thread.objectName().isEmpty())
        thread.setObjectName(QString::fromLatin1(worker->metaObject()->className()));
    worker->moveToThread(&thread);
    thread.start(QThread::InheritPriority);
    {
        QMutexLocker locker(&registry().lock);
        registry().workers.append(RunningWorker{worker, &thread});
    }
    return DBConnectPool::addDrainHook([worker, &thread] { drain(worker, thread); });
}

void DBWorkerThread::drain(QObject *worker, QThread &thread)
{
    if (QThread::currentThread() == &thread || !thread.isRunning())
        return;
    // Queued calls run in the order they were posted, so this empty call
    // returns once everything posted before it has run.
    QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
}

void DBWorkerThread::stop(QObject *worker, QThread &thread)
{
    if (QThread::currentThread() == &thread) {
        LOG_ERROR << "DBWorkerThread::stop() ERROR: a worker cannot stop its own thread: "
                  << worker->metaObject()->className();
        return;
    }
    drain(worker, thread);
    thread.quit();
    thread.wait();
}

void DBWorkerThread::restart(QThread &thread)
{
    if (!thread.isRunning())
        thread.start(QThread::InheritPriority);
}

void DBWorkerThread::finish(int hookId, QThread &thread)
{
    DBConnectPool::removeDrainHook(hookId);
    {
        QMutexLocker locker(&registry().lock);
        QList<RunningWorker> &workers = registry().workers;
        for (int i = 0; i < workers.size(); ++i) {
            if (workers.at(i).thread == &thread) {
                workers.removeAt(i);
                break;
            }
        }
    }
    thread.quit();
    thread.wait();
}

void DBWorkerThread::stopAll()
{
    for (const RunningWorker &running : registeredWorkers())
        stop(running.worker, *running.thread);
}

void DBWorkerThread::startAll()
{
    for (const RunningWorker &running : registeredWorkers())
        restart(*running.thread);
}

void DBWorkerThread::logFailedConnect(const QObject *worker, const char *stem)
{
    LOG_ERROR << worker->metaObject()->className() << "::initConnections() ERROR: signal_" << stem
              << " is not connected to slot_" << stem;
}
