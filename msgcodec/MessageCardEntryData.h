#pragma once
// One entry of a link card inside a message content: title, text, picture,
// the three link variants and the card's size.

#include <QString>
#include <QtGlobal>

struct MessageCardEntryData
{
    MessageCardEntryData();
    MessageCardEntryData(const MessageCardEntryData &other);
    MessageCardEntryData &operator=(const MessageCardEntryData &other);
    ~MessageCardEntryData();

    QString t;
    QString c;
    QString img;
    QString hlk;
    QString plk;
    QString mlk;
    qint64 w = 0;
    qint64 h = 0;
};
