/*
 * Follows log lines from the LOG_ macros and CLogManger's stream calls, through the log thread
 * held by the current HostContext, to the place they are written. Most tests read the lines back
 * from a LogCapture built on a fresh context; the last two put a real CLogThread and LogFileWriter
 * into that context instead. CLogManger is a singleton shared by the tests, and text streamed
 * without a closing "\n" piece stays pending in it, so a test that opens a statement has to end it
 * or its text would run into a later test's line.
 */
#include "common/CommonFun.h"
#include "env/CLogManger.h"
#include "env/CLogThread.h"
#include "env/LogFileWriter.h"
#include "env/LogLine.h"
#include "plugin/HostContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class TestCLogManger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noContext_loggingDoesNotCrash();
    void contextWithoutThread_dropsUntilTheThreadIsThere();
    void macro_tagIsFileNameAndLine();
    void macro_joinsItsPieces();
    void stream_entryLineHoldsBothPieces();
    void stream_lineFeedInsideATextEndsNoLine();
    void stream_unfinishedStatementRunsIntoTheNext();
    void writeLog_leavesTheStreamedStatementAlone();
    void macro_manyThreadsWriteIntactUnmixedLines();
    void flushAndClear_reachTheHostWriter();

private:
    std::unique_ptr<HostContext> m_context;
    // Built on m_context's raw pointer and declared after it, so it is also destroyed first if
    // cleanup() has not run.
    std::unique_ptr<LogCapture> m_capture;
};

void TestCLogManger::init()
{
    m_context.reset(new HostContext);
    CommonFun::setHostContext(m_context.get());
    m_capture.reset(new LogCapture(m_context.get()));
}

void TestCLogManger::cleanup()
{
    // The capture goes while its context still exists, and the context is withdrawn from CommonFun
    // before it is destroyed, so that no logging call can reach a deleted object.
    m_capture.reset();
    CommonFun::setHostContext(nullptr);
    m_context.reset();
}

void TestCLogManger::noContext_loggingDoesNotCrash()
{
    // Takes away the context that init() set; m_context itself stays alive for the second half of
    // the test.
    CommonFun::setHostContext(nullptr);
    CLogManger *logger = CLogManger::instance();
    QVERIFY(logger);
    QCOMPARE(CLogManger::instance(), logger);
    LOG_ERROR << "no context " << 1;
    logger->writeLog(5, QStringLiteral("t:1"), QStringLiteral("no context"));
    logger->startLine(3, QStringLiteral("t:2")) << "streamed" << QStringLiteral(" text") << "\n";
    logger->flush();
    logger->clearLogFile();
    QCOMPARE(logger->logWriter(), static_cast<LogFileWriter *>(nullptr));

    // Handed over later, the context's thread takes the next lines.
    CommonFun::setHostContext(m_context.get());
    LOG_ERROR << "with context";
    const QList<LogCapture::Line> lines = m_capture->lines();
    // One line, not four: the three written without a context were dropped, not kept back until a
    // thread appeared.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).text, QStringLiteral("with context"));
    QCOMPARE(logger->logWriter(), m_capture->writer());
}

void TestCLogManger::contextWithoutThread_dropsUntilTheThreadIsThere()
{
    HostContext bare;
    CommonFun::setHostContext(&bare);
    LOG_ERROR << "before the thread";
    CLogManger::instance()->writeLog(5, QStringLiteral("t:1"), QStringLiteral("before the thread"));

    // Borrows the capture's thread, so a line logged through the bare context still ends up in
    // m_capture.
    bare.setLogThread(m_capture->thread());
    LOG_ERROR << "after the thread";
    bare.setLogThread(nullptr);
    // bare is a local, so the lasting context must be current again before bare goes out of scope.
    CommonFun::setHostContext(m_context.get());

    QCOMPARE(m_capture->texts(), QStringList{QStringLiteral("after the thread")});
}

