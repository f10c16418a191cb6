/*
 * Opens SQLCipher files for Qt's SQL classes and answers their questions about tables, columns and
 * keys. open() parses the options, sets the key and proves it with a read before it marks the
 * connection open; each failure on the way leaves through failOpen(). Results created here enter
 * themselves in m_results, so that close() can finalize their statements before it closes the
 * handle they share. The metadata methods run ordinary queries through such results, and the
 * transaction methods go through execSimple().
 */
#include "platform/sqlcipher/CipherSqlDriver.h"

#include "platform/sqlcipher/CipherSqlResult.h"

#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <utility>

#include <sqlcipher/sqlite3.h>

namespace {
constexpr int kDefaultBusyTimeoutMs = 5000;

struct ColumnInfo
{
    QSqlField field;
    // Place of the column within the primary key, counted from 1; 0 for a column outside it.
    int primaryKeyPosition = 0;
};
}

CipherSqlDriver::CipherSqlDriver(QObject *parent)
    : QSqlDriver(parent)
{
}

CipherSqlDriver::~CipherSqlDriver()
{
    // Must run while m_results still exists: results can outlive the driver, and their statements
    // have to go before the handle does.
    close();
}

bool CipherSqlDriver::hasFeature(DriverFeature feature) const
{
    // There is no default label, so a compiler can warn when a feature is not listed; the return
    // after the switch covers values outside the enum.
    switch (feature) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LastInsertId:
    case LowPrecisionNumbers:
    case SimpleLocking:
    case FinishQuery:
        return true;
    case QuerySize:
    case NamedPlaceholders:
    case BatchOperations:
    case EventNotifications:
    case MultipleResultSets:
    case CancelQuery:
        return false;
    }
    return false;
}

// Common exit for a failed open. It returns false so that callers can write "return
// failOpen(...)". Callers read the SQLite message first, because the handle is closed here. A
// negative code, the default, means the failure did not come from SQLite and leaves the native
// error code empty.
bool CipherSqlDriver::failOpen(const QString &driverText, const QString &databaseText, int code)
{
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    setLastError(QSqlError(driverText, databaseText, QSqlError::ConnectionError,
                           code >= 0 ? QString::number(code) : QString()));
    setOpenError(true);
    return false;
}

bool CipherSqlDriver::open(const QString &db, const QString &, const QString &password, const QString &, int,
                           const QString &connOpts)
{
    // Reopening closes the old connection first, which also finalizes its statements; otherwise
    // m_db would be overwritten while still in use.
    if (isOpen())
        close();

    int busyTimeoutMs = kDefaultBusyTimeoutMs;
    bool readOnly = false;
    for (const QString &rawOption : connOpts.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString option = rawOption.trimmed();
        if (option.isEmpty())
            continue;
        // "QSQLITE_BUSY_TIMEOUT = 2000" gives the value "2000" after trimming, hence 2000 ms.
        // Without "=", indexOf() returns -1 and mid(0) yields the whole option, so the check below
        // looks for the sign itself. Zero is accepted and means no waiting; if the option is
        // repeated, the last one counts.
        if (option.startsWith(QLatin1String("QSQLITE_BUSY_TIMEOUT"))) {
            const QString value = option.mid(option.indexOf(QLatin1Char('=')) + 1).trimmed();
            bool ok = false;
            const int ms = value.toInt(&ok);
            if (!option.contains(QLatin1Char('=')) || !ok || ms < 0)
                return failOpen(QStringLiteral("Invalid busy time-out: ") + option);
            busyTimeoutMs = ms;
        } else if (option == QLatin1String("QSQLITE_OPEN_READONLY")) {
            readOnly = true;
        } else if (option == QLatin1String("QSQLITE_REMOVE_KEY")) {
            // Removing the key would rewrite the file unencrypted.
            return failOpen(QStringLiteral("Connect option QSQLITE_REMOVE_KEY is not supported: files stay encrypted"));
        } else {
            return failOpen(QStringLiteral("Unknown connect option: ") + option);
        }
    }

    if (password.isEmpty())
        return failOpen(QStringLiteral("Unable to open an encrypted database without a password"));

    // Read-only mode leaves out SQLITE_OPEN_CREATE, so a missing file is an error there, while the
    // default mode creates it.
    const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int rc = sqlite3_open_v2(db.toUtf8().constData(), &m_db, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it holds the detailed
        // message and must still be closed, which failOpen() does. Without a handle only the
        // generic text for the code is left.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        return failOpen(QStringLiteral("Error opening database"), message, rc);
    }
    sqlite3_busy_timeout(m_db, busyTimeoutMs);

    QByteArray key = password.toUtf8();
    // The key has to be set before the first statement that reads the file. Its length is in UTF-8
    // bytes, which can exceed the number of characters in the password.
    rc = sqlite3_key(m_db, key.constData(), key.size());
    // Clears this UTF-8 copy before the result is checked, so it happens on success and failure
    // alike. The caller's password string is not touched.
    std::memset(key.data(), 0, static_cast<size_t>(key.size()));
    if (rc != SQLITE_OK)
        return failOpen(QStringLiteral("Unable to set the database key"), QString::fromUtf8(sqlite3_errmsg(m_db)), rc);

    // The library must really be SQLCipher, and the key must read the schema:
    // a wrong key or a plain file fails here, not at the first statement.
    sqlite3_stmt *stmt = nullptr;
    rc = sqlite3_prepare_v2(m_db, "PRAGMA cipher_version", -1, &stmt, nullptr);
    const bool isCipher = rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0);
    sqlite3_finalize(stmt);
    if (!isCipher)
        return failOpen(QStringLiteral("Encryption is not available in the SQLite library"));

    stmt = nullptr;
    // sqlite3_key() does not test the key; the first page read does. count(*) gives one row even
    // for an empty schema, so a newly created database passes with 0, and anything but SQLITE_ROW
    // is a failure.
    rc = sqlite3_prepare_v2(m_db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) {
        // Message and code are taken before sqlite3_finalize(), as later calls on the connection
        // may replace them.
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        const int code = sqlite3_errcode(m_db);
        sqlite3_finalize(stmt);
        return failOpen(QStringLiteral("Unable to read the database with the given key"), message, code);
    }
    sqlite3_finalize(stmt);

    setOpen(true);
    setOpenError(false);
    return true;
}

