#include "tests/db/messages/SessionTestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"
#include "db/core/DBDuuInfo.h"
#include "db/core/DBSessionManager.h"
#include "plugin/HostContext.h"

namespace {

// The files made for the first fixture of the process; later ones start from
// copies, which spares each test the schema routine's many commits.
struct Templates
{
    QTemporaryDir dir;
    bool made = false;

    QString file(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
};

Templates &templates()
{
    static Templates *const files = new Templates;
    return *files;
}

bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

const char *fileName(SessionTestFiles::File file)
{
    switch (file) {
    case SessionTestFiles::Session: return "sessionManager.db";
    case SessionTestFiles::Duu: return "duuInfo.db";
    default: return "basicInfo.db";
    }
}

} // namespace

SessionTestFiles::SessionTestFiles()
    : m_folder(new TestDatabaseFolder)
{
    m_log.reset(new LogCapture(&m_folder->context()));
    Templates &files = templates();
    const bool fromTemplates = files.made && QDir().mkpath(QFileInfo(path(Session)).path());
    if (fromTemplates) {
        for (File file : {Session, Duu, BasicInfo}) {
            if (!copyFile(files.file(fileName(file)), path(file)))
                return;
        }
    }
    // The openers create the session and Duu tables; the basic-info schema
    // routine seeds the time of all sessions through the session file and the
    // Ding time from it.
    m_ready = DBSessionManager::openDataBase(TestHostContext::userId(), m_folder->folder())
              && DBDuuInfo::openDataBase(TestHostContext::userId(), m_folder->folder())
              && m_folder->openBasicInfo(path(BasicInfo));
    if (!m_ready)
        return;
    DB::loadTableSchemas();
    if (!fromTemplates) {
        DB::createTable();
        DB::loadTableSchemas();
        DBConnectPool::closeAllConnections();
        files.made = files.dir.isValid();
        for (File file : {Session, Duu, BasicInfo})
            files.made = files.made && copyFile(path(file), files.file(fileName(file)));
    }
    for (File file : {Session, Duu, BasicInfo})
        m_side[file].reset(new SideConnection(path(file)));
    m_log->sync();
    m_log->clear();
}

SessionTestFiles::~SessionTestFiles()
{
    for (auto &side : m_side)
        side.reset();
    DB::clearTableSchemas();
    closeAll();
    m_log.reset();
}

QString SessionTestFiles::path(File file) const
{
    return m_folder->folder() + QLatin1Char('/') + TestHostContext::userId() + QLatin1Char('/')
           + QString::fromLatin1(fileName(file));
}

bool SessionTestFiles::exec(File file, const QStringList &statements)
{
    return m_side[file] && m_side[file]->exec(statements);
}

QStringList SessionTestFiles::rows(File file, const QString &statement)
{
    return m_side[file] ? m_side[file]->rows(statement) : QStringList();
}

bool SessionTestFiles::failWritesWhere(File file, const QString &table, const QString &column, const QString &value)
{
    static int serial = 0;
    const QString suffix = table + QLatin1Char('_') + QString::number(++serial);
    const QString condition = QStringLiteral("WHEN %1.%2 = '%3' BEGIN SELECT RAISE(ABORT, 'refused by test'); END");
    return exec(file, {QStringLiteral("CREATE TRIGGER fail_insert_%1 BEFORE INSERT ON %2 ").arg(suffix, table)
                           + condition.arg(QStringLiteral("NEW"), column, value),
                       QStringLiteral("CREATE TRIGGER fail_update_%1 BEFORE UPDATE ON %2 ").arg(suffix, table)
                           + condition.arg(QStringLiteral("OLD"), column, value),
                       QStringLiteral("CREATE TRIGGER fail_delete_%1 BEFORE DELETE ON %2 ").arg(suffix, table)
                           + condition.arg(QStringLiteral("OLD"), column, value)});
}

void SessionTestFiles::closeAll()
{
    DBConnectPool::closeAllConnections();
    m_folder->removePool();
    DBSessionManager::closeDataBase();
    DBDuuInfo::closeDataBase();
    m_folder->closeBasicInfo();
}
