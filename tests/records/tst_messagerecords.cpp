/*
 * Tests the message records: copies that keep their fields, defaults, equality, a predicate on
 * kind and text, and the trip through queued signals between two threads. Fields are walked by the
 * FieldWalk and checkCopies() helpers, so no field lists are kept here; describe() turns a record
 * into text that can be compared or searched. The metatypes are registered in initTestCase(),
 * which QtTest runs before the other test slots, because queued delivery and the name lookup both
 * depend on them.
 */
#include "records/DBMessageSave.h"
#include "records/MessageData.h"
#include "records/RecordMetaTypes.h"
#include "tests/records/RecordFields.h"
#include "tests/support/TestEnvironment.h"

#include <QThread>

// Carries the message records to its own thread by string-connected signal
// (so the registered names are used) and back to the test's thread.
class MessageCarrier : public QObject
{
    Q_OBJECT

public:
    MessageCarrier()
    {
        // String-based connections are matched at run time, so a wrong signature only shows in the
        // returned value, which is kept for the test to check. The default connection type decides
        // between direct and queued at each emit, so the link made here still becomes queued after
        // the object moves to another thread.
        connected = connect(this, SIGNAL(signal_carry(DBMessageSave, QList<DBMessageSave>, MessageData, QList<MessageData>)),
                            this, SLOT(slot_carry(DBMessageSave, QList<DBMessageSave>, MessageData, QList<MessageData>)));
    }

    bool connected = false;
    // Written on the carrier's thread and read by the test only after thread.wait() has returned,
    // so the two accesses cannot overlap.
    QThread *carriedOn = nullptr;

signals:
    void signal_carry(DBMessageSave, QList<DBMessageSave>, MessageData, QList<MessageData>);
    void signal_carried(DBMessageSave, QList<DBMessageSave>, MessageData, QList<MessageData>);

private slots:
    // Runs on the thread that owns the carrier. Emitting from there makes the way back queued too,
    // because the receiver lives in the test's thread.
    void slot_carry(DBMessageSave a, QList<DBMessageSave> b, MessageData c, QList<MessageData> d)
    {
        carriedOn = QThread::currentThread();
        emit signal_carried(a, b, c, d);
    }
};

class TestMessageRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void copiesCarryEveryField_data();
    void copiesCarryEveryField();
    void dbMessageSave_defaults();
    void messageData_defaults();
    void messageData_equality_data();
    void messageData_equality();
    void isKindTwoWithText_data();
    void isKindTwoWithText();
    void partD_copyKeepsEveryText();
    void queuedRoundTripBetweenThreads();
    void registeredNames();
};

void TestMessageRecords::initTestCase()
{
    // Has to come before any queued emit, since Qt can copy arguments into an event only for types
    // it knows by name.
    RecordMetaTypes::registerAll();
}

void TestMessageRecords::copiesCarryEveryField_data()
{
    // A template argument cannot come from a data row, so the row carries a number that the switch
    // in the test turns into a type. The numbers here and the case labels must be kept in step.
    QTest::addColumn<int>("record");
    QTest::newRow("DBMessageSave") << 0;
    QTest::newRow("MessageData") << 1;
    QTest::newRow("MessageDataPartD") << 2;
    QTest::newRow("MessageDataPartA") << 3;
    QTest::newRow("MessageContentData") << 4;
    QTest::newRow("MessageAtData") << 5;
    QTest::newRow("MessageImageData") << 6;
    QTest::newRow("MessageRichCardData") << 7;
}

void TestMessageRecords::copiesCarryEveryField()
{
    QFETCH(int, record);
    QString difference;
    // Starts false so that a row whose number has no case fails instead of passing untested.
    bool ok = false;
    switch (record) {
    case 0: ok = checkCopies<DBMessageSave>(&difference); break;
    case 1: ok = checkCopies<MessageData>(&difference); break;
    case 2: ok = checkCopies<MessageDataPartD>(&difference); break;
    case 3: ok = checkCopies<MessageDataPartA>(&difference); break;
    case 4: ok = checkCopies<MessageContentData>(&difference); break;
    case 5: ok = checkCopies<MessageAtData>(&difference); break;
    case 6: ok = checkCopies<MessageImageData>(&difference); break;
    case 7: ok = checkCopies<MessageRichCardData>(&difference); break;
    }
    QVERIFY2(ok, qPrintable(difference));
}

