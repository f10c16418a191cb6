#include "http/HttpDynamicFun.h"

// The resolvers below report the outcome of the envelope and echo what the
// request stored; the reading of each reply's "data" plugs in here.

void HttpDynamicFun::resolveJsonPublishDynamic(const HttpResult &result)
{
    const bool ok = result.succeeded();
    emit signal_publishDynamicDone(ok, ok ? 0 : result.code, m_nSendReqType, ok ? m_pendingItem : DynamicResponseData());
}

void HttpDynamicFun::resolveJsonPraiseDynamic(const HttpResult &result)
{
    emit signal_praiseDynamicDone(result.succeeded(), result.code, m_strId, m_strStatusId, m_nSendReqType, QString(), 0);
}

void HttpDynamicFun::resolveJsonQueryForumAdmin(const HttpResult &result)
{
    emit signal_queryForumAdminFinished(result.succeeded(), QStringList());
}

void HttpDynamicFun::resolveJsonAddForumBlackList(const HttpResult &result)
{
    emit signal_addForumBlackListFinished(result.succeeded());
}

void HttpDynamicFun::resolveJsonCancelPraise(const HttpResult &result)
{
    emit signal_cancelPraiseDone(result.succeeded(), result.code, m_strId, m_strStatusId, m_nSendReqType, 0);
}

void HttpDynamicFun::resolveJsonClearNotice(const HttpResult &result)
{
    emit signal_clearNoticeDone(result.succeeded(), m_nSendReqType);
}

void HttpDynamicFun::resolveJsonCommentDynamic(const HttpResult &result)
{
    const bool ok = result.succeeded();
    emit signal_commentDynamicDone(ok, result.code, m_nSendReqType, m_strId, m_strStatusId,
                                   ok ? m_pendingItem : DynamicResponseData());
}

void HttpDynamicFun::resolveJsonDeleteComment(const HttpResult &result)
{
    emit signal_deleteCommentDone(result.succeeded(), result.code, m_strStatusId, m_strId, m_nSendReqType);
}

void HttpDynamicFun::resolveJsonDeleteDynamic(const HttpResult &result)
{
    emit signal_deleteDynamicDone(result.succeeded(), m_strId, m_nSendReqType);
}

void HttpDynamicFun::resolveJsonGetCommentContent(const HttpResult &result)
{
    emit signal_getCommentContentDone(result.succeeded(), m_strId, m_strStatusId, m_nSendReqType, m_strOwnerUid, {});
}

void HttpDynamicFun::resolveJsonGetDynamic(const HttpResult &result)
{
    emit signal_getDynamicDone(result.succeeded(), m_strId, m_reqType, m_nSendReqType, {}, TopicData(), result.code);
}

void HttpDynamicFun::resolveJsonGetDynamicById(const HttpResult &result)
{
    DynamicResponseData item;
    item.strId = m_strId;
    emit signal_getDynamicByIdDone(result.succeeded(), m_nSendReqType, item);
}

void HttpDynamicFun::resolveJsonGetForumEssenseStatus(const HttpResult &result)
{
    emit signal_getForumEssenseStatusFinished(result.succeeded(), {});
}

void HttpDynamicFun::resolveJsonGetHomeTimeline(const HttpResult &result)
{
    emit signal_getHomeTimelineFinished(result.succeeded(), m_nSendReqType, {});
}

void HttpDynamicFun::resolveJsonGetHotStatus(const HttpResult &result)
{
    emit signal_getHotStatusDone(result.succeeded(), m_nSendReqType, {});
}

void HttpDynamicFun::resolveJsonGetHotTopics(const HttpResult &result)
{
    emit signal_getHotTopicsDone(result.succeeded(), m_nSendReqType, {});
}

void HttpDynamicFun::resolveJsonGetLatestStatusId(const HttpResult &result)
{
    emit signal_getLatestStatusIdDone(result.succeeded(), m_nSendReqType, DynamicResponseData());
}

void HttpDynamicFun::resolveJsonGetLatestTopic(const HttpResult &result)
{
    emit signal_getLatestTopicDone(result.succeeded(), m_nSendReqType, {});
}

void HttpDynamicFun::resolveJsonGetNoticeContent(const HttpResult &result)
{
    emit signal_getNoticeContentDone(result.succeeded(), m_nSendReqType, {});
}

void HttpDynamicFun::resolveJsonGetNoticeCount(const HttpResult &result)
{
    emit signal_getNoticeCountDone(result.succeeded(), 0, m_nSendReqType, QString());
}

void HttpDynamicFun::resolveJsonGetSquareList(const HttpResult &result)
{
    emit signal_getSquareListFinished(result.succeeded(), m_nSendReqType, {});
}

void HttpDynamicFun::resolveJsonGetTopicClassifyList(const HttpResult &result)
{
    emit signal_getTopicClassDone(result.succeeded(), m_nSendReqType, {}, {});
}

void HttpDynamicFun::resolveJsonGetTopicListById(const HttpResult &result)
{
    emit signal_getTopicListByIdDone(result.succeeded(), m_strId, m_nSendReqType, {});
}
