/*
 * Tests the watermark and background pictures that CommonFun draws: their file names, sizes and
 * colours, and when a cached file is reused or drawn again. Each test sets a fake screen and often
 * a theme, calls CommonFun, then inspects the returned picture and the digest kept in the user's
 * settings file. Settings writes arrive later through a queue, so tests poll for a value or call
 * flushWrites() before they rely on the file. Reuse is detected through file permissions: a test
 * marks the picture read-only, repeats the call and looks whether the mark survived.
 */
#include "common/CommonFun.h"
#include "env/CModifyConfigFile.h"
#include "env/UserConfig.h"
#include "platform/DesktopScreens.h"
#include "records/ThemeData.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// Both keys must equal the ones makeTextWatermark writes. The first holds the MD5 of the saved
// picture, the second a multi-line record of what the picture shows, with the label on its second
// line.
const QString kTextDigestKey = QStringLiteral("/watermark/MD5_00000005");
const QString kTextShownKey = QStringLiteral("/watermark/SHOWN_00000005");

// Ends with a slash, so tests append the bare file name. It lies under the application's data
// location and not in the test's temporary folder, which is why init() has to empty it.
QString watermarkFolder()
{
    return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absoluteFilePath()
        + QStringLiteral("/waterMark/");
}

// A negative availableHeight means that the whole height is available. screen(1280, 720, 0, 680)
// gives a 720 high screen of which 680 are usable.
DesktopScreens::Screen screen(int width, int height, int number = 0, int availableHeight = -1)
{
    DesktopScreens::Screen s;
    s.number = number;
    s.geometry = QRect(0, 0, width, height);
    s.availableGeometry = QRect(0, 0, width, availableHeight < 0 ? height : availableHeight);
    return s;
}

// A cached file that is reused keeps the read-only mark a test gave it; a
// redrawn one is a new, writable file.
void markReadOnly(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup);
}

bool isMarked(const QString &path)
{
    return !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

// Value of a colour channel under a white layer of alpha 200: 200 from the white plus 55/255 of
// the channel. So 0 becomes 200, 0x33 (51) becomes 211 and 255 stays 255.
int veiled(int channel)
{
    return 200 + channel * 55 / 255;
}

// Allows a difference of 2 per channel, because blending may round differently from the integer
// division in veiled().
bool near(QRgb actual, int red, int green, int blue)
{
    return qAbs(qRed(actual) - red) <= 2 && qAbs(qGreen(actual) - green) <= 2 && qAbs(qBlue(actual) - blue) <= 2;
}

QString rgbText(QRgb rgb)
{
    return QColor(rgb).name();
}

} // namespace

