// The file-transfer worker against the loopback server: the first request of
// every transfer type, the evaluation of its reply, both upload forms with the
// storage callback and the storage's answer read under its cap, the requests
// after an upload, downloads with and without resume (also from a server that
// ignores the range), success only for a whole object (a compressed one too),
// cancel, the stall abort, each server request's table as a user sees it, and
// what never reaches a log line or a monitoring upload.

#include <QCryptographicHash>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "common/CommonFun.h"
#include "env/CModifyConfigFile.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/core/CHttpFunNew.h"
#include "http/core/CHttpSession.h"
#include "http/core/CMonitorLogger.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/HttpMonitorBridge.h"
#include "http/core/HttpMonitorHooks.h"
#include "http/core/MonitorLogClient.h"
#include "http/core/MonitorUploadForm.h"
#include "loopback/LoopbackHttpServer.h"
#include "LoopbackCatalogue.h"
#include "records/RecordMetaTypes.h"
#include "tests/http/core/SessionPoolWarmUp.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestCompression.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// These markers travel in the scripted replies and in the request URLs and headers built from
// them. The last test searches the log and the monitoring uploads for the exact texts, so they
// must stay unlike anything that may rightly appear there.
const QByteArray kAccessKey = "AK-SECRET-41";
const QByteArray kSignature = "SIG-SECRET-42";
const QByteArray kAuthorization = "QEL AUTH-HDR-SECRET-43";
const QString kAuthId = QStringLiteral("AUTH-SECRET-77");

// Set once in initTestCase. Qt Test runs that before the data functions of the test slots, so rows
// may build expected texts and redirect targets from it.
QString g_base;

// Takes the catalogue's getter itself and keeps only the path of its URL, because scripted replies
// are queued by path and recorded requests are compared by path. Host and port are the same
// loopback address for these requests.
QString path(QString (*getter)())
{
    return QUrl(getter()).path();
}

// Builds the expected file name part of a request: the upper-case hex SHA-1 of the UTF-8 text.
// Callers hash the whole name with its extension and then append the extension again in plain
// text.
QString sha1Upper(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
}

LoopbackReply reply(int status, const QByteArray &body, const QList<QPair<QByteArray, QByteArray>> &headers = {})
{
    LoopbackReply r;
    r.status = status;
    r.body = body;
    r.headers = headers;
    return r;
}

// The signed storage URL a download's first reply names.
QString signedStorageUrl(const QString &object = QStringLiteral("/store/obj.bin"))
{
    // The access key and the signature sit in the query, so an error text or log line that quotes
    // this URL whole would carry both markers.
    return g_base + object + "?XOSSAccessKeyId=" + kAccessKey + "&Signature=" + kSignature;
}

LoopbackReply redirectTo(const QString &location)
{
    LoopbackReply r;
    r.status = 302;
    r.redirectTo = location;
    return r;
}

// Byte i is 'a' + (i * 7) % 26, which begins a, h, o, v, c. As 7 and 26 share no factor the
// pattern repeats only after 26 bytes, so bytes stored at a wrong offset show up. At offset 1000
// the letter is 'g', not 'a', which tells a continued range from an object that begins again at
// byte 0.
QByteArray objectBytes(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; i < size; ++i)
        bytes.append(char('a' + (i * 7) % 26));
    return bytes;
}

// Bytes that hardly compress, so that a compressed body cut in half is half the object.
QByteArray noisyBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed start value gives the same bytes in each run, so a failure can be repeated.
    quint32 state = 12345u;
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator modulo a power of two
        // repeat after a short period, which would let the data compress well.
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

// A file that cannot be opened gives the text "<missing>" rather than nothing. A check for an
// empty result therefore also proves that the file is there, as the tests of a failed download
// need for the ".tmp" file.
QByteArray readFile(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Values in a monitoring upload can be percent-encoded more than once, so three rounds are
// decoded: "%252Fa" becomes "%2Fa", then "/a", and the third round changes nothing. The result
// serves for searching only, since a percent sign that was meant literally may be decoded as well.
QString decodedDeep(QString text)
{
    for (int i = 0; i < 3; ++i)
        text = QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
    return text;
}

} // namespace

// Lets Qt Test keep a scripted reply in a table column and fetch it back. The macro must stand at
// global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(LoopbackReply)

class TestCHttpFunNew : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRequest_wire_data();
    void firstRequest_wire();
    void firstRequest_blankValuesSendNothing_data();
    void firstRequest_blankValuesSendNothing();
    void firstRequest_resourceTypeReachesTheSession();
    void firstReply_failures_data();
    void firstReply_failures();
    void firstReply_goodReturnCodes_data();
    void firstReply_goodReturnCodes();

    void upload_queryForm_exactQueryAndMultipart();
    void upload_headerForm_putHeadersAndCallback_data();
    void upload_headerForm_putHeadersAndCallback();
    void upload_headerForm_storageStatuses_data();
    void upload_headerForm_storageStatuses();
    void upload_queryForm_storageStatuses_data();
    void upload_queryForm_storageStatuses();
    void upload_queryForm_answerPastTheCapIsDropped();
    void upload_callbackFailures_data();
    void upload_callbackFailures();
    void upload_needUploadFalse_sendsNothing();
    void upload_missingFile();

    void objectId_replies_data();
    void objectId_replies();
    void shareMucFile_replies_data();
    void shareMucFile_replies();
    void saveToCloud_replies_data();
    void saveToCloud_replies();

    void download_plain_data();
    void download_plain();
    void download_replacesAnOlderTarget();
    void download_failureKeepsTheOldTarget_data();
    void download_failureKeepsTheOldTarget();
    void download_resume_data();
    void download_resume();
    void download_freshStartDropsStaleFiles_data();
    void download_freshStartDropsStaleFiles();
    void download_resumeBeyondFourGigabytes();
    void download_successOnlyWhenWhole_data();
    void download_successOnlyWhenWhole();
    void download_compressedCutShortFails_data();
    void download_compressedCutShortFails();
    void download_refusedUrls_data();
    void download_refusedUrls();
    void download_unsafeTargets_data();
    void download_unsafeTargets();
    void download_cloudUrlFromReplyData();

    void cancel_duringDownloadEndsWithoutResult();
    void cancel_beforeFirstReplySendsNoTransfer();
    void cancel_otherIdChangesNothing();
    void stall_abortsTheDownload();
    void stall_abortsTheUpload();

    void requestTable_asTheUserSeesIt_data();
    void requestTable_asTheUserSeesIt();

    void secrets_neverInLogsOrMonitorUploads();

private:
    FileTransferData uploadRecord(int type);
    // The record gives the object's size: objectSize bytes.
    FileTransferData downloadRecord(int type, qint64 objectSize = 5000);
    CHttpFunNew *start(const FileTransferData &data, short resourceType = 0);
    // Waits until the worker has released itself; false on a time-out.
    bool waitReleased(int timeoutMs = 8000);
    QList<LoopbackRequest> requestsTo(const QString &requestPath) const;
    void answerFirstUpload(bool xoss, const QByteArray &extra = QByteArray());

    // Server, host context, holder, monitor and log are set up once for the whole run; the folder
    // is renewed per test. Members are destroyed in reverse order, so the log capture, which was
    // given the host's context, goes before the host.
    LoopbackHttpServer m_server;
    std::unique_ptr<TestHostContext> m_host;
    std::unique_ptr<CPassportLoginServer> m_holder;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<CMonitorLogger> m_monitor;
    CModifyConfigFile *m_writer = nullptr;  // cached by CModifyConfigFile::instance for the whole run
    std::unique_ptr<QTemporaryDir> m_dir;

    // Becomes null by itself when the worker is deleted. waitReleased reads the end of a transfer
    // from that, and cleanup uses it to find a worker that is still there.
    QPointer<CHttpFunNew> m_worker;
    // Filled by the lambdas that start connects, and emptied by init. Tests check the size before
    // they read first(), because a transfer must end in one result, or in none when it was
    // cancelled.
    QList<HttpResponseData> m_results;
    QList<QPair<qlonglong, qlonglong>> m_progress;
    QStringList m_progressIds;
};

// The order matters: the port exists only after listen, and the endpoint file must hold it before
// the first catalogue getter runs. The host context comes next, because the holder, the config
// writer, the monitor logger and the log capture are attached to it. The warm-up runs last, when
// the server can answer it.
void TestCHttpFunNew::initTestCase()
{
    RecordMetaTypes::registerAll();
    QVERIFY(m_server.listen());
    QVERIFY(LoopbackCatalogue::pointAt(m_server.port()));
    {
        // The block ends the life of both settings objects, and their destructors write the files.
        // The monitor's collector is set under "pre", the slot that LoopbackCatalogue uses for
        // environment 2, so the custom records come to this server too.
        QSettings endpoints(ServerUrls::userSettingsFile(), QSettings::IniFormat);
        endpoints.setValue(QStringLiteral("monitorCollector/pre"), QStringLiteral("127.0.0.1:%1").arg(m_server.port()));
        QDir().mkpath(QFileInfo(MonitorUploadBodies::settingsFile()).absolutePath());
        QSettings monitor(MonitorUploadBodies::settingsFile(), QSettings::IniFormat);
        monitor.setValue(QStringLiteral("monitor/signingKey"), QStringLiteral("TestKey09"));
    }
    g_base = m_server.baseUrl().toString();

    m_host = std::make_unique<TestHostContext>();
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_holder = std::make_unique<CPassportLoginServer>();
    m_holder->setAuthId(kAuthId);
    m_host->context().setPassportLoginServer(m_holder.get());
    m_writer = new CModifyConfigFile;
    m_host->context().setConfigFileWriter(m_writer);
    QCOMPARE(CModifyConfigFile::instance(), m_writer);
    m_monitor = std::make_unique<CMonitorLogger>();
    m_monitor->setUserId(QStringLiteral("10001"));
    m_host->context().setMonitorLogger(m_monitor.get());
    QCOMPARE(MonitorLogClient::instance()->logger(), m_monitor.get());
    m_log = std::make_unique<LogCapture>(&m_host->context());
    // Stops the run if the catalogue did not take the override, since the tests would then send
    // their requests to other hosts than the loopback server.
    QVERIFY(ServerUrls::getUrlImUploadFile().startsWith(g_base));

    // A request left unanswered must not hold back a later one on the same network manager.
    QVERIFY(SessionPoolWarmUp::answerOnePerManager(g_base));
}

// Brings back what a test may have changed. Tests queue replies that a failing transfer does not
// fetch, such as the storage callback after a refused upload, and without clearReplies such a
// reply would answer the next test. The time-outs are set again because the stall and table tests
// lower them to 300 ms.
void TestCHttpFunNew::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_server.clearRequests();
    m_server.clearReplies();
    // A request that no test scripted gets a 404, so an unexpected step ends as a visible failure
    // instead of passing as a success.
    m_server.setDefaultReply(reply(404, "nothing scripted"));
    m_log->clear();
    m_results.clear();
    m_progress.clear();
    m_progressIds.clear();
    m_worker = nullptr;
    CHttpSession::setDefaultTimeout(10000);
    CHttpFunNew::setStallTimeout(CHttpFunNew::kStallTimeoutMs);
    CHttpFunNew::setFollowUpTimeout(CHttpFunNew::kFollowUpTimeoutMs);
}

void TestCHttpFunNew::cleanup()
{
    // The table test installs handlers that hold references to its local variables. A failed check
    // leaves that function early, so the handlers are dropped here, before another request could
    // call them.
    HttpMonitorHooks::setExchangeHandler(nullptr);
    HttpMonitorHooks::setBusinessErrorHandler(nullptr);
    // A worker that did not release itself in time is deleted before the folder goes, so that it
    // cannot deliver results into the next test or keep a file of this one open.
    if (m_worker)
        delete m_worker.data();
    m_dir.reset();
}

// Gives the fields different values, so that a mixed-up field shows in the request or the result.
// The disk name "doc one.txt" and the display name "报告 v1.txt" differ on purpose: the first
// request and the storage see the hash of the display name, while the group share and the save to
// cloud send the disk name.
FileTransferData TestCHttpFunNew::uploadRecord(int type)
{
    FileTransferData data;
    data.setKind(type);
    // Not each kind brings a service URL of its own. Those left without one get the upload address
    // here; the test for a missing URL clears it again afterwards.
    if (data.strServiceUrl.isEmpty())
        data.strServiceUrl = ServerUrls::getUrlImUploadFile();
    data.strFilePath = m_dir->path() + QStringLiteral("/doc one.txt");
    writeFile(data.strFilePath, "upload-bytes-0123456789");
    data.strLocalPath = QString::fromUtf8("报告 v1.txt");
    // The length of the text written above: 13 bytes for "upload-bytes-" and 10 digits. The
    // results and the follow-up requests are compared with this figure.
    data.strParam6 = QStringLiteral("23");
    data.strTransferId = QStringLiteral("T-1");
    data.nParam10 = 7;
    data.strParam11 = QStringLiteral("S1");
    data.strParam12 = QStringLiteral("G1");
    data.strParam20 = QStringLiteral("F1");
    data.strParam23 = QStringLiteral("U2");
    data.strParam26 = QStringLiteral("10001");
    data.strParam29 = QStringLiteral("ctx1");
    data.strParam31 = QStringLiteral("ctx2");
    return data;
}

