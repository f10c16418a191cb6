/*
 * Keeps the subscribed numbers and their channels in memory and passes changes on to the host
 * context, the tables and the other modules. Each request uses a new CHttpServiceNum, and its
 * result comes back to a slot. The full list first drops the numbers it no longer names, then adds
 * unknown entries and hands known ones to slot_getServiceNumInfoFinished, which stores or removes
 * them. m_listRequestCode holds the codes with a single-number request under way, so that repeated
 * lookups do not send another. Memory changes at once, while table writes go to workers that may
 * be absent.
 */
#include "plugin/CServiceManger.h"

#include "common/CommonFun.h"
#include "db/contacts/DBServiceNumber.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "db/core/DBMessageOperateThread.h"
#include "db/messages/DBChannel.h"
#include "env/LogLine.h"
#include "http/CHttpServiceNum.h"
#include "http/HttpMgr.h"
#include "plugin/FriendMgrEventProcess.h"

#include <QDateTime>

namespace {

// Tells serviceRow why the row is written; only Added changes the result, the other two values
// give the same row.
enum class RowUse { Added, Updated, Unsubscribed };

// The row of the service-number table for a record; only a newly added number
// keeps its pinyin, and issub always stays false.
DBServiceData serviceRow(const CServiceNumData &serviceData, RowUse use)
{
    DBServiceData row;
    row.servicecode = serviceData.code;
    row.name = serviceData.name;
    row.description = serviceData.description;
    row.serviceicon = serviceData.icon;
    row.subtype = serviceData.subType;
    row.isInteractive = serviceData.isInteractive;
    row.subject = serviceData.subject;
    row.contactWay = serviceData.contactWay;
    row.menu = serviceData.menu;
    row.isFold = serviceData.fold;
    // Only the channel's id goes into this row. The channel itself is saved separately through
    // saveChannel, and getServiceNum rebuilds a channel with nothing but this id.
    row.channelId = serviceData.channel.channelId;
    row.version = serviceData.version;
    row.companyCode = serviceData.companyCode;
    row.isOpenWaterMark = serviceData.openWatermark;
    if (use == RowUse::Added)
        row.namePY = serviceData.namePY;
    return row;
}

// A number the server returns counts as held while it is subscribed and not withdrawn.
bool isHeld(const CServiceNumData &serviceData)
{
    return serviceData.isSub && serviceData.status != -1;
}

// Callers test the result for null and carry on without it, so memory and the other modules are
// still updated when the tables are not.
BasicInfoDBOperateThread *basicInfoWorker()
{
    BasicInfoDBOperateThread *worker = BasicInfoDBOperateThread::getInstance();
    if (!worker)
        LOG_ERROR << "CServiceManger ERROR: no basic-info worker, the service-number tables are not written";
    return worker;
}

QMap<QString, CServiceNumData> singleEntryMap(const CServiceNumData &serviceData)
{
    QMap<QString, CServiceNumData> map;
    map.insert(serviceData.code, serviceData);
    return map;
}

} // namespace

CServiceManger::CServiceManger()
    : QObject(nullptr)
{
}

CServiceManger *CServiceManger::instance()
{
    static CServiceManger *const manager = new CServiceManger;
    return manager;
}

// Nothing is stored here; the outcome is only passed on by slot_subServiceNum. The signal is
// connected after the call, so this depends on the result not being emitted before the call
// returns.
void CServiceManger::subServiceNum(const QString &strCode, const QString &strGroupID)
{
    auto *worker = new CHttpServiceNum;
    worker->subServiceNum(strCode, strGroupID);
    connect(worker, &CHttpServiceNum::signal_subServiceNum, this, &CServiceManger::slot_subServiceNum);
}

// The number stays known until the server confirms; the slot then removes it.
void CServiceManger::cancelSubServiceNum(const QString &strCode, const QString &strGroupID)
{
    auto *worker = new CHttpServiceNum;
    worker->cancelSubServiceNum(strCode, strGroupID);
    connect(worker, &CHttpServiceNum::signal_cancelSubServiceNum, this, &CServiceManger::slot_cancelSubServiceNum);
}

void CServiceManger::getMyServiceNum()
{
    auto *worker = new CHttpServiceNum;
    // The stored list version goes with the request, and slot_myServiceNums saves the version that
    // comes back for the next one.
    worker->getMyServiceNum(DBServiceNumber::getServiceVersion(CommonFun::getMyUserId()));
    connect(worker, &CHttpServiceNum::signal_myServiceNums, this, &CServiceManger::slot_myServiceNums);
}

