/*
 * Runs one prepared statement and serves its rows to QSqlQuery. prepare() compiles the text and
 * records the columns, exec() binds the values and takes the first step, and fetch() steps further
 * only when the wanted row is not cached yet. Cached rows sit in m_rows, with m_firstCached giving
 * the absolute number of the first one, and data() and isNull() read from there. m_done guards the
 * statement, since stepping a finished one would start it again. The driver may call finalize() at
 * any point between these calls, so methods check m_stmt, the driver or the active flag first.
 */
#include "platform/sqlcipher/CipherSqlResult.h"

#include "platform/sqlcipher/CipherSqlDriver.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QTime>

#include <limits>

#include <sqlcipher/sqlite3.h>

namespace {
int bindText(sqlite3_stmt *stmt, int position, const QString &text)
{
    // SQLite wants the length in bytes: "abc" is 6. SQLITE_TRANSIENT makes it copy the text at
    // once, which is needed because callers pass temporaries that are gone before the statement
    // runs.
    return sqlite3_bind_text16(stmt, position, text.utf16(), text.size() * int(sizeof(QChar)), SQLITE_TRANSIENT);
}
}

QVariant::Type CipherSqlResult::typeOfDeclaration(const QString &declaration)
{
    // SQLite's affinity rules, in their order.
    const QString type = declaration.toUpper();
    // The first match wins, so the order of the tests decides: "FLOATING POINT" contains INT and
    // becomes LongLong, not Double. The BOOL test is an addition to the affinity rules. What
    // matches nothing, such as "DATE" or the empty declaration of an expression, becomes String.
    if (type.contains(QLatin1String("INT")))
        return QVariant::LongLong;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT")))
        return QVariant::String;
    if (type.contains(QLatin1String("BLOB")))
        return QVariant::ByteArray;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) || type.contains(QLatin1String("DOUB")))
        return QVariant::Double;
    if (type.contains(QLatin1String("BOOL")))
        return QVariant::Bool;
    return QVariant::String;
}

CipherSqlResult::CipherSqlResult(const CipherSqlDriver *driver)
    : QSqlResult(driver)
    , m_driver(const_cast<CipherSqlDriver *>(driver))
{
    // Registers with the driver so that its close() can reach this statement; the destructor takes
    // the entry out again.
    if (m_driver)
        m_driver->addResult(this);
}

CipherSqlResult::~CipherSqlResult()
{
    if (m_driver)
        m_driver->removeResult(this);
    finalize();
}

CipherSqlDriver *CipherSqlResult::cipherDriver() const
{
    // The QPointer turns null when the driver is destroyed, so callers have to check the value
    // before using it.
    return m_driver.data();
}

void CipherSqlResult::clearRows()
{
    m_rows.clear();
    m_firstCached = 0;
    // Blocks step() until exec() has started the statement anew.
    m_done = true;
    m_rowsAffected = -1;
}

// Can be called repeatedly, as m_stmt is null after the first time. The result object stays
// usable: a later prepare() gives it a new statement.
void CipherSqlResult::finalize()
{
    clearRows();
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    m_record.clear();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
}

bool CipherSqlResult::reset(const QString &query)
{
    // Path for a query run directly from its text; nothing is executed if preparing fails.
    return prepare(query) && exec();
}

