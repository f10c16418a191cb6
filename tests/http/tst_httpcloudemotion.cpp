// HttpCloudEmotion against the loopback server: path and body of every kind,
// every status and code to one result signal with its sign-on calls, HTTP
// record, business error and lines, and the reply readers on the examples and
// on wrong shapes.

#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "http/HttpCloudEmotion.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/HttpMonitorHooks.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/http/RequestTestBench.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Indexed by the kind number that runs through the file. kPaths, kSignals, the cases of callKind
// and the codes array in answers_data have to keep the same order: kind 3, for instance, is
// changeEmojiOrder.do, signal_moveCloudEmotionFinished and removeCloudEmotion.
const char *const kPaths[] = {
    "/center/emojiOperate/downloadAllEmoji.do",          "/center/emojiOperate/addEmoji.do",
    "/center/emojiOperate/deleteEmoji.do",               "/center/emojiOperate/changeEmojiOrder.do",
    "/center/emojiOperate/downloadAllPromotionEmoji.do", "/center/emojiOperate/obtainPromotionEnable.do",
};

const char *const kSignals[] = {
    "signal_getCloudEmotionListFinished",          "signal_addCloudEmotionFinished",
    "signal_deleteCloudEmotionFinished",           "signal_moveCloudEmotionFinished",
    "signal_getCloudPromotionEmotionListFinished", "signal_getCloudPromotionEnableFinished",
};

// Starts the request of a kind with the smallest arguments that will do, since answers looks at
// what comes back and leaves the request body to wire_pathAndBody. Kind 5 falls to the default
// branch, as would any number outside 0 to 4.
void callKind(HttpCloudEmotion *object, int kind)
{
    switch (kind) {
    case 0: object->getCloudEmotionList("3"); break;
    case 1: object->addCloudEmotion({}); break;
    case 2: object->deleteCloudEmotion({"a"}); break;
    // Despite its name this call sends the new order of the emoticons. Deleting is kind 2, one
    // line up.
    case 3: object->removeCloudEmotion({"a"}); break;
    case 4: object->getCloudPromotionEmotionList("3"); break;
    default: object->getCloudPromotionEnable(); break;
    }
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data supplies the rows for the slot it
// is named after, and init and cleanup run around every row, not once per function.
class TestHttpCloudEmotion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wire_pathAndBody_data();
    void wire_pathAndBody();
    void add_describesImageAndKeepsCallersFile();
    void answers_data();
    void answers();
    void readers_data();
    void readers();
    void readers_pathsStayInFolder();

private:
    RequestTestBench m_bench;
    // Shorthand for the server inside m_bench. It is bound to a member of m_bench, so it stays
    // declared after it.
    LoopbackHttpServer &m_server = m_bench.server;
};

void TestHttpCloudEmotion::initTestCase()
{
    // Sends QStandardPaths to Qt's test locations, so files written under them stay apart from the
    // user's own. It has to come before any path is asked for.
    QStandardPaths::setTestModeEnabled(true);
    // Signals that carry this list can be stored in a QVariant by a spy only when the type is
    // registered, and the name has to match the spelling used in the signal.
    qRegisterMetaType<QList<CloudEmotionData>>("QList<CloudEmotionData>");
    // When a check in initTestCase fails, QtTest skips the remaining test functions, so no row
    // runs without a server.
    QVERIFY(m_bench.start());
}

void TestHttpCloudEmotion::init()
{
    // Rows compare total counts of requests, exchanges and business errors, so each one has to
    // begin with empty records.
    m_bench.reset();
}

void TestHttpCloudEmotion::cleanup()
{
    m_bench.finish();
}

