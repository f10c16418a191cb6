// The HTTP session against the loopback server: sign-on cookies into and out of
// the jar and only to their own origin, foreign Set-Cookie lines kept out of the
// sign-on header, the expired-login header, redirects, queues and their limits,
// the manager pool, time-outs, TLS errors, abort and destruction, the GUI-thread rule.

#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QSslConfiguration>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/HttpFileDownload.h"
#include "loopback/LoopbackHttpServer.h"
#include "LoopbackCatalogue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestCompression.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// What a session's `finished` handed over; the replies are released as an owner would.
struct Sink {
    // A reply that ended before a status line arrived has no status attribute, and toInt() then
    // gives 0. The time-out test relies on that 0.
    QList<int> statuses;
    QList<int> errors;
    QList<QByteArray> bodies;
    QList<QNetworkAccessManager *> managers;

    // The lambda keeps this sink's address and the connection lasts as long as the session, so a
    // sink must not be copied or moved away while an attached session can still emit. One sink may
    // serve many sessions; its lists then hold the replies in order of completion, not in order of
    // sending.
    void attach(CHttpSession *session)
    {
        QObject::connect(session, &CHttpSession::finished, session, [this](QNetworkReply *reply) {
            statuses << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            errors << reply->error();
            bodies << reply->readAll();
            managers << reply->manager();
            // The slot runs inside the session's own signal, so the reply is left to the event
            // loop to delete and stays valid until the emitting code has returned. Everything
            // wanted from it is read before this line.
            reply->deleteLater();
        });
    }
    int count() const { return statuses.size(); }
};

// The default is an immediate 200 with a small JSON body. Queue tests pass a delay to keep
// requests running long enough for the list sizes to be checked.
LoopbackReply reply(int status = 200, const QByteArray &body = "{\"code\":0}", int delayMs = 0)
{
    LoopbackReply r;
    r.status = status;
    r.body = body;
    r.delayMs = delayMs;
    return r;
}

// Returns whole "name=value" pairs, not bare names: "a=1; b=2" gives "a=1" and "b=2". Several
// Cookie headers are joined into one list, and empty parts, as after a trailing semicolon, are
// dropped.
QList<QByteArray> cookieNames(const LoopbackRequest &request)
{
    QList<QByteArray> names;
    for (const QByteArray &line : request.headerValues("Cookie")) {
        for (const QByteArray &part : line.split(';')) {
            const QByteArray trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                names << trimmed;
        }
    }
    return names;
}

// The "name=value" pairs of the sign-on cookies in the request's Cookie header.
QList<QByteArray> signOnCookies(const LoopbackRequest &request)
{
    // Repeats are kept on purpose: a cookie sent twice appears twice here, and the comparisons
    // with an exact list then fail.
    QList<QByteArray> found;
    for (const QByteArray &pair : cookieNames(request)) {
        if (pair.startsWith("imAuthId=") || pair.startsWith("PREXG_IMTGC=") || pair.startsWith("prexg_im_ids_r_me="))
            found << pair;
    }
    return found;
}

// The lookup blocks until it has an answer. Tests that need a host name other than the literal
// address skip themselves when this returns false.
bool localhostResolves()
{
    // A bare chroot has no /etc/hosts.
    return !QHostInfo::fromName(QStringLiteral("localhost")).addresses().isEmpty();
}

// A request whose TLS configuration trusts the loopback server's certificate.
QNetworkRequest trustingRequest(const QUrl &url)
{
    QNetworkRequest built(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The loopback authority is added to the system's list instead of replacing it, and only in
    // this copy, so the process-wide default is not touched.
    tls.setCaCertificates(tls.caCertificates() + LoopbackHttpServer::caCertificates());
    built.setSslConfiguration(tls);
    built.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return built;
}

// Trusts the loopback certificate by default while it lives (a followed redirect
// builds its request with the default TLS configuration).
struct TrustLoopbackByDefault {
    // Members are initialised before the constructor body runs, so this holds the configuration as
    // it was before the change. The destructor puts it back; nested objects restore correctly
    // because they are destroyed in reverse order.
    const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
    TrustLoopbackByDefault() { QSslConfiguration::setDefaultConfiguration(trustingRequest(QUrl()).sslConfiguration()); }
    ~TrustLoopbackByDefault() { QSslConfiguration::setDefaultConfiguration(previous); }
};

// Answers every request on 127.0.0.1 with a 200 whose body goes out in two
// writes: the first `firstBytes` bytes, then, a moment later, the rest.
class TwoPieceServer : public QTcpServer
{
public:
    TwoPieceServer(const QByteArray &encoding, const QByteArray &body, int firstBytes)
        : m_encoding(encoding), m_body(body), m_firstBytes(firstBytes)
    {
        // One newConnection signal may stand for several waiting connections, hence the loop. The
        // socket is the context object of its own connection, so the inner lambda is gone once the
        // socket is.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    // The port is known only after listen() has succeeded, so call this afterwards.
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }

private:
    void answer(QTcpSocket *socket)
    {
        // A connection gets one answer. Later readyRead signals, including those within the pause
        // between the two writes, must not start a second one.
        if (m_answered.contains(socket))
            return;
        // A request may arrive in fragments, so the bytes are collected per socket until the blank
        // line that ends the headers. A request body is not waited for, which suits the GET sent
        // here.
        QByteArray &seen = m_seen[socket];
        seen += socket->readAll();
        if (!seen.contains("\r\n\r\n"))
            return;
        m_answered.insert(socket);
        // Content-Length names the whole body although only its first part is written now, so the
        // client knows that more is to come. With firstBytes 1 and a body of 500 bytes, the
        // headers announce 500, one byte follows them, and 499 come later.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: " + m_encoding
                      + "\r\nContent-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n"
                      + m_body.left(m_firstBytes));
        // Pushes the first piece out at once; left in the write buffer it could go out together
        // with the second, and the client would never see the split.
        socket->flush();
        // The timer is tied to the socket, so it does not fire if the client hangs up and the
        // socket is deleted first. disconnectFromHost() closes the connection only after the
        // pending bytes are written.
        QTimer::singleShot(150, socket, [this, socket] {
            socket->write(m_body.mid(m_firstBytes));
            socket->disconnectFromHost();
        });
    }

    QByteArray m_encoding;
    QByteArray m_body;
    int m_firstBytes;
    QHash<QTcpSocket *, QByteArray> m_seen;
    QSet<QTcpSocket *> m_answered;
};

} // namespace

