/*
 * Begins a transaction on construction and ends it at most once, through commit() or else the
 * destructor.
 */
#include "db/messages/DBWriteBatch.h"

#include <QSqlDriver>
#include <QSqlError>

#include "env/LogLine.h"

DBWriteBatch::DBWriteBatch(QSqlDatabase db, const char *where)
    : m_db(db)
    , m_where(where)
{
    m_began = m_db.isOpen() && m_db.driver() && m_db.driver()->hasFeature(QSqlDriver::Transactions)
              && m_db.transaction();
}

DBWriteBatch::~DBWriteBatch()
{
    if (m_began && !m_done)
        m_db.rollback();
}

bool DBWriteBatch::commit()
{
    if (m_done || !m_began) {
        m_done = true;
        return true;
    }
    // Set before the attempt, so that the destructor does not roll back again after a failed
    // commit.
    m_done = true;
    if (m_db.commit())
        return true;
    LOG_ERROR << m_where << " ERROR: commit failed: " << m_db.lastError().text();
    m_db.rollback();
    return false;
}
