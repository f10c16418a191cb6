// The followed-people and @-me requests against the loopback server: path and
// body of every request, the result of every status and reply shape with its
// status line (and no HTTP record, business error or sign-on call), the
// receipt's re-posts, both roads of a time-out and the readers' field mapping.

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "env/LogLine.h"
#include "http/HttpAtMe.h"
#include "http/HttpConernOperation.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/HttpMonitorHooks.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

using Call = std::function<QObject *()>;

LoopbackReply reply(int status, const QByteArray &body, int delayMs = 0)
{
    LoopbackReply r;
    r.status = status;
    r.body = body;
    r.delayMs = delayMs;
    r.dropConnection = status == 0;
    return r;
}

// Every signal the object emitted, as "name(args)" texts, kept beyond the object.
struct Emitted {
    QStringList lines;
    QList<ConcernPeopleData> messages;

    void watch(QObject *object)
    {
        if (auto *c = qobject_cast<HttpConernOperation *>(object)) {
            QObject::connect(c, &HttpConernOperation::signal_operateConcernPeopleFinished,
                             [this](bool ok, const QStringList &jids, int type) {
                                 lines << QString("operate(%1,%2,%3)").arg(ok).arg(jids.join('|')).arg(type);
                             });
            QObject::connect(c, &HttpConernOperation::signal_queryConcernPeopleListFinished,
                             [this](bool ok, const QStringList &jids, const QString &version) {
                                 lines << QString("people(%1,%2,%3)").arg(ok).arg(jids.join('|'), version);
                             });
            QObject::connect(c, &HttpConernOperation::signal_queryConcernMessageListFinished,
                             [this](bool ok, const QList<ConcernPeopleData> &list) {
                                 messages = list;
                                 lines << QString("messages(%1,%2)").arg(ok).arg(list.size());
                             });
            QObject::connect(c, &HttpConernOperation::signal_deleteConcernMessageFinished,
                             [this](bool ok, const QString &id) { lines << QString("delete(%1,%2)").arg(ok).arg(id); });
            QObject::connect(c, &HttpConernOperation::signal_queryConcernTopSessionsFinished,
                             [this](bool ok, const QStringList &at, const QStringList &attention) {
                                 lines << QString("top(%1,%2,%3)").arg(ok).arg(at.join('|'), attention.join('|'));
                             });
        }
        if (auto *a = qobject_cast<HttpAtMe *>(object)) {
            QObject::connect(a, &HttpAtMe::signal_queryAtMeMessageListFinished,
                             [this](bool ok, const QList<ConcernPeopleData> &list) {
                                 messages = list;
                                 lines << QString("atList(%1,%2)").arg(ok).arg(list.size());
                             });
            QObject::connect(a, &HttpAtMe::signal_deleteAtMeMessageFinished,
                             [this](bool ok, const QString &id) { lines << QString("atDelete(%1,%2)").arg(ok).arg(id); });
        }
    }
};

// The calls of both classes by name, so tables can name them.
QObject *start(const QString &call, Emitted &emitted)
{
    auto *concern = new HttpConernOperation;
    auto *atMe = new HttpAtMe;
    QObject *used = call.startsWith("at") ? static_cast<QObject *>(atMe) : concern;
    delete (used == concern ? static_cast<QObject *>(atMe) : concern);
    emitted.watch(used);
    if (call == "operate")
        concern->operateConcernPeople({"u1@im.x", "u2@im.x"}, 1);
    else if (call == "operateNone")
        concern->operateConcernPeople({}, 2);
    else if (call == "people")
        concern->queryConcernPeopleList("17");
    else if (call == "peopleAmp")
        concern->queryConcernPeopleList("1&x=2");
    else if (call == "messages")
        concern->queryConcernMessageList(1700000000000LL, 20);
    else if (call == "receipt")
        concern->sendConcernMessageList("s1:3,s2:5");
    else if (call == "deleteOne")
        concern->deleteConcernMsg(3, "m 1");
    else if (call == "deleteAll")
        concern->deleteConcernMsg(1, "ignored");
    else if (call == "top")
        concern->queryConcernTopSessions();
    else if (call == "atList")
        atMe->queryAtMeMessageList(5, 30);
    else if (call == "atReceipt")
        atMe->sendAtMeMessageList("a,b");
    else if (call == "atDeleteOne")
        atMe->deleteAtMeMessage(1, "room@muc");
    else if (call == "atDeleteAll")
        atMe->deleteAtMeMessage(2, "room@muc");
    return used;
}

