// The loopback HTTP server: scripted answers, recording, delays, drops,
// redirects, streamed body files, byte ranges, cut bodies, TLS and reply script
// files.

#include "loopback/LoopbackHttpServer.h"
#include "tests/support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Answer {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray contentRange;
    QByteArray location;
};

LoopbackReply textReply(const QByteArray &body, int status = 200)
{
    LoopbackReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(23);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

// Raw bytes to the server over one connection; what came back until the server closed it.
QByteArray exchange(quint16 port, const QByteArray &bytes)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return QByteArray();
    socket.write(bytes);
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (socket.waitForReadyRead(20))
            received += socket.readAll();
        if (socket.state() != QAbstractSocket::ConnectedState) {
            received += socket.readAll();
            break;
        }
    }
    return received;
}

} // namespace

class TestLoopbackHttpServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void repliesOfAPathComeInOrderAndTheLastRepeats();
    void recordsMethodPathQueryHeadersAndBody();
    void keepsTheConnectionForTheNextRequest();
    void badRequestsAreRefused_data();
    void badRequestsAreRefused();
    void delayedReplyWaitsAfterTheRequestIsRecorded();
    void droppedConnectionGivesNoAnswer();
    void redirectSendsLocation_data();
    void redirectSendsLocation();
    void redirectIsFollowedByTheClient();
    void bodyFileIsStreamedWhole();
    void honourRange_data();
    void honourRange();
    void cutBodyEndsShortAndCloses_data();
    void cutBodyEndsShortAndCloses();
    void tlsWithTheFixtureCaIsTrusted();
    void tlsWithoutTheFixtureCaFails();
    void plainAndTlsShareOnePort();
    void scriptFileGivesRepliesAndDefault();
    void badScriptFileIsAnError_data();
    void badScriptFileIsAnError();

private:
    Answer fetch(const QUrl &url, const QByteArray &method = "GET", const QByteArray &body = QByteArray(),
                 const QList<QPair<QByteArray, QByteArray>> &headers = {},
                 const QSslConfiguration *tls = nullptr);
    QString writeFile(const QString &name, const QByteArray &bytes);

    LoopbackHttpServer *m_server = nullptr;
    QNetworkAccessManager *m_manager = nullptr;
    QTemporaryDir *m_folder = nullptr;
};

void TestLoopbackHttpServer::init()
{
    m_server = new LoopbackHttpServer;
    m_manager = new QNetworkAccessManager;
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_folder = new QTemporaryDir;
    QVERIFY(m_folder->isValid());
}

void TestLoopbackHttpServer::cleanup()
{
    delete m_manager;
    delete m_server;
    delete m_folder;
}

Answer TestLoopbackHttpServer::fetch(const QUrl &url, const QByteArray &method, const QByteArray &body,
                                     const QList<QPair<QByteArray, QByteArray>> &headers,
                                     const QSslConfiguration *tls)
{
    QNetworkRequest request(url);
    for (const auto &header : headers)
        request.setRawHeader(header.first, header.second);
    if (tls)
        request.setSslConfiguration(*tls);
    QNetworkReply *reply = m_manager->sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    Answer answer;
    if (!finished.wait(10000)) {
        answer.error = QNetworkReply::TimeoutError;
        reply->abort();
    } else {
        answer.error = reply->error();
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.contentRange = reply->rawHeader("Content-Range");
        answer.location = reply->rawHeader("Location");
    }
    reply->deleteLater();
    return answer;
}

QString TestLoopbackHttpServer::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_folder->filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestLoopbackHttpServer::repliesOfAPathComeInOrderAndTheLastRepeats()
{
    QVERIFY(m_server->listen());
    m_server->enqueue(QStringLiteral("/a"), textReply("first"));
    m_server->enqueue(QStringLiteral("/a"), textReply("second", 201));
    m_server->enqueue(QStringLiteral("/b"), textReply("other"));
    const QUrl base = m_server->baseUrl();
    QCOMPARE(base.host(), QStringLiteral("127.0.0.1"));

    QCOMPARE(fetch(base.resolved(QUrl(QStringLiteral("/a")))).body, QByteArray("first"));
    const Answer second = fetch(base.resolved(QUrl(QStringLiteral("/a"))));
    QCOMPARE(second.status, 201);
    QCOMPARE(second.body, QByteArray("second"));
    QCOMPARE(fetch(base.resolved(QUrl(QStringLiteral("/a?x=1")))).body, QByteArray("second"));
    QCOMPARE(fetch(base.resolved(QUrl(QStringLiteral("/b")))).body, QByteArray("other"));
    QCOMPARE(fetch(base.resolved(QUrl(QStringLiteral("/none")))).status, 404);

    m_server->setDefaultReply(textReply("fallback", 503));
    const Answer fallback = fetch(base.resolved(QUrl(QStringLiteral("/none"))));
    QCOMPARE(fallback.status, 503);
    QCOMPARE(fallback.body, QByteArray("fallback"));
    QCOMPARE(m_server->requests().size(), 6);
}

