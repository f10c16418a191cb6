/*
 * Turns a bubble image name and a total inset into the style values of the received and sent chat
 * bubbles. The image setters derive the border image and border widths from the file name; the
 * padding setters subtract those stored widths from the inset. The image of a side therefore has
 * to be set before its padding.
 */
#include "records/ThemeData.h"

#include "env/LogLine.h"

#include <QStringList>

namespace {

// Border image and border width from an image name ending in four insets.
bool bubbleStylesFromImage(const QString &imageFile, QString *imageStyle, QString *borderStyle)
{
    const int dot = imageFile.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? imageFile : imageFile.left(dot);
    const QStringList parts = stem.split(QLatin1Char('_'));
    if (parts.size() < 4) {
        LOG_WARN << "ThemeData: bubble image without four insets: " << imageFile;
        return false;
    }
    // Counted from the end, so the name in front may contain underscores: "bubble_22_3_3_9.png"
    // gives five parts and top is parts[1], "22".
    const int n = parts.size();
    const QString &top = parts.at(n - 4);
    const QString &right = parts.at(n - 3);
    const QString &bottom = parts.at(n - 2);
    const QString &left = parts.at(n - 1);
    // One multi-argument fill, so a marker inside the name is not substituted.
    *imageStyle = QStringLiteral("url(%1) %2 %3 %4 %5 fill stretch stretch").arg(imageFile, top, right, bottom, left);
    *borderStyle = QStringLiteral("%1px %2px %3px %4px").arg(top, right, bottom, left);
    return true;
}

// Subtracts the border widths length by length: "30px 12px 10px 18px" less "22px 3px 3px 9px"
// gives "8px 9px 7px 9px".
QString bubblePadding(const QString &totalInset, const QString &borderStyle)
{
    const QStringList total = QString(totalInset).remove(QStringLiteral("px")).split(QLatin1Char(' '));
    const QStringList border = QString(borderStyle).remove(QStringLiteral("px")).split(QLatin1Char(' '));
    // A border style that was never set splits into one empty part, so the inset comes back
    // unchanged.
    if (total.size() < 4 || border.size() < 4)
        return totalInset;
    QStringList lengths;
    for (int i = 0; i < 4; ++i)
        lengths << QString::number(total.at(i).toInt(nullptr, 10) - border.at(i).toInt(nullptr, 10));
    return QStringLiteral("%1px %2px %3px %4px").arg(lengths.at(0), lengths.at(1), lengths.at(2), lengths.at(3));
}

} // namespace

ThemeData::ThemeData() = default;
ThemeData::ThemeData(const ThemeData &other) = default;
ThemeData &ThemeData::operator=(const ThemeData &other) = default;
ThemeData::~ThemeData() = default;

void ThemeData::assign(const ThemeData &other)
{
    *this = other;
}

bool ThemeData::isEmpty() const
{
    return themeName.isEmpty();
}

void ThemeData::setLeftBubbleImage(const QString &imageFile)
{
    QString imageStyle;
    QString borderStyle;
    if (bubbleStylesFromImage(imageFile, &imageStyle, &borderStyle)) {
        leftBubbleImageStyle = imageStyle;
        leftBubbleBorderStyle = borderStyle;
    }
}

void ThemeData::setRightBubbleImage(const QString &imageFile)
{
    QString imageStyle;
    QString borderStyle;
    if (bubbleStylesFromImage(imageFile, &imageStyle, &borderStyle)) {
        rightBubbleImageStyle = imageStyle;
        rightBubbleBorderStyle = borderStyle;
    }
}

void ThemeData::setLeftBubblePadding(const QString &totalInset)
{
    // Computed once from the current border widths; setting another image later does not update
    // the padding.
    themeText27 = bubblePadding(totalInset, leftBubbleBorderStyle);
}

void ThemeData::setRightBubblePadding(const QString &totalInset)
{
    themeText30 = bubblePadding(totalInset, rightBubbleBorderStyle);
}
