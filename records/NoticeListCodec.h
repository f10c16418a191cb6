#pragma once
// The column texts and item JSON that the Duu and Ding notice records share:
// file and picture lists ("id,name,size" items joined by ":"), the audio item
// ("id,name,size,duration"), the acknowledgement list ("user,value" items
// joined by ";") and plain ","-joined lists. Fields are written with "%",
// ",", ":" and ";" percent-escaped, so names holding them read back whole;
// texts without escapes, as older rows hold them, read as before.
//
// The item types only need the fields id, name, size, duration (file items)
// and userId, ackValue (acknowledgement items).

#include "common/SafeJson.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

class NoticeListCodec
{
public:
    // One field as it goes into a column, and back.
    static QString escapeField(const QString &text);
    static QString unescapeField(const QString &text);
    // Splits at the separator and unescapes every piece (empty pieces kept).
    static QStringList splitFields(const QString &text, QChar separator);

    // Joins the entries with "," (each escaped), and the reverse.
    static QString joinList(const QStringList &entries);
    static QStringList splitList(const QString &text);

    // The acknowledging users in order of their ack values, highest first:
    // values that are whole numbers compare as numbers and come before other
    // texts; equal values keep their order in the list.
    template<class AckItem>
    static QStringList usersByAckValue(const QList<AckItem> &items);

    template<class FileItem>
    static QString fileListText(const QList<FileItem> &items);
    template<class FileItem>
    static void appendFileList(QList<FileItem> &items, const QString &text);

    template<class FileItem>
    static QString audioText(const FileItem &item);
    template<class FileItem>
    static void readAudio(FileItem &item, const QString &text);

    template<class AckItem>
    static QString ackListText(const QList<AckItem> &items);
    // Appends the items the text holds and puts their users, highest ack
    // value first, in front of users.
    template<class AckItem>
    static void readAckList(QList<AckItem> &items, QStringList &users, const QString &text);

    // Item JSON: {"id","n","sz"} and the audio form {"du","id","n","sz"}.
    template<class FileItem>
    static QString fileItemJson(const FileItem &item, bool withDuration);
    // Reads "id", "n" and "sz" (or "du" for audio) when the text is a JSON
    // object; anything else leaves the item unchanged and answers false.
    template<class FileItem>
    static bool readFileItemJson(FileItem &item, const QString &text, bool audio);

private:
    NoticeListCodec() = delete;

    struct AckOrderKey
    {
        bool isNumber = false;
        qint64 number = 0;
        QString text;
        int position = 0;
    };
    static AckOrderKey ackOrderKey(const QString &value, int position);
    // Sorts the keys highest first, equal values in their original order.
    static void sortHighestFirst(QVector<AckOrderKey> &keys);
    static qint64 readNumber(const QString &text);
};

template<class AckItem>
QStringList NoticeListCodec::usersByAckValue(const QList<AckItem> &items)
{
    QVector<AckOrderKey> keys;
    keys.reserve(items.size());
    for (int i = 0; i < items.size(); ++i)
        keys.append(ackOrderKey(items.at(i).ackValue, i));
    sortHighestFirst(keys);
    QStringList users;
    users.reserve(keys.size());
    for (const AckOrderKey &key : qAsConst(keys))
        users.append(items.at(key.position).userId);
    return users;
}

template<class FileItem>
QString NoticeListCodec::fileListText(const QList<FileItem> &items)
{
    QStringList parts;
    parts.reserve(items.size());
    for (const FileItem &item : items) {
        parts.append(escapeField(item.id) + QLatin1Char(',') + escapeField(item.name) + QLatin1Char(',')
                     + QString::number(item.size));
    }
    return parts.join(QLatin1Char(':'));
}

template<class FileItem>
void NoticeListCodec::appendFileList(QList<FileItem> &items, const QString &text)
{
    if (text.isEmpty())
        return;
    for (const QString &part : text.split(QLatin1Char(':'))) {
        const QStringList pieces = splitFields(part, QLatin1Char(','));
        if (pieces.size() != 3)
            continue;
        FileItem item;
        item.id = pieces.at(0);
        item.name = pieces.at(1);
        item.size = readNumber(pieces.at(2));
        item.duration = 0;
        items.append(item);
    }
}

template<class FileItem>
QString NoticeListCodec::audioText(const FileItem &item)
{
    return escapeField(item.id) + QLatin1Char(',') + escapeField(item.name) + QLatin1Char(',')
           + QString::number(item.size) + QLatin1Char(',') + QString::number(item.duration);
}

template<class FileItem>
void NoticeListCodec::readAudio(FileItem &item, const QString &text)
{
    if (text.isEmpty())
        return;
    const QStringList pieces = splitFields(text, QLatin1Char(','));
    if (pieces.size() != 4)
        return;
    item.id = pieces.at(0);
    item.name = pieces.at(1);
    item.size = readNumber(pieces.at(2));
    item.duration = static_cast<int>(readNumber(pieces.at(3)));
}

template<class AckItem>
QString NoticeListCodec::ackListText(const QList<AckItem> &items)
{
    QStringList parts;
    parts.reserve(items.size());
    for (const AckItem &item : items) {
        const QString value = item.ackValue.isEmpty() ? QStringLiteral("0") : item.ackValue;
        parts.append(escapeField(item.userId) + QLatin1Char(',') + escapeField(value));
    }
    return parts.join(QLatin1Char(';'));
}

template<class AckItem>
void NoticeListCodec::readAckList(QList<AckItem> &items, QStringList &users, const QString &text)
{
    if (text.isEmpty())
        return;
    QList<AckItem> accepted;
    for (const QString &part : text.split(QLatin1Char(';'))) {
        const QStringList pieces = splitFields(part, QLatin1Char(','));
        if (pieces.size() != 2)
            continue;
        AckItem item;
        item.userId = pieces.at(0);
        item.ackValue = pieces.at(1);
        accepted.append(item);
    }
    items.append(accepted);
    users = usersByAckValue(accepted) + users;
}

template<class FileItem>
QString NoticeListCodec::fileItemJson(const FileItem &item, bool withDuration)
{
    Json::Value object(Json::objectValue);
    if (withDuration)
        object["du"] = Json::Int64(item.duration);
    object["id"] = SafeJson::fromText(item.id);
    object["n"] = SafeJson::fromText(item.name);
    object["sz"] = Json::Int64(item.size);
    return SafeJson::writeCompact(object);
}

template<class FileItem>
bool NoticeListCodec::readFileItemJson(FileItem &item, const QString &text, bool audio)
{
    Json::Value root;
    if (!SafeJson::parse(text, root) || !root.isObject())
        return false;
    item.id = SafeJson::getText(root, "id");
    item.name = SafeJson::getText(root, "n");
    if (audio)
        item.duration = static_cast<int>(SafeJson::getInt64(root, "du"));
    else
        item.size = SafeJson::getInt64(root, "sz");
    return true;
}
