#pragma once
// One batch of writes on one connection: a transaction when the driver offers
// one, committed only when it was begun, rolled back when the batch ends
// without a commit. Used by the session, unread-session, session-group and
// Duu tables for their batch saves.

#include <QSqlDatabase>

class DBWriteBatch
{
public:
    // where names the caller in the line logged when the commit fails.
    DBWriteBatch(QSqlDatabase db, const char *where);
    ~DBWriteBatch();
    DBWriteBatch(const DBWriteBatch &) = delete;
    DBWriteBatch &operator=(const DBWriteBatch &) = delete;

    QSqlDatabase &db() { return m_db; }
    bool inTransaction() const { return m_began; }
    // Commits a begun transaction (true without one); a failed commit is
    // logged and rolled back.
    bool commit();

private:
    QSqlDatabase m_db;
    const char *m_where;
    bool m_began = false;
    bool m_done = false;
};
