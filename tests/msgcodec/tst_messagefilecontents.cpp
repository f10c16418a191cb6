// The file and image contents: byte-exact written forms, the guarded and
// conditional members of the readers, round trips, and texts that are not
// JSON or hold members of the wrong type.
#include "msgcodec/MessageDataPartC.h"
#include "msgcodec/MessageFileData.h"
#include "msgcodec/MessageImageData.h"
#include "msgcodec/MessageSrcFileData.h"
#include "msgcodec/MessageStoredFileData.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Checks toJson and fromJson of five image and file record types, from exact output through
// reading back to broken or oddly typed input. The comparisons and the template below serve the
// roundTrips slot; the other slots look at written texts or single members. In the cases tested,
// text that is not JSON makes fromJson return false and leaves the record alone, while valid JSON
// returns true and each member follows its own rule for being converted, reset or kept. Slots that
// test such a rule first preset the member, so that a kept value can be told from a reset one.
bool operator==(const MessageImageData &a, const MessageImageData &b)
{
    return a.id == b.id && a.fid == b.fid && a.sz == b.sz && a.w == b.w && a.h == b.h && a.tp == b.tp && a.pkid == b.pkid;
}

bool operator==(const MessageFileData &a, const MessageFileData &b)
{
    return a.id == b.id && a.n == b.n && a.sz == b.sz;
}

bool operator==(const MessageStoredFileData &a, const MessageStoredFileData &b)
{
    return a.fid == b.fid && a.n == b.n && a.sz == b.sz;
}

bool operator==(const MessageSrcFileData &a, const MessageSrcFileData &b)
{
    return a.id == b.id && a.n == b.n && a.sz == b.sz && a.src == b.src;
}

// These comparisons name the members one by one, so a member added to a record must be added here
// too; otherwise a round trip that loses it would still pass.
bool operator==(const MessageDataPartC &a, const MessageDataPartC &b)
{
    return a.id == b.id && a.n == b.n && a.did == b.did && a.sz == b.sz && a.mt == b.mt;
}

// The comparison operators must stand above this template. Argument-dependent lookup does not
// reach into the unnamed namespace for a global record type, so an operator declared further down
// would not be found. A refused read returns false before anything is compared.
template <typename Record>
bool roundTrips(const Record &record)
{
    Record back;
    return back.fromJson(record.toJson()) && back == record;
}

// Members of every JSON type where a reader expects text, numbers or flags.
const char kWrongTypes[] = "{\"id\":{\"a\":1},\"fid\":[1],\"n\":{},\"did\":[],\"mt\":{},\"pkid\":[],"
                           "\"sz\":\"12\",\"w\":{},\"h\":[],\"tp\":\"x\",\"src\":\"1\"}";

} // namespace

class TestMessageFileContents : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWritten();
    void filledRecordsWritten();
    void roundTrips();
    void image_sizeOnlyFromANumber_data();
    void image_sizeOnlyFromANumber();
    void image_otherMembersAlwaysAssigned();
    void srcFile_flagOnlyFromOne_data();
    void srcFile_flagOnlyFromOne();
    void documentFile_keepsAbsentDocumentIds();
    void notJson_leavesTheRecord();
    void wrongTypes_andOtherRoots();
};

// Members are written even when empty or zero, with keys in alphabetical order and no blanks or
// final newline. The flag src goes out as the number 0, not as false.
void TestMessageFileContents::defaultsWritten()
{
    QCOMPARE(MessageFileData().toJson(), QStringLiteral("{\"id\":\"\",\"n\":\"\",\"sz\":0}"));
    QCOMPARE(MessageStoredFileData().toJson(), QStringLiteral("{\"fid\":\"\",\"n\":\"\",\"sz\":0}"));
    QCOMPARE(MessageSrcFileData().toJson(), QStringLiteral("{\"id\":\"\",\"n\":\"\",\"src\":0,\"sz\":0}"));
    QCOMPARE(MessageDataPartC().toJson(), QStringLiteral("{\"did\":\"\",\"id\":\"\",\"mt\":\"\",\"n\":\"\",\"sz\":0}"));
    QCOMPARE(MessageImageData().toJson(),
             QStringLiteral("{\"fid\":\"\",\"h\":0,\"id\":\"\",\"pkid\":\"\",\"sz\":0,\"tp\":0,\"w\":0}"));
}

