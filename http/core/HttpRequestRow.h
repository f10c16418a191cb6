#pragma once
// One request of a request class, as a row of its table: name, endpoint getter,
// content type, user-agent flag, method, and what the frame does with each
// answer: statuses read, codes that succeed, refusals recorded, sign-on calls,
// re-sends, the HTTP record, the time-out record and the log lines. A bare row
// asks for none of these; conventional() gives the ones most requests share.
// Rows are constants of the request classes and are handed to
// HttpRequestFrame::send with the form and the result reader.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <climits>

namespace Json {
class Value;
}
struct HttpResult;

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
// Without a route of its own, a row reads 200 and fails on every other status.
enum class HttpPath { ReadEnvelope, Fail, Resend, Deliver };

// A status, or a range of statuses from status to last, and where it goes.
struct HttpStatusRoute {
    int status;
    HttpPath path;
    int last;
    bool covers(int value) const { return value >= status && value <= last; }
};

// The sign-on holder's calls a status can make.
enum class HttpSignOnCall {
    RefreshAuthId, // CPassportLoginServer::ManualRefreshAuthID
    UserOverdue,   // CPassportLoginServer::UserOverdue
};

// Failures after which a row is sent again (with HttpPath::Resend statuses),
// while its re-send count allows.
enum HttpResendCause : unsigned {
    kResendAfterOwnTimeout = 0x1,   // the object's own timer fired
    kResendAfterSessionAbort = 0x2, // the session gave up waiting (a cancelled reply)
    kResendAfterNetworkError = 0x4, // any other reply without an answer
    kResendAfterNoAnswer = 0x7,     // all three
};

// What the object's own timer leaves behind when it fires.
enum class HttpOwnTimeout {
    Silent,   // no HTTP record
    Recorded, // an HTTP record "Http请求超时!" with the row's time-out code
    AsAbort,  // the same as the session's abort: Qt's cancel error in the record
};

// The ERROR lines the frame writes for a row; a row names those its table gives.
enum HttpFrameLine : unsigned {
    kParseErrorLine = 0x01,   // "JsonString prase error!"
    kRefusalLine = 0x02,      // "was error,errorCode=" with the code (or "(none)") and an excerpt
    kStatusLine = 0x04,       // "http error,errorCode=" with the status and an excerpt
    kNetworkErrorLine = 0x08, // "networkerror=" with the reply's error text
    kTimeoutLine = 0x10,      // "no answer in time", when the object's own timer fires
    kEveryAttemptLines = 0x20, // the status and network lines also for attempts that are re-sent
    kEnvelopeLines = kParseErrorLine | kRefusalLine,
    kFailureLines = kStatusLine | kNetworkErrorLine,
};

struct HttpRequestRow
{
    // Route keys beside the HTTP statuses.
    static constexpr int kNetworkError = 0; // no HTTP status: transfer failed, TLS error or the session's abort
    static constexpr int kOtherStatus = -1; // any status the row does not name
    // Server-code key that maps every "code" other than 0 the row does not name before it.
    static constexpr int kAnyCode = INT_MIN;

    // Reads "code" from a reply object; false when the reply carries none that counts.
    using CodeReader = bool (*)(const Json::Value &root, int *code);
    // Reads a reply's body into the root its envelope is judged on; false when
    // the body is no JSON.
    using EnvelopeParser = bool (*)(const QByteArray &body, Json::Value &root);
    // The text a refusal puts into the HTTP record, where the row's table names its own.
    using RefusalText = QString (*)(const HttpResult &result);

    HttpRequestRow(const char *requestName, QString (*urlGetter)())
        : name(requestName)
        , url(urlGetter)
    {
    }

    // The frame's conventions that most requests share: every answer files an
    // HTTP record, a refusal is recorded in it (ResCode and the failure text),
    // 302 asks the sign-on holder for a new auth id and 480 tells it the login
    // expired. Log lines, re-sends and the time-out record stay the row's own.
    static HttpRequestRow conventional(const char *requestName, QString (*urlGetter)())
    {
        return HttpRequestRow(requestName, urlGetter)
            .filingRecords()
            .recordingRefusals()
            .callingSignOn(302, HttpSignOnCall::RefreshAuthId)
            .callingSignOn(480, HttpSignOnCall::UserOverdue);
    }

    // The time-out code of the contact and profile requests and a few others.
    static constexpr const char *kTimeoutCode = "103";

