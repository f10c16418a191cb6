/*
 * Turns calls of the friend module into numbered events for other modules and hands them to the
 * host, one event per target. Plain values are encoded into the event's bytes, while structures
 * travel as the address of a heap copy made for that target. Both paths first check that a host
 * receiver exists, then skip optional modules that are not loaded. Synchronous events are handled
 * before the call returns and deleted here; posted ones go to Qt. One call works the other way
 * round: the presence query waits for an address in reply and takes over the map behind it.
 */
#include "plugin/FriendMgrEventProcess.h"

#include "common/CommonFun.h"
#include "env/LogLine.h"
#include "plugin/BaseEvent.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/ModuleIds.h"

#include <QDataStream>
#include <QIODevice>

namespace {

using namespace ModuleIds;

// Gives the command in lower-case hex for the log: 0x100A becomes "0x100a".
QString commandText(int command)
{
    return QStringLiteral("0x") + QString::number(command, 16);
}

// Without a receiver no event could be delivered and every heap copy would be
// lost: such a call builds nothing.
bool receiverReady(int command)
{
    if (FriendMgrMessageProcess::instance()->hostReceiver())
        return true;
    LOG_ERROR << "FriendMgrEventProcess ERROR: no host receiver, event " << commandText(command) << " not sent";
    return false;
}

// Modules outside the conditional set are addressed without asking; those in it must be loaded at
// the moment of sending.
bool wanted(const QString &moduleId)
{
    return !FriendMgrEventProcess::isConditionalTarget(moduleId) || CommonFun::isModuleLoaded(moduleId);
}

// A posted event belongs to Qt once handed over; a synchronous one has been
// handled when sendEventToHost returns, and is ours to delete.
void deliver(BaseEvent *event)
{
    // The flag is read before the hand-over, because a posted event may already have been
    // processed and deleted by Qt when sendEventToHost returns.
    const bool async = event->async;
    FriendMgrMessageProcess::instance()->sendEventToHost(event);
    if (!async)
        delete event;
}

// Each target gets its own BaseEvent with the same bytes, in list order. With async false, the
// first target has finished before the second one is served.
void sendValues(int command, const QByteArray &data, const QStringList &targets, bool async,
                const QString &senderId = own())
{
    if (!receiverReady(command))
        return;
    for (const QString &target : targets) {
        if (wanted(target))
            deliver(new BaseEvent(command, data, target, senderId, {}, true, async));
    }
}

// One heap copy of value per event; write puts the event's items, the copy's
// address among them, into its bytes.
template<class T, class Write>
void sendCopies(int command, const T &value, const QStringList &targets, bool async, Write write)
{
    if (!receiverReady(command))
        return;
    for (const QString &target : targets) {
        // This test has to precede the allocation; a copy made for a skipped module would have no
        // event to carry it.
        if (!wanted(target))
            continue;
        // With a copy per target no two events share an address, so a receiver that frees its copy
        // leaves the others valid.
        T *copy = new T(value);
        const qint64 address = EventArgs::addressOf(copy);
        QByteArray data;
        {
            // The stream writes into data through a pointer; the block ends it before the bytes go
            // into the event.
            QDataStream stream(&data, QIODevice::WriteOnly);
            write(stream, address);
        }
        deliver(new BaseEvent(command, data, target, own(), {address}, true, async));
    }
}

// For events whose content is the address alone, which makes exactly 8 bytes.
template<class T>
void sendCopy(int command, const T &value, const QStringList &targets, bool async)
{
    sendCopies(command, value, targets, async, [](QDataStream &stream, qint64 address) { stream << address; });
}

} // namespace

FriendMgrEventProcess::FriendMgrEventProcess(QObject *parent)
    : QObject(parent)
{
}

// Names the modules that may be absent. A new optional target has to be added here, or events and
// heap copies are made for it even when it is not loaded.
bool FriendMgrEventProcess::isConditionalTarget(const QString &moduleId)
{
    return moduleId == m77CCE3F9() || moduleId == m4188F242() || moduleId == m2EFF6261()
           || moduleId == m8F0DFF95() || moduleId == mB488FA93() || moduleId == m672DE83E();
}

