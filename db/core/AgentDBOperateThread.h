#pragma once
// The customer-service agent database worker. Callers on any thread hand it
// their writes to "agentDataNew.db" (agent messages, latest contacts, open
// sessions, file states); each request runs later, one after another in the
// order made, on the worker's own thread. The worker object itself is never
// started as a thread; it lives on a thread of its own.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "db/core/DBWorkerThread.h"
#include "db/messages/DBAgentLatestFriend.h"
#include "db/messages/DBAgentMessage.h"
#include "db/messages/DBAgentUncloseSession.h"
#include "records/DBAgentLatestFriendData.h"
#include "records/DBAgentUncloseSessionData.h"
#include "records/DBMessageSave.h"

class AgentDBOperateThread : public QThread, public DBWorkerThread
{
    Q_OBJECT

public:
    // The parent must be null: the worker moves itself to its own thread.
    explicit AgentDBOperateThread(QObject *parent = nullptr);
    ~AgentDBOperateThread() override;

    // The worker the host context holds (made there on the first request);
    // null without a host context.
    static AgentDBOperateThread *getInstance();
    // The creator the host context makes its worker with.
    static AgentDBOperateThread *create();

    // Requests: the method callers use (it only emits its signal and returns
    // at once), its signal, and the slot that runs it on the worker's thread.
    void batchSaveMessage(const QString &myjid, const QList<DBMessageSave> &saveList)
    {
        emit signal_batchSaveMessage(myjid, saveList);
    }
    Q_SIGNAL void signal_batchSaveMessage(const QString &myjid, const QList<DBMessageSave> &saveList);
    Q_SLOT void slot_agentBatchSaveMessage(const QString &myjid, const QList<DBMessageSave> &saveList)
    {
        runLocked(DBAgentMessage::saveMessage, myjid, saveList);
    }

    void updateMessageContent(const QString &strChatid, const QString &strMessageId, const QString &strMsgContent)
    {
        emit signal_updateMessageContent(strChatid, strMessageId, strMsgContent);
    }
    Q_SIGNAL void signal_updateMessageContent(const QString &strChatid, const QString &strMessageId,
                                              const QString &strMsgContent);
    Q_SLOT void slot_agentUpdateMessageContent(const QString &strChatid, const QString &strMessageId,
                                               const QString &strMsgContent)
    {
        runLocked(DBAgentMessage::updateMessageContent, strChatid, strMessageId, strMsgContent);
    }

    void agentUpdataVideoMessage(const DBMessageSave &messgedata) { emit signal_agentUpdataVideoMessage(messgedata); }
    Q_SIGNAL void signal_agentUpdataVideoMessage(const DBMessageSave &messgedata);
    Q_SLOT void slot_agentUpdataVideoMessage(const DBMessageSave &messgedata)
    {
        runLocked(DBAgentMessage::updataVideoMessage, messgedata);
    }

