// The open-platform authorisation requests against the loopback server: path,
// headers and body; for every confirm code, status reply, status and time-out
// road the signals, the sends, the HTTP records, the business errors and the
// log lines, and that no road calls the sign-on holder.

#include <QNetworkReply>
#include <QPointer>
#include <QtTest>

#include "env/LogLine.h"
#include "http/HttpOpenPlatForm.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/HttpMonitorBridge.h"
#include "http/core/HttpMonitorHooks.h"
#include "http/core/MonitorHttpData.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/http/core/SessionPoolWarmUp.h"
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

// How a call meets its server: an answer (status 0: a dropped connection), the
// session giving up on a silent server, or the object's own timer firing
// first, for every attempt.
enum Road { Answer, SessionAbort, OwnTimer };

// How an HTTP record reads at the monitor: "" no error, "qt" Qt's error number
// and text, "103" the object's own time-out; a result code shows as "res".
QString recordKind(const HttpExchangeRecord &exchange)
{
    const MonitorHttpData http = HttpMonitorBridge::toHttpData(exchange);
    if (!http.resCode.isEmpty())
        return QStringLiteral("res");
    if (http.errorCode.isEmpty() && http.errorInfo.isEmpty())
        return QString();
    if (http.errorCode == QLatin1String("103") && http.errorInfo == QString::fromUtf8("Http请求超时!"))
        return QStringLiteral("103");
    if (http.errorCode.toInt() > 0 && http.errorCode != QLatin1String("103") && !http.errorInfo.isEmpty())
        return QStringLiteral("qt");
    return QStringLiteral("odd: ") + http.errorCode + QLatin1Char('|') + http.errorInfo;
}

// The frame's lines that no open-platform row asks for.
const QStringList kUnaskedLines{"was error,errorCode=", "http error,errorCode=", "no answer in time",
                                "CPassportLoginServer::ManualRefreshAuthID return direct.",
                                "CPassportLoginServer::UserOverdue return direct."};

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

private:
    static void addColumns();
    void runRow(bool confirm);
    QStringList run(bool confirm, Road road = Answer);

    LoopbackHttpServer m_server;
    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
    LogCapture *m_log = nullptr;
    QStringList m_errors;
    QList<HttpExchangeRecord> m_exchanges;
};

void TestHttpOpenPlatForm::initTestCase()
{
    QVERIFY(m_server.listen());
    QVERIFY(LoopbackCatalogue::pointAt(m_server.port()));
    // A request left unanswered must not hold back a later one on the same network manager.
    QVERIFY(SessionPoolWarmUp::answerOnePerManager(m_server.baseUrl().toString()));
}

void TestHttpOpenPlatForm::init()
{
    m_host = new TestHostContext;
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_holder = new CPassportLoginServer;
    m_host->context().setPassportLoginServer(m_holder);
    m_log = new LogCapture(&m_host->context());
    m_server.clearRequests();
    m_server.clearReplies();
    m_server.setDefaultReply(reply(200, "{\"code\":0}"));
    CHttpSession::setDefaultTimeout(10000);
    m_errors.clear();
    m_exchanges.clear();
    HttpMonitorHooks::setBusinessErrorHandler([this](const BusinessErrorRecord &r) {
        QCOMPARE(r.module, QStringLiteral("sysMsg"));
        QCOMPARE(r.activity, QStringLiteral("Systemmessagerelatedinterface"));
        m_errors << r.serverErrorCode + "|" + r.message;
    });
    HttpMonitorHooks::setExchangeHandler([this](const HttpExchangeRecord &r) { m_exchanges << r; });
}

void TestHttpOpenPlatForm::cleanup()
{
    HttpMonitorHooks::setBusinessErrorHandler(nullptr);
    HttpMonitorHooks::setExchangeHandler(nullptr);
    delete m_log;
    m_log = nullptr;
    delete m_host;
    delete m_holder;
}

QStringList TestHttpOpenPlatForm::run(bool confirm, Road road)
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
    if (road == SessionAbort)
        CHttpSession::setDefaultTimeout(200);
    if (confirm)
        platform->confirmApply("r1", "q 1", "T", "1");
    else
        platform->getAuthRequestStatus({"a", "b"}, "T");
    // The object's timer fires first for every attempt that reaches the server.
    int fired = 0;
    for (int waited = 0; object && waited < 8000; waited += 5) {
        if (road == OwnTimer && m_server.requests().size() > fired) {
            ++fired;
            QMetaObject::invokeMethod(object, "slot_timeout");
        }
        QTest::qWait(5);
    }
    [&] { QVERIFY(object.isNull()); }();
    QTest::qWait(road == Answer ? 20 : 1300); // a late answer changes nothing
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

