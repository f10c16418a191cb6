#include "db/core/BasicInfoDBOperateThread.h"

#include <QMetaType>

#include "common/CommonFun.h"
#include "db/contacts/DBApplication.h"
#include "db/contacts/DBBlackList.h"
#include "db/contacts/DBCloudImg.h"
#include "db/contacts/DBConcernJidList.h"
#include "db/contacts/DBDeletedFriend.h"
#include "db/contacts/DBGroup.h"
#include "db/contacts/DBLatestFriend.h"
#include "db/contacts/DBLocalFileInfo.h"
#include "db/contacts/DBLocalFriend.h"
#include "db/contacts/DBLoginInfo.h"
#include "db/contacts/DBMuc.h"
#include "db/contacts/DBRoomNotice.h"
#include "db/contacts/DBServiceNumber.h"
#include "db/contacts/DBWorkBench.h"
#include "db/core/DB.h"
#include "db/core/DBWorkerThread.h"
#include "db/messages/DBAgentInfo.h"
#include "db/messages/DBAgentSession.h"
#include "db/messages/DBChannel.h"
#include "db/messages/DBChannelQuickRply.h"
#include "db/messages/DBChatSum.h"
#include "db/messages/DBChatSummary.h"
#include "db/messages/DBCommentAgent.h"
#include "db/messages/DBDingLastTime.h"
#include "db/messages/DBDingMsg.h"
#include "db/messages/DBLastTime.h"
#include "plugin/HostContext.h"
#include "records/RecordMetaTypes.h"

BasicInfoDBOperateThread::BasicInfoDBOperateThread()
    : QObject(nullptr)
{
    initConnections();
    m_drainHook = DBWorkerThread::start(this, m_thread);
}

BasicInfoDBOperateThread::~BasicInfoDBOperateThread()
{
    DBWorkerThread::finish(m_drainHook, m_thread);
}

BasicInfoDBOperateThread *BasicInfoDBOperateThread::getInstance()
{
    HostContext::setWorkerCreator(&BasicInfoDBOperateThread::create);
    return CommonFun::getBasicInfoDBOperateThread();
}

BasicInfoDBOperateThread *BasicInfoDBOperateThread::create()
{
    return new BasicInfoDBOperateThread;
}

void BasicInfoDBOperateThread::drainQueue()
{
    DBWorkerThread::drain(this, m_thread);
}

void BasicInfoDBOperateThread::stopThread()
{
    DBWorkerThread::stop(this, m_thread);
}

void BasicInfoDBOperateThread::startThread()
{
    DBWorkerThread::restart(m_thread);
}

