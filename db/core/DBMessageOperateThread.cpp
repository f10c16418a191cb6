#include "db/core/DBMessageOperateThread.h"

#include "common/CommonFun.h"
#include "db/core/DBMsgRecord.h"
#include "db/core/DBWorkerThread.h"
#include "db/messages/DBMessage.h"
#include "plugin/HostContext.h"
#include "records/RecordMetaTypes.h"

DBMessageOperateThread::DBMessageOperateThread()
    : QObject(nullptr)
{
    initConnections();
    m_drainHook = DBWorkerThread::start(this, m_thread);
}

DBMessageOperateThread::~DBMessageOperateThread()
{
    DBWorkerThread::finish(m_drainHook, m_thread);
}

DBMessageOperateThread *DBMessageOperateThread::getInstance()
{
    HostContext::setWorkerCreator(&DBMessageOperateThread::create);
    return CommonFun::getDBMessageOperateThread();
}

DBMessageOperateThread *DBMessageOperateThread::create()
{
    return new DBMessageOperateThread;
}

void DBMessageOperateThread::drainQueue()
{
    DBWorkerThread::drain(this, m_thread);
}

void DBMessageOperateThread::stopThread()
{
    DBWorkerThread::stop(this, m_thread);
}

void DBMessageOperateThread::startThread()
{
    DBWorkerThread::restart(m_thread);
}

// Connects signal_<method stem> to slot_<slot stem> of this worker.
#define CONNECT_REQUEST(stem, slotStem) \
    DBWorkerThread::connectRequest(this, &DBMessageOperateThread::signal_##stem, \
                                   &DBMessageOperateThread::slot_##slotStem, #stem)

void DBMessageOperateThread::initConnections()
{
    RecordMetaTypes::registerAll();
    qRegisterMetaType<DBMessageSaveMultiMap>("QMultiMap<QString, DBMessageSave>");

    CONNECT_REQUEST(batchSaveMessage, batchSaveMessage);
    CONNECT_REQUEST(updateMessageSendSuccess, updateMessageSendSuccess);
    CONNECT_REQUEST(updateMessageContent, updateMessageContent);
    CONNECT_REQUEST(delMessageByFrdAndId, delMessageByFrdAndId);
    CONNECT_REQUEST(delMessageByFriend, delMessageByFriend);
    CONNECT_REQUEST(delMessageByGroup, delMessageByGroup);
    CONNECT_REQUEST(updataVideoMessage, updataVideoMessage);
    CONNECT_REQUEST(updateMessageReadedBySequence, updateMessageReadedBySequence);
    CONNECT_REQUEST(updateMessagesReaded, updateMessagesReaded);
    CONNECT_REQUEST(updateFileMsgRecevieStatus, updateFileMsgRecevieStatus);
    CONNECT_REQUEST(updateMessageSequenceByMessageId, updateMessageSequenceByMessageId);
    CONNECT_REQUEST(updateMessageStatus, updateMessageStatus);
    CONNECT_REQUEST(updateMessagesStatus, updateMessagesStatus);
    CONNECT_REQUEST(burnMessage, burnMessage);
    CONNECT_REQUEST(burnMessageBySequence, burnMessageBySequence);
    CONNECT_REQUEST(burnMessagesBySequence, burnMessagesBySequence);
    CONNECT_REQUEST(deleteLocalMessages, deleteLocalMessages);
    CONNECT_REQUEST(deleteLocalMessageByDbIds, deleteLocalMessageByDbIds);
    CONNECT_REQUEST(updateMucMessageAtReadCount, updateMucMessageAtReadCount);
    CONNECT_REQUEST(updateServiceDataJsonString, updateServiceDataJsonString);
    CONNECT_REQUEST(recallMessageBySequence, recallMessageBySequence);
    CONNECT_REQUEST(recallMessageBySequenceTrue, recallMessageBySequenceTrue);
    CONNECT_REQUEST(updateValidateMessageStatus, updateValidateMessageStatus);
    CONNECT_REQUEST(updateCloudFileMessageStatus, updateCloudFileMessageStatus);
    CONNECT_REQUEST(updateAddFriendMessageStatus, updateAddFriendMessageStatus);
    CONNECT_REQUEST(updateISrvApplyStatus, updateISrvApplyStatus);
    CONNECT_REQUEST(getLastMessageByJid, getLastMessageByJid);
    CONNECT_REQUEST(updateAuthApplyMsgStatus, updateAuthApplyMsgStatus);
    CONNECT_REQUEST(checkMessageDB, checkMessageDB);
}

#undef CONNECT_REQUEST

void DBMessageOperateThread::batchSaveMessage(const QList<DBMessageSave> &saveList)
{
    emit signal_batchSaveMessage(saveList);
}

void DBMessageOperateThread::updateMessageSendSuccess(const QString &myjid, const QString &friendjid,
                                                      const QString &strMesageId, const QString &strSequence,
                                                      const QString &strTimeStamp)
{
    emit signal_updateMessageSendSuccess(myjid, friendjid, strMesageId, strSequence, strTimeStamp);
}

void DBMessageOperateThread::updateMessageContent(const QString &myjid, const QString &friendjid,
                                                  const QString &strMessageId, const QString &strMsgContent)
{
    emit signal_updateMessageContent(myjid, friendjid, strMessageId, strMsgContent);
}

void DBMessageOperateThread::delMessageByFrdAndId(const QString &strMyJid, const QString &strFrdJid,
                                                  const QStringList &listId)
{
    emit signal_delMessageByFrdAndId(strMyJid, strFrdJid, listId);
}

void DBMessageOperateThread::delMessageByFriend(const QString &myjid, const QString &friendjid, int m_selection,
                                                const QString &starttime, const QString &endtime)
{
    emit signal_delMessageByFriend(myjid, friendjid, m_selection, starttime, endtime);
}

void DBMessageOperateThread::delMessageByGroup(const QString &myjid, const QStringList &friendList)
{
    emit signal_delMessageByGroup(myjid, friendList);
}

void DBMessageOperateThread::updataVideoMessage(const DBMessageSave &messgedata)
{
    emit signal_updataVideoMessage(messgedata);
}

void DBMessageOperateThread::updateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                                           const QString &strSequence)
{
    emit signal_updateMessageReadedBySequence(strMyId, strChatId, strSequence);
}

