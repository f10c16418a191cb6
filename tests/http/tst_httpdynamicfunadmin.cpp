// The forum operations, the topic search and the batch refresh of the feed
// requests against the loopback server: what goes on the wire, one result per
// road with the echoed values, the forum's business error records, the
// time-out, the readers of the search and refresh replies, and the shorter
// forms of the class's signals.

#include <QMetaMethod>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

#include "common/SafeJson.h"
#include "http/HttpDynamicFun.h"
#include "http/HttpFeedItemParser.h"
#include "http/HttpTopicReplyParser.h"
#include "http/core/CHttpSession.h"
#include "tests/http/RequestTestBench.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

using Call = std::function<void(HttpDynamicFun *)>;
// wire_data() and failingCodes_fileForumError_data() both use Call as a column type, which
// QVariant accepts only after this declaration.
Q_DECLARE_METATYPE(Call)

namespace {

// The values index kPaths, kSignals and kEchoes, and the local name list of answers_data(), which
// also loops from Search to Update. A new entry therefore needs its place in all four lists, and a
// case of its own in run(), where everything unknown falls to the batch refresh.
enum Op { Search, Essense, Top, Update };

const char *const kPaths[] = {"/center/topic/searchTopic.do", "/center/status/doEssense.do", "/center/status/top.do",
                              "/center/status/latestBatch.do"};
// The names are used to look up the result's spy, so a renamed signal has to be changed here by
// hand; the compiler does not notice.
const char *const kSignals[] = {"signal_searchTopicDone", "signal_setForumEssenseFinished", "signal_setForumTopFinished",
                                "signal_updateDynamicDone"};
// What each result signal echoes, as "value|value", for the one call run() makes.
const char *const kEchoes[] = {"1", "s1|-1", "1|s1", "req-4|3"};
// Expected as serverErrorCode in every record filed here, whatever the reply said. The reply's own
// number is checked separately in the record's code field.
const QString kForumError = QStringLiteral("pelto-forum-20001");

// The one call of each request that the status and time-out tables make.
void run(int op, HttpDynamicFun *object)
{
    // Used only by the search and the refresh; the other two requests take plain arguments.
    DynamicRequestData data;
    switch (op) {
    case Search:
        // Goes into the body but not into the result, so the echo of a search is just the final
        // argument, "1".
        data.strCount = QStringLiteral("20");
        object->searchTopic(data, QStringLiteral("a b"), 1);
        break;
    case Essense:
        object->setForumEssense(QStringLiteral("s1"), -1);
        break;
    case Top:
        object->setForumTop(QStringLiteral("s1"), 1, QStringLiteral("t 9"), 0);
        break;
    default:
        data.strStatusIds = QStringLiteral("11,12");
        // Returned unchanged as the first echoed value, ahead of the index 3, which gives
        // "req-4|3".
        data.strParam23 = QStringLiteral("req-4");
        object->updateDynamic(data, 3);
        break;
    }
}

// The echoed values of a result: every argument but the success flag and the list.
QString echoOf(int op, const QList<QVariant> &arguments)
{
    // A search result has the flag, one value and the list, while the other three signals carry
    // two values after the flag. Essence and top differ in order: the first gives "s1|-1", the
    // second "1|s1".
    if (op == Search)
        return arguments.at(1).toString();
    return arguments.at(1).toString() + QLatin1Char('|') + arguments.at(2).toString();
}

// Turns the text of a table cell into the value that the reply parsers take. The outcome of the
// parse is not checked, so the rows must hold valid JSON; a bare null or a bare string is valid as
// well.
Json::Value json(const char *text)
{
    Json::Value root;
    SafeJson::parse(QByteArray(text), root);
    return root;
}

} // namespace

// Most tests queue a reply, let one request run until its object is released, and then compare
// three places: the signals caught by the spy, the requests seen by the server, and the records
// kept by the bench. The reader tests skip the network and feed JSON straight to the parsers. The
// signal tests at the end check the forms in which the results can be received.
class TestHttpDynamicFunAdmin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wire_data();
    void wire();
    void answers_data();
    void answers();
    void timeout_endsOnceWithoutResend_data();
    void timeout_endsOnceWithoutResend();
    void search_deliversTopics();
    void update_deliversRefreshedPosts();
    void searchReader_data();
    void searchReader();
    void refreshReader_data();
    void refreshReader();
    void refreshReader_attachmentPraisesComments();
    void failingCodes_fileForumError_data();
    void failingCodes_fileForumError();
    void shorterForms_data();
    void shorterForms();
    void shorterForm_receivesTheResult();

private:
    // Runs one request and waits until its object is gone.
    std::unique_ptr<AllSignalsSpy> runToEnd(int op);

    // Started once and reset before each row, so the counts of requests, exchanges and business
    // errors refer to a single row. finish() runs after each row, including the failed ones.
    RequestTestBench m_bench;
};

void TestHttpDynamicFunAdmin::initTestCase()
{
    QVERIFY(m_bench.start());
}

void TestHttpDynamicFunAdmin::init()
{
    m_bench.reset();
}

void TestHttpDynamicFunAdmin::cleanup()
{
    m_bench.finish();
}