// Each test slot, and each data row, runs between init() and cleanup(). The queue lists, the
// manager pool and the default time-out are static in CHttpSession and so carry over from one test
// to the next; a test must therefore leave the lists empty and must not assume a particular pool
// index.
class TestCHttpSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void signOnCookies_areStoredInJarAndSent();
    void signOnCookies_emptyValuesStayOut();
    void harvest_takesSignOnCookiesFromOwnService();
    void harvest_ignoresCookiesOfOtherHosts();
    void harvest_expiredOrEmptySignOnCookieLeavesValue_data();
    void harvest_expiredOrEmptySignOnCookieLeavesValue();
    void signOnCookies_onlyToTheirOrigin_data();
    void signOnCookies_onlyToTheirOrigin();
    void foreignSetCookie_neverReachesSignOnHeader_data();
    void foreignSetCookie_neverReachesSignOnHeader();
    void loginFlag_data();
    void loginFlag();
    void loginFlag_freesQueuePlace();
    void redirect_toOwnServiceIsFollowedWithBody();
    void redirect_backToSameUrlResendsStoredRequest();
    void redirect_toOtherHostGoesToOwner();
    void redirect_loopStopsAfterCap();
    void redirect_withoutLocationGoesToOwner();
    void fileDownload_doesNotFollowIntoStorage();
    void queue_pastLimitWaitsAndRunsInOrder();
    void queue_getNeverWaits();
    void queue_videoHasItsOwnLimit();
    void queue_videoHeldByOrdinaryStartsWhenOrdinaryEnds();
    void queue_postTwiceStandsOnce();
    void queue_abortLeavesWaitingList();
    void queue_destroyedSessionsLeaveLists();
    void pool_roundRobinOverFiveManagers();
    void pool_indexAdvancesByTheSignOnCookiesSent_data();
    void pool_indexAdvancesByTheSignOnCookiesSent();
    void cappedBody_rawDeflateWithFirstByteAlone_data();
    void cappedBody_rawDeflateWithFirstByteAlone();
    void timeout_oneFinishedAndNoneForLateReply();
    void abort_withoutReplyOnlyLogs();
    void destructor_abortsPendingReply();
    void tls_untrustedCertificateIsReportedAndLogged();
    void otherThread_isRefused();

private:
    QString url(const QString &path) const { return m_server.baseUrl().toString() + path; }
    QNetworkRequest request(const QString &path) const
    {
        QNetworkRequest built{QUrl(url(path))};
        built.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        return built;
    }
    // Queued sessions posting to a path whose answer waits; the caller owns them.
    std::vector<std::unique_ptr<CHttpSession>> queuedSessions(int count, const QString &path, Sink &sink,
                                                              short resourceType = 0);

    // One server listens throughout the run, so the port given to the catalogue stays right.
    // init() clears its recorded requests and restores the default reply before each test.
    LoopbackHttpServer m_server;
    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
    LogCapture *m_log = nullptr;
};

void TestCHttpSession::initTestCase()
{
    // Plain and TLS on one port: the same host and port under the other scheme.
    QVERIFY(m_server.listenPlainAndTls());
    // Must follow listening, because the port is not known earlier. Requests to this port count as
    // going to the client's own services from here on.
    QVERIFY(LoopbackCatalogue::pointAt(m_server.port()));
}

void TestCHttpSession::init()
{
    m_host = new TestHostContext;
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_holder = new CPassportLoginServer;
    m_host->context().setPassportLoginServer(m_holder);
    // The capture is attached to the context, so the host must exist first. It is in place before
    // a test sends anything.
    m_log = new LogCapture(&m_host->context());
    m_server.clearRequests();
    m_server.setDefaultReply(reply());
    // The time-out is static and one test shortens it to 200 ms, so it is set again each time. Ten
    // seconds is longer than the slowest delayed reply used here, 5000 ms, so the holding requests
    // of the queue tests do not time out.
    CHttpSession::setDefaultTimeout(10000);
}

// The lists are checked before anything is torn down: by now the sessions of the test are
// destroyed, and none of them may still be counted as running or waiting, for ordinary messages
// (0) or for video.
void TestCHttpSession::cleanup()
{
    QCOMPARE(CHttpSession::runningListSize(0), 0);
    QCOMPARE(CHttpSession::runningListSize(CHttpSession::kVideoMessageType), 0);
    QCOMPARE(CHttpSession::cacheListSize(0), 0);
    QCOMPARE(CHttpSession::cacheListSize(CHttpSession::kVideoMessageType), 0);
    // The capture and the host both go before the holder: the capture was built on the host's
    // context, and that context still points to the holder until it is deleted.
    delete m_log;
    delete m_host;
    delete m_holder;
}

// Sessions are created and posted in index order, with bodies "n=0", "n=1" and so on, so the first
// ones take the running places and the last ones wait. No event loop runs in here, so a caller can
// check the list sizes directly after the call, before a reply has been handled.
std::vector<std::unique_ptr<CHttpSession>> TestCHttpSession::queuedSessions(int count, const QString &path, Sink &sink,
                                                                            short resourceType)
{
    std::vector<std::unique_ptr<CHttpSession>> sessions;
    for (int i = 0; i < count; ++i) {
        sessions.emplace_back(new CHttpSession);
        // Queue use and resource type have to be set before post(), which decides at once whether
        // the request runs or waits, and in which list.
        sessions.back()->setUseQueue(true);
        sessions.back()->setResourceType(resourceType);
        sink.attach(sessions.back().get());
        sessions.back()->post(request(path), QStringLiteral("n=%1").arg(i));
    }
    return sessions;
}

void TestCHttpSession::signOnCookies_areStoredInJarAndSent()
{
    // The holder is filled before the send, since the session stores its values in the jar as part
    // of sending.
    m_holder->setAuthId("AUTH-1");
    m_holder->setTGC("TGC-1");
    m_holder->setIdsR("IDSR-1");
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    // The jar keeps the cookies for the sign-on login URL: they go to its folder.
    session.post(request("/ids/check"), "a=1");
    QTRY_COMPARE(sink.count(), 1);
    const QList<QByteArray> names = cookieNames(m_server.requests().last());
    QVERIFY2(names.contains("imAuthId=AUTH-1"), names.join(" ").constData());
    QVERIFY(names.contains("PREXG_IMTGC=TGC-1"));
    QVERIFY(names.contains("prexg_im_ids_r_me=IDSR-1"));
    QCOMPARE(m_server.requests().last().method, QByteArray("POST"));
    QCOMPARE(m_server.requests().last().body, QByteArray("a=1"));
    // The values are credentials and must not appear in log text, whatever the level. The capture
    // has been collecting since init(), so the whole exchange is covered.
    for (const QString &text : m_log->texts())
        QVERIFY2(!text.contains("AUTH-1") && !text.contains("TGC-1") && !text.contains("IDSR-1"), qPrintable(text));
}

