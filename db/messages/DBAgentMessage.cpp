/*
 * Stores customer-service chat messages in one table per chat and keeps file and video states in
 * side tables keyed by message or file id. saveMessage creates or extends a chat's table before
 * inserting, and the update methods then address rows by message id or sequence number. Several
 * reads also look into the shared table agentMessage, either after the chat's own table gave
 * nothing or joined with it by a union. Table names come from the chat id through
 * agentMessageTableName and are quoted into the SQL, while values are bound. Reads that name a
 * chat table first check that it exists.
 */
#include "db/messages/DBAgentMessage.h"

#include <QDateTime>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "common/CommonFun.h"
#include "common/MessageRowLookup.h"
#include "db/core/DBAgentMsgRecord.h"
#include "db/core/DBBatch.h"
#include "db/core/DBChatTableName.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

// Holds rows of many chats, told apart by unique_jid. The code here reads it but does not write
// it: new messages go to the chat tables.
const QString kSharedTable = QStringLiteral("agentMessage");

// The 25 message columns in table order, for DBMessageSave::fromQuery.
const QString kChatSelect = QStringLiteral(
    "SELECT id, jid, unique_jid, sender, time, content, true_content, message_flag, title_color, message_type, "
    "receivetime,readed, senderJid, ztime, msgStatus, burnFlag, messageid, videoRotate, extension1, extension2, "
    "extension3, atlist, sequenceId, picSubDir, bIsSecurity FROM ");
// The same for the shared table, whose rows carry the user's JID in jid and
// the user's and the chat's full JIDs joined in unique_jid.
const QString kLegacySelect = QStringLiteral(
    "SELECT id, replace(jid,'@im','') as jid, replace(unique_jid,jid,'') as unique_jid, sender, time, content, "
    "true_content, message_flag, title_color, message_type, receivetime,readed, replace(senderJid,'@im','') as "
    "senderJid, ztime, msgStatus, burnFlag, messageid, videoRotate, extension1, extension2, extension3, atlist, "
    "sequenceId, picSubDir, bIsSecurity FROM ");

// The side tables are not split by chat. The display and video tables are keyed by message id, the
// other two by file id.
const QString kDisplayTable = QStringLiteral("filedisplayinfo");
const QString kFileStatusTable = QStringLiteral("filestatuslocalinfo");
const QString kVideoTable = QStringLiteral("videoinfo");
const QString kReceiveTable = QStringLiteral("filereceviestatus");

// The chat's table as it stands in statements.
QString chatTable(const QString &chatId)
{
    // SQL cannot bind a table name as a parameter, so the name has to be quoted into the statement
    // text.
    return DBAgentMsgRecord::quotedTableName(DBAgentMessage::agentMessageTableName(chatId));
}

bool chatTableExists(const QString &chatId)
{
    // Takes the unquoted name, unlike the statements. Reads ask this first because a SELECT on a
    // missing table fails when it is prepared.
    return DBAgentMsgRecord::isAgentTableExist(DBAgentMessage::agentMessageTableName(chatId));
}

// The key of a chat's rows in the shared table.
QString legacyKey(const QString &myJid, const QString &chatId)
{
    // The user comes first and the chat second, with nothing between them. In the other order the
    // key would match no row of this user's chat.
    return CommonFun::toFullJid(myJid) + CommonFun::toFullJid(chatId);
}

QString decimal(qlonglong value)
{
    // Gives a sequence number as text for binding and for log lines. Compared directly with a
    // table column, SQLite converts the text according to the column's type; where a comparison
    // runs over a union, the number itself is bound instead.
    return QString::number(value);
}

// The first row of a message read as a record; the default record without one.
DBMessageSave firstMessage(const QString &statement, const QVariantList &values, bool *found = nullptr)
{
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    query.setForwardOnly(true);
    const bool hasRow = DBStatement::hasRow(query, statement, values);
    // A default record could also come from a stored row with blank fields, so callers with a
    // fallback use found, not the record, to decide whether to look further.
    if (found)
        *found = hasRow;
    return hasRow ? DBMessageSave::fromQuery(query) : DBMessageSave();
}

// "SELECT COUNT(1) ..." gave a first row whose count is not 0.
bool countIsPositive(const QString &table, const QString &keyColumn, const QString &key)
{
    // COUNT gives a row even when nothing matches, so hasRow alone would be true for any key; the
    // count itself has to be tested.
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    return DBStatement::hasRow(query,
                               QStringLiteral("SELECT COUNT(1) FROM ") + table + QStringLiteral(" WHERE ") + keyColumn
                                   + QStringLiteral(" = ?"),
                               {DBValues::text(key)})
           && query.value(0).toLongLong() != 0;
}

bool rowExists(const QString &table, const QString &keyColumn, const QString &key)
{
    // Looks on the write connection, the one runSideWrite uses, so the choice between UPDATE and
    // INSERT rests on the same view of the data as the write that follows.
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    return DBStatement::hasRow(query,
                               QStringLiteral("SELECT ") + keyColumn + QStringLiteral(" FROM ") + table
                                   + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ?"),
                               {DBValues::text(key)});
}

