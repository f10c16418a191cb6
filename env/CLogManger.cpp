/*
 * Collects streamed pieces into one line and passes it, with its level and tag, to the host's log
 * thread when the piece "\n" arrives; writeLog() passes a finished text on directly. Thread and
 * writer are fetched from the host context at each use, so logging starts working once the host
 * provides them, and a line ended before that is dropped. m_mutex guards the line being built,
 * m_attachMutex the pairing of thread and writer.
 */
#include "env/CLogManger.h"

#include "common/CommonFun.h"
#include "env/CLogThread.h"
#include "env/LogFileWriter.h"
#include "plugin/HostContext.h"

#include <QMutexLocker>

#include <cstring>

CLogManger *CLogManger::instance()
{
    // Created once, also when several threads log first at the same moment;
    // never destroyed, so statements in late destructors still find it.
    static CLogManger *const logger = new CLogManger;
    return logger;
}

CLogManger::CLogManger()
    : m_lineStream(&m_line, QIODevice::ReadWrite)
{
    logThread();
}

CLogManger::~CLogManger() = default;

CLogThread *CLogManger::logThread() const
{
    HostContext *context = CommonFun::getHostContext();
    if (!context)
        return nullptr;
    CLogThread *thread = context->logThread();
    if (!thread)
        return nullptr;
    LogFileWriter *writer = context->logWriter();
    // The usual case needs no lock: the pair is unchanged since it was last attached.
    if (thread == m_logThread.load(std::memory_order_acquire) && writer == m_logWriter.load(std::memory_order_acquire))
        return thread;

    QMutexLocker locker(&m_attachMutex);
    // Checked again under the lock, because another thread may have attached the same pair while
    // this one waited.
    if (thread != m_logThread.load(std::memory_order_relaxed) || writer != m_logWriter.load(std::memory_order_relaxed)) {
        if (writer)
            thread->setLogWriter(writer);
        // Stored only after setLogWriter(), so a thread that sees the new pair without the lock
        // finds the writer already handed over.
        m_logWriter.store(writer, std::memory_order_release);
        m_logThread.store(thread, std::memory_order_release);
    }
    return thread;
}

CLogManger &CLogManger::startLine(int level, const QString &tag)
{
    QMutexLocker locker(&m_mutex);
    m_level = level;
    m_tag = tag;
    return *this;
}

CLogManger &CLogManger::operator<<(const QString &text)
{
    QMutexLocker locker(&m_mutex);
    m_lineStream << text;
    return *this;
}

CLogManger &CLogManger::operator<<(const char *text)
{
    if (!text)
        return *this;
    QMutexLocker locker(&m_mutex);
    // Only a piece that is exactly "\n" ends the line; "text\n" or a QString holding a line break
    // is added as ordinary text.
    if (std::strcmp(text, "\n") == 0) {
        m_lineStream.flush();
        if (CLogThread *thread = logThread())
            thread->appendLog(m_level, m_tag, m_line);
        // Emptied even when there was no thread to take the line, so its text does not run into
        // the next one.
        m_line.clear();
        m_lineStream.seek(0);
    } else {
        m_lineStream << QString::fromUtf8(text);
    }
    return *this;
}

void CLogManger::writeLog(int level, const QString &tag, const QString &text)
{
    if (CLogThread *thread = logThread())
        thread->appendLog(level, tag, text);
}

void CLogManger::flush()
{
    if (LogFileWriter *writer = logWriter())
        writer->flush();
}

void CLogManger::clearLogFile()
{
    if (LogFileWriter *writer = logWriter())
        writer->clear();
}

LogFileWriter *CLogManger::logWriter() const
{
    HostContext *context = CommonFun::getHostContext();
    if (!context)
        return nullptr;
    // Called for its side effect: the log thread is given the current writer before the caller
    // uses it.
    logThread();
    return context->logWriter();
}
