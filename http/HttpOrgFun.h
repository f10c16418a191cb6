#pragma once
// The organisation and contact-search requests: one level of the organisation
// tree (searchOrg), the path to a contact (locateOrg), the contact,
// organisation and room search (fuzzySearch) and the presence of many users
// (batchGetFriendsPresence). One object per call: the caller creates it,
// connects its signals and calls one method; the object sends the first three
// up to three times (after a time-out, a failed transfer, a 302 or a status
// they do not name), emits exactly one result signal and then releases itself.

#include <QMap>
#include <QString>
#include <QStringList>

#include "http/core/HttpRequestFrame.h"
#include "records/MucData.h"
#include "records/OrgElement.h"
#include "records/PresenceData.h"
#include "records/SearchUserData.h"

class HttpOrgFun : public HttpRequestFrame
{
    Q_OBJECT

public:
    explicit HttpOrgFun(QObject *parent = nullptr);
    ~HttpOrgFun() override;

    // The organisations and employees directly under orgId.
    void searchOrg(const QString &orgId, const QString &companyCode);
    // The organisation path that leads to a contact (bOrg false) or an organisation (bOrg true).
    void locateOrg(const QString &strFrdJid, bool bOrg);
    // Users, and organisations too when containOrg is 1; a re-send asks the same page again.
    void fuzzySearch(const QString &searchText, const int &containOrg, const int &pageNo, const int &pageSize);
    // The presence of the listed users (empty ids are left out).
    void batchGetFriendsPresence(QStringList userIds);

    // The Basic "Authorization" value of BasicAuthorization; no request sends it.
    [[deprecated("password-equivalent; no request may send it")]] static QString makeBasicAuthHeader(QString user,
                                                                                                    QString password);

signals:
    // A tree level was read; the list may be empty.
    void signal_searchOrgElements(const OrgElementList &orgElementList, const QString &strCompanyCode);
    // searchOrg failed: nStatusCode is the HTTP status (0 without an answer), or the
    // server's "code" when it refused the request.
    void searchOrgFail(QString strSearchOrgElementId, int nStatusCode);
    // The located organisation, then the tree under it in pre-order.
    void signal_locateOrgElements(const OrgElementList &orgElementList, QString strFrdJid);
    void signal_locateOrgFail(QString strFrdJid);
    // The server answered locateOrg with 204, 401 or 403.
    void signal_noLocate(int nStatusCode);
    // A search was read: the users, the reply's "count", the organisations and the room
    // (a default room when none was found).
    void signal_searchFinished(const SearchResponseData &searchResData, const int iOrgCount,
                               const OrgElementList &orgElementList, const MucData &roomInfo,
                               const QString strSearchText = QString());
    void signal_fuzzySearchFail(QString strSearchText);
    // The presences by user id; empty when the server knew none of them.
    void signal_batchReturnFriendPresence(QMap<QString, PresenceData> presenDataMap);
    // The batch presence request failed (any status but 200, no answer, a refusal).
    void signal_batchGetFriendsPresenceFail(QStringList userIds);

protected:
    void attemptTimedOut(int attempt) override;
    void attemptFailed(int attempt, const HttpResult &result) override;

private:
    // The lines of an answer that reaches the reply slot, and of a re-send.
    void noteAnswer(int status) const;
    void noteResend() const;
    // The lines of the answer the reader is handed (the last attempt's).
    void noteLastAnswer(const HttpResult &result) const;
    // Whether the request's table sends again (or, for the batch, logs) after that status.
    bool retriedAfter(int status) const;

    // The request under way: 0 searchOrg, 1 locateOrg, 2 fuzzySearch; the batch
    // leaves it at none.
    static constexpr int kNoRequest = -1;
    int m_nReqType = kNoRequest;
    QString m_strFrdJid;
    QString m_strSearchText;
    QString m_strOrgId;
    bool m_bIsOrg = false;
    QString m_strCompanyCode;
    QStringList m_batchUserIds;
};
