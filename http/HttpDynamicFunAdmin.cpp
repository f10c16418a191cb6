// The forum's operations on a post (essence, pinning), the topic search and the
// batch refresh of posts, with the readers of the search and refresh replies.

#include "http/HttpDynamicFun.h"

#include <cmath>

#include "common/LogRedaction.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"

namespace {

const QString kForumError = QStringLiteral("pelto-forum-20001");

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// An integer id as decimal text; "0" when absent or unreadable.
QString idText(const Json::Value &value)
{
    return QString::number(SafeJson::asInt64(value));
}

// Milliseconds since the epoch as unsigned decimal text; "0" for a negative,
// non-finite or too large number.
QString timeText(const Json::Value &value)
{
    if (value.isUInt64())
        return QString::number(value.asUInt64());
    if (!value.isDouble())
        return QStringLiteral("0");
    const double ms = value.asDouble();
    if (!std::isfinite(ms) || ms < 0.0 || ms >= 18446744073709551616.0)
        return QStringLiteral("0");
    return QString::number(quint64(ms));
}

// The first topic id of "topics", "-1" for an empty array; false for another shape.
bool readTopicId(const Json::Value &item, DynamicResponseData &record)
{
    const Json::Value &topics = SafeJson::member(item, "topics");
    if (topics.isNull())
        return true;
    if (!topics.isArray())
        return false;
    record.setTopicId(topics.empty() ? QStringLiteral("-1") : idText(SafeJson::element(topics, 0)));
    return true;
}

void readAttachment(const Json::Value &item, DynamicResponseData &record)
{
    const QString info = SafeJson::getText(item, "info");
    if (record.strType == QLatin1String("1")) {
        DynamicTopicInfo attachment;
        attachment.fromJson(info);
        record.setTopicInfo(attachment);
    } else if (record.strType == QLatin1String("2")) {
        DynamicServiceInfo attachment;
        attachment.fromJson(info);
        record.setServiceInfo(attachment);
    } else if (record.strType == QLatin1String("3")) {
        DynamicVideoInfo attachment;
        attachment.fromJson(info);
        record.setVideoInfo(attachment);
    } else if (record.strType == QLatin1String("4")) {
        DynamicVideoShareInfo attachment;
        attachment.fromJson(info);
        record.setVideoShareInfo(attachment);
    } else if (record.strType == QLatin1String("5")) {
        DynamicLinkInfo attachment;
        attachment.fromJson(info);
        record.setLinkInfo(attachment);
    }
}

// Hands each element of holder[key] to read, in order. True when the member is
// absent or null; false when it is not an array of objects or read refuses one.
template <typename Read>
bool readObjects(const Json::Value &holder, const char *key, Read read)
{
    const Json::Value &array = SafeJson::member(holder, key);
    if (array.isNull())
        return true;
    if (!array.isArray())
        return false;
    for (int i = 0; i < SafeJson::arraySize(array); ++i) {
        const Json::Value &entry = SafeJson::element(array, i);
        if (!entry.isObject() || !read(entry))
            return false;
    }
    return true;
}

bool readPraises(const Json::Value &item, DynamicResponseData &record)
{
    QList<DynamicPraiseData> list;
    const bool ok = readObjects(item, "praises", [&list](const Json::Value &entry) {
        DynamicPraiseData praise;
        praise.uid = SafeJson::getText(entry, "uid");
        praise.nick = SafeJson::getText(entry, "nick");
        list.append(praise);
        return true;
    });
    record.setPraises(list);
    return ok;
}

bool readComments(const Json::Value &item, DynamicResponseData &record)
{
    QList<DynamicCommentData> list;
    const bool ok = readObjects(item, "comments", [&list](const Json::Value &entry) {
        DynamicCommentData comment;
        comment.cmtId = idText(SafeJson::member(entry, "_id"));
        comment.uid = SafeJson::getText(entry, "uid");
        comment.nick = SafeJson::getText(entry, "nick");
        comment.comment = SafeJson::getText(entry, "comment");
        comment.create = timeText(SafeJson::member(entry, "create"));
        comment.replyCMTId = idText(SafeJson::member(entry, "replyCMTId"));
        comment.replyUid = SafeJson::getText(entry, "replyUid");
        comment.replyNick = SafeJson::getText(entry, "replyNick");
        comment.photoName = SafeJson::getText(entry, "photoName");
        list.append(comment);
        return true;
    });
    record.listComments = list;
    return ok;
}

// One post of a batch refresh: what can change on a post the receiver already shows.
bool readRefreshedItem(const Json::Value &item, DynamicResponseData &record)
{
    record.strId = idText(SafeJson::member(item, "_id"));
    record.nCommentCount = SafeJson::getInt(item, "countComment");
    record.nReadCount = SafeJson::getInt64(item, "readCount");
    record.nPraiseCount = SafeJson::getInt(item, "countPraise");
    record.bPraised = SafeJson::getBool(item, "praiseFlag");
    record.bForum = SafeJson::getBool(item, "isForum");
    record.bEssence = SafeJson::getBool(item, "essense");
    record.setType(QString::number(SafeJson::getInt(item, "type")));
    record.setTopicName(SafeJson::getText(item, "topicName"));
    if (!readTopicId(item, record))
        return false;
    readAttachment(item, record);
    return readPraises(item, record) && readComments(item, record);
}

} // namespace

