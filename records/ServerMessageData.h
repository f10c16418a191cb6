#pragma once
// One message of the server's message history: ids, sender, times and
// sequence, body text, and the notice, content and customer-service fields
// the message body holds. The history request delivers them in lists; a
// latest-contact entry holds one.

#include "msgcodec/MessageAtData.h"
#include "msgcodec/MessageContentData.h"
#include "msgcodec/MessageDataPartA.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace Json {
class Value;
}

struct ServerMessageData
{
    ServerMessageData();
    ServerMessageData(const ServerMessageData &other);
    ServerMessageData &operator=(const ServerMessageData &other);
    ~ServerMessageData();

    // Fills the record from one message object of a history reply: the keys
    // every message has, then those of its type "tp". Meant for a freshly
    // built record; a value that is not an object leaves it as it is. Defined
    // with the message body reader (msgcodec/ServerMessageDataBody.cpp).
    void parseMessageBody(const Json::Value &message);

    QString sid;
    QString ctr;
    QString ctrRsc;
    qint64 ct = 0;
    qint64 seq = 0;
    QString mid;
    bool bar = false;
    QString bd;
    QString ats;
    QString ctrNn;
    int subtp = 0;
    qint64 arc = 0;
    QString tp;
    MessageDataPartA notice;
    MessageContentData content;
    MessageAtData agent;
    int cdown = 0;
    int idle = 0;
    bool fw = false;
    bool serverFlag = false;
    QString tid;
    QString tn;
    QString sc;
    int fm = 0;
    int rtp = 0;
    bool his = true;
};

Q_DECLARE_METATYPE(ServerMessageData)
