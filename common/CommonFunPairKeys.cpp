// CommonFun: reading a conversation key back into one of its ids.
#include "common/CommonFun.h"

namespace {
const QLatin1String kCustomerServicePrefix("KFCNL");

bool isRoomKey(const QString &key)
{
    return key.startsWith(QLatin1String("of")) || key.startsWith(QLatin1String("room"));
}

// The two ids of a pair key, or false when the key is not exactly two parts.
bool splitPairKey(const QString &key, QString *first, QString *second)
{
    const QStringList parts = key.split(QLatin1Char('_'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 2)
        return false;
    *first = parts.at(0);
    *second = parts.at(1);
    return true;
}
}

QString CommonFun::getPeerIdFromPairKey(const QString &key)
{
    if (isRoomKey(key))
        return key;
    QString first, second;
    if (!splitPairKey(key, &first, &second))
        return QString();
    return first == getMyUserId() ? second : first;
}

QString CommonFun::getCustomerIdFromPairKey(const QString &key)
{
    QString first, second;
    if (!splitPairKey(key, &first, &second))
        return QString();
    if (first.startsWith(kCustomerServicePrefix))
        return second;
    if (second.startsWith(kCustomerServicePrefix))
        return first;
    return QString();
}

QString CommonFun::getServiceIdFromPairKey(const QString &key)
{
    QString first, second;
    if (!splitPairKey(key, &first, &second))
        return QString();
    if (first.startsWith(kCustomerServicePrefix))
        return first;
    if (second.startsWith(kCustomerServicePrefix))
        return second;
    return QString();
}
