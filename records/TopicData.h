#pragma once
// Topics of the colleague feed: a topic with its administrators, and a topic
// classification. The feed requests fill them from their topic replies and
// hand them on by value in their result signals.

#include <QList>
#include <QMetaType>
#include <QString>

struct TopicAdminData
{
    QString strUserId;
    QString strNickName;
    QString strExtra;
};

struct TopicData
{
    TopicData();
    TopicData(const TopicData &other);
    TopicData &operator=(const TopicData &other);
    ~TopicData();

    // Same id, and the same classification unless this one's is "-1", which
    // matches any. Not symmetric: the wildcard works on the left only.
    bool operator==(const TopicData &other) const;

    // Replaces the administrators whole.
    void setAdmins(QList<TopicAdminData> admins);

    QString strId;
    QString strName;
    QString strDesc;
    QString strText4;      // "topicPic"
    QString strPhotoId;
    int nPartakeNum = 0;
    QString strClassifyId = QStringLiteral("none");
    QString strPhotoId2;   // "photoid" again
    bool bRecommended = false;
    QList<TopicAdminData> listAdmins;
    int nProperty = 0;
};

struct TopicClassData
{
    QString strId;
    QString strName;
};

Q_DECLARE_METATYPE(TopicAdminData)
Q_DECLARE_METATYPE(TopicData)
Q_DECLARE_METATYPE(TopicClassData)
