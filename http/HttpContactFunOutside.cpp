// The outside-friend requests of HttpContactFun: search, friend requests and
// their answers, removal, the outside friends' groups, the status of sent
// requests and a friend's label count.

#include "http/HttpContactFun.h"

#include <json/json.h>

#include "common/SafeJson.h"
#include "env/ServerUrls.h"
#include "http/core/HttpForm.h"

namespace {

// Answers up to status 300 are read; none of these requests is re-sent. 302
// and 480 are plain failures: the sign-on holder is not told.
HttpRequestRow outsideRow(const char *name, QString (*url)())
{
    return HttpRequestRow::conventional(name, url).logging(kEnvelopeLines | kFailureLines | kTimeoutLine).recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
        .withContentType(HttpContentType::FormUtf8)
        .withUserAgent()
        .withoutSignOnCalls()
        .route(201, 300, HttpPath::ReadEnvelope);
}

HttpRequestRow monitoredRow(const char *name, QString (*url)())
{
    return outsideRow(name, url).changesState().monitor(QStringLiteral("friend"), QStringLiteral("Personalfriend"));
}

const HttpRequestRow kSearchRow = outsideRow("HttpContactFun::searchOutsideFriend", &ServerUrls::getUrlFriendSearchUser);
const HttpRequestRow kAddRow =
    monitoredRow("HttpContactFun::addOutsideFriend", &ServerUrls::getUrlFriendAddFriendRequest)
        .serverErrorCode(1, QStringLiteral("pelto-friend-20001"))
        .serverErrorCode(3, QStringLiteral("pelto-friend-20002"))
        .serverErrorCode(6, QStringLiteral("pelto-friend-20003"))
        .serverErrorCode(11, QStringLiteral("pelto-friend-20003"));
const HttpRequestRow kDeleteRow =
    monitoredRow("HttpContactFun::deleteOutsideFriend", &ServerUrls::getUrlFriendRemoveFriend)
        .serverErrorCode(1, QStringLiteral("pelto-friend-20004"));
const HttpRequestRow kListRow =
    outsideRow("HttpContactFun::getOutsideFriendList", &ServerUrls::getUrlFriendGetFriendList)
        .monitor(QStringLiteral("friend"), QStringLiteral("Personalfriend"))
        .serverErrorCode(10001, QStringLiteral("pelto-friend-20005"))
        .serverErrorCode(99999, QStringLiteral("pelto-friend-20006"));
const HttpRequestRow kConfirmRow =
    monitoredRow("HttpContactFun::confirmOutsideFriend", &ServerUrls::getUrlFriendConfirmAddFriend)
        .serverErrorCode(3, QStringLiteral("pelto-friend-20007"))
        .serverErrorCode(6, QStringLiteral("pelto-friend-20008"))
        .serverErrorCode(11, QStringLiteral("pelto-friend-20008"))
        .serverErrorCode(12, QStringLiteral("pelto-friend-20009"))
        .serverErrorCode(14, QStringLiteral("pelto-friend-20010"));
const HttpRequestRow kRequestStatusRow =
    outsideRow("HttpContactFun::getRequestStatus", &ServerUrls::getUrlFriendGetRequestStatus);
const HttpRequestRow kUserLabelRow =
    outsideRow("HttpContactFun::getUserLabel", &ServerUrls::getUrlLabelGetUserLabel).withoutOwnTimer();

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
        emit signal_addOutsideFriend(friendUserId, result.succeeded(), result.succeeded() ? 0 : failureCode(result));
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
        if (result.succeeded())
            emit signal_confirmOutsideFriend(inviteRequestId, status + 1, true, 0);
        else
            emit signal_confirmOutsideFriend(inviteRequestId, status, false, failureCode(result));
    });
}

void HttpContactFun::deleteOutsideFriend(const QString &friendUserId, const QString &opResource)
{
    m_funType = FunDeleteOutsideFriend;
    const HttpForm form{{QStringLiteral("friendUserId"), friendUserId}, {QStringLiteral("opResource"), opResource}};
    send(kDeleteRow, form, [this, friendUserId](const HttpResult &result) {
        emit signal_deleteOutsideFriend(friendUserId, result.succeeded());
    });
}

void HttpContactFun::getOutsideFriendList(int version)
{
    m_funType = FunGetOutsideFriendList;
    HttpForm form;
    form.add(QStringLiteral("version"), version);
    send(kListRow, form, [this](const HttpResult &result) {
        GroupInfoList groups;
        int replyVersion = 0;
        if (result.succeeded() && readGroupList(result.data(), false, groups, replyVersion))
            emit signal_getOutsideFriendList(groups, replyVersion, true);
        else
            emit signal_getOutsideFriendList(GroupInfoList(), 0, false);
    });
}

void HttpContactFun::getRequestStatus(const QStringList &requestIdList)
{
    const HttpForm form{{QStringLiteral("requestIdList"), requestIdList.join(QLatin1Char(','))}};
    send(kRequestStatusRow, form, [this](const HttpResult &result) {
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
        int count = 0;
        bool exist = false;
        const Json::Value &data = result.data();
        if (result.succeeded() && readInt(data, "count", count) && readBool(data, "exist", exist))
            emit signal_getUserLabel(userId, count, exist);
        else
            emit signal_getUserLabel(userId, 0, false);
    });
}
