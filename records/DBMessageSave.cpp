#include "records/DBMessageSave.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include "common/CommonFun.h"
#include "records/DBMessageRow.h"

namespace {

// Where a type-specific column comes from (save) or goes to (read).
enum class SlotKind {
    None,    // the column is unused: saved as the empty text, not read
    Text,    // a text slot
    Number,  // an int slot, stored as its decimal text, read back parsed
    Integer, // an int slot, stored as an integer
};

struct Slot
{
    SlotKind kind = SlotKind::None;
    QString DBMessageSave::*text = nullptr;
    int DBMessageSave::*number = nullptr;
};

struct Extensions
{
    Slot extension1;
    Slot extension2;
    Slot extension3;
};

Slot none() { return Slot(); }
Slot text(QString DBMessageSave::*field) { return Slot{SlotKind::Text, field, nullptr}; }
Slot number(int DBMessageSave::*field) { return Slot{SlotKind::Number, nullptr, field}; }
Slot integer(int DBMessageSave::*field) { return Slot{SlotKind::Integer, nullptr, field}; }

bool inRange(int type, int first, int last) { return type >= first && type <= last; }

// The columns "extension1" to "extension3" of each message type as the save
// form writes them.
Extensions saveExtensions(int type)
{
    using S = DBMessageSave;
    switch (type) {
    case 0:
        return {text(&S::typeText18), number(&S::typeNumber2), text(&S::typeText19)};
    case 1: case 14: case 17: case 63:
        return {text(&S::typeText14), text(&S::typeText15), text(&S::typeText6)};
    case 2:
        return {text(&S::typeText1), text(&S::typeText2), none()};
    case 3:
        return {text(&S::typeText3), text(&S::typeText8), text(&S::typeText6)};
    case 4:
        return {text(&S::typeText3), text(&S::typeText4), text(&S::typeText6)};
    case 5: case 40:
        return {text(&S::typeText11), text(&S::typeText10), text(&S::typeText9)};
    case 13: case 21:
        return {text(&S::typeText12), text(&S::typeText13), text(&S::typeText6)};
    case 20:
        return {text(&S::typeText17), none(), none()};
    case 38: case 39:
        return {text(&S::typeText18), number(&S::typeNumber4), text(&S::typeText19)};
    case 44: case 45:
        return {text(&S::typeText20), text(&S::typeText21), none()};
    case 47:
        return {text(&S::typeText22), none(), none()};
    case 49:
        return {text(&S::typeText18), none(), none()};
    case 51:
        return {integer(&S::typeNumber3), text(&S::typeText16), text(&S::atlist)};
    case 54:
        return {none(), text(&S::typeText22), none()};
    case 58:
        return {integer(&S::typeNumber3), text(&S::typeText22), text(&S::typeText16)};
    case 62:
        return {text(&S::typeText23), text(&S::typeText16), none()};
    case 66:
        return {text(&S::typeText14), text(&S::typeText15), text(&S::typeText16)};
    case 72:
        return {text(&S::typeText6), none(), none()};
    default:
        break;
    }
    if (inRange(type, 8, 11) || inRange(type, 30, 37))
        return {none(), text(&S::typeText8), none()};
    if (type == 43 || type == 52 || type == 57 || type == 64 || inRange(type, 59, 61) || inRange(type, 67, 70)
        || inRange(type, 73, 75))
        return {number(&S::typeNumber1), none(), none()};
    // 41, 42 and every type without a row of its own.
    return {none(), none(), none()};
}

// The slots the read form fills from "extension1" to "extension3". Beside the
// documented cells it restores what the save form wrote for types 58 (its
// third column), 62, 66 and 67 to 70; nothing else relies on those cells.
Extensions readExtensions(int type)
{
    using S = DBMessageSave;
    switch (type) {
    case 0:
        return {text(&S::typeText18), number(&S::typeNumber2), text(&S::typeText19)};
    case 1: case 14: case 17: case 63:
        return {text(&S::typeText14), text(&S::typeText15), text(&S::typeText6)};
    case 2:
        return {text(&S::typeText1), text(&S::typeText2), none()};
    case 3:
        return {text(&S::typeText3), text(&S::typeText8), text(&S::typeText6)};
    case 4:
        return {text(&S::typeText3), text(&S::typeText4), text(&S::typeText6)};
    case 5: case 40:
        return {text(&S::typeText11), text(&S::typeText10), text(&S::typeText9)};
    case 13: case 21:
        return {text(&S::typeText12), text(&S::typeText13), text(&S::typeText6)};
    case 20:
        return {text(&S::typeText17), none(), none()};
    case 38: case 39:
        return {text(&S::typeText18), number(&S::typeNumber4), text(&S::typeText19)};
    case 41: case 49:
        return {text(&S::typeText18), none(), none()};
    case 44: case 45:
        return {text(&S::typeText20), text(&S::typeText21), none()};
    case 47:
        return {text(&S::typeText22), none(), none()};
    case 51: case 54:
        return {integer(&S::typeNumber3), text(&S::typeText22), none()};
    case 58:
        return {integer(&S::typeNumber3), text(&S::typeText22), text(&S::typeText16)};
    case 62:
        return {text(&S::typeText23), text(&S::typeText16), none()};
    case 66:
        return {text(&S::typeText14), text(&S::typeText15), text(&S::typeText16)};
    case 72:
        return {text(&S::typeText6), none(), none()};
    default:
        break;
    }
    if (inRange(type, 8, 11) || inRange(type, 30, 37))
        return {none(), text(&S::typeText8), none()};
    if (type == 43 || type == 52 || type == 57 || type == 64 || inRange(type, 59, 61) || inRange(type, 67, 70)
        || inRange(type, 73, 75))
        return {number(&S::typeNumber1), none(), none()};
    return {none(), none(), none()};
}

// The types whose extension columns the reverse row form reads (as the read
// form does, except that 38 and 39 leave "extension2" alone).
bool rowFormReadsExtensions(int type)
{
    return inRange(type, 0, 5) || inRange(type, 8, 11) || type == 13 || type == 14 || type == 17 || type == 21
           || inRange(type, 30, 40) || inRange(type, 43, 45) || type == 47 || type == 63;
}

// The slot "videoRotate" is written from and read into: the save form writes
// typeText16 for 1, 14, 17 and 72 and typeText7 for the others; the read form
// gives typeText16 for 1, 3, 13, 14, 17, 21, 63 and 72, typeText7 otherwise.
bool savesVideoRotateFrom16(int type)
{
    return type == 1 || type == 14 || type == 17 || type == 72;
}

bool readsVideoRotateInto16(int type)
{
    return type == 1 || type == 3 || type == 13 || type == 14 || type == 17 || type == 21 || type == 63
           || type == 72;
}

const QString &fixedEmpty()
{
    static const QString empty = QString::fromLatin1("");
    return empty;
}

DBMessageSave::SaveFormValue saveValue(const DBMessageSave &save, const Slot &slot, QString &made)
{
    switch (slot.kind) {
    case SlotKind::Text:
        return {&(save.*slot.text)};
    case SlotKind::Number:
        made = QString::number(save.*slot.number);
        return {&made};
    case SlotKind::Integer:
        return {nullptr, save.*slot.number};
    case SlotKind::None:
        break;
    }
    return {&fixedEmpty()};
}

int parsedNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

void readInto(DBMessageSave &save, const Slot &slot, const QString &value)
{
    switch (slot.kind) {
    case SlotKind::Text:
        save.*slot.text = value;
        break;
    case SlotKind::Number:
    case SlotKind::Integer:
        save.*slot.number = parsedNumber(value);
        break;
    case SlotKind::None:
        break;
    }
}

QString ztimeFromTime(const QString &time)
{
    const QDateTime parsed = QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return parsed.isValid() ? parsed.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) : QString();
}

