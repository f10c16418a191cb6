#include "common/CommonFun.h"
#include "records/BaseEventReplyData.h"
#include "records/ConcernPeopleData.h"
#include "records/LatestContactData.h"
#include "records/RecordMetaTypes.h"
#include "records/ReqResult.h"
#include "records/ServerMessageData.h"
#include "tests/records/RecordFields.h"
#include "tests/support/TestEnvironment.h"

#include <QThread>

// Carries the result records to its own thread by string-connected signal
// (so the registered names are used) and back to the test's thread.
class ResultCarrier : public QObject
{
    Q_OBJECT

public:
    ResultCarrier()
    {
        connected = connect(this,
                            SIGNAL(signal_carry(ReqResult, BaseEventReplyData, QList<BaseEventReplyData>, ServerMessageData, QList<LatestContactData>, ConcernPeopleData)),
                            this,
                            SLOT(slot_carry(ReqResult, BaseEventReplyData, QList<BaseEventReplyData>, ServerMessageData, QList<LatestContactData>, ConcernPeopleData)));
    }

    bool connected = false;
    QThread *carriedOn = nullptr;

signals:
    void signal_carry(ReqResult, BaseEventReplyData, QList<BaseEventReplyData>, ServerMessageData,
                      QList<LatestContactData>, ConcernPeopleData);
    void signal_carried(ReqResult, BaseEventReplyData, QList<BaseEventReplyData>, ServerMessageData,
                        QList<LatestContactData>, ConcernPeopleData);

private slots:
    void slot_carry(ReqResult a, BaseEventReplyData b, QList<BaseEventReplyData> c, ServerMessageData d,
                    QList<LatestContactData> e, ConcernPeopleData f)
    {
        carriedOn = QThread::currentThread();
        emit signal_carried(a, b, c, d, e, f);
    }
};

class TestResultRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void copiesCarryEveryField_data();
    void copiesCarryEveryField();
    void reqResult_fromThreeValuesHasEmptySecondText();
    void reqResult_settersAndVirtualDestructor();
    void defaults();
    void setBirthday_data();
    void setBirthday();
    void latestContact_equalByFirstText();
    void latestContact_copyCarriesItsServerMessage();
    void queuedRoundTripBetweenThreads();
    void registeredNames();
};

void TestResultRecords::initTestCase()
{
    RecordMetaTypes::registerAll();
}

void TestResultRecords::cleanup()
{
    CommonFun::setCurrentDateTimeForTest(QDateTime());
}

void TestResultRecords::copiesCarryEveryField_data()
{
    QTest::addColumn<int>("record");
    QTest::newRow("ReqResult") << 0;
    QTest::newRow("BaseEventReplyData") << 1;
    QTest::newRow("ServerMessageData") << 2;
    QTest::newRow("LatestContactData") << 3;
    QTest::newRow("ConcernPeopleData") << 4;
}

void TestResultRecords::copiesCarryEveryField()
{
    QFETCH(int, record);
    QString difference;
    bool ok = false;
    switch (record) {
    case 0: ok = checkCopies<ReqResult>(&difference); break;
    case 1: ok = checkCopies<BaseEventReplyData>(&difference); break;
    case 2: ok = checkCopies<ServerMessageData>(&difference); break;
    case 3: ok = checkCopies<LatestContactData>(&difference); break;
    case 4: ok = checkCopies<ConcernPeopleData>(&difference); break;
    }
    QVERIFY2(ok, qPrintable(difference));
}

void TestResultRecords::reqResult_fromThreeValuesHasEmptySecondText()
{
    const ReqResult result(1, 2, QStringLiteral("text"));
    QCOMPARE(result.getFirstValue(), 1);
    QCOMPARE(result.getSecondValue(), 2);
    QCOMPARE(result.getFirstText(), QStringLiteral("text"));
    QVERIFY(result.getSecondText().isEmpty());
}