// Request stems connect signal_<stem> to slot_<stem> of this worker.
#define CONNECT_REQUEST(stem) \
    DBWorkerThread::connectRequest(this, &BasicInfoDBOperateThread::signal_##stem, \
                                   &BasicInfoDBOperateThread::slot_##stem, #stem)

void BasicInfoDBOperateThread::initConnections()
{
    RecordMetaTypes::registerAll();
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString, QString>");
    qRegisterMetaType<MucData::MucClassify>("MucData::MucClassify");
    qRegisterMetaType<QList<DBApplicationDataNew>>("QList<DBApplicationDataNew>");

    CONNECT_REQUEST(checkMessageDB);
    CONNECT_REQUEST(batchSaveFriendInfoList);
    CONNECT_REQUEST(delFriendInfoByJid);
    CONNECT_REQUEST(updateFriendFirstNamePY);
    CONNECT_REQUEST(updateFriendMysetName);
    CONNECT_REQUEST(updateFriendPhotoName);
    CONNECT_REQUEST(saveGroup);
    CONNECT_REQUEST(saveOutsideFriendGroup);
    CONNECT_REQUEST(delGroupById);
    CONNECT_REQUEST(delOutsideFriendGroupById);
    CONNECT_REQUEST(updateGroup);
    CONNECT_REQUEST(updateOutsideFriendGroup);
    CONNECT_REQUEST(saveGroupFriendVersion);
    CONNECT_REQUEST(saveOutsideGroupFriendVersion);
    CONNECT_REQUEST(getGroupVersionInfo);
    CONNECT_REQUEST(batchSaveLatestFriend);
    CONNECT_REQUEST(delLatestFriend);
    CONNECT_REQUEST(delAllLatestFriend);
    CONNECT_REQUEST(updateLatestMsg);
    CONNECT_REQUEST(getLatestSessionTime);
    CONNECT_REQUEST(searchLatestFriend);
    CONNECT_REQUEST(batchSaveUnCloseSession);
    CONNECT_REQUEST(SaveUnCloseSessionListOrder);
    CONNECT_REQUEST(UpdateServiceNumSessionIsFold);
    CONNECT_REQUEST(updateSessionTopStatus);
    CONNECT_REQUEST(updateSessionAttachGroup);
    CONNECT_REQUEST(deleteLocalSession);
    CONNECT_REQUEST(deleteLocalAllSession);
    CONNECT_REQUEST(getUnCloseSessionData);
    CONNECT_REQUEST(saveLoginAccount);
    CONNECT_REQUEST(delLoginAccount);
    CONNECT_REQUEST(upDateAutoLogin);
    CONNECT_REQUEST(upDatePhotoUrl);
    CONNECT_REQUEST(updateLoginPassWord);
    CONNECT_REQUEST(deleteLoginPassWord);
    CONNECT_REQUEST(saveSericeNum);
    CONNECT_REQUEST(saveLocalServiceNumberData);
    CONNECT_REQUEST(delSericeNum);
    CONNECT_REQUEST(saveServiceVersion);
    CONNECT_REQUEST(saveWorkBenchMenuTree);
    CONNECT_REQUEST(saveWorkBenchFunctionVersion);
    CONNECT_REQUEST(saveWorkBenchMenuTreeAndVersion);
    CONNECT_REQUEST(DeleteCloudFileLocalPath);
    CONNECT_REQUEST(DeleteShareFileLocalPath);
    CONNECT_REQUEST(SaveFileDisplayStatusInfo);
    CONNECT_REQUEST(SaveFileStatus);
    CONNECT_REQUEST(SaveVideoMessageInfo);
    CONNECT_REQUEST(updateMuc);
    CONNECT_REQUEST(saveMucMember);
    CONNECT_REQUEST(deleteMucMember);
    CONNECT_REQUEST(batchDeleteMucMember);
    CONNECT_REQUEST(deleteMuc);
    CONNECT_REQUEST(updateMucClassify);
    CONNECT_REQUEST(updateMucManager);
    CONNECT_REQUEST(updateMucNotice);
    CONNECT_REQUEST(updateMucVersion);
    CONNECT_REQUEST(updateMucIsExit);
    CONNECT_REQUEST(updateMucHeadImage);
    CONNECT_REQUEST(updateMuSignature);
    CONNECT_REQUEST(updateMuSignatureList);
    CONNECT_REQUEST(updateMucIsOpenBarCode);
    CONNECT_REQUEST(updateMucIsOpenJoinValidate);
    CONNECT_REQUEST(updateMucIsOpenWaterMark);
    CONNECT_REQUEST(updateMucIsChatDisable);
    CONNECT_REQUEST(updateSubOwners);
    CONNECT_REQUEST(saveRoomIdVersion);
    CONNECT_REQUEST(updateRoomNumberEnableSearch);
    CONNECT_REQUEST(updateRoomOwnerAtAll);
    CONNECT_REQUEST(updateLargRoomType);
    CONNECT_REQUEST(updateRoomRemarks);
    CONNECT_REQUEST(getAllMyLocalMucData);
    CONNECT_REQUEST(searchLocalMucDataByMember);
    CONNECT_REQUEST(getRoomMemberByJid);
    CONNECT_REQUEST(updateNotice);
    CONNECT_REQUEST(saveDeletedFriend);
    CONNECT_REQUEST(deleteFromTable);
    CONNECT_REQUEST(saveLocalFileInfo);
    CONNECT_REQUEST(deleteLocalFileInfo);
    CONNECT_REQUEST(saveResumeFileInfo);
    CONNECT_REQUEST(deleteResumeFileInfo);
    CONNECT_REQUEST(saveCloudFileLocalPath);
    CONNECT_REQUEST(saveShareFileLocalPath);
    CONNECT_REQUEST(saveFileRecevieStatus);
    CONNECT_REQUEST(batchSaveIntelligentAppList);
    CONNECT_REQUEST(batchSaveAllCenterAppList);
    CONNECT_REQUEST(batchSavePopularAppList);
    CONNECT_REQUEST(batchSaveRoleCenterAppList);
    CONNECT_REQUEST(batchSaveRecommendAppList);
    CONNECT_REQUEST(updateApplicationTip);
    CONNECT_REQUEST(updateApplication);
    CONNECT_REQUEST(saveApplicationTaskList);
    CONNECT_REQUEST(delApplicationTaskList);
    CONNECT_REQUEST(updateEmoVersion);
    CONNECT_REQUEST(saveBatchBlackList);
    CONNECT_REQUEST(deleteBlackListById);
    CONNECT_REQUEST(updateTimeAndJids);
    CONNECT_REQUEST(updateLatestSessionSettingTime);
    CONNECT_REQUEST(updateLatestGroupTime);
    CONNECT_REQUEST(saveMyFavRoomsVersion);
    CONNECT_REQUEST(saveMyBlackListVersion);
    CONNECT_REQUEST(saveChannel);
    CONNECT_REQUEST(saveQuickReply);
    CONNECT_REQUEST(deleteQuickReply);
    CONNECT_REQUEST(saveChannelTopList);
    CONNECT_REQUEST(saveVersion);
    CONNECT_REQUEST(saveChannelQuickReply);
    CONNECT_REQUEST(deleteChannelQuickReply);
    CONNECT_REQUEST(saveChatSum);
    CONNECT_REQUEST(deleteChatSum);
    CONNECT_REQUEST(saveAgentInfoList);
    CONNECT_REQUEST(saveAgentSessionId);
    CONNECT_REQUEST(saveChatSumAgentSession);
    CONNECT_REQUEST(saveCommentAgentSession);
    CONNECT_REQUEST(saveDingMsg);
    CONNECT_REQUEST(updateDingMsg);
    CONNECT_REQUEST(updateReplyCountSeq);
    CONNECT_REQUEST(updateReadSeq);
    CONNECT_REQUEST(updateConfirm);
    CONNECT_REQUEST(updateAtReply);
    CONNECT_REQUEST(updateRplyed);
    CONNECT_REQUEST(updateCategory);
    CONNECT_REQUEST(saveFileInfo);
    CONNECT_REQUEST(deleteFileInfo);
    CONNECT_REQUEST(updateDingMsgLastTime);
}

#undef CONNECT_REQUEST

void BasicInfoDBOperateThread::checkMessageDB()
{
    emit signal_checkMessageDB();
}

void BasicInfoDBOperateThread::batchSaveFriendInfoList(const QList<FriendData> &listFrddata)
{
    emit signal_batchSaveFriendInfoList(listFrddata);
}

void BasicInfoDBOperateThread::delFriendInfoByJid(const QString &myjid, const QString &frdjid, bool bInnerFriend)
{
    emit signal_delFriendInfoByJid(myjid, frdjid, bInnerFriend);
}

void BasicInfoDBOperateThread::updateFriendFirstNamePY(const QMap<QString, QString> &mapData)
{
    emit signal_updateFriendFirstNamePY(mapData);
}

void BasicInfoDBOperateThread::updateFriendMysetName(const QString &strJid, const QString &strMysetName,
                                                     const QString &strMysetNamePY)
{
    emit signal_updateFriendMysetName(strJid, strMysetName, strMysetNamePY);
}

void BasicInfoDBOperateThread::updateFriendPhotoName(const QString &strJid, const QString &strPhotoName)
{
    emit signal_updateFriendPhotoName(strJid, strPhotoName);
}

void BasicInfoDBOperateThread::saveGroup(const CRosterInfoData &groupData)
{
    emit signal_saveGroup(groupData);
}

void BasicInfoDBOperateThread::saveOutsideFriendGroup(const CRosterInfoData &groupData)
{
    emit signal_saveOutsideFriendGroup(groupData);
}

void BasicInfoDBOperateThread::delGroupById(const QString &strGroupId)
{
    emit signal_delGroupById(strGroupId);
}

void BasicInfoDBOperateThread::delOutsideFriendGroupById(const QString &strGroupId)
{
    emit signal_delOutsideFriendGroupById(strGroupId);
}

void BasicInfoDBOperateThread::updateGroup(const QString &strGroupId, const QString &strGroupName)
{
    emit signal_updateGroup(strGroupId, strGroupName);
}

void BasicInfoDBOperateThread::updateOutsideFriendGroup(const QString &strGroupId, const QString &strGroupName)
{
    emit signal_updateOutsideFriendGroup(strGroupId, strGroupName);
}

void BasicInfoDBOperateThread::saveGroupFriendVersion(const QString &strMyJid, const QString &strVersion)
{
    emit signal_saveGroupFriendVersion(strMyJid, strVersion);
}

void BasicInfoDBOperateThread::saveOutsideGroupFriendVersion(const QString &strMyJid, const QString &strVersion)
{
    emit signal_saveOutsideGroupFriendVersion(strMyJid, strVersion);
}

void BasicInfoDBOperateThread::getGroupVersionInfo(const QString &strMyJid)
{
    emit signal_getGroupVersionInfo(strMyJid);
}

void BasicInfoDBOperateThread::batchSaveLatestFriend(const QList<DBFriendData> &listLatestData)
{
    emit signal_batchSaveLatestFriend(listLatestData);
}

void BasicInfoDBOperateThread::delLatestFriend(const QString &myjid, const QString &frdjid)
{
    emit signal_delLatestFriend(myjid, frdjid);
}

void BasicInfoDBOperateThread::delAllLatestFriend(const QString &jid)
{
    emit signal_delAllLatestFriend(jid);
}

void BasicInfoDBOperateThread::updateLatestMsg(const QString &strContactJid, const QString &strLastContent,
                                               const QString &strLastTime)
{
    emit signal_updateLatestMsg(strContactJid, strLastContent, strLastTime);
}

void BasicInfoDBOperateThread::getLatestSessionTime()
{
    emit signal_getLatestSessionTime();
}

void BasicInfoDBOperateThread::searchLatestFriend(const QString &strText)
{
    emit signal_searchLatestFriend(strText);
}

void BasicInfoDBOperateThread::batchSaveUnCloseSession(const QList<DBFriendData> &listSessionData)
{
    emit signal_batchSaveUnCloseSession(listSessionData);
}

void BasicInfoDBOperateThread::SaveUnCloseSessionListOrder(const QString &strUserID, const QString &strSessionListOrder)
{
    emit signal_SaveUnCloseSessionListOrder(strUserID, strSessionListOrder);
}

void BasicInfoDBOperateThread::UpdateServiceNumSessionIsFold(const QString &strJID, bool bIsFold)
{
    emit signal_UpdateServiceNumSessionIsFold(strJID, bIsFold);
}

void BasicInfoDBOperateThread::updateSessionTopStatus(const QString &strJID, bool bIsTop, bool bIsServer)
{
    emit signal_updateSessionTopStatus(strJID, bIsTop, bIsServer);
}

void BasicInfoDBOperateThread::updateSessionAttachGroup(const QString &strSessionJID, const QString &strGroupID)
{
    emit signal_updateSessionAttachGroup(strSessionJID, strGroupID);
}

void BasicInfoDBOperateThread::deleteLocalSession(const QString &strJID)
{
    emit signal_deleteLocalSession(strJID);
}

void BasicInfoDBOperateThread::deleteLocalAllSession()
{
    emit signal_deleteLocalAllSession();
}

void BasicInfoDBOperateThread::getUnCloseSessionData(const QStringList &listNoMetion)
{
    emit signal_getUnCloseSessionData(listNoMetion);
}

void BasicInfoDBOperateThread::saveLoginAccount(const DBLoginData &lgData)
{
    emit signal_saveLoginAccount(lgData);
}

void BasicInfoDBOperateThread::delLoginAccount(const QString &account)
{
    emit signal_delLoginAccount(account);
}

void BasicInfoDBOperateThread::upDateAutoLogin(const QString &strUserID, int nIsAutoLogin)
{
    emit signal_upDateAutoLogin(strUserID, nIsAutoLogin);
}

void BasicInfoDBOperateThread::upDatePhotoUrl(const QString &strUserID, const QString &strPhotoUrl)
{
    emit signal_upDatePhotoUrl(strUserID, strPhotoUrl);
}

void BasicInfoDBOperateThread::updateLoginPassWord(const QString &strUser, const QString &strPassWord)
{
    emit signal_updateLoginPassWord(strUser, strPassWord);
}

void BasicInfoDBOperateThread::deleteLoginPassWord(const QString &strUserID)
{
    emit signal_deleteLoginPassWord(strUserID);
}

void BasicInfoDBOperateThread::saveSericeNum(const DBServiceData &serviceData)
{
    emit signal_saveSericeNum(serviceData);
}

void BasicInfoDBOperateThread::saveLocalServiceNumberData(const DBServiceData &serviceData)
{
    emit signal_saveLocalServiceNumberData(serviceData);
}

void BasicInfoDBOperateThread::delSericeNum(const QStringList &listServiceCode)
{
    emit signal_delSericeNum(listServiceCode);
}

void BasicInfoDBOperateThread::saveServiceVersion(const QString &strMyJid, const QString &strVersion)
{
    emit signal_saveServiceVersion(strMyJid, strVersion);
}

void BasicInfoDBOperateThread::saveWorkBenchMenuTree(const DBMenuTreeData &data, const QString &strFunctionId)
{
    emit signal_saveWorkBenchMenuTree(data, strFunctionId);
}

void BasicInfoDBOperateThread::saveWorkBenchFunctionVersion(const QString &strFunctionId, const QString &strVersion)
{
    emit signal_saveWorkBenchFunctionVersion(strFunctionId, strVersion);
}

void BasicInfoDBOperateThread::saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData> &listDBdata,
                                                               const QString &strFunctionId, const QString &strVersion)
{
    emit signal_saveWorkBenchMenuTreeAndVersion(listDBdata, strFunctionId, strVersion);
}

