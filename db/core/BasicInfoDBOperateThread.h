#pragma once
// The basic-info database worker. The managers hand it their writes to
// "basicInfo.db" (and a few reads whose results it signals) from any thread;
// each request runs later, one after another in the order made, on the
// worker's own thread and that thread's pooled connection.

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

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

class BasicInfoDBOperateThread : public QObject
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

    // Returns once every request made before has run.
    void drainQueue();
    // Drains, then stops the worker's thread; startThread runs it again.
    void stopThread();
    void startThread();

    // Requests: each only emits its signal and returns at once.
    void checkMessageDB();
    void batchSaveFriendInfoList(const QList<FriendData> &listFrddata);
    void delFriendInfoByJid(const QString &myjid, const QString &frdjid, bool bInnerFriend);
    void updateFriendFirstNamePY(const QMap<QString, QString> &mapData);
    void updateFriendMysetName(const QString &strJid, const QString &strMysetName, const QString &strMysetNamePY);
    void updateFriendPhotoName(const QString &strJid, const QString &strPhotoName);
    void saveGroup(const CRosterInfoData &groupData);
    void saveOutsideFriendGroup(const CRosterInfoData &groupData);
    void delGroupById(const QString &strGroupId);
    void delOutsideFriendGroupById(const QString &strGroupId);
    void updateGroup(const QString &strGroupId, const QString &strGroupName);
    void updateOutsideFriendGroup(const QString &strGroupId, const QString &strGroupName);
    void saveGroupFriendVersion(const QString &strMyJid, const QString &strVersion);
    void saveOutsideGroupFriendVersion(const QString &strMyJid, const QString &strVersion);
    void getGroupVersionInfo(const QString &strMyJid);
    void batchSaveLatestFriend(const QList<DBFriendData> &listLatestData);
    void delLatestFriend(const QString &myjid, const QString &frdjid);
    void delAllLatestFriend(const QString &jid);
    void updateLatestMsg(const QString &strContactJid, const QString &strLastContent, const QString &strLastTime);
    void getLatestSessionTime();
    void searchLatestFriend(const QString &strText);
    void batchSaveUnCloseSession(const QList<DBFriendData> &listSessionData);
    void SaveUnCloseSessionListOrder(const QString &strUserID, const QString &strSessionListOrder);
    void UpdateServiceNumSessionIsFold(const QString &strJID, bool bIsFold);
    void updateSessionTopStatus(const QString &strJID, bool bIsTop, bool bIsServer);
    void updateSessionAttachGroup(const QString &strSessionJID, const QString &strGroupID);
    void deleteLocalSession(const QString &strJID);
    void deleteLocalAllSession();
    void getUnCloseSessionData(const QStringList &listNoMetion);
    void saveLoginAccount(const DBLoginData &lgData);
    void delLoginAccount(const QString &account);
    void upDateAutoLogin(const QString &strUserID, int nIsAutoLogin);
    void upDatePhotoUrl(const QString &strUserID, const QString &strPhotoUrl);
    void updateLoginPassWord(const QString &strUser, const QString &strPassWord);
    void deleteLoginPassWord(const QString &strUserID);
    void saveSericeNum(const DBServiceData &serviceData);
    void saveLocalServiceNumberData(const DBServiceData &serviceData);
    void delSericeNum(const QStringList &listServiceCode);
    void saveServiceVersion(const QString &strMyJid, const QString &strVersion);
    void saveWorkBenchMenuTree(const DBMenuTreeData &data, const QString &strFunctionId);
    void saveWorkBenchFunctionVersion(const QString &strFunctionId, const QString &strVersion);
    void saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData> &listDBdata, const QString &strFunctionId,
                                         const QString &strVersion);
    void DeleteCloudFileLocalPath(const QString &strCloudFileID);
    void DeleteShareFileLocalPath(const QString &strShareFileID);
    void SaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus);
    void SaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus);
    void SaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl, const QString &strPicUrl,
                              const QString &strVideoName, const QString &strPicName, const QString &nDuration);
    void updateMuc(const QString &jid, const MucData &mucData);
    void saveMucMember(const QString &roomJid, const QList<MucMemberData> &dataList);
    void deleteMucMember(const QString &roomJid, const QString &memberJid);
    void batchDeleteMucMember(const QString &roomJid, const QStringList &listMemberJid);
    void deleteMuc(const QString &roomJid);
    void updateMucClassify(const QString &strRoomJid, MucData::MucClassify classify);
    void updateMucManager(const QString &strRoomJid, const QString &strManagerJid);
    void updateMucNotice(const QString &strRoomJid, const QString &strSubject, const QString &strContent);
    void updateMucVersion(const QString &strRoomJid, const QString &strVersion);
    void updateMucIsExit(const QString &strRoomJid, const QString &strExist);
    void updateMucHeadImage(const QString &strRoomJid, const QString &strHeadPath);
    void updateMuSignature(const QString &strRoomJid, const QString &strFriendJid, const QString &strMucSign,
                           const QString &strMucSignPY);
    void updateMuSignatureList(const QString &roomJid, const QMap<QString, MucMemberSignatureData> &updateSignatureMap);
    void updateMucIsOpenBarCode(const QString &strRoomJid, bool bOpen);
    void updateMucIsOpenJoinValidate(const QString &strRoomJid, bool bOpen);
    void updateMucIsOpenWaterMark(const QString &strRoomJid, bool bOpen);
    void updateMucIsChatDisable(const QString &strRoomJid, bool bChatDisable);
    void updateSubOwners(const QString &strRoomJid, const QStringList &subOwnerList);
    void saveRoomIdVersion(const QString &strMyJid, const QString &strVersion);
    void updateRoomNumberEnableSearch(const QString &strRoomId, bool bSearchEnable);
    void updateRoomOwnerAtAll(const QString &strRoomId, bool bOpen);
    void updateLargRoomType(const QString &strRoomId, int nRoomType, int nMaxUsers);
    void updateRoomRemarks(const QString &strRoomJid, const QString &strRoomRemarks, const QString &strRoomRemarksPY);
    void getAllMyLocalMucData(bool bSort);
    void searchLocalMucDataByMember(const QString &strText);
    void getRoomMemberByJid(const QString &roomJid);
    void updateNotice(const QString &strRoomJid, const NoticeData &noticedata);
    void saveDeletedFriend(const QString &jid);
    void deleteFromTable(const QString &myjid, const QString &frdjid);
    void saveLocalFileInfo(const LocalFileData &localFileData);
    void deleteLocalFileInfo(const QString &strLocalFilePath, const QString &strFileTime);
    void saveResumeFileInfo(const QString &strFileID, const QString &strFilePath);
    void deleteResumeFileInfo(const QString &strFileID);
    void saveCloudFileLocalPath(const QString &strCloudFileID, const QString &strLocalPath);
    void saveShareFileLocalPath(const QString &strShareFileID, const QString &strLocalPath);
    void saveFileRecevieStatus(const QString &strFileID, const QString &strStatus);
    void batchSaveIntelligentAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                     const QString &strSysVersion, const QString &strUserVersion);
    void batchSaveAllCenterAppList(const QList<DBApplicationDataNew> &appDataList,
                                   const QList<DBApplicationDataNew> &delAppDataList,
                                   const QString &strAllCenterVersion);
    void batchSavePopularAppList(const QList<DBApplicationDataNew> &appDataList, const QString &strPopularVersion);
    void batchSaveRoleCenterAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                    const QList<DBApplicationDataNew> &delAppDataList, const QString &strCenterVersion);
    void batchSaveRecommendAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                   const QList<DBApplicationDataNew> &delAppDataList,
                                   const QString &strRecommendVersion);
    void updateApplicationTip(const QString &strRoleId, const QString &strAppCode, bool bIsTip);
    void updateApplication(const QString &strAppCode, bool bIsTip);
    void saveApplicationTaskList(const QMap<QString, QString> &mapAppTaskList);
    void delApplicationTaskList(const QStringList &appTaskList);
    void updateEmoVersion(int nType, const QString &strVersion);
    void saveBatchBlackList(const QList<FriendData> &datalist);
    void deleteBlackListById(const QStringList &strlistUids);
    void updateTimeAndJids(const QString &strMyJid, const QString &strLastTime, const QString &strConcernedJids);
    void updateLatestSessionSettingTime(const QString &strLatestTime);
    void updateLatestGroupTime(const QString &strLatestTime);
    void saveMyFavRoomsVersion(qlonglong nVersion);
    void saveMyBlackListVersion(qlonglong nVersion);
    void saveChannel(const CSChannelData &channelData);
    void saveQuickReply(const CstSrvQukRplyData &qukRplyData);
    void deleteQuickReply(const QString &qukRplyId);
    void saveChannelTopList(const QString &strUserID, const QString &channelTopList);
    void saveVersion(const QString &strJid, const QString &strKind, const QString &version);
    void saveChannelQuickReply(const CstSrvQukRplyData &qukRplyData);
    void deleteChannelQuickReply(const QString &qukRplyId);
    void saveChatSum(const ChatSummaryData &qukRplyData);
    void deleteChatSum(const QString &qukRplyId);
    void saveAgentInfoList(const QList<AgentData> &listAgentData);
    void saveAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId);
    void saveChatSumAgentSession(const QString &strAgentSessionId);
    void saveCommentAgentSession(const QString &strAgentSessionId);
    void saveDingMsg(const DingMsgData &data);
    void updateDingMsg(const DingMsgData &data);
    void updateReplyCountSeq(qlonglong nMaxSeq, const QString &strSessionId);
    void updateReadSeq(qlonglong nReadSeq, const QString &strSessionId);
    void updateConfirm(const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId);
    void updateAtReply(bool bReaded, const QString &strSessionId);
    void updateRplyed(bool bReplyed, const QString &strSessionId);
    void updateCategory(bool bCategory, const QString &strSessionId);
    void saveFileInfo(const QString &strFileId, const QString &strFilePath);
    void deleteFileInfo(const QString &strFileId);
    void updateDingMsgLastTime(const QString &strLastTime);

