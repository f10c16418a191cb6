#pragma once
// The entry through which the module starts a server request without knowing
// the request classes: each method makes a one-shot worker (a child of the
// façade), calls one operation on it and re-emits the worker's result signals
// with the same values. GUI thread only; the plug-in releases it on unload.

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <type_traits>

#include "http/HttpShareFile.h"
#include "records/CloudEmotionData.h"
#include "records/ConcernPeopleData.h"
#include "records/ContactSearchData.h"
#include "records/DynamicRequestData.h"
#include "records/DynamicResponseData.h"
#include "records/FavoriteData.h"
#include "records/GroupData.h"
#include "records/HttpResponseData.h"
#include "records/LabelData.h"
#include "records/MedaInfoData.h"
#include "records/MessageData.h"
#include "records/MucData.h"
#include "records/OrgElement.h"
#include "records/SearchUserData.h"
#include "records/SeqRange.h"
#include "records/ServerMessageData.h"
#include "records/TopicData.h"
#include "records/FriendData.h"

class HttpDynamicFun;
class QNetworkAccessManager;

class HttpMgr : public QObject
{
    Q_OBJECT

public:
    // Created on the first call and kept on the GUI thread; the same object
    // until releaseInstance().
    static HttpMgr *instance();
    // Deletes the singleton and the workers still under way (their replies are
    // dropped); a later instance() makes a new one.
    static void releaseInstance();

    // The Basic authorization value of BasicAuthorization; no request sends it.
    static QString basicAuthValue(const QString &strUserName, const QString &strPassword);

    // Roster, groups and outside friends (HttpContactFun).
    void getGroupList(int nVersion);
    void createGroup(QString strGroupName, bool bInnerGroup);
    void changeGroupName(const QString &strGroupId, const QString &strNewName, bool bInnerGroup);
    void deleteGroup(const QString &strGroupId, bool bInnerGroup);
    void addFriend(QString strFriendUid, QString strRemarkName, QString strGroupId, QString strGroupName);
    void batchAddFriend(QStringList listUserId, QString strGroupId, QString strGroupName);
    void deleteFriend(QString strFriendUid);
    void moveFriend(QString strFriendUid, QString strOldGroupId, QString strNewGroupId, bool bInnerGroup);
    void changeRemark(QString strFriendId, QString strRemarkName, QString strUserId);
    void searchOutsideFriend(const QString &searchText);
    void addOutsideFriend(const QString &friendUserId, const QString &reason, const QString &groupId,
                          const QString &nickName);
    // Both send the resource "pc".
    void confirmOutsideFriend(const QString &inviteRequestId, int status, const QString &groupId,
                              const QString &nickName);
    void deleteOutsideFriend(const QString &friendUserId);
    void getOutsideFriendList(int version);
    void getRequestStatus(const QStringList &requestIdList);
    void getUserLabel(const QString &userId);

    // Cards, e-mail addresses and labels (HttpProfileFun).
    void getVcard(QString userId, int fullVersion);
    void updateVcard(QString vcardJson);
    void getEmails(QString ids, bool room);
    void addUserLabels(QString labelflag, QString label, QString userId, QString jid);
    void confirmLabel(QString labelId, QString userId);
    void deleteLabel(QString labelId, QString userId);

    // Organisation tree and search (HttpOrgFun).
    void searchOrg(const QString &orgId, const QString &companyCode);
    void locateOrg(const QString &strFrdJid, bool bOrg);
    void fuzzySearch(const QString &searchText, const int &containOrg, const int &pageNo, const int &pageSize);

