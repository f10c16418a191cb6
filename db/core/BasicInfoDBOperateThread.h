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

    // Requests: the method callers use (it only emits its signal and returns
    // at once), its signal, and the slot that runs it on the worker's thread.
    void checkMessageDB() { emit signal_checkMessageDB(); }
    Q_SIGNAL void signal_checkMessageDB();
    Q_SLOT void slot_checkMessageDB();

    void batchSaveFriendInfoList(const QList<FriendData> &listFrddata)
    {
        emit signal_batchSaveFriendInfoList(listFrddata);
    }
    Q_SIGNAL void signal_batchSaveFriendInfoList(const QList<FriendData> &listFrddata);
    Q_SLOT void slot_batchSaveFriendInfoList(const QList<FriendData> &listFrddata)
    {
        runLocked(DBLocalFriend::batchSaveFriendInfoList, listFrddata);
    }

    void delFriendInfoByJid(const QString &myjid, const QString &frdjid, bool bInnerFriend)
    {
        emit signal_delFriendInfoByJid(myjid, frdjid, bInnerFriend);
    }
    Q_SIGNAL void signal_delFriendInfoByJid(const QString &myjid, const QString &frdjid, bool bInnerFriend);
    Q_SLOT void slot_delFriendInfoByJid(const QString &myjid, const QString &frdjid, bool bInnerFriend)
    {
        runLocked(DBLocalFriend::delFriendInfoByJid, myjid, frdjid, bInnerFriend);
    }

    void updateFriendFirstNamePY(const QMap<QString, QString> &mapData)
    {
        emit signal_updateFriendFirstNamePY(mapData);
    }
    Q_SIGNAL void signal_updateFriendFirstNamePY(const QMap<QString, QString> &mapData);
    Q_SLOT void slot_updateFriendFirstNamePY(const QMap<QString, QString> &mapData)
    {
        runLocked(DBLocalFriend::updateFriendFirstNamePY, mapData);
    }

    void updateFriendMysetName(const QString &strJid, const QString &strMysetName, const QString &strMysetNamePY)
    {
        emit signal_updateFriendMysetName(strJid, strMysetName, strMysetNamePY);
    }
    Q_SIGNAL void signal_updateFriendMysetName(const QString &strJid, const QString &strMysetName,
                                               const QString &strMysetNamePY);
    Q_SLOT void slot_updateFriendMysetName(const QString &strJid, const QString &strMysetName,
                                           const QString &strMysetNamePY)
    {
        runLocked(DBLocalFriend::updateFriendMysetName, strJid, strMysetName, strMysetNamePY);
    }

    void updateFriendPhotoName(const QString &strJid, const QString &strPhotoName)
    {
        emit signal_updateFriendPhotoName(strJid, strPhotoName);
    }
    Q_SIGNAL void signal_updateFriendPhotoName(const QString &strJid, const QString &strPhotoName);
    Q_SLOT void slot_updateFriendPhotoName(const QString &strJid, const QString &strPhotoName)
    {
        runLocked(DBLocalFriend::updateFriendPhotoName, strJid, strPhotoName);
    }

    void saveGroup(const CRosterInfoData &groupData) { emit signal_saveGroup(groupData); }
    Q_SIGNAL void signal_saveGroup(const CRosterInfoData &groupData);
    Q_SLOT void slot_saveGroup(const CRosterInfoData &groupData) { runLocked(DBGroup::saveGroup, groupData); }

    void saveOutsideFriendGroup(const CRosterInfoData &groupData) { emit signal_saveOutsideFriendGroup(groupData); }
    Q_SIGNAL void signal_saveOutsideFriendGroup(const CRosterInfoData &groupData);
    Q_SLOT void slot_saveOutsideFriendGroup(const CRosterInfoData &groupData)
    {
        runLocked(DBGroup::saveOutsideFriendGroup, groupData);
    }

    void batchSaveGroupList(const QList<CRosterInfoData> &groupList, const QList<CRosterInfoData> &outsideGroupList)
    {
        emit signal_batchSaveGroupList(groupList, outsideGroupList);
    }
    Q_SIGNAL void signal_batchSaveGroupList(const QList<CRosterInfoData> &groupList,
                                            const QList<CRosterInfoData> &outsideGroupList);
    Q_SLOT void slot_batchSaveGroupList(const QList<CRosterInfoData> &groupList,
                                        const QList<CRosterInfoData> &outsideGroupList)
    {
        runLocked(DBGroup::batchSaveGroupList, groupList, outsideGroupList);
    }

    void delGroupById(const QString &strGroupId) { emit signal_delGroupById(strGroupId); }
    Q_SIGNAL void signal_delGroupById(const QString &strGroupId);
    Q_SLOT void slot_delGroupById(const QString &strGroupId) { runLocked(DBGroup::delGroupById, strGroupId); }

    void delOutsideFriendGroupById(const QString &strGroupId) { emit signal_delOutsideFriendGroupById(strGroupId); }
    Q_SIGNAL void signal_delOutsideFriendGroupById(const QString &strGroupId);
    Q_SLOT void slot_delOutsideFriendGroupById(const QString &strGroupId)
    {
        runLocked(DBGroup::delOutsideFriendGroupById, strGroupId);
    }

    void updateGroup(const QString &strGroupId, const QString &strGroupName)
    {
        emit signal_updateGroup(strGroupId, strGroupName);
    }
    Q_SIGNAL void signal_updateGroup(const QString &strGroupId, const QString &strGroupName);
    Q_SLOT void slot_updateGroup(const QString &strGroupId, const QString &strGroupName)
    {
        runLocked(DBGroup::updateGroup, strGroupId, strGroupName);
    }

    void updateOutsideFriendGroup(const QString &strGroupId, const QString &strGroupName)
    {
        emit signal_updateOutsideFriendGroup(strGroupId, strGroupName);
    }
    Q_SIGNAL void signal_updateOutsideFriendGroup(const QString &strGroupId, const QString &strGroupName);
    Q_SLOT void slot_updateOutsideFriendGroup(const QString &strGroupId, const QString &strGroupName)
    {
        runLocked(DBGroup::updateOutsideFriendGroup, strGroupId, strGroupName);
    }

    void saveGroupFriendVersion(const QString &strMyJid, const QString &strVersion)
    {
        emit signal_saveGroupFriendVersion(strMyJid, strVersion);
    }
    Q_SIGNAL void signal_saveGroupFriendVersion(const QString &strMyJid, const QString &strVersion);
    Q_SLOT void slot_saveGroupFriendVersion(const QString &strMyJid, const QString &strVersion)
    {
        runLocked(DBGroup::saveGroupFriendVersion, strMyJid, strVersion);
    }

    void saveOutsideGroupFriendVersion(const QString &strMyJid, const QString &strVersion)
    {
        emit signal_saveOutsideGroupFriendVersion(strMyJid, strVersion);
    }
    Q_SIGNAL void signal_saveOutsideGroupFriendVersion(const QString &strMyJid, const QString &strVersion);
    Q_SLOT void slot_saveOutsideGroupFriendVersion(const QString &strMyJid, const QString &strVersion)
    {
        runLocked(DBGroup::saveOutsideGroupFriendVersion, strMyJid, strVersion);
    }

    void getGroupVersionInfo(const QString &strMyJid) { emit signal_getGroupVersionInfo(strMyJid); }
    Q_SIGNAL void signal_getGroupVersionInfo(const QString &strMyJid);
    Q_SLOT void slot_getGroupVersionInfo(const QString &strMyJid);

    void batchSaveLatestFriend(const QList<DBFriendData> &listLatestData)
    {
        emit signal_batchSaveLatestFriend(listLatestData);
    }
    Q_SIGNAL void signal_batchSaveLatestFriend(const QList<DBFriendData> &listLatestData);
    Q_SLOT void slot_batchSaveLatestFriend(const QList<DBFriendData> &listLatestData)
    {
        runLocked(DBLatestFriend::batchSaveLatestFriend, listLatestData);
    }

    void delLatestFriend(const QString &myjid, const QString &frdjid) { emit signal_delLatestFriend(myjid, frdjid); }
    Q_SIGNAL void signal_delLatestFriend(const QString &myjid, const QString &frdjid);
    Q_SLOT void slot_delLatestFriend(const QString &myjid, const QString &frdjid)
    {
        runLocked(DBLatestFriend::delLatestFriend, myjid, frdjid);
    }

    void delAllLatestFriend(const QString &jid) { emit signal_delAllLatestFriend(jid); }
    Q_SIGNAL void signal_delAllLatestFriend(const QString &jid);
    Q_SLOT void slot_delAllLatestFriend(const QString &jid) { runLocked(DBLatestFriend::delAllLatestFriend, jid); }

    void updateLatestMsg(const QString &strContactJid, const QString &strLastContent, const QString &strLastTime)
    {
        emit signal_updateLatestMsg(strContactJid, strLastContent, strLastTime);
    }
    Q_SIGNAL void signal_updateLatestMsg(const QString &strContactJid, const QString &strLastContent,
                                         const QString &strLastTime);
    Q_SLOT void slot_updateLatestMsg(const QString &strContactJid, const QString &strLastContent,
                                     const QString &strLastTime)
    {
        runLocked(DBLatestFriend::updateLatestMsg, strContactJid, strLastContent, strLastTime);
    }

    void getLatestSessionTime() { emit signal_getLatestSessionTime(); }
    Q_SIGNAL void signal_getLatestSessionTime();
    Q_SLOT void slot_getLatestSessionTime();

    void searchLatestFriend(const QString &strText) { emit signal_searchLatestFriend(strText); }
    Q_SIGNAL void signal_searchLatestFriend(const QString &strText);
    Q_SLOT void slot_searchLatestFriend(const QString &strText);

    void batchSaveUnCloseSession(const QList<DBFriendData> &listSessionData)
    {
        emit signal_batchSaveUnCloseSession(listSessionData);
    }
    Q_SIGNAL void signal_batchSaveUnCloseSession(const QList<DBFriendData> &listSessionData);
    Q_SLOT void slot_batchSaveUnCloseSession(const QList<DBFriendData> &listSessionData)
    {
        runLocked(DBLatestFriend::batchSaveUnCloseSession, listSessionData);
    }

    void SaveUnCloseSessionListOrder(const QString &strUserID, const QString &strSessionListOrder)
    {
        emit signal_SaveUnCloseSessionListOrder(strUserID, strSessionListOrder);
    }
    Q_SIGNAL void signal_SaveUnCloseSessionListOrder(const QString &strUserID, const QString &strSessionListOrder);
    Q_SLOT void slot_SaveUnCloseSessionListOrder(const QString &strUserID, const QString &strSessionListOrder)
    {
        runLocked(DBLatestFriend::SaveUnCloseSessionListOrder, strUserID, strSessionListOrder);
    }

    void UpdateServiceNumSessionIsFold(const QString &strJID, bool bIsFold)
    {
        emit signal_UpdateServiceNumSessionIsFold(strJID, bIsFold);
    }
    Q_SIGNAL void signal_UpdateServiceNumSessionIsFold(const QString &strJID, bool bIsFold);
    Q_SLOT void slot_UpdateServiceNumSessionIsFold(const QString &strJID, bool bIsFold)
    {
        runLocked(DBLatestFriend::UpdateServiceNumSessionIsFold, strJID, bIsFold);
    }

    void updateSessionTopStatus(const QString &strJID, bool bIsTop, bool bIsServer)
    {
        emit signal_updateSessionTopStatus(strJID, bIsTop, bIsServer);
    }
    Q_SIGNAL void signal_updateSessionTopStatus(const QString &strJID, bool bIsTop, bool bIsServer);
    Q_SLOT void slot_updateSessionTopStatus(const QString &strJID, bool bIsTop, bool bIsServer)
    {
        runLocked(DBLatestFriend::updateSessionTopStatus, strJID, bIsTop, bIsServer);
    }

    void updateSessionAttachGroup(const QString &strSessionJID, const QString &strGroupID)
    {
        emit signal_updateSessionAttachGroup(strSessionJID, strGroupID);
    }
    Q_SIGNAL void signal_updateSessionAttachGroup(const QString &strSessionJID, const QString &strGroupID);
    Q_SLOT void slot_updateSessionAttachGroup(const QString &strSessionJID, const QString &strGroupID)
    {
        runLocked(DBLatestFriend::updateSessionAttachGroup, strSessionJID, strGroupID);
    }

    void deleteLocalSession(const QString &strJID) { emit signal_deleteLocalSession(strJID); }
    Q_SIGNAL void signal_deleteLocalSession(const QString &strJID);
    Q_SLOT void slot_deleteLocalSession(const QString &strJID)
    {
        runLocked(DBLatestFriend::deleteLocalSession, strJID);
    }

    void deleteLocalAllSession() { emit signal_deleteLocalAllSession(); }
    Q_SIGNAL void signal_deleteLocalAllSession();
    Q_SLOT void slot_deleteLocalAllSession() { runLocked(DBLatestFriend::deleteLocalAllSession); }

    void getUnCloseSessionData(const QStringList &listNoMetion) { emit signal_getUnCloseSessionData(listNoMetion); }
    Q_SIGNAL void signal_getUnCloseSessionData(const QStringList &listNoMetion);
    Q_SLOT void slot_getUnCloseSessionData(const QStringList &listNoMetion);

    void saveLoginAccount(const DBLoginData &lgData) { emit signal_saveLoginAccount(lgData); }
    Q_SIGNAL void signal_saveLoginAccount(const DBLoginData &lgData);
    Q_SLOT void slot_saveLoginAccount(const DBLoginData &lgData) { runLocked(DBLoginInfo::saveLoginAccount, lgData); }

    void delLoginAccount(const QString &account) { emit signal_delLoginAccount(account); }
    Q_SIGNAL void signal_delLoginAccount(const QString &account);
    Q_SLOT void slot_delLoginAccount(const QString &account) { runLocked(DBLoginInfo::delLoginAccount, account); }

    void upDateAutoLogin(const QString &strUserID, int nIsAutoLogin)
    {
        emit signal_upDateAutoLogin(strUserID, nIsAutoLogin);
    }
    Q_SIGNAL void signal_upDateAutoLogin(const QString &strUserID, int nIsAutoLogin);
    Q_SLOT void slot_upDateAutoLogin(const QString &strUserID, int nIsAutoLogin)
    {
        runLocked(DBLoginInfo::upDateAutoLogin, strUserID, nIsAutoLogin);
    }

    void upDatePhotoUrl(const QString &strUserID, const QString &strPhotoUrl)
    {
        emit signal_upDatePhotoUrl(strUserID, strPhotoUrl);
    }
    Q_SIGNAL void signal_upDatePhotoUrl(const QString &strUserID, const QString &strPhotoUrl);
    Q_SLOT void slot_upDatePhotoUrl(const QString &strUserID, const QString &strPhotoUrl)
    {
        runLocked(DBLoginInfo::upDatePhotoUrl, strUserID, strPhotoUrl);
    }

    void updateLoginPassWord(const QString &strUser, const QString &strPassWord)
    {
        emit signal_updateLoginPassWord(strUser, strPassWord);
    }
    Q_SIGNAL void signal_updateLoginPassWord(const QString &strUser, const QString &strPassWord);
    Q_SLOT void slot_updateLoginPassWord(const QString &strUser, const QString &strPassWord)
    {
        runLocked(DBLoginInfo::updateLoginPassWord, strUser, strPassWord);
    }

    void deleteLoginPassWord(const QString &strUserID) { emit signal_deleteLoginPassWord(strUserID); }
    Q_SIGNAL void signal_deleteLoginPassWord(const QString &strUserID);
    Q_SLOT void slot_deleteLoginPassWord(const QString &strUserID)
    {
        runLocked(DBLoginInfo::deleteLoginPassWord, strUserID);
    }

    void saveSericeNum(const DBServiceData &serviceData) { emit signal_saveSericeNum(serviceData); }
    Q_SIGNAL void signal_saveSericeNum(const DBServiceData &serviceData);
    Q_SLOT void slot_saveSericeNum(const DBServiceData &serviceData)
    {
        runLocked(DBServiceNumber::saveSericeNum, serviceData);
    }

    void saveLocalServiceNumberData(const DBServiceData &serviceData)
    {
        emit signal_saveLocalServiceNumberData(serviceData);
    }
    Q_SIGNAL void signal_saveLocalServiceNumberData(const DBServiceData &serviceData);
    Q_SLOT void slot_saveLocalServiceNumberData(const DBServiceData &serviceData)
    {
        runLocked(DBServiceNumber::saveLocalServiceNumberData, serviceData);
    }

    void delSericeNum(const QStringList &listServiceCode) { emit signal_delSericeNum(listServiceCode); }
    Q_SIGNAL void signal_delSericeNum(const QStringList &listServiceCode);
    Q_SLOT void slot_delSericeNum(const QStringList &listServiceCode)
    {
        runLocked(DBServiceNumber::delSericeNum, listServiceCode);
    }

    void saveServiceVersion(const QString &strMyJid, const QString &strVersion)
    {
        emit signal_saveServiceVersion(strMyJid, strVersion);
    }
    Q_SIGNAL void signal_saveServiceVersion(const QString &strMyJid, const QString &strVersion);
    Q_SLOT void slot_saveServiceVersion(const QString &strMyJid, const QString &strVersion)
    {
        runLocked(DBServiceNumber::saveServiceVersion, strMyJid, strVersion);
    }

    void saveWorkBenchMenuTree(const DBMenuTreeData &data, const QString &strFunctionId)
    {
        emit signal_saveWorkBenchMenuTree(data, strFunctionId);
    }
    Q_SIGNAL void signal_saveWorkBenchMenuTree(const DBMenuTreeData &data, const QString &strFunctionId);
    Q_SLOT void slot_saveWorkBenchMenuTree(const DBMenuTreeData &data, const QString &strFunctionId)
    {
        runLocked(DBWorkBench::saveWorkBenchMenuTree, data, strFunctionId);
    }

    void saveWorkBenchFunctionVersion(const QString &strFunctionId, const QString &strVersion)
    {
        emit signal_saveWorkBenchFunctionVersion(strFunctionId, strVersion);
    }
    Q_SIGNAL void signal_saveWorkBenchFunctionVersion(const QString &strFunctionId, const QString &strVersion);
    Q_SLOT void slot_saveWorkBenchFunctionVersion(const QString &strFunctionId, const QString &strVersion)
    {
        runLocked(DBWorkBench::saveWorkBenchFunctionVersion, strFunctionId, strVersion);
    }

    void saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData> &listDBdata, const QString &strFunctionId,
                                         const QString &strVersion)
    {
        emit signal_saveWorkBenchMenuTreeAndVersion(listDBdata, strFunctionId, strVersion);
    }
    Q_SIGNAL void signal_saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData> &listDBdata,
                                                         const QString &strFunctionId, const QString &strVersion);
    Q_SLOT void slot_saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData> &listDBdata,
                                                     const QString &strFunctionId, const QString &strVersion)
    {
        runLocked(DBWorkBench::saveWorkBenchMenuTreeAndVersion, listDBdata, strFunctionId, strVersion);
    }

    void DeleteCloudFileLocalPath(const QString &strCloudFileID)
    {
        emit signal_DeleteCloudFileLocalPath(strCloudFileID);
    }
    Q_SIGNAL void signal_DeleteCloudFileLocalPath(const QString &strCloudFileID);
    Q_SLOT void slot_DeleteCloudFileLocalPath(const QString &strCloudFileID)
    {
        runLocked(DBLocalFileInfo::DeleteCloudFileLocalPath, strCloudFileID);
    }

    void DeleteShareFileLocalPath(const QString &strShareFileID)
    {
        emit signal_DeleteShareFileLocalPath(strShareFileID);
    }
    Q_SIGNAL void signal_DeleteShareFileLocalPath(const QString &strShareFileID);
    Q_SLOT void slot_DeleteShareFileLocalPath(const QString &strShareFileID)
    {
        runLocked(DBLocalFileInfo::DeleteShareFileLocalPath, strShareFileID);
    }

    void SaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus)
    {
        emit signal_SaveFileDisplayStatusInfo(strMsgID, strStatus);
    }
    Q_SIGNAL void signal_SaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus);
    Q_SLOT void slot_SaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus)
    {
        runLocked(DBLocalFileInfo::SaveFileDisplayStatusInfo, strMsgID, strStatus);
    }

    void SaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus)
    {
        emit signal_SaveFileStatus(strFileID, iStatusIndex, iStatus);
    }
    Q_SIGNAL void signal_SaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus);
    Q_SLOT void slot_SaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus)
    {
        runLocked(DBLocalFileInfo::SaveFileStatus, strFileID, iStatusIndex, iStatus);
    }

    void SaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl, const QString &strPicUrl,
                              const QString &strVideoName, const QString &strPicName, const QString &nDuration)
    {
        emit signal_SaveVideoMessageInfo(strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName, nDuration);
    }
    Q_SIGNAL void signal_SaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl,
                                              const QString &strPicUrl, const QString &strVideoName,
                                              const QString &strPicName, const QString &nDuration);
    Q_SLOT void slot_SaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl, const QString &strPicUrl,
                                          const QString &strVideoName, const QString &strPicName,
                                          const QString &nDuration)
    {
        runLocked(DBLocalFileInfo::SaveVideoMessageInfo, strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName,
                                                         nDuration);
    }

    void updateMuc(const QString &jid, const MucData &mucData) { emit signal_updateMuc(jid, mucData); }
    Q_SIGNAL void signal_updateMuc(const QString &jid, const MucData &mucData);
    Q_SLOT void slot_updateMuc(const QString &jid, const MucData &mucData)
    {
        runLocked(DBMuc::updateMuc, jid, mucData);
    }

    void saveMucMember(const QString &roomJid, const QList<MucMemberData> &dataList)
    {
        emit signal_saveMucMember(roomJid, dataList);
    }
    Q_SIGNAL void signal_saveMucMember(const QString &roomJid, const QList<MucMemberData> &dataList);
    Q_SLOT void slot_saveMucMember(const QString &roomJid, const QList<MucMemberData> &dataList)
    {
        runLocked(DBMuc::saveMucMember, roomJid, dataList);
    }

    void deleteMucMember(const QString &roomJid, const QString &memberJid)
    {
        emit signal_deleteMucMember(roomJid, memberJid);
    }
    Q_SIGNAL void signal_deleteMucMember(const QString &roomJid, const QString &memberJid);
    Q_SLOT void slot_deleteMucMember(const QString &roomJid, const QString &memberJid)
    {
        runLocked(DBMuc::deleteMucMember, roomJid, memberJid);
    }

    void batchDeleteMucMember(const QString &roomJid, const QStringList &listMemberJid)
    {
        emit signal_batchDeleteMucMember(roomJid, listMemberJid);
    }
    Q_SIGNAL void signal_batchDeleteMucMember(const QString &roomJid, const QStringList &listMemberJid);
    Q_SLOT void slot_batchDeleteMucMember(const QString &roomJid, const QStringList &listMemberJid)
    {
        runLocked(DBMuc::batchDeleteMucMember, roomJid, listMemberJid);
    }

    void deleteMuc(const QString &roomJid) { emit signal_deleteMuc(roomJid); }
    Q_SIGNAL void signal_deleteMuc(const QString &roomJid);
    Q_SLOT void slot_deleteMuc(const QString &roomJid) { runLocked(DBMuc::deleteMuc, roomJid); }

    void updateMucClassify(const QString &strRoomJid, MucData::MucClassify classify)
    {
        emit signal_updateMucClassify(strRoomJid, classify);
    }
    Q_SIGNAL void signal_updateMucClassify(const QString &strRoomJid, MucData::MucClassify classify);
    Q_SLOT void slot_updateMucClassify(const QString &strRoomJid, MucData::MucClassify classify)
    {
        runLocked(DBMuc::updateMucClassify, strRoomJid, classify);
    }

    void updateMucManager(const QString &strRoomJid, const QString &strManagerJid)
    {
        emit signal_updateMucManager(strRoomJid, strManagerJid);
    }
    Q_SIGNAL void signal_updateMucManager(const QString &strRoomJid, const QString &strManagerJid);
    Q_SLOT void slot_updateMucManager(const QString &strRoomJid, const QString &strManagerJid)
    {
        runLocked(DBMuc::updateMucManager, strRoomJid, strManagerJid);
    }

    void updateMucNotice(const QString &strRoomJid, const QString &strSubject, const QString &strContent)
    {
        emit signal_updateMucNotice(strRoomJid, strSubject, strContent);
    }
    Q_SIGNAL void signal_updateMucNotice(const QString &strRoomJid, const QString &strSubject,
                                         const QString &strContent);
    Q_SLOT void slot_updateMucNotice(const QString &strRoomJid, const QString &strSubject, const QString &strContent)
    {
        runLocked(DBMuc::updateMucNotice, strRoomJid, strSubject, strContent);
    }

    void updateMucVersion(const QString &strRoomJid, const QString &strVersion)
    {
        emit signal_updateMucVersion(strRoomJid, strVersion);
    }
    Q_SIGNAL void signal_updateMucVersion(const QString &strRoomJid, const QString &strVersion);
    Q_SLOT void slot_updateMucVersion(const QString &strRoomJid, const QString &strVersion)
    {
        runLocked(DBMuc::updateMucVersion, strRoomJid, strVersion);
    }

    void updateMucIsExit(const QString &strRoomJid, const QString &strExist)
    {
        emit signal_updateMucIsExit(strRoomJid, strExist);
    }
    Q_SIGNAL void signal_updateMucIsExit(const QString &strRoomJid, const QString &strExist);
    Q_SLOT void slot_updateMucIsExit(const QString &strRoomJid, const QString &strExist)
    {
        runLocked(DBMuc::updateMucIsExit, strRoomJid, strExist);
    }

    void updateMucHeadImage(const QString &strRoomJid, const QString &strHeadPath)
    {
        emit signal_updateMucHeadImage(strRoomJid, strHeadPath);
    }
    Q_SIGNAL void signal_updateMucHeadImage(const QString &strRoomJid, const QString &strHeadPath);
    Q_SLOT void slot_updateMucHeadImage(const QString &strRoomJid, const QString &strHeadPath)
    {
        runLocked(DBMuc::updateMucHeadImage, strRoomJid, strHeadPath);
    }

    void updateMuSignature(const QString &strRoomJid, const QString &strFriendJid, const QString &strMucSign,
                           const QString &strMucSignPY)
    {
        emit signal_updateMuSignature(strRoomJid, strFriendJid, strMucSign, strMucSignPY);
    }
    Q_SIGNAL void signal_updateMuSignature(const QString &strRoomJid, const QString &strFriendJid,
                                           const QString &strMucSign, const QString &strMucSignPY);
    Q_SLOT void slot_updateMuSignature(const QString &strRoomJid, const QString &strFriendJid,
                                       const QString &strMucSign, const QString &strMucSignPY)
    {
        runLocked(DBMuc::updateMuSignature, strRoomJid, strFriendJid, strMucSign, strMucSignPY);
    }

    void updateMuSignatureList(const QString &roomJid, const QMap<QString, MucMemberSignatureData> &updateSignatureMap)
    {
        emit signal_updateMuSignatureList(roomJid, updateSignatureMap);
    }
    Q_SIGNAL void signal_updateMuSignatureList(const QString &roomJid,
                                               const QMap<QString, MucMemberSignatureData> &updateSignatureMap);
    Q_SLOT void slot_updateMuSignatureList(const QString &roomJid,
                                           const QMap<QString, MucMemberSignatureData> &updateSignatureMap)
    {
        runLocked(DBMuc::updateMuSignatureList, roomJid, updateSignatureMap);
    }

    void updateMucIsOpenBarCode(const QString &strRoomJid, bool bOpen)
    {
        emit signal_updateMucIsOpenBarCode(strRoomJid, bOpen);
    }
    Q_SIGNAL void signal_updateMucIsOpenBarCode(const QString &strRoomJid, bool bOpen);
    Q_SLOT void slot_updateMucIsOpenBarCode(const QString &strRoomJid, bool bOpen)
    {
        runLocked(DBMuc::updateMucIsOpenBarCode, strRoomJid, bOpen);
    }

    void updateMucIsOpenJoinValidate(const QString &strRoomJid, bool bOpen)
    {
        emit signal_updateMucIsOpenJoinValidate(strRoomJid, bOpen);
    }
    Q_SIGNAL void signal_updateMucIsOpenJoinValidate(const QString &strRoomJid, bool bOpen);
    Q_SLOT void slot_updateMucIsOpenJoinValidate(const QString &strRoomJid, bool bOpen)
    {
        runLocked(DBMuc::updateMucIsOpenJoinValidate, strRoomJid, bOpen);
    }

    void updateMucIsOpenWaterMark(const QString &strRoomJid, bool bOpen)
    {
        emit signal_updateMucIsOpenWaterMark(strRoomJid, bOpen);
    }
    Q_SIGNAL void signal_updateMucIsOpenWaterMark(const QString &strRoomJid, bool bOpen);
    Q_SLOT void slot_updateMucIsOpenWaterMark(const QString &strRoomJid, bool bOpen)
    {
        runLocked(DBMuc::updateMucIsOpenWaterMark, strRoomJid, bOpen);
    }

    void updateMucIsChatDisable(const QString &strRoomJid, bool bChatDisable)
    {
        emit signal_updateMucIsChatDisable(strRoomJid, bChatDisable);
    }
    Q_SIGNAL void signal_updateMucIsChatDisable(const QString &strRoomJid, bool bChatDisable);
    Q_SLOT void slot_updateMucIsChatDisable(const QString &strRoomJid, bool bChatDisable)
    {
        runLocked(DBMuc::updateMucIsChatDisable, strRoomJid, bChatDisable);
    }

    void updateSubOwners(const QString &strRoomJid, const QStringList &subOwnerList)
    {
        emit signal_updateSubOwners(strRoomJid, subOwnerList);
    }
    Q_SIGNAL void signal_updateSubOwners(const QString &strRoomJid, const QStringList &subOwnerList);
    Q_SLOT void slot_updateSubOwners(const QString &strRoomJid, const QStringList &subOwnerList)
    {
        runLocked(DBMuc::updateSubOwners, strRoomJid, subOwnerList);
    }

    void saveRoomIdVersion(const QString &strMyJid, const QString &strVersion)
    {
        emit signal_saveRoomIdVersion(strMyJid, strVersion);
    }
    Q_SIGNAL void signal_saveRoomIdVersion(const QString &strMyJid, const QString &strVersion);
    Q_SLOT void slot_saveRoomIdVersion(const QString &strMyJid, const QString &strVersion)
    {
        runLocked(DBMuc::saveRoomIdVersion, strMyJid, strVersion);
    }

    void updateRoomNumberEnableSearch(const QString &strRoomId, bool bSearchEnable)
    {
        emit signal_updateRoomNumberEnableSearch(strRoomId, bSearchEnable);
    }
    Q_SIGNAL void signal_updateRoomNumberEnableSearch(const QString &strRoomId, bool bSearchEnable);
    Q_SLOT void slot_updateRoomNumberEnableSearch(const QString &strRoomId, bool bSearchEnable)
    {
        runLocked(DBMuc::updateRoomNumberEnableSearch, strRoomId, bSearchEnable);
    }

    void updateRoomOwnerAtAll(const QString &strRoomId, bool bOpen)
    {
        emit signal_updateRoomOwnerAtAll(strRoomId, bOpen);
    }
    Q_SIGNAL void signal_updateRoomOwnerAtAll(const QString &strRoomId, bool bOpen);
    Q_SLOT void slot_updateRoomOwnerAtAll(const QString &strRoomId, bool bOpen)
    {
        runLocked(DBMuc::updateRoomOwnerAtAll, strRoomId, bOpen);
    }

    void updateLargRoomType(const QString &strRoomId, int nRoomType, int nMaxUsers)
    {
        emit signal_updateLargRoomType(strRoomId, nRoomType, nMaxUsers);
    }
    Q_SIGNAL void signal_updateLargRoomType(const QString &strRoomId, int nRoomType, int nMaxUsers);
    Q_SLOT void slot_updateLargRoomType(const QString &strRoomId, int nRoomType, int nMaxUsers)
    {
        runLocked(DBMuc::updateLargRoomType, strRoomId, nRoomType, nMaxUsers);
    }

    void updateRoomRemarks(const QString &strRoomJid, const QString &strRoomRemarks, const QString &strRoomRemarksPY)
    {
        emit signal_updateRoomRemarks(strRoomJid, strRoomRemarks, strRoomRemarksPY);
    }
    Q_SIGNAL void signal_updateRoomRemarks(const QString &strRoomJid, const QString &strRoomRemarks,
                                           const QString &strRoomRemarksPY);
    Q_SLOT void slot_updateRoomRemarks(const QString &strRoomJid, const QString &strRoomRemarks,
                                       const QString &strRoomRemarksPY)
    {
        runLocked(DBMuc::updateRoomRemarks, strRoomJid, strRoomRemarks, strRoomRemarksPY);
    }

    void getAllMyLocalMucData(bool bSort) { emit signal_getAllMyLocalMucData(bSort); }
    Q_SIGNAL void signal_getAllMyLocalMucData(bool bSort);
    Q_SLOT void slot_getAllMyLocalMucData(bool bSort);

    void searchLocalMucDataByMember(const QString &strText) { emit signal_searchLocalMucDataByMember(strText); }
    Q_SIGNAL void signal_searchLocalMucDataByMember(const QString &strText);
    Q_SLOT void slot_searchLocalMucDataByMember(const QString &strText);

    void getRoomMemberByJid(const QString &roomJid) { emit signal_getRoomMemberByJid(roomJid); }
    Q_SIGNAL void signal_getRoomMemberByJid(const QString &roomJid);
    Q_SLOT void slot_getRoomMemberByJid(const QString &roomJid);

    void updateNotice(const QString &strRoomJid, const NoticeData &noticedata)
    {
        emit signal_updateNotice(strRoomJid, noticedata);
    }
    Q_SIGNAL void signal_updateNotice(const QString &strRoomJid, const NoticeData &noticedata);
    Q_SLOT void slot_updateNotice(const QString &strRoomJid, const NoticeData &noticedata)
    {
        runLocked(DBRoomNotice::updateNotice, strRoomJid, noticedata);
    }

    void saveDeletedFriend(const QString &jid) { emit signal_saveDeletedFriend(jid); }
    Q_SIGNAL void signal_saveDeletedFriend(const QString &jid);
    Q_SLOT void slot_saveDeletedFriend(const QString &jid) { runLocked(DBDeletedFriend::saveDeletedFriend, jid); }

    void deleteFromTable(const QString &myjid, const QString &frdjid) { emit signal_deleteFromTable(myjid, frdjid); }
    Q_SIGNAL void signal_deleteFromTable(const QString &myjid, const QString &frdjid);
    Q_SLOT void slot_deleteFromTable(const QString &myjid, const QString &frdjid)
    {
        runLocked(DBDeletedFriend::deleteFromTable, myjid, frdjid);
    }

    void saveLocalFileInfo(const LocalFileData &localFileData) { emit signal_saveLocalFileInfo(localFileData); }
    Q_SIGNAL void signal_saveLocalFileInfo(const LocalFileData &localFileData);
    Q_SLOT void slot_saveLocalFileInfo(const LocalFileData &localFileData)
    {
        runLocked(DBLocalFileInfo::saveLocalFileInfo, localFileData);
    }

    void deleteLocalFileInfo(const QString &strLocalFilePath, const QString &strFileTime)
    {
        emit signal_deleteLocalFileInfo(strLocalFilePath, strFileTime);
    }
    Q_SIGNAL void signal_deleteLocalFileInfo(const QString &strLocalFilePath, const QString &strFileTime);
    Q_SLOT void slot_deleteLocalFileInfo(const QString &strLocalFilePath, const QString &strFileTime)
    {
        runLocked(DBLocalFileInfo::deleteLocalFileInfo, strLocalFilePath, strFileTime);
    }

    void saveResumeFileInfo(const QString &strFileID, const QString &strFilePath)
    {
        emit signal_saveResumeFileInfo(strFileID, strFilePath);
    }
    Q_SIGNAL void signal_saveResumeFileInfo(const QString &strFileID, const QString &strFilePath);
    Q_SLOT void slot_saveResumeFileInfo(const QString &strFileID, const QString &strFilePath)
    {
        runLocked(DBLocalFileInfo::saveResumeFileInfo, strFileID, strFilePath);
    }

    void deleteResumeFileInfo(const QString &strFileID) { emit signal_deleteResumeFileInfo(strFileID); }
    Q_SIGNAL void signal_deleteResumeFileInfo(const QString &strFileID);
    Q_SLOT void slot_deleteResumeFileInfo(const QString &strFileID)
    {
        runLocked(DBLocalFileInfo::deleteResumeFileInfo, strFileID);
    }

    void saveCloudFileLocalPath(const QString &strCloudFileID, const QString &strLocalPath)
    {
        emit signal_saveCloudFileLocalPath(strCloudFileID, strLocalPath);
    }
    Q_SIGNAL void signal_saveCloudFileLocalPath(const QString &strCloudFileID, const QString &strLocalPath);
    Q_SLOT void slot_saveCloudFileLocalPath(const QString &strCloudFileID, const QString &strLocalPath)
    {
        runLocked(DBLocalFileInfo::saveCloudFileLocalPath, strCloudFileID, strLocalPath);
    }

    void saveShareFileLocalPath(const QString &strShareFileID, const QString &strLocalPath)
    {
        emit signal_saveShareFileLocalPath(strShareFileID, strLocalPath);
    }
    Q_SIGNAL void signal_saveShareFileLocalPath(const QString &strShareFileID, const QString &strLocalPath);
    Q_SLOT void slot_saveShareFileLocalPath(const QString &strShareFileID, const QString &strLocalPath)
    {
        runLocked(DBLocalFileInfo::saveShareFileLocalPath, strShareFileID, strLocalPath);
    }

    void saveFileRecevieStatus(const QString &strFileID, const QString &strStatus)
    {
        emit signal_saveFileRecevieStatus(strFileID, strStatus);
    }
    Q_SIGNAL void signal_saveFileRecevieStatus(const QString &strFileID, const QString &strStatus);
    Q_SLOT void slot_saveFileRecevieStatus(const QString &strFileID, const QString &strStatus)
    {
        runLocked(DBLocalFileInfo::saveFileRecevieStatus, strFileID, strStatus);
    }

    void batchSaveIntelligentAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                     const QString &strSysVersion, const QString &strUserVersion)
    {
        emit signal_batchSaveIntelligentAppList(strRoleId, appDataList, strSysVersion, strUserVersion);
    }
    Q_SIGNAL void signal_batchSaveIntelligentAppList(const QString &strRoleId,
                                                     const QList<DBApplicationDataNew> &appDataList,
                                                     const QString &strSysVersion, const QString &strUserVersion);
    Q_SLOT void slot_batchSaveIntelligentAppList(const QString &strRoleId,
                                                 const QList<DBApplicationDataNew> &appDataList,
                                                 const QString &strSysVersion, const QString &strUserVersion)
    {
        runLocked(DBApplication::batchSaveIntelligentAppList, strRoleId, appDataList, strSysVersion, strUserVersion);
    }

    void batchSaveAllCenterAppList(const QList<DBApplicationDataNew> &appDataList,
                                   const QList<DBApplicationDataNew> &delAppDataList,
                                   const QString &strAllCenterVersion)
    {
        emit signal_batchSaveAllCenterAppList(appDataList, delAppDataList, strAllCenterVersion);
    }
    Q_SIGNAL void signal_batchSaveAllCenterAppList(const QList<DBApplicationDataNew> &appDataList,
                                                   const QList<DBApplicationDataNew> &delAppDataList,
                                                   const QString &strAllCenterVersion);
    Q_SLOT void slot_batchSaveAllCenterAppList(const QList<DBApplicationDataNew> &appDataList,
                                               const QList<DBApplicationDataNew> &delAppDataList,
                                               const QString &strAllCenterVersion)
    {
        runLocked(DBApplication::batchSaveAllCenterAppList, appDataList, delAppDataList, strAllCenterVersion);
    }

    void batchSavePopularAppList(const QList<DBApplicationDataNew> &appDataList, const QString &strPopularVersion)
    {
        emit signal_batchSavePopularAppList(appDataList, strPopularVersion);
    }
    Q_SIGNAL void signal_batchSavePopularAppList(const QList<DBApplicationDataNew> &appDataList,
                                                 const QString &strPopularVersion);
    Q_SLOT void slot_batchSavePopularAppList(const QList<DBApplicationDataNew> &appDataList,
                                             const QString &strPopularVersion)
    {
        runLocked(DBApplication::batchSavePopularAppList, appDataList, strPopularVersion);
    }

    void batchSaveRoleCenterAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                    const QList<DBApplicationDataNew> &delAppDataList, const QString &strCenterVersion)
    {
        emit signal_batchSaveRoleCenterAppList(strRoleId, appDataList, delAppDataList, strCenterVersion);
    }
    Q_SIGNAL void signal_batchSaveRoleCenterAppList(const QString &strRoleId,
                                                    const QList<DBApplicationDataNew> &appDataList,
                                                    const QList<DBApplicationDataNew> &delAppDataList,
                                                    const QString &strCenterVersion);
    Q_SLOT void slot_batchSaveRoleCenterAppList(const QString &strRoleId,
                                                const QList<DBApplicationDataNew> &appDataList,
                                                const QList<DBApplicationDataNew> &delAppDataList,
                                                const QString &strCenterVersion)
    {
        runLocked(DBApplication::batchSaveRoleCenterAppList, strRoleId, appDataList, delAppDataList, strCenterVersion);
    }

    void batchSaveRecommendAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                   const QList<DBApplicationDataNew> &delAppDataList,
                                   const QString &strRecommendVersion)
    {
        emit signal_batchSaveRecommendAppList(strRoleId, appDataList, delAppDataList, strRecommendVersion);
    }
    Q_SIGNAL void signal_batchSaveRecommendAppList(const QString &strRoleId,
                                                   const QList<DBApplicationDataNew> &appDataList,
                                                   const QList<DBApplicationDataNew> &delAppDataList,
                                                   const QString &strRecommendVersion);
    Q_SLOT void slot_batchSaveRecommendAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                               const QList<DBApplicationDataNew> &delAppDataList,
                                               const QString &strRecommendVersion)
    {
        runLocked(DBApplication::batchSaveRecommendAppList, strRoleId, appDataList, delAppDataList,
                                                            strRecommendVersion);
    }

    void updateApplicationTip(const QString &strRoleId, const QString &strAppCode, bool bIsTip)
    {
        emit signal_updateApplicationTip(strRoleId, strAppCode, bIsTip);
    }
    Q_SIGNAL void signal_updateApplicationTip(const QString &strRoleId, const QString &strAppCode, bool bIsTip);
    Q_SLOT void slot_updateApplicationTip(const QString &strRoleId, const QString &strAppCode, bool bIsTip)
    {
        runLocked(DBApplication::updateApplicationTip, strRoleId, strAppCode, bIsTip);
    }

    void updateApplication(const QString &strAppCode, bool bIsTip)
    {
        emit signal_updateApplication(strAppCode, bIsTip);
    }
    Q_SIGNAL void signal_updateApplication(const QString &strAppCode, bool bIsTip);
    Q_SLOT void slot_updateApplication(const QString &strAppCode, bool bIsTip)
    {
        runLocked(DBApplication::updateApplication, strAppCode, bIsTip);
    }

    void saveApplicationTaskList(const QMap<QString, QString> &mapAppTaskList)
    {
        emit signal_saveApplicationTaskList(mapAppTaskList);
    }
    Q_SIGNAL void signal_saveApplicationTaskList(const QMap<QString, QString> &mapAppTaskList);
    Q_SLOT void slot_saveApplicationTaskList(const QMap<QString, QString> &mapAppTaskList)
    {
        runLocked(DBApplication::saveApplicationTaskList, mapAppTaskList);
    }

    void delApplicationTaskList(const QStringList &appTaskList) { emit signal_delApplicationTaskList(appTaskList); }
    Q_SIGNAL void signal_delApplicationTaskList(const QStringList &appTaskList);
    Q_SLOT void slot_delApplicationTaskList(const QStringList &appTaskList)
    {
        runLocked(DBApplication::delApplicationTaskList, appTaskList);
    }

    void updateEmoVersion(int nType, const QString &strVersion) { emit signal_updateEmoVersion(nType, strVersion); }
    Q_SIGNAL void signal_updateEmoVersion(int nType, const QString &strVersion);
    Q_SLOT void slot_updateEmoVersion(int nType, const QString &strVersion);

    void saveBatchBlackList(const QList<FriendData> &datalist) { emit signal_saveBatchBlackList(datalist); }
    Q_SIGNAL void signal_saveBatchBlackList(const QList<FriendData> &datalist);
    Q_SLOT void slot_saveBatchBlackList(const QList<FriendData> &datalist)
    {
        runLocked(DBBlackList::saveBatchBlackList, datalist);
    }

    void deleteBlackListById(const QStringList &strlistUids) { emit signal_deleteBlackListById(strlistUids); }
    Q_SIGNAL void signal_deleteBlackListById(const QStringList &strlistUids);
    Q_SLOT void slot_deleteBlackListById(const QStringList &strlistUids)
    {
        runLocked(DBBlackList::deleteBlackListById, strlistUids);
    }

    void updateTimeAndJids(const QString &strMyJid, const QString &strLastTime, const QString &strConcernedJids)
    {
        emit signal_updateTimeAndJids(strMyJid, strLastTime, strConcernedJids);
    }
    Q_SIGNAL void signal_updateTimeAndJids(const QString &strMyJid, const QString &strLastTime,
                                           const QString &strConcernedJids);
    Q_SLOT void slot_updateTimeAndJids(const QString &strMyJid, const QString &strLastTime,
                                       const QString &strConcernedJids)
    {
        runLocked(DBConcernJidList::updateTimeAndJids, strMyJid, strLastTime, strConcernedJids);
    }

    void updateLatestSessionSettingTime(const QString &strLatestTime)
    {
        emit signal_updateLatestSessionSettingTime(strLatestTime);
    }
    Q_SIGNAL void signal_updateLatestSessionSettingTime(const QString &strLatestTime);
    Q_SLOT void slot_updateLatestSessionSettingTime(const QString &strLatestTime)
    {
        runLocked(DBLastTime::updateLatestSessionSettingTime, strLatestTime);
    }

    void updateLatestGroupTime(const QString &strLatestTime) { emit signal_updateLatestGroupTime(strLatestTime); }
    Q_SIGNAL void signal_updateLatestGroupTime(const QString &strLatestTime);
    Q_SLOT void slot_updateLatestGroupTime(const QString &strLatestTime)
    {
        runLocked(DBLastTime::updateLatestGroupTime, strLatestTime);
    }

    void saveMyFavRoomsVersion(qlonglong nVersion) { emit signal_saveMyFavRoomsVersion(nVersion); }
    Q_SIGNAL void signal_saveMyFavRoomsVersion(qlonglong nVersion);
    Q_SLOT void slot_saveMyFavRoomsVersion(qlonglong nVersion)
    {
        runLocked(DBLastTime::saveMyFavRoomsVersion, nVersion);
    }

    void saveMyBlackListVersion(qlonglong nVersion) { emit signal_saveMyBlackListVersion(nVersion); }
    Q_SIGNAL void signal_saveMyBlackListVersion(qlonglong nVersion);
    Q_SLOT void slot_saveMyBlackListVersion(qlonglong nVersion)
    {
        runLocked(DBLastTime::saveMyBlackListVersion, nVersion);
    }

    void saveChannel(const CSChannelData &channelData) { emit signal_saveChannel(channelData); }
    Q_SIGNAL void signal_saveChannel(const CSChannelData &channelData);
    Q_SLOT void slot_saveChannel(const CSChannelData &channelData) { runLocked(DBChannel::saveChannel, channelData); }

    void saveQuickReply(const CstSrvQukRplyData &qukRplyData) { emit signal_saveQuickReply(qukRplyData); }
    Q_SIGNAL void signal_saveQuickReply(const CstSrvQukRplyData &qukRplyData);
    Q_SLOT void slot_saveQuickReply(const CstSrvQukRplyData &qukRplyData)
    {
        runLocked(DBChannel::saveQuickReply, qukRplyData);
    }

    void deleteQuickReply(const QString &qukRplyId) { emit signal_deleteQuickReply(qukRplyId); }
    Q_SIGNAL void signal_deleteQuickReply(const QString &qukRplyId);
    Q_SLOT void slot_deleteQuickReply(const QString &qukRplyId) { runLocked(DBChannel::deleteQuickReply, qukRplyId); }

    void saveChannelTopList(const QString &strUserID, const QString &channelTopList)
    {
        emit signal_saveChannelTopList(strUserID, channelTopList);
    }
    Q_SIGNAL void signal_saveChannelTopList(const QString &strUserID, const QString &channelTopList);
    Q_SLOT void slot_saveChannelTopList(const QString &strUserID, const QString &channelTopList)
    {
        runLocked(DBChannel::saveChannelTopList, strUserID, channelTopList);
    }

    void saveVersion(const QString &strJid, const QString &strKind, const QString &version)
    {
        emit signal_saveVersion(strJid, strKind, version);
    }
    Q_SIGNAL void signal_saveVersion(const QString &strJid, const QString &strKind, const QString &version);
    Q_SLOT void slot_saveVersion(const QString &strJid, const QString &strKind, const QString &version)
    {
        runLocked(DBChannel::saveChatAndQuickVersion, strJid, strKind, version);
    }

    void saveChannelQuickReply(const CstSrvQukRplyData &qukRplyData) { emit signal_saveChannelQuickReply(qukRplyData); }
    Q_SIGNAL void signal_saveChannelQuickReply(const CstSrvQukRplyData &qukRplyData);
    Q_SLOT void slot_saveChannelQuickReply(const CstSrvQukRplyData &qukRplyData)
    {
        runLocked(DBChannelQuickRply::saveChannelQuickReply, qukRplyData);
    }

    void deleteChannelQuickReply(const QString &qukRplyId) { emit signal_deleteChannelQuickReply(qukRplyId); }
    Q_SIGNAL void signal_deleteChannelQuickReply(const QString &qukRplyId);
    Q_SLOT void slot_deleteChannelQuickReply(const QString &qukRplyId)
    {
        runLocked(DBChannelQuickRply::deleteChannelQuickReply, qukRplyId);
    }

    void saveChatSum(const ChatSummaryData &qukRplyData) { emit signal_saveChatSum(qukRplyData); }
    Q_SIGNAL void signal_saveChatSum(const ChatSummaryData &qukRplyData);
    Q_SLOT void slot_saveChatSum(const ChatSummaryData &qukRplyData)
    {
        runLocked(DBChatSummary::saveChatSum, qukRplyData);
    }

    void deleteChatSum(const QString &qukRplyId) { emit signal_deleteChatSum(qukRplyId); }
    Q_SIGNAL void signal_deleteChatSum(const QString &qukRplyId);
    Q_SLOT void slot_deleteChatSum(const QString &qukRplyId) { runLocked(DBChatSummary::deleteChatSum, qukRplyId); }

    void saveAgentInfoList(const QList<AgentData> &listAgentData) { emit signal_saveAgentInfoList(listAgentData); }
    Q_SIGNAL void signal_saveAgentInfoList(const QList<AgentData> &listAgentData);
    Q_SLOT void slot_saveAgentInfoList(const QList<AgentData> &listAgentData)
    {
        runLocked(DBAgentInfo::saveChannel, listAgentData);
    }

    void saveAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId)
    {
        emit signal_saveAgentSessionId(strSessionId, strAgentSessionId);
    }
    Q_SIGNAL void signal_saveAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId);
    Q_SLOT void slot_saveAgentSessionId(const QString &strSessionId, const QString &strAgentSessionId)
    {
        runLocked(DBAgentSession::saveAgentSessionId, strSessionId, strAgentSessionId);
    }

    void saveChatSumAgentSession(const QString &strAgentSessionId)
    {
        emit signal_saveChatSumAgentSession(strAgentSessionId);
    }
    Q_SIGNAL void signal_saveChatSumAgentSession(const QString &strAgentSessionId);
    Q_SLOT void slot_saveChatSumAgentSession(const QString &strAgentSessionId)
    {
        runLocked(DBChatSum::saveChatSumAgentSession, strAgentSessionId);
    }

    void saveCommentAgentSession(const QString &strAgentSessionId)
    {
        emit signal_saveCommentAgentSession(strAgentSessionId);
    }
    Q_SIGNAL void signal_saveCommentAgentSession(const QString &strAgentSessionId);
    Q_SLOT void slot_saveCommentAgentSession(const QString &strAgentSessionId)
    {
        runLocked(DBCommentAgent::saveCommentAgentSession, strAgentSessionId);
    }

    void saveDingMsg(const DingMsgData &data) { emit signal_saveDingMsg(data); }
    Q_SIGNAL void signal_saveDingMsg(const DingMsgData &data);
    Q_SLOT void slot_saveDingMsg(const DingMsgData &data) { runLocked(DBDingMsg::saveDingMsg, data); }

    void updateDingMsg(const DingMsgData &data) { emit signal_updateDingMsg(data); }
    Q_SIGNAL void signal_updateDingMsg(const DingMsgData &data);
    Q_SLOT void slot_updateDingMsg(const DingMsgData &data) { runLocked(DBDingMsg::updateDingMsg, data); }

    void updateReplyCountSeq(qlonglong nMaxSeq, const QString &strSessionId)
    {
        emit signal_updateReplyCountSeq(nMaxSeq, strSessionId);
    }
    Q_SIGNAL void signal_updateReplyCountSeq(qlonglong nMaxSeq, const QString &strSessionId);
    Q_SLOT void slot_updateReplyCountSeq(qlonglong nMaxSeq, const QString &strSessionId)
    {
        runLocked(DBDingMsg::updateReplyCountSeq, nMaxSeq, strSessionId);
    }

    void updateReadSeq(qlonglong nReadSeq, const QString &strSessionId)
    {
        emit signal_updateReadSeq(nReadSeq, strSessionId);
    }
    Q_SIGNAL void signal_updateReadSeq(qlonglong nReadSeq, const QString &strSessionId);
    Q_SLOT void slot_updateReadSeq(qlonglong nReadSeq, const QString &strSessionId)
    {
        runLocked(DBDingMsg::updateReadSeq, nReadSeq, strSessionId);
    }

    void updateConfirm(const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId)
    {
        emit signal_updateConfirm(unAckJidList, ackJidList, strSessionId);
    }
    Q_SIGNAL void signal_updateConfirm(const QString &unAckJidList, const QString &ackJidList,
                                       const QString &strSessionId);
    Q_SLOT void slot_updateConfirm(const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId)
    {
        runLocked(DBDingMsg::updateConfirm, unAckJidList, ackJidList, strSessionId);
    }

    void updateAtReply(bool bReaded, const QString &strSessionId) { emit signal_updateAtReply(bReaded, strSessionId); }
    Q_SIGNAL void signal_updateAtReply(bool bReaded, const QString &strSessionId);
    Q_SLOT void slot_updateAtReply(bool bReaded, const QString &strSessionId)
    {
        runLocked(DBDingMsg::updateAtReply, bReaded, strSessionId);
    }

    void updateRplyed(bool bReplyed, const QString &strSessionId) { emit signal_updateRplyed(bReplyed, strSessionId); }
    Q_SIGNAL void signal_updateRplyed(bool bReplyed, const QString &strSessionId);
    Q_SLOT void slot_updateRplyed(bool bReplyed, const QString &strSessionId)
    {
        runLocked(DBDingMsg::updateRplyed, bReplyed, strSessionId);
    }

    void updateCategory(bool bCategory, const QString &strSessionId)
    {
        emit signal_updateCategory(bCategory, strSessionId);
    }
    Q_SIGNAL void signal_updateCategory(bool bCategory, const QString &strSessionId);
    Q_SLOT void slot_updateCategory(bool bCategory, const QString &strSessionId)
    {
        runLocked(DBDingMsg::updateCategory, bCategory, strSessionId);
    }

    void saveFileInfo(const QString &strFileId, const QString &strFilePath)
    {
        emit signal_saveFileInfo(strFileId, strFilePath);
    }
    Q_SIGNAL void signal_saveFileInfo(const QString &strFileId, const QString &strFilePath);
    Q_SLOT void slot_saveFileInfo(const QString &strFileId, const QString &strFilePath)
    {
        runLocked(DBDingMsg::saveFileInfo, strFileId, strFilePath);
    }

    void deleteFileInfo(const QString &strFileId) { emit signal_deleteFileInfo(strFileId); }
    Q_SIGNAL void signal_deleteFileInfo(const QString &strFileId);
    Q_SLOT void slot_deleteFileInfo(const QString &strFileId) { runLocked(DBDingMsg::deleteFileInfo, strFileId); }

    void updateDingMsgLastTime(const QString &strLastTime) { emit signal_updateDingMsgLastTime(strLastTime); }
    Q_SIGNAL void signal_updateDingMsgLastTime(const QString &strLastTime);
    Q_SLOT void slot_updateDingMsgLastTime(const QString &strLastTime)
    {
        runLocked(DBDingLastTime::updateLastTime, strLastTime);
    }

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
