#pragma once
// The content of an interactive answer: its kind, the answer's text items,
// hints, linked items and image entries. Read from the kind's JSON text
// (there is no writer); every text is kept HTML-escaped. The reader appends
// to the lists, so it fills a fresh record.

#include "msgcodec/MessageInteractiveImageData.h"
#include "msgcodec/MessageInteractiveItemData.h"

#include <QList>
#include <QString>

struct MessageInteractiveData
{
    MessageInteractiveData();
    MessageInteractiveData(const MessageInteractiveData &other);
    MessageInteractiveData &operator=(const MessageInteractiveData &other);
    ~MessageInteractiveData();

    // tp from an integer "tp" (else kept), then the items of "content",
    // "hint" and "linkedList" and the entries of "rList", each entry with
    // its own items; false, leaving the record as it is, when the text does
    // not parse.
    bool fromJson(const QString &text);

    int tp = 0;
    QList<MessageInteractiveItemData> content;
    QList<MessageInteractiveItemData> hint;
    QList<MessageInteractiveItemData> linkedList;
    QList<MessageInteractiveImageData> rList;
};