QString pathOf(const QString &call)
{
    static const QHash<QString, QString> paths{
        {"operate", "/center/attention/attentionPeople.do"},
        {"operateNone", "/center/attention/attentionPeople.do"},
        {"people", "/center/attention/queryAttentionPeople.do"},
        {"peopleAmp", "/center/attention/queryAttentionPeople.do"},
        {"messages", "/center/attention/queryAttentionMessage.do"},
        {"receipt", "/center/attention/attentionSessionReceipt.do"},
        {"deleteOne", "/center/attention/deleteAttentionMessage.do"},
        {"deleteAll", "/center/attention/deleteAttentionMessage.do"},
        {"top", "/center/attention/topSessions.do"},
        {"atList", "/center/at/queryAtMessage.do"},
        {"atReceipt", "/center/at/atSessionReceipt.do"},
        {"atDeleteOne", "/center/at/removeAtMessage.do"},
        {"atDeleteAll", "/center/at/removeAtMessage.do"},
    };
    return paths.value(call);
}

// The label of a reply slot's status line, as its slot table gives it ("" for none).
QString labelOf(const QString &call)
{
    static const QHash<QString, QString> labels{
        {"operate", "slot_operateConcernPeopleFinished,httpStatusCode="},
        {"operateNone", "slot_operateConcernPeopleFinished,httpStatusCode="},
        {"people", "slot_queryConcernPeopleListFinished,httpStatusCode="},
        {"peopleAmp", "slot_queryConcernPeopleListFinished,httpStatusCode="},
        {"messages", "slot_queryConcernMessageListFinished,httpStatusCode="},
        {"top", "slot_queryConcernTopSessionsFinished,httpStatusCode="},
        {"atList", "slot_queryAtMeMessageListFinished,httpStatusCode="},
        {"atReceipt", "slot_sendAtMeMessageListFinished,httpStatusCode="},
        {"atDeleteOne", "slot_deleteAtMeMessage,httpStatusCode="},
        {"atDeleteAll", "slot_deleteAtMeMessage,httpStatusCode="},
    };
    return labels.value(call);
}

// How a request ends without an answer: the session's own abort, or the
// object's own timer firing first.
enum class Road { SessionAbort, OwnTimer };

} // namespace

Q_DECLARE_METATYPE(Road)

class TestHttpConernOperation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wire_pathAndBody_data();
    void wire_pathAndBody();
    void results_data();
    void results();
    void receipt_refusedIsPostedAgainSilently_data();
    void receipt_refusedIsPostedAgainSilently();
    void timeout_oneFailureAndLateReplyDropped_data();
    void timeout_oneFailureAndLateReplyDropped();
    void readers_mapFields();

private:
    QStringList run(const QString &call, Emitted &emitted, Road road = Road::SessionAbort);
    // DEBUG lines whose text is exactly this.
    int debugLines(const QString &text);
    // Nothing of the monitor or the sign-on holder: these requests file no record,
    // no business error, and call the sign-on holder for no status.
    void verifyNothingFiled();

    LoopbackHttpServer m_server;
    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
    LogCapture *m_log = nullptr;
    QList<HttpExchangeRecord> m_exchanges;
    QList<BusinessErrorRecord> m_businessErrors;
};

void TestHttpConernOperation::initTestCase()
{
    QVERIFY(m_server.listen());
    QVERIFY(LoopbackCatalogue::pointAt(m_server.port()));
}

void TestHttpConernOperation::init()
{
    m_host = new TestHostContext;
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_holder = new CPassportLoginServer;
    m_host->context().setPassportLoginServer(m_holder);
    m_log = new LogCapture(&m_host->context());
    m_server.clearRequests();
    m_server.setDefaultReply(reply(200, "{\"code\":0}"));
    CHttpSession::setDefaultTimeout(10000);
    m_exchanges.clear();
    m_businessErrors.clear();
    HttpMonitorHooks::setExchangeHandler([this](const HttpExchangeRecord &record) { m_exchanges << record; });
    HttpMonitorHooks::setBusinessErrorHandler([this](const BusinessErrorRecord &record) { m_businessErrors << record; });
}

