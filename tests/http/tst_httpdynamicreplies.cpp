// The reply side of the feed requests against the loopback server: every
// request crossed with the reply envelope (empty, not JSON, a null root, code
// as text, code 0.0, refusals, 1024, no data, success), with the replies the
// session cannot read (over the cap, not decodable), and with the failing
// statuses and the answers that never come, each as a user sees it: one signal and the
// object released, the sign-on calls, the sends, the HTTP record, the business
// error and the log lines; the records each resolver emits; the codes of the
// code-bearing results; a write without an answer sent once.

#include <QNetworkReply>
#include <QPointer>
#include <QtTest>

#include <functional>

#include "env/LogLine.h"
#include "http/HttpDynamicFun.h"
#include "http/core/CHttpSession.h"
#include "tests/http/RequestTestBench.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestCompression.h"
#include "tests/support/TestEnvironment.h"

using Call = std::function<void(HttpDynamicFun *)>;
// A short text of a result signal's arguments, for comparison.
using Summary = std::function<QString(const QList<QVariant> &)>;
// Test columns travel through Qt's meta-type system, so addColumn and QFETCH compile for these
// three types only once they are declared. The macro specialises a template of Qt's own, which is
// why the declarations stand before the anonymous namespace and not inside it.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(Summary)
Q_DECLARE_METATYPE(LoopbackReply)

namespace {

// The send type handed to nearly every call and expected back in the signals. It is not 0, so an
// echoed value can be told from a default one: "true;4;3;im" shows the count 4 and then this 3.
constexpr int kKind = 3;

// How each request's reply is read.
struct Road
{
    // First half of a row's name, before the case: "delete post, code 10002".
    const char *name;
    // The bare signal name without its signature; the tests pass it to the spy to pick out the
    // recorded emissions.
    const char *signal;
    // Starts the request on the object it is given. It captures nothing, so one Call can be copied
    // into many rows.
    Call call;
    const char *reader = nullptr; // the resolver that logs an empty reply; none for answers read in the slot
    // When set, 1024 replaces the request's own signal and its first argument is the send type,
    // not a success flag. When not set, 1024 is a refusal like any other code.
    bool inBlack = false;      // 1024 gives signal_inblack
    // Read together with dataOptional: {"code":0} succeeds when this is false or when dataOptional
    // is true.
    bool needsData = true;     // code 0 needs "data"
    bool dataOptional = false; // a missing "data" is an empty success
    bool filesBad = true;      // not JSON and missing data are filed as business errors
    // Independent of filesRefusals: "query admin" leaves the HTTP record blank and still files the
    // refusal, "latest id" does the opposite.
    bool resCode = true;       // a refusal's code and text go into the HTTP record
    bool filesRefusals = true; // refusals are filed
    bool takes10002 = false;   // 10002 is success
    int kind = kKind;          // the send type echoed (0 for requests that take none)
};

// The values differ from one another so that the expected texts show which field ended up where.
// "call-1" and "4711" come back in the comment and praise signals, "owner" as the target of a user
// timeline and "me" as the author of a published post.
DynamicRequestData request()
{
    DynamicRequestData data;
    data.strStatusId = QStringLiteral("4711");
    data.strStatusUid = QStringLiteral("owner");
    data.strParam23 = QStringLiteral("call-1");
    data.strParam1 = QStringLiteral("me");
    data.strNick = QStringLiteral("Me");
    data.strContent = QStringLiteral("text");
    data.strCount = QStringLiteral("10");
    return data;
}

// Same call as a user timeline, told apart by the flag and the topic id. The user id is cleared,
// so the "t7" reported by the signal can come only from the topic.
DynamicRequestData topicTimeline()
{
    DynamicRequestData data = request();
    data.nFlag = DynamicRequestData::TopicTimeline;
    data.strStatusUid.clear();
    data.strTopicId = QStringLiteral("t7");
    return data;
}

// Builds the table that envelope, statuses and unreadReply cross with their cases. A request added
// here gets rows in all three, so its flags must describe each envelope case, not just the
// success.
QList<Road> roads()
{
    QList<Road> list;
    // Appends a Road with default flags and returns a reference into the list so the caller can
    // adjust them. Use the reference before the next append, which may move the elements; every
    // caller below does so.
    auto add = [&list](const char *name, const char *signal, const char *reader, Call call) -> Road & {
        Road road;
        road.name = name;
        road.signal = signal;
        road.reader = reader;
        road.call = std::move(call);
        list << road;
        return list.last();
    };
    // Answers read in the reply slot: no reader, nothing filed for a reply that cannot be read.
    auto inlineAnswer = [&](const char *name, const char *signal, bool resCode, bool needsData, Call call) {
        // With a null reader the envelope rows expect no DEBUG line for an empty body.
        Road &road = add(name, signal, nullptr, std::move(call));
        road.resCode = resCode;
        road.needsData = needsData;
        // Only unusable replies go unfiled. filesRefusals keeps its default, so code 7 is still
        // expected as a business error for these requests.
        road.filesBad = false;
    };
    add("publish", "signal_publishDynamicDone", "resolveJsonPublishDynamic",
        [](HttpDynamicFun *f) { f->publishDynamic(request(), kKind); });
    inlineAnswer("praise", "signal_praiseDynamicDone", true, false,
                 [](HttpDynamicFun *f) { f->praiseDynamic(request(), kKind); });
    // The two flags are resCode and needsData: a refusal puts no code into the HTTP record, and
    // {"code":0} without data is a failure.
    inlineAnswer("query admin", "signal_queryForumAdminFinished", false, true,
                 [](HttpDynamicFun *f) { f->queryForumAdmin(); });
    // Neither flag is set: {"code":0} is enough for success, and a refusal shows up only as a
    // business error.
    inlineAnswer("black list", "signal_addForumBlackListFinished", false, false,
                 [](HttpDynamicFun *f) { f->addForumBlackList(QStringLiteral("4711"), 30); });
    inlineAnswer("cancel praise", "signal_cancelPraiseDone", true, false,
                 [](HttpDynamicFun *f) { f->cancelPraise(request(), kKind); });
    add("comment", "signal_commentDynamicDone", "resolveJsonCommentDynamic",
        [](HttpDynamicFun *f) { f->commentDynamic(request(), kKind); });
    inlineAnswer("delete comment", "signal_deleteCommentDone", true, false,
                 [](HttpDynamicFun *f) { f->deleteComment(request(), kKind); });
    // Deleting a post that is already gone answers 10002, which counts as done here; for the other
    // requests in the table 10002 is a refusal. No data is needed either way.
    Road &destroy = add("delete post", "signal_deleteDynamicDone", "resolveJsonDeleteDynamic",
                        [](HttpDynamicFun *f) { f->deleteDynamic(request(), kKind); });
    destroy.needsData = false;
    destroy.takes10002 = true;
    add("comment list", "signal_getCommentContentDone", "resolveJsonGetCommentContent",
        [](HttpDynamicFun *f) { f->getCommentContent(request(), kKind); });
    // Shares its signal and resolver with the topic timeline below; only the request's flag and
    // ids differ.
    add("user timeline", "signal_getDynamicDone", "resolveJsonGetDynamic",
        [](HttpDynamicFun *f) { f->getDynamic(request(), kKind); })
        .inBlack = true;
    add("topic timeline", "signal_getDynamicDone", "resolveJsonGetDynamic",
        [](HttpDynamicFun *f) { f->getDynamic(topicTimeline(), kKind); })
        .inBlack = true;
    add("single post", "signal_getDynamicByIdDone", "resolveJsonGetDynamicById",
        [](HttpDynamicFun *f) { f->getDynamicById(request(), kKind); });
    // This call takes no send type, so signal_inblack is expected to carry 0 instead of kKind.
    Road &essence = add("essence", "signal_getForumEssenseStatusFinished", "resolveJsonGetForumEssenseStatus",
                        [](HttpDynamicFun *f) { f->getForumEssenseStatus(request()); });
    essence.inBlack = true;
    essence.kind = 0;
    add("home timeline", "signal_getHomeTimelineFinished", "resolveJsonGetHomeTimeline",
        [](HttpDynamicFun *f) { f->getHomeTimeline(request(), false, kKind); })
        .inBlack = true;
    // With dataOptional the "no data" case becomes a success, so nothing is filed for it although
    // filesBad stays true.
    Road &hot = add("hot posts", "signal_getHotStatusDone", "resolveJsonGetHotStatus",
                    [](HttpDynamicFun *f) { f->getHotStatus(request(), kKind); });
    hot.inBlack = true;
    hot.dataOptional = true;
    add("hot topics", "signal_getHotTopicsDone", "resolveJsonGetHotTopics",
        [](HttpDynamicFun *f) { f->getHotTopics(request(), kKind); })
        .inBlack = true;
    // No reply makes this request file a business error: both filing flags are off. A refusal
    // still reaches the HTTP record, because resCode keeps its default.
    Road &latestId = add("latest id", "signal_getLatestStatusIdDone", "resolveJsonGetLatestStatusId",
                         [](HttpDynamicFun *f) { f->getLatestStatusId(true, kKind); });
    latestId.inBlack = true;
    latestId.dataOptional = true;
    latestId.filesBad = false;
    latestId.filesRefusals = false;
    // Has no inBlack, so 1024 is expected as a refusal on the request's own signal, recorded and
    // filed with code 1024.
    add("latest topics", "signal_getLatestTopicDone", "resolveJsonGetLatestTopic",
        [](HttpDynamicFun *f) { f->getLatestTopic(false, kKind); })
        .dataOptional = true;
    add("notices", "signal_getNoticeContentDone", "resolveJsonGetNoticeContent",
        [](HttpDynamicFun *f) { f->getNoticeContent(request(), kKind); })
        .inBlack = true;
    // The one request for which the statuses rows expect no signal_UserAuthorityError on 490.
    inlineAnswer("notice count", "signal_getNoticeCountDone", true, true,
                 [](HttpDynamicFun *f) { f->getNoticeCount(kKind); });
    add("square", "signal_getSquareListFinished", "resolveJsonGetSquareList",
        [](HttpDynamicFun *f) { f->getSquareList(request(), true, kKind); })
        .inBlack = true;
    add("classifications", "signal_getTopicClassDone", "resolveJsonGetTopicClassifyList",
        [](HttpDynamicFun *f) { f->getTopicClassifyList(true, kKind); });
    add("topics of a class", "signal_getTopicListByIdDone", "resolveJsonGetTopicListById",
        [](HttpDynamicFun *f) { f->getTopicListById(request(), QStringLiteral("c9"), kKind); });
    return list;
}

// Lines at WARN or above: the feed's tables name none.
int warningsAndErrors(LogCapture *log)
{
    // Relies on the level values rising with severity, so one comparison covers warnings and
    // everything above them.
    int count = 0;
    for (const LogCapture::Line &line : log->lines())
        count += line.level >= LogLine::Warn ? 1 : 0;
    return count;
}

// A reply whose body decodes past the reply cap, and one that cannot be decoded.
LoopbackReply overCapReply()
{
    // 5 * 1024 * 1024 spaces are 5242880 bytes once decoded but shrink to a small gzip body, so it
    // is the decoded size that meets the cap. If the cap is raised to that size or more, this body
    // has to grow with it.
    LoopbackReply reply = RequestTestBench::reply(200, TestCompression::gzip(QByteArray(5 * 1024 * 1024, ' ')));
    // Without this header the body would be taken as plain bytes and nothing would be decoded.
    reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    return reply;
}

// A good reply, gzipped, whose check sum no longer matches.
LoopbackReply undecodableReply()
{
    // The content is a valid success envelope, so a failure in these rows can come only from the
    // decoding.
    QByteArray body = TestCompression::gzip(QByteArray("{\"code\":0,\"data\":{}}"));
    // A gzip stream ends with a four-byte CRC-32 and a four-byte length, so the eighth byte from
    // the end is the first of the check sum. XOR with 0xFF flips all its bits and therefore
    // changes it whatever its value was.
    body[body.size() - 8] = char(body.at(body.size() - 8) ^ 0xFF);
    LoopbackReply reply = RequestTestBench::reply(200, body);
    reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    return reply;
}

// Log texts that stand for the two sign-on calls: statuses expects this one once on 302 and the
// next once on 480, envelope expects neither.
const QString kRefreshLine = QStringLiteral("CPassportLoginServer::ManualRefreshAuthID return direct.");
const QString kOverdueLine = QStringLiteral("CPassportLoginServer::UserOverdue return direct.");

// Lists the ids in order and stars an item only when both sticky flags are set, as in "1*,2*,2,3".
// An item with just one of the flags set appears without a star and fails the comparison.
QString idsOf(const QList<DynamicResponseData> &items)
{
    QStringList parts;
    for (const DynamicResponseData &item : items)
        parts << item.strId + (item.bSticky && item.bSticky2 ? QStringLiteral("*") : QString());
    return parts.join(QLatin1Char(','));
}

// The type has to be named by the caller, since it cannot be deduced. A QVariant holding something
// else yields a default T, so a changed signal argument appears as empty fields in the summary.
// The index must lie within the list.
template <typename T>
T arg(const QList<QVariant> &args, int index)
{
    return args.at(index).value<T>();
}

} // namespace

