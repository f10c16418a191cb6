// The picture folders of Ding and Duu messages, feed items and favourites
// below the user's own folder, in absolute form and in the "../<account>/"
// form that the chat view's HTML uses. Nothing is created on disk.
#include "common/CommonFun.h"

#include "env/LogLine.h"
#include "env/UserConfig.h"

#include <QFileInfo>

namespace {

// The sub-folder as a plain name, so that "../x" or "a/b" cannot lead out of
// the kind's folder; a name with nothing usable names the folder itself.
QString subFolderPart(const QString &subFolder)
{
    if (subFolder.isEmpty())
        return QString();
    const QString leaf = CommonFun::safeLeafName(subFolder);
    if (leaf.isEmpty() || leaf != subFolder)
        LOG_WARN << "CommonFun: picture sub-folder reduced to \"" << leaf << "\" from \"" << subFolder << "\"";
    return leaf.isEmpty() ? QString() : leaf + QLatin1Char('/');
}

QString absoluteFolder(const QString &word, const QString &subFolder)
{
    const UserConfig *config = CommonFun::getUserConfig();
    if (!config || config->userFolder.isEmpty())
        return QString();
    return QFileInfo(config->userFolder).absoluteFilePath() + word + subFolderPart(subFolder);
}

QString relativeFolder(const QString &word, const QString &subFolder)
{
    const UserConfig *config = CommonFun::getUserConfig();
    if (!config || config->account.isEmpty())
        return QString();
    return QLatin1String("../") + config->account + word + subFolderPart(subFolder);
}

const QString kDingWord = QStringLiteral("/picDingMsg/");
const QString kDuuWord = QStringLiteral("/picDuuMsg/");
const QString kDynamicWord = QStringLiteral("/dynamic/");
const QString kFavoriteWord = QStringLiteral("/picFavorite/");

} // namespace

QString CommonFun::getPicDingMsgDir(QString subFolder)
{
    return absoluteFolder(kDingWord, subFolder);
}

QString CommonFun::getRelativePicDingMsgDir(QString subFolder)
{
    return relativeFolder(kDingWord, subFolder);
}

QString CommonFun::getPicDuuMsgDir(QString subFolder)
{
    return absoluteFolder(kDuuWord, subFolder);
}

QString CommonFun::getRelativePicDuuMsgDir(QString subFolder)
{
    return relativeFolder(kDuuWord, subFolder);
}

QString CommonFun::getDynamicDir(QString subFolder)
{
    return absoluteFolder(kDynamicWord, subFolder);
}

QString CommonFun::getRelativeDynamicDir(QString subFolder)
{
    return relativeFolder(kDynamicWord, subFolder);
}

QString CommonFun::getPicFavoriteDir(QString subFolder)
{
    return absoluteFolder(kFavoriteWord, subFolder);
}

QString CommonFun::getRelativePicFavoriteDir(QString subFolder)
{
    return relativeFolder(kFavoriteWord, subFolder);
}
