#pragma once
// The module's memory of the signed-on user's contacts: every contact record
// it has been given or looked up, the friends and outside friends, and the two
// families of groups with their members. The roster commands of the
// dispatcher (RosterCases) call it; it keeps the host context's friend map,
// the basic-info database and the other modules (through the senders) in step.
//
// Threads: the maps belong to the thread in which the dispatcher receives the
// host's events; every operation runs there and only there are they written.
// The roster worker (FriendDataThreadOperate) never touches them: it gets
// copies through a queued signal and hands its results back the same way, to
// a slot that runs on the owning thread. m_mutex (recursive) is held for the
// whole of each operation, so a snapshot read from any other thread sees a
// whole state, while the owning thread may re-enter through a synchronous
// event it sends.

#include <QList>
#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include "records/FriendData.h"
#include "records/GroupData.h"
#include "records/MucData.h"
#include "records/PresenceData.h"

class FriendMgr : public QObject
{
    Q_OBJECT

public:
    // The one instance, made (with the roster worker and its thread) on the first call.
    static FriendMgr *instance();
    // Deletes the instance and stops the roster worker; at module unload.
    static void releaseInstance();

    ~FriendMgr() override;

    // The six built-in accounts that counts and member lists leave out.
    static const QStringList &reservedAccounts();
    // The translated name of the default outside-friend group.
    static QString frequentContactsGroupName();

    // Contact lookup: held record, else service number, else the local
    // database (a record found there is filed); an empty record with the jid
    // when none of them knows it.
    FriendData getFriendData(const QString &jid);
    // Case 0x103D: the own profile as a friend for the own id, else getFriendData.
    FriendData getOwnOrFriendData(const QString &userId);
    void forwardFriendData(const FriendData &data);

    // Friend groups.
    void addGroup(const QString &groupId, const QString &groupName, bool bSuccess, bool bInnerGroup, int nStatusCode);
    void changeGroupName(const QString &groupId, const QString &newGroupName, bool bSuccess, bool bInnerGroup,
                         int nStatusCode);
    void delGroup(bool bSuccess, const QString &groupId, bool bInnerGroup, int nStatusCode);
    QString getGroupIdByName(const QString &groupName, bool bInnerGroup);

    // Adding and deleting friends.
    void notifyAddFriend(const FriendData &fd);
    void addFriend(QString jid, QString remarkName, QString groupId, QString groupName, bool bInnerFriend);
    void addFriendsToGroup(QStringList jids, QString groupId, QString groupName);
    void updateFriendList(QList<FriendData> list, bool bInner);
    void delFriend(const QString &jid, bool bInnerFriend);

    // Contact queries.
    bool isMyFriend(QString jid);
    bool isOutsideFriend(QString jid);
    bool hasFriends();
    bool hasContact(const QString &jid);
    int getFriendCount(bool bInner);
    QMap<QString, FriendData> getFriendMap(int type);
    // A new heap map, owned by the caller.
    QMap<QString, FriendData> *getFriendDataByJids(QStringList jids);

    // Group queries.
    bool hasGroup(QString groupId);
    bool hasOutsideGroup(const QString &groupId);
    int getGroupCount();
    int getGroupMemberCount(QString groupId, bool bInner);
    QStringList getGroupNameList(bool bInner);
    QList<GroupData> getGroupList(bool bInner);
    QStringList getGroupMembersByName(QString groupName, bool bInner);
    QStringList getGroupMemberList(QString groupName, QStringList jids, bool bExclude);
    QString getGroupOnlineText(QString groupName, QStringList jids);

    // Roster-wide notifications.
    void resetAllPresence();
    void postFriendJids(bool bInner);

    // The whole roster (0x1008) and its vCards (0x1337).
    void notifyFriendList(const QList<FriendData> &list);
    void notifyRosterSmallVcardList(const QList<FriendData> &list);

    // Single contact updates.
    void updateFriendVcard(const QString &jid, const VcardInfo &vcard);
    void updateFriendHeadImage(const QString &jid, const QString &path);
    void updateFriendNickName(const QString &jid, const QString &nickname);
    void fillFriendPinyin(const QMap<QString, QString> &map);
    void setFriendVcard(const QString &jid, const VcardInfo &vcard);

