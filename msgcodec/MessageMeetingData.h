#pragma once
// The content of a meeting message: a meeting or a meeting room with its id
// and name, creator, start and end time as local-time text, status and a few
// numbers passed through. Read from and written to the kind's JSON text.

#include <QString>
#include <QtGlobal>

struct MessageMeetingData
{
    MessageMeetingData();
    MessageMeetingData(const MessageMeetingData &other);
    MessageMeetingData &operator=(const MessageMeetingData &other);
    ~MessageMeetingData();

    // Fills the record from its JSON text (times in milliseconds since the
    // epoch become local time "yyyy-MM-dd hh:mm:ss.zzz"); false, leaving the
    // record as it is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, keys in byte order; a room (tp 2) writes "rId"/"rN",
    // anything else "mId"/"mN", and type 3 goes out as "2". A time is written
    // as the milliseconds it was read from while its text is unchanged, else
    // from its text taken as local time; a text that is no such time is left out.
    QString toJson() const;

    QString id;
    QString name;
    QString s;
    QString r;
    int tp = 0;
    int md = 0;
    int rt = 0;
    QString ctr;
    QString ctrN;
    QString st;
    QString et;
    int status = 0;
    int cd = 0;

    // The milliseconds a time text was made from, so that writing it back
    // does not depend on the time zone or on daylight saving.
    struct ReadTime
    {
        qint64 ms = 0;
        QString text;
    };
    ReadTime readSt;
    ReadTime readEt;
};