    void agentupdateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                            const QString &strSequence)
    {
        emit signal_agentupdateMessageReadedBySequence(strMyId, strChatId, strSequence);
    }
    Q_SIGNAL void signal_agentupdateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                                            const QString &strSequence);
    Q_SLOT void slot_agentupdateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                                        const QString &strSequence)
    {
        runLocked(DBAgentMessage::updateMessageReadedBySequence, strMyId, strChatId, strSequence);
    }

    void agentUpdateMessagesReaded(const QString &strMyId, const QString &strChatId, qint64 nStartSequence,
                                   qint64 nEndSequence)
    {
        emit signal_agentUpdateMessagesReaded(strMyId, strChatId, nStartSequence, nEndSequence);
    }
    Q_SIGNAL void signal_agentUpdateMessagesReaded(const QString &strMyId, const QString &strChatId,
                                                   qint64 nStartSequence, qint64 nEndSequence);
    Q_SLOT void slot_agentUpdateMessagesReaded(const QString &strMyId, const QString &strChatId, qint64 nStartSequence,
                                               qint64 nEndSequence)
    {
        runLocked(DBAgentMessage::updateMessagesReaded, strMyId, strChatId, nStartSequence, nEndSequence);
    }

    void agentUpdateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                         const QString &strLocalFilePath, bool bIsTransmit)
    {
        emit signal_agentUpdateFileMsgRecevieStatus(strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit);
    }
    Q_SIGNAL void signal_agentUpdateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID,
                                                         bool bIsRecevie, const QString &strLocalFilePath,
                                                         bool bIsTransmit);
    Q_SLOT void slot_agentUpdateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                                     const QString &strLocalFilePath, bool bIsTransmit)
    {
        runLocked(DBAgentMessage::updateFileMsgRecevieStatus, strChatId, strMsgID, bIsRecevie, strLocalFilePath,
                                                              bIsTransmit);
    }

    void agentSaveFileRecevieStatus(const QString &strFileID, const QString &strStatus)
    {
        emit signal_agentSaveFileRecevieStatus(strFileID, strStatus);
    }
    Q_SIGNAL void signal_agentSaveFileRecevieStatus(const QString &strFileID, const QString &strStatus);
    Q_SLOT void slot_agentSaveFileRecevieStatus(const QString &strFileID, const QString &strStatus)
    {
        runLocked(DBAgentMessage::saveFileRecevieStatus, strFileID, strStatus);
    }

    void agentUpdateMessageStatus(const QString &myjid, const QString &friendjid, const QString &strMessageSequence,
                                  const QString &strMessageStatus)
    {
        emit signal_agentUpdateMessageStatus(myjid, friendjid, strMessageSequence, strMessageStatus);
    }
    Q_SIGNAL void signal_agentUpdateMessageStatus(const QString &myjid, const QString &friendjid,
                                                  const QString &strMessageSequence, const QString &strMessageStatus);
    Q_SLOT void slot_agentUpdateMessageStatus(const QString &myjid, const QString &friendjid,
                                              const QString &strMessageSequence, const QString &strMessageStatus)
    {
        runLocked(DBAgentMessage::updateMessageStatus, myjid, friendjid, strMessageSequence, strMessageStatus);
    }

    void agentUpdateMessagesStatus(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                   qint64 nEndSequence, const QString &strMessageStatus)
    {
        emit signal_agentUpdateMessagesStatus(myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus);
    }
    Q_SIGNAL void signal_agentUpdateMessagesStatus(const QString &myjid, const QString &friendjid,
                                                   qint64 nStartSequence, qint64 nEndSequence,
                                                   const QString &strMessageStatus);
    Q_SLOT void slot_agentUpdateMessagesStatus(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                               qint64 nEndSequence, const QString &strMessageStatus)
    {
        runLocked(DBAgentMessage::updateMessagesStatus, myjid, friendjid, nStartSequence, nEndSequence,
                                                        strMessageStatus);
    }

    void agentUpdateMessageSendSuccess(const QString &myjid, const QString &friendjid, const QString &strMesageId,
                                       const QString &strSequence, const QString &strTimeStamp)
    {
        emit signal_agentUpdateMessageSendSuccess(myjid, friendjid, strMesageId, strSequence, strTimeStamp);
    }
    Q_SIGNAL void signal_agentUpdateMessageSendSuccess(const QString &myjid, const QString &friendjid,
                                                       const QString &strMesageId, const QString &strSequence,
                                                       const QString &strTimeStamp);
    Q_SLOT void slot_agentUpdateMessageSendSuccess(const QString &myjid, const QString &friendjid,
                                                   const QString &strMesageId, const QString &strSequence,
                                                   const QString &strTimeStamp)
    {
        runLocked(DBAgentMessage::updateMessageSendSuccess, myjid, friendjid, strMesageId, strSequence, strTimeStamp);
    }

    void agentSaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus)
    {
        emit signal_agentSaveFileStatus(strFileID, iStatusIndex, iStatus);
    }
    Q_SIGNAL void signal_agentSaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus);
    Q_SLOT void slot_agentSaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus)
    {
        runLocked(DBAgentMessage::SaveFileStatus, strFileID, iStatusIndex, iStatus);
    }

    void agentSaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl, const QString &strPicUrl,
                                   const QString &strVideoName, const QString &strPicName)
    {
        emit signal_agentSaveVideoMessageInfo(strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName);
    }
    Q_SIGNAL void signal_agentSaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl,
                                                   const QString &strPicUrl, const QString &strVideoName,
                                                   const QString &strPicName);
    Q_SLOT void slot_agentSaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl,
                                               const QString &strPicUrl, const QString &strVideoName,
                                               const QString &strPicName)
    {
        runLocked(DBAgentMessage::SaveVideoMessageInfo, strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName);
    }

    void agentSaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus)
    {
        emit signal_agentSaveFileDisplayStatusInfo(strMsgID, strStatus);
    }
    Q_SIGNAL void signal_agentSaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus);
    Q_SLOT void slot_agentSaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus)
    {
        runLocked(DBAgentMessage::SaveFileDisplayStatusInfo, strMsgID, strStatus);
    }

    void agentUpdateCloudFileMessageStatus(const QString &notice, const QString &myjid, const QString &strUniqueJid,
                                           qint64 nMessageSequence)
    {
        emit signal_agentUpdateCloudFileMessageStatus(notice, myjid, strUniqueJid, nMessageSequence);
    }
    Q_SIGNAL void signal_agentUpdateCloudFileMessageStatus(const QString &notice, const QString &myjid,
                                                           const QString &strUniqueJid, qint64 nMessageSequence);
    Q_SLOT void slot_agentUpdateCloudFileMessageStatus(const QString &notice, const QString &myjid,
                                                       const QString &strUniqueJid, qint64 nMessageSequence)
    {
        runLocked(DBAgentMessage::updateCloudFileMessageStatus, notice, myjid, strUniqueJid, nMessageSequence);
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
        runLocked(DBAgentMessage::recallMessageBySequence, myjid, friendjid, nMessageSequence, strRecallContent,
                                                           strContent);
    }

    void agentSaveLatestFriend(const DBAgentLatestFriendData &friendData)
    {
        emit signal_agentSaveLatestFriend(friendData);
    }
    Q_SIGNAL void signal_agentSaveLatestFriend(const DBAgentLatestFriendData &friendData);
    Q_SLOT void slot_agentSaveLatestFriend(const DBAgentLatestFriendData &friendData)
    {
        runLocked(DBAgentLatestFriend::saveLatestFriend, friendData);
    }

    void batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData> &listFriendData)
    {
        emit signal_batchSaveLatestFriendMessage(listFriendData);
    }
    Q_SIGNAL void signal_batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData> &listFriendData);
    Q_SLOT void slot_batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData> &listFriendData)
    {
        runLocked(DBAgentLatestFriend::batchSaveLatestFriendMessage, listFriendData);
    }

    void agentUpdateLatestFriendInfo(const QString &strUserId, const QString &strName, const QString &strIconPath,
                                     const QString &strEmployeeNumber)
    {
        emit signal_agentUpdateLatestFriendInfo(strUserId, strName, strIconPath, strEmployeeNumber);
    }
    Q_SIGNAL void signal_agentUpdateLatestFriendInfo(const QString &strUserId, const QString &strName,
                                                     const QString &strIconPath, const QString &strEmployeeNumber);
    Q_SLOT void slot_agentUpdateLatestFriendInfo(const QString &strUserId, const QString &strName,
                                                 const QString &strIconPath, const QString &strEmployeeNumber)
    {
        runLocked(DBAgentLatestFriend::updateLatestFriendInfo, strUserId, strName, strIconPath, strEmployeeNumber);
    }

    void agentSaveSession(const DBAgentUncloseSessionData &friendData) { emit signal_agentSaveSession(friendData); }
    Q_SIGNAL void signal_agentSaveSession(const DBAgentUncloseSessionData &friendData);
    Q_SLOT void slot_agentSaveSession(const DBAgentUncloseSessionData &friendData)
    {
        runLocked(DBAgentUncloseSession::saveSession, friendData);
    }

    void agentDeleteSession(const QString &strSessionId) { emit signal_agentDeleteSession(strSessionId); }
    Q_SIGNAL void signal_agentDeleteSession(const QString &strSessionId);
    Q_SLOT void slot_agentDeleteSession(const QString &strSessionId)
    {
        runLocked(DBAgentUncloseSession::deleteSession, strSessionId);
    }

    void batchSaveSessionMessage(const QList<DBAgentUncloseSessionData> &listAgentUncloseSessionData)
    {
        emit signal_batchSaveSessionMessage(listAgentUncloseSessionData);
    }
    Q_SIGNAL void signal_batchSaveSessionMessage(const QList<DBAgentUncloseSessionData> &listAgentUncloseSessionData);
    Q_SLOT void slot_batchSaveSessionMessage(const QList<DBAgentUncloseSessionData> &listAgentUncloseSessionData)
    {
        runLocked(DBAgentUncloseSession::saveSessionMessage, listAgentUncloseSessionData);
    }
};
