// The façade's contact, profile and organisation requests.

#include "http/HttpMgr.h"

#include "http/HttpContactFun.h"
#include "http/HttpOrgFun.h"
#include "http/HttpProfileFun.h"

namespace {

const QString kResourcePc = QStringLiteral("pc");

} // namespace

void HttpMgr::getGroupList(int nVersion)
{
    if (auto *w = makeWorker<HttpContactFun>("getGroupList")) {
        relay(w, &HttpContactFun::signal_GroupList, &HttpMgr::signal_GroupList);
        relay(w, &HttpContactFun::signal_getGroupFail, &HttpMgr::signal_getGroupFail);
        w->getGroupList(nVersion);
    }
}

void HttpMgr::createGroup(QString strGroupName, bool bInnerGroup)
{
    if (auto *w = makeWorker<HttpContactFun>("createGroup")) {
        relay(w, &HttpContactFun::signal_groupCreated, &HttpMgr::signal_groupCreated);
        w->createGroup(strGroupName, bInnerGroup);
    }
}

void HttpMgr::changeGroupName(const QString &strGroupId, const QString &strNewName, bool bInnerGroup)
{
    if (auto *w = makeWorker<HttpContactFun>("changeGroupName")) {
        relay(w, &HttpContactFun::signal_groupNameChanged, &HttpMgr::signal_groupNameChanged);
        w->changeGroupName(strGroupId, strNewName, bInnerGroup);
    }
}

void HttpMgr::deleteGroup(const QString &strGroupId, bool bInnerGroup)
{
    if (auto *w = makeWorker<HttpContactFun>("deleteGroup")) {
        relay(w, &HttpContactFun::signal_groupDeleted, &HttpMgr::signal_groupDeleted);
        w->deleteGroup(strGroupId, bInnerGroup);
    }
}

void HttpMgr::addFriend(QString strFriendUid, QString strRemarkName, QString strGroupId, QString strGroupName)
{
    if (auto *w = makeWorker<HttpContactFun>("addFriend")) {
        relay(w, &HttpContactFun::signal_friendAdded, &HttpMgr::signal_friendAdded);
        relay(w, &HttpContactFun::signal_addFriendFail, &HttpMgr::signal_addFriendFail);
        w->addFriend(strFriendUid, strRemarkName, strGroupId, strGroupName);
    }
}

void HttpMgr::batchAddFriend(QStringList listUserId, QString strGroupId, QString strGroupName)
{
    if (auto *w = makeWorker<HttpContactFun>("batchAddFriend")) {
        relay(w, &HttpContactFun::signal_friendBatchAdded, &HttpMgr::signal_friendBatchAdded);
        relay(w, &HttpContactFun::signal_batchAddFriendFail, &HttpMgr::signal_batchAddFriendFail);
        w->batchAddFriend(listUserId, strGroupId, strGroupName);
    }
}

void HttpMgr::deleteFriend(QString strFriendUid)
{
    if (auto *w = makeWorker<HttpContactFun>("deleteFriend")) {
        relay(w, &HttpContactFun::signal_friendDeleted, &HttpMgr::signal_friendDeleted);
        relay(w, &HttpContactFun::signal_delFriendFail, &HttpMgr::signal_delFriendFail);
        w->deleteFriend(strFriendUid);
    }
}

void HttpMgr::moveFriend(QString strFriendUid, QString strOldGroupId, QString strNewGroupId, bool bInnerGroup)
{
    if (auto *w = makeWorker<HttpContactFun>("moveFriend")) {
        relay(w, &HttpContactFun::signal_friendMoved, &HttpMgr::signal_friendMoved);
        w->moveFriend(strFriendUid, strOldGroupId, strNewGroupId, bInnerGroup);
    }
}

void HttpMgr::changeRemark(QString strFriendId, QString strRemarkName, QString strUserId)
{
    if (auto *w = makeWorker<HttpContactFun>("changeRemark")) {
        relay(w, &HttpContactFun::signal_remarkNameChanged, &HttpMgr::signal_remarkNameChanged);
        relay(w, &HttpContactFun::signal_changeRemarkNameFail, &HttpMgr::signal_changeRemarkNameFail);
        w->changeRemark(strFriendId, strRemarkName, strUserId);
    }
}

void HttpMgr::searchOutsideFriend(const QString &searchText)
{
    if (auto *w = makeWorker<HttpContactFun>("searchOutsideFriend")) {
        relay(w, &HttpContactFun::signal_searchOutsideFriend, &HttpMgr::signal_searchOutsideFriend);
        w->searchOutsideFriend(searchText);
    }
}

void HttpMgr::addOutsideFriend(const QString &friendUserId, const QString &reason, const QString &groupId,
                               const QString &nickName)
{
    if (auto *w = makeWorker<HttpContactFun>("addOutsideFriend")) {
        relay(w, &HttpContactFun::signal_addOutsideFriend, &HttpMgr::signal_addOutsideFriend);
        w->addOutsideFriend(friendUserId, reason, groupId, nickName);
    }
}

void HttpMgr::confirmOutsideFriend(const QString &inviteRequestId, int status, const QString &groupId,
                                   const QString &nickName)
{
    if (auto *w = makeWorker<HttpContactFun>("confirmOutsideFriend")) {
        relay(w, &HttpContactFun::signal_confirmOutsideFriend, &HttpMgr::signal_confirmOutsideFriend);
        w->confirmOutsideFriend(inviteRequestId, status, groupId, nickName, kResourcePc);
    }
}

