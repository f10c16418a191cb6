/*
 * Checks CommonFun's text helpers against literal expected results: SQL quoting, LIKE escaping,
 * padding, clock texts, file names, small predicates, date comparisons and random strings. For
 * each slot that has a partner ending in _data, Qt Test first calls the partner to fill a table,
 * then runs the slot once per row, where QFETCH reads the columns by name. A new case is therefore
 * normally one more row, not new code. The slots without a partner need a database, random output
 * or a single fixed answer. The SQLite slot is the one place where the quoting helpers are used
 * together and judged by a real SQL parser.
 */
#include "common/CommonFun.h"
#include "tests/support/TestEnvironment.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

// The pairing goes by name: the table slot must be called exactly like its test slot plus _data.
// With a mismatch the test slot runs without a table, and QFETCH aborts because the column does
// not exist. The type in addColumn must also match the type in QFETCH.
class TestCommonFunText : public QObject
{
    Q_OBJECT

private slots:
    void sqlQuote_data();
    void sqlQuote();
    void quoteIdentifier_data();
    void quoteIdentifier();
    void escapeLikePattern_data();
    void escapeLikePattern();
    void quoting_roundTripsThroughSqlite();
    void doubleQuoteIfNotEmpty_data();
    void doubleQuoteIfNotEmpty();
    void zeroPad_data();
    void zeroPad();
    void getDurationClockText_data();
    void getDurationClockText();
    void toValidFileName_data();
    void toValidFileName();
    void containsAsciiLetter_data();
    void containsAsciiLetter();
    void isSearchTextLongEnough_data();
    void isSearchTextLongEnough();
    void isGroupCompanyCode_data();
    void isGroupCompanyCode();
    void isVersionLower_data();
    void isVersionLower();
    void listContains_data();
    void listContains();
    void isDateOnOrBefore_data();
    void isDateOnOrBefore();
    void isDateTimeOnOrBefore_data();
    void isDateTimeOnOrBefore();
    void randomString_usesTheAlphabet();
    void randomString_differsWithinOneSecond();
    void getImageSuffixList_inOrder();
};

void TestCommonFunText::sqlQuote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("inner quote doubled") << "O'Brien" << "'O''Brien'";
    QTest::newRow("empty") << "" << "''";
    // A null QString gives the empty literal, the same as an empty one, and not the SQL keyword
    // NULL.
    QTest::newRow("null") << QString() << "''";
    // The single quote is doubled and the result is wrapped in two more, which makes four.
    QTest::newRow("one quote") << "'" << "''''";
    // SQLite gives a backslash no special meaning inside '...', so escaping it here would change
    // the stored text.
    QTest::newRow("others unchanged") << "a\\b\"c\n中" << "'a\\b\"c\n中'";
    // The four inner quotes become eight and two enclose the result, so the OR stays part of the
    // string value.
    QTest::newRow("injection stays a literal") << "x' OR '1'='1" << "'x'' OR ''1''=''1'";
    // The explicit length of 3 keeps the NUL in the input; without it, fromUtf16 would stop at the
    // NUL and the row would test plain "a".
    QTest::newRow("NUL left out") << QString::fromUtf16(u"a\u0000b", 3) << "'ab'";
}

void TestCommonFunText::sqlQuote()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(CommonFun::sqlQuote(text), quoted);
}

void TestCommonFunText::quoteIdentifier_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quoted");
    // Unquoted, the @ and the dot would break a table name like this one in SQL.
    QTest::newRow("plain") << "msgrecord_u1@im.example" << "\"msgrecord_u1@im.example\"";
    // Identifiers are enclosed in double quotes, so here the double quote is the character to
    // double, while a single quote passes through unchanged.
    QTest::newRow("inner double quote") << "a\"b" << "\"a\"\"b\"";
    QTest::newRow("single quote unchanged") << "a'b" << "\"a'b\"";
    QTest::newRow("empty") << "" << "\"\"";
    QTest::newRow("NUL left out") << QString::fromUtf16(u"t\u0000x", 3) << "\"tx\"";
}