void TestLoopbackHttpServer::recordsMethodPathQueryHeadersAndBody()
{
    QVERIFY(m_server->listen());
    QSignalSpy received(m_server, &LoopbackHttpServer::requestReceived);
    const QByteArray body = QByteArray("userId=10001&name=") + QByteArray(100000, 'x');
    const QUrl url(m_server->baseUrl().toString() + QStringLiteral("/center/%E5%A5%BD/list.do?a=1&b=%20c"));
    const Answer answer = fetch(url, "POST", body,
                                {{"Content-Type", "application/x-www-form-urlencoded"}, {"X-Probe", "one"}});
    QCOMPARE(answer.status, 404);
    QCOMPARE(received.size(), 1);
    const QList<LoopbackRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 1);
    const LoopbackRequest &request = requests.first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QStringLiteral("/center/\u597D/list.do"));
    QCOMPARE(request.query, QStringLiteral("a=1&b=%20c"));
    QCOMPARE(request.body, body);
    QCOMPARE(request.header("x-probe"), QByteArray("one"));
    QCOMPARE(request.header("CONTENT-TYPE"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(request.header("Content-Length"), QByteArray::number(body.size()));
    QVERIFY(request.header("X-Absent").isEmpty());
    QCOMPARE(received.first().first().value<LoopbackRequest>().body, body);

    m_server->clearRequests();
    QVERIFY(m_server->requests().isEmpty());
}

void TestLoopbackHttpServer::keepsTheConnectionForTheNextRequest()
{
    QVERIFY(m_server->listen());
    m_server->enqueue(QStringLiteral("/one"), textReply("1"));
    m_server->enqueue(QStringLiteral("/two"), textReply("22"));
    // Two requests back to back on one connection, a repeated header, a body announced with
    // "Expect: 100-continue".
    const QByteArray wire = "GET /one HTTP/1.1\r\nHost: x\r\nCookie: a=1\r\ncookie: b=2\r\n\r\n"
                            "POST /two HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nExpect: 100-continue\r\n"
                            "Connection: close\r\n\r\nabc";
    const QByteArray answer = exchange(m_server->port(), wire);
    QCOMPARE(answer.count("HTTP/1.1 200 OK\r\n"), 2);
    QVERIFY2(answer.endsWith("Content-Length: 2\r\nConnection: close\r\n\r\n22"), answer.constData());
    const QList<LoopbackRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).headerValues("COOKIE"), (QList<QByteArray>{"a=1", "b=2"}));
    QCOMPARE(requests.at(0).headers.at(2).first, QByteArray("cookie"));
    QCOMPARE(requests.at(1).body, QByteArray("abc"));
}

void TestLoopbackHttpServer::badRequestsAreRefused_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::newRow("no request line") << QByteArray("hello\r\n\r\n") << QByteArray("HTTP/1.1 400 ");
    QTest::newRow("bad length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: x\r\n\r\n")
                                << QByteArray("HTTP/1.1 400 ");
    QTest::newRow("chunked body") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
                                  << QByteArray("HTTP/1.1 501 ");
    QTest::newRow("head too large") << QByteArray("GET / HTTP/1.1\r\nX: ") + QByteArray(70000, 'a')
                                    << QByteArray("HTTP/1.1 431 ");
}

void TestLoopbackHttpServer::badRequestsAreRefused()
{
    QFETCH(QByteArray, wire);
    QFETCH(QByteArray, statusLine);
    QVERIFY(m_server->listen());
    const QByteArray answer = exchange(m_server->port(), wire);
    QVERIFY2(answer.startsWith(statusLine), answer.constData());
    QVERIFY(answer.contains("Connection: close"));
    QVERIFY(m_server->requests().isEmpty());
}

