/*
 * Checks CLogThread as a queue between callers of appendLog() and a single LogFileWriter: arrival
 * order, completeness, stopping, and running without a writer. The usual course is to set the
 * writer, start, append, call stop() and then wait(); only after the wait is the output complete
 * and fit to compare. RecordingWriter keeps the items in memory for most tests, while the flush
 * test reads a real file.
 */
#include "env/CLogThread.h"
#include "env/LogFileWriter.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {
// Keeps what the log thread writes; optionally slow, to keep items queued.
class RecordingWriter : public LogFileWriter
{
public:
    explicit RecordingWriter(unsigned long delayMs = 0)
        : m_delayMs(delayMs)
    {
    }

    // Runs on the log thread while a test may call items(), hence the lock. The delay comes before
    // locking, so a slow write does not hold up a reader.
    void write(int level, const QString &tag, const QString &text) override
    {
        if (m_delayMs)
            QThread::msleep(m_delayMs);
        QMutexLocker locker(&m_mutex);
        m_items.append(LogItem(level, tag, text));
    }

    // Returns a copy taken under the lock, which the caller can walk through while the log thread
    // goes on appending.
    QList<LogItem> items() const
    {
        QMutexLocker locker(&m_mutex);
        return m_items;
    }

    QStringList texts() const
    {
        QStringList result;
        for (const LogItem &item : items())
            result.append(item.text);
        return result;
    }

private:
    unsigned long m_delayMs;
    mutable QMutex m_mutex;
    QList<LogItem> m_items;
};

// Builds the expected texts, counted from 0: numbered("early ", 3) gives "early 0", "early 1" and
// "early 2".
QStringList numbered(const QString &prefix, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(prefix + QString::number(i));
    return texts;
}
}

class TestCLogThread : public QObject
{
    Q_OBJECT

private slots:
    void logItem_defaultsToDebug();
    void appendLog_writesInArrivalOrder();
    void appendLog_fromManyThreadsLosesNothing();
    void stop_whileIdleReturnsPromptly();
    void stop_drainsTheQueue();
    void stop_beforeStartWritesWhatIsQueuedAndReturns();
    void stop_flushesTheWriter();
    void noWriter_dropsItemsAndALaterWriterGetsOnlyLaterItems();
};

void TestCLogThread::logItem_defaultsToDebug()
{
    const LogItem item;
    QCOMPARE(item.level, 2);
    QVERIFY(item.tag.isEmpty());
    QVERIFY(item.text.isEmpty());
}

void TestCLogThread::appendLog_writesInArrivalOrder()
{
    RecordingWriter writer;
    CLogThread thread;
    thread.setLogWriter(&writer);
    QCOMPARE(thread.logWriter(), static_cast<LogFileWriter *>(&writer));
    thread.start();
    // The two overloads alternate on one queue, so text i of the first kind lands at index 2i and
    // of the second at 2i + 1; for i = 3 these are 6 and 7.
    for (int i = 0; i < 250; ++i) {
        thread.appendLog(5, QStringLiteral("a.cpp:%1").arg(i), QStringLiteral("line %1").arg(i));
        thread.appendLog(LogItem(3, QStringLiteral("b.cpp:1"), QStringLiteral("item %1").arg(i)));
    }
    thread.stop();
    QVERIFY(thread.wait(30000));

    const QList<LogItem> items = writer.items();
    QCOMPARE(items.size(), 500);
    for (int i = 0; i < 250; ++i) {
        QCOMPARE(items.at(2 * i).level, 5);
        QCOMPARE(items.at(2 * i).tag, QStringLiteral("a.cpp:%1").arg(i));
        QCOMPARE(items.at(2 * i).text, QStringLiteral("line %1").arg(i));
        QCOMPARE(items.at(2 * i + 1).level, 3);
        QCOMPARE(items.at(2 * i + 1).text, QStringLiteral("item %1").arg(i));
    }
}

