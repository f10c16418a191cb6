// FriendMgr: the roster intake, the roster vCard results, single contact
// updates, remark names and contact flags.

#include "plugin/FriendMgr.h"

#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"
#include "db/core/AgentDBOperateThread.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "env/LogLine.h"
#include "plugin/FriendMgrEventProcess.h"
#include "plugin/MyProfileMgr.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

namespace {

// An own-card update whose account part equals this id is stored under the name below and the
// mailbox from the settings, in place of the delivered nickname and account; see
// updateFriendVcard().
const QString kProductTeamAccount = QStringLiteral("zm6005626532");
const QString kProductTeamName = QStringLiteral("Pelto团队");

QString productTeamMailbox()
{
    return QSettings().value(QStringLiteral("FriendMgr/productTeamMailbox"),
                             QStringLiteral("product-team@example.com")).toString();
}

// The account part of a jid or account uid: the text before "@".
QString bareId(const QString &id)
{
    // "abc@host" gives "abc"; a text without "@" comes back whole.
    return id.section(QLatin1Char('@'), 0, 0);
}

// Removes the regular files of the watermark folder; sub-folders, links and
// the folder itself stay. Nothing is removed without a data folder.
void purgeWatermarkFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    if (base.isEmpty()) {
        LOG_WARN << "FriendMgr watermark folder unknown, nothing removed";
        return;
    }
    const QDir folder(QDir(QFileInfo(base).absoluteFilePath()).filePath(QStringLiteral("waterMark")));
    if (!folder.exists())
        return;
    // The listing is complete before the first removal. A file that cannot be removed is passed
    // over and the others still go.
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &file : files)
        QFile::remove(file.absoluteFilePath());
}

} // namespace

// ---- The whole roster ----

