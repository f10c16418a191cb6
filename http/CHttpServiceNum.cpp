#include "http/CHttpServiceNum.h"

#include <QUrl>

#include <json/json.h>

#include "common/SafeJson.h"
#include "env/ServerUrls.h"
#include "http/core/HttpForm.h"

const QString CHttpServiceNum::kNoServerCode = QStringLiteral("99999");

namespace {

const QString kIsrvError = QStringLiteral("pelto-isrv-20001");
// The server's answer to a list request whose data did not change.
constexpr int kCodeUnchanged = 4;

// What every service-number request shares: "PcClient", the monitor names, an
// HTTP record for every answer, 302 asks the sign-on holder for a new auth id
// and 480 tells it the login expired. Nothing is re-sent and no line is
// written. The worker's own timer only stops itself and leaves the request to
// the session's abort, so when it fires first the request ends as that abort would.
HttpRequestRow isrvRequest(const char *name, QString (*url)(), HttpContentType type)
{
    return HttpRequestRow(name, url)
        .withContentType(type)
        .withUserAgent()
        .monitor(QStringLiteral("isrv"), QStringLiteral("Servicenumber"))
        .filingRecords()
        .callingSignOn(302, HttpSignOnCall::RefreshAuthId)
        .callingSignOn(480, HttpSignOnCall::UserOverdue)
        .ownTimeoutAsAbort();
}

// A refusal puts the server's code and why into the HTTP record and files a business error.
HttpRequestRow isrvRefusable(const char *name, QString (*url)(), HttpContentType type)
{
    return isrvRequest(name, url, type).recordingRefusals().serverErrorCode(HttpRequestRow::kAnyCode, kIsrvError);
}

// An empty code is refused without a line.
const HttpRequestRow kCancelSubRow = isrvRefusable("CHttpServiceNum::cancelSubServiceNum", &ServerUrls::getUrlIappUnsubApp,
                                                   HttpContentType::FormUtf8Semicolon)
                                         .changesState()
                                         .refusingCallsSilently();
const HttpRequestRow kSubRow = isrvRefusable("CHttpServiceNum::subServiceNum", &ServerUrls::getUrlIappSubApp,
                                             HttpContentType::FormUtf8Semicolon)
                                   .changesState()
                                   .refusingCallsSilently();
const HttpRequestRow kMyServiceNumRow = isrvRefusable("CHttpServiceNum::getMyServiceNum", &ServerUrls::getUrlIsrvMyIsrv,
                                                      HttpContentType::Form)
                                            .recordingNothingFor(kCodeUnchanged);
const HttpRequestRow kInfoRow = isrvRefusable("CHttpServiceNum::getServiceNumInfo", &ServerUrls::getUrlIsrvGetIsrvInfo,
                                              HttpContentType::Form);
const HttpRequestRow kInfoListRow = isrvRefusable("CHttpServiceNum::getServiceNumInfoList",
                                                  &ServerUrls::getUrlIsrvGetIsrvByCodes, HttpContentType::Form);
const HttpRequestRow kSearchRow = isrvRefusable("CHttpServiceNum::searchServiceNum", &ServerUrls::getUrlIsrvListIsrv,
                                                HttpContentType::Form)
                                      .recordingNothingFor(kCodeUnchanged);
// Every "code" is an answer read by the confirmation table (a missing one reads 0).
const HttpRequestRow kConfirmRow = isrvRequest("CHttpServiceNum::confirmApply",
                                               &ServerUrls::getUrlIsrvApplymsgConfirmApply, HttpContentType::Form)
                                       .changesState()
                                       .withCodeReader(&HttpRequestFrame::codeAbsentIsZero);
// A refusal files a business error and leaves the HTTP record as it is; a missing "code" reads 0.
const HttpRequestRow kQueryStatusRow = isrvRequest("CHttpServiceNum::queryApplyStatus",
                                                   &ServerUrls::getUrlIsrvApplymsgQueryApplyStatus,
                                                   HttpContentType::FormUtf8Semicolon)
                                           .withCodeReader(&HttpRequestFrame::codeAbsentIsZero)
                                           .serverErrorCode(HttpRequestRow::kAnyCode, kIsrvError);
// Judged by its status alone; a 302 is any other failing status.
const HttpRequestRow kMessageRow = isrvRequest("CHttpServiceNum::getServiceNumMessage", nullptr, HttpContentType::Form)
                                       .withoutSignOnCall(302)
                                       .changesState()
                                       .withoutJson();

// Confirmation outcomes beside those read from the reply.
constexpr int kRetUnread = 3;
constexpr int kRetHttpFailure = 6;

bool isEmptyData(const Json::Value &data)
{
    return data.isNull() || ((data.isArray() || data.isObject()) && data.empty());
}

// Server numbering of an application status -> the client's.
QString clientApplyStatus(const QString &serverValue)
{
    static const QMap<QString, QString> kTable{{QStringLiteral("0"), QStringLiteral("3")},
                                               {QStringLiteral("1"), QStringLiteral("0")},
                                               {QStringLiteral("2"), QStringLiteral("1")},
                                               {QStringLiteral("3"), QStringLiteral("2")},
                                               {QStringLiteral("4"), QStringLiteral("4")}};
    return kTable.value(serverValue, QStringLiteral("3"));
}

} // namespace

