// The service-number requests against the loopback server: path, body and headers
// of every request, the signal each status and reply ends in (exactly one, then the
// worker is gone), the business-error records, time-outs without re-send, the
// message post's cookie rule, and the readers on good and wrong-shaped JSON.

#include <QPointer>
#include <QtTest>

#include <json/json.h>

#include "common/LogRedaction.h"
#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "http/CHttpServiceNum.h"
#include "http/core/CHttpSession.h"
#include "RequestTestBench.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Drives CHttpServiceNum against a scripted loopback server and checks the request sent, the
// signal that comes back and the records filed. Each value stands for one worker call with fixed
// arguments: data tables carry it as an int, call() makes the call, and pathOf() gives the path
// under which a reply is queued, so a new value needs a case in both. A scripted reply is queued
// before the call, and a spy is attached to the worker before the call too. The bench is shared by
// the whole class and reset before each row.
enum Op {
    CancelSub,
    CancelSubWithGroup,
    Sub,
    MyListEmptyVersion,
    MyList,
    Info,
    InfoWithVersion,
    InfoList,
    InfoListEmptyVersion,
    InfoListWithVersions,
    SearchVersionAndGroup,
    SearchNothing,
    SearchName,
    SearchName2,
    Confirm,
    ConfirmServerStatus,
    QueryStatus,
    QueryStatusServer,
    Message,
};

// Set in initTestCase once the server listens, and kept outside the class because call() is a free
// function with no access to the bench. Paths starting with a slash are appended to it directly,
// so it must not end in one.
QString g_baseUrl;

// The arguments are part of the expected bodies and signal arguments in the tables below; changing
// one here means changing its rows too. The op is an int because that is the type of the table
// column.
void call(CHttpServiceNum *worker, int op)
{
    switch (op) {
    // The space shows the difference between wire and signal: the body carries S1%20x, while the
    // signal gives back S1 x.
    case CancelSub: worker->cancelSubServiceNum(QStringLiteral("S1 x"), QString()); break;
    case CancelSubWithGroup: worker->cancelSubServiceNum(QStringLiteral("S1"), QStringLiteral("g")); break;
    case Sub: worker->subServiceNum(QStringLiteral("S1"), QStringLiteral("g7")); break;
    case MyListEmptyVersion: worker->getMyServiceNum(QString()); break;
    case MyList: worker->getMyServiceNum(QStringLiteral("12")); break;
    // The comma belongs to this single code. It has to be escaped like the space, giving
    // a%20b%2Cc.
    case Info: worker->getServiceNumInfo(QStringLiteral("a b,c"), QString()); break;
    case InfoWithVersion: worker->getServiceNumInfo(QStringLiteral("c1"), QStringLiteral("3")); break;
    // An empty list of versions leaves the versions field out. The next case passes a list with
    // one empty text instead, which sends the field with an empty value.
    case InfoList: worker->getServiceNumInfoList({QStringLiteral("x"), QStringLiteral("y")}, {}); break;
    case InfoListEmptyVersion: worker->getServiceNumInfoList({QStringLiteral("x")}, {QString()}); break;
    case InfoListWithVersions:
        worker->getServiceNumInfoList({QStringLiteral("x"), QStringLiteral("y")}, {QStringLiteral("1"), QStringLiteral("2")});
        break;
    case SearchVersionAndGroup: worker->searchServiceNum(QString(), QStringLiteral("5"), QStringLiteral("g")); break;
    case SearchNothing: worker->searchServiceNum(QString(), QString(), QString()); break;
    // The name is outside ASCII to show that it is escaped as UTF-8, three bytes for each of the
    // two characters.
    case SearchName: worker->searchServiceNum(QString::fromUtf8("新闻"), QString(), QString()); break;
    // Name, version and group are all filled and all different, so a signal that swaps two of them
    // is noticed.
    case SearchName2: worker->searchServiceNum(QStringLiteral("n"), QStringLiteral("1"), QStringLiteral("g")); break;
    case Confirm:
        worker->confirmApply(QStringLiteral("S1"), QStringLiteral("r1"), QStringLiteral("s1"), QStringLiteral("2"), false);
        break;
    case ConfirmServerStatus:
        worker->confirmApply(QStringLiteral("S1"), QStringLiteral("r1"), QStringLiteral("s1"), QStringLiteral("2"), true);
        break;
    case QueryStatus: worker->queryApplyStatus(QStringLiteral("S1"), {QStringLiteral("r1"), QStringLiteral("r2")}, false); break;
    case QueryStatusServer: worker->queryApplyStatus(QStringLiteral("S1"), {QStringLiteral("r1")}, true); break;
    // This call takes a whole URL and not a service code, so the test has to build it on the
    // running server's address.
    case Message: worker->getServiceNumMessage(g_baseUrl + QStringLiteral("/isrv/msg/post.do?id=5")); break;
    }
}

// Serves both as the key for queued replies and as the expected path of the request, so a worker
// that asks for another path misses its scripted reply as well. The id=5 query of the message URL
// is left out, as replies and requests are matched by path alone.
QString pathOf(int op)
{
    switch (op) {
    case CancelSub:
    case CancelSubWithGroup: return QStringLiteral("/center/iapp/unsubApp.do");
    case Sub: return QStringLiteral("/center/iapp/subApp.do");
    case MyListEmptyVersion:
    case MyList: return QStringLiteral("/center/isrv/myIsrv.do");
    case Info:
    case InfoWithVersion: return QStringLiteral("/center/isrv/getIsrvInfo.do");
    case InfoList:
    case InfoListEmptyVersion:
    case InfoListWithVersions: return QStringLiteral("/center/isrv/getIsrvByCodes.do");
    case SearchVersionAndGroup:
    case SearchNothing:
    case SearchName:
    case SearchName2: return QStringLiteral("/center/isrv/listIsrv.do");
    case Confirm:
    case ConfirmServerStatus: return QStringLiteral("/center/isrv/applymsg/confirmApply.do");
    case QueryStatus:
    case QueryStatusServer: return QStringLiteral("/center/isrv/applymsg/queryApplyStatus.do");
    case Message: return QStringLiteral("/isrv/msg/post.do");
    }
    // Reached just for a value without a case above; the empty path then matches no request in the
    // wire test.
    return QString();
}

// The closing semicolon belongs to the expected header. Subscribe, unsubscribe and the status
// query send this form, the other requests the plain one below, and a row with the wrong constant
// fails.
const QByteArray kSemicolonType = "application/x-www-form-urlencoded; charset=UTF-8;";
const QByteArray kFormType = "application/x-www-form-urlencoded";

