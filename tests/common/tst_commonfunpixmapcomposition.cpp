/*
 * Covers the CommonFun functions that compose or cache pixmaps: nine-patch stretching, checked
 * pixel by pixel with one colour per piece, and file type icons, checked through a fake platform
 * source. Icon tests follow a request from the file name to the cached picture and count how often
 * the fake was asked. init() empties the icon cache and recreates its folder for each test. The
 * process's temporary folder is redirected, so that any stray helper file would be noticed.
 */
#include "common/CommonFun.h"
#include "tests/support/FakeFileIconSource.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Nine distinct colours, one per nine-patch piece, row by row.
QColor pieceColour(int column, int row)
{
    // Hues lie 40 degrees apart, from 0 for the first piece to 320 for the last. The detour over
    // rgb() matters because QColor comparison also looks at the colour model, and colours read
    // back from pixels are RGB.
    return QColor(QColor::fromHsv((column + 3 * row) * 40, 255, 255).rgb());
}

// A source cut at 10 and 19 in both directions, each piece in its colour.
QPixmap nineColourSource(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    // Each piece runs from one edge to the pixel before the next, so the nine together cover the
    // whole image. At a width of 30 the columns are 10, 9 and 11 pixels wide.
    const int xs[4] = {0, 10, 19, width};
    const int ys[4] = {0, 10, 19, height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.fillRect(QRect(QPoint(xs[column], ys[row]), QPoint(xs[column + 1] - 1, ys[row + 1] - 1)), pieceColour(column, row));
    }
    // The painter has to let go of the image before it is converted.
    painter.end();
    return QPixmap::fromImage(image);
}

QString iconCache()
{
    return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absoluteFilePath()
        + QStringLiteral("/icon");
}

// Gives the expected path beside the test program, whether or not such a file is there.
QString resourceIcon(const QString &name)
{
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/Html/messageTemplate/images/") + name)
        .absoluteFilePath();
}

