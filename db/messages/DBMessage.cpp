#include "db/messages/DBMessage.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <memory>

#include "common/CommonFun.h"
#include "db/core/DBBatch.h"
#include "db/core/DBChatTableName.h"
#include "db/core/DBMsgRecord.h"
#include "db/core/DBSchemaCache.h"
#include "db/core/DBStatement.h"
#include "db/messages/DBChatTableWriter.h"
#include "env/LogLine.h"
#include "plugin/HostContext.h"

namespace {

const QString kBaseTable = QStringLiteral("msgrecord");
// The delete mark in "readed": deleted or burnt.
constexpr int kDeleteMark = 3;
// Chat tables united in one compound statement; SQLite refuses more than 500.
constexpr int kTablesPerStatement = 200;
constexpr int kPageSize = 1000;

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kZtimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");

// --- Names and keys --------------------------------------------------------

QString bareTableName(const QString &chatJid)
{
    return DBMsgRecord::msgTableName(chatJid);
}

// The key of a chat's rows in "msgrecord": both full JIDs, no separator.
QString baseKey(const QString &myJid, const QString &chatJid)
{
    return CommonFun::toFullJid(myJid) + CommonFun::toFullJid(chatJid);
}

bool chatTableExists(const QString &chatJid)
{
    return DBMsgRecord::isMsgTableExist(bareTableName(chatJid));
}

const QString &baseTableName()
{
    return kBaseTable;
}

QString typeFilter(int nMsgType)
{
    if (nMsgType == 1)
        return QStringLiteral(" and (message_type = 1 or message_type = 14 or message_type = 17 or "
                              "message_type = 66 or message_type = 72) ");
    if (nMsgType == 2)
        return QStringLiteral(" and (message_type = 0 and extension1 !='' ) ");
    return QString();
}

QString nowPlusOneDay()
{
    return CommonFun::currentDateTime().addDays(1).toString(kTimeFormat);
}

// The lower bound for "time" texts ("yyyy-MM-dd hh:mm:ss"): the start without
// its milliseconds, so that a message at midnight of the first day is in.
QString timeLowerBound(const QString &selectionStart)
{
    return selectionStart.left(kTimeFormat.size());
}

// --- Statements ------------------------------------------------------------

QString errorText(const QSqlQuery &query)
{
    return query.lastError().text();
}

// The first row's first value as text; empty without a row. *found says
// whether a row came.
QString firstText(QSqlDatabase db, const QString &statement, const QVariantList &values, bool *found = nullptr)
{
    QSqlQuery query(db);
    const bool ok = DBStatement::run(query, statement, values) && query.next();
    if (found)
        *found = ok;
    return ok ? query.value(0).toString() : QString();
}

bool hasRow(QSqlDatabase db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db);
    return DBStatement::run(query, statement, values) && query.next();
}

// The record of the first row; *found says whether a row came.
DBMessageSave firstRecord(QSqlDatabase db, const QString &statement, const QVariantList &values, bool *found)
{
    QSqlQuery query(db);
    if (DBStatement::run(query, statement, values) && query.next()) {
        *found = true;
        return DBMessageSave::fromQuery(query);
    }
    *found = false;
    return DBMessageSave();
}

// One part of a compound statement: a select of one table with its values.
struct Part
{
    QString statement;
    QVariantList values;
};

Part unite(const QList<Part> &parts, int from, int count)
{
    Part united;
    for (int i = from; i < from + count && i < parts.size(); ++i) {
        if (!united.statement.isEmpty())
            united.statement += QStringLiteral(" union all ");
        united.statement += parts.at(i).statement;
        united.values += parts.at(i).values;
    }
    return united;
}

// Runs the parts united in statements of at most kTablesPerStatement parts,
// in order, and hands every row to onRow. False when a statement failed (the
// others still run).
bool runUnited(QSqlDatabase db, const QList<Part> &parts, const std::function<void(const QSqlQuery &)> &onRow,
               const char *method)
{
    bool allRan = true;
    for (int from = 0; from < parts.size(); from += kTablesPerStatement) {
        const Part united = unite(parts, from, kTablesPerStatement);
        QSqlQuery query(db);
        if (!DBStatement::run(query, united.statement, united.values)) {
            LOG_ERROR << method << ",ERROR:查询消息失败.tables=" << QString::number(from) << "-"
                      << QString::number(qMin(from + kTablesPerStatement, int(parts.size())) - 1)
                      << "，数据库错误:" << errorText(query);
            allRan = false;
            continue;
        }
        while (query.next())
            onRow(query);
    }
    return allRan;
}

QStringList chatTablesOf(QSqlDatabase db)
{
    return DBMessage::getAllMessageTableNames(db);
}

// --- Writes ----------------------------------------------------------------

struct Step
{
    QString statement;
    QVariantList values;
};

// Runs the steps in one transaction on the calling thread's connection. A
// failing step undoes the others; it is logged with the key. True when all ran.
bool runSteps(const QList<Step> &steps, const char *method, const char *keyName, const QString &key)
{
    QSqlDatabase db = DBMsgRecord::getWriteDB();
    DBBatch transaction(db, nullptr);
    QSqlQuery query(db);
    for (const Step &step : steps) {
        if (!DBStatement::run(query, step.statement, step.values)) {
            LOG_ERROR << method << ",ERROR:" << "修改消息失败." << keyName << "=" << key << "，数据库错误:"
                      << errorText(query);
            query.clear();
            transaction.rollback();
            return false;
        }
        query.clear();
    }
    if (!transaction.commit()) {
        LOG_ERROR << method << ",ERROR:" << "提交失败." << keyName << "=" << key << "，数据库错误:"
                  << db.lastError().text();
        return false;
    }
    return true;
}

// The step on the chat's table, when that table exists; a chat whose
// messages are all in "msgrecord" has none.
void addChatStep(QList<Step> *steps, const QString &chatJid, const QString &statement, const QVariantList &values)
{
    if (chatTableExists(chatJid))
        steps->append({statement, values});
}

// One UPDATE of a chat's table on the calling thread's connection.
bool updateChat(const QString &chatJid, const QString &setClause, const QVariantList &values,
                QString *error = nullptr)
{
    QSqlQuery query(DBMsgRecord::getWriteDB());
    const bool ok =
        DBStatement::run(query, QStringLiteral("UPDATE ") + msgRecordTableName(chatJid) + setClause, values);
    if (!ok && error)
        *error = errorText(query);
    return ok;
}

// --- Pages -----------------------------------------------------------------

// Adds the rows of a page statement to the page: counts every row fetched,
// drops empty type-0 messages and repeated message ids. The fetched count.
int addPageRows(QSqlQuery &query, QMultiMap<QString, DBMessageSave> *page, QStringList *seenIds)
{
    int fetched = 0;
    while (query.next()) {
        ++fetched;
        const DBMessageSave save = DBMessageSave::fromQuery(query);
        if (save.message_type == 0 && save.content.isEmpty())
            continue;
        if (!save.messageid.isEmpty()) {
            if (seenIds->contains(save.messageid))
                continue;
            seenIds->append(save.messageid);
        }
        page->insert(save.ztime, save);
    }
    return fetched;
}

QString positionFilter(bool byTime, const char *sequenceTest, const char *timeTest)
{
    return byTime ? QString::fromLatin1(timeTest) : QString::fromLatin1(sequenceTest);
}

QVariant positionValue(qlonglong nStartSequence, const QString &strStartMessageTime)
{
    return strStartMessageTime.isEmpty() ? QVariant(QString::number(nStartSequence))
                                         : QVariant(strStartMessageTime);
}

// --- Search ----------------------------------------------------------------

struct SearchTerms
{
    QString pattern;
    QString sender;
    QString oldTime;
    QString curTime;
    QString range;
    bool byRange = false;
};

