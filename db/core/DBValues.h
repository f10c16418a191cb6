#pragma once
// How the table classes write values: a text is never bound as NULL (a null
// QString becomes ''), so filters on = '' find every empty value; a flag is
// written as the number 1 or 0.

#include <QString>

class DBValues
{
public:
    static QString text(const QString &value) { return value.isNull() ? QStringLiteral("") : value; }
    static int flag(bool value) { return value ? 1 : 0; }

private:
    DBValues() = delete;
};
