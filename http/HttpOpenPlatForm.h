#pragma once
// Client of the open platform's authorisation requests, which reach the user as
// system messages: agree to or cancel one request (confirmApply) and query the
// status of several (getAuthRequestStatus). HttpMgr makes one object per call;
// it answers and releases itself.

#include <QMap>
#include <QString>
#include <QStringList>

#include "http/core/HttpRequestFrame.h"

class HttpOpenPlatForm : public HttpRequestFrame
{
    Q_OBJECT

public:
    explicit HttpOpenPlatForm(QObject *parent = nullptr);

    void confirmApply(const QString &reqId, const QString &seqId, const QString &type, const QString &status);
    // Sent again after the object's own time-out, four posts in all.
    void getAuthRequestStatus(const QStringList &requestIdList, const QString &type);

    // Reader of the status reply's "data": request id -> status; false when it
    // is no object or a status is no integer.
    static bool readRequestStatus(const Json::Value &data, QMap<QString, int> *statuses);

signals:
    // Result of the status query.
    void signal_getAuthRequestStatus(bool bIsSuccess, QMap<QString, int> mapData);
    // Result of the confirm call: the request's status now.
    void signal_updateAuthRequestStatus(bool bIsSuccess, QString strRequestId, QString strStatus);
    // The server asks for the status of these requests to be queried again.
    void signal_regetAuthRequestStatus(QStringList requestIdList, QString strType);
    // The confirm call for this request failed.
    void signal_operateFailed(QString strRequestId);

protected:
    void attemptTimedOut(int attempt) override;

private:
    void confirmFinished(const QString &reqId, const QString &type, const QString &status, const HttpResult &result);
    static void logTransportFailure(const char *function, const HttpResult &result);

    int m_funType = 0; // 1 for the confirm call, 0 for the status query
};
