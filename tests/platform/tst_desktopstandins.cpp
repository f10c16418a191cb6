/*
 * Checks screen lookup, system version, file icons and window access through the calls the program
 * uses. Screens and the product name are compared with Qt's own answers, while icons and windows
 * are checked for sensible results on unknown or missing input. The replaced screen applies to the
 * whole process, so the test that sets it also removes it before it ends.
 */
#include "platform/DesktopScreens.h"
#include "platform/FileIconSource.h"
#include "platform/OsVersion.h"
#include "platform/WindowSystem.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>

class TestDesktopStandIns : public QObject
{
    Q_OBJECT

private slots:
    void screensComeFromTheApplication()
    {
        const DesktopScreens::Screen primary = DesktopScreens::primary();
        QVERIFY(primary.isValid());
        QCOMPARE(primary.screen, QGuiApplication::primaryScreen());
        QCOMPARE(primary.geometry, QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(primary.availableGeometry, QGuiApplication::primaryScreen()->availableGeometry());
        // Holds as long as the cursor is on the primary screen, which is a given with a single
        // screen.
        QCOMPARE(DesktopScreens::underCursor().number, primary.number);
    }

    void testScreenReplacesAndRestores()
    {
        DesktopScreens::Screen fake;
        fake.number = 3;
        fake.geometry = QRect(0, 0, 1920, 1080);
        fake.availableGeometry = QRect(0, 0, 1920, 1040);
        DesktopScreens::setScreenForTest(fake);
        QCOMPARE(DesktopScreens::primary().availableGeometry, fake.availableGeometry);
        QCOMPARE(DesktopScreens::underCursor().number, 3);
        // A default-constructed Screen ends the replacement; without this call later tests would
        // still get screen 3.
        DesktopScreens::setScreenForTest(DesktopScreens::Screen());
        QCOMPARE(DesktopScreens::primary().screen, QGuiApplication::primaryScreen());
    }

    void osVersion()
    {
        QCOMPARE(OsVersion::productName(), QSysInfo::prettyProductName());
        QVERIFY(OsVersion::systemBitness() == 32 || OsVersion::systemBitness() == 64);
        // Qt reports the processor of the running machine here, not the one the program was built
        // for.
        if (QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64"))
            QCOMPARE(OsVersion::systemBitness(), 64);
    }

    // Types are asked for by suffix alone: nothing is written anywhere.
    void suffixIconsMakeNoFiles()
    {
        QTemporaryDir dir;
        QTemporaryDir temp;
        const QByteArray previousTemp = qgetenv("TMPDIR");
        // On Unix, Qt takes its temporary folder from TMPDIR, so a temporary file made for an icon
        // would turn up in this empty folder.
        qputenv("TMPDIR", temp.path().toUtf8());
        const FileIconSource &source = FileIconSource::instance();
        // An empty and an unknown suffix must still give an icon.
        for (const QString &suffix : {QStringLiteral("docx"), QStringLiteral("pdf"), QString(), QStringLiteral("zz9")})
            QVERIFY2(!source.iconForSuffix(suffix).isNull(), qPrintable(suffix));
        QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        qputenv("TMPDIR", previousTemp);
        // A path has to exist, unlike a suffix: the missing docx gives no icon, though the suffix
        // docx does.
        QVERIFY(source.iconForPath(dir.filePath(QStringLiteral("missing.docx"))).isNull());
        QVERIFY(!source.iconForPath(dir.path()).isNull());
    }

    void windowSystemFindsNoForeignWindow()
    {
        WindowSystem &windows = WindowSystem::instance();
        QVERIFY(windows.topLevelWindows().isEmpty());
        QCOMPARE(windows.findWindowByTitle(QStringLiteral("Anything")), WindowHandle(0));
        // Handle 0 stands for no window, so size and move must report failure.
        QVERIFY(!windows.windowSize(0).isValid());
        QVERIFY(!windows.moveWindow(0, nullptr, QPoint(1, 1)));
    }
};

FRIENDMGR_TEST_MAIN(TestDesktopStandIns)
#include "tst_desktopstandins.moc"
