/*
 * Builds a basic-info database through the real schema routine and gives tests a separate side
 * connection to arrange and read rows. The session file is opened first, then the main connection,
 * the schema and the side connection. If the main connection fails to open, no side connection is
 * made and the helpers report failure or no rows.
 */
#include "tests/db/contacts/BasicInfoTestFile.h"

#include <QSqlQuery>

#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"
#include "plugin/HostContext.h"

BasicInfoTestFile::BasicInfoTestFile()
{
    m_log = std::make_unique<LogCapture>(&m_folder.context());
    // The schema routine reads and seeds the session file too.
    m_folder.openSession();
    if (!m_folder.openBasicInfo())
        return;
    // Durability is no concern of a test file; the schema steps run faster.
    QSqlQuery(*m_folder.context().basicInfoDatabase()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    DB::loadTableSchemas();
    DB::createTable();
    DB::loadTableSchemas();
    m_side = std::make_unique<SideConnection>(m_folder.path(DBConnectPool::BasicInfoKind));
    m_ready = m_side->db().isOpen() && tableExists(QStringLiteral("mucrecord"));
    // Drops what the setup logged, so a test sees only messages it caused itself.
    m_log->sync();
    m_log->clear();
}

BasicInfoTestFile::~BasicInfoTestFile()
{
    // The side connection goes before the files are closed, and the log capture goes last because
    // it was created on the folder's context.
    m_side.reset();
    DB::clearTableSchemas();
    DBConnectPool::closeAllConnections();
    m_folder.closeBasicInfo();
    m_folder.closeSession();
    m_log.reset();
}

bool BasicInfoTestFile::exec(const QStringList &statements)
{
    return m_side && m_side->exec(statements);
}

QStringList BasicInfoTestFile::rows(const QString &statement)
{
    return m_side ? m_side->rows(statement) : QStringList();
}

QString BasicInfoTestFile::value(const QString &statement)
{
    const QStringList found = rows(statement);
    return found.isEmpty() ? QStringLiteral("<none>") : found.first().section(QLatin1Char('|'), 0, 0);
}

bool BasicInfoTestFile::failInsertsWhere(const QString &table, const QString &column, const QString &value)
{
    // The trigger name depends on the table alone, so a second call for the same table fails. The
    // value is placed between single quotes and must not contain one.
    return exec(QStringLiteral("CREATE TRIGGER fail_insert_%1 BEFORE INSERT ON %1 WHEN NEW.%2 = '%3' "
                               "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")
                    .arg(table, column, value));
}

bool BasicInfoTestFile::failDeletesWhere(const QString &table, const QString &column, const QString &value)
{
    return exec(QStringLiteral("CREATE TRIGGER fail_delete_%1 BEFORE DELETE ON %1 WHEN OLD.%2 = '%3' "
                               "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")
                    .arg(table, column, value));
}

// The side connection stays open, so rows can still be inspected afterwards.
void BasicInfoTestFile::closeDatabase()
{
    DBConnectPool::closeAllConnections();
    m_folder.closeBasicInfo();
    m_folder.removePool();
}
