// CommonFun::getFirstLetters: the first-letter table at its edges and the
// handling of letters, digits and everything else.
#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"

#include "tests/support/TestEnvironment.h"

// The rows check single texts and the edges of the table, and two further tests go through the
// table in bulk: one for its length and letters, one against the separate table behind
// CChCharacterToPP.
class TestCommonFunFirstLetters : public QObject
{
    Q_OBJECT

private slots:
    void firstLetters_data();
    void firstLetters();
    void tableCoversTheBlock();
    void agreesWithTheConverterOnGb2312();
};

// Makes a text from code unit numbers, for the rows about the table's edges.
static QString units(std::initializer_list<ushort> list)
{
    QString text;
    for (ushort u : list)
        text.append(QChar(u));
    return text;
}

// A code point from U+4E00 to U+9FA5 gives its table letter, ASCII letters are raised to upper
// case and ASCII digits stay. Everything else vanishes without a placeholder, so the result can be
// shorter than the text: "王 Xiao-2号" loses the blank and the dash and gives WXIAO2H.
void TestCommonFunFirstLetters::firstLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letters");

    QTest::newRow("Chinese, letters and digits") << QStringLiteral("张三ab12") << QStringLiteral("ZSAB12");
    QTest::newRow("upper-case letters") << QStringLiteral("Hello World") << QStringLiteral("HELLOWORLD");
    QTest::newRow("blanks and punctuation") << QStringLiteral(" ,.!?-_，。、") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("U+4E00 first of table") << units({0x4E00}) << QStringLiteral("Y");
    QTest::newRow("U+9FA5 last of table") << units({0x9FA5}) << QStringLiteral("Y");
    QTest::newRow("U+9FA6 after the table") << units({0x9FA6}) << QString();
    QTest::newRow("U+9FFF") << units({0x9FFF}) << QString();
    QTest::newRow("U+4DFF before the table") << units({0x4DFF}) << QString();
    QTest::newRow("U+3007 ideographic zero") << units({0x3007}) << QString();
    QTest::newRow("full-width letters and digits") << QStringLiteral("ＡＢｃ１２") << QString();
    QTest::newRow("letters outside ASCII") << QStringLiteral("éßЖ") << QString();
    QTest::newRow("surrogate pair") << QStringLiteral("😀") << QString();
    QTest::newRow("spot checks") << QStringLiteral("一丁七万中人国张李王的赵")
                                 << QStringLiteral("YDQWZRGZLWDZ");
    QTest::newRow("mixed") << QStringLiteral("王 Xiao-2号") << QStringLiteral("WXIAO2H");

    // Forty neighbours in code order pin the start of the table: an entry too many or too few near
    // the front would shift the letters after it.
    QString firstForty;
    for (ushort u = 0x4E00; u < 0x4E00 + 40; ++u)
        firstForty.append(QChar(u));
    QTest::newRow("first forty") << firstForty << QStringLiteral("YDYQSXMWZSSXJBYMGCCZQPSSQBYCDSCDQLDYLYBS");
}

void TestCommonFunFirstLetters::firstLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, letters);
    QCOMPARE(CommonFun::getFirstLetters(text), letters);
}

void TestCommonFunFirstLetters::tableCoversTheBlock()
{
    // One letter from A-Z without I and V for each of the 20,902 code points.
    QString block;
    for (ushort u = 0x4E00; u <= 0x9FA5; ++u)
        block.append(QChar(u));
    const QString letters = CommonFun::getFirstLetters(block);
    // 0x9FA5 - 0x4E00 + 1 is 20902. Characters without a letter are dropped, so a gap in the table
    // shows as a shorter result. The length is checked first because only then does index i stand
    // for code point 0x4E00 + i.
    QCOMPARE(letters.size(), 20902);
    for (int i = 0; i < letters.size(); ++i) {
        const QChar c = letters.at(i);
        QVERIFY2(c >= QLatin1Char('A') && c <= QLatin1Char('Z') && c != QLatin1Char('I') && c != QLatin1Char('V'),
                 qPrintable(QStringLiteral("index %1: %2").arg(i).arg(c)));
    }
}

void TestCommonFunFirstLetters::agreesWithTheConverterOnGb2312()
{
    // Both tables give a GB2312 hanzi the same reading.
    for (int zone = 16; zone <= 87; ++zone) {
        for (int position = 1; position <= 94; ++position) {
            // Zone 55 has no characters after position 89.
            if (zone == 55 && position > 89)
                continue;
            // GB2312 bytes are 0xA0 plus zone and 0xA0 plus position; they are turned into the
            // hanzi through code page 936.
            const std::string bytes{char(0xA0 + zone), char(0xA0 + position)};
            const QString hanzi = QString::fromStdWString(CommonFun::toWideString(bytes));
            // Only the letter matters here, so the converter's initials are raised to upper case
            // first. Table entries outside GB2312 are not compared.
            QCOMPARE(CommonFun::getFirstLetters(hanzi), CChCharacterToPP::getPinyinInitials(hanzi).toUpper());
        }
    }
}

FRIENDMGR_TEST_MAIN(TestCommonFunFirstLetters)
#include "tst_commonfunfirstletters.moc"
