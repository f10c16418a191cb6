// HttpShareFile against the loopback server: the path and body of every request
// with the addresses of "allurl.ini", the road of every status, code and
// time-out to exactly one result signal with its sign-on calls, sends, HTTP
// record and log lines, the list reader on the examples and on wrong shapes.

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSet>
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
#include "http/core/HttpMonitorBridge.h"
#include "http/core/MonitorHttpData.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/http/RequestTestBench.h"
#include "tests/http/core/SessionPoolWarmUp.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Each server test arranges its reply, starts one request through call() and waits on a QPointer
// until the object has gone. It then compares separate witnesses of the same request: the signals
// caught by AllSignalsSpy, the requests the loopback server saw, the exchange records of the bench
// and the captured log. init() writes the three addresses and resets the bench before each row, so
// a row may remove an address or leave records behind. Replies are enqueued before the call and
// the spy is attached right after it. The form builder and the list reader are tested directly,
// without a request.
const QString kDownPath = QStringLiteral("/groupshare/getFileList.do");
const QString kUpPath = QStringLiteral("/groupshare/share.do");
const QString kDelePath = QStringLiteral("/groupshare/deleteFile.do");

// Makes the call named by the row and returns the object.
HttpShareFile *call(const QString &request)
{
    // Created on the heap and not deleted by the tests. They hold it in a QPointer and take its
    // turning null as the end of the request, so the object must outlive this function and be
    // released after its result signal.
    auto *object = new HttpShareFile;
    // The first two arguments, "a" and "b", appear in none of the expected bodies. An unknown
    // request name falls through to the delete call, so a new row name needs its own branch here
    // as well as in failureOf() and pathOf().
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

// Gives the failure signal that belongs to a row name. The names must match the signals of
// HttpShareFile letter for letter, because they are compared with the text AllSignalsSpy reports.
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

// Page and search share one address, so a reply enqueued for one would also answer the other. The
// fallback here is the list path, while call() falls back to delete; an unknown name would
// therefore enqueue its reply on a path the request never asks for.
QString pathOf(const QString &request)
{
    if (request == "upload")
        return kUpPath;
    if (request == "delete")
        return kDelePath;
    return kDownPath;
}

// The lines the class writes for a reply; a road writes one of them at most.
const QStringList kClassLines{"was error,errorCode=", "http error,errorString=", "time out. m_type="};
// The frame's own lines, which no shared-file row asks for.
const QStringList kFrameLines{"JsonString prase error!", "networkerror=", "http error,errorCode=", "no answer in time"};

// Sign-on calls are observed through the log: one call counts as one such line. If the wording in
// CPassportLoginServer changes, the expected counts of 1 fail although the call is still made.
const QString kRefreshLine = QStringLiteral("CPassportLoginServer::ManualRefreshAuthID return direct.");
const QString kOverdueLine = QStringLiteral("CPassportLoginServer::UserOverdue return direct.");

// How the one HTTP record of a call reads at the monitor: "" no error, "qt" Qt's
// error number and text, "103" the object's own time-out.
QString recordErrorKind(const MonitorHttpData &http)
{
    // Both fields must be empty. A code without a text, or a text without a code, falls through to
    // the "odd" result.
    if (http.errorCode.isEmpty() && http.errorInfo.isEmpty())
        return QString();
    // Code and text are checked together because the number alone is ambiguous: 103 is also the
    // value of Qt's ProxyNotFoundError.
    if (http.errorCode == QLatin1String("103") && http.errorInfo == QString::fromUtf8("Http请求超时!"))
        return QStringLiteral("103");
    // toInt() gives 0 for text that is no number, so such a code is not taken for Qt's. The
    // time-out text is excluded too, which keeps a mixture of the two kinds from passing as "qt".
    if (http.errorCode.toInt() > 0 && http.errorCode != QLatin1String("103") && !http.errorInfo.isEmpty()
        && !http.errorInfo.contains(QString::fromUtf8("Http请求超时!")))
        return QStringLiteral("qt");
    // Matches none of the expected kinds, so the comparison fails and prints what was recorded.
    // Code "5" with an empty text gives "odd: 5|".
    return QStringLiteral("odd: ") + http.errorCode + QLatin1Char('|') + http.errorInfo;
}

} // namespace

