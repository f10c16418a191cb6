// The message, session, Duu and agent workers: every request stem has its
// signal and slot with the same parameters, the signal is connected to the
// slot, and every parameter type can travel through a queued call. The wiring
// itself reports each request it cannot connect.

#include <QtTest>

#include <functional>
#include <memory>

#include "db/core/AgentDBOperateThread.h"
#include "db/core/DBMessageOperateThread.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "db/core/DBWorkerThread.h"
#include "db/core/DuuDBOperateThread.h"
#include "db/core/SessionDBOperateThread.h"
#include "env/LogLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

struct Stem
{
    const char *worker;
    const char *method;   // the public method and its signal
    const char *slot;     // the slot's stem
    const char *types;    // normalised parameter types, comma-separated
};

const Stem kStems[] = {
    {"DBMessageOperateThread", "batchSaveMessage", "batchSaveMessage", "QList<DBMessageSave>"},
    {"DBMessageOperateThread", "updateMessageSendSuccess", "updateMessageSendSuccess", "QString,QString,QString,QString,QString"},
    {"DBMessageOperateThread", "updateMessageContent", "updateMessageContent", "QString,QString,QString,QString"},
    {"DBMessageOperateThread", "delMessageByFrdAndId", "delMessageByFrdAndId", "QString,QString,QStringList"},
    {"DBMessageOperateThread", "delMessageByFriend", "delMessageByFriend", "QString,QString,int,QString,QString"},
    {"DBMessageOperateThread", "delMessageByGroup", "delMessageByGroup", "QString,QStringList"},
    {"DBMessageOperateThread", "updataVideoMessage", "updataVideoMessage", "DBMessageSave"},
    {"DBMessageOperateThread", "updateMessageReadedBySequence", "updateMessageReadedBySequence", "QString,QString,QString"},
    {"DBMessageOperateThread", "updateMessagesReaded", "updateMessagesReaded", "QString,QString,qint64,qint64"},
    {"DBMessageOperateThread", "updateFileMsgRecevieStatus", "updateFileMsgRecevieStatus", "QString,QString,bool,QString,bool,bool"},
    {"DBMessageOperateThread", "updateMessageSequenceByMessageId", "updateMessageSequenceByMessageId", "QString,QString,QString,QString"},
    {"DBMessageOperateThread", "updateMessageStatus", "updateMessageStatus", "QString,QString,QString,QString"},
    {"DBMessageOperateThread", "updateMessagesStatus", "updateMessagesStatus", "QString,QString,qint64,qint64,QString"},
    {"DBMessageOperateThread", "burnMessage", "burnMessage", "QString,QString,QString"},
    {"DBMessageOperateThread", "burnMessageBySequence", "burnMessageBySequence", "QString,QString,QString"},
    {"DBMessageOperateThread", "burnMessagesBySequence", "burnMessagesBySequence", "QString,QString,qint64,qint64"},
    {"DBMessageOperateThread", "deleteLocalMessages", "deleteLocalMessages", "QString,QString,qint64,qint64"},
    {"DBMessageOperateThread", "deleteLocalMessageByDbIds", "deleteLocalMessageByDbIds", "QString,QString,QStringList"},
    {"DBMessageOperateThread", "updateMucMessageAtReadCount", "updateMucMessageAtReadCount", "QString,QString,qint64,int"},
    {"DBMessageOperateThread", "updateServiceDataJsonString", "updateServiceDataJsonString", "QString,QString,qint64,QString"},
    {"DBMessageOperateThread", "recallMessageBySequence", "recallMessageBySequence", "QString,QString,qint64,QString,QString"},
    {"DBMessageOperateThread", "recallMessageBySequenceTrue", "recallMessageBySequenceTrue", "QString,QString,qint64"},
    {"DBMessageOperateThread", "updateValidateMessageStatus", "updateValidateMessageStatus", "QString,QString,qint64,QString,QString"},
    {"DBMessageOperateThread", "updateCloudFileMessageStatus", "updateCloudFileMessageStatus", "QString,QString,QString,qint64"},
    {"DBMessageOperateThread", "updateAddFriendMessageStatus", "updateAddFriendMessageStatus", "QString,QString,QString,QString"},
    {"DBMessageOperateThread", "updateISrvApplyStatus", "updateISrvApplyStatus", "QString,QString,QString"},
    {"DBMessageOperateThread", "getLastMessageByJid", "getLastMessageByJid", "QString,QString,QString,qint64,int,QString,int,bool,bool"},
    {"DBMessageOperateThread", "updateAuthApplyMsgStatus", "updateAuthApplyMsgStatus", "QString,QString,QString"},
    {"DBMessageOperateThread", "checkMessageDB", "checkMessageDB", ""},
    {"SessionDBOperateThread", "updateLastTime", "updateLastTime", "QString"},
    {"SessionDBOperateThread", "batchSaveSession", "batchSaveSession", "QList<SessionData>,bool"},
    {"SessionDBOperateThread", "deleteSession", "deleteSession", "QString"},
    {"SessionDBOperateThread", "saveSettingData", "saveSettingData", "SessionSettingData"},
    {"SessionDBOperateThread", "updateSettingData", "updateSettingData", "SessionSettingData"},
    {"SessionDBOperateThread", "deleteSessionSetting", "deleteSessionSetting", "QString"},
    {"SessionDBOperateThread", "saveSessionGroup", "saveSessionGroup", "QString,QString,bool,qint64"},
    {"SessionDBOperateThread", "resetSessionGroupName", "resetSessionGroupName", "QString,QString"},
    {"SessionDBOperateThread", "updateSessionGroupTop", "updateSessionGroupTop", "QString,bool"},
    {"SessionDBOperateThread", "updateSessionGroupIconType", "updateSessionGroupIconType", "QString,qint64"},
    {"SessionDBOperateThread", "deleteSessionGroupById", "deleteSessionGroupById", "QString"},
    {"SessionDBOperateThread", "addSessionToGroup", "addSessionToGroup", "QString,QString"},
    {"SessionDBOperateThread", "moveSessionById", "moveSessionById", "QString,QString"},
    {"SessionDBOperateThread", "deleteSessionsFromGroup", "deleteSessionsFromGroup", "QString,QStringList"},
    {"SessionDBOperateThread", "addSessionsToGroup", "addSessionsToGroup", "QString,QStringList"},
    {"SessionDBOperateThread", "saveUnreadSession", "saveUnreadSession", "QString"},
    {"SessionDBOperateThread", "saveUnreadSessionList", "saveUnreadSessionList", "QStringList"},
    {"SessionDBOperateThread", "deleteUnreadSession", "deleteUnreadSession", "QString"},
    {"SessionDBOperateThread", "clearUnreadSession", "clearUnreadSession", ""},
    {"DuuDBOperateThread", "saveDuuMsg", "saveDuuMsg", "DuuMsgData"},
    {"DuuDBOperateThread", "updateDuuMsg", "updateDuuMsg", "DuuMsgData"},
    {"DuuDBOperateThread", "updateDuuMsgReplyCountSeq", "updateDuuMsgReplyCountSeq", "qint64,QString"},
    {"DuuDBOperateThread", "updateDuuMsgReadSeq", "updateDuuMsgReadSeq", "qint64,QString"},
    {"DuuDBOperateThread", "updateDuuMsgConfirm", "updateDuuMsgConfirm", "QString,QString,QString"},
    {"DuuDBOperateThread", "updateDuuMsgAtReply", "updateDuuMsgAtReply", "bool,QString"},
    {"DuuDBOperateThread", "updateDuuMsgRplyed", "updateDuuMsgRplyed", "bool,QString"},
    {"DuuDBOperateThread", "updateDuuMsgCategory", "updateDuuMsgCategory", "bool,QString"},
    {"DuuDBOperateThread", "updateDuuMsgMethod", "updateDuuMsgMethod", "QString,QString"},
    {"DuuDBOperateThread", "saveDuuMsgFileInfo", "saveDuuMsgFileInfo", "QString,QString"},
    {"DuuDBOperateThread", "deleteDuuMsgFileInfo", "deleteDuuMsgFileInfo", "QString"},
    {"DuuDBOperateThread", "updateDuuRplyDeleteSeqs", "updateDuuRplyDeleteSeqs", "QString,QString"},
    {"AgentDBOperateThread", "batchSaveMessage", "agentBatchSaveMessage", "QString,QList<DBMessageSave>"},
    {"AgentDBOperateThread", "updateMessageContent", "agentUpdateMessageContent", "QString,QString,QString"},
    {"AgentDBOperateThread", "agentUpdataVideoMessage", "agentUpdataVideoMessage", "DBMessageSave"},
    {"AgentDBOperateThread", "agentupdateMessageReadedBySequence", "agentupdateMessageReadedBySequence", "QString,QString,QString"},
    {"AgentDBOperateThread", "agentUpdateMessagesReaded", "agentUpdateMessagesReaded", "QString,QString,qint64,qint64"},
    {"AgentDBOperateThread", "agentUpdateFileMsgRecevieStatus", "agentUpdateFileMsgRecevieStatus", "QString,QString,bool,QString,bool"},
    {"AgentDBOperateThread", "agentSaveFileRecevieStatus", "agentSaveFileRecevieStatus", "QString,QString"},
    {"AgentDBOperateThread", "agentUpdateMessageStatus", "agentUpdateMessageStatus", "QString,QString,QString,QString"},
    {"AgentDBOperateThread", "agentUpdateMessagesStatus", "agentUpdateMessagesStatus", "QString,QString,qint64,qint64,QString"},
    {"AgentDBOperateThread", "agentUpdateMessageSendSuccess", "agentUpdateMessageSendSuccess", "QString,QString,QString,QString,QString"},
    {"AgentDBOperateThread", "agentSaveFileStatus", "agentSaveFileStatus", "QString,int,int"},
    {"AgentDBOperateThread", "agentSaveVideoMessageInfo", "agentSaveVideoMessageInfo", "QString,QString,QString,QString,QString"},
    {"AgentDBOperateThread", "agentSaveFileDisplayStatusInfo", "agentSaveFileDisplayStatusInfo", "QString,QString"},
    {"AgentDBOperateThread", "agentUpdateCloudFileMessageStatus", "agentUpdateCloudFileMessageStatus", "QString,QString,QString,qint64"},
    {"AgentDBOperateThread", "recallMessageBySequence", "recallMessageBySequence", "QString,QString,qint64,QString,QString"},
    {"AgentDBOperateThread", "agentSaveLatestFriend", "agentSaveLatestFriend", "DBAgentLatestFriendData"},
    {"AgentDBOperateThread", "batchSaveLatestFriendMessage", "batchSaveLatestFriendMessage", "QVector<DBAgentLatestFriendData>"},
    {"AgentDBOperateThread", "agentUpdateLatestFriendInfo", "agentUpdateLatestFriendInfo", "QString,QString,QString,QString"},
    {"AgentDBOperateThread", "agentSaveSession", "agentSaveSession", "DBAgentUncloseSessionData"},
    {"AgentDBOperateThread", "agentDeleteSession", "agentDeleteSession", "QString"},
    {"AgentDBOperateThread", "batchSaveSessionMessage", "batchSaveSessionMessage", "QList<DBAgentUncloseSessionData>"},
};

