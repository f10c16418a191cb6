#pragma once
// One image entry of an interactive answer: the picture's address and
// alternative text (HTML-escaped) and the text items the entry carries.

#include "msgcodec/MessageInteractiveItemData.h"

#include <QList>
#include <QString>

struct MessageInteractiveImageData
{
    MessageInteractiveImageData();
    MessageInteractiveImageData(const MessageInteractiveImageData &other);
    MessageInteractiveImageData &operator=(const MessageInteractiveImageData &other);
    ~MessageInteractiveImageData();

    QString content;
    QString src;
    QString alt;
    // The items of the entry's own "content" array.
    QList<MessageInteractiveItemData> items;
};
