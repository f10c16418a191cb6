#pragma once
// A stored chat message laid out column by column: what the last-message and
// previous-message reads of the message tables return, and the source of the
// message's XML element form. Built from a DBMessageSave (fromSave) and turned
// back into one with DBMessageSave::fromRow.

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QMetaType>
#include <QString>

struct DBMessageSave;

struct DBMessageRow
{
    QString id;
    QString jid;
    QString unique_jid;
    QString sender;
    QString time;
    QString content;
    QString true_content;
    QString message_flag;
    QString title_color;
    int message_type = 0;
    QString extension1;
    QString extension2;
    QString extension3;
    QString videoRotate;
    QString messageid;
    QString receivetime;
    int readed = 0;
    QString senderJid;
    QString ztime;
    QString msgStatus;
    QString burnFlag;
    QString atlist;
    QString sequenceId;
    bool bIsSecurity = false;

    // Row form of a saved message: the type-specific slots go to the columns
    // that carry them for the types that have columns in this form.
    static DBMessageRow fromSave(const DBMessageSave &save);

    // The 23 column elements ("id" to "sequenceId"), each holding one text
    // node, created by the given document; the caller appends them where it
    // wants them.
    static QList<QDomElement> toXmlElements(const DBMessageRow &row, QDomDocument &document);
    // The same elements created by a document of the calling thread's own;
    // adopt them into another document with QDomDocument::importNode.
    static QList<QDomElement> toXmlElements(const DBMessageRow &row);
};

Q_DECLARE_METATYPE(DBMessageRow)