// Each test function with a _data partner runs once per row of that partner, all rows sharing one
// bench. The object under test is new in every row, so state can carry over only through the bench
// and static settings such as the session's default timeout.
class TestHttpDynamicReplies : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before everything else. If the loopback server does not start, Qt Test skips the
    // test functions, so none of them reports misleading failures.
    void initTestCase() { QVERIFY(bench.start()); }
    // Qt Test calls this before every data row, not just every function. The exact counts below,
    // such as one exchange or one request, hold only if nothing from the previous row is left in
    // the bench.
    void init() { bench.reset(); }
    // Called after every row, also after one that failed part of the way through.
    void cleanup() { bench.finish(); }
    void envelope_data();
    void envelope();
    void statuses_data();
    void statuses();
    void failureCodes_data();
    void failureCodes();
    void payloads_data();
    void payloads();
    void refusal_isFiledWithTheRequest();
    void emptyReply_logsItsResolver();
    void unreadReply_failsWithTheFrameLineOnly_data();
    void unreadReply_failsWithTheFrameLineOnly();
    void noAnswer_writeIsSentOnce();

private:
    // Holds the loopback server, the captured log, and the lists of HTTP records and business
    // errors that the tests read.
    RequestTestBench bench;
};

// Every request crossed with the reply envelope's rows, as a user of the module
// sees them: the one signal, the HTTP record (one per request, with the
// refusal's code and text where the reader records them), the business error
// with its detail, the one send, no sign-on call, and the log: only a reader's
// DEBUG line for an empty reply, nothing at WARN or above.
void TestHttpDynamicReplies::envelope_data()
{
    // The values streamed in at the end of the loop must follow this order and these types
    // exactly, because Qt Test checks them only at run time.
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("resCode");   // the HTTP record's, empty for none
    QTest::addColumn<QString>("errorText"); // the HTTP record's
    // -1 is needed as "none" because 0 is a real value here: an unusable reply is filed with code
    // 0.
    QTest::addColumn<int>("filedCode");     // the business error's code, -1 for none
    QTest::addColumn<QString>("detail");    // the business error's detail
    QTest::addColumn<QString>("emptyLine"); // the DEBUG line, empty for none

    struct Case
    {
        const char *name;
        QByteArray body;
        int code;        // the reply's "code" where it is an integer
        // Serves both as the HTTP record's error text and as the business error's detail; which of
        // them is expected depends on the flags of the Road.
        QString excerpt; // what a record shows of the reply
    };
    // Each body isolates one decision of a reply reader. "code as text" and "code 0.0" differ only
    // in the JSON type of the zero, and the text one has to fail.
    const Case cases[] = {
        {"empty", QByteArray(), 0, QString()},
        {"not json", QByteArray("<html>oops</html>"), 0, QStringLiteral("<html>oops</html>")},
        // A null root is a reply without "code": nothing recorded, nothing filed.
        {"null root", QByteArray("null"), 0, QString()},
        {"code as text", QByteArray("{\"code\":\"0\",\"data\":{}}"), 0, QString()},
        {"code 0.0", QByteArray("{\"code\":0.0,\"data\":{}}"), 0, QString()},
        {"code 7", QByteArray("{\"code\":7,\"data\":{}}"), 7, QStringLiteral("{\"code\":7,\"data\":{}}")},
        // Without "msg" the records show the reply with its values masked.
        {"code 7 with a value", QByteArray("{\"code\":7,\"data\":{\"mobile\":\"13800000000\"}}"), 7,
         QStringLiteral("{\"code\":7,\"data\":{\"mobile\":\"***\"}}")},
        {"code 7 with msg", QByteArray("{\"code\":7,\"msg\":\"no\"}"), 7, QStringLiteral("no")},
        {"code 1024", QByteArray("{\"code\":1024,\"data\":{}}"), 1024,
         QStringLiteral("{\"code\":1024,\"data\":{}}")},
        {"code 10002", QByteArray("{\"code\":10002}"), 10002, QStringLiteral("{\"code\":10002}")},
        {"no data", QByteArray("{\"code\":0}"), 0, QStringLiteral("{\"code\":0}")},
        {"success", QByteArray("{\"code\":0,\"data\":{}}"), 0, QString()},
    };
    // 23 requests times 12 cases give 276 rows. The expectation is worked out from the request's
    // flags, not written row by row.
    for (const Road &road : roads()) {
        for (const Case &c : cases) {
            // Held as a QByteArray so that == compares the characters; on two char pointers it
            // would compare addresses.
            const QByteArray name(c.name);
            QString signal = QString::fromLatin1(road.signal);
            // These defaults are already the full expectation for "empty", "null root" and "code
            // as text", which match no branch below: a failure on the request's own signal with
            // nothing recorded or filed.
            bool succeeded = false;
            bool refused = false;  // the server refused: "code" not 0
            bool filedBad = false; // a reply that could not be used is filed
            if (name == "not json") {
                filedBad = road.filesBad;
            } else if (name == "code 0.0" || name == "success") {
                // 0.0 is a JSON number equal to 0, and both bodies carry a data object, so every
                // request succeeds.
                succeeded = true;
            } else if (name.startsWith("code 7")) {
                // The prefix covers three cases: the bare refusal, the one with a value to mask
                // and the one with "msg".
                refused = true;
            } else if (name == "code 1024") {
                // With signal_inblack nothing is refused, so neither the HTTP record nor the
                // business errors get an entry. succeeded stays false but is not looked at, as
                // envelope compares the send type in that case.
                if (road.inBlack)
                    signal = QStringLiteral("signal_inblack");
                else
                    refused = true;
            } else if (name == "code 10002") {
                succeeded = road.takes10002;
                refused = !road.takes10002;
            } else if (name == "no data") {
                // Three outcomes: praise needs no data and succeeds, hot posts needs it but
                // accepts its absence and succeeds, publish fails.
                succeeded = !road.needsData || road.dataOptional;
                // Evaluated after succeeded, on which it depends: for publish the failure is filed
                // with code 0 and the detail {"code":0}, for query admin it is not filed.
                filedBad = !succeeded && road.filesBad;
            }
            // Only a refusal puts a code into the HTTP record. An unusable reply leaves it empty
            // even where a business error is filed.
            const bool recorded = refused && road.resCode;
            // Reads as: a filed refusal gives its code, a filed unusable reply gives 0, anything
            // else -1. Code 7 on publish gives 7, on latest id -1, and "not json" on publish gives
            // 0.
            const int filedCode = refused && road.filesRefusals ? c.code : filedBad ? 0 : -1;
            // The line is put together from the resolver's name, so renaming a resolver also means
            // changing its entry in roads().
            const QString emptyLine = name == "empty" && road.reader
                ? QStringLiteral("HttpDynamicFun::%1 strJson.isEmpty").arg(QLatin1String(road.reader))
                : QString();
            // The row name is a temporary, which is fine because Qt Test copies it. The excerpt
            // goes in twice, each time only where a record is expected to show it.
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(road.name), QLatin1String(c.name))))
                << road.call << c.body << signal << succeeded << road.kind
                << (recorded ? QString::number(c.code) : QString()) << (recorded ? c.excerpt : QString()) << filedCode
                << (filedCode < 0 ? QString() : c.excerpt)
                << emptyLine;
        }
    }
}

