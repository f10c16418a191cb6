// The organisation requests against the loopback server: the four requests on
// the wire; every status of every request with its signal, sign-on calls, send
// count, HTTP records, business error and warning and error lines; time-outs on
// both roads with one result; server codes reported as failures with their
// monitor codes; and the log lines. The reply readers' tables are in
// tst_httporgreplyparser.

#include <QPointer>
#include <QtTest>

#include "env/LogLine.h"
#include "env/UserConfig.h"
#include "common/LogRedaction.h"
#include "http/HttpOrgFun.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/HttpMonitorHooks.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

enum Request { SearchOrg, LocateOrg, FuzzySearch, BatchPresence };

const char *const kPaths[] = {"/center/organization/getOrgAndEmp.do", "/center/organization/getPCLocation.do",
                              "/center/user/search.do", "/center/user/batchGetPresences.do"};

// The start of each request's own warning and error lines.
const char *const kLineHeads[] = {"HttpOrgFun::searchOrg() url=getOrgAndEmp.do",
                                  "HttpOrgFun::locateOrg() url=getPCLocation.do",
                                  "HttpOrgFun::fuzzySearch() url=search.do",
                                  "HttpOrgFun::batchGetFriendsPresence() url=batchGetPresences.do"};

QString httpErrorLine(Request request, int status)
{
    return QStringLiteral("%1 http error,errorCode=%2").arg(QLatin1String(kLineHeads[request])).arg(status);
}

const QString kRefreshLine = QStringLiteral("CPassportLoginServer::ManualRefreshAuthID return direct.");
const QString kOverdueLine = QStringLiteral("CPassportLoginServer::UserOverdue return direct.");
const QString kTimeoutText = QString::fromUtf8("Http请求超时!");

// A failing answer's body: no "msg", and a value that must not reach the monitor unmasked.
const QByteArray kFailureBody = "{\"code\":1,\"mobile\":\"13900001111\"}";

const QByteArray kGoodReplies[] = {
    "{\"code\":0,\"org\":[{\"orgId\":\"o1\",\"orgName\":\"Sales\",\"spelling\":\"s\"}],\"emp\":[]}",
    "{\"code\":0,\"location\":{\"orgId\":\"top\",\"orgName\":\"Top\",\"spelling\":\"t\",\"authType\":2}}",
    "{\"code\":0,\"data\":{\"userList\":[],\"orgList\":[],\"count\":7}}",
    "{\"code\":0,\"data\":[{\"userId\":\"u1\",\"presenceList\":[]}]}",
};

LoopbackReply reply(int status, const QByteArray &body, int delayMs = 0)
{
    LoopbackReply r;
    r.status = status;
    r.body = body;
    r.delayMs = delayMs;
    r.dropConnection = status == 0;
    return r;
}

// Every result signal of one object as a line of text, kept beyond the object.
struct Results
{
    QStringList lines;
    OrgElementList orgs;
    SearchResponseData users;
    MucData room;
    QMap<QString, PresenceData> presences;

    void watch(HttpOrgFun *org)
    {
        QObject::connect(org, &HttpOrgFun::signal_searchOrgElements, [this](const OrgElementList &list, const QString &company) {
            orgs = list;
            lines << QStringLiteral("signal_searchOrgElements(%1,%2)").arg(list.size()).arg(company);
        });
        QObject::connect(org, &HttpOrgFun::searchOrgFail, [this](QString id, int status) {
            lines << QStringLiteral("searchOrgFail(%1,%2)").arg(id).arg(status);
        });
        QObject::connect(org, &HttpOrgFun::signal_locateOrgElements, [this](const OrgElementList &list, QString jid) {
            orgs = list;
            lines << QStringLiteral("signal_locateOrgElements(%1,%2)").arg(list.size()).arg(jid);
        });
        QObject::connect(org, &HttpOrgFun::signal_locateOrgFail,
                         [this](QString jid) { lines << QStringLiteral("signal_locateOrgFail(%1)").arg(jid); });
        QObject::connect(org, &HttpOrgFun::signal_noLocate,
                         [this](int status) { lines << QStringLiteral("signal_noLocate(%1)").arg(status); });
        QObject::connect(org, &HttpOrgFun::signal_searchFinished,
                         [this](const SearchResponseData &found, int count, const OrgElementList &list, const MucData &muc,
                                QString text) {
                             users = found;
                             orgs = list;
                             room = muc;
                             lines << QStringLiteral("signal_searchFinished(%1,%2,%3,%4)")
                                          .arg(found.userCount)
                                          .arg(count)
                                          .arg(list.size())
                                          .arg(text);
                         });
        QObject::connect(org, &HttpOrgFun::signal_fuzzySearchFail,
                         [this](QString text) { lines << QStringLiteral("signal_fuzzySearchFail(%1)").arg(text); });
        QObject::connect(org, &HttpOrgFun::signal_batchReturnFriendPresence, [this](QMap<QString, PresenceData> map) {
            presences = map;
            lines << QStringLiteral("signal_batchReturnFriendPresence(%1)").arg(map.size());
        });
        QObject::connect(org, &HttpOrgFun::signal_batchGetFriendsPresenceFail, [this](QStringList ids) {
            lines << QStringLiteral("signal_batchGetFriendsPresenceFail(%1)").arg(ids.join(QLatin1Char(',')));
        });
    }
};