QString columnText(const QSqlQuery &query, int column)
{
    return query.value(column).toString();
}

} // namespace

DBMessageSave::DBMessageSave()
    : typeText6(QStringLiteral("1"))
    , burnFlag(QStringLiteral("F"))
{
}

DBMessageSave::DBMessageSave(const DBMessageSave &other) = default;
DBMessageSave &DBMessageSave::operator=(const DBMessageSave &other) = default;
DBMessageSave::~DBMessageSave() = default;

DBMessageSave DBMessageSave::fromQuery(const QSqlQuery &query)
{
    DBMessageSave save;
    save.id = columnText(query, 0);
    save.jid = columnText(query, 1);
    save.unique_jid = CommonFun::getJidUser(columnText(query, 2));
    save.sender = columnText(query, 3);
    save.time = columnText(query, 4);
    save.content = columnText(query, 5);
    save.true_content = columnText(query, 6);
    save.message_flag = columnText(query, 7);
    save.title_color = columnText(query, 8);
    save.message_type = query.value(9).toInt();

    const int type = save.message_type;
    const Extensions extensions = readExtensions(type);
    readInto(save, extensions.extension1, columnText(query, 18));
    readInto(save, extensions.extension2, columnText(query, 19));
    readInto(save, extensions.extension3, columnText(query, 20));
    if (readsVideoRotateInto16(type))
        save.typeText16 = columnText(query, 17);
    else
        save.typeText7 = columnText(query, 17);

    save.receivetime = columnText(query, 10);
    save.readed = query.value(11).toInt();
    save.senderJid = columnText(query, 12);
    save.ztime = columnText(query, 13);
    if (save.ztime.isEmpty())
        save.ztime = ztimeFromTime(save.time);
    save.msgStatus = columnText(query, 14);
    save.burnFlag = columnText(query, 15);
    save.messageid = columnText(query, 16);

    if (type == 4)
        save.typeText5 = columnText(query, 21);
    else
        save.atlist = columnText(query, 21);
    if (type == 51)
        save.atlist = columnText(query, 20);

    save.sequenceId = columnText(query, 22);
    save.picSubDir = columnText(query, 23);
    save.bIsSecurity = query.value(24).toInt() == 1;
    return save;
}

