#pragma once
// A batch of writes in one transaction on one connection: begun when the batch
// wants one and the driver has transactions, committed by commit(), rolled
// back when the batch ends without a commit. The table classes' batch saves
// use it; without a transaction the writes stand one by one.

#include <QSqlDatabase>

#include "db/core/DBStatement.h"

class DBBatch
{
public:
    // operation names the caller in the lines of a refused begin, a failed
    // commit or a failed rollback ("<operation> ERROR:commit failed:<driver
    // text>"); nullptr for a caller that logs these in its own words.
    DBBatch(QSqlDatabase db, const char *operation, bool wanted = true);
    // The same with the lines in DBStatement's form for failure; where
    // failure.what is set (the fixed texts), the step stands in its place:
    // "begin transaction failed", "commit failed", "rollback failed".
    DBBatch(QSqlDatabase db, const DBStatement::Failure &failure, bool wanted = true);
    ~DBBatch();
    DBBatch(const DBBatch &) = delete;
    DBBatch &operator=(const DBBatch &) = delete;

    QSqlDatabase &db() { return m_db; }
    bool inTransaction() const { return m_began && !m_done; }
    // Commits a begun transaction (true without one); a failed commit is
    // logged and rolled back.
    bool commit();
    // Rolls a begun transaction back (nothing without one).
    void rollback();

private:
    void begin(bool wanted);
    void logStep(const char *step) const;

    QSqlDatabase m_db;
    DBStatement::Failure m_failure;
    bool m_logs;
    bool m_stepInText;
    bool m_began = false;
    bool m_done = false;
};
