// The small content kinds: verbatim texts, error, id with description, font
// text, file with title, request notice, user entry and link. Written forms,
// the readers' conversions, round trips, and texts that are not JSON or hold
// members of the wrong type.
#include "msgcodec/MessageErrorData.h"
#include "msgcodec/MessageFileTitleData.h"
#include "msgcodec/MessageFontTextData.h"
#include "msgcodec/MessageIdDescData.h"
#include "msgcodec/MessageLinkData.h"
#include "msgcodec/MessageRequestNoticeData.h"
#include "msgcodec/MessageUserInfoData.h"
#include "msgcodec/MessageVerbatimTextData.h"
#include "tests/support/TestEnvironment.h"

namespace {

bool operator==(const MessageIdDescData &a, const MessageIdDescData &b)
{
    return a.id == b.id && a.desc == b.desc;
}

bool operator==(const MessageFontTextData &a, const MessageFontTextData &b)
{
    return a.t == b.t && a.ff == b.ff && a.fs == b.fs && a.cl == b.cl && a.fw == b.fw && a.st == b.st && a.td == b.td;
}

bool operator==(const MessageFileTitleData &a, const MessageFileTitleData &b)
{
    return a.fid == b.fid && a.sc == b.sc && a.t == b.t;
}

bool operator==(const MessageUserInfoData &a, const MessageUserInfoData &b)
{
    return a.fid == b.fid && a.sys == b.sys && a.uid == b.uid && a.n == b.n && a.ec == b.ec;
}

bool operator==(const MessageLinkData &a, const MessageLinkData &b)
{
    return a.t == b.t && a.img == b.img && a.hlk == b.hlk && a.desc == b.desc;
}

bool operator==(const MessageRequestNoticeData &a, const MessageRequestNoticeData &b)
{
    return a.tp == b.tp && a.t == b.t && a.c == b.c && a.uid == b.uid && a.n == b.n && a.reqContent == b.reqContent
           && a.p == b.p && a.reqId == b.reqId && a.type == b.type && a.state == b.state;
}

template <typename Record>
bool roundTrips(const Record &record)
{
    Record back;
    return back.fromJson(record.toJson()) && back == record;
}

const char kWrongTypes[] = "{\"id\":{\"a\":1},\"desc\":[1],\"t\":{},\"ff\":[],\"cl\":{},\"fid\":[],\"sc\":{},"
                           "\"sys\":\"3\",\"uid\":[],\"n\":{},\"ec\":[],\"img\":{},\"hlk\":[],\"errCode\":[1],"
                           "\"message\":{},\"c\":[]}";

} // namespace

class TestMessageSmallContents : public QObject
{
    Q_OBJECT

private slots:
    void verbatim_keepsAnyText_data();
    void verbatim_keepsAnyText();
    void defaultsWritten();
    void filledRecordsWritten();
    void fontText_attributesOnlyWhenSet();
    void roundTrips();
    void error_codeFromDecimalText_data();
    void error_codeFromDecimalText();
    void requestNotice_byType();
    void requestNotice_typeForms_data();
    void requestNotice_typeForms();
    void userInfo_sysKeepsLow32Bits();
    void notJson_leavesTheRecord();
    void wrongTypes_andOtherRoots();
};

void TestMessageSmallContents::verbatim_keepsAnyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("lone brace") << QStringLiteral("{");
    QTest::newRow("empty") << QString();
    QTest::newRow("json") << QStringLiteral("{\"t\" : 1}");
    QTest::newRow("chinese with blanks") << QStringLiteral("  你好\n");
}

void TestMessageSmallContents::verbatim_keepsAnyText()
{
    QFETCH(QString, text);
    MessageVerbatimTextData verbatim;
    verbatim.text = QStringLiteral("old");
    QVERIFY(verbatim.fromJson(text));
    QCOMPARE(verbatim.text, text);
    QCOMPARE(verbatim.toJson(), text);
}

