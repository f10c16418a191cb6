#pragma once
// One element of a rich card's body; its kind text says what the element is.

#include <QString>

struct MessageRichCardItemData
{
    MessageRichCardItemData();
    MessageRichCardItemData(const MessageRichCardItemData &other);
    MessageRichCardItemData &operator=(const MessageRichCardItemData &other);
    ~MessageRichCardItemData();

    QString tp;
};