// Only the ticket has a value here. An empty value must not turn into a bare "imAuthId=" pair; the
// prefix check also catches a value left in the shared pool by an earlier test.
void TestCHttpSession::signOnCookies_emptyValuesStayOut()
{
    m_holder->setTGC("TGC-ONLY");
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    session.get(request("/ids/only"));
    QTRY_COMPARE(sink.count(), 1);
    const QList<QByteArray> names = cookieNames(m_server.requests().last());
    QVERIFY2(names.contains("PREXG_IMTGC=TGC-ONLY"), names.join(" ").constData());
    for (const QByteArray &name : names)
        QVERIFY2(!name.startsWith("imAuthId=") && !name.startsWith("prexg_im_ids_r_me="), name.constData());
}

void TestCHttpSession::harvest_takesSignOnCookiesFromOwnService()
{
    // A starting value shows that harvesting replaces what the holder has and does not merely fill
    // a gap.
    m_holder->setAuthId("OLD");
    LoopbackReply answer = reply();
    // The last cookie has a similar name without this environment's prefix. It comes after the
    // right ticket, so a match on the shorter name would leave PRODUCTION-NAME in the holder and
    // fail the check below.
    answer.headers = {{"Set-Cookie", "imAuthId=NEW-AUTH; Path=/"},
                      {"Set-Cookie", "PREXG_IMTGC=NEW-TGC; Path=/"},
                      {"Set-Cookie", "prexg_im_ids_r_me=NEW-IDSR; Path=/"},
                      {"Set-Cookie", "IMTGC=PRODUCTION-NAME; Path=/"}};
    m_server.enqueue("/center/login.do", answer);
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    session.post(request("/center/login.do"), QString());
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(m_holder->getAuthId(), QStringLiteral("NEW-AUTH"));
    QCOMPARE(m_holder->getTGC(), QStringLiteral("NEW-TGC"));
    QCOMPARE(m_holder->getIdsR(), QStringLiteral("NEW-IDSR"));
    // The next request to the login folder carries the harvested values, each name once.
    session.post(m_host->context().prepareRequest(request("/ids/next")), QString());
    QTRY_COMPARE(sink.count(), 2);
    QList<QByteArray> sent = signOnCookies(m_server.requests().last());
    // The order of cookies within the header is not part of the rule, so both sides are compared
    // sorted. Sorting is by byte value, upper case before lower: "PREXG_", then "imAuthId", then
    // "prexg_". The exact comparison also fails if an old and a new value are sent side by side.
    std::sort(sent.begin(), sent.end());
    QCOMPARE(sent, (QList<QByteArray>{"PREXG_IMTGC=NEW-TGC", "imAuthId=NEW-AUTH", "prexg_im_ids_r_me=NEW-IDSR"}));
}

// The other server has the same address and differs only in its port. That is enough to make it
// foreign: its imAuthId must not overwrite the holder's.
void TestCHttpSession::harvest_ignoresCookiesOfOtherHosts()
{
    LoopbackHttpServer other;
    QVERIFY(other.listen());
    LoopbackReply answer = reply();
    answer.headers = {{"Set-Cookie", "imAuthId=FOREIGN; Path=/"}};
    other.setDefaultReply(answer);
    m_holder->setAuthId("MINE");
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    session.post(QNetworkRequest(QUrl(other.baseUrl().toString() + "/x")), QString());
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(m_holder->getAuthId(), QStringLiteral("MINE"));
}

void TestCHttpSession::harvest_expiredOrEmptySignOnCookieLeavesValue_data()
{
    QTest::addColumn<QByteArray>("setCookie");
    // Starts with a semicolon so that it can be appended directly to a "name=value" text. Rows
    // that do not use it wrap their literal in QByteArray, because a bare literal streamed into a
    // row is stored as QString and would not match the column type.
    const QByteArray past = "; Path=/; Expires=Thu, 01 Jan 1970 00:00:00 GMT";
    QTest::newRow("expired ticket, empty") << "PREXG_IMTGC=" + past;
    QTest::newRow("expired ticket with a value") << "PREXG_IMTGC=GONE" + past;
    QTest::newRow("expired auth id") << "imAuthId=deleted" + past;
    QTest::newRow("auth id with Max-Age 0") << QByteArray("imAuthId=GONE; Max-Age=0; Path=/");
    QTest::newRow("expired ids") << "prexg_im_ids_r_me=GONE" + past;
    QTest::newRow("empty auth id") << QByteArray("imAuthId=; Path=/");
    QTest::newRow("empty ticket") << QByteArray("PREXG_IMTGC=; Path=/");
    QTest::newRow("empty ids, no attributes") << QByteArray("prexg_im_ids_r_me=");
}

// Nothing in the module clears a sign-on value: an own service that expires or
// empties one leaves the holder's value, and it is still sent.
void TestCHttpSession::harvest_expiredOrEmptySignOnCookieLeavesValue()
{
    QFETCH(QByteArray, setCookie);
    // Three different values, so that one stored in the wrong place would show as well as one that
    // was cleared.
    m_holder->setAuthId("A");
    m_holder->setTGC("T");
    m_holder->setIdsR("I");
    LoopbackReply answer = reply();
    answer.headers = {{"Set-Cookie", setCookie}};
    m_server.enqueue("/center/logout.do", answer);
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    session.post(request("/center/logout.do"), QString());
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(m_holder->getAuthId(), QStringLiteral("A"));
    QCOMPARE(m_holder->getTGC(), QStringLiteral("T"));
    QCOMPARE(m_holder->getIdsR(), QStringLiteral("I"));
    // Checking the holder is not enough: the expiring Set-Cookie could still have removed the
    // cookie from the jar. The next request to the login folder must carry all three again.
    session.get(request("/ids/after"));
    QTRY_COMPARE(sink.count(), 2);
    QList<QByteArray> sent = signOnCookies(m_server.requests().last());
    std::sort(sent.begin(), sent.end());
    QCOMPARE(sent, (QList<QByteArray>{"PREXG_IMTGC=T", "imAuthId=A", "prexg_im_ids_r_me=I"}));
}

