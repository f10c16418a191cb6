// HttpShareFile against the loopback server: the path and body of every request
// with the addresses of "allurl.ini", the road of every status to exactly one
// result signal, the list reader on the examples and on wrong shapes.

#include <QPointer>
#include <QSettings>
#include <QtTest>

#include <memory>

#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "env/AllUrlSettings.h"
#include "env/ServerUrls.h"
#include "http/HttpShareFile.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/http/RequestTestBench.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

namespace {

const QString kDownPath = QStringLiteral("/groupshare/getFileList.do");
const QString kUpPath = QStringLiteral("/groupshare/share.do");
const QString kDelePath = QStringLiteral("/groupshare/deleteFile.do");

// Makes the call named by the row and returns the object.
HttpShareFile *call(const QString &request)
{
    auto *object = new HttpShareFile;
    if (request == "page")
        object->getMucPageFileInfos("a", "b", "room1@muc.test", "0", "20");
    else if (request == "search")
        object->searchFileInfos("a", "b", "room1@muc.test", "1", "20", "year plan");
    else if (request == "upload")
        object->uploadShareFile("a", "b", "D-9", "a&b=c.txt", "room1@muc.test", "1024");
    else
        object->deleteShareFile("a", "b", "room1@muc.test", "F-7");
    return object;
}

QString failureOf(const QString &request)
{
    if (request == "page")
        return QStringLiteral("signal_downPagefileInfosFailed");
    if (request == "search")
        return QStringLiteral("signal_searchfileInfosFailed");
    if (request == "upload")
        return QStringLiteral("signal_mucShareFileUploadFailed");
    return QStringLiteral("signal_deleteFailed");
}

QString pathOf(const QString &request)
{
    if (request == "upload")
        return kUpPath;
    if (request == "delete")
        return kDelePath;
    return kDownPath;
}

} // namespace

class TestHttpShareFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void wire_pathAndBody_data();
    void wire_pathAndBody();
    void uploadForm_keyOrder();
    void statusRoads_data();
    void statusRoads();
    void successSignals_data();
    void successSignals();
    void status302_refreshesSignOn_data();
    void status302_refreshesSignOn();
    void missingAddress_failsWithoutSending();
    void timeout_oneFailure_data();
    void timeout_oneFailure();
    void listReader_data();
    void listReader();

private:
    RequestTestBench m_bench;
    LoopbackHttpServer &m_server = m_bench.server;
};

void TestHttpShareFile::initTestCase()
{
    qRegisterMetaType<ShareFileMap>("ShareFileMap");
    QVERIFY(m_bench.start());
}

void TestHttpShareFile::cleanupTestCase()
{
    QSettings *settings = AllUrlSettings::instance()->settings();
    settings->remove("sharefiledown");
    settings->remove("sharefileup");
    settings->remove("sharefiledele");
    settings->sync();
}

void TestHttpShareFile::init()
{
    QSettings *settings = AllUrlSettings::instance()->settings();
    const QString base = m_server.baseUrl().toString();
    settings->setValue("sharefiledown/theurl", base + kDownPath);
    settings->setValue("sharefileup/theurl", base + kUpPath);
    settings->setValue("sharefiledele/theurl", base + kDelePath);
    m_bench.reset();
}

void TestHttpShareFile::cleanup()
{
    m_bench.finish();
}

void TestHttpShareFile::wire_pathAndBody_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("page") << "page" << QByteArray("groupid=room1%40muc.test&index=0&page=20&value=");
    QTest::newRow("search") << "search" << QByteArray("groupid=room1%40muc.test&index=1&page=20&value=year%20plan");
    QTest::newRow("upload") << "upload"
                            << QByteArray("filedownid=D-9&filename=a%26b%3Dc.txt&filesize=1024&groupid=room1%40muc.test");
    QTest::newRow("delete") << "delete" << QByteArray("fileid=F-7");
}

