#pragma once
// Client of the IM centre's @-me service: the messages in which the user was
// @-mentioned (list, session receipt, removal), in the records of the followed
// people's messages. HttpMgr makes one object per call; it answers once and
// releases itself.

#include <QList>
#include <QString>

#include "http/core/HttpRequestFrame.h"
#include "records/ConcernPeopleData.h"

class HttpAtMe : public HttpRequestFrame
{
    Q_OBJECT

public:
    explicit HttpAtMe(QObject *parent = nullptr);

    void queryAtMeMessageList(qint64 startTime, int pageSize);
    // No result signal; a refused receipt is posted again, 3 posts in all.
    void sendAtMeMessageList(const QString &strSessionSeqIds);
    void deleteAtMeMessage(int nRemoveType, const QString &strSessionId);

    // Reader of the list reply's "data"; false when it is no array.
    static bool readAtMeMessages(const Json::Value &data, QList<ConcernPeopleData> *list);

signals:
    void signal_queryAtMeMessageListFinished(bool bIsSucess, const QList<ConcernPeopleData> &concernMsgDataList);
    // strSessionSeq is the session id of a type-1 removal, empty otherwise.
    void signal_deleteAtMeMessageFinished(bool bIsSucess, const QString &strSessionSeq);

protected:
    // A refused receipt that is posted again writes its status line, then the
    // entry line of its next post.
    void attemptFailed(int attempt, const HttpResult &result) override;

private:
    void logReceiptEntry() const;

    // The operation kind of the request, in the time-out's log line.
    enum OperateType { QueryMessages = 0, SendReceipt = 1, RemoveMessages = 2 };

    bool m_receipt = false;
    QString m_strSessionSeqIds; // of the receipt, for the entry line of each post
};
