// The rich card content: the written form of a default and of a filled card,
// round trips, the reader's quirks (picture styles, members it skips, kinds
// without a slot, appending) and texts that are not JSON or wrongly shaped.
#include "msgcodec/MessageRichCardData.h"
#include "tests/support/TestEnvironment.h"

namespace {

MessageRichCardItemData element(const char *tp)
{
    MessageRichCardItemData item;
    item.tp = QString::fromLatin1(tp);
    return item;
}

// A card with one element of every kind and one of a kind without a slot.
MessageRichCardData filledCard()
{
    MessageRichCardData card;
    card.title = QStringLiteral("审批 \"通知\"");
    card.bg_color = QStringLiteral("#FF0000");
    card.uri = QStringLiteral("https://a.test/x?y=1&z=2");
    card.pc = QStringLiteral("pc://open");
    card.mobile = QStringLiteral("m://open");

    MessageRichCardItemData text = element("text");
    text.text.text = QStringLiteral("你好\n世界");
    text.text.color = QStringLiteral("#333");
    text.text.bold = true;
    text.text.size = 14;
    card.body << text;

    MessageRichCardItemData mixed = element("mixed");
    mixed.mixed.l_img.id = QStringLiteral("left");
    mixed.mixed.l_img.style = 2;
    mixed.mixed.r_img.id = QStringLiteral("right");
    mixed.mixed.r_img.style = -3;
    mixed.mixed.c_text.text = QStringLiteral("中");
    mixed.mixed.c_text.color = QStringLiteral("red");
    mixed.mixed.c_text.bold = false;
    mixed.mixed.c_text.size = 12;
    card.body << mixed;

    MessageRichCardItemData time = element("time");
    time.time.ts = QStringLiteral("1700000000000");
    time.time.remarks = QStringLiteral("截止");
    card.body << time;

    MessageRichCardItemData file = element("file");
    file.file.id = QStringLiteral("f1");
    file.file.name = QStringLiteral("报告.docx");
    file.file.size = QStringLiteral("2048");
    file.file.docId = QStringLiteral("d1");
    card.body << file;

    MessageRichCardItemData button = element("button");
    button.button.text = QStringLiteral("同意");
    button.button.uri = QStringLiteral("app://agree");
    card.body << button;

    MessageRichCardItemData image = element("image");
    image.image.id = QStringLiteral("img1");
    image.image.style = 9;
    card.body << image;

    card.body << element("video");
    return card;
}

const char kFilledCardJson[] =
    "{\"body\":["
    "{\"bold\":true,\"color\":\"#333\",\"size\":14,\"text\":\"你好\\n世界\",\"tp\":\"text\"},"
    "{\"c_text\":{\"bold\":false,\"color\":\"red\",\"size\":12,\"text\":\"中\",\"tp\":\"text\"},"
    "\"l_img\":{\"id\":\"left\",\"style\":2,\"tp\":\"img\"},\"r_img\":{\"id\":\"right\",\"style\":-3,\"tp\":\"img\"},"
    "\"tp\":\"mixed\"},"
    "{\"remarks\":\"截止\",\"tp\":\"time\",\"ts\":\"1700000000000\"},"
    "{\"docId\":\"d1\",\"id\":\"f1\",\"name\":\"报告.docx\",\"size\":\"2048\",\"tp\":\"file\"},"
    "{\"multi_uri\":{\"uri\":\"app://agree\"},\"text\":\"同意\",\"tp\":\"button\"},"
    "{\"id\":\"img1\",\"tp\":\"image\"},"
    "null],"
    "\"head\":{\"bg_color\":\"#FF0000\",\"multi_uri\":{\"mobile\":\"m://open\",\"pc\":\"pc://open\","
    "\"uri\":\"https://a.test/x?y=1&z=2\"},\"title\":\"审批 \\\"通知\\\"\"}}";

} // namespace

class TestMessageRichCardData : public QObject
{
    Q_OBJECT

private slots:
    void defaultCard_written();
    void filledCard_written();
    void filledCard_roundTrip();
    void emptyObject_readsNothing();
    void rowPictureStyle_data();
    void rowPictureStyle();
    void kindWithoutSlot_keptAndWrittenAsNull();
    void textSize_isNotRead();
    void emptyBody_readsBackEmpty();
    void reading_appendsToTheBody();
    void headValues_asText();
    void notJson_leavesTheCard();
    void wrongShapes_doNotCrash_data();
    void wrongShapes_doNotCrash();
};

