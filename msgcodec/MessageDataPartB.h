#pragma once
// A shared video inside a chat message: who shared it, its name and title,
// the video's id and one flag. Chat messages hold one; read from and written
// to the kind's JSON text.

#include <QString>

struct MessageDataPartB
{
    MessageDataPartB();
    MessageDataPartB(const MessageDataPartB &other);
    MessageDataPartB &operator=(const MessageDataPartB &other);
    ~MessageDataPartB();

    // Every field from its member (absent: empty, sm false); false, leaving
    // the record as it is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, keys in byte order.
    QString toJson() const;

    QString uid;
    QString n;
    QString t;
    QString vid;
    bool sm = false;
};
