// The meeting content: a table of texts read into the record, the written
// form of rooms, meetings and the fresh record, and times written back as
// they were read. Local times are those of UTC+8 (Asia/Shanghai), set before
// the application starts.
#include "msgcodec/MessageMeetingData.h"
#include "tests/support/TestEnvironment.h"

#include <ctime>

namespace {

// Switches the local time zone for one scope.
class TimeZoneScope
{
public:
    // The old zone is saved in the initialiser list, which runs before the body overwrites TZ.
    explicit TimeZoneScope(const char *zone)
        : m_previous(qgetenv("TZ"))
    {
        setZone(zone);
    }
    // main() sets TZ before any test runs, so there is a zone to return to, and it comes back even
    // when a failed check leaves the test early.
    ~TimeZoneScope() { setZone(m_previous.constData()); }

    static void setZone(const char *zone)
    {
        qputenv("TZ", zone);
        // Changing the variable alone is not enough: tzset() makes the C library take up the new
        // zone, and without it later local-time conversions could go on using the old one.
        tzset();
    }

private:
    QByteArray m_previous;
};

// A failed read only prints a warning with the text; the record is returned anyway and the
// comparisons in the calling test then report the difference.
MessageMeetingData meetingRead(const QString &json)
{
    MessageMeetingData meeting;
    if (!meeting.fromJson(json))
        qWarning("not read: %s", qPrintable(json));
    return meeting;
}

} // namespace

class TestMessageMeetingData : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void status_keptWhenAbsentOrNull();
    void startTime_keptWhenNotPositive();
    void cd_keepsLow32Bits();
    void freshRecordWritten();
    void roomAndMeetingWritten();
    void derivedMeetingWrittenAsRoomType();
    void timesWrittenAsRead();
    void timesWrittenAsRead_acrossTimeZoneChangeAndDaylightSaving();
    void editedTimeTakenAsLocalTime();
    void timeTextThatIsNoTime_leftOut();
    void notJson_leavesTheRecord();
    void wrongTypes_doNotFail();
};

void TestMessageMeetingData::read_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("tp");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("md");
    QTest::addColumn<int>("rt");
    QTest::addColumn<QString>("st");
    QTest::addColumn<QString>("et");

    const QString noTime;
    // Reading sets et to "-1" when the text gives no usable end. A missing start has no such mark
    // and leaves st as it was, which is empty in a fresh record.
    const QString noEnd = QStringLiteral("-1");
    // Type 2 with a meeting id and an empty room id is turned into 3, and id, name and status then
    // come from mId, mN and mst.
    QTest::newRow("meeting in a room type becomes 3")
        << QStringLiteral("{\"tp\":2,\"mId\":\"m1\",\"mN\":\"周会\",\"rId\":\"\",\"mst\":4}") << 3 << QStringLiteral("m1")
        << QStringLiteral("周会") << 4 << 0 << 0 << noTime << noEnd;
    // Here a room id is given, so the type stays 2, the room members rId, rN and rst are used, and
    // mId is ignored. The type may also come as text.
    QTest::newRow("room with type as text")
        << QStringLiteral("{\"tp\":\"2\",\"rId\":\"r1\",\"rN\":\"A101\",\"rst\":1,\"mId\":\"m1\"}") << 2
        << QStringLiteral("r1") << QStringLiteral("A101") << 1 << 0 << 0 << noTime << noEnd;
    // Without tp the type is 2, but the change to 3 does not happen: mId and mN are ignored and id
    // and name stay empty.
    QTest::newRow("no type stays a room") << QStringLiteral("{\"mId\":\"m1\",\"mN\":\"n\"}") << 2 << QString() << QString()
                                          << 0 << 0 << 0 << noTime << noEnd;
    QTest::newRow("meeting type 1") << QStringLiteral("{\"tp\":1,\"mId\":\"m2\",\"mN\":\"n\",\"mst\":3}") << 1
                                    << QStringLiteral("m2") << QStringLiteral("n") << 3 << 0 << 0 << noTime << noEnd;
    QTest::newRow("integral real type") << QStringLiteral("{\"tp\":1.0,\"mId\":\"m\"}") << 1 << QStringLiteral("m")
                                        << QString() << 0 << 0 << 0 << noTime << noEnd;
    // A type text that is no number gives 0, and a type other than 2 takes its id from mId.
    QTest::newRow("type text not a number") << QStringLiteral("{\"tp\":\"x\",\"mId\":\"m\"}") << 0 << QStringLiteral("m")
                                            << QString() << 0 << 0 << 0 << noTime << noEnd;
    QTest::newRow("md and rt as text and as integers")
        << QStringLiteral("{\"md\":\"7\",\"rt\":7}") << 2 << QString() << QString() << 0 << 7 << 7 << noTime << noEnd;
    // Neither a word nor true counts as a number for these two members; both give 0.
    QTest::newRow("md text not a number") << QStringLiteral("{\"md\":\"seven\",\"rt\":true}") << 2 << QString()
                                          << QString() << 0 << 0 << 0 << noTime << noEnd;
    // 1577836800000 ms after 1970 is 2020-01-01 00:00 UTC, which is 08:00 in UTC+8. The end is
    // 3600123 ms later, hence 09:00:00.123.
    QTest::newRow("start and end in UTC+8")
        << QStringLiteral("{\"tp\":1,\"st\":\"1577836800000\",\"et\":\"1577840400123\"}") << 1 << QString() << QString()
        << 0 << 0 << 0 << QStringLiteral("2020-01-01 08:00:00.000") << QStringLiteral("2020-01-01 09:00:00.123");
    QTest::newRow("start as a number") << QStringLiteral("{\"st\":1577836800000}") << 2 << QString() << QString() << 0
                                       << 0 << 0 << QStringLiteral("2020-01-01 08:00:00.000") << noEnd;
    QTest::newRow("end 0") << QStringLiteral("{\"et\":\"0\"}") << 2 << QString() << QString() << 0 << 0 << 0 << noTime
                           << noEnd;
    QTest::newRow("end not a number") << QStringLiteral("{\"et\":\"soon\"}") << 2 << QString() << QString() << 0 << 0
                                      << 0 << noTime << noEnd;
}

