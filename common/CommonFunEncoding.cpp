// CommonFun: display widths, number, colour and speed texts, and the code
// page 936 conversions.
#include "common/CommonFun.h"

#include "platform/CodePage936.h"

#include <QUuid>

namespace {
int cellsOf(QChar c)
{
    return (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5) ? 2 : 1;
}

// A text of one or two hexadecimal digits, else 0.
int hexPairValue(const QString &pair)
{
    if (pair.isEmpty())
        return 0;
    int value = 0;
    for (const QChar c : pair) {
        const int digit = c.isDigit() && c.unicode() < 0x80 ? c.unicode() - '0'
                          : (c.unicode() >= 'a' && c.unicode() <= 'f') ? c.unicode() - 'a' + 10
                          : (c.unicode() >= 'A' && c.unicode() <= 'F') ? c.unicode() - 'A' + 10
                                                                       : -1;
        if (digit < 0)
            return 0;
        value = value * 16 + digit;
    }
    return value;
}
}

int CommonFun::getDisplayWidth(const QString &text)
{
    int width = 0;
    for (const QChar c : text)
        width += cellsOf(c);
    return width;
}

int CommonFun::getTextDisplayWidth(QString text)
{
    return getDisplayWidth(text);
}

QString CommonFun::leftByDisplayWidth(QString text, int maxWidth)
{
    int width = 0;
    for (int i = 0; i < text.size(); ++i) {
        width += cellsOf(text.at(i));
        if (width > maxWidth)
            return text.left(i);
    }
    return text;
}

QString CommonFun::getStateIconGlyph(int state, int kind)
{
    ushort glyph = 0;
    if (kind == 0) {
        switch (state) {
        case 0: glyph = 0xE628; break;
        case 2:
        case 3: glyph = 0xE627; break;
        case 4: glyph = 0xE626; break;
        default: glyph = 0xE625; break;
        }
    } else if (state == 0) {
        glyph = kind == 1 ? 0xE698 : kind == 2 ? 0xE699 : 0xF624;
    } else {
        glyph = kind == 1 ? 0xE6A1 : kind == 2 ? 0xE69E : 0xE62D;
    }
    return QString(QChar(glyph));
}

QString CommonFun::createUuidText()
{
    const QByteArray bytes = QUuid::createUuid().toRfc4122();
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString CommonFun::stripNumberPunctuation(QString number)
{
    number.remove(QLatin1Char('+'));
    number.remove(QLatin1Char('.'));
    number.remove(QLatin1Char(':'));
    number.remove(QLatin1Char('-'));
    return number;
}

QString CommonFun::normalizeDialNumber(QString number)
{
    QString digits = stripNumberPunctuation(number);
    if (digits.startsWith(QLatin1String("90")))
        digits.remove(0, 2);
    else if (digits.startsWith(QLatin1Char('9')))
        digits.remove(0, 1);
    return digits;
}

QString CommonFun::hexColorToRgbText(QString colour)
{
    colour.remove(QLatin1Char('#'));
    const int red = hexPairValue(colour.left(2));
    const int green = hexPairValue(colour.mid(2, 2));
    const int blue = hexPairValue(colour.right(2));
    return QStringLiteral("%1,%2,%3").arg(red).arg(green).arg(blue);
}

QString CommonFun::formatSpeed(const quint32 &bytes, const quint32 &seconds)
{
    if (seconds == 0)
        return QString();
    return formatFileSize(qint64(bytes / seconds)) + QStringLiteral("/s");
}

std::wstring CommonFun::toWideString(std::string text)
{
    QString wide = CodePage936::decode(QByteArray(text.data(), int(text.size())));
    const int zero = wide.indexOf(QChar(0));
    if (zero >= 0)
        wide.truncate(zero);
    return wide.toStdWString();
}

std::string CommonFun::toMultiByteString(std::wstring text)
{
    const QByteArray bytes = CodePage936::encode(QString::fromStdWString(text));
    const int zero = bytes.indexOf('\0');
    return std::string(bytes.constData(), size_t(zero >= 0 ? zero : bytes.size()));
}
