#pragma once
// An item of three texts that chat messages keep in one of their lists.

#include <QString>

struct MessageTripleTextData
{
    MessageTripleTextData();
    MessageTripleTextData(const MessageTripleTextData &other);
    MessageTripleTextData &operator=(const MessageTripleTextData &other);
    ~MessageTripleTextData();

    QString text1;
    QString text2;
    QString text3;
};
