#include "tests/support/LogCapture.h"

#include "env/CLogThread.h"
#include "env/LogFileWriter.h"
#include "plugin/HostContext.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QStringList>

#include <atomic>

namespace {
// Items with this level are the capture's own sync marks, never recorded.
constexpr int kMarkLevel = -0x4C4F47;
}

class LogCapture::Recorder : public LogFileWriter
{
public:
    void write(int level, const QString &tag, const QString &text) override
    {
        QMutexLocker locker(&mutex);
        if (level == kMarkLevel)
            lastMark = tag.toLongLong();
        else
            lines.append(Line{level, tag, text});
        arrived.wakeAll();
    }

    QMutex mutex;
    QWaitCondition arrived;
    QList<Line> lines;
    qint64 lastMark = 0;
};

LogCapture::LogCapture(HostContext *context)
    : m_context(context)
    , m_recorder(new Recorder)
    , m_thread(new CLogThread)
{
    m_thread->setLogWriter(m_recorder.get());
    m_thread->start();
    if (m_context) {
        m_context->setLogWriter(m_recorder.get());
        m_context->setLogThread(m_thread.get());
    }
}

LogCapture::~LogCapture()
{
    if (m_context && m_context->logThread() == m_thread.get()) {
        m_context->setLogThread(nullptr);
        m_context->setLogWriter(nullptr);
    }
    m_thread->stop();
    m_thread->wait();
}

void LogCapture::sync()
{
    static std::atomic<qint64> nextMark{0};
    const qint64 mark = ++nextMark;
    m_thread->appendLog(kMarkLevel, QString::number(mark), QString());
    QMutexLocker locker(&m_recorder->mutex);
    QDeadlineTimer deadline(10000);
    while (m_recorder->lastMark < mark && !deadline.hasExpired())
        m_recorder->arrived.wait(&m_recorder->mutex, deadline);
}

QList<LogCapture::Line> LogCapture::lines()
{
    sync();
    QMutexLocker locker(&m_recorder->mutex);
    return m_recorder->lines;
}

QStringList LogCapture::texts()
{
    QStringList result;
    for (const Line &line : lines())
        result.append(line.text);
    return result;
}

bool LogCapture::matches(const Line &line, int level, const QString &text)
{
    return (level == 0 || line.level == level) && line.text.contains(text);
}

bool LogCapture::contains(int level, const QString &text)
{
    return count(level, text) > 0;
}

int LogCapture::count(int level, const QString &text)
{
    int found = 0;
    for (const Line &line : lines()) {
        if (matches(line, level, text))
            ++found;
    }
    return found;
}

bool LogCapture::waitFor(int level, const QString &text, int timeoutMs)
{
    QMutexLocker locker(&m_recorder->mutex);
    QDeadlineTimer deadline(timeoutMs);
    int checked = 0;
    for (;;) {
        for (; checked < m_recorder->lines.size(); ++checked) {
            if (matches(m_recorder->lines.at(checked), level, text))
                return true;
        }
        if (deadline.hasExpired())
            return false;
        m_recorder->arrived.wait(&m_recorder->mutex, deadline);
    }
}

void LogCapture::clear()
{
    sync();
    QMutexLocker locker(&m_recorder->mutex);
    m_recorder->lines.clear();
}

CLogThread *LogCapture::thread() const
{
    return m_thread.get();
}

LogFileWriter *LogCapture::writer() const
{
    return m_recorder.get();
}
