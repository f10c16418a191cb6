// HttpHistoryMsg against the loopback server: path and body of every request,
// the history's three sends, the readers on the examples and wrong shapes, and
// for every status and time-out of each call its one signal (none for a
// delete), sends, sign-on calls, HTTP records and log lines.

#include <QPointer>
#include <QtTest>

#include <memory>

#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "http/HttpHistoryMsg.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/http/RequestTables.h"
#include "tests/http/RequestTestBench.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

using namespace RequestTables;

namespace {

const QString kSearch = QStringLiteral("/center/message/searchById.do");
const QString kCheck = QStringLiteral("/center/message/checkStatus.do");
const QString kCheckList = QStringLiteral("/center/message/checkMessageStatusList.do");
const QString kDelete = QStringLiteral("/center/message/delete.do");

MessageData message(const QString &id)
{
    MessageData data;
    data.messageId = id;
    return data;
}

// Makes the call named by a table row.
void start(HttpHistoryMsg *object, const QString &request)
{
    if (request == "history")
        object->getServerMessage("s@1", SeqRangeList{SeqRange(5, 9), SeqRange(12, 12)}, "chat");
    else if (request == "bySeq")
        object->deleteMessageBySequence("s@1", "3", "8");
    else if (request == "byList")
        object->deleteMessageBySequenceList("s@1", {"1", "4"});
    else if (request == "byEmptyList")
        object->deleteMessageBySequenceList("s@1", {});
    else if (request == "byTime")
        object->deleteMessageByTime("s@1", "100", "200");
    else if (request == "check")
        object->getNotReceiptMessageSendResult(message("m 1"));
    else
        object->getNotReceiptMsgListSendResult("s@1", {"a", "b"});
}

// The path each call of start() posts to.
QString pathOf(const QString &request)
{
    if (request == "history")
        return kSearch;
    if (request == "bySeq")
        return kDelete;
    if (request == "byList" || request == "byEmptyList")
        return QStringLiteral("/center/message/deleteBySeqList.do");
    if (request == "byTime")
        return QStringLiteral("/center/message/deleteByTime.do");
    return request == "check" ? kCheck : kCheckList;
}

const QString kRefreshLine = QStringLiteral("CPassportLoginServer::ManualRefreshAuthID return direct.");
const QString kOverdueLine = QStringLiteral("CPassportLoginServer::UserOverdue return direct.");

} // namespace

class TestHttpHistoryMsg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wire_pathAndBody_data();
    void wire_pathAndBody();
    void history_sendsAtMostThreeTimes_data();
    void history_sendsAtMostThreeTimes();
    void history_bodies_data();
    void history_bodies();
    void listCheck_data();
    void listCheck();
    void replies_data();
    void replies();
    void history_largeReplyReadWhole();
    void statusOnly_bodyPastTheCapIsNotRead_data();
    void statusOnly_bodyPastTheCapIsNotRead();

private:
    RequestTestBench m_bench;
    LoopbackHttpServer &m_server = m_bench.server;
};

void TestHttpHistoryMsg::initTestCase()
{
    qRegisterMetaType<QList<ServerMessageData>>("QList<ServerMessageData>");
    qRegisterMetaType<MessageData>("MessageData");
    qRegisterMetaType<QMap<QString, bool>>("QMap<QString,bool>");
    QVERIFY(m_bench.start());
}

void TestHttpHistoryMsg::init()
{
    m_bench.reset();
}

void TestHttpHistoryMsg::cleanup()
{
    m_bench.finish();
}

