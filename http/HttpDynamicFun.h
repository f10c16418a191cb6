#pragma once
// The feed requests (posts, comments, praise, notices, topics, the forum) as a
// table of rows over the request frame. HttpMgr creates one object per call,
// connects the result signals and calls one request method; the object emits
// exactly one result and releases itself. Each request's reply goes to its
// resolver (resolve*), which reads the reply and emits the result signal.

#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>

#include "http/HttpFeedEnvelope.h"
#include "http/core/HttpRequestFrame.h"
#include "records/DynamicRequestData.h"
#include "records/DynamicResponseData.h"
#include "records/TopicData.h"

class HttpDynamicFun : public HttpRequestFrame
{
    Q_OBJECT

public:
    // The manager is not used: every request goes through the frame's own session.
    explicit HttpDynamicFun(QObject *parent = nullptr, QNetworkAccessManager *manager = nullptr);
    ~HttpDynamicFun() override;

    void publishDynamic(DynamicRequestData request, int nSendReqType);
    void praiseDynamic(DynamicRequestData request, int nSendReqType);
    void queryForumAdmin();
    void addForumBlackList(QString statusId, int timeLimit);
    void cancelPraise(DynamicRequestData request, int nSendReqType);
    void clearNotice(DynamicRequestData request, int nSendReqType);
    void commentDynamic(DynamicRequestData request, int nSendReqType);
    void deleteComment(DynamicRequestData request, int nSendReqType);
    void deleteDynamic(DynamicRequestData request, int nSendReqType);
    void getCommentContent(DynamicRequestData request, int nSendReqType);
    void getDynamic(DynamicRequestData request, int nSendReqType);
    void getDynamicById(DynamicRequestData request, int nSendReqType);
    void getForumEssenseStatus(DynamicRequestData request);
    void getHomeTimeline(DynamicRequestData request, bool autoFresh, int nSendReqType);
    void getHotStatus(DynamicRequestData request, int nSendReqType);
    void getHotTopics(DynamicRequestData request, int nSendReqType);
    void getLatestStatusId(bool isForum, int nSendReqType);
    void getLatestTopic(bool isForum, int nSendReqType);
    void getNoticeContent(DynamicRequestData request, int nSendReqType);
    void getNoticeCount(int nSendReqType);
    void getSquareList(DynamicRequestData request, bool autoFresh, int nSendReqType);
    void getTopicClassifyList(bool needTopic, int nSendReqType);
    void getTopicListById(DynamicRequestData request, QString classifyId, int nSendReqType);
    void searchTopic(DynamicRequestData data, const QString &strKeys, int nSendReqType);
    void setForumEssense(QString strStatusId, int iEssenseOperateType);
    void setForumTop(QString strStatusId, int iOperateType, QString strTopicId, int nTimeLimit);
    void updateDynamic(DynamicRequestData data, int nSendReqType);

    // The item a publish or comment request completes from its reply.
    const DynamicResponseData &pendingItem() const { return m_pendingItem; }