signals:
    void signal_checkMessageDB();
    void signal_batchSaveFriendInfoList(const QList<FriendData> &listFrddata);
    void signal_delFriendInfoByJid(const QString &myjid, const QString &frdjid, bool bInnerFriend);
    void signal_updateFriendFirstNamePY(const QMap<QString, QString> &mapData);
    void signal_updateFriendMysetName(const QString &strJid, const QString &strMysetName,
                                      const QString &strMysetNamePY);
    void signal_updateFriendPhotoName(const QString &strJid, const QString &strPhotoName);
    void signal_saveGroup(const CRosterInfoData &groupData);
    void signal_saveOutsideFriendGroup(const CRosterInfoData &groupData);
    void signal_delGroupById(const QString &strGroupId);
    void signal_delOutsideFriendGroupById(const QString &strGroupId);
    void signal_updateGroup(const QString &strGroupId, const QString &strGroupName);
    void signal_updateOutsideFriendGroup(const QString &strGroupId, const QString &strGroupName);
    void signal_saveGroupFriendVersion(const QString &strMyJid, const QString &strVersion);
    void signal_saveOutsideGroupFriendVersion(const QString &strMyJid, const QString &strVersion);
    void signal_getGroupVersionInfo(const QString &strMyJid);
    void signal_batchSaveLatestFriend(const QList<DBFriendData> &listLatestData);
    void signal_delLatestFriend(const QString &myjid, const QString &frdjid);
    void signal_delAllLatestFriend(const QString &jid);
    void signal_updateLatestMsg(const QString &strContactJid, const QString &strLastContent,
                                const QString &strLastTime);
    void signal_getLatestSessionTime();
    void signal_searchLatestFriend(const QString &strText);
    void signal_batchSaveUnCloseSession(const QList<DBFriendData> &listSessionData);
    void signal_SaveUnCloseSessionListOrder(const QString &strUserID, const QString &strSessionListOrder);
    void signal_UpdateServiceNumSessionIsFold(const QString &strJID, bool bIsFold);
    void signal_updateSessionTopStatus(const QString &strJID, bool bIsTop, bool bIsServer);
    void signal_updateSessionAttachGroup(const QString &strSessionJID, const QString &strGroupID);
    void signal_deleteLocalSession(const QString &strJID);
    void signal_deleteLocalAllSession();
    void signal_getUnCloseSessionData(const QStringList &listNoMetion);
    void signal_saveLoginAccount(const DBLoginData &lgData);
    void signal_delLoginAccount(const QString &account);
    void signal_upDateAutoLogin(const QString &strUserID, int nIsAutoLogin);
    void signal_upDatePhotoUrl(const QString &strUserID, const QString &strPhotoUrl);
    void signal_updateLoginPassWord(const QString &strUser, const QString &strPassWord);
    void signal_deleteLoginPassWord(const QString &strUserID);
    void signal_saveSericeNum(const DBServiceData &serviceData);
    void signal_saveLocalServiceNumberData(const DBServiceData &serviceData);
    void signal_delSericeNum(const QStringList &listServiceCode);
    void signal_saveServiceVersion(const QString &strMyJid, const QString &strVersion);
    void signal_saveWorkBenchMenuTree(const DBMenuTreeData &data, const QString &strFunctionId);
    void signal_saveWorkBenchFunctionVersion(const QString &strFunctionId, const QString &strVersion);
    void signal_saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData> &listDBdata, const QString &strFunctionId,
                                                const QString &strVersion);
    void signal_DeleteCloudFileLocalPath(const QString &strCloudFileID);
    void signal_DeleteShareFileLocalPath(const QString &strShareFileID);
    void signal_SaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus);
    void signal_SaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus);
    void signal_SaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl, const QString &strPicUrl,
                                     const QString &strVideoName, const QString &strPicName, const QString &nDuration);
    void signal_updateMuc(const QString &jid, const MucData &mucData);
    void signal_saveMucMember(const QString &roomJid, const QList<MucMemberData> &dataList);
    void signal_deleteMucMember(const QString &roomJid, const QString &memberJid);
    void signal_batchDeleteMucMember(const QString &roomJid, const QStringList &listMemberJid);
    void signal_deleteMuc(const QString &roomJid);
    void signal_updateMucClassify(const QString &strRoomJid, MucData::MucClassify classify);
    void signal_updateMucManager(const QString &strRoomJid, const QString &strManagerJid);
    void signal_updateMucNotice(const QString &strRoomJid, const QString &strSubject, const QString &strContent);
    void signal_updateMucVersion(const QString &strRoomJid, const QString &strVersion);
    void signal_updateMucIsExit(const QString &strRoomJid, const QString &strExist);
    void signal_updateMucHeadImage(const QString &strRoomJid, const QString &strHeadPath);
    void signal_updateMuSignature(const QString &strRoomJid, const QString &strFriendJid, const QString &strMucSign,
                                  const QString &strMucSignPY);
    void signal_updateMuSignatureList(const QString &roomJid, const QMap<QString,
                                      MucMemberSignatureData> &updateSignatureMap);
    void signal_updateMucIsOpenBarCode(const QString &strRoomJid, bool bOpen);
    void signal_updateMucIsOpenJoinValidate(const QString &strRoomJid, bool bOpen);
    void signal_updateMucIsOpenWaterMark(const QString &strRoomJid, bool bOpen);
    void signal_updateMucIsChatDisable(const QString &strRoomJid, bool bChatDisable);
    void signal_updateSubOwners(const QString &strRoomJid, const QStringList &subOwnerList);
    void signal_saveRoomIdVersion(const QString &strMyJid, const QString &strVersion);
    void signal_updateRoomNumberEnableSearch(const QString &strRoomId, bool bSearchEnable);
    void signal_updateRoomOwnerAtAll(const QString &strRoomId, bool bOpen);
    void signal_updateLargRoomType(const QString &strRoomId, int nRoomType, int nMaxUsers);
    void signal_updateRoomRemarks(const QString &strRoomJid, const QString &strRoomRemarks,
                                  const QString &strRoomRemarksPY);
    void signal_getAllMyLocalMucData(bool bSort);
    void signal_searchLocalMucDataByMember(const QString &strText);
    void signal_getRoomMemberByJid(const QString &roomJid);
    void signal_updateNotice(const QString &strRoomJid, const NoticeData &noticedata);
    void signal_saveDeletedFriend(const QString &jid);
    void signal_deleteFromTable(const QString &myjid, const QString &frdjid);
    void signal_saveLocalFileInfo(const LocalFileData &localFileData);
    void signal_deleteLocalFileInfo(const QString &strLocalFilePath, const QString &strFileTime);
    void signal_saveResumeFileInfo(const QString &strFileID, const QString &strFilePath);
    void signal_deleteResumeFileInfo(const QString &strFileID);
    void signal_saveCloudFileLocalPath(const QString &strCloudFileID, const QString &strLocalPath);
    void signal_saveShareFileLocalPath(const QString &strShareFileID, const QString &strLocalPath);
    void signal_saveFileRecevieStatus(const QString &strFileID, const QString &strStatus);
    void signal_batchSaveIntelligentAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                            const QString &strSysVersion, const QString &strUserVersion);
    void signal_batchSaveAllCenterAppList(const QList<DBApplicationDataNew> &appDataList,
                                          const QList<DBApplicationDataNew> &delAppDataList,
                                          const QString &strAllCenterVersion);
    void signal_batchSavePopularAppList(const QList<DBApplicationDataNew> &appDataList,
                                        const QString &strPopularVersion);
    void signal_batchSaveRoleCenterAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                           const QList<DBApplicationDataNew> &delAppDataList,
                                           const QString &strCenterVersion);
    void signal_batchSaveRecommendAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                          const QList<DBApplicationDataNew> &delAppDataList,
                                          const QString &strRecommendVersion);
    void signal_updateApplicationTip(const QString &strRoleId, const QString &strAppCode, bool bIsTip);
    void signal_updateApplication(const QString &strAppCode, bool bIsTip);
    void signal_saveApplicationTaskList(const QMap<QString, QString> &mapAppTaskList);
    void signal_delApplicationTaskList(const QStringList &appTaskList);
    void signal_updateEmoVersion(int nType, const QString &strVersion);
    void signal_saveBatchBlackList(const QList<FriendData> &datalist);
    void signal_deleteBlackListById(const QStringList &strlistUids);
    void signal_updateTimeAndJids(const QString &strMyJid, const QString &strLastTime, const QString &strConcernedJids);
    void signal_updateLatestSessionSettingTime(const QString &strLatestTime);
    void signal_updateLatestGroupTime(const QString &strLatestTime);
    void signal_saveMyFavRoomsVersion(qlonglong nVersion);
    void signal_saveMyBlackListVersion(qlonglong nVersion);
    void signal_saveChannel(const CSChannelData &channelData);
    void signal_saveQuickReply(const CstSrvQukRplyData &qukRplyData);
    void signal_deleteQuickReply(const QString &qukRplyId);
    void signal_saveChannelTopList(const QString &strUserID, const QString &channelTopList);
    void signal_saveVersion(const QString &strJid, const QString &strKind, const QString &version);
    void signal_saveChannelQuickReply(const CstSrvQukRplyData &qukRplyData);
    void signal_deleteChannelQuickReply(const QString &qukRplyId);
    void signal_saveChatSum(const ChatSummaryData &qukRplyData);
    void signal_deleteChatSum(const QString &qukRplyId);
    void signal_saveAgentInfoList(const QList<AgentData> &listAgentData);
    void signal_saveAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId);
    void signal_saveChatSumAgentSession(const QString &strAgentSessionId);
    void signal_saveCommentAgentSession(const QString &strAgentSessionId);
    void signal_saveDingMsg(const DingMsgData &data);
    void signal_updateDingMsg(const DingMsgData &data);
    void signal_updateReplyCountSeq(qlonglong nMaxSeq, const QString &strSessionId);
    void signal_updateReadSeq(qlonglong nReadSeq, const QString &strSessionId);
    void signal_updateConfirm(const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId);
    void signal_updateAtReply(bool bReaded, const QString &strSessionId);
    void signal_updateRplyed(bool bReplyed, const QString &strSessionId);
    void signal_updateCategory(bool bCategory, const QString &strSessionId);
    void signal_saveFileInfo(const QString &strFileId, const QString &strFilePath);
    void signal_deleteFileInfo(const QString &strFileId);
    void signal_updateDingMsgLastTime(const QString &strLastTime);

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