SearchTerms searchTerms(const QString &keyword, int nSelection)
{
    SearchTerms terms;
    terms.pattern = QStringLiteral("%") + CommonFun::escapeLikePattern(keyword) + QStringLiteral("%");
    terms.sender = keyword;
    const QString start = DBMessage::selectionStartTime(nSelection);
    if (!start.isEmpty()) {
        terms.oldTime = timeLowerBound(start);
        terms.curTime = nowPlusOneDay();
    }
    return terms;
}

// The select of one table for a search; uniqueJid only for "msgrecord" of
// one chat; extension1 alone counts for the search over all messages.
Part searchPart(const QString &prefix, const QString &table, const SearchTerms &terms, const QString &uniqueJid,
                bool extension1Alone)
{
    Part part;
    QString condition;
    if (terms.byRange) {
        condition += QStringLiteral("message_flag = ? AND ");
        part.values << terms.range;
    }
    if (!uniqueJid.isEmpty()) {
        condition += QStringLiteral("unique_jid = ? AND ");
        part.values << uniqueJid;
    }
    if (!terms.oldTime.isEmpty()) {
        condition += QStringLiteral("time BETWEEN ? AND ? AND ");
        part.values << terms.oldTime << terms.curTime;
    }
    condition += extension1Alone
                     ? QStringLiteral("(sender = ? OR true_content LIKE ? ESCAPE '\\' OR extension1 LIKE ? ESCAPE '\\')")
                     : QStringLiteral("(sender = ? OR true_content LIKE ? ESCAPE '\\' OR "
                                      "(extension1 LIKE ? ESCAPE '\\' AND extension2 != ''))");
    part.values << terms.sender << terms.pattern << terms.pattern;
    condition += QStringLiteral(" AND readed != 3");
    part.statement = prefix + table + QStringLiteral(" WHERE ") + condition;
    return part;
}

using TimeOrdered = QMultiMap<QString, DBMessageSave>;

void addSearchRow(TimeOrdered *buffer, const QSqlQuery &query)
{
    const DBMessageSave save = DBMessageSave::fromQuery(query);
    // Equal times: the row read later comes first.
    buffer->insert(save.time, save);
}

QVector<DBMessageSave> inTimeOrder(const TimeOrdered &buffer)
{
    QVector<DBMessageSave> result;
    result.reserve(buffer.size());
    for (auto it = buffer.cbegin(); it != buffer.cend(); ++it)
        result.append(it.value());
    return result;
}

// "msgrecord" (every chat) alone, then every chat table in compound statements.
QVector<DBMessageSave> searchEveryTable(const SearchTerms &terms, bool extension1Alone, const char *method)
{
    QSqlDatabase db = DBMsgRecord::getWriteDB();
    TimeOrdered buffer;
    const auto onRow = [&buffer](const QSqlQuery &query) { addSearchRow(&buffer, query); };
    runUnited(db, {searchPart(baseMsgRecordSelectPrefix(), baseTableName(), terms, QString(), extension1Alone)},
              onRow, method);
    QList<Part> parts;
    for (const QString &table : chatTablesOf(db))
        parts.append(searchPart(msgRecordSelectPrefix(), table, terms, QString(), extension1Alone));
    runUnited(db, parts, onRow, method);
    return inTimeOrder(buffer);
}

void searchOneChat(QSqlDatabase db, const QString &myjid, const QString &friendjid, const SearchTerms &terms,
                   TimeOrdered *buffer)
{
    QList<Part> parts;
    parts.append(searchPart(baseMsgRecordSelectPrefix(), baseTableName(), terms, baseKey(myjid, friendjid), false));
    if (chatTableExists(friendjid))
        parts.append(searchPart(msgRecordSelectPrefix(), msgRecordTableName(friendjid), terms, QString(), false));
    runUnited(db, {unite(parts, 0, parts.size())}, [buffer](const QSqlQuery &query) { addSearchRow(buffer, query); },
              "DBMessage::searchMessageByJid()");
}

// --- Saving ----------------------------------------------------------------

bool usableChatId(const QString &chatJid)
{
    return !chatJid.isEmpty() && !chatJid.contains(QChar(0));
}

} // namespace

// --- Names and select prefixes -------------------------------------------------

QString msgRecordTableName(const QString &chatJid)
{
    return DBChatTableName::quoted(bareTableName(chatJid));
}

const QString &msgRecordSelectPrefix()
{
    static const QString prefix = QStringLiteral(
        "SELECT id, jid, unique_jid, sender, time, content, true_content, message_flag, title_color, message_type, "
        "receivetime,readed, senderJid, ztime, msgStatus, burnFlag, messageid, videoRotate, extension1, extension2, "
        "extension3, atlist, sequenceId , picSubDir, bIsSecurity FROM ");
    return prefix;
}

const QString &baseMsgRecordSelectPrefix()
{
    static const QString prefix = QStringLiteral(
        "SELECT id, replace(jid,'@im','') as jid, replace(unique_jid,jid,'') as unique_jid, sender, time, content, "
        "true_content, message_flag, title_color, message_type, receivetime,readed, "
        "replace(senderJid,'@im','') as senderJid, ztime, msgStatus, burnFlag, messageid, videoRotate, extension1, "
        "extension2, extension3, atlist, sequenceId, picSubDir, bIsSecurity FROM ");
    return prefix;
}

// --- Chat tables -----------------------------------------------------------------

namespace {

enum class TableState { Known, Found, Created, Failed };

// Makes sure the chat table exists; remembers nothing. tableName is given
// for the failure line.
TableState ensureChatTable(const QString &tableName, QSqlDatabase db)
{
    const QString bare = DBChatTableName::bare(tableName);
    HostContext *context = CommonFun::getHostContext();
    if (context && context->hasMsgTable(bare))
        return TableState::Known;
    if (DBSchemaCache::fileTableExists(db, bare))
        return TableState::Found;

    const QString quoted = DBChatTableName::quoted(bare);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TABLE ") + quoted + DBMsgRecord::messageColumns())) {
        LOG_INFO << "DBMessage::createMessageTableByChatUid error" << tableName << " ,errorText:" << errorText(query);
        return TableState::Failed;
    }
    const struct
    {
        const char *suffix;
        const char *column;
    } indexes[] = {{"_index1", "(messageid)"}, {"_index_time", "(ztime)"}, {"_index_sequenceId", "(sequenceId)"}};
    for (const auto &index : indexes) {
        query.exec(QStringLiteral("CREATE INDEX ") + CommonFun::quoteIdentifier(bare + QLatin1String(index.suffix))
                   + QStringLiteral(" on ") + quoted + QLatin1String(index.column));
    }
    return TableState::Created;
}

} // namespace

bool DBMessage::createMessageTableByChatUid(QString tableName, QSqlDatabase db)
{
    const TableState state = ensureChatTable(tableName, db);
    if (state == TableState::Failed)
        return false;
    if (state != TableState::Known)
        DBMsgRecord::addMsgTableName(DBChatTableName::bare(tableName));
    return true;
}

