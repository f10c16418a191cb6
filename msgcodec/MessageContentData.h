#pragma once
// The decoded content of one message: title and text, link card with its
// entries, file, pictures, service fields and the fields of team notices.
// Chat messages, server history messages and favourites hold it by value.

#include "msgcodec/MessageCardEntryData.h"
#include "msgcodec/MessageImageData.h"

#include <QList>
#include <QString>
#include <QtGlobal>

struct MessageContentData
{
    MessageContentData();
    MessageContentData(const MessageContentData &other);
    MessageContentData &operator=(const MessageContentData &other);
    ~MessageContentData();

    QString sc;
    QString t;
    QString tp;
    QString c;
    QString img;
    QString lb;
    QString hlk;
    QString plk;
    QString mlk;
    QString reqId;
    qint64 w = 0;
    qint64 h = 0;
    int srvType = 0;
    QString businessCode;
    int status = 0;
    bool fd = false;
    bool se = false;
    int aux = 0;
    QString at;
    QString fn;
    QString obj;
    int du = 0;
    QString rId;
    QString ak;
    QString s;
    QString r;
    QList<MessageCardEntryData> items;
    QList<MessageImageData> imgs;
    QString uid;
    QString nn;
    QString cc;
    QString cn;
    QString vti;
    QString vtn;
    QString cuid;
    QString cec;
    QString cr;
    QString ccc;
    QString ccn;
    int au = 0;
    int extraValue = 0;
    QString localFolder;
};