void FriendMgr::notifyFriendList(const QList<FriendData> &list)
{
    // Works in three stages: under the mutex each entry is filed in its groups and the contact
    // maps, then the new groups are saved in one batch, then the host gets all accepted entries in
    // one event. Entries without a jid are dropped. The signed-on user's own entry is kept, but
    // its remark name and the remark's initials are emptied first.
    LOG_DEBUG << "entry fun  FriendMgr::notifyFriendList(const QList<FriendData> &list)";
    QMutexLocker locker(&m_mutex);
    QString myId = CommonFun::getMyUserId();
    // The accepted entries are the list itself until an entry is dropped or changed.
    QList<FriendData> accepted;
    // For the list [a, no jid, b] the copy starts at index 1: accepted becomes [a], the entry
    // without a jid is skipped and b is appended, giving [a, b]. A list with neither such an entry
    // nor the own one is passed on as it came.
    bool acceptedIsList = true;
    // Groups this call created hold only jids it appended, and a jid held
    // nowhere before is in none of them: it is appended without a test. A
    // group tested once (a repeated jid, or one held before) gets a set of
    // its members and leaves the created groups, so that every later append
    // goes through the set. Both hold only while the member lists change here
    // alone: addGroup sends 0x1015 synchronously, and its receiver may call
    // back in.
    QSet<QString> createdGroups[2];
    // In both arrays index 0 stands for the inner groups and index 1 for the outside groups, as in
    // the intake's groupRows.
    QHash<QString, QSet<QString>> listed[2];
    RosterIntake intake;
    // A receiver of 0x1015 may start another roster intake before this one ends. Keeping the
    // former pointer lets each nested call use its own record and give the outer one back.
    RosterIntake *const outerIntake = m_intake;
    m_intake = &intake;
    // Files the jid in the group's member list; true when 0x1015 was sent.
    auto fileInGroup = [&](bool inner, const QString &groupId, const QString &groupName, const QString &jid,
                           bool newJid) {
        const int family = inner ? 0 : 1;
        bool sent = false;
        if (!groupMap(inner).contains(groupId)) {
            // This has to be read before addGroup() runs. A member list that existed without its
            // group may already hold the jid, so such a group must not count as freshly created.
            const bool hadMembers = memberMap(inner).contains(groupId);
            addGroup(groupId, groupName, true, inner, 200);
            sent = true;
            bool pure = !hadMembers;
            // Something called back in during addGroup() and changed member lists, so what was
            // remembered about either family no longer holds. Both are forgotten, and the new
            // group and the jid are judged again from the maps as they are now.
            if (intake.membersChanged) {
                intake.membersChanged = false;
                for (int kind = 0; kind < 2; ++kind) {
                    createdGroups[kind].clear();
                    listed[kind].clear();
                }
                pure = pure && memberMap(inner).value(groupId).isEmpty();
                newJid = !m_mapAllFriend.contains(jid);
            }
            if (pure)
                createdGroups[family].insert(groupId);
        }
        QMap<QString, QStringList> &members = memberMap(inner);
        const auto group = members.find(groupId);
        // Without a member list there is nothing to file in, but the result still tells the caller
        // that an event went out and its map position has to be looked up again.
        if (group == members.end())
            return sent;
        if (newJid && createdGroups[family].contains(groupId)) {
            group->append(jid);
            return sent;
        }
        // Example: jid a comes twice with the new group g. The first time g counts as created and
        // a is appended untested. The second time a is no longer new, so g leaves the created
        // groups, its set is built as {a}, and a is not appended again. A new jid b for g then
        // goes through the set, which keeps set and list equal.
        auto known = listed[family].find(groupId);
        if (known == listed[family].end()) {
            createdGroups[family].remove(groupId);
            const QStringList &current = group.value();
            known = listed[family].insert(groupId, QSet<QString>(current.begin(), current.end()));
        }
        if (!known->contains(jid)) {
            known->insert(jid);
            group->append(jid);
        }
        return sent;
    };
    for (int index = 0; index < list.size(); ++index) {
        const FriendData &item = list.at(index);
        const bool own = item.jid == myId;
        if (item.jid.isEmpty() || own) {
            if (acceptedIsList) {
                accepted = list.mid(0, index);
                acceptedIsList = false;
            }
            if (item.jid.isEmpty())
                continue;
        }
        FriendData ownEntry;
        if (own) {
            ownEntry = item;
            ownEntry.mysetname = QString(QLatin1String(""));
            ownEntry.extension2 = QString(QLatin1String(""));
        }
        const FriendData &entry = own ? ownEntry : item;
        // One search finds the entry's place in the all-contacts map and tells
        // whether the jid is new. A send while filing it in a group may have
        // written the map (a write while the roster worker holds a copy moves
        // it to new nodes): the search is then made again. The host may have
        // signed on another account meanwhile: the entries after this one
        // test the own id anew.
        auto place = m_mapAllFriend.lowerBound(entry.jid);
        bool newJid = place == m_mapAllFriend.end() || place.key() != entry.jid;
        auto locate = [&] {
            place = m_mapAllFriend.lowerBound(entry.jid);
            newJid = place == m_mapAllFriend.end() || place.key() != entry.jid;
            myId = CommonFun::getMyUserId();
        };
        // The two flags are tested independently: an entry with both is filed in both families, by
        // groupid in the inner groups and by extension1, which serves as the outside group's id.
        // An empty group id skips the group but not the contact map.
        if (entry.ismyfriend) {
            if (!entry.groupid.isEmpty() && fileInGroup(true, entry.groupid, entry.groupName, entry.jid, newJid))
                locate();
            m_mapMyFriend.insert(entry.jid, entry);
            CommonFun::setFriendData(entry.jid, entry);
        }
        if (entry.isoutsidefriend) {
            if (!entry.extension1.isEmpty()
                && fileInGroup(false, entry.extension1, entry.outsideGroupName, entry.jid, newJid))
                locate();
            m_mapOutsideFriend.insert(entry.jid, entry);
            CommonFun::setFriendData(entry.jid, entry);
        }
        // The all-contacts map is written last, because newJid must describe the state before this
        // entry while its groups are being filed. For a new jid the lower bound found above serves
        // as the insert hint and saves a second search.
        if (newJid)
            m_mapAllFriend.insert(place, entry.jid, entry);
        else
            place.value() = entry;
        if (!acceptedIsList)
            accepted.append(entry);
    }
    // The intake is a local of this call, so m_intake must stop pointing at it before the call
    // returns.
    m_intake = outerIntake;
    // From here on only locals are used, so the database worker and the host's receivers are
    // called without holding the mutex.
    locker.unlock();
    const QList<CRosterInfoData> &newGroupRows = intake.groupRows[0];
    const QList<CRosterInfoData> &newOutsideGroupRows = intake.groupRows[1];
    if (!newGroupRows.isEmpty() || !newOutsideGroupRows.isEmpty()) {
        if (BasicInfoDBOperateThread *db = BasicInfoDBOperateThread::getInstance())
            db->batchSaveGroupList(newGroupRows, newOutsideGroupRows);
        else
            LOG_ERROR << "FriendMgr::notifyFriendList() ERROR: no database worker, new groups not saved";
    }
    if (acceptedIsList)
        accepted = list;
    if (!accepted.isEmpty())
        FriendMgrEventProcess::sendFriendList(accepted);
    LOG_DEBUG << "exit fun  FriendMgr::notifyFriendList(const QList<FriendData> &list)";
}

