/*
 * Checks the CommonFun helpers that cut a picture into a circle, a rounded rectangle or a centred
 * crop. Test pictures are painted in memory, saved as PNG in a temporary directory and handed over
 * by path, or directly as a pixmap. The result is turned back into a QImage so that its size and
 * single pixels can be compared. Each slot with a matching _data slot runs once per row, and
 * QFETCH pulls that row's columns. The directory is shared by the whole run, so rows that use the
 * same file name overwrite each other's picture.
 */
#include "common/CommonFun.h"
#include "tests/support/TestEnvironment.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <functional>

namespace {

// A picture whose every pixel tells where it came from: red = x, green = y
// (both modulo 256), blue = 200.
QImage coordinateImage(int width, int height)
{
    // RGB32 has no transparency and PNG is lossless, so the coordinates survive the trip through a
    // file. Beyond 255 they wrap: pixel (300, 10) is stored with red 44 and green 10.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, 200));
    }
    return image;
}

using Shaper = std::function<QPixmap(const QString &path, const QPixmap &pixmap)>;

} // namespace

// Test data columns travel in a QVariant, which needs the type registered. The macro specialises a
// Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Shaper)

class TestCommonFunRoundPixmaps : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Ends the whole run on a failed save. A QVERIFY would not compile here, because it leaves the
    // function with a bare return.
    QString saveImage(const QString &name, const QImage &image)
    {
        const QString path = m_dir.filePath(name);
        if (!image.save(path, "PNG"))
            qFatal("cannot save %s", qPrintable(path));
        return path;
    }