void TestCommonFunText::quoteIdentifier()
{
    QFETCH(QString, name);
    QFETCH(QString, quoted);
    QCOMPARE(CommonFun::quoteIdentifier(name), quoted);
}

void TestCommonFunText::escapeLikePattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escape");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "abc" << "\\" << "abc";
    QTest::newRow("percent and underscore") << "50%_off" << "\\" << "50\\%\\_off";
    // The escape character has to be escaped as well, or it would combine with the character after
    // it in the pattern.
    QTest::newRow("escape character itself") << "a\\b" << "\\" << "a\\\\b";
    // With '/' as escape character, the slash becomes "//" and the percent sign "/%", giving three
    // slashes in a row.
    QTest::newRow("other escape character") << "a/%b" << "/" << "a///%b";
    QTest::newRow("empty") << "" << "\\" << "";
}

void TestCommonFunText::escapeLikePattern()
{
    QFETCH(QString, text);
    QFETCH(QString, escape);
    QFETCH(QString, escaped);
    // The function takes a single character, so the escape column must not be empty in any row.
    QCOMPARE(CommonFun::escapeLikePattern(text, escape.at(0)), escaped);
}

// Runs the quoted names and values through SQLite, so that a mistake shows up as a failed
// statement or a wrong count even if the literal tables above agree with it.
void TestCommonFunText::quoting_roundTripsThroughSqlite()
{
    QTemporaryDir dir;
    {
        // The inner block makes db and the queries go out of scope before removeDatabase is called
        // below; Qt warns that the connection is still in use if copies of it are alive. The
        // connection has its own name, so it does not replace the default one.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("quoting"));
        db.setDatabaseName(dir.filePath(QStringLiteral("q.db")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The name holds a double quote and an @, so CREATE TABLE would fail to parse if the
        // quoting were wrong.
        const QString table = CommonFun::quoteIdentifier(QStringLiteral("msgrecord_a\"b@c"));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (v TEXT)")));
        const QStringList values{QStringLiteral("O'Brien"), QStringLiteral("100%"), QStringLiteral("a_b"),
                                 QStringLiteral("a\\b"), QStringLiteral("abc")};
        for (const QString &value : values)
            QVERIFY(query.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (")
                               + CommonFun::sqlQuote(value) + QStringLiteral(")")));

        // Counts the rows that contain part as literal text. A failed statement gives -1, which no
        // expected count equals, so an SQL error cannot pass as "no rows".
        const auto likeCount = [&](const QString &part) {
            QSqlQuery like(db);
            // SQLite has no default escape character for LIKE, so the ESCAPE clause is required.
            // It must name the backslash that escapeLikePattern uses when called with one
            // argument.
            like.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + table
                         + QStringLiteral(" WHERE v LIKE ? ESCAPE '\\'"));
            // The outer percent signs are added after the escaping and so remain wildcards. The
            // pattern is bound as a value and needs no sqlQuote.
            like.addBindValue(QLatin1Char('%') + CommonFun::escapeLikePattern(part) + QLatin1Char('%'));
            return like.exec() && like.next() ? like.value(0).toInt() : -1;
        };
        QCOMPARE(likeCount(QStringLiteral("%")), 1);
        QCOMPARE(likeCount(QStringLiteral("_")), 1);
        QCOMPARE(likeCount(QStringLiteral("\\")), 1);
        QCOMPARE(likeCount(QStringLiteral("'")), 1);
        // LIKE ignores case for ASCII letters in SQLite, so "O'Brien" counts along with "a_b",
        // "a\b" and "abc"; "100%" is the one value left out.
        QCOMPARE(likeCount(QStringLiteral("b")), 4);

        // Here the quoted literal is used in a comparison, and the value read back must equal the
        // text before quoting.
        QVERIFY(query.exec(QStringLiteral("SELECT v FROM ") + table + QStringLiteral(" WHERE v = ")
                           + CommonFun::sqlQuote(QStringLiteral("O'Brien"))));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("O'Brien"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("quoting"));
}

void TestCommonFunText::doubleQuoteIfNotEmpty_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // Empty text stays empty, unlike with sqlQuote and quoteIdentifier, which return a pair of
    // quotes.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("text") << "abc" << "\"abc\"";
    // Inner quotes are not doubled, so the result cannot stand in for quoteIdentifier.
    QTest::newRow("inner quotes kept") << "a\"b" << "\"a\"b\"";
}

void TestCommonFunText::doubleQuoteIfNotEmpty()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(CommonFun::doubleQuoteIfNotEmpty(text), result);
}

