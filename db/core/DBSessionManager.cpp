/*
 * Sets up the session database: opens it with steps of its own, creates tables and a column where
 * they are missing, and brings over rows of the older basic-info file. Schema changes run on
 * getReadDB() and are followed by a refresh of the schema cache, on which later existence checks
 * rely. The first row of last_time can fall due at three moments: when its table is created, after
 * a successful copy, and at an open, if the basic-info side asked for it while this file was
 * closed. That last request is kept as one process-wide folder name under a mutex.
 */
#include "db/core/DBSessionManager.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QFileInfo>
#include <QMutex>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBBasicInfoCopy.h"
#include "db/core/DBConnectPool.h"
#include "db/core/DBMainConnection.h"
#include "db/core/DBSchemaCache.h"
#include "db/core/DBStatement.h"
#include "db/messages/DBLastTime.h"
#include "env/LogLine.h"
#include "plugin/HostContext.h"

namespace {

const QString kFileName = QStringLiteral("sessionManager.db");
const QString kLastTime = QStringLiteral("last_time");
const QString kMessageUnreadSession = QStringLiteral("message_unread_session");
const QString kMessageSession = QStringLiteral("message_session");
const QString kSessionsInsideGroup = QStringLiteral("sessionsinsidegroup");
const QString kSessionSetting = QStringLiteral("sessionsetting");
const QString kSessionGroups = QStringLiteral("sessiongroups");
const QString kAllSessionKey = QStringLiteral("all_session");

// Appends columns directly to the table name, so the text has to bring its own parentheses. The
// result of CREATE is not checked here; refresh() reads the table back from the file, so after a
// failed CREATE a loaded cache still reports it as missing.
void createIfMissing(const QString &table, const QString &columns)
{
    if (DBSessionManager::isExistTable(table))
        return;
    DBStatement::run(DBSessionManager::getReadDB(), QStringLiteral("CREATE TABLE ") + table + columns);
    DBSessionManager::schemaCache().refresh(DBSessionManager::getReadDB(), table);
}

// The user folder whose session file is owed the first row of last_time: the
// basic-info schema could not write it while that file was closed.
struct OwedSeed
{
    QMutex mutex;
    // Empty while nothing is owed. There is room for one folder, so a later request replaces an
    // earlier one.
    QString folder;
};

OwedSeed &owedSeed()
{
    // Deliberately never deleted: the mutex stays usable even for code that runs during static
    // destruction at exit.
    static OwedSeed *const owed = new OwedSeed;
    return *owed;
}

// Takes the owed seed of the folder; true when it was owed.
bool takeOwedSeed(const QString &folder)
{
    OwedSeed &owed = owedSeed();
    QMutexLocker locker(&owed.mutex);
    if (owed.folder.isEmpty() || owed.folder != folder)
        return false;
    // Cleared under the same lock as the comparison, so of two concurrent opens only one can take
    // the seed.
    owed.folder.clear();
    return true;
}

// The first row of last_time, ('all_session', ''), unless the row is there or
// the rows of basicInfo.db are still to come (theirs wins).
void seedLastTime()
{
    const QSqlDatabase db = DBSessionManager::getReadDB();
    if (DBBasicInfoCopy::isPending(db))
        return;
    QSqlQuery exists(db);
    // A SELECT that fails also goes on to the INSERT; the primary key on sessionId then still
    // prevents a second row.
    if (DBStatement::hasRow(exists, QStringLiteral("SELECT 1 FROM last_time WHERE sessionId = ?"), {kAllSessionKey}))
        return;
    // Ends the SELECT before the write, so that no read statement stays active on the connection
    // during the INSERT.
    exists.finish();

    const QString time = QStringLiteral("");
    QSqlQuery insert(db);
    if (!DBStatement::run(insert, QStringLiteral("INSERT INTO last_time (sessionId, lastTime) VALUES (?, ?)"),
                          {kAllSessionKey, time}))
        LOG_ERROR << "DBLastTime::saveLastTime(),ERROR:保存最后一次时间失败.strLastTime=" << time
                  << DBStatement::errorSeparator() << insert.lastError().text();
}

// Lists each table with the columns to copy and a row condition. Only last_time has a condition,
// which limits it to two sessionId values; the other tables pass an empty one. The column lists
// match those of the CREATE statements below, so a column added there is not carried over until it
// is named here too.
QList<DBBasicInfoCopy::Table> copiedTables()
{
    return {
        {kLastTime, {QStringLiteral("sessionId"), QStringLiteral("lastTime")},
         QStringLiteral("sessionId='all_session' or  sessionId='session_set'")},
        {kMessageUnreadSession, {QStringLiteral("sessionId")}, QString()},
        {kMessageSession,
         QStringLiteral("sessionId,localDelete,serverDelete,localRead,serverRead,localReadStatus,serverReadStatus,"
                        "archSeq,startSeq,endSeq,maxSeq,recall,noticeid,noticestatus,atList")
             .split(QLatin1Char(',')),
         QString()},
        {kSessionsInsideGroup, {QStringLiteral("sessionJid"), QStringLiteral("sessionGroupId")}, QString()},
        {kSessionGroups,
         {QStringLiteral("sessionGroupId"), QStringLiteral("sessionGroupName"), QStringLiteral("isTop"),
          QStringLiteral("IconType")},
         QString()},
        {kSessionSetting, {QStringLiteral("sessionJid"), QStringLiteral("isTop"), QStringLiteral("isNotHint")},
         QString()},
    };
}

// Makes an owed copy; then the first last_time row when the copy brought none.
void copyIfPending(const QString &basicInfoPath)
{
    if (!DBBasicInfoCopy::isPending(DBSessionManager::getReadDB()))
        return;
    // After a failed copy the row is not seeded: the copy is still owed, and a seeded row would
    // compete with the one the copy may bring later.
    if (DBSessionManager::copyFromBasicInfo(basicInfoPath))
        seedLastTime();
}

} // namespace

