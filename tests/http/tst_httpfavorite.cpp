// HttpFavorite against the loopback server: path, exact body and headers of the
// three requests, the road of every status and time-out to one result signal
// with its sign-on calls, HTTP record, business error and log lines, and the
// list reader on the examples and on wrong shapes.

#include <QPointer>
#include <QtTest>

#include <climits>

#include "common/LogRedaction.h"
#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "http/HttpFavorite.h"
#include "http/core/CHttpSession.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/RequestTables.h"
#include "tests/http/RequestTestBench.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

using namespace RequestTables;

namespace {

// The values index kPaths and kSignals (Add 0, Delete 1, List 2), so the enum and both arrays must
// keep the same order. Test rows carry a kind as int, because the "kind" columns are declared with
// that type.
enum Kind { Add, Delete, List };

// Indexed by Kind. The same text is the key for queued replies, the expected request path and the
// expected end of the URL in the HTTP and business error records.
const char *const kPaths[] = {
    "/center/favorites/addFavorite.do",
    "/center/favorites/removeFavorite.do",
    "/center/favorites/getFavoriteList.do",
};

// Indexed by Kind. The names stand without an argument list, the form in which AllSignalsSpy
// reports a signal and looks one up.
const char *const kSignals[] = {
    "signal_addFavoriteFinished",
    "signal_deleteFavoriteFinished",
    "signal_getFavoriteListFinished",
};

// A detour through double would round it to the even neighbour 9007199254740992, so a lost last
// digit shows in the request body, in the echoed signal argument and in the list reader.
constexpr qlonglong kBigCode = 9007199254740993LL; // 2^53 + 1: no double holds it

// Built anew on each call with the same values, so what a test sends can be compared with a second
// call's result. The '&' and '=' inside hlk would split the form field if the value went out
// without encoding.
FavoriteData webFavorite()
{
    FavoriteWebData web;
    web.t = QStringLiteral("Weekly");
    web.img = QStringLiteral("i.png");
    web.hlk = QStringLiteral("https://example.org/a?b=1&c=2");
    web.creater = QStringLiteral("u1");
    FavoriteData favorite = FavoriteData::fromLinkInfo({});
    favorite.setWebMessage(web);
    return favorite;
}

// Starts the request that statusRoads judges. Its checks repeat the arguments given here: kBigCode
// for a delete, page 3 and size 20 for a list. Change both places together. The default branch
// stands for List.
void call(HttpFavorite *object, int kind)
{
    switch (kind) {
    case Add: object->addFavorite(webFavorite()); break;
    case Delete: object->deleteFavorite(kBigCode); break;
    default: object->getFavoriteList(3, 20, QString()); break;
    }
}

} // namespace

// The tests create the HttpFavorite with new and do not delete it. It deletes itself when its
// request has ended, and a QPointer turning null is their sign that this has happened. Server,
// captured log and filed records live in m_bench and are shared by the tests, so they are reset
// around each data row.
class TestHttpFavorite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wire_pathAndBody_data();
    void wire_pathAndBody();
    void statusRoads_data();
    void statusRoads();
    void list_deliversItemsAndEchoes();
    void readers_data();
    void readers();
    void readers_everyKind();

private:
    // Stays declared before m_server, whose initialiser binds a reference to a member of this
    // object.
    RequestTestBench m_bench;
    LoopbackHttpServer &m_server = m_bench.server;
};

// When this check fails, Qt Test skips the test functions, so none of them runs against a server
// that did not start.
void TestHttpFavorite::initTestCase()
{
    QVERIFY(m_bench.start());
}

// Qt Test calls this before each data row, not just once per function. The last reply queued for a
// path repeats, so without clearReplies a row could be answered with what an earlier row had
// queued.
void TestHttpFavorite::init()
{
    m_bench.reset();
    m_server.clearReplies();
}

// Runs after each data row, also after one that failed, so the bench is wound up before the next
// reset.
void TestHttpFavorite::cleanup()
{
    m_bench.finish();
}