// The size 5000000000 needs more than 32 bits, and -1 shows that h is written signed. Quotes,
// backslashes, tabs and newlines are escaped, while Chinese text is written as it is.
void TestMessageFileContents::filledRecordsWritten()
{
    MessageImageData image;
    image.id = QStringLiteral("图1");
    image.fid = QStringLiteral("f\"1\\");
    image.sz = Q_INT64_C(5000000000);
    image.w = 640;
    image.h = -1;
    image.tp = 2;
    image.pkid = QStringLiteral("p\t1");
    QCOMPARE(image.toJson(), QStringLiteral("{\"fid\":\"f\\\"1\\\\\",\"h\":-1,\"id\":\"图1\",\"pkid\":\"p\\t1\","
                                            "\"sz\":5000000000,\"tp\":2,\"w\":640}"));

    MessageFileData file;
    file.id = QStringLiteral("id1");
    file.n = QStringLiteral("报告.pdf");
    file.sz = 1024;
    QCOMPARE(file.toJson(), QStringLiteral("{\"id\":\"id1\",\"n\":\"报告.pdf\",\"sz\":1024}"));

    MessageStoredFileData stored;
    stored.fid = QStringLiteral("f2");
    stored.n = QStringLiteral("a\nb");
    stored.sz = 3;
    QCOMPARE(stored.toJson(), QStringLiteral("{\"fid\":\"f2\",\"n\":\"a\\nb\",\"sz\":3}"));

    MessageSrcFileData source;
    source.id = QStringLiteral("s");
    source.n = QStringLiteral("原图.png");
    source.sz = 9;
    source.src = true;
    QCOMPARE(source.toJson(), QStringLiteral("{\"id\":\"s\",\"n\":\"原图.png\",\"src\":1,\"sz\":9}"));

    MessageDataPartC document;
    document.id = QStringLiteral("i");
    document.n = QStringLiteral("文档");
    document.did = QStringLiteral("d1");
    document.sz = 7;
    document.mt = QStringLiteral("mt");
    QCOMPARE(document.toJson(), QStringLiteral("{\"did\":\"d1\",\"id\":\"i\",\"mt\":\"mt\",\"n\":\"文档\",\"sz\":7}"));
}

void TestMessageFileContents::roundTrips()
{
    MessageImageData image;
    image.id = QStringLiteral("图");
    image.fid = QStringLiteral("f");
    image.sz = Q_INT64_C(5000000000);
    image.w = 1;
    image.h = 2;
    image.tp = 3;
    image.pkid = QStringLiteral("k");
    // The :: picks the template; inside the class, plain roundTrips would mean the slot, which
    // takes no argument.
    QVERIFY(::roundTrips(image));
    QVERIFY(::roundTrips(MessageImageData()));

    MessageFileData file;
    file.id = QStringLiteral("1");
    file.n = QStringLiteral("名 字");
    file.sz = -5;
    QVERIFY(::roundTrips(file));

    MessageStoredFileData stored;
    stored.fid = QStringLiteral("x");
    stored.n = QStringLiteral("\"q\"");
    // The largest signed 64-bit value. Passed through a double it would round up to
    // 9223372036854775808 and no longer fit, so it must stay an integer both ways.
    stored.sz = Q_INT64_C(9223372036854775807);
    QVERIFY(::roundTrips(stored));

    MessageSrcFileData source;
    source.id = QStringLiteral("s");
    source.src = true;
    QVERIFY(::roundTrips(source));
    source.src = false;
    QVERIFY(::roundTrips(source));

    MessageDataPartC document;
    document.id = QStringLiteral("i");
    document.n = QStringLiteral("n");
    document.did = QStringLiteral("d");
    document.sz = 1;
    document.mt = QStringLiteral("m");
    QVERIFY(::roundTrips(document));
}

