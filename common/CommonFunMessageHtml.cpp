// Message HTML for the chat view: web addresses as links, a message body cut
// to its paragraphs with visible blank runs, and message HTML as plain text.
#include "common/CommonFun.h"

#include "common/HtmlSanitizer.h"
#include "common/ThemeConstants.h"
#include "plugin/HostContext.h"
#include "records/ThemeData.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

namespace {

const QRegularExpression &webAddressPattern()
{
    // Greedy, and nothing after the word run can fail, so a search never
    // backtracks beyond one address.
    static const QRegularExpression pattern(
        QStringLiteral("((http|https|ftp)://|(www)\\.)(\\w+)(\\.?[\\.a-z0-9/:?%&=\\-_+#;,]*)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

QString linkColour()
{
    HostContext *context = CommonFun::getHostContext();
    const ThemeData theme = context ? context->themeData() : ThemeData();
    if (theme.themeText2 == QLatin1String("ThemeGreen") || theme.themeText2 == QLatin1String("ThemeGrey"))
        return ColorThemeGreen();
    return theme.themeText4;
}

// The text of the first child of a span, when that child is a text node.
QString spanText(const QDomElement &span)
{
    const QDomText text = span.firstChild().toText();
    return text.isNull() ? QString() : text.data();
}

} // namespace

void CommonFun::textToLinkHtml(QString &text, QString style)
{
    if (text.isEmpty())
        return;
    QString working = text;
    working.replace(QLatin1String("&nbsp;&nbsp;"), QLatin1String("  "));

    QString output;
    int offset = 0;
    QRegularExpressionMatchIterator matches = webAddressPattern().globalMatch(working);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString address = match.captured(0);
        output += working.midRef(offset, match.capturedStart(0) - offset);
        output += QLatin1String("<a onfocus='this.blur()' href='web://urllink//") + address + QLatin1String("' ") +
                  style + QLatin1Char('>') + address + QLatin1String("</a>");
        offset = match.capturedEnd(0);
    }
    if (output.isEmpty())
        return;  // no address: the text stays exactly as it was
    output += working.midRef(offset);
    spaceToNbsp(output);
    text = output;
}

QString CommonFun::messageHtmlToDisplayHtml(QString html, bool isPlainText)
{
    QString result = html;
    if (isPlainText) {
        spaceToNbsp(result);
    } else {
        const int first = html.indexOf(QLatin1String("<p"));
        const int last = html.lastIndexOf(QLatin1String("</p>"));
        if (first >= 0 && last >= 0)
            result = html.mid(first, last + 4 - first);

        QDomDocument document;
        document.setContent(html);
        QSet<QString> done;
        QDomElement paragraph =
            document.firstChildElement(QStringLiteral("html")).firstChildElement(QStringLiteral("body")).firstChildElement(
                QStringLiteral("p"));
        for (; !paragraph.isNull(); paragraph = paragraph.nextSiblingElement()) {
            for (QDomNode child = paragraph.firstChild(); !child.isNull(); child = child.nextSibling()) {
                if (child.nodeName() != QLatin1String("span"))
                    continue;
                const QString text = spanText(child.toElement());
                if (!text.contains(QLatin1String("  ")) || done.contains(text))
                    continue;  // nothing to change, or changed already
                done.insert(text);
                QString visible = text;
                spaceToNbsp(visible);
                result.replace(text, visible);
            }
        }
    }
    // Peer markup is cut down to what the chat view may show before links
    // of our own are added.
    result = HtmlSanitizer::sanitize(result);
    const QString style = QStringLiteral("style=\"color: %1;\" class=\"UNITECLASS\"").arg(linkColour());
    textToLinkHtml(result, style);
    return result;
}

void CommonFun::htmlToPlainText(QString &text)
{
    QString html = text;
    html.replace(QLatin1String("  "), QLatin1String("&nbsp;&nbsp;"));
    QTextDocument document;
    document.setHtml(html);
    text = document.toPlainText();
}