// The call column packs a verb and its value as "verb:value". The body column is compared byte for
// byte, so member order, escaping and field order are all pinned.
void TestHttpCloudEmotion::wire_pathAndBody_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("body");
    // The form-encoded text of [{"requestId":"a"},{"requestId":"b"}]. Delete and reorder send the
    // same list and differ in the path.
    const QByteArray ab = "%5B%7B%22requestId%22%3A%22a%22%7D%2C%7B%22requestId%22%3A%22b%22%7D%5D";
    QTest::newRow("list, empty version") << "list:" << 0 << QByteArray("userId=10001&version=0");
    // A version that is not a number as a whole counts as 0; the leading 12 is not used.
    QTest::newRow("list, 12abc") << "list:12abc" << 0 << QByteArray("userId=10001&version=0");
    QTest::newRow("list, 57") << "list:57" << 0 << QByteArray("userId=10001&version=57");
    // 3000000000 is above 2147483647, the largest signed 32-bit value, so the version must pass
    // through a wider type to arrive unchanged.
    QTest::newRow("list, above 32 bits") << "list:3000000000" << 0 << QByteArray("userId=10001&version=3000000000");
    QTest::newRow("promotion list") << "promotion:9" << 4 << QByteArray("userId=10001&version=9");
    QTest::newRow("delete a b") << "delete:a,b" << 2 << "userId=10001&reqIds=" + ab + "&source=pc";
    // An empty list is still sent, with reqIds as the empty array [].
    QTest::newRow("delete none") << "delete:" << 2 << QByteArray("userId=10001&reqIds=%5B%5D&source=pc");
    QTest::newRow("reorder a b") << "reorder:a,b" << 3 << "userId=10001&reqIds=" + ab + "&source=pc";
    // The id x"y must come out as x\"y inside the JSON, then as x%5C%22y in the form. Without the
    // backslash the quote would end the string early and the rest of the id would be read as JSON.
    QTest::newRow("delete, quote in id stays one string")
        << "delete:x\"y" << 2 << QByteArray("userId=10001&reqIds=%5B%7B%22requestId%22%3A%22x%5C%22y%22%7D%5D&source=pc");
    QTest::newRow("switch") << "enable:" << 5 << QByteArray("userId=10001");
    // A file that cannot be read does not stop the request: the name is sent empty and both sizes
    // as "0", while the request id r1 still goes out. The extra text and the time given by the
    // test do not appear in the body.
    QTest::newRow("add, missing file")
        << "add:/no/such/file.gif" << 1
        << QByteArray("userId=10001&emojiJsons=%5B%7B%22fileName%22%3A%22%22%2C%22height%22%3A%220%22%2C%22requestId%22"
                      "%3A%22r1%22%2C%22width%22%3A%220%22%7D%5D&source=pc");
}

void TestHttpCloudEmotion::wire_pathAndBody()
{
    QFETCH(QString, call);
    QFETCH(int, kind);
    QFETCH(QByteArray, body);
    // The value is everything after the first colon, so a value may itself hold colons. "list:"
    // gives the verb list and an empty value.
    const QString verb = call.section(':', 0, 0);
    const QString value = call.section(':', 1);
    // The object deletes itself when its request has ended, so the test must not delete it.
    // QPointer turns null at that moment, which is how the test sees the end.
    QPointer<HttpCloudEmotion> object = new HttpCloudEmotion;
    // Splitting an empty string gives a list with one empty string, not an empty list. Without
    // this case "delete:" would ask for one id with no text and the expected [] would not match.
    const QStringList ids = value.isEmpty() ? QStringList() : value.split(',');
    if (verb == "list")
        object->getCloudEmotionList(value);
    else if (verb == "promotion")
        object->getCloudPromotionEmotionList(value);
    else if (verb == "delete")
        object->deleteCloudEmotion(ids);
    else if (verb == "reorder")
        object->removeCloudEmotion(ids);
    else if (verb == "enable")
        object->getCloudPromotionEnable();
    else
        object->addCloudEmotion({CloudEmotionData{value, "extra", "r1", "t"}});
    // Runs the event loop until the object is gone. The request travels asynchronously, so the
    // server's list may still be empty before this point.
    QTRY_VERIFY(object.isNull());
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest seen = m_server.requests().first();
    QCOMPARE(seen.path, QString::fromLatin1(kPaths[kind]));
    QCOMPARE(seen.body, body);
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
}

