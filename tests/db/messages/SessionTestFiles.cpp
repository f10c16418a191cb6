#include "tests/db/messages/SessionTestFiles.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"
#include "plugin/HostContext.h"

namespace {

const QStringList kSessionTables = {
    QStringLiteral("CREATE TABLE last_time (sessionId VARCHAR(40) primary key, lastTime VARCHAR(20))"),
    QStringLiteral("CREATE TABLE message_unread_session (sessionId VARCHAR(40) primary key)"),
    QStringLiteral("CREATE TABLE message_session (sessionId VARCHAR(40) primary key, localDelete TEXT, "
                   "serverDelete TEXT, localRead TEXT, serverRead TEXT, localReadStatus TEXT, serverReadStatus TEXT, "
                   "archSeq VARCHAR(20), startSeq VARCHAR(20), endSeq VARCHAR(20), maxSeq VARCHAR(20), recall TEXT, "
                   "noticeid VARCHAR(100), noticestatus INT, atList TEXT)"),
    QStringLiteral("CREATE TABLE sessionsinsidegroup (sessionJid VARCHAR(100) primary key, sessionGroupId VARCHAR(100))"),
    QStringLiteral("CREATE TABLE sessionsetting (sessionJid VARCHAR(100) primary key, isTop VARCHAR(1), "
                   "isNotHint VARCHAR(1))"),
    QStringLiteral("CREATE TABLE sessiongroups (sessionGroupId VARCHAR(100) primary key, sessionGroupName VARCHAR(100), "
                   "isTop VARCHAR(1), IconType INT default 0)"),
};

const QStringList kDuuTables = {
    QStringLiteral("CREATE TABLE last_time (sessionId VARCHAR(40) primary key, lastTime VARCHAR(20))"),
    QStringLiteral("CREATE TABLE duumsginfo (sessionId VARCHAR(100) primary key, createrJid VARCHAR(100), "
                   "createrNickName VARCHAR(100), type INT, msgContent TEXT, fileList TEXT, picList TEXT, "
                   "audioName VARCHAR(150), readSeq INT, maxSeq INT, time VARCHAR(100), ackUserIdList TEXT, "
                   "unAckUserIdList TEXT, isRecv VARCHAR(10), newReplyTime VARCHAR(100), isMyAckFlag VARCHAR(10), "
                   "pcLink VARCHAR(512), operatorIds TEXT, isAtMyFlag VARCHAR(10), category VARCHAR(10), "
                   "replied VARCHAR(10), updateTime VARCHAR(100), methods TEXT, buttons TEXT, requestId VARCHAR(10), "
                   "memberlist TEXT, buttonAcked VARCHAR(10), level INT, deleteSeqs TEXT)"),
    QStringLiteral("CREATE TABLE duumsgfileoinfo(fileId VARCHAR(100) primary key, filePath VARCHAR(512))"),
    QStringLiteral("CREATE INDEX duumsginfo_index1 on duumsginfo(sessionId)"),
    QStringLiteral("CREATE INDEX duumsginfo_index2 on duumsginfo(time)"),
};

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

int poolKind(SessionTestFiles::File file)
{
    switch (file) {
    case SessionTestFiles::Session: return DBConnectPool::SessionKind;
    case SessionTestFiles::Duu: return DBConnectPool::DuuKind;
    default: return DBConnectPool::BasicInfoKind;
    }
}

QString uniqueName()
{
    static QAtomicInt serial;
    return QStringLiteral("SessionTestDuu") + QString::number(serial.fetchAndAddOrdered(1) + 1);
}

} // namespace

SessionTestFiles::SessionTestFiles()
    : m_folder(new TestDatabaseFolder)
{
    m_log.reset(new LogCapture(&m_folder->context()));
    Templates &files = templates();
    const QString sessionPath = path(Session);
    const QString duuPath = path(Duu);
    const QString basicInfoPath = path(BasicInfo);
    if (files.made) {
        m_ready = copyFile(files.file("sessionManager.db"), sessionPath) && copyFile(files.file("duuInfo.db"), duuPath)
                  && copyFile(files.file("basicInfo.db"), basicInfoPath) && m_folder->openSession() && openDuu()
                  && m_folder->openBasicInfo();
        if (m_ready)
            DB::loadTableSchemas();
    } else {
        m_ready = m_folder->openSession() && openDuu();
        if (m_ready) {
            SideConnection session(sessionPath);
            SideConnection duu(duuPath);
            m_ready = session.exec(kSessionTables) && duu.exec(kDuuTables) && m_folder->openBasicInfo();
        }
        if (m_ready) {
            // The routine seeds the time of all sessions into the session file
            // and the Ding time from it.
            DB::loadTableSchemas();
            DB::createTable();
            DB::loadTableSchemas();
            DBConnectPool::closeAllConnections();
            files.made = files.dir.isValid() && copyFile(sessionPath, files.file("sessionManager.db"))
                         && copyFile(duuPath, files.file("duuInfo.db"))
                         && copyFile(basicInfoPath, files.file("basicInfo.db"));
        }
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
    DBConnectPool::closeAllConnections();
    closeAll();
    m_log.reset();
}

QString SessionTestFiles::path(File file) const
{
    return m_folder->path(poolKind(file));
}

bool SessionTestFiles::openDuu()
{
    if (!TestDatabaseFolder::createFile(path(Duu)))
        return false;
    m_duu = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), uniqueName());
    m_duu.setDatabaseName(path(Duu));
    if (!m_duu.open())
        return false;
    QSqlQuery(m_duu).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    m_folder->context().setDuuDatabase(&m_duu);
    return true;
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
    m_folder->closeSession();
    m_folder->closeBasicInfo();
    if (m_folder->context().duuDatabase() == &m_duu)
        m_folder->context().setDuuDatabase(nullptr);
    const QString name = m_duu.connectionName();
    m_duu.close();
    m_duu = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}
