// The façade's requests of the other services: shared files, message history,
// favourites, open platform, cloud emoticons, followed people, @-me messages and medals.

#include "http/HttpMgr.h"

#include "http/HttpAtMe.h"
#include "http/HttpCloudEmotion.h"
#include "http/HttpConernOperation.h"
#include "http/HttpFavorite.h"
#include "http/HttpGloryHall.h"
#include "http/HttpHistoryMsg.h"
#include "http/HttpOpenPlatForm.h"
#include "http/HttpShareFile.h"

void HttpMgr::uploadShareFile(const QString &strFirst, const QString &strSecond, const QString &strFileDownId,
                              const QString &strFileName, const QString &strRoomJid, const QString &strFileSize)
{
    if (auto *w = makeWorker<HttpShareFile>("uploadShareFile")) {
        relay(w, &HttpShareFile::signal_mucShareFileUploadSuccess, &HttpMgr::signal_mucShareFileUploadSuccess);
        // A failed upload is reported too, so the caller does not wait for good.
        relay(w, &HttpShareFile::signal_mucShareFileUploadFailed, &HttpMgr::signal_mucShareFileUploadFailed);
        w->uploadShareFile(strFirst, strSecond, strFileDownId, strFileName, strRoomJid, strFileSize);
    }
}

void HttpMgr::getMucPageFileInfos(const QString &strFirst, const QString &strSecond, const QString &strRoomJid,
                                  const QString &strIndex, const QString &strPage)
{
    if (auto *w = makeWorker<HttpShareFile>("getMucPageFileInfos")) {
        relay(w, &HttpShareFile::signal_mucpageFileInfoRecved, &HttpMgr::signal_mucpageFileInfoRecved);
        relay(w, &HttpShareFile::signal_downPagefileInfosFailed, &HttpMgr::signal_downPagefileInfosFailed);
        w->getMucPageFileInfos(strFirst, strSecond, strRoomJid, strIndex, strPage);
    }
}

void HttpMgr::searchFileInfos(const QString &strFirst, const QString &strSecond, const QString &strRoomJid,
                              const QString &strIndex, const QString &strPage, const QString &strValue)
{
    if (auto *w = makeWorker<HttpShareFile>("searchFileInfos")) {
        relay(w, &HttpShareFile::signal_searchFileInfoRecved, &HttpMgr::signal_searchFileInfoRecved);
        relay(w, &HttpShareFile::signal_searchfileInfosFailed, &HttpMgr::signal_searchfileInfosFailed);
        w->searchFileInfos(strFirst, strSecond, strRoomJid, strIndex, strPage, strValue);
    }
}

void HttpMgr::deleteShareFile(const QString &strFirst, const QString &strSecond, QString strRoomJid,
                              const QString &strFileId)
{
    if (auto *w = makeWorker<HttpShareFile>("deleteShareFile")) {
        relay(w, &HttpShareFile::signal_deleteSuccess, &HttpMgr::signal_deleteSuccess);
        relay(w, &HttpShareFile::signal_deleteFailed, &HttpMgr::signal_deleteFailed);
        w->deleteShareFile(strFirst, strSecond, strRoomJid, strFileId);
    }
}

void HttpMgr::getServerMessage(const QString &sessionId, const SeqRangeList &seqRegionList, const QString &fromClass)
{
    if (auto *w = makeWorker<HttpHistoryMsg>("getServerMessage")) {
        relay(w, &HttpHistoryMsg::signal_getServerMessageFinished, &HttpMgr::signal_getServerMessageFinished);
        w->getServerMessage(sessionId, seqRegionList, fromClass);
    }
}

void HttpMgr::deleteMessageBySequence(const QString &sessionId, const QString &startSeq, QString endSeq)
{
    if (auto *w = makeWorker<HttpHistoryMsg>("deleteMessageBySequence"))
        w->deleteMessageBySequence(sessionId, startSeq, endSeq);
}

void HttpMgr::deleteMessageBySequenceList(const QString &sessionId, const QStringList &seqList)
{
    if (auto *w = makeWorker<HttpHistoryMsg>("deleteMessageBySequenceList"))
        w->deleteMessageBySequenceList(sessionId, seqList);
}

void HttpMgr::deleteMessageByTime(const QString &sessionId, const QString &startTime, QString endTime)
{
    if (auto *w = makeWorker<HttpHistoryMsg>("deleteMessageByTime"))
        w->deleteMessageByTime(sessionId, startTime, endTime);
}

