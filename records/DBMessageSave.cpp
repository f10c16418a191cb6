#include "records/DBMessageSave.h"

DBMessageSave::DBMessageSave()
    : typeText6(QStringLiteral("1"))
    , burnFlag(QStringLiteral("F"))
{
}

DBMessageSave::DBMessageSave(const DBMessageSave &other) = default;
DBMessageSave &DBMessageSave::operator=(const DBMessageSave &other) = default;
DBMessageSave::~DBMessageSave() = default;
