/*
 * Turns an address taken from an event back into an object, summarises it as text and deletes it.
 * The kind word alone decides which type is used, so it must match what the sender allocated.
 */
#include "host/OutgoingPayloads.h"

#include "records/FriendData.h"
#include "records/GroupData.h"
#include "records/PresenceData.h"

#include <QStringList>

namespace {

// The cast checks nothing: T must be the exact type created at that address, since the caller also
// deletes through it.
template<class T>
T *object(qint64 address)
{
    return reinterpret_cast<T *>(static_cast<quintptr>(address));
}

// Five keys give "friendmap=5:a,b,c,d,e", six give only "friendmap=6", and none give "friendmap=0"
// without a colon.
QString counted(const QString &kind, const QStringList &keys)
{
    QString text = kind + QLatin1Char('=') + QString::number(keys.size());
    if (!keys.isEmpty() && keys.size() <= 5)
        text += QLatin1Char(':') + keys.join(QLatin1Char(','));
    return text;
}

} // namespace

// Call it once per object, as the address is dead afterwards for the kinds handled here.
QString OutgoingPayloads::describeAndFree(const QString &kind, qint64 address)
{
    if (kind == QLatin1String("friendlist")) {
        auto *list = object<QList<FriendData>>(address);
        QStringList jids;
        for (const FriendData &entry : *list)
            jids << entry.jid;
        delete list;
        return counted(kind, jids);
    }
    if (kind == QLatin1String("friendmap")) {
        auto *map = object<QMap<QString, FriendData>>(address);
        // keys() returns a separate list in sorted order, so it outlives the map and the summary
        // does not depend on insertion order.
        const QStringList keys = map->keys();
        delete map;
        return counted(kind, keys);
    }
    if (kind == QLatin1String("grouplist")) {
        auto *list = object<QList<GroupData>>(address);
        QStringList ids;
        for (const GroupData &group : *list)
            ids << group.id;
        delete list;
        return counted(kind, ids);
    }
    if (kind == QLatin1String("presencemap")) {
        auto *map = object<QMap<QString, PresenceData>>(address);
        const QStringList keys = map->keys();
        delete map;
        return counted(kind, keys);
    }
    if (kind == QLatin1String("flagmap")) {
        auto *map = object<QMap<QString, bool>>(address);
        const QStringList keys = map->keys();
        delete map;
        return counted(kind, keys);
    }
    if (kind == QLatin1String("vcard")) {
        auto *card = object<VcardInfo>(address);
        // The text is built before the delete because the nickname belongs to the card.
        const QString text = kind + QLatin1Char('=') + card->nickname;
        delete card;
        return text;
    }
    // Without a known type there is nothing to delete through, so the object stays as it is.
    return kind + QStringLiteral("=unknown");
}