private slots:
    void roundShapes_data()
    {
        QTest::addColumn<Shaper>("shape");
        // The lambdas bring the three helpers to one signature: those that load a file ignore the
        // pixmap and toRoundPixmap ignores the path, so a single test body serves all rows.
        QTest::newRow("getRoundPixmap") << Shaper([](const QString &p, const QPixmap &) { return CommonFun::getRoundPixmap(p, 40); });
        QTest::newRow("loadRoundPixmap") << Shaper([](const QString &p, const QPixmap &) { return CommonFun::loadRoundPixmap(p, 40); });
        QTest::newRow("toRoundPixmap") << Shaper([](const QString &, const QPixmap &pm) { return CommonFun::toRoundPixmap(pm, 40); });
    }

    // A 100 x 50 picture becomes a 40 x 40 circle: stretched to a square,
    // the corners cut away, the middle and the edge midpoints kept.
    void roundShapes()
    {
        QFETCH(Shaper, shape);
        QImage source(100, 50, QImage::Format_RGB32);
        source.fill(QColor(Qt::red));
        const QString path = saveImage(QStringLiteral("wide.png"), source);

        // Converting to plain ARGB fixes the pixel layout, so the alpha and red values read below
        // do not depend on the format the pixmap uses internally.
        const QImage round = shape(path, QPixmap::fromImage(source)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(round.size(), QSize(40, 40));
        // The circle has its centre at (20, 20) and radius 20. Even (4, 4) lies wholly outside:
        // its nearest point, (5, 5), is about 21.2 away, so smoothing cannot leave a trace of
        // alpha there.
        for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 39), QPoint(39, 39), QPoint(4, 4)})
            QVERIFY2(qAlpha(round.pixel(corner)) == 0, qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
        // These pixels lie wholly inside: the farthest point of (20, 1) is about 19.03 from the
        // centre. They also rule out a result that kept the proportions, since a centred 40 x 20
        // picture would leave rows 1 and 38 empty.
        for (const QPoint inside : {QPoint(20, 20), QPoint(20, 1), QPoint(1, 20), QPoint(38, 20), QPoint(20, 38)}) {
            QCOMPARE(qAlpha(round.pixel(inside)), 255);
            QCOMPARE(qRed(round.pixel(inside)), 255);
        }
    }

    void roundedRectangle_data()
    {
        QTest::addColumn<Shaper>("shape");
        QTest::newRow("getRoundedRectPixmap") << Shaper([](const QString &p, const QPixmap &) {
            return CommonFun::getRoundedRectPixmap(p, QSize(60, 30), 8);
        });
        QTest::newRow("toRoundedRectPixmap") << Shaper([](const QString &, const QPixmap &pm) {
            return CommonFun::toRoundedRectPixmap(pm, QSize(60, 30), 8);
        });
    }

    // Only the corners go; the straight edges stay opaque to the border.
    void roundedRectangle()
    {
        QFETCH(Shaper, shape);
        QImage source(100, 50, QImage::Format_RGB32);
        source.fill(QColor(Qt::blue));
        const QString path = saveImage(QStringLiteral("rect.png"), source);

        const QImage rounded = shape(path, QPixmap::fromImage(source)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(rounded.size(), QSize(60, 30));
        // With radius 8 the arc at the top left is centred on (8, 8). The nearest point of pixel
        // (0, 0) is about 9.9 away, so it must be fully transparent.
        for (const QPoint corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 29), QPoint(59, 29)})
            QCOMPARE(qAlpha(rounded.pixel(corner)), 0);
        // Four of the points sit on the outermost row or column, where an outline shifted by half
        // a pixel would already lower the alpha.
        for (const QPoint edge : {QPoint(30, 0), QPoint(0, 15), QPoint(59, 15), QPoint(30, 29), QPoint(30, 15)})
            QCOMPARE(qAlpha(rounded.pixel(edge)), 255);
    }

    void unreadableFileOrNoAreaGivesNull()
    {
        // filePath only builds the name; no slot saves a picture under it, so loading has to fail.
        const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
        QVERIFY(CommonFun::getRoundPixmap(missing, 40).isNull());
        QVERIFY(CommonFun::loadRoundPixmap(missing, 40).isNull());
        QVERIFY(CommonFun::getRoundedRectPixmap(missing, QSize(40, 40), 4).isNull());
        QVERIFY(CommonFun::getCroppedPixmap(missing, QSize(40, 40)).isNull());

        QImage source(20, 20, QImage::Format_RGB32);
        source.fill(Qt::green);
        const QString path = saveImage(QStringLiteral("small.png"), source);
        const QPixmap pixmap = QPixmap::fromImage(source);
        // From here the picture itself is good, so a null result can only come from the size, or
        // in one case from the empty pixmap.
        QVERIFY(CommonFun::getRoundPixmap(path, 0).isNull());
        QVERIFY(CommonFun::loadRoundPixmap(path, 0).isNull());
        QVERIFY(CommonFun::toRoundPixmap(pixmap, -3).isNull());
        QVERIFY(CommonFun::toRoundPixmap(QPixmap(), 40).isNull());
        QVERIFY(CommonFun::toRoundedRectPixmap(pixmap, QSize(0, 10), 2).isNull());
        QVERIFY(CommonFun::getRoundedRectPixmap(path, QSize(10, 0), 2).isNull());
    }

    void croppedPixmap_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("expectedSize");
        // The source pixel that lands at the top left and at the bottom right
        // (only checked where the picture is not scaled).
        QTest::addColumn<QPoint>("topLeftFrom");
        QTest::addColumn<bool>("scaled");

        // When both sides are larger, the biggest centred area with the target's proportions is
        // cut out and shrunk: 300 x 300 out of 400 x 300, starting at x = (400 - 300) / 2 = 50.
        QTest::newRow("wider, both larger: middle square shrunk") << QSize(400, 300) << QSize(100, 100) << QSize(100, 100) << QPoint(50, 0) << true;
        QTest::newRow("taller, both larger: middle square shrunk") << QSize(300, 400) << QSize(100, 100) << QSize(100, 100) << QPoint(0, 50) << true;
        QTest::newRow("width larger only: middle band") << QSize(400, 300) << QSize(200, 300) << QSize(200, 300) << QPoint(100, 0) << false;
        // Only the side that exceeds the target is cut. The width stays 100 although 200 is
        // allowed, and the band starts at y = (400 - 200) / 2 = 100.
        QTest::newRow("height larger only: middle band") << QSize(100, 400) << QSize(200, 200) << QSize(100, 200) << QPoint(0, 100) << false;
        // 105 - 100 leaves 5 columns to drop: 2 on the left by integer division and 3 on the
        // right.
        QTest::newRow("odd difference rounds the edge down") << QSize(105, 50) << QSize(100, 80) << QSize(100, 50) << QPoint(2, 0) << false;
        QTest::newRow("smaller: unchanged") << QSize(50, 50) << QSize(100, 100) << QSize(50, 50) << QPoint(0, 0) << false;
        QTest::newRow("equal: unchanged") << QSize(100, 100) << QSize(100, 100) << QSize(100, 100) << QPoint(0, 0) << false;
        // The target is 2:1, so the full width of 200 needs a height of 100, which starts at y =
        // (400 - 100) / 2 = 150.
        QTest::newRow("wide target from a tall picture") << QSize(200, 400) << QSize(100, 50) << QSize(100, 50) << QPoint(0, 150) << true;
    }

    void croppedPixmap()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, target);
        QFETCH(QSize, expectedSize);
        QFETCH(QPoint, topLeftFrom);
        QFETCH(bool, scaled);

        const QImage source = coordinateImage(pictureSize.width(), pictureSize.height());
        const QString path = saveImage(QStringLiteral("crop.png"), source);
        const QImage cropped = CommonFun::getCroppedPixmap(path, target).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(cropped.size(), expectedSize);
        // Fast scaling samples pixels, so the top-left pixel stays a source pixel
        // near the band's corner; unscaled bands match exactly.
        const QRgb corner = cropped.pixel(0, 0);
        // Shrinking 300 to 100 makes one result pixel stand for three source pixels, so the
        // sampled one may lie a little past the corner.
        const int tolerance = scaled ? 4 : 0;
        QVERIFY2(qAbs(qRed(corner) - (topLeftFrom.x() & 0xff)) <= tolerance, qPrintable(QString::number(qRed(corner))));
        QVERIFY2(qAbs(qGreen(corner) - (topLeftFrom.y() & 0xff)) <= tolerance, qPrintable(QString::number(qGreen(corner))));
        if (!scaled) {
            // Checking the opposite corner as well catches a band that starts correctly but has
            // been stretched. In the 105 x 50 row, (99, 49) must equal source pixel (101, 49).
            const QPoint last(expectedSize.width() - 1, expectedSize.height() - 1);
            QCOMPARE(cropped.pixel(last), source.pixel(topLeftFrom + last));
        }
    }

    void croppedPixmap_targetWithoutArea_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::newRow("zero width") << QSize(0, 100);
        QTest::newRow("zero height") << QSize(100, 0);
        QTest::newRow("negative width") << QSize(-1, 100);
        QTest::newRow("negative height") << QSize(100, -5);
    }

    void croppedPixmap_targetWithoutArea()
    {
        QFETCH(QSize, target);
        // The picture is valid and larger than the targets, so the null result comes from the
        // target alone.
        const QString path = saveImage(QStringLiteral("zero.png"), coordinateImage(400, 300));
        QVERIFY(CommonFun::getCroppedPixmap(path, target).isNull());
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunRoundPixmaps)
#include "tst_commonfunroundpixmaps.moc"
