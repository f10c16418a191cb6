#pragma once
// The Duu database worker. Callers on any thread hand it their writes to
// "duuInfo.db" (Duu messages and their files); each request runs later, one
// after another in the order made, on the worker's own thread. The worker
// object itself is never started as a thread; it lives on m_thread.

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include "records/DuuMsgData.h"

class DuuDBOperateThread : public QThread
{
    Q_OBJECT

public:
    // The parent must be null: the worker moves itself to its own thread.
    explicit DuuDBOperateThread(QObject *parent = nullptr);
    ~DuuDBOperateThread() override;

    // The worker the host context holds (made there on the first request);
    // null without a host context.
    static DuuDBOperateThread *getInstance();
    // The creator the host context makes its worker with.
    static DuuDBOperateThread *create();

    // Returns once every request made before has run.
    void drainQueue();
    // Drains, then stops the worker's thread; startThread runs it again.
    void stopThread();
    void startThread();

    // Requests: each only emits its signal and returns at once.
    void saveDuuMsg(const DuuMsgData &data);
    void updateDuuMsg(const DuuMsgData &data);
    void updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId);
    void updateDuuMsgReadSeq(qint64 nReadSeq, const QString &strSessionId);
    void updateDuuMsgConfirm(const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId);
    void updateDuuMsgAtReply(bool bReaded, const QString &strSessionId);
    void updateDuuMsgRplyed(bool bReplyed, const QString &strSessionId);
    void updateDuuMsgCategory(bool bCategory, const QString &strSessionId);
    void updateDuuMsgMethod(const QString &strSessionId, const QString &methodlist);
    void saveDuuMsgFileInfo(const QString &strFileId, const QString &strFilePath);
    void deleteDuuMsgFileInfo(const QString &strFileId);
    void updateDuuRplyDeleteSeqs(const QString &strSessionId, const QString &strDeleteSeqs);

signals:
    void signal_saveDuuMsg(const DuuMsgData &data);
    void signal_updateDuuMsg(const DuuMsgData &data);
    void signal_updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId);
    void signal_updateDuuMsgReadSeq(qint64 nReadSeq, const QString &strSessionId);
    void signal_updateDuuMsgConfirm(const QString &unAckJidList, const QString &ackJidList,
                                    const QString &strSessionId);
    void signal_updateDuuMsgAtReply(bool bReaded, const QString &strSessionId);
    void signal_updateDuuMsgRplyed(bool bReplyed, const QString &strSessionId);
    void signal_updateDuuMsgCategory(bool bCategory, const QString &strSessionId);
    void signal_updateDuuMsgMethod(const QString &strSessionId, const QString &methodlist);
    void signal_saveDuuMsgFileInfo(const QString &strFileId, const QString &strFilePath);
    void signal_deleteDuuMsgFileInfo(const QString &strFileId);
    void signal_updateDuuRplyDeleteSeqs(const QString &strSessionId, const QString &strDeleteSeqs);

public slots:
    void slot_saveDuuMsg(const DuuMsgData &data);
    void slot_updateDuuMsg(const DuuMsgData &data);
    void slot_updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId);
    void slot_updateDuuMsgReadSeq(qint64 nReadSeq, const QString &strSessionId);
    void slot_updateDuuMsgConfirm(const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId);
    void slot_updateDuuMsgAtReply(bool bReaded, const QString &strSessionId);
    void slot_updateDuuMsgRplyed(bool bReplyed, const QString &strSessionId);
    void slot_updateDuuMsgCategory(bool bCategory, const QString &strSessionId);
    void slot_updateDuuMsgMethod(const QString &strSessionId, const QString &methodlist);
    void slot_saveDuuMsgFileInfo(const QString &strFileId, const QString &strFilePath);
    void slot_deleteDuuMsgFileInfo(const QString &strFileId);
    void slot_updateDuuRplyDeleteSeqs(const QString &strSessionId, const QString &strDeleteSeqs);

private:
    void initConnections();

    QThread m_thread;
    QMutex m_mutex;
    int m_drainHook = 0;
};
