#pragma once
// The transport of every server request: sends a request as POST or GET on a
// pool of five network managers sharing one cookie jar (taken in turn), keeps
// the sign-on cookies in the jar and harvests them from replies, follows
// redirects to the client's own services, times requests out, reports an
// expired login and, when asked, holds requests back behind running limits.
// Owners (the request frame, the file-transfer worker) construct one, connect
// `finished`, optionally call setUseQueue/setResourceType, then post or get.
// GUI thread only: a call from another thread is refused and logged.

#include <QList>
#include <QMap>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "http/core/ReplyBodyDecoder.h"

class QNetworkAccessManager;
class QNetworkReply;
class SignOnCookieJar;

class CHttpSession : public QObject
{
    Q_OBJECT

public:
    // Resource type of a video-message transfer: such requests have their own queue.
    static constexpr short kVideoMessageType = 15;
    // Running limits of queued sessions: ordinary ones, and video-message ones
    // (held back while more than kVideoRunningThreshold run, so at most 6).
    static constexpr int kRunningLimit = 20;
    static constexpr int kVideoRunningThreshold = 5;
    // Redirects followed for one request before its last answer goes to the owner.
    static constexpr int kMaxRedirects = 5;
    // Qt's read buffer of a reply whose body the session reads under a cap.
    static constexpr qint64 kReplyReadBuffer = 64 * 1024;

    explicit CHttpSession(QObject *parent = nullptr);
    // Leaves every list, and aborts and releases a pending reply.
    ~CHttpSession() override;

    void post(const QNetworkRequest &request, QString strBody);
    // Never queued.
    void get(const QNetworkRequest &request);
    // Like post without queueing; the raw headers go with a redirect back to the same URL only.
    void postWithRedirectRaw(const QNetworkRequest &request, QString strBody,
                             const QMap<QByteArray, QByteArray> *rawHeaders);
    // A running request ends with one `finished` (cancelled); a waiting one leaves
    // its queue and `cancelled` is emitted instead.
    void abort();

    void setUseQueue(bool bUseQueue);
    bool getUseQueue() const;
    // Milliseconds; a value of 0 or less is ignored.
    void setTimeout(int nTimeoutMs);
    // A cap on the decoded reply body, in bytes (0, the default: none, and the
    // owner reads the reply itself). With a cap the session reads the body as
    // it arrives, one buffer at a time, decodes a gzip or deflate transfer
    // itself, and aborts the reply once the decoded bytes would pass the cap;
    // the owner then takes the body from the session after `finished`.
    void setReplyLimit(qint64 nBytes);
    // After `finished`, with a cap: the decoded body (taken once), and whether
    // it was cut short at the cap or its compressed form was broken.
    QByteArray takeReplyBody();
    bool replyOverLimit() const;
    bool replyUndecodable() const;
    const QNetworkRequest &getRequest() const;
    QString getPostData() const;

    static void setProxy(const QNetworkProxy &proxy);
    static int cacheListSize(short resourceType);
    static int getMaxRunningCount();
    // Sessions of that kind whose request is in flight (queued sessions only).
    static int runningListSize(short resourceType);
    // Index of the pool manager handed out last (0 to 4); every lookup, the
    // jar's included, advances it.
    static int poolIndex();

    // The time-out every new session starts with (10000 ms). Tests shorten it.
    static void setDefaultTimeout(int nTimeoutMs);
    static int defaultTimeout();

    // Sets a manager that Qt judges cut off from the network accessible again, so
    // that its requests are sent rather than refused at once.
    static void keepNetworkAccessible(QNetworkAccessManager *manager);

    // Whether the reply carries the current environment's expired-login flag ("true").
    static bool isLoginExpiredReply(const QNetworkReply *pReply);

    // Whether a redirect to the URL is followed: a host of the client's own
    // services, over https (plain http only on the loopback interface).
    virtual bool isOwnServiceUrl(QString strUrl);

public slots:
    void setResourceType(short resourceType);
    short getResourceType() const;

signals:
    // Emitted once when a request ends (also after a time-out, a network or TLS
    // error, or an expired login); the receiver owns the reply and releases it
    // with deleteLater.
    void finished(QNetworkReply *pReply);
    // Emitted when abort takes a waiting request out of its queue before it was sent.
    void cancelled();

private slots:
    void replyFinished();
    void replyReadyRead();
    void slot_timeout();
    void slot_sslErrors(const QList<QSslError> &listError);

private:
    bool onGuiThread(const char *function) const;
    void sendRequest(QNetworkRequest request, const QString &strBody, const QMap<QByteArray, QByteArray> *rawHeaders);
    void finishRequest();
    void storeSignOnCookies();
    void harvestSignOnCookies(QNetworkReply *pReply);
    void releaseReply();
    void leaveLists();
    bool readCappedBody();

    static QNetworkAccessManager *networkManager();
    static SignOnCookieJar *cookieJar();
    static void addCacheList(CHttpSession *session);
    static void removeFromCacheList(CHttpSession *session);
    static void removeFromRunningList(CHttpSession *session);
    static void startWaiting(short resourceType);
    static bool isHeldBack(const CHttpSession *session);

    void setInCacheList(bool bIn) { m_bInCacheList = bIn; }
    void setInRunningList(bool bIn) { m_bInRunningList = bIn; }
    bool isVideo() const { return m_resourceType == kVideoMessageType; }

    QNetworkReply *m_pReply = nullptr;
    QNetworkRequest m_request;
    QMap<QByteArray, QByteArray> m_rawHeaders;
    QString m_strBody;
    bool m_bIsPost = true;
    QTimer m_timer;
    int m_nTimeout;
    bool m_bReplyFinished = false;
    bool m_bUseQueue = false;
    bool m_bInRunningList = false;
    bool m_bInCacheList = false;
    short m_resourceType = 0;
    int m_nRedirects = 0;
    ReplyBodyDecoder m_body; // holds the reply cap (0: none)
    bool m_bBodyStarted = false;
};
