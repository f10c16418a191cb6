/*
 * Maps a command number to the item types of its bytes, in byte order, from one fixed table.
 */
#include "host/OutgoingFormats.h"

#include <QHash>

QStringList OutgoingFormats::itemTypes(int command, bool *known)
{
    const QString s = QStringLiteral("s");
    const QString b = QStringLiteral("b");
    const QString i = QStringLiteral("i");
    // Static, so the table is built once, on the first call.
    static const QHash<int, QStringList> formats = {
        {0x1005, {s, b, b}},
        {0x1009, {QStringLiteral("p:friendmap")}},
        {0x100A, {s, QStringLiteral("p:vcard")}},
        {0x100F, {s, s, s}},
        {0x1012, {s}},
        {0x1013, {QStringLiteral("p:friendlist")}},
        {0x1014, {QStringLiteral("p:presencemap")}},
        {0x1015, {s, s, b, b, i}},
        {0x1016, {QStringLiteral("p:grouplist"), b}},
        {0x1017, {b, s, b, i}},
        {0x1018, {b, s, s, s, b, i}},
        {0x1019, {}},
        {0x1025, {s, s, b, b, i}},
        {0x103E, {s}},
        {0x110D, {s}},
        {0x1263, {QStringLiteral("p:flagmap")}},
        {0x1287, {s, s}},
        {0x1288, {s, s, i}},
        {0x13C5, {}},
    };
    // The flag tells two empty results apart: 0x1019 is listed with no items and sets known to
    // true, while the unlisted 0x1020 also returns an empty list but sets it to false.
    const auto it = formats.constFind(command);
    *known = it != formats.constEnd();
    return *known ? it.value() : QStringList();
}
