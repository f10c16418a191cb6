// FriendMgr: adding and deleting friends, the contact and group queries, the
// roster-wide notifications and the batch entries.

#include "plugin/FriendMgr.h"

#include "common/CommonFun.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "env/LogLine.h"
#include "plugin/BaseEvent.h"
#include "plugin/CServiceManger.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendMgrEventProcess.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/ModuleIds.h"

#include <QMutexLocker>

// ---- Adding and deleting friends ----

void FriendMgr::notifyAddFriend(const FriendData &fd)
{
    // An entry without a jid is refused before anything is stored, because the jid is the key in
    // the maps, the item in the group lists and the whole content of the 0x1012 event.
    const QString jid = fd.jid;
    if (jid.isEmpty()) {
        LOG_ERROR << "FriendMgr::notifyAddFriend(),groupName or jid is null";
        return;
    }
    // A record that is neither kind of friend stops here: it is not stored, sent or saved, even if
    // its jid is already known.
    if (!fd.ismyfriend && !fd.isoutsidefriend)
        return;
    {
        QMutexLocker locker(&m_mutex);
        // The record replaces the stored one as a whole, so callers must pass complete data. That
        // is why addFriend and addFriendsToGroup start from the entry already held and change just
        // some fields.
        m_mapAllFriend.insert(jid, fd);
        if (fd.ismyfriend) {
            m_mapMyFriend.insert(jid, fd);
            CommonFun::setFriendData(jid, fd);
            // An empty group id is no group: it gets no member list.
            if (!fd.groupid.isEmpty())
                appendOnce(m_mapGroupMember[fd.groupid], jid);
        }
        // Not an else branch, since one contact can be both kinds. With both flags set, groupid
        // "7" and extension1 "9", the jid enters both friend maps, inner member list "7" and
        // outside member list "9".
        if (fd.isoutsidefriend) {
            m_mapOutsideFriend.insert(jid, fd);
            CommonFun::setFriendData(jid, fd);
            if (!fd.extension1.isEmpty())
                appendOnce(m_mapOutsideGroupMember[fd.extension1], jid);
        }
    }
    // 0x1012 is sent synchronously, so the maps have to be filled first: its receivers run before
    // this call returns, and before the friend is saved.
    FriendMgrEventProcess::sendCmd1012(jid);
    saveFriend(fd);
    if (BasicInfoDBOperateThread *db = BasicInfoDBOperateThread::getInstance())
        db->deleteFromTable(QString(QLatin1String("")), jid);
}

void FriendMgr::addFriend(QString jid, QString remarkName, QString groupId, QString groupName, bool bInnerFriend)
{
    // notifyAddFriend locks m_mutex again while this lock is held, so the mutex has to be
    // recursive; a plain one would deadlock here.
    QMutexLocker locker(&m_mutex);
    FriendData entry = m_mapAllFriend.value(jid);
    // The fields of the other kind stay as they were. Adding an existing outside friend as an
    // inner one keeps extension1 and outsideGroupName, and both flags end up true.
    if (bInnerFriend) {
        entry.groupid = groupId;
        entry.groupName = groupName;
        entry.ismyfriend = true;
    } else {
        entry.extension1 = groupId;
        entry.outsideGroupName = groupName;
        entry.isoutsidefriend = true;
    }
    entry.jid = jid;
    entry.setMysetName(remarkName);
    entry.relation = 3;
    notifyAddFriend(entry);
}

void FriendMgr::addFriendsToGroup(QStringList jids, QString groupId, QString groupName)
{
    QMutexLocker locker(&m_mutex);
    QList<FriendData> collected;
    for (const QString &jid : jids) {
        if (jid.isEmpty())
            continue;
        // An unknown jid yields a default record; a known one keeps its remark name and its
        // outside group, which this method does not touch.
        FriendData entry = m_mapAllFriend.value(jid);
        entry.jid = jid;
        entry.groupid = groupId;
        entry.groupName = groupName;
        entry.relation = 3;
        entry.ismyfriend = true;
        collected.append(entry);
    }
    for (const FriendData &entry : collected) {
        if (!entry.jid.isEmpty())
            notifyAddFriend(entry);
    }
}