// Shared by the list, list information and search tests. The version is a JSON number, though the
// signals give it as the text 17. Both subTypes are above 0 so that the search test can see them
// cleared, and the second number has no isSub member.
const QByteArray kTwoNumbers = "{\"code\":0,\"version\":17,\"data\":["
                               "{\"iServiceCode\":\"S1\",\"name\":\"News\",\"subType\":2,\"isSub\":true},"
                               "{\"iServiceCode\":\"S2\",\"name\":\"Mail\",\"subType\":3}]}";

// Gives the static readers a value without a server. The result of the parse is not checked here,
// so the text passed in has to be well-formed JSON; a bare null or a quoted text will do.
Json::Value parsed(const char *text)
{
    Json::Value root;
    SafeJson::parse(QByteArray(text), root);
    return root;
}

} // namespace

// QtTest pairs a slot with the slot of the same name ending in _data and runs it once for each
// row, with init and cleanup around every run. The records a test counts therefore belong to a
// single row.
class TestCHttpServiceNum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wire_pathBodyAndHeaders_data();
    void wire_pathBodyAndHeaders();
    void emptyCode_sendsNothingAndFailsOnce_data();
    void emptyCode_sendsNothingAndFailsOnce();
    void statusAndReply_endInOneSignal_data();
    void statusAndReply_endInOneSignal();
    void businessError_carriesIsrvCodeAndMonitorNames();
    void myList_readsNumbersAndVersion();
    void info_readsOneNumberOrNone_data();
    void info_readsOneNumberOrNone();
    void infoList_readsNumbersInOrder();
    void search_withGroupClearsSubType();
    void confirm_retCodes_data();
    void confirm_retCodes();
    void queryStatus_translatesStatuses_data();
    void queryStatus_translatesStatuses();
    void timeout_failsOnceWithoutResend_data();
    void timeout_failsOnceWithoutResend();
    void message_noCookieForHostOutsideCatalogue();
    void message_refusesUrlThatIsNotHttp();
    void readServiceNumList_shapes_data();
    void readServiceNumList_shapes();
    void readApplyStatuses_shapes();

private:
    // Runs op on a new worker against the scripted reply and waits for its one signal.
    void runOne(int op, AllSignalsSpy *&spy);
    // The texts of every warning and error line so far.
    QStringList warnings();

    // One bench for the class, because the server's address is copied into g_baseUrl once and must
    // stay valid for all rows.
    RequestTestBench m_bench;
};

void TestCHttpServiceNum::initTestCase()
{
    // The address is read only after a successful start; a failure here makes QtTest skip the test
    // functions, so none of them runs with an empty base URL.
    QVERIFY(m_bench.start());
    g_baseUrl = m_bench.server.baseUrl().toString();
}

void TestCHttpServiceNum::init()
{
    // The tests compare absolute numbers of requests, exchanges and business errors, so nothing
    // from an earlier row may be left over.
    m_bench.reset();
}

void TestCHttpServiceNum::cleanup()
{
    m_bench.finish();
}

// Hands the spy out through the reference so that the caller can look at the signals afterwards.
// The caller owns it and wraps it in a unique_ptr right after the call. A failed check in here
// returns from this helper only, and the caller goes on with its own checks.
void TestCHttpServiceNum::runOne(int op, AllSignalsSpy *&spy)
{
    // The worker is not deleted here: it ends itself after its signal, which the wait for
    // released() confirms.
    auto *worker = new CHttpServiceNum;
    // Attached before the call so that no signal can be missed, and assigned before the first
    // check so that the caller gets a valid pointer even when that check fails.
    spy = new AllSignalsSpy(worker);
    call(worker, op);
    QVERIFY2(spy->waitForOne(), qPrintable(spy->summary()));
    QTRY_VERIFY(spy->released());
}

// Relies on the levels being ordered, with errors above Warn. Callers compare the returned texts
// with an empty list, so a failing test prints the unexpected lines themselves.
QStringList TestCHttpServiceNum::warnings()
{
    QStringList texts;
    for (const LogCapture::Line &line : m_bench.log()->lines()) {
        if (line.level >= LogLine::Warn)
            texts << line.text;
    }
    return texts;
}

// No reply is scripted for these rows, because only the request matters; whatever the server
// answers by default ends the worker.
void TestCHttpServiceNum::wire_pathBodyAndHeaders_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    // An empty group leaves the groupId field out, while the own list further down sends an empty
    // version as a field with no value. The two rules differ, so each has its row.
    QTest::newRow("unsubscribe without group") << int(CancelSub) << QByteArray("appCode=S1%20x") << kSemicolonType;
    QTest::newRow("unsubscribe with group") << int(CancelSubWithGroup) << QByteArray("appCode=S1&groupId=g") << kSemicolonType;
    QTest::newRow("subscribe") << int(Sub) << QByteArray("appCode=S1&groupId=g7") << kSemicolonType;
    QTest::newRow("own list, empty version") << int(MyListEmptyVersion) << QByteArray("version=") << kFormType;
    QTest::newRow("own list") << int(MyList) << QByteArray("version=12") << kFormType;
    QTest::newRow("information, code encoded whole") << int(Info) << QByteArray("code=a%20b%2Cc") << kFormType;
    QTest::newRow("information with version") << int(InfoWithVersion) << QByteArray("code=c1&version=3") << kFormType;
    // The codes are joined with a comma first and escaped afterwards: x and y become x,y and then
    // x%2Cy.
    QTest::newRow("list information, no versions") << int(InfoList) << QByteArray("codes=x%2Cy") << kFormType;
    QTest::newRow("list information, one empty version") << int(InfoListEmptyVersion) << QByteArray("codes=x&versions=")
                                                         << kFormType;
    QTest::newRow("list information, versions") << int(InfoListWithVersions) << QByteArray("codes=x%2Cy&versions=1%2C2")
                                                << kFormType;
    // The empty name is left out, and with all three arguments empty, as in the next row, the body
    // is empty too.
    QTest::newRow("search, version and group") << int(SearchVersionAndGroup) << QByteArray("version=5&groupId=g")
                                               << kFormType;
    QTest::newRow("search, all empty") << int(SearchNothing) << QByteArray() << kFormType;
    QTest::newRow("search, name") << int(SearchName) << QByteArray("name=%E6%96%B0%E9%97%BB") << kFormType;
    // The service code S1 is passed to confirmApply but is not part of the body; it comes back in
    // the signal. The status query handles its service code in the same way.
    QTest::newRow("confirm") << int(Confirm) << QByteArray("reqId=r1&seqId=s1&status=2") << kFormType;
    // The ids are joined by an ampersand that is then escaped. Left bare, it would end the field
    // after r1 and make r2 a field of its own.
    QTest::newRow("status query, ids joined by &") << int(QueryStatus) << QByteArray("requestIdList=r1%26r2")
                                                   << kSemicolonType;
    // The body is empty, yet the form content type is still expected.
    QTest::newRow("message post") << int(Message) << QByteArray() << kFormType;
}