void DBMessageOperateThread::updateMessagesReaded(const QString &strMyId, const QString &strChatId,
                                                  qint64 nStartSequence, qint64 nEndSequence)
{
    emit signal_updateMessagesReaded(strMyId, strChatId, nStartSequence, nEndSequence);
}

void DBMessageOperateThread::updateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID,
                                                        bool bIsRecevie, const QString &strLocalFilePath,
                                                        bool bIsTransmit, bool bIsSenderCaceled)
{
    emit signal_updateFileMsgRecevieStatus(strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit,
                                           bIsSenderCaceled);
}

void DBMessageOperateThread::updateMessageSequenceByMessageId(const QString &strMyId, const QString &strChatId,
                                                              const QString &strMessageId, const QString &strSequence)
{
    emit signal_updateMessageSequenceByMessageId(strMyId, strChatId, strMessageId, strSequence);
}

void DBMessageOperateThread::updateMessageStatus(const QString &myjid, const QString &friendjid,
                                                 const QString &strMessageSequence, const QString &strMessageStatus)
{
    emit signal_updateMessageStatus(myjid, friendjid, strMessageSequence, strMessageStatus);
}

void DBMessageOperateThread::updateMessagesStatus(const QString &myjid, const QString &friendjid,
                                                  qint64 nStartSequence, qint64 nEndSequence,
                                                  const QString &strMessageStatus)
{
    emit signal_updateMessagesStatus(myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus);
}

void DBMessageOperateThread::burnMessage(const QString &myjid, const QString &friendjid, const QString &strMessageId)
{
    emit signal_burnMessage(myjid, friendjid, strMessageId);
}