// Calls the static addEmojiJson directly, so this test needs no request and reads the result back
// through SafeJson.
void TestHttpCloudEmotion::add_describesImageAndKeepsCallersFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pic.gif");
    // Width and height differ, so swapping the two would show in the checks below.
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The format is named because Qt would otherwise choose it from the suffix, and it has no GIF
    // writer. The file thus holds PNG data under a .gif name: the sizes must come from the
    // content, while fileName keeps the name as given.
    QVERIFY(image.save(path, "PNG"));
    // The id is the three characters r\1. A backslash has to be escaped in JSON, and the
    // comparison below shows that it comes back as the same three characters.
    const QString json = HttpCloudEmotion::addEmojiJson({CloudEmotionData{path, QString(), "r\\1", QString()}});
    Json::Value root;
    QVERIFY(SafeJson::parse(json, root));
    const Json::Value &item = SafeJson::element(root, 0);
    QCOMPARE(SafeJson::getText(item, "requestId"), QStringLiteral("r\\1"));
    QCOMPARE(SafeJson::getText(item, "width"), QStringLiteral("7"));
    QCOMPARE(SafeJson::getText(item, "height"), QStringLiteral("5"));
    QCOMPARE(SafeJson::getText(item, "fileName"), QStringLiteral("pic.gif"));
    QVERIFY2(QFile::exists(path), "the caller's file is kept");
}

// How a row's request ends: the server's answer, the session's own abort (it
// gives up before the delayed answer), or the object's own timer firing first.
enum class Road { Answer, Dropped, SessionAbort, OwnTimer };
// Lets QTest::addColumn and QFETCH carry a Road in a QVariant. The macro has to stand at global
// scope, after the enum is defined.
Q_DECLARE_METATYPE(Road)

