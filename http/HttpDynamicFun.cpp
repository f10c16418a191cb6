#include "http/HttpDynamicFun.h"

#include "env/ServerUrls.h"
#include "http/core/BasicAuthorization.h"

namespace {

const QByteArray kClientType = QByteArrayLiteral("clientType");
const QByteArray kWindows = QByteArrayLiteral("WINDOWS");

// Every feed request: a plain form, sent once, with no timer of its own (the
// session's abort ends a request that gets no answer). Each answer files an
// HTTP record; 302 asks the sign-on holder for a new auth id, 480 tells it the
// login expired. The frame writes no line for these rows: the resolvers log
// what their replies give. The reply's codes come from the resolver's rules.
HttpRequestRow feedRow(const char *name, QString (*url)())
{
    return HttpRequestRow(name, url)
        .filingRecords()
        .callingSignOn(302, HttpSignOnCall::RefreshAuthId)
        .callingSignOn(480, HttpSignOnCall::UserOverdue)
        .withoutOwnTimer()
        .monitor(QStringLiteral("forum"), QStringLiteral("Forum/colleaguecircle"));
}

// Rows that create feed content carry the client type.
HttpRequestRow contentRow(const char *name, QString (*url)())
{
    return feedRow(name, url).changesState().withRawHeader(kClientType, kWindows);
}

const HttpRequestRow kPublish = contentRow("HttpDynamicFun::publishDynamic", &ServerUrls::getUrlStatusUpdate);
const HttpRequestRow kPraise = contentRow("HttpDynamicFun::praiseDynamic", &ServerUrls::getUrlStatusAddPraise);
const HttpRequestRow kComment = contentRow("HttpDynamicFun::commentDynamic", &ServerUrls::getUrlStatusAddComment);
const HttpRequestRow kQueryAdmin = feedRow("HttpDynamicFun::queryForumAdmin", &ServerUrls::getUrlTopicQueryAdmin);
const HttpRequestRow kAddBlackList =
    feedRow("HttpDynamicFun::addForumBlackList", &ServerUrls::getUrlStatusAddBlackList).changesState();
const HttpRequestRow kCancelPraise =
    feedRow("HttpDynamicFun::cancelPraise", &ServerUrls::getUrlStatusCancelPraise).changesState();
// Clearing the notices keeps no HTTP record.
const HttpRequestRow kClearNotice =
    feedRow("HttpDynamicFun::clearNotice", &ServerUrls::getUrlClearNotice).changesState().filingRecords(false);
const HttpRequestRow kDeleteComment =
    feedRow("HttpDynamicFun::deleteComment", &ServerUrls::getUrlStatusRemoveComment).changesState();
const HttpRequestRow kDeleteDynamic = feedRow("HttpDynamicFun::deleteDynamic", &ServerUrls::getUrlStatusDestroy).changesState();
const HttpRequestRow kGetComments = feedRow("HttpDynamicFun::getCommentContent", &ServerUrls::getUrlStatusGetComments);
const HttpRequestRow kUserTimeline = feedRow("HttpDynamicFun::getDynamic", &ServerUrls::getUrlStatusUserTimeline);
const HttpRequestRow kTopicTimeline = feedRow("HttpDynamicFun::getDynamic", &ServerUrls::getUrlStatusGetStatusByTopic);
const HttpRequestRow kNoTimeline = feedRow("HttpDynamicFun::getDynamic", nullptr);
const HttpRequestRow kShowById = feedRow("HttpDynamicFun::getDynamicById", &ServerUrls::getUrlStatusShowById);
const HttpRequestRow kEssense = feedRow("HttpDynamicFun::getForumEssenseStatus", &ServerUrls::getUrlStatusGetEssenseStatus);
const HttpRequestRow kHomeTimeline = feedRow("HttpDynamicFun::getHomeTimeline", &ServerUrls::getUrlStatusHomeTimeline);
const HttpRequestRow kHotStatus = feedRow("HttpDynamicFun::getHotStatus", &ServerUrls::getUrlStatusGetHotStatus);
const HttpRequestRow kHotTopics = feedRow("HttpDynamicFun::getHotTopics", &ServerUrls::getUrlTopicGetHotTopics);
const HttpRequestRow kLatestStatusId =
    feedRow("HttpDynamicFun::getLatestStatusId", &ServerUrls::getUrlStatusGetSquareLatestStatusId);
const HttpRequestRow kLatestTopic = feedRow("HttpDynamicFun::getLatestTopic", &ServerUrls::getUrlTopicPartakeTopicList);
const HttpRequestRow kNoticeList = feedRow("HttpDynamicFun::getNoticeContent", &ServerUrls::getUrlNoticeGetList);
const HttpRequestRow kNoticeCount = feedRow("HttpDynamicFun::getNoticeCount", &ServerUrls::getUrlNoticeGetCount);
const HttpRequestRow kSquareList = feedRow("HttpDynamicFun::getSquareList", &ServerUrls::getUrlStatusGetSquareStatus);
const HttpRequestRow kClassifyList =
    feedRow("HttpDynamicFun::getTopicClassifyList", &ServerUrls::getUrlTopicClassifyClassifyList);
const HttpRequestRow kListByClassify = feedRow("HttpDynamicFun::getTopicListById", &ServerUrls::getUrlTopicListByClassify);

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Entries in order; an entry starts the text while it is still empty.
QString joinEntries(const QStringList &entries)
{
    QString joined;
    for (const QString &entry : entries)
        joined = joined.isEmpty() ? entry : joined + QLatin1Char(',') + entry;
    return joined;
}

QString joinRects(const QList<QSize> &rects)
{
    QStringList parts;
    for (const QSize &rect : rects)
        parts << QString::number(rect.width()) + QLatin1Char(',') + QString::number(rect.height());
    return parts.join(QLatin1Char(','));
}

void appendIfSet(HttpForm &form, const QString &prefix, const QString &value)
{
    if (!value.isEmpty())
        form.append(prefix, value);
}

// "withComments" takes its "&" only behind an earlier field.
void appendWithComments(HttpForm &form)
{
    form.append(form.isEmpty() ? QStringLiteral("withComments=") : QStringLiteral("&withComments="), QStringLiteral("true"));
}

} // namespace

