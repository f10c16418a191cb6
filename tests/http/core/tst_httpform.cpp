// Form bodies: every value percent-encoded from UTF-8 with upper-case hex digits,
// keys as written, pairs in order; the placeholder form encodes its values too.

#include <QtTest>

#include "http/core/HttpForm.h"
#include "tests/support/TestEnvironment.h"

// Checks the text HttpForm builds on three roads: one value encoded alone, pairs added in turn or
// by initializer list, and a pattern whose numbered markers are filled from a list. The
// data-driven tests take input and expected text from the _data slot of the same name. The
// expected texts are written out by hand, so they do not depend on the encoder being tested.
class TestHttpForm : public QObject
{
    Q_OBJECT

private slots:
    void encodeValue_data();
    void encodeValue();
    void add_joinsPairsInOrder();
    void add_writesNumbersInDecimal();
    void fromPattern_encodesEveryValue_data();
    void fromPattern_encodesEveryValue();
};

void TestHttpForm::encodeValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("encoded");
    // An ampersand or equals sign left as it is would end the value and start another field or
    // key.
    QTest::newRow("ampersand") << "a&b" << "a%26b";
    QTest::newRow("equals") << "a=b" << "a%3Db";
    QTest::newRow("space") << "a b" << "a%20b";
    QTest::newRow("plus") << "a+b" << "a%2Bb";
    QTest::newRow("percent") << "100%" << "100%25";
    QTest::newRow("slash and question mark") << "/x?y" << "%2Fx%3Fy";
    QTest::newRow("unreserved kept") << "Az09-._~" << "Az09-._~";
    // The first character takes three UTF-8 bytes, E4 B8 AD, and the second takes two, C3 A9,
    // hence five escapes.
    QTest::newRow("non-ASCII as UTF-8 bytes") << QString::fromUtf8("中é") << "%E4%B8%AD%C3%A9";
    QTest::newRow("list separators") << "a,b;c" << "a%2Cb%3Bc";
    QTest::newRow("empty") << "" << "";
}

void TestHttpForm::encodeValue()
{
    QFETCH(QString, value);
    QFETCH(QString, encoded);
    QCOMPARE(HttpForm::encodeValue(value), encoded);
    // The same value goes through add() as well, which must encode exactly once; an empty value
    // still leaves "k=".
    QCOMPARE(HttpForm().add("k", value).body(), QStringLiteral("k=") + encoded);
}

void TestHttpForm::add_joinsPairsInOrder()
{
    const HttpForm form{{"code", "S&1"}, {"version", "2"}};
    QCOMPARE(form.body(), QStringLiteral("code=S%261&version=2"));
    HttpForm empty;
    QVERIFY(empty.isEmpty());
    QCOMPARE(empty.body(), QString());
}

void TestHttpForm::add_writesNumbersInDecimal()
{
    HttpForm form;
    // The time value does not fit in 32 bits, so it needs the qint64 form of add(). Chaining works
    // because add() hands back the form.
    form.add("page", 3).add("since", qint64(1700000000123)).add("flag", "true");
    QCOMPARE(form.body(), QStringLiteral("page=3&since=1700000000123&flag=true"));
}

void TestHttpForm::fromPattern_encodesEveryValue_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("body");
    QTest::newRow("plain") << "userId=%1&pageNo=%2&resourceType=1&pageSize=%3" << QStringList{"u1", "2", "20"}
                           << "userId=u1&pageNo=2&resourceType=1&pageSize=20";
    QTest::newRow("a value cannot add a field")
        << "userId=%1&pageNo=%2" << QStringList{"u1&admin=1", "2"} << "userId=u1%26admin%3D1&pageNo=2";
    // The value "%2" is encoded to "%252", and filling the second marker must not look into text
    // already put in, so "x" lands only in b.
    QTest::newRow("a value holding a marker is not filled again")
        << "a=%1&b=%2" << QStringList{"%2", "x"} << "a=%252&b=x";
    // With one value for two markers, "%3" remains literally in the body.
    QTest::newRow("marker without value stays") << "a=%1&b=%3" << QStringList{"x"} << "a=x&b=%3";
}

void TestHttpForm::fromPattern_encodesEveryValue()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, values);
    QFETCH(QString, body);
    QCOMPARE(HttpForm::fromPattern(pattern, values).body(), body);
}

FRIENDMGR_TEST_MAIN(TestHttpForm)
#include "tst_httpform.moc"
