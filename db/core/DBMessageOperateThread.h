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

    // Requests, one DB_REQUEST each: the method callers use, its signal, and
    // the slot that runs the table call on the worker's thread.
    DB_REQUEST(batchSaveMessage, DBMessage::saveMessage, (const QList<DBMessageSave> &saveList), (saveList))
    DB_REQUEST(updateMessageSendSuccess, DBMessage::updateMessageSendSuccess,
               (const QString &myjid, const QString &friendjid, const QString &strMesageId, const QString &strSequence,
                const QString &strTimeStamp),
               (myjid, friendjid, strMesageId, strSequence, strTimeStamp))
    DB_REQUEST(updateMessageContent, DBMessage::updateMessageContent,
               (const QString &myjid, const QString &friendjid, const QString &strMessageId,
                const QString &strMsgContent),
               (myjid, friendjid, strMessageId, strMsgContent))
    DB_REQUEST(delMessageByFrdAndId, DBMessage::delMessageByFrdAndId,
               (const QString &strMyJid, const QString &strFrdJid, const QStringList &listId),
               (strMyJid, strFrdJid, listId))
    DB_REQUEST(delMessageByFriend, DBMessage::delMessageByFriend,
               (const QString &myjid, const QString &friendjid, int m_selection, const QString &starttime = QString(),
                const QString &endtime = QString()),
               (myjid, friendjid, m_selection, starttime, endtime))
    DB_REQUEST(delMessageByGroup, DBMessage::delMessageByGroup, (const QString &myjid, const QStringList &friendList),
               (myjid, friendList))
    DB_REQUEST(updataVideoMessage, DBMessage::updataVideoMessage, (const DBMessageSave &messgedata), (messgedata))
    DB_REQUEST(updateMessageReadedBySequence, DBMessage::updateMessageReadedBySequence,
               (const QString &strMyId, const QString &strChatId, const QString &strSequence),
               (strMyId, strChatId, strSequence))
    DB_REQUEST(updateMessagesReaded, DBMessage::updateMessagesReaded,
               (const QString &strMyId, const QString &strChatId, qint64 nStartSequence, qint64 nEndSequence),
               (strMyId, strChatId, nStartSequence, nEndSequence))
    DB_REQUEST(updateFileMsgRecevieStatus, DBMessage::updateFileMsgRecevieStatus,
               (const QString &strChatId, const QString &strMsgID, bool bIsRecevie, const QString &strLocalFilePath,
                bool bIsTransmit, bool bIsSenderCaceled),
               (strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit, bIsSenderCaceled))
    DB_REQUEST(updateMessageSequenceByMessageId, DBMessage::updateMessageSequenceByMessageId,
               (const QString &strMyId, const QString &strChatId, const QString &strMessageId,
                const QString &strSequence),
               (strMyId, strChatId, strMessageId, strSequence))
    DB_REQUEST(updateMessageStatus, DBMessage::updateMessageStatus,
               (const QString &myjid, const QString &friendjid, const QString &strMessageSequence,
                const QString &strMessageStatus),
               (myjid, friendjid, strMessageSequence, strMessageStatus))
    DB_REQUEST(updateMessagesStatus, DBMessage::updateMessagesStatus,
               (const QString &myjid, const QString &friendjid, qint64 nStartSequence, qint64 nEndSequence,
                const QString &strMessageStatus),
               (myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus))
    DB_REQUEST(burnMessage, DBMessage::burnMessage,
               (const QString &myjid, const QString &friendjid, const QString &strMessageId),
               (myjid, friendjid, strMessageId))
    DB_REQUEST(burnMessageBySequence, DBMessage::burnMessageBySequence,
               (const QString &myjid, const QString &friendjid, const QString &strMessageSequence),
               (myjid, friendjid, strMessageSequence))
    DB_REQUEST(burnMessagesBySequence, DBMessage::burnMessagesBySequence,
               (const QString &myjid, const QString &friendjid, qint64 nStartSequence, qint64 nEndSequence),
               (myjid, friendjid, nStartSequence, nEndSequence))
    DB_REQUEST(deleteLocalMessages, DBMessage::deleteLocalMessages,
               (const QString &myjid, const QString &friendjid, qint64 nStartSequence, qint64 nEndSequence),
               (myjid, friendjid, nStartSequence, nEndSequence))
    DB_REQUEST(deleteLocalMessageByDbIds, DBMessage::deleteLocalMessageByDbIds,
               (const QString &myjid, const QString &friendjid, const QStringList &listDbId),
               (myjid, friendjid, listDbId))
    DB_REQUEST(updateMucMessageAtReadCount, DBMessage::updateMucMessageAtReadCount,
               (const QString &myjid, const QString &friendjid, qint64 nMessageSequence, int nReadCount),
               (myjid, friendjid, nMessageSequence, nReadCount))
    DB_REQUEST(updateServiceDataJsonString, DBMessage::updateServiceDataJsonString,
               (const QString &myjid, const QString &friendjid, qint64 nMessageSequence, const QString &strJson),
               (myjid, friendjid, nMessageSequence, strJson))
    DB_REQUEST(recallMessageBySequence, DBMessage::recallMessageBySequence,
               (const QString &myjid, const QString &friendjid, qint64 nMessageSequence,
                const QString &strRecallContent, const QString &strContent),
               (myjid, friendjid, nMessageSequence, strRecallContent, strContent))
    DB_REQUEST(recallMessageBySequenceTrue, DBMessage::recallMessageBySequenceTrue,
               (const QString &myjid, const QString &friendjid, qint64 nMessageSequence),
               (myjid, friendjid, nMessageSequence))
    DB_REQUEST(updateValidateMessageStatus, DBMessage::updateValidateMessageStatus,
               (const QString &myjid, const QString &friendjid, qint64 nMessageSequence, const QString &strStatus,
                const QString &strAuditName),
               (myjid, friendjid, nMessageSequence, strStatus, strAuditName))
    DB_REQUEST(updateCloudFileMessageStatus, DBMessage::updateCloudFileMessageStatus,
               (const QString &notice, const QString &myjid, const QString &friendjid, qint64 nMessageSequence),
               (notice, myjid, friendjid, nMessageSequence))
    DB_REQUEST(updateAddFriendMessageStatus, DBMessage::updateAddFriendMessageStatus,
               (const QString &myjid, const QString &friendjid, const QString &strRequestId, const QString &strStatus),
               (myjid, friendjid, strRequestId, strStatus))
    DB_REQUEST(updateISrvApplyStatus, DBMessage::updateISrvApplyStatus,
               (const QString &friendjid, const QString &strRequestId, const QString &strStatus),
               (friendjid, strRequestId, strStatus))
    DB_REQUEST_OWN_SLOT(getLastMessageByJid,
                        (const QString &strTableName, const QString &strMyJid, const QString &strFriendJid,
                         qint64 nStartSequence, int nCount, const QString &strStartMessageTime, int nMsgType,
                         bool bSearchForward, bool bSearchEarliest),
                        (strTableName, strMyJid, strFriendJid, nStartSequence, nCount, strStartMessageTime, nMsgType,
                         bSearchForward, bSearchEarliest))
    DB_REQUEST(updateAuthApplyMsgStatus, DBMessage::updateAuthApplyMsgStatus,
               (const QString &strChatId, const QString &strRequestId, const QString &strStatus),
               (strChatId, strRequestId, strStatus))
    DB_REQUEST_OWN_SLOT(checkMessageDB, (), ())

signals:
    // Results, emitted on the worker's thread.
    void signal_checkMessageDBResult(bool bResult);
    void signal_localMessageLoadedResult(const QString &strJid, const DBMessageSaveMultiMap &mulMapDBMessage);
};