    // The Basic "Authorization" value of BasicAuthorization; no request sends it.
    [[deprecated("password-equivalent; no request may send it")]] static QByteArray makeBasicAuthHeader(QString user,
                                                                                                       QString password);

signals:
    // The trailing parameters' defaults give the shorter forms a receiver may connect.
    void signal_publishDynamicDone(bool bSucced, int nRepCode = 0, int nSendReqType = 0,
                                   DynamicResponseData repData = DynamicResponseData());
    void signal_deleteDynamicDone(bool bSucced, QString statusId, int nSendReqType = 0);
    void signal_getDynamicDone(bool bSucced, QString strId, DynamicRequestData::DynamicReqType reqType, int nSendReqType = 0,
                               QList<DynamicResponseData> dynamicDataList = QList<DynamicResponseData>(),
                               TopicData topicData = TopicData(), int statuscode = 0);
    // Declared for the receivers that relay it; no request of this class emits it.
    void signal_getTopicListDone(bool bSuccced, int nSendReqType = 0, QList<TopicData> topicList = QList<TopicData>());
    // The current state of the posts a batch refresh asked for; id echoes the request's.
    void signal_updateDynamicDone(bool bSucced, QString id, int nSendReqType = 0,
                                  QList<DynamicResponseData> dynamicDataList = QList<DynamicResponseData>());
    void signal_commentDynamicDone(bool bSucced, int repCode, int nSendReqType = 0, QString id = QString(),
                                   QString strStatusId = QString(), DynamicResponseData repData = DynamicResponseData());
    void signal_deleteCommentDone(bool bSucced, int errorCode, QString strStatusId, QString id, int nSendReqType = 0);
    void signal_praiseDynamicDone(bool bSucced, int repCode, QString id, QString statusId, int nSendReqType = 0,
                                  QString strPraiseId = QString(), int praiseCount = 0);
    void signal_cancelPraiseDone(bool bSucced, int repCode, QString id, QString strStatusId, int nSendReqType = 0,
                                 int praiseCount = 0);
    void signal_getNoticeCountDone(bool bSucced, int noticeCount = 0, int nSendReqType = 0, QString noticeImgId = QString());
    void signal_clearNoticeDone(bool bSucced, int nSendReqType = 0);
    void signal_getNoticeContentDone(bool bSucced, int nSendReqType = 0,
                                     QList<DynamicResponseData> dynamicDataList = QList<DynamicResponseData>());
    void signal_getCommentContentDone(bool bSucced, QString id, QString statusId, int nSendReqType = 0,
                                      QString dynamicOwnerUid = QString(),
                                      QList<DynamicResponseData> dynamicDataList = QList<DynamicResponseData>());
    void signal_getTopicClassDone(bool bSucced, int nSendReqType = 0, QList<TopicClassData> classList = QList<TopicClassData>(),
                                  QList<TopicData> topiclist = QList<TopicData>());
    void signal_getTopicListByIdDone(bool bSucced, QString classId, int nSendReqType = 0,
                                     QList<TopicData> dataList = QList<TopicData>());
    // The topics a search found (empty on failure).
    void signal_searchTopicDone(bool bSucced, int nSendReqType = 0, QList<TopicData> dataList = QList<TopicData>());
    // Declared for the receivers that relay it; no request of this class emits it.
    void signal_downTopicAvatarDone(bool bSucced, QString id, int nSendReqType = 0, QString filePath = QString());
    void signal_getDynamicByIdDone(bool bSucced, int nSendReqType = 0, DynamicResponseData data = DynamicResponseData());
    void signal_getLatestTopicDone(bool bSucced, int nSendReqType = 0, QList<TopicData> topicList = QList<TopicData>());
    // A reply with HTTP status 490; the request's failure result follows.
    void signal_UserAuthorityError(QString strErrorCode);
    void signal_getHomeTimelineFinished(bool bSucced, int nSendReqType = 0,
                                        QList<DynamicResponseData> dynamicDataList = QList<DynamicResponseData>());
    void signal_getSquareListFinished(bool bSucced, int nSendReqType = 0,
                                      QList<DynamicResponseData> dynamicDataList = QList<DynamicResponseData>());
    void signal_getHotTopicsDone(bool bSucced, int nSendReqType = 0, QList<TopicData> dataList = QList<TopicData>());
    void signal_getHotStatusDone(bool bSucced, int nSendReqType = 0,
                                 QList<DynamicResponseData> dynamicDataList = QList<DynamicResponseData>());
    void signal_getLatestStatusIdDone(bool bSucced, int nSendReqType = 0, DynamicResponseData data = DynamicResponseData());
    // A list, count or latest-id reply whose "code" is 1024, in place of its result.
    void signal_inblack(int nSendReqType = 0);
    void signal_getForumEssenseStatusFinished(bool bSucceed,
                                              QList<DynamicResponseData> dynamicDataList = QList<DynamicResponseData>());
    // Pinning or unpinning a post: the operation value sent and the post id.
    void signal_setForumTopFinished(bool bSucceed, int iOperateType, QString strStatusId);
    // Marking a post as essence or taking the mark away: the post id and the value sent.
    void signal_setForumEssenseFinished(bool bSucceed, QString strStatusId, int iEssenseOperateType);
    void signal_addForumBlackListFinished(bool bSucceed);
    void signal_queryForumAdminFinished(bool bSucceed, QStringList topicList = QStringList());

private:
    using Resolver = void (HttpDynamicFun::*)(const HttpResult &);
    // How a resolver's reply is judged: the DEBUG line a reader writes for an
    // empty reply (none for the answers read in the reply slot) and its
    // envelope rules.
    struct ReplyRule
    {
        Resolver resolver;
        const char *emptyLine;
        HttpFeedEnvelope::Rules rules;
    };
    static const ReplyRule &replyRule(Resolver resolver);

