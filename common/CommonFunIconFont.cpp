// CommonFun: the icon font (the host's, else the client's font file), glyph
// pixmaps drawn with it, the product title, the client version and the
// language code of a locale.
#include "common/CommonFun.h"

#include "env/DpiScaling.h"
#include "env/EnvironmentPaths.h"
#include "env/LogLine.h"
#include "plugin/HostContext.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSize>

namespace {
const QString kIconFontFile = QStringLiteral("Resources/BaseConfig/zelmarimiconfont.ttf");
constexpr int kIconFontPixelSize = 12;

struct LoadedIconFont
{
    int fontId = -1;
    QString family;
    QFont font;
};

// Registered once per process; size and strategy are set here, once, and
// every caller gets a copy.
const LoadedIconFont &loadedIconFont()
{
    static const LoadedIconFont loaded = [] {
        LoadedIconFont state;
        state.fontId = QFontDatabase::addApplicationFont(kIconFontFile);
        const QStringList families = QFontDatabase::applicationFontFamilies(state.fontId);
        if (families.isEmpty()) {
            state.family = QGuiApplication::font().family();
            LOG_ERROR << "CommonFun::getIconFont() ERROR: cannot load the icon font " << kIconFontFile
                      << ", using the family " << state.family;
        } else {
            state.family = families.first();
        }
        state.font = QFont(state.family);
        state.font.setPixelSize(kIconFontPixelSize);
        state.font.setStyleStrategy(QFont::PreferAntialias);
        return state;
    }();
    return loaded;
}
}

QFont CommonFun::getIconFont()
{
    if (HostContext *context = getHostContext()) {
        if (const QFont *hostFont = context->iconFont())
            return *hostFont;
    }
    return loadedIconFont().font;
}

QPixmap CommonFun::iconGlyphPixmap(const QString &glyph, const QColor &colour, const QSize &size, int pixelSize)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        QPen pen = painter.pen();
        pen.setColor(colour);
        QFont font = getIconFont();
        const int scaledSize = scaleByDpi(pixelSize);
        if (scaledSize > 0)
            font.setPixelSize(scaledSize);
        painter.setPen(pen);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, glyph);
    }
    return QPixmap::fromImage(image);
}

QString CommonFun::getProductTitle()
{
    const QString title =
        readIniValue(getVersionIniPath(), QStringLiteral("/ThisVersion/title"), QVariant()).toString();
    if (title.isEmpty())
        return QCoreApplication::translate("QObject", "peltoShowName");
    return title;
}

QString CommonFun::getClientVersion()
{
    return ::getClientVersion();
}

QString CommonFun::languageCodeForLocale(int language, int country)
{
    // English, Japanese and every other language fall back to the mainland code.
    if (language == QLocale::Chinese && (country == QLocale::HongKong || country == QLocale::Taiwan))
        return QStringLiteral("zh_TW");
    return QStringLiteral("zh_CN");
}
