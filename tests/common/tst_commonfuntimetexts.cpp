// CommonFun's time texts against a fixed clock: chat time labels, time ranges,
// relative times, stored-time labels, durations and transfer rates.
#include "common/CommonFun.h"

#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

// The fixed clock belongs to CommonFun, not to this class, so it outlives a single test and has to
// be released after each one. Tests whose result depends on the current time take "now" as a
// column and set the clock before they call anything else.
class TestCommonFunTimeTexts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void clock_fixedThenRunningAgain();
    void chatTimeText_data();
    void chatTimeText();
    void timeRangeText_data();
    void timeRangeText();
    void fileModifiedText();
    void relativeTimeText_data();
    void relativeTimeText();
    void transferRate_data();
    void transferRate();
    void transferRateText_data();
    void transferRateText();
    void storedTimeTexts_data();
    void storedTimeTexts();
    void durationText_data();
    void durationText();
};

// Builds a local time with zero milliseconds. Since the expected texts also show local time, the
// rows give the same result in different time zones.
static QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// Gives the form in which getChatTimeText and getRelativeTimeText take a time: milliseconds since
// the epoch as decimal text.
static QString stamp(const QDateTime &time)
{
    return QString::number(time.toMSecsSinceEpoch());
}

// Qt Test calls this after each test slot and each data row, also after a failed one. The invalid
// QDateTime lets the real clock run again, so no row inherits the time of the row before it.
void TestCommonFunTimeTexts::cleanup()
{
    CommonFun::setCurrentDateTimeForTest(QDateTime());
}

void TestCommonFunTimeTexts::clock_fixedThenRunningAgain()
{
    const QDateTime fixed = at(2019, 5, 3, 8, 5, 7);
    CommonFun::setCurrentDateTimeForTest(fixed);
    QCOMPARE(CommonFun::currentDateTime(), fixed);
    // A running clock would have moved on by now, so equality after the wait proves that the time
    // is fixed.
    QTest::qWait(20);
    QCOMPARE(CommonFun::currentDateTime(), fixed);

    CommonFun::setCurrentDateTimeForTest(QDateTime());
    // The exact time cannot be predicted, so the result is enclosed between one real reading
    // before the call and one after it.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = CommonFun::currentDateTime();
    QVERIFY(now >= before && now <= QDateTime::currentDateTime());
}

void TestCommonFunTimeTexts::chatTimeText_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("stampText");
    QTest::addColumn<QString>("text");

    const QDateTime now = at(2020, 6, 15, 12, 0);
    QTest::newRow("today") << now << stamp(at(2020, 6, 15, 9, 5)) << QStringLiteral("09:05");
    QTest::newRow("later today") << now << stamp(at(2020, 6, 15, 18, 30)) << QStringLiteral("18:30");
    // The word and the time are joined without a space here, unlike in the stored-time texts
    // further down.
    QTest::newRow("yesterday") << now << stamp(at(2020, 6, 14, 23, 59)) << QStringLiteral("yesterday23:59");
    QTest::newRow("the day before") << now << stamp(at(2020, 6, 13, 0, 1)) << QStringLiteral("thedaybeforeyesterday00:01");
    QTest::newRow("three days ago") << at(2020, 5, 4, 10, 0) << stamp(at(2020, 5, 1, 8, 0)) << QStringLiteral("05-01 08:00");
    QTest::newRow("earlier this year") << now << stamp(at(2020, 1, 2, 7, 15)) << QStringLiteral("01-02 07:15");
    // Future days in the same year get no word, just month and day.
    QTest::newRow("tomorrow") << now << stamp(at(2020, 6, 16, 10, 0)) << QStringLiteral("06-16 10:00");
    QTest::newRow("last year") << now << stamp(at(2019, 6, 15, 12, 0)) << QStringLiteral("2019-06-15 12:00");
    // The year is compared first: one day back across New Year gives the full date and not
    // "yesterday".
    QTest::newRow("yesterday across New Year") << at(2020, 1, 1, 10, 0) << stamp(at(2019, 12, 31, 23, 0))
                                               << QStringLiteral("2019-12-31 23:00");
    QTest::newRow("next year") << now << stamp(at(2021, 1, 1, 0, 0)) << QStringLiteral("2021-01-01 00:00");
    // Text that is not a number reads as 0, the epoch. The expected text is computed because the
    // epoch's local date depends on the time zone; west of Greenwich it falls in 1969.
    QTest::newRow("not a number") << now << QStringLiteral("abc")
                                  << QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

