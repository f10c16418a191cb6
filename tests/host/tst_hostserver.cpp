// imhost's session server: the "server" line starts the loopback server and points
// the endpoint catalogue at it through the user's override file, the module's
// requests reach it (plain or TLS), and "expect-request" waits for them.

#include "env/ServerUrls.h"
#include "host/HostServer.h"
#include "tests/support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

// Each test function, and each data row, gets its own folder for session and script files and its
// own temporary stream, which HostServer prints to and output() reads back. Qt Test runs the slots
// in the order of declaration, so moving them changes which test meets the endpoint catalogue
// first.
class TestHostServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // First: the catalogue reads its settings once per process.
    void catalogueOfTheNamedGroupsPointsAtTheServer();
    void badServerLinesFail_data();
    void badServerLinesFail();
    void sessionWithoutServerHasNoRequests();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    QString output();

    QTemporaryDir *m_folder = nullptr;
    FILE *m_out = nullptr;
};

void TestHostServer::init()
{
    m_folder = new QTemporaryDir;
    QVERIFY(m_folder->isValid());
    m_out = std::tmpfile();
    QVERIFY(m_out);
}

// The HostServer of a test is a local of the test function, so it is gone before its stream is
// closed here. Closing removes the temporary file, and deleting the folder object removes the
// folder with its contents.
void TestHostServer::cleanup()
{
    std::fclose(m_out);
    delete m_folder;
}

// Gives the full path of the file. A failure ends the run through qFatal, because QVERIFY returns
// without a value and so cannot stand in a function that returns one. The file is closed on
// return, so the bytes are on disk before a server reads them.
QString TestHostServer::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_folder->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Gives everything printed since init(), from the start of the stream. The flush brings buffered
// lines into the file. Reading goes on to the end of the file, after which the stream may be
// written again.
QString TestHostServer::output()
{
    std::fflush(m_out);
    std::rewind(m_out);
    QByteArray text;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, m_out)) > 0)
        text.append(buffer, int(n));
    return QString::fromUtf8(text);
}

void TestHostServer::catalogueOfTheNamedGroupsPointsAtTheServer()
{
    writeFile(QStringLiteral("replies.json"),
              R"([{ "path": "/center/isrv/listIsrv.do", "body": { "code": 0 } }])");
    // The script is named without a folder and lies beside the session file. The words after it
    // are the endpoint groups to redirect, here only im.
    const QString session = writeFile(QStringLiteral("one.session"), "name X\nserver replies.json im\n");
    HostServer server(m_out, 300);
    QString error;
    QVERIFY2(server.startForSession(session, &error), qPrintable(error));

    const QUrl listUrl(ServerUrls::getUrlIsrvListIsrv());
    QCOMPARE(listUrl.scheme(), QStringLiteral("https"));
    QCOMPARE(listUrl.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(listUrl.path(), QStringLiteral("/center/isrv/listIsrv.do"));
    // A group the line did not name keeps its host.
    QVERIFY2(ServerUrls::getUrlPassportLogin().contains(QLatin1String("example.com")),
             qPrintable(ServerUrls::getUrlPassportLogin()));
    // The override file is read directly as well: it holds host and port without a scheme, under
    // the group's name, and nothing for the group left out.
    QSettings user(ServerUrls::userSettingsFile(), QSettings::IniFormat);
    QCOMPARE(user.value(QStringLiteral("im/production")).toString(),
             QStringLiteral("127.0.0.1:%1").arg(listUrl.port()));
    QVERIFY(!user.contains(QStringLiteral("passport/production")));

    // Qt's own TLS with the default configuration trusts the server, as the module's session will.
    QNetworkAccessManager manager;
    QNetworkRequest request(listUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    QNetworkReply *reply = manager.post(request, QByteArray("userId=10001"));
    // The reply finishes from the event loop, which first runs in wait(), so a spy made after
    // post() still sees the signal.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray(R"({"code":0})"));
    delete reply;

    // A request met by one expectation is used up: the same path fails in the next call, although
    // the server did receive it once.
    QVERIFY2(server.expectRequest({QStringLiteral("/center/isrv/listIsrv.do"), QStringLiteral("POST")}, &error),
             qPrintable(error));
    QVERIFY(!server.expectRequest({QStringLiteral("/center/isrv/listIsrv.do")}, &error));
    QCOMPARE(error, QStringLiteral("the request did not come"));
    QVERIFY(!server.expectRequest({QStringLiteral("/elsewhere")}, &error));
    // Without arguments the step succeeds as long as the session has a server; the last test shows
    // the opposite case.
    QVERIFY(server.serverStep({}, &error));

    const QString printed = output();
    // The number is the length of the body: "userId=10001" has 12 bytes. The line names method,
    // path and length only, and the check for 10001 below makes sure that the body's content is
    // not printed.
    QVERIFY2(printed.contains(QStringLiteral("\nrequest POST /center/isrv/listIsrv.do 12\n")), qPrintable(printed));
    QVERIFY2(printed.contains(QStringLiteral("server replies.json at 127.0.0.1:")), qPrintable(printed));
    QVERIFY2(!printed.contains(QStringLiteral("10001")), qPrintable(printed));
}

// Each row pairs a session text with a fragment that the error must contain. A group that exists
// but is not an HTTP one gets the same message as an unknown name.
void TestHostServer::badServerLinesFail_data()
{
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QString>("hint");
    QTest::newRow("no script named") << QByteArray("server\n") << QStringLiteral("bad server line");
    QTest::newRow("missing script") << QByteArray("server absent.json\n") << QStringLiteral("cannot open");
    QTest::newRow("bad script") << QByteArray("server bad.json\n") << QStringLiteral("not JSON");
    QTest::newRow("unknown group") << QByteArray("server good.json im nosuchgroup\n")
                                   << QStringLiteral("no endpoint group nosuchgroup");
    QTest::newRow("not an HTTP group") << QByteArray("server good.json screenShare\n")
                                       << QStringLiteral("no endpoint group screenShare");
    QTest::newRow("two servers") << QByteArray("server good.json\nserver good.json\n")
                                 << QStringLiteral("one server line");
}

void TestHostServer::badServerLinesFail()
{
    QFETCH(QByteArray, session);
    QFETCH(QString, hint);
    // Both scripts exist in every row, so a row fails for its server line and not for a file left
    // out by accident. Only absent.json is never written. The text "[{" breaks off inside an
    // object and so is not JSON.
    writeFile(QStringLiteral("good.json"), "[]");
    writeFile(QStringLiteral("bad.json"), "[{");
    const QString path = writeFile(QStringLiteral("bad.session"), session);
    HostServer server(m_out, 100);
    QString error;
    QVERIFY(!server.startForSession(path, &error));
    QVERIFY2(error.contains(hint), qPrintable(error));
}

// A session without a server line is valid and starts, and the word server inside a comment does
// not count as one. Only the steps that need a server fail, and expectRequest then names the
// reason.
void TestHostServer::sessionWithoutServerHasNoRequests()
{
    const QString path = writeFile(QStringLiteral("plain.session"), "name X\n# server in a comment\n");
    HostServer server(m_out, 100);
    QString error;
    QVERIFY(server.startForSession(path, &error));
    QVERIFY(!server.serverStep({}, &error));
    QVERIFY(!server.expectRequest({QStringLiteral("/a")}, &error));
    QCOMPARE(error, QStringLiteral("the session has no server line"));
}

FRIENDMGR_TEST_MAIN(TestHostServer)
#include "tst_hostserver.moc"
