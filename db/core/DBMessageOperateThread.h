#pragma once
// The message database worker. Callers on any thread hand it the changes of
// the per-chat message tables of "localDataNew.db"; each request runs later,
// one after another in the order made, on the worker's own thread and that
// thread's pooled connection.

#include <QList>
#include <QMultiMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "db/core/DBWorkerThread.h"
#include "db/messages/DBMessage.h"
#include "records/DBMessageSave.h"

// A page of stored messages keyed by their time text.
using DBMessageSaveMultiMap = QMultiMap<QString, DBMessageSave>;
Q_DECLARE_METATYPE(DBMessageSaveMultiMap)

class DBMessageOperateThread : public QObject, public DBWorkerThread
{
    Q_OBJECT

public:
    DBMessageOperateThread();
    ~DBMessageOperateThread() override;

    // The worker the host context holds (made there on the first request);
    // null without a host context.
    static DBMessageOperateThread *getInstance();
    // The creator the host context makes its worker with.
    static DBMessageOperateThread *create();

    // Requests: the method callers use (it only emits its signal and returns
    // at once), its signal, and the slot that runs it on the worker's thread.
    void batchSaveMessage(const QList<DBMessageSave> &saveList) { emit signal_batchSaveMessage(saveList); }
    Q_SIGNAL void signal_batchSaveMessage(const QList<DBMessageSave> &saveList);
    Q_SLOT void slot_batchSaveMessage(const QList<DBMessageSave> &saveList)
    {
        runLocked(DBMessage::saveMessage, saveList);
    }

    void updateMessageSendSuccess(const QString &myjid, const QString &friendjid, const QString &strMesageId,
                                  const QString &strSequence, const QString &strTimeStamp)
    {
        emit signal_updateMessageSendSuccess(myjid, friendjid, strMesageId, strSequence, strTimeStamp);
    }
    Q_SIGNAL void signal_updateMessageSendSuccess(const QString &myjid, const QString &friendjid,
                                                  const QString &strMesageId, const QString &strSequence,
                                                  const QString &strTimeStamp);
    Q_SLOT void slot_updateMessageSendSuccess(const QString &myjid, const QString &friendjid,
                                              const QString &strMesageId, const QString &strSequence,
                                              const QString &strTimeStamp)
    {
        runLocked(DBMessage::updateMessageSendSuccess, myjid, friendjid, strMesageId, strSequence, strTimeStamp);
    }

    void updateMessageContent(const QString &myjid, const QString &friendjid, const QString &strMessageId,
                              const QString &strMsgContent)
    {
        emit signal_updateMessageContent(myjid, friendjid, strMessageId, strMsgContent);
    }
    Q_SIGNAL void signal_updateMessageContent(const QString &myjid, const QString &friendjid,
                                              const QString &strMessageId, const QString &strMsgContent);
    Q_SLOT void slot_updateMessageContent(const QString &myjid, const QString &friendjid, const QString &strMessageId,
                                          const QString &strMsgContent)
    {
        runLocked(DBMessage::updateMessageContent, myjid, friendjid, strMessageId, strMsgContent);
    }

    void delMessageByFrdAndId(const QString &strMyJid, const QString &strFrdJid, const QStringList &listId)
    {
        emit signal_delMessageByFrdAndId(strMyJid, strFrdJid, listId);
    }
    Q_SIGNAL void signal_delMessageByFrdAndId(const QString &strMyJid, const QString &strFrdJid,
                                              const QStringList &listId);
    Q_SLOT void slot_delMessageByFrdAndId(const QString &strMyJid, const QString &strFrdJid, const QStringList &listId)
    {
        runLocked(DBMessage::delMessageByFrdAndId, strMyJid, strFrdJid, listId);
    }

