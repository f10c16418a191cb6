// CommonFun's display widths, number, colour, speed and size texts, and the
// code page 936 conversions (also on several threads at once).
#include "common/CommonFun.h"

#include "platform/CodePage936.h"
#include "tests/support/TestEnvironment.h"

#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <clocale>
#include <string>
#include <thread>
#include <vector>

// The test tables below hold std::string and std::wstring cells. addColumn and QFETCH keep each
// cell by its metatype, so both types must be declared before the first table that uses them.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::wstring)

class TestCommonFunEncoding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void displayWidth_data();
    void displayWidth();
    void leftByDisplayWidth_data();
    void leftByDisplayWidth();
    void stateIconGlyph_data();
    void stateIconGlyph();
    void uuidText();
    void numbers_data();
    void numbers();
    void hexColour_data();
    void hexColour();
    void formatFileSize_data();
    void formatFileSize();
    void formatSpeed_data();
    void formatSpeed();
    void toMultiByteString_data();
    void toMultiByteString();
    void toWideString_data();
    void toWideString();
    void everyGb2312CharacterRoundTrips();
    void conversionsOnEightThreads();
};

// Builds a text from raw UTF-16 code units, so that a row can name a code point by number. The
// edges of the ideograph block, such as U+4DFF and U+9FA6, would be hard to tell apart as
// literals.
static QString units(std::initializer_list<ushort> list)
{
    QString text;
    for (ushort u : list)
        text.append(QChar(u));
    return text;
}

void TestCommonFunEncoding::initTestCase()
{
    // QtTest runs this function first and skips all the others when it fails, so a system without
    // the code page gives one clear failure instead of one for each conversion row.
    QVERIFY(CodePage936::isAvailable());
}

// The rows fix the rule that a code unit from U+4E00 to U+9FA5 takes two columns and one outside
// that range takes one. "ab张三" is therefore 1 + 1 + 2 + 2 = 6, while full-width letters and commas
// still count as 1.
void TestCommonFunEncoding::displayWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("two letters two ideographs") << QStringLiteral("ab张三") << 6;
    QTest::newRow("full-width letter") << QStringLiteral("Ａ") << 1;
    QTest::newRow("full-width comma") << QStringLiteral("，") << 1;
    QTest::newRow("ideographic zero") << QStringLiteral("〇") << 1;
    QTest::newRow("first of block") << units({0x4E00}) << 2;
    QTest::newRow("last of block") << units({0x9FA5}) << 2;
    QTest::newRow("before block") << units({0x4DFF}) << 1;
    QTest::newRow("after block") << units({0x9FA6}) << 1;
    // The emoji is stored as two UTF-16 units, neither of them in the block, so 2 is the sum 1 + 1
    // and not a width given to the whole character.
    QTest::newRow("surrogate pair") << QStringLiteral("😀") << 2;
}

void TestCommonFunEncoding::displayWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QCOMPARE(CommonFun::getDisplayWidth(text), width);
    // Both functions must give the same width for every row, so a change to the rule in one has to
    // be made in the other too.
    QCOMPARE(CommonFun::getTextDisplayWidth(text), width);
}

// The result is the longest beginning of the text that fits into maxWidth columns. An ideograph is
// never halved: for width 5, two of them take 4 columns and a third would need 6, so the cut comes
// after the second.
void TestCommonFunEncoding::leftByDisplayWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<QString>("left");

    QTest::newRow("5 cuts after the second") << QStringLiteral("张三李") << 5 << QStringLiteral("张三");
    QTest::newRow("6 keeps all three") << QStringLiteral("张三李") << 6 << QStringLiteral("张三李");
    QTest::newRow("0 gives nothing") << QStringLiteral("张三李") << 0 << QString();
    QTest::newRow("0 of ASCII") << QStringLiteral("a") << 0 << QString();
    // A negative width is treated like 0 and gives an empty text, not the whole one.
    QTest::newRow("negative") << QStringLiteral("abc") << -1 << QString();
    // Cutting stops at the first character that does not fit. After "ab" one column is left, 张
    // needs two, and the "c" behind it is not pulled forward although it would fit.
    QTest::newRow("mixed") << QStringLiteral("ab张c") << 3 << QStringLiteral("ab");
    QTest::newRow("exact fit") << QStringLiteral("ab张c") << 4 << QStringLiteral("ab张");
    QTest::newRow("wider than the text") << QStringLiteral("abc") << 100 << QStringLiteral("abc");
    QTest::newRow("empty") << QString() << 3 << QString();
}

