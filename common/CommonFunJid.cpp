#include "common/CommonFun.h"

QString CommonFun::toFullJid(const QString &id)
{
    if (id.contains(QLatin1Char('@')))
        return id;
    // The same room test as the id tests: "of…" and "room…" live under "c.".
    if (id.startsWith(QLatin1String("of")) || id.startsWith(QLatin1String("room")))
        return id + QLatin1String("@c.") + getServerDomain();
    return id + QLatin1Char('@') + getServerDomain();
}