void TestMessageRichCardData::defaultCard_written()
{
    QCOMPARE(MessageRichCardData().toJson(),
             QStringLiteral("{\"body\":null,\"head\":{\"bg_color\":\"\",\"multi_uri\":{\"mobile\":\"\",\"pc\":\"\","
                            "\"uri\":\"\"},\"title\":\"\"}}"));
    // A new element has neutral flags and numbers, so its written form is fixed.
    MessageRichCardData card;
    card.body << element("text") << element("mixed");
    QCOMPARE(card.toJson(),
             QStringLiteral("{\"body\":[{\"bold\":false,\"color\":\"\",\"size\":0,\"text\":\"\",\"tp\":\"text\"},"
                            "{\"c_text\":{\"bold\":false,\"color\":\"\",\"size\":0,\"text\":\"\",\"tp\":\"text\"},"
                            "\"l_img\":{\"id\":\"\",\"style\":0,\"tp\":\"img\"},"
                            "\"r_img\":{\"id\":\"\",\"style\":0,\"tp\":\"img\"},\"tp\":\"mixed\"}],"
                            "\"head\":{\"bg_color\":\"\",\"multi_uri\":{\"mobile\":\"\",\"pc\":\"\",\"uri\":\"\"},"
                            "\"title\":\"\"}}"));
}

void TestMessageRichCardData::filledCard_written()
{
    QCOMPARE(filledCard().toJson(), QString::fromUtf8(kFilledCardJson));
}

void TestMessageRichCardData::filledCard_roundTrip()
{
    const MessageRichCardData source = filledCard();
    MessageRichCardData back;
    QVERIFY(back.fromJson(source.toJson()));
    QCOMPARE(back.title, source.title);
    QCOMPARE(back.bg_color, source.bg_color);
    QCOMPARE(back.uri, source.uri);
    QCOMPARE(back.pc, source.pc);
    QCOMPARE(back.mobile, source.mobile);
    QCOMPARE(back.body.size(), source.body.size());
    for (int i = 0; i < source.body.size() - 1; ++i)
        QCOMPARE(back.body.at(i).tp, source.body.at(i).tp);
    // The element of a kind without a slot went out as null: it comes back
    // as an element without a kind.
    QVERIFY(back.body.last().tp.isEmpty());

    const MessageRichCardTextData &text = back.body.at(0).text;
    QCOMPARE(text.text, QStringLiteral("你好\n世界"));
    QCOMPARE(text.color, QStringLiteral("#333"));
    QVERIFY(text.bold);
    const MessageRichCardMixedData &mixed = back.body.at(1).mixed;
    QCOMPARE(mixed.l_img.id, QStringLiteral("left"));
    QCOMPARE(mixed.l_img.style, qint16(2));
    QCOMPARE(mixed.r_img.id, QStringLiteral("right"));
    QCOMPARE(mixed.r_img.style, qint16(-3));
    QCOMPARE(mixed.c_text.text, QStringLiteral("中"));
    QCOMPARE(mixed.c_text.color, QStringLiteral("red"));
    QVERIFY(!mixed.c_text.bold);
    QCOMPARE(back.body.at(2).time.ts, QStringLiteral("1700000000000"));
    QCOMPARE(back.body.at(2).time.remarks, QStringLiteral("截止"));
    const MessageRichCardFileData &file = back.body.at(3).file;
    QCOMPARE(file.id, QStringLiteral("f1"));
    QCOMPARE(file.name, QStringLiteral("报告.docx"));
    QCOMPARE(file.size, QStringLiteral("2048"));
    QCOMPARE(file.docId, QStringLiteral("d1"));
    QCOMPARE(back.body.at(4).button.text, QStringLiteral("同意"));
    QCOMPARE(back.body.at(4).button.uri, QStringLiteral("app://agree"));
    QCOMPARE(back.body.at(5).image.id, QStringLiteral("img1"));
    // Neither written nor read: the picture element's style stays as built.
    QCOMPARE(back.body.at(5).image.style, qint16(0));

    // What the reader takes is written again byte for byte, the sizes aside.
    MessageRichCardData expected = source;
    expected.body[0].text.size = 0;
    expected.body[1].mixed.c_text.size = 0;
    expected.body[5].image.style = 0;
    QCOMPARE(back.toJson(), expected.toJson());
}

