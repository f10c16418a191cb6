// The styled text content: the written form of a default and of a filled
// record (attributes only when set, pictures with every member), round trips,
// the reader's picture sizes and appending, and texts that are not JSON or
// wrongly shaped.
#include "msgcodec/MessageStyledTextData.h"
#include "tests/support/TestEnvironment.h"

namespace {

bool samePicture(const MessageImageData &a, const MessageImageData &b)
{
    return a.id == b.id && a.fid == b.fid && a.sz == b.sz && a.w == b.w && a.h == b.h && a.tp == b.tp
        && a.pkid == b.pkid;
}

// Pictures are compared in order, so the same pictures in another order count as different.
// QString treats null and empty as equal, so an attribute that was never set matches one read back
// as empty.
bool sameText(const MessageStyledTextData &a, const MessageStyledTextData &b)
{
    // The list sizes are compared here so that the loop below can index b.img with a's positions
    // without running past its end.
    if (a.t != b.t || a.ff != b.ff || a.fs != b.fs || a.cl != b.cl || a.fw != b.fw || a.st != b.st || a.td != b.td
        || a.img.size() != b.img.size())
        return false;
    for (int i = 0; i < a.img.size(); ++i) {
        if (!samePicture(a.img.at(i), b.img.at(i)))
            return false;
    }
    return true;
}

// Only id and tp are set; the other members keep their defaults, which filledText_written expects
// to be written as empty texts and zeros.
MessageImageData picture(const char *id, qint64 tp)
{
    MessageImageData p;
    p.id = QString::fromLatin1(id);
    p.tp = tp;
    return p;
}

// Two {@img} marks go with two pictures, the quotation marks force escaping, and the second
// picture is left mostly at its defaults so that both kinds appear in the written form.
MessageStyledTextData filledText()
{
    MessageStyledTextData text;
    text.t = QStringLiteral("看{@img}这里 \"引号\" {@img}");
    text.ff = QStringLiteral("微软雅黑");
    text.fs = QStringLiteral("12");
    text.cl = QStringLiteral("#000000");
    text.fw = QStringLiteral("bold");
    text.st = QStringLiteral("italic");
    text.td = QStringLiteral("underline");
    MessageImageData first = picture("p1", 2);
    first.fid = QStringLiteral("f1");
    first.pkid = QStringLiteral("k1");
    // Larger than 32 bits can hold: cut to 32 bits it would come back as 705032704, so the round
    // trip shows that sz stays 64 bits wide.
    first.sz = Q_INT64_C(5000000000);
    first.w = 120;
    first.h = 80;
    text.img << first << picture("p2", 1);
    return text;
}

} // namespace

class TestMessageStyledTextData : public QObject
{
    Q_OBJECT

private slots:
    void defaultText_written();
    void filledText_written();
    void filledText_roundTrip();
    void emptyAttributes_leftOut();
    void picture_readWithDefaults();
    void pictureSize_readUnconditionally_data();
    void pictureSize_readUnconditionally();
    void reading_appendsPictures();
    void notJson_leavesTheText();
    void wrongShapes_doNotCrash();
};

void TestMessageStyledTextData::defaultText_written()
{
    // The t and img keys are written even when there is nothing in them, and an empty picture list
    // becomes null, not [].
    QCOMPARE(MessageStyledTextData().toJson(), QStringLiteral("{\"img\":null,\"t\":\"\"}"));
    MessageStyledTextData text;
    text.t = QStringLiteral("hi");
    QCOMPARE(text.toJson(), QStringLiteral("{\"img\":null,\"t\":\"hi\"}"));
}