// The one call of each request the status tables make.
void call(HttpOrgFun *org, Request request)
{
    switch (request) {
    case SearchOrg: org->searchOrg(QStringLiteral("o0"), QStringLiteral("C1")); break;
    case LocateOrg: org->locateOrg(QStringLiteral("u9"), false); break;
    case FuzzySearch: org->fuzzySearch(QStringLiteral("li"), 0, 3, 10); break;
    case BatchPresence: org->batchGetFriendsPresence({QStringLiteral("u1"), QStringLiteral("u2")}); break;
    }
}

} // namespace

class TestHttpOrgFun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wire_bodiesAndHeaders_data();
    void wire_bodiesAndHeaders();
    void statusTable_data();
    void statusTable();
    void timeout_threeSendsOneFailure_data();
    void timeout_threeSendsOneFailure();
    void timeout_thenAnswer_lateReplyDropped();
    void serverErrors_areFailures_data();
    void serverErrors_areFailures();
    void replies_reachTheirRecords();
    void logTexts();

private:
    HttpOrgFun *start(Request request, Results &results, QPointer<HttpOrgFun> *object = nullptr);
    // The texts of every warning and error line so far, in order.
    QStringList warnings();

    LoopbackHttpServer m_server;
    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
    LogCapture *m_log = nullptr;
    UserConfig m_config;
    QList<BusinessErrorRecord> m_errors;
    QList<HttpExchangeRecord> m_exchanges;
};

void TestHttpOrgFun::initTestCase()
{
    QVERIFY(m_server.listen());
    QVERIFY(LoopbackCatalogue::pointAt(m_server.port()));
    m_config.userFolder = TestEnvironment::homeFolder() + QStringLiteral("/user");
}

void TestHttpOrgFun::init()
{
    m_host = new TestHostContext;
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_host->context().setUserFolders(&m_config);
    m_holder = new CPassportLoginServer;
    m_holder->setAuthId("AUTH-ORG-1");
    m_host->context().setPassportLoginServer(m_holder);
    m_log = new LogCapture(&m_host->context());
    m_server.clearRequests();
    // Each test scripts exactly the answers its requests use up: a path's last
    // answer repeats, also into the next test.
    m_server.setDefaultReply(reply(404, QByteArray()));
    CHttpSession::setDefaultTimeout(10000);
    m_errors.clear();
    m_exchanges.clear();
    HttpMonitorHooks::setBusinessErrorHandler([this](const BusinessErrorRecord &r) { m_errors << r; });
    HttpMonitorHooks::setExchangeHandler([this](const HttpExchangeRecord &r) { m_exchanges << r; });
}

void TestHttpOrgFun::cleanup()
{
    HttpMonitorHooks::setExchangeHandler(nullptr);
    HttpMonitorHooks::setBusinessErrorHandler(nullptr);
    delete m_log;
    delete m_host;
    delete m_holder;
}

HttpOrgFun *TestHttpOrgFun::start(Request request, Results &results, QPointer<HttpOrgFun> *object)
{
    auto *org = new HttpOrgFun;
    results.watch(org);
    if (object)
        *object = org;
    call(org, request);
    return org;
}

QStringList TestHttpOrgFun::warnings()
{
    QStringList texts;
    for (const LogCapture::Line &line : m_log->lines()) {
        if (line.level >= LogLine::Warn)
            texts << line.text;
    }
    return texts;
}

