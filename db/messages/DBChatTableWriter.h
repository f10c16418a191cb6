#pragma once
// The two statements a message save runs on one chat table: the look-up of a
// message id and the 25-column insert, prepared once per batch. On a QSQLITE
// connection they run through the SQLite C API under it, which spares Qt's
// per-row set-up of bindings and results; on any other driver through
// QSqlQuery. Values are bound as Qt's SQLite driver binds them, so both store
// the same. Used by DBMessage::saveMessage on the thread of its connection.
// Per message it copies nothing: texts are bound where the record holds them.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

#include "records/DBMessageSave.h"

struct sqlite3;
struct sqlite3_stmt;

class DBChatTableWriter
{
public:
    // quotedTable: the chat table's name as it stands in statements.
    DBChatTableWriter(QSqlDatabase db, const QString &quotedTable);
    ~DBChatTableWriter();
    DBChatTableWriter(const DBChatTableWriter &) = delete;
    DBChatTableWriter &operator=(const DBChatTableWriter &) = delete;

    // False when a statement did not prepare; errorText() says why.
    bool isReady() const { return m_ready; }
    // True when a row of the message id is stored; a failed look-up counts as none.
    bool isStored(const QString &messageId);
    // Inserts one row, values in the order of DBMessageSave::saveFormColumns().
    bool insert(const QVector<QVariant> &values);
    // The same from the values of a save form, bound in place.
    bool insert(const DBMessageSave::SaveForm &form);
    // The text of the last failure, in the form of QSqlError::text().
    QString errorText() const { return m_error; }

private:
    // Binds count values, bind(statement, index) for index 1 to count, and
    // steps the insert on the SQLite handle.
    template <typename Bind>
    bool bindAndStep(int count, Bind bind);

    sqlite3 *m_handle = nullptr;
    sqlite3_stmt *m_check = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    QSqlQuery m_checkQuery;
    QSqlQuery m_insertQuery;
    bool m_ready = false;
    QString m_error;
    QVector<QVariant> m_values;   // the fallback's bound values
};