void BasicInfoDBOperateThread::DeleteCloudFileLocalPath(const QString &strCloudFileID)
{
    emit signal_DeleteCloudFileLocalPath(strCloudFileID);
}

void BasicInfoDBOperateThread::DeleteShareFileLocalPath(const QString &strShareFileID)
{
    emit signal_DeleteShareFileLocalPath(strShareFileID);
}

void BasicInfoDBOperateThread::SaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus)
{
    emit signal_SaveFileDisplayStatusInfo(strMsgID, strStatus);
}

void BasicInfoDBOperateThread::SaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus)
{
    emit signal_SaveFileStatus(strFileID, iStatusIndex, iStatus);
}

void BasicInfoDBOperateThread::SaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl,
                                                    const QString &strPicUrl, const QString &strVideoName,
                                                    const QString &strPicName, const QString &nDuration)
{
    emit signal_SaveVideoMessageInfo(strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName, nDuration);
}

void BasicInfoDBOperateThread::updateMuc(const QString &jid, const MucData &mucData)
{
    emit signal_updateMuc(jid, mucData);
}

void BasicInfoDBOperateThread::saveMucMember(const QString &roomJid, const QList<MucMemberData> &dataList)
{
    emit signal_saveMucMember(roomJid, dataList);
}

void BasicInfoDBOperateThread::deleteMucMember(const QString &roomJid, const QString &memberJid)
{
    emit signal_deleteMucMember(roomJid, memberJid);
}

void BasicInfoDBOperateThread::batchDeleteMucMember(const QString &roomJid, const QStringList &listMemberJid)
{
    emit signal_batchDeleteMucMember(roomJid, listMemberJid);
}

void BasicInfoDBOperateThread::deleteMuc(const QString &roomJid)
{
    emit signal_deleteMuc(roomJid);
}

void BasicInfoDBOperateThread::updateMucClassify(const QString &strRoomJid, MucData::MucClassify classify)
{
    emit signal_updateMucClassify(strRoomJid, classify);
}

void BasicInfoDBOperateThread::updateMucManager(const QString &strRoomJid, const QString &strManagerJid)
{
    emit signal_updateMucManager(strRoomJid, strManagerJid);
}

void BasicInfoDBOperateThread::updateMucNotice(const QString &strRoomJid, const QString &strSubject,
                                               const QString &strContent)
{
    emit signal_updateMucNotice(strRoomJid, strSubject, strContent);
}

void BasicInfoDBOperateThread::updateMucVersion(const QString &strRoomJid, const QString &strVersion)
{
    emit signal_updateMucVersion(strRoomJid, strVersion);
}

void BasicInfoDBOperateThread::updateMucIsExit(const QString &strRoomJid, const QString &strExist)
{
    emit signal_updateMucIsExit(strRoomJid, strExist);
}

void BasicInfoDBOperateThread::updateMucHeadImage(const QString &strRoomJid, const QString &strHeadPath)
{
    emit signal_updateMucHeadImage(strRoomJid, strHeadPath);
}

void BasicInfoDBOperateThread::updateMuSignature(const QString &strRoomJid, const QString &strFriendJid,
                                                 const QString &strMucSign, const QString &strMucSignPY)
{
    emit signal_updateMuSignature(strRoomJid, strFriendJid, strMucSign, strMucSignPY);
}

void BasicInfoDBOperateThread::updateMuSignatureList(const QString &roomJid, const QMap<QString,
                                                     MucMemberSignatureData> &updateSignatureMap)
{
    emit signal_updateMuSignatureList(roomJid, updateSignatureMap);
}

void BasicInfoDBOperateThread::updateMucIsOpenBarCode(const QString &strRoomJid, bool bOpen)
{
    emit signal_updateMucIsOpenBarCode(strRoomJid, bOpen);
}

void BasicInfoDBOperateThread::updateMucIsOpenJoinValidate(const QString &strRoomJid, bool bOpen)
{
    emit signal_updateMucIsOpenJoinValidate(strRoomJid, bOpen);
}

void BasicInfoDBOperateThread::updateMucIsOpenWaterMark(const QString &strRoomJid, bool bOpen)
{
    emit signal_updateMucIsOpenWaterMark(strRoomJid, bOpen);
}

void BasicInfoDBOperateThread::updateMucIsChatDisable(const QString &strRoomJid, bool bChatDisable)
{
    emit signal_updateMucIsChatDisable(strRoomJid, bChatDisable);
}

void BasicInfoDBOperateThread::updateSubOwners(const QString &strRoomJid, const QStringList &subOwnerList)
{
    emit signal_updateSubOwners(strRoomJid, subOwnerList);
}

void BasicInfoDBOperateThread::saveRoomIdVersion(const QString &strMyJid, const QString &strVersion)
{
    emit signal_saveRoomIdVersion(strMyJid, strVersion);
}

void BasicInfoDBOperateThread::updateRoomNumberEnableSearch(const QString &strRoomId, bool bSearchEnable)
{
    emit signal_updateRoomNumberEnableSearch(strRoomId, bSearchEnable);
}

void BasicInfoDBOperateThread::updateRoomOwnerAtAll(const QString &strRoomId, bool bOpen)
{
    emit signal_updateRoomOwnerAtAll(strRoomId, bOpen);
}

void BasicInfoDBOperateThread::updateLargRoomType(const QString &strRoomId, int nRoomType, int nMaxUsers)
{
    emit signal_updateLargRoomType(strRoomId, nRoomType, nMaxUsers);
}

