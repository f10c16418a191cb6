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

    // Requests, one DB_REQUEST each: the method callers use, its signal, and
    // the slot that runs the table call on the worker's thread.
    DB_REQUEST_TO(batchSaveMessage, agentBatchSaveMessage, DBAgentMessage::saveMessage,
                  (const QString &myjid, const QList<DBMessageSave> &saveList),
                  (myjid, saveList))
    DB_REQUEST_TO(updateMessageContent, agentUpdateMessageContent, DBAgentMessage::updateMessageContent,
                  (const QString &strChatid, const QString &strMessageId, const QString &strMsgContent),
                  (strChatid, strMessageId, strMsgContent))
    DB_REQUEST(agentUpdataVideoMessage, DBAgentMessage::updataVideoMessage, (const DBMessageSave &messgedata),
               (messgedata))
    DB_REQUEST(agentupdateMessageReadedBySequence, DBAgentMessage::updateMessageReadedBySequence,
               (const QString &strMyId, const QString &strChatId, const QString &strSequence),
               (strMyId, strChatId, strSequence))
    DB_REQUEST(agentUpdateMessagesReaded, DBAgentMessage::updateMessagesReaded,
               (const QString &strMyId, const QString &strChatId, qint64 nStartSequence, qint64 nEndSequence),
               (strMyId, strChatId, nStartSequence, nEndSequence))
    DB_REQUEST(agentUpdateFileMsgRecevieStatus, DBAgentMessage::updateFileMsgRecevieStatus,
               (const QString &strChatId, const QString &strMsgID, bool bIsRecevie, const QString &strLocalFilePath,
                bool bIsTransmit),
               (strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit))
    DB_REQUEST(agentSaveFileRecevieStatus, DBAgentMessage::saveFileRecevieStatus,
               (const QString &strFileID, const QString &strStatus),
               (strFileID, strStatus))
    DB_REQUEST(agentUpdateMessageStatus, DBAgentMessage::updateMessageStatus,
               (const QString &myjid, const QString &friendjid, const QString &strMessageSequence,
                const QString &strMessageStatus),
               (myjid, friendjid, strMessageSequence, strMessageStatus))
    DB_REQUEST(agentUpdateMessagesStatus, DBAgentMessage::updateMessagesStatus,
               (const QString &myjid, const QString &friendjid, qint64 nStartSequence, qint64 nEndSequence,
                const QString &strMessageStatus),
               (myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus))
    DB_REQUEST(agentUpdateMessageSendSuccess, DBAgentMessage::updateMessageSendSuccess,
               (const QString &myjid, const QString &friendjid, const QString &strMesageId, const QString &strSequence,
                const QString &strTimeStamp),
               (myjid, friendjid, strMesageId, strSequence, strTimeStamp))
    DB_REQUEST(agentSaveFileStatus, DBAgentMessage::SaveFileStatus,
               (const QString &strFileID, int iStatusIndex, int iStatus),
               (strFileID, iStatusIndex, iStatus))
    DB_REQUEST(agentSaveVideoMessageInfo, DBAgentMessage::SaveVideoMessageInfo,
               (const QString &strMsgID, const QString &strVideoUrl, const QString &strPicUrl,
                const QString &strVideoName, const QString &strPicName),
               (strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName))
    DB_REQUEST(agentSaveFileDisplayStatusInfo, DBAgentMessage::SaveFileDisplayStatusInfo,
               (const QString &strMsgID, const QString &strStatus),
               (strMsgID, strStatus))
    DB_REQUEST(agentUpdateCloudFileMessageStatus, DBAgentMessage::updateCloudFileMessageStatus,
               (const QString &notice, const QString &myjid, const QString &strUniqueJid, qint64 nMessageSequence),
               (notice, myjid, strUniqueJid, nMessageSequence))
    DB_REQUEST(recallMessageBySequence, DBAgentMessage::recallMessageBySequence,
               (const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                const QString &strRecallContent, const QString &strContent),
               (myjid, friendjid, nMessageSequence, strRecallContent, strContent))
    DB_REQUEST(agentSaveLatestFriend, DBAgentLatestFriend::saveLatestFriend,
               (const DBAgentLatestFriendData &friendData),
               (friendData))
    DB_REQUEST(batchSaveLatestFriendMessage, DBAgentLatestFriend::batchSaveLatestFriendMessage,
               (const QVector<DBAgentLatestFriendData> &listFriendData),
               (listFriendData))
    DB_REQUEST(agentUpdateLatestFriendInfo, DBAgentLatestFriend::updateLatestFriendInfo,
               (const QString &strUserId, const QString &strName, const QString &strIconPath,
                const QString &strEmployeeNumber),
               (strUserId, strName, strIconPath, strEmployeeNumber))
    DB_REQUEST(agentSaveSession, DBAgentUncloseSession::saveSession, (const DBAgentUncloseSessionData &friendData),
               (friendData))
    DB_REQUEST(agentDeleteSession, DBAgentUncloseSession::deleteSession, (const QString &strSessionId), (strSessionId))
    DB_REQUEST(batchSaveSessionMessage, DBAgentUncloseSession::saveSessionMessage,
               (const QList<DBAgentUncloseSessionData> &listAgentUncloseSessionData),
               (listAgentUncloseSessionData))
};
