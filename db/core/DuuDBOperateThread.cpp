#include "db/core/DuuDBOperateThread.h"

#include "common/CommonFun.h"
#include "db/core/DBWorkerThread.h"
#include "db/messages/DBDuuMsg.h"
#include "plugin/HostContext.h"
#include "records/RecordMetaTypes.h"

DuuDBOperateThread::DuuDBOperateThread(QObject *parent)
    : QThread(parent)
{
    initConnections();
    m_drainHook = DBWorkerThread::start(this, m_thread);
}

DuuDBOperateThread::~DuuDBOperateThread()
{
    DBWorkerThread::finish(m_drainHook, m_thread);
}

DuuDBOperateThread *DuuDBOperateThread::getInstance()
{
    HostContext::setWorkerCreator(&DuuDBOperateThread::create);
    return CommonFun::getDuuDBOperateThread();
}

DuuDBOperateThread *DuuDBOperateThread::create()
{
    return new DuuDBOperateThread;
}

void DuuDBOperateThread::drainQueue()
{
    DBWorkerThread::drain(this, m_thread);
}

void DuuDBOperateThread::stopThread()
{
    DBWorkerThread::stop(this, m_thread);
}

void DuuDBOperateThread::startThread()
{
    DBWorkerThread::restart(m_thread);
}

// Connects signal_<method stem> to slot_<slot stem> of this worker.
#define CONNECT_REQUEST(stem, slotStem) \
    DBWorkerThread::connectRequest(this, &DuuDBOperateThread::signal_##stem, \
                                   &DuuDBOperateThread::slot_##slotStem, #stem)

void DuuDBOperateThread::initConnections()
{
    RecordMetaTypes::registerAll();

    CONNECT_REQUEST(saveDuuMsg, saveDuuMsg);
    CONNECT_REQUEST(updateDuuMsg, updateDuuMsg);
    CONNECT_REQUEST(updateDuuMsgReplyCountSeq, updateDuuMsgReplyCountSeq);
    CONNECT_REQUEST(updateDuuMsgReadSeq, updateDuuMsgReadSeq);
    CONNECT_REQUEST(updateDuuMsgConfirm, updateDuuMsgConfirm);
    CONNECT_REQUEST(updateDuuMsgAtReply, updateDuuMsgAtReply);
    CONNECT_REQUEST(updateDuuMsgRplyed, updateDuuMsgRplyed);
    CONNECT_REQUEST(updateDuuMsgCategory, updateDuuMsgCategory);
    CONNECT_REQUEST(updateDuuMsgMethod, updateDuuMsgMethod);
    CONNECT_REQUEST(saveDuuMsgFileInfo, saveDuuMsgFileInfo);
    CONNECT_REQUEST(deleteDuuMsgFileInfo, deleteDuuMsgFileInfo);
    CONNECT_REQUEST(updateDuuRplyDeleteSeqs, updateDuuRplyDeleteSeqs);
}

#undef CONNECT_REQUEST

void DuuDBOperateThread::saveDuuMsg(const DuuMsgData &data)
{
    emit signal_saveDuuMsg(data);
}

void DuuDBOperateThread::updateDuuMsg(const DuuMsgData &data)
{
    emit signal_updateDuuMsg(data);
}

void DuuDBOperateThread::updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId)
{
    emit signal_updateDuuMsgReplyCountSeq(nMaxSeq, strSessionId);
}

void DuuDBOperateThread::updateDuuMsgReadSeq(qint64 nReadSeq, const QString &strSessionId)
{
    emit signal_updateDuuMsgReadSeq(nReadSeq, strSessionId);
}

void DuuDBOperateThread::updateDuuMsgConfirm(const QString &unAckJidList, const QString &ackJidList,
                                             const QString &strSessionId)
{
    emit signal_updateDuuMsgConfirm(unAckJidList, ackJidList, strSessionId);
}

void DuuDBOperateThread::updateDuuMsgAtReply(bool bReaded, const QString &strSessionId)
{
    emit signal_updateDuuMsgAtReply(bReaded, strSessionId);
}

void DuuDBOperateThread::updateDuuMsgRplyed(bool bReplyed, const QString &strSessionId)
{
    emit signal_updateDuuMsgRplyed(bReplyed, strSessionId);
}

void DuuDBOperateThread::updateDuuMsgCategory(bool bCategory, const QString &strSessionId)
{
    emit signal_updateDuuMsgCategory(bCategory, strSessionId);
}

void DuuDBOperateThread::updateDuuMsgMethod(const QString &strSessionId, const QString &methodlist)
{
    emit signal_updateDuuMsgMethod(strSessionId, methodlist);
}

void DuuDBOperateThread::saveDuuMsgFileInfo(const QString &strFileId, const QString &strFilePath)
{
    emit signal_saveDuuMsgFileInfo(strFileId, strFilePath);
}

void DuuDBOperateThread::deleteDuuMsgFileInfo(const QString &strFileId)
{
    emit signal_deleteDuuMsgFileInfo(strFileId);
}

void DuuDBOperateThread::updateDuuRplyDeleteSeqs(const QString &strSessionId, const QString &strDeleteSeqs)
{
    emit signal_updateDuuRplyDeleteSeqs(strSessionId, strDeleteSeqs);
}

void DuuDBOperateThread::slot_saveDuuMsg(const DuuMsgData &data)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::saveDuuMsg(data);
}

void DuuDBOperateThread::slot_updateDuuMsg(const DuuMsgData &data)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::updateDuuMsg(data);
}

void DuuDBOperateThread::slot_updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::updateDuuMsgReplyCountSeq(nMaxSeq, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgReadSeq(qint64 nReadSeq, const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::updateDuuMsgReadSeq(nReadSeq, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgConfirm(const QString &unAckJidList, const QString &ackJidList,
                                                  const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::updateDuuMsgConfirm(unAckJidList, ackJidList, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgAtReply(bool bReaded, const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::updateDuuMsgAtReply(bReaded, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgRplyed(bool bReplyed, const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::updateDuuMsgRplyed(bReplyed, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgCategory(bool bCategory, const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::updateDuuMsgCategory(bCategory, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgMethod(const QString &strSessionId, const QString &methodlist)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::updateDuuMsgMethod(strSessionId, methodlist);
}

void DuuDBOperateThread::slot_saveDuuMsgFileInfo(const QString &strFileId, const QString &strFilePath)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::saveDuuMsgFileInfo(strFileId, strFilePath);
}

void DuuDBOperateThread::slot_deleteDuuMsgFileInfo(const QString &strFileId)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::deleteDuuMsgFileInfo(strFileId);
}

void DuuDBOperateThread::slot_updateDuuRplyDeleteSeqs(const QString &strSessionId, const QString &strDeleteSeqs)
{
    QMutexLocker locker(&m_mutex);
    DBDuuMsg::updateDuuRplyDeleteSeqs(strSessionId, strDeleteSeqs);
}