// The folder field carries "OBJ-1", which goes out as the object id or the request id depending on
// the type. objectSize has to match the body that the test scripts, because a download whose size
// differs from the record's is judged a failure.
FileTransferData TestCHttpFunNew::downloadRecord(int type, qint64 objectSize)
{
    FileTransferData data;
    data.setKind(type);
    data.strFilePath = m_dir->path() + QStringLiteral("/target.bin");
    data.strLocalPath = QStringLiteral("photo one.bin");
    data.strFolder = QStringLiteral("OBJ-1");
    data.strParam6 = QString::number(objectSize);
    data.strParam23 = QStringLiteral("U2");
    data.strParam27 = QStringLiteral("sess1");
    data.strParam28 = QStringLiteral("42");
    data.strTransferId = QStringLiteral("T-2");
    data.nParam10 = 3;
    data.strParam29 = QStringLiteral("ctx1");
    data.strParam31 = QStringLiteral("ctx2");
    return data;
}

// The signals are connected before the request is sent, so a result given at once, as for blank
// parameters, is not lost. The resource type is set before sending too, since it decides the
// running list of the first request. The worker deletes itself at the end: use the returned
// pointer only while the transfer is known to run, and m_worker otherwise.
CHttpFunNew *TestCHttpFunNew::start(const FileTransferData &data, short resourceType)
{
    auto *worker = new CHttpFunNew;
    m_worker = worker;
    connect(worker, &CHttpFunNew::signal_httpRequestFinished, this,
            [this](const HttpResponseData &result) { m_results << result; });
    connect(worker, &CHttpFunNew::signal_httpProgress, this, [this](QString id, qlonglong done, qlonglong total) {
        m_progressIds << id;
        m_progress << qMakePair(done, total);
    });
    if (resourceType)
        worker->setResourceType(resourceType);
    worker->sendFileDownloadFirstRequest(data);
    return worker;
}

// Runs the event loop in slices of 10 ms until the worker is gone or the time is up. The 50 ms
// afterwards are spent in both cases, so that a second, wrong result would be counted before the
// caller checks that there is one. The return value is read last.
bool TestCHttpFunNew::waitReleased(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (m_worker && clock.elapsed() < timeoutMs)
        QTest::qWait(10);
    // Let a late signal show up if there is one.
    QTest::qWait(50);
    return !m_worker;
}

// Returns copies in the order of the server's record, so first() and last() of the list are the
// first and the last request for that path. The result may be empty; a test checks the size before
// it reads an entry.
QList<LoopbackRequest> TestCHttpFunNew::requestsTo(const QString &requestPath) const
{
    QList<LoopbackRequest> result;
    for (const LoopbackRequest &request : m_server.requests()) {
        if (request.path == requestPath)
            result << request;
    }
    return result;
}

// Scripts the reply to the first request so that an upload follows. With xoss the reply names
// "/store/put" with an authorization and a date, for a PUT with headers; otherwise "/store/upload"
// with an access key and a callback address, for a POST with a query. The caller must queue the
// storage's own answer. extra lands inside the "data" object behind needUpload, so it has to begin
// with a comma.
void TestCHttpFunNew::answerFirstUpload(bool xoss, const QByteArray &extra)
{
    QByteArray body;
    if (xoss)
        body = "{\"code\":0,\"requestId\":\"R-1\",\"url\":\"" + g_base.toUtf8() +
               "/store/put\",\"isXoss\":true,\"authorization\":\"" + kAuthorization +
               "\",\"date\":\"Tue, 05 Mar 2024 07:08:09 GMT\",\"data\":{\"needUpload\":\"true\"" + extra + "}}";
    else
        body = "{\"code\":0,\"requestId\":\"R-1\",\"url\":\"" + g_base.toUtf8() +
               "/store/upload\",\"isXoss\":false,\"qelAccessKeyId\":\"" + kAccessKey +
               ",x\",\"callbackuri\":\"https://im.example/cb?a=1&b=2#f\",\"data\":{\"needUpload\":\"true\"" + extra + "}}";
    m_server.enqueue(path(&ServerUrls::getUrlImUploadFile), reply(200, body));
}

// ---------------------------------------------------------------------------
// First request

void TestCHttpFunNew::firstRequest_wire_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("requestPath");
    QTest::addColumn<QString>("form");  // the body of a POST, the query of a GET

    const QString upload = path(&ServerUrls::getUrlImUploadFile);
    const QString download = path(&ServerUrls::getUrlImDownloadObject);
    const QString cloud = path(&ServerUrls::getUrlCloudGetDownloadUrl);
    // The hash covers the whole display name with ".txt", and the extension is then added in the
    // clear. The server thus sees the kind of file but not its name.
    const QString hashed = sha1Upper(QString::fromUtf8("报告 v1.txt")) + QStringLiteral(".txt");
    const QString hashedDownload = sha1Upper(QStringLiteral("photo one.bin")) + QStringLiteral(".bin");
    // Ends in "fileType=" so that a row can append the value and what comes after it. Types 3, 9
    // and 13 add receiver and sender; types 1 and 16 send neither.
    const QString uploadForm = QStringLiteral("fileName=%1&fileSize=23&fileType=").arg(hashed);
    QTest::newRow("1 permanent upload") << 1 << QByteArray("POST") << upload << uploadForm + "permanent";
    QTest::newRow("3 upload to a receiver") << 3 << QByteArray("POST") << upload
                                            << uploadForm + "temporary&receiver=G1&sender=S1";
    QTest::newRow("9 upload and save") << 9 << QByteArray("POST") << upload
                                       << uploadForm + "temporary&receiver=G1&sender=S1";
    QTest::newRow("13 upload and share") << 13 << QByteArray("POST") << upload
                                         << uploadForm + "temporary&receiver=G1&sender=S1";
    QTest::newRow("16 temporary upload") << 16 << QByteArray("POST") << upload << uploadForm + "temporary";
    // These types send just the file type in their first request. The failure table below shows
    // that even a good reply leads them nowhere.
    for (int type : {2, 7, 8, 11, 12, 15})
        QTest::addRow("%d asks only", type) << type << QByteArray("POST") << upload << "fileType=permanent";
    // The attachment types send the hashed name, "temporary" and the message's request id,
    // sequence and session id. Type 5 differs: it sends the plain name, percent-encoded,
    // "permanent" and an object id.
    const QString attachment = QStringLiteral("fileName=%1&fileType=temporary&requestId=OBJ-1&sequence=42&sessionId=sess1")
                                   .arg(hashedDownload);
    QTest::newRow("4 attachment") << 4 << QByteArray("GET") << download << attachment;
    QTest::newRow("14 attachment") << 14 << QByteArray("GET") << download << attachment;
    QTest::newRow("5 object by id") << 5 << QByteArray("GET") << download
                                    << "fileName=photo%20one.bin&fileType=permanent&isThumbnail=false&objectId=OBJ-1";
    QTest::newRow("6 attachment thumbnail") << 6 << QByteArray("GET") << download
                                            << QStringLiteral("fileName=%1&fileType=temporary&isThumbnail=false&"
                                                              "requestId=OBJ-1&sequence=42&sessionId=sess1")
                                                   .arg(hashedDownload);
    QTest::newRow("10 cloud object") << 10 << QByteArray("POST") << cloud << "objectId=OBJ-1&userId=U2";
}

void TestCHttpFunNew::firstRequest_wire()
{
    QFETCH(int, type);
    QFETCH(QByteArray, method);
    QFETCH(QString, requestPath);
    QFETCH(QString, form);
    // Every first reply here fails, so that nothing follows it.
    m_server.enqueue(requestPath, reply(490, "", {{"ZMRetMsg", "stop"}}));
    // Type 10 needs the download record although it is a POST, because its two form values come
    // from the folder and user fields that the record fills.
    FileTransferData data = method == "GET" || type == 10 ? downloadRecord(type) : uploadRecord(type);
    if (data.strServiceUrl.isEmpty())
        data.strServiceUrl = ServerUrls::getUrlImUploadFile();
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest seen = m_server.requests().first();
    QCOMPARE(seen.method, method);
    QCOMPARE(seen.path, requestPath);
    // A GET carries its parameters in the query and a POST in the body; both are compared as one
    // string, so the order and the encoding of the parameters count too.
    QCOMPARE(method == "GET" ? seen.query : QString::fromUtf8(seen.body), form);
    if (method == "POST")
        QCOMPARE(seen.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY(seen.header("User-Agent") != "PcClient");
    // The sign-on cookie goes to the application's own server. The upload and download tests check
    // the other side: no cookie reaches the storage.
    QVERIFY2(seen.header("Cookie").contains("imAuthId=" + kAuthId.toLatin1()), seen.header("Cookie").constData());
}

// Spaces alone count as blank, just as an empty text does. Each type has its own required values:
// the object id for type 5, the request id for type 4, and both object id and user id for type 10.
void TestCHttpFunNew::firstRequest_blankValuesSendNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("objectId");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<bool>("withServiceUrl");
    QTest::newRow("5 object id of spaces") << 5 << "   " << "U2" << true;
    QTest::newRow("4 empty request id") << 4 << "" << "U2" << true;
    QTest::newRow("10 user id of spaces") << 10 << "OBJ-1" << "  " << true;
    QTest::newRow("10 empty object id") << 10 << "" << "U2" << true;
    QTest::newRow("16 without a service URL") << 16 << "OBJ-1" << "U2" << false;
}

void TestCHttpFunNew::firstRequest_blankValuesSendNothing()
{
    QFETCH(int, type);
    QFETCH(QString, objectId);
    QFETCH(QString, userId);
    QFETCH(bool, withServiceUrl);
    FileTransferData data = type == 16 ? uploadRecord(type) : downloadRecord(type);
    if (!withServiceUrl)
        data.strServiceUrl.clear();
    data.strFolder = objectId;
    data.strParam23 = userId;
    start(data);
    QVERIFY(waitReleased());
    // The refusal comes as a normal result with the transfer id and the context text, so the
    // caller can match it to its transfer although nothing was sent.
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results.first().strErrorText, QStringLiteral("error Parameter!"));
    QCOMPARE(m_results.first().strTransferId, data.strTransferId);
    QCOMPARE(m_results.first().strResultText34, QStringLiteral("ctx2"));
    QVERIFY(m_server.requests().isEmpty());
}

void TestCHttpFunNew::firstRequest_resourceTypeReachesTheSession()
{
    // A video-message upload's first request runs in the video running list.
    LoopbackReply slow = reply(490, "");
    // The delay keeps the request in the running list long enough for the check below to see it.
    // The list of type 0 must stay empty meanwhile, and the video list must be empty again once
    // the worker is gone.
    slow.delayMs = 400;
    m_server.enqueue(path(&ServerUrls::getUrlImUploadFile), slow);
    start(uploadRecord(3), CHttpSession::kVideoMessageType);
    QTRY_COMPARE(CHttpSession::runningListSize(CHttpSession::kVideoMessageType), 1);
    QCOMPARE(CHttpSession::runningListSize(0), 0);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(CHttpSession::runningListSize(CHttpSession::kVideoMessageType), 0);
}

// The result code is not simply the HTTP status. A reply that parses gives its own code, such as
// "5"; a good reply without a download address gives "404" although the status was 200; and a type
// that has nothing to do after the first reply gives an empty code.
void TestCHttpFunNew::firstReply_failures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("retCode");
    QTest::addColumn<QString>("resultCode");
    QTest::addColumn<QString>("messageEnd");  // how resultMessage ends
    QTest::addColumn<QString>("fileUrl");

    // A reply that passes the checks on status, return code and JSON but holds no download
    // address. A row that uses it therefore fails for the reason in its name and not for an
    // earlier one.
    const QByteArray good = "{\"code\":0,\"requestId\":\"R-1\",\"url\":\"\",\"data\":{}}";
    QTest::newRow("490 with its message") << 3 << 490 << QByteArray() << QByteArray() << "490" << ";retmsg-x" << "";
    // This row and the next share the type and differ in the status: after a 490 the result names
    // no object, after a 500 it carries the object id in the file URL field.
    QTest::newRow("490 type 6 has no file url") << 6 << 490 << QByteArray() << QByteArray() << "490" << ";retmsg-x" << "";
    QTest::newRow("500 type 6 carries the object id") << 6 << 500 << QByteArray() << QByteArray() << "500"
                                                      << ";retmsg-x" << "OBJ-1";
    QTest::newRow("return code ending in _f") << 3 << 200 << good << QByteArray("QEL_f") << "200" << ";retmsg-x" << "";
    QTest::newRow("return code without _ other than s") << 3 << 200 << good << QByteArray("ok") << "200"
                                                        << ";retmsg-x" << "";
    QTest::newRow("480 ends in a failure") << 3 << 480 << QByteArray() << QByteArray() << "480" << ";retmsg-x" << "";
    QTest::newRow("dropped connection") << 3 << 0 << QByteArray() << QByteArray() << "0" << ";" << "";
    QTest::newRow("200 not JSON is no upload") << 3 << 200 << QByteArray("<html>") << QByteArray() << "200"
                                               << "JsonString prase error!" << "";
    QTest::newRow("code not 0") << 3 << 200 << QByteArray("{\"code\":5}") << QByteArray() << "5" << "5" << "";
    QTest::newRow("5 without Location") << 5 << 200 << good << QByteArray() << "404" << "Null Url" << "";
    QTest::newRow("10 without data url") << 10 << 200 << good << QByteArray() << "404" << "Null Url" << "";
    for (int type : {2, 7, 8, 11, 12, 15})
        QTest::addRow("%d has no road", type) << type << 200 << good << QByteArray() << ""
                                              << QStringLiteral("no road for type %1").arg(type) << "";
}

