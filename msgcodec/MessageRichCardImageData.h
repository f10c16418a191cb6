#pragma once
// A picture of a rich card, by its image id and display style. The two
// numbers and the second text travel with the record; the card codec
// neither reads nor writes them.

#include <QString>
#include <QtGlobal>

struct MessageRichCardImageData
{
    qint64 value1 = 0;
    qint64 value2 = 0;
    QString id;
    QString extraText;
    qint16 style = 0;
};
