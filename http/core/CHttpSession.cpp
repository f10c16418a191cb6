/*
 * Runs HTTP requests over a shared pool of network managers, one at a time per session. post() may
 * first wait in a class-wide queue; get() and postWithRedirectRaw() go straight to sendRequest(),
 * which stores the sign-on cookies, connects the reply and starts the timer. replyFinished() takes
 * over new sign-on values, then either sends again for a redirect or lets finishRequest() free the
 * queue place, start waiting sessions and emit finished(). A time-out, an abort or an exceeded
 * body cap ends a running request on that same road, while a waiting one emits cancelled().
 */
#include "http/core/CHttpSession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QThread>

#include "common/CommonFun.h"
#include "common/LogRedaction.h"
#include "env/EnvironmentPaths.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/SignOnCookieJar.h"
#include "plugin/HostContext.h"

namespace {

// Class-wide state of all sessions; touched on the GUI thread only.
struct SessionLists {
    // The four lists hold plain pointers and own nothing; each session takes itself out in its
    // destructor, so no entry outlives its session.
    QList<CHttpSession *> running;
    QList<CHttpSession *> videoRunning;
    QList<CHttpSession *> waiting;
    QList<CHttpSession *> videoWaiting;
    QList<QNetworkAccessManager *> pool;
    SignOnCookieJar *jar = nullptr;
    // Index of the manager handed out last; networkManager() advances it before use, so the first
    // lookup returns entry 1, not 0.
    int poolIndex = 0;
    // In milliseconds, copied by each session when it is constructed; a later change leaves
    // existing sessions as they are.
    int defaultTimeout = 10000;
};

SessionLists &lists()
{
    // Never destroyed: the pool and the jar live until the process ends.
    static SessionLists *const state = new SessionLists;
    return *state;
}

const QByteArray kAuthIdCookie = QByteArrayLiteral("imAuthId");

CPassportLoginServer *signOnHolder()
{
    HostContext *context = CommonFun::getHostContext();
    return context ? context->passportLoginServer() : nullptr;
}

QString lastSegment(const QUrl &url)
{
    return LogRedaction::lastPathSegment(url);
}

} // namespace

CHttpSession::CHttpSession(QObject *parent)
    : QObject(parent)
    , m_nTimeout(lists().defaultTimeout)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, SIGNAL(timeout()), this, SLOT(slot_timeout()));
}

// Deleting a session cancels its request without emitting finished(), then passes its queue place
// on.
CHttpSession::~CHttpSession()
{
    // Both values are copied first because leaveLists() clears the running flag. Waiting sessions
    // are started only if this one really held a place.
    const bool wasRunning = m_bInRunningList;
    const short kind = m_resourceType;
    leaveLists();
    releaseReply();
    if (wasRunning && m_bUseQueue) {
        if (kind != kVideoMessageType)
            startWaiting(kVideoMessageType);
        startWaiting(kind);
    }
}

// Guards the unlocked class-wide lists. A refused call returns without emitting finished() or
// cancelled(), and so does a call made before the application object exists.
bool CHttpSession::onGuiThread(const char *function) const
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        return true;
    LOG_ERROR << "CHttpSession::" << function << "() ERROR: called outside the GUI thread; the request is refused";
    return false;
}

// Everything needed for sending is stored before the queue is asked, because a session held back
// is later started by startWaiting() from these members alone.
void CHttpSession::post(const QNetworkRequest &request, QString strBody)
{
    if (!onGuiThread("post"))
        return;
    LOG_DEBUG << "CHttpSession::post().url=" << lastSegment(request.url());
    m_bIsPost = true;
    m_request = request;
    m_strBody = strBody;
    m_rawHeaders.clear();
    m_nRedirects = 0;
    if (m_bUseQueue) {
        // A session stands at most once in the lists, whatever its owner does.
        leaveLists();
        // A held-back session has no reply and no running timer yet; its time-out counts from the
        // actual sending, not from the time spent waiting.
        if (isHeldBack(this)) {
            addCacheList(this);
            return;
        }
        setInRunningList(true);
        (isVideo() ? lists().videoRunning : lists().running).append(this);
    }
    sendRequest(m_request, m_strBody, nullptr);
}

