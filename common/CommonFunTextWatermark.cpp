// CommonFun: the slanted text watermark saved as a PNG file, and the
// in-memory background picture of the screen under the pointer.
#include "common/CommonFun.h"

#include "env/CModifyConfigFile.h"
#include "env/LogLine.h"
#include "env/UserConfig.h"
#include "platform/DesktopScreens.h"
#include "records/ThemeData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QVariantMap>

#include <cmath>

namespace {

// 16 degrees, with pi taken as 3.14 for the sizes, shifts and the cut.
const double kAngle = 16 * 3.14 / 180;
const char kDigestKey[] = "/watermark/MD5_00000005";
// What the file shows (screen size, label, product word), kept beside its
// digest so that a file made for another label or screen is drawn again.
const char kShownKey[] = "/watermark/SHOWN_00000005";

QImage paintTextWatermark(const QSize &screen, const QString &label, const QString &word)
{
    const double tangent = std::tan(kAngle);
    const int canvasWidth = int(screen.width() / std::cos(kAngle));
    const int canvasHeight = int(screen.width() * tangent + screen.height());
    QImage canvas(canvasWidth, canvasHeight, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);

    QFont font;
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    const int wordWidth = metrics.horizontalAdvance(word);
    const int labelWidth = metrics.horizontalAdvance(label);
    const int lineHeight = metrics.height();

    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 10));
    QTransform rotation;
    rotation.rotate(-16);
    painter.setWorldTransform(rotation);

    const int rowStep = lineHeight + 50;
    const int rows = canvasHeight / rowStep;
    const int columnStep = labelWidth + wordWidth + 200;
    const int columns = canvasWidth / (labelWidth + wordWidth + 110);
    for (int r = 0; r < rows; ++r) {
        const int y0 = r * rowStep;
        const int baseline = int(canvasHeight * tangent + y0);
        const double shift = y0 * tangent;
        for (int c = 0; c < columns; ++c) {
            const int x0 = c * columnStep;
            if (r % 2 == 0) {
                painter.drawText(QPoint(int(x0 - shift), baseline), label);
                painter.drawText(QPoint(int(x0 + labelWidth + 100 - shift), baseline), word);
            } else {
                painter.drawText(QPoint(int(x0 + 60 - shift), baseline), word);
                painter.drawText(QPoint(int(x0 + 60 + wordWidth + 100 - shift), baseline), label);
            }
        }
    }
    painter.setWorldTransform(QTransform());
    painter.end();

    const double sine = std::sin(kAngle);
    const QRect cut(int(canvasHeight * tangent * sine) - 3, int(canvasWidth * sine), canvasWidth, canvasHeight);
    // QImage::copy leaves what lies outside the canvas transparent.
    return canvas.copy(cut);
}

} // namespace

bool CommonFun::makeTextWatermark(QString &path, const QString &bracketText, const QString &mainText)
{
    const UserConfig *config = getUserConfig();
    if (!config) {
        LOG_ERROR << "CommonFun::makeTextWatermark() ERROR: no user configuration";
        return false;
    }
    const QString settingsFile = QDir(config->msgFolder).absolutePath() + QLatin1Char('/') + getMyUserId()
        + QStringLiteral("/newConfig.ini");
    path = QFileInfo(path).absoluteFilePath();

    const DesktopScreens::Screen screen = DesktopScreens::primary();
    if (!screen.isValid()) {
        LOG_ERROR << "CommonFun::makeTextWatermark() ERROR: no screen";
        return false;
    }
    const QSize screenSize = screen.availableGeometry.size();
    const QString word = QCoreApplication::translate("QObject", "peltoLeaf");
    const QString label =
        bracketText.isEmpty() ? mainText : mainText + QLatin1Char('(') + bracketText + QLatin1Char(')');
    const QString shown = QString::number(screenSize.width()) + QLatin1Char('x') + QString::number(screenSize.height())
        + QLatin1Char('\n') + label + QLatin1Char('\n') + word;

    if (QFileInfo::exists(path)) {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        const QString stored = settings.value(QLatin1String(kDigestKey)).toString();
        const QString storedShown = settings.value(QLatin1String(kShownKey)).toString();
        if (!stored.isEmpty() && stored == getFileMd5(path) && storedShown == shown)
            return true;
        QFile::remove(path);
    }

    const QImage picture = paintTextWatermark(screenSize, label, word);
    if (!picture.save(path, "png")) {
        LOG_ERROR << "CommonFun::makeTextWatermark() ERROR: cannot save " << path;
        return false;
    }
    QVariantMap values;
    values.insert(QLatin1String(kDigestKey), getFileMd5(path));
    values.insert(QLatin1String(kShownKey), shown);
    changeConfigValues(settingsFile, values, CModifyConfigFile::IniFile);
    return true;
}

QPixmap CommonFun::getScreenBackgroundPixmap()
{
    const DesktopScreens::Screen screen = DesktopScreens::underCursor();
    if (!screen.isValid())
        return QPixmap();
    const ThemeData theme = getThemeInfo();
    QPixmap picture(screen.geometry.size());
    QColor colour;
    colour.setNamedColor(theme.themeText8);
    picture.fill(colour.isValid() ? colour : QColor(QStringLiteral("#f7f7f7")));

    QPainter painter(&picture);
    if (!theme.themeText23.isEmpty()) {
        const QPixmap strip(theme.themeText23);
        if (!strip.isNull())
            painter.fillRect(QRect(0, 0, picture.width(), strip.height()), QBrush(strip));
    }
    if (!theme.themeText22.isEmpty()) {
        const QPixmap overlay(theme.themeText22);
        if (!overlay.isNull())
            painter.drawPixmap(0, 0, overlay);
    }
    painter.end();
    return picture;
}