void TestMessageRecords::dbMessageSave_defaults()
{
    const DBMessageSave row;
    // These two texts are the presets that differ from empty, which is why they are cleared before
    // the search below.
    QCOMPARE(row.burnFlag, QStringLiteral("F"));
    QCOMPARE(row.typeText6, QStringLiteral("1"));
    QCOMPARE(row.message_type, 0);
    QCOMPARE(row.readed, 0);
    QCOMPARE(row.typeNumber1 + row.typeNumber2 + row.typeNumber3 + row.typeNumber4, 0);
    QVERIFY(!row.bIsSecurity);
    // Every other text is empty: blank the two presets and compare with a
    // record whose texts are all empty.
    DBMessageSave blanked = row;
    blanked.burnFlag.clear();
    blanked.typeText6.clear();
    const QString description = FieldWalk::describe(blanked);
    // The pattern finds an opening quote followed by something other than a closing quote, that
    // is, a text with content: ="F" matches and ="" does not.
    QVERIFY2(!description.contains(QRegularExpression(QStringLiteral("=\"[^\"]"))), qPrintable(description));
}

void TestMessageRecords::messageData_defaults()
{
    const MessageData message;
    QCOMPARE(message.kind, 2);
    QCOMPARE(message.nValue1, 1);
    QCOMPARE(message.contentType, 0);
    // The kind already defaults to 2, so it is the missing text that makes this false.
    QVERIFY(!message.isKindTwoWithText());
    QVERIFY(message.partD.partTime.isNull());
    // QCOMPARE wants the same type on both sides, hence the explicit qint64.
    QCOMPARE(message.partD.partNumber, qint64(0));
    QVERIFY(message.content.imgs.isEmpty());
    QVERIFY(message.richCard.body.isEmpty() && message.richCard.title.isEmpty());
    QVERIFY(message.mapTexts.isEmpty() && message.merged.items.isEmpty() && message.pairGroup.pairs.isEmpty());
    // Every number and flag but the two presets starts at 0 or false, every text empty.
    MessageData blanked = message;
    blanked.kind = 0;
    blanked.nValue1 = 0;
    const QString description = FieldWalk::describe(blanked);
    // Besides non-empty texts this matches a value that begins with a digit from 1 to 9, a minus
    // sign or true. So 39 and -1 are caught by their first character, while 0 and false pass.
    QVERIFY2(!description.contains(QRegularExpression(QStringLiteral("=(\"[^\"]|[1-9-]|true)"))),
             qPrintable(description));
}

// Equality needs both the key and the id to match, with case respected. Two records with neither
// set count as equal.
void TestMessageRecords::messageData_equality_data()
{
    QTest::addColumn<QString>("firstKey");
    QTest::addColumn<QString>("firstId");
    QTest::addColumn<QString>("secondKey");
    QTest::addColumn<QString>("secondId");
    QTest::addColumn<bool>("equal");
    QTest::newRow("both equal") << "k" << "m1" << "k" << "m1" << true;
    QTest::newRow("same id, other key") << "k" << "m1" << "j" << "m1" << false;
    QTest::newRow("same key, other id") << "k" << "m1" << "k" << "m2" << false;
    QTest::newRow("case differs") << "k" << "m1" << "K" << "m1" << false;
    QTest::newRow("both empty") << "" << "" << "" << "" << true;
}

void TestMessageRecords::messageData_equality()
{
    QFETCH(QString, firstKey);
    QFETCH(QString, firstId);
    QFETCH(QString, secondKey);
    QFETCH(QString, secondId);
    QFETCH(bool, equal);
    MessageData a;
    MessageData b;
    // Mind the names: the local secondKey is the key of the second record, while the member
    // secondKey is the field under test, so record a takes firstKey.
    a.secondKey = firstKey;
    a.messageId = firstId;
    b.secondKey = secondKey;
    b.messageId = secondId;
    // Set on one record only, so the rows expected to be equal would fail if this text took part.
    b.contentText = QStringLiteral("other fields do not count");
    QCOMPARE(a == b, equal);
    // Swapping the sides must not change the result, and != must be its exact opposite.
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
}

