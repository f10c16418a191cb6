// The request frame against the loopback server: what goes on the wire, the route
// of every status, re-send counts per request kind, exactly one result (also after
// a time-out, with the late reply dropped), the release of the object, the monitor
// hooks and what the log lines leave out.

#include <QPointer>
#include <QtTest>

#include <memory>

#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/HttpMonitorBridge.h"
#include "common/LogRedaction.h"
#include "http/core/HttpRequestFrame.h"
#include "http/core/MonitorHttpData.h"
#include "loopback/LoopbackHttpServer.h"
#include "LoopbackCatalogue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestCompression.h"
#include "tests/support/RunningPlacesHolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

// Runs HttpRequestFrame, through the small subclass ProbeRequest, against an HTTP server inside
// the test process. A typical test queues a reply, builds an HttpRequestRow from probeRow() or
// bareRow(), calls sendProbe() and lets the event loop run until Results holds the outcome; it
// then compares the result with the requests the server saw, the log lines and the monitor
// records. The server and its address stay for the whole run, while the host context, sign-on
// holder and log capture are rebuilt around each test. The session time-out and the monitor
// handlers are static, so init() resets the former and cleanup() the latter.
Q_DECLARE_METATYPE(HttpResult::Outcome)
Q_DECLARE_METATYPE(HttpRequestKind)

namespace {

// A request class of one row, as the request classes are.
class ProbeRequest : public HttpRequestFrame
{
public:
    using HttpRequestFrame::refuse;
    using HttpRequestFrame::send;
    using HttpRequestFrame::setResendForm;

    // Null unless a test sets it, and checked before use. The list belongs to the test, which must
    // keep it alive until the probe is gone.
    QList<int> *timedOutAttempts = nullptr; // outlives the object
    // Static because sendProbe() creates and sends in one step and leaves no moment to set
    // timedOutAttempts. Numbers of earlier tests stay in it, so a test that reads it clears it
    // first.
    static QList<int> allTimedOutAttempts;
    // Filled by attemptFailed() and shared by the probes in the same way, so it too must be
    // cleared before a test reads it.
    static QList<int> failedAttempts;

protected:
    // Keeps only the attempt number. With three refused attempts and two re-sends the list becomes
    // {1, 2}: the last refusal goes to the reader and is not told here.
    void attemptFailed(int attempt, const HttpResult &) override { failedAttempts << attempt; }
    void attemptTimedOut(int attempt) override
    {
        // Attempts are counted from 1. Unlike attemptFailed(), this hook is also told of the last
        // attempt, so two re-sends that all time out give {1, 2, 3}.
        allTimedOutAttempts << attempt;
        if (timedOutAttempts)
            *timedOutAttempts << attempt;
    }
};

QList<int> ProbeRequest::allTimedOutAttempts;
QList<int> ProbeRequest::failedAttempts;

// Every result the readers were given, kept beyond the request objects.
struct Results {
    // One entry per reader call, so a size of 1 after some extra waiting shows that the frame
    // answered exactly once.
    QList<HttpResult> list;
    HttpRequestFrame::Reader reader()
    {
        // The lambda holds this, so the Results object must stay in place until the request has
        // answered. It appends a copy because the request object goes away after its answer.
        return [this](const HttpResult &result) { list << result; };
    }
};

// Filled once by initTestCase(). It is a global because a row takes its endpoint as a plain
// function pointer, which cannot carry a member or a capture.
QString g_baseUrl;

// Builds the address at the moment of the call, because the port is known only after the server
// listens.
QString serviceUrl()
{
    return g_baseUrl + QStringLiteral("/center/probe/run.do");
}

// A row with the shared conventions, every frame line and the time-out code.
HttpRequestRow probeRow()
{
    // Starts from the shared conventions and adds the log lines the tests look for. The own
    // time-out is filed under kTimeoutCode, which timeoutRecord_eachRoad expects to read as "103".
    return HttpRequestRow::conventional("ProbeRequest::run", &serviceUrl)
        .logging(kEnvelopeLines | kFailureLines | kTimeoutLine)
        .recordingOwnTimeout(QString::fromLatin1(HttpRequestRow::kTimeoutCode));
}

// A row that states nothing beyond its name and endpoint.
HttpRequestRow bareRow()
{
    // The baseline for tests that show a record, log line or re-send appears only when the row
    // asks for it. Tests add single options to it to see the effect of each alone.
    return HttpRequestRow("ProbeRequest::bare", &serviceUrl);
}

// Builds a scripted answer. A delay longer than the session time-out makes the client give up
// first. Status 0 is no HTTP status; callers that pass it also set dropConnection.
LoopbackReply reply(int status, const QByteArray &body, int delayMs = 0)
{
    LoopbackReply r;
    r.status = status;
    r.body = body;
    r.delayMs = delayMs;
    return r;
}

int occurrences(const QByteArray &text, const QByteArray &part)
{
    // Each search starts one byte after the previous hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    int count = 0;
    for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1))
        ++count;
    return count;
}

} // namespace

// Qt Test runs initTestCase() once, and init() and cleanup() around each test function, for
// data-driven ones around each row. A slot named like a test plus "_data" only supplies its rows
// and is not run as a test.
class TestHttpRequestFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wire_carriesRowContentTypeAgentAndEncodedForm_data();
    void wire_carriesRowContentTypeAgentAndEncodedForm();
    void wire_exactlyOneImAuthIdCookie();
    void wire_noCookieForHostOutsideCatalogue();
    void statusRoutes_data();
    void statusRoutes();
    void resendCounts_data();
    void resendCounts();
    void timeout_oneResultAndLateReplyDropped();
    void timeout_whileWaitingInQueue();
    void refused_withoutUrlComesAfterTheCall();
    void refuse_sendsNothingAndAnswersAfterTheCall();
    void status302_withoutRefreshLeavesTheSignOnAlone();
    void secondSend_isRefused();
    void monitorHooks_getRedactedData();
    void routeRange_coversItsStatuses();
    void businessErrors_onlyForMappedCodes_data();
    void businessErrors_onlyForMappedCodes();
    void withoutJson_statusAloneDecides();
    void refuse_sendsNothingAndResultComesAfterTheCall();
    void resendForm_goesWithEveryResend();
    void timeoutHook_seesEveryAttempt();
    void echoingErrorPage_leavesNoSecretInTheLog();
    void replyCap_data();
    void replyCap();
    void exchangeRecord_carriesTheRefusal_data();
    void exchangeRecord_carriesTheRefusal();
    void timeoutRecord_eachRoad_data();
    void timeoutRecord_eachRoad();
    void bareRow_addsNothing_data();
    void bareRow_addsNothing();
    void codes_successesAndUnrecorded_data();
    void codes_successesAndUnrecorded();
    void resendCauses_onlyThoseNamed();
    void everyAttemptLines_namesEachFailure();
    void statusOnlyRow_bodyPastTheCapIsDropped();
    void jsonValueBudget_failsOnceBeforeParsing();
    void refusalResend_toldForEachResentRefusal();
    void ownTimerInterval_isTheRowsOwn();
    void recordOptions_bodyStatusAndOwnTimeout();
    void recordOptions_answerErrorFromStatus_data();
    void recordOptions_answerErrorFromStatus();
    void businessError_namesTheInterfaceWhereTheRowSays();
    void monitorHooks_failingStatusFiledWhereMapped();
    void logLines_carryNoSecrets();

private:
    // Creates a probe and sends it at once. An empty url leaves the choice of address to the row.
    // The optional object pointer lets a test watch when the probe is deleted.
    void sendProbe(const HttpRequestRow &row, const HttpForm &form, Results &results,
                   QPointer<ProbeRequest> *object = nullptr, const QString &url = QString());

    // Listens from initTestCase() until the end of the run, so the port written into the catalogue
    // stays valid while the members below are replaced for each test.
    LoopbackHttpServer m_server;
    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
    LogCapture *m_log = nullptr;
};

void TestHttpRequestFrame::initTestCase()
{
    // The order matters: the port exists only once the server listens, and both the catalogue and
    // g_baseUrl are derived from it. A failed check here makes Qt Test skip the test functions.
    QVERIFY(m_server.listen());
    QVERIFY(LoopbackCatalogue::pointAt(m_server.port()));
    g_baseUrl = m_server.baseUrl().toString();
}

void TestHttpRequestFrame::init()
{
    m_host = new TestHostContext;
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_holder = new CPassportLoginServer;
    // A non-empty id is needed for the cookie checks. Its 14 characters are also the "authid =14"
    // that the 302 row of statusRoutes looks for.
    m_holder->setAuthId("AUTH-SECRET-77");
    // The context gets a plain pointer and the fixture keeps ownership, which is why cleanup()
    // deletes the holder itself, after the host.
    m_host->context().setPassportLoginServer(m_holder);
    m_log = new LogCapture(&m_host->context());
    m_server.clearRequests();
    // The answer for requests that have nothing queued: an envelope with code 0, which the frame
    // reads as success.
    m_server.setDefaultReply(reply(200, "{\"code\":0,\"data\":{}}"));
    // Also undoes the short time-outs that some tests set, since the value is static and would
    // otherwise carry over into the next test. Ten seconds is far beyond what a local reply
    // without delay needs.
    CHttpSession::setDefaultTimeout(10000);
}