    void delMessageByFriend(const QString &myjid, const QString &friendjid, int m_selection,
                            const QString &starttime = QString(), const QString &endtime = QString())
    {
        emit signal_delMessageByFriend(myjid, friendjid, m_selection, starttime, endtime);
    }
    Q_SIGNAL void signal_delMessageByFriend(const QString &myjid, const QString &friendjid, int m_selection,
                                            const QString &starttime, const QString &endtime);
    Q_SLOT void slot_delMessageByFriend(const QString &myjid, const QString &friendjid, int m_selection,
                                        const QString &starttime, const QString &endtime)
    {
        runLocked(DBMessage::delMessageByFriend, myjid, friendjid, m_selection, starttime, endtime);
    }

    void delMessageByGroup(const QString &myjid, const QStringList &friendList)
    {
        emit signal_delMessageByGroup(myjid, friendList);
    }
    Q_SIGNAL void signal_delMessageByGroup(const QString &myjid, const QStringList &friendList);
    Q_SLOT void slot_delMessageByGroup(const QString &myjid, const QStringList &friendList)
    {
        runLocked(DBMessage::delMessageByGroup, myjid, friendList);
    }

    void updataVideoMessage(const DBMessageSave &messgedata) { emit signal_updataVideoMessage(messgedata); }
    Q_SIGNAL void signal_updataVideoMessage(const DBMessageSave &messgedata);
    Q_SLOT void slot_updataVideoMessage(const DBMessageSave &messgedata)
    {
        runLocked(DBMessage::updataVideoMessage, messgedata);
    }