// Bypasses the queue even if m_bUseQueue is set, so a GET is not held back and takes no place in
// the running lists.
void CHttpSession::get(const QNetworkRequest &request)
{
    if (!onGuiThread("get"))
        return;
    LOG_DEBUG << "CHttpSession::get().url=" << lastSegment(request.url());
    m_bIsPost = false;
    m_request = request;
    m_strBody.clear();
    m_rawHeaders.clear();
    m_nRedirects = 0;
    sendRequest(m_request, m_strBody, nullptr);
}

// The raw headers are copied, so the caller's map need not outlive the call. The first request
// goes out without them; replyFinished() adds them when a redirect leads back to the original
// address.
void CHttpSession::postWithRedirectRaw(const QNetworkRequest &request, QString strBody,
                                       const QMap<QByteArray, QByteArray> *rawHeaders)
{
    if (!onGuiThread("postWithRedirectRaw"))
        return;
    LOG_DEBUG << "CHttpSession::postWithRedirectRaw url " << lastSegment(request.url());
    m_bIsPost = true;
    m_request = request;
    m_rawHeaders = rawHeaders ? *rawHeaders : QMap<QByteArray, QByteArray>();
    m_strBody = strBody;
    m_nRedirects = 0;
    sendRequest(m_request, m_strBody, nullptr);
}

void CHttpSession::abort()
{
    if (!onGuiThread("abort"))
        return;
    LOG_DEBUG << "Http request abort";
    m_timer.stop();
    // A waiting session has no reply that could end, so cancelled() is the owner's only notice.
    // For a running one, the reply's abort() emits finished() and the normal ending follows.
    if (m_bInCacheList) {
        removeFromCacheList(this);
        emit cancelled();
        return;
    }
    if (m_pReply)
        m_pReply->abort();
}

void CHttpSession::setUseQueue(bool bUseQueue)
{
    m_bUseQueue = bUseQueue;
}

bool CHttpSession::getUseQueue() const
{
    return m_bUseQueue;
}

void CHttpSession::setResourceType(short resourceType)
{
    m_resourceType = resourceType;
}

short CHttpSession::getResourceType() const
{
    return m_resourceType;
}

// Zero and negative values are ignored and keep the former time-out. A timer already running is
// not changed; the value is used by the next sendRequest().
void CHttpSession::setTimeout(int nTimeoutMs)
{
    if (nTimeoutMs > 0)
        m_nTimeout = nTimeoutMs;
}

// A limit of 0, also used for negative values, means no cap: the body then stays in the reply for
// the owner. Set it before the request, since sendRequest() connects the capped reading only when
// a limit is present.
void CHttpSession::setReplyLimit(qint64 nBytes)
{
    m_body.reset(qMax<qint64>(0, nBytes));
}

// Gives the body gathered under a cap. The capped reading has already emptied the reply, so the
// owner must fetch the body here and not from the reply.
QByteArray CHttpSession::takeReplyBody()
{
    return m_body.takeBody();
}

bool CHttpSession::replyOverLimit() const
{
    return m_body.overLimit();
}

bool CHttpSession::replyUndecodable() const
{
    return m_body.broken();
}

const QNetworkRequest &CHttpSession::getRequest() const
{
    return m_request;
}

QString CHttpSession::getPostData() const
{
    return m_strBody;
}

void CHttpSession::setProxy(const QNetworkProxy &proxy)
{
    for (QNetworkAccessManager *manager : qAsConst(lists().pool))
        manager->setProxy(proxy);
}

int CHttpSession::cacheListSize(short resourceType)
{
    return resourceType == kVideoMessageType ? lists().videoWaiting.size() : lists().waiting.size();
}

int CHttpSession::runningListSize(short resourceType)
{
    return resourceType == kVideoMessageType ? lists().videoRunning.size() : lists().running.size();
}

int CHttpSession::poolIndex()
{
    return lists().poolIndex;
}

