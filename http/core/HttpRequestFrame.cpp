#include "http/core/HttpRequestFrame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

#include "common/CommonFun.h"
#include "common/LogRedaction.h"
#include "env/LogLine.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/HttpFileDownload.h"
#include "plugin/HostContext.h"

namespace {

const QString kTimeoutText = QStringLiteral("Http请求超时!");

CPassportLoginServer *signOnHolder()
{
    HostContext *context = CommonFun::getHostContext();
    return context ? context->passportLoginServer() : nullptr;
}

QString localStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

// The reply's "msg" text, else its "message".
QString serverMessage(const Json::Value &root)
{
    return SafeJson::hasMember(root, "msg") ? SafeJson::getText(root, "msg") : SafeJson::getText(root, "message");
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

HttpRequestFrame::HttpRequestFrame(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, SIGNAL(timeout()), this, SLOT(slot_timeout()));
}

HttpRequestFrame::~HttpRequestFrame() = default;

QByteArray HttpRequestFrame::contentTypeText(HttpContentType type)
{
    switch (type) {
    case HttpContentType::FormUtf8:
        return QByteArrayLiteral("application/x-www-form-urlencoded; charset=UTF-8");
    case HttpContentType::FormUtf8Semicolon:
        return QByteArrayLiteral("application/x-www-form-urlencoded; charset=UTF-8;");
    case HttpContentType::Form:
        break;
    }
    return QByteArrayLiteral("application/x-www-form-urlencoded");
}

HttpPath HttpRequestFrame::routeFor(const HttpRequestRow &row, int status)
{
    for (const HttpStatusRoute &route : row.routes) {
        if (route.covers(status))
            return route.path;
    }
    if (status == 200)
        return HttpPath::ReadEnvelope;
    if (status == HttpRequestRow::kNetworkError)
        return HttpPath::Fail;
    for (const HttpStatusRoute &route : row.routes) {
        if (route.status == HttpRequestRow::kOtherStatus)
            return route.path;
    }
    return HttpPath::Fail;
}

void HttpRequestFrame::send(const HttpRequestRow &row, const HttpForm &form, Reader reader, const QString &urlText)
{
    if (!claim(row, reader))
        return;
    m_url = urlText.isEmpty() && row.url ? row.url() : urlText;
    m_body = form.body();
    if (m_resendBody.isNull())
        m_resendBody = m_body;

    const bool guiThread = onGuiThread() && thread() == QThread::currentThread();
    if (m_url.isEmpty() || !guiThread) {
        LOG_ERROR << m_row.name << "() ERROR: " << (guiThread ? "no URL for the request" : "called outside the GUI thread")
                  << "; nothing is sent";
        concludeRefusedLater();
        return;
    }
    attempt();
}

void HttpRequestFrame::refuse(const HttpRequestRow &row, Reader reader, const QString &reason)
{
    if (!claim(row, reader))
        return;
    if (m_row.logsRefusedCall)
        LOG_ERROR << m_row.name << "() ERROR: " << reason << "; nothing is sent";
    concludeRefusedLater();
}

void HttpRequestFrame::setResendForm(const HttpForm &form)
{
    m_resendBody = form.body();
}

bool HttpRequestFrame::claim(const HttpRequestRow &row, Reader &reader)
{
    if (m_busy) {
        LOG_ERROR << (row.name ? row.name : "HttpRequestFrame") << "() ERROR: the object already sent its request";
        HttpResult refused;
        refused.outcome = HttpResult::Refused;
        if (reader)
            reader(refused);
        return false;
    }
    m_busy = true;
    m_row = row;
    m_reader = std::move(reader);
    return true;
}

void HttpRequestFrame::concludeRefusedLater()
{
    // The result still comes after the call returns, like any other.
    QMetaObject::invokeMethod(
        this,
        [this] {
            HttpResult refused;
            refused.outcome = HttpResult::Refused;
            conclude(refused);
        },
        Qt::QueuedConnection);
}

void HttpRequestFrame::attempt()
{
    ++m_attempts;
    if (m_attempts > 1)
        m_body = m_resendBody;
    QNetworkRequest request;
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentTypeText(m_row.contentType));
    if (m_row.userAgent)
        request.setRawHeader(QByteArrayLiteral("User-Agent"), QByteArrayLiteral("PcClient"));
    for (const auto &header : m_row.rawHeaders)
        request.setRawHeader(header.first, header.second);
    request.setUrl(QUrl(m_url, QUrl::TolerantMode));

