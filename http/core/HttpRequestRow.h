#pragma once
// One request of a request class, as a row of its table: name, endpoint getter,
// content type, user-agent flag, method, re-send policy, status routes, monitor
// names and server error codes. Rows are constants of the request classes and
// are handed to HttpRequestFrame::send with the form and the result reader.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <climits>

namespace Json {
class Value;
}

enum class HttpContentType {
    Form,              // "application/x-www-form-urlencoded"
    FormUtf8,          // "application/x-www-form-urlencoded; charset=UTF-8"
    FormUtf8Semicolon, // "application/x-www-form-urlencoded; charset=UTF-8;"
};

enum class HttpMethod { Post, Get };

// What a request does on the server. A Write is never re-sent after a time-out
// (the first attempt may have reached the server); WriteResent is a write whose
// re-send the server tolerates, re-sent like a Read.
enum class HttpRequestKind { Read, Write, WriteResent };

// Where an answer goes: read the JSON envelope ("code", "data"), fail at once,
// re-send while the row allows and fail after that, or hand the answer to the
// reader as it is (outcome Success, root parsed when the body is JSON, the bytes
// in HttpResult::body), for rows that judge the answer themselves.
enum class HttpPath { ReadEnvelope, Fail, Resend, Deliver };

// A status, or a range of statuses from status to last, and where it goes.
struct HttpStatusRoute {
    int status;
    HttpPath path;
    int last;
    bool covers(int value) const { return value >= status && value <= last; }
};

struct HttpRequestRow
{
    // Route keys beside the HTTP statuses.
    static constexpr int kNetworkError = 0; // no HTTP status: transfer failed, TLS error or time-out
    static constexpr int kOtherStatus = -1; // any status the row does not name
    // Server-code key that maps every "code" other than 0 the row does not name before it.
    static constexpr int kAnyCode = INT_MIN;

    // Reads "code" from a reply object; false when the reply carries none that counts.
    using CodeReader = bool (*)(const Json::Value &root, int *code);
    // Reads a reply's body into the root its envelope is judged on; false when
    // the body is no JSON.
    using EnvelopeParser = bool (*)(const QByteArray &body, Json::Value &root);

    HttpRequestRow(const char *requestName, QString (*urlGetter)())
        : name(requestName)
        , url(urlGetter)
    {
    }

    const char *name;            // "Class::operation", for log lines
    QString (*url)();            // endpoint getter of the catalogue; null when send() is given the URL
    HttpContentType contentType = HttpContentType::Form;
    bool userAgent = false;      // "User-Agent: PcClient"
    QList<QPair<QByteArray, QByteArray>> rawHeaders; // further headers, sent as they stand
    HttpMethod method = HttpMethod::Post;
    HttpRequestKind kind = HttpRequestKind::Read;
    int resends = 0;             // re-sends after a time-out or a Resend route
    bool ownTimer = true;        // the object's own time-out beside the session's
    bool useQueue = false;       // the session's running limits apply
    bool checkCode = true;       // a 200 needs an integer "code"; false: any JSON object succeeds
    bool objectReply = true;     // false (with checkCode false): any JSON value succeeds, arrays included
    bool readsJson = true;       // false: the status alone decides, the body is not read
    // Decoded reply bytes the request reads; a longer reply is aborted and fails unread.
    static constexpr qint64 kDefaultReplyLimit = 4 * 1024 * 1024;
    static constexpr qint64 kLargeReplyLimit = 64 * 1024 * 1024; // the organisation tree, the roster
    qint64 replyLimit = kDefaultReplyLimit;
    bool keepStorageRedirects = false; // the session is an HttpFileDownload: a redirect into object storage is the answer
    short resourceType = 0;      // the session's resource type (15: video message)
    bool refreshOn302 = true;    // a 302 asks the sign-on holder for a new auth id
    bool signOnHooks = true;     // false: 302 and 480 are plain statuses, the sign-on holder is not called
    QList<HttpStatusRoute> routes; // overrides of the frame's routes, see HttpRequestFrame
    QString monitorModule;       // business-error record names ("isrv", "Servicenumber")
    QString monitorActivity;
    // Server "code" -> "pelto-isrv-20001", first match wins; kAnyCode matches every
    // code. Only a code mapped to a text is recorded as a business error.
    QList<QPair<int, QString>> serverErrorCodes;
    QList<QPair<int, QString>> statusErrorCodes; // HTTP status of a failing answer -> "pelto-org-20002"
    CodeReader codeReader = nullptr; // null: "code" must be an integer
    int refusalResends = 0;      // re-sends after the server refused ("code" not 0)
    // Null: the whole body is parsed. A row whose reader reads HttpResult::body
    // itself (a large reply) may judge the envelope on less.
    EnvelopeParser envelopeParser = nullptr;

    HttpRequestRow &withContentType(HttpContentType type) { contentType = type; return *this; }
    HttpRequestRow &withUserAgent() { userAgent = true; return *this; }
    HttpRequestRow &withRawHeader(const QByteArray &header, const QByteArray &value)
    {
        rawHeaders.append({header, value});
        return *this;
    }
    HttpRequestRow &asGet() { method = HttpMethod::Get; return *this; }
    HttpRequestRow &changesState(bool resentByPart = false)
    {
        kind = resentByPart ? HttpRequestKind::WriteResent : HttpRequestKind::Write;
        return *this;
    }
    HttpRequestRow &resentOnTimeout(int times) { resends = times; return *this; }
    HttpRequestRow &withoutOwnTimer() { ownTimer = false; return *this; }
    HttpRequestRow &queued() { useQueue = true; return *this; }
    HttpRequestRow &withoutCodeCheck() { checkCode = false; return *this; }
    HttpRequestRow &acceptingAnyJson()
    {
        checkCode = false;
        objectReply = false;
        return *this;
    }
    HttpRequestRow &withoutJson() { readsJson = false; return *this; }
    HttpRequestRow &withReplyLimit(qint64 bytes) { replyLimit = bytes; return *this; }
    HttpRequestRow &keepingStorageRedirects() { keepStorageRedirects = true; return *this; }
    HttpRequestRow &withResourceType(short type) { resourceType = type; return *this; }
    HttpRequestRow &route(int status, HttpPath path) { routes.append({status, path, status}); return *this; }
    HttpRequestRow &route(int first, int last, HttpPath path) { routes.append({first, path, last}); return *this; }
    HttpRequestRow &withoutRefreshOn302() { refreshOn302 = false; return *this; }
    HttpRequestRow &withoutSignOnHooks()
    {
        signOnHooks = false;
        refreshOn302 = false;
        return *this;
    }
    HttpRequestRow &monitor(const QString &module, const QString &activity)
    {
        monitorModule = module;
        monitorActivity = activity;
        return *this;
    }
    HttpRequestRow &serverErrorCode(int code, const QString &text) { serverErrorCodes.append({code, text}); return *this; }
    // A failing status filed as a business error under that text, like a server code.
    HttpRequestRow &statusErrorCode(int status, const QString &text) { statusErrorCodes.append({status, text}); return *this; }
    HttpRequestRow &withCodeReader(CodeReader reader) { codeReader = reader; return *this; }
    HttpRequestRow &resentOnRefusal(int times) { refusalResends = times; return *this; }
    HttpRequestRow &withEnvelopeParser(EnvelopeParser parser) { envelopeParser = parser; return *this; }

    // Re-sends this row allows: none for a Write.
    int effectiveResends() const { return kind == HttpRequestKind::Write ? 0 : resends; }
};
