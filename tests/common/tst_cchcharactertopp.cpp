// The pinyin converter: syllable table edges, full pinyin and initials of
// mixed texts, and conversions on several threads at once.
#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"

#include "tests/support/TestEnvironment.h"

#include <clocale>
#include <string>
#include <thread>
#include <vector>

// QtTest runs the private slots in the order they are declared. A slot with a matching "_data"
// slot runs once for each row that slot adds, and its QFETCH names must match the column names
// there.
class TestCChCharacterToPP : public QObject
{
    Q_OBJECT

private slots:
    void instanceIsOneObject();
    void syllableOfCode_data();
    void syllableOfCode();
    void everyHanziHasASyllable();
    void getPinyin_data();
    void getPinyin();
    void getPinyinInitials_data();
    void getPinyinInitials();
    void unencodableCharactersLeaveTheRestAlone();
    void eightThreadsGiveTheSameResults();
};

void TestCChCharacterToPP::instanceIsOneObject()
{
    CChCharacterToPP *first = CChCharacterToPP::instance();
    QVERIFY(first);
    // Compares pointers, so a new object on the second call would fail.
    QCOMPARE(CChCharacterToPP::instance(), first);
}

// A code is zone * 100 + position in decimal: zone 16, position 1 is 1601. Expected syllables are
// in capitals, and "?" stands for a code without an entry.
void TestCChCharacterToPP::syllableOfCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("syllable");

    // Level 1: the first runs, the ends of runs, the last run.
    QTest::newRow("1601 first of A") << 1601 << QByteArray("A");
    // Rows on both sides of a run's border catch a lookup that is off by one: 1602 still belongs
    // to "A", 1603 already to "AI".
    QTest::newRow("1602 end of A") << 1602 << QByteArray("A");
    QTest::newRow("1603 AI") << 1603 << QByteArray("AI");
    QTest::newRow("1615 end of AI") << 1615 << QByteArray("AI");
    QTest::newRow("1616 AN") << 1616 << QByteArray("AN");
    QTest::newRow("1625 ANG") << 1625 << QByteArray("ANG");
    QTest::newRow("1628 AO") << 1628 << QByteArray("AO");
    QTest::newRow("1636 end of AO") << 1636 << QByteArray("AO");
    QTest::newRow("1637 BA") << 1637 << QByteArray("BA");
    QTest::newRow("1655 BAI") << 1655 << QByteArray("BAI");
    QTest::newRow("1663 BAN") << 1663 << QByteArray("BAN");
    // This code is also the one that the alphabetical check in everyHanziHasASyllable leaves out.
    QTest::newRow("2294 ER individual") << 2294 << QByteArray("ER");
    QTest::newRow("5582 ZUO") << 5582 << QByteArray("ZUO");
    QTest::newRow("5589 last of level 1") << 5589 << QByteArray("ZUO");
    // Level 2: individual entries.
    QTest::newRow("5601 chu") << 5601 << QByteArray("CHU");
    QTest::newRow("5603 wu") << 5603 << QByteArray("WU");
    QTest::newRow("5604 gai") << 5604 << QByteArray("GAI");
    QTest::newRow("5605 nian") << 5605 << QByteArray("NIAN");
    QTest::newRow("5701 tong") << 5701 << QByteArray("TONG");
    QTest::newRow("8794 zha") << 8794 << QByteArray("ZHA");
    // No entry.
    QTest::newRow("5590 after level 1") << 5590 << QByteArray("?");
    // Zone 55 is filled only up to position 89, so 5590 to 5594 must not continue the "ZUO" run.
    QTest::newRow("5594 end of zone 55") << 5594 << QByteArray("?");
    QTest::newRow("1600 before level 1") << 1600 << QByteArray("?");
    // Zone 3, position 12: a valid two-byte character, but from a zone below the Hanzi, which
    // start at zone 16.
    QTest::newRow("312 full-width comma") << 312 << QByteArray("?");
    QTest::newRow("8795 after level 2") << 8795 << QByteArray("?");
    QTest::newRow("9494 last code") << 9494 << QByteArray("?");
    QTest::newRow("0") << 0 << QByteArray("?");
    QTest::newRow("negative") << -1601 << QByteArray("?");
}

void TestCChCharacterToPP::syllableOfCode()
{
    QFETCH(int, code);
    QFETCH(QByteArray, syllable);
    QCOMPARE(CChCharacterToPP::syllableOfCode(code), syllable);
}