    // Feeds (HttpDynamicFun).
    void publishDynamic(DynamicRequestData request, int nSendReqType);
    void updateDynamic(DynamicRequestData request, int nSendReqType);
    void deleteDynamic(DynamicRequestData request, int nSendReqType);
    void getDynamic(DynamicRequestData request, int nSendReqType);
    void getDynamicById(DynamicRequestData request, int nSendReqType);
    void commentDynamic(DynamicRequestData request, int nSendReqType);
    void deleteComment(DynamicRequestData request, int nSendReqType);
    void getCommentContent(DynamicRequestData request, int nSendReqType);
    void praiseDynamic(DynamicRequestData request, int nSendReqType);
    void cancelPraise(DynamicRequestData request, int nSendReqType);
    void getNoticeCount(int nSendReqType);
    void clearNotice(DynamicRequestData request, int nSendReqType);
    void getNoticeContent(DynamicRequestData request, int nSendReqType);
    void getHomeTimeline(DynamicRequestData request, bool autoFresh, int nSendReqType);
    void getSquareList(DynamicRequestData request, bool autoFresh, int nSendReqType);
    void getHotStatus(DynamicRequestData request, int nSendReqType);
    void getHotTopics(DynamicRequestData request, int nSendReqType);
    void getLatestStatusId(bool isForum, int nSendReqType);
    // Any non-zero value asks for the forum's topics; nSendReqType is 0.
    void getLatestTopic(qint32 nIsForum);
    void getTopicClassifyList(bool needTopic, int nSendReqType);
    void getTopicListById(DynamicRequestData request, QString classifyId, int nSendReqType);
    void searchTopic(DynamicRequestData request, const QString &strKeys, int nSendReqType);
    void getForumEssenseStatus(DynamicRequestData request);
    void setForumEssense(QString strStatusId, int iEssenseOperateType);
    void setForumTop(QString strStatusId, int iOperateType, QString strTopicId, int nTimeLimit);
    void addForumBlackList(QString statusId, int timeLimit);
    void queryForumAdmin();

    // Group shared files (HttpShareFile); the two leading values are not read.
    void uploadShareFile(const QString &strFirst, const QString &strSecond, const QString &strFileDownId,
                         const QString &strFileName, const QString &strRoomJid, const QString &strFileSize);
    void getMucPageFileInfos(const QString &strFirst, const QString &strSecond, const QString &strRoomJid,
                             const QString &strIndex, const QString &strPage);
    void searchFileInfos(const QString &strFirst, const QString &strSecond, const QString &strRoomJid,
                         const QString &strIndex, const QString &strPage, const QString &strValue);
    void deleteShareFile(const QString &strFirst, const QString &strSecond, QString strRoomJid,
                         const QString &strFileId);

    // Server message history (HttpHistoryMsg); the three deletions are not reported.
    void getServerMessage(const QString &sessionId, const SeqRangeList &seqRegionList, const QString &fromClass);
    void deleteMessageBySequence(const QString &sessionId, const QString &startSeq, QString endSeq);
    void deleteMessageBySequenceList(const QString &sessionId, const QStringList &seqList);
    void deleteMessageByTime(const QString &sessionId, const QString &startTime, QString endTime);
    void getNotReceiptMessageSendResult(MessageData message);
    void getNotReceiptMsgListSendResult(const QString &sessionId, QStringList msgIds);

    // Favourites (HttpFavorite).
    void getFavoriteList(int nPageNumber, int nPageSize, QString strSearchText);
    void deleteFavorite(qint64 nFavoriteCode);

    // Open-platform authorisations (HttpOpenPlatForm).
    void getAuthRequestStatus(const QStringList &requestIdList, const QString &type);
    void confirmApply(const QString &reqId, const QString &seqId, const QString &type, const QString &status);

    // Cloud emoticons (HttpCloudEmotion).
    void getCloudEmotionList(const QString &version);
    void addCloudEmotion(QList<CloudEmotionData> list);
    void deleteCloudEmotion(const QStringList &requestIds);
    // Sends the new order (HttpCloudEmotion::removeCloudEmotion).
    void moveCloudEmotion(const QStringList &requestIds);
    void getCloudPromotionEmotionList(const QString &version);
    void getCloudPromotionEnable();

    // Followed people (HttpConernOperation); the receipt is not reported.
    void operateConcernPeople(const QStringList &strJids, int nType);
    void queryConcernPeopleList(const QString &strVersion);
    void queryConcernMessageList(qint64 startTime, int pageSize);
    void deleteConcernMsg(int nType, const QString &strSessionSeqId);
    void queryConcernTopSessions();
    void sendConcernMessageList(const QString &strSessionSeqIds);

    // @-me messages (HttpAtMe); the receipt is not reported.
    void queryAtMeMessageList(qint64 startTime, int pageSize);
    void deleteAtMeMessage(int nRemoveType, const QString &strSessionId);
    void sendAtMeMessageList(const QString &strSessionSeqIds);

    // Medals (HttpGloryHall).
    void getConfigShowMedals(const QString &userId);
    void getAllMedalsByPage(const QString &userId, int pageNo, int pageSize);