void TestHttpFavorite::wire_pathAndBody_data()
{
    // A word, and for delete and list a colon followed by the argument: the code to delete or the
    // text to search for.
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("body");
    // The expected body is made with buildFavoriteJson and HttpForm::encodeValue themselves, so
    // the add row pins the field name and the encoding step. What the JSON holds is checked
    // separately, by parsing the received field at the end of wire_pathAndBody.
    const QByteArray webJson = HttpForm::encodeValue(buildFavoriteJson(webFavorite())).toLatin1();
    QTest::newRow("add web link") << "add" << int(Add) << "favoriteJson=" + webJson;
    QTest::newRow("delete above 2^53") << "delete:9007199254740993" << int(Delete)
                                       << QByteArray("favoriteCode=9007199254740993");
    QTest::newRow("delete negative") << "delete:-4" << int(Delete) << QByteArray("favoriteCode=-4");
    // An empty search text leaves the searchText field out of the body altogether instead of
    // sending it empty.
    QTest::newRow("list, no search") << "list:" << int(List) << QByteArray("pageNo=1&pageSize=20&version=20160930");
    // A blank goes out as %20, not as the '+' that form encoding also knows.
    QTest::newRow("list, search a b") << "list:a b" << int(List)
                                      << QByteArray("pageNo=1&pageSize=20&version=20160930&searchText=a%20b");
    // Sent raw, this text would add a second pageNo field to the body. Encoded, '&' becomes %26,
    // '=' %3D, the comma %2C, and the Chinese character its three UTF-8 bytes %E4%B8%AD, so the
    // server sees one field.
    QTest::newRow("list, search stays one field")
        << "list:x&pageNo=9,中" << int(List)
        << QByteArray("pageNo=1&pageSize=20&version=20160930&searchText=x%26pageNo%3D9%2C%E4%B8%AD");
}

// Looks at the request alone: no reply is queued and the result signal is not examined. Waiting
// for the object to be gone before counting requests means that a second one sent during its life
// would be counted too.
void TestHttpFavorite::wire_pathAndBody()
{
    QFETCH(QString, call);
    QFETCH(int, kind);
    QFETCH(QByteArray, body);
    // section with a start of 1 returns everything behind the first colon, so "list:a b" gives "a
    // b". "add" has no colon and gives an empty text, which the add branch does not use.
    const QString value = call.section(':', 1);
    QPointer<HttpFavorite> object = new HttpFavorite;
    if (kind == Add)
        object->addFavorite(webFavorite());
    else if (kind == Delete)
        object->deleteFavorite(value.toLongLong());
    else
        object->getFavoriteList(1, 20, value);
    // Spins the event loop until the object has deleted itself, and fails after Qt Test's default
    // wait of five seconds.
    QTRY_VERIFY(object.isNull());
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest seen = m_server.requests().first();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.path, QString::fromLatin1(kPaths[kind]));
    QCOMPARE(seen.body, body);
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY2(seen.header("User-Agent") != "PcClient", seen.header("User-Agent").constData());
    // A contains check, so other cookies may stand beside the auth id.
    QVERIFY(seen.header("Cookie").contains("imAuthId=" + RequestTestBench::authId()));
    if (kind == Add) {
        // The server gets the favourite's JSON back whole.
        Json::Value root;
        QVERIFY(SafeJson::parse(RequestTestBench::formValue(seen, "favoriteJson"), root));
        QCOMPARE(SafeJson::getText(root, "favoriteType"), QStringLiteral("webMessage"));
        // hlk must come back with its "&c=2" tail. A body split at that '&' would end the value
        // early.
        QCOMPARE(SafeJson::getText(SafeJson::member(root, "content"), "hlk"), webFavorite().webMessage()->hlk);
    }
}

// How the answer comes: a reply, a dropped connection, no answer before the
// session's own abort, or no answer before the object's own timer fires (as it
// does while a session waits in a queue).
enum Road { Answer, Dropped, SessionAbort, OwnTimer };

