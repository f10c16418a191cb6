// The roster requests of HttpContactFun: the group list, the four group-shaped
// operations of both contact kinds, and adding, removing and renaming friends.

#include "http/HttpContactFun.h"

#include <json/json.h>

#include "common/LogRedaction.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/core/HttpForm.h"

namespace {

constexpr int kTimeoutResends = 3;

QString renameRosterGroupUrl()
{
    return ServerUrls::getUrlRosterRenameRosterGroup(QString());
}

QString removeRosterGroupUrl()
{
    return ServerUrls::getUrlRosterRemoveRosterGroup(QString());
}

QString removeRosterItemUrl()
{
    return ServerUrls::getUrlRosterRemoveRosterItem(QString());
}

// The roster requests: every answer files its HTTP record, a refusal puts its
// code and text into it, 302 asks the sign-on holder for a new auth id and 480
// tells it the login expired; the worker's own time-out records "103". The
// frame writes no line for them.
HttpRequestRow rosterRow(const char *name, QString (*url)())
{
    return HttpRequestRow::conventional(name, url)
        .withContentType(HttpContentType::FormUtf8)
        .withUserAgent()
        .recordingOwnTimeout(HttpRequestRow::kTimeoutCode);
}

// A roster change the server may receive twice: sent again after each of the
// worker's own first three time-outs. The session's abort ends it like any
// other failure.
HttpRequestRow resentRosterRow(const char *name, QString (*url)())
{
    return rosterRow(name, url).changesState(true).resentAfter(kResendAfterOwnTimeout, kTimeoutResends);
}

// The group-shaped requests file their business errors under these names.
HttpRequestRow monitored(HttpRequestRow row)
{
    return row.monitor(QStringLiteral("friend"), QStringLiteral("Personalfriend"));
}

const QString kCode3 = QStringLiteral("pelto-friend-20011");
const QString kCode8 = QStringLiteral("pelto-friend-20012");
const QString kCode5 = QStringLiteral("pelto-friend-20013");
const QString kCode9 = QStringLiteral("pelto-friend-20014");
const QString kCode10 = QStringLiteral("pelto-friend-20015");

// The group list calls no sign-on hook: every failed status (302, 480 and 999
// included), a reply without an answer and a time-out of either kind are sent
// again (version 0), three times in all, then the last status ends it.
const HttpRequestRow kGetGroupListRow =
    HttpRequestRow("HttpContactFun::getGroupList", &ServerUrls::getUrlRosterGetRoster)
        .withUserAgent()
        .filingRecords()
        .withoutBodyInRecord()
        .recordingRefusals()
        .recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
        .resentAfter(kResendAfterNoAnswer, kTimeoutResends)
        .route(HttpRequestRow::kOtherStatus, HttpPath::Resend)
        .withReplyLimit(HttpRequestRow::kLargeReplyLimit);

// Creating and renaming are not sent again: a first attempt that reached the
// server would act twice.
const HttpRequestRow kCreateRosterGroupRow =
    monitored(rosterRow("HttpContactFun::createGroup", &ServerUrls::getUrlRosterCreateRosterGroup).changesState());
const HttpRequestRow kCreateFriendGroupRow =
    monitored(rosterRow("HttpContactFun::createGroup", &ServerUrls::getUrlFriendCreateFriendGroup).changesState());
const HttpContactFun::ErrorCodes kCreateGroupCodes{{3, kCode3}, {8, kCode8}};

const HttpRequestRow kRenameRosterGroupRow =
    monitored(rosterRow("HttpContactFun::changeGroupName", &renameRosterGroupUrl).changesState());
const HttpRequestRow kRenameFriendGroupRow =
    monitored(rosterRow("HttpContactFun::changeGroupName", &ServerUrls::getUrlFriendRenameFriendGroup).changesState());
const HttpContactFun::ErrorCodes kRenameGroupCodes{{3, kCode3}, {8, kCode8}, {5, kCode5}};

const HttpRequestRow kDeleteRosterGroupRow =
    monitored(resentRosterRow("HttpContactFun::deleteGroup", &removeRosterGroupUrl));
const HttpRequestRow kDeleteFriendGroupRow =
    monitored(resentRosterRow("HttpContactFun::deleteGroup", &ServerUrls::getUrlFriendRemoveFriendGroup));
const HttpContactFun::ErrorCodes kDeleteGroupCodes{{3, kCode3}, {10, kCode10}, {5, kCode5}};

const HttpRequestRow kMoveRosterItemRow =
    monitored(resentRosterRow("HttpContactFun::moveFriend", &ServerUrls::getUrlRosterMoveRosterItem));
const HttpRequestRow kMoveFriendItemRow =
    monitored(resentRosterRow("HttpContactFun::moveFriend", &ServerUrls::getUrlFriendMoveFriendItem));
const HttpContactFun::ErrorCodes kMoveFriendCodes{{3, kCode3}, {9, kCode9}, {5, kCode5}};

// Adding is not sent again: a first attempt that reached the server would add twice.
const HttpRequestRow kAddFriendRow =
    rosterRow("HttpContactFun::addFriend", &ServerUrls::getUrlRosterCreateRosterItem).changesState();
const HttpRequestRow kBatchAddFriendRow =
    rosterRow("HttpContactFun::batchAddFriend", &ServerUrls::getUrlRosterBatchCreateRosterItem).changesState();
const HttpRequestRow kDeleteFriendRow = resentRosterRow("HttpContactFun::deleteFriend", &removeRosterItemUrl);
const HttpRequestRow kChangeRemarkRow =
    resentRosterRow("HttpContactFun::changeRemark", &ServerUrls::getUrlRosterUpdateRosterItem);

// The server answered (refused, or with what cannot be read), as opposed to no
// answer or a failed status.
bool answered(const HttpResult &result)
{
    return result.outcome == HttpResult::ServerError || result.outcome == HttpResult::BadReply;
}

} // namespace

