/*
 * Feeds HTML message bodies to the two CommonFun scanners for picture tags. One collects a map
 * from picture name to its server details and looks up a missing sequence number in the message
 * tables; the other lists the local files that the tags point to. Fake tables are installed before
 * each test and record their calls, so tests can see which table was asked, and for what. Many
 * bodies carry hostile or broken values, since a message is written by somebody else.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "common/CommonFun.h"
#include "env/UserConfig.h"
#include "records/MsgPictureInfo.h"
#include "tests/common/FakeMessageTables.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// The scanners read only what stands between the body tags, so test tags have to be wrapped like
// this to be found.
QString body(const QString &inner)
{
    return QStringLiteral("<html><head></head><body><p>") + inner + QStringLiteral("</p></body></html>");
}

} // namespace

class TestCommonFunPictureTags : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_data;
    std::unique_ptr<TestHostContext> m_host;
    UserConfig m_config;
    QString m_msgFolder;

private slots:
    // Absolute paths, the account and the user folder all hang on m_msgFolder, so "../u1/..." in a
    // tag leads back to this user's folder. New tables are installed each time because tests count
    // the calls made.
    void init()
    {
        m_msgFolder = m_data.path() + QStringLiteral("/msg");
        m_config.msgFolder = m_msgFolder;
        m_config.account = QStringLiteral("u1");
        m_config.userFolder = m_msgFolder + QStringLiteral("/u1");
        m_host = std::make_unique<TestHostContext>();
        m_host->context().setUserFolders(&m_config);
        fake::installMessageTables();
    }
    void cleanup()
    {
        m_host.reset();
        // Takes the fake tables out again, so that no lookup reaches them between tests.
        MessageRowLookup::install(nullptr, nullptr);
    }

    // The tag brings its own sequence, so neither table may be asked. The key is the name
    // attribute, and subdir stays empty because the source has no folder to take it from.
    void infoMap_fullTag_needsNoLookup()
    {
        const QString html = body(QStringLiteral(
            "<img src=\"a.jpg\" name=\"a.jpg\" fileid=\"F1\" sequence=\"12\" trueheight=\"30\" truewidth=\"40\"/>"));
        const QMap<QString, MsgPictureInfo> map = CommonFun::getPictureInfoMap(html, QStringLiteral("anyone"), {}, {});
        QCOMPARE(map.size(), 1);
        const MsgPictureInfo info = map.value(QStringLiteral("a.jpg"));
        QCOMPARE(info.fileid, QStringLiteral("F1"));
        QCOMPARE(info.sequence, QStringLiteral("12"));
        QCOMPARE(info.trueheight, QStringLiteral("30"));
        QCOMPARE(info.truewidth, QStringLiteral("40"));
        QCOMPARE(info.subdir, QString());
        QVERIFY(fake::chatTable().calls.isEmpty());
        QVERIFY(fake::agentTable().calls.isEmpty());
    }

    void infoMap_names_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("subdir");
        // A file URL becomes a local path, and a name without a suffix gets ".jpg". On Windows the
        // slash before the drive letter is dropped too, hence the two expected keys.
        QTest::newRow("windows file url without suffix")
            << "<img src=\"x\" name=\"file:///C:/x/pic\" fileid=\"F\" sequence=\"1\"/>"
#ifdef Q_OS_WIN
            << "C:/x/pic.jpg"
#else
            << "/C:/x/pic.jpg"
#endif
            << "";
        QTest::newRow("local file url") << "<img src=\"x\" name=\"file:///home/u/p.png\" fileid=\"F\" sequence=\"1\"/>"
#ifdef Q_OS_WIN
                                        << "home/u/p.png"
#else
                                        << "/home/u/p.png"
#endif
                                        << "";
        // The folder between "picRec" and the file name in src becomes the subdir, here "2021".
        // With the file directly in "picRec", as in the next row, it stays empty.
        QTest::newRow("month folder from src")
            << "<img src=\"C:/d/u/picRec/2021/p.png\" name=\"p.png\" fileid=\"F\" sequence=\"1\"/>" << "p.png" << "2021";
        QTest::newRow("picRec itself") << "<img src=\"C:/d/u/picRec/p.png\" name=\"p.png\" fileid=\"F\" sequence=\"1\"/>"
                                       << "p.png" << "";
        QTest::newRow("subdir attribute wins")
            << "<img src=\"C:/d/u/picRec/2021/p.png\" subdir=\"m5\" name=\"p.png\" fileid=\"F\" sequence=\"1\"/>"
            << "p.png" << "m5";
        // The attribute comes from the sender and may end up in a path, so it is cut to its leaf:
        // "../../etc" becomes "etc".
        QTest::newRow("subdir from a peer is a plain name")
            << "<img src=\"a\" subdir=\"../../etc\" name=\"p.png\" fileid=\"F\" sequence=\"1\"/>" << "p.png" << "etc";
    }
    void infoMap_names()
    {
        QFETCH(QString, tag);
        QFETCH(QString, key);
        QFETCH(QString, subdir);
        const QMap<QString, MsgPictureInfo> map = CommonFun::getPictureInfoMap(body(tag), QStringLiteral("c"), {}, {});
        // Comparing all keys at once also proves that the tag gave exactly one entry.
        QCOMPARE(map.keys(), QStringList{key});
        QCOMPARE(map.value(key).subdir, subdir);
    }

    void infoMap_tagsThatAreNotFoundOrNotXml()
    {
        // Two attributes of the set are not enough.
        QVERIFY(CommonFun::getPictureInfoMap(body("<img src=\"a\" name=\"b.jpg\"/>"), "c", {}, {}).isEmpty());
        // Without "/>" the tag is no XML: an entry ".jpg" with empty fields.
        const QMap<QString, MsgPictureInfo> map =
            CommonFun::getPictureInfoMap(body("<img src=\"a\" name=\"b.jpg\" fileid=\"F\">"), "c", {}, {});
        QCOMPARE(map.keys(), QStringList{QStringLiteral(".jpg")});
        QCOMPARE(map.value(".jpg").fileid, QString());
        // Just one lookup in total: the tag that was not found asked for nothing, while the
        // unreadable one still asked, with an empty message id.
        QCOMPARE(fake::chatTable().calls.size(), 1);
        QCOMPARE(fake::chatTable().calls.first().second, QString());
        // Nothing outside the body counts.
        QVERIFY(CommonFun::getPictureInfoMap("<img src=\"a\" name=\"b\" fileid=\"c\"/>", "c", {}, {}).isEmpty());
    }

    // The chat id decides which table is asked: "room1" goes to the chat table and "KFCNL9_u1" to
    // the agent table. The key of a lookup is the pair of chat id and message id.
    void infoMap_missingSequence_isLookedUpInTheRightTable()
    {
        fake::chatTable().sequences.insert({QStringLiteral("room1"), QStringLiteral("m1")}, QStringLiteral("501"));
        fake::agentTable().sequences.insert({QStringLiteral("KFCNL9_u1"), QStringLiteral("m2")}, QStringLiteral("77"));
        const QString tag1 = QStringLiteral("<img src=\"a\" name=\"a.png\" fileid=\"F\" msgid=\"m1\"/>");
        const QString tag2 = QStringLiteral("<img src=\"b\" name=\"b.png\" fileid=\"G\" msgid=\"m2\"/>");
        QCOMPARE(CommonFun::getPictureInfoMap(body(tag1), QStringLiteral("room1"), {}, {}).value("a.png").sequence,
                 QStringLiteral("501"));
        QCOMPARE(CommonFun::getPictureInfoMap(body(tag2), QStringLiteral("KFCNL9_u1"), {}, {}).value("b.png").sequence,
                 QStringLiteral("77"));
        // Counted before the last lookup below, which goes through the function once more and
        // would change the numbers.
        QCOMPARE(fake::chatTable().calls.size(), 1);
        QCOMPARE(fake::agentTable().calls.size(), 1);
        QCOMPARE(fake::agentTable().calls.first(), qMakePair(QStringLiteral("KFCNL9_u1"), QStringLiteral("m2")));
        // No row: the sequence stays empty.
        QCOMPARE(CommonFun::getPictureInfoMap(body(tag1), QStringLiteral("other"), {}, {}).value("a.png").sequence,
                 QString());
    }

    void infoMap_withoutInstalledTables_givesAnEmptySequence()
    {
        // Replaces the tables that init() installed. The entry must still be built from the tag,
        // with just the sequence missing.
        MessageRowLookup::install(nullptr, nullptr);
        const QString tag = QStringLiteral("<img src=\"a\" name=\"a.png\" fileid=\"F\" msgid=\"m1\"/>");
        QCOMPARE(CommonFun::getPictureInfoMap(body(tag), QStringLiteral("room1"), {}, {}).value("a.png").fileid,
                 QStringLiteral("F"));
    }

    // The picture shown for a failed download is not a message picture and gets no entry. Of two
    // tags with the same name the later one wins, here "F2", because the name is the map key.
    void infoMap_retryPlaceholderAndDuplicates()
    {
        const QString html = body(QStringLiteral(
            "<img src=\"x\" name=\"Resources/downagain.png\" fileid=\"F0\" sequence=\"1\"/>"
            "<img src=\"x\" name=\"same.png\" fileid=\"F1\" sequence=\"1\"/>"
            "<img src=\"x\" name=\"same.png\" fileid=\"F2\" sequence=\"2\"/>"));
        const QMap<QString, MsgPictureInfo> map = CommonFun::getPictureInfoMap(html, "c", {}, {});
        QCOMPARE(map.keys(), QStringList{QStringLiteral("same.png")});
        QCOMPARE(map.value("same.png").fileid, QStringLiteral("F2"));
    }

    // Results keep the order of the tags and their repeats, unlike the map: "a.png" is listed
    // twice. The placeholder "failed.png" is left out. None of these files exists, so a missing
    // file alone is no reason to drop a path.
    void localPaths_resolveAndFilter()
    {
        const QString user = QDir(m_msgFolder).absolutePath() + QStringLiteral("/u1");
        const QString html = body(QStringLiteral(
            "<img src=\"../u1/picRec/a.png\" type=\"t\" style=\"s\"/>"
            "<img src=\"file://%1/picRec/m1/b.png\" type=\"t\" style=\"s\"/>"
            "<img src=\"../u1/picRec/failed.png\" type=\"t\" style=\"s\"/>"
            "<img src=\"../u1/picDingMsg/c.png\" type=\"t\" style=\"s\"/>"
            "<img src=\"../u1/picRec/a.png\" type=\"t\" style=\"s\"/>").arg(user));
        QCOMPARE(CommonFun::getLocalPicturePaths(html, {}, {}, true),
                 QStringList({user + "/picRec/a.png", user + "/picRec/m1/b.png", user + "/picDingMsg/c.png",
                              user + "/picRec/a.png"}));
    }

    // The last argument decides about emoticons: the same tag gives one path with true and none
    // with false. They lie under the program's current folder, outside the user folder, and so
    // need to be allowed separately.
    void localPaths_emoticons()
    {
        const QString emotion = QDir::current().absoluteFilePath(QStringLiteral("Resources/Emotion/emoji/1.png"));
        const QString html = body(QStringLiteral("<img src=\"%1\" type=\"t\" style=\"s\"/>").arg(CommonFun::toFileUrl(emotion)));
        QCOMPARE(CommonFun::getLocalPicturePaths(html, {}, {}, true), QStringList{emotion});
        QCOMPARE(CommonFun::getLocalPicturePaths(html, {}, {}, false), QStringList());
    }

    void localPaths_neverLeaveThePictureFolders_data()
    {
        QTest::addColumn<QString>("src");
        QTest::newRow("file url elsewhere") << "file:///etc/passwd";
        QTest::newRow("relative climbing out") << "../../../../../etc/passwd";
        // Starts with an allowed folder but climbs out: three steps up from "msg/u1/picRec" reach
        // the folder above "msg". The path has to be cleaned before it is compared, or its prefix
        // would pass.
        QTest::newRow("relative through the user folder") << "../u1/picRec/../../../secret.txt";
        // Stays inside the message folder, yet belongs to another user, so the limit is the
        // current user's folders and not the message folder as a whole.
        QTest::newRow("another account") << "../u2/picRec/a.png";
        QTest::newRow("absolute path") << "/etc/hosts";
        QTest::newRow("windows path") << "C:/Users/x/secret.pdf";
    }
    void localPaths_neverLeaveThePictureFolders()
    {
        QFETCH(QString, src);
        const QString html = body(QStringLiteral("<img src=\"%1\" type=\"t\" style=\"s\"/>").arg(src));
        QCOMPARE(CommonFun::getLocalPicturePaths(html, {}, {}, true), QStringList());
    }

    // By its text the path lies in the picture folder; only following the link shows that it ends
    // outside. The target is a real file, so the link can be resolved and is not dropped just for
    // being broken.
    void localPaths_linkOutOfTheFolder_isDropped()
    {
        const QString picRec = QDir(m_msgFolder).absolutePath() + QStringLiteral("/u1/picRec");
        QVERIFY(QDir().mkpath(picRec));
        QFile outside(m_data.path() + QStringLiteral("/outside.txt"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();
        QVERIFY(QFile::link(outside.fileName(), picRec + QStringLiteral("/link.png")));
        const QString html = body(QStringLiteral("<img src=\"../u1/picRec/link.png\" type=\"t\" style=\"s\"/>"));
        QCOMPARE(CommonFun::getLocalPicturePaths(html, {}, {}, true), QStringList());
    }

    void localPaths_withoutConfiguration_dropRelativePaths()
    {
        // With no folder to resolve against, a relative path cannot be checked, so it is dropped
        // and not returned as it stands.
        m_host->context().setUserFolders(nullptr);
        const QString html = body(QStringLiteral("<img src=\"../u1/picRec/a.png\" type=\"t\" style=\"s\"/>"));
        QCOMPARE(CommonFun::getLocalPicturePaths(html, {}, {}, true), QStringList());
    }

    void largeBodies_areScannedInOneGo()
    {
        // A megabyte body without its closing tag, and one with many "<img"
        // starts before a single ">": neither search backtracks.
        const QString unclosed = QStringLiteral("<body>") + QString(1 << 20, QLatin1Char('x')) +
                                 QStringLiteral("<img src=\"a\" name=\"b\" fileid=\"c\"/>");
        // The tag itself is complete, but without the closing body tag there is no body, and the
        // result must be empty.
        QVERIFY(CommonFun::getPictureInfoMap(unclosed, "c", {}, {}).isEmpty());
        QString starts = QStringLiteral("<body>");
        // These starts carry no name or fileid and share one ">". They must not swallow the
        // complete tag behind them, which is the only one expected in the map.
        for (int i = 0; i < 100000; ++i)
            starts += QStringLiteral("<img src=x ");
        starts += QStringLiteral(">") + QStringLiteral("<img src=\"a\" name=\"b.png\" fileid=\"c\"/></body>");
        const QMap<QString, MsgPictureInfo> map = CommonFun::getPictureInfoMap(starts, "c", {}, {});
        QCOMPARE(map.keys(), QStringList{QStringLiteral("b.png")});
        QCOMPARE(CommonFun::getLocalPicturePaths(starts, {}, {}, true), QStringList());
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunPictureTags)
#include "tst_commonfunpicturetags.moc"
