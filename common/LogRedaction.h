#pragma once
// Shortens and masks what may reach a log line or a monitoring record: URLs
// lose their query, user part and inner path, form bodies and cookie headers
// keep their names with the values masked, reply texts shrink to an excerpt
// with JSON string values, cookies and signed queries masked. The HTTP code
// uses it for every such line.

#include <QByteArray>
#include <QString>
#include <QUrl>

class LogRedaction
{
public:
    // The text after the last "/" of the path, without query and fragment;
    // the whole path when it holds no "/".
    static QString lastPathSegment(const QUrl &url);
    static QString lastPathSegment(const QString &url);
    // "scheme://host[:port]/…/last" (the inner path folded to "…" when it has
    // more than one segment); never the user, password, query or fragment.
    static QString shortUrl(const QUrl &url);
    // "scheme://host[:port]/path" without user part, query or fragment.
    static QString pathUrl(const QUrl &url);
    // "a=***&b=***": every key kept as written, every non-empty value masked.
    static QString maskFormBody(const QString &body);
    // "imAuthId=***; IMTGC=***": the cookie names of a Cookie or Set-Cookie text.
    static QString maskCookies(const QByteArray &cookieHeader);
    // The text with every address in it shortened by shortUrl: "scheme://…",
    // "//host…" and a path that carries a query ("/o?…") (network error texts
    // quote the whole URL, query included).
    static QString withShortUrls(const QString &text);
    // The length of a secret, never its text: "<12 chars>".
    static QString maskedLength(const QString &secret);
    // At most maxChars characters of a reply, with every JSON string value
    // after a ":" masked and the full size appended when it was cut. JSON or
    // not (an HTML error page may echo the request): the rest of a line after
    // "Cookie:" or "Set-Cookie:" and the value of every sign-on cookie name
    // (its "=" written plainly, percent-encoded, as an HTML entity or as a
    // JSON escape) are masked, and every address is shortened as by withShortUrls.
    static QString replyExcerpt(const QByteArray &reply, int maxChars = 160);

private:
    LogRedaction() = delete;
};
