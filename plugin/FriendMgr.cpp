#include "plugin/FriendMgr.h"

#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"
#include "db/contacts/DBLocalFriend.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "env/LogLine.h"
#include "plugin/CServiceManger.h"
#include "plugin/FriendDataThreadOperate.h"
#include "plugin/FriendMgrEventProcess.h"
#include "records/RecordMetaTypes.h"

#include <QMutexLocker>

#include <mutex>

FriendMgr *FriendMgr::m_pInstance = nullptr;

namespace {

std::mutex g_instanceMutex;

// Translated once when the module is loaded.
const QString &frequentContactsName()
{
    static const QString name = FriendMgr::tr("groupNameFrequenceContacters");
    return name;
}

} // namespace

FriendMgr::FriendMgr()
    : QObject(nullptr)
{
    RecordMetaTypes::registerAll();
    FriendDataThreadOperate *worker = FriendDataThreadOperate::instance();
    const bool toWorker = connect(this, &FriendMgr::signal_rosterSmallVcardListInfo, worker,
                                  &FriendDataThreadOperate::slot_rosterSmallVcardListInfo);
    const bool fromWorker = connect(worker, &FriendDataThreadOperate::signal_rosterSmallVcardInfoDealWithed, this,
                                    &FriendMgr::slot_rosterSmallVcardInfoDealWithed);
    if (!toWorker || !fromWorker)
        LOG_ERROR << "FriendMgr::FriendMgr() ERROR: the roster worker could not be connected";
}

FriendMgr::~FriendMgr() = default;

FriendMgr *FriendMgr::instance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!m_pInstance) {
        frequentContactsName();
        m_pInstance = new FriendMgr;
    }
    return m_pInstance;
}

void FriendMgr::releaseInstance()
{
    FriendMgr *manager = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        manager = m_pInstance;
        m_pInstance = nullptr;
    }
    // The worker first: no result can then arrive for a deleted manager.
    FriendDataThreadOperate::releaseInstance();
    delete manager;
}

const QStringList &FriendMgr::reservedAccounts()
{
    static const QStringList accounts = {QStringLiteral("zm6005626532"), QStringLiteral("system"),
                                         QStringLiteral("cnotify"),      QStringLiteral("friend"),
                                         QStringLiteral("sysmsg"),       QStringLiteral("lnotify")};
    return accounts;
}

QString FriendMgr::frequentContactsGroupName()
{
    return frequentContactsName();
}

void FriendMgr::appendOnce(QStringList &list, const QString &jid)
{
    if (!list.contains(jid))
        list.append(jid);
}

void FriendMgr::fileByFlags(const FriendData &entry)
{
    QMutexLocker locker(&m_mutex);
    m_mapAllFriend.insert(entry.jid, entry);
    if (entry.ismyfriend) {
        m_mapMyFriend.insert(entry.jid, entry);
        CommonFun::setFriendData(entry.jid, entry);
    }
    if (entry.isoutsidefriend) {
        m_mapOutsideFriend.insert(entry.jid, entry);
        CommonFun::setFriendData(entry.jid, entry);
    }
}

FriendData FriendMgr::getFriendData(const QString &jid)
{
    QMutexLocker locker(&m_mutex);
    FriendData result(jid);
    const auto held = m_mapAllFriend.constFind(jid);
    if (held != m_mapAllFriend.constEnd())
        return held.value();

    CServiceManger *services = CServiceManger::instance();
    if (services->isServiceNum(jid)) {
        const CServiceNumData service = services->getServiceNum(jid);
        result.groupid = QStringLiteral("-1");
        result.groupName = tr("service");
        result.rosterFlag = true;
        result.jid = jid;
        result.extraText2 = service.name;
        VcardInfo card;
        card.isemployee = true;
        card.nickname = service.name;
        card.namePY = CChCharacterToPP::getPinyinInitials(service.name);
        card.firstNameLatterPY = CChCharacterToPP::getPinyin(service.name);
        card.setPhotoName(service.icon);
        card.setHeadImagePath(service.headImagePath);
        result.setVcardInfo(card);
        result.ismyfriend = true;
        result.isoutsidefriend = false;
        return result;
    }

    const FriendData stored = DBLocalFriend::getFriendInfoByJid(CommonFun::getMyUserId(), jid);
    if (stored.jid.isEmpty())
        return result;
    fileByFlags(stored);
    return stored;
}

