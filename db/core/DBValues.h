#pragma once
// How the table classes write values: a text is never bound as NULL (a null
// QString becomes ''), so filters on = '' find every empty value; a flag is
// written as the number 1 or 0; a NULL column reads as the empty text.

#include <QString>
#include <QVariant>

class DBValues
{
public:
    static QString text(const QString &value) { return value.isNull() ? QStringLiteral("") : value; }
    static int flag(bool value) { return value ? 1 : 0; }
    // A column's value as text; NULL gives the empty text, not a null one.
    static QString columnText(const QVariant &value)
    {
        const QString text = value.toString();
        return text.isNull() ? QStringLiteral("") : text;
    }

private:
    DBValues() = delete;
};
