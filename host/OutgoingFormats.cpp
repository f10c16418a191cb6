#include "host/OutgoingFormats.h"

#include <QHash>

QStringList OutgoingFormats::itemTypes(int command, bool *known)
{
    static const QHash<int, QStringList> formats = {
        {0x100F, {QStringLiteral("s"), QStringLiteral("s"), QStringLiteral("s")}},
        {0x110D, {QStringLiteral("s")}},
    };
    const auto it = formats.constFind(command);
    *known = it != formats.constEnd();
    return *known ? it.value() : QStringList();
}
