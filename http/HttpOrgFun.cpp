#include "http/HttpOrgFun.h"

#include "common/CommonFun.h"
#include "common/LogRedaction.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "env/UserConfig.h"
#include "http/HttpOrgReplyParser.h"
#include "http/core/BasicAuthorization.h"

namespace {

// Sends of a request that is tried again, the first one included.
constexpr int kSends = 3;

// What the four requests share: every answer files an HTTP record, 302 asks
// the sign-on holder for a new auth id and 480 tells it the login expired; the
// object's own time-out files "Http请求超时!" with 103. The class writes its
// own lines; the frame writes none.
HttpRequestRow orgRequest(const char *name, QString (*url)())
{
    return HttpRequestRow(name, url)
        .filingRecords()
        .callingSignOn(302, HttpSignOnCall::RefreshAuthId)
        .callingSignOn(480, HttpSignOnCall::UserOverdue)
        .recordingOwnTimeout(QString::fromLatin1(HttpRequestRow::kTimeoutCode));
}

// The tree, locate and search requests are tried again after a time-out (either
// road), a failed transfer, a 302 and every status their table does not name,
// up to three sends in all; 480 ends them.
HttpRequestRow retriedOrgRequest(const char *name, QString (*url)())
{
    return orgRequest(name, url)
        .resentAfter(kResendAfterNoAnswer, kSends - 1)
        .route(302, HttpPath::Resend)
        .route(480, HttpPath::Fail)
        .route(HttpRequestRow::kOtherStatus, HttpPath::Resend);
}

// The tree replies (up to tens of megabytes) are read from their text, the envelope too.
const HttpRequestRow kSearchOrg = retriedOrgRequest("HttpOrgFun::searchOrg", &ServerUrls::getUrlOrganizationGetOrgAndEmp)
                                      .withUserAgent()
                                      .withEnvelopeParser(&HttpOrgReplyParser::readTreeEnvelope)
                                      .withReplyLimit(HttpRequestRow::kLargeReplyLimit)
                                      .route(401, HttpPath::Fail)
                                      .route(403, HttpPath::Fail)
                                      .monitor(QStringLiteral("org"), QStringLiteral("Organizationtree"))
                                      .serverErrorCode(10006, QStringLiteral("pelto-org-20001"))
                                      .statusErrorCode(403, QStringLiteral("pelto-org-20002"));

const HttpRequestRow kLocateOrg = retriedOrgRequest("HttpOrgFun::locateOrg", &ServerUrls::getUrlOrganizationGetPCLocation)
                                      .withUserAgent()
                                      .withEnvelopeParser(&HttpOrgReplyParser::readTreeEnvelope)
                                      .withReplyLimit(HttpRequestRow::kLargeReplyLimit)
                                      .route(204, HttpPath::Fail)
                                      .route(401, HttpPath::Fail)
                                      .route(403, HttpPath::Fail)
                                      .monitor(QStringLiteral("org"), QStringLiteral("Organizationtree"))
                                      .serverErrorCode(10001, QStringLiteral("pelto-org-20003"))
                                      .serverErrorCode(10002, QStringLiteral("pelto-org-20004"))
                                      .serverErrorCode(10006, QStringLiteral("pelto-org-20005"))
                                      .serverErrorCode(10007, QStringLiteral("pelto-org-20006"))
                                      .serverErrorCode(20001, QStringLiteral("pelto-org-20007"))
                                      .serverErrorCode(20002, QStringLiteral("pelto-org-20008"))
                                      .statusErrorCode(403, QStringLiteral("pelto-org-20009"));

const HttpRequestRow kFuzzySearch = retriedOrgRequest("HttpOrgFun::fuzzySearch", &ServerUrls::getUrlUserSearch)
                                        .monitor(QStringLiteral("search"), QStringLiteral("Searchforacontactororganization"))
                                        .serverErrorCode(-1215, QStringLiteral("pelto-search-20001"))
                                        .serverErrorCode(-1216, QStringLiteral("pelto-search-20002"))
                                        .serverErrorCode(-1217, QStringLiteral("pelto-search-20003"));

// Sent once: every answer but 200 ends it, and so does its own time-out.
const HttpRequestRow kBatchPresence =
    orgRequest("HttpOrgFun::batchGetFriendsPresence", &ServerUrls::getUrlUserBatchGetPresences).withUserAgent();

const HttpRequestRow &rowOf(int requestType)
{
    switch (requestType) {
    case 0: return kSearchOrg;
    case 1: return kLocateOrg;
    case 2: return kFuzzySearch;
    default: break;
    }
    return kBatchPresence;
}

// "HttpOrgFun::searchOrg() url=getOrgAndEmp.do", the start of the request's lines.
QString lineHead(const HttpRequestRow &row)
{
    return QString::fromLatin1(row.name) + QStringLiteral("() url=") + LogRedaction::lastPathSegment(row.url());
}

// The status the table reads an answer by: 0 for a transfer that failed, also after a good status.
int answerStatus(const HttpResult &result)
{
    if (result.outcome == HttpResult::LoginExpired)
        return 480;
    if (result.networkError != 0 && result.status >= 200 && result.status < 300)
        return 0;
    return result.status;
}

// The status a failure signal carries: the HTTP status, 0 without an answer,
// the server's code when it refused.
int failureStatus(const HttpResult &result)
{
    switch (result.outcome) {
    case HttpResult::ServerError:
        return result.code;
    case HttpResult::LoginExpired:
        return 480;
    case HttpResult::NetworkError:
    case HttpResult::TimedOut:
    case HttpResult::Refused:
        return 0;
    case HttpResult::Success:
    case HttpResult::BadReply:
    case HttpResult::HttpError:
        break;
    }
    return result.status;
}

QString userFolder()
{
    const UserConfig *config = CommonFun::getUserConfig();
    return config ? config->userFolder : QString();
}

} // namespace