// A row: the road and the reply (status 0 with Answer: a dropped connection),
// the signals in order, the business errors ("code|detail"), the sends (-1:
// Qt may repeat a dropped one), the HTTP records, the "networkerror=" and
// "JsonString prase error!" lines, and the time-out lines.
void TestHttpOpenPlatForm::addColumns()
{
    QTest::addColumn<int>("road");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<int>("sends");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("networkLines");
    QTest::addColumn<int>("parseLines");
    QTest::addColumn<QStringList>("timeoutLines");
}

void TestHttpOpenPlatForm::runRow(bool confirm)
{
    QFETCH(int, road);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, emitted);
    QFETCH(QStringList, errors);
    QFETCH(int, sends);
    QFETCH(QStringList, records);
    QFETCH(int, networkLines);
    QFETCH(int, parseLines);
    QFETCH(QStringList, timeoutLines);
    LoopbackReply answer = reply(status, body, road == Answer ? 0 : 1500);
    answer.dropConnection = road == Answer && status == 0;
    m_server.enqueue(confirm ? kConfirmPath : kStatusPath, answer);
    QCOMPARE(run(confirm, Road(road)), emitted);
    QCOMPARE(m_errors, errors);
    if (sends >= 0)
        QCOMPARE(m_server.requests().size(), sends);
    QStringList seen;
    for (const HttpExchangeRecord &exchange : m_exchanges)
        seen << recordKind(exchange);
    QCOMPARE(seen, records);
    if (road == Answer && status != 0)
        QCOMPARE(m_exchanges.first().status, status);
    m_log->sync();
    const QString all = m_log->texts().join('\n');
    QVERIFY2(m_log->count(LogLine::Error, "networkerror=") == networkLines, qPrintable(all));
    QVERIFY2(m_log->count(LogLine::Error, "JsonString prase error!") == parseLines, qPrintable(all));
    QVERIFY2(m_log->count(0, "slot_timeout(),m_count=") == timeoutLines.size(), qPrintable(all));
    for (const QString &line : timeoutLines)
        QVERIFY2(m_log->count(LogLine::Error, "slot_timeout(),m_count=" + line) == 1, qPrintable(all));
    for (const QString &line : kUnaskedLines)
        QVERIFY2(m_log->count(0, line) == 0, qPrintable(line + " in\n" + all));
}

void TestHttpOpenPlatForm::confirm_data()
{
    addColumns();
    const QStringList none;
    const QStringList answered{""};
    const QStringList failed{"update(0,r1,2)"};
    const QStringList transportError{"pelto-sysMsg-20001|"};
    auto code = [&](const char *tag, const QByteArray &body, const QStringList &emitted) {
        QTest::newRow(tag) << int(Answer) << 200 << body << emitted << none << 1 << answered << 0 << 0 << none;
    };
    code("code 0", "{\"code\":0}", {"update(1,r1,1)"});
    code("no code", "{}", {"update(1,r1,1)"});
    code("code 1", "{\"code\":1}", {"reget(r1,T)"});
    code("code 2", "{\"code\":2}", {"update(1,r1,3)"});
    code("code 3", "{\"code\":3}", {"failed(r1)"});
    code("code 4", "{\"code\":4}", {"update(1,r1,2)", "failed(r1)"});
    code("code 5", "{\"code\":5}", {"update(1,r1,2)", "failed(r1)"});
    code("code 7", "{\"code\":7}", failed);
    code("code as text", "{\"code\":\"0\"}", failed);
    // 201 to 300 are answers.
    QTest::newRow("201 code 0") << int(Answer) << 201 << QByteArray("{\"code\":0}") << QStringList{"update(1,r1,1)"}
                                << none << 1 << answered << 0 << 0 << none;
    QTest::newRow("300 code 2") << int(Answer) << 300 << QByteArray("{\"code\":2}") << QStringList{"update(1,r1,3)"}
                                << none << 1 << answered << 0 << 0 << none;
    QTest::newRow("not JSON") << int(Answer) << 200 << QByteArray("<x>") << failed << none << 1 << answered << 0 << 1
                              << none;
    // JSON that parses is no parse error, even when it is no object.
    QTest::newRow("top level array") << int(Answer) << 200 << QByteArray("[0]") << failed << none << 1 << answered << 0
                                     << 0 << none;
    // Transport failures end the call: no re-send, no sign-on call, and their
    // records carry no error code or text.
    QTest::newRow("302") << int(Answer) << 302 << QByteArray("{\"code\":0}") << failed << transportError << 1 << answered
                         << 1 << 0 << none;
    QTest::newRow("480") << int(Answer) << 480 << QByteArray() << failed << transportError << 1 << answered
                         << 1 << 0 << none;
    QTest::newRow("500") << int(Answer) << 500 << QByteArray() << failed << transportError << 1 << answered
                         << 1 << 0 << none;
    QTest::newRow("dropped") << int(Answer) << 0 << QByteArray() << failed << transportError << -1 << answered
                             << 1 << 0 << none;
    QTest::newRow("silent server, session abort") << int(SessionAbort) << 200 << QByteArray("{\"code\":0}") << failed
                                                  << transportError << 1 << answered << 1 << 0 << none;
    // The object's own time-out: never posted twice, so the first is the last.
    QTest::newRow("own time-out") << int(OwnTimer) << 200 << QByteArray("{\"code\":0}") << QStringList{"failed(r1)"}
                                  << none << 1 << QStringList{"103"} << 0 << 0 << QStringList{"1 m_funType=1"};
}

