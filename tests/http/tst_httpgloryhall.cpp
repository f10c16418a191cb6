// The medal requests against the loopback server: path and body, every status
// and reply shape to one result signal with its sign-on calls, HTTP record,
// business error and lines, and the readers.

#include <QPointer>
#include <QSslConfiguration>
#include <QtTest>

#include "env/LogLine.h"
#include "http/HttpGloryHall.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/HttpMonitorBridge.h"
#include "http/core/HttpMonitorHooks.h"
#include "http/core/MonitorErrorData.h"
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

// How a request ends: the server's answer, the session's own abort (it gives
// up before the delayed answer), or the object's own timer firing first.
enum class Road { Answer, SessionAbort, OwnTimer };

struct Outcome {
    int emitted = 0;
    bool ok = false;
    QString jid;
    QList<MedaInfoData> list;
};

} // namespace

class TestHttpGloryHall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wire_pathAndBody();
    void results_data();
    void results();
    void readers_fields();

private:
    Outcome run(bool all, const QString &user, Road road = Road::Answer);

    LoopbackHttpServer m_server;
    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
    LogCapture *m_log = nullptr;
    QList<HttpExchangeRecord> m_exchanges;
    QList<BusinessErrorRecord> m_businessErrors;
};

void TestHttpGloryHall::initTestCase()
{
    // The medal endpoints speak https in every environment.
    QVERIFY(m_server.listenPlainAndTls());
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(tls.caCertificates() + LoopbackHttpServer::caCertificates());
    QSslConfiguration::setDefaultConfiguration(tls);
    QVERIFY(LoopbackCatalogue::pointAt(m_server.port()));
}

void TestHttpGloryHall::init()
{
    m_host = new TestHostContext;
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_holder = new CPassportLoginServer;
    m_host->context().setPassportLoginServer(m_holder);
    m_log = new LogCapture(&m_host->context());
    m_server.clearRequests();
    m_server.setDefaultReply(reply(200, "{\"code\":0}"));
    CHttpSession::setDefaultTimeout(10000);
    m_exchanges.clear();
    m_businessErrors.clear();
    HttpMonitorHooks::setExchangeHandler([this](const HttpExchangeRecord &r) { m_exchanges << r; });
    HttpMonitorHooks::setBusinessErrorHandler([this](const BusinessErrorRecord &r) { m_businessErrors << r; });
}

void TestHttpGloryHall::cleanup()
{
    HttpMonitorHooks::setExchangeHandler(nullptr);
    HttpMonitorHooks::setBusinessErrorHandler(nullptr);
    delete m_log;
    m_log = nullptr;
    delete m_host;
    delete m_holder;
}

Outcome TestHttpGloryHall::run(bool all, const QString &user, Road road)
{
    Outcome outcome;
    auto *hall = new HttpGloryHall;
    QPointer<HttpGloryHall> object = hall;
    auto record = [&outcome](bool ok, const QString &jid, const QList<MedaInfoData> &list) {
        ++outcome.emitted;
        outcome.ok = ok;
        outcome.jid = jid;
        outcome.list = list;
    };
    connect(hall, &HttpGloryHall::signal_getConfigShowMedalsFinished, this, [&, all](bool ok, QString j, QList<MedaInfoData> l) {
        QVERIFY(!all);
        record(ok, j, l);
    });
    connect(hall, &HttpGloryHall::signal_getAllMedalsByPageFinished, this, [&, all](bool ok, QString j, QList<MedaInfoData> l) {
        QVERIFY(all);
        record(ok, j, l);
    });
    if (all)
        hall->getAllMedalsByPage(user, 2, 20);
    else
        hall->getConfigShowMedals(user);
    if (road == Road::OwnTimer) {
        // The object's timer fires while the session still waits, as it does
        // when a request waits in the session's queue.
        [&] { QTRY_COMPARE(m_server.requests().size(), 1); }();
        QMetaObject::invokeMethod(hall, "slot_timeout");
    }
    [&] { QTRY_VERIFY_WITH_TIMEOUT(object.isNull(), 5000); }();
    QTest::qWait(road == Road::Answer ? 20 : 850);
    return outcome;
}