// Runs one row in the order a caller would see it: the signal first, then the object's release,
// then the records and log lines left behind.
void TestHttpDynamicReplies::envelope()
{
    QFETCH(Call, call);
    QFETCH(QByteArray, body);
    QFETCH(QString, signal);
    QFETCH(bool, succeeded);
    QFETCH(int, kind);
    QFETCH(QString, resCode);
    QFETCH(QString, errorText);
    QFETCH(int, filedCode);
    QFETCH(QString, detail);
    QFETCH(QString, emptyLine);
    // Must be in place before the call, since the server answers with whatever default it has when
    // the request arrives.
    bench.server.setDefaultReply(RequestTestBench::reply(200, body));
    // Created on the heap and not deleted here: the object releases itself once it is finished,
    // and released() checks that. An object on the stack would be destroyed a second time.
    auto *object = new HttpDynamicFun;
    // Attached before the call so that a signal sent straight from it would be recorded too.
    AllSignalsSpy spy(object);
    call(object);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    QCOMPARE(spy.only(), signal);
    // A copy of the recorded arguments, so it stays valid after the object is gone.
    const QList<QVariant> args = spy.spy(signal.toLatin1().constData()).first();
    // The first argument means different things: the send type for signal_inblack, the success
    // flag for the others. Essence expects 0 here, the other requests 3.
    if (signal == QLatin1String("signal_inblack"))
        QCOMPARE(args.at(0).toInt(), kind);
    else
        QCOMPARE(args.at(0).toBool(), succeeded);
    // Polled rather than checked once, because the release may come only after the signal, when
    // the event loop runs again.
    QTRY_VERIFY(spy.released());
    QCOMPARE(bench.server.requests().size(), 1);

    // An HTTP record is expected for every reply, usable or not. Its status stays 200 and its
    // network error 0 even for a refusal, which appears only in resCode and errorText.
    QCOMPARE(bench.exchanges.size(), 1);
    const HttpExchangeRecord &exchange = bench.exchanges.first();
    QCOMPARE(exchange.status, 200);
    QCOMPARE(exchange.networkError, 0);
    QCOMPARE(exchange.errorCode, QString());
    QCOMPARE(exchange.resCode, resCode);
    QCOMPARE(exchange.errorText, errorText);

    // The size is checked before first() is called, which must not be used on an empty list.
    QCOMPARE(bench.businessErrors.size(), filedCode < 0 ? 0 : 1);
    if (filedCode >= 0) {
        const BusinessErrorRecord &record = bench.businessErrors.first();
        // These three texts are the same for every request; only the code and the message vary
        // with the row.
        QCOMPARE(record.serverErrorCode, QStringLiteral("pelto-forum-20001"));
        QCOMPARE(record.module, QStringLiteral("forum"));
        QCOMPARE(record.activity, QStringLiteral("Forum/colleaguecircle"));
        QCOMPARE(record.code, filedCode);
        QCOMPARE(record.message, detail);
    }

    LogCapture *log = bench.log();
    // The short text matches the line of whichever resolver wrote it, so a second line from a
    // wrong resolver is noticed. The check after it ties the single line to the expected resolver.
    QCOMPARE(log->count(LogLine::Debug, QStringLiteral("strJson.isEmpty")), emptyLine.isEmpty() ? 0 : 1);
    if (!emptyLine.isEmpty())
        QCOMPARE(log->count(LogLine::Debug, emptyLine), 1);
    QCOMPARE(log->count(0, kRefreshLine) + log->count(0, kOverdueLine), 0);
    // On failure all captured lines are printed, as the count alone would not tell which one was
    // too much.
    QVERIFY2(warningsAndErrors(log) == 0, qPrintable(log->texts().join(QLatin1Char('\n'))));
}

