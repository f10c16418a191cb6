#pragma once
// The chat messages of "localDataNew.db": one table per chat ("msgrecord_" and
// the chat's id, created at the chat's first saved message) beside the older
// base table "msgrecord", whose rows carry the chat in "unique_jid". Saving,
// state changes, deletion and burning, reading, navigation, search and
// lookups. The message worker calls the writes; readers call the rest on any
// thread. Static operations only; every statement binds its values.

#include <QList>
#include <QMultiMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "records/DBMessageRow.h"
#include "records/DBMessageSave.h"

// A chat's message table, ready for statement text: "msgrecord_" + the chat's
// id, always double-quoted (inner quotes doubled). The file stores the bare name.
QString msgRecordTableName(const QString &chatJid);

// The 25 message columns in table order, ready for a table name: for a chat
// table, and for "msgrecord" (without "@im" in jid and senderJid, and without
// the row's jid in unique_jid).
const QString &msgRecordSelectPrefix();
const QString &baseMsgRecordSelectPrefix();

class DBMessage
{
public:
    DBMessage() = delete;

    // --- Chat tables ---------------------------------------------------------
    // True when the table exists now (known, found in the file, or created
    // with its three indexes on messageid, ztime and sequenceId).
    static bool createMessageTableByChatUid(QString tableName, QSqlDatabase db);
    // Every chat table of the file ("msgrecord_…"), quoted for statements.
    static QStringList getAllMessageTableNames(QSqlDatabase db);
    // The chat ids that have a table.
    static QStringList getMessageTableChatJids();
    // Midnight 7 days (1), one month (2) or three months (3) back, as
    // "yyyy-MM-dd hh:mm:ss.zzz"; empty for any other selection.
    static QString selectionStartTime(int nSelection);

    // --- Deletion and burning ----------------------------------------------
    // Burns mark the message (chat table and the chat's base-table rows)
    // deleted with the status "burn".
    static void burnMessage(const QString &myjid, const QString &friendjid, const QString &strMessageId);
    static void burnMessageBySequence(const QString &myjid, const QString &friendjid,
                                      const QString &strMessageSequence);
    static void burnMessagesBySequence(const QString &myjid, const QString &friendjid, qlonglong nStartSequence,
                                       qlonglong nEndSequence);
    static void delMessageByFrdAndId(const QString &strMyJid, const QString &strFrdJid, const QStringList &listId);
    // Selection 0: the whole chat; 1 to 3: since selectionStartTime; 4: the
    // caller's range of "time" texts. Any other selection deletes nothing and
    // gives false.
    static bool delMessageByFriend(const QString &myjid, const QString &friendjid, int m_selection,
                                   const QString &starttime = QString(), const QString &endtime = QString());
    static bool delMessageByGroup(const QString &myjid, const QStringList &friendList);
    static void deleteLocalMessageByDbIds(const QString &myjid, const QString &friendjid,
                                          const QStringList &listDbId);
    static void deleteLocalMessages(const QString &myjid, const QString &friendjid, qlonglong nStartSequence,
                                    qlonglong nEndSequence);

    // --- Checks, calendar days and bulk read --------------------------------
    // nMsgType 1: the types 1, 14, 17, 66 and 72 only; 2: type 0 with an
    // extension1; any other value: every type.
    static bool bExistPreOrNextMessage(const QString &myjid, const QString &friendjid, const QString &strTime,
                                       bool bNext, int nMsgType);
    static bool bExistMessage(const QString &strFriendJid, const QString &strMessageId, bool bReadOrDeleted);
    static QString getAtListBySequence(const QString &myjid, const QString &friendjid, const QString &strSequence);
    static QStringList getMessageDaysOfMonth(const QString &myjid, const QString &friendjid,
                                             const QString &strMonth, int nMsgType);
    // Visible messages of every chat, base table first, 1000 from nOffset
    // (or all of them).
    static QVector<DBMessageSave> getAllMessagesPaged(int nOffset, bool bAll);

    // --- Reading -------------------------------------------------------------
    // Pages keyed by ztime. The start is the sequence number when the start
    // time is empty.
    static QMultiMap<QString, DBMessageSave> getEarliestMessageByJid(
        const QString &strTableName, const QString &strMyJid, const QString &strFriendJid, qlonglong nStartSequence,
        int nCount, const QString &strStartMessageTime, int nMsgType);
    static QMultiMap<QString, DBMessageSave> getLastMessageByJid(
        const QString &strTableName, const QString &strMyJid, const QString &strFriendJid, qlonglong nStartSequence,
        int nCount, const QString &strStartMessageTime, int nMsgType, bool bSearchForward);
    // A message of the chat by its message id (also for the utility library,
    // which knows no own JID: the signed-on user's is used for the base table).
    static DBMessageSave getMessageByMessageId(QString strFriendJid, QString strMessageId);
    static DBMessageSave getMessageByVideoRotate(const QString &strFriendJid, const QString &strVideoRotate);
    static DBMessageSave getMessageByExtension2(const QString &strMyJid, const QString &strFriendJid,
                                                const QString &strExtension2);
    static DBMessageSave getMessageBySequence(const QString &strMyJid, const QString &strFriendJid,
                                              qlonglong nSequence);
    static DBMessageSave getFirstMessageOfDay(const QString &strMyJid, const QString &strFriendJid,
                                              const QString &strDay);
    static DBMessageSave getMessageByDbId(const QString &strDbId);
    static QVector<DBMessageSave> getMessagesByChatJids(const QString &strMyJid, const QStringList &listFriendJid);
    static bool isBurnMessageBySequence(const QString &strMyJid, const QString &strFriendJid,
                                        const QString &strSequence);
    static QString getExtension3BySequence(const QString &strMyJid, const QString &strFriendJid,
                                           qlonglong nSequence);

