#include "plugin/BaseEvent.h"
#include "plugin/EventArgs.h"
#include "plugin/ModuleIds.h"
#include "tests/support/TestEnvironment.h"

class TestBaseEvent : public QObject
{
    Q_OBJECT

private slots:
    void constructor_keepsReceiverAndSenderApart();
    void encode_writesQDataStreamBytes_data();
    void encode_writesQDataStreamBytes();
    void readItems_roundTrip();
    void readItems_missingItemsReadNeutral();
    void readPayload_givesTheSameObject();
    void readPayload_refusesBadAddresses_data();
    void readPayload_refusesBadAddresses();
};

void TestBaseEvent::constructor_keepsReceiverAndSenderApart()
{
    const BaseEvent event(0x100F, QByteArray("x"), ModuleIds::m5EE3221F(), ModuleIds::own(), {7, 8}, true, false);
    QCOMPARE(int(event.type()), 1000);
    QCOMPARE(event.command, 0x100F);
    QCOMPARE(event.receiverId, QStringLiteral("{5EE3221F-AC38-4b54-9DDF-83773A91981B}"));
    QCOMPARE(event.senderId, QStringLiteral("{7123C2B9-E89C-0CC5-5B1E-9496BB7427C8}"));
    QCOMPARE(event.pointers, (QList<qint64>{7, 8}));
    QVERIFY(event.flag);
    QVERIFY(!event.async);
}

void TestBaseEvent::encode_writesQDataStreamBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expectedHex");
    QTest::newRow("text") << EventArgs::encode(QStringLiteral("ab")) << QByteArray("0000000400610062");
    QTest::newRow("null text") << EventArgs::encode(QString()) << QByteArray("ffffffff");
    QTest::newRow("empty text") << EventArgs::encode(QStringLiteral("")) << QByteArray("00000000");
    QTest::newRow("int") << EventArgs::encode(qint32(0x1234)) << QByteArray("00001234");
    QTest::newRow("int64") << EventArgs::encode(qint64(-2)) << QByteArray("fffffffffffffffe");
    QTest::newRow("bool") << EventArgs::encode(true, false) << QByteArray("0100");
    QTest::newRow("text list") << EventArgs::encode(QStringList{QStringLiteral("a")}) << QByteArray("000000010000000200" "61");
    QTest::newRow("mixed in order") << EventArgs::encode(QStringLiteral("a"), qint32(1), true)
                                    << QByteArray("00000002006100000001" "01");
}

void TestBaseEvent::encode_writesQDataStreamBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expectedHex);
    QCOMPARE(bytes.toHex(), expectedHex);
}

void TestBaseEvent::readItems_roundTrip()
{
    const QStringList list{QStringLiteral("张三"), QString(), QStringLiteral("x y")};
    EventArgs args(EventArgs::encode(QStringLiteral("文本"), qint32(-5), qint64(1) << 40, true, list));
    QCOMPARE(args.readText(), QStringLiteral("文本"));
    QCOMPARE(args.readInt(), -5);
    QCOMPARE(args.readInt64(), qint64(1) << 40);
    QCOMPARE(args.readBool(), true);
    QCOMPARE(args.readTextList(), list);
    QVERIFY(args.ok());
}

void TestBaseEvent::readItems_missingItemsReadNeutral()
{
    EventArgs args(EventArgs::encode(QStringLiteral("only")));
    QCOMPARE(args.readText(), QStringLiteral("only"));
    QCOMPARE(args.readText(), QString());
    QCOMPARE(args.readInt(), 0);
    QCOMPARE(args.readBool(), false);
    QVERIFY(!args.ok());
}

void TestBaseEvent::readPayload_givesTheSameObject()
{
    auto *list = new QStringList{QStringLiteral("payload")};
    const qint64 address = EventArgs::addressOf(list);
    const BaseEvent event(0x100C, EventArgs::encode(address, qint32(3)), QString(), QString(), {address}, true, true);
    EventArgs args(event.data);
    QStringList *read = args.readPayload<QStringList>(event);
    QCOMPARE(read, list);
    QCOMPARE(args.readInt(), 3);
    delete read;
}

void TestBaseEvent::readPayload_refusesBadAddresses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<qint64>>("pointers");
    QTest::newRow("empty bytes") << QByteArray() << QList<qint64>();
    QTest::newRow("short bytes") << QByteArray("\x00\x00\x01", 3) << QList<qint64>();
    QTest::newRow("zero address") << EventArgs::encode(qint64(0)) << QList<qint64>();
    QTest::newRow("address not listed") << EventArgs::encode(qint64(0x1000)) << QList<qint64>{qint64(0x2000)};
}

void TestBaseEvent::readPayload_refusesBadAddresses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<qint64>, pointers);
    const BaseEvent event(0x100C, bytes, QString(), QString(), pointers, true, true);
    EventArgs args(event.data);
    QCOMPARE(args.readPayload<QStringList>(event), static_cast<QStringList *>(nullptr));
}

FRIENDMGR_TEST_MAIN(TestBaseEvent)
#include "tst_baseevent.moc"
