// Head-image paths: the local file shown for a photo name from the server.
#include "common/CommonFun.h"

#include "env/LogLine.h"
#include "env/UserConfig.h"

#include <QCoreApplication>

namespace {

const char kDefaultHeadImage[] = "Resources/images/FriendDetail/defaultHead.png";

// Exact names, not fragments of the joined lists.
const QStringList &builtInHeads()
{
    static const QStringList heads =
        QStringLiteral("01.jpg,02.jpg,03.jpg,04.jpg,05.jpg,06.jpg,07.jpg,08.jpg,09.jpg,10.jpg,"
                       "11.jpg,12.jpg,13.jpg,14.jpg,15.jpg,16.jpg,17.jpg,18.jpg,19.jpg,20.jpg")
            .split(QLatin1Char(','));
    return heads;
}

const QStringList &systemAvatars()
{
    static const QStringList avatars =
        QStringLiteral("rireru001.png,rireru002.png,rireru003.png,rireru004.png,rireru005.png,rireru006.png,rireru007.png")
            .split(QLatin1Char(','));
    return avatars;
}

} // namespace

QString CommonFun::getHeadImagePath(const QString &name)
{
    const QString defaultHead = QString::fromLatin1(kDefaultHeadImage);
    if (name.isEmpty() || name == defaultHead)
        return defaultHead;
    QString leaf = safeLeafName(name);
    if (leaf.isEmpty()) {
        LOG_WARN << "CommonFun::getHeadImagePath() ERROR: unsafe photo name=" << name;
        return defaultHead;
    }
    if (builtInHeads().contains(leaf))
        return defaultHead;
    if (!leaf.contains(QLatin1Char('.')))
        leaf += QStringLiteral(".jpg");
    if (systemAvatars().contains(leaf))
        return QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/SystemAvatar/") + leaf;

    const UserConfig *config = getUserConfig();
    const QString folder = config ? config->designHeadImageFolder : QString();
    if (folder.isEmpty())
        return leaf;
    const QString path = joinUnderFolder(folder, leaf);
    return path.isEmpty() ? defaultHead : path;
}