void TestCommonFunText::zeroPad_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0000";
    QTest::newRow("7") << 7 << "0007";
    QTest::newRow("42") << 42 << "0042";
    QTest::newRow("999") << 999 << "0999";
    QTest::newRow("1234") << 1234 << "1234";
    // Four is a minimum width: longer numbers are not cut.
    QTest::newRow("12345") << 12345 << "12345";
    // The minus sign counts towards the width and the zeros go in front of it: "-5" has two
    // characters and gets two zeros.
    QTest::newRow("-5") << -5 << "00-5";
}

void TestCommonFunText::zeroPad()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(CommonFun::zeroPad(number), text);
}

void TestCommonFunText::getDurationClockText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "00:00";
    QTest::newRow("59") << qint64(59) << "00:59";
    QTest::newRow("65") << qint64(65) << "01:05";
    QTest::newRow("3599") << qint64(3599) << "59:59";
    // The hour field appears from 3600 seconds on; 3599 is still "59:59".
    QTest::newRow("3600") << qint64(3600) << "01:00:00";
    QTest::newRow("3725") << qint64(3725) << "01:02:05";
    // Hours are not limited to two digits or carried into days: 360000 / 3600 = 100.
    QTest::newRow("360000") << qint64(360000) << "100:00:00";
    // The sign is written once, in front of the text for the absolute value: 65 seconds is 01:05.
    QTest::newRow("negative") << qint64(-65) << "-01:05";
    QTest::newRow("negative hours") << qint64(-3725) << "-01:02:05";
}

void TestCommonFunText::getDurationClockText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(CommonFun::getDurationClockText(seconds), text);
}

void TestCommonFunText::toValidFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("valid");
    QTest::newRow("colon slash star") << "a:b/c*d" << "a_b_c_d";
    QTest::newRow("unchanged") << "report 2020.pdf" << "report 2020.pdf";
    // Each of the nine characters is replaced by its own underscore, so the length of the name
    // stays the same.
    QTest::newRow("all nine") << "\\/:*?\"<>|" << "_________";
    QTest::newRow("comma kept") << "a,b" << "a,b";
    QTest::newRow("empty") << "" << "";
}

void TestCommonFunText::toValidFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, valid);
    QCOMPARE(CommonFun::toValidFileName(name), valid);
}

void TestCommonFunText::containsAsciiLetter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("digits") << "12345" << false;
    QTest::newRow("Chinese") << "中文" << false;
    QTest::newRow("one letter") << "12a3" << true;
    QTest::newRow("capital") << "中Z" << true;
    // A Unicode letter test such as QChar::isLetter would accept this row and the next; the
    // function must be limited to A-Z and a-z.
    QTest::newRow("accented letter") << "é" << false;
    QTest::newRow("full-width letter") << "Ａ" << false;
}

void TestCommonFunText::containsAsciiLetter()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::containsAsciiLetter(text), result);
}

