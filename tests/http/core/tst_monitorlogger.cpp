// The monitor logger against a loopback collector: when each kind of record is
// uploaded, one queued upload at a time, the failed-upload file and its re-send,
// time-outs, and what never reaches the collector in the clear.
#include "common/CommonFun.h"
#include "env/ServerUrls.h"
#include "http/core/CMonitorLogger.h"
#include "http/core/HttpMonitorLog.h"
#include "http/core/MonitorText.h"
#include "http/core/MonitorUploadForm.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QDomDocument>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

// Written to the settings in initTestCase and hashed again in perfUpload_carriesTheWholeBatch, so
// the expected signature follows from the same value.
const QString kKey = QStringLiteral("TestKey09");
// Paths as the collector sees them. The tests compare them with the recorded requests, and
// m_statuses is keyed by them.
const QString kPerf = QStringLiteral("/perfSDK.gif");
const QString kCustom = QStringLiteral("/customSDK.gif");
const QString kErrors = QStringLiteral("/businessErrorSDK4Json.gif");
const QString kCrash = QStringLiteral("/crashSDK.gif");
const QString kSampling = QStringLiteral("/httpSampling.gif");

using Scenario = std::function<void(CMonitorLogger &)>;

// Three fields decide how the logger rates the exchange: the HTTP status, errorCode for a failure
// of the network, and resCode for a code from the server. http("0", "99") is a network error,
// http("200", QString(), "20001") a refusal inside an exchange that went through.
MonitorHttpData http(const QString &status, const QString &errorCode = QString(), const QString &resCode = QString())
{
    MonitorHttpData record;
    record.url = QStringLiteral("https://im.example.test/center/isrv/listIsrv.do");
    record.statusCode = status;
    record.errorCode = errorCode;
    record.resCode = resCode;
    record.elapsed = record.length = QStringLiteral("12");
    return record;
}

MonitorCustomData custom(const QString &name = QStringLiteral("Event"))
{
    MonitorCustomData record;
    record.time = MonitorText::nowText();
    record.category = QStringLiteral("biz");
    record.name = name;
    return record;
}

MonitorErrorData error(const QString &detail = QStringLiteral("refused"))
{
    MonitorErrorData record;
    record.module = QStringLiteral("isrv");
    record.errorCode = QStringLiteral("pelto-isrv-20001");
    record.errorDetail = detail;
    return record;
}

// Builds a scenario without running it. Count and step are copied into the lambda, because the
// data rows outlive the expressions that made them; times(29, ok) adds its 29 records once
// batching() calls it.
Scenario times(int count, const Scenario &step)
{
    return [count, step](CMonitorLogger &logger) {
        for (int i = 0; i < count; ++i)
            step(logger);
    };
}

// Runs both on the same logger, in order, so the second meets whatever the first left waiting.
Scenario then(const Scenario &first, const Scenario &second)
{
    return [first, second](CMonitorLogger &logger) {
        first(logger);
        second(logger);
    };
}

Scenario addHttp(const MonitorHttpData &record)
{
    return [record](CMonitorLogger &logger) { logger.addHttpData(record); };
}

// A file that cannot be opened gives an empty document, so entryCount() returns 0 for it, just as
// for a list without entries.
QDomDocument readXml(const QString &path)
{
    QDomDocument document;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        document.setContent(&file);
    return document;
}

int entryCount(const QString &path)
{
    return readXml(path).documentElement().elementsByTagName(QStringLiteral("MonitorLog")).size();
}

} // namespace

// Lets QTest store a Scenario in a data column and QFETCH take it out. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Scenario)

class TestMonitorLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each test and also around each data row of
    // batching().
    void init();
    void cleanup();

    void batching_data();
    void batching();
    void perfUpload_carriesTheWholeBatch();
    void customMadeThirtiethIsSentTwice_secondEmpty();
    void flushAll_isSynchronousAndSamplesARun();
    void flushAll_keepsRecordsAddedDuringItsSends();
    void deviceRecord_valuesAndHashedToken();
    void uploadsSharingASignatureAreAllSent();
    void personalDataNeverReachesTheCollector();

    void oneQueuedUploadInFlight();
    void failedUpload_isWrittenToTheFile();
    void laterSuccess_resendsAndRemovesIt();
    void status204_countsAsFailure();
    void networkMarkedNotAccessible_isPostedAnyway();
    void timeoutWithLateReply_isOneReport();
    void timeoutWithLateReply_inTheLogger();
    void strikesAreCountedPerUpload();
    void damagedFile_isMovedAside();
    void fullFile_keepsTheFailureInMemoryOnly();
    void fileOfAnEarlierRun_isResentAfterASuccess();