void TestLoopbackHttpServer::delayedReplyWaitsAfterTheRequestIsRecorded()
{
    QVERIFY(m_server->listen());
    LoopbackReply reply = textReply("late");
    reply.delayMs = 400;
    m_server->enqueue(QStringLiteral("/slow"), reply);
    const QUrl url = m_server->baseUrl().resolved(QUrl(QStringLiteral("/slow")));
    QNetworkReply *pending = m_manager->get(QNetworkRequest(url));
    QSignalSpy finished(pending, &QNetworkReply::finished);
    QSignalSpy received(m_server, &LoopbackHttpServer::requestReceived);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(received.wait(5000));
    QCOMPARE(finished.size(), 0);
    QVERIFY(finished.wait(5000));
    QVERIFY2(timer.elapsed() >= 350, QByteArray::number(timer.elapsed()).constData());
    QCOMPARE(pending->readAll(), QByteArray("late"));
    delete pending;
}

void TestLoopbackHttpServer::droppedConnectionGivesNoAnswer()
{
    QVERIFY(m_server->listen());
    LoopbackReply reply;
    reply.dropConnection = true;
    reply.body = "never sent";
    m_server->enqueue(QStringLiteral("/gone"), reply);
    const Answer answer = fetch(m_server->baseUrl().resolved(QUrl(QStringLiteral("/gone"))), "POST", "x=1");
    QCOMPARE(answer.error, QNetworkReply::RemoteHostClosedError);
    QCOMPARE(answer.status, 0);
    QVERIFY(answer.body.isEmpty());
    QVERIFY(m_server->requests().size() >= 1);
    QCOMPARE(m_server->requests().first().body, QByteArray("x=1"));
}

void TestLoopbackHttpServer::redirectSendsLocation_data()
{
    QTest::addColumn<int>("scripted");
    QTest::addColumn<int>("sent");
    QTest::newRow("default status") << 200 << 302;
    QTest::newRow("301 kept") << 301 << 301;
    QTest::newRow("307 kept") << 307 << 307;
    QTest::newRow("404 made 302") << 404 << 302;
}

void TestLoopbackHttpServer::redirectSendsLocation()
{
    QFETCH(int, scripted);
    QFETCH(int, sent);
    QVERIFY(m_server->listen());
    LoopbackReply reply;
    reply.status = scripted;
    reply.redirectTo = QStringLiteral("/new/place?x=1");
    m_server->enqueue(QStringLiteral("/old"), reply);
    const Answer answer = fetch(m_server->baseUrl().resolved(QUrl(QStringLiteral("/old"))));
    QCOMPARE(answer.status, sent);
    QCOMPARE(answer.location, QByteArray("/new/place?x=1"));
}

void TestLoopbackHttpServer::redirectIsFollowedByTheClient()
{
    QVERIFY(m_server->listen());
    LoopbackReply hop;
    hop.redirectTo = m_server->baseUrl().toString() + QStringLiteral("/target");
    m_server->enqueue(QStringLiteral("/start"), hop);
    m_server->enqueue(QStringLiteral("/target"), textReply("arrived"));
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    const Answer answer = fetch(m_server->baseUrl().resolved(QUrl(QStringLiteral("/start"))));
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.body, QByteArray("arrived"));
    // Qt's client now and then sends the redirected request a second time before it follows
    // (any server sees that); the hop is the last request.
    const QList<LoopbackRequest> requests = m_server->requests();
    QVERIFY(requests.size() >= 2);
    QCOMPARE(requests.first().path, QStringLiteral("/start"));
    QCOMPARE(requests.last().path, QStringLiteral("/target"));
}

void TestLoopbackHttpServer::bodyFileIsStreamedWhole()
{
    QVERIFY(m_server->listen());
    const QByteArray bytes = randomBytes(5 * 1024 * 1024 + 17);
    LoopbackReply reply;
    reply.bodyFile = writeFile(QStringLiteral("big.bin"), bytes);
    reply.headers = {{"Content-Type", "application/octet-stream"}};
    m_server->enqueue(QStringLiteral("/big.bin"), reply);
    const Answer answer = fetch(m_server->baseUrl().resolved(QUrl(QStringLiteral("/big.bin"))));
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.body.size(), bytes.size());
    QVERIFY(answer.body == bytes);
    // The same reply repeats, and a HEAD request gets the length without the bytes.
    const QByteArray head = exchange(m_server->port(), "HEAD /big.bin HTTP/1.1\r\nConnection: close\r\n\r\n");
    QVERIFY2(head.endsWith("Content-Length: " + QByteArray::number(bytes.size()) + "\r\nConnection: close\r\n\r\n"),
             head.constData());
}