// QtTest runs init() and cleanup() around each data row, and initTestCase() and cleanupTestCase()
// once around the whole class. A slot ending in _data supplies the rows of the slot with the same
// stem, so the two must be renamed together and their column names must agree with the QFETCH
// names.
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
    void timeout_eachRoad_data();
    void timeout_eachRoad();
    void listReader_data();
    void listReader();

private:
    // The one line the class wrote for the road (none when line is empty), and
    // none of the frame's own lines.
    void checkLines(const QString &line, int level);

    // Must stay declared before m_server, which is bound to a member of it; members are
    // initialised in the order of their declaration.
    RequestTestBench m_bench;
    LoopbackHttpServer &m_server = m_bench.server;
};

void TestHttpShareFile::initTestCase()
{
    // A signal argument can be stored in a QVariant by a spy, or travel through a queued
    // connection, only if its type is known to the meta-object system. The registration therefore
    // comes before the first spy.
    qRegisterMetaType<ShareFileMap>("ShareFileMap");
    // The server has to be running before its base address is used for the warm-up below and in
    // init().
    QVERIFY(m_bench.start());
    // A request left unanswered must not hold back a later one on the same network manager.
    QVERIFY(SessionPoolWarmUp::answerOnePerManager(m_server.baseUrl().toString()));
}

// Removing a group name deletes the keys below it, here the three "theurl" entries. sync() writes
// the removal out at once, so the settings file does not keep addresses of a server that is about
// to go.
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
    // Written again for each row, because missingAddress_failsWithoutSending() removes one of them
    // and the following tests need it back.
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
    // An empty search text is still sent, as "value=" with nothing after it; the key is not
    // dropped. The "@" of the room is escaped as %40.
    QTest::newRow("page") << "page" << QByteArray("groupid=room1%40muc.test&index=0&page=20&value=");
    // The space in "year plan" has to become %20, not the "+" that form encoding also knows.
    QTest::newRow("search") << "search" << QByteArray("groupid=room1%40muc.test&index=1&page=20&value=year%20plan");
    // The file name "a&b=c.txt" is chosen for its two separators. Unescaped, it would split into a
    // second field "b"; escaped, it stays one value, a%26b%3Dc.txt.
    QTest::newRow("upload") << "upload"
                            << QByteArray("filedownid=D-9&filename=a%26b%3Dc.txt&filesize=1024&groupid=room1%40muc.test");
    // The room given to deleteShareFile() is not sent. It comes back in the result signals, as
    // successSignals() checks.
    QTest::newRow("delete") << "delete" << QByteArray("fileid=F-7");
}

// Enqueues no reply of its own, so the result signal is not compared here: the request must leave
// once, in the right form, and the object must be released afterwards.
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
    // Non-ASCII names are escaped as their UTF-8 bytes: the two Chinese characters take three
    // bytes each, E8 AE A1 and E5 88 92, and the space follows as %20. The expected text also
    // fixes the key order: filedownid, filename, filesize, groupid.
    QCOMPARE(HttpShareFile::makeUploadFormBody("d", QString::fromUtf8("计划 1"), "r@x", "9"),
             QStringLiteral("filedownid=d&filename=%E8%AE%A1%E5%88%92%201&filesize=9&groupid=r%40x"));
}

