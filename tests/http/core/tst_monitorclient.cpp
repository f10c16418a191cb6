// The monitor client: which logger it reaches (the host's, else the module's one),
// and the custom records that begin and end hand over through it.
#include "common/CommonFun.h"
#include "env/ServerUrls.h"
#include "common/SafeJson.h"
#include "http/core/CMonitorLogger.h"
#include "http/core/HttpMonitorBridge.h"
#include "http/core/HttpRequestFrame.h"
#include "http/core/MonitorCustomData.h"
#include "http/core/MonitorLogClient.h"
#include "http/core/MonitorText.h"
#include "http/core/MonitorUploadForm.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QSettings>

#include <memory>

namespace {

// A request class of one row, for the frame's monitor hooks.
class ProbeRequest : public HttpRequestFrame
{
public:
    using HttpRequestFrame::send;
};

// Matching is on the exact path and the server's order is kept, so at(0) and at(1) further down
// mean the first and the second arrival. With no match the list is empty, which is why the size is
// checked before first() is taken.
QList<LoopbackRequest> requestsTo(const LoopbackHttpServer &server, const QString &path)
{
    QList<LoopbackRequest> result;
    for (const LoopbackRequest &request : server.requests()) {
        if (request.path == path)
            result.append(request);
    }
    return result;
}

// Cuts the value out before decoding it, because decoded text may hold '&' itself. From
// "a=1&custom_data=x%7Cy&sign=z" the key custom_data gives "x|y". One layer of percent-encoding is
// removed, so item values encoded before the form was built stay encoded.
QString formValue(const LoopbackRequest &request, const QString &key)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(
        QString::fromUtf8(request.body).section(key + '=', 1).section('&', 0, 0).toLatin1()));
}

} // namespace

// Qt Test runs the slots in the order declared here, and there is no per-test init, so the user
// id, version and log folder set on the shared logger carry over from one test to the next.
class TestMonitorClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void instance_reachesTheHostsLogger();
    void withoutAHostLogger_oneModuleLoggerIsShared();
    void endTwice_secondRecordHasOnlyTheEndItems();
    void forwardsTheSettersToItsLogger();
    void requestFrame_refusalAndExchangeReachTheCollector();

private:
    // Members are destroyed in reverse order: the logger goes first, then the host context, then
    // the server.
    LoopbackHttpServer m_server;
    std::unique_ptr<TestHostContext> m_host;
    std::unique_ptr<CMonitorLogger> m_hostLogger;
};

void TestMonitorClient::initTestCase()
{
    // Listening comes first, as the port it yields goes into the settings below.
    QVERIFY(m_server.listen());
    LoopbackReply ok;
    m_server.setDefaultReply(ok);
    QDir().mkpath(QFileInfo(ServerUrls::userSettingsFile()).absolutePath());
    {
        // The block makes both QSettings write their values to disk on destruction, before the
        // logger is created and can look them up.
        QSettings endpoints(ServerUrls::userSettingsFile(), QSettings::IniFormat);
        endpoints.setValue(QStringLiteral("monitorCollector/pre"), QStringLiteral("127.0.0.1:%1").arg(m_server.port()));
        QSettings monitor(MonitorUploadBodies::settingsFile(), QSettings::IniFormat);
        monitor.setValue(QStringLiteral("monitor/signingKey"), QStringLiteral("TestKey09"));
    }
    m_host = std::make_unique<TestHostContext>();
    m_host->context().setEnvironment(2);
    m_hostLogger = std::make_unique<CMonitorLogger>();
    // The context gets a plain pointer; m_hostLogger stays the owner.
    m_host->context().setMonitorLogger(m_hostLogger.get());
}

void TestMonitorClient::cleanupTestCase()
{
    // Withdrawn here because m_hostLogger is destroyed before m_host, and the context would
    // otherwise still point to it.
    m_host->context().setMonitorLogger(nullptr);
}

void TestMonitorClient::instance_reachesTheHostsLogger()
{
    QCOMPARE(MonitorLogClient::instance()->logger(), m_hostLogger.get());
    QCOMPARE(MonitorLogClient::instance(), MonitorLogClient::instance());
    QCOMPARE(MonitorLogClient().logger(), m_hostLogger.get());
}

void TestMonitorClient::withoutAHostLogger_oneModuleLoggerIsShared()
{
    m_host->context().setMonitorLogger(nullptr);
    const MonitorLogClient first;
    const MonitorLogClient second;
    // Put back before the checks: a failing QVERIFY leaves the function at once, and the later
    // tests need the host's logger in place.
    m_host->context().setMonitorLogger(m_hostLogger.get());
    QVERIFY(first.logger());
    QVERIFY(first.logger() != m_hostLogger.get());
    QCOMPARE(second.logger(), first.logger());
    // The instance keeps the logger it found first.
    QCOMPARE(MonitorLogClient::instance()->logger(), m_hostLogger.get());
}

