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

    QString id;
    QString n;
    QString did;
    qint64 sz = 0;
    QString mt;
};
