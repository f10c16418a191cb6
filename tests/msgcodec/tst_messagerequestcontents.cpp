// The customer-service, request and notice contents: written forms and round
// trips of the two written kinds, and for every kind its reading (escaped
// texts, the "au" number, start times read as local time under a pinned time
// zone, the joined users of a room request) and wrongly shaped input.
#include "msgcodec/MessageAgentSessionData.h"
#include "msgcodec/MessageEventData.h"
#include "msgcodec/MessageRoomRequestData.h"
#include "msgcodec/MessageTitledTextData.h"
#include "msgcodec/MessageUserRefData.h"
#include "msgcodec/MessageUserRequestData.h"
#include "tests/support/TestEnvironment.h"

#include <time.h>

namespace {

// Every member of every kind given a value of a type its reader does not take.
const char kWrongTypes[] =
    "{\"agentSessionId\":{},\"id\":[1],\"n\":{\"a\":1},\"t\":[],\"c\":{},\"reqid\":[],\"p\":{},\"uid\":[],"
    "\"cpn\":{},\"rs\":[],\"au\":{},\"s\":[],\"a\":{},\"sd\":[1],\"eid\":{},\"plk\":[],\"prlk\":{},\"pralk\":[],"
    "\"ptlk\":{},\"sid\":[],\"rn\":{},\"rid\":[],\"info\":{},\"us\":{\"id\":\"u\"},\"st\":\"1\",\"hsy\":\"yes\","
    "\"auName\":[],\"auid\":{},\"sc\":[2]}";

} // namespace

// initTestCase runs once before the other slots and fixes the time zone that the rows of
// event_startTime count on. Beyond that the slots share nothing but the constant kWrongTypes.
class TestMessageRequestContents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void written_defaultsAndFilled();
    void written_roundTrips();
    void agentSession_andUserRef_reading();
    void titledText_escapesOnlyTheText();
    void userRequest_number_data();
    void userRequest_number();
    void userRequest_texts();
    void event_startTime_data();
    void event_startTime();
    void event_textsAndLinks();
    void roomRequest_users();
    void roomRequest_fields();
    void notJson_leavesTheRecords();
    void wrongShapes_doNotCrash();
};

void TestMessageRequestContents::initTestCase()
{
    // Start times are turned into local time: read them in one fixed zone.
    qputenv("TZ", "Asia/Shanghai");
    // Makes the C library take up the new TZ value; a zone it had read earlier could otherwise
    // stay in use and shift the expected times.
    tzset();
}

void TestMessageRequestContents::written_defaultsAndFilled()
{
    // Untouched records write each member as an empty string, neither leaving it out nor writing
    // null.
    QCOMPARE(MessageAgentSessionData().toJson(), QStringLiteral("{\"agentSessionId\":\"\"}"));
    QCOMPARE(MessageUserRefData().toJson(), QStringLiteral("{\"id\":\"\",\"n\":\"\"}"));

    MessageAgentSessionData session;
    // Only the quotes need escaping in JSON. The Chinese characters here, and the < > and & in the
    // name below, are written as they are.
    session.agentSessionId = QStringLiteral("会话-1\"x\"");
    QCOMPARE(session.toJson(), QStringLiteral("{\"agentSessionId\":\"会话-1\\\"x\\\"\"}"));
    MessageUserRefData user;
    user.id = QStringLiteral("u1");
    user.n = QStringLiteral("张三 <A&B>");
    QCOMPARE(user.toJson(), QStringLiteral("{\"id\":\"u1\",\"n\":\"张三 <A&B>\"}"));
}

void TestMessageRequestContents::written_roundTrips()
{
    MessageAgentSessionData session;
    // A line break here and a backslash in the user id below: both have to be escaped when written
    // and restored when read.
    session.agentSessionId = QStringLiteral("s\n1");
    MessageAgentSessionData sessionBack;
    QVERIFY(sessionBack.fromJson(session.toJson()));
    QCOMPARE(sessionBack.agentSessionId, session.agentSessionId);

    MessageUserRefData user;
    user.id = QStringLiteral("u\\1");
    // The name must come back with its plain & and <, so the reader of this kind must not turn
    // them into HTML entities.
    user.n = QStringLiteral("李四 & <王五>");
    MessageUserRefData userBack;
    QVERIFY(userBack.fromJson(user.toJson()));
    QCOMPARE(userBack.id, user.id);
    QCOMPARE(userBack.n, user.n);
}

