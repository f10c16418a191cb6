#pragma once
// Named sync values, one row each, in the tables "last_time" of three files:
// the last time of all sessions and the session-setting time in
// "sessionManager.db", the group time and the black-list and favourite-room
// versions in "basicInfo.db", the Duu list version in "duuInfo.db". The
// database workers write them; the openers seed the session time. Static
// operations only.

#include <QString>
#include <QtGlobal>

class DBLastTime
{
public:
    DBLastTime() = delete;

    // The first row of all sessions, in "sessionManager.db" whichever opener
    // calls it; a row stored already stays as it is (the insert fails, logged).
    static void saveLastTime(const QString &strLastTime);
    // Stores the time of all sessions, inserting the row when it is missing.
    static void updateLastTime(const QString &strLastTime);
    // "-1" when there is no row or no time.
    static QString getLastTime();

    static void updateLatestSessionSettingTime(const QString &strLatestTime);
    static bool isLatestSessionSettingTimeExist();
    static QString getLatestSessionSettingTime();

    static void updateLatestGroupTime(const QString &strLatestTime);
    static bool isLatestGroupTimeExist();
    static QString getLatestGroupTime();

    // Versions read back as 0 when missing or not a whole number.
    static void saveMyBlackListVersion(qint64 nVersion);
    static qint64 getMyBlackListVersion();
    static void saveMyFavRoomsVersion(qint64 nVersion);
    static qint64 getMyFavRoomsVersion();
    static void saveMyDuuMsgVersion(qint64 nVersion);
    static qint64 getMyDuuMsgVersion();
};