void TestCHttpSession::signOnCookies_onlyToTheirOrigin_data()
{
    // Placeholders stand in for ports, which are unknown while the rows are built; the test fills
    // them in.
    QTest::addColumn<QString>("target"); // %port: the service port, %other: another server's
    QTest::addColumn<bool>("prepared");  // through prepareRequest, as every request class sends
    QTest::addColumn<bool>("viaRedirect");
    QTest::addColumn<bool>("needsLocalhost");
    QTest::addColumn<bool>("reaches");
    QTest::addColumn<QString>("expected"); // "all", "imAuthId" (an own service, like prepareRequest) or "none"
    const QString own = QStringLiteral("http://127.0.0.1:%port");
    const QString other = QStringLiteral("http://127.0.0.1:%other");
    const QString named = QStringLiteral("http://localhost:%port");
    const QString secure = QStringLiteral("https://127.0.0.1:%port");
    // The jar keeps the sign-on cookies for the login folder, so a path under /ids gets all three.
    // The same server's /center path gets only imAuthId.
    QTest::newRow("own origin, login folder") << own + "/ids/check" << false << false << false << true << "all";
    QTest::newRow("own origin, prepared") << own + "/ids/check" << true << false << false << true << "all";
    QTest::newRow("own origin, other folder") << own + "/center/x.do" << false << false << false << true << "imAuthId";
    QTest::newRow("other port, login folder") << other + "/ids/check" << false << false << false << true << "none";
    QTest::newRow("server link to other port") << other + "/ids/msg.do" << true << false << false << true << "none";
    QTest::newRow("server link to other port, centre path")
        << other + "/center/msg.do" << true << false << false << true << "none";
    // Host and port match an own service, so imAuthId goes along even without prepareRequest().
    // The other two belong to the plain login URL and stay behind.
    QTest::newRow("other scheme, same host and port")
        << secure + "/ids/check" << false << false << false << true << "imAuthId";
    // The name leads to the same listening server, yet it is not the configured host text, so the
    // request arrives without a single sign-on cookie.
    QTest::newRow("name instead of address") << named + "/ids/check" << true << false << true << true << "none";
    // Where a redirect is not followed the destination must see no request at all, so the expected
    // cookies of such rows are not compared; what counts is the 302 handed to the owner.
    QTest::newRow("redirect to other port") << other + "/ids/check" << true << true << false << false << "none";
    QTest::newRow("redirect to a name") << named + "/ids/check" << true << true << true << false << "none";
    QTest::newRow("redirect to other scheme") << secure + "/ids/check" << true << true << false << true << "imAuthId";
}

void TestCHttpSession::signOnCookies_onlyToTheirOrigin()
{
    QFETCH(QString, target);
    QFETCH(bool, prepared);
    QFETCH(bool, viaRedirect);
    QFETCH(bool, needsLocalhost);
    QFETCH(bool, reaches);
    QFETCH(QString, expected);
    if (needsLocalhost && !localhostResolves())
        QSKIP("localhost does not resolve here");
    m_holder->setAuthId("AUTH-1");
    m_holder->setTGC("TGC-1");
    m_holder->setIdsR("IDSR-1");
    LoopbackHttpServer other;
    QVERIFY(other.listen());
    other.setDefaultReply(reply());
    const QUrl destination(target.replace("%port", QString::number(m_server.port()))
                               .replace("%other", QString::number(other.port())));
    QUrl first = destination;
    // The first request then goes to an own service, where sending cookies is right; the question
    // is what the session does with them on the next hop.
    if (viaRedirect) {
        LoopbackReply hop;
        hop.redirectTo = destination.toString();
        m_server.enqueue("/center/hop.do", hop);
        first = QUrl(url("/center/hop.do"));
    }
    // Has to live until the reply is in, because a redirect to the https target is followed while
    // the event loop runs inside the wait below.
    const TrustLoopbackByDefault trust;
    QNetworkRequest built = trustingRequest(first);
    if (prepared)
        built = m_host->context().prepareRequest(built);
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    session.post(built, "a=1");
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(sink.statuses.first(), reaches ? 200 : 302);

    QList<LoopbackRequest> arrived;
    // Both servers are searched, since the destination may be either. The path alone tells the
    // requests apart: the hop went to /center/hop.do and drops out.
    for (const LoopbackRequest &seen : m_server.requests() + other.requests()) {
        if (seen.path == destination.path())
            arrived << seen;
    }
    QCOMPARE(arrived.size(), reaches ? 1 : 0);
    for (const LoopbackRequest &seen : qAsConst(arrived)) {
        QList<QByteArray> found = signOnCookies(seen);
        std::sort(found.begin(), found.end());
        QList<QByteArray> wanted;
        if (expected == "all")
            wanted = {"PREXG_IMTGC=TGC-1", "imAuthId=AUTH-1", "prexg_im_ids_r_me=IDSR-1"};
        else if (expected == "imAuthId")
            wanted = {"imAuthId=AUTH-1"};
        QVERIFY2(found == wanted, seen.headerValues("Cookie").join(" | ").constData());
    }
}

void TestCHttpSession::foreignSetCookie_neverReachesSignOnHeader_data()
{
    QTest::addColumn<QByteArray>("setCookie");
    QTest::addColumn<bool>("fromName"); // localhost on the service port instead of another port
    QTest::addColumn<QString>("authId");
    QTest::newRow("imAuthId, other port") << QByteArray("imAuthId=FOREIGN; Path=/") << false << "MINE";
    QTest::newRow("imAuthId for the whole address")
        << QByteArray("imAuthId=FOREIGN; Domain=127.0.0.1; Path=/") << false << "MINE";
    // An empty holder must not be filled by a stranger's cookie, nor may that cookie be sent later
    // in place of the missing value.
    QTest::newRow("imAuthId while the holder has none") << QByteArray("imAuthId=FOREIGN; Path=/") << false << "";
    QTest::newRow("ticket cookie, other port") << QByteArray("PREXG_IMTGC=FOREIGN; Path=/") << false << "MINE";
    // Aimed at the very folder to which the jar sends the ticket and ids cookies, where a foreign
    // value would be sent beside or instead of the right one.
    QTest::newRow("ids cookie into the login folder")
        << QByteArray("prexg_im_ids_r_me=FOREIGN; Path=/ids") << false << "MINE";
    QTest::newRow("imAuthId from a name on the service port") << QByteArray("imAuthId=FOREIGN; Path=/") << true << "MINE";
    // Qt sends the jar's cookies instead of the request's own Cookie header.
    QTest::newRow("any other cookie for the whole address") << QByteArray("junk=1; Path=/") << false << "MINE";
}