// Runs a side-table write and logs a failure after the operation's prefix.
bool runSideWrite(const QString &statement, const QVariantList &values, const char *prefix)
{
    // The prefix is logged as it stands, so it must already contain its own separator before the
    // driver's text.
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    const bool ok = DBStatement::run(query, statement, values);
    if (!ok)
        LOG_ERROR << prefix << query.lastError().text();
    return ok;
}

// The transfer-state column of an index; empty for an unknown one.
QString fileStatusColumn(int index)
{
    // A column name cannot be bound either, so the index is mapped to one of three fixed names.
    // The order must stay the same as in the INSERT of SaveFileStatus, which places its values by
    // the same index.
    switch (index) {
    case 0:
        return QStringLiteral("downloadstatus");
    case 1:
        return QStringLiteral("savetocloud");
    case 2:
        return QStringLiteral("transmit");
    default:
        return QString();
    }
}

bool readTwoTexts(const QString &statement, const QString &key, QString &first, QString &second)
{
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    // Without a row the two outputs keep what the caller had in them, so they may be read only
    // after true.
    if (!DBStatement::hasRow(query, statement, {DBValues::text(key)}))
        return false;
    first = DBValues::columnText(query.value(0));
    second = DBValues::columnText(query.value(1));
    return true;
}

} // namespace

void DBAgentMessage::installMessageLookup()
{
    // Passes getMessageByMessageId on as a function pointer, so its parameters and return type
    // cannot change without changing MessageRowLookup as well.
    MessageRowLookup::installAgentMessages(&DBAgentMessage::getMessageByMessageId);
}

// --- Chat tables ---

QString DBAgentMessage::agentMessageTableName(const QString &id)
{
    return DBAgentMsgRecord::agentTableName(id);
}

// Expects a finished table name as agentMessageTableName gives it, not a chat id. True means the
// table is there, whether found or just created; false means that CREATE TABLE failed.
bool DBAgentMessage::createMessageTableByChatUid(const QString &tableName, QSqlDatabase dataBase)
{
    const QString quoted = DBAgentMsgRecord::quotedTableName(tableName);
    QSqlQuery query(dataBase);
    if (DBAgentMsgRecord::isAgentTableExist(tableName)) {
        // A table may exist without the two newer columns, and the INSERT of saveMessage and the
        // message selects name both. SQLite updates the stored CREATE text when a column is added,
        // so the next check finds the column and does not add it twice.
        if (!tableSqlContains(tableName, QStringLiteral("picSubDir")))
            query.exec(QStringLiteral("ALTER TABLE ") + quoted + QStringLiteral(" ADD picSubDir VARCHAR(10)"));
        if (!tableSqlContains(tableName, QStringLiteral("bIsSecurity")))
            query.exec(QStringLiteral("ALTER TABLE ") + quoted + QStringLiteral(" ADD bIsSecurity INT"));
        return true;
    }
    // messageColumns supplies everything that follows the table name, so a new column has to be
    // added there as well as in the ALTER branch above, which serves tables already made.
    if (!query.exec(QStringLiteral("CREATE TABLE ") + quoted + DBAgentMsgRecord::messageColumns())) {
        LOG_ERROR << "DBAgentMessage::createMessageTableByChatUid(),ERROR:创建消息表失败.tableName=" << tableName
                  << DBStatement::errorSeparator() << query.lastError().text();
        return false;
    }
    // The suffix has to go inside the quotes, so the index name is built from the bare name and
    // quoted afterwards. Index names are unique across a SQLite database, hence the table name in
    // front.
    const QString bare = DBChatTableName::bare(tableName);
    // These are the columns by which messages are looked up, sorted and limited to ranges in this
    // class.
    const struct
    {
        const char *suffix;
        const char *columns;
    } indexes[] = {{"_index1", "(messageid)"}, {"_index_time", "(ztime)"}, {"_index_sequenceId", "(sequenceId)"}};
    for (const auto &index : indexes)
        query.exec(QStringLiteral("CREATE INDEX ")
                   + DBAgentMsgRecord::quotedTableName(bare + QLatin1String(index.suffix)) + QStringLiteral(" on ")
                   + quoted + QLatin1String(index.columns));
    // Registered after the CREATE has succeeded, so a table that could not be made is not
    // announced as existing.
    DBAgentMsgRecord::addAgentTableName(tableName);
    return true;
}

// Searches the CREATE text that SQLite keeps in sqlite_master, where the name stands without
// quotes, hence the bare name. It is a plain substring search, so the text should be distinctive
// enough not to occur inside another column's name. Escaping makes "_" and "%" in the text match
// themselves instead of acting as wildcards.
bool DBAgentMessage::tableSqlContains(const QString &tableName, const QString &text)
{
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    return DBStatement::hasRow(
               query,
               QStringLiteral("SELECT 1 FROM sqlite_master where type = 'table' and name= ? and sql like ? "
                              "ESCAPE '\\'"),
               {DBChatTableName::bare(tableName),
                QStringLiteral("%") + CommonFun::escapeLikePattern(text) + QStringLiteral("%")})
           && query.value(0).toInt() != 0;
}

