#pragma once
// A button of a rich card: its caption and the link it opens.

#include <QString>

struct MessageRichCardButtonData
{
    QString text;
    QString uri;
};