    m_startMs = QDateTime::currentMSecsSinceEpoch();
    m_beginTime = localStamp();

    HostContext *context = CommonFun::getHostContext();
    if (!context)
        LOG_WARN << m_row.name << "() no host context: the request goes without the sign-on cookie";
    const QNetworkRequest prepared = context ? context->prepareRequest(request) : request;

    if (m_row.keepStorageRedirects) {
        m_session = new HttpFileDownload;
        m_session->setParent(this);
    } else {
        m_session = new CHttpSession(this);
    }
    m_session->setUseQueue(m_row.useQueue);
    m_session->setReplyLimit(m_row.replyLimit);
    m_session->setResourceType(m_row.resourceType);
    connect(m_session, SIGNAL(finished(QNetworkReply*)), this, SLOT(slot_replyFinished(QNetworkReply*)));
    if (m_row.method == HttpMethod::Get)
        m_session->get(prepared);
    else
        m_session->post(prepared, m_body);
    if (m_row.ownTimer)
        m_timer.start(m_row.ownTimerMs > 0 ? m_row.ownTimerMs : CHttpSession::defaultTimeout());
}

bool HttpRequestFrame::mayResend() const
{
    return m_attempts - 1 < m_row.effectiveResends();
}

void HttpRequestFrame::slot_replyFinished(QNetworkReply *pReply)
{
    if (m_done || !m_session || sender() != m_session) {
        // A reply of an attempt that was given up: only released.
        if (pReply)
            pReply->deleteLater();
        return;
    }
    m_timer.stop();

    // The session read the body under the row's cap; a reply past it is never parsed.
    const QByteArray body = m_session->takeReplyBody();
    const bool overLimit = m_session->replyOverLimit();
    const bool unread = overLimit || m_session->replyUndecodable();
    const int status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = pReply->error();
    const bool expired = CHttpSession::isLoginExpiredReply(pReply);

    HttpResult result;
    result.status = status;
    result.networkError = error;
    if (error != QNetworkReply::NoError)
        result.errorText = LogRedaction::withShortUrls(pReply->errorString());
    for (const QNetworkReply::RawHeaderPair &pair : pReply->rawHeaderPairs())
        result.headers.append(pair);
    result.body = body;
    pReply->deleteLater();

    // A row judged by its status alone never reads the body: what lay past the cap is dropped.
    const bool statusOnly = !m_row.readsJson && overLimit && status >= 200 && status < 300;
    if (statusOnly) {
        result.networkError = QNetworkReply::NoError;
        result.errorText.clear();
        result.body.clear();
    }
    if (unread && !expired && !statusOnly) {
        failUnread(result, body);
        return;
    }

    // A transfer that broke off after a good status counts as a network error.
    int key = status;
    if (expired)
        key = 480;
    else if (status == 0 || (status >= 200 && status < 300 && result.networkError != QNetworkReply::NoError))
        key = HttpRequestRow::kNetworkError;
    // The session cancels an attempt that got no answer in time.
    const bool sessionGaveUp = key == HttpRequestRow::kNetworkError && error == QNetworkReply::OperationCanceledError;
    HttpExchangeRecord record;
    record.status = status;
    setAnswerError(record, result.networkError, result.errorText);
    record.bytesReceived = body.size();

    if (CPassportLoginServer *holder = signOnHolder()) {
        if (m_row.signOnCall(key, HttpSignOnCall::RefreshAuthId))
            holder->ManualRefreshAuthID();
        if (m_row.signOnCall(key, HttpSignOnCall::UserOverdue))
            holder->UserOverdue();
    }

    const QString segment = LogRedaction::lastPathSegment(m_url);
    if (sessionGaveUp)
        timedOut(false);
    HttpPath path = routeFor(m_row, key);
    if (key == HttpRequestRow::kNetworkError && path == HttpPath::Fail
        && m_row.resendsAfter(sessionGaveUp ? kResendAfterSessionAbort : kResendAfterNetworkError))
        path = HttpPath::Resend;
    switch (path) {
    case HttpPath::ReadEnvelope:
        readReply(result, body);
        if (result.outcome == HttpResult::ServerError && recordsRefusal(result)) {
            // The HTTP record of a refusal carries the server's code and why.
            record.resCode = QString::number(result.code);
            record.errorText = m_row.refusalText ? m_row.refusalText(result) : refusalText(result);
        }
        recordExchange(record);
        if (result.outcome == HttpResult::ServerError && m_refusals < m_row.refusalResends) {
            ++m_refusals;
            attemptFailed(m_attempts, result);
            retireSession(false);
            attempt();
            return;
        }
        break;
    case HttpPath::Resend:
        recordExchange(record);
        if (mayResend()) {
            if (m_row.logs(kEveryAttemptLines))
                logFailure(result, key, body, segment);
            if (!sessionGaveUp)
                attemptFailed(m_attempts, result);
            retireSession(false);
            attempt();
            return;
        }
        failWith(result, key, body, segment);
        break;
    case HttpPath::Fail:
        recordExchange(record);
        failWith(result, key, body, segment);
        break;
    case HttpPath::Deliver:
        recordExchange(record);
        result.outcome = HttpResult::Success;
        SafeJson::parseWithin(body, m_row.jsonValueLimit, result.root);
        break;
    }
    conclude(result);
}