CHttpServiceNum::CHttpServiceNum(QObject *parent)
    : HttpRequestFrame(parent)
{
}

CHttpServiceNum::~CHttpServiceNum() = default;

bool CHttpServiceNum::readServiceNumList(const Json::Value &data, QList<CServiceNumData> &list)
{
    if (data.isNull())
        return true;
    if (!data.isArray())
        return false;
    const int count = SafeJson::arraySize(data);
    for (int i = 0; i < count; ++i) {
        CServiceNumData service;
        if (service.fromJson(SafeJson::element(data, i)))
            list.append(service);
    }
    return true;
}

int CHttpServiceNum::confirmRetCode(const QString &strStatus, int nCode, bool bServerStatus)
{
    if (bServerStatus)
        return strStatus.toInt();
    const bool accepted = nCode == 0 || nCode == 1;
    if (strStatus == QLatin1String("1") && accepted)
        return 0;
    if (strStatus == QLatin1String("2") && accepted)
        return 1;
    if (nCode == 2)
        return 2;
    return kRetUnread;
}

bool CHttpServiceNum::readApplyStatuses(const Json::Value &data, bool bServerStatus, QMap<QString, QString> &map)
{
    if (data.isNull())
        return true;
    if (!data.isObject())
        return false;
    for (const std::string &key : data.getMemberNames()) {
        const Json::Value &value = SafeJson::member(data, key);
        if (!value.isString() && !value.isIntegral())
            continue;
        const QString text = SafeJson::asText(value);
        map.insert(QString::fromStdString(key), bServerStatus ? text : clientApplyStatus(text));
    }
    return true;
}

void CHttpServiceNum::sendSubscription(const HttpRequestRow &row, bool bSubscribe, const QString &strCode,
                                       const QString &strGroupID)
{
    m_strCode = strCode;
    m_strGroupID = strGroupID;
    auto reader = [this, bSubscribe](const HttpResult &result) {
        switch (result.outcome) {
        case HttpResult::Success:
            emitSubscription(bSubscribe, true, QString::number(result.code));
            break;
        case HttpResult::ServerError:
            emitSubscription(bSubscribe, false, QString::number(result.code));
            break;
        case HttpResult::BadReply:
            reportBusinessError(result, kIsrvError);
            emitSubscription(bSubscribe, false, kNoServerCode);
            break;
        default:
            emitSubscription(bSubscribe, false, kNoServerCode);
            break;
        }
    };
    if (strCode.isEmpty()) {
        refuse(row, reader, QStringLiteral("empty service-number code"));
        return;
    }
    HttpForm form{{QStringLiteral("appCode"), strCode}};
    if (!strGroupID.isEmpty())
        form.add(QStringLiteral("groupId"), strGroupID);
    send(row, form, reader);
}

void CHttpServiceNum::emitSubscription(bool bSubscribe, bool bSuccess, const QString &strErrorCode)
{
    if (bSubscribe)
        emit signal_subServiceNum(m_strCode, m_strGroupID, bSuccess, strErrorCode);
    else
        emit signal_cancelSubServiceNum(m_strCode, m_strGroupID, bSuccess);
}

void CHttpServiceNum::cancelSubServiceNum(const QString &strCode, const QString &strGroupID)
{
    sendSubscription(kCancelSubRow, false, strCode, strGroupID);
}

void CHttpServiceNum::subServiceNum(const QString &strCode, const QString &strGroupID)
{
    sendSubscription(kSubRow, true, strCode, strGroupID);
}

void CHttpServiceNum::getMyServiceNum(QString strVersion)
{
    send(kMyServiceNumRow, HttpForm{{QStringLiteral("version"), strVersion}}, [this](const HttpResult &result) {
        QList<CServiceNumData> list;
        if (result.succeeded() && readServiceNumList(result.data(), list)) {
            emit signal_myServiceNums(list, SafeJson::getText(result.root, "version"), true);
            return;
        }
        emit signal_myServiceNums(QList<CServiceNumData>(), QString(), false);
    });
}

