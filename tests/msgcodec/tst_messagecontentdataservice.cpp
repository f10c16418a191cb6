// The XML service card reader and its companions: cards of each type, text
// that is not a card, display conversion with peer markup escaped, the
// service extension JSON, the link JSON, picking a card entry and the
// approval status texts.
#include "msgcodec/MessageContentData.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Feeds service card XML and service extension JSON to MessageContentData and checks which members
// change, which keep an earlier value and what is written back. Slots that read over a prefilled
// record show whether a member was assigned or left alone. Qt Test runs a slot once per row of the
// slot with the same name plus _data, so column names and types there must match the QFETCH lines.
// Records are locals, so no state passes between slots. The free functions linkContentToJson,
// pickCardEntry and approvalStatusText are checked by their results alone.
QString card(const QString &inner)
{
    return QStringLiteral("<service>") + inner + QStringLiteral("</service>");
}

// The digit in an entry's values is its position counted from 1, so t2 can come from the second
// entry alone. lb, w and fn are filled so that pickCardEntry can be seen to leave them out.
MessageContentData twoEntryCard()
{
    MessageContentData c;
    c.sc = QStringLiteral("sc1");
    c.tp = QStringLiteral("2");
    c.t = QStringLiteral("卡");
    c.c = QStringLiteral("内容");
    c.img = QStringLiteral("img");
    c.lb = QStringLiteral("label");
    c.hlk = QStringLiteral("h");
    c.plk = QStringLiteral("p");
    c.mlk = QStringLiteral("m");
    c.se = true;
    c.aux = 5;
    c.w = 10;
    c.fn = QStringLiteral("not copied");
    for (int i = 1; i <= 2; ++i) {
        MessageCardEntryData e;
        e.t = QStringLiteral("t%1").arg(i);
        e.c = QStringLiteral("c%1").arg(i);
        e.img = QStringLiteral("i%1").arg(i);
        e.hlk = QStringLiteral("h%1").arg(i);
        e.plk = QStringLiteral("p%1").arg(i);
        e.mlk = QStringLiteral("m%1").arg(i);
        c.items << e;
    }
    return c;
}

} // namespace

class TestMessageContentDataService : public QObject
{
    Q_OBJECT

private slots:
    void linkCard_withEntriesInOrder();
    void linkCard_withoutSub_hasNoEntries();
    void fileCard_data();
    void fileCard();
    void otherCardType_readsTitleAndContentOnly();
    void presetTitle_isKept();
    void notACard_isPlainTextForDisplay_data();
    void notACard_isPlainTextForDisplay();
    void cardContent_isEscapedAndLinked();
    void deepOrHostileCards_data();
    void deepOrHostileCards();

    void serviceExt_read_data();
    void serviceExt_read();
    void serviceExt_written_data();
    void serviceExt_written();
    void linkContent_written();
    void pickCardEntry_data();
    void pickCardEntry();
    void approvalStatus_data();
    void approvalStatus();
};

