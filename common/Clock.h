#pragma once
// The module's one reading of "now". Code that depends on the current date or
// time asks here, so that tests can fix the clock to a moment of their own.

#include <QDate>
#include <QDateTime>

class Clock
{
public:
    // The fixed moment when one is set, otherwise the system's local time.
    static QDateTime now();
    static QDate today();

    // For tests: every later now() answers this moment until clearFixedNow().
    static void setFixedNow(const QDateTime &moment);
    static void clearFixedNow();

private:
    Clock() = delete;
};