void TestCommonFunText::isSearchTextLongEnough_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minChinese");
    QTest::addColumn<bool>("result");
    QTest::newRow("empty") << "" << 1 << false;
    // The second column applies to Chinese text. Three digits fail although the minimum is 2, and
    // four digits pass.
    QTest::newRow("three digits") << "123" << 2 << false;
    QTest::newRow("four digits") << "1234" << 2 << true;
    QTest::newRow("two Chinese, minimum 2") << "张三" << 2 << true;
    QTest::newRow("two Chinese, minimum 3") << "张三" << 3 << false;
    QTest::newRow("two letters") << "ab" << 2 << true;
    QTest::newRow("one letter") << "a" << 2 << false;
    // A mix of Chinese and a digit passes even with a minimum of 5, so minChinese does not apply
    // to it.
    QTest::newRow("Chinese and a digit") << "张1" << 5 << true;
    QTest::newRow("one Chinese, minimum 1") << "张" << 1 << true;
}

void TestCommonFunText::isSearchTextLongEnough()
{
    QFETCH(QString, text);
    QFETCH(int, minChinese);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isSearchTextLongEnough(text, minChinese), result);
}

void TestCommonFunText::isGroupCompanyCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("result");
    QTest::newRow("zm") << "zm" << true;
    QTest::newRow("ZMVA") << "ZMVA" << true;
    QTest::newRow("zmvb") << "zmvb" << true;
    QTest::newRow("Zmvc") << "Zmvc" << true;
    // The whole code has to match, in any case: a shared beginning such as "zmv" is not enough.
    QTest::newRow("zmv") << "zmv" << false;
    QTest::newRow("zmvd") << "zmvd" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCommonFunText::isGroupCompanyCode()
{
    QFETCH(QString, code);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isGroupCompanyCode(code), result);
}

void TestCommonFunText::isVersionLower_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("result");
    // Parts are compared as numbers, 2 < 10; a text comparison would put "10" before "2".
    QTest::newRow("5.44.2 < 5.44.10") << "5.44.2" << "5.44.10" << true;
    QTest::newRow("5.9 < 5.10") << "5.9" << "5.10" << true;
    QTest::newRow("5.10 > 5.9") << "5.10" << "5.9" << false;
    QTest::newRow("equal") << "1.2.3" << "1.2.3" << false;
    // An additional part does not count: "1.2" and "1.2.1" agree in the parts they share, so
    // neither text is taken as lower on that ground here.
    QTest::newRow("shorter not lower") << "1.2" << "1.2.1" << false;
    // "a" reads as 0 and equals the other first part, so the second parts decide: 1 < 2.
    QTest::newRow("letter part reads 0") << "a.1" << "0.2" << true;
    QTest::newRow("empty") << "" << "1" << true;
}

void TestCommonFunText::isVersionLower()
{
    QFETCH(QString, version);
    QFETCH(QString, other);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isVersionLower(version, other), result);
}

void TestCommonFunText::listContains_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("result");
    // The list is trimmed as a whole before it is split, which is not the same as trimming each
    // part: in the next row the part " b" keeps its space and does not match.
    QTest::newRow("list trimmed") << " a,b " << "," << "b" << true;
    QTest::newRow("parts not trimmed") << "a, b" << "," << "b" << false;
    QTest::newRow("item trimmed") << "a,b" << "," << " b " << true;
    QTest::newRow("empty list") << "" << "," << "a" << false;
    // An item that is empty after trimming is not found.
    QTest::newRow("empty item") << "a,b" << "," << " " << false;
    QTest::newRow("case-sensitive") << "a,B" << "," << "b" << false;
    QTest::newRow("longer separator") << "a;;b" << ";;" << "b" << true;
    QTest::newRow("no separator in list") << "abc" << "," << "abc" << true;
}

void TestCommonFunText::listContains()
{
    QFETCH(QString, list);
    QFETCH(QString, separator);
    QFETCH(QString, item);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::listContains(list, separator, item), result);
}