void TestHttpConernOperation::cleanup()
{
    HttpMonitorHooks::setExchangeHandler(nullptr);
    HttpMonitorHooks::setBusinessErrorHandler(nullptr);
    delete m_log;
    m_log = nullptr;
    delete m_host;
    delete m_holder;
}

QStringList TestHttpConernOperation::run(const QString &call, Emitted &emitted, Road road)
{
    QPointer<QObject> object = start(call, emitted);
    if (road == Road::OwnTimer) {
        // The object's timer fires while the session still waits, as it does
        // when a request waits in the session's queue.
        [&] { QTRY_COMPARE(m_server.requests().size(), 1); }();
        QMetaObject::invokeMethod(object, "slot_timeout");
    }
    [&] { QTRY_VERIFY_WITH_TIMEOUT(object.isNull(), 5000); }();
    QTest::qWait(30);
    return emitted.lines;
}

int TestHttpConernOperation::debugLines(const QString &text)
{
    int found = 0;
    for (const LogCapture::Line &line : m_log->lines()) {
        if (line.level == LogLine::Debug && line.text == text)
            ++found;
    }
    return found;
}

void TestHttpConernOperation::verifyNothingFiled()
{
    m_log->sync();
    QCOMPARE(m_exchanges.size(), 0);
    QCOMPARE(m_businessErrors.size(), 0);
    QCOMPARE(m_log->count(0, "CPassportLoginServer::UserOverdue return direct."), 0);
    QCOMPARE(m_log->count(0, "CPassportLoginServer::ManualRefreshAuthID return direct."), 0);
    // The frame writes no line of its own for these rows.
    QCOMPARE(m_log->count(LogLine::Error, QString()), 0);
}

void TestHttpConernOperation::wire_pathAndBody_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("follow two") << "operate" << QByteArray("userIds=u1%40im.x%2Cu2%40im.x&type=1");
    QTest::newRow("follow none") << "operateNone" << QByteArray("userIds=&type=2");
    QTest::newRow("people list") << "people" << QByteArray("version=17");
    QTest::newRow("people version encoded") << "peopleAmp" << QByteArray("version=1%26x%3D2");
    QTest::newRow("messages") << "messages" << QByteArray("startTime=1700000000000&pageSize=20");
    QTest::newRow("receipt") << "receipt" << QByteArray("sessionId=s1%3A3%2Cs2%3A5&source=pc");
    QTest::newRow("delete one") << "deleteOne" << QByteArray("type=3&msg=m%201");
    QTest::newRow("delete by type") << "deleteAll" << QByteArray("type=1");
    QTest::newRow("top sessions") << "top" << QByteArray("");
    QTest::newRow("at list") << "atList" << QByteArray("startTime=5&pageSize=30");
    QTest::newRow("at receipt") << "atReceipt" << QByteArray("sessionId=a%2Cb&source=pc");
    QTest::newRow("at remove one") << "atDeleteOne" << QByteArray("type=1&sessionId=room%40muc");
    QTest::newRow("at remove by type") << "atDeleteAll" << QByteArray("type=2");
}

void TestHttpConernOperation::wire_pathAndBody()
{
    QFETCH(QString, call);
    QFETCH(QByteArray, body);
    Emitted emitted;
    run(call, emitted);
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest seen = m_server.requests().first();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.path, pathOf(call));
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(seen.body, body);
}

