#pragma once
// The content of a link message: title, image, target and description.
// Read from and written to the kind's JSON text.

#include <QString>

struct MessageLinkData
{
    MessageLinkData();
    MessageLinkData(const MessageLinkData &other);
    MessageLinkData &operator=(const MessageLinkData &other);
    ~MessageLinkData();

    // Every field from its member (absent: empty); false, leaving the
    // record as it is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, keys in byte order.
    QString toJson() const;

    QString t;
    QString img;
    QString hlk;
    QString desc;
};