// The spy is attached before the request starts, so no signal can slip past it. It is returned to
// the caller because it has to outlive the object it watched.
std::unique_ptr<AllSignalsSpy> TestHttpDynamicFunAdmin::runToEnd(int op)
{
    auto *object = new HttpDynamicFun;
    std::unique_ptr<AllSignalsSpy> spy(new AllSignalsSpy(object));
    run(op, object);
    // A missing release gives only a warning, because QVERIFY contains a plain "return;" and
    // cannot be used in a function with a result. The callers check released() themselves.
    if (!QTest::qWaitFor([&] { return spy->released(); }, 5000))
        qWarning("the request object was not released");
    return spy;
}

// The bodies are compared byte for byte, including the order of the keys. There is no clientType
// column, since none of these four requests may send that header.
void TestHttpDynamicFunAdmin::wire_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");

    // Count and page are not set and must leave no key behind; the last argument 0 becomes
    // isForum=false.
    QTest::newRow("search, keys only")
        << Call([](HttpDynamicFun *f) { f->searchTopic(DynamicRequestData(), QStringLiteral("a b"), 0); })
        << kPaths[Search] << QByteArray("keys=a%20b&isForum=false");
    QTest::newRow("search, count and page")
        << Call([](HttpDynamicFun *f) {
               DynamicRequestData data;
               data.strCount = QStringLiteral("20");
               data.strPage = QStringLiteral("2");
               f->searchTopic(data, QStringLiteral("a b"), 1);
           })
        << kPaths[Search] << QByteArray("keys=a%20b&count=20&page=2&isForum=true");
    // Page alone takes its place between keys and isForum. The two characters are encoded from
    // their three UTF-8 bytes each, and the ampersand becomes %26 so that it stays inside the
    // value.
    QTest::newRow("search, page only, Chinese keys")
        << Call([](HttpDynamicFun *f) {
               DynamicRequestData data;
               data.strPage = QStringLiteral("3");
               f->searchTopic(data, QString::fromUtf8("论坛&"), 0);
           })
        << kPaths[Search] << QByteArray("keys=%E8%AE%BA%E5%9D%9B%26&page=3&isForum=false");
    QTest::newRow("essence") << Call([](HttpDynamicFun *f) { f->setForumEssense(QStringLiteral("s1"), -1); })
                             << kPaths[Essense] << QByteArray("statusId=s1&essense=-1");
    // An empty id is not held back: the request is sent with the key and no value.
    QTest::newRow("essence, empty post id") << Call([](HttpDynamicFun *f) { f->setForumEssense(QString(), 1); })
                                            << kPaths[Essense] << QByteArray("statusId=&essense=1");
    QTest::newRow("top")
        << Call([](HttpDynamicFun *f) { f->setForumTop(QStringLiteral("s1"), 1, QStringLiteral("t 9"), 0); })
        << kPaths[Top] << QByteArray("statusId=s1&top=1&topicId=t%209&timeLimit=0");
    // The slash has to be encoded as %2F. The empty topic id keeps its key, and 3600 arrives
    // unchanged as the limit.
    QTest::newRow("top, id to encode, unpin")
        << Call([](HttpDynamicFun *f) { f->setForumTop(QStringLiteral("s/1"), 0, QString(), 3600); })
        << kPaths[Top] << QByteArray("statusId=s%2F1&top=0&topicId=&timeLimit=3600");
    // The ids are given as one text, so their comma is encoded too: 11%2C12. The index passed as
    // the last argument is not sent; it only comes back with the result.
    QTest::newRow("batch refresh")
        << Call([](HttpDynamicFun *f) {
               DynamicRequestData data;
               data.strStatusIds = QStringLiteral("11,12");
               f->updateDynamic(data, 0);
           })
        << kPaths[Update] << QByteArray("statusIds=11%2C12&nickNum=20");
    QTest::newRow("batch refresh, no ids")
        << Call([](HttpDynamicFun *f) { f->updateDynamic(DynamicRequestData(), 0); }) << kPaths[Update]
        << QByteArray("statusIds=&nickNum=20");
}

// Waits for the result first and for the release second, so a failure tells whether the signal or
// the clean-up was missing.
void TestHttpDynamicFunAdmin::wire()
{
    QFETCH(Call, call);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    auto *object = new HttpDynamicFun;
    AllSignalsSpy spy(object);
    call(object);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    QTRY_VERIFY(spy.released());
    QCOMPARE(m_bench.server.requests().size(), 1);
    const LoopbackRequest seen = m_bench.server.requests().first();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.path, path);
    QCOMPARE(seen.body, body);
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // Looks for the bench's id inside the header instead of comparing all of it, as other cookies
    // may stand beside it.
    QVERIFY2(seen.header("Cookie").contains("imAuthId=" + RequestTestBench::authId()), seen.header("Cookie").constData());
    QCOMPARE(seen.header("clientType"), QByteArray());
    QVERIFY(seen.header("User-Agent") != "PcClient");
}

