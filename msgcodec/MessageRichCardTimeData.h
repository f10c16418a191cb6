#pragma once
// A time stamp of a rich card, as the text the card carries, with remarks.

#include <QString>

struct MessageRichCardTimeData
{
    QString ts;
    QString remarks;
};
