// The open-platform authorisation requests against the loopback server: path,
// headers and body, the signals of every confirm code and status reply, the
// business errors, and the re-sends of the status query only.

#include <QPointer>
#include <QtTest>

#include "env/LogLine.h"
#include "http/HttpOpenPlatForm.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/HttpMonitorHooks.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

LoopbackReply reply(int status, const QByteArray &body, int delayMs = 0)
{
    LoopbackReply r;
    r.status = status;
    r.body = body;
    r.delayMs = delayMs;
    return r;
}

const QString kConfirmPath = QStringLiteral("/center/sysmsg/comfirmApply.do");
const QString kStatusPath = QStringLiteral("/center/sysmsg/querySysMsgStatus.do");

} // namespace

class TestHttpOpenPlatForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wire_pathHeadersAndBody();
    void confirm_data();
    void confirm();
    void status_data();
    void status();
    void timeout_confirmOnceStatusFourTimes();
    void transportFailures_loggedWithoutSignOn_data();
    void transportFailures_loggedWithoutSignOn();

private:
    QStringList run(bool confirm);

    LoopbackHttpServer m_server;
    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
    LogCapture *m_log = nullptr;
    QStringList m_errors;
};

void TestHttpOpenPlatForm::initTestCase()
{
    QVERIFY(m_server.listen());
    QVERIFY(LoopbackCatalogue::pointAt(m_server.port()));
}

void TestHttpOpenPlatForm::init()
{
    m_host = new TestHostContext;
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_holder = new CPassportLoginServer;
    m_host->context().setPassportLoginServer(m_holder);
    m_log = new LogCapture(&m_host->context());
    m_server.clearRequests();
    m_server.setDefaultReply(reply(200, "{\"code\":0}"));
    CHttpSession::setDefaultTimeout(10000);
    m_errors.clear();
    HttpMonitorHooks::setBusinessErrorHandler([this](const BusinessErrorRecord &r) {
        m_errors << r.module + "|" + r.serverErrorCode;
    });
}

void TestHttpOpenPlatForm::cleanup()
{
    HttpMonitorHooks::setBusinessErrorHandler(nullptr);
    delete m_log;
    m_log = nullptr;
    delete m_host;
    delete m_holder;
}

QStringList TestHttpOpenPlatForm::run(bool confirm)
{
    QStringList lines;
    auto *platform = new HttpOpenPlatForm;
    QPointer<HttpOpenPlatForm> object = platform;
    connect(platform, &HttpOpenPlatForm::signal_getAuthRequestStatus, this, [&](bool ok, QMap<QString, int> map) {
        QStringList pairs;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            pairs << it.key() + "=" + QString::number(it.value());
        lines << QString("status(%1,%2)").arg(ok).arg(pairs.join('|'));
    });
    connect(platform, &HttpOpenPlatForm::signal_updateAuthRequestStatus, this, [&](bool ok, QString id, QString s) {
        lines << QString("update(%1,%2,%3)").arg(ok).arg(id, s);
    });
    connect(platform, &HttpOpenPlatForm::signal_regetAuthRequestStatus, this, [&](QStringList ids, QString type) {
        lines << QString("reget(%1,%2)").arg(ids.join('|'), type);
    });
    connect(platform, &HttpOpenPlatForm::signal_operateFailed, this, [&](QString id) { lines << "failed(" + id + ")"; });
    if (confirm)
        platform->confirmApply("r1", "q 1", "T", "1");
    else
        platform->getAuthRequestStatus({"a", "b"}, "T");
    [&] { QTRY_VERIFY_WITH_TIMEOUT(object.isNull(), 8000); }();
    QTest::qWait(20);
    return lines;
}

void TestHttpOpenPlatForm::wire_pathHeadersAndBody()
{
    run(true);
    run(false);
    QCOMPARE(m_server.requests().size(), 2);
    const LoopbackRequest confirm = m_server.requests().at(0);
    QCOMPARE(confirm.path, kConfirmPath);
    QCOMPARE(confirm.body, QByteArray("reqId=r1&seqId=q%201&status=1"));
    QCOMPARE(confirm.header("Content-Type"), QByteArray("application/x-www-form-urlencoded; charset=UTF-8"));
    QCOMPARE(confirm.header("User-Agent"), QByteArray("PcClient"));
    const LoopbackRequest status = m_server.requests().at(1);
    QCOMPARE(status.path, kStatusPath);
    QCOMPARE(status.body, QByteArray("requestIdList=a%2Cb"));
}

void TestHttpOpenPlatForm::confirm_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("errors");
    QTest::newRow("code 0") << 200 << QByteArray("{\"code\":0}") << QStringList{"update(1,r1,1)"} << 0;
    QTest::newRow("no code") << 200 << QByteArray("{}") << QStringList{"update(1,r1,1)"} << 0;
    QTest::newRow("code 1") << 200 << QByteArray("{\"code\":1}") << QStringList{"reget(r1,T)"} << 0;
    QTest::newRow("code 2") << 200 << QByteArray("{\"code\":2}") << QStringList{"update(1,r1,3)"} << 0;
    QTest::newRow("code 3") << 200 << QByteArray("{\"code\":3}") << QStringList{"failed(r1)"} << 0;
    QTest::newRow("code 4") << 200 << QByteArray("{\"code\":4}") << QStringList{"update(1,r1,2)", "failed(r1)"} << 0;
    QTest::newRow("code 5") << 200 << QByteArray("{\"code\":5}") << QStringList{"update(1,r1,2)", "failed(r1)"} << 0;
    QTest::newRow("code 7") << 200 << QByteArray("{\"code\":7}") << QStringList{"update(0,r1,2)"} << 0;
    QTest::newRow("code as text") << 200 << QByteArray("{\"code\":\"0\"}") << QStringList{"update(0,r1,2)"} << 0;
    QTest::newRow("not JSON") << 200 << QByteArray("<x>") << QStringList{"update(0,r1,2)"} << 0;
    QTest::newRow("500") << 500 << QByteArray() << QStringList{"update(0,r1,2)"} << 1;
    QTest::newRow("480") << 480 << QByteArray() << QStringList{"update(0,r1,2)"} << 1;
}

