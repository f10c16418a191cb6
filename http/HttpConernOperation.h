#pragma once
// Client of the IM centre's "attention" service: follow and unfollow people, the
// followed list, the followed people's messages (list, delete, session receipt)
// and the top sessions. HttpMgr makes one object per call, connects its result
// signal and calls one request; the object answers once and releases itself.

#include <QList>
#include <QString>
#include <QStringList>

#include "http/core/HttpRequestFrame.h"
#include "records/ConcernPeopleData.h"

class HttpConernOperation : public HttpRequestFrame
{
    Q_OBJECT

public:
    // The keys of one message element; a null burnKey leaves the flag false.
    struct MessageKeys {
        const char *senderKey;
        const char *timeStampKey;
        const char *burnKey;
    };

    explicit HttpConernOperation(QObject *parent = nullptr);

    void operateConcernPeople(const QStringList &strJids, int nType);
    void queryConcernPeopleList(const QString &strVersion);
    void queryConcernMessageList(qint64 startTime, int pageSize);
    // No result signal; a refused receipt is posted again, 3 posts in all.
    void sendConcernMessageList(const QString &strSessionSeqIds);
    void deleteConcernMsg(int nType, const QString &strSessionSeqId);
    void queryConcernTopSessions();

    // The row every attention and @-me request starts from: only an answered 200
    // means anything (no status calls the sign-on holder), nothing is filed in
    // the HTTP records, the frame writes no line, a missing "code" counts as 0.
    static HttpRequestRow answerRow(const char *name, QString (*url)());
    // The reply slot's DEBUG line, the label and the status as text (empty without
    // one); or the time-out's line with the kind when the object's own timer ended it.
    static void logEnd(const char *label, int operateType, const HttpResult &result);

    // Readers of the reply's "data"; false when it has a shape they cannot take.
    static bool readConcernPeople(const Json::Value &data, QStringList *jids, QString *version);
    static bool readMessageList(const Json::Value &data, const MessageKeys &keys, QList<ConcernPeopleData> *list);
    static void readTopSessions(const Json::Value &data, QStringList *atMe, QStringList *attention);

signals:
    // nType is 3 when the server refused the operation.
    void signal_operateConcernPeopleFinished(bool bIsSucess, const QStringList &strOperateJids, int nType);
    void signal_queryConcernPeopleListFinished(bool bIsSucess, const QStringList &strConcernedJids,
                                               const QString &strVersion);
    void signal_queryConcernMessageListFinished(bool bIsSucess, const QList<ConcernPeopleData> &concernMsgDataList);
    // strSessionSeq is the message id of a type-3 deletion, empty otherwise.
    void signal_deleteConcernMessageFinished(bool bIsSucess, const QString &strSessionSeq);
    void signal_queryConcernTopSessionsFinished(bool bIsSucess, QStringList strAtMeSessionIds,
                                                QStringList strConcernSessionIds);

protected:
    // A refused receipt that is posted again writes its status line, then the
    // entry line of its next post.
    void attemptFailed(int attempt, const HttpResult &result) override;

private:
    void logReceiptEntry() const;

    // The operation kind of the request, in the time-out's log line.
    enum OperateType {
        OperatePeople = 0,
        QueryPeople = 1,
        QueryMessages = 2,
        SendReceipt = 3,
        DeleteMessage = 4,
        QueryTopSessions = 5,
    };

    bool m_receipt = false;
    QString m_strSessionSeqIds; // of the receipt, for the entry line of each post
};