void TestMessageRequestContents::agentSession_andUserRef_reading()
{
    MessageAgentSessionData session;
    session.agentSessionId = QStringLiteral("old");
    // A number is taken for a text member and keeps all its digits, though 12345678901 is beyond
    // 32 bits.
    QVERIFY(session.fromJson(QStringLiteral("{\"agentSessionId\":12345678901}")));
    QCOMPARE(session.agentSessionId, QStringLiteral("12345678901"));
    // A missing member clears the earlier value here, so a successful read leaves no remains of
    // the previous content.
    QVERIFY(session.fromJson(QStringLiteral("{}")));
    QVERIFY(session.agentSessionId.isEmpty());

    MessageUserRefData user;
    QVERIFY(user.fromJson(QStringLiteral("{\"id\":\"u\",\"n\":\"A&B\"}")));
    // This name stays raw, while the same name inside the users of a room request is read as
    // "A&amp;B".
    QCOMPARE(user.n, QStringLiteral("A&B"));
}

// c is HTML-escaped while reading, quotes included, but t and n are not. Code that shows c as
// markup mustn't escape it a second time, or &lt; would turn into &amp;lt;.
void TestMessageRequestContents::titledText_escapesOnlyTheText()
{
    MessageTitledTextData text;
    QVERIFY(text.fromJson(QStringLiteral("{\"t\":\"<t>\",\"c\":\"<c> & \\\"q\\\"\",\"n\":\"<n>\"}")));
    QCOMPARE(text.t, QStringLiteral("<t>"));
    QCOMPARE(text.c, QStringLiteral("&lt;c&gt; &amp; &quot;q&quot;"));
    QCOMPARE(text.n, QStringLiteral("<n>"));
    // The second read converts the number 5 to text and empties t and n, which are missing from
    // it.
    QVERIFY(text.fromJson(QStringLiteral("{\"c\":5}")));
    QVERIFY(text.t.isEmpty() && text.n.isEmpty());
    QCOMPARE(text.c, QStringLiteral("5"));
}

// "au" may be a whole number or a text holding one. Anything else gives 0, without an error.
void TestMessageRequestContents::userRequest_number_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("au");
    QTest::newRow("text") << QStringLiteral("{\"au\":\"12\"}") << 12;
    QTest::newRow("number") << QStringLiteral("{\"au\":12}") << 12;
    QTest::newRow("negative text") << QStringLiteral("{\"au\":\"-3\"}") << -3;
    QTest::newRow("not a number") << QStringLiteral("{\"au\":\"x\"}") << 0;
    // A fraction isn't cut off here: 1.5 gives 0, not 1. The "sc" number of a room request behaves
    // differently, where 3.7 becomes 3.
    QTest::newRow("real") << QStringLiteral("{\"au\":1.5}") << 0;
    // 4294967296 is 2 to the power of 32, too large for a 32-bit int.
    QTest::newRow("beyond 32 bits") << QStringLiteral("{\"au\":\"4294967296\"}") << 0;
    QTest::newRow("true") << QStringLiteral("{\"au\":true}") << 0;
    QTest::newRow("missing") << QStringLiteral("{}") << 0;
}

void TestMessageRequestContents::userRequest_number()
{
    QFETCH(QString, json);
    QFETCH(int, au);
    MessageUserRequestData request;
    // Starting from 77 and 5 shows that a successful read really assigns both numbers, even when
    // "au" is missing or unusable.
    request.au = 77;
    request.state = 5;
    QVERIFY(request.fromJson(json));
    QCOMPARE(request.au, au);
    // None of the rows holds a state, yet reading resets it to 0. A state set earlier has to be
    // set again after fromJson().
    QCOMPARE(request.state, 0);
}

void TestMessageRequestContents::userRequest_texts()
{
    MessageUserRequestData request;
    QCOMPARE(request.state, 0);
    QCOMPARE(request.au, 0);
    QVERIFY(request.fromJson(QStringLiteral("{\"reqid\":\"r1\",\"p\":\"p<\",\"uid\":\"u1\",\"n\":\"王 & 李\","
                                            "\"cpn\":\"公司\",\"rs\":\"理由\"}")));
    QCOMPARE(request.reqid, QStringLiteral("r1"));
    // The texts of a user request are not HTML-escaped: "p<" and the & in the name below stay as
    // sent.
    QCOMPARE(request.p, QStringLiteral("p<"));
    QCOMPARE(request.uid, QStringLiteral("u1"));
    QCOMPARE(request.n, QStringLiteral("王 & 李"));
    QCOMPARE(request.cpn, QStringLiteral("公司"));
    QCOMPARE(request.rs, QStringLiteral("理由"));
    // An empty object is a successful read and clears the texts of the one before.
    QVERIFY(request.fromJson(QStringLiteral("{}")));
    QVERIFY(request.reqid.isEmpty() && request.n.isEmpty() && request.rs.isEmpty());
}