// ---- Roster vCard results ----

void FriendMgr::notifyRosterSmallVcardList(const QList<FriendData> &list)
{
    // Changes no contact itself: the list leaves through the signal together with the current
    // contacts and the company code. An empty list emits nothing.
    if (list.isEmpty())
        return;
    emit signal_rosterSmallVcardListInfo(list, allFriends(), CommonFun::getMyCompanyCode());
}

void FriendMgr::slot_rosterSmallVcardInfoDealWithed(const QMap<QString, FriendData> &mapFriendata)
{
    const QString myId = CommonFun::getMyUserId();
    {
        // The lock covers only the filing; the save and the event below work on the map that was
        // passed in. The own card, if it is among the entries, also updates the profile, and it is
        // then filed like the others.
        QMutexLocker locker(&m_mutex);
        for (auto it = mapFriendata.constBegin(); it != mapFriendata.constEnd(); ++it) {
            const FriendData &entry = it.value();
            if (entry.jid.isEmpty())
                continue;
            if (entry.jid == myId)
                MyProfileMgr::instance()->setMyVcard(entry.vcard);
            fileByFlags(entry);
        }
    }
    if (BasicInfoDBOperateThread *db = BasicInfoDBOperateThread::getInstance())
        db->batchSaveFriendInfoList(mapFriendata.values());
    else
        LOG_ERROR << "FriendMgr::slot_rosterSmallVcardInfoDealWithed() ERROR: no database worker, vCards not saved";
    FriendMgrEventProcess::sendFriendMap(mapFriendata);
}

// ---- Single contact updates ----

void FriendMgr::updateFriendVcard(const QString &jid, const VcardInfo &vcard)
{
    // Two paths: the signed-on user's own card goes to the profile and the contact maps, any other
    // card to the contact, the host and the database. The working copy is needed because the own
    // card may be rewritten first.
    VcardInfo card = vcard;
    QMutexLocker locker(&m_mutex);
    if (jid == CommonFun::getMyUserId()) {
        // This path updates only the profile: the card is neither filed as a contact nor saved,
        // and no version check is made. The pinyin fields are derived after the nickname is
        // replaced, so that they match the new name.
        if (bareId(card.accountuid) == kProductTeamAccount) {
            card.accountuid = productTeamMailbox();
            card.nickname = kProductTeamName;
            card.namePY = CChCharacterToPP::getPinyinInitials(card.nickname, false);
            card.firstNameLatterPY = CChCharacterToPP::getPinyin(card.nickname);
            MyProfileMgr::instance()->setMyVcard(card);
            return;
        }
        FriendData own(static_cast<const FriendBaseData &>(MyProfileMgr::instance()->getMyProfile()));
        // Equal versions mean the card is already held, except 0, which counts as no version: held
        // 7 and delivered 7 stops here, while 0 and 0 goes on.
        if (own.vcard.fullversion == card.fullversion && card.fullversion != 0)
            return;
        // The comparison needs the former card, so it has to come before setVcardInfo() and
        // setMyVcard(). A card that changes neither nickname nor account leaves the watermark
        // files in place.
        if (card.nickname != own.vcard.nickname || card.accountuid != own.vcard.accountuid) {
            purgeWatermarkFolder();
            FriendMgrEventProcess::sendCmd13C5();
        }
        // The entry is filed and saved under the signed-on user's id, also
        // while the profile does not carry it yet.
        own.jid = jid;
        own.groupName = frequentContactsGroupName();
        own.mysetname = QString(QLatin1String(""));
        own.groupid = getGroupIdByName(own.groupName, true);
        own.setVcardInfo(card);
        own.ismyfriend = true;
        m_mapAllFriend.insert(jid, own);
        m_mapMyFriend.insert(jid, own);
        CommonFun::setFriendData(jid, own);
        saveFriend(own);
        MyProfileMgr::instance()->setMyVcard(card);
        return;
    }

    // An unknown jid gives a default entry, which becomes a new contact once its jid is set and it
    // is filed.
    FriendData entry = m_mapAllFriend.value(jid);
    entry.jid = jid;
    // Read before setVcardInfo() overwrites it, since the test after the filing compares the
    // former small version with the new one.
    const int formerSmallVersion = entry.vcard.samllversion;
    if (entry.vcard.fullversion == card.fullversion && card.fullversion != 0)
        return;
    entry.setVcardInfo(card);
    fileByFlags(entry);
    FriendMgrEventProcess::sendVcard(jid, vcard);
    // The full card is sent for each accepted update, the contact entry only when the small
    // version differs: full 5 to 6 with small 3 to 3 sends 0x100A alone, and small 3 to 4 sends
    // 0x1009 as well.
    if (formerSmallVersion != card.samllversion)
        FriendMgrEventProcess::sendFriendMap({{entry.jid, entry}});
    if (CommonFun::getMyAccountFlag()) {
        if (AgentDBOperateThread *agentDb = AgentDBOperateThread::getInstance())
            agentDb->agentUpdateLatestFriendInfo(entry.jid, card.nickname, card.headImagePath, card.accountno);
    }
    saveFriend(entry);
}