void TestMessageRichCardData::emptyObject_readsNothing()
{
    MessageRichCardData card;
    card.title = QStringLiteral("old");
    QVERIFY(card.fromJson(QStringLiteral("{}")));
    QVERIFY(card.title.isEmpty() && card.bg_color.isEmpty() && card.uri.isEmpty() && card.pc.isEmpty()
            && card.mobile.isEmpty());
    QVERIFY(card.body.isEmpty());
}

void TestMessageRichCardData::rowPictureStyle_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("leftId");
    QTest::addColumn<int>("leftStyle");
    QTest::addColumn<int>("rightStyle");
    // A picture the element does not name stays as built (style 0).
    QTest::newRow("no style") << QStringLiteral("{\"tp\":\"mixed\",\"l_img\":{\"id\":\"a\"}}") << "a" << 1 << 0;
    QTest::newRow("cut to 16 bits") << QStringLiteral("{\"tp\":\"mixed\",\"l_img\":{\"id\":\"a\",\"style\":70000}}")
                                    << "a" << 4464 << 0;
    QTest::newRow("negative") << QStringLiteral("{\"tp\":\"mixed\",\"r_img\":{\"style\":-2}}") << "" << 0 << -2;
    QTest::newRow("both") << QStringLiteral("{\"tp\":\"mixed\",\"l_img\":{},\"r_img\":{\"style\":3}}") << "" << 1 << 3;
    QTest::newRow("null style") << QStringLiteral("{\"tp\":\"mixed\",\"l_img\":{\"style\":null}}") << "" << 0 << 0;
    QTest::newRow("text style") << QStringLiteral("{\"tp\":\"mixed\",\"l_img\":{\"style\":\"3\"}}") << "" << 0 << 0;
    QTest::newRow("beyond 32 bits") << QStringLiteral("{\"tp\":\"mixed\",\"l_img\":{\"style\":9999999999}}") << ""
                                    << 0 << 0;
    QTest::newRow("picture not an object") << QStringLiteral("{\"tp\":\"mixed\",\"l_img\":\"x\"}") << "" << 1 << 0;
}

void TestMessageRichCardData::rowPictureStyle()
{
    QFETCH(QString, json);
    QFETCH(QString, leftId);
    QFETCH(int, leftStyle);
    QFETCH(int, rightStyle);
    MessageRichCardData card;
    QVERIFY(card.fromJson(QStringLiteral("{\"body\":[") + json + QStringLiteral("]}")));
    QCOMPARE(card.body.size(), 1);
    const MessageRichCardMixedData &mixed = card.body.at(0).mixed;
    QCOMPARE(mixed.l_img.id, leftId);
    QCOMPARE(int(mixed.l_img.style), leftStyle);
    QCOMPARE(int(mixed.r_img.style), rightStyle);
}

void TestMessageRichCardData::kindWithoutSlot_keptAndWrittenAsNull()
{
    MessageRichCardData card;
    QVERIFY(card.fromJson(QStringLiteral("{\"body\":[{\"tp\":\"video\",\"text\":\"t\",\"id\":\"v\"},{\"id\":\"x\"}]}")));
    QCOMPARE(card.body.size(), 2);
    QCOMPARE(card.body.at(0).tp, QStringLiteral("video"));
    QVERIFY(card.body.at(0).text.text.isEmpty());
    QVERIFY(card.body.at(0).image.id.isEmpty());
    QVERIFY(card.body.at(1).tp.isEmpty());
    QVERIFY(card.toJson().startsWith(QLatin1String("{\"body\":[null,null],\"head\":")));
}

void TestMessageRichCardData::textSize_isNotRead()
{
    MessageRichCardData card;
    QVERIFY(card.fromJson(QStringLiteral("{\"body\":[{\"tp\":\"text\",\"text\":\"t\",\"size\":14,\"bold\":1},"
                                         "{\"tp\":\"mixed\",\"c_text\":{\"text\":\"c\",\"size\":20,\"bold\":0}}]}")));
    QCOMPARE(card.body.at(0).text.size, 0);
    QVERIFY(card.body.at(0).text.bold);
    QCOMPARE(card.body.at(1).mixed.c_text.text, QStringLiteral("c"));
    QCOMPARE(card.body.at(1).mixed.c_text.size, 0);
    QVERIFY(!card.body.at(1).mixed.c_text.bold);
}

void TestMessageRichCardData::emptyBody_readsBackEmpty()
{
    MessageRichCardData card;
    card.title = QStringLiteral("t");
    const QString written = card.toJson();
    QVERIFY(written.startsWith(QLatin1String("{\"body\":null,")));
    MessageRichCardData back;
    QVERIFY(back.fromJson(written));
    QVERIFY(back.body.isEmpty());
    QCOMPARE(back.title, QStringLiteral("t"));
}

