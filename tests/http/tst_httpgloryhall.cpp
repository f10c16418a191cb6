// The medal requests against the loopback server: path and body, the result of
// every status and reply shape with its business error, and the readers.

#include <QPointer>
#include <QSslConfiguration>
#include <QtTest>

#include "http/HttpGloryHall.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/HttpMonitorHooks.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

LoopbackReply reply(int status, const QByteArray &body)
{
    LoopbackReply r;
    r.status = status;
    r.body = body;
    return r;
}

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
    Outcome run(bool all, const QString &user);

    LoopbackHttpServer m_server;
    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
    QStringList m_errors;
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
    m_server.clearRequests();
    m_server.setDefaultReply(reply(200, "{\"code\":0}"));
    m_errors.clear();
    HttpMonitorHooks::setBusinessErrorHandler([this](const BusinessErrorRecord &r) { m_errors << r.message; });
}

void TestHttpGloryHall::cleanup()
{
    HttpMonitorHooks::setBusinessErrorHandler(nullptr);
    delete m_host;
    delete m_holder;
}

Outcome TestHttpGloryHall::run(bool all, const QString &user)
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
    [&] { QTRY_VERIFY_WITH_TIMEOUT(object.isNull(), 5000); }();
    QTest::qWait(20);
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

void TestHttpGloryHall::results_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("errors");
    const QByteArray two = R"({"code":0,"data":{"content":[{"userMedalId":"m1"},{"userMedalId":2}]}})";
    QTest::newRow("all, two") << true << 200 << two << true << 2 << QStringList();
    QTest::newRow("shown, two") << false << 200 << two << true << 2 << QStringList();
    QTest::newRow("code as text, empty data") << true << 200 << QByteArray(R"({"code":"0","data":{}})") << true << 0
                                              << QStringList();
    QTest::newRow("no code") << false << 200 << QByteArray("{}") << true << 0 << QStringList();
    QTest::newRow("code 1") << true << 200 << QByteArray(R"({"code":1,"data":{"content":[{}]}})") << false << 0
                            << QStringList();
    QTest::newRow("not JSON") << true << 200 << QByteArray("nope") << false << 0 << QStringList();
    QTest::newRow("data no object") << true << 200 << QByteArray(R"({"code":0,"data":[1]})") << false << 0
                                    << QStringList();
    QTest::newRow("content no array") << true << 200 << QByteArray(R"({"code":0,"data":{"content":{}}})") << false
                                      << 0 << QStringList();
    QTest::newRow("wear as text") << true << 200
                                  << QByteArray(R"({"code":0,"data":{"content":[{"wear":"true"}]}})") << false << 0
                                  << QStringList();
    QTest::newRow("text field object") << false << 200
                                       << QByteArray(R"({"code":0,"data":{"content":[{"medalSubName":{}}]}})")
                                       << false << 0 << QStringList();
    QTest::newRow("500") << true << 500 << QByteArray() << false << 0 << QStringList{"500"};
    QTest::newRow("480") << false << 480 << QByteArray() << false << 0 << QStringList();
}

void TestHttpGloryHall::results()
{
    QFETCH(bool, all);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(QStringList, errors);
    m_server.setDefaultReply(reply(status, body));
    const Outcome outcome = run(all, "u 1");
    QCOMPARE(outcome.emitted, 1);
    QCOMPARE(outcome.ok, ok);
    QCOMPARE(outcome.jid, QStringLiteral("u 1"));
    QCOMPARE(outcome.list.size(), count);
    QCOMPARE(m_errors, errors);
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
