#pragma once
// A file with a document id inside a chat message: id, name, document id,
// size and one passed-through text.

#include <QString>
#include <QtGlobal>

struct MessageDataPartC
{
    MessageDataPartC();
    MessageDataPartC(const MessageDataPartC &other);
    MessageDataPartC &operator=(const MessageDataPartC &other);
    ~MessageDataPartC();

    // Fills the record from its JSON text; false, leaving the record as it
    // is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, keys in byte order.
    QString toJson() const;

    QString id;
    QString n;
    QString did;
    qint64 sz = 0;
    QString mt;
};
