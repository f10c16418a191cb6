#pragma once
// One-line previews of the sub-messages of a merged message, as a merged
// message shows them in a conversation: text as it is, a link card's title,
// "[图片]" or "[动画表情]" for a picture, styled text with its picture
// markers named. MessageMergedData::previewItems hands its sub-messages here.

#include "msgcodec/MessageMergedItemData.h"

#include <QList>
#include <QString>

class MessageMergedPreview
{
public:
    // The sub-messages shown in a preview at most.
    static constexpr int kMaxItems = 4;

    // The preview of one sub-message, from its type and body.
    static QString previewText(const MessageMergedItemData &item);
    // Copies of the first kMaxItems sub-messages (all when fewer), in order,
    // each with its preview set.
    static QList<MessageMergedItemData> previewItems(const QList<MessageMergedItemData> &subMsgs);

private:
    MessageMergedPreview() = delete;
};