void CServiceManger::addServiceNum(CServiceNumData serviceData)
{
    const QString code = serviceData.code;
    // A known code ends here, so a changed number has to go through
    // slot_getServiceNumInfoFinished, which overwrites the stored record.
    if (code.isEmpty() || m_mapServiceNum.contains(code))
        return;
    m_mapServiceNum.insert(code, serviceData);
    CommonFun::setServiceNumMap(singleEntryMap(serviceData));
    FriendMgrEventProcess::sendServiceNumList(QList<CServiceNumData>{serviceData});

    const DBServiceData row = serviceRow(serviceData, RowUse::Added);
    BasicInfoDBOperateThread *worker = basicInfoWorker();
    const CSChannelData &channel = serviceData.channel;
    if (!channel.channelId.isEmpty()) {
        m_mapChannel.insert(channel.channelId, channel);
        if (worker)
            worker->saveChannel(channel);
        FriendMgrEventProcess::sendServiceChannel(channel);
    }
    if (worker)
        worker->saveSericeNum(row);
}

void CServiceManger::setServiceNumList(const QList<CServiceNumData> &listServiceData)
{
    // A bad entry is skipped rather than ending the list: the numbers after it
    // would be lost to the manager and to the host.
    m_mapServiceNum.clear();
    // No table is written here. Because the map was just cleared, the check for a known code finds
    // repeats within this list: of the codes A, B, A the third entry is skipped and the first A
    // stays.
    QMap<QString, CServiceNumData> local;
    QList<CServiceNumData> accepted;
    for (const CServiceNumData &serviceData : listServiceData) {
        const QString &code = serviceData.code;
        if (code.isEmpty() || m_mapServiceNum.contains(code)) {
            LOG_WARN << "CServiceManger::setServiceNumList() entry skipped: "
                     << (code.isEmpty() ? QStringLiteral("empty code") : QStringLiteral("repeated code ") + code);
            continue;
        }
        m_mapServiceNum.insert(code, serviceData);
        local.insert(code, serviceData);
        accepted.append(serviceData);
        if (!serviceData.channel.channelId.isEmpty())
            m_mapChannel.insert(serviceData.channel.channelId, serviceData.channel);
    }
    CommonFun::setServiceNumMap(local);
    // The accepted list keeps the order of the incoming entries, which the map, sorted by code,
    // would lose.
    FriendMgrEventProcess::sendServiceNumList(accepted);
}

void CServiceManger::delServiceNum(const QString &strCode)
{
    if (strCode.isEmpty() || !m_mapServiceNum.contains(strCode))
        return;
    // The record is taken out whole because its channel id is still needed below. An unknown code
    // has already returned, so a second confirmation for the same number has no effect.
    const CServiceNumData stored = m_mapServiceNum.take(strCode);
    CommonFun::removeServiceNum(strCode);

    const QString channelId = stored.channel.channelId;
    // The channel has a contact entry and a chat pair of its own, so both are announced for it as
    // well as for the number.
    if (!channelId.isEmpty()) {
        m_mapChannel.remove(channelId);
        FriendMgrEventProcess::sendServiceChannelId(channelId);
        FriendMgrEventProcess::sendContactRemoved(channelId, true, false);
        FriendMgrEventProcess::sendChatPairId(CommonFun::makeChatPairId(channelId));
    }
    FriendMgrEventProcess::sendContactRemoved(strCode, true, false);
    if (BasicInfoDBOperateThread *worker = basicInfoWorker())
        worker->delSericeNum(QStringList{strCode});
    FriendMgrEventProcess::sendChatPairId(CommonFun::makeChatPairId(strCode));
    purgeMessages(strCode);
}

void CServiceManger::purgeMessages(const QString &strCode)
{
    if (DBMessageOperateThread *worker = DBMessageOperateThread::getInstance())
        worker->delMessageByFriend(CommonFun::getMyUserId(), strCode, 0, QString(), QString());
    else
        LOG_ERROR << "CServiceManger::purgeMessages() ERROR: no message worker, conversation kept code=" << strCode;
    if (!CommonFun::getHostContextFlag())
        return;
    const QString pairId = CommonFun::makeChatPairId(strCode);
    // The bounds are milliseconds since the epoch written as text, from 0 to the present moment,
    // so messages that arrive later fall outside the deletion.
    const QString now = QString::number(CommonFun::currentDateTime().toMSecsSinceEpoch());
    LOG_INFO << "CServiceManger::purgeMessages() server history of " << pairId << " deleted up to " << now;
    HttpMgr::instance()->deleteMessageByTime(pairId, QStringLiteral("0"), now);
}

