#include "tests/support/TestBasicInfoDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"

namespace {

// The files the schema routine made for the first database of the process;
// later ones start from copies, which spares each test some sixty commits.
struct SchemaTemplate
{
    QTemporaryDir dir;
    bool made = false;

    QString basicInfo() const { return dir.filePath(QStringLiteral("basicInfo.db")); }
    QString session() const { return dir.filePath(QStringLiteral("sessionManager.db")); }
};

SchemaTemplate &schemaTemplate()
{
    static SchemaTemplate *const files = new SchemaTemplate;
    return *files;
}

bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

TestBasicInfoDatabase::TestBasicInfoDatabase()
    : m_folder(new TestDatabaseFolder)
{
    m_log.reset(new LogCapture(&m_folder->context()));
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
    m_side.reset(new SideConnection(m_folder->path(0)));
    m_log->clear();
}

TestBasicInfoDatabase::~TestBasicInfoDatabase()
{
    m_side.reset();
    m_log.reset();
    m_folder.reset();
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

bool TestBasicInfoDatabase::failWritesOf(const QString &table, const QString &keyColumn, const QString &key)
{
    const QString quotedTable = CommonFun::quoteIdentifier(table);
    const QString quotedColumn = CommonFun::quoteIdentifier(keyColumn);
    const QString quotedKey = CommonFun::sqlQuote(key);
    const QString name = QStringLiteral("fail_") + table + QStringLiteral("_") + QString::number(qHash(key));
    return exec({QStringLiteral("CREATE TRIGGER ") + CommonFun::quoteIdentifier(name + QStringLiteral("_insert"))
                     + QStringLiteral(" BEFORE INSERT ON ") + quotedTable
                     + QStringLiteral(" WHEN NEW.") + quotedColumn + QStringLiteral(" = ") + quotedKey
                     + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'write refused'); END"),
                 QStringLiteral("CREATE TRIGGER ") + CommonFun::quoteIdentifier(name + QStringLiteral("_update"))
                     + QStringLiteral(" BEFORE UPDATE ON ") + quotedTable
                     + QStringLiteral(" WHEN OLD.") + quotedColumn + QStringLiteral(" = ") + quotedKey
                     + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'write refused'); END")});
}
