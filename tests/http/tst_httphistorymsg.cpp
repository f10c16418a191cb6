// HttpHistoryMsg against the loopback server: path and body of every request,
// the history's three sends, the readers on the examples and wrong shapes, and
// that every call with a result signal ends in exactly one.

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
#include "tests/http/RequestTestBench.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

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
    void history_logsEveryFailedReply_data();
    void history_logsEveryFailedReply();
    void history_bodies_data();
    void history_bodies();
    void singleCheck_data();
    void singleCheck();
    void listCheck_data();
    void listCheck();
    void deletes_emitNothingAndLogFailures_data();
    void deletes_emitNothingAndLogFailures();
    void checksAndDeletes_signOnOnlyForADelete480_data();
    void checksAndDeletes_signOnOnlyForADelete480();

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

void TestHttpHistoryMsg::history_logsEveryFailedReply_data()
{
    // -1: an answer that comes too late.
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<int>("overdues");
    QTest::newRow("three time-outs") << QList<int>{-1, -1, -1} << 3 << 0 << 0;
    QTest::newRow("time-out, then 200") << QList<int>{-1, 200} << 1 << 0 << 0;
    QTest::newRow("three 500s") << QList<int>{500, 500, 500} << 3 << 0 << 0;
    QTest::newRow("500, then 200") << QList<int>{500, 200} << 1 << 0 << 0;
    QTest::newRow("302, then 200") << QList<int>{302, 200} << 1 << 1 << 0;
    QTest::newRow("480 is not logged") << QList<int>{480} << 0 << 0 << 1;
    QTest::newRow("200") << QList<int>{200} << 0 << 0 << 0;
}

void TestHttpHistoryMsg::history_logsEveryFailedReply()
{
    QFETCH(QList<int>, statuses);
    QFETCH(int, lines);
    QFETCH(int, refreshes);
    QFETCH(int, overdues);
    CHttpSession::setDefaultTimeout(300);
    for (int status : statuses)
        m_server.enqueue(kSearch, status < 0 ? RequestTestBench::reply(200, "[]", 800)
                                             : RequestTestBench::reply(status, status == 200 ? "[]" : ""));
    QPointer<HttpHistoryMsg> object = new HttpHistoryMsg;
    AllSignalsSpy log(object);
    object->getServerMessage("s1", SeqRangeList{SeqRange(5, 5)}, "from");
    QTRY_VERIFY(object.isNull());
    QTest::qWait(600);
    QCOMPARE(log.only(), QStringLiteral("signal_getServerMessageFinished"));
    QCOMPARE(m_server.requests().size(), statuses.size());
    m_bench.log()->sync();
    QCOMPARE(m_bench.log()->count(LogLine::Info, "getServerMessage ERRORcode:"), lines);
    if (lines > 0 && statuses.first() < 0)
        QCOMPARE(m_bench.log()->count(LogLine::Info, "getServerMessage ERRORcode:0 sessionId=s1"), lines);
    if (statuses.size() == 3 && statuses.first() == 500)
        QVERIFY(m_bench.log()->contains(LogLine::Info, "getServerMessage ERRORcode:500 sessionId=s1"));
    QCOMPARE(m_bench.log()->count(0, kRefreshLine), refreshes);
    QCOMPARE(m_bench.log()->count(0, kOverdueLine), overdues);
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

void TestHttpHistoryMsg::singleCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("markFailed");
    QTest::newRow("200 reached the server") << 200 << false;
    QTest::newRow("404") << 404 << true;
    QTest::newRow("480") << 480 << true;
    QTest::newRow("dropped") << 0 << true;
}

void TestHttpHistoryMsg::singleCheck()
{
    QFETCH(int, status);
    QFETCH(bool, markFailed);
    LoopbackReply answer = RequestTestBench::reply(status, "");
    answer.dropConnection = status == 0;
    m_server.enqueue(kCheck, answer);
    QPointer<HttpHistoryMsg> object = new HttpHistoryMsg;
    AllSignalsSpy log(object);
    object->getNotReceiptMessageSendResult(message("m1"));
    QTRY_VERIFY(object.isNull());
    QCOMPARE(log.only(), QStringLiteral("signal_getNotReceiptMessageSendResultFinished"));
    const QList<QVariant> args = log.spy("signal_getNotReceiptMessageSendResultFinished").first();
    QCOMPARE(args.at(0).toBool(), markFailed);
    QCOMPARE(args.at(1).value<MessageData>().messageId, QStringLiteral("m1"));
    if (markFailed)
        QVERIFY(m_bench.log()->waitFor(LogLine::Info, "slot_getNotReceiptMessageSendResultFinished ERROR"));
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

void TestHttpHistoryMsg::deletes_emitNothingAndLogFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("logged");
    QTest::newRow("200") << 200 << false;
    QTest::newRow("500") << 500 << true;
    QTest::newRow("480") << 480 << false;
}

