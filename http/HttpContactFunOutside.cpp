// The outside-friend requests of HttpContactFun: search, friend requests and
// their answers, removal, the outside friends' groups, the status of sent
// requests and a friend's label count.

#include "http/HttpContactFun.h"

#include <json/json.h>

#include "common/SafeJson.h"
#include "env/ServerUrls.h"
#include "http/core/HttpForm.h"

namespace {

// The outside-friend requests: every answer files its HTTP record (a refusal
// puts nothing into it), statuses up to 300 are read, none calls the sign-on
// holder or is sent again, the worker's own time-out records "103". A reply not
// read as JSON writes "JsonString prase error!" where the row logs it.
HttpRequestRow outsideRow(const char *name, QString (*url)())
{
    return HttpRequestRow(name, url)
        .withContentType(HttpContentType::FormUtf8)
        .withUserAgent()
        .filingRecords()
        .recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
        .route(201, 300, HttpPath::ReadEnvelope);
}

// The requests whose refusals file business errors under these names.
HttpRequestRow monitoredRow(const char *name, QString (*url)())
{
    return outsideRow(name, url).monitor(QStringLiteral("friend"), QStringLiteral("Personalfriend"));
}

const HttpRequestRow kSearchRow =
    outsideRow("HttpContactFun::searchOutsideFriend", &ServerUrls::getUrlFriendSearchUser).logging(kParseErrorLine);
const HttpRequestRow kAddRow =
    monitoredRow("HttpContactFun::addOutsideFriend", &ServerUrls::getUrlFriendAddFriendRequest)
        .changesState()
        .logging(kParseErrorLine);
const HttpContactFun::ErrorCodes kAddCodes{{1, QStringLiteral("pelto-friend-20001")},
                                           {3, QStringLiteral("pelto-friend-20002")},
                                           {6, QStringLiteral("pelto-friend-20003")},
                                           {11, QStringLiteral("pelto-friend-20003")}};
const HttpRequestRow kDeleteRow =
    monitoredRow("HttpContactFun::deleteOutsideFriend", &ServerUrls::getUrlFriendRemoveFriend)
        .changesState()
        .logging(kParseErrorLine);
const HttpContactFun::ErrorCodes kDeleteCodes{{1, QStringLiteral("pelto-friend-20004")}};
// A list that is no JSON is not logged.
// The whole outside roster, as large as the company roster can be.
const HttpRequestRow kListRow = monitoredRow("HttpContactFun::getOutsideFriendList", &ServerUrls::getUrlFriendGetFriendList)
                                    .withReplyLimit(HttpRequestRow::kLargeReplyLimit);
const HttpContactFun::ErrorCodes kListCodes{{10001, QStringLiteral("pelto-friend-20005")},
                                            {99999, QStringLiteral("pelto-friend-20006")}};
const HttpRequestRow kConfirmRow =
    monitoredRow("HttpContactFun::confirmOutsideFriend", &ServerUrls::getUrlFriendConfirmAddFriend)
        .changesState()
        .logging(kParseErrorLine);
const HttpContactFun::ErrorCodes kConfirmCodes{{3, QStringLiteral("pelto-friend-20007")},
                                               {6, QStringLiteral("pelto-friend-20008")},
                                               {11, QStringLiteral("pelto-friend-20008")},
                                               {12, QStringLiteral("pelto-friend-20009")},
                                               {14, QStringLiteral("pelto-friend-20010")}};
const HttpRequestRow kRequestStatusRow =
    outsideRow("HttpContactFun::getRequestStatus", &ServerUrls::getUrlFriendGetRequestStatus).logging(kParseErrorLine);
const HttpRequestRow kUserLabelRow = outsideRow("HttpContactFun::getUserLabel", &ServerUrls::getUrlLabelGetUserLabel)
                                         .withoutOwnTimer()
                                         .logging(kParseErrorLine);

} // namespace

bool HttpContactFun::readSearchRows(const Json::Value &dataList, QList<ContactSearchData> &rows)
{
    if (dataList.isNull())
        return true;
    if (!dataList.isArray())
        return false;
    const int count = SafeJson::arraySize(dataList);
    for (int i = 0; i < count; ++i) {
        const Json::Value &rowJson = SafeJson::element(dataList, i);
        ContactSearchData row;
        QString photoName;
        if (!readText(rowJson, "userId", row.userId) || !readText(rowJson, "nickName", row.nickName)
            || !readText(rowJson, "photoName", photoName) || !readText(rowJson, "companyName", row.companyName)
            || !readBool(rowJson, "hasSendAddRequest", row.hasSendAddRequest)
            || !readInt(rowJson, "authType", row.authType) || !readText(rowJson, "companyCode", row.companyCode)
            || !readBool(rowJson, "open", row.open))
            return false;
        row.setPhotoName(photoName);
        rows.append(row);
    }
    return true;
}

bool HttpContactFun::readRequestStatuses(const Json::Value &data, QMap<QString, int> &mapData)
{
    if (data.isNull())
        return true;
    if (!data.isArray())
        return false;
    const int count = SafeJson::arraySize(data);
    for (int i = 0; i < count; ++i) {
        const Json::Value &entry = SafeJson::element(data, i);
        QString requestId;
        int status = 0;
        if (!readText(entry, "requestId", requestId) || !readInt(entry, "status", status))
            return false;
        mapData.insert(requestId, status);
    }
    return true;
}

