// The façade's feed requests.

#include "http/HttpMgr.h"

#include "http/HttpDynamicFun.h"

void HttpMgr::relayFeedErrors(HttpDynamicFun *worker, int errors)
{
    if (errors & AuthorityError)
        relay(worker, &HttpDynamicFun::signal_UserAuthorityError, &HttpMgr::signal_UserAuthorityError);
    if (errors & InBlack)
        relay(worker, &HttpDynamicFun::signal_inblack, &HttpMgr::signal_inblack);
}

void HttpMgr::publishDynamic(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("publishDynamic")) {
        relay(w, &HttpDynamicFun::signal_publishDynamicDone, &HttpMgr::signal_publishDynamicDone);
        relayFeedErrors(w, AuthorityError);
        w->publishDynamic(request, nSendReqType);
    }
}

void HttpMgr::updateDynamic(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("updateDynamic")) {
        relay(w, &HttpDynamicFun::signal_updateDynamicDone, &HttpMgr::signal_updateDynamicDone);
        relayFeedErrors(w, AuthorityError | InBlack);
        w->updateDynamic(request, nSendReqType);
    }
}

void HttpMgr::deleteDynamic(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("deleteDynamic")) {
        relay(w, &HttpDynamicFun::signal_deleteDynamicDone, &HttpMgr::signal_deleteDynamicDone);
        relayFeedErrors(w, AuthorityError);
        w->deleteDynamic(request, nSendReqType);
    }
}

void HttpMgr::getDynamic(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getDynamic")) {
        relay(w, &HttpDynamicFun::signal_getDynamicDone, &HttpMgr::signal_getDynamicDone);
        relayFeedErrors(w, AuthorityError | InBlack);
        w->getDynamic(request, nSendReqType);
    }
}

void HttpMgr::getDynamicById(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getDynamicById")) {
        relay(w, &HttpDynamicFun::signal_getDynamicByIdDone, &HttpMgr::signal_getDynamicByIdDone);
        relayFeedErrors(w, AuthorityError | InBlack);
        w->getDynamicById(request, nSendReqType);
    }
}

void HttpMgr::commentDynamic(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("commentDynamic")) {
        relay(w, &HttpDynamicFun::signal_commentDynamicDone, &HttpMgr::signal_commentDynamicDone);
        relayFeedErrors(w, AuthorityError);
        w->commentDynamic(request, nSendReqType);
    }
}

void HttpMgr::deleteComment(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("deleteComment")) {
        relay(w, &HttpDynamicFun::signal_deleteCommentDone, &HttpMgr::signal_deleteCommentDone);
        relayFeedErrors(w, AuthorityError);
        w->deleteComment(request, nSendReqType);
    }
}

void HttpMgr::getCommentContent(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getCommentContent")) {
        relay(w, &HttpDynamicFun::signal_getCommentContentDone, &HttpMgr::signal_getCommentContentDone);
        relayFeedErrors(w, AuthorityError | InBlack);
        w->getCommentContent(request, nSendReqType);
    }
}

void HttpMgr::praiseDynamic(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("praiseDynamic")) {
        relay(w, &HttpDynamicFun::signal_praiseDynamicDone, &HttpMgr::signal_praiseDynamicDone);
        relayFeedErrors(w, AuthorityError);
        w->praiseDynamic(request, nSendReqType);
    }
}

void HttpMgr::cancelPraise(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("cancelPraise")) {
        relay(w, &HttpDynamicFun::signal_cancelPraiseDone, &HttpMgr::signal_cancelPraiseDone);
        relayFeedErrors(w, AuthorityError);
        w->cancelPraise(request, nSendReqType);
    }
}

void HttpMgr::getNoticeCount(int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getNoticeCount")) {
        relay(w, &HttpDynamicFun::signal_getNoticeCountDone, &HttpMgr::signal_getNoticeCountDone);
        relayFeedErrors(w, AuthorityError | InBlack);
        w->getNoticeCount(nSendReqType);
    }
}

void HttpMgr::clearNotice(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("clearNotice")) {
        relay(w, &HttpDynamicFun::signal_clearNoticeDone, &HttpMgr::signal_clearNoticeDone);
        relayFeedErrors(w, AuthorityError);
        w->clearNotice(request, nSendReqType);
    }
}

void HttpMgr::getNoticeContent(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getNoticeContent")) {
        relay(w, &HttpDynamicFun::signal_getNoticeContentDone, &HttpMgr::signal_getNoticeContentDone);
        relayFeedErrors(w, AuthorityError | InBlack);
        w->getNoticeContent(request, nSendReqType);
    }
}

void HttpMgr::getHomeTimeline(DynamicRequestData request, bool autoFresh, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getHomeTimeline")) {
        relay(w, &HttpDynamicFun::signal_getHomeTimelineFinished, &HttpMgr::signal_getHomeTimelineFinished);
        relayFeedErrors(w, InBlack);
        w->getHomeTimeline(request, autoFresh, nSendReqType);
    }
}