// Each status and code of the emoticon table as a user sees it: the one signal,
// the sign-on calls, the sends, the HTTP record, the business error and the
// lines of the class and of the frame.
void TestHttpCloudEmotion::answers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Road>("road");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("overdues");
    QTest::addColumn<int>("recordStatus"); // -1: no HTTP record
    QTest::addColumn<int>("recordError");  // the record's network error, -1: any but none
    QTest::addColumn<QString>("errorCode"); // "" with no detail: no business error
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QStringList>("lines"); // every INFO-or-above line of the class and the frame
    // The business error code by kind, as used when the HTTP exchange itself fails. The numbers do
    // not rise with the kind: 0 is 20005 and 1 is 20001. 20002 is missing here because it belongs
    // to one reply code of add, tested further down.
    const char *codes[] = {"pelto-emoji-20005", "pelto-emoji-20001", "pelto-emoji-20003",
                           "pelto-emoji-20004", "pelto-emoji-20006", "pelto-emoji-20007"};
    // Qt's own error for a reply: none for 302, its content or server error for 4xx and 5xx.
    const int cancelled = int(QNetworkReply::OperationCanceledError);
    const int serverError = int(QNetworkReply::InternalServerError);
    // Qt has no separate error for status 480, so it reports the general content error.
    const int contentError = int(QNetworkReply::UnknownContentError);
    // The common start of the failure line; rows append the status and the kind, giving for
    // example "statusCode=500,Type=2" at the end. The text is not Latin-1, so it has to be read as
    // UTF-8.
    const QString failed = QString::fromUtf8("HttpCloudEmotion::slot_requestFinished ERROR,云表情操作失败表情,statusCode=");
    // Seven rows for each of the six kinds, 42 in all. The single rows after the loop cover what
    // differs between kinds.
    for (int kind = 0; kind < 6; ++kind) {
        const QString type = QStringLiteral(",Type=%1").arg(kind);
        // The switch reader's own line comes with every reply it reads.
        const QStringList read = kind == 5 ? QStringList{"HttpCloudEmotion::resolveCloudPromotionEnableJson nCode:0bIsEnable:0"}
                                           : QStringList();
        QTest::addRow("kind %d, 200", kind) << kind << Road::Answer << 200 << QByteArray("{\"code\":0}") << true << 0 << 0
                                            << 200 << 0 << "" << "" << read;
        // A reply without "code" reads as code 0, without a line.
        QTest::addRow("kind %d, 200 without code", kind) << kind << Road::Answer << 200 << QByteArray("{\"data\":{}}")
                                                         << true << 0 << 0 << 200 << 0 << "" << "" << read;
        // The body claims code 0, yet the request fails: the status decides first, and the body is
        // not read. That is why kind 5 expects no line from the switch reader here.
        QTest::addRow("kind %d, 500", kind) << kind << Road::Answer << 500 << QByteArray("{\"code\":0}") << false << 0 << 0
                                            << 500 << serverError << codes[kind] << "500" << QStringList{failed + "500" + type};
        // Qt reports no network error for 302, so this failure has to come from the status alone.
        // A check of the reply's error would let it pass as a success.
        QTest::addRow("kind %d, 302 is any other status", kind)
            << kind << Road::Answer << 302 << QByteArray() << false << 0 << 0 << 302 << 0 << codes[kind] << "302"
            << QStringList{failed + "302" + type};
        // The user still gets the failure signal, but there is one UserOverdue call in place of a
        // business error and a log line.
        QTest::addRow("kind %d, 480 only tells the sign-on holder", kind)
            << kind << Road::Answer << 480 << QByteArray() << false << 0 << 1 << 480 << contentError << "" << ""
            << QStringList();
        // The 200 in this row is what the server would send after 800 ms. The session gives up at
        // 200 ms, so no status arrives and the record, the detail and the line all show 0.
        QTest::addRow("kind %d, session abort", kind) << kind << Road::SessionAbort << 200 << QByteArray("{\"code\":0}")
                                                      << false << 0 << 0 << 0 << cancelled << codes[kind] << "0"
                                                      << QStringList{failed + "0" + type};
        // The object ends before the session has a result, so there is no HTTP record and no
        // failure line, and the detail is the word timeout instead of a status.
        QTest::addRow("kind %d, own timer", kind) << kind << Road::OwnTimer << 200 << QByteArray("{\"code\":0}") << false
                                                  << 0 << 0 << -1 << 0 << codes[kind] << "timeout" << QStringList();
    }
    // The exact network error is left open with -1, while the missing status still shows as 0.
    QTest::newRow("dropped") << 0 << Road::Dropped << 0 << QByteArray() << false << 0 << 0 << 0 << -1
                             << "pelto-emoji-20005" << "0" << QStringList{failed + "0,Type=0"};
    // Codes of the readers: a refusal files the reply text (its values masked) and writes no line.
    QTest::newRow("list code 4") << 0 << Road::Answer << 200 << QByteArray("{\"code\":4}") << true << 4 << 0 << 200 << 0
                                 << "" << "" << QStringList();
    // Both list kinds, 0 and 4, count code 4 as a success and pass the 4 on to the receiver. For
    // add, the same code is a refusal.
    QTest::newRow("promotion code 4") << 4 << Road::Answer << 200 << QByteArray("{\"code\":4}") << true << 4 << 0 << 200
                                      << 0 << "" << "" << QStringList();
    // 20020 is the one reply code of add with its own business error, 20002. Code 4 in the next
    // row gets the general 20001.
    QTest::newRow("add code 20020") << 1 << Road::Answer << 200 << QByteArray("{\"code\":20020}") << false << 20020 << 0
                                    << 200 << 0 << "pelto-emoji-20002" << "{\"code\":20020}" << QStringList();
    // Masking replaces the text "no" with *** and leaves the number 4 readable, so the refusal
    // code can still be seen in the detail.
    QTest::newRow("add code 4") << 1 << Road::Answer << 200 << QByteArray("{\"code\":4,\"msg\":\"no\"}") << false << 4 << 0
                                << 200 << 0 << "pelto-emoji-20001" << "{\"code\":4,\"msg\":\"***\"}" << QStringList();
    QTest::newRow("delete refused") << 2 << Road::Answer << 200 << QByteArray("{\"code\":7}") << false << 7 << 0 << 200
                                    << 0 << "pelto-emoji-20003" << "{\"code\":7}" << QStringList();
    // A refused reorder files 20005, the code of kind 0, while an HTTP failure of the same kind
    // files 20004 from the table above.
    QTest::newRow("reorder refused records the list code")
        << 3 << Road::Answer << 200 << QByteArray("{\"code\":9}") << false << 9 << 0 << 200 << 0 << "pelto-emoji-20005"
        << "{\"code\":9}" << QStringList();
    // Text that does not parse reports code 0, the same number as a success, so the receiver has
    // to look at the first argument and not at the code alone.
    QTest::newRow("reorder not JSON") << 3 << Road::Answer << 200 << QByteArray("<html>") << false << 0 << 0 << 200 << 0
                                      << "pelto-emoji-20005" << "<html>"
                                      << QStringList{QString::fromUtf8(
                                             "HttpCloudEmotion::resolveRemoveCloudEmotionResultJson Error,json解析失败,")};
    QTest::newRow("add not JSON") << 1 << Road::Answer << 200 << QByteArray("nope") << false << 0 << 0 << 200 << 0
                                  << "pelto-emoji-20001" << "nope"
                                  << QStringList{QString::fromUtf8(
                                         "HttpCloudEmotion::resolveAddCloudEmotionResultJson Error,json解析失败,")};
    QTest::newRow("switch on") << 5 << Road::Answer << 200
                               << QByteArray("{\"code\":0,\"data\":{\"requestId\":\"i1\",\"enable\":true,\"fileName\":\"f.png\"}}")
                               << true << 0 << 0 << 200 << 0 << "" << ""
                               << QStringList{"HttpCloudEmotion::resolveCloudPromotionEnableJson nCode:0bIsEnable:1"};
    // The switch reader writes its line for a refusal too, so this row expects both a line and a
    // business error.
    QTest::newRow("switch refused") << 5 << Road::Answer << 200 << QByteArray("{\"code\":3}") << false << 3 << 0 << 200
                                    << 0 << "pelto-emoji-20007" << "{\"code\":3}"
                                    << QStringList{"HttpCloudEmotion::resolveCloudPromotionEnableJson nCode:3bIsEnable:0"};
}

