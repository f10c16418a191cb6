#include "records/DBMessageRow.h"

#include <QVariant>

#include "records/DBMessageSave.h"

namespace {

// Positions of the extension columns in DBMessageSave::saveFormValues().
constexpr int kSavedExtension1 = 10;
constexpr int kSavedExtension2 = 11;
constexpr int kSavedExtension3 = 12;

bool rowFormHasExtensions(int type)
{
    return (type >= 0 && type <= 47) || type == 63;
}

QDomElement textElement(QDomDocument &document, const QString &name, const QString &value)
{
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(value));
    return element;
}

} // namespace

DBMessageRow DBMessageRow::fromSave(const DBMessageSave &save)
{
    DBMessageRow row;
    row.id = save.id;
    row.jid = save.jid;
    row.unique_jid = save.unique_jid;
    row.sender = save.sender;
    row.time = save.time;
    row.content = save.content;
    row.true_content = save.true_content;
    row.message_flag = save.message_flag;
    row.title_color = save.title_color;
    row.message_type = save.message_type;
    row.messageid = save.messageid;
    row.receivetime = save.receivetime;
    row.readed = save.readed;
    row.senderJid = save.senderJid;
    row.ztime = save.ztime;
    row.msgStatus = save.msgStatus;
    row.burnFlag = save.burnFlag;
    row.sequenceId = save.sequenceId;
    row.bIsSecurity = save.bIsSecurity;

    const int type = save.message_type;
    if (rowFormHasExtensions(type)) {
        const QVariantList saved = save.saveFormValues();
        row.extension1 = saved.at(kSavedExtension1).toString();
        if (type != 38 && type != 39)
            row.extension2 = saved.at(kSavedExtension2).toString();
        row.extension3 = saved.at(kSavedExtension3).toString();
    }
    row.videoRotate = (type == 1 || type == 14 || type == 17) ? save.typeText16 : save.typeText7;
    row.atlist = type == 4 ? save.typeText5 : save.atlist;
    return row;
}

QList<QDomElement> DBMessageRow::toXmlElements(const DBMessageRow &row, QDomDocument &document)
{
    return {textElement(document, QStringLiteral("id"), row.id),
            textElement(document, QStringLiteral("jid"), row.jid),
            textElement(document, QStringLiteral("unique_jid"), row.unique_jid),
            textElement(document, QStringLiteral("sender"), row.sender),
            textElement(document, QStringLiteral("time"), row.time),
            textElement(document, QStringLiteral("content"), row.content),
            textElement(document, QStringLiteral("true_content"), row.true_content),
            textElement(document, QStringLiteral("message_flag"), row.message_flag),
            textElement(document, QStringLiteral("title_color"), row.title_color),
            textElement(document, QStringLiteral("message_type"), QString::number(row.message_type)),
            textElement(document, QStringLiteral("extension1"), row.extension1),
            textElement(document, QStringLiteral("extension2"), row.extension2),
            textElement(document, QStringLiteral("extension3"), row.extension3),
            textElement(document, QStringLiteral("videoRotate"), row.videoRotate),
            textElement(document, QStringLiteral("messageid"), row.messageid),
            textElement(document, QStringLiteral("receivetime"), row.receivetime),
            textElement(document, QStringLiteral("readed"), QString::number(row.readed)),
            textElement(document, QStringLiteral("senderJid"), row.senderJid),
            textElement(document, QStringLiteral("ztime"), row.ztime),
            textElement(document, QStringLiteral("msgStatus"), row.msgStatus),
            textElement(document, QStringLiteral("burnFlag"), row.burnFlag),
            textElement(document, QStringLiteral("atlist"), row.atlist),
            textElement(document, QStringLiteral("sequenceId"), row.sequenceId)};
}

QList<QDomElement> DBMessageRow::toXmlElements(const DBMessageRow &row)
{
    // Elements keep a pointer to the document that made them: it must outlive
    // them, so each thread keeps one for these.
    thread_local QDomDocument document;
    return toXmlElements(row, document);
}