void TestMessageStyledTextData::filledText_written()
{
    // The whole text is compared, so key order (alphabetical), spacing, the escaped quotes and the
    // unescaped Chinese characters are all fixed by this one check.
    QCOMPARE(filledText().toJson(),
             QStringLiteral("{\"cl\":\"#000000\",\"ff\":\"微软雅黑\",\"fs\":\"12\",\"fw\":\"bold\","
                            "\"img\":[{\"fid\":\"f1\",\"h\":80,\"id\":\"p1\",\"pkid\":\"k1\",\"sz\":5000000000,\"tp\":2,"
                            "\"w\":120},{\"fid\":\"\",\"h\":0,\"id\":\"p2\",\"pkid\":\"\",\"sz\":0,\"tp\":1,\"w\":0}],"
                            "\"st\":\"italic\",\"t\":\"看{@img}这里 \\\"引号\\\" {@img}\",\"td\":\"underline\"}"));
}

void TestMessageStyledTextData::filledText_roundTrip()
{
    const MessageStyledTextData source = filledText();
    // The target has to start without pictures, because fromJson appends to img.
    MessageStyledTextData back;
    QVERIFY(back.fromJson(source.toJson()));
    QVERIFY(sameText(back, source));
    // A default record is written with "img":null, and reading that must give no picture at all.
    const MessageStyledTextData plain;
    MessageStyledTextData plainBack;
    QVERIFY(plainBack.fromJson(plain.toJson()));
    QVERIFY(sameText(plainBack, plain));
}

void TestMessageStyledTextData::emptyAttributes_leftOut()
{
    MessageStyledTextData text;
    text.ff = QStringLiteral("Arial");
    // A null string is treated like an empty one, so fw gets no key.
    text.fw = QString();
    const QString written = text.toJson();
    QCOMPARE(written, QStringLiteral("{\"ff\":\"Arial\",\"img\":null,\"t\":\"\"}"));
    // Reading it back clears the attributes that were left out.
    MessageStyledTextData back;
    // Set beforehand so that the check below proves the reader resets fw when its key is missing.
    back.fw = QStringLiteral("bold");
    QVERIFY(back.fromJson(written));
    QCOMPARE(back.ff, QStringLiteral("Arial"));
    QVERIFY(back.fw.isEmpty());
}

void TestMessageStyledTextData::picture_readWithDefaults()
{
    MessageStyledTextData text;
    QVERIFY(text.fromJson(QStringLiteral("{\"t\":\"a{@img}b\",\"img\":[{\"id\":\"p1\",\"tp\":2}]}")));
    QCOMPARE(text.t, QStringLiteral("a{@img}b"));
    QCOMPARE(text.img.size(), 1);
    const MessageImageData &p = text.img.at(0);
    QCOMPARE(p.id, QStringLiteral("p1"));
    QCOMPARE(p.tp, 2);
    QVERIFY(p.fid.isEmpty() && p.pkid.isEmpty());
    QCOMPARE(p.sz + p.w + p.h, 0);
}

void TestMessageStyledTextData::pictureSize_readUnconditionally_data()
{
    // The size column is raw JSON that is spliced into the document, so quotation marks in a row
    // belong to the value itself.
    QTest::addColumn<QString>("size");
    QTest::addColumn<qint64>("sz");
    QTest::newRow("integer") << QStringLiteral("12") << qint64(12);
    QTest::newRow("fraction truncated") << QStringLiteral("2.9") << qint64(2);
    QTest::newRow("true") << QStringLiteral("true") << qint64(1);
    QTest::newRow("null") << QStringLiteral("null") << qint64(0);
    // Text is no number; the picture still gets a size (0), unlike the
    // stand-alone picture reader, which would keep the old one.
    QTest::newRow("text") << QStringLiteral("\"12\"") << qint64(0);
    QTest::newRow("object") << QStringLiteral("{}") << qint64(0);
    // 1e30 is far beyond the 64-bit limit of about 9.2e18; the result is 0, not the nearest limit.
    QTest::newRow("beyond 64 bits") << QStringLiteral("1e30") << qint64(0);
}

