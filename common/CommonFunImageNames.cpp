// Session-group icons, file-name parts and image save-dialog filters.
#include "common/CommonFun.h"

#include <QFileInfo>

// Index 1 to 3 selects icon 2 to 4, so 3 gives SessionGroup4.png. Other values, 0 and negatives
// included, fall back to icon 1. The range test runs on the qint64 before the cast, so a huge
// index cannot wrap into the valid range.
QString CommonFun::getSessionGroupIcon(qint64 index)
{
    int group = 1;
    if (index >= 1 && index <= 3)
        group = int(index) + 1;
    return QStringLiteral("Resources/images/SessionGroupIcon/SessionGroup%1.png").arg(group);
}

QString CommonFun::getFileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString CommonFun::getImageSaveFilter(QString name)
{
    const QString lower = name.toLower();
    // These are substring tests in a fixed order, not suffix tests: "png_copy.jpg" is offered PNG
    // first. The matching format leads the list, and an unrecognised name yields a null string.
    if (lower.contains(QLatin1String("png")))
        return QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)");
    if (lower.contains(QLatin1String("jpg")) || lower.contains(QLatin1String("jpeg")))
        return QStringLiteral("JPEG (*.jpg *.jpeg);;PNG (*.png);;BMP (*.bmp)");
    if (lower.contains(QLatin1String("bmp")))
        return QStringLiteral("BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg)");
    if (lower.contains(QLatin1String("gif")))
        return QStringLiteral("GIF (*.gif);;PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)");
    return QString();
}
