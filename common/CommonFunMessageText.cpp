// Message text transforms: mention anchors as coloured spans, emoticon HTML,
// escaping for HTML and script strings, minute times and line breaking by
// rendered width.
#include "common/CommonFun.h"

#include "common/EmoCommon.h"
#include "env/UserConfig.h"

#include <QColor>
#include <QDateTime>
#include <QFontMetrics>

namespace {

const QString kMentionStart = QStringLiteral("href='metion://urllink//");
const QString kMentionStyle = QStringLiteral("style='");

bool isRegExpSpace(QChar ch)
{
    return ch.isSpace();
}

// A mention anchor at pos: "<a", a blank, "href='metion://urllink//", then up
// to the first ">" attributes that hold a "'" and after it "style='" and end
// with "'", then "@" and the shown text up to "</a>". Gives the anchor's end
// and the shown text, or -1. When the candidate fails, *skipTo is where the
// next candidate may start: later starts before the same ">" fail as well.
int matchMention(const QString &html, int pos, QString *shown, int *skipTo)
{
    *skipTo = pos + 1;
    const int prefixEnd = pos + 3 + kMentionStart.size();
    if (prefixEnd > html.size() || !isRegExpSpace(html.at(pos + 2)) ||
        html.midRef(pos + 3, kMentionStart.size()) != kMentionStart)
        return -1;
    const int gt = html.indexOf(QLatin1Char('>'), prefixEnd);
    if (gt < 0) {
        *skipTo = html.size();
        return -1;
    }
    *skipTo = gt + 1;
    if (gt - 1 < prefixEnd || html.at(gt - 1) != QLatin1Char('\''))
        return -1;
    // The last "style='" that ends before the closing "'" and a "'" before it.
    const int style = html.lastIndexOf(kMentionStyle, gt - 1 - kMentionStyle.size());
    if (style < prefixEnd)
        return -1;
    const int quote = html.lastIndexOf(QLatin1Char('\''), style - 1);
    if (quote < prefixEnd)
        return -1;
    if (gt + 1 >= html.size() || html.at(gt + 1) != QLatin1Char('@'))
        return -1;
    const int lt = html.indexOf(QLatin1Char('<'), gt + 1);
    if (lt < 0 || html.midRef(lt, 4) != QLatin1String("</a>"))
        return -1;
    *shown = html.mid(gt + 1, lt - gt - 1);
    return lt + 4;
}

QString parseStoredTime(const QString &timeText)
{
    const QString format = timeText.size() == 19 ? QStringLiteral("yyyy-MM-dd hh:mm:ss")
                                                 : QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
    return QDateTime::fromString(timeText, format).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

// The walk shared by both breakers. counter starts at 0 or 1; limit 0 means
// none. The result keeps the text's characters with line feeds inserted, or
// is cut with "...".
QString wrapByMetrics(int maxWidth, const QString &text, const QFontMetrics &metrics, int limit, int *counter)
{
    QString out;
    out.reserve(text.size() + 16);
    int lineWidth = 0;
    for (int k = 0; k < text.size(); ++k) {
        const QChar ch = text.at(k);
        const int w = metrics.horizontalAdvance(ch);
        lineWidth += w;
        if (ch == QLatin1Char('\n')) {
            ++*counter;
            lineWidth = 0;
            if (limit != 0 && *counter >= limit) {
                const int i = out.size();
                return (i - 1 < 0 ? text : out.left(i - 1)) + QLatin1String("...");
            }
        }
        if (lineWidth > maxWidth && w < maxWidth) {
            // The character begins the next line and is counted there.
            const int i = out.size();
            out += QLatin1Char('\n');
            ++*counter;
            if (limit != 0 && *counter >= limit)
                return (i - 1 < 0 ? text : out.left(i - 1)) + QLatin1String("...");
            lineWidth = w;
        }
        out += ch;
    }
    return out;
}

} // namespace

QString CommonFun::mentionLinksToSpans(const QString &html)
{
    if (!getHostContext())
        return QString();
    const UserConfig *config = getUserConfig();
    const QString colour = config ? config->chatTextColor.name() : QColor(Qt::black).name();

    QString result;
    int copied = 0;
    int pos = html.indexOf(QLatin1String("<a"));
    while (pos >= 0) {
        QString shown;
        int skipTo = pos + 1;
        const int end = matchMention(html, pos, &shown, &skipTo);
        if (end >= 0) {
            result += html.midRef(copied, pos - copied);
            result += QStringLiteral("<span style='color:%1'>%2</span>").arg(colour, shown);
            copied = end;
            skipTo = end;
        }
        pos = html.indexOf(QLatin1String("<a"), skipTo);
    }
    result += html.midRef(copied);
    return result;
}

QString CommonFun::shortcutsToEmoticonHtml(const QString &text, bool useGivenSize, qint64 size)
{
    return EmoCommon::shortcutsToHtml(text, useGivenSize, size);
}

QString CommonFun::escapeHtmlAngles(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1String("&amp;"), QLatin1String("&"));
    escaped.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return escaped;
}

QString CommonFun::escapeForScriptString(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '"': escaped += QLatin1String("\\\""); break;
        case '\'': escaped += QLatin1String("\\'"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        default:
            // Other control characters, the script line separators and "<"
            // (which could close a script element) as \u escapes.
            if (ch.unicode() < 0x20 || ch.unicode() == 0x2028 || ch.unicode() == 0x2029 || ch == QLatin1Char('<'))
                escaped += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
            else
                escaped += ch;
        }
    }
    return escaped;
}

QString CommonFun::toMinuteTimeText(QString timeText)
{
    return parseStoredTime(timeText);
}

QString CommonFun::wrapTextByFontMetrics(int maxWidth, const QString &text, const QFontMetrics &metrics, int maxLines)
{
    if (text.isEmpty() || metrics.horizontalAdvance(text.at(0)) > maxWidth)
        return text;
    int counter = 0;
    return wrapByMetrics(maxWidth, text, metrics, maxLines, &counter);
}

QString CommonFun::wrapTextByFontMetricsCountLines(int maxWidth, const QString &text, const QFontMetrics &metrics,
                                                   int *lines)
{
    const int limit = lines ? *lines : 0;
    if (text.isEmpty() || metrics.horizontalAdvance(text.at(0)) > maxWidth) {
        if (lines)
            *lines = 1;
        return text;
    }
    int counter = 1;
    const QString result = wrapByMetrics(maxWidth, text, metrics, limit, &counter);
    if (lines)
        *lines = counter;
    return result;
}