void FriendMgr::updateFriendHeadImage(const QString &jid, const QString &path)
{
    // Changes known contacts only; for an unknown jid neither the database nor the own profile is
    // touched.
    QMutexLocker locker(&m_mutex);
    const auto held = m_mapAllFriend.constFind(jid);
    if (held == m_mapAllFriend.constEnd())
        return;
    FriendData entry = held.value();
    entry.vcard.headImagePath = path;
    fileByFlags(entry);
    // Memory keeps the full path, the database just the file name: for "/data/a.png" it gets
    // "a.png".
    if (BasicInfoDBOperateThread *db = BasicInfoDBOperateThread::getInstance())
        db->updateFriendPhotoName(jid, QFileInfo(path).fileName());
    // Only the signed-on user's own jid changes the own head image.
    const QString myId = CommonFun::getMyUserId();
    // Only the account parts are compared, so the own jid is recognised whatever follows the "@".
    if (!myId.isEmpty() && bareId(jid) == bareId(myId))
        MyProfileMgr::instance()->setMyHeadImage(jid, path);
}

void FriendMgr::updateFriendNickName(const QString &jid, const QString &nickname)
{
    QMutexLocker locker(&m_mutex);
    // Unlike a head image, a nickname for an unknown jid creates an entry for it. Both pinyin
    // fields are renewed with the name, or they would still describe the old one. Nothing is saved
    // to the database here.
    FriendData entry = m_mapAllFriend.value(jid, FriendData(jid));
    entry.vcard.nickname = nickname;
    entry.vcard.namePY = CChCharacterToPP::getPinyinInitials(nickname, false);
    entry.vcard.firstNameLatterPY = CChCharacterToPP::getPinyin(nickname);
    fileByFlags(entry);
    locker.unlock();
    FriendMgrEventProcess::sendFriendMap({{jid, entry}});
}

void FriendMgr::fillFriendPinyin(const QMap<QString, QString> &map)
{
    if (map.isEmpty())
        return;
    QMutexLocker locker(&m_mutex);
    // Taken once before the loop; the changes are written back one by one through
    // updateContactData().
    const QMap<QString, FriendData> contacts = CommonFun::getContactMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString &jid = it.key();
        const auto held = m_mapAllFriend.find(jid);
        // Only an empty field is filled, so pinyin already present wins over the delivered text.
        // The roster entry and the contact record are tested separately, and one may be filled
        // while the other stays.
        if (held != m_mapAllFriend.end() && held->vcard.firstNameLatterPY.isEmpty()) {
            FriendData entry = held.value();
            entry.vcard.firstNameLatterPY = it.value();
            if (entry.ismyfriend) {
                m_mapMyFriend.insert(jid, entry);
                CommonFun::updateFriendData(jid, entry);
            } else if (entry.isoutsidefriend) {
                m_mapOutsideFriend.insert(jid, entry);
                CommonFun::updateFriendData(jid, entry);
            }
            m_mapAllFriend.insert(jid, entry);
        }
        const auto contact = contacts.constFind(jid);
        if (contact != contacts.constEnd() && contact->vcard.firstNameLatterPY.isEmpty()) {
            FriendData record = contact.value();
            record.vcard.firstNameLatterPY = it.value();
            CommonFun::updateContactData(jid, record);
        }
    }
}

