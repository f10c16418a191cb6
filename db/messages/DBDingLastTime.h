#pragma once
// The last time recorded for the Ding notices: one row, key "all_dingsession",
// in the table "dingmsglasttime" of "basicInfo.db". The basic-info worker
// updates it; the schema routine seeds it with the time of all sessions.
// Static operations only.

#include <QString>

class DBDingLastTime
{
public:
    DBDingLastTime() = delete;

    // The seed: a row stored already stays as it is (the insert fails, logged).
    static void saveLastTime(const QString &strLastTime);
    // Stores the time, inserting the row when it is missing.
    static void updateLastTime(const QString &strLastTime);
    // "-1" when there is no row or no time.
    static QString getLastTime();
};