void TestHttpShareFile::wire_pathAndBody()
{
    QFETCH(QString, request);
    QFETCH(QByteArray, body);
    QPointer<HttpShareFile> object = call(request);
    QTRY_VERIFY(object.isNull());
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest seen = m_server.requests().first();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.path, pathOf(request));
    QCOMPARE(seen.body, body);
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY(seen.header("User-Agent") != "PcClient");
}

void TestHttpShareFile::uploadForm_keyOrder()
{
    QCOMPARE(HttpShareFile::makeUploadFormBody("d", QString::fromUtf8("计划 1"), "r@x", "9"),
             QStringLiteral("filedownid=d&filename=%E8%AE%A1%E5%88%92%201&filesize=9&groupid=r%40x"));
}

void TestHttpShareFile::statusRoads_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("logText");
    const QByteArray list = "{\"code\":0,\"pagecounts\":1,\"totalsize\":\"1\",\"data\":[{\"fileid\":\"f1\"}]}";
    QTest::newRow("page 200") << "page" << 200 << list << "signal_mucpageFileInfoRecved" << QString();
    QTest::newRow("page 200 code 5") << "page" << 200 << QByteArray("{\"code\":5}") << "signal_downPagefileInfosFailed"
                                     << "was error,errorCode=5";
    QTest::newRow("page not JSON") << "page" << 200 << QByteArray("<html>") << "signal_downPagefileInfosFailed"
                                   << "was error,errorCode= result=";
    QTest::newRow("page empty body") << "page" << 200 << QByteArray() << "signal_downPagefileInfosFailed" << QString();
    QTest::newRow("page 404") << "page" << 404 << QByteArray() << "signal_downPagefileInfosFailed"
                              << "http error,errorString=";
    QTest::newRow("page 480") << "page" << 480 << QByteArray() << "signal_downPagefileInfosFailed"
                              << "CPassportLoginServer::UserOverdue return direct.";
    QTest::newRow("page dropped") << "page" << 0 << QByteArray() << "signal_downPagefileInfosFailed"
                                  << "http error,errorString=";
    QTest::newRow("search 200") << "search" << 200 << list << "signal_searchFileInfoRecved" << QString();
    QTest::newRow("search 500") << "search" << 500 << QByteArray() << "signal_searchfileInfosFailed" << QString();
    QTest::newRow("upload 200") << "upload" << 200 << QByteArray("{\"code\":0,\"fileid\":\"S1\"}")
                                << "signal_mucShareFileUploadSuccess" << QString();
    QTest::newRow("upload code as text") << "upload" << 200 << QByteArray("{\"code\":\"0\"}")
                                         << "signal_mucShareFileUploadFailed" << QString();
    QTest::newRow("upload 480") << "upload" << 480 << QByteArray() << "signal_mucShareFileUploadFailed" << QString();
    QTest::newRow("delete 200") << "delete" << 200 << QByteArray("{\"code\":0}") << "signal_deleteSuccess" << QString();
    QTest::newRow("delete without code") << "delete" << 200 << QByteArray("{}") << "signal_deleteSuccess"
                                         << "reply without code";
    QTest::newRow("delete array") << "delete" << 200 << QByteArray("[0]") << "signal_deleteFailed" << QString();
    QTest::newRow("delete 500") << "delete" << 500 << QByteArray() << "signal_deleteFailed" << QString();
}

void TestHttpShareFile::statusRoads()
{
    QFETCH(QString, request);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, signal);
    QFETCH(QString, logText);
    LoopbackReply answer = RequestTestBench::reply(status, body);
    answer.dropConnection = status == 0;
    m_server.enqueue(pathOf(request), answer);
    QPointer<HttpShareFile> object = call(request);
    AllSignalsSpy log(object);
    QTRY_VERIFY(object.isNull());
    QTest::qWait(20);
    QCOMPARE(log.only(), signal);
    // Qt itself may repeat a request whose connection was dropped; the class never does.
    if (status != 0)
        QCOMPARE(m_server.requests().size(), 1);
    if (!logText.isEmpty())
        QVERIFY2(m_bench.log()->waitFor(0, logText), qPrintable(m_bench.log()->texts().join('\n')));
}