void TestHttpRequestFrame::cleanup()
{
    // The handlers capture locals of the test by reference. A failed check returns from the test
    // early and skips any reset there, so both are removed here, before another test sends
    // anything.
    HttpMonitorHooks::setExchangeHandler(nullptr);
    HttpMonitorHooks::setBusinessErrorHandler(nullptr);
    // The reverse of the order in init(): the capture was built on the host's context, and the
    // context was given the holder.
    delete m_log;
    delete m_host;
    delete m_holder;
}

void TestHttpRequestFrame::sendProbe(const HttpRequestRow &row, const HttpForm &form, Results &results,
                                     QPointer<ProbeRequest> *object, const QString &url)
{
    // Nobody deletes the probe here, because the frame releases itself after its answer. That is
    // why callers watch it through a QPointer and not a raw pointer.
    auto *probe = new ProbeRequest;
    // Set before send(), so the caller's pointer follows the probe from the start.
    if (object)
        *object = probe;
    probe->send(row, form, results.reader(), url);
}

void TestHttpRequestFrame::wire_carriesRowContentTypeAgentAndEncodedForm_data()
{
    // Passed as int because HttpContentType is not among the types declared as meta-types above;
    // the test converts it back.
    QTest::addColumn<int>("contentType");
    QTest::addColumn<bool>("userAgent");
    QTest::addColumn<QByteArray>("contentTypeText");
    QTest::newRow("form") << int(HttpContentType::Form) << false << QByteArray("application/x-www-form-urlencoded");
    QTest::newRow("utf-8") << int(HttpContentType::FormUtf8) << true
                           << QByteArray("application/x-www-form-urlencoded; charset=UTF-8");
    // The closing semicolon is part of the expected text, and the header is compared as a whole,
    // so this row and the one before it cannot stand in for each other.
    QTest::newRow("utf-8 with semicolon") << int(HttpContentType::FormUtf8Semicolon) << true
                                          << QByteArray("application/x-www-form-urlencoded; charset=UTF-8;");
}

void TestHttpRequestFrame::wire_carriesRowContentTypeAgentAndEncodedForm()
{
    QFETCH(int, contentType);
    QFETCH(bool, userAgent);
    QFETCH(QByteArray, contentTypeText);
    HttpRequestRow row = probeRow().withContentType(HttpContentType(contentType));
    // The return value is dropped on purpose: the row methods change the row they are called on,
    // so the call works as a statement as well as in a chain.
    if (userAgent)
        row.withUserAgent();
    Results results;
    sendProbe(row, HttpForm{{"code", "S&1=2"}, {"name", QString::fromUtf8("张 三")}}, results);
    QTRY_COMPARE(results.list.size(), 1);
    QVERIFY(results.list.first().succeeded());
    const LoopbackRequest seen = m_server.requests().last();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.path, QStringLiteral("/center/probe/run.do"));
    QCOMPARE(seen.header("Content-Type"), contentTypeText);
    // Compares two booleans. Without the option the header may be absent or hold other text, as
    // long as it is not "PcClient".
    QCOMPARE(seen.header("User-Agent") == "PcClient", userAgent);
    // "S&1=2" becomes "S%261%3D2", so the only bare ampersand is the one between the pairs. The
    // name is two characters of three UTF-8 bytes each with a space between them, sent as %20 and
    // not as a plus sign.
    QCOMPARE(seen.body, QByteArray("code=S%261%3D2&name=%E5%BC%A0%20%E4%B8%89"));
    // The sign-on id is expected to travel in the cookie only.
    QVERIFY(seen.header("Authorization").isEmpty());
}

void TestHttpRequestFrame::wire_exactlyOneImAuthIdCookie()
{
    // The service itself also set the cookie, so the jar holds one for its host.
    LoopbackReply setting = reply(200, "{\"code\":0}");
    // The path covers run.do as well, so the cookie jar has this cookie ready for the second
    // request, next to the one the frame takes from the holder.
    setting.headers = {{"Set-Cookie", "imAuthId=AUTH-SECRET-77; Path=/center/probe"}};
    m_server.enqueue("/center/probe/set.do", setting);
    Results results;
    sendProbe(probeRow(), HttpForm(), results, nullptr, g_baseUrl + "/center/probe/set.do");
    QTRY_COMPARE(results.list.size(), 1);
    // This is the request that could carry the cookie twice: once from the jar and once from the
    // frame.
    sendProbe(probeRow(), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 2);
    for (const LoopbackRequest &seen : m_server.requests()) {
        const QList<QByteArray> lines = seen.headerValues("Cookie");
        // Both counts are needed. A duplicate could come as a second Cookie header, which this
        // line catches, or as a second pair inside one header, which the next check catches.
        QCOMPARE(lines.size(), 1);
        QCOMPARE(occurrences(lines.first(), "imAuthId="), 1);
        QVERIFY2(lines.first().contains("imAuthId=AUTH-SECRET-77"), lines.first().constData());
    }
}

void TestHttpRequestFrame::wire_noCookieForHostOutsideCatalogue()
{
    // Only the port of m_server was given to the catalogue, so this second server counts as a
    // foreign host although it runs on the same machine.
    LoopbackHttpServer other;
    QVERIFY(other.listen());
    other.setDefaultReply(reply(200, "{\"code\":0}"));
    Results results;
    sendProbe(probeRow(), HttpForm{{"a", "1"}}, results, nullptr, other.baseUrl().toString() + "/elsewhere/x.do");
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(other.requests().size(), 1);
    // The holder does have an id at this point, so an empty list means that the frame held it
    // back.
    QVERIFY(other.requests().first().headerValues("Cookie").isEmpty());
}

void TestHttpRequestFrame::statusRoutes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("flagHeader");
    QTest::addColumn<int>("overrideStatus");
    QTest::addColumn<int>("overridePath");
    QTest::addColumn<HttpResult::Outcome>("outcome");
    QTest::addColumn<QString>("logText");
    // Marks a row without an override; statusRoutes() compares with the same number. It must
    // differ from real statuses and from kOtherStatus, which one row passes as a true override.
    const int none = -2;
    QTest::newRow("200 code 0") << 200 << QByteArray("{\"code\":0,\"data\":{\"x\":1}}") << QByteArray() << none << 0
                                << HttpResult::Success << QString();
    // The HTTP status is fine but the envelope's code is not 0, so the outcome is ServerError and
    // the mapped text for code 7 is added to the result.
    QTest::newRow("200 code not 0") << 200 << QByteArray("{\"code\":7,\"msg\":\"refused\"}") << QByteArray() << none << 0
                                    << HttpResult::ServerError << "was error,errorCode=7";
    QTest::newRow("200 not JSON") << 200 << QByteArray("<html>") << QByteArray() << none << 0 << HttpResult::BadReply
                                  << "JsonString prase error!";
    QTest::newRow("200 without code") << 200 << QByteArray("{\"data\":1}") << QByteArray() << none << 0
                                      << HttpResult::BadReply << "was error,errorCode=(none)";
    // The code has to be a JSON number. The text "0" counts as no code at all, hence "(none)" in
    // the log line and BadReply instead of Success.
    QTest::newRow("200 code as text") << 200 << QByteArray("{\"code\":\"0\"}") << QByteArray() << none << 0
                                      << HttpResult::BadReply << "was error,errorCode=(none)";
    // An array parses but cannot hold a code. The row leaves the log text empty because the test
    // checks separately that the parse line is missing.
    QTest::newRow("200 array: JSON, so no parse line") << 200 << QByteArray("[1]") << QByteArray() << none << 0
                                                      << HttpResult::BadReply << QString();
    // The expected line comes from the sign-on holder, not the frame, and so proves that a 302
    // triggers ManualRefreshAuthID().
    QTest::newRow("302 without target") << 302 << QByteArray() << QByteArray() << none << 0 << HttpResult::HttpError
                                        << "ManualRefreshAuthID authid =14";
    QTest::newRow("480") << 480 << QByteArray() << QByteArray() << none << 0 << HttpResult::LoginExpired
                         << "CPassportLoginServer::UserOverdue return direct.";
    // The header wins over the body: code 0 alone would be a success, yet the outcome is
    // LoginExpired.
    QTest::newRow("expired-login header") << 200 << QByteArray("{\"code\":0}") << QByteArray("true") << none << 0
                                          << HttpResult::LoginExpired << "CPassportLoginServer::UserOverdue return direct.";
    QTest::newRow("490") << 490 << QByteArray("x") << QByteArray() << none << 0 << HttpResult::HttpError
                         << "http error,errorCode=490";
    QTest::newRow("999") << 999 << QByteArray() << QByteArray() << none << 0 << HttpResult::HttpError
                         << "http error,errorCode=999";
    QTest::newRow("404") << 404 << QByteArray() << QByteArray() << none << 0 << HttpResult::HttpError
                         << "http error,errorCode=404";
    // Status 0 tells the test to drop the connection, and it is also the status expected in the
    // result, as no answer came. The log text stops at "networkerror=" so that the row does not
    // depend on the error number.
    QTest::newRow("dropped connection") << 0 << QByteArray() << QByteArray() << none << 0 << HttpResult::NetworkError
                                        << "ProbeRequest::run() url=run.do networkerror=";
    QTest::newRow("row routes 404 to the envelope") << 404 << QByteArray("{\"code\":0}") << QByteArray() << 404
                                                    << int(HttpPath::ReadEnvelope) << HttpResult::Success << QString();
    // No route names 409 itself, so the entry for other statuses applies. The body is then read as
    // an envelope, and code 3 gives ServerError instead of HttpError.
    QTest::newRow("row routes other statuses to the envelope")
        << 409 << QByteArray("{\"code\":3}") << QByteArray() << int(HttpRequestRow::kOtherStatus)
        << int(HttpPath::ReadEnvelope) << HttpResult::ServerError << "was error,errorCode=3";
    // An override also beats the route for 200: the body says code 0, but it is not read as an
    // envelope.
    QTest::newRow("row routes 200 to failure") << 200 << QByteArray("{\"code\":0}") << QByteArray() << 200
                                               << int(HttpPath::Fail) << HttpResult::HttpError << "http error,errorCode=200";
    QTest::newRow("row takes a 302 as it is") << 302 << QByteArray("moved") << QByteArray() << 302
                                              << int(HttpPath::Deliver) << HttpResult::Success << QString();
    QTest::newRow("row takes a 200 that is not JSON as it is")
        << 200 << QByteArray("plain") << QByteArray() << 200 << int(HttpPath::Deliver) << HttpResult::Success << QString();
}