// Applies changes for one kind of friend. Group moves are made per contact, but the modules get
// one map event and the database one batch save, however long the list is.
void FriendMgr::updateFriendList(QList<FriendData> list, bool bInner)
{
    QMutexLocker locker(&m_mutex);
    QMap<QString, FriendData> changed;
    for (const FriendData &item : list) {
        FriendData cur = m_mapAllFriend.value(item.jid);
        if (!item.ismyfriend && !item.isoutsidefriend) {
            notifyAddFriend(item);
            continue;
        }
        cur.setMysetName(item.mysetname);
        cur.jid = item.jid;
        cur.relation = 3;
        if (!bInner) {
            // The comparison needs the old group, so it must come before cur.extension1 is
            // overwritten; after that the two ids would match and no move would be made. The inner
            // branch relies on the same order.
            if (item.extension1 != cur.extension1)
                moveFriendGroup(true, item.jid, cur.extension1, item.extension1, false, false, 200);
            cur.extension1 = item.extension1;
            cur.outsideGroupName = item.outsideGroupName;
            cur.isoutsidefriend = item.isoutsidefriend;
        } else {
            if (item.groupid != cur.groupid)
                moveFriendGroup(true, item.jid, cur.groupid, item.groupid, true, false, 200);
            cur.groupid = item.groupid;
            cur.groupName = item.groupName;
            cur.ismyfriend = item.ismyfriend;
        }
        storeFriend(cur);
        // Keyed by jid: if the list names a contact twice, the later record is the one sent and
        // saved.
        changed.insert(cur.jid, cur);
    }
    if (changed.isEmpty())
        return;
    FriendMgrEventProcess::sendFriendMap(changed);
    if (BasicInfoDBOperateThread *db = BasicInfoDBOperateThread::getInstance())
        db->batchSaveFriendInfoList(changed.values());
}

// Ends one kind of friendship in a fixed order: maps and the host's copy under the lock, then the
// event and the database without it. The other kind, if set, survives.
void FriendMgr::delFriend(const QString &jid, bool bInnerFriend)
{
    LOG_DEBUG << "entry fun FriendMgr::delFriend(const QString &jid)";
    if (jid.isEmpty()) {
        LOG_ERROR << "FriendMgr::delFriend() ERROR: empty jid, nothing deleted";
        return;
    }
    QMutexLocker locker(&m_mutex);
    FriendData entry = getFriendData(jid);
    // The three references point into the local entry and let one code path serve both kinds.
    // Writing through them changes no map; that takes the inserts below.
    bool &kindFlag = bInnerFriend ? entry.ismyfriend : entry.isoutsidefriend;
    QString &groupId = bInnerFriend ? entry.groupid : entry.extension1;
    QString &groupName = bInnerFriend ? entry.groupName : entry.outsideGroupName;
    // A copy, not a reference: groupId is cleared two lines on, and the former id is still needed
    // to find the member list.
    const QString formerGroup = groupId;
    kindFlag = false;
    groupId = QString(QLatin1String(""));
    groupName = QString(QLatin1String(""));
    if (!formerGroup.isEmpty())
        memberMap(bInnerFriend)[formerGroup].removeOne(jid);
    // Both kinds share one remark name, so it is dropped when neither is left. A contact that is
    // still an outside friend keeps it in memory.
    if (!entry.ismyfriend && !entry.isoutsidefriend)
        entry.setMysetName(QString(QLatin1String("")));
    // Only the map of the deleted kind loses the contact: a friend that stays
    // an outside friend (or the other way round) is still one.
    QMap<QString, FriendData> &deletedKind = bInnerFriend ? m_mapMyFriend : m_mapOutsideFriend;
    QMap<QString, FriendData> &otherKind = bInnerFriend ? m_mapOutsideFriend : m_mapMyFriend;
    deletedKind.remove(jid);
    if (otherKind.contains(jid))
        otherKind.insert(jid, entry);
    // The contact is kept here with its flag cleared, so hasContact still answers true after a
    // deletion.
    m_mapAllFriend.insert(jid, entry);
    // The host's copy follows, so the other modules no longer see a friend.
    CommonFun::updateFriendData(jid, entry);
    locker.unlock();

    BasicInfoDBOperateThread *db = BasicInfoDBOperateThread::getInstance();
    if (db && bInnerFriend && !entry.rosterFlag)
        db->saveDeletedFriend(jid);
    FriendMgrEventProcess::sendContactRemoved(jid, bInnerFriend, true);
    if (db) {
        db->delFriendInfoByJid(CommonFun::getMyUserId(), jid, bInnerFriend);
        if (bInnerFriend)
            db->updateFriendMysetName(jid, QString(QLatin1String("")), QString(QLatin1String("")));
    }
    LOG_DEBUG << "exit fun FriendMgr::delFriend(const QString &jid)";
}

// ---- Contact queries ----

bool FriendMgr::isMyFriend(QString jid)
{
    {
        QMutexLocker locker(&m_mutex);
        const auto it = m_mapMyFriend.constFind(jid);
        // Being in the map is not enough, the flag must be set too. Otherwise the answer comes
        // from the service numbers, which are asked after this block has released the lock.
        if (it != m_mapMyFriend.constEnd() && it->ismyfriend)
            return true;
    }
    return CServiceManger::instance()->isServiceNum(jid);
}