    const char *name;            // "Class::operation", for log lines
    QString (*url)();            // endpoint getter of the catalogue; null when send() is given the URL
    HttpContentType contentType = HttpContentType::Form;
    bool userAgent = false;      // "User-Agent: PcClient"
    QList<QPair<QByteArray, QByteArray>> rawHeaders; // further headers, sent as they stand
    HttpMethod method = HttpMethod::Post;
    HttpRequestKind kind = HttpRequestKind::Read;
    int resends = 0;             // re-sends after the causes in resendCauses or a Resend route
    unsigned resendCauses = 0;   // HttpResendCause flags
    bool ownTimer = true;        // the object's own time-out beside the session's
    int ownTimerMs = 0;          // its interval; 0: the session's time-out
    HttpOwnTimeout ownTimeout = HttpOwnTimeout::Silent;
    QString ownTimeoutCode;      // error code of a Recorded own time-out ("103"), may be empty
    bool useQueue = false;       // the session's running limits apply
    bool checkCode = true;       // a 200 needs an integer "code"; false: any JSON object succeeds
    bool objectReply = true;     // false (with checkCode false): any JSON value succeeds, arrays included
    bool readsJson = true;       // false: the status alone decides, the body is not read
    // Decoded reply bytes the request reads; a longer reply is aborted and fails
    // unread, unless the row judges by status alone (then its body is dropped).
    static constexpr qint64 kDefaultReplyLimit = 4 * 1024 * 1024;
    static constexpr qint64 kLargeReplyLimit = 64 * 1024 * 1024; // the organisation tree, the roster
    qint64 replyLimit = kDefaultReplyLimit;
    // Values a JSON reply may hold; a reply with more fails before it is parsed.
    // About a hundred bytes each once parsed, so the budget bounds the parse.
    static constexpr qint64 kDefaultJsonValueLimit = 2 * 1000 * 1000;
    qint64 jsonValueLimit = kDefaultJsonValueLimit;
    bool keepStorageRedirects = false; // the session is an HttpFileDownload: a redirect into object storage is the answer
    short resourceType = 0;      // the session's resource type (15: video message)
    QList<QPair<int, HttpSignOnCall>> signOnCalls; // status -> the sign-on holder's call
    QList<HttpStatusRoute> routes; // statuses read or re-sent, see HttpRequestFrame
    bool filesRecord = false;    // every answer files an HTTP record
    bool recordsBody = true;     // the record carries the (masked) request body
    // Lowest status whose answer puts its transport error (Qt's number and text)
    // into that record; 0: every answer, kNoStatus: none. A row's own
    // time-out record is not an answer and keeps its code and text.
    static constexpr int kNoStatus = INT_MAX;
    int answerErrorFromStatus = 0;
    bool namesInterface = true;  // a business error names the request's URL
    bool logsRefusedCall = true; // a call refused for its arguments writes its ERROR line
    QList<int> unrecordedStatuses; // statuses whose answer files no record
    bool recordsRefusals = false; // a refusal puts its code and text into that record
    QList<int> successCodes;     // codes besides 0 that succeed
    QList<int> unrecordedCodes;  // refusals that record nothing: no ResCode, no line, no business error
    RefusalText refusalText = nullptr; // null: the server's "msg" (else "message"), else a masked excerpt
    unsigned logLines = 0;       // HttpFrameLine flags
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
    // Sent again up to times after each of the causes (HttpResendCause flags).
    HttpRequestRow &resentAfter(unsigned causes, int times)
    {
        resendCauses = causes;
        resends = times;
        return *this;
    }
    HttpRequestRow &withoutOwnTimer() { ownTimer = false; return *this; }
    HttpRequestRow &withOwnTimerInterval(int ms) { ownTimerMs = ms; return *this; }
    // The object's own time-out files an HTTP record "Http请求超时!" with this
    // code, also on a row that files no record for its answers.
    HttpRequestRow &recordingOwnTimeout(const QString &code = QString())
    {
        ownTimeout = HttpOwnTimeout::Recorded;
        ownTimeoutCode = code;
        return *this;
    }
    // The object's own time-out ends like the session's abort.
    HttpRequestRow &ownTimeoutAsAbort() { ownTimeout = HttpOwnTimeout::AsAbort; return *this; }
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
    HttpRequestRow &withJsonValueLimit(qint64 values) { jsonValueLimit = values; return *this; }
    HttpRequestRow &keepingStorageRedirects() { keepStorageRedirects = true; return *this; }
    HttpRequestRow &withResourceType(short type) { resourceType = type; return *this; }
    HttpRequestRow &route(int status, HttpPath path) { routes.append({status, path, status}); return *this; }
    HttpRequestRow &route(int first, int last, HttpPath path) { routes.append({first, path, last}); return *this; }
    HttpRequestRow &callingSignOn(int status, HttpSignOnCall call)
    {
        signOnCalls.append({status, call});
        return *this;
    }
    HttpRequestRow &withoutSignOnCall(int status)
    {
        for (int i = signOnCalls.size() - 1; i >= 0; --i) {
            if (signOnCalls.at(i).first == status)
                signOnCalls.removeAt(i);
        }
        return *this;
    }
    HttpRequestRow &filingRecords(bool files = true) { filesRecord = files; return *this; }
    HttpRequestRow &withoutBodyInRecord() { recordsBody = false; return *this; }
    HttpRequestRow &recordingAnswerErrorFrom(int status) { answerErrorFromStatus = status; return *this; }
    HttpRequestRow &withoutAnswerErrorInRecord() { answerErrorFromStatus = kNoStatus; return *this; }
    HttpRequestRow &withoutInterfaceInErrors() { namesInterface = false; return *this; }
    HttpRequestRow &refusingCallsSilently() { logsRefusedCall = false; return *this; }
    HttpRequestRow &recordingNothingForStatus(int status) { unrecordedStatuses.append(status); return *this; }
    HttpRequestRow &recordingRefusals(bool records = true) { recordsRefusals = records; return *this; }
    HttpRequestRow &succeedingOn(int code) { successCodes.append(code); return *this; }
    HttpRequestRow &recordingNothingFor(int code) { unrecordedCodes.append(code); return *this; }
    HttpRequestRow &withRefusalText(RefusalText text) { refusalText = text; return *this; }
    HttpRequestRow &logging(unsigned lines) { logLines |= lines; return *this; }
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
    bool resendsAfter(HttpResendCause cause) const { return (resendCauses & cause) != 0; }
    bool logs(HttpFrameLine line) const { return (logLines & line) != 0; }
    bool recordsAnswerError(int status) const { return status >= answerErrorFromStatus; }
    bool signOnCall(int status, HttpSignOnCall call) const
    {
        for (const auto &entry : signOnCalls) {
            if (entry.first == status && entry.second == call)
                return true;
        }
        return false;
    }
};
