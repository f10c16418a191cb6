#pragma once
// One entry of the local file list: a file sent or received, with its local
// path, time, sender, id and size. The local-file table stores it and the
// basic-info worker carries it; an entry is known by its path and time.

#include <QList>
#include <QMetaType>
#include <QString>

struct LocalFileData
{
    QString key;        // filePath followed directly by fileTime, set on reading
    QString filePath;
    QString fileTime;
    QString fromJid;
    QString fileId;
    QString fileSize;
    int type = 0;
    bool sendType = false;
};

Q_DECLARE_METATYPE(LocalFileData)