void TestCommonFunEncoding::leftByDisplayWidth()
{
    QFETCH(QString, text);
    QFETCH(int, maxWidth);
    QFETCH(QString, left);
    QCOMPARE(CommonFun::leftByDisplayWidth(text, maxWidth), left);
}

// Row names read kind/state. For kind 0 the state picks the glyph: 2 and 3 share one, and values
// without a glyph of their own (1, 7, -1) fall back to 0xE625. For the other kinds, state 0 has a
// glyph that depends on the kind, with 0xF624 for kinds such as 5 and -1. A state other than 0,
// even a negative one, gives the second glyph of the kind.
void TestCommonFunEncoding::stateIconGlyph_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("glyph");

    QTest::newRow("0/0") << 0 << 0 << 0xE628;
    QTest::newRow("0/2") << 0 << 2 << 0xE627;
    QTest::newRow("0/3") << 0 << 3 << 0xE627;
    QTest::newRow("0/4") << 0 << 4 << 0xE626;
    QTest::newRow("0/1") << 0 << 1 << 0xE625;
    QTest::newRow("0/7") << 0 << 7 << 0xE625;
    QTest::newRow("0/-1") << 0 << -1 << 0xE625;
    QTest::newRow("1/0") << 1 << 0 << 0xE698;
    QTest::newRow("2/0") << 2 << 0 << 0xE699;
    QTest::newRow("5/0") << 5 << 0 << 0xF624;
    QTest::newRow("-1/0") << -1 << 0 << 0xF624;
    QTest::newRow("1/3") << 1 << 3 << 0xE6A1;
    QTest::newRow("1/-2") << 1 << -2 << 0xE6A1;
    QTest::newRow("2/1") << 2 << 1 << 0xE69E;
    QTest::newRow("3/4") << 3 << 4 << 0xE62D;
}

void TestCommonFunEncoding::stateIconGlyph()
{
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(int, glyph);
    // The call takes the state first and the kind second, the reverse of the columns. Both are
    // int, so the compiler would not notice a swap.
    QCOMPARE(CommonFun::getStateIconGlyph(state, kind), QString(QChar(glyph)));
}

// A UUID has 16 bytes, or 128 bits. Base64 carries 6 bits in a character, so 22 characters are
// needed once the padding is left off. The thousand texts must also differ from one another and
// decode to random (version 4) UUIDs.
void TestCommonFunEncoding::uuidText()
{
    const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{22}$"));
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString text = CommonFun::createUuidText();
        QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
        QVERIFY2(!seen.contains(text), qPrintable(text));
        seen.insert(text);
        // The URL alphabet has to be named here: the default one does not know "-" and "_", and
        // fromBase64 skips characters it does not know, which would leave fewer than 16 bytes.
        const QByteArray bytes = QByteArray::fromBase64(text.toLatin1(), QByteArray::Base64UrlEncoding);
        QCOMPARE(bytes.size(), 16);
        QCOMPARE(QUuid::fromRfc4122(bytes).version(), QUuid::Random);
    }
}

