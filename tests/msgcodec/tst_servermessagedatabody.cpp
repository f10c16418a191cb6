// The message body reader: every row of the type table, the forwarded form,
// member lists, and values of the wrong type or nesting that must not crash.
#include "common/SafeJson.h"
#include "records/ServerMessageData.h"
#include "tests/support/TestEnvironment.h"

#include <QMap>

namespace {

// Stops the whole run on a document that does not parse, so a typing mistake in a row can't pass
// as an empty message. Arrays, texts, numbers and null are accepted as roots, which unusualInputs
// relies on.
Json::Value parsed(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        qFatal("test document does not parse: %s", qPrintable(text));
    return root;
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Writes each member as id/n/p/s and joins them with semicolons. A member with only an id and
// state 1 becomes "b///1", so empty parts stay visible.
QString members(const QList<MessageNoticeMemberData> &list)
{
    QStringList parts;
    for (const MessageNoticeMemberData &m : list)
        parts << QStringLiteral("%1/%2/%3/%4").arg(m.id, m.n, m.p).arg(m.s);
    return parts.join(QLatin1Char(';'));
}

// Every field the reader can reach, as text, so a row can say which fields
// it expects to change and the comparison catches any other that moved.
QMap<QString, QString> fieldsOf(const ServerMessageData &r)
{
    // The keys double as the field names in the test rows. A field that is not entered here is not
    // compared, so a new one in the record needs a line of its own.
    QMap<QString, QString> f;
    f["sid"] = r.sid;
    f["ctr"] = r.ctr;
    f["ctrRsc"] = r.ctrRsc;
    f["ct"] = QString::number(r.ct);
    f["seq"] = QString::number(r.seq);
    f["mid"] = r.mid;
    f["bar"] = flag(r.bar);
    f["bd"] = r.bd;
    f["ats"] = r.ats;
    f["ctrNn"] = r.ctrNn;
    f["subtp"] = QString::number(r.subtp);
    f["arc"] = QString::number(r.arc);
    // tp is kept as text, so a record that was never given a type (empty) differs from one whose
    // type was read as 0 ("0").
    f["tp"] = r.tp;
    f["cdown"] = QString::number(r.cdown);
    f["idle"] = QString::number(r.idle);
    f["fw"] = flag(r.fw);
    f["tid"] = r.tid;
    f["tn"] = r.tn;
    f["sc"] = r.sc;
    f["fm"] = QString::number(r.fm);
    f["rtp"] = QString::number(r.rtp);
    f["his"] = flag(r.his);
    const MessageDataPartA &n = r.notice;
    f["notice.type"] = n.type;
    f["notice.sys"] = flag(n.sys);
    f["notice.members"] = members(n.members);
    f["notice.quitId"] = n.quitId;
    f["notice.quitNick"] = n.quitNick;
    f["notice.subject"] = n.subject;
    f["notice.trId"] = n.trId;
    f["notice.trNick"] = n.trNick;
    f["notice.qr"] = flag(n.qr);
    f["notice.shareId"] = n.shareId;
    f["notice.shareNick"] = n.shareNick;
    f["notice.vld"] = flag(n.vld);
    f["notice.wm"] = flag(n.wm);
    f["notice.in"] = flag(n.in);
    f["notice.chd"] = flag(n.chd);
    f["notice.op"] = QString::number(n.op);
    f["notice.cht"] = QString::number(n.cht);
    f["notice.chOp"] = QString::number(n.chOp);
    f["notice.es"] = flag(n.es);
    f["notice.atAll"] = flag(n.atAll);
    const MessageContentData &c = r.content;
    f["content.sc"] = c.sc;
    f["content.t"] = c.t;
    f["content.tp"] = c.tp;
    f["content.c"] = c.c;
    f["content.fd"] = flag(c.fd);
    f["content.se"] = flag(c.se);
    f["content.srvType"] = QString::number(c.srvType);
    f["content.businessCode"] = c.businessCode;
    f["content.status"] = QString::number(c.status);
    const MessageAtData &a = r.agent;
    f["agent.agtId"] = a.agtId;
    f["agent.wgN"] = a.wgN;
    f["agent.uvId"] = a.uvId;
    f["agent.uvN"] = a.uvN;
    f["agent.avId"] = a.avId;
    f["agent.avN"] = a.avN;
    f["agent.clt"] = QString::number(a.clt);
    f["agent.kind"] = QString::number(a.kind);
    return f;
}

// The common keys every row below carries besides its own.
const char kCommon[] = "\"sid\":\"s1\",\"ctr\":\"u1\",\"ctrRsc\":\"pc\",\"ct\":1600000000000,\"ctrNn\":\"张三\","
                       "\"seq\":42,\"mid\":\"m1\",\"fm\":3,\"sc\":\"scx\",\"rtp\":2";

// Mirrors kCommon key by key; a change to one needs the same change in the other, or every row of
// typeRows fails.
QStringList commonFields()
{
    return {"sid=s1", "ctr=u1", "ctrRsc=pc", "ct=1600000000000", "ctrNn=张三", "seq=42", "mid=m1", "fm=3", "sc=scx",
            "rtp=2"};
}

// Starts from a default record, so a field that no change names is expected to keep its default.
// Later changes win: "sc=scx" from the common fields followed by "sc=" from a row expects an empty
// sc.
QMap<QString, QString> expectedFields(const QStringList &changes)
{
    QMap<QString, QString> f = fieldsOf(ServerMessageData());
    for (const QString &change : changes) {
        // Splits at the first equals sign, so a value may contain further ones, and "sc=" gives
        // the name sc with an empty value.
        const int eq = change.indexOf(QLatin1Char('='));
        // Without this check, operator[] would quietly add a misspelt name as a new key, and the
        // row would report a field difference instead of the typing mistake.
        if (!f.contains(change.left(eq)))
            qFatal("unknown field in a test row: %s", qPrintable(change));
        f[change.left(eq)] = change.mid(eq + 1);
    }
    return f;
}

// Names only the fields that differ. Walking the expected keys is enough because both maps come
// from fieldsOf and have the same keys.
QString differences(const QMap<QString, QString> &actual, const QMap<QString, QString> &expected)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (actual.value(it.key()) != it.value())
            lines << QStringLiteral("%1: got \"%2\", expected \"%3\"").arg(it.key(), actual.value(it.key()), it.value());
    }
    return lines.join(QLatin1String("; "));
}