int CHttpSession::getMaxRunningCount()
{
    return kRunningLimit;
}

// Zero and negative values are ignored.
void CHttpSession::setDefaultTimeout(int nTimeoutMs)
{
    if (nTimeoutMs > 0)
        lists().defaultTimeout = nTimeoutMs;
}

int CHttpSession::defaultTimeout()
{
    return lists().defaultTimeout;
}

// The header's value must be exactly "true"; a null reply or another spelling counts as not
// expired.
bool CHttpSession::isLoginExpiredReply(const QNetworkReply *pReply)
{
    return pReply && pReply->rawHeader(getLoginFlagHeaderName().toLatin1()) == "true";
}

bool CHttpSession::isOwnServiceUrl(QString strUrl)
{
    return ServerUrls::acceptsSignOnCookie(QUrl(strUrl, QUrl::TolerantMode));
}

// Builds the pool at the first call, then hands out its managers in turn. Every caller advances
// the index, including those that only want the jar.
QNetworkAccessManager *CHttpSession::networkManager()
{
    SessionLists &state = lists();
    // All managers share one jar, so a sign-on value stored once is available whichever manager
    // sends the request.
    if (state.pool.isEmpty()) {
        state.jar = new SignOnCookieJar;
        for (int i = 0; i < 5; ++i) {
            auto *manager = new QNetworkAccessManager;
            manager->setCookieJar(state.jar);
            // The jar is shared: no manager owns it.
            state.jar->setParent(nullptr);
            state.pool.append(manager);
        }
    }
    // Wraps after the last entry: with five managers, index 4 is followed by 0. When cookies are
    // stored and answers harvested, one request takes three steps, so successive requests starting
    // from index 0 use managers 2, 0, 3, 1 and 4.
    state.poolIndex = state.poolIndex >= state.pool.size() - 1 ? 0 : state.poolIndex + 1;
    QNetworkAccessManager *manager = state.pool.at(state.poolIndex);
    keepNetworkAccessible(manager);
    return manager;
}

// Qt can mark a manager as offline and then fails its requests at once, even after the connection
// is back. Resetting the mark at each lookup lets the request try the network.
void CHttpSession::keepNetworkAccessible(QNetworkAccessManager *manager)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (manager->networkAccessible() == QNetworkAccessManager::NotAccessible)
        manager->setNetworkAccessible(QNetworkAccessManager::Accessible);
    QT_WARNING_POP
}

SignOnCookieJar *CHttpSession::cookieJar()
{
    // Asks the pool like any manager lookup, so the index advances.
    networkManager();
    return lists().jar;
}

// Copies the holder's present values into the jar before every sending, redirects included, so a
// request uses the current sign-on and not that of an earlier one.
void CHttpSession::storeSignOnCookies()
{
    const CPassportLoginServer *holder = signOnHolder();
    const QUrl loginUrl(ServerUrls::getUrlPassportLogin(), QUrl::TolerantMode);
    QList<QNetworkCookie> cookies;
    // Without a holder the list stays empty and the branch below clears the jar. Empty values are
    // left out, so a partly filled holder yields fewer than three cookies.
    if (holder) {
        const QList<QPair<QString, QString>> values{{QString::fromLatin1(kAuthIdCookie), holder->getAuthId()},
                                                    {getTgcCookieName(), holder->getTGC()},
                                                    {getIdsRCookieName(), holder->getIdsR()}};
        // Over anything but https the cookies would travel in clear; only the loopback
        // interface is exempt.
        const bool secure = loginUrl.scheme() != QLatin1String("http") || !ServerUrls::acceptsSignOnCookie(loginUrl);
        for (const auto &value : values) {
            if (!value.second.isEmpty()) {
                QNetworkCookie cookie(value.first.toLatin1(), value.second.toLatin1());
                cookie.setSecure(secure);
                cookies.append(cookie);
            }
        }
    }
    if (cookies.isEmpty()) {
        // Nothing to store, so the pool is not asked for the jar; cookies of an
        // earlier holder (another host context) are not sent either.
        if (lists().jar)
            lists().jar->setSignOnCookies(cookies, loginUrl);
        return;
    }
    // The jar lookup advances the pool index, as every manager lookup does.
    cookieJar()->setSignOnCookies(cookies, loginUrl);
}

