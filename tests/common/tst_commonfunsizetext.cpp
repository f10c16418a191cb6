// CommonFun's file URLs, interface language, ini values, short texts, the
// shared sequence counter (also on several threads) and random numbers.
#include "common/CommonFun.h"

#include "env/EnvironmentPaths.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <thread>
#include <vector>

// The slots are independent except for two shared things: the language tests write the same ini
// file, so each stores or removes its value first, and the sequence tests draw from one counter,
// so they compare differences and not fixed numbers.
class TestCommonFunSizeText : public QObject
{
    Q_OBJECT

private slots:
    void toFileUrl_data();
    void toFileUrl();
    void toFileUrl_absolutePathIsAValidFileUrl();
    void languageSetting_storedValueWins();
    void languageSetting_fallsBackToTheSystemLocale();
    void readIniValue();
    void escapeLessThan_data();
    void escapeLessThan();
    void elideByDisplayWidth_data();
    void elideByDisplayWidth();
    void sequenceText_sharedWithImpcIds();
    void sequenceIds_uniqueOnEightThreads();
    void randomNumber_data();
    void randomNumber();
    void randomNumber_notFixedWithinASecond();

private:
    // A plain private method, because Qt Test runs private slots as tests.
    void writeLanguage(const QVariant &language);
};

// Gives count different characters from U+4E00 upwards. A shorter result is a prefix of a longer
// one, so cjk(4) can serve as the expected cut of cjk(5).
static QString cjk(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(0x4E00 + i));
    return text;
}

void TestCommonFunSizeText::toFileUrl_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");

    QTest::newRow("drive path, no percent-encoding") << QStringLiteral("C:/a b/c.png") << QStringLiteral("file:///C:/a b/c.png");
    QTest::newRow("relative stays relative") << QStringLiteral("images/x.png") << QStringLiteral("file:///images/x.png");
    QTest::newRow("empty") << QString() << QStringLiteral("file:///");
#ifdef Q_OS_WIN
    // On Windows the prefix with three slashes is put before the path as it stands, which makes
    // four. Elsewhere the path's own leading slash is the third one.
    QTest::newRow("leading slash") << QStringLiteral("/home/u/a b.png") << QStringLiteral("file:////home/u/a b.png");
#else
    QTest::newRow("absolute local path") << QStringLiteral("/home/u/a b.png") << QStringLiteral("file:///home/u/a b.png");
#endif
}

void TestCommonFunSizeText::toFileUrl()
{
    QFETCH(QString, path);
    QFETCH(QString, url);
    QCOMPARE(CommonFun::toFileUrl(path), url);
}

void TestCommonFunSizeText::toFileUrl_absolutePathIsAValidFileUrl()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The space stays unencoded in the text, yet QUrl must still parse it and return the same
    // local path.
    const QString path = dir.path() + QStringLiteral("/pic 1.png");
    const QUrl url(CommonFun::toFileUrl(path));
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), path);
}

// Stores the language in the ini file, or removes the key when given an invalid QVariant. sync
// writes the change out at once, so the status covers the write and the caller can read the new
// value.
void TestCommonFunSizeText::writeLanguage(const QVariant &language)
{
    const QString iniPath = getNewIMInfoIniPath();
    QVERIFY(QDir().mkpath(QFileInfo(iniPath).absolutePath()));
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    if (language.isValid())
        settings.setValue(QStringLiteral("/languageSetting/language"), language);
    else
        settings.remove(QStringLiteral("/languageSetting/language"));
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void TestCommonFunSizeText::languageSetting_storedValueWins()
{
    writeLanguage(QStringLiteral("uk"));
    QCOMPARE(CommonFun::getLanguageSetting(), QStringLiteral("uk"));
    // The second value must show up straight away, so a result remembered from the first read
    // would fail here.
    writeLanguage(QStringLiteral("zh_TW"));
    QCOMPARE(CommonFun::getLanguageSetting(), QStringLiteral("zh_TW"));
}

void TestCommonFunSizeText::languageSetting_fallsBackToTheSystemLocale()
{
    writeLanguage(QVariant());
    const QLocale system = QLocale::system();
    QCOMPARE(CommonFun::getLanguageSetting(), CommonFun::languageCodeForLocale(system.language(), system.country()));
    // A system language other than Chinese, for instance German, ends up as zh_CN, not as its own
    // code.
    if (system.language() != QLocale::Chinese)
        QCOMPARE(CommonFun::getLanguageSetting(), QStringLiteral("zh_CN"));
}

void TestCommonFunSizeText::readIniValue()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/some.ini");
    {
        // The inner scope matters: the QSettings destructor writes pending values to the file
        // before the reads below.
        QSettings settings(path, QSettings::IniFormat);
        // Stores the Chinese title as UTF-8 bytes, so the title comes back intact only if the
        // reader decodes it the same way.
        settings.setIniCodec("UTF-8");
        settings.setValue(QStringLiteral("/group/title"), QStringLiteral("即时通讯"));
        settings.setValue(QStringLiteral("/group/count"), 7);
    }
    QCOMPARE(CommonFun::readIniValue(path, QStringLiteral("/group/title"), QString()).toString(), QStringLiteral("即时通讯"));
    QCOMPARE(CommonFun::readIniValue(path, QStringLiteral("/group/count"), 0).toInt(), 7);
    QCOMPARE(CommonFun::readIniValue(path, QStringLiteral("/group/absent"), QStringLiteral("dflt")).toString(), QStringLiteral("dflt"));
    // A file that does not exist gives the default, just like an absent key.
    QCOMPARE(CommonFun::readIniValue(dir.path() + QStringLiteral("/missing.ini"), QStringLiteral("/a/b"), 5).toInt(), 5);
}

