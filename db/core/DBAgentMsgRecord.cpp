/*
 * Opens the agent database of one user, brings its fixed tables up to the current columns, and
 * answers whether a table, column or index exists. openDataBase hands the main connection two
 * callbacks: one drops the chat tables remembered for another file, the other loads the schema
 * cache, creates or extends the tables and clears the cache again. The connection object and the
 * schema cache are shared by the whole process, while the known per-chat tables are kept in the
 * host context. Table names are reduced to their bare form before a lookup, so both spellings
 * reach the same entry.
 */
#include "db/core/DBAgentMsgRecord.h"

#include <QSqlQuery>

#include "common/CommonFun.h"
#include "db/core/DBChatTableName.h"
#include "db/core/DBConnectPool.h"
#include "db/core/DBMainConnection.h"
#include "db/core/DBSchemaCache.h"
#include "db/core/DBStatement.h"
#include "env/LogLine.h"
#include "plugin/HostContext.h"

namespace {

const QString kFileName = QStringLiteral("agentDataNew.db");
const QString kLatestFriend = QStringLiteral("latestFriend");
const QString kUncloseSession = QStringLiteral("uncloseSession");
const QString kAgentMessage = QStringLiteral("agentMessage");

// The text starts with a space and the opening bracket, so it can be appended directly to a table
// name. A column added here reaches an existing agentMessage table only through a matching
// addColumnIfMissing call in createAgentMessageTable.
const char kAgentMessageColumns[] =
    " (id VARCHAR(20) PRIMARY KEY, jid VARCHAR(100), unique_jid VARCHAR(100),\tsender VARCHAR(100), "
    "time VARCHAR(100), content TEXT, true_content TEXT,\tmessage_flag VARCHAR(20), title_color VARCHAR(20), "
    "message_type INT,\treceivetime VARCHAR(100), readed INT, senderJid VARCHAR(100), ztime VARCHAR(100), "
    "msgStatus VARCHAR(20), burnFlag VARCHAR(10),\tmessageid VARCHAR(100), videoRotate VARCHAR(5), "
    "extension1 VARCHAR(100), extension2 VARCHAR(100), extension3 VARCHAR(20), atlist TEXT, sequenceId INT64, "
    "picSubDir VARCHAR(10), bIsSecurity INT)";

// Built on first use and never destroyed, so code that runs during process exit still finds it.
DBMainConnection &mainConnection()
{
    static DBMainConnection *const connection =
        new DBMainConnection(QStringLiteral("ZelmarIMAgent"), &HostContext::agentDatabase,
                             &HostContext::setAgentDatabase, DBConnectPool::AgentKind);
    return *connection;
}

DBSchemaCache &schemaCache()
{
    static DBSchemaCache *const cache = new DBSchemaCache;
    return *cache;
}

// Creates the table when it is missing; true when it was created now.
bool createIfMissing(const QString &table, const QString &columns)
{
    if (DBAgentMsgRecord::isTableExist(table))
        return false;
    const bool created =
        DBStatement::run(DBAgentMsgRecord::getReadDB(), QStringLiteral("CREATE TABLE ") + table + columns);
    // The cache was loaded before the CREATE, so without the refresh a later check in the same
    // upkeep could still miss the table.
    schemaCache().refresh(DBAgentMsgRecord::getReadDB(), table);
    // False here means that the CREATE failed; the return value alone does not tell this from a
    // table that was already there.
    return created;
}

void addColumnIfMissing(const QString &table, const QString &column, const QString &addition)
{
    // SQLite's ALTER TABLE fails when the added column is already there, so the check has to come
    // first.
    if (DBAgentMsgRecord::isColumnExist(table, column))
        return;
    DBStatement::run(DBAgentMsgRecord::getReadDB(), QStringLiteral("ALTER TABLE ") + table + addition);
    schemaCache().refresh(DBAgentMsgRecord::getReadDB(), table);
}

} // namespace

