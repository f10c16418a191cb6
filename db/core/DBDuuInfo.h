#pragma once
// The Duu database "duuInfo.db": the Duu messages (notices their recipients
// acknowledge), the local paths of their files and the Duu sync version.
// Opens and closes the file, creates and migrates its tables, takes over the
// older Duu rows of "basicInfo.db" once when the file is new, and hands out
// the connection of DBDuuMsg and of the Duu version of DBLastTime. Static
// operations only.

#include <QSqlDatabase>
#include <QString>

#include "db/core/DBUserFile.h"

class DBDuuInfo : public DBUserFile<DBDuuInfo>
{
public:

    // Opens root/userFolder/"duuInfo.db" (root empty: the files root),
    // creating folder and file when missing; a new file takes over the Duu
    // rows of "basicInfo.db" beside it. The file already open is reused (a
    // copy left unfinished is retried). False for a folder name that is not a
    // plain name, or when the file cannot be made or opened.
    static bool openDataBase(const QString &userFolder, const QString &rootPath);

    // The same connection as getReadDB(): Duu writes run on the main one.
    static QSqlDatabase getWriteDB();

    static void createDuuTables();
    static void createLastTimeTable();
    static void createTables();

    // Copies the older Duu rows of that basic-info file, all or nothing; true
    // when they are in (or there was nothing to copy). Until it succeeds the
    // file records that the copy is still owed.
    static bool copyFromBasicInfo(const QString &basicInfoPath);

    // The file's main connection, for the open and the shared accessors.
    static DBMainConnection &mainConnection();
};