void TestHttpOrgFun::wire_bodiesAndHeaders_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("userAgent");
    auto row = [](const char *name, Request request, const QByteArray &body, bool agent) {
        QTest::newRow(name) << int(request) << QString::fromLatin1(kPaths[request]) << body << agent;
    };
    // Which call a row makes is named by its tag (see wire_bodiesAndHeaders).
    row("searchOrg", SearchOrg, "orgId=org%201%262", true);
    row("locateOrg org", LocateOrg, "empId=u%40x&type=ORG", true);
    row("locateOrg employee", LocateOrg, "empId=u%40x&type=EMP", true);
    row("fuzzySearch containOrg 2", FuzzySearch, "searchText=a%26b%20c&containOrg=false&pageNo=3&pageSize=10", false);
    row("fuzzySearch containOrg 1", FuzzySearch, "searchText=%E6%9D%8E&containOrg=true&pageNo=1&pageSize=20", false);
    row("batch skips empty ids", BatchPresence, "userIds=a%2Cb", true);
    row("batch of none", BatchPresence, "userIds=", true);
}

void TestHttpOrgFun::wire_bodiesAndHeaders()
{
    QFETCH(int, request);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(bool, userAgent);
    const QByteArray tag = QTest::currentDataTag();
    m_server.enqueue(path, reply(200, kGoodReplies[request]));
    Results results;
    auto *org = new HttpOrgFun;
    results.watch(org);
    if (tag == "searchOrg")
        org->searchOrg(QStringLiteral("org 1&2"), QStringLiteral("C1"));
    else if (tag == "locateOrg org")
        org->locateOrg(QStringLiteral("u@x"), true);
    else if (tag == "locateOrg employee")
        org->locateOrg(QStringLiteral("u@x"), false);
    else if (tag == "fuzzySearch containOrg 2")
        org->fuzzySearch(QStringLiteral("a&b c"), 2, 3, 10);
    else if (tag == "fuzzySearch containOrg 1")
        org->fuzzySearch(QString::fromUtf8("李"), 1, 1, 20);
    else if (tag == "batch skips empty ids")
        org->batchGetFriendsPresence({QStringLiteral("a"), QString(), QStringLiteral("b")});
    else
        org->batchGetFriendsPresence({});
    QTRY_COMPARE(results.lines.size(), 1);
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest seen = m_server.requests().first();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.path, path);
    QCOMPARE(seen.body, body);
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(seen.header("User-Agent") == "PcClient", userAgent);
    QVERIFY(seen.header("Cookie").contains("imAuthId=AUTH-ORG-1"));
    QVERIFY(seen.header("Authorization").isEmpty());
}

