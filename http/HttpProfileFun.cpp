#include "http/HttpProfileFun.h"

#include <QMetaType>

#include "common/LogRedaction.h"
#include "env/LogLine.h"
#include "http/core/BasicAuthorization.h"
#include "http/core/HttpForm.h"
#include "records/RecordMetaTypes.h"

namespace {

// Qt's error text of a reply the session aborted.
const QString kCancelledText = QStringLiteral("Operation canceled");

// The requests whose reply slot is the worker's shared one.
bool sharedReplyHandling(int funType)
{
    switch (funType) {
    case HttpProfileFun::GetVcard:
    case HttpProfileFun::UpdateVcard:
    case HttpProfileFun::GetUserLabels:
    case HttpProfileFun::AddUserLabels:
    case HttpProfileFun::DeleteLabel:
    case HttpProfileFun::ConfirmLabel:
    case HttpProfileFun::GetEmails:
    case HttpProfileFun::GetUserResource:
        return true;
    default:
        return false;
    }
}

// Their failure line ends in the reply's error text; the others' in the reply.
bool logsErrorText(int funType)
{
    return funType == HttpProfileFun::GetVcard || funType == HttpProfileFun::GetEmails
        || funType == HttpProfileFun::GetUserResource;
}

} // namespace

HttpProfileFun::HttpProfileFun(QObject *parent)
    : HttpRequestFrame(parent)
{
    RecordMetaTypes::registerAll();
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");
}

// The shared reply handling: every answer files its HTTP record, a refusal
// puts its code and text into it, 302 asks the sign-on holder for a new auth
// id, 480 tells it the login expired and ends the request; every other failed
// status, a reply without an answer and the worker's own time-out (recorded
// "103") are sent again, three times in all on one count.
HttpRequestRow HttpProfileFun::profileRow(const char *name, QString (*url)())
{
    return HttpRequestRow::conventional(name, url)
        .recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
        .resentAfter(kResendAfterNoAnswer, 3)
        .route(480, HttpPath::Fail)
        .route(HttpRequestRow::kOtherStatus, HttpPath::Resend);
}

void HttpProfileFun::attemptTimedOut(int attempt)
{
    // The session's abort reaches the reply slot as a reply with status 0.
    if (firedByOwnTimer()) {
        LOG_WARN << "time out.m_count=" << attempt;
        return;
    }
    logFailedAttempt(0, kCancelledText, QByteArray());
}

void HttpProfileFun::attemptFailed(int, const HttpResult &result)
{
    logFailedAttempt(result.status, result.errorText, result.body);
}

void HttpProfileFun::logFailedAttempt(int status, const QString &errorText, const QByteArray &body) const
{
    if (!sharedReplyHandling(m_funType))
        return;
    const char *prefix = m_funType == GetUserResource ? "http：slot_getUserResourceFinished error,errorCode="
                                                      : "http error,errorCode=";
    LOG_ERROR << prefix << status << " result="
              << (logsErrorText(m_funType) ? errorText : LogRedaction::replyExcerpt(body));
}

void HttpProfileFun::logFailure(const HttpResult &result) const
{
    switch (result.outcome) {
    case HttpResult::HttpError:
        // updateVcard fails at once on 999, without the line.
        if (m_funType == UpdateVcard && result.status == 999)
            return;
        break;
    case HttpResult::NetworkError:
        break;
    default:
        // attemptTimedOut logged each time-out, of either kind, as it came.
        return;
    }
    logFailedAttempt(result.status, result.errorText, result.body);
}

void HttpProfileFun::logRefusal(const char *reader, const HttpResult &result)
{
    if (result.outcome == HttpResult::ServerError)
        LOG_ERROR << "HttpProfileFun::" << reader << "() was error,errorCode=" << result.code
                  << " result=" << LogRedaction::replyExcerpt(result.body);
}

QString HttpProfileFun::createVcardParam(QString userId, int fullVersion)
{
    return HttpForm{{"userId", userId}}.add("fullVersion", fullVersion).body();
}

QString HttpProfileFun::basicAuthValue(QString userName, QString password)
{
    return BasicAuthorization::basicAuthValue(userName, password);
}