bool FriendMgr::isOutsideFriend(QString jid)
{
    QMutexLocker locker(&m_mutex);
    return m_mapOutsideFriend.contains(jid);
}

bool FriendMgr::hasFriends()
{
    QMutexLocker locker(&m_mutex);
    return !m_mapMyFriend.isEmpty();
}

bool FriendMgr::hasContact(const QString &jid)
{
    QMutexLocker locker(&m_mutex);
    return m_mapAllFriend.contains(jid);
}

// Reserved accounts are left out of the inner count: 10 entries, 2 of them reserved, give 8. The
// outside count is the plain map size.
int FriendMgr::getFriendCount(bool bInner)
{
    QMutexLocker locker(&m_mutex);
    if (!bInner)
        return m_mapOutsideFriend.size();
    int count = m_mapMyFriend.size();
    for (const QString &reserved : reservedAccounts()) {
        if (m_mapMyFriend.contains(reserved))
            --count;
    }
    return count;
}

// Type 1 gives the inner friends, type 2 the outside friends, and any other value both. Someone
// who is both appears once, with the outside record, because that loop runs second and overwrites
// the first.
QMap<QString, FriendData> FriendMgr::getFriendMap(int type)
{
    QMutexLocker locker(&m_mutex);
    QMap<QString, FriendData> result;
    if (type != 2) {
        const QString myId = CommonFun::getMyUserId();
        for (auto it = m_mapMyFriend.constBegin(); it != m_mapMyFriend.constEnd(); ++it) {
            const FriendData &entry = it.value();
            if (entry.jid.isEmpty())
                continue;
            // A friend without a group is left out, except the user's own entry, which needs none.
            if (!entry.groupid.isEmpty() || entry.jid == myId)
                result.insert(entry.jid, entry);
        }
    }
    if (type != 1) {
        for (auto it = m_mapOutsideFriend.constBegin(); it != m_mapOutsideFriend.constEnd(); ++it) {
            const FriendData &entry = it.value();
            if (!entry.jid.isEmpty() && !entry.extension1.isEmpty())
                result.insert(entry.jid, entry);
        }
    }
    return result;
}

// The map is allocated with new and passes to the caller, who must delete it. A jid listed twice
// gives one entry.
QMap<QString, FriendData> *FriendMgr::getFriendDataByJids(QStringList jids)
{
    auto *result = new QMap<QString, FriendData>;
    for (const QString &jid : jids)
        result->insert(jid, getFriendData(jid));
    return result;
}

// ---- Group queries ----

bool FriendMgr::hasGroup(QString groupId)
{
    QMutexLocker locker(&m_mutex);
    return m_mapGroup.contains(groupId);
}

bool FriendMgr::hasOutsideGroup(const QString &groupId)
{
    QMutexLocker locker(&m_mutex);
    return m_mapOutsideGroup.contains(groupId);
}

// Counts the groups that have a member list, not the entries of m_mapGroup. A list emptied by
// delFriend still counts, since the jid is removed there and not the key.
int FriendMgr::getGroupCount()
{
    QMutexLocker locker(&m_mutex);
    return m_mapGroupMember.size();
}

int FriendMgr::getGroupMemberCount(QString groupId, bool bInner)
{
    QMutexLocker locker(&m_mutex);
    // value() returns an empty list for an unknown group, so the result is 0 and no key is
    // created, as operator[] would do.
    return memberMap(bInner).value(groupId).size();
}

QStringList FriendMgr::getGroupNameList(bool bInner)
{
    QMutexLocker locker(&m_mutex);
    QStringList names;
    for (const GroupData &group : groupMap(bInner)) {
        if (!group.name.isEmpty())
            names.append(group.name);
    }
    return names;
}

QList<GroupData> FriendMgr::getGroupList(bool bInner)
{
    QMutexLocker locker(&m_mutex);
    QList<GroupData> list;
    for (const GroupData &group : groupMap(bInner)) {
        if (!group.id.isEmpty())
            list.append(group);
    }
    return list;
}

QStringList FriendMgr::getGroupMembersByName(QString groupName, bool bInner)
{
    QMutexLocker locker(&m_mutex);
    return memberMap(bInner).value(getGroupIdByName(groupName, bInner));
}

QStringList FriendMgr::getGroupMemberList(QString groupName, QStringList jids, bool bExclude)
{
    // Takes out the reserved accounts, the given jids if bExclude is set, and whoever is not an
    // employee. Five members with one of each leave two. Without bExclude the jids have no effect.
    QMutexLocker locker(&m_mutex);
    QStringList members = m_mapGroupMember.value(getGroupIdByName(groupName, true));
    for (const QString &reserved : reservedAccounts())
        members.removeOne(reserved);
    QStringList excluded = bExclude ? jids : QStringList();
    // Members are collected here and removed in a second loop, so the list is not changed while it
    // is being walked. A jid collected twice does no harm: the second removeOne finds nothing.
    for (const QString &jid : members) {
        if (!getFriendData(jid).vcard.isemployee)
            excluded.append(jid);
    }
    for (const QString &jid : excluded)
        members.removeOne(jid);
    return members;
}