void TestMessageMeetingData::read()
{
    QFETCH(QString, json);
    const MessageMeetingData meeting = meetingRead(json);
    QTEST(meeting.tp, "tp");
    QTEST(meeting.id, "id");
    QTEST(meeting.name, "name");
    QTEST(meeting.status, "status");
    QTEST(meeting.md, "md");
    QTEST(meeting.rt, "rt");
    QTEST(meeting.st, "st");
    QTEST(meeting.et, "et");
}

void TestMessageMeetingData::status_keptWhenAbsentOrNull()
{
    MessageMeetingData meeting;
    meeting.status = 9;
    // Type 1 looks only at mst, and null counts as absent, so the old 9 stays; rst is not used as
    // a substitute.
    QVERIFY(meeting.fromJson(QStringLiteral("{\"tp\":1,\"mId\":\"m\",\"mst\":null,\"rst\":5}")));
    QCOMPARE(meeting.status, 9);
    QVERIFY(meeting.fromJson(QStringLiteral("{\"tp\":2,\"rId\":\"r\",\"mst\":5}")));
    QCOMPARE(meeting.status, 9);
    // 0 is a real value when the matching member is given, so it replaces the 9.
    QVERIFY(meeting.fromJson(QStringLiteral("{\"tp\":2,\"rId\":\"r\",\"rst\":0}")));
    QCOMPARE(meeting.status, 0);
}

void TestMessageMeetingData::startTime_keptWhenNotPositive()
{
    // Zero, a negative number, a missing member and an empty text all count as no start. The old
    // st is kept in each case while et is reset to "-1", so the two times are not treated alike.
    for (const char *json : {"{\"st\":\"0\"}", "{\"st\":\"-5\"}", "{}", "{\"st\":\"\"}"}) {
        MessageMeetingData meeting;
        meeting.st = QStringLiteral("2019-05-01 10:00:00.000");
        meeting.et = QStringLiteral("2019-05-01 11:00:00.000");
        QVERIFY(meeting.fromJson(QString::fromLatin1(json)));
        QCOMPARE(meeting.st, QStringLiteral("2019-05-01 10:00:00.000"));
        QCOMPARE(meeting.et, QStringLiteral("-1"));
    }
}

void TestMessageMeetingData::cd_keepsLow32Bits()
{
    // 4294967297 is 2^32 + 1, so its low 32 bits give 1.
    QCOMPARE(meetingRead(QStringLiteral("{\"cd\":4294967297}")).cd, 1);
    QCOMPARE(meetingRead(QStringLiteral("{\"cd\":-2}")).cd, -2);
    // Text is not converted for cd, although md and rt accept it.
    QCOMPARE(meetingRead(QStringLiteral("{\"cd\":\"5\"}")).cd, 0);
}

void TestMessageMeetingData::freshRecordWritten()
{
    // A fresh record has type 0 and uses the meeting names mId and mN. Numbers are written as
    // text, and empty times are left out together with status and cd.
    QCOMPARE(MessageMeetingData().toJson(),
             QStringLiteral("{\"ctr\":\"\",\"ctrN\":\"\",\"mId\":\"\",\"mN\":\"\",\"md\":\"0\",\"r\":\"\",\"rt\":\"0\","
                            "\"s\":\"\",\"tp\":\"0\"}"));
}

