#include "tests/db/messages/AgentDatabaseFile.h"

#include "common/CommonFun.h"
#include "db/core/DBAgentMsgRecord.h"
#include "db/core/DBConnectPool.h"

AgentDatabaseFile::AgentDatabaseFile()
    : m_folder(new TestDatabaseFolder)
{
    m_log.reset(new LogCapture(&m_folder->context()));
    // The opener makes the file and its fixed tables in root/userId.
    if (!DBAgentMsgRecord::openDataBase(QStringLiteral("agent"), m_folder->folder()))
        return;
    m_side.reset(new SideConnection(m_folder->path(DBConnectPool::AgentKind)));
    m_log->clear();
    m_ready = true;
}

AgentDatabaseFile::~AgentDatabaseFile()
{
    closeDatabase();
    m_side.reset();
    m_log.reset();
    m_folder.reset();
}

bool AgentDatabaseFile::exec(const QStringList &statements)
{
    return m_side->exec(statements);
}

QStringList AgentDatabaseFile::rows(const QString &statement)
{
    return m_side->rows(statement);
}

QString AgentDatabaseFile::value(const QString &statement)
{
    const QStringList found = rows(statement);
    return found.isEmpty() ? QStringLiteral("<none>") : found.first();
}

QStringList AgentDatabaseFile::tableNames()
{
    return rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
}

bool AgentDatabaseFile::failWritesWhere(const QString &table, const QString &column, const QString &value)
{
    const QString name = QStringLiteral("fail_") + QString::number(qHash(table + column + value));
    const QString condition = CommonFun::quoteIdentifier(column) + QStringLiteral(" = ") + CommonFun::sqlQuote(value);
    return exec({QStringLiteral("CREATE TRIGGER ") + name + QStringLiteral("_insert BEFORE INSERT ON ")
                     + CommonFun::quoteIdentifier(table) + QStringLiteral(" WHEN NEW.") + condition
                     + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'write refused'); END"),
                 QStringLiteral("CREATE TRIGGER ") + name + QStringLiteral("_update BEFORE UPDATE ON ")
                     + CommonFun::quoteIdentifier(table) + QStringLiteral(" WHEN OLD.") + condition
                     + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'write refused'); END")});
}

void AgentDatabaseFile::closeDatabase()
{
    DBConnectPool::closeAllConnections();
    DBAgentMsgRecord::closeDataBase();
}