void HttpMgr::getNotReceiptMessageSendResult(MessageData message)
{
    if (auto *w = makeWorker<HttpHistoryMsg>("getNotReceiptMessageSendResult")) {
        relay(w, &HttpHistoryMsg::signal_getNotReceiptMessageSendResultFinished,
              &HttpMgr::signal_getNotReceiptMessageSendResultFinished);
        // The worker keeps its own copy of the record for its result.
        w->getNotReceiptMessageSendResult(message);
    }
}

void HttpMgr::getNotReceiptMsgListSendResult(const QString &sessionId, QStringList msgIds)
{
    if (auto *w = makeWorker<HttpHistoryMsg>("getNotReceiptMsgListSendResult")) {
        relay(w, &HttpHistoryMsg::signal_getNotReceiptMsgListSendResultFinished,
              &HttpMgr::signal_getNotReceiptMsgListSendResultFinished);
        w->getNotReceiptMsgListSendResult(sessionId, msgIds);
    }
}

void HttpMgr::getFavoriteList(int nPageNumber, int nPageSize, QString strSearchText)
{
    if (auto *w = makeWorker<HttpFavorite>("getFavoriteList")) {
        relay(w, &HttpFavorite::signal_getFavoriteListFinished, &HttpMgr::signal_getFavoriteListFinished);
        w->getFavoriteList(nPageNumber, nPageSize, strSearchText);
    }
}

void HttpMgr::deleteFavorite(qint64 nFavoriteCode)
{
    if (auto *w = makeWorker<HttpFavorite>("deleteFavorite")) {
        // The shorter signal takes the worker's first two values.
        connect(w, &HttpFavorite::signal_deleteFavoriteFinished, this, &HttpMgr::signal_deleteFavoriteFinished);
        w->deleteFavorite(nFavoriteCode);
    }
}

void HttpMgr::getAuthRequestStatus(const QStringList &requestIdList, const QString &type)
{
    if (auto *w = makeWorker<HttpOpenPlatForm>("getAuthRequestStatus")) {
        relay(w, &HttpOpenPlatForm::signal_getAuthRequestStatus, &HttpMgr::signal_getAuthRequestStatus);
        relay(w, &HttpOpenPlatForm::signal_operateFailed, &HttpMgr::signal_operateFailed);
        w->getAuthRequestStatus(requestIdList, type);
    }
}

void HttpMgr::confirmApply(const QString &reqId, const QString &seqId, const QString &type, const QString &status)
{
    if (auto *w = makeWorker<HttpOpenPlatForm>("confirmApply")) {
        relay(w, &HttpOpenPlatForm::signal_updateAuthRequestStatus, &HttpMgr::signal_updateAuthRequestStatus);
        relay(w, &HttpOpenPlatForm::signal_regetAuthRequestStatus, &HttpMgr::signal_regetAuthRequestStatus);
        relay(w, &HttpOpenPlatForm::signal_operateFailed, &HttpMgr::signal_operateFailed);
        w->confirmApply(reqId, seqId, type, status);
    }
}

void HttpMgr::getCloudEmotionList(const QString &version)
{
    if (auto *w = makeWorker<HttpCloudEmotion>("getCloudEmotionList")) {
        relay(w, &HttpCloudEmotion::signal_getCloudEmotionListFinished, &HttpMgr::signal_getCloudEmotionListFinished);
        w->getCloudEmotionList(version);
    }
}

void HttpMgr::addCloudEmotion(QList<CloudEmotionData> list)
{
    if (auto *w = makeWorker<HttpCloudEmotion>("addCloudEmotion")) {
        relay(w, &HttpCloudEmotion::signal_addCloudEmotionFinished, &HttpMgr::signal_addCloudEmotionFinished);
        w->addCloudEmotion(list);
    }
}

void HttpMgr::deleteCloudEmotion(const QStringList &requestIds)
{
    if (auto *w = makeWorker<HttpCloudEmotion>("deleteCloudEmotion")) {
        relay(w, &HttpCloudEmotion::signal_deleteCloudEmotionFinished, &HttpMgr::signal_deleteCloudEmotionFinished);
        w->deleteCloudEmotion(requestIds);
    }
}

void HttpMgr::moveCloudEmotion(const QStringList &requestIds)
{
    if (auto *w = makeWorker<HttpCloudEmotion>("moveCloudEmotion")) {
        relay(w, &HttpCloudEmotion::signal_moveCloudEmotionFinished, &HttpMgr::signal_moveCloudEmotionFinished);
        w->removeCloudEmotion(requestIds);
    }
}

void HttpMgr::getCloudPromotionEmotionList(const QString &version)
{
    if (auto *w = makeWorker<HttpCloudEmotion>("getCloudPromotionEmotionList")) {
        relay(w, &HttpCloudEmotion::signal_getCloudPromotionEmotionListFinished,
              &HttpMgr::signal_getCloudPromotionEmotionListFinished);
        w->getCloudPromotionEmotionList(version);
    }
}

