#pragma once
// A file content of a message: file id, name and size. Read from and
// written to the kind's JSON text by the content codec.

#include <QString>
#include <QtGlobal>

struct MessageFileData
{
    MessageFileData();
    MessageFileData(const MessageFileData &other);
    MessageFileData &operator=(const MessageFileData &other);
    ~MessageFileData();

    // Fills the record from its JSON text; false, leaving the record as it
    // is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, keys in byte order.
    QString toJson() const;

    QString id;
    QString n;
    qint64 sz = 0;
};
