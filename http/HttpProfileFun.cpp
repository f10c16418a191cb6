#include "http/HttpProfileFun.h"

#include <QMetaType>

#include "env/LogLine.h"
#include "http/core/BasicAuthorization.h"
#include "http/core/HttpForm.h"
#include "records/RecordMetaTypes.h"

HttpProfileFun::HttpProfileFun(QObject *parent)
    : HttpRequestFrame(parent)
{
    RecordMetaTypes::registerAll();
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");
}

HttpRequestRow HttpProfileFun::profileRow(const char *name, QString (*url)())
{
    return HttpRequestRow::conventional(name, url).logging(kEnvelopeLines | kFailureLines | kTimeoutLine).recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
        .resentAfter(kResendAfterNoAnswer, 3)
        .route(480, HttpPath::Fail)
        .route(HttpRequestRow::kOtherStatus, HttpPath::Resend);
}

void HttpProfileFun::attemptTimedOut(int attempt)
{
    LOG_WARN << "time out.m_count=" << attempt;
}

QString HttpProfileFun::createVcardParam(QString userId, int fullVersion)
{
    return HttpForm{{"userId", userId}}.add("fullVersion", fullVersion).body();
}

QString HttpProfileFun::basicAuthValue(QString userName, QString password)
{
    return BasicAuthorization::basicAuthValue(userName, password);
}