// Builds the same rows for all four requests, so that a difference in how they treat a reply is
// visible in the row itself. The two requests whose data is read by a parser get two more rows for
// a missing or misshapen data.
void TestHttpDynamicFunAdmin::answers_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("recordedCode"); // the "code" filed as a business error, -1 for none
    QTest::addColumn<QString>("signOnLine");
    QTest::addColumn<bool>("authority");
    QTest::addColumn<QString>("resCode"); // the HTTP record's: the readers record a refusal there, the forum's operations do not

    const QString refresh = QStringLiteral("CPassportLoginServer::ManualRefreshAuthID return direct.");
    const QString overdue = QStringLiteral("CPassportLoginServer::UserOverdue return direct.");
    const char *names[] = {"search", "essence", "top", "refresh"};
    // The counter is an int because a plain enum has no increment operator.
    for (int op = Search; op <= Update; ++op) {
        // True for the search and the refresh. They differ from the forum operations in three ways
        // below: the refusal's code reaches the HTTP record, a body that is not JSON is filed as
        // an error, and a code 0 without a data object counts as a failure.
        const bool reader = op == Search || op == Update;
        // Names the row after the request, for example "search, code 5", and returns it so that
        // the cells can be streamed in.
        auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s, %s", names[op], what); };
        const QString none;
        row("code 0") << op << 200 << QByteArray("{\"code\":0,\"data\":{}}") << true << -1 << none << false << none;
        // All four requests file the refusal as a business error, but only the reader requests
        // note the 5 in the HTTP record.
        row("code 5") << op << 200 << QByteArray("{\"code\":5,\"msg\":\"no\"}") << false << 5 << none << false
                      << (reader ? QStringLiteral("5") : none);
        // Filed like any other code here. For the hot topics and the square the same number is
        // treated differently, as the table of failingCodes_fileForumError() shows.
        row("code 1024") << op << 200 << QByteArray("{\"code\":1024}") << false << 1024 << none << false
                         << (reader ? QStringLiteral("1024") : none);
        // A "0" given as text does not count as the number 0: the request fails, yet there is no
        // numeric code to file.
        row("code as text") << op << 200 << QByteArray("{\"code\":\"0\",\"data\":{}}") << false << -1 << none
                            << false << none;
        // The reader requests file this with code 0, since no code could be read; the forum
        // operations fail without a record.
        row("not JSON") << op << 200 << QByteArray("<html>") << false << (reader ? 0 : -1) << none << false << none;
        // A null root has no "code": nothing recorded, nothing filed.
        row("null root") << op << 200 << QByteArray("null") << false << -1 << none << false << none;
        // Unlike unreadable text, an empty body is filed by none of the four.
        row("empty body") << op << 200 << QByteArray() << false << -1 << none << false << none;
        // The redirect is taken as a sign-on matter: the request fails, files nothing, and the
        // refresh of the sign-on is recognised by its log line.
        row("302") << op << 302 << QByteArray() << false << -1 << refresh << false << none;
        // Leads to the other sign-on line, the one for an overdue user.
        row("480") << op << 480 << QByteArray() << false << -1 << overdue << false << none;
        // The only row in which a second signal is expected, next to the normal failed result.
        row("490") << op << 490 << QByteArray() << false << -1 << none << true << none;
        // The body alone would mean success; the status must win.
        row("500") << op << 500 << QByteArray("{\"code\":0,\"data\":{}}") << false << -1 << none << false << none;
        if (reader) {
            // Success is refused even though the code is 0, and the record filed carries that 0.
            // This is why -1, not 0, marks "nothing filed" in the column.
            row("code 0 without data") << op << 200 << QByteArray("{\"code\":0}") << false << 0 << none << false
                                       << none;
            row("data an array") << op << 200 << QByteArray("{\"code\":0,\"data\":[]}") << false << 0 << none
                                 << false << none;
        }
    }
}

// Checks one reply on every side: the signals, the filed error, the sign-on log and the HTTP
// record.
void TestHttpDynamicFunAdmin::answers()
{
    QFETCH(int, op);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, success);
    QFETCH(int, recordedCode);
    QFETCH(QString, signOnLine);
    QFETCH(bool, authority);
    QFETCH(QString, resCode);
    m_bench.server.enqueue(kPaths[op], RequestTestBench::reply(status, body));
    const std::unique_ptr<AllSignalsSpy> spy = runToEnd(op);
    QVERIFY(spy->released());

    QSignalSpy &result = spy->spy(kSignals[op]);
    QVERIFY2(result.count() == 1, qPrintable(spy->summary()));
    // Counts the signals of every kind, so an unexpected extra one fails the row even though the
    // result itself is right.
    QCOMPARE(spy->total(), authority ? 2 : 1);
    QCOMPARE(result.first().at(0).toBool(), success);
    QCOMPARE(echoOf(op, result.first()), QString::fromLatin1(kEchoes[op]));
    if (authority)
        QCOMPARE(spy->spy("signal_UserAuthorityError").first().at(0).toString(), QStringLiteral("490"));
    // The list is empty in every row, also in the successful one, whose data has no topics. The
    // refresh below is the same.
    if (op == Search)
        QVERIFY(result.first().at(2).value<QList<TopicData>>().isEmpty());
    if (op == Update)
        QVERIFY(result.first().at(3).value<QList<DynamicResponseData>>().isEmpty());

    // Checked in both directions: with -1 there must be no record at all, otherwise exactly one.
    // Without the size check first, first() could be called on an empty list.
    if (recordedCode < 0) {
        QVERIFY(m_bench.businessErrors.isEmpty());
    } else {
        QCOMPARE(m_bench.businessErrors.size(), 1);
        const BusinessErrorRecord &error = m_bench.businessErrors.first();
        QCOMPARE(error.serverErrorCode, kForumError);
        QCOMPARE(error.code, recordedCode);
        QCOMPARE(error.module, QStringLiteral("forum"));
        QCOMPARE(error.activity, QStringLiteral("Forum/colleaguecircle"));
        // Compares only the end, because the address starts with the loopback server's host and
        // port.
        QVERIFY2(error.interfaceUrl.endsWith(QLatin1String(kPaths[op])), qPrintable(error.interfaceUrl));
    }
    // A null or empty text in the column means that no sign-on line is expected, and then none is
    // searched for.
    if (!signOnLine.isEmpty())
        QVERIFY2(m_bench.log()->waitFor(0, signOnLine), qPrintable(m_bench.log()->texts().join('\n')));
    QCOMPARE(m_bench.server.requests().size(), 1);
    QCOMPARE(m_bench.exchanges.size(), 1);
    QCOMPARE(m_bench.exchanges.first().status, status);
    QCOMPARE(m_bench.exchanges.first().resCode, resCode);
    // The HTTP record has an error text if a refusal was noted in it or the status is 400 or more.
    // So a search with code 5 has one, the essence with the same reply has none, and neither has a
    // 302.
    QCOMPARE(m_bench.exchanges.first().errorText.isEmpty(), resCode.isEmpty() && status < 400);
    // Their tables name no line of their own.
    for (const LogCapture::Line &line : m_bench.log()->lines())
        QVERIFY2(line.level < 4, qPrintable(line.tag + QLatin1Char(' ') + line.text));
}