// The first column is a raw JSON token, which is why the text rows carry their own quotes. Numbers
// count milliseconds since 1970 in UTC and come out as local time in the form yyyy-MM-dd HH:mm:ss.
void TestMessageRequestContents::event_startTime_data()
{
    QTest::addColumn<QString>("sd");
    QTest::addColumn<QString>("expected");
    // Asia/Shanghai is eight hours ahead of UTC.
    QTest::newRow("epoch") << QStringLiteral("0") << QStringLiteral("1970-01-01 08:00:00");
    // 1700000000000 ms is 2023-11-14 22:13:20 in UTC; eight hours more cross midnight and give
    // 06:13:20 on the 15th.
    QTest::newRow("milliseconds") << QStringLiteral("1700000000000") << QStringLiteral("2023-11-15 06:13:20");
    // A real with no fraction counts as a whole number, unlike 1.5 further down.
    QTest::newRow("whole real") << QStringLiteral("1700000000000.0") << QStringLiteral("2023-11-15 06:13:20");
    // Negative times count back from the epoch: one second before 08:00:00 local time.
    QTest::newRow("before the epoch") << QStringLiteral("-1000") << QStringLiteral("1970-01-01 07:59:59");
    // Text is taken as it is, with no check that it is a date. An empty text counts as a value too
    // and replaces the earlier one.
    QTest::newRow("text") << QStringLiteral("\"tomorrow\"") << QStringLiteral("tomorrow");
    QTest::newRow("empty text") << QStringLiteral("\"\"") << QString();
    // Anything else keeps the earlier value.
    QTest::newRow("true") << QStringLiteral("true") << QStringLiteral("kept");
    QTest::newRow("fraction") << QStringLiteral("1.5") << QStringLiteral("kept");
    QTest::newRow("null") << QStringLiteral("null") << QStringLiteral("kept");
    // 18446744073709551615 is 2 to the power of 64 minus 1, above the signed 64-bit range, so it
    // is refused rather than wrapped to -1.
    QTest::newRow("beyond 64 bits") << QStringLiteral("18446744073709551615") << QStringLiteral("kept");
    QTest::newRow("object") << QStringLiteral("{}") << QStringLiteral("kept");
}

void TestMessageRequestContents::event_startTime()
{
    QFETCH(QString, sd);
    QFETCH(QString, expected);
    MessageEventData event;
    event.sd = QStringLiteral("kept");
    // The read succeeds for each row, even where "sd" is refused: the result tells that the text
    // was JSON, not that a start time was found.
    QVERIFY(event.fromJson(QStringLiteral("{\"sd\":") + sd + QLatin1Char('}')));
    QCOMPARE(event.sd, expected);

    // A missing "sd" also keeps the old value, so a reused record can show the start time of an
    // earlier event.
    MessageEventData missing;
    missing.sd = QStringLiteral("kept");
    QVERIFY(missing.fromJson(QStringLiteral("{}")));
    QCOMPARE(missing.sd, QStringLiteral("kept"));
}

void TestMessageRequestContents::event_textsAndLinks()
{
    MessageEventData event;
    QVERIFY(event.fromJson(QStringLiteral("{\"s\":\"<b>会议</b>\",\"a\":\"A&B\",\"n\":\"<n>\",\"eid\":\"e1\","
                                          "\"plk\":\"p?a=1&b=2\",\"prlk\":\"pr\",\"pralk\":\"pra\",\"ptlk\":\"pt\","
                                          "\"sd\":\"2024-01-01 10:00:00\"}")));
    // s and a are HTML-escaped, but n, the id and the links are not. Escaping plk would turn its &
    // into &amp; and change the link.
    QCOMPARE(event.s, QStringLiteral("&lt;b&gt;会议&lt;/b&gt;"));
    QCOMPARE(event.a, QStringLiteral("A&amp;B"));
    QCOMPARE(event.n, QStringLiteral("<n>"));
    QCOMPARE(event.eid, QStringLiteral("e1"));
    QCOMPARE(event.plk, QStringLiteral("p?a=1&b=2"));
    QCOMPARE(event.prlk, QStringLiteral("pr"));
    QCOMPARE(event.pralk, QStringLiteral("pra"));
    QCOMPARE(event.ptlk, QStringLiteral("pt"));
    // A start time that already comes as text isn't shifted by the time zone.
    QCOMPARE(event.sd, QStringLiteral("2024-01-01 10:00:00"));
}

