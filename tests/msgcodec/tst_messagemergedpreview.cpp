// Previews of merged messages: the first four sub-messages copied with their
// preview, and the preview of each sub-message type, also for bodies that are
// not JSON or wrongly shaped.
#include "msgcodec/MessageMergedPreview.h"
#include "tests/support/TestEnvironment.h"

namespace {

// ctr follows from the type, so type 3 gives "u3" and two items of one type differ just in their
// body. preview is left unset, so any preview seen in a result was put there by the code under
// test.
MessageMergedItemData item(int subtp, const QString &bd)
{
    MessageMergedItemData m;
    m.ctr = QStringLiteral("u%1").arg(subtp);
    m.ctrNn = QStringLiteral("用户");
    m.subtp = subtp;
    m.ct = Q_INT64_C(1700000000000);
    m.bd = bd;
    return m;
}

} // namespace

// previewText checks one item per data row, while the two previewItems slots check how many items
// are copied and what the copies carry.
class TestMessageMergedPreview : public QObject
{
    Q_OBJECT

private slots:
    void previewText_data();
    void previewText();
    void previewItems_firstFourCopied();
    void previewItems_fewerOrNone();
};

// Each row holds a type, the raw body and the exact preview. Types 2, 3 and 4 read the body as
// JSON, each with its own fallback; the other types tested return the body untouched.
void TestMessageMergedPreview::previewText_data()
{
    QTest::addColumn<int>("subtp");
    QTest::addColumn<QString>("bd");
    QTest::addColumn<QString>("preview");
    QTest::newRow("text keeps its blanks") << 1 << QStringLiteral("  hi  ") << QStringLiteral("  hi  ");
    // A type 1 body isn't parsed even when it happens to be valid JSON with a "t" member.
    QTest::newRow("text that is JSON") << 1 << QStringLiteral("{\"t\":\"x\"}") << QStringLiteral("{\"t\":\"x\"}");
    QTest::newRow("card title") << 2 << QStringLiteral("{\"t\":\"Title\",\"c\":\"c\"}") << QStringLiteral("Title");
    QTest::newRow("card title number") << 2 << QStringLiteral("{\"t\":12}") << QStringLiteral("12");
    // A card without a usable title gives an empty preview, not the raw body. This covers a
    // missing title, an object as title, and roots that aren't objects.
    QTest::newRow("card not JSON") << 2 << QStringLiteral("abc") << QString();
    QTest::newRow("card without title") << 2 << QStringLiteral("{}") << QString();
    QTest::newRow("card root an array") << 2 << QStringLiteral("[{\"t\":\"x\"}]") << QString();
    QTest::newRow("card root text") << 2 << QStringLiteral("\"t\"") << QString();
    QTest::newRow("card title an object") << 2 << QStringLiteral("{\"t\":{\"t\":1}}") << QString();
    // Only the number 2 gives the sticker label. A missing type, the text "2" and an unreadable
    // body all fall back to [图片], so in these rows a type 3 preview is never empty.
    QTest::newRow("sticker") << 3 << QStringLiteral("{\"tp\":2}") << QStringLiteral("[动画表情]");
    QTest::newRow("picture") << 3 << QStringLiteral("{\"tp\":1}") << QStringLiteral("[图片]");
    QTest::newRow("picture without type") << 3 << QStringLiteral("{}") << QStringLiteral("[图片]");
    QTest::newRow("picture not JSON") << 3 << QStringLiteral("abc") << QStringLiteral("[图片]");
    QTest::newRow("picture type text") << 3 << QStringLiteral("{\"tp\":\"2\"}") << QStringLiteral("[图片]");
    // Markers are filled from left to right, one "img" entry each. With one entry the first marker
    // becomes [动画表情] and the second stays, and the blanks at both ends are trimmed.
    QTest::newRow("styled, fewer pictures than markers")
        << 4 << QStringLiteral("{\"t\":\"  see {@img} and {@img} \",\"img\":[{\"tp\":2}]}")
        << QStringLiteral("see [动画表情] and {@img}");
    QTest::newRow("styled, no marker") << 4 << QStringLiteral("{\"t\":\"no marker\",\"img\":[{\"tp\":1}]}")
                                       << QStringLiteral("no marker");
    // The third picture has no "tp" and gets the ordinary picture label. Neighbouring labels are
    // joined without a space.
    QTest::newRow("styled, markers in order")
        << 4 << QStringLiteral("{\"t\":\"{@img}{@img}x{@img}\",\"img\":[{\"tp\":1},{\"tp\":2},{}]}")
        << QStringLiteral("[图片][动画表情]x[图片]");
    // The marker is matched with its case. {@IMG} stays as text and uses up no picture, so the
    // single entry goes to {@img}.
    QTest::newRow("styled, marker case") << 4 << QStringLiteral("{\"t\":\"{@IMG}{@img}\",\"img\":[{}]}")
                                         << QStringLiteral("{@IMG}[图片]");
    // Pictures beyond the number of markers are ignored. The trimming also removes the tab and the
    // line break.
    QTest::newRow("styled, more pictures") << 4 << QStringLiteral("{\"t\":\"\\t{@img}\\n\",\"img\":[{},{},{}]}")
                                           << QStringLiteral("[图片]");
    QTest::newRow("styled, not JSON") << 4 << QStringLiteral("not json") << QString();
    // An object under "img" counts as no pictures, yet the text is still used, with its marker
    // left in.
    QTest::newRow("styled, pictures not a list") << 4 << QStringLiteral("{\"t\":\"a{@img}\",\"img\":{\"tp\":2}}")
                                                 << QStringLiteral("a{@img}");
    QTest::newRow("styled, wrong picture types")
        << 4 << QStringLiteral("{\"t\":\"{@img}\",\"img\":[{\"tp\":\"2\",\"sz\":\"x\"}]}") << QStringLiteral("[图片]");
    // An unknown type passes its body through without trimming or parsing, so the outer blanks
    // must survive.
    QTest::newRow("other type") << 9 << QStringLiteral(" {\"t\":1} ") << QStringLiteral(" {\"t\":1} ");
    QTest::newRow("type 0") << 0 << QStringLiteral("raw") << QStringLiteral("raw");
}