DBMessageSave DBMessageSave::fromRow(const DBMessageRow &row)
{
    DBMessageSave save;
    save.id = row.id;
    save.jid = row.jid;
    save.unique_jid = row.unique_jid;
    save.sender = row.sender;
    save.time = row.time;
    save.content = row.content;
    save.true_content = row.true_content;
    save.message_flag = row.message_flag;
    save.title_color = row.title_color;
    save.message_type = row.message_type;
    save.messageid = row.messageid;
    save.receivetime = row.receivetime;
    save.readed = row.readed;
    save.senderJid = row.senderJid;
    save.ztime = row.ztime.isEmpty() ? ztimeFromTime(row.time) : row.ztime;
    save.msgStatus = row.msgStatus;
    save.burnFlag = row.burnFlag;
    save.atlist = row.atlist;
    save.sequenceId = row.sequenceId;

    const int type = row.message_type;
    if (rowFormReadsExtensions(type)) {
        const Extensions extensions = readExtensions(type);
        readInto(save, extensions.extension1, row.extension1);
        if (type != 38 && type != 39)
            readInto(save, extensions.extension2, row.extension2);
        readInto(save, extensions.extension3, row.extension3);
    }
    if (type == 1 || type == 13 || type == 14 || type == 17 || type == 21 || type == 63)
        save.typeText16 = row.videoRotate;
    else if (type == 4)
        save.typeText7 = row.videoRotate;
    return save;
}

QVariantList DBMessageSave::saveFormValues() const
{
    QVector<QVariant> values;
    saveFormValuesInto(values);
    return values.toList();
}

void DBMessageSave::saveFormValuesInto(QVector<QVariant> &values) const
{
    SaveForm form;
    SaveFormTexts made;
    saveFormInto(form, made);
    values.clear();
    values.reserve(int(form.size()));
    for (const SaveFormValue &value : form)
        values << (value.text ? QVariant(*value.text) : QVariant(value.number));
}

void DBMessageSave::saveFormInto(SaveForm &form, SaveFormTexts &made) const
{
    const Extensions extensions = saveExtensions(message_type);
    const QString *storedAtList = &atlist;
    if (message_type == 51)
        storedAtList = &fixedEmpty();
    else if (message_type == 4)
        storedAtList = &typeText5;

    form = {{{&id},
             {&jid},
             {&unique_jid},
             {&sender},
             {&time},
             {&content},
             {&true_content},
             {&message_flag},
             {&title_color},
             {nullptr, message_type},
             saveValue(*this, extensions.extension1, made[0]),
             saveValue(*this, extensions.extension2, made[1]),
             saveValue(*this, extensions.extension3, made[2]),
             {savesVideoRotateFrom16(message_type) ? &typeText16 : &typeText7},
             {&messageid},
             {&receivetime},
             {nullptr, readed},
             {&senderJid},
             {&ztime},
             {&msgStatus},
             {&burnFlag},
             {storedAtList},
             {&sequenceId},
             {&picSubDir},
             {nullptr, bIsSecurity ? 1 : 0}}};
}

QString DBMessageSave::saveFormColumns()
{
    return QStringLiteral("id, jid, unique_jid, sender, time, content, true_content, message_flag, title_color, "
                          "message_type, extension1, extension2, extension3, videoRotate, messageid, receivetime, "
                          "readed, senderJid, ztime, msgStatus, burnFlag, atlist, sequenceId, picSubDir, "
                          "bIsSecurity");
}