bool HttpDynamicFun::readSearchTopics(const Json::Value &data, QList<TopicData> &topics)
{
    QList<TopicData> read;
    const bool ok = data.isObject() && readObjects(data, "topics", [&read](const Json::Value &entry) {
        TopicData topic;
        topic.strId = idText(SafeJson::member(entry, "_id"));
        topic.strName = SafeJson::getText(entry, "name");
        topic.strDesc = SafeJson::getText(entry, "desc");
        topic.nPartakeNum = qMax(0, SafeJson::getInt(entry, "partakeNum"));
        topic.strPhotoId = SafeJson::getText(entry, "photoid");
        topic.strPhotoId2 = topic.strPhotoId;
        read.append(topic);
        return true;
    });
    if (ok)
        topics = read;
    return ok;
}

bool HttpDynamicFun::readRefreshedItems(const Json::Value &data, QList<DynamicResponseData> &items)
{
    QList<DynamicResponseData> read;
    const bool ok = data.isObject() && readObjects(data, "statuses", [&read](const Json::Value &entry) {
        DynamicResponseData item;
        if (!readRefreshedItem(entry, item))
            return false;
        read.append(item);
        return true;
    });
    if (ok)
        items = read;
    return ok;
}

void HttpDynamicFun::searchTopic(DynamicRequestData data, const QString &strKeys, int nSendReqType)
{
    static const HttpRequestRow row = feedRequestRow("HttpDynamicFun::searchTopic", &ServerUrls::getUrlTopicSearchTopic);
    m_nSendReqType = nSendReqType;
    HttpForm form;
    form.append(QStringLiteral("keys="), strKeys);
    if (!data.strCount.isEmpty())
        form.append(QStringLiteral("&count="), data.strCount);
    if (!data.strPage.isEmpty())
        form.append(QStringLiteral("&page="), data.strPage);
    form.append(QStringLiteral("&isForum="), flagText(nSendReqType != 0));
    sendFeed(row, form, &HttpDynamicFun::resolveJsonSearchTopic);
}

void HttpDynamicFun::setForumEssense(QString strStatusId, int iEssenseOperateType)
{
    static const HttpRequestRow row =
        feedRequestRow("HttpDynamicFun::setForumEssense", &ServerUrls::getUrlStatusDoEssense).changesState();
    m_strStatusId = strStatusId;
    m_nForumFlag = iEssenseOperateType;
    HttpForm form;
    form.append(QStringLiteral("statusId="), strStatusId);
    form.append(QStringLiteral("&essense="), QString::number(iEssenseOperateType));
    sendFeed(row, form, &HttpDynamicFun::resolveJsonSetForumEssense);
}

void HttpDynamicFun::setForumTop(QString strStatusId, int iOperateType, QString strTopicId, int nTimeLimit)
{
    static const HttpRequestRow row =
        feedRequestRow("HttpDynamicFun::setForumTop", &ServerUrls::getUrlStatusTop).changesState();
    m_strStatusId = strStatusId;
    m_nForumFlag = iOperateType;
    HttpForm form;
    form.append(QStringLiteral("statusId="), strStatusId);
    form.append(QStringLiteral("&top="), QString::number(iOperateType));
    form.append(QStringLiteral("&topicId="), strTopicId);
    form.append(QStringLiteral("&timeLimit="), QString::number(nTimeLimit));
    sendFeed(row, form, &HttpDynamicFun::resolveJsonSetForumTop);
}

void HttpDynamicFun::updateDynamic(DynamicRequestData data, int nSendReqType)
{
    static const HttpRequestRow row = feedRequestRow("HttpDynamicFun::updateDynamic", &ServerUrls::getUrlStatusLatestBatch);
    m_nSendReqType = nSendReqType;
    m_strId = data.strParam23;
    HttpForm form;
    form.append(QStringLiteral("statusIds="), data.strStatusIds);
    form.append(QStringLiteral("&nickNum="), QStringLiteral("20"));
    sendFeed(row, form, &HttpDynamicFun::resolveJsonUpdateDynamic);
}

void HttpDynamicFun::recordUnreadableReply(const HttpResult &result)
{
    // An empty body, or one that is JSON of another shape, is no business error of its own.
    if (result.outcome == HttpResult::BadReply && result.root.isNull() && !result.body.isEmpty())
        recordBusinessError(kForumError, LogRedaction::replyExcerpt(result.body));
}

void HttpDynamicFun::resolveJsonSearchTopic(const HttpResult &result)
{
    QList<TopicData> topics;
    bool ok = result.succeeded();
    if (ok && !readSearchTopics(result.data(), topics)) {
        LOG_ERROR << "HttpDynamicFun::resolveJsonSearchTopic no topic list in the reply";
        reportBusinessError(result, kForumError);
        ok = false;
    }
    recordUnreadableReply(result);
    emit signal_searchTopicDone(ok, m_nSendReqType, ok ? topics : QList<TopicData>());
}

void HttpDynamicFun::resolveJsonSetForumEssense(const HttpResult &result)
{
    emit signal_setForumEssenseFinished(result.succeeded(), m_strStatusId, m_nForumFlag);
}

void HttpDynamicFun::resolveJsonSetForumTop(const HttpResult &result)
{
    emit signal_setForumTopFinished(result.succeeded(), m_nForumFlag, m_strStatusId);
}

void HttpDynamicFun::resolveJsonUpdateDynamic(const HttpResult &result)
{
    QList<DynamicResponseData> items;
    bool ok = result.succeeded();
    if (ok && !readRefreshedItems(result.data(), items)) {
        LOG_ERROR << "HttpDynamicFun::resolveJsonUpdateDynamic no post list in the reply";
        reportBusinessError(result, kForumError);
        ok = false;
    }
    recordUnreadableReply(result);
    emit signal_updateDynamicDone(ok, m_strId, m_nSendReqType, ok ? items : QList<DynamicResponseData>());
}
