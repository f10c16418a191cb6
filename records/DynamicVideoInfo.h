#pragma once
// The video attached to a feed post (type 3): the video file with its size
// and duration and its preview picture. Read from feed replies; written only
// where a favourite keeps the post.

#include <QString>

struct DynamicVideoInfo
{
    DynamicVideoInfo();
    DynamicVideoInfo(const DynamicVideoInfo &other);
    DynamicVideoInfo &operator=(const DynamicVideoInfo &other);
    ~DynamicVideoInfo();

    // Every field from its member (absent: empty or 0); a text that does not
    // parse leaves the record as it is.
    void fromJson(const QString &text);
    // The styled form: one member per line, keys in byte order, final line feed.
    QString toJson() const;

    QString id;
    QString n;
    int sz = 0;
    int du = 0;
    int ro = 0;
    QString pid;
    QString pn;
    int psz = 0;
};
