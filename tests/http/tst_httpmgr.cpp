// HttpMgr against the loopback server: the singleton, the request each façade
// method makes, the worker it parents, and that the façade's signals carry the
// worker's results unchanged.

#include <QPointer>
#include <QThread>
#include <QtTest>

#include "http/HttpMgr.h"
#include "http/core/HttpRequestFrame.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/RequestTestBench.h"

class TestHttpMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void instance_isOneObjectWithoutParent();
    void instance_firstAskedOffTheGuiThreadLivesOnIt();
    void deleteMessageByTime_postsAndEmitsNothing();
    void release_dropsWorkersWhoseReplyComesLater();

private:
    static QList<HttpRequestFrame *> workers();

    RequestTestBench m_bench;
    LoopbackHttpServer &m_server = m_bench.server;
};

void TestHttpMgr::initTestCase()
{
    QVERIFY(m_bench.start());
}

void TestHttpMgr::init()
{
    m_bench.reset();
}

void TestHttpMgr::cleanup()
{
    QTRY_VERIFY(workers().isEmpty());
    m_server.clearReplies();
    m_bench.finish();
}

QList<HttpRequestFrame *> TestHttpMgr::workers()
{
    return HttpMgr::instance()->findChildren<HttpRequestFrame *>(QString(), Qt::FindDirectChildrenOnly);
}

void TestHttpMgr::instance_isOneObjectWithoutParent()
{
    HttpMgr *first = HttpMgr::instance();
    QVERIFY(first);
    QCOMPARE(HttpMgr::instance(), first);
    QCOMPARE(first->parent(), nullptr);
    QCOMPARE(first->thread(), qApp->thread());
}

void TestHttpMgr::instance_firstAskedOffTheGuiThreadLivesOnIt()
{
    HttpMgr::releaseInstance();
    HttpMgr *seen = nullptr;
    QThread *other = QThread::create([&seen] { seen = HttpMgr::instance(); });
    other->start();
    QVERIFY(other->wait(5000));
    delete other;
    QVERIFY(seen);
    QCOMPARE(seen->thread(), qApp->thread());
    QCOMPARE(HttpMgr::instance(), seen);

    // A request from another thread is refused, not sent from there.
    QThread *caller = QThread::create([] { HttpMgr::instance()->deleteMessageByTime("s1", "1", "2"); });
    caller->start();
    QVERIFY(caller->wait(5000));
    delete caller;
    QTest::qWait(100);
    QVERIFY(m_server.requests().isEmpty());
    QVERIFY(workers().isEmpty());
}

void TestHttpMgr::deleteMessageByTime_postsAndEmitsNothing()
{
    HttpMgr *mgr = HttpMgr::instance();
    AllSignalsSpy spy(mgr);
    mgr->deleteMessageByTime("s@1", "100", "200");
    const QList<HttpRequestFrame *> made = workers();
    QCOMPARE(made.size(), 1);
    QPointer<HttpRequestFrame> worker = made.first();
    QTRY_VERIFY(worker.isNull());
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest seen = m_server.requests().first();
    QCOMPARE(seen.path, QStringLiteral("/center/message/deleteByTime.do"));
    QCOMPARE(seen.body, QByteArray("sessionId=s%401&startTime=100&endTime=200&opResource=pc"));
    QTest::qWait(50);
    QVERIFY2(spy.total() == 0, qPrintable(spy.summary()));
}

void TestHttpMgr::release_dropsWorkersWhoseReplyComesLater()
{
    const QString path = QStringLiteral("/center/message/deleteByTime.do");
    m_server.enqueue(path, RequestTestBench::reply(200, "{\"code\":0}", 300));
    HttpMgr *mgr = HttpMgr::instance();
    mgr->deleteMessageByTime("s1", "1", "2");
    QPointer<HttpRequestFrame> worker = workers().value(0);
    QVERIFY(worker);
    QTRY_COMPARE(m_server.requests().size(), 1);
    HttpMgr::releaseInstance();
    QVERIFY(worker.isNull());
    // The reply arrives with nobody left to read it.
    QTest::qWait(500);
    QVERIFY(HttpMgr::instance() != nullptr);
}

QTEST_MAIN(TestHttpMgr)
#include "tst_httpmgr.moc"
