#include "db/core/DBMsgRecord.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DBChatTableName.h"
#include "db/core/DBConnectPool.h"
#include "db/core/DBMainConnection.h"
#include "db/core/DBSchemaCache.h"
#include "db/core/DBStatement.h"
#include "env/LogLine.h"
#include "env/UserConfig.h"
#include "platform/SqlCipherDriver.h"
#include "plugin/HostContext.h"

namespace {

const QString kFileName = QStringLiteral("localDataNew.db");
const QString kTable = QStringLiteral("msgrecord");
const QString kProbeId = QStringLiteral("checkid");

// SQLite's result code of a constraint violation (the low byte of its extended forms).
constexpr int kSqliteConstraint = 19;

const char kMsgRecordColumns[] =
    "(id VARCHAR(20) PRIMARY KEY  , jid VARCHAR(100), unique_jid VARCHAR(100),            sender VARCHAR(100), "
    "time VARCHAR(100), content TEXT, true_content TEXT,             message_flag VARCHAR(20),title_color "
    "VARCHAR(20),message_type INT,            receivetime VARCHAR(100),readed INT,senderJid VARCHAR(100),ztime "
    "VARCHAR(100),msgStatus VARCHAR(20), burnFlag VARCHAR(10),            messageid VARCHAR(100),videoRotate "
    "VARCHAR(5),extension1 VARCHAR(100),extension2 VARCHAR(100),extension3 VARCHAR(20), atlist TEXT, sequenceId "
    "INT64, picSubDir VARCHAR(10), bIsSecurity INT)";

DBMainConnection &mainConnection()
{
    static DBMainConnection *const connection =
        new DBMainConnection(QStringLiteral("ZelmarIMMessageRecord"), &HostContext::msgRecordDatabase,
                             &HostContext::setMsgRecordDatabase, DBConnectPool::MessageRecordKind);
    return *connection;
}

bool isConstraintViolation(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && (code & 0xff) == kSqliteConstraint;
}

} // namespace

bool DBMsgRecord::initOpenMsgDataBase(QString directory)
{
    LOG_INFO << " DBMsgRecord::initOpenMsgDataBase:begin";
    DBMainConnection::FileSteps steps("DBMsgRecord::initOpenMsgDataBase()");
    if (directory.isEmpty()) {
        LOG_ERROR << steps.caller << " ERROR: no folder given";
        return false;
    }
    // The chat tables known so far are those of another file.
    steps.forgetOtherFile = [] { CommonFun::getHostContext()->clearMsgTables(); };
    steps.prepareOpened = [](bool) {
        createMsgRecordTable();
        return true;
    };
    const QString path = QFileInfo(directory + QLatin1Char('/') + kFileName).absoluteFilePath();
    // The file is made first, so that ":1" marks an open that got past it (the
    // opener logs why a file cannot be made) and a later failure is the open's.
    bool created = false;
    const bool fileReady = CommonFun::getHostContext()
        && (mainConnection().isOpenOn(path) || DBMainConnection::ensureFile(path, &created));
    if (fileReady)
        LOG_INFO << " DBMsgRecord::initOpenMsgDataBase:1";
    if (!mainConnection().openFile(path, steps)) {
        if (fileReady)
            LOG_INFO << " DBMsgRecord::initOpenMsgDataBase:m_MsgRecordDB.open() fail";
        return false;
    }
    // One worker per database: an earlier one is kept, none is made twice.
    CommonFun::getHostContext()->dbMessageOperateThread();
    LOG_INFO << " DBMsgRecord::initOpenMsgDataBase:end";
    return true;
}

void DBMsgRecord::closeDataBase()
{
    mainConnection().close();
    if (HostContext *context = CommonFun::getHostContext())
        context->clearMsgTables();
}

void DBMsgRecord::createMsgRecordTable()
{
    if (!isExistTable(kTable)) {
        DBStatement::run(DBMsgRecord::getReadDB(),
                         QStringLiteral("CREATE TABLE ") + kTable + QString::fromLatin1(kMsgRecordColumns));
        return;
    }
    if (!DBSchemaCache::fileColumnExists(getReadDB(), kTable, QStringLiteral("bIsSecurity")))
        DBStatement::run(DBMsgRecord::getReadDB(),
                         QStringLiteral("ALTER TABLE ") + kTable + QStringLiteral(" ADD bIsSecurity int default 0"));
}

bool DBMsgRecord::isExistTable(const QString &tableName)
{
    LOG_INFO << " DBMsgRecord::isExistTable:begin";
    const bool exists = DBSchemaCache::fileTableExists(getReadDB(), DBChatTableName::bare(tableName));
    LOG_INFO << " DBMsgRecord::isExistTable:end";
    return exists;
}