FriendData FriendMgr::getOwnOrFriendData(const QString &userId)
{
    if (userId != CommonFun::getMyUserId())
        return getFriendData(userId);
    const MyProfileData profile = FriendMgrEventProcess::getMyProfile();
    FriendData own(static_cast<const FriendBaseData &>(profile));
    own.groupName = frequentContactsName();
    own.rosterFlag = false;
    own.ismyfriend = true;
    own.isoutsidefriend = false;
    return own;
}

void FriendMgr::forwardFriendData(const FriendData &data)
{
    FriendMgrEventProcess::sendFriendData(data);
}

// ---- Friend groups ----

void FriendMgr::addGroup(const QString &groupId, const QString &groupName, bool bSuccess, bool bInnerGroup,
                         int nStatusCode)
{
    LOG_DEBUG << "entry fun FriendMgr::addGroup(const QString &groupName)";
    announceGroupAdded(groupId, groupName, bSuccess, bInnerGroup, nStatusCode);
    if (bSuccess) {
        QMutexLocker locker(&m_mutex);
        QMap<QString, QStringList> &members = memberMap(bInnerGroup);
        if (members.contains(groupId))
            return;
        if (groupName.isEmpty()) {
            // A group without a name is not filed, but its members still are.
            members.insert(groupId, QStringList());
            return;
        }
        members.insert(groupId, QStringList());
        groupMap(bInnerGroup).insert(groupId, GroupData{groupName, groupId, 0});
        CRosterInfoData row;
        row.groupId = groupId;
        row.groupName = groupName;
        if (m_intake) {
            m_intake->groupRows[bInnerGroup ? 0 : 1].append(row);
            LOG_DEBUG << "exit fun FriendMgr::addGroup(const QString &groupName)";
            return;
        }
        BasicInfoDBOperateThread *db = BasicInfoDBOperateThread::getInstance();
        if (!db)
            LOG_ERROR << "FriendMgr::addGroup() ERROR: no database worker, group " << groupId << " not saved";
        else if (bInnerGroup)
            db->saveGroup(row);
        else
            db->saveOutsideFriendGroup(row);
    }
    LOG_DEBUG << "exit fun FriendMgr::addGroup(const QString &groupName)";
}

void FriendMgr::announceGroupAdded(const QString &groupId, const QString &groupName, bool bSuccess,
                                   bool bInnerGroup, int nStatusCode)
{
    QMutexLocker locker(&m_mutex);
    RosterIntake *intake = m_intake;
    if (!intake) {
        locker.unlock();
        FriendMgrEventProcess::sendGroupAdded(groupId, groupName, bSuccess, bInnerGroup, nStatusCode);
        return;
    }
    // The receiver may call back in before the send returns. Any write to a
    // member list detaches it from these copies; they go before the caller
    // writes, which would otherwise copy the whole map.
    const QMap<QString, QStringList> inner = m_mapGroupMember;
    const QMap<QString, QStringList> outside = m_mapOutsideGroupMember;
    FriendMgrEventProcess::sendGroupAdded(groupId, groupName, bSuccess, bInnerGroup, nStatusCode);
    if (!m_mapGroupMember.isSharedWith(inner) || !m_mapOutsideGroupMember.isSharedWith(outside))
        intake->membersChanged = true;
}

void FriendMgr::changeGroupName(const QString &groupId, const QString &newGroupName, bool bSuccess,
                                bool bInnerGroup, int nStatusCode)
{
    LOG_DEBUG << "entry fun  FriendMgr::changeGroupName(const QString &oldGroupName, const QString &newGroupName)";
    FriendMgrEventProcess::sendGroupRenamed(groupId, newGroupName, bSuccess, bInnerGroup, nStatusCode);
    if (bSuccess) {
        QMutexLocker locker(&m_mutex);
        QMap<QString, FriendData> changed;
        const QStringList members = memberMap(bInnerGroup).value(groupId);
        for (const QString &jid : members) {
            FriendData entry = getFriendData(jid);
            if (bInnerGroup)
                entry.groupName = newGroupName;
            else
                entry.outsideGroupName = newGroupName;
            storeFriend(entry);
            changed.insert(entry.jid, entry);
        }
        QMap<QString, GroupData> &groupsOfKind = groupMap(bInnerGroup);
        const auto group = groupsOfKind.find(groupId);
        if (group != groupsOfKind.end())
            group->name = newGroupName;
        locker.unlock();
        FriendMgrEventProcess::sendFriendMap(changed);
    }
    LOG_DEBUG << "exit fun  FriendMgr::changeGroupName(const QString &oldGroupName, const QString &newGroupName)";
}