CServiceNumData CServiceManger::getServiceNum(const QString &strCode)
{
    CServiceNumData serviceData;
    // The code is set before the lookups so that a complete miss still returns a record that names
    // its number.
    serviceData.code = strCode;
    const auto known = m_mapServiceNum.constFind(strCode);
    if (known != m_mapServiceNum.constEnd())
        return known.value();

    DBServiceData row;
    // A number found in the table is returned without being put in m_mapServiceNum: isServiceNum
    // still answers false for it, and the next call reads the table again.
    if (DBServiceNumber::getServiceNumByCode(strCode, row)) {
        serviceData.code = row.servicecode;
        serviceData.name = row.name;
        serviceData.namePY = row.namePY;
        serviceData.description = row.description;
        serviceData.setIcon(row.serviceicon);
        serviceData.subType = row.subtype;
        serviceData.isSub = row.issub;
        serviceData.isInteractive = row.isInteractive;
        serviceData.version = row.version;
        serviceData.fold = row.isFold;
        if (!row.menu.isEmpty())
            serviceData.setMenuListJson(row.menu);
        if (!row.channelId.isEmpty()) {
            // The row holds only the channel's id, so the channel's other fields, its name
            // included, keep their defaults here.
            CSChannelData channel;
            channel.channelId = row.channelId;
            serviceData.channel = channel;
        }
        serviceData.companyCode = row.companyCode;
        return serviceData;
    }

    // One connection however often numbers are missed; the slot ends it once used.
    connect(this, &CServiceManger::signal_saveUnsubMucServiceNum, this, &CServiceManger::slot_saveUnsubMucServiceNum,
            Qt::UniqueConnection);
    // While a request for the code is pending, callers get the code-only record and no second
    // request starts.
    if (!m_listRequestCode.contains(strCode))
        startInfoRequest(strCode, serviceData.version);
    return serviceData;
}

void CServiceManger::getServiceNumInfo(const QString &strCode)
{
    // The pending list is shared with getServiceNum, so a lookup that missed also holds back a
    // refresh of the same code.
    if (m_listRequestCode.contains(strCode))
        return;
    const auto known = m_mapServiceNum.constFind(strCode);
    startInfoRequest(strCode, known != m_mapServiceNum.constEnd() ? known.value().version : QStringLiteral("-1"));
}

void CServiceManger::startInfoRequest(const QString &strCode, const QString &strVersion)
{
    // The code is marked pending before the request starts, so a lookup made in the meantime
    // already sees it.
    m_listRequestCode.append(strCode);
    auto *worker = new CHttpServiceNum;
    worker->getServiceNumInfo(strCode, strVersion);
    // The lambda captures the requested code, so the pending mark is cleared even when the result
    // carries a different or an empty code.
    connect(worker, &CHttpServiceNum::signal_getServiceNumInfo, this,
            [this, strCode](const CServiceNumData &serviceData, bool bSuccess) {
                // Whatever the outcome, the code may be asked for again.
                m_listRequestCode.removeAll(strCode);
                if (!bSuccess) {
                    LOG_WARN << "CServiceManger::getServiceNumInfo() request failed code=" << strCode;
                    return;
                }
                slot_getServiceNumInfoFinished(serviceData);
            });
}

void CServiceManger::getServiceNumInfoList(const QStringList &listCode)
{
    // Codes and versions stay aligned: an empty code goes with no version.
    QStringList codes;
    QStringList versions;
    for (const QString &code : listCode) {
        if (code.isEmpty())
            continue;
        codes.append(code);
        const auto known = m_mapServiceNum.constFind(code);
        // If A is known with version 7 and B is unknown, the codes A, B go out with the versions
        // 7, -1.
        versions.append(known != m_mapServiceNum.constEnd() ? known.value().version : QStringLiteral("-1"));
    }
    if (codes.isEmpty())
        return;
    auto *worker = new CHttpServiceNum;
    // The batch neither consults nor fills m_listRequestCode, so one of its codes may also have a
    // single request under way.
    worker->getServiceNumInfoList(codes, versions);
    connect(worker, &CHttpServiceNum::signal_getServiceNumInfoList, this,
            [this](const QList<CServiceNumData> &listServiceData, bool bSuccess) {
                if (bSuccess)
                    slot_getServiceNumInfoListFinished(listServiceData);
                else
                    LOG_WARN << "CServiceManger::getServiceNumInfoList() request failed";
            });
}