void TestHttpConernOperation::results_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char *name, const QString &call, int status, const QByteArray &body,
                        const QString &expected) {
        QTest::newRow(name) << call << status << body << (expected.isEmpty() ? QStringList() : QStringList{expected});
    };
    row("follow ok", "operate", 200, "{\"code\":0}", "operate(1,u1@im.x|u2@im.x,1)");
    row("follow without code", "operate", 200, "{}", "operate(1,u1@im.x|u2@im.x,1)");
    row("follow refused reports type 3", "operate", 200, "{\"code\":5}", "operate(0,u1@im.x|u2@im.x,3)");
    row("follow 500 keeps type", "operate", 500, "{\"code\":5}", "operate(0,u1@im.x|u2@im.x,1)");
    row("follow 480", "operate", 480, "", "operate(0,u1@im.x|u2@im.x,1)");
    row("follow 302", "operate", 302, "", "operate(0,u1@im.x|u2@im.x,1)");
    row("follow dropped", "operate", 0, "", "operate(0,u1@im.x|u2@im.x,1)");
    row("follow empty body", "operate", 200, "", "operate(0,u1@im.x|u2@im.x,1)");
    row("follow not JSON", "operate", 200, "<html>", "operate(0,u1@im.x|u2@im.x,1)");
    row("follow code as text", "operate", 200, "{\"code\":\"0\"}", "operate(0,u1@im.x|u2@im.x,1)");
    row("people ok", "people", 200, "{\"code\":0,\"data\":{\"version\":42,\"userIdList\":[\"a\",\"b\"]}}",
        "people(1,a|b,42)");
    row("people unchanged 10001", "people", 200, "{\"code\":10001}", "people(1,,17)");
    row("people unchanged 10001 reads no data", "people", 200,
        "{\"code\":10001,\"data\":{\"version\":42,\"userIdList\":[\"a\"]}}", "people(1,,17)");
    row("people 480", "people", 480, "{\"code\":0}", "people(0,,17)");
    row("people refused", "people", 200, "{\"code\":3}", "people(0,,17)");
    row("people data no object", "people", 200, "{\"code\":0,\"data\":[1]}", "people(0,,17)");
    row("people list no array", "people", 200, "{\"code\":0,\"data\":{\"version\":1,\"userIdList\":{}}}",
        "people(0,,17)");
    row("messages two", "messages", 200, "{\"code\":0,\"data\":[{\"seq\":1},{\"seq\":2}]}", "messages(1,2)");
    row("messages skips non-object", "messages", 200, "{\"code\":0,\"data\":[{\"seq\":1},7,\"x\"]}", "messages(1,1)");
    row("messages data no array", "messages", 200, "{\"code\":0,\"data\":{\"seq\":1}}", "messages(0,0)");
    row("messages top level array", "messages", 200, "[{\"seq\":1}]", "messages(0,0)");
    row("messages refused", "messages", 200, "{\"code\":1,\"data\":[{}]}", "messages(0,0)");
    row("delete one ok", "deleteOne", 200, "{\"code\":0}", "delete(1,m 1)");
    row("delete by type has no id", "deleteAll", 200, "{\"code\":0}", "delete(1,)");
    row("delete 404", "deleteOne", 404, "", "delete(0,m 1)");
    row("delete 480", "deleteOne", 480, "", "delete(0,m 1)");
    row("top both", "top", 200, "{\"code\":0,\"data\":{\"at\":[\"s1\"],\"attention\":[\"s2\",\"s3\"]}}",
        "top(1,s1,s2|s3)");
    row("top attention only", "top", 200, "{\"code\":0,\"data\":{\"attention\":[\"s2\"]}}", "top(1,,s2)");
    row("top data no object", "top", 200, "{\"code\":0,\"data\":\"x\"}", "top(1,,)");
    row("top refused", "top", 200, "{\"code\":2,\"data\":{\"at\":[\"s1\"]}}", "top(0,,)");
    row("top 302", "top", 302, "", "top(0,,)");
    row("receipt ok emits nothing", "receipt", 200, "{\"code\":0}", "");
    row("receipt 500 emits nothing", "receipt", 500, "", "");
    row("receipt 480 emits nothing", "receipt", 480, "", "");
    row("at receipt 302 emits nothing", "atReceipt", 302, "", "");
    row("at list ok", "atList", 200, "{\"code\":0,\"data\":[{\"creator\":\"u\"}]}", "atList(1,1)");
    row("at list refused", "atList", 200, "{\"code\":9}", "atList(0,0)");
    row("at list 302", "atList", 302, "", "atList(0,0)");
    row("at remove one ok", "atDeleteOne", 200, "{\"code\":0}", "atDelete(1,room@muc)");
    row("at remove by type fails", "atDeleteAll", 200, "{\"code\":1}", "atDelete(0,)");
    row("at remove 480", "atDeleteOne", 480, "", "atDelete(0,room@muc)");
}