void TestHttpHistoryMsg::wire_pathAndBody_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("history") << "history" << kSearch << QByteArray("sessionId=s%401&seqRegion=5-9%2C12");
    QTest::newRow("delete by sequence") << "bySeq" << kDelete
                                        << QByteArray("sessionId=s%401&startSeq=3&endSeq=8&opResource=pc");
    QTest::newRow("delete by list") << "byList" << "/center/message/deleteBySeqList.do"
                                    << QByteArray("sessionId=s%401&seqList=1%2C4&opResource=pc");
    QTest::newRow("delete by empty list") << "byEmptyList" << "/center/message/deleteBySeqList.do"
                                          << QByteArray("sessionId=s%401&seqList=&opResource=pc");
    QTest::newRow("delete by time") << "byTime" << "/center/message/deleteByTime.do"
                                    << QByteArray("sessionId=s%401&startTime=100&endTime=200&opResource=pc");
    QTest::newRow("single check") << "check" << kCheck << QByteArray("msgId=m%201");
    QTest::newRow("list check") << "checkList" << kCheckList << QByteArray("msgIds=a%2Cb");
}

void TestHttpHistoryMsg::wire_pathAndBody()
{
    QFETCH(QString, request);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    if (request == "history")
        m_server.enqueue(kSearch, RequestTestBench::reply(200, "[]"));
    QPointer<HttpHistoryMsg> object = new HttpHistoryMsg(nullptr, nullptr);
    start(object, request);
    QTRY_VERIFY(object.isNull());
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest seen = m_server.requests().first();
    QCOMPARE(seen.path, path);
    QCOMPARE(seen.body, body);
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
}

void TestHttpHistoryMsg::history_sendsAtMostThreeTimes_data()
{
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<int>("posts");
    QTest::addColumn<bool>("succeeded");
    QTest::newRow("three failures") << QList<int>{500, 500, 500} << 3 << false;
    QTest::newRow("200 on the second send") << QList<int>{500, 200} << 2 << true;
    QTest::newRow("302 is re-sent too") << QList<int>{302, 200} << 2 << true;
    QTest::newRow("dropped connections") << QList<int>{0, 0, 0} << 3 << false;
    QTest::newRow("480 ends at once") << QList<int>{480} << 1 << false;
}

void TestHttpHistoryMsg::history_sendsAtMostThreeTimes()
{
    QFETCH(QList<int>, statuses);
    QFETCH(int, posts);
    QFETCH(bool, succeeded);
    for (int status : statuses) {
        LoopbackReply answer = RequestTestBench::reply(status, status == 200 ? "[{\"sid\":\"s1\",\"seq\":5}]" : "");
        answer.dropConnection = status == 0;
            m_server.enqueue(kSearch, answer);
    }
    QPointer<HttpHistoryMsg> object = new HttpHistoryMsg;
    AllSignalsSpy log(object);
    object->getServerMessage("s1", SeqRangeList{SeqRange(5, 5)}, "from");
    QTRY_VERIFY(object.isNull());
    QTest::qWait(50);
    QCOMPARE(log.only(), QStringLiteral("signal_getServerMessageFinished"));
    const QList<QVariant> args = log.spy("signal_getServerMessageFinished").first();
    QCOMPARE(args.at(0).toBool(), succeeded);
    QCOMPARE(args.at(1).toString(), QStringLiteral("s1"));
    QCOMPARE(args.at(2).toString(), QStringLiteral("from"));
    QCOMPARE(args.at(3).value<QList<ServerMessageData>>().size(), succeeded ? 1 : 0);
    if (!statuses.contains(0))
        QCOMPARE(m_server.requests().size(), posts);
    for (const LoopbackRequest &seen : m_server.requests())
        QCOMPARE(seen.body, QByteArray("sessionId=s1&seqRegion=5"));
}

void TestHttpHistoryMsg::history_bodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QStringList>("messageIds");
    QTest::newRow("empty array") << QByteArray("[]") << true << QStringList();
    QTest::newRow("second without sid")
        << QByteArray("[{\"sid\":\"s1\",\"mid\":\"a\",\"seq\":5,\"tp\":1,\"bd\":\"hi\"},{\"mid\":\"b\"},"
                      "{\"sid\":\"s1\",\"mid\":\"c\",\"seq\":7}]")
        << true << QStringList{"a", "c"};
    QTest::newRow("not JSON") << QByteArray("<html>") << false << QStringList();
    QTest::newRow("scalar") << QByteArray("5") << true << QStringList();
    QTest::newRow("object") << QByteArray("{\"code\":0}") << true << QStringList();
    QTest::newRow("wrong shapes inside")
        << QByteArray("[1,\"x\",[],{\"sid\":{},\"mid\":\"d\"},{\"sid\":\"s\",\"seq\":\"nine\",\"mid\":\"e\",\"fw\":\"yes\"}]")
        << true << QStringList{"e"};
}

