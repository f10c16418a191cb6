#include "db/core/AgentDBOperateThread.h"

#include "common/CommonFun.h"
#include "db/core/DBWorkerThread.h"
#include "db/messages/DBAgentLatestFriend.h"
#include "db/messages/DBAgentMessage.h"
#include "db/messages/DBAgentUncloseSession.h"
#include "plugin/HostContext.h"
#include "records/RecordMetaTypes.h"

AgentDBOperateThread::AgentDBOperateThread(QObject *parent)
    : QThread(parent)
{
    initConnections();
    m_drainHook = DBWorkerThread::start(this, m_thread);
}

AgentDBOperateThread::~AgentDBOperateThread()
{
    DBWorkerThread::finish(m_drainHook, m_thread);
}

AgentDBOperateThread *AgentDBOperateThread::getInstance()
{
    HostContext::setWorkerCreator(&AgentDBOperateThread::create);
    return CommonFun::getAgentDBOperateThread();
}

AgentDBOperateThread *AgentDBOperateThread::create()
{
    return new AgentDBOperateThread;
}

void AgentDBOperateThread::drainQueue()
{
    DBWorkerThread::drain(this, m_thread);
}

void AgentDBOperateThread::stopThread()
{
    DBWorkerThread::stop(this, m_thread);
}

void AgentDBOperateThread::startThread()
{
    DBWorkerThread::restart(m_thread);
}

// Connects signal_<method stem> to slot_<slot stem> of this worker.
#define CONNECT_REQUEST(stem, slotStem) \
    DBWorkerThread::connectRequest(this, &AgentDBOperateThread::signal_##stem, \
                                   &AgentDBOperateThread::slot_##slotStem, #stem)

void AgentDBOperateThread::initConnections()
{
    RecordMetaTypes::registerAll();

    CONNECT_REQUEST(batchSaveMessage, agentBatchSaveMessage);
    CONNECT_REQUEST(updateMessageContent, agentUpdateMessageContent);
    CONNECT_REQUEST(agentUpdataVideoMessage, agentUpdataVideoMessage);
    CONNECT_REQUEST(agentupdateMessageReadedBySequence, agentupdateMessageReadedBySequence);
    CONNECT_REQUEST(agentUpdateMessagesReaded, agentUpdateMessagesReaded);
    CONNECT_REQUEST(agentUpdateFileMsgRecevieStatus, agentUpdateFileMsgRecevieStatus);
    CONNECT_REQUEST(agentSaveFileRecevieStatus, agentSaveFileRecevieStatus);
    CONNECT_REQUEST(agentUpdateMessageStatus, agentUpdateMessageStatus);
    CONNECT_REQUEST(agentUpdateMessagesStatus, agentUpdateMessagesStatus);
    CONNECT_REQUEST(agentUpdateMessageSendSuccess, agentUpdateMessageSendSuccess);
    CONNECT_REQUEST(agentSaveFileStatus, agentSaveFileStatus);
    CONNECT_REQUEST(agentSaveVideoMessageInfo, agentSaveVideoMessageInfo);
    CONNECT_REQUEST(agentSaveFileDisplayStatusInfo, agentSaveFileDisplayStatusInfo);
    CONNECT_REQUEST(agentUpdateCloudFileMessageStatus, agentUpdateCloudFileMessageStatus);
    CONNECT_REQUEST(recallMessageBySequence, recallMessageBySequence);
    CONNECT_REQUEST(agentSaveLatestFriend, agentSaveLatestFriend);
    CONNECT_REQUEST(batchSaveLatestFriendMessage, batchSaveLatestFriendMessage);
    CONNECT_REQUEST(agentUpdateLatestFriendInfo, agentUpdateLatestFriendInfo);
    CONNECT_REQUEST(agentSaveSession, agentSaveSession);
    CONNECT_REQUEST(agentDeleteSession, agentDeleteSession);
    CONNECT_REQUEST(batchSaveSessionMessage, batchSaveSessionMessage);
}

#undef CONNECT_REQUEST

void AgentDBOperateThread::batchSaveMessage(const QString &myjid, const QList<DBMessageSave> &saveList)
{
    emit signal_batchSaveMessage(myjid, saveList);
}

void AgentDBOperateThread::updateMessageContent(const QString &strChatid, const QString &strMessageId,
                                                const QString &strMsgContent)
{
    emit signal_updateMessageContent(strChatid, strMessageId, strMsgContent);
}

void AgentDBOperateThread::agentUpdataVideoMessage(const DBMessageSave &messgedata)
{
    emit signal_agentUpdataVideoMessage(messgedata);
}

void AgentDBOperateThread::agentupdateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                                              const QString &strSequence)
{
    emit signal_agentupdateMessageReadedBySequence(strMyId, strChatId, strSequence);
}

