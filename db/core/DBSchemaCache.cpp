/*
 * Answers whether a table or column exists, from a map filled by one joined query or, while
 * nothing is loaded, from SQLite's own catalogue. load() replaces the map and the loaded flag
 * together, and refresh() replaces one table's entry after its schema changed. Keys and column
 * names are stored in lower case, and each lookup lowers its arguments to match. One mutex guards
 * map and flag; it is held around their use only, not while the file is queried.
 */
#include "db/core/DBSchemaCache.h"

#include <QMutexLocker>
#include <QSqlQuery>
#include <QVariant>

namespace {

bool firstValueIsTrue(QSqlQuery &query)
{
    // A statement that fails, gives no row, or gives NULL or 0 in its first column counts as
    // false, so callers cannot tell an error from an absence.
    return query.exec() && query.next() && query.value(0).toLongLong() != 0;
}

QStringList lowered(const QStringList &names)
{
    QStringList result;
    result.reserve(names.size());
    for (const QString &name : names)
        result.append(name.toLower());
    return result;
}

} // namespace

void DBSchemaCache::load(const QSqlDatabase &db)
{
    QMap<QString, QStringList> columns;
    QSqlQuery query(db);
    const bool read = query.exec(QStringLiteral("SELECT m.name, p.name FROM sqlite_master AS m "
                                                "JOIN pragma_table_info(m.name) AS p WHERE m.type = 'table'"));
    while (read && query.next())
        columns[query.value(0).toString().toLower()].append(query.value(1).toString().toLower());

    QMutexLocker locker(&m_lock);
    m_columns = columns;
    // After a failed read the flag stays false, so the checks query the file instead of taking
    // every table for missing.
    m_loaded = read;
}

void DBSchemaCache::clear()
{
    QMutexLocker locker(&m_lock);
    m_columns.clear();
    m_loaded = false;
}

bool DBSchemaCache::isLoaded() const
{
    QMutexLocker locker(&m_lock);
    return m_loaded;
}

bool DBSchemaCache::tableExists(const QSqlDatabase &db, const QString &table) const
{
    {
        QMutexLocker locker(&m_lock);
        if (m_loaded)
            return m_columns.contains(table.toLower());
    }
    return fileTableExists(db, table);
}

bool DBSchemaCache::columnExists(const QSqlDatabase &db, const QString &table, const QString &column) const
{
    {
        QMutexLocker locker(&m_lock);
        // An unknown table yields an empty list here, hence false.
        if (m_loaded)
            return m_columns.value(table.toLower()).contains(column.toLower());
    }
    return fileColumnExists(db, table, column);
}

void DBSchemaCache::refresh(const QSqlDatabase &db, const QString &table)
{
    if (!isLoaded())
        return;
    const QStringList columns = lowered(fileColumns(db, table));
    QMutexLocker locker(&m_lock);
    if (columns.isEmpty())
        m_columns.remove(table.toLower());
    else
        m_columns.insert(table.toLower(), columns);
}

bool DBSchemaCache::fileTableExists(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    query.addBindValue(table);
    return firstValueIsTrue(query);
}

bool DBSchemaCache::fileColumnExists(const QSqlDatabase &db, const QString &table, const QString &column)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"));
    query.addBindValue(table);
    query.addBindValue(column);
    return firstValueIsTrue(query);
}

QStringList DBSchemaCache::fileColumns(const QSqlDatabase &db, const QString &table)
{
    QStringList columns;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    query.addBindValue(table);
    if (query.exec()) {
        while (query.next())
            columns.append(query.value(0).toString());
    }
    return columns;
}

bool DBSchemaCache::indexExists(const QSqlDatabase &db, const QString &table, const QString &indexSuffix)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' "
                                 "AND tbl_name = ? COLLATE NOCASE AND name = ? COLLATE NOCASE"));
    query.addBindValue(table);
    query.addBindValue(table + indexSuffix);
    return firstValueIsTrue(query);
}