// QtTest runs init() and cleanup() around each test function, and again for each row of a
// data-driven one, so no test sees the theme, settings or pictures of another. A function ending
// in _data supplies the rows for the test of the same name.
class TestCommonFunWatermarks : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHostContext> m_host;
    // Owned here; the host context is only handed the raw pointer.
    std::unique_ptr<CModifyConfigFile> m_writer;
    // The context holds the address of this object, so init() resets it by assignment and the
    // address stays valid.
    UserConfig m_config;

    // Has to name the file CommonFun itself writes for the signed-in test user; init() creates the
    // folder for it.
    QString settingsFile() const
    {
        return QDir(m_config.msgFolder).absolutePath() + QLatin1Char('/') + TestHostContext::userId() + QStringLiteral("/newConfig.ini");
    }

    // Opens the file anew on each call, so polling sees values written in the meantime. A missing
    // key or file gives an empty string.
    QString setting(const QString &key) const
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        return settings.value(key).toString();
    }

    // Waits until every write queued so far has reached the settings file.
    void flushWrites()
    {
        // The counter is static, so a token is never repeated during the run and an older flush
        // value can't end the wait early. The wait works because the token is queued behind the
        // earlier writes: once it can be read, they have been written too.
        static int flushes = 0;
        const QString token = QString::number(++flushes);
        CommonFun::changeConfigValue(settingsFile(), QStringLiteral("/test/flush"), token, CModifyConfigFile::IniFile);
        QTRY_COMPARE(setting(QStringLiteral("/test/flush")), token);
    }

    void setTheme(const QString &key, const QString &fill, const QString &overlay = QString(), const QString &strip = QString())
    {
        // Starts from the current theme, so fields not set here keep their values.
        ThemeData theme = CommonFun::getThemeInfo();
        theme.themeName = key;
        theme.themeText8 = fill;
        theme.themeText22 = overlay;
        theme.themeText23 = strip;
        m_host->context().setThemeData(theme);
    }

    // The file lives in the temporary folder and is gone after cleanup(). RGB32 has no alpha, so
    // the picture fully covers what lies beneath it.
    QString picture(const QString &name, const QColor &colour, const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_dir->filePath(name);
        image.save(path, "PNG");
        return path;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_host = std::make_unique<TestHostContext>();
        m_writer = std::make_unique<CModifyConfigFile>();
        m_host->context().setConfigFileWriter(m_writer.get());
        m_config = UserConfig();
        m_config.msgFolder = m_dir->filePath(QStringLiteral("msg"));
        QDir().mkpath(m_config.msgFolder + QLatin1Char('/') + TestHostContext::userId());
        m_host->context().setUserFolders(&m_config);
        // Pictures left by an earlier test would otherwise be found here and might be reused
        // instead of drawn.
        QDir(watermarkFolder()).removeRecursively();
        DesktopScreens::setScreenForTest(screen(320, 200));
    }

    void cleanup()
    {
        DesktopScreens::setScreenForTest(DesktopScreens::Screen());
        m_writer.reset();
        m_host.reset();
        // The folder goes last, since the settings file the writer works on lies inside it.
        m_dir.reset();
    }

    // ---- watermark background image -------------------------------------

    void agent_drawnOnceAndRedrawnForAnotherScreen()
    {
        const QString path = CommonFun::getWatermarkImagePath(QString(), QString(), true);
        QCOMPARE(path, watermarkFolder() + "10001_Agent.png");
        const QImage first(path);
        QCOMPARE(first.size(), QSize(320, 200));
        QCOMPARE(rgbText(first.pixel(10, 10)), QStringLiteral("#f9f9f9"));

        markReadOnly(path);
        QCOMPARE(CommonFun::getWatermarkImagePath(QString(), QString(), true), path);
        QVERIFY(isMarked(path));

        // The file name carries no size, so the path stays the same and only the size of the
        // cached picture can reveal that it no longer fits.
        DesktopScreens::setScreenForTest(screen(400, 300));
        QCOMPARE(CommonFun::getWatermarkImagePath(QString(), QString(), true), path);
        QVERIFY(!isMarked(path));
        QCOMPARE(QImage(path).size(), QSize(400, 300));
    }

    // The file name is account, theme key, screen number and, only if both texts are given,
    // "waterMark". The digest key has no screen number. NewYear adds its fill without the "#" to
    // both, so "#e6513d" gives "NewYeare6513d". Path parts in a theme key are dropped: "../../up"
    // becomes "up".
    void theme_namesAndDigestKey_data()
    {
        QTest::addColumn<QString>("themeKey");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("screenNumber");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("digestKey");
        QTest::newRow("green, no texts") << "ThemeGreen" << "#f7f7f7" << "" << "" << 0 << "10001_ThemeGreen0.png" << "/watermark/MD5_ThemeGreen";
        QTest::newRow("both texts") << "ThemeGreen" << "#f7f7f7" << "a" << "b" << 0 << "10001_ThemeGreen0waterMark.png" << "/watermark/MD5_ThemeGreen";
        QTest::newRow("one text") << "ThemeGreen" << "#f7f7f7" << "a" << "" << 0 << "10001_ThemeGreen0.png" << "/watermark/MD5_ThemeGreen";
        QTest::newRow("second screen") << "ThemeGreen" << "#f7f7f7" << "" << "" << 1 << "10001_ThemeGreen1.png" << "/watermark/MD5_ThemeGreen";
        QTest::newRow("new year carries its colour") << "NewYear" << "#e6513d" << "" << "" << 0 << "10001_NewYeare6513d0.png" << "/watermark/MD5_NewYeare6513d";
        QTest::newRow("theme key from outside") << "../../up" << "#f7f7f7" << "" << "" << 0 << "10001_up0.png" << "/watermark/MD5_up";
    }

    void theme_namesAndDigestKey()
    {
        QFETCH(QString, themeKey);
        QFETCH(QString, fill);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, screenNumber);
        QFETCH(QString, fileName);
        QFETCH(QString, digestKey);
        setTheme(themeKey, fill);
        DesktopScreens::setScreenForTest(screen(320, 200, screenNumber));

        const QString path = CommonFun::getWatermarkImagePath(first, second, false);
        QCOMPARE(path, watermarkFolder() + fileName);
        QCOMPARE(QImage(path).size(), QSize(320, 200));
        // The digest is stored through the write queue, after the path has been returned, so it
        // has to be polled for.
        QTRY_COMPARE(setting(digestKey), CommonFun::getFileMd5(path));
    }

    void theme_reusedOnlyWhileDigestAndSizeMatch()
    {
        setTheme(QStringLiteral("ThemeGreen"), QStringLiteral("#f7f7f7"));
        const QString path = CommonFun::getWatermarkImagePath(QString(), QString(), false);
        // The digest must be stored before the next call, or that call would draw again for lack
        // of one.
        QTRY_VERIFY(!setting(QStringLiteral("/watermark/MD5_ThemeGreen")).isEmpty());

        markReadOnly(path);
        QCOMPARE(CommonFun::getWatermarkImagePath(QString(), QString(), false), path);
        QVERIFY2(isMarked(path), "a matching file is reused");

        // Another screen size.
        DesktopScreens::setScreenForTest(screen(300, 150));
        CommonFun::getWatermarkImagePath(QString(), QString(), false);
        QVERIFY(!isMarked(path));
        QCOMPARE(QImage(path).size(), QSize(300, 150));
        // Waiting for a non-empty digest would not do here, as the old one is still there. The
        // flush also makes sure that no late write recreates the settings file after it is removed
        // below.
        flushWrites();

        // The settings file lost.
        markReadOnly(path);
        QVERIFY(QFile::remove(settingsFile()));
        CommonFun::getWatermarkImagePath(QString(), QString(), false);
        QVERIFY2(!isMarked(path), "no stored digest: drawn again");
        flushWrites();

        // The file changed on disk.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Has the current screen size, so that only the digest can tell this picture from the
        // cached one.
        QImage changed(300, 150, QImage::Format_RGB32);
        changed.fill(Qt::black);
        QVERIFY(changed.save(path, "PNG"));
        markReadOnly(path);
        CommonFun::getWatermarkImagePath(QString(), QString(), false);
        QVERIFY(!isMarked(path));
        QCOMPARE(rgbText(QImage(path).pixel(5, 5)), QStringLiteral("#f7f7f7"));
    }

    // The overlay is a red 10x10 picture at the top left, so (2, 2) lies inside it and (50, 50)
    // outside. Without an overlay the fill is ignored and the result is light grey. NewYear and
    // Anniversary ignore the overlay, and Anniversary leaves out the white veil as well.
    void theme_colours_data()
    {
        QTest::addColumn<QString>("themeKey");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<bool>("withOverlay");
        QTest::addColumn<QString>("insideOverlay");   // expected at (2, 2)
        QTest::addColumn<QString>("outsideOverlay");  // expected at (50, 50)
        // For example, the fill #336699 becomes #d3dee9 under the veil, and pure red becomes
        // #ffc8c8.
        auto veil = [](int r, int g, int b) { return QColor(veiled(r), veiled(g), veiled(b)).name(); };
        QTest::newRow("no overlay: plain light grey") << "Custom" << "#336699" << false << "#f7f7f7" << "#f7f7f7";
        QTest::newRow("overlay over the fill, under the veil") << "Custom" << "#336699" << true << veil(255, 0, 0) << veil(0x33, 0x66, 0x99);
        QTest::newRow("new year: fill under the veil") << "NewYear" << "#e6513d" << true << veil(0xe6, 0x51, 0x3d) << veil(0xe6, 0x51, 0x3d);
        QTest::newRow("anniversary: bare fill") << "Anniversary" << "#e6513d" << true << "#e6513d" << "#e6513d";
        QTest::newRow("unparsable fill") << "Custom" << "not a colour" << false << "#f7f7f7" << "#f7f7f7";
    }

    void theme_colours()
    {
        QFETCH(QString, themeKey);
        QFETCH(QString, fill);
        QFETCH(bool, withOverlay);
        QFETCH(QString, insideOverlay);
        QFETCH(QString, outsideOverlay);
        setTheme(themeKey, fill, withOverlay ? picture(QStringLiteral("overlay.png"), Qt::red, QSize(10, 10)) : QString());
        const QImage image(CommonFun::getWatermarkImagePath(QString(), QString(), false));
        const QColor inside(insideOverlay);
        const QColor outside(outsideOverlay);
        QVERIFY2(near(image.pixel(2, 2), inside.red(), inside.green(), inside.blue()), qPrintable(rgbText(image.pixel(2, 2))));
        QVERIFY2(near(image.pixel(50, 50), outside.red(), outside.green(), outside.blue()), qPrintable(rgbText(image.pixel(50, 50))));
    }

    // A theme that names an overlay gets the veiled fill even if the picture can't be loaded. The
    // expected colour is 211, 222, 233, not the light grey of a theme without overlay.
    void theme_unloadableOverlayStillVeiled()
    {
        setTheme(QStringLiteral("Custom"), QStringLiteral("#336699"), m_dir->filePath(QStringLiteral("missing.png")));
        const QImage image(CommonFun::getWatermarkImagePath(QString(), QString(), false));
        QVERIFY2(near(image.pixel(2, 2), veiled(0x33), veiled(0x66), veiled(0x99)), qPrintable(rgbText(image.pixel(2, 2))));
    }

    // With nobody signed in the account part is empty, but the underscore after it stays.
    void noAccount_namesStartWithTheSeparator()
    {
        m_host->signOut();
        QCOMPARE(CommonFun::getWatermarkImagePath(QString(), QString(), true), watermarkFolder() + "_Agent.png");
        setTheme(QStringLiteral("ThemeGreen"), QStringLiteral("#f7f7f7"));
        QCOMPARE(CommonFun::getWatermarkImagePath(QString(), QString(), false), watermarkFolder() + "_ThemeGreen0.png");
    }

    // ---- text watermark --------------------------------------------------

    void text_drawnToTheScreensGeometry()
    {
        DesktopScreens::setScreenForTest(screen(1280, 720, 0, 680));
        const QString previous = QDir::currentPath();
        // A relative path is resolved against the current folder, and makeTextWatermark writes the
        // absolute path back into its argument.
        QDir::setCurrent(m_dir->path());
        QString path = QStringLiteral("wm.png");
        const bool made = CommonFun::makeTextWatermark(path, QStringLiteral("123"), QStringLiteral("Li"));
        // Restored before the first check, because a failing QVERIFY returns at once and would
        // leave the process in a folder about to be deleted.
        QDir::setCurrent(previous);
        QVERIFY(made);
        QCOMPARE(path, m_dir->filePath(QStringLiteral("wm.png")));

        // Uses 3.14 on purpose of matching the drawn size: width 1280 and available height 680
        // give 1331x1046, while an exact pi would give a height of 1047. The height comes from the
        // available geometry, not from the full 720.
        const double angle = 16 * 3.14 / 180;
        const QSize expected(int(1280 / std::cos(angle)), int(1280 * std::tan(angle) + 680));
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), expected);
        int strongest = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                strongest = qMax(strongest, qAlpha(image.pixel(x, y)));
        }
        // Something must have been drawn, yet no sampled pixel may have an alpha above 10 of 255.
        // Every second pixel in each direction is enough to find the text.
        QVERIFY2(strongest > 0 && strongest <= 10, qPrintable(QString::number(strongest)));
        QTRY_COMPARE(setting(kTextDigestKey), CommonFun::getFileMd5(path));
    }

    void text_label_data()
    {
        QTest::addColumn<QString>("bracket");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("label");
        QTest::newRow("main text alone") << "" << "Li" << "Li";
        QTest::newRow("with bracket text") << "123" << "Li" << "Li(123)";
    }

    void text_label()
    {
        QFETCH(QString, bracket);
        QFETCH(QString, main);
        QFETCH(QString, label);
        QString path = m_dir->filePath(QStringLiteral("label.png"));
        QVERIFY(CommonFun::makeTextWatermark(path, bracket, main));
        QTRY_VERIFY(!setting(kTextShownKey).isEmpty());
        // The second line of the record is the label; value(1) gives an empty string if there is
        // no such line, so the comparison fails instead of reading out of range.
        QCOMPARE(setting(kTextShownKey).split(QLatin1Char('\n')).value(1), label);
    }

    // Reused while its digest and what it shows match; drawn again when the
    // file, the label or the screen changes, or the digest is missing.
    void text_reuseAndRedraw()
    {
        QString path = m_dir->filePath(QStringLiteral("wm.png"));
        QVERIFY(CommonFun::makeTextWatermark(path, QString(), QStringLiteral("Li")));
        QTRY_COMPARE(setting(kTextDigestKey), CommonFun::getFileMd5(path));
        markReadOnly(path);
        QVERIFY(CommonFun::makeTextWatermark(path, QString(), QStringLiteral("Li")));
        QVERIFY2(isMarked(path), "the same watermark is reused");

        // File and screen are unchanged here, so only the label can cause the new drawing.
        QVERIFY(CommonFun::makeTextWatermark(path, QStringLiteral("007"), QStringLiteral("Li")));
        QVERIFY2(!isMarked(path), "another label is drawn again");
        flushWrites();

        markReadOnly(path);
        DesktopScreens::setScreenForTest(screen(640, 400));
        QVERIFY(CommonFun::makeTextWatermark(path, QStringLiteral("007"), QStringLiteral("Li")));
        QVERIFY2(!isMarked(path), "another screen size is drawn again");
        flushWrites();

        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        // Bytes added after the PNG data change the digest, while label and screen size still
        // match the stored record.
        file.write("changed");
        file.close();
        markReadOnly(path);
        QVERIFY(CommonFun::makeTextWatermark(path, QStringLiteral("007"), QStringLiteral("Li")));
        QVERIFY2(!isMarked(path), "a changed file is drawn again");
        // Any queued write must land before the settings file is removed, or it could bring the
        // file back with a digest in it.
        flushWrites();

        markReadOnly(path);
        QVERIFY(QFile::remove(settingsFile()));
        QVERIFY(CommonFun::makeTextWatermark(path, QStringLiteral("007"), QStringLiteral("Li")));
        QVERIFY2(!isMarked(path), "no stored digest: drawn again");
    }

    // A screen too small for any text still counts as success: the call returns true and saves a
    // picture in which every pixel has alpha 0.
    void text_tinyScreenSavesATransparentPicture()
    {
        DesktopScreens::setScreenForTest(screen(10, 10));
        QString path = m_dir->filePath(QStringLiteral("tiny.png"));
        QVERIFY(CommonFun::makeTextWatermark(path, QString(), QStringLiteral("Li")));
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!image.isNull());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
        }
    }

    void text_unsavableFileWritesNoDigest()
    {
        QString path = m_dir->filePath(QStringLiteral("no/such/folder/wm.png"));
        QVERIFY(!CommonFun::makeTextWatermark(path, QString(), QStringLiteral("Li")));
        // Without the flush the check below could pass merely because a queued digest had not been
        // written yet.
        flushWrites();
        QVERIFY(setting(kTextDigestKey).isEmpty());
    }

    // With no user folders set, the call must return false and leave no picture behind.
    void text_withoutConfiguration()
    {
        m_host->context().setUserFolders(nullptr);
        QString path = m_dir->filePath(QStringLiteral("wm.png"));
        QVERIFY(!CommonFun::makeTextWatermark(path, QString(), QStringLiteral("Li")));
        QVERIFY(!QFileInfo::exists(path));
    }

    // ---- screen background ----------------------------------------------

    void background_defaultThemeIsPlain()
    {
        // No theme is set, so this relies on the new host context from init(). The points are two
        // opposite corners and the centre.
        const QImage image = CommonFun::getScreenBackgroundPixmap().toImage();
        QCOMPARE(image.size(), QSize(320, 200));
        for (const QPoint p : {QPoint(0, 0), QPoint(160, 100), QPoint(319, 199)})
            QCOMPARE(rgbText(image.pixel(p)), QStringLiteral("#f7f7f7"));
    }

    // The 7x5 strip covers rows 0 to 4 over the full width, so row 4 is blue and row 5 shows the
    // fill. The 4x4 picture is painted over the strip at the top left, which is why (1, 1) is red.
    // Unlike the watermark picture, the fill has no veil.
    void background_stripAndPicture()
    {
        setTheme(QStringLiteral("Custom"), QStringLiteral("#123456"), picture(QStringLiteral("top.png"), Qt::red, QSize(4, 4)),
                 picture(QStringLiteral("strip.png"), Qt::blue, QSize(7, 5)));
        const QImage image = CommonFun::getScreenBackgroundPixmap().toImage();
        QCOMPARE(rgbText(image.pixel(1, 1)), QStringLiteral("#ff0000"));
        QCOMPARE(rgbText(image.pixel(200, 4)), QStringLiteral("#0000ff"));
        QCOMPARE(rgbText(image.pixel(319, 0)), QStringLiteral("#0000ff"));
        QCOMPARE(rgbText(image.pixel(200, 5)), QStringLiteral("#123456"));
    }

    // Both points would be covered if the pictures loaded; with both missing, the bare fill must
    // show through.
    void background_unloadablePicturesAreSkipped()
    {
        setTheme(QStringLiteral("Custom"), QStringLiteral("#123456"), m_dir->filePath(QStringLiteral("a.png")), m_dir->filePath(QStringLiteral("b.png")));
        const QImage image = CommonFun::getScreenBackgroundPixmap().toImage();
        QCOMPARE(rgbText(image.pixel(1, 1)), QStringLiteral("#123456"));
        QCOMPARE(rgbText(image.pixel(200, 2)), QStringLiteral("#123456"));
    }
};

// The .moc file has to be included below because the Q_OBJECT class is defined in this source file
// and not in a header.
FRIENDMGR_TEST_MAIN(TestCommonFunWatermarks)
#include "tst_commonfunwatermarks.moc"