void TestResultRecords::reqResult_settersAndVirtualDestructor()
{
    struct Derived : ReqResult {
        explicit Derived(bool *destroyed) : destroyed(destroyed) {}
        ~Derived() override { *destroyed = true; }
        bool *destroyed;
    };
    bool destroyed = false;
    ReqResult *result = new Derived(&destroyed);
    const int first = 7;
    result->setFirstValue(first);
    result->setSecondValue(8);
    result->setSecondText(QStringLiteral("second"));
    QCOMPARE(result->firstValue, 7);
    QCOMPARE(result->secondValue, 8);
    QCOMPARE(result->secondText, QStringLiteral("second"));
    delete result;
    QVERIFY(destroyed);
}

void TestResultRecords::defaults()
{
    const BaseEventReplyData reply;
    QVERIFY(reply.birthday.isNull());
    QVERIFY(!reply.replyMark);
    QVERIFY(reply.age.isEmpty() && reply.replyText1.isEmpty() && reply.replyText20.isEmpty() && reply.data.isEmpty());

    const ServerMessageData message;
    QVERIFY(message.his);
    QCOMPARE(message.seq, 0);
    QCOMPARE(message.ct, 0);
    QCOMPARE(message.subtp, 0);
    QCOMPARE(message.arc, 0);
    QCOMPARE(message.fm, 0);
    QCOMPARE(message.rtp, 0);
    QVERIFY(!message.bar && !message.fw && !message.serverFlag);
    QVERIFY(message.sid.isEmpty() && message.tp.isEmpty() && message.sc.isEmpty());
    QVERIFY(message.notice.members.isEmpty() && message.notice.texts.isEmpty());
    QVERIFY(message.content.items.isEmpty() && message.content.imgs.isEmpty() && message.content.sc.isEmpty());
    QCOMPARE(message.agent.kind, 0);

    const LatestContactData contact;
    QCOMPARE(contact.itemValue1, 0);
    QCOMPARE(contact.itemValue2, 0);
    for (qint32 n : contact.itemNumbers1)
        QCOMPARE(n, 0);
    for (qint64 n : contact.itemNumbers2)
        QCOMPARE(n, qint64(0));
    QVERIFY(!contact.itemFlag1 && !contact.itemFlag2);
    QVERIFY(contact.message.his);

    const ConcernPeopleData person;
    QCOMPARE(person.concernValue1, qint64(0));
    QCOMPARE(person.concernValue2, qint64(0));
    QCOMPARE(person.concernNumber, 0);
    QVERIFY(person.concernText1.isEmpty() && person.concernText8.isEmpty());
}

void TestResultRecords::setBirthday_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("birthday");
    QTest::addColumn<QString>("age");

    const QDate leapDay(2000, 2, 29);
    QTest::newRow("leap day, day before in a leap year") << "2000-2-29" << QDate(2024, 2, 28) << leapDay << "23";
    QTest::newRow("leap day, on the day") << "2000-2-29" << QDate(2024, 2, 29) << leapDay << "24";
    QTest::newRow("leap day, day after") << "2000-2-29" << QDate(2024, 3, 1) << leapDay << "24";
    QTest::newRow("two-digit month and day") << "1990-01-05" << QDate(2024, 1, 4) << QDate(1990, 1, 5) << "33";
    QTest::newRow("born today") << "2024-6-1" << QDate(2024, 6, 1) << QDate(2024, 6, 1) << "0";
    QTest::newRow("later this year") << "2024-9-1" << QDate(2024, 6, 1) << QDate(2024, 9, 1) << "0";
    QTest::newRow("in the future") << "2030-1-1" << QDate(2024, 6, 1) << QDate(2030, 1, 1) << "0";
    QTest::newRow("not a date") << "someday" << QDate(2024, 6, 1) << QDate() << "";
    QTest::newRow("impossible date") << "2001-2-29" << QDate(2024, 6, 1) << QDate() << "";
    QTest::newRow("empty") << "" << QDate(2024, 6, 1) << QDate() << "";
    QTest::newRow("blanks only") << " \t " << QDate(2024, 6, 1) << QDate() << "";
    QTest::newRow("null text") << QString() << QDate(2024, 6, 1) << QDate() << "";
}

