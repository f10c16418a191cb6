#pragma once
// The module's logger: every log line of the module reaches the host's log
// thread through it. LogLine (the LOG_* macros) hands each finished line
// over in one writeLog call; the streaming form below is kept for callers
// that build a line piece by piece and end it with the C string "\n".
// Until the host context holds a log thread, lines are dropped.

#include <QMutex>
#include <QObject>
#include <QString>
#include <QTextStream>

#include <atomic>

class CLogThread;
class LogFileWriter;

class CLogManger : public QObject
{
    Q_OBJECT

public:
    static CLogManger *instance();

    // Sets the level and tag of the line being streamed, together.
    CLogManger &startLine(int level, const QString &tag);
    // Appends the text; a QString never ends the line.
    CLogManger &operator<<(const QString &text);
    // Exactly "\n" ends the line and queues it; any other text is appended.
    CLogManger &operator<<(const char *text);

    // Queues one complete line; the line being streamed is left alone.
    void writeLog(int level, const QString &tag, const QString &text);

    void flush();
    void clearLogFile();
    // The host's writer, null while the context holds none.
    LogFileWriter *logWriter() const;

private:
    CLogManger();
    ~CLogManger() override;

    // The host's log thread, or null while the host context holds none. A
    // thread or writer that appears in the context later is taken then, and
    // the writer is given to the thread. The two members below only tell
    // what was last given; lines always go where the context says now.
    CLogThread *logThread() const;

    mutable std::atomic<LogFileWriter *> m_logWriter{nullptr};
    mutable std::atomic<CLogThread *> m_logThread{nullptr};
    int m_level = 0;
    QString m_tag;
    QString m_line;
    QTextStream m_lineStream;
    QMutex m_mutex;
    mutable QMutex m_attachMutex;
};
