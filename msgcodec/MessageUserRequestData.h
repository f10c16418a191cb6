#pragma once
// A request message concerning one user: the request id, the user's id and
// name, three texts passed through, the handling state (0 after a read) and
// the "au" number. Only read.

#include <QString>

struct MessageUserRequestData
{
    MessageUserRequestData();
    MessageUserRequestData(const MessageUserRequestData &other);
    MessageUserRequestData &operator=(const MessageUserRequestData &other);
    ~MessageUserRequestData();

    // Sets every field, "au" from its decimal text (0 when it is none);
    // false, leaving the record as it is, when the text does not parse.
    bool fromJson(const QString &text);

    QString reqid;
    QString p;
    QString uid;
    QString n;
    QString cpn;
    QString rs;
    int state = 0;
    int au = 0;
};