void TestHttpHistoryMsg::history_bodies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeded);
    QFETCH(QStringList, messageIds);
    m_server.enqueue(kSearch, RequestTestBench::reply(200, body));
    QPointer<HttpHistoryMsg> object = new HttpHistoryMsg;
    AllSignalsSpy log(object);
    object->getServerMessage("s1", SeqRangeList{SeqRange(1, 9)}, "from");
    QTRY_VERIFY(object.isNull());
    QCOMPARE(log.only(), QStringLiteral("signal_getServerMessageFinished"));
    const QList<QVariant> args = log.spy("signal_getServerMessageFinished").first();
    QCOMPARE(args.at(0).toBool(), succeeded);
    QStringList seen;
    for (const ServerMessageData &data : args.at(3).value<QList<ServerMessageData>>())
        seen << data.mid;
    QCOMPARE(seen, messageIds);
    QCOMPARE(m_server.requests().size(), 1);
    if (!succeeded)
        QVERIFY(m_bench.log()->waitFor(LogLine::Info, "getServerMessage Error,json解析失败,"));
}

void TestHttpHistoryMsg::listCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("logText");
    QTest::newRow("example") << 200
                             << QByteArray("{\"code\":0,\"data\":[{\"msgId\":\"a\",\"status\":true},{\"msgId\":\"b\","
                                           "\"status\":false}]}")
                             << true << "a=1,b=0" << QString();
    QTest::newRow("numbers, missing and repeated ids")
        << 200 << QByteArray("{\"code\":0,\"data\":[{\"msgId\":\"a\",\"status\":2},{\"msgId\":\"b\"},{\"msgId\":\"a\","
                             "\"status\":0},7]}")
        << true << "a=0,b=0" << QString();
    QTest::newRow("data not an array") << 200 << QByteArray("{\"code\":0,\"data\":{\"msgId\":\"a\"}}") << true << ""
                                       << QString();
    QTest::newRow("code 1") << 200 << QByteArray("{\"code\":1}") << false << "" << "nCode1";
    QTest::newRow("not JSON") << 200 << QByteArray("x") << false << "" << "resolveGetMsgListJson Error,json解析失败,";
    QTest::newRow("500") << 500 << QByteArray() << false << ""
                         << "slot_getNotReceiptMsgListSendResultFinished ERROR,获取消息是否发送到服务端失败，http返回码为500";
}

void TestHttpHistoryMsg::listCheck()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeded);
    QFETCH(QString, map);
    QFETCH(QString, logText);
    m_server.enqueue(kCheckList, RequestTestBench::reply(status, body));
    QPointer<HttpHistoryMsg> object = new HttpHistoryMsg;
    AllSignalsSpy log(object);
    object->getNotReceiptMsgListSendResult("s9", {"a", "b"});
    QTRY_VERIFY(object.isNull());
    QCOMPARE(log.only(), QStringLiteral("signal_getNotReceiptMsgListSendResultFinished"));
    const QList<QVariant> args = log.spy("signal_getNotReceiptMsgListSendResultFinished").first();
    QCOMPARE(args.at(0).toBool(), succeeded);
    QCOMPARE(args.at(1).toString(), QStringLiteral("s9"));
    QStringList pairs;
    const QMap<QString, bool> statusMap = args.at(2).value<QMap<QString, bool>>();
    for (auto it = statusMap.constBegin(); it != statusMap.constEnd(); ++it)
        pairs << it.key() + "=" + (it.value() ? "1" : "0");
    QCOMPARE(pairs.join(','), map);
    if (!logText.isEmpty())
        QVERIFY2(m_bench.log()->waitFor(LogLine::Info, logText), qPrintable(m_bench.log()->texts().join('\n')));
}