// Depth 2 with "[", "x" and "]" gives "[[x]]".
QString nested(int depth, const QString &open, const QString &inner, const QString &close)
{
    return open.repeated(depth) + inner + close.repeated(depth);
}

} // namespace

class TestServerMessageDataBody : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs these by name: the slot ending in _data fills the table, then the slot without
    // the ending runs once for each row.
    void typeRows_data();
    void typeRows();
    void forwarded_skipsTheTypeTable();
    void memberList_replacesTheEarlierMembers();
    void memberStates_data();
    void memberStates();
    void callerValueStaysUnchanged();
    void unusualInputs_data();
    void unusualInputs();
};

// ownKeys follows the common keys inside one object, and changes lists what the row sets beyond
// the common fields. Keys that a row passes but does not list in changes must have no effect.
void TestServerMessageDataBody::typeRows_data()
{
    QTest::addColumn<QString>("ownKeys");
    QTest::addColumn<QStringList>("changes");

    // Only two of the four entries survive: one without an id and one with an empty id are
    // dropped. The last entry has no n or p, and its state true is read as 1.
    const QString invitee = QStringLiteral(
        "[{\"id\":\"a\",\"n\":\"甲\",\"p\":\"pa\",\"s\":1},{\"n\":\"no id\"},{\"id\":\"\"},{\"id\":\"b\",\"s\":true}]");
    const QString members = QStringLiteral("a/甲/pa/1;b///1");

    QTest::newRow("1 text") << QStringLiteral("\"tp\":1,\"bar\":true,\"subtp\":4,\"bd\":\"hello\"")
                            << QStringList{"tp=1", "bar=true", "subtp=4", "bd=hello", "content.sc=scx"};
    // The sc key now appears twice, "scx" from the common keys and then null. The later one
    // counts, so sc ends up empty and content.sc keeps its default.
    QTest::newRow("1 text, sc null") << QStringLiteral("\"tp\":1,\"bd\":\"x\",\"sc\":null")
                                     << QStringList{"tp=1", "bd=x", "sc="};
    // arc needs more than 32 bits. content.sc is not listed, so type 2 must not copy sc into it,
    // as types 1 and 3 do.
    QTest::newRow("2 group text") << QStringLiteral("\"tp\":2,\"subtp\":1,\"bd\":\"b\",\"ats\":\"u2,u3\",\"arc\":9000000000,"
                                                    "\"tid\":\"t1\",\"tn\":\"话题\"")
                                  << QStringList{"tp=2", "subtp=1", "bd=b", "ats=u2,u3", "arc=9000000000", "tid=t1",
                                                 "tn=话题"};
    // tn is read only together with a tid; alone it changes nothing.
    QTest::newRow("2 without tid ignores tn") << QStringLiteral("\"tp\":2,\"bd\":\"b\",\"tn\":\"话题\"")
                                              << QStringList{"tp=2", "bd=b"};
    // The flag fd is given as 1 and counts as true. The title arrives under tt but is stored in
    // content.t.
    QTest::newRow("3 service") << QStringLiteral("\"tp\":3,\"subtp\":2,\"bd\":\"b\",\"fd\":1,\"se\":true,\"tt\":\"标题\","
                                                 "\"srv\":5,\"bc\":\"BC\",\"st\":7")
                               << QStringList{"tp=3", "subtp=2", "bd=b", "content.sc=scx", "content.fd=true",
                                              "content.se=true", "content.t=标题", "content.srvType=5",
                                              "content.businessCode=BC", "content.status=7"};
    // srv decides whether bc and st are read at all: with 0 both are skipped, although they are
    // present.
    QTest::newRow("3 service type 0 skips bc and st")
        << QStringLiteral("\"tp\":3,\"srv\":0,\"bc\":\"BC\",\"st\":7") << QStringList{"tp=3", "content.sc=scx"};
    QTest::newRow("101 room created") << QStringLiteral("\"tp\":101,\"sys\":true,\"his\":true,\"in\":true,\"invitee\":") + invitee
                                      << QStringList{"tp=101", "notice.type=101", "notice.sys=true", "his=true",
                                                     "notice.members=" + members, "notice.in=true"};
    // A new record starts with his set to true. Type 101 takes a missing key as false, so his
    // changes even though the message does not mention it.
    QTest::newRow("101 without his clears it") << QStringLiteral("\"tp\":101")
                                               << QStringList{"tp=101", "notice.type=101", "his=false"};
    QTest::newRow("102 member quit") << QStringLiteral("\"tp\":102,\"quitId\":\"q1\",\"quitNick\":\"李四\"")
                                     << QStringList{"tp=102", "notice.type=102", "notice.quitId=q1",
                                                    "notice.quitNick=李四"};
    // Type 103 stores its number as the notice type and reads no body, so bd stays at its default.
    QTest::newRow("103 nothing further") << QStringLiteral("\"tp\":103,\"bd\":\"ignored\"")
                                         << QStringList{"tp=103", "notice.type=103"};
    QTest::newRow("104 subject") << QStringLiteral("\"tp\":104,\"subject\":\"新主题\"")
                                 << QStringList{"tp=104", "notice.type=104", "notice.subject=新主题"};
    QTest::newRow("105 owner transfer") << QStringLiteral("\"tp\":105,\"trId\":\"o1\",\"trNick\":\"王五\"")
                                        << QStringList{"tp=105", "notice.type=105", "notice.trId=o1",
                                                       "notice.trNick=王五"};
    QTest::newRow("106 invited") << QStringLiteral("\"tp\":106,\"shareId\":\"sh\",\"shareNick\":\"分享者\",\"invitee\":") + invitee
                                 << QStringList{"tp=106", "notice.type=106", "notice.members=" + members,
                                                "notice.shareId=sh", "notice.shareNick=分享者"};
    QTest::newRow("107 qr") << QStringLiteral("\"tp\":107,\"qr\":true") << QStringList{"tp=107", "notice.type=107", "notice.qr=true"};
    QTest::newRow("108 vld") << QStringLiteral("\"tp\":108,\"vld\":1") << QStringList{"tp=108", "notice.type=108", "notice.vld=true"};
    QTest::newRow("109 wm") << QStringLiteral("\"tp\":109,\"wm\":true") << QStringList{"tp=109", "notice.type=109", "notice.wm=true"};
    QTest::newRow("110 chd") << QStringLiteral("\"tp\":110,\"chd\":true") << QStringList{"tp=110", "notice.type=110", "notice.chd=true"};
    // op is cut to its low 16 bits: 70000 - 65536 = 4464. The members come from so here, not from
    // invitee, and a member without s gets state 0.
    QTest::newRow("111 op kept to 16 bits") << QStringLiteral("\"tp\":111,\"op\":70000,\"so\":[{\"id\":\"m\",\"n\":\"N\"}]")
                                            << QStringList{"tp=111", "notice.type=111", "notice.op=4464",
                                                           "notice.members=m/N//0"};
    // The same op key that fills notice.op for type 111 goes to notice.chOp here, and the members
    // are taken from chs.
    QTest::newRow("112 channel") << QStringLiteral("\"tp\":112,\"op\":2,\"cht\":3,\"chs\":[{\"id\":\"c1\",\"s\":2}]")
                                 << QStringList{"tp=112", "notice.type=112", "notice.chOp=2", "notice.cht=3",
                                                "notice.members=c1///2"};
    // With this sid the channel part is skipped completely: even notice.type stays unset, and only
    // tp and the common fields are stored. The row's sid replaces the common one because the later
    // key counts.
    QTest::newRow("112 from a system sid") << QStringLiteral("\"tp\":112,\"sid\":\"room@system.x\",\"op\":2,\"cht\":3,"
                                                             "\"chs\":[{\"id\":\"c1\"}]")
                                           << QStringList{"tp=112", "sid=room@system.x"};
    // Types 201 to 204 store their distance from 201 as agent.kind, so 201 gives 0 and 204 gives
    // 3.
    QTest::newRow("201 agent accepted") << QStringLiteral("\"tp\":201,\"agtId\":\"ag\",\"uv\":{\"id\":\"v1\",\"n\":\"访客\"},"
                                                          "\"av\":{\"id\":\"a1\",\"n\":\"坐席\"}")
                                        << QStringList{"tp=201", "agent.kind=0", "agent.agtId=ag", "agent.uvId=v1",
                                                       "agent.uvN=访客", "agent.avId=a1", "agent.avN=坐席"};
    // uv lacks n and av lacks id; uvN and avId must then keep their defaults while the other
    // halves are still read.
    QTest::newRow("202 agent transferred") << QStringLiteral("\"tp\":202,\"agtId\":\"ag\",\"wgN\":\"组\",\"uv\":{\"id\":\"v1\"},"
                                                             "\"av\":{\"n\":\"坐席\"}")
                                           << QStringList{"tp=202", "agent.kind=1", "agent.agtId=ag", "agent.wgN=组",
                                                          "agent.uvId=v1", "agent.avN=坐席"};
    QTest::newRow("203 agent closed") << QStringLiteral("\"tp\":203,\"agtId\":\"ag\",\"clt\":4")
                                      << QStringList{"tp=203", "agent.kind=2", "agent.agtId=ag", "agent.clt=4"};
    // cdown and idle are stored in the record itself, not in its agent part.
    QTest::newRow("204 agent idle") << QStringLiteral("\"tp\":204,\"agtId\":\"ag\",\"cdown\":30,\"idle\":600")
                                    << QStringList{"tp=204", "agent.kind=3", "agent.agtId=ag", "cdown=30", "idle=600"};
    // These five types share one behaviour. bar is passed but not listed, so it must keep its
    // default, unlike in type 1.
    for (int type = 301; type <= 305; ++type) {
        const QString tp = QString::number(type);
        QTest::newRow(qPrintable(tp + " subtype and body"))
            << QStringLiteral("\"tp\":%1,\"subtp\":6,\"bd\":\"b\",\"bar\":true").arg(type)
            << QStringList{"tp=" + tp, "subtp=6", "bd=b"};
    }
    // Reads the same keys as type 106, but notice.type keeps the message's own number, 113.
    QTest::newRow("113 as 106") << QStringLiteral("\"tp\":113,\"shareId\":\"sh\",\"shareNick\":\"分享者\",\"invitee\":") + invitee
                                << QStringList{"tp=113", "notice.type=113", "notice.members=" + members,
                                               "notice.shareId=sh", "notice.shareNick=分享者"};
    QTest::newRow("114 es") << QStringLiteral("\"tp\":114,\"es\":true") << QStringList{"tp=114", "notice.type=114", "notice.es=true"};
    QTest::newRow("115 atAll") << QStringLiteral("\"tp\":115,\"atAll\":true")
                               << QStringList{"tp=115", "notice.type=115", "notice.atAll=true"};
    // An unknown type still stores tp and the common fields; bd and subtp are ignored because no
    // row of the table asks for them.
    QTest::newRow("999 no row") << QStringLiteral("\"tp\":999,\"bd\":\"b\",\"subtp\":1") << QStringList{"tp=999"};
    // A missing tp is stored as "0", which has no row either, so bd is ignored.
    QTest::newRow("no tp") << QStringLiteral("\"bd\":\"b\"") << QStringList{"tp=0"};
}