void FriendMgr::setFriendVcard(const QString &jid, const VcardInfo &vcard)
{
    QMutexLocker locker(&m_mutex);
    FriendData entry = m_mapAllFriend.value(jid);
    entry.jid = jid;
    VcardInfo card = vcard;
    // A card without an image path takes the one remembered for the jid, so that it does not blank
    // a known picture. Unlike updateFriendVcard(), this method compares no versions and does not
    // save the contact.
    if (card.headImagePath.isEmpty())
        card.headImagePath = m_mapHeadImagePath.value(jid, QString(QLatin1String("")));
    entry.setVcardInfo(card);
    fileByFlags(entry);
    locker.unlock();
    FriendMgrEventProcess::sendFriendMap({{entry.jid, entry}});
    if (CommonFun::getMyAccountFlag()) {
        if (AgentDBOperateThread *agentDb = AgentDBOperateThread::getInstance())
            agentDb->agentUpdateLatestFriendInfo(entry.jid, card.nickname, card.headImagePath, card.accountno);
    }
}

// ---- Remark names and contact flags ----

void FriendMgr::refileWhereHeld(const FriendData &entry)
{
    // Files by where the jid is held now, not by the entry's flags, so a contact is never added to
    // a map it was not in. The callers already hold m_mutex, which therefore has to be recursive.
    QMutexLocker locker(&m_mutex);
    if (m_mapMyFriend.contains(entry.jid)) {
        m_mapMyFriend.insert(entry.jid, entry);
        CommonFun::setFriendData(entry.jid, entry);
    }
    if (m_mapOutsideFriend.contains(entry.jid)) {
        m_mapOutsideFriend.insert(entry.jid, entry);
        CommonFun::setFriendData(entry.jid, entry);
    }
}

void FriendMgr::updateFriendRemark(const QString &jid, const QString &remarkName)
{
    QMutexLocker locker(&m_mutex);
    const auto held = m_mapAllFriend.find(jid);
    if (held == m_mapAllFriend.end())
        return;
    const QString initials = CChCharacterToPP::getPinyinInitials(remarkName, false);
    // The entry is edited in place in the all-contacts map, and refileWhereHeld() then copies it
    // to the other maps. Passing a reference into the map works because that method does not write
    // the all-contacts map.
    held->mysetname = remarkName;
    held->extension2 = initials;
    refileWhereHeld(held.value());
    locker.unlock();
    FriendMgrEventProcess::sendCmd1287(jid, remarkName);
    if (BasicInfoDBOperateThread *db = BasicInfoDBOperateThread::getInstance())
        db->updateFriendMysetName(jid, remarkName, initials);
}

void FriendMgr::updateFriendFlags(const QMap<QString, bool> &map)
{
    if (map.isEmpty())
        return;
    QMutexLocker locker(&m_mutex);
    QMap<QString, bool> result;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString &jid = it.key();
        if (jid.isEmpty())
            continue;
        // The jid is reported even if no contact is held for it: {a: true} with a unknown changes
        // no entry but still sends 0x1263 with a. Only empty jids are left out.
        result.insert(jid, it.value());
        const auto held = m_mapAllFriend.find(jid);
        if (held == m_mapAllFriend.end())
            continue;
        held->contactFlag = it.value();
        held->contactFlag2 = it.value();
        refileWhereHeld(held.value());
    }
    locker.unlock();
    if (!result.isEmpty())
        FriendMgrEventProcess::sendCmd1263(result);
}

void FriendMgr::relayCmd1288(const QString &first, const QString &second, int number)
{
    FriendMgrEventProcess::sendCmd1288(first, second, number);
}

void FriendMgr::setCmd1149Text(const QString &text)
{
    // Mark and text change under one lock, so a reader holding the mutex cannot see the mark with
    // the former text.
    QMutexLocker locker(&m_mutex);
    m_bCmd1149 = true;
    m_strCmd1149 = text;
}

void FriendMgr::setCmd1026Flag(bool flag)
{
    QMutexLocker locker(&m_mutex);
    // The stored state is the inverse of the argument: true clears m_bOffline, false sets it.
    m_bOffline = !flag;
}
