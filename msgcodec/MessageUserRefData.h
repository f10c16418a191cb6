#pragma once
// A user reference message (a user's id and name); also one user named by a
// room request (MessageRoomRequestData::us), whose reader escapes the name.

#include <QString>

struct MessageUserRefData
{
    MessageUserRefData();
    MessageUserRefData(const MessageUserRefData &other);
    MessageUserRefData &operator=(const MessageUserRefData &other);
    ~MessageUserRefData();

    // Sets both fields as they come; false, leaving the record as it is,
    // when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, both members always present.
    QString toJson() const;

    QString id;
    QString n;
};