// Each reply carries the message header, so the rows show which failures quote it and which bring
// a text of their own. Transfer id, number and both context texts must come back unchanged in each
// failure.
void TestCHttpFunNew::firstReply_failures()
{
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, retCode);
    QFETCH(QString, resultCode);
    QFETCH(QString, messageEnd);
    QFETCH(QString, fileUrl);

    const bool isDownload = type == 4 || type == 5 || type == 6 || type == 14 || type == 10;
    FileTransferData data = isDownload ? downloadRecord(type) : uploadRecord(type);
    if (data.strServiceUrl.isEmpty())
        data.strServiceUrl = ServerUrls::getUrlImUploadFile();
    // The row's return code is added only when it has one, so that the header is really absent
    // otherwise. A missing header counts as good.
    LoopbackReply answer = reply(status, body, {{"ZMRetMsg", "retmsg-x"}});
    if (!retCode.isEmpty())
        answer.headers.append({"ZMRetCode", retCode});
    if (status == 0)
        answer.dropConnection = true;
    m_server.enqueue(QUrl(data.strServiceUrl).path(), answer);

    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    QVERIFY2(result.strErrorText.endsWith(messageEnd), qPrintable(result.strErrorText));
    QCOMPARE(result.strHttpStatus, resultCode);
    QCOMPARE(result.strFileUrl, fileUrl);
    QCOMPARE(result.strTransferId, data.strTransferId);
    QCOMPARE(result.nTransferValue, data.nParam10);
    QCOMPARE(result.strResultText33, QStringLiteral("ctx1"));
    QCOMPARE(result.strResultText34, QStringLiteral("ctx2"));
    if (status == 480)
        QVERIFY(m_log->waitFor(0, QStringLiteral("CPassportLoginServer::UserOverdue")));
    // Nothing went to the storage.
    QCOMPARE(requestsTo(QUrl(data.strServiceUrl).path()).size(), m_server.requests().size());
}

// Together with the failing rows above this gives the rule for the return code: what follows the
// underscore is "s" or nothing, or the whole code is "s". "QEL_f" and "ok" fail although status
// and body are good.
void TestCHttpFunNew::firstReply_goodReturnCodes_data()
{
    QTest::addColumn<QByteArray>("retCode");
    QTest::newRow("no header") << QByteArray();
    QTest::newRow("ending in _s") << QByteArray("QEL_0_s");
    QTest::newRow("ending in _") << QByteArray("QEL_");
    QTest::newRow("exactly s") << QByteArray("s");
}

void TestCHttpFunNew::firstReply_goodReturnCodes()
{
    QFETCH(QByteArray, retCode);
    // needUpload is false, so the transfer ends with this reply and no storage answer has to be
    // scripted. An empty error text then shows that the return code was accepted.
    LoopbackReply answer = reply(200, "{\"code\":0,\"requestId\":\"R-1\",\"data\":{\"needUpload\":\"false\"}}");
    if (!retCode.isEmpty())
        answer.headers.append({"ZMRetCode", retCode});
    m_server.enqueue(path(&ServerUrls::getUrlImUploadFile), answer);
    start(uploadRecord(3));
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QVERIFY2(m_results.first().strErrorText.isEmpty(), qPrintable(m_results.first().strErrorText));
}

// ---------------------------------------------------------------------------
// Upload

void TestCHttpFunNew::upload_queryForm_exactQueryAndMultipart()
{
    answerFirstUpload(false);
    m_server.enqueue(QStringLiteral("/store/upload"), reply(200, "{}"));
    const FileTransferData data = uploadRecord(3);
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    QVERIFY2(result.strErrorText.isEmpty(), qPrintable(result.strErrorText));
    QCOMPARE(result.strFileId, QStringLiteral("R-1"));
    QCOMPARE(result.strResultText16, QStringLiteral("23"));
    QCOMPARE(result.strTransferId, QStringLiteral("T-1"));
    QCOMPARE(result.strResultText33, QStringLiteral("ctx1"));
    // The second context text is not passed back here, while the results of failures and of the
    // object-id query do carry it.
    QVERIFY(result.strResultText34.isEmpty());

    const QList<LoopbackRequest> stored = requestsTo(QStringLiteral("/store/upload"));
    QCOMPARE(stored.size(), 1);
    const LoopbackRequest &seen = stored.first();
    QCOMPARE(seen.method, QByteArray("POST"));
    // The pairs are joined by commas and written name*value, so a comma inside a value must be
    // encoded: the scripted key ends in ",x" and goes out as "%2Cx". The callback address holds
    // "?", "&" and "#", which would end or split the query if they were not encoded.
    QCOMPARE(seen.query, QStringLiteral("req_params=requestId*R-1,qelAccessKeyId*") + kAccessKey +
                             QStringLiteral("%2Cx,userId*10001,policy*public-read,"
                                            "callbackUri*https%3A%2F%2Fim.example%2Fcb%3Fa%3D1%26b%3D2%23f"));
    QVERIFY(seen.header("Cookie").isEmpty());
    QVERIFY(seen.header("User-Agent") != "PcClient");
    QVERIFY(seen.header("Content-Type").startsWith("multipart/form-data; boundary="));
    const QString hashed = sha1Upper(QString::fromUtf8("报告 v1.txt")) + QStringLiteral(".txt");
    QVERIFY2(seen.body.contains("Content-Type: file\r\n"), seen.body.constData());
    QVERIFY2(seen.body.contains("Content-Disposition: form-data; name=\"file\";filename=\"" + hashed.toLatin1() +
                                "\"\r\n\r\nupload-bytes-0123456789\r\n"),
             seen.body.constData());
    QVERIFY(!m_progress.isEmpty());
    // Compares the last figures sent with the last total, whatever that total is: the last
    // progress signal must say that it is finished. The total is not fixed here because the
    // multipart wrapping may count in it.
    QCOMPARE(m_progress.last(), qMakePair(qlonglong(m_progress.last().second), qlonglong(m_progress.last().second)));
    QCOMPARE(m_progressIds.first(), QStringLiteral("T-1"));
    // In this form the callback address travels with the upload, and the client must not send the
    // callback itself as the header form does.
    QVERIFY(requestsTo(path(&ServerUrls::getUrlImXossCallback)).isEmpty());
}

// Type 3 ends with the request id as its file id. Types 1 and 16 end with the object id that the
// storage answered, and give the request id and the local file in fields of their own.
void TestCHttpFunNew::upload_headerForm_putHeadersAndCallback_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("fileSize");
    QTest::addColumn<QString>("fileId");
    QTest::addColumn<QString>("requestId");
    QTest::addColumn<QString>("localPath");
    QTest::newRow("3 ends with the request id") << 3 << "23" << "R-1" << "" << "";
    // 3221225472 is 3 GiB and lies above 2147483647, the largest signed 32-bit number. The file on
    // disk still has 23 bytes: the figure comes from the record, and must reach the callback and
    // the result without being cut.
    QTest::newRow("3 beyond 2 GiB keeps its size") << 3 << "3221225472" << "R-1" << "" << "";
    QTest::newRow("1 ends with the object id") << 1 << "23" << "OBJ-9" << "R-1" << "doc one.txt";
    QTest::newRow("16 ends with the object id") << 16 << "23" << "OBJ-9" << "R-1" << "doc one.txt";
}

void TestCHttpFunNew::upload_headerForm_putHeadersAndCallback()
{
    QFETCH(int, type);
    QFETCH(QString, fileSize);
    QFETCH(QString, fileId);
    QFETCH(QString, requestId);
    QFETCH(QString, localPath);
    // Three replies are queued, one per step: the first reply with the signed headers, the
    // storage's answer with its "Key", and the callback's answer. The key "OBJ-9" is taken from
    // the second and sent in the third request.
    answerFirstUpload(true);
    m_server.enqueue(QStringLiteral("/store/put"), reply(200, "{\"Key\":\"OBJ-9\"}"));
    m_server.enqueue(path(&ServerUrls::getUrlImXossCallback), reply(200, "{\"code\":0}"));
    FileTransferData data = uploadRecord(type);
    data.strParam6 = fileSize;
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    QVERIFY2(result.strErrorText.isEmpty(), qPrintable(result.strErrorText));
    QCOMPARE(result.strFileId, fileId);
    QCOMPARE(result.strResultText8, requestId);
    QCOMPARE(result.strResultText16, fileSize);
    // For a row without a local path the field is empty, and the file name of an empty path is
    // empty too, so one comparison covers both cases.
    QCOMPARE(QFileInfo(result.strResultText12).fileName(), localPath);

    const QList<LoopbackRequest> stored = requestsTo(QStringLiteral("/store/put"));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().method, QByteArray("PUT"));
    QVERIFY(stored.first().query.isEmpty());
    // Authorization and date must reach the storage exactly as the first reply gave them, with no
    // query and no cookie beside them.
    QCOMPARE(stored.first().header("authorization"), kAuthorization);
    QCOMPARE(stored.first().header("date"), QByteArray("Tue, 05 Mar 2024 07:08:09 GMT"));
    QVERIFY(stored.first().header("Cookie").isEmpty());

    const QList<LoopbackRequest> callback = requestsTo(path(&ServerUrls::getUrlImXossCallback));
    QCOMPARE(callback.size(), 1);
    const QString hashed = sha1Upper(QString::fromUtf8("报告 v1.txt")) + QStringLiteral(".txt");
    // The callback repeats the record's size and the hashed name and adds the object id. The body
    // is compared whole, so the order of the fields is fixed as well.
    QCOMPARE(QString::fromUtf8(callback.first().body),
             QStringLiteral("requestId=R-1&fileType=%1&objectId=OBJ-9&fileSize=%2&fileName=%3")
                 .arg(CHttpFunNew::storageFileType(type), fileSize, hashed));
    QCOMPARE(callback.first().header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY(callback.first().header("Cookie").contains("imAuthId="));
}

// The header form needs the object id from the answer, so a good status is not enough: the body
// must also be JSON with a "Key". Both 200 and 201 are accepted when it is.
void TestCHttpFunNew::upload_headerForm_storageStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<QString>("messageStart");  // empty: the callback follows
    QTest::addColumn<QByteArray>("encoding");   // the body is sent compressed this way; empty: as it stands
    QTest::newRow("201 with a key") << 201 << QByteArray("{\"Key\":\"OBJ-9\"}") << false << QString() << QByteArray();
    // The padding makes the body far longer than its compressed form, so an answer that was not
    // decoded, or decoded only in part, would not parse and the key would be missing.
    const QByteArray keyed = "{\"Key\":\"OBJ-9\",\"pad\":\"" + QByteArray(64 * 1024, 'x') + "\"}";
    QTest::newRow("201 gzip with a key") << 201 << keyed << false << QString() << QByteArray("gzip");
    QTest::newRow("200 deflate with a key") << 200 << keyed << false << QString() << QByteArray("deflate");
    // The padding alone reaches the limit, and the text around it takes the body past it.
    const QByteArray pastTheCap = "{\"Key\":\"OBJ-9\",\"pad\":\"" +
                                  QByteArray(int(CHttpFunNew::kStorageAnswerLimit), 'x') + "\"}";
    const QString capText = QStringLiteral("answer larger than %1 bytes, aborted,url=").arg(CHttpFunNew::kStorageAnswerLimit);
    QTest::newRow("200 past the cap") << 200 << pastTheCap << false << capText << QByteArray();
    // Repeated letters compress to a small fraction of the limit. The row therefore shows that the
    // cap counts the decoded bytes and not those received.
    QTest::newRow("200 gzip past the cap") << 200 << pastTheCap << false << capText << QByteArray("gzip");
    QTest::newRow("200 without key") << 200 << QByteArray("{\"other\":1}") << false << "objectId is empty,result="
                                     << QByteArray();
    QTest::newRow("200 not JSON") << 200 << QByteArray("<xml/>") << false << "objectId is empty,result="
                                  << QByteArray();
    QTest::newRow("301 is no success") << 301 << QByteArray("{\"Key\":\"OBJ-9\"}") << false << ",url=" << QByteArray();
    QTest::newRow("500") << 500 << QByteArray("{\"Key\":\"OBJ-9\"}") << false << ",url=" << QByteArray();
    QTest::newRow("dropped connection") << 0 << QByteArray() << true << ",url=" << QByteArray();
}

void TestCHttpFunNew::upload_headerForm_storageStatuses()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, drop);
    QFETCH(QString, messageStart);
    QFETCH(QByteArray, encoding);
    answerFirstUpload(true);
    LoopbackReply stored = reply(status, body);
    stored.dropConnection = drop;
    if (!encoding.isEmpty()) {
        // 15 and 31 are zlib's window sizes: 15 writes the zlib wrapper that HTTP calls "deflate",
        // and 16 more asks for the gzip wrapper.
        stored.body = TestCompression::compressed(body, encoding == "gzip" ? 31 : 15);
        stored.headers.append({"Content-Encoding", encoding});
    }
    m_server.enqueue(QStringLiteral("/store/put"), stored);
    // Queued for the failing rows as well. When no callback is counted there, it is because the
    // worker did not send one, and not because the server had no answer for it.
    m_server.enqueue(path(&ServerUrls::getUrlImXossCallback), reply(200, "{\"code\":0}"));
    start(uploadRecord(3));
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const QString message = m_results.first().strErrorText;
    const int callbacks = requestsTo(path(&ServerUrls::getUrlImXossCallback)).size();
    if (messageStart.isEmpty()) {
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QCOMPARE(callbacks, 1);
    } else {
        QVERIFY2(message.contains(messageStart), qPrintable(message));
        QCOMPARE(callbacks, 0);
    }
}

