#pragma once
// Requests of the user's contacts: the company roster with its friend groups
// (endpoints under "/center/roster/") and outside friends, users of other
// companies, with their groups, friend requests and label count ("/center/friend/",
// "/center/label/"). The request façade creates one worker per request, calls one
// operation and connects the result signals; every call ends in exactly one of
// them (a batch add of an empty list in none), then the worker releases itself.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <json/forwards.h>

#include "http/core/HttpRequestFrame.h"
#include "records/ContactSearchData.h"
#include "records/GroupData.h"

class QNetworkAccessManager;

class HttpContactFun : public HttpRequestFrame
{
    Q_OBJECT

public:
    // Function types of the requests (m_funType), as the time-out line names them.
    enum FunType {
        FunGetGroupList = 0,
        FunNone = 1,
        FunCreateGroup = 2,
        FunChangeGroupName = 3,
        FunDeleteGroup = 4,
        FunAddFriend = 5,
        FunDeleteFriend = 6,
        FunMoveFriend = 7,
        FunChangeRemark = 8,
        FunBatchAddFriend = 9,
        FunSearchOutsideFriend = 10,
        FunAddOutsideFriend = 11,
        FunDeleteOutsideFriend = 12,
        FunGetOutsideFriendList = 13,
        FunConfirmOutsideFriend = 14,
    };

    // Server "code" -> business-error code ("pelto-friend-20011") of one request.
    using ErrorCodes = QList<QPair<int, QString>>;

    // The manager is not used: all traffic goes through the frame's sessions.
    explicit HttpContactFun(QObject *parent = nullptr, QNetworkAccessManager *manager = nullptr);
    ~HttpContactFun() override;

    // Roster and groups. bInnerGroup: true the company roster, false outside friends.
    void getGroupList(int nVersion);
    void createGroup(QString strGroupName, bool bInnerGroup);
    void changeGroupName(const QString &strGroupId, const QString &strNewName, bool bInnerGroup);
    void deleteGroup(const QString &strGroupId, bool bInnerGroup);
    void addFriend(QString strFriendUid, QString strRemarkName, QString strGroupId, QString strGroupName);
    // Ids are sent joined by "_", empty ids skipped (only empty ids go as an empty
    // value); an id holding "_" is refused with the whole request. An empty list
    // sends nothing and emits nothing.
    void batchAddFriend(QStringList listUserId, QString strGroupId, QString strGroupName);
    void deleteFriend(QString strFriendUid);
    void moveFriend(QString strFriendUid, QString strOldGroupId, QString strNewGroupId, bool bInnerGroup);
    // strFriendId names the friend in the result; strUserId is sent.
    void changeRemark(QString strFriendId, QString strRemarkName, QString strUserId);

    // Outside friends.
    void searchOutsideFriend(const QString &searchText);
    void addOutsideFriend(const QString &friendUserId, const QString &reason, const QString &groupId,
                          const QString &nickName);
    void confirmOutsideFriend(const QString &inviteRequestId, int status, const QString &groupId,
                              const QString &nickName, const QString &opResource);
    void deleteOutsideFriend(const QString &friendUserId, const QString &opResource);
    void getOutsideFriendList(int version);
    void getRequestStatus(const QStringList &requestIdList);
    void getUserLabel(const QString &userId);

    // Offered for callers that need the value; no request of this class sends it.
    static QString basicAuthValue(const QString &strUserName, const QString &strPassword);

    // Reply readers, also used by the fuzz target. Each returns false when a value
    // has a type that cannot be read as what the reader expects.
    // A group list's "data": the roster's ("rosterGroups", "itemCount", "rosterItems")
    // or the outside friends' ("friendGroups", "friendCount", "friendItems").
    static bool readGroupList(const Json::Value &data, bool bInnerGroup, GroupInfoList &groups, int &nVersion);
    // A request-status reply's "data" array: requestId -> status, a later entry wins.
    static bool readRequestStatuses(const Json::Value &data, QMap<QString, int> &mapData);
    // A search reply's "data"."dataList" array.
    static bool readSearchRows(const Json::Value &dataList, QList<ContactSearchData> &rows);
    // The ids of batchAddFriend joined by "_", empty ids skipped.
    static QString joinBatchIds(const QStringList &listUserId);

