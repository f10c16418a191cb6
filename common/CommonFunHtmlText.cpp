// Conditional HTML escaping, entities, line breaks as HTML, visible blank
// runs, bracketed emoticon words, the lion emoticons and fitting a text into
// a label.
#include "common/CommonFun.h"

#include "common/EmoCommon.h"
#include "env/LogLine.h"

#include <QFontMetrics>
#include <QTextDocumentFragment>
#include <QWidget>

namespace {

const QString &lionEmoticonList()
{
    static const QString list = QStringLiteral(
        "rireru001.png,rireru002.png,rireru003.png,rireru004.png,rireru005.png,rireru006.png,rireru007.png");
    return list;
}

QString withoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

QString CommonFun::escapeIfHtml(QString text)
{
    const QString rendered = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (withoutBlanks(rendered) == withoutBlanks(text))
        return text;
    return text.toHtmlEscaped();
}

QString CommonFun::unescapeHtmlEntities(QString text)
{
    if (text.contains(QLatin1String("&lt;")))
        text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    if (text.contains(QLatin1String("&gt;")))
        text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    if (text.contains(QLatin1String("&quot;")))
        text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return text;
}

void CommonFun::newlinesToBr(QString &text)
{
    text.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
}

void CommonFun::linesToParagraphs(QString &text)
{
    const QStringList parts = text.split(QLatin1Char('\n'));
    text.clear();
    for (const QString &part : parts) {
        if (part.isEmpty())
            text += QLatin1String("<p><br/></p>");
        else
            text += QLatin1String("<p>") + part + QLatin1String("</p>");
        text += QLatin1Char('\n');
    }
}

void CommonFun::spaceToNbsp(QString &text)
{
    if (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String("&nbsp;&nbsp;"));
}

QString CommonFun::shortcutsToBracketText(const QString &text)
{
    return EmoCommon::shortcutsToBracketText(text);
}

bool CommonFun::isLionEmoticon(const QString &name)
{
    return lionEmoticonList().contains(name);
}

bool CommonFun::fitTextToWidget(QString text, QWidget *label, QString *output, int maxLines)
{
    if (!label || !output) {
        LOG_ERROR << "CommonFun::fitTextToWidget() ERROR: no label or no output text";
        return false;
    }
    const QFontMetrics metrics(label->font());
    const int width = label->width();

    if (text.startsWith(QLatin1String("<p"))) {
        *output = text;
        int margin = 0;
        const int marginAt = text.indexOf(QLatin1String("margin:"));
        const int pxAt = text.indexOf(QLatin1String("px"));
        if (marginAt >= 0 && pxAt > marginAt + 7)
            margin = text.mid(marginAt + 7, pxAt - marginAt - 7).trimmed().toInt();
        const int paragraphs = text.count(QLatin1String("</p>"));
        label->setFixedHeight(qMax(0, paragraphs * metrics.height() + (paragraphs - 1) * margin));
        return true;
    }

    text.remove(QLatin1Char('\n'));
    if (metrics.horizontalAdvance(text) <= width) {
        *output = text;
        return false;
    }

    // The length is taken after the line feeds are gone, so that the last
    // piece is always reached.
    const int length = text.size();
    QString result;
    QString previous;
    QString remaining = text;
    int lines = 1;
    int consumed = 0;
    for (int i = 1; i <= length; ++i) {
        const QString piece = remaining.left(i);
        if (metrics.horizontalAdvance(piece) < width - 5) {
            previous = piece;
        } else {
            // A character wider than the label still takes a line of its own.
            const int taken = qMax(1, i - 1);
            if (i == 1)
                previous = remaining.left(1);
            result += previous + QLatin1Char('\n');
            ++lines;
            remaining.remove(0, taken);
            consumed += taken;
            i = 0;
            if (maxLines != 0 && lines > maxLines) {
                lines = maxLines;
                result.chop(2);
                result += QLatin1String("...");
                break;
            }
            if (consumed == length) {
                result.chop(1);  // the wide character was the last one
                --lines;
                break;
            }
        }
        if (consumed + i == length) {
            result += previous;
            break;
        }
    }
    *output = result;
    label->setFixedHeight(metrics.height() * lines + 3);
    return true;
}