void TestMessageRichCardData::reading_appendsToTheBody()
{
    MessageRichCardData card;
    card.body << element("text") << element("image");
    QVERIFY(card.fromJson(QStringLiteral("{\"body\":[{\"tp\":\"time\"},{\"tp\":\"file\"},{\"tp\":\"button\"}]}")));
    QCOMPARE(card.body.size(), 5);
    QCOMPARE(card.body.at(0).tp, QStringLiteral("text"));
    QCOMPARE(card.body.at(4).tp, QStringLiteral("button"));
}

void TestMessageRichCardData::headValues_asText()
{
    MessageRichCardData card;
    QVERIFY(card.fromJson(QStringLiteral("{\"head\":{\"title\":12,\"bg_color\":true,"
                                         "\"multi_uri\":{\"uri\":null,\"pc\":1.5,\"mobile\":\"m\"}}}")));
    QCOMPARE(card.title, QStringLiteral("12"));
    QCOMPARE(card.bg_color, QStringLiteral("true"));
    QVERIFY(card.uri.isEmpty());
    QCOMPARE(card.pc, QStringLiteral("1.5"));
    QCOMPARE(card.mobile, QStringLiteral("m"));
}

void TestMessageRichCardData::notJson_leavesTheCard()
{
    MessageRichCardData card = filledCard();
    const QString before = card.toJson();
    QVERIFY(!card.fromJson(QStringLiteral("{\"head\":")));
    QVERIFY(!card.fromJson(QString()));
    QVERIFY(!card.fromJson(QStringLiteral("{\"body\":") + QStringLiteral("[").repeated(3000)));
    QCOMPARE(card.toJson(), before);
}

void TestMessageRichCardData::wrongShapes_doNotCrash_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("elements");
    QTest::newRow("head an array") << QStringLiteral("{\"head\":[1,2],\"body\":[]}") << 0;
    QTest::newRow("multi_uri text") << QStringLiteral("{\"head\":{\"title\":\"t\",\"multi_uri\":\"u\"}}") << 0;
    QTest::newRow("body an object") << QStringLiteral("{\"body\":{\"tp\":\"text\"}}") << 0;
    QTest::newRow("body text") << QStringLiteral("{\"body\":\"x\"}") << 0;
    QTest::newRow("elements not objects") << QStringLiteral("{\"body\":[1,\"text\",null,[{}]]}") << 4;
    QTest::newRow("objects where text is read")
        << QStringLiteral("{\"head\":{\"title\":{}},\"body\":[{\"tp\":{\"a\":1}},{\"tp\":\"text\",\"text\":[1],"
                          "\"bold\":\"yes\",\"color\":{}},{\"tp\":\"file\",\"id\":[],\"name\":{}}]}")
        << 3;
    QTest::newRow("mixed parts wrong")
        << QStringLiteral("{\"body\":[{\"tp\":\"mixed\",\"l_img\":[1],\"r_img\":5,\"c_text\":\"c\"}]}") << 1;
    QTest::newRow("button link wrong") << QStringLiteral("{\"body\":[{\"tp\":\"button\",\"multi_uri\":[\"u\"]}]}") << 1;
    QTest::newRow("root an array") << QStringLiteral("[{\"head\":{}}]") << 0;
    QTest::newRow("root text") << QStringLiteral("\"card\"") << 0;
    QTest::newRow("root null") << QStringLiteral("null") << 0;
    QTest::newRow("deep inside an element")
        << QStringLiteral("{\"body\":[{\"tp\":\"text\",\"text\":") + QStringLiteral("[").repeated(60)
               + QStringLiteral("]").repeated(60) + QStringLiteral("}]}")
        << 1;
}

void TestMessageRichCardData::wrongShapes_doNotCrash()
{
    QFETCH(QString, json);
    QFETCH(int, elements);
    MessageRichCardData card;
    QVERIFY(card.fromJson(json));
    QCOMPARE(card.body.size(), elements);
    for (const MessageRichCardItemData &item : qAsConst(card.body))
        QVERIFY(item.text.text.isEmpty() && item.file.id.isEmpty() && item.button.uri.isEmpty());
    QVERIFY(!card.toJson().isEmpty());
}

FRIENDMGR_TEST_MAIN(TestMessageRichCardData)
#include "tst_messagerichcarddata.moc"