// The QVERIFY2 checks return from this helper, not from the test that called it; a failure is
// recorded and the caller's remaining lines still run. Calling it last, or before independent
// checks, therefore loses nothing.
void TestHttpShareFile::checkLines(const QString &line, int level)
{
    LogCapture *log = m_bench.log();
    // Brings the capture up to date before it is counted; without it a line still on its way would
    // be missed, and a count of 0 would prove nothing.
    log->sync();
    const QString all = log->texts().join('\n');
    // Summed over the three kinds, so a road that wrote its own line plus one of another kind
    // gives 2 and fails, even if the expected line is there.
    int classLines = 0;
    for (const QString &text : kClassLines)
        classLines += log->count(0, text);
    QVERIFY2(classLines == (line.isEmpty() ? 0 : 1), qPrintable(all));
    // The sum above says that one line was written; this says it is the right one, at the right
    // level and with the slot or resolver name the row expects.
    if (!line.isEmpty())
        QVERIFY2(log->count(level, line) == 1, qPrintable(all));
    for (const QString &text : kFrameLines)
        QVERIFY2(log->count(0, text) == 0, qPrintable(text + " in\n" + all));
}

// Every status and code of the reply table: the signal, the sign-on calls, the
// sends, the one HTTP record (filed before the reply is read: never a result
// code), no business error, and the one line of the road, if it has one.
void TestHttpShareFile::statusRoads_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<int>("overdues");
    QTest::addColumn<QString>("recordError");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("level");
    const QByteArray list = "{\"code\":0,\"pagecounts\":1,\"totalsize\":\"1\",\"data\":[{\"fileid\":\"f1\"}]}";
    // Used in three columns: no Location header, no error in the HTTP record and no log line.
    const QString none;
    const int E = LogLine::Error;
    // A status without a network error is an answer, 302 too.
    QTest::newRow("page 200") << "page" << 200 << list << none << "signal_mucpageFileInfoRecved" << 0 << 0 << none
                              << none << 0;
    QTest::newRow("page 201") << "page" << 201 << list << none << "signal_mucpageFileInfoRecved" << 0 << 0 << none
                              << none << 0;
    // The body of a 302 is read like that of a 200. With a valid list the caller gets the success
    // signal, and the sign-on refresh happens beside it.
    QTest::newRow("page 302 to the sign-on page, read") << "page" << 302 << list << "login"
                                                        << "signal_mucpageFileInfoRecved" << 1 << 0 << none << none
                                                        << 0;
    QTest::newRow("search 302, read") << "search" << 302 << list << none << "signal_searchFileInfoRecved" << 1 << 0
                                      << none << none << 0;
    // Without a body to read, the 302 ends in failure; the refresh is still made and no line is
    // written.
    QTest::newRow("delete 302 empty") << "delete" << 302 << QByteArray() << none << "signal_deleteFailed" << 1 << 0
                                      << none << none << 0;
    // Refusals and unreadable replies: one line.
    QTest::newRow("page code 5") << "page" << 200 << QByteArray("{\"code\":5,\"msg\":\"no\"}") << none
                                 << "signal_downPagefileInfosFailed" << 0 << 0 << none
                                 << "HttpShareFile::resolveMucPageFileInfosJson was error,errorCode=5 result=" << E;
    // No code can be read from the body, so the number after "errorCode=" is missing, while the
    // raw body follows "result=".
    QTest::newRow("page not JSON") << "page" << 200 << QByteArray("<html>") << none << "signal_downPagefileInfosFailed"
                                   << 0 << 0 << none
                                   << "HttpShareFile::resolveMucPageFileInfosJson was error,errorCode= result=<html>"
                                   << E;
    // Differs from the row above: an empty body fails silently, an unreadable one writes a line.
    QTest::newRow("page empty body") << "page" << 200 << QByteArray() << none << "signal_downPagefileInfosFailed" << 0
                                     << 0 << none << none << 0;
    // Code 0 is not enough for a list. "data" must be an array, and the line then reports
    // errorCode=0 although the request failed.
    QTest::newRow("search data no array") << "search" << 200 << QByteArray("{\"code\":0,\"data\":{}}") << none
                                          << "signal_searchfileInfosFailed" << 0 << 0 << none
                                          << "HttpShareFile::resolveSearchFileInfosJson was error,errorCode=0 result="
                                          << E;
    QTest::newRow("upload 200") << "upload" << 200 << QByteArray("{\"code\":0,\"fileid\":\"S1\"}") << none
                                << "signal_mucShareFileUploadSuccess" << 0 << 0 << none << none << 0;
    // The code must be a JSON number. The text "0" does not count as success, and the line shows
    // no code for it.
    QTest::newRow("upload code as text") << "upload" << 200 << QByteArray("{\"code\":\"0\"}") << none
                                         << "signal_mucShareFileUploadFailed" << 0 << 0 << none
                                         << "HttpShareFile::resolveUploadShareFileJson was error,errorCode= result="
                                         << E;
    QTest::newRow("delete 200") << "delete" << 200 << QByteArray("{\"code\":0}") << none << "signal_deleteSuccess" << 0
                                << 0 << none << none << 0;
    // For a delete a missing code counts as success, but the reply must still be an object: the
    // array in the row "delete array" is a failure.
    QTest::newRow("delete without code") << "delete" << 200 << QByteArray("{}") << none << "signal_deleteSuccess" << 0
                                         << 0 << none << none << 0;
    QTest::newRow("delete code 2") << "delete" << 200 << QByteArray("{\"code\":2}") << none << "signal_deleteFailed"
                                   << 0 << 0 << none
                                   << "HttpShareFile::resolveDeleteShareFileJson was error,errorCode=2 result=" << E;
    QTest::newRow("delete array") << "delete" << 200 << QByteArray("[0]") << none << "signal_deleteFailed" << 0 << 0
                                  << none << "HttpShareFile::resolveDeleteShareFileJson was error,errorCode= result="
                                  << E;
    // Statuses Qt reports with a network error, and a dropped connection.
    QTest::newRow("page 404") << "page" << 404 << QByteArray("{\"code\":0}") << none
                              << "signal_downPagefileInfosFailed" << 0 << 0 << "qt"
                              << "HttpShareFile::slot_DownLoadFinished http error,errorString=" << E;
    // Status 0 is no HTTP status but this table's sign for a dropped connection. The record is
    // expected to show "0" as well, since no status arrived.
    QTest::newRow("page dropped") << "page" << 0 << QByteArray() << none << "signal_downPagefileInfosFailed" << 0 << 0
                                  << "qt" << "HttpShareFile::slot_DownLoadFinished http error,errorString=" << E;
    QTest::newRow("search 500") << "search" << 500 << QByteArray() << none << "signal_searchfileInfosFailed" << 0 << 0
                                << "qt" << "HttpShareFile::slot_DownLoadAllFinished http error,errorString=" << E;
    QTest::newRow("upload 503") << "upload" << 503 << QByteArray() << none << "signal_mucShareFileUploadFailed" << 0
                                << 0 << "qt" << "HttpShareFile::slot_UpLoadFinished http error,errorString=" << E;
    QTest::newRow("delete 500") << "delete" << 500 << QByteArray() << none << "signal_deleteFailed" << 0 << 0 << "qt"
                                << "HttpShareFile::slot_DeleLoadFinished http error,errorString=" << E;
    // 480 only tells the sign-on holder; the caller still hears of the failure.
    QTest::newRow("page 480") << "page" << 480 << QByteArray() << none << "signal_downPagefileInfosFailed" << 0 << 1
                              << "qt" << none << 0;
    QTest::newRow("upload 480") << "upload" << 480 << QByteArray() << none << "signal_mucShareFileUploadFailed" << 0
                                << 1 << "qt" << none << 0;
}

