#include <QTemporaryDir>
#include <QtTest>

#include "common/CommonFun.h"
#include "env/UserConfig.h"
#include "records/SearchUserData.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

class TestSearchUserData : public QObject
{
    Q_OBJECT

private slots:
    void init() { CommonFun::setCurrentDateTimeForTest(QDateTime(QDate(2020, 6, 15), QTime(10, 30))); }
    void cleanup() { CommonFun::setCurrentDateTimeForTest(QDateTime()); }

    void defaults()
    {
        const SearchUserData user;
        QVERIFY(user.spareFlag);
        QVERIFY(!user.isSearchResult);
        QCOMPARE(user.presenceShow, 0);
        QCOMPARE(user.honorLevel, 0);
        QVERIFY(user.birthday.isEmpty() && user.age.isEmpty() && user.headImagePath.isEmpty());
    }

    void response_countFollowsTheList()
    {
        SearchResponseData response;
        QCOMPARE(response.userCount, 0);
        QVERIFY(response.userList.isEmpty());
        SearchUserData user;
        user.userId = QStringLiteral("u1");
        response.append(user);
        response.append(user);
        QCOMPARE(response.userCount, 2);
        QCOMPARE(response.userList.size(), 2);
        const SearchResponseData copy = response;
        QCOMPARE(copy.userCount, 2);
        QCOMPARE(copy.userList.last().userId, QStringLiteral("u1"));
    }

    void setBirthday_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QString>("age");
        QTest::newRow("birthday today") << "2000-6-15" << "2000-6-15" << "20";
        QTest::newRow("tomorrow") << "2000-6-16" << "2000-6-16" << "19";
        QTest::newRow("next month") << "2000-7-1" << "2000-7-1" << "19";
        QTest::newRow("last month") << "2000-5-30" << "2000-5-30" << "20";
        QTest::newRow("later this year") << "2020-6-16" << "2020-6-16" << "0";
        QTest::newRow("next year") << "2021-1-1" << "2021-1-1" << "0";
        QTest::newRow("leading zeros") << "1990-01-05" << "1990-1-5" << "30";
        QTest::newRow("empty") << "" << "2020-6-15" << "0";
        QTest::newRow("blanks") << "   " << "2020-6-15" << "0";
        QTest::newRow("thirteenth month") << "2000-13-1" << "2020-6-15" << "0";
        QTest::newRow("null") << QString() << "2020-6-15" << "0";
    }
    void setBirthday()
    {
        QFETCH(QString, text);
        QFETCH(QString, birthday);
        QFETCH(QString, age);
        SearchUserData user;
        user.setBirthday(text);
        QCOMPARE(user.birthday, birthday);
        QCOMPARE(user.age, age);
    }

    void setHeadImagePath()
    {
        const QString defaultHead = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");
        QTemporaryDir dir;
        UserConfig config;
        config.designHeadImageFolder = dir.path() + QStringLiteral("/designHeadImage/");
        TestHostContext host;
        host.context().setUserFolders(&config);
        SearchUserData user;
        user.photoName = QStringLiteral("kept");
        user.setHeadImagePath(QString());
        QCOMPARE(user.headImagePath, defaultHead);
        user.setHeadImagePath(defaultHead);
        QCOMPARE(user.headImagePath, defaultHead);
        user.setHeadImagePath(QStringLiteral("abc"));
        QCOMPARE(user.headImagePath, CommonFun::getHeadImagePath(QStringLiteral("abc")));
        QCOMPARE(user.headImagePath, config.designHeadImageFolder + QStringLiteral("abc.jpg"));
        user.setHeadImagePath(QStringLiteral("../../x"));
        QVERIFY(CommonFun::isPathUnder(config.designHeadImageFolder, user.headImagePath));
        QCOMPARE(user.photoName, QStringLiteral("kept"));
    }
};

FRIENDMGR_TEST_MAIN(TestSearchUserData)
#include "tst_searchuserdata.moc"
