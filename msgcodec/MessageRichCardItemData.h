#pragma once
// One element of a rich card's body. It carries one slot per element kind;
// tp ("text", "mixed", "time", "file", "button", "image") says which slot
// holds the element, the others stay as built.

#include "msgcodec/MessageRichCardButtonData.h"
#include "msgcodec/MessageRichCardFileData.h"
#include "msgcodec/MessageRichCardImageData.h"
#include "msgcodec/MessageRichCardMixedData.h"
#include "msgcodec/MessageRichCardTextData.h"
#include "msgcodec/MessageRichCardTimeData.h"

#include <QString>

struct MessageRichCardItemData
{
    MessageRichCardItemData();
    MessageRichCardItemData(const MessageRichCardItemData &other);
    MessageRichCardItemData &operator=(const MessageRichCardItemData &other);
    ~MessageRichCardItemData();

    QString tp;
    MessageRichCardTextData text;
    MessageRichCardButtonData button;
    MessageRichCardImageData image;
    MessageRichCardMixedData mixed;
    MessageRichCardTimeData time;
    MessageRichCardFileData file;
};
