#pragma once
// A shared video inside a chat message: who shared it, its name and title,
// the video's id and one flag.

#include <QString>

struct MessageDataPartB
{
    MessageDataPartB();
    MessageDataPartB(const MessageDataPartB &other);
    MessageDataPartB &operator=(const MessageDataPartB &other);
    ~MessageDataPartB();

    QString uid;
    QString n;
    QString t;
    QString vid;
    bool sm = false;
};