void TestMessageMeetingData::roomAndMeetingWritten()
{
    MessageMeetingData room;
    room.tp = 2;
    room.id = QStringLiteral("r1");
    room.name = QStringLiteral("会议室\"A\"");
    room.s = QStringLiteral("s");
    room.r = QStringLiteral("r");
    room.md = 7;
    room.rt = -1;
    room.ctr = QStringLiteral("u1");
    room.ctrN = QStringLiteral("张三");
    room.st = QStringLiteral("2020-01-01 08:00:00.000");
    room.et = QStringLiteral("2020-01-01 09:30:00.500");
    room.status = 4;
    room.cd = 8;
    // Type 2 selects the names rId and rN. The end is 5400500 ms after the start: 1577836800000 +
    // 5400500 = 1577842200500. Neither status 4 nor cd 8 appears.
    QCOMPARE(room.toJson(), QStringLiteral("{\"ctr\":\"u1\",\"ctrN\":\"张三\",\"et\":\"1577842200500\",\"md\":\"7\","
                                           "\"r\":\"r\",\"rId\":\"r1\",\"rN\":\"会议室\\\"A\\\"\",\"rt\":\"-1\",\"s\":\"s\","
                                           "\"st\":\"1577836800000\",\"tp\":\"2\"}"));

    MessageMeetingData meeting = room;
    meeting.tp = 1;
    // "-1" means no end, so the et member is missing from the text. With type 1 the same id and
    // name go out as mId and mN.
    meeting.et = QStringLiteral("-1");
    QCOMPARE(meeting.toJson(), QStringLiteral("{\"ctr\":\"u1\",\"ctrN\":\"张三\",\"mId\":\"r1\",\"mN\":\"会议室\\\"A\\\"\","
                                              "\"md\":\"7\",\"r\":\"r\",\"rt\":\"-1\",\"s\":\"s\","
                                              "\"st\":\"1577836800000\",\"tp\":\"1\"}"));
}

void TestMessageMeetingData::derivedMeetingWrittenAsRoomType()
{
    const MessageMeetingData meeting =
        meetingRead(QStringLiteral("{\"tp\":2,\"mId\":\"m1\",\"mN\":\"n\",\"s\":\"s\",\"r\":\"r\",\"ctr\":\"c\","
                                   "\"ctrN\":\"cn\",\"md\":3,\"rt\":\"4\",\"mst\":2,\"cd\":6}"));
    QCOMPARE(meeting.tp, 3);
    const QString written = meeting.toJson();
    // The derived type 3 is written as 2 together with the meeting names and no rId, which is just
    // the combination from which the reader derives 3 again.
    QCOMPARE(written, QStringLiteral("{\"ctr\":\"c\",\"ctrN\":\"cn\",\"mId\":\"m1\",\"mN\":\"n\",\"md\":\"3\",\"r\":\"r\","
                                     "\"rt\":\"4\",\"s\":\"s\",\"tp\":\"2\"}"));
    // Read back, the text gives the same meeting; status and cd are not carried.
    const MessageMeetingData back = meetingRead(written);
    QCOMPARE(back.tp, 3);
    QCOMPARE(back.id, meeting.id);
    QCOMPARE(back.name, meeting.name);
    QCOMPARE(back.md, 3);
    QCOMPARE(back.rt, 4);
    QCOMPARE(back.ctrN, meeting.ctrN);
    QCOMPARE(back.status, 0);
    QCOMPARE(back.cd, 0);
}

void TestMessageMeetingData::timesWrittenAsRead()
{
    const MessageMeetingData meeting =
        meetingRead(QStringLiteral("{\"tp\":1,\"mId\":\"m\",\"st\":\"1577836800000\",\"et\":\"1577840400123\"}"));
    const QString written = meeting.toJson();
    // The exact millisecond values must come back, including the 123 ms of the end, so nothing may
    // be rounded to seconds on the way.
    QVERIFY2(written.contains(QStringLiteral("\"st\":\"1577836800000\"")), qPrintable(written));
    QVERIFY2(written.contains(QStringLiteral("\"et\":\"1577840400123\"")), qPrintable(written));
    const MessageMeetingData back = meetingRead(written);
    QCOMPARE(back.st, meeting.st);
    QCOMPARE(back.et, meeting.et);
}