void TestMessageMergedPreview::previewText()
{
    QFETCH(int, subtp);
    QFETCH(QString, bd);
    QFETCH(QString, preview);
    QCOMPARE(MessageMergedPreview::previewText(item(subtp, bd)), preview);
}

void TestMessageMergedPreview::previewItems_firstFourCopied()
{
    QList<MessageMergedItemData> subMsgs;
    subMsgs << item(1, QStringLiteral("one")) << item(2, QStringLiteral("{\"t\":\"two\"}"))
            << item(3, QStringLiteral("{\"tp\":2}")) << item(4, QStringLiteral("{\"t\":\"四{@img}\",\"img\":[{}]}"))
            << item(1, QStringLiteral("five")) << item(1, QStringLiteral("six"));
    // extraText is never written to JSON, so finding it again in the first copy shows that the
    // copy carries more than the written members.
    subMsgs[0].extraText = QStringLiteral("extra");
    const QList<MessageMergedItemData> items = MessageMergedPreview::previewItems(subMsgs);
    // QCOMPARE leaves the slot on failure, so the loop below can't index past the four expected
    // previews.
    QCOMPARE(items.size(), 4);
    const QStringList previews = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("[动画表情]"),
                                  QStringLiteral("四[图片]")};
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i).preview, previews.at(i));
        QCOMPARE(items.at(i).ctr, subMsgs.at(i).ctr);
        QCOMPARE(items.at(i).ctrNn, subMsgs.at(i).ctrNn);
        QCOMPARE(items.at(i).subtp, subMsgs.at(i).subtp);
        QCOMPARE(items.at(i).ct, subMsgs.at(i).ct);
        QCOMPARE(items.at(i).bd, subMsgs.at(i).bd);
    }
    QCOMPARE(items.at(0).extraText, QStringLiteral("extra"));
    // The sub-messages themselves are not changed.
    for (const MessageMergedItemData &m : qAsConst(subMsgs))
        QVERIFY(m.preview.isEmpty());
}

void TestMessageMergedPreview::previewItems_fewerOrNone()
{
    // An empty list is valid input and gives an empty result.
    QVERIFY(MessageMergedPreview::previewItems({}).isEmpty());
    QList<MessageMergedItemData> two;
    // The same unreadable body under two types: type 3 falls back to its label, type 2 to nothing.
    // Two items in give two out, and the one with an empty preview is kept.
    two << item(3, QStringLiteral("abc")) << item(2, QStringLiteral("abc"));
    const QList<MessageMergedItemData> items = MessageMergedPreview::previewItems(two);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).preview, QStringLiteral("[图片]"));
    QVERIFY(items.at(1).preview.isEmpty());
}

FRIENDMGR_TEST_MAIN(TestMessageMergedPreview)
#include "tst_messagemergedpreview.moc"
