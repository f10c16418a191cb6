// Failed requests as the monitor sees them, one request of each request family
// against the loopback server: a refusal in a 200 reply gives, in the families
// that record it, an HTTP record with the server's code and message and exactly
// one "HttpCustom" event with "ResCode" at the logger, and in the others none; a request that the session's abort ends is recorded with Qt's
// error in every family.

#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <memory>

#include "common/CommonFun.h"
#include "env/AllUrlSettings.h"
#include "env/ServerUrls.h"
#include "http/CHttpServiceNum.h"
#include "http/HttpContactFun.h"
#include "http/HttpDynamicFun.h"
#include "http/HttpFavorite.h"
#include "http/HttpHistoryMsg.h"
#include "http/HttpOpenPlatForm.h"
#include "http/HttpOrgFun.h"
#include "http/HttpProfileFun.h"
#include "http/HttpShareFile.h"
#include "http/core/CHttpSession.h"
#include "http/core/CMonitorLogger.h"
#include "http/core/HttpMonitorBridge.h"
#include "http/core/MonitorHttpData.h"
#include "http/core/MonitorText.h"
#include "http/core/MonitorUploadForm.h"
#include "plugin/HostContext.h"
#include "tests/http/RequestTestBench.h"
#include "tests/http/core/SessionPoolWarmUp.h"
#include "tests/support/TestEnvironment.h"

namespace {

const QString kShareDeletePath = QStringLiteral("/groupshare/deleteFile.do");
const QString kTimeoutText = QString::fromUtf8("Http请求超时!");
const QString kCustomPath = QStringLiteral("/customSDK.gif");

// One request of a family: where it posts, how it is started, the code its
// refusal carries, and whether its HTTP record carries the refusal (the
// families that file the record before the reply is read do not).
struct Family
{
    const char *tag;
    QString path;
    std::function<QObject *()> start;
    int refusalCode;
    bool recordsRefusal;
    bool recordsTransportError = true; // the HTTP record names Qt's error
};

DynamicRequestData feedRequest()
{
    DynamicRequestData data;
    data.strStatusId = QStringLiteral("4711");
    data.strStatusUid = QStringLiteral("owner");
    data.strParam1 = QStringLiteral("me");
    data.strCount = QStringLiteral("10");
    return data;
}

const QList<Family> &families()
{
    static const QList<Family> list{
        {"contacts", QStringLiteral("/center/roster/removeRosterItem.do"),
         [] {
             auto *object = new HttpContactFun;
             object->deleteFriend(QStringLiteral("u1"));
             return object;
         },
         5, true},
        {"profile", QStringLiteral("/center/user/getVCard.do"),
         [] {
             auto *object = new HttpProfileFun;
             object->getVcard(QStringLiteral("u1"), -3);
             return object;
         },
         -1209, true},
        {"organisation", QStringLiteral("/center/user/search.do"),
         [] {
             auto *object = new HttpOrgFun;
             object->fuzzySearch(QStringLiteral("li"), 0, 1, 10);
             return object;
         },
         -1215, false},
        {"service numbers", QStringLiteral("/center/isrv/getIsrvInfo.do"),
         [] {
             auto *object = new CHttpServiceNum;
             object->getServiceNumInfo(QStringLiteral("c1"), QStringLiteral("3"));
             return object;
         },
         3, true},
        {"feeds", QStringLiteral("/center/status/showById.do"),
         [] {
             auto *object = new HttpDynamicFun;
             object->getDynamicById(feedRequest(), 3);
             return object;
         },
         7, true},
        {"favourites", QStringLiteral("/center/favorites/removeFavorite.do"),
         [] {
             auto *object = new HttpFavorite;
             object->deleteFavorite(42);
             return object;
         },
         2, false},
        {"history", QStringLiteral("/center/message/checkMessageStatusList.do"),
         [] {
             auto *object = new HttpHistoryMsg;
             object->getNotReceiptMsgListSendResult(QStringLiteral("s9"), {QStringLiteral("a"), QStringLiteral("b")});
             return object;
         },
         9, false},
        {"shared files", kShareDeletePath,
         [] {
             auto *object = new HttpShareFile;
             object->deleteShareFile(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("room1@muc.test"),
                                     QStringLiteral("F-7"));
             return object;
         },
         4, false},
        {"open platform", QStringLiteral("/center/sysmsg/querySysMsgStatus.do"),
         [] {
             auto *object = new HttpOpenPlatForm;
             object->getAuthRequestStatus({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("T"));
             return object;
         },
         6, false, false},
    };
    return list;
}

void addFamilyRows()
{
    QTest::addColumn<int>("family");
    for (int i = 0; i < families().size(); ++i)
        QTest::newRow(families().at(i).tag) << i;
}

QByteArray refusalBody(int code)
{
    return QStringLiteral("{\"code\":%1,\"msg\":\"refused here\"}").arg(code).toUtf8();
}

// Runs the request until its object is released.
bool runToRelease(const Family &family, int timeoutMs = 5000)
{
    QPointer<QObject> object = family.start();
    for (int waited = 0; object && waited < timeoutMs; waited += 10)
        QTest::qWait(10);
    return object.isNull();
}

} // namespace

class TestRequestFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void refusal_recordCarriesTheServersCode_data();
    void refusal_recordCarriesTheServersCode();
    void refusal_oneResCodeEventAtTheLogger_data();
    void refusal_oneResCodeEventAtTheLogger();
    void sessionTimeout_recordsQtsError_data();
    void sessionTimeout_recordsQtsError();

private:
    QList<HttpExchangeRecord> exchangesTo(const QString &path) const;
    QStringList customBatches() const;