QStringList DBMessage::getAllMessageTableNames(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery query(db);
    // Chat tables only: "msgrecord_" and an id (LIKE ignores the letter case, as table names do).
    if (!query.exec(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'msgrecord\\_%' ESCAPE '\\'")))
        return names;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (!name.isEmpty())
            names.append(DBChatTableName::quoted(name));
    }
    return names;
}

QStringList DBMessage::getMessageTableChatJids()
{
    const int prefixLength = bareTableName(QString()).size();
    QStringList jids;
    for (const QString &name : getAllMessageTableNames(DBMsgRecord::getWriteDB()))
        jids.append(DBChatTableName::bare(name).mid(prefixLength));
    return jids;
}

QString DBMessage::selectionStartTime(int nSelection)
{
    const QDate today = CommonFun::currentDateTime().date();
    QDate start;
    switch (nSelection) {
    case 1:
        start = today.addDays(-7);
        break;
    case 2:
        start = today.addMonths(-1);
        break;
    case 3:
        start = today.addMonths(-3);
        break;
    default:
        return QString();
    }
    return QDateTime(start, QTime(0, 0)).toString(kZtimeFormat);
}

// --- Deletion and burning ------------------------------------------------------------

void DBMessage::burnMessage(const QString &myjid, const QString &friendjid, const QString &strMessageId)
{
    QList<Step> steps;
    steps.append({QStringLiteral("UPDATE msgrecord SET readed = ?, msgStatus = ? WHERE unique_jid = ? AND messageid = ?"),
                  {QString::number(kDeleteMark), QStringLiteral("burn"), baseKey(myjid, friendjid), strMessageId}});
    addChatStep(&steps, friendjid,
                QStringLiteral("UPDATE ") + msgRecordTableName(friendjid)
                    + QStringLiteral(" SET readed = ?, msgStatus = ? WHERE messageid = ?"),
                {QString::number(kDeleteMark), QStringLiteral("burn"), strMessageId});
    runSteps(steps, "DBMessage::burnMessage()", "messageid", strMessageId);
}

void DBMessage::burnMessageBySequence(const QString &myjid, const QString &friendjid,
                                      const QString &strMessageSequence)
{
    QList<Step> steps;
    steps.append({QStringLiteral("UPDATE msgrecord SET readed = ?, msgStatus = ? WHERE unique_jid = ? AND sequenceId = ?"),
                  {QString::number(kDeleteMark), QStringLiteral("burn"), baseKey(myjid, friendjid),
                   strMessageSequence}});
    addChatStep(&steps, friendjid,
                QStringLiteral("UPDATE ") + msgRecordTableName(friendjid)
                    + QStringLiteral(" SET readed = ?, msgStatus = ? WHERE sequenceId = ?"),
                {QString::number(kDeleteMark), QStringLiteral("burn"), strMessageSequence});
    runSteps(steps, "DBMessage::burnMessageBySequence()", "sequenceId", strMessageSequence);
}

void DBMessage::burnMessagesBySequence(const QString &myjid, const QString &friendjid, qlonglong nStartSequence,
                                       qlonglong nEndSequence)
{
    const QString start = QString::number(nStartSequence);
    const QString end = QString::number(nEndSequence);
    QList<Step> steps;
    steps.append({QStringLiteral("UPDATE msgrecord SET readed = ?, msgStatus = ? WHERE unique_jid = ? AND "
                                 "sequenceId >= ? and sequenceId <= ?"),
                  {QString::number(kDeleteMark), QStringLiteral("burn"), baseKey(myjid, friendjid), start, end}});
    addChatStep(&steps, friendjid,
                QStringLiteral("UPDATE ") + msgRecordTableName(friendjid)
                    + QStringLiteral(" SET readed = ?, msgStatus = ? WHERE sequenceId >= ? and sequenceId <= ?"),
                {QString::number(kDeleteMark), QStringLiteral("burn"), start, end});
    runSteps(steps, "DBMessage::burnMessagesBySequence()", "nEndSequence", end);
}

void DBMessage::delMessageByFrdAndId(const QString &strMyJid, const QString &strFrdJid, const QStringList &listId)
{
    const QString key = baseKey(strMyJid, strFrdJid);
    const bool hasChatTable = chatTableExists(strFrdJid);
    const QString chatStatement =
        QStringLiteral("UPDATE ") + msgRecordTableName(strFrdJid) + QStringLiteral(" SET readed = 3 WHERE id = ?");
    QList<Step> steps;
    for (const QString &id : listId) {
        steps.append({QStringLiteral("UPDATE msgrecord SET readed = 3 WHERE id = ? AND unique_jid = ?"), {id, key}});
        if (hasChatTable)
            steps.append({chatStatement, {id}});
    }
    runSteps(steps, "DBMessage::delMessageByFrdAndId()", "strFrdJid", strFrdJid);
}

bool DBMessage::delMessageByFriend(const QString &myjid, const QString &friendjid, int m_selection,
                                   const QString &starttime, const QString &endtime)
{
    QString timeCondition;
    QVariantList timeValues;
    switch (m_selection) {
    case 0:
        break;
    case 1:
    case 2:
    case 3:
        timeCondition = QStringLiteral(" AND time BETWEEN ? AND ?");
        timeValues << timeLowerBound(selectionStartTime(m_selection)) << nowPlusOneDay();
        break;
    case 4:
        timeCondition = QStringLiteral(" AND time BETWEEN ? AND ?");
        timeValues << starttime << endtime;
        break;
    default:
        LOG_ERROR << "DBMessage::delMessageByFriend(),ERROR:未知的删除范围.m_selection=" << m_selection
                  << " friendjid=" << friendjid;
        return false;
    }

    QList<Step> steps;
    steps.append({QStringLiteral("UPDATE msgrecord SET readed = 3 WHERE unique_jid = ?") + timeCondition,
                  QVariantList{baseKey(myjid, friendjid)} + timeValues});
    addChatStep(&steps, friendjid,
                QStringLiteral("UPDATE ") + msgRecordTableName(friendjid)
                    + QStringLiteral(" SET readed = 3 WHERE unique_jid = ?") + timeCondition,
                QVariantList{friendjid} + timeValues);
    return runSteps(steps, "DBMessage::delMessageByFriend()", "friendjid", friendjid);
}

bool DBMessage::delMessageByGroup(const QString &myjid, const QStringList &friendList)
{
    QList<Step> steps;
    for (const QString &friendjid : friendList) {
        steps.append({QStringLiteral("UPDATE msgrecord SET readed = 3 WHERE unique_jid = ?"),
                      {baseKey(myjid, friendjid)}});
        addChatStep(&steps, friendjid,
                    QStringLiteral("UPDATE ") + msgRecordTableName(friendjid) + QStringLiteral(" SET readed = 3"),
                    {});
    }
    return runSteps(steps, "DBMessage::delMessageByGroup()", "friendList", friendList.join(QLatin1Char(',')));
}

void DBMessage::deleteLocalMessageByDbIds(const QString &myjid, const QString &friendjid,
                                          const QStringList &listDbId)
{
    const QString key = baseKey(myjid, friendjid);
    const bool hasChatTable = chatTableExists(friendjid);
    const QString chatStatement =
        QStringLiteral("delete from ") + msgRecordTableName(friendjid) + QStringLiteral(" where id = ?");
    QList<Step> steps;
    for (const QString &id : listDbId) {
        steps.append({QStringLiteral("delete from msgrecord where id = ? and unique_jid = ?"), {id, key}});
        if (hasChatTable)
            steps.append({chatStatement, {id}});
    }
    runSteps(steps, "DBMessage::deleteLocalMessageByDbIds()", "friendjid", friendjid);
}

void DBMessage::deleteLocalMessages(const QString &myjid, const QString &friendjid, qlonglong nStartSequence,
                                    qlonglong nEndSequence)
{
    const QString start = QString::number(nStartSequence);
    const QString end = QString::number(nEndSequence);
    QList<Step> steps;
    steps.append({QStringLiteral("delete from msgrecord WHERE unique_jid = ? and sequenceId >= ? and sequenceId <= ?"),
                  {baseKey(myjid, friendjid), start, end}});
    addChatStep(&steps, friendjid,
                QStringLiteral("delete from ") + msgRecordTableName(friendjid)
                    + QStringLiteral(" WHERE sequenceId >= ? and sequenceId <= ?"),
                {start, end});
    runSteps(steps, "DBMessage::deleteLocalMessages()", "friendjid", friendjid);
}

// --- Checks, calendar days and bulk read ---------------------------------------------------

bool DBMessage::bExistPreOrNextMessage(const QString &myjid, const QString &friendjid, const QString &strTime,
                                       bool bNext, int nMsgType)
{
    LOG_INFO << "enter DBMessage::bExistPreOrNextMessage-friendjid=" << friendjid;
    QSqlDatabase db = DBMsgRecord::getReadDB();
    const QString timeTest = bNext ? QStringLiteral("ztime > ?") : QStringLiteral("ztime < ?");
    if (chatTableExists(friendjid)
        && hasRow(db,
                  QStringLiteral("select 1 from ") + msgRecordTableName(friendjid)
                      + QStringLiteral(" where readed != 3 AND ") + timeTest + QLatin1Char(' ')
                      + typeFilter(nMsgType),
                  {strTime}))
        return true;
    const bool exists = hasRow(db,
                               QStringLiteral("select 1 from msgrecord WHERE unique_jid = ? AND readed != 3 AND ")
                                   + timeTest + QLatin1Char(' ') + typeFilter(nMsgType),
                               {baseKey(myjid, friendjid), strTime});
    LOG_INFO << "exist DBMessage::bExistPreOrNextMessage-friendjid=" << friendjid;
    return exists;
}

bool DBMessage::bExistMessage(const QString &strFriendJid, const QString &strMessageId, bool bReadOrDeleted)
{
    if (strMessageId.isEmpty() || !chatTableExists(strFriendJid))
        return false;
    QString statement =
        QStringLiteral("SELECT time FROM ") + msgRecordTableName(strFriendJid) + QStringLiteral(" WHERE messageid = ?");
    if (bReadOrDeleted)
        statement += QStringLiteral(" and (readed = 1 or readed = 3) ");
    return hasRow(DBMsgRecord::getReadDB(), statement, {strMessageId});
}

QString DBMessage::getAtListBySequence(const QString &myjid, const QString &friendjid, const QString &strSequence)
{
    QSqlDatabase db = DBMsgRecord::getReadDB();
    bool found = false;
    if (chatTableExists(friendjid)) {
        const QString atList = firstText(db,
                                         QStringLiteral("SELECT atlist FROM ") + msgRecordTableName(friendjid)
                                             + QStringLiteral(" WHERE atlist != '' AND sequenceId = ?"),
                                         {strSequence}, &found);
        if (found)
            return atList;
    }
    return firstText(db, QStringLiteral("SELECT atlist FROM msgrecord WHERE atlist != '' AND sequenceId = ? AND unique_jid = ?"),
                     {strSequence, baseKey(myjid, friendjid)});
}

QStringList DBMessage::getMessageDaysOfMonth(const QString &myjid, const QString &friendjid, const QString &strMonth,
                                             int nMsgType)
{
    const QString grouping = QStringLiteral(" group by substr(time, 1, 10) order by substr(time, 1, 10)");
    QSqlDatabase db = DBMsgRecord::getReadDB();
    QStringList days;
    const auto addDays = [&days](QSqlQuery &query) {
        while (query.next())
            days.append(query.value(0).toString());
    };
    if (chatTableExists(friendjid)) {
        QSqlQuery query(db);
        if (DBStatement::run(query,
                             QStringLiteral("select substr(time, 1, 10),count(1) from ") + msgRecordTableName(friendjid)
                                 + QStringLiteral(" where substr(time, 1, 7)=?") + typeFilter(nMsgType) + grouping,
                             {strMonth}))
            addDays(query);
    }
    QSqlQuery query(db);
    if (DBStatement::run(query,
                         QStringLiteral("select substr(time, 1, 10),count(1) from msgrecord where substr(time, 1, 7)=? "
                                        "and unique_jid = ?")
                             + typeFilter(nMsgType) + grouping,
                         {strMonth, baseKey(myjid, friendjid)}))
        addDays(query);
    return days;
}

QVector<DBMessageSave> DBMessage::getAllMessagesPaged(int nOffset, bool bAll)
{
    QSqlDatabase db = DBMsgRecord::getWriteDB();
    QList<Part> parts;
    parts.append({baseMsgRecordSelectPrefix() + baseTableName() + QStringLiteral(" WHERE readed != 3"), {}});
    for (const QString &table : chatTablesOf(db))
        parts.append({msgRecordSelectPrefix() + table + QStringLiteral(" WHERE readed != 3"), {}});

    QVector<DBMessageSave> result;
    const auto onRow = [&result](const QSqlQuery &query) { result.append(DBMessageSave::fromQuery(query)); };
    if (bAll) {
        runUnited(db, parts, onRow, "DBMessage::getAllMessagesPaged()");
        return result;
    }

    // One page over the tables in order, a group of tables at a time; a group
    // that lies wholly before the page is only counted.
    qlonglong offset = qMax(0, nOffset);
    int wanted = kPageSize;
    for (int from = 0; from < parts.size() && wanted > 0; from += kTablesPerStatement) {
        const Part united = unite(parts, from, kTablesPerStatement);
        QSqlQuery query(db);
        if (!DBStatement::run(
                query, QStringLiteral("select * from ( ") + united.statement + QStringLiteral(" ) limit ? offset ?"),
                united.values + QVariantList{wanted, offset})) {
            LOG_ERROR << "DBMessage::getAllMessagesPaged(),ERROR:查询消息失败.nOffset=" << nOffset
                      << "，数据库错误:" << errorText(query);
            return result;
        }
        int fetched = 0;
        while (query.next()) {
            onRow(query);
            ++fetched;
        }
        if (fetched > 0) {
            wanted -= fetched;
            offset = 0;
            continue;
        }
        QSqlQuery count(db);
        if (!DBStatement::run(count,
                              QStringLiteral("select count(*) from ( ") + united.statement + QStringLiteral(" )"),
                              united.values)
            || !count.next()) {
            LOG_ERROR << "DBMessage::getAllMessagesPaged(),ERROR:查询消息失败.nOffset=" << nOffset
                      << "，数据库错误:" << errorText(count);
            return result;
        }
        offset = qMax<qlonglong>(0, offset - count.value(0).toLongLong());
    }
    return result;
}

// --- Reading -------------------------------------------------------------------------

QMultiMap<QString, DBMessageSave> DBMessage::getEarliestMessageByJid(
    const QString &strTableName, const QString &strMyJid, const QString &strFriendJid, qlonglong nStartSequence,
    int nCount, const QString &strStartMessageTime, int nMsgType)
{
    QMultiMap<QString, DBMessageSave> page;
    QStringList seenIds;
    const int count = qMax(0, nCount);
    const bool byTime = !strStartMessageTime.isEmpty();
    const QString position =
        positionFilter(byTime, " and (sequenceId is null or sequenceId > ?) ", " and ztime > ? ");
    const QVariant positionBound = positionValue(nStartSequence, strStartMessageTime);
    QSqlDatabase db = DBMsgRecord::getReadDB();

    QSqlQuery base(db);
    int fetched = 0;
    if (DBStatement::run(base,
                         baseMsgRecordSelectPrefix() + baseTableName()
                             + QStringLiteral(" WHERE unique_jid = ? and readed != 3 ") + typeFilter(nMsgType)
                             + position + QStringLiteral("  order by ztime limit ? offset 0"),
                         {baseKey(strMyJid, strFriendJid), positionBound, count}))
        fetched = addPageRows(base, &page, &seenIds);
    else
        LOG_ERROR << "DBMessage::getEarliestMessageByJid-失败.strFriendJid=" << strFriendJid << "，数据库错误:"
                  << errorText(base);
    if (fetched >= count)
        return page;

    if (!DBMsgRecord::isMsgTableExist(strTableName)) {
        LOG_ERROR << "DBMessage::getEarliestMessageByJid strTableName not exist or number not equle ncount"
                  << strTableName;
        return page;
    }
    LOG_INFO << "DBMessage::getEarliestMessageByJid3: " << strTableName;
    QSqlQuery chat(db);
    if (DBStatement::run(chat,
                         msgRecordSelectPrefix() + DBChatTableName::quoted(strTableName)
                             + QStringLiteral(" WHERE readed != 3 ") + typeFilter(nMsgType) + position
                             + QStringLiteral(" order by ztime limit ? offset 0"),
                         {positionBound, count - int(page.size())}))
        addPageRows(chat, &page, &seenIds);
    else
        LOG_ERROR << "DBMessage::getEarliestMessageByJid-失败.strFriendJid=" << strFriendJid << "，数据库错误:"
                  << errorText(chat);
    return page;
}

QMultiMap<QString, DBMessageSave> DBMessage::getLastMessageByJid(
    const QString &strTableName, const QString &strMyJid, const QString &strFriendJid, qlonglong nStartSequence,
    int nCount, const QString &strStartMessageTime, int nMsgType, bool bSearchForward)
{
    QMultiMap<QString, DBMessageSave> page;
    QStringList seenIds;
    const int count = qMax(0, nCount);
    const bool byTime = !strStartMessageTime.isEmpty();
    const QString position =
        bSearchForward ? positionFilter(byTime, " and (sequenceId is null or sequenceId <= ?) ", " and ztime < ? ")
                       : positionFilter(byTime, " and (sequenceId is null or sequenceId > ?) ", " and ztime > ? ");
    const QString order = bSearchForward ? QStringLiteral("order by ztime desc,sequenceId desc limit ? offset 0")
                                         : QStringLiteral("order by ztime limit ? offset 0");
    const QVariant positionBound = positionValue(nStartSequence, strStartMessageTime);
    QSqlDatabase db = DBMsgRecord::getReadDB();

    // Looked up without remembering the table.
    const QString bare = DBChatTableName::bare(strTableName);
    HostContext *context = CommonFun::getHostContext();
    const bool tableExists = (context && context->hasMsgTable(bare)) || DBSchemaCache::fileTableExists(db, bare);

    int fetched = 0;
    if (tableExists) {
        QSqlQuery chat(db);
        if (DBStatement::run(chat,
                             msgRecordSelectPrefix() + DBChatTableName::quoted(strTableName)
                                 + QStringLiteral(" WHERE readed != 3 ") + typeFilter(nMsgType) + position
                                 + QLatin1Char(' ') + order,
                             {positionBound, count}))
            fetched = addPageRows(chat, &page, &seenIds);
        else
            LOG_ERROR << "DBMessage::getLastMessageByJid-失败.strFriendJid=" << strFriendJid << "，数据库错误:"
                      << errorText(chat);
    }
    if (tableExists && fetched >= count)
        return page;

    LOG_INFO << "DBMessage::getLastMessageByJid strTableName not exist or number not equle ncount" << strTableName;
    QSqlQuery base(db);
    if (DBStatement::run(base,
                         baseMsgRecordSelectPrefix() + baseTableName()
                             + QStringLiteral(" WHERE unique_jid = ? and readed != 3 ") + typeFilter(nMsgType)
                             + position + QStringLiteral("  ") + order,
                         {baseKey(strMyJid, strFriendJid), positionBound, count - int(page.size())}))
        addPageRows(base, &page, &seenIds);
    else
        LOG_ERROR << "DBMessage::getLastMessageByJid-失败.strFriendJid=" << strFriendJid << "，数据库错误:"
                  << errorText(base);
    return page;
}

namespace {

// A message found by one column: the chat's table first, then the chat's
// rows of "msgrecord". No filter on "readed".
DBMessageSave messageByColumn(const QString &myJid, const QString &chatJid, const QString &column,
                              const QVariant &value)
{
    QSqlDatabase db = DBMsgRecord::getReadDB();
    bool found = false;
    if (chatTableExists(chatJid)) {
        const DBMessageSave save = firstRecord(
            db, msgRecordSelectPrefix() + msgRecordTableName(chatJid) + QStringLiteral(" WHERE ") + column
                    + QStringLiteral(" = ?"),
            {value}, &found);
        if (found)
            return save;
    }
    return firstRecord(db,
                       baseMsgRecordSelectPrefix() + baseTableName() + QStringLiteral(" WHERE unique_jid = ? AND ")
                           + column + QStringLiteral(" = ?"),
                       {baseKey(myJid, chatJid), value}, &found);
}

// A column of the message with a sequence number: the chat's table first,
// then the chat's rows of "msgrecord". *found says whether a row came.
QString columnBySequence(const QString &myJid, const QString &chatJid, const QString &column,
                         const QString &sequence, bool *found)
{
    QSqlDatabase db = DBMsgRecord::getReadDB();
    if (chatTableExists(chatJid)) {
        const QString value = firstText(db,
                                        QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ")
                                            + msgRecordTableName(chatJid) + QStringLiteral(" WHERE sequenceId = ?"),
                                        {sequence}, found);
        if (*found)
            return value;
    }
    return firstText(db,
                     QStringLiteral("SELECT ") + column
                         + QStringLiteral(" FROM msgrecord WHERE sequenceId = ? AND unique_jid = ?"),
                     {sequence, baseKey(myJid, chatJid)}, found);
}

} // namespace

DBMessageSave DBMessage::getMessageByMessageId(QString strFriendJid, QString strMessageId)
{
    return messageByColumn(CommonFun::getMyUserId(), strFriendJid, QStringLiteral("messageid"), strMessageId);
}

DBMessageSave DBMessage::getMessageByVideoRotate(const QString &strFriendJid, const QString &strVideoRotate)
{
    return messageByColumn(CommonFun::getMyUserId(), strFriendJid, QStringLiteral("videoRotate"), strVideoRotate);
}

DBMessageSave DBMessage::getMessageByExtension2(const QString &strMyJid, const QString &strFriendJid,
                                                const QString &strExtension2)
{
    return messageByColumn(strMyJid, strFriendJid, QStringLiteral("extension2"), strExtension2);
}

DBMessageSave DBMessage::getMessageBySequence(const QString &strMyJid, const QString &strFriendJid,
                                              qlonglong nSequence)
{
    return messageByColumn(strMyJid, strFriendJid, QStringLiteral("sequenceId"), QString::number(nSequence));
}

DBMessageSave DBMessage::getFirstMessageOfDay(const QString &strMyJid, const QString &strFriendJid,
                                              const QString &strDay)
{
    QSqlDatabase db = DBMsgRecord::getReadDB();
    bool found = false;
    const DBMessageSave base = firstRecord(
        db,
        baseMsgRecordSelectPrefix() + baseTableName()
            + QStringLiteral(" WHERE substr(time, 1, 10) = ? and unique_jid = ? order by ztime limit 0, 1"),
        {strDay, baseKey(strMyJid, strFriendJid)}, &found);
    if (found || !chatTableExists(strFriendJid))
        return base;
    return firstRecord(db,
                       msgRecordSelectPrefix() + msgRecordTableName(strFriendJid)
                           + QStringLiteral(" WHERE substr(time, 1, 10) = ? order by ztime limit 0, 1"),
                       {strDay}, &found);
}

DBMessageSave DBMessage::getMessageByDbId(const QString &strDbId)
{
    QSqlDatabase db = DBMsgRecord::getReadDB();
    bool found = false;
    DBMessageSave result = firstRecord(
        db, baseMsgRecordSelectPrefix() + baseTableName() + QStringLiteral(" WHERE id = ?"), {strDbId}, &found);
    if (found)
        return result;

    const QStringList tables = chatTablesOf(db);
    for (int from = 0; from < tables.size(); from += kTablesPerStatement) {
        QList<Part> parts;
        for (int i = from; i < from + kTablesPerStatement && i < tables.size(); ++i)
            parts.append({msgRecordSelectPrefix() + tables.at(i) + QStringLiteral(" WHERE id = ?"), {strDbId}});
        const Part united = unite(parts, 0, parts.size());
        // A later group's find replaces an earlier one.
        const DBMessageSave save = firstRecord(db, united.statement, united.values, &found);
        if (found)
            result = save;
    }
    return result;
}

QVector<DBMessageSave> DBMessage::getMessagesByChatJids(const QString &strMyJid, const QStringList &listFriendJid)
{
    QSqlDatabase db = DBMsgRecord::getWriteDB();
    QVector<DBMessageSave> result;
    for (const QString &friendjid : listFriendJid) {
        QList<Part> parts;
        parts.append({baseMsgRecordSelectPrefix() + baseTableName()
                          + QStringLiteral(" WHERE unique_jid = ? AND readed != 3"),
                      {baseKey(strMyJid, friendjid)}});
        if (chatTableExists(friendjid))
            parts.append({msgRecordSelectPrefix() + msgRecordTableName(friendjid) + QStringLiteral(" WHERE readed != 3"),
                          {}});
        runUnited(db, {unite(parts, 0, parts.size())},
                  [&result](const QSqlQuery &query) { result.append(DBMessageSave::fromQuery(query)); },
                  "DBMessage::getMessagesByChatJids()");
    }
    return result;
}

bool DBMessage::isBurnMessageBySequence(const QString &strMyJid, const QString &strFriendJid,
                                        const QString &strSequence)
{
    bool found = false;
    return columnBySequence(strMyJid, strFriendJid, QStringLiteral("burnFlag"), strSequence, &found)
           == QLatin1String("T");
}

QString DBMessage::getExtension3BySequence(const QString &strMyJid, const QString &strFriendJid,
                                           qlonglong nSequence)
{
    bool found = false;
    return columnBySequence(strMyJid, strFriendJid, QStringLiteral("extension3"), QString::number(nSequence),
                            &found);
}

// --- Navigation by time ----------------------------------------------------------------

namespace {

DBMessageRow rowOf(QSqlDatabase db, const QString &statement, const QVariantList &values, bool *found)
{
    const DBMessageSave save = firstRecord(db, statement, values, found);
    return *found ? DBMessageRow::fromSave(save) : DBMessageRow();
}

// The chat's table first (when it exists), then the chat's rows of
// "msgrecord"; chatCondition and baseCondition follow "WHERE".
DBMessageRow rowFromEither(const QString &myJid, const QString &chatJid, const QString &chatCondition,
                           const QString &baseCondition, const QVariantList &values)
{
    QSqlDatabase db = DBMsgRecord::getReadDB();
    bool found = false;
    if (chatTableExists(chatJid)) {
        const DBMessageRow row = rowOf(
            db, msgRecordSelectPrefix() + msgRecordTableName(chatJid) + QStringLiteral(" WHERE ") + chatCondition,
            values, &found);
        if (found)
            return row;
    }
    return rowOf(db,
                 baseMsgRecordSelectPrefix() + baseTableName() + QStringLiteral(" WHERE unique_jid = ? and ")
                     + baseCondition,
                 QVariantList{baseKey(myJid, chatJid)} + values, &found);
}

} // namespace

DBMessageRow DBMessage::getLastMessage(const QString &strMyJid, const QString &strFriendJid)
{
    QSqlDatabase db = DBMsgRecord::getReadDB();
    bool found = false;
    const QString condition =
        QStringLiteral("ztime is not null and ztime != '' and readed != 3 order by ztime desc limit 0,1");
    // One table only: a chat with a table of its own answers from it.
    if (chatTableExists(strFriendJid))
        return rowOf(db, msgRecordSelectPrefix() + msgRecordTableName(strFriendJid) + QStringLiteral(" WHERE ")
                             + condition,
                     {}, &found);
    return rowOf(db, baseMsgRecordSelectPrefix() + baseTableName() + QStringLiteral(" WHERE unique_jid = ? and ") + condition,
                 {baseKey(strMyJid, strFriendJid)}, &found);
}

QString DBMessage::getLastMessageTime(const QString &strMyJid, const QString &strFriendJid)
{
    QSqlDatabase db = DBMsgRecord::getReadDB();
    bool found = false;
    if (chatTableExists(strFriendJid)) {
        const QString time = firstText(db,
                                       QStringLiteral("select ztime from ") + msgRecordTableName(strFriendJid)
                                           + QStringLiteral(" WHERE readed != 3 order by ztime desc"),
                                       {}, &found);
        if (found)
            return time;
    }
    return firstText(db, QStringLiteral("select ztime from msgrecord WHERE unique_jid = ? AND readed != 3 order by ztime desc"),
                     {baseKey(strMyJid, strFriendJid)});
}

DBMessageRow DBMessage::getPreviousMessageBySequence(const QString &strMyJid, const QString &strFriendJid,
                                                     const QString &strSequence)
{
    bool ok = false;
    const qlonglong sequence = strSequence.trimmed().toLongLong(&ok);
    if (!ok)
        return DBMessageRow();
    const QString condition = QStringLiteral(
        "ztime is not null and ztime != '' and readed != 3 and  sequenceId < ? order by ztime desc limit 0,1");
    return rowFromEither(strMyJid, strFriendJid, condition, condition, {sequence});
}

DBMessageRow DBMessage::getPreviousMessageByTime(const QString &strMyJid, const QString &strFriendJid,
                                                 const QString &strTime)
{
    const QString condition = QStringLiteral("readed != 3 and  ztime < ? order by ztime desc limit 0,1");
    return rowFromEither(strMyJid, strFriendJid, condition, condition, {strTime});
}

QString DBMessage::getNextMessageTime(const QString &strMyJid, const QString &strFriendJid, const QString &strTime)
{
    QSqlDatabase db = DBMsgRecord::getReadDB();
    bool found = false;
    QString next = firstText(
        db, QStringLiteral("SELECT ztime from msgrecord WHERE unique_jid = ? and readed != 3 and  ztime > ? order by ztime asc limit 0,1"),
        {baseKey(strMyJid, strFriendJid), strTime}, &found);
    // The chat's own table as well: the earlier of the two answers wins.
    if (chatTableExists(strFriendJid)) {
        const QString chatNext =
            firstText(db,
                      QStringLiteral("SELECT ztime from ") + msgRecordTableName(strFriendJid)
                          + QStringLiteral(" WHERE readed != 3 and  ztime > ? order by ztime asc limit 0,1"),
                      {strTime}, &found);
        if (found && (next.isEmpty() || chatNext < next))
            next = chatNext;
    }
    return next;
}

QStringList DBMessage::getSequenceIdsInRange(const QString &strMyJid, const QString &strFriendJid,
                                             qlonglong nStartSequence, qlonglong nEndSequence)
{
    QString statement =
        QStringLiteral("SELECT sequenceId FROM msgrecord  WHERE unique_jid = ? and sequenceId >= ? and sequenceId <= ? ");
    QVariantList values{baseKey(strMyJid, strFriendJid), nStartSequence, nEndSequence};
    if (chatTableExists(strFriendJid)) {
        statement += QStringLiteral(" union all SELECT sequenceId FROM ") + msgRecordTableName(strFriendJid)
                     + QStringLiteral("  WHERE sequenceId >= ? and sequenceId <= ? order by sequenceId");
        values << nStartSequence << nEndSequence;
    }
    QStringList sequences;
    QSqlQuery query(DBMsgRecord::getReadDB());
    if (DBStatement::run(query, statement, values)) {
        while (query.next())
            sequences.append(query.value(0).toString());
    }
    return sequences;
}

// --- Search ------------------------------------------------------------------------

QVector<DBMessageSave> DBMessage::searchMessageByRange(const QString &strRange, const QString &strKeyWord,
                                                       int nSelection)
{
    SearchTerms terms = searchTerms(strKeyWord, nSelection);
    terms.byRange = true;
    terms.range = strRange;
    return searchEveryTable(terms, false, "DBMessage::searchMessageByRange()");
}

QVector<DBMessageSave> DBMessage::searchAllMessage(const QString &strKeyWord, int nSelection)
{
    return searchEveryTable(searchTerms(strKeyWord, nSelection), true, "DBMessage::searchAllMessage()");
}

QVector<DBMessageSave> DBMessage::searchMessageByJid(const QString &myjid, const QString &friendjid,
                                                     const QString &strKeyWord, int nSelection)
{
    TimeOrdered buffer;
    searchOneChat(DBMsgRecord::getWriteDB(), myjid, friendjid, searchTerms(strKeyWord, nSelection), &buffer);
    return inTimeOrder(buffer);
}

QVector<DBMessageSave> DBMessage::searchMessageByJidList(const QString &myjid, const QStringList &listFriendJid,
                                                         const QString &strKeyWord, int nSelection)
{
    // One time order over every listed chat.
    const SearchTerms terms = searchTerms(strKeyWord, nSelection);
    TimeOrdered buffer;
    for (const QString &friendjid : listFriendJid)
        searchOneChat(DBMsgRecord::getWriteDB(), myjid, friendjid, terms, &buffer);
    return inTimeOrder(buffer);
}

// --- Lookups by sequence -------------------------------------------------------------------

QString DBMessage::getMessageIdBySequence(const QString &myjid, const QString &friendjid, const QString &strSequence)
{
    bool found = false;
    return columnBySequence(myjid, friendjid, QStringLiteral("messageid"), strSequence, &found);
}

int DBMessage::getMessageReadStateBySequence(const QString &friendjid, const QString &strSequence)
{
    if (strSequence.isEmpty() || !chatTableExists(friendjid))
        return 0;
    QSqlQuery query(DBMsgRecord::getReadDB());
    if (!DBStatement::run(query,
                          QStringLiteral("SELECT readed FROM ") + msgRecordTableName(friendjid)
                              + QStringLiteral(" WHERE sequenceId = ?"),
                          {strSequence})
        || !query.next())
        return 0;
    const int readed = query.value(0).toInt();
    if (readed == 1)
        return 2;
    if (readed == kDeleteMark)
        return 3;
    return 1;
}

QStringList DBMessage::getMessageSenderBySequence(const QString &myjid, const QString &friendjid,
                                                  qint64 nMessageSequence)
{
    const QString sequence = QString::number(nMessageSequence);
    QSqlQuery query(DBMsgRecord::getReadDB());
    bool ok = false;
    if (chatTableExists(friendjid))
        ok = DBStatement::run(query,
                              QStringLiteral("SELECT sender, senderJid FROM ") + msgRecordTableName(friendjid)
                                  + QStringLiteral(" WHERE sequenceId = ?"),
                              {sequence});
    else
        ok = DBStatement::run(query,
                              QStringLiteral("SELECT sender, replace(senderJid,'@im','') as senderJid FROM msgrecord "
                                             "WHERE unique_jid = ? AND sequenceId = ?"),
                              {baseKey(myjid, friendjid), sequence});
    if (!ok || !query.next())
        return QStringList();
    return {query.value(0).toString(), query.value(1).toString()};
}

// --- Saving ---------------------------------------------------------------------------

bool DBMessage::saveMessage(const QList<DBMessageSave> &listMessage)
{
    if (listMessage.isEmpty())
        return true;
    QSqlDatabase db = DBMsgRecord::getWriteDB();
    if (!QSqlDatabase::isDriverAvailable(db.driverName())) {
        LOG_DEBUG << "DBMessage::saveMessage DriverNotAvailable driverName " << db.driverName();
        db = DBMsgRecord::getReadDB();
    }

    // One transaction for the batch and the tables it makes: one commit (a
    // commit waits for the disk). A new table is remembered only once the
    // commit holds, so a rolled-back one never stays known to the host.
    int failed = 0;
    DBBatch transaction(db, nullptr);
    QStringList known;      // tables that exist unknown to the host
    QStringList created;
    QHash<QString, std::shared_ptr<DBChatTableWriter>> writers;
    DBMessageSave::SaveForm form;
    DBMessageSave::SaveFormTexts made;
    for (const DBMessageSave &save : listMessage) {
        // The first message of a chat finds or makes its table; a chat without
        // a usable id or whose table failed keeps a null writer.
        auto found = writers.find(save.unique_jid);
        if (found == writers.end()) {
            std::shared_ptr<DBChatTableWriter> writer;
            if (usableChatId(save.unique_jid)) {
                const QString tableName = msgRecordTableName(save.unique_jid);
                const TableState state = ensureChatTable(tableName, db);
                if (state == TableState::Found)
                    known << save.unique_jid;
                else if (state == TableState::Created)
                    created << save.unique_jid;
                if (state != TableState::Failed)
                    writer = std::make_shared<DBChatTableWriter>(db, tableName);
            }
            found = writers.insert(save.unique_jid, writer);
        }
        const std::shared_ptr<DBChatTableWriter> &table = found.value();
        if (!table) {
            if (!usableChatId(save.unique_jid))
                LOG_ERROR << "DBMessage::saveMessage(),ERROR:消息没有会话.msgid=" << save.messageid;
            else
                LOG_ERROR << "DBMessage::saveMessage(),ERROR:建表失败.msgid=" << save.messageid
                          << " unique_jid=" << save.unique_jid;
            ++failed;
            continue;
        }

        // A message without an id is not compared with the stored ones.
        if (!save.messageid.isEmpty() && table->isStored(save.messageid))
            continue;
        save.saveFormInto(form, made);
        if (!table->insert(form)) {
            LOG_ERROR << "DBMessage::saveMessage( const QString& myjid, const DBMessageSave& saveData ),ERROR:"
                         "保存消息失败.msgid="
                      << save.messageid << "，数据库错误:" << table->errorText();
            ++failed;
        }
    }
    writers.clear();

    const bool committed = transaction.commit();
    for (const QString &chat : committed ? known + created : known)
        DBMsgRecord::addMsgTableName(DBMsgRecord::msgTableName(chat));
    if (!committed) {
        LOG_ERROR << "DBMessage::saveMessage(),ERROR:提交消息失败.count=" << listMessage.size()
                  << "，数据库错误:" << db.lastError().text();
        return false;
    }
    return failed == 0;
}

QVector<DBMessageSave> DBMessage::getMessagesByPage(const QString &, const QString &strMyJid,
                                                    const QString &strFriendJid, qlonglong nOffset, bool bAll)
{
    QSqlDatabase db = DBMsgRecord::getWriteDB();
    QList<Part> parts;
    parts.append({baseMsgRecordSelectPrefix() + baseTableName() + QStringLiteral(" WHERE unique_jid = ? AND readed != 3"),
                  {baseKey(strMyJid, strFriendJid)}});
    // A chat whose messages are all in "msgrecord" is read from there alone.
    if (chatTableExists(strFriendJid))
        parts.append({msgRecordSelectPrefix() + msgRecordTableName(strFriendJid) + QStringLiteral(" WHERE readed != 3"),
                      {}});
    const Part united = unite(parts, 0, parts.size());
    QString statement = QStringLiteral("select * from ( ") + united.statement + QStringLiteral(" )");
    QVariantList values = united.values;
    if (!bAll) {
        statement += QStringLiteral(" limit 1000 offset ?");
        values << qMax<qlonglong>(0, nOffset);
    }
    QVector<DBMessageSave> result;
    QSqlQuery query(db);
    if (DBStatement::run(query, statement, values)) {
        while (query.next())
            result.append(DBMessageSave::fromQuery(query));
    }
    return result;
}

bool DBMessage::tableSqlContains(const QString &tableName, const QString &text)
{
    QSqlQuery query(DBMsgRecord::getReadDB());
    return DBStatement::run(
               query,
               QStringLiteral("SELECT 1 FROM sqlite_master where type = 'table' and name = ? COLLATE NOCASE "
                              "and sql like ? ESCAPE '\\'"),
               {DBChatTableName::bare(tableName),
                QStringLiteral("%") + CommonFun::escapeLikePattern(text) + QStringLiteral("%")})
           && query.next() && query.value(0).toLongLong() != 0;
}

// --- State changes --------------------------------------------------------------------------

void DBMessage::recallMessageBySequence(const QString &, const QString &friendjid, qlonglong nMessageSequence,
                                        const QString &strRecallContent, const QString &strContent)
{
    updateChat(friendjid, QStringLiteral(" SET content = ?, true_content = ?, message_type = ?, msgStatus = ? WHERE sequenceId = ?"),
               {strRecallContent, strContent, 41, QStringLiteral("recall"), QString::number(nMessageSequence)});
}

void DBMessage::recallMessageBySequenceTrue(const QString &, const QString &friendjid, qlonglong nMessageSequence)
{
    updateChat(friendjid, QStringLiteral(" SET true_content = ?, extension1 = ? WHERE sequenceId = ?"),
               {QString::fromLatin1(""), QString::fromLatin1(""), QString::number(nMessageSequence)});
}

void DBMessage::updataVideoMessage(const DBMessageSave &messgedata)
{
    QString extension2;
    if (messgedata.message_type == 3) {
        extension2 = messgedata.typeText8;
    } else if (messgedata.message_type == 4) {
        extension2 = messgedata.typeText4;
    } else {
        LOG_ERROR << "DBMessage::updataVideoMessage(),ERROR:不是视频消息.message_type=" << messgedata.message_type
                  << " msgid=" << messgedata.messageid;
        return;
    }
    updateChat(messgedata.unique_jid,
               QStringLiteral(" SET extension1 = ?, extension2 = ?, extension3 = ? WHERE messageid = ?"),
               {messgedata.typeText3, extension2, messgedata.typeText6, messgedata.messageid});
}

bool DBMessage::updateAddFriendMessageStatus(const QString &, const QString &friendjid, const QString &strRequestId,
                                             const QString &strStatus)
{
    return updateChat(friendjid, QStringLiteral(" SET extension1 = ? WHERE extension2 = ?"), {strStatus, strRequestId});
}

bool DBMessage::updateAuthApplyMsgStatus(const QString &strChatId, const QString &strRequestId,
                                         const QString &strStatus)
{
    return updateChat(strChatId, QStringLiteral(" SET extension1 = ? WHERE extension2 = ?"), {strStatus, strRequestId});
}

bool DBMessage::updateCloudFileMessageStatus(const QString &notice, const QString &myjid, const QString &friendjid,
                                             qlonglong nMessageSequence)
{
    const QString sequence = QString::number(nMessageSequence);
    QSqlQuery query(DBMsgRecord::getWriteDB());
    DBStatement::run(query, QStringLiteral("UPDATE msgrecord SET atlist = ? WHERE unique_jid = ? and sequenceId = ?"),
                     {notice, baseKey(myjid, friendjid), sequence});
    query.clear();
    return DBStatement::run(query,
                            QStringLiteral("UPDATE ") + msgRecordTableName(friendjid)
                                + QStringLiteral(" SET atlist = ? WHERE sequenceId = ?"),
                            {notice, sequence});
}

bool DBMessage::updateFileMsgRecevieStatus(const QString &strChatId, const QString &strMsgID, bool bIsRecevie,
                                           const QString &strLocalFilePath, bool bIsTransmit,
                                           bool bIsSenderCaceled)
{
    const bool hasPath = !strLocalFilePath.isEmpty();
    if (bIsTransmit) {
        if (!hasPath)
            return false;
        return updateChat(strChatId, QStringLiteral(" SET extension1 = ? WHERE messageid = ?"),
                          {strLocalFilePath, strMsgID});
    }
    QString state = QStringLiteral("6");
    if (bIsRecevie)
        state = QStringLiteral("4");
    if (bIsSenderCaceled)
        state = QStringLiteral("0");
    QVariantList values{state};
    if (hasPath)
        values << strLocalFilePath;
    values << strMsgID;
    return updateChat(strChatId,
                      QStringLiteral(" SET extension3 = ?") + (hasPath ? QStringLiteral(", extension1 = ?") : QString())
                          + QStringLiteral(" WHERE messageid = ?"),
                      values);
}

bool DBMessage::updateISrvApplyStatus(const QString &friendjid, const QString &strRequestId, const QString &strStatus)
{
    return updateChat(friendjid, QStringLiteral(" SET msgStatus = ? WHERE videoRotate = ?"), {strStatus, strRequestId});
}

void DBMessage::updateMessageContent(const QString &, const QString &friendjid, const QString &strMessageId,
                                     const QString &strMsgContent)
{
    updateChat(friendjid, QStringLiteral(" SET content = ? WHERE messageid = ?"), {strMsgContent, strMessageId});
}

void DBMessage::updateMessageReadedBySequence(const QString &, const QString &strChatId, const QString &strSequence)
{
    QString error;
    if (!updateChat(strChatId, QStringLiteral(" SET readed = ? WHERE sequenceId = ? AND readed != 3"),
                    {1, strSequence}, &error))
        LOG_ERROR << "DBMessage::updateMessageReadedBySequence(),ERROR:更新消息为已读失败2.strSequence=" << strSequence
                  << "，数据库错误:" << error;
}

void DBMessage::updateMessageSendSuccess(const QString &, const QString &friendjid, const QString &strMesageId,
                                         const QString &strSequence, const QString &strTimeStamp)
{
    QDateTime stamp = QDateTime::fromString(strTimeStamp, kZtimeFormat);
    if (!stamp.isValid())
        stamp = QDateTime::fromString(strTimeStamp, kTimeFormat);
    // A stamp that reads as no time leaves the stored time as it was.
    if (!stamp.isValid()) {
        updateChat(friendjid, QStringLiteral(" SET msgStatus = ?, sequenceId = ?, ztime = ? WHERE messageid = ?"),
                   {QStringLiteral("receive"), strSequence, strTimeStamp, strMesageId});
        return;
    }
    updateChat(friendjid, QStringLiteral(" SET msgStatus = ?, sequenceId = ?, time = ?, ztime = ? WHERE messageid = ?"),
               {QStringLiteral("receive"), strSequence, stamp.toString(kTimeFormat), strTimeStamp, strMesageId});
}

void DBMessage::updateMessageSequenceByMessageId(const QString &, const QString &strChatId,
                                                 const QString &strMessageId, const QString &strSequence)
{
    updateChat(strChatId, QStringLiteral(" SET sequenceId = ? WHERE messageid = ?"), {strSequence, strMessageId});
}

void DBMessage::updateMessageStatus(const QString &, const QString &friendjid, const QString &strMessageSequence,
                                    const QString &strMessageStatus)
{
    updateChat(friendjid, QStringLiteral(" SET msgStatus = ? WHERE sequenceId = ?"),
               {strMessageStatus, strMessageSequence});
}

void DBMessage::updateMessagesReaded(const QString &, const QString &strChatId, qlonglong nStartSequence,
                                     qlonglong nEndSequence)
{
    QString error;
    if (!updateChat(strChatId, QStringLiteral(" SET readed = ? WHERE sequenceId >= ? AND sequenceId <= ? AND readed != 3"),
                    {1, QString::number(nStartSequence), QString::number(nEndSequence)}, &error))
        LOG_ERROR << "DBMessage::updateMessagesReaded(),ERROR:更新消息为已读失败22.nEndSequence=" << nEndSequence
                  << "，数据库错误:" << error;
}

void DBMessage::updateMessagesStatus(const QString &, const QString &friendjid, qlonglong nStartSequence,
                                     qlonglong nEndSequence, const QString &strMessageStatus)
{
    updateChat(friendjid, QStringLiteral(" SET msgStatus = ? WHERE sequenceId >= ? and sequenceId <= ?"),
               {strMessageStatus, QString::number(nStartSequence), QString::number(nEndSequence)});
}

void DBMessage::updateMucMessageAtReadCount(const QString &, const QString &friendjid, qlonglong nMessageSequence,
                                            int nReadCount)
{
    updateChat(friendjid, QStringLiteral(" SET extension2 = ? WHERE sequenceId = ?"),
               {QString::number(nReadCount), QString::number(nMessageSequence)});
}

void DBMessage::updateServiceDataJsonString(const QString &, const QString &friendjid, qlonglong nMessageSequence,
                                            const QString &strJson)
{
    updateChat(friendjid, QStringLiteral(" SET extension3 = ? WHERE sequenceId = ?"),
               {strJson, QString::number(nMessageSequence)});
}

bool DBMessage::updateValidateMessageStatus(const QString &, const QString &friendjid, qlonglong nMessageSequence,
                                            const QString &strStatus, const QString &strAuditName)
{
    return updateChat(friendjid, QStringLiteral(" SET extension1 = ?,extension3 = ? WHERE sequenceId = ?"),
                      {strStatus, strAuditName, QString::number(nMessageSequence)});
}
