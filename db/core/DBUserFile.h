#pragma once
// What a user database class shares with the others of its shape: the schema
// cache of its file, the close, the read connection and the schema checks.
// DBDuuInfo and DBSessionManager derive from it with themselves as File; File
// keeps the file's DBMainConnection and hands it out through its static
// mainConnection(). Static operations only.

#include <QSqlDatabase>
#include <QString>

#include "db/core/DBMainConnection.h"
#include "db/core/DBSchemaCache.h"

template <typename File>
class DBUserFile
{
public:
    DBUserFile() = delete;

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
