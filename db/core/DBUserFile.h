#pragma once
// What a user database class shares with the others of its shape: the open
// of its file (which takes over older rows of "basicInfo.db" once), the
// schema cache, the close, the read connection and the schema checks.
// DBDuuInfo and DBSessionManager derive from it with themselves as File; File
// keeps the file's DBMainConnection (static mainConnection()) and makes its
// tables (static createTables()). Static operations only.

#include <QSqlDatabase>
#include <QString>

#include <functional>

#include "db/core/DBBasicInfoCopy.h"
#include "db/core/DBMainConnection.h"
#include "db/core/DBSchemaCache.h"

template <typename File>
class DBUserFile
{
public:
    DBUserFile() = delete;

    // What a file adds to the open.
    struct OpenSteps
    {
        const char *caller;
        QString fileName;
        // Makes the file's worker (one per database: an earlier one is kept).
        std::function<void()> startWorker;
        // Makes the copy from the basic-info file when one is owed.
        std::function<void(const QString &basicInfoPath)> copyIfPending;
        // Runs after the upkeep of a file opened now, with its path (may be empty).
        std::function<void(const QString &path)> afterUpkeep;
    };

    // Opens root/userFolder/fileName (root empty: the files root) through the
    // shared open of DBMainConnection: a file opened now gets its worker, its
    // tables and migrations and the owed copy; the file already open only the
    // owed copy. False for a folder name that is not a plain name, or when
    // the file cannot be made or opened.
    static bool openUserFile(const QString &userFolder, const QString &rootPath, const OpenSteps &own)
    {
        DBMainConnection::FileSteps steps(own.caller);
        const QString path = DBMainConnection::userFilePath(rootPath, userFolder, own.fileName, steps.caller);
        if (path.isEmpty())
            return false;
        const QString basicInfoPath = DBBasicInfoCopy::basicInfoPathBeside(path);
        steps.prepareOpened = [&](bool created) {
            own.startWorker();
            DBBasicInfoCopy::markPendingWhenNew(getReadDB(), created, basicInfoPath);
            loadTableSchemas();
            File::createTables();
            own.copyIfPending(basicInfoPath);
            if (own.afterUpkeep)
                own.afterUpkeep(path);
            // The cache serves the upkeep only; later checks ask the file.
            schemaCache().clear();
            return true;
        };
        steps.prepareReused = [&] {
            own.copyIfPending(basicInfoPath);
            return true;
        };
        return File::mainConnection().openFile(path, steps);
    }

    static void closeDataBase()
    {
        File::mainConnection().close();
        schemaCache().clear();
    }

    // The host's main connection on the thread that opened it, else the
    // calling thread's pooled one; invalid while none is open.
    static QSqlDatabase getReadDB() { return File::mainConnection().readDB(); }

    // While the file opens, answered from the schema read at the open; later
    // straight from the file.
    static bool isExistTable(const QString &tableName)
    {
        return schemaCache().tableExists(getReadDB(), tableName);
    }
    static bool isExistColumn(const QString &tableName, const QString &columnName)
    {
        return schemaCache().columnExists(getReadDB(), tableName, columnName);
    }
    static bool isExistIndex(const QString &tableName, const QString &indexSuffix)
    {
        return DBSchemaCache::indexExists(getReadDB(), tableName, indexSuffix);
    }
    static void loadTableSchemas() { schemaCache().load(getReadDB()); }

    // The file's schema cache, one per File; the file's upkeep keeps it exact.
    static DBSchemaCache &schemaCache()
    {
        static DBSchemaCache *const cache = new DBSchemaCache;
        return *cache;
    }
};