void TestHttpHistoryMsg::deletes_emitNothingAndLogFailures()
{
    QFETCH(int, status);
    QFETCH(bool, logged);
    m_server.enqueue(kDelete, RequestTestBench::reply(status, ""));
    QPointer<HttpHistoryMsg> object = new HttpHistoryMsg;
    AllSignalsSpy log(object);
    object->deleteMessageBySequence("s1", "1", "2");
    QTRY_VERIFY(object.isNull());
    QCOMPARE(log.total(), 0);
    QCOMPARE(m_server.requests().size(), 1);
    const QString line = QString::fromUtf8("slot_deleteMessageBySequencFinished ERROR,根据sequence删除历史消息失败，http返回码为")
        + QString::number(status);
    if (logged)
        QVERIFY2(m_bench.log()->waitFor(LogLine::Info, line), qPrintable(m_bench.log()->texts().join('\n')));
    else
        QVERIFY(!m_bench.log()->contains(LogLine::Info, "slot_deleteMessageBySequencFinished"));
}

void TestHttpHistoryMsg::checksAndDeletes_signOnOnlyForADelete480_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("logText");
    QTest::addColumn<int>("overdues");
    const QString single = QString::fromUtf8(
        "slot_getNotReceiptMessageSendResultFinished ERROR,获取消息是否发送到服务端失败，http返回码为");
    const QString list = QString::fromUtf8(
        "slot_getNotReceiptMsgListSendResultFinished ERROR,获取消息是否发送到服务端失败，http返回码为");
    const QString bySeq = QString::fromUtf8("slot_deleteMessageBySequencFinished ERROR,根据sequence删除历史消息失败，http返回码为");
    const QString byList = QString::fromUtf8(
        "slot_deleteMessageBySequenceListFinished ERROR,根据seq列表删除历史消息失败，http返回码为");
    const QString byTime = QString::fromUtf8("slot_deleteMessageByTimeFinished ERROR,根据time删除历史消息失败，http返回码为");
    const QString checkSignal = QStringLiteral("signal_getNotReceiptMessageSendResultFinished");
    const QString listSignal = QStringLiteral("signal_getNotReceiptMsgListSendResultFinished");
    const QString listPath = QStringLiteral("/center/message/deleteBySeqList.do");
    const QString timePath = QStringLiteral("/center/message/deleteByTime.do");
    for (int status : {302, 480}) {
        const QString code = QString::number(status);
        QTest::newRow(qPrintable("single check " + code)) << "check" << kCheck << status << checkSignal << single + code << 0;
        QTest::newRow(qPrintable("list check " + code)) << "checkList" << kCheckList << status << listSignal << list + code << 0;
    }
    QTest::newRow("delete by sequence 302") << "bySeq" << kDelete << 302 << QString() << bySeq + "302" << 0;
    QTest::newRow("delete by list 302") << "byList" << listPath << 302 << QString() << byList + "302" << 0;
    QTest::newRow("delete by time 302") << "byTime" << timePath << 302 << QString() << byTime + "302" << 0;
    QTest::newRow("delete by sequence 480") << "bySeq" << kDelete << 480 << QString() << QString() << 1;
    QTest::newRow("delete by list 480") << "byList" << listPath << 480 << QString() << QString() << 1;
    QTest::newRow("delete by time 480") << "byTime" << timePath << 480 << QString() << QString() << 1;
}

void TestHttpHistoryMsg::checksAndDeletes_signOnOnlyForADelete480()
{
    QFETCH(QString, request);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, signal);
    QFETCH(QString, logText);
    QFETCH(int, overdues);
    m_server.enqueue(path, RequestTestBench::reply(status, ""));
    QPointer<HttpHistoryMsg> object = new HttpHistoryMsg;
    AllSignalsSpy log(object);
    start(object, request);
    QTRY_VERIFY(object.isNull());
    QTest::qWait(20);
    QCOMPARE(log.total(), signal.isEmpty() ? 0 : 1);
    if (!signal.isEmpty()) {
        QCOMPARE(log.only(), signal);
        // A failed check: the message is to be marked, the list is not confirmed.
        QCOMPARE(log.spy(qPrintable(signal)).first().at(0).toBool(), request == "check");
    }
    QCOMPARE(m_server.requests().size(), 1);
    m_bench.log()->sync();
    if (logText.isEmpty())
        QVERIFY(!m_bench.log()->contains(LogLine::Info, "http返回码为"));
    else
        QCOMPARE(m_bench.log()->count(LogLine::Info, logText), 1);
    QCOMPARE(m_bench.log()->count(0, kRefreshLine), 0);
    QCOMPARE(m_bench.log()->count(0, kOverdueLine), overdues);
}

FRIENDMGR_TEST_MAIN(TestHttpHistoryMsg)
#include "tst_httphistorymsg.moc"
