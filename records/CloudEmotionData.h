#pragma once
// One cloud or promotion emoticon: the local path of its image, the server's id
// and time. Sent by HttpCloudEmotion::addCloudEmotion and carried by its result
// signals; strExtra is the caller's own and only copied.

#include <QList>
#include <QMetaType>
#include <QString>

struct CloudEmotionData
{
    QString strFilePath;
    QString strExtra;
    QString strRequestId;
    QString strTime;
};

Q_DECLARE_METATYPE(CloudEmotionData)