// The flags choose the targets as well as being part of the content. Both true, as for a deleted
// inner friend, addresses four modules; false and true addresses m77CCE3F9 and mFE9829B7; with
// flagB false mFE9829B7 alone remains.
void FriendMgrEventProcess::sendContactRemoved(const QString &jid, bool flagA, bool flagB)
{
    QStringList targets;
    if (flagA && flagB)
        targets << m2172813C() << mD2421E81();
    if (flagB)
        targets << m77CCE3F9();
    targets << mFE9829B7();
    sendValues(0x1005, EventArgs::encode(jid, flagA, flagB), targets, true);
}

void FriendMgrEventProcess::sendCmd1006(const QString &text)
{
    sendValues(0x1006, EventArgs::encode(text), {m77CCE3F9()}, false);
}

void FriendMgrEventProcess::sendFriendMap(const QMap<QString, FriendData> &map)
{
    // Five of these eight targets are conditional, so a call makes between three and eight copies
    // of the map.
    sendCopy(0x1009, map,
             {m77CCE3F9(), m2172813C(), mFE9829B7(), m4188F242(), mD2421E81(), m2EFF6261(), m8F0DFF95(),
              mB488FA93()},
             true);
}

void FriendMgrEventProcess::sendVcard(const QString &jid, const VcardInfo &vcard)
{
    // The jid precedes the address, and a receiver must read them in that order. Capturing jid by
    // reference works because sendCopies runs the lambda before it returns.
    sendCopies(0x100A, vcard, {m77CCE3F9(), m2172813C(), mFE9829B7(), m8F0DFF95()}, true,
               [&jid](QDataStream &stream, qint64 address) { stream << jid << address; });
}

void FriendMgrEventProcess::sendCmd1012(const QString &jid)
{
    sendValues(0x1012, EventArgs::encode(jid), {m77CCE3F9(), mFE9829B7(), m2172813C()}, false);
}

// The same command and content as sendCmd1012, but for one module instead of three.
void FriendMgrEventProcess::sendCmd1012Single(const QString &jid)
{
    sendValues(0x1012, EventArgs::encode(jid), {m77CCE3F9()}, false);
}

void FriendMgrEventProcess::sendFriendList(const QList<FriendData> &list)
{
    // An empty list is sent as well, since nothing on this path looks at the size.
    sendCopy(0x1013, list, {m77CCE3F9()}, false);
}

void FriendMgrEventProcess::sendPresenceMap(const QMap<QString, PresenceData> &map)
{
    sendCopy(0x1014, map, {m77CCE3F9(), mFE9829B7()}, true);
}

void FriendMgrEventProcess::sendGroupAdded(const QString &groupId, const QString &groupName, bool bSuccess,
                                           bool bInnerGroup, int nStatusCode)
{
    sendValues(0x1015, EventArgs::encode(groupId, groupName, bSuccess, bInnerGroup, nStatusCode), {m77CCE3F9()},
               false);
}

void FriendMgrEventProcess::sendGroupList(const QList<GroupData> &list, bool bInnerGroup)
{
    // Here the address comes first and the flag second, the reverse of sendVcard, where the key
    // leads.
    sendCopies(0x1016, list, {m77CCE3F9()}, false,
               [bInnerGroup](QDataStream &stream, qint64 address) { stream << address << bInnerGroup; });
}

void FriendMgrEventProcess::sendGroupDeleted(bool bSuccess, const QString &groupId, bool bInnerGroup,
                                             int nStatusCode)
{
    // The success flag leads, whereas 0x1015 and 0x1025 begin with the group id. The order of the
    // arguments is the layout receivers decode, so it cannot be changed on this side alone.
    sendValues(0x1017, EventArgs::encode(bSuccess, groupId, bInnerGroup, nStatusCode), {m77CCE3F9()}, false);
}

void FriendMgrEventProcess::sendCmd1018(bool bSuccess, const QString &jid, const QString &oldGroupId,
                                        const QString &newGroupId, bool bInnerGroup, int nStatusCode)
{
    // Posted, unlike the added, deleted and renamed results, which are synchronous. The caller
    // therefore goes on before the receivers have seen the move.
    sendValues(0x1018, EventArgs::encode(bSuccess, jid, oldGroupId, newGroupId, bInnerGroup, nStatusCode),
               {m77CCE3F9(), mFE9829B7()}, true);
}