void TestCLogManger::macro_tagIsFileNameAndLine()
{
    // The macro records the line it stands on, so the LOG_WARN has to stay directly below this
    // one; a blank line between them would make the expected tag wrong by one.
    const int line = __LINE__ + 1;
    LOG_WARN << "DBChannel::deleteChannel() ERROR:" << "disk full" << " channelId=" << QStringLiteral("c1");
    const QList<LogCapture::Line> lines = m_capture->lines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).level, int(LogLine::Warn));
    QCOMPARE(lines.at(0).tag, QStringLiteral("tst_clogmanger.cpp:%1").arg(line));
    QCOMPARE(lines.at(0).text, QStringLiteral("DBChannel::deleteChannel() ERROR:disk full channelId=c1"));
}

void TestCLogManger::macro_joinsItsPieces()
{
    LOG_TRACE << "t";
    // Covers the conversions: a bool becomes a word and a string list is joined by commas, giving
    // "n=5 -7 true a,b".
    LOG_DEBUG << "n=" << 5 << ' ' << -7LL << ' ' << true << ' ' << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    LOG_INFO << QByteArray("字节") << QChar(0x4E2D);
    // A fatal line is only logged; the test carries on and reads it back as level 6.
    LOG_FATAL << "f";
    const QList<LogCapture::Line> lines = m_capture->lines();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0).level, 1);
    QCOMPARE(lines.at(1).level, 2);
    QCOMPARE(lines.at(1).text, QStringLiteral("n=5 -7 true a,b"));
    QCOMPARE(lines.at(2).level, 3);
    QCOMPARE(lines.at(2).text, QStringLiteral("字节中"));
    QCOMPARE(lines.at(3).level, 6);
}

void TestCLogManger::stream_entryLineHoldsBothPieces()
{
    // The separate "\n" piece ends the statement and hands over the line; it is not part of the
    // stored text.
    CLogManger::instance()->startLine(2, QStringLiteral("FriendMgr.cpp:692"))
        << "entry fun " << QStringLiteral("FriendMgr::addGroup(const QString &groupName)") << "\n";
    const QList<LogCapture::Line> lines = m_capture->lines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).level, 2);
    QCOMPARE(lines.at(0).tag, QStringLiteral("FriendMgr.cpp:692"));
    QCOMPARE(lines.at(0).text, QStringLiteral("entry fun FriendMgr::addGroup(const QString &groupName)"));
}

void TestCLogManger::stream_lineFeedInsideATextEndsNoLine()
{
    CLogManger *logger = CLogManger::instance();
    // Only a piece that is exactly the plain literal "\n" ends a line. A feed at the end of a
    // longer text, or one passed as a QString, counts as text, so the final result holds those two
    // feeds but not the closing one.
    logger->startLine(3, QStringLiteral("a.cpp:1")) << "abc\n";
    QCOMPARE(m_capture->lines().size(), 0);
    *logger << QStringLiteral("\n");
    QCOMPARE(m_capture->lines().size(), 0);
    *logger << "\n";
    QCOMPARE(m_capture->texts(), QStringList{QStringLiteral("abc\n\n")});
}

void TestCLogManger::stream_unfinishedStatementRunsIntoTheNext()
{
    CLogManger *logger = CLogManger::instance();
    logger->startLine(3, QStringLiteral("a.cpp:1")) << "first ";
    // startLine() replaces the pending level and tag but keeps the pending text, so "first " comes
    // out under b.cpp:2 with level 5.
    logger->startLine(5, QStringLiteral("b.cpp:2")) << "second" << "\n";
    const QList<LogCapture::Line> lines = m_capture->lines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).level, 5);
    QCOMPARE(lines.at(0).tag, QStringLiteral("b.cpp:2"));
    QCOMPARE(lines.at(0).text, QStringLiteral("first second"));
}

void TestCLogManger::writeLog_leavesTheStreamedStatementAlone()
{
    CLogManger *logger = CLogManger::instance();
    logger->startLine(3, QStringLiteral("a.cpp:1")) << "part";
    // writeLog() bypasses the pending statement: "whole" arrives first, and "part" later still has
    // its own level 3 and tag a.cpp:1.
    logger->writeLog(5, QStringLiteral("w.cpp:9"), QStringLiteral("whole"));
    *logger << "\n";
    const QList<LogCapture::Line> lines = m_capture->lines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).level, 5);
    QCOMPARE(lines.at(0).tag, QStringLiteral("w.cpp:9"));
    QCOMPARE(lines.at(0).text, QStringLiteral("whole"));
    QCOMPARE(lines.at(1).level, 3);
    QCOMPARE(lines.at(1).tag, QStringLiteral("a.cpp:1"));
    QCOMPARE(lines.at(1).text, QStringLiteral("part"));
}