bool HttpRequestFrame::recordsRefusal(const HttpResult &result) const
{
    return m_row.recordsRefusals && !m_row.unrecordedCodes.contains(result.code);
}

void HttpRequestFrame::failUnread(HttpResult &result, const QByteArray &body)
{
    const QString why = m_session->replyOverLimit()
        ? QStringLiteral("reply larger than %1 bytes, aborted").arg(m_row.replyLimit)
        : QStringLiteral("reply body cannot be decoded");
    HttpExchangeRecord record;
    record.status = result.status;
    setAnswerError(record, result.networkError, why);
    record.bytesReceived = body.size();
    recordExchange(record);
    LOG_ERROR << m_row.name << "() url=" << LogRedaction::lastPathSegment(m_url) << " " << why << ", not read";
    // Nothing of a cut body goes to the reader.
    result.body.clear();
    result.outcome = HttpResult::BadReply;
    result.replyFault = HttpResult::Unread;
    result.errorText = why;
    conclude(result);
}

QString HttpRequestFrame::refusalText(const HttpResult &result)
{
    const QString message = serverMessage(result.root);
    return message.isEmpty() ? LogRedaction::replyExcerpt(result.body) : message;
}

void HttpRequestFrame::readEnvelope(const HttpRequestRow &row, const QByteArray &body, HttpResult &result)
{
    if (!row.readsJson) {
        result.outcome = HttpResult::Success;
        return;
    }
    if (!row.envelopeParser
        && SafeJson::countValues(body.constData(), body.constData() + body.size()) > row.jsonValueLimit) {
        result.outcome = HttpResult::BadReply;
        result.replyFault = HttpResult::OverValueBudget;
        return;
    }
    Json::Value root;
    const bool parsed = row.envelopeParser ? row.envelopeParser(body, root) : SafeJson::parse(body, root);
    if (!parsed || (!root.isObject() && row.objectReply)) {
        result.outcome = HttpResult::BadReply;
        result.replyFault = !parsed ? HttpResult::NotJson : root.isNull() ? HttpResult::NullRoot : HttpResult::NotObject;
        return;
    }
    result.root = root;
    if (!row.checkCode) {
        result.outcome = HttpResult::Success;
        return;
    }
    int code = 0;
    bool codeRead = false;
    if (row.codeReader) {
        codeRead = row.codeReader(root, &code);
    } else {
        const Json::Value &codeValue = SafeJson::member(root, "code");
        codeRead = codeValue.isInt();
        code = SafeJson::asInt(codeValue);
    }
    if (!codeRead) {
        result.outcome = HttpResult::BadReply;
        result.replyFault = HttpResult::NoCode;
        return;
    }
    result.code = code;
    if (result.code == 0 || row.successCodes.contains(code)) {
        result.outcome = HttpResult::Success;
        return;
    }
    result.outcome = HttpResult::ServerError;
    if (row.unrecordedCodes.contains(code))
        return;
    for (const auto &mapped : row.serverErrorCodes) {
        if (mapped.first == result.code || mapped.first == HttpRequestRow::kAnyCode) {
            result.serverErrorCode = mapped.second;
            break;
        }
    }
}