void TestHttpShareFile::successSignals_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("upload echoes the room, the new id and the download id")
        << "upload" << QByteArray("{\"code\":0,\"fileid\":\"S1\"}") << "signal_mucShareFileUploadSuccess"
        << QStringList{"room1@muc.test", "S1", "D-9"};
    QTest::newRow("upload without fileid") << "upload" << QByteArray("{\"code\":0}") << "signal_mucShareFileUploadSuccess"
                                           << QStringList{"room1@muc.test", "", "D-9"};
    QTest::newRow("upload failure") << "upload" << QByteArray("{\"code\":1}") << "signal_mucShareFileUploadFailed"
                                    << QStringList{"room1@muc.test", "D-9"};
    QTest::newRow("delete") << "delete" << QByteArray("{\"code\":0}") << "signal_deleteSuccess"
                            << QStringList{"room1@muc.test", "F-7"};
    QTest::newRow("delete failure") << "delete" << QByteArray("{\"code\":2}") << "signal_deleteFailed"
                                    << QStringList{"room1@muc.test", "F-7"};
    QTest::newRow("search failure") << "search" << QByteArray("x") << "signal_searchfileInfosFailed"
                                    << QStringList{"room1@muc.test"};
}

void TestHttpShareFile::successSignals()
{
    QFETCH(QString, request);
    QFETCH(QByteArray, body);
    QFETCH(QString, signal);
    QFETCH(QStringList, texts);
    m_server.enqueue(pathOf(request), RequestTestBench::reply(200, body));
    QPointer<HttpShareFile> object = call(request);
    AllSignalsSpy log(object);
    QTRY_VERIFY(object.isNull());
    QCOMPARE(log.only(), signal);
    QStringList seen;
    for (const QVariant &value : log.spy(qPrintable(signal)).first())
        seen << value.toString();
    QCOMPARE(seen, texts);
}

void TestHttpShareFile::status302_refreshesSignOn_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("refreshes");
    // "login": the sign-on login page of the test's environment.
    const QString login = QStringLiteral("login");
    const QString elsewhere = QStringLiteral("https://files.invalid/center/list.do");
    QTest::newRow("page to the sign-on page") << "page" << login << 1;
    QTest::newRow("page elsewhere") << "page" << elsewhere << 0;
    QTest::newRow("page without Location") << "page" << QString() << 0;
    QTest::newRow("search elsewhere") << "search" << elsewhere << 1;
    QTest::newRow("upload elsewhere") << "upload" << elsewhere << 1;
    QTest::newRow("delete without Location") << "delete" << QString() << 1;
}

void TestHttpShareFile::status302_refreshesSignOn()
{
    QFETCH(QString, request);
    QFETCH(QString, location);
    QFETCH(int, refreshes);
    if (location == QLatin1String("login"))
        location = ServerUrls::getUrlSsoLogin() + QStringLiteral("?service=im");
    QVERIFY(location.startsWith(QLatin1String("http")) || location.isEmpty());
    LoopbackReply answer = RequestTestBench::reply(302, QByteArray());
    if (!location.isEmpty())
        answer.headers.append({"Location", location.toUtf8()});
    m_server.enqueue(pathOf(request), answer);
    QPointer<HttpShareFile> object = call(request);
    AllSignalsSpy log(object);
    QTRY_VERIFY(object.isNull());
    QCOMPARE(log.only(), failureOf(request));
    QCOMPARE(m_server.requests().size(), 1);
    m_bench.log()->sync();
    QCOMPARE(m_bench.log()->count(0, "CPassportLoginServer::ManualRefreshAuthID return direct."), refreshes);
}

