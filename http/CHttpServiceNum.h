#pragma once
// Requests of the service numbers (subscription accounts): subscribe and
// unsubscribe, the user's own numbers, one or several numbers' information,
// search, confirmation and status of applications, and the post to a message
// URL. The service-number manager creates one worker without a parent per
// request, calls one operation and connects the matching signal; every call
// ends in exactly one signal, then the worker releases itself.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <json/forwards.h>

#include "http/core/HttpRequestFrame.h"
#include "records/CServiceNumData.h"

class CHttpServiceNum : public HttpRequestFrame
{
    Q_OBJECT

public:
    // The text signal_subServiceNum carries when no server code was read.
    static const QString kNoServerCode;

    explicit CHttpServiceNum(QObject *parent = nullptr);
    ~CHttpServiceNum() override;

    void cancelSubServiceNum(const QString &strCode, const QString &strGroupID);
    void subServiceNum(const QString &strCode, const QString &strGroupID);
    void getMyServiceNum(QString strVersion);
    void getServiceNumInfo(const QString &strCode, const QString &strVersion);
    void getServiceNumInfoList(const QStringList &listCodes, const QStringList &listVersions);
    void searchServiceNum(const QString &strName, const QString &strVersion, const QString &strGroupID);
    void confirmApply(const QString &strServiceNumCode, const QString &strReqId, const QString &strSeqId,
                      const QString &strStatus, bool bServerStatus);
    void queryApplyStatus(const QString &strServiceNumCode, QStringList listRequestIds, bool bServerStatus);
    // strUrl is the full URL; it gets the sign-on cookie only when it is a host of the catalogue.
    void getServiceNumMessage(const QString &strUrl);

    // Reply readers, also used by the fuzz target.
    // The service-number objects of an array; false when the value is neither an array nor null.
    static bool readServiceNumList(const Json::Value &data, QList<CServiceNumData> &list);
    // nRetCode of a read confirmation reply (the server's "code" and the status sent).
    static int confirmRetCode(const QString &strStatus, int nCode, bool bServerStatus);
    // The application statuses of a status reply's "data"; false when it is neither an object nor null.
    static bool readApplyStatuses(const Json::Value &data, bool bServerStatus, QMap<QString, QString> &map);

signals:
    // Search result; strVersion is the reply's list version. False with an empty list on any failure.
    void signal_searchServiceNum(const QString &strName, const QString &strVersion, const QString &strGroupID,
                                 const QList<CServiceNumData> &listServiceData, bool bSuccess);
    // strErrorCode: the server's "code" as text ("0" on success), kNoServerCode when none was read.
    void signal_subServiceNum(const QString &strCode, const QString &strGroupID, bool bSuccess,
                              const QString &strErrorCode);
    void signal_cancelSubServiceNum(const QString &strCode, const QString &strGroupID, bool bSuccess);
    // The user's own numbers with the list version; false (empty list) also when the
    // server answers that nothing changed (code 4).
    void signal_myServiceNums(const QList<CServiceNumData> &serviceNumList, const QString &strVersion, bool bSuccess);
    // One number's information; on failure an empty record (no code) and false. A reply
    // without data gives an empty record and true.
    void signal_getServiceNumInfo(const CServiceNumData &serviceData, bool bSuccess);
    // Several numbers' information; on failure an empty list and false.
    void signal_getServiceNumInfoList(const QList<CServiceNumData> &serviceNumList, bool bSuccess);
    void signal_getServiceNumMessageFinished(bool bSuccess);
    // bSuccess tells that the reply was read; nRetCode is the outcome (3 unread or
    // refused by sign-on, 6 any other HTTP failure).
    void signal_confirmApplyFinish(bool bSuccess, const QString &strServiceNumCode, const QString &strReqId,
                                   const QString &strSeqId, int nRetCode);
    // Request id -> status, in the client's numbering unless asked for the server's.
    void signal_queryApplyStatusFinish(bool bSuccess, const QString &strServiceNumCode,
                                       const QMap<QString, QString> &map);

private:
    void sendSubscription(const HttpRequestRow &row, bool bSubscribe, const QString &strCode,
                          const QString &strGroupID);
    void emitSubscription(bool bSubscribe, bool bSuccess, const QString &strErrorCode);

    QString m_strCode;
    QString m_strName;
    QString m_strGroupID;
    QString m_strSeqId;
    QString m_strReqId;
    QString m_strStatus;
    bool m_bServerStatus = false;
};
