#include "http/HttpOpenPlatForm.h"

#include "common/LogRedaction.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"

namespace {

const QString kServerErrorCode = QStringLiteral("pelto-sysMsg-20001");

// What both calls share. Every answer files its HTTP record before it is read
// (so a refusal puts no code into it), without error code or text; 200 to 300 are answers, every status
// above, a network error and the session's abort are transport failures (302
// and 480 too: the sign-on holder is not told); the object's own time-out files
// "103" and sends the request again, four posts in all. A text that is no JSON
// writes "JsonString prase error!"; the class writes its other lines.
HttpRequestRow sysMsgRow(const char *name, QString (*url)())
{
    return HttpRequestRow(name, url)
        .withContentType(HttpContentType::FormUtf8)
        .withUserAgent()
        .filingRecords()
        .withoutAnswerErrorInRecord()
        .route(201, 300, HttpPath::ReadEnvelope)
        .withCodeReader(&HttpRequestFrame::codeAbsentIsZero)
        .recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
        .resentAfter(kResendAfterOwnTimeout, 3)
        .logging(kParseErrorLine)
        .monitor(QStringLiteral("sysMsg"), QStringLiteral("Systemmessagerelatedinterface"));
}

// Agreeing or cancelling is applied by the server: never posted twice. Its
// codes are read by the reply, none of them is a refusal.
const HttpRequestRow kConfirm = sysMsgRow("HttpOpenPlatForm::confirmApply", &ServerUrls::getUrlSysmsgComfirmApply)
                                    .changesState()
                                    .withoutCodeCheck();
const HttpRequestRow kStatus = sysMsgRow("HttpOpenPlatForm::getAuthRequestStatus",
                                         &ServerUrls::getUrlSysmsgQuerySysMsgStatus);

const QString kStatusFailed = QStringLiteral("2");
const QString kStatusExpired = QStringLiteral("3");

enum FunType { StatusQuery = 0, Confirm = 1 };

// No answer to read: a network error, the session's abort, a status above 300.
bool transportFailed(const HttpResult &result)
{
    switch (result.outcome) {
    case HttpResult::HttpError:
    case HttpResult::NetworkError:
    case HttpResult::LoginExpired:
        return true;
    case HttpResult::TimedOut:
        return !result.endedByOwnTimer();
    default:
        return false;
    }
}

} // namespace

HttpOpenPlatForm::HttpOpenPlatForm(QObject *parent)
    : HttpRequestFrame(parent)
{
}

void HttpOpenPlatForm::confirmApply(const QString &reqId, const QString &seqId, const QString &type,
                                    const QString &status)
{
    m_funType = Confirm;
    send(kConfirm, HttpForm{{"reqId", reqId}, {"seqId", seqId}, {"status", status}},
         [this, reqId, type, status](const HttpResult &r) { confirmFinished(reqId, type, status, r); });
}

void HttpOpenPlatForm::getAuthRequestStatus(const QStringList &requestIdList, const QString &type)
{
    Q_UNUSED(type)
    m_funType = StatusQuery;
    send(kStatus, HttpForm{{"requestIdList", requestIdList.join(',')}}, [this](const HttpResult &r) {
        QMap<QString, int> statuses;
        const bool ok = r.succeeded() && readRequestStatus(r.data(), &statuses);
        if (!ok)
            statuses.clear();
        if (transportFailed(r)) {
            logTransportFailure("getAuthRequestStatus", r);
            recordBusinessError(kServerErrorCode, QString());
        } else if (r.outcome == HttpResult::ServerError) {
            recordBusinessError(kServerErrorCode, LogRedaction::replyExcerpt(r.body), r.code);
        }
        emit signal_getAuthRequestStatus(ok, statuses);
    });
}

void HttpOpenPlatForm::confirmFinished(const QString &reqId, const QString &type, const QString &status,
                                       const HttpResult &result)
{
    if (result.endedByOwnTimer()) {
        // The last time-out: a confirm is never sent twice.
        emit signal_operateFailed(reqId);
        return;
    }
    int code = 0;
    if (!result.succeeded() || !HttpRequestFrame::codeAbsentIsZero(result.root, &code)) {
        if (transportFailed(result)) {
            logTransportFailure("confirmApply", result);
            recordBusinessError(kServerErrorCode, QString());
        }
        emit signal_updateAuthRequestStatus(false, reqId, kStatusFailed);
        return;
    }
    switch (code) {
    case 0:
        emit signal_updateAuthRequestStatus(true, reqId, status);
        break;
    case 1:
        emit signal_regetAuthRequestStatus(QStringList{reqId}, type);
        break;
    case 2:
        emit signal_updateAuthRequestStatus(true, reqId, kStatusExpired);
        break;
    case 3:
        emit signal_operateFailed(reqId);
        break;
    case 4:
    case 5:
        emit signal_updateAuthRequestStatus(true, reqId, kStatusFailed);
        emit signal_operateFailed(reqId);
        break;
    default:
        // A code the server does not give still ends in an answer.
        emit signal_updateAuthRequestStatus(false, reqId, kStatusFailed);
        break;
    }
}

void HttpOpenPlatForm::logTransportFailure(const char *function, const HttpResult &result)
{
    LOG_ERROR << "HttpOpenPlatForm::" << function << "() status=" << result.status
              << " networkerror=" << result.errorText;
}

void HttpOpenPlatForm::attemptTimedOut(int attempt)
{
    // The session's abort is a transport failure, logged with the reply; the
    // object's own timer logs its count, the attempt's.
    if (!firedByOwnTimer())
        return;
    LOG_ERROR << "HttpOpenPlatForm::slot_timeout(),m_count=" << attempt << " m_funType=" << m_funType;
}

bool HttpOpenPlatForm::readRequestStatus(const Json::Value &data, QMap<QString, int> *statuses)
{
    if (data.isNull())
        return true;
    if (!data.isObject())
        return false;
    for (const std::string &name : data.getMemberNames()) {
        const Json::Value &value = SafeJson::member(data, name);
        if (!value.isInt()) {
            statuses->clear();
            return false;
        }
        statuses->insert(QString::fromStdString(name), SafeJson::asInt(value));
    }
    return true;
}