HttpOrgFun::HttpOrgFun(QObject *parent)
    : HttpRequestFrame(parent)
{
}

HttpOrgFun::~HttpOrgFun() = default;

void HttpOrgFun::searchOrg(const QString &orgId, const QString &companyCode)
{
    m_nReqType = 0;
    m_strCompanyCode = companyCode;
    m_strOrgId = orgId;
    send(kSearchOrg, HttpForm{{"orgId", orgId}}, [this](const HttpResult &result) {
        noteLastAnswer(result);
        if (result.succeeded()) {
            emit signal_searchOrgElements(HttpOrgReplyParser::parseSearchOrg(result.body), m_strCompanyCode);
            return;
        }
        emit searchOrgFail(m_strOrgId, failureStatus(result));
    });
}

void HttpOrgFun::locateOrg(const QString &strFrdJid, bool bOrg)
{
    LOG_DEBUG << "enter HttpOrgFun::locateOrg-strFrdJid:" << strFrdJid;
    m_nReqType = 1;
    m_bIsOrg = bOrg;
    m_strFrdJid = strFrdJid;
    const HttpForm form{{"empId", strFrdJid}, {"type", bOrg ? QStringLiteral("ORG") : QStringLiteral("EMP")}};
    send(kLocateOrg, form, [this](const HttpResult &result) {
        noteLastAnswer(result);
        if (result.succeeded()) {
            OrgElementList list;
            if (HttpOrgReplyParser::parseLocateOrg(result.body, list)) {
                emit signal_locateOrgElements(list, m_strFrdJid);
                return;
            }
        } else if (result.outcome == HttpResult::HttpError
                   && (result.status == 204 || result.status == 401 || result.status == 403)) {
            emit signal_noLocate(result.status);
            return;
        }
        emit signal_locateOrgFail(m_strFrdJid);
    });
    LOG_DEBUG << "exit HttpOrgFun::locateOrg-strFrdJid:" << strFrdJid;
}