void TestHttpDynamicFunAdmin::timeout_endsOnceWithoutResend_data()
{
    // The casts are needed: the column is declared as int, and QtTest rejects a cell whose type is
    // not exactly the column's.
    QTest::addColumn<int>("op");
    QTest::newRow("search") << int(Search);
    QTest::newRow("essence") << int(Essense);
    QTest::newRow("top") << int(Top);
    QTest::newRow("refresh") << int(Update);
}

// A request that gets no answer in time must end like any failed one, with its echoed values, and
// must not be repeated.
void TestHttpDynamicFunAdmin::timeout_endsOnceWithoutResend()
{
    QFETCH(int, op);
    CHttpSession::setDefaultTimeout(200);
    // The answer is held back for 1200 ms against a limit of 200 ms, so the time-out wins by about
    // a second. The wait of 1300 ms further down starts after the release and so lasts past the
    // moment at which the late answer is due.
    m_bench.server.enqueue(kPaths[op], RequestTestBench::reply(200, "{\"code\":0,\"data\":{}}", 1200));
    const std::unique_ptr<AllSignalsSpy> spy = runToEnd(op);
    QVERIFY(spy->released());
    QSignalSpy &result = spy->spy(kSignals[op]);
    QVERIFY2(result.count() == 1 && spy->total() == 1, qPrintable(spy->summary()));
    QCOMPARE(result.first().at(0).toBool(), false);
    QCOMPARE(echoOf(op, result.first()), QString::fromLatin1(kEchoes[op]));
    // The late answer changes nothing, and nothing was sent again.
    QTest::qWait(1300);
    QCOMPARE(spy->total(), 1);
    QCOMPARE(m_bench.server.requests().size(), 1);
    // A time-out is no refusal by the forum, so no business error may be filed for it.
    QVERIFY(m_bench.businessErrors.isEmpty());
    // The session gave up: its record carries Qt's cancel error, never a time-out text of the feeds'.
    QCOMPARE(m_bench.exchanges.size(), 1);
    // The record keeps the network error as a plain int, hence the cast of the enumerator.
    QCOMPARE(m_bench.exchanges.first().networkError, int(QNetworkReply::OperationCanceledError));
    QVERIFY(!m_bench.exchanges.first().errorText.isEmpty());
    QVERIFY2(!m_bench.exchanges.first().errorText.contains(QString::fromUtf8("超时")),
             qPrintable(m_bench.exchanges.first().errorText));
    QCOMPARE(m_bench.exchanges.first().errorCode, QString());
}

// Takes a search through the whole road, from the server's text to the list in the signal, where
// the reader tests below cover the parser alone.
void TestHttpDynamicFunAdmin::search_deliversTopics()
{
    m_bench.server.enqueue(kPaths[Search],
                           RequestTestBench::reply(200, "{\"code\":0,\"data\":{\"topicCount\":2,\"topics\":["
                                                        "{\"_id\":7,\"name\":\"Run\",\"desc\":\"d\",\"partakeNum\":4,"
                                                        "\"photoid\":\"p7\"},{\"name\":\"x\"}]}}"));
    const std::unique_ptr<AllSignalsSpy> spy = runToEnd(Search);
    QSignalSpy &result = spy->spy(kSignals[Search]);
    QVERIFY2(result.count() == 1, qPrintable(spy->summary()));
    QCOMPARE(result.first().at(0).toBool(), true);
    QCOMPARE(result.first().at(1).toInt(), 1);
    const QList<TopicData> topics = result.first().at(2).value<QList<TopicData>>();
    // The second topic has a name only and is still delivered.
    QCOMPARE(topics.size(), 2);
    // Ids are numbers in the reply and texts in the record: 7 becomes "7", and the missing id of
    // the second topic becomes "0", not an empty text.
    QCOMPARE(topics.at(0).strId, QStringLiteral("7"));
    QCOMPARE(topics.at(0).strName, QStringLiteral("Run"));
    QCOMPARE(topics.at(0).nPartakeNum, 4);
    QCOMPARE(topics.at(0).strPhotoId2, QStringLiteral("p7"));
    QCOMPARE(topics.at(1).strId, QStringLiteral("0"));
    QVERIFY(m_bench.businessErrors.isEmpty());
}

