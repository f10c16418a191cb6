#include "http/HttpHistoryMsg.h"

#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"

namespace {

// What every request shares: each answer files its HTTP record before the reply
// is read; this class records no refusal and no business error, and writes
// only its own log lines.
HttpRequestRow historyRow(const char *name, QString (*url)())
{
    return HttpRequestRow(name, url).filingRecords();
}

// The requests with a timer of their own start it with 20 s.
constexpr int kReplyTimerMs = 20000;

// The history read: sent at most three times in all, again after any failed
// status or a reply without one (the session's abort included), a 302 after
// asking the sign-on holder for a new auth id. Its own time-out ends it with
// the code 103.
const HttpRequestRow kGetMessageRow =
    historyRow("HttpHistoryMsg::getServerMessage", &ServerUrls::getUrlMessageSearchById)
        .acceptingAnyJson()
        .callingSignOn(302, HttpSignOnCall::RefreshAuthId)
        .callingSignOn(480, HttpSignOnCall::UserOverdue)
        .resentAfter(kResendAfterSessionAbort | kResendAfterNetworkError, 2)
        .route(302, HttpPath::Resend)
        .route(480, HttpPath::Fail)
        .route(HttpRequestRow::kOtherStatus, HttpPath::Resend)
        .withOwnTimerInterval(kReplyTimerMs)
        .recordingOwnTimeout(QString::fromLatin1(HttpRequestRow::kTimeoutCode))
        .withReplyLimit(HttpRequestRow::kLargeReplyLimit); // the messages of whole runs of sequences
// The deletes read only the status and have no timer of their own; a 480 tells
// the sign-on holder, a 302 is any failed status.
HttpRequestRow deleteRow(const char *name, QString (*url)())
{
    return historyRow(name, url)
        .changesState()
        .withoutJson()
        .withoutOwnTimer()
        .callingSignOn(480, HttpSignOnCall::UserOverdue);
}
const HttpRequestRow kDeleteBySeqRow =
    deleteRow("HttpHistoryMsg::deleteMessageBySequence", &ServerUrls::getUrlMessageDelete);
const HttpRequestRow kDeleteBySeqListRow =
    deleteRow("HttpHistoryMsg::deleteMessageBySequenceList", &ServerUrls::getUrlMessageDeleteBySeqList);
const HttpRequestRow kDeleteByTimeRow =
    deleteRow("HttpHistoryMsg::deleteMessageByTime", &ServerUrls::getUrlMessageDeleteByTime);
// The checks take 302 and 480 as any failed status; their own time-outs are
// recorded with the code 103. The single check reads only the status.
const HttpRequestRow kCheckStatusRow =
    historyRow("HttpHistoryMsg::getNotReceiptMessageSendResult", &ServerUrls::getUrlMessageCheckStatus)
        .withoutJson()
        .withOwnTimerInterval(kReplyTimerMs)
        .recordingOwnTimeout(QString::fromLatin1(HttpRequestRow::kTimeoutCode));
const HttpRequestRow kCheckStatusListRow =
    historyRow("HttpHistoryMsg::getNotReceiptMsgListSendResult", &ServerUrls::getUrlMessageCheckMessageStatusList)
        .withOwnTimerInterval(kReplyTimerMs)
        .recordingOwnTimeout(QString::fromLatin1(HttpRequestRow::kTimeoutCode));

} // namespace

HttpHistoryMsg::HttpHistoryMsg(QObject *parent, QObject *)
    : HttpRequestFrame(parent)
{
}

void HttpHistoryMsg::getServerMessage(const QString &sessionId, const SeqRangeList &seqRegionList,
                                      const QString &fromClass)
{
    m_strSessionId = sessionId;
    m_strFromClass = fromClass;
    m_seqRegionList = seqRegionList;
    m_historyRead = true;
    send(kGetMessageRow, HttpForm{{"sessionId", sessionId}, {"seqRegion", seqRegionList.toString()}},
         [this](const HttpResult &result) {
             if (result.succeeded()) {
                 // A scalar reads as an empty history; so does an object, noted as
                 // it may be an error envelope.
                 if (result.root.isObject())
                     LOG_WARN << "HttpHistoryMsg::resolveGetServerMessageJson reply is an object, sessionId="
                              << m_strSessionId;
                 emit signal_getServerMessageFinished(true, m_strSessionId, m_strFromClass,
                                                      readServerMessages(result.root));
                 return;
             }
             // attemptTimedOut wrote the ERRORcode line of an attempt the session
             // gave up on; a 480 gets none.
             if (result.outcome == HttpResult::BadReply)
                 LOG_INFO << "getServerMessage Error,json解析失败," << "sessionId=" << m_strSessionId;
             else if (result.endedByOwnTimer())
                 LOG_INFO << "slot_getServerMessageTimeOut(),请求消息超时,sessionid is=" << m_strSessionId;
             else if (result.outcome != HttpResult::LoginExpired && result.outcome != HttpResult::TimedOut)
                 LOG_INFO << "getServerMessage ERRORcode:" << result.status << " sessionId=" << m_strSessionId;
             emit signal_getServerMessageFinished(false, m_strSessionId, m_strFromClass, QList<ServerMessageData>());
         });
}

void HttpHistoryMsg::attemptTimedOut(int)
{
    // The session's abort is a failed reply with status 0, re-sent like any
    // other; the object's own timer is the time-out slot's, which the reader logs.
    if (m_historyRead && !firedByOwnTimer())
        LOG_INFO << "getServerMessage ERRORcode:" << 0 << " sessionId=" << m_strSessionId;
}