// Each row a status or a code of the reply tables: the one signal, the sign-on
// calls, the HTTP record, the business error and every line the class and the
// frame write.
void TestHttpFavorite::statusRoads_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("road");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeded");
    // The status passed as the signal's last argument. It is the HTTP status, not the "code" in
    // the body, and is 0 where no status arrived: a dropped connection, an abort or the own
    // time-out.
    QTest::addColumn<int>("reported");
    // How many times the sign-on holder is told that the login is overdue: once in the 480 rows,
    // not at all in the others.
    QTest::addColumn<int>("overdues");
    // The HTTP record: "<status>", "cancel" (Qt's cancel error, status 0),
    // "dropped" (another network error), "103" (the own time-out).
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("errorDetail"); // "-": no business error; "=": the reply's excerpt
    QTest::addColumn<QStringList>("lines");   // "I|text": level and text

    // Also sent along with the failing statuses, so a row such as 503 shows that a body announcing
    // success does not turn a failed status into a success.
    const QByteArray ok = "{\"code\":0}";
    const QString addFailed = QStringLiteral("I|HttpFavorite::slot_addFavoriteFinished ERROR,添加收藏失败，http返回码为");
    const QString deleteFailed = QStringLiteral("I|HttpFavorite::slot_deleteFavoriteFinished ERROR,删除收藏失败，http返回码为");
    const QString listFailed = QStringLiteral("I|HttpFavorite::slot_getFavoriteListFinished ERROR,获取收藏列表失败,statusCode=");
    const QStringList none;

    QTest::newRow("add, code 0") << int(Add) << int(Answer) << 200 << ok << true << 200 << 0 << "200" << "-" << none;
    // For an add, code 1 counts as success just like code 0. A delete answered with the same body
    // fails.
    QTest::newRow("add, code 1") << int(Add) << int(Answer) << 200 << QByteArray("{\"code\":1}") << true << 200 << 0 << "200"
                                 << "-" << none;
    // The request itself went well, so the signal reports failure together with status 200. The
    // refusal shows up as a business error holding the reply's excerpt, and the class writes no
    // log line for it.
    QTest::newRow("add, code 2") << int(Add) << int(Answer) << 200 << QByteArray("{\"code\":2,\"msg\":\"full\"}") << false
                                 << 200 << 0 << "200" << "=" << none;
    QTest::newRow("add, not JSON") << int(Add) << int(Answer) << 200 << QByteArray("<html>") << false << 200 << 0 << "200"
                                   << "=" << none;
    QTest::newRow("add, no code") << int(Add) << int(Answer) << 200 << QByteArray("{\"msg\":\"x\"}") << false << 200 << 0
                                  << "200" << "=" << none;
    // The code must be a JSON number. The text "0" is handled like a missing code, not converted.
    QTest::newRow("add, code as text") << int(Add) << int(Answer) << 200 << QByteArray("{\"code\":\"0\"}") << false << 200
                                       << 0 << "200" << "=" << none;
    // 999 fails the add quietly, without a log line or a business error. The list request differs
    // here: it writes a line of its own for this status.
    QTest::newRow("add, 999") << int(Add) << int(Answer) << 999 << ok << false << 999 << 0 << "999" << "-" << none;
    QTest::newRow("add, 480") << int(Add) << int(Answer) << 480 << ok << false << 480 << 1 << "480" << "-" << none;
    QTest::newRow("add, 503") << int(Add) << int(Answer) << 503 << ok << false << 503 << 0 << "503" << "-"
                              << QStringList{addFailed + "503"};
    // The redirect is not followed. The server sees a single request, and 302 is reported as a
    // failed status.
    QTest::newRow("add, 302") << int(Add) << int(Answer) << 302 << ok << false << 302 << 0 << "302" << "-"
                              << QStringList{addFailed + "302"};
    QTest::newRow("add, dropped") << int(Add) << int(Dropped) << 0 << QByteArray() << false << 0 << 0 << "dropped" << "-"
                                  << QStringList{addFailed + "0"};
    // The status and body columns hold what the server would send after its delay. The session
    // gives up earlier, so the signal and the log line show 0 instead of 200.
    QTest::newRow("add, session abort") << int(Add) << int(SessionAbort) << 200 << ok << false << 0 << 0 << "cancel" << "-"
                                        << QStringList{addFailed + "0"};

    QTest::newRow("delete, code 0") << int(Delete) << int(Answer) << 200 << ok << true << 200 << 0 << "200" << "-" << none;
    // Unlike an add, a delete accepts only code 0 of these two, so this body is filed as a
    // business error.
    QTest::newRow("delete, code 1") << int(Delete) << int(Answer) << 200 << QByteArray("{\"code\":1}") << false << 200 << 0
                                    << "200" << "=" << none;
    // An empty body with status 200 is a failure too: without a readable code the delete does not
    // count as done.
    QTest::newRow("delete, not JSON") << int(Delete) << int(Answer) << 200 << QByteArray("") << false << 200 << 0 << "200"
                                      << "=" << none;
    QTest::newRow("delete, 999") << int(Delete) << int(Answer) << 999 << ok << false << 999 << 0 << "999" << "-" << none;
    QTest::newRow("delete, 480") << int(Delete) << int(Answer) << 480 << ok << false << 480 << 1 << "480" << "-" << none;
    QTest::newRow("delete, 500") << int(Delete) << int(Answer) << 500 << ok << false << 500 << 0 << "500" << "-"
                                 << QStringList{deleteFailed + "500"};
    QTest::newRow("delete, dropped") << int(Delete) << int(Dropped) << 0 << QByteArray() << false << 0 << 0 << "dropped"
                                     << "-" << QStringList{deleteFailed + "0"};
    QTest::newRow("delete, session abort") << int(Delete) << int(SessionAbort) << 200 << ok << false << 0 << 0 << "cancel"
                                           << "-" << QStringList{deleteFailed + "0"};

    QTest::newRow("list, empty page") << int(List) << int(Answer) << 200
                                      << QByteArray("{\"totalCount\":0,\"favoriteList\":[]}") << true << 200 << 0 << "200"
                                      << "-" << none;
    // A list reply without "favoriteList" is an empty page, without a line.
    for (const char *body : {"{}", "{\"totalCount\":0}", "{\"code\":0}"})
        QTest::newRow(qPrintable(QStringLiteral("list, no favoriteList: %1").arg(QLatin1String(body))))
            << int(List) << int(Answer) << 200 << QByteArray(body) << true << 200 << 0 << "200" << "-" << none;
    QTest::newRow("list, not JSON") << int(List) << int(Answer) << 200 << QByteArray("{\"totalCount\":") << false << 200 << 0
                                    << "200" << "="
                                    << QStringList{"I|HttpFavorite::resolveGetFavoriteListJson Error,json解析失败,"};
    // A refusal is logged as a warning that includes the reply, while the unparsable reply above
    // gets an information line without it. Both are filed as business errors with the excerpt.
    QTest::newRow("list, refused") << int(List) << int(Answer) << 200 << QByteArray("{\"code\":500}") << false << 200 << 0
                                   << "200" << "="
                                   << QStringList{"W|HttpFavorite::resolveGetFavoriteListJson Error,refused or of the wrong "
                                                  "shape,{\"code\":500}"};
    QTest::newRow("list, 999") << int(List) << int(Answer) << 999 << ok << false << 999 << 0 << "999" << "-"
                               << QStringList{"I|HttpFavorite::slot_getFavoriteListFinished ERROR,服务降级,statusCode=999"};
    // For a list, a failed status is also a business error, with the status number as its message.
    // The add and delete rows for failed statuses expect none.
    QTest::newRow("list, 503") << int(List) << int(Answer) << 503 << ok << false << 503 << 0 << "503" << "503"
                               << QStringList{listFailed + "503"};
    QTest::newRow("list, 302") << int(List) << int(Answer) << 302 << ok << false << 302 << 0 << "302" << "302"
                               << QStringList{listFailed + "302"};
    QTest::newRow("list, 480") << int(List) << int(Answer) << 480 << ok << false << 480 << 1 << "480" << "-" << none;
    QTest::newRow("list, dropped") << int(List) << int(Dropped) << 0 << QByteArray() << false << 0 << 0 << "dropped" << "0"
                                   << QStringList{listFailed + "0"};
    // The session's abort is status 0 to the reply slot: a failed list like any other.
    QTest::newRow("list, session abort") << int(List) << int(SessionAbort) << 200 << ok << false << 0 << 0 << "cancel"
                                         << "0" << QStringList{listFailed + "0"};
    // The only row for the object's own timer. It ends with record 103 and a line of its own, and
    // unlike the session's abort it files no business error.
    QTest::newRow("list, own time-out") << int(List) << int(OwnTimer) << 200 << ok << false << 0 << 0 << "103" << "-"
                                        << QStringList{"I|HttpFavorite::slot_getFavoriteListTimeOut(),请求收藏列表超时."};
}