// Every request crossed with the statuses of the reply slots' table and the
// answers that never come: the failure signal (and "490" where the slot tells
// it), the sign-on holder's call on 302 and 480, one send, one HTTP record
// with the status (and Qt's error where the reply carries one), no business
// error and no line at WARN or above. A request the session gives up on
// records Qt's cancel error, never a time-out text of its own.
void TestHttpDynamicReplies::statuses_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<LoopbackReply>("reply");
    // The reply of the "session gives up" case comes after 900 ms while the session waits 200, so
    // the time-out has to win.
    QTest::addColumn<int>("sessionTimeoutMs"); // 0: the normal one
    QTest::addColumn<bool>("authorityError");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<int>("overdue");
    QTest::addColumn<int>("recordedStatus");
    // Most cases accept any Qt error, since which one is reported is up to Qt. Only 302, which Qt
    // does not treat as an error, and the cancelled request name an exact value.
    QTest::addColumn<int>("networkError"); // -1: any but none

    struct Case
    {
        const char *name;
        LoopbackReply reply;
        int sessionTimeoutMs;
        int networkError;
    };
    // A body that would succeed with status 200, so every failure in these rows is caused by the
    // status or the missing answer. It also shows that the body of a failing status is not taken
    // as a result.
    const QByteArray good("{\"code\":0,\"data\":{}}");
    const Case cases[] = {
        {"302", RequestTestBench::reply(302, good), 0, 0},
        {"413", RequestTestBench::reply(413, good), 0, -1},
        {"480", RequestTestBench::reply(480, good), 0, -1},
        {"490", RequestTestBench::reply(490, good), 0, -1},
        {"500", RequestTestBench::reply(500, good), 0, -1},
        {"999", RequestTestBench::reply(999, good), 0, -1},
        {"connection dropped", RequestTestBench::dropped(), 0, -1},
        {"session gives up", RequestTestBench::reply(200, good, 900), 200, int(QNetworkReply::OperationCanceledError)},
    };
    // 23 requests times 8 cases give 184 rows.
    for (const Road &road : roads()) {
        const QString signal = QString::fromLatin1(road.signal);
        for (const Case &c : cases) {
            const QByteArray name(c.name);
            // Without an answer there is no status to record, so 0 is expected for the dropped
            // connection and the time-out, although the delayed reply itself is set up with 200.
            const int status = c.reply.dropConnection || c.sessionTimeoutMs ? 0 : c.reply.status;
            // The three comparisons on the name give the side effects: 490 adds the authority
            // signal except for the notice count, 302 expects one refresh line and 480 one overdue
            // line.
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(road.name), QLatin1String(c.name))))
                << road.call << signal << c.reply << c.sessionTimeoutMs
                << (name == "490" && signal != QLatin1String("signal_getNoticeCountDone")) << (name == "302" ? 1 : 0)
                << (name == "480" ? 1 : 0) << status << c.networkError;
        }
    }
}

// Differs from envelope in waiting for the release instead of for one signal, because 490 may
// bring two.
void TestHttpDynamicReplies::statuses()
{
    QFETCH(Call, call);
    QFETCH(QString, signal);
    QFETCH(LoopbackReply, reply);
    QFETCH(int, sessionTimeoutMs);
    QFETCH(bool, authorityError);
    QFETCH(int, refreshes);
    QFETCH(int, overdue);
    QFETCH(int, recordedStatus);
    QFETCH(int, networkError);
    // Has to be set before the object sends anything; 0 leaves the current default alone.
    if (sessionTimeoutMs)
        CHttpSession::setDefaultTimeout(sessionTimeoutMs);
    bench.server.setDefaultReply(reply);
    auto *object = new HttpDynamicFun;
    AllSignalsSpy spy(object);
    call(object);
    QTRY_VERIFY(spy.released());
    // Runs the event loop a little longer so that a signal, resend or log line arriving late is
    // still counted by the exact checks below.
    QTest::qWait(20);
    QSignalSpy &result = spy.spy(signal.toLatin1().constData());
    // The failure must be reported exactly once on the request's own signal, also when the
    // authority signal is sent as well.
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(0).toBool(), false);
    QSignalSpy &authority = spy.spy("signal_UserAuthorityError");
    QCOMPARE(authority.size(), authorityError ? 1 : 0);
    if (authorityError)
        QCOMPARE(authority.first().at(0).toString(), QStringLiteral("490"));
    // Compares the number of all signals, so one that no check above names makes the row fail too.
    QCOMPARE(spy.total(), authorityError ? 2 : 1);
    // Sent once; Qt's own transport opens a new connection once for a request
    // whose connection closed before any answer.
    const int seen = bench.server.requests().size();
    QVERIFY2(seen == 1 || (reply.dropConnection && seen == 2), qPrintable(QString::number(seen)));

    LogCapture *log = bench.log();
    QCOMPARE(log->count(0, kRefreshLine), refreshes);
    QCOMPARE(log->count(0, kOverdueLine), overdue);
    // One record and attempt 1 are expected even where the server saw two connections, because the
    // transport's repeat happens below the session.
    QCOMPARE(bench.exchanges.size(), 1);
    const HttpExchangeRecord &exchange = bench.exchanges.first();
    QCOMPARE(exchange.attempt, 1);
    QCOMPARE(exchange.status, recordedStatus);
    QCOMPARE(exchange.resCode, QString());
    QCOMPARE(exchange.errorCode, QString());
    // Follows the column's rule: a negative value accepts any error but none, other values must
    // match exactly.
    if (networkError < 0)
        QVERIFY(exchange.networkError != 0);
    else
        QCOMPARE(exchange.networkError, networkError);
    // Qt's error text goes with Qt's error.
    QCOMPARE(exchange.errorText.isEmpty(), exchange.networkError == 0);
    // The literal is Chinese for "timed out". It is read as UTF-8 explicitly, so the result does
    // not depend on the platform's local encoding.
    QVERIFY2(!exchange.errorText.contains(QString::fromUtf8("超时")), qPrintable(exchange.errorText));
    // Failures of the transport or the status belong in the HTTP record only; business errors are
    // for replies that were read.
    QVERIFY(bench.businessErrors.isEmpty());
    QVERIFY2(warningsAndErrors(log) == 0, qPrintable(log->texts().join(QLatin1Char('\n'))));
}