void TestMessageSmallContents::defaultsWritten()
{
    QCOMPARE(MessageIdDescData().toJson(), QStringLiteral("{\"desc\":\"\",\"id\":\"\"}"));
    QCOMPARE(MessageFontTextData().toJson(), QStringLiteral("{\"t\":\"\"}"));
    QCOMPARE(MessageFileTitleData().toJson(), QStringLiteral("{\"fid\":\"\",\"sc\":\"\",\"t\":\"\"}"));
    QCOMPARE(MessageUserInfoData().toJson(), QStringLiteral("{\"ec\":\"\",\"fid\":\"\",\"n\":\"\",\"sys\":0,\"uid\":\"\"}"));
    QCOMPARE(MessageLinkData().toJson(), QStringLiteral("{\"desc\":\"\",\"hlk\":\"\",\"img\":\"\",\"t\":\"\"}"));
    QCOMPARE(MessageVerbatimTextData().toJson(), QString());
}

void TestMessageSmallContents::filledRecordsWritten()
{
    MessageIdDescData idDesc;
    idDesc.id = QStringLiteral("42");
    idDesc.desc = QStringLiteral("说明\t\"x\"");
    QCOMPARE(idDesc.toJson(), QStringLiteral("{\"desc\":\"说明\\t\\\"x\\\"\",\"id\":\"42\"}"));

    MessageFileTitleData fileTitle;
    fileTitle.fid = QStringLiteral("f1");
    fileTitle.sc = QStringLiteral("sc");
    fileTitle.t = QStringLiteral("标题");
    QCOMPARE(fileTitle.toJson(), QStringLiteral("{\"fid\":\"f1\",\"sc\":\"sc\",\"t\":\"标题\"}"));

    MessageUserInfoData user;
    user.fid = QStringLiteral("f");
    user.sys = 3;
    user.uid = QStringLiteral("u1");
    user.n = QStringLiteral("李四");
    user.ec = QStringLiteral("E1");
    QCOMPARE(user.toJson(), QStringLiteral("{\"ec\":\"E1\",\"fid\":\"f\",\"n\":\"李四\",\"sys\":3,\"uid\":\"u1\"}"));

    MessageLinkData link;
    link.t = QStringLiteral("t");
    link.img = QStringLiteral("i");
    link.hlk = QStringLiteral("https://example.invalid/a\\b");
    link.desc = QStringLiteral("d");
    QCOMPARE(link.toJson(), QStringLiteral("{\"desc\":\"d\",\"hlk\":\"https://example.invalid/a\\\\b\",\"img\":\"i\","
                                           "\"t\":\"t\"}"));
}

void TestMessageSmallContents::fontText_attributesOnlyWhenSet()
{
    MessageFontTextData font;
    font.cl = QStringLiteral("#ff0000");
    QCOMPARE(font.toJson(), QStringLiteral("{\"cl\":\"#ff0000\",\"t\":\"\"}"));
    font.t = QStringLiteral("文字");
    font.ff = QStringLiteral("宋体");
    font.fs = QStringLiteral("12");
    font.fw = QStringLiteral("bold");
    font.st = QStringLiteral("italic");
    font.td = QStringLiteral("underline");
    QCOMPARE(font.toJson(), QStringLiteral("{\"cl\":\"#ff0000\",\"ff\":\"宋体\",\"fs\":\"12\",\"fw\":\"bold\","
                                           "\"st\":\"italic\",\"t\":\"文字\",\"td\":\"underline\"}"));
}

void TestMessageSmallContents::roundTrips()
{
    MessageIdDescData idDesc;
    idDesc.id = QStringLiteral("i");
    idDesc.desc = QStringLiteral("d");
    QVERIFY(::roundTrips(idDesc));

    MessageFontTextData font;
    font.t = QStringLiteral("a<b>&\"c\"");
    font.fs = QStringLiteral("14");
    font.td = QStringLiteral("line-through");
    QVERIFY(::roundTrips(font));
    QVERIFY(::roundTrips(MessageFontTextData()));

    MessageFileTitleData fileTitle;
    fileTitle.fid = QStringLiteral("f");
    fileTitle.t = QStringLiteral("t");
    QVERIFY(::roundTrips(fileTitle));

    MessageUserInfoData user;
    user.sys = -7;
    user.uid = QStringLiteral("u");
    user.n = QStringLiteral("名");
    QVERIFY(::roundTrips(user));

    MessageLinkData link;
    link.t = QStringLiteral("链接 <标题>");
    link.img = QStringLiteral("img");
    link.hlk = QStringLiteral("https://example.invalid/?a=1&b=2");
    link.desc = QStringLiteral("d\n2");
    QVERIFY(::roundTrips(link));
}