// Queues one reply, starts the request and waits until the object is gone. Then it compares, in
// turn, the signal and its arguments, the number of requests, the HTTP record, the business error,
// the log lines and the sign-on calls.
void TestHttpFavorite::statusRoads()
{
    QFETCH(int, kind);
    QFETCH(int, road);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeded);
    QFETCH(int, reported);
    QFETCH(int, overdues);
    QFETCH(QString, record);
    QFETCH(QString, errorDetail);
    QFETCH(QStringList, lines);
    // 700 ms keeps the answer away long enough for either time-out to come first: the session
    // aborts after 200 ms, and the own timer's slot is called by hand as soon as the request has
    // arrived.
    const int delayMs = road == SessionAbort || road == OwnTimer ? 700 : 0;
    if (road == SessionAbort)
        CHttpSession::setDefaultTimeout(200);
    // The last reply of a path repeats: Qt's own repeat of a dropped request is dropped too.
    m_server.enqueue(kPaths[kind],
                     road == Dropped ? RequestTestBench::dropped() : RequestTestBench::reply(status, body, delayMs));

    // The object is created only after the reply is queued and the session time-out is set, so its
    // request meets both.
    QPointer<HttpFavorite> object = new HttpFavorite;
    // Attached before the call, so a signal sent during the call itself would be caught as well.
    AllSignalsSpy spy(object);
    call(object, kind);
    if (road == OwnTimer) {
        // Waits for the request to reach the server, so the time-out strikes a request already
        // under way.
        QTRY_COMPARE(m_server.requests().size(), 1);
        // Stands in for the timer firing. The slot is found by its name at run time, so renaming
        // it does not break the build; this check fails instead.
        QVERIFY(QMetaObject::invokeMethod(object, "slot_timeout"));
    }
    QTRY_VERIFY(object.isNull());
    QTest::qWait(delayMs + 50); // a late reply changes nothing
    QCOMPARE(spy.only(), QString::fromLatin1(kSignals[kind]));
    const QList<QVariant> args = spy.spy(kSignals[kind]).first();
    QCOMPARE(args.at(0).toBool(), succeeded);
    // The argument order differs by kind: add gives result and status; delete puts the code
    // between them; list gives result, page, page size, total, items and status. Page, size and
    // code are echoed on failure as well, so the caller can tell which request failed.
    switch (kind) {
    case Add:
        QCOMPARE(args.at(1).toInt(), reported);
        break;
    case Delete:
        QCOMPARE(args.at(1).toLongLong(), kBigCode);
        QCOMPARE(args.at(2).toInt(), reported);
        break;
    default:
        QCOMPARE(args.at(1).toInt(), 3);
        QCOMPARE(args.at(2).toInt(), 20);
        // Holds for the successful list rows too, since none of them delivers an item or a total
        // above 0.
        QCOMPARE(args.at(3).toInt(), 0);
        QVERIFY(args.at(4).value<QList<FavoriteData>>().isEmpty());
        QCOMPARE(args.at(5).toInt(), reported);
        break;
    }

    // Nothing is sent twice, a time-out included (Qt itself may repeat a request
    // whose connection was dropped).
    if (road != Dropped)
        QCOMPARE(m_server.requests().size(), 1);

    // One HTTP record, filed before the reply is read: never a refusal code in it.
    QCOMPARE(m_bench.exchanges.size(), 1);
    const HttpExchangeRecord &exchange = m_bench.exchanges.first();
    QCOMPARE(exchange.resCode, QString());
    QVERIFY2(exchange.url.endsWith(QLatin1String(kPaths[kind])), qPrintable(exchange.url));
    const QString timeoutText = QString::fromUtf8("Http请求超时!");
    // The own time-out is marked by error code and text alone. No Qt error is recorded with it,
    // which sets it apart from the cancelled and dropped cases below.
    if (record == "103") {
        QCOMPARE(exchange.errorCode, QStringLiteral("103"));
        QCOMPARE(exchange.errorText, timeoutText);
        QCOMPARE(exchange.networkError, 0);
    } else if (record == "cancel" || record == "dropped") {
        QCOMPARE(exchange.status, 0);
        QCOMPARE(exchange.errorCode, QString());
        // One comparison covers both records: "cancel" must carry Qt's cancel error, and "dropped"
        // must carry some other one.
        QCOMPARE(exchange.networkError == int(QNetworkReply::OperationCanceledError), record == "cancel");
        QVERIFY(exchange.networkError != 0);
        QVERIFY2(!exchange.errorText.isEmpty() && exchange.errorText != timeoutText, qPrintable(exchange.errorText));
    } else {
        QCOMPARE(QString::number(exchange.status), record);
        QCOMPARE(exchange.errorCode, QString());
        // Qt's error for a failing status goes in as it is.
        QCOMPARE(exchange.networkError == 0, exchange.status < 400);
        // So 200 and 302 are recorded without an error text, while 480, 500, 503 and 999 must have
        // one.
        QCOMPARE(exchange.errorText.isEmpty(), exchange.status < 400);
    }

    if (errorDetail == "-") {
        QCOMPARE(m_bench.businessErrors.size(), 0);
    } else {
        QCOMPARE(m_bench.businessErrors.size(), 1);
        const BusinessErrorRecord &error = m_bench.businessErrors.first();
        QCOMPARE(error.serverErrorCode, QStringLiteral("pelto-favorite-20001"));
        QCOMPARE(error.module, QStringLiteral("favorite"));
        QCOMPARE(error.activity, QStringLiteral("Favorites"));
        QVERIFY2(error.interfaceUrl.endsWith(QLatin1String(kPaths[kind])), qPrintable(error.interfaceUrl));
        // "=" stands for the excerpt of the body just sent, limited to 512. Other values, such as
        // "503", are the message itself.
        QCOMPARE(error.message, errorDetail == "=" ? LogRedaction::replyExcerpt(body, 512) : errorDetail);
    }

    // The lines of the class and of the frame, each as often as the table says.
    QCOMPARE(linesOf(m_bench.log(), {"HttpFavorite.cpp", "HttpRequestFrame.cpp"}), lines);
    // 480 tells the sign-on holder; a 302 asks nobody for a new auth id.
    QCOMPARE(m_bench.log()->count(0, "CPassportLoginServer::UserOverdue return direct."), overdues);
    QCOMPARE(m_bench.log()->count(0, "CPassportLoginServer::ManualRefreshAuthID"), 0);
}

