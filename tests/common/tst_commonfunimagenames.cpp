#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "common/CommonFun.h"
#include "env/UserConfig.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

class TestCommonFunImageNames : public QObject
{
    Q_OBJECT

private slots:
    void sessionGroupIcon_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<int>("group");
        QTest::newRow("0") << qint64(0) << 1;
        QTest::newRow("1") << qint64(1) << 2;
        QTest::newRow("2") << qint64(2) << 3;
        QTest::newRow("3") << qint64(3) << 4;
        QTest::newRow("4") << qint64(4) << 1;
        QTest::newRow("-1") << qint64(-1) << 1;
        QTest::newRow("huge") << (qint64(1) << 40) + 2 << 1;
    }
    void sessionGroupIcon()
    {
        QFETCH(qint64, index);
        QFETCH(int, group);
        QCOMPARE(CommonFun::getSessionGroupIcon(index),
                 QStringLiteral("Resources/images/SessionGroupIcon/SessionGroup%1.png").arg(group));
    }

    void fileName()
    {
        QCOMPARE(CommonFun::getFileName(QStringLiteral("C:/a/b/c.tar.gz")), QStringLiteral("c.tar.gz"));
        QCOMPARE(CommonFun::getFileName(QStringLiteral("/a/b/")), QString());
        QCOMPARE(CommonFun::getFileName(QStringLiteral("plain")), QStringLiteral("plain"));
    }

    void imageSaveFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        const QString png = QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)");
        const QString jpg = QStringLiteral("JPEG (*.jpg *.jpeg);;PNG (*.png);;BMP (*.bmp)");
        QTest::newRow("upper-case png") << "photo.PNG" << png;
        QTest::newRow("png and jpg") << "png_to.jpg" << png;
        QTest::newRow("jpeg") << "a.jpeg" << jpg;
        QTest::newRow("jpg suffix only") << "jpg" << jpg;
        QTest::newRow("bmp") << "x.BMP" << "BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg)";
        QTest::newRow("gif") << "anim.gif" << "GIF (*.gif);;PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)";
        QTest::newRow("tif") << "photo.tif" << "";
    }
    void imageSaveFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QCOMPARE(CommonFun::getImageSaveFilter(name), filter);
    }

    void headImagePath_namesFromOutsideStayInTheHeadFolder_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("leaf");
        QTest::newRow("plain") << "abc" << "abc.jpg";
        QTest::newRow("climbing") << "../../x" << "x.jpg";
        QTest::newRow("file url") << "file:///etc/passwd" << "passwd.jpg";
        QTest::newRow("backslashes") << "..\\..\\evil.png" << "evil.png";
        QTest::newRow("lion name without dot") << "rireru003" << "rireru003.jpg";
    }
    void headImagePath_namesFromOutsideStayInTheHeadFolder()
    {
        QFETCH(QString, photo);
        QFETCH(QString, leaf);
        QTemporaryDir dir;
        UserConfig config;
        config.designHeadImageFolder = dir.path() + QStringLiteral("/designHeadImage/");
        TestHostContext host;
        host.context().setUserFolders(&config);
        const QString result = CommonFun::getHeadImagePath(photo);
        QCOMPARE(QFileInfo(result).fileName(), leaf);
        QVERIFY2(CommonFun::isPathUnder(config.designHeadImageFolder, result), qPrintable(result));
    }

    void headImagePath_builtInAndSystemImages()
    {
        const QString defaultHead = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");
        QCOMPARE(CommonFun::getHeadImagePath(QString()), defaultHead);
        QCOMPARE(CommonFun::getHeadImagePath(defaultHead), defaultHead);
        QCOMPARE(CommonFun::getHeadImagePath(QStringLiteral("07.jpg")), defaultHead);
        QCOMPARE(CommonFun::getHeadImagePath(QStringLiteral("rireru003.png")),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/SystemAvatar/rireru003.png"));
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunImageNames)
#include "tst_commonfunimagenames.moc"
