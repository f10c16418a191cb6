/*
 * Keeps agent records in cs_agentInfo, translating between AgentData and the table's columns.
 * Writes go through the write connection and the two getters through the read connection. The
 * batch save looks up each jid and then updates or inserts, sharing updateAgent with the single
 * update, while agentFromQuery does the reverse translation for reads. Column order ties the
 * statements to the code that binds and reads them, so both sides must change together.
 */
#include "db/messages/DBAgentInfo.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBBatch.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

const QString kExists = QStringLiteral("SELECT agentJid FROM cs_agentInfo WHERE agentJid = ?");
// The jid is the last mark here but the first in kInsert, so the two value lists are not
// interchangeable.
const QString kUpdate = QStringLiteral(
    "UPDATE cs_agentInfo SET name = ?, userName = ?, workGroupId = ?, channelId = ?, iconName = ?,status = ?, "
    "maxChats = ?, version = ? WHERE agentJid = ?");
const QString kInsert = QStringLiteral(
    "INSERT INTO cs_agentInfo (agentJid, name, userName, workGroupId, channelId, iconName, status, maxChats, "
    "version) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The non-empty work-group ids joined by ",".
QString workGroupText(const QStringList &ids)
{
    QString text(QLatin1String(""));
    for (const QString &id : ids) {
        if (id.isEmpty())
            continue;
        // The comma goes before an id once text has content, so the ids "12", "" and "34" give
        // "12,34", without a doubled or trailing comma.
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += id;
    }
    return text;
}

bool updateAgent(QSqlQuery &query, const AgentData &agent)
{
    // An UPDATE that matches no row still succeeds in SQL, so true means that the statement ran,
    // not that the agent was stored.
    const bool ok =
        DBStatement::run(query, kUpdate,
                         {DBValues::text(agent.name), DBValues::text(agent.userName), workGroupText(agent.workGroupIds),
                          DBValues::text(agent.channelId), DBValues::text(agent.iconName), agent.status, agent.maxChats,
                          agent.version, DBValues::text(agent.agentJid)});
    if (!ok)
        LOG_ERROR << "DBAgentInfo::updateAgentInfo(),ERROR:更新客服信息失败.agentJid=" << agent.agentJid
                  << DBStatement::errorSeparator() << query.lastError().text();
    return ok;
}

// Reads by position and so depends on the column order of the SELECT in getAgentInfoByJid. The jid
// is not among those columns, which is why it is passed in.
AgentData agentFromQuery(const QSqlQuery &query, const QString &agentJid)
{
    AgentData agent;
    agent.agentJid = agentJid;
    agent.name = DBValues::columnText(query.value(0));
    agent.userName = DBValues::columnText(query.value(1));
    // The save drops empty ids, so an empty text stands for no work group.
    agent.workGroupIds = DBValues::columnText(query.value(2)).split(QLatin1Char(','), Qt::SkipEmptyParts);
    agent.channelId = DBValues::columnText(query.value(3));
    agent.setIcon(DBValues::columnText(query.value(4)));
    agent.status = query.value(5).toInt();
    agent.maxChats = query.value(6).toInt();
    agent.version = query.value(7).toLongLong();
    return agent;
}

} // namespace

void DBAgentInfo::saveChannel(const QList<AgentData> &listAgentData)
{
    QSqlDatabase db = DB::getWriteDB();
    // Opened before the loop so that the lookups and writes below share it; the commit after the
    // loop ends it.
    DBBatch batch(db, "DBAgentInfo::saveChannel()");
    QSqlQuery query(db);
    for (const AgentData &agent : listAgentData) {
        if (agent.agentJid.isEmpty())
            continue;
        // The lookup uses the write connection, which sees its own uncommitted rows. A jid listed
        // twice is therefore inserted the first time and updated the second, so the later record
        // wins.
        if (DBStatement::hasRow(query, kExists, {agent.agentJid})) {
            // The result can be ignored because updateAgent logs its own failure and the loop goes
            // on with the next agent.
            updateAgent(query, agent);
            continue;
        }
        if (!DBStatement::run(query, kInsert,
                              {agent.agentJid, DBValues::text(agent.name), DBValues::text(agent.userName),
                               workGroupText(agent.workGroupIds), DBValues::text(agent.channelId),
                               DBValues::text(agent.iconName), agent.status, agent.maxChats, agent.version}))
            LOG_ERROR << "DBAgentInfo::saveChannel（）,ERROR:保存客服信息失败.getAgentJid=" << agent.agentJid
                      << DBStatement::errorSeparator() << query.lastError().text();
    }
    batch.commit();
}

void DBAgentInfo::updateAgentInfo(const AgentData &agent)
{
    QSqlQuery query(DB::getWriteDB());
    updateAgent(query, agent);
}

void DBAgentInfo::deleteAgent(const QString &strAgentJid)
{
    QSqlQuery query(DB::getWriteDB());
    if (!DBStatement::run(query, QStringLiteral("delete from cs_agentInfo where agentJid = ?"),
                          {DBValues::text(strAgentJid)}))
        LOG_ERROR << "DBAgentInfo::deleteAgent(),ERROR:删除客服信息失败.agentJid=" << strAgentJid
                  << DBStatement::errorSeparator() << query.lastError().text();
}

AgentData DBAgentInfo::getAgentInfoByJid(const QString &strAgentJid)
{
    QSqlQuery query(DB::getReadDB());
    // On success the query stands on its first row, which agentFromQuery then reads without
    // another next().
    if (!DBStatement::hasRow(query,
                             QStringLiteral("SELECT name, userName, workGroupId, channelId, iconName,status, maxChats, "
                                            "version FROM cs_agentInfo WHERE agentJid = ?"),
                             {DBValues::text(strAgentJid)}))
        return AgentData();
    return agentFromQuery(query, strAgentJid);
}

qint64 DBAgentInfo::getAgentVersion(const QString &strAgentJid)
{
    QSqlQuery query(DB::getReadDB());
    // Here a missing row gives 0, whereas the default record of getAgentInfoByJid carries version
    // -1; the two must not be compared as the same "unknown" value.
    if (!DBStatement::hasRow(query, QStringLiteral("SELECT version FROM cs_agentInfo WHERE agentJid = ?"),
                             {DBValues::text(strAgentJid)}))
        return 0;
    return query.value(0).toLongLong();
}
