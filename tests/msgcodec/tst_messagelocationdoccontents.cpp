// The location and document contents: written forms of default and filled
// records, round trips (escaped titles and names written raw again, so a
// round trip keeps them), the conditional members of the document link, the
// map link templates on the configured hosts, and wrongly shaped input.
#include "env/ServerUrls.h"
#include "msgcodec/EscapedText.h"
#include "msgcodec/MessageDocData.h"
#include "msgcodec/MessageDocLinkData.h"
#include "msgcodec/MessageLocationData.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

// Pins down how location, document and document-link records turn into JSON text and back. The
// tests either compare toJson() with an exact text or preset a record, call fromJson() on chosen
// text and look at which fields changed, were cleared or were kept. Functions ending in _data only
// supply rows, which the function of the same name fetches by column name. Qt Test runs
// initTestCase() before the rest, and the Baidu link expected in mapLinkTemplates() depends on the
// host it writes to the settings file.
class TestMessageLocationDocContents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults_written();
    void filled_written();
    void location_roundTrip_data();
    void location_roundTrip();
    void location_reading_data();
    void location_reading();
    void doc_titleEscapedOnRead_rawOnWrite();
    void docLink_onlyGivenMembersRead();
    void docLink_nameEscaped_infoNeverRead();
    void docLink_roundTrip();
    void unescape_data();
    void unescape();
    void mapLinkTemplates();
    void notJson_leavesTheRecords();
    void wrongShapes_doNotCrash();
};