void TestCommonFunTimeTexts::chatTimeText()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, stampText);
    QFETCH(QString, text);
    CommonFun::setCurrentDateTimeForTest(now);
    QCOMPARE(CommonFun::getChatTimeText(stampText), text);
}

void TestCommonFunTimeTexts::timeRangeText_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("text");

    const QString start = QStringLiteral("2021-09-26 10:00:00");
    // An end on the same day shows its time alone; an end on a later day adds month and day, as in
    // the next row.
    QTest::newRow("same day") << start << QStringLiteral("2021-09-26 11:30:00") << QStringLiteral("2021-09-26 10:00-11:30");
    QTest::newRow("next day") << start << QStringLiteral("2021-09-27 09:00:00") << QStringLiteral("2021-09-26 10:00-09-27 09:00");
    // "-1" stands for no end, so the dash is left out too.
    QTest::newRow("no end") << start << QStringLiteral("-1") << QStringLiteral("2021-09-26 10:00");
    // An end on an earlier day is shown without its date, just like one on the same day.
    QTest::newRow("end before start") << start << QStringLiteral("2021-09-25 09:00:00") << QStringLiteral("2021-09-26 10:00-09:00");
    QTest::newRow("milliseconds") << QStringLiteral("2021-09-26 10:00:00.250") << QStringLiteral("2021-09-26 11:30:00.000")
                                  << QStringLiteral("2021-09-26 10:00-11:30");
    // A start without seconds does not parse, and without a start the whole text is empty.
    QTest::newRow("16-character start") << QStringLiteral("2021-09-26 10:00") << QStringLiteral("-1") << QString();
    // An end that does not parse leaves the dash with nothing after it, which sets it apart from
    // "-1".
    QTest::newRow("end does not parse") << start << QStringLiteral("tomorrow") << QStringLiteral("2021-09-26 10:00-");
}

void TestCommonFunTimeTexts::timeRangeText()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, text);
    QCOMPARE(CommonFun::getTimeRangeText(start, end), text);
}

void TestCommonFunTimeTexts::fileModifiedText()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/a.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    // The byte must reach the file before the time is set; a write still in the buffer would go
    // out on close and move the modification time to the present.
    QVERIFY(file.flush());
    const QDateTime modified = at(2019, 5, 3, 8, 5, 7);
    // setFileTime needs the file to be open, so close comes afterwards.
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(CommonFun::getFileModifiedText(path), modified.toString(Qt::TextDate));
    QCOMPARE(CommonFun::getFileModifiedText(dir.path() + QStringLiteral("/missing.txt")), QString());
}

