#include "records/ApplicationJson.h"

#include "common/CommonFun.h"

#include <QStringList>
#include <QVector>

constexpr char ApplicationJson::kDefaultIcon[];

QString ApplicationJson::iconPath(const QString &icon)
{
    const QString defaultIcon = QString::fromLatin1(kDefaultIcon);
    if (!icon.isEmpty() && icon != defaultIcon)
        return CommonFun::getHeadImagePath(icon);
    return defaultIcon;
}

namespace {

// The version's numbers, or false when a part is not a whole number.
bool versionNumbers(const QString &text, QVector<qint64> *numbers)
{
    if (text.isEmpty())
        return false;
    for (const QString &part : text.split(QLatin1Char('.'))) {
        bool ok = false;
        const qint64 number = part.toLongLong(&ok, 10);
        if (!ok || number < 0)
            return false;
        numbers->append(number);
    }
    return true;
}

} // namespace

bool ApplicationJson::versionBefore(const QString &known, const QString &current)
{
    QVector<qint64> a;
    QVector<qint64> b;
    if (!versionNumbers(known, &a) || !versionNumbers(current, &b))
        return known < current;
    const int count = qMax(a.size(), b.size());
    for (int i = 0; i < count; ++i) {
        const qint64 x = i < a.size() ? a.at(i) : 0;
        const qint64 y = i < b.size() ? b.at(i) : 0;
        if (x != y)
            return x < y;
    }
    return false;
}