// Pins the numeric code a failing result carries. The mapping is not the same for every request,
// so a row must not be copied from one request to another without checking.
void TestHttpDynamicReplies::failureCodes_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("signal");
    // Position of the code among the signal's arguments. It is 1 in every row here, right after
    // the success flag.
    QTest::addColumn<int>("codeIndex");
    QTest::addColumn<LoopbackReply>("reply");
    QTest::addColumn<int>("code");

    const Call publish = [](HttpDynamicFun *f) { f->publishDynamic(request(), kKind); };
    const Call comment = [](HttpDynamicFun *f) { f->commentDynamic(request(), kKind); };
    const Call praise = [](HttpDynamicFun *f) { f->praiseDynamic(request(), kKind); };
    const Call cancel = [](HttpDynamicFun *f) { f->cancelPraise(request(), kKind); };
    const Call uncomment = [](HttpDynamicFun *f) { f->deleteComment(request(), kKind); };
    // Two shorthands: ok gives a 200 reply with the given body, status gives a success body under
    // another status, so that only the status can cause the failure.
    auto ok = [](const QByteArray &body) { return RequestTestBench::reply(200, body); };
    auto status = [](int value) { return RequestTestBench::reply(value, "{\"code\":0,\"data\":{}}"); };
    const char *published = "signal_publishDynamicDone";
    const char *commented = "signal_commentDynamicDone";
    const char *praised = "signal_praiseDynamicDone";
    const char *cancelled = "signal_cancelPraiseDone";
    const char *uncommented = "signal_deleteCommentDone";

    // A dropped connection gives 0 for publish, but 10001 for cancel praise further down.
    QTest::newRow("publish, dropped") << publish << published << 1 << RequestTestBench::dropped() << 0;
    // Publish passes 500 and 480 through as they are, while 413 becomes 10003 and 302 becomes
    // 10001.
    QTest::newRow("publish, 500") << publish << published << 1 << status(500) << 500;
    QTest::newRow("publish, 480") << publish << published << 1 << status(480) << 480;
    QTest::newRow("publish, 413") << publish << published << 1 << status(413) << 10003;
    QTest::newRow("publish, 302") << publish << published << 1 << status(302) << 10001;
    // A refusal hands on the server's own code. Publish has no blacklist signal, so 1024 arrives
    // here like any other.
    QTest::newRow("publish, refused") << publish << published << 1 << ok("{\"code\":1024}") << 1024;
    // From here on publish gets replies that cannot be used, and whatever the reason they all end
    // in 10001.
    QTest::newRow("publish, not json") << publish << published << 1 << ok("x") << 10001;
    QTest::newRow("publish, no data") << publish << published << 1 << ok("{\"code\":0}") << 10001;
    QTest::newRow("publish, code text") << publish << published << 1 << ok("{\"code\":\"0\"}") << 10001;
    QTest::newRow("publish, null root") << publish << published << 1 << ok("null") << 10001;
    QTest::newRow("publish, over its cap") << publish << published << 1 << overCapReply() << 10001;
    QTest::newRow("publish, undecodable") << publish << published << 1 << undecodableReply() << 10001;
    // Unlike publish, a comment turns 500 into 10001, yet it still passes 999 through two rows
    // below.
    QTest::newRow("comment, 500") << comment << commented << 1 << status(500) << 10001;
    QTest::newRow("comment, 413") << comment << commented << 1 << status(413) << 10003;
    QTest::newRow("comment, 999") << comment << commented << 1 << status(999) << 999;
    QTest::newRow("comment, refused") << comment << commented << 1 << ok("{\"code\":3005}") << 3005;
    QTest::newRow("comment, no data") << comment << commented << 1 << ok("{\"code\":0}") << 10001;
    QTest::newRow("comment, undecodable") << comment << commented << 1 << undecodableReply() << 10001;
    QTest::newRow("praise, 999") << praise << praised << 1 << status(999) << 999;
    // Praise has no special code for 413: it gives 10001 where publish and comment give 10003.
    QTest::newRow("praise, 413") << praise << praised << 1 << status(413) << 10001;
    QTest::newRow("praise, refused") << praise << praised << 1 << ok("{\"code\":12}") << 12;
    QTest::newRow("praise, code text") << praise << praised << 1 << ok("{\"code\":\"0\"}") << 10001;
    QTest::newRow("cancel, 999") << cancel << cancelled << 1 << status(999) << 999;
    QTest::newRow("cancel, dropped") << cancel << cancelled << 1 << RequestTestBench::dropped() << 10001;
    QTest::newRow("cancel, refused") << cancel << cancelled << 1 << ok("{\"code\":4}") << 4;
    // Deleting a comment reports -1 where the others use 10001; only a refusal brings the server's
    // code, here 5.
    QTest::newRow("delete comment, code text") << uncomment << uncommented << 1 << ok("{\"code\":\"0\"}") << -1;
    QTest::newRow("delete comment, 302") << uncomment << uncommented << 1 << status(302) << -1;
    QTest::newRow("delete comment, refused") << uncomment << uncommented << 1 << ok("{\"code\":5}") << 5;
    QTest::newRow("delete comment, not json") << uncomment << uncommented << 1 << ok("<x>") << -1;
}

// Checks just the flag and the code of the result signal; signal totals, records and log lines are
// covered by the other tests.
void TestHttpDynamicReplies::failureCodes()
{
    QFETCH(Call, call);
    QFETCH(QString, signal);
    QFETCH(int, codeIndex);
    QFETCH(LoopbackReply, reply);
    QFETCH(int, code);
    bench.server.setDefaultReply(reply);
    auto *object = new HttpDynamicFun;
    AllSignalsSpy spy(object);
    call(object);
    // The result is read only after the object is gone. The spy keeps its recorded arguments, and
    // by then a repeated signal would have been counted.
    QTRY_VERIFY(spy.released());
    QSignalSpy &result = spy.spy(signal.toLatin1().constData());
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(0).toBool(), false);
    QCOMPARE(result.first().at(codeIndex).toInt(), code);
}