void HttpMgr::getSquareList(DynamicRequestData request, bool autoFresh, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getSquareList")) {
        relay(w, &HttpDynamicFun::signal_getSquareListFinished, &HttpMgr::signal_getSquareListFinished);
        relayFeedErrors(w, InBlack);
        w->getSquareList(request, autoFresh, nSendReqType);
    }
}

void HttpMgr::getHotStatus(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getHotStatus")) {
        relay(w, &HttpDynamicFun::signal_getHotStatusDone, &HttpMgr::signal_getHotStatusDone);
        relayFeedErrors(w, InBlack);
        w->getHotStatus(request, nSendReqType);
    }
}

void HttpMgr::getHotTopics(DynamicRequestData request, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getHotTopics")) {
        relay(w, &HttpDynamicFun::signal_getHotTopicsDone, &HttpMgr::signal_getHotTopicsDone);
        relayFeedErrors(w, InBlack);
        w->getHotTopics(request, nSendReqType);
    }
}

void HttpMgr::getLatestStatusId(bool isForum, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getLatestStatusId")) {
        relay(w, &HttpDynamicFun::signal_getLatestStatusIdDone, &HttpMgr::signal_getLatestStatusIdDone);
        relayFeedErrors(w, InBlack);
        w->getLatestStatusId(isForum, nSendReqType);
    }
}

void HttpMgr::getLatestTopic(qint32 nIsForum)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getLatestTopic")) {
        relay(w, &HttpDynamicFun::signal_getLatestTopicDone, &HttpMgr::signal_getLatestTopicDone);
        relayFeedErrors(w, AuthorityError);
        w->getLatestTopic(nIsForum != 0, 0);
    }
}

void HttpMgr::getTopicClassifyList(bool needTopic, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getTopicClassifyList")) {
        relay(w, &HttpDynamicFun::signal_getTopicClassDone, &HttpMgr::signal_getTopicClassDone);
        relayFeedErrors(w, AuthorityError);
        w->getTopicClassifyList(needTopic, nSendReqType);
    }
}

void HttpMgr::getTopicListById(DynamicRequestData request, QString classifyId, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getTopicListById")) {
        relay(w, &HttpDynamicFun::signal_getTopicListByIdDone, &HttpMgr::signal_getTopicListByIdDone);
        relayFeedErrors(w, AuthorityError);
        w->getTopicListById(request, classifyId, nSendReqType);
    }
}

void HttpMgr::searchTopic(DynamicRequestData request, const QString &strKeys, int nSendReqType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("searchTopic")) {
        relay(w, &HttpDynamicFun::signal_searchTopicDone, &HttpMgr::signal_searchTopicDone);
        relayFeedErrors(w, AuthorityError);
        w->searchTopic(request, strKeys, nSendReqType);
    }
}

void HttpMgr::getForumEssenseStatus(DynamicRequestData request)
{
    if (auto *w = makeWorker<HttpDynamicFun>("getForumEssenseStatus")) {
        relay(w, &HttpDynamicFun::signal_getForumEssenseStatusFinished, &HttpMgr::signal_getForumEssenseStatusFinished);
        relayFeedErrors(w, InBlack);
        w->getForumEssenseStatus(request);
    }
}

void HttpMgr::setForumEssense(QString strStatusId, int iEssenseOperateType)
{
    if (auto *w = makeWorker<HttpDynamicFun>("setForumEssense")) {
        relay(w, &HttpDynamicFun::signal_setForumEssenseFinished, &HttpMgr::signal_setForumEssenseFinished);
        relayFeedErrors(w, InBlack);
        w->setForumEssense(strStatusId, iEssenseOperateType);
    }
}

void HttpMgr::setForumTop(QString strStatusId, int iOperateType, QString strTopicId, int nTimeLimit)
{
    if (auto *w = makeWorker<HttpDynamicFun>("setForumTop")) {
        relay(w, &HttpDynamicFun::signal_setForumTopFinished, &HttpMgr::signal_setForumTopFinished);
        relayFeedErrors(w, InBlack);
        w->setForumTop(strStatusId, iOperateType, strTopicId, nTimeLimit);
    }
}

void HttpMgr::addForumBlackList(QString statusId, int timeLimit)
{
    if (auto *w = makeWorker<HttpDynamicFun>("addForumBlackList")) {
        relay(w, &HttpDynamicFun::signal_addForumBlackListFinished, &HttpMgr::signal_addForumBlackListFinished);
        relayFeedErrors(w, InBlack);
        w->addForumBlackList(statusId, timeLimit);
    }
}

void HttpMgr::queryForumAdmin()
{
    if (auto *w = makeWorker<HttpDynamicFun>("queryForumAdmin")) {
        relay(w, &HttpDynamicFun::signal_queryForumAdminFinished, &HttpMgr::signal_queryForumAdminFinished);
        relayFeedErrors(w, InBlack);
        w->queryForumAdmin();
    }
}