int CServiceManger::getServiceNumSubType(const QString &strCode) const
{
    const auto known = m_mapServiceNum.constFind(strCode);
    // An unknown code gives 0, the same as a known number whose subtype is 0; isServiceNum tells
    // the two apart.
    return known != m_mapServiceNum.constEnd() ? known.value().subType : 0;
}

bool CServiceManger::isServiceNum(const QString &strCode) const
{
    return m_mapServiceNum.contains(strCode);
}

QMap<QString, CServiceNumData> CServiceManger::getServiceNumMap() const
{
    return m_mapServiceNum;
}

QList<CSChannelData> CServiceManger::getChannelList()
{
    QList<CSChannelData> channels;
    for (auto it = m_mapChannel.begin(); it != m_mapChannel.end(); ++it) {
        // An empty name marks a channel whose details are not loaded yet. The table's record is
        // written back into the map, so once it supplies a name, later calls skip the read.
        if (it.value().name.isEmpty()) {
            // Only a channel the table holds replaces the stored one.
            const CSChannelData stored = DBChannel::getChannelById(it.key());
            if (!stored.channelId.isEmpty())
                it.value() = stored;
        }
        channels.append(it.value());
    }
    return channels;
}

CSChannelData CServiceManger::getChannel(const QString &strChannelID)
{
    const auto it = m_mapChannel.find(strChannelID);
    if (it == m_mapChannel.end()) {
        // A channel missing from memory is not looked up in the table: the command goes out to the
        // other modules and the caller gets a channel with an empty id, which is how it recognises
        // the miss.
        FriendMgrEventProcess::sendCmd1294(strChannelID, QStringLiteral(""));
        return CSChannelData();
    }
    if (it.value().name.isEmpty()) {
        const CSChannelData stored = DBChannel::getChannelById(strChannelID);
        if (!stored.channelId.isEmpty())
            it.value() = stored;
    }
    return it.value();
}

void CServiceManger::dropChannelOf(const CServiceNumData &serviceData)
{
    // This reference points into the argument, which callers pass as the temporary returned by
    // take. It lives until the call ends, so the id stays valid after the channel is removed from
    // m_mapChannel.
    const QString &channelId = serviceData.channel.channelId;
    if (channelId.isEmpty())
        return;
    FriendMgrEventProcess::sendServiceChannelId(channelId);
    m_mapChannel.remove(channelId);
}

void CServiceManger::slot_subServiceNum(const QString &strCode, const QString &strGroupID, bool bSuccess,
                                        const QString &strErrorCode)
{
    // Success does not add the number here; it is filed when its record arrives through
    // addServiceNum or setServiceNumList.
    FriendMgrEventProcess::sendSubServiceNumResult(strCode, strGroupID, bSuccess, strErrorCode);
}

void CServiceManger::slot_cancelSubServiceNum(const QString &strCode, const QString &strGroupID, bool bSuccess)
{
    FriendMgrEventProcess::sendCancelSubServiceNumResult(strCode, strGroupID, bSuccess);
    // A cancellation that names a group is only reported, and the number stays known. Without a
    // group the number is removed, after the result has been sent.
    if (bSuccess && strGroupID.isEmpty())
        delServiceNum(strCode);
}

void CServiceManger::slot_myServiceNums(const QList<CServiceNumData> &serviceNumList, const QString &strVersion,
                                        bool bSuccess)
{
    // A failed result must stop here: its list may be empty, and the comparison below would then
    // remove every known number.
    if (!bSuccess)
        return;
    QStringList listed;
    for (const CServiceNumData &serviceData : serviceNumList)
        listed.append(serviceData.code);

    QStringList gone;
    // keys() returns a separate list, so entries can be taken out of the map during the loop. With
    // A and B known and B and C listed, A is removed here, while B is refreshed and C added
    // further down.
    const QStringList known = m_mapServiceNum.keys();
    for (const QString &code : known) {
        if (listed.contains(code))
            continue;
        dropChannelOf(m_mapServiceNum.take(code));
        FriendMgrEventProcess::sendContactRemoved(code, true, false);
        FriendMgrEventProcess::sendCancelSubServiceNumResult(code, QStringLiteral(""), true);
        FriendMgrEventProcess::sendChatPairId(CommonFun::makeChatPairId(code));
        gone.append(code);
        purgeMessages(code);
        CommonFun::removeServiceNum(code);
    }
    BasicInfoDBOperateThread *worker = basicInfoWorker();
    // The rows of all removed numbers are deleted in one call, after the loop has collected their
    // codes.
    if (!gone.isEmpty() && worker)
        worker->delSericeNum(gone);

    for (const CServiceNumData &serviceData : serviceNumList) {
        if (!m_mapServiceNum.contains(serviceData.code))
            addServiceNum(serviceData);
        else
            slot_getServiceNumInfoFinished(serviceData);
    }
    // The version is handed over after the row changes that belong to it; an empty one leaves the
    // stored version as it was.
    if (!strVersion.isEmpty() && worker)
        worker->saveServiceVersion(CommonFun::getMyUserId(), strVersion);
}

