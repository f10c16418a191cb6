#include "common/CommonFun.h"

namespace {
const QString kCustomerServicePrefix = QStringLiteral("KFCNL");

bool startsAsRoom(const QString &id)
{
    return id.startsWith(QLatin1String("of")) || id.startsWith(QLatin1String("room"));
}

bool isCustomerServicePart(const QString &part)
{
    return part.startsWith(kCustomerServicePrefix);
}
}

QString CommonFun::getJidUser(const QString &jid)
{
    const int at = jid.indexOf(QLatin1Char('@'));
    return at < 0 ? jid : jid.left(at);
}

bool CommonFun::isCustomerServiceId(const QString &id)
{
    return !id.isEmpty() && isCustomerServicePart(id);
}

bool CommonFun::startsWithCustomerServicePrefix(const QString &id)
{
    return isCustomerServicePart(id);
}

bool CommonFun::isCustomerServicePairKey(const QString &key)
{
    if (startsAsRoom(key))
        return false;
    const QStringList parts = key.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return false;
    return isCustomerServicePart(parts.at(0)) || isCustomerServicePart(parts.at(1));
}

bool CommonFun::isOthersCustomerServicePairKey(const QString &key)
{
    if (startsAsRoom(key))
        return false;
    const QStringList parts = key.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    const QString myId = getMyUserId();
    if (parts.size() != 2)
        return false;
    if (isCustomerServicePart(parts.at(0)))
        return parts.at(1) != myId;
    if (isCustomerServicePart(parts.at(1)))
        return parts.at(0) != myId;
    return false;
}

bool CommonFun::isRobotId(const QString &id)
{
    return id.toLower().startsWith(QLatin1String("imrobot"));
}

bool CommonFun::isRoomJid(const QString &id)
{
    return startsAsRoom(id);
}

bool CommonFun::isRoomId(const QString &id)
{
    return startsAsRoom(id);
}

bool CommonFun::isVideoRoomId(const QString &id)
{
    return id.toLower().startsWith(QLatin1String("vroom"));
}

bool CommonFun::isAllDigits(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < '0' || u > '9')
            return false;
    }
    return true;
}