// Each row a status or a road of the reply tables, answer by answer: "<status>"
// or "<status>:<body>", "drop" (the connection closes), "abort" (no answer
// before the session's own abort), "own" (the object's own timer fires first,
// as it does while a session waits in a queue). Then the one signal, the sends,
// the sign-on calls, the HTTP record of each attempt ("<status>", "cancel",
// "dropped", "103") and every line the class and the frame write.
void TestHttpHistoryMsg::replies_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("signal"); // "name:true", "name:false", or "" for none
    QTest::addColumn<int>("sends");      // -1: Qt may repeat a dropped request itself
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<int>("overdues");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("lines"); // "I|text": level and text

    const QString history = QStringLiteral("signal_getServerMessageFinished");
    const QString check = QStringLiteral("signal_getNotReceiptMessageSendResultFinished");
    const QString list = QStringLiteral("signal_getNotReceiptMsgListSendResultFinished");
    const QString failed = QStringLiteral("I|getServerMessage ERRORcode:%1 sessionId=s@1");
    const QString checkFailed = QString::fromUtf8(
        "I|slot_getNotReceiptMessageSendResultFinished ERROR,获取消息是否发送到服务端失败，http返回码为");
    const QString listFailed = QString::fromUtf8(
        "I|slot_getNotReceiptMsgListSendResultFinished ERROR,获取消息是否发送到服务端失败，http返回码为");
    const QString bySeq = QString::fromUtf8("I|slot_deleteMessageBySequencFinished ERROR,根据sequence删除历史消息失败，http返回码为");
    const QString byList = QString::fromUtf8(
        "I|slot_deleteMessageBySequenceListFinished ERROR,根据seq列表删除历史消息失败，http返回码为");
    const QString byTime = QString::fromUtf8("I|slot_deleteMessageByTimeFinished ERROR,根据time删除历史消息失败，http返回码为");
    const QStringList none;
    auto times = [](int n, const QString &text) {
        QStringList result;
        for (int i = 0; i < n; ++i)
            result << text;
        return result;
    };

    // The history read: every failed reply is logged and re-sent, three sends in all.
    QTest::newRow("history 200") << "history" << QStringList{"200:[{\"sid\":\"s1\",\"seq\":5}]"} << history + ":true" << 1
                                 << 0 << 0 << QStringList{"200"} << none;
    QTest::newRow("history 200, not JSON")
        << "history" << QStringList{"200:<html>"} << history + ":false" << 1 << 0 << 0 << QStringList{"200"}
        << QStringList{QString::fromUtf8("I|getServerMessage Error,json解析失败,sessionId=s@1")};
    QTest::newRow("history 200, empty")
        << "history" << QStringList{"200:"} << history + ":false" << 1 << 0 << 0 << QStringList{"200"}
        << QStringList{QString::fromUtf8("I|getServerMessage Error,json解析失败,sessionId=s@1")};
    // A body that parses to a scalar is an empty history, without a line; an object is one too, noted.
    for (const char *scalar : {"5", "\"x\"", "true", "null"})
        QTest::newRow(qPrintable(QStringLiteral("history 200, scalar %1").arg(QLatin1String(scalar))))
            << "history" << QStringList{QStringLiteral("200:") + QLatin1String(scalar)} << history + ":true" << 1 << 0
            << 0 << QStringList{"200"} << none;
    QTest::newRow("history 200, object")
        << "history" << QStringList{"200:{\"code\":500}"} << history + ":true" << 1 << 0 << 0 << QStringList{"200"}
        << QStringList{"W|HttpHistoryMsg::resolveGetServerMessageJson reply is an object, sessionId=s@1"};
    QTest::newRow("history three 500s") << "history" << QStringList{"500", "500", "500"} << history + ":false" << 3 << 0 << 0
                                        << QStringList{"500", "500", "500"} << times(3, failed.arg(500));
    QTest::newRow("history 500, then 200") << "history" << QStringList{"500", "200:[]"} << history + ":true" << 2 << 0 << 0
                                           << QStringList{"500", "200"} << QStringList{failed.arg(500)};
    QTest::newRow("history 302, then 200") << "history" << QStringList{"302", "200:[]"} << history + ":true" << 2 << 1 << 0
                                           << QStringList{"302", "200"} << QStringList{failed.arg(302)};
    QTest::newRow("history three 302s") << "history" << QStringList{"302", "302", "302"} << history + ":false" << 3 << 3 << 0
                                        << QStringList{"302", "302", "302"} << times(3, failed.arg(302));
    QTest::newRow("history 480") << "history" << QStringList{"480"} << history + ":false" << 1 << 0 << 1
                                 << QStringList{"480"} << none;
    QTest::newRow("history three aborts") << "history" << QStringList{"abort", "abort", "abort"} << history + ":false" << 3
                                          << 0 << 0 << QStringList{"cancel", "cancel", "cancel"} << times(3, failed.arg(0));
    QTest::newRow("history abort, then 200") << "history" << QStringList{"abort", "200:[]"} << history + ":true" << 2 << 0
                                             << 0 << QStringList{"cancel", "200"} << QStringList{failed.arg(0)};
    QTest::newRow("history dropped") << "history" << QStringList{"drop"} << history + ":false" << -1 << 0 << 0
                                     << QStringList{"dropped", "dropped", "dropped"} << times(3, failed.arg(0));
    QTest::newRow("history own time-out")
        << "history" << QStringList{"own"} << history + ":false" << 1 << 0 << 0 << QStringList{"103"}
        << QStringList{QString::fromUtf8("I|slot_getServerMessageTimeOut(),请求消息超时,sessionid is=s@1")};

    // The single check reads only the status; 302 and 480 are failed statuses.
    QTest::newRow("check 200, empty") << "check" << QStringList{"200:"} << check + ":false" << 1 << 0 << 0
                                      << QStringList{"200"} << none;
    QTest::newRow("check 200, not JSON") << "check" << QStringList{"200:<html>"} << check + ":false" << 1 << 0 << 0
                                         << QStringList{"200"} << none;
    for (int status : {404, 302, 480})
        QTest::newRow(qPrintable(QStringLiteral("check %1").arg(status)))
            << "check" << QStringList{QString::number(status)} << check + ":true" << 1 << 0 << 0
            << QStringList{QString::number(status)} << QStringList{checkFailed + QString::number(status)};
    QTest::newRow("check dropped") << "check" << QStringList{"drop"} << check + ":true" << -1 << 0 << 0
                                   << QStringList{"dropped"} << QStringList{checkFailed + "0"};
    QTest::newRow("check abort") << "check" << QStringList{"abort"} << check + ":true" << 1 << 0 << 0
                                 << QStringList{"cancel"} << QStringList{checkFailed + "0"};
    QTest::newRow("check own time-out")
        << "check" << QStringList{"own"} << check + ":true" << 1 << 0 << 0 << QStringList{"103"}
        << QStringList{QString::fromUtf8("I|slot_getNotReceiptMessageSendResultTimeOut(),请求消息超时,messageId is=m 1")};

    // The list check; its own time-out writes no line.
    QTest::newRow("list 200") << "checkList" << QStringList{"200:{\"code\":0,\"data\":[]}"} << list + ":true" << 1 << 0 << 0
                              << QStringList{"200"} << none;
    QTest::newRow("list code 1") << "checkList" << QStringList{"200:{\"code\":1}"} << list + ":false" << 1 << 0 << 0
                                 << QStringList{"200"}
                                 << QStringList{QString::fromUtf8("I|resolveGetMsgListJson Error,json解析失败,sessionId=s@1nCode1")};
    QTest::newRow("list not JSON") << "checkList" << QStringList{"200:x"} << list + ":false" << 1 << 0 << 0
                                   << QStringList{"200"}
                                   << QStringList{QString::fromUtf8("I|resolveGetMsgListJson Error,json解析失败,sessionId=s@1")};
    for (int status : {500, 302, 480})
        QTest::newRow(qPrintable(QStringLiteral("list %1").arg(status)))
            << "checkList" << QStringList{QString::number(status)} << list + ":false" << 1 << 0 << 0
            << QStringList{QString::number(status)} << QStringList{listFailed + QString::number(status)};
    QTest::newRow("list abort") << "checkList" << QStringList{"abort"} << list + ":false" << 1 << 0 << 0
                                << QStringList{"cancel"} << QStringList{listFailed + "0"};
    QTest::newRow("list own time-out") << "checkList" << QStringList{"own"} << list + ":false" << 1 << 0 << 0
                                       << QStringList{"103"} << none;

    // The deletes emit nothing and read only the status; a 480 tells the sign-on holder.
    const QList<QPair<QString, QString>> deletes{{"bySeq", bySeq}, {"byList", byList}, {"byTime", byTime}};
    for (const auto &entry : deletes) {
        const QString name = entry.first;
        QTest::newRow(qPrintable(name + " 200, empty"))
            << name << QStringList{"200:"} << QString() << 1 << 0 << 0 << QStringList{"200"} << none;
        QTest::newRow(qPrintable(name + " 200, not JSON"))
            << name << QStringList{"200:<html>"} << QString() << 1 << 0 << 0 << QStringList{"200"} << none;
        for (int status : {500, 302})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name).arg(status)))
                << name << QStringList{QString::number(status)} << QString() << 1 << 0 << 0
                << QStringList{QString::number(status)} << QStringList{entry.second + QString::number(status)};
        QTest::newRow(qPrintable(name + " 480"))
            << name << QStringList{"480"} << QString() << 1 << 0 << 1 << QStringList{"480"} << none;
        QTest::newRow(qPrintable(name + " abort"))
            << name << QStringList{"abort"} << QString() << 1 << 0 << 0 << QStringList{"cancel"}
            << QStringList{entry.second + "0"};
    }
}