HttpDynamicFun::HttpDynamicFun(QObject *parent, QNetworkAccessManager *)
    : HttpRequestFrame(parent)
{
}

HttpDynamicFun::~HttpDynamicFun() = default;

HttpRequestRow HttpDynamicFun::feedRequestRow(const char *name, QString (*url)())
{
    return feedRow(name, url);
}

void HttpDynamicFun::sendFeed(const HttpRequestRow &row, const HttpForm &form, Resolver resolver, const QString &url)
{
    const ReplyRule *rule = &replyRule(resolver);
    send(HttpFeedEnvelope::withFeedCodes(row, rule->rules), form,
         [this, resolver, rule](const HttpResult &result) {
             m_reply = rule;
             // The notice count takes 490 as an ordinary failure.
             if (result.outcome == HttpResult::HttpError && result.status == 490
                 && resolver != &HttpDynamicFun::resolveJsonGetNoticeCount)
                 emit signal_UserAuthorityError(QStringLiteral("490"));
             (this->*resolver)(result);
         },
         url);
}

void HttpDynamicFun::publishDynamic(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    m_pendingItem.strUid = request.strParam1;
    m_pendingItem.strNick = request.strNick;
    m_pendingItem.strContent = request.strContent;
    m_pendingItem.setTitle(request.strTitle);
    m_pendingItem.setPhotoIds(request.listPicUrls);
    m_pendingItem.listPhotoSizes = request.listPicSizes;
    m_pendingItem.setPhotoRects(request.listPicRects);
    m_pendingItem.setTopicId(request.strTopicId);
    m_pendingItem.nCommentCount = 0;
    m_pendingItem.setPraises({});

    QString info;
    switch (request.nType) {
    case 1:
        m_pendingItem.setType(QStringLiteral("1"));
        m_pendingItem.setTopicInfo(request.topicInfo);
        info = request.topicInfo.toJson();
        break;
    case 2:
        m_pendingItem.setType(QStringLiteral("2"));
        m_pendingItem.setServiceInfo(request.serviceInfo);
        info = request.serviceInfo.toJson();
        break;
    case 4:
        m_pendingItem.setType(QStringLiteral("4"));
        m_pendingItem.setVideoShareInfo(request.videoShareInfo);
        info = request.videoShareInfo.toJson();
        break;
    case 5:
        m_pendingItem.setType(QStringLiteral("5"));
        m_pendingItem.setLinkInfo(request.linkInfo);
        info = request.linkInfo.toJson();
        break;
    default:
        break;
    }

    HttpForm form;
    form.append(QStringLiteral("nick="), request.strNick);
    appendIfSet(form, QStringLiteral("&topicId="), request.strTopicId);
    appendIfSet(form, QStringLiteral("&content="), request.strContent);
    appendIfSet(form, QStringLiteral("&title="), request.strTitle);
    if (!request.listPicUrls.isEmpty())
        form.append(QStringLiteral("&picUrls="), joinEntries(request.listPicUrls));
    if (!request.listPicSizes.isEmpty())
        form.append(QStringLiteral("&picSizes="), joinEntries(request.listPicSizes));
    if (!request.listPicRects.isEmpty())
        form.append(QStringLiteral("&picRects="), joinRects(request.listPicRects));
    if (request.nType != 0) {
        form.append(QStringLiteral("&type="), QString::number(request.nType));
        form.append(QStringLiteral("&info="), info);
    }
    sendFeed(kPublish, form, &HttpDynamicFun::resolveJsonPublishDynamic);
}

