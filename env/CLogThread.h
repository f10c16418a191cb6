#pragma once
// The log thread: any thread appends finished lines, this thread takes them
// off the queue in arrival order and hands each to the log file writer, so
// no caller waits for the disk. The host creates, starts and stops it.

#include "env/LogItem.h"

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class LogFileWriter;

class CLogThread : public QThread
{
    Q_OBJECT

public:
    CLogThread();
    ~CLogThread() override;

    void appendLog(int level, const QString &tag, const QString &text);
    void appendLog(const LogItem &item);

    void setLogWriter(LogFileWriter *writer);
    LogFileWriter *logWriter() const;

    // Asks the loop to end: it wakes a waiting loop, writes what is still
    // queued and then returns. The owner calls wait() afterwards.
    void stop();

protected:
    void run() override;

private:
    bool m_stop = false;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QList<LogItem> m_queue;
    LogFileWriter *m_writer = nullptr;
};