bool CipherSqlResult::prepare(const QString &query)
{
    finalize();
    setSelect(false);
    CipherSqlDriver *driver = cipherDriver();
    if (!driver || !driver->isOpen() || !driver->connection()) {
        setLastError(QSqlError(QStringLiteral("Unable to prepare statement"), QStringLiteral("Database is not open"),
                               QSqlError::StatementError));
        return false;
    }
    sqlite3 *db = driver->connection();

    const void *tail = nullptr;
    // The length is in bytes. tail is set to the first character after the statement, inside the
    // query's own buffer, so it can be compared with the end of that buffer below.
    int rc = sqlite3_prepare16_v2(db, query.utf16(), query.size() * int(sizeof(QChar)), &m_stmt, &tail);
    if (rc != SQLITE_OK) {
        // The error is fetched before finalize(), while the connection still reports this failure.
        setLastError(driver->makeError(QStringLiteral("Unable to prepare statement"), QSqlError::StatementError));
        finalize();
        return false;
    }
    // Blank text or a lone comment compiles without an error but yields no statement.
    if (!m_stmt) {
        setLastError(QSqlError(QStringLiteral("Unable to prepare statement"), QStringLiteral("Empty statement"),
                               QSqlError::StatementError));
        return false;
    }

    // Text after the first statement must be nothing but blanks, semicolons
    // and comments: a second statement would otherwise be silently skipped.
    const QChar *end = query.constData() + query.size();
    const QChar *rest = tail ? static_cast<const QChar *>(tail) : end;
    if (rest < end) {
        sqlite3_stmt *next = nullptr;
        // Compiles the rest without ever running it. For "SELECT 1; -- note" this gives no
        // statement and SQLITE_OK, so the query is accepted; "SELECT 1; SELECT 2" gives a second
        // statement and is refused, as is a rest that does not compile.
        rc = sqlite3_prepare16_v2(db, rest, int(end - rest) * int(sizeof(QChar)), &next, nullptr);
        if (next || rc != SQLITE_OK) {
            sqlite3_finalize(next);
            setLastError(QSqlError(QStringLiteral("Unable to execute multiple statements at a time"), QString(),
                                   QSqlError::StatementError));
            finalize();
            return false;
        }
    }

    // Zero for statements that return no rows, which leaves m_record empty. A computed column has
    // no declared type and so becomes String.
    const int columns = sqlite3_column_count(m_stmt);
    for (int i = 0; i < columns; ++i) {
        m_record.append(QSqlField(QString::fromUtf8(sqlite3_column_name(m_stmt, i)),
                                  typeOfDeclaration(QString::fromUtf8(sqlite3_column_decltype(m_stmt, i)))));
    }
    return true;
}

bool CipherSqlResult::bindOne(int position, const QVariant &value)
{
    // Must come before the switch, because a null variant can still carry a type. A null QString
    // is stored as NULL, while an empty but non-null one goes on and is stored as empty text.
    if (value.isNull())
        return sqlite3_bind_null(m_stmt, position) == SQLITE_OK;

    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(m_stmt, position, value.toLongLong()) == SQLITE_OK;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        // SQLite integers are signed 64-bit. 9223372036854775807 still fits; 9223372036854775808
        // would turn negative in the cast, so it is bound as decimal text.
        if (number > qulonglong(std::numeric_limits<qint64>::max()))
            return bindText(m_stmt, position, QString::number(number)) == SQLITE_OK;
        return sqlite3_bind_int64(m_stmt, position, qint64(number)) == SQLITE_OK;
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return sqlite3_bind_double(m_stmt, position, value.toDouble()) == SQLITE_OK;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(m_stmt, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    case QMetaType::QDateTime:
        // The WithMs format keeps the milliseconds; a time of 07:08:09.250 is stored as
        // "07:08:09.250".
        return bindText(m_stmt, position, value.toDateTime().toString(Qt::ISODateWithMs)) == SQLITE_OK;
    case QMetaType::QDate:
        return bindText(m_stmt, position, value.toDate().toString(Qt::ISODate)) == SQLITE_OK;
    case QMetaType::QTime:
        return bindText(m_stmt, position, value.toTime().toString(Qt::ISODateWithMs)) == SQLITE_OK;
    default:
        // Other types are stored as text if they convert to it; false makes bindValues() report
        // the type's name.
        if (!value.canConvert<QString>())
            return false;
        return bindText(m_stmt, position, value.toString()) == SQLITE_OK;
    }
}

bool CipherSqlResult::bindValues()
{
    const QVector<QVariant> values = boundValues();
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    // exec() has cleared the old bindings, and SQLite treats an unbound parameter as NULL, so too
    // few values would run without an error if this check were missing.
    if (values.size() != expected) {
        setLastError(QSqlError(QStringLiteral("Parameter count mismatch"),
                               QStringLiteral("The statement takes %1 values, %2 were bound").arg(expected).arg(values.size()),
                               QSqlError::StatementError));
        return false;
    }
    for (int i = 0; i < values.size(); ++i) {
        // SQLite counts parameters from 1, the list from 0. The error text uses the list index.
        if (!bindOne(i + 1, values.at(i))) {
            setLastError(QSqlError(QStringLiteral("Unable to bind parameters"),
                                   QStringLiteral("Value %1 of type %2 cannot be bound").arg(i).arg(QString::fromLatin1(values.at(i).typeName())),
                                   QSqlError::StatementError));
            return false;
        }
    }
    return true;
}