// Page 2, size 10 and total 5 all differ, so arguments passed in the wrong order would show. The
// total is the server's number and stays 5, although only one item is delivered: the one without a
// favoriteType is skipped.
void TestHttpFavorite::list_deliversItemsAndEchoes()
{
    m_server.enqueue(kPaths[List],
                     RequestTestBench::reply(200, "{\"totalCount\":5,\"favoriteList\":[{\"favoriteType\":\"webMessage\","
                                                  "\"content\":{}},{\"favoriteCode\":7}]}"));
    QPointer<HttpFavorite> object = new HttpFavorite;
    AllSignalsSpy spy(object);
    object->getFavoriteList(2, 10, QStringLiteral("q"));
    QTRY_VERIFY(object.isNull());
    QCOMPARE(spy.only(), QStringLiteral("signal_getFavoriteListFinished"));
    const QList<QVariant> args = spy.spy("signal_getFavoriteListFinished").first();
    QCOMPARE(args.at(0).toBool(), true);
    QCOMPARE(args.at(1).toInt(), 2);
    QCOMPARE(args.at(2).toInt(), 10);
    QCOMPARE(args.at(3).toInt(), 5);
    const QList<FavoriteData> list = args.at(4).value<QList<FavoriteData>>();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().favoriteType, QStringLiteral("webMessage"));
    // An empty content object still yields a web record, with nothing filled in.
    QVERIFY(list.first().webMessage());
    QCOMPARE(args.at(5).toInt(), 200);
    QCOMPARE(m_bench.businessErrors.size(), 0);
}