void TestHttpHistoryMsg::replies()
{
    QFETCH(QString, request);
    QFETCH(QStringList, answers);
    QFETCH(QString, signal);
    QFETCH(int, sends);
    QFETCH(int, refreshes);
    QFETCH(int, overdues);
    QFETCH(QStringList, records);
    QFETCH(QStringList, lines);
    const QString path = pathOf(request);
    const int lateMs = 700;
    if (answers.contains("abort"))
        CHttpSession::setDefaultTimeout(250);
    for (const QString &answer : answers) {
        if (answer == "drop")
            m_server.enqueue(path, RequestTestBench::dropped());
        else if (answer == "abort" || answer == "own")
            m_server.enqueue(path, RequestTestBench::reply(200, "[]", lateMs));
        else
            m_server.enqueue(path, RequestTestBench::reply(answer.section(':', 0, 0).toInt(),
                                                           answer.section(':', 1).toUtf8()));
    }
    QPointer<HttpHistoryMsg> object = new HttpHistoryMsg;
    AllSignalsSpy log(object);
    start(object, request);
    if (answers.first() == "own") {
        QTRY_COMPARE(m_server.requests().size(), 1);
        QVERIFY(QMetaObject::invokeMethod(object, "slot_timeout"));
    }
    QTRY_VERIFY(object.isNull());
    QTest::qWait(lateMs + 50); // late answers come and go

    QCOMPARE(log.total(), signal.isEmpty() ? 0 : 1);
    if (!signal.isEmpty()) {
        const QString name = signal.section(':', 0, 0);
        QCOMPARE(log.only(), name);
        const QList<QVariant> args = log.spy(qPrintable(name)).first();
        QCOMPARE(args.at(0).toBool(), signal.endsWith(":true"));
        if (request == "check")
            QCOMPARE(args.at(1).value<MessageData>().messageId, QStringLiteral("m 1"));
        else
            QCOMPARE(args.at(1).toString(), QStringLiteral("s@1"));
    }
    if (sends >= 0)
        QCOMPARE(m_server.requests().size(), sends);
    for (const LoopbackRequest &seen : m_server.requests())
        QCOMPARE(seen.body, m_server.requests().first().body);

    // One HTTP record per attempt, filed before the reply is read.
    QStringList seenRecords;
    const QString timeoutText = QString::fromUtf8("Http请求超时!");
    for (const HttpExchangeRecord &exchange : m_bench.exchanges) {
        QCOMPARE(exchange.resCode, QString());
        QVERIFY2(exchange.url.endsWith(path), qPrintable(exchange.url));
        if (exchange.errorCode == "103") {
            QCOMPARE(exchange.errorText, timeoutText);
            seenRecords << "103";
        } else if (exchange.status == 0) {
            QCOMPARE(exchange.errorCode, QString());
            QVERIFY2(!exchange.errorText.isEmpty() && exchange.errorText != timeoutText, qPrintable(exchange.errorText));
            seenRecords << (exchange.networkError == int(QNetworkReply::OperationCanceledError) ? "cancel" : "dropped");
        } else {
            QCOMPARE(exchange.errorCode, QString());
            seenRecords << QString::number(exchange.status);
        }
    }
    QCOMPARE(seenRecords, records);
    QCOMPARE(m_bench.businessErrors.size(), 0);

    // The lines of the class and of the frame, each as often as the table says.
    QCOMPARE(linesOf(m_bench.log(), {"HttpHistoryMsg.cpp", "HttpRequestFrame.cpp"}), lines);
    QCOMPARE(m_bench.log()->count(0, kRefreshLine), refreshes);
    QCOMPARE(m_bench.log()->count(0, kOverdueLine), overdues);
}