// Hidden and system entries are included, so that a leftover helper file cannot escape the checks
// for an empty folder.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestCommonFunPixmapComposition : public QObject
{
    Q_OBJECT

private:
    FakeFileIconSource m_icons;
    QTemporaryDir m_dir;
    QTemporaryDir m_temp;  // this test's own temporary folder, watched for probe files

private slots:
    void initTestCase()
    {
        // m_dir and m_temp were created with the test object, before this change, so neither lies
        // in the redirected folder and it starts empty.
        qputenv("TMPDIR", m_temp.path().toUtf8());
        QCOMPARE(QDir::tempPath(), QDir(m_temp.path()).canonicalPath());
    }

    void init()
    {
        QDir(iconCache()).removeRecursively();
        // The folder has to be made here because the icon functions do not create it; without it
        // nothing would be cached.
        QDir().mkpath(iconCache());
        m_icons = FakeFileIconSource();
        // Only suffix requests get a default icon. A path that a test has not registered gives no
        // icon.
        m_icons.anySuffix = FakeFileIconSource::solidIcon(Qt::darkCyan);
        FileIconSource::setForTest(&m_icons);
    }

    void cleanup() { FileIconSource::setForTest(nullptr); }

    // 30 x 30 into 100 x 40: the 10-pixel left and top and the 11-pixel right
    // and bottom parts keep their size, the 9 x 9 middle becomes 79 x 19.
    void ninePatch_keepsBordersAndStretchesMiddle()
    {
        const QImage result = CommonFun::stretchNinePatchPixmap(QSize(100, 40), nineColourSource(30, 30)).toImage();
        QCOMPARE(result.size(), QSize(100, 40));
        const int xs[4] = {0, 10, 89, 100};
        const int ys[4] = {0, 10, 29, 40};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QColor expected = pieceColour(column, row);
                // Checks two opposite corners of each piece, so an edge that is off by a single
                // pixel shows up as a neighbour's colour.
                for (const QPoint p : {QPoint(xs[column], ys[row]), QPoint(xs[column + 1] - 1, ys[row + 1] - 1)}) {
                    QVERIFY2(QColor(result.pixel(p)) == expected,
                             qPrintable(QStringLiteral("piece %1,%2 at %3,%4").arg(column).arg(row).arg(p.x()).arg(p.y())));
                }
            }
        }
    }

    void ninePatch_sameSizeCopiesTheSource()
    {
        const QPixmap source = nineColourSource(30, 24);
        // Both sides are brought to one format, so that the comparison is about pixels and not
        // about how the pixmap was stored.
        const QImage result = CommonFun::stretchNinePatchPixmap(source.size(), source).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(result, source.toImage().convertToFormat(QImage::Format_RGB32));
    }

    // A target narrower than the fixed borders squeezes the far border into
    // what is left instead of drawing into negative widths.
    void ninePatch_smallTargetStaysInside()
    {
        const QImage result = CommonFun::stretchNinePatchPixmap(QSize(15, 12), nineColourSource(30, 30)).toImage();
        QCOMPARE(result.size(), QSize(15, 12));
        QCOMPARE(QColor(result.pixel(0, 0)), pieceColour(0, 0));
        QCOMPARE(QColor(result.pixel(14, 11)), pieceColour(2, 2));
        // Of 15 columns the left border takes 10, so the right one gets columns 10 to 14 and the
        // middle disappears. Column 12 must therefore already show the right piece.
        QCOMPARE(QColor(result.pixel(12, 0)), pieceColour(2, 0));
    }

    // A target without area gives a null pixmap. A null source still gives a pixmap of the wanted
    // size, fully transparent, so callers can draw it without a special case.
    void ninePatch_noAreaOrNoSource()
    {
        QVERIFY(CommonFun::stretchNinePatchPixmap(QSize(0, 40), nineColourSource(30, 30)).isNull());
        const QImage empty = CommonFun::stretchNinePatchPixmap(QSize(20, 20), QPixmap()).toImage();
        QCOMPARE(empty.size(), QSize(20, 20));
        QCOMPARE(qAlpha(empty.pixel(5, 5)), 0);
    }

    void systemFileIcon_sizes()
    {
        const QString path = m_dir.filePath(QStringLiteral("doc.txt"));
        m_icons.byPath.insert(path, FakeFileIconSource::solidIcon(Qt::red));
        QCOMPARE(CommonFun::getSystemFileIcon(path, true).size(), QSize(48, 48));
        QCOMPARE(CommonFun::getSystemFileIcon(path, false).size(), QSize(16, 16));
        QVERIFY(CommonFun::getSystemFileIcon(m_dir.filePath(QStringLiteral("other")), true).isNull());
    }

    void iconPath_names_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("expected");
        QTest::newRow("docx at 32") << "report.docx" << 32 << iconCache() + "/docx.png";
        // 32 is the default size and adds nothing to the name; other sizes are written into it, as
        // in "_x48", so that sizes do not overwrite each other.
        QTest::newRow("docx at 48") << "report.docx" << 48 << iconCache() + "/docx_x48.png";
        QTest::newRow("case kept") << "Doc.PDF" << 32 << iconCache() + "/PDF.png";
        // Just the lower-case suffix at 32 pixels is answered by the shipped picture; another size
        // or "EXE" goes through the cache.
        QTest::newRow("exe at 32 from the resources") << "setup.exe" << 32 << resourceIcon("exe.png");
        QTest::newRow("exe at 16 cached") << "setup.exe" << 16 << iconCache() + "/exe_x16.png";
        QTest::newRow("EXE is not exe") << "SETUP.EXE" << 32 << iconCache() + "/EXE.png";
        QTest::newRow("no suffix") << "README" << 32 << iconCache() + "/.png";
        // The text after the last dot is "\evil"; without the separator the file stays directly in
        // the cache folder.
        QTest::newRow("separators in the suffix stay out") << "a.x\\..\\..\\evil" << 32 << iconCache() + "/evil.png";
    }

    void iconPath_names()
    {
        QFETCH(QString, file);
        QFETCH(int, size);
        QFETCH(QString, expected);
        QCOMPARE(CommonFun::getFileTypeIconPath(m_dir.filePath(file), size), expected);
    }

    // The platform is asked once per suffix and size; afterwards the cached
    // file answers. A missing file is asked for by its suffix, with no probe
    // file anywhere.
    void iconPath_cachesAndMakesNoProbeFile()
    {
        const QString missing = m_dir.filePath(QStringLiteral("report.docx"));
        const QString path = CommonFun::getFileTypeIconPath(missing, 48);
        QCOMPARE(QImage(path).size(), QSize(48, 48));
        QCOMPARE(m_icons.suffixRequests, QStringList{QStringLiteral("docx")});
        // The same path and an unchanged request count show that the second answer comes from the
        // cached file.
        QCOMPARE(CommonFun::getFileTypeIconPath(missing, 48), path);
        QCOMPARE(m_icons.suffixRequests.size(), 1);
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(entriesOf(QDir::tempPath()), QStringList());
        QCOMPARE(entriesOf(m_dir.path()), QStringList());
    }

    void iconPath_existingFileAskedByPath()
    {
        const QString file = m_dir.filePath(QStringLiteral("notes.txt"));
        // Creates an empty file; the temporary object closes it at the end of the statement. Its
        // existence makes the function ask by path and not by suffix.
        QFile(file).open(QIODevice::WriteOnly);
        m_icons.byPath.insert(file, FakeFileIconSource::solidIcon(Qt::magenta));
        const QString path = CommonFun::getFileTypeIconPath(file, 32);
        QCOMPARE(path, iconCache() + "/txt.png");
        QCOMPARE(m_icons.pathRequests, QStringList{file});
        // Magenta was registered for this very path. The default suffix icon is dark cyan, so the
        // colour shows which request supplied the picture.
        QCOMPARE(QColor(QImage(path).pixel(16, 16)), QColor(Qt::magenta));
        // m_dir is shared by all tests, and one of them expects it to be empty.
        QFile::remove(file);
    }

    void iconPath_noIconGivesTheFallback()
    {
        m_icons.anySuffix = QIcon();
        QCOMPARE(CommonFun::getFileTypeIconPath(m_dir.filePath(QStringLiteral("x.abc")), 32), resourceIcon("unknown.png"));
        // The fallback must not be stored under the suffix, or it would hide the proper icon once
        // the platform can supply one.
        QVERIFY(!QFileInfo::exists(iconCache() + "/abc.png"));
        QCOMPARE(CommonFun::getFileTypeIconPath(m_dir.filePath(QStringLiteral("x.abc")), 0), resourceIcon("unknown.png"));
    }

    void typePixmap_missingFileByItsSuffix()
    {
        const QString missing = m_dir.filePath(QStringLiteral("photo.xyz"));
        // The icon offers just 16 pixels, yet the pixmap has to come out at 32 x 32.
        m_icons.bySuffix.insert(QStringLiteral("xyz"), FakeFileIconSource::solidIcon(Qt::yellow, 16));
        const QPixmap pixmap = CommonFun::getFileTypePixmap(missing);
        QCOMPARE(pixmap.size(), QSize(32, 32));
        QCOMPARE(m_icons.suffixRequests, QStringList{QStringLiteral("xyz")});
        QVERIFY(m_icons.pathRequests.isEmpty());
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(entriesOf(QDir::tempPath()), QStringList());
        // The name is the one getFileTypeIconPath() uses for 32 pixels, so both functions share
        // the cached file.
        QVERIFY(QFileInfo::exists(iconCache() + "/xyz.png"));

        // The second call loads the cache.
        QCOMPARE(CommonFun::getFileTypePixmap(missing).size(), QSize(32, 32));
        QCOMPARE(m_icons.suffixRequests.size(), 1);
    }

    void typePixmap_existingFileByItsPath()
    {
        const QString file = m_dir.filePath(QStringLiteral("table.csv"));
        QFile(file).open(QIODevice::WriteOnly);
        m_icons.byPath.insert(file, FakeFileIconSource::solidIcon(Qt::blue));
        QCOMPARE(QColor(CommonFun::getFileTypePixmap(file).toImage().pixel(3, 3)), QColor(Qt::blue));
        QCOMPARE(m_icons.pathRequests, QStringList{file});
        QFile::remove(file);
    }

    // Without the cache folder nothing is saved and the platform is asked again.
    void typePixmap_withoutCacheFolder()
    {
        // Undoes what init() prepared. The pixmap must still be delivered, and the function must
        // not create the folder itself.
        QDir(iconCache()).removeRecursively();
        QCOMPARE(CommonFun::getFileTypePixmap(QStringLiteral("a.qqq")).size(), QSize(32, 32));
        QCOMPARE(CommonFun::getFileTypePixmap(QStringLiteral("a.qqq")).size(), QSize(32, 32));
        QCOMPARE(m_icons.suffixRequests.size(), 2);
        QVERIFY(!QFileInfo::exists(iconCache()));
    }

    void typePixmap_noIconWithoutFallbackIsNull()
    {
        m_icons.anySuffix = QIcon();
        // With a fallback picture beside the program the result would not be null, so this case
        // can be tested only where none exists.
        if (QFileInfo::exists(resourceIcon("unknown.png")))
            QSKIP("the build folder carries a fall-back icon");
        QVERIFY(CommonFun::getFileTypePixmap(m_dir.filePath(QStringLiteral("b.none"))).isNull());
        QVERIFY(!QFileInfo::exists(iconCache() + "/none.png"));
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunPixmapComposition)
#include "tst_commonfunpixmapcomposition.moc"
