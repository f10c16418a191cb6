#include "common/CommonFun.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

class CommonFunJidTest : public QObject
{
    Q_OBJECT

private slots:
    void toFullJid_completesBareIds_data();
    void toFullJid_completesBareIds();
    void toFullJid_readsTheDomainEachTime();
    void toFullJid_withoutAccountEndsAtTheSeparator_data();
    void toFullJid_withoutAccountEndsAtTheSeparator();
};

void CommonFunJidTest::toFullJid_completesBareIds_data()
{
    const QString d = TestHostContext::serverDomain();
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("user id") << QStringLiteral("10001") << QStringLiteral("10001@") + d;
    QTest::newRow("room id") << QStringLiteral("room123") << QStringLiteral("room123@c.") + d;
    QTest::newRow("of id") << QStringLiteral("of42") << QStringLiteral("of42@c.") + d;
    QTest::newRow("starts with of") << QStringLiteral("office7") << QStringLiteral("office7@c.") + d;
    QTest::newRow("Room is not a room") << QStringLiteral("Room123") << QStringLiteral("Room123@") + d;
    QTest::newRow("OF is not a room") << QStringLiteral("OF42") << QStringLiteral("OF42@") + d;
    QTest::newRow("empty id") << QString() << QStringLiteral("@") + d;
    QTest::newRow("full jid") << QStringLiteral("10002@") + d << QStringLiteral("10002@") + d;
    QTest::newRow("other domain") << QStringLiteral("room1@c.other.example") << QStringLiteral("room1@c.other.example");
    QTest::newRow("@ at start") << QStringLiteral("@x") << QStringLiteral("@x");
    QTest::newRow("@ at end") << QStringLiteral("room9@") << QStringLiteral("room9@");
}

void CommonFunJidTest::toFullJid_completesBareIds()
{
    QFETCH(QString, id);
    QFETCH(QString, expected);
    TestHostContext fixture;
    QCOMPARE(CommonFun::toFullJid(id), expected);
}

void CommonFunJidTest::toFullJid_readsTheDomainEachTime()
{
    TestHostContext fixture;
    QCOMPARE(CommonFun::toFullJid(QStringLiteral("1")), QStringLiteral("1@") + TestHostContext::serverDomain());
    fixture.account().serverDomain = QStringLiteral("other.example");
    QCOMPARE(CommonFun::toFullJid(QStringLiteral("1")), QStringLiteral("1@other.example"));
    QCOMPARE(CommonFun::toFullJid(QStringLiteral("room1")), QStringLiteral("room1@c.other.example"));
}

void CommonFunJidTest::toFullJid_withoutAccountEndsAtTheSeparator_data()
{
    QTest::addColumn<bool>("withContext");
    QTest::newRow("no context") << false;
    QTest::newRow("context without account") << true;
}

void CommonFunJidTest::toFullJid_withoutAccountEndsAtTheSeparator()
{
    QFETCH(bool, withContext);
    QScopedPointer<TestHostContext> fixture(withContext ? new TestHostContext : nullptr);
    if (fixture)
        fixture->signOut();
    QCOMPARE(CommonFun::toFullJid(QStringLiteral("10001")), QStringLiteral("10001@"));
    QCOMPARE(CommonFun::toFullJid(QStringLiteral("room1")), QStringLiteral("room1@c."));
    QCOMPARE(CommonFun::toFullJid(QStringLiteral("a@b")), QStringLiteral("a@b"));
}

FRIENDMGR_TEST_MAIN(CommonFunJidTest)
#include "tst_commonfunjid.moc"