void DBAgentMessage::saveMessage(const QString &myjid, QList<DBMessageSave> saveList)
{
    Q_UNUSED(myjid);
    if (saveList.isEmpty())
        return;
    QSqlDatabase db = DBAgentMsgRecord::getWriteDB();
    // A list of one message goes without a transaction; longer lists share one, which also spares
    // a commit per row.
    DBBatch batch(db, "DBAgentMessage::saveMessage()", saveList.size() > 1);
    // The marks must agree in number and order with saveFormColumns and with the list that
    // saveFormValues returns; a new column means changing all three.
    const QString statementTail = QStringLiteral(" (") + DBMessageSave::saveFormColumns()
                                  + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                                   "?, ?, ?, ?, ?, ?, ?)");
    // Remembers the tables already checked in this call: fifty messages of one chat cost one check
    // instead of fifty. A table that could not be created is not added, so the next message for it
    // tries again.
    QSet<QString> ready;
    QSqlQuery query(db);
    // qAsConst keeps the loop from detaching, and so copying, the shared list.
    for (const DBMessageSave &message : qAsConst(saveList)) {
        // The table is chosen per message, so one list may hold messages of different chats.
        const QString table = agentMessageTableName(message.unique_jid);
        if (!ready.contains(table) && createMessageTableByChatUid(table, db))
            ready.insert(table);
        // A message that fails is logged and the loop goes on, so the others can still be stored.
        if (!DBStatement::run(query,
                              QStringLiteral("INSERT INTO ") + DBAgentMsgRecord::quotedTableName(table) + statementTail,
                              message.saveFormValues()))
            LOG_ERROR << "DBAgentMessage::saveMessage(myjid, saveList,dataBase),ERROR:保存消息失败.msgid="
                      << message.messageid << DBStatement::errorSeparator() << query.lastError().text();
    }
    batch.commit();
}

// --- State changes ---

void DBAgentMessage::recallMessageBySequence(const QString &myjid, const QString &friendjid,
                                             qlonglong nMessageSequence, const QString &strRecallContent,
                                             const QString &strContent)
{
    // The row is found by its sequence number within the chat's table. Both text columns, the type
    // and the status change in one statement, so a reader does not meet a half-recalled row.
    Q_UNUSED(myjid);
    // The recalled text does not stay behind: content becomes the recall notice.
    DBStatement::run(
        DBAgentMsgRecord::getWriteDB(),
        QStringLiteral("UPDATE ") + chatTable(friendjid)
            + QStringLiteral(" SET content = ?, true_content = ?, message_type = ?, msgStatus = ? "
                             "WHERE sequenceId = ?"),
        {DBValues::text(strRecallContent), DBValues::text(strContent), 41, QStringLiteral("recall"),
         decimal(nMessageSequence)},
        {"DBAgentMessage::recallMessageBySequence()", "nMessageSequence", decimal(nMessageSequence), "更新消息失败"});
}

bool DBAgentMessage::updataVideoMessage(const DBMessageSave &messgedata)
{
    // What the extension columns hold depends on the message type, so for other types this update
    // would overwrite fields with a different meaning.
    if (messgedata.message_type != 3 && messgedata.message_type != 4) {
        LOG_ERROR << "DBAgentMessage::updataVideoMessage(),ERROR:消息类型不是3或4.message_type="
                  << messgedata.message_type << " msgid=" << messgedata.messageid;
        return false;
    }
    // The two types keep this value in different fields of the record: type 3 in typeText8, type 4
    // in typeText4. extension1 and extension3 come from the same fields for both.
    const QString extension2 = messgedata.message_type == 3 ? messgedata.typeText8 : messgedata.typeText4;
    return DBStatement::run(
        DBAgentMsgRecord::getWriteDB(),
        QStringLiteral("UPDATE ") + chatTable(messgedata.unique_jid)
            + QStringLiteral(" SET extension1 = ?, extension2 = ?, extension3 = ? WHERE messageid = ?"),
        {DBValues::text(messgedata.typeText3), DBValues::text(extension2), DBValues::text(messgedata.typeText6),
         DBValues::text(messgedata.messageid)},
        {"DBAgentMessage::updataVideoMessage()", "msgid", messgedata.messageid, "更新消息失败"});
}

bool DBAgentMessage::updateCloudFileMessageStatus(const QString &notice, const QString &myjid,
                                                  const QString &strUniqueJid, qlonglong nMessageSequence)
{
    Q_UNUSED(myjid);
    // The notice replaces whatever the row held in atlist; msgStatus is left as it was.
    return DBStatement::run(DBAgentMsgRecord::getWriteDB(),
                            QStringLiteral("UPDATE ") + chatTable(strUniqueJid)
                                + QStringLiteral(" SET atlist = ? WHERE sequenceId = ?"),
                            {DBValues::text(notice), decimal(nMessageSequence)},
                            {"DBAgentMessage::updateCloudFileMessageStatus()", "nMessageSequence",
                             decimal(nMessageSequence), "更新消息失败"});
}

