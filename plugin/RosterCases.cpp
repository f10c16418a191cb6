#include "plugin/RosterCases.h"

#include "plugin/BaseEvent.h"
#include "plugin/DispatchTable.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendMgr.h"
#include "plugin/MyProfileMgr.h"

#include <memory>

namespace {

FriendMgr *mgr()
{
    return FriendMgr::instance();
}

// Reads the items; false when the event is to be dropped.
template<class... Items>
bool read(BaseEvent &event, Items &...items)
{
    return EventArgs(event.data).readAll(event, items...);
}

// ---- Lookup, groups, friends ----

void cmd103D(BaseEvent &event)
{
    QString userId;
    if (read(event, userId))
        EventArgs::answerWithCopy(event, mgr()->getOwnOrFriendData(userId));
}

void cmd1017(BaseEvent &event)
{
    bool success = false, inner = false;
    QString groupId;
    int status = 0;
    if (read(event, success, groupId, inner, status))
        mgr()->delGroup(success, groupId, inner, status);
}

void cmd1025(BaseEvent &event)
{
    QString groupId, name;
    bool success = false, inner = false;
    int status = 0;
    if (read(event, groupId, name, success, inner, status))
        mgr()->changeGroupName(groupId, name, success, inner, status);
}

void cmd1099(BaseEvent &event)
{
    QString groupId, name;
    bool success = false, inner = false;
    int status = 0;
    if (read(event, groupId, name, success, inner, status))
        mgr()->addGroup(groupId, name, success, inner, status);
}

void cmd1331(BaseEvent &event)
{
    QString name;
    bool inner = false;
    if (read(event, name, inner))
        EventArgs::answer(event, mgr()->getGroupIdByName(name, inner));
}

void cmd1010(BaseEvent &event)
{
    QString jid, remark, groupId, groupName;
    bool inner = false;
    if (read(event, jid, remark, groupId, groupName, inner))
        mgr()->addFriend(jid, remark, groupId, groupName, inner);
}

void cmd1011(BaseEvent &event)
{
    QStringList jids;
    QString groupId, groupName;
    if (read(event, jids, groupId, groupName))
        mgr()->addFriendsToGroup(jids, groupId, groupName);
}

void cmd101E(BaseEvent &event)
{
    QString jid;
    bool inner = false;
    if (read(event, jid, inner))
        mgr()->delFriend(jid, inner);
}

void cmd1338(BaseEvent &event)
{
    QList<FriendData> *received = nullptr;
    bool inner = false;
    if (!read(event, received, inner))
        return;
    std::unique_ptr<QList<FriendData>> list(received);
    mgr()->updateFriendList(*list, inner);
}

// ---- Contact queries ----

void cmd10F3(BaseEvent &event)
{
    QString jid;
    if (read(event, jid))
        EventArgs::answer(event, mgr()->isMyFriend(jid));
}

void cmd1107(BaseEvent &event)
{
    bool inner = false;
    if (read(event, inner))
        EventArgs::answer(event, mgr()->getFriendCount(inner));
}

void cmd110B(BaseEvent &event)
{
    int type = 0;
    if (read(event, type))
        EventArgs::answerWithCopy(event, mgr()->getFriendMap(type));
}

void cmd110C(BaseEvent &event)
{
    QStringList jids;
    if (!read(event, jids))
        return;
    const std::unique_ptr<QMap<QString, FriendData>> result(mgr()->getFriendDataByJids(jids));
    EventArgs::answerWithCopy(event, *result);
}

void cmd119F(BaseEvent &event)
{
    EventArgs::answer(event, mgr()->hasFriends());
}

void cmd137E(BaseEvent &event)
{
    QString jid;
    if (read(event, jid))
        EventArgs::answer(event, mgr()->isOutsideFriend(jid));
}

// ---- Group queries ----

void cmd10FF(BaseEvent &event)
{
    QString name;
    bool inner = false;
    if (read(event, name, inner))
        EventArgs::answer(event, mgr()->getGroupMembersByName(name, inner));
}

void cmd1100(BaseEvent &event)
{
    QString name;
    QStringList jids;
    if (read(event, name, jids))
        EventArgs::answer(event, mgr()->getGroupOnlineText(name, jids));
}

void cmd1101(BaseEvent &event)
{
    QString name;
    QStringList jids;
    bool exclude = false;
    if (read(event, name, jids, exclude))
        EventArgs::answer(event, mgr()->getGroupMemberList(name, jids, exclude));
}

void cmd1103(BaseEvent &event)
{
    QString groupId;
    if (read(event, groupId))
        EventArgs::answer(event, mgr()->hasGroup(groupId));
}

void cmd1108(BaseEvent &event)
{
    EventArgs::answer(event, mgr()->getGroupCount());
}

void cmd1109(BaseEvent &event)
{
    bool inner = false;
    if (read(event, inner))
        EventArgs::answerWithCopy(event, mgr()->getGroupNameList(inner));
}

void cmd110A(BaseEvent &event)
{
    bool inner = false;
    if (read(event, inner))
        EventArgs::answerWithCopy(event, mgr()->getGroupList(inner));
}

void cmd112E(BaseEvent &event)
{
    QString groupId;
    bool inner = false;
    if (read(event, groupId, inner))
        EventArgs::answer(event, mgr()->getGroupMemberCount(groupId, inner));
}

// ---- Roster-wide notifications, intake, vCards ----

void cmd1104(BaseEvent &)
{
    mgr()->resetAllPresence();
}

void cmd1105(BaseEvent &event)
{
    bool inner = false;
    if (read(event, inner))
        mgr()->postFriendJids(inner);
}

void cmd1008(BaseEvent &event)
{
    QList<FriendData> *received = nullptr;
    if (!read(event, received))
        return;
    std::unique_ptr<QList<FriendData>> list(received);
    mgr()->notifyFriendList(*list);
}

void cmd1337(BaseEvent &event)
{
    QList<FriendData> *received = nullptr;
    if (!read(event, received))
        return;
    std::unique_ptr<QList<FriendData>> list(received);
    mgr()->notifyRosterSmallVcardList(*list);
}

void cmd100A(BaseEvent &event)
{
    QString jid;
    VcardInfo *received = nullptr;
    if (!read(event, jid, received))
        return;
    std::unique_ptr<VcardInfo> card(received);
    mgr()->updateFriendVcard(jid, VcardInfo(*card));
}

void cmd100B(BaseEvent &event)
{
    QString jid, path;
    if (read(event, jid, path))
        mgr()->updateFriendHeadImage(jid, path);
}

void cmd1195(BaseEvent &event)
{
    QString jid, nickname;
    if (read(event, jid, nickname))
        mgr()->updateFriendNickName(jid, nickname);
}

void cmd1388(BaseEvent &event)
{
    QMap<QString, QString> *received = nullptr;
    if (!read(event, received))
        return;
    std::unique_ptr<QMap<QString, QString>> map(received);
    mgr()->fillFriendPinyin(*map);
}

// ---- Remark names, flags, membership, batches ----

void cmd1026(BaseEvent &event)
{
    bool flag = false;
    if (read(event, flag))
        mgr()->setCmd1026Flag(flag);
}

void cmd1149(BaseEvent &event)
{
    QString text;
    if (read(event, text))
        mgr()->setCmd1149Text(text);
}

void cmd1263(BaseEvent &event)
{
    QMap<QString, bool> *received = nullptr;
    if (!read(event, received))
        return;
    std::unique_ptr<QMap<QString, bool>> map(received);
    mgr()->updateFriendFlags(*map);
}

void cmd1287(BaseEvent &event)
{
    QString jid, remark;
    if (read(event, jid, remark))
        mgr()->updateFriendRemark(jid, remark);
}

void cmd1288(BaseEvent &event)
{
    QString first, second;
    int number = 0;
    if (read(event, first, second, number))
        mgr()->relayCmd1288(first, second, number);
}

void cmd1018(BaseEvent &event)
{
    bool success = false, inner = false;
    QString jid, oldGroupId, newGroupId;
    int status = 0;
    if (read(event, success, jid, oldGroupId, newGroupId, inner, status))
        mgr()->moveFriendGroup(success, jid, oldGroupId, newGroupId, inner, true, status);
}

// The own account among the common contacts, then the profile's own handling.
void cmd1131(BaseEvent &event)
{
    int value = 0;
    if (!read(event, value))
        return;
    mgr()->addSelfToCommonContacts(value);
    MyProfileMgr::instance()->onCmd1131(value);
}

void cmd1172(BaseEvent &event)
{
    int value = 0;
    if (read(event, value))
        mgr()->addSelfToCommonContacts(value);
}

// The receiver frees every payload, this list too.
void cmd1191(BaseEvent &event)
{
    QList<GroupData> *received = nullptr;
    bool first = false, inner = false;
    if (!read(event, received, first, inner))
        return;
    std::unique_ptr<QList<GroupData>> list(received);
    mgr()->addGroupList(QList<GroupData>(*list), first, inner);
}

void cmd1217(BaseEvent &event)
{
    QMap<QString, QStringList> *received = nullptr;
    bool inner = false;
    if (!read(event, received, inner))
        return;
    std::unique_ptr<QMap<QString, QStringList>> map(received);
    mgr()->setGroupMembers(*map, inner);
}

void cmd1219(BaseEvent &event)
{
    QList<MucMemberData> *received = nullptr;
    if (!read(event, received))
        return;
    std::unique_ptr<QList<MucMemberData>> list(received);
    mgr()->addRoomMembers(*list);
}

void cmd1383(BaseEvent &event)
{
    QList<FriendData> *received = nullptr;
    if (!read(event, received))
        return;
    std::unique_ptr<QList<FriendData>> list(received);
    mgr()->addStrangers(*list);
}

} // namespace