// Reading adds to items and does not replace them: one entry is there beforehand and the card
// brings three, which gives size 4 with the old entry still at index 0.
void TestMessageContentDataService::linkCard_withEntriesInOrder()
{
    MessageContentData content;
    MessageCardEntryData earlier;
    earlier.t = QStringLiteral("earlier");
    content.items << earlier;
    // The fileName and other elements must have no effect: a type 2 card leaves fn empty, and an
    // element in sub that is not an item adds no entry, so 二 lands at index 2 right after 一.
    content.parseServiceCardXml(card(QStringLiteral(
        "<type>2</type><title>标题</title><content>正文</content><img>i</img><label>l</label><hlink>h</hlink>"
        "<plink>p</plink><mlink>m</mlink><fileName>not read</fileName>"
        "<sub><item><title>一</title><content>c1</content><img>i1</img><hlink>h1</hlink><plink>p1</plink>"
        "<mlink>m1</mlink></item><other><title>skipped</title></other><item><title>二</title></item>"
        "<item><title>三</title></item></sub>")));
    QCOMPARE(content.tp, QStringLiteral("2"));
    QCOMPARE(content.t, QStringLiteral("标题"));
    QCOMPARE(content.c, QStringLiteral("正文"));
    QCOMPARE(content.img, QStringLiteral("i"));
    QCOMPARE(content.lb, QStringLiteral("l"));
    QCOMPARE(content.hlk, QStringLiteral("h"));
    QCOMPARE(content.plk, QStringLiteral("p"));
    QCOMPARE(content.mlk, QStringLiteral("m"));
    QVERIFY(content.fn.isEmpty());
    QCOMPARE(content.items.size(), 4);
    QCOMPARE(content.items.at(0).t, QStringLiteral("earlier"));
    QCOMPARE(content.items.at(1).t, QStringLiteral("一"));
    QCOMPARE(content.items.at(1).c, QStringLiteral("c1"));
    QCOMPARE(content.items.at(1).img, QStringLiteral("i1"));
    QCOMPARE(content.items.at(1).hlk, QStringLiteral("h1"));
    QCOMPARE(content.items.at(1).plk, QStringLiteral("p1"));
    QCOMPARE(content.items.at(1).mlk, QStringLiteral("m1"));
    QCOMPARE(content.items.at(2).t, QStringLiteral("二"));
    QCOMPARE(content.items.at(3).t, QStringLiteral("三"));
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(content.items.at(i).w, 0);
        QCOMPARE(content.items.at(i).h, 0);
    }
}

void TestMessageContentDataService::linkCard_withoutSub_hasNoEntries()
{
    MessageContentData content;
    content.parseServiceCardXml(card(QStringLiteral("<type>2</type><item><title>not in sub</title></item>")));
    QCOMPARE(content.tp, QStringLiteral("2"));
    QVERIFY(content.items.isEmpty());
}

void TestMessageContentDataService::fileCard_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<int>("du");
    QTest::newRow("number") << QStringLiteral("15") << 15;
    QTest::newRow("not a number") << QStringLiteral("abc") << 0;
    // The null QString marks the row whose card has no duration element at all; an empty but
    // non-null string would produce an empty element.
    QTest::newRow("missing") << QString() << 0;
}

// The type decides which elements are read: a type 3 card fills fn, obj and du but leaves img
// empty although the XML has one. A duration that is not a number gives 0, the same as none.
void TestMessageContentDataService::fileCard()
{
    QFETCH(QString, duration);
    QFETCH(int, du);
    MessageContentData content;
    const QString durationElement = duration.isNull() ? QString() : "<duration>" + duration + "</duration>";
    content.parseServiceCardXml(card("<type>3</type><title>文件</title><fileName>报告 v2.pdf</fileName>"
                                     "<objectId>obj1</objectId><img>not read</img>" + durationElement));
    QCOMPARE(content.tp, QStringLiteral("3"));
    QCOMPARE(content.t, QStringLiteral("文件"));
    QCOMPARE(content.fn, QStringLiteral("报告 v2.pdf"));
    QCOMPARE(content.obj, QStringLiteral("obj1"));
    QCOMPARE(content.du, du);
    QVERIFY(content.img.isEmpty());
}

void TestMessageContentDataService::otherCardType_readsTitleAndContentOnly()
{
    MessageContentData content;
    content.parseServiceCardXml(card(QStringLiteral(
        "<type>9</type><title>通知</title><content>内容</content><img>i</img><fileName>f</fileName>")));
    QCOMPARE(content.tp, QStringLiteral("9"));
    QCOMPARE(content.t, QStringLiteral("通知"));
    QCOMPARE(content.c, QStringLiteral("内容"));
    QVERIFY(content.img.isEmpty());
    QVERIFY(content.fn.isEmpty());
}

// A title set before the read wins over the card's, so a caller that reuses a record keeps the old
// title unless it clears t first.
void TestMessageContentDataService::presetTitle_isKept()
{
    MessageContentData content;
    content.t = QStringLiteral("already");
    content.parseServiceCardXml(card(QStringLiteral("<type>1</type><title>card title</title>")));
    QCOMPARE(content.t, QStringLiteral("already"));
}

