#pragma once
// The content of a voice message: the clip's file id, name, size and
// duration. Read from and written to the kind's JSON text; the reader does
// not take the size.

#include <QString>
#include <QtGlobal>

struct MessageVoiceData
{
    MessageVoiceData();
    MessageVoiceData(const MessageVoiceData &other);
    MessageVoiceData &operator=(const MessageVoiceData &other);
    ~MessageVoiceData();

    // id, n and du from their members (absent: empty or 0), sz kept; false,
    // leaving the record as it is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, keys in byte order.
    QString toJson() const;

    QString id;
    QString n;
    qint64 sz = 0;
    int du = 0;
};