// Shows that the items keep the order of the reply and that each count lands in its own item:
// three praises for 11, one comment for 12.
void TestHttpDynamicFunAdmin::update_deliversRefreshedPosts()
{
    m_bench.server.enqueue(kPaths[Update],
                           RequestTestBench::reply(200, "{\"code\":0,\"data\":{\"statuses\":[{\"_id\":11,\"countPraise\":3},"
                                                        "{\"_id\":12,\"countComment\":1}]}}"));
    const std::unique_ptr<AllSignalsSpy> spy = runToEnd(Update);
    QSignalSpy &result = spy->spy(kSignals[Update]);
    QVERIFY2(result.count() == 1, qPrintable(spy->summary()));
    QCOMPARE(result.first().at(0).toBool(), true);
    // The echoed request name and index come from the call, as the reply contains neither.
    QCOMPARE(echoOf(Update, result.first()), QStringLiteral("req-4|3"));
    const QList<DynamicResponseData> items = result.first().at(3).value<QList<DynamicResponseData>>();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).strId, QStringLiteral("11"));
    QCOMPARE(items.at(0).nPraiseCount, 3);
    QCOMPARE(items.at(1).strId, QStringLiteral("12"));
    QCOMPARE(items.at(1).nCommentCount, 1);
}

// The cells hold only the data part of a reply, since the parser is called directly. A missing,
// empty or null list gives no topics.
void TestHttpDynamicFunAdmin::searchReader_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("topics"); // "id,name,desc,partakeNum,photoid,photoidCopy,classifyId;..."

    QTest::newRow("no topics key") << QByteArray("{}") << "";
    QTest::newRow("empty topics") << QByteArray("{\"topics\":[]}") << "";
    QTest::newRow("null topics") << QByteArray("{\"topics\":null}") << "";
    // One photoid fills both photo fields. Recommended and property are in the JSON on purpose:
    // searchReader() then checks that they were not taken over.
    QTest::newRow("full topic")
        << QByteArray("{\"topics\":[{\"_id\":5,\"name\":\"N\",\"desc\":\"D\",\"partakeNum\":9,\"photoid\":\"ph\","
                      "\"recommended\":1,\"property\":2}]}")
        << "5,N,D,9,ph,ph,none";
    // A negative number of participants is read as 0, the same as a missing one.
    QTest::newRow("negative partakeNum, no id") << QByteArray("{\"topics\":[{\"partakeNum\":-3}]}")
                                                << "0,,,0,,,none";
    // 4294967296 is 2 to the power of 32 and would turn into 0 in a 32-bit integer. The topic is
    // listed twice and must come out twice, as the reader does not merge equal ids.
    QTest::newRow("large id, listed twice") << QByteArray("{\"topics\":[{\"_id\":4294967296},{\"_id\":4294967296}]}")
                                            << "4294967296,,,0,,,none;4294967296,,,0,,,none";
    // Nothing is converted from a wrong type: the text "7" is not read as the number 7, and a text
    // as id gives "0".
    QTest::newRow("wrong member types")
        << QByteArray("{\"topics\":[{\"_id\":\"x\",\"name\":[1],\"partakeNum\":\"7\",\"photoid\":{}}]}")
        << "0,,,0,,,none";
    // Wrong shapes read as absent members; the reply envelope refuses a "data"
    // that is no object before the reader runs.
    QTest::newRow("topics an object") << QByteArray("{\"topics\":{\"_id\":1}}") << "";
    // An entry that is no object is not dropped. It yields a topic with default values, so the
    // list keeps the length of the array.
    QTest::newRow("topic not an object") << QByteArray("{\"topics\":[{\"_id\":1},3]}")
                                         << "1,,,0,,,none;0,,,0,,,none";
    QTest::newRow("data an array") << QByteArray("[]") << "";
    QTest::newRow("data null") << QByteArray("null") << "";
}

void TestHttpDynamicFunAdmin::searchReader()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, topics);
    // With false as the second argument the reader leaves bRecommended and nProperty at their
    // defaults, even for "full topic", whose JSON sets both.
    const QList<TopicData> list = HttpTopicReplyParser::parseTopics(json(data.constData()), false);
    QStringList texts;
    for (const TopicData &t : list) {
        // Writes each topic as one line of text, so that one comparison covers the number of
        // topics, their order and seven fields.
        texts << QStringList{t.strId,   t.strName,     t.strDesc,      QString::number(t.nPartakeNum),
                             t.strPhotoId, t.strPhotoId2, t.strClassifyId}
                     .join(QLatin1Char(','));
        QVERIFY(t.strText4.isEmpty());
        QVERIFY(t.listAdmins.isEmpty());
        QVERIFY(!t.bRecommended);
        QCOMPARE(t.nProperty, 0);
    }
    QCOMPARE(texts.join(QLatin1Char(';')), topics);
}

