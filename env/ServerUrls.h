#pragma once
// The endpoint catalogue: every server address of the module, one getter per endpoint,
// each returning the address of the environment the host has selected (0 production,
// 1 SIT, 2 PRE, 3 PREXG; any other index and no host context: production). The HTTP
// request classes, the sign-on session, the monitor logger and the utility library use it.
//
// Hosts are settings, one per service and environment, read on the first call (never
// during static initialisation) from the settings file compiled into the library
// (env/urls/endpoints.ini, placeholder hosts under example.com). A user file overrides
// any of them key by key:
//     <generic configuration folder>/FriendMgr/endpoints.ini
//     (on Linux $XDG_CONFIG_HOME/FriendMgr/endpoints.ini, usually ~/.config/FriendMgr/endpoints.ini)
// It has the groups and keys of the shipped file (INI, UTF-8; quote values holding commas);
// unknown keys are ignored with a warning. Among them:
//     [schemes] productionPatternC   the production scheme of the endpoints that use plain
//                                    http in every other environment (at-me, attention,
//                                    later, emoji packets, portals, ...): https unless "http"
//     [objectStorage] presignedProductionObject, presignedOtherObject
//                                    the signed storage object (name and query) of
//                                    getUrlXossPresignedObject; empty, and so no URL, unless set
// Settings are read once per process; the environment is read on every call.
//
// Placeholders "%1" and "%2" in the returned templates are filled by the overloads that
// take the values: they percent-encode each value and fill all markers in one pass.

#include <QString>
#include <QtGlobal>

class QUrl;