bool DBAgentMessage::updateFileMsgRecevieStatus(QString strChatId, QString strMsgID, bool bIsRecevie,
                                                QString strLocalFilePath, bool bIsTransmit)
{
    const QString head = QStringLiteral("UPDATE ") + chatTable(strChatId) + QStringLiteral(" SET ");
    // A transmit changes just the stored path and leaves the state in extension3 alone. An empty
    // path is refused because writing it would lose the path already stored.
    if (bIsTransmit) {
        if (strLocalFilePath.isEmpty())
            return false;
        return DBStatement::run(DBAgentMsgRecord::getWriteDB(),
                                head + QStringLiteral("extension1 = ? WHERE messageid = ?"),
                                {strLocalFilePath, DBValues::text(strMsgID)},
                                {"DBAgentMessage::updateFileMsgRecevieStatus()", "msgid", strMsgID, "更新消息失败"});
    }
    QString statement = head + QStringLiteral("extension3 = ?");
    // extension3 is written as text, "4" when bIsRecevie is set and "6" otherwise.
    QVariantList values{bIsRecevie ? QStringLiteral("4") : QStringLiteral("6")};
    // Values must be appended in the order of their marks. With a path the statement reads
    // "extension3 = ?, extension1 = ? WHERE messageid = ?" and binds state, path and id; without
    // one the stored path stays and just state and id are bound.
    if (!strLocalFilePath.isEmpty()) {
        statement += QStringLiteral(", extension1 = ?");
        values.append(strLocalFilePath);
    }
    statement += QStringLiteral(" WHERE messageid = ?");
    values.append(DBValues::text(strMsgID));
    return DBStatement::run(DBAgentMsgRecord::getWriteDB(), statement, values,
                            {"DBAgentMessage::updateFileMsgRecevieStatus()", "msgid", strMsgID, "更新消息失败"});
}

void DBAgentMessage::updateMessageContent(const QString &strChatid, const QString &strMessageId,
                                          const QString &strMsgContent)
{
    // Replaces content and leaves true_content as it was, unlike a recall, which rewrites both.
    DBStatement::run(DBAgentMsgRecord::getWriteDB(),
                     QStringLiteral("UPDATE ") + chatTable(strChatid)
                         + QStringLiteral(" SET content = ? WHERE messageid = ?"),
                     {DBValues::text(strMsgContent), DBValues::text(strMessageId)},
                     {"DBAgentMessage::updateMessageContent()", "msgid", strMessageId, "更新消息失败"});
}

void DBAgentMessage::updateMessageReadedBySequence(const QString &strMyId, const QString &strChatId,
                                                   const QString &strSequence)
{
    Q_UNUSED(strMyId);
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    // The last condition protects rows whose readed is 3: marking them as read would put 1 in its
    // place and bring them back into reads that leave out 3, such as getLastMessageZtime.
    if (!DBStatement::run(query,
                          QStringLiteral("UPDATE ") + chatTable(strChatId)
                              + QStringLiteral(" SET readed = ? WHERE sequenceId = ? and readed != 3"),
                          {1, DBValues::text(strSequence)}))
        LOG_ERROR << "DBAgentMessage::updateMessageReadedBySequence(),ERROR:更新消息为已读失败2.strSequence="
                  << strSequence;
}