void RosterCases::registerCases(DispatchTable &table)
{
    table.add(0x103D, &cmd103D);
    table.add(0x1017, &cmd1017);
    table.add(0x1025, &cmd1025);
    table.add(0x1099, &cmd1099);
    table.add(0x1331, &cmd1331);
    table.add(0x1010, &cmd1010);
    table.add(0x1011, &cmd1011);
    table.add(0x101E, &cmd101E);
    table.add(0x1338, &cmd1338);
    table.add(0x10F3, &cmd10F3);
    table.add(0x1107, &cmd1107);
    table.add(0x110B, &cmd110B);
    table.add(0x110C, &cmd110C);
    table.add(0x119F, &cmd119F);
    table.add(0x137E, &cmd137E);
    table.add(0x10FF, &cmd10FF);
    table.add(0x1100, &cmd1100);
    table.add(0x1101, &cmd1101);
    table.add(0x1103, &cmd1103);
    table.add(0x1108, &cmd1108);
    table.add(0x1109, &cmd1109);
    table.add(0x110A, &cmd110A);
    table.add(0x112E, &cmd112E);
    table.add(0x1104, &cmd1104);
    table.add(0x1105, &cmd1105);
    table.add(0x1008, &cmd1008);
    table.add(0x1337, &cmd1337);
    table.add(0x100A, &cmd100A);
    table.add(0x100B, &cmd100B);
    table.add(0x1195, &cmd1195);
    table.add(0x1388, &cmd1388);
    table.add(0x1026, &cmd1026);
    table.add(0x1149, &cmd1149);
    table.add(0x1263, &cmd1263);
    table.add(0x1287, &cmd1287);
    table.add(0x1288, &cmd1288);
    table.add(0x1018, &cmd1018);
    table.add(0x1131, &cmd1131);
    table.add(0x1172, &cmd1172);
    table.add(0x1191, &cmd1191);
    table.add(0x1217, &cmd1217);
    table.add(0x1219, &cmd1219);
    table.add(0x1383, &cmd1383);
}
