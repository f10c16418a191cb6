#pragma once
// The content of a user entry: a file id, a number kept as "sys", the
// user's id and name and one more text. Read from and written to the kind's
// JSON text.

#include <QString>

struct MessageUserInfoData
{
    MessageUserInfoData();
    MessageUserInfoData(const MessageUserInfoData &other);
    MessageUserInfoData &operator=(const MessageUserInfoData &other);
    ~MessageUserInfoData();

    // Every field from its member (absent: empty or 0; sys keeps the low
    // 32 bits); false, leaving the record as it is, when the text does not
    // parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, "sys" as an integer, keys in
    // byte order.
    QString toJson() const;

    QString fid;
    int sys = 0;
    QString uid;
    QString n;
    QString ec;
};