void TestMessageContentDataService::notACard_isPlainTextForDisplay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");
    // Blanks are replaced in pairs from the left: both blanks after a become entities, while of
    // the three after b the first two do and the third stays an ordinary blank.
    QTest::newRow("two blanks") << QStringLiteral("a  b   c") << QStringLiteral("a&nbsp;&nbsp;b&nbsp;&nbsp; c");
    QTest::newRow("malformed card") << QStringLiteral("<service><type>2</type>")
                                    << QStringLiteral("&lt;service&gt;&lt;type&gt;2&lt;/type&gt;");
    // One leading blank is enough for a well-formed card to count as plain text, so callers must
    // not pad the text.
    QTest::newRow("card after a blank") << QStringLiteral(" <service><type>2</type></service>")
                                        << QStringLiteral(" &lt;service&gt;&lt;type&gt;2&lt;/type&gt;&lt;/service&gt;");
    QTest::newRow("other root") << QStringLiteral("<card><type>2</type></card>")
                                << QStringLiteral("&lt;card&gt;&lt;type&gt;2&lt;/type&gt;&lt;/card&gt;");
    QTest::newRow("peer markup") << QStringLiteral("<img src=x onerror=alert(1)>")
                                 << QStringLiteral("&lt;img src=x onerror=alert(1)&gt;");
    // The peer's own anchor comes out as escaped text, yet the address inside it is still linked,
    // so the one live anchor is the reader's. The address ends before the single quote, which is
    // not escaped and lands after the closing tag.
    QTest::newRow("forged link") << QStringLiteral("<a href='web://urllink//http://evil.example'>ok</a>")
                                 << QStringLiteral("&lt;a href='web://urllink//<a onfocus='this.blur()' "
                                                   "href='web://urllink//http://evil.example' >http://evil.example</a>'"
                                                   "&gt;ok&lt;/a&gt;");
    QTest::newRow("empty") << QString() << QString();
}

// tp becomes 1 for text that is not a card, even where that text says type 2. A real card may
// state type 1 as well, so tp 1 alone does not prove that no card was read.
void TestMessageContentDataService::notACard_isPlainTextForDisplay()
{
    QFETCH(QString, text);
    QFETCH(QString, display);
    MessageContentData content;
    content.parseServiceCardXml(text);
    QCOMPARE(content.tp, QStringLiteral("1"));
    QCOMPARE(content.c, display);
}

// Content goes through two steps: the XML reader decodes the entities, then the display conversion
// escapes the result. The ampersand before z is therefore encoded once and not twice, and the
// decoded b tags show as text instead of making bold type.
void TestMessageContentDataService::cardContent_isEscapedAndLinked()
{
    MessageContentData content;
    content.parseServiceCardXml(card(QStringLiteral(
        "<type>1</type><content>看  http://a.example/x?y=1&amp;z=2 &lt;b&gt;粗&lt;/b&gt;</content>")));
    QCOMPARE(content.c, QStringLiteral("看&nbsp;&nbsp;<a onfocus='this.blur()' href='web://urllink//"
                                       "http://a.example/x?y=1&amp;z=2' >http://a.example/x?y=1&amp;z=2</a> "
                                       "&lt;b&gt;粗&lt;/b&gt;"));
}

// Expected tp tells two outcomes apart: 1 means the text fell back to plain text, empty means it
// was read as a card without a type.
void TestMessageContentDataService::deepOrHostileCards_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tp");
    // These 20000 levels make the reader refuse the card, while the 50 of the next row pass; the
    // rows fix no exact limit between them.
    QTest::newRow("deep nesting") << card(QStringLiteral("<a>").repeated(20000) + QStringLiteral("</a>").repeated(20000))
                                  << "1";
    QTest::newRow("nesting within the cap")
        << card(QStringLiteral("<type>2</type><sub><item>") + QStringLiteral("<x>").repeated(50) +
                QStringLiteral("</x>").repeated(50) + QStringLiteral("</item></sub>"))
        << "2";
    // Expanded, a is 10 characters, b 100, c 1000 and d 10000, so ten uses of d would make 100000.
    // XML allows a DOCTYPE only ahead of the root element, so the card is malformed and falls back
    // to type 1.
    QTest::newRow("entities declared inside the card")
        << QStringLiteral("<service><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                          "]><type>2</type><content>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</content></service>")
        << "1";
    QTest::newRow("empty type") << card(QString()) << "";
    // The type sits in the inner service element, and the outer one does not search that deep.
    QTest::newRow("nested service") << card(card(QStringLiteral("<type>3</type>"))) << "";
}