void TestCommonFunTimeTexts::relativeTimeText_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("stampText");
    QTest::addColumn<QString>("text");

    // Up to 59 minutes the text counts minutes, even when the hour changes in between, as from
    // 10:50 to 11:10.
    QTest::newRow("59 minutes") << at(2020, 6, 15, 11, 29) << stamp(at(2020, 6, 15, 10, 30)) << QStringLiteral("59分钟前");
    QTest::newRow("61 minutes") << at(2020, 6, 15, 11, 31) << stamp(at(2020, 6, 15, 10, 30)) << QStringLiteral("1小时前");
    QTest::newRow("across the hour") << at(2020, 6, 15, 11, 10) << stamp(at(2020, 6, 15, 10, 50)) << QStringLiteral("20分钟前");
    QTest::newRow("same hour") << at(2020, 6, 15, 10, 5) << stamp(at(2020, 6, 15, 10, 0)) << QStringLiteral("5分钟前");
    // Seconds are dropped on both sides before subtracting, so one real second between 10:00:59
    // and 10:01:00 counts as a minute.
    QTest::newRow("seconds ignored, next minute") << at(2020, 6, 15, 10, 1, 0) << stamp(at(2020, 6, 15, 10, 0, 59))
                                                  << QStringLiteral("1分钟前");
    // The difference in whole minutes is 0 here, and the text shows at least 1.
    QTest::newRow("seconds ignored, same minute") << at(2020, 6, 15, 10, 0, 59) << stamp(at(2020, 6, 15, 10, 0, 0))
                                                  << QStringLiteral("1分钟前");
    QTest::newRow("hours") << at(2020, 6, 15, 11, 30) << stamp(at(2020, 6, 15, 8, 0)) << QStringLiteral("3小时前");
    // The hour numbers are subtracted and minutes are ignored: 23:30 to 01:00 is an hour and a
    // half, but 25 - 23 gives 2. The same rule turns 08:00 to 11:30 into 3.
    QTest::newRow("late yesterday") << at(2020, 6, 15, 1, 0) << stamp(at(2020, 6, 14, 23, 30)) << QStringLiteral("2小时前");
    // These times are 46 hours apart on neighbouring dates, so the text changes from hours to the
    // word for the day.
    QTest::newRow("early yesterday") << at(2020, 6, 15, 23, 0) << stamp(at(2020, 6, 14, 1, 0)) << QStringLiteral("yesterday");
    QTest::newRow("the day before") << at(2020, 6, 15, 12, 0) << stamp(at(2020, 6, 13, 12, 0))
                                    << QStringLiteral("thedaybeforeyesterday");
    QTest::newRow("three days") << at(2020, 6, 15, 12, 0) << stamp(at(2020, 6, 12, 12, 0)) << QStringLiteral("3天前");
    QTest::newRow("New Year, yesterday") << at(2020, 1, 1, 12, 0) << stamp(at(2019, 12, 31, 10, 0)) << QStringLiteral("yesterday");
    QTest::newRow("New Year, hours") << at(2020, 1, 1, 1, 0) << stamp(at(2019, 12, 31, 23, 0)) << QStringLiteral("2小时前");
    // Years are the difference of the year numbers, 2020 - 2019 = 1, although 730 days lie between
    // the dates.
    QTest::newRow("first of last year to last of this") << at(2020, 12, 31, 12, 0) << stamp(at(2019, 1, 1, 12, 0))
                                                        << QStringLiteral("1年前");
    // A different year number is not enough for the year text: 300 days are still given in days,
    // while the 365 days of the next row give a year.
    QTest::newRow("300 days across a year") << at(2020, 6, 15, 12, 0) << stamp(at(2020, 6, 15, 12, 0).addDays(-300))
                                            << QStringLiteral("300天前");
    QTest::newRow("365 days across a year") << at(2020, 6, 15, 12, 0) << stamp(at(2019, 6, 16, 12, 0)) << QStringLiteral("1年前");
    // Less than two full years, but 2020 - 2018 = 2.
    QTest::newRow("two years") << at(2020, 6, 15, 12, 0) << stamp(at(2018, 12, 31, 12, 0)) << QStringLiteral("2年前");
    // A time later in the same hour gives a negative minute count, which is raised to 1. Hours and
    // days in the future keep their minus sign, as the next two rows show.
    QTest::newRow("later this hour") << at(2020, 6, 15, 10, 0) << stamp(at(2020, 6, 15, 10, 30)) << QStringLiteral("1分钟前");
    QTest::newRow("later by hours") << at(2020, 6, 15, 10, 0) << stamp(at(2020, 6, 15, 13, 0)) << QStringLiteral("-3小时前");
    QTest::newRow("tomorrow") << at(2020, 6, 15, 10, 0) << stamp(at(2020, 6, 16, 10, 0)) << QStringLiteral("-1天前");
    const QDateTime now = at(2020, 6, 15, 12, 0);
    // Empty or non-numeric text reads as 0, the epoch. Its local year is 1969 or 1970 depending on
    // the time zone, so the expected count of 51 or 50 years is computed.
    const QString sinceEpoch =
        QString::number(2020 - QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime).date().year()) + QStringLiteral("年前");
    QTest::newRow("empty") << now << QString() << sinceEpoch;
    QTest::newRow("not a number") << now << QStringLiteral("x1") << sinceEpoch;
}

void TestCommonFunTimeTexts::relativeTimeText()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, stampText);
    QFETCH(QString, text);
    CommonFun::setCurrentDateTimeForTest(now);
    QCOMPARE(CommonFun::getRelativeTimeText(stampText), text);
}