void BasicInfoDBOperateThread::updateRoomRemarks(const QString &strRoomJid, const QString &strRoomRemarks,
                                                 const QString &strRoomRemarksPY)
{
    emit signal_updateRoomRemarks(strRoomJid, strRoomRemarks, strRoomRemarksPY);
}

void BasicInfoDBOperateThread::getAllMyLocalMucData(bool bSort)
{
    emit signal_getAllMyLocalMucData(bSort);
}

void BasicInfoDBOperateThread::searchLocalMucDataByMember(const QString &strText)
{
    emit signal_searchLocalMucDataByMember(strText);
}

void BasicInfoDBOperateThread::getRoomMemberByJid(const QString &roomJid)
{
    emit signal_getRoomMemberByJid(roomJid);
}

void BasicInfoDBOperateThread::updateNotice(const QString &strRoomJid, const NoticeData &noticedata)
{
    emit signal_updateNotice(strRoomJid, noticedata);
}

void BasicInfoDBOperateThread::saveDeletedFriend(const QString &jid)
{
    emit signal_saveDeletedFriend(jid);
}

void BasicInfoDBOperateThread::deleteFromTable(const QString &myjid, const QString &frdjid)
{
    emit signal_deleteFromTable(myjid, frdjid);
}

void BasicInfoDBOperateThread::saveLocalFileInfo(const LocalFileData &localFileData)
{
    emit signal_saveLocalFileInfo(localFileData);
}

void BasicInfoDBOperateThread::deleteLocalFileInfo(const QString &strLocalFilePath, const QString &strFileTime)
{
    emit signal_deleteLocalFileInfo(strLocalFilePath, strFileTime);
}

void BasicInfoDBOperateThread::saveResumeFileInfo(const QString &strFileID, const QString &strFilePath)
{
    emit signal_saveResumeFileInfo(strFileID, strFilePath);
}

void BasicInfoDBOperateThread::deleteResumeFileInfo(const QString &strFileID)
{
    emit signal_deleteResumeFileInfo(strFileID);
}

void BasicInfoDBOperateThread::saveCloudFileLocalPath(const QString &strCloudFileID, const QString &strLocalPath)
{
    emit signal_saveCloudFileLocalPath(strCloudFileID, strLocalPath);
}

void BasicInfoDBOperateThread::saveShareFileLocalPath(const QString &strShareFileID, const QString &strLocalPath)
{
    emit signal_saveShareFileLocalPath(strShareFileID, strLocalPath);
}

void BasicInfoDBOperateThread::saveFileRecevieStatus(const QString &strFileID, const QString &strStatus)
{
    emit signal_saveFileRecevieStatus(strFileID, strStatus);
}

void BasicInfoDBOperateThread::batchSaveIntelligentAppList(const QString &strRoleId,
                                                           const QList<DBApplicationDataNew> &appDataList,
                                                           const QString &strSysVersion, const QString &strUserVersion)
{
    emit signal_batchSaveIntelligentAppList(strRoleId, appDataList, strSysVersion, strUserVersion);
}

void BasicInfoDBOperateThread::batchSaveAllCenterAppList(const QList<DBApplicationDataNew> &appDataList,
                                                         const QList<DBApplicationDataNew> &delAppDataList,
                                                         const QString &strAllCenterVersion)
{
    emit signal_batchSaveAllCenterAppList(appDataList, delAppDataList, strAllCenterVersion);
}

void BasicInfoDBOperateThread::batchSavePopularAppList(const QList<DBApplicationDataNew> &appDataList,
                                                       const QString &strPopularVersion)
{
    emit signal_batchSavePopularAppList(appDataList, strPopularVersion);
}

void BasicInfoDBOperateThread::batchSaveRoleCenterAppList(const QString &strRoleId,
                                                          const QList<DBApplicationDataNew> &appDataList,
                                                          const QList<DBApplicationDataNew> &delAppDataList,
                                                          const QString &strCenterVersion)
{
    emit signal_batchSaveRoleCenterAppList(strRoleId, appDataList, delAppDataList, strCenterVersion);
}

void BasicInfoDBOperateThread::batchSaveRecommendAppList(const QString &strRoleId,
                                                         const QList<DBApplicationDataNew> &appDataList,
                                                         const QList<DBApplicationDataNew> &delAppDataList,
                                                         const QString &strRecommendVersion)
{
    emit signal_batchSaveRecommendAppList(strRoleId, appDataList, delAppDataList, strRecommendVersion);
}

void BasicInfoDBOperateThread::updateApplicationTip(const QString &strRoleId, const QString &strAppCode, bool bIsTip)
{
    emit signal_updateApplicationTip(strRoleId, strAppCode, bIsTip);
}

void BasicInfoDBOperateThread::updateApplication(const QString &strAppCode, bool bIsTip)
{
    emit signal_updateApplication(strAppCode, bIsTip);
}

void BasicInfoDBOperateThread::saveApplicationTaskList(const QMap<QString, QString> &mapAppTaskList)
{
    emit signal_saveApplicationTaskList(mapAppTaskList);
}

void BasicInfoDBOperateThread::delApplicationTaskList(const QStringList &appTaskList)
{
    emit signal_delApplicationTaskList(appTaskList);
}

void BasicInfoDBOperateThread::updateEmoVersion(int nType, const QString &strVersion)
{
    emit signal_updateEmoVersion(nType, strVersion);
}

void BasicInfoDBOperateThread::saveBatchBlackList(const QList<FriendData> &datalist)
{
    emit signal_saveBatchBlackList(datalist);
}

void BasicInfoDBOperateThread::deleteBlackListById(const QStringList &strlistUids)
{
    emit signal_deleteBlackListById(strlistUids);
}

void BasicInfoDBOperateThread::updateTimeAndJids(const QString &strMyJid, const QString &strLastTime,
                                                 const QString &strConcernedJids)
{
    emit signal_updateTimeAndJids(strMyJid, strLastTime, strConcernedJids);
}

void BasicInfoDBOperateThread::updateLatestSessionSettingTime(const QString &strLatestTime)
{
    emit signal_updateLatestSessionSettingTime(strLatestTime);
}

void BasicInfoDBOperateThread::updateLatestGroupTime(const QString &strLatestTime)
{
    emit signal_updateLatestGroupTime(strLatestTime);
}

void BasicInfoDBOperateThread::saveMyFavRoomsVersion(qlonglong nVersion)
{
    emit signal_saveMyFavRoomsVersion(nVersion);
}

void BasicInfoDBOperateThread::saveMyBlackListVersion(qlonglong nVersion)
{
    emit signal_saveMyBlackListVersion(nVersion);
}

void BasicInfoDBOperateThread::saveChannel(const CSChannelData &channelData)
{
    emit signal_saveChannel(channelData);
}

void BasicInfoDBOperateThread::saveQuickReply(const CstSrvQukRplyData &qukRplyData)
{
    emit signal_saveQuickReply(qukRplyData);
}

void BasicInfoDBOperateThread::deleteQuickReply(const QString &qukRplyId)
{
    emit signal_deleteQuickReply(qukRplyId);
}

void BasicInfoDBOperateThread::saveChannelTopList(const QString &strUserID, const QString &channelTopList)
{
    emit signal_saveChannelTopList(strUserID, channelTopList);
}

void BasicInfoDBOperateThread::saveVersion(const QString &strJid, const QString &strKind, const QString &version)
{
    emit signal_saveVersion(strJid, strKind, version);
}

void BasicInfoDBOperateThread::saveChannelQuickReply(const CstSrvQukRplyData &qukRplyData)
{
    emit signal_saveChannelQuickReply(qukRplyData);
}

void BasicInfoDBOperateThread::deleteChannelQuickReply(const QString &qukRplyId)
{
    emit signal_deleteChannelQuickReply(qukRplyId);
}

void BasicInfoDBOperateThread::saveChatSum(const ChatSummaryData &qukRplyData)
{
    emit signal_saveChatSum(qukRplyData);
}

void BasicInfoDBOperateThread::deleteChatSum(const QString &qukRplyId)
{
    emit signal_deleteChatSum(qukRplyId);
}

