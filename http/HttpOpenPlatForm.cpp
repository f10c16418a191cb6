#include "http/HttpOpenPlatForm.h"

#include "env/LogLine.h"
#include "env/ServerUrls.h"

namespace {

const QString kServerErrorCode = QStringLiteral("pelto-sysMsg-20001");

// 302 and 480 are transport failures like any other status above 300: the
// sign-on holder is not told.
HttpRequestRow sysMsgRow(const char *name, QString (*url)())
{
    return HttpRequestRow::conventional(name, url).logging(kEnvelopeLines | kFailureLines | kTimeoutLine).recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
        .withContentType(HttpContentType::FormUtf8)
        .withUserAgent()
        .withoutSignOnCalls()
        .monitor(QStringLiteral("sysMsg"), QStringLiteral("Systemmessagerelatedinterface"));
}

// Agreeing or cancelling is applied by the server: never posted twice. The codes
// are read by the reply, none of them is a business error.
const HttpRequestRow kConfirm = sysMsgRow("HttpOpenPlatForm::confirmApply", &ServerUrls::getUrlSysmsgComfirmApply)
                                    .changesState()
                                    .withoutCodeCheck();
const HttpRequestRow kStatus = sysMsgRow("HttpOpenPlatForm::getAuthRequestStatus",
                                         &ServerUrls::getUrlSysmsgQuerySysMsgStatus)
                                   .resentAfter(kResendAfterNoAnswer, 3)
                                   .withCodeReader(&HttpRequestFrame::codeAbsentIsZero)
                                   .serverErrorCode(HttpRequestRow::kAnyCode, kServerErrorCode);

const QString kStatusFailed = QStringLiteral("2");
const QString kStatusExpired = QStringLiteral("3");

bool isTransportFailure(HttpResult::Outcome outcome)
{
    return outcome == HttpResult::HttpError || outcome == HttpResult::NetworkError
        || outcome == HttpResult::LoginExpired || outcome == HttpResult::TimedOut;
}

// The frame logs "networkerror=" for an answer without a status; a failing
// status is logged so here.
void logFailedStatus(const char *function, const HttpResult &result)
{
    if (result.outcome == HttpResult::HttpError || result.outcome == HttpResult::LoginExpired)
        LOG_ERROR << "HttpOpenPlatForm::" << function << "() status=" << result.status
                  << " networkerror=" << result.errorText;
}

} // namespace

HttpOpenPlatForm::HttpOpenPlatForm(QObject *parent)
    : HttpRequestFrame(parent)
{
}

void HttpOpenPlatForm::confirmApply(const QString &reqId, const QString &seqId, const QString &type,
                                    const QString &status)
{
    send(kConfirm, HttpForm{{"reqId", reqId}, {"seqId", seqId}, {"status", status}},
         [this, reqId, type, status](const HttpResult &r) { confirmFinished(reqId, type, status, r); });
}

void HttpOpenPlatForm::getAuthRequestStatus(const QStringList &requestIdList, const QString &type)
{
    Q_UNUSED(type)
    send(kStatus, HttpForm{{"requestIdList", requestIdList.join(',')}}, [this](const HttpResult &r) {
        logFailedStatus("getAuthRequestStatus", r);
        QMap<QString, int> statuses;
        bool ok = r.succeeded() && readRequestStatus(r.data(), &statuses);
        if (!ok)
            statuses.clear();
        if (isTransportFailure(r.outcome))
            recordBusinessError(kServerErrorCode, QString());
        emit signal_getAuthRequestStatus(ok, statuses);
    });
}

void HttpOpenPlatForm::confirmFinished(const QString &reqId, const QString &type, const QString &status,
                                       const HttpResult &result)
{
    logFailedStatus("confirmApply", result);
    if (result.outcome == HttpResult::TimedOut) {
        recordBusinessError(kServerErrorCode, QString());
        emit signal_operateFailed(reqId);
        return;
    }
    int code = 0;
    if (!result.succeeded() || !HttpRequestFrame::codeAbsentIsZero(result.root, &code)) {
        if (isTransportFailure(result.outcome))
            recordBusinessError(kServerErrorCode, QString());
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
        LOG_WARN << "HttpOpenPlatForm::confirmApply() unknown code=" << code << ", reported as failed";
        emit signal_updateAuthRequestStatus(false, reqId, kStatusFailed);
        break;
    }
}

void HttpOpenPlatForm::attemptFailed(int, const HttpResult &result)
{
    // Only an answer without a status is re-sent; the frame logs the last one.
    LOG_ERROR << "HttpOpenPlatForm::getAuthRequestStatus() networkerror=" << result.errorText;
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