void TestCChCharacterToPP::everyHanziHasASyllable()
{
    // Every code of both levels has a syllable of capital letters; level 1
    // never goes back in the alphabet (it is ordered by pinyin).
    QByteArray previous;
    // 72 zones of 94 positions, less the five unused ones of zone 55, make 6763 codes.
    for (int zone = 16; zone <= 87; ++zone) {
        for (int position = 1; position <= 94; ++position) {
            const int code = zone * 100 + position;
            // Positions 90 to 94 of zone 55 yield "?", which would fail the capital letter check
            // below.
            if (zone == 55 && position > 89)
                continue;
            const QByteArray syllable = CChCharacterToPP::syllableOfCode(code);
            // Needed separately, because the letter loop would pass an empty syllable without
            // checking anything.
            QVERIFY2(!syllable.isEmpty(), QByteArray::number(code).constData());
            for (const char c : syllable)
                QVERIFY2(c >= 'A' && c <= 'Z', QByteArray::number(code).constData());
            // Only level 1, which ends at 5589, is in pinyin order; level 2 codes skip this check.
            if (code <= 5589 && code != 2294) {
                // "V" stands for u umlaut and sorts directly after "U" in the table. As "LU\x01"
                // the syllable "LV" falls after "LU" and before "LUAN"; left as "LV" it would sort
                // after "LUO" and the next syllable would seem to go backwards.
                const QByteArray key = QByteArray(syllable).replace('V', "U\x01");
                // Equal neighbours are allowed, since a run repeats its syllable. The empty
                // starting value lets the first code pass.
                QVERIFY2(previous <= key, QByteArray::number(code).constData());
                previous = key;
            }
        }
    }
}

void TestCChCharacterToPP::getPinyin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("firstCharOnly");
    QTest::addColumn<QString>("pinyin");

    // Results are in lower case, although the syllable table holds capitals.
    QTest::newRow("zhangsan") << QStringLiteral("张三") << false << QStringLiteral("zhangsan");
    QTest::newRow("first character only") << QStringLiteral("张三") << true << QStringLiteral("zhang");
    QTest::newRow("first of ASCII") << QStringLiteral("Ab1") << true << QStringLiteral("a");
    QTest::newRow("letters and digits") << QStringLiteral("Ab1") << false << QStringLiteral("ab1");
    QTest::newRow("blanks and punctuation") << QStringLiteral("a b,c!-_") << false << QStringLiteral("a b,c!-_");
    // A two-byte character outside the Hanzi zones leaves a "?", while ASCII punctuation in the
    // row above passes through unchanged.
    QTest::newRow("full-width comma") << QStringLiteral("张，三") << false << QStringLiteral("zhang?san");
    QTest::newRow("full-width letter") << QStringLiteral("张Ａ") << false << QStringLiteral("zhang?");
    QTest::newRow("mixed") << QStringLiteral("李Lei 2号") << false << QStringLiteral("lilei 2hao");
    // These characters have the codes 5701, 5601 and 8794, so the row covers both ends of level 2.
    QTest::newRow("level 2") << QStringLiteral("佟亍齄") << false << QStringLiteral("tongchuzha");
    QTest::newRow("er") << QStringLiteral("二") << false << QStringLiteral("er");
    // Codes 1601 and 5589, the two ends of level 1.
    QTest::newRow("last of level 1") << QStringLiteral("啊座") << false << QStringLiteral("azuo");
    QTest::newRow("u umlaut") << QStringLiteral("吕略女") << false << QStringLiteral("lvluenv");
    // Characters that GBK adds outside the GB2312 byte range are dropped without a "?". Both of
    // their bytes have to be skipped, or the following character would be read from the wrong
    // byte.
    QTest::newRow("GBK lead byte below A1") << QStringLiteral("张丂三") << false << QStringLiteral("zhangsan");
    QTest::newRow("GBK trail byte below A1") << QStringLiteral("张癅三") << false << QStringLiteral("zhangsan");
    QTest::newRow("GBK character at the end") << QStringLiteral("张丂") << false << QStringLiteral("zhang");
    // Code page 936 encodes the euro sign as the single byte 0x80. Treating it as a lead byte
    // would swallow part of the next character, or the "a" in the row below.
    QTest::newRow("one-byte euro sign") << QStringLiteral("张€三") << false << QStringLiteral("zhangsan");
    QTest::newRow("euro sign before ASCII") << QStringLiteral("€ab") << false << QStringLiteral("ab");
    // QString compares null and empty strings as equal, so either result passes.
    QTest::newRow("empty") << QString() << false << QString();
    QTest::newRow("empty first only") << QString() << true << QString();
}

void TestCChCharacterToPP::getPinyin()
{
    QFETCH(QString, text);
    QFETCH(bool, firstCharOnly);
    QFETCH(QString, pinyin);
    QCOMPARE(CChCharacterToPP::instance()->getPinyin(text, firstCharOnly), pinyin);
}

