#pragma once
// The messages of customer-service chats in agentDataNew.db: one table per
// chat ("agentMessage_<chat id>", the columns of the chat message tables)
// beside the shared older table "agentMessage", which the reads fall back to,
// and the file and video side tables (filedisplayinfo, filestatuslocalinfo,
// videoinfo, filereceviestatus). The agent database worker saves and changes
// them; the utility library looks messages up by id. Static operations only.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include "records/DBMessageSave.h"

class DBAgentMessage
{
public:
    DBAgentMessage() = delete;

    // Puts getMessageByMessageId behind MessageRowLookup's customer-service half.
    static void installMessageLookup();

    // --- Chat tables ---
    // "agentMessage_" + the chat id, bare (statements quote it).
    static QString agentMessageTableName(const QString &id);
    // Creates the chat table with its indexes, or adds the columns an older
    // one lacks; false when the table could not be created.
    static bool createMessageTableByChatUid(const QString &tableName, QSqlDatabase dataBase);
    // True when the table's stored CREATE text contains the text (ASCII case ignored).
    static bool tableSqlContains(const QString &tableName, const QString &text);
    // Inserts every record into the table of its own chat (unique_jid),
    // creating it on first use; one transaction for two or more records. A
    // failing record is logged and the others are still stored.
    static void saveMessage(const QString &myjid, QList<DBMessageSave> saveList);

    // --- State changes (the chat's own table) ---
    // Sets type 41 and "recall", replacing content and true content by the texts given.
    static void recallMessageBySequence(const QString &myjid, const QString &friendjid, qlonglong nMessageSequence,
                                        const QString &strRecallContent, const QString &strContent);
    // Rewrites the three extension columns of a type 3 or 4 message; false
    // for another type or a failed statement.
    static bool updataVideoMessage(const DBMessageSave &messgedata);
    static bool updateCloudFileMessageStatus(const QString &notice, const QString &myjid,
                                             const QString &strUniqueJid, qlonglong nMessageSequence);
    // Transmitted: the local path into extension1 (false for an empty path).
    // Else the receive state ("4" received, "6" not) into extension3 and a
    // non-empty path into extension1.
    static bool updateFileMsgRecevieStatus(QString strChatId, QString strMsgID, bool bIsRecevie,
                                           QString strLocalFilePath, bool bIsTransmit);
    static void updateMessageContent(const QString &strChatid, const QString &strMessageId,
                                     const QString &strMsgContent);
    // Marks read unless deleted.
    static void updateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                              const QString &strSequence);
    // "receive", the sequence, the time in seconds and the stamp as ztime.
    static void updateMessageSendSuccess(const QString &myjid, const QString &friendjid, const QString &strMesageId,
                                         const QString &strSequence, const QString &strTimeStamp);
    static void updateMessageStatus(const QString &myjid, const QString &friendjid,
                                    const QString &strMessageSequence, const QString &strMessageStatus);
    // Marks the range read (both ends included), deleted messages left alone.
    static void updateMessagesReaded(const QString &strMyId, const QString &strChatId, qlonglong nStartSequence,
                                     qlonglong nEndSequence);
    static void updateMessagesStatus(const QString &myjid, const QString &friendjid, qlonglong nStartSequence,
                                     qlonglong nEndSequence, const QString &strMessageStatus);

    // --- Reads (the chat's table, most falling back to "agentMessage") ---
    // Only the chat's table; with bReadOrDeleted only read or deleted messages.
    static bool isMessageExist(QString strChatId, QString strMessageId, QString strMessageFlag, bool bReadOrDeleted);
    // The newest ztime of a message that is not deleted; empty when none.
    static QString getLastMessageZtime(const QString &strMyJid, const QString &strChatId);
    // Sequences of both tables in the range, ascending (one held by both twice).
    static QStringList getSequenceIdList(const QString &strMyJid, const QString &strChatId, qlonglong nStart,
                                         qlonglong nEnd);
    static DBMessageSave getMessageByVideoRotate(QString strChatId, QString strVideoRotate);
    // Falls back to the chat's rows of "agentMessage".
    static DBMessageSave getMessageByMessageId(QString strChatId, QString strMessageId);
    static DBMessageSave getMessageBySequence(const QString &strMyJid, const QString &strChatId, qlonglong nSequence);
    // Rows of both tables in the range ordered by sequence, deleted ones included.
    static QVector<DBMessageSave> getMessagesBySequenceRange(const QString &strMyJid, const QString &strChatId,
                                                             qlonglong nStart, qlonglong nEnd);
    // 0 unknown, 1 unread, 2 read, 3 deleted.
    static int getMessageReadState(const QString &strMyJid, const QString &strChatId, const QString &strSequence);
    // Sender and senderJid; empty when not stored.
    static QStringList getMessageSender(const QString &strMyJid, const QString &strChatId,
                                        const QString &strSequence);

    // --- File and video states ---
    static bool SaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus);
    static bool UpdateFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus);
    // iStatusIndex 0 download, 1 save to cloud, 2 transmit.
    static bool SaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus);
    static bool UpdateFileStatus(const QString &strFileID, int iStatusIndex, int iStatus);
    // Stores or replaces the links and names of a video message.
    static bool SaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl, const QString &strPicUrl,
                                     const QString &strVideoName, const QString &strPicName);
    // Stores or replaces the receive status of a file.
    static bool saveFileRecevieStatus(const QString &strFileID, const QString &strStatus);
    static QString GetFileDisplayStatus(const QString &strMsgID);
    static bool IsFileDisplayStatusExist(const QString &strMsgID);
    // 0 without a row or for an unknown index.
    static int GetFileStatus(const QString &strFileID, int iStatusIndex);
    static bool IsFileStatusExist(const QString &strFileID);
    // False, and the out texts untouched, without a row.
    static bool GetVideoUrlInfo(const QString &strMsgID, QString &strVideoUrl, QString &strPicUrl);
    static bool GetVideoNameInfo(const QString &strMsgID, QString &strVideoName, QString &strPicName);
    static bool isFileRecevieStatusExist(const QString &strFileID, const QString &strStatus);
};