void TestHttpOrgFun::statusTable_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("sends");
    QTest::addColumn<QString>("monitorCode");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<int>("overdues");
    QTest::addColumn<int>("errorLines"); // "http error,errorCode=<status>"
    enum SignOn { None, Refresh, Overdue };
    auto row = [](Request request, int status, const QString &result, int sends, int errorLines,
                  SignOn signOn = None, const QString &code = QString()) {
        static const char *const names[] = {"searchOrg", "locateOrg", "fuzzySearch", "batch"};
        QTest::addRow("%s %d", names[request], status)
            << int(request) << status << result << sends << code << (signOn == Refresh ? sends : 0)
            << (signOn == Overdue ? 1 : 0) << errorLines;
    };
    // Every retry writes its line, the last one too; a status that ends the call at once writes none.
    row(SearchOrg, 200, "signal_searchOrgElements(1,C1)", 1, 0);
    row(SearchOrg, 204, "searchOrgFail(o0,204)", 3, 3);
    row(SearchOrg, 401, "searchOrgFail(o0,401)", 1, 0);
    row(SearchOrg, 403, "searchOrgFail(o0,403)", 1, 0, None, "pelto-org-20002");
    row(SearchOrg, 302, "searchOrgFail(o0,302)", 3, 3, Refresh);
    row(SearchOrg, 480, "searchOrgFail(o0,480)", 1, 0, Overdue);
    row(SearchOrg, 500, "searchOrgFail(o0,500)", 3, 3);
    row(SearchOrg, 0, "searchOrgFail(o0,0)", 3, 3);

    row(LocateOrg, 200, "signal_locateOrgElements(1,u9)", 1, 0);
    row(LocateOrg, 204, "signal_noLocate(204)", 1, 0);
    row(LocateOrg, 401, "signal_noLocate(401)", 1, 0);
    row(LocateOrg, 403, "signal_noLocate(403)", 1, 0, None, "pelto-org-20009");
    row(LocateOrg, 302, "signal_locateOrgFail(u9)", 3, 3, Refresh);
    row(LocateOrg, 480, "signal_locateOrgFail(u9)", 1, 0, Overdue);
    row(LocateOrg, 500, "signal_locateOrgFail(u9)", 3, 3);
    row(LocateOrg, 0, "signal_locateOrgFail(u9)", 3, 3);

    row(FuzzySearch, 200, "signal_searchFinished(0,7,0,li)", 1, 0);
    row(FuzzySearch, 204, "signal_fuzzySearchFail(li)", 3, 3);
    row(FuzzySearch, 401, "signal_fuzzySearchFail(li)", 3, 3);
    row(FuzzySearch, 403, "signal_fuzzySearchFail(li)", 3, 3);
    row(FuzzySearch, 302, "signal_fuzzySearchFail(li)", 3, 3, Refresh);
    row(FuzzySearch, 480, "signal_fuzzySearchFail(li)", 1, 0, Overdue);
    row(FuzzySearch, 500, "signal_fuzzySearchFail(li)", 3, 3);
    row(FuzzySearch, 0, "signal_fuzzySearchFail(li)", 3, 3);

    // The batch is sent once and writes its line for every status but 200.
    row(BatchPresence, 200, "signal_batchReturnFriendPresence(1)", 1, 0);
    for (int status : {204, 401, 403, 500, 0})
        row(BatchPresence, status, "signal_batchGetFriendsPresenceFail(u1,u2)", 1, 1);
    row(BatchPresence, 302, "signal_batchGetFriendsPresenceFail(u1,u2)", 1, 1, Refresh);
    row(BatchPresence, 480, "signal_batchGetFriendsPresenceFail(u1,u2)", 1, 1, Overdue);
}

void TestHttpOrgFun::statusTable()
{
    QFETCH(int, request);
    QFETCH(int, status);
    QFETCH(QString, result);
    QFETCH(int, sends);
    QFETCH(QString, monitorCode);
    QFETCH(int, refreshes);
    QFETCH(int, overdues);
    QFETCH(int, errorLines);
    m_server.enqueue(QLatin1String(kPaths[request]),
                     status == 200 ? reply(200, kGoodReplies[request])
                                   : reply(status, status == 204 ? QByteArray() : kFailureBody));
    Results results;
    QPointer<HttpOrgFun> object;
    start(Request(request), results, &object);
    QTRY_COMPARE(results.lines.size(), 1);
    QCOMPARE(results.lines.first(), result);
    QTRY_VERIFY(object.isNull());
    QTest::qWait(30);
    QCOMPARE(results.lines.size(), 1);
    // One monitor record per send, with the answer's status and no server code;
    // a dropped connection Qt itself tries twice.
    QCOMPARE(m_exchanges.size(), sends);
    for (const HttpExchangeRecord &exchange : m_exchanges) {
        QCOMPARE(exchange.status, status);
        QCOMPARE(exchange.resCode, QString());
        QCOMPARE(exchange.errorCode, QString());
        QCOMPARE(exchange.networkError != 0, status == 0 || status >= 400);
        QVERIFY(exchange.errorText != kTimeoutText);
    }
    QCOMPARE(m_server.requests().size(), status == 0 ? 2 * sends : sends);
    // Every send of one call carries the same body.
    for (const LoopbackRequest &seen : m_server.requests())
        QCOMPARE(seen.body, m_server.requests().first().body);
    if (monitorCode.isEmpty()) {
        QVERIFY(m_errors.isEmpty());
    } else {
        QCOMPARE(m_errors.size(), 1);
        QCOMPARE(m_errors.first().serverErrorCode, monitorCode);
        QCOMPARE(m_errors.first().module, QStringLiteral("org"));
        QCOMPARE(m_errors.first().activity, QStringLiteral("Organizationtree"));
        // The refused reply has no "msg": its masked excerpt tells why.
        QCOMPARE(m_errors.first().message, QStringLiteral("{\"code\":1,\"mobile\":\"***\"}"));
    }
    QCOMPARE(m_log->count(0, kRefreshLine), refreshes);
    QCOMPARE(m_log->count(0, kOverdueLine), overdues);
    QCOMPARE(warnings(), QStringList(QVector<QString>(errorLines, httpErrorLine(Request(request), status)).toList()));
    if (request == LocateOrg) {
        // Each send goes through locateOrg and each answer reaches its reply slot.
        QCOMPARE(m_log->count(LogLine::Debug, QStringLiteral("enter HttpOrgFun::locateOrg-strFrdJid:u9")), sends);
        QCOMPARE(m_log->count(LogLine::Debug, QStringLiteral("exit HttpOrgFun::locateOrg-strFrdJid:u9")), sends);
        QCOMPARE(m_log->count(LogLine::Debug, QStringLiteral("HttpOrgFun::slot_locateOrg-nStatusCode:%1").arg(status)),
                 sends);
    }
}

