#include "common/CommonFun.h"
#include "env/LogLine.h"
#include "plugin/BaseEvent.h"
#include "plugin/EventArgs.h"
#include "plugin/HostContext.h"
#include "plugin/ModuleIds.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <memory>

class TestBaseEvent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void constructor_keepsReceiverAndSenderApart();
    void encode_writesQDataStreamBytes_data();
    void encode_writesQDataStreamBytes();
    void readItems_roundTrip();
    void readItems_missingItemsReadNeutral();
    void readPayload_givesTheSameObject();
    void readPayload_refusesBadAddresses_data();
    void readPayload_refusesBadAddresses();
    void hostileSizes_areRefusedWithoutAllocating_data();
    void hostileSizes_areRefusedWithoutAllocating();
    void readAll_saysWhetherEveryItemWasThere_data();
    void readAll_saysWhetherEveryItemWasThere();
    void readAll_checksPayloadPointers();

private:
    HostContext m_context;
    std::unique_ptr<LogCapture> m_log;
};

void TestBaseEvent::initTestCase()
{
    CommonFun::setHostContext(&m_context);
    m_log = std::make_unique<LogCapture>(&m_context);
}

void TestBaseEvent::cleanupTestCase()
{
    m_log.reset();
    CommonFun::setHostContext(nullptr);
}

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
    const QByteArray bytes("\x00\xff\x01", 3);
    EventArgs args(EventArgs::encode(QStringLiteral("文本"), qint32(-5), qint64(1) << 40, true, list, bytes,
                                     QByteArray(), QString()));
    QCOMPARE(args.readText(), QStringLiteral("文本"));
    QCOMPARE(args.readInt(), -5);
    QCOMPARE(args.readInt64(), qint64(1) << 40);
    QCOMPARE(args.readBool(), true);
    QCOMPARE(args.readTextList(), list);
    QCOMPARE(args.readBytes(), bytes);
    QVERIFY(args.readBytes().isNull());
    QVERIFY(args.readText().isNull());
    QVERIFY(args.ok());
    QVERIFY(args.atEnd());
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

// Items of a reading order: t text, l text list, y byte array, i int,
// q int64, b bool.
static bool readInOrder(EventArgs &args, const QByteArray &order)
{
    for (const char item : order) {
        switch (item) {
        case 't': args.readText(); break;
        case 'l': args.readTextList(); break;
        case 'y': args.readBytes(); break;
        case 'i': args.readInt(); break;
        case 'q': args.readInt64(); break;
        case 'b': args.readBool(); break;
        }
    }
    return args.ok();
}

void TestBaseEvent::hostileSizes_areRefusedWithoutAllocating_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("order");
    QTest::addColumn<QString>("logged");
    const QByteArray seven = QByteArray::fromHex("13000150000000");
    const QString refused = QStringLiteral("refused");
    // Three flags, then a list that claims 0x50000000 texts with nothing left.
    QTest::newRow("seven bytes after three flags") << seven << QByteArray("bbbl") << refused;
    QTest::newRow("seven bytes as a list") << seven << QByteArray("l") << refused;
    QTest::newRow("seven bytes after a text") << EventArgs::encode(QStringLiteral("a")) + seven << QByteArray("tbbbl")
                                              << refused;
    QTest::newRow("seven bytes as a text") << seven << QByteArray("t") << refused;
    QTest::newRow("seven bytes as a byte array") << seven << QByteArray("y") << refused;
    QTest::newRow("list of 0xfffffffe texts") << QByteArray::fromHex("fffffffe00000000") << QByteArray("l") << refused;
    QTest::newRow("list count just over what is left") << QByteArray::fromHex("000000030000000000000000")
                                                       << QByteArray("l") << refused;
    QTest::newRow("text of 0x7ffffffe bytes") << QByteArray::fromHex("7ffffffe0061") << QByteArray("t") << refused;
    QTest::newRow("text of 0xfffffffe bytes") << QByteArray::fromHex("fffffffe") << QByteArray("t") << refused;
    QTest::newRow("byte array of 0xfffffffe bytes") << QByteArray::fromHex("fffffffe41") << QByteArray("y")
                                                    << refused;
    QTest::newRow("text of odd length") << QByteArray::fromHex("0000000300610062") << QByteArray("t")
                                        << QStringLiteral("odd length");
    QTest::newRow("text in a list cut short") << QByteArray::fromHex("00000002" "00000002" "0061" "00000004" "0062")
                                              << QByteArray("l") << refused;
    QTest::newRow("size field cut short") << QByteArray::fromHex("0000") << QByteArray("t") << QString();
    QTest::newRow("int cut short") << QByteArray::fromHex("000001") << QByteArray("i") << QString();
    QTest::newRow("int64 cut short") << QByteArray::fromHex("00000000000001") << QByteArray("q") << QString();
    QTest::newRow("flag missing") << QByteArray() << QByteArray("b") << QString();
}