void TestCommonFunTimeTexts::transferRate_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("rate");

    const qint64 max = std::numeric_limits<qint64>::max();
    // A start of 0 means that no start time is known, and the rate is 0 instead of an average
    // since the epoch.
    QTest::newRow("start 0") << qint64(0) << qint64(1000) << qint64(5000) << qint64(0);
    QTest::newRow("end equals start") << qint64(1000) << qint64(1000) << qint64(5000) << qint64(0);
    QTest::newRow("end before start") << qint64(2000) << qint64(1000) << qint64(5000) << qint64(0);
    // The times are milliseconds and the rate is per second: 1048576 * 1000 / 500 = 2097152.
    QTest::newRow("1 MB in 500 ms") << qint64(1000) << qint64(1500) << qint64(1048576) << qint64(2097152);
    QTest::newRow("truncated") << qint64(1000) << qint64(4000) << qint64(1000) << qint64(333);
    // The cap is 15 * 1048576 = 15728640 bytes per second.
    QTest::newRow("capped at 15 MB/s") << qint64(1000) << qint64(2000) << qint64(20 * 1048576) << qint64(15728640);
    // Multiplying this count by 1000 before dividing would overflow qint64; the expected result is
    // the cap.
    QTest::newRow("huge count, no overflow") << qint64(1) << qint64(2) << max << qint64(15728640);
    // Here end - start itself does not fit into qint64. One byte over that span truncates to 0.
    QTest::newRow("huge span, no overflow") << -max << max << qint64(1) << qint64(0);
    // 2^60 bytes in 2^50 ms are 1024 bytes per ms, or 1024000 per second. The product 2^60 * 1000
    // exceeds qint64 although the rate is below the cap, so the exact value must come out. The
    // times begin at 1 because a start of 0 would give 0.
    QTest::newRow("huge count over a long time") << qint64(1) << (qint64(1) + (qint64(1) << 50)) << (qint64(1) << 60)
                                                 << qint64(1024000);
}

void TestCommonFunTimeTexts::transferRate()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(qint64, bytes);
    QFETCH(qint64, rate);
    QCOMPARE(CommonFun::getTransferRate(start, end, bytes), rate);
}

void TestCommonFunTimeTexts::transferRateText_data()
{
    QTest::addColumn<qint64>("bytesPerSecond");
    QTest::addColumn<QString>("text");

    // From 1048576 on the unit is MB and from 1024 on KB, each with one decimal: 1572864 / 1048576
    // = 1.5. Smaller rates are whole bytes, so 1023 stays "1023B/S".
    QTest::newRow("1.5 MB") << qint64(1572864) << QStringLiteral("1.5MB/S");
    QTest::newRow("1.5 KB") << qint64(1536) << QStringLiteral("1.5KB/S");
    QTest::newRow("512 B") << qint64(512) << QStringLiteral("512B/S");
    QTest::newRow("1023 B") << qint64(1023) << QStringLiteral("1023B/S");
    QTest::newRow("exactly 1 MB") << qint64(1048576) << QStringLiteral("1.0MB/S");
    // The text goes through the same cap as getTransferRate.
    QTest::newRow("20 MB capped") << qint64(20 * 1048576) << QStringLiteral("15.0MB/S");
    QTest::newRow("nothing") << qint64(0) << QStringLiteral("0B/S");
}

void TestCommonFunTimeTexts::transferRateText()
{
    QFETCH(qint64, bytesPerSecond);
    QFETCH(QString, text);
    // Over one second the rate is the byte count itself.
    QCOMPARE(CommonFun::getTransferRateText(5000, 6000, bytesPerSecond), text);
    // With a start of 0 the rate is 0 whatever the byte count, so each row must give the same text
    // here.
    QCOMPARE(CommonFun::getTransferRateText(0, 6000, bytesPerSecond), QStringLiteral("0B/S"));
}

