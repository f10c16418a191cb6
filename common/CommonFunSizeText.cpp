// CommonFun: byte counts as short texts.
#include "common/CommonFun.h"

#include <cmath>

namespace {
constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;
constexpr qint64 kGiB = 1024 * kMiB;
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
