/*
 * Exercises the CommonFun functions that write, name or convert picture files, against real files
 * in a temporary folder. Each test starts with a new folder, a new host context pointing at
 * m_config, an emptied cloud icon cache and a fake icon source; cleanup() takes these down again.
 * The fake records what it is asked for, so tests can tell an answer from the cache from one by
 * the platform. Paths returned by the functions are compared as exact text and then checked on
 * disk.
 */
#include "common/CommonFun.h"
#include "env/UserConfig.h"
#include "tests/support/FakeFileIconSource.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

// The trailing slash is part of the contract: tests append file names directly, and the folder
// icon request is compared with this exact text.
QString cloudIcons()
{
    return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absoluteFilePath()
        + QStringLiteral("/CloudIcon/");
}

// A complete 4 x 4 picture encoded in memory, so Qt can decode it. The tests set it against the
// broken samples below, where nothing but the first bytes hints at the type.
QByteArray pngBytes()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Starts like the format but does not decode.
QByteArray brokenPng() { return QByteArray::fromHex("89504E470D0A1A0A") + QByteArray(40, 'x'); }
QByteArray brokenJpeg() { return QByteArray::fromHex("FFD8FFE000104A464946") + QByteArray(40, 'y'); }

// A short write counts as failure too, so QVERIFY around this stops a test before it works on a
// half-written file. The file is closed when the function returns.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty. Comparing the result with non-empty content
// therefore also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCommonFunPictureFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHostContext> m_host;
    UserConfig m_config;
    FakeFileIconSource m_icons;

    QString path(const QString &name) const { return m_dir->filePath(name); }