void HttpHistoryMsg::attemptFailed(int, const HttpResult &result)
{
    if (m_historyRead)
        LOG_INFO << "getServerMessage ERRORcode:" << result.status << " sessionId=" << m_strSessionId;
}

void HttpHistoryMsg::deleteMessageBySequence(const QString &sessionId, const QString &startSeq, QString endSeq)
{
    HttpForm form{{"sessionId", sessionId}, {"startSeq", startSeq}, {"endSeq", endSeq}};
    send(kDeleteBySeqRow, form.add("opResource", "pc"), [this](const HttpResult &result) {
        deleteFinished(result, "slot_deleteMessageBySequencFinished ERROR,根据sequence删除历史消息失败，http返回码为");
    });
}

void HttpHistoryMsg::deleteMessageBySequenceList(const QString &sessionId, const QStringList &seqList)
{
    HttpForm form{{"sessionId", sessionId}, {"seqList", seqList.join(QLatin1Char(','))}};
    send(kDeleteBySeqListRow, form.add("opResource", "pc"), [this](const HttpResult &result) {
        deleteFinished(result,
                       "slot_deleteMessageBySequenceListFinished ERROR,根据seq列表删除历史消息失败，http返回码为");
    });
}

void HttpHistoryMsg::deleteMessageByTime(const QString &sessionId, const QString &startTime, QString endTime)
{
    HttpForm form{{"sessionId", sessionId}, {"startTime", startTime}, {"endTime", endTime}};
    send(kDeleteByTimeRow, form.add("opResource", "pc"), [this](const HttpResult &result) {
        deleteFinished(result, "slot_deleteMessageByTimeFinished ERROR,根据time删除历史消息失败，http返回码为");
    });
}

void HttpHistoryMsg::deleteFinished(const HttpResult &result, const char *logText)
{
    // Only the status counts; a 480 went to the sign-on holder.
    if (result.status == 200 || result.outcome == HttpResult::LoginExpired)
        return;
    LOG_INFO << QString::fromUtf8(logText) << result.status;
}

void HttpHistoryMsg::getNotReceiptMessageSendResult(const MessageData &message)
{
    m_messageData = message;
    send(kCheckStatusRow, HttpForm{{"msgId", message.messageId}}, [this](const HttpResult &result) {
        // Only the status counts: 200 means the message reached the server.
        if (result.status == 200) {
            emit signal_getNotReceiptMessageSendResultFinished(false, m_messageData);
            return;
        }
        if (result.endedByOwnTimer())
            LOG_INFO << "slot_getNotReceiptMessageSendResultTimeOut(),请求消息超时,messageId is="
                     << m_messageData.messageId;
        else
            LOG_INFO << "slot_getNotReceiptMessageSendResultFinished ERROR,获取消息是否发送到服务端失败，http返回码为"
                     << result.status;
        emit signal_getNotReceiptMessageSendResultFinished(true, m_messageData);
    });
}

void HttpHistoryMsg::getNotReceiptMsgListSendResult(const QString &sessionId, const QStringList &msgIds)
{
    m_strSessionId = sessionId;
    send(kCheckStatusListRow, HttpForm{{"msgIds", msgIds.join(QLatin1Char(','))}}, [this](const HttpResult &result) {
        if (result.succeeded()) {
            emit signal_getNotReceiptMsgListSendResultFinished(true, m_strSessionId, readStatusMap(result.root));
            return;
        }
        // The own time-out writes no line.
        if (result.outcome == HttpResult::ServerError)
            LOG_INFO << "resolveGetMsgListJson Error,json解析失败," << "sessionId=" << m_strSessionId << "nCode"
                     << result.code;
        else if (result.outcome == HttpResult::BadReply)
            LOG_INFO << "resolveGetMsgListJson Error,json解析失败," << "sessionId=" << m_strSessionId;
        else if (!result.endedByOwnTimer())
            LOG_INFO << "slot_getNotReceiptMsgListSendResultFinished ERROR,获取消息是否发送到服务端失败，http返回码为"
                     << result.status;
        // The caller waits for this signal alone, so a failure is told through it too.
        emit signal_getNotReceiptMsgListSendResultFinished(false, m_strSessionId, QMap<QString, bool>());
    });
}

QList<ServerMessageData> HttpHistoryMsg::readServerMessages(const Json::Value &root)
{
    QList<ServerMessageData> list;
    if (!root.isArray())
        return list;
    for (int i = 0; i < SafeJson::arraySize(root); ++i) {
        const Json::Value &element = SafeJson::element(root, i);
        if (!element.isObject())
            continue;
        ServerMessageData message;
        message.parseMessageBody(element);
        if (!message.sid.isEmpty())
            list.append(message);
    }
    return list;
}

QMap<QString, bool> HttpHistoryMsg::readStatusMap(const Json::Value &root)
{
    QMap<QString, bool> map;
    const Json::Value &data = SafeJson::getArray(root, "data");
    for (int i = 0; i < SafeJson::arraySize(data); ++i) {
        const Json::Value &element = SafeJson::element(data, i);
        if (!element.isObject())
            continue;
        const Json::Value &status = SafeJson::member(element, "status");
        const bool onServer = status.isBool() ? status.asBool() : (status.isNumeric() && SafeJson::asDouble(status) != 0);
        map.insert(SafeJson::getText(element, "msgId"), onServer);
    }
    return map;
}