void TestLoopbackHttpServer::honourRange_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<bool>("honour");
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("contentRange");
    for (const bool fromFile : {false, true}) {
        const QByteArray source = fromFile ? "file, " : "body, ";
        const auto row = [&source, fromFile](const char *name, bool honour) -> QTestData & {
            return QTest::newRow((source + name).constData()) << fromFile << honour;
        };
        row("open end", true) << QByteArray("bytes=1000-") << 206 << 1000 << 9000
                              << QByteArray("bytes 1000-9999/10000");
        row("closed range", true) << QByteArray("bytes=10-19") << 206 << 10 << 10 << QByteArray("bytes 10-19/10000");
        row("suffix", true) << QByteArray("bytes=-100") << 206 << 9900 << 100 << QByteArray("bytes 9900-9999/10000");
        row("past the end", true) << QByteArray("bytes=10000-") << 416 << 0 << 0 << QByteArray("bytes */10000");
        row("not honoured", false) << QByteArray("bytes=1000-") << 200 << 0 << 10000 << QByteArray();
        row("no range", true) << QByteArray() << 200 << 0 << 10000 << QByteArray();
        row("two ranges", true) << QByteArray("bytes=0-1,5-6") << 200 << 0 << 10000 << QByteArray();
    }
}

void TestLoopbackHttpServer::honourRange()
{
    QFETCH(bool, fromFile);
    QFETCH(bool, honour);
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(int, first);
    QFETCH(int, length);
    QFETCH(QByteArray, contentRange);
    QVERIFY(m_server->listen());
    const QByteArray bytes = randomBytes(10000);
    LoopbackReply reply;
    reply.honourRange = honour;
    if (fromFile)
        reply.bodyFile = writeFile(QStringLiteral("range.bin"), bytes);
    else
        reply.body = bytes;
    m_server->enqueue(QStringLiteral("/file"), reply);
    QList<QPair<QByteArray, QByteArray>> headers;
    if (!range.isEmpty())
        headers.append({"Range", range});
    const Answer answer = fetch(m_server->baseUrl().resolved(QUrl(QStringLiteral("/file"))), "GET", {}, headers);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.contentRange, contentRange);
    QCOMPARE(answer.body.size(), length);
    QVERIFY(answer.body == bytes.mid(first, length));
}

void TestLoopbackHttpServer::cutBodyEndsShortAndCloses_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("announced");
    QTest::newRow("body") << false << QByteArray() << 0 << 10000;
    QTest::newRow("file") << true << QByteArray() << 0 << 10000;
    QTest::newRow("file, range") << true << QByteArray("bytes=1000-") << 1000 << 9000;
}

void TestLoopbackHttpServer::cutBodyEndsShortAndCloses()
{
    QFETCH(bool, fromFile);
    QFETCH(QByteArray, range);
    QFETCH(int, first);
    QFETCH(int, announced);
    QVERIFY(m_server->listen());
    const QByteArray bytes = randomBytes(10000);
    LoopbackReply reply;
    reply.honourRange = true;
    reply.cutAfter = 4000;
    if (fromFile)
        reply.bodyFile = writeFile(QStringLiteral("cut.bin"), bytes);
    else
        reply.body = bytes;
    m_server->enqueue(QStringLiteral("/cut"), reply);
    QByteArray request = "GET /cut HTTP/1.1\r\n";
    if (!range.isEmpty())
        request += "Range: " + range + "\r\n";
    // A keep-alive request: the server closes after the part all the same.
    const QByteArray raw = exchange(m_server->port(), request + "\r\n");
    const int headEnd = raw.indexOf("\r\n\r\n");
    QVERIFY2(headEnd > 0, raw.left(200).constData());
    const QByteArray head = raw.left(headEnd + 2);
    QVERIFY2(head.contains("\r\nContent-Length: " + QByteArray::number(announced) + "\r\n"), head.constData());
    QVERIFY2(!head.contains("Connection: close"), head.constData());
    QVERIFY(raw.mid(headEnd + 4) == bytes.mid(first, 4000));

    const Answer answer = fetch(m_server->baseUrl().resolved(QUrl(QStringLiteral("/cut"))));
    QCOMPARE(answer.error, QNetworkReply::RemoteHostClosedError);
}