    // Remark names and contact flags.
    void updateFriendRemark(const QString &jid, const QString &remarkName);
    void updateFriendFlags(const QMap<QString, bool> &map);
    void relayCmd1288(const QString &first, const QString &second, int number);
    void setCmd1149Text(const QString &text);
    void setCmd1026Flag(bool flag);

    // Group membership and friend storing.
    void addGroupList(QList<GroupData> list, bool unused, bool bInnerGroup);
    void setGroupMembers(const QMap<QString, QStringList> &map, bool bInnerGroup);
    void moveFriendGroup(bool bSuccess, const QString &jid, const QString &oldGroupId, const QString &newGroupId,
                         bool bInnerGroup, bool bApply, int nStatusCode);
    void storeFriend(const FriendData &entry);
    void saveFriend(const FriendData &entry);
    void addSelfToCommonContacts(int unused);

    // Batch contact entries.
    void addRoomMembers(const QList<MucMemberData> &members);
    void addStrangers(const QList<FriendData> &entries);
    void notifyAddFriendList(const QList<FriendData> &entries);

    // Snapshots of the maps, safe from any thread.
    QMap<QString, FriendData> allFriends() const;
    QMap<QString, FriendData> myFriends() const;
    QMap<QString, FriendData> outsideFriends() const;
    QMap<QString, QStringList> groupMembers(bool bInnerGroup) const;
    QMap<QString, GroupData> groups(bool bInnerGroup) const;
    bool offline() const;
    bool cmd1149Set() const;
    QString cmd1149Text() const;

signals:
    // A delivered vCard list and the held records at that moment, to the
    // roster worker; the company code is the signed-on user's, read here so
    // that the worker reads no host state.
    void signal_rosterSmallVcardListInfo(const QList<FriendData> &infoList,
                                         const QMap<QString, FriendData> &mapFriends, const QString &myCompanyCode);

public slots:
    // The worker's changed records: filed, saved and passed on as 0x1009.
    void slot_rosterSmallVcardInfoDealWithed(const QMap<QString, FriendData> &mapFriendata);

private:
    FriendMgr();

    // Sends 0x1015; during a roster intake, notes whether the member lists
    // changed meanwhile.
    void announceGroupAdded(const QString &groupId, const QString &groupName, bool bSuccess, bool bInnerGroup,
                            int nStatusCode);
    // Files an entry in the record maps by its flags (and in the host context).
    void fileByFlags(const FriendData &entry);
    // Replaces the entry in the friend maps that hold its jid, whatever its
    // flags say (and in the host context).
    void refileWhereHeld(const FriendData &entry);
    QMap<QString, GroupData> &groupMap(bool bInnerGroup) { return bInnerGroup ? m_mapGroup : m_mapOutsideGroup; }
    QMap<QString, QStringList> &memberMap(bool bInnerGroup)
    {
        return bInnerGroup ? m_mapGroupMember : m_mapOutsideGroupMember;
    }
    static void appendOnce(QStringList &list, const QString &jid);

    static FriendMgr *m_pInstance;

    // What a running roster intake learns from addGroup: the rows of the
    // groups it creates, saved in one batch at its end (friend groups,
    // outside-friend groups), and whether the member lists changed while
    // 0x1015 was being sent, which voids what the intake caches of them.
    struct RosterIntake {
        QList<CRosterInfoData> groupRows[2];
        bool membersChanged = false;
    };
    RosterIntake *m_intake = nullptr;

    mutable QRecursiveMutex m_mutex;
    QMap<QString, FriendData> m_mapAllFriend;
    QMap<QString, FriendData> m_mapMyFriend;
    QMap<QString, FriendData> m_mapOutsideFriend;
    QMap<QString, QStringList> m_mapGroupMember;
    QMap<QString, QStringList> m_mapOutsideGroupMember;
    QMap<QString, QString> m_mapHeadImagePath;
    bool m_bCmd1149 = false;
    QString m_strCmd1149;
    bool m_bOffline = false;
    QMap<QString, GroupData> m_mapGroup;
    QMap<QString, GroupData> m_mapOutsideGroup;
};
