/*
 * Walks message HTML once from left to right and copies into a new string what fixed lists of
 * elements, attributes and URL schemes permit. Each "<" is sorted into comment, declaration, end
 * tag, plain character or start tag. A start tag is split into a name and raw attributes, which
 * are then checked by name and, for href, src and style, also by value. These checks read a
 * decoded copy of the value, while the output keeps the text as written. The lists are built once
 * and stay unchanged; no other state survives a call.
 */
#include "common/HtmlSanitizer.h"

#include <QSet>
#include <QVector>

namespace {

// An element listed here keeps its tags. One that is neither here nor among those dropped with
// their content loses only its tags, and what stands inside it is still processed. Lookups are
// exact and use lowered names, so entries must be in lower case.
const QSet<QString> &allowedElements()
{
    static const QSet<QString> names{
        QStringLiteral("a"),     QStringLiteral("b"),      QStringLiteral("big"),    QStringLiteral("blockquote"),
        QStringLiteral("br"),    QStringLiteral("center"), QStringLiteral("code"),   QStringLiteral("dd"),
        QStringLiteral("div"),   QStringLiteral("dl"),     QStringLiteral("dt"),     QStringLiteral("em"),
        QStringLiteral("font"),  QStringLiteral("h1"),     QStringLiteral("h2"),     QStringLiteral("h3"),
        QStringLiteral("h4"),    QStringLiteral("h5"),     QStringLiteral("h6"),     QStringLiteral("hr"),
        QStringLiteral("i"),     QStringLiteral("img"),    QStringLiteral("li"),     QStringLiteral("ol"),
        QStringLiteral("p"),     QStringLiteral("pre"),    QStringLiteral("s"),      QStringLiteral("small"),
        QStringLiteral("span"),  QStringLiteral("strike"), QStringLiteral("strong"), QStringLiteral("sub"),
        QStringLiteral("sup"),   QStringLiteral("table"),  QStringLiteral("tbody"),  QStringLiteral("td"),
        QStringLiteral("tfoot"), QStringLiteral("th"),     QStringLiteral("thead"),  QStringLiteral("tr"),
        QStringLiteral("tt"),    QStringLiteral("u"),      QStringLiteral("ul"),
    };
    return names;
}

// Elements whose content is dropped with them (scripts, frames, raw text).
const QSet<QString> &droppedWithContent()
{
    // sanitize() asks this list before the allowed one, so a name entered in both would be
    // dropped. If the end tag is absent from the text, everything after the start tag goes too.
    static const QSet<QString> names{
        QStringLiteral("applet"),   QStringLiteral("embed"),    QStringLiteral("frame"),    QStringLiteral("frameset"),
        QStringLiteral("head"),     QStringLiteral("iframe"),   QStringLiteral("math"),     QStringLiteral("noembed"),
        QStringLiteral("noframes"), QStringLiteral("noscript"), QStringLiteral("object"),   QStringLiteral("script"),
        QStringLiteral("select"),   QStringLiteral("style"),    QStringLiteral("svg"),      QStringLiteral("template"),
        QStringLiteral("textarea"), QStringLiteral("title"),    QStringLiteral("xmp"),
    };
    return names;
}

// Absence from this list is what removes an attribute; onclick and other handlers are not tested
// for by name. href, src and style must also pass a check of their value in isAllowedAttribute().
// The others pass with whatever value they have, so a new entry that holds a URL needs its own
// check there.
const QSet<QString> &allowedAttributes()
{
    static const QSet<QString> names{
        QStringLiteral("align"),       QStringLiteral("alt"),         QStringLiteral("bgcolor"),
        QStringLiteral("border"),      QStringLiteral("cellpadding"), QStringLiteral("cellspacing"),
        QStringLiteral("class"),       QStringLiteral("color"),       QStringLiteral("colspan"),
        QStringLiteral("dir"),         QStringLiteral("face"),        QStringLiteral("fileid"),
        QStringLiteral("height"),      QStringLiteral("href"),        QStringLiteral("msgid"),
        QStringLiteral("name"),        QStringLiteral("nowrap"),      QStringLiteral("rowspan"),
        QStringLiteral("sequence"),    QStringLiteral("size"),        QStringLiteral("src"),
        QStringLiteral("style"),       QStringLiteral("subdir"),      QStringLiteral("title"),
        QStringLiteral("trueheight"),  QStringLiteral("truewidth"),   QStringLiteral("type"),
        QStringLiteral("valign"),      QStringLiteral("width"),
    };
    return names;
}

// Limited to ASCII because only such a letter starts a tag or a URL scheme; QChar::isLetter()
// would also accept letters of other scripts.
bool isAsciiLetter(QChar ch)
{
    const ushort c = ch.unicode();
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The five characters HTML counts as whitespace inside a tag. QChar::isSpace() accepts more, such
// as the no-break space, and would split names where a browser does not.
bool isHtmlSpace(QChar ch)
{
    const ushort c = ch.unicode();
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Character references decoded the way a browser reads attribute values, for
// the checks only. False when a named reference remains that is not known
// here, so that the caller cannot be fooled by it.
bool decodeReferences(const QString &value, QString *decoded)
{
    // Compared without regard to case and with the ";" optional, which is looser than a browser.
    // That suits a result that is only inspected and never written to the output.
    static const QVector<QPair<QString, QString>> named{
        {QStringLiteral("amp"), QStringLiteral("&")},       {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},      {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("sol"), QStringLiteral("/")},       {QStringLiteral("colon"), QStringLiteral(":")},
        {QStringLiteral("lpar"), QStringLiteral("(")},      {QStringLiteral("rpar"), QStringLiteral(")")},
        {QStringLiteral("period"), QStringLiteral(".")},    {QStringLiteral("comma"), QStringLiteral(",")},
        {QStringLiteral("semi"), QStringLiteral(";")},      {QStringLiteral("num"), QStringLiteral("#")},
        {QStringLiteral("equals"), QStringLiteral("=")},    {QStringLiteral("bsol"), QStringLiteral("\\")},
    };
    decoded->clear();
    for (int i = 0; i < value.size();) {
        const QChar ch = value.at(i);
        if (ch != QLatin1Char('&')) {
            *decoded += ch;
            ++i;
            continue;
        }
        // Numeric reference, decimal or hexadecimal. "&#x6A;" gives 6, then 6 * 16 + 10 = 106,
        // which is "j", so a scheme spelled in this way is compared in plain letters.
        if (i + 1 < value.size() && value.at(i + 1) == QLatin1Char('#')) {
            int j = i + 2;
            const bool hex = j < value.size() && (value.at(j) == QLatin1Char('x') || value.at(j) == QLatin1Char('X'));
            if (hex)
                ++j;
            const int digitsAt = j;
            uint code = 0;
            // Every digit counts, as in a browser; large values saturate.
            while (j < value.size()) {
                const QChar digitChar = value.at(j);
                int digit = -1;
                // isDigit() is also true for digits of other scripts; the limit to ASCII keeps the
                // subtraction within 0 to 9.
                if (digitChar.isDigit() && digitChar.unicode() < 0x80)
                    digit = digitChar.unicode() - '0';
                else if (hex && digitChar.unicode() >= 'a' && digitChar.unicode() <= 'f')
                    digit = digitChar.unicode() - 'a' + 10;
                else if (hex && digitChar.unicode() >= 'A' && digitChar.unicode() <= 'F')
                    digit = digitChar.unicode() - 'A' + 10;
                if (digit < 0)
                    break;
                // The cap is one above the last Unicode code point. With it the product stays far
                // below the limit of uint, so a long run of digits cannot wrap round to some
                // ordinary character.
                code = qMin<uint>(0x110000, code * (hex ? 16 : 10) + uint(digit));
                ++j;
            }
            if (j == digitsAt)
                return false;
            if (j < value.size() && value.at(j) == QLatin1Char(';'))
                ++j;
            // Zero, values beyond Unicode and surrogates become the replacement character, as in
            // HTML parsing.
            if (code == 0 || code > 0x10FFFF || QChar::isSurrogate(code))
                code = 0xFFFD;
            *decoded += QString::fromUcs4(&code, 1);
            i = j;
            continue;
        }
        bool matched = false;
        for (const auto &entry : named) {
            if (value.midRef(i + 1, entry.first.size()).compare(entry.first, Qt::CaseInsensitive) == 0) {
                *decoded += entry.second;
                i += 1 + entry.first.size();
                if (i < value.size() && value.at(i) == QLatin1Char(';'))
                    ++i;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        // An "&" before a letter may start a reference missing from the table, so the whole value
        // is refused. A query written "?a=1&b=2" ends here, while "?a=1&amp;b=2" passes, because
        // the scan goes on behind the decoded "&". Before anything else the "&" is literal.
        if (i + 1 < value.size() && isAsciiLetter(value.at(i + 1)))
            return false;
        *decoded += ch;
        ++i;
    }
    return true;
}

// The URL as a browser sees it: references decoded, blanks and control
// characters removed. The scheme is the part before the first ":" when it
// has the form of one; empty for a relative URL.
bool urlScheme(const QString &value, QString *scheme)
{
    QString decoded;
    if (!decodeReferences(value, &decoded))
        return false;
    // Browsers ignore tabs and line breaks inside a URL, so a scheme interrupted by them has to be
    // joined before it is compared. Only this copy is changed.
    QString url;
    for (const QChar ch : decoded) {
        if (ch.unicode() > 0x20 && ch.unicode() != 0x7F)
            url += ch;
    }
    scheme->clear();
    const int colon = url.indexOf(QLatin1Char(':'));
    // No colon, or nothing before it, means a relative URL: the result is true with an empty
    // scheme. False is reserved for values that could not be decoded.
    if (colon <= 0)
        return true;
    const QString head = url.left(colon);
    if (!isAsciiLetter(head.at(0)))
        return true;
    for (const QChar ch : head) {
        if (!isAsciiLetter(ch) && !ch.isDigit() && ch != QLatin1Char('+') && ch != QLatin1Char('-') &&
            ch != QLatin1Char('.'))
            return true;  // a ":" after a "/" or "?" belongs to a relative URL
    }
    *scheme = head.toLower();
    return true;
}

// Decides by the scheme alone and expects element and attribute in lower case. A URL without a
// scheme is accepted for both attributes; one that cannot be decoded is refused.
bool isAllowedUrl(const QString &element, const QString &attribute, const QString &value)
{
    QString scheme;
    if (!urlScheme(value, &scheme))
        return false;
    if (scheme.isEmpty())
        return true;
    // urlScheme() reports a drive-letter path as a scheme of one letter: "C:/a.png" gives "c",
    // hence the test for size 1.
    if (attribute == QLatin1String("src")) {
        // Local pictures only: file URLs and drive-letter paths.
        return element == QLatin1String("img") && (scheme == QLatin1String("file") || scheme.size() == 1);
    }
    static const QSet<QString> linkSchemes{QStringLiteral("web"),  QStringLiteral("metion"), QStringLiteral("http"),
                                           QStringLiteral("https"), QStringLiteral("ftp"),   QStringLiteral("mailto")};
    // With src handled above, this is the answer for href, and a scheme from the list counts on
    // the a element only.
    return element == QLatin1String("a") && linkSchemes.contains(scheme);
}

// Refuses a style when its decoded text contains one of the pieces below. These are plain
// substring tests, so a harmless value that happens to contain such a word is refused as well.
bool isSafeStyle(const QString &value)
{
    QString decoded;
    if (!decodeReferences(value, &decoded))
        return false;
    // Lowered once here and then compared exactly, so new entries in the list below must be in
    // lower case.
    const QString lower = decoded.toLower();
    if (lower.contains(QLatin1Char('\\')) || lower.contains(QLatin1String("/*")))
        return false;  // escapes and comments could hide what follows
    static const char *const banned[] = {"expression", "javascript:", "vbscript:", "behavior", "-moz-binding",
                                         "@import",    "url("};
    for (const char *word : banned) {
        if (lower.contains(QLatin1String(word)))
            return false;
    }
    return true;
}

// One attribute as parsed. hasValue tells a bare nowrap from nowrap="", so that a rebuilt tag can
// repeat the form that was used.
struct Attribute {
    QString name;   // lower case
    QString value;  // raw, as written
    bool hasValue = false;
};

// Parses a start tag at pos ("<" followed by a letter). Returns the position
// after its ">", or -1 when the text ends inside the tag.
int parseStartTag(const QString &html, int pos, QString *name, QVector<Attribute> *attributes)
{
    int i = pos + 1;
    const int nameAt = i;
    while (i < html.size() && !isHtmlSpace(html.at(i)) && html.at(i) != QLatin1Char('/') &&
           html.at(i) != QLatin1Char('>'))
        ++i;
    *name = html.mid(nameAt, i - nameAt).toLower();
    attributes->clear();
    // Each round reads one attribute. Blanks and slashes between attributes are skipped, so the
    // closing slash of a self-closing tag does not turn into an attribute.
    for (;;) {
        while (i < html.size() && (isHtmlSpace(html.at(i)) || html.at(i) == QLatin1Char('/')))
            ++i;
        if (i >= html.size())
            return -1;
        if (html.at(i) == QLatin1Char('>'))
            return i + 1;
        Attribute attribute;
        const int attributeAt = i;
        // A leading "=" thus becomes part of the name, as in HTML parsing, and such a name is then
        // not found among the allowed ones.
        ++i;  // the first character belongs to the name whatever it is
        while (i < html.size() && !isHtmlSpace(html.at(i)) && html.at(i) != QLatin1Char('/') &&
               html.at(i) != QLatin1Char('>') && html.at(i) != QLatin1Char('='))
            ++i;
        attribute.name = html.mid(attributeAt, i - attributeAt).toLower();
        // j looks ahead past blanks for a "=" while i stays at the end of the name. If there is
        // none, the next round starts from i and reads what follows as a new attribute.
        int j = i;
        while (j < html.size() && isHtmlSpace(html.at(j)))
            ++j;
        if (j < html.size() && html.at(j) == QLatin1Char('=')) {
            ++j;
            while (j < html.size() && isHtmlSpace(html.at(j)))
                ++j;
            if (j >= html.size())
                return -1;
            attribute.hasValue = true;
            const QChar quote = html.at(j);
            if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
                // Inside quotes a ">" does not end the tag; only the same quote character closes
                // the value.
                const int end = html.indexOf(quote, j + 1);
                if (end < 0)
                    return -1;
                attribute.value = html.mid(j + 1, end - j - 1);
                i = end + 1;
            } else {
                int end = j;
                // A "/" does not end an unquoted value, so a path such as /a/b stays whole.
                while (end < html.size() && !isHtmlSpace(html.at(end)) && html.at(end) != QLatin1Char('>'))
                    ++end;
                attribute.value = html.mid(j, end - j);
                i = end;
            }
        }
        attributes->append(attribute);
    }
}

bool isAllowedAttribute(const QString &element, const Attribute &attribute)
{
    if (!allowedAttributes().contains(attribute.name))
        return false;
    // href and src without a "=" are refused here, whereas a bare style is checked as an empty
    // value and passes.
    if (attribute.name == QLatin1String("href") || attribute.name == QLatin1String("src"))
        return attribute.hasValue && isAllowedUrl(element, attribute.name, attribute.value);
    if (attribute.name == QLatin1String("style"))
        return isSafeStyle(attribute.value);
    return true;
}

// Writes the tag anew from the kept attributes in their old order, with lowered names and values
// in double quotes. References inside values are not decoded for this, so they come out as they
// came in.
QString rebuiltTag(const QString &name, const QVector<Attribute> &attributes, bool selfClosing)
{
    QString tag = QLatin1Char('<') + name;
    for (const Attribute &attribute : attributes) {
        tag += QLatin1Char(' ') + attribute.name;
        if (attribute.hasValue) {
            // The value may have stood in single quotes and contain double ones, which would end
            // it early in the new tag: 'say "hi"' becomes "say &quot;hi&quot;".
            QString value = attribute.value;
            value.replace(QLatin1Char('"'), QLatin1String("&quot;"));
            tag += QLatin1String("=\"") + value + QLatin1Char('"');
        }
    }
    tag += selfClosing ? QLatin1String("/>") : QLatin1String(">");
    return tag;
}

// The position after the end tag of a dropped element, or the text's end.
int skipElement(const QString &html, int from, const QString &name)
{
    // This finds only the beginning of an end tag, so the character behind the name must be
    // tested: a search for title also hits "</titles" and has to go on. Nesting is not counted;
    // the first matching end tag ends the skip, and what follows goes back through sanitize().
    const QString endTag = QLatin1String("</") + name;
    int at = from;
    for (;;) {
        at = html.indexOf(endTag, at, Qt::CaseInsensitive);
        if (at < 0)
            return html.size();
        const int after = at + endTag.size();
        if (after >= html.size())
            return html.size();
        const QChar next = html.at(after);
        if (isHtmlSpace(next) || next == QLatin1Char('>') || next == QLatin1Char('/')) {
            const int close = html.indexOf(QLatin1Char('>'), after);
            return close < 0 ? html.size() : close + 1;
        }
        at = after;
    }
}

} // namespace

// i is the first position not yet handled. Each pass copies the text before the next "<" unchanged
// and then moves i behind the construct found there, or leaves the loop.
QString HtmlSanitizer::sanitize(const QString &html)
{
    QString out;
    out.reserve(html.size());
    int i = 0;
    while (i < html.size()) {
        const int lt = html.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            out += html.midRef(i);
            break;
        }
        out += html.midRef(i, lt - i);
        i = lt;
        // Null when the "<" is the last character; it then fails the letter test below and is
        // written as an escaped character.
        const QChar next = lt + 1 < html.size() ? html.at(lt + 1) : QChar();

        // Must come before the test for "!", which would end the comment at the first ">" inside
        // it and let the remainder through as text.
        if (html.midRef(lt, 4) == QLatin1String("<!--")) {
            const int end = html.indexOf(QLatin1String("-->"), lt + 4);
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        if (next == QLatin1Char('!') || next == QLatin1Char('?')) {
            const int end = html.indexOf(QLatin1Char('>'), lt + 2);
            i = end < 0 ? html.size() : end + 1;
            continue;
        }
        // An end tag without a ">" takes the rest of the text with it, and one whose name does not
        // begin with a letter is dropped up to its ">".
        if (next == QLatin1Char('/')) {
            const int end = html.indexOf(QLatin1Char('>'), lt + 2);
            if (end < 0) {
                i = html.size();
                continue;
            }
            if (lt + 2 < html.size() && isAsciiLetter(html.at(lt + 2))) {
                int nameEnd = lt + 2;
                while (nameEnd < end && !isHtmlSpace(html.at(nameEnd)) && html.at(nameEnd) != QLatin1Char('/'))
                    ++nameEnd;
                const QString name = html.mid(lt + 2, nameEnd - lt - 2).toLower();
                if (allowedElements().contains(name)) {
                    // With nothing but blanks after the name the end tag is copied as written;
                    // otherwise it is rebuilt without the extra text.
                    if (html.midRef(nameEnd, end - nameEnd).trimmed().isEmpty())
                        out += html.midRef(lt, end + 1 - lt);
                    else
                        out += QLatin1String("</") + name + QLatin1Char('>');
                }
            }
            i = end + 1;
            continue;
        }
        // Not markup, as in "a < b", which becomes "a &lt; b". Only the "<" is consumed, so the
        // next character is examined normally.
        if (!isAsciiLetter(next)) {
            out += QLatin1String("&lt;");
            i = lt + 1;
            continue;
        }

        QString name;
        QVector<Attribute> attributes;
        const int end = parseStartTag(html, lt, &name, &attributes);
        if (end < 0)
            break;  // the text ends inside the tag: nothing of it is shown
        if (droppedWithContent().contains(name)) {
            i = skipElement(html, end, name);
            continue;
        }
        i = end;
        if (!allowedElements().contains(name))
            continue;
        QVector<Attribute> kept;
        for (const Attribute &attribute : attributes) {
            if (isAllowedAttribute(name, attribute))
                kept.append(attribute);
        }
        // Nothing was removed, so the source text is copied and keeps its case, spacing and
        // quotes. Rebuilding is left to tags that lost an attribute.
        if (kept.size() == attributes.size()) {
            out += html.midRef(lt, end - lt);
        } else {
            // end lies just behind the ">", so end - 2 is the character before it: in a br tag
            // written with a slash, from 0 to 5, that is the "/" at 3.
            const bool selfClosing = end >= 2 && html.at(end - 2) == QLatin1Char('/');
            out += rebuiltTag(name, kept, selfClosing);
        }
    }
    return out;
}
