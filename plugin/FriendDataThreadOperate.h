#pragma once
// The roster worker: compares a delivered list of small vCards with a copy of
// the roster manager's records, in a thread of its own, and hands the records
// whose vCard changed back to FriendMgr. It keeps nothing between deliveries
// and reads no shared state: everything it needs comes with the signal.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QThread>

#include "records/FriendData.h"

class FriendDataThreadOperate : public QObject
{
    Q_OBJECT

public:
    // The worker, made and its thread started on the first call.
    static FriendDataThreadOperate *instance();
    // Stops the thread and deletes the worker; at module unload.
    static void releaseInstance();

    ~FriendDataThreadOperate() override;

    QThread *workerThread() { return &m_thread; }

    // The merge itself: the records of mapFriends (defaults for unknown jids)
    // with the vCard fields of each changed entry of infoList.
    static QMap<QString, FriendData> mergeSmallVcards(const QList<FriendData> &infoList,
                                                      const QMap<QString, FriendData> &mapFriends,
                                                      const QString &myCompanyCode);

signals:
    // The merged records by jid; emitted only when some entry changed.
    void signal_rosterSmallVcardInfoDealWithed(const QMap<QString, FriendData> &mapFriendata);

public slots:
    // Runs in the worker's thread.
    void slot_rosterSmallVcardListInfo(const QList<FriendData> &infoList,
                                       const QMap<QString, FriendData> &mapFriends, const QString &myCompanyCode);

private:
    explicit FriendDataThreadOperate(QObject *parent = nullptr);

    static FriendDataThreadOperate *m_pInstance;
    QThread m_thread;
};