void TestServerMessageDataBody::typeRows()
{
    QFETCH(QString, ownKeys);
    QFETCH(QStringList, changes);
    // fromUtf8 is needed because kCommon holds Chinese text. The comma is added in any case, so
    // ownKeys must hold at least one key for the document to be valid JSON.
    const Json::Value message = parsed(QLatin1Char('{') + QString::fromUtf8(kCommon) + QLatin1Char(',') + ownKeys +
                                       QLatin1Char('}'));
    ServerMessageData record;
    record.parseMessageBody(message);
    // The common fields come first so that a row can override them, as the rows with their own sid
    // or sc do.
    const QMap<QString, QString> expected = expectedFields(commonFields() + changes);
    const QMap<QString, QString> actual = fieldsOf(record);
    QVERIFY2(actual == expected, qPrintable(differences(actual, expected)));
}

// Type 101 would normally fill the notice and his. With fw set, only subtp, bd and sc are taken
// besides the general fields, and sc also goes to content.sc.
void TestServerMessageDataBody::forwarded_skipsTheTypeTable()
{
    ServerMessageData record;
    // A value other than 0, so that the check below proves that reading a forwarded message resets
    // srvType.
    record.content.srvType = 9;
    record.parseMessageBody(parsed(QStringLiteral(
        "{\"tp\":101,\"fw\":true,\"subtp\":3,\"bd\":\"转发\",\"sc\":\"fsc\",\"his\":false,\"sys\":true,\"sid\":\"s\"}")));
    QCOMPARE(record.fw, true);
    QCOMPARE(record.subtp, 3);
    QCOMPARE(record.bd, QStringLiteral("转发"));
    QCOMPARE(record.content.sc, QStringLiteral("fsc"));
    QCOMPARE(record.sc, QStringLiteral("fsc"));
    QCOMPARE(record.content.srvType, 0);
    QVERIFY(record.notice.type.isEmpty());
    QVERIFY(!record.notice.sys);
    // The message says false, yet his stays true: the key is read by the row for type 101, and
    // that row was skipped.
    QVERIFY(record.his);
    QCOMPARE(record.tp, QStringLiteral("101"));
}