void TestCHttpSession::foreignSetCookie_neverReachesSignOnHeader()
{
    QFETCH(QByteArray, setCookie);
    QFETCH(bool, fromName);
    QFETCH(QString, authId);
    if (fromName && !localhostResolves())
        QSKIP("localhost does not resolve here");
    if (!authId.isEmpty())
        m_holder->setAuthId(authId);
    m_holder->setTGC("TGC-1");
    m_holder->setIdsR("IDSR-1");
    LoopbackHttpServer other;
    QVERIFY(other.listen());
    LoopbackReply answer = reply();
    answer.headers = {{"Set-Cookie", setCookie}};
    QUrl source;
    // Same server and same port; only the host name makes it foreign. In the other case the host
    // is the same and the port differs.
    if (fromName) {
        m_server.enqueue("/center/foreign.do", answer);
        source = QUrl(QStringLiteral("http://localhost:%1/center/foreign.do").arg(m_server.port()));
    } else {
        other.setDefaultReply(answer);
        source = QUrl(other.baseUrl().toString() + "/center/foreign.do");
    }
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    // Prepared like an ordinary request, so that the foreign host is met on the usual path. The
    // trusting configuration has no effect here, as the source is plain http.
    session.post(m_host->context().prepareRequest(trustingRequest(source)), "a=1");
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(sink.statuses.last(), 200);
    // First half of the rule: nothing was harvested. The loop below checks the second half, that
    // nothing foreign is sent afterwards.
    QCOMPARE(m_holder->getAuthId(), authId);
    QCOMPARE(m_holder->getTGC(), QStringLiteral("TGC-1"));
    QCOMPARE(m_holder->getIdsR(), QStringLiteral("IDSR-1"));

    // Later requests to the client's own services: the centre, and the login folder.
    const QStringList later{"/center/later.do", "/ids/later"};
    for (const QString &path : later) {
        session.post(m_host->context().prepareRequest(request(path)), "b=2");
        // One reply has come from the foreign source, and each later path adds one: index 0 waits
        // for 2, index 1 for 3.
        QTRY_COMPARE(sink.count(), 1 + later.indexOf(path) + 1);
        const LoopbackRequest seen = m_server.requests().last();
        QCOMPARE(seen.path, path);
        const QByteArray cookies = seen.headerValues("Cookie").join(" | ");
        QVERIFY2(!cookies.contains("FOREIGN"), cookies.constData());
        QList<QByteArray> authIds;
        for (const QByteArray &pair : signOnCookies(seen)) {
            if (pair.startsWith("imAuthId="))
                authIds << pair;
        }
        // Without a value of the holder's the jar has none to send.
        QVERIFY2(!authIds.isEmpty() || authId.isEmpty(), cookies.constData());
        // Every imAuthId pair found must be the holder's, including repeats. If the holder has
        // none, a pair with a value fails here, because the expected text is then just
        // "imAuthId=".
        for (const QByteArray &pair : qAsConst(authIds))
            QCOMPARE(pair, "imAuthId=" + authId.toLatin1());
    }
}

void TestCHttpSession::loginFlag_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("expired");
    QTest::newRow("true") << QByteArray("impassport.prexg.login.flag") << QByteArray("true") << true;
    // The value is compared exactly: only lower-case "true" means that the login has expired.
    QTest::newRow("other capitalisation") << QByteArray("impassport.prexg.login.flag") << QByteArray("True") << false;
    QTest::newRow("false") << QByteArray("impassport.prexg.login.flag") << QByteArray("false") << false;
    QTest::newRow("another environment's header") << QByteArray("impassport.login.flag") << QByteArray("true") << false;
}

void TestCHttpSession::loginFlag()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(bool, expired);
    LoopbackReply answer = reply();
    answer.headers = {{name, value}};
    m_server.enqueue("/center/flag.do", answer);
    // The spy has to exist before the post, or an early signal would be missed.
    QSignalSpy overdue(m_holder, SIGNAL(signal_UserOverdue()));
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    session.post(request("/center/flag.do"), QString());
    QTRY_COMPARE(sink.count(), 1);
    // Leaves time for a second finished. An expired login is reported by signal and log line, but
    // the owner still gets its reply exactly once.
    QTest::qWait(50);
    QCOMPARE(sink.count(), 1);
    QCOMPARE(overdue.count(), expired ? 1 : 0);
    QCOMPARE(m_log->contains(2, "HttpSession::replyFinished cookie expires, url is flag.do"), expired);
}

void TestCHttpSession::loginFlag_freesQueuePlace()
{
    LoopbackReply answer = reply(200, "{}", 100);
    answer.headers = {{"impassport.prexg.login.flag", "true"}};
    m_server.enqueue("/center/expired.do", answer);
    Sink sink;
    // Twenty requests run and the twenty-first waits. It can start only if a reply with the
    // expired-login header gives its place back like an ordinary one; otherwise the count below
    // stops at 20.
    auto sessions = queuedSessions(CHttpSession::kRunningLimit + 1, "/center/expired.do", sink);
    QCOMPARE(CHttpSession::cacheListSize(0), 1);
    QTRY_COMPARE(sink.count(), CHttpSession::kRunningLimit + 1);
    QCOMPARE(m_server.requests().size(), CHttpSession::kRunningLimit + 1);
}

void TestCHttpSession::redirect_toOwnServiceIsFollowedWithBody()
{
    LoopbackReply moved;
    moved.redirectTo = "/center/new.do"; // relative: resolved against the answering URL
    m_server.enqueue("/center/old.do", moved);
    m_server.enqueue("/center/new.do", reply(200, "{\"code\":0,\"data\":\"new\"}"));
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    QNetworkRequest built = request("/center/old.do");
    // The redirect leads to another URL, so the session builds a new request for it: method, body
    // and content type are carried over, this raw header is not.
    built.setRawHeader("X-Marker", "kept-only-for-same-url");
    // The escaped ampersand must arrive as written; decoding and encoding the body again on the
    // way would change it.
    session.post(built, "k=v%26w");
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(sink.statuses.first(), 200);
    QCOMPARE(sink.bodies.first(), QByteArray("{\"code\":0,\"data\":\"new\"}"));
    const QList<LoopbackRequest> seen = m_server.requests();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(1).path, QStringLiteral("/center/new.do"));
    QCOMPARE(seen.at(1).method, QByteArray("POST"));
    QCOMPARE(seen.at(1).body, QByteArray("k=v%26w"));
    QCOMPARE(seen.at(1).header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY(seen.at(1).header("X-Marker").isEmpty());
    QVERIFY(m_log->waitFor(2, "HttpSession::replyFinished redirect url new.do"));
}

void TestCHttpSession::redirect_backToSameUrlResendsStoredRequest()
{
    LoopbackReply again;
    // Differs from the first URL only in its query, and the session treats that as the same
    // address. Replies enqueued for one path are used in order, so the second request gets the
    // plain 200.
    again.redirectTo = url("/center/same.do?step=2");
    m_server.enqueue("/center/same.do", again);
    m_server.enqueue("/center/same.do", reply());
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    const QMap<QByteArray, QByteArray> raw{{"X-Raw", "1"}};
    session.postWithRedirectRaw(request("/center/same.do"), "b=1", &raw);
    QTRY_COMPARE(sink.count(), 1);
    const QList<LoopbackRequest> seen = m_server.requests();
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen.at(0).header("X-Raw").isEmpty()); // the first send carries none of them
    QCOMPARE(seen.at(1).header("X-Raw"), QByteArray("1"));
    QCOMPARE(seen.at(1).method, QByteArray("POST"));
    QCOMPARE(seen.at(1).body, QByteArray("b=1"));
    QVERIFY(seen.at(1).query.isEmpty()); // the stored request, not the target
}