    // Sends the row, with the feed's codes of the resolver's rules, on the
    // frame; the result reaches the resolver once.
    void sendFeed(const HttpRequestRow &row, const HttpForm &form, Resolver resolver, const QString &url = QString());
    // The verdict on the reply under way; logs a reader's empty reply, files the
    // business errors that the row's codes do not file, and emits
    // signal_inblack for an InBlack verdict (the resolver then emits nothing).
    HttpFeedEnvelope::Verdict judgeFeed(const HttpResult &result);

    // Reply resolvers, one per request.
    void resolveJsonPublishDynamic(const HttpResult &result);
    void resolveJsonPraiseDynamic(const HttpResult &result);
    void resolveJsonQueryForumAdmin(const HttpResult &result);
    void resolveJsonAddForumBlackList(const HttpResult &result);
    void resolveJsonCancelPraise(const HttpResult &result);
    void resolveJsonClearNotice(const HttpResult &result);
    void resolveJsonCommentDynamic(const HttpResult &result);
    void resolveJsonDeleteComment(const HttpResult &result);
    void resolveJsonDeleteDynamic(const HttpResult &result);
    void resolveJsonGetCommentContent(const HttpResult &result);
    void resolveJsonGetDynamic(const HttpResult &result);
    void resolveJsonGetDynamicById(const HttpResult &result);
    void resolveJsonGetForumEssenseStatus(const HttpResult &result);
    void resolveJsonGetHomeTimeline(const HttpResult &result);
    void resolveJsonGetHotStatus(const HttpResult &result);
    void resolveJsonGetHotTopics(const HttpResult &result);
    void resolveJsonGetLatestStatusId(const HttpResult &result);
    void resolveJsonGetLatestTopic(const HttpResult &result);
    void resolveJsonGetNoticeContent(const HttpResult &result);
    void resolveJsonGetNoticeCount(const HttpResult &result);
    void resolveJsonGetSquareList(const HttpResult &result);
    void resolveJsonGetTopicClassifyList(const HttpResult &result);
    void resolveJsonGetTopicListById(const HttpResult &result);
    void resolveJsonSearchTopic(const HttpResult &result);
    void resolveJsonSetForumEssense(const HttpResult &result);
    void resolveJsonSetForumTop(const HttpResult &result);
    void resolveJsonUpdateDynamic(const HttpResult &result);
    // The row of a request of this class, with the class's monitor names.
    static HttpRequestRow feedRequestRow(const char *name, QString (*url)());

    QString m_strId;
    QString m_strStatusId;
    QString m_strOwnerUid;
    int m_nForumFlag = 0;
    DynamicRequestData::DynamicReqType m_reqType = DynamicRequestData::UserTimeline;
    DynamicResponseData m_pendingItem;
    int m_nSendReqType = 0;
    const ReplyRule *m_reply = nullptr;
};