void TestCHttpServiceNum::wire_pathBodyAndHeaders()
{
    QFETCH(int, op);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    AllSignalsSpy *spy = nullptr;
    runOne(op, spy);
    // Takes over the spy before any check, because a failing QCOMPARE returns from the function
    // and would leak it.
    std::unique_ptr<AllSignalsSpy> owner(spy);
    // Checked before first() is used, which needs a list that is not empty.
    QCOMPARE(m_bench.server.requests().size(), 1);
    // The helper describes the first difference in words and gives an empty text when path, body
    // and headers agree, so the text can serve as the failure message.
    const QString mismatch =
        RequestTestBench::wireMismatch(m_bench.server.requests().first(), pathOf(op), body, contentType);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCHttpServiceNum::emptyCode_sendsNothingAndFailsOnce_data()
{
    QTest::addColumn<bool>("subscribe");
    QTest::newRow("subscribe") << true;
    QTest::newRow("unsubscribe") << false;
}

// An empty service code has to fail without a request, yet look to the caller like any other
// failure: one signal, sent later, and then the worker is gone.
void TestCHttpServiceNum::emptyCode_sendsNothingAndFailsOnce()
{
    QFETCH(bool, subscribe);
    auto *worker = new CHttpServiceNum;
    AllSignalsSpy spy(worker);
    if (subscribe)
        worker->subServiceNum(QString(), QStringLiteral("g"));
    else
        worker->cancelSubServiceNum(QString(), QStringLiteral("g"));
    QCOMPARE(spy.total(), 0); // the result comes after the call, like any other
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    // Both signals carry the group at position 1 and the success flag at position 2; the subscribe
    // signal has the server's code as a further argument.
    QSignalSpy &result = spy.spy(subscribe ? "signal_subServiceNum" : "signal_cancelSubServiceNum");
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.first().at(1).toString(), QStringLiteral("g"));
    QCOMPARE(result.first().at(2).toBool(), false);
    if (subscribe)
        QCOMPARE(result.first().at(3).toString(), CHttpServiceNum::kNoServerCode);
    // The worker has to end itself on this path too, though no reply arrives that could trigger
    // it.
    QTRY_VERIFY(spy.released());
    QVERIFY(m_bench.server.requests().isEmpty());
    // The worker writes no line of its own, at any level.
    m_bench.log()->sync();
    // Unlike warnings(), this looks at lines of every level and picks them by the class name in
    // their text.
    QStringList lines;
    for (const LogCapture::Line &line : m_bench.log()->lines()) {
        if (line.text.contains(QLatin1String("CHttpServiceNum")))
            lines << line.text;
    }
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
}

