#pragma once
// Friend groups: a named, numbered pair of texts (GroupData) that the roster
// manager's group tables and the server's roster items share, a roster group
// as the server lists it (CRosterInfoData) and a friend-group table row
// (FriendGroupData).

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

struct GroupData
{
    QString name;
    QString id;
    int number = 0;
};

struct CRosterInfoData
{
    QString groupId;
    int itemCount = 0;
    QString groupName;
    QList<GroupData> rosterItems;
};

// The roster's or the outside friends' groups in server order.
using GroupInfoList = QList<CRosterInfoData>;

struct FriendGroupData
{
    QString groupName;
    QString groupId;
};

Q_DECLARE_METATYPE(GroupData)
Q_DECLARE_METATYPE(CRosterInfoData)
Q_DECLARE_METATYPE(FriendGroupData)