void TestBaseEvent::hostileSizes_areRefusedWithoutAllocating()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, order);
    QFETCH(QString, logged);
    m_log->clear();
    EventArgs args(bytes);
    QVERIFY(!readInOrder(args, order));
    // Everything read after the refusal is empty too.
    QVERIFY(args.readText().isEmpty());
    QVERIFY(args.readTextList().isEmpty());
    QVERIFY(args.readBytes().isEmpty());
    QCOMPARE(args.readInt(), 0);
    QVERIFY(!args.ok());
    if (!logged.isEmpty())
        QVERIFY(m_log->contains(LogLine::Warn, logged));

    const BaseEvent event(0x1234, bytes, QString(), QString(), {}, true, true);
    QVERIFY(!args.complete(event));
    QVERIFY(m_log->contains(LogLine::Warn, QStringLiteral("event 0x1234 arguments unreadable, event dropped")));
}

void TestBaseEvent::readAll_saysWhetherEveryItemWasThere_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole");
    const QString a = QStringLiteral("a");
    const QStringList list{a, QStringLiteral("b")};
    QTest::newRow("all items") << EventArgs::encode(a, list, qint32(7), true) << true;
    QTest::newRow("trailing bytes are not read") << EventArgs::encode(a, list, qint32(7), true, a) << true;
    QTest::newRow("empty data") << QByteArray() << false;
    QTest::newRow("last item missing") << EventArgs::encode(a, list, qint32(7)) << false;
    QTest::newRow("last item cut short") << EventArgs::encode(a, list, qint32(7), true).chopped(1) << false;
    QTest::newRow("list claims too much") << EventArgs::encode(a) + QByteArray::fromHex("13000150000000") << false;
}

void TestBaseEvent::readAll_saysWhetherEveryItemWasThere()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    const BaseEvent event(0x100E, bytes, QString(), QString(), {}, true, true);
    QString text;
    QStringList list;
    int number = -1;
    bool flag = false;
    m_log->clear();
    QCOMPARE(EventArgs(event.data).readAll(event, text, list, number, flag), whole);
    QCOMPARE(m_log->contains(LogLine::Warn, QStringLiteral("event 0x100e arguments unreadable, event dropped")), !whole);
    if (whole) {
        QCOMPARE(text, QStringLiteral("a"));
        QCOMPARE(list, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(number, 7);
        QVERIFY(flag);
    }
}

void TestBaseEvent::readAll_checksPayloadPointers()
{
    QStringList payload{QStringLiteral("p")};
    const qint64 address = EventArgs::addressOf(&payload);
    QStringList *read = nullptr;
    int number = 0;

    const BaseEvent listed(0x100C, EventArgs::encode(address, qint32(3)), QString(), QString(), {address}, true, true);
    QVERIFY(EventArgs(listed.data).readAll(listed, read, number));
    QCOMPARE(read, &payload);
    QCOMPARE(number, 3);

    const BaseEvent unlisted(0x100C, listed.data, QString(), QString(), {address + 16}, true, true);
    QVERIFY(!EventArgs(unlisted.data).readAll(unlisted, read, number));
    QCOMPARE(read, static_cast<QStringList *>(nullptr));

    const BaseEvent null(0x100C, EventArgs::encode(qint64(0), qint32(3)), QString(), QString(), {}, true, true);
    QVERIFY(!EventArgs(null.data).readAll(null, read, number));
}

FRIENDMGR_TEST_MAIN(TestBaseEvent)
#include "tst_baseevent.moc"
