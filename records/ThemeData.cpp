#include "records/ThemeData.h"

ThemeData::ThemeData() = default;
ThemeData::ThemeData(const ThemeData &other) = default;
ThemeData &ThemeData::operator=(const ThemeData &other) = default;
ThemeData::~ThemeData() = default;

void ThemeData::assign(const ThemeData &other)
{
    *this = other;
}

bool ThemeData::isEmpty() const
{
    return themeName.isEmpty();
}
