#pragma once
// The content of the two kinds that carry their text as it is: whatever the
// text holds, JSON or not, is kept and given back unchanged.

#include <QString>

struct MessageVerbatimTextData
{
    MessageVerbatimTextData();
    MessageVerbatimTextData(const MessageVerbatimTextData &other);
    MessageVerbatimTextData &operator=(const MessageVerbatimTextData &other);
    ~MessageVerbatimTextData();

    // Keeps the whole text; always true.
    bool fromJson(const QString &content);
    QString toJson() const;

    QString text;
};
