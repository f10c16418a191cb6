// Reply excerpts on any bytes: the first byte picks the cap, the rest is the
// reply. The excerpt keeps to its cap (plus the size note of a cut reply), an
// echoed cookie line keeps nothing but its mask, no sign-on value survives,
// written plainly or encoded, and no address keeps a query, with or without
// its scheme.

#include <QRegularExpression>

#include "common/LogRedaction.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const QString kMask = QStringLiteral(" ***");

// What follows "cookie:" up to the line's end: a prefix of the mask, then at
// most the size note of a cut excerpt.
bool cookieLineMasked(const QString &excerpt, int at)
{
    int end = at;
    while (end < excerpt.size() && excerpt.at(end) != QLatin1Char('\r') && excerpt.at(end) != QLatin1Char('\n'))
        ++end;
    const QString rest = excerpt.mid(at, end - at);
    int masked = 0;
    while (masked < rest.size() && masked < kMask.size() && rest.at(masked) == kMask.at(masked))
        ++masked;
    return masked == rest.size() || rest.midRef(masked).startsWith(QChar(0x2026));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const int maxChars = 16 + data[0] * 4;
    const QByteArray reply = FuzzSupport::bytes(data + 1, size - 1);
    const QString excerpt = LogRedaction::replyExcerpt(reply, maxChars);

    const QString note = QStringLiteral("\u2026(%1 bytes)").arg(reply.size());
    FuzzSupport::check(excerpt.size() <= maxChars + note.size(), "the excerpt keeps to its cap", excerpt);

    static const QRegularExpression cookie(QStringLiteral("cookie:"), QRegularExpression::CaseInsensitiveOption);
    for (auto it = cookie.globalMatch(excerpt); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        FuzzSupport::check(cookieLineMasked(excerpt, match.capturedEnd()), "an echoed cookie line is masked", excerpt);
    }
    // A value that starts like an id is always masked whole.
    static const QRegularExpression authId(
        QStringLiteral("(?<![A-Za-z0-9_])imAuthId(?:=|%3D|%253D|&#0*61;?|&#x0*3d;?|&equals;|\\\\u003d)[A-Za-z0-9]"),
        QRegularExpression::CaseInsensitiveOption);
    FuzzSupport::check(!authId.match(excerpt).hasMatch(), "no sign-on value survives", excerpt);
    static const QRegularExpression query(QStringLiteral("/[^\\s\"'<>?]*\\?"));
    FuzzSupport::check(!query.match(excerpt).hasMatch(), "no address keeps its query", excerpt);
    return 0;
}
