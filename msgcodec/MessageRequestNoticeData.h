#pragma once
// The content of a request notice: type 1 a titled text, type 2 a request
// of a user (who, the request text, its id and kind; state 2 marks it).
// Read from the kind's JSON text, HTML-escaped where shown; no writer.

#include <QString>

struct MessageRequestNoticeData
{
    MessageRequestNoticeData();
    MessageRequestNoticeData(const MessageRequestNoticeData &other);
    MessageRequestNoticeData &operator=(const MessageRequestNoticeData &other);
    ~MessageRequestNoticeData();

    // tp from "tp" (a number, or decimal text), then the fields of that
    // type; the fields of the other type are left as they are. False,
    // leaving the record as it is, when the text does not parse.
    bool fromJson(const QString &text);

    int tp = 0;
    QString t;
    QString c;
    QString uid;
    QString n;
    QString reqContent;
    QString p;
    QString reqId;
    QString type;
    int state = 0;
};