void TestHttpRequestFrame::statusRoutes()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, flagHeader);
    QFETCH(int, overrideStatus);
    QFETCH(int, overridePath);
    QFETCH(HttpResult::Outcome, outcome);
    QFETCH(QString, logText);
    LoopbackReply answer = reply(status, body);
    answer.dropConnection = status == 0;
    if (!flagHeader.isEmpty())
        answer.headers = {{"impassport.prexg.login.flag", flagHeader}};
    m_server.enqueue("/center/probe/run.do", answer);
    // Both codes are mapped for every data row. Codes 7 and 3 are the ones whose rows end in
    // ServerError, and the check below picks the expected text by the code received.
    HttpRequestRow row = probeRow().serverErrorCode(7, "pelto-probe-20001").serverErrorCode(3, "pelto-probe-20003");
    if (overrideStatus != -2)
        row.route(overrideStatus, HttpPath(overridePath));
    Results results;
    QPointer<ProbeRequest> object;
    sendProbe(row, HttpForm(), results, &object);
    QTRY_COMPARE(results.list.size(), 1);
    const HttpResult &result = results.list.first();
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.status, status);
    // Status 302 and the dropped connection are covered as well: without resentAfter() no road
    // here tries again.
    QCOMPARE(result.attempts, 1);
    // These conditions leave only the row "200 code 0", the one whose body holds x = 1 under
    // "data".
    if (outcome == HttpResult::Success && status == 200 && flagHeader.isEmpty() && overridePath != int(HttpPath::Deliver))
        QCOMPARE(SafeJson::getInt(result.data(), "x"), 1);
    if (outcome == HttpResult::ServerError)
        QCOMPARE(result.serverErrorCode, result.code == 7 ? QStringLiteral("pelto-probe-20001") : QStringLiteral("pelto-probe-20003"));
    if (!logText.isEmpty())
        QVERIFY2(m_log->waitFor(0, logText), qPrintable(m_log->texts().join('\n')));
    // A check that a line is absent means something only after pending lines have arrived, hence
    // sync() before it.
    if (body == "[1]") {
        m_log->sync();
        QVERIFY(!m_log->contains(0, "JsonString prase error!"));
    }
    if (overridePath == int(HttpPath::Deliver) && overrideStatus != -2) {
        // The answer as received.
        QCOMPARE(result.body, body);
        QVERIFY(result.root.isNull());
    }
    // Every road releases the object, the 480 one included.
    QTRY_VERIFY(object.isNull());
    // Keeps the event loop turning a little longer after the release, so that a second call of the
    // reader would show up in the size check.
    QTest::qWait(20);
    QCOMPARE(results.list.size(), 1);
}

void TestHttpRequestFrame::resendCounts_data()
{
    QTest::addColumn<HttpRequestKind>("kind");
    QTest::addColumn<int>("resends");
    QTest::addColumn<int>("attempts");
    // Attempts include the first send, so three re-sends make four.
    QTest::newRow("read, three re-sends") << HttpRequestKind::Read << 3 << 4;
    QTest::newRow("read, none") << HttpRequestKind::Read << 0 << 1;
    QTest::newRow("write is never re-sent") << HttpRequestKind::Write << 3 << 1;
    // This kind marks a write that may be repeated, so it follows the row's count like a read: 2
    // re-sends, 3 attempts.
    QTest::newRow("write the server tolerates") << HttpRequestKind::WriteResent << 2 << 3;
}

void TestHttpRequestFrame::resendCounts()
{
    QFETCH(HttpRequestKind, kind);
    QFETCH(int, resends);
    QFETCH(int, attempts);
    // One queued reply is enough: the further attempts are expected to meet the same 503.
    m_server.enqueue("/center/probe/run.do", reply(503, "busy"));
    // A 503 is an answer, so the cause kResendAfterNoAnswer does not cover it. The route sends
    // this status to the re-send road, and resentAfter() supplies the count.
    HttpRequestRow row = probeRow().resentAfter(kResendAfterNoAnswer, resends).route(503, HttpPath::Resend);
    row.kind = kind;
    Results results;
    sendProbe(row, HttpForm{{"k", "v"}}, results);
    QTRY_COMPARE(results.list.size(), 1);
    // Once the re-sends are used up, the Resend route ends like a failure and reports the last
    // status.
    QCOMPARE(results.list.first().outcome, HttpResult::HttpError);
    QCOMPARE(results.list.first().status, 503);
    QCOMPARE(results.list.first().attempts, attempts);
    // Leaves time for one attempt too many to reach the server before the requests are counted.
    QTest::qWait(50);
    QCOMPARE(m_server.requests().size(), attempts);
    QCOMPARE(results.list.size(), 1);
}

void TestHttpRequestFrame::timeout_oneResultAndLateReplyDropped()
{
    CHttpSession::setDefaultTimeout(200);
    // The reply is held for 600 ms against a time-out of 200 ms. The two attempts give up at about
    // 200 and 400 ms, and their answers would arrive at about 600 and 800 ms.
    m_server.enqueue("/center/probe/run.do", reply(200, "{\"code\":0}", 600));
    Results results;
    QPointer<ProbeRequest> object;
    sendProbe(probeRow().resentAfter(kResendAfterNoAnswer, 1), HttpForm(), results, &object);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::TimedOut);
    QCOMPARE(results.list.first().attempts, 2);
    QTRY_VERIFY(object.isNull());
    // The wait starts at about 400 ms and ends near 1200 ms, past both late answers, while the
    // probe they were meant for is already gone.
    QTest::qWait(800); // both late answers come and go
    QCOMPARE(results.list.size(), 1);
    QCOMPARE(m_server.requests().size(), 2);
}

void TestHttpRequestFrame::timeout_whileWaitingInQueue()
{
    CHttpSession::setDefaultTimeout(300);
    // Takes up the places for running sessions, so the queued request below cannot start and never
    // reaches the server.
    auto holder = std::make_unique<RunningPlacesHolder>(m_server, 2000);
    Results results;
    ProbeRequest::allTimedOutAttempts.clear();
    sendProbe(probeRow().queued().resentAfter(kResendAfterNoAnswer, 1), HttpForm(), results);
    // Makes sure the request is really waiting. If it had started, the test would exercise the
    // session's abort instead of the object's own timer.
    QCOMPARE(CHttpSession::cacheListSize(0), 1);
    // The object's own timer ends it while its session still waits: the session leaves the queue.
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::TimedOut);
    // The re-send waited in the queue too and timed out in the same way, so both attempts are told
    // to the hook.
    QCOMPARE(ProbeRequest::allTimedOutAttempts, QList<int>({1, 2}));
    QCOMPARE(CHttpSession::cacheListSize(0), 0);
    QVERIFY(m_log->waitFor(5, "ProbeRequest::run() url=run.do no answer in time"));
    // Frees the places. A session left behind in the queue would start now and show up in the
    // request list checked below.
    holder.reset();
    QTest::qWait(50);
    QCOMPARE(results.list.size(), 1);
    for (const LoopbackRequest &seen : m_server.requests())
        QCOMPARE(seen.path, RunningPlacesHolder::path());
}

