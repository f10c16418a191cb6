#pragma once
// The content of an error message: an error code and its message text.
// Read from the kind's JSON text; there is no writer.

#include <QString>

struct MessageErrorData
{
    MessageErrorData();
    MessageErrorData(const MessageErrorData &other);
    MessageErrorData &operator=(const MessageErrorData &other);
    ~MessageErrorData();

    // errCode from "errCode" as decimal text (a JSON integer or a string of
    // digits; anything else 0), message from "message"; false, leaving the
    // record as it is, when the text does not parse.
    bool fromJson(const QString &text);

    int errCode = 0;
    QString message;
};
