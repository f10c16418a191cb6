#pragma once
// A document reference message: the document's id and its title. The title
// is held HTML-escaped after reading, ready for the chat view.

#include <QString>

struct MessageDocData
{
    MessageDocData();
    MessageDocData(const MessageDocData &other);
    MessageDocData &operator=(const MessageDocData &other);
    ~MessageDocData();

    // Sets both fields, the title escaped; false, leaving the record as it
    // is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line; the title is written as raw text again, so a written
    // record reads back equal.
    QString toJson() const;

    QString did;
    QString t;
};
