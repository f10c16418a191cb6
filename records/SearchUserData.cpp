#include "records/SearchUserData.h"

#include "common/CommonFun.h"
#include "records/RecordImagePaths.h"

#include <QDate>
#include <QDateTime>

namespace {
const QString kBirthdayFormat = QStringLiteral("yyyy-M-d");
}

SearchUserData::SearchUserData() = default;

void SearchUserData::setBirthday(QString date)
{
    const QDateTime now = CommonFun::currentDateTime();
    const QDate parsed = date.isNull() || date.trimmed().isEmpty() ? QDate() : QDate::fromString(date, kBirthdayFormat);
    if (!parsed.isValid()) {
        birthday = now.date().toString(kBirthdayFormat);
        age = QStringLiteral("0");
        return;
    }
    birthday = parsed.toString(kBirthdayFormat);
    const int cy = now.toString(QStringLiteral("yyyy")).toInt();
    const int cm = now.toString(QStringLiteral("M")).toInt();
    const int cd = now.toString(QStringLiteral("d")).toInt();
    const int y = parsed.year();
    const int m = parsed.month();
    const int d = parsed.day();
    int years = 0;
    if (cy < y)
        years = 0;
    else if (cm > m || (cm == m && cd >= d))
        years = cy - y;
    else
        years = cy > y ? cy - y - 1 : 0;
    age = QString::number(years);
}

void SearchUserData::setHeadImagePath(const QString &photoName)
{
    const QString defaultHead = QString::fromLatin1(RecordImagePaths::kDefaultHead);
    headImagePath = !photoName.isEmpty() && photoName != defaultHead ? CommonFun::getHeadImagePath(photoName)
                                                                     : defaultHead;
}

void SearchResponseData::append(const SearchUserData &user)
{
    userList.append(user);
    ++userCount;
}