bool DBAgentMsgRecord::openDataBase(const QString &userId, const QString &rootPath)
{
    DBMainConnection::FileSteps steps("DBAgentMsgRecord::openDataBase()");
    const QString path = DBMainConnection::userFilePath(rootPath, userId, kFileName, steps.caller);
    // Leaves before the main connection is asked for anything, so a database that is already open
    // stays as it is.
    if (path.isEmpty())
        return false;
    // The chat tables known so far are those of another file.
    steps.forgetOtherFile = [] { CommonFun::getHostContext()->clearAgentMsgTables(); };
    // The schema must be loaded first, as the create methods ask the cache what exists. The step
    // returns true whatever the single statements gave, so a failed CREATE or ALTER does not make
    // it fail.
    steps.prepareOpened = [](bool) {
        loadTableSchemas();
        createTables();
        // The cache serves the upkeep only; later checks ask the file.
        schemaCache().clear();
        return true;
    };
    return mainConnection().openFile(path, steps);
}

// What was remembered about the file goes with the connection: a chat table name left in the host
// context would make isAgentTableExist answer true for a file that may lack the table.
void DBAgentMsgRecord::closeDataBase()
{
    mainConnection().close();
    schemaCache().clear();
    if (HostContext *context = CommonFun::getHostContext())
        context->clearAgentMsgTables();
}

void DBAgentMsgRecord::loadTableSchemas()
{
    schemaCache().load(getReadDB());
}

// Works on new and older files alike: a missing table is created, and the first three are also
// given columns that older files lack. The other four have no column upkeep, so a change to their
// column lists does not reach existing files.
void DBAgentMsgRecord::createTables()
{
    createLatestFriendTable();
    createUncloseSessionTable();
    createAgentMessageTable();
    createFileRecevieStatusTable();
    createFileStatusLocalInfoTable();
    createVideoInfoTable();
    createFileDisplayInfoTable();
}

void DBAgentMsgRecord::createLatestFriendTable()
{
    if (createIfMissing(kLatestFriend,
                        QStringLiteral(" (uid VARCHAR(20) primary key, name VARCHAR(20), icon VARCHAR(100), "
                                       "endTime VARCHAR(20), startTime VARCHAR(20), msgTime VARCHAR(20), "
                                       "content TEXT, employeeNumber VARCHAR(20))")))
        return;
    // A table made just now already has the column; in an older one the existing rows read NULL
    // for it.
    addColumnIfMissing(kLatestFriend, QStringLiteral("employeeNumber"),
                       QStringLiteral(" ADD employeeNumber VARCHAR(20)"));
}

void DBAgentMsgRecord::createUncloseSessionTable()
{
    if (createIfMissing(kUncloseSession,
                        QStringLiteral(" (sessionId VARCHAR(40) primary key, uid VARCHAR(20), name VARCHAR(20), "
                                       "icon VARCHAR(100), startTime VARCHAR(20), msgTime VARCHAR(20), "
                                       "content TEXT, workgroupId VARCHAR(40))")))
        return;
    // The default also covers the rows that were there before, so they do not read as NULL.
    addColumnIfMissing(kUncloseSession, QStringLiteral("workgroupId"),
                       QStringLiteral(" ADD workgroupId VARCHAR(40) Default ''"));
}

void DBAgentMsgRecord::createAgentMessageTable()
{
    // Testing here first gives the false of createIfMissing a single meaning below: the CREATE
    // failed, and there is nothing to index. The indexes are made along with a new table; an
    // existing one only has its columns checked.
    if (!isTableExist(kAgentMessage)) {
        if (!createIfMissing(kAgentMessage, messageColumns()))
            return;
        // An index is named by its table plus a suffix, here agentMessage_index1, which is the
        // form isIndexExist looks for.
        DBStatement::run(DBAgentMsgRecord::getReadDB(), QStringLiteral("CREATE INDEX ") + kAgentMessage
                                                            + QStringLiteral("_index1 on ") + kAgentMessage
                                                            + QStringLiteral("(unique_jid)"));
        DBStatement::run(DBAgentMsgRecord::getReadDB(), QStringLiteral("CREATE INDEX ") + kAgentMessage
                                                            + QStringLiteral("_index3 on ") + kAgentMessage
                                                            + QStringLiteral("(messageid)"));
        // Lets SQLite read one unique_jid in ztime order without a separate sort. ztime is a
        // VARCHAR, so that order is the order of text, where "10" comes before "9".
        DBStatement::run(DBAgentMsgRecord::getReadDB(), QStringLiteral("CREATE INDEX ") + kAgentMessage
                                                            + QStringLiteral("_index_uniquejid_time on ")
                                                            + kAgentMessage + QStringLiteral("(unique_jid,ztime)"));
        DBStatement::run(DBAgentMsgRecord::getReadDB(), QStringLiteral("CREATE INDEX ") + kAgentMessage
                                                            + QStringLiteral("_index_uniquejid_sequenceId on ")
                                                            + kAgentMessage
                                                            + QStringLiteral("(unique_jid,sequenceId)"));
        return;
    }
    addColumnIfMissing(kAgentMessage, QStringLiteral("picSubDir"), QStringLiteral(" ADD picSubDir VARCHAR(10)"));
    addColumnIfMissing(kAgentMessage, QStringLiteral("bIsSecurity"), QStringLiteral(" ADD bIsSecurity INT"));
}

