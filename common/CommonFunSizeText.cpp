// CommonFun: byte counts, file URLs, the interface language, ini values and
// short texts, and the process-wide sequence counter.
#include "common/CommonFun.h"

#include "env/EnvironmentPaths.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QSettings>
#include <QVariant>

#include <atomic>
#include <cmath>
#include <limits>

namespace {
constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;
constexpr qint64 kGiB = 1024 * kMiB;
constexpr int kElideWidth = 8;

// Shared by nextSequenceText and nextImpcId: every call takes one value.
std::atomic<quint64> g_sequenceCounter{0};
}

QString CommonFun::formatFileSize(qint64 bytes)
{
    if (bytes / kGiB >= 1)
        return QString::number(std::ldexp(double(bytes), -30), 'g', 3) + QStringLiteral("GB");
    if (bytes / kMiB >= 1) {
        const double mib = std::ldexp(double(bytes), -20);
        if (qint64(mib) >= 999)
            return QStringLiteral("1GB");
        return QString::number(mib, 'g', 3) + QStringLiteral("MB");
    }
    if (bytes / kKiB >= 1) {
        const double kib = std::ldexp(double(bytes), -10);
        if (qint64(kib) >= 999)
            return QStringLiteral("1MB");
        return QString::number(kib, 'g', 3) + QStringLiteral("KB");
    }
    return QString::number(bytes) + QStringLiteral("B");
}

QString CommonFun::toFileUrl(const QString &path)
{
#ifndef Q_OS_WIN
    if (path.startsWith(QLatin1Char('/')))
        return QStringLiteral("file://") + path;
#endif
    return QStringLiteral("file:///") + path;
}

QString CommonFun::getLanguageSetting()
{
    const QString stored =
        readIniValue(getNewIMInfoIniPath(), QStringLiteral("/languageSetting/language"), QVariant()).toString();
    if (!stored.isEmpty())
        return stored;
    const QLocale locale = QLocale::system();
    return languageCodeForLocale(locale.language(), locale.country());
}

QVariant CommonFun::readIniValue(const QString &iniPath, const QString &key, const QVariant &defaultValue)
{
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(key, defaultValue);
}

QString CommonFun::escapeLessThan(QString text)
{
    return text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
}

QString CommonFun::elideByDisplayWidth(const QString &text)
{
    const QString prefix = leftByDisplayWidth(text, kElideWidth);
    return prefix.size() < text.size() ? prefix + QStringLiteral("...") : prefix;
}

QString CommonFun::nextSequenceText()
{
    return QString::number(g_sequenceCounter.fetch_add(1, std::memory_order_relaxed));
}

qint64 CommonFun::getRandomNumber(qint64 bound)
{
    if (bound <= 0)
        return 0;
    // Values below 2^64 mod bound are drawn again, so that none is favoured.
    const quint64 range = quint64(bound);
    const quint64 skipped = (std::numeric_limits<quint64>::max() - range + 1) % range;
    quint64 value = 0;
    do
        value = QRandomGenerator::global()->generate64();
    while (value < skipped);
    return qint64(value % range);
}
