#pragma once
// The decoded content of one message: title and text, link card with its
// entries, file, pictures, service fields and the fields of team notices.
// Chat messages, server history messages and favourites hold it by value.
// The readers fill a fresh record: they append to items and imgs.

#include "msgcodec/MessageCardEntryData.h"
#include "msgcodec/MessageImageData.h"

#include <QList>
#include <QString>
#include <QtGlobal>

struct MessageContentData
{
    MessageContentData();
    MessageContentData(const MessageContentData &other);
    MessageContentData &operator=(const MessageContentData &other);
    ~MessageContentData();

    // A content text: a JSON object (first character "{") or a service card.
    void parseMessageContent(const QString &text);
    // The JSON content of the kind named by "tp"; text that does not parse
    // becomes plain text (tp "1", c the whole text).
    void parseJsonContent(const QString &text);
    // An XML service card ("<service>..."), else plain text; c is left as
    // HTML for the chat view (escaped, blank runs kept, addresses linked).
    void parseServiceCardXml(const QString &text);
    // "srvType", "sc", and for a service type other than 0 "businessCode"
    // and "status". An empty text clears srvType only.
    void parseServiceExtJson(const QString &text);
    // The service fields in the styled form, with its final line feed.
    QString serviceExtToJson() const;

    QString sc;
    QString t;
    QString tp;
    QString c;
    QString img;
    QString lb;
    QString hlk;
    QString plk;
    QString mlk;
    QString reqId;
    qint64 w = 0;
    qint64 h = 0;
    int srvType = 0;
    QString businessCode;
    int status = 0;
    bool fd = false;
    bool se = false;
    int aux = 0;
    QString at;
    QString fn;
    QString obj;
    int du = 0;
    QString rId;
    QString ak;
    QString s;
    QString r;
    QList<MessageCardEntryData> items;
    QList<MessageImageData> imgs;
    QString uid;
    QString nn;
    QString cc;
    QString cn;
    QString vti;
    QString vtn;
    QString cuid;
    QString cec;
    QString cr;
    QString ccc;
    QString ccn;
    int au = 0;
    int extraValue = 0;
    QString localFolder;
};

// The kind and link fields of a content as one compact JSON line ending in a
// line feed.
QString linkContentToJson(const MessageContentData &content);
// The card itself (index 0) or its entry number index (from 1) as a content
// of its own; any other index gives a record holding only sc and aux.
MessageContentData pickCardEntry(const MessageContentData &card, int index);
// The translated text of an approval status 1 to 4; empty for any other.
QString approvalStatusText(const QString &status);
