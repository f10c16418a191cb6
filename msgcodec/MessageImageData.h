#pragma once
// One picture of a message: its ids, size, dimensions and kind. Image lists
// of message contents and of favourites hold these items by value.

#include <QMetaType>
#include <QString>
#include <QtGlobal>

struct MessageImageData
{
    MessageImageData();
    MessageImageData(const MessageImageData &other);
    MessageImageData &operator=(const MessageImageData &other);
    ~MessageImageData();

    // Fills the record from its JSON text; false, leaving the record as it
    // is, when the text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present, keys in byte order.
    QString toJson() const;

    QString id;
    QString fid;
    qint64 sz = 0;
    qint64 w = 0;
    qint64 h = 0;
    qint64 tp = 0;
    QString pkid;
};

Q_DECLARE_METATYPE(MessageImageData)