    RequestTestBench m_bench;
    std::unique_ptr<CMonitorLogger> m_logger;
};

void TestRequestFailures::initTestCase()
{
    QVERIFY(m_bench.start());
    // The collector and its signing key, before the catalogue is first read.
    {
        QSettings endpoints(ServerUrls::userSettingsFile(), QSettings::IniFormat);
        endpoints.setValue(QStringLiteral("monitorCollector/pre"),
                           QStringLiteral("127.0.0.1:%1").arg(m_bench.server.port()));
        QDir().mkpath(QFileInfo(MonitorUploadBodies::settingsFile()).absolutePath());
        QSettings monitor(MonitorUploadBodies::settingsFile(), QSettings::IniFormat);
        monitor.setValue(QStringLiteral("monitor/signingKey"), QStringLiteral("TestKey09"));
    }
    m_logger = std::make_unique<CMonitorLogger>();
    m_bench.reset();
    // A request held unanswered must not hold back a later one on the same network manager.
    QVERIFY(SessionPoolWarmUp::answerOnePerManager(m_bench.server.baseUrl().toString()));
}

void TestRequestFailures::cleanupTestCase()
{
    m_bench.finish();
    QSettings *settings = AllUrlSettings::instance()->settings();
    settings->remove(QStringLiteral("sharefiledele"));
    settings->sync();
}

void TestRequestFailures::init()
{
    QSettings *settings = AllUrlSettings::instance()->settings();
    settings->setValue(QStringLiteral("sharefiledele/theurl"), m_bench.server.baseUrl().toString() + kShareDeletePath);
    m_bench.reset();
    m_bench.server.clearReplies();
    CommonFun::getHostContext()->setMonitorLogger(m_logger.get());
}

void TestRequestFailures::cleanup()
{
    // Late answers of a time-out come and go before the next request.
    QTRY_VERIFY(m_logger->pendingCount() == 0 && !m_logger->isUploading());
    m_bench.finish();
}

QList<HttpExchangeRecord> TestRequestFailures::exchangesTo(const QString &path) const
{
    QList<HttpExchangeRecord> result;
    for (const HttpExchangeRecord &exchange : m_bench.exchanges) {
        if (exchange.url.endsWith(path))
            result << exchange;
    }
    return result;
}

// The custom batches the logger uploaded, percent-decoded once.
QStringList TestRequestFailures::customBatches() const
{
    QStringList batches;
    for (const LoopbackRequest &upload : m_bench.requestsTo(kCustomPath))
        batches << RequestTestBench::formValue(upload, QStringLiteral("custom_data"));
    return batches;
}

void TestRequestFailures::refusal_recordCarriesTheServersCode_data()
{
    addFamilyRows();
}