private:
    std::unique_ptr<CMonitorLogger> newLogger();
    QStringList paths() const;
    QList<LoopbackRequest> requestsTo(const QString &path) const;
    void waitIdle(CMonitorLogger &logger);

    LoopbackHttpServer m_server;
    std::unique_ptr<TestHostContext> m_host;
    // Statuses to answer per path, in order; 200 once a path's list is used up.
    QHash<QString, QList<int>> m_statuses;
    // Read when a request arrives, so a change in the middle of a test applies to the requests
    // after it.
    int m_delayMs = 0;
    // Not reset between tests; each new logger therefore gets a folder number of its own.
    int m_folders = 0;
};

void TestMonitorLogger::initTestCase()
{
    QVERIFY(m_server.listen());
    const QString host = QStringLiteral("127.0.0.1:%1").arg(m_server.port());
    QDir().mkpath(QFileInfo(ServerUrls::userSettingsFile()).absolutePath());
    {
        // Both settings objects write to disk when the block ends, before the URLs are asked for
        // below. Sampling has an address key of its own.
        QSettings endpoints(ServerUrls::userSettingsFile(), QSettings::IniFormat);
        endpoints.setValue(QStringLiteral("monitorCollector/pre"), host);
        endpoints.setValue(QStringLiteral("monitorCollector/samplingPre"), host);
        QSettings monitor(MonitorUploadBodies::settingsFile(), QSettings::IniFormat);
        monitor.setValue(QStringLiteral("monitor/signingKey"), kKey);
    }
    m_host = std::make_unique<TestHostContext>();
    m_host->context().setEnvironment(2);
    // A failure in initTestCase keeps the tests from running, so none of them starts with uploads
    // aimed at another address.
    QCOMPARE(ServerUrls::getUrlPerfSDK(), m_server.baseUrl().toString() + kPerf);
    QCOMPARE(ServerUrls::getUrlHttpSampling(), m_server.baseUrl().toString() + kSampling);

    // The default reply is replaced as each request comes in, so it is chosen for that very
    // request. With m_statuses[kErrors] = {500}, the first error upload gets 500; the next finds
    // the list empty and gets 200.
    connect(&m_server, &LoopbackHttpServer::requestReceived, this, [this](const LoopbackRequest &request) {
        LoopbackReply reply;
        // operator[] adds an empty list for a path without an entry, which then leads to 200.
        QList<int> &statuses = m_statuses[request.path];
        reply.status = statuses.isEmpty() ? 200 : statuses.takeFirst();
        reply.delayMs = m_delayMs;
        m_server.setDefaultReply(reply);
    });
    // Well above the 300 ms delays of the ordinary tests. The two time-out tests lower it to 200,
    // and cleanup() raises it again.
    HttpMonitorLog::setTimeoutMsForTest(3000);
}

void TestMonitorLogger::init()
{
    m_server.clearRequests();
    m_statuses.clear();
    m_delayMs = 0;
    // A frozen clock lets the tests compare time texts literally: this moment is written
    // 20240305070809012.
    CommonFun::setCurrentDateTimeForTest(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 12)));
}

void TestMonitorLogger::cleanup()
{
    // Clock and time-out are static settings that outlive a logger. They are reset here because
    // cleanup() also runs after a test that failed halfway.
    CommonFun::setCurrentDateTimeForTest(QDateTime());
    HttpMonitorLog::setTimeoutMsForTest(3000);
}

// Each logger has its own folder, user1, user2 and so on, so failures left behind by one test are
// not re-sent by the logger of another.
std::unique_ptr<CMonitorLogger> TestMonitorLogger::newLogger()
{
    auto logger = std::make_unique<CMonitorLogger>();
    logger->setUserId(QStringLiteral("10001"));
    // Incremented before use, so m_folders still names the newest logger's folder afterwards;
    // failedUpload_isWrittenToTheFile relies on that.
    logger->setFailLogFolder(QStringLiteral("user%1").arg(++m_folders));
    return logger;
}

// Keeps order and repeats, so a comparison with an expected list also catches an extra upload or a
// swapped pair.
QStringList TestMonitorLogger::paths() const
{
    QStringList result;
    for (const LoopbackRequest &request : m_server.requests())
        result.append(request.path);
    return result;
}

QList<LoopbackRequest> TestMonitorLogger::requestsTo(const QString &path) const
{
    QList<LoopbackRequest> result;
    for (const LoopbackRequest &request : m_server.requests()) {
        if (request.path == path)
            result.append(request);
    }
    return result;
}

