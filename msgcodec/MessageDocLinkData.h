#pragma once
// A document link message: a named, sized document with its link and ids.
// The name is held HTML-escaped after reading, ready for the chat view;
// "info" is written but never read.

#include <QString>

struct MessageDocLinkData
{
    MessageDocLinkData();
    MessageDocLinkData(const MessageDocLinkData &other);
    MessageDocLinkData &operator=(const MessageDocLinkData &other);
    ~MessageDocLinkData();

    // Sets each of n (escaped), sz, lk, did, cid and mt whose member is
    // present and not null; false, leaving the record as it is, when the
    // text does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present; the name is written as raw
    // text again, so a written record reads back equal.
    QString toJson() const;

    QString n;
    QString sz;
    QString lk;
    QString info;
    QString did;
    QString cid;
    QString mt;
};