void TestRequestFailures::refusal_recordCarriesTheServersCode()
{
    QFETCH(int, family);
    const Family &f = families().at(family);
    m_bench.server.enqueue(f.path, RequestTestBench::reply(200, refusalBody(f.refusalCode)));
    QVERIFY(runToRelease(f));
    QCOMPARE(m_bench.requestsTo(f.path).size(), 1);

    const QList<HttpExchangeRecord> exchanges = exchangesTo(f.path);
    QCOMPARE(exchanges.size(), 1);
    const MonitorHttpData http = HttpMonitorBridge::toHttpData(exchanges.first());
    QCOMPARE(http.statusCode, QStringLiteral("200"));
    QCOMPARE(http.resCode, f.recordsRefusal ? QString::number(f.refusalCode) : QString());
    QCOMPARE(http.errorInfo, f.recordsRefusal ? QStringLiteral("refused here") : QString());
    // A refusal is no transport error: the event carries "ResCode", not "ErrorCode".
    QCOMPARE(http.errorCode, QString());
}

void TestRequestFailures::refusal_oneResCodeEventAtTheLogger_data()
{
    addFamilyRows();
}

void TestRequestFailures::refusal_oneResCodeEventAtTheLogger()
{
    QFETCH(int, family);
    const Family &f = families().at(family);
    HttpMonitorBridge::install();
    m_bench.server.enqueue(f.path, RequestTestBench::reply(200, refusalBody(f.refusalCode)));
    QVERIFY(runToRelease(f));

    auto countIn = [this](const QString &text) {
        int count = 0;
        for (const QString &batch : customBatches())
            count += batch.count(text);
        return count;
    };
    if (!f.recordsRefusal) {
        QTRY_VERIFY(m_logger->pendingCount() == 0 && !m_logger->isUploading());
        QTest::qWait(100);
        QCOMPARE(countIn(QStringLiteral("ResCode:")), 0);
        QCOMPARE(countIn(QStringLiteral("|HttpCustom|")), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(countIn(QStringLiteral("ResCode:")), 1, 3000);
    QTRY_VERIFY(m_logger->pendingCount() == 0 && !m_logger->isUploading());
    QCOMPARE(countIn(QStringLiteral("ResCode:")), 1);
    QCOMPARE(countIn(QStringLiteral("|HttpCustom|")), 1);
    QCOMPARE(countIn(QStringLiteral("ResCode:%1:S").arg(f.refusalCode)), 1);
    QCOMPARE(countIn(QStringLiteral("ErrorString:") + MonitorText::percentEncode(QStringLiteral("refused here")) +
                     QStringLiteral(":S")),
             1);
    QCOMPARE(countIn(QStringLiteral("ErrorCode:")), 0);
}

void TestRequestFailures::sessionTimeout_recordsQtsError_data()
{
    addFamilyRows();
}

// A request that the session's own abort ends (it comes before the object's
// timer) is recorded with Qt's error number and text in every family that
// records transport errors (the open platform records none), never with the
// time-out code or text of the object's own timer.
void TestRequestFailures::sessionTimeout_recordsQtsError()
{
    QFETCH(int, family);
    const Family &f = families().at(family);
    CHttpSession::setDefaultTimeout(150);
    m_bench.server.enqueue(f.path, RequestTestBench::reply(200, "{\"code\":0}", 600));
    QVERIFY(runToRelease(f, 8000));
    QTest::qWait(650); // late answers change nothing

    const QList<HttpExchangeRecord> exchanges = exchangesTo(f.path);
    QVERIFY(!exchanges.isEmpty());
    for (int i = 0; i < exchanges.size(); ++i) {
        const HttpExchangeRecord &exchange = exchanges.at(i);
        // One record per attempt, re-sends included.
        QCOMPARE(exchange.attempt, i + 1);
        const MonitorHttpData http = HttpMonitorBridge::toHttpData(exchange);
        QCOMPARE(http.errorCode,
                 f.recordsTransportError ? QString::number(int(QNetworkReply::OperationCanceledError)) : QString());
        QCOMPARE(http.errorInfo, f.recordsTransportError ? QStringLiteral("Operation canceled") : QString());
        QCOMPARE(http.resCode, QString());
    }
}

FRIENDMGR_TEST_MAIN(TestRequestFailures)
#include "tst_requestfailures.moc"