// Passes sign-on values set by an answer to the holder, from where storeSignOnCookies() puts them
// into the next request.
void CHttpSession::harvestSignOnCookies(QNetworkReply *pReply)
{
    // Advances the pool index like the jar lookup of every handled reply.
    cookieJar();
    CPassportLoginServer *holder = signOnHolder();
    // Only the client's own services set the sign-on values, each through its own answer.
    if (!holder || !ServerUrls::acceptsSignOnCookie(pReply->url()))
        return;
    const QString tgcName = getTgcCookieName();
    const QString idsRName = getIdsRCookieName();
    const QList<QNetworkCookie> setCookies =
        pReply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    // One time for the whole loop, in UTC, so that all cookies of an answer are judged against the
    // same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QNetworkCookie &cookie : setCookies) {
        // An expired cookie never reaches a jar, and the holder ignores an empty
        // value: a sign-on value is never cleared this way.
        if (!cookie.isSessionCookie() && cookie.expirationDate() <= now)
            continue;
        const QString name = QString::fromLatin1(cookie.name());
        const QString value = QString::fromLatin1(cookie.value());
        if (name == QLatin1String(kAuthIdCookie))
            holder->setAuthId(value);
        else if (name == idsRName)
            holder->setIdsR(value);
        else if (name == tgcName)
            holder->setTGC(value);
    }
}

// Sends the first request as well as each redirect. The request is taken by value, so the headers
// added here do not end up in m_request.
void CHttpSession::sendRequest(QNetworkRequest request, const QString &strBody,
                               const QMap<QByteArray, QByteArray> *rawHeaders)
{
    if (rawHeaders) {
        for (auto it = rawHeaders->constBegin(); it != rawHeaders->constEnd(); ++it)
            request.setRawHeader(it.key(), it.value());
    }
    // The same header Qt would send; set here, it leaves the decoding to the
    // session, which can stop at the cap while the bytes arrive.
    if (m_body.limit() > 0 && !request.hasRawHeader("Accept-Encoding"))
        request.setRawHeader("Accept-Encoding", "gzip, deflate");
    storeSignOnCookies();
    // On a redirect m_pReply is still the answered reply. It is detached and scheduled for
    // deletion before the pointer is overwritten, otherwise it would leak.
    releaseReply();

    QNetworkAccessManager *manager = networkManager();
    m_pReply = m_bIsPost ? manager->post(request, strBody.toUtf8()) : manager->get(request);
    // Drops what an earlier reply left in the body but keeps the cap, so after a redirect only the
    // last answer's bytes count.
    m_body.reset(m_body.limit());
    m_bBodyStarted = false;
    if (m_body.limit() > 0) {
        // A bounded buffer makes Qt stop reading from the network until bytes are taken out, so a
        // large answer cannot fill memory ahead of the cap.
        m_pReply->setReadBufferSize(kReplyReadBuffer);
        connect(m_pReply, SIGNAL(readyRead()), this, SLOT(replyReadyRead()));
    }
    connect(m_pReply, SIGNAL(finished()), this, SLOT(replyFinished()));
    connect(m_pReply, SIGNAL(sslErrors(QList<QSslError>)), this, SLOT(slot_sslErrors(QList<QSslError>)));
    // Restarted for each sending, so every redirect step gets the full time-out.
    m_timer.start(m_nTimeout);
    m_bReplyFinished = false;
}

void CHttpSession::replyReadyRead()
{
    if (readCappedBody() || !m_pReply)
        return;
    if (m_body.overLimit())
        LOG_ERROR << "CHttpSession::replyReadyRead() ERROR: reply larger than " << m_body.limit()
                  << " bytes, aborted, url: " << lastSegment(m_request.url());
    else
        LOG_ERROR << "CHttpSession::replyReadyRead() ERROR: reply body cannot be decoded, aborted, url: "
                  << lastSegment(m_request.url());
    // Ends the reply with a cancel; the owner asks replyOverLimit() why.
    m_pReply->abort();
}

