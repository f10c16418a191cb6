#pragma once
// The user's contacts in localfriendNew of basicInfo.db: the roster saves and
// the flag, remark-name and photo updates that the basic-info worker makes, and
// the friend reads (with the names of the inner and outside-friend groups) that
// the roster manager and direct callers use. Static operations only.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "records/FriendData.h"

class DBLocalFriend
{
public:
    DBLocalFriend() = delete;

    // The built-in service contact; the list reads name its group "service".
    static QString serviceContactJid();

    // Inserts or updates every friend, in one transaction for more than one.
    // A friend that fails is logged and the others are still saved.
    static void batchSaveFriendInfoList(const QList<FriendData> &listFrddata);
    // Clears the inner (bInnerFriend) or the outside-friend flag of the row.
    static bool delFriendInfoByJid(const QString &myjid, const QString &frdjid, bool bInnerFriend);
    static bool updateFriendMysetName(const QString &strJid, const QString &strMysetName,
                                      const QString &strMysetNamePY);
    static bool updateFriendPhotoName(const QString &strJid, const QString &strPhotoName);
    // jid to its new firstNameLatterPY, in one transaction.
    static void updateFriendFirstNamePY(const QMap<QString, QString> &mapData);

    // The contact's row whatever its flags; a record with an empty jid when none.
    static FriendData getFriendInfoByJid(const QString &myjid, const QString &frdjid);
    // Rows in a group (groupid neither "-1" nor NULL) that are inner or outside friends.
    static QList<FriendData> getAllFriendInfo();
    static QList<FriendData> getFriendInfoByJids(const QStringList &jids);
    // Grouped friends whose remark name, its pinyin, nickname, name pinyin,
    // account number or phone numbers contain the text, keyed by jid.
    static QMap<QString, FriendData> searchFriendInfo(const QString &strText);
    // -1 when the contact has no row.
    static int getFriendFullVersion(const QString &strJid);
    static int getFriendSmallVersion(const QString &strJid);
    static bool isExistFriend(const QString &myjid, const QString &frdjid);
    // True when some row has a nickname but no firstNameLatterPY.
    static bool isNeedUpdateFirstNamePY();
};