void TestMessageSmallContents::error_codeFromDecimalText_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("errCode");
    QTest::newRow("integer") << QStringLiteral("{\"errCode\":40001,\"message\":\"m\"}") << 40001;
    QTest::newRow("digits") << QStringLiteral("{\"errCode\":\"40001\",\"message\":\"m\"}") << 40001;
    QTest::newRow("real") << QStringLiteral("{\"errCode\":1.5,\"message\":\"m\"}") << 0;
    QTest::newRow("words") << QStringLiteral("{\"errCode\":\"bad\",\"message\":\"m\"}") << 0;
    QTest::newRow("true") << QStringLiteral("{\"errCode\":true,\"message\":\"m\"}") << 0;
    QTest::newRow("missing") << QStringLiteral("{\"message\":\"m\"}") << 0;
}

void TestMessageSmallContents::error_codeFromDecimalText()
{
    QFETCH(QString, json);
    MessageErrorData error;
    error.errCode = 9;
    QVERIFY(error.fromJson(json));
    QTEST(error.errCode, "errCode");
    QCOMPARE(error.message, QStringLiteral("m"));
}

void TestMessageSmallContents::requestNotice_byType()
{
    MessageRequestNoticeData notice;
    notice.uid = QStringLiteral("kept");
    QVERIFY(notice.fromJson(QStringLiteral("{\"tp\":1,\"t\":\"a<b & \\\"c\\\"\",\"c\":\"x>y\",\"uid\":\"u\"}")));
    QCOMPARE(notice.tp, 1);
    QCOMPARE(notice.t, QStringLiteral("a&lt;b &amp; &quot;c&quot;"));
    QCOMPARE(notice.c, QStringLiteral("x&gt;y"));
    QCOMPARE(notice.uid, QStringLiteral("kept"));
    QCOMPARE(notice.state, 0);

    MessageRequestNoticeData request;
    request.t = QStringLiteral("kept");
    QVERIFY(request.fromJson(QStringLiteral("{\"tp\":\"2\",\"uid\":\"u1\",\"n\":\"<n>\",\"c\":\"请<通过>\",\"p\":\"p\","
                                            "\"reqId\":\"r<1>\",\"type\":\"<t>\",\"t\":\"title\"}")));
    QCOMPARE(request.tp, 2);
    QCOMPARE(request.uid, QStringLiteral("u1"));
    QCOMPARE(request.n, QStringLiteral("<n>"));
    QCOMPARE(request.reqContent, QStringLiteral("请&lt;通过&gt;"));
    QCOMPARE(request.p, QStringLiteral("p"));
    QCOMPARE(request.reqId, QStringLiteral("r<1>"));
    QCOMPARE(request.type, QStringLiteral("<t>"));
    QCOMPARE(request.state, 2);
    QCOMPARE(request.t, QStringLiteral("kept"));
    QVERIFY(request.c.isEmpty());

    MessageRequestNoticeData other;
    QVERIFY(other.fromJson(QStringLiteral("{\"tp\":5,\"t\":\"t\",\"uid\":\"u\",\"c\":\"c\"}")));
    MessageRequestNoticeData onlyType;
    onlyType.tp = 5;
    QVERIFY(other == onlyType);
}

void TestMessageSmallContents::requestNotice_typeForms_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("tp");
    QTest::newRow("integer") << QStringLiteral("{\"tp\":2}") << 2;
    QTest::newRow("digits") << QStringLiteral("{\"tp\":\"1\"}") << 1;
    QTest::newRow("words") << QStringLiteral("{\"tp\":\"one\"}") << 0;
    QTest::newRow("real truncated") << QStringLiteral("{\"tp\":1.9}") << 1;
    QTest::newRow("low 32 bits") << QStringLiteral("{\"tp\":4294967298}") << 2;
    QTest::newRow("missing") << QStringLiteral("{}") << 0;
    QTest::newRow("array") << QStringLiteral("{\"tp\":[1]}") << 0;
}