// Each row scripts one reply and names the signal it must end in. Since the signals order their
// arguments differently, the row also gives the positions to look at: successAt for the success
// flag and extraAt for one more argument, where -1 means that nothing more is compared.
void TestCHttpServiceNum::statusAndReply_endInOneSignal_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("status"); // 0: the connection drops
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("successAt");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("extraAt");
    QTest::addColumn<QVariant>("extra");
    // Number of business-error records expected, 0 or 1. A failure alone does not decide it: a 500
    // on subscribe files none, but on the message post it files one.
    QTest::addColumn<int>("businessErrors");
    // The log line that shows which sign-on call was made; empty when neither may happen.
    QTest::addColumn<QString>("signOnLine");
    QTest::addColumn<QString>("resCode"); // the server's code in the HTTP record

    const QByteArray sub = "signal_subServiceNum";
    const QByteArray unsub = "signal_cancelSubServiceNum";
    const QByteArray my = "signal_myServiceNums";
    const QByteArray info = "signal_getServiceNumInfo";
    const QByteArray list = "signal_getServiceNumInfoList";
    const QByteArray search = "signal_searchServiceNum";
    const QByteArray confirm = "signal_confirmApplyFinish";
    const QByteArray query = "signal_queryApplyStatusFinish";
    const QByteArray message = "signal_getServiceNumMessageFinished";
    // For most operations a 302 leads to this refresh line and a 480 to the overdue line. The
    // message post is the exception: its 302 row expects no refresh and a business error instead.
    const QString refresh = QStringLiteral("CPassportLoginServer::ManualRefreshAuthID return direct.");
    const QString overdue = QStringLiteral("CPassportLoginServer::UserOverdue return direct.");
    const QVariant none;

    // The code comes back as text in the fourth argument, so the JSON number 0 is compared with
    // "0".
    QTest::newRow("subscribe 200 code 0") << int(Sub) << 200 << QByteArray("{\"code\":0}") << sub << 2 << true << 3 << QVariant("0") << 0 << QString() << QString();
    QTest::newRow("subscribe 200 code 7") << int(Sub) << 200 << QByteArray("{\"code\":7}") << sub << 2 << false << 3 << QVariant("7") << 1 << QString() << QString("7");
    // This row and the next two give no whole-number code: no JSON at all, no code member, or the
    // code as text. The signal then carries 99999, a business error is filed, and the HTTP
    // record's code stays empty because the server sent none that could be read.
    QTest::newRow("subscribe 200 not JSON") << int(Sub) << 200 << QByteArray("<html>") << sub << 2 << false << 3 << QVariant("99999") << 1 << QString() << QString();
    QTest::newRow("subscribe 200 without code") << int(Sub) << 200 << QByteArray("{\"data\":1}") << sub << 2 << false << 3 << QVariant("99999") << 1 << QString() << QString();
    QTest::newRow("subscribe 200 code as text") << int(Sub) << 200 << QByteArray("{\"code\":\"0\"}") << sub << 2 << false << 3 << QVariant("99999") << 1 << QString() << QString();
    QTest::newRow("subscribe 302") << int(Sub) << 302 << QByteArray() << sub << 2 << false << 3 << QVariant("99999") << 0 << refresh << QString();
    QTest::newRow("subscribe 480") << int(Sub) << 480 << QByteArray() << sub << 2 << false << 3 << QVariant("99999") << 0 << overdue << QString();
    QTest::newRow("subscribe 500") << int(Sub) << 500 << QByteArray() << sub << 2 << false << -1 << none << 0 << QString() << QString();
    QTest::newRow("subscribe dropped") << int(Sub) << 0 << QByteArray() << sub << 2 << false << -1 << none << 0 << QString() << QString();
    // Position 0 holds the service code as the caller gave it, with the plain space and not the
    // %20 that went out.
    QTest::newRow("unsubscribe 200 code 0") << int(CancelSub) << 200 << QByteArray("{\"code\":0}") << unsub << 2 << true << 0 << QVariant("S1 x") << 0 << QString() << QString();
    QTest::newRow("unsubscribe 200 code 7") << int(CancelSub) << 200 << QByteArray("{\"code\":7}") << unsub << 2 << false << -1 << none << 1 << QString() << QString("7");
    QTest::newRow("unsubscribe 200 without code") << int(CancelSub) << 200 << QByteArray("{}") << unsub << 2 << false << -1 << none << 1 << QString() << QString();
    QTest::newRow("unsubscribe 200 code as text") << int(CancelSub) << 200 << QByteArray("{\"code\":\"x\"}") << unsub << 2 << false << -1 << none << 1 << QString() << QString();
    QTest::newRow("unsubscribe 302") << int(CancelSub) << 302 << QByteArray() << unsub << 2 << false << -1 << none << 0 << refresh << QString();
    QTest::newRow("unsubscribe 480") << int(CancelSub) << 480 << QByteArray() << unsub << 2 << false << -1 << none << 0 << overdue << QString();
    QTest::newRow("unsubscribe 404") << int(CancelSub) << 404 << QByteArray() << unsub << 2 << false << -1 << none << 0 << QString() << QString();
    QTest::newRow("own list 200") << int(MyList) << 200 << kTwoNumbers << my << 2 << true << 1 << QVariant("17") << 0 << QString() << QString();
    // Code 4 means that the list has not changed. The signal still reports no success, but it is
    // no business error either and leaves no code in the HTTP record; code 9 in the next row does
    // both.
    QTest::newRow("own list code 4, unchanged") << int(MyList) << 200 << QByteArray("{\"code\":4}") << my << 2 << false << -1 << none << 0 << QString() << QString();
    QTest::newRow("own list code 9") << int(MyList) << 200 << QByteArray("{\"code\":9}") << my << 2 << false << -1 << none << 1 << QString() << QString("9");
    // Here a missing code files no business error, unlike the same reply to subscribe or
    // unsubscribe. The row after next shows the same for code 0 with data of the wrong shape.
    QTest::newRow("own list without code") << int(MyList) << 200 << QByteArray("{\"data\":[]}") << my << 2 << false << -1 << none << 0 << QString() << QString();
    QTest::newRow("own list not JSON") << int(MyList) << 200 << QByteArray("nope") << my << 2 << false << -1 << none << 0 << QString() << QString();
    QTest::newRow("own list data not an array") << int(MyList) << 200 << QByteArray("{\"code\":0,\"data\":{\"a\":1}}") << my << 2 << false << -1 << none << 0 << QString() << QString();
    QTest::newRow("own list 302") << int(MyList) << 302 << QByteArray() << my << 2 << false << -1 << none << 0 << refresh << QString();
    QTest::newRow("own list 480") << int(MyList) << 480 << QByteArray() << my << 2 << false << -1 << none << 0 << overdue << QString();
    QTest::newRow("own list 503") << int(MyList) << 503 << QByteArray() << my << 2 << false << -1 << none << 0 << QString() << QString();
    // This signal has the success flag at position 1, after the number it read.
    QTest::newRow("information 200") << int(Info) << 200 << QByteArray("{\"code\":0,\"data\":{\"iServiceCode\":\"S9\"}}") << info << 1 << true << -1 << none << 0 << QString() << QString();
    QTest::newRow("information code 3") << int(Info) << 200 << QByteArray("{\"code\":3}") << info << 1 << false << -1 << none << 1 << QString() << QString("3");
    QTest::newRow("information not JSON") << int(Info) << 200 << QByteArray("{") << info << 1 << false << -1 << none << 0 << QString() << QString();
    QTest::newRow("information 480") << int(Info) << 480 << QByteArray() << info << 1 << false << -1 << none << 0 << overdue << QString();
    QTest::newRow("information 500") << int(Info) << 500 << QByteArray() << info << 1 << false << -1 << none << 0 << QString() << QString();
    QTest::newRow("list information 200") << int(InfoList) << 200 << kTwoNumbers << list << 1 << true << -1 << none << 0 << QString() << QString();
    QTest::newRow("list information code 2") << int(InfoList) << 200 << QByteArray("{\"code\":2}") << list << 1 << false << -1 << none << 1 << QString() << QString("2");
    QTest::newRow("list information 302") << int(InfoList) << 302 << QByteArray() << list << 1 << false << -1 << none << 0 << refresh << QString();
    QTest::newRow("list information dropped") << int(InfoList) << 0 << QByteArray() << list << 1 << false << -1 << none << 0 << QString() << QString();
    // The search signal carries name, version, group and list before the flag, which is therefore
    // at position 4. The rows check a different one of them each time, so that together they cover
    // name, version and group.
    QTest::newRow("search 200") << int(SearchName2) << 200 << kTwoNumbers << search << 4 << true << 1 << QVariant("17") << 0 << QString() << QString();
    QTest::newRow("search code 4") << int(SearchName2) << 200 << QByteArray("{\"code\":4}") << search << 4 << false << 0 << QVariant("n") << 0 << QString() << QString();
    QTest::newRow("search code 8") << int(SearchName2) << 200 << QByteArray("{\"code\":8}") << search << 4 << false << 2 << QVariant("g") << 1 << QString() << QString("8");
    // No version can be read from this reply, so the argument is expected to be empty and not the
    // version 1 that was asked for.
    QTest::newRow("search not JSON") << int(SearchName2) << 200 << QByteArray("x") << search << 4 << false << 1 << QVariant("") << 0 << QString() << QString();
    QTest::newRow("search 302") << int(SearchName2) << 302 << QByteArray() << search << 4 << false << 0 << QVariant("n") << 0 << refresh << QString();
    QTest::newRow("search 480") << int(SearchName2) << 480 << QByteArray() << search << 4 << false << -1 << none << 0 << overdue << QString();
    QTest::newRow("search 500") << int(SearchName2) << 500 << QByteArray() << search << 4 << false << -1 << none << 0 << QString() << QString();
    // Position 4 is the return code. The Confirm call sends status 2, which with code 0 or 1 gives
    // 1.
    QTest::newRow("confirm 200 code 1") << int(Confirm) << 200 << QByteArray("{\"code\":1}") << confirm << 0 << true << 4 << QVariant(1) << 0 << QString() << QString();
    // A reply that cannot be used gives return code 3, as do 302 and 480 below. A 500 and a
    // dropped connection give 6, so a caller can tell them apart.
    QTest::newRow("confirm not JSON") << int(Confirm) << 200 << QByteArray("<") << confirm << 0 << false << 4 << QVariant(3) << 1 << QString() << QString();
    // A missing code counts as 0 here and in the status query, so the empty object is a success.
    // For subscribe the same gap is a failure.
    QTest::newRow("confirm without code, read as 0") << int(Confirm) << 200 << QByteArray("{}") << confirm << 0 << true << 4 << QVariant(1) << 0 << QString() << QString();
    QTest::newRow("confirm code as text") << int(Confirm) << 200 << QByteArray("{\"code\":\"1\"}") << confirm << 0 << false << 4 << QVariant(3) << 1 << QString() << QString();
    QTest::newRow("confirm 302") << int(Confirm) << 302 << QByteArray() << confirm << 0 << false << 4 << QVariant(3) << 0 << refresh << QString();
    QTest::newRow("confirm 480") << int(Confirm) << 480 << QByteArray() << confirm << 0 << false << 4 << QVariant(3) << 0 << overdue << QString();
    QTest::newRow("confirm 500") << int(Confirm) << 500 << QByteArray() << confirm << 0 << false << 4 << QVariant(6) << 0 << QString() << QString();
    QTest::newRow("confirm dropped") << int(Confirm) << 0 << QByteArray() << confirm << 0 << false << 4 << QVariant(6) << 0 << QString() << QString();
    QTest::newRow("status query 200") << int(QueryStatus) << 200 << QByteArray("{\"code\":0}") << query << 0 << true << 1 << QVariant("S1") << 0 << QString() << QString();
    // The refusal files a business error, but the HTTP record's code is expected to stay empty, in
    // contrast to the other operations with a readable refusal code.
    QTest::newRow("status query code 5") << int(QueryStatus) << 200 << QByteArray("{\"code\":5}") << query << 0 << false << 1 << QVariant("S1") << 1 << QString() << QString();
    QTest::newRow("status query without code, read as 0") << int(QueryStatus) << 200 << QByteArray("{\"data\":{\"r1\":\"1\"}}") << query << 0 << true << 1 << QVariant("S1") << 0 << QString() << QString();
    QTest::newRow("status query not JSON") << int(QueryStatus) << 200 << QByteArray("]") << query << 0 << false << -1 << none << 0 << QString() << QString();
    QTest::newRow("status query 302") << int(QueryStatus) << 302 << QByteArray() << query << 0 << false << -1 << none << 0 << refresh << QString();
    QTest::newRow("status query 480") << int(QueryStatus) << 480 << QByteArray() << query << 0 << false << -1 << none << 0 << overdue << QString();
    QTest::newRow("status query 500") << int(QueryStatus) << 500 << QByteArray() << query << 0 << false << -1 << none << 0 << QString() << QString();
    // Only the status counts for this call; a body that is not JSON does not turn a 200 into a
    // failure.
    QTest::newRow("message 200, body not read") << int(Message) << 200 << QByteArray("<html>") << message << 0 << true << -1 << none << 0 << QString() << QString();
    QTest::newRow("message 500") << int(Message) << 500 << QByteArray() << message << 0 << false << -1 << none << 1 << QString() << QString();
    QTest::newRow("message 302") << int(Message) << 302 << QByteArray() << message << 0 << false << -1 << none << 1 << QString() << QString();
    QTest::newRow("message 480") << int(Message) << 480 << QByteArray() << message << 0 << false << -1 << none << 0 << overdue << QString();
    QTest::newRow("message dropped") << int(Message) << 0 << QByteArray() << message << 0 << false << -1 << none << 1 << QString() << QString();
}

