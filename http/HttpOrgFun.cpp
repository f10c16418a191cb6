#include "http/HttpOrgFun.h"

#include "common/CommonFun.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "env/UserConfig.h"
#include "http/HttpOrgReplyParser.h"
#include "http/core/BasicAuthorization.h"

namespace {

// Every status not named is tried again, up to three sends in all. The tree
// replies (up to tens of megabytes) are read from their text, the envelope too.
HttpRequestRow orgRow(const char *name, QString (*url)())
{
    return HttpRequestRow::conventional(name, url).logging(kEnvelopeLines | kFailureLines | kTimeoutLine).recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
        .resentAfter(kResendAfterNoAnswer, 2)
        .route(302, HttpPath::Resend)
        .route(480, HttpPath::Fail)
        .route(HttpRequestRow::kOtherStatus, HttpPath::Resend);
}

const HttpRequestRow kSearchOrg = orgRow("HttpOrgFun::searchOrg", &ServerUrls::getUrlOrganizationGetOrgAndEmp)
                                      .withUserAgent()
                                      .withEnvelopeParser(&HttpOrgReplyParser::readTreeEnvelope)
                                      .withReplyLimit(HttpRequestRow::kLargeReplyLimit)
                                      .route(401, HttpPath::Fail)
                                      .route(403, HttpPath::Fail)
                                      .monitor(QStringLiteral("org"), QStringLiteral("Organizationtree"))
                                      .serverErrorCode(10006, QStringLiteral("pelto-org-20001"))
                                      .statusErrorCode(403, QStringLiteral("pelto-org-20002"));

const HttpRequestRow kLocateOrg = orgRow("HttpOrgFun::locateOrg", &ServerUrls::getUrlOrganizationGetPCLocation)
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

const HttpRequestRow kFuzzySearch = orgRow("HttpOrgFun::fuzzySearch", &ServerUrls::getUrlUserSearch)
                                        .monitor(QStringLiteral("search"), QStringLiteral("Searchforacontactororganization"))
                                        .serverErrorCode(-1215, QStringLiteral("pelto-search-20001"))
                                        .serverErrorCode(-1216, QStringLiteral("pelto-search-20002"))
                                        .serverErrorCode(-1217, QStringLiteral("pelto-search-20003"));

// Sent once: every answer but 200 ends it.
const HttpRequestRow kBatchPresence = HttpRequestRow::conventional("HttpOrgFun::batchGetFriendsPresence",
                                                     &ServerUrls::getUrlUserBatchGetPresences).logging(kEnvelopeLines | kFailureLines | kTimeoutLine).recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
                                          .withUserAgent();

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
    m_strCompanyCode = companyCode;
    m_strOrgId = orgId;
    send(kSearchOrg, HttpForm{{"orgId", orgId}}, [this](const HttpResult &result) {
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
    m_bIsOrg = bOrg;
    m_strFrdJid = strFrdJid;
    const HttpForm form{{"empId", strFrdJid}, {"type", bOrg ? QStringLiteral("ORG") : QStringLiteral("EMP")}};
    send(kLocateOrg, form, [this](const HttpResult &result) {
        LOG_DEBUG << "HttpOrgFun::slot_locateOrg-nStatusCode:" << result.status;
        if (result.succeeded()) {
            OrgElementList list;
            if (HttpOrgReplyParser::parseLocateOrg(result.body, list)) {
                emit signal_locateOrgElements(list, m_strFrdJid);
                return;
            }
            LOG_ERROR << "HttpOrgFun::locateOrg() the reply names no location";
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
    m_strSearchText = searchText;
    HttpForm form{{"searchText", searchText}};
    form.add(QStringLiteral("containOrg"), containOrg == 1 ? "true" : "false");
    form.add(QStringLiteral("pageNo"), pageNo);
    form.add(QStringLiteral("pageSize"), pageSize);
    send(kFuzzySearch, form, [this](const HttpResult &result) {
        if (result.succeeded()) {
            const HttpOrgReplyParser::SearchResult found =
                HttpOrgReplyParser::parseFuzzySearch(result.root, CommonFun::getMyCompanyCode(), userFolder());
            emit signal_searchFinished(found.users, found.count, found.orgs, found.room, m_strSearchText);
            return;
        }
        if (result.outcome == HttpResult::BadReply)
            LOG_ERROR << "HttpOrgFun::fuzzySearch() was error,json format error. result=(not shown)";
        emit signal_fuzzySearchFail(m_strSearchText);
    });
}

void HttpOrgFun::batchGetFriendsPresence(QStringList userIds)
{
    userIds.removeAll(QString());
    m_batchUserIds = userIds;
    send(kBatchPresence, HttpForm{{"userIds", userIds.join(QLatin1Char(','))}}, [this](const HttpResult &result) {
        if (result.succeeded()) {
            emit signal_batchReturnFriendPresence(HttpOrgReplyParser::parseBatchPresence(result.root));
            return;
        }
        emit signal_batchGetFriendsPresenceFail(m_batchUserIds);
    });
}

QString HttpOrgFun::makeBasicAuthHeader(QString user, QString password)
{
    return BasicAuthorization::basicAuthValue(user, password);
}
