/*
 * Loads user settings from ini fixtures and checks the resulting fields, the paths built from them
 * and what is left in the files. The order matters: a newIMInfo fixture is installed,
 * loadSaveFolderSettings() settles the message folder, and loadUserConfig() then builds the
 * account's paths below it and reads its newConfig.ini. Defaults are written back by a writer in
 * another thread, so the tests call flushWrites() before they look at a file. The last tests cover
 * head image paths and the check of image data.
 */
#include "common/CommonFun.h"
#include "env/CModifyConfigFile.h"
#include "env/EnvironmentPaths.h"
#include "env/UserConfig.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

class TestUserConfig : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole class, so the tests that load settings use account names of
    // their own and don't meet each other's files.
    QTemporaryDir m_root;
    // Shared by all tests and handed to each new host context, which cleanup() deletes while the
    // writer is still alive.
    CModifyConfigFile m_writer;
    TestHostContext *m_host = nullptr;

    // Copies a fixture, with @ROOT@ standing for the test's temporary folder.
    void installFixture(const QString &name, const QString &target)
    {
        QFile source(QFINDTESTDATA(QStringLiteral("fixtures/") + name));
        // A failed check here leaves only this helper; the calling test carries on with the
        // failure recorded.
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(name));
        QByteArray content = source.readAll();
        // Done before the file is written, so that the folders named in the settings lie inside
        // the temporary folder.
        content.replace("@ROOT@", m_root.path().toUtf8());
        // Opening a file for writing does not create its folder, and a new account has none yet.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    void flushWrites()
    {
        // The empty call queues up behind the writes already posted to the writer and blocks until
        // it has run, so those writes are done on return. The writer must live in another thread:
        // with a blocking queued connection to its own thread, this call would deadlock.
        QMetaObject::invokeMethod(&m_writer, [] {}, Qt::BlockingQueuedConnection);
    }

    // A file that can't be opened gives the same empty result as an empty file, so a caller that
    // compares contents has to rule that out itself.
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Returns the whole file as "section/key" pairs in a sorted map. Comparing it with an expected
    // map ignores the order in the file but catches surplus keys as well as missing ones.
    static QMap<QString, QString> iniContent(const QString &path)
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        QMap<QString, QString> content;
        for (const QString &key : settings.allKeys())
            content.insert(key, settings.value(key).toString());
        return content;
    }

    // Loads a configuration whose message folder is <root>/messages; answers
    // the user's settings file as it was before loading.
    QByteArray loadWithMessageFolder(UserConfig &config, const QString &account, const QString &newConfigFixture)
    {
        installFixture(QStringLiteral("newIMInfo_msgfolder.ini"), getNewIMInfoIniPath());
        // Has to come before loadUserConfig(), which places the account's folder below the message
        // folder found here.
        config.loadSaveFolderSettings();
        const QString newConfig = m_root.path() + QStringLiteral("/messages/") + account + QStringLiteral("/newConfig.ini");
        installFixture(newConfigFixture, newConfig);
        // Taken before loading, because loading may write defaults into this same file.
        const QByteArray before = bytesOf(newConfig);
        config.loadUserConfig(account);
        // Lets the caller compare the file at once, with the write-back finished.
        flushWrites();
        return before;
    }

