// CommonFun: nine-patch stretching of bubble and frame pictures, and the
// desktop's file-type icons cached as PNG files.
#include "common/CommonFun.h"

#include "env/LogLine.h"
#include "platform/FileIconSource.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

namespace {

const char kIconResourceFolder[] = "/Resources/Html/messageTemplate/images/";

QString iconCacheFolder()
{
    return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absoluteFilePath()
        + QStringLiteral("/icon");
}

QString resourceIcon(const char *name)
{
    return QCoreApplication::applicationDirPath() + QLatin1String(kIconResourceFolder) + QLatin1String(name);
}

// "<cache>/<key>.png", the key reduced to a plain name; empty when the key
// cannot name a file there.
QString cachedIconFile(const QString &key)
{
    return CommonFun::joinUnderFolder(iconCacheFolder(), CommonFun::safeLeafName(key) + QStringLiteral(".png"));
}

// The icon at size x size; icons that only come smaller are scaled up.
QPixmap renderIcon(const QIcon &icon, int size)
{
    QPixmap pixmap = icon.pixmap(QSize(size, size), QIcon::Normal, QIcon::Off);
    if (!pixmap.isNull() && pixmap.size() != QSize(size, size))
        pixmap = pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

// The icon of the file, or of its type when the desktop knows the file by
// none. The type is asked for by its suffix alone: no probe file is made.
QIcon fileOrTypeIcon(const QString &filePath)
{
    const FileIconSource &source = FileIconSource::instance();
    QIcon icon = source.iconForPath(filePath);
    if (icon.isNull())
        icon = source.iconForSuffix(QFileInfo(filePath).suffix());
    return icon;
}

} // namespace

QPixmap CommonFun::stretchNinePatchPixmap(QSize targetSize, const QPixmap &source)
{
    const int width = targetSize.width();
    const int height = targetSize.height();
    if (width <= 0 || height <= 0)
        return QPixmap();
    QPixmap result(width, height);
    result.fill(QColor(255, 255, 255, 0));
    if (source.isNull())
        return result;

    const int sw = source.width();
    const int sh = source.height();
    // Source cuts at 10 and 19; target cuts at 10 and the far border's start,
    // kept inside the target when it is smaller than the source's borders.
    const int sx[4] = {0, qMin(10, sw), qMin(19, sw), sw};
    const int sy[4] = {0, qMin(10, sh), qMin(19, sh), sh};
    const int tx1 = qMin(10, width);
    const int ty1 = qMin(10, height);
    const int tx[4] = {0, tx1, qBound(tx1, width - (sw - sx[2]), width), width};
    const int ty[4] = {0, ty1, qBound(ty1, height - (sh - sy[2]), height), height};

    QPainter painter(&result);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect from(sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]);
            const QRect to(tx[column], ty[row], tx[column + 1] - tx[column], ty[row + 1] - ty[row]);
            if (!from.isEmpty() && !to.isEmpty())
                painter.drawPixmap(to, source, from);
        }
    }
    return result;
}

QPixmap CommonFun::getSystemFileIcon(QString path, bool large)
{
    const QIcon icon = FileIconSource::instance().iconForPath(path);
    if (icon.isNull())
        return QPixmap();
    return renderIcon(icon, large ? 48 : 16);
}

QPixmap CommonFun::getFileTypePixmap(const QString &filePath)
{
    const QString suffix = QFileInfo(filePath).suffix();
    const QString cachePath = suffix == QLatin1String("exe") ? resourceIcon("exe.png") : cachedIconFile(suffix);
    if (!cachePath.isEmpty() && QFileInfo::exists(cachePath))
        return QPixmap(cachePath);

    const QIcon icon = QFileInfo::exists(filePath) ? FileIconSource::instance().iconForPath(filePath)
                                                   : FileIconSource::instance().iconForSuffix(suffix);
    if (icon.isNull()) {
        const QString fallback = resourceIcon("unknown.png");
        return QFileInfo::exists(fallback) ? QPixmap(fallback) : QPixmap();
    }
    const QPixmap pixmap = renderIcon(icon, 32);
    if (!cachePath.isEmpty())
        pixmap.save(cachePath);
    return pixmap;
}

QString CommonFun::getFileTypeIconPath(const QString &filePath, int size)
{
    const QString fallback = QFileInfo(resourceIcon("unknown.png")).absoluteFilePath();
    if (size <= 0) {
        LOG_ERROR << "CommonFun::getFileTypeIconPath() ERROR: icon size " << size << " for " << filePath;
        return fallback;
    }
    QString key = QFileInfo(filePath).suffix();
    if (size != 32)
        key += QStringLiteral("_x") + QString::number(size);
    const QString result = key == QLatin1String("exe") ? QFileInfo(resourceIcon("exe.png")).absoluteFilePath()
                                                       : cachedIconFile(key);
    if (result.isEmpty())
        return fallback;
    if (QFileInfo::exists(result))
        return result;

    const QIcon icon = fileOrTypeIcon(filePath);
    if (icon.isNull())
        return fallback;
    renderIcon(icon, size).save(result);
    return result;
}