void BasicInfoDBOperateThread::saveAgentInfoList(const QList<AgentData> &listAgentData)
{
    emit signal_saveAgentInfoList(listAgentData);
}

void BasicInfoDBOperateThread::saveAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId)
{
    emit signal_saveAgentSessionId(strSessionId, strAgentSessionId);
}

void BasicInfoDBOperateThread::saveChatSumAgentSession(const QString &strAgentSessionId)
{
    emit signal_saveChatSumAgentSession(strAgentSessionId);
}

void BasicInfoDBOperateThread::saveCommentAgentSession(const QString &strAgentSessionId)
{
    emit signal_saveCommentAgentSession(strAgentSessionId);
}

void BasicInfoDBOperateThread::saveDingMsg(const DingMsgData &data)
{
    emit signal_saveDingMsg(data);
}

void BasicInfoDBOperateThread::updateDingMsg(const DingMsgData &data)
{
    emit signal_updateDingMsg(data);
}

void BasicInfoDBOperateThread::updateReplyCountSeq(qlonglong nMaxSeq, const QString &strSessionId)
{
    emit signal_updateReplyCountSeq(nMaxSeq, strSessionId);
}

void BasicInfoDBOperateThread::updateReadSeq(qlonglong nReadSeq, const QString &strSessionId)
{
    emit signal_updateReadSeq(nReadSeq, strSessionId);
}

void BasicInfoDBOperateThread::updateConfirm(const QString &unAckJidList, const QString &ackJidList,
                                             const QString &strSessionId)
{
    emit signal_updateConfirm(unAckJidList, ackJidList, strSessionId);
}

void BasicInfoDBOperateThread::updateAtReply(bool bReaded, const QString &strSessionId)
{
    emit signal_updateAtReply(bReaded, strSessionId);
}

void BasicInfoDBOperateThread::updateRplyed(bool bReplyed, const QString &strSessionId)
{
    emit signal_updateRplyed(bReplyed, strSessionId);
}

void BasicInfoDBOperateThread::updateCategory(bool bCategory, const QString &strSessionId)
{
    emit signal_updateCategory(bCategory, strSessionId);
}

void BasicInfoDBOperateThread::saveFileInfo(const QString &strFileId, const QString &strFilePath)
{
    emit signal_saveFileInfo(strFileId, strFilePath);
}

void BasicInfoDBOperateThread::deleteFileInfo(const QString &strFileId)
{
    emit signal_deleteFileInfo(strFileId);
}

void BasicInfoDBOperateThread::updateDingMsgLastTime(const QString &strLastTime)
{
    emit signal_updateDingMsgLastTime(strLastTime);
}

void BasicInfoDBOperateThread::slot_checkMessageDB()
{
    QMutexLocker locker(&m_mutex);
    emit signal_checkMessageDBResult(DB::probeWrite());
}

void BasicInfoDBOperateThread::slot_batchSaveFriendInfoList(const QList<FriendData> &listFrddata)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFriend::batchSaveFriendInfoList(listFrddata);
}

void BasicInfoDBOperateThread::slot_delFriendInfoByJid(const QString &myjid, const QString &frdjid, bool bInnerFriend)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFriend::delFriendInfoByJid(myjid, frdjid, bInnerFriend);
}

void BasicInfoDBOperateThread::slot_updateFriendFirstNamePY(const QMap<QString, QString> &mapData)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFriend::updateFriendFirstNamePY(mapData);
}

void BasicInfoDBOperateThread::slot_updateFriendMysetName(const QString &strJid, const QString &strMysetName,
                                                          const QString &strMysetNamePY)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFriend::updateFriendMysetName(strJid, strMysetName, strMysetNamePY);
}

void BasicInfoDBOperateThread::slot_updateFriendPhotoName(const QString &strJid, const QString &strPhotoName)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFriend::updateFriendPhotoName(strJid, strPhotoName);
}

void BasicInfoDBOperateThread::slot_saveGroup(const CRosterInfoData &groupData)
{
    QMutexLocker locker(&m_mutex);
    DBGroup::saveGroup(groupData);
}

void BasicInfoDBOperateThread::slot_saveOutsideFriendGroup(const CRosterInfoData &groupData)
{
    QMutexLocker locker(&m_mutex);
    DBGroup::saveOutsideFriendGroup(groupData);
}

void BasicInfoDBOperateThread::slot_delGroupById(const QString &strGroupId)
{
    QMutexLocker locker(&m_mutex);
    DBGroup::delGroupById(strGroupId);
}

void BasicInfoDBOperateThread::slot_delOutsideFriendGroupById(const QString &strGroupId)
{
    QMutexLocker locker(&m_mutex);
    DBGroup::delOutsideFriendGroupById(strGroupId);
}

void BasicInfoDBOperateThread::slot_updateGroup(const QString &strGroupId, const QString &strGroupName)
{
    QMutexLocker locker(&m_mutex);
    DBGroup::updateGroup(strGroupId, strGroupName);
}

void BasicInfoDBOperateThread::slot_updateOutsideFriendGroup(const QString &strGroupId, const QString &strGroupName)
{
    QMutexLocker locker(&m_mutex);
    DBGroup::updateOutsideFriendGroup(strGroupId, strGroupName);
}

void BasicInfoDBOperateThread::slot_saveGroupFriendVersion(const QString &strMyJid, const QString &strVersion)
{
    QMutexLocker locker(&m_mutex);
    DBGroup::saveGroupFriendVersion(strMyJid, strVersion);
}

void BasicInfoDBOperateThread::slot_saveOutsideGroupFriendVersion(const QString &strMyJid, const QString &strVersion)
{
    QMutexLocker locker(&m_mutex);
    DBGroup::saveOutsideGroupFriendVersion(strMyJid, strVersion);
}

void BasicInfoDBOperateThread::slot_getGroupVersionInfo(const QString &strMyJid)
{
    QMutexLocker locker(&m_mutex);
    const QList<GroupData> listInnerGroup = DBGroup::getAllGroup();
    const QList<GroupData> listOutGroup = DBGroup::getAllOutsideFriendGroup();
    const int nInnerVersion = DBGroup::getGroupFriendVersion(strMyJid).toInt();
    const int nOutVersion = DBGroup::getOutsideGroupFriendVersion(strMyJid).toInt();
    emit signal_getGroupVersionInfoResult(listInnerGroup, listOutGroup, nInnerVersion, nOutVersion);
}

void BasicInfoDBOperateThread::slot_batchSaveLatestFriend(const QList<DBFriendData> &listLatestData)
{
    QMutexLocker locker(&m_mutex);
    DBLatestFriend::batchSaveLatestFriend(listLatestData);
}

void BasicInfoDBOperateThread::slot_delLatestFriend(const QString &myjid, const QString &frdjid)
{
    QMutexLocker locker(&m_mutex);
    DBLatestFriend::delLatestFriend(myjid, frdjid);
}

void BasicInfoDBOperateThread::slot_delAllLatestFriend(const QString &jid)
{
    QMutexLocker locker(&m_mutex);
    DBLatestFriend::delAllLatestFriend(jid);
}

void BasicInfoDBOperateThread::slot_updateLatestMsg(const QString &strContactJid, const QString &strLastContent,
                                                    const QString &strLastTime)
{
    QMutexLocker locker(&m_mutex);
    DBLatestFriend::updateLatestMsg(strContactJid, strLastContent, strLastTime);
}

void BasicInfoDBOperateThread::slot_getLatestSessionTime()
{
    QMutexLocker locker(&m_mutex);
    emit signal_getSessionTimeResult(DBLatestFriend::getLatestSessionTime(true));
}

void BasicInfoDBOperateThread::slot_searchLatestFriend(const QString &strText)
{
    QMutexLocker locker(&m_mutex);
    emit signal_getLatestFriendDataResult(DBLatestFriend::searchLatestFriend(strText, true));
}

void BasicInfoDBOperateThread::slot_batchSaveUnCloseSession(const QList<DBFriendData> &listSessionData)
{
    QMutexLocker locker(&m_mutex);
    DBLatestFriend::batchSaveUnCloseSession(listSessionData);
}

