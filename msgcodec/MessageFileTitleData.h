#pragma once
// The content of a file reference with a title: file id, one passed-through
// text and the title. Read from and written to the kind's JSON text.

#include <QString>

struct MessageFileTitleData
{
    MessageFileTitleData();
    MessageFileTitleData(const MessageFileTitleData &other);
    MessageFileTitleData &operator=(const MessageFileTitleData &other);
    ~MessageFileTitleData();

    // Every field from its member (absent: empty); false, leaving the
    // record as it is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, keys in byte order.
    QString toJson() const;

    QString fid;
    QString sc;
    QString t;
};
