#pragma once
// The Duu database worker. Callers on any thread hand it their writes to
// "duuInfo.db" (Duu messages and their files); each request runs later, one
// after another in the order made, on the worker's own thread. The worker
// object itself is never started as a thread; it lives on a thread of its own.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "db/core/DBWorkerThread.h"
#include "db/messages/DBDuuMsg.h"
#include "records/DuuMsgData.h"

class DuuDBOperateThread : public QThread, public DBWorkerThread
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

    // Requests: the method callers use (it only emits its signal and returns
    // at once), its signal, and the slot that runs it on the worker's thread.
    void saveDuuMsg(const DuuMsgData &data) { emit signal_saveDuuMsg(data); }
    Q_SIGNAL void signal_saveDuuMsg(const DuuMsgData &data);
    Q_SLOT void slot_saveDuuMsg(const DuuMsgData &data) { runLocked(DBDuuMsg::saveDuuMsg, data); }

    void updateDuuMsg(const DuuMsgData &data) { emit signal_updateDuuMsg(data); }
    Q_SIGNAL void signal_updateDuuMsg(const DuuMsgData &data);
    Q_SLOT void slot_updateDuuMsg(const DuuMsgData &data) { runLocked(DBDuuMsg::updateDuuMsg, data); }

    void updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId)
    {
        emit signal_updateDuuMsgReplyCountSeq(nMaxSeq, strSessionId);
    }
    Q_SIGNAL void signal_updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId);
    Q_SLOT void slot_updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId)
    {
        runLocked(DBDuuMsg::updateDuuMsgReplyCountSeq, nMaxSeq, strSessionId);
    }

    void updateDuuMsgReadSeq(qint64 nReadSeq, const QString &strSessionId)
    {
        emit signal_updateDuuMsgReadSeq(nReadSeq, strSessionId);
    }
    Q_SIGNAL void signal_updateDuuMsgReadSeq(qint64 nReadSeq, const QString &strSessionId);
    Q_SLOT void slot_updateDuuMsgReadSeq(qint64 nReadSeq, const QString &strSessionId)
    {
        runLocked(DBDuuMsg::updateDuuMsgReadSeq, nReadSeq, strSessionId);
    }

    void updateDuuMsgConfirm(const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId)
    {
        emit signal_updateDuuMsgConfirm(unAckJidList, ackJidList, strSessionId);
    }
    Q_SIGNAL void signal_updateDuuMsgConfirm(const QString &unAckJidList, const QString &ackJidList,
                                             const QString &strSessionId);
    Q_SLOT void slot_updateDuuMsgConfirm(const QString &unAckJidList, const QString &ackJidList,
                                         const QString &strSessionId)
    {
        runLocked(DBDuuMsg::updateDuuMsgConfirm, unAckJidList, ackJidList, strSessionId);
    }

    void updateDuuMsgAtReply(bool bReaded, const QString &strSessionId)
    {
        emit signal_updateDuuMsgAtReply(bReaded, strSessionId);
    }
    Q_SIGNAL void signal_updateDuuMsgAtReply(bool bReaded, const QString &strSessionId);
    Q_SLOT void slot_updateDuuMsgAtReply(bool bReaded, const QString &strSessionId)
    {
        runLocked(DBDuuMsg::updateDuuMsgAtReply, bReaded, strSessionId);
    }

    void updateDuuMsgRplyed(bool bReplyed, const QString &strSessionId)
    {
        emit signal_updateDuuMsgRplyed(bReplyed, strSessionId);
    }
    Q_SIGNAL void signal_updateDuuMsgRplyed(bool bReplyed, const QString &strSessionId);
    Q_SLOT void slot_updateDuuMsgRplyed(bool bReplyed, const QString &strSessionId)
    {
        runLocked(DBDuuMsg::updateDuuMsgRplyed, bReplyed, strSessionId);
    }

    void updateDuuMsgCategory(bool bCategory, const QString &strSessionId)
    {
        emit signal_updateDuuMsgCategory(bCategory, strSessionId);
    }
    Q_SIGNAL void signal_updateDuuMsgCategory(bool bCategory, const QString &strSessionId);
    Q_SLOT void slot_updateDuuMsgCategory(bool bCategory, const QString &strSessionId)
    {
        runLocked(DBDuuMsg::updateDuuMsgCategory, bCategory, strSessionId);
    }

    void updateDuuMsgMethod(const QString &strSessionId, const QString &methodlist)
    {
        emit signal_updateDuuMsgMethod(strSessionId, methodlist);
    }
    Q_SIGNAL void signal_updateDuuMsgMethod(const QString &strSessionId, const QString &methodlist);
    Q_SLOT void slot_updateDuuMsgMethod(const QString &strSessionId, const QString &methodlist)
    {
        runLocked(DBDuuMsg::updateDuuMsgMethod, strSessionId, methodlist);
    }

    void saveDuuMsgFileInfo(const QString &strFileId, const QString &strFilePath)
    {
        emit signal_saveDuuMsgFileInfo(strFileId, strFilePath);
    }
    Q_SIGNAL void signal_saveDuuMsgFileInfo(const QString &strFileId, const QString &strFilePath);
    Q_SLOT void slot_saveDuuMsgFileInfo(const QString &strFileId, const QString &strFilePath)
    {
        runLocked(DBDuuMsg::saveDuuMsgFileInfo, strFileId, strFilePath);
    }

    void deleteDuuMsgFileInfo(const QString &strFileId) { emit signal_deleteDuuMsgFileInfo(strFileId); }
    Q_SIGNAL void signal_deleteDuuMsgFileInfo(const QString &strFileId);
    Q_SLOT void slot_deleteDuuMsgFileInfo(const QString &strFileId)
    {
        runLocked(DBDuuMsg::deleteDuuMsgFileInfo, strFileId);
    }

    void updateDuuRplyDeleteSeqs(const QString &strSessionId, const QString &strDeleteSeqs)
    {
        emit signal_updateDuuRplyDeleteSeqs(strSessionId, strDeleteSeqs);
    }
    Q_SIGNAL void signal_updateDuuRplyDeleteSeqs(const QString &strSessionId, const QString &strDeleteSeqs);
    Q_SLOT void slot_updateDuuRplyDeleteSeqs(const QString &strSessionId, const QString &strDeleteSeqs)
    {
        runLocked(DBDuuMsg::updateDuuRplyDeleteSeqs, strSessionId, strDeleteSeqs);
    }
};