// Every row reduces the arguments of one signal to a text joined with ";" and compares it with the
// expected one. An empty field still leaves its separator, so "false;1024;3;;;0;;;" shows exactly
// which fields are blank.
void TestHttpDynamicReplies::payloads_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<Summary>("summary");
    QTest::addColumn<QString>("expected");

    const Call comment = [](HttpDynamicFun *f) { f->commentDynamic(request(), kKind); };
    // The first five fields are the plain arguments, the last three come from the record at index
    // 5: comment id, creation time and comment text.
    const Summary commented = [](const QList<QVariant> &a) {
        const DynamicResponseData item = arg<DynamicResponseData>(a, 5);
        return QStringList{a.at(0).toString(), a.at(1).toString(), a.at(2).toString(), a.at(3).toString(),
                           a.at(4).toString(), item.strCommentId, item.strCreateTime, item.strComment}
            .join(QLatin1Char(';'));
    };
    // The server sends numbers and the record holds texts: 57 becomes "57", and 900.7 loses its
    // fraction and becomes "900".
    QTest::newRow("comment completed") << comment << QByteArray("{\"code\":0,\"data\":{\"cmtId\":57,\"createTime\":900.7}}")
                                       << "signal_commentDynamicDone" << commented
                                       << "true;0;3;call-1;4711;57;900;text";
    // After a refusal the record still carries the comment's text, so the last field is "text"
    // while id and time are empty.
    QTest::newRow("comment refused keeps the comment")
        << comment << QByteArray("{\"code\":3005}") << "signal_commentDynamicDone" << commented
        << "false;3005;3;call-1;4711;;;text";
    // Differs from the refusal above: the code is 10001 and the comment's text is missing too, but
    // the call id and the post id are still there.
    QTest::newRow("comment without data names the request")
        << comment << QByteArray("{\"code\":0}") << "signal_commentDynamicDone" << commented
        << "false;10001;3;call-1;4711;;;";

    const Call publish = [](HttpDynamicFun *f) {
        // request() sets no title, so it is added here to show that it reaches the resulting
        // record.
        DynamicRequestData data = request();
        data.strTitle = QStringLiteral("T");
        f->publishDynamic(data, kKind);
    };
    const Summary published = [](const QList<QVariant> &a) {
        const DynamicResponseData item = arg<DynamicResponseData>(a, 3);
        return QStringList{a.at(0).toString(), a.at(1).toString(), a.at(2).toString(), item.strId,
                           item.strCreateTime, QString::number(item.nReadCount), item.strContent, item.strTitle,
                           item.strUid}
            .join(QLatin1Char(';'));
    };
    // The creation time 1700000000123 needs more than 32 bits and must arrive with every digit.
    // The id and the time come from the reply; the content, the title and the author match what
    // was sent.
    QTest::newRow("publish completed")
        << publish << QByteArray("{\"code\":0,\"data\":{\"statusId\":91,\"createTime\":1700000000123}}")
        << "signal_publishDynamicDone" << published << "true;0;3;91;1700000000123;0;text;T;me";
    QTest::newRow("publish refused") << publish << QByteArray("{\"code\":1024}") << "signal_publishDynamicDone"
                                     << published << "false;1024;3;;;0;;;";

    QTest::newRow("praise")
        << Call([](HttpDynamicFun *f) { f->praiseDynamic(request(), kKind); })
        << QByteArray("{\"code\":0,\"id\":12,\"countPraise\":3}") << "signal_praiseDynamicDone"
        << Summary([](const QList<QVariant> &a) {
               // Joins all arguments without choosing any, so an added, removed or reordered
               // argument changes the text.
               QStringList parts;
               for (const QVariant &v : a)
                   parts << v.toString();
               return parts.join(QLatin1Char(';'));
           })
        << "true;0;call-1;4711;3;12;3";
    // The last field is the praise count, which falls back to 0 when the reply has none; the 3
    // before it is the send type.
    QTest::newRow("cancel praise without a count")
        << Call([](HttpDynamicFun *f) { f->cancelPraise(request(), kKind); }) << QByteArray("{\"code\":0}")
        << "signal_cancelPraiseDone" << Summary([](const QList<QVariant> &a) {
               QStringList parts;
               for (const QVariant &v : a)
                   parts << v.toString();
               return parts.join(QLatin1Char(';'));
           })
        << "true;0;call-1;4711;3;0";
    // Joins string lists with "|" because toString() gives nothing for a list of several entries.
    // The exact type is tested as well, since a plain QString also counts as convertible to a
    // list.
    const Summary plain = [](const QList<QVariant> &a) {
        QStringList parts;
        for (const QVariant &v : a)
            parts << (v.canConvert<QStringList>() && v.userType() == QMetaType::QStringList
                          ? v.toStringList().join(QLatin1Char('|'))
                          : v.toString());
        return parts.join(QLatin1Char(';'));
    };
    // Here the post id comes before the call id, the reverse of the praise signals.
    QTest::newRow("delete comment") << Call([](HttpDynamicFun *f) { f->deleteComment(request(), kKind); })
                                    << QByteArray("{\"code\":0}") << "signal_deleteCommentDone" << plain
                                    << "true;0;4711;call-1;3";
    QTest::newRow("delete post already deleted") << Call([](HttpDynamicFun *f) { f->deleteDynamic(request(), kKind); })
                                                 << QByteArray("{\"code\":10002}") << "signal_deleteDynamicDone"
                                                 << plain << "true;4711;3";
    QTest::newRow("notice count") << Call([](HttpDynamicFun *f) { f->getNoticeCount(kKind); })
                                  << QByteArray("{\"code\":0,\"data\":{\"countNotice\":4,\"imgId\":\"im\"}}")
                                  << "signal_getNoticeCountDone" << plain << "true;4;3;im";
    // On failure the count is 0 and the image id empty, but the send type is still reported.
    QTest::newRow("notice count refused") << Call([](HttpDynamicFun *f) { f->getNoticeCount(kKind); })
                                          << QByteArray("{\"code\":7}") << "signal_getNoticeCountDone" << plain
                                          << "false;0;3;";
    // A data object without "topics" is a success with an empty list, hence nothing after the
    // semicolon.
    QTest::newRow("forum admin, no topics") << Call([](HttpDynamicFun *f) { f->queryForumAdmin(); })
                                            << QByteArray("{\"code\":0,\"data\":{}}")
                                            << "signal_queryForumAdminFinished" << plain << "true;";
    // The empty object in the list is dropped and the number 7 is turned into text, so four
    // entries become "a|b|7".
    QTest::newRow("forum admin topics")
        << Call([](HttpDynamicFun *f) { f->queryForumAdmin(); })
        << QByteArray("{\"code\":0,\"data\":{\"topics\":[\"a\",\"b\",{},7]}}") << "signal_queryForumAdminFinished"
        << plain << "true;a|b|7";
    QTest::newRow("black list") << Call([](HttpDynamicFun *f) { f->addForumBlackList(QStringLiteral("1"), 0); })
                                << QByteArray("{\"code\":0}") << "signal_addForumBlackListFinished" << plain << "true";

    // One body for six list requests. It holds both "stickyStatuses" (ids 1 and 2) and
    // "stickyStatus" (id 5), so the ids in a result tell which one was read. Id 2 is also an
    // ordinary post, which shows that repeated ids are kept.
    const QByteArray lists =
        "{\"code\":0,\"data\":{\"name\":\"N\",\"desc\":\"D\",\"photoid\":\"ph\",\"topicPic\":7,\"partakeNum\":12,"
        "\"admin\":[{\"userId\":\"a\"}],"
        "\"stickyStatuses\":[{\"_id\":1,\"isForum\":true,\"audited\":1},{\"_id\":2}],"
        "\"stickyStatus\":[{\"_id\":5,\"title\":\"T\",\"isForum\":true,\"topics\":[5]}],"
        "\"statuses\":[{\"_id\":2},{\"_id\":3,\"isForum\":true,\"audited\":1,\"title\":\"T\"}]}}";
    const Summary timeline = [](const QList<QVariant> &a) {
        const QList<DynamicResponseData> items = arg<QList<DynamicResponseData>>(a, 4);
        const TopicData header = arg<TopicData>(a, 5);
        // Two digits per post, the forum flag and then the audit state, so "11" is an audited
        // forum post.
        QStringList forum;
        for (const DynamicResponseData &item : items)
            forum << QString::number(item.bForum) + QString::number(item.nAudited);
        // The request type is an enum and is cast to int to get a readable number: 2 for the topic
        // timeline, 0 for the user's.
        return QStringList{a.at(0).toString(), a.at(1).toString(),
                           QString::number(int(a.at(2).value<DynamicRequestData::DynamicReqType>())),
                           a.at(3).toString(), idsOf(items), forum.join(QLatin1Char(',')), header.strId,
                           header.strName, header.strPhotoId2, header.strText4,
                           QString::number(header.nPartakeNum), a.at(6).toString()}
            .join(QLatin1Char(';'));
    };
    // Sticky post 1 has isForum and audited set in the body, yet its pair is "00"; only the
    // ordinary post 3 yields "11". The header's "t7" is not in the body and matches the request's
    // topic, while N, ph, 7 and 12 are read from the reply.
    QTest::newRow("topic timeline") << Call([](HttpDynamicFun *f) { f->getDynamic(topicTimeline(), kKind); }) << lists
                                    << "signal_getDynamicDone" << timeline
                                    << "true;t7;2;3;1*,2*,2,3;00,00,00,11;t7;N;ph;7;12;0";
    // Same body, but a user timeline leaves the topic header empty and its participant count at 0,
    // although the reply contains them.
    QTest::newRow("user timeline has no header")
        << Call([](HttpDynamicFun *f) { f->getDynamic(request(), kKind); }) << lists << "signal_getDynamicDone"
        << timeline << "true;owner;0;3;1*,2*,2,3;00,00,00,11;;;;;0;0";
    QTest::newRow("user timeline refused") << Call([](HttpDynamicFun *f) { f->getDynamic(request(), kKind); })
                                           << QByteArray("{\"code\":5}") << "signal_getDynamicDone" << timeline
                                           << "false;owner;0;3;;;;;;;0;0";

    // The post list is the last argument of each signal using this, at whatever index that is, so
    // one summary serves signals of different length.
    const Summary posts = [](const QList<QVariant> &a) {
        const int index = a.size() - 1;
        const QList<DynamicResponseData> items = arg<QList<DynamicResponseData>>(a, index);
        QStringList details;
        for (const DynamicResponseData &item : items)
            details << item.strTitle + QLatin1Char('/') + QString::number(item.bForum) + QLatin1Char('/')
                           + item.strTopicId;
        return QStringList{a.at(0).toString(), idsOf(items), details.join(QLatin1Char(','))}.join(QLatin1Char(';'));
    };
    // Reads "stickyStatus", so 5 comes first and starred. Post 3 keeps its forum flag but its
    // title "T" does not appear, unlike in the home timeline below.
    QTest::newRow("hot posts") << Call([](HttpDynamicFun *f) { f->getHotStatus(request(), kKind); }) << lists
                               << "signal_getHotStatusDone" << posts << "true;5*,2,3;/0/,/0/,/1/";
    QTest::newRow("hot posts without data") << Call([](HttpDynamicFun *f) { f->getHotStatus(request(), kKind); })
                                            << QByteArray("{\"code\":0}") << "signal_getHotStatusDone" << posts
                                            << "true;;";
    // Neither sticky list shows up: only the ordinary posts 2 and 3 remain, the latter with title
    // and forum flag.
    QTest::newRow("home timeline ignores sticky")
        << Call([](HttpDynamicFun *f) { f->getHomeTimeline(request(), true, kKind); }) << lists
        << "signal_getHomeTimelineFinished" << posts << "true;2,3;/0/,T/1/";
    // The sticky post keeps its title and topic, giving "T/0/5", but its forum flag is 0 although
    // the body sets isForum.
    QTest::newRow("essence reads stickyStatus")
        << Call([](HttpDynamicFun *f) { f->getForumEssenseStatus(request()); }) << lists
        << "signal_getForumEssenseStatusFinished" << posts << "true;5*,2,3;T/0/5,/0/,T/1/";
    // Takes the plural list, so 1 and 2 are starred and post 5 is absent. The second, unstarred 2
    // is the ordinary post.
    QTest::newRow("square reads stickyStatuses")
        << Call([](HttpDynamicFun *f) { f->getSquareList(request(), false, kKind); }) << lists
        << "signal_getSquareListFinished" << posts << "true;1*,2*,2,3;/0/,/0/,/0/,T/1/";
    // Notices carry their id as "statusId", not "_id", and it must end up in the same record
    // field.
    QTest::newRow("notices") << Call([](HttpDynamicFun *f) { f->getNoticeContent(request(), kKind); })
                             << QByteArray("{\"code\":0,\"data\":{\"notices\":[{\"statusId\":8},{\"statusId\":9}]}}")
                             << "signal_getNoticeContentDone" << posts << "true;8,9;/0/,/0/";
    // The data object is there but has no list, which gives an empty success. Compare the
    // envelope's "no data" row, where the whole object is missing and the request fails.
    QTest::newRow("notices without list") << Call([](HttpDynamicFun *f) { f->getNoticeContent(request(), kKind); })
                                          << QByteArray("{\"code\":0,\"data\":{}}") << "signal_getNoticeContentDone"
                                          << posts << "true;;";

    // replyCMTId decides whether the reply fields are filled: comment 1 has 0 and gives "1>"
    // although it has a uid, comment 2 answers another one and gives "2>yY".
    QTest::newRow("comment list")
        << Call([](HttpDynamicFun *f) { f->getCommentContent(request(), kKind); })
        << QByteArray("{\"code\":0,\"data\":{\"comments\":[{\"_id\":1,\"replyCMTId\":0,\"uid\":\"x\"},"
                      "{\"_id\":2,\"replyCMTId\":1,\"uid\":\"y\",\"nick\":\"Y\"}]}}")
        << "signal_getCommentContentDone" << Summary([](const QList<QVariant> &a) {
               QStringList parts;
               for (const DynamicResponseData &item : arg<QList<DynamicResponseData>>(a, 5))
                   parts << item.strCommentId + QLatin1Char('>') + item.strReplyUid + item.strReplyNick;
               return QStringList{a.at(0).toString(), a.at(1).toString(), a.at(2).toString(), a.at(3).toString(),
                                  a.at(4).toString(), parts.join(QLatin1Char(','))}
                   .join(QLatin1Char(';'));
           })
        << "true;call-1;4711;3;owner;1>,2>yY";

    const Summary single = [](const QList<QVariant> &a) {
        const DynamicResponseData item = arg<DynamicResponseData>(a, 2);
        return QStringList{a.at(0).toString(), a.at(1).toString(), item.strId, QString::number(item.bForum),
                           item.strTopicId, QString::number(item.listCommentItems.size())}
            .join(QLatin1Char(';'));
    };
    // Called with send type 1. The body has no isForum, yet the post is expected to come out as a
    // forum post, with topic 8 and one comment.
    QTest::newRow("single post as forum")
        << Call([](HttpDynamicFun *f) { f->getDynamicById(request(), 1); })
        << QByteArray("{\"code\":0,\"data\":{\"_id\":4711,\"topics\":[\"8\"],\"comments\":[{\"_id\":1}]}}")
        << "signal_getDynamicByIdDone" << single << "true;1;4711;1;8;1";
    // Even with nothing read from the reply, the record carries the requested id, so a receiver
    // can tell which post failed.
    QTest::newRow("single post failure names the post")
        << Call([](HttpDynamicFun *f) { f->getDynamicById(request(), kKind); }) << QByteArray("{\"code\":1024}")
        << "signal_getDynamicByIdDone" << single << "false;3;4711;0;;0";
    // 3000000000 is above 2147483647, the largest signed 32-bit value, so reading it through an
    // int would spoil it.
    QTest::newRow("latest id beyond 32 bits")
        << Call([](HttpDynamicFun *f) { f->getLatestStatusId(false, kKind); })
        << QByteArray("{\"code\":0,\"data\":{\"statusId\":3000000000}}") << "signal_getLatestStatusIdDone"
        << Summary([](const QList<QVariant> &a) {
               return a.at(0).toString() + QLatin1Char(';') + a.at(1).toString() + QLatin1Char(';')
                      + QString::number(arg<DynamicResponseData>(a, 2).nLatestStatusId);
           })
        << "true;3;3000000000";

    // Expands each list into one part per entry, so an empty list adds no part at all. A topic is
    // written as id@class/recommended.
    const Summary topicList = [](const QList<QVariant> &a) {
        QStringList parts;
        for (const QVariant &v : a) {
            // The exact type is compared so that only a real topic list is expanded; everything
            // else falls through to the branches below.
            if (v.canConvert<QList<TopicData>>() && v.userType() == qMetaTypeId<QList<TopicData>>()) {
                for (const TopicData &topic : v.value<QList<TopicData>>())
                    parts << topic.strId + QLatin1Char('@') + topic.strClassifyId + QLatin1Char('/')
                                 + QString::number(topic.bRecommended);
            } else if (v.userType() == qMetaTypeId<QList<TopicClassData>>()) {
                for (const TopicClassData &c : v.value<QList<TopicClassData>>())
                    parts << QStringLiteral("class ") + c.strId + QLatin1Char(' ') + c.strName;
            } else {
                parts << v.toString();
            }
        }
        return parts.join(QLatin1Char(';'));
    };
    const QByteArray topics = "{\"code\":0,\"data\":{\"topics\":[{\"_id\":1,\"recommended\":1},{\"_id\":2}]}}";
    // Hot topics get the class "none", and the recommended flag stays 0 although the body sets it
    // for topic 1.
    QTest::newRow("hot topics") << Call([](HttpDynamicFun *f) { f->getHotTopics(request(), kKind); }) << topics
                                << "signal_getHotTopicsDone" << topicList << "true;3;1@none/0;2@none/0";
    // Same body, but the class is empty here instead of "none".
    QTest::newRow("latest topics") << Call([](HttpDynamicFun *f) { f->getLatestTopic(true, kKind); }) << topics
                                   << "signal_getLatestTopicDone" << topicList << "true;3;1@/0;2@/0";
    // Just "true;3": the empty topic list leaves no trailing separator, unlike in the posts
    // summary.
    QTest::newRow("latest topics without data") << Call([](HttpDynamicFun *f) { f->getLatestTopic(true, kKind); })
                                                << QByteArray("{\"code\":0}") << "signal_getLatestTopicDone"
                                                << topicList << "true;3";
    // The only list that takes over the recommended flag: topic 1 gives 1, topic 2 without it
    // gives 0. The class "c9" comes from the call, not from the reply.
    QTest::newRow("topics of a class")
        << Call([](HttpDynamicFun *f) { f->getTopicListById(request(), QStringLiteral("c9"), kKind); }) << topics
        << "signal_getTopicListByIdDone" << topicList << "true;c9;3;1@c9/1;2@c9/0";
    // Nested topics come out as a flat list after the classes, each with its parent's id: topic 1
    // of class 4 is "1@4/0". Class 5 has no topicList and still appears as a class.
    QTest::newRow("classifications")
        << Call([](HttpDynamicFun *f) { f->getTopicClassifyList(true, kKind); })
        << QByteArray("{\"code\":0,\"data\":{\"classifyList\":[{\"_id\":4,\"name\":\"A\",\"topicList\":[{\"_id\":1}]},"
                      "{\"_id\":5,\"name\":\"B\"}]}}")
        << "signal_getTopicClassDone" << topicList << "true;3;class 4 A;class 5 B;1@4/0";
}