DBMainConnection &DBSessionManager::mainConnection()
{
    static DBMainConnection *const connection =
        new DBMainConnection(QStringLiteral("ZelmarIMSession"), &HostContext::sessionDatabase,
                             &HostContext::setSessionDatabase, DBConnectPool::SessionKind);
    return *connection;
}

bool DBSessionManager::openDataBase(const QString &userFolder, const QString &rootPath)
{
    // A seed the basic-info schema could not write while this file was closed is written now.
    const auto writeOwedSeed = [](const QString &path) {
        // Both sides of the comparison come from QFileInfo::absolutePath(), so they have the same
        // form. For example, a request recorded from root/u1/basicInfo.db is met when
        // root/u1/sessionManager.db opens, while opening root/u2/sessionManager.db leaves it
        // waiting.
        if (takeOwedSeed(QFileInfo(path).absolutePath()))
            seedLastTime();
    };
    return openUserFile(userFolder, rootPath,
                        {"DBSessionManager::openDataBase()", kFileName,
                         [] { CommonFun::getHostContext()->sessionDBOperateThread(); }, &copyIfPending,
                         writeOwedSeed});
}

bool DBSessionManager::isOpen()
{
    return mainConnection().isOpen();
}

void DBSessionManager::seedLastTimeFromBasicInfo()
{
    if (isOpen()) {
        DBLastTime::saveLastTime(QStringLiteral(""));
        return;
    }
    {
        OwedSeed &owed = owedSeed();
        QMutexLocker locker(&owed.mutex);
        // Takes the folder from the basic-info connection, because the session file is closed and
        // has no path to offer; both files lie in the same user folder.
        owed.folder = QFileInfo(DB::getReadDB().databaseName()).absolutePath();
    }
    LOG_ERROR << "DBLastTime::saveLastTime(),ERROR:保存最后一次时间失败.strLastTime=" << DBStatement::errorSeparator()
              << "the session database is not open; its next open writes the row";
}

// Draws on the same pool kind that mainConnection() is set up with. The table creation and the
// copy in this class use getReadDB() instead.
QSqlDatabase DBSessionManager::getWriteDB()
{
    return DBConnectPool::getConnection(DBConnectPool::SessionKind);
}

// Each step checks for its table first, so the whole sequence can be repeated on a file that
// already has some or all of them.
void DBSessionManager::createTables()
{
    createLastTimeTable();
    createMessageUnreadSessionTable();
    createMessageSessionTable();
    createSessionsInsideGroupTable();
    createSessionSettingTable();
    createSessionGroupsTable();
}

void DBSessionManager::createLastTimeTable()
{
    // createIfMissing() makes the same check, but here it also decides about the seed: a table
    // that already exists returns before seedLastTime(), so its rows are left as they are.
    if (isExistTable(kLastTime))
        return;
    createIfMissing(kLastTime, QStringLiteral(" (sessionId VARCHAR(40) primary key, lastTime VARCHAR(20))"));
    seedLastTime();
}

void DBSessionManager::createMessageUnreadSessionTable()
{
    createIfMissing(kMessageUnreadSession, QStringLiteral(" (sessionId VARCHAR(40) primary key)"));
}

void DBSessionManager::createMessageSessionTable()
{
    createIfMissing(kMessageSession,
                    QStringLiteral(" (sessionId VARCHAR(40) primary key, localDelete TEXT, serverDelete TEXT, "
                                   "localRead TEXT, serverRead TEXT, localReadStatus TEXT, serverReadStatus TEXT, "
                                   "archSeq VARCHAR(20), startSeq VARCHAR(20), endSeq VARCHAR(20), "
                                   "maxSeq VARCHAR(20), recall TEXT, noticeid VARCHAR(100), noticestatus INT, "
                                   "atList TEXT)"));
    // Upgrades a table made before atList was part of it; its existing rows get NULL there. A
    // table just created above already has the column, and the refreshed cache shows it, so the
    // ALTER is skipped.
    if (!isExistColumn(kMessageSession, QStringLiteral("atList"))) {
        DBStatement::run(DBSessionManager::getReadDB(),
                         QStringLiteral("ALTER TABLE ") + kMessageSession + QStringLiteral(" ADD atList TEXT"));
        // Without this a loaded cache would go on reporting atList as missing, and a repeated call
        // would try to add the column again.
        schemaCache().refresh(getReadDB(), kMessageSession);
    }
}

void DBSessionManager::createSessionsInsideGroupTable()
{
    createIfMissing(kSessionsInsideGroup,
                    QStringLiteral(" (sessionJid VARCHAR(100) primary key, sessionGroupId VARCHAR(100))"));
}

void DBSessionManager::createSessionSettingTable()
{
    createIfMissing(kSessionSetting,
                    QStringLiteral(" (sessionJid VARCHAR(100) primary key, isTop VARCHAR(1), isNotHint VARCHAR(1))"));
}

void DBSessionManager::createSessionGroupsTable()
{
    createIfMissing(kSessionGroups, QStringLiteral(" (sessionGroupId VARCHAR(100) primary key, "
                                                   "sessionGroupName VARCHAR(100), isTop VARCHAR(1), "
                                                   "IconType INT default 0)"));
}

bool DBSessionManager::copyFromBasicInfo(const QString &basicInfoPath)
{
    return DBBasicInfoCopy::copy(getReadDB(), basicInfoPath, copiedTables(), "DBSessionManager::copyFromBasicInfo()");
}