namespace ServerUrls {

// IM centre service
QString getUrlAuth();
QString getUrlHandshake();
QString getUrlVersion();
QString getUrlAgentAddAgentQuickReply();
QString getUrlAgentCheckUserFormAll();
QString getUrlAgentCommentAgentSession();
QString getUrlAgentDeleteAgentQuickReply();
QString getUrlAgentGetAgentForm();
QString getUrlAgentGetAgentQuickReplies();
QString getUrlAgentGetChannelQuickReplies();
QString getUrlAgentGetChannelSummaryTypeList();
QString getUrlAgentGetUserSource();
QString getUrlAgentReportSessionSummary();
QString getUrlAgentUpdateAgentQuickReply();
QString getUrlAgentFormCenterAgentFormCenter();
QString getUrlAtAtSessionReceipt();
QString getUrlAtQueryAtMessage();
QString getUrlAtRemoveAtMessage();
QString getUrlAttentionAttentionPeople();
QString getUrlAttentionAttentionSessionReceipt();
QString getUrlAttentionDeleteAttentionMessage();
QString getUrlAttentionQueryAttentionMessage();
QString getUrlAttentionQueryAttentionPeople();
QString getUrlAttentionTopSessions();
QString getUrlCauthListCAuth();
QString getUrlClientGetClientOpenApiList();
QString getUrlClientsettingsGetClientSettings();
QString getUrlClientVersionCheck();
QString getUrlCloudClearRecycleBin();
QString getUrlCloudCreatePanFolder();
QString getUrlCloudDeleteFileInRecycleBin();
QString getUrlCloudDeletePanFile();
QString getUrlCloudDumpOfflineFile();
QString getUrlCloudDumpPanFile();
QString getUrlCloudGetDownloadUrl();
QString getUrlCloudDiskGetDownloadUrl();
QString getUrlCloudGetFileList();
QString getUrlCloudDiskGetFileList();
QString getUrlCloudGetFileListByType();
QString getUrlCloudDiskGetFileListByType();
QString getUrlCloudGetFileListInRecycleBin();
QString getUrlCloudGetNewUploadUrl();
QString getUrlCloudGetPanUser();
QString getUrlCloudGetUserCapacity();
QString getUrlCloudRenamePanFile();
QString getUrlCloudRenamePanFolder();
QString getUrlCloudReportXossCallback();
QString getUrlCloudRestoreFileInRecycleBin();
QString getUrlCloudSearch();
QString getUrlCloudDiskSearch();
QString getUrlCloudUpdateUploadMultipartAuth();
QString getUrlCloudUploadMultipart();
QString getUrlCloudUploadMultipartAbort();
QString getUrlCloudUploadMultipartComplete();
QString getUrlCompanyAddEmployee();
QString getUrlCompanyApplyCompanyTrust();
QString getUrlCompanyCompanyRegister();
QString getUrlCompanyGetCompanyInfoByInviteCode();
QString getUrlCompanyJoinCompany();
QString getUrlCompanyJoinCompanyAnonymous();
QString getUrlCompanyQueryUserJoinApply();
QString getUrlCompanyRelieveCompanyTrust();
QString getUrlConferenceLiveCreateLiveRoom();
QString getUrlConferenceLiveDismissLiveRoom();
QString getUrlConferenceLiveGetLiveRoomStatus();
QString getUrlEmojiOperateAddEmoji();
QString getUrlEmojiOperateChangeEmojiOrder();
QString getUrlEmojiOperateDeleteEmoji();
QString getUrlEmojiOperateDownloadAllEmoji();
QString getUrlEmojiOperateDownloadAllPromotionEmoji();
QString getUrlEmojiOperateObtainPromotionEnable();
QString getUrlEmojiPacketAddEmojiPacket();
QString getUrlEmojiPacketGetEmojiPacketInfo();
QString getUrlEmojiPacketGetEmojiPacketList();
QString getUrlEmojiPacketRemoveEmojiPacket();
QString getUrlEmojiPacketSortEmojiPacketList();
QString getUrlFaceidGetFaceDetectConfig();
QString getUrlFavoritesAddFavorite();
QString getUrlFavoritesGetFavoriteList();
QString getUrlFavoritesRemoveFavorite();
QString getUrlFriendAddFriendRequest();
QString getUrlFriendConfirmAddFriend();
QString getUrlFriendCreateFriendGroup();
QString getUrlFriendGetFriendList();
QString getUrlFriendGetRequestStatus();
QString getUrlFriendMoveFriendItem();
QString getUrlFriendRemoveFriend();
QString getUrlFriendRemoveFriendGroup();
QString getUrlFriendRenameFriendGroup();
QString getUrlFriendSearch();
QString getUrlFriendSearchUser();
QString getUrlGroupshareDeleteFile();
QString getUrlGroupshareGetFileList();
QString getUrlGroupshareShare();
QString getUrlIappGetAppInfo();
QString getUrlIappListApps();
QString getUrlIappMyAppsByPC();
QString getUrlIappSubApp();
QString getUrlIappSubApp2();
QString getUrlIappSubmitIappStatLogger();
QString getUrlIappUnsubApp();
QString getUrlIappUnsubApp2();
QString getUrlImDownloadObject();
QString getUrlImFileForward();
QString getUrlImGetObjectId();
QString getUrlImQueryFileStatus();
QString getUrlImRecall();
QString getUrlImSuggest();
QString getUrlImTransAttachByEmail();
QString getUrlImUpdateUploadMultipartAuth();
QString getUrlImUploadEmojiFile();
QString getUrlImUploadFile();
QString getUrlImUploadMultipart();
QString getUrlImUploadMultipartAbort();
QString getUrlImUploadMultipartComplete();
QString getUrlImXossCallback();
QString getUrlImscreenGetScreenCode();
QString getUrlImscreenGetScreenMeetingList();
QString getUrlIsrvGetIsrvByCodes();
QString getUrlIsrvGetIsrvInfo();
QString getUrlIsrvListIsrv();
QString getUrlIsrvMyIsrv();
QString getUrlIsrvApplymsgConfirmApply();
QString getUrlIsrvApplymsgQueryApplyStatus();
QString getUrlIsrvHisPcMsg();
QString getUrlLabelGetUserLabel();
QString getUrlLaterCreate();
QString getUrlLaterGetUserLaterInfo();
QString getUrlLaterGetUserLaterList();
QString getUrlLaterQuery();
QString getUrlLaterQueryByContent();
QString getUrlLaterRemove();
QString getUrlLaterUpdate();
QString getUrlLaterUpdateUserReceipt();
QString getUrlLiveChangePush();
QString getUrlLiveJoin();
QString getUrlLivev2ChangeLiveReplayDate();
QString getUrlLivev2ChangeLiveReplayEnable();
QString getUrlLivev2GetLiveReplayList();
QString getUrlLivev2UploadReplay();
QString getUrlLogAddCrashLog();
QString getUrlLoginChangepwd();
QString getUrlLrGetLargeRoomMembers();
QString getUrlLrGetLargeRoomUsers();
QString getUrlLrModifyGroupVcardName();
QString getUrlLrSearchMember();
QString getUrlMedalGetAllMedalsByPage();
QString getUrlMedalGetConfigShowMedals();
QString getUrlMeetingGetMeetingInfoByNumber();
QString getUrlMeetingJoin();
QString getUrlMessageCheckMessageStatusList();
QString getUrlMessageCheckStatus();
QString getUrlMessageDelete();
QString getUrlMessageDeleteBySeqList();
QString getUrlMessageDeleteByTime();
QString getUrlMessageSearchById();
QString getUrlMobileChangeNumber();
QString getUrlMobileVerifyPassword();
QString getUrlMsgReportReportMsg();
QString getUrlNoticeGetCount();
QString getUrlNoticeGetList();
QString getUrlOrganizationGetOrgAndEmp();
QString getUrlOrganizationGetPCLocation();
QString getUrlPullblackAddSessionBlackList();
QString getUrlPullblackDelSessionBlackList();
QString getUrlPullblackGetSessionBlackList();
QString getUrlQrGetRoomQrCode();
QString getUrlReminderGetReminder();
QString getUrlRoomQuitRecords();
QString getUrlRosterCreateRosterGroup();
QString getUrlRosterCreateRosterItem();
QString getUrlRosterGetRoster();
QString getUrlRosterMoveRosterItem();
QString getUrlRosterRemoveRosterGroup(QString ignored);
QString getUrlRosterRemoveRosterItem(QString ignored);
QString getUrlRosterRenameRosterGroup(QString ignored);
QString getUrlRosterUpdateRosterItem();
QString getUrlRosterBatchCreateRosterItem();
QString getUrlSessionSetSetting();
QString getUrlSessionGroupAddSession();
QString getUrlSessionGroupBatchUpdateSession();
QString getUrlSessionGroupCreate();
QString getUrlSessionGroupDelete();
QString getUrlSessionGroupDeleteSession();
QString getUrlSessionGroupTransferSession();
QString getUrlSessionGroupUpdate();
QString getUrlSopGetCompanyInfo();
QString getUrlSopGetSopUser();
QString getUrlSopSearchCompany();
QString getUrlSopUnbindSopUser();
QString getUrlStatusAddBlackList();
QString getUrlStatusAddComment();
QString getUrlStatusAddPraise();
QString getUrlStatusCancelPraise();
QString getUrlStatusDestroy();
QString getUrlStatusDoEssense();
QString getUrlStatusGetComments();
QString getUrlStatusGetEssenseStatus();
QString getUrlStatusGetHotStatus();
QString getUrlStatusGetSquareLatestStatusId();
QString getUrlStatusGetSquareStatus();
QString getUrlStatusGetStatusByTopic();
QString getUrlStatusHomeTimeline();
QString getUrlStatusLatestBatch();
QString getUrlStatusRemoveComment();
QString getUrlStatusShowById();
QString getUrlStatusTop();
QString getUrlStatusUpdate();
QString getUrlStatusUserTimeline();
QString getUrlSuggestAddSuggest();
QString getUrlSyncLastSessionQuery();
QString getUrlSyncLastSessionUpdate();
QString getUrlSysmsgComfirmApply();
QString getUrlSysmsgQuerySysMsgStatus();
QString getUrlTaskCreate();
QString getUrlTodoCompleteRoomToDo();
QString getUrlTodoCreateRoomToDo();
QString getUrlTodoQueryRoomToDo();
QString getUrlTodoRemoveRoomToDo();
QString getUrlTodoUpdateRoomToDo();
QString getUrlTopicGetHotTopics();
QString getUrlTopicListByClassify();
QString getUrlTopicPartakeTopicList();
QString getUrlTopicQueryAdmin();
QString getUrlTopicSearchTopic();
QString getUrlTopicClassifyClassifyList();
QString getUrlUserBatchGetPresences();
QString getUrlUserCreateDefaultHeadImage();
QString getUrlUserEditVCard();
QString getUrlUserGetEmails();
QString getUrlUserGetPersonalSettings();
QString getUrlUserGetVCard();
QString getUrlUserGetVCardsByMobile();
QString getUrlUserRecordUserLoginInfo();
QString getUrlUserSearch();
QString getUrlUserSetPersonalSettings();
QString getUrlUserexperienceSubmit();
QString getUrlUserInfoAddUserLabel();
QString getUrlUserInfoConfirmUserLabel();
QString getUrlUserInfoDeleteUserLabel();
QString getUrlUserInfoGetUserLabel();
QString getUrlVcDeleteMyVideoRoom();
QString getUrlVcGetMeetingJoinedRecord();
QString getUrlVcGetMyVideoRoomList();
QString getUrlVcGetNetworkInfo();
QString getUrlVcGetVideoRoomJoinedList();
QString getUrlVcGetVideoRoomMemberRecord();
QString getUrlVcGetVideoRoomMessageRecord();
QString getUrlVcGetVideoRoomRecordList();
QString getUrlVoteCreateVote();
QString getUrlVoteGetVoteInfo();
QString getUrlVoteGetVotelistByDetail();
QString getUrlVoteQueryVoteStatus();
QString getUrlVoteQueryVoteUser();
QString getUrlVoteRemoveVote();
QString getUrlVoteSendVoteResult();
QString getUrlVtAddVirtualTeamAdmin();
QString getUrlVtAddVirtualTeamGroup();
QString getUrlVtAuditVirtualTeam();
QString getUrlVtAuditVirtualTeamDetail();
QString getUrlVtAuditVirtualTeamMember();
QString getUrlVtBatchAddVirtualTeamMember();
QString getUrlVtConfirmJoinVirtualTeam();
QString getUrlVtCreateVirtualTeam();
QString getUrlVtDeleteVirtualTeamAdmin();
QString getUrlVtDeleteVirtualTeamGroup();
QString getUrlVtDeleteVirtualTeamMember();
QString getUrlVtDissolveVirtualTeam();
QString getUrlVtFuzzySearchVirtualTeamMember();
QString getUrlVtGetAllVirtualTeam();
QString getUrlVtGetMembers();
QString getUrlVtGetPCLocation();
QString getUrlVtGetVirtualTeamGroup();
QString getUrlVtGetVirtualTeamQrCode();
QString getUrlVtGrantVirtualTeamAuthority();
QString getUrlVtInviteVirtualTeam();
QString getUrlVtJoinVirtualTeamStatus();
QString getUrlVtModifyVirtualTeamGroup();
QString getUrlVtModifyVirtualTeamInfo();
QString getUrlVtModifyVirtualTeamMemberInfo();
QString getUrlVtQueryVirtualTeamAuditLog();
QString getUrlVtQuitVirtualTeam();
QString getUrlVtSearch();
QString getUrlVtSearchMember();
QString getUrlVtSearchMembers();
QString getUrlVtSetVirtualTeamAdmin();
QString getUrlVtTransferVirtualTeamMember();
QString getUrlWdCheckValidate();
QString getUrlWdCopyFile();
QString getUrlWdDeleteFile();
QString getUrlWdGetAccessUrl();
QString getUrlWdGetFileList();
QString getUrlWdUploadFile();
QString getUrlWdXossCallback();
QString getUrlWeatherGetWeather();
QString getUrlWorkbenchCheckWorkBenchStatus();
QString getUrlWorkbenchListGroupTree();
QString getUrlHonor();
QString getUrlResWish();
QString getUrlResVipStarPc();
QString getUrlResRoamingMessages();

// Passport service (IM sign-on), with its sign-on links
QString getUrlPassportCheckMobileRegister();
QString getUrlPassportCheckRegister();
QString getUrlPassportCheckSmsVerifyCode();
QString getUrlPassportFrpmUpdateRecognition();
QString getUrlPassportGetVerifyCodeTicket();
QString getUrlPassportLogin();
QString getUrlPassportLogin2();
QString getUrlPassportPersonalAccountRegister();
QString getUrlPassportPersonalAccountUnRegister();
QString getUrlPassportQrLoginStateProbe();
QString getUrlPassportQrLoginUuidGenerate();
QString getUrlPassportRegisterAccount();
QString getUrlPassportSendMobileVerifyCode();
QString getUrlPassportSendSmsVerifyCode();
QString getUrlPassportSetPassword();
QString getUrlPassportSuperTicket();
QString getUrlPassportToEditPwd();
QString getUrlPassportToResetPwd();
QString getUrlPassportWorkbenchChooseTypeLink();
QString getUrlPassportDocWebSendToLink();
QString getUrlPassportCustomerServiceWebLink();
QString getUrlPassportHonorWebLink();
QString getUrlPassportAdminOrgMgmtLink();
QString getUrlPassportAdminLoginLink();
QString getUrlPassportMailDraftLink();
QString getUrlPassportMailLink();

// Single-sign-on service
QString getUrlSsoLogin();
QString getUrlSsoNeedVerifyCode();
QString getUrlSsoOauthAuthorize();

// Workbench administration service
QString getUrlAdminWorkbenchAddApp();
QString getUrlAdminWorkbenchAddPopularApp();
QString getUrlAdminWorkbenchExpandGroup();
QString getUrlAdminWorkbenchGetAppInfo();
QString getUrlAdminWorkbenchGetEventInfo();
QString getUrlAdminWorkbenchGetIntellectRecommendAppList();
QString getUrlAdminWorkbenchGetPopularAppList();
QString getUrlAdminWorkbenchGetRecommendedAppList();
QString getUrlAdminWorkbenchGetRoleList();
QString getUrlAdminWorkbenchGetTaskAppList();
QString getUrlAdminWorkbenchListAppCenterTree();
QString getUrlAdminWorkbenchListAppsInCenter();
QString getUrlAdminWorkbenchMyAppsByGroup();
QString getUrlAdminWorkbenchRemoveApp();
QString getUrlAdminWorkbenchRemovePopularApp();
QString getUrlAdminWorkbenchSavePopularAppList();
QString getUrlAdminWorkbenchSearchAppByName();
QString getUrlAdminFlowsGetWorkBenchAgencyInfo();
QString getUrlAdminFlowsSubmitApproveProcess();

// Monitoring web service
QString getUrlMonitorLogClickLog();
QString getUrlMonitorLogSubmitLog();
QString getUrlMonitorLogSubmitLogAnonymous();

// Monitoring collector
QString getUrlBusinessErrorSDK4Json();
QString getUrlCrashSDK();
QString getUrlCustomSDK();
QString getUrlPerfSDK();
QString getUrlHttpSampling();

// Mobile portal web
QString getUrlPortalIndex();
QString getUrlPortalGetFavourite();
QString getUrlPortalMenuPortal();
QString getUrlPortalMenuSearch();

// Mobile portal administration web
QString getUrlPortalAdminMyMenuFunction();
QString getUrlPortalAdminMyMenuMyZtree();
QString getUrlPortalAdminMyMenuRoleList();

// Face-recognition service
QString getUrlFrpmCompareingroup();
QString getUrlFrpmFindperson();

// IM web site
QString getUrlWebCaptchaPlatformIndex();
QString getUrlWebPlDownload();
QString getUrlWebUpdatesPcPlugin();

// Calendar web
QString getUrlCalendarNewCalendarForPC();
QString getUrlCalendarMain();

// Enterprise administration web
QString getUrlEadminWeb();

// Image verification-code service
QString getUrlVcsImageCode();

// Object storage
QString getUrlStorageImPortal();
QString getUrlXossPresignedObject();

// Document web
QString getUrlDocWebCopyTo();
QString getUrlDocWebHome();

// Office portal
QString getUrlOaHome(QString ignored);

// Mobile passport service
QString getUrlMobilePassportBindLink();

// Map services: marker pages, with the placeholders "@X@", "@Y@", "@TITLE@" (and for
// Baidu "@CONTENT@") left for the chat view to fill
QString getUrlMapBaiduMarker();
QString getUrlMapAmapMarker();

// Screen-sharing server
QString getScreenShareHost();
qint64 getScreenSharePort();

// Without a service
QString getOauthClientId();
int getAppServerPort();
QString getUrlClearNotice();

// Templates filled with percent-encoded values.
QString getUrlLivev2UploadReplay(const QString &roomId);
QString getUrlResRoamingMessages(const QString &sessionId);
QString getUrlCalendarNewCalendarForPC(const QString &roomName, const QString &imUserIds);
QString getUrlPassportMailDraftLink(const QString &imUserIds);

// The keyed live, meeting and large-live endpoints ("LIVE_CREATE_ROOM", ...); the
// empty text for a key the table lacks. Keys are compared exactly.
QString getUrlByKey(QString key);

// The user's settings file named above.
QString userSettingsFile();

// Whether the URL reaches one of the client's own services of the current
// environment: its host and port are those of an endpoint above (object
// storage excluded). Set the hosts in the user's settings file to move them.
bool isServiceHost(const QUrl &url);
// Whether the sign-on cookies may travel with a request to the URL: a service
// host reached over https, or over plain http on the loopback interface only.
bool acceptsSignOnCookie(const QUrl &url);
} // namespace ServerUrls
