#pragma once
// A rich card message: a head (title, background colour, one link in three
// variants) and the list of its body elements. Chat messages hold one; the
// card travels as one compact JSON object.

#include "msgcodec/MessageRichCardItemData.h"

#include <QList>
#include <QString>

struct MessageRichCardData
{
    MessageRichCardData();
    MessageRichCardData(const MessageRichCardData &other);
    MessageRichCardData &operator=(const MessageRichCardData &other);
    ~MessageRichCardData();

    // Fills the head and appends the body's elements (also those of a kind
    // without a slot) after the ones already held; false, leaving the record
    // as it is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line: the head always whole, "body" null when empty.
    QString toJson() const;

    QString title;
    QString bg_color;
    QString uri;
    QString pc;
    QString mobile;
    QList<MessageRichCardItemData> body;
};