void HttpMgr::deleteOutsideFriend(const QString &friendUserId)
{
    if (auto *w = makeWorker<HttpContactFun>("deleteOutsideFriend")) {
        relay(w, &HttpContactFun::signal_deleteOutsideFriend, &HttpMgr::signal_deleteOutsideFriend);
        w->deleteOutsideFriend(friendUserId, kResourcePc);
    }
}

void HttpMgr::getOutsideFriendList(int version)
{
    if (auto *w = makeWorker<HttpContactFun>("getOutsideFriendList")) {
        relay(w, &HttpContactFun::signal_getOutsideFriendList, &HttpMgr::signal_getOutsideFriendList);
        w->getOutsideFriendList(version);
    }
}

void HttpMgr::getRequestStatus(const QStringList &requestIdList)
{
    if (auto *w = makeWorker<HttpContactFun>("getRequestStatus")) {
        relay(w, &HttpContactFun::signal_getRequestStatus, &HttpMgr::signal_getRequestStatus);
        w->getRequestStatus(requestIdList);
    }
}

void HttpMgr::getUserLabel(const QString &userId)
{
    if (auto *w = makeWorker<HttpContactFun>("getUserLabel")) {
        relay(w, &HttpContactFun::signal_getUserLabel, &HttpMgr::signal_getUserLabel);
        w->getUserLabel(userId);
    }
}

void HttpMgr::getVcard(QString userId, int fullVersion)
{
    if (auto *w = makeWorker<HttpProfileFun>("getVcard")) {
        relay(w, &HttpProfileFun::signal_getVcardInfo, &HttpMgr::signal_getVcardInfo);
        relay(w, &HttpProfileFun::signal_getVcardInfoFail, &HttpMgr::signal_getVcardInfoFail);
        relay(w, &HttpProfileFun::signal_getVcardInfoSuccess, &HttpMgr::signal_getVcardInfoSuccess);
        w->getVcard(userId, fullVersion);
    }
}

void HttpMgr::updateVcard(QString vcardJson)
{
    if (auto *w = makeWorker<HttpProfileFun>("updateVcard")) {
        relay(w, &HttpProfileFun::signal_updateVcard, &HttpMgr::signal_updateVcard);
        relay(w, &HttpProfileFun::signal_updateVcardFail, &HttpMgr::signal_updateVcardFail);
        w->updateVcard(vcardJson);
    }
}

void HttpMgr::getEmails(QString ids, bool room)
{
    if (auto *w = makeWorker<HttpProfileFun>("getEmails")) {
        relay(w, &HttpProfileFun::signal_getEmailResult, &HttpMgr::signal_getEmailResult);
        w->getEmails(ids, room);
    }
}

void HttpMgr::addUserLabels(QString labelflag, QString label, QString userId, QString jid)
{
    if (auto *w = makeWorker<HttpProfileFun>("addUserLabels")) {
        relay(w, &HttpProfileFun::signal_addUserLabels, &HttpMgr::signal_addUserLabels);
        relay(w, &HttpProfileFun::signal_addUserLabelsFail, &HttpMgr::signal_addUserLabelsFail);
        w->addUserLabels(labelflag, label, userId, jid);
    }
}

void HttpMgr::confirmLabel(QString labelId, QString userId)
{
    if (auto *w = makeWorker<HttpProfileFun>("confirmLabel")) {
        relay(w, &HttpProfileFun::signal_confirmLabel, &HttpMgr::signal_confirmLabel);
        relay(w, &HttpProfileFun::signal_confirmLabelFail, &HttpMgr::signal_confirmLabelFail);
        w->confirmLabel(labelId, userId);
    }
}

void HttpMgr::deleteLabel(QString labelId, QString userId)
{
    if (auto *w = makeWorker<HttpProfileFun>("deleteLabel")) {
        relay(w, &HttpProfileFun::signal_deleteLabel, &HttpMgr::signal_deleteLabel);
        relay(w, &HttpProfileFun::signal_deleteLabelFail, &HttpMgr::signal_deleteLabelFail);
        w->deleteLabel(labelId, userId);
    }
}

void HttpMgr::searchOrg(const QString &orgId, const QString &companyCode)
{
    if (auto *w = makeWorker<HttpOrgFun>("searchOrg")) {
        relay(w, &HttpOrgFun::signal_searchOrgElements, &HttpMgr::signal_searchOrgElements);
        relay(w, &HttpOrgFun::searchOrgFail, &HttpMgr::searchOrgFail);
        w->searchOrg(orgId, companyCode);
    }
}

void HttpMgr::locateOrg(const QString &strFrdJid, bool bOrg)
{
    if (auto *w = makeWorker<HttpOrgFun>("locateOrg")) {
        relay(w, &HttpOrgFun::signal_locateOrgElements, &HttpMgr::signal_locateOrgElements);
        relay(w, &HttpOrgFun::signal_noLocate, &HttpMgr::signal_noLocate);
        relay(w, &HttpOrgFun::signal_locateOrgFail, &HttpMgr::signal_locateOrgFail);
        w->locateOrg(strFrdJid, bOrg);
    }
}

void HttpMgr::fuzzySearch(const QString &searchText, const int &containOrg, const int &pageNo, const int &pageSize)
{
    if (auto *w = makeWorker<HttpOrgFun>("fuzzySearch")) {
        relay(w, &HttpOrgFun::signal_searchFinished, &HttpMgr::signal_searchFinished);
        relay(w, &HttpOrgFun::signal_fuzzySearchFail, &HttpMgr::signal_fuzzySearchFail);
        w->fuzzySearch(searchText, containOrg, pageNo, pageSize);
    }
}