// stripped loses the marks "-", "+", "." and ":" and nothing else. dialled goes on from there and
// drops a leading 9 together with a 0 right behind it: "9-0-10-8888-1234" becomes "901088881234"
// and then "1088881234". With no 0 behind it, only the 9 goes.
void TestCommonFunEncoding::numbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("stripped");
    QTest::addColumn<QString>("dialled");

    QTest::newRow("leading 9 and 0 with dashes") << QStringLiteral("9-0-10-8888-1234") << QStringLiteral("901088881234")
                                                 << QStringLiteral("1088881234");
    QTest::newRow("leading 9 only") << QStringLiteral("9-138-0000") << QStringLiteral("91380000")
                                    << QStringLiteral("1380000");
    QTest::newRow("every mark") << QStringLiteral("+86.10:1234-5") << QStringLiteral("861012345")
                                << QStringLiteral("861012345");
    QTest::newRow("no leading 9") << QStringLiteral("8909") << QStringLiteral("8909") << QStringLiteral("8909");
    // Nothing is left once the 9 and the 0 are gone, so a caller has to expect an empty number
    // from a text that was not empty.
    QTest::newRow("90 alone") << QStringLiteral("90") << QStringLiteral("90") << QString();
    // The marks go first and the leading 9 is looked for afterwards. In the other order the plus
    // would hide the 9.
    QTest::newRow("9 after a plus") << QStringLiteral("+9.0.1") << QStringLiteral("901") << QStringLiteral("1");
    QTest::newRow("other characters kept") << QStringLiteral("(010) 1234") << QStringLiteral("(010) 1234")
                                           << QStringLiteral("(010) 1234");
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestCommonFunEncoding::numbers()
{
    QFETCH(QString, number);
    QFETCH(QString, stripped);
    QFETCH(QString, dialled);
    QCOMPARE(CommonFun::stripNumberPunctuation(number), stripped);
    QCOMPARE(CommonFun::normalizeDialNumber(number), dialled);
}

// Once each "#" is removed, red is read from the first two characters, green from the next two and
// blue from the last two, each as a hexadecimal number. 34, BB and 9C give 52, 187 and 156.
void TestCommonFunEncoding::hexColour_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("rgb");

    QTest::newRow("with #") << QStringLiteral("#34BB9C") << QStringLiteral("52,187,156");
    QTest::newRow("without #") << QStringLiteral("34BB9C") << QStringLiteral("52,187,156");
    QTest::newRow("lower case") << QStringLiteral("#34bb9c") << QStringLiteral("52,187,156");
    QTest::newRow("every # removed") << QStringLiteral("#34#BB9C#") << QStringLiteral("52,187,156");
    QTest::newRow("black and white") << QStringLiteral("#000000") << QStringLiteral("0,0,0");
    QTest::newRow("white") << QStringLiteral("#FFFFFF") << QStringLiteral("255,255,255");
    // A pair that is not a hexadecimal number counts as 0. "zz" fails, "10" is 16, and "-1" is not
    // taken as a negative number.
    QTest::newRow("not hexadecimal") << QStringLiteral("#zz10-1") << QStringLiteral("0,16,0");
    // Three digits are not doubled as in CSS. The first two are FF, only one F is left for green
    // (15), and the last two are FF again, so digits are used twice.
    QTest::newRow("short form") << QStringLiteral("#FFF") << QStringLiteral("255,15,255");
    QTest::newRow("longer: the last two") << QStringLiteral("#112233AA") << QStringLiteral("17,34,170");
    QTest::newRow("empty") << QString() << QStringLiteral("0,0,0");
}

void TestCommonFunEncoding::hexColour()
{
    QFETCH(QString, colour);
    QFETCH(QString, rgb);
    QCOMPARE(CommonFun::hexColorToRgbText(colour), rgb);
}