void TestHttpOrgFun::timeout_threeSendsOneFailure_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("ownTimer");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("sends");
    const struct
    {
        const char *name;
        Request request;
        const char *result;
        int sends;
    } requests[] = {
        {"searchOrg", SearchOrg, "searchOrgFail(o0,0)", 3},
        {"locateOrg", LocateOrg, "signal_locateOrgFail(u9)", 3},
        {"fuzzySearch keeps its page", FuzzySearch, "signal_fuzzySearchFail(li)", 3},
        {"batch is sent once", BatchPresence, "signal_batchGetFriendsPresenceFail(u1,u2)", 1},
    };
    for (const auto &r : requests) {
        QTest::addRow("%s, session abort", r.name) << int(r.request) << false << r.result << r.sends;
        QTest::addRow("%s, own timer", r.name) << int(r.request) << true << r.result << r.sends;
    }
}

// The two roads of a time-out. The session's abort reaches the reply slot as an
// answer without status: Qt's cancel error in the record and the request's
// status line with 0. The object's own timer (it fires first only while a
// request waits in a session's queue, which these requests never do, so the
// test fires it) records 103 "Http请求超时!" and writes the WARN "time out".
void TestHttpOrgFun::timeout_threeSendsOneFailure()
{
    QFETCH(int, request);
    QFETCH(bool, ownTimer);
    QFETCH(QString, result);
    QFETCH(int, sends);
    if (!ownTimer)
        CHttpSession::setDefaultTimeout(150);
    m_server.enqueue(QLatin1String(kPaths[request]), reply(200, kGoodReplies[request], ownTimer ? 3000 : 500));
    Results results;
    QPointer<HttpOrgFun> object;
    start(Request(request), results, &object);
    if (ownTimer) {
        for (int send = 1; send <= sends; ++send) {
            QTRY_COMPARE(m_server.requests().size(), send);
            QVERIFY(QMetaObject::invokeMethod(object.data(), "slot_timeout", Qt::DirectConnection));
        }
    }
    QTRY_COMPARE(results.lines.size(), 1);
    QCOMPARE(results.lines.first(), result);
    QTRY_VERIFY(object.isNull());
    QTest::qWait(ownTimer ? 100 : 700); // a late answer is dropped
    QCOMPARE(results.lines.size(), 1);
    QCOMPARE(m_server.requests().size(), sends);
    for (const LoopbackRequest &seen : m_server.requests())
        QCOMPARE(seen.body, m_server.requests().first().body);
    if (request == FuzzySearch)
        QCOMPARE(m_server.requests().first().body, QByteArray("searchText=li&containOrg=false&pageNo=3&pageSize=10"));
    // One monitor record per attempt, each without an answer.
    QCOMPARE(m_exchanges.size(), sends);
    for (const HttpExchangeRecord &exchange : m_exchanges) {
        QCOMPARE(exchange.status, 0);
        if (ownTimer) {
            QCOMPARE(exchange.errorCode, QStringLiteral("103"));
            QCOMPARE(exchange.errorText, kTimeoutText);
            QCOMPARE(exchange.networkError, 0);
        } else {
            QCOMPARE(exchange.errorCode, QString());
            QCOMPARE(exchange.networkError, int(QNetworkReply::OperationCanceledError));
            QCOMPARE(exchange.errorText, QStringLiteral("Operation canceled"));
        }
    }
    const QString line = ownTimer ? QLatin1String(kLineHeads[request]) + QStringLiteral(" time out")
                                  : httpErrorLine(Request(request), 0);
    QCOMPARE(warnings(), QStringList(QVector<QString>(sends, line).toList()));
    QCOMPARE(m_log->count(ownTimer ? LogLine::Warn : LogLine::Error, line), sends);
    if (request == LocateOrg) {
        QCOMPARE(m_log->count(LogLine::Debug, QStringLiteral("enter HttpOrgFun::locateOrg-strFrdJid:u9")), sends);
        QCOMPARE(m_log->count(LogLine::Debug, QStringLiteral("HttpOrgFun::slot_locateOrg-nStatusCode:0")),
                 ownTimer ? 0 : sends);
    }
    QVERIFY(m_errors.isEmpty());
}