// A worker of the class whose protected connection test the checks may call.
template <typename Worker>
class Inspected : public Worker
{
public:
    using QObject::isSignalConnected;
};

struct Inspection
{
    std::unique_ptr<QObject> worker;
    std::function<bool(const QMetaMethod &)> isConnected;
};

template <typename Worker>
Inspection inspect()
{
    auto *worker = new Inspected<Worker>;
    return Inspection{std::unique_ptr<QObject>(worker),
                      [worker](const QMetaMethod &signal) { return worker->isSignalConnected(signal); }};
}

Inspection inspectByName(const QByteArray &name)
{
    if (name == "DBMessageOperateThread")
        return inspect<DBMessageOperateThread>();
    if (name == "SessionDBOperateThread")
        return inspect<SessionDBOperateThread>();
    if (name == "DuuDBOperateThread")
        return inspect<DuuDBOperateThread>();
    return inspect<AgentDBOperateThread>();
}

QMetaMethod methodOf(const QMetaObject *meta, const QByteArray &signature)
{
    return meta->method(meta->indexOfMethod(QMetaObject::normalizedSignature(signature.constData()).constData()));
}

// A type no queued call can copy.
struct UnregisteredValue
{
    int value = 0;
};

} // namespace

// Requests in every state the wiring meets.
class WiringProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::isSignalConnected;
    bool isConnected(const char *signature) const
    {
        return isSignalConnected(methodOf(metaObject(), signature));
    }

