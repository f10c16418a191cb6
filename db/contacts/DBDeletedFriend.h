#pragma once
// The friends the user deleted, by jid, in the table "deletedfriendnew" of
// "basicInfo.db", read back with the friend table's display data. The friend
// manager records a deletion and removes it again when the friend is added.

#include <QMap>
#include <QString>

#include "records/FriendData.h"

class DBDeletedFriend
{
public:
    DBDeletedFriend() = delete;

    // False when the jid is stored already (the row stays) or the write failed.
    static bool saveDeletedFriend(const QString &jid);
    // myjid selects nothing; removing an absent jid succeeds.
    static bool deleteFromTable(const QString &myjid, const QString &frdjid);

    static QMap<QString, FriendData> getDeletedFriendList();
    static int getDeletedFriendCount();
};
