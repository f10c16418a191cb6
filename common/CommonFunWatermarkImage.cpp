// CommonFun: the watermark background picture of the chat windows, drawn
// once per user, theme and screen and kept in a cache folder.
#include "common/CommonFun.h"

#include "env/CModifyConfigFile.h"
#include "env/LogLine.h"
#include "env/UserConfig.h"
#include "platform/DesktopScreens.h"
#include "records/ThemeData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString watermarkFolder()
{
    return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absoluteFilePath()
        + QStringLiteral("/waterMark/");
}

// A cached picture of exactly the screen's size, else nothing.
bool loadsAtSize(const QString &path, const QSize &size)
{
    const QPixmap cached(path);
    return !cached.isNull() && cached.size() == size;
}

QColor namedColour(const QString &name)
{
    QColor colour;
    colour.setNamedColor(name);
    return colour.isValid() ? colour : QColor(QStringLiteral("#f7f7f7"));
}

QString storedDigest(const QString &settingsFile, const QString &key)
{
    if (settingsFile.isEmpty())
        return QString();
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(key).toString();
}

QString agentPicture(const QString &folder, const QString &myId, const QSize &size)
{
    const QString path = folder + myId + QStringLiteral("_Agent.png");
    if (QFileInfo::exists(path)) {
        if (loadsAtSize(path, size))
            return path;
        QFile::remove(path);
    }
    QPixmap picture(size);
    picture.fill(QColor(QStringLiteral("#f9f9f9")));
    if (!picture.save(path, "png"))
        LOG_ERROR << "CommonFun::getWatermarkImagePath() ERROR: cannot save " << path;
    return path;
}

void paintThemePicture(QPixmap &picture, const ThemeData &theme)
{
    const QRect all(QPoint(0, 0), picture.size());
    const QString &themeKey = theme.themeName;
    const QString &overlay = theme.themeText22;
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.fillRect(all, QBrush(namedColour(theme.themeText8), Qt::SolidPattern));
    if (overlay.isEmpty()) {
        painter.fillRect(all, QBrush(QColor(QStringLiteral("#f7f7f7")), Qt::SolidPattern));
        return;
    }
    if (themeKey != QLatin1String("NewYear") && themeKey != QLatin1String("Anniversary")) {
        const QPixmap overlayPicture(overlay);
        if (!overlayPicture.isNull())
            painter.drawPixmap(0, 0, overlayPicture);
    }
    if (themeKey != QLatin1String("Anniversary"))
        painter.fillRect(all, QBrush(QColor(255, 255, 255, 200), Qt::SolidPattern));
}

} // namespace

QString CommonFun::getWatermarkImagePath(QString firstText, QString secondText, bool agent)
{
    const QString folder = watermarkFolder();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    const QString myId = safeLeafName(getMyUserId());
    const DesktopScreens::Screen screen = DesktopScreens::underCursor();
    if (!screen.isValid()) {
        LOG_ERROR << "CommonFun::getWatermarkImagePath() ERROR: no screen";
        return QString();
    }
    const QSize size = screen.geometry.size();

    if (agent)
        return agentPicture(folder, myId, size);

    const ThemeData theme = getThemeInfo();
    QString kind = theme.themeName;
    if (kind == QLatin1String("NewYear"))
        kind += QString(theme.themeText8).remove(QLatin1Char('#'));
    kind = safeLeafName(kind);
    const bool bothTexts = !firstText.isEmpty() && !secondText.isEmpty();
    const QString path = folder + myId + QLatin1Char('_') + kind + QString::number(screen.number)
        + (bothTexts ? QStringLiteral("waterMark.png") : QStringLiteral(".png"));

    const UserConfig *config = getUserConfig();
    const QString settingsFile = config ? QDir(config->msgFolder).absolutePath() + QLatin1Char('/') + getMyUserId()
            + QStringLiteral("/newConfig.ini")
                                        : QString();
    const QString digestKey = QStringLiteral("/watermark/") + QStringLiteral("MD5_") + kind;

    if (QFileInfo::exists(path)) {
        const QString stored = storedDigest(settingsFile, digestKey);
        if (!stored.isEmpty() && stored == getFileMd5(path) && loadsAtSize(path, size))
            return path;
        QFile::remove(path);
    }

    QPixmap picture(size);
    paintThemePicture(picture, theme);
    if (!picture.save(path, "png")) {
        LOG_ERROR << "CommonFun::getWatermarkImagePath() ERROR: cannot save " << path;
        return path;
    }
    if (settingsFile.isEmpty())
        LOG_WARN << "CommonFun::getWatermarkImagePath() no user configuration, the digest is not kept";
    else
        changeConfigValue(settingsFile, digestKey, getFileMd5(path), CModifyConfigFile::IniFile);
    return path;
}