void TestHttpRequestFrame::refused_withoutUrlComesAfterTheCall()
{
    Results results;
    QPointer<ProbeRequest> object;
    // A null endpoint and an empty url leave the frame without an address, so it refuses the
    // request itself.
    sendProbe(HttpRequestRow("ProbeRequest::nowhere", nullptr), HttpForm(), results, &object);
    // The reader is not called from inside send(). A caller can finish its own setup before any
    // answer arrives, and the next line needs the event loop to get it.
    QCOMPARE(results.list.size(), 0);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::Refused);
    QTRY_VERIFY(object.isNull());
    QVERIFY(m_server.requests().isEmpty());
}

void TestHttpRequestFrame::refuse_sendsNothingAndAnswersAfterTheCall()
{
    Results results;
    // Calls the frame directly because sendProbe() only knows send(). The QPointer turns null when
    // the probe deletes itself, which a refused request must do as well.
    QPointer<ProbeRequest> object = new ProbeRequest;
    object->refuse(probeRow(), results.reader(), QStringLiteral("bad flag 2"));
    QCOMPARE(results.list.size(), 0);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::Refused);
    QTRY_VERIFY(object.isNull());
    QVERIFY(m_server.requests().isEmpty());
    // The reason passed to refuse() goes into the log line unchanged, after the name taken from
    // the row.
    QVERIFY(m_log->waitFor(5, "ProbeRequest::run() ERROR: bad flag 2; nothing is sent"));
}

void TestHttpRequestFrame::status302_withoutRefreshLeavesTheSignOnAlone()
{
    m_server.enqueue("/center/probe/found.do", reply(302, QByteArray()));
    Results results;
    // The option removes only the call to the sign-on holder. The status keeps its route, so the
    // outcome is the same HttpError as for a plain 302.
    sendProbe(probeRow().withoutSignOnCall(302), HttpForm(), results, nullptr, g_baseUrl + "/center/probe/found.do");
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::HttpError);
    QCOMPARE(results.list.first().status, 302);
    m_log->sync();
    QVERIFY(!m_log->contains(0, "ManualRefreshAuthID"));
}

void TestHttpRequestFrame::secondSend_isRefused()
{
    // Separate lists tell the answer of the refused call from the answer of the running one.
    Results first;
    Results second;
    auto *probe = new ProbeRequest;
    probe->send(probeRow(), HttpForm(), first.reader());
    // One object carries one request. The second call comes while the first is still running and
    // must neither replace its reader nor send anything.
    probe->send(probeRow(), HttpForm(), second.reader());
    // There is no waiting here: this refusal reaches the reader before send() returns, unlike the
    // one for a missing address.
    QCOMPARE(second.list.size(), 1);
    QCOMPARE(second.list.first().outcome, HttpResult::Refused);
    QTRY_COMPARE(first.list.size(), 1);
    QVERIFY(first.list.first().succeeded());
    QCOMPARE(m_server.requests().size(), 1);
}

void TestHttpRequestFrame::monitorHooks_getRedactedData()
{
    QList<HttpExchangeRecord> exchanges;
    QList<BusinessErrorRecord> errors;
    // The handler appends copies of the records to a local list, so they can still be read after
    // the request object is gone.
    HttpMonitorHooks::setExchangeHandler([&](const HttpExchangeRecord &r) { exchanges << r; });
    HttpMonitorHooks::setBusinessErrorHandler([&](const BusinessErrorRecord &r) { errors << r; });
    const QByteArray answer = "{\"code\":7,\"msg\":\"not allowed\"}";
    m_server.enqueue("/center/probe/run.do", reply(200, answer));
    Results results;
    // The query on the address and the two form values are the parts that must not reach the
    // records below.
    sendProbe(probeRow().monitor("probe", "Probing").serverErrorCode(7, "pelto-probe-20001"),
              HttpForm{{"userId", "10001"}, {"keys", "phone 13800001111"}}, results, nullptr,
              g_baseUrl + "/center/probe/run.do?sign=SIGNED");
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(exchanges.size(), 1);
    const HttpExchangeRecord &exchange = exchanges.first();
    QCOMPARE(exchange.requestName, QStringLiteral("ProbeRequest::run"));
    // The whole query is cut off, not just its value.
    QCOMPARE(exchange.url, g_baseUrl + "/center/probe/run.do");
    // Keys stay readable while each value becomes three asterisks, whatever its length or content.
    QCOMPARE(exchange.body, QStringLiteral("userId=***&keys=***"));
    QCOMPARE(exchange.status, 200);
    QCOMPARE(exchange.networkError, 0);
    // Counts the bytes of the reply body, here the length of the JSON text queued above.
    QCOMPARE(exchange.bytesReceived, qint64(answer.size()));
    QCOMPARE(exchange.beginTime.size(), 17);
    QVERIFY(exchange.durationMs >= 0);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().module, QStringLiteral("probe"));
    QCOMPARE(errors.first().activity, QStringLiteral("Probing"));
    QCOMPARE(errors.first().serverErrorCode, QStringLiteral("pelto-probe-20001"));
    QCOMPARE(errors.first().code, 7);
    QCOMPARE(errors.first().message, QStringLiteral("not allowed"));
    // The business error record goes through the same cut as the exchange record: address without
    // query.
    QCOMPARE(errors.first().interfaceUrl, g_baseUrl + "/center/probe/run.do");
}

void TestHttpRequestFrame::routeRange_coversItsStatuses()
{
    // The range includes both ends, 201 and 300. Status 301 lies outside it and falls back to
    // Fail.
    const HttpRequestRow row = probeRow().route(201, 300, HttpPath::ReadEnvelope).route(302, HttpPath::Resend);
    // routeFor() is static and needs only the row and a status, so the table can be checked
    // without sending a request.
    QCOMPARE(HttpRequestFrame::routeFor(row, 201), HttpPath::ReadEnvelope);
    QCOMPARE(HttpRequestFrame::routeFor(row, 300), HttpPath::ReadEnvelope);
    QCOMPARE(HttpRequestFrame::routeFor(row, 301), HttpPath::Fail);
    // A network error is re-sent only where the row names its cause.
    QCOMPARE(HttpRequestFrame::routeFor(row, HttpRequestRow::kNetworkError), HttpPath::Fail);
    QCOMPARE(HttpRequestFrame::routeFor(row, 302), HttpPath::Resend);
    // The range starts at 201, so 200 keeps the route it has from the shared conventions.
    QCOMPARE(HttpRequestFrame::routeFor(row, 200), HttpPath::ReadEnvelope);
}

void TestHttpRequestFrame::businessErrors_onlyForMappedCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("serverErrorCode");
    QTest::newRow("mapped code") << 7 << "pelto-probe-20007";
    // Mapping a code to an empty text excludes it: the entry for 4 is found before the wildcard is
    // considered, so nothing is filed.
    QTest::newRow("code left out before the wildcard") << 4 << QString();
    QTest::newRow("any other code") << 9 << "pelto-probe-20001";
}

void TestHttpRequestFrame::businessErrors_onlyForMappedCodes()
{
    QFETCH(int, code);
    QFETCH(QString, serverErrorCode);
    QList<BusinessErrorRecord> errors;
    HttpMonitorHooks::setBusinessErrorHandler([&](const BusinessErrorRecord &r) { errors << r; });
    // Each code runs twice. Without the wildcard only 7 is filed; with it the column applies, so 9
    // is filed and 4 still is not.
    for (const bool withWildcard : {false, true}) {
        errors.clear();
        m_server.enqueue("/center/probe/run.do", reply(200, "{\"code\":" + QByteArray::number(code) + "}"));
        HttpRequestRow row = probeRow().serverErrorCode(7, "pelto-probe-20007").serverErrorCode(4, QString());
        if (withWildcard)
            row.serverErrorCode(HttpRequestRow::kAnyCode, "pelto-probe-20001");
        Results results;
        sendProbe(row, HttpForm(), results);
        QTRY_COMPARE(results.list.size(), 1);
        QCOMPARE(results.list.first().outcome, HttpResult::ServerError);
        QCOMPARE(results.list.first().code, code);
        // For code 9 this is empty in the first round and "pelto-probe-20001" in the second. For
        // code 7 it is the mapped text in both rounds.
        const QString expected = withWildcard || code == 7 ? serverErrorCode : QString();
        QCOMPARE(results.list.first().serverErrorCode, expected);
        QCOMPARE(errors.size(), expected.isEmpty() ? 0 : 1);
        if (!expected.isEmpty())
            QCOMPARE(errors.first().serverErrorCode, expected);
    }
}

void TestHttpRequestFrame::withoutJson_statusAloneDecides()
{
    m_server.enqueue("/center/probe/run.do", reply(200, "<html>not json</html>"));
    Results results;
    // HTML would be a BadReply for a row that reads JSON; here the 200 alone makes it a success.
    sendProbe(probeRow().withoutJson(), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::Success);
    // The reverse case: code 0 in the body cannot save a 500, because the body takes no part in
    // the decision.
    m_server.enqueue("/center/probe/run.do", reply(500, "{\"code\":0}"));
    sendProbe(probeRow().withoutJson(), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 2);
    QCOMPARE(results.list.last().outcome, HttpResult::HttpError);
}

