#pragma once
// The session database "sessionManager.db": read, delete and sequence marks
// per session, unread sessions, session settings, session groups and the
// last-sync times. Opens and closes the file, creates and migrates its six
// tables, takes over the older rows of "basicInfo.db" once when the file is
// new, and hands out the connections of DBSession, DBSessionSetting,
// DBSessionGroup, DBUnreadSession and DBLastTime. Static operations only.

#include <QSqlDatabase>
#include <QString>

#include "db/core/DBUserFile.h"

class DBSessionManager : public DBUserFile<DBSessionManager>
{
public:

    // Opens root/userFolder/"sessionManager.db" (root empty: the files root),
    // creating folder and file when missing; a new file takes over the rows of
    // "basicInfo.db" beside it. The file already open is reused (a copy left
    // unfinished is retried). False for a folder name that is not a plain
    // name, or when the file cannot be made or opened.
    static bool openDataBase(const QString &userFolder, const QString &rootPath);
    // True while the host points to the open session file.
    static bool isOpen();
    // The first row of last_time that the basic-info schema seeds: written at
    // once while the file is open; otherwise the failure is logged and the
    // next open of the file writes the row.
    static void seedLastTimeFromBasicInfo();

    // The calling thread's pooled connection; invalid when the pool gives none.
    static QSqlDatabase getWriteDB();

    static void createTables();
    static void createLastTimeTable();
    static void createMessageUnreadSessionTable();
    static void createMessageSessionTable();
    static void createSessionsInsideGroupTable();
    static void createSessionSettingTable();
    static void createSessionGroupsTable();

    // Copies the older session rows of that basic-info file, all or nothing;
    // true when they are in (or there was nothing to copy). Until it
    // succeeds the file records that the copy is still owed.
    static bool copyFromBasicInfo(const QString &basicInfoPath);

    // The file's main connection, for the open and the shared accessors.
    static DBMainConnection &mainConnection();
};