void CipherSqlDriver::close()
{
    // The list is emptied before the loop, so a result destroyed later finds nothing to remove.
    // The order matters: sqlite3_close() refuses to close a connection that still has unfinalized
    // statements.
    const QList<CipherSqlResult *> results = std::exchange(m_results, {});
    for (CipherSqlResult *result : results)
        result->finalize();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    if (isOpen()) {
        setOpen(false);
        setOpenError(false);
    }
}

QSqlResult *CipherSqlDriver::createResult() const
{
    return new CipherSqlResult(this);
}

// Const because Qt's createResult() is const; m_results is mutable for that reason. The list does
// not own the results.
void CipherSqlDriver::addResult(CipherSqlResult *result) const
{
    m_results.append(result);
}

void CipherSqlDriver::removeResult(CipherSqlResult *result) const
{
    m_results.removeOne(result);
}

// Reads the state left by the latest SQLite call, so call it right after the failure, before a
// reset or finalize.
QSqlError CipherSqlDriver::makeError(const QString &driverText, QSqlError::ErrorType type) const
{
    if (!m_db)
        return QSqlError(driverText, QStringLiteral("Database is not open"), type);
    return QSqlError(driverText, QString::fromUtf8(sqlite3_errmsg(m_db)), type,
                     QString::number(sqlite3_errcode(m_db)));
}

