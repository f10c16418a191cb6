#pragma once
// The customer-service agent database worker. Callers on any thread hand it
// their writes to "agentDataNew.db" (agent messages, latest contacts, open
// sessions, file states); each request runs later, one after another in the
// order made, on the worker's own thread. The worker object itself is never
// started as a thread; it lives on m_thread.

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include "records/DBAgentLatestFriendData.h"
#include "records/DBAgentUncloseSessionData.h"
#include "records/DBMessageSave.h"

class AgentDBOperateThread : public QThread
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

    // Returns once every request made before has run.
    void drainQueue();
    // Drains, then stops the worker's thread; startThread runs it again.
    void stopThread();
    void startThread();

    // Requests: each only emits its signal and returns at once.
    void batchSaveMessage(const QString &myjid, const QList<DBMessageSave> &saveList);
    void updateMessageContent(const QString &strChatid, const QString &strMessageId, const QString &strMsgContent);
    void agentUpdataVideoMessage(const DBMessageSave &messgedata);
    void agentupdateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                            const QString &strSequence);
    void agentUpdateMessagesReaded(const QString &strMyId, const QString &strChatId, qint64 nStartSequence,
                                   qint64 nEndSequence);
    void agentUpdateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                         const QString &strLocalFilePath, bool bIsTransmit);
    void agentSaveFileRecevieStatus(const QString &strFileID, const QString &strStatus);
    void agentUpdateMessageStatus(const QString &myjid, const QString &friendjid, const QString &strMessageSequence,
                                  const QString &strMessageStatus);
    void agentUpdateMessagesStatus(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                   qint64 nEndSequence, const QString &strMessageStatus);
    void agentUpdateMessageSendSuccess(const QString &myjid, const QString &friendjid, const QString &strMesageId,
                                       const QString &strSequence, const QString &strTimeStamp);
    void agentSaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus);
    void agentSaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl, const QString &strPicUrl,
                                   const QString &strVideoName, const QString &strPicName);
    void agentSaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus);
    void agentUpdateCloudFileMessageStatus(const QString &notice, const QString &myjid, const QString &strUniqueJid,
                                           qint64 nMessageSequence);
    void recallMessageBySequence(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                 const QString &strRecallContent, const QString &strContent);
    void agentSaveLatestFriend(const DBAgentLatestFriendData &friendData);
    void batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData> &listFriendData);
    void agentUpdateLatestFriendInfo(const QString &strUserId, const QString &strName, const QString &strIconPath,
                                     const QString &strEmployeeNumber);
    void agentSaveSession(const DBAgentUncloseSessionData &friendData);
    void agentDeleteSession(const QString &strSessionId);
    void batchSaveSessionMessage(const QList<DBAgentUncloseSessionData> &listAgentUncloseSessionData);

signals:
    void signal_batchSaveMessage(const QString &myjid, const QList<DBMessageSave> &saveList);
    void signal_updateMessageContent(const QString &strChatid, const QString &strMessageId,
                                     const QString &strMsgContent);
    void signal_agentUpdataVideoMessage(const DBMessageSave &messgedata);
    void signal_agentupdateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                                   const QString &strSequence);
    void signal_agentUpdateMessagesReaded(const QString &strMyId, const QString &strChatId, qint64 nStartSequence,
                                          qint64 nEndSequence);
    void signal_agentUpdateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                                const QString &strLocalFilePath, bool bIsTransmit);
    void signal_agentSaveFileRecevieStatus(const QString &strFileID, const QString &strStatus);
    void signal_agentUpdateMessageStatus(const QString &myjid, const QString &friendjid,
                                         const QString &strMessageSequence, const QString &strMessageStatus);
    void signal_agentUpdateMessagesStatus(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                          qint64 nEndSequence, const QString &strMessageStatus);
    void signal_agentUpdateMessageSendSuccess(const QString &myjid, const QString &friendjid,
                                              const QString &strMesageId, const QString &strSequence,
                                              const QString &strTimeStamp);
    void signal_agentSaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus);
    void signal_agentSaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl,
                                          const QString &strPicUrl, const QString &strVideoName,
                                          const QString &strPicName);
    void signal_agentSaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus);
    void signal_agentUpdateCloudFileMessageStatus(const QString &notice, const QString &myjid,
                                                  const QString &strUniqueJid, qint64 nMessageSequence);
    void signal_recallMessageBySequence(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                        const QString &strRecallContent, const QString &strContent);
    void signal_agentSaveLatestFriend(const DBAgentLatestFriendData &friendData);
    void signal_batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData> &listFriendData);
    void signal_agentUpdateLatestFriendInfo(const QString &strUserId, const QString &strName,
                                            const QString &strIconPath, const QString &strEmployeeNumber);
    void signal_agentSaveSession(const DBAgentUncloseSessionData &friendData);
    void signal_agentDeleteSession(const QString &strSessionId);
    void signal_batchSaveSessionMessage(const QList<DBAgentUncloseSessionData> &listAgentUncloseSessionData);

public slots:
    void slot_agentBatchSaveMessage(const QString &myjid, const QList<DBMessageSave> &saveList);
    void slot_agentUpdateMessageContent(const QString &strChatid, const QString &strMessageId,
                                        const QString &strMsgContent);
    void slot_agentUpdataVideoMessage(const DBMessageSave &messgedata);
    void slot_agentupdateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                                 const QString &strSequence);
    void slot_agentUpdateMessagesReaded(const QString &strMyId, const QString &strChatId, qint64 nStartSequence,
                                        qint64 nEndSequence);
    void slot_agentUpdateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                              const QString &strLocalFilePath, bool bIsTransmit);
    void slot_agentSaveFileRecevieStatus(const QString &strFileID, const QString &strStatus);
    void slot_agentUpdateMessageStatus(const QString &myjid, const QString &friendjid,
                                       const QString &strMessageSequence, const QString &strMessageStatus);
    void slot_agentUpdateMessagesStatus(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                        qint64 nEndSequence, const QString &strMessageStatus);
    void slot_agentUpdateMessageSendSuccess(const QString &myjid, const QString &friendjid, const QString &strMesageId,
                                            const QString &strSequence, const QString &strTimeStamp);
    void slot_agentSaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus);
    void slot_agentSaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl, const QString &strPicUrl,
                                        const QString &strVideoName, const QString &strPicName);
    void slot_agentSaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus);
    void slot_agentUpdateCloudFileMessageStatus(const QString &notice, const QString &myjid,
                                                const QString &strUniqueJid, qint64 nMessageSequence);
    void slot_recallMessageBySequence(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                      const QString &strRecallContent, const QString &strContent);
    void slot_agentSaveLatestFriend(const DBAgentLatestFriendData &friendData);
    void slot_batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData> &listFriendData);
    void slot_agentUpdateLatestFriendInfo(const QString &strUserId, const QString &strName, const QString &strIconPath,
                                          const QString &strEmployeeNumber);
    void slot_agentSaveSession(const DBAgentUncloseSessionData &friendData);
    void slot_agentDeleteSession(const QString &strSessionId);
    void slot_batchSaveSessionMessage(const QList<DBAgentUncloseSessionData> &listAgentUncloseSessionData);

private:
    void initConnections();

    QThread m_thread;
    QMutex m_mutex;
    int m_drainHook = 0;
};