void TestServerMessageDataBody::memberList_replacesTheEarlierMembers()
{
    ServerMessageData record;
    MessageNoticeMemberData old;
    old.id = QStringLiteral("old");
    record.notice.members << old;
    // No invitee key at all: the old member must still go, so a missing list empties the members
    // instead of keeping them.
    record.parseMessageBody(parsed(QStringLiteral("{\"tp\":106}")));
    QVERIFY(record.notice.members.isEmpty());

    // The same record is read a second time, now through type 111 and its so key, and ends with
    // the two new members only.
    record.notice.members << old;
    record.parseMessageBody(parsed(QStringLiteral("{\"tp\":111,\"so\":[{\"id\":\"n1\"},{\"id\":\"n2\"}]}")));
    QCOMPARE(members(record.notice.members), QStringLiteral("n1///0;n2///0"));
}

// A state is taken only from a bool or a whole number that fits 32 bits. In every other row the
// value from before the read, -7, has to remain.
void TestServerMessageDataBody::memberStates_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("state");
    QTest::newRow("integer") << QStringLiteral("{\"id\":\"u1\",\"s\":5}") << 5;
    QTest::newRow("whole real") << QStringLiteral("{\"id\":\"u1\",\"s\":4.0}") << 4;
    QTest::newRow("true") << QStringLiteral("{\"id\":\"u1\",\"s\":true}") << 1;
    QTest::newRow("false") << QStringLiteral("{\"id\":\"u1\",\"s\":false}") << 0;
    QTest::newRow("text keeps") << QStringLiteral("{\"id\":\"u1\",\"s\":\"2\"}") << -7;
    // Not shortened to 2, although a tp of 101.7 is read as 101: states are read more strictly
    // than the type.
    QTest::newRow("fraction keeps") << QStringLiteral("{\"id\":\"u1\",\"s\":2.5}") << -7;
    // 4294967296 is 2 to the power of 32, so cutting it to 32 bits would give 0 and look like a
    // real state.
    QTest::newRow("beyond 32 bits keeps") << QStringLiteral("{\"id\":\"u1\",\"s\":4294967296}") << -7;
    QTest::newRow("missing keeps") << QStringLiteral("{\"id\":\"u1\"}") << -7;
}

