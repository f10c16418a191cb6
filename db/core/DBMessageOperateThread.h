#pragma once
// The message database worker. Callers on any thread hand it the changes of
// the per-chat message tables of "localDataNew.db"; each request runs later,
// one after another in the order made, on the worker's own thread and that
// thread's pooled connection.

#include <QList>
#include <QMultiMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include "records/DBMessageSave.h"

// A page of stored messages keyed by their time text.
using DBMessageSaveMultiMap = QMultiMap<QString, DBMessageSave>;
Q_DECLARE_METATYPE(DBMessageSaveMultiMap)

class DBMessageOperateThread : public QObject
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

    // Returns once every request made before has run.
    void drainQueue();
    // Drains, then stops the worker's thread; startThread runs it again.
    void stopThread();
    void startThread();

    // Requests: each only emits its signal and returns at once.
    void batchSaveMessage(const QList<DBMessageSave> &saveList);
    void updateMessageSendSuccess(const QString &myjid, const QString &friendjid, const QString &strMesageId,
                                  const QString &strSequence, const QString &strTimeStamp);
    void updateMessageContent(const QString &myjid, const QString &friendjid, const QString &strMessageId,
                              const QString &strMsgContent);
    void delMessageByFrdAndId(const QString &strMyJid, const QString &strFrdJid, const QStringList &listId);
    void delMessageByFriend(const QString &myjid, const QString &friendjid, int m_selection,
                            const QString &starttime = QString(), const QString &endtime = QString());
    void delMessageByGroup(const QString &myjid, const QStringList &friendList);
    void updataVideoMessage(const DBMessageSave &messgedata);
    void updateMessageReadedBySequence(const QString &strMyId, const QString &strChatId, const QString &strSequence);
    void updateMessagesReaded(const QString &strMyId, const QString &strChatId, qint64 nStartSequence,
                              qint64 nEndSequence);
    void updateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                    const QString &strLocalFilePath, bool bIsTransmit, bool bIsSenderCaceled);
    void updateMessageSequenceByMessageId(const QString &strMyId, const QString &strChatId,
                                          const QString &strMessageId, const QString &strSequence);
    void updateMessageStatus(const QString &myjid, const QString &friendjid, const QString &strMessageSequence,
                             const QString &strMessageStatus);
    void updateMessagesStatus(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                              qint64 nEndSequence, const QString &strMessageStatus);
    void burnMessage(const QString &myjid, const QString &friendjid, const QString &strMessageId);
    void burnMessageBySequence(const QString &myjid, const QString &friendjid, const QString &strMessageSequence);
    void burnMessagesBySequence(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                qint64 nEndSequence);
    void deleteLocalMessages(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                             qint64 nEndSequence);
    void deleteLocalMessageByDbIds(const QString &myjid, const QString &friendjid, const QStringList &listDbId);
    void updateMucMessageAtReadCount(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                     int nReadCount);
    void updateServiceDataJsonString(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                     const QString &strJson);
    void recallMessageBySequence(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                 const QString &strRecallContent, const QString &strContent);
    void recallMessageBySequenceTrue(const QString &myjid, const QString &friendjid, qint64 nMessageSequence);
    void updateValidateMessageStatus(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                     const QString &strStatus, const QString &strAuditName);
    void updateCloudFileMessageStatus(const QString &notice, const QString &myjid, const QString &friendjid,
                                      qint64 nMessageSequence);
    void updateAddFriendMessageStatus(const QString &myjid, const QString &friendjid, const QString &strRequestId,
                                      const QString &strStatus);
    void updateISrvApplyStatus(const QString &friendjid, const QString &strRequestId, const QString &strStatus);
    void getLastMessageByJid(const QString &strTableName, const QString &strMyJid, const QString &strFriendJid,
                             qint64 nStartSequence, int nCount, const QString &strStartMessageTime, int nMsgType,
                             bool bSearchForward, bool bSearchEarliest);
    void updateAuthApplyMsgStatus(const QString &strChatId, const QString &strRequestId, const QString &strStatus);
    void checkMessageDB();