// Stricter than the header form: 200 alone counts as stored, and 201 or 204 are failures.
void TestCHttpFunNew::upload_queryForm_storageStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<bool>("stored");
    QTest::newRow("200 is stored") << 200 << false << true;
    QTest::newRow("201 is no success") << 201 << false << false;
    QTest::newRow("204 is no success") << 204 << false << false;
    QTest::newRow("503") << 503 << false << false;
    QTest::newRow("dropped connection") << 0 << true << false;
}

void TestCHttpFunNew::upload_queryForm_storageStatuses()
{
    QFETCH(int, status);
    QFETCH(bool, drop);
    QFETCH(bool, stored);
    // Custom records of earlier cases go first, so that this one's stands alone.
    MonitorLogClient::instance()->flushAll();
    // Earlier records must have left before the request list is cleared. In the other order a late
    // upload would land in the list and be read as part of this case.
    QTRY_VERIFY(m_monitor->pendingCount() == 0 && !m_monitor->isUploading());
    m_server.clearRequests();

    answerFirstUpload(false);
    LoopbackReply answer = reply(status, status == 204 ? QByteArray() : QByteArray("busy"));
    answer.dropConnection = drop;
    m_server.enqueue(QStringLiteral("/store/upload"), answer);
    start(uploadRecord(3));
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    const QString message = result.strErrorText;
    // Brings the capture up to date before lines are counted; counting earlier could miss one that
    // is still on its way. Success must leave one info line and no error line, failure the
    // reverse.
    m_log->sync();
    QCOMPARE(m_log->count(LogLine::Error, QStringLiteral("HttpFunNew::slot_uploadFinished error:")), stored ? 0 : 1);
    QCOMPARE(m_log->count(LogLine::Info, QStringLiteral("HttpFunNew::slot_uploadFinished() success,requestId=R-1")),
             stored ? 1 : 0);
    if (stored) {
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QCOMPARE(result.strFileId, QStringLiteral("R-1"));
    } else {
        // The message may show the URL shortened or with its full path, but in both forms it must
        // end there. The query with the access key must be gone, as the next check confirms.
        QVERIFY2(message.endsWith(QStringLiteral(",url=") + g_base + QStringLiteral("/…/upload")) ||
                     message.endsWith(QStringLiteral(",url=") + g_base + QStringLiteral("/store/upload")),
                 qPrintable(message));
        QVERIFY2(!message.contains(QString::fromLatin1(kAccessKey)), qPrintable(message));
        QVERIFY(result.strFileId.isEmpty());
    }
    QVERIFY(requestsTo(path(&ServerUrls::getUrlImGetObjectId)).isEmpty());

    // The upload's custom record: its status, and why it failed.
    MonitorLogClient::instance()->flushAll();
    QTRY_VERIFY(m_monitor->pendingCount() == 0 && !m_monitor->isUploading());
    QString uploaded;
    // The collector gets the custom records as form bodies. They are decoded and joined, because a
    // record may arrive in any of the requests.
    for (const LoopbackRequest &request : requestsTo(QStringLiteral("/customSDK.gif")))
        uploaded += decodedDeep(QString::fromUtf8(request.body));
    QVERIFY2(uploaded.contains(QStringLiteral("QelFileUpload")), qPrintable(uploaded.left(400)));
    QVERIFY2(uploaded.contains(QStringLiteral("StatusCode")), qPrintable(uploaded.left(400)));
    // A stored upload must report no reason for a failure, so the word is required in one case and
    // forbidden in the other. This is why records of earlier rows had to be out of the way.
    QCOMPARE(uploaded.contains(QStringLiteral("ErrorInfo")), !stored);
}

void TestCHttpFunNew::upload_queryForm_answerPastTheCapIsDropped()
{
    // The query form is judged by its status alone: the answer is never read.
    answerFirstUpload(false);
    // The same length that fails in the header form must pass here, because no value is needed
    // from the answer: the file id "R-1" is already known from the first reply.
    m_server.enqueue(QStringLiteral("/store/upload"),
                     reply(200, QByteArray(int(CHttpFunNew::kStorageAnswerLimit) + 4096, 'y')));
    start(uploadRecord(3));
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QVERIFY2(m_results.first().strErrorText.isEmpty(), qPrintable(m_results.first().strErrorText));
    QCOMPARE(m_results.first().strFileId, QStringLiteral("R-1"));
}

// A callback is good only with status 200 and a JSON body whose code is 0. The last row sends a
// good body with a 500, so the body must not outweigh the status.
void TestCHttpFunNew::upload_callbackFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("200 not JSON is refused") << 200 << QByteArray("accepted?");
    QTest::newRow("code not 0") << 200 << QByteArray("{\"code\":3}");
    QTest::newRow("no code") << 200 << QByteArray("{\"data\":{}}");
    QTest::newRow("480") << 480 << QByteArray();
    QTest::newRow("500") << 500 << QByteArray("{\"code\":0}");
}

void TestCHttpFunNew::upload_callbackFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    answerFirstUpload(true);
    m_server.enqueue(QStringLiteral("/store/put"), reply(200, "{\"Key\":\"OBJ-9\"}"));
    m_server.enqueue(path(&ServerUrls::getUrlImXossCallback), reply(status, body));
    // Type 13 would share the file in a group after the callback. The check at the end shows that
    // a failed callback stops this chain, although the storage has already accepted the file.
    start(uploadRecord(13));
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results.first().strErrorText,
             QStringLiteral("xoss callback error,url=") + g_base + QStringLiteral("/…/xossCallback.do"));
    QVERIFY(requestsTo(path(&ServerUrls::getUrlGroupshareShare)).isEmpty());
}

// The reply names an upload URL, yet needUpload "false" must win and end the transfer. The file id
// then comes from "data", and one progress signal of 100 of 100 lets a display finish although no
// byte was sent.
void TestCHttpFunNew::upload_needUploadFalse_sendsNothing()
{
    m_server.enqueue(path(&ServerUrls::getUrlImUploadFile),
                     reply(200, "{\"code\":0,\"requestId\":\"R-1\",\"url\":\"" + g_base.toUtf8() +
                                    "/store/upload\",\"data\":{\"needUpload\":\"false\",\"fileId\":\"FID-1\"}}"));
    start(uploadRecord(1));
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    QVERIFY(result.strErrorText.isEmpty());
    QCOMPARE(result.strNeedUpload, QStringLiteral("false"));
    QCOMPARE(result.strFileId, QStringLiteral("FID-1"));
    QCOMPARE(result.strRequestId, QStringLiteral("R-1"));
    QCOMPARE(result.strTransferId, QStringLiteral("T-1"));
    QCOMPARE(result.nTransferValue, 7);
    QCOMPARE(result.strResultText33, QStringLiteral("ctx1"));
    QCOMPARE(result.strResultText34, QStringLiteral("ctx2"));
    QCOMPARE(m_progress, (QList<QPair<qlonglong, qlonglong>>{qMakePair(100LL, 100LL)}));
    QCOMPARE(m_server.requests().size(), 1);
}

// The file is opened only once the first reply has asked for the upload, so one request goes out
// before the failure. The same text fills the status and the error field, since there is no HTTP
// status for a missing file.
void TestCHttpFunNew::upload_missingFile()
{
    answerFirstUpload(false);
    FileTransferData data = uploadRecord(3);
    data.strFilePath = m_dir->path() + QStringLiteral("/gone.txt");
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results.first().strHttpStatus, QStringLiteral("File can not open!"));
    QCOMPARE(m_results.first().strErrorText, QStringLiteral("File can not open!"));
    QCOMPARE(m_server.requests().size(), 1);
}

// ---------------------------------------------------------------------------
// After the upload

void TestCHttpFunNew::objectId_replies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("fileId");
    QTest::addColumn<QString>("resultCode");
    QTest::addColumn<QString>("messageEnd");
    QTest::newRow("success") << 200 << QByteArray("{\"code\":0,\"objectId\":\"OBJ-77\"}") << "OBJ-77" << "" << "";
    QTest::newRow("code not 0") << 200 << QByteArray("{\"code\":7}") << "" << "7" << "Server Error,code:7";
    QTest::newRow("no object id") << 200 << QByteArray("{\"code\":0}") << "" << "0" << "objectId is empty";
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "" << "200" << "JsonString prase error!,code:200";
    QTest::newRow("490") << 490 << QByteArray() << "" << "490" << ";retmsg-y";
    QTest::newRow("404") << 404 << QByteArray() << "" << "404" << ",code:404";
    QTest::newRow("302 refreshes the sign-on") << 302 << QByteArray() << "" << "302" << ",code:302";
    QTest::newRow("480") << 480 << QByteArray() << "" << "480" << ",code:480";
}

void TestCHttpFunNew::objectId_replies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, fileId);
    QFETCH(QString, resultCode);
    QFETCH(QString, messageEnd);
    answerFirstUpload(false);
    m_server.enqueue(QStringLiteral("/store/upload"), reply(200, "{}"));
    m_server.enqueue(path(&ServerUrls::getUrlImGetObjectId), reply(status, body, {{"ZMRetMsg", "retmsg-y"}}));
    // Type 16 asks for the object id after a query-form upload. The header form gets that id from
    // the storage and needs no such request.
    start(uploadRecord(16));
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    QCOMPARE(result.strFileId, fileId);
    QCOMPARE(result.strHttpStatus, resultCode);
    // The message header is sent with each reply, but only the 490 row expects it in the text; the
    // other failures end in the code.
    QVERIFY2(messageEnd.isEmpty() ? result.strErrorText.isEmpty() : result.strErrorText.endsWith(messageEnd),
             qPrintable(result.strErrorText));
    QCOMPARE(result.strResultText34, QStringLiteral("ctx2"));
    const QList<LoopbackRequest> query = requestsTo(path(&ServerUrls::getUrlImGetObjectId));
    QCOMPARE(query.size(), 1);
    QCOMPARE(query.first().body, QByteArray("requestId=R-1"));
    // A 302 is read as an expired sign-on and not followed as a redirect. The holder must be told
    // to refresh, and the transfer still ends as a failure.
    if (status == 302)
        QVERIFY(m_log->waitFor(0, QStringLiteral("ManualRefreshAuthID")));
}

// The shared file id is reported as soon as the body holds one, also when the code or the return
// code makes the share fail. Whether it succeeded must be read from the error text, not from this
// field.
void TestCHttpFunNew::shareMucFile_replies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("retCode");
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("sharedFileId");
    QTest::newRow("success") << 200 << QByteArray("{\"code\":0,\"fileId\":\"SF-1\"}") << QByteArray() << true << "SF-1";
    QTest::newRow("success with _s") << 200 << QByteArray("{\"code\":0,\"fileId\":\"SF-1\"}") << QByteArray("G_s")
                                     << true << "SF-1";
    QTest::newRow("empty file id") << 200 << QByteArray("{\"code\":0,\"fileId\":\"\"}") << QByteArray() << false << "";
    QTest::newRow("return code _f") << 200 << QByteArray("{\"code\":0,\"fileId\":\"SF-1\"}") << QByteArray("G_f")
                                    << false << "SF-1";
    QTest::newRow("code not 0") << 200 << QByteArray("{\"code\":4,\"fileId\":\"SF-1\"}") << QByteArray() << false
                                << "SF-1";
    QTest::newRow("500") << 500 << QByteArray() << QByteArray() << false << "";
    QTest::newRow("480") << 480 << QByteArray() << QByteArray() << false << "";
}

void TestCHttpFunNew::shareMucFile_replies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, retCode);
    QFETCH(bool, shared);
    QFETCH(QString, sharedFileId);
    answerFirstUpload(false);
    m_server.enqueue(QStringLiteral("/store/upload"), reply(200, "{}"));
    LoopbackReply answer = reply(status, body, {{"ZMRetMsg", "retmsg-z"}});
    if (!retCode.isEmpty())
        answer.headers.append({"ZMRetCode", retCode});
    m_server.enqueue(path(&ServerUrls::getUrlGroupshareShare), answer);
    start(uploadRecord(13));
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    QCOMPARE(result.strResultText32, sharedFileId);
    if (shared) {
        QVERIFY2(result.strErrorText.isEmpty(), qPrintable(result.strErrorText));
        QCOMPARE(result.strFileId, QStringLiteral("R-1"));
    } else {
        // The message header's text comes first and the HTTP status follows without a separator,
        // so a 500 ends in ";retmsg-z500" and a reply with code 4 in ";retmsg-z200".
        QVERIFY2(result.strErrorText.endsWith(QStringLiteral(";retmsg-z") + QString::number(status)),
                 qPrintable(result.strErrorText));
        QVERIFY(result.strFileId.isEmpty());
    }
    const QList<LoopbackRequest> share = requestsTo(path(&ServerUrls::getUrlGroupshareShare));
    QCOMPARE(share.size(), 1);
    // The name is that of the file on disk, percent-encoded, not the hashed one. The fields stand
    // in alphabetical order, unlike in the storage callback.
    QCOMPARE(share.first().body, QByteArray("fileName=doc%20one.txt&fileSize=23&groupId=G1&requestId=R-1"));
}

// The code field is filled in two failures: with the body's own code, here 3, and with "490". For
// the other statuses it stays empty and the status stands in the message alone.
void TestCHttpFunNew::saveToCloud_replies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("resultCode");
    QTest::addColumn<QString>("messageStart");
    QTest::newRow("success") << 200 << QByteArray("{\"code\":0,\"data\":{\"fileId\":\"CF-1\"}}") << "" << "";
    QTest::newRow("code not 0") << 200 << QByteArray("{\"code\":3}") << "3" << "errorString= result={\"code\":3}";
    QTest::newRow("not JSON") << 200 << QByteArray("saved?") << "" << "errorString= result=saved?";
    QTest::newRow("302") << 302 << QByteArray() << "" << "http error,code=302";
    QTest::newRow("490") << 490 << QByteArray() << "490" << "http error,code=490";
    QTest::newRow("480") << 480 << QByteArray() << "" << "http error,code=480";
    QTest::newRow("500") << 500 << QByteArray() << "" << "http error,code=500";
}