// Moves the available bytes into m_body. Returns true when no cap is set or all went well, and
// false once the body is too large or undecodable, also on later calls.
bool CHttpSession::readCappedBody()
{
    if (!m_pReply || m_body.limit() <= 0)
        return true;
    if (m_body.overLimit() || m_body.broken())
        return false;
    // The encoding is read with the first bytes, when the headers have arrived, and passed on once
    // per reply.
    if (!m_bBodyStarted) {
        m_bBodyStarted = true;
        m_body.start(m_pReply->rawHeader("Content-Encoding"));
    }
    while (m_pReply->bytesAvailable() > 0) {
        const QByteArray bytes = m_pReply->read(kReplyReadBuffer);
        if (bytes.isEmpty())
            break;
        if (!m_body.append(bytes))
            return false;
    }
    return true;
}

void CHttpSession::replyFinished()
{
    m_bReplyFinished = true;
    // Stopped before the reply is handled, so that the time-out cannot strike while a redirect or
    // the owner's slot is at work.
    m_timer.stop();
    if (!m_pReply)
        return;
    // What is left of a capped body is in Qt's buffer now.
    if (m_body.limit() > 0 && !readCappedBody() && m_pReply->error() == QNetworkReply::NoError)
        LOG_ERROR << "CHttpSession::replyFinished() ERROR: reply larger than its cap or undecodable, url: "
                  << lastSegment(m_request.url());
    QNetworkReply *reply = m_pReply;
    disconnect(reply, SIGNAL(finished()), this, SLOT(replyFinished()));
    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);

    // Checked before cookies and redirects: such an answer neither updates the holder nor is
    // followed, even if it carries a Location.
    if (isLoginExpiredReply(reply)) {
        LOG_DEBUG << "HttpSession::replyFinished cookie expires, url is " << lastSegment(m_request.url());
        if (CPassportLoginServer *holder = signOnHolder())
            emit holder->signal_UserOverdue();
        // The owner still hears of the request, and its queue place is freed.
        finishRequest();
        return;
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Must come before the redirect is followed, because the next sendRequest() stores the
    // holder's values and would otherwise send the old ones.
    harvestSignOnCookies(reply);

    // Qt gives a 301/302 without Location an empty target: that is no redirect.
    if ((status == 301 || status == 302) && target.isValid() && !target.toUrl().isEmpty()) {
        // A relative Location is taken relative to the answering URL.
        const QUrl targetUrl = reply->url().resolved(target.toUrl());
        const QString targetText = targetUrl.toString();
        // Redirects are followed only to the client's own services and up to kMaxRedirects times
        // per request. Otherwise the code falls through, and the owner receives the 301 or 302
        // answer itself.
        if (isOwnServiceUrl(targetText) && m_nRedirects < kMaxRedirects) {
            ++m_nRedirects;
            LOG_DEBUG << "HttpSession::replyFinished redirect url " << lastSegment(targetUrl);
            if (targetText.contains(m_request.url().toString())) {
                sendRequest(m_request, m_strBody, &m_rawHeaders);
            } else {
                QNetworkRequest next(targetUrl);
                next.setHeader(QNetworkRequest::ContentTypeHeader,
                               QByteArrayLiteral("application/x-www-form-urlencoded"));
                next.setSslConfiguration(QSslConfiguration::defaultConfiguration());
                sendRequest(next, m_strBody, nullptr);
            }
            // The session keeps its running place and emits nothing; the owner hears only of the
            // last answer.
            return;
        }
        if (m_nRedirects >= kMaxRedirects)
            LOG_WARN << "HttpSession::replyFinished redirect limit reached, url: " << lastSegment(m_request.url());
    }

    if (status != 302)
        LOG_DEBUG << "HttpSession::replyFinished status " << status << ",url: " << lastSegment(m_request.url());
    finishRequest();
}