void AgentDBOperateThread::agentUpdateMessagesReaded(const QString &strMyId, const QString &strChatId,
                                                     qint64 nStartSequence, qint64 nEndSequence)
{
    emit signal_agentUpdateMessagesReaded(strMyId, strChatId, nStartSequence, nEndSequence);
}

void AgentDBOperateThread::agentUpdateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID,
                                                           bool bIsRecevie, const QString &strLocalFilePath,
                                                           bool bIsTransmit)
{
    emit signal_agentUpdateFileMsgRecevieStatus(strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit);
}

void AgentDBOperateThread::agentSaveFileRecevieStatus(const QString &strFileID, const QString &strStatus)
{
    emit signal_agentSaveFileRecevieStatus(strFileID, strStatus);
}

void AgentDBOperateThread::agentUpdateMessageStatus(const QString &myjid, const QString &friendjid,
                                                    const QString &strMessageSequence, const QString &strMessageStatus)
{
    emit signal_agentUpdateMessageStatus(myjid, friendjid, strMessageSequence, strMessageStatus);
}

void AgentDBOperateThread::agentUpdateMessagesStatus(const QString &myjid, const QString &friendjid,
                                                     qint64 nStartSequence, qint64 nEndSequence,
                                                     const QString &strMessageStatus)
{
    emit signal_agentUpdateMessagesStatus(myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus);
}

void AgentDBOperateThread::agentUpdateMessageSendSuccess(const QString &myjid, const QString &friendjid,
                                                         const QString &strMesageId, const QString &strSequence,
                                                         const QString &strTimeStamp)
{
    emit signal_agentUpdateMessageSendSuccess(myjid, friendjid, strMesageId, strSequence, strTimeStamp);
}

void AgentDBOperateThread::agentSaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus)
{
    emit signal_agentSaveFileStatus(strFileID, iStatusIndex, iStatus);
}

void AgentDBOperateThread::agentSaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl,
                                                     const QString &strPicUrl, const QString &strVideoName,
                                                     const QString &strPicName)
{
    emit signal_agentSaveVideoMessageInfo(strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName);
}

void AgentDBOperateThread::agentSaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus)
{
    emit signal_agentSaveFileDisplayStatusInfo(strMsgID, strStatus);
}

void AgentDBOperateThread::agentUpdateCloudFileMessageStatus(const QString &notice, const QString &myjid,
                                                             const QString &strUniqueJid, qint64 nMessageSequence)
{
    emit signal_agentUpdateCloudFileMessageStatus(notice, myjid, strUniqueJid, nMessageSequence);
}

void AgentDBOperateThread::recallMessageBySequence(const QString &myjid, const QString &friendjid,
                                                   qint64 nMessageSequence, const QString &strRecallContent,
                                                   const QString &strContent)
{
    emit signal_recallMessageBySequence(myjid, friendjid, nMessageSequence, strRecallContent, strContent);
}

void AgentDBOperateThread::agentSaveLatestFriend(const DBAgentLatestFriendData &friendData)
{
    emit signal_agentSaveLatestFriend(friendData);
}

void AgentDBOperateThread::batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData> &listFriendData)
{
    emit signal_batchSaveLatestFriendMessage(listFriendData);
}

void AgentDBOperateThread::agentUpdateLatestFriendInfo(const QString &strUserId, const QString &strName,
                                                       const QString &strIconPath, const QString &strEmployeeNumber)
{
    emit signal_agentUpdateLatestFriendInfo(strUserId, strName, strIconPath, strEmployeeNumber);
}

void AgentDBOperateThread::agentSaveSession(const DBAgentUncloseSessionData &friendData)
{
    emit signal_agentSaveSession(friendData);
}

void AgentDBOperateThread::agentDeleteSession(const QString &strSessionId)
{
    emit signal_agentDeleteSession(strSessionId);
}

void AgentDBOperateThread::batchSaveSessionMessage(const QList<DBAgentUncloseSessionData> &listAgentUncloseSessionData)
{
    emit signal_batchSaveSessionMessage(listAgentUncloseSessionData);
}

void AgentDBOperateThread::slot_agentBatchSaveMessage(const QString &myjid, const QList<DBMessageSave> &saveList)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::saveMessage(myjid, saveList);
}

void AgentDBOperateThread::slot_agentUpdateMessageContent(const QString &strChatid, const QString &strMessageId,
                                                          const QString &strMsgContent)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::updateMessageContent(strChatid, strMessageId, strMsgContent);
}