void TestCHttpFunNew::saveToCloud_replies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, resultCode);
    QFETCH(QString, messageStart);
    answerFirstUpload(false);
    m_server.enqueue(QStringLiteral("/store/upload"), reply(200, "{}"));
    m_server.enqueue(path(&ServerUrls::getUrlCloudDumpOfflineFile), reply(status, body));
    start(uploadRecord(9));
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    QCOMPARE(result.strHttpStatus, resultCode);
    if (messageStart.isEmpty()) {
        QVERIFY2(result.strErrorText.isEmpty(), qPrintable(result.strErrorText));
        // The result keeps the request id of the upload. The id "CF-1" that the cloud answered
        // does not replace it.
        QCOMPARE(result.strFileId, QStringLiteral("R-1"));
        QCOMPARE(result.strResultText16, QStringLiteral("23"));
    } else {
        QCOMPARE(result.strErrorText, messageStart);
    }
    const QList<LoopbackRequest> save = requestsTo(path(&ServerUrls::getUrlCloudDumpOfflineFile));
    QCOMPARE(save.size(), 1);
    QCOMPARE(save.first().body, QByteArray("folderId=F1&userId=U2&requestId=R-1&fileName=doc%20one.txt"));
}

// ---------------------------------------------------------------------------
// Download

void TestCHttpFunNew::download_plain_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("4") << 4;
    QTest::newRow("5") << 5;
    QTest::newRow("6") << 6;
    QTest::newRow("14") << 14;
}

// A download takes two requests: the first is answered by a redirect, and its Location is then
// fetched from the storage. The bytes are collected in a ".tmp" file beside the target, which must
// be gone once the target is complete.
void TestCHttpFunNew::download_plain()
{
    QFETCH(int, type);
    const QByteArray object = objectBytes(300000);
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    m_server.enqueue(QStringLiteral("/store/obj.bin"), reply(200, object));
    const FileTransferData data = downloadRecord(type, object.size());
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    QVERIFY2(result.strErrorText.isEmpty(), qPrintable(result.strErrorText));
    QCOMPARE(result.strResultText12, data.strFilePath);
    QCOMPARE(result.strResultText34, QStringLiteral("ctx2"));
    QVERIFY(readFile(data.strFilePath) == object);
    QVERIFY(!QFile::exists(data.strFilePath + ".tmp"));
    QCOMPARE(m_progress.last(), qMakePair(qlonglong(object.size()), qlonglong(object.size())));

    const QList<LoopbackRequest> fetched = requestsTo(QStringLiteral("/store/obj.bin"));
    QCOMPARE(fetched.size(), 1);
    // The storage is no part of the sign-on, so the cookie must not follow the redirect. A fresh
    // download sends no range either.
    QVERIFY(fetched.first().header("Cookie").isEmpty());
    QVERIFY(fetched.first().header("Range").isEmpty());
    QVERIFY(fetched.first().header("User-Agent") != "PcClient");
    // The resume file stays beside a resumable download, holding what is on disk.
    if (type == 4 || type == 14) {
        // Retried because the resume file may be written after the result was given. A new
        // settings object in each attempt reads the file as it stands then.
        QTRY_COMPARE(QSettings(data.strFilePath + ".tmp.cfg", QSettings::IniFormat)
                         .value("FileInfo/TransferedSize").toString(),
                     QString::number(object.size()));
        QSettings resume(data.strFilePath + ".tmp.cfg", QSettings::IniFormat);
        QCOMPARE(resume.value("FileInfo/file").toString(), data.strFilePath);
        QCOMPARE(resume.value("FileInfo/fileName").toString(), data.strLocalPath);
        QCOMPARE(resume.value("FileInfo/size").toString(), data.strParam6);
    } else {
        // Types 5 and 6 cannot be resumed and must not leave a resume file behind.
        QVERIFY(!QFile::exists(data.strFilePath + ".tmp.cfg"));
    }
}

// A file cannot be renamed onto an existing one with QFile, so the old target has to make way
// first. The new content has 16 bytes, as the record says, and the old one 10: any rest of it
// would show.
void TestCHttpFunNew::download_replacesAnOlderTarget()
{
    const FileTransferData data = downloadRecord(5, 16);
    QVERIFY(writeFile(data.strFilePath, "old avatar"));
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    m_server.enqueue(QStringLiteral("/store/obj.bin"), reply(200, "new avatar bytes"));
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QVERIFY(m_results.first().strErrorText.isEmpty());
    QCOMPARE(readFile(data.strFilePath), QByteArray("new avatar bytes"));
}

// Types 5 and 6 return the object id in the file URL field after a failure, except after a 404,
// where the object does not exist. Type 4 returns none.
void TestCHttpFunNew::download_failureKeepsTheOldTarget_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("fileUrl");
    QTest::newRow("6 with 404 names no object") << 6 << 404 << "";
    QTest::newRow("6 with 500 names the object") << 6 << 500 << "OBJ-1";
    QTest::newRow("5 with 500 names the object") << 5 << 500 << "OBJ-1";
    QTest::newRow("4 with 500 names none") << 4 << 500 << "";
    QTest::newRow("6 with a redirect is no object") << 6 << 302 << "OBJ-1";
}

void TestCHttpFunNew::download_failureKeepsTheOldTarget()
{
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(QString, fileUrl);
    const FileTransferData data = downloadRecord(type);
    QVERIFY(writeFile(data.strFilePath, "good old file"));
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    LoopbackReply stored = reply(status, "error page");
    if (status == 302)
        stored.redirectTo = g_base + "/store/elsewhere";
    m_server.enqueue(QStringLiteral("/store/obj.bin"), stored);
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    QVERIFY(!result.strErrorText.isEmpty());
    QVERIFY2(!result.strErrorText.contains(QString::fromLatin1(kSignature)), qPrintable(result.strErrorText));
    QCOMPARE(result.strFileUrl, fileUrl);
    QCOMPARE(result.strResultText12, data.strFilePath + ".tmp");
    QCOMPARE(readFile(data.strFilePath), QByteArray("good old file"));
    // The ".tmp" file must exist and be empty: the text of the error page is not part of the
    // object, and a later resume would otherwise build on it.
    QVERIFY(readFile(data.strFilePath + ".tmp").isEmpty());
    if (status == 404)
        QVERIFY(m_log->waitFor(LogLine::Error, QStringLiteral("http code = 404,图片不存在，objectId=OBJ-1")));
}

// The last column counts the storage requests. A server that ignores the range sends the whole
// object at once, so the first answer can be used; one that sends another range forces a second
// request without a range.
void TestCHttpFunNew::download_resume_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("serverMode");  // 0 honours the range, 1 ignores it, 2 answers another range
    QTest::addColumn<int>("requests");
    QTest::newRow("4 continues on its range") << 4 << 0 << 1;
    QTest::newRow("14 asks for its range too") << 14 << 0 << 1;
    QTest::newRow("4 with the range ignored starts over") << 4 << 1 << 1;
    QTest::newRow("4 with another range starts over") << 4 << 2 << 2;
}

void TestCHttpFunNew::download_resume()
{
    QFETCH(int, type);
    QFETCH(int, serverMode);
    QFETCH(int, requests);
    const QByteArray object = objectBytes(5000);
    FileTransferData data = downloadRecord(type);
    data.nParam16 = 1;
    data.nParam17 = 1000;
    // The partial file holds the first 1000 bytes and a stale tail beyond them.
    QVERIFY(writeFile(data.strFilePath + ".tmp", object.left(1000) + "STALE-TAIL"));

    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    LoopbackReply stored = reply(200, object);
    stored.honourRange = serverMode == 0;
    if (serverMode == 2) {
        // The worker asked for bytes from 1000 on, and this answer starts at 10. Appending it at
        // 1000 would give a file of the wrong bytes, so Content-Range must be compared with the
        // offset before anything is stored.
        LoopbackReply other = reply(206, object.mid(10), {{"Content-Range", "bytes 10-4999/5000"}});
        m_server.enqueue(QStringLiteral("/store/obj.bin"), other);
    }
    m_server.enqueue(QStringLiteral("/store/obj.bin"), stored);
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QVERIFY2(m_results.first().strErrorText.isEmpty(), qPrintable(m_results.first().strErrorText));
    QVERIFY2(readFile(data.strFilePath) == object, readFile(data.strFilePath).left(80).constData());

    const QList<LoopbackRequest> fetched = requestsTo(QStringLiteral("/store/obj.bin"));
    QCOMPARE(fetched.size(), requests);
    QCOMPARE(fetched.first().header("Range"), QByteArray("bytes=1000-"));
    // The second attempt must leave out the range, otherwise the same wrong answer could come
    // again.
    if (requests > 1)
        QVERIFY(fetched.last().header("Range").isEmpty());
    if (serverMode == 0) {
        // Progress counts the offset in both figures.
        QVERIFY(m_progress.first().first >= 1000);
        QCOMPARE(m_progress.last(), qMakePair(5000LL, 5000LL));
    } else {
        QCOMPARE(m_progress.last(), qMakePair(5000LL, 5000LL));
    }
}

// Both rows start from byte 0, but they treat the resume file differently: with resume off it is
// replaced, with resume on at offset 0 it is kept and updated.
void TestCHttpFunNew::download_freshStartDropsStaleFiles_data()
{
    QTest::addColumn<int>("resume");
    QTest::newRow("resume off") << 0;
    QTest::newRow("resume on at offset 0") << 1;
}

void TestCHttpFunNew::download_freshStartDropsStaleFiles()
{
    QFETCH(int, resume);
    const QByteArray object = objectBytes(700);
    FileTransferData data = downloadRecord(4, object.size());
    data.nParam16 = resume;
    data.nParam17 = 0;
    // The old partial file is longer than the object, 4000 against 700 bytes. If it were
    // overwritten without being cut, 3300 old bytes would remain at the end.
    QVERIFY(writeFile(data.strFilePath + ".tmp", objectBytes(4000)));
    QVERIFY(writeFile(data.strFilePath + ".tmp.cfg", "[FileInfo]\nstale=1\n"));
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    m_server.enqueue(QStringLiteral("/store/obj.bin"), reply(200, object));
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(readFile(data.strFilePath), object);
    QVERIFY(requestsTo(QStringLiteral("/store/obj.bin")).first().header("Range").isEmpty());
    QTRY_COMPARE(QSettings(data.strFilePath + ".tmp.cfg", QSettings::IniFormat).value("FileInfo/TransferedSize").toString(),
                 QStringLiteral("700"));
    // The foreign key "stale" tells whether the old resume file was deleted or written into: it
    // survives only in the row with resume on.
    QCOMPARE(QSettings(data.strFilePath + ".tmp.cfg", QSettings::IniFormat).contains("FileInfo/stale"), resume == 1);
}

void TestCHttpFunNew::download_resumeBeyondFourGigabytes()
{
    // Above 4294967296, so an offset cut to 32 bits would become 705032704 and show in the Range
    // header, the progress and the file size.
    const qint64 offset = Q_INT64_C(5000000000);
    const QByteArray tail = "0123456789";
    FileTransferData data = downloadRecord(4);
    data.nParam16 = 1;
    data.nParam17 = offset;
    data.strParam6 = QString::number(offset + tail.size());
    {
        // A sparse partial file: no disk space is used for the hole.
        QFile partial(data.strFilePath + ".tmp");
        QVERIFY(partial.open(QIODevice::WriteOnly));
        QVERIFY(partial.resize(offset));
    }
    // Gives "bytes 5000000000-5000000009/5000000010": the end is the last byte's position and so
    // one less than the total.
    const QByteArray range = "bytes " + QByteArray::number(offset) + '-' + QByteArray::number(offset + tail.size() - 1) +
                             '/' + QByteArray::number(offset + tail.size());
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    m_server.enqueue(QStringLiteral("/store/obj.bin"), reply(206, tail, {{"Content-Range", range}}));
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QVERIFY2(m_results.first().strErrorText.isEmpty(), qPrintable(m_results.first().strErrorText));
    QCOMPARE(requestsTo(QStringLiteral("/store/obj.bin")).first().header("Range"),
             "bytes=" + QByteArray::number(offset) + '-');
    QFile done(data.strFilePath);
    QCOMPARE(done.size(), offset + tail.size());
    QVERIFY(done.open(QIODevice::ReadOnly));
    // Reads just the ten new bytes behind the hole; reading the whole file would take 5 GB of
    // memory.
    QVERIFY(done.seek(offset));
    QCOMPARE(done.readAll(), tail);
    QCOMPARE(m_progress.last(), qMakePair(qlonglong(offset + tail.size()), qlonglong(offset + tail.size())));
    QTRY_COMPARE(QSettings(data.strFilePath + ".tmp.cfg", QSettings::IniFormat).value("FileInfo/TransferedSize").toString(),
                 QString::number(offset + tail.size()));
}