void HttpRequestFrame::readReply(HttpResult &result, const QByteArray &body)
{
    readEnvelope(m_row, body, result);
    const QString segment = LogRedaction::lastPathSegment(m_url);
    switch (result.replyFault) {
    case HttpResult::OverValueBudget:
        LOG_ERROR << m_row.name << "() url=" << segment << " reply holds more than " << m_row.jsonValueLimit
                  << " values, not parsed";
        return;
    case HttpResult::NotJson:
        if (m_row.logs(kParseErrorLine))
            LOG_ERROR << m_row.name << "() url=" << segment << " JsonString prase error!";
        return;
    case HttpResult::NotObject:
    case HttpResult::NullRoot:
        return; // JSON that parsed is no parse error
    case HttpResult::NoCode:
        if (m_row.logs(kRefusalLine))
            LOG_ERROR << m_row.name << "() url=" << segment << " was error,errorCode=(none) result="
                      << LogRedaction::replyExcerpt(body);
        return;
    case HttpResult::NoFault:
    case HttpResult::Unread:
        break;
    }
    if (result.outcome != HttpResult::ServerError || m_row.unrecordedCodes.contains(result.code))
        return;
    if (m_row.logs(kRefusalLine))
        LOG_ERROR << m_row.name << "() url=" << segment << " was error,errorCode=" << result.code
                  << " result=" << LogRedaction::replyExcerpt(body);
    if (!result.serverErrorCode.isEmpty())
        reportBusinessError(result, result.serverErrorCode);
}

void HttpRequestFrame::reportBusinessError(const HttpResult &result, const QString &serverErrorCode) const
{
    recordBusinessError(serverErrorCode, refusalText(result), result.code);
}

void HttpRequestFrame::reportRefusal(const HttpResult &result, const QList<QPair<int, QString>> &codes) const
{
    if (result.outcome != HttpResult::ServerError)
        return;
    for (const auto &mapped : codes) {
        if (mapped.first == result.code) {
            reportBusinessError(result, mapped.second);
            return;
        }
    }
}

bool HttpRequestFrame::codeAbsentIsZero(const Json::Value &root, int *code)
{
    const Json::Value &value = SafeJson::member(root, "code");
    *code = SafeJson::asInt(value);
    return value.isNull() || value.isInt();
}

bool HttpRequestFrame::codeNumberOrText(const Json::Value &root, int *code)
{
    const Json::Value &value = SafeJson::member(root, "code");
    bool ok = false;
    const int number = SafeJson::asText(value).toInt(&ok);
    *code = value.isInt() ? SafeJson::asInt(value) : (ok ? number : 0);
    return true;
}

void HttpRequestFrame::recordBusinessError(const QString &serverErrorCode, const QString &detail, int code) const
{
    BusinessErrorRecord record;
    record.requestName = QString::fromLatin1(m_row.name);
    record.time = m_beginTime.isEmpty() ? localStamp() : m_beginTime;
    record.module = m_row.monitorModule;
    record.activity = m_row.monitorActivity;
    if (m_row.namesInterface)
        record.interfaceUrl = LogRedaction::pathUrl(QUrl(m_url, QUrl::TolerantMode));
    record.serverErrorCode = serverErrorCode;
    record.code = code;
    record.message = detail;
    HttpMonitorHooks::recordBusinessError(record);
}

void HttpRequestFrame::failWith(HttpResult &result, int key, const QByteArray &body, const QString &segment)
{
    if (key == 480)
        result.outcome = HttpResult::LoginExpired;
    else if (key == HttpRequestRow::kNetworkError)
        result.outcome = result.networkError == QNetworkReply::OperationCanceledError ? HttpResult::TimedOut
                                                                                      : HttpResult::NetworkError;
    else
        result.outcome = HttpResult::HttpError;
    logFailure(result, key, body, segment);
    if (key == HttpRequestRow::kNetworkError)
        return;
    for (const auto &mapped : m_row.statusErrorCodes) {
        if (mapped.first == key) {
            result.serverErrorCode = mapped.second;
            reportBusinessError(result, mapped.second);
            break;
        }
    }
}

void HttpRequestFrame::logFailure(const HttpResult &result, int key, const QByteArray &body, const QString &segment) const
{
    if (key == HttpRequestRow::kNetworkError) {
        if (m_row.logs(kNetworkErrorLine))
            LOG_ERROR << m_row.name << "() url=" << segment << " networkerror=" << result.errorText;
    } else if (m_row.logs(kStatusLine)) {
        LOG_ERROR << m_row.name << "() url=" << segment << " http error,errorCode=" << result.status
                  << " result=" << LogRedaction::replyExcerpt(body);
    }
}

