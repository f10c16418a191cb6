#pragma once
// The user's basic-info database "basicInfo.db": the connection getters that
// every table class of the file takes its connection from, the write probe of
// the basic-info worker, and the schema routine that creates the file's tables
// and brings older files up to date. Static operations only.

#include <QSqlDatabase>
#include <QString>

class DB
{
public:
    DB() = delete;

    // Opens root/strUserFolder/"basicInfo.db" (root empty: the received-files
    // root of the environment) as the host's basic-info connection, with the
    // pool and the basic-info worker; with bCreate the folder and file are made
    // when missing, the message-record file beside it is opened and the schema
    // routine runs, else only the saved-login table is checked. The file
    // already open is reused; another one open is closed first. False for a
    // missing folder or file without bCreate, a folder name that is not a plain
    // name, or a file that cannot be made or opened.
    static bool openDB(const QString &strUserFolder, const QString &strRootPath, bool bCreate);
    // Lets the workers finish what is queued, then closes the pooled
    // connections and the host's basic-info connection. Nothing when closed.
    static void closeDB();
    // Stops every worker after what is queued to it has run, closes the agent,
    // user-account, session, Duu, basic-info and message-record databases in
    // that order, then starts the workers again for the next open.
    static void closeAllDataBase();

    // The calling thread's pooled connection of the file; invalid while the
    // host has no pool or no basic-info path.
    static QSqlDatabase getWriteDB();
    // The host's main connection of the file when the calling thread opened it;
    // on any other thread that thread's pooled connection, since a connection
    // serves only its own thread. Invalid while the host points to none.
    static QSqlDatabase getReadDB();

    // True when the file accepts a write. Tries an insert inside a transaction
    // that is rolled back, so no row is left behind.
    static bool probeWrite();

    // Reads the names of the file's tables and their columns for the checks
    // below. Forgets what an earlier file held first.
    static void loadTableSchemas();
    static void clearTableSchemas();

    // Replaces every occurrence of oldText by newText in one column of every row.
    static bool replaceColumnText(QSqlDatabase db, const QString &table, const QString &column,
                                  const QString &oldText, const QString &newText);

    // The schema routine: creates what is missing, adds later columns, fills
    // NULLs, seeds new tables and moves the legacy file table. Runs on the
    // thread that owns the main connection, right after loadTableSchemas.
    static void createTable();

    // Its steps that do more than create a table.
    static void createLoginInfoTable();
    static void createLocalFriendTable();
    static void createVideoInfoTable();
    static void createServiceNumberTables();
    static void createUncloseSessionTables();
    static void createMucRecordTable();
    static void createMucMembersTable();
    static void createRoomNoticeTable();
    static void createChannelTable();
    static void createWorkgroupTable();
    static void createDingMsgTables();
    static void createLocalFileInfoTable();
    static void createApplicationInfoTable();
    static void createMyDeskRecommendTable();

    // The create step (and seed) of one table the routine creates plainly,
    // by its name; false for a name that is not such a table.
    static bool createPlainTable(const QString &tableName);

    // Tables that nothing reads or writes; not part of the routine.
    static void createApplicationRecommendTable();
    static void createApplicationRoleRelationTable();
    static void createApplicationRoleVersionTable();
};

// Checks on the file of DB::getReadDB. With loaded schemas the table and
// column checks answer from them; else they ask the file. Names compare whole
// and, as in SQLite, without regard to the case of ASCII letters.
bool tableExists(const QString &tableName);
bool columnExists(const QString &tableName, const QString &columnName);
// The index named tableName + suffix on that table.
bool indexExists(const QString &tableName, const QString &indexSuffix);
