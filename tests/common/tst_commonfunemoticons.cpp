/*
 * Checks the conversion between emoticon texts and Unicode characters in both directions, on
 * message data and on single code points. Before each test a new context gets two tables: one from
 * shortcut code to code point, one from code point to display text. The replacement members change
 * the message they are given, so each test builds its own. Expected texts are written as UTF-16
 * units, the form in which QString stores them.
 */
#include <QtTest>

#include "common/CommonFun.h"
#include "records/MessageData.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// Takes raw units, so a test can also write half of a surrogate pair, which a valid string literal
// cannot hold.
QString units(std::initializer_list<ushort> list)
{
    QString text;
    for (ushort u : list)
        text += QChar(u);
    return text;
}

// The default, 1, is one of the kinds in which replaceEmojiWithEmoticons changes the text.
MessageData message(const QString &text, int kind = 1)
{
    MessageData data;
    data.contentText = text;
    data.kind = kind;
    return data;
}

} // namespace

class TestCommonFunEmoticons : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestHostContext> m_host;

private slots:
    // Runs before every test and every data row, so a test may reset the host without affecting
    // the next one.
    void init()
    {
        m_host = std::make_unique<TestHostContext>();
        // The last two entries are present but unusable: 0 is also the answer for an unknown code,
        // and 0x110000 is one past the last Unicode code point.
        m_host->context().setEmoticonCodeMap({{QStringLiteral("/:ej1f620:"), 0x1F620},
                                              {QStringLiteral("/:ej263a:"), 0x263A},
                                              {QStringLiteral("/:ejzero:"), 0},
                                              {QStringLiteral("/:ejbig:"), 0x110000}});
        // U+263B is listed on purpose: a row below expects it to stay although the table has a
        // text for it.
        m_host->context().setEmoticonTable({{0x1F600, QStringLiteral("[grin]")},
                                            {0x2600, QStringLiteral("[sun]")},
                                            {0x263B, QStringLiteral("[black smile]")},
                                            {0x1F44D, QStringLiteral("[thumbs]")}});
    }
    void cleanup() { m_host.reset(); }

    void replaceShortcutCodesWithEmoji_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // U+1F620 less 0x10000 is 0xF620. Its upper ten bits, 0x3D, give 0xD83D and its lower ten,
        // 0x220, give 0xDE20.
        QTest::newRow("above U+FFFF") << "a/:ej1f620:b" << "a" + units({0xD83D, 0xDE20}) + "b";
        QTest::newRow("below U+10000") << "/:ej263a:" << units({0x263A});
        QTest::newRow("two without a gap") << "/:ej263a:/:ej1f620:" << units({0x263A, 0xD83D, 0xDE20});
        QTest::newRow("capitals do not match") << "/:EJ1f620:" << "/:EJ1f620:";
        QTest::newRow("no codes") << "plain" << "plain";
        QTest::newRow("not in the table keeps its text") << "x/:ej1f999:y" << "x/:ej1f999:y";
        QTest::newRow("zero in the table keeps its text") << "/:ejzero:" << "/:ejzero:";
        QTest::newRow("beyond Unicode keeps its text") << "/:ejbig:" << "/:ejbig:";
        QTest::newRow("unclosed code") << "/:ej1f620" << "/:ej1f620";
        QTest::newRow("empty code") << "/:ej:" << "/:ej:";
        // An unknown code must not end the search or swallow the slash that starts the next one.
        QTest::newRow("known after unknown") << "/:ejx:/:ej263a:" << "/:ejx:" + units({0x263A});
    }
    void replaceShortcutCodesWithEmoji()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        MessageData data = message(text);
        CommonFun::replaceShortcutCodesWithEmoji(&data);
        QCOMPARE(data.contentText, expected);
        // Guards against a failed lookup, whose value is 0, being written into the text as a
        // character.
        QVERIFY(!data.contentText.contains(QChar(0)));
    }

    void replaceShortcutCodesWithEmoji_withoutContext_leavesTheMessage()
    {
        m_host.reset();
        MessageData data = message(QStringLiteral("/:ej263a:"));
        CommonFun::replaceShortcutCodesWithEmoji(&data);
        QCOMPARE(data.contentText, QStringLiteral("/:ej263a:"));
        // A null message must be accepted; reaching the end of the slot is the check.
        CommonFun::replaceShortcutCodesWithEmoji(nullptr);
    }

    void isEmoticonShortcutCode()
    {
        QVERIFY(CommonFun::isEmoticonShortcutCode(QStringLiteral("/:ej1f620:")));
        QVERIFY(!CommonFun::isEmoticonShortcutCode(QStringLiteral("/:ej1f620")));
        QVERIFY(!CommonFun::isEmoticonShortcutCode(QString()));
        QCOMPARE(CommonFun::getEmoticonCodeByKey(QStringLiteral("/:ej1f620:")), 0x1F620);
        QCOMPARE(CommonFun::getEmoticonCodeByKey(QStringLiteral("/:missing:")), 0);
        // Without a context there is no table, so a code found a moment ago is now unknown.
        m_host.reset();
        QVERIFY(!CommonFun::isEmoticonShortcutCode(QStringLiteral("/:ej1f620:")));
        QCOMPARE(CommonFun::getEmoticonCodeByKey(QStringLiteral("/:ej1f620:")), 0);
    }

    void replaceEmojiWithEmoticons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("expected");
        const QString grin = units({0xD83D, 0xDE00});
        // The text is changed for kinds 1, 2, 4 and 36; kind 3 with the same character stays as it
        // is.
        QTest::newRow("kind 1") << 1 << "ok" + grin << true << "ok[grin]";
        QTest::newRow("kind 2") << 2 << grin << true << "[grin]";
        QTest::newRow("kind 4") << 4 << grin << true << "[grin]";
        QTest::newRow("kind 36") << 36 << grin << true << "[grin]";
        QTest::newRow("kind 3 untouched") << 3 << grin << false << grin;
        QTest::newRow("U+263B stays") << 1 << units({0x263B}) << false << units({0x263B});
        QTest::newRow("U+2600 replaced") << 1 << "a" + units({0x2600}) + "b" << true << "a[sun]b";
        // This pair is U+1F603, which has no entry, so the text stays and the result is false.
        QTest::newRow("not in the table") << 1 << units({0xD83D, 0xDE03}) << false << units({0xD83D, 0xDE03});
        QTest::newRow("two next to each other")
            << 1 << "x" + grin + units({0xD83D, 0xDC4D}) + "y" << true << "x[grin][thumbs]y";
        // No unit follows the high surrogate, so the scan must not read past the end to complete a
        // pair.
        QTest::newRow("high surrogate at the end") << 1 << "a" + units({0xD83D}) << false << "a" + units({0xD83D});
        // The lone surrogate and the "a" both stay, and the scan goes on to replace the full pair
        // after them.
        QTest::newRow("high surrogate before a plain unit")
            << 1 << units({0xD83D}) + "a" + grin << true << units({0xD83D}) + "a[grin]";
        QTest::newRow("empty") << 1 << "" << false << "";
    }
    void replaceEmojiWithEmoticons()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, replaced);
        QFETCH(QString, expected);
        MessageData data = message(text, kind);
        // The result says whether the text was changed, so it has to agree with the comparison
        // below.
        QCOMPARE(CommonFun::replaceEmojiWithEmoticons(&data), replaced);
        QCOMPARE(data.contentText, expected);
    }

    void toSurrogatePair_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<ushort>("high");
        QTest::addColumn<ushort>("low");
        QTest::newRow("U+1F600") << 0x1F600u << ushort(0xD83D) << ushort(0xDE00);
        // The two ends of the range: 0x10000 leaves 0 and gives the lowest pair, while 0x10FFFF
        // leaves 0xFFFFF, ten set bits for each half, and gives the highest.
        QTest::newRow("U+10000") << 0x10000u << ushort(0xD800) << ushort(0xDC00);
        QTest::newRow("U+10FFFF") << 0x10FFFFu << ushort(0xDBFF) << ushort(0xDFFF);
    }
    void toSurrogatePair()
    {
        QFETCH(uint, codePoint);
        QFETCH(ushort, high);
        QFETCH(ushort, low);
        ushort h = 0, l = 0;
        CommonFun::toSurrogatePair(codePoint, &h, &l);
        QCOMPARE(h, high);
        QCOMPARE(l, low);
        // Null outputs are allowed and must not be written through.
        CommonFun::toSurrogatePair(codePoint, nullptr, nullptr);
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunEmoticons)
#include "tst_commonfunemoticons.moc"
