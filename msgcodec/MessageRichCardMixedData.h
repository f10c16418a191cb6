#pragma once
// An image-text-image row of a rich card: a left and a right picture around
// a centre text.

#include "msgcodec/MessageRichCardImageData.h"
#include "msgcodec/MessageRichCardTextData.h"

struct MessageRichCardMixedData
{
    MessageRichCardImageData l_img;
    MessageRichCardImageData r_img;
    MessageRichCardTextData c_text;
};