void TestCHttpSession::redirect_toOtherHostGoesToOwner()
{
    LoopbackHttpServer other;
    QVERIFY(other.listen());
    LoopbackReply away;
    // The port makes this a foreign host. Following the redirect would repost the body there, so
    // the session stops and gives the 302 to the owner.
    away.redirectTo = other.baseUrl().toString() + "/steal";
    m_server.enqueue("/center/away.do", away);
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    session.post(request("/center/away.do"), "secret=1");
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(sink.statuses.first(), 302);
    // A followed request would go out after finished or around it; the pause gives it time to
    // arrive before its absence is checked.
    QTest::qWait(50);
    QVERIFY(other.requests().isEmpty());
}

void TestCHttpSession::redirect_loopStopsAfterCap()
{
    LoopbackReply toB;
    // The two paths point at each other, so without a limit the exchange would not end.
    toB.redirectTo = "/center/b.do";
    LoopbackReply toA;
    toA.redirectTo = "/center/a.do";
    m_server.enqueue("/center/a.do", toB);
    m_server.enqueue("/center/b.do", toA);
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    session.post(request("/center/a.do"), QString());
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(sink.statuses.first(), 302);
    // The first send plus one request for each permitted redirect. The 302 answering the last of
    // them goes to the owner.
    QCOMPARE(m_server.requests().size(), 1 + CHttpSession::kMaxRedirects);
    QVERIFY(m_log->waitFor(4, "HttpSession::replyFinished redirect limit reached"));
}

void TestCHttpSession::redirect_withoutLocationGoesToOwner()
{
    LoopbackReply found;
    // A redirect status set by hand, with no target: there is nothing to follow, so the reply is
    // treated as final and no second request is sent.
    found.status = 302;
    m_server.enqueue("/center/found.do", found);
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    session.post(request("/center/found.do"), "a=1");
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(sink.statuses.first(), 302);
    QTest::qWait(50);
    QCOMPARE(m_server.requests().size(), 1);
}

void TestCHttpSession::fileDownload_doesNotFollowIntoStorage()
{
    LoopbackReply signedUrl;
    // The target is on the client's own host and port. Only the access key parameter in the query
    // marks it as a storage link, and that is enough for the download class not to follow it.
    signedUrl.redirectTo = url("/bucket/obj.bin?XOSSAccessKeyId=K&Signature=S");
    m_server.enqueue("/center/download.do", signedUrl);
    HttpFileDownload download;
    Sink sink;
    sink.attach(&download);
    download.get(request("/center/download.do"));
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(sink.statuses.first(), 302);
    QCOMPARE(m_server.requests().size(), 1);
    // The pair shows that the query decides: both URLs have the same host and port, and only the
    // one with an access key parameter is refused.
    QVERIFY(download.isOwnServiceUrl(url("/center/other.do")));
    QVERIFY(!download.isOwnServiceUrl(url("/o?qelAccessKeyId=1")));
}

void TestCHttpSession::queue_pastLimitWaitsAndRunsInOrder()
{
    // The first three running requests end one after another, the others much later.
    for (int i = 0; i < CHttpSession::kRunningLimit; ++i)
        m_server.enqueue(QStringLiteral("/center/run%1.do").arg(i), reply(200, "{}", i < 3 ? 400 * (i + 1) : 5000));
    Sink sink;
    std::vector<std::unique_ptr<CHttpSession>> sessions;
    // With a limit of 20 this makes 23 sessions: run0 to run19 start at once, and wait20 to wait22
    // are put on the waiting list.
    for (int i = 0; i < CHttpSession::kRunningLimit + 3; ++i) {
        sessions.emplace_back(new CHttpSession);
        sessions.back()->setUseQueue(true);
        sink.attach(sessions.back().get());
        const QString path = i < CHttpSession::kRunningLimit ? QStringLiteral("/center/run%1.do").arg(i)
                                                              : QStringLiteral("/center/wait%1.do").arg(i);
        sessions.back()->post(request(path), QString());
    }
    QCOMPARE(CHttpSession::runningListSize(0), CHttpSession::kRunningLimit);
    QCOMPARE(CHttpSession::cacheListSize(0), 3);
    QVERIFY(m_log->waitFor(2, "add cache list"));
    QVERIFY(m_log->waitFor(2, "current cache list size = 1 , videoMsg cache list size = 0"));
    // The last waiting request starts after about 1200 ms, well before the slow ones end, so the
    // three starts come from the three short requests.
    QTRY_COMPARE(m_server.requests().size(), CHttpSession::kRunningLimit + 3);
    QStringList started;
    const QList<LoopbackRequest> seen = m_server.requests();
    // The first twenty travel on separate connections and may arrive in any order, so only their
    // kind is checked. The order matters for the three that waited.
    for (const LoopbackRequest &r : seen.mid(0, CHttpSession::kRunningLimit))
        QVERIFY2(r.path.startsWith("/center/run"), qPrintable(r.path));
    for (const LoopbackRequest &r : seen.mid(CHttpSession::kRunningLimit))
        started << r.path;
    QCOMPARE(started, (QStringList{"/center/wait20.do", "/center/wait21.do", "/center/wait22.do"}));
    // Ends the slow requests without waiting five seconds for them. abort() delivers finished
    // before it returns, so the total can be compared directly; sessions that had already finished
    // add nothing, which keeps it at 20 + 3.
    for (auto &session : sessions)
        session->abort();
    QCOMPARE(sink.count(), CHttpSession::kRunningLimit + 3);
}

void TestCHttpSession::queue_getNeverWaits()
{
    m_server.setDefaultReply(reply(200, "{}", 200));
    Sink sink;
    auto sessions = queuedSessions(CHttpSession::kRunningLimit + 1, "/center/slow.do", sink);
    CHttpSession direct;
    direct.setUseQueue(true);
    sink.attach(&direct);
    // All twenty places are taken and one post already waits. The list staying at 1 shows that a
    // GET is sent at once even with the queue switched on. In the end 20 + 1 + 1 replies arrive.
    direct.get(request("/center/direct.do"));
    QCOMPARE(CHttpSession::cacheListSize(0), 1);
    QTRY_COMPARE(sink.count(), CHttpSession::kRunningLimit + 2);
}

void TestCHttpSession::queue_videoHasItsOwnLimit()
{
    m_server.setDefaultReply(reply(200, "{}", 300));
    Sink sink;
    // The sixth post sees five running, which is not more than five, so it starts; the seventh
    // sees six and waits. Video requests are counted in their own list and leave the ordinary one
    // at 0.
    auto sessions = queuedSessions(7, "/center/video.do", sink, CHttpSession::kVideoMessageType);
    // Held back while more than five run: six run, the seventh waits.
    QCOMPARE(CHttpSession::runningListSize(CHttpSession::kVideoMessageType), 6);
    QCOMPARE(CHttpSession::cacheListSize(CHttpSession::kVideoMessageType), 1);
    QCOMPARE(CHttpSession::runningListSize(0), 0);
    QTRY_COMPARE(sink.count(), 7);
}

