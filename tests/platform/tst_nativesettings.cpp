/*
 * Stores values under registry-style paths and checks where they end up on disk. Each path is
 * mapped to a file below the user's configuration folder; a value written through one store must
 * be found by another opened with the same path.
 */
#include "platform/NativeSettings.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

class TestNativeSettings : public QObject
{
    Q_OBJECT

private slots:
    void registryPath_isKeptUnderTheConfigurationFolder()
    {
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders");
        const QString file = NativeSettings::storeFile(key);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
        QVERIFY2(file.startsWith(config + QLatin1Char('/')), qPrintable(file));
        QVERIFY(!QFileInfo(file).fileName().contains(QLatin1Char('\\')));
        {
            // The block destroys store before the file is looked for.
            const auto store = NativeSettings::open(key);
            store->setValue(QStringLiteral("Personal"), QStringLiteral("D:/Docs"));
        }
        QVERIFY(QFileInfo::exists(file));
        // Outside Windows a backslash is an ordinary character, so the raw key could become a file
        // in the working folder.
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + QLatin1Char('/') + key));
        QCOMPARE(NativeSettings::open(key)->value(QStringLiteral("Personal")).toString(), QStringLiteral("D:/Docs"));
    }

    void distinctPaths_haveDistinctStores()
    {
        // Simply replacing separators with an underscore would give all three paths the same
        // store.
        QVERIFY(NativeSettings::storeFile(QStringLiteral("a/b")) != NativeSettings::storeFile(QStringLiteral("a_b")));
        QVERIFY(NativeSettings::storeFile(QStringLiteral("a/b")) != NativeSettings::storeFile(QStringLiteral("a\\b")));
        const QString longPath = QString(400, QLatin1Char('k'));
        const QString file = NativeSettings::storeFile(longPath);
        QVERIFY(QFileInfo(file).fileName().size() < 100);
        // The shortened name must still depend on the last character.
        QVERIFY(file != NativeSettings::storeFile(longPath + QLatin1Char('2')));
    }
};

FRIENDMGR_TEST_MAIN(TestNativeSettings)
#include "tst_nativesettings.moc"