bool CipherSqlResult::exec()
{
    CipherSqlDriver *driver = cipherDriver();
    if (!m_stmt || !driver || !driver->connection()) {
        setLastError(QSqlError(QStringLiteral("Unable to execute statement"), QStringLiteral("No prepared statement"),
                               QSqlError::StatementError));
        return false;
    }
    sqlite3 *db = driver->connection();

    clearRows();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    // A statement that has been stepped refuses new bindings until it is reset. The reset keeps
    // the old values, so they are cleared separately.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    if (!bindValues())
        return false;

    // sqlite3_changes() keeps the count of the last statement that changed rows. After an UPDATE
    // of 3 rows it still says 3 when BEGIN runs; the unchanged total shows that BEGIN itself
    // affected 0.
    const int changesBefore = sqlite3_total_changes(db);
    m_done = false;
    // The first step is taken here, so statements without rows are carried out completely and
    // their errors appear in exec(). A first row is cached for the fetch that follows.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_rows.append(readRow());
    } else {
        m_done = true;
        if (rc != SQLITE_DONE) {
            setLastError(driver->makeError(QStringLiteral("Unable to execute statement"), QSqlError::StatementError));
            sqlite3_reset(m_stmt);
            return false;
        }
        // Ends the finished statement at once, so it holds no lock while the query object lives
        // on.
        sqlite3_reset(m_stmt);
    }

    // Judged by columns, not by rows found: a SELECT with no matches is still a select. For
    // read-only ones the affected count is -1, meaning not known.
    const bool returnsRows = sqlite3_column_count(m_stmt) > 0;
    if (returnsRows && sqlite3_stmt_readonly(m_stmt))
        m_rowsAffected = -1;
    else
        m_rowsAffected = sqlite3_total_changes(db) == changesBefore ? 0 : sqlite3_changes(db);
    setSelect(returnsRows);
    setActive(true);
    return true;
}

QVector<QVariant> CipherSqlResult::readRow() const
{
    const int columns = sqlite3_data_count(m_stmt);
    QVector<QVariant> row;
    row.reserve(columns);
    const QSql::NumericalPrecisionPolicy policy = numericalPrecisionPolicy();
    for (int i = 0; i < columns; ++i) {
        // The type is that of the stored value, not of the column, so it can differ from row to
        // row.
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            // Whole numbers stay exact whatever the policy; it applies to reals.
            row.append(qlonglong(sqlite3_column_int64(m_stmt, i)));
            break;
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(m_stmt, i);
            // The integer policies cut off the fraction: 3.7 becomes 3.
            if (policy == QSql::LowPrecisionInt32)
                row.append(int(number));
            else if (policy == QSql::LowPrecisionInt64)
                row.append(qlonglong(number));
            else
                row.append(number);
            break;
        }
        case SQLITE_BLOB: {
            const void *blob = sqlite3_column_blob(m_stmt, i);
            const int bytes = sqlite3_column_bytes(m_stmt, i);
            // SQLite returns a null pointer for a zero-length blob. The "" gives an empty array
            // that is not null, so isNull() can tell it from NULL.
            row.append(QByteArray(blob ? static_cast<const char *>(blob) : "", bytes));
            break;
        }
        case SQLITE_NULL:
            row.append(QVariant(QVariant::String));
            break;
        default: {
            const void *text = sqlite3_column_text16(m_stmt, i);
            // Asked for after the text, so that the size belongs to the UTF-16 form. It is in
            // bytes: 6 bytes are 3 characters.
            const int bytes = sqlite3_column_bytes16(m_stmt, i);
            row.append(text ? QString(static_cast<const QChar *>(text), bytes / int(sizeof(QChar))) : QString(QLatin1String("")));
            break;
        }
        }
    }
    return row;
}

