#pragma once
// The service-number card attached to a feed post (type 2): the sending
// service number, title, text, image and three links. Feed items and feed
// requests hold one; it travels as the post's "info" text.

#include <QString>

struct DynamicServiceInfo
{
    DynamicServiceInfo();
    DynamicServiceInfo(const DynamicServiceInfo &other);
    DynamicServiceInfo &operator=(const DynamicServiceInfo &other);
    ~DynamicServiceInfo();

    // Every field from its member (absent: empty); a text that does not
    // parse leaves the record as it is.
    void fromJson(const QString &text);
    // The styled form: one member per line, keys in byte order, final line feed.
    QString toJson() const;

    QString iServiceCode;
    QString title;
    QString content;
    QString img;
    QString hlink;
    QString plink;
    QString mlink;
};