public slots:
    void slot_checkMessageDB();
    void slot_batchSaveFriendInfoList(const QList<FriendData> &listFrddata);
    void slot_delFriendInfoByJid(const QString &myjid, const QString &frdjid, bool bInnerFriend);
    void slot_updateFriendFirstNamePY(const QMap<QString, QString> &mapData);
    void slot_updateFriendMysetName(const QString &strJid, const QString &strMysetName, const QString &strMysetNamePY);
    void slot_updateFriendPhotoName(const QString &strJid, const QString &strPhotoName);
    void slot_saveGroup(const CRosterInfoData &groupData);
    void slot_saveOutsideFriendGroup(const CRosterInfoData &groupData);
    void slot_delGroupById(const QString &strGroupId);
    void slot_delOutsideFriendGroupById(const QString &strGroupId);
    void slot_updateGroup(const QString &strGroupId, const QString &strGroupName);
    void slot_updateOutsideFriendGroup(const QString &strGroupId, const QString &strGroupName);
    void slot_saveGroupFriendVersion(const QString &strMyJid, const QString &strVersion);
    void slot_saveOutsideGroupFriendVersion(const QString &strMyJid, const QString &strVersion);
    void slot_getGroupVersionInfo(const QString &strMyJid);
    void slot_batchSaveLatestFriend(const QList<DBFriendData> &listLatestData);
    void slot_delLatestFriend(const QString &myjid, const QString &frdjid);
    void slot_delAllLatestFriend(const QString &jid);
    void slot_updateLatestMsg(const QString &strContactJid, const QString &strLastContent, const QString &strLastTime);
    void slot_getLatestSessionTime();
    void slot_searchLatestFriend(const QString &strText);
    void slot_batchSaveUnCloseSession(const QList<DBFriendData> &listSessionData);
    void slot_SaveUnCloseSessionListOrder(const QString &strUserID, const QString &strSessionListOrder);
    void slot_UpdateServiceNumSessionIsFold(const QString &strJID, bool bIsFold);
    void slot_updateSessionTopStatus(const QString &strJID, bool bIsTop, bool bIsServer);
    void slot_updateSessionAttachGroup(const QString &strSessionJID, const QString &strGroupID);
    void slot_deleteLocalSession(const QString &strJID);
    void slot_deleteLocalAllSession();
    void slot_getUnCloseSessionData(const QStringList &listNoMetion);
    void slot_saveLoginAccount(const DBLoginData &lgData);
    void slot_delLoginAccount(const QString &account);
    void slot_upDateAutoLogin(const QString &strUserID, int nIsAutoLogin);
    void slot_upDatePhotoUrl(const QString &strUserID, const QString &strPhotoUrl);
    void slot_updateLoginPassWord(const QString &strUser, const QString &strPassWord);
    void slot_deleteLoginPassWord(const QString &strUserID);
    void slot_saveSericeNum(const DBServiceData &serviceData);
    void slot_saveLocalServiceNumberData(const DBServiceData &serviceData);
    void slot_delSericeNum(const QStringList &listServiceCode);
    void slot_saveServiceVersion(const QString &strMyJid, const QString &strVersion);
    void slot_saveWorkBenchMenuTree(const DBMenuTreeData &data, const QString &strFunctionId);
    void slot_saveWorkBenchFunctionVersion(const QString &strFunctionId, const QString &strVersion);
    void slot_saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData> &listDBdata, const QString &strFunctionId,
                                              const QString &strVersion);
    void slot_DeleteCloudFileLocalPath(const QString &strCloudFileID);
    void slot_DeleteShareFileLocalPath(const QString &strShareFileID);
    void slot_SaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus);
    void slot_SaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus);
    void slot_SaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl, const QString &strPicUrl,
                                   const QString &strVideoName, const QString &strPicName, const QString &nDuration);
    void slot_updateMuc(const QString &jid, const MucData &mucData);
    void slot_saveMucMember(const QString &roomJid, const QList<MucMemberData> &dataList);
    void slot_deleteMucMember(const QString &roomJid, const QString &memberJid);
    void slot_batchDeleteMucMember(const QString &roomJid, const QStringList &listMemberJid);
    void slot_deleteMuc(const QString &roomJid);
    void slot_updateMucClassify(const QString &strRoomJid, MucData::MucClassify classify);
    void slot_updateMucManager(const QString &strRoomJid, const QString &strManagerJid);
    void slot_updateMucNotice(const QString &strRoomJid, const QString &strSubject, const QString &strContent);
    void slot_updateMucVersion(const QString &strRoomJid, const QString &strVersion);
    void slot_updateMucIsExit(const QString &strRoomJid, const QString &strExist);
    void slot_updateMucHeadImage(const QString &strRoomJid, const QString &strHeadPath);
    void slot_updateMuSignature(const QString &strRoomJid, const QString &strFriendJid, const QString &strMucSign,
                                const QString &strMucSignPY);
    void slot_updateMuSignatureList(const QString &roomJid, const QMap<QString,
                                    MucMemberSignatureData> &updateSignatureMap);
    void slot_updateMucIsOpenBarCode(const QString &strRoomJid, bool bOpen);
    void slot_updateMucIsOpenJoinValidate(const QString &strRoomJid, bool bOpen);
    void slot_updateMucIsOpenWaterMark(const QString &strRoomJid, bool bOpen);
    void slot_updateMucIsChatDisable(const QString &strRoomJid, bool bChatDisable);
    void slot_updateSubOwners(const QString &strRoomJid, const QStringList &subOwnerList);
    void slot_saveRoomIdVersion(const QString &strMyJid, const QString &strVersion);
    void slot_updateRoomNumberEnableSearch(const QString &strRoomId, bool bSearchEnable);
    void slot_updateRoomOwnerAtAll(const QString &strRoomId, bool bOpen);
    void slot_updateLargRoomType(const QString &strRoomId, int nRoomType, int nMaxUsers);
    void slot_updateRoomRemarks(const QString &strRoomJid, const QString &strRoomRemarks,
                                const QString &strRoomRemarksPY);
    void slot_getAllMyLocalMucData(bool bSort);
    void slot_searchLocalMucDataByMember(const QString &strText);
    void slot_getRoomMemberByJid(const QString &roomJid);
    void slot_updateNotice(const QString &strRoomJid, const NoticeData &noticedata);
    void slot_saveDeletedFriend(const QString &jid);
    void slot_deleteFromTable(const QString &myjid, const QString &frdjid);
    void slot_saveLocalFileInfo(const LocalFileData &localFileData);
    void slot_deleteLocalFileInfo(const QString &strLocalFilePath, const QString &strFileTime);
    void slot_saveResumeFileInfo(const QString &strFileID, const QString &strFilePath);
    void slot_deleteResumeFileInfo(const QString &strFileID);
    void slot_saveCloudFileLocalPath(const QString &strCloudFileID, const QString &strLocalPath);
    void slot_saveShareFileLocalPath(const QString &strShareFileID, const QString &strLocalPath);
    void slot_saveFileRecevieStatus(const QString &strFileID, const QString &strStatus);
    void slot_batchSaveIntelligentAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                          const QString &strSysVersion, const QString &strUserVersion);
    void slot_batchSaveAllCenterAppList(const QList<DBApplicationDataNew> &appDataList,
                                        const QList<DBApplicationDataNew> &delAppDataList,
                                        const QString &strAllCenterVersion);
    void slot_batchSavePopularAppList(const QList<DBApplicationDataNew> &appDataList, const QString &strPopularVersion);
    void slot_batchSaveRoleCenterAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                         const QList<DBApplicationDataNew> &delAppDataList,
                                         const QString &strCenterVersion);
    void slot_batchSaveRecommendAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                        const QList<DBApplicationDataNew> &delAppDataList,
                                        const QString &strRecommendVersion);
    void slot_updateApplicationTip(const QString &strRoleId, const QString &strAppCode, bool bIsTip);
    void slot_updateApplication(const QString &strAppCode, bool bIsTip);
    void slot_saveApplicationTaskList(const QMap<QString, QString> &mapAppTaskList);
    void slot_delApplicationTaskList(const QStringList &appTaskList);
    void slot_updateEmoVersion(int nType, const QString &strVersion);
    void slot_saveBatchBlackList(const QList<FriendData> &datalist);
    void slot_deleteBlackListById(const QStringList &strlistUids);
    void slot_updateTimeAndJids(const QString &strMyJid, const QString &strLastTime, const QString &strConcernedJids);
    void slot_updateLatestSessionSettingTime(const QString &strLatestTime);
    void slot_updateLatestGroupTime(const QString &strLatestTime);
    void slot_saveMyFavRoomsVersion(qlonglong nVersion);
    void slot_saveMyBlackListVersion(qlonglong nVersion);
    void slot_saveChannel(const CSChannelData &channelData);
    void slot_saveQuickReply(const CstSrvQukRplyData &qukRplyData);
    void slot_deleteQuickReply(const QString &qukRplyId);
    void slot_saveChannelTopList(const QString &strUserID, const QString &channelTopList);
    void slot_saveVersion(const QString &strJid, const QString &strKind, const QString &version);
    void slot_saveChannelQuickReply(const CstSrvQukRplyData &qukRplyData);
    void slot_deleteChannelQuickReply(const QString &qukRplyId);
    void slot_saveChatSum(const ChatSummaryData &qukRplyData);
    void slot_deleteChatSum(const QString &qukRplyId);
    void slot_saveAgentInfoList(const QList<AgentData> &listAgentData);
    void slot_saveAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId);
    void slot_saveChatSumAgentSession(const QString &strAgentSessionId);
    void slot_saveCommentAgentSession(const QString &strAgentSessionId);
    void slot_saveDingMsg(const DingMsgData &data);
    void slot_updateDingMsg(const DingMsgData &data);
    void slot_updateReplyCountSeq(qlonglong nMaxSeq, const QString &strSessionId);
    void slot_updateReadSeq(qlonglong nReadSeq, const QString &strSessionId);
    void slot_updateConfirm(const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId);
    void slot_updateAtReply(bool bReaded, const QString &strSessionId);
    void slot_updateRplyed(bool bReplyed, const QString &strSessionId);
    void slot_updateCategory(bool bCategory, const QString &strSessionId);
    void slot_saveFileInfo(const QString &strFileId, const QString &strFilePath);
    void slot_deleteFileInfo(const QString &strFileId);
    void slot_updateDingMsgLastTime(const QString &strLastTime);

private:
    void initConnections();

    QThread m_thread;
    QMutex m_mutex;
    int m_drainHook = 0;
};