// The single place where finished() is emitted, after the session has left the running list.
void CHttpSession::finishRequest()
{
    if (m_bUseQueue) {
        removeFromRunningList(this);
        // A finishing ordinary request also lets a held-back video request in, so
        // that the video queue cannot wait behind a busy ordinary one for ever.
        if (!isVideo())
            startWaiting(kVideoMessageType);
        // Ordinary waiting sessions are started after the video ones; a finishing video session
        // starts only video sessions.
        startWaiting(m_resourceType);
    }
    // The pointer is cleared before the signal, so the owner may start a new request, or delete
    // the session, inside its slot. The session no longer deletes the reply; that passes to the
    // receiver.
    QNetworkReply *reply = m_pReply;
    m_pReply = nullptr;
    if (reply) {
        disconnect(reply, nullptr, this, nullptr);
        emit finished(reply);
    }
}

// A time-out ends like an abort by the owner, who sees a cancelled operation. A reply that has
// already finished is left alone.
void CHttpSession::slot_timeout()
{
    m_timer.stop();
    if (!m_bReplyFinished)
        abort();
}

void CHttpSession::slot_sslErrors(const QList<QSslError> &listError)
{
    for (const QSslError &error : listError)
        LOG_DEBUG << "ssl error=" << error.errorString();
    // Not ignored: the reply ends with its TLS error and reaches the owner.
    LOG_ERROR << "CHttpSession::slot_sslErrors() ERROR: TLS failed, url: " << lastSegment(m_request.url());
}

void CHttpSession::releaseReply()
{
    if (!m_pReply)
        return;
    // Pointer and connections go first, because abort() emits finished() synchronously and would
    // otherwise run replyFinished() for a reply being discarded.
    QNetworkReply *reply = m_pReply;
    m_pReply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    // A reply still pending must not reach the server's side any further.
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
}

void CHttpSession::leaveLists()
{
    removeFromRunningList(this);
    removeFromCacheList(this);
}

// Appended at the end and taken from the front by startWaiting(), so sessions of one kind start in
// the order they came.
void CHttpSession::addCacheList(CHttpSession *session)
{
    LOG_DEBUG << "add cache list";
    session->setInCacheList(true);
    (session->isVideo() ? lists().videoWaiting : lists().waiting).append(session);
    LOG_DEBUG << "current cache list size = " << int(lists().waiting.size()) << " , videoMsg cache list size = "
              << int(lists().videoWaiting.size());
}

void CHttpSession::removeFromCacheList(CHttpSession *session)
{
    // Both lists are searched because setResourceType() may have changed the kind since the
    // session was added.
    lists().waiting.removeAll(session);
    lists().videoWaiting.removeAll(session);
    session->setInCacheList(false);
}

void CHttpSession::removeFromRunningList(CHttpSession *session)
{
    lists().running.removeAll(session);
    lists().videoRunning.removeAll(session);
    session->setInRunningList(false);
}

// Tells whether a session must wait. A full ordinary list holds back both kinds; running videos
// hold back only videos.
bool CHttpSession::isHeldBack(const CHttpSession *session)
{
    if (lists().running.size() >= kRunningLimit)
        return true;
    // The comparison is strict: with exactly kVideoRunningThreshold videos running one more is let
    // in, so up to one above the threshold run together.
    return session->isVideo() && lists().videoRunning.size() > kVideoRunningThreshold;
}

// Starts sessions from the front of one queue until it is empty or the next one would be held
// back.
void CHttpSession::startWaiting(short resourceType)
{
    QList<CHttpSession *> &waiting = resourceType == kVideoMessageType ? lists().videoWaiting : lists().waiting;
    // Asked anew on each round, because post() puts the started session into a running list and so
    // uses up a place.
    while (!waiting.isEmpty() && !isHeldBack(waiting.first())) {
        CHttpSession *next = waiting.takeFirst();
        // Taken off the list and unmarked before post(), so an abort() from then on goes to the
        // reply instead of reporting a waiting session as cancelled.
        next->setInCacheList(false);
        next->post(next->m_request, next->m_strBody);
    }
}
