/*
 * Checks four pairs of CommonFun functions that name a user's picture folders, one giving an
 * absolute path and one a relative path. As each pair follows the same rules, the functions
 * themselves are table columns and a single test body covers them all. init() makes a new host
 * that refers to m_config, and tests change that configuration or take it away to reach the edge
 * cases.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "common/CommonFun.h"
#include "env/UserConfig.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

using FolderFunction = std::function<QString(QString)>;
// Qt Test keeps column values by their meta type, so a std::function has to be declared before it
// can be a column.
Q_DECLARE_METATYPE(FolderFunction)

class TestCommonFunPictureFolders : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests of the class, which is fine because the functions only name folders and
    // leave nothing behind.
    QTemporaryDir m_data;
    std::unique_ptr<TestHostContext> m_host;
    UserConfig m_config;
    QString m_user;

private slots:
    void init()
    {
        m_user = m_data.path() + QStringLiteral("/msg/u1");
        m_config.userFolder = m_user;
        m_config.account = QStringLiteral("u1");
        m_host = std::make_unique<TestHostContext>();
        m_host->context().setUserFolders(&m_config);
    }
    void cleanup() { m_host.reset(); }

    void folders_data()
    {
        QTest::addColumn<FolderFunction>("absolute");
        QTest::addColumn<FolderFunction>("relative");
        QTest::addColumn<QString>("word");
        // The explicit conversion matters: the row stores the type it is given, and a bare
        // function pointer would not match the column type.
        QTest::newRow("ding") << FolderFunction(&CommonFun::getPicDingMsgDir)
                              << FolderFunction(&CommonFun::getRelativePicDingMsgDir) << "picDingMsg";
        QTest::newRow("duu") << FolderFunction(&CommonFun::getPicDuuMsgDir)
                             << FolderFunction(&CommonFun::getRelativePicDuuMsgDir) << "picDuuMsg";
        QTest::newRow("dynamic") << FolderFunction(&CommonFun::getDynamicDir)
                                 << FolderFunction(&CommonFun::getRelativeDynamicDir) << "dynamic";
        QTest::newRow("favorite") << FolderFunction(&CommonFun::getPicFavoriteDir)
                                  << FolderFunction(&CommonFun::getRelativePicFavoriteDir) << "picFavorite";
    }
    void folders()
    {
        QFETCH(FolderFunction, absolute);
        QFETCH(FolderFunction, relative);
        QFETCH(QString, word);
        QCOMPARE(absolute(QString()), m_user + "/" + word + "/");
        QCOMPARE(absolute(QStringLiteral("m1")), m_user + "/" + word + "/m1/");
        QCOMPARE(relative(QString()), "../u1/" + word + "/");
        QCOMPARE(relative(QStringLiteral("x")), "../u1/" + word + "/x/");
        // Named, never created.
        QVERIFY(!QDir(m_user + "/" + word + "/m1").exists());
        // Names from outside stay inside the kind's folder.
        QCOMPARE(absolute(QStringLiteral("../../etc")), m_user + "/" + word + "/etc/");
        QCOMPARE(relative(QStringLiteral("a/../../b")), "../u1/" + word + "/b/");
        // A name without a usable leaf is treated like no name and gives the kind's folder, not an
        // empty text.
        QCOMPARE(absolute(QStringLiteral("..")), m_user + "/" + word + "/");
    }

    void relativeUserFolder_isMadeAbsolute()
    {
        // The host holds a pointer to m_config, so this change after init() is seen by the call
        // below.
        m_config.userFolder = QStringLiteral("data/u1");
        QCOMPARE(CommonFun::getPicDingMsgDir(QString()), QDir::current().absoluteFilePath("data/u1") + "/picDingMsg/");
    }

    void withoutConfiguration_givesEmptyTexts()
    {
        m_host->context().setUserFolders(nullptr);
        QCOMPARE(CommonFun::getPicDingMsgDir(QStringLiteral("m1")), QString());
        QCOMPARE(CommonFun::getRelativePicFavoriteDir(QString()), QString());
        // Goes one step further than a missing configuration: with no host context at all the
        // answer must still be an empty text.
        m_host.reset();
        QCOMPARE(CommonFun::getDynamicDir(QString()), QString());
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunPictureFolders)
#include "tst_commonfunpicturefolders.moc"
