#pragma once
// A styled text message: one text with its font attributes (kept as text,
// passed through) and the pictures embedded in it, one "{@img}" marker in the
// text per picture, in marker order. The merged-message preview reads it.

#include "msgcodec/MessageImageData.h"

#include <QList>
#include <QString>

struct MessageStyledTextData
{
    MessageStyledTextData();
    MessageStyledTextData(const MessageStyledTextData &other);
    MessageStyledTextData &operator=(const MessageStyledTextData &other);
    ~MessageStyledTextData();

    // Sets the text and the attributes and appends the pictures after the
    // ones already held; false, leaving the record as it is, when the text
    // does not parse.
    bool fromJson(const QString &text);
    // One compact line: "t" always, each attribute only when not empty,
    // "img" null when there are no pictures.
    QString toJson() const;

    QString t;
    QString ff;
    QString fs;
    QString cl;
    QString fw;
    QString st;
    QString td;
    QList<MessageImageData> img;
};