    void updateMessageReadedBySequence(const QString &strMyId, const QString &strChatId, const QString &strSequence)
    {
        emit signal_updateMessageReadedBySequence(strMyId, strChatId, strSequence);
    }
    Q_SIGNAL void signal_updateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                                       const QString &strSequence);
    Q_SLOT void slot_updateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                                   const QString &strSequence)
    {
        runLocked(DBMessage::updateMessageReadedBySequence, strMyId, strChatId, strSequence);
    }

    void updateMessagesReaded(const QString &strMyId, const QString &strChatId, qint64 nStartSequence,
                              qint64 nEndSequence)
    {
        emit signal_updateMessagesReaded(strMyId, strChatId, nStartSequence, nEndSequence);
    }
    Q_SIGNAL void signal_updateMessagesReaded(const QString &strMyId, const QString &strChatId, qint64 nStartSequence,
                                              qint64 nEndSequence);
    Q_SLOT void slot_updateMessagesReaded(const QString &strMyId, const QString &strChatId, qint64 nStartSequence,
                                          qint64 nEndSequence)
    {
        runLocked(DBMessage::updateMessagesReaded, strMyId, strChatId, nStartSequence, nEndSequence);
    }

    void updateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                    const QString &strLocalFilePath, bool bIsTransmit, bool bIsSenderCaceled)
    {
        emit signal_updateFileMsgRecevieStatus(strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit,
                                               bIsSenderCaceled);
    }
    Q_SIGNAL void signal_updateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                                    const QString &strLocalFilePath, bool bIsTransmit,
                                                    bool bIsSenderCaceled);
    Q_SLOT void slot_updateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                                const QString &strLocalFilePath, bool bIsTransmit,
                                                bool bIsSenderCaceled)
    {
        runLocked(DBMessage::updateFileMsgRecevieStatus, strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit,
                                                         bIsSenderCaceled);
    }

    void updateMessageSequenceByMessageId(const QString &strMyId, const QString &strChatId, const QString &strMessageId,
                                          const QString &strSequence)
    {
        emit signal_updateMessageSequenceByMessageId(strMyId, strChatId, strMessageId, strSequence);
    }
    Q_SIGNAL void signal_updateMessageSequenceByMessageId(const QString &strMyId, const QString &strChatId,
                                                          const QString &strMessageId, const QString &strSequence);
    Q_SLOT void slot_updateMessageSequenceByMessageId(const QString &strMyId, const QString &strChatId,
                                                      const QString &strMessageId, const QString &strSequence)
    {
        runLocked(DBMessage::updateMessageSequenceByMessageId, strMyId, strChatId, strMessageId, strSequence);
    }

    void updateMessageStatus(const QString &myjid, const QString &friendjid, const QString &strMessageSequence,
                             const QString &strMessageStatus)
    {
        emit signal_updateMessageStatus(myjid, friendjid, strMessageSequence, strMessageStatus);
    }
    Q_SIGNAL void signal_updateMessageStatus(const QString &myjid, const QString &friendjid,
                                             const QString &strMessageSequence, const QString &strMessageStatus);
    Q_SLOT void slot_updateMessageStatus(const QString &myjid, const QString &friendjid,
                                         const QString &strMessageSequence, const QString &strMessageStatus)
    {
        runLocked(DBMessage::updateMessageStatus, myjid, friendjid, strMessageSequence, strMessageStatus);
    }

    void updateMessagesStatus(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                              qint64 nEndSequence, const QString &strMessageStatus)
    {
        emit signal_updateMessagesStatus(myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus);
    }
    Q_SIGNAL void signal_updateMessagesStatus(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                              qint64 nEndSequence, const QString &strMessageStatus);
    Q_SLOT void slot_updateMessagesStatus(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                          qint64 nEndSequence, const QString &strMessageStatus)
    {
        runLocked(DBMessage::updateMessagesStatus, myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus);
    }

    void burnMessage(const QString &myjid, const QString &friendjid, const QString &strMessageId)
    {
        emit signal_burnMessage(myjid, friendjid, strMessageId);
    }
    Q_SIGNAL void signal_burnMessage(const QString &myjid, const QString &friendjid, const QString &strMessageId);
    Q_SLOT void slot_burnMessage(const QString &myjid, const QString &friendjid, const QString &strMessageId)
    {
        runLocked(DBMessage::burnMessage, myjid, friendjid, strMessageId);
    }

    void burnMessageBySequence(const QString &myjid, const QString &friendjid, const QString &strMessageSequence)
    {
        emit signal_burnMessageBySequence(myjid, friendjid, strMessageSequence);
    }
    Q_SIGNAL void signal_burnMessageBySequence(const QString &myjid, const QString &friendjid,
                                               const QString &strMessageSequence);
    Q_SLOT void slot_burnMessageBySequence(const QString &myjid, const QString &friendjid,
                                           const QString &strMessageSequence)
    {
        runLocked(DBMessage::burnMessageBySequence, myjid, friendjid, strMessageSequence);
    }

    void burnMessagesBySequence(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                qint64 nEndSequence)
    {
        emit signal_burnMessagesBySequence(myjid, friendjid, nStartSequence, nEndSequence);
    }
    Q_SIGNAL void signal_burnMessagesBySequence(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                                qint64 nEndSequence);
    Q_SLOT void slot_burnMessagesBySequence(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                            qint64 nEndSequence)
    {
        runLocked(DBMessage::burnMessagesBySequence, myjid, friendjid, nStartSequence, nEndSequence);
    }

    void deleteLocalMessages(const QString &myjid, const QString &friendjid, qint64 nStartSequence, qint64 nEndSequence)
    {
        emit signal_deleteLocalMessages(myjid, friendjid, nStartSequence, nEndSequence);
    }
    Q_SIGNAL void signal_deleteLocalMessages(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                             qint64 nEndSequence);
    Q_SLOT void slot_deleteLocalMessages(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                         qint64 nEndSequence)
    {
        runLocked(DBMessage::deleteLocalMessages, myjid, friendjid, nStartSequence, nEndSequence);
    }

    void deleteLocalMessageByDbIds(const QString &myjid, const QString &friendjid, const QStringList &listDbId)
    {
        emit signal_deleteLocalMessageByDbIds(myjid, friendjid, listDbId);
    }
    Q_SIGNAL void signal_deleteLocalMessageByDbIds(const QString &myjid, const QString &friendjid,
                                                   const QStringList &listDbId);
    Q_SLOT void slot_deleteLocalMessageByDbIds(const QString &myjid, const QString &friendjid,
                                               const QStringList &listDbId)
    {
        runLocked(DBMessage::deleteLocalMessageByDbIds, myjid, friendjid, listDbId);
    }

    void updateMucMessageAtReadCount(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                     int nReadCount)
    {
        emit signal_updateMucMessageAtReadCount(myjid, friendjid, nMessageSequence, nReadCount);
    }
    Q_SIGNAL void signal_updateMucMessageAtReadCount(const QString &myjid, const QString &friendjid,
                                                     qint64 nMessageSequence, int nReadCount);
    Q_SLOT void slot_updateMucMessageAtReadCount(const QString &myjid, const QString &friendjid,
                                                 qint64 nMessageSequence, int nReadCount)
    {
        runLocked(DBMessage::updateMucMessageAtReadCount, myjid, friendjid, nMessageSequence, nReadCount);
    }

    void updateServiceDataJsonString(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                     const QString &strJson)
    {
        emit signal_updateServiceDataJsonString(myjid, friendjid, nMessageSequence, strJson);
    }
    Q_SIGNAL void signal_updateServiceDataJsonString(const QString &myjid, const QString &friendjid,
                                                     qint64 nMessageSequence, const QString &strJson);
    Q_SLOT void slot_updateServiceDataJsonString(const QString &myjid, const QString &friendjid,
                                                 qint64 nMessageSequence, const QString &strJson)
    {
        runLocked(DBMessage::updateServiceDataJsonString, myjid, friendjid, nMessageSequence, strJson);
    }

    void recallMessageBySequence(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                 const QString &strRecallContent, const QString &strContent)
    {
        emit signal_recallMessageBySequence(myjid, friendjid, nMessageSequence, strRecallContent, strContent);
    }
    Q_SIGNAL void signal_recallMessageBySequence(const QString &myjid, const QString &friendjid,
                                                 qint64 nMessageSequence, const QString &strRecallContent,
                                                 const QString &strContent);
    Q_SLOT void slot_recallMessageBySequence(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                             const QString &strRecallContent, const QString &strContent)
    {
        runLocked(DBMessage::recallMessageBySequence, myjid, friendjid, nMessageSequence, strRecallContent, strContent);
    }

    void recallMessageBySequenceTrue(const QString &myjid, const QString &friendjid, qint64 nMessageSequence)
    {
        emit signal_recallMessageBySequenceTrue(myjid, friendjid, nMessageSequence);
    }
    Q_SIGNAL void signal_recallMessageBySequenceTrue(const QString &myjid, const QString &friendjid,
                                                     qint64 nMessageSequence);
    Q_SLOT void slot_recallMessageBySequenceTrue(const QString &myjid, const QString &friendjid,
                                                 qint64 nMessageSequence)
    {
        runLocked(DBMessage::recallMessageBySequenceTrue, myjid, friendjid, nMessageSequence);
    }

    void updateValidateMessageStatus(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                     const QString &strStatus, const QString &strAuditName)
    {
        emit signal_updateValidateMessageStatus(myjid, friendjid, nMessageSequence, strStatus, strAuditName);
    }
    Q_SIGNAL void signal_updateValidateMessageStatus(const QString &myjid, const QString &friendjid,
                                                     qint64 nMessageSequence, const QString &strStatus,
                                                     const QString &strAuditName);
    Q_SLOT void slot_updateValidateMessageStatus(const QString &myjid, const QString &friendjid,
                                                 qint64 nMessageSequence, const QString &strStatus,
                                                 const QString &strAuditName)
    {
        runLocked(DBMessage::updateValidateMessageStatus, myjid, friendjid, nMessageSequence, strStatus, strAuditName);
    }

    void updateCloudFileMessageStatus(const QString &notice, const QString &myjid, const QString &friendjid,
                                      qint64 nMessageSequence)
    {
        emit signal_updateCloudFileMessageStatus(notice, myjid, friendjid, nMessageSequence);
    }
    Q_SIGNAL void signal_updateCloudFileMessageStatus(const QString &notice, const QString &myjid,
                                                      const QString &friendjid, qint64 nMessageSequence);
    Q_SLOT void slot_updateCloudFileMessageStatus(const QString &notice, const QString &myjid, const QString &friendjid,
                                                  qint64 nMessageSequence)
    {
        runLocked(DBMessage::updateCloudFileMessageStatus, notice, myjid, friendjid, nMessageSequence);
    }

    void updateAddFriendMessageStatus(const QString &myjid, const QString &friendjid, const QString &strRequestId,
                                      const QString &strStatus)
    {
        emit signal_updateAddFriendMessageStatus(myjid, friendjid, strRequestId, strStatus);
    }
    Q_SIGNAL void signal_updateAddFriendMessageStatus(const QString &myjid, const QString &friendjid,
                                                      const QString &strRequestId, const QString &strStatus);
    Q_SLOT void slot_updateAddFriendMessageStatus(const QString &myjid, const QString &friendjid,
                                                  const QString &strRequestId, const QString &strStatus)
    {
        runLocked(DBMessage::updateAddFriendMessageStatus, myjid, friendjid, strRequestId, strStatus);
    }

    void updateISrvApplyStatus(const QString &friendjid, const QString &strRequestId, const QString &strStatus)
    {
        emit signal_updateISrvApplyStatus(friendjid, strRequestId, strStatus);
    }
    Q_SIGNAL void signal_updateISrvApplyStatus(const QString &friendjid, const QString &strRequestId,
                                               const QString &strStatus);
    Q_SLOT void slot_updateISrvApplyStatus(const QString &friendjid, const QString &strRequestId,
                                           const QString &strStatus)
    {
        runLocked(DBMessage::updateISrvApplyStatus, friendjid, strRequestId, strStatus);
    }

    void getLastMessageByJid(const QString &strTableName, const QString &strMyJid, const QString &strFriendJid,
                             qint64 nStartSequence, int nCount, const QString &strStartMessageTime, int nMsgType,
                             bool bSearchForward, bool bSearchEarliest)
    {
        emit signal_getLastMessageByJid(strTableName, strMyJid, strFriendJid, nStartSequence, nCount,
                                        strStartMessageTime, nMsgType, bSearchForward, bSearchEarliest);
    }
    Q_SIGNAL void signal_getLastMessageByJid(const QString &strTableName, const QString &strMyJid,
                                             const QString &strFriendJid, qint64 nStartSequence, int nCount,
                                             const QString &strStartMessageTime, int nMsgType, bool bSearchForward,
                                             bool bSearchEarliest);
    Q_SLOT void slot_getLastMessageByJid(const QString &strTableName, const QString &strMyJid,
                                         const QString &strFriendJid, qint64 nStartSequence, int nCount,
                                         const QString &strStartMessageTime, int nMsgType, bool bSearchForward,
                                         bool bSearchEarliest);

    void updateAuthApplyMsgStatus(const QString &strChatId, const QString &strRequestId, const QString &strStatus)
    {
        emit signal_updateAuthApplyMsgStatus(strChatId, strRequestId, strStatus);
    }
    Q_SIGNAL void signal_updateAuthApplyMsgStatus(const QString &strChatId, const QString &strRequestId,
                                                  const QString &strStatus);
    Q_SLOT void slot_updateAuthApplyMsgStatus(const QString &strChatId, const QString &strRequestId,
                                              const QString &strStatus)
    {
        runLocked(DBMessage::updateAuthApplyMsgStatus, strChatId, strRequestId, strStatus);
    }

    void checkMessageDB() { emit signal_checkMessageDB(); }
    Q_SIGNAL void signal_checkMessageDB();
    Q_SLOT void slot_checkMessageDB();

signals:
    // Results, emitted on the worker's thread.
    void signal_checkMessageDBResult(bool bResult);
    void signal_localMessageLoadedResult(const QString &strJid, const DBMessageSaveMultiMap &mulMapDBMessage);
};