void TestMessageContentDataService::deepOrHostileCards()
{
    QFETCH(QString, text);
    QFETCH(QString, tp);
    MessageContentData content;
    content.parseServiceCardXml(text);
    QCOMPARE(content.tp, tp);
}

void TestMessageContentDataService::serviceExt_read_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("srvType");
    QTest::addColumn<QString>("sc");
    QTest::addColumn<QString>("businessCode");
    QTest::addColumn<int>("status");
    // The record starts as srvType 9, sc "old", businessCode "oldBc", status 4.
    QTest::newRow("empty clears the type only") << QString() << 0 << "old" << "oldBc" << 4;
    QTest::newRow("not JSON changes nothing") << QStringLiteral("{srvType") << 9 << "old" << "oldBc" << 4;
    QTest::newRow("type 0") << QStringLiteral("{\"srvType\":0,\"sc\":\"新\",\"businessCode\":\"x\",\"status\":1}") << 0 << "新"
                            << "oldBc" << 4;
    QTest::newRow("type 2") << QStringLiteral("{\"srvType\":2,\"sc\":\"s\",\"businessCode\":\"BC\",\"status\":3}") << 2 << "s"
                            << "BC" << 3;
    // A null sc keeps the old text, whereas the absent businessCode and status are reset to empty
    // and 0, because type 2 reads both.
    QTest::newRow("sc null is kept") << QStringLiteral("{\"srvType\":2,\"sc\":null}") << 2 << "old" << "" << 0;
    // The type given as text reads as 0, and type 0 leaves businessCode and status alone. An
    // object as sc gives empty text, unlike null.
    QTest::newRow("wrong types") << QStringLiteral("{\"srvType\":\"2\",\"sc\":{},\"businessCode\":[],\"status\":\"x\"}") << 0
                                 << "" << "oldBc" << 4;
    // An array is valid JSON, so unlike broken text it does reset the type to 0, while the other
    // members are kept.
    QTest::newRow("not an object") << QStringLiteral("[1,2]") << 0 << "old" << "oldBc" << 4;
}

void TestMessageContentDataService::serviceExt_read()
{
    QFETCH(QString, json);
    QFETCH(int, srvType);
    QFETCH(QString, sc);
    QFETCH(QString, businessCode);
    QFETCH(int, status);
    MessageContentData content;
    content.srvType = 9;
    content.sc = QStringLiteral("old");
    content.businessCode = QStringLiteral("oldBc");
    content.status = 4;
    content.parseServiceExtJson(json);
    QCOMPARE(content.srvType, srvType);
    QCOMPARE(content.sc, sc);
    QCOMPARE(content.businessCode, businessCode);
    QCOMPARE(content.status, status);
}

// The layout is fixed to the byte: keys in alphabetical order, three blanks of indentation and a
// final newline. Type 0 leaves out businessCode and status although the record has both.
void TestMessageContentDataService::serviceExt_written_data()
{
    QTest::addColumn<int>("srvType");
    QTest::addColumn<QString>("expected");
    QTest::newRow("type 0") << 0 << QStringLiteral("{\n   \"sc\" : \"服务\\\"号\",\n   \"srvType\" : 0\n}\n");
    QTest::newRow("type 3") << 3
                            << QStringLiteral("{\n   \"businessCode\" : \"审批\",\n   \"sc\" : \"服务\\\"号\",\n"
                                              "   \"srvType\" : 3,\n   \"status\" : 2\n}\n");
}