void CHttpServiceNum::getServiceNumInfo(const QString &strCode, const QString &strVersion)
{
    HttpForm form{{QStringLiteral("code"), strCode}};
    if (!strVersion.isEmpty())
        form.add(QStringLiteral("version"), strVersion);
    send(kInfoRow, form, [this](const HttpResult &result) {
        CServiceNumData service;
        if (!result.succeeded()) {
            emit signal_getServiceNumInfo(service, false);
            return;
        }
        const Json::Value &data = result.data();
        if (isEmptyData(data)) {
            emit signal_getServiceNumInfo(service, true);
            return;
        }
        const bool read = service.fromJson(data);
        emit signal_getServiceNumInfo(read ? service : CServiceNumData(), read);
    });
}

void CHttpServiceNum::getServiceNumInfoList(const QStringList &listCodes, const QStringList &listVersions)
{
    HttpForm form{{QStringLiteral("codes"), listCodes.join(QLatin1Char(','))}};
    if (!listVersions.isEmpty())
        form.add(QStringLiteral("versions"), listVersions.join(QLatin1Char(',')));
    send(kInfoListRow, form, [this](const HttpResult &result) {
        QList<CServiceNumData> list;
        const bool read = result.succeeded() && readServiceNumList(result.data(), list);
        emit signal_getServiceNumInfoList(read ? list : QList<CServiceNumData>(), read);
    });
}

void CHttpServiceNum::searchServiceNum(const QString &strName, const QString &strVersion, const QString &strGroupID)
{
    m_strName = strName;
    m_strGroupID = strGroupID;
    HttpForm form;
    if (!strName.isEmpty())
        form.add(QStringLiteral("name"), strName);
    if (!strVersion.isEmpty())
        form.add(QStringLiteral("version"), strVersion);
    if (!strGroupID.isEmpty())
        form.add(QStringLiteral("groupId"), strGroupID);
    send(kSearchRow, form, [this](const HttpResult &result) {
        QList<CServiceNumData> list;
        if (result.succeeded() && readServiceNumList(result.data(), list)) {
            if (!m_strGroupID.isEmpty()) {
                for (CServiceNumData &service : list)
                    service.subType = 0;
            }
            emit signal_searchServiceNum(m_strName, SafeJson::getText(result.root, "version"), m_strGroupID, list,
                                         true);
            return;
        }
        emit signal_searchServiceNum(m_strName, QString(), m_strGroupID, QList<CServiceNumData>(), false);
    });
}

void CHttpServiceNum::confirmApply(const QString &strServiceNumCode, const QString &strReqId, const QString &strSeqId,
                                   const QString &strStatus, bool bServerStatus)
{
    m_strCode = strServiceNumCode;
    m_strReqId = strReqId;
    m_strSeqId = strSeqId;
    m_strStatus = strStatus;
    m_bServerStatus = bServerStatus;
    const HttpForm form{{QStringLiteral("reqId"), strReqId},
                        {QStringLiteral("seqId"), strSeqId},
                        {QStringLiteral("status"), strStatus}};
    send(kConfirmRow, form, [this](const HttpResult &result) {
        bool read = false;
        int retCode = kRetHttpFailure;
        switch (result.outcome) {
        case HttpResult::Success:
        case HttpResult::ServerError:
            read = true;
            retCode = confirmRetCode(m_strStatus, result.code, m_bServerStatus);
            break;
        case HttpResult::BadReply:
            reportBusinessError(result, kIsrvError);
            retCode = kRetUnread;
            break;
        case HttpResult::LoginExpired:
            retCode = kRetUnread;
            break;
        case HttpResult::HttpError:
            retCode = result.status == 302 ? kRetUnread : kRetHttpFailure;
            break;
        default:
            break;
        }
        emit signal_confirmApplyFinish(read, m_strCode, m_strReqId, m_strSeqId, retCode);
    });
}

void CHttpServiceNum::queryApplyStatus(const QString &strServiceNumCode, QStringList listRequestIds, bool bServerStatus)
{
    m_strCode = strServiceNumCode;
    m_bServerStatus = bServerStatus;
    const HttpForm form{{QStringLiteral("requestIdList"), listRequestIds.join(QLatin1Char('&'))}};
    send(kQueryStatusRow, form, [this](const HttpResult &result) {
        QMap<QString, QString> map;
        const bool read = result.succeeded() && readApplyStatuses(result.data(), m_bServerStatus, map);
        emit signal_queryApplyStatusFinish(read, m_strCode, read ? map : QMap<QString, QString>());
    });
}

void CHttpServiceNum::getServiceNumMessage(const QString &strUrl)
{
    auto reader = [this](const HttpResult &result) {
        if (result.outcome != HttpResult::Success && result.outcome != HttpResult::LoginExpired
            && result.outcome != HttpResult::Refused)
            reportBusinessError(result, kIsrvError);
        emit signal_getServiceNumMessageFinished(result.succeeded());
    };
    const QUrl url(strUrl, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        refuse(kMessageRow, reader, QStringLiteral("the message URL is not an http(s) URL"));
        return;
    }
    send(kMessageRow, HttpForm(), reader, strUrl);
}