void TestServerMessageDataBody::memberStates()
{
    QFETCH(QString, member);
    QFETCH(int, state);
    MessageNoticeMemberData data;
    // No row's document contains -7, so finding it afterwards means that s was left alone.
    data.s = -7;
    // None of the documents mentions this value, and yet it must be 0 afterwards: readJson resets
    // it even when s is kept.
    data.extraValue = 9;
    data.readJson(parsed(member));
    QCOMPARE(data.id, QStringLiteral("u1"));
    QCOMPARE(data.s, state);
    QCOMPARE(data.extraValue, 0);
}

// JsonCpp's non-const operator[] adds a null member when a key is missing, so a reader could alter
// the caller's message just by looking into it. This message lacks most keys, and comparing its
// written form before and after would reveal such additions.
void TestServerMessageDataBody::callerValueStaysUnchanged()
{
    const Json::Value message = parsed(QStringLiteral("{\"tp\":101,\"sid\":\"s\",\"invitee\":[{\"id\":\"a\"}]}"));
    const std::string before = SafeJson::writeCompactUtf8(message);
    ServerMessageData record;
    record.parseMessageBody(message);
    QCOMPARE(SafeJson::writeCompactUtf8(message), before);
}

// These rows mainly have to get through the reader without a crash; tp and sid are checked to show
// how far it came.
void TestServerMessageDataBody::unusualInputs_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expectedTp");
    QTest::addColumn<QString>("expectedSid");

    // A root that is not an object leaves the record as it was, so tp stays empty. An object with
    // a missing or unusable tp gives "0" instead.
    QTest::newRow("array") << QStringLiteral("[1,2]") << QString() << QString();
    QTest::newRow("string") << QStringLiteral("\"text\"") << QString() << QString();
    QTest::newRow("number") << QStringLiteral("7") << QString() << QString();
    QTest::newRow("null") << QStringLiteral("null") << QString() << QString();
    QTest::newRow("tp as text") << QStringLiteral("{\"tp\":\"1\",\"sid\":\"s\"}") << "0" << "s";
    QTest::newRow("tp as object") << QStringLiteral("{\"tp\":{},\"sid\":\"s\"}") << "0" << "s";
    // 4294967297 is 2 to the power of 32 plus 1. Cut to 32 bits it would pass as type 1; the
    // expected "0" rules that out.
    QTest::newRow("tp beyond 32 bits") << QStringLiteral("{\"tp\":4294967297,\"sid\":\"s\"}") << "0" << "s";
    QTest::newRow("tp fraction") << QStringLiteral("{\"tp\":101.7,\"sid\":\"s\"}") << "101" << "s";
    // An object can't become text and gives an empty sid, while the number in the next row is
    // accepted and becomes "12".
    QTest::newRow("sid as object") << QStringLiteral("{\"tp\":1,\"sid\":{\"a\":1}}") << "1" << "";
    QTest::newRow("sid as number") << QStringLiteral("{\"tp\":1,\"sid\":12}") << "1" << "12";
    QTest::newRow("texts as arrays") << QStringLiteral("{\"tp\":2,\"sid\":\"s\",\"bd\":[1],\"ats\":{},\"tid\":[],\"tn\":{}}")
                                     << "2" << "s";
    QTest::newRow("numbers as texts") << QStringLiteral("{\"tp\":3,\"sid\":\"s\",\"ct\":\"x\",\"seq\":\"1\",\"srv\":\"5\","
                                                        "\"st\":[],\"fm\":{}}")
                                      << "3" << "s";
    QTest::newRow("flags as texts") << QStringLiteral("{\"tp\":101,\"sid\":\"s\",\"fw\":\"true\",\"sys\":\"x\",\"his\":[]}")
                                    << "101" << "s";
    QTest::newRow("invitee as object") << QStringLiteral("{\"tp\":101,\"sid\":\"s\",\"invitee\":{\"id\":\"a\"}}")
                                       << "101" << "s";
    QTest::newRow("invitee as text") << QStringLiteral("{\"tp\":106,\"sid\":\"s\",\"invitee\":\"a\"}") << "106" << "s";
    // No element is a usable member: four are not objects, and the id of the last one is an array.
    QTest::newRow("members not objects") << QStringLiteral("{\"tp\":113,\"sid\":\"s\",\"invitee\":[1,\"a\",null,[],{\"id\":[]}]}")
                                         << "113" << "s";
    QTest::newRow("so of arrays") << QStringLiteral("{\"tp\":111,\"sid\":\"s\",\"op\":\"x\",\"so\":[[{\"id\":\"a\"}]]}")
                                  << "111" << "s";
    QTest::newRow("uv and av as texts") << QStringLiteral("{\"tp\":201,\"sid\":\"s\",\"uv\":\"v\",\"av\":[1]}") << "201" << "s";
    // Each number is too large for a signed 64-bit integer, the last being the largest unsigned
    // one, so an unchecked conversion would throw or give a meaningless value.
    QTest::newRow("huge numbers") << QStringLiteral("{\"tp\":204,\"sid\":\"s\",\"ct\":1e300,\"seq\":-1e300,\"cdown\":1e20,"
                                                    "\"idle\":18446744073709551615}")
                                  << "204" << "s";
    // The only element of invitee is itself an array, so the object with the id, buried under 50
    // brackets, must not be taken for a member.
    QTest::newRow("deep member") << QStringLiteral("{\"tp\":101,\"sid\":\"s\",\"invitee\":%1}")
                                        .arg(nested(50, QStringLiteral("["), QStringLiteral("{\"id\":\"a\"}"),
                                                    QStringLiteral("]")))
                                 << "101" << "s";
    // The depth has to stay within what SafeJson::parse accepts, because parsed() ends the run on
    // a failure. Here the nested object stands where bd expects text.
    QTest::newRow("deep object in a text") << QStringLiteral("{\"tp\":1,\"sid\":\"s\",\"bd\":%1}")
                                                  .arg(nested(60, QStringLiteral("{\"a\":"), QStringLiteral("1"),
                                                              QStringLiteral("}")))
                                           << "1" << "s";
}

void TestServerMessageDataBody::unusualInputs()
{
    QFETCH(QString, message);
    QFETCH(QString, expectedTp);
    QFETCH(QString, expectedSid);
    ServerMessageData record;
    record.parseMessageBody(parsed(message));
    // QString compares null and empty as equal, so the QString() in a row covers both an untouched
    // field and one set to an empty text.
    QCOMPARE(record.tp, expectedTp);
    QCOMPARE(record.sid, expectedSid);
}

FRIENDMGR_TEST_MAIN(TestServerMessageDataBody)
#include "tst_servermessagedatabody.moc"