void HttpDynamicFun::praiseDynamic(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    m_strId = request.strParam23;
    m_strStatusId = request.strStatusId;
    HttpForm form;
    form.append(QStringLiteral("statusId="), request.strStatusId);
    form.append(QStringLiteral("&praiseNick="), request.strNick);
    form.append(QStringLiteral("&bePraiseUid="), request.strStatusUid);
    form.append(QStringLiteral("&bePraiseNick="), request.strParam18);
    sendFeed(kPraise, form, &HttpDynamicFun::resolveJsonPraiseDynamic);
}

void HttpDynamicFun::queryForumAdmin()
{
    sendFeed(kQueryAdmin, HttpForm(), &HttpDynamicFun::resolveJsonQueryForumAdmin);
}

void HttpDynamicFun::addForumBlackList(QString statusId, int timeLimit)
{
    HttpForm form;
    form.append(QStringLiteral("statusId="), statusId);
    form.append(QStringLiteral("&timeLimit="), QString::number(timeLimit));
    sendFeed(kAddBlackList, form, &HttpDynamicFun::resolveJsonAddForumBlackList);
}

void HttpDynamicFun::cancelPraise(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    m_strId = request.strParam23;
    m_strStatusId = request.strStatusId;
    HttpForm form;
    form.append(QStringLiteral("statusId="), request.strStatusId);
    form.append(QStringLiteral("&statusUid="), request.strStatusUid);
    sendFeed(kCancelPraise, form, &HttpDynamicFun::resolveJsonCancelPraise);
}

void HttpDynamicFun::clearNotice(DynamicRequestData, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    sendFeed(kClearNotice, HttpForm(), &HttpDynamicFun::resolveJsonClearNotice);
}

void HttpDynamicFun::commentDynamic(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    m_strId = request.strParam23;
    m_strStatusId = request.strStatusId;
    m_pendingItem.strUid = request.strParam1;
    m_pendingItem.strNick = request.strNick;
    m_pendingItem.strComment = request.strContent;
    m_pendingItem.strReplyCommentId = request.strCommentId;
    m_pendingItem.strReplyUid = request.strParam19;
    m_pendingItem.strReplyNick = request.strParam20;
    m_pendingItem.strStatusUid = request.strStatusUid;
    HttpForm form;
    form.append(QStringLiteral("statusId="), request.strStatusId);
    form.append(QStringLiteral("&statusUid="), request.strStatusUid);
    form.append(QStringLiteral("&uid="), request.strParam19);
    form.append(QStringLiteral("&nick="), request.strParam20);
    form.append(QStringLiteral("&replyCMTId="), request.strCommentId);
    form.append(QStringLiteral("&replyNick="), request.strNick);
    form.append(QStringLiteral("&comment="), request.strContent);
    sendFeed(kComment, form, &HttpDynamicFun::resolveJsonCommentDynamic);
}

