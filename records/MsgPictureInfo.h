#pragma once
// What a picture tag of a chat message's HTML carries besides the picture:
// its file id, the message's sequence number, its true size and the
// sub-folder of the picture-receive folder. CommonFun::getPictureInfoMap
// gives one per local picture name.

#include <QMetaType>
#include <QString>

struct MsgPictureInfo
{
    MsgPictureInfo();
    MsgPictureInfo(const QString &fileid, const QString &sequence, const QString &trueheight,
                   const QString &truewidth, const QString &subdir);

    QString fileid;
    QString sequence;
    QString trueheight;
    QString truewidth;
    QString subdir;
};

Q_DECLARE_METATYPE(MsgPictureInfo)
