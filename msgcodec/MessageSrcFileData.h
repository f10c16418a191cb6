#pragma once
// A file content of a message that may be the original file: id, name,
// size and the original-file flag. Read from and written to the kind's JSON
// text by the content codec.

#include <QString>
#include <QtGlobal>

struct MessageSrcFileData
{
    MessageSrcFileData();
    MessageSrcFileData(const MessageSrcFileData &other);
    MessageSrcFileData &operator=(const MessageSrcFileData &other);
    ~MessageSrcFileData();

    // Fills the record from its JSON text; false, leaving the record as it
    // is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, keys in byte order.
    QString toJson() const;

    QString id;
    QString n;
    qint64 sz = 0;
    bool src = false;
};