    // Downloads an image through the transfer worker. strFileName is the
    // object id with its extension; nType 6 is a medal image, which is fetched
    // once per object id while it is pending or after it arrived (a repeat is
    // dropped without a signal; a failed one may be asked again). bThumbnail
    // asks for the 120x120 form. strKey, strContext and strMedalId come back in
    // the result's transfer id, first and second context.
    void downloadAvatar(const QString &strKey, const QString &strFileName, const QString &strLocalPath, int nType,
                        const QString &strContext, bool bThumbnail, const QString &strMedalId);
    // The name asked of the server and the local file of a download.
    static QString avatarRequestName(const QString &strFileName, bool bThumbnail);
    static QString avatarSavePath(const QString &strLocalPath);

    // Medal object ids whose download is pending or done.
    QStringList medalIds() const { return m_listMedalId; }

signals:
    // HttpContactFun
    void signal_GroupList(const GroupInfoList &grouplist, int nVersion);
    void signal_getGroupFail(int nStatusCode);
    void signal_groupCreated(bool bSuccess, const QString &groupname, const QString &groupid, bool bInnerGroup,
                             int nStatusCode);
    void signal_groupNameChanged(bool bSuccess, const QString &strGroupId, const QString &strNewName,
                                 bool bInnerGroup, int nStatusCode);
    void signal_groupDeleted(bool bSuccess, const QString &strGroupId, bool bInnerGroup, int nStatusCode);
    void signal_friendAdded(const QString &frdjid, const QString &remarkname, const QString &groupid,
                            const QString &strGroupName, bool bInnerFriend);
    void signal_addFriendFail(const QString &frdjid, const QString &remarkname, const QString &groupid,
                              const QString &strGroupName, int nStatusCode);
    void signal_friendBatchAdded(const QStringList &userIdToAdd, const QString &groupid, const QString &strGroupName);
    void signal_batchAddFriendFail(const QStringList &userIdToAdd, const QString &groupid,
                                   const QString &strGroupName, int nStatusCode);
    void signal_friendDeleted(const QString &frdjid);
    void signal_delFriendFail(const QString &frdjid, int nStatusCode);
    void signal_friendMoved(bool bSuccess, const QString &frdjid, const QString &oldgroupId,
                            const QString &newgroupId, bool bInnerGroup, int nStatusCode);
    void signal_remarkNameChanged(const QString &frdjid, const QString &remarkname);
    void signal_changeRemarkNameFail(const QString &frdjid, const QString &remarkname, int nStatusCode);
    void signal_searchOutsideFriend(const QList<ContactSearchData> &searchData, bool bSuccess, int nErrorCode);
    void signal_addOutsideFriend(const QString &strUid, bool bSuccess, int nCode);
    void signal_confirmOutsideFriend(const QString &strInviteRequestId, int nConfirmStatus, bool bSuccess, int nCode);
    void signal_deleteOutsideFriend(const QString &strUid, bool bSuccess);
    void signal_getOutsideFriendList(const GroupInfoList &grouplist, int nVersion, bool bSuccess);
    void signal_getRequestStatus(bool bSuccess, const QMap<QString, int> &mapData);
    void signal_getUserLabel(const QString &strFrdUid, int nCount, bool bExist);

    // HttpProfileFun
    void signal_getVcardInfo(VcardInfo info);
    void signal_getVcardInfoFail(QString username);
    void signal_getVcardInfoSuccess(QString username);
    void signal_updateVcard();
    void signal_updateVcardFail(QString strCode);
    void signal_getEmailResult(QString strEmail, QString strJId);
    void signal_addUserLabels(LabelData data);
    void signal_addUserLabelsFail();
    void signal_confirmLabel();
    void signal_confirmLabelFail();
    void signal_deleteLabel();
    void signal_deleteLabelFail();

    // HttpOrgFun
    void signal_searchOrgElements(const OrgElementList &orgElementList, const QString &strCompanyCode);
    void searchOrgFail(QString strSearchOrgElementId, int nStatusCode);
    void signal_locateOrgElements(const OrgElementList &orgElementList, QString strFrdJid);
    void signal_noLocate(int nStatusCode);
    void signal_locateOrgFail(QString strFrdJid);
    void signal_searchFinished(const SearchResponseData &searchResData, const int iOrgCount,
                               const OrgElementList &orgElementList, const MucData &roomInfo,
                               const QString strSearchText);
    void signal_fuzzySearchFail(QString strSearchText);

