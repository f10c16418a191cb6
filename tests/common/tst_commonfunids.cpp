#include "common/CommonFun.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

class TestCommonFunIds : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void getJidUser_data();
    void getJidUser();
    void customerServiceId_data();
    void customerServiceId();
    void isCustomerServicePairKey_data();
    void isCustomerServicePairKey();
    void isOthersCustomerServicePairKey_withoutContext_data();
    void isOthersCustomerServicePairKey_withoutContext();
    void isOthersCustomerServicePairKey_signedOn_data();
    void isOthersCustomerServicePairKey_signedOn();
    void isRobotId_data();
    void isRobotId();
    void roomIds_data();
    void roomIds();
    void isVideoRoomId_data();
    void isVideoRoomId();
    void isAllDigits_data();
    void isAllDigits();
};

void TestCommonFunIds::init()
{
    CommonFun::setHostContext(nullptr);
}

void TestCommonFunIds::getJidUser_data()
{
    QTest::addColumn<QString>("jid");
    QTest::addColumn<QString>("user");
    QTest::newRow("JID") << "zhangsan@im.example/pc" << "zhangsan";
    QTest::newRow("no @") << "zhangsan" << "zhangsan";
    QTest::newRow("starts with @") << "@im.example" << "";
    QTest::newRow("two @") << "a@b@c" << "a";
    QTest::newRow("empty") << "" << "";
}

void TestCommonFunIds::getJidUser()
{
    QFETCH(QString, jid);
    QFETCH(QString, user);
    QCOMPARE(CommonFun::getJidUser(jid), user);
}

void TestCommonFunIds::customerServiceId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("result");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("prefix") << "KFCNL0001" << true;
    QTest::newRow("prefix alone") << "KFCNL" << true;
    QTest::newRow("lower case") << "kfcnl0001" << false;
    QTest::newRow("prefix later") << "xKFCNL0001" << false;
    QTest::newRow("user id") << "u10001" << false;
}

void TestCommonFunIds::customerServiceId()
{
    QFETCH(QString, id);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isCustomerServiceId(id), result);
    QCOMPARE(CommonFun::startsWithCustomerServicePrefix(id), result);
}

void TestCommonFunIds::isCustomerServicePairKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("result");
    QTest::newRow("service first") << "KFCNL01_u1" << true;
    QTest::newRow("service second") << "u1_KFCNL01" << true;
    QTest::newRow("both service") << "KFCNL01_KFCNL02" << true;
    QTest::newRow("no service") << "u1_u2" << false;
    QTest::newRow("one part") << "KFCNL01" << false;
    QTest::newRow("three parts") << "KFCNL01_u1_x" << false;
    QTest::newRow("room first") << "room1_KFCNL01" << false;
    QTest::newRow("of first") << "of1_KFCNL01" << false;
    QTest::newRow("empty user part") << "KFCNL01_" << true;
    QTest::newRow("lower-case prefix") << "kfcnl01_u1" << false;
}

void TestCommonFunIds::isCustomerServicePairKey()
{
    QFETCH(QString, key);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isCustomerServicePairKey(key), result);
}

void TestCommonFunIds::isOthersCustomerServicePairKey_withoutContext_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("result");
    QTest::newRow("service first") << "KFCNL01_u1" << true;
    QTest::newRow("service second") << "u1_KFCNL01" << true;
    QTest::newRow("empty user part equals the empty id") << "KFCNL01_" << false;
    QTest::newRow("empty first part") << "_KFCNL01" << false;
    QTest::newRow("no service") << "u1_u2" << false;
    QTest::newRow("one part") << "KFCNL01" << false;
    QTest::newRow("three parts") << "KFCNL01_u1_x" << false;
    QTest::newRow("room") << "room1_KFCNL01" << false;
}

void TestCommonFunIds::isOthersCustomerServicePairKey_withoutContext()
{
    QFETCH(QString, key);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isOthersCustomerServicePairKey(key), result);
}

void TestCommonFunIds::isOthersCustomerServicePairKey_signedOn_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("result");
    QTest::newRow("service with me") << "KFCNL01_10001" << false;
    QTest::newRow("me with service") << "10001_KFCNL01" << false;
    QTest::newRow("service with another user") << "KFCNL01_10002" << true;
    QTest::newRow("another user with service") << "10002_KFCNL01" << true;
    QTest::newRow("empty user part") << "KFCNL01_" << true;
    QTest::newRow("no service") << "10001_10002" << false;
}

void TestCommonFunIds::isOthersCustomerServicePairKey_signedOn()
{
    QFETCH(QString, key);
    QFETCH(bool, result);
    TestHostContext host;
    QCOMPARE(CommonFun::getMyUserId(), QStringLiteral("10001"));
    QCOMPARE(CommonFun::isOthersCustomerServicePairKey(key), result);
}

void TestCommonFunIds::isRobotId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("result");
    QTest::newRow("upper") << "IMROBOT001" << true;
    QTest::newRow("mixed case") << "ImRoBot_x" << true;
    QTest::newRow("later in the id") << "xIMROBOT" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCommonFunIds::isRobotId()
{
    QFETCH(QString, id);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isRobotId(id), result);
}

void TestCommonFunIds::roomIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("result");
    QTest::newRow("of") << "of123@c.im.example" << true;
    QTest::newRow("room") << "room42" << true;
    QTest::newRow("user that starts with of") << "ofelia" << true;
    QTest::newRow("Room capital") << "Room42" << false;
    QTest::newRow("OF capital") << "OF1" << false;
    QTest::newRow("user") << "u1@im.example" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCommonFunIds::roomIds()
{
    QFETCH(QString, id);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isRoomJid(id), result);
    QCOMPARE(CommonFun::isRoomId(id), result);
}

void TestCommonFunIds::isVideoRoomId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("result");
    QTest::newRow("lower") << "vroom1" << true;
    QTest::newRow("mixed") << "VRoom1" << true;
    QTest::newRow("room") << "room1" << false;
    QTest::newRow("later") << "xvroom" << false;
}

void TestCommonFunIds::isVideoRoomId()
{
    QFETCH(QString, id);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isVideoRoomId(id), result);
}

void TestCommonFunIds::isAllDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("digits") << "0123456789" << true;
    QTest::newRow("letter") << "12a3" << false;
    QTest::newRow("blank") << "12 3" << false;
    QTest::newRow("sign") << "-12" << false;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf16(u"\u0661\u0662") << false;
    QTest::newRow("full-width digits") << "１２" << false;
    QTest::newRow("superscript two") << "²" << false;
}

void TestCommonFunIds::isAllDigits()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isAllDigits(text), result);
}

FRIENDMGR_TEST_MAIN(TestCommonFunIds)
#include "tst_commonfunids.moc"