void TestHttpOrgFun::timeout_thenAnswer_lateReplyDropped()
{
    CHttpSession::setDefaultTimeout(200);
    const QByteArray late = "{\"code\":0,\"org\":[{\"orgId\":\"late\"}],\"emp\":[]}";
    const QByteArray second = "{\"code\":0,\"org\":[{\"orgId\":\"a\"},{\"orgId\":\"b\"}],\"emp\":[]}";
    m_server.enqueue(QLatin1String(kPaths[SearchOrg]), reply(200, late, 450));
    m_server.enqueue(QLatin1String(kPaths[SearchOrg]), reply(200, second));
    Results results;
    start(SearchOrg, results);
    QTRY_COMPARE(results.lines.size(), 1);
    QCOMPARE(results.lines.first(), QStringLiteral("signal_searchOrgElements(2,C1)"));
    QCOMPARE(results.orgs.first().id, QStringLiteral("a"));
    QTest::qWait(500);
    QCOMPARE(results.lines.size(), 1);
    QCOMPARE(m_server.requests().size(), 2);
}

void TestHttpOrgFun::serverErrors_areFailures_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("monitorCode");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QStringList>("lines"); // warning and error lines
    auto row = [](const char *name, Request request, const QByteArray &body, const QString &result,
                  const QString &code = QString(), const QString &detail = QString(),
                  const QStringList &lines = QStringList()) {
        QTest::newRow(name) << int(request) << body << result << code << detail << lines;
    };
    // Without "msg" the detail is the reply's masked excerpt.
    row("tree 10006", SearchOrg, "{\"code\":10006,\"org\":[{\"orgId\":\"x\"}]}", "searchOrgFail(o0,10006)",
        "pelto-org-20001", "{\"code\":10006,\"org\":[{\"orgId\":\"***\"}]}");
    row("tree other code", SearchOrg, "{\"code\":3}", "searchOrgFail(o0,3)");
    row("tree not JSON", SearchOrg, "<html>", "searchOrgFail(o0,200)");
    row("tree no code", SearchOrg, "{\"org\":[]}", "searchOrgFail(o0,200)");
    const QPair<int, const char *> locateCodes[] = {{10001, "pelto-org-20003"}, {10002, "pelto-org-20004"},
                                                    {10006, "pelto-org-20005"}, {10007, "pelto-org-20006"},
                                                    {20001, "pelto-org-20007"}, {20002, "pelto-org-20008"}};
    for (const auto &code : locateCodes) {
        const QByteArray body = QByteArray("{\"code\":") + QByteArray::number(code.first) + "}";
        QTest::addRow("locate %d", code.first) << int(LocateOrg) << body << "signal_locateOrgFail(u9)"
                                               << QString::fromLatin1(code.second) << QString::fromLatin1(body)
                                               << QStringList();
    }
    row("locate refusal with msg", LocateOrg, "{\"code\":10007,\"msg\":\"no such employee\"}",
        "signal_locateOrgFail(u9)", "pelto-org-20006", "no such employee");
    row("locate without location", LocateOrg, "{\"code\":0}", "signal_locateOrgFail(u9)");
    row("locate with a text location", LocateOrg, "{\"code\":0,\"location\":\"x\"}", "signal_locateOrgFail(u9)");
    row("locate not JSON", LocateOrg, "", "signal_locateOrgFail(u9)");
    row("search -1215", FuzzySearch, "{\"code\":-1215,\"data\":{\"count\":3}}", "signal_fuzzySearchFail(li)",
        "pelto-search-20001", "{\"code\":-1215,\"data\":{\"count\":3}}");
    row("search -1216", FuzzySearch, "{\"code\":-1216,\"data\":{\"count\":3}}", "signal_fuzzySearchFail(li)",
        "pelto-search-20002", "{\"code\":-1216,\"data\":{\"count\":3}}");
    row("search -1217", FuzzySearch, "{\"code\":-1217}", "signal_fuzzySearchFail(li)", "pelto-search-20003",
        "{\"code\":-1217}");
    row("search other code", FuzzySearch, "{\"code\":-1}", "signal_fuzzySearchFail(li)");
    // A search reply that is no JSON object is logged once, as its capped excerpt with the values masked.
    const QString formatError = QStringLiteral("HttpOrgFun::fuzzySearch() was error,json format error. result=");
    row("search not JSON", FuzzySearch, "{\"code\":0,", "signal_fuzzySearchFail(li)", QString(), QString(),
        {formatError + "{\"code\":0,"});
    row("search not JSON, values masked", FuzzySearch,
        "{\"code\":0,\"data\":{\"userList\":[{\"nickName\":\"Li\",\"mobile\":\"13900001111\"}",
        "signal_fuzzySearchFail(li)", QString(), QString(),
        {formatError + "{\"code\":0,\"data\":{\"userList\":[{\"nickName\":\"***\",\"mobile\":\"***\"}"});
    row("search not JSON, long reply cut", FuzzySearch, "<html>" + QByteArray(300, 'x') + "</html>",
        "signal_fuzzySearchFail(li)", QString(), QString(),
        {formatError + "<html>" + QString(154, 'x') + QString::fromUtf8("…(313 bytes)")});
    row("search reply an array", FuzzySearch, "[1]", "signal_fuzzySearchFail(li)", QString(), QString(),
        {formatError + "[1]"});
    row("batch code 5", BatchPresence, "{\"code\":5,\"data\":[{\"userId\":\"u1\"}]}", "signal_batchGetFriendsPresenceFail(u1,u2)");
    row("batch not JSON", BatchPresence, "nope", "signal_batchGetFriendsPresenceFail(u1,u2)");
    row("batch empty data", BatchPresence, "{\"code\":0,\"data\":[]}", "signal_batchReturnFriendPresence(0)");
}