void HttpContactFun::getGroupList(int nVersion)
{
    m_funType = FunGetGroupList;
    setResendForm(HttpForm().add(QStringLiteral("version"), 0));
    send(kGetGroupListRow, HttpForm().add(QStringLiteral("version"), nVersion), [this](const HttpResult &result) {
        if (result.succeeded()) {
            GroupInfoList groups;
            int version = 0;
            if (readGroupList(result.data(), true, groups, version)) {
                emit signal_GroupList(groups, version);
                return;
            }
            LOG_ERROR << "HttpContactFun::getGroupList() the roster in the reply cannot be read";
        } else if (result.outcome == HttpResult::ServerError) {
            LOG_ERROR << "getGroupList error,result=" << LogRedaction::replyExcerpt(result.body);
        }
        emit signal_getGroupFail(failureStatus(result));
        // attemptTimedOut logged each abort of the session as it came.
        if (failedInTransport(result) && result.outcome != HttpResult::TimedOut)
            logGroupListStatus(result.status);
    });
}

void HttpContactFun::createGroup(QString strGroupName, bool bInnerGroup)
{
    m_funType = FunCreateGroup;
    send(bInnerGroup ? kCreateRosterGroupRow : kCreateFriendGroupRow, HttpForm{{QStringLiteral("groupName"), strGroupName}},
         [this, strGroupName, bInnerGroup](const HttpResult &result) {
             QString groupId;
             if (result.succeeded() && readText(result.data(), "groupId", groupId))
                 emit signal_groupCreated(true, strGroupName, groupId, bInnerGroup, result.status);
             else if (answered(result) || result.succeeded())
                 emit signal_groupCreated(false, strGroupName, QString(), bInnerGroup, result.status);
             else
                 emit signal_groupCreated(false, QString(), QString(), bInnerGroup, failureStatus(result));
             reportRefusal(result, kCreateGroupCodes);
         });
}

void HttpContactFun::changeGroupName(const QString &strGroupId, const QString &strNewName, bool bInnerGroup)
{
    m_funType = FunChangeGroupName;
    const HttpForm form{{QStringLiteral("groupId"), strGroupId}, {QStringLiteral("newGroupName"), strNewName}};
    send(bInnerGroup ? kRenameRosterGroupRow : kRenameFriendGroupRow, form,
         [this, strGroupId, strNewName, bInnerGroup](const HttpResult &result) {
             if (result.outcome == HttpResult::TimedOut)
                 emit signal_groupNameChanged(false, QString(), QString(), bInnerGroup, 0);
             else
                 emit signal_groupNameChanged(result.succeeded(), strGroupId, strNewName, bInnerGroup,
                                              failureStatus(result));
             reportRefusal(result, kRenameGroupCodes);
         });
}

void HttpContactFun::deleteGroup(const QString &strGroupId, bool bInnerGroup)
{
    m_funType = FunDeleteGroup;
    send(bInnerGroup ? kDeleteRosterGroupRow : kDeleteFriendGroupRow, HttpForm{{QStringLiteral("groupId"), strGroupId}},
         [this, strGroupId, bInnerGroup](const HttpResult &result) {
             if (result.succeeded() || answered(result))
                 emit signal_groupDeleted(result.succeeded(), strGroupId, bInnerGroup, result.status);
             else
                 emit signal_groupDeleted(false, QString(), bInnerGroup, failureStatus(result));
             reportRefusal(result, kDeleteGroupCodes);
         });
}

