/*
 * Packs lists of texts into one separated string and back, and orders ids from highest to lowest.
 * Writing escapes the separators and the percent sign inside each entry; reading splits first and
 * unescapes afterwards, so a separator within an entry is never taken for a boundary. Sort keys
 * are made by ackOrderKey and then ordered by sortHighestFirst.
 */
#include "records/NoticeListCodec.h"

#include <algorithm>

namespace {

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    // Real digits give 0 to 15, so callers test for a result of at least 0.
    return -1;
}

} // namespace

QString NoticeListCodec::escapeField(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        // The percent sign must be escaped too, or a literal "%2C" in an entry would come back as
        // a comma.
        case '%': out += QStringLiteral("%25"); break;
        case ',': out += QStringLiteral("%2C"); break;
        case ':': out += QStringLiteral("%3A"); break;
        case ';': out += QStringLiteral("%3B"); break;
        default: out += c; break;
        }
    }
    return out;
}

QString NoticeListCodec::unescapeField(const QString &text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Two characters must follow the percent sign; a cut-off "%2" at the end stays as text.
        if (c == QLatin1Char('%') && i + 2 < text.size() && hexDigit(text.at(i + 1)) >= 0
            && hexDigit(text.at(i + 2)) >= 0) {
            // For "%2C" this is 2 * 16 + 12 = 44, the comma. Lower-case digits work as well.
            const QChar decoded(ushort(hexDigit(text.at(i + 1)) * 16 + hexDigit(text.at(i + 2))));
            // Only the escapes the writer makes; any other "%xx" is text.
            if (decoded == QLatin1Char('%') || decoded == QLatin1Char(',') || decoded == QLatin1Char(':')
                || decoded == QLatin1Char(';')) {
                out += decoded;
                // Skips the two digits, so decoded output is not decoded again: "%252C" becomes
                // "%2C", not a comma.
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QStringList NoticeListCodec::splitFields(const QString &text, QChar separator)
{
    // Empty pieces are kept, so positions hold; an empty text gives one empty piece.
    QStringList pieces = text.split(separator);
    for (QString &piece : pieces)
        piece = unescapeField(piece);
    return pieces;
}

QString NoticeListCodec::joinList(const QStringList &entries)
{
    QStringList escaped;
    escaped.reserve(entries.size());
    // The entries "a,b" and "c" become "a%2Cb,c", which splitList turns back into the same two.
    for (const QString &entry : entries)
        escaped.append(escapeField(entry));
    return escaped.join(QLatin1Char(','));
}

QStringList NoticeListCodec::splitList(const QString &text)
{
    return splitFields(text, QLatin1Char(','));
}

NoticeListCodec::AckOrderKey NoticeListCodec::ackOrderKey(const QString &value, int position)
{
    AckOrderKey key;
    // Text that is no decimal number, or does not fit 64 bits, clears isNumber and is ordered as
    // text.
    key.number = value.toLongLong(&key.isNumber, 10);
    key.text = value;
    key.position = position;
    return key;
}

void NoticeListCodec::sortHighestFirst(QVector<AckOrderKey> &keys)
{
    // Numbers come before other texts and compare by value, so "10" precedes "9". Position is not
    // compared; the stable sort keeps equal keys in their incoming order.
    std::stable_sort(keys.begin(), keys.end(), [](const AckOrderKey &a, const AckOrderKey &b) {
        if (a.isNumber != b.isNumber)
            return a.isNumber;
        if (a.isNumber)
            return a.number > b.number;
        return a.text > b.text;
    });
}

qint64 NoticeListCodec::readNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    // Empty, malformed or overflowing text gives 0, the same result as a real "0".
    return ok ? value : 0;
}
