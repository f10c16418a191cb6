#pragma once
// The content of a video message: the video file (id, name, size, duration,
// two properties passed through) and its preview picture. Read from and
// written to the kind's JSON text.

#include <QString>
#include <QtGlobal>

struct MessageVideoData
{
    MessageVideoData();
    MessageVideoData(const MessageVideoData &other);
    MessageVideoData &operator=(const MessageVideoData &other);
    ~MessageVideoData();

    // Every field but extraText from its member (absent: empty or 0; the int
    // fields keep the low 32 bits); false, leaving the record as it is, when
    // the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, keys in byte order.
    QString toJson() const;

    QString id;
    QString n;
    qint64 sz = 0;
    int du = 0;
    int ro = 0;
    int fo = 0;
    QString pid;
    QString pn;
    qint64 psz = 0;
    QString extraText;
};