void TestCChCharacterToPP::getPinyinInitials_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("firstCharOnly");
    QTest::addColumn<QString>("initials");

    QTest::newRow("zs") << QStringLiteral("张三") << false << QStringLiteral("zs");
    QTest::newRow("first character only") << QStringLiteral("张三") << true << QStringLiteral("z");
    QTest::newRow("letters and digits") << QStringLiteral("Ab1") << false << QStringLiteral("ab1");
    QTest::newRow("blanks and punctuation") << QStringLiteral("a b,c!") << false << QStringLiteral("a b,c!");
    // The "?" of a character without a syllable counts as its initial and keeps its place.
    QTest::newRow("full-width comma") << QStringLiteral("张，三") << false << QStringLiteral("z?s");
    QTest::newRow("mixed") << QStringLiteral("李Lei 2号") << false << QStringLiteral("llei 2h");
    QTest::newRow("level 2") << QStringLiteral("佟亍齄") << false << QStringLiteral("tcz");
    // The initials of "yi", "er" and "san"; the middle one covers the separately listed "ER"
    // entry.
    QTest::newRow("er") << QStringLiteral("一二三") << false << QStringLiteral("yes");
    QTest::newRow("GBK lead byte below A1") << QStringLiteral("张丂三") << false << QStringLiteral("zs");
    QTest::newRow("GBK trail byte below A1") << QStringLiteral("张癅三") << false << QStringLiteral("zs");
    QTest::newRow("one-byte euro sign") << QStringLiteral("张€三") << false << QStringLiteral("zs");
    QTest::newRow("empty") << QString() << false << QString();
    QTest::newRow("empty first only") << QString() << true << QString();
}

void TestCChCharacterToPP::getPinyinInitials()
{
    QFETCH(QString, text);
    QFETCH(bool, firstCharOnly);
    QFETCH(QString, initials);
    QCOMPARE(CChCharacterToPP::instance()->getPinyinInitials(text, firstCharOnly), initials);
}

void TestCChCharacterToPP::unencodableCharactersLeaveTheRestAlone()
{
    // Characters code page 936 lacks (an emoji, Cyrillic) give "?" or nothing,
    // never a syllable, and the characters around them convert as usual.
    const QString text = QStringLiteral("张😀Жa三");
    const QString pinyin = CChCharacterToPP::getPinyin(text);
    QVERIFY2(pinyin.startsWith(QLatin1String("zhang")) && pinyin.endsWith(QLatin1String("asan")), qPrintable(pinyin));
    QVERIFY2(QString(pinyin).remove(QLatin1String("zhang")).remove(QLatin1String("asan")).count(QLatin1Char('?'))
                 == pinyin.size() - 9,
             qPrintable(pinyin));
    const QString initials = CChCharacterToPP::getPinyinInitials(text);
    QVERIFY2(initials.startsWith(QLatin1Char('z')) && initials.endsWith(QLatin1String("as")), qPrintable(initials));
}

// Converts the names on one thread first and uses those results as the reference for all threads,
// so any state shared between conversions shows up as a mismatch.
void TestCChCharacterToPP::eightThreadsGiveTheSameResults()
{
    QStringList names;
    // 24 zones from 16 to 85, with eight positions each from 1 to 92, sample both levels without
    // testing every code.
    for (int zone = 16; zone <= 87; zone += 3) {
        QString name;
        for (int position = 1; position <= 94; position += 13) {
            // Adding 0xA0 to zone and position gives the two GB2312 bytes: zone 16, position 1
            // becomes B0 A1. The final 0 ends the string for toWideString.
            const char bytes[] = {char(0xA0 + zone), char(0xA0 + position), 0};
            name += QString::fromStdWString(CommonFun::toWideString(bytes));
        }
        // Repeating the first two characters after the comma and ASCII text shows whether
        // conversion picks up again correctly after one-byte characters.
        names << name + QStringLiteral("，Ab1 ") + name.left(2);
    }
    names << QStringLiteral("张三") << QStringLiteral("李Lei 2号") << QStringLiteral("张€三");

    QStringList expectedPinyin, expectedInitials;
    for (const QString &name : qAsConst(names)) {
        expectedPinyin << CChCharacterToPP::getPinyin(name);
        expectedInitials << CChCharacterToPP::getPinyinInitials(name);
    }
    // A null locale only queries the setting. The text is copied because a later setlocale call
    // may overwrite the returned buffer.
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);

    constexpr int kThreads = 8;
    constexpr int kRounds = 200;
    // Each thread writes only its own counter, so no lock is needed. The checks wait for the main
    // thread, because a failing QCOMPARE only returns from the enclosing function, which here
    // would be the lambda.
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it; the references stay valid
        // because all threads are joined before the function returns.
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                for (int i = 0; i < names.size(); ++i) {
                    if (CChCharacterToPP::instance()->getPinyin(names.at(i)) != expectedPinyin.at(i))
                        ++mismatches[t];
                    if (CChCharacterToPP::instance()->getPinyinInitials(names.at(i)) != expectedInitials.at(i))
                        ++mismatches[t];
                }
            }
        });
    }
    // Joining comes before the counters are read, which makes the threads' writes visible here.
    for (std::thread &thread : threads)
        thread.join();

    for (int t = 0; t < kThreads; ++t)
        QCOMPARE(mismatches[t], 0);
    // The locale is process-wide, so a conversion that switched it without restoring it would be
    // caught here.
    QCOMPARE(std::string(std::setlocale(LC_ALL, nullptr)), localeBefore);
    // Guards the reference itself, since a converter that is wrong in the same way everywhere
    // would produce no mismatches. Three names were appended last, so size() - 3 is the first of
    // them.
    QVERIFY(expectedPinyin.at(names.size() - 3) == QLatin1String("zhangsan"));
}

FRIENDMGR_TEST_MAIN(TestCChCharacterToPP)
#include "tst_cchcharactertopp.moc"
