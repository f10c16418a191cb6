#include "tests/db/messages/AgentDatabaseFile.h"

#include <QAtomicInt>
#include <QSqlQuery>

#include "common/CommonFun.h"
#include "db/core/DBAgentMsgRecord.h"
#include "db/core/DBConnectPool.h"
#include "plugin/HostContext.h"

namespace {

QString uniqueName()
{
    static QAtomicInt serial;
    return QStringLiteral("AgentTestMain") + QString::number(serial.fetchAndAddOrdered(1) + 1);
}

// The fixed tables of the agent database, as its opener creates them.
QStringList fixedTables()
{
    return {QStringLiteral("CREATE TABLE latestFriend (uid VARCHAR(20) primary key, name VARCHAR(20), "
                           "icon VARCHAR(100), endTime VARCHAR(20), startTime VARCHAR(20), msgTime VARCHAR(20), "
                           "content TEXT, employeeNumber VARCHAR(20))"),
            QStringLiteral("CREATE TABLE uncloseSession (sessionId VARCHAR(40) primary key, uid VARCHAR(20), "
                           "name VARCHAR(20), icon VARCHAR(100), startTime VARCHAR(20), msgTime VARCHAR(20), "
                           "content TEXT, workgroupId VARCHAR(40))"),
            QStringLiteral("CREATE TABLE agentMessage") + DBAgentMsgRecord::messageColumns(),
            QStringLiteral("CREATE INDEX agentMessage_index1 on agentMessage(unique_jid)"),
            QStringLiteral("CREATE INDEX agentMessage_index3 on agentMessage(messageid)"),
            QStringLiteral("CREATE TABLE filereceviestatus (fileid VARCHAR(20) PRIMARY KEY, status VARCHAR(100))"),
            QStringLiteral("CREATE TABLE filestatuslocalinfo (fileid VARCHAR(20) PRIMARY KEY, downloadstatus "
                           "VARCHAR(256), savetocloud VARCHAR(256), transmit VARCHAR(256))"),
            QStringLiteral("CREATE TABLE videoinfo (msgId VARCHAR(20) PRIMARY KEY, videoUrl VARCHAR(256), "
                           "picUrl VARCHAR(256), videoName VARCHAR(256), videoPicName VARCHAR(256))"),
            QStringLiteral("CREATE TABLE filedisplayinfo (msgid VARCHAR(20) PRIMARY KEY, displaystatus VARCHAR(256))")};
}

} // namespace

AgentDatabaseFile::AgentDatabaseFile()
    : m_folder(new TestDatabaseFolder)
{
    m_log.reset(new LogCapture(&m_folder->context()));
    const QString path = m_folder->path(DBConnectPool::AgentKind);
    if (!TestDatabaseFolder::createFile(path))
        return;
    m_side.reset(new SideConnection(path));
    if (!m_side->exec(fixedTables()))
        return;
    m_main = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), uniqueName());
    m_main.setDatabaseName(path);
    if (!m_main.open())
        return;
    context().setAgentDatabase(&m_main);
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
    if (context().agentDatabase() == &m_main)
        context().setAgentDatabase(nullptr);
    const QString name = m_main.connectionName();
    m_main.close();
    m_main = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}