void TestMessageLocationDocContents::initTestCase()
{
    // The Baidu host comes from the user's endpoint file; AMap keeps the
    // shipped one. Written before the catalogue is first read.
    const QString path = ServerUrls::userSettingsFile();
    // mkpath() also succeeds when the directory already exists, so a repeated run does not fail
    // here.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QSettings settings(path, QSettings::IniFormat);
    // In an ini file the part before the slash becomes the section and the rest the key. The value
    // must match the host spelled out in mapLinkTemplates().
    settings.setValue(QStringLiteral("baiduMap/host"), QStringLiteral("baidu-maps.test"));
    // Forces the write to disk now instead of when settings goes out of scope, so that the status
    // checked next covers the write itself.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void TestMessageLocationDocContents::defaults_written()
{
    // The whole text is compared, so member order and number form count too: members come in
    // alphabetical order, and a coordinate of zero is written as 0.0 while mapType is a plain 0.
    QCOMPARE(MessageLocationData().toJson(), QStringLiteral("{\"ad\":\"\",\"la\":0.0,\"lo\":0.0,\"mapType\":0}"));
    QCOMPARE(MessageDocData().toJson(), QStringLiteral("{\"did\":\"\",\"t\":\"\"}"));
    // info belongs to the written form although fromJson() never takes it back, see
    // docLink_nameEscaped_infoNeverRead().
    QCOMPARE(MessageDocLinkData().toJson(),
             QStringLiteral("{\"cid\":\"\",\"did\":\"\",\"info\":\"\",\"lk\":\"\",\"mt\":\"\",\"n\":\"\",\"sz\":\"\"}"));
}

void TestMessageLocationDocContents::filled_written()
{
    MessageLocationData location;
    location.la = 31.5;
    location.lo = -118.25;
    location.ad = QStringLiteral("南京市 \"新街口\"");
    location.mapType = 1;
    QCOMPARE(location.toJson(),
             QStringLiteral("{\"ad\":\"南京市 \\\"新街口\\\"\",\"la\":31.5,\"lo\":-118.25,\"mapType\":1}"));
    // 31.5 and -118.25 are exact in binary and print short. 0.1 and 31.2304 are not, so they
    // appear with 17 significant digits (0.10000000000000001, 31.230399999999999), which is enough
    // to get the same double back.
    location.la = 0.1;
    location.lo = 31.2304;
    QCOMPARE(location.toJson(),
             QStringLiteral("{\"ad\":\"南京市 \\\"新街口\\\"\",\"la\":0.10000000000000001,\"lo\":31.230399999999999,"
                            "\"mapType\":1}"));

    MessageDocData doc;
    doc.did = QStringLiteral("d1");
    // The field holds the title in escaped form; toJson() turns &lt; and &gt; back into < and >,
    // so the text carries the plain title.
    doc.t = QStringLiteral("季度&lt;报告&gt;");
    QCOMPARE(doc.toJson(), QStringLiteral("{\"did\":\"d1\",\"t\":\"季度<报告>\"}"));

    MessageDocLinkData link;
    link.n = QStringLiteral("R&amp;D 计划");
    link.sz = QStringLiteral("1024");
    // The bare & before v=2 is no entity, so the address is written unchanged, whereas R&amp;D in
    // the name becomes R&D.
    link.lk = QStringLiteral("https://docs.test/d?id=1&v=2");
    link.info = QStringLiteral("信息");
    link.did = QStringLiteral("d2");
    link.cid = QStringLiteral("c2");
    link.mt = QStringLiteral("doc");
    QCOMPARE(link.toJson(), QStringLiteral("{\"cid\":\"c2\",\"did\":\"d2\",\"info\":\"信息\","
                                           "\"lk\":\"https://docs.test/d?id=1&v=2\",\"mt\":\"doc\","
                                           "\"n\":\"R&D 计划\",\"sz\":\"1024\"}"));
}

void TestMessageLocationDocContents::location_roundTrip_data()
{
    QTest::addColumn<double>("la");
    QTest::addColumn<double>("lo");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("mapType");
    QTest::newRow("default") << 0.0 << 0.0 << QString() << 0;
    QTest::newRow("city") << 32.0415 << 118.7781 << QStringLiteral("南京 新街口") << 0;
    // Tab and backslash both need a JSON escape, so this row exercises escaping on writing and its
    // reversal on reading.
    QTest::newRow("negative") << -33.8688 << -151.2093 << QStringLiteral("a\tb\\c") << 1;
    // Type 7 has no map link, yet the number must survive. 1e-7 is a very small value, and
    // 179.99999999999997 is the double just below 180.
    QTest::newRow("other map") << 1e-7 << 179.99999999999997 << QStringLiteral("x") << 7;
}

void TestMessageLocationDocContents::location_roundTrip()
{
    QFETCH(double, la);
    QFETCH(double, lo);
    QFETCH(QString, ad);
    QFETCH(int, mapType);
    MessageLocationData source;
    source.la = la;
    source.lo = lo;
    source.ad = ad;
    source.mapType = mapType;
    MessageLocationData back;
    // The stale text makes the default row meaningful: an empty address has to overwrite it, not
    // leave it standing.
    back.ad = QStringLiteral("old");
    QVERIFY(back.fromJson(source.toJson()));
    // QCOMPARE treats doubles as equal when they differ by no more than about one part in 10^12,
    // so this checks the value; the exact digits are pinned in filled_written().
    QCOMPARE(back.la, la);
    QCOMPARE(back.lo, lo);
    QCOMPARE(back.ad, ad);
    QCOMPARE(back.mapType, mapType);
}

void TestMessageLocationDocContents::location_reading_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<double>("la");
    QTest::addColumn<double>("lo");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("mapType");
    QTest::newRow("integer coordinate") << QStringLiteral("{\"la\":31,\"lo\":118.5,\"mapType\":1}") << 31.0 << 118.5
                                        << QString() << 1;
    // A coordinate given as text is not converted: lo becomes 0.0, not 118.7, and the rest of the
    // record is still read.
    QTest::newRow("text coordinate is no number") << QStringLiteral("{\"la\":31,\"lo\":\"118.7\"}") << 31.0 << 0.0
                                                  << QString() << 0;
    // Other scalar types are converted where possible: true counts as 1.0 for a coordinate, and
    // the number 5 becomes the text "5" for the address.
    QTest::newRow("true") << QStringLiteral("{\"la\":true,\"ad\":5}") << 1.0 << 0.0 << QStringLiteral("5") << 0;
    QTest::newRow("map type truncated") << QStringLiteral("{\"mapType\":1.9}") << 0.0 << 0.0 << QString() << 1;
    // 4294967296 is 2^32, whose low 32 bits are all zero, so the type ends up as 0.
    QTest::newRow("map type beyond 32 bits") << QStringLiteral("{\"mapType\":4294967296}") << 0.0 << 0.0 << QString()
                                             << 0;
    QTest::newRow("empty clears") << QStringLiteral("{}") << 0.0 << 0.0 << QString() << 0;
}