void FriendMgr::delGroup(bool bSuccess, const QString &groupId, bool bInnerGroup, int nStatusCode)
{
    LOG_DEBUG << "entry fun FriendMgr::delGroup(const QString &strGroupId)";
    FriendMgrEventProcess::sendGroupDeleted(bSuccess, groupId, bInnerGroup, nStatusCode);
    if (bSuccess) {
        QMutexLocker locker(&m_mutex);
        QMap<QString, FriendData> changed;
        const QStringList members = memberMap(bInnerGroup).value(groupId);
        for (const QString &jid : members) {
            const QString defaultName = bInnerGroup ? tr("commonConatct") : frequentContactsName();
            const QString defaultId = getGroupIdByName(defaultName, bInnerGroup);
            FriendData entry = getFriendData(jid);
            if (bInnerGroup) {
                entry.groupName = defaultName;
                entry.groupid = defaultId;
            } else {
                entry.outsideGroupName = defaultName;
                entry.extension1 = defaultId;
            }
            storeFriend(entry);
            changed.insert(entry.jid, entry);
            FriendMgrEventProcess::sendCmd1012(entry.jid);
        }
        FriendMgrEventProcess::sendFriendMap(changed);
        memberMap(bInnerGroup).remove(groupId);
        groupMap(bInnerGroup).remove(groupId);
    }
    LOG_DEBUG << "exit fun FriendMgr::delGroup(const QString &strGroupId)";
}

QString FriendMgr::getGroupIdByName(const QString &groupName, bool bInnerGroup)
{
    QMutexLocker locker(&m_mutex);
    for (const GroupData &group : groupMap(bInnerGroup)) {
        if (group.name == groupName)
            return group.id;
    }
    return QString(QLatin1String(""));
}

// ---- Group membership and friend storing ----

void FriendMgr::addGroupList(QList<GroupData> list, bool, bool bInnerGroup)
{
    QMutexLocker locker(&m_mutex);
    for (const GroupData &group : list) {
        if (group.id.isEmpty() || groupMap(bInnerGroup).contains(group.id))
            continue;
        // A member list that arrived before its group stays.
        if (!memberMap(bInnerGroup).contains(group.id))
            memberMap(bInnerGroup).insert(group.id, QStringList());
        groupMap(bInnerGroup).insert(group.id, group);
    }
    locker.unlock();
    if (!list.isEmpty())
        FriendMgrEventProcess::sendGroupList(list, bInnerGroup);
}

void FriendMgr::setGroupMembers(const QMap<QString, QStringList> &map, bool bInnerGroup)
{
    QMutexLocker locker(&m_mutex);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        memberMap(bInnerGroup).insert(it.key(), it.value());
}

void FriendMgr::moveFriendGroup(bool bSuccess, const QString &jid, const QString &oldGroupId,
                                const QString &newGroupId, bool bInnerGroup, bool bApply, int nStatusCode)
{
    FriendMgrEventProcess::sendCmd1018(bSuccess, jid, oldGroupId, newGroupId, bInnerGroup, nStatusCode);
    if (!bSuccess)
        return;
    QMutexLocker locker(&m_mutex);
    FriendData entry = getFriendData(jid);
    const GroupData group = groupMap(bInnerGroup).value(newGroupId);
    if (bInnerGroup) {
        entry.groupName = group.name;
        entry.groupid = newGroupId;
    } else {
        entry.outsideGroupName = group.name;
        entry.extension1 = newGroupId;
    }
    entry.relation = 3;
    // An empty id is no group: it gets no member list.
    QMap<QString, QStringList> &members = memberMap(bInnerGroup);
    if (!oldGroupId.isEmpty())
        members[oldGroupId].removeOne(jid);
    if (!newGroupId.isEmpty())
        appendOnce(members[newGroupId], jid);
    if (bApply) {
        storeFriend(entry);
        saveFriend(entry);
    }
}

