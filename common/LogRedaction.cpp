#include "common/LogRedaction.h"

#include <QRegularExpression>
#include <QStringList>

#include "common/ThemeConstants.h"

namespace {

const QString kMask = QStringLiteral("***");

// "imAuthId" and the ticket and ids cookie names of every environment, then a
// "=" or ":" as written or encoded (percent-encoded, once or more; an HTML
// entity; a JSON or script escape), optionally inside quotes encoded the same
// ways, then the value.
const QRegularExpression &signOnValuePattern()
{
    static const QRegularExpression pattern = [] {
        QStringList names{QStringLiteral("imAuthId"), TgcCookieName(), TgcCookieNameSit(), TgcCookieNamePrexg(),
                          IdsRCookieName(), IdsRCookieNameSit(), IdsRCookieNamePrexg()};
        for (QString &name : names)
            name = QRegularExpression::escape(name);
        const QString quote = QStringLiteral("(?:[\"'`]|\\\\[\"']|\\\\u002[27]|\\\\x2[27]|%(?:25)*2[27]"
                                             "|&(?:amp;)*(?:quot|apos|#0*3[49]|#x0*2[27]);?)");
        const QString separator = QStringLiteral("(?:[=:]|%(?:25)*3[DA]|\\\\u003[DA]|\\\\x3[DA]"
                                                 "|&(?:amp;)*(?:equals;|colon;|#0*61|#0*58|#x0*3[DA]);?)");
        // Not inside a longer name, unless an escape ends just before ("%3FimAuthId").
        const QString start = QStringLiteral("(?:(?<![A-Za-z_])|(?<=%[0-9A-F]{2})|(?<=\\\\x[0-9A-F]{2})"
                                             "|(?<=\\\\u[0-9A-F]{4}))");
        return QRegularExpression(start + QStringLiteral("(") + names.join(QLatin1Char('|'))
                                      + QStringLiteral(")(\\s*") + quote + QStringLiteral("?\\s*") + separator
                                      + QStringLiteral("\\s*") + quote + QStringLiteral("?)[^\\s;&,\"'`<>\\\\]+"),
                                  QRegularExpression::CaseInsensitiveOption);
    }();
    return pattern;
}

// What the reply text may hold besides JSON strings: signed addresses, echoed
// cookie headers and sign-on cookie values. Addresses are shortened first, so
// that the masks have the last word (a shortened host may read "cookie:").
QString maskSecrets(const QString &excerpt)
{
    static const QRegularExpression cookieLine(QStringLiteral("(cookie\\s*:)[^\\r\\n]*"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString text = LogRedaction::withShortUrls(excerpt);
    text.replace(cookieLine, QStringLiteral("\\1 ") + kMask);
    text.replace(signOnValuePattern(), QStringLiteral("\\1\\2") + kMask);
    return text;
}

QString origin(const QUrl &url)
{
    QString text;
    if (!url.scheme().isEmpty())
        text = url.scheme() + QStringLiteral("://");
    else if (!url.host().isEmpty())
        text = QStringLiteral("//");
    text += url.host(QUrl::FullyEncoded);
    if (url.port() >= 0)
        text += QLatin1Char(':') + QString::number(url.port());
    return text;
}

} // namespace

QString LogRedaction::lastPathSegment(const QUrl &url)
{
    const QString path = url.path(QUrl::FullyEncoded);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

QString LogRedaction::lastPathSegment(const QString &url)
{
    return lastPathSegment(QUrl(url, QUrl::TolerantMode));
}

QString LogRedaction::shortUrl(const QUrl &url)
{
    const QString path = url.path(QUrl::FullyEncoded);
    const QString last = lastPathSegment(url);
    const int segments = path.count(QLatin1Char('/'));
    QString text = origin(url);
    if (segments > 1)
        text += QStringLiteral("/\u2026");
    if (!path.isEmpty())
        text += QLatin1Char('/') + last;
    return text;
}

QString LogRedaction::pathUrl(const QUrl &url)
{
    return origin(url) + url.path(QUrl::FullyEncoded);
}

QString LogRedaction::maskFormBody(const QString &body)
{
    if (body.isEmpty())
        return QString();
    QStringList pairs = body.split(QLatin1Char('&'));
    for (QString &pair : pairs) {
        const int equals = pair.indexOf(QLatin1Char('='));
        if (equals >= 0 && equals + 1 < pair.size())
            pair = pair.left(equals + 1) + kMask;
    }
    return pairs.join(QLatin1Char('&'));
}

QString LogRedaction::maskCookies(const QByteArray &cookieHeader)
{
    QStringList names;
    const QList<QByteArray> parts = cookieHeader.split(';');
    for (const QByteArray &part : parts) {
        const QByteArray trimmed = part.trimmed();
        if (trimmed.isEmpty())
            continue;
        const int equals = trimmed.indexOf('=');
        const QByteArray name = equals < 0 ? trimmed : trimmed.left(equals);
        names << QString::fromLatin1(name) + QLatin1Char('=') + kMask;
    }
    return names.join(QStringLiteral("; "));
}

QString LogRedaction::withShortUrls(const QString &text)
{
    // "scheme://…", "//host…" without a scheme, and a path with a query ("/o?…",
    // also at the end of a relative "dir/o?…").
    static const QRegularExpression address(
        QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://[^\\s\"'<>]+"
                       "|//[^\\s\"'<>/?#]+[^\\s\"'<>]*"
                       "|/[^\\s\"'<>?]*\\?[^\\s\"'<>]*"));
    QString out;
    int from = 0;
    QRegularExpressionMatchIterator it = address.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(from, match.capturedStart() - from);
        out += shortUrl(QUrl(match.captured(), QUrl::TolerantMode));
        from = match.capturedEnd();
    }
    out += text.mid(from);
    return out;
}

QString LogRedaction::maskedLength(const QString &secret)
{
    return QStringLiteral("<%1 chars>").arg(secret.size());
}

QString LogRedaction::replyExcerpt(const QByteArray &reply, int maxChars)
{
    const QString text = QString::fromUtf8(reply);
    QString out;
    out.reserve(qMin(text.size(), maxChars) + 16);
    // Walks the text once: a string that follows ":" (a JSON value) is masked,
    // other strings (keys) are kept; escapes inside strings are honoured.
    QChar previous;
    int i = 0;
    for (; i < text.size() && out.size() < maxChars; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('"')) {
            out += c;
            if (!c.isSpace())
                previous = c;
            continue;
        }
        int end = i + 1;
        while (end < text.size() && text.at(end) != QLatin1Char('"'))
            end += text.at(end) == QLatin1Char('\\') ? 2 : 1;
        if (previous == QLatin1Char(':'))
            out += QLatin1Char('"') + kMask + QLatin1Char('"');
        else
            out += text.mid(i, end - i + 1);
        previous = QLatin1Char('"');
        i = end;
    }
    const bool cut = i < text.size() || out.size() > maxChars;
    // Masked after the cut, so that a secret cut short is masked as well.
    out = maskSecrets(out);
    if (out.size() > maxChars)
        out.truncate(maxChars);
    if (cut)
        out += QStringLiteral("\u2026(%1 bytes)").arg(reply.size());
    return out;
}