void TestMessageRequestContents::roomRequest_users()
{
    const QString json = QStringLiteral("{\"us\":[{\"id\":\"a\",\"n\":\"A&B\"},{\"id\":\"b\",\"n\":\"C\"}]}");
    MessageRoomRequestData request;
    QVERIFY(request.fromJson(json));
    QCOMPARE(request.us.size(), 2);
    QCOMPARE(request.us.at(0).id, QStringLiteral("a"));
    // User names in a room request are escaped as they are read, and the joined names below hold
    // the same escaped form.
    QCOMPARE(request.us.at(0).n, QStringLiteral("A&amp;B"));
    // Names are joined with the Chinese enumeration comma, ids with a plain comma and no space.
    QCOMPARE(request.userNames, QStringLiteral("A&amp;B、C"));
    QCOMPARE(request.userIds, QStringLiteral("a,b"));

    // Reading again appends the users, and both joined texts cover the whole list of four. Use a
    // fresh record to avoid listing the same users twice.
    QVERIFY(request.fromJson(json));
    QCOMPARE(request.us.size(), 4);
    QCOMPARE(request.userNames, QStringLiteral("A&amp;B、C、A&amp;B、C"));
    QCOMPARE(request.userIds, QStringLiteral("a,b,a,b"));

    // Users that are not objects still count, with empty id and name.
    MessageRoomRequestData odd;
    QVERIFY(odd.fromJson(QStringLiteral("{\"us\":[5,{\"id\":\"x\",\"n\":\"<y>\"}]}")));
    QCOMPARE(odd.us.size(), 2);
    // The number 5 counts in us but adds nothing to the joined texts: there is no leading
    // separator, so userIds is "x" and not ",x". Positions in the joined texts therefore needn't
    // match those in us.
    QCOMPARE(odd.userNames, QStringLiteral("&lt;y&gt;"));
    QCOMPARE(odd.userIds, QStringLiteral("x"));
}

void TestMessageRequestContents::roomRequest_fields()
{
    MessageRoomRequestData request;
    QCOMPARE(request.st, 0);
    QCOMPARE(request.sc, 0);
    QVERIFY(!request.hsy);
    // Mixes escaped and raw texts and gives numbers in loose forms: "hsy" is 1 instead of true,
    // and "sc" has a fraction.
    QVERIFY(request.fromJson(QStringLiteral("{\"s\":\"<s>\",\"sid\":\"s1\",\"rs\":\"<rs>\",\"rn\":\"研发&测试\","
                                            "\"rid\":\"r1\",\"info\":\"\\\"i\\\"\",\"st\":2,\"hsy\":1,\"reqid\":\"q\","
                                            "\"auName\":\"<审批人>\",\"auid\":\"a1\",\"sc\":3.7}")));
    // s, rn and info are escaped, while rs and auName keep their < and >.
    QCOMPARE(request.s, QStringLiteral("&lt;s&gt;"));
    QCOMPARE(request.sid, QStringLiteral("s1"));
    QCOMPARE(request.rs, QStringLiteral("<rs>"));
    QCOMPARE(request.rn, QStringLiteral("研发&amp;测试"));
    QCOMPARE(request.rid, QStringLiteral("r1"));
    QCOMPARE(request.info, QStringLiteral("&quot;i&quot;"));
    QCOMPARE(request.st, 2);
    // The number 1 is taken as true.
    QVERIFY(request.hsy);
    QCOMPARE(request.reqid, QStringLiteral("q"));
    QCOMPARE(request.auName, QStringLiteral("<审批人>"));
    QCOMPARE(request.auid, QStringLiteral("a1"));
    // The fraction is cut off, not rounded: 3.7 gives 3.
    QCOMPARE(request.sc, 3);
    // Without a "us" member there are no users, and both joined texts stay empty.
    QVERIFY(request.us.isEmpty() && request.userNames.isEmpty() && request.userIds.isEmpty());
}

