/*
 * Chooses the basic-info connection that suits the calling thread, tests whether the file takes
 * writes, and answers whether tables, columns and indexes exist. loadTableSchemas copies table and
 * column names into a map shared by all threads under a mutex. While that map has entries,
 * tableExists and columnExists answer from it alone, so a later schema change stays unseen until
 * the next load or clear. With an empty map they query the file.
 */
#include "db/core/DB.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DBConnectPool.h"
#include "plugin/HostContext.h"

namespace {

const QString kProbeTable = QStringLiteral("latestfriendnew");
const QString kProbeJid = QStringLiteral("checkid");

// SQLite's result code of a constraint violation, and its extended forms.
constexpr int kSqliteConstraint = 19;

// Table name (lower case) to its column names (lower case), of the file that
// loadTableSchemas read last.
struct SchemaCache
{
    // Guards columns. An empty map means that nothing is loaded, not that the file has no tables.
    QMutex lock;
    QMap<QString, QStringList> columns;
};

SchemaCache &schemaCache()
{
    static SchemaCache *const cache = new SchemaCache;
    return *cache;
}

bool isConstraintViolation(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // The low byte of an extended code is its primary code: 2067, a unique violation, is 8 * 256 +
    // 19 and so gives 19. An error without a numeric code is not counted as a constraint
    // violation.
    return ok && (code & 0xff) == kSqliteConstraint;
}

// True when the statement gives a first row whose first value is not 0.
bool firstValueIsTrue(QSqlQuery &query)
{
    // Values must be bound beforehand. A failed query and an empty result both give false, so the
    // checks below report a failure as not existing.
    return query.exec() && query.next() && query.value(0).toLongLong() != 0;
}

} // namespace

QSqlDatabase DB::getWriteDB()
{
    return DBConnectPool::getConnection(DBConnectPool::BasicInfoKind);
}

QSqlDatabase DB::getReadDB()
{
    HostContext *context = CommonFun::getHostContext();
    if (!context || !context->basicInfoDatabase())
        return QSqlDatabase();
    const QSqlDatabase main = *context->basicInfoDatabase();
    // A Qt connection may be used only in the thread that created it, and the driver object tells
    // which one that is. A closed main connection skips this test and is returned as it is.
    if (main.isOpen() && main.driver() && main.driver()->thread() != QThread::currentThread())
        return getWriteDB();
    return main;
}

bool DB::probeWrite()
{
    QSqlDatabase db = getWriteDB();
    if (!db.isOpen())
        return false;

    // A probe row that an earlier version left behind goes first.
    QSqlQuery cleanup(db);
    // Runs before the transaction starts, so the rollback does not bring the row back. Its result
    // is not checked; the insert decides.
    cleanup.prepare(QStringLiteral("DELETE FROM ") + CommonFun::quoteIdentifier(kProbeTable)
                    + QStringLiteral(" WHERE jid = ?"));
    cleanup.addBindValue(kProbeJid);
    cleanup.exec();

    if (!db.transaction())
        return false;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO ") + CommonFun::quoteIdentifier(kProbeTable)
                   + QStringLiteral(" (jid) VALUES (?)"));
    insert.addBindValue(kProbeJid);
    const bool inserted = insert.exec();
    // Copied before finish and rollback, so that the verdict below rests on the insert's own
    // error. A constraint error (19) still returns true, while a read-only file (8) or a locked
    // one (5) returns false.
    const QSqlError error = insert.lastError();
    insert.finish();
    db.rollback();
    // A row with the key already there still shows that the file takes writes.
    return inserted || isConstraintViolation(error);
}

void DB::loadTableSchemas()
{
    // Cleared before the query, so a failed read leaves the map empty and the checks go to the
    // file instead of using old names.
    clearTableSchemas();
    QSqlQuery query(getReadDB());
    if (!query.exec(QStringLiteral("SELECT m.name, p.name FROM sqlite_master AS m "
                                   "JOIN pragma_table_info(m.name) AS p WHERE m.type = 'table'")))
        return;
    // Filled locally from one row per table and column, so the lock is held only for the
    // assignment and not during the read. Rows (Friend, Jid) and (Friend, Name) become friend with
    // jid and name.
    QMap<QString, QStringList> columns;
    while (query.next())
        columns[query.value(0).toString().toLower()].append(query.value(1).toString().toLower());
    QMutexLocker locker(&schemaCache().lock);
    schemaCache().columns = columns;
}

void DB::clearTableSchemas()
{
    QMutexLocker locker(&schemaCache().lock);
    schemaCache().columns.clear();
}

bool DB::replaceColumnText(QSqlDatabase db, const QString &table, const QString &column, const QString &oldText,
                           const QString &newText)
{
    // Identifiers cannot be bound as values, so the names are quoted into the SQL while both texts
    // are bound. REPLACE is case-sensitive and leaves NULL as NULL.
    const QString quotedColumn = CommonFun::quoteIdentifier(column);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE ") + CommonFun::quoteIdentifier(table) + QStringLiteral(" SET ")
                  + quotedColumn + QStringLiteral(" = REPLACE(") + quotedColumn + QStringLiteral(", ?, ?)"));
    query.addBindValue(oldText);
    query.addBindValue(newText);
    return query.exec();
}

bool tableExists(const QString &tableName)
{
    {
        // The inner block releases the mutex before the fallback query touches the file.
        QMutexLocker locker(&schemaCache().lock);
        const QMap<QString, QStringList> &columns = schemaCache().columns;
        if (!columns.isEmpty())
            return columns.contains(tableName.toLower());
    }
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    query.addBindValue(tableName);
    return firstValueIsTrue(query);
}

bool columnExists(const QString &tableName, const QString &columnName)
{
    {
        QMutexLocker locker(&schemaCache().lock);
        const QMap<QString, QStringList> &columns = schemaCache().columns;
        if (!columns.isEmpty())
            return columns.value(tableName.toLower()).contains(columnName.toLower());
    }
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"));
    query.addBindValue(tableName);
    query.addBindValue(columnName);
    return firstValueIsTrue(query);
}

bool indexExists(const QString &tableName, const QString &indexSuffix)
{
    // The loaded map holds no indexes, so this check asks the file each time. For table "msg" and
    // suffix "_idx" it looks for "msg_idx" on "msg".
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' "
                                 "AND tbl_name = ? COLLATE NOCASE AND name = ? COLLATE NOCASE"));
    query.addBindValue(tableName);
    query.addBindValue(tableName + indexSuffix);
    return firstValueIsTrue(query);
}