void TestHttpOpenPlatForm::confirm()
{
    runRow(true);
}

void TestHttpOpenPlatForm::status_data()
{
    addColumns();
    const QStringList none;
    const QStringList answered{""};
    const QStringList failed{"status(0,)"};
    const QStringList transportError{"pelto-sysMsg-20001|"};
    QTest::newRow("two") << int(Answer) << 200 << QByteArray("{\"code\":0,\"data\":{\"a\":2,\"b\":3}}")
                         << QStringList{"status(1,a=2|b=3)"} << none << 1 << answered << 0 << 0 << none;
    QTest::newRow("no data") << int(Answer) << 200 << QByteArray("{\"code\":0}") << QStringList{"status(1,)"} << none
                             << 1 << answered << 0 << 0 << none;
    QTest::newRow("no code") << int(Answer) << 200 << QByteArray("{\"data\":{\"a\":1}}") << QStringList{"status(1,a=1)"}
                             << none << 1 << answered << 0 << 0 << none;
    QTest::newRow("201") << int(Answer) << 201 << QByteArray("{\"code\":0,\"data\":{\"a\":2}}")
                         << QStringList{"status(1,a=2)"} << none << 1 << answered << 0 << 0 << none;
    // A refusal is a business error with the reply's text (its excerpt, text
    // values masked); the record carries no code.
    QTest::newRow("refused") << int(Answer) << 200 << QByteArray("{\"code\":9,\"msg\":\"no\"}") << failed
                             << QStringList{"pelto-sysMsg-20001|{\"code\":9,\"msg\":\"***\"}"} << 1 << answered << 0
                             << 0 << none;
    QTest::newRow("status as text") << int(Answer) << 200 << QByteArray("{\"code\":0,\"data\":{\"a\":\"2\"}}") << failed
                                    << none << 1 << answered << 0 << 0 << none;
    QTest::newRow("data no object") << int(Answer) << 200 << QByteArray("{\"code\":0,\"data\":[1]}") << failed << none
                                    << 1 << answered << 0 << 0 << none;
    QTest::newRow("code as text") << int(Answer) << 200 << QByteArray("{\"code\":\"9\"}") << failed << none << 1
                                  << answered << 0 << 0 << none;
    QTest::newRow("not JSON") << int(Answer) << 200 << QByteArray("x") << failed << none << 1 << answered << 0 << 1
                              << none;
    // Transport failures: records without error code or text.
    QTest::newRow("302") << int(Answer) << 302 << QByteArray() << failed << transportError << 1 << answered << 1 << 0
                         << none;
    QTest::newRow("404") << int(Answer) << 404 << QByteArray("{\"code\":0}") << failed << transportError << 1
                         << answered << 1 << 0 << none;
    QTest::newRow("480") << int(Answer) << 480 << QByteArray() << failed << transportError << 1 << answered
                         << 1 << 0 << none;
    QTest::newRow("dropped, not re-sent") << int(Answer) << 0 << QByteArray() << failed << transportError << -1
                                          << answered << 1 << 0 << none;
    QTest::newRow("silent server, session abort") << int(SessionAbort) << 200 << QByteArray("{\"code\":0}") << failed
                                                  << transportError << 1 << answered << 1 << 0 << none;
    // Only the object's own time-out sends again: four posts, four records
    // "103", a line for each with its count; the last ends without an answer.
    QTest::newRow("own time-outs") << int(OwnTimer) << 200 << QByteArray("{\"code\":0}") << failed << none << 4
                                   << QStringList{"103", "103", "103", "103"} << 0 << 0
                                   << QStringList{"1 m_funType=0", "2 m_funType=0", "3 m_funType=0",
                                                  "4 m_funType=0"};
}

void TestHttpOpenPlatForm::status()
{
    runRow(false);
}

FRIENDMGR_TEST_MAIN(TestHttpOpenPlatForm)
#include "tst_httpopenplatform.moc"