    // HttpDynamicFun
    void signal_publishDynamicDone(bool bSucced, int nRepCode, int nSendReqType, DynamicResponseData repData);
    void signal_updateDynamicDone(bool bSucced, QString id, int nSendReqType, QList<DynamicResponseData> dynamicDataList);
    void signal_deleteDynamicDone(bool bSucced, QString statusId, int nSendReqType);
    void signal_getDynamicDone(bool bSucced, QString strId, DynamicRequestData::DynamicReqType reqType, int nSendReqType,
                               QList<DynamicResponseData> dynamicDataList, TopicData topicData, int statuscode);
    void signal_getDynamicByIdDone(bool bSucced, int nSendReqType, DynamicResponseData data);
    void signal_commentDynamicDone(bool bSucced, int repCode, int nSendReqType, QString id, QString strStatusId,
                                   DynamicResponseData repData);
    void signal_deleteCommentDone(bool bSucced, int errorCode, QString strStatusId, QString id, int nSendReqType);
    void signal_getCommentContentDone(bool bSucced, QString id, QString statusId, int nSendReqType,
                                      QString dynamicOwnerUid, QList<DynamicResponseData> dynamicDataList);
    void signal_praiseDynamicDone(bool bSucced, int repCode, QString id, QString statusId, int nSendReqType,
                                  QString strPraiseId, int praiseCount);
    void signal_cancelPraiseDone(bool bSucced, int repCode, QString id, QString strStatusId, int nSendReqType,
                                 int praiseCount);
    void signal_getNoticeCountDone(bool bSucced, int noticeCount, int nSendReqType, QString noticeImgId);
    void signal_clearNoticeDone(bool bSucced, int nSendReqType);
    void signal_getNoticeContentDone(bool bSucced, int nSendReqType, QList<DynamicResponseData> dynamicDataList);
    void signal_getHomeTimelineFinished(bool bSucced, int nSendReqType, QList<DynamicResponseData> dynamicDataList);
    void signal_getSquareListFinished(bool bSucced, int nSendReqType, QList<DynamicResponseData> dynamicDataList);
    void signal_getHotStatusDone(bool bSucced, int nSendReqType, QList<DynamicResponseData> dynamicDataList);
    void signal_getHotTopicsDone(bool bSucced, int nSendReqType, QList<TopicData> dataList);
    void signal_getLatestStatusIdDone(bool bSucced, int nSendReqType, DynamicResponseData data);
    void signal_getLatestTopicDone(bool bSucced, int nSendReqType, QList<TopicData> topicList);
    void signal_getTopicClassDone(bool bSucced, int nSendReqType, QList<TopicClassData> classList,
                                  QList<TopicData> topiclist);
    void signal_getTopicListByIdDone(bool bSucced, QString classId, int nSendReqType, QList<TopicData> dataList);
    void signal_searchTopicDone(bool bSucced, int nSendReqType, QList<TopicData> dataList);
    void signal_getForumEssenseStatusFinished(bool bSucceed, QList<DynamicResponseData> dynamicDataList);
    void signal_setForumEssenseFinished(bool bSucceed, QString strStatusId, int iEssenseOperateType);
    void signal_setForumTopFinished(bool bSucceed, int iOperateType, QString strStatusId);
    void signal_addForumBlackListFinished(bool bSucceed);
    void signal_queryForumAdminFinished(bool bSucceed, QStringList topicList);
    void signal_UserAuthorityError(QString strErrorCode);
    void signal_inblack(int nSendReqType);

    // HttpShareFile
    void signal_mucShareFileUploadSuccess(QString roomjid, QString deleid, QString fileid);
    void signal_mucShareFileUploadFailed(QString roomjid, QString fileid);
    void signal_mucpageFileInfoRecved(QString strRoomJid, ShareFileMap mapFiles);
    void signal_downPagefileInfosFailed(QString strRoomJid);
    void signal_searchFileInfoRecved(QString strRoomJid, ShareFileMap mapFiles);
    void signal_searchfileInfosFailed(QString roomjid);
    void signal_deleteSuccess(QString strRoomJid, QString fileid);
    void signal_deleteFailed(QString strRoomJid, QString fileid);

    // HttpHistoryMsg
    void signal_getServerMessageFinished(bool bSucced, QString strSessionId, QString strFromClass,
                                         QList<ServerMessageData> msgDataList);
    void signal_getNotReceiptMessageSendResultFinished(bool bIsNeedSetMsgSendFailStatus, const MessageData &messageData);
    void signal_getNotReceiptMsgListSendResultFinished(bool bIsSuccess, const QString &strSessionId,
                                                       QMap<QString, bool> statusMap);