void FriendMgrEventProcess::sendCmd1019()
{
    // No content: the command number is the whole message. Other events without values pass an
    // empty QByteArray in the same way.
    sendValues(0x1019, QByteArray(), {mFE9829B7(), mD2421E81(), m77CCE3F9(), m672DE83E()}, false);
}

void FriendMgrEventProcess::sendGroupRenamed(const QString &groupId, const QString &newGroupName, bool bSuccess,
                                             bool bInnerGroup, int nStatusCode)
{
    sendValues(0x1025, EventArgs::encode(groupId, newGroupName, bSuccess, bInnerGroup, nStatusCode),
               {m77CCE3F9()}, false);
}

void FriendMgrEventProcess::sendServiceNumData(const QString &code, const CServiceNumData &data)
{
    // The address is listed in the event's addresses like every other one, so
    // a host that frees by that list finds it.
    sendCopies(0x104A, data, {m77CCE3F9(), mFE9829B7(), mD2421E81()}, true,
               [&code](QDataStream &stream, qint64 address) { stream << code << address; });
}

void FriendMgrEventProcess::sendCmd10E4(int first, int second, const QStringList &list)
{
    sendValues(0x10E4, EventArgs::encode(first, second, list), {m5EE3221F()}, false);
}

void FriendMgrEventProcess::sendCmd10E6()
{
    // The sender id is given explicitly and replaces the default own(); sendCmd13C5 does the same.
    sendValues(0x10E6, QByteArray(), {m5EE3221F()}, true, QString(QLatin1String("")));
}

void FriendMgrEventProcess::sendVcardInfo(const VcardInfo &vcard)
{
    sendCopy(0x10E8, vcard, {m5EE3221F()}, true);
}

void FriendMgrEventProcess::sendFriendData(const FriendData &data)
{
    sendCopy(0x10E9, data, {m5EE3221F()}, true);
}

void FriendMgrEventProcess::sendFriendDataSync(const FriendData &data)
{
    // The synchronous counterpart of sendFriendData: same content and target under another
    // command, but the target has handled it when this returns.
    sendCopy(0x10EC, data, {m5EE3221F()}, false);
}

void FriendMgrEventProcess::sendCmd1134(const QString &text)
{
    sendValues(0x1134, EventArgs::encode(text), {m77CCE3F9()}, false);
}

void FriendMgrEventProcess::sendCmd1138(const QString &text)
{
    sendValues(0x1138, EventArgs::encode(text), {mD2421E81()}, true);
}

void FriendMgrEventProcess::sendCmd1190()
{
    sendValues(0x1190, QByteArray(), {mFE9829B7(), m77CCE3F9()}, true);
}

void FriendMgrEventProcess::sendChatPairId(const QString &pairId)
{
    sendValues(0x11DF, EventArgs::encode(pairId), {m5EE3221F()}, false);
}

void FriendMgrEventProcess::sendSubServiceNumResult(const QString &strCode, const QString &strGroupID,
                                                    bool bSuccess, const QString &strErrorCode)
{
    // The error code is the fourth item here; the cancel result 0x120C stops after the success
    // flag.
    sendValues(0x120B, EventArgs::encode(strCode, strGroupID, bSuccess, strErrorCode), {m77CCE3F9()}, true);
}

void FriendMgrEventProcess::sendCancelSubServiceNumResult(const QString &strCode, const QString &strGroupID,
                                                          bool bSuccess)
{
    sendValues(0x120C, EventArgs::encode(strCode, strGroupID, bSuccess), {m77CCE3F9()}, true);
}

void FriendMgrEventProcess::sendCmd1210(const QString &first, const QString &second)
{
    sendValues(0x1210, EventArgs::encode(first, second), {m77CCE3F9(), mFE9829B7(), mD2421E81()}, true);
}

void FriendMgrEventProcess::sendServiceNumList(const QList<CServiceNumData> &list)
{
    sendCopy(0x1211, list, {m77CCE3F9()}, true);
}

