// CommonFun: head images cut to circles, pictures with rounded corners and
// pictures cropped around their middle. GUI thread only.
#include "common/CommonFun.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

enum class Shape { Circle, RoundedRect };

// A one-bit mask of the given size: the shape opaque, the rest transparent.
QBitmap shapeMask(const QSize &maskSize, Shape shape, int radius)
{
    QBitmap mask(maskSize);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // (Qt's high-quality antialiasing hint is the plain one nowadays.)
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (shape == Shape::Circle) {
        painter.drawEllipse(0, 0, mask.width(), mask.height());
    } else {
        painter.drawRoundedRect(QRectF(0, 0, mask.width(), mask.height()), 2 * radius, 2 * radius,
                                Qt::AbsoluteSize);
    }
    return mask;
}

// The picture scaled to twice the final size, masked, and shrunk to it.
QPixmap masked(const QPixmap &source, const QSize &finalSize, Shape shape, int radius)
{
    if (source.isNull() || finalSize.width() <= 0 || finalSize.height() <= 0)
        return QPixmap();
    const QSize maskSize = finalSize * 2;
    QPixmap picture = source.scaled(maskSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setMask(shapeMask(maskSize, shape, radius));
    return picture.scaled(finalSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QPixmap CommonFun::getRoundPixmap(const QString &path, int diameter)
{
    return masked(QPixmap(path), QSize(diameter, diameter), Shape::Circle, 0);
}

QPixmap CommonFun::loadRoundPixmap(const QString &path, int diameter)
{
    QImage image;
    if (!image.load(path))
        return QPixmap(path);
    if (diameter <= 0)
        return QPixmap();
    const QSize maskSize(2 * diameter, 2 * diameter);
    QPixmap picture = QPixmap::fromImage(image.scaled(maskSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture.setMask(shapeMask(maskSize, Shape::Circle, 0));
    return picture.scaled(diameter, diameter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap CommonFun::toRoundPixmap(QPixmap pixmap, int diameter)
{
    return masked(pixmap, QSize(diameter, diameter), Shape::Circle, 0);
}

QPixmap CommonFun::getRoundedRectPixmap(QString path, QSize size, int radius)
{
    return masked(QPixmap(path), size, Shape::RoundedRect, radius);
}

QPixmap CommonFun::toRoundedRectPixmap(QPixmap pixmap, QSize size, int radius)
{
    return masked(pixmap, size, Shape::RoundedRect, radius);
}

QPixmap CommonFun::getCroppedPixmap(const QString &path, const QSize &targetSize)
{
    const int targetWidth = targetSize.width();
    const int targetHeight = targetSize.height();
    // A side of 0 has no proportions to crop to.
    if (targetWidth <= 0 || targetHeight <= 0)
        return QPixmap();

    const QPixmap picture(path);
    const int width = picture.width();
    const int height = picture.height();
    if (picture.isNull() || width == 0 || height == 0)
        return picture;

    if (width <= targetWidth && height <= targetHeight)
        return picture;
    if (width <= targetWidth)
        return picture.copy(0, (height - targetHeight) / 2, width, targetHeight);
    if (height <= targetHeight)
        return picture.copy((width - targetWidth) / 2, 0, targetWidth, height);

    const int bandWidth = int(height * (double(targetWidth) / double(targetHeight)));
    const int bandHeight = int(width * (double(targetHeight) / double(targetWidth)));
    const QPixmap band = width > bandWidth ? picture.copy((width - bandWidth) / 2, 0, bandWidth, height)
                                           : picture.copy(0, (height - bandHeight) / 2, width, bandHeight);
    return band.scaled(targetWidth, targetHeight, Qt::KeepAspectRatio, Qt::FastTransformation);
}