// The first row meets the whole condition, and each later row breaks one part of it: the content
// type, the text or the kind.
void TestMessageRecords::isKindTwoWithText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("contentType");
    QTest::addColumn<QString>("firstContentText");
    QTest::addColumn<bool>("expected");
    QTest::newRow("kind 2 with text") << 2 << 0 << "x" << true;
    QTest::newRow("kind 2, content type 39") << 2 << 39 << "x" << false;
    QTest::newRow("kind 2 without text") << 2 << 0 << "" << false;
    QTest::newRow("kind 1 with text") << 1 << 0 << "x" << false;
}

void TestMessageRecords::isKindTwoWithText()
{
    QFETCH(int, kind);
    QFETCH(int, contentType);
    QFETCH(QString, firstContentText);
    QFETCH(bool, expected);
    MessageData message;
    message.kind = kind;
    message.contentType = contentType;
    message.content.sc = firstContentText;
    // Filled in each row, so the row without text would wrongly give true if the predicate looked
    // at this text as well.
    message.content.c = QStringLiteral("other content texts do not count");
    QCOMPARE(message.isKindTwoWithText(), expected);
}

void TestMessageRecords::partD_copyKeepsEveryText()
{
    MessageDataPartD part;
    part.partText5 = QStringLiteral("ninth");
    part.partText6 = QStringLiteral("tenth");
    // Checked against literals and not through the field helpers, so the result does not depend on
    // what those helpers cover.
    const MessageDataPartD copy(part);
    QCOMPARE(copy.partText5, QStringLiteral("ninth"));
    QCOMPARE(copy.partText6, QStringLiteral("tenth"));
}

void TestMessageRecords::queuedRoundTripBetweenThreads()
{
    DBMessageSave row;
    FieldWalk::fill(row);
    MessageData message;
    FieldWalk::fill(message);
    // The default record stands last in this list and first in the other, so a mix-up of order or
    // of elements shows in the comparisons.
    const QList<DBMessageSave> rows{row, DBMessageSave()};
    const QList<MessageData> messages{MessageData(), message};

    QThread thread;
    MessageCarrier carrier;
    QVERIFY(carrier.connected);
    // Moving the carrier before the emit is what makes the delivery queued and puts the slot on
    // the other thread.
    carrier.moveToThread(&thread);
    thread.start();

    bool arrived = false;
    // Belongs to the test's thread, so the lambda connected through it runs there, from the event
    // loop. Without such a receiver the lambda would run directly on the carrier's thread.
    QObject context;
    connect(&carrier, &MessageCarrier::signal_carried, &context,
            [&](DBMessageSave a, QList<DBMessageSave> b, MessageData c, QList<MessageData> d) {
                // A failed QCOMPARE returns from the lambda only. The flag at its end then stays
                // false, so the waiting check below fails as well.
                QCOMPARE(FieldWalk::describe(a), FieldWalk::describe(row));
                QCOMPARE(b.size(), 2);
                QCOMPARE(FieldWalk::describe(b.first()), FieldWalk::describe(row));
                QCOMPARE(FieldWalk::describe(b.last()), FieldWalk::describe(DBMessageSave()));
                QCOMPARE(FieldWalk::describe(c), FieldWalk::describe(message));
                QCOMPARE(d.size(), 2);
                QCOMPARE(FieldWalk::describe(d.last()), FieldWalk::describe(message));
                arrived = true;
            });
    emit carrier.signal_carry(row, rows, message, messages);
    // Keeps processing events while it waits, which is what delivers the queued reply; a blocking
    // wait would hold it back.
    QTRY_VERIFY(arrived);
    thread.quit();
    // The thread must have finished before it goes out of scope, because destroying a running
    // QThread is fatal.
    QVERIFY(thread.wait(5000));
    // Shows that the slot really ran on the other thread and was not called directly by the emit.
    QCOMPARE(carrier.carriedOn, &thread);
}

void TestMessageRecords::registeredNames()
{
    // The lookup is by text, so the names must be spelled just as in the SIGNAL and SLOT strings
    // above.
    for (const char *name : {"DBMessageSave", "QList<DBMessageSave>", "MessageData", "QList<MessageData>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

// One moc include serves both Q_OBJECT classes defined above.
FRIENDMGR_TEST_MAIN(TestMessageRecords)
#include "tst_messagerecords.moc"