void TestHttpOrgFun::serverErrors_areFailures()
{
    QFETCH(int, request);
    QFETCH(QByteArray, body);
    QFETCH(QString, result);
    QFETCH(QString, monitorCode);
    QFETCH(QString, detail);
    QFETCH(QStringList, lines);
    m_server.enqueue(QLatin1String(kPaths[request]), reply(200, body));
    Results results;
    start(Request(request), results);
    QTRY_COMPARE(results.lines.size(), 1);
    QCOMPARE(results.lines.first(), result);
    QTest::qWait(20);
    QCOMPARE(results.lines.size(), 1);
    QCOMPARE(m_server.requests().size(), 1);
    // The HTTP record carries no server code: the readers file only business errors.
    QCOMPARE(m_exchanges.size(), 1);
    QCOMPARE(m_exchanges.first().status, 200);
    QCOMPARE(m_exchanges.first().resCode, QString());
    QCOMPARE(m_exchanges.first().errorText, QString());
    if (monitorCode.isEmpty()) {
        QVERIFY(m_errors.isEmpty());
    } else {
        QCOMPARE(m_errors.size(), 1);
        QCOMPARE(m_errors.first().serverErrorCode, monitorCode);
        QCOMPARE(m_errors.first().message, detail);
        QCOMPARE(m_errors.first().module,
                 request == FuzzySearch ? QStringLiteral("search") : QStringLiteral("org"));
        QCOMPARE(m_errors.first().activity, request == FuzzySearch ? QStringLiteral("Searchforacontactororganization")
                                                                   : QStringLiteral("Organizationtree"));
        QCOMPARE(m_errors.first().interfaceUrl, m_server.baseUrl().toString() + QLatin1String(kPaths[request]));
    }
    QCOMPARE(warnings(), lines);
    QCOMPARE(m_log->count(0, kRefreshLine) + m_log->count(0, kOverdueLine), 0);
}