void HttpOrgFun::fuzzySearch(const QString &searchText, const int &containOrg, const int &pageNo, const int &pageSize)
{
    m_nReqType = 2;
    m_strSearchText = searchText;
    HttpForm form{{"searchText", searchText}};
    form.add(QStringLiteral("containOrg"), containOrg == 1 ? "true" : "false");
    form.add(QStringLiteral("pageNo"), pageNo);
    form.add(QStringLiteral("pageSize"), pageSize);
    send(kFuzzySearch, form, [this](const HttpResult &result) {
        noteLastAnswer(result);
        if (result.succeeded()) {
            const HttpOrgReplyParser::SearchResult found =
                HttpOrgReplyParser::parseFuzzySearch(result.root, CommonFun::getMyCompanyCode(), userFolder());
            emit signal_searchFinished(found.users, found.count, found.orgs, found.room, m_strSearchText);
            return;
        }
        // Only a reply that is no JSON object, as a capped excerpt with its values masked.
        if (result.outcome == HttpResult::BadReply && result.root.isNull())
            LOG_ERROR << "HttpOrgFun::fuzzySearch() was error,json format error. result="
                      << LogRedaction::replyExcerpt(result.body);
        emit signal_fuzzySearchFail(m_strSearchText);
    });
}

void HttpOrgFun::batchGetFriendsPresence(QStringList userIds)
{
    userIds.removeAll(QString());
    m_batchUserIds = userIds;
    send(kBatchPresence, HttpForm{{"userIds", userIds.join(QLatin1Char(','))}}, [this](const HttpResult &result) {
        noteLastAnswer(result);
        if (result.succeeded()) {
            emit signal_batchReturnFriendPresence(HttpOrgReplyParser::parseBatchPresence(result.root));
            return;
        }
        emit signal_batchGetFriendsPresenceFail(m_batchUserIds);
    });
}

bool HttpOrgFun::retriedAfter(int status) const
{
    if (m_nReqType == kNoRequest)
        return status != 200;
    const HttpRequestRow &row = rowOf(m_nReqType);
    if (status == HttpRequestRow::kNetworkError)
        return row.resendsAfter(kResendAfterNetworkError);
    return HttpRequestFrame::routeFor(row, status) == HttpPath::Resend;
}

void HttpOrgFun::noteAnswer(int status) const
{
    if (m_nReqType == 1)
        LOG_DEBUG << "HttpOrgFun::slot_locateOrg-nStatusCode:" << status;
    if (retriedAfter(status))
        LOG_ERROR << lineHead(rowOf(m_nReqType)) << " http error,errorCode=" << status;
}

void HttpOrgFun::noteResend() const
{
    // A re-send goes through locateOrg again.
    if (m_nReqType == 1) {
        LOG_DEBUG << "enter HttpOrgFun::locateOrg-strFrdJid:" << m_strFrdJid;
        LOG_DEBUG << "exit HttpOrgFun::locateOrg-strFrdJid:" << m_strFrdJid;
    }
}

void HttpOrgFun::noteLastAnswer(const HttpResult &result) const
{
    switch (result.outcome) {
    case HttpResult::Success:
    case HttpResult::ServerError:
    case HttpResult::BadReply:
    case HttpResult::HttpError:
    case HttpResult::LoginExpired:
    case HttpResult::NetworkError:
        noteAnswer(answerStatus(result));
        break;
    case HttpResult::TimedOut: // noted when it timed out
    case HttpResult::Refused:  // nothing was sent
        break;
    }
}

void HttpOrgFun::attemptTimedOut(int attempt)
{
    // The session's abort reaches the reply slot as an answer without status;
    // the object's own timer fires without one.
    if (!firedByOwnTimer())
        noteAnswer(HttpRequestRow::kNetworkError);
    else
        LOG_WARN << lineHead(rowOf(m_nReqType)) << " time out";
    if (m_nReqType != kNoRequest && attempt < kSends)
        noteResend();
}

void HttpOrgFun::attemptFailed(int, const HttpResult &result)
{
    noteAnswer(answerStatus(result));
    noteResend();
}

QString HttpOrgFun::makeBasicAuthHeader(QString user, QString password)
{
    return BasicAuthorization::basicAuthValue(user, password);
}