void TestResultRecords::setBirthday()
{
    QFETCH(QString, text);
    QFETCH(QDate, today);
    QFETCH(QDate, birthday);
    QFETCH(QString, age);
    CommonFun::setCurrentDateTimeForTest(QDateTime(today, QTime(12, 0)));
    BaseEventReplyData reply;
    reply.birthday = QDate(1970, 1, 1);
    reply.age = QStringLiteral("99");
    reply.setBirthday(text);
    QCOMPARE(reply.birthday, birthday);
    QCOMPARE(reply.age, age);
}

void TestResultRecords::latestContact_equalByFirstText()
{
    LatestContactData a;
    LatestContactData b;
    a.itemText1 = b.itemText1 = QStringLiteral("jid@x");
    a.itemText2 = QStringLiteral("one");
    b.itemValue1 = 5;
    QVERIFY(a == b);
    b.itemText1 = QStringLiteral("other@x");
    QVERIFY(a != b);
}

void TestResultRecords::latestContact_copyCarriesItsServerMessage()
{
    LatestContactData contact;
    FieldWalk::fill(contact.message);
    contact.message.notice.setShareId(QStringLiteral("share"));
    contact.message.content.imgs.append(MessageImageData());
    contact.message.content.imgs.last().fid = QStringLiteral("fid");
    const LatestContactData copy(contact);
    QCOMPARE(FieldWalk::describe(copy.message), FieldWalk::describe(contact.message));
    QCOMPARE(copy.message.notice.shareId, QStringLiteral("share"));
    QCOMPARE(copy.message.content.imgs.last().fid, QStringLiteral("fid"));
}

void TestResultRecords::queuedRoundTripBetweenThreads()
{
    ReqResult result(3, 4, QStringLiteral("first"));
    result.setSecondText(QStringLiteral("second"));
    BaseEventReplyData reply;
    FieldWalk::fill(reply);
    QList<BaseEventReplyData> replies{reply, BaseEventReplyData()};
    ServerMessageData message;
    FieldWalk::fill(message);
    LatestContactData contact;
    FieldWalk::fill(contact);
    ConcernPeopleData person;
    FieldWalk::fill(person);

    QThread thread;
    ResultCarrier carrier;
    QVERIFY(carrier.connected);
    carrier.moveToThread(&thread);
    thread.start();

    bool arrived = false;
    QObject context;
    connect(&carrier, &ResultCarrier::signal_carried, &context,
            [&](ReqResult a, BaseEventReplyData b, QList<BaseEventReplyData> c, ServerMessageData d,
                QList<LatestContactData> e, ConcernPeopleData f) {
                QCOMPARE(QThread::currentThread(), context.thread());
                QCOMPARE(FieldWalk::describe(a), FieldWalk::describe(result));
                QCOMPARE(FieldWalk::describe(b), FieldWalk::describe(reply));
                QCOMPARE(c.size(), 2);
                QCOMPARE(FieldWalk::describe(c.first()), FieldWalk::describe(reply));
                QCOMPARE(FieldWalk::describe(d), FieldWalk::describe(message));
                QCOMPARE(e.size(), 1);
                QCOMPARE(FieldWalk::describe(e.first()), FieldWalk::describe(contact));
                QCOMPARE(FieldWalk::describe(f), FieldWalk::describe(person));
                arrived = true;
            });
    emit carrier.signal_carry(result, reply, replies, message, {contact}, person);
    QTRY_VERIFY(arrived);
    thread.quit();
    QVERIFY(thread.wait(5000));
    QCOMPARE(carrier.carriedOn, &thread);
}

void TestResultRecords::registeredNames()
{
    for (const char *name : {"ReqResult", "BaseEventReplyData", "QList<BaseEventReplyData>", "ServerMessageData",
                             "QList<ServerMessageData>", "LatestContactData", "QList<LatestContactData>",
                             "ConcernPeopleData"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

FRIENDMGR_TEST_MAIN(TestResultRecords)
#include "tst_resultrecords.moc"