void BasicInfoDBOperateThread::slot_SaveUnCloseSessionListOrder(const QString &strUserID,
                                                                const QString &strSessionListOrder)
{
    QMutexLocker locker(&m_mutex);
    DBLatestFriend::SaveUnCloseSessionListOrder(strUserID, strSessionListOrder);
}

void BasicInfoDBOperateThread::slot_UpdateServiceNumSessionIsFold(const QString &strJID, bool bIsFold)
{
    QMutexLocker locker(&m_mutex);
    DBLatestFriend::UpdateServiceNumSessionIsFold(strJID, bIsFold);
}

void BasicInfoDBOperateThread::slot_updateSessionTopStatus(const QString &strJID, bool bIsTop, bool bIsServer)
{
    QMutexLocker locker(&m_mutex);
    DBLatestFriend::updateSessionTopStatus(strJID, bIsTop, bIsServer);
}

void BasicInfoDBOperateThread::slot_updateSessionAttachGroup(const QString &strSessionJID, const QString &strGroupID)
{
    QMutexLocker locker(&m_mutex);
    DBLatestFriend::updateSessionAttachGroup(strSessionJID, strGroupID);
}

void BasicInfoDBOperateThread::slot_deleteLocalSession(const QString &strJID)
{
    QMutexLocker locker(&m_mutex);
    DBLatestFriend::deleteLocalSession(strJID);
}

void BasicInfoDBOperateThread::slot_deleteLocalAllSession()
{
    QMutexLocker locker(&m_mutex);
    DBLatestFriend::deleteLocalAllSession();
}

void BasicInfoDBOperateThread::slot_getUnCloseSessionData(const QStringList &listNoMetion)
{
    QMutexLocker locker(&m_mutex);
    const QList<DBFriendData> listNormal = DBLatestFriend::getNormalUnCloseSession(listNoMetion);
    const QList<DBFriendData> listNoMetionSession = DBLatestFriend::getNoMetionSession(listNoMetion);
    const QList<DBFriendData> listInFold = DBLatestFriend::getInFoldServerSession();
    emit signal_getUnCloseSessionDataResult(listNormal, listNoMetionSession, listInFold);
}

void BasicInfoDBOperateThread::slot_saveLoginAccount(const DBLoginData &lgData)
{
    QMutexLocker locker(&m_mutex);
    DBLoginInfo::saveLoginAccount(lgData);
}

void BasicInfoDBOperateThread::slot_delLoginAccount(const QString &account)
{
    QMutexLocker locker(&m_mutex);
    DBLoginInfo::delLoginAccount(account);
}

void BasicInfoDBOperateThread::slot_upDateAutoLogin(const QString &strUserID, int nIsAutoLogin)
{
    QMutexLocker locker(&m_mutex);
    DBLoginInfo::upDateAutoLogin(strUserID, nIsAutoLogin);
}

void BasicInfoDBOperateThread::slot_upDatePhotoUrl(const QString &strUserID, const QString &strPhotoUrl)
{
    QMutexLocker locker(&m_mutex);
    DBLoginInfo::upDatePhotoUrl(strUserID, strPhotoUrl);
}

void BasicInfoDBOperateThread::slot_updateLoginPassWord(const QString &strUser, const QString &strPassWord)
{
    QMutexLocker locker(&m_mutex);
    DBLoginInfo::updateLoginPassWord(strUser, strPassWord);
}

void BasicInfoDBOperateThread::slot_deleteLoginPassWord(const QString &strUserID)
{
    QMutexLocker locker(&m_mutex);
    DBLoginInfo::deleteLoginPassWord(strUserID);
}

void BasicInfoDBOperateThread::slot_saveSericeNum(const DBServiceData &serviceData)
{
    QMutexLocker locker(&m_mutex);
    DBServiceNumber::saveSericeNum(serviceData);
}

void BasicInfoDBOperateThread::slot_saveLocalServiceNumberData(const DBServiceData &serviceData)
{
    QMutexLocker locker(&m_mutex);
    DBServiceNumber::saveLocalServiceNumberData(serviceData);
}

void BasicInfoDBOperateThread::slot_delSericeNum(const QStringList &listServiceCode)
{
    QMutexLocker locker(&m_mutex);
    DBServiceNumber::delSericeNum(listServiceCode);
}

void BasicInfoDBOperateThread::slot_saveServiceVersion(const QString &strMyJid, const QString &strVersion)
{
    QMutexLocker locker(&m_mutex);
    DBServiceNumber::saveServiceVersion(strMyJid, strVersion);
}

void BasicInfoDBOperateThread::slot_saveWorkBenchMenuTree(const DBMenuTreeData &data, const QString &strFunctionId)
{
    QMutexLocker locker(&m_mutex);
    DBWorkBench::saveWorkBenchMenuTree(data, strFunctionId);
}

void BasicInfoDBOperateThread::slot_saveWorkBenchFunctionVersion(const QString &strFunctionId,
                                                                 const QString &strVersion)
{
    QMutexLocker locker(&m_mutex);
    DBWorkBench::saveWorkBenchFunctionVersion(strFunctionId, strVersion);
}

void BasicInfoDBOperateThread::slot_saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData> &listDBdata,
                                                                    const QString &strFunctionId,
                                                                    const QString &strVersion)
{
    QMutexLocker locker(&m_mutex);
    DBWorkBench::saveWorkBenchMenuTreeAndVersion(listDBdata, strFunctionId, strVersion);
}

void BasicInfoDBOperateThread::slot_DeleteCloudFileLocalPath(const QString &strCloudFileID)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::DeleteCloudFileLocalPath(strCloudFileID);
}

void BasicInfoDBOperateThread::slot_DeleteShareFileLocalPath(const QString &strShareFileID)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::DeleteShareFileLocalPath(strShareFileID);
}

void BasicInfoDBOperateThread::slot_SaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::SaveFileDisplayStatusInfo(strMsgID, strStatus);
}

void BasicInfoDBOperateThread::slot_SaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::SaveFileStatus(strFileID, iStatusIndex, iStatus);
}

void BasicInfoDBOperateThread::slot_SaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl,
                                                         const QString &strPicUrl, const QString &strVideoName,
                                                         const QString &strPicName, const QString &nDuration)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::SaveVideoMessageInfo(strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName, nDuration);
}

void BasicInfoDBOperateThread::slot_updateMuc(const QString &jid, const MucData &mucData)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMuc(jid, mucData);
}

void BasicInfoDBOperateThread::slot_saveMucMember(const QString &roomJid, const QList<MucMemberData> &dataList)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::saveMucMember(roomJid, dataList);
}

void BasicInfoDBOperateThread::slot_deleteMucMember(const QString &roomJid, const QString &memberJid)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::deleteMucMember(roomJid, memberJid);
}

void BasicInfoDBOperateThread::slot_batchDeleteMucMember(const QString &roomJid, const QStringList &listMemberJid)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::batchDeleteMucMember(roomJid, listMemberJid);
}

void BasicInfoDBOperateThread::slot_deleteMuc(const QString &roomJid)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::deleteMuc(roomJid);
}

void BasicInfoDBOperateThread::slot_updateMucClassify(const QString &strRoomJid, MucData::MucClassify classify)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMucClassify(strRoomJid, classify);
}

void BasicInfoDBOperateThread::slot_updateMucManager(const QString &strRoomJid, const QString &strManagerJid)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMucManager(strRoomJid, strManagerJid);
}

void BasicInfoDBOperateThread::slot_updateMucNotice(const QString &strRoomJid, const QString &strSubject,
                                                    const QString &strContent)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMucNotice(strRoomJid, strSubject, strContent);
}

void BasicInfoDBOperateThread::slot_updateMucVersion(const QString &strRoomJid, const QString &strVersion)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMucVersion(strRoomJid, strVersion);
}