// Runs one row: queue the reply, run the worker, then compare the signal, the HTTP record, the
// business errors, the sign-on lines and the worker's log output, in that order.
void TestCHttpServiceNum::statusAndReply_endInOneSignal()
{
    QFETCH(int, op);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, signal);
    QFETCH(int, successAt);
    QFETCH(bool, success);
    QFETCH(int, extraAt);
    QFETCH(QVariant, extra);
    QFETCH(int, businessErrors);
    QFETCH(QString, signOnLine);
    QFETCH(QString, resCode);
    // Queued before the worker starts, as the server must have the reply when the request arrives.
    // Status 0 in the table becomes a dropped connection.
    m_bench.server.enqueue(pathOf(op), status == 0 ? RequestTestBench::dropped() : RequestTestBench::reply(status, body));
    AllSignalsSpy *spy = nullptr;
    runOne(op, spy);
    std::unique_ptr<AllSignalsSpy> owner(spy);
    // runOne has only shown that one signal came; the count below shows that it was the right one.
    QSignalSpy &result = spy->spy(signal.constData());
    QVERIFY2(result.count() == 1, qPrintable(spy->summary()));
    QCOMPARE(result.first().at(successAt).toBool(), success);
    // Compared as text, so one column can serve both int arguments, such as the return codes, and
    // text arguments, such as the version.
    if (extraAt >= 0)
        QCOMPARE(result.first().at(extraAt).toString(), extra.toString());
    // Every answer files one HTTP record; a refusal recorded in it carries its code and why.
    QCOMPARE(m_bench.exchanges.size(), 1);
    // The status in this record is 0 when the connection dropped, because no response line was
    // read.
    const HttpExchangeRecord &exchange = m_bench.exchanges.first();
    QCOMPARE(exchange.status, status);
    QCOMPARE(exchange.resCode, resCode);
    QCOMPARE(exchange.errorCode, QString());
    if (!resCode.isEmpty())
        QCOMPARE(exchange.errorText, LogRedaction::replyExcerpt(body));
    // Qt reports a reply of 400 or above as a network error, and a dropped connection as well. A
    // 302 that is not followed is none, so its record must hold 0.
    QCOMPARE(exchange.networkError != 0, status == 0 || status >= 400);
    QCOMPARE(m_bench.businessErrors.size(), businessErrors);
    // The server error code is the same for every operation that files a record; what differs is
    // the message, which is an excerpt of the body.
    if (businessErrors == 1) {
        QCOMPARE(m_bench.businessErrors.first().serverErrorCode, QStringLiteral("pelto-isrv-20001"));
        QCOMPARE(m_bench.businessErrors.first().message, LogRedaction::replyExcerpt(body));
    }
    // Each sign-on call exactly where the table makes it.
    const QString refresh = QStringLiteral("CPassportLoginServer::ManualRefreshAuthID return direct.");
    const QString overdue = QStringLiteral("CPassportLoginServer::UserOverdue return direct.");
    // Both lines are counted in every row. A row that expects the refresh thus also proves that
    // the overdue call was not made, and an empty signOnLine equals neither, so both counts must
    // be 0.
    QCOMPARE(m_bench.log()->count(0, refresh), signOnLine == refresh ? 1 : 0);
    QCOMPARE(m_bench.log()->count(0, overdue), signOnLine == overdue ? 1 : 0);
    // The worker writes no lines of its own.
    QCOMPARE(warnings(), QStringList());
    // A dropped connection may be retried once by Qt's own transport.
    if (status != 0)
        QCOMPARE(m_bench.server.requests().size(), 1);
}

