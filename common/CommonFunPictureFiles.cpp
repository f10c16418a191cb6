// CommonFun: picture files on the local disk: the cloud-file icon cache,
// designed head images, the real format of a picture file, the masked topic
// picture and the folder of received pictures.
#include "common/CommonFun.h"

#include "env/EnvironmentPaths.h"
#include "env/LogLine.h"
#include "env/UserConfig.h"
#include "platform/FileIconSource.h"

#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>

namespace {

// Both resource paths are relative, so they resolve against the process's working directory.
const char kDefaultHeadPicture[] = "Resources/images/FriendDetail/defaultHead.png";
const char kTopicMask[] = "Resources/images/Dynamic/topic_mask.png";

QString cloudIconFolder()
{
    // The trailing slash matters: getCloudFileIcon appends the folder icon names directly.
    return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absoluteFilePath()
        + QStringLiteral("/CloudIcon/");
}

// The type word of a picture's first bytes; empty when not recognised.
QString imageTypeWord(const QByteArray &head)
{
    switch (getImageTypeByHeader(head)) {
    case 1: return QStringLiteral("bmp");
    case 2: return QStringLiteral("jpg");
    case 3: return QStringLiteral("gif");
    case 4: return QStringLiteral("png");
    case 5: return QStringLiteral("jpeg");
    default: return QString();
    }
}

QPixmap iconPixmap(const QIcon &icon, bool big)
{
    const int size = big ? 48 : 16;
    // An icon may supply a pixmap smaller than requested, hence the scaling. The aspect ratio is
    // kept, so an icon that is not square still ends up short on one side.
    QPixmap pixmap = icon.pixmap(QSize(size, size));
    if (!pixmap.isNull() && pixmap.size() != QSize(size, size))
        pixmap = pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

QString picRecFolder(const UserConfig *config)
{
    // Without this check the result would not lie under any user's folder. Callers take an empty
    // string to mean that no folder is available.
    if (!config || config->userFolder.isEmpty())
        return QString();
    return QFileInfo(config->userFolder).absoluteFilePath() + QStringLiteral("/picRec/");
}

} // namespace

QPixmap CommonFun::getCloudFileIcon(QString fileName, bool big, bool isFolder)
{
    const QString folder = cloudIconFolder();
    // The folder must exist before the icons are saved, since saving a pixmap does not create
    // directories.
    if (!QDir(folder).exists())
        QDir().mkpath(folder);

    // All folders share one cached icon per size. The cache folder itself serves as the sample
    // from which the system icon is taken.
    if (isFolder) {
        const QString iconFile = folder + (big ? QStringLiteral("folderB.png") : QStringLiteral("folder.png"));
        if (QFileInfo::exists(iconFile))
            return QPixmap(iconFile);
        const QPixmap icon = getSystemFileIcon(folder, big);
        icon.save(iconFile, "PNG");
        return icon;
    }

    // The suffix as written (Doc.PDF and a.pdf are cached apart), reduced to
    // a plain name: the listing's file names come from the server.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? fileName : fileName.mid(dot + 1);
    // Only the last suffix counts: "a.tar.gz" is cached as "gz.png", or "gzB.png" for the big
    // icon. Names without a dot share the stem "unknown".
    const QString stem = dot < 0 ? QStringLiteral("unknown") : safeLeafName(suffix);
    const QString iconFile = joinUnderFolder(folder, stem + (big ? QStringLiteral("B.png") : QStringLiteral(".png")));
    if (iconFile.isEmpty())
        return QPixmap();
    // A cached file is used as it stands, so a later change of the system's icon shows only once
    // that file is gone.
    if (QFileInfo::exists(iconFile))
        return QPixmap(iconFile);
    // The type's icon is asked for by its suffix; no file is made for it.
    const QPixmap icon = iconPixmap(FileIconSource::instance().iconForSuffix(dot < 0 ? QString() : stem), big);
    // The result of saving is not needed: if the write fails, the icon is still returned and is
    // looked up again next time.
    icon.save(iconFile, "PNG");
    return icon;
}

QString CommonFun::saveDesignHeadImage(const QString &unused, const QString &jid, const QPixmap &pixmap,
                                       const QSize &size, const QString &format)
{
    Q_UNUSED(unused)
    // The host's configuration: the module's own one is never loaded.
    const UserConfig *config = getUserConfig();
    if (!config || config->msgFolder.isEmpty() || config->designHeadImageFolder.isEmpty()) {
        LOG_ERROR << "CommonFun::saveDesignHeadImage() ERROR: no user configuration";
        return QString();
    }
    const QString user = safeLeafName(getJidUser(jid));
    const QString ending = safeLeafName(format);
    const QString folder = config->designHeadImageFolder;
    const QString target = joinUnderFolder(folder, user + QLatin1Char('.') + ending);
    // The parts are checked separately because the joined name would hide an empty one: an empty
    // user with "png" still gives the usable leaf name ".png".
    if (user.isEmpty() || ending.isEmpty() || target.isEmpty()) {
        LOG_ERROR << "CommonFun::saveDesignHeadImage() ERROR: unusable name jid=" << jid << " format=" << format;
        return QString();
    }

    // The image gets exactly the requested size, so 200x100 scaled to 100x100 is squeezed rather
    // than cropped.
    const QImage image = pixmap.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // With no format given, Qt picks the encoder from the suffix of target.
    if (!image.save(target, nullptr, 100)) {
        // The older designs stay: the user keeps a head image.
        LOG_ERROR << "CommonFun::saveDesignHeadImage() ERROR: cannot save " << target;
        return target;
    }
    // This runs only after a successful save. Saving bob.png removes bob.jpg and bob.jpeg; the
    // list also contains the suffix just written, hence the comparison with target.
    for (const char *other : {".jpg", ".png", ".jpeg"}) {
        const QString candidate = joinUnderFolder(folder, user + QLatin1String(other));
        if (!candidate.isEmpty() && candidate != target && QFileInfo::exists(candidate))
            QFile::remove(candidate);
    }
    return target;
}

QString CommonFun::getImageFormat(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    // A picture that Qt can load keeps its suffix as the answer. Only a missing suffix or a failed
    // load leads on to the header bytes, and the suffix remains the answer if those cannot be read
    // or recognised.
    if (!suffix.isEmpty() && QImage().load(path))
        return suffix;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return suffix;
    // The type is decided by the first bytes alone.
    const QByteArray head = file.read(16);
    file.close();
    const QString word = imageTypeWord(head);
    if (word.isEmpty())
        return suffix;
    // "jpeg" and "jpg" name the same format, so the file's own spelling is kept, including its
    // case.
    if (suffix.toLower() == QLatin1String("jpeg") && word == QLatin1String("jpg"))
        return suffix;
    return word;
}

// path is both input and output. True means it now names the file with the corrected suffix. It
// can change on false too: a file that cannot be opened or is empty is replaced by the default
// head picture, so callers must read path again either way.
bool CommonFun::fixImageSuffix(QString &path)
{
    if (QImage().load(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        path = QString::fromLatin1(kDefaultHeadPicture);
        return false;
    }
    const QByteArray head = file.peek(8);
    file.close();
    if (head.isEmpty()) {
        path = QString::fromLatin1(kDefaultHeadPicture);
        return false;
    }

    const QString present = QFileInfo(path).suffix().toLower();
    QString right = imageTypeWord(head);
    // With an unknown header the present suffix counts as right, and the next test leaves the file
    // alone.
    if (right.isEmpty())
        right = present;
    if ((present == QLatin1String("jpeg") && right == QLatin1String("jpg")) || present == right)
        return false;

    // Only a "." of the file name itself starts a suffix; a name without one
    // is left as it is rather than turned into a bare type word.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < path.lastIndexOf(QLatin1Char('/')))
        return false;
    const QString renamed = path.left(dot + 1) + right;
    // If a file with the corrected name already exists, no rename is tried and path simply
    // switches to it; the wrongly named file stays on disk.
    if (!QFileInfo::exists(renamed) && !QFile::rename(path, renamed)) {
        LOG_ERROR << "CommonFun::fixImageSuffix() ERROR: cannot rename " << path << " to " << renamed;
        return false;
    }
    path = renamed;
    return true;
}

QPixmap CommonFun::getTopicMaskedPixmap(const QString &path, int size)
{
    if (size <= 0)
        return QPixmap();
    // Masking is done at twice the final size because a bitmap mask has hard edges; the smooth
    // reduction at the end softens them.
    const QPixmap mask = QPixmap(QString::fromLatin1(kTopicMask))
                             .scaled(2 * size, 2 * size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap picture = QPixmap(path);
    if (mask.isNull() || picture.isNull())
        return QPixmap();
    picture = picture.scaled(mask.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A mask must match its pixmap in size. With a square mask and size 40, a 100x50 picture
    // becomes 80x40, skips the mask and is returned as 40x20.
    if (picture.size() == mask.size())
        picture.setMask(QBitmap::fromImage(mask.toImage()));
    return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString CommonFun::getPicRecDir(const QString &subFolder)
{
    const QString folder = picRecFolder(getUserConfig());
    // The base folder is returned without being created; only the sub-folder branch below touches
    // the disk.
    if (folder.isEmpty() || subFolder.isEmpty())
        return folder;
    const QString sub = joinUnderFolder(folder, subFolder);
    if (sub.isEmpty()) {
        LOG_ERROR << "CommonFun::getPicRecDir() ERROR: unusable sub-folder " << subFolder;
        return QString();
    }
    const QString result = sub + QLatin1Char('/');
    // mkpath creates missing parents as well, so picRec itself need not exist yet.
    if (!QDir(result).exists())
        QDir().mkpath(result);
    return result;
}

QString CommonFun::getRelativePicRecDir(const QString &subFolder)
{
    const UserConfig *config = getUserConfig();
    if (!config)
        return QString();
    // getLocalPicturePaths replaces the leading ".." with the message folder: for account "bob"
    // and message folder "/m", this form resolves to "/m/bob/picRec/".
    const QString folder = QStringLiteral("../") + config->account + QStringLiteral("/picRec/");
    if (subFolder.isEmpty())
        return folder;
    // The name is reduced as in getPicRecDir, so "a/b" becomes "b" in both forms and they keep
    // naming the same sub-folder. Here nothing is created on disk.
    const QString sub = safeLeafName(subFolder);
    if (sub.isEmpty()) {
        LOG_ERROR << "CommonFun::getRelativePicRecDir() ERROR: unusable sub-folder " << subFolder;
        return QString();
    }
    return folder + sub + QLatin1Char('/');
}