void TestHttpShareFile::missingAddress_failsWithoutSending()
{
    AllUrlSettings::instance()->settings()->remove("sharefiledele");
    QPointer<HttpShareFile> object = call("delete");
    AllSignalsSpy log(object);
    QTRY_VERIFY(object.isNull());
    QCOMPARE(log.only(), QStringLiteral("signal_deleteFailed"));
    QVERIFY(m_server.requests().isEmpty());
    QVERIFY(m_bench.log()->waitFor(LogLine::Error, "no usable address for sharefiledele/theurl"));
}

void TestHttpShareFile::timeout_oneFailure_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("type");
    QTest::newRow("page") << "page" << 2;
    QTest::newRow("search") << "search" << 2;
    QTest::newRow("upload") << "upload" << 1;
    QTest::newRow("delete") << "delete" << 3;
}

void TestHttpShareFile::timeout_oneFailure()
{
    QFETCH(QString, request);
    QFETCH(int, type);
    CHttpSession::setDefaultTimeout(500);
    m_server.enqueue(pathOf(request), RequestTestBench::reply(200, "{\"code\":0}", 1500));
    QPointer<HttpShareFile> object = call(request);
    AllSignalsSpy log(object);
    QTRY_VERIFY(object.isNull());
    QTest::qWait(1100);
    QCOMPARE(log.only(), failureOf(request));
    QCOMPARE(m_server.requests().size(), 1);
    m_bench.log()->sync();
    QCOMPARE(m_bench.log()->count(0, "time out. m_type="), 1);
    QCOMPARE(m_bench.log()->count(LogLine::Warn, "time out. m_type=" + QString::number(type)), 1);
}

void TestHttpShareFile::listReader_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("fileIds");
    QTest::newRow("empty data") << QByteArray("{\"code\":0,\"data\":[]}") << true << QStringList();
    QTest::newRow("skips elements without fileid, keeps order")
        << QByteArray("{\"code\":0,\"pagecounts\":3,\"totalsize\":12,\"data\":[{\"fileid\":\"b\"},{\"filename\":\"x\"},"
                      "{\"fileid\":\"\"},{\"fileid\":\"a\"},7]}")
        << true << QStringList{"b", "a"};
    QTest::newRow("numeric fileid as text") << QByteArray("{\"data\":[{\"fileid\":42}]}") << true << QStringList{"42"};
    QTest::newRow("data not an array") << QByteArray("{\"code\":0,\"data\":{\"fileid\":\"a\"}}") << false << QStringList();
    QTest::newRow("pagecounts as text") << QByteArray("{\"pagecounts\":\"2\",\"data\":[]}") << false << QStringList();
    QTest::newRow("top level array") << QByteArray("[{\"fileid\":\"a\"}]") << false << QStringList();
    QTest::newRow("object member read as text")
        << QByteArray("{\"data\":[{\"fileid\":{\"x\":1},\"size\":[1]},{\"fileid\":\"c\",\"size\":{}}]}") << true
        << QStringList{"c"};
}

void TestHttpShareFile::listReader()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(QStringList, fileIds);
    Json::Value root;
    QVERIFY(SafeJson::parse(json, root));
    ShareFileMap map;
    QCOMPARE(HttpShareFile::readFileList(root, "r1", map), ok);
    QStringList seen;
    for (const auto &file : map.value("r1"))
        seen << file.value("fileid").toString();
    QCOMPARE(seen, fileIds);
    QCOMPARE(map.isEmpty(), fileIds.isEmpty());
    if (!ok || fileIds.isEmpty())
        return;
    const auto files = map.value("r1");
    if (json.contains("pagecounts")) {
        for (const auto &file : files) {
            QCOMPARE(file.value("pagecounts").toString(), QStringLiteral("3"));
            QCOMPARE(file.value("totalfile").toString(), QStringLiteral("12"));
            QCOMPARE(file.size(), 9);
        }
    }
}

FRIENDMGR_TEST_MAIN(TestHttpShareFile)
#include "tst_httpsharefile.moc"