signals:
    void signal_ping(const QString &strText, qint64 nValue);
    void signal_renamed(int nValue);
    void signal_orphan(int nValue);
    void signal_unqueued(const UnregisteredValue &value);
    void signal_pingResult(bool bResult);

public slots:
    void slot_ping(const QString &, qint64) {}
    void slot_otherName(int) {}
    void slot_orphan(const QString &) {}
    void slot_unqueued(const UnregisteredValue &) {}
};

class DBWorkerStemsTest : public QObject
{
    Q_OBJECT

private slots:
    void stems_signalSlotAndConnection_data();
    void stems_signalSlotAndConnection();
    void connectRequests_connectsRequestsAndReportsTheRest();
    void workers_connectEveryRequestWithoutAnError();
};

void DBWorkerStemsTest::stems_signalSlotAndConnection_data()
{
    QTest::addColumn<QByteArray>("worker");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("types");
    for (const Stem &stem : kStems)
        QTest::addRow("%s::%s", stem.worker, stem.method)
            << QByteArray(stem.worker) << QByteArray(stem.method) << QByteArray(stem.slot) << QByteArray(stem.types);
}

void DBWorkerStemsTest::stems_signalSlotAndConnection()
{
    QFETCH(QByteArray, worker);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, types);
    const Inspection inspection = inspectByName(worker);
    const QMetaObject *meta = inspection.worker->metaObject();
    QCOMPARE(QByteArray(meta->className()), worker);

    const QMetaMethod signal = methodOf(meta, "signal_" + method + '(' + types + ')');
    QVERIFY2(signal.isValid() && signal.methodType() == QMetaMethod::Signal,
             QByteArray("signal_" + method + " missing").constData());
    const QMetaMethod slotMethod = methodOf(meta, "slot_" + slot + '(' + types + ')');
    QVERIFY2(slotMethod.isValid() && slotMethod.methodType() == QMetaMethod::Slot,
             QByteArray("slot_" + slot + " missing").constData());
    QVERIFY2(inspection.isConnected(signal), QByteArray("signal_" + method + " is not connected").constData());
    for (int i = 0; i < signal.parameterCount(); ++i)
        QVERIFY2(signal.parameterType(i) != QMetaType::UnknownType,
                 QByteArray(signal.methodSignature() + " has an unregistered type").constData());
}