void TestHttpRequestFrame::refuse_sendsNothingAndResultComesAfterTheCall()
{
    Results results;
    // Takes the same road as refuse_sendsNothingAndAnswersAfterTheCall with another reason: no
    // request, one late answer, then the release.
    QPointer<ProbeRequest> probe = new ProbeRequest;
    probe->refuse(probeRow(), results.reader(), QStringLiteral("bad argument"));
    QCOMPARE(results.list.size(), 0);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::Refused);
    QTRY_VERIFY(probe.isNull());
    QVERIFY(m_server.requests().isEmpty());
    QVERIFY(m_log->waitFor(5, "ProbeRequest::run() ERROR: bad argument; nothing is sent"));
}

void TestHttpRequestFrame::resendForm_goesWithEveryResend()
{
    m_server.enqueue("/center/probe/run.do", reply(503, "busy"));
    Results results;
    auto *probe = new ProbeRequest;
    // Has to be set before send(). It replaces the form from the second attempt on, while the
    // first attempt uses the form given to send().
    probe->setResendForm(HttpForm{{"version", "0"}});
    probe->send(probeRow().resentAfter(kResendAfterNoAnswer, 2).route(503, HttpPath::Resend), HttpForm{{"version", "5"}}, results.reader());
    QTRY_COMPARE(results.list.size(), 1);
    const QList<LoopbackRequest> seen = m_server.requests();
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0).body, QByteArray("version=5"));
    QCOMPARE(seen.at(1).body, QByteArray("version=0"));
    QCOMPARE(seen.at(2).body, QByteArray("version=0"));
}

void TestHttpRequestFrame::timeoutHook_seesEveryAttempt()
{
    // A reply delay of 500 ms against 150 ms makes an attempt time out; with two re-sends that
    // happens three times, after about 450 ms in total.
    CHttpSession::setDefaultTimeout(150);
    m_server.enqueue("/center/probe/run.do", reply(200, "{\"code\":0}", 500));
    Results results;
    QList<int> attempts;
    QPointer<ProbeRequest> probe = new ProbeRequest;
    // The probe writes into this local list, so the test waits for the probe's release before it
    // returns.
    probe->timedOutAttempts = &attempts;
    probe->send(probeRow().resentAfter(kResendAfterNoAnswer, 2), HttpForm(), results.reader());
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::TimedOut);
    QCOMPARE(attempts, QList<int>({1, 2, 3}));
    QTRY_VERIFY(probe.isNull());
}

// A failing server that echoes the request back: its excerpt in the log keeps
// no cookie value and no signed query.
void TestHttpRequestFrame::echoingErrorPage_leavesNoSecretInTheLog()
{
    QList<HttpExchangeRecord> exchanges;
    HttpMonitorHooks::setExchangeHandler([&](const HttpExchangeRecord &r) { exchanges << r; });
    // The page holds three values in three shapes: a request cookie, a Set-Cookie line and a
    // signature in a link. Only the first is known to the sign-on holder; the other two can be
    // masked only by their form.
    m_server.enqueue("/center/probe/run.do",
                     reply(500, "<html><body><pre>POST /center/probe/run.do\r\nCookie: imAuthId=AUTH-SECRET-77\r\n"
                                "Set-Cookie: IMTGC=TGC-SECRET-5; Path=/\r\n</pre><a href=\"https://oss.example.com/"
                                "obj.bin?Signature=SIG-SECRET-9\">retry</a></body></html>"));
    Results results;
    sendProbe(probeRow(), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::HttpError);
    // The request did carry the secret the page echoes.
    QVERIFY(m_server.requests().first().header("Cookie").contains("AUTH-SECRET-77"));
    // The awaited text ends at "result=", so the line with the excerpt is known to be there before
    // the loop searches the captured lines.
    QVERIFY(m_log->waitFor(5, "ProbeRequest::run() url=run.do http error,errorCode=500 result="));
    for (const QString &text : m_log->texts()) {
        for (const char *secret : {"AUTH-SECRET-77", "TGC-SECRET-5", "SIG-SECRET-9"})
            QVERIFY2(!text.contains(QLatin1String(secret)), qPrintable(text));
    }
    // The record's error text is a second way out for the excerpt, apart from the log.
    for (const HttpExchangeRecord &exchange : exchanges)
        QVERIFY(!exchange.errorText.contains(QStringLiteral("SECRET")));
}

void TestHttpRequestFrame::replyCap_data()
{
    QTest::addColumn<QString>("kind");
    // Selects the branch in replyCap() that builds the answer. "atCap" has no test of its own
    // there and falls into the last else.
    QTest::addColumn<bool>("fits");
    QTest::newRow("JSON that never closes, 50 MB") << "endless" << false;
    QTest::newRow("gzip bomb, 256 MB of zeros") << "gzipBomb" << false;
    QTest::newRow("deflate bomb, 64 MB of zeros") << "bomb" << false;
    QTest::newRow("compressed reply within the cap") << "compressed" << true;
    QTest::newRow("plain reply at the cap") << "atCap" << true;
}

// Replies are read under the row's cap, counted on the decoded bytes: past it the
// request ends in one unreadable-reply failure, logged, with nothing parsed.
void TestHttpRequestFrame::replyCap()
{
    QFETCH(QString, kind);
    QFETCH(bool, fits);
    // The default limit, 4194304 bytes as the log line at the end of the test spells it out.
    const qint64 cap = HttpRequestRow::kDefaultReplyLimit;
    // Holds the file the server sends as the endless body. It is removed when the test function
    // ends, so it has to live as long as the request.
    QTemporaryDir folder;
    LoopbackReply answer = reply(200, QByteArray());
    QByteArray expected;
    if (kind == "endless") {
        QFile file(folder.filePath("endless.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"code\":0,\"data\":[");
        // 1048576 / 3 gives 349525 repeats of three bytes, just under 1 MB. Written 50 times this
        // makes about 50 MB of arrays that open and never close.
        const QByteArray piece = QByteArray("[1,").repeated(1024 * 1024 / 3);
        for (int i = 0; i < 50; ++i)
            file.write(piece);
        file.close();
        answer.bodyFile = file.fileName();
    } else if (kind == "gzipBomb") {
        // Zeros compress very well, so few bytes travel while the decoded size is far above the
        // cap. The reply has to be stopped by what comes out of the decoder.
        answer.body = TestCompression::gzip(QByteArray(256 * 1024 * 1024, '\0'));
        answer.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    } else if (kind == "bomb") {
        // qCompress gives a zlib stream behind a four-byte length.
        answer.body = qCompress(QByteArray(64 * 1024 * 1024, '\0'), 9).mid(4);
        answer.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate")));
    } else if (kind == "compressed") {
        // Decodes to a little over 300000 bytes, well below the cap, and shows that a compressed
        // reply is unpacked before it is parsed.
        expected = "{\"code\":0,\"data\":{\"text\":\"" + QByteArray("abc").repeated(100000) + "\"}}";
        answer.body = qCompress(expected, 9).mid(4);
        answer.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate")));
    } else {
        // The text around the x characters takes 18 bytes in front and 2 behind, hence cap - 20.
        // The body is then exactly as long as the cap, which must still be accepted.
        expected = "{\"code\":0,\"data\":\"" + QByteArray(int(cap) - 20, 'x') + "\"}";
        QCOMPARE(qint64(expected.size()), cap);
        answer.body = expected;
    }
    m_server.enqueue("/center/probe/run.do", answer);
    QList<HttpExchangeRecord> exchanges;
    HttpMonitorHooks::setExchangeHandler([&](const HttpExchangeRecord &r) { exchanges << r; });
    Results results;
    // Re-sends are allowed here, so the single request checked below shows that an oversized reply
    // does not count as a missing answer.
    sendProbe(probeRow().resentAfter(kResendAfterNoAnswer, 2), HttpForm(), results);
    // Large bodies need more than the five seconds QTRY_COMPARE allows.
    QTRY_COMPARE_WITH_TIMEOUT(results.list.size(), 1, 20000);
    QTest::qWait(100);
    QCOMPARE(results.list.size(), 1);
    const HttpResult &result = results.list.first();
    QCOMPARE(m_server.requests().size(), 1); // never re-sent
    QCOMPARE(m_server.requests().first().header("Accept-Encoding"), QByteArray("gzip, deflate"));
    QCOMPARE(exchanges.size(), 1);
    // For a body past the cap, the count shows that reading stopped there instead of running to
    // the end.
    QVERIFY2(exchanges.first().bytesReceived <= cap, qPrintable(QString::number(exchanges.first().bytesReceived)));
    if (fits) {
        QCOMPARE(result.outcome, HttpResult::Success);
        QCOMPARE(result.body, expected);
        // "data" is an object in the compressed reply and a string in the one at the cap; either
        // shows that the envelope was parsed.
        QVERIFY(SafeJson::member(result.root, "data").isObject() || SafeJson::member(result.root, "data").isString());
        return;
    }
    QCOMPARE(result.outcome, HttpResult::BadReply);
    QVERIFY(result.root.isNull());
    QVERIFY(result.body.isEmpty());
    // The status had already arrived when the body was cut off, so the record keeps 200 although
    // the outcome is a failure.
    QCOMPARE(exchanges.first().status, 200);
    QVERIFY(exchanges.first().errorText.startsWith(QStringLiteral("reply larger than")));
    QVERIFY(m_log->waitFor(5, "ProbeRequest::run() url=run.do reply larger than 4194304 bytes, aborted, not read"));
}

void TestHttpRequestFrame::exchangeRecord_carriesTheRefusal_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("resCode");
    QTest::addColumn<QString>("errorText");
    QTest::newRow("msg") << QByteArray("{\"code\":7,\"msg\":\"not allowed\"}") << "7" << "not allowed";
    QTest::newRow("message") << QByteArray("{\"code\":-3,\"message\":\"busy\"}") << "-3" << "busy";
    // Without "msg" or "message" the record takes an excerpt of the reply. The expected text comes
    // from the same helper, and the test checks separately that the token is not in it.
    QTest::newRow("no text: a masked excerpt")
        << QByteArray("{\"code\":9,\"data\":{\"token\":\"T0K3N\"}}") << "9"
        << LogRedaction::replyExcerpt("{\"code\":9,\"data\":{\"token\":\"T0K3N\"}}");
    // A message beside code 0 is not an error text, so both fields stay empty.
    QTest::newRow("success") << QByteArray("{\"code\":0,\"msg\":\"ok\"}") << QString() << QString();
    QTest::newRow("no code") << QByteArray("{\"msg\":\"odd\"}") << QString() << QString();
}

