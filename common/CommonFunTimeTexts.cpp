// CommonFun: the time texts of the views: chat time labels, time ranges, file
// times, relative times, stored-time labels and durations, and transfer
// rates. "Now" always comes from currentDateTime.
#include "common/CommonFun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <limits>

namespace {
const QString kClockFormat = QStringLiteral("hh:mm");
const QString kDayFormat = QStringLiteral("MM-dd hh:mm");
const QString kFullFormat = QStringLiteral("yyyy-MM-dd hh:mm");

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kMonthDayFormat = QStringLiteral("MM-dd");
constexpr qint64 kMaxTransferRate = 15 * 1024 * 1024;

// A stored time text: the length alone chooses the format.
QDateTime parseStoredTime(const QString &text)
{
    return QDateTime::fromString(text, text.size() == 19 ? QStringLiteral("yyyy-MM-dd hh:mm:ss")
                                                         : QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

// A decimal millisecond time stamp as local time; a text that does not
// parse counts as 0.
QDateTime localTimeOfStamp(const QString &msecsSinceEpoch)
{
    bool ok = false;
    const qint64 msecs = msecsSinceEpoch.toLongLong(&ok);
    return QDateTime::fromMSecsSinceEpoch(ok ? msecs : 0, Qt::LocalTime);
}

QString yesterdayWord()
{
    return QCoreApplication::translate("QObject", "yesterday");
}

QString dayBeforeYesterdayWord()
{
    return QCoreApplication::translate("QObject", "thedaybeforeyesterday");
}
}

QString CommonFun::getChatTimeText(QString msecsSinceEpoch)
{
    const QDateTime time = localTimeOfStamp(msecsSinceEpoch);
    const QDateTime now = currentDateTime();
    if (time.date().year() != now.date().year())
        return time.toString(kFullFormat);

    switch (time.date().daysTo(now.date())) {
    case 0:
        return time.toString(kClockFormat);
    case 1:
        return yesterdayWord() + time.toString(kClockFormat);
    case 2:
        return dayBeforeYesterdayWord() + time.toString(kClockFormat);
    default:
        return time.toString(kDayFormat);
    }
}

QString CommonFun::getTimeRangeText(QString startTime, QString endTime)
{
    const QDateTime start = parseStoredTime(startTime);
    QString text = start.toString(kFullFormat);
    if (endTime == QLatin1String("-1"))
        return text;
    const QDateTime end = parseStoredTime(endTime);
    text += QLatin1Char('-');
    text += start.date().daysTo(end.date()) > 0 ? end.toString(kDayFormat) : end.toString(kClockFormat);
    return text;
}

QString CommonFun::getFileModifiedText(const QString &filePath)
{
    return QFileInfo(filePath).lastModified().toString(Qt::TextDate);
}

QString CommonFun::getRelativeTimeText(QString msecsSinceEpoch)
{
    const QDateTime time = localTimeOfStamp(msecsSinceEpoch);
    const QDateTime now = currentDateTime();
    const int years = now.date().year() - time.date().year();
    const qint64 days = time.date().daysTo(now.date());

    if (years != 0 && !(years == 1 && days < 365))
        return QString::number(years) + QStringLiteral("年前");

    if (days == 0) {
        const int hours = now.time().hour() - time.time().hour();
        if (hours == 0) {
            const int minutes = now.time().minute() - time.time().minute();
            return minutes > 0 ? QString::number(minutes) + QStringLiteral("分钟前") : QStringLiteral("1分钟前");
        }
        if (hours == 1) {
            if (time.time().minute() > now.time().minute())
                return QString::number(now.time().minute() - time.time().minute() + 60) + QStringLiteral("分钟前");
            return QStringLiteral("1小时前");
        }
        return QString::number(hours) + QStringLiteral("小时前");
    }
    if (days == 1) {
        if (time.time().hour() > now.time().hour())
            return QString::number(now.time().hour() - time.time().hour() + 24) + QStringLiteral("小时前");
        return yesterdayWord();
    }
    if (days == 2)
        return dayBeforeYesterdayWord();
    return QString::number(days) + QStringLiteral("天前");
}

qint64 CommonFun::getTransferRate(qint64 startMsecs, qint64 endMsecs, qint64 bytes)
{
    if (endMsecs <= startMsecs || startMsecs == 0)
        return 0;
    // The span can exceed the signed range when the times lie far apart.
    const quint64 span = quint64(endMsecs) - quint64(startMsecs);
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 1000;
    qint64 rate = 0;
    if (span <= quint64(std::numeric_limits<qint64>::max()) && bytes <= kLimit && bytes >= -kLimit) {
        rate = bytes * 1000 / qint64(span);
    } else {
        const long double exact = static_cast<long double>(bytes) * 1000.0L / static_cast<long double>(span);
        rate = exact >= static_cast<long double>(kMaxTransferRate) ? kMaxTransferRate
               : exact <= static_cast<long double>(std::numeric_limits<qint64>::min())
                   ? std::numeric_limits<qint64>::min()
                   : static_cast<qint64>(exact);
    }
    return rate > kMaxTransferRate ? kMaxTransferRate : rate;
}

QString CommonFun::getTransferRateText(qint64 startMsecs, qint64 endMsecs, qint64 bytes)
{
    const qint64 rate = getTransferRate(startMsecs, endMsecs, bytes);
    if (rate / (1024 * 1024) >= 1)
        return QString::number(double(float(rate) / float(1024 * 1024)), 'f', 1) + QStringLiteral("MB/S");
    if (rate / 1024 >= 1)
        return QString::number(double(float(rate) / 1024.0f), 'f', 1) + QStringLiteral("KB/S");
    return QString::number(double(rate), 'g', 6) + QStringLiteral("B/S");
}

QString CommonFun::getStoredTimeShortText(QString storedTime)
{
    const QDateTime time = parseStoredTime(storedTime);
    const QDate today = currentDateTime().date();
    if (!time.isValid() || time.date().year() != today.year())
        return time.toString(kDateFormat);
    const qint64 days = time.date().daysTo(today);
    if (days == 1)
        return yesterdayWord();
    if (days == 2)
        return dayBeforeYesterdayWord();
    if (days > 2)
        return time.toString(kMonthDayFormat);
    return time.toString(kClockFormat);
}

QString CommonFun::getStoredTimeDayText(QString storedTime)
{
    const QDateTime time = parseStoredTime(storedTime);
    const QDate today = currentDateTime().date();
    const QString clock = time.toString(kClockFormat);
    if (!time.isValid() || time.date().year() != today.year())
        return time.toString(kDateFormat) + QLatin1Char(' ') + clock;
    switch (time.date().daysTo(today)) {
    case 0:
        return QCoreApplication::translate("QObject", "lgToday") + QLatin1Char(' ') + clock;
    case -1:
        return QStringLiteral("明天 ") + clock;
    case 1:
        return yesterdayWord() + QLatin1Char(' ') + clock;
    case 2:
        return dayBeforeYesterdayWord() + QLatin1Char(' ') + clock;
    default:
        return time.toString(kMonthDayFormat) + QLatin1Char(' ') + clock;
    }
}

QString CommonFun::getStoredTimeText(QString storedTime)
{
    const QDateTime time = parseStoredTime(storedTime);
    const QDate today = currentDateTime().date();
    const QString clock = time.toString(kClockFormat);
    if (!time.isValid() || time.date().year() != today.year())
        return time.toString(kDateFormat) + QLatin1Char(' ') + clock;
    const qint64 days = time.date().daysTo(today);
    if (days == 1)
        return yesterdayWord() + QLatin1Char(' ') + clock;
    if (days == 2)
        return dayBeforeYesterdayWord() + QLatin1Char(' ') + clock;
    if (days < 2)
        return clock;
    return time.toString(kMonthDayFormat) + QLatin1Char(' ') + clock;
}

QString CommonFun::getDurationText(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const qint64 rest = seconds - hours * 3600;
    const qint64 minutes = rest / 60;
    const qint64 secs = rest - minutes * 60;

    QString text;
    if (hours > 0)
        text += QString::number(hours) + QStringLiteral("小时");
    if (minutes > 0)
        text += QString::number(minutes) + (secs >= 1 ? QStringLiteral("分") : QStringLiteral("分钟"));
    if (secs > 0)
        text += QString::number(secs) + QStringLiteral("秒");
    return text;
}