// A history of 8 MB, twice the default reply cap, is read whole.
void TestHttpHistoryMsg::history_largeReplyReadWhole()
{
    const QByteArray text(400, 'x');
    QByteArray body = "[";
    int count = 0;
    while (body.size() < 8 * 1024 * 1024) {
        if (count)
            body += ',';
        body += "{\"sid\":\"s1\",\"mid\":\"m" + QByteArray::number(count) + "\",\"seq\":" + QByteArray::number(count)
              + ",\"bd\":\"" + text + "\"}";
        ++count;
    }
    body += "]";
    m_server.enqueue(kSearch, RequestTestBench::reply(200, body));
    QPointer<HttpHistoryMsg> object = new HttpHistoryMsg;
    AllSignalsSpy log(object);
    object->getServerMessage("s1", SeqRangeList{SeqRange(0, count)}, "from");
    QTRY_VERIFY_WITH_TIMEOUT(object.isNull(), 20000);
    const QList<QVariant> args = log.spy("signal_getServerMessageFinished").first();
    QVERIFY(args.at(0).toBool());
    const QList<ServerMessageData> messages = args.at(3).value<QList<ServerMessageData>>();
    QCOMPARE(messages.size(), count);
    QCOMPARE(messages.last().mid, QStringLiteral("m%1").arg(count - 1));
}