void TestLoopbackHttpServer::tlsWithTheFixtureCaIsTrusted()
{
    QVERIFY(m_server->listenTls());
    QCOMPARE(m_server->baseUrl().scheme(), QStringLiteral("https"));
    m_server->enqueue(QStringLiteral("/secure"), textReply("sealed"));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(LoopbackHttpServer::caCertificates());
    const Answer byAddress = fetch(m_server->baseUrl().resolved(QUrl(QStringLiteral("/secure"))), "GET", {}, {}, &tls);
    QCOMPARE(byAddress.error, QNetworkReply::NoError);
    QCOMPARE(byAddress.body, QByteArray("sealed"));
    // A bare chroot has no /etc/hosts; the name half needs localhost to resolve.
    if (QHostInfo::fromName(QStringLiteral("localhost")).addresses().isEmpty())
        QSKIP("localhost does not resolve here");
    const QUrl byName(QStringLiteral("https://localhost:%1/secure").arg(m_server->port()));
    const Answer named = fetch(byName, "GET", {}, {}, &tls);
    QCOMPARE(named.error, QNetworkReply::NoError);
    QCOMPARE(named.body, QByteArray("sealed"));
}

void TestLoopbackHttpServer::tlsWithoutTheFixtureCaFails()
{
    QVERIFY(m_server->listenTls());
    m_server->enqueue(QStringLiteral("/secure"), textReply("sealed"));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({});
    const Answer answer = fetch(m_server->baseUrl().resolved(QUrl(QStringLiteral("/secure"))), "GET", {}, {}, &tls);
    QCOMPARE(answer.error, QNetworkReply::SslHandshakeFailedError);
    QVERIFY(answer.body.isEmpty());
    QVERIFY(m_server->requests().isEmpty());
}

void TestLoopbackHttpServer::plainAndTlsShareOnePort()
{
    QVERIFY(m_server->listenPlainAndTls());
    m_server->enqueue(QStringLiteral("/both"), textReply("either"));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(LoopbackHttpServer::caCertificates());
    const QUrl plain(QStringLiteral("http://127.0.0.1:%1/both").arg(m_server->port()));
    const QUrl secure(QStringLiteral("https://127.0.0.1:%1/both").arg(m_server->port()));
    QCOMPARE(fetch(plain).body, QByteArray("either"));
    QCOMPARE(fetch(secure, "GET", {}, {}, &tls).body, QByteArray("either"));
    QCOMPARE(m_server->requests().size(), 2);
}

void TestLoopbackHttpServer::scriptFileGivesRepliesAndDefault()
{
    QVERIFY(m_server->listen());
    writeFile(QStringLiteral("files/payload.txt"), "from a file");
    const QString script = writeFile(QStringLiteral("replies.json"), R"({
        "default": { "status": 410, "body": "nothing here" },
        "replies": [
            { "path": "/center/list.do", "headers": [["Set-Cookie", "a=1"], ["Set-Cookie", "b=2"]],
              "body": { "code": 0, "data": ["x"] } },
            { "path": "/center/list.do", "status": 500, "reason": "Broken" },
            { "path": "/file", "bodyFile": "files/payload.txt" },
            { "path": "/moved", "redirect": "/file", "status": 301 },
            { "path": "/drop", "drop": true, "delay": 10 },
            { "path": "/cut", "body": "0123456789", "cutAfter": 4 }
        ]
    })");
    QString error;
    QVERIFY2(m_server->loadScript(script, &error), qPrintable(error));
    const QUrl base = m_server->baseUrl();
    const QByteArray first = exchange(m_server->port(), "GET /center/list.do HTTP/1.1\r\nConnection: close\r\n\r\n");
    QVERIFY2(first.startsWith("HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nSet-Cookie: b=2\r\n"), first.constData());
    QVERIFY2(first.endsWith(R"({"code":0,"data":["x"]})"), first.constData());
    const QByteArray raw = exchange(m_server->port(), "GET /center/list.do HTTP/1.1\r\nConnection: close\r\n\r\n");
    QVERIFY2(raw.startsWith("HTTP/1.1 500 Broken\r\n"), raw.constData());
    QCOMPARE(fetch(base.resolved(QUrl(QStringLiteral("/file")))).body, QByteArray("from a file"));
    const Answer moved = fetch(base.resolved(QUrl(QStringLiteral("/moved"))));
    QCOMPARE(moved.status, 301);
    QCOMPARE(moved.location, QByteArray("/file"));
    QCOMPARE(fetch(base.resolved(QUrl(QStringLiteral("/drop")))).error, QNetworkReply::RemoteHostClosedError);
    const QByteArray cut = exchange(m_server->port(), "GET /cut HTTP/1.1\r\n\r\n");
    QVERIFY2(cut.contains("Content-Length: 10\r\n") && cut.endsWith("\r\n\r\n0123"), cut.constData());
    const Answer other = fetch(base.resolved(QUrl(QStringLiteral("/other"))));
    QCOMPARE(other.status, 410);
    QCOMPARE(other.body, QByteArray("nothing here"));

    // A bare list is the replies.
    const QString list = writeFile(QStringLiteral("list.json"), R"([{ "path": "/l", "body": "listed" }])");
    QVERIFY2(m_server->loadScript(list, &error), qPrintable(error));
    QCOMPARE(fetch(base.resolved(QUrl(QStringLiteral("/l")))).body, QByteArray("listed"));
}