void TestHttpCloudEmotion::answers()
{
    QFETCH(int, kind);
    QFETCH(Road, road);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeded);
    QFETCH(int, code);
    QFETCH(int, overdues);
    QFETCH(int, recordStatus);
    QFETCH(int, recordError);
    QFETCH(QString, errorCode);
    QFETCH(QString, detail);
    QFETCH(QStringList, lines);
    // 800 ms is well above the 200 ms session limit set below, so the abort comes before the
    // answer. For the own timer it keeps the answer away until slot_timeout has been called.
    const int delayMs = road == Road::SessionAbort || road == Road::OwnTimer ? 800 : 0;
    if (road == Road::SessionAbort)
        CHttpSession::setDefaultTimeout(200);
    LoopbackReply answer = RequestTestBench::reply(status, body, delayMs);
    answer.dropConnection = road == Road::Dropped;
    // The answer is queued before the call, so it is ready when the request arrives.
    m_server.enqueue(kPaths[kind], answer);
    QPointer<HttpCloudEmotion> object = new HttpCloudEmotion;
    // Attached before the call, so that a signal sent straight away would be counted as well.
    AllSignalsSpy log(object);
    callKind(object, kind);
    if (road == Road::OwnTimer) {
        // The object's timer fires while the session still waits, as it does
        // when a request waits in the session's queue.
        QTRY_COMPARE(m_server.requests().size(), 1);
        // Calls the slot by name through the meta-object. The call returns false when no such slot
        // exists, so renaming it fails here and not as a puzzling wait further down.
        QVERIFY(QMetaObject::invokeMethod(object, "slot_timeout"));
    }
    QTRY_VERIFY(object.isNull());
    // Waits past the moment of the delayed answer, 850 ms for the delayed rows and 50 ms for the
    // others. A second signal, record or line caused by a late answer would then be seen by the
    // checks that follow.
    QTest::qWait(delayMs + 50);

    QCOMPARE(log.only(), QString::fromLatin1(kSignals[kind]));
    // All six signals begin with the success flag and the code; what follows differs by kind and
    // is covered by readers.
    const QList<QVariant> args = log.spy(kSignals[kind]).first();
    QCOMPARE(args.at(0).toBool(), succeeded);
    QCOMPARE(args.at(1).toInt(), code);
    // Qt itself may repeat a request whose connection was dropped; the class never does.
    if (road != Road::Dropped)
        QCOMPARE(m_server.requests().size(), 1);

    LogCapture *capture = m_bench.log();
    capture->sync();
    QCOMPARE(capture->count(0, "CPassportLoginServer::UserOverdue return direct."), overdues);
    // No row may start a manual refresh of the sign-on, not even 480.
    QCOMPARE(capture->count(0, "CPassportLoginServer::ManualRefreshAuthID return direct."), 0);

    if (recordStatus < 0) {
        QCOMPARE(m_bench.exchanges.size(), 0);
    } else {
        QCOMPARE(m_bench.exchanges.size(), 1);
        const HttpExchangeRecord &record = m_bench.exchanges.first();
        QCOMPARE(record.status, recordStatus);
        QVERIFY(record.resCode.isEmpty());
        QVERIFY(record.errorCode.isEmpty());
        QVERIFY2(!record.errorText.contains(QString::fromUtf8("Http请求超时!")), qPrintable(record.errorText));
        if (recordError < 0)
            QVERIFY(record.networkError != 0);
        else
            QCOMPARE(record.networkError, recordError);
        // An error text is present exactly when there is a network error: 302 has neither, 480 has
        // both.
        QCOMPARE(record.errorText.isEmpty(), record.networkError == 0);
    }

    // Applies to successes and to 480. In every other row exactly one error is filed, so a failure
    // reported twice is caught too.
    if (errorCode.isEmpty()) {
        QCOMPARE(m_bench.businessErrors.size(), 0);
    } else {
        QCOMPARE(m_bench.businessErrors.size(), 1);
        const BusinessErrorRecord &error = m_bench.businessErrors.first();
        QCOMPARE(error.serverErrorCode, errorCode);
        QCOMPARE(error.message, detail);
        QCOMPARE(error.module, QStringLiteral("emoji"));
        QCOMPARE(error.activity, QStringLiteral("Emoji"));
        // Only the end is compared, because the address of the loopback server stands in front of
        // the path.
        QVERIFY(error.interfaceUrl.endsWith(QLatin1String(kPaths[kind])));
    }

    QStringList seen;
    for (const LogCapture::Line &line : capture->lines()) {
        if (line.level >= LogLine::Info && line.text.contains(QLatin1String("HttpCloudEmotion")))
            seen << line.text;
    }
    // Compares the whole list in order, so an additional line fails the row just as a missing one
    // does.
    QCOMPARE(seen, lines);
}

