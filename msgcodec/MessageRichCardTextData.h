#pragma once
// A text run of a rich card (its text, colour, weight and font size); the
// text element and the centre of an image-text-image row of a card hold one.

#include <QString>

struct MessageRichCardTextData
{
    QString text;
    QString color;
    bool bold = false;
    int size = 0;
};
