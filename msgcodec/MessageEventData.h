#pragma once
// A notice message with an id, a start time and four links; its two texts
// are held HTML-escaped after reading. Only read.

#include <QString>

struct MessageEventData
{
    MessageEventData();
    MessageEventData(const MessageEventData &other);
    MessageEventData &operator=(const MessageEventData &other);
    ~MessageEventData();

    // Sets every field; the start time given as milliseconds since the epoch
    // becomes local time "yyyy-MM-dd hh:mm:ss", given as text it is kept as
    // text, given as anything else it leaves sd as it was. False, leaving the
    // record as it is, when the text does not parse.
    bool fromJson(const QString &text);

    QString s;
    QString a;
    QString n;
    QString sd;
    QString eid;
    QString plk;
    QString prlk;
    QString pralk;
    QString ptlk;
};