void TestMonitorClient::endTwice_secondRecordHasOnlyTheEndItems()
{
    MonitorLogClient::instance()->setUserId(QStringLiteral("u7"));
    CommonFun::setCurrentDateTimeForTest(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 12)));
    MonitorCustomData custom;
    custom.begin(QStringLiteral("biz"), QStringLiteral("FileUpload"));
    QCOMPARE(custom.items, (QStringList{"ZM:u7:S", "BeginTime:20240305070809012:T"}));
    QCOMPARE(custom.time, QStringLiteral("20240305070809012"));
    custom.addItem(QStringLiteral("Size"), QStringLiteral("10"), QStringLiteral("D"));
    // The clock moves from 07:08:09.012 to 07:08:10.262, so the expected Length is 1250 ms.
    CommonFun::setCurrentDateTimeForTest(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 10, 262)));
    // Handing over clears the items but leaves time, category and name, so the second end() still
    // yields a complete prefix, followed by EndTime and Length alone.
    custom.end();
    QVERIFY(custom.items.isEmpty());
    custom.end();
    CommonFun::setCurrentDateTimeForTest(QDateTime());

    // Cleared after both records exist, so that the requests counted below come from the flush.
    // Two records are far below a full batch and still wait in the logger.
    m_server.clearRequests();
    MonitorLogClient::instance()->flushAll();
    QList<LoopbackRequest> customs;
    for (const LoopbackRequest &request : m_server.requests()) {
        if (request.path == QLatin1String("/customSDK.gif"))
            customs.append(request);
    }
    QCOMPARE(customs.size(), 1);
    const QString batch = QString::fromUtf8(QByteArray::fromPercentEncoding(
        QString::fromUtf8(customs.first().body).section(QStringLiteral("&custom_data="), 1).section('&', 0, 0).toLatin1()));
    // Records in a batch are joined with "#@#", the items inside a record with "#$#", and time,
    // category, name and item list with '|'.
    const QStringList records = batch.split(QStringLiteral("#@#"));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0), QStringLiteral("20240305070809012|biz|FileUpload|ZM:u7:S#$#BeginTime:20240305070809012:T"
                                           "#$#Size:10:D#$#EndTime:20240305070810262:T#$#Length:1250:D"));
    QCOMPARE(records.at(1), QStringLiteral("20240305070809012|biz|FileUpload|EndTime:20240305070810262:T"
                                           "#$#Length:1250:D"));
}

void TestMonitorClient::forwardsTheSettersToItsLogger()
{
    MonitorLogClient *client = MonitorLogClient::instance();
    client->setUserId(QStringLiteral("u9"));
    client->setAppVersion(QStringLiteral("9.9"));
    // Read from the logger itself rather than through the client, so the checks show that the
    // values arrived there.
    QCOMPARE(m_hostLogger->userId(), QStringLiteral("u9"));
    QCOMPARE(m_hostLogger->deviceData().userId, QStringLiteral("u9"));
    QCOMPARE(m_hostLogger->deviceData().appVersion, QStringLiteral("9.9"));
    client->setEnabled(false);
    QVERIFY(!m_hostLogger->isEnabled());
    // Switched on again for the next test, since a disabled logger drops what it is given.
    client->setEnabled(true);
    client->setFailLogFolder(QStringLiteral("acct"));
    QVERIFY(m_hostLogger->failLogFilePath().endsWith(QStringLiteral("/FailMonitorLog/acct/failMonitorLog.xml")));
}