void TestMessageStyledTextData::pictureSize_readUnconditionally()
{
    QFETCH(QString, size);
    QFETCH(qint64, sz);
    MessageStyledTextData text;
    // The row "text" gives {"img":[{"sz":"12","w":3}]}. The w behind sz shows that an unusable
    // size does not stop the rest of the picture from being read.
    QVERIFY(text.fromJson(QStringLiteral("{\"img\":[{\"sz\":") + size + QStringLiteral(",\"w\":3}]}")));
    QCOMPARE(text.img.size(), 1);
    QCOMPARE(text.img.at(0).sz, sz);
    QCOMPARE(text.img.at(0).w, 3);
}

// One picture is there before and two are read, which gives three with the old one in front. A
// caller that wants only the new pictures must start from an empty list.
void TestMessageStyledTextData::reading_appendsPictures()
{
    MessageStyledTextData text;
    text.img << picture("old", 0);
    QVERIFY(text.fromJson(QStringLiteral("{\"img\":[{\"id\":\"a\"},{\"id\":\"b\"}]}")));
    QCOMPARE(text.img.size(), 3);
    QCOMPARE(text.img.at(0).id, QStringLiteral("old"));
    QCOMPARE(text.img.at(2).id, QStringLiteral("b"));
}

// All three failures hit the same record, and it must still equal the fixture afterwards. The
// first text holds a complete t before it breaks off, so storing values before the parse has
// succeeded would show.
void TestMessageStyledTextData::notJson_leavesTheText()
{
    MessageStyledTextData text = filledText();
    QVERIFY(!text.fromJson(QStringLiteral("{\"t\":\"x\"")));
    QVERIFY(!text.fromJson(QStringLiteral("plain words")));
    // 2000 brackets that are never closed must end in a plain false, not in an exhausted stack.
    QVERIFY(!text.fromJson(QStringLiteral("{\"img\":") + QStringLiteral("[").repeated(2000)));
    QVERIFY(sameText(text, filledText()));
}

// Valid JSON of the wrong shape counts as read: fromJson returns true even if the root is an
// array, a text or a number, and the values that don't fit stay empty or 0.
void TestMessageStyledTextData::wrongShapes_doNotCrash()
{
    // Entries 0 and 2 are used by index further down, so new texts belong at the end.
    const char *const texts[] = {
        "{\"t\":{\"a\":1},\"ff\":[1],\"fs\":12,\"cl\":true,\"img\":{\"id\":\"x\"}}",
        "{\"img\":\"pictures\"}",
        "{\"img\":[1,\"two\",null,[3]]}",
        "{\"img\":[{\"id\":{},\"fid\":[],\"pkid\":{},\"w\":\"wide\",\"h\":[1],\"tp\":{}}]}",
        "[{\"t\":\"in an array\"}]",
        "\"just text\"",
        "42",
    };
    for (const char *json : texts) {
        MessageStyledTextData text;
        QVERIFY2(text.fromJson(QString::fromUtf8(json)), json);
        QVERIFY2(!text.toJson().isEmpty(), json);
        for (const MessageImageData &p : qAsConst(text.img))
            QVERIFY2(p.id.isEmpty() && p.w == 0 && p.h == 0 && p.tp == 0, json);
    }
    MessageStyledTextData numbers;
    // Single values are turned into text (12 becomes "12", true becomes "true"), while an object
    // or array gives an empty text. An img that is an object is not taken as a one-picture list.
    QVERIFY(numbers.fromJson(QString::fromUtf8(texts[0])));
    QVERIFY(numbers.t.isEmpty() && numbers.ff.isEmpty());
    QCOMPARE(numbers.fs, QStringLiteral("12"));
    QCOMPARE(numbers.cl, QStringLiteral("true"));
    QVERIFY(numbers.img.isEmpty());
    MessageStyledTextData elements;
    QVERIFY(elements.fromJson(QString::fromUtf8(texts[2])));
    // Each array element makes a picture, even 1, "two", null and [3], so positions in img still
    // match positions in the document.
    QCOMPARE(elements.img.size(), 4);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included here, after the
// class.
FRIENDMGR_TEST_MAIN(TestMessageStyledTextData)
#include "tst_messagestyledtextdata.moc"
