#pragma once
// The HTTP client of the server's message history: a session's messages by
// sequence ranges, deletion by range, by list and by time, and the check whether
// unacknowledged messages reached the server. HttpMgr makes one object per call;
// the calls with a result signal emit it once, and every object releases itself.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "http/core/HttpRequestFrame.h"
#include "records/MessageData.h"
#include "records/SeqRange.h"
#include "records/ServerMessageData.h"

namespace Json {
class Value;
}

class HttpHistoryMsg : public HttpRequestFrame
{
    Q_OBJECT

public:
    explicit HttpHistoryMsg(QObject *parent = nullptr, QObject *unused = nullptr);

    // Sent up to three times when it fails; strFromClass comes back unchanged.
    void getServerMessage(const QString &sessionId, const SeqRangeList &seqRegionList, const QString &fromClass);
    void deleteMessageBySequence(const QString &sessionId, const QString &startSeq, QString endSeq);
    void deleteMessageBySequenceList(const QString &sessionId, const QStringList &seqList);
    void deleteMessageByTime(const QString &sessionId, const QString &startTime, QString endTime);
    void getNotReceiptMessageSendResult(const MessageData &message);
    void getNotReceiptMsgListSendResult(const QString &sessionId, const QStringList &msgIds);

    // The messages of a history reply (a JSON array), those without a session id
    // left out; a reply that is no array (a scalar, an object) gives none.
    static QList<ServerMessageData> readServerMessages(const Json::Value &root);
    // Message id -> on the server, from "data" of a list-check reply.
    static QMap<QString, bool> readStatusMap(const Json::Value &root);

signals:
    void signal_getServerMessageFinished(bool bSucced, QString strSessionId, QString strFromClass,
                                         QList<ServerMessageData> msgDataList);
    // bIsSuccess false: the check failed and the map is empty.
    void signal_getNotReceiptMsgListSendResultFinished(bool bIsSuccess, const QString &strSessionId,
                                                       QMap<QString, bool> statusMap);
    // true: the receiver marks the message as failed to send.
    void signal_getNotReceiptMessageSendResultFinished(bool bIsNeedSetMsgSendFailStatus, const MessageData &messageData);

protected:
    void attemptTimedOut(int attempt) override;
    void attemptFailed(int attempt, const HttpResult &result) override;

private:
    void deleteFinished(const HttpResult &result, const char *logText);

    QString m_strSessionId;
    QString m_strFromClass;
    SeqRangeList m_seqRegionList;
    MessageData m_messageData;
    bool m_historyRead = false;
};