bool CipherSqlResult::step()
{
    if (m_done || !m_stmt)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_rows.append(readRow());
        return true;
    }
    // Set at the end and on an error alike, so the statement is not stepped again. Only an error
    // sets lastError(), which is how fetchLast() tells the two apart.
    m_done = true;
    if (rc != SQLITE_DONE && cipherDriver())
        setLastError(cipherDriver()->makeError(QStringLiteral("Unable to fetch row"), QSqlError::StatementError));
    sqlite3_reset(m_stmt);
    return false;
}

bool CipherSqlResult::fetch(int index)
{
    // index is an absolute row number. Rows before m_firstCached have been dropped and cannot be
    // read again; negative numbers fail here too, as m_firstCached is never below 0.
    if (!isActive() || !isSelect() || index < m_firstCached)
        return false;
    // Forward-only example with row 5 cached and row 6 wanted: 5 + 1 <= 6, so one step caches rows
    // 5 and 6. Row 5 is then removed below and m_firstCached becomes 6. Dropping before each step
    // keeps the cache at two rows at most, even on a long skip.
    while (m_firstCached + m_rows.size() <= index) {
        if (isForwardOnly())
            dropAllButLastRow();
        if (!step())
            return false;
    }
    if (isForwardOnly() && index > m_firstCached) {
        m_rows.remove(0, index - m_firstCached);
        m_firstCached = index;
    }
    // The position moves only once the row is cached; a failed fetch leaves it to the caller.
    setAt(index);
    return true;
}

void CipherSqlResult::dropAllButLastRow()
{
    // Keeps the newest row because fetchLast() learns that it was the last only when the next step
    // finds nothing. m_firstCached has to grow by the number of rows removed.
    if (m_rows.size() > 1) {
        m_firstCached += m_rows.size() - 1;
        m_rows.remove(0, m_rows.size() - 1);
    }
}

bool CipherSqlResult::fetchFirst()
{
    return fetch(0);
}

bool CipherSqlResult::fetchLast()
{
    if (!isActive() || !isSelect())
        return false;
    while (!m_done) {
        if (isForwardOnly())
            dropAllButLastRow();
        // step() also returns false at the normal end, where m_done stops the loop; only a
        // recorded error makes the call fail.
        if (!step() && lastError().isValid())
            return false;
    }
    if (m_rows.isEmpty())
        return false;
    // With three rows in forward-only mode, m_firstCached is 2 and one row is cached, so this
    // fetches row 2 without another step.
    return fetch(m_firstCached + m_rows.size() - 1);
}

const QVector<QVariant> *CipherSqlResult::currentRow() const
{
    // Turns the absolute position into a cache index. Qt's positions before the first and after
    // the last row are negative and give null. The pointer holds only until the cache changes.
    const int index = at() - m_firstCached;
    if (at() < 0 || index < 0 || index >= m_rows.size())
        return nullptr;
    return &m_rows.at(index);
}

QVariant CipherSqlResult::data(int field)
{
    const QVector<QVariant> *row = currentRow();
    if (!row || field < 0 || field >= row->size())
        return QVariant();
    return row->at(field);
}

bool CipherSqlResult::isNull(int field)
{
    const QVector<QVariant> *row = currentRow();
    if (!row || field < 0 || field >= row->size())
        return true;
    return row->at(field).isNull();
}

int CipherSqlResult::size()
{
    // The number of rows is unknown until all have been stepped; -1 agrees with hasFeature(),
    // which denies QuerySize.
    return -1;
}

int CipherSqlResult::numRowsAffected()
{
    return m_rowsAffected;
}

QSqlRecord CipherSqlResult::record() const
{
    return isSelect() ? m_record : QSqlRecord();
}

QVariant CipherSqlResult::lastInsertId() const
{
    CipherSqlDriver *driver = cipherDriver();
    if (!isActive() || !driver || !driver->connection())
        return QVariant();
    // The value belongs to the connection, not to this statement: read it before another insert
    // runs there. 0 means that nothing has been inserted, and gives an invalid variant.
    const qint64 id = sqlite3_last_insert_rowid(driver->connection());
    return id ? QVariant(qlonglong(id)) : QVariant();
}

void CipherSqlResult::detachFromResultSet()
{
    // Ends the read but keeps the statement for another exec(). m_done has to be set as well, or
    // the next step() would restart the query and append its first row again.
    if (m_stmt)
        sqlite3_reset(m_stmt);
    m_done = true;
}
