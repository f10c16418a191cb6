// CommonFun's three file-type icon maps: one suffix classification, three
// icon folders, and "folder.png" for names without a suffix in two of them.
#include "common/CommonFun.h"

#include "tests/support/TestEnvironment.h"

// One table serves all three maps. A row holds bare icon names, and the test puts each map's
// folder in front, so a new suffix needs one row and is then checked in every map.
class TestCommonFunFileTypeIcons : public QObject
{
    Q_OBJECT

private slots:
    void iconMaps_data();
    void iconMaps();
};

void TestCommonFunFileTypeIcons::iconMaps_data()
{
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("icon");
    // The icon of the two maps that show a folder for names without a suffix.
    QTest::addColumn<QString>("iconOfListMaps");

    // Adds one row. Without listIcon the two list maps are expected to show the same icon as the
    // first map; only names without a suffix need to pass it. The test is for null, which is what
    // the default argument gives.
    const auto row = [](const char *name, const QString &path, const QString &type, const QString &icon,
                        const QString &listIcon = QString()) {
        QTest::newRow(name) << path << type << icon << (listIcon.isNull() ? icon : listIcon);
    };
    // Stands for a call without a type, where the suffix alone decides.
    const QString none;

    row("video mkv", QStringLiteral("a.mkv"), none, QStringLiteral("audio.png"));
    row("video mp4", QStringLiteral("clip.mp4"), none, QStringLiteral("audio.png"));
    // wav and alac are classed with the videos and get audio.png, while mp3 and flac get
    // music.png. The icon names alone would suggest otherwise.
    row("audio wav in the video class", QStringLiteral("a.wav"), none, QStringLiteral("audio.png"));
    row("audio alac in the video class", QStringLiteral("a.alac"), none, QStringLiteral("audio.png"));
    row("music mp3", QStringLiteral("song.mp3"), none, QStringLiteral("music.png"));
    row("music flac", QStringLiteral("song.flac"), none, QStringLiteral("music.png"));
    row("ppt", QStringLiteral("deck.pptx"), none, QStringLiteral("ppt.png"));
    row("word", QStringLiteral("letter.docx"), none, QStringLiteral("word.png"));
    row("excel", QStringLiteral("sheet.xls"), none, QStringLiteral("excel.png"));
    row("html", QStringLiteral("page.htm"), none, QStringLiteral("html.png"));
    // Suffixes are matched without regard to case, as the JPEG row shows as well.
    row("pdf upper case", QStringLiteral("Report.PDF"), none, QStringLiteral("pdf.png"));
    row("picture", QStringLiteral("photo.JPEG"), none, QStringLiteral("pic.png"));
    row("picture tif", QStringLiteral("scan.tif"), none, QStringLiteral("pic.png"));
    // Only the part behind the last dot is looked at: gz decides here, not tar.
    row("last suffix counts", QStringLiteral("archive.tar.gz"), none, QStringLiteral("zip.png"));
    row("zip 7z", QStringLiteral("x.7z"), none, QStringLiteral("zip.png"));
    row("one-letter z", QStringLiteral("x.z"), none, QStringLiteral("zip.png"));
    row("one-letter c", QStringLiteral("main.c"), none, QStringLiteral("txt.png"));
    row("one-letter h", QStringLiteral("main.h"), none, QStringLiteral("txt.png"));
    row("cpp", QStringLiteral("main.cpp"), none, QStringLiteral("txt.png"));
    row("visio", QStringLiteral("plan.vsdx"), none, QStringLiteral("visio.png"));
    row("exe", QStringLiteral("setup.exe"), none, QStringLiteral("bat.png"));
    row("bat", QStringLiteral("run.bat"), none, QStringLiteral("bat.png"));
    row("outlook", QStringLiteral("mail.pst"), none, QStringLiteral("outlook.png"));
    row("form", QStringLiteral("a.form"), none, QStringLiteral("form.png"));
    row("fdoc", QStringLiteral("a.fdoc"), none, QStringLiteral("fdoc.png"));
    // The known suffix TXT does not count because bak comes after it, so the icon is the one for
    // unknown files and not txt.png.
    row("unknown after the last dot", QStringLiteral("notes.TXT.bak"), none, QStringLiteral("unknow.png"));
    // A name that starts with its only dot has "gitignore" as its suffix. It is an unknown file
    // and not a folder, so the list maps show unknow.png too.
    row("dot file", QStringLiteral(".gitignore"), none, QStringLiteral("unknow.png"));
    row("no dot", QStringLiteral("Documents"), none, QStringLiteral("unknow.png"), QStringLiteral("folder.png"));
    // The dot must be looked for in the last part of the path only. Searching the whole path would
    // find "v2/file" as a suffix, and the list maps would no longer show a folder.
    row("dot only in a folder", QStringLiteral("C:/dir.v2/file"), none, QStringLiteral("unknow.png"), QStringLiteral("folder.png"));
    // An empty suffix counts as none, so the list maps show a folder.
    row("trailing dot", QStringLiteral("name."), none, QStringLiteral("unknow.png"), QStringLiteral("folder.png"));
    // The type htmlpkg overrides the suffix, in any case of letters. It is also tested before the
    // missing suffix, so "bundle" gets html.png in all three maps and not folder.png.
    row("htmlpkg", QStringLiteral("a.doc"), QStringLiteral("htmlpkg"), QStringLiteral("html.png"));
    row("htmlpkg any case", QStringLiteral("a.zip"), QStringLiteral("HtmlPKG"), QStringLiteral("html.png"));
    row("htmlpkg before the folder test", QStringLiteral("bundle"), QStringLiteral("htmlpkg"), QStringLiteral("html.png"));
    // Types other than htmlpkg leave the decision to the suffix.
    row("other type ignored", QStringLiteral("a.pdf"), QStringLiteral("file"), QStringLiteral("pdf.png"));
}

void TestCommonFunFileTypeIcons::iconMaps()
{
    QFETCH(QString, filePath);
    QFETCH(QString, type);
    QFETCH(QString, icon);
    QFETCH(QString, iconOfListMaps);
    // The first map differs in two ways: its folder starts with "Resources/", and it has no folder
    // icon, so it is compared with icon and the other two with iconOfListMaps.
    QCOMPARE(CommonFun::getMucOnlineDocFileTypeIcon(filePath, type), QStringLiteral("Resources/images/mucOnlineDoc/") + icon);
    QCOMPARE(CommonFun::getFileTypeIcon(filePath, type), QStringLiteral("images/icon/") + iconOfListMaps);
    QCOMPARE(CommonFun::getWdFileTypeIcon(filePath, type), QStringLiteral("images/wd/") + iconOfListMaps);
}

FRIENDMGR_TEST_MAIN(TestCommonFunFileTypeIcons)
#include "tst_commonfunfiletypeicons.moc"