void TestHttpDynamicReplies::payloads()
{
    QFETCH(Call, call);
    QFETCH(QByteArray, body);
    QFETCH(QString, signal);
    QFETCH(Summary, summary);
    QFETCH(QString, expected);
    bench.server.setDefaultReply(RequestTestBench::reply(200, body));
    auto *object = new HttpDynamicFun;
    AllSignalsSpy spy(object);
    call(object);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    QCOMPARE(spy.only(), signal);
    // Summarised from the spy's copy, so it makes no difference whether the object has been
    // released by now.
    QCOMPARE(summary(spy.spy(signal.toLatin1().constData()).first()), expected);
    QTRY_VERIFY(spy.released());
}

// Follows a single refusal to its business error and checks the one field envelope leaves out, the
// address of the request.
void TestHttpDynamicReplies::refusal_isFiledWithTheRequest()
{
    bench.server.setDefaultReply(RequestTestBench::reply(200, "{\"code\":7,\"msg\":\"no\"}"));
    auto *object = new HttpDynamicFun;
    AllSignalsSpy spy(object);
    object->getHomeTimeline(request(), false, kKind);
    QVERIFY(spy.waitForOne());
    QCOMPARE(bench.businessErrors.size(), 1);
    const BusinessErrorRecord record = bench.businessErrors.first();
    QCOMPARE(record.serverErrorCode, QStringLiteral("pelto-forum-20001"));
    QCOMPARE(record.code, 7);
    QCOMPARE(record.message, QStringLiteral("no"));
    // Only the end is compared, as the part before it belongs to the loopback server.
    QVERIFY(record.interfaceUrl.endsWith(QStringLiteral("/center/status/homeTimeline.do")));
}