void HttpDynamicFun::deleteComment(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    m_strStatusId = request.strStatusId;
    m_strId = request.strParam23;
    HttpForm form;
    form.append(QStringLiteral("statusUid="), request.strStatusUid);
    form.append(QStringLiteral("&statusId="), request.strStatusId);
    form.append(QStringLiteral("&cmtId="), request.strCommentId);
    sendFeed(kDeleteComment, form, &HttpDynamicFun::resolveJsonDeleteComment);
}

void HttpDynamicFun::deleteDynamic(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    m_strId = request.strStatusId;
    HttpForm form;
    form.append(QStringLiteral("statusUid="), request.strStatusUid);
    form.append(QStringLiteral("&statusId="), request.strStatusId);
    sendFeed(kDeleteDynamic, form, &HttpDynamicFun::resolveJsonDeleteDynamic);
}

void HttpDynamicFun::getCommentContent(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    m_strId = request.strParam23;
    m_strStatusId = request.strStatusId;
    m_strOwnerUid = request.strStatusUid;
    HttpForm form;
    form.append(QStringLiteral("statusUid="), request.strStatusUid);
    form.append(QStringLiteral("&statusId="), request.strStatusId);
    appendIfSet(form, QStringLiteral("&count="), request.strCount);
    appendIfSet(form, QStringLiteral("&lastId="), request.strLastId);
    sendFeed(kGetComments, form, &HttpDynamicFun::resolveJsonGetCommentContent);
}

void HttpDynamicFun::getDynamic(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    m_reqType = request.reqType();
    m_strId = request.strParam1;
    if (!request.strTopicId.isEmpty())
        m_strId = request.strTopicId;
    if (!request.strStatusUid.isEmpty())
        m_strId = request.strStatusUid;
    HttpForm form;
    form.append(QStringLiteral("nickNum="), QStringLiteral("20"));
    appendIfSet(form, QStringLiteral("&topicId="), request.strTopicId);
    appendIfSet(form, QStringLiteral("&count="), request.strCount);
    appendIfSet(form, QStringLiteral("&lastId="), request.strLastId);
    appendIfSet(form, QStringLiteral("&uidReq="), request.strStatusUid);
    form.append(QStringLiteral("&withComments="), QStringLiteral("true"));
    form.append(QStringLiteral("&isForum="), flag(nSendReqType != 0));
    const HttpRequestRow &row = m_reqType == DynamicRequestData::UserTimeline    ? kUserTimeline
                                : m_reqType == DynamicRequestData::TopicTimeline ? kTopicTimeline
                                                                                 : kNoTimeline;
    sendFeed(row, form, &HttpDynamicFun::resolveJsonGetDynamic);
}

void HttpDynamicFun::getDynamicById(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    m_strId = request.strStatusId;
    HttpForm form;
    form.append(QStringLiteral("statusId="), request.strStatusId);
    form.append(QStringLiteral("&statusUid="), request.strStatusUid);
    appendIfSet(form, QStringLiteral("&count="), request.strCount);
    form.append(QStringLiteral("&isForum="), flag(nSendReqType != 0));
    sendFeed(kShowById, form, &HttpDynamicFun::resolveJsonGetDynamicById);
}

void HttpDynamicFun::getForumEssenseStatus(DynamicRequestData request)
{
    sendFeed(kEssense, HttpForm::fromPattern(QStringLiteral("offset=%1&count=%2"), {request.strOffset, request.strCount}),
             &HttpDynamicFun::resolveJsonGetForumEssenseStatus);
}