void TestHttpShareFile::statusRoads()
{
    QFETCH(QString, request);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, location);
    QFETCH(QString, signal);
    QFETCH(int, refreshes);
    QFETCH(int, overdues);
    QFETCH(QString, recordError);
    QFETCH(QString, line);
    QFETCH(int, level);
    LoopbackReply answer = RequestTestBench::reply(status, body);
    // Turns the row's status 0 into a connection closed without an answer.
    answer.dropConnection = status == 0;
    // "login" is replaced here because the sign-on address comes from ServerUrls at run time. The
    // query added to it shows that the address is recognised with parameters behind it.
    if (location == QLatin1String("login"))
        answer.headers.append({"Location", (ServerUrls::getUrlSsoLogin() + QStringLiteral("?service=im")).toUtf8()});
    // Has to precede call(), so that the reply is waiting when the request arrives.
    m_server.enqueue(pathOf(request), answer);
    QPointer<HttpShareFile> object = call(request);
    AllSignalsSpy log(object);
    QTRY_VERIFY(object.isNull());
    // Leaves a moment for a stray second request or record to show itself before the counts below
    // are taken.
    QTest::qWait(20);
    QVERIFY2(log.only() == signal, qPrintable(log.summary()));
    // Qt itself may repeat a request whose connection was dropped; the class never does.
    if (status != 0)
        QCOMPARE(m_server.requests().size(), 1);
    // Holds for the dropped connection too: even if Qt repeats the request, one record is filed
    // for the call.
    QCOMPARE(m_bench.exchanges.size(), 1);
    const MonitorHttpData http = HttpMonitorBridge::toHttpData(m_bench.exchanges.first());
    QCOMPARE(http.statusCode, QString::number(status));
    QCOMPARE(http.resCode, QString());
    QCOMPARE(recordErrorKind(http), recordError);
    QVERIFY(m_bench.businessErrors.isEmpty());
    // Syncs the log as its first step, so the two sign-on counts after it read a complete capture.
    checkLines(line, level);
    QCOMPARE(m_bench.log()->count(0, kRefreshLine), refreshes);
    QCOMPARE(m_bench.log()->count(0, kOverdueLine), overdues);
}

