#pragma once
// One request of a request class, as a row of its table: name, endpoint getter,
// content type, user-agent flag, method, re-send policy, status routes, monitor
// names and server error codes. Rows are constants of the request classes and
// are handed to HttpRequestFrame::send with the form and the result reader.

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
// or re-send while the row allows and fail after that.
enum class HttpPath { ReadEnvelope, Fail, Resend };

struct HttpStatusRoute {
    int status;
    HttpPath path;
};

struct HttpRequestRow
{
    // Route keys beside the HTTP statuses.
    static constexpr int kNetworkError = 0; // no HTTP status: transfer failed, TLS error or time-out
    static constexpr int kOtherStatus = -1; // any status the row does not name
    // serverErrorCode() key for every server "code" the row does not name.
    static constexpr int kAnyCode = INT_MIN;

    // Reads "code" from a reply object; false when the reply carries none that counts.
    using CodeReader = bool (*)(const Json::Value &root, int *code);

    HttpRequestRow(const char *requestName, QString (*urlGetter)())
        : name(requestName)
        , url(urlGetter)
    {
    }

    const char *name;            // "Class::operation", for log lines
    QString (*url)();            // endpoint getter of the catalogue; null when send() is given the URL
    HttpContentType contentType = HttpContentType::Form;
    bool userAgent = false;      // "User-Agent: PcClient"
    HttpMethod method = HttpMethod::Post;
    HttpRequestKind kind = HttpRequestKind::Read;
    int resends = 0;             // re-sends after a time-out or a Resend route
    bool ownTimer = true;        // the object's own time-out beside the session's
    bool useQueue = false;       // the session's running limits apply
    bool checkCode = true;       // a 200 needs an integer "code"; false: any JSON object succeeds
    QList<HttpStatusRoute> routes; // overrides of the frame's routes, see HttpRequestFrame
    QString monitorModule;       // business-error record names ("isrv", "Servicenumber")
    QString monitorActivity;
    QList<QPair<int, QString>> serverErrorCodes; // server "code" -> "pelto-isrv-20001"
    CodeReader codeReader = nullptr; // null: "code" must be an integer
    int refusalResends = 0;      // re-sends after the server refused ("code" not 0)

    HttpRequestRow &withContentType(HttpContentType type) { contentType = type; return *this; }
    HttpRequestRow &withUserAgent() { userAgent = true; return *this; }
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
    HttpRequestRow &route(int status, HttpPath path) { routes.append({status, path}); return *this; }
    HttpRequestRow &monitor(const QString &module, const QString &activity)
    {
        monitorModule = module;
        monitorActivity = activity;
        return *this;
    }
    HttpRequestRow &serverErrorCode(int code, const QString &text) { serverErrorCodes.append({code, text}); return *this; }
    HttpRequestRow &withCodeReader(CodeReader reader) { codeReader = reader; return *this; }
    HttpRequestRow &resentOnRefusal(int times) { refusalResends = times; return *this; }

    // Re-sends this row allows: none for a Write.
    int effectiveResends() const { return kind == HttpRequestKind::Write ? 0 : resends; }
};
