#pragma once
// The basic-info database worker. The managers hand it their writes to
// "basicInfo.db" (and a few reads whose results it signals) from any thread;
// each request runs later, one after another in the order made, on the
// worker's own thread and that thread's pooled connection.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "db/contacts/DBApplication.h"
#include "db/contacts/DBBlackList.h"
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
#include "records/AgentData.h"
#include "records/CServiceNumData.h"
#include "records/ChatSummaryData.h"
#include "records/DBApplicationDataNew.h"
#include "records/DBFriendData.h"
#include "records/DBLoginData.h"
#include "records/DBMenuTreeData.h"
#include "records/DingMsgData.h"
#include "records/FriendData.h"
#include "records/GroupData.h"
#include "records/LocalFileData.h"
#include "records/MucData.h"
#include "records/MucMemberSignatureData.h"
#include "records/NoticeData.h"

class BasicInfoDBOperateThread : public QObject, public DBWorkerThread
{
    Q_OBJECT

public:
    BasicInfoDBOperateThread();
    ~BasicInfoDBOperateThread() override;

    // The worker the host context holds (made there on the first request);
    // null without a host context.
    static BasicInfoDBOperateThread *getInstance();
    // The creator the host context makes its worker with.
    static BasicInfoDBOperateThread *create();

    // Requests, one DB_REQUEST each: the method callers use, its signal, and
    // the slot that runs the table call on the worker's thread.
    DB_REQUEST_OWN_SLOT(checkMessageDB, (), ())
    DB_REQUEST(batchSaveFriendInfoList, DBLocalFriend::batchSaveFriendInfoList, (const QList<FriendData> &listFrddata),
               (listFrddata))
    DB_REQUEST(delFriendInfoByJid, DBLocalFriend::delFriendInfoByJid,
               (const QString &myjid, const QString &frdjid, bool bInnerFriend),
               (myjid, frdjid, bInnerFriend))
    DB_REQUEST(updateFriendFirstNamePY, DBLocalFriend::updateFriendFirstNamePY, (const QMap<QString, QString> &mapData),
               (mapData))
    DB_REQUEST(updateFriendMysetName, DBLocalFriend::updateFriendMysetName,
               (const QString &strJid, const QString &strMysetName, const QString &strMysetNamePY),
               (strJid, strMysetName, strMysetNamePY))
    DB_REQUEST(updateFriendPhotoName, DBLocalFriend::updateFriendPhotoName,
               (const QString &strJid, const QString &strPhotoName),
               (strJid, strPhotoName))
    DB_REQUEST(saveGroup, DBGroup::saveGroup, (const CRosterInfoData &groupData), (groupData))
    DB_REQUEST(saveOutsideFriendGroup, DBGroup::saveOutsideFriendGroup, (const CRosterInfoData &groupData), (groupData))
    DB_REQUEST(batchSaveGroupList, DBGroup::batchSaveGroupList,
               (const QList<CRosterInfoData> &groupList, const QList<CRosterInfoData> &outsideGroupList),
               (groupList, outsideGroupList))
    DB_REQUEST(delGroupById, DBGroup::delGroupById, (const QString &strGroupId), (strGroupId))
    DB_REQUEST(delOutsideFriendGroupById, DBGroup::delOutsideFriendGroupById, (const QString &strGroupId), (strGroupId))
    DB_REQUEST(updateGroup, DBGroup::updateGroup, (const QString &strGroupId, const QString &strGroupName),
               (strGroupId, strGroupName))
    DB_REQUEST(updateOutsideFriendGroup, DBGroup::updateOutsideFriendGroup,
               (const QString &strGroupId, const QString &strGroupName),
               (strGroupId, strGroupName))
    DB_REQUEST(saveGroupFriendVersion, DBGroup::saveGroupFriendVersion,
               (const QString &strMyJid, const QString &strVersion),
               (strMyJid, strVersion))
    DB_REQUEST(saveOutsideGroupFriendVersion, DBGroup::saveOutsideGroupFriendVersion,
               (const QString &strMyJid, const QString &strVersion),
               (strMyJid, strVersion))
    DB_REQUEST_OWN_SLOT(getGroupVersionInfo, (const QString &strMyJid), (strMyJid))
    DB_REQUEST(batchSaveLatestFriend, DBLatestFriend::batchSaveLatestFriend,
               (const QList<DBFriendData> &listLatestData),
               (listLatestData))
    DB_REQUEST(delLatestFriend, DBLatestFriend::delLatestFriend, (const QString &myjid, const QString &frdjid),
               (myjid, frdjid))
    DB_REQUEST(delAllLatestFriend, DBLatestFriend::delAllLatestFriend, (const QString &jid), (jid))
    DB_REQUEST(updateLatestMsg, DBLatestFriend::updateLatestMsg,
               (const QString &strContactJid, const QString &strLastContent, const QString &strLastTime),
               (strContactJid, strLastContent, strLastTime))
    DB_REQUEST_OWN_SLOT(getLatestSessionTime, (), ())
    DB_REQUEST_OWN_SLOT(searchLatestFriend, (const QString &strText), (strText))
    DB_REQUEST(batchSaveUnCloseSession, DBLatestFriend::batchSaveUnCloseSession,
               (const QList<DBFriendData> &listSessionData),
               (listSessionData))
    DB_REQUEST(SaveUnCloseSessionListOrder, DBLatestFriend::SaveUnCloseSessionListOrder,
               (const QString &strUserID, const QString &strSessionListOrder),
               (strUserID, strSessionListOrder))
    DB_REQUEST(UpdateServiceNumSessionIsFold, DBLatestFriend::UpdateServiceNumSessionIsFold,
               (const QString &strJID, bool bIsFold),
               (strJID, bIsFold))
    DB_REQUEST(updateSessionTopStatus, DBLatestFriend::updateSessionTopStatus,
               (const QString &strJID, bool bIsTop, bool bIsServer),
               (strJID, bIsTop, bIsServer))
    DB_REQUEST(updateSessionAttachGroup, DBLatestFriend::updateSessionAttachGroup,
               (const QString &strSessionJID, const QString &strGroupID),
               (strSessionJID, strGroupID))
    DB_REQUEST(deleteLocalSession, DBLatestFriend::deleteLocalSession, (const QString &strJID), (strJID))
    DB_REQUEST(deleteLocalAllSession, DBLatestFriend::deleteLocalAllSession, (), ())
    DB_REQUEST_OWN_SLOT(getUnCloseSessionData, (const QStringList &listNoMetion), (listNoMetion))
    DB_REQUEST(saveLoginAccount, DBLoginInfo::saveLoginAccount, (const DBLoginData &lgData), (lgData))
    DB_REQUEST(delLoginAccount, DBLoginInfo::delLoginAccount, (const QString &account), (account))
    DB_REQUEST(upDateAutoLogin, DBLoginInfo::upDateAutoLogin, (const QString &strUserID, int nIsAutoLogin),
               (strUserID, nIsAutoLogin))
    DB_REQUEST(upDatePhotoUrl, DBLoginInfo::upDatePhotoUrl, (const QString &strUserID, const QString &strPhotoUrl),
               (strUserID, strPhotoUrl))
    DB_REQUEST(updateLoginPassWord, DBLoginInfo::updateLoginPassWord,
               (const QString &strUser, const QString &strPassWord),
               (strUser, strPassWord))
    DB_REQUEST(deleteLoginPassWord, DBLoginInfo::deleteLoginPassWord, (const QString &strUserID), (strUserID))
    DB_REQUEST(saveSericeNum, DBServiceNumber::saveSericeNum, (const DBServiceData &serviceData), (serviceData))
    DB_REQUEST(saveLocalServiceNumberData, DBServiceNumber::saveLocalServiceNumberData,
               (const DBServiceData &serviceData),
               (serviceData))
    DB_REQUEST(delSericeNum, DBServiceNumber::delSericeNum, (const QStringList &listServiceCode), (listServiceCode))
    DB_REQUEST(saveServiceVersion, DBServiceNumber::saveServiceVersion,
               (const QString &strMyJid, const QString &strVersion),
               (strMyJid, strVersion))
    DB_REQUEST(saveWorkBenchMenuTree, DBWorkBench::saveWorkBenchMenuTree,
               (const DBMenuTreeData &data, const QString &strFunctionId),
               (data, strFunctionId))
    DB_REQUEST(saveWorkBenchFunctionVersion, DBWorkBench::saveWorkBenchFunctionVersion,
               (const QString &strFunctionId, const QString &strVersion),
               (strFunctionId, strVersion))
    DB_REQUEST(saveWorkBenchMenuTreeAndVersion, DBWorkBench::saveWorkBenchMenuTreeAndVersion,
               (const QList<DBMenuTreeData> &listDBdata, const QString &strFunctionId, const QString &strVersion),
               (listDBdata, strFunctionId, strVersion))
    DB_REQUEST(DeleteCloudFileLocalPath, DBLocalFileInfo::DeleteCloudFileLocalPath, (const QString &strCloudFileID),
               (strCloudFileID))
    DB_REQUEST(DeleteShareFileLocalPath, DBLocalFileInfo::DeleteShareFileLocalPath, (const QString &strShareFileID),
               (strShareFileID))
    DB_REQUEST(SaveFileDisplayStatusInfo, DBLocalFileInfo::SaveFileDisplayStatusInfo,
               (const QString &strMsgID, const QString &strStatus),
               (strMsgID, strStatus))
    DB_REQUEST(SaveFileStatus, DBLocalFileInfo::SaveFileStatus,
               (const QString &strFileID, int iStatusIndex, int iStatus),
               (strFileID, iStatusIndex, iStatus))
    DB_REQUEST(SaveVideoMessageInfo, DBLocalFileInfo::SaveVideoMessageInfo,
               (const QString &strMsgID, const QString &strVideoUrl, const QString &strPicUrl,
                const QString &strVideoName, const QString &strPicName, const QString &nDuration),
               (strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName, nDuration))
    DB_REQUEST(updateMuc, DBMuc::updateMuc, (const QString &jid, const MucData &mucData), (jid, mucData))
    DB_REQUEST(saveMucMember, DBMuc::saveMucMember, (const QString &roomJid, const QList<MucMemberData> &dataList),
               (roomJid, dataList))
    DB_REQUEST(deleteMucMember, DBMuc::deleteMucMember, (const QString &roomJid, const QString &memberJid),
               (roomJid, memberJid))
    DB_REQUEST(batchDeleteMucMember, DBMuc::batchDeleteMucMember,
               (const QString &roomJid, const QStringList &listMemberJid),
               (roomJid, listMemberJid))
    DB_REQUEST(deleteMuc, DBMuc::deleteMuc, (const QString &roomJid), (roomJid))
    DB_REQUEST(updateMucClassify, DBMuc::updateMucClassify, (const QString &strRoomJid, MucData::MucClassify classify),
               (strRoomJid, classify))
    DB_REQUEST(updateMucManager, DBMuc::updateMucManager, (const QString &strRoomJid, const QString &strManagerJid),
               (strRoomJid, strManagerJid))
    DB_REQUEST(updateMucNotice, DBMuc::updateMucNotice,
               (const QString &strRoomJid, const QString &strSubject, const QString &strContent),
               (strRoomJid, strSubject, strContent))
    DB_REQUEST(updateMucVersion, DBMuc::updateMucVersion, (const QString &strRoomJid, const QString &strVersion),
               (strRoomJid, strVersion))
    DB_REQUEST(updateMucIsExit, DBMuc::updateMucIsExit, (const QString &strRoomJid, const QString &strExist),
               (strRoomJid, strExist))
    DB_REQUEST(updateMucHeadImage, DBMuc::updateMucHeadImage, (const QString &strRoomJid, const QString &strHeadPath),
               (strRoomJid, strHeadPath))
    DB_REQUEST(updateMuSignature, DBMuc::updateMuSignature,
               (const QString &strRoomJid, const QString &strFriendJid, const QString &strMucSign,
                const QString &strMucSignPY),
               (strRoomJid, strFriendJid, strMucSign, strMucSignPY))
    DB_REQUEST(updateMuSignatureList, DBMuc::updateMuSignatureList,
               (const QString &roomJid, const QMap<QString, MucMemberSignatureData> &updateSignatureMap),
               (roomJid, updateSignatureMap))
    DB_REQUEST(updateMucIsOpenBarCode, DBMuc::updateMucIsOpenBarCode, (const QString &strRoomJid, bool bOpen),
               (strRoomJid, bOpen))
    DB_REQUEST(updateMucIsOpenJoinValidate, DBMuc::updateMucIsOpenJoinValidate, (const QString &strRoomJid, bool bOpen),
               (strRoomJid, bOpen))
    DB_REQUEST(updateMucIsOpenWaterMark, DBMuc::updateMucIsOpenWaterMark, (const QString &strRoomJid, bool bOpen),
               (strRoomJid, bOpen))
    DB_REQUEST(updateMucIsChatDisable, DBMuc::updateMucIsChatDisable, (const QString &strRoomJid, bool bChatDisable),
               (strRoomJid, bChatDisable))
    DB_REQUEST(updateSubOwners, DBMuc::updateSubOwners, (const QString &strRoomJid, const QStringList &subOwnerList),
               (strRoomJid, subOwnerList))
    DB_REQUEST(saveRoomIdVersion, DBMuc::saveRoomIdVersion, (const QString &strMyJid, const QString &strVersion),
               (strMyJid, strVersion))
    DB_REQUEST(updateRoomNumberEnableSearch, DBMuc::updateRoomNumberEnableSearch,
               (const QString &strRoomId, bool bSearchEnable),
               (strRoomId, bSearchEnable))
    DB_REQUEST(updateRoomOwnerAtAll, DBMuc::updateRoomOwnerAtAll, (const QString &strRoomId, bool bOpen),
               (strRoomId, bOpen))
    DB_REQUEST(updateLargRoomType, DBMuc::updateLargRoomType, (const QString &strRoomId, int nRoomType, int nMaxUsers),
               (strRoomId, nRoomType, nMaxUsers))
    DB_REQUEST(updateRoomRemarks, DBMuc::updateRoomRemarks,
               (const QString &strRoomJid, const QString &strRoomRemarks, const QString &strRoomRemarksPY),
               (strRoomJid, strRoomRemarks, strRoomRemarksPY))
    DB_REQUEST_OWN_SLOT(getAllMyLocalMucData, (bool bSort), (bSort))
    DB_REQUEST_OWN_SLOT(searchLocalMucDataByMember, (const QString &strText), (strText))
    DB_REQUEST_OWN_SLOT(getRoomMemberByJid, (const QString &roomJid), (roomJid))
    DB_REQUEST(updateNotice, DBRoomNotice::updateNotice, (const QString &strRoomJid, const NoticeData &noticedata),
               (strRoomJid, noticedata))
    DB_REQUEST(saveDeletedFriend, DBDeletedFriend::saveDeletedFriend, (const QString &jid), (jid))
    DB_REQUEST(deleteFromTable, DBDeletedFriend::deleteFromTable, (const QString &myjid, const QString &frdjid),
               (myjid, frdjid))
    DB_REQUEST(saveLocalFileInfo, DBLocalFileInfo::saveLocalFileInfo, (const LocalFileData &localFileData),
               (localFileData))
    DB_REQUEST(deleteLocalFileInfo, DBLocalFileInfo::deleteLocalFileInfo,
               (const QString &strLocalFilePath, const QString &strFileTime),
               (strLocalFilePath, strFileTime))
    DB_REQUEST(saveResumeFileInfo, DBLocalFileInfo::saveResumeFileInfo,
               (const QString &strFileID, const QString &strFilePath),
               (strFileID, strFilePath))
    DB_REQUEST(deleteResumeFileInfo, DBLocalFileInfo::deleteResumeFileInfo, (const QString &strFileID), (strFileID))
    DB_REQUEST(saveCloudFileLocalPath, DBLocalFileInfo::saveCloudFileLocalPath,
               (const QString &strCloudFileID, const QString &strLocalPath),
               (strCloudFileID, strLocalPath))
    DB_REQUEST(saveShareFileLocalPath, DBLocalFileInfo::saveShareFileLocalPath,
               (const QString &strShareFileID, const QString &strLocalPath),
               (strShareFileID, strLocalPath))
    DB_REQUEST(saveFileRecevieStatus, DBLocalFileInfo::saveFileRecevieStatus,
               (const QString &strFileID, const QString &strStatus),
               (strFileID, strStatus))
    DB_REQUEST(batchSaveIntelligentAppList, DBApplication::batchSaveIntelligentAppList,
               (const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList, const QString &strSysVersion,
                const QString &strUserVersion),
               (strRoleId, appDataList, strSysVersion, strUserVersion))
    DB_REQUEST(batchSaveAllCenterAppList, DBApplication::batchSaveAllCenterAppList,
               (const QList<DBApplicationDataNew> &appDataList, const QList<DBApplicationDataNew> &delAppDataList,
                const QString &strAllCenterVersion),
               (appDataList, delAppDataList, strAllCenterVersion))
    DB_REQUEST(batchSavePopularAppList, DBApplication::batchSavePopularAppList,
               (const QList<DBApplicationDataNew> &appDataList, const QString &strPopularVersion),
               (appDataList, strPopularVersion))
    DB_REQUEST(batchSaveRoleCenterAppList, DBApplication::batchSaveRoleCenterAppList,
               (const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                const QList<DBApplicationDataNew> &delAppDataList, const QString &strCenterVersion),
               (strRoleId, appDataList, delAppDataList, strCenterVersion))
    DB_REQUEST(batchSaveRecommendAppList, DBApplication::batchSaveRecommendAppList,
               (const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                const QList<DBApplicationDataNew> &delAppDataList, const QString &strRecommendVersion),
               (strRoleId, appDataList, delAppDataList, strRecommendVersion))
    DB_REQUEST(updateApplicationTip, DBApplication::updateApplicationTip,
               (const QString &strRoleId, const QString &strAppCode, bool bIsTip),
               (strRoleId, strAppCode, bIsTip))
    DB_REQUEST(updateApplication, DBApplication::updateApplication, (const QString &strAppCode, bool bIsTip),
               (strAppCode, bIsTip))
    DB_REQUEST(saveApplicationTaskList, DBApplication::saveApplicationTaskList,
               (const QMap<QString, QString> &mapAppTaskList),
               (mapAppTaskList))
    DB_REQUEST(delApplicationTaskList, DBApplication::delApplicationTaskList, (const QStringList &appTaskList),
               (appTaskList))
    DB_REQUEST_OWN_SLOT(updateEmoVersion, (int nType, const QString &strVersion), (nType, strVersion))
    DB_REQUEST(saveBatchBlackList, DBBlackList::saveBatchBlackList, (const QList<FriendData> &datalist), (datalist))
    DB_REQUEST(deleteBlackListById, DBBlackList::deleteBlackListById, (const QStringList &strlistUids), (strlistUids))
    DB_REQUEST(updateTimeAndJids, DBConcernJidList::updateTimeAndJids,
               (const QString &strMyJid, const QString &strLastTime, const QString &strConcernedJids),
               (strMyJid, strLastTime, strConcernedJids))
    DB_REQUEST(updateLatestSessionSettingTime, DBLastTime::updateLatestSessionSettingTime,
               (const QString &strLatestTime),
               (strLatestTime))
    DB_REQUEST(updateLatestGroupTime, DBLastTime::updateLatestGroupTime, (const QString &strLatestTime),
               (strLatestTime))
    DB_REQUEST(saveMyFavRoomsVersion, DBLastTime::saveMyFavRoomsVersion, (qlonglong nVersion), (nVersion))
    DB_REQUEST(saveMyBlackListVersion, DBLastTime::saveMyBlackListVersion, (qlonglong nVersion), (nVersion))
    DB_REQUEST(saveChannel, DBChannel::saveChannel, (const CSChannelData &channelData), (channelData))
    DB_REQUEST(saveQuickReply, DBChannel::saveQuickReply, (const CstSrvQukRplyData &qukRplyData), (qukRplyData))
    DB_REQUEST(deleteQuickReply, DBChannel::deleteQuickReply, (const QString &qukRplyId), (qukRplyId))
    DB_REQUEST(saveChannelTopList, DBChannel::saveChannelTopList,
               (const QString &strUserID, const QString &channelTopList),
               (strUserID, channelTopList))
    DB_REQUEST(saveVersion, DBChannel::saveChatAndQuickVersion,
               (const QString &strJid, const QString &strKind, const QString &version),
               (strJid, strKind, version))
    DB_REQUEST(saveChannelQuickReply, DBChannelQuickRply::saveChannelQuickReply, (const CstSrvQukRplyData &qukRplyData),
               (qukRplyData))
    DB_REQUEST(deleteChannelQuickReply, DBChannelQuickRply::deleteChannelQuickReply, (const QString &qukRplyId),
               (qukRplyId))
    DB_REQUEST(saveChatSum, DBChatSummary::saveChatSum, (const ChatSummaryData &qukRplyData), (qukRplyData))
    DB_REQUEST(deleteChatSum, DBChatSummary::deleteChatSum, (const QString &qukRplyId), (qukRplyId))
    DB_REQUEST(saveAgentInfoList, DBAgentInfo::saveChannel, (const QList<AgentData> &listAgentData), (listAgentData))
    DB_REQUEST(saveAgentSessionId, DBAgentSession::saveAgentSessionId,
               (const QString &strSessionId, const QString &strAgentSessionId),
               (strSessionId, strAgentSessionId))
    DB_REQUEST(saveChatSumAgentSession, DBChatSum::saveChatSumAgentSession, (const QString &strAgentSessionId),
               (strAgentSessionId))
    DB_REQUEST(saveCommentAgentSession, DBCommentAgent::saveCommentAgentSession, (const QString &strAgentSessionId),
               (strAgentSessionId))
    DB_REQUEST(saveDingMsg, DBDingMsg::saveDingMsg, (const DingMsgData &data), (data))
    DB_REQUEST(updateDingMsg, DBDingMsg::updateDingMsg, (const DingMsgData &data), (data))
    DB_REQUEST(updateReplyCountSeq, DBDingMsg::updateReplyCountSeq, (qlonglong nMaxSeq, const QString &strSessionId),
               (nMaxSeq, strSessionId))
    DB_REQUEST(updateReadSeq, DBDingMsg::updateReadSeq, (qlonglong nReadSeq, const QString &strSessionId),
               (nReadSeq, strSessionId))
    DB_REQUEST(updateConfirm, DBDingMsg::updateConfirm,
               (const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId),
               (unAckJidList, ackJidList, strSessionId))
    DB_REQUEST(updateAtReply, DBDingMsg::updateAtReply, (bool bReaded, const QString &strSessionId),
               (bReaded, strSessionId))
    DB_REQUEST(updateRplyed, DBDingMsg::updateRplyed, (bool bReplyed, const QString &strSessionId),
               (bReplyed, strSessionId))
    DB_REQUEST(updateCategory, DBDingMsg::updateCategory, (bool bCategory, const QString &strSessionId),
               (bCategory, strSessionId))
    DB_REQUEST(saveFileInfo, DBDingMsg::saveFileInfo, (const QString &strFileId, const QString &strFilePath),
               (strFileId, strFilePath))
    DB_REQUEST(deleteFileInfo, DBDingMsg::deleteFileInfo, (const QString &strFileId), (strFileId))
    DB_REQUEST(updateDingMsgLastTime, DBDingLastTime::updateLastTime, (const QString &strLastTime), (strLastTime))

signals:
    // Results of the reads and of the write probe, emitted on the worker's thread.
    void signal_checkMessageDBResult(bool bResult);
    void signal_getGroupVersionInfoResult(const QList<GroupData> &listInnerGroup, const QList<GroupData> &listOutGroup,
                                          int nInnerVersion, int nOutVersion);
    void signal_getSessionTimeResult(const QMap<QString, QString> &mapSessionTime);
    void signal_getLatestFriendDataResult(const QMap<QString, FriendData> &mapFriendData);
    void signal_searchLocalMucDataByMemberResult(const QString &strSearhText, const QList<MucData> &listMucData);
    void signal_getAllMyLocalMucDataResult(const QList<MucData> &listMucData);
    void signal_getAllMyLocalMucDataOrderSortResult(const QList<MucData> &listMucData);
    void signal_getLocalRoomMembersDataResult(const QString &strRoomJid, const QMap<QString,
                                              MucMemberData> &mspMucMemberData);
    void signal_getUnCloseSessionDataResult(const QList<DBFriendData> &listOrderNormalUnCloseSession,
                                            const QList<DBFriendData> &listOrderNoMetionSession,
                                            const QList<DBFriendData> &listOrderInFoldServerSession);
};