    // --- Navigation by time --------------------------------------------------
    static DBMessageRow getLastMessage(const QString &strMyJid, const QString &strFriendJid);
    static QString getLastMessageTime(const QString &strMyJid, const QString &strFriendJid);
    static DBMessageRow getPreviousMessageBySequence(const QString &strMyJid, const QString &strFriendJid,
                                                     const QString &strSequence);
    static DBMessageRow getPreviousMessageByTime(const QString &strMyJid, const QString &strFriendJid,
                                                 const QString &strTime);
    static QString getNextMessageTime(const QString &strMyJid, const QString &strFriendJid, const QString &strTime);
    static QStringList getSequenceIdsInRange(const QString &strMyJid, const QString &strFriendJid,
                                             qlonglong nStartSequence, qlonglong nEndSequence);

    // --- Search --------------------------------------------------------------
    // The keyword is searched for literally (no wildcards) in true_content and
    // extension1, and equal to sender; results in ascending "time" order.
    static QVector<DBMessageSave> searchMessageByRange(const QString &strRange, const QString &strKeyWord,
                                                       int nSelection);
    static QVector<DBMessageSave> searchAllMessage(const QString &strKeyWord, int nSelection);
    static QVector<DBMessageSave> searchMessageByJid(const QString &myjid, const QString &friendjid,
                                                     const QString &strKeyWord, int nSelection);
    static QVector<DBMessageSave> searchMessageByJidList(const QString &myjid, const QStringList &listFriendJid,
                                                         const QString &strKeyWord, int nSelection);

    // --- Lookups by sequence -------------------------------------------------
    static QString getMessageIdBySequence(const QString &myjid, const QString &friendjid,
                                          const QString &strSequence);
    // 0: nothing found; 1: neither read nor deleted; 2: read; 3: deleted or burnt.
    static int getMessageReadStateBySequence(const QString &friendjid, const QString &strSequence);
    // sender and senderJid, or an empty list.
    static QStringList getMessageSenderBySequence(const QString &myjid, const QString &friendjid,
                                                  qint64 nMessageSequence);

    // --- Saving ----------------------------------------------------------------
    // Each record into its chat's table (unique_jid), created on first use; a
    // message already stored there (same messageid) is skipped. A batch runs in
    // one transaction; a record that fails is logged by its message id and the
    // others are kept. False when any record was not stored.
    static bool saveMessage(const QList<DBMessageSave> &listMessage);
    // A chat's visible messages, base-table rows first, 1000 from the offset
    // (or all of them).
    static QVector<DBMessageSave> getMessagesByPage(const QString &strUnused, const QString &strMyJid,
                                                    const QString &strFriendJid, qlonglong nOffset, bool bAll);
    // True when the table exists and its definition contains the text.
    static bool tableSqlContains(const QString &tableName, const QString &text);

    // --- State changes -------------------------------------------------------
    static void recallMessageBySequence(const QString &myjid, const QString &friendjid, qlonglong nMessageSequence,
                                        const QString &strRecallContent, const QString &strContent);
    static void recallMessageBySequenceTrue(const QString &myjid, const QString &friendjid,
                                            qlonglong nMessageSequence);
    // Types 3 and 4 only; any other type changes nothing.
    static void updataVideoMessage(const DBMessageSave &messgedata);
    static bool updateAddFriendMessageStatus(const QString &myjid, const QString &friendjid,
                                             const QString &strRequestId, const QString &strStatus);
    static bool updateAuthApplyMsgStatus(const QString &strChatId, const QString &strRequestId,
                                         const QString &strStatus);
    static bool updateCloudFileMessageStatus(const QString &notice, const QString &myjid, const QString &friendjid,
                                             qlonglong nMessageSequence);
    static bool updateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                           const QString &strLocalFilePath, bool bIsTransmit,
                                           bool bIsSenderCaceled);
    static bool updateISrvApplyStatus(const QString &friendjid, const QString &strRequestId,
                                      const QString &strStatus);
    static void updateMessageContent(const QString &myjid, const QString &friendjid, const QString &strMessageId,
                                     const QString &strMsgContent);
    // Deleted or burnt messages stay so.
    static void updateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                              const QString &strSequence);
    static void updateMessageSendSuccess(const QString &myjid, const QString &friendjid, const QString &strMesageId,
                                         const QString &strSequence, const QString &strTimeStamp);
    static void updateMessageSequenceByMessageId(const QString &strMyId, const QString &strChatId,
                                                 const QString &strMessageId, const QString &strSequence);
    static void updateMessageStatus(const QString &myjid, const QString &friendjid,
                                    const QString &strMessageSequence, const QString &strMessageStatus);
    static void updateMessagesReaded(const QString &strMyId, const QString &strChatId, qlonglong nStartSequence,
                                     qlonglong nEndSequence);
    static void updateMessagesStatus(const QString &myjid, const QString &friendjid, qlonglong nStartSequence,
                                     qlonglong nEndSequence, const QString &strMessageStatus);
    static void updateMucMessageAtReadCount(const QString &myjid, const QString &friendjid,
                                            qlonglong nMessageSequence, int nReadCount);
    static void updateServiceDataJsonString(const QString &myjid, const QString &friendjid,
                                            qlonglong nMessageSequence, const QString &strJson);
    static bool updateValidateMessageStatus(const QString &myjid, const QString &friendjid,
                                            qlonglong nMessageSequence, const QString &strStatus,
                                            const QString &strAuditName);
};
