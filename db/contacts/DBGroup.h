#pragma once
// The user's friend groups in basicInfo.db: inner groups (grouptable),
// outside-friend groups (friendGrouptable) and the version of each group list
// per user. The basic-info worker saves, renames, deletes and reads them; the
// friend reads join the group names. Static operations only.

#include <QList>
#include <QObject>
#include <QString>

#include "records/GroupData.h"

class DBGroup : public QObject
{
    Q_OBJECT

public:
    explicit DBGroup(QObject *parent = nullptr);

    // Inserts the group or renames the stored one.
    static bool saveGroup(const CRosterInfoData &groupData);
    static bool saveOutsideFriendGroup(const CRosterInfoData &groupData);
    // Saves each friend group as saveGroup does and each outside-friend group as
    // saveOutsideFriendGroup does, all in one transaction; false when a row or
    // the commit failed.
    static bool batchSaveGroupList(const QList<CRosterInfoData> &groupList,
                                   const QList<CRosterInfoData> &outsideGroupList);
    // Renames a stored group; creates nothing.
    static bool updateGroup(const QString &strGroupId, const QString &strGroupName);
    static bool updateOutsideFriendGroup(const QString &strGroupId, const QString &strGroupName);
    // The friends that name the group keep their group id.
    static bool delGroupById(const QString &strGroupId);
    static bool delOutsideFriendGroupById(const QString &strGroupId);
    // The inner groups but the one of id "-1"; every outside-friend group.
    static QList<GroupData> getAllGroup();
    static QList<GroupData> getAllOutsideFriendGroup();

    // Inserts or replaces the user's version of the group list.
    static bool saveGroupFriendVersion(const QString &strMyJid, const QString &strVersion);
    static bool saveOutsideGroupFriendVersion(const QString &strMyJid, const QString &strVersion);
    // "-1" when the user has no version row.
    static QString getGroupFriendVersion(const QString &strMyJid);
    static QString getOutsideGroupFriendVersion(const QString &strMyJid);
};