void TestCLogManger::macro_manyThreadsWriteIntactUnmixedLines()
{
    // The host's real thread and file writer, as the module meets them.
    m_capture.reset();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("client.log"));
    // Held by pointer so that it can be destroyed before the file is read back, while the rest of
    // the test is still running.
    auto writer = std::make_unique<LogFileWriter>(path);
    CLogThread thread;
    m_context->setLogWriter(writer.get());
    m_context->setLogThread(&thread);
    thread.start();

    const int workers = 8;
    const int perWorker = 500;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back(QThread::create([w] {
            // Worker 0 writes 200 times 'A' and worker 7 200 times 'H', so a piece of another
            // worker's line would break the run of equal letters.
            const QString payload(200, QChar('A' + w));
            for (int i = 0; i < perWorker; ++i)
                LOG_ERROR << "worker " << w << " line " << i << ' ' << payload << " 结束";
        }));
        threads.back()->start();
    }
    for (auto &worker : threads)
        QVERIFY(worker->wait(60000));
    // Stopping comes after every worker has finished, so all the lines are already queued and the
    // thread has to write them before it ends.
    thread.stop();
    QVERIFY(thread.wait(60000));
    m_context->setLogThread(nullptr);
    m_context->setLogWriter(nullptr);
    writer.reset();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // 8 workers with 500 lines make 4000 line feeds, and splitting there gives 4001 parts, the
    // last one empty.
    QCOMPARE(lines.size(), workers * perWorker + 1);
    QVERIFY(lines.last().isEmpty());
    // One captured letter followed by 199 repeats of it makes up the 200-letter payload; the
    // closing word shows that the line was not cut short and that its UTF-8 survived.
    const QRegularExpression pattern(QStringLiteral(
        "^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]\\[ERROR\\]\\[tst_clogmanger\\.cpp:\\d+\\]: "
        "worker (\\d) line (\\d+) ([A-H])\\3{199} 结束$"));
    // Holds the line number expected next from each worker. Workers may alternate freely, but each
    // one's own lines must run 0, 1, 2 without a gap or a repeat.
    QVector<int> next(workers, 0);
    for (int n = 0; n < lines.size() - 1; ++n) {
        const QRegularExpressionMatch match = pattern.match(lines.at(n));
        QVERIFY2(match.hasMatch(), qPrintable(lines.at(n)));
        const int w = match.captured(1).toInt();
        QCOMPARE(match.captured(3), QString(QChar('A' + w)));
        QCOMPARE(match.captured(2).toInt(), next[w]);
        ++next[w];
    }
}

void TestCLogManger::flushAndClear_reachTheHostWriter()
{
    m_capture.reset();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("client.log"));
    LogFileWriter writer(path);
    CLogThread thread;
    m_context->setLogWriter(&writer);
    m_context->setLogThread(&thread);

    CLogManger *logger = CLogManger::instance();
    QCOMPARE(logger->logWriter(), &writer);
    // Nobody calls setLogWriter() on the thread here: it gets its writer through the context.
    QCOMPARE(thread.logWriter(), &writer);
    // Goes straight to the writer, and the thread is never started, so it is the logger's flush()
    // that has to bring the text to disk.
    writer.write(3, QStringLiteral("t:1"), QStringLiteral("buffered"));
    logger->flush();
    QVERIFY(QFileInfo(path).size() > 0);
    logger->clearLogFile();
    QCOMPARE(QFileInfo(path).size(), qint64(0));

    // The context lives on until cleanup(), while the thread and the writer are locals of this
    // test, so their pointers are taken out first.
    m_context->setLogThread(nullptr);
    m_context->setLogWriter(nullptr);
}

FRIENDMGR_TEST_MAIN(TestCLogManger)
#include "tst_clogmanger.moc"
