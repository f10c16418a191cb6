// Emoticon shortcut codes and emoji: the "/:ej...:" codes of message text and
// the host's tables between code points, shortcut codes and emoticon texts.
#include "common/CommonFun.h"

#include "common/EmoCommon.h"
#include "plugin/HostContext.h"
#include "records/MessageData.h"

namespace {

bool isAsciiLetterOrDigit(QChar ch)
{
    const ushort c = ch.unicode();
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The length of a "/:ej" code with at least one letter or digit and its
// closing ":" at pos, or 0.
int shortcutCodeLength(const QString &text, int pos)
{
    if (!text.midRef(pos, 4).startsWith(QLatin1String("/:ej")))
        return 0;
    int end = pos + 4;
    while (end < text.size() && isAsciiLetterOrDigit(text.at(end)))
        ++end;
    if (end == pos + 4 || end >= text.size() || text.at(end) != QLatin1Char(':'))
        return 0;
    return end + 1 - pos;
}

bool isConvertedKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 4 || kind == 36;
}

bool isCandidateUnit(ushort unit)
{
    return unit >= 0x2100 && unit <= 0x27FF && unit != 0x263B;
}

} // namespace

void CommonFun::replaceShortcutCodesWithEmoji(MessageData *message)
{
    HostContext *context = getHostContext();
    if (!message || !context)
        return;
    const QString &text = message->contentText;
    const QMap<QString, int> table = context->emoticonCodeMap();
    QString output;
    int copied = 0;
    bool replaced = false;
    for (int pos = text.indexOf(QLatin1String("/:ej")); pos >= 0; pos = text.indexOf(QLatin1String("/:ej"), pos)) {
        const int length = shortcutCodeLength(text, pos);
        if (length == 0) {
            ++pos;
            continue;
        }
        const auto entry = table.constFind(text.mid(pos, length));
        // A code the table lacks keeps its text instead of becoming U+0000.
        const uint codePoint = entry == table.constEnd() ? 0 : uint(entry.value());
        if (codePoint != 0 && codePoint <= 0x10FFFF && !QChar::isSurrogate(codePoint)) {
            output += text.midRef(copied, pos - copied);
            if (QChar::requiresSurrogates(codePoint)) {
                ushort high = 0;
                ushort low = 0;
                toSurrogatePair(codePoint, &high, &low);
                output += QChar(high);
                output += QChar(low);
            } else {
                output += QChar(ushort(codePoint));
            }
            copied = pos + length;
            replaced = true;
        }
        pos += length;
    }
    if (!replaced)
        return;
    output += text.midRef(copied);
    message->contentText = output;
}

bool CommonFun::isEmoticonShortcutCode(const QString &shortcut)
{
    HostContext *context = getHostContext();
    return context && context->emoticonCodeMap().contains(shortcut);
}

QString CommonFun::getEmoticonImageByShortcut(QString shortcut)
{
    return EmoCommon::emoticonImageForShortcut(shortcut);
}

QString CommonFun::getShortcutByEmoticonImage(QString imagePath)
{
    return EmoCommon::shortcutForEmoticonImage(imagePath);
}

QString CommonFun::emoticonHtmlToShortcuts(QString html)
{
    return EmoCommon::htmlToShortcuts(html);
}

bool CommonFun::replaceEmojiWithEmoticons(MessageData *message)
{
    if (!message || message->contentText.isEmpty() || !isConvertedKind(message->kind))
        return false;
    const QString &text = message->contentText;
    QString result;
    int copied = 0;
    bool replaced = false;
    for (int i = 0; i < text.size(); ++i) {
        const ushort unit = text.at(i).unicode();
        if (!QChar::isHighSurrogate(unit)) {
            if (isCandidateUnit(unit) && isEmoticonCode(unit)) {
                result += text.midRef(copied, i - copied);
                result += getEmoticonByCode(unit);
                copied = i + 1;
                replaced = true;
            }
            continue;
        }
        if (i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
            continue;  // a lone high surrogate stays as it is
        const uint codePoint = QChar::surrogateToUcs4(unit, text.at(i + 1).unicode());
        if (codePoint >= 0x1D000 && codePoint <= 0x10FFFF && isEmoticonCode(int(codePoint))) {
            result += text.midRef(copied, i - copied);
            result += getEmoticonByCode(int(codePoint));
            copied = i + 2;
            replaced = true;
        }
        ++i;
    }
    if (!replaced)
        return false;
    result += text.midRef(copied);
    message->contentText = result;
    return true;
}

int CommonFun::getEmoticonCodeByKey(const QString &key)
{
    HostContext *context = getHostContext();
    return context ? context->emoticonCodeMap().value(key, 0) : 0;
}

void CommonFun::toSurrogatePair(uint codePoint, ushort *high, ushort *low)
{
    if (high)
        *high = ushort(0xD800 | (((codePoint - 0x10000) >> 10) & 0x3FF));
    if (low)
        *low = ushort(0xDC00 | (codePoint & 0x3FF));
}