// Writes the resolver's name out in full, whereas envelope builds the same line from the table.
void TestHttpDynamicReplies::emptyReply_logsItsResolver()
{
    bench.server.setDefaultReply(RequestTestBench::reply(200, QByteArray()));
    auto *object = new HttpDynamicFun;
    AllSignalsSpy spy(object);
    object->getHomeTimeline(request(), false, kKind);
    QVERIFY(spy.waitForOne());
    QCOMPARE(spy.only(), QStringLiteral("signal_getHomeTimelineFinished"));
    QVERIFY(bench.log()->waitFor(2, QStringLiteral("HttpDynamicFun::resolveJsonGetHomeTimeline strJson.isEmpty")));
}

// A reply the session cannot read (over its cap, or a body that cannot be
// decoded) is no empty reply: every request fails once with the frame's own
// ERROR line and its HTTP record, and no reader writes its empty-reply line.
void TestHttpDynamicReplies::unreadReply_failsWithTheFrameLineOnly_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<LoopbackReply>("reply");
    QTest::addColumn<QString>("why"); // the frame's text in its line and the HTTP record

    // Works on a copy extended by two requests that are not in roads(). Only their name, signal
    // and call are set, because the rows below read nothing else.
    QList<Road> readers = roads();
    Road search;
    search.name = "topic search";
    search.signal = "signal_searchTopicDone";
    search.call = [](HttpDynamicFun *f) { f->searchTopic(request(), QStringLiteral("k"), kKind); };
    Road refresh;
    refresh.name = "batch refresh";
    refresh.signal = "signal_updateDynamicDone";
    refresh.call = [](HttpDynamicFun *f) { f->updateDynamic(request(), kKind); };
    readers << search << refresh;
    // Built from the limit's constant, so the expected text follows when the limit changes.
    const QString overCap = QStringLiteral("reply larger than %1 bytes, aborted").arg(HttpRequestRow::kDefaultReplyLimit);
    const QString undecodable = QStringLiteral("reply body cannot be decoded");
    for (const Road &road : readers) {
        // addRow formats its name in printf style, so road.name must be a valid C string for every
        // entry, the two added ones included.
        QTest::addRow("%s, over its cap", road.name) << road.call << QString::fromLatin1(road.signal) << overCapReply()
                                                    << overCap;
        QTest::addRow("%s, undecodable", road.name) << road.call << QString::fromLatin1(road.signal)
                                                   << undecodableReply() << undecodable;
    }
}

void TestHttpDynamicReplies::unreadReply_failsWithTheFrameLineOnly()
{
    QFETCH(Call, call);
    QFETCH(QString, signal);
    QFETCH(LoopbackReply, reply);
    QFETCH(QString, why);
    bench.server.setDefaultReply(reply);
    auto *object = new HttpDynamicFun;
    AllSignalsSpy spy(object);
    call(object);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    QCOMPARE(spy.only(), signal);
    QCOMPARE(spy.spy(signal.toLatin1().constData()).first().at(0).toBool(), false);
    QTRY_VERIFY(spy.released());
    // Counted after the release: a reply that could not be read must not lead to a second send.
    QCOMPARE(bench.server.requests().size(), 1);

    QCOMPARE(bench.exchanges.size(), 1);
    const HttpExchangeRecord &exchange = bench.exchanges.first();
    // The status is still 200, because the answer did arrive and only its body was given up. The
    // reason is in errorText alone.
    QCOMPARE(exchange.status, 200);
    QCOMPARE(exchange.resCode, QString());
    QCOMPARE(exchange.errorText, why);
    QVERIFY(bench.businessErrors.isEmpty());

    LogCapture *log = bench.log();
    // The log line is the record's text followed by ", not read", so both have to change together.
    QCOMPARE(log->count(LogLine::Error, why + QStringLiteral(", not read")), 1);
    QVERIFY2(log->count(0, QStringLiteral("strJson.isEmpty")) == 0, qPrintable(log->texts().join(QLatin1Char('\n'))));
}

void TestHttpDynamicReplies::noAnswer_writeIsSentOnce()
{
    // The session gives up after 300 ms while the answer is held back for 3000, so the request
    // ends without one.
    CHttpSession::setDefaultTimeout(300);
    bench.server.setDefaultReply(RequestTestBench::reply(200, "{\"code\":0,\"data\":{}}", 3000));
    auto *object = new HttpDynamicFun;
    AllSignalsSpy spy(object);
    object->commentDynamic(request(), kKind);
    // 2500 ms lies between the two times: long enough for the session's time-out, but over before
    // the delayed answer. A release seen here cannot have been caused by that answer.
    QTRY_VERIFY_WITH_TIMEOUT(spy.released(), 2500);
    QSignalSpy &done = spy.spy("signal_commentDynamicDone");
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).toBool(), false);
    // To the caller a comment without an answer looks like one with an unusable reply: both give
    // 10001.
    QCOMPARE(done.first().at(1).toInt(), 10001);
    QCOMPARE(spy.total(), 1);
    // A write is sent once, also when its answer does not come.
    QCOMPARE(bench.requestsTo(QStringLiteral("/center/status/addComment.do")).size(), 1);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below it for the test slots to be found.
FRIENDMGR_TEST_MAIN(TestHttpDynamicReplies)
#include "tst_httpdynamicreplies.moc"