void TestHttpOpenPlatForm::confirm()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);
    QFETCH(int, errors);
    m_server.enqueue(kConfirmPath, reply(status, body));
    QCOMPARE(run(true), expected);
    QCOMPARE(m_errors.size(), errors);
    for (const QString &error : m_errors)
        QCOMPARE(error, QStringLiteral("sysMsg|pelto-sysMsg-20001"));
}

void TestHttpOpenPlatForm::status_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("errors");
    QTest::newRow("two") << 200 << QByteArray("{\"code\":0,\"data\":{\"a\":2,\"b\":3}}") << "status(1,a=2|b=3)" << 0;
    QTest::newRow("no data") << 200 << QByteArray("{\"code\":0}") << "status(1,)" << 0;
    QTest::newRow("refused") << 200 << QByteArray("{\"code\":9}") << "status(0,)" << 1;
    QTest::newRow("status as text") << 200 << QByteArray("{\"code\":0,\"data\":{\"a\":\"2\"}}") << "status(0,)" << 0;
    QTest::newRow("data no object") << 200 << QByteArray("{\"code\":0,\"data\":[1]}") << "status(0,)" << 0;
    QTest::newRow("not JSON") << 200 << QByteArray("x") << "status(0,)" << 0;
    QTest::newRow("404") << 404 << QByteArray() << "status(0,)" << 1;
}

void TestHttpOpenPlatForm::status()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QFETCH(int, errors);
    m_server.enqueue(kStatusPath, reply(status, body));
    QCOMPARE(run(false), QStringList{expected});
    QCOMPARE(m_errors.size(), errors);
    for (const QString &error : m_errors)
        QCOMPARE(error, QStringLiteral("sysMsg|pelto-sysMsg-20001"));
}

void TestHttpOpenPlatForm::timeout_confirmOnceStatusFourTimes()
{
    CHttpSession::setDefaultTimeout(150);
    m_server.enqueue(kConfirmPath, reply(200, "{\"code\":0}", 400));
    m_server.enqueue(kStatusPath, reply(200, "{\"code\":0}", 400));
    QCOMPARE(run(true), QStringList{"failed(r1)"});
    QTest::qWait(450);
    QCOMPARE(m_server.requests().size(), 1);
    m_server.clearRequests();
    QCOMPARE(run(false), QStringList{"status(0,)"});
    QTest::qWait(450);
    QCOMPARE(m_server.requests().size(), 4);
}

void TestHttpOpenPlatForm::transportFailures_loggedWithoutSignOn_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("lines");
    const QString confirmFailed = QStringLiteral("update(0,r1,2)");
    const QString statusFailed = QStringLiteral("status(0,)");
    QTest::newRow("confirm 302") << true << 302 << QByteArray() << confirmFailed << 1;
    QTest::newRow("confirm 480") << true << 480 << QByteArray() << confirmFailed << 1;
    QTest::newRow("confirm 500") << true << 500 << QByteArray() << confirmFailed << 1;
    QTest::newRow("confirm dropped") << true << 0 << QByteArray() << confirmFailed << 1;
    QTest::newRow("confirm not JSON") << true << 200 << QByteArray("<x>") << confirmFailed << 0;
    QTest::newRow("confirm code 0") << true << 200 << QByteArray("{\"code\":0}") << QString("update(1,r1,1)") << 0;
    QTest::newRow("status 302") << false << 302 << QByteArray() << statusFailed << 1;
    QTest::newRow("status 480") << false << 480 << QByteArray() << statusFailed << 1;
    QTest::newRow("status 404") << false << 404 << QByteArray() << statusFailed << 1;
    QTest::newRow("status dropped, re-sent three times") << false << 0 << QByteArray() << statusFailed << 4;
    QTest::newRow("status refused") << false << 200 << QByteArray("{\"code\":9}") << statusFailed << 0;
}

void TestHttpOpenPlatForm::transportFailures_loggedWithoutSignOn()
{
    QFETCH(bool, confirm);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QFETCH(int, lines);
    LoopbackReply answer = reply(status, body);
    answer.dropConnection = status == 0;
    m_server.enqueue(confirm ? kConfirmPath : kStatusPath, answer);
    QCOMPARE(run(confirm), QStringList{expected});
    m_log->sync();
    QCOMPARE(m_log->count(LogLine::Error, "networkerror="), lines);
    QCOMPARE(m_log->count(0, "CPassportLoginServer::ManualRefreshAuthID return direct."), 0);
    QCOMPARE(m_log->count(0, "CPassportLoginServer::UserOverdue return direct."), 0);
}

FRIENDMGR_TEST_MAIN(TestHttpOpenPlatForm)
#include "tst_httpopenplatform.moc"