void DBWorkerStemsTest::connectRequests_connectsRequestsAndReportsTheRest()
{
    TestHostContext host;
    LogCapture log(&host.context());
    WiringProbe probe;
    const DBWorkerThread::SlotRenames renames{{"renamed", "otherName"}, {"missing", "nowhere"}};

    QVERIFY(!DBWorkerThread::connectRequests(&probe, renames));

    QVERIFY(probe.isConnected("signal_ping(QString,qint64)"));
    QVERIFY(probe.isConnected("signal_renamed(int)"));
    QVERIFY2(!probe.isConnected("signal_orphan(int)"), "a slot with other parameters is not the request's slot");
    QVERIFY2(!probe.isConnected("signal_pingResult(bool)"), "results stay unconnected");
    log.sync();
    const QString error = QStringLiteral("WiringProbe::connectRequests() ERROR: ");
    QVERIFY(log.contains(LogLine::Error, error + "signal_orphan has no slot slot_orphan(int)"));
    QVERIFY(log.contains(LogLine::Error,
                         error + "signal_unqueued carries types a queued call cannot copy: UnregisteredValue"));
    QVERIFY(log.contains(LogLine::Error, error + "no signal_missing for slot_nowhere"));
    QCOMPARE(log.count(LogLine::Error, "connectRequests() ERROR"), 3);
}

void DBWorkerStemsTest::workers_connectEveryRequestWithoutAnError()
{
    TestHostContext host;
    LogCapture log(&host.context());
    {
        DBMessageOperateThread message;
        SessionDBOperateThread session;
        DuuDBOperateThread duu;
        AgentDBOperateThread agent;
        BasicInfoDBOperateThread basicInfo;
    }
    log.sync();
    QCOMPARE(log.count(0, "connectRequests() ERROR"), 0);
}

FRIENDMGR_TEST_MAIN(DBWorkerStemsTest)
#include "tst_dbworkerstems.moc"
