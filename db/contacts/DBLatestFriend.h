#pragma once
// The account's latest contacts (latestfriendnew) and open sessions
// (unclosesession, with the saved session order in unclosesessionorder) in
// basicInfo.db. The basic-info worker saves and reads them for the session
// list and the recent-contact search. Static operations only.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "records/DBFriendData.h"
#include "records/FriendData.h"
#include "records/MessageData.h"

class DBLatestFriend
{
public:
    DBLatestFriend() = delete;

    // The entry that stands for the folded service-number sessions.
    static QString inFoldServerNumJid();

    // --- Latest contacts ---
    // Inserts or updates every record in one transaction; a failing record is
    // logged and the others are still saved. A new row is never pinned.
    static void batchSaveLatestFriend(const QList<DBFriendData> &listLatestData);
    // Sets the latest message of an existing row; creates none.
    static void updateLatestMsg(const QString &strContactJid, const QString &strLastContent,
                                const QString &strLastTime);
    static bool delLatestFriend(const QString &myjid, const QString &frdjid);
    // Empties the table whatever the jid.
    static bool delAllLatestFriend(const QString &jid);
    // Contacts of the last three months, jid to a recency key: ten digits,
    // smaller for a later message, so that the keys sort newest first as text.
    static QMap<QString, QString> getLatestSessionTime(bool bThreadConnection);
    // Recent contacts known to the friend table: with an empty text the ones
    // that are no friends (newest first, at most 1000), else those whose
    // nickname, pinyin or account number contain the text.
    static QMap<QString, FriendData> searchLatestFriend(const QString &strText, bool bThreadConnection);
    static QStringList getLatestFriendJidList();
    static QMap<QString, DBFriendData> getLatestFriendJidLikeC();
    // At most 50 chat partners, newest first, without system accounts and
    // customer-service ids; nType 1 also leaves out rooms.
    static QStringList getRecentChatJidList(int nType);
    // A message holding the contact's latest time and text; both empty without a row.
    static MessageData getLatestMessage(const QString &strJid);
    static QVector<DBFriendData> getLatestFriendPage(int nLimit, int nOffset);
    static DBFriendData getLatestFriendByJid(const QString &strJid);
    static QVector<QString> getRecentContactJidPage(int nLimit, int nOffset, const QStringList &listExclude);
    // Contacts and rooms whose name or name pinyin contains the text.
    static QVector<DBFriendData> searchLatestFriendAndRoom(const QString &strText, const QStringList &listExclude);

    // --- Open sessions ---
    // Inserts or updates every record (pin, fold, session group, group flag).
    static void batchSaveUnCloseSession(const QList<DBFriendData> &listSessionData);
    // True without writing when the session has no row.
    static bool UpdateServiceNumSessionIsFold(const QString &strJID, bool bIsFold);
    static bool updateSessionAttachGroup(const QString &strSessionJID, const QString &strGroupID);
    static bool updateSessionTopStatus(const QString &strJID, bool bIsTop, bool bIsServer);
    static bool deleteLocalSession(const QString &strJID);
    // Deletes every open session and then every saved order.
    static bool deleteLocalAllSession();
    static bool SaveUnCloseSessionListOrder(const QString &strUserID, const QString &strSessionListOrder);
    // The ordinary list: unfolded, ungrouped sessions and every customer-service
    // session (pinned first, newest first, at most 1000) but the listed ones,
    // then the group sessions and the folded entry.
    static QList<DBFriendData> getNormalUnCloseSession(const QStringList &listNoMetion);
    // The listed sessions that are not folded and have a latest time.
    static QList<DBFriendData> getNoMetionSession(const QStringList &listNoMetion);
    // Folded system-notice sessions that have a latest time.
    static QList<DBFriendData> getInFoldServerSession();
    // Sets the non-empty ones of latest content, time and display time.
    static bool batchUpdateUnCloseSession(const QList<DBFriendData> &listSessionData, bool bMainConnection);
    static QString getUnCloseSessionListOrder(const QString &strUserID);
    // Sessions attached to a session group that have a latest time.
    static QList<DBFriendData> getGroupUnCloseSession(const QStringList &listExclude);
    // The newest session of each session group and of the folded entry.
    static QMap<QString, DBFriendData> getSessionGroupLatest(const QStringList &listExclude);
    static QStringList getTopSessionJidList();
};