void DBMessageOperateThread::burnMessageBySequence(const QString &myjid, const QString &friendjid,
                                                   const QString &strMessageSequence)
{
    emit signal_burnMessageBySequence(myjid, friendjid, strMessageSequence);
}

void DBMessageOperateThread::burnMessagesBySequence(const QString &myjid, const QString &friendjid,
                                                    qint64 nStartSequence, qint64 nEndSequence)
{
    emit signal_burnMessagesBySequence(myjid, friendjid, nStartSequence, nEndSequence);
}

void DBMessageOperateThread::deleteLocalMessages(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                                 qint64 nEndSequence)
{
    emit signal_deleteLocalMessages(myjid, friendjid, nStartSequence, nEndSequence);
}

void DBMessageOperateThread::deleteLocalMessageByDbIds(const QString &myjid, const QString &friendjid,
                                                       const QStringList &listDbId)
{
    emit signal_deleteLocalMessageByDbIds(myjid, friendjid, listDbId);
}

void DBMessageOperateThread::updateMucMessageAtReadCount(const QString &myjid, const QString &friendjid,
                                                         qint64 nMessageSequence, int nReadCount)
{
    emit signal_updateMucMessageAtReadCount(myjid, friendjid, nMessageSequence, nReadCount);
}

void DBMessageOperateThread::updateServiceDataJsonString(const QString &myjid, const QString &friendjid,
                                                         qint64 nMessageSequence, const QString &strJson)
{
    emit signal_updateServiceDataJsonString(myjid, friendjid, nMessageSequence, strJson);
}

void DBMessageOperateThread::recallMessageBySequence(const QString &myjid, const QString &friendjid,
                                                     qint64 nMessageSequence, const QString &strRecallContent,
                                                     const QString &strContent)
{
    emit signal_recallMessageBySequence(myjid, friendjid, nMessageSequence, strRecallContent, strContent);
}

void DBMessageOperateThread::recallMessageBySequenceTrue(const QString &myjid, const QString &friendjid,
                                                         qint64 nMessageSequence)
{
    emit signal_recallMessageBySequenceTrue(myjid, friendjid, nMessageSequence);
}

void DBMessageOperateThread::updateValidateMessageStatus(const QString &myjid, const QString &friendjid,
                                                         qint64 nMessageSequence, const QString &strStatus,
                                                         const QString &strAuditName)
{
    emit signal_updateValidateMessageStatus(myjid, friendjid, nMessageSequence, strStatus, strAuditName);
}

void DBMessageOperateThread::updateCloudFileMessageStatus(const QString &notice, const QString &myjid,
                                                          const QString &friendjid, qint64 nMessageSequence)
{
    emit signal_updateCloudFileMessageStatus(notice, myjid, friendjid, nMessageSequence);
}

void DBMessageOperateThread::updateAddFriendMessageStatus(const QString &myjid, const QString &friendjid,
                                                          const QString &strRequestId, const QString &strStatus)
{
    emit signal_updateAddFriendMessageStatus(myjid, friendjid, strRequestId, strStatus);
}

void DBMessageOperateThread::updateISrvApplyStatus(const QString &friendjid, const QString &strRequestId,
                                                   const QString &strStatus)
{
    emit signal_updateISrvApplyStatus(friendjid, strRequestId, strStatus);
}

void DBMessageOperateThread::getLastMessageByJid(const QString &strTableName, const QString &strMyJid,
                                                 const QString &strFriendJid, qint64 nStartSequence, int nCount,
                                                 const QString &strStartMessageTime, int nMsgType, bool bSearchForward,
                                                 bool bSearchEarliest)
{
    emit signal_getLastMessageByJid(strTableName, strMyJid, strFriendJid, nStartSequence, nCount, strStartMessageTime,
                                    nMsgType, bSearchForward, bSearchEarliest);
}

void DBMessageOperateThread::updateAuthApplyMsgStatus(const QString &strChatId, const QString &strRequestId,
                                                      const QString &strStatus)
{
    emit signal_updateAuthApplyMsgStatus(strChatId, strRequestId, strStatus);
}