void TestHttpHistoryMsg::statusOnly_bodyPastTheCapIsNotRead_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("single check") << "check";
    QTest::newRow("delete") << "bySeq";
}

// The calls judged by their status alone succeed on a 200 whatever its body.
void TestHttpHistoryMsg::statusOnly_bodyPastTheCapIsNotRead()
{
    QFETCH(QString, request);
    m_server.enqueue(pathOf(request), RequestTestBench::reply(200, QByteArray(5 * 1024 * 1024, 'z')));
    QPointer<HttpHistoryMsg> object = new HttpHistoryMsg;
    AllSignalsSpy log(object);
    start(object, request);
    QTRY_VERIFY_WITH_TIMEOUT(object.isNull(), 20000);
    m_bench.log()->sync();
    const QStringList lines = linesOf(m_bench.log(), {QStringLiteral("HttpHistoryMsg.cpp"), QStringLiteral("HttpRequestFrame.cpp")});
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    if (request == "check") {
        const QList<QVariant> args = log.spy("signal_getNotReceiptMessageSendResultFinished").first();
        QCOMPARE(args.at(0).toBool(), false); // reached the server: not marked as failed
    }
}

FRIENDMGR_TEST_MAIN(TestHttpHistoryMsg)
#include "tst_httphistorymsg.moc"
