#pragma once
// Holds a worker's thread until released (or destroyed), so that the calls a
// test makes meanwhile queue up behind it: for tests of the database workers.

#include <QMetaObject>
#include <QObject>
#include <QSemaphore>

class WorkerBlock
{
public:
    explicit WorkerBlock(QObject *worker)
    {
        QMetaObject::invokeMethod(worker, [this] { m_release.acquire(); }, Qt::QueuedConnection);
    }
    ~WorkerBlock() { release(); }
    WorkerBlock(const WorkerBlock &) = delete;
    WorkerBlock &operator=(const WorkerBlock &) = delete;

    void release()
    {
        if (!m_released) {
            m_released = true;
            m_release.release();
        }
    }

private:
    QSemaphore m_release;
    bool m_released = false;
};