void TestHttpGloryHall::wire_pathAndBody()
{
    run(true, "a b&c");
    run(false, "u1@im");
    QCOMPARE(m_server.requests().size(), 2);
    const LoopbackRequest all = m_server.requests().at(0);
    QCOMPARE(all.path, QStringLiteral("/center/medal/getAllMedalsByPage.do"));
    QCOMPARE(all.body, QByteArray("userId=a%20b%26c&pageNo=2&resourceType=1&pageSize=20"));
    QCOMPARE(all.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY(all.header("User-Agent") != "PcClient");
    const LoopbackRequest shown = m_server.requests().at(1);
    QCOMPARE(shown.path, QStringLiteral("/center/medal/getConfigShowMedals.do"));
    QCOMPARE(shown.body, QByteArray("userId=u1%40im"));
}

Q_DECLARE_METATYPE(Road)

// Each status and reply of the medal table as a user sees it: the one signal,
// the sign-on calls, the sends, the HTTP record, the business error and the
// lines of the class and of the frame.
void TestHttpGloryHall::results_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<Road>("road");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("overdues");
    QTest::addColumn<int>("recordStatus"); // -1: no HTTP record
    QTest::addColumn<int>("recordError");
    QTest::addColumn<QStringList>("errors"); // the business errors' details
    QTest::addColumn<QStringList>("lines");  // every INFO-or-above line of the class and the frame
    const QByteArray two = R"({"code":0,"data":{"content":[{"userMedalId":"m1"},{"userMedalId":2}]}})";
    const QString failed = QString::fromUtf8("HttpGloryHall::slot_requestFinished ERROR,荣耀殿堂操作失败表情,statusCode=");
    const QString allNotJson = QString::fromUtf8("HttpGloryHall::resolveGetAllMedalsByPageJson Error,json解析失败,");
    const QString shownNotJson = QString::fromUtf8("HttpGloryHall::resolveGetMedalDetailByPageJson Error,json解析失败,");
    const int none = 0;
    const auto answer = [&](const char *name, bool all, int status, const QByteArray &body, bool ok, int count,
                            int error, const QStringList &errors, const QStringList &lines, int overdues = 0) {
        QTest::newRow(name) << all << Road::Answer << status << body << ok << count << overdues << status << error
                            << errors << lines;
    };
    answer("all, two", true, 200, two, true, 2, none, {}, {});
    answer("shown, two", false, 200, two, true, 2, none, {}, {});
    answer("code as text, empty data", true, 200, R"({"code":"0","data":{}})", true, 0, none, {}, {});
    answer("no code", false, 200, "{}", true, 0, none, {}, {});
    answer("code 1 records nothing", true, 200, R"({"code":1,"data":{"content":[{}]}})", false, 0, none, {}, {});
    answer("all, not JSON", true, 200, "nope", false, 0, none, {}, {allNotJson});
    answer("shown, not JSON", false, 200, "", false, 0, none, {}, {shownNotJson});
    answer("data no object", true, 200, R"({"code":0,"data":[1]})", false, 0, none, {}, {});
    answer("content no array", true, 200, R"({"code":0,"data":{"content":{}}})", false, 0, none, {}, {});
    answer("wear as text", true, 200, R"({"code":0,"data":{"content":[{"wear":"true"}]}})", false, 0, none, {}, {});
    answer("text field object", false, 200, R"({"code":0,"data":{"content":[{"medalSubName":{}}]}})", false, 0, none,
           {}, {});
    answer("all, 500", true, 500, "", false, 0, int(QNetworkReply::InternalServerError), {"500"},
           {failed + "500,Type=1"});
    answer("shown, 302 is any other status", false, 302, "", false, 0, none, {"302"}, {failed + "302,Type=0"});
    answer("shown, 480 only tells the sign-on holder", false, 480, "", false, 0,
           int(QNetworkReply::UnknownContentError), {}, {}, 1);
    QTest::newRow("all, session abort") << true << Road::SessionAbort << 200 << QByteArray("{\"code\":0}") << false << 0
                                        << 0 << 0 << int(QNetworkReply::OperationCanceledError) << QStringList{"0"}
                                        << QStringList{failed + "0,Type=1"};
    QTest::newRow("shown, own timer") << false << Road::OwnTimer << 200 << QByteArray("{\"code\":0}") << false << 0 << 0
                                      << -1 << 0 << QStringList{"timeout"} << QStringList();
}