void HttpMgr::getCloudPromotionEnable()
{
    if (auto *w = makeWorker<HttpCloudEmotion>("getCloudPromotionEnable")) {
        relay(w, &HttpCloudEmotion::signal_getCloudPromotionEnableFinished,
              &HttpMgr::signal_getCloudPromotionEnableFinished);
        w->getCloudPromotionEnable();
    }
}

void HttpMgr::operateConcernPeople(const QStringList &strJids, int nType)
{
    if (auto *w = makeWorker<HttpConernOperation>("operateConcernPeople")) {
        relay(w, &HttpConernOperation::signal_operateConcernPeopleFinished,
              &HttpMgr::signal_operateConcernPeopleFinished);
        w->operateConcernPeople(strJids, nType);
    }
}

void HttpMgr::queryConcernPeopleList(const QString &strVersion)
{
    if (auto *w = makeWorker<HttpConernOperation>("queryConcernPeopleList")) {
        relay(w, &HttpConernOperation::signal_queryConcernPeopleListFinished,
              &HttpMgr::signal_queryConcernPeopleListFinished);
        w->queryConcernPeopleList(strVersion);
    }
}

void HttpMgr::queryConcernMessageList(qint64 startTime, int pageSize)
{
    if (auto *w = makeWorker<HttpConernOperation>("queryConcernMessageList")) {
        relay(w, &HttpConernOperation::signal_queryConcernMessageListFinished,
              &HttpMgr::signal_queryConcernMessageListFinished);
        w->queryConcernMessageList(startTime, pageSize);
    }
}

void HttpMgr::deleteConcernMsg(int nType, const QString &strSessionSeqId)
{
    if (auto *w = makeWorker<HttpConernOperation>("deleteConcernMsg")) {
        relay(w, &HttpConernOperation::signal_deleteConcernMessageFinished,
              &HttpMgr::signal_deleteConcernMessageFinished);
        w->deleteConcernMsg(nType, strSessionSeqId);
    }
}

void HttpMgr::queryConcernTopSessions()
{
    if (auto *w = makeWorker<HttpConernOperation>("queryConcernTopSessions")) {
        relay(w, &HttpConernOperation::signal_queryConcernTopSessionsFinished,
              &HttpMgr::signal_queryConcernTopSessionsFinished);
        w->queryConcernTopSessions();
    }
}

void HttpMgr::sendConcernMessageList(const QString &strSessionSeqIds)
{
    if (auto *w = makeWorker<HttpConernOperation>("sendConcernMessageList"))
        w->sendConcernMessageList(strSessionSeqIds);
}

void HttpMgr::queryAtMeMessageList(qint64 startTime, int pageSize)
{
    if (auto *w = makeWorker<HttpAtMe>("queryAtMeMessageList")) {
        relay(w, &HttpAtMe::signal_queryAtMeMessageListFinished, &HttpMgr::signal_queryAtMeMessageListFinished);
        w->queryAtMeMessageList(startTime, pageSize);
    }
}

void HttpMgr::deleteAtMeMessage(int nRemoveType, const QString &strSessionId)
{
    if (auto *w = makeWorker<HttpAtMe>("deleteAtMeMessage")) {
        relay(w, &HttpAtMe::signal_deleteAtMeMessageFinished, &HttpMgr::signal_deleteAtMeMessageFinished);
        w->deleteAtMeMessage(nRemoveType, strSessionId);
    }
}

void HttpMgr::sendAtMeMessageList(const QString &strSessionSeqIds)
{
    if (auto *w = makeWorker<HttpAtMe>("sendAtMeMessageList"))
        w->sendAtMeMessageList(strSessionSeqIds);
}

void HttpMgr::getConfigShowMedals(const QString &userId)
{
    if (auto *w = makeWorker<HttpGloryHall>("getConfigShowMedals")) {
        relay(w, &HttpGloryHall::signal_getConfigShowMedalsFinished, &HttpMgr::signal_getConfigShowMedalsFinished);
        w->getConfigShowMedals(userId);
    }
}

void HttpMgr::getAllMedalsByPage(const QString &userId, int pageNo, int pageSize)
{
    if (auto *w = makeWorker<HttpGloryHall>("getAllMedalsByPage")) {
        relay(w, &HttpGloryHall::signal_getAllMedalsByPageFinished, &HttpMgr::signal_getAllMedalsByPageFinished);
        w->getAllMedalsByPage(userId, pageNo, pageSize);
    }
}