void TestHttpConernOperation::results()
{
    QFETCH(QString, call);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);
    m_server.enqueue(pathOf(call), reply(status, body));
    Emitted emitted;
    QCOMPARE(run(call, emitted), expected);
    // Qt itself may retry a dropped connection.
    if (status != 0)
        QCOMPARE(m_server.requests().size(), 1);
    verifyNothingFiled();
    // One status line, labelled as the slot table gives it; the status text is
    // empty without an answer.
    const QString label = labelOf(call);
    QCOMPARE(debugLines(label + (status ? QString::number(status) : QString())), 1);
    QCOMPARE(m_log->count(LogLine::Debug, "httpStatusCode="), label.isEmpty() ? 0 : 1);
    QCOMPARE(m_log->count(0, "enter fun slot_ReplyTimeOut"), 0);
    // One post, one entry line.
    QCOMPARE(m_log->count(LogLine::Debug, "Entry Http"), 1);
}

void TestHttpConernOperation::receipt_refusedIsPostedAgainSilently_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QList<int>>("codes"); // the server's "code" for each post, the last one repeating
    QTest::addColumn<int>("posts");
    const QList<QPair<const char *, QString>> calls{{"followed people", "receipt"}, {"at me", "atReceipt"}};
    for (const auto &entry : calls) {
        QTest::addRow("%s, refused every time", entry.first) << entry.second << QList<int>{4} << 3;
        QTest::addRow("%s, accepted on the third post", entry.first) << entry.second << QList<int>{4, 4, 0} << 3;
        QTest::addRow("%s, accepted on the second post", entry.first) << entry.second << QList<int>{4, 0} << 2;
        QTest::addRow("%s, accepted at once", entry.first) << entry.second << QList<int>{0} << 1;
    }
}

// A refused receipt is posted again, 3 posts at most, and emits nothing; each
// post writes its entry line and each reply its status line, in that order.
void TestHttpConernOperation::receipt_refusedIsPostedAgainSilently()
{
    QFETCH(QString, call);
    QFETCH(QList<int>, codes);
    QFETCH(int, posts);
    for (int code : codes)
        m_server.enqueue(pathOf(call), reply(200, QByteArray("{\"code\":") + QByteArray::number(code) + "}"));
    Emitted emitted;
    QCOMPARE(run(call, emitted), QStringList());
    QCOMPARE(m_server.requests().size(), posts);
    for (const LoopbackRequest &seen : m_server.requests())
        QCOMPARE(seen.body, m_server.requests().first().body);
    verifyNothingFiled();

    const QString entryLine = call == "receipt"
        ? QStringLiteral("Entry HttpConernOperation::sendConcernMessageList,strSessionSeqIds:s1:3,s2:5")
        : QStringLiteral("Entry HttpAtMe::sendAtMeMessageList,strSessionSeqIds:a,b");
    const QString statusLine = labelOf(call) + QStringLiteral("200");
    QStringList expected;
    for (int i = 0; i < posts; ++i)
        expected << entryLine << statusLine;
    QStringList seen;
    for (const LogCapture::Line &line : m_log->lines()) {
        const QString file = line.tag.section(QLatin1Char(':'), 0, 0);
        if (line.level == LogLine::Debug && (file == "HttpConernOperation.cpp" || file == "HttpAtMe.cpp"))
            seen << line.text;
    }
    QCOMPARE(seen, expected);
}

void TestHttpConernOperation::timeout_oneFailureAndLateReplyDropped_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<Road>("road");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("operateType");
    const auto rows = [](const char *name, const QString &call, const QStringList &expected, int operateType) {
        QTest::addRow("%s, session abort", name) << call << Road::SessionAbort << expected << operateType;
        QTest::addRow("%s, own timer", name) << call << Road::OwnTimer << expected << operateType;
    };
    rows("operate", "operate", {"operate(0,u1@im.x|u2@im.x,1)"}, 0);
    rows("people", "people", {"people(0,,17)"}, 1);
    rows("messages", "messages", {"messages(0,0)"}, 2);
    rows("receipt", "receipt", {}, 3);
    rows("delete one", "deleteOne", {"delete(0,m 1)"}, 4);
    rows("top sessions", "top", {"top(0,,)"}, 5);
    rows("at list", "atList", {"atList(0,0)"}, 0);
    rows("at receipt", "atReceipt", {}, 1);
    rows("at remove one", "atDeleteOne", {"atDelete(0,room@muc)"}, 2);
}