void TestHttpGloryHall::results()
{
    QFETCH(bool, all);
    QFETCH(Road, road);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(int, overdues);
    QFETCH(int, recordStatus);
    QFETCH(int, recordError);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, lines);
    if (road == Road::SessionAbort)
        CHttpSession::setDefaultTimeout(200);
    m_server.setDefaultReply(reply(status, body, road == Road::Answer ? 0 : 800));
    const Outcome outcome = run(all, "u 1", road);
    QCOMPARE(outcome.emitted, 1);
    QCOMPARE(outcome.ok, ok);
    QCOMPARE(outcome.jid, QStringLiteral("u 1"));
    QCOMPARE(outcome.list.size(), count);
    QCOMPARE(m_server.requests().size(), 1);

    LogCapture *capture = m_log;
    capture->sync();
    QCOMPARE(capture->count(0, "CPassportLoginServer::UserOverdue return direct."), overdues);
    QCOMPARE(capture->count(0, "CPassportLoginServer::ManualRefreshAuthID return direct."), 0);

    if (recordStatus < 0) {
        QCOMPARE(m_exchanges.size(), 0);
    } else {
        QCOMPARE(m_exchanges.size(), 1);
        const HttpExchangeRecord &record = m_exchanges.first();
        QCOMPARE(record.status, recordStatus);
        QCOMPARE(record.networkError, recordError);
        QCOMPARE(record.errorText.isEmpty(), recordError == 0);
        QVERIFY2(!record.errorText.contains(QString::fromUtf8("Http请求超时!")), qPrintable(record.errorText));
        QVERIFY(record.resCode.isEmpty());
        QVERIFY(record.errorCode.isEmpty());
    }

    // At the monitor a medal business error carries its detail and nothing else.
    QStringList details;
    for (const BusinessErrorRecord &error : m_businessErrors) {
        const MonitorErrorData record = HttpMonitorBridge::toErrorData(error);
        details << record.errorDetail;
        QVERIFY2(record.errorInterface.isEmpty(), qPrintable(record.errorInterface));
        QVERIFY2(record.errorCode.isEmpty(), qPrintable(record.errorCode));
        QVERIFY(record.module.isEmpty() && record.activityName.isEmpty());
    }
    QCOMPARE(details, errors);

    QStringList seen;
    for (const LogCapture::Line &line : capture->lines()) {
        if (line.level >= LogLine::Info && line.text.contains(QLatin1String("HttpGloryHall")))
            seen << line.text;
    }
    QCOMPARE(seen, lines);
}

void TestHttpGloryHall::readers_fields()
{
    Json::Value root;
    QVERIFY(SafeJson::parse(QByteArray(R"({"code":0,"data":{"content":[
        {"userMedalId":"m1","medalSubName":"金牌","medalObjectId":"o1","headObjectId":"h1","wear":true},
        {"userMedalId":7}]}})"), root));
    QList<MedaInfoData> all;
    QVERIFY(HttpGloryHall::resolveGetAllMedalsByPageJson(root, &all));
    QCOMPARE(all.size(), 2);
    QCOMPARE(all[0].userMedalId, QStringLiteral("m1"));
    QCOMPARE(all[0].medalSubName, QString::fromUtf8("金牌"));
    QCOMPARE(all[0].headObjectId, QStringLiteral("h1"));
    QVERIFY(all[0].medalObjectId.isEmpty());
    QVERIFY(all[0].wear);
    QCOMPARE(all[1].userMedalId, QStringLiteral("7"));
    QVERIFY(!all[1].wear); // no "wear": false
    QList<MedaInfoData> shown;
    QVERIFY(HttpGloryHall::resolveGetMedalDetailByPageJson(root, &shown));
    QCOMPARE(shown[0].medalObjectId, QStringLiteral("o1"));
    QVERIFY(shown[0].headObjectId.isEmpty());
    QVERIFY(!shown[0].wear);
}

FRIENDMGR_TEST_MAIN(TestHttpGloryHall)
#include "tst_httpgloryhall.moc"