void TestMessageRequestContents::notJson_leavesTheRecords()
{
    // The closing brace is missing. The "id" before the break is complete, yet it must not reach a
    // record: a failed read changes nothing.
    const QString broken = QStringLiteral("{\"id\":\"x\"");
    MessageAgentSessionData session;
    session.agentSessionId = QStringLiteral("kept");
    QVERIFY(!session.fromJson(broken));
    QCOMPARE(session.agentSessionId, QStringLiteral("kept"));
    MessageUserRefData user;
    user.id = QStringLiteral("kept");
    QVERIFY(!user.fromJson(broken));
    QCOMPARE(user.id, QStringLiteral("kept"));
    MessageTitledTextData text;
    text.c = QStringLiteral("kept");
    // A null text counts as unreadable, not as an empty object, so c isn't cleared.
    QVERIFY(!text.fromJson(QString()));
    QCOMPARE(text.c, QStringLiteral("kept"));
    MessageUserRequestData request;
    request.state = 4;
    QVERIFY(!request.fromJson(broken));
    // The reset of the state to 0 belongs to a successful read; after a failed one it is still 4.
    QCOMPARE(request.state, 4);
    MessageEventData event;
    event.sd = QStringLiteral("kept");
    // 3000 open brackets are both unfinished and deeply nested; the reader has to return false for
    // them.
    QVERIFY(!event.fromJson(QStringLiteral("[").repeated(3000)));
    QCOMPARE(event.sd, QStringLiteral("kept"));
    MessageRoomRequestData room;
    room.userIds = QStringLiteral("kept");
    // User "a" is complete, but the list around it is never closed, so the user must not be
    // appended.
    QVERIFY(!room.fromJson(QStringLiteral("{\"us\":[{\"id\":\"a\"}")));
    QCOMPARE(room.userIds, QStringLiteral("kept"));
    QVERIFY(room.us.isEmpty());
}

void TestMessageRequestContents::wrongShapes_doNotCrash()
{
    // One text serves the six kinds, and each reader picks out its own members. It is valid JSON,
    // so each read returns true although the values have the wrong types.
    const QString wrong = QString::fromLatin1(kWrongTypes);
    MessageAgentSessionData session;
    QVERIFY(session.fromJson(wrong));
    QVERIFY(session.agentSessionId.isEmpty());
    MessageUserRefData user;
    QVERIFY(user.fromJson(wrong));
    QVERIFY(user.id.isEmpty() && user.n.isEmpty());
    MessageTitledTextData text;
    QVERIFY(text.fromJson(wrong));
    QVERIFY(text.t.isEmpty() && text.c.isEmpty() && text.n.isEmpty());
    MessageUserRequestData request;
    QVERIFY(request.fromJson(wrong));
    QVERIFY(request.reqid.isEmpty() && request.uid.isEmpty());
    // An object under "au" gives 0, just like a missing one.
    QCOMPARE(request.au, 0);
    MessageEventData event;
    // sd is the exception among the event's texts: a value of the wrong type keeps the old one,
    // while s and ptlk read as empty.
    event.sd = QStringLiteral("kept");
    QVERIFY(event.fromJson(wrong));
    QCOMPARE(event.sd, QStringLiteral("kept"));
    QVERIFY(event.s.isEmpty() && event.ptlk.isEmpty());
    // Start times at the ends of the 64-bit range read without a fault.
    for (const char *extreme : {"{\"sd\":9223372036854775807}", "{\"sd\":-9223372036854775808}"}) {
        MessageEventData far;
        // Only the success of the read is checked; which text such a distant time gives is left
        // open.
        QVERIFY2(far.fromJson(QString::fromLatin1(extreme)), extreme);
    }
    MessageRoomRequestData room;
    QVERIFY(room.fromJson(wrong));
    // "us" is a single object here, and it isn't taken as a list of one user.
    QVERIFY(room.us.isEmpty() && room.userIds.isEmpty());
    // Texts aren't converted for these members: "1" gives 0 for st, and "yes" gives false for hsy.
    QCOMPARE(room.st, 0);
    QCOMPARE(room.sc, 0);
    QVERIFY(!room.hsy);

    // Valid JSON whose root isn't an object is a successful read and acts like an empty object.
    // The id "x" is therefore cleared, whereas text that isn't JSON leaves it alone.
    for (const char *root : {"[{\"id\":\"a\"}]", "\"text\"", "5", "null", "false"}) {
        MessageRoomRequestData other;
        QVERIFY2(other.fromJson(QString::fromLatin1(root)), root);
        QVERIFY2(other.us.isEmpty(), root);
        MessageUserRefData otherUser;
        otherUser.id = QStringLiteral("x");
        QVERIFY2(otherUser.fromJson(QString::fromLatin1(root)), root);
        QVERIFY2(otherUser.id.isEmpty(), root);
    }
}

FRIENDMGR_TEST_MAIN(TestMessageRequestContents)
#include "tst_messagerequestcontents.moc"