void TestMonitorLogger::waitIdle(CMonitorLogger &logger)
{
    // The macro runs the event loop while it polls, which is what lets the queued uploads proceed.
    // Ten seconds exceed the 3 s upload time-out. On failure it returns from waitIdle alone, and
    // the calling test goes on to its own checks.
    QTRY_VERIFY_WITH_TIMEOUT(logger.pendingCount() == 0 && !logger.isUploading(), 10000);
    // Deferred deletions of the finished uploads.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMonitorLogger::batching_data()
{
    // Each row holds actions on a fresh logger and the exact paths the collector must then have
    // seen, in order.
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QStringList>("uploads");

    const Scenario ok = addHttp(http("200"));
    const Scenario addCustom = [](CMonitorLogger &logger) { logger.addCustom(custom()); };
    MonitorHttpData longRecord = http("200");
    // Each URL exceeds 7000 characters, so two records come to about 14000 and three to about
    // 21000; the size limit is expected between these, long before 30 records.
    longRecord.url += QStringLiteral("/") + QString(7000, QLatin1Char('a'));

    QTest::newRow("29 HTTP records wait") << times(29, ok) << QStringList();
    QTest::newRow("the 30th HTTP record sends the perf batch") << times(30, ok) << QStringList{kPerf};
    // An error does not wait for a full batch: the exchange also becomes a custom record, and the
    // custom batch goes out ahead of the perf batch.
    QTest::newRow("HTTP 500: custom, then perf") << addHttp(http("500")) << QStringList{kCustom, kPerf};
    QTest::newRow("HTTP 399 is no error") << addHttp(http("399")) << QStringList();
    QTest::newRow("network error") << addHttp(http("0", "99")) << QStringList{kCustom, kPerf};
    QTest::newRow("server code") << addHttp(http("200", QString(), "20001")) << QStringList{kCustom, kPerf};
    // Here the failing record itself completes the count: the full batch is sent, and neither a
    // custom upload nor a second perf upload follows.
    QTest::newRow("an error as the 30th record only fills the batch")
        << then(times(29, ok), addHttp(http("500"))) << QStringList{kPerf};
    // The event made from the 500 is custom record number 30 and sends the full batch. The error
    // then sends the custom batch once more, now empty, and the perf batch after it.
    QTest::newRow("its custom record being the 30th: custom twice, then perf")
        << then(times(29, addCustom), addHttp(http("500"))) << QStringList{kCustom, kCustom, kPerf};
    QTest::newRow("two long records wait") << times(2, addHttp(longRecord)) << QStringList();
    QTest::newRow("a third long record reaches the encoded limit") << times(3, addHttp(longRecord))
                                                                    << QStringList{kPerf};
    QTest::newRow("29 custom records wait") << times(29, addCustom) << QStringList();
    QTest::newRow("30 custom records") << times(30, addCustom) << QStringList{kCustom};
    QTest::newRow("30 perf records") << times(30, [](CMonitorLogger &logger) { logger.addPerf(MonitorPerfData()); })
                                     << QStringList{kPerf};
    QTest::newRow("30 run records") << times(30, [](CMonitorLogger &logger) { logger.slot_runTimeout(); })
                                    << QStringList{kPerf};
    // 10 + 10 + 10 make one batch of 30, which shows a single count over the three kinds.
    QTest::newRow("HTTP, perf and run records share the count")
        << then(then(times(10, ok), times(10, [](CMonitorLogger &logger) { logger.addPerf(MonitorPerfData()); })),
                times(10, [](CMonitorLogger &logger) { logger.addRun(MonitorRunData()); }))
        << QStringList{kPerf};
    QTest::newRow("business errors go at once")
        << times(3, [](CMonitorLogger &logger) { logger.addBusinessError(error()); })
        << QStringList{kErrors, kErrors, kErrors};
    QTest::newRow("a crash goes at once") << Scenario([](CMonitorLogger &logger) { logger.addCrash(MonitorCrashData()); })
                                          << QStringList{kCrash};
    QTest::newRow("sampling") << Scenario([](CMonitorLogger &logger) { logger.uploadHttpSampling(); })
                              << QStringList{kSampling};
    // A flush sends a perf upload even with nothing waiting, but no custom upload. The next row
    // has both, perf first.
    QTest::newRow("flush of an empty logger") << Scenario([](CMonitorLogger &logger) { logger.flushAll(); })
                                              << QStringList{kPerf};
    QTest::newRow("flush of waiting batches")
        << then(then(ok, addCustom), [](CMonitorLogger &logger) { logger.flushAll(); }) << QStringList{kPerf, kCustom};
    QTest::newRow("switched off, nothing is kept or sent")
        << Scenario([](CMonitorLogger &logger) {
               logger.setEnabled(false);
               logger.addBusinessError(error());
               logger.addCrash(MonitorCrashData());
               for (int i = 0; i < 30; ++i) {
                   logger.addHttpData(http("500"));
                   logger.addCustom(custom());
               }
               // Switching on again before the flush matters: records that had merely been held
               // back would now show up as a custom upload. The one perf upload is the flush's
               // own.
               logger.setEnabled(true);
               logger.flushAll();
           })
        << QStringList{kPerf};
}

void TestMonitorLogger::batching()
{
    QFETCH(Scenario, scenario);
    QFETCH(QStringList, uploads);

    auto logger = newLogger();
    scenario(*logger);
    // Uploads are sent from a queue, so paths() could be incomplete before the logger is idle.
    waitIdle(*logger);
    QCOMPARE(paths(), uploads);
    QCOMPARE(logger->failedCount(), 0);
}

void TestMonitorLogger::perfUpload_carriesTheWholeBatch()
{
    auto logger = newLogger();
    for (int i = 0; i < 30; ++i)
        logger->addHttpData(http("200"));
    waitIdle(*logger);
    QCOMPARE(requestsTo(kPerf).size(), 1);
    const QString body = QString::fromUtf8(requestsTo(kPerf).first().body);
    const QString httpData = body.section(QStringLiteral("&http_data="), 1).section(QLatin1Char('&'), 0, 0);
    // 30 records have 29 separators between them; "%23%40%23" is "#@#" percent-encoded.
    QCOMPARE(httpData.count(QStringLiteral("%23%40%23")), 29);
    QVERIFY(body.contains(QStringLiteral("&run_data=&")));
    // Without run records the signature is the MD5 of the key alone. section() with -1 takes the
    // text behind the last "sign=", which ends the body.
    QCOMPARE(body.section(QStringLiteral("sign="), -1), HttpMonitorLog::md5Hex(kKey));
    QCOMPARE(requestsTo(kPerf).first().header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY(requestsTo(kPerf).first().header("Cookie").isEmpty());
}

// Follows the batching row with the doubled custom upload into the bodies: 29 events plus the
// HttpCustom event give 29 separators in the first upload, and the second has an empty
// custom_data.
void TestMonitorLogger::customMadeThirtiethIsSentTwice_secondEmpty()
{
    auto logger = newLogger();
    for (int i = 0; i < 29; ++i)
        logger->addCustom(custom());
    logger->addHttpData(http("500"));
    waitIdle(*logger);
    const QList<LoopbackRequest> customs = requestsTo(kCustom);
    QCOMPARE(customs.size(), 2);
    const QString first = QString::fromUtf8(customs.at(0).body);
    QCOMPARE(first.section(QStringLiteral("&custom_data="), 1).section(QLatin1Char('&'), 0, 0).count(
                 QStringLiteral("%23%40%23")),
             29);
    QVERIFY(first.contains(QStringLiteral("HttpCustom")));
    QVERIFY(QString::fromUtf8(customs.at(1).body).contains(QStringLiteral("&custom_data=&sign=")));
}

void TestMonitorLogger::flushAll_isSynchronousAndSamplesARun()
{
    auto logger = newLogger();
    logger->setRunField1(QStringLiteral("RF1"));
    logger->flushAll();
    // There is no waitIdle before this check: flushAll() has to return with the request already
    // made.
    QCOMPARE(paths(), QStringList{kPerf});
    const QString body = QString::fromUtf8(m_server.requests().first().body);
    const QString runData = body.section(QStringLiteral("&run_data="), 1).section(QLatin1Char('&'), 0, 0);
    QVERIFY2(runData.startsWith(QStringLiteral("20240305070809012%7CRF1%7C%7C%7C")), qPrintable(runData));
    // Six separators mean seven fields: the time, RF1 in second place, and five more.
    QCOMPARE(runData.count(QStringLiteral("%7C")), 6);

    m_server.clearRequests();
    // Switched off, the flush still sends its perf upload but takes no run sample.
    logger->setEnabled(false);
    logger->flushAll();
    QCOMPARE(paths(), QStringList{kPerf});
    QVERIFY(QString::fromUtf8(m_server.requests().first().body).contains(QStringLiteral("&run_data=&")));
    waitIdle(*logger);
}

void TestMonitorLogger::flushAll_keepsRecordsAddedDuringItsSends()
{
    auto logger = newLogger();
    logger->addCustom(custom(QStringLiteral("early")));
    m_delayMs = 300;
    CMonitorLogger *raw = logger.get();
    // The collector holds each reply for 300 ms, so this fires at 100 ms, while the flush waits
    // for its first one, the perf upload. The logger as context object cancels the shot if it is
    // destroyed first.
    QTimer::singleShot(100, raw, [raw] { raw->addCustom(custom(QStringLiteral("late"))); });
    logger->flushAll();
    // The late record is there before the custom upload starts, yet must not be in it. The second
    // flush below shows that it was kept and not dropped along with the batch already sent.
    QCOMPARE(paths(), (QStringList{kPerf, kCustom}));
    QVERIFY(QString::fromUtf8(requestsTo(kCustom).first().body).contains(QStringLiteral("early")));
    QVERIFY(!QString::fromUtf8(requestsTo(kCustom).first().body).contains(QStringLiteral("late")));

    m_server.clearRequests();
    m_delayMs = 0;
    logger->flushAll();
    QCOMPARE(requestsTo(kCustom).size(), 1);
    QVERIFY(QString::fromUtf8(requestsTo(kCustom).first().body).contains(QStringLiteral("late")));
}

void TestMonitorLogger::deviceRecord_valuesAndHashedToken()
{
    auto logger = newLogger();
    logger->setAppVersion(QStringLiteral("3.1.4"));
    const MonitorDeviceData &device = logger->deviceData();
    QCOMPARE(device.appId, QStringLiteral("ZelmarIM_PC"));
    QCOMPARE(device.clientType, QStringLiteral("PC"));
    QCOMPARE(device.producerName, QStringLiteral("Unknown"));
    QCOMPARE(device.deviceType, QStringLiteral("Unknown"));
    QCOMPARE(device.sdkVersion, QStringLiteral("2016.07"));
    QCOMPARE(device.clientOSVersion, CommonFun::getOSVersionName());
    QCOMPARE(device.userId, QStringLiteral("10001"));
    QCOMPARE(device.appVersion, QStringLiteral("3.1.4"));
    // No interface of this machine carries the Windows names.
    QCOMPARE(device.ip, QString());
    const QString mac = CMonitorLogger::getMacAddress();
    // The token is derived from the MAC address and must not show it. On a machine where no
    // address is found, the two checks on its form are skipped.
    QCOMPARE(device.deviceToken, CMonitorLogger::deviceTokenOf(mac));
    if (!mac.isEmpty()) {
        QCOMPARE(device.deviceToken.size(), 64);
        QVERIFY(!device.deviceToken.contains(mac));
    }
    // Rebuilding the device record must not lose a version that was set from outside.
    logger->refreshDeviceData();
    QCOMPARE(logger->deviceData().appVersion, QStringLiteral("3.1.4"));
}

void TestMonitorLogger::uploadsSharingASignatureAreAllSent()
{
    auto logger = newLogger();
    m_delayMs = 100;
    // Two perf uploads without run records carry the same signature.
    for (int i = 0; i < 60; ++i)
        logger->addHttpData(http("200"));
    // 60 records make two batches of 30, both still pending when the loop ends. A queue that told
    // uploads apart by signature would lose one of them.
    QCOMPARE(logger->pendingCount(), 2);
    waitIdle(*logger);
    const QList<LoopbackRequest> perfs = requestsTo(kPerf);
    QCOMPARE(perfs.size(), 2);
    QCOMPARE(QString::fromUtf8(perfs.at(0).body).section(QStringLiteral("sign="), -1),
             QString::fromUtf8(perfs.at(1).body).section(QStringLiteral("sign="), -1));
}

void TestMonitorLogger::personalDataNeverReachesTheCollector()
{
    auto logger = newLogger();
    MonitorHttpData record = http("500");
    // The secrets sit in a different field each time: query, form body, error text, custom item,
    // error detail, crash body. The phone numbers differ in their first three digits but share
    // 12345678, so one search finds whichever got through, while a masked 136****5678 does not
    // match.
    record.url = QStringLiteral("https://storage.example.com/obj/a.png?Signature=SIGSECRET&phone=13812345678");
    record.requestBody = QStringLiteral("mobile=13912345678&password=PWSECRET");
    record.errorInfo = QStringLiteral("Error transferring https://h.test/a?ticket=TKSECRET - call 13712345678");
    logger->addHttpData(record);
    MonitorCustomData event = custom();
    event.addItem(QStringLiteral("Phone"), QStringLiteral("13612345678"), QStringLiteral("S"));
    logger->addCustom(event);
    logger->addBusinessError(error(QStringLiteral("{\"tel\":\"13512345678\"}")));
    MonitorCrashData crash;
    crash.body = QStringLiteral("user 13412345678");
    logger->addCrash(crash);
    logger->flushAll();
    waitIdle(*logger);

    // One upload comes from the failed exchange at once; the other carries the Phone event at the
    // flush.
    QCOMPARE(requestsTo(kCustom).size(), 2);
    QByteArray all;
    for (const LoopbackRequest &request : m_server.requests()) {
        const QByteArray once = QByteArray::fromPercentEncoding(request.body);
        // Item values are encoded a second time inside the form, so the text is collected after
        // one decoding and again after two.
        all += once + '\n' + QByteArray::fromPercentEncoding(once) + '\n';
        if (request.path == kErrors) {
            // Split at the quotes, {"businessDataList" : "..." has the name at index 1 and the
            // Base64 value at index 3. Left undecoded, Base64 would hide a secret from the search
            // below.
            const QByteArray list = once.split('"').value(3);
            all += QByteArray::fromBase64(list, QByteArray::Base64UrlEncoding) + '\n';
        } else if (request.path == kCrash) {
            // In the crash body the Base64 text is the second field of crash_data, with '|'
            // between the fields.
            all += QByteArray::fromBase64(
                QString::fromUtf8(once).section(QStringLiteral("&crash_data="), 1).section('|', 1, 1).toLatin1()) + '\n';
        }
    }
    for (const char *secret : {"SIGSECRET", "PWSECRET", "TKSECRET", "12345678"})
        QVERIFY2(!all.contains(secret), secret);
    // These show that the decoding reached real content; without them an empty body would pass the
    // search above.
    QVERIFY(all.contains("https://storage.example.com/obj/a.png"));
    QVERIFY(all.contains("mobile=***&password=***"));
    QVERIFY(all.contains("136****5678"));
}

void TestMonitorLogger::oneQueuedUploadInFlight()
{
    auto logger = newLogger();
    m_delayMs = 300;
    QList<qint64> arrivals;
    QElapsedTimer clock;
    clock.start();
    // The lambda refers to locals of this test while the server lives on, hence the disconnect
    // before they go out of scope.
    auto connection = connect(&m_server, &LoopbackHttpServer::requestReceived, this,
                              [&](const LoopbackRequest &) { arrivals.append(clock.elapsed()); });
    for (int i = 0; i < 3; ++i)
        logger->addBusinessError(error(QStringLiteral("e%1").arg(i)));
    QCOMPARE(logger->pendingCount(), 3);
    QTest::qWait(150);
    // Half of the 300 ms delay has passed: the first upload is still unanswered, so the second
    // must not have been sent.
    QCOMPARE(m_server.requests().size(), 1);
    waitIdle(*logger);
    disconnect(connection);
    QCOMPARE(arrivals.size(), 3);
    // The next upload starts after the previous answer, about 300 ms later; 280 leaves some room
    // for timer inaccuracy.
    QVERIFY(arrivals.at(1) - arrivals.at(0) >= 280);
    QVERIFY(arrivals.at(2) - arrivals.at(1) >= 280);
    // Sent in the order they were made.
    for (int i = 0; i < 3; ++i) {
        const QByteArray body = m_server.requests().at(i).body;
        const QString list = QString::fromUtf8(body).section(QStringLiteral("\"businessDataList\" : \""), 1).section('"', 0, 0);
        QVERIFY(QByteArray::fromBase64(list.toLatin1(), QByteArray::Base64UrlEncoding).contains(QStringLiteral("e%1").arg(i).toUtf8()));
    }
}

void TestMonitorLogger::failedUpload_isWrittenToTheFile()
{
    auto logger = newLogger();
    // One 500 for the one upload. Nothing succeeds afterwards, so no re-send is started and the
    // entry stays in the file.
    m_statuses[kErrors] = {500};
    logger->addBusinessError(error());
    waitIdle(*logger);
    QCOMPARE(logger->failedCount(), 1);

    const QString path = logger->failLogFilePath();
    QVERIFY(path.endsWith(QStringLiteral("/FailMonitorLog/user%1/failMonitorLog.xml").arg(m_folders)));
    const QFile::Permissions ownerGroupOther = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The mask drops the bits Qt reports for the current user and leaves owner, group and others.
    // What remains has to be read and write for the owner alone.
    QCOMPARE(QFile::permissions(path) & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner);
    const QDomDocument document = readXml(path);
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("MonitorLogs"));
    const QDomElement entry = document.documentElement().firstChildElement();
    QCOMPARE(entry.tagName(), QStringLiteral("MonitorLog"));
    QCOMPARE(entry.attribute(QStringLiteral("url")), ServerUrls::getUrlBusinessErrorSDK4Json());
    QCOMPARE(entry.attribute(QStringLiteral("Async")), QStringLiteral("1"));
    // The entry keeps the body exactly as it was posted, so a re-send can post the same bytes,
    // signature included.
    QCOMPARE(entry.attribute(QStringLiteral("logData")), QString::fromUtf8(m_server.requests().first().body));
    QCOMPARE(entry.attribute(QStringLiteral("sign")), entry.attribute(QStringLiteral("logData")).section("sign=", -1));
    QVERIFY(!entry.attribute(QStringLiteral("id")).isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read as raw text because a parsed document no longer shows the layout: no XML declaration in
    // front, and an indentation of four.
    QVERIFY(file.readAll().startsWith("<MonitorLogs>\n    <MonitorLog "));
}

void TestMonitorLogger::laterSuccess_resendsAndRemovesIt()
{
    auto logger = newLogger();
    m_statuses[kErrors] = {500};
    logger->addBusinessError(error(QStringLiteral("first")));
    waitIdle(*logger);
    QCOMPARE(entryCount(logger->failLogFilePath()), 1);
    const QByteArray failedBody = m_server.requests().first().body;

    logger->addBusinessError(error(QStringLiteral("second")));
    waitIdle(*logger);
    // The three are the first error (500), the second (200), and then the first again, started by
    // that success.
    QCOMPARE(m_server.requests().size(), 3);
    QCOMPARE(m_server.requests().at(2).body, failedBody);
    QCOMPARE(logger->failedCount(), 0);
    QCOMPARE(entryCount(logger->failLogFilePath()), 0);
}

void TestMonitorLogger::status204_countsAsFailure()
{
    auto logger = newLogger();
    // Not the whole 2xx range counts as success: 204 is counted and stored like a 500.
    m_statuses[kSampling] = {204};
    logger->uploadHttpSampling();
    waitIdle(*logger);
    QCOMPARE(logger->failedCount(), 1);
    QCOMPARE(entryCount(logger->failLogFilePath()), 1);
}

void TestMonitorLogger::networkMarkedNotAccessible_isPostedAnyway()
{
    auto *upload = new HttpMonitorLog;
    // The upload deletes itself after its report, and the guard turns null when that happens.
    QPointer<HttpMonitorLog> guard(upload);
    auto *manager = upload->findChild<QNetworkAccessManager *>();
    QVERIFY(manager);
    // Qt refuses every request of a manager that judges the network down.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    manager->setNetworkAccessible(QNetworkAccessManager::NotAccessible);
    // Created before uploadLog(), so that an early signal is not missed. The spy keeps its list
    // after the upload is gone.
    QSignalSpy spy(upload, &HttpMonitorLog::signal_uploadFinished);
    upload->uploadLog(ServerUrls::getUrlPerfSDK(), QStringLiteral("a=1"), QStringLiteral("key-2"), true);
    // uploadLog() itself has to switch the manager back before it posts.
    QCOMPARE(manager->networkAccessible(), QNetworkAccessManager::Accessible);
    QT_WARNING_POP
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toBool(), true);
    QCOMPARE(spy.first().at(1).toString(), QStringLiteral("key-2"));
    QCOMPARE(paths(), QStringList{kPerf});
    QCOMPARE(m_server.requests().first().body, QByteArray("a=1"));
    QTRY_VERIFY(guard.isNull());
}

void TestMonitorLogger::timeoutWithLateReply_isOneReport()
{
    // The time-out strikes at 200 ms and the answer is due at 700 ms, so the failure is reported
    // with the reply still outstanding.
    HttpMonitorLog::setTimeoutMsForTest(200);
    m_delayMs = 700;
    auto *upload = new HttpMonitorLog;
    QPointer<HttpMonitorLog> guard(upload);
    QSignalSpy spy(upload, &HttpMonitorLog::signal_uploadFinished);
    upload->uploadLog(ServerUrls::getUrlPerfSDK(), QStringLiteral("a=1"), QStringLiteral("key-1"), true);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toBool(), false);
    QCOMPARE(spy.first().at(1).toString(), QStringLiteral("key-1"));
    QTRY_VERIFY(guard.isNull());
    // The collector answers after the time-out; nothing more is reported.
    QTest::qWait(900);
    // The late answer has been due for some time by now; neither a second report nor a repeated
    // request may have come of it.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_server.requests().size(), 1);
}

