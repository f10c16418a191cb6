#pragma once
// A stored file content of a message: the stored file id, name and
// size. Read from and written to the kind's JSON text by the content codec.

#include <QString>
#include <QtGlobal>

struct MessageStoredFileData
{
    MessageStoredFileData();
    MessageStoredFileData(const MessageStoredFileData &other);
    MessageStoredFileData &operator=(const MessageStoredFileData &other);
    ~MessageStoredFileData();

    // Fills the record from its JSON text; false, leaving the record as it
    // is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, keys in byte order.
    QString toJson() const;

    QString fid;
    QString n;
    qint64 sz = 0;
};
