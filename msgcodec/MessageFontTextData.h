#pragma once
// The content of a text with font attributes: the text and its font family,
// size, colour, weight, style and decoration, each carried as text. Read
// from and written to the kind's JSON text.

#include <QString>

struct MessageFontTextData
{
    MessageFontTextData();
    MessageFontTextData(const MessageFontTextData &other);
    MessageFontTextData &operator=(const MessageFontTextData &other);
    ~MessageFontTextData();

    // Every field from its member (absent: empty); false, leaving the
    // record as it is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line: "t" always, each attribute only when not empty,
    // keys in byte order.
    QString toJson() const;

    QString t;
    QString ff;
    QString fs;
    QString cl;
    QString fw;
    QString st;
    QString td;
};
