#pragma once
// Colour-text converters of the chat-bubble skins (the bubble style setters
// themselves are members of ThemeData).

#include <QColor>
#include <QString>

// "rrggbb" or "rrggbbaa" (no "#") as a colour; unreadable pairs count as 0.
QColor colorFromHexText(const QString &text);
// "#rrggbb" as "r,g,b" in decimal.
QString hexColorToRgbText(const QString &colour);