// The session's abort reaches the reply slot (its status line, status empty);
// the object's own timer runs the time-out (its line with the kind). Neither
// files anything, and the late reply is dropped.
void TestHttpConernOperation::timeout_oneFailureAndLateReplyDropped()
{
    QFETCH(QString, call);
    QFETCH(Road, road);
    QFETCH(QStringList, expected);
    QFETCH(int, operateType);
    if (road == Road::SessionAbort)
        CHttpSession::setDefaultTimeout(150);
    m_server.enqueue(pathOf(call), reply(200, "{\"code\":0,\"data\":[]}", 500));
    Emitted emitted;
    QCOMPARE(run(call, emitted, road), expected);
    QTest::qWait(600);
    QCOMPARE(emitted.lines, expected);
    QCOMPARE(m_server.requests().size(), 1);
    verifyNothingFiled();
    const QString timeoutLine = "enter fun slot_ReplyTimeOut operateType = " + QString::number(operateType);
    const bool own = road == Road::OwnTimer;
    QCOMPARE(m_log->count(0, "enter fun slot_ReplyTimeOut"), own ? 1 : 0);
    QCOMPARE(debugLines(timeoutLine), own ? 1 : 0);
    QCOMPARE(debugLines(labelOf(call)), own ? 0 : 1);
    QCOMPARE(m_log->count(LogLine::Debug, "httpStatusCode="), own || labelOf(call).isEmpty() ? 0 : 1);
}

void TestHttpConernOperation::readers_mapFields()
{
    Json::Value data;
    QVERIFY(SafeJson::parse(QByteArray(R"([{"userId":"u1","creator":"c1","sessionId":"s1","seq":9007199254740993,
        "timeStamp":1700000000001,"timestamp":1700000000002,"body":"hi 你好","read":1,"subType":"txt",
        "burnAfterRead":true},{"seq":"12","read":"x"}])"), data));
    QList<ConcernPeopleData> attention;
    QVERIFY(HttpConernOperation::readMessageList(data, {"userId", "timeStamp", "burnAfterRead"}, &attention));
    QCOMPARE(attention.size(), 2);
    const ConcernPeopleData &first = attention.first();
    QVERIFY(first.concernText1.isEmpty());
    QCOMPARE(first.concernText2, QStringLiteral("u1"));
    QCOMPARE(first.concernText3, QStringLiteral("s1"));
    QCOMPARE(first.concernValue1, 9007199254740993LL);
    QCOMPARE(first.concernValue2, 1700000000001LL);
    QVERIFY(first.concernText4.isEmpty());
    QCOMPARE(first.concernText5, QString::fromUtf8("hi 你好"));
    QCOMPARE(first.concernText6, QStringLiteral("1"));
    QCOMPARE(first.concernText7, QStringLiteral("0"));
    QCOMPARE(first.concernText8, QStringLiteral("txt"));
    QCOMPARE(first.concernNumber, 1);
    // Numbers given as text and missing members read as neutral values.
    QCOMPARE(attention.last().concernValue1, 0LL);
    QCOMPARE(attention.last().concernText6, QStringLiteral("0"));
    QCOMPARE(attention.last().concernNumber, 0);

    QList<ConcernPeopleData> atMe;
    QVERIFY(HttpAtMe::readAtMeMessages(data, &atMe));
    QCOMPARE(atMe.first().concernText2, QStringLiteral("c1"));
    QCOMPARE(atMe.first().concernValue2, 1700000000002LL);
    QCOMPARE(atMe.first().concernNumber, 0); // never read for @-me messages

    Json::Value onlyCamel;
    QVERIFY(SafeJson::parse(QByteArray(R"([{"userId":"u","timeStamp":5}])"), onlyCamel));
    atMe.clear();
    QVERIFY(HttpAtMe::readAtMeMessages(onlyCamel, &atMe));
    QCOMPARE(atMe.first().concernText2, QString());
    QCOMPARE(atMe.first().concernValue2, 0LL);
}

FRIENDMGR_TEST_MAIN(TestHttpConernOperation)
#include "tst_httpconernoperation.moc"