// The attempt's HTTP record goes out after the reply is judged: a refusal carries
// the server's code and its text, never the whole reply.
void TestHttpRequestFrame::exchangeRecord_carriesTheRefusal()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, resCode);
    QFETCH(QString, errorText);
    QList<HttpExchangeRecord> exchanges;
    HttpMonitorHooks::setExchangeHandler([&](const HttpExchangeRecord &r) { exchanges << r; });
    m_server.enqueue("/center/probe/run.do", reply(200, answer));
    Results results;
    // The wildcard maps each refusal code to a business error. The exchange record still carries
    // the server's own number, not the mapped text.
    sendProbe(probeRow().serverErrorCode(HttpRequestRow::kAnyCode, "pelto-probe-20001"), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    HttpMonitorHooks::setExchangeHandler(nullptr);
    QCOMPARE(exchanges.size(), 1);
    QCOMPARE(exchanges.first().resCode, resCode);
    QCOMPARE(exchanges.first().errorText, errorText);
    QVERIFY(!exchanges.first().errorText.contains(QStringLiteral("T0K3N")));
    // The bridge turns the record into the form the monitor takes. The server's code goes to
    // resCode, while errorCode stays empty because the transport itself worked.
    const MonitorHttpData http = HttpMonitorBridge::toHttpData(exchanges.first());
    QCOMPARE(http.resCode, resCode);
    QCOMPARE(http.errorInfo, errorText);
    QVERIFY(http.errorCode.isEmpty());
}

void TestHttpRequestFrame::timeoutRecord_eachRoad_data()
{
    QTest::addColumn<bool>("ownTimerFirst");
    QTest::addColumn<int>("ownTimeout");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("errorText");
    const QString timeoutText = QString::fromUtf8("Http请求超时!");
    // Taken from Qt's enum, so the rows name the cancelled reply by its meaning and not by a bare
    // number.
    const QString cancel = QString::number(int(QNetworkReply::OperationCanceledError));
    // The session's abort carries Qt's error whatever the row says of its own timer.
    QTest::newRow("session abort, row records 103") << false << int(HttpOwnTimeout::Recorded) << 1 << cancel << "";
    QTest::newRow("session abort, silent row") << false << int(HttpOwnTimeout::Silent) << 1 << cancel << "";
    QTest::newRow("own timer, recorded 103") << true << int(HttpOwnTimeout::Recorded) << 1 << "103" << timeoutText;
    // With no record expected, the test returns before it looks at the last two columns.
    QTest::newRow("own timer, silent") << true << int(HttpOwnTimeout::Silent) << 0 << "" << "";
    // An empty text column does not mean an empty record: the test then asks for some text other
    // than the fixed time-out text.
    QTest::newRow("own timer as an abort") << true << int(HttpOwnTimeout::AsAbort) << 1 << cancel << "";
}

// What a time-out files on its two roads: the session's abort (a cancelled
// reply) and the object's own timer (here while the session waits in its queue).
void TestHttpRequestFrame::timeoutRecord_eachRoad()
{
    QFETCH(bool, ownTimerFirst);
    QFETCH(int, ownTimeout);
    QFETCH(int, records);
    QFETCH(QString, errorCode);
    QFETCH(QString, errorText);
    QList<HttpExchangeRecord> exchanges;
    HttpMonitorHooks::setExchangeHandler([&](const HttpExchangeRecord &r) { exchanges << r; });
    CHttpSession::setDefaultTimeout(200);
    std::unique_ptr<RunningPlacesHolder> holder;
    // Chooses the road. With the places taken, the session never starts and only the object's own
    // timer can fire; otherwise the session starts and meets a reply held for 700 ms against its
    // 200 ms.
    if (ownTimerFirst)
        holder = std::make_unique<RunningPlacesHolder>(m_server, 2000);
    else
        m_server.enqueue("/center/probe/run.do", reply(200, "{\"code\":0}", 700));
    // Built without the shared conventions, so filing comes only from filingRecords() and the
    // time-out option under test.
    HttpRequestRow row = HttpRequestRow("ProbeRequest::run", &serviceUrl).filingRecords();
    if (ownTimerFirst)
        row.queued();
    // A silent row matches neither branch and stays as it is.
    if (ownTimeout == int(HttpOwnTimeout::Recorded))
        row.recordingOwnTimeout(QString::fromLatin1(HttpRequestRow::kTimeoutCode));
    else if (ownTimeout == int(HttpOwnTimeout::AsAbort))
        row.ownTimeoutAsAbort();
    Results results;
    sendProbe(row, HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::TimedOut);
    HttpMonitorHooks::setExchangeHandler(nullptr);
    // Does nothing on the road where no holder was made, as resetting an empty unique_ptr is
    // allowed.
    holder.reset();
    QCOMPARE(exchanges.size(), records);
    if (records == 0)
        return;
    const MonitorHttpData http = HttpMonitorBridge::toHttpData(exchanges.first());
    QCOMPARE(http.errorCode, errorCode);
    // An abort is filed with Qt's own wording, so the test only asks that there is some text and
    // that it is not the fixed time-out text.
    if (errorText.isEmpty()) {
        QVERIFY(!http.errorInfo.isEmpty());
        QVERIFY2(!http.errorInfo.contains(QString::fromUtf8("Http请求超时!")), qPrintable(http.errorInfo));
    } else {
        QCOMPARE(http.errorInfo, errorText);
    }
}

// A bare row asks for nothing: no record, no line, no sign-on call, no re-send.
void TestHttpRequestFrame::bareRow_addsNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<HttpResult::Outcome>("outcome");
    // The code is mapped in the test, yet the mapping alone must not make the row file an exchange
    // record.
    QTest::newRow("refusal") << 200 << QByteArray("{\"code\":7,\"msg\":\"no\"}") << HttpResult::ServerError;
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << HttpResult::BadReply;
    QTest::newRow("no code") << 200 << QByteArray("{\"data\":1}") << HttpResult::BadReply;
    QTest::newRow("302") << 302 << QByteArray() << HttpResult::HttpError;
    QTest::newRow("480") << 480 << QByteArray() << HttpResult::LoginExpired;
    QTest::newRow("500") << 500 << QByteArray("busy") << HttpResult::HttpError;
    QTest::newRow("dropped connection") << 0 << QByteArray() << HttpResult::NetworkError;
}

void TestHttpRequestFrame::bareRow_addsNothing()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(HttpResult::Outcome, outcome);
    QList<HttpExchangeRecord> exchanges;
    HttpMonitorHooks::setExchangeHandler([&](const HttpExchangeRecord &r) { exchanges << r; });
    LoopbackReply answer = reply(status, body);
    answer.dropConnection = status == 0;
    m_server.enqueue("/center/probe/run.do", answer);
    Results results;
    // The outcomes match those of the conventional row; what differs is everything around them,
    // checked below.
    sendProbe(bareRow().serverErrorCode(7, "pelto-probe-20001"), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    HttpMonitorHooks::setExchangeHandler(nullptr);
    QCOMPARE(results.list.first().outcome, outcome);
    QCOMPARE(results.list.first().attempts, 1);
    QVERIFY(exchanges.isEmpty());
    m_log->sync();
    // Looks for the row's name, which the frame puts into its lines, so one check covers them
    // whatever the failure. The captured text is printed if it fails.
    QVERIFY2(!m_log->contains(0, "ProbeRequest::bare"), qPrintable(m_log->texts().join('\n')));
    // The 302 and 480 rows are the ones where a conventional row would call the sign-on holder,
    // whose own log lines would show it.
    QVERIFY(!m_log->contains(0, "ManualRefreshAuthID"));
    QVERIFY(!m_log->contains(0, "UserOverdue"));
}

