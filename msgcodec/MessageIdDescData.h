#pragma once
// The content of a message that names something by id with a description.
// Read from and written to the kind's JSON text.

#include <QString>

struct MessageIdDescData
{
    MessageIdDescData();
    MessageIdDescData(const MessageIdDescData &other);
    MessageIdDescData &operator=(const MessageIdDescData &other);
    ~MessageIdDescData();

    // Both fields from their members (absent: empty); false, leaving the
    // record as it is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, both members present, keys in byte order.
    QString toJson() const;

    QString id;
    QString desc;
};