void HttpRequestFrame::slot_timeout()
{
    if (m_done)
        return;
    if (m_row.ownTimeout == HttpOwnTimeout::AsAbort) {
        timeOutAsAbort();
        return;
    }
    if (m_row.ownTimeout == HttpOwnTimeout::Recorded) {
        HttpExchangeRecord record;
        record.errorText = kTimeoutText;
        record.errorCode = m_row.ownTimeoutCode;
        fileExchange(record);
    }
    if (m_row.logs(kTimeoutLine))
        LOG_ERROR << m_row.name << "() url=" << LogRedaction::lastPathSegment(m_url) << " no answer in time";
    timedOut(true);
    // The earlier attempt is aborted first, so that it cannot reach the server too.
    retireSession(true);
    if (m_row.resendsAfter(kResendAfterOwnTimeout) && mayResend()) {
        attempt();
        return;
    }
    HttpResult result;
    result.outcome = HttpResult::TimedOut;
    result.errorText = kTimeoutText;
    conclude(result);
}

void HttpRequestFrame::timeOutAsAbort()
{
    // As if the session had cancelled the reply: Qt's cancel error, the session-abort re-sends.
    HttpResult result;
    result.outcome = HttpResult::TimedOut;
    result.networkError = QNetworkReply::OperationCanceledError;
    result.errorText = QStringLiteral("Operation canceled");
    HttpExchangeRecord record;
    setAnswerError(record, result.networkError, result.errorText);
    recordExchange(record);
    const QString segment = LogRedaction::lastPathSegment(m_url);
    timedOut(true);
    retireSession(true);
    if (m_row.resendsAfter(kResendAfterSessionAbort) && mayResend()) {
        if (m_row.logs(kEveryAttemptLines))
            logFailure(result, HttpRequestRow::kNetworkError, QByteArray(), segment);
        attempt();
        return;
    }
    logFailure(result, HttpRequestRow::kNetworkError, QByteArray(), segment);
    conclude(result);
}

void HttpRequestFrame::timedOut(bool ownTimer)
{
    m_ownTimerFired = ownTimer;
    attemptTimedOut(m_attempts);
    m_ownTimerFired = false;
}

void HttpRequestFrame::attemptTimedOut(int)
{
}

void HttpRequestFrame::attemptFailed(int, const HttpResult &)
{
}

void HttpRequestFrame::retireSession(bool pendingReply)
{
    if (!m_session)
        return;
    CHttpSession *session = m_session;
    m_session = nullptr;
    disconnect(session, nullptr, this, nullptr);
    if (pendingReply)
        delete session;      // aborts and releases its reply at once
    else
        session->deleteLater(); // we are inside its signal
}

void HttpRequestFrame::setAnswerError(HttpExchangeRecord &record, int networkError, const QString &text) const
{
    if (!m_row.recordsAnswerError(record.status))
        return;
    record.networkError = networkError;
    record.errorText = text;
}

void HttpRequestFrame::recordExchange(HttpExchangeRecord record)
{
    if (!m_row.filesRecord || m_row.unrecordedStatuses.contains(record.status))
        return;
    fileExchange(std::move(record));
}

void HttpRequestFrame::fileExchange(HttpExchangeRecord record)
{
    record.requestName = QString::fromLatin1(m_row.name);
    record.beginTime = m_beginTime;
    record.startMs = m_startMs;
    record.durationMs = QDateTime::currentMSecsSinceEpoch() - m_startMs;
    record.url = LogRedaction::pathUrl(QUrl(m_url, QUrl::TolerantMode));
    if (m_row.recordsBody)
        record.body = LogRedaction::maskFormBody(m_body);
    record.attempt = m_attempts;
    HttpMonitorHooks::recordExchange(record);
}

void HttpRequestFrame::conclude(HttpResult result)
{
    if (m_done)
        return;
    m_done = true;
    m_timer.stop();
    retireSession(false);
    result.attempts = m_attempts;
    const Reader reader = std::move(m_reader);
    m_reader = nullptr;
    if (reader)
        reader(result);
    deleteLater();
}
