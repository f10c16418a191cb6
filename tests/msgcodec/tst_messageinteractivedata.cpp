// The interactive answer reader: items with and without events, escaped
// texts, the kind taken only from an integer, image entries that keep their
// own items beside the answer's, lists appended on a second read, and texts
// that are not JSON or hold members of the wrong type.
#include "msgcodec/MessageInteractiveData.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Reads a sample answer and several small JSON texts with MessageInteractiveData and checks the
// item lists, the image entries and tp. kAnswer feeds two slots: answerRead looks at the converted
// values, and imageEntriesKeepTheirItems_andTheAnswerItsOwn at where the items of image entries
// end up. Reads add to what the lists already hold, so most slots begin with a fresh record. Item
// texts come out escaped for HTML, and a list member of the wrong JSON type is passed over without
// making the read fail.
const char kAnswer[] = "{"
                        "\"tp\":3,"
                        "\"content\":[{\"text\":\"答案 <b>一</b>\"},{\"text\":\"查看\",\"event\":{\"type\":\"link\",\"url\":\"https://example.invalid/?a=1&b=2\",\"sendText\":\"好\"}}],"
                        "\"hint\":[{\"text\":\"提示\",\"event\":{}}],"
                        "\"linkedList\":[{\"text\":12,\"event\":{\"type\":\"send\",\"sendText\":\"\\\"再问\\\"\"}}],"
                        "\"rList\":[{\"img\":{\"src\":\"https://example.invalid/1.png\",\"alt\":\"图 & 文\"},\"content\":[{\"text\":\"图一说明\"}]},{\"img\":{}},{\"content\":[{\"text\":\"a\"},{\"text\":\"b\",\"event\":{\"url\":\"u\"}}]}]"
                        "}";

} // namespace

class TestMessageInteractiveData : public QObject
{
    Q_OBJECT

private slots:
    void freshRecord();
    void answerRead();
    void imageEntriesKeepTheirItems_andTheAnswerItsOwn();
    void kind_onlyFromAnInteger_data();
    void kind_onlyFromAnInteger();
    void secondRead_appends();
    void notJson_leavesTheRecord();
    void wrongTypes_andOtherRoots();
};

void TestMessageInteractiveData::freshRecord()
{
    const MessageInteractiveData answer;
    QCOMPARE(answer.tp, 0);
    QVERIFY(answer.content.isEmpty() && answer.hint.isEmpty() && answer.linkedList.isEmpty() && answer.rList.isEmpty());
    const MessageInteractiveItemData item;
    QVERIFY(!item.hasEvent);
}

void TestMessageInteractiveData::answerRead()
{
    MessageInteractiveData answer;
    QVERIFY(answer.fromJson(QString::fromUtf8(kAnswer)));
    QCOMPARE(answer.tp, 3);

    QCOMPARE(answer.content.size(), 2);
    QCOMPARE(answer.content.at(0).text, QStringLiteral("答案 &lt;b&gt;一&lt;/b&gt;"));
    QVERIFY(!answer.content.at(0).hasEvent);
    const MessageInteractiveItemData &link = answer.content.at(1);
    QVERIFY(link.hasEvent);
    QCOMPARE(link.type, QStringLiteral("link"));
    QCOMPARE(link.url, QStringLiteral("https://example.invalid/?a=1&amp;b=2"));
    QCOMPARE(link.sendText, QStringLiteral("好"));

    QCOMPARE(answer.hint.size(), 1);
    // An event object without members counts as no event, so hasEvent tells more than whether the
    // key was present.
    QVERIFY(!answer.hint.at(0).hasEvent);
    QVERIFY(answer.hint.at(0).type.isEmpty() && answer.hint.at(0).url.isEmpty() && answer.hint.at(0).sendText.isEmpty());

    QCOMPARE(answer.linkedList.size(), 1);
    // A number given as text is converted, not dropped.
    QCOMPARE(answer.linkedList.at(0).text, QStringLiteral("12"));
    QVERIFY(answer.linkedList.at(0).hasEvent);
    QCOMPARE(answer.linkedList.at(0).sendText, QStringLiteral("&quot;再问&quot;"));
    QVERIFY(answer.linkedList.at(0).url.isEmpty());

    QCOMPARE(answer.rList.size(), 3);
    QCOMPARE(answer.rList.at(0).src, QStringLiteral("https://example.invalid/1.png"));
    QCOMPARE(answer.rList.at(0).alt, QStringLiteral("图 &amp; 文"));
    // An entry's own content stays empty although the JSON uses that key; its items are stored in
    // the items list.
    QVERIFY(answer.rList.at(0).content.isEmpty());
    QVERIFY(answer.rList.at(1).src.isEmpty() && answer.rList.at(1).alt.isEmpty());
    QVERIFY(answer.rList.at(2).src.isEmpty());
}

