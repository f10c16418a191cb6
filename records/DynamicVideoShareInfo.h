#pragma once
// A shared video attached to a feed post (type 4): the video's id, title,
// name, the sharing user and one flag. Feed items and feed requests hold
// one; it travels as the post's "info" text.

#include <QString>

struct DynamicVideoShareInfo
{
    DynamicVideoShareInfo();
    DynamicVideoShareInfo(const DynamicVideoShareInfo &other);
    DynamicVideoShareInfo &operator=(const DynamicVideoShareInfo &other);
    ~DynamicVideoShareInfo();

    // The texts from their members (absent: empty); sm only from a JSON
    // boolean. A text that does not parse leaves the record as it is.
    void fromJson(const QString &text);
    // The styled form: one member per line, keys in byte order, final line feed.
    QString toJson() const;

    QString vid;
    QString t;
    QString n;
    QString uid;
    bool sm = false;
};