void TestHttpFavorite::readers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<int>("total");
    // A row that fails expects total 0 and no items, even where the JSON held a readable total or
    // item.
    QTest::addColumn<QStringList>("items"); // "type|code|createTime"

    QTest::newRow("example: untyped item skipped")
        << QByteArray("{\"totalCount\":5,\"favoriteList\":[{\"favoriteType\":\"webMessage\",\"content\":{}},"
                      "{\"favoriteCode\":7}]}")
        << true << 5 << QStringList{"webMessage|0|0"};
    // The creation time needs more than 32 bits, a missing one reads as 0, and an item of the
    // unknown type "other" is kept.
    QTest::newRow("items in order")
        << QByteArray("{\"totalCount\":2,\"favoriteList\":[{\"favoriteCode\":3,\"createTime\":1700000000000,"
                      "\"favoriteType\":\"chatMessage\",\"content\":{}},{\"favoriteCode\":1,\"favoriteType\":\"other\"}]}")
        << true << 2 << QStringList{"chatMessage|3|1700000000000", "other|1|0"};
    QTest::newRow("code above 2^53 keeps its digits")
        << QByteArray("{\"totalCount\":1,\"favoriteList\":[{\"favoriteCode\":9007199254740993,"
                      "\"favoriteType\":\"webMessage\"}]}")
        << true << 1 << QStringList{"webMessage|9007199254740993|0"};
    QTest::newRow("code 0 is no refusal") << QByteArray("{\"code\":0,\"totalCount\":0,\"favoriteList\":[]}") << true << 0
                                          << QStringList();
    QTest::newRow("no list") << QByteArray("{\"totalCount\":4}") << true << 4 << QStringList();
    // Elements that are not objects are passed over without failing the list, and the missing
    // total reads as 0.
    QTest::newRow("elements not objects") << QByteArray("{\"favoriteList\":[1,\"a\",null,[]]}") << true << 0
                                          << QStringList();
    QTest::newRow("type not a text") << QByteArray("{\"favoriteList\":[{\"favoriteType\":{\"a\":1}}]}") << true << 0
                                     << QStringList();
    // 1e12 does not fit an int and is held at INT_MAX, 2147483647, instead of wrapping round to
    // some other number.
    QTest::newRow("total beyond int") << QByteArray("{\"totalCount\":1e12}") << true << INT_MAX << QStringList();
    // A code other than 0 refuses the whole reply, so the well-formed item beside it is not
    // delivered.
    QTest::newRow("refused") << QByteArray("{\"code\":500,\"favoriteList\":[{\"favoriteType\":\"webMessage\"}]}") << false
                             << 0 << QStringList();
    // A list of the wrong type fails the reply, while a missing list passes as an empty page. The
    // readable total of 1 is not handed out either.
    QTest::newRow("list an object") << QByteArray("{\"totalCount\":1,\"favoriteList\":{\"favoriteType\":\"webMessage\"}}")
                                    << false << 0 << QStringList();
    QTest::newRow("total a text") << QByteArray("{\"totalCount\":\"5\",\"favoriteList\":[]}") << false << 0
                                  << QStringList();
    QTest::newRow("top level array") << QByteArray("[{\"favoriteType\":\"webMessage\"}]") << false << 0 << QStringList();
    QTest::newRow("top level number") << QByteArray("7") << false << 0 << QStringList();
}

