#pragma once
// The link attachment of a feed post (type 5): title, preview image and
// target. Feed items and feed requests hold one; it travels as the post's
// "info" text, read by fromJson and written by toJson.

#include <QString>

struct DynamicLinkInfo
{
    DynamicLinkInfo();
    DynamicLinkInfo(const DynamicLinkInfo &other);
    DynamicLinkInfo &operator=(const DynamicLinkInfo &other);
    ~DynamicLinkInfo();

    // Every field from its member (absent: empty); a text that does not
    // parse leaves the record as it is.
    void fromJson(const QString &text);
    // The styled form: one member per line, keys in byte order, final line feed.
    QString toJson() const;

    QString t;
    QString img;
    QString hlk;
};