// Builds "[online/total]" over the filtered members. Of four members, two with a nonzero show, one
// without any sign of presence and one missing from the answer give "[2/4]". With no presence
// answer at all it is "[0/4]".
QString FriendMgr::getGroupOnlineText(QString groupName, QStringList jids)
{
    const QStringList members = getGroupMemberList(groupName, jids, true);
    if (members.isEmpty())
        return QString(QLatin1String(""));
    // This call waits for the answer of another module. getGroupMemberList has already released
    // its own lock by then.
    const QMap<QString, PresenceData> presences = FriendMgrEventProcess::queryPresenceMap(members);
    int online = 0;
    if (!presences.isEmpty()) {
        for (const QString &jid : members) {
            const PresenceData presence = presences.value(jid);
            if (!presence.jid.isEmpty() && (presence.show != 0 || presence.pcShowType() != PresenceData::PcShowNone))
                ++online;
        }
    }
    return QStringLiteral("[%1/%2]").arg(online).arg(members.size());
}

// ---- Roster-wide notifications ----

void FriendMgr::resetAllPresence()
{
    QMutexLocker locker(&m_mutex);
    m_bOffline = true;
    QMap<QString, PresenceData> presences;
    for (auto it = m_mapAllFriend.constBegin(); it != m_mapAllFriend.constEnd(); ++it) {
        // The record carries the jid alone and defaults elsewhere, so receivers overwrite whatever
        // presence they held for that contact.
        PresenceData presence;
        presence.jid = it.key();
        presences.insert(it.key(), presence);
    }
    locker.unlock();
    if (!presences.isEmpty())
        FriendMgrEventProcess::sendPresenceMap(presences);
}

void FriendMgr::postFriendJids(bool bInner)
{
    QMutexLocker locker(&m_mutex);
    const QStringList jids = bInner ? m_mapMyFriend.keys() : m_mapOutsideFriend.keys();
    // The keys are a copy, so the lock can go before the sending starts; contacts added meanwhile
    // are not included.
    locker.unlock();
    for (const QString &jid : jids) {
        if (jid.isEmpty())
            continue;
        // The last argument makes the event asynchronous: it belongs to Qt once handed over and
        // must not be deleted here.
        auto *event =
            new BaseEvent(0x103E, EventArgs::encode(jid), ModuleIds::m5EE3221F(), ModuleIds::own(), {}, true, true);
        FriendMgrMessageProcess::instance()->sendEventToHost(event);
    }
}

// ---- Batch contact entries ----

void FriendMgr::addRoomMembers(const QList<MucMemberData> &members)
{
    QMutexLocker locker(&m_mutex);
    for (const MucMemberData &member : members) {
        // A known contact is never overwritten by the thinner room data. For a new jid listed
        // twice the first record wins. The friend maps and group lists stay untouched, whatever
        // the flags say.
        if (m_mapAllFriend.contains(member.jid))
            continue;
        FriendData entry;
        VcardInfo card;
        entry.jid = member.jid;
        entry.mysetname = member.mysetname;
        entry.ismyfriend = member.ismyfriend;
        entry.isoutsidefriend = member.isoutsidefriend;
        card.nickname = member.nickname;
        card.namePY = member.namePY;
        card.headImagePath = member.headImagePath;
        card.isemployee = member.isemployee;
        card.samllversion = member.samllversion;
        card.accountno = member.accountno;
        card.companycode = member.companycode;
        entry.setVcardInfo(card);
        m_mapAllFriend.insert(member.jid, entry);
    }
}

void FriendMgr::addStrangers(const QList<FriendData> &entries)
{
    QMutexLocker locker(&m_mutex);
    for (const FriendData &entry : entries) {
        // The same rule as in addRoomMembers: what is already stored wins, and nothing is sent or
        // saved.
        if (!m_mapAllFriend.contains(entry.jid))
            m_mapAllFriend.insert(entry.jid, entry);
    }
}

void FriendMgr::notifyAddFriendList(const QList<FriendData> &entries)
{
    // No lock is taken around the loop; notifyAddFriend takes its own for each entry. Every entry
    // also gets its own event and save, unlike the single batch of updateFriendList.
    for (const FriendData &entry : entries) {
        if (!entry.jid.isEmpty())
            notifyAddFriend(entry);
    }
}
