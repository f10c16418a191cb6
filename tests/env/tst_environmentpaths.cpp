/*
 * Checks the folders, login names and keys that are chosen by the environment number of the
 * current HostContext, then image type detection and the emotion folders. A TestHostContext local
 * to a test supplies the environment and the signed-on user while it lives; tests without one see
 * the production values or an empty path. The keys file is a setting of the whole process, so
 * cleanup() puts it back after each test.
 */
#include "common/CommonFun.h"
#include "env/EnvironmentPaths.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestEnvironmentPaths : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole test object, so the tests use different file names in it; a
    // reused name could let one test read another's keys.
    QTemporaryDir m_dir;

    static QString documents() { return TestEnvironment::homeFolder() + QStringLiteral("/Documents"); }

    // Obviously fake keys: zeros, the group's digit, the key's letter.
    static QString fakeKey(char group, char key)
    {
        // Makes 32 characters, all lower-case hex digits for the groups and letters used here:
        // fakeKey('2', 'a') is 30 zeros and then "2a". Each key differs, so a mix-up of group or
        // letter is noticed.
        return QString(30, QLatin1Char('0')) + QLatin1Char(group) + QLatin1Char(key);
    }

private slots:
    void cleanup()
    {
        setEnvironmentKeysFile(QString());
    }

    void version()
    {
        QCOMPARE(getClientVersion(), QStringLiteral("5.44.3.0"));
    }

    void documentsFolder_isQtsDocumentsLocation()
    {
        QCOMPARE(getDocumentsPath(), documents());
        // Checked against the test's home folder and against Qt's own answer, so the tests below
        // can build their expected paths on documents().
        QCOMPARE(getDocumentsPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(!getDocumentsPath().endsWith(QLatin1Char('/')));
    }

    void documentsFolder_separatorsNormalised_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("backslashes") << "C:\\Users\\me\\Documents" << "C:/Users/me/Documents";
        // Backslashes turn into slashes first and pairs are then reduced to one, so a doubled
        // backslash also ends up as a single slash.
        QTest::newRow("doubled") << "C:\\\\Users//me" << "C:/Users/me";
        // Pairs are replaced in one pass: the first two slashes become one and the third remains,
        // so three give two.
        QTest::newRow("one pass") << "a///b" << "a//b";
        QTest::newRow("plain") << "/home/me/Documents" << "/home/me/Documents";
    }

    void documentsFolder_separatorsNormalised()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(normalizeDocumentsPath(input), expected);
    }

    void withoutHostContext_isProduction()
    {
        // A precondition: a context left over from another test would make the production values
        // below prove nothing.
        QVERIFY(!CommonFun::getHostContext());
        QCOMPARE(getUserDataRootPath(), documents() + QStringLiteral("/ZelmarIm"));
        QCOMPARE(getTgcCookieName(), QStringLiteral("IMTGC"));
    }

    void perEnvironmentNames_data()
    {
        QTest::addColumn<int>("environment");
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<QString>("filesFolder");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("idsCookie");
        QTest::addColumn<QString>("tgcCookie");
        // Numbers outside 1 to 3, such as -1 and 7, get the production names. 2 and 3 share their
        // header and cookies but have separate folders.
        QTest::newRow("-1") << -1 << "/ZelmarIm" << "/ZelmarImFiles" << "impassport.login.flag" << "im_ids_r_me" << "IMTGC";
        QTest::newRow("0 production") << 0 << "/ZelmarIm" << "/ZelmarImFiles" << "impassport.login.flag" << "im_ids_r_me" << "IMTGC";
        QTest::newRow("1 SIT") << 1 << "/ZelmarImSit" << "/ZelmarImFilesSit" << "impassport.sit.login.flag"
                               << "sit_im_ids_r_me" << "SIT_IMTGC";
        QTest::newRow("2 PRE") << 2 << "/ZelmarImPre" << "/ZelmarImFilesPre" << "impassport.prexg.login.flag"
                               << "prexg_im_ids_r_me" << "PREXG_IMTGC";
        QTest::newRow("3 PREXG") << 3 << "/ZelmarImPreXG" << "/ZelmarImFilesPreXG" << "impassport.prexg.login.flag"
                                 << "prexg_im_ids_r_me" << "PREXG_IMTGC";
        QTest::newRow("7") << 7 << "/ZelmarIm" << "/ZelmarImFiles" << "impassport.login.flag" << "im_ids_r_me" << "IMTGC";
    }

    void perEnvironmentNames()
    {
        QFETCH(int, environment);
        QFETCH(QString, dataFolder);
        QFETCH(QString, filesFolder);
        QFETCH(QString, header);
        QFETCH(QString, idsCookie);
        QFETCH(QString, tgcCookie);
        // Must stay alive through the comparisons, because the functions take the environment from
        // the current context when they are called.
        TestHostContext host;
        host.context().setEnvironment(environment);

        QCOMPARE(getUserDataRootPath(), documents() + dataFolder);
        QCOMPARE(getUserFilesRootPath(), documents() + filesFolder);
        QCOMPARE(getNewIMInfoIniPath(), documents() + dataFolder + QStringLiteral("/newIMInfo.ini"));
        QCOMPARE(getVersionIniPath(), documents() + dataFolder + QStringLiteral("/Version.ini"));
        QCOMPARE(getLoginFlagHeaderName(), header);
        QCOMPARE(getIdsRCookieName(), idsCookie);
        QCOMPARE(getTgcCookieName(), tgcCookie);
    }

    void environmentKeys_comeFromTheKeysFile_data()
    {
        QTest::addColumn<int>("environment");
        // The digit tells which section of the keys file must be read: '1' production, '2' sit,
        // '3' prexg. Environments 2 and 3 both use prexg.
        QTest::addColumn<char>("group");
        QTest::newRow("-1") << -1 << '1';
        QTest::newRow("0") << 0 << '1';
        QTest::newRow("1") << 1 << '2';
        QTest::newRow("2") << 2 << '3';
        QTest::newRow("3") << 3 << '3';
        QTest::newRow("7") << 7 << '1';
    }

    void environmentKeys_comeFromTheKeysFile()
    {
        QFETCH(int, environment);
        QFETCH(char, group);
        const QString file = m_dir.filePath(QStringLiteral("keys.ini"));
        {
            // The inner block makes QSettings write the file out in its destructor, before the
            // code under test opens it.
            QSettings keys(file, QSettings::IniFormat);
            const QList<QPair<QString, char>> groups{{"production", '1'}, {"sit", '2'}, {"prexg", '3'}};
            for (const auto &g : groups) {
                keys.setValue(g.first + QStringLiteral("/keyA"), fakeKey(g.second, 'a'));
                keys.setValue(g.first + QStringLiteral("/keyB"), fakeKey(g.second, 'b'));
                keys.setValue(g.first + QStringLiteral("/keyC"), fakeKey(g.second, 'c'));
            }
        }
        setEnvironmentKeysFile(file);
        TestHostContext host;
        host.context().setEnvironment(environment);
        QCOMPARE(getEnvironmentKeyA(), fakeKey(group, 'a'));
        QCOMPARE(getEnvironmentKeyB(), fakeKey(group, 'b'));
        QCOMPARE(getEnvironmentKeyC(), fakeKey(group, 'c'));
        setEnvironmentKeysFile(QString());
    }

    void environmentKeys_placeholdersAndMissingFileGiveNothing()
    {
        // With no file set, the keys are looked for beside the program.
        QCOMPARE(environmentKeysFile(), QCoreApplication::applicationDirPath() + QStringLiteral("/environmentkeys.ini"));
        setEnvironmentKeysFile(m_dir.filePath(QStringLiteral("missing.ini")));
        QVERIFY(getEnvironmentKeyA().isEmpty());

        const QString file = m_dir.filePath(QStringLiteral("placeholders.ini"));
        {
            QSettings keys(file, QSettings::IniFormat);
            // Each key fails differently: keyA has the wrong length and characters, keyB has 32
            // hex digits but in capitals, and keyC is absent. All three must give an empty string.
            // With no host context the production section is the one read.
            keys.setValue(QStringLiteral("production/keyA"), QStringLiteral("REPLACE_WITH_32_HEX_DIGITS"));
            keys.setValue(QStringLiteral("production/keyB"), QString(32, QLatin1Char('A')));  // not lowercase
        }
        setEnvironmentKeysFile(file);
        QVERIFY(getEnvironmentKeyA().isEmpty());
        QVERIFY(getEnvironmentKeyB().isEmpty());
        QVERIFY(getEnvironmentKeyC().isEmpty());
        setEnvironmentKeysFile(QString());
    }

    void imageType_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("type");
        // Starts like a GIF but is too short to be judged, so it gets 0, the same answer as for
        // unknown data.
        QTest::newRow("three bytes") << QByteArray("GIF") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("bmp") << QByteArray("BM\x12\x34\x56\x78", 6) << 1;
        // The explicit length matters: the data contains a zero byte, at which QByteArray would
        // otherwise stop.
        QTest::newRow("jfif") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10", 6) << 2;
        // Differs from the row above in the fourth byte, E1 and not E0, and that is enough to be
        // reported as unknown.
        QTest::newRow("jpeg exif") << QByteArray("\xFF\xD8\xFF\xE1\x00\x10", 6) << 0;
        QTest::newRow("gif") << QByteArray("GIF89a") << 3;
        QTest::newRow("png") << QByteArray("\x89PNG\r\n", 6) << 4;
        QTest::newRow("text") << QByteArray("hello") << 0;
    }

    void imageType()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, type);
        QCOMPARE(getImageTypeByHeader(data), type);
    }

    void designEmotionFolders()
    {
        // Supplies the user id that forms part of the emotion path.
        TestHostContext host;
        const QString base = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absoluteFilePath();
        const QString setFolder = base + QStringLiteral("/designEmotion/") + TestHostContext::userId() + QStringLiteral("/s/");
        QCOMPARE(getDesignEmotionPath(QStringLiteral("s")), setFolder);
        QVERIFY(QDir(setFolder).exists());  // created with its missing parents

        // Asking for a file's path also creates the subfolder it belongs in, as the check after
        // each call shows.
        QCOMPARE(getDesignEmotionBackgroundPath(QStringLiteral("s"), QStringLiteral("f.png")), setFolder + QStringLiteral("background/f.png"));
        QVERIFY(QDir(setFolder + QStringLiteral("background")).exists());
        QCOMPARE(getDesignEmotionCoverPath(QStringLiteral("s"), QStringLiteral("c.png")), setFolder + QStringLiteral("cover/c.png"));
        QVERIFY(QDir(setFolder + QStringLiteral("cover")).exists());
        QCOMPARE(getDesignEmotionDiagramPath(QStringLiteral("s"), QStringLiteral("d.png")), setFolder + QStringLiteral("diagram/d.png"));
        QVERIFY(QDir(setFolder + QStringLiteral("diagram")).exists());
    }

    void designEmotionFolders_outsideNamesStayInside()
    {
        TestHostContext host;
        const QString setFolder = getDesignEmotionPath(QStringLiteral("s"));
        // Only the last part of the given name is used, so "../../../evil.png" becomes "evil.png"
        // inside the background folder.
        QCOMPARE(getDesignEmotionBackgroundPath(QStringLiteral("s"), QStringLiteral("../../../evil.png")),
                 setFolder + QStringLiteral("background/evil.png"));
        QCOMPARE(getDesignEmotionPath(QStringLiteral("../../x")), getDesignEmotionPath(QStringLiteral("x")));
        // For ".." no usable last part is left, and the answer is an empty path, which callers
        // have to expect.
        QVERIFY(getDesignEmotionPath(QStringLiteral("..")).isEmpty());
        QVERIFY(getDesignEmotionCoverPath(QStringLiteral("s"), QStringLiteral("..")).isEmpty());

        // The user id becomes a folder name too, so it is held to the same rule as the set name.
        host.account().userId = QStringLiteral("..");
        QVERIFY(getDesignEmotionPath(QStringLiteral("s")).isEmpty());
    }

    void designEmotionFolders_needASignedOnUser()
    {
        // No TestHostContext exists here, so there is no user id; the result is empty and not a
        // path with that part left out.
        QVERIFY(getDesignEmotionPath(QStringLiteral("s")).isEmpty());
        QVERIFY(getDesignEmotionBackgroundPath(QStringLiteral("s"), QStringLiteral("f.png")).isEmpty());
    }
};

FRIENDMGR_TEST_MAIN(TestEnvironmentPaths)
#include "tst_environmentpaths.moc"