void TestMessageMeetingData::timesWrittenAsRead_acrossTimeZoneChangeAndDaylightSaving()
{
    // Read in UTC+8, written after the machine moved to UTC: the same instant.
    const MessageMeetingData meeting = meetingRead(QStringLiteral("{\"tp\":1,\"st\":\"1577836800000\"}"));
    {
        // The field still says 08:00 from UTC+8. Converting that text again in UTC would give
        // 1577865600000, eight hours late, so the record has to remember the instant it read. The
        // inner block restores the zone before the Berlin part starts.
        TimeZoneScope utc("UTC");
        QVERIFY(meeting.toJson().contains(QStringLiteral("\"st\":\"1577836800000\"")));
    }

    // 02:30 on 2020-10-25 happens twice in Berlin; the second one is kept.
    TimeZoneScope berlin("Europe/Berlin");
    // 1603589400000 is 01:30 UTC, after the clocks went back. The first 02:30 was an hour earlier,
    // at 1603585800000, and both give the same text in st.
    const MessageMeetingData late = meetingRead(QStringLiteral("{\"tp\":1,\"st\":\"1603589400000\"}"));
    QCOMPARE(late.st, QStringLiteral("2020-10-25 02:30:00.000"));
    QVERIFY2(late.toJson().contains(QStringLiteral("\"st\":\"1603589400000\"")), qPrintable(late.toJson()));
    MessageMeetingData copy;
    // Assignment must carry the remembered instant along; the copied text alone could not tell
    // which of the two 02:30 is meant.
    copy = late;
    QVERIFY(copy.toJson().contains(QStringLiteral("\"st\":\"1603589400000\"")));
}

void TestMessageMeetingData::editedTimeTakenAsLocalTime()
{
    MessageMeetingData meeting = meetingRead(QStringLiteral("{\"tp\":1,\"st\":\"1577836800000\"}"));
    // Once st no longer matches what was read, the remembered instant must not be used: 09:00 in
    // UTC+8 is 01:00 UTC, which gives 1577840400000.
    meeting.st = QStringLiteral("2020-01-01 09:00:00.000");
    QVERIFY(meeting.toJson().contains(QStringLiteral("\"st\":\"1577840400000\"")));
}

void TestMessageMeetingData::timeTextThatIsNoTime_leftOut()
{
    MessageMeetingData meeting;
    meeting.tp = 1;
    meeting.st = QStringLiteral("tomorrow");
    // There is no month 13, so this is no time even though it has the right shape. Such a member
    // is dropped from the output and not passed on as text.
    meeting.et = QStringLiteral("2020-13-01 00:00:00.000");
    const QString written = meeting.toJson();
    QVERIFY2(!written.contains(QStringLiteral("\"st\"")), qPrintable(written));
    QVERIFY2(!written.contains(QStringLiteral("\"et\"")), qPrintable(written));
}

void TestMessageMeetingData::notJson_leavesTheRecord()
{
    MessageMeetingData meeting;
    meeting.id = QStringLiteral("kept");
    meeting.tp = 5;
    for (const QString &text : {QString(), QStringLiteral("{\"tp\":"), QStringLiteral("[").repeated(5000)}) {
        QVERIFY(!meeting.fromJson(text));
        QCOMPARE(meeting.id, QStringLiteral("kept"));
        QCOMPARE(meeting.tp, 5);
        // A successful read would have set et to "-1", so the empty field shows that a refused
        // text changes nothing. The same record serves all three texts.
        QVERIFY(meeting.et.isEmpty());
    }
}

void TestMessageMeetingData::wrongTypes_doNotFail()
{
    const QString wrong = QStringLiteral("{\"tp\":[2],\"mId\":{\"a\":1},\"rId\":[],\"rN\":{},\"rst\":\"x\",\"md\":{},"
                                         "\"rt\":[1],\"s\":[],\"ctr\":{},\"st\":{},\"et\":[5],\"cd\":\"big\"}");
    MessageMeetingData meeting;
    meeting.status = 3;
    QVERIFY(meeting.fromJson(wrong));
    // A type given as a list counts as missing and yields 2, unlike the text "x", which yields 0.
    QCOMPARE(meeting.tp, 2);
    QVERIFY(meeting.id.isEmpty() && meeting.name.isEmpty() && meeting.s.isEmpty() && meeting.ctr.isEmpty());
    QCOMPARE(meeting.md + meeting.rt + meeting.cd, 0);
    QCOMPARE(meeting.et, QStringLiteral("-1"));
    QVERIFY(meeting.st.isEmpty());

    // Valid JSON without an object at its root reads like {}: the type becomes 2 and the end "-1".
    for (const char *root : {"[1]", "\"text\"", "7", "null"}) {
        MessageMeetingData other;
        QVERIFY2(other.fromJson(QString::fromLatin1(root)), root);
        QCOMPARE(other.tp, 2);
        QCOMPARE(other.et, QStringLiteral("-1"));
    }
}

int main(int argc, char *argv[])
{
    // The expected texts such as 08:00 hold only in UTC+8, so the zone is fixed here whatever the
    // machine uses. It has to come before anything converts a local time, which is why this test
    // has its own main().
    TimeZoneScope::setZone("Asia/Shanghai");
    TestEnvironment::prepare();
    QApplication app(argc, argv);
    TestMessageMeetingData tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_messagemeetingdata.moc"