void TestHttpRequestFrame::codes_successesAndUnrecorded_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<HttpResult::Outcome>("outcome");
    QTest::addColumn<QString>("resCode");
    QTest::addColumn<int>("businessErrors");
    QTest::addColumn<bool>("refusalLine");
    // Code 10002 is not 0, but the row lists it, so it is delivered as a success and leaves
    // neither a code in the record nor a refusal line.
    QTest::newRow("a listed success") << QByteArray("{\"code\":10002}") << HttpResult::Success << "" << 0 << false;
    // The caller still learns of the refusal. Only the traces are dropped: the code in the record,
    // the business error and the log line.
    QTest::newRow("recorded as nothing") << QByteArray("{\"code\":1024,\"msg\":\"none\"}") << HttpResult::ServerError
                                         << "" << 0 << false;
    QTest::newRow("another refusal") << QByteArray("{\"code\":5}") << HttpResult::ServerError << "5" << 1 << true;
}

// Codes the row names apart: a success beside 0, and a refusal that records nothing.
void TestHttpRequestFrame::codes_successesAndUnrecorded()
{
    QFETCH(QByteArray, answer);
    QFETCH(HttpResult::Outcome, outcome);
    QFETCH(QString, resCode);
    QFETCH(int, businessErrors);
    QFETCH(bool, refusalLine);
    QList<HttpExchangeRecord> exchanges;
    QList<BusinessErrorRecord> errors;
    HttpMonitorHooks::setExchangeHandler([&](const HttpExchangeRecord &r) { exchanges << r; });
    HttpMonitorHooks::setBusinessErrorHandler([&](const BusinessErrorRecord &r) { errors << r; });
    m_server.enqueue("/center/probe/run.do", reply(200, answer));
    Results results;
    // The wildcard would match 1024 as well, so the test also shows that recordingNothingFor()
    // takes precedence over it.
    const HttpRequestRow row = probeRow().succeedingOn(10002).recordingNothingFor(1024)
                                   .serverErrorCode(HttpRequestRow::kAnyCode, "pelto-probe-20001");
    sendProbe(row, HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    HttpMonitorHooks::setExchangeHandler(nullptr);
    HttpMonitorHooks::setBusinessErrorHandler(nullptr);
    QCOMPARE(results.list.first().outcome, outcome);
    // One exchange is filed in each case; for the unrecorded code it merely lacks the refusal's
    // details.
    QCOMPARE(exchanges.size(), 1);
    QCOMPARE(exchanges.first().resCode, resCode);
    QCOMPARE(errors.size(), businessErrors);
    if (businessErrors)
        QCOMPARE(errors.first().message, LogRedaction::replyExcerpt(answer)); // no "msg": the excerpt
    m_log->sync();
    // Compares presence with the column, so the same line is required in one row and forbidden in
    // the other two.
    QCOMPARE(m_log->contains(0, "was error,errorCode="), refusalLine);
}

// Re-sends follow the causes the row names: here only the object's own time-out.
void TestHttpRequestFrame::resendCauses_onlyThoseNamed()
{
    LoopbackReply dropped = reply(0, QByteArray());
    dropped.dropConnection = true;
    m_server.enqueue("/center/probe/run.do", dropped);
    Results results;
    // Three re-sends are allowed but only for another cause, so the dropped connection ends the
    // request after one attempt.
    sendProbe(probeRow().resentAfter(kResendAfterOwnTimeout, 3), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::NetworkError);
    QCOMPARE(results.list.first().attempts, 1);

    // The request is not queued, so the session starts and gives up on the slow reply by itself.
    // The outcome is TimedOut as well, though the cause differs.
    CHttpSession::setDefaultTimeout(150);
    m_server.enqueue("/center/probe/run.do", reply(200, "{\"code\":0}", 500));
    sendProbe(probeRow().resentAfter(kResendAfterOwnTimeout, 3), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 2);
    QCOMPARE(results.list.last().outcome, HttpResult::TimedOut);
    QCOMPARE(results.list.last().attempts, 1); // the session's abort is not the object's time-out
}

void TestHttpRequestFrame::everyAttemptLines_namesEachFailure()
{
    m_server.enqueue("/center/probe/run.do", reply(503, "busy"));
    Results results;
    // Cause 0 names no reason for a re-send, so the two extra attempts come from the route for 503
    // alone.
    sendProbe(probeRow().route(503, HttpPath::Resend).resentAfter(0, 2).logging(kEveryAttemptLines), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().attempts, 3);
    m_log->sync();
    QCOMPARE(m_log->count(0, "http error,errorCode=503"), 3);
    // Without the flag only the last failure is logged.
    sendProbe(probeRow().route(503, HttpPath::Resend).resentAfter(0, 2), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 2);
    m_log->sync();
    // The capture still holds the three lines of the first request, so one more makes 4.
    QCOMPARE(m_log->count(0, "http error,errorCode=503"), 4);
}

// A row judged by its status never reads its body: a 200 past the cap succeeds.
void TestHttpRequestFrame::statusOnlyRow_bodyPastTheCapIsDropped()
{
    m_server.enqueue("/center/probe/run.do", reply(200, QByteArray(4096, 'x')));
    Results results;
    // The body is four times the limit of 1024 bytes, which would be a BadReply if it were read.
    sendProbe(probeRow().withoutJson().withReplyLimit(1024), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::Success);
    QCOMPARE(results.list.first().status, 200);
    // The body is dropped and not cut to the limit, so a reader must not expect a part of it.
    QVERIFY(results.list.first().body.isEmpty());
    // A row that reads its body still fails past the cap.
    m_server.enqueue("/center/probe/run.do", reply(200, "{\"code\":0,\"d\":\"" + QByteArray(4096, 'x') + "\"}"));
    sendProbe(probeRow().withReplyLimit(1024), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 2);
    QCOMPARE(results.list.last().outcome, HttpResult::BadReply);
}

// A reply inside its byte cap but holding more values than the row's budget
// ends in one failure, logged, without being parsed.
void TestHttpRequestFrame::jsonValueBudget_failsOnceBeforeParsing()
{
    // Builds 5000 times "0," and a last "0", which makes 5001 values in roughly 10 KB, far below
    // the byte cap. Only the count can stop it.
    QByteArray zeros = "{\"code\":0,\"data\":[";
    for (int i = 0; i < 5000; ++i)
        zeros += "0,";
    zeros += "0]}";
    m_server.enqueue("/center/probe/run.do", reply(200, zeros));
    Results results;
    sendProbe(bareRow().withJsonValueLimit(1000), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::BadReply);
    QVERIFY(results.list.first().root.isNull());
    // This line appears although a bare row asks for no logging, so going over the budget is
    // reported whatever the row says.
    QVERIFY(m_log->waitFor(5, "ProbeRequest::bare() url=run.do reply holds more than 1000 values, not parsed"));
    // The same reply within the budget succeeds.
    m_server.enqueue("/center/probe/run.do", reply(200, zeros));
    sendProbe(bareRow(), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 2);
    QCOMPARE(results.list.last().outcome, HttpResult::Success);
    // Same text, default budget: the array comes through whole, 5000 + 1 entries.
    QCOMPARE(SafeJson::arraySize(results.list.last().data()), 5001);
}

void TestHttpRequestFrame::refusalResend_toldForEachResentRefusal()
{
    // Queues codes 1, 2 and 3, so the code in the result tells which attempt it came from.
    for (int i = 0; i < 3; ++i)
        m_server.enqueue("/center/probe/run.do", reply(200, QStringLiteral("{\"code\":%1}").arg(i + 1).toUtf8()));
    ProbeRequest::failedAttempts.clear();
    Results results;
    // A refusal is a complete answer and is not re-sent by default; this option allows two further
    // attempts, three in all.
    sendProbe(bareRow().resentOnRefusal(2), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::ServerError);
    // The reader sees only the last refusal. The first two go to attemptFailed(), as the list
    // below shows.
    QCOMPARE(results.list.first().code, 3);
    QCOMPARE(ProbeRequest::failedAttempts, QList<int>({1, 2}));
}

// The object's own timer runs for the row's interval, not the session's time-out.
void TestHttpRequestFrame::ownTimerInterval_isTheRowsOwn()
{
    CHttpSession::setDefaultTimeout(8000);
    auto holder = std::make_unique<RunningPlacesHolder>(m_server, 8000);
    Results results;
    // Queued behind the taken places, the session cannot run into its own time-out, which leaves
    // the object's timer as the only way to end.
    sendProbe(bareRow().queued().withOwnTimerInterval(200), HttpForm(), results);
    // The limit of 4 seconds lies between the two intervals: 200 ms passes it, while a timer that
    // used the session's 8 seconds would not.
    QTRY_COMPARE_WITH_TIMEOUT(results.list.size(), 1, 4000);
    QCOMPARE(results.list.first().outcome, HttpResult::TimedOut);
    holder.reset();
}

// A row leaves the body out of its records, a status out of the records, and
// records its own time-out even where its answers file nothing.
void TestHttpRequestFrame::recordOptions_bodyStatusAndOwnTimeout()
{
    QList<HttpExchangeRecord> exchanges;
    HttpMonitorHooks::setExchangeHandler([&](const HttpExchangeRecord &r) { exchanges << r; });
    Results results;
    m_server.enqueue("/center/probe/run.do", reply(200, "{\"code\":0}"));
    // Filing is on and the form is not empty, so the empty body in the record comes from the
    // option alone.
    sendProbe(bareRow().filingRecords().withoutBodyInRecord(), HttpForm{{"version", "7"}}, results);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(exchanges.size(), 1);
    QVERIFY(exchanges.first().body.isEmpty());
    QCOMPARE(exchanges.first().status, 200);

    m_server.enqueue("/center/probe/run.do", reply(480, QByteArray()));
    // Filing stays on for this row and only status 480 is excepted, so the list still has the
    // single record of the first request.
    sendProbe(bareRow().filingRecords().recordingNothingForStatus(480), HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 2);
    QCOMPARE(results.list.last().outcome, HttpResult::LoginExpired);
    QCOMPARE(exchanges.size(), 1);

    CHttpSession::setDefaultTimeout(8000);
    auto holder = std::make_unique<RunningPlacesHolder>(m_server, 8000);
    // There is no filingRecords() here. The record that takes the count from 1 to 2 comes from
    // recordingOwnTimeout() alone.
    sendProbe(bareRow().queued().withOwnTimerInterval(200).recordingOwnTimeout(QStringLiteral("103")), HttpForm(),
              results);
    QTRY_COMPARE_WITH_TIMEOUT(results.list.size(), 3, 4000);
    holder.reset();
    HttpMonitorHooks::setExchangeHandler(nullptr);
    QCOMPARE(exchanges.size(), 2);
    QCOMPARE(exchanges.last().errorCode, QStringLiteral("103"));
    QCOMPARE(exchanges.last().errorText, QString::fromUtf8("Http请求超时!"));
}

void TestHttpRequestFrame::recordOptions_answerErrorFromStatus_data()
{
    QTest::addColumn<int>("from");       // the row's lowest status that records Qt's error; -1: the default
    QTest::addColumn<int>("status");     // 0: the session gives up on a silent server
    QTest::addColumn<bool>("recorded");
    QTest::newRow("default, 404") << -1 << 404 << true;
    QTest::newRow("default, session abort") << -1 << 0 << true;
    QTest::newRow("from 400, 404") << 400 << 404 << true;
    QTest::newRow("from 400, 500") << 400 << 500 << true;
    // An aborted session has status 0, which is below 400, so Qt's error is left out of the
    // record.
    QTest::newRow("from 400, session abort") << 400 << 0 << false;
    QTest::newRow("never, 404") << HttpRequestRow::kNoStatus << 404 << false;
    QTest::newRow("never, session abort") << HttpRequestRow::kNoStatus << 0 << false;
}

void TestHttpRequestFrame::recordOptions_answerErrorFromStatus()
{
    QFETCH(int, from);
    QFETCH(int, status);
    QFETCH(bool, recorded);
    QList<HttpExchangeRecord> exchanges;
    HttpMonitorHooks::setExchangeHandler([&](const HttpExchangeRecord &r) { exchanges << r; });
    // Without the object's own timer, a silent server can be ended only by the session's abort,
    // which is the case the rows with status 0 describe.
    HttpRequestRow row = bareRow().filingRecords().withoutOwnTimer();
    // -1 leaves the row's default untouched. kNoStatus has to be 0 or more to get past this
    // condition and be handed to the row.
    if (from >= 0)
        row.recordingAnswerErrorFrom(from);
    if (status == 0) {
        CHttpSession::setDefaultTimeout(200);
        m_server.enqueue("/center/probe/run.do", reply(200, "{\"code\":0}", 800));
    } else {
        m_server.enqueue("/center/probe/run.do", reply(status, "no"));
    }
    Results results;
    sendProbe(row, HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    QVERIFY(!results.list.first().succeeded());
    // The exchange is filed in each case. The option decides only whether Qt's error number and
    // text are part of it.
    QCOMPARE(exchanges.size(), 1);
    const HttpExchangeRecord &record = exchanges.first();
    QCOMPARE(record.status, status);
    QCOMPARE(record.networkError != 0, recorded);
    // Number and text go together: either both are recorded or both are left out.
    QCOMPARE(record.errorText.isEmpty(), !recorded);
    QVERIFY(record.errorCode.isEmpty());
    // The result still tells what happened.
    QVERIFY(results.list.first().networkError != QNetworkReply::NoError);
}

void TestHttpRequestFrame::businessError_namesTheInterfaceWhereTheRowSays()
{
    QList<BusinessErrorRecord> errors;
    HttpMonitorHooks::setBusinessErrorHandler([&](const BusinessErrorRecord &r) { errors << r; });
    const HttpRequestRow row = bareRow().serverErrorCode(HttpRequestRow::kAnyCode, "pelto-probe-20001");
    Results results;
    // The second row starts from a copy because the option changes the row it is called on, and
    // the first must stay as it is.
    const QList<HttpRequestRow> rows{row, HttpRequestRow(row).withoutInterfaceInErrors()};
    for (int i = 0; i < rows.size(); ++i) {
        m_server.enqueue("/center/probe/run.do", reply(200, "{\"code\":4,\"msg\":\"no\"}"));
        sendProbe(rows.at(i), HttpForm(), results);
        QTRY_COMPARE(results.list.size(), i + 1);
    }
    // Both refusals are filed; the option empties the address but keeps the mapped code and the
    // message.
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors.at(0).interfaceUrl, g_baseUrl + QStringLiteral("/center/probe/run.do"));
    QVERIFY2(errors.at(1).interfaceUrl.isEmpty(), qPrintable(errors.at(1).interfaceUrl));
    QCOMPARE(errors.at(1).serverErrorCode, QStringLiteral("pelto-probe-20001"));
    QCOMPARE(errors.at(1).message, QStringLiteral("no"));
}

void TestHttpRequestFrame::monitorHooks_failingStatusFiledWhereMapped()
{
    QList<BusinessErrorRecord> errors;
    HttpMonitorHooks::setBusinessErrorHandler([&](const BusinessErrorRecord &r) { errors << r; });
    m_server.enqueue("/center/probe/run.do", reply(403, "no"));
    Results results;
    // statusErrorCode() maps HTTP statuses, whereas serverErrorCode() maps the code inside the
    // envelope. A 403 fails before any envelope is read, so only the former can apply.
    const HttpRequestRow row = probeRow().monitor("probe", "Probing").statusErrorCode(403, "pelto-probe-20009");
    sendProbe(row, HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 1);
    QCOMPARE(results.list.first().outcome, HttpResult::HttpError);
    // The mapped text also reaches the reader, although the outcome is HttpError and not
    // ServerError.
    QCOMPARE(results.list.first().serverErrorCode, QStringLiteral("pelto-probe-20009"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().serverErrorCode, QStringLiteral("pelto-probe-20009"));
    QCOMPARE(errors.first().module, QStringLiteral("probe"));
    // A status the row does not map files nothing.
    m_server.enqueue("/center/probe/run.do", reply(404, "no"));
    sendProbe(row, HttpForm(), results);
    QTRY_COMPARE(results.list.size(), 2);
    // Still 1: the 404 failed in the same way but added no record.
    QCOMPARE(errors.size(), 1);
}

void TestHttpRequestFrame::logLines_carryNoSecrets()
{
    // Together with the form and address below and the cookie from init(), the test has one
    // private value in each of four places: reply body, form, query and cookie.
    m_server.enqueue("/center/probe/run.do", reply(500, "{\"code\":1,\"data\":{\"mobile\":\"13800001111\"}}"));
    Results results;
    sendProbe(probeRow(), HttpForm{{"password", "hunter2"}}, results, nullptr,
              g_baseUrl + "/center/probe/run.do?token=TOKEN-9");
    QTRY_COMPARE(results.list.size(), 1);
    QVERIFY(m_log->waitFor(5, "ProbeRequest::run() url=run.do http error,errorCode=500"));
    // Brings in lines that are still on their way, so the search below covers what was logged
    // after the awaited line too.
    m_log->sync();
    for (const QString &text : m_log->texts()) {
        for (const char *secret : {"AUTH-SECRET-77", "hunter2", "TOKEN-9", "13800001111"})
            QVERIFY2(!text.contains(QLatin1String(secret)), qPrintable(text));
    }
}

// The moc output is included below because a class with Q_OBJECT defined in a .cpp file needs it
// in the same translation unit.
FRIENDMGR_TEST_MAIN(TestHttpRequestFrame)
#include "tst_httprequestframe.moc"