void DBAgentMsgRecord::createFileRecevieStatusTable()
{
    createIfMissing(QStringLiteral("filereceviestatus"),
                    QStringLiteral("(fileid VARCHAR(20) PRIMARY KEY, status VARCHAR(100))"));
}

void DBAgentMsgRecord::createFileStatusLocalInfoTable()
{
    createIfMissing(QStringLiteral("filestatuslocalinfo"),
                    QStringLiteral("(fileid VARCHAR(20) PRIMARY KEY, downloadstatus VARCHAR(256), "
                                   "savetocloud VARCHAR(256), transmit VARCHAR(256))"));
}

void DBAgentMsgRecord::createVideoInfoTable()
{
    createIfMissing(QStringLiteral("videoinfo"),
                    QStringLiteral("(msgId VARCHAR(20) PRIMARY KEY, videoUrl VARCHAR(256), picUrl VARCHAR(256), "
                                   "videoName VARCHAR(256), videoPicName VARCHAR(256))"));
}

void DBAgentMsgRecord::createFileDisplayInfoTable()
{
    createIfMissing(QStringLiteral("filedisplayinfo"),
                    QStringLiteral("(msgid VARCHAR(20) PRIMARY KEY, displaystatus VARCHAR(256))"));
}

bool DBAgentMsgRecord::isTableExist(const QString &tableName)
{
    return schemaCache().tableExists(getReadDB(), DBChatTableName::bare(tableName));
}

bool DBAgentMsgRecord::isColumnExist(const QString &tableName, const QString &columnName)
{
    return schemaCache().columnExists(getReadDB(), DBChatTableName::bare(tableName), columnName);
}

bool DBAgentMsgRecord::isIndexExist(const QString &tableName, const QString &indexSuffix)
{
    // Does not go through the shared cache object, so a newly made index needs no refresh before
    // this check.
    return DBSchemaCache::indexExists(getReadDB(), DBChatTableName::bare(tableName), indexSuffix);
}

// The host context answers first, and the file is asked when the name is unknown there. A table
// found in the file is remembered but a miss is not, so a table created later is found by the next
// call. Without a host context each call asks the file.
bool DBAgentMsgRecord::isAgentTableExist(const QString &tableName)
{
    const QString bare = DBChatTableName::bare(tableName);
    HostContext *context = CommonFun::getHostContext();
    if (context && context->hasAgentMsgTable(bare))
        return true;
    if (!DBSchemaCache::fileTableExists(getReadDB(), bare))
        return false;
    if (context)
        context->addAgentMsgTable(bare);
    return true;
}

// Takes the name without looking at the file, so the caller must know that the table exists;
// isAgentTableExist then answers true from memory.
void DBAgentMsgRecord::addAgentTableName(const QString &tableName)
{
    if (HostContext *context = CommonFun::getHostContext())
        context->addAgentMsgTable(DBChatTableName::bare(tableName));
}

// Chat id 42 gives agentMessage_42. The id goes in unchanged, so an id such as a-b gives a name
// that SQL accepts only in quotes.
QString DBAgentMsgRecord::agentTableName(const QString &chatId)
{
    return DBChatTableName::make(QStringLiteral("agentMessage"), chatId);
}

QString DBAgentMsgRecord::quotedTableName(const QString &tableName)
{
    return DBChatTableName::quoted(tableName);
}

QString DBAgentMsgRecord::messageColumns()
{
    return QString::fromLatin1(kAgentMessageColumns);
}

QSqlDatabase DBAgentMsgRecord::getWriteDB()
{
    return mainConnection().readDB();
}

QSqlDatabase DBAgentMsgRecord::getReadDB()
{
    return mainConnection().readDB();
}
