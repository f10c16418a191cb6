#include "common/CommonFun.h"

#include <QRandomGenerator>

namespace {
// The characters a file name may not hold, separated by commas.
const QString kForbiddenFileNameChars = QStringLiteral("\\,/,:,*,?,\",<,>,|");
const bool kDefaultOnFlag = true;
const QString kRandomAlphabet = QStringLiteral("zxcvbnmlkjhgfdsaqwertyuiopQWERTYUIOPASDFGHJKLZXCVBNM1234567890");

QString twoDigits(quint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Earlier year, or earlier day in the same year: -1; later: 1; same day: 0.
int compareDays(const QDate &reference, const QDate &date)
{
    if (date.year() != reference.year())
        return date.year() < reference.year() ? -1 : 1;
    const qint64 days = reference.daysTo(date);
    return days < 0 ? -1 : (days > 0 ? 1 : 0);
}
}

QString CommonFun::sqlQuote(QString text)
{
    text.remove(QChar(0));
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString CommonFun::quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.remove(QChar(0));
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CommonFun::escapeLikePattern(const QString &text, QChar escape)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == escape)
            escaped += escape;
        escaped += c;
    }
    return escaped;
}

QString CommonFun::doubleQuoteIfNotEmpty(const QString &text)
{
    if (text.isEmpty())
        return QString();
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString CommonFun::zeroPad(int number)
{
    const QString text = QString::number(number, 10);
    switch (text.size()) {
    case 1:
        return QStringLiteral("000") + text;
    case 2:
        return QStringLiteral("00") + text;
    case 3:
        return QStringLiteral("0") + text;
    default:
        return text;
    }
}

QString CommonFun::getDurationClockText(qint64 seconds)
{
    const quint64 total = seconds < 0 ? 0 - quint64(seconds) : quint64(seconds);
    const quint64 hours = total / 3600;
    const quint64 rest = total - hours * 3600;
    const quint64 minutes = rest / 60;
    const quint64 secs = rest - minutes * 60;
    QString text;
    if (seconds < 0)
        text = QStringLiteral("-");
    if (hours > 0)
        text += twoDigits(hours) + QLatin1Char(':');
    return text + twoDigits(minutes) + QLatin1Char(':') + twoDigits(secs);
}

QString CommonFun::toValidFileName(QString name)
{
    const QStringList forbidden = kForbiddenFileNameChars.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
    const QString original = name;
    for (const QString &c : forbidden) {
        if (original.contains(c))
            name.replace(c, QStringLiteral("_"));
    }
    return name;
}

bool CommonFun::containsAsciiLetter(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            return true;
    }
    return false;
}

bool CommonFun::isSearchTextLongEnough(const QString &text, int minChineseLength)
{
    if (text.isEmpty())
        return false;
    bool allDigits = true;
    bool allChinese = true;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < '0' || u > '9')
            allDigits = false;
        if (u < 0x4E00 || u > 0x9FA5)
            allChinese = false;
    }
    if (allDigits)
        return text.size() >= 4;
    if (allChinese)
        return text.size() >= minChineseLength;
    return text.size() >= 2;
}

bool CommonFun::isGroupCompanyCode(const QString &companyCode)
{
    const QString code = companyCode.toLower();
    return code == QLatin1String("zm") || code == QLatin1String("zmva") || code == QLatin1String("zmvb")
        || code == QLatin1String("zmvc");
}

bool CommonFun::isVersionLower(const QString &version, const QString &other)
{
    const QStringList parts = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList otherParts = other.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (int i = 0; i < parts.size() && i < otherParts.size(); ++i) {
        const int a = parts.at(i).toInt(nullptr, 10);
        const int b = otherParts.at(i).toInt(nullptr, 10);
        if (a < b)
            return true;
        if (a != b)
            return false;
    }
    return false;
}

bool CommonFun::listContains(QString list, QString separator, QString item)
{
    list = list.trimmed();
    item = item.trimmed();
    if (list.isEmpty() || item.isEmpty())
        return false;
    const QStringList parts = list.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.isEmpty())
        return item == list;
    return parts.contains(item, Qt::CaseSensitive);
}

bool CommonFun::isDateOnOrBefore(QDate reference, QDate date, bool excludeSameDay)
{
    const int order = compareDays(reference, date);
    if (order != 0)
        return order < 0;
    return !excludeSameDay;
}

bool CommonFun::isDateTimeOnOrBefore(QDateTime reference, QDateTime dateTime)
{
    const int order = compareDays(reference.date(), dateTime.date());
    if (order != 0)
        return order < 0;
    return reference.time().secsTo(dateTime.time()) <= 0;
}

QString CommonFun::randomString(int length)
{
    QString text;
    if (length <= 0)
        return text;
    text.reserve(length);
    QRandomGenerator *generator = QRandomGenerator::global();
    for (int i = 0; i < length; ++i)
        text += kRandomAlphabet.at(int(generator->bounded(quint32(kRandomAlphabet.size()))));
    return text;
}

QStringList CommonFun::getImageSuffixList()
{
    return {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
            QStringLiteral("gif")};
}

bool CommonFun::getDefaultOnFlag()
{
    return kDefaultOnFlag;
}

QString CommonFun::fillMarkers(const QString &pattern, const QStringList &values)
{
    QString out;
    out.reserve(pattern.size() + 32);
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const int n = pattern.at(i + 1).digitValue();
            if (n >= 1 && n <= values.size()) {
                out += values.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