// Each item is written as ten values, with the flags as 1 or 0. The rows cover what a refresh
// carries, what happens when parts are missing, and input of the wrong shape.
void TestHttpDynamicFunAdmin::refreshReader_data()
{
    QTest::addColumn<QByteArray>("data");
    // "id|comments|reads|praises|praised|forum|essence|type|topicName|topicId" per item, joined by ";"
    QTest::addColumn<QString>("items");

    QTest::newRow("no statuses") << QByteArray("{}") << "";
    // 5000000000 does not fit into 32 bits, so the read count must be held in a wider type. A
    // praiseFlag of 2 counts as praised, and of the topics 12 and 34 the first gives the topic id.
    // The uid, nick, content and create are present only to show that a refresh does not take them
    // over.
    QTest::newRow("counters and flags")
        << QByteArray("{\"statuses\":[{\"_id\":11,\"countComment\":2,\"readCount\":5000000000,\"countPraise\":3,"
                      "\"praiseFlag\":2,\"isForum\":true,\"essense\":true,\"type\":0,\"topicName\":\"T\","
                      "\"topics\":[12,34],\"uid\":\"u\",\"nick\":\"n\",\"content\":\"c\",\"create\":1}]}")
        << "11|2|5000000000|3|1|1|1|0|T|12";
    // An empty topics list and a missing one are different: the first sets the topic id to "-1",
    // the second leaves it empty. Code that uses the id has to expect both.
    QTest::newRow("empty topics, missing flags")
        << QByteArray("{\"statuses\":[{\"_id\":1,\"topics\":[]},{\"_id\":2}]}")
        << "1|0|0|0|0|0|0|0||-1;2|0|0|0|0|0|0|0||";
    // Wrong shapes read as absent members: an item keeps what a new record has.
    const QString blank = QStringLiteral("0|0|0|0|0|0|0|0||");
    QTest::newRow("statuses an object") << QByteArray("{\"statuses\":{}}") << "";
    // The entry becomes an item with default values and is not left out, so the number of items
    // still equals that of the array.
    QTest::newRow("item not an object") << QByteArray("{\"statuses\":[1]}") << blank;
    QTest::newRow("topics a number") << QByteArray("{\"statuses\":[{\"topics\":5}]}") << blank;
    QTest::newRow("praises an object") << QByteArray("{\"statuses\":[{\"praises\":{}}]}") << blank;
    // The broken comment must not disturb its item, whose counters and flags stay at their
    // defaults.
    QTest::newRow("comment not an object") << QByteArray("{\"statuses\":[{\"comments\":[\"x\"]}]}") << blank;
    QTest::newRow("data a text") << QByteArray("\"x\"") << "";
}

void TestHttpDynamicFunAdmin::refreshReader()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, items);
    const QList<DynamicResponseData> list = HttpFeedItemParser::parseRefreshItems(json(data.constData()));
    QStringList texts;
    for (const DynamicResponseData &d : list) {
        // QString::number() turns the flags into "1" or "0", which keeps them comparable as text
        // next to the counts.
        texts << QStringList{d.strId,
                             QString::number(d.nCommentCount),
                             QString::number(d.nReadCount),
                             QString::number(d.nPraiseCount),
                             QString::number(d.bPraised),
                             QString::number(d.bForum),
                             QString::number(d.bEssence),
                             d.strType,
                             d.strTopicName,
                             d.strTopicId}
                     .join(QLatin1Char('|'));
        // What a refresh does not carry stays as a new record has it.
        QVERIFY(d.strUid.isEmpty() && d.strNick.isEmpty() && d.strContent.isEmpty() && d.strCreateTime.isEmpty());
        QVERIFY(!d.bSticky && !d.bSticky2);
    }
    QCOMPARE(texts.join(QLatin1Char(';')), items);
}

// The rows differ in two independent ways: whether a business error is filed, and whether the HTTP
// record carries the code. The last row has the second without the first, so one cannot be derived
// from the other.
void TestHttpDynamicFunAdmin::failingCodes_fileForumError_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("resCode"); // the HTTP record's

    // The calls use default records, because the queued reply alone decides the outcome and the
    // content of the request does not matter.
    const Call remove([](HttpDynamicFun *f) { f->deleteDynamic(DynamicRequestData(), 0); });
    const Call comment([](HttpDynamicFun *f) { f->commentDynamic(DynamicRequestData(), 0); });
    const Call hotTopics([](HttpDynamicFun *f) { f->getHotTopics(DynamicRequestData(), 0); });
    const Call square([](HttpDynamicFun *f) { f->getSquareList(DynamicRequestData(), false, 0); });
    const Call latestId([](HttpDynamicFun *f) { f->getLatestStatusId(true, 0); });
    QTest::newRow("delete post, code 5") << remove << "/center/status/destroy.do" << 5 << true << "5";
    // An already deleted post is a success: nothing recorded.
    QTest::newRow("delete post, code 10002") << remove << "/center/status/destroy.do" << 10002 << false << "";
    // For a comment 1024 is an ordinary refusal, while the hot topics, the square and the latest
    // id below file nothing for it.
    QTest::newRow("comment, code 1024") << comment << "/center/status/addComment.do" << 1024 << true << "1024";
    QTest::newRow("hot topics, code 7") << hotTopics << "/center/topic/getHotTopics.do" << 7 << true << "7";
    // The black list is answered with signal_inblack, and recorded nowhere.
    QTest::newRow("hot topics, code 1024") << hotTopics << "/center/topic/getHotTopics.do" << 1024 << false << "";
    QTest::newRow("square, code 1024") << square << "/center/status/getSquareStatus.do" << 1024 << false << "";
    QTest::newRow("latest id, code 1024") << latestId << "/center/status/getSquareLatestStatusId.do" << 1024 << false
                                          << "";
    // The latest id files no business error at all, but its HTTP record carries the code.
    QTest::newRow("latest id, code -2") << latestId << "/center/status/getSquareLatestStatusId.do" << -2 << false
                                        << "-2";
}

