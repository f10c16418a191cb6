#pragma once
// The content of a plain file message: file id, name and size. Read from
// and written to the kind's JSON text.

#include <QString>
#include <QtGlobal>

struct MessageAttachmentData
{
    MessageAttachmentData();
    MessageAttachmentData(const MessageAttachmentData &other);
    MessageAttachmentData &operator=(const MessageAttachmentData &other);
    ~MessageAttachmentData();

    // Every field from its member (absent: empty or 0); false, leaving the
    // record as it is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, keys in byte order.
    QString toJson() const;

    QString id;
    QString n;
    qint64 sz = 0;
};
