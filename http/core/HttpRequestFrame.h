#pragma once
// The frame of every server request: builds the request of a row (content type,
// user agent, URL, encoded form), prepares it through HostContext::prepareRequest,
// posts it on the object's own session, runs the object's own timer, re-sends
// as the row allows, routes the answer by status, reads the JSON envelope
// through SafeJson, hands the monitoring data on, calls the reader exactly once
// and then releases the object (a late reply after a time-out is dropped).
//
// A request class derives from it and is a table of rows:
//
//     const HttpRequestRow kGetInfo = HttpRequestRow("CHttpServiceNum::getServiceNumInfo",
//                                                    &ServerUrls::getUrlIsrvGetIsrvByCodes)
//         .withContentType(HttpContentType::FormUtf8Semicolon).withUserAgent()
//         .monitor("isrv", "Servicenumber").serverErrorCode(1, "pelto-isrv-20001");
//
//     void CHttpServiceNum::getServiceNumInfo(const QString &code)
//     {
//         send(kGetInfo, HttpForm{{"code", code}}, [this](const HttpResult &result) {
//             CServiceNumData data;
//             if (result.succeeded())
//                 data.fromJson(result.data());
//             emit signal_getServiceNumInfo(result.succeeded(), data);
//         });
//     }
//
// Routes (a row overrides any of them with route()):
//     200 -> ReadEnvelope        302 -> ManualRefreshAuthID, then Fail
//     480 -> UserOverdue, then Fail (also for the expired-login header)
//     490, 999, other -> Fail    network error, time-out -> Resend
// Resend re-sends while the row's effectiveResends() allows (never for a
// Write), after aborting the earlier attempt; then it fails.

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

#include "http/core/HttpForm.h"
#include "http/core/HttpMonitorHooks.h"
#include "http/core/HttpRequestRow.h"
#include "http/core/HttpResult.h"

class CHttpSession;

class HttpRequestFrame : public QObject
{
    Q_OBJECT

public:
    using Reader = std::function<void(const HttpResult &)>;

    explicit HttpRequestFrame(QObject *parent = nullptr);
    ~HttpRequestFrame() override;

    // The path a row gives an answer: status 0 stands for a network error.
    static HttpPath routeFor(const HttpRequestRow &row, int status);
    static QByteArray contentTypeText(HttpContentType type);

    // Code readers for rows: a missing "code" counts as 0 (an integer otherwise);
    // or a number or a text holding an integer, missing or unreadable counting as 0.
    static bool codeAbsentIsZero(const Json::Value &root, int *code);
    static bool codeNumberOrText(const Json::Value &root, int *code);

protected:
    // Sends one request of the row; the reader is called exactly once, then the
    // object releases itself. urlText replaces the row's getter where a Part
    // gives the URL by other means. One request per object: a second call while
    // one runs is refused.
    void send(const HttpRequestRow &row, const HttpForm &form, Reader reader, const QString &urlText = QString());
    // A business error of the request under way, for failures the envelope does
    // not see (transport, status); called from the reader.
    void recordBusinessError(const QString &serverErrorCode, const QString &detail) const;

private slots:
    void slot_replyFinished(QNetworkReply *pReply);
    void slot_timeout();

private:
    void attempt();
    bool mayResend() const;
    void readEnvelope(HttpResult &result, const QByteArray &body);
    void failWith(HttpResult &result, int key, const QByteArray &body, const QString &segment);
    void conclude(HttpResult result);
    void retireSession(bool pendingReply);
    void recordExchange(int status, int networkError, const QString &errorText, qint64 bytes);

    HttpRequestRow m_row{nullptr, nullptr};
    QString m_url;
    QString m_body;
    Reader m_reader;
    QPointer<CHttpSession> m_session;
    QTimer m_timer;
    qint64 m_startMs = 0;
    QString m_beginTime;
    int m_attempts = 0;
    int m_refusals = 0;
    bool m_busy = false;
    bool m_done = false;
};