void FriendMgrEventProcess::sendCmd1216()
{
    sendValues(0x1216, QByteArray(), {m77CCE3F9()}, true);
}

// Asks m5EE3221F for the presence of the given jids and waits for the reply. No receiver, no
// answer and a zero address all give an empty map, so callers cannot tell these cases apart.
QMap<QString, PresenceData> FriendMgrEventProcess::queryPresenceMap(const QStringList &jids)
{
    if (!receiverReady(0x122D))
        return {};
    const QByteArray request = EventArgs::encode(jids);
    // The event lives on the stack, so it must stay synchronous: a posted one would outlive this
    // function and be deleted by Qt. For the same reason it bypasses deliver, which would delete
    // it.
    BaseEvent event(0x122D, request, m5EE3221F(), own(), {}, true, false);
    FriendMgrMessageProcess::instance()->sendEventToHost(&event);
    // An answer is exactly one address that replaced the request; bytes left
    // as they were mean that no module answered.
    if (event.data == request || event.data.size() != int(sizeof(qint64)))
        return {};
    EventArgs answer(event.data);
    const qint64 address = answer.readInt64();
    // Zero is checked before the cast, as it would otherwise be dereferenced below.
    if (!answer.ok() || address == 0)
        return {};
    // The answering module must have created exactly this map type with new in the same process,
    // and must neither keep nor free it: ownership passes to this function.
    auto *map = reinterpret_cast<QMap<QString, PresenceData> *>(static_cast<quintptr>(address));
    // QMap shares its data implicitly, so this copy is cheap and stays valid after the original is
    // deleted.
    const QMap<QString, PresenceData> result = *map;
    delete map;
    return result;
}

void FriendMgrEventProcess::sendCmd1263(const QMap<QString, bool> &map)
{
    sendCopy(0x1263, map, {m77CCE3F9(), mFE9829B7(), m8F0DFF95(), mB488FA93()}, true);
}

void FriendMgrEventProcess::sendCmd1287(const QString &jid, const QString &remarkName)
{
    sendValues(0x1287, EventArgs::encode(jid, remarkName), {mFE9829B7(), m2172813C(), m77CCE3F9(), mB488FA93()},
               true);
}

void FriendMgrEventProcess::sendCmd1288(const QString &first, const QString &second, int number)
{
    sendValues(0x1288, EventArgs::encode(first, second, number), {m77CCE3F9()}, true);
}

void FriendMgrEventProcess::sendCmd1294(const QString &first, const QString &second)
{
    sendValues(0x1294, EventArgs::encode(first, second), {m5EE3221F()}, true);
}

void FriendMgrEventProcess::sendAgentList(const QList<AgentData> &list)
{
    sendCopy(0x12A2, list, {m8F0DFF95()}, true);
}

void FriendMgrEventProcess::sendServiceChannelId(const QString &channelId)
{
    // Sends the id alone and synchronously; sendServiceChannel posts the full record as a heap
    // copy.
    sendValues(0x12BD, EventArgs::encode(channelId), {m77CCE3F9()}, false);
}

void FriendMgrEventProcess::sendServiceChannel(const CSChannelData &channel)
{
    sendCopy(0x12BE, channel, {m77CCE3F9()}, true);
}

void FriendMgrEventProcess::sendApplicationData(const CApplicationData &data)
{
    sendCopy(0x1339, data, {mD2421E81()}, true);
}

void FriendMgrEventProcess::sendCmd133A(const QString &text)
{
    sendValues(0x133A, EventArgs::encode(text), {mD2421E81()}, true);
}

void FriendMgrEventProcess::sendCmd13C5()
{
    sendValues(0x13C5, QByteArray(), {mFE9829B7()}, true, QString(QLatin1String("")));
}

MyProfileData FriendMgrEventProcess::getMyProfile()
{
    // This and the next method send no event: they read through CommonFun directly and work
    // without a host receiver check.
    return CommonFun::getMyProfile();
}

bool FriendMgrEventProcess::getHostContextFlag()
{
    return CommonFun::getHostContextFlag();
}