void TestLoopbackHttpServer::badScriptFileIsAnError_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("hint");
    QTest::newRow("not JSON") << QByteArray("{ \"replies\": [ ") << QStringLiteral("not JSON");
    QTest::newRow("unknown top key") << QByteArray(R"({"reply": []})") << QStringLiteral("\"reply\"");
    QTest::newRow("unknown entry key") << QByteArray(R"([{"path": "/a", "stauts": 200}])")
                                       << QStringLiteral("\"stauts\"");
    QTest::newRow("no path") << QByteArray(R"([{"status": 200}])") << QStringLiteral("\"path\"");
    QTest::newRow("relative path") << QByteArray(R"([{"path": "a"}])") << QStringLiteral("\"path\"");
    QTest::newRow("status out of range") << QByteArray(R"([{"path": "/a", "status": 99}])")
                                         << QStringLiteral("\"status\"");
    QTest::newRow("status as text") << QByteArray(R"([{"path": "/a", "status": "200"}])")
                                    << QStringLiteral("\"status\"");
    QTest::newRow("negative delay") << QByteArray(R"([{"path": "/a", "delay": -1}])")
                                    << QStringLiteral("\"delay\"");
    QTest::newRow("negative cut") << QByteArray(R"([{"path": "/a", "cutAfter": -1}])")
                                  << QStringLiteral("\"cutAfter\"");
    QTest::newRow("drop as text") << QByteArray(R"([{"path": "/a", "drop": "yes"}])") << QStringLiteral("\"drop\"");
    QTest::newRow("body and file") << QByteArray(R"([{"path": "/a", "body": "x", "bodyFile": "y"}])")
                                   << QStringLiteral("exclude");
    QTest::newRow("missing body file") << QByteArray(R"([{"path": "/a", "bodyFile": "absent.bin"}])")
                                       << QStringLiteral("absent.bin");
    QTest::newRow("bad headers") << QByteArray(R"([{"path": "/a", "headers": [["X"]]}])")
                                 << QStringLiteral("headers");
    QTest::newRow("entry not object") << QByteArray(R"([{"path": "/a"}, 3])") << QStringLiteral("reply 2");
    QTest::newRow("path in default") << QByteArray(R"({"default": {"path": "/a"}})") << QStringLiteral("default");
    QTest::newRow("no such file") << QByteArray() << QStringLiteral("cannot open");
}

void TestLoopbackHttpServer::badScriptFileIsAnError()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, hint);
    QVERIFY(m_server->listen());
    const QString script = content.isEmpty() ? m_folder->filePath(QStringLiteral("absent.json"))
                                             : writeFile(QStringLiteral("bad.json"), content);
    QString error;
    QVERIFY(!m_server->loadScript(script, &error));
    QVERIFY2(error.contains(hint), qPrintable(error));
    QVERIFY2(error.contains(script), qPrintable(error));
    // Nothing of the bad file was applied.
    QCOMPARE(fetch(m_server->baseUrl().resolved(QUrl(QStringLiteral("/a")))).status, 404);
}

FRIENDMGR_TEST_MAIN(TestLoopbackHttpServer)
#include "tst_loopbackhttpserver.moc"