bool DBMsgRecord::isColumnExist(const QString &tableName, const QString &columnName)
{
    return DBSchemaCache::fileColumnExists(getReadDB(), DBChatTableName::bare(tableName), columnName);
}

bool DBMsgRecord::isIndexExist(const QString &tableName, const QString &indexSuffix)
{
    return DBSchemaCache::indexExists(getReadDB(), DBChatTableName::bare(tableName), indexSuffix);
}

bool DBMsgRecord::isMsgTableExist(const QString &tableName)
{
    const QString bare = DBChatTableName::bare(tableName);
    HostContext *context = CommonFun::getHostContext();
    if (context && context->hasMsgTable(bare))
        return true;
    if (!DBSchemaCache::fileTableExists(getReadDB(), bare))
        return false;
    if (context)
        context->addMsgTable(bare);
    return true;
}

void DBMsgRecord::addMsgTableName(const QString &tableName)
{
    if (HostContext *context = CommonFun::getHostContext())
        context->addMsgTable(DBChatTableName::bare(tableName));
}

QString DBMsgRecord::msgTableName(const QString &chatJid)
{
    return DBChatTableName::make(kTable, chatJid);
}

QString DBMsgRecord::quotedTableName(const QString &tableName)
{
    return DBChatTableName::quoted(tableName);
}

QString DBMsgRecord::messageColumns()
{
    return QString::fromLatin1(kMsgRecordColumns);
}

bool DBMsgRecord::probeWrite()
{
    QSqlDatabase db = getWriteDB();
    if (!db.isOpen())
        return false;

    // A probe row that an earlier version left behind goes first.
    QSqlQuery cleanup(db);
    cleanup.prepare(QStringLiteral("DELETE FROM ") + kTable + QStringLiteral(" WHERE id = ?"));
    cleanup.addBindValue(kProbeId);
    cleanup.exec();

    if (!db.transaction())
        return false;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO ") + kTable + QStringLiteral(" (id) VALUES (?)"));
    insert.addBindValue(kProbeId);
    const bool inserted = insert.exec();
    const QSqlError error = insert.lastError();
    insert.finish();
    db.rollback();
    return inserted || isConstraintViolation(error);
}

QSqlDatabase DBMsgRecord::getReadDB()
{
    return mainConnection().readDB();
}

QSqlDatabase DBMsgRecord::getWriteDB()
{
    return DBConnectPool::getConnection(DBConnectPool::MessageRecordKind);
}

bool DBMsgRecord::openReadOnly(QSqlDatabase *db)
{
    if (!db)
        return false;
    db->setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    return db->open();
}

bool DBMsgRecord::openEncryptedDataBase(const QString &key)
{
    if (key.isEmpty()) {
        LOG_ERROR << "DBMsgRecord::openEncryptedDataBase() ERROR: no key given";
        return false;
    }
    const UserConfig *config = CommonFun::getUserConfig();
    const QString path = config ? config->localDataDbPath : QString();
    if (path.isEmpty()) {
        LOG_ERROR << "DBMsgRecord::openEncryptedDataBase() ERROR: no message-record path configured";
        return false;
    }
    if (!SqlCipherDriver::ensureAvailable())
        return false;

    // A connection of an earlier call goes first; the new one stays registered
    // under the name, where its users find it.
    const QString name = encryptedConnectionName();
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    bool opened = false;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(SqlCipherDriver::driverName(), name);
        db.setDatabaseName(path);
        db.setPassword(key);
        opened = db.open();
        if (!opened)
            error = db.lastError().text();
    }
    if (opened)
        return true;
    LOG_ERROR << "DBMsgRecord::openEncryptedDataBase() ERROR:" << error;
    QSqlDatabase::removeDatabase(name);
    return false;
}

QString DBMsgRecord::encryptedConnectionName()
{
    return QStringLiteral("ZelmarIMMessageRecordEncrypted");
}

bool DBMsgRecord::replaceColumnText(QSqlDatabase db, const QString &tableName, const QString &columnName,
                                    const QString &oldText, const QString &newText)
{
    const QString column = CommonFun::quoteIdentifier(columnName);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE ") + DBChatTableName::quoted(tableName) + QStringLiteral(" SET ") + column
                  + QStringLiteral(" = REPLACE(") + column + QStringLiteral(", ?, ?)"));
    query.addBindValue(oldText);
    query.addBindValue(newText);
    const bool ok = query.exec();
    query.clear();
    return ok;
}