void TestCHttpSession::queue_videoHeldByOrdinaryStartsWhenOrdinaryEnds()
{
    m_server.enqueue("/center/ordinary.do", reply(200, "{}", 300));
    // This one enqueued reply has to serve all twenty requests to the path, the late one included;
    // the long delay keeps their places taken for the rest of the test.
    m_server.enqueue("/center/hold.do", reply(200, "{}", 5000));
    Sink sink;
    // One ordinary request ends soon; nineteen hold their places much longer.
    auto first = queuedSessions(1, "/center/ordinary.do", sink);
    auto holding = queuedSessions(CHttpSession::kRunningLimit - 1, "/center/hold.do", sink);
    auto waitingOrdinary = queuedSessions(1, "/center/hold.do", sink);
    auto video = queuedSessions(1, "/center/video.do", sink, CHttpSession::kVideoMessageType);
    QCOMPARE(CHttpSession::cacheListSize(CHttpSession::kVideoMessageType), 1);
    // No video request runs, yet the waiting one gets in as soon as an ordinary one ends.
    QTRY_COMPARE(sink.count(), 2);
    QTRY_COMPARE(CHttpSession::cacheListSize(CHttpSession::kVideoMessageType), 0);
    QCOMPARE(CHttpSession::cacheListSize(0), 0);
    // The held requests would outlast the test, so they are aborted here; the first session has
    // already finished.
    for (auto *list : {&holding, &waitingOrdinary, &video}) {
        for (auto &session : *list)
            session->abort();
    }
}

void TestCHttpSession::queue_postTwiceStandsOnce()
{
    m_server.setDefaultReply(reply(200, "{}", 200));
    Sink sink;
    auto sessions = queuedSessions(CHttpSession::kRunningLimit, "/center/slow.do", sink);
    CHttpSession extra;
    extra.setUseQueue(true);
    sink.attach(&extra);
    // Both posts come while the session waits. The second replaces the request held by the first
    // and keeps the single list entry, so the server gets "second" and finished comes once.
    extra.post(request("/center/extra.do"), "first");
    extra.post(request("/center/extra.do"), "second");
    QCOMPARE(CHttpSession::cacheListSize(0), 1);
    QTRY_COMPARE(sink.count(), CHttpSession::kRunningLimit + 1);
    // Time for a duplicate to show up, had the session been listed or sent twice.
    QTest::qWait(100);
    QCOMPARE(sink.count(), CHttpSession::kRunningLimit + 1);
    QCOMPARE(m_server.requests().last().body, QByteArray("second"));
}

void TestCHttpSession::queue_abortLeavesWaitingList()
{
    m_server.setDefaultReply(reply(200, "{}", 200));
    Sink sink;
    auto sessions = queuedSessions(CHttpSession::kRunningLimit + 1, "/center/slow.do", sink);
    // The last session is the one past the limit, so it is waiting and has not sent anything.
    CHttpSession *waiting = sessions.back().get();
    QSignalSpy cancelled(waiting, &CHttpSession::cancelled);
    waiting->abort();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(CHttpSession::cacheListSize(0), 0);
    // The aborted session reports through cancelled, not finished, so 20 replies are expected out
    // of 21 sessions, and the server must never see its request.
    QTRY_COMPARE(sink.count(), CHttpSession::kRunningLimit);
    QTest::qWait(100);
    QCOMPARE(m_server.requests().size(), CHttpSession::kRunningLimit);
}

void TestCHttpSession::queue_destroyedSessionsLeaveLists()
{
    m_server.setDefaultReply(reply(200, "{}", 300));
    Sink sink;
    // Twenty run and two wait.
    auto sessions = queuedSessions(CHttpSession::kRunningLimit + 2, "/center/slow.do", sink);
    // Destroying the session takes it off the waiting list by itself; a stale entry would later
    // start a request on a deleted object.
    sessions.pop_back(); // a waiting one
    QCOMPARE(CHttpSession::cacheListSize(0), 1);
    // The destructor hands the freed place on before it returns, so both lists are checked without
    // an event loop. The running count stays at 20: one left and one moved up.
    sessions.erase(sessions.begin()); // a running one: its place goes to the waiting one
    QCOMPARE(CHttpSession::cacheListSize(0), 0);
    QCOMPARE(CHttpSession::runningListSize(0), CHttpSession::kRunningLimit);
    // Nineteen of the original running sessions and the promoted one finish. The two destroyed
    // sessions deliver nothing.
    QTRY_COMPARE(sink.count(), CHttpSession::kRunningLimit);
}

void TestCHttpSession::pool_roundRobinOverFiveManagers()
{
    Sink sink;
    CHttpSession session;
    sink.attach(&session);
    // Each round moves the shared index by two, so over five managers the sends use, counted from
    // the first, places 0, 2, 4, 1, 3 and then the same again. That gives five different managers
    // and a period of five. Waiting for each reply before the next send keeps the two steps of a
    // round together.
    for (int i = 0; i < 10; ++i) {
        session.get(request("/center/rr.do"));
        QTRY_COMPARE(sink.count(), i + 1);
    }
    // Without sign-on values a send takes one manager and a handled reply one more.
    QCOMPARE(QSet<QNetworkAccessManager *>(sink.managers.begin(), sink.managers.end()).size(), 5);
    for (int i = 5; i < 10; ++i)
        QCOMPARE(sink.managers.at(i), sink.managers.at(i - 5));
    QVERIFY(sink.managers.at(0) != sink.managers.at(1));
}

void TestCHttpSession::pool_indexAdvancesByTheSignOnCookiesSent_data()
{
    QTest::addColumn<bool>("holder");
    QTest::addColumn<QString>("authId");
    QTest::addColumn<QString>("tgc");
    QTest::addColumn<bool>("expiredLogin"); // an expired-login reply is not harvested
    // The sum of up to three single steps: one for the jar when a sign-on cookie is stored, one
    // for the manager, one for the jar when the reply is harvested. An auth id gives 1 + 1 + 1 =
    // 3, and two cookies still give 3 because the jar is taken once for both. An expired login
    // without values leaves only the manager, 1.
    QTest::addColumn<int>("step");          // per send and its reply
    QTest::newRow("no holder") << false << "" << "" << false << 2;
    QTest::newRow("holder without values") << true << "" << "" << false << 2;
    QTest::newRow("auth id") << true << "A" << "" << false << 3;
    QTest::newRow("ticket only") << true << "" << "T" << false << 3;
    QTest::newRow("both") << true << "A" << "T" << false << 3;
    QTest::newRow("expired login, no values") << true << "" << "" << true << 1;
    QTest::newRow("expired login, auth id") << true << "A" << "" << true << 2;
}

