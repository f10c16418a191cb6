// CommonFun's icon font (the host's, else the client's font file loaded
// once), glyph pixmaps, product title, client version and language codes.
// Built twice: with a font file in the working folder, and without one.
#include "common/CommonFun.h"

#include "env/EnvironmentPaths.h"
#include "plugin/HostContext.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>

class TestCommonFunIconFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void iconFont_hostFontReturnedUnchanged();
    void iconFont_loadedOnceAtTwelvePixels();
    void glyphPixmap_drawsTheGlyph();
    void glyphPixmap_emptyGlyphIsTransparent();
    void productTitle();
    void clientVersion();
    void languageCodeForLocale_data();
    void languageCodeForLocale();

private:
    QTemporaryDir m_workFolder;
    QString m_previousFolder;
    QString m_expectedFamily;
};

void TestCommonFunIconFont::initTestCase()
{
    QVERIFY(m_workFolder.isValid());
    m_previousFolder = QDir::currentPath();
#ifdef ICON_FONT_FILE_PRESENT
    // Any font whose family differs from the application's stands in for it.
    const QString source = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    if (!QFile::exists(source))
        QSKIP("no DejaVuSerif.ttf to stand in for the icon font");
    QVERIFY(QDir(m_workFolder.path()).mkpath(QStringLiteral("Resources/BaseConfig")));
    QVERIFY(QFile::copy(source, m_workFolder.path() + QStringLiteral("/Resources/BaseConfig/zelmarimiconfont.ttf")));
    m_expectedFamily = QStringLiteral("DejaVu Serif");
    QVERIFY(m_expectedFamily != QGuiApplication::font().family());
#else
    m_expectedFamily = QGuiApplication::font().family();
#endif
    QVERIFY(QDir::setCurrent(m_workFolder.path()));
}

void TestCommonFunIconFont::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestCommonFunIconFont::iconFont_hostFontReturnedUnchanged()
{
    TestHostContext host;
    QFont hostFont(QStringLiteral("Serif"));
    hostFont.setPointSize(20);
    host.context().setIconFont(&hostFont);
    for (int call = 0; call < 2; ++call) {
        const QFont font = CommonFun::getIconFont();
        QCOMPARE(font, hostFont);
        QCOMPARE(font.pointSize(), 20);
        QCOMPARE(font.pixelSize(), -1);
    }
    host.context().setIconFont(nullptr);
}

void TestCommonFunIconFont::iconFont_loadedOnceAtTwelvePixels()
{
    const QFont first = CommonFun::getIconFont();
    // A caller's change to its copy does not reach the shared font.
    QFont changed = first;
    changed.setPixelSize(40);
    const QFont second = CommonFun::getIconFont();
    for (const QFont &font : {first, second}) {
        QCOMPARE(font.family(), m_expectedFamily);
        QCOMPARE(font.pixelSize(), 12);
        QCOMPARE(font.styleStrategy(), QFont::PreferAntialias);
    }
    // A context without a font of its own changes nothing.
    TestHostContext host;
    QCOMPARE(CommonFun::getIconFont(), first);
}

void TestCommonFunIconFont::glyphPixmap_drawsTheGlyph()
{
    const QPixmap pixmap = CommonFun::iconGlyphPixmap(QStringLiteral("W"), QColor(255, 0, 0), QSize(32, 24), 20);
    QCOMPARE(pixmap.size(), QSize(32, 24));
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 0) {
                ++painted;
                QVERIFY2(pixel.red() >= pixel.green() && pixel.red() >= pixel.blue(),
                         qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(pixel.name(QColor::HexArgb))));
            }
        }
    }
    QVERIFY2(painted > 0, "the glyph left no pixel");
}

void TestCommonFunIconFont::glyphPixmap_emptyGlyphIsTransparent()
{
    const QImage image =
        CommonFun::iconGlyphPixmap(QString(), Qt::black, QSize(16, 16), 12).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(16, 16));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestCommonFunIconFont::productTitle()
{
    const QString iniPath = getVersionIniPath();
    QFile::remove(iniPath);
    QCOMPARE(CommonFun::getProductTitle(), QStringLiteral("peltoShowName"));

    QVERIFY(QDir().mkpath(QFileInfo(iniPath).absolutePath()));
    {
        QSettings settings(iniPath, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        settings.setValue(QStringLiteral("/ThisVersion/title"), QStringLiteral("泽玛即时通讯 Ω"));
    }
    QCOMPARE(CommonFun::getProductTitle(), QStringLiteral("泽玛即时通讯 Ω"));
    {
        QSettings settings(iniPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("/ThisVersion/title"), QString());
    }
    QCOMPARE(CommonFun::getProductTitle(), QStringLiteral("peltoShowName"));
    QFile::remove(iniPath);
}

void TestCommonFunIconFont::clientVersion()
{
    QCOMPARE(CommonFun::getClientVersion(), QStringLiteral("5.44.3.0"));
}

void TestCommonFunIconFont::languageCodeForLocale_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("code");

    QTest::newRow("Chinese, China") << int(QLocale::Chinese) << int(QLocale::China) << QStringLiteral("zh_CN");
    QTest::newRow("Chinese, Taiwan") << int(QLocale::Chinese) << int(QLocale::Taiwan) << QStringLiteral("zh_TW");
    QTest::newRow("Chinese, Hong Kong") << int(QLocale::Chinese) << int(QLocale::HongKong) << QStringLiteral("zh_TW");
    QTest::newRow("Chinese, Singapore") << int(QLocale::Chinese) << int(QLocale::Singapore) << QStringLiteral("zh_CN");
    QTest::newRow("English, United Kingdom") << int(QLocale::English) << int(QLocale::UnitedKingdom) << QStringLiteral("zh_CN");
    QTest::newRow("English, Taiwan") << int(QLocale::English) << int(QLocale::Taiwan) << QStringLiteral("zh_CN");
    QTest::newRow("Japanese, Japan") << int(QLocale::Japanese) << int(QLocale::Japan) << QStringLiteral("zh_CN");
    QTest::newRow("German, Germany") << int(QLocale::German) << int(QLocale::Germany) << QStringLiteral("zh_CN");
    QTest::newRow("C locale") << int(QLocale::C) << int(QLocale::AnyCountry) << QStringLiteral("zh_CN");
    QTest::newRow("the numbers of the table") << 25 << 208 << QStringLiteral("zh_TW");
}

void TestCommonFunIconFont::languageCodeForLocale()
{
    QFETCH(int, language);
    QFETCH(int, country);
    QFETCH(QString, code);
    QCOMPARE(CommonFun::languageCodeForLocale(language, country), code);
}

FRIENDMGR_TEST_MAIN(TestCommonFunIconFont)
#include "tst_commonfuniconfont.moc"