void TestMessageFileContents::image_sizeOnlyFromANumber_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<qint64>("sz");
    // The record starts with sz 77.
    QTest::newRow("integer") << QStringLiteral("{\"sz\":12}") << qint64(12);
    QTest::newRow("whole real") << QStringLiteral("{\"sz\":2.0}") << qint64(2);
    QTest::newRow("fraction keeps") << QStringLiteral("{\"sz\":2.5}") << qint64(77);
    QTest::newRow("text keeps") << QStringLiteral("{\"id\":\"a\",\"sz\":\"12\"}") << qint64(77);
    // This is 2 to the power 64 minus 1, which fits an unsigned 64-bit number but not the signed
    // sz.
    QTest::newRow("beyond 64 bits keeps") << QStringLiteral("{\"sz\":18446744073709551615}") << qint64(77);
    QTest::newRow("true keeps") << QStringLiteral("{\"sz\":true}") << qint64(77);
    QTest::newRow("missing keeps") << QStringLiteral("{}") << qint64(77);
    QTest::newRow("large") << QStringLiteral("{\"sz\":5000000000}") << Q_INT64_C(5000000000);
}

void TestMessageFileContents::image_sizeOnlyFromANumber()
{
    QFETCH(QString, json);
    QFETCH(qint64, sz);
    MessageImageData image;
    image.sz = 77;
    QVERIFY(image.fromJson(json));
    QCOMPARE(image.sz, sz);
}

// Unlike sz, the members w, h, tp and pkid are overwritten when absent: the old 5, 6 and 2 become
// 0 and the old text becomes empty.
void TestMessageFileContents::image_otherMembersAlwaysAssigned()
{
    MessageImageData image;
    image.w = 5;
    image.h = 6;
    image.tp = 2;
    image.pkid = QStringLiteral("old");
    QVERIFY(image.fromJson(QStringLiteral("{\"id\":\"a\",\"sz\":\"12\"}")));
    QCOMPARE(image.id, QStringLiteral("a"));
    QCOMPARE(image.w, 0);
    QCOMPARE(image.h, 0);
    QCOMPARE(image.tp, 0);
    QVERIFY(image.pkid.isEmpty());

    // Simple values are converted, not refused: the number 12 and true turn into text, 3.9 is cut
    // to 3 and true counts as 1.
    QVERIFY(image.fromJson(QStringLiteral("{\"id\":12,\"fid\":true,\"w\":3.9,\"h\":true}")));
    QCOMPARE(image.id, QStringLiteral("12"));
    QCOMPARE(image.fid, QStringLiteral("true"));
    QCOMPARE(image.w, 3);
    QCOMPARE(image.h, 1);
}

// 1.0 and true count as one, but the text "1" does not, so a sender that quotes the number leaves
// the flag off.
void TestMessageFileContents::srcFile_flagOnlyFromOne_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("src");
    QTest::newRow("1") << QStringLiteral("{\"src\":1}") << true;
    QTest::newRow("1.0") << QStringLiteral("{\"src\":1.0}") << true;
    QTest::newRow("true") << QStringLiteral("{\"src\":true}") << true;
    QTest::newRow("2") << QStringLiteral("{\"src\":2}") << false;
    QTest::newRow("0") << QStringLiteral("{\"src\":0}") << false;
    QTest::newRow("missing") << QStringLiteral("{}") << false;
    QTest::newRow("text") << QStringLiteral("{\"src\":\"1\"}") << false;
}

void TestMessageFileContents::srcFile_flagOnlyFromOne()
{
    QFETCH(QString, json);
    QFETCH(bool, src);
    MessageSrcFileData file;
    // Starting from the opposite of the expected flag makes a row fail if the reader leaves src
    // untouched, which also proves that a missing member resets it.
    file.src = !src;
    QVERIFY(file.fromJson(json));
    QCOMPARE(file.src, src);
}