private slots:
    void init()
    {
        // A new context for each test, so that user folders set by one test are not seen by the
        // next.
        m_host = new TestHostContext;
        m_host->context().setEnvironment(0);
        m_host->context().setConfigFileWriter(&m_writer);
    }

    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
        // This path is the same for all tests; a file left here would supply a message folder to a
        // test that expects none.
        QFile::remove(getNewIMInfoIniPath());
    }

    void constructor_fillsOnlyTheFilesRoot()
    {
        UserConfig config;
        QCOMPARE(config.userFilesRoot, TestEnvironment::homeFolder() + QStringLiteral("/Documents/ZelmarImFiles"));
        QVERIFY(config.msgFolder.isEmpty());
        QVERIFY(config.account.isEmpty());
        QVERIFY(!config.chatTextColor.isValid());
        // The size stays 0 until settings are loaded; the default of 14 comes from
        // loadUserConfig(), not from the constructor.
        QCOMPARE(config.chatFontSize, 0.0);
        QVERIFY(!config.autoSort);
        // Two calls must give the same object, and that object must not have loaded anything by
        // itself.
        QCOMPARE(UserConfig::instance(), UserConfig::instance());
        QVERIFY(UserConfig::instance()->msgFolder.isEmpty());
    }

    void saveFolders_readFromNewIMInfo()
    {
        UserConfig config;
        installFixture(QStringLiteral("newIMInfo_msgfolder.ini"), getNewIMInfoIniPath());
        config.loadSaveFolderSettings();
        QCOMPARE(config.saveToRoot, QStringLiteral("1"));
        QCOMPARE(config.saveToMyDoc, QStringLiteral("0"));
        QCOMPARE(config.saveToMyChosen, QStringLiteral("2"));
        QCOMPARE(config.msgFolder, m_root.path() + QStringLiteral("/messages"));
        // The test doesn't create this folder, so loadSaveFolderSettings() must have done it.
        QVERIFY(QDir(config.msgFolder).exists());
    }

    void missingSettings_takeDefaultsAndWriteThemBack()
    {
        UserConfig config;
        installFixture(QStringLiteral("newIMInfo_nofolder.ini"), getNewIMInfoIniPath());
        config.loadSaveFolderSettings();
        // Without a stored message folder, the root for received files takes its place and is
        // created if needed.
        QCOMPARE(config.msgFolder, config.userFilesRoot);
        QVERIFY(QDir(config.msgFolder).exists());
        // Only some missing values get a default: saveToRoot becomes "0" while saveToMyDoc stays
        // empty.
        QCOMPARE(config.saveToRoot, QStringLiteral("0"));
        QVERIFY(config.saveToMyDoc.isEmpty());

        // No newConfig.ini was installed for this account, so what the file holds afterwards was
        // written by the load.
        config.loadUserConfig(QStringLiteral("alice"));
        flushWrites();

        const QString userFolder = config.userFilesRoot + QStringLiteral("/alice");
        QCOMPARE(config.account, QStringLiteral("alice"));
        QCOMPARE(config.userFolder, userFolder);
        // This folder ends in a slash, unlike userFolder and fileRecFolder, so file names are
        // appended to it directly.
        QCOMPARE(config.designHeadImageFolder, userFolder + QStringLiteral("/designHeadImage/"));
        QCOMPARE(config.newConfigIniPath, userFolder + QStringLiteral("/newConfig.ini"));
        // This file lies beside the account folders and not inside one, so the accounts share it.
        QCOMPARE(config.usersInfoIniPath, config.userFilesRoot + QStringLiteral("/allusers/usersInfo.ini"));
        QCOMPARE(config.newIMInfoIniPath, getNewIMInfoIniPath());
        QCOMPARE(config.localDataDbPath, userFolder + QStringLiteral("/localDataNew.db"));
        QCOMPARE(config.basicInfoDbPath, userFolder + QStringLiteral("/basicInfo.db"));
        QCOMPARE(config.sessionManagerDbPath, userFolder + QStringLiteral("/sessionManager.db"));
        QCOMPARE(config.duuInfoDbPath, userFolder + QStringLiteral("/duuInfo.db"));
        // The one database path here that loadUserConfig() leaves empty.
        QVERIFY(config.agentDataDbPath.isEmpty());
        QCOMPARE(config.appLocalDataFolder,
                 QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absoluteFilePath());
        QCOMPARE(config.loadMonth, QDate::currentDate().toString(QStringLiteral("yyyyMM")));

        QCOMPARE(config.defaultFileRecFolder, userFolder + QStringLiteral("/fileRec"));
        QCOMPARE(config.fileRecFolder, config.defaultFileRecFolder);
        QCOMPARE(config.sendMsgFastkey, QStringLiteral("Enter"));
        QCOMPARE(config.snapHide, QStringLiteral("1"));
        QCOMPARE(config.nailSnapHide, QStringLiteral("1"));
        QCOMPARE(config.chatFontSize, 14.0);
        QCOMPARE(config.agentChatFontSize, 14.0);
        QCOMPARE(config.canSearch, QStringLiteral("1"));
        QCOMPARE(config.canViewCompanyInfo, QStringLiteral("1"));
        QCOMPARE(config.canViewMobile, QStringLiteral("1"));
        // The stored setting is the negative NotAutoSort, so a missing entry means that sorting is
        // on.
        QVERIFY(config.autoSort);
        QVERIFY(!config.showAllRoom);
        QVERIFY(config.airBubbleMode);
        QVERIFY(config.enableSeesionGroup);
        QVERIFY(config.firstOpenBurn);
        QVERIFY(config.firstReadBurnMsg);
        QVERIFY(config.firstRecallMsg);
        QCOMPARE(config.needHide, 0);
        // Settings without a default stay empty or invalid, which keeps "never set" apart from a
        // stored "0".
        QVERIFY(config.autoLogin.isEmpty());
        QVERIFY(config.autoReplyList.isEmpty());
        QVERIFY(!config.chatTextColor.isValid());

        // Few defaults reach the file: the agent font size with its flag, and the three privacy
        // settings. Others, such as the chat font size of 14 or the "Enter" key, exist in memory
        // only, so a later load works them out again.
        const QMap<QString, QString> expected{
            {"agentChatFontSetting/fontSizeRewrited", "true"},
            {"agentChatFontSetting/fontsize", "14"},
            {"privacySetting/CanSearch", "1"},
            {"privacySetting/CanViewCompanyInfo", "1"},
            {"privacySetting/CanViewMobile", "1"},
        };
        QCOMPARE(iniContent(config.newConfigIniPath), expected);
    }

    void storedSettings_areReadAsTheRulesSay()
    {
        UserConfig config;
        // The received-files folder named in the fixture has to exist, or the load would replace
        // it with the default one.
        QDir().mkpath(m_root.path() + QStringLiteral("/received"));
        const QByteArray before = loadWithMessageFolder(config, QStringLiteral("bob"), QStringLiteral("newConfig_full.ini"));
        // bytesOf() answers empty for a missing file, and two empty results would make the last
        // comparison pass without proving anything.
        QVERIFY(!before.isEmpty());

        QCOMPARE(config.userFolder, m_root.path() + QStringLiteral("/messages/bob"));
        QCOMPARE(config.localDataDbPath, m_root.path() + QStringLiteral("/messages/bob/localDataNew.db"));
        const QStringList basic{config.autoLogin, config.autoLunch, config.autoLoginStatu, config.mainwindowWarn,
                                config.hideMainWindow, config.closeMainWindow, config.closeVoice,
                                config.openUnColsedDialog, config.alwaysCloseAllDialog, config.notAllIMUser,
                                config.haveExistFriend, config.remoteAllow, config.pasterType};
        // All thirteen values differ, so two fields read from each other's keys can't go
        // unnoticed.
        QCOMPARE(basic, QStringList({"1", "0", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));

        QCOMPARE(config.fileRecFolder, m_root.path() + QStringLiteral("/received"));
        // The default folder is filled in only when it is needed; a usable stored folder leaves it
        // empty.
        QVERIFY(config.defaultFileRecFolder.isEmpty());
        QCOMPARE(config.allowShaked, QStringLiteral("1"));
        QCOMPARE(config.msgSync, QStringLiteral("2"));
        QVERIFY(!config.autoSort);          // NotAutoSort=1
        QVERIFY(config.showAllRoom);        // "1"
        QVERIFY(!config.airBubbleMode);     // "0"
        QVERIFY(!config.enableSeesionGroup);

        QCOMPARE(config.changeToAway, QStringLiteral("1"));
        QCOMPARE(config.awayMinute, QStringLiteral("15"));
        QCOMPARE(config.changeToBusy, QStringLiteral("0"));
        QCOMPARE(config.isAutoReply, QStringLiteral("1"));
        QCOMPARE(config.autoReplyText, QStringLiteral("我正在开会，稍后回复"));
        // The separate text and the list are different settings: the text in use need not appear
        // among the list's entries.
        QCOMPARE(config.autoReplyList, QStringList({QStringLiteral("忙碌中"), QStringLiteral("Back soon")}));
        QCOMPARE(config.fastReplyText, QStringLiteral("好的"));
        QCOMPARE(config.fastReplyList, QStringList({QStringLiteral("收到"), QStringLiteral("谢谢"), QStringLiteral("OK")}));

        QCOMPARE(config.catchMsgHotkey, QStringLiteral("Ctrl+Alt+Z"));
        QCOMPARE(config.cutPictureHotKey, QStringLiteral("Ctrl+Alt+A"));
        QCOMPARE(config.sendMsgFastkey, QStringLiteral("Ctrl+Enter"));
        QCOMPARE(config.snapHide, QStringLiteral("1"));      // "2" reads as "1"
        QCOMPARE(config.nailSnapHide, QStringLiteral("0"));
        QCOMPARE(config.allAllowed, QStringLiteral("1"));
        QCOMPARE(config.someAllowed, QStringLiteral("0"));
        QCOMPARE(config.allForbidden, QStringLiteral("0"));

        QCOMPARE(config.chatFontFamily, QStringLiteral("Noto Sans CJK SC"));
        QVERIFY(config.chatFontBold);
        QVERIFY(!config.chatFontItalic);
        QCOMPARE(config.chatFontSize, 13.0);
        QVERIFY(config.chatFontUnderline);
        QCOMPARE(config.chatTextColor, QColor(255, 0, 0));
        QCOMPARE(config.needHide, 3);

        QCOMPARE(config.canSearch, QStringLiteral("0"));
        // Here "2" is kept as it stands, whereas snapHide above turns the same value into "1".
        QCOMPARE(config.canViewCompanyInfo, QStringLiteral("2"));
        QCOMPARE(config.canViewMobile, QStringLiteral("0"));
        QVERIFY(config.firstOpenBurn);      // "False" is not exactly "false"
        QVERIFY(!config.firstReadBurnMsg);
        QVERIFY(config.firstRecallMsg);

        QCOMPARE(config.agentChatFontFamily, QStringLiteral("Serif"));
        QVERIFY(!config.agentChatFontBold);
        QVERIFY(config.agentChatFontItalic);
        QCOMPARE(config.agentChatFontSize, 16.0);  // rewritten once already
        QVERIFY(!config.agentChatFontUnderline);
        QCOMPARE(config.agentChatTextColor, QColor(0, 255, 0));

        // Compares bytes instead of keys, so even a rewrite with the same values in another order
        // or layout would fail.
        QCOMPARE(bytesOf(config.newConfigIniPath), before);  // nothing written back
    }

    // A stored size of 12 without the fontSizeRewrited flag becomes 14, and the flag is written
    // along with it so that this happens a single time.
    void oldDefaultFontSize_isRaisedOnce()
    {
        UserConfig config;
        loadWithMessageFolder(config, QStringLiteral("carol"), QStringLiteral("newConfig_fontsize12.ini"));
        QCOMPARE(config.chatFontSize, 14.0);
        QCOMPARE(config.agentChatFontSize, 14.0);
        // A stored path of "0" counts as no choice: the default folder is used in memory while the
        // file keeps its "0".
        QCOMPARE(config.fileRecFolder, config.userFilesRoot + QStringLiteral("/carol/fileRec"));
        const QMap<QString, QString> expected{
            {"agentChatFontSetting/fontSizeRewrited", "true"},
            {"agentChatFontSetting/fontsize", "14"},
            {"chatFontSetting/fontSizeRewrited", "true"},
            {"chatFontSetting/fontsize", "14"},
            {"msgSetting/transfilepath", "0"},  // "0" stays: the default is not written
            {"privacySetting/CanSearch", "1"},
            {"privacySetting/CanViewCompanyInfo", "1"},
            {"privacySetting/CanViewMobile", "1"},
        };
        QCOMPARE(iniContent(config.newConfigIniPath), expected);
        // Looks at the raw text, since reading through QSettings would hide spaces around the
        // sign, quotes or a different line end.
        QVERIFY(bytesOf(config.newConfigIniPath).contains("fontsize=14\n"));

        // Loading again finds the flags and keeps the sizes.
        UserConfig again;
        // A new object knows no message folder, so this step is repeated. The fixture is not
        // installed again: the second load must work on what the first one wrote.
        again.loadSaveFolderSettings();
        again.loadUserConfig(QStringLiteral("carol"));
        flushWrites();
        QCOMPARE(again.chatFontSize, 14.0);
        QCOMPARE(again.agentChatFontSize, 14.0);
        QCOMPARE(iniContent(again.newConfigIniPath), expected);
    }

    // With the flags already set, 12 is a size to respect. The same 12 without them is raised to
    // 14, as in the test before.
    void rewrittenFontSizes_areKept()
    {
        UserConfig config;
        const QByteArray before =
            loadWithMessageFolder(config, QStringLiteral("dave"), QStringLiteral("newConfig_fontsize12_rewritten.ini"));
        QCOMPARE(config.chatFontSize, 12.0);
        QCOMPARE(config.agentChatFontSize, 12.0);
        QCOMPARE(bytesOf(config.newConfigIniPath), before);
    }

    void missingReceivedFolder_isReplacedByTheDefault()
    {
        UserConfig config;
        loadWithMessageFolder(config, QStringLiteral("erin"), QStringLiteral("newConfig_missingfolder.ini"));
        const QString fallback = config.userFilesRoot + QStringLiteral("/erin/fileRec");
        // The stored folder does not exist, so both fields point to the default below the
        // account's folder.
        QCOMPARE(config.fileRecFolder, fallback);
        QCOMPARE(config.defaultFileRecFolder, fallback);
        QCOMPARE(config.chatFontSize, 14.0);  // an empty size reads as 14
        // For the agent font the file ends up with the flag but no size, and that reads as 0. With
        // neither of them stored, the size is 14, as
        // missingSettings_takeDefaultsAndWriteThemBack() shows.
        QCOMPARE(config.agentChatFontSize, 0.0);
        // The path that did not exist is overwritten with the default here, unlike a stored "0",
        // which is left alone. The empty chat font size also stays as it was.
        const QMap<QString, QString> expected{
            {"agentChatFontSetting/fontSizeRewrited", "true"},
            {"chatFontSetting/fontsize", ""},
            {"msgSetting/transfilepath", fallback},
            {"privacySetting/CanSearch", "1"},
            {"privacySetting/CanViewCompanyInfo", "1"},
            {"privacySetting/CanViewMobile", "1"},
        };
        QCOMPARE(iniContent(config.newConfigIniPath), expected);
    }

    // Qt Test runs the slot of the same name once for each row. As part of a path, the first two
    // names would lead out of the message folder, and the empty one would mean that folder itself.
    void accountThatIsNotAPlainName_loadsNothing_data()
    {
        QTest::addColumn<QString>("account");
        QTest::newRow("parent") << "../mallory";
        QTest::newRow("dots") << "..";
        QTest::newRow("empty") << "";
    }

    void accountThatIsNotAPlainName_loadsNothing()
    {
        QFETCH(QString, account);
        UserConfig config;
        installFixture(QStringLiteral("newIMInfo_msgfolder.ini"), getNewIMInfoIniPath());
        config.loadSaveFolderSettings();
        config.loadUserConfig(account);
        flushWrites();
        // A refused name leaves the account and its paths empty, so a caller can tell from them
        // that nothing was loaded.
        QVERIFY(config.account.isEmpty());
        QVERIFY(config.newConfigIniPath.isEmpty());
        QVERIFY(config.localDataDbPath.isEmpty());
        // "../mallory" below <root>/messages would resolve to <root>/mallory, so this is where a
        // file would turn up if the name were joined unchecked.
        QVERIFY(!QFile::exists(m_root.path() + QStringLiteral("/mallory/newConfig.ini")));
    }
    void headImageFilePath_systemAvatarAndHostFolders()
    {
        const QString defaultHead = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");
        // An empty picture name gives the default picture, and so does an empty third argument in
        // the next call.
        QCOMPARE(getHeadImageFilePath(QString(), 0, QStringLiteral("x"), QString()), defaultHead);
        QCOMPARE(getHeadImageFilePath(QStringLiteral("12"), 0, QString(), QString()), defaultHead);
        // No configuration in the host: no user folder to point into.
        QCOMPARE(getHeadImageFilePath(QStringLiteral("12"), 1, QStringLiteral("x"), QString()), defaultHead);

        UserConfig config;
        installFixture(QStringLiteral("newIMInfo_msgfolder.ini"), getNewIMInfoIniPath());
        config.loadSaveFolderSettings();
        config.loadUserConfig(QStringLiteral("frank"));
        flushWrites();
        // Gives the host the address of a local object, which is why it is set back to null at the
        // end of the test.
        m_host->context().setUserFolders(&config);
        const QString designFolder = config.userFolder + QStringLiteral("/designHeadImage/");

        // "12" has no dot: "12.jpg" is looked for among the system avatars.
        QCOMPARE(getHeadImageFilePath(QStringLiteral("12"), 0, QStringLiteral("x"), QString()), designFolder + QStringLiteral("12.jpg"));
        const QString avatarFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/SystemAvatar");
        // The avatar is looked for beside the executable, but the path returned is the relative
        // one. An empty file will do, because only its presence counts.
        QDir().mkpath(avatarFolder);
        QFile avatar(avatarFolder + QStringLiteral("/12.jpg"));
        QVERIFY(avatar.open(QIODevice::WriteOnly));
        avatar.close();
        QCOMPARE(getHeadImageFilePath(QStringLiteral("12"), 0, QStringLiteral("x"), QString()), QStringLiteral("Resources/SystemAvatar/12.jpg"));
        // An avatar left beside the executable would make the first check for "12" fail in the
        // next run.
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/Resources")).removeRecursively();

        // The second argument picks the subfolder: 1 gives "hf" and 2 gives "hs". A name with an
        // extension keeps it, and one without gets ".jpg".
        QCOMPARE(getHeadImageFilePath(QStringLiteral("a.png"), 1, QStringLiteral("x"), QString()), designFolder + QStringLiteral("hf/a.png"));
        QCOMPARE(getHeadImageFilePath(QStringLiteral("a"), 2, QStringLiteral("x"), QString()), designFolder + QStringLiteral("hs/a.jpg"));
        // An unknown kind gives an empty path and not the default picture, so callers have to
        // expect both.
        QVERIFY(getHeadImageFilePath(QStringLiteral("a"), 3, QStringLiteral("x"), QString()).isEmpty());
        // Only the last part of the name is used: "../../etc/evil" becomes "evil", which has no
        // dot and so ends up as "hf/evil.jpg".
        QCOMPARE(getHeadImageFilePath(QStringLiteral("../../etc/evil"), 1, QStringLiteral("x"), QString()),
                 designFolder + QStringLiteral("hf/evil.jpg"));
        // Nothing usable as a file name is left of "..", so the default picture is returned.
        QCOMPARE(getHeadImageFilePath(QStringLiteral(".."), 1, QStringLiteral("x"), QString()), defaultHead);

        // A message folder that no longer exists: below the received-files root.
        config.msgFolder = m_root.path() + QStringLiteral("/gone");
        QCOMPARE(getHeadImageFilePath(QStringLiteral("a.png"), 2, QStringLiteral("x"), QString()),
                 getUserFilesRootPath() + QStringLiteral("/frank/designHeadImage/hs/a.png"));
        m_host->context().setUserFolders(nullptr);
    }

    void headImageData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        // A row holds the data, the file name and whether the pair should be accepted.
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n", 8) << "a.png" << true;
        QTest::newRow("gif") << QByteArray("GIF89a") << "a.gif" << true;
        // The length is given because a QByteArray built from a plain C string stops at the first
        // zero byte and would keep just the two letters.
        QTest::newRow("bmp") << QByteArray("BM\0\0\0\0", 6) << "a.bmp" << true;
        QTest::newRow("jfif") << QByteArray("\xFF\xD8\xFF\xE0", 4) << "a.jpg" << true;
        // Long enough to be examined, but its first bytes match no accepted picture format; the
        // name "a.png" doesn't help it.
        QTest::newRow("text") << QByteArray("<html>") << "a.png" << false;
        QTest::newRow("short") << QByteArray("GIF") << "a.gif" << false;
        // The data alone would pass, as in the "gif" row, so it is the empty name that causes the
        // refusal.
        QTest::newRow("no name") << QByteArray("GIF89a") << "" << false;
    }

    void headImageData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const QString result = checkHeadImageData(data, name);
        // An empty result means the data was accepted. A refusal returns the path of the default
        // picture, which can be shown in its place.
        QCOMPARE(result, accepted ? QString() : QStringLiteral("Resources/images/FriendDetail/defaultHead.png"));
        // The root for received files must exist after the call even for the refused "text" row.
        // The "short" and "no name" rows are left out, so nothing is promised about the folder
        // there.
        if (data.size() >= 4 && !name.isEmpty())
            QVERIFY(QDir(getUserFilesRootPath()).exists());
    }
};

FRIENDMGR_TEST_MAIN(TestUserConfig)
#include "tst_userconfig.moc"
