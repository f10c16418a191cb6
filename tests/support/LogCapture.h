#pragma once
// Records every log line the module writes, for tests: a real log thread
// whose writer keeps (level, tag, text) instead of writing a file, installed
// into a HostContext that the test owns and has handed to CommonFun.
//
//     HostContext context;
//     CommonFun::setHostContext(&context);
//     LogCapture capture(&context);
//     ... code under test ...
//     QVERIFY(capture.contains(LogLine::Error, "DBChannel::deleteChannel() ERROR:"));
//
// Stop every thread that logs before the capture goes out of scope.

#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <memory>

class CLogThread;
class HostContext;
class LogFileWriter;

class LogCapture
{
public:
    struct Line
    {
        int level = 0;
        QString tag;
        QString text;
    };

    explicit LogCapture(HostContext *context);
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // Every line queued before the call (waits for the log thread to reach it).
    QList<Line> lines();
    QStringList texts();
    // True when a line of that level (0: any level) holds the text.
    bool contains(int level, const QString &text);
    int count(int level, const QString &text);
    // Waits up to timeoutMs for such a line to arrive; true when it did.
    bool waitFor(int level, const QString &text, int timeoutMs = 5000);
    // Forgets the lines recorded so far.
    void clear();

    // Waits until every line queued before the call has been recorded.
    void sync();

    CLogThread *thread() const;
    LogFileWriter *writer() const;

private:
    class Recorder;
    static bool matches(const Line &line, int level, const QString &text);

    HostContext *m_context;
    std::unique_ptr<Recorder> m_recorder;
    std::unique_ptr<CLogThread> m_thread;
};