// Sizes step by 1024 and are shown with three significant digits: 1536 / 1024 is 1.5, and
// 123456789 / 1048576 is 117.7, shown as 118. Plain bytes are written out in full, as in 1023B.
void TestCommonFunEncoding::formatFileSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("500") << qint64(500) << QStringLiteral("500B");
    QTest::newRow("0") << qint64(0) << QStringLiteral("0B");
    QTest::newRow("1023") << qint64(1023) << QStringLiteral("1023B");
    QTest::newRow("1536") << qint64(1536) << QStringLiteral("1.5KB");
    QTest::newRow("998.6 KB") << qint64(1022552) << QStringLiteral("999KB");
    // A value that would need a fourth digit moves on to the next unit and shows as 1 there,
    // although 1023 KB is only 0.999 MB. The 999.5 MB row does the same on the way to GB.
    QTest::newRow("1023 KB") << qint64(1047552) << QStringLiteral("1MB");
    QTest::newRow("123456789") << qint64(123456789) << QStringLiteral("118MB");
    QTest::newRow("998 MB") << qint64(1046478848) << QStringLiteral("998MB");
    QTest::newRow("999.5 MB") << qint64(1048051712) << QStringLiteral("1GB");
    QTest::newRow("1.5 GB") << qint64(1610612736) << QStringLiteral("1.5GB");
    // GB is the largest unit in use here, so 1500 turns to exponent form at three digits. The
    // qint64 factor comes first because the product does not fit into 32 bits.
    QTest::newRow("1500 GB") << qint64(1500) * 1073741824 << QStringLiteral("1.5e+03GB");
    // A negative size stays in bytes whatever its amount; it is not scaled to -2KB.
    QTest::newRow("negative") << qint64(-2048) << QStringLiteral("-2048B");
}

void TestCommonFunEncoding::formatFileSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(CommonFun::formatFileSize(bytes), text);
}

// The speed is the whole-number quotient of bytes and seconds, written like a file size with "/s"
// behind it. 3072 / 2 is 1536, hence 1.5KB/s, and 5 / 2 is 2. Zero seconds give an empty text,
// which is not the same as the "0B/s" of a transfer that stands still.
void TestCommonFunEncoding::formatSpeed_data()
{
    QTest::addColumn<quint32>("bytes");
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero seconds") << quint32(1000) << quint32(0) << QString();
    QTest::newRow("zero of both") << quint32(0) << quint32(0) << QString();
    QTest::newRow("1.5 KB/s") << quint32(3072) << quint32(2) << QStringLiteral("1.5KB/s");
    QTest::newRow("integer division") << quint32(5) << quint32(2) << QStringLiteral("2B/s");
    QTest::newRow("nothing moved") << quint32(0) << quint32(5) << QStringLiteral("0B/s");
    // This is the largest quint32. Read as a signed 32-bit number it would be -1, so the row shows
    // that the value stays unsigned on its way to the text.
    QTest::newRow("above 2 GiB unsigned") << quint32(4294967295u) << quint32(1) << QStringLiteral("4GB/s");
}

void TestCommonFunEncoding::formatSpeed()
{
    QFETCH(quint32, bytes);
    QFETCH(quint32, seconds);
    QFETCH(QString, text);
    QCOMPARE(CommonFun::formatSpeed(bytes, seconds), text);
}

// Expected bytes are written as escapes, so they do not depend on the encoding of this source.
// ASCII keeps its single byte, and the other characters here take two, except the euro sign with
// its single 0x80.
void TestCommonFunEncoding::toMultiByteString_data()
{
    QTest::addColumn<std::wstring>("wide");
    QTest::addColumn<std::string>("bytes");

    QTest::newRow("empty") << std::wstring() << std::string();
    QTest::newRow("ASCII") << std::wstring(L"Ab1 ,") << std::string("Ab1 ,");
    QTest::newRow("GB2312") << std::wstring(L"张三") << std::string("\xD5\xC5\xC8\xFD");
    QTest::newRow("full-width comma") << std::wstring(L"\xFF0C") << std::string("\xA3\xAC");
    QTest::newRow("GBK outside GB2312") << std::wstring(L"\x4E02") << std::string("\x81\x40");
    QTest::newRow("euro sign") << std::wstring(L"\x20AC") << std::string("\x80");
    // The length has to be given. Without it the constructor would itself stop at the zero, and
    // the row would only convert a plain "a".
    QTest::newRow("up to the first zero") << std::wstring(L"a\0b", 3) << std::string("a");
    QTest::newRow("mixed") << std::wstring(L"李Lei") << std::string("\xC0\xEE" "Lei");
}