// Rows for readReply alone, without a server. A wrong shape gives failure with code 0, no records,
// an empty version and the business error of the kind; a missing member is accepted.
void TestHttpCloudEmotion::readers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("records"); // "path-tail|requestId|time"
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("errorCode");
    const QByteArray one = "{\"code\":0,\"data\":{\"datalist\":[{\"requestId\":\"r1\",\"time\":\"t1\",\"fileName\":\"a.gif\"}],"
                           "\"version\":7}}";
    QTest::newRow("list example") << 0 << one << true << 0 << QStringList{"cloud/a.gif|r1|t1"} << "7" << QString();
    // A promotion file is named after its requestId and takes just the suffix from fileName, with
    // its case kept: p1 and x.PNG give p1.PNG. The time 1 is a number and is read as the text "1".
    QTest::newRow("promotion example")
        << 4 << QByteArray("{\"code\":0,\"data\":{\"datalist\":[{\"requestId\":\"p1\",\"time\":1,\"fileName\":\"x.PNG\"}]}}")
        << true << 0 << QStringList{"promption/p1.PNG|p1|1"} << "" << QString();
    // Without a dot the suffix is empty but the dot is still added, giving "p1.". The missing time
    // reads as empty text.
    QTest::newRow("promotion name without dot")
        << 4 << QByteArray("{\"data\":{\"datalist\":[{\"requestId\":\"p1\",\"fileName\":\"x\"}]}}") << true << 0
        << QStringList{"promption/p1.|p1|"} << "" << QString();
    // With code 4 the data is left unread: version 3 is in the reply but the result has none.
    QTest::newRow("list code 4") << 0 << QByteArray("{\"code\":4,\"data\":{\"version\":3}}") << true << 4 << QStringList()
                                 << "" << QString();
    QTest::newRow("promotion code 4") << 4 << QByteArray("{\"code\":4}") << true << 4 << QStringList() << "" << QString();
    QTest::newRow("add code 4 is a refusal") << 1 << QByteArray("{\"code\":4}") << false << 4 << QStringList() << ""
                                             << "pelto-emoji-20001";
    QTest::newRow("add code 20020") << 1 << QByteArray("{\"code\":20020}") << false << 20020 << QStringList() << ""
                                    << "pelto-emoji-20002";
    QTest::newRow("delete code 4") << 2 << QByteArray("{\"code\":4}") << false << 4 << QStringList() << ""
                                   << "pelto-emoji-20003";
    QTest::newRow("reorder refused") << 3 << QByteArray("{\"code\":9}") << false << 9 << QStringList() << ""
                                     << "pelto-emoji-20005";
    // Reorder takes the time from updateTime, so "no" in the time member must not show up in the
    // record.
    QTest::newRow("reorder reads updateTime")
        << 3 << QByteArray("{\"code\":0,\"data\":{\"datalist\":[{\"requestId\":\"r\",\"time\":\"no\",\"updateTime\":\"u\","
                           "\"fileName\":\"b.png\"}],\"version\":8}}")
        << true << 0 << QStringList{"cloud/b.png|r|u"} << "8" << QString();
    QTest::newRow("no code") << 0 << QByteArray("{}") << true << 0 << QStringList() << "" << QString();
    // The code may come as text, "0" here, while a version given as text makes the whole reply
    // fail in a later row.
    QTest::newRow("code as text 0") << 2 << QByteArray("{\"code\":\"0\",\"data\":{\"version\":9}}") << true << 0
                                    << QStringList() << "9" << QString();
    QTest::newRow("data without members") << 0 << QByteArray("{\"code\":0,\"data\":{}}") << true << 0 << QStringList()
                                          << "" << QString();
    QTest::newRow("data without datalist") << 0 << QByteArray("{\"code\":0,\"data\":{\"version\":5}}") << true << 0
                                           << QStringList() << "5" << QString();
    // A null version counts as missing and not as a wrong type.
    QTest::newRow("null version") << 0 << QByteArray("{\"code\":0,\"data\":{\"version\":null,\"datalist\":[]}}") << true
                                  << 0 << QStringList() << "" << QString();
    QTest::newRow("version as text") << 0 << QByteArray("{\"code\":0,\"data\":{\"version\":\"5\"}}") << false << 0
                                     << QStringList() << "" << "pelto-emoji-20005";
    QTest::newRow("datalist not an array") << 0 << QByteArray("{\"data\":{\"datalist\":{\"a\":1}}}") << false << 0
                                           << QStringList() << "" << "pelto-emoji-20005";
    // One wrong element fails the whole reply instead of being left out. Compare
    // readers_pathsStayInFolder, where a well-formed element with an unusable name is dropped and
    // the rest is kept.
    QTest::newRow("element not an object") << 4 << QByteArray("{\"data\":{\"datalist\":[1]}}") << false << 0
                                           << QStringList() << "" << "pelto-emoji-20006";
    QTest::newRow("text member an object") << 0 << QByteArray("{\"data\":{\"datalist\":[{\"requestId\":{}}]}}") << false
                                           << 0 << QStringList() << "" << "pelto-emoji-20005";
    QTest::newRow("data an array") << 2 << QByteArray("{\"code\":0,\"data\":[1]}") << false << 0 << QStringList() << ""
                                   << "pelto-emoji-20003";
    QTest::newRow("code an object") << 5 << QByteArray("{\"code\":{}}") << false << 0 << QStringList() << ""
                                    << "pelto-emoji-20007";
    QTest::newRow("top level array") << 0 << QByteArray("[]") << false << 0 << QStringList() << "" << "pelto-emoji-20005";
}