// A send takes the jar from the pool only when it stores a sign-on cookie, and
// takes one manager; a handled reply takes the jar once more.
void TestCHttpSession::pool_indexAdvancesByTheSignOnCookiesSent()
{
    QFETCH(bool, holder);
    QFETCH(QString, authId);
    QFETCH(QString, tgc);
    QFETCH(bool, expiredLogin);
    QFETCH(int, step);
    // The holder object still exists and is filled below, but the context no longer leads to it,
    // so the session behaves as if there were no values.
    if (!holder)
        m_host->context().setPassportLoginServer(nullptr);
    m_holder->setAuthId(authId);
    m_holder->setTGC(tgc);
    LoopbackReply answer = reply();
    if (expiredLogin)
        answer.headers = {{"impassport.prexg.login.flag", "true"}};
    m_server.setDefaultReply(answer);
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    // The first send after load builds the pool.
    session.get(request("/center/warm.do"));
    QTRY_COMPARE(sink.count(), 1);
    for (int i = 0; i < 3; ++i) {
        // Only the difference is checked, since earlier tests leave the index anywhere from 0 to
        // 4. With 4 before and a step of 3, the index afterwards is 7 % 5 = 2.
        const int before = CHttpSession::poolIndex();
        session.get(request("/center/index.do"));
        QTRY_COMPARE(sink.count(), 2 + i);
        QCOMPARE(CHttpSession::poolIndex(), (before + step) % 5);
    }
}

void TestCHttpSession::cappedBody_rawDeflateWithFirstByteAlone_data()
{
    QTest::addColumn<int>("windowBits");
    // Servers use the "deflate" encoding for both forms. In zlib's terms, negative window bits
    // mean a bare deflate stream and positive ones a stream with a two-byte header, so the first
    // byte alone does not show which form has arrived.
    QTest::newRow("raw deflate") << -15;
    QTest::newRow("deflate with zlib header") << 15;
}

// The server writes the first byte of the body alone: the session's decoder
// still reads the body whole.
void TestCHttpSession::cappedBody_rawDeflateWithFirstByteAlone()
{
    QFETCH(int, windowBits);
    QByteArray plain;
    // 2000 entries make 36,890 bytes of plain text, far below the limit of 1,048,576 set on the
    // session, so the limit cannot be the reason for a short body.
    for (int i = 0; i < 2000; ++i)
        plain += "{\"jid\":\"u" + QByteArray::number(i) + "@im\"},";
    TwoPieceServer server("deflate", TestCompression::compressed(plain, windowBits), 1);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    CHttpSession session;
    // Set before the request is sent. The decoded body is then taken from the session with
    // takeReplyBody(), not from what the sink read off the reply.
    session.setReplyLimit(1024 * 1024);
    Sink sink;
    sink.attach(&session);
    session.get(QNetworkRequest(server.url("/center/body.do")));
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(sink.errors.first(), int(QNetworkReply::NoError));
    QVERIFY(!session.replyUndecodable());
    QVERIFY(!session.replyOverLimit());
    QCOMPARE(session.takeReplyBody(), plain);
}

void TestCHttpSession::timeout_oneFinishedAndNoneForLateReply()
{
    // The default has to be lowered before the send. It is static, and init() raises it again for
    // the next test.
    CHttpSession::setDefaultTimeout(200);
    m_server.enqueue("/center/late.do", reply(200, "{}", 700));
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    session.post(request("/center/late.do"), QString());
    QTRY_COMPARE(sink.count(), 1);
    // The time-out shows up as a cancelled operation with no HTTP status, because the server had
    // not answered by then.
    QCOMPARE(sink.errors.first(), int(QNetworkReply::OperationCanceledError));
    QCOMPARE(sink.statuses.first(), 0);
    // finished came after about 200 ms, so this wait ends near 1100 ms, well past the server's
    // answer at 700 ms. The late answer must not reach the owner as a second finished.
    QTest::qWait(900);
    QCOMPARE(sink.count(), 1);
    QVERIFY(m_log->contains(2, "Http request abort"));
}

void TestCHttpSession::abort_withoutReplyOnlyLogs()
{
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    // No request was ever sent, so there is no reply to hand over: the call leaves a log line and
    // emits no finished.
    session.abort();
    QVERIFY(m_log->waitFor(2, "Http request abort"));
    QTest::qWait(20);
    QCOMPARE(sink.count(), 0);
}

void TestCHttpSession::destructor_abortsPendingReply()
{
    m_server.enqueue("/center/pending.do", reply(200, "{}", 300));
    // Declared outside the block so that it outlives the session; a finished emitted during or
    // after destruction would still be counted.
    Sink sink;
    {
        CHttpSession session;
        sink.attach(&session);
        session.post(request("/center/pending.do"), QString());
        // Makes sure that the request has reached the server, so the session is destroyed while
        // its reply is really pending and not before the send.
        QTRY_COMPARE(m_server.requests().size(), 1);
    }
    // Longer than the server's 300 ms delay, so an answer to the destroyed session would have
    // arrived by the time of the check.
    QTest::qWait(500);
    QCOMPARE(sink.count(), 0);
}

void TestCHttpSession::tls_untrustedCertificateIsReportedAndLogged()
{
    LoopbackHttpServer tls;
    QVERIFY(tls.listenTls());
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    // Built without the loopback authority, unlike trustingRequest(), so the server's certificate
    // has no trusted issuer.
    session.get(QNetworkRequest(QUrl(tls.baseUrl().toString() + "/center/secure.do")));
    QTRY_COMPARE(sink.count(), 1);
    QCOMPARE(sink.errors.first(), int(QNetworkReply::SslHandshakeFailedError));
    QVERIFY(m_log->waitFor(2, "ssl error="));
    QVERIFY(m_log->waitFor(5, "TLS failed, url: secure.do"));
    // The handshake fails before HTTP begins, so not even the request line may have reached the
    // server.
    QVERIFY(tls.requests().isEmpty());
}

void TestCHttpSession::otherThread_isRefused()
{
    CHttpSession session;
    Sink sink;
    sink.attach(&session);
    // The lambda refers to the local session, so the thread must end before the function does.
    // wait() guarantees that and also blocks this thread, so the session is not used from two
    // threads at once. The caller owns a thread made by QThread::create() and deletes it after it
    // has finished.
    QThread *thread = QThread::create([&] { session.post(request("/center/thread.do"), QString()); });
    thread->start();
    QVERIFY(thread->wait(5000));
    delete thread;
    QVERIFY(m_log->waitFor(5, "CHttpSession::post() ERROR: called outside the GUI thread"));
    // A refused post must leave nothing behind for the event loop: after a while there is still no
    // request at the server and no finished.
    QTest::qWait(50);
    QVERIFY(m_server.requests().isEmpty());
    QCOMPARE(sink.count(), 0);
}

FRIENDMGR_TEST_MAIN(TestCHttpSession)
#include "tst_chttpsession.moc"