void TestHttpShareFile::successSignals_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("signal");
    // The signal's arguments in order, each as text. Both their number and their order are
    // compared.
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("upload echoes the room, the new id and the download id")
        << "upload" << QByteArray("{\"code\":0,\"fileid\":\"S1\"}") << "signal_mucShareFileUploadSuccess"
        << QStringList{"room1@muc.test", "S1", "D-9"};
    // A missing fileid does not turn the upload into a failure; the new id is handed on as an
    // empty text between the room and the download id.
    QTest::newRow("upload without fileid") << "upload" << QByteArray("{\"code\":0}") << "signal_mucShareFileUploadSuccess"
                                           << QStringList{"room1@muc.test", "", "D-9"};
    // The failure signal has two arguments, not three: without a new id, the room and the download
    // id are what the caller can match the upload by.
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
    // Comes before the arguments are read: if the expected signal was not the one emitted, the
    // test stops here and first() is not called on an empty list.
    QCOMPARE(log.only(), signal);
    QStringList seen;
    for (const QVariant &value : log.spy(qPrintable(signal)).first())
        seen << value.toString();
    QCOMPARE(seen, texts);
}

// The page call refreshes the sign-on only when the 302 points to the sign-on page. Search, upload
// and delete refresh on a 302 whatever its Location, even with none.
void TestHttpShareFile::status302_refreshesSignOn_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("refreshes");
    // "login": the sign-on login page of the test's environment.
    const QString login = QStringLiteral("login");
    // The reserved .invalid domain never resolves, so a redirect that was followed by mistake
    // could not reach a real host.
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
    // Guards the replacement above. If the environment had no sign-on address, the location would
    // be just "?service=im" and the rows would test something else.
    QVERIFY(location.startsWith(QLatin1String("http")) || location.isEmpty());
    // The empty body makes each row end in the failure signal, so the rows differ in the refresh
    // count alone.
    LoopbackReply answer = RequestTestBench::reply(302, QByteArray());
    if (!location.isEmpty())
        answer.headers.append({"Location", location.toUtf8()});
    m_server.enqueue(pathOf(request), answer);
    QPointer<HttpShareFile> object = call(request);
    AllSignalsSpy log(object);
    QTRY_VERIFY(object.isNull());
    QCOMPARE(log.only(), failureOf(request));
    // Neither the redirect nor the sign-on refresh leads to a second request at the server.
    QCOMPARE(m_server.requests().size(), 1);
    m_bench.log()->sync();
    QCOMPARE(m_bench.log()->count(0, "CPassportLoginServer::ManualRefreshAuthID return direct."), refreshes);
}