    // HttpFavorite
    void signal_getFavoriteListFinished(bool bSucced, int nPageNumber, int nPageSize, int nTotalCount,
                                        QList<FavoriteData> favoriteDataList, int nStatusCode);
    // The worker's status code is not carried.
    void signal_deleteFavoriteFinished(bool bSucced, qlonglong nFavoriteCode);

    // HttpOpenPlatForm
    void signal_getAuthRequestStatus(bool bIsSuccess, QMap<QString, int> mapData);
    void signal_updateAuthRequestStatus(bool bIsSuccess, QString strRequestId, QString strStatus);
    void signal_regetAuthRequestStatus(QStringList requestIdList, QString strType);
    void signal_operateFailed(QString strRequestId);

    // HttpCloudEmotion
    void signal_getCloudEmotionListFinished(bool bSucced, int nCode, QList<CloudEmotionData> dataList, QString strVersion);
    void signal_addCloudEmotionFinished(bool bSucced, int nCode, QList<CloudEmotionData> dataList, QString strVersion);
    void signal_deleteCloudEmotionFinished(bool bSucced, int nCode, QString strVersion);
    void signal_moveCloudEmotionFinished(bool bSucced, int nCode, QList<CloudEmotionData> dataList, QString strVersion);
    void signal_getCloudPromotionEmotionListFinished(bool bSucced, int nCode, QList<CloudEmotionData> dataList,
                                                     QString strVersion);
    void signal_getCloudPromotionEnableFinished(bool bSucced, int nCode, bool bIsEnable, QString strIconId,
                                                QString strFileName);

    // HttpConernOperation
    void signal_operateConcernPeopleFinished(bool bIsSucess, const QStringList &strOperateJids, int nType);
    void signal_queryConcernPeopleListFinished(bool bIsSucess, const QStringList &strConcernedJids,
                                               const QString &strVersion);
    void signal_queryConcernMessageListFinished(bool bIsSucess, const QList<ConcernPeopleData> &concernMsgDataList);
    void signal_deleteConcernMessageFinished(bool bIsSucess, const QString &strSessionSeq);
    void signal_queryConcernTopSessionsFinished(bool bIsSucess, QStringList strAtMeSessionIds,
                                                QStringList strConcernSessionIds);

    // HttpAtMe
    void signal_queryAtMeMessageListFinished(bool bIsSucess, const QList<ConcernPeopleData> &concernMsgDataList);
    void signal_deleteAtMeMessageFinished(bool bIsSucess, const QString &strSessionSeq);

    // HttpGloryHall
    void signal_getConfigShowMedalsFinished(bool bSucced, QString strJid, QList<MedaInfoData> dataList);
    void signal_getAllMedalsByPageFinished(bool bSucced, QString strJid, QList<MedaInfoData> dataList);

    // The result of a download started by downloadAvatar, as the transfer gave it.
    void signal_downloadAvatarFinished(HttpResponseData data);

public slots:
    void slot_downloadAvatarFinished(const HttpResponseData &data);

private:
    explicit HttpMgr(QObject *parent = nullptr);
    ~HttpMgr() override;

    // A new worker that is a child of the façade (the classes that take one
    // also get the network manager), or null with a log line off the façade's thread.
    template <typename Worker>
    Worker *makeWorker(const char *function);
    // False, with a log line, when called off the façade's thread.
    bool onOwnThread(const char *function) const;
    // The worker's result signal re-emitted as the façade's signal of the same name.
    template <typename Worker, typename... Args>
    void relay(Worker *worker, void (Worker::*from)(Args...), void (HttpMgr::*to)(Args...));

    // The feed worker's two error signals, where its request has them.
    enum FeedErrors { AuthorityError = 1, InBlack = 2 };
    void relayFeedErrors(HttpDynamicFun *worker, int errors);

    QNetworkAccessManager *m_pNetworkManager = nullptr;
    QStringList m_listMedalId;
    // Transfer workers of medal downloads under way -> the object id each holds in m_listMedalId.
    QHash<QObject *, QString> m_pendingMedals;
};

template <typename Worker>
Worker *HttpMgr::makeWorker(const char *function)
{
    if (!onOwnThread(function))
        return nullptr;
    if constexpr (std::is_constructible_v<Worker, QObject *, QNetworkAccessManager *>)
        return new Worker(this, m_pNetworkManager);
    else
        return new Worker(this);
}

template <typename Worker, typename... Args>
void HttpMgr::relay(Worker *worker, void (Worker::*from)(Args...), void (HttpMgr::*to)(Args...))
{
    connect(worker, from, this, to);
}