void FriendMgr::storeFriend(const FriendData &entry)
{
    QMutexLocker locker(&m_mutex);
    const QString jid = entry.jid;
    if (m_mapAllFriend.contains(jid)) {
        m_mapAllFriend.insert(jid, entry);
        if (entry.ismyfriend) {
            m_mapMyFriend.insert(jid, entry);
            CommonFun::setFriendData(jid, entry);
        }
        if (entry.isoutsidefriend) {
            m_mapOutsideFriend.insert(jid, entry);
            CommonFun::setFriendData(jid, entry);
        }
        return;
    }
    if (entry.relation != 2 && entry.relation != 3)
        return;
    m_mapAllFriend.insert(jid, entry);
    if (entry.ismyfriend) {
        m_mapMyFriend.insert(jid, entry);
        if (!entry.groupid.isEmpty())
            appendOnce(m_mapGroupMember[entry.groupid], jid);
        CommonFun::setFriendData(jid, entry);
    }
    if (entry.isoutsidefriend) {
        m_mapOutsideFriend.insert(jid, entry);
        CommonFun::setFriendData(jid, entry);
        if (!entry.extension1.isEmpty())
            appendOnce(m_mapOutsideGroupMember[entry.extension1], jid);
    }
}

void FriendMgr::saveFriend(const FriendData &entry)
{
    BasicInfoDBOperateThread *db = BasicInfoDBOperateThread::getInstance();
    if (!db) {
        LOG_ERROR << "FriendMgr::saveFriend() ERROR: no database worker, " << entry.jid << " not saved";
        return;
    }
    db->batchSaveFriendInfoList(QList<FriendData>{entry});
}

void FriendMgr::addSelfToCommonContacts(int)
{
    if (!CommonFun::getHostContextFlag())
        return;
    const MyProfileData profile = FriendMgrEventProcess::getMyProfile();
    const QString ownJid = profile.jid;
    if (ownJid.isEmpty())
        return;
    QMutexLocker locker(&m_mutex);
    const bool isFriend = m_mapMyFriend.contains(ownJid) && m_mapMyFriend.value(ownJid).ismyfriend;
    if (!isFriend && !CServiceManger::instance()->isServiceNum(ownJid))
        return;
    FriendData own;
    own.groupName = tr("commonConatct");
    own.jid = ownJid;
    own.setVcardInfo(profile.vcard);
    own.ismyfriend = true;
    own.isoutsidefriend = false;
    storeFriend(own);
}

// ---- Snapshots ----

QMap<QString, FriendData> FriendMgr::allFriends() const
{
    QMutexLocker locker(&m_mutex);
    return m_mapAllFriend;
}

QMap<QString, FriendData> FriendMgr::myFriends() const
{
    QMutexLocker locker(&m_mutex);
    return m_mapMyFriend;
}

QMap<QString, FriendData> FriendMgr::outsideFriends() const
{
    QMutexLocker locker(&m_mutex);
    return m_mapOutsideFriend;
}

QMap<QString, QStringList> FriendMgr::groupMembers(bool bInnerGroup) const
{
    QMutexLocker locker(&m_mutex);
    return bInnerGroup ? m_mapGroupMember : m_mapOutsideGroupMember;
}

QMap<QString, GroupData> FriendMgr::groups(bool bInnerGroup) const
{
    QMutexLocker locker(&m_mutex);
    return bInnerGroup ? m_mapGroup : m_mapOutsideGroup;
}

bool FriendMgr::offline() const
{
    QMutexLocker locker(&m_mutex);
    return m_bOffline;
}

bool FriendMgr::cmd1149Set() const
{
    QMutexLocker locker(&m_mutex);
    return m_bCmd1149;
}

QString FriendMgr::cmd1149Text() const
{
    QMutexLocker locker(&m_mutex);
    return m_strCmd1149;
}