void TestCommonFunSizeText::escapeLessThan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    // Only < is replaced; > and & pass through, so the result is not fully escaped HTML.
    QTest::newRow("only <") << QStringLiteral("a<b>c") << QStringLiteral("a&lt;b>c");
    QTest::newRow("several") << QStringLiteral("<<x") << QStringLiteral("&lt;&lt;x");
    QTest::newRow("ampersand kept") << QStringLiteral("a&b") << QStringLiteral("a&b");
    QTest::newRow("empty") << QString() << QString();
}

void TestCommonFunSizeText::escapeLessThan()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(CommonFun::escapeLessThan(text), escaped);
}

void TestCommonFunSizeText::elideByDisplayWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("elided");

    QTest::newRow("eight ASCII") << QStringLiteral("abcdefgh") << QStringLiteral("abcdefgh");
    // The limit is 8 columns and the dots come on top of it: nine letters keep eight and then get
    // "...".
    QTest::newRow("nine ASCII") << QStringLiteral("abcdefghi") << QStringLiteral("abcdefgh...");
    QTest::newRow("four CJK") << cjk(4) << cjk(4);
    // A CJK character takes two columns, so four fill the limit and the fifth would reach 10.
    QTest::newRow("five CJK") << cjk(5) << cjk(4) + QStringLiteral("...");
    QTest::newRow("CJK from 6 to 8 stays") << QStringLiteral("abcdef") + cjk(1) << QStringLiteral("abcdef") + cjk(1);
    // After seven letters the wide character would end in column 9, so the text stops there. The h
    // would still fit in column 8, but it must not be pulled forward.
    QTest::newRow("CJK from 7 to 9 goes, and the rest")
        << QStringLiteral("abcdefg") + cjk(1) + QStringLiteral("h") << QStringLiteral("abcdefg...");
    QTest::newRow("empty") << QString() << QString();
}

void TestCommonFunSizeText::elideByDisplayWidth()
{
    QFETCH(QString, text);
    QFETCH(QString, elided);
    QCOMPARE(CommonFun::elideByDisplayWidth(text), elided);
}

void TestCommonFunSizeText::sequenceText_sharedWithImpcIds()
{
    const qulonglong first = CommonFun::nextSequenceText().toULongLong();
    const QString impc = CommonFun::nextImpcId();
    QVERIFY(impc.startsWith(QLatin1String("impc")));
    // mid(4) skips "impc". If the first number is 41, the id must be impc42 and the next text 43,
    // which shows that both functions take from one counter.
    QCOMPARE(impc.mid(4).toULongLong(), first + 1);
    QCOMPARE(CommonFun::nextSequenceText().toULongLong(), first + 2);
}

void TestCommonFunSizeText::sequenceIds_uniqueOnEightThreads()
{
    constexpr int kThreads = 8;
    constexpr int kPerThread = 20000;
    // Sized before the threads start, so the outer vector never moves, and each thread fills only
    // its own element without a lock.
    std::vector<std::vector<qulonglong>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run.
        threads.emplace_back([t, &taken] {
            taken[t].reserve(kPerThread);
            for (int i = 0; i < kPerThread; ++i) {
                // Alternating the two functions makes them compete for the same counter within
                // each thread.
                const QString id = (i % 2) ? CommonFun::nextImpcId().mid(4) : CommonFun::nextSequenceText();
                taken[t].push_back(id.toULongLong());
            }
        });
    }
    // The lists may be read only after all threads have finished.
    for (std::thread &thread : threads)
        thread.join();

    QSet<qulonglong> seen;
    qulonglong lowest = ~0ULL;
    qulonglong highest = 0;
    for (const auto &values : taken) {
        for (qulonglong value : values) {
            QVERIFY2(!seen.contains(value), qPrintable(QStringLiteral("duplicate id %1").arg(value)));
            seen.insert(value);
            lowest = qMin(lowest, value);
            highest = qMax(highest, value);
        }
    }
    QCOMPARE(seen.size(), kThreads * kPerThread);
    // Together with uniqueness this proves there are no gaps: 160000 different ids from 3 to
    // 160002 give 160002 - 3 + 1 = 160000.
    QCOMPARE(highest - lowest + 1, qulonglong(kThreads * kPerThread));
}

void TestCommonFunSizeText::randomNumber_data()
{
    QTest::addColumn<qint64>("bound");

    QTest::newRow("1") << qint64(1);
    QTest::newRow("7") << qint64(7);
    // Bounds beyond 32 bits would expose a generator whose result or bound is cut to an int.
    QTest::newRow("above 32 bits") << (qint64(1) << 40);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
}

void TestCommonFunSizeText::randomNumber()
{
    QFETCH(qint64, bound);
    for (int i = 0; i < 200; ++i) {
        // The bound itself is excluded, so a bound of 1 can only give 0.
        const qint64 value = CommonFun::getRandomNumber(bound);
        QVERIFY2(value >= 0 && value < bound, qPrintable(QString::number(value)));
    }
    // There is no valid range below a zero or negative bound, and the result is then 0.
    QCOMPARE(CommonFun::getRandomNumber(0), qint64(0));
    QCOMPARE(CommonFun::getRandomNumber(-5), qint64(0));
}

void TestCommonFunSizeText::randomNumber_notFixedWithinASecond()
{
    QSet<qint64> values;
    // The draws follow each other quickly, so a generator reseeded from the clock in seconds on
    // each call would repeat one value. Fifty equal draws out of a million by chance are
    // practically impossible.
    for (int i = 0; i < 50; ++i)
        values.insert(CommonFun::getRandomNumber(1000000));
    QVERIFY2(values.size() > 1, "fifty draws in a row gave one value");
}

FRIENDMGR_TEST_MAIN(TestCommonFunSizeText)
#include "tst_commonfunsizetext.moc"
