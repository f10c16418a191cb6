#pragma once
// The frame of every server request: builds the request of a row (content type,
// user agent, URL, encoded form), prepares it through HostContext::prepareRequest,
// posts it on the object's own session (which reads the reply under the row's
// cap: a longer reply fails unread), runs the object's own timer, re-sends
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
// The frame does only what the row states (HttpRequestRow): a bare row reads
// 200 through the envelope, fails on every other status and on a network
// error, files no record, calls no sign-on hook, re-sends nothing and writes
// no line; HttpRequestRow::conventional() gives the shared conventions.
//
// A server "code" is a success when it is 0 or one of the row's successCodes;
// any other is a refusal, recorded in the HTTP record where the row records
// refusals, and as a business error when the row maps it to a text
// (serverErrorCode(), kAnyCode for all codes; a code mapped to an empty text
// first is left out). A code in unrecordedCodes records nothing.
//
// Routes (a row states any of them with route(), a status or a range):
//     200 -> ReadEnvelope, a network error and every other status -> Fail.
// A status's sign-on call (callingSignOn) is made before its route is taken.
// Resend re-sends while the row's effectiveResends() allows (never for a
// Write), after aborting the earlier attempt; then it fails. A network error
// is re-sent where the row names its cause (resentAfter). A failing status
// the row maps with statusErrorCode() is filed as a business error.
//
// Time-outs come two ways: the session's abort reaches the reply slot as a
// cancelled reply (Qt's error number and text in the record), and the
// object's own timer, which records what the row's ownTimeout says. Both end
// in TimedOut.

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
    // Reads an answer routed to the envelope as the row says: its outcome, the
    // server's "code" and the row's text for it, and the parsed root. No log
    // line, no record; also the fuzz target's entry.
    static void readEnvelope(const HttpRequestRow &row, const QByteArray &body, HttpResult &result);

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
    // Sends nothing: the reader gets a Refused result after the call returns,
    // then the object releases itself. For arguments a request cannot go with;
    // the ERROR line naming the reason is left out where the row says so.
    void refuse(const HttpRequestRow &row, Reader reader, const QString &reason);
    // The form of the re-sends, where it differs from the first attempt's; call before send().
    void setResendForm(const HttpForm &form);
    // A business error of the request under way, with the row's monitor names:
    // serverErrorCode ("pelto-isrv-20001"), the detail (the server's message)
    // and the server's code. The frame files one for a mapped server "code" or
    // status; a class calls it from the reader for failures the frame does not
    // see (transport, status, a reply it refuses on other grounds).
    void recordBusinessError(const QString &serverErrorCode, const QString &detail, int code = 0) const;
    // The same for a reply: its "code" and its "msg" (else "message") text,
    // else a masked excerpt of the reply.
    void reportBusinessError(const HttpResult &result, const QString &serverErrorCode) const;
    // Files the business error of a refusal whose code the list maps, for a
    // class that files it itself (after its result signal).
    void reportRefusal(const HttpResult &result, const QList<QPair<int, QString>> &codes) const;
    // Called when an attempt got no answer in time (the object's timer, or the
    // session's, which cancels the reply), before it is re-sent or given up.
    virtual void attemptTimedOut(int attempt);
    // During attemptTimedOut: true when the object's own timer fired, false
    // when the session gave up (its cancelled reply).
    bool firedByOwnTimer() const { return m_ownTimerFired; }
    // Called when an attempt's answer failed (a status, a network error, a
    // refusal; not a time-out) and the frame sends the request again; the
    // reader sees only the last answer.
    virtual void attemptFailed(int attempt, const HttpResult &result);

private slots:
    void slot_replyFinished(QNetworkReply *pReply);
    void slot_timeout();

private:
    bool claim(const HttpRequestRow &row, Reader &reader);
    void concludeRefusedLater();
    void attempt();
    bool mayResend() const;
    void readReply(HttpResult &result, const QByteArray &body);
    void failWith(HttpResult &result, int key, const QByteArray &body, const QString &segment);
    void failUnread(HttpResult &result, const QByteArray &body);
    void logFailure(const HttpResult &result, int key, const QByteArray &body, const QString &segment) const;
    bool recordsRefusal(const HttpResult &result) const;
    void timeOutAsAbort();
    void timedOut(bool ownTimer);
    void conclude(HttpResult result);
    void retireSession(bool pendingReply);
    // Puts an answer's transport error into its record (its status set) where the row records it.
    void setAnswerError(HttpExchangeRecord &record, int networkError, const QString &text) const;
    // Hands over the HTTP record of one attempt, once the attempt is judged:
    // the caller fills what the answer says, the frame the request's fields.
    void recordExchange(HttpExchangeRecord record);
    // Files a record whatever the row says of its answers.
    void fileExchange(HttpExchangeRecord record);
    static QString refusalText(const HttpResult &result);

    HttpRequestRow m_row{nullptr, nullptr};
    QString m_url;
    QString m_body;
    QString m_resendBody;
    Reader m_reader;
    QPointer<CHttpSession> m_session;
    QTimer m_timer;
    qint64 m_startMs = 0;
    QString m_beginTime;
    int m_attempts = 0;
    int m_refusals = 0;
    bool m_ownTimerFired = false;
    bool m_busy = false;
    bool m_done = false;
};