void TestHttpShareFile::missingAddress_failsWithoutSending()
{
    // Takes away the address init() has just written; init() restores it for the next test.
    AllUrlSettings::instance()->settings()->remove("sharefiledele");
    QPointer<HttpShareFile> object = call("delete");
    // Attached after the call has returned and still sees the failure, so the signal must come
    // later, from the event loop, not from inside deleteShareFile(). A caller that connects after
    // starting the request relies on the same order.
    AllSignalsSpy log(object);
    QTRY_VERIFY(object.isNull());
    QCOMPARE(log.only(), QStringLiteral("signal_deleteFailed"));
    QVERIFY(m_server.requests().isEmpty());
    QVERIFY(m_bench.log()->waitFor(LogLine::Error, "no usable address for sharefiledele/theurl"));
}

// The two roads of a time-out: the session's abort is a network error (Qt's
// cancel error in the record, the "http error" line); the object's own timer,
// fired first, files "103" and writes the WARN line with the kind. Neither
// sends again, and the caller hears of the failure on both.
void TestHttpShareFile::timeout_eachRoad_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("ownTimer");
    QTest::addColumn<QString>("recordError");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("level");
    // One entry per call, with the number its time-out line shows and the slot its network error
    // line names. Page and search share type 2 but have different slots, so the time-out line
    // cannot tell them apart while the error line can.
    const struct {
        const char *request;
        int type;
        const char *slot;
    } kinds[] = {{"page", 2, "slot_DownLoadFinished"},
                 {"search", 2, "slot_DownLoadAllFinished"},
                 {"upload", 1, "slot_UpLoadFinished"},
                 {"delete", 3, "slot_DeleLoadFinished"}};
    // Yields two rows per entry, eight in all. For "delete" the lines are
    // "HttpShareFile::slot_DeleLoadFinished http error,errorString=" at Error and "time out.
    // m_type=3" at Warn.
    for (const auto &kind : kinds) {
        QTest::addRow("%s, session abort", kind.request)
            << kind.request << false << "qt"
            << QStringLiteral("HttpShareFile::%1 http error,errorString=").arg(QLatin1String(kind.slot))
            << int(LogLine::Error);
        QTest::addRow("%s, own timer", kind.request) << kind.request << true << "103"
                                                     << QStringLiteral("time out. m_type=%1").arg(kind.type)
                                                     << int(LogLine::Warn);
    }
}

void TestHttpShareFile::timeout_eachRoad()
{
    QFETCH(QString, request);
    QFETCH(bool, ownTimer);
    QFETCH(QString, recordError);
    QFETCH(QString, line);
    QFETCH(int, level);
    // Set before the call, so that the session gives up at 300, long before the reply delayed by
    // 1500. The own-timer rows leave the default alone, since there the slot is fired by hand.
    if (!ownTimer)
        CHttpSession::setDefaultTimeout(300);
    m_server.enqueue(pathOf(request), RequestTestBench::reply(200, "{\"code\":0}", 1500));
    QPointer<HttpShareFile> object = call(request);
    AllSignalsSpy log(object);
    if (ownTimer) {
        // The object's timer fires while the request is still on its way.
        QTRY_COMPARE(m_server.requests().size(), 1);
        // Called by name through the meta-object, so a renamed slot shows up as false here and not
        // as a compile error. Object and test share a thread, so the slot has run when the call
        // returns.
        QVERIFY(QMetaObject::invokeMethod(object, "slot_timeout"));
    }
    QTRY_VERIFY(object.isNull());
    // In the session-abort rows the abort at 300 plus this wait reaches 1600, past the reply's
    // 1500.
    QTest::qWait(1300); // a late answer changes nothing
    QVERIFY2(log.only() == failureOf(request), qPrintable(log.summary()));
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_bench.exchanges.size(), 1);
    const MonitorHttpData http = HttpMonitorBridge::toHttpData(m_bench.exchanges.first());
    // No status was received on either road, so the record shows "0", not the 200 that the server
    // had prepared.
    QCOMPARE(http.statusCode, QStringLiteral("0"));
    QCOMPARE(recordErrorKind(http), recordError);
    // The kind "qt" accepts other positive codes as well; this pins the abort to Qt's cancel
    // error, number 5.
    if (!ownTimer)
        QCOMPARE(http.errorCode, QString::number(int(QNetworkReply::OperationCanceledError)));
    QVERIFY(m_bench.businessErrors.isEmpty());
    checkLines(line, level);
}