void TestHttpOrgFun::replies_reachTheirRecords()
{
    m_server.enqueue(QLatin1String(kPaths[LocateOrg]),
                     reply(200, "{\"code\":0,\"location\":{\"orgId\":\"top\",\"orgName\":\"Top\",\"authType\":3,"
                                "\"children\":{\"org\":[{\"orgId\":\"A\",\"parentId\":\"top\"}],"
                                "\"emp\":[{\"userId\":\"e1\",\"orgId\":\"top\"}]}}}"));
    Results located;
    start(LocateOrg, located);
    QTRY_COMPARE(located.lines.size(), 1);
    QCOMPARE(located.lines.first(), QStringLiteral("signal_locateOrgElements(3,u9)"));
    QCOMPARE(located.orgs.at(0).id, QStringLiteral("top"));
    QCOMPARE(located.orgs.at(0).authType, 3);
    QCOMPARE(located.orgs.at(1).authType, -1);
    QCOMPARE(located.orgs.at(2).id, QStringLiteral("e1"));
    QVERIFY(located.orgs.at(2).isEmployee);

    m_server.enqueue(QLatin1String(kPaths[FuzzySearch]),
                     reply(200, "{\"code\":0,\"data\":{\"count\":12,\"userList\":[{\"userId\":\"u1\",\"nickName\":\"Li\"}],"
                                "\"orgList\":[{\"orgId\":\"o1\",\"orgName\":\"Ops\"}],\"room\":{\"roomId\":\"r1\",\"img\":\"r1.png\"}}}"));
    Results found;
    start(FuzzySearch, found);
    QTRY_COMPARE(found.lines.size(), 1);
    QCOMPARE(found.lines.first(), QStringLiteral("signal_searchFinished(1,12,1,li)"));
    QCOMPARE(found.users.userList.first().userId, QStringLiteral("u1"));
    QCOMPARE(found.room.roomJid, QStringLiteral("r1"));
    QCOMPARE(found.room.headImage, m_config.userFolder + QStringLiteral("/designHeadImage/r1.png"));

    m_server.enqueue(QLatin1String(kPaths[BatchPresence]),
                     reply(200, "{\"code\":0,\"data\":[{\"userId\":\"u1\",\"presenceList\":[{\"available\":true,"
                                "\"show\":\"away\",\"platform\":\"pc\"}]}]}"));
    Results presences;
    start(BatchPresence, presences);
    QTRY_COMPARE(presences.lines.size(), 1);
    QCOMPARE(presences.presences.value(QStringLiteral("u1")).show, 2);
}

void TestHttpOrgFun::logTexts()
{
    m_server.enqueue(QLatin1String(kPaths[LocateOrg]), reply(500, "{\"code\":1,\"data\":{\"mobile\":\"13900001111\"}}"));
    Results located;
    start(LocateOrg, located);
    QTRY_COMPARE(located.lines.size(), 1);
    QVERIFY(m_log->waitFor(LogLine::Debug, QStringLiteral("enter HttpOrgFun::locateOrg-strFrdJid:u9")));
    QVERIFY(m_log->waitFor(LogLine::Debug, QStringLiteral("exit HttpOrgFun::locateOrg-strFrdJid:u9")));
    QVERIFY(m_log->waitFor(LogLine::Debug, QStringLiteral("HttpOrgFun::slot_locateOrg-nStatusCode:500")));
    // The status line names the status alone, once per send; the reply stays out of it.
    QCOMPARE(m_log->count(LogLine::Error, QStringLiteral("HttpOrgFun::locateOrg() url=getPCLocation.do http error,errorCode=500")), 3);

    m_server.enqueue(QLatin1String(kPaths[FuzzySearch]), reply(200, "{\"userList\":[{\"mobile\":\"13900001111\"}"));
    Results found;
    auto *org = new HttpOrgFun;
    found.watch(org);
    org->fuzzySearch(QStringLiteral("secret-search-text"), 1, 1, 20);
    QTRY_COMPARE(found.lines.size(), 1);
    QVERIFY(m_log->waitFor(LogLine::Error, QStringLiteral("HttpOrgFun::fuzzySearch() was error,json format error. result=")));

    CHttpSession::setDefaultTimeout(100);
    m_server.enqueue(QLatin1String(kPaths[SearchOrg]), reply(200, kGoodReplies[SearchOrg], 300));
    Results tree;
    start(SearchOrg, tree);
    QTRY_COMPARE(tree.lines.size(), 1);
    // The session's abort comes first and names the request with status 0.
    QCOMPARE(m_log->count(LogLine::Error, QStringLiteral("HttpOrgFun::searchOrg() url=getOrgAndEmp.do http error,errorCode=0")), 3);

    for (const QString &text : m_log->texts()) {
        for (const char *secret : {"AUTH-ORG-1", "13900001111", "secret-search-text"})
            QVERIFY2(!text.contains(QLatin1String(secret)), qPrintable(text));
    }
}

FRIENDMGR_TEST_MAIN(TestHttpOrgFun)
#include "tst_httporgfun.moc"