void TestMessageLocationDocContents::location_reading()
{
    QFETCH(QString, json);
    QFETCH(double, la);
    QFETCH(double, lo);
    QFETCH(QString, ad);
    QFETCH(int, mapType);
    MessageLocationData location;
    // Every field starts with a value that is not its default, so a field reset to 0 or empty can
    // be told from one that was never touched.
    location.la = 9;
    location.lo = 9;
    location.ad = QStringLiteral("old");
    location.mapType = 9;
    QVERIFY(location.fromJson(json));
    QCOMPARE(location.la, la);
    QCOMPARE(location.lo, lo);
    QCOMPARE(location.ad, ad);
    QCOMPARE(location.mapType, mapType);
}

void TestMessageLocationDocContents::doc_titleEscapedOnRead_rawOnWrite()
{
    MessageDocData doc;
    QVERIFY(doc.fromJson(QStringLiteral("{\"did\":\"d\",\"t\":\"a<b\"}")));
    QCOMPARE(doc.did, QStringLiteral("d"));
    QCOMPARE(doc.t, QStringLiteral("a&lt;b"));
    const QString written = doc.toJson();
    QCOMPARE(written, QStringLiteral("{\"did\":\"d\",\"t\":\"a<b\"}"));
    // Read again, the title is escaped once, not twice.
    MessageDocData again;
    QVERIFY(again.fromJson(written));
    QCOMPARE(again.t, QStringLiteral("a&lt;b"));
    QCOMPARE(again.toJson(), written);

    // A title that already holds an entity keeps it through the round trip.
    MessageDocData entity;
    // Each raw & is escaped, including the one that starts an entity: &lt; in the JSON becomes
    // &amp;lt; in the field. Writing must undo exactly one level and give &lt; again; undoing two
    // would give <.
    QVERIFY(entity.fromJson(QStringLiteral("{\"t\":\"&lt; & \\\"x\\\" >\",\"did\":7}")));
    QCOMPARE(entity.t, QStringLiteral("&amp;lt; &amp; &quot;x&quot; &gt;"));
    QCOMPARE(entity.did, QStringLiteral("7"));
    QCOMPARE(entity.toJson(), QStringLiteral("{\"did\":\"7\",\"t\":\"&lt; & \\\"x\\\" >\"}"));

    // Both members are always read: absent ones clear the fields.
    QVERIFY(entity.fromJson(QStringLiteral("{}")));
    QVERIFY(entity.did.isEmpty() && entity.t.isEmpty());
}

void TestMessageLocationDocContents::docLink_onlyGivenMembersRead()
{
    // The fields are filled beforehand because a member that is missing from the text must leave
    // its field alone, unlike in the other two records, where a missing member clears it.
    MessageDocLinkData link;
    link.n = QStringLiteral("name");
    link.sz = QStringLiteral("1");
    link.lk = QStringLiteral("x");
    link.did = QStringLiteral("d");
    link.cid = QStringLiteral("c");
    link.mt = QStringLiteral("m");
    // A null member counts as not given: lk keeps "x". The name is given, so it is replaced and
    // escaped.
    QVERIFY(link.fromJson(QStringLiteral("{\"lk\":null,\"n\":\"R&D\"}")));
    QCOMPARE(link.lk, QStringLiteral("x"));
    QCOMPARE(link.n, QStringLiteral("R&amp;D"));
    QCOMPARE(link.sz, QStringLiteral("1"));
    QCOMPARE(link.did, QStringLiteral("d"));
    QCOMPARE(link.cid, QStringLiteral("c"));
    QCOMPARE(link.mt, QStringLiteral("m"));

    // An empty text is a given value and clears lk, while null keeps the earlier name. Scalars
    // become text: 2048 gives "2048", true gives "true" and 1.5 gives "1.5".
    QVERIFY(link.fromJson(QStringLiteral("{\"sz\":2048,\"lk\":\"\",\"did\":true,\"cid\":\"c2\",\"mt\":1.5,\"n\":null}")));
    QCOMPARE(link.n, QStringLiteral("R&amp;D"));
    QCOMPARE(link.sz, QStringLiteral("2048"));
    QVERIFY(link.lk.isEmpty());
    QCOMPARE(link.did, QStringLiteral("true"));
    QCOMPARE(link.cid, QStringLiteral("c2"));
    QCOMPARE(link.mt, QStringLiteral("1.5"));
}

