#pragma once
// The customer-service event fields of a message (agent, work group, visitor
// and agent ids and names, the event kind). Server history messages and chat
// messages hold one by value.

#include <QString>

struct MessageAtData
{
    MessageAtData();
    MessageAtData(const MessageAtData &other);
    MessageAtData &operator=(const MessageAtData &other);
    ~MessageAtData();

    QString agtId;
    QString wgN;
    QString extraText1;
    QString uvId;
    QString uvN;
    QString avId;
    QString avN;
    int clt = 0;
    int kind = 0;
    QString extraText2;
    int extraValue1 = 0;
    int extraValue2 = 0;
    bool extraFlag = false;
};