// Each row pairs an answer with what is known about the object's size: the record, the announced
// length, the range's total, or the decoded body. A download succeeds only if none of them
// contradicts the bytes on disk.
void TestCHttpFunNew::download_successOnlyWhenWhole_data()
{
    const QByteArray object = objectBytes(5000);
    const auto stored = [](int status, const QByteArray &body, const QByteArray &contentRange = QByteArray()) {
        LoopbackReply r = reply(status, body);
        if (!contentRange.isEmpty())
            r.headers.append({"Content-Range", contentRange});
        return r;
    };
    const auto cut = [](LoopbackReply r, qint64 after) {
        r.cutAfter = after;
        return r;
    };
    LoopbackReply ranged = reply(200, object);
    ranged.honourRange = true;
    // A compressed body announces the length of its compressed bytes: only the record tells the object's.
    LoopbackReply deflated = reply(200, qCompress(object).mid(4), {{"Content-Encoding", "deflate"}});

    QTest::addColumn<int>("type");
    QTest::addColumn<int>("offset");        // resume from this many bytes of a partial file; 0: fresh
    QTest::addColumn<QString>("recordSize");
    QTest::addColumn<bool>("thumbnail");
    QTest::addColumn<LoopbackReply>("answer");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("message");   // what the failure says; empty: any text
    QTest::addColumn<int>("kept");          // bytes of the object left in the ".tmp" file after a failure

    QTest::newRow("200 whole") << 4 << 0 << "5000" << false << stored(200, object) << true << "" << 0;
    // The server announces 5000 bytes and closes after 2000. The close looks orderly, so the
    // missing bytes must be noticed by counting; the 2000 received stay on disk.
    QTest::newRow("200 short by a clean close")
        << 4 << 0 << "5000" << false << cut(stored(200, object), 2000) << false << "" << 2000;
    QTest::newRow("200 short, no size in the record")
        << 6 << 0 << "" << false << cut(stored(200, object), 2000) << false << "" << 2000;
    // The announced length already contradicts the record, so the answer is refused before a byte
    // is stored, and nothing is kept.
    QTest::newRow("200 of another size than the record")
        << 5 << 0 << "4000" << false << stored(200, object) << false << "size mismatch,announced=5000,expected=4000"
        << 0;
    QTest::newRow("206 resume from the offset") << 4 << 1000 << "5000" << false << ranged << true << "" << 0;
    QTest::newRow("206 resume, no size in the record") << 14 << 1000 << "" << false << ranged << true << "" << 0;
    // The range starts at the right offset but belongs to an object of 6000 bytes. The first 1000
    // bytes stay as they were, since nothing of the other object may be appended.
    QTest::newRow("206 whose total differs from the record")
        << 4 << 1000 << "5000" << false << stored(206, objectBytes(6000).mid(1000), "bytes 1000-5999/6000") << false
        << "size mismatch,announced=6000,expected=5000" << 1000;
    // The answer is complete in itself: 3000 bytes were promised and sent. Only the total in
    // Content-Range shows that the object goes on: 1000 + 3000 = 4000 of 5000.
    QTest::newRow("206 that ends before its total")
        << 4 << 1000 << "" << false << stored(206, object.mid(1000, 3000), "bytes 1000-3999/5000") << false
        << "incomplete download,size=4000,expected=5000" << 4000;
    // The 1000 bytes on disk and the 1500 that arrive before the close make 2500.
    QTest::newRow("206 short by a clean close")
        << 4 << 1000 << "5000" << false << cut(ranged, 1500) << false << "" << 2500;
    QTest::newRow("decoded body of the record's size") << 5 << 0 << "5000" << false << deflated << true << "" << 0;
    // The announced length is that of the compressed bytes and cannot be compared with the record.
    // The shortage shows only when the decoded 5000 bytes are counted against 6000.
    QTest::newRow("decoded body short of the record's size")
        << 5 << 0 << "6000" << false << deflated << false << "incomplete download,size=5000,expected=6000" << 5000;
    // The record gives the size of the full picture, so for a thumbnail it must not be used as a
    // measure.
    QTest::newRow("a thumbnail is not of the record's size")
        << 6 << 0 << "9999" << true << stored(200, object) << true << "" << 0;
}

void TestCHttpFunNew::download_successOnlyWhenWhole()
{
    QFETCH(int, type);
    QFETCH(int, offset);
    QFETCH(QString, recordSize);
    QFETCH(bool, thumbnail);
    QFETCH(LoopbackReply, answer);
    QFETCH(bool, whole);
    QFETCH(QString, message);
    QFETCH(int, kept);
    const QByteArray object = objectBytes(5000);
    FileTransferData data = downloadRecord(type);
    data.strParam6 = recordSize;
    data.nParam14 = thumbnail ? 1 : 0;
    const QString partial = data.strFilePath + ".tmp";
    if (offset > 0) {
        data.nParam16 = 1;
        data.nParam17 = offset;
        QVERIFY(writeFile(partial, object.left(offset)));
        // The resume file starts with the offset of the partial file. After a refused answer it
        // must still say 1000, and after a partial one it must have grown with the bytes kept.
        QVERIFY(writeFile(partial + ".cfg", "[FileInfo]\nTransferedSize=" + QByteArray::number(offset) + "\n"));
    }
    // An older target is present in each row, so the test sees both that success replaces it and
    // that failure leaves it alone.
    QVERIFY(writeFile(data.strFilePath, "good old file"));
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    m_server.enqueue(QStringLiteral("/store/obj.bin"), answer);
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    if (offset > 0)
        QCOMPARE(requestsTo(QStringLiteral("/store/obj.bin")).first().header("Range"), QByteArray("bytes=1000-"));
    if (whole) {
        QVERIFY2(result.strErrorText.isEmpty(), qPrintable(result.strErrorText));
        QCOMPARE(result.strResultText12, data.strFilePath);
        QVERIFY(readFile(data.strFilePath) == object);
        QVERIFY(!QFile::exists(partial));
        return;
    }
    QVERIFY(!result.strErrorText.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(result.strErrorText, message);
    // After a failure the result names the partial file instead of the target, so the caller must
    // look at the error text before it uses this path.
    QCOMPARE(result.strResultText12, partial);
    QVERIFY(m_log->waitFor(LogLine::Error, QStringLiteral("HttpFunNew::slot_downloadFinished error:")));
    // The old target stays; the part received stays for a later resume, with its offset.
    QCOMPARE(readFile(data.strFilePath), QByteArray("good old file"));
    // Compares with the object's first bytes, not just their number: a later resume continues
    // behind them and relies on their being right.
    QVERIFY2(readFile(partial) == object.left(kept), QByteArray::number(QFileInfo(partial).size()).constData());
    if (type == 4 || type == 14)
        QTRY_COMPARE_WITH_TIMEOUT(
            QSettings(partial + ".cfg", QSettings::IniFormat).value("FileInfo/TransferedSize").toString(),
            kept ? QString::number(kept) : QString(), 10000);
}

void TestCHttpFunNew::download_compressedCutShortFails_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<int>("cutAt");      // -1: whole; else the body's bytes sent before a clean close
    QTest::addColumn<bool>("garbled");   // the body is no compressed stream at all
    QTest::addColumn<QString>("message"); // empty: success
    QTest::addColumn<bool>("closeDelimited"); // no Content-Length: the close ends the body
    // The record gives no size: only the compressed answer can tell that it is whole.
    const QString cut = QStringLiteral("Connection closed");
    QTest::newRow("gzip avatar whole") << 5 << QByteArray("gzip") << -1 << false << "" << false;
    QTest::newRow("gzip avatar cut by a clean close") << 5 << QByteArray("gzip") << 2 << false << cut << false;
    QTest::newRow("deflate avatar cut by a clean close") << 5 << QByteArray("deflate") << 2 << false << cut << false;
    QTest::newRow("gzip attachment cut by a clean close") << 6 << QByteArray("gzip") << 2 << false << cut << false;
    // The raw object is sent under the name gzip. It arrives complete, so the failure must come
    // from decoding and not from a missing length.
    QTest::newRow("gzip avatar that is no gzip") << 5 << QByteArray("gzip") << -1 << true
                                                 << "reply body cannot be decoded" << false;
    // Without a length only the compressed stream's end tells that it is whole.
    const QString incomplete = QStringLiteral("incomplete download");
    QTest::newRow("gzip avatar whole, no length") << 5 << QByteArray("gzip") << -1 << false << "" << true;
    QTest::newRow("gzip avatar cut, no length") << 5 << QByteArray("gzip") << 2 << false << incomplete << true;
    QTest::newRow("deflate avatar cut, no length") << 5 << QByteArray("deflate") << 2 << false << incomplete << true;
}

void TestCHttpFunNew::download_compressedCutShortFails()
{
    QFETCH(int, type);
    QFETCH(QByteArray, encoding);
    QFETCH(int, cutAt);
    QFETCH(bool, garbled);
    QFETCH(QString, message);
    QFETCH(bool, closeDelimited);
    const QByteArray object = noisyBytes(200000);
    // The noisy object hardly shrinks when compressed. Half of the compressed body therefore
    // decodes to about half of the object, enough for data to be on disk when the cut comes.
    const QByteArray body = garbled ? object : TestCompression::compressed(object, encoding == "gzip" ? 31 : 15);
    FileTransferData data = downloadRecord(type);
    // Without a size in the record the row cannot be decided by comparing lengths, which the
    // previous test already covers.
    data.strParam6.clear();
    QVERIFY(writeFile(data.strFilePath, "good old file"));
    LoopbackReply stored = reply(200, body, {{"Content-Encoding", encoding}});
    // cutAt works as a divisor: 2 sends the first half of the compressed body, and -1 leaves it
    // whole.
    if (cutAt > 0)
        stored.cutAfter = body.size() / cutAt;
    stored.closeDelimited = closeDelimited;
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    m_server.enqueue(QStringLiteral("/store/obj.bin"), stored);
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    // The answer may be compressed only because the request offers it, and both encodings of the
    // table have to be in the offer.
    QCOMPARE(requestsTo(QStringLiteral("/store/obj.bin")).first().header("Accept-Encoding"),
             QByteArray("gzip, deflate"));
    if (message.isEmpty()) {
        QVERIFY2(result.strErrorText.isEmpty(), qPrintable(result.strErrorText));
        QVERIFY(readFile(data.strFilePath) == object);
        return;
    }
    QVERIFY2(result.strErrorText.startsWith(message), qPrintable(result.strErrorText));
    QCOMPARE(result.strResultText12, data.strFilePath + ".tmp");
    QCOMPARE(readFile(data.strFilePath), QByteArray("good old file"));
    // What is left in the partial file must be less than the object, so that it cannot be mistaken
    // for a finished download.
    QVERIFY(QFileInfo(result.strResultText12).size() < object.size());
}

// The address of a download comes from the server's reply, so it is checked before use. Plain http
// is accepted for hosts of the catalogue only; the port counts, since the loopback address with
// port 1 is refused while the test server's own port is accepted elsewhere.
void TestCHttpFunNew::download_refusedUrls_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("fromData");
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("data") << "data:text/plain,hello" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/obj.bin?XOSSAccessKeyId=k" << false;
    QTest::newRow("http to a host outside the catalogue") << "http://127.0.0.1:1/obj.bin?XOSSAccessKeyId=k" << false;
    QTest::newRow("cloud url file") << "file:///etc/passwd" << true;
}

void TestCHttpFunNew::download_refusedUrls()
{
    QFETCH(QString, location);
    QFETCH(bool, fromData);
    const FileTransferData data = downloadRecord(fromData ? 10 : 5);
    // Type 10 gets its address from the body and the others from the Location header. The same
    // check must stand on both ways.
    if (fromData)
        m_server.enqueue(path(&ServerUrls::getUrlCloudGetDownloadUrl),
                         reply(200, "{\"code\":0,\"data\":{\"url\":\"" + location.toUtf8() + "\"}}"));
    else
        m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(location));
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results.first().strErrorText, QStringLiteral("Refused Url"));
    QCOMPARE(m_server.requests().size(), 1);
    // Neither the target nor the partial file may exist: the refusal has to come before any file
    // is created.
    QVERIFY(!QFile::exists(data.strFilePath));
    QVERIFY(!QFile::exists(data.strFilePath + ".tmp"));
    // The other side of the rule: an https address of a host that is not in the catalogue is
    // accepted.
    QVERIFY(CHttpFunNew::isAcceptedDownloadUrl(QStringLiteral("https://store.example.com/o?sig=1")));
}

void TestCHttpFunNew::download_unsafeTargets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("target");
    // Leads out of the test's folder: "sub/../.." is the folder above it. A target with such steps
    // is refused rather than resolved.
    QTest::newRow("a step up") << 5 << "sub/../../escape.bin";
    QTest::newRow("a folder as the name") << 6 << "sub/";
    QTest::newRow("the default head image") << 5 << "Resources/images/FriendDetail/defaultHead.png";
}

void TestCHttpFunNew::download_unsafeTargets()
{
    QFETCH(int, type);
    QFETCH(QString, target);
    FileTransferData data = downloadRecord(type);
    // The default head image is given as the relative path that the worker knows; the other rows
    // lie below the test's folder.
    data.strFilePath = target.startsWith(QLatin1String("Resources")) ? target : m_dir->path() + '/' + target;
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    m_server.enqueue(QStringLiteral("/store/obj.bin"), reply(200, "x"));
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results.first().strErrorText, QStringLiteral("下载路径读取失败!"));
    // The first request still goes out and is answered, but the target is checked before the
    // storage is asked. The file above the test's folder is looked for as well, where the first
    // row would have written.
    QVERIFY(requestsTo(QStringLiteral("/store/obj.bin")).isEmpty());
    QVERIFY(!QFile::exists(m_dir->path() + "/../escape.bin"));
}