// Looks only at the records that a failing code leaves behind; the result signals are not watched
// here.
void TestHttpDynamicFunAdmin::failingCodes_fileForumError()
{
    QFETCH(Call, call);
    QFETCH(QString, path);
    QFETCH(int, code);
    QFETCH(bool, recorded);
    QFETCH(QString, resCode);
    // Puts the number into a reply without any other member, for example {"code":5}, which is also
    // the detail that the filed record must show at the end.
    m_bench.server.enqueue(path, RequestTestBench::reply(200, "{\"code\":" + QByteArray::number(code) + "}"));
    QPointer<HttpDynamicFun> object = new HttpDynamicFun;
    call(object);
    QTRY_VERIFY(object.isNull());
    QCOMPARE(m_bench.exchanges.size(), 1);
    QCOMPARE(m_bench.exchanges.first().resCode, resCode);
    // The error text and the code go together: a reply that is not noted as a refusal leaves both
    // empty.
    QCOMPARE(m_bench.exchanges.first().errorText.isEmpty(), resCode.isEmpty());
    QCOMPARE(m_bench.businessErrors.size(), recorded ? 1 : 0);
    // The list is empty in these rows, so the fields of a first record must not be read.
    if (!recorded)
        return;
    const BusinessErrorRecord &error = m_bench.businessErrors.first();
    QCOMPARE(error.serverErrorCode, kForumError);
    QCOMPARE(error.code, code);
    QCOMPARE(error.module, QStringLiteral("forum"));
    QCOMPARE(error.activity, QStringLiteral("Forum/colleaguecircle"));
    QVERIFY2(error.interfaceUrl.endsWith(path), qPrintable(error.interfaceUrl));
    // Without "msg" the detail is the reply itself.
    QCOMPARE(error.message, QStringLiteral("{\"code\":%1}").arg(code));
}

// Covers the nested parts of an item that the table above leaves out: the attachment, the praises
// and the comments.
void TestHttpDynamicFunAdmin::refreshReader_attachmentPraisesComments()
{
    // The info member is itself JSON wrapped in a string, so it is parsed a second time after the
    // outer text. The raw literal passes the backslashes on unchanged, and the outer parse then
    // takes them as escaped quotes.
    const char *text = R"({"statuses":[
        {"_id":1,"type":5,"info":"{\"t\":\"W k\",\"hlk\":\"h\"}",
         "praises":[{"uid":"u1","nick":"n1"},{"uid":"u2"}],
         "comments":[{"_id":4,"uid":"a","nick":"A","comment":"c","create":1700000000123,
                      "replyUid":"b","replyNick":"B","photoName":"p"},
                     {"_id":5,"replyCMTId":4,"create":-7},{"create":1700000000123.9}]},
        {"_id":2,"type":5,"info":"not json"},
        {"_id":3,"type":6,"info":"{\"t\":\"x\"}"}]})";
    const QList<DynamicResponseData> items = HttpFeedItemParser::parseRefreshItems(json(text));
    QCOMPARE(items.size(), 3);

    const DynamicResponseData &first = items.at(0);
    QCOMPARE(first.strType, QStringLiteral("5"));
    QCOMPARE(first.linkInfo.t, QStringLiteral("W k"));
    QCOMPARE(first.linkInfo.hlk, QStringLiteral("h"));
    QCOMPARE(first.listPraises.size(), 2);
    QCOMPARE(first.listPraises.at(0).uid + first.listPraises.at(0).nick, QStringLiteral("u1n1"));
    // The second praise has no nick, so joining the two parts gives the uid alone.
    QCOMPARE(first.listPraises.at(1).uid + first.listPraises.at(1).nick, QStringLiteral("u2"));
    QCOMPARE(first.listComments.size(), 3);
    const DynamicCommentData &comment = first.listComments.at(0);
    // The creation time is in the range of milliseconds and needs more than 32 bits. The comment
    // answers no other one, so its missing replyCMTId reads as "0".
    QCOMPARE(QStringList({comment.cmtId, comment.uid, comment.nick, comment.comment, comment.create, comment.replyCMTId,
                          comment.replyUid, comment.replyNick, comment.photoName})
                 .join(QLatin1Char('|')),
             QStringLiteral("4|a|A|c|1700000000123|0|b|B|p"));
    QCOMPARE(first.listComments.at(1).replyCMTId, QStringLiteral("4"));
    // A negative time is not kept as -7 but read as 0.
    QCOMPARE(first.listComments.at(1).create, QStringLiteral("0"));
    // The fraction is cut off and not rounded: 1700000000123.9 gives ...123.
    QCOMPARE(first.listComments.at(2).create, QStringLiteral("1700000000123"));
    QCOMPARE(first.listComments.at(2).cmtId, QStringLiteral("0"));

    // An "info" that is not JSON leaves the attachment empty; an unknown type reads none.
    QVERIFY(items.at(1).linkInfo.t.isEmpty() && items.at(1).linkInfo.hlk.isEmpty());
    // The type is kept even though no attachment is read for it. The info text has a "t", which
    // must not end up in the link, and the topic info must look like that of a new record.
    QCOMPARE(items.at(2).strType, QStringLiteral("6"));
    QVERIFY(items.at(2).linkInfo.t.isEmpty() && items.at(2).topicInfo.toJson() == DynamicTopicInfo().toJson());
}

