#include "db/core/DBBatch.h"

#include <QSqlDriver>
#include <QSqlError>

#include "env/LogLine.h"

DBBatch::DBBatch(QSqlDatabase db, const char *operation, bool wanted)
    : m_db(db)
    , m_operation(operation)
{
    // A closed connection begins nothing; its statements fail and say so.
    if (!wanted || !m_db.isOpen() || !m_db.driver() || !m_db.driver()->hasFeature(QSqlDriver::Transactions))
        return;
    m_began = m_db.transaction();
    if (!m_began && m_operation)
        LOG_ERROR << m_operation << " ERROR:begin failed:" << m_db.lastError().text();
}

DBBatch::~DBBatch()
{
    rollback();
}

bool DBBatch::commit()
{
    if (!inTransaction()) {
        m_done = true;
        return true;
    }
    m_done = true;
    if (m_db.commit())
        return true;
    if (m_operation)
        LOG_ERROR << m_operation << " ERROR:commit failed:" << m_db.lastError().text();
    m_db.rollback();
    return false;
}

void DBBatch::rollback()
{
    if (!inTransaction())
        return;
    m_done = true;
    m_db.rollback();
}