// No redirect is involved here: the first reply is a 200 and the address stands in its "data"
// object. From there on the download runs as for the other types, and the record's 11 bytes must
// match the body.
void TestCHttpFunNew::download_cloudUrlFromReplyData()
{
    m_server.enqueue(path(&ServerUrls::getUrlCloudGetDownloadUrl),
                     reply(200, "{\"code\":0,\"data\":{\"url\":\"" + signedStorageUrl("/store/cloud.bin").toUtf8() + "\"}}"));
    m_server.enqueue(QStringLiteral("/store/cloud.bin"), reply(200, "cloud bytes"));
    const FileTransferData data = downloadRecord(10, 11);
    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QVERIFY(m_results.first().strErrorText.isEmpty());
    QCOMPARE(readFile(data.strFilePath), QByteArray("cloud bytes"));
}

// ---------------------------------------------------------------------------
// Cancel and stall

void TestCHttpFunNew::cancel_duringDownloadEndsWithoutResult()
{
    FileTransferData data = downloadRecord(4);
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    LoopbackReply slow = reply(200, objectBytes(1000));
    // Longer than the 2000 ms allowed below, so the worker's release can only come from the cancel
    // and not from the answer.
    slow.delayMs = 3000;
    m_server.enqueue(QStringLiteral("/store/obj.bin"), slow);
    CHttpFunNew *worker = start(data);
    // Waits until the storage has seen the request, so that the cancel hits the transfer itself
    // and not the first request, which the next test covers.
    QTRY_COMPARE(requestsTo(QStringLiteral("/store/obj.bin")).size(), 1);
    worker->slot_CancelFileTransfer(QStringLiteral("T-2"));
    QVERIFY(waitReleased(2000));
    // A cancel gives no result at all, neither success nor failure: whoever cancels must not wait
    // for one.
    QVERIFY(m_results.isEmpty());
    // The partial file stays for a later resume.
    QVERIFY(QFile::exists(data.strFilePath + ".tmp"));
    QVERIFY(!QFile::exists(data.strFilePath));
}

void TestCHttpFunNew::cancel_beforeFirstReplySendsNoTransfer()
{
    LoopbackReply slow = redirectTo(signedStorageUrl());
    slow.delayMs = 300;
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), slow);
    CHttpFunNew *worker = start(downloadRecord(5));
    // No event has been processed since the start, so the first reply is still to come. When its
    // redirect arrives after 300 ms, or if the request was aborted before, the storage must not be
    // asked.
    worker->cancelTransfer();
    QVERIFY(waitReleased());
    QVERIFY(m_results.isEmpty());
    QVERIFY(requestsTo(QStringLiteral("/store/obj.bin")).isEmpty());
}

void TestCHttpFunNew::cancel_otherIdChangesNothing()
{
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    LoopbackReply slow = reply(200, "bytes");
    // Keeps the transfer running while the foreign id is sent. The download must then end as if
    // nothing had happened, with its one good result.
    slow.delayMs = 200;
    m_server.enqueue(QStringLiteral("/store/obj.bin"), slow);
    CHttpFunNew *worker = start(downloadRecord(5, 5));
    QTRY_COMPARE(requestsTo(QStringLiteral("/store/obj.bin")).size(), 1);
    worker->slot_CancelFileTransfer(QStringLiteral("T-other"));
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    QVERIFY(m_results.first().strErrorText.isEmpty());
}

void TestCHttpFunNew::stall_abortsTheDownload()
{
    // The stall limit of 300 ms, the allowed wait of 4000 ms and the answer after 5000 ms are
    // chosen in this order, so that the transfer can end in time only through the stall limit.
    CHttpFunNew::setStallTimeout(300);
    const FileTransferData data = downloadRecord(5);
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    LoopbackReply silent = reply(200, "late");
    silent.delayMs = 5000;
    m_server.enqueue(QStringLiteral("/store/obj.bin"), silent);
    QElapsedTimer clock;
    clock.start();
    start(data);
    QVERIFY(waitReleased(4000));
    QVERIFY2(clock.elapsed() < 4000, "the stall time-out did not abort the download");
    // Unlike a cancel, a stall is a failure that the caller hears of: one result with an error
    // text and, for type 5, the object id.
    QCOMPARE(m_results.size(), 1);
    QVERIFY(!m_results.first().strErrorText.isEmpty());
    QCOMPARE(m_results.first().strFileUrl, QStringLiteral("OBJ-1"));
    QVERIFY(m_log->waitFor(LogLine::Error, QStringLiteral("HttpFunNew::slot_downloadFinished error:")));
}

// The same three times as for the download. The upload has sent its few bytes at once and waits
// for the answer, so the limit must also cover the silence after the last byte.
void TestCHttpFunNew::stall_abortsTheUpload()
{
    CHttpFunNew::setStallTimeout(300);
    answerFirstUpload(false);
    LoopbackReply silent = reply(200, "{}");
    silent.delayMs = 5000;
    m_server.enqueue(QStringLiteral("/store/upload"), silent);
    start(uploadRecord(3));
    QVERIFY(waitReleased(4000));
    QCOMPARE(m_results.size(), 1);
    QVERIFY2(m_results.first().strErrorText.contains(QStringLiteral(",url=")), qPrintable(m_results.first().strErrorText));
}


// ---------------------------------------------------------------------------
// The server requests of a transfer, row by row as their tables give them

void TestCHttpFunNew::requestTable_asTheUserSeesIt_data()
{
    QTest::addColumn<QString>("request");   // which request the answer goes to
    QTest::addColumn<LoopbackReply>("answer");
    // The two time-outs are told apart because they may leave different records: the session's
    // limit covers any request, the other one only the requests after an upload.
    QTest::addColumn<int>("timesOut");      // 1: the session gives up waiting, 2: the request's own timer first
    QTest::addColumn<QString>("resultCode");
    QTest::addColumn<QString>("messageEnd"); // how resultMessage ends; empty: no message (success)
    QTest::addColumn<int>("refreshes");     // ManualRefreshAuthID calls
    QTest::addColumn<int>("overdues");      // UserOverdue calls
    QTest::addColumn<int>("recordStatus");
    QTest::addColumn<int>("recordNetworkError");
    // Qt's wording for some errors is not fixed here; the star asks only that there is a text.
    QTest::addColumn<QString>("recordErrorText"); // "*": any text
    QTest::addColumn<QString>("recordResCode");
    QTest::addColumn<QStringList>("errorLines");  // each ERROR line once, and no other

    const QList<QPair<QByteArray, QByteArray>> retMsg{{"ZMRetMsg", "retmsg-t"}};
    // Adds the message header to each answer, so that a row shows whether the message is used.
    // retMsg is held by reference, which is fine while the rows are built in this function.
    const auto answer = [&retMsg](int status, const QByteArray &body,
                                  QList<QPair<QByteArray, QByteArray>> more = {}) {
        return reply(status, body, retMsg + more);
    };
    const auto storage = [](int status) {
        LoopbackReply r = redirectTo(signedStorageUrl());
        // redirectTo sets 302; the status is replaced afterwards so that a 301 with the same
        // Location can be tested too.
        r.status = status;
        return r;
    };
    LoopbackReply silent = answer(200, "{\"code\":0}");
    // Well above the 300 ms that the test sets for the time-out rows, and short enough not to hold
    // up the run.
    silent.delayMs = 2000;
    const int cancel = int(QNetworkReply::OperationCanceledError);
    const QString cancelText = QStringLiteral("Operation canceled");
    // Qt has no error of its own for 480 and 490 and reports them as an unknown content error,
    // while 500 has its own value.
    const int httpError = int(QNetworkReply::UnknownContentError);
    const int serverError = int(QNetworkReply::InternalServerError);
    const QByteArray noUpload = "{\"code\":0,\"requestId\":\"R-1\",\"data\":{\"needUpload\":\"false\"}}";
    const QString firstError = QStringLiteral("HttpFunNew::slot_sendSecondRequest() error:");
    const QString callbackError = QStringLiteral("HttpFunNew::slot_uploadFinished error,code=");
    const QString callbackFailure = QStringLiteral("xoss callback error,url=") + g_base + QStringLiteral("/…/xossCallback.do");
    const QString objectIdError = QStringLiteral("HttpFunNew::slot_QueryObjectID(), failed. errorCode=");
    const QString shareError = QStringLiteral("HttpFunNew::slot_QueryObjectID failed error ");
    const QString saveStatusError = QStringLiteral("HttpFunNew::slot_uploadFinished,http error!");

    // The first request: a refusal is recorded with its code, 480 tells the
    // sign-on holder, every answer below 400 is read; no 302 step.
    QTest::newRow("first 200 code 0") << "first" << answer(200, noUpload) << 0 << "" << "" << 0 << 0 << 200 << 0
                                      << "" << "" << QStringList();
    // The server's own message "quota full" does not appear in the result or the record; both
    // carry the code.
    QTest::newRow("first 200 code 5 with a message")
        << "first" << answer(200, "{\"code\":5,\"msg\":\"quota full\"}") << 0 << "5" << "5" << 0 << 0 << 200 << 0
        << "5" << "5" << QStringList{"QEL response code is 5 code=5"};
    QTest::newRow("first 200 code 5 alone") << "first" << answer(200, "{\"code\":5}") << 0 << "5" << "5" << 0 << 0
                                            << 200 << 0 << "5" << "5"
                                            << QStringList{"QEL response code is 5 code=5"};
    QTest::newRow("first 200 not JSON") << "first" << answer(200, "<html>") << 0 << "200"
                                        << "JsonString prase error!" << 0 << 0 << 200 << 0 << "" << ""
                                        << QStringList{"slot_sendSecondRequest() JsonString prase error! HttpCode=200"};
    QTest::newRow("first 200 return code _f") << "first" << answer(200, noUpload, {{"ZMRetCode", "QEL_f"}}) << 0
                                              << "200" << ";retmsg-t" << 0 << 0 << 200 << 0 << "" << ""
                                              << QStringList{firstError + "retmsg-t HttpCode=200"};
    // The body of a 302 without a Location is read like that of a 200. Here it says that no upload
    // is needed, so the transfer succeeds and the holder is not called.
    QTest::newRow("first 302 is read, no sign-on call") << "first" << answer(302, noUpload) << 0 << "" << "" << 0
                                                        << 0 << 302 << 0 << "" << "" << QStringList();
    QTest::newRow("first 480") << "first" << answer(480, "") << 0 << "480" << ";retmsg-t" << 0 << 1 << 480
                               << httpError << "*" << "" << QStringList{firstError + "retmsg-t HttpCode=480"};
    QTest::newRow("first 490") << "first" << answer(490, "") << 0 << "490" << ";retmsg-t" << 0 << 0 << 490
                               << httpError << "*" << "" << QStringList{firstError + "retmsg-t HttpCode=490"};
    QTest::newRow("first 500") << "first" << answer(500, noUpload) << 0 << "500" << ";retmsg-t" << 0 << 0 << 500
                               << serverError << "*" << "" << QStringList{firstError + "retmsg-t HttpCode=500"};
    QTest::newRow("first session abort") << "first" << silent << 1 << "0" << cancelText + ";" << 0 << 0 << 0
                                         << cancel << cancelText << "" << QStringList{firstError + " HttpCode=0"};
    // A storage redirect, 301 as 302, is downloaded from its Location.
    QTest::newRow("download 302 to storage") << "download" << storage(302) << 0 << "" << "" << 0 << 0 << 302 << 0
                                             << "" << "" << QStringList();
    QTest::newRow("download 301 to storage") << "download" << storage(301) << 0 << "" << "" << 0 << 0 << 301 << 0
                                             << "" << "" << QStringList();

    // The storage callback: 480 tells the holder; no refusal record, no 302 step.
    QTest::newRow("callback 200 code 0") << "callback" << answer(200, "{\"code\":0}") << 0 << "" << "" << 0 << 0
                                         << 200 << 0 << "" << "" << QStringList();
    // A refusal in the body repeats the whole failure text in the log line. For the bad statuses
    // below, the expected line is given only up to "errorMsg=".
    QTest::newRow("callback 200 code 3") << "callback" << answer(200, "{\"code\":3}") << 0 << "" << callbackFailure
                                         << 0 << 0 << 200 << 0 << "" << ""
                                         << QStringList{callbackError + "200,errorMsg=" + callbackFailure};
    QTest::newRow("callback 302") << "callback" << answer(302, "") << 0 << "" << callbackFailure << 0 << 0 << 302
                                  << 0 << "" << "" << QStringList{callbackError + "302,errorMsg="};
    QTest::newRow("callback 480") << "callback" << answer(480, "") << 0 << "" << callbackFailure << 0 << 1 << 480
                                  << httpError << "*" << "" << QStringList{callbackError + "480,errorMsg="};
    QTest::newRow("callback session abort") << "callback" << silent << 1 << "" << callbackFailure << 0 << 0 << 0
                                            << cancel << cancelText << "" << QStringList{callbackError + "0,errorMsg="};

    // The object-id query: 302 refreshes the auth id, 480 tells the holder; no refusal record;
    // only an answer of 400 or more puts Qt's error into the record, a time-out none.
    QTest::newRow("objectId 200 code 0") << "objectId" << answer(200, "{\"code\":0,\"objectId\":\"OBJ-77\"}") << 0
                                         << "" << "" << 0 << 0 << 200 << 0 << "" << "" << QStringList();
    QTest::newRow("objectId 200 code 7") << "objectId" << answer(200, "{\"code\":7}") << 0 << "7"
                                         << "Server Error,code:7" << 0 << 0 << 200 << 0 << "" << ""
                                         << QStringList{objectIdError + "7"};
    // The same status that the first request reads as an answer means an expired sign-on here, so
    // one refresh is expected.
    QTest::newRow("objectId 302") << "objectId" << answer(302, "") << 0 << "302" << ",code:302" << 1 << 0 << 302
                                  << 0 << "" << "" << QStringList{objectIdError + "302"};
    QTest::newRow("objectId 480") << "objectId" << answer(480, "") << 0 << "480" << ",code:480" << 0 << 1 << 480
                                  << httpError << "*" << "" << QStringList{objectIdError + "480"};
    // A 490 takes a way of its own: the message header ends the text, and the log line begins like
    // that of the first request.
    QTest::newRow("objectId 490") << "objectId" << answer(490, "") << 0 << "490" << ";retmsg-t" << 0 << 0 << 490
                                  << httpError << "*" << "" << QStringList{firstError + "retmsg-t HttpCode=490"};
    QTest::newRow("objectId own timer first") << "objectId" << silent << 2 << "0" << cancelText + ",code:0" << 0 << 0
                                              << 0 << 0 << "" << "" << QStringList{objectIdError + "0"};
    // Both time-outs leave status 0, no network error and no text in the record, although the
    // result itself says that the operation was cancelled.
    QTest::newRow("objectId session abort") << "objectId" << silent << 1 << "0" << cancelText + ",code:0" << 0 << 0
                                            << 0 << 0 << "" << "" << QStringList{objectIdError + "0"};
    QTest::newRow("objectId 500") << "objectId" << answer(500, "") << 0 << "500" << ",code:500" << 0 << 0 << 500
                                  << serverError << "*" << "" << QStringList{objectIdError + "500"};

    // The group share: judged without its status, no sign-on call at all.
    const QByteArray shared = "{\"code\":0,\"fileId\":\"SF-1\"}";
    QTest::newRow("share 200") << "share" << answer(200, shared) << 0 << "" << "" << 0 << 0 << 200 << 0 << "" << ""
                               << QStringList();
    // With a good code and a file id in the body a 201 is a success, whereas the storage's query
    // form refuses that status.
    QTest::newRow("share 201 is an answer") << "share" << answer(201, shared) << 0 << "" << "" << 0 << 0 << 201 << 0
                                            << "" << "" << QStringList();
    // The empty body has no code, which is what makes the share fail; the status is only quoted at
    // the end of the text.
    QTest::newRow("share 302 without a body, no sign-on call")
        << "share" << answer(302, "") << 0 << "" << ";retmsg-t302" << 0 << 0 << 302 << 0 << "" << ""
        << QStringList{shareError};
    QTest::newRow("share 480, no sign-on call") << "share" << answer(480, "") << 0 << "" << ";retmsg-t480" << 0 << 0
                                                << 480 << httpError << "*" << "" << QStringList{shareError};
    QTest::newRow("share code 4") << "share" << answer(200, "{\"code\":4,\"fileId\":\"SF-1\"}") << 0 << ""
                                  << ";retmsg-t200" << 0 << 0 << 200 << 0 << "" << "" << QStringList{shareError};
    // Unlike the object-id query, the share records Qt's cancel error for both time-outs, and its
    // log line quotes the text.
    QTest::newRow("share own timer first") << "share" << silent << 2 << "" << cancelText + ";0" << 0 << 0 << 0 << cancel
                                           << cancelText << "" << QStringList{shareError + cancelText};
    QTest::newRow("share session abort") << "share" << silent << 1 << "" << cancelText + ";0" << 0 << 0 << 0 << cancel
                                         << cancelText << "" << QStringList{shareError + cancelText};

    // The save to cloud: the shared conventions; a refusal is recorded with its code.
    QTest::newRow("save 200 code 0") << "save" << answer(200, "{\"code\":0,\"data\":{}}") << 0 << "" << "" << 0 << 0
                                     << 200 << 0 << "" << "" << QStringList();
    // The record takes the whole body as its error text and the code as its result code.
    QTest::newRow("save 200 code 3") << "save" << answer(200, "{\"code\":3}") << 0 << "3"
                                     << "errorString= result={\"code\":3}" << 0 << 0 << 200 << 0 << "{\"code\":3}" << "3"
                                     << QStringList{"HttpFunNew::slot_uploadFinished error:errorString= result="};
    QTest::newRow("save 302") << "save" << answer(302, "") << 0 << "" << "http error,code=302" << 1 << 0 << 302 << 0
                              << "" << "" << QStringList{saveStatusError};
    QTest::newRow("save 480") << "save" << answer(480, "") << 0 << "" << "http error,code=480" << 0 << 1 << 480
                              << httpError << "*" << "" << QStringList{saveStatusError};
    // The code field is filled for this status alone among the HTTP failures of this request.
    QTest::newRow("save 490") << "save" << answer(490, "") << 0 << "490" << "http error,code=490" << 0 << 0 << 490
                              << httpError << "*" << "" << QStringList{saveStatusError};
    QTest::newRow("save session abort") << "save" << silent << 1 << "" << "http error,code=0" << 0 << 0 << 0 << cancel
                                        << cancelText << "" << QStringList{saveStatusError};
}