// did and mt survive when absent or null, but id does not: the second read has no id, and the x
// from the first is gone. A number is still accepted for mt and becomes the text 5.
void TestMessageFileContents::documentFile_keepsAbsentDocumentIds()
{
    MessageDataPartC document;
    document.did = QStringLiteral("d1");
    document.mt = QStringLiteral("m1");
    QVERIFY(document.fromJson(QStringLiteral("{\"id\":\"x\"}")));
    QCOMPARE(document.id, QStringLiteral("x"));
    QCOMPARE(document.did, QStringLiteral("d1"));
    QCOMPARE(document.mt, QStringLiteral("m1"));
    QVERIFY(document.fromJson(QStringLiteral("{\"did\":null,\"mt\":null}")));
    QCOMPARE(document.did, QStringLiteral("d1"));
    QCOMPARE(document.mt, QStringLiteral("m1"));
    QVERIFY(document.id.isEmpty());
    QVERIFY(document.fromJson(QStringLiteral("{\"did\":\"d2\",\"mt\":5}")));
    QCOMPARE(document.did, QStringLiteral("d2"));
    QCOMPARE(document.mt, QStringLiteral("5"));
}

void TestMessageFileContents::notJson_leavesTheRecord()
{
    MessageFileData file;
    file.id = QStringLiteral("kept");
    file.sz = 4;
    QVERIFY(!file.fromJson(QStringLiteral("{\"id\":")));
    QVERIFY(!file.fromJson(QString()));
    // Besides being unclosed, this text is 5000 levels deep, so the reader has to return false
    // without running out of stack.
    QVERIFY(!file.fromJson(QStringLiteral("[").repeated(5000)));
    QCOMPARE(file.id, QStringLiteral("kept"));
    QCOMPARE(file.sz, 4);

    MessageImageData image;
    image.id = QStringLiteral("kept");
    QVERIFY(!image.fromJson(QStringLiteral("not json")));
    QCOMPARE(image.id, QStringLiteral("kept"));
}

void TestMessageFileContents::wrongTypes_andOtherRoots()
{
    // One text serves the five types: members that a record does not have are ignored, and the
    // read still succeeds.
    const QString wrong = QString::fromUtf8(kWrongTypes);
    MessageImageData image;
    image.sz = 3;
    QVERIFY(image.fromJson(wrong));
    QVERIFY(image.id.isEmpty() && image.fid.isEmpty() && image.pkid.isEmpty());
    // The size given as text is passed over and stays 3, while the unusable w, h and tp are reset
    // to 0.
    QCOMPARE(image.sz, 3);
    QCOMPARE(image.w + image.h + image.tp, 0);

    MessageFileData file;
    QVERIFY(file.fromJson(wrong));
    QVERIFY(file.id.isEmpty() && file.n.isEmpty());
    QCOMPARE(file.sz, 0);
    MessageStoredFileData stored;
    QVERIFY(stored.fromJson(wrong));
    QVERIFY(stored.fid.isEmpty());
    MessageSrcFileData source;
    QVERIFY(source.fromJson(wrong));
    QVERIFY(!source.src);
    MessageDataPartC document;
    QVERIFY(document.fromJson(wrong));
    QVERIFY(document.did.isEmpty() && document.mt.isEmpty());

    // A root that is not an object reads like an object without members.
    for (const char *root : {"[1,2]", "\"text\"", "5", "null", "true"}) {
        MessageFileData other;
        // The preset id must turn empty, which shows that such a root resets members and is not
        // just skipped. Passing root as the message names the failing pass of the loop.
        other.id = QStringLiteral("x");
        QVERIFY2(other.fromJson(QString::fromLatin1(root)), root);
        QVERIFY2(other.id.isEmpty(), root);
    }
}

FRIENDMGR_TEST_MAIN(TestMessageFileContents)
#include "tst_messagefilecontents.moc"