// Lists for each signal how many parameters at its end have a default value. moc makes an
// additional shorter signal for each of them, and connections by name may use those forms.
void TestHttpDynamicFunAdmin::shorterForms_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("defaults");

    const QList<QPair<const char *, int>> signalDefaults = {
        {"signal_publishDynamicDone", 3},      {"signal_deleteDynamicDone", 1},
        {"signal_getDynamicDone", 4},          {"signal_getTopicListDone", 2},
        {"signal_updateDynamicDone", 2},       {"signal_commentDynamicDone", 4},
        {"signal_deleteCommentDone", 1},       {"signal_praiseDynamicDone", 3},
        {"signal_cancelPraiseDone", 2},        {"signal_getNoticeCountDone", 3},
        {"signal_clearNoticeDone", 1},         {"signal_getNoticeContentDone", 2},
        {"signal_getCommentContentDone", 3},   {"signal_getTopicClassDone", 3},
        {"signal_getTopicListByIdDone", 2},    {"signal_searchTopicDone", 2},
        {"signal_downTopicAvatarDone", 2},     {"signal_getDynamicByIdDone", 2},
        {"signal_getLatestTopicDone", 2},      {"signal_UserAuthorityError", 0},
        {"signal_getHomeTimelineFinished", 2}, {"signal_getSquareListFinished", 2},
        {"signal_getHotTopicsDone", 2},        {"signal_getHotStatusDone", 2},
        {"signal_getLatestStatusIdDone", 2},   {"signal_inblack", 1},
        {"signal_getForumEssenseStatusFinished", 1}, {"signal_setForumTopFinished", 0},
        {"signal_setForumEssenseFinished", 0}, {"signal_addForumBlackListFinished", 0},
        {"signal_queryForumAdminFinished", 1},
    };
    for (const auto &entry : signalDefaults)
        QTest::newRow(entry.first) << QByteArray(entry.first) << entry.second;
}

// Goes through the meta-object instead of emitting anything. A signal with four parameters and two
// defaults must exist with two, three and four arguments and must not exist with one.
void TestHttpDynamicFunAdmin::shorterForms()
{
    QFETCH(QByteArray, name);
    QFETCH(int, defaults);
    const QMetaObject &meta = HttpDynamicFun::staticMetaObject;
    QMetaMethod full;
    // Starts at the class's own methods, so signals inherited from QObject are not considered.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // moc marks the shorter forms as cloned. Leaving them out finds the one full declaration,
        // from which the parameter types are taken.
        if (method.methodType() == QMetaMethod::Signal && method.name() == name
            && !(method.attributes() & QMetaMethod::Cloned))
            full = method;
    }
    // Still invalid if no signal of that name was found, so a misspelt or removed name in the
    // table is reported here.
    QVERIFY2(full.isValid(), name.constData());
    const QList<QByteArray> types = full.parameterTypes();
    auto signature = [&](int count) { return name + '(' + types.mid(0, count).join(',') + ')'; };
    for (int count = types.size() - defaults; count <= types.size(); ++count)
        QVERIFY2(meta.indexOfSignal(signature(count).constData()) >= 0, signature(count).constData());
    const int shorter = types.size() - defaults - 1;
    // If all parameters had defaults, the length would be -1 and mid() would return the whole
    // list, so that case has no shorter form to test. Otherwise one more default than the table
    // lists is detected here.
    if (shorter >= 0)
        QVERIFY2(meta.indexOfSignal(signature(shorter).constData()) < 0, signature(shorter).constData());
}

// One emission has to reach both a receiver of the short form and one of the full form, each
// exactly once.
void TestHttpDynamicFunAdmin::shorterForm_receivesTheResult()
{
    m_bench.server.enqueue(kPaths[Update], RequestTestBench::reply(200, "{\"code\":5}"));
    auto *object = new HttpDynamicFun;
    // The short form can only be named by its text signature, since a member pointer refers to the
    // full signal.
    QSignalSpy shortForm(object, SIGNAL(signal_updateDynamicDone(bool,QString)));
    QSignalSpy fullForm(object, &HttpDynamicFun::signal_updateDynamicDone);
    QPointer<HttpDynamicFun> guard(object);
    run(Update, object);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(shortForm.count(), 1);
    QCOMPARE(fullForm.count(), 1);
    // The short form delivers just the flag and the request name; index and list are cut off, and
    // both values left are the same as in the full one.
    QCOMPARE(shortForm.first().size(), 2);
    QCOMPARE(shortForm.first().at(0).toBool(), false);
    QCOMPARE(shortForm.first().at(1).toString(), QStringLiteral("req-4"));
}

FRIENDMGR_TEST_MAIN(TestHttpDynamicFunAdmin)
#include "tst_httpdynamicfunadmin.moc"
