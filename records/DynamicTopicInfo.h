#pragma once
// The topic a feed post belongs to (type 1): id, name, description, picture
// and the number of participants as text. Feed items and feed requests hold
// one; it travels as the post's "info" text.

#include <QString>

struct DynamicTopicInfo
{
    DynamicTopicInfo();
    DynamicTopicInfo(const DynamicTopicInfo &other);
    DynamicTopicInfo &operator=(const DynamicTopicInfo &other);
    ~DynamicTopicInfo();

    // Every field from its member (absent: empty); a text that does not
    // parse leaves the record as it is.
    void fromJson(const QString &text);
    // The styled form, keys in byte order, final line feed; an empty
    // partakeNum is written as "0".
    QString toJson() const;

    QString topicId;
    QString name;
    QString desc;
    QString photoId;
    QString partakeNum;
};
