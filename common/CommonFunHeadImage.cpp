// Scaffolding: replaced by the head-image path functions.
#include "common/CommonFun.h"

QString CommonFun::getHeadImagePath(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("Resources/images/FriendDetail/defaultHead.png") : name;
}