void AgentDBOperateThread::slot_agentUpdataVideoMessage(const DBMessageSave &messgedata)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::updataVideoMessage(messgedata);
}

void AgentDBOperateThread::slot_agentupdateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                                                   const QString &strSequence)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::updateMessageReadedBySequence(strMyId, strChatId, strSequence);
}

void AgentDBOperateThread::slot_agentUpdateMessagesReaded(const QString &strMyId, const QString &strChatId,
                                                          qint64 nStartSequence, qint64 nEndSequence)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::updateMessagesReaded(strMyId, strChatId, nStartSequence, nEndSequence);
}

void AgentDBOperateThread::slot_agentUpdateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID,
                                                                bool bIsRecevie, const QString &strLocalFilePath,
                                                                bool bIsTransmit)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::updateFileMsgRecevieStatus(strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit);
}

void AgentDBOperateThread::slot_agentSaveFileRecevieStatus(const QString &strFileID, const QString &strStatus)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::saveFileRecevieStatus(strFileID, strStatus);
}

void AgentDBOperateThread::slot_agentUpdateMessageStatus(const QString &myjid, const QString &friendjid,
                                                         const QString &strMessageSequence,
                                                         const QString &strMessageStatus)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::updateMessageStatus(myjid, friendjid, strMessageSequence, strMessageStatus);
}

void AgentDBOperateThread::slot_agentUpdateMessagesStatus(const QString &myjid, const QString &friendjid,
                                                          qint64 nStartSequence, qint64 nEndSequence,
                                                          const QString &strMessageStatus)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::updateMessagesStatus(myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus);
}

void AgentDBOperateThread::slot_agentUpdateMessageSendSuccess(const QString &myjid, const QString &friendjid,
                                                              const QString &strMesageId, const QString &strSequence,
                                                              const QString &strTimeStamp)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::updateMessageSendSuccess(myjid, friendjid, strMesageId, strSequence, strTimeStamp);
}

void AgentDBOperateThread::slot_agentSaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::SaveFileStatus(strFileID, iStatusIndex, iStatus);
}

void AgentDBOperateThread::slot_agentSaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl,
                                                          const QString &strPicUrl, const QString &strVideoName,
                                                          const QString &strPicName)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::SaveVideoMessageInfo(strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName);
}

void AgentDBOperateThread::slot_agentSaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::SaveFileDisplayStatusInfo(strMsgID, strStatus);
}

void AgentDBOperateThread::slot_agentUpdateCloudFileMessageStatus(const QString &notice, const QString &myjid,
                                                                  const QString &strUniqueJid, qint64 nMessageSequence)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::updateCloudFileMessageStatus(notice, myjid, strUniqueJid, nMessageSequence);
}

void AgentDBOperateThread::slot_recallMessageBySequence(const QString &myjid, const QString &friendjid,
                                                        qint64 nMessageSequence, const QString &strRecallContent,
                                                        const QString &strContent)
{
    QMutexLocker locker(&m_mutex);
    DBAgentMessage::recallMessageBySequence(myjid, friendjid, nMessageSequence, strRecallContent, strContent);
}

void AgentDBOperateThread::slot_agentSaveLatestFriend(const DBAgentLatestFriendData &friendData)
{
    QMutexLocker locker(&m_mutex);
    DBAgentLatestFriend::saveLatestFriend(friendData);
}

void AgentDBOperateThread::slot_batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData> &listFriendData)
{
    QMutexLocker locker(&m_mutex);
    DBAgentLatestFriend::batchSaveLatestFriendMessage(listFriendData);
}

void AgentDBOperateThread::slot_agentUpdateLatestFriendInfo(const QString &strUserId, const QString &strName,
                                                            const QString &strIconPath,
                                                            const QString &strEmployeeNumber)
{
    QMutexLocker locker(&m_mutex);
    DBAgentLatestFriend::updateLatestFriendInfo(strUserId, strName, strIconPath, strEmployeeNumber);
}

void AgentDBOperateThread::slot_agentSaveSession(const DBAgentUncloseSessionData &friendData)
{
    QMutexLocker locker(&m_mutex);
    DBAgentUncloseSession::saveSession(friendData);
}

void AgentDBOperateThread::slot_agentDeleteSession(const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBAgentUncloseSession::deleteSession(strSessionId);
}

void AgentDBOperateThread::slot_batchSaveSessionMessage(const QList<DBAgentUncloseSessionData> &listAgentUncloseSessionData)
{
    QMutexLocker locker(&m_mutex);
    DBAgentUncloseSession::saveSessionMessage(listAgentUncloseSessionData);
}