void DBMessageOperateThread::checkMessageDB()
{
    emit signal_checkMessageDB();
}

void DBMessageOperateThread::slot_batchSaveMessage(const QList<DBMessageSave> &saveList)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::saveMessage(saveList);
}

void DBMessageOperateThread::slot_updateMessageSendSuccess(const QString &myjid, const QString &friendjid,
                                                           const QString &strMesageId, const QString &strSequence,
                                                           const QString &strTimeStamp)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateMessageSendSuccess(myjid, friendjid, strMesageId, strSequence, strTimeStamp);
}

void DBMessageOperateThread::slot_updateMessageContent(const QString &myjid, const QString &friendjid,
                                                       const QString &strMessageId, const QString &strMsgContent)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateMessageContent(myjid, friendjid, strMessageId, strMsgContent);
}

void DBMessageOperateThread::slot_delMessageByFrdAndId(const QString &strMyJid, const QString &strFrdJid,
                                                       const QStringList &listId)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::delMessageByFrdAndId(strMyJid, strFrdJid, listId);
}

void DBMessageOperateThread::slot_delMessageByFriend(const QString &myjid, const QString &friendjid, int m_selection,
                                                     const QString &starttime, const QString &endtime)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::delMessageByFriend(myjid, friendjid, m_selection, starttime, endtime);
}

void DBMessageOperateThread::slot_delMessageByGroup(const QString &myjid, const QStringList &friendList)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::delMessageByGroup(myjid, friendList);
}

void DBMessageOperateThread::slot_updataVideoMessage(const DBMessageSave &messgedata)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updataVideoMessage(messgedata);
}

void DBMessageOperateThread::slot_updateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                                                const QString &strSequence)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateMessageReadedBySequence(strMyId, strChatId, strSequence);
}

void DBMessageOperateThread::slot_updateMessagesReaded(const QString &strMyId, const QString &strChatId,
                                                       qint64 nStartSequence, qint64 nEndSequence)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateMessagesReaded(strMyId, strChatId, nStartSequence, nEndSequence);
}

void DBMessageOperateThread::slot_updateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID,
                                                             bool bIsRecevie, const QString &strLocalFilePath,
                                                             bool bIsTransmit, bool bIsSenderCaceled)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateFileMsgRecevieStatus(strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit,
                                          bIsSenderCaceled);
}

void DBMessageOperateThread::slot_updateMessageSequenceByMessageId(const QString &strMyId, const QString &strChatId,
                                                                   const QString &strMessageId,
                                                                   const QString &strSequence)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateMessageSequenceByMessageId(strMyId, strChatId, strMessageId, strSequence);
}

void DBMessageOperateThread::slot_updateMessageStatus(const QString &myjid, const QString &friendjid,
                                                      const QString &strMessageSequence,
                                                      const QString &strMessageStatus)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateMessageStatus(myjid, friendjid, strMessageSequence, strMessageStatus);
}

void DBMessageOperateThread::slot_updateMessagesStatus(const QString &myjid, const QString &friendjid,
                                                       qint64 nStartSequence, qint64 nEndSequence,
                                                       const QString &strMessageStatus)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateMessagesStatus(myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus);
}

void DBMessageOperateThread::slot_burnMessage(const QString &myjid, const QString &friendjid,
                                              const QString &strMessageId)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::burnMessage(myjid, friendjid, strMessageId);
}

void DBMessageOperateThread::slot_burnMessageBySequence(const QString &myjid, const QString &friendjid,
                                                        const QString &strMessageSequence)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::burnMessageBySequence(myjid, friendjid, strMessageSequence);
}

void DBMessageOperateThread::slot_burnMessagesBySequence(const QString &myjid, const QString &friendjid,
                                                         qint64 nStartSequence, qint64 nEndSequence)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::burnMessagesBySequence(myjid, friendjid, nStartSequence, nEndSequence);
}