void TestMonitorClient::requestFrame_refusalAndExchangeReachTheCollector()
{
    HttpMonitorBridge::install();
    const QString url = m_server.baseUrl().toString() + QStringLiteral("/center/probe/run.do");
    LoopbackReply refused;
    // No status is set, so this reply goes out as HTTP 200, and the refusal lies in the body's
    // code alone.
    refused.body = "{\"code\":7,\"msg\":\"refused for 13912345678\"}";
    m_server.enqueue(QStringLiteral("/center/probe/run.do"), refused);
    LoopbackReply broken;
    broken.status = 500;
    m_server.enqueue(QStringLiteral("/center/probe/run.do"), broken);
    m_server.clearRequests();

    // The server's code 7 is mapped to "pelto-probe-20001": the business error carries the mapped
    // text, the custom event the plain 7.
    const HttpRequestRow row = HttpRequestRow::conventional("ProbeRequest::run", nullptr)
                                   .monitor(QStringLiteral("probe"), QStringLiteral("Probing"))
                                   .serverErrorCode(7, QStringLiteral("pelto-probe-20001"));
    int results = 0;
    // One exchange at a time: waiting for each result ties the first send to the refusal and the
    // second to the 500.
    for (int i = 0; i < 2; ++i) {
        auto *probe = new ProbeRequest;
        probe->send(row, HttpForm{{"mobile", "13812345678"}, {"password", "secret"}},
                    [&results](const HttpResult &) { ++results; }, url);
        QTRY_COMPARE(results, i + 1);
    }

    // The refusal is uploaded at once, with the row's names and the server's message masked.
    QTRY_COMPARE(requestsTo(m_server, QStringLiteral("/businessErrorSDK4Json.gif")).size(), 1);
    const QString errorBody =
        QString::fromUtf8(requestsTo(m_server, QStringLiteral("/businessErrorSDK4Json.gif")).first().body);
    Json::Value sent;
    // The JSON stands in the form without percent-encoding. The list inside it is Base64 text in
    // the URL alphabet, which holds a JSON document of its own.
    QVERIFY(SafeJson::parse(errorBody.section(QStringLiteral("businessError_json_data="), 1).section(QStringLiteral("&sign="), 0, 0), sent));
    Json::Value list;
    QVERIFY(SafeJson::parse(QByteArray::fromBase64(SafeJson::getText(sent, "businessDataList").toLatin1(),
                                                   QByteArray::Base64UrlEncoding),
                            list));
    const Json::Value &error = SafeJson::element(list, 0);
    QCOMPARE(SafeJson::getText(error, "errorCode"), QStringLiteral("pelto-probe-20001"));
    QCOMPARE(SafeJson::getText(error, "module"), QStringLiteral("probe"));
    QCOMPARE(SafeJson::getText(error, "activityName"), QStringLiteral("Probing"));
    QCOMPARE(SafeJson::getText(error, "errorInterface"), url);
    // The mask keeps the first three and the last four digits: 13912345678 becomes 139****5678.
    QCOMPARE(SafeJson::getText(error, "errorDetail"), QStringLiteral("refused for 139****5678"));

    // Each failed exchange becomes an "HttpCustom" event with the form's values masked:
    // the refusal with the server's code and message, the 500 with its status.
    QTRY_COMPARE(requestsTo(m_server, QStringLiteral("/customSDK.gif")).size(), 2);
    const QString refusal = formValue(requestsTo(m_server, QStringLiteral("/customSDK.gif")).at(0),
                                      QStringLiteral("custom_data"));
    QVERIFY2(refusal.contains(QStringLiteral("HttpCustom")), qPrintable(refusal));
    QVERIFY2(refusal.contains(QStringLiteral("ResCode:7:S")), qPrintable(refusal));
    // The value is percent-encoded before it joins the record, so its text cannot be taken for a
    // separator; formValue has undone the outer encoding only.
    QVERIFY2(refusal.contains(QStringLiteral("ErrorString:") +
                              MonitorText::percentEncode(QStringLiteral("refused for 139****5678")) + QStringLiteral(":S")),
             qPrintable(refusal));
    const QString custom = formValue(requestsTo(m_server, QStringLiteral("/customSDK.gif")).at(1),
                                     QStringLiteral("custom_data"));
    QVERIFY2(custom.contains(QStringLiteral("HttpCustom")), qPrintable(custom));
    QVERIFY2(custom.contains(QStringLiteral("StatusCode:500:D")), qPrintable(custom));
    QVERIFY2(!custom.contains(QStringLiteral("ResCode")), qPrintable(custom));
    // Decoded once more, this is "mobile=***&password=***": the field names stay and the values
    // are replaced.
    QVERIFY2(custom.contains(QStringLiteral("RequestBody:mobile%3D%2A%2A%2A%26password%3D%2A%2A%2A:S")), qPrintable(custom));

    // Both exchanges travel in the perf uploads (each failed one starts an upload,
    // one at a time), once everything is sent.
    QTRY_VERIFY(!requestsTo(m_server, QStringLiteral("/perfSDK.gif")).isEmpty());
    MonitorLogClient::instance()->flushAll();
    QTRY_VERIFY(m_hostLogger->pendingCount() == 0 && !m_hostLogger->isUploading());
    // The two exchanges may share one upload or be split over several, so the values are joined
    // first; a count of 1 then shows that neither is missing or sent twice.
    QString httpData;
    for (const LoopbackRequest &request : requestsTo(m_server, QStringLiteral("/perfSDK.gif")))
        httpData += formValue(request, QStringLiteral("http_data"));
    QCOMPARE(httpData.count(url + QStringLiteral("||200|")), 1);
    QCOMPARE(httpData.count(url + QStringLiteral("||500|")), 1);
}

FRIENDMGR_TEST_MAIN(TestMonitorClient)
#include "tst_monitorclient.moc"
