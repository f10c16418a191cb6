#include "tests/env/ServerUrlExpectations.h"

#include "env/ServerUrls.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace ServerUrlExpectations {

const QList<ExpectedEndpoint> &endpoints()
{
    static const QList<ExpectedEndpoint> list = {
    {"getUrlAuth", [] { return ServerUrls::getUrlAuth(); }, 'F', "Im", "FourBases", "/center/auth", nullptr},
    {"getUrlHandshake", [] { return ServerUrls::getUrlHandshake(); }, 'A', "Im", "FourBases", "/center/handshake.do", nullptr},
    {"getUrlVersion", [] { return ServerUrls::getUrlVersion(); }, 'A', "Im", "FourBases", "/center/version.do", nullptr},
    {"getUrlAgentAddAgentQuickReply", [] { return ServerUrls::getUrlAgentAddAgentQuickReply(); }, 'A', "Im", "FourBases", "/center/agent/addAgentQuickReply.do", nullptr},
    {"getUrlAgentCheckUserFormAll", [] { return ServerUrls::getUrlAgentCheckUserFormAll(); }, 'A', "Im", "FourBases", "/center/agent/checkUserFormAll.do", nullptr},
    {"getUrlAgentCommentAgentSession", [] { return ServerUrls::getUrlAgentCommentAgentSession(); }, 'A', "Im", "FourBases", "/center/agent/commentAgentSession.do", nullptr},
    {"getUrlAgentDeleteAgentQuickReply", [] { return ServerUrls::getUrlAgentDeleteAgentQuickReply(); }, 'A', "Im", "FourBases", "/center/agent/deleteAgentQuickReply.do", nullptr},
    {"getUrlAgentGetAgentForm", [] { return ServerUrls::getUrlAgentGetAgentForm(); }, 'A', "Im", "FourBases", "/center/agent/getAgentForm.do", nullptr},
    {"getUrlAgentGetAgentQuickReplies", [] { return ServerUrls::getUrlAgentGetAgentQuickReplies(); }, 'A', "Im", "FourBases", "/center/agent/getAgentQuickReplies.do", nullptr},
    {"getUrlAgentGetChannelQuickReplies", [] { return ServerUrls::getUrlAgentGetChannelQuickReplies(); }, 'A', "Im", "FourBases", "/center/agent/getChannelQuickReplies.do", nullptr},
    {"getUrlAgentGetChannelSummaryTypeList", [] { return ServerUrls::getUrlAgentGetChannelSummaryTypeList(); }, 'A', "Im", "FourBases", "/center/agent/getChannelSummaryTypeList.do", nullptr},
    {"getUrlAgentGetUserSource", [] { return ServerUrls::getUrlAgentGetUserSource(); }, 'B', "Im", "FourBases", "/center/agent/getUserSource.do", nullptr},
    {"getUrlAgentReportSessionSummary", [] { return ServerUrls::getUrlAgentReportSessionSummary(); }, 'A', "Im", "FourBases", "/center/agent/reportSessionSummary.do", nullptr},
    {"getUrlAgentUpdateAgentQuickReply", [] { return ServerUrls::getUrlAgentUpdateAgentQuickReply(); }, 'A', "Im", "FourBases", "/center/agent/updateAgentQuickReply.do", nullptr},
    {"getUrlAgentFormCenterAgentFormCenter", [] { return ServerUrls::getUrlAgentFormCenterAgentFormCenter(); }, 'B', "Im", "FourBases", "/center/agentFormCenter/agentFormCenter.do", nullptr},
    {"getUrlAtAtSessionReceipt", [] { return ServerUrls::getUrlAtAtSessionReceipt(); }, 'C', "Im", "FourBases", "/center/at/atSessionReceipt.do", nullptr},
    {"getUrlAtQueryAtMessage", [] { return ServerUrls::getUrlAtQueryAtMessage(); }, 'C', "Im", "FourBases", "/center/at/queryAtMessage.do", nullptr},
    {"getUrlAtRemoveAtMessage", [] { return ServerUrls::getUrlAtRemoveAtMessage(); }, 'C', "Im", "FourBases", "/center/at/removeAtMessage.do", nullptr},
    {"getUrlAttentionAttentionPeople", [] { return ServerUrls::getUrlAttentionAttentionPeople(); }, 'C', "Im", "FourBases", "/center/attention/attentionPeople.do", nullptr},
    {"getUrlAttentionAttentionSessionReceipt", [] { return ServerUrls::getUrlAttentionAttentionSessionReceipt(); }, 'C', "Im", "FourBases", "/center/attention/attentionSessionReceipt.do", nullptr},
    {"getUrlAttentionDeleteAttentionMessage", [] { return ServerUrls::getUrlAttentionDeleteAttentionMessage(); }, 'C', "Im", "FourBases", "/center/attention/deleteAttentionMessage.do", nullptr},
    {"getUrlAttentionQueryAttentionMessage", [] { return ServerUrls::getUrlAttentionQueryAttentionMessage(); }, 'C', "Im", "FourBases", "/center/attention/queryAttentionMessage.do", nullptr},
    {"getUrlAttentionQueryAttentionPeople", [] { return ServerUrls::getUrlAttentionQueryAttentionPeople(); }, 'C', "Im", "FourBases", "/center/attention/queryAttentionPeople.do", nullptr},
    {"getUrlAttentionTopSessions", [] { return ServerUrls::getUrlAttentionTopSessions(); }, 'C', "Im", "FourBases", "/center/attention/topSessions.do", nullptr},
    {"getUrlCauthListCAuth", [] { return ServerUrls::getUrlCauthListCAuth(); }, 'A', "Im", "FourBases", "/center/cauth/listCAuth.do", nullptr},
    {"getUrlClientGetClientOpenApiList", [] { return ServerUrls::getUrlClientGetClientOpenApiList(); }, 'D', "Im", "FourBases", "/center/client/getClientOpenApiList.do", nullptr},
    {"getUrlClientsettingsGetClientSettings", [] { return ServerUrls::getUrlClientsettingsGetClientSettings(); }, 'A', "Im", "FourBases", "/center/clientsettings/getClientSettings.do", nullptr},
    {"getUrlClientVersionCheck", [] { return ServerUrls::getUrlClientVersionCheck(); }, 'A', "Im", "FourBases", "/center/clientVersion/check.do", nullptr},
    {"getUrlCloudClearRecycleBin", [] { return ServerUrls::getUrlCloudClearRecycleBin(); }, 'A', "Im", "FourBases", "/center/cloud/clearRecycleBin.do", nullptr},
    {"getUrlCloudCreatePanFolder", [] { return ServerUrls::getUrlCloudCreatePanFolder(); }, 'A', "Im", "FourBases", "/center/cloud/createPanFolder.do", nullptr},
    {"getUrlCloudDeleteFileInRecycleBin", [] { return ServerUrls::getUrlCloudDeleteFileInRecycleBin(); }, 'A', "Im", "FourBases", "/center/cloud/deleteFileInRecycleBin.do", nullptr},
    {"getUrlCloudDeletePanFile", [] { return ServerUrls::getUrlCloudDeletePanFile(); }, 'A', "Im", "FourBases", "/center/cloud/deletePanFile.do", nullptr},
    {"getUrlCloudDumpOfflineFile", [] { return ServerUrls::getUrlCloudDumpOfflineFile(); }, 'A', "Im", "FourBases", "/center/cloud/dumpOfflineFile.do", nullptr},
    {"getUrlCloudDumpPanFile", [] { return ServerUrls::getUrlCloudDumpPanFile(); }, 'A', "Im", "FourBases", "/center/cloud/dumpPanFile.do", nullptr},
    {"getUrlCloudGetDownloadUrl", [] { return ServerUrls::getUrlCloudGetDownloadUrl(); }, 'A', "Im", "FourBases", "/center/cloud/getDownloadUrl.do", nullptr},
    {"getUrlCloudDiskGetDownloadUrl", [] { return ServerUrls::getUrlCloudDiskGetDownloadUrl(); }, 'A', "Im", "FourBases", "/center/cloud/getDownloadUrl.do", nullptr},
    {"getUrlCloudGetFileList", [] { return ServerUrls::getUrlCloudGetFileList(); }, 'A', "Im", "FourBases", "/center/cloud/getFileList.do", nullptr},
    {"getUrlCloudDiskGetFileList", [] { return ServerUrls::getUrlCloudDiskGetFileList(); }, 'A', "Im", "FourBases", "/center/cloud/getFileList.do", nullptr},
    {"getUrlCloudGetFileListByType", [] { return ServerUrls::getUrlCloudGetFileListByType(); }, 'A', "Im", "FourBases", "/center/cloud/getFileListByType.do", nullptr},
    {"getUrlCloudDiskGetFileListByType", [] { return ServerUrls::getUrlCloudDiskGetFileListByType(); }, 'A', "Im", "FourBases", "/center/cloud/getFileListByType.do", nullptr},
    {"getUrlCloudGetFileListInRecycleBin", [] { return ServerUrls::getUrlCloudGetFileListInRecycleBin(); }, 'A', "Im", "FourBases", "/center/cloud/getFileListInRecycleBin.do", nullptr},
    {"getUrlCloudGetNewUploadUrl", [] { return ServerUrls::getUrlCloudGetNewUploadUrl(); }, 'A', "Im", "FourBases", "/center/cloud/getNewUploadUrl.do", nullptr},
    {"getUrlCloudGetPanUser", [] { return ServerUrls::getUrlCloudGetPanUser(); }, 'A', "Im", "FourBases", "/center/cloud/getPanUser.do", nullptr},
    {"getUrlCloudGetUserCapacity", [] { return ServerUrls::getUrlCloudGetUserCapacity(); }, 'A', "Im", "FourBases", "/center/cloud/getUserCapacity.do", nullptr},
    {"getUrlCloudRenamePanFile", [] { return ServerUrls::getUrlCloudRenamePanFile(); }, 'A', "Im", "FourBases", "/center/cloud/renamePanFile.do", nullptr},
    {"getUrlCloudRenamePanFolder", [] { return ServerUrls::getUrlCloudRenamePanFolder(); }, 'A', "Im", "FourBases", "/center/cloud/renamePanFolder.do", nullptr},
    {"getUrlCloudReportXossCallback", [] { return ServerUrls::getUrlCloudReportXossCallback(); }, 'A', "Im", "FourBases", "/center/cloud/reportXossCallback.do", nullptr},
    {"getUrlCloudRestoreFileInRecycleBin", [] { return ServerUrls::getUrlCloudRestoreFileInRecycleBin(); }, 'A', "Im", "FourBases", "/center/cloud/restoreFileInRecycleBin.do", nullptr},
    {"getUrlCloudSearch", [] { return ServerUrls::getUrlCloudSearch(); }, 'A', "Im", "FourBases", "/center/cloud/search.do", nullptr},
    {"getUrlCloudDiskSearch", [] { return ServerUrls::getUrlCloudDiskSearch(); }, 'A', "Im", "FourBases", "/center/cloud/search.do", nullptr},
    {"getUrlCloudUpdateUploadMultipartAuth", [] { return ServerUrls::getUrlCloudUpdateUploadMultipartAuth(); }, 'A', "Im", "FourBases", "/center/cloud/updateUploadMultipartAuth.do", nullptr},
    {"getUrlCloudUploadMultipart", [] { return ServerUrls::getUrlCloudUploadMultipart(); }, 'A', "Im", "FourBases", "/center/cloud/uploadMultipart.do", nullptr},
    {"getUrlCloudUploadMultipartAbort", [] { return ServerUrls::getUrlCloudUploadMultipartAbort(); }, 'A', "Im", "FourBases", "/center/cloud/uploadMultipartAbort.do", nullptr},
    {"getUrlCloudUploadMultipartComplete", [] { return ServerUrls::getUrlCloudUploadMultipartComplete(); }, 'A', "Im", "FourBases", "/center/cloud/uploadMultipartComplete.do", nullptr},
    {"getUrlCompanyAddEmployee", [] { return ServerUrls::getUrlCompanyAddEmployee(); }, 'C', "Im", "FourBases", "/center/company/addEmployee.do", nullptr},
    {"getUrlCompanyApplyCompanyTrust", [] { return ServerUrls::getUrlCompanyApplyCompanyTrust(); }, 'C', "Im", "FourBases", "/center/company/applyCompanyTrust.do", nullptr},
    {"getUrlCompanyCompanyRegister", [] { return ServerUrls::getUrlCompanyCompanyRegister(); }, 'A', "Im", "FourBases", "/center/company/companyRegister.do", nullptr},
    {"getUrlCompanyGetCompanyInfoByInviteCode", [] { return ServerUrls::getUrlCompanyGetCompanyInfoByInviteCode(); }, 'E', "Im", "FourBases", "/center/company/getCompanyInfoByInviteCode.do", nullptr},
    {"getUrlCompanyJoinCompany", [] { return ServerUrls::getUrlCompanyJoinCompany(); }, 'E', "Im", "FourBases", "/center/company/joinCompany.do", nullptr},
    {"getUrlCompanyJoinCompanyAnonymous", [] { return ServerUrls::getUrlCompanyJoinCompanyAnonymous(); }, 'E', "Im", "FourBases", "/center/company/joinCompanyAnonymous.do", nullptr},
    {"getUrlCompanyQueryUserJoinApply", [] { return ServerUrls::getUrlCompanyQueryUserJoinApply(); }, 'E', "Im", "FourBases", "/center/company/queryUserJoinApply.do", nullptr},
    {"getUrlCompanyRelieveCompanyTrust", [] { return ServerUrls::getUrlCompanyRelieveCompanyTrust(); }, 'C', "Im", "FourBases", "/center/company/relieveCompanyTrust.do", nullptr},
    {"getUrlConferenceLiveCreateLiveRoom", [] { return ServerUrls::getUrlConferenceLiveCreateLiveRoom(); }, 'B', "Im", "FourBases", "/center/conferenceLive/createLiveRoom.do", nullptr},
    {"getUrlConferenceLiveDismissLiveRoom", [] { return ServerUrls::getUrlConferenceLiveDismissLiveRoom(); }, 'B', "Im", "FourBases", "/center/conferenceLive/dismissLiveRoom.do", nullptr},
    {"getUrlConferenceLiveGetLiveRoomStatus", [] { return ServerUrls::getUrlConferenceLiveGetLiveRoomStatus(); }, 'B', "Im", "FourBases", "/center/conferenceLive/getLiveRoomStatus.do", nullptr},
    {"getUrlEmojiOperateAddEmoji", [] { return ServerUrls::getUrlEmojiOperateAddEmoji(); }, 'A', "Im", "FourBases", "/center/emojiOperate/addEmoji.do", nullptr},
    {"getUrlEmojiOperateChangeEmojiOrder", [] { return ServerUrls::getUrlEmojiOperateChangeEmojiOrder(); }, 'A', "Im", "FourBases", "/center/emojiOperate/changeEmojiOrder.do", nullptr},
    {"getUrlEmojiOperateDeleteEmoji", [] { return ServerUrls::getUrlEmojiOperateDeleteEmoji(); }, 'A', "Im", "FourBases", "/center/emojiOperate/deleteEmoji.do", nullptr},
    {"getUrlEmojiOperateDownloadAllEmoji", [] { return ServerUrls::getUrlEmojiOperateDownloadAllEmoji(); }, 'A', "Im", "FourBases", "/center/emojiOperate/downloadAllEmoji.do", nullptr},
    {"getUrlEmojiOperateDownloadAllPromotionEmoji", [] { return ServerUrls::getUrlEmojiOperateDownloadAllPromotionEmoji(); }, 'A', "Im", "FourBases", "/center/emojiOperate/downloadAllPromotionEmoji.do", nullptr},
    {"getUrlEmojiOperateObtainPromotionEnable", [] { return ServerUrls::getUrlEmojiOperateObtainPromotionEnable(); }, 'A', "Im", "FourBases", "/center/emojiOperate/obtainPromotionEnable.do", nullptr},
    {"getUrlEmojiPacketAddEmojiPacket", [] { return ServerUrls::getUrlEmojiPacketAddEmojiPacket(); }, 'C', "Im", "FourBases", "/center/emojiPacket/addEmojiPacket.do", nullptr},
    {"getUrlEmojiPacketGetEmojiPacketInfo", [] { return ServerUrls::getUrlEmojiPacketGetEmojiPacketInfo(); }, 'C', "Im", "FourBases", "/center/emojiPacket/getEmojiPacketInfo.do", nullptr},
    {"getUrlEmojiPacketGetEmojiPacketList", [] { return ServerUrls::getUrlEmojiPacketGetEmojiPacketList(); }, 'C', "Im", "FourBases", "/center/emojiPacket/getEmojiPacketList.do", nullptr},
    {"getUrlEmojiPacketRemoveEmojiPacket", [] { return ServerUrls::getUrlEmojiPacketRemoveEmojiPacket(); }, 'C', "Im", "FourBases", "/center/emojiPacket/removeEmojiPacket.do", nullptr},
    {"getUrlEmojiPacketSortEmojiPacketList", [] { return ServerUrls::getUrlEmojiPacketSortEmojiPacketList(); }, 'C', "Im", "FourBases", "/center/emojiPacket/sortEmojiPacketList.do", nullptr},
    {"getUrlFaceidGetFaceDetectConfig", [] { return ServerUrls::getUrlFaceidGetFaceDetectConfig(); }, 'A', "Im", "FourBases", "/center/faceid/getFaceDetectConfig.do", nullptr},
    {"getUrlFavoritesAddFavorite", [] { return ServerUrls::getUrlFavoritesAddFavorite(); }, 'A', "Im", "FourBases", "/center/favorites/addFavorite.do", nullptr},
    {"getUrlFavoritesGetFavoriteList", [] { return ServerUrls::getUrlFavoritesGetFavoriteList(); }, 'A', "Im", "FourBases", "/center/favorites/getFavoriteList.do", nullptr},
    {"getUrlFavoritesRemoveFavorite", [] { return ServerUrls::getUrlFavoritesRemoveFavorite(); }, 'A', "Im", "FourBases", "/center/favorites/removeFavorite.do", nullptr},
    {"getUrlFriendAddFriendRequest", [] { return ServerUrls::getUrlFriendAddFriendRequest(); }, 'A', "Im", "FourBases", "/center/friend/addFriendRequest.do", nullptr},
    {"getUrlFriendConfirmAddFriend", [] { return ServerUrls::getUrlFriendConfirmAddFriend(); }, 'A', "Im", "FourBases", "/center/friend/confirmAddFriend.do", nullptr},
    {"getUrlFriendCreateFriendGroup", [] { return ServerUrls::getUrlFriendCreateFriendGroup(); }, 'A', "Im", "FourBases", "/center/friend/createFriendGroup.do", nullptr},
    {"getUrlFriendGetFriendList", [] { return ServerUrls::getUrlFriendGetFriendList(); }, 'A', "Im", "FourBases", "/center/friend/getFriendList.do", nullptr},
    {"getUrlFriendGetRequestStatus", [] { return ServerUrls::getUrlFriendGetRequestStatus(); }, 'A', "Im", "FourBases", "/center/friend/getRequestStatus.do", nullptr},
    {"getUrlFriendMoveFriendItem", [] { return ServerUrls::getUrlFriendMoveFriendItem(); }, 'A', "Im", "FourBases", "/center/friend/moveFriendItem.do", nullptr},
    {"getUrlFriendRemoveFriend", [] { return ServerUrls::getUrlFriendRemoveFriend(); }, 'A', "Im", "FourBases", "/center/friend/removeFriend.do", nullptr},
    {"getUrlFriendRemoveFriendGroup", [] { return ServerUrls::getUrlFriendRemoveFriendGroup(); }, 'A', "Im", "FourBases", "/center/friend/removeFriendGroup.do", nullptr},
    {"getUrlFriendRenameFriendGroup", [] { return ServerUrls::getUrlFriendRenameFriendGroup(); }, 'A', "Im", "FourBases", "/center/friend/renameFriendGroup.do", nullptr},
    {"getUrlFriendSearch", [] { return ServerUrls::getUrlFriendSearch(); }, 'A', "Im", "FourBases", "/center/friend/search.do", nullptr},
    {"getUrlFriendSearchUser", [] { return ServerUrls::getUrlFriendSearchUser(); }, 'A', "Im", "FourBases", "/center/friend/searchUser.do", nullptr},
    {"getUrlGroupshareDeleteFile", [] { return ServerUrls::getUrlGroupshareDeleteFile(); }, 'A', "Im", "FourBases", "/center/groupshare/deleteFile.do", nullptr},
    {"getUrlGroupshareGetFileList", [] { return ServerUrls::getUrlGroupshareGetFileList(); }, 'A', "Im", "FourBases", "/center/groupshare/getFileList.do", nullptr},
    {"getUrlGroupshareShare", [] { return ServerUrls::getUrlGroupshareShare(); }, 'A', "Im", "FourBases", "/center/groupshare/share.do", nullptr},
    {"getUrlIappGetAppInfo", [] { return ServerUrls::getUrlIappGetAppInfo(); }, 'A', "Im", "FourBases", "/center/iapp/getAppInfo.do", nullptr},
    {"getUrlIappListApps", [] { return ServerUrls::getUrlIappListApps(); }, 'A', "Im", "FourBases", "/center/iapp/listApps.do", nullptr},
    {"getUrlIappMyAppsByPC", [] { return ServerUrls::getUrlIappMyAppsByPC(); }, 'A', "Im", "FourBases", "/center/iapp/myAppsByPC.do", nullptr},
    {"getUrlIappSubApp", [] { return ServerUrls::getUrlIappSubApp(); }, 'A', "Im", "FourBases", "/center/iapp/subApp.do", nullptr},
    {"getUrlIappSubApp2", [] { return ServerUrls::getUrlIappSubApp2(); }, 'A', "Im", "FourBases", "/center/iapp/subApp.do", nullptr},
    {"getUrlIappSubmitIappStatLogger", [] { return ServerUrls::getUrlIappSubmitIappStatLogger(); }, 'A', "Im", "FourBases", "/center/iapp/submitIappStatLogger.do", nullptr},
    {"getUrlIappUnsubApp", [] { return ServerUrls::getUrlIappUnsubApp(); }, 'A', "Im", "FourBases", "/center/iapp/unsubApp.do", nullptr},
    {"getUrlIappUnsubApp2", [] { return ServerUrls::getUrlIappUnsubApp2(); }, 'A', "Im", "FourBases", "/center/iapp/unsubApp.do", nullptr},
    {"getUrlImDownloadObject", [] { return ServerUrls::getUrlImDownloadObject(); }, 'A', "Im", "FourBases", "/center/im/downloadObject.do", nullptr},
    {"getUrlImFileForward", [] { return ServerUrls::getUrlImFileForward(); }, 'A', "Im", "FourBases", "/center/im/fileForward.do", nullptr},
    {"getUrlImGetObjectId", [] { return ServerUrls::getUrlImGetObjectId(); }, 'A', "Im", "FourBases", "/center/im/getObjectId.do", nullptr},
    {"getUrlImQueryFileStatus", [] { return ServerUrls::getUrlImQueryFileStatus(); }, 'A', "Im", "FourBases", "/center/im/queryFileStatus.do", nullptr},
    {"getUrlImRecall", [] { return ServerUrls::getUrlImRecall(); }, 'A', "Im", "FourBases", "/center/im/recall.do", nullptr},
    {"getUrlImSuggest", [] { return ServerUrls::getUrlImSuggest(); }, 'A', "Im", "FourBases", "/center/im/suggest.do", nullptr},
    {"getUrlImTransAttachByEmail", [] { return ServerUrls::getUrlImTransAttachByEmail(); }, 'A', "Im", "FourBases", "/center/im/transAttachByEmail.do", nullptr},
    {"getUrlImUpdateUploadMultipartAuth", [] { return ServerUrls::getUrlImUpdateUploadMultipartAuth(); }, 'A', "Im", "FourBases", "/center/im/updateUploadMultipartAuth.do", nullptr},
    {"getUrlImUploadEmojiFile", [] { return ServerUrls::getUrlImUploadEmojiFile(); }, 'A', "Im", "FourBases", "/center/im/uploadEmojiFile.do", nullptr},
    {"getUrlImUploadFile", [] { return ServerUrls::getUrlImUploadFile(); }, 'A', "Im", "FourBases", "/center/im/uploadFile.do", nullptr},
    {"getUrlImUploadMultipart", [] { return ServerUrls::getUrlImUploadMultipart(); }, 'A', "Im", "FourBases", "/center/im/uploadMultipart.do", nullptr},
    {"getUrlImUploadMultipartAbort", [] { return ServerUrls::getUrlImUploadMultipartAbort(); }, 'A', "Im", "FourBases", "/center/im/uploadMultipartAbort.do", nullptr},
    {"getUrlImUploadMultipartComplete", [] { return ServerUrls::getUrlImUploadMultipartComplete(); }, 'A', "Im", "FourBases", "/center/im/uploadMultipartComplete.do", nullptr},
    {"getUrlImXossCallback", [] { return ServerUrls::getUrlImXossCallback(); }, 'A', "Im", "FourBases", "/center/im/xossCallback.do", nullptr},
    {"getUrlImscreenGetScreenCode", [] { return ServerUrls::getUrlImscreenGetScreenCode(); }, 'B', "Im", "FourBases", "/center/imscreen/getScreenCode.do", nullptr},
    {"getUrlImscreenGetScreenMeetingList", [] { return ServerUrls::getUrlImscreenGetScreenMeetingList(); }, 'B', "Im", "FourBases", "/center/imscreen/getScreenMeetingList.do", nullptr},
    {"getUrlIsrvGetIsrvByCodes", [] { return ServerUrls::getUrlIsrvGetIsrvByCodes(); }, 'A', "Im", "FourBases", "/center/isrv/getIsrvByCodes.do", nullptr},
    {"getUrlIsrvGetIsrvInfo", [] { return ServerUrls::getUrlIsrvGetIsrvInfo(); }, 'A', "Im", "FourBases", "/center/isrv/getIsrvInfo.do", nullptr},
    {"getUrlIsrvListIsrv", [] { return ServerUrls::getUrlIsrvListIsrv(); }, 'A', "Im", "FourBases", "/center/isrv/listIsrv.do", nullptr},
    {"getUrlIsrvMyIsrv", [] { return ServerUrls::getUrlIsrvMyIsrv(); }, 'A', "Im", "FourBases", "/center/isrv/myIsrv.do", nullptr},
    {"getUrlIsrvApplymsgConfirmApply", [] { return ServerUrls::getUrlIsrvApplymsgConfirmApply(); }, 'A', "Im", "FourBases", "/center/isrv/applymsg/confirmApply.do", nullptr},
    {"getUrlIsrvApplymsgQueryApplyStatus", [] { return ServerUrls::getUrlIsrvApplymsgQueryApplyStatus(); }, 'A', "Im", "FourBases", "/center/isrv/applymsg/queryApplyStatus.do", nullptr},
    {"getUrlIsrvHisPcMsg", [] { return ServerUrls::getUrlIsrvHisPcMsg(); }, 'A', "Im", "FourBases", "/center/isrvHis/pcMsg.do", nullptr},
    {"getUrlLabelGetUserLabel", [] { return ServerUrls::getUrlLabelGetUserLabel(); }, 'E', "Im", "FourBases", "/center/label/getUserLabel.do", nullptr},
    {"getUrlLaterCreate", [] { return ServerUrls::getUrlLaterCreate(); }, 'C', "Im", "FourBases", "/center/later/create.do", nullptr},
    {"getUrlLaterGetUserLaterInfo", [] { return ServerUrls::getUrlLaterGetUserLaterInfo(); }, 'C', "Im", "FourBases", "/center/later/getUserLaterInfo.do", nullptr},
    {"getUrlLaterGetUserLaterList", [] { return ServerUrls::getUrlLaterGetUserLaterList(); }, 'C', "Im", "FourBases", "/center/later/getUserLaterList.do", nullptr},
    {"getUrlLaterQuery", [] { return ServerUrls::getUrlLaterQuery(); }, 'C', "Im", "FourBases", "/center/later/query.do", nullptr},
    {"getUrlLaterQueryByContent", [] { return ServerUrls::getUrlLaterQueryByContent(); }, 'C', "Im", "FourBases", "/center/later/queryByContent.do", nullptr},
    {"getUrlLaterRemove", [] { return ServerUrls::getUrlLaterRemove(); }, 'C', "Im", "FourBases", "/center/later/remove.do", nullptr},
    {"getUrlLaterUpdate", [] { return ServerUrls::getUrlLaterUpdate(); }, 'C', "Im", "FourBases", "/center/later/update.do", nullptr},
    {"getUrlLaterUpdateUserReceipt", [] { return ServerUrls::getUrlLaterUpdateUserReceipt(); }, 'C', "Im", "FourBases", "/center/later/updateUserReceipt.do", nullptr},
    {"getUrlLiveChangePush", [] { return ServerUrls::getUrlLiveChangePush(); }, 'B', "Im", "FourBases", "/center/live/changePush.do", nullptr},
    {"getUrlLiveJoin", [] { return ServerUrls::getUrlLiveJoin(); }, 'A', "Im", "FourBases", "/center/live/join", nullptr},
    {"getUrlLivev2ChangeLiveReplayDate", [] { return ServerUrls::getUrlLivev2ChangeLiveReplayDate(); }, 'B', "Im", "FourBases", "/center/livev2/changeLiveReplayDate.do", nullptr},
    {"getUrlLivev2ChangeLiveReplayEnable", [] { return ServerUrls::getUrlLivev2ChangeLiveReplayEnable(); }, 'B', "Im", "FourBases", "/center/livev2/changeLiveReplayEnable.do", nullptr},
    {"getUrlLivev2GetLiveReplayList", [] { return ServerUrls::getUrlLivev2GetLiveReplayList(); }, 'B', "Im", "FourBases", "/center/livev2/getLiveReplayList.do", nullptr},
    {"getUrlLivev2UploadReplay", [] { return ServerUrls::getUrlLivev2UploadReplay(); }, 'B', "Im", "FourBases", "/center/livev2/uploadReplay.do?roomId=%1", nullptr},
    {"getUrlLogAddCrashLog", [] { return ServerUrls::getUrlLogAddCrashLog(); }, 'A', "Im", "FourBases", "/center/log/addCrashLog.do", nullptr},
    {"getUrlLoginChangepwd", [] { return ServerUrls::getUrlLoginChangepwd(); }, 'A', "Im", "FourBases", "/center/login/changepwd.do", nullptr},
    {"getUrlLrGetLargeRoomMembers", [] { return ServerUrls::getUrlLrGetLargeRoomMembers(); }, 'B', "Im", "FourBases", "/center/lr/getLargeRoomMembers.do", nullptr},
    {"getUrlLrGetLargeRoomUsers", [] { return ServerUrls::getUrlLrGetLargeRoomUsers(); }, 'B', "Im", "FourBases", "/center/lr/getLargeRoomUsers.do", nullptr},
    {"getUrlLrModifyGroupVcardName", [] { return ServerUrls::getUrlLrModifyGroupVcardName(); }, 'B', "Im", "FourBases", "/center/lr/modifyGroupVcardName.do", nullptr},
    {"getUrlLrSearchMember", [] { return ServerUrls::getUrlLrSearchMember(); }, 'B', "Im", "FourBases", "/center/lr/searchMember.do", nullptr},
    {"getUrlMedalGetAllMedalsByPage", [] { return ServerUrls::getUrlMedalGetAllMedalsByPage(); }, 'D', "Im", "FourBases", "/center/medal/getAllMedalsByPage.do", nullptr},
    {"getUrlMedalGetConfigShowMedals", [] { return ServerUrls::getUrlMedalGetConfigShowMedals(); }, 'D', "Im", "FourBases", "/center/medal/getConfigShowMedals.do", nullptr},
    {"getUrlMeetingGetMeetingInfoByNumber", [] { return ServerUrls::getUrlMeetingGetMeetingInfoByNumber(); }, 'A', "Im", "FourBases", "/center/meeting/getMeetingInfoByNumber.do", nullptr},
    {"getUrlMeetingJoin", [] { return ServerUrls::getUrlMeetingJoin(); }, 'A', "Im", "FourBases", "/center/meeting/join", nullptr},
    {"getUrlMessageCheckMessageStatusList", [] { return ServerUrls::getUrlMessageCheckMessageStatusList(); }, 'B', "Im", "FourBases", "/center/message/checkMessageStatusList.do", nullptr},
    {"getUrlMessageCheckStatus", [] { return ServerUrls::getUrlMessageCheckStatus(); }, 'A', "Im", "FourBases", "/center/message/checkStatus.do", nullptr},
    {"getUrlMessageDelete", [] { return ServerUrls::getUrlMessageDelete(); }, 'A', "Im", "FourBases", "/center/message/delete.do", nullptr},
    {"getUrlMessageDeleteBySeqList", [] { return ServerUrls::getUrlMessageDeleteBySeqList(); }, 'A', "Im", "FourBases", "/center/message/deleteBySeqList.do", nullptr},
    {"getUrlMessageDeleteByTime", [] { return ServerUrls::getUrlMessageDeleteByTime(); }, 'A', "Im", "FourBases", "/center/message/deleteByTime.do", nullptr},
    {"getUrlMessageSearchById", [] { return ServerUrls::getUrlMessageSearchById(); }, 'A', "Im", "FourBases", "/center/message/searchById.do", nullptr},
    {"getUrlMobileChangeNumber", [] { return ServerUrls::getUrlMobileChangeNumber(); }, 'A', "Im", "FourBases", "/center/mobile/changeNumber.do", nullptr},
    {"getUrlMobileVerifyPassword", [] { return ServerUrls::getUrlMobileVerifyPassword(); }, 'A', "Im", "FourBases", "/center/mobile/verifyPassword.do", nullptr},
    {"getUrlMsgReportReportMsg", [] { return ServerUrls::getUrlMsgReportReportMsg(); }, 'A', "Im", "FourBases", "/center/msgReport/reportMsg.do", nullptr},
    {"getUrlNoticeGetCount", [] { return ServerUrls::getUrlNoticeGetCount(); }, 'A', "Im", "FourBases", "/center/notice/getCount.do", nullptr},
    {"getUrlNoticeGetList", [] { return ServerUrls::getUrlNoticeGetList(); }, 'A', "Im", "FourBases", "/center/notice/getList.do", nullptr},
    {"getUrlOrganizationGetOrgAndEmp", [] { return ServerUrls::getUrlOrganizationGetOrgAndEmp(); }, 'A', "Im", "FourBases", "/center/organization/getOrgAndEmp.do", nullptr},
    {"getUrlOrganizationGetPCLocation", [] { return ServerUrls::getUrlOrganizationGetPCLocation(); }, 'A', "Im", "FourBases", "/center/organization/getPCLocation.do", nullptr},
    {"getUrlPullblackAddSessionBlackList", [] { return ServerUrls::getUrlPullblackAddSessionBlackList(); }, 'B', "Im", "FourBases", "/center/pullblack/addSessionBlackList.do", nullptr},
    {"getUrlPullblackDelSessionBlackList", [] { return ServerUrls::getUrlPullblackDelSessionBlackList(); }, 'B', "Im", "FourBases", "/center/pullblack/delSessionBlackList.do", nullptr},
    {"getUrlPullblackGetSessionBlackList", [] { return ServerUrls::getUrlPullblackGetSessionBlackList(); }, 'B', "Im", "FourBases", "/center/pullblack/getSessionBlackList.do", nullptr},
    {"getUrlQrGetRoomQrCode", [] { return ServerUrls::getUrlQrGetRoomQrCode(); }, 'A', "Im", "FourBases", "/center/qr/getRoomQrCode.do", nullptr},
    {"getUrlReminderGetReminder", [] { return ServerUrls::getUrlReminderGetReminder(); }, 'A', "Im", "FourBases", "/center/reminder/getReminder.do", nullptr},
    {"getUrlRoomQuitRecords", [] { return ServerUrls::getUrlRoomQuitRecords(); }, 'A', "Im", "FourBases", "/center/room/quitRecords.do", nullptr},
    {"getUrlRosterCreateRosterGroup", [] { return ServerUrls::getUrlRosterCreateRosterGroup(); }, 'A', "Im", "FourBases", "/center/roster/createRosterGroup.do", nullptr},
    {"getUrlRosterCreateRosterItem", [] { return ServerUrls::getUrlRosterCreateRosterItem(); }, 'A', "Im", "FourBases", "/center/roster/createRosterItem.do", nullptr},
    {"getUrlRosterGetRoster", [] { return ServerUrls::getUrlRosterGetRoster(); }, 'A', "Im", "FourBases", "/center/roster/getRoster.do", nullptr},
    {"getUrlRosterMoveRosterItem", [] { return ServerUrls::getUrlRosterMoveRosterItem(); }, 'A', "Im", "FourBases", "/center/roster/moveRosterItem.do", nullptr},
    {"getUrlRosterRemoveRosterGroup", [] { return ServerUrls::getUrlRosterRemoveRosterGroup(QStringLiteral("ignored")); }, 'A', "Im", "FourBases", "/center/roster/removeRosterGroup.do", nullptr},
    {"getUrlRosterRemoveRosterItem", [] { return ServerUrls::getUrlRosterRemoveRosterItem(QStringLiteral("ignored")); }, 'A', "Im", "FourBases", "/center/roster/removeRosterItem.do", nullptr},
    {"getUrlRosterRenameRosterGroup", [] { return ServerUrls::getUrlRosterRenameRosterGroup(QStringLiteral("ignored")); }, 'A', "Im", "FourBases", "/center/roster/renameRosterGroup.do", nullptr},
    {"getUrlRosterUpdateRosterItem", [] { return ServerUrls::getUrlRosterUpdateRosterItem(); }, 'A', "Im", "FourBases", "/center/roster/updateRosterItem.do", nullptr},
    {"getUrlRosterBatchCreateRosterItem", [] { return ServerUrls::getUrlRosterBatchCreateRosterItem(); }, 'A', "Im", "FourBases", "/center/roster//batchCreateRosterItem.do", nullptr},
    {"getUrlSessionSetSetting", [] { return ServerUrls::getUrlSessionSetSetting(); }, 'A', "Im", "FourBases", "/center/session/setSetting.do", nullptr},
    {"getUrlSessionGroupAddSession", [] { return ServerUrls::getUrlSessionGroupAddSession(); }, 'A', "Im", "FourBases", "/center/sessionGroup/addSession.do", nullptr},
    {"getUrlSessionGroupBatchUpdateSession", [] { return ServerUrls::getUrlSessionGroupBatchUpdateSession(); }, 'A', "Im", "FourBases", "/center/sessionGroup/batchUpdateSession.do", nullptr},
    {"getUrlSessionGroupCreate", [] { return ServerUrls::getUrlSessionGroupCreate(); }, 'A', "Im", "FourBases", "/center/sessionGroup/create.do", nullptr},
    {"getUrlSessionGroupDelete", [] { return ServerUrls::getUrlSessionGroupDelete(); }, 'A', "Im", "FourBases", "/center/sessionGroup/delete.do", nullptr},
    {"getUrlSessionGroupDeleteSession", [] { return ServerUrls::getUrlSessionGroupDeleteSession(); }, 'A', "Im", "FourBases", "/center/sessionGroup/deleteSession.do", nullptr},
    {"getUrlSessionGroupTransferSession", [] { return ServerUrls::getUrlSessionGroupTransferSession(); }, 'A', "Im", "FourBases", "/center/sessionGroup/transferSession.do", nullptr},
    {"getUrlSessionGroupUpdate", [] { return ServerUrls::getUrlSessionGroupUpdate(); }, 'A', "Im", "FourBases", "/center/sessionGroup/update.do", nullptr},
    {"getUrlSopGetCompanyInfo", [] { return ServerUrls::getUrlSopGetCompanyInfo(); }, 'B', "Im", "FourBases", "/center/sop/getCompanyInfo.do", nullptr},
    {"getUrlSopGetSopUser", [] { return ServerUrls::getUrlSopGetSopUser(); }, 'B', "Im", "FourBases", "/center/sop/getSopUser.do", nullptr},
    {"getUrlSopSearchCompany", [] { return ServerUrls::getUrlSopSearchCompany(); }, 'B', "Im", "FourBases", "/center/sop/searchCompany.do", nullptr},
    {"getUrlSopUnbindSopUser", [] { return ServerUrls::getUrlSopUnbindSopUser(); }, 'B', "Im", "FourBases", "/center/sop/unbindSopUser.do", nullptr},
    {"getUrlStatusAddBlackList", [] { return ServerUrls::getUrlStatusAddBlackList(); }, 'A', "Im", "FourBases", "/center/status/addBlackList.do", nullptr},
    {"getUrlStatusAddComment", [] { return ServerUrls::getUrlStatusAddComment(); }, 'A', "Im", "FourBases", "/center/status/addComment.do", nullptr},
    {"getUrlStatusAddPraise", [] { return ServerUrls::getUrlStatusAddPraise(); }, 'A', "Im", "FourBases", "/center/status/addPraise.do", nullptr},
    {"getUrlStatusCancelPraise", [] { return ServerUrls::getUrlStatusCancelPraise(); }, 'A', "Im", "FourBases", "/center/status/cancelPraise.do", nullptr},
    {"getUrlStatusDestroy", [] { return ServerUrls::getUrlStatusDestroy(); }, 'A', "Im", "FourBases", "/center/status/destroy.do", nullptr},
    {"getUrlStatusDoEssense", [] { return ServerUrls::getUrlStatusDoEssense(); }, 'A', "Im", "FourBases", "/center/status/doEssense.do", nullptr},
    {"getUrlStatusGetComments", [] { return ServerUrls::getUrlStatusGetComments(); }, 'A', "Im", "FourBases", "/center/status/getComments.do", nullptr},
    {"getUrlStatusGetEssenseStatus", [] { return ServerUrls::getUrlStatusGetEssenseStatus(); }, 'A', "Im", "FourBases", "/center/status/getEssenseStatus.do", nullptr},
    {"getUrlStatusGetHotStatus", [] { return ServerUrls::getUrlStatusGetHotStatus(); }, 'A', "Im", "FourBases", "/center/status/getHotStatus.do", nullptr},
    {"getUrlStatusGetSquareLatestStatusId", [] { return ServerUrls::getUrlStatusGetSquareLatestStatusId(); }, 'A', "Im", "FourBases", "/center/status/getSquareLatestStatusId.do", nullptr},
    {"getUrlStatusGetSquareStatus", [] { return ServerUrls::getUrlStatusGetSquareStatus(); }, 'A', "Im", "FourBases", "/center/status/getSquareStatus.do", nullptr},
    {"getUrlStatusGetStatusByTopic", [] { return ServerUrls::getUrlStatusGetStatusByTopic(); }, 'A', "Im", "FourBases", "/center/status/getStatusByTopic.do", nullptr},
    {"getUrlStatusHomeTimeline", [] { return ServerUrls::getUrlStatusHomeTimeline(); }, 'A', "Im", "FourBases", "/center/status/homeTimeline.do", nullptr},
    {"getUrlStatusLatestBatch", [] { return ServerUrls::getUrlStatusLatestBatch(); }, 'A', "Im", "FourBases", "/center/status/latestBatch.do", nullptr},
    {"getUrlStatusRemoveComment", [] { return ServerUrls::getUrlStatusRemoveComment(); }, 'A', "Im", "FourBases", "/center/status/removeComment.do", nullptr},
    {"getUrlStatusShowById", [] { return ServerUrls::getUrlStatusShowById(); }, 'A', "Im", "FourBases", "/center/status/showById.do", nullptr},
    {"getUrlStatusTop", [] { return ServerUrls::getUrlStatusTop(); }, 'A', "Im", "FourBases", "/center/status/top.do", nullptr},
    {"getUrlStatusUpdate", [] { return ServerUrls::getUrlStatusUpdate(); }, 'A', "Im", "FourBases", "/center/status/update.do", nullptr},
    {"getUrlStatusUserTimeline", [] { return ServerUrls::getUrlStatusUserTimeline(); }, 'A', "Im", "FourBases", "/center/status/userTimeline.do", nullptr},
    {"getUrlSuggestAddSuggest", [] { return ServerUrls::getUrlSuggestAddSuggest(); }, 'F', "Im", "FourBases", "/center/suggest/addSuggest.do", nullptr},
    {"getUrlSyncLastSessionQuery", [] { return ServerUrls::getUrlSyncLastSessionQuery(); }, 'E', "Im", "FourBases", "/center/syncLastSession/query.do", nullptr},
    {"getUrlSyncLastSessionUpdate", [] { return ServerUrls::getUrlSyncLastSessionUpdate(); }, 'E', "Im", "FourBases", "/center/syncLastSession/update.do", nullptr},
    {"getUrlSysmsgComfirmApply", [] { return ServerUrls::getUrlSysmsgComfirmApply(); }, 'B', "Im", "FourBases", "/center/sysmsg/comfirmApply.do", nullptr},
    {"getUrlSysmsgQuerySysMsgStatus", [] { return ServerUrls::getUrlSysmsgQuerySysMsgStatus(); }, 'B', "Im", "FourBases", "/center/sysmsg/querySysMsgStatus.do", nullptr},
    {"getUrlTaskCreate", [] { return ServerUrls::getUrlTaskCreate(); }, 'A', "Im", "FourBases", "/center/task/create.do", nullptr},
    {"getUrlTodoCompleteRoomToDo", [] { return ServerUrls::getUrlTodoCompleteRoomToDo(); }, 'D', "Im", "FourBases", "/center/todo/completeRoomToDo.do", nullptr},
    {"getUrlTodoCreateRoomToDo", [] { return ServerUrls::getUrlTodoCreateRoomToDo(); }, 'D', "Im", "FourBases", "/center/todo/createRoomToDo.do", nullptr},
    {"getUrlTodoQueryRoomToDo", [] { return ServerUrls::getUrlTodoQueryRoomToDo(); }, 'D', "Im", "FourBases", "/center/todo/queryRoomToDo.do", nullptr},
    {"getUrlTodoRemoveRoomToDo", [] { return ServerUrls::getUrlTodoRemoveRoomToDo(); }, 'D', "Im", "FourBases", "/center/todo/removeRoomToDo.do", nullptr},
    {"getUrlTodoUpdateRoomToDo", [] { return ServerUrls::getUrlTodoUpdateRoomToDo(); }, 'D', "Im", "FourBases", "/center/todo/updateRoomToDo.do", nullptr},
    {"getUrlTopicGetHotTopics", [] { return ServerUrls::getUrlTopicGetHotTopics(); }, 'A', "Im", "FourBases", "/center/topic/getHotTopics.do", nullptr},
    {"getUrlTopicListByClassify", [] { return ServerUrls::getUrlTopicListByClassify(); }, 'A', "Im", "FourBases", "/center/topic/listByClassify.do", nullptr},
    {"getUrlTopicPartakeTopicList", [] { return ServerUrls::getUrlTopicPartakeTopicList(); }, 'A', "Im", "FourBases", "/center/topic/partakeTopicList.do", nullptr},
    {"getUrlTopicQueryAdmin", [] { return ServerUrls::getUrlTopicQueryAdmin(); }, 'A', "Im", "FourBases", "/center/topic/queryAdmin.do", nullptr},
    {"getUrlTopicSearchTopic", [] { return ServerUrls::getUrlTopicSearchTopic(); }, 'A', "Im", "FourBases", "/center/topic/searchTopic.do", nullptr},
    {"getUrlTopicClassifyClassifyList", [] { return ServerUrls::getUrlTopicClassifyClassifyList(); }, 'A', "Im", "FourBases", "/center/topicClassify/classifyList.do", nullptr},
    {"getUrlUserBatchGetPresences", [] { return ServerUrls::getUrlUserBatchGetPresences(); }, 'A', "Im", "FourBases", "/center/user/batchGetPresences.do", nullptr},
    {"getUrlUserCreateDefaultHeadImage", [] { return ServerUrls::getUrlUserCreateDefaultHeadImage(); }, 'E', "Im", "FourBases", "/center/user/createDefaultHeadImage.do", nullptr},
    {"getUrlUserEditVCard", [] { return ServerUrls::getUrlUserEditVCard(); }, 'A', "Im", "FourBases", "/center/user/editVCard.do", nullptr},
    {"getUrlUserGetEmails", [] { return ServerUrls::getUrlUserGetEmails(); }, 'A', "Im", "FourBases", "/center/user/getEmails.do", nullptr},
    {"getUrlUserGetPersonalSettings", [] { return ServerUrls::getUrlUserGetPersonalSettings(); }, 'A', "Im", "FourBases", "/center/user/getPersonalSettings.do", nullptr},
    {"getUrlUserGetVCard", [] { return ServerUrls::getUrlUserGetVCard(); }, 'A', "Im", "FourBases", "/center/user/getVCard.do", nullptr},
    {"getUrlUserGetVCardsByMobile", [] { return ServerUrls::getUrlUserGetVCardsByMobile(); }, 'C', "Im", "FourBases", "/center/user/getVCardsByMobile.do", nullptr},
    {"getUrlUserRecordUserLoginInfo", [] { return ServerUrls::getUrlUserRecordUserLoginInfo(); }, 'A', "Im", "FourBases", "/center/user/recordUserLoginInfo.do", nullptr},
    {"getUrlUserSearch", [] { return ServerUrls::getUrlUserSearch(); }, 'A', "Im", "FourBases", "/center/user/search.do", nullptr},
    {"getUrlUserSetPersonalSettings", [] { return ServerUrls::getUrlUserSetPersonalSettings(); }, 'A', "Im", "FourBases", "/center/user/setPersonalSettings.do", nullptr},
    {"getUrlUserexperienceSubmit", [] { return ServerUrls::getUrlUserexperienceSubmit(); }, 'A', "Im", "FourBases", "/center/userexperience/submit.do", nullptr},
    {"getUrlUserInfoAddUserLabel", [] { return ServerUrls::getUrlUserInfoAddUserLabel(); }, 'A', "Im", "FourBases", "/center/userInfo/addUserLabel.do", nullptr},
    {"getUrlUserInfoConfirmUserLabel", [] { return ServerUrls::getUrlUserInfoConfirmUserLabel(); }, 'A', "Im", "FourBases", "/center/userInfo/confirmUserLabel.do", nullptr},
    {"getUrlUserInfoDeleteUserLabel", [] { return ServerUrls::getUrlUserInfoDeleteUserLabel(); }, 'A', "Im", "FourBases", "/center/userInfo/deleteUserLabel.do", nullptr},
    {"getUrlUserInfoGetUserLabel", [] { return ServerUrls::getUrlUserInfoGetUserLabel(); }, 'A', "Im", "FourBases", "/center/userInfo/getUserLabel.do", nullptr},
    {"getUrlVcDeleteMyVideoRoom", [] { return ServerUrls::getUrlVcDeleteMyVideoRoom(); }, 'A', "Im", "FourBases", "/center/vc/deleteMyVideoRoom.do", nullptr},
    {"getUrlVcGetMeetingJoinedRecord", [] { return ServerUrls::getUrlVcGetMeetingJoinedRecord(); }, 'A', "Im", "FourBases", "/center/vc/getMeetingJoinedRecord.do", nullptr},
    {"getUrlVcGetMyVideoRoomList", [] { return ServerUrls::getUrlVcGetMyVideoRoomList(); }, 'A', "Im", "FourBases", "/center/vc/getMyVideoRoomList.do", nullptr},
    {"getUrlVcGetNetworkInfo", [] { return ServerUrls::getUrlVcGetNetworkInfo(); }, 'F', "Im", "FourBases", "/center/vc/getNetworkInfo.do", nullptr},
    {"getUrlVcGetVideoRoomJoinedList", [] { return ServerUrls::getUrlVcGetVideoRoomJoinedList(); }, 'A', "Im", "FourBases", "/center/vc/getVideoRoomJoinedList.do", nullptr},
    {"getUrlVcGetVideoRoomMemberRecord", [] { return ServerUrls::getUrlVcGetVideoRoomMemberRecord(); }, 'A', "Im", "FourBases", "/center/vc/getVideoRoomMemberRecord.do", nullptr},
    {"getUrlVcGetVideoRoomMessageRecord", [] { return ServerUrls::getUrlVcGetVideoRoomMessageRecord(); }, 'A', "Im", "FourBases", "/center/vc/getVideoRoomMessageRecord.do", nullptr},
    {"getUrlVcGetVideoRoomRecordList", [] { return ServerUrls::getUrlVcGetVideoRoomRecordList(); }, 'A', "Im", "FourBases", "/center/vc/getVideoRoomRecordList.do", nullptr},
    {"getUrlVoteCreateVote", [] { return ServerUrls::getUrlVoteCreateVote(); }, 'A', "Im", "FourBases", "/center/vote/createVote.do", nullptr},
    {"getUrlVoteGetVoteInfo", [] { return ServerUrls::getUrlVoteGetVoteInfo(); }, 'A', "Im", "FourBases", "/center/vote/getVoteInfo.do", nullptr},
    {"getUrlVoteGetVotelistByDetail", [] { return ServerUrls::getUrlVoteGetVotelistByDetail(); }, 'A', "Im", "FourBases", "/center/vote/getVotelistByDetail.do", nullptr},
    {"getUrlVoteQueryVoteStatus", [] { return ServerUrls::getUrlVoteQueryVoteStatus(); }, 'A', "Im", "FourBases", "/center/vote/queryVoteStatus.do", nullptr},
    {"getUrlVoteQueryVoteUser", [] { return ServerUrls::getUrlVoteQueryVoteUser(); }, 'A', "Im", "FourBases", "/center/vote/queryVoteUser.do", nullptr},
    {"getUrlVoteRemoveVote", [] { return ServerUrls::getUrlVoteRemoveVote(); }, 'A', "Im", "FourBases", "/center/vote/removeVote.do", nullptr},
    {"getUrlVoteSendVoteResult", [] { return ServerUrls::getUrlVoteSendVoteResult(); }, 'A', "Im", "FourBases", "/center/vote/sendVoteResult.do", nullptr},
    {"getUrlVtAddVirtualTeamAdmin", [] { return ServerUrls::getUrlVtAddVirtualTeamAdmin(); }, 'A', "Im", "FourBases", "/center/vt/addVirtualTeamAdmin.do", nullptr},
    {"getUrlVtAddVirtualTeamGroup", [] { return ServerUrls::getUrlVtAddVirtualTeamGroup(); }, 'A', "Im", "FourBases", "/center/vt/addVirtualTeamGroup.do", nullptr},
    {"getUrlVtAuditVirtualTeam", [] { return ServerUrls::getUrlVtAuditVirtualTeam(); }, 'A', "Im", "FourBases", "/center/vt/auditVirtualTeam.do", nullptr},
    {"getUrlVtAuditVirtualTeamDetail", [] { return ServerUrls::getUrlVtAuditVirtualTeamDetail(); }, 'A', "Im", "FourBases", "/center/vt/auditVirtualTeamDetail.do", nullptr},
    {"getUrlVtAuditVirtualTeamMember", [] { return ServerUrls::getUrlVtAuditVirtualTeamMember(); }, 'A', "Im", "FourBases", "/center/vt/auditVirtualTeamMember.do", nullptr},
    {"getUrlVtBatchAddVirtualTeamMember", [] { return ServerUrls::getUrlVtBatchAddVirtualTeamMember(); }, 'A', "Im", "FourBases", "/center/vt/batchAddVirtualTeamMember.do", nullptr},
    {"getUrlVtConfirmJoinVirtualTeam", [] { return ServerUrls::getUrlVtConfirmJoinVirtualTeam(); }, 'A', "Im", "FourBases", "/center/vt/confirmJoinVirtualTeam.do", nullptr},
    {"getUrlVtCreateVirtualTeam", [] { return ServerUrls::getUrlVtCreateVirtualTeam(); }, 'A', "Im", "FourBases", "/center/vt/createVirtualTeam.do", nullptr},
    {"getUrlVtDeleteVirtualTeamAdmin", [] { return ServerUrls::getUrlVtDeleteVirtualTeamAdmin(); }, 'A', "Im", "FourBases", "/center/vt/deleteVirtualTeamAdmin.do", nullptr},
    {"getUrlVtDeleteVirtualTeamGroup", [] { return ServerUrls::getUrlVtDeleteVirtualTeamGroup(); }, 'A', "Im", "FourBases", "/center/vt/deleteVirtualTeamGroup.do", nullptr},
    {"getUrlVtDeleteVirtualTeamMember", [] { return ServerUrls::getUrlVtDeleteVirtualTeamMember(); }, 'A', "Im", "FourBases", "/center/vt/deleteVirtualTeamMember.do", nullptr},
    {"getUrlVtDissolveVirtualTeam", [] { return ServerUrls::getUrlVtDissolveVirtualTeam(); }, 'A', "Im", "FourBases", "/center/vt/dissolveVirtualTeam.do", nullptr},
    {"getUrlVtFuzzySearchVirtualTeamMember", [] { return ServerUrls::getUrlVtFuzzySearchVirtualTeamMember(); }, 'A', "Im", "FourBases", "/center/vt/fuzzySearchVirtualTeamMember.do", nullptr},
    {"getUrlVtGetAllVirtualTeam", [] { return ServerUrls::getUrlVtGetAllVirtualTeam(); }, 'A', "Im", "FourBases", "/center/vt/getAllVirtualTeam.do", nullptr},
    {"getUrlVtGetMembers", [] { return ServerUrls::getUrlVtGetMembers(); }, 'A', "Im", "FourBases", "/center/vt/getMembers.do", nullptr},
    {"getUrlVtGetPCLocation", [] { return ServerUrls::getUrlVtGetPCLocation(); }, 'A', "Im", "FourBases", "/center/vt/getPCLocation.do", nullptr},
    {"getUrlVtGetVirtualTeamGroup", [] { return ServerUrls::getUrlVtGetVirtualTeamGroup(); }, 'A', "Im", "FourBases", "/center/vt/getVirtualTeamGroup.do", nullptr},
    {"getUrlVtGetVirtualTeamQrCode", [] { return ServerUrls::getUrlVtGetVirtualTeamQrCode(); }, 'A', "Im", "FourBases", "/center/vt/getVirtualTeamQrCode.do", nullptr},
    {"getUrlVtGrantVirtualTeamAuthority", [] { return ServerUrls::getUrlVtGrantVirtualTeamAuthority(); }, 'A', "Im", "FourBases", "/center/vt/grantVirtualTeamAuthority.do", nullptr},
    {"getUrlVtInviteVirtualTeam", [] { return ServerUrls::getUrlVtInviteVirtualTeam(); }, 'A', "Im", "FourBases", "/center/vt/inviteVirtualTeam.do", nullptr},
    {"getUrlVtJoinVirtualTeamStatus", [] { return ServerUrls::getUrlVtJoinVirtualTeamStatus(); }, 'A', "Im", "FourBases", "/center/vt/joinVirtualTeamStatus.do", nullptr},
    {"getUrlVtModifyVirtualTeamGroup", [] { return ServerUrls::getUrlVtModifyVirtualTeamGroup(); }, 'A', "Im", "FourBases", "/center/vt/modifyVirtualTeamGroup.do", nullptr},
    {"getUrlVtModifyVirtualTeamInfo", [] { return ServerUrls::getUrlVtModifyVirtualTeamInfo(); }, 'A', "Im", "FourBases", "/center/vt/modifyVirtualTeamInfo.do", nullptr},
    {"getUrlVtModifyVirtualTeamMemberInfo", [] { return ServerUrls::getUrlVtModifyVirtualTeamMemberInfo(); }, 'A', "Im", "FourBases", "/center/vt/modifyVirtualTeamMemberInfo.do", nullptr},
    {"getUrlVtQueryVirtualTeamAuditLog", [] { return ServerUrls::getUrlVtQueryVirtualTeamAuditLog(); }, 'A', "Im", "FourBases", "/center/vt/queryVirtualTeamAuditLog.do", nullptr},
    {"getUrlVtQuitVirtualTeam", [] { return ServerUrls::getUrlVtQuitVirtualTeam(); }, 'A', "Im", "FourBases", "/center/vt/quitVirtualTeam.do", nullptr},
    {"getUrlVtSearch", [] { return ServerUrls::getUrlVtSearch(); }, 'B', "Im", "FourBases", "/center/vt/search.do", nullptr},
    {"getUrlVtSearchMember", [] { return ServerUrls::getUrlVtSearchMember(); }, 'A', "Im", "FourBases", "/center/vt/searchMember.do", nullptr},
    {"getUrlVtSearchMembers", [] { return ServerUrls::getUrlVtSearchMembers(); }, 'A', "Im", "FourBases", "/center/vt/searchMembers.do", nullptr},
    {"getUrlVtSetVirtualTeamAdmin", [] { return ServerUrls::getUrlVtSetVirtualTeamAdmin(); }, 'A', "Im", "FourBases", "/center/vt/setVirtualTeamAdmin.do", nullptr},
    {"getUrlVtTransferVirtualTeamMember", [] { return ServerUrls::getUrlVtTransferVirtualTeamMember(); }, 'A', "Im", "FourBases", "/center/vt/transferVirtualTeamMember.do", nullptr},
    {"getUrlWdCheckValidate", [] { return ServerUrls::getUrlWdCheckValidate(); }, 'B', "Im", "FourBases", "/center/wd/checkValidate.do", nullptr},
    {"getUrlWdCopyFile", [] { return ServerUrls::getUrlWdCopyFile(); }, 'B', "Im", "FourBases", "/center/wd/copyFile.do", nullptr},
    {"getUrlWdDeleteFile", [] { return ServerUrls::getUrlWdDeleteFile(); }, 'B', "Im", "FourBases", "/center/wd/deleteFile.do", nullptr},
    {"getUrlWdGetAccessUrl", [] { return ServerUrls::getUrlWdGetAccessUrl(); }, 'B', "Im", "FourBases", "/center/wd/getAccessUrl.do", nullptr},
    {"getUrlWdGetFileList", [] { return ServerUrls::getUrlWdGetFileList(); }, 'B', "Im", "FourBases", "/center/wd/getFileList.do", nullptr},
    {"getUrlWdUploadFile", [] { return ServerUrls::getUrlWdUploadFile(); }, 'B', "Im", "FourBases", "/center/wd/uploadFile.do", nullptr},
    {"getUrlWdXossCallback", [] { return ServerUrls::getUrlWdXossCallback(); }, 'B', "Im", "FourBases", "/center/wd/xossCallback.do", nullptr},
    {"getUrlWeatherGetWeather", [] { return ServerUrls::getUrlWeatherGetWeather(); }, 'A', "Im", "FourBases", "/center/weather/getWeather.do", nullptr},
    {"getUrlWorkbenchCheckWorkBenchStatus", [] { return ServerUrls::getUrlWorkbenchCheckWorkBenchStatus(); }, 'A', "Im", "FourBases", "/center/workbench/checkWorkBenchStatus.do", nullptr},
    {"getUrlWorkbenchListGroupTree", [] { return ServerUrls::getUrlWorkbenchListGroupTree(); }, 'A', "Im", "FourBases", "/center/workbench/listGroupTree.do", nullptr},
    {"getUrlHonor", [] { return ServerUrls::getUrlHonor(); }, 'D', "Im", "FourBases", "/honor/", nullptr},
    {"getUrlResWish", [] { return ServerUrls::getUrlResWish(); }, 'A', "Im", "FourBases", "/res/wish/index.html", nullptr},
    {"getUrlResVipStarPc", [] { return ServerUrls::getUrlResVipStarPc(); }, 'C', "Im", "FourBases", "/res/vipStarPc/index.html#/", nullptr},
    {"getUrlResRoamingMessages", [] { return ServerUrls::getUrlResRoamingMessages(); }, 'A', "Im", "FourBases", "/res/roaming-messages/?sessionId=%1", nullptr},
    {"getUrlPassportCheckMobileRegister", [] { return ServerUrls::getUrlPassportCheckMobileRegister(); }, 'A', "Passport", "FourBases", "/ids/checkMobileRegister", nullptr},
    {"getUrlPassportCheckRegister", [] { return ServerUrls::getUrlPassportCheckRegister(); }, 'A', "Passport", "FourBases", "/ids/checkRegister", nullptr},
    {"getUrlPassportCheckSmsVerifyCode", [] { return ServerUrls::getUrlPassportCheckSmsVerifyCode(); }, 'E', "Passport", "FourBases", "/ids/checkSmsVerifyCode", nullptr},
    {"getUrlPassportFrpmUpdateRecognition", [] { return ServerUrls::getUrlPassportFrpmUpdateRecognition(); }, 'A', "Passport", "FourBases", "/ids/frpm/updateRecognition", nullptr},
    {"getUrlPassportGetVerifyCodeTicket", [] { return ServerUrls::getUrlPassportGetVerifyCodeTicket(); }, 'A', "Passport", "FourBases", "/ids/getVerifyCodeTicket", nullptr},
    {"getUrlPassportLogin", [] { return ServerUrls::getUrlPassportLogin(); }, 'A', "Passport", "FourBases", "/ids/login", nullptr},
    {"getUrlPassportLogin2", [] { return ServerUrls::getUrlPassportLogin2(); }, 'A', "Passport", "FourBases", "/ids/login", nullptr},
    {"getUrlPassportPersonalAccountRegister", [] { return ServerUrls::getUrlPassportPersonalAccountRegister(); }, 'A', "Passport", "FourBases", "/ids/personalAccountRegister", nullptr},
    {"getUrlPassportPersonalAccountUnRegister", [] { return ServerUrls::getUrlPassportPersonalAccountUnRegister(); }, 'A', "Passport", "FourBases", "/ids/personalAccountUnRegister", nullptr},
    {"getUrlPassportQrLoginStateProbe", [] { return ServerUrls::getUrlPassportQrLoginStateProbe(); }, 'A', "Passport", "FourBases", "/ids/qrLoginStateProbe", nullptr},
    {"getUrlPassportQrLoginUuidGenerate", [] { return ServerUrls::getUrlPassportQrLoginUuidGenerate(); }, 'A', "Passport", "FourBases", "/ids/qrLoginUuidGenerate", nullptr},
    {"getUrlPassportRegisterAccount", [] { return ServerUrls::getUrlPassportRegisterAccount(); }, 'A', "Passport", "FourBases", "/ids/registerAccount", nullptr},
    {"getUrlPassportSendMobileVerifyCode", [] { return ServerUrls::getUrlPassportSendMobileVerifyCode(); }, 'A', "Passport", "FourBases", "/ids/sendMobileVerifyCode", nullptr},
    {"getUrlPassportSendSmsVerifyCode", [] { return ServerUrls::getUrlPassportSendSmsVerifyCode(); }, 'A', "Passport", "FourBases", "/ids/sendSmsVerifyCode", nullptr},
    {"getUrlPassportSetPassword", [] { return ServerUrls::getUrlPassportSetPassword(); }, 'A', "Passport", "FourBases", "/ids/setPassword", nullptr},
    {"getUrlPassportSuperTicket", [] { return ServerUrls::getUrlPassportSuperTicket(); }, 'A', "Passport", "FourBases", "/ids/superTicket", nullptr},
    {"getUrlPassportToEditPwd", [] { return ServerUrls::getUrlPassportToEditPwd(); }, 'A', "Passport", "FourBases", "/ids/toEditPwd", nullptr},
    {"getUrlPassportToResetPwd", [] { return ServerUrls::getUrlPassportToResetPwd(); }, 'A', "Passport", "FourBases", "/ids/toResetPwd", nullptr},
    {"getUrlPassportWorkbenchChooseTypeLink", [] { return ServerUrls::getUrlPassportWorkbenchChooseTypeLink(); }, 'A', "Passport", "ChooseTypeOuter", "/ids/oauth20/authorize", nullptr},
    {"getUrlPassportDocWebSendToLink", [] { return ServerUrls::getUrlPassportDocWebSendToLink(); }, 'E', "Passport", "SendToOuter", "/ids/oauth20/authorize", nullptr},
    {"getUrlPassportCustomerServiceWebLink", [] { return ServerUrls::getUrlPassportCustomerServiceWebLink(); }, 'A', "Passport", "FourBases", "/ids/tool/authorize", nullptr},
    {"getUrlPassportHonorWebLink", [] { return ServerUrls::getUrlPassportHonorWebLink(); }, 'D', "Passport", "HonorOuter", "/ids/tool/authorize", nullptr},
    {"getUrlPassportAdminOrgMgmtLink", [] { return ServerUrls::getUrlPassportAdminOrgMgmtLink(); }, 'A', "Passport", "FourBases", "/ids/login", nullptr},
    {"getUrlPassportAdminLoginLink", [] { return ServerUrls::getUrlPassportAdminLoginLink(); }, 'A', "Passport", "FourBases", "/ids/login", nullptr},
    {"getUrlPassportMailDraftLink", [] { return ServerUrls::getUrlPassportMailDraftLink(); }, 'A', "Passport", "FourBases", "/ids/oauth20/authorize", nullptr},
    {"getUrlPassportMailLink", [] { return ServerUrls::getUrlPassportMailLink(); }, 'A', "Passport", "FourBases", "/ids/oauth20/authorize", nullptr},
    {"getUrlSsoLogin", [] { return ServerUrls::getUrlSsoLogin(); }, 'A', "Sso", "SsoBases", "/ids/login", nullptr},
    {"getUrlSsoNeedVerifyCode", [] { return ServerUrls::getUrlSsoNeedVerifyCode(); }, 'A', "Sso", "SsoBases", "/ids/needVerifyCode", nullptr},
    {"getUrlSsoOauthAuthorize", [] { return ServerUrls::getUrlSsoOauthAuthorize(); }, 'A', "Sso", "SsoBases", "/ids/oauth20/authorize", nullptr},
    {"getUrlAdminWorkbenchAddApp", [] { return ServerUrls::getUrlAdminWorkbenchAddApp(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/addApp.do", nullptr},
    {"getUrlAdminWorkbenchAddPopularApp", [] { return ServerUrls::getUrlAdminWorkbenchAddPopularApp(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/addPopularApp.do", nullptr},
    {"getUrlAdminWorkbenchExpandGroup", [] { return ServerUrls::getUrlAdminWorkbenchExpandGroup(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/expandGroup.do", nullptr},
    {"getUrlAdminWorkbenchGetAppInfo", [] { return ServerUrls::getUrlAdminWorkbenchGetAppInfo(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/getAppInfo.do", nullptr},
    {"getUrlAdminWorkbenchGetEventInfo", [] { return ServerUrls::getUrlAdminWorkbenchGetEventInfo(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/getEventInfo.do", nullptr},
    {"getUrlAdminWorkbenchGetIntellectRecommendAppList", [] { return ServerUrls::getUrlAdminWorkbenchGetIntellectRecommendAppList(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/getIntellectRecommendAppList.do", nullptr},
    {"getUrlAdminWorkbenchGetPopularAppList", [] { return ServerUrls::getUrlAdminWorkbenchGetPopularAppList(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/getPopularAppList.do", nullptr},
    {"getUrlAdminWorkbenchGetRecommendedAppList", [] { return ServerUrls::getUrlAdminWorkbenchGetRecommendedAppList(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/getRecommendedAppList.do", nullptr},
    {"getUrlAdminWorkbenchGetRoleList", [] { return ServerUrls::getUrlAdminWorkbenchGetRoleList(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/getRoleList.do", nullptr},
    {"getUrlAdminWorkbenchGetTaskAppList", [] { return ServerUrls::getUrlAdminWorkbenchGetTaskAppList(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/getTaskAppList.do", nullptr},
    {"getUrlAdminWorkbenchListAppCenterTree", [] { return ServerUrls::getUrlAdminWorkbenchListAppCenterTree(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/listAppCenterTree.do", nullptr},
    {"getUrlAdminWorkbenchListAppsInCenter", [] { return ServerUrls::getUrlAdminWorkbenchListAppsInCenter(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/listAppsInCenter.do", nullptr},
    {"getUrlAdminWorkbenchMyAppsByGroup", [] { return ServerUrls::getUrlAdminWorkbenchMyAppsByGroup(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/myAppsByGroup.do", nullptr},
    {"getUrlAdminWorkbenchRemoveApp", [] { return ServerUrls::getUrlAdminWorkbenchRemoveApp(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/removeApp.do", nullptr},
    {"getUrlAdminWorkbenchRemovePopularApp", [] { return ServerUrls::getUrlAdminWorkbenchRemovePopularApp(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/removePopularApp.do", nullptr},
    {"getUrlAdminWorkbenchSavePopularAppList", [] { return ServerUrls::getUrlAdminWorkbenchSavePopularAppList(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/savePopularAppList.do", nullptr},
    {"getUrlAdminWorkbenchSearchAppByName", [] { return ServerUrls::getUrlAdminWorkbenchSearchAppByName(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/workbench/searchAppByName.do", nullptr},
    {"getUrlAdminFlowsGetWorkBenchAgencyInfo", [] { return ServerUrls::getUrlAdminFlowsGetWorkBenchAgencyInfo(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/flows/getWorkBenchAgencyInfo.do", nullptr},
    {"getUrlAdminFlowsSubmitApproveProcess", [] { return ServerUrls::getUrlAdminFlowsSubmitApproveProcess(); }, 'D', "WorkbenchAdmin", "FourBases", "/mdmobile-admin/flows/submitApproveProcess.do", nullptr},
    {"getUrlMonitorLogClickLog", [] { return ServerUrls::getUrlMonitorLogClickLog(); }, 'A', "MonitorWeb", "FourBases", "/monitor-web/log/clickLog.do", nullptr},
    {"getUrlMonitorLogSubmitLog", [] { return ServerUrls::getUrlMonitorLogSubmitLog(); }, 'F', "MonitorWeb", "FourBases", "/monitor-web/log/submitLog.do", nullptr},
    {"getUrlMonitorLogSubmitLogAnonymous", [] { return ServerUrls::getUrlMonitorLogSubmitLogAnonymous(); }, 'F', "MonitorWeb", "FourBases", "/monitor-web/log/submitLogAnonymous.do", nullptr},
    {"getUrlBusinessErrorSDK4Json", [] { return ServerUrls::getUrlBusinessErrorSDK4Json(); }, 'A', "MonitorCollector", "CollectorBases", "/businessErrorSDK4Json.gif", nullptr},
    {"getUrlCrashSDK", [] { return ServerUrls::getUrlCrashSDK(); }, 'A', "MonitorCollector", "CollectorBases", "/crashSDK.gif", nullptr},
    {"getUrlCustomSDK", [] { return ServerUrls::getUrlCustomSDK(); }, 'A', "MonitorCollector", "CollectorBases", "/customSDK.gif", nullptr},
    {"getUrlPerfSDK", [] { return ServerUrls::getUrlPerfSDK(); }, 'A', "MonitorCollector", "CollectorBases", "/perfSDK.gif", nullptr},
    {"getUrlHttpSampling", [] { return ServerUrls::getUrlHttpSampling(); }, 'A', "MonitorCollector", "SamplingBases", "/httpSampling.gif", nullptr},
    {"getUrlPortalIndex", [] { return ServerUrls::getUrlPortalIndex(); }, 'B', "MobilePortal", "PrexgUsesPre", "/ewpMobile/index.html#/portal", nullptr},
    {"getUrlPortalGetFavourite", [] { return ServerUrls::getUrlPortalGetFavourite(); }, 'C', "MobilePortal", "PrexgUsesPre", "/ewpMobile/md/favourite/getFavourite", nullptr},
    {"getUrlPortalMenuPortal", [] { return ServerUrls::getUrlPortalMenuPortal(); }, 'C', "MobilePortal", "PrexgUsesPre", "/ewpMobile/menu/index.html#/portal", nullptr},
    {"getUrlPortalMenuSearch", [] { return ServerUrls::getUrlPortalMenuSearch(); }, 'C', "MobilePortal", "PrexgUsesPre", "/ewpMobile/menu/index.html#/search", nullptr},
    {"getUrlPortalAdminMyMenuFunction", [] { return ServerUrls::getUrlPortalAdminMyMenuFunction(); }, 'C', "MobilePortalAdmin", "PrexgUsesPre", "/ewpMobileAdmin/myMenu/function", nullptr},
    {"getUrlPortalAdminMyMenuMyZtree", [] { return ServerUrls::getUrlPortalAdminMyMenuMyZtree(); }, 'C', "MobilePortalAdmin", "PrexgUsesPre", "/ewpMobileAdmin/myMenu/myZtree", nullptr},
    {"getUrlPortalAdminMyMenuRoleList", [] { return ServerUrls::getUrlPortalAdminMyMenuRoleList(); }, 'C', "MobilePortalAdmin", "PrexgUsesPre", "/ewpMobileAdmin/myMenu/roleList", nullptr},
    {"getUrlFrpmCompareingroup", [] { return ServerUrls::getUrlFrpmCompareingroup(); }, 'C', "FaceRecognition", "FourBases", "/frpm/recognition/compareingroup.do", nullptr},
    {"getUrlFrpmFindperson", [] { return ServerUrls::getUrlFrpmFindperson(); }, 'C', "FaceRecognition", "FourBases", "/frpm/recognition/findperson.do", nullptr},
    {"getUrlWebCaptchaPlatformIndex", [] { return ServerUrls::getUrlWebCaptchaPlatformIndex(); }, 'C', "ImWeb", "FourBases", "/pclogin/CaptchaPlatformIndex.html", nullptr},
    {"getUrlWebPlDownload", [] { return ServerUrls::getUrlWebPlDownload(); }, 'B', "ImWeb", "PrexgUsesPre", "/pldownload.html", nullptr},
    {"getUrlWebUpdatesPcPlugin", [] { return ServerUrls::getUrlWebUpdatesPcPlugin(); }, 'A', "ImWeb", "ProductionOnly", "/updates/PC/plugin", nullptr},
    {"getUrlCalendarNewCalendarForPC", [] { return ServerUrls::getUrlCalendarNewCalendarForPC(); }, 'F', "CalendarWeb", "PrexgUsesPre", "/calendar/execute/newCalendarForPC.htm?roomName=%1&imUserIds=%2", "/calendar//execute/newCalendarForPC.htm?roomName=%1&imUserIds=%2"},
    {"getUrlCalendarMain", [] { return ServerUrls::getUrlCalendarMain(); }, 'A', "CalendarWeb", "PrexgUsesPre", "/#/main", nullptr},
    {"getUrlEadminWeb", [] { return ServerUrls::getUrlEadminWeb(); }, 'B', "AdminWeb", "PrexgUsesPre", "/eadmin-web", nullptr},
    {"getUrlVcsImageCode", [] { return ServerUrls::getUrlVcsImageCode(); }, 'A', "ImageCode", "NonProductionShared", "/vcs/imageCode.htm", nullptr},
    {"getUrlStorageImPortal", [] { return ServerUrls::getUrlStorageImPortal(); }, 'C', "ObjectStorage", "ProductionOnly", "/pelto/im_portal", nullptr},
    {"getUrlXossPresignedObject", [] { return ServerUrls::getUrlXossPresignedObject(); }, 'A', "ObjectStorage", "PresignedBases", "/pelto/imsrvXoss/", nullptr},
    {"getUrlDocWebCopyTo", [] { return ServerUrls::getUrlDocWebCopyTo(); }, 'C', "DocWeb", "FourBases", "/#/im/copyto", nullptr},
    {"getUrlDocWebHome", [] { return ServerUrls::getUrlDocWebHome(); }, 'B', "DocWeb", "PrexgUsesPre", "", "/"},
    {"getUrlOaHome", [] { return ServerUrls::getUrlOaHome(QStringLiteral("ignored")); }, 'A', "OfficePortal", "OneBase", "", nullptr},
    {"getUrlMobilePassportBindLink", [] { return ServerUrls::getUrlMobilePassportBindLink(); }, 'A', "MobilePassport", "FourBases", "/ids/oauth20/authorize", nullptr},
    {"getUrlMapBaiduMarker", [] { return ServerUrls::getUrlMapBaiduMarker(); }, 'D', "BaiduMap", "OneBase", "/marker?location=@X@,@Y@&title=@TITLE@&content=@CONTENT@&output=html", nullptr},
    {"getUrlMapAmapMarker", [] { return ServerUrls::getUrlMapAmapMarker(); }, 'D', "Amap", "OneBase", "/marker?position=@Y@,@X@&name=@TITLE@&src=mypage&coordinate=gaode&callnative=0", nullptr},
    {"getScreenShareHost", [] { return ServerUrls::getScreenShareHost(); }, '-', "ScreenShare", "FourBases", "", nullptr},
    {"getScreenSharePort", [] { return QString::number(ServerUrls::getScreenSharePort()); }, '-', "ScreenShare", "None", "80,80,9998,9998", nullptr},
    {"getOauthClientId", [] { return ServerUrls::getOauthClientId(); }, '-', "None", "None", "so_48", nullptr},
    {"getAppServerPort", [] { return QString::number(ServerUrls::getAppServerPort()); }, '-', "None", "None", "80", nullptr},
    {"getUrlClearNotice", [] { return ServerUrls::getUrlClearNotice(); }, '-', "None", "None", "", nullptr},
    };
    return list;
}

const QList<ExpectedKey> &keys()
{
    static const QList<ExpectedKey> list = {
    {"LIVE_CREATE_ROOM", 'C', "/center/livev2/create.do"},
    {"LIVE_INVITE_NEW_MEMBER", 'C', "/center/livev2/invite.do"},
    {"LIVE_JOIN_LIVE_ROOM", 'C', "/center/livev2/join.do"},
    {"LIVE_EXIT_LIVE_ROOM", 'C', "/center/livev2/exit.do"},
    {"LIVE_DISMISS_LIVE_ROOM", 'C', "/center/livev2/dismiss.do"},
    {"LIVE_LOCK_LIVE_ROOM", 'C', "/center/livev2/lock.do"},
    {"LIVE_TRANSFER_OWNER", 'C', "/center/livev2/transferOwner.do"},
    {"LIVE_CHANGE_SPEAKER", 'C', "/center/livev2/changeSpeaker.do"},
    {"LIVE_CHANGE_MUTE", 'C', "/center/livev2/changeMute.do"},
    {"LIVE_APPLY_SPEAKER", 'C', "/center/livev2/applySpeak.do"},
    {"LIVE_START_PUSH", 'C', "/center/livev2/startPush.do"},
    {"LIVE_GET_LIVE_INFO", 'C', "/center/livev2/getLiveInfo.do"},
    {"LIVE_SEARCH_MEMBER", 'C', "/center/livev2/searchMember.do"},
    {"LIVE_GET_MEMBERS", 'C', "/center/livev2/getLiveRoomMembers.do"},
    {"LIVE_INVITE_ROOM_MEMBER", 'C', "/center/livev2/inviteRoomMembers.do"},
    {"LIVE_PRE_PUSH_URL", 'C', "/center/livev2/getTestPushUrl.do"},
    {"LIVE_CHANGE_SETTING_URL", 'C', "/center/livev2/changeLiveSetting.do"},
    {"LIVE_GET_PUSH_URL", 'C', "/center/livev2/getPushUrl.do"},
    {"LIVE_GET_LIVE_STATUS", 'C', "/center/livev2/getLiveStatus.do"},
    {"LIVE_GET_PERMISSION_INFO", 'C', "/center/livev2/getPermissionInfo.do"},
    {"LIVE_GIVE_REWARD", 'C', "/center/livev2/giveReward.do"},
    {"LIVE_GIVE_LIKE", 'C', "/center/livev2/giveLike.do"},
    {"LIVE_GET_REWARD_SUMMARY", 'C', "/center/livev2/getRewardSummary.do"},
    {"LIVE_GET_MEMBER_REWARD_SUMMARY", 'C', "/center/livev2/getMemberRewardInfo.do"},
    {"LIVE_READ_HISTORY_MESSAGE", 'C', "/center/livev2/getHistoryMessage.do"},
    {"MEETING_READ_HISTORY_MESSAGE", 'C', "/center/meeting/getHistoryMessage.do"},
    {"LIVE_SEND_MESSAGE", 'C', "/center/livev2/sendMessage.do"},
    {"LIVE_UPLOAD_PUSH_STATUS", 'C', "/center/livev2/uploadPushStatus.do"},
    {"LIVE_UPDATE_PRE_LIVE", 'B', "/center/live/book/updatePreLive.do"},
    {"LIVE_CREATE_PRE_LIVE", 'B', "/center/live/book/createPreLive.do"},
    {"LIVE_GET_PRELIVE_INFO", 'C', "/center/live/book/getPreLiveInfo.do"},
    {"LIVE_CANCEL_PRE_LIVE", 'C', "/center/live/book/cancelPreLive.do"},
    {"LIVE_START_PRELIVE_ROOM", 'C', "/center/live/book/startPreLiveRoom.do"},
    {"LIVE_GET_SHARE_LINK", 'C', "/center/live/book/getShareLink.do"},
    {"LIVE_GET_SHARE_QRCODE", 'C', "/center/live/book/getShareQrCode.do"},
    {"LIVE_GET_INVITE_MEMBER", 'C', "/center/live/book/getLiveRoomInviteMember.do"},
    {"LIVE_GET_LINKINFO", 'C', "/center/live/book/getLinkInfo.do"},
    {"MEETING_UPDATE_PRE_MEETING", 'C', "/center/meeting/book/updatePreMeeting.do"},
    {"MEETING_GET_PREMEETING_INFO", 'C', "/center/meeting/book/getPreMeetingInfo.do"},
    {"MEETING_CANCEL_PRE_MEETING", 'C', "/center/meeting/book/cancelPreMeeting.do"},
    {"MEETING_START_PREMEETING_ROOM", 'C', "/center/meeting/book/startPreMeetingRoom.do"},
    {"MEETING_GET_SHARE_LINK", 'C', "/center/meeting/book/getShareLink.do"},
    {"MEETING_GET_SHARE_QRCODE", 'C', "/center/meeting/book/getShareQrCode.do"},
    {"MEETING_GET_INVITE_MEMBER", 'C', "/center/meeting/book/getMeetingRoomInviteMember.do"},
    {"MEETING_GET_LINKINFO", 'C', "/center/meeting/book/getLinkInfo.do"},
    {"MEETING_CREATE_PRE_MEETING", 'B', "/center/meeting/book/createPreMeeting.do"},
    {"MEETING_MEETING_TOLIVE", 'B', "/center/meeting/transferToLive.do"},
    {"MEETING_NOTIFY_START_MEETING_TOLIVE", 'B', "/center/meeting/notifyMeetingMembersLiveStart.do"},
    {"MEETING_GETTRANSFEREDLIVE", 'B', "/center/meeting/getTransferedLive.do"},
    {"MEETING_MODIFY_TYPEUSERLAYOUT", 'B', "/center/meeting/modifyMeetingTypeUserLayout.do"},
    {"LIVE_ASK_QUESTION", 'B', "/center/livev2/askQuestion.do"},
    {"LIVE_ANSER_QUESTION", 'B', "/center/livev2/answerQuestion.do"},
    {"LIVE_QUERY_QA", 'B', "/center/livev2/queryQA.do"},
    {"LIVE_QA_RECORD", 'B', "/center/vc/getVideoRoomQARecord.do"},
    {"LARGELIVE_HASPERMISSION", 'B', "/center/conferenceLive/hasPermission.do"},
    {"LARGELIVE_DISSMISSROOM", 'B', "/center/conferenceLive/dismissLiveRoom.do"},
    {"LARGELIVE_CREATEROOM", 'B', "/center/conferenceLive/createLiveRoom.do"},
    {"LARGELIVE_LIVEROOMS", 'B', "/center/conferenceLive/v2/manager/listRooms.do"},
    {"LARGELIVEHISTORY_LIVEROOMS", 'B', "/center/conferenceLive/v2/manager/listDismissedRooms.do"},
    {"LARGELIVE_GETLIVEINFO", 'B', "/center/conferenceLive/v2/getLivingInfo.do"},
    {"LARGELIVE_LIVINGROOMS", 'B', "/center/conferenceLive/v2/guest/listLivingRooms.do"},
    };
    return list;
}

const ExpectedEndpoint &endpoint(const QString &name)
{
    for (const ExpectedEndpoint &e : endpoints()) {
        if (name == QLatin1String(e.name))
            return e;
    }
    qFatal("no expected endpoint %s", qPrintable(name));
    return endpoints().first();
}

QString group(const QString &service)
{
    QString g = service;
    g[0] = g[0].toLower();
    return g;
}

std::array<QString, 4> baseSlots(const QString &bases)
{
    static const QHash<QString, std::array<QString, 4>> rules = {
        {QStringLiteral("FourBases"), {QStringLiteral("production"), QStringLiteral("sit"), QStringLiteral("pre"), QStringLiteral("prexg")}},
        {QStringLiteral("PrexgUsesPre"), {QStringLiteral("production"), QStringLiteral("sit"), QStringLiteral("pre"), QStringLiteral("pre")}},
        {QStringLiteral("ProductionOnly"), {QStringLiteral("production"), QStringLiteral("production"), QStringLiteral("production"), QStringLiteral("production")}},
        {QStringLiteral("OneBase"), {QStringLiteral("host"), QStringLiteral("host"), QStringLiteral("host"), QStringLiteral("host")}},
        {QStringLiteral("SsoBases"), {QStringLiteral("production"), QStringLiteral("sitPre"), QStringLiteral("sitPre"), QStringLiteral("prexg")}},
        {QStringLiteral("CollectorBases"), {QStringLiteral("production"), QStringLiteral("sitPrexg"), QStringLiteral("pre"), QStringLiteral("sitPrexg")}},
        {QStringLiteral("SamplingBases"), {QStringLiteral("production"), QStringLiteral("sitPrexg"), QStringLiteral("samplingPre"), QStringLiteral("samplingPrexg")}},
        {QStringLiteral("NonProductionShared"), {QStringLiteral("production"), QStringLiteral("nonProduction"), QStringLiteral("nonProduction"), QStringLiteral("nonProduction")}},
        {QStringLiteral("PresignedBases"), {QStringLiteral("presignedProduction"), QStringLiteral("presignedOther"), QStringLiteral("presignedOther"), QStringLiteral("presignedOther")}},
        {QStringLiteral("ChooseTypeOuter"), {QStringLiteral("production"), QStringLiteral("sit"), QStringLiteral("sit"), QStringLiteral("sit")}},
        {QStringLiteral("SendToOuter"), {QStringLiteral("production"), QString(), QStringLiteral("pre"), QStringLiteral("prexg")}},
        {QStringLiteral("HonorOuter"), {QStringLiteral("production"), QStringLiteral("sit"), QStringLiteral("prexg"), QStringLiteral("prexg")}},
    };
    return rules.value(bases);
}

QString scheme(char pattern, int e, const QString &productionC)
{
    const QString s = QStringLiteral("https"), p = QStringLiteral("http");
    switch (pattern) {
    case 'A': return QList<QString>{s, s, p, s}.at(e);
    case 'B': return QList<QString>{s, p, p, p}.at(e);
    case 'C': return QList<QString>{productionC, p, p, p}.at(e);
    case 'D': return s;
    case 'E': return QList<QString>{s, p, p, s}.at(e);
    case 'F': return QList<QString>{s, s, p, p}.at(e);
    default: return QString();
    }
}

QStringList settingKeys()
{
    QStringList keys;
    for (const ExpectedEndpoint &e : endpoints()) {
        if (QLatin1String(e.service) == QLatin1String("None") || QLatin1String(e.name) == QLatin1String("getScreenSharePort"))
            continue;
        for (const QString &slot : baseSlots(QString::fromLatin1(e.bases))) {
            if (!slot.isEmpty())
                keys << group(QString::fromLatin1(e.service)) + QLatin1Char('/') + slot;
        }
    }
    keys << QStringLiteral("docWeb/sit") // the send-to link's SIT page
         << QStringLiteral("objectStorage/presignedProductionObject") << QStringLiteral("objectStorage/presignedOtherObject")
         << QStringLiteral("signOnSso/production") << QStringLiteral("signOnSso/sitPre") << QStringLiteral("signOnSso/prexg")
         << QStringLiteral("signOnPassport/production") << QStringLiteral("signOnPassport/sit")
         << QStringLiteral("signOnPassport/pre") << QStringLiteral("signOnPassport/prexg")
         << QStringLiteral("signOnWorkbenchWeb/production") << QStringLiteral("signOnWorkbenchWeb/sit")
         << QStringLiteral("signOnDocWeb/production") << QStringLiteral("signOnDocWeb/pre")
         << QStringLiteral("signOnCustomerServiceWeb/production") << QStringLiteral("signOnCustomerServiceWeb/sit")
         << QStringLiteral("signOnCustomerServiceWeb/pre") << QStringLiteral("signOnCustomerServiceWeb/prexg")
         << QStringLiteral("signOnHonorWeb/production") << QStringLiteral("signOnHonorWeb/sit") << QStringLiteral("signOnHonorWeb/prexg")
         << QStringLiteral("signOnAdminWeb/production") << QStringLiteral("signOnAdminWeb/sit") << QStringLiteral("signOnAdminWeb/pre")
         << QStringLiteral("signOnMailWeb/production") << QStringLiteral("signOnMailWeb/sit") << QStringLiteral("signOnMailWeb/pre")
         << QStringLiteral("signOnMailWeb/clientId") << QStringLiteral("schemes/productionPatternC");
    keys.removeDuplicates();
    keys.sort();
    return keys;
}

QHash<QString, QString> testSettings()
{
    QHash<QString, QString> values;
    for (const QString &key : settingKeys()) {
        const QString host = key.toLower().replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".test");
        if (key.startsWith(QLatin1String("signOn")))
            values.insert(key, (key.endsWith(QLatin1String("/production")) ? QStringLiteral("https://") : QStringLiteral("http://")) + host);
        else
            values.insert(key, host);
    }
    values.insert(QStringLiteral("objectStorage/presignedProduction"), QStringLiteral("objectstorage-presigned.test:80"));
    values.insert(QStringLiteral("objectStorage/presignedProductionObject"),
                  QStringLiteral("PRODOBJECT0000000000000000000000000000000000000000000000000000001.txt"
                                 "?XOSSAccessKeyId=TESTKEY000000001&Expires=1000000000&Signature=dGVzdHNpZ25hdHVyZQ%3D%3D&qelAccessKeyId=0"));
    values.insert(QStringLiteral("objectStorage/presignedOtherObject"),
                  QStringLiteral("TESTOBJECT0000000000000000000000000000000000000000000000000000002.txt"
                                 "?XOSSAccessKeyId=TESTKEY000000002&Expires=1000000001&Signature=b3RoZXJzaWduYXR1cmU%3D&qelAccessKeyId=0"));
    values.insert(QStringLiteral("signOnMailWeb/clientId"), QStringLiteral("mail-client-test"));
    values.remove(QStringLiteral("schemes/productionPatternC"));
    return values;
}

bool writeUserSettings(const QHash<QString, QString> &values)
{
    const QString path = ServerUrls::userSettingsFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace ServerUrlExpectations