bool CipherSqlDriver::execSimple(const char *statement, const QString &failureText, QSqlError::ErrorType type)
{
    if (!isOpen() || !m_db) {
        setLastError(QSqlError(failureText, QStringLiteral("Database is not open"), type));
        return false;
    }
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, statement, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        setLastError(QSqlError(failureText, QString::fromUtf8(message ? message : sqlite3_errstr(rc)), type,
                               QString::number(rc)));
        // sqlite3_exec() allocates the message and the caller frees it; fromUtf8() has already
        // made its own copy. Freeing null does nothing.
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool CipherSqlDriver::beginTransaction()
{
    return execSimple("BEGIN", QStringLiteral("Unable to begin transaction"), QSqlError::TransactionError);
}

bool CipherSqlDriver::commitTransaction()
{
    return execSimple("COMMIT", QStringLiteral("Unable to commit transaction"), QSqlError::TransactionError);
}

bool CipherSqlDriver::rollbackTransaction()
{
    return execSimple("ROLLBACK", QStringLiteral("Unable to rollback transaction"), QSqlError::TransactionError);
}

QStringList CipherSqlDriver::tables(QSql::TableType type) const
{
    QStringList names;
    if (!isOpen())
        return names;
    // The schema table has no row about itself, so it is added by hand.
    if (type & QSql::SystemTables)
        names << QStringLiteral("sqlite_master");

    QStringList kinds;
    // type is a bit mask and each bit adds one condition. The underscore is a LIKE wildcard, so it
    // is escaped; otherwise a user table called "sqlitexdata" would count as a system table.
    // Tables and Views together give WHERE (type = 'table' AND ...) OR (type = 'view').
    if (type & QSql::Tables)
        kinds << QStringLiteral("type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (type & QSql::Views)
        kinds << QStringLiteral("type = 'view'");
    if (type & QSql::SystemTables)
        kinds << QStringLiteral("type = 'table' AND name LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (kinds.isEmpty())
        return names;

    // The query takes ownership of the result and deletes it on return, which also takes it off
    // m_results.
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE (") + kinds.join(QStringLiteral(") OR ("))
                    + QStringLiteral(") ORDER BY rowid")))
        return names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QString CipherSqlDriver::quotedTableName(const QString &tableName) const
{
    return escapeIdentifier(tableName, TableName);
}

namespace {
QVector<ColumnInfo> tableColumns(QSqlQuery &query, const QString &tableName)
{
    QVector<ColumnInfo> columns;
    // cid, name, type, notnull, dflt_value, pk
    while (query.next()) {
        const QString declaration = query.value(2).toString();
        QSqlField field(query.value(1).toString(), CipherSqlResult::typeOfDeclaration(declaration), tableName);
        field.setRequired(query.value(3).toInt() != 0);
        // A column without a default has NULL here, and the field then keeps no default value.
        if (!query.isNull(4))
            field.setDefaultValue(query.value(4));
        const int pk = query.value(5).toInt();
        // The whole declared type is compared: a key column declared "integer" is marked
        // automatic, one declared "INT" is not, as SQLite generates values only for the exact
        // word.
        field.setAutoValue(pk > 0 && declaration.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0);
        columns.append({field, pk});
    }
    return columns;
}
}

QSqlRecord CipherSqlDriver::record(const QString &tableName) const
{
    QSqlRecord result;
    if (!isOpen() || tableName.isEmpty())
        return result;
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA table_info(") + quotedTableName(tableName) + QLatin1Char(')')))
        return result;
    for (const ColumnInfo &column : tableColumns(query, tableName))
        result.append(column.field);
    return result;
}

QSqlIndex CipherSqlDriver::primaryIndex(const QString &tableName) const
{
    QSqlIndex index(tableName);
    if (!isOpen() || tableName.isEmpty())
        return index;
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA table_info(") + quotedTableName(tableName) + QLatin1Char(')')))
        return index;
    QVector<ColumnInfo> keys = tableColumns(query, tableName);
    keys.erase(std::remove_if(keys.begin(), keys.end(), [](const ColumnInfo &c) { return c.primaryKeyPosition <= 0; }),
               keys.end());
    // Rows arrive in column order, which may differ from key order. For columns a, b with PRIMARY
    // KEY (b, a), a has position 2 and b has 1, so the index lists b, then a.
    std::sort(keys.begin(), keys.end(),
              [](const ColumnInfo &a, const ColumnInfo &b) { return a.primaryKeyPosition < b.primaryKeyPosition; });
    for (const ColumnInfo &key : keys)
        index.append(key.field);
    return index;
}

QString CipherSqlDriver::escapeIdentifier(const QString &identifier, IdentifierType type) const
{
    // Makes escaping repeatable: a"b becomes "a""b", and passing that in again returns it
    // unchanged.
    if (isIdentifierEscaped(identifier, type))
        return identifier;
    QString inner = identifier;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool CipherSqlDriver::isIdentifierEscaped(const QString &identifier, IdentifierType) const
{
    if (identifier.size() < 2 || !identifier.startsWith(QLatin1Char('"')) || !identifier.endsWith(QLatin1Char('"')))
        return false;
    // Every inner quote must be doubled, or the quotes are part of the name.
    const QStringRef inner = identifier.midRef(1, identifier.size() - 2);
    for (int i = 0; i < inner.size(); ++i) {
        if (inner.at(i) != QLatin1Char('"'))
            continue;
        if (i + 1 >= inner.size() || inner.at(i + 1) != QLatin1Char('"'))
            return false;
        // Steps over the second quote of a pair. In a""b the quote at 1 is matched by the one at 2
        // and the scan goes on at 3; without the skip, the quote at 2 would be compared with b and
        // the name rejected.
        ++i;
    }
    return true;
}