// One stored time feeds three functions, so the columns show where they differ: the short text
// drops the time for past days, the day text names the day even for today, and the third text
// leaves today's name out.
void TestCommonFunTimeTexts::storedTimeTexts_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("dayText");
    QTest::addColumn<QString>("text");

    const QDateTime now = at(2019, 5, 3, 12, 0);
    QTest::newRow("today") << now << QStringLiteral("2019-05-03 08:05:00") << QStringLiteral("08:05")
                           << QStringLiteral("lgToday 08:05") << QStringLiteral("08:05");
    QTest::newRow("yesterday, milliseconds") << now << QStringLiteral("2019-05-02 23:59:59.123") << QStringLiteral("yesterday")
                                             << QStringLiteral("yesterday 23:59") << QStringLiteral("yesterday 23:59");
    QTest::newRow("the day before") << now << QStringLiteral("2019-05-01 07:00:00") << QStringLiteral("thedaybeforeyesterday")
                                    << QStringLiteral("thedaybeforeyesterday 07:00") << QStringLiteral("thedaybeforeyesterday 07:00");
    QTest::newRow("earlier this year") << now << QStringLiteral("2019-04-20 07:00:00") << QStringLiteral("04-20")
                                       << QStringLiteral("04-20 07:00") << QStringLiteral("04-20 07:00");
    // Only the day text names tomorrow. The other two show just the time for a later day in the
    // same year, as the row a week ahead confirms.
    QTest::newRow("tomorrow") << now << QStringLiteral("2019-05-04 10:00:00") << QStringLiteral("10:00")
                              << QStringLiteral("明天 10:00") << QStringLiteral("10:00");
    QTest::newRow("a week ahead") << now << QStringLiteral("2019-05-10 10:00:00") << QStringLiteral("10:00")
                                  << QStringLiteral("05-10 10:00") << QStringLiteral("10:00");
    QTest::newRow("last year") << now << QStringLiteral("2018-05-03 08:05:00") << QStringLiteral("2018-05-03")
                               << QStringLiteral("2018-05-03 08:05") << QStringLiteral("2018-05-03 08:05");
    QTest::newRow("next year") << now << QStringLiteral("2020-01-01 09:00:00") << QStringLiteral("2020-01-01")
                               << QStringLiteral("2020-01-01 09:00") << QStringLiteral("2020-01-01 09:00");
    // As in the chat texts, a different year takes precedence over "yesterday".
    QTest::newRow("yesterday across New Year") << at(2020, 1, 1, 12, 0) << QStringLiteral("2019-12-31 20:00:00")
                                               << QStringLiteral("2019-12-31") << QStringLiteral("2019-12-31 20:00")
                                               << QStringLiteral("2019-12-31 20:00");
    // Without seconds the text does not parse. The short text is then empty, while the other two
    // still contain the space that joins day and time; callers cannot detect this with isEmpty.
    QTest::newRow("16 characters") << now << QStringLiteral("2019-05-03 08:05") << QString() << QStringLiteral(" ")
                                   << QStringLiteral(" ");
    QTest::newRow("empty") << now << QString() << QString() << QStringLiteral(" ") << QStringLiteral(" ");
}

void TestCommonFunTimeTexts::storedTimeTexts()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, stored);
    QFETCH(QString, shortText);
    QFETCH(QString, dayText);
    QFETCH(QString, text);
    // All three calls in a row see the same fixed time, so a change of day between them cannot
    // upset the comparison.
    CommonFun::setCurrentDateTimeForTest(now);
    QCOMPARE(CommonFun::getStoredTimeShortText(stored), shortText);
    QCOMPARE(CommonFun::getStoredTimeDayText(stored), dayText);
    QCOMPARE(CommonFun::getStoredTimeText(stored), text);
}

void TestCommonFunTimeTexts::durationText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");

    // 3725 = 3600 + 2 * 60 + 5. The minute is written "分" when seconds follow and "分钟" when it
    // ends the text, as for 120 and 3660.
    QTest::newRow("3725") << qint64(3725) << QStringLiteral("1小时2分5秒");
    QTest::newRow("120") << qint64(120) << QStringLiteral("2分钟");
    QTest::newRow("59") << qint64(59) << QStringLiteral("59秒");
    QTest::newRow("3600") << qint64(3600) << QStringLiteral("1小时");
    QTest::newRow("3660") << qint64(3660) << QStringLiteral("1小时1分钟");
    // Units that are zero are left out, also in the middle: there are no minutes between the hour
    // and the second.
    QTest::newRow("3601") << qint64(3601) << QStringLiteral("1小时1秒");
    QTest::newRow("61") << qint64(61) << QStringLiteral("1分1秒");
    // With all units zero nothing is left to write, so the text is empty; negative durations give
    // empty text as well.
    QTest::newRow("0") << qint64(0) << QString();
    QTest::newRow("negative") << qint64(-3725) << QString();
}

void TestCommonFunTimeTexts::durationText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(CommonFun::getDurationText(seconds), text);
}

FRIENDMGR_TEST_MAIN(TestCommonFunTimeTexts)
#include "tst_commonfuntimetexts.moc"