// Subscribe is refused with code 21, and the fields that are the same for every refusal are
// checked once here instead of in the table above.
void TestCHttpServiceNum::businessError_carriesIsrvCodeAndMonitorNames()
{
    m_bench.server.enqueue(pathOf(Sub), RequestTestBench::reply(200, "{\"code\":21,\"msg\":\"closed\"}"));
    AllSignalsSpy *spy = nullptr;
    runOne(Sub, spy);
    std::unique_ptr<AllSignalsSpy> owner(spy);
    QCOMPARE(m_bench.businessErrors.size(), 1);
    const BusinessErrorRecord &error = m_bench.businessErrors.first();
    QCOMPARE(error.serverErrorCode, QStringLiteral("pelto-isrv-20001"));
    QCOMPARE(error.module, QStringLiteral("isrv"));
    QCOMPARE(error.activity, QStringLiteral("Servicenumber"));
    QCOMPARE(error.code, 21);
    // The record holds the full address, scheme, host and port included, and not just the path.
    QCOMPARE(error.interfaceUrl, g_baseUrl + pathOf(Sub));
    QCOMPARE(m_bench.exchanges.size(), 1);
    QCOMPARE(m_bench.exchanges.first().status, 200);
    // The field names stay readable while the values S1 and g7 are masked, so a record does not
    // give away the subscriber's data.
    QCOMPARE(m_bench.exchanges.first().body, QStringLiteral("appCode=***&groupId=***"));
}

// Shows that the iServiceCode member ends up in code, and that subType and isSub are read with it.
void TestCHttpServiceNum::myList_readsNumbersAndVersion()
{
    m_bench.server.enqueue(pathOf(MyList), RequestTestBench::reply(200, kTwoNumbers));
    AllSignalsSpy *spy = nullptr;
    runOne(MyList, spy);
    std::unique_ptr<AllSignalsSpy> owner(spy);
    const QList<QVariant> args = spy->spy("signal_myServiceNums").first();
    const auto list = args.at(0).value<QList<CServiceNumData>>();
    // Checked before the elements are used, since at() needs a valid index.
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).code, QStringLiteral("S1"));
    QCOMPARE(list.at(0).subType, 2);
    QVERIFY(list.at(0).isSub);
    QCOMPARE(list.at(1).code, QStringLiteral("S2"));
    QCOMPARE(args.at(1).toString(), QStringLiteral("17"));
}

// An empty object, an empty array, a missing member and null all mean that there is no such
// number: a success with an empty record. Data of another shape is a failure, even an array that
// holds a proper number.
void TestCHttpServiceNum::info_readsOneNumberOrNone_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("code");
    QTest::newRow("one number") << QByteArray("{\"code\":0,\"data\":{\"iServiceCode\":\"S9\",\"name\":\"N\"}}") << true << "S9";
    QTest::newRow("empty data object") << QByteArray("{\"code\":0,\"data\":{}}") << true << QString();
    QTest::newRow("empty data array") << QByteArray("{\"code\":0,\"data\":[]}") << true << QString();
    QTest::newRow("no data") << QByteArray("{\"code\":0}") << true << QString();
    QTest::newRow("data null") << QByteArray("{\"code\":0,\"data\":null}") << true << QString();
    QTest::newRow("data an array of numbers") << QByteArray("{\"code\":0,\"data\":[{\"iServiceCode\":\"S9\"}]}") << false << QString();
    QTest::newRow("data a number") << QByteArray("{\"code\":0,\"data\":5}") << false << QString();
}

void TestCHttpServiceNum::info_readsOneNumberOrNone()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, success);
    QFETCH(QString, code);
    m_bench.server.enqueue(pathOf(Info), RequestTestBench::reply(200, body));
    AllSignalsSpy *spy = nullptr;
    runOne(Info, spy);
    std::unique_ptr<AllSignalsSpy> owner(spy);
    const QList<QVariant> args = spy->spy("signal_getServiceNumInfo").first();
    QCOMPARE(args.at(1).toBool(), success);
    // A failed reading must give an empty code as well, so that S9 from the refused array does not
    // slip through beside a false flag.
    QCOMPARE(args.at(0).value<CServiceNumData>().code, code);
}

// The order of the reply is kept, and subType keeps its value 3, which the search below sets to 0.
void TestCHttpServiceNum::infoList_readsNumbersInOrder()
{
    m_bench.server.enqueue(pathOf(InfoList), RequestTestBench::reply(200, kTwoNumbers));
    AllSignalsSpy *spy = nullptr;
    runOne(InfoList, spy);
    std::unique_ptr<AllSignalsSpy> owner(spy);
    const auto list = spy->spy("signal_getServiceNumInfoList").first().at(0).value<QList<CServiceNumData>>();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).code, QStringLiteral("S1"));
    QCOMPARE(list.at(1).code, QStringLiteral("S2"));
    QCOMPARE(list.at(1).subType, 3);
}

// SearchName2 passes the group g. The reply's subTypes 2 and 3 must then arrive as 0, while name
// and group come back unchanged.
void TestCHttpServiceNum::search_withGroupClearsSubType()
{
    m_bench.server.enqueue(pathOf(SearchName2), RequestTestBench::reply(200, kTwoNumbers));
    AllSignalsSpy *spy = nullptr;
    runOne(SearchName2, spy);
    std::unique_ptr<AllSignalsSpy> owner(spy);
    const QList<QVariant> args = spy->spy("signal_searchServiceNum").first();
    QCOMPARE(args.at(0).toString(), QStringLiteral("n"));
    QCOMPARE(args.at(2).toString(), QStringLiteral("g"));
    const auto list = args.at(3).value<QList<CServiceNumData>>();
    // Without this check the loop below would pass on an empty list.
    QCOMPARE(list.size(), 2);
    for (const CServiceNumData &service : list)
        QCOMPARE(service.subType, 0);
}