void TestMessageSmallContents::requestNotice_typeForms()
{
    QFETCH(QString, json);
    MessageRequestNoticeData notice;
    notice.tp = 7;
    QVERIFY(notice.fromJson(json));
    QTEST(notice.tp, "tp");
}

void TestMessageSmallContents::userInfo_sysKeepsLow32Bits()
{
    MessageUserInfoData user;
    QVERIFY(user.fromJson(QStringLiteral("{\"sys\":4294967299,\"uid\":5}")));
    QCOMPARE(user.sys, 3);
    QCOMPARE(user.uid, QStringLiteral("5"));
    QVERIFY(user.fromJson(QStringLiteral("{\"sys\":2.7}")));
    QCOMPARE(user.sys, 2);
    QVERIFY(user.uid.isEmpty());
}

void TestMessageSmallContents::notJson_leavesTheRecord()
{
    for (const QString &text : {QString(), QStringLiteral("{"), QStringLiteral("[").repeated(5000)}) {
        MessageLinkData link;
        link.t = QStringLiteral("kept");
        QVERIFY(!link.fromJson(text));
        QCOMPARE(link.t, QStringLiteral("kept"));
        MessageErrorData error;
        error.errCode = 4;
        QVERIFY(!error.fromJson(text));
        QCOMPARE(error.errCode, 4);
        MessageRequestNoticeData notice;
        notice.tp = 2;
        notice.state = 1;
        QVERIFY(!notice.fromJson(text));
        QCOMPARE(notice.tp, 2);
        QCOMPARE(notice.state, 1);
        MessageFontTextData font;
        font.cl = QStringLiteral("kept");
        QVERIFY(!font.fromJson(text));
        QCOMPARE(font.cl, QStringLiteral("kept"));
    }
}

void TestMessageSmallContents::wrongTypes_andOtherRoots()
{
    const QString wrong = QString::fromUtf8(kWrongTypes);
    MessageIdDescData idDesc;
    QVERIFY(idDesc.fromJson(wrong));
    QVERIFY(idDesc == MessageIdDescData());
    MessageFontTextData font;
    QVERIFY(font.fromJson(wrong));
    QVERIFY(font == MessageFontTextData());
    MessageFileTitleData fileTitle;
    QVERIFY(fileTitle.fromJson(wrong));
    QVERIFY(fileTitle == MessageFileTitleData());
    MessageUserInfoData user;
    user.sys = 1;
    QVERIFY(user.fromJson(wrong));
    QVERIFY(user == MessageUserInfoData());
    MessageLinkData link;
    QVERIFY(link.fromJson(wrong));
    QVERIFY(link == MessageLinkData());
    MessageErrorData error;
    QVERIFY(error.fromJson(wrong));
    QCOMPARE(error.errCode, 0);
    QVERIFY(error.message.isEmpty());
    MessageRequestNoticeData notice;
    QVERIFY(notice.fromJson(QStringLiteral("{\"tp\":1,\"t\":{},\"c\":[]}")));
    QVERIFY(notice.t.isEmpty() && notice.c.isEmpty());

    for (const char *root : {"[1,2]", "\"text\"", "5", "null", "true"}) {
        MessageLinkData other;
        other.t = QStringLiteral("x");
        QVERIFY2(other.fromJson(QString::fromLatin1(root)), root);
        QVERIFY2(other.t.isEmpty(), root);
        MessageRequestNoticeData otherNotice;
        otherNotice.tp = 1;
        QVERIFY2(otherNotice.fromJson(QString::fromLatin1(root)), root);
        QCOMPARE(otherNotice.tp, 0);
    }
}

FRIENDMGR_TEST_MAIN(TestMessageSmallContents)
#include "tst_messagesmallcontents.moc"
