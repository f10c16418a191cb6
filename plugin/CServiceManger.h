#pragma once
// Keeper of the signed-on user's subscribed service numbers and of the
// customer-service channels they carry. The dispatcher calls its operations on
// the GUI thread; it starts the service-number requests, keeps the host
// context's copy of the numbers current, queues their rows on the basic-info
// worker and tells the other modules of every change. Not thread-safe: every
// member is touched on the GUI thread only.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "records/CServiceNumData.h"

class CServiceManger : public QObject
{
    Q_OBJECT

public:
    static CServiceManger *instance();

    void subServiceNum(const QString &strCode, const QString &strGroupID);
    void cancelSubServiceNum(const QString &strCode, const QString &strGroupID);
    // Files a number not known yet (an empty or known code changes nothing).
    void addServiceNum(CServiceNumData serviceData);
    // Replaces the known numbers; entries with an empty or repeated code are skipped.
    void setServiceNumList(const QList<CServiceNumData> &listServiceData);
    void getMyServiceNum();
    int getServiceNumSubType(const QString &strCode) const;
    // The known number, else the one stored in the tables, else a record that
    // holds only the code (and an information request is started for it).
    CServiceNumData getServiceNum(const QString &strCode);
    QMap<QString, CServiceNumData> getServiceNumMap() const;
    QList<CSChannelData> getChannelList();
    CSChannelData getChannel(const QString &strChannelID);
    // Refresh of one number; nothing while a request for the code is pending.
    void getServiceNumInfo(const QString &strCode);
    // Refresh of several numbers in one request (empty codes are left out).
    void getServiceNumInfoList(const QStringList &listCode);
    bool isServiceNum(const QString &strCode) const;
    // Removal after a cancellation the server confirmed.
    void delServiceNum(const QString &strCode);

signals:
    // A number the user does not hold, to keep in the local table; emitted for
    // an information result that counts as not held.
    void signal_saveUnsubMucServiceNum(const CServiceNumData &serviceData);

public slots:
    void slot_subServiceNum(const QString &strCode, const QString &strGroupID, bool bSuccess,
                            const QString &strErrorCode);
    void slot_cancelSubServiceNum(const QString &strCode, const QString &strGroupID, bool bSuccess);
    void slot_myServiceNums(const QList<CServiceNumData> &serviceNumList, const QString &strVersion, bool bSuccess);
    void slot_getServiceNumInfoFinished(const CServiceNumData &serviceData);
    void slot_getServiceNumInfoListFinished(const QList<CServiceNumData> &listServiceData);
    void slot_saveUnsubMucServiceNum(const CServiceNumData &serviceData);

private:
    CServiceManger();

    // Starts the single-number request and keeps the code pending until its
    // result, a failure or a time-out arrives.
    void startInfoRequest(const QString &strCode, const QString &strVersion);
    // Deletes the number's local conversation and, where the host allows, its server history.
    void purgeMessages(const QString &strCode);
    // The stored channel of the number, forgotten, with 0x12BD sent for it.
    void dropChannelOf(const CServiceNumData &serviceData);

    QMap<QString, CServiceNumData> m_mapServiceNum;
    QMap<QString, CSChannelData> m_mapChannel;
    QStringList m_listRequestCode;
};