void TestMessageLocationDocContents::docLink_nameEscaped_infoNeverRead()
{
    MessageDocLinkData source;
    source.info = QStringLiteral("i");
    source.n = QStringLiteral("a&lt;b&gt;");
    MessageDocLinkData back;
    // The written text does contain "info":"i", so the empty info afterwards shows that the reader
    // skips it. The name goes from a&lt;b&gt; to a<b> in the text and is escaped again on reading.
    QVERIFY(back.fromJson(source.toJson()));
    QVERIFY(back.info.isEmpty());
    QCOMPARE(back.n, QStringLiteral("a&lt;b&gt;"));
    back.info = QStringLiteral("kept");
    QVERIFY(back.fromJson(QStringLiteral("{\"info\":\"new\"}")));
    QCOMPARE(back.info, QStringLiteral("kept"));
}

void TestMessageLocationDocContents::docLink_roundTrip()
{
    MessageDocLinkData source;
    // The source is filled by reading, so its name is already in escaped form. A raw < set
    // directly in the field would come back as &lt; and the comparison of names would fail.
    QVERIFY(source.fromJson(QStringLiteral("{\"n\":\"<报告> & \\\"计划\\\"\",\"sz\":\"3 MB\",\"lk\":\"https://d.test/1\","
                                           "\"did\":\"d\",\"cid\":\"c\",\"mt\":\"pdf\"}")));
    const QString written = source.toJson();
    MessageDocLinkData back;
    QVERIFY(back.fromJson(written));
    QCOMPARE(back.n, source.n);
    QCOMPARE(back.sz, source.sz);
    QCOMPARE(back.lk, source.lk);
    QCOMPARE(back.did, source.did);
    QCOMPARE(back.cid, source.cid);
    QCOMPARE(back.mt, source.mt);
    // Writing what was read gives the same text again, so repeated saving and loading does not
    // change the content.
    QCOMPARE(back.toJson(), written);
    QVERIFY(written.contains(QStringLiteral("\"n\":\"<报告> & \\\"计划\\\"\"")));
}

void TestMessageLocationDocContents::unescape_data()
{
    QTest::addColumn<QString>("raw");
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << QStringLiteral("plain 文本");
    QTest::newRow("markup") << QStringLiteral("<a href=\"x\">R&D</a>");
    // Order matters for texts like this: &lt; escapes to &amp;lt;, and if &amp; were decoded
    // before &lt;, the result would be < and not the raw &lt;.
    QTest::newRow("entities in the raw text") << QStringLiteral("&amp; &lt; &gt; &quot; &nbsp; &#39;");
    QTest::newRow("ampersands") << QStringLiteral("&&amp&;a&");
}

void TestMessageLocationDocContents::unescape()
{
    QFETCH(QString, raw);
    // toHtmlEscaped() replaces &, <, > and the double quote; unescape() has to be its exact
    // inverse for any raw text, or titles would change with each round trip.
    QCOMPARE(EscapedText::unescape(raw.toHtmlEscaped()), raw);
    // Text that holds no entity stays as it is.
    QCOMPARE(EscapedText::unescape(QStringLiteral("&nbsp;&#39;&am")), QStringLiteral("&nbsp;&#39;&am"));
}