void TestMonitorLogger::timeoutWithLateReply_inTheLogger()
{
    // The same timing through the logger: one failure counted, one entry written, and the logger
    // free for the next upload.
    HttpMonitorLog::setTimeoutMsForTest(200);
    m_delayMs = 700;
    auto logger = newLogger();
    logger->addBusinessError(error());
    waitIdle(*logger);
    QTest::qWait(900);
    QCOMPARE(logger->failedCount(), 1);
    QCOMPARE(entryCount(logger->failLogFilePath()), 1);
    QVERIFY(!logger->isUploading());
}

void TestMonitorLogger::strikesAreCountedPerUpload()
{
    auto logger = newLogger();
    // E1 and E2 fail; E1's re-sends fail twice, then succeed; E2's first re-send fails.
    m_statuses[kErrors] = {500, 500, 500, 500, 200, 500};
    logger->addBusinessError(error(QStringLiteral("E1")));
    logger->addBusinessError(error(QStringLiteral("E2")));
    waitIdle(*logger);
    QCOMPARE(logger->failedCount(), 2);
    // Each sampling upload succeeds and starts re-sends. In rounds 1 and 2 E1 gets a 500. In round
    // 3 it gets 200, which lets E2 go next, and E2 gets a 500. With the two original sends this
    // makes six requests.
    for (int i = 0; i < 3; ++i) {
        logger->uploadHttpSampling();
        waitIdle(*logger);
    }
    QCOMPARE(requestsTo(kErrors).size(), 6);
    // E2 has one strike of its own and is kept.
    QCOMPARE(logger->failedCount(), 1);
    const QDomElement entry = readXml(logger->failLogFilePath()).documentElement().firstChildElement();
    // Request 1 is E2's original send, so a match proves that the remaining entry is E2 and not
    // E1.
    QCOMPARE(entry.attribute(QStringLiteral("logData")), QString::fromUtf8(requestsTo(kErrors).at(1).body));
    QCOMPARE(entryCount(logger->failLogFilePath()), 1);

    // Two more failed re-sends drop it.
    m_statuses[kErrors] = {500, 500};
    // Together with the one from before these are three failed re-sends, after which the upload is
    // given up in memory and in the file.
    for (int i = 0; i < 2; ++i) {
        logger->uploadHttpSampling();
        waitIdle(*logger);
    }
    QCOMPARE(logger->failedCount(), 0);
    QCOMPARE(entryCount(logger->failLogFilePath()), 0);
}