void HttpDynamicFun::getHomeTimeline(DynamicRequestData request, bool autoFresh, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    HttpForm form;
    appendIfSet(form, QStringLiteral("count="), request.strCount);
    appendIfSet(form, QStringLiteral("&lastId="), request.strLastId);
    appendWithComments(form);
    if (autoFresh)
        form.append(QStringLiteral("&autoFresh="), QStringLiteral("true"));
    form.append(QStringLiteral("&isForum="), flag(nSendReqType != 0));
    sendFeed(kHomeTimeline, form, &HttpDynamicFun::resolveJsonGetHomeTimeline);
}

void HttpDynamicFun::getHotStatus(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    HttpForm form;
    form.append(QStringLiteral("offset="), request.strOffset);
    form.append(QStringLiteral("&count="), request.strCount);
    form.append(QStringLiteral("&withComments="), QStringLiteral("true"));
    form.append(QStringLiteral("&isForum="), flag(nSendReqType != 0));
    sendFeed(kHotStatus, form, &HttpDynamicFun::resolveJsonGetHotStatus);
}

void HttpDynamicFun::getHotTopics(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    HttpForm form;
    appendIfSet(form, QStringLiteral("count="), request.strCount);
    sendFeed(kHotTopics, form, &HttpDynamicFun::resolveJsonGetHotTopics);
}

void HttpDynamicFun::getLatestStatusId(bool isForum, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    HttpForm form;
    form.append(QStringLiteral("isForum="), flag(isForum));
    sendFeed(kLatestStatusId, form, &HttpDynamicFun::resolveJsonGetLatestStatusId);
}

void HttpDynamicFun::getLatestTopic(bool isForum, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    HttpForm form;
    form.append(QStringLiteral("&isForum="), flag(isForum));
    sendFeed(kLatestTopic, form, &HttpDynamicFun::resolveJsonGetLatestTopic);
}

void HttpDynamicFun::getNoticeContent(DynamicRequestData request, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    HttpForm form;
    appendIfSet(form, QStringLiteral("count="), request.strCount);
    appendIfSet(form, QStringLiteral("&lastId="), request.strLastId);
    form.append(QStringLiteral("&isForum="), flag(nSendReqType != 0));
    sendFeed(kNoticeList, form, &HttpDynamicFun::resolveJsonGetNoticeContent);
}

void HttpDynamicFun::getNoticeCount(int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    sendFeed(kNoticeCount, HttpForm(), &HttpDynamicFun::resolveJsonGetNoticeCount);
}

void HttpDynamicFun::getSquareList(DynamicRequestData request, bool autoFresh, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    HttpForm form;
    appendIfSet(form, QStringLiteral("lastId="), request.strLastId);
    appendWithComments(form);
    if (autoFresh)
        form.append(QStringLiteral("&autoFresh="), QStringLiteral("true"));
    form.append(QStringLiteral("&count="), request.strCount);
    form.append(QStringLiteral("&isForum="), flag(nSendReqType != 0));
    sendFeed(kSquareList, form, &HttpDynamicFun::resolveJsonGetSquareList);
}

void HttpDynamicFun::getTopicClassifyList(bool needTopic, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    HttpForm form;
    form.append(QStringLiteral("needTopic="), flag(needTopic));
    sendFeed(kClassifyList, form, &HttpDynamicFun::resolveJsonGetTopicClassifyList);
}

void HttpDynamicFun::getTopicListById(DynamicRequestData request, QString classifyId, int nSendReqType)
{
    m_nSendReqType = nSendReqType;
    m_strId = classifyId;
    HttpForm form;
    form.append(QStringLiteral("classifyId="), classifyId);
    appendIfSet(form, QStringLiteral("&count="), request.strCount);
    appendIfSet(form, QStringLiteral("&page="), request.strPage);
    sendFeed(kListByClassify, form, &HttpDynamicFun::resolveJsonGetTopicListById);
}

QByteArray HttpDynamicFun::makeBasicAuthHeader(QString user, QString password)
{
    return BasicAuthorization::basicAuthValue(user, password).toLatin1();
}
