#include "tests/support/TestBasicInfoDatabase.h"

#include <QAtomicInt>
#include <QFile>
#include <QTemporaryDir>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"

namespace {

// The files the schema routine made for the first database of the process;
// later ones start from copies, which spares each test some sixty commits.
// Removed when the process ends.
struct SchemaTemplate
{
    QTemporaryDir dir;
    bool made = false;

    QString basicInfo() const { return dir.filePath(QStringLiteral("basicInfo.db")); }
    QString session() const { return dir.filePath(QStringLiteral("sessionManager.db")); }
};

SchemaTemplate &schemaTemplate()
{
    static SchemaTemplate files;
    return files;
}

bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

// "NEW.column = 'value'", quoted for SQL.
QString columnIs(const QString &row, const QString &column, const QString &value)
{
    return row + CommonFun::quoteIdentifier(column) + QStringLiteral(" = ") + CommonFun::sqlQuote(value);
}

} // namespace

TestBasicInfoDatabase::TestBasicInfoDatabase(Option option)
    : m_folder(new TestDatabaseFolder)
{
    m_log.reset(new LogCapture(&m_folder->context()));
    if (option == WithUserFolder) {
        UserConfig &config = m_folder->config();
        config.userFolder = m_folder->folder() + QStringLiteral("/user");
        config.newConfigIniPath = config.userFolder + QStringLiteral("/newConfig.ini");
    }
    SchemaTemplate &files = schemaTemplate();
    const QString basicInfoPath = m_folder->path(DBConnectPool::BasicInfoKind);
    const QString sessionPath = m_folder->path(DBConnectPool::SessionKind);
    if (files.made) {
        m_ready = copyFile(files.basicInfo(), basicInfoPath) && copyFile(files.session(), sessionPath)
                  && m_folder->openSession() && m_folder->openBasicInfo();
        if (m_ready)
            DB::loadTableSchemas();
    } else {
        // The schema routine seeds one row through the session file.
        m_ready = m_folder->openSession() && m_folder->openBasicInfo();
        if (m_ready) {
            DB::loadTableSchemas();
            DB::createTable();
            DB::loadTableSchemas();
            files.made = files.dir.isValid() && copyFile(basicInfoPath, files.basicInfo())
                         && copyFile(sessionPath, files.session());
        }
    }
    m_side.reset(new SideConnection(basicInfoPath));
    m_ready = m_ready && m_side->db().isOpen();
    m_log->clear();
}

TestBasicInfoDatabase::~TestBasicInfoDatabase()
{
    m_side.reset();
    DB::clearTableSchemas();
    m_log.reset();
    m_folder.reset();
}

QString TestBasicInfoDatabase::path() const
{
    return m_folder->path(DBConnectPool::BasicInfoKind);
}

bool TestBasicInfoDatabase::exec(const QStringList &statements)
{
    return m_side->exec(statements);
}

QStringList TestBasicInfoDatabase::rows(const QString &statement)
{
    return m_side->rows(statement);
}

QString TestBasicInfoDatabase::value(const QString &statement)
{
    const QStringList found = m_side->rows(statement);
    return found.isEmpty() ? QStringLiteral("<none>") : found.first();
}

bool TestBasicInfoDatabase::failOn(const QString &kind, const QString &table, const QString &condition)
{
    static QAtomicInt serial;
    const QString name = QStringLiteral("fail_") + QString::number(serial.fetchAndAddOrdered(1) + 1);
    const QString when = condition.isEmpty() ? QString() : QStringLiteral(" WHEN ") + condition;
    return exec(QStringLiteral("CREATE TRIGGER ") + name + QStringLiteral(" BEFORE ") + kind + QStringLiteral(" ON ")
                + CommonFun::quoteIdentifier(table) + when
                + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
}

bool TestBasicInfoDatabase::failInsertsOf(const QString &table, const QString &column, const QString &value)
{
    return failOn(QStringLiteral("INSERT"), table, columnIs(QStringLiteral("NEW."), column, value));
}

bool TestBasicInfoDatabase::failDeletesOf(const QString &table, const QString &column, const QString &value)
{
    return failOn(QStringLiteral("DELETE"), table, columnIs(QStringLiteral("OLD."), column, value));
}

bool TestBasicInfoDatabase::failWritesOf(const QString &table, const QString &column, const QString &value)
{
    return failInsertsOf(table, column, value)
           && failOn(QStringLiteral("UPDATE"), table, columnIs(QStringLiteral("OLD."), column, value));
}

void TestBasicInfoDatabase::closeDatabase()
{
    DBConnectPool::closeAllConnections();
    m_folder->closeBasicInfo();
    m_folder->removePool();
}