void TestCommonFunEncoding::toMultiByteString()
{
    QFETCH(std::wstring, wide);
    QFETCH(std::string, bytes);
    // Comparing hex texts lets a failure print the bytes readably, whatever they are.
    QCOMPARE(QByteArray::fromStdString(CommonFun::toMultiByteString(wide)).toHex(), QByteArray::fromStdString(bytes).toHex());
}

void TestCommonFunEncoding::toWideString_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<std::wstring>("wide");

    QTest::newRow("empty") << std::string() << std::wstring();
    QTest::newRow("ASCII") << std::string("Ab1 ,") << std::wstring(L"Ab1 ,");
    QTest::newRow("GB2312") << std::string("\xD5\xC5\xC8\xFD") << std::wstring(L"张三");
    QTest::newRow("GBK outside GB2312") << std::string("\x81\x40") << std::wstring(L"\x4E02");
    QTest::newRow("up to the first zero") << std::string("a\0\xD5\xC5", 4) << std::wstring(L"a");
    // 0xD5 starts a two-byte character whose second byte is missing. It is dropped without a
    // replacement character, and what came before it is kept.
    QTest::newRow("unfinished character at the end") << std::string("a\xD5") << std::wstring(L"a");
}

void TestCommonFunEncoding::toWideString()
{
    QFETCH(std::string, bytes);
    QFETCH(std::wstring, wide);
    QCOMPARE(QString::fromStdWString(CommonFun::toWideString(bytes)), QString::fromStdWString(wide));
}

// Walks the hanzi part of GB2312, zones 16 to 87 with 94 positions each. A character's two bytes
// are 0xA0 plus zone and 0xA0 plus position: zone 53, position 37 gives D5 C5, which is 张.
void TestCommonFunEncoding::everyGb2312CharacterRoundTrips()
{
    int count = 0;
    for (int zone = 16; zone <= 87; ++zone) {
        for (int position = 1; position <= 94; ++position) {
            // Zone 55 ends at position 89, so its last five places hold no character and could not
            // round-trip.
            if (zone == 55 && position > 89)
                continue;
            // The braces make a string of these two characters. With parentheses the first value
            // would be taken as a repeat count.
            const std::string bytes{char(0xA0 + zone), char(0xA0 + position)};
            const std::wstring wide = CommonFun::toWideString(bytes);
            QCOMPARE(int(wide.size()), 1);
            QCOMPARE(CommonFun::toMultiByteString(wide), bytes);
            ++count;
        }
    }
    // Guards the loops themselves: zones 16 to 55 hold 40 * 94 - 5 = 3755 characters and zones 56
    // to 87 hold 32 * 94 = 3008.
    QCOMPARE(count, 3755 + 3008);
}

// The result of a single conversion, made before any thread starts, is the yardstick for 2000
// rounds in both directions on each thread. A conversion that kept its state in a shared buffer or
// switched the process's locale could show up as a mismatch or a changed locale.
void TestCommonFunEncoding::conversionsOnEightThreads()
{
    const std::wstring wide = L"张三，李Lei 2号" L"\x20AC" L"佟齄";
    const std::string bytes = CommonFun::toMultiByteString(wide);
    // A null locale only asks for the current setting. The answer is copied because later
    // setlocale calls may overwrite the buffer it points to.
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);

    constexpr int kThreads = 8;
    // Each thread writes only its own element and the vector is not resized while they run, so the
    // counts need no lock.
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it; the rest is shared by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 2000; ++round) {
                if (CommonFun::toMultiByteString(wide) != bytes)
                    ++mismatches[t];
                if (CommonFun::toWideString(bytes) != wide)
                    ++mismatches[t];
            }
        });
    }
    // Joining must come before the checks: it makes the counts complete, and a QCOMPARE that
    // returned early would otherwise destroy running threads, which ends the program.
    for (std::thread &thread : threads)
        thread.join();

    for (int t = 0; t < kThreads; ++t)
        QCOMPARE(mismatches[t], 0);
    QCOMPARE(std::string(std::setlocale(LC_ALL, nullptr)), localeBefore);
}

FRIENDMGR_TEST_MAIN(TestCommonFunEncoding)
#include "tst_commonfunencoding.moc"