void BasicInfoDBOperateThread::slot_updateMucIsExit(const QString &strRoomJid, const QString &strExist)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMucIsExit(strRoomJid, strExist);
}

void BasicInfoDBOperateThread::slot_updateMucHeadImage(const QString &strRoomJid, const QString &strHeadPath)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMucHeadImage(strRoomJid, strHeadPath);
}

void BasicInfoDBOperateThread::slot_updateMuSignature(const QString &strRoomJid, const QString &strFriendJid,
                                                      const QString &strMucSign, const QString &strMucSignPY)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMuSignature(strRoomJid, strFriendJid, strMucSign, strMucSignPY);
}

void BasicInfoDBOperateThread::slot_updateMuSignatureList(const QString &roomJid, const QMap<QString,
                                                          MucMemberSignatureData> &updateSignatureMap)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMuSignatureList(roomJid, updateSignatureMap);
}

void BasicInfoDBOperateThread::slot_updateMucIsOpenBarCode(const QString &strRoomJid, bool bOpen)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMucIsOpenBarCode(strRoomJid, bOpen);
}

void BasicInfoDBOperateThread::slot_updateMucIsOpenJoinValidate(const QString &strRoomJid, bool bOpen)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMucIsOpenJoinValidate(strRoomJid, bOpen);
}

void BasicInfoDBOperateThread::slot_updateMucIsOpenWaterMark(const QString &strRoomJid, bool bOpen)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMucIsOpenWaterMark(strRoomJid, bOpen);
}

void BasicInfoDBOperateThread::slot_updateMucIsChatDisable(const QString &strRoomJid, bool bChatDisable)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateMucIsChatDisable(strRoomJid, bChatDisable);
}

void BasicInfoDBOperateThread::slot_updateSubOwners(const QString &strRoomJid, const QStringList &subOwnerList)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateSubOwners(strRoomJid, subOwnerList);
}

void BasicInfoDBOperateThread::slot_saveRoomIdVersion(const QString &strMyJid, const QString &strVersion)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::saveRoomIdVersion(strMyJid, strVersion);
}

void BasicInfoDBOperateThread::slot_updateRoomNumberEnableSearch(const QString &strRoomId, bool bSearchEnable)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateRoomNumberEnableSearch(strRoomId, bSearchEnable);
}

void BasicInfoDBOperateThread::slot_updateRoomOwnerAtAll(const QString &strRoomId, bool bOpen)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateRoomOwnerAtAll(strRoomId, bOpen);
}

void BasicInfoDBOperateThread::slot_updateLargRoomType(const QString &strRoomId, int nRoomType, int nMaxUsers)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateLargRoomType(strRoomId, nRoomType, nMaxUsers);
}

void BasicInfoDBOperateThread::slot_updateRoomRemarks(const QString &strRoomJid, const QString &strRoomRemarks,
                                                      const QString &strRoomRemarksPY)
{
    QMutexLocker locker(&m_mutex);
    DBMuc::updateRoomRemarks(strRoomJid, strRoomRemarks, strRoomRemarksPY);
}

void BasicInfoDBOperateThread::slot_getAllMyLocalMucData(bool bSort)
{
    QMutexLocker locker(&m_mutex);
    const QList<MucData> listMucData = DBMuc::getAllMyLocalMucData(true, bSort);
    if (bSort)
        emit signal_getAllMyLocalMucDataOrderSortResult(listMucData);
    else
        emit signal_getAllMyLocalMucDataResult(listMucData);
}

void BasicInfoDBOperateThread::slot_searchLocalMucDataByMember(const QString &strText)
{
    QMutexLocker locker(&m_mutex);
    emit signal_searchLocalMucDataByMemberResult(strText, DBMuc::searchLocalMucDataByMember(strText, true));
}

void BasicInfoDBOperateThread::slot_getRoomMemberByJid(const QString &roomJid)
{
    QMutexLocker locker(&m_mutex);
    emit signal_getLocalRoomMembersDataResult(roomJid, DBMuc::getRoomMemberByJid(roomJid, true));
}

void BasicInfoDBOperateThread::slot_updateNotice(const QString &strRoomJid, const NoticeData &noticedata)
{
    QMutexLocker locker(&m_mutex);
    DBRoomNotice::updateNotice(strRoomJid, noticedata);
}

void BasicInfoDBOperateThread::slot_saveDeletedFriend(const QString &jid)
{
    QMutexLocker locker(&m_mutex);
    DBDeletedFriend::saveDeletedFriend(jid);
}

void BasicInfoDBOperateThread::slot_deleteFromTable(const QString &myjid, const QString &frdjid)
{
    QMutexLocker locker(&m_mutex);
    DBDeletedFriend::deleteFromTable(myjid, frdjid);
}

void BasicInfoDBOperateThread::slot_saveLocalFileInfo(const LocalFileData &localFileData)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::saveLocalFileInfo(localFileData);
}

void BasicInfoDBOperateThread::slot_deleteLocalFileInfo(const QString &strLocalFilePath, const QString &strFileTime)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::deleteLocalFileInfo(strLocalFilePath, strFileTime);
}

void BasicInfoDBOperateThread::slot_saveResumeFileInfo(const QString &strFileID, const QString &strFilePath)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::saveResumeFileInfo(strFileID, strFilePath);
}

void BasicInfoDBOperateThread::slot_deleteResumeFileInfo(const QString &strFileID)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::deleteResumeFileInfo(strFileID);
}

void BasicInfoDBOperateThread::slot_saveCloudFileLocalPath(const QString &strCloudFileID, const QString &strLocalPath)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::saveCloudFileLocalPath(strCloudFileID, strLocalPath);
}

void BasicInfoDBOperateThread::slot_saveShareFileLocalPath(const QString &strShareFileID, const QString &strLocalPath)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::saveShareFileLocalPath(strShareFileID, strLocalPath);
}

void BasicInfoDBOperateThread::slot_saveFileRecevieStatus(const QString &strFileID, const QString &strStatus)
{
    QMutexLocker locker(&m_mutex);
    DBLocalFileInfo::saveFileRecevieStatus(strFileID, strStatus);
}

void BasicInfoDBOperateThread::slot_batchSaveIntelligentAppList(const QString &strRoleId,
                                                                const QList<DBApplicationDataNew> &appDataList,
                                                                const QString &strSysVersion,
                                                                const QString &strUserVersion)
{
    QMutexLocker locker(&m_mutex);
    DBApplication::batchSaveIntelligentAppList(strRoleId, appDataList, strSysVersion, strUserVersion);
}

void BasicInfoDBOperateThread::slot_batchSaveAllCenterAppList(const QList<DBApplicationDataNew> &appDataList,
                                                              const QList<DBApplicationDataNew> &delAppDataList,
                                                              const QString &strAllCenterVersion)
{
    QMutexLocker locker(&m_mutex);
    DBApplication::batchSaveAllCenterAppList(appDataList, delAppDataList, strAllCenterVersion);
}

void BasicInfoDBOperateThread::slot_batchSavePopularAppList(const QList<DBApplicationDataNew> &appDataList,
                                                            const QString &strPopularVersion)
{
    QMutexLocker locker(&m_mutex);
    DBApplication::batchSavePopularAppList(appDataList, strPopularVersion);
}

void BasicInfoDBOperateThread::slot_batchSaveRoleCenterAppList(const QString &strRoleId,
                                                               const QList<DBApplicationDataNew> &appDataList,
                                                               const QList<DBApplicationDataNew> &delAppDataList,
                                                               const QString &strCenterVersion)
{
    QMutexLocker locker(&m_mutex);
    DBApplication::batchSaveRoleCenterAppList(strRoleId, appDataList, delAppDataList, strCenterVersion);
}

void BasicInfoDBOperateThread::slot_batchSaveRecommendAppList(const QString &strRoleId,
                                                              const QList<DBApplicationDataNew> &appDataList,
                                                              const QList<DBApplicationDataNew> &delAppDataList,
                                                              const QString &strRecommendVersion)
{
    QMutexLocker locker(&m_mutex);
    DBApplication::batchSaveRecommendAppList(strRoleId, appDataList, delAppDataList, strRecommendVersion);
}