// Each server request of a transfer as a user of the module sees it: the one
// result, the sign-on holder's calls, one send, the HTTP record (a time-out on
// either road records Qt's cancel error, but in the object-id query's, never a
// time-out code of its own), no
// business error, and the ERROR lines of the request's table, each once.
void TestCHttpFunNew::requestTable_asTheUserSeesIt()
{
    QFETCH(QString, request);
    QFETCH(LoopbackReply, answer);
    QFETCH(int, timesOut);
    QFETCH(QString, resultCode);
    QFETCH(QString, messageEnd);
    QFETCH(int, refreshes);
    QFETCH(int, overdues);
    QFETCH(int, recordStatus);
    QFETCH(int, recordNetworkError);
    QFETCH(QString, recordErrorText);
    QFETCH(QString, recordResCode);
    QFETCH(QStringList, errorLines);

    // Describes how to reach a request: the name under which it is recorded, the transfer type
    // that leads to it, the upload form before it and its path. The name must match the record's
    // text exactly, or no record is found below.
    struct Road {
        const char *name;
        int type;
        bool xoss;
        QString path;
    };
    const QMap<QString, Road> roads{
        {"first", {"CHttpFunNew::sendFileDownloadFirstRequest", 3, false, path(&ServerUrls::getUrlImUploadFile)}},
        {"download", {"CHttpFunNew::sendFileDownloadFirstRequest", 5, false, path(&ServerUrls::getUrlImDownloadObject)}},
        {"callback", {"CHttpFunNew::xossCallback", 3, true, path(&ServerUrls::getUrlImXossCallback)}},
        {"objectId", {"CHttpFunNew::queryObjectID", 16, false, path(&ServerUrls::getUrlImGetObjectId)}},
        {"share", {"CHttpFunNew::ShareMucFile", 13, false, path(&ServerUrls::getUrlGroupshareShare)}},
        {"save", {"CHttpFunNew::SaveToCloud", 9, false, path(&ServerUrls::getUrlCloudDumpOfflineFile)}},
    };
    QVERIFY(roads.contains(request));
    const Road road = roads.value(request);

    QList<HttpExchangeRecord> exchanges;
    int businessErrors = 0;
    // Both handlers write into local variables of this function. They stay installed until
    // cleanup, also when a check fails, and no worker may outlive that.
    HttpMonitorHooks::setExchangeHandler([&exchanges](const HttpExchangeRecord &r) { exchanges << r; });
    HttpMonitorHooks::setBusinessErrorHandler([&businessErrors](const BusinessErrorRecord &) { ++businessErrors; });

    FileTransferData data;
    if (request == "download") {
        data = downloadRecord(road.type, 16);
        // The answer of the row goes to the first request; the object behind its redirect must be
        // there as well. The text has the 16 bytes that the record announces.
        m_server.enqueue(QStringLiteral("/store/obj.bin"), reply(200, "sixteen bytes..."));
    } else {
        data = uploadRecord(road.type);
        if (request != "first") {
            // A follow-up request is reached only through a good upload. Answers for both storage
            // addresses are queued, and the form chosen by road.xoss decides which of them is
            // fetched.
            answerFirstUpload(road.xoss);
            m_server.enqueue(QStringLiteral("/store/put"), reply(200, "{\"Key\":\"OBJ-9\"}"));
            m_server.enqueue(QStringLiteral("/store/upload"), reply(200, "{}"));
        }
    }
    m_server.enqueue(road.path, answer);
    // With 1 the limit of the session drops below that of the follow-up, with 2 the reverse. The
    // lowered session limit also covers the steps before, which the server answers without delay.
    if (timesOut == 1)
        CHttpSession::setDefaultTimeout(300);
    else if (timesOut == 2)
        CHttpFunNew::setFollowUpTimeout(300);

    start(data);
    QVERIFY(waitReleased());
    QCOMPARE(m_results.size(), 1);
    const HttpResponseData &result = m_results.first();
    QCOMPARE(result.strHttpStatus, resultCode);
    if (messageEnd.isEmpty())
        QVERIFY2(result.strErrorText.isEmpty(), qPrintable(result.strErrorText));
    else
        QVERIFY2(result.strErrorText.endsWith(messageEnd), qPrintable(result.strErrorText));

    // Never sent again.
    QCOMPARE(requestsTo(road.path).size(), 1);
    QList<HttpExchangeRecord> records;
    // The handler also receives the records of the upload's first request and of other steps, so
    // they are filtered by name before the count is checked.
    for (const HttpExchangeRecord &record : exchanges) {
        if (record.requestName == QLatin1String(road.name))
            records << record;
    }
    QCOMPARE(records.size(), 1);
    const HttpExchangeRecord &record = records.first();
    QCOMPARE(record.attempt, 1);
    QCOMPARE(record.status, recordStatus);
    QCOMPARE(record.networkError, recordNetworkError);
    if (recordErrorText == QLatin1String("*"))
        QVERIFY(!record.errorText.isEmpty());
    else
        QCOMPARE(record.errorText, recordErrorText);
    QCOMPARE(record.resCode, recordResCode);
    QVERIFY2(record.errorCode.isEmpty(), qPrintable(record.errorCode));
    QCOMPARE(businessErrors, 0);

    // The error lines are counted next, and one that arrived late would make a wrong row pass.
    m_log->sync();
    QCOMPARE(m_log->count(0, QStringLiteral("CPassportLoginServer::ManualRefreshAuthID return direct.")), refreshes);
    QCOMPARE(m_log->count(0, QStringLiteral("CPassportLoginServer::UserOverdue return direct.")), overdues);
    QStringList seen;
    for (const LogCapture::Line &line : m_log->lines()) {
        if (line.level == LogLine::Error)
            seen << line.text;
    }
    // Each expected text must match one line, and the total below must equal the number of
    // expected texts. Together the two checks rule out both a repeated line and an unexpected one.
    for (const QString &expected : errorLines)
        QVERIFY2(m_log->count(LogLine::Error, expected) == 1, qPrintable(expected + " in\n" + seen.join('\n')));
    QVERIFY2(seen.size() == errorLines.size(), qPrintable(seen.join('\n')));
}

// ---------------------------------------------------------------------------
// Secrets

void TestCHttpFunNew::secrets_neverInLogsOrMonitorUploads()
{
    // Sends the exchange records to the monitor as in the running program, so that the uploads
    // hold them beside the custom records. cleanup removes the handlers again.
    HttpMonitorBridge::install();
    // The monitor's own uploads are not scripted; with the usual 404 as the default they would
    // count as failed.
    m_server.setDefaultReply(reply(200, ""));
    // An upload in the query form, a failing one in the header form, a failing signed download.
    answerFirstUpload(false);
    // The failures matter most here, since error texts and log lines tend to quote the address.
    // The three transfers bring the access key in a query, the authorization in a header and the
    // signature in a download address.
    m_server.enqueue(QStringLiteral("/store/upload"), reply(500, "no"));
    start(uploadRecord(3));
    QVERIFY(waitReleased());
    answerFirstUpload(true);
    m_server.enqueue(QStringLiteral("/store/put"), reply(403, "no"));
    start(uploadRecord(3));
    QVERIFY(waitReleased());
    m_server.enqueue(path(&ServerUrls::getUrlImDownloadObject), redirectTo(signedStorageUrl()));
    m_server.enqueue(QStringLiteral("/store/obj.bin"), reply(404, "gone"));
    start(downloadRecord(5));
    QVERIFY(waitReleased());

    MonitorLogClient::instance()->flushAll();
    // Waits for the queue to empty and for the running upload to end; either alone would let
    // records be missing from the search.
    QTRY_VERIFY(m_monitor->pendingCount() == 0 && !m_monitor->isUploading());
    QString uploaded;
    for (const LoopbackRequest &request : m_server.requests()) {
        // Takes the uploads of each collector path. The other requests must be left out, since the
        // storage requests carry the secrets rightly.
        if (request.path.endsWith(QLatin1String(".gif")))
            uploaded += decodedDeep(QString::fromUtf8(request.body));
    }
    // Makes sure that there is something to search: without an upload record and a download record
    // the absence of the secrets would prove nothing.
    QVERIFY2(uploaded.contains(QStringLiteral("QelFileUpload")) && uploaded.contains(QStringLiteral("QelFileDown")),
             qPrintable(uploaded.left(400)));
    const QString logs = m_log->texts().join('\n');
    for (const QString &secret : {QString::fromLatin1(kAccessKey), QString::fromLatin1(kSignature),
                                  QString::fromLatin1(kAuthorization), kAuthId}) {
        QVERIFY2(!logs.contains(secret), qPrintable(secret));
        // The uploads were decoded three times before, so a secret that went out percent-encoded
        // is found too, such as the authorization with its space.
        QVERIFY2(!uploaded.contains(secret), qPrintable(secret));
    }
}

FRIENDMGR_TEST_MAIN(TestCHttpFunNew)
#include "tst_chttpfunnew.moc"
