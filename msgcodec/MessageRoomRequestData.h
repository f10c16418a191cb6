#pragma once
// A request message concerning a list of users and a named id: its texts
// (s, rn and info held HTML-escaped after reading), the users with their
// escaped names joined by "、" and their ids joined by ",", and the fields
// passed through. Only read; a read appends its users after those held.

#include "msgcodec/MessageUserRefData.h"

#include <QList>
#include <QString>

struct MessageRoomRequestData
{
    MessageRoomRequestData();
    MessageRoomRequestData(const MessageRoomRequestData &other);
    MessageRoomRequestData &operator=(const MessageRoomRequestData &other);
    ~MessageRoomRequestData();

    // Sets the fields and appends the users of "us" (and their names and
    // ids to the joined texts); false, leaving the record as it is, when the
    // text does not parse.
    bool fromJson(const QString &text);

    QString s;
    QString sid;
    QString rs;
    QString rn;
    QString rid;
    QString info;
    QList<MessageUserRefData> us;
    QString userNames;
    int st = 0;
    bool hsy = false;
    QString userIds;
    QString reqid;
    QString auName;
    QString auid;
    int sc = 0;
};
