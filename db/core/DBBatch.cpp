/*
 * Wraps a group of writes in one transaction that is ended once: both constructors may begin it,
 * commit() or rollback() marks it done, and the destructor rolls back one that is still open.
 */
#include "db/core/DBBatch.h"

#include <QSqlDriver>
#include <QSqlError>

#include "env/LogLine.h"

DBBatch::DBBatch(QSqlDatabase db, const char *operation, bool wanted)
    : m_db(db)
    , m_failure(operation)
    , m_logs(operation != nullptr)
    , m_stepInText(true)
{
    begin(wanted);
}

DBBatch::DBBatch(QSqlDatabase db, const DBStatement::Failure &failure, bool wanted)
    : m_db(db)
    , m_failure(failure)
    , m_logs(true)
    , m_stepInText(false)
{
    begin(wanted);
}

DBBatch::~DBBatch()
{
    rollback();
}

void DBBatch::begin(bool wanted)
{
    // A closed connection begins nothing; its statements fail and say so.
    if (!wanted || !m_db.isOpen() || !m_db.driver() || !m_db.driver()->hasFeature(QSqlDriver::Transactions))
        return;
    m_began = m_db.transaction();
    if (!m_began)
        logStep(m_stepInText ? "begin failed" : "begin transaction failed");
}

bool DBBatch::commit()
{
    if (!inTransaction()) {
        m_done = true;
        return true;
    }
    // Set before the driver is asked, so the destructor does not repeat the rollback that follows
    // a failed commit below.
    m_done = true;
    if (m_db.commit())
        return true;
    // Logged before the rollback, whose own failure would replace the driver's last error.
    logStep("commit failed");
    if (!m_db.rollback())
        logStep("rollback failed");
    return false;
}

void DBBatch::rollback()
{
    if (!inTransaction())
        return;
    m_done = true;
    if (!m_db.rollback())
        logStep("rollback failed");
}

void DBBatch::logStep(const char *step) const
{
    if (!m_logs)
        return;
    const QSqlError error = m_db.lastError();
    if (m_stepInText) {
        LOG_ERROR << m_failure.operation << " ERROR:" << step << ":" << error.text();
        return;
    }
    // The step goes into a copy, so m_failure keeps its own text.
    DBStatement::Failure failure = m_failure;
    if (failure.what)
        failure.what = step;
    DBStatement::logFailure(error, failure);
}