void CServiceManger::slot_getServiceNumInfoFinished(const CServiceNumData &serviceData)
{
    const QString code = serviceData.code;
    if (code.isEmpty())
        return;
    // Results of the batch and of the full list pass through here too, so they also release a code
    // that was waiting for its single request.
    m_listRequestCode.removeAll(code);

    if (isHeld(serviceData)) {
        const auto known = m_mapServiceNum.constFind(code);
        if (known == m_mapServiceNum.constEnd()) {
            addServiceNum(serviceData);
        } else {
            // The iterator points into the map, so the old record is copied before the insert
            // overwrites it; its fold value is compared further down.
            const CServiceNumData old = known.value();
            m_mapServiceNum.insert(code, serviceData);
            CommonFun::setServiceNumMap(singleEntryMap(serviceData));
            const DBServiceData row = serviceRow(serviceData, RowUse::Updated);
            BasicInfoDBOperateThread *worker = basicInfoWorker();
            // The session is updated only when fold really changed, for example from false to
            // true.
            if (old.fold != serviceData.fold && worker)
                worker->UpdateServiceNumSessionIsFold(code, serviceData.fold);
            const CSChannelData &channel = serviceData.channel;
            if (!channel.channelId.isEmpty()) {
                m_mapChannel.insert(channel.channelId, channel);
                if (worker)
                    worker->saveChannel(channel);
                FriendMgrEventProcess::sendServiceChannel(channel);
            }
            if (worker)
                worker->saveSericeNum(row);
        }
    } else {
        // This branch also runs for a code the manager does not know, so leftover messages and
        // rows of such a number are removed as well.
        FriendMgrEventProcess::sendChatPairId(CommonFun::makeChatPairId(code));
        FriendMgrEventProcess::sendContactRemoved(code, true, false);
        purgeMessages(code);
        CommonFun::removeServiceNum(code);
        if (BasicInfoDBOperateThread *worker = basicInfoWorker())
            worker->delSericeNum(QStringList{code});
        // The manager forgets it too, so that it no longer answers as subscribed.
        const auto known = m_mapServiceNum.constFind(code);
        if (known != m_mapServiceNum.constEnd())
            dropChannelOf(m_mapServiceNum.take(code));
        // The signal comes after the row's deletion because its slot may save the number again as
        // an unsubscribed one; in the opposite order the deletion would be queued behind that
        // save.
        emit signal_saveUnsubMucServiceNum(serviceData);
    }
    // Sent for held and removed numbers alike, with the record as the server returned it, so the
    // other modules learn the outcome either way.
    FriendMgrEventProcess::sendServiceNumData(code, serviceData);
}

void CServiceManger::slot_getServiceNumInfoListFinished(const QList<CServiceNumData> &listServiceData)
{
    // Entries are handled independently: one with an empty code is ignored and the rest still go
    // through.
    for (const CServiceNumData &serviceData : listServiceData)
        slot_getServiceNumInfoFinished(serviceData);
}

void CServiceManger::slot_saveUnsubMucServiceNum(const CServiceNumData &serviceData)
{
    // A record rejected here leaves the connection in place, so a later result can still use it.
    if (serviceData.code.isEmpty() || serviceData.isSub)
        return;
    if (BasicInfoDBOperateThread *worker = basicInfoWorker())
        worker->saveLocalServiceNumberData(serviceRow(serviceData, RowUse::Unsubscribed));
    // Ends the connection getServiceNum made; the next complete miss there makes it again. Until
    // then, results for numbers not held are not written to the local table.
    disconnect(this, &CServiceManger::signal_saveUnsubMucServiceNum, this,
               &CServiceManger::slot_saveUnsubMucServiceNum);
}
