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

    // Requests, one DB_REQUEST each: the method callers use, its signal, and
    // the slot that runs the table call on the worker's thread.
    DB_REQUEST(saveDuuMsg, DBDuuMsg::saveDuuMsg, (const DuuMsgData &data), (data))
    DB_REQUEST(updateDuuMsg, DBDuuMsg::updateDuuMsg, (const DuuMsgData &data), (data))
    DB_REQUEST(updateDuuMsgReplyCountSeq, DBDuuMsg::updateDuuMsgReplyCountSeq,
               (qint64 nMaxSeq, const QString &strSessionId),
               (nMaxSeq, strSessionId))
    DB_REQUEST(updateDuuMsgReadSeq, DBDuuMsg::updateDuuMsgReadSeq, (qint64 nReadSeq, const QString &strSessionId),
               (nReadSeq, strSessionId))
    DB_REQUEST(updateDuuMsgConfirm, DBDuuMsg::updateDuuMsgConfirm,
               (const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId),
               (unAckJidList, ackJidList, strSessionId))
    DB_REQUEST(updateDuuMsgAtReply, DBDuuMsg::updateDuuMsgAtReply, (bool bReaded, const QString &strSessionId),
               (bReaded, strSessionId))
    DB_REQUEST(updateDuuMsgRplyed, DBDuuMsg::updateDuuMsgRplyed, (bool bReplyed, const QString &strSessionId),
               (bReplyed, strSessionId))
    DB_REQUEST(updateDuuMsgCategory, DBDuuMsg::updateDuuMsgCategory, (bool bCategory, const QString &strSessionId),
               (bCategory, strSessionId))
    DB_REQUEST(updateDuuMsgMethod, DBDuuMsg::updateDuuMsgMethod,
               (const QString &strSessionId, const QString &methodlist),
               (strSessionId, methodlist))
    DB_REQUEST(saveDuuMsgFileInfo, DBDuuMsg::saveDuuMsgFileInfo, (const QString &strFileId, const QString &strFilePath),
               (strFileId, strFilePath))
    DB_REQUEST(deleteDuuMsgFileInfo, DBDuuMsg::deleteDuuMsgFileInfo, (const QString &strFileId), (strFileId))
    DB_REQUEST(updateDuuRplyDeleteSeqs, DBDuuMsg::updateDuuRplyDeleteSeqs,
               (const QString &strSessionId, const QString &strDeleteSeqs),
               (strSessionId, strDeleteSeqs))
};