void TestCLogThread::appendLog_fromManyThreadsLosesNothing()
{
    RecordingWriter writer;
    CLogThread thread;
    thread.setLogWriter(&writer);
    thread.start();

    const int producers = 8;
    const int perProducer = 1000;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int p = 0; p < producers; ++p) {
        // p is captured by value because the loop changes it; thread is captured by reference and
        // outlives the producers, which are waited for below.
        threads.emplace_back(QThread::create([&thread, p] {
            for (int i = 0; i < perProducer; ++i)
                thread.appendLog(3, QString::number(p), QString::number(i));
        }));
        threads.back()->start();
    }
    for (auto &producer : threads)
        QVERIFY(producer->wait(30000));
    thread.stop();
    QVERIFY(thread.wait(60000));

    // Only the order within one producer is fixed. The tag names the producer and the text its
    // counter, so a lost, repeated or swapped item shows up as a mismatch.
    QVector<int> next(producers, 0);
    const QList<LogItem> items = writer.items();
    QCOMPARE(items.size(), producers * perProducer);
    for (const LogItem &item : items) {
        const int p = item.tag.toInt();
        QCOMPARE(item.text.toInt(), next[p]);
        ++next[p];
    }
}

void TestCLogThread::stop_whileIdleReturnsPromptly()
{
    RecordingWriter writer;
    CLogThread thread;
    thread.setLogWriter(&writer);
    thread.start();
    thread.appendLog(3, QStringLiteral("t:1"), QStringLiteral("one"));
    // Waits until the item is written, so that stop() meets an empty queue and not one still being
    // worked off.
    QTRY_COMPARE(writer.items().size(), 1);
    // The loop now waits on an empty queue; stop must wake it.
    thread.stop();
    QVERIFY2(thread.wait(5000), "the log thread did not end after stop");
}

void TestCLogThread::stop_drainsTheQueue()
{
    // With 1 ms for each write the 200 items take at least 200 ms, far longer than queueing them,
    // so stop() finds work left over.
    RecordingWriter writer(1);
    CLogThread thread;
    thread.setLogWriter(&writer);
    thread.start();
    for (const QString &text : numbered(QStringLiteral("queued "), 200))
        thread.appendLog(3, QStringLiteral("t:1"), text);
    thread.stop();
    QVERIFY(thread.wait(60000));
    QCOMPARE(writer.texts(), numbered(QStringLiteral("queued "), 200));
}

void TestCLogThread::stop_beforeStartWritesWhatIsQueuedAndReturns()
{
    RecordingWriter writer;
    CLogThread thread;
    thread.setLogWriter(&writer);
    for (const QString &text : numbered(QStringLiteral("early "), 30))
        thread.appendLog(3, QStringLiteral("t:1"), text);
    // A stop() given before start() is remembered: the thread still writes the 30 queued items and
    // then ends by itself.
    thread.stop();
    thread.start();
    QVERIFY(thread.wait(5000));
    QCOMPARE(writer.texts(), numbered(QStringLiteral("early "), 30));

    // Stopped with nothing queued: the loop does not wait for a line.
    CLogThread idle;
    idle.stop();
    idle.start();
    QVERIFY(idle.wait(5000));
}

void TestCLogThread::stop_flushesTheWriter()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("client.log"));
    LogFileWriter writer(path);
    CLogThread thread;
    thread.setLogWriter(&writer);
    thread.start();
    thread.appendLog(3, QStringLiteral("t:1"), QStringLiteral("one"));
    thread.appendLog(5, QStringLiteral("t:2"), QStringLiteral("two"));
    thread.stop();
    QVERIFY(thread.wait(5000));

    // The writer is still alive and nothing here flushes it, so the two lines are in the file
    // because the ending thread flushed them.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QCOMPARE(content.count('\n'), 2);
    // Compares only what follows the time stamp, which differs from run to run.
    QVERIFY(content.contains("[INFO][t:1]: one\n"));
    QVERIFY(content.endsWith("[ERROR][t:2]: two\n"));
}

void TestCLogThread::noWriter_dropsItemsAndALaterWriterGetsOnlyLaterItems()
{
    CLogThread thread;
    thread.start();
    // Without a writer the items are taken off the queue and discarded, so that they cannot turn
    // up in a writer set later.
    for (int i = 0; i < 150; ++i)
        thread.appendLog(5, QStringLiteral("t:1"), QStringLiteral("dropped"));
    thread.stop();
    QVERIFY(thread.wait(5000));
    QCOMPARE(thread.logWriter(), static_cast<LogFileWriter *>(nullptr));

    RecordingWriter writer;
    thread.setLogWriter(&writer);
    thread.appendLog(3, QStringLiteral("t:2"), QStringLiteral("kept"));
    // No second stop() is needed: the earlier one still holds after a restart, so this run writes
    // "kept" and ends.
    thread.start();
    QVERIFY(thread.wait(5000));
    QCOMPARE(writer.texts(), QStringList{QStringLiteral("kept")});
}

FRIENDMGR_TEST_MAIN(TestCLogThread)
#include "tst_clogthread.moc"
