#pragma once
// The contacts a user follows, as one list text with the last-time text the
// callers keep beside it, in the table "myconcernjidlist" of "basicInfo.db",
// one row per user id. The basic-info worker updates it; the concern code reads it.

#include <QString>

class DBConcernJidList
{
public:
    DBConcernJidList() = delete;

    // The empty text when the user has no row.
    static QString getConcernJids(const QString &uid);
    // "0" when the user has no row or an empty time.
    static QString getLastTime(const QString &uid);

    // Each stores the user's time and list, inserting the user's row when it
    // is missing and rewriting it otherwise; an empty user id writes nothing.
    static void saveTimeAndJids(const QString &uid, const QString &strLastTime, const QString &strConcernJids);
    static void updateTimeAndJids(const QString &strMyJid, const QString &strLastTime, const QString &strConcernedJids);
};