void TestHttpCloudEmotion::readers()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, json);
    QFETCH(bool, succeeded);
    QFETCH(int, code);
    QFETCH(QStringList, records);
    QFETCH(QString, version);
    QFETCH(QString, errorCode);
    Json::Value root;
    QVERIFY(SafeJson::parse(json, root));
    // The folders are passed in, so the result does not depend on a signed-on user or on the disk.
    const HttpCloudEmotion::Reply got = HttpCloudEmotion::readReply(kind, root, "/base/cloud/", "/base/promption/");
    QCOMPARE(got.bSucced, succeeded);
    QCOMPARE(got.nCode, code);
    QStringList seen;
    for (const CloudEmotionData &record : got.dataList) {
        QVERIFY(record.strExtra.isEmpty());
        // Drops the first six characters, "/base/", so "/base/cloud/a.gif" becomes "cloud/a.gif"
        // and the row still shows which of the two folders was chosen.
        seen << record.strFilePath.mid(6) + "|" + record.strRequestId + "|" + record.strTime;
    }
    QCOMPARE(seen, records);
    QCOMPARE(got.strVersion, version);
    QCOMPARE(got.strErrorCode, errorCode);
}

// File names in a reply come from the server and are turned into local paths, so a name that leads
// out of the target folder must produce no record.
void TestHttpCloudEmotion::readers_pathsStayInFolder()
{
    Json::Value root;
    QVERIFY(SafeJson::parse(QByteArray("{\"data\":{\"datalist\":[{\"requestId\":\"1\",\"fileName\":\"../../evil.gif\"},"
                                       "{\"requestId\":\"2\",\"fileName\":\"/etc/passwd\"},"
                                       "{\"requestId\":\"3\",\"fileName\":\"ok.gif\"}]}}"),
                            root));
    const auto cloud = HttpCloudEmotion::readReply(0, root, "/base/cloud/", "/base/promption/");
    QVERIFY(cloud.bSucced);
    // Two of the three entries are dropped, the relative one and the absolute one, and the reply
    // as a whole still succeeds.
    QCOMPARE(cloud.dataList.size(), 1);
    QCOMPARE(cloud.dataList.first().strFilePath, QStringLiteral("/base/cloud/ok.gif"));
    // For promotions the file name is built from requestId, so here that member carries the step
    // out of the folder while fileName is ordinary.
    QVERIFY(SafeJson::parse(QByteArray("{\"data\":{\"datalist\":[{\"requestId\":\"../x\",\"fileName\":\"a.gif\"},"
                                       "{\"requestId\":\"p2\",\"fileName\":\"a.gif\"}]}}"),
                            root));
    const auto promotion = HttpCloudEmotion::readReply(4, root, "/base/cloud/", "/base/promption/");
    QCOMPARE(promotion.dataList.size(), 1);
    QCOMPARE(promotion.dataList.first().strFilePath, QStringLiteral("/base/promption/p2.gif"));

    // An object that sends a request deletes itself at the end, so this one may live on the stack
    // only because no request is made.
    HttpCloudEmotion object;
    // 10001 is the user id that the request bodies carry as well, so each user has a folder of his
    // own.
    QVERIFY2(object.cloudPath().endsWith("/designEmotion/10001/cloud/"), qPrintable(object.cloudPath()));
    QVERIFY(object.promotionPath().endsWith("/designEmotion/10001/promption/"));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the complete class.
FRIENDMGR_TEST_MAIN(TestHttpCloudEmotion)
#include "tst_httpcloudemotion.moc"
