#pragma once
// The system-notice fields of a message (members joining or leaving a room,
// subject and owner changes, switches of the room). Server history messages
// and chat messages hold one by value.

#include "msgcodec/MessageNoticeMemberData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct MessageDataPartA
{
    MessageDataPartA();
    MessageDataPartA(const MessageDataPartA &other);
    MessageDataPartA &operator=(const MessageDataPartA &other);
    ~MessageDataPartA();

    void setShareId(QString text) { shareId = text; }
    void setShareNick(QString text) { shareNick = text; }

    QString type;
    bool sys = false;
    QList<MessageNoticeMemberData> members;
    QString quitId;
    QString quitNick;
    QString subject;
    QString trId;
    QString trNick;
    bool qr = false;
    QString shareId;
    QString shareNick;
    bool vld = false;
    bool wm = false;
    bool extraFlag = false;
    bool in = false;
    bool chd = false;
    qint16 op = 0;
    QStringList texts;
    int cht = 0;
    int chOp = 0;
    bool es = false;
    QString extraText;
    int extraValue1 = 0;
    int extraValue2 = 0;
    bool atAll = false;
};
