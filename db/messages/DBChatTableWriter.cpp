#include "db/messages/DBChatTableWriter.h"

#include <QByteArray>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <sqlite3.h>

#include "records/DBMessageSave.h"

namespace {

QString checkStatement(const QString &quotedTable)
{
    return QStringLiteral("SELECT time FROM ") + quotedTable + QStringLiteral(" WHERE messageid = ?");
}

QString insertStatement(const QString &quotedTable)
{
    return QStringLiteral("INSERT INTO ") + quotedTable + QStringLiteral(" (") + DBMessageSave::saveFormColumns()
           + QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
}

// The SQLite connection under a QSQLITE one; nullptr for any other driver
// (the encrypting driver's handle belongs to another library).
sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    if (db.driverName() != QLatin1String("QSQLITE") || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// As Qt's SQLite driver binds a value: NULL for a null one, integers as
// integers, texts (and what else converts to text) as UTF-16 text. A text is
// bound in place, so the value must outlive the step.
int bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.userType()) {
    case QMetaType::QByteArray: {
        const QByteArray *bytes = static_cast<const QByteArray *>(value.constData());
        return sqlite3_bind_blob(statement, index, bytes->constData(), bytes->size(), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, index, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::QString: {
        const QString *text = static_cast<const QString *>(value.constData());
        return sqlite3_bind_text16(statement, index, text->utf16(), text->size() * int(sizeof(QChar)),
                                   SQLITE_STATIC);
    }
    default: {
        const QString text = value.toString();
        return sqlite3_bind_text16(statement, index, text.utf16(), text.size() * int(sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    }
    }
}

// A text as Qt's driver binds a QString: NULL for a null one, else UTF-16
// bound in place (it must outlive the step).
int bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    if (text.isNull())
        return sqlite3_bind_null(statement, index);
    return sqlite3_bind_text16(statement, index, text.utf16(), text.size() * int(sizeof(QChar)), SQLITE_STATIC);
}

// QSqlError::text() of a driver failure: the database's text, then the driver's.
QString failureText(sqlite3 *handle, const char *driverText)
{
    const QString databaseText =
        QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(handle)));
    return databaseText.isEmpty() ? QString::fromLatin1(driverText)
                                  : databaseText + QLatin1Char(' ') + QLatin1String(driverText);
}

} // namespace

DBChatTableWriter::DBChatTableWriter(QSqlDatabase db, const QString &quotedTable)
    : m_handle(sqliteHandle(db))
    , m_checkQuery(m_handle ? QSqlDatabase() : db)
    , m_insertQuery(m_handle ? QSqlDatabase() : db)
{
    if (!m_handle) {
        m_ready = m_checkQuery.prepare(checkStatement(quotedTable));
        if (!m_ready) {
            m_error = m_checkQuery.lastError().text();
            return;
        }
        m_ready = m_insertQuery.prepare(insertStatement(quotedTable));
        if (!m_ready)
            m_error = m_insertQuery.lastError().text();
        return;
    }
    const QString check = checkStatement(quotedTable);
    const QString insert = insertStatement(quotedTable);
    m_ready = sqlite3_prepare16_v2(m_handle, check.utf16(), -1, &m_check, nullptr) == SQLITE_OK
              && sqlite3_prepare16_v2(m_handle, insert.utf16(), -1, &m_insert, nullptr) == SQLITE_OK;
    if (!m_ready)
        m_error = failureText(m_handle, "Unable to execute statement");
}

DBChatTableWriter::~DBChatTableWriter()
{
    sqlite3_finalize(m_check);
    sqlite3_finalize(m_insert);
}

bool DBChatTableWriter::isStored(const QString &messageId)
{
    if (!m_ready)
        return false;
    if (!m_handle) {
        m_checkQuery.addBindValue(messageId);
        const bool stored = m_checkQuery.exec() && m_checkQuery.next();
        m_checkQuery.finish();
        return stored;
    }
    bindText(m_check, 1, messageId);
    const bool stored = sqlite3_step(m_check) == SQLITE_ROW;
    sqlite3_reset(m_check);
    return stored;
}

bool DBChatTableWriter::insert(const DBMessageSave::SaveForm &form)
{
    if (!m_ready)
        return false;
    if (!m_handle) {
        m_values.clear();
        for (const DBMessageSave::SaveFormValue &value : form)
            m_values << (value.text ? QVariant(*value.text) : QVariant(value.number));
        return insert(m_values);
    }
    return bindAndStep(int(form.size()), [&form](sqlite3_stmt *statement, int index) {
        const DBMessageSave::SaveFormValue &value = form[size_t(index - 1)];
        return value.text ? bindText(statement, index, *value.text)
                          : sqlite3_bind_int(statement, index, value.number);
    });
}

bool DBChatTableWriter::insert(const QVector<QVariant> &values)
{
    if (!m_ready)
        return false;
    if (!m_handle) {
        for (int i = 0; i < values.size(); ++i)
            m_insertQuery.bindValue(i, values.at(i));
        const bool ok = m_insertQuery.exec();
        if (!ok)
            m_error = m_insertQuery.lastError().text();
        return ok;
    }
    return bindAndStep(values.size(), [&values](sqlite3_stmt *statement, int index) {
        return bindValue(statement, index, values.at(index - 1));
    });
}

template <typename Bind>
bool DBChatTableWriter::bindAndStep(int count, Bind bind)
{
    if (count != sqlite3_bind_parameter_count(m_insert)) {
        m_error = QStringLiteral("Parameter count mismatch");
        return false;
    }
    for (int index = 1; index <= count; ++index) {
        if (bind(m_insert, index) != SQLITE_OK) {
            m_error = failureText(m_handle, "Unable to bind parameters");
            sqlite3_reset(m_insert);
            return false;
        }
    }
    const bool ok = sqlite3_step(m_insert) == SQLITE_DONE;
    if (!ok)
        m_error = failureText(m_handle, "Unable to fetch row");
    sqlite3_reset(m_insert);
    return ok;
}