void HttpContactFun::addFriend(QString strFriendUid, QString strRemarkName, QString strGroupId, QString strGroupName)
{
    m_funType = FunAddFriend;
    const HttpForm form{{QStringLiteral("groupId"), strGroupId},
                        {QStringLiteral("groupName"), strGroupName},
                        {QStringLiteral("userIdToAdd"), strFriendUid},
                        {QStringLiteral("nickNameToAdd"), strRemarkName},
                        {QStringLiteral("opResource"), QStringLiteral("pc")}};
    send(kAddFriendRow, form, [=](const HttpResult &result) {
        QString groupId = strGroupId;
        QString replyGroupId;
        if (result.succeeded() && readText(result.data(), "groupId", replyGroupId)) {
            if (groupId.isEmpty() && !replyGroupId.isEmpty())
                groupId = replyGroupId;
            emit signal_friendAdded(strFriendUid, strRemarkName, groupId, strGroupName, true);
            return;
        }
        emit signal_addFriendFail(strFriendUid, strRemarkName, strGroupId, strGroupName, failureStatus(result));
    });
}

QString HttpContactFun::joinBatchIds(const QStringList &listUserId)
{
    QString joined;
    for (const QString &id : listUserId) {
        if (id.isEmpty())
            continue;
        if (!joined.isEmpty())
            joined += QLatin1Char('_');
        joined += id;
    }
    return joined;
}

void HttpContactFun::batchAddFriend(QStringList listUserId, QString strGroupId, QString strGroupName)
{
    if (listUserId.isEmpty()) {
        // Nobody to add: nothing is sent, reported or logged; the worker still goes.
        deleteLater();
        return;
    }
    auto reader = [=](const HttpResult &result) {
        QString groupId = strGroupId;
        QString replyGroupId;
        if (result.succeeded() && readText(result.data(), "groupId", replyGroupId)) {
            if (groupId.isEmpty() && !replyGroupId.isEmpty())
                groupId = replyGroupId;
            emit signal_friendBatchAdded(listUserId, groupId, strGroupName);
            return;
        }
        emit signal_batchAddFriendFail(listUserId, strGroupId, strGroupName, failureStatus(result));
    };
    for (const QString &id : listUserId) {
        if (id.contains(QLatin1Char('_'))) {
            refuse(kBatchAddFriendRow, reader, QStringLiteral("a user id holds the separator \"_\""));
            return;
        }
    }
    m_funType = FunBatchAddFriend;
    const HttpForm form{{QStringLiteral("groupId"), strGroupId},
                        {QStringLiteral("groupName"), strGroupName},
                        {QStringLiteral("userIdToAdd"), joinBatchIds(listUserId)},
                        {QStringLiteral("opResource"), QStringLiteral("pc")}};
    send(kBatchAddFriendRow, form, reader);
}

void HttpContactFun::deleteFriend(QString strFriendUid)
{
    m_funType = FunDeleteFriend;
    send(kDeleteFriendRow, HttpForm{{QStringLiteral("userIdToDel"), strFriendUid}},
         [this, strFriendUid](const HttpResult &result) {
             if (result.succeeded())
                 emit signal_friendDeleted(strFriendUid);
             else
                 emit signal_delFriendFail(strFriendUid, failureStatus(result));
         });
}

void HttpContactFun::moveFriend(QString strFriendUid, QString strOldGroupId, QString strNewGroupId, bool bInnerGroup)
{
    m_funType = FunMoveFriend;
    const HttpForm form{{QStringLiteral("userIdsToMove"), strFriendUid},
                        {QStringLiteral("oldGroupId"), strOldGroupId},
                        {QStringLiteral("newGroupId"), strNewGroupId}};
    send(bInnerGroup ? kMoveRosterItemRow : kMoveFriendItemRow, form, [=](const HttpResult &result) {
        if (result.succeeded() || answered(result))
            emit signal_friendMoved(result.succeeded(), strFriendUid, strOldGroupId, strNewGroupId, bInnerGroup,
                                    result.status);
        else
            emit signal_friendMoved(false, strFriendUid, QString(), QString(), bInnerGroup, failureStatus(result));
        reportRefusal(result, kMoveFriendCodes);
    });
}

void HttpContactFun::changeRemark(QString strFriendId, QString strRemarkName, QString strUserId)
{
    m_funType = FunChangeRemark;
    const HttpForm form{{QStringLiteral("userIdToEdit"), strUserId}, {QStringLiteral("newNickName"), strRemarkName}};
    send(kChangeRemarkRow, form, [this, strFriendId, strRemarkName](const HttpResult &result) {
        if (result.succeeded())
            emit signal_remarkNameChanged(strFriendId, strRemarkName);
        else
            emit signal_changeRemarkNameFail(strFriendId, strRemarkName, failureStatus(result));
    });
}