    int funType() const { return m_funType; }

signals:
    // nStatusCode of a failure: the HTTP status that ended the request (200 when the
    // server refused or answered what cannot be read), 0 without an answer.
    void signal_GroupList(const GroupInfoList &grouplist, int nVersion);
    void signal_getGroupFail(int nStatusCode);
    void signal_groupCreated(bool bSuccess, const QString &groupname, const QString &groupid, bool bInnerGroup,
                             int nStatusCode);
    void signal_groupNameChanged(bool bSuccess, const QString &strGroupNameId, const QString &groupname,
                                 bool bInnerGroup, int nStatusCode);
    void signal_groupDeleted(bool bSuccess, const QString &strGroupId, bool bInnerGroup, int nStatusCode);
    void signal_friendAdded(const QString &frdjid, const QString &remarkname, const QString &groupid,
                            const QString &strGroupName, bool bInnerFriend);
    void signal_addFriendFail(const QString &frdjid, const QString &remarkname, const QString &groupid,
                              const QString &strGroupName, int nStatusCode);
    void signal_friendDeleted(const QString &frdjid);
    void signal_delFriendFail(const QString &frdjid, int nStatusCode);
    void signal_friendMoved(bool bSuccess, const QString &frdjid, const QString &oldgroupId,
                            const QString &newgroupId, bool bInnerGroup, int nStatusCode);
    void signal_remarkNameChanged(const QString &frdjid, const QString &remarkname);
    void signal_changeRemarkNameFail(const QString &frdjid, const QString &remarkname, int nStatusCode);
    void signal_friendBatchAdded(const QStringList &userIdToAdd, const QString &groupid, const QString &strGroupName);
    void signal_batchAddFriendFail(const QStringList &userIdToAdd, const QString &groupid,
                                   const QString &strGroupName, int nStatusCode);
    // nErrorCode / nCode: the server's "code", -1 when the request got no readable answer.
    void signal_searchOutsideFriend(const QList<ContactSearchData> &searchData, bool bSuccess, int nErrorCode);
    void signal_addOutsideFriend(const QString &strUid, bool bSuccess, int nCode);
    void signal_deleteOutsideFriend(const QString &strUid, bool bSuccess);
    void signal_getOutsideFriendList(const GroupInfoList &grouplist, int nVersion, bool bSuccess);
    // On success nConfirmStatus is the status sent plus one.
    void signal_confirmOutsideFriend(const QString &strInviteRequestId, int nConfirmStatus, bool bSuccess, int nCode);
    void signal_getRequestStatus(bool bSuccess, const QMap<QString, int> &mapData);
    void signal_getUserLabel(const QString &strFrdUid, int nCount, bool bExist);

protected:
    void attemptTimedOut(int attempt) override;
    void attemptFailed(int attempt, const HttpResult &result) override;

private:
    // The status a failed roster request reports.
    static int failureStatus(const HttpResult &result);
    // The server's "code" an outside-friend failure reports: -1 without a readable answer.
    static int failureCode(const HttpResult &result);
    // The reply slot saw a failure: a failing status, or a reply that ended
    // without an answer (the session's abort included); not the worker's own
    // time-out, which fires while the request still waits.
    static bool failedInTransport(const HttpResult &result);
    static void logGroupListStatus(int status);
    // "networkerror=" with the reply's error text, for an outside-friend reply not received.
    static void logNotReceived(const char *request, const HttpResult &result);
    // Members read the way jsoncpp converts them; false where its conversion would
    // fail (a member of something that is not an object, or of a type it cannot
    // convert). A missing member gives empty text, 0 or false.
    static bool readText(const Json::Value &object, const char *key, QString &text);
    static bool readInt(const Json::Value &object, const char *key, int &value);
    static bool readBool(const Json::Value &object, const char *key, bool &value);
    // A member that is an array or missing; false for any other value.
    static bool readArray(const Json::Value &object, const char *key, const Json::Value *&array);

    int m_funType = FunNone;
};