// Image entries use the same content key as the answer, and their items must not slip into
// answer.content. One held item and the answer's two give 3; a mix-up would add the three items of
// the image entries.
void TestMessageInteractiveData::imageEntriesKeepTheirItems_andTheAnswerItsOwn()
{
    MessageInteractiveData answer;
    MessageInteractiveItemData held;
    held.text = QStringLiteral("held");
    answer.content.append(held);
    QVERIFY(answer.fromJson(QString::fromUtf8(kAnswer)));

    // The answer's own items stay, after those held before the read.
    QCOMPARE(answer.content.size(), 3);
    QCOMPARE(answer.content.at(0).text, QStringLiteral("held"));
    QCOMPARE(answer.content.at(1).text, QStringLiteral("答案 &lt;b&gt;一&lt;/b&gt;"));
    QCOMPARE(answer.content.at(2).text, QStringLiteral("查看"));

    QCOMPARE(answer.rList.at(0).items.size(), 1);
    QCOMPARE(answer.rList.at(0).items.at(0).text, QStringLiteral("图一说明"));
    QVERIFY(answer.rList.at(1).items.isEmpty());
    QCOMPARE(answer.rList.at(2).items.size(), 2);
    QCOMPARE(answer.rList.at(2).items.at(1).text, QStringLiteral("b"));
    QVERIFY(answer.rList.at(2).items.at(1).hasEvent);
    QCOMPARE(answer.rList.at(2).items.at(1).url, QStringLiteral("u"));
}

// tp starts at 9 and changes for whole numbers within 32 bits, 4.0 included. 4294967296 is 2 to
// the power 32, whose low 32 bits are all zero, so cutting it down would give 0 in place of the
// kept 9.
void TestMessageInteractiveData::kind_onlyFromAnInteger_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("tp");
    QTest::newRow("integer") << QStringLiteral("{\"tp\":3}") << 3;
    QTest::newRow("integral real") << QStringLiteral("{\"tp\":4.0}") << 4;
    QTest::newRow("text keeps") << QStringLiteral("{\"tp\":\"3\"}") << 9;
    QTest::newRow("fraction keeps") << QStringLiteral("{\"tp\":3.5}") << 9;
    QTest::newRow("missing keeps") << QStringLiteral("{}") << 9;
    QTest::newRow("beyond 32 bits keeps") << QStringLiteral("{\"tp\":4294967296}") << 9;
}

void TestMessageInteractiveData::kind_onlyFromAnInteger()
{
    QFETCH(QString, json);
    MessageInteractiveData answer;
    answer.tp = 9;
    QVERIFY(answer.fromJson(json));
    // QTEST fetches the expected value from the tp column by itself, so that column has no QFETCH.
    QTEST(answer.tp, "tp");
}

// Two reads of two hints give four, and index 2 holds the first hint of the second read. A caller
// that wants one answer per record needs a fresh record for each read.
void TestMessageInteractiveData::secondRead_appends()
{
    const QString text = QStringLiteral("{\"hint\":[{\"text\":\"a\"},{\"text\":\"b\"}]}");
    MessageInteractiveData answer;
    QVERIFY(answer.fromJson(text));
    QVERIFY(answer.fromJson(text));
    QCOMPARE(answer.hint.size(), 4);
    QCOMPARE(answer.hint.at(2).text, QStringLiteral("a"));
}

void TestMessageInteractiveData::notJson_leavesTheRecord()
{
    MessageInteractiveData answer;
    answer.tp = 2;
    // The second text breaks off inside the content array, yet content must stay empty: no
    // half-read items are left behind.
    for (const QString &text : {QString(), QStringLiteral("{\"content\":["), QStringLiteral("[").repeated(5000)}) {
        QVERIFY(!answer.fromJson(text));
        QCOMPARE(answer.tp, 2);
        QVERIFY(answer.content.isEmpty());
    }
}

void TestMessageInteractiveData::wrongTypes_andOtherRoots()
{
    MessageInteractiveData answer;
    // A single object in place of an array is not taken as a list of one.
    QVERIFY(answer.fromJson(QStringLiteral("{\"content\":{\"text\":\"x\"},\"hint\":\"h\",\"linkedList\":5,"
                                           "\"rList\":{\"img\":{}}}")));
    QVERIFY(answer.content.isEmpty() && answer.hint.isEmpty() && answer.linkedList.isEmpty() && answer.rList.isEmpty());

    // Elements of the wrong type still take a place: 5, x and null each give an empty item, so
    // content has five items and rList three entries, in step with the JSON.
    QVERIFY(answer.fromJson(QStringLiteral("{\"content\":[5,\"x\",null,{\"text\":{},\"event\":[1]},"
                                           "{\"text\":[1],\"event\":{\"type\":{},\"url\":[],\"sendText\":null}}],"
                                           "\"rList\":[7,{\"img\":[1],\"content\":{}},{\"img\":{\"src\":{},\"alt\":[]}}]}")));
    QCOMPARE(answer.content.size(), 5);
    for (const MessageInteractiveItemData &item : answer.content)
        QVERIFY(item.text.isEmpty() && item.type.isEmpty() && item.url.isEmpty() && item.sendText.isEmpty());
    // An array as event counts as none, while an object with members counts even when no member
    // gives a usable text.
    QVERIFY(!answer.content.at(3).hasEvent);
    QVERIFY(answer.content.at(4).hasEvent);
    QCOMPARE(answer.rList.size(), 3);
    for (const MessageInteractiveImageData &entry : answer.rList)
        QVERIFY(entry.src.isEmpty() && entry.alt.isEmpty() && entry.items.isEmpty());

    // Valid JSON without an object at its root returns true and leaves the lists empty, so the
    // return value alone does not show that an answer was found.
    for (const char *root : {"[1,2]", "\"text\"", "5", "null"}) {
        MessageInteractiveData other;
        QVERIFY2(other.fromJson(QString::fromLatin1(root)), root);
        QVERIFY2(other.content.isEmpty() && other.rList.isEmpty(), root);
    }
}

FRIENDMGR_TEST_MAIN(TestMessageInteractiveData)
#include "tst_messageinteractivedata.moc"