void TestMessageContentDataService::serviceExt_written()
{
    QFETCH(int, srvType);
    QFETCH(QString, expected);
    MessageContentData content;
    content.srvType = srvType;
    content.sc = QStringLiteral("服务\"号");
    content.businessCode = QStringLiteral("审批");
    content.status = 2;
    const QString written = content.serviceExtToJson();
    QCOMPARE(written, expected);
    // Just srvType and sc are compared after reading back, since the type 0 text carries no
    // businessCode or status to restore.
    MessageContentData back;
    back.parseServiceExtJson(written);
    QCOMPARE(back.srvType, srvType);
    QCOMPARE(back.sc, content.sc);
}

// tp is held as text but written as a number, so 2 appears without quotes. sc, lb and the entries
// are left out.
void TestMessageContentDataService::linkContent_written()
{
    MessageContentData content = twoEntryCard();
    content.t = QStringLiteral("标题\n第二行");
    QCOMPARE(linkContentToJson(content),
             QStringLiteral("{\"c\":\"内容\",\"hlk\":\"h\",\"img\":\"img\",\"mlk\":\"m\",\"plk\":\"p\",\"t\":\"标题\\n第二行\","
                            "\"tp\":2}\n"));
    // A tp that is not a number is written as 0, as is the tp of a fresh record.
    content.tp = QStringLiteral("x");
    QVERIFY(linkContentToJson(MessageContentData()).endsWith(QStringLiteral("\"tp\":0}\n")));
    QVERIFY(linkContentToJson(content).endsWith(QStringLiteral("\"tp\":0}\n")));
}

// Index 0 means the card itself and entries count from 1, so 2 is the last valid index here. The
// texts column lists tp, t, c, img, hlk, plk, mlk and se; an index out of range gives seven empty
// texts and false.
void TestMessageContentDataService::pickCardEntry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("texts");
    QTest::newRow("card") << 0 << QStringLiteral("2|卡|内容|img|h|p|m|true");
    QTest::newRow("first") << 1 << QStringLiteral("2|t1|c1|i1|h1|p1|m1|true");
    QTest::newRow("second") << 2 << QStringLiteral("2|t2|c2|i2|h2|p2|m2|true");
    QTest::newRow("past the end") << 3 << QStringLiteral("|||||||false");
    QTest::newRow("negative") << -1 << QStringLiteral("|||||||false");
}

void TestMessageContentDataService::pickCardEntry()
{
    QFETCH(int, index);
    QFETCH(QString, texts);
    // The leading :: reaches the free function, which the slot of the same name would otherwise
    // hide.
    const MessageContentData picked = ::pickCardEntry(twoEntryCard(), index);
    const QString actual = QStringList{picked.tp, picked.t, picked.c, picked.img, picked.hlk, picked.plk, picked.mlk,
                                       picked.se ? "true" : "false"}
                               .join(QLatin1Char('|'));
    QCOMPARE(actual, texts);
    // sc and aux are carried over even for an index out of range, so a filled sc does not show
    // that an entry was found.
    QCOMPARE(picked.sc, QStringLiteral("sc1"));
    QCOMPARE(picked.aux, 5);
    QVERIFY(picked.lb.isEmpty());
    QCOMPARE(picked.w, 0);
    QVERIFY(picked.fn.isEmpty());
    QVERIFY(picked.items.isEmpty());
}

void TestMessageContentDataService::approvalStatus_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << "1" << "agreed";
    QTest::newRow("2") << "2" << "disagreed";
    QTest::newRow("3") << "3" << "rejected";
    QTest::newRow("4") << "4" << "approved";
    QTest::newRow("0") << "0" << "";
    QTest::newRow("5") << "5" << "";
    QTest::newRow("x") << "x" << "";
    QTest::newRow("empty") << "" << "";
}

void TestMessageContentDataService::approvalStatus()
{
    QFETCH(QString, status);
    QFETCH(QString, text);
    QCOMPARE(approvalStatusText(status), text);
}

// The .moc include below is needed because a Q_OBJECT class is defined in this .cpp; without it
// the linker misses the meta-object code.
FRIENDMGR_TEST_MAIN(TestMessageContentDataService)
#include "tst_messagecontentdataservice.moc"