// The rows fix how status and server code combine. With client numbering, codes 0 and 1 let the
// status decide: 1 gives 0, 2 gives 1 and 3 gives 3. Code 2 gives 2 and code 9 gives 3, both with
// status 1.
void TestCHttpServiceNum::confirm_retCodes_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("serverStatus");
    QTest::addColumn<int>("retCode");
    QTest::newRow("status 1, code 0") << "1" << 0 << false << 0;
    QTest::newRow("status 1, code 1") << "1" << 1 << false << 0;
    QTest::newRow("status 2, code 0") << "2" << 0 << false << 1;
    QTest::newRow("status 2, code 1") << "2" << 1 << false << 1;
    // With server numbering the status is passed on as a number: "2" gives 2, where client
    // numbering gives 1 for the same reply. The text "x" in the last row is no number and gives 0.
    QTest::newRow("status 2, code 1, server numbering") << "2" << 1 << true << 2;
    QTest::newRow("status 1, code 2") << "1" << 2 << false << 2;
    QTest::newRow("status 3, code 0") << "3" << 0 << false << 3;
    QTest::newRow("status 1, code 9") << "1" << 9 << false << 3;
    QTest::newRow("server numbering, status not a number") << "x" << 0 << true << 0;
}

void TestCHttpServiceNum::confirm_retCodes()
{
    QFETCH(QString, status);
    QFETCH(int, code);
    QFETCH(bool, serverStatus);
    QFETCH(int, retCode);
    // The static function is tried first, so a failure here points to the mapping and a failure
    // further down to the way it is used.
    QCOMPARE(CHttpServiceNum::confirmRetCode(status, code, serverStatus), retCode);

    // The same through a reply.
    m_bench.server.enqueue(pathOf(Confirm), RequestTestBench::reply(200, "{\"code\":" + QByteArray::number(code) + "}"));
    auto *worker = new CHttpServiceNum;
    AllSignalsSpy spy(worker);
    worker->confirmApply(QStringLiteral("S1"), QStringLiteral("r1"), QStringLiteral("s1"), status, serverStatus);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    const QList<QVariant> args = spy.spy("signal_confirmApplyFinish").first();
    // Success means that the server answered with a readable code. Even code 9 reports true and
    // files no business error; the refusal shows only in the return code at position 4.
    QCOMPARE(args.at(0).toBool(), true);
    QCOMPARE(args.at(1).toString(), QStringLiteral("S1"));
    QCOMPARE(args.at(2).toString(), QStringLiteral("r1"));
    QCOMPARE(args.at(3).toString(), QStringLiteral("s1"));
    QCOMPARE(args.at(4).toInt(), retCode);
    QCOMPARE(m_bench.businessErrors.size(), 0);
}

// The same reply is read in both numberings. Client numbering turns 2 into 1, 1 into 0 and 9 into
// 3; server numbering leaves the three values as they came.
void TestCHttpServiceNum::queryStatus_translatesStatuses_data()
{
    QTest::addColumn<bool>("serverStatus");
    QTest::addColumn<QString>("expected");
    QTest::newRow("client numbering") << false << "r1=1 r2=0 r3=3";
    QTest::newRow("server numbering") << true << "r1=2 r2=1 r3=9";
}

void TestCHttpServiceNum::queryStatus_translatesStatuses()
{
    // r2 is a JSON number in the reply and the other two are texts; both forms have to be read.
    QFETCH(bool, serverStatus);
    QFETCH(QString, expected);
    m_bench.server.enqueue(pathOf(QueryStatus),
                           RequestTestBench::reply(200, "{\"code\":0,\"data\":{\"r1\":\"2\",\"r2\":1,\"r3\":\"9\"}}"));
    auto *worker = new CHttpServiceNum;
    AllSignalsSpy spy(worker);
    // Only r1 is asked for, but the result is expected to hold all three ids: it is built from the
    // reply and not filtered by the request.
    worker->queryApplyStatus(QStringLiteral("S1"), {QStringLiteral("r1")}, serverStatus);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    const QList<QVariant> args = spy.spy("signal_queryApplyStatusFinish").first();
    QCOMPARE(args.at(0).toBool(), true);
    const auto map = args.at(2).value<QMap<QString, QString>>();
    QStringList pairs;
    // QMap goes through its keys in ascending order, so the joined text is the same on every run
    // and can be compared whole.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value();
    QCOMPARE(pairs.join(QLatin1Char(' ')), expected);
}

// Each operation is listed once and gives two rows, one for each way of timing out. Both rows
// share the expected values, because a caller must not notice which timer ended the request.
void TestCHttpServiceNum::timeout_failsOnceWithoutResend_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("ownTimer");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("successAt");
    QTest::addColumn<int>("businessErrors");
    const struct
    {
        const char *name;
        Op op;
        const char *signal;
        int successAt;
        int businessErrors;
    } ops[] = {
        {"information (a read)", Info, "signal_getServiceNumInfo", 1, 0},
        {"subscribe (a write)", Sub, "signal_subServiceNum", 2, 0},
        {"confirm", Confirm, "signal_confirmApplyFinish", 0, 0},
        {"message post", Message, "signal_getServiceNumMessageFinished", 0, 1},
    };
    for (const auto &o : ops) {
        QTest::addRow("%s, session abort", o.name) << int(o.op) << false << QByteArray(o.signal) << o.successAt
                                                   << o.businessErrors;
        QTest::addRow("%s, own timer", o.name) << int(o.op) << true << QByteArray(o.signal) << o.successAt
                                               << o.businessErrors;
    }
}

