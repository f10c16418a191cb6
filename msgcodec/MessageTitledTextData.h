#pragma once
// A titled text message: a title, a text (held HTML-escaped after reading)
// and a name. Only read.

#include <QString>

struct MessageTitledTextData
{
    MessageTitledTextData();
    MessageTitledTextData(const MessageTitledTextData &other);
    MessageTitledTextData &operator=(const MessageTitledTextData &other);
    ~MessageTitledTextData();

    // Sets the three fields, the text escaped; false, leaving the record as
    // it is, when the text does not parse.
    bool fromJson(const QString &text);

    QString t;
    QString c;
    QString n;
};