void TestMessageLocationDocContents::mapLinkTemplates()
{
    // The placeholders stay in the template for a later step to fill. Their order differs between
    // the maps: @X@,@Y@ here but @Y@,@X@ in the other one, so the two must not share one
    // coordinate order.
    const QString baidu = QStringLiteral("web://urllink//https://baidu-maps.test/marker?location=@X@,@Y@&title=@TITLE@"
                                         "&content=@CONTENT@&output=html");
    const QString amap = QStringLiteral("web://urllink//https://map-amap.example.com/marker?position=@Y@,@X@"
                                        "&name=@TITLE@&src=mypage&coordinate=gaode&callnative=0");
    QCOMPARE(MessageLocationData::mapLinkTemplateOf(0), baidu);
    QCOMPARE(MessageLocationData::mapLinkTemplateOf(1), amap);
    // Types without a map give an empty template, not that of a default map, so a caller has to
    // expect an empty text.
    QVERIFY(MessageLocationData::mapLinkTemplateOf(2).isEmpty());
    QVERIFY(MessageLocationData::mapLinkTemplateOf(-1).isEmpty());

    MessageLocationData location;
    QCOMPARE(location.mapLinkTemplate(), baidu);
    QVERIFY(location.fromJson(QStringLiteral("{\"mapType\":1}")));
    QCOMPARE(location.mapLinkTemplate(), amap);
    // The template follows the current value of mapType, so assigning the field is enough and no
    // new reading is needed.
    location.mapType = 99;
    QVERIFY(location.mapLinkTemplate().isEmpty());
}

void TestMessageLocationDocContents::notJson_leavesTheRecords()
{
    MessageLocationData location;
    location.la = 1.5;
    location.ad = QStringLiteral("kept");
    // The text breaks off after a member name. fromJson() returns false and must not have changed
    // any field by then, so the text has to be parsed completely before the first assignment.
    QVERIFY(!location.fromJson(QStringLiteral("{\"la\":")));
    QVERIFY(!location.fromJson(QString()));
    QCOMPARE(location.la, 1.5);
    QCOMPARE(location.ad, QStringLiteral("kept"));

    MessageDocData doc;
    doc.t = QStringLiteral("kept");
    QVERIFY(!doc.fromJson(QStringLiteral("<doc/>")));
    QCOMPARE(doc.t, QStringLiteral("kept"));

    MessageDocLinkData link;
    link.n = QStringLiteral("kept");
    // After the first brace a member name is required, so a second brace already makes the text
    // invalid; the length adds a deep nesting attempt.
    QVERIFY(!link.fromJson(QStringLiteral("{").repeated(3000)));
    QCOMPARE(link.n, QStringLiteral("kept"));
}

void TestMessageLocationDocContents::wrongShapes_doNotCrash()
{
    // One text carries the members of all three records, each with a type its field cannot take.
    // It is still valid JSON, so fromJson() returns true.
    const QString wrong = QStringLiteral("{\"la\":[1],\"lo\":{\"x\":1},\"ad\":{},\"mapType\":\"1\",\"did\":[],\"t\":{},"
                                         "\"n\":[\"x\"],\"sz\":{},\"lk\":[],\"cid\":{},\"mt\":[[]]}");
    MessageLocationData location;
    location.la = 4;
    QVERIFY(location.fromJson(wrong));
    // A coordinate of the wrong type is not left alone: the preset 4 becomes 0.0, just as for a
    // missing member.
    QCOMPARE(location.la, 0.0);
    QCOMPARE(location.lo, 0.0);
    QVERIFY(location.ad.isEmpty());
    QCOMPARE(location.mapType, 0);

    MessageDocData doc;
    QVERIFY(doc.fromJson(wrong));
    QVERIFY(doc.did.isEmpty() && doc.t.isEmpty());

    MessageDocLinkData link;
    QVERIFY(link.fromJson(wrong));
    QVERIFY(link.n.isEmpty() && link.sz.isEmpty() && link.lk.isEmpty() && link.cid.isEmpty() && link.mt.isEmpty());

    // These are valid JSON but no objects. They read like an empty object: the location loses its
    // address because missing members clear, and the link keeps its name because missing members
    // are ignored.
    for (const char *root : {"[1,2]", "\"text\"", "5", "null", "true"}) {
        MessageLocationData other;
        other.ad = QStringLiteral("x");
        QVERIFY2(other.fromJson(QString::fromLatin1(root)), root);
        QVERIFY2(other.ad.isEmpty(), root);
        MessageDocLinkData otherLink;
        otherLink.n = QStringLiteral("x");
        QVERIFY2(otherLink.fromJson(QString::fromLatin1(root)), root);
        QCOMPARE(otherLink.n, QStringLiteral("x"));
    }
}

FRIENDMGR_TEST_MAIN(TestMessageLocationDocContents)
#include "tst_messagelocationdoccontents.moc"