void BasicInfoDBOperateThread::slot_updateApplicationTip(const QString &strRoleId, const QString &strAppCode,
                                                         bool bIsTip)
{
    QMutexLocker locker(&m_mutex);
    DBApplication::updateApplicationTip(strRoleId, strAppCode, bIsTip);
}

void BasicInfoDBOperateThread::slot_updateApplication(const QString &strAppCode, bool bIsTip)
{
    QMutexLocker locker(&m_mutex);
    DBApplication::updateApplication(strAppCode, bIsTip);
}

void BasicInfoDBOperateThread::slot_saveApplicationTaskList(const QMap<QString, QString> &mapAppTaskList)
{
    QMutexLocker locker(&m_mutex);
    DBApplication::saveApplicationTaskList(mapAppTaskList);
}

void BasicInfoDBOperateThread::slot_delApplicationTaskList(const QStringList &appTaskList)
{
    QMutexLocker locker(&m_mutex);
    DBApplication::delApplicationTaskList(appTaskList);
}

void BasicInfoDBOperateThread::slot_updateEmoVersion(int nType, const QString &strVersion)
{
    QMutexLocker locker(&m_mutex);
    if (nType == 0)
        DBCloudImg::updateCloudImgVersion(strVersion);
    else
        DBCloudImg::updatePromotionImgVersion(strVersion);
}

void BasicInfoDBOperateThread::slot_saveBatchBlackList(const QList<FriendData> &datalist)
{
    QMutexLocker locker(&m_mutex);
    DBBlackList::saveBatchBlackList(datalist);
}

void BasicInfoDBOperateThread::slot_deleteBlackListById(const QStringList &strlistUids)
{
    QMutexLocker locker(&m_mutex);
    DBBlackList::deleteBlackListById(strlistUids);
}

void BasicInfoDBOperateThread::slot_updateTimeAndJids(const QString &strMyJid, const QString &strLastTime,
                                                      const QString &strConcernedJids)
{
    QMutexLocker locker(&m_mutex);
    DBConcernJidList::updateTimeAndJids(strMyJid, strLastTime, strConcernedJids);
}

void BasicInfoDBOperateThread::slot_updateLatestSessionSettingTime(const QString &strLatestTime)
{
    QMutexLocker locker(&m_mutex);
    DBLastTime::updateLatestSessionSettingTime(strLatestTime);
}

void BasicInfoDBOperateThread::slot_updateLatestGroupTime(const QString &strLatestTime)
{
    QMutexLocker locker(&m_mutex);
    DBLastTime::updateLatestGroupTime(strLatestTime);
}

void BasicInfoDBOperateThread::slot_saveMyFavRoomsVersion(qlonglong nVersion)
{
    QMutexLocker locker(&m_mutex);
    DBLastTime::saveMyFavRoomsVersion(nVersion);
}

void BasicInfoDBOperateThread::slot_saveMyBlackListVersion(qlonglong nVersion)
{
    QMutexLocker locker(&m_mutex);
    DBLastTime::saveMyBlackListVersion(nVersion);
}

void BasicInfoDBOperateThread::slot_saveChannel(const CSChannelData &channelData)
{
    QMutexLocker locker(&m_mutex);
    DBChannel::saveChannel(channelData);
}

void BasicInfoDBOperateThread::slot_saveQuickReply(const CstSrvQukRplyData &qukRplyData)
{
    QMutexLocker locker(&m_mutex);
    DBChannel::saveQuickReply(qukRplyData);
}

void BasicInfoDBOperateThread::slot_deleteQuickReply(const QString &qukRplyId)
{
    QMutexLocker locker(&m_mutex);
    DBChannel::deleteQuickReply(qukRplyId);
}

void BasicInfoDBOperateThread::slot_saveChannelTopList(const QString &strUserID, const QString &channelTopList)
{
    QMutexLocker locker(&m_mutex);
    DBChannel::saveChannelTopList(strUserID, channelTopList);
}

void BasicInfoDBOperateThread::slot_saveVersion(const QString &strJid, const QString &strKind, const QString &version)
{
    QMutexLocker locker(&m_mutex);
    DBChannel::saveChatAndQuickVersion(strJid, strKind, version);
}

void BasicInfoDBOperateThread::slot_saveChannelQuickReply(const CstSrvQukRplyData &qukRplyData)
{
    QMutexLocker locker(&m_mutex);
    DBChannelQuickRply::saveChannelQuickReply(qukRplyData);
}

void BasicInfoDBOperateThread::slot_deleteChannelQuickReply(const QString &qukRplyId)
{
    QMutexLocker locker(&m_mutex);
    DBChannelQuickRply::deleteChannelQuickReply(qukRplyId);
}

void BasicInfoDBOperateThread::slot_saveChatSum(const ChatSummaryData &qukRplyData)
{
    QMutexLocker locker(&m_mutex);
    DBChatSummary::saveChatSum(qukRplyData);
}

void BasicInfoDBOperateThread::slot_deleteChatSum(const QString &qukRplyId)
{
    QMutexLocker locker(&m_mutex);
    DBChatSummary::deleteChatSum(qukRplyId);
}

void BasicInfoDBOperateThread::slot_saveAgentInfoList(const QList<AgentData> &listAgentData)
{
    QMutexLocker locker(&m_mutex);
    DBAgentInfo::saveChannel(listAgentData);
}

void BasicInfoDBOperateThread::slot_saveAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBAgentSession::saveAgentSessionId(strSessionId, strAgentSessionId);
}

void BasicInfoDBOperateThread::slot_saveChatSumAgentSession(const QString &strAgentSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBChatSum::saveChatSumAgentSession(strAgentSessionId);
}

void BasicInfoDBOperateThread::slot_saveCommentAgentSession(const QString &strAgentSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBCommentAgent::saveCommentAgentSession(strAgentSessionId);
}

void BasicInfoDBOperateThread::slot_saveDingMsg(const DingMsgData &data)
{
    QMutexLocker locker(&m_mutex);
    DBDingMsg::saveDingMsg(data);
}

void BasicInfoDBOperateThread::slot_updateDingMsg(const DingMsgData &data)
{
    QMutexLocker locker(&m_mutex);
    DBDingMsg::updateDingMsg(data);
}

void BasicInfoDBOperateThread::slot_updateReplyCountSeq(qlonglong nMaxSeq, const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDingMsg::updateReplyCountSeq(nMaxSeq, strSessionId);
}

void BasicInfoDBOperateThread::slot_updateReadSeq(qlonglong nReadSeq, const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDingMsg::updateReadSeq(nReadSeq, strSessionId);
}

void BasicInfoDBOperateThread::slot_updateConfirm(const QString &unAckJidList, const QString &ackJidList,
                                                  const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDingMsg::updateConfirm(unAckJidList, ackJidList, strSessionId);
}

void BasicInfoDBOperateThread::slot_updateAtReply(bool bReaded, const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDingMsg::updateAtReply(bReaded, strSessionId);
}

void BasicInfoDBOperateThread::slot_updateRplyed(bool bReplyed, const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDingMsg::updateRplyed(bReplyed, strSessionId);
}

void BasicInfoDBOperateThread::slot_updateCategory(bool bCategory, const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBDingMsg::updateCategory(bCategory, strSessionId);
}

void BasicInfoDBOperateThread::slot_saveFileInfo(const QString &strFileId, const QString &strFilePath)
{
    QMutexLocker locker(&m_mutex);
    DBDingMsg::saveFileInfo(strFileId, strFilePath);
}

void BasicInfoDBOperateThread::slot_deleteFileInfo(const QString &strFileId)
{
    QMutexLocker locker(&m_mutex);
    DBDingMsg::deleteFileInfo(strFileId);
}

void BasicInfoDBOperateThread::slot_updateDingMsgLastTime(const QString &strLastTime)
{
    QMutexLocker locker(&m_mutex);
    DBDingLastTime::updateLastTime(strLastTime);
}