void HttpContactFun::searchOutsideFriend(const QString &searchText)
{
    m_funType = FunSearchOutsideFriend;
    send(kSearchRow, HttpForm{{QStringLiteral("searchText"), searchText}}, [this](const HttpResult &result) {
        logNotReceived("searchOutsideFriend", result);
        if (!result.succeeded()) {
            emit signal_searchOutsideFriend(QList<ContactSearchData>(), false, failureCode(result));
            return;
        }
        const Json::Value &data = result.data();
        if (data.size() == 0) {
            emit signal_searchOutsideFriend(QList<ContactSearchData>(), false, 0);
            return;
        }
        QList<ContactSearchData> rows;
        const Json::Value *dataList = nullptr;
        if (readArray(data, "dataList", dataList) && readSearchRows(*dataList, rows))
            emit signal_searchOutsideFriend(rows, true, 0);
        else
            emit signal_searchOutsideFriend(QList<ContactSearchData>(), false, -1);
    });
}

void HttpContactFun::addOutsideFriend(const QString &friendUserId, const QString &reason, const QString &groupId,
                                      const QString &nickName)
{
    m_funType = FunAddOutsideFriend;
    HttpForm form{{QStringLiteral("friendUserId"), friendUserId}, {QStringLiteral("reason"), reason}};
    if (!groupId.isEmpty())
        form.add(QStringLiteral("groupId"), groupId);
    if (!nickName.isEmpty())
        form.add(QStringLiteral("nickName"), nickName);
    send(kAddRow, form, [this, friendUserId](const HttpResult &result) {
        logNotReceived("addOutsideFriend", result);
        emit signal_addOutsideFriend(friendUserId, result.succeeded(), result.succeeded() ? 0 : failureCode(result));
        reportRefusal(result, kAddCodes);
    });
}

void HttpContactFun::confirmOutsideFriend(const QString &inviteRequestId, int status, const QString &groupId,
                                          const QString &nickName, const QString &opResource)
{
    m_funType = FunConfirmOutsideFriend;
    HttpForm form{{QStringLiteral("inviteRequestId"), inviteRequestId}};
    form.add(QStringLiteral("status"), status);
    form.add(QStringLiteral("opResource"), opResource);
    if (!groupId.isEmpty())
        form.add(QStringLiteral("groupId"), groupId);
    if (!nickName.isEmpty())
        form.add(QStringLiteral("nickName"), nickName);
    send(kConfirmRow, form, [this, inviteRequestId, status](const HttpResult &result) {
        logNotReceived("confirmOutsideFriend", result);
        if (result.succeeded())
            emit signal_confirmOutsideFriend(inviteRequestId, status + 1, true, 0);
        else
            emit signal_confirmOutsideFriend(inviteRequestId, status, false, failureCode(result));
        reportRefusal(result, kConfirmCodes);
    });
}

void HttpContactFun::deleteOutsideFriend(const QString &friendUserId, const QString &opResource)
{
    m_funType = FunDeleteOutsideFriend;
    const HttpForm form{{QStringLiteral("friendUserId"), friendUserId}, {QStringLiteral("opResource"), opResource}};
    send(kDeleteRow, form, [this, friendUserId](const HttpResult &result) {
        logNotReceived("deleteOutsideFriend", result);
        emit signal_deleteOutsideFriend(friendUserId, result.succeeded());
        reportRefusal(result, kDeleteCodes);
    });
}

void HttpContactFun::getOutsideFriendList(int version)
{
    m_funType = FunGetOutsideFriendList;
    HttpForm form;
    form.add(QStringLiteral("version"), version);
    send(kListRow, form, [this](const HttpResult &result) {
        logNotReceived("getOutsideFriendList", result);
        GroupInfoList groups;
        int replyVersion = 0;
        if (result.succeeded() && readGroupList(result.data(), false, groups, replyVersion))
            emit signal_getOutsideFriendList(groups, replyVersion, true);
        else
            emit signal_getOutsideFriendList(GroupInfoList(), 0, false);
        reportRefusal(result, kListCodes);
    });
}

void HttpContactFun::getRequestStatus(const QStringList &requestIdList)
{
    const HttpForm form{{QStringLiteral("requestIdList"), requestIdList.join(QLatin1Char(','))}};
    send(kRequestStatusRow, form, [this](const HttpResult &result) {
        logNotReceived("getRequestStatus", result);
        QMap<QString, int> statuses;
        if (result.succeeded() && readRequestStatuses(result.data(), statuses))
            emit signal_getRequestStatus(true, statuses);
        else
            emit signal_getRequestStatus(false, QMap<QString, int>());
    });
}

void HttpContactFun::getUserLabel(const QString &userId)
{
    send(kUserLabelRow, HttpForm{{QStringLiteral("userId"), userId}}, [this, userId](const HttpResult &result) {
        logNotReceived("getUserLabel", result);
        int count = 0;
        bool exist = false;
        const Json::Value &data = result.data();
        if (result.succeeded() && readInt(data, "count", count) && readBool(data, "exist", exist))
            emit signal_getUserLabel(userId, count, exist);
        else
            emit signal_getUserLabel(userId, 0, false);
    });
}
