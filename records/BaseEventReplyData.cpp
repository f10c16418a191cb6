/*
 * Turns a birthday text into a date and an age and keeps the two in step: both are set together or
 * both are cleared.
 */
#include "records/BaseEventReplyData.h"

#include "common/CommonFun.h"

BaseEventReplyData::BaseEventReplyData() = default;
BaseEventReplyData::BaseEventReplyData(const BaseEventReplyData &other) = default;
BaseEventReplyData &BaseEventReplyData::operator=(const BaseEventReplyData &other) = default;
BaseEventReplyData::~BaseEventReplyData() = default;

void BaseEventReplyData::setBirthday(const QString &text)
{
    const QDate date =
        text.trimmed().isEmpty() ? QDate() : QDate::fromString(text, QStringLiteral("yyyy-M-d"));
    if (!date.isValid()) {
        // An unknown birthday stays unknown rather than becoming today.
        birthday = QDate();
        age.clear();
        return;
    }
    birthday = date;
    age = QString::number(completedYears(date, CommonFun::currentDateTime().date()));
}

int BaseEventReplyData::completedYears(const QDate &birth, const QDate &day)
{
    if (!birth.isValid() || !day.isValid() || day.year() < birth.year())
        return 0;
    int years = day.year() - birth.year();
    // The year difference is one too high until month and day are reached: born 2000-05-20, on
    // 2024-05-19 it gives 24 and drops to 23.
    const bool birthdayReached =
        day.month() > birth.month() || (day.month() == birth.month() && day.day() >= birth.day());
    if (!birthdayReached)
        --years;
    // A birth date later in the same year gives -1 here, which becomes 0.
    return years < 0 ? 0 : years;
}
