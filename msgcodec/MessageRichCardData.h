#pragma once
// A rich card message: a head (title, background colour, one link in three
// variants) and the list of its body elements. Chat messages hold one.

#include "msgcodec/MessageRichCardItemData.h"

#include <QList>
#include <QString>

struct MessageRichCardData
{
    MessageRichCardData();
    MessageRichCardData(const MessageRichCardData &other);
    MessageRichCardData &operator=(const MessageRichCardData &other);
    ~MessageRichCardData();

    QString title;
    QString bg_color;
    QString uri;
    QString pc;
    QString mobile;
    QList<MessageRichCardItemData> body;
};