void TestMonitorLogger::damagedFile_isMovedAside()
{
    auto logger = newLogger();
    QDir().mkpath(logger->failLogFolderPath());
    {
        // The block closes the file, so its bytes are on disk before the logger comes to write a
        // failure.
        QFile damaged(logger->failLogFilePath());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("<MonitorLogs><MonitorLog sign=");
    }
    m_statuses[kErrors] = {500};
    logger->addBusinessError(error());
    waitIdle(*logger);
    // The new failure starts a fresh file with a single entry, while the unreadable one keeps its
    // bytes under another name.
    QCOMPARE(entryCount(logger->failLogFilePath()), 1);
    const QStringList aside = QDir(logger->failLogFolderPath())
                                  .entryList({QStringLiteral("failMonitorLog.xml.damaged-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(logger->failLogFolderPath() + '/' + aside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("<MonitorLogs><MonitorLog sign="));
}

void TestMonitorLogger::fullFile_keepsTheFailureInMemoryOnly()
{
    auto logger = newLogger();
    QDir().mkpath(logger->failLogFolderPath());
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("MonitorLogs"));
    document.appendChild(root);
    // Fills the file to its limit. No upload succeeds in this test, so these entries are not
    // re-sent and their number cannot drop.
    for (int i = 0; i < CMonitorLogger::kFailFileEntries; ++i) {
        QDomElement entry = document.createElement(QStringLiteral("MonitorLog"));
        entry.setAttribute(QStringLiteral("id"), QString::number(i));
        root.appendChild(entry);
    }
    {
        QFile file(logger->failLogFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document.toByteArray(4));
    }
    m_statuses[kErrors] = {500};
    logger->addBusinessError(error());
    waitIdle(*logger);
    // The failure is still counted, while the file holds as many entries as before.
    QCOMPARE(logger->failedCount(), 1);
    QCOMPARE(entryCount(logger->failLogFilePath()), CMonitorLogger::kFailFileEntries);
}

void TestMonitorLogger::fileOfAnEarlierRun_isResentAfterASuccess()
{
    auto logger = newLogger();
    QDir().mkpath(logger->failLogFolderPath());
    {
        QFile file(logger->failLogFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // This entry has no id, and its "&amp;" has to come back as '&' for the posted body to
        // match.
        file.write(QStringLiteral("<MonitorLogs>\n    <MonitorLog sign=\"abc\" logData=\"x=1&amp;sign=abc\" url=\"%1\" "
                                  "Async=\"1\"/>\n</MonitorLogs>\n")
                       .arg(ServerUrls::getUrlPerfSDK())
                       .toUtf8());
    }
    // The logger has had no failure of its own; the sampling success alone makes it read the file
    // and re-send the entry, which is then removed.
    logger->uploadHttpSampling();
    waitIdle(*logger);
    QCOMPARE(paths(), (QStringList{kSampling, kPerf}));
    QCOMPARE(m_server.requests().at(1).body, QByteArray("x=1&sign=abc"));
    QCOMPARE(logger->failedCount(), 0);
    QCOMPARE(entryCount(logger->failLogFilePath()), 0);
}

FRIENDMGR_TEST_MAIN(TestMonitorLogger)
#include "tst_monitorlogger.moc"
