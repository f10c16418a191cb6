/*
 * Checks how CommonFun::getHeadImagePath() turns a picture name into a path. A table of names runs
 * with a user folder installed through a host context; a second test runs without that folder,
 * first with no context at all and then with one that has no UserConfig. The static helpers build
 * the expected paths.
 */
#include "common/CommonFun.h"
#include "env/UserConfig.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QCoreApplication>

class TestCommonFunHeadImage : public QObject
{
    Q_OBJECT

private:
    static QString defaultHead() { return QStringLiteral("Resources/images/FriendDetail/defaultHead.png"); }
    // applicationDirPath() needs the application object, so the path is built on call and not held
    // in a constant.
    static QString avatarFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/SystemAvatar/"); }
    static QString userFolder() { return QStringLiteral("/data/ZelmarImFiles/10001/designHeadImage/"); }

private slots:
    void withUserFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << defaultHead();
        QTest::newRow("default itself") << defaultHead() << defaultHead();
        QTest::newRow("built-in 07") << "07.jpg" << defaultHead();
        QTest::newRow("built-in 20") << "20.jpg" << defaultHead();
        QTest::newRow("fragment of built-in") << "1.jpg" << userFolder() + "1.jpg";
        QTest::newRow("other fragment") << "0.jpg" << userFolder() + "0.jpg";
        // The built-in check sees the name as given: "07" is not "07.jpg", so it counts as a user
        // file and gets ".jpg" only afterwards.
        QTest::newRow("built-in without dot") << "07" << userFolder() + "07.jpg";
        QTest::newRow("no dot") << "abc" << userFolder() + "abc.jpg";
        QTest::newRow("avatar png") << "rireru003.png" << avatarFolder() + "rireru003.png";
        QTest::newRow("avatar without dot") << "rireru003" << userFolder() + "rireru003.jpg";
        QTest::newRow("avatar fragment") << "rireru" << userFolder() + "rireru.jpg";
        QTest::newRow("avatar case") << "RIRERU003.png" << userFolder() + "RIRERU003.png";
        QTest::newRow("user file") << "f0a1b2.png" << userFolder() + "f0a1b2.png";
        QTest::newRow("parents") << "../../x.jpg" << userFolder() + "x.jpg";
        // Folder parts go before the built-in check: "../07.jpg" is reduced to "07.jpg" and so
        // gives the default picture.
        QTest::newRow("parents to built-in") << "../07.jpg" << defaultHead();
        QTest::newRow("only dots") << ".." << defaultHead();
    }

    void withUserFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        TestHostContext host;
        UserConfig config;
        config.designHeadImageFolder = userFolder();
        host.context().setUserFolders(&config);
        QCOMPARE(CommonFun::getHeadImagePath(name), expected);
    }

    void withoutUserFolder_isTheNameAlone()
    {
        QCOMPARE(CommonFun::getHeadImagePath(QStringLiteral("abc")), QStringLiteral("abc.jpg"));
        QCOMPARE(CommonFun::getHeadImagePath(QStringLiteral("07.jpg")), defaultHead());
        // From here a context exists but still no user folder; avatar names resolve to their own
        // folder all the same.
        TestHostContext host;
        QCOMPARE(CommonFun::getHeadImagePath(QStringLiteral("abc.png")), QStringLiteral("abc.png"));
        QCOMPARE(CommonFun::getHeadImagePath(QStringLiteral("rireru001.png")), avatarFolder() + QStringLiteral("rireru001.png"));
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunHeadImage)
#include "tst_commonfunheadimage.moc"