signals:
    void signal_batchSaveMessage(const QList<DBMessageSave> &saveList);
    void signal_updateMessageSendSuccess(const QString &myjid, const QString &friendjid, const QString &strMesageId,
                                         const QString &strSequence, const QString &strTimeStamp);
    void signal_updateMessageContent(const QString &myjid, const QString &friendjid, const QString &strMessageId,
                                     const QString &strMsgContent);
    void signal_delMessageByFrdAndId(const QString &strMyJid, const QString &strFrdJid, const QStringList &listId);
    void signal_delMessageByFriend(const QString &myjid, const QString &friendjid, int m_selection,
                                   const QString &starttime, const QString &endtime);
    void signal_delMessageByGroup(const QString &myjid, const QStringList &friendList);
    void signal_updataVideoMessage(const DBMessageSave &messgedata);
    void signal_updateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                              const QString &strSequence);
    void signal_updateMessagesReaded(const QString &strMyId, const QString &strChatId, qint64 nStartSequence,
                                     qint64 nEndSequence);
    void signal_updateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                           const QString &strLocalFilePath, bool bIsTransmit, bool bIsSenderCaceled);
    void signal_updateMessageSequenceByMessageId(const QString &strMyId, const QString &strChatId,
                                                 const QString &strMessageId, const QString &strSequence);
    void signal_updateMessageStatus(const QString &myjid, const QString &friendjid, const QString &strMessageSequence,
                                    const QString &strMessageStatus);
    void signal_updateMessagesStatus(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                     qint64 nEndSequence, const QString &strMessageStatus);
    void signal_burnMessage(const QString &myjid, const QString &friendjid, const QString &strMessageId);
    void signal_burnMessageBySequence(const QString &myjid, const QString &friendjid,
                                      const QString &strMessageSequence);
    void signal_burnMessagesBySequence(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                       qint64 nEndSequence);
    void signal_deleteLocalMessages(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                    qint64 nEndSequence);
    void signal_deleteLocalMessageByDbIds(const QString &myjid, const QString &friendjid, const QStringList &listDbId);
    void signal_updateMucMessageAtReadCount(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                            int nReadCount);
    void signal_updateServiceDataJsonString(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                            const QString &strJson);
    void signal_recallMessageBySequence(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                        const QString &strRecallContent, const QString &strContent);
    void signal_recallMessageBySequenceTrue(const QString &myjid, const QString &friendjid, qint64 nMessageSequence);
    void signal_updateValidateMessageStatus(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                            const QString &strStatus, const QString &strAuditName);
    void signal_updateCloudFileMessageStatus(const QString &notice, const QString &myjid, const QString &friendjid,
                                             qint64 nMessageSequence);
    void signal_updateAddFriendMessageStatus(const QString &myjid, const QString &friendjid,
                                             const QString &strRequestId, const QString &strStatus);
    void signal_updateISrvApplyStatus(const QString &friendjid, const QString &strRequestId, const QString &strStatus);
    void signal_getLastMessageByJid(const QString &strTableName, const QString &strMyJid, const QString &strFriendJid,
                                    qint64 nStartSequence, int nCount, const QString &strStartMessageTime,
                                    int nMsgType, bool bSearchForward, bool bSearchEarliest);
    void signal_updateAuthApplyMsgStatus(const QString &strChatId, const QString &strRequestId,
                                         const QString &strStatus);
    void signal_checkMessageDB();

    // Results, emitted on the worker's thread.
    void signal_checkMessageDBResult(bool bResult);
    void signal_localMessageLoadedResult(const QString &strJid, const DBMessageSaveMultiMap &mulMapDBMessage);

public slots:
    void slot_batchSaveMessage(const QList<DBMessageSave> &saveList);
    void slot_updateMessageSendSuccess(const QString &myjid, const QString &friendjid, const QString &strMesageId,
                                       const QString &strSequence, const QString &strTimeStamp);
    void slot_updateMessageContent(const QString &myjid, const QString &friendjid, const QString &strMessageId,
                                   const QString &strMsgContent);
    void slot_delMessageByFrdAndId(const QString &strMyJid, const QString &strFrdJid, const QStringList &listId);
    void slot_delMessageByFriend(const QString &myjid, const QString &friendjid, int m_selection,
                                 const QString &starttime, const QString &endtime);
    void slot_delMessageByGroup(const QString &myjid, const QStringList &friendList);
    void slot_updataVideoMessage(const DBMessageSave &messgedata);
    void slot_updateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                            const QString &strSequence);
    void slot_updateMessagesReaded(const QString &strMyId, const QString &strChatId, qint64 nStartSequence,
                                   qint64 nEndSequence);
    void slot_updateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                         const QString &strLocalFilePath, bool bIsTransmit, bool bIsSenderCaceled);
    void slot_updateMessageSequenceByMessageId(const QString &strMyId, const QString &strChatId,
                                               const QString &strMessageId, const QString &strSequence);
    void slot_updateMessageStatus(const QString &myjid, const QString &friendjid, const QString &strMessageSequence,
                                  const QString &strMessageStatus);
    void slot_updateMessagesStatus(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                   qint64 nEndSequence, const QString &strMessageStatus);
    void slot_burnMessage(const QString &myjid, const QString &friendjid, const QString &strMessageId);
    void slot_burnMessageBySequence(const QString &myjid, const QString &friendjid, const QString &strMessageSequence);
    void slot_burnMessagesBySequence(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                     qint64 nEndSequence);
    void slot_deleteLocalMessages(const QString &myjid, const QString &friendjid, qint64 nStartSequence,
                                  qint64 nEndSequence);
    void slot_deleteLocalMessageByDbIds(const QString &myjid, const QString &friendjid, const QStringList &listDbId);
    void slot_updateMucMessageAtReadCount(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                          int nReadCount);
    void slot_updateServiceDataJsonString(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                          const QString &strJson);
    void slot_recallMessageBySequence(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                      const QString &strRecallContent, const QString &strContent);
    void slot_recallMessageBySequenceTrue(const QString &myjid, const QString &friendjid, qint64 nMessageSequence);
    void slot_updateValidateMessageStatus(const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                                          const QString &strStatus, const QString &strAuditName);
    void slot_updateCloudFileMessageStatus(const QString &notice, const QString &myjid, const QString &friendjid,
                                           qint64 nMessageSequence);
    void slot_updateAddFriendMessageStatus(const QString &myjid, const QString &friendjid, const QString &strRequestId,
                                           const QString &strStatus);
    void slot_updateISrvApplyStatus(const QString &friendjid, const QString &strRequestId, const QString &strStatus);
    void slot_getLastMessageByJid(const QString &strTableName, const QString &strMyJid, const QString &strFriendJid,
                                  qint64 nStartSequence, int nCount, const QString &strStartMessageTime, int nMsgType,
                                  bool bSearchForward, bool bSearchEarliest);
    void slot_updateAuthApplyMsgStatus(const QString &strChatId, const QString &strRequestId, const QString &strStatus);
    void slot_checkMessageDB();

private:
    void initConnections();

    QMutex m_mutex;
    QThread m_thread;
    int m_drainHook = 0;
};