void TestCommonFunText::isDateOnOrBefore_data()
{
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("excludeSameDay");
    QTest::addColumn<bool>("result");
    const QDate day(2020, 6, 15);
    QTest::newRow("same day") << day << day << false << true;
    QTest::newRow("same day excluded") << day << day << true << false;
    // The second date is tested against the first, so swapping the arguments reverses the answer.
    QTest::newRow("day before") << day << day.addDays(-1) << true << true;
    QTest::newRow("day after") << day << day.addDays(1) << false << false;
    // Month and day are later than the reference but the year is earlier. Comparing the day within
    // the year alone would fail here and in the next row.
    QTest::newRow("earlier year, later in it") << day << QDate(2019, 12, 31) << false << true;
    QTest::newRow("later year, earlier in it") << day << QDate(2021, 1, 1) << false << false;
}

void TestCommonFunText::isDateOnOrBefore()
{
    QFETCH(QDate, reference);
    QFETCH(QDate, date);
    QFETCH(bool, excludeSameDay);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isDateOnOrBefore(reference, date, excludeSameDay), result);
}

void TestCommonFunText::isDateTimeOnOrBefore_data()
{
    QTest::addColumn<QDateTime>("reference");
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<bool>("result");
    const QDateTime noon(QDate(2020, 6, 15), QTime(12, 0, 0, 0));
    // The comparison works on whole seconds: noon has zero milliseconds, so 500 more remain in the
    // same second and count as equal.
    QTest::newRow("500 ms later, same second") << noon << noon.addMSecs(500) << true;
    QTest::newRow("equal") << noon << noon << true;
    QTest::newRow("a second later") << noon << noon.addSecs(1) << false;
    QTest::newRow("an hour earlier") << noon << noon.addSecs(-3600) << true;
    // Twenty hours after noon is 08:00 the next day, and thirteen hours before noon is 23:00 the
    // day before. Both rows fail if the time of day is compared without the date.
    QTest::newRow("next day, earlier time") << noon << noon.addSecs(20 * 3600) << false;
    QTest::newRow("day before, later time") << noon << noon.addSecs(-13 * 3600) << true;
}

void TestCommonFunText::isDateTimeOnOrBefore()
{
    QFETCH(QDateTime, reference);
    QFETCH(QDateTime, dateTime);
    QFETCH(bool, result);
    QCOMPARE(CommonFun::isDateTimeOnOrBefore(reference, dateTime), result);
}

void TestCommonFunText::randomString_usesTheAlphabet()
{
    const QString alphabet = QStringLiteral("zxcvbnmlkjhgfdsaqwertyuiopQWERTYUIOPASDFGHJKLZXCVBNM1234567890");
    // A count of zero or less gives an empty string.
    QCOMPARE(CommonFun::randomString(0), QString());
    QCOMPARE(CommonFun::randomString(-3), QString());
    // With 500 characters drawn from 62 symbols, a stray character from outside the alphabet is
    // likely to show up.
    const QString text = CommonFun::randomString(500);
    QCOMPARE(text.size(), 500);
    for (const QChar c : text)
        QVERIFY2(alphabet.contains(c), qPrintable(QString(c)));
}

// With 32 characters from a 62-symbol alphabet, an accidental match is practically impossible. A
// generator seeded anew on each call from the clock in seconds would return the same string twice
// here.
void TestCommonFunText::randomString_differsWithinOneSecond()
{
    // Two calls made at once must not repeat each other.
    QVERIFY(CommonFun::randomString(32) != CommonFun::randomString(32));
}

void TestCommonFunText::getImageSuffixList_inOrder()
{
    // QStringList equality includes the order. The parentheses around the list keep the macro from
    // splitting its arguments at the commas inside the braces.
    QCOMPARE(CommonFun::getImageSuffixList(),
             (QStringList{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                          QStringLiteral("gif")}));
}

// The .moc include that follows supplies the meta-object code for a Q_OBJECT class declared in a
// .cpp file; without it the program does not link.
FRIENDMGR_TEST_MAIN(TestCommonFunText)
#include "tst_commonfuntext.moc"