// The row is found by messageid because this is the update that gives it the sequenceId by which
// later changes find it.
void DBAgentMessage::updateMessageSendSuccess(const QString &myjid, const QString &friendjid,
                                              const QString &strMesageId, const QString &strSequence,
                                              const QString &strTimeStamp)
{
    Q_UNUSED(myjid);
    // A stamp without milliseconds still gives the seconds text; one that does
    // not read as a time leaves the stored time alone.
    QDateTime stamp = QDateTime::fromString(strTimeStamp, QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    // The first format does not accept a text without milliseconds: "2024-05-01 10:20:30" fails
    // above and is read here.
    if (!stamp.isValid())
        stamp = QDateTime::fromString(strTimeStamp, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QString statement = QStringLiteral("UPDATE ") + chatTable(friendjid)
                        + QStringLiteral(" SET msgStatus = ?, sequenceId = ?");
    QVariantList values{QStringLiteral("receive"), DBValues::text(strSequence)};
    // The time part is optional, so the statement and its values grow together. A stamp of
    // "2024-05-01 10:20:30.123" puts "2024-05-01 10:20:30" into time.
    if (stamp.isValid()) {
        statement += QStringLiteral(", time = ?");
        values.append(stamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    // ztime takes the stamp exactly as received, milliseconds included, even when it could not be
    // read as a time. getLastMessageZtime sorts by this column.
    statement += QStringLiteral(", ztime = ? WHERE messageid = ?");
    values.append(DBValues::text(strTimeStamp));
    values.append(DBValues::text(strMesageId));
    DBStatement::run(DBAgentMsgRecord::getWriteDB(), statement, values,
                     {"DBAgentMessage::updateMessageSendSuccess()", "msgid", strMesageId, "更新消息失败"});
}

void DBAgentMessage::updateMessageStatus(const QString &myjid, const QString &friendjid,
                                         const QString &strMessageSequence, const QString &strMessageStatus)
{
    Q_UNUSED(myjid);
    // Matches by sequence number, so a sent message can be reached here only after
    // updateMessageSendSuccess has stored its number.
    DBStatement::run(
        DBAgentMsgRecord::getWriteDB(),
        QStringLiteral("UPDATE ") + chatTable(friendjid) + QStringLiteral(" SET msgStatus = ? WHERE sequenceId = ?"),
        {DBValues::text(strMessageStatus), DBValues::text(strMessageSequence)},
        {"DBAgentMessage::updateMessageStatus()", "strMessageSequence", strMessageSequence, "更新消息失败"});
}

void DBAgentMessage::updateMessagesReaded(const QString &strMyId, const QString &strChatId, qlonglong nStartSequence,
                                          qlonglong nEndSequence)
{
    Q_UNUSED(strMyId);
    QSqlQuery query(DBAgentMsgRecord::getWriteDB());
    // Both ends belong to the range: 5 to 8 marks 5, 6, 7 and 8, and a start above the end matches
    // nothing. Rows with readed 3 keep their state, as in the single update.
    if (!DBStatement::run(
            query,
            QStringLiteral("UPDATE ") + chatTable(strChatId)
                + QStringLiteral(" SET readed = ? WHERE sequenceId >= ? AND sequenceId <= ? AND readed != 3"),
            {1, decimal(nStartSequence), decimal(nEndSequence)}))
        LOG_ERROR << "DBAgentMessage::updateMessagesReaded(),ERROR:更新消息为已读失败22.nEndSequence="
                  << decimal(nEndSequence);
}

void DBAgentMessage::updateMessagesStatus(const QString &myjid, const QString &friendjid, qlonglong nStartSequence,
                                          qlonglong nEndSequence, const QString &strMessageStatus)
{
    Q_UNUSED(myjid);
    // The range includes both ends, and the new status replaces whatever status a row had.
    DBStatement::run(DBAgentMsgRecord::getWriteDB(),
                     QStringLiteral("UPDATE ") + chatTable(friendjid)
                         + QStringLiteral(" SET msgStatus = ? WHERE sequenceId >= ? and sequenceId <= ?"),
                     {DBValues::text(strMessageStatus), decimal(nStartSequence), decimal(nEndSequence)},
                     {"DBAgentMessage::updateMessagesStatus()", "nEndSequence", decimal(nEndSequence), "更新消息失败"});
}

// --- Reads ---

bool DBAgentMessage::isMessageExist(QString strChatId, QString strMessageId, QString strMessageFlag,
                                    bool bReadOrDeleted)
{
    // The empty id is ruled out first, which saves the table check and the query.
    if (strMessageId.isEmpty() || !chatTableExists(strChatId))
        return false;
    // The flag must match too: a row with the same message id but another message_flag does not
    // count as this message.
    QString statement = QStringLiteral("SELECT time FROM ") + chatTable(strChatId)
                        + QStringLiteral(" WHERE messageid = ? and message_flag = ?");
    // Narrows the question from "is it stored" to "is it stored with readed 1 or 3"; a row in
    // another state then gives false.
    if (bReadOrDeleted)
        statement += QStringLiteral(" and (readed = 1 or readed = 3) ");
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    return DBStatement::hasRow(query, statement, {strMessageId, DBValues::text(strMessageFlag)});
}

QString DBAgentMessage::getLastMessageZtime(const QString &strMyJid, const QString &strChatId)
{
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    // The existence check must come first, since && then keeps the SELECT away from a missing
    // table. Rows with readed 3 are passed over, so a chat table holding nothing else also leads
    // on to the shared table.
    if (chatTableExists(strChatId)
        && DBStatement::hasRow(query,
                               QStringLiteral("select ztime from ") + chatTable(strChatId)
                                   + QStringLiteral(" WHERE readed != ? order by ztime desc limit 1"),
                               {3}))
        return DBValues::columnText(query.value(0));
    if (DBStatement::hasRow(query,
                            QStringLiteral("select ztime from ") + kSharedTable
                                + QStringLiteral(" WHERE unique_jid = ? AND readed != ? order by ztime desc limit 1"),
                            {legacyKey(strMyJid, strChatId), 3}))
        return DBValues::columnText(query.value(0));
    return QString(QLatin1String(""));
}

QStringList DBAgentMessage::getSequenceIdList(const QString &strMyJid, const QString &strChatId, qlonglong nStart,
                                              qlonglong nEnd)
{
    QString statement = QStringLiteral("SELECT sequenceId FROM ") + kSharedTable
                        + QStringLiteral("  WHERE unique_jid = ? and sequenceId >= ? and sequenceId <= ?");
    // The order follows the statement: key, start and end for the shared table, then start and end
    // once more if the chat's table is joined below.
    QVariantList values{legacyKey(strMyJid, strChatId), nStart, nEnd};
    if (chatTableExists(strChatId)) {
        // "union all" does not remove duplicates, so a sequence number present in both tables
        // appears twice in the list. The ORDER BY added afterwards sorts the joined result, not
        // just the second part.
        statement += QStringLiteral(" union all SELECT sequenceId FROM ") + chatTable(strChatId)
                     + QStringLiteral("  WHERE sequenceId >= ? and sequenceId <= ?");
        values << nStart << nEnd;
    }
    statement += QStringLiteral(" order by sequenceId");
    QStringList sequences;
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::run(query, statement, values))
        return sequences;
    while (query.next())
        sequences.append(DBValues::columnText(query.value(0)));
    return sequences;
}

DBMessageSave DBAgentMessage::getMessageByVideoRotate(QString strChatId, QString strVideoRotate)
{
    // This lookup has no fallback to the shared table, so without a chat table the default record
    // is the answer.
    if (!chatTableExists(strChatId))
        return DBMessageSave();
    return firstMessage(kChatSelect + chatTable(strChatId) + QStringLiteral(" WHERE videoRotate = ?"),
                        {DBValues::text(strVideoRotate)});
}

DBMessageSave DBAgentMessage::getMessageByMessageId(QString strChatId, QString strMessageId)
{
    // The chat's own table has priority; the shared table is asked when that table is missing or
    // does not hold the id.
    if (chatTableExists(strChatId)) {
        bool found = false;
        const DBMessageSave message =
            firstMessage(kChatSelect + chatTable(strChatId) + QStringLiteral(" WHERE messageid = ?"),
                         {DBValues::text(strMessageId)}, &found);
        if (found)
            return message;
    }
    // Only this chat's rows of the shared table: a message id of another chat
    // is not an answer.
    return firstMessage(kLegacySelect + kSharedTable + QStringLiteral(" WHERE messageid = ? AND unique_jid = ?"),
                        {DBValues::text(strMessageId), legacyKey(CommonFun::getMyUserId(), strChatId)});
}

DBMessageSave DBAgentMessage::getMessageBySequence(const QString &strMyJid, const QString &strChatId,
                                                   qlonglong nSequence)
{
    // Same order as in getMessageByMessageId: the chat's table first, then the shared one under
    // the key of user and chat.
    if (chatTableExists(strChatId)) {
        bool found = false;
        const DBMessageSave message = firstMessage(
            kChatSelect + chatTable(strChatId) + QStringLiteral(" WHERE sequenceId = ?"), {decimal(nSequence)}, &found);
        if (found)
            return message;
    }
    // In a WHERE clause SQLite takes unique_jid as the stored column, not as the shortened alias
    // of the same name in kLegacySelect, so the full joined key is the right value to compare.
    return firstMessage(kLegacySelect + kSharedTable + QStringLiteral(" WHERE unique_jid = ? AND sequenceId = ?"),
                        {legacyKey(strMyJid, strChatId), decimal(nSequence)});
}

QVector<DBMessageSave> DBAgentMessage::getMessagesBySequenceRange(const QString &strMyJid, const QString &strChatId,
                                                                  qlonglong nStart, qlonglong nEnd)
{
    QString statement;
    QVariantList values;
    if (chatTableExists(strChatId)) {
        // A union pairs columns by position, so both selects must keep the same columns in the
        // same order. The key is tested inside the first part, where unique_jid still has its
        // stored form; the range is tested outside and covers both parts. A sequence number stored
        // in both tables is returned twice.
        statement = QStringLiteral("select * from ( ") + kLegacySelect + kSharedTable
                    + QStringLiteral(" WHERE unique_jid = ? union all ") + kChatSelect + chatTable(strChatId)
                    + QStringLiteral(" )a WHERE sequenceId >= ? and sequenceId <= ? order by sequenceId ");
        // Numbers, so that the comparison on the union's column is numeric.
        values << legacyKey(strMyJid, strChatId) << nStart << nEnd;
    } else {
        // Without a chat table the range is compared directly with the table's own column, so the
        // bounds can be bound as text here.
        statement = kLegacySelect + kSharedTable
                    + QStringLiteral(" WHERE unique_jid = ? and sequenceId >= ? and sequenceId <= ? order by sequenceId");
        values << legacyKey(strMyJid, strChatId) << decimal(nStart) << decimal(nEnd);
    }
    QVector<DBMessageSave> messages;
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::run(query, statement, values))
        return messages;
    while (query.next())
        messages.append(DBMessageSave::fromQuery(query));
    return messages;
}

// Translates the stored readed value into another scale: 0 for no row, 2 for a stored 1, 3 for a
// stored 3, and 1 for whatever else is stored. A result of 1 therefore does not mean that readed
// is 1.
int DBAgentMessage::getMessageReadState(const QString &strMyJid, const QString &strChatId, const QString &strSequence)
{
    Q_UNUSED(strMyJid);
    if (strSequence.isEmpty() || !chatTableExists(strChatId))
        return 0;
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    if (!DBStatement::hasRow(query,
                             QStringLiteral("SELECT readed FROM ") + chatTable(strChatId)
                                 + QStringLiteral(" WHERE sequenceId = ?"),
                             {strSequence}))
        return 0;
    switch (query.value(0).toInt()) {
    case 1:
        return 2;
    case 3:
        return 3;
    default:
        return 1;
    }
}

QStringList DBAgentMessage::getMessageSender(const QString &strMyJid, const QString &strChatId,
                                             const QString &strSequence)
{
    Q_UNUSED(strMyJid);
    // The result has either no entry or exactly two, sender and then senderJid, so a caller must
    // check for empty before taking an index.
    if (!chatTableExists(strChatId))
        return QStringList();
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    if (!DBStatement::hasRow(query,
                             QStringLiteral("SELECT sender, senderJid FROM ") + chatTable(strChatId)
                                 + QStringLiteral(" WHERE sequenceId = ?"),
                             {DBValues::text(strSequence)}))
        return QStringList();
    return {DBValues::columnText(query.value(0)), DBValues::columnText(query.value(1))};
}

// --- File and video states ---

bool DBAgentMessage::SaveFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus)
{
    // Keeps one row per message by updating when it is already there. The column appears as msgid
    // and msgId in these statements, which is the same to SQLite because it ignores case in column
    // names.
    if (countIsPositive(kDisplayTable, QStringLiteral("msgid"), strMsgID))
        return UpdateFileDisplayStatusInfo(strMsgID, strStatus);
    return runSideWrite(QStringLiteral("INSERT INTO ") + kDisplayTable
                            + QStringLiteral(" (msgId, displaystatus) VALUES (?, ?)"),
                        {DBValues::text(strMsgID), DBValues::text(strStatus)},
                        "DBAgentMessage::SaveFileDisplayStatusInfo-LOG_ERROR，数据库错误 : ");
}

bool DBAgentMessage::UpdateFileDisplayStatusInfo(const QString &strMsgID, const QString &strStatus)
{
    // For a message without a row this changes nothing and still returns true;
    // SaveFileDisplayStatusInfo is the way in when the row may be missing.
    return runSideWrite(QStringLiteral("UPDATE ") + kDisplayTable
                            + QStringLiteral(" SET displaystatus = ? WHERE msgid = ?"),
                        {DBValues::text(strStatus), DBValues::text(strMsgID)},
                        "DBAgentMessage::UpdateFileDisplayStatusInfo-LOG_ERROR，数据库错误 : ");
}

bool DBAgentMessage::SaveFileStatus(const QString &strFileID, int iStatusIndex, int iStatus)
{
    // An existing row goes to UpdateFileStatus, which changes one column and leaves the other two
    // states as they are.
    if (countIsPositive(kFileStatusTable, QStringLiteral("fileid"), strFileID))
        return UpdateFileStatus(strFileID, iStatusIndex, iStatus);
    QVariantList values{DBValues::text(strFileID)};
    // The loop fills the three state columns in the order of the INSERT below. Index 1 with status
    // 5 binds the file id, "0", "5" and "0".
    for (int index = 0; index < 3; ++index)
        values.append(index == iStatusIndex ? QString::number(iStatus) : QStringLiteral("0"));
    return runSideWrite(QStringLiteral("INSERT INTO ") + kFileStatusTable
                            + QStringLiteral(" (fileid, downloadstatus, savetocloud, transmit) VALUES (?, ?, ?, ?)"),
                        values, "DBAgentMessage::SaveFileStatus-LOG_ERROR，数据库错误 : ");
}

bool DBAgentMessage::UpdateFileStatus(const QString &strFileID, int iStatusIndex, int iStatus)
{
    const QString column = fileStatusColumn(iStatusIndex);
    // Stopping here matters because an empty name would produce a broken SET clause.
    if (column.isEmpty()) {
        LOG_ERROR << "DBAgentMessage::UpdateFileStatus-LOG_ERROR，数据库错误 : unknown status index "
                  << iStatusIndex;
        return false;
    }
    return runSideWrite(QStringLiteral("UPDATE ") + kFileStatusTable + QStringLiteral(" SET ") + column
                            + QStringLiteral(" = ? WHERE fileid = ?"),
                        {QString::number(iStatus), DBValues::text(strFileID)},
                        "DBAgentMessage::UpdateFileStatus-LOG_ERROR，数据库错误 : ");
}

bool DBAgentMessage::SaveVideoMessageInfo(const QString &strMsgID, const QString &strVideoUrl,
                                          const QString &strPicUrl, const QString &strVideoName,
                                          const QString &strPicName)
{
    // One row per message: saving again replaces all four values, so an empty argument overwrites
    // what was stored.
    if (rowExists(kVideoTable, QStringLiteral("msgId"), strMsgID))
        return runSideWrite(QStringLiteral("UPDATE ") + kVideoTable
                                + QStringLiteral(" SET videoUrl = ?, picUrl = ?, videoName = ?, videoPicName = ? "
                                                 "WHERE msgId = ?"),
                            {DBValues::text(strVideoUrl), DBValues::text(strPicUrl), DBValues::text(strVideoName),
                             DBValues::text(strPicName), DBValues::text(strMsgID)},
                            "DBAgentMessage::SaveVideoMessageInfo-LOG_ERROR，数据库错误 : ");
    return runSideWrite(
        QStringLiteral("INSERT INTO ") + kVideoTable
            + QStringLiteral(" (msgId, videoUrl, picUrl, videoName, videoPicName) VALUES (?, ?, ?, ?, ?)"),
        {DBValues::text(strMsgID), DBValues::text(strVideoUrl), DBValues::text(strPicUrl), DBValues::text(strVideoName),
         DBValues::text(strPicName)},
        "DBAgentMessage::SaveVideoMessageInfo-LOG_ERROR，数据库错误 : ");
}

bool DBAgentMessage::saveFileRecevieStatus(const QString &strFileID, const QString &strStatus)
{
    // A file has one current status, and a later one replaces it; no history is kept.
    if (rowExists(kReceiveTable, QStringLiteral("fileid"), strFileID))
        return runSideWrite(QStringLiteral("UPDATE ") + kReceiveTable
                                + QStringLiteral(" SET status = ? WHERE fileid = ?"),
                            {DBValues::text(strStatus), DBValues::text(strFileID)},
                            "DBAgentMessage::saveFileRecevieStatus-LOG_ERROR，数据库错误 : ");
    return runSideWrite(QStringLiteral("INSERT INTO ") + kReceiveTable
                            + QStringLiteral(" (fileid, status) VALUES (?, ?)"),
                        {DBValues::text(strFileID), DBValues::text(strStatus)},
                        "DBAgentMessage::saveFileRecevieStatus-LOG_ERROR，数据库错误 : ");
}

QString DBAgentMessage::GetFileDisplayStatus(const QString &strMsgID)
{
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    if (!DBStatement::hasRow(
            query, QStringLiteral("SELECT displaystatus FROM ") + kDisplayTable + QStringLiteral(" WHERE msgid = ?"),
            {DBValues::text(strMsgID)}))
        return QString(QLatin1String(""));
    return DBValues::columnText(query.value(0));
}

bool DBAgentMessage::IsFileDisplayStatusExist(const QString &strMsgID)
{
    return countIsPositive(kDisplayTable, QStringLiteral("msgid"), strMsgID);
}

int DBAgentMessage::GetFileStatus(const QString &strFileID, int iStatusIndex)
{
    const QString column = fileStatusColumn(iStatusIndex);
    // 0 is returned for an unknown index, for a missing row and for a stored 0 alike;
    // IsFileStatusExist tells whether there is a row.
    if (column.isEmpty())
        return 0;
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    if (!DBStatement::hasRow(query,
                             QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + kFileStatusTable
                                 + QStringLiteral(" WHERE fileid = ?"),
                             {DBValues::text(strFileID)}))
        return 0;
    // The statuses are bound as text when saved, so the value is read as text and then converted;
    // a NULL or non-numeric value gives 0.
    return query.value(0).toString().toInt();
}

bool DBAgentMessage::IsFileStatusExist(const QString &strFileID)
{
    return countIsPositive(kFileStatusTable, QStringLiteral("fileid"), strFileID);
}

bool DBAgentMessage::GetVideoUrlInfo(const QString &strMsgID, QString &strVideoUrl, QString &strPicUrl)
{
    // True means that the row exists; the addresses in it may still be empty. On false both
    // outputs keep their earlier content.
    return readTwoTexts(QStringLiteral("SELECT videoUrl, picUrl FROM ") + kVideoTable + QStringLiteral(" WHERE msgId = ?"),
                        strMsgID, strVideoUrl, strPicUrl);
}

bool DBAgentMessage::GetVideoNameInfo(const QString &strMsgID, QString &strVideoName, QString &strPicName)
{
    // Reads the other two values of the row written by SaveVideoMessageInfo, under the same rule
    // for the outputs as GetVideoUrlInfo.
    return readTwoTexts(QStringLiteral("SELECT videoName, videoPicName FROM ") + kVideoTable
                            + QStringLiteral(" WHERE msgId = ?"),
                        strMsgID, strVideoName, strPicName);
}

bool DBAgentMessage::isFileRecevieStatusExist(const QString &strFileID, const QString &strStatus)
{
    QSqlQuery query(DBAgentMsgRecord::getReadDB());
    // Both parts must match: a file stored with a different status gives false, so this asks
    // whether the file currently has this status, not whether it has one.
    return DBStatement::hasRow(
        query, QStringLiteral("SELECT * FROM ") + kReceiveTable + QStringLiteral(" WHERE fileid = ? AND status = ?"),
        {DBValues::text(strFileID), DBValues::text(strStatus)});
}