// Calls the static reader directly, without server or object. SafeJson::parse has to succeed
// first, so the rows differ in shape and not in syntax.
void TestHttpFavorite::readers()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, succeeded);
    QFETCH(int, total);
    QFETCH(QStringList, items);
    Json::Value root;
    QVERIFY(SafeJson::parse(json, root));
    // No row expects -1, so the reader must write the total on failure as well as on success.
    int count = -1;
    QList<FavoriteData> list;
    list.append(FavoriteData()); // a reader starts from an empty list
    QCOMPARE(HttpFavorite::resolveGetFavoriteListJson(root, &count, &list), succeeded);
    QCOMPARE(count, total);
    QStringList seen;
    for (const FavoriteData &favorite : list)
        seen << favorite.favoriteType + "|" + QString::number(favorite.favoriteCode) + "|"
                    + QString::number(favorite.createTime);
    QCOMPARE(seen, items);
}

// One item of each kind, to show that favoriteType selects which record is filled from content.
// The accessors are tested for null before they are used, so a missing record fails the test
// instead of crashing it.
void TestHttpFavorite::readers_everyKind()
{
    Json::Value root;
    QVERIFY(SafeJson::parse(
        QByteArray("{\"totalCount\":5,\"favoriteList\":["
                   "{\"favoriteType\":\"serviceMessage\",\"content\":{\"iServiceCode\":\"S1\",\"title\":\"T\",\"se\":true}},"
                   "{\"favoriteType\":\"serviceMixMessage\",\"content\":{\"serviceName\":\"N\",\"type\":\"2\","
                   "\"imgs\":[{\"id\":\"i1\",\"fid\":\"f1\",\"sz\":10,\"w\":3,\"h\":4}]}},"
                   "{\"favoriteType\":\"chatMessage\",\"content\":{\"creater\":\"u1\",\"nickName\":\"Ann\","
                   "\"subType\":2,\"body\":\"hi\"}},"
                   "{\"favoriteType\":\"dynamicMessage\",\"content\":{\"creater\":\"u2\",\"content\":\"post\","
                   "\"create\":1700000000001,\"pictures\":[{\"photoid\":\"p1\"}]}},"
                   "{\"favoriteType\":\"webMessage\",\"content\":{\"t\":\"Weekly\",\"hlk\":\"h\",\"employeeCode\":\"E\"}}"
                   "]}"),
        root));
    int total = 0;
    QList<FavoriteData> list;
    QVERIFY(HttpFavorite::resolveGetFavoriteListJson(root, &total, &list));
    QCOMPARE(list.size(), 5);
    QVERIFY(list.at(0).serviceMessage());
    QCOMPARE(list.at(0).serviceMessage()->iServiceCode, QStringLiteral("S1"));
    QVERIFY(list.at(0).serviceMessage()->se);
    QVERIFY(list.at(1).serviceMixMessage());
    // The JSON holds the text "2" here, which is read as the number 2.
    QCOMPARE(list.at(1).serviceMixMessage()->type, 2);
    QCOMPARE(list.at(1).serviceMixMessage()->imgs.size(), 1);
    QCOMPARE(list.at(1).serviceMixMessage()->imgs.first().w, qint64(3));
    QVERIFY(list.at(2).chatMessage());
    QCOMPARE(list.at(2).chatMessage()->nickName, QStringLiteral("Ann"));
    QCOMPARE(list.at(2).chatMessage()->subType, 2);
    QVERIFY(list.at(3).dynamicResponse());
    QCOMPARE(list.at(3).dynamicResponse()->strContent, QStringLiteral("post"));
    // The feed record keeps its time as text, so the JSON number must arrive with all 13 digits.
    QCOMPARE(list.at(3).dynamicResponse()->strCreateTime, QStringLiteral("1700000000001"));
    QCOMPARE(list.at(3).dynamicResponse()->listPhotoIds, QStringList{QStringLiteral("p1")});
    QVERIFY(list.at(4).webMessage());
    QCOMPARE(list.at(4).webMessage()->employeeCode, QStringLiteral("E"));
    // Each item keeps its content object as styled text, and only the record of its kind.
    QCOMPARE(list.at(4).contentJson,
             QStringLiteral("{\n   \"employeeCode\" : \"E\",\n   \"hlk\" : \"h\",\n   \"t\" : \"Weekly\"\n}\n"));
    QVERIFY(!list.at(4).chatMessage());
    QVERIFY(!list.at(2).webMessage());
}

// The Q_OBJECT class is defined in this .cpp, so its moc file has to be included here, after the
// class.
FRIENDMGR_TEST_MAIN(TestHttpFavorite)
#include "tst_httpfavorite.moc"
