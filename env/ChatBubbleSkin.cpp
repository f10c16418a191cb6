/*
 * Reads colour text as two-digit hexadecimal pairs; the decimal form is delegated to CommonFun.
 */
#include "env/ChatBubbleSkin.h"

#include "common/CommonFun.h"

#include <QStringList>

namespace {

int hexPair(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    return ok ? value : 0;
}

} // namespace

QColor colorFromHexText(const QString &text)
{
    const int red = hexPair(text.mid(0, 2));
    const int green = hexPair(text.mid(2, 2));
    const int blue = hexPair(text.mid(4, 2));
    // Without a fourth pair the colour is opaque: "ff8000" gives 255, 128, 0, 255, while
    // "ff800040" has alpha 64.
    const int alpha = text.size() > 6 ? hexPair(text.mid(6, 2)) : 255;
    return QColor(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255), qBound(0, alpha, 255));
}

QString hexColorToRgbText(const QString &colour)
{
    return CommonFun::hexColorToRgbText(colour);
}