private slots:
    // Builds the state each test relies on. The folder must come first, since all configured paths
    // are derived from it, and the design folder is created here because the tests put files into
    // it directly.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_host = std::make_unique<TestHostContext>();
        m_config = UserConfig();
        m_config.msgFolder = m_dir->filePath(QStringLiteral("msg"));
        m_config.account = QStringLiteral("u1");
        m_config.userFolder = m_config.msgFolder + QStringLiteral("/u1");
        m_config.designHeadImageFolder = m_config.userFolder + QStringLiteral("/designHeadImage/");
        QDir().mkpath(m_config.designHeadImageFolder);
        // The context receives a pointer to m_config, so the member has to stay alive as long as
        // the host does; cleanup() drops the host while m_config still exists.
        m_host->context().setUserFolders(&m_config);

        // Icons left by an earlier test would be served from the cache, and the expected single
        // request to the fake would not happen.
        QDir(cloudIcons()).removeRecursively();
        m_icons = FakeFileIconSource();
        // Any suffix gets a green icon and any path a blue one, so every request in these tests
        // finds an icon unless a test changes the fake.
        m_icons.anySuffix = FakeFileIconSource::solidIcon(Qt::green);
        m_icons.anyPath = FakeFileIconSource::solidIcon(Qt::blue);
        FileIconSource::setForTest(&m_icons);
    }

    void cleanup()
    {
        // Unregisters the fake before anything else is torn down, so no later code reaches it
        // through the global hook.
        FileIconSource::setForTest(nullptr);
        m_host.reset();
        m_dir.reset();
    }

    void cloudIcon_cachedPerSuffixAndSize_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("big");
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<QString>("iconFile");
        QTest::addColumn<int>("size");
        QTest::newRow("small docx") << "report.docx" << false << false << "docx.png" << 16;
        // The big variant is kept apart by a "B" after the suffix: "docx.png" holds 16 pixels,
        // "docxB.png" 48. With one shared name, whichever size was asked for first would answer
        // for both.
        QTest::newRow("big docx") << "report.docx" << true << false << "docxB.png" << 48;
        QTest::newRow("case kept") << "Doc.PDF" << false << false << "PDF.png" << 16;
        QTest::newRow("no suffix") << "README" << false << false << "unknown.png" << 16;
        QTest::newRow("big no suffix") << "README" << true << false << "unknownB.png" << 48;
        QTest::newRow("small folder") << "anything" << false << true << "folder.png" << 16;
        QTest::newRow("big folder") << "anything" << true << true << "folderB.png" << 48;
        // The suffix is taken from the whole text: what follows the last dot is "/evil", which is
        // then reduced to "evil". Cutting to the leaf first would leave no dot and give
        // "unknown.png".
        QTest::newRow("path in the name") << "x.y/../../../evil" << false << false << "evil.png" << 16;
    }

    void cloudIcon_cachedPerSuffixAndSize()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, big);
        QFETCH(bool, isFolder);
        QFETCH(QString, iconFile);
        QFETCH(int, size);

        QCOMPARE(CommonFun::getCloudFileIcon(fileName, big, isFolder).size(), QSize(size, size));
        // Only the icon file lands in the cache: no file named after the listing.
        QCOMPARE(QDir(cloudIcons()).entryList(QDir::Files | QDir::Hidden), QStringList{iconFile});
        QCOMPARE(QImage(cloudIcons() + iconFile).size(), QSize(size, size));
        // Suffix and path requests are added up because folder rows ask by path while file rows
        // ask by suffix.
        const int asked = m_icons.suffixRequests.size() + m_icons.pathRequests.size();
        QCOMPARE(asked, 1);

        // The second, identical call must be answered by the cached file, so the number of
        // requests stays at one.
        QCOMPARE(CommonFun::getCloudFileIcon(fileName, big, isFolder).size(), QSize(size, size));
        QCOMPARE(m_icons.suffixRequests.size() + m_icons.pathRequests.size(), asked);
    }

    void cloudIcon_folderUsesTheCacheFolderItself()
    {
        // There is no real folder behind a cloud listing entry, so the platform is asked for the
        // icon of the cache folder, which stands for any folder.
        CommonFun::getCloudFileIcon(QStringLiteral("dir"), false, true);
        QCOMPARE(m_icons.pathRequests, QStringList{cloudIcons()});
    }

    // The file is named after the part of the id before "@". One user keeps one design, so a
    // successful save removes the same user's files with other endings.
    void designHeadImage_replacesTheOtherEndings()
    {
        const QString folder = m_config.designHeadImageFolder;
        QVERIFY(writeFile(folder + "u1.jpg", "old jpg"));
        QVERIFY(writeFile(folder + "u1.jpeg", "old jpeg"));
        // The other user's file guards against a clean-up that matches too widely and deletes by
        // ending alone.
        QVERIFY(writeFile(folder + "u2.jpg", "someone else"));
        QPixmap pixmap(100, 60);
        pixmap.fill(Qt::red);

        const QString written = CommonFun::saveDesignHeadImage(QString(), QStringLiteral("u1@im.example.test"), pixmap,
                                                               QSize(40, 40), QStringLiteral("png"));
        QCOMPARE(written, folder + "u1.png");
        // The 100 x 60 source comes out as exactly 40 x 40, so its proportions are not kept.
        QCOMPARE(QImage(written).size(), QSize(40, 40));
        QVERIFY(!QFileInfo::exists(folder + "u1.jpg"));
        QVERIFY(!QFileInfo::exists(folder + "u1.jpeg"));
        QVERIFY(QFileInfo::exists(folder + "u2.jpg"));

        // Saving again keeps the new file itself.
        QCOMPARE(CommonFun::saveDesignHeadImage(QString(), QStringLiteral("u1"), pixmap, QSize(20, 20), QStringLiteral("png")), written);
        // The new size proves that the file was written again. The removal of other endings has to
        // skip the ending just saved, or it would delete its own result.
        QCOMPARE(QImage(written).size(), QSize(20, 20));
    }

    // A save that fails leaves the user's older design where it is.
    void designHeadImage_failedSaveKeepsTheOldDesign()
    {
        const QString folder = m_config.designHeadImageFolder;
        QVERIFY(writeFile(folder + "u1.jpg", "old jpg"));
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::red);
        const QString written = CommonFun::saveDesignHeadImage(QString(), QStringLiteral("u1@x"), pixmap, QSize(10, 10),
                                                               QStringLiteral("nosuchformat"));
        // The path comes back even though nothing was written, so a non-empty result does not tell
        // a caller that the save worked.
        QCOMPARE(written, folder + "u1.nosuchformat");
        QVERIFY(!QFileInfo::exists(written));
        QCOMPARE(readFile(folder + "u1.jpg"), QByteArray("old jpg"));
    }

    // The id is cut at "@" first, giving "../../evil", and then reduced to its leaf "evil". For
    // "..@x" no usable leaf is left, and the result is empty instead of a path to the folder.
    void designHeadImage_namesFromOutsideStayInTheFolder()
    {
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::red);
        const QString written = CommonFun::saveDesignHeadImage(QString(), QStringLiteral("../../evil@x"), pixmap,
                                                               QSize(10, 10), QStringLiteral("png"));
        QCOMPARE(written, m_config.designHeadImageFolder + "evil.png");
        QVERIFY(QFileInfo::exists(written));
        QVERIFY(CommonFun::saveDesignHeadImage(QString(), QStringLiteral("..@x"), pixmap, QSize(10, 10), QStringLiteral("png")).isEmpty());
    }

    void designHeadImage_withoutConfiguration()
    {
        // Without user folders there is no place to save to, so the function has to return an
        // empty path and not use the null configuration.
        m_host->context().setUserFolders(nullptr);
        QPixmap pixmap(10, 10);
        QVERIFY(CommonFun::saveDesignHeadImage(QString(), QStringLiteral("u1@x"), pixmap, QSize(10, 10), QStringLiteral("png")).isEmpty());
    }

    // The rows fix the order of decisions: a picture Qt can read keeps its suffix, else the first
    // bytes decide, and if these are unknown the suffix is used after all.
    void imageFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // The content is PNG, yet the answer is "jpg": as long as Qt decodes the file, a wrong
        // suffix is left standing.
        QTest::newRow("png named jpg that Qt reads") << "x.jpg" << pngBytes() << "jpg";
        QTest::newRow("broken jpeg named jpeg") << "x.jpeg" << brokenJpeg() << "jpeg";
        // "jpeg" and "JPEG" both count as right for JPEG content and come back as written. The
        // spelling "jpg" is given when the suffix contradicts the bytes, as in the row for
        // "x.png".
        QTest::newRow("broken jpeg named JPEG") << "x.JPEG" << brokenJpeg() << "JPEG";
        QTest::newRow("broken png named gif") << "x.gif" << brokenPng() << "png";
        QTest::newRow("broken jpeg named png") << "x.png" << brokenJpeg() << "jpg";
        QTest::newRow("bitmap header") << "x.dat" << QByteArray("BMxxxxxxxx") << "bmp";
        QTest::newRow("gif header") << "x.dat" << QByteArray("GIF89axxxx") << "gif";
        QTest::newRow("unknown bytes, no suffix") << "noext" << QByteArray("hello world") << "";
        QTest::newRow("unknown bytes keep the suffix") << "x.tiff" << QByteArray("hello world") << "tiff";
        // Two bytes are too few to be judged, although they match the start of the bitmap row
        // above, so the suffix answers.
        QTest::newRow("too short") << "x.webp" << QByteArray("BM") << "webp";
    }

    void imageFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QVERIFY(writeFile(path(name), bytes));
        QCOMPARE(CommonFun::getImageFormat(path(name)), expected);
    }

    void imageFormat_missingFileGivesItsSuffix()
    {
        QCOMPARE(CommonFun::getImageFormat(path(QStringLiteral("gone.bmp"))), QStringLiteral("bmp"));
    }

    // The path is passed by reference: on success the function returns true, and the variable
    // names the renamed file. The bytes stay as they were, which shows a rename and not a
    // conversion.
    void fixSuffix_renamesToTheRealType()
    {
        const QString jpg = path(QStringLiteral("pic.jpg"));
        QVERIFY(writeFile(jpg, brokenPng()));
        QString fixed = jpg;
        QVERIFY(CommonFun::fixImageSuffix(fixed));
        QCOMPARE(fixed, path(QStringLiteral("pic.png")));
        QVERIFY(!QFileInfo::exists(jpg));
        QCOMPARE(readFile(fixed), brokenPng());
    }

    // When "pic.png" is already there, it is neither overwritten nor is the source removed. The
    // call still returns true and points the caller at the existing file, whose content may differ
    // from the source.
    void fixSuffix_existingTargetOnlyChangesThePath()
    {
        const QString jpg = path(QStringLiteral("pic.jpg"));
        const QString png = path(QStringLiteral("pic.png"));
        QVERIFY(writeFile(jpg, brokenPng()));
        QVERIFY(writeFile(png, "already here"));
        QString fixed = jpg;
        QVERIFY(CommonFun::fixImageSuffix(fixed));
        QCOMPARE(fixed, png);
        QCOMPARE(readFile(jpg), brokenPng());
        QCOMPARE(readFile(png), QByteArray("already here"));
    }

    // In all these rows the function returns false and leaves both path and content alone, either
    // because the suffix fits, or because nothing better is known, or because there is no suffix
    // to replace.
    void fixSuffix_leavesAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("readable picture") << "ok.jpg" << pngBytes();
        QTest::newRow("jpeg named jpeg") << "x.jpeg" << brokenJpeg();
        QTest::newRow("right suffix, broken") << "x.png" << brokenPng();
        QTest::newRow("unknown bytes, same suffix") << "x.PNG" << QByteArray("garbage bytes");
        QTest::newRow("no suffix at all") << "picture" << brokenPng();
        // The last dot of the whole path belongs to the folder. Replacing everything after it
        // would turn "dir.d/picture" into "dir.png".
        QTest::newRow("dot only in the folder") << "dir.d/picture" << brokenPng();
    }

    void fixSuffix_leavesAlone()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        // Needed for the row with a sub-folder, since opening a file for writing does not create
        // its folder.
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QVERIFY(writeFile(path(name), bytes));
        QString fixed = path(name);
        QVERIFY(!CommonFun::fixImageSuffix(fixed));
        QCOMPARE(fixed, path(name));
        QCOMPARE(readFile(fixed), bytes);
    }

    void fixSuffix_unreadableGivesTheDefaultHead_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << false;
        QTest::newRow("empty") << true;
    }

    void fixSuffix_unreadableGivesTheDefaultHead()
    {
        QFETCH(bool, exists);
        QString fixed = path(QStringLiteral("head.jpg"));
        if (exists)
            QVERIFY(writeFile(fixed, QByteArray()));
        QVERIFY(!CommonFun::fixImageSuffix(fixed));
        // False does not mean that the path is unchanged: for a missing or empty file it is
        // replaced by the default head picture, so callers can go on to show it.
        QCOMPARE(fixed, QStringLiteral("Resources/images/FriendDetail/defaultHead.png"));
    }

    // Black parts of the mask keep the picture, white parts cut it away.
    void topicMask()
    {
        // The mask is found by a path relative to the current folder, so the test has to move into
        // its temporary folder, where it puts a mask of its own.
        const QString previous = QDir::currentPath();
        QDir().mkpath(path(QStringLiteral("Resources/images/Dynamic")));
        QImage mask(50, 50, QImage::Format_RGB32);
        mask.fill(Qt::white);
        // Left half black, right half white: the edge at 25 of 50 falls on 10 of 20 in the result,
        // so column 4 must stay and column 16 must vanish.
        QPainter(&mask).fillRect(0, 0, 25, 50, Qt::black);
        QVERIFY(mask.save(path(QStringLiteral("Resources/images/Dynamic/topic_mask.png"))));
        QImage picture(80, 80, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path(QStringLiteral("topic.png"))));

        QDir::setCurrent(m_dir->path());
        const QImage result = CommonFun::getTopicMaskedPixmap(path(QStringLiteral("topic.png")), 20).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage missing = CommonFun::getTopicMaskedPixmap(path(QStringLiteral("none.png")), 20).toImage();
        // Restored before the first check, because a failing QCOMPARE leaves the slot at once and
        // later tests would run in a folder that is about to be deleted.
        QDir::setCurrent(previous);

        QCOMPARE(result.size(), QSize(20, 20));
        QCOMPARE(qAlpha(result.pixel(4, 10)), 255);
        QCOMPARE(qRed(result.pixel(4, 10)), 255);
        QCOMPARE(qAlpha(result.pixel(16, 10)), 0);
        QVERIFY(missing.isNull());
    }

    // With an empty sub-folder name the function just names the base; with a usable one it also
    // creates the folder. The check that the base is missing must therefore come before the first
    // call with a name.
    void picRecDir()
    {
        const QString base = QFileInfo(m_config.userFolder).absoluteFilePath() + QStringLiteral("/picRec/");
        QCOMPARE(CommonFun::getPicRecDir(QString()), base);
        QVERIFY(!QFileInfo::exists(base));

        QCOMPARE(CommonFun::getPicRecDir(QStringLiteral("202006")), base + "202006/");
        QVERIFY(QFileInfo(base + "202006").isDir());

        // A name from outside stays one level below the folder.
        QCOMPARE(CommonFun::getPicRecDir(QStringLiteral("../../evil")), base + "evil/");
        QVERIFY(QFileInfo(base + "evil").isDir());
        QVERIFY(CommonFun::getPicRecDir(QStringLiteral("..")).isEmpty());
    }

    // The relative form climbs out of one folder and names the user folder again: "../u1/picRec/".
    // A sub-folder is reduced to its leaf, so "a/../../m2" ends as "m2", and ".." gives an empty
    // text.
    void relativePicRecDir_data()
    {
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no sub-folder") << "" << "../u1/picRec/";
        QTest::newRow("month") << "m1" << "../u1/picRec/m1/";
        QTest::newRow("path from outside") << "a/../../m2" << "../u1/picRec/m2/";
        QTest::newRow("unusable") << ".." << "";
    }

    void relativePicRecDir()
    {
        QFETCH(QString, sub);
        QFETCH(QString, expected);
        QCOMPARE(CommonFun::getRelativePicRecDir(sub), expected);
        // Unlike getPicRecDir(), the relative form must leave the disk untouched, even when a
        // sub-folder is given.
        QVERIFY(!QFileInfo::exists(m_config.userFolder + "/picRec"));
    }

    void picRecDirs_withoutConfiguration()
    {
        m_host->context().setUserFolders(nullptr);
        QVERIFY(CommonFun::getPicRecDir(QString()).isEmpty());
        QVERIFY(CommonFun::getPicRecDir(QStringLiteral("m1")).isEmpty());
        QVERIFY(CommonFun::getRelativePicRecDir(QStringLiteral("m1")).isEmpty());
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunPictureFiles)
#include "tst_commonfunpicturefiles.moc"
