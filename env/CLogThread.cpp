#include "env/CLogThread.h"

#include "env/LogFileWriter.h"

#include <QMutexLocker>

#include <atomic>

namespace {
// Items taken by every log loop of the module; the loop pauses briefly after
// each hundred of them.
std::atomic<unsigned> g_writeCount{0};
constexpr unsigned kItemsPerPause = 100;
constexpr unsigned long kPauseMs = 10;
}

CLogThread::CLogThread() = default;

CLogThread::~CLogThread() = default;

void CLogThread::appendLog(int level, const QString &tag, const QString &text)
{
    appendLog(LogItem(level, tag, text));
}

void CLogThread::appendLog(const LogItem &item)
{
    QMutexLocker locker(&m_mutex);
    m_queue.append(item);
    m_wake.wakeAll();
}

void CLogThread::setLogWriter(LogFileWriter *writer)
{
    QMutexLocker locker(&m_mutex);
    m_writer = writer;
}

LogFileWriter *CLogThread::logWriter() const
{
    QMutexLocker locker(&m_mutex);
    return m_writer;
}

void CLogThread::stop()
{
    QMutexLocker locker(&m_mutex);
    m_stop = true;
    m_wake.wakeAll();
}

void CLogThread::run()
{
    for (;;) {
        LogItem item;
        LogFileWriter *writer = nullptr;
        {
            QMutexLocker locker(&m_mutex);
            while (m_queue.isEmpty() && !m_stop)
                m_wake.wait(&m_mutex);
            writer = m_writer;
            if (m_queue.isEmpty()) {
                // Stopped with nothing left to write: push what the writer
                // buffers to the file before the loop ends.
                locker.unlock();
                if (writer)
                    writer->flush();
                return;
            }
            item = m_queue.takeFirst();
        }

        if (writer)
            writer->write(item.level, item.tag, item.text);

        if ((g_writeCount.fetch_add(1) + 1) % kItemsPerPause == 0)
            QThread::msleep(kPauseMs);
    }
}