void DBMessageOperateThread::slot_deleteLocalMessages(const QString &myjid, const QString &friendjid,
                                                      qint64 nStartSequence, qint64 nEndSequence)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::deleteLocalMessages(myjid, friendjid, nStartSequence, nEndSequence);
}

void DBMessageOperateThread::slot_deleteLocalMessageByDbIds(const QString &myjid, const QString &friendjid,
                                                            const QStringList &listDbId)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::deleteLocalMessageByDbIds(myjid, friendjid, listDbId);
}

void DBMessageOperateThread::slot_updateMucMessageAtReadCount(const QString &myjid, const QString &friendjid,
                                                              qint64 nMessageSequence, int nReadCount)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateMucMessageAtReadCount(myjid, friendjid, nMessageSequence, nReadCount);
}

void DBMessageOperateThread::slot_updateServiceDataJsonString(const QString &myjid, const QString &friendjid,
                                                              qint64 nMessageSequence, const QString &strJson)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateServiceDataJsonString(myjid, friendjid, nMessageSequence, strJson);
}

void DBMessageOperateThread::slot_recallMessageBySequence(const QString &myjid, const QString &friendjid,
                                                          qint64 nMessageSequence, const QString &strRecallContent,
                                                          const QString &strContent)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::recallMessageBySequence(myjid, friendjid, nMessageSequence, strRecallContent, strContent);
}

void DBMessageOperateThread::slot_recallMessageBySequenceTrue(const QString &myjid, const QString &friendjid,
                                                              qint64 nMessageSequence)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::recallMessageBySequenceTrue(myjid, friendjid, nMessageSequence);
}

void DBMessageOperateThread::slot_updateValidateMessageStatus(const QString &myjid, const QString &friendjid,
                                                              qint64 nMessageSequence, const QString &strStatus,
                                                              const QString &strAuditName)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateValidateMessageStatus(myjid, friendjid, nMessageSequence, strStatus, strAuditName);
}

void DBMessageOperateThread::slot_updateCloudFileMessageStatus(const QString &notice, const QString &myjid,
                                                               const QString &friendjid, qint64 nMessageSequence)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateCloudFileMessageStatus(notice, myjid, friendjid, nMessageSequence);
}

void DBMessageOperateThread::slot_updateAddFriendMessageStatus(const QString &myjid, const QString &friendjid,
                                                               const QString &strRequestId, const QString &strStatus)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateAddFriendMessageStatus(myjid, friendjid, strRequestId, strStatus);
}

void DBMessageOperateThread::slot_updateISrvApplyStatus(const QString &friendjid, const QString &strRequestId,
                                                        const QString &strStatus)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateISrvApplyStatus(friendjid, strRequestId, strStatus);
}

void DBMessageOperateThread::slot_getLastMessageByJid(const QString &strTableName, const QString &strMyJid,
                                                      const QString &strFriendJid, qint64 nStartSequence, int nCount,
                                                      const QString &strStartMessageTime, int nMsgType,
                                                      bool bSearchForward, bool bSearchEarliest)
{
    QMutexLocker locker(&m_mutex);
    const DBMessageSaveMultiMap page =
        bSearchEarliest ? DBMessage::getEarliestMessageByJid(strTableName, strMyJid, strFriendJid, nStartSequence,
                                                             nCount, strStartMessageTime, nMsgType)
                        : DBMessage::getLastMessageByJid(strTableName, strMyJid, strFriendJid, nStartSequence, nCount,
                                                         strStartMessageTime, nMsgType, bSearchForward);
    emit signal_localMessageLoadedResult(strFriendJid, page);
}

void DBMessageOperateThread::slot_updateAuthApplyMsgStatus(const QString &strChatId, const QString &strRequestId,
                                                           const QString &strStatus)
{
    QMutexLocker locker(&m_mutex);
    DBMessage::updateAuthApplyMsgStatus(strChatId, strRequestId, strStatus);
}

void DBMessageOperateThread::slot_checkMessageDB()
{
    QMutexLocker locker(&m_mutex);
    emit signal_checkMessageDBResult(DBMsgRecord::probeWrite());
}
