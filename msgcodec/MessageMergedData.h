#pragma once
// The content of a merged message: a title and the earlier messages it
// carries, with the file ids of the pictures found in them while reading.
// Read from and written to the kind's JSON text; the reader appends to
// subMsgs, so it fills a fresh record.

#include "msgcodec/MessageMergedItemData.h"

#include <QList>
#include <QString>
#include <QStringList>

struct MessageMergedData
{
    MessageMergedData();
    MessageMergedData(const MessageMergedData &other);
    MessageMergedData &operator=(const MessageMergedData &other);
    ~MessageMergedData();

    // tt from a string "tt" (else kept); each of "subMsgs" appended; the
    // picture file ids of types 3 and 4 replace fids when there are any.
    // An empty text or one that does not parse changes nothing.
    void fromJson(const QString &text);
    // One compact line, keys in byte order; "subMsgs" is null when there
    // are none. fids and the previews are not written.
    QString toJson() const;
    // Copies of the first four sub-messages (all when fewer), in order, each
    // with its one-line preview; the record is not changed.
    QList<MessageMergedItemData> previewItems() const;

    QString tt;
    QList<MessageMergedItemData> subMsgs;
    QStringList fids;
};