// Nothing is re-sent and nothing says "Http请求超时!": the session's abort
// records Qt's cancel error, and the worker's own timer (it fires first only
// while a request waits in a session's queue, which these never do, so the
// test fires it) ends the request the same way.
void TestCHttpServiceNum::timeout_failsOnceWithoutResend()
{
    QFETCH(int, op);
    QFETCH(bool, ownTimer);
    QFETCH(QByteArray, signal);
    QFETCH(int, successAt);
    QFETCH(int, businessErrors);
    // Only the session rows shorten the time-out. With 200 ms here and a reply after 700 ms the
    // session gives up first; in the other rows it must not, or the worker's own timer would have
    // nothing to end.
    if (!ownTimer)
        CHttpSession::setDefaultTimeout(200);
    // The late reply has code 0, so it would be a success for subscribe if it were still accepted.
    // The 3000 ms leave time to fire the worker's timer while the request is open.
    m_bench.server.enqueue(pathOf(op), RequestTestBench::reply(200, "{\"code\":0}", ownTimer ? 3000 : 700));
    auto *worker = new CHttpServiceNum;
    auto *spy = new AllSignalsSpy(worker);
    std::unique_ptr<AllSignalsSpy> owner(spy);
    call(worker, op);
    if (ownTimer) {
        // Waits until the server has the request, so that the slot ends one already under way and
        // not one that was never sent.
        QTRY_COMPARE(m_bench.server.requests().size(), 1);
        // Called by name and directly, so the slot has run when the call returns. A slot that was
        // renamed would make invokeMethod return false and fail the check.
        QVERIFY(QMetaObject::invokeMethod(worker, "slot_timeout", Qt::DirectConnection));
    }
    QVERIFY2(spy->waitForOne(), qPrintable(spy->summary()));
    // The worker must be gone before the late reply is due, so that the wait below shows whether
    // anything still reacts to it.
    QTRY_VERIFY(spy->released());
    QCOMPARE(spy->spy(signal.constData()).first().at(successAt).toBool(), false);
    // In the session rows 800 ms reach past the 700 ms reply.
    QTest::qWait(ownTimer ? 100 : 800); // a late answer comes and goes
    // Still one signal, one request and one record after the wait: neither a second result nor a
    // second attempt was made.
    QCOMPARE(spy->total(), 1);
    QCOMPARE(m_bench.server.requests().size(), 1);
    QCOMPARE(m_bench.exchanges.size(), 1);
    const HttpExchangeRecord &exchange = m_bench.exchanges.first();
    QCOMPARE(exchange.status, 0);
    QCOMPARE(exchange.errorCode, QString());
    // Both ways of timing out cancel the reply, so the records are the same and cannot tell the
    // session's abort from the worker's timer.
    QCOMPARE(exchange.networkError, int(QNetworkReply::OperationCanceledError));
    QCOMPARE(exchange.errorText, QStringLiteral("Operation canceled"));
    QCOMPARE(m_bench.businessErrors.size(), businessErrors);
    QCOMPARE(warnings(), QStringList());
}

// A second server takes the message request. It is not the one the bench runs for the program's
// own services, so the sign-on cookie must stay out, although the request itself is made and
// succeeds.
void TestCHttpServiceNum::message_noCookieForHostOutsideCatalogue()
{
    LoopbackHttpServer other;
    QVERIFY(other.listen());
    other.setDefaultReply(RequestTestBench::reply(200, "ok"));
    auto *worker = new CHttpServiceNum;
    AllSignalsSpy spy(worker);
    worker->getServiceNumMessage(other.baseUrl().toString() + QStringLiteral("/content/post.do"));
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    QCOMPARE(spy.spy("signal_getServiceNumMessageFinished").first().at(0).toBool(), true);
    // Checked first, because a request that never arrived would have no headers to look at either.
    QCOMPARE(other.requests().size(), 1);
    QVERIFY(other.requests().first().headerValues("Cookie").isEmpty());
}

// A file URL is refused with the usual single signal and the worker's end. No business error is
// filed, unlike for a message request that went out and failed.
void TestCHttpServiceNum::message_refusesUrlThatIsNotHttp()
{
    auto *worker = new CHttpServiceNum;
    AllSignalsSpy spy(worker);
    worker->getServiceNumMessage(QStringLiteral("file:///etc/passwd"));
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    QCOMPARE(spy.spy("signal_getServiceNumMessageFinished").first().at(0).toBool(), false);
    QTRY_VERIFY(spy.released());
    QCOMPARE(m_bench.businessErrors.size(), 0);
}

// Here read tells whether the shape was accepted, not whether there was anything in it: null and
// an empty array are accepted and give no numbers, while an object or a text is refused.
void TestCHttpServiceNum::readServiceNumList_shapes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("codes");
    // The second code is the JSON number 7 and is taken over as the text 7.
    QTest::newRow("two numbers") << QByteArray("[{\"iServiceCode\":\"a\"},{\"iServiceCode\":7}]") << true << "a,7";
    QTest::newRow("null") << QByteArray("null") << true << QString();
    QTest::newRow("empty array") << QByteArray("[]") << true << QString();
    QTest::newRow("elements that are not objects are left out") << QByteArray("[1,\"x\",{\"iServiceCode\":\"b\"},null]")
                                                                 << true << "b";
    QTest::newRow("an object") << QByteArray("{\"iServiceCode\":\"a\"}") << false << QString();
    QTest::newRow("a text") << QByteArray("\"a\"") << false << QString();
    // JsonCpp throws when an object or array is asked for its text, so the reader has to look at
    // each member's type first. The list is accepted and the unusable code is left empty.
    QTest::newRow("wrong member types") << QByteArray("[{\"iServiceCode\":{},\"name\":[1],\"subType\":\"x\",\"isSub\":\"y\"}]")
                                        << true << QString("");
}

void TestCHttpServiceNum::readServiceNumList_shapes()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, read);
    QFETCH(QString, codes);
    QList<CServiceNumData> list;
    QCOMPARE(CHttpServiceNum::readServiceNumList(parsed(data.constData()), list), read);
    QStringList seen;
    for (const CServiceNumData &service : list)
        seen << service.code;
    // The codes are compared as one joined text, which checks their number and their order
    // together.
    QCOMPARE(seen.join(QLatin1Char(',')), codes);
}

// Null is accepted and gives an empty map; an array or a text is refused, because statuses are
// looked up by request id and so need an object.
void TestCHttpServiceNum::readApplyStatuses_shapes()
{
    QMap<QString, QString> map;
    QVERIFY(CHttpServiceNum::readApplyStatuses(parsed("null"), false, map));
    QVERIFY(map.isEmpty());
    QVERIFY(!CHttpServiceNum::readApplyStatuses(parsed("[\"1\"]"), false, map));
    QVERIFY(!CHttpServiceNum::readApplyStatuses(parsed("\"1\""), false, map));
    // Values that are neither text nor whole numbers are left out.
    QVERIFY(CHttpServiceNum::readApplyStatuses(parsed("{\"a\":{},\"b\":[1],\"c\":\"4\",\"d\":0,\"e\":1.5,\"f\":null}"), false, map));
    // keys() is sorted, so the comparison does not depend on the order in the JSON. Of six members
    // only the text 4 and the whole number 0 are left.
    QCOMPARE(map.keys(), QStringList({"c", "d"}));
    QCOMPARE(map.value("c"), QStringLiteral("4"));
    // The status is translated on the way in: client numbering turns 0 into 3, while the 4 above
    // keeps its value.
    QCOMPARE(map.value("d"), QStringLiteral("3"));
}

FRIENDMGR_TEST_MAIN(TestCHttpServiceNum)
#include "tst_chttpservicenum.moc"