void TestHttpShareFile::listReader_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("fileIds");
    QTest::newRow("empty data") << QByteArray("{\"code\":0,\"data\":[]}") << true << QStringList();
    // Of the five elements, the second has no fileid, the fourth's predecessor has an empty one
    // and the last is no object. That leaves "b" and "a", in the order of the reply and not
    // sorted.
    QTest::newRow("skips elements without fileid, keeps order")
        << QByteArray("{\"code\":0,\"pagecounts\":3,\"totalsize\":12,\"data\":[{\"fileid\":\"b\"},{\"filename\":\"x\"},"
                      "{\"fileid\":\"\"},{\"fileid\":\"a\"},7]}")
        << true << QStringList{"b", "a"};
    // There is no "code" in this reply and it is still accepted: the reader looks at the list, and
    // the code is left to its caller.
    QTest::newRow("numeric fileid as text") << QByteArray("{\"data\":[{\"fileid\":42}]}") << true << QStringList{"42"};
    QTest::newRow("data not an array") << QByteArray("{\"code\":0,\"data\":{\"fileid\":\"a\"}}") << false << QStringList();
    // A page count given as text refuses the whole list, although its "data" is well formed. The
    // total size is less strict: the "page 200" row of statusRoads_data() passes it as text, the
    // row above as a number.
    QTest::newRow("pagecounts as text") << QByteArray("{\"pagecounts\":\"2\",\"data\":[]}") << false << QStringList();
    QTest::newRow("top level array") << QByteArray("[{\"fileid\":\"a\"}]") << false << QStringList();
    // An object as fileid yields no text, so that element is skipped like one without an id. An
    // array or object in "size" does not cost the element "c" its place.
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
    // The rows are all valid JSON, so a false result below comes from the reader and not from the
    // parser.
    QVERIFY(SafeJson::parse(json, root));
    ShareFileMap map;
    QCOMPARE(HttpShareFile::readFileList(root, "r1", map), ok);
    QStringList seen;
    // value() returns an empty list for a missing key and does not insert it, so the isEmpty()
    // check below still sees the map as the reader left it.
    for (const auto &file : map.value("r1"))
        seen << file.value("fileid").toString();
    QCOMPARE(seen, fileIds);
    // A list without usable elements leaves no entry for the room, even when the reader returns
    // true, as for "empty data".
    QCOMPARE(map.isEmpty(), fileIds.isEmpty());
    if (!ok || fileIds.isEmpty())
        return;
    const auto files = map.value("r1");
    // Searches the raw text of the row. The one row that gets here with page counts carries 3 and
    // 12, which are the values compared below; another such row would need the same numbers.
    if (json.contains("pagecounts")) {
        for (const auto &file : files) {
            // The counts stand once at the top of the reply and are copied into each file.
            // "totalsize" is stored under the key "totalfile".
            QCOMPARE(file.value("pagecounts").toString(), QStringLiteral("3"));
            QCOMPARE(file.value("totalfile").toString(), QStringLiteral("12"));
            // The elements of that row hold nothing but a fileid, so the nine entries show that
            // members missing from the reply still get a key.
            QCOMPARE(file.size(), 9);
        }
    }
}

FRIENDMGR_TEST_MAIN(TestHttpShareFile)
#include "tst_httpsharefile.moc"
