/*
 * Maintains two tables: sessiongroups holds the groups, and sessionsinsidegroup links a session to
 * its group. Adding a session goes through upsertMembership(), which redirects an existing link
 * instead of adding a second one. Look-ups that decide about a write run on the write connection
 * like the write itself, while the plain reads use the read connection. Deleting a group touches
 * both tables and is the one operation here that opens a batch; the others run their statements
 * singly.
 */
#include "db/messages/DBSessionGroup.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DBBatch.h"
#include "db/core/DBSessionManager.h"
#include "db/core/DBStatement.h"
#include "env/LogLine.h"

namespace {

// groupFromQuery() compares with exactly "T", so this text and that test must change together;
// NULL or any other text reads as false.
QString flagText(bool value)
{
    return value ? QStringLiteral("T") : QStringLiteral("F");
}

// Runs the prepared statement; a failure is logged with the key.
// Columns sessionGroupId, sessionGroupName, isTop, IconType of the current row.
CSessionGroupData groupFromQuery(const QSqlQuery &query)
{
    // Both SELECTs of getAllSessionGroup() must begin with these four columns in this order. The
    // member list is not filled here, since only the joined SELECT has it. An IconType that is
    // NULL becomes 0.
    CSessionGroupData group;
    group.sessionGroupId = query.value(0).toString();
    group.setSessionGroupName(query.value(1).toString());
    group.isTop = query.value(2).toString() == QLatin1String("T");
    group.IconType = query.value(3).toLongLong();
    return group;
}

// The session's one membership row names the group afterwards.
bool upsertMembership(QSqlQuery &query, const QString &sessionJid, const QString &groupId, const char *where)
{
    query.prepare(QStringLiteral("SELECT sessionJid FROM sessionsinsidegroup WHERE sessionJid = ?"));
    query.addBindValue(sessionJid);
    // A failed look-up counts as a missing link and leads to the INSERT.
    const bool found = query.exec() && query.next();
    query.finish();
    if (found) {
        // A session linked to group A and added to B keeps its single row, which then names B;
        // that is how it leaves A without a DELETE.
        query.prepare(QStringLiteral("UPDATE sessionsinsidegroup SET sessionGroupId = ? WHERE sessionJid = ?"));
        query.addBindValue(groupId);
        query.addBindValue(sessionJid);
    } else {
        query.prepare(QStringLiteral("INSERT INTO sessionsinsidegroup (sessionJid, sessionGroupId) VALUES(?, ?)"));
        // The INSERT takes the session first and the group second, the reverse of the UPDATE
        // above.
        query.addBindValue(sessionJid);
        query.addBindValue(groupId);
    }
    return DBStatement::exec(query, {where, "key", sessionJid});
}

} // namespace

bool DBSessionGroup::saveSessionGroup(const QString &strGroupId, const QString &strGroupName, bool bIsTop,
                                      qint64 iIconType)
{
    if (strGroupId.isEmpty() || strGroupName.isEmpty())
        return false;
    const char *where = "DBSessionGroup::saveSessionGroup()";
    QSqlQuery query(DBSessionManager::getWriteDB());
    query.prepare(QStringLiteral("SELECT sessionGroupId FROM sessiongroups WHERE sessionGroupId = ?"));
    query.addBindValue(strGroupId);
    // Unlike in upsertMembership(), a failed look-up ends the call, so no INSERT is tried while it
    // is unknown whether the group exists.
    if (!DBStatement::exec(query, {where, "key", strGroupId}))
        return false;
    // The other arguments are ignored for a stored group: saving a group named "A" again as "B"
    // leaves "A" and returns true. A new name has to go through resetSessionGroupName().
    if (query.next() && !query.value(0).toString().isEmpty())
        return true;
    query.finish();
    query.prepare(QStringLiteral(
        "INSERT INTO sessiongroups(sessionGroupId, sessionGroupName, isTop, IconType) VALUES(?, ?, ?, ?)"));
    query.addBindValue(strGroupId);
    query.addBindValue(strGroupName);
    // The flag is stored as text, whereas the icon kind below is bound as a number.
    query.addBindValue(flagText(bIsTop));
    query.addBindValue(iIconType);
    return DBStatement::exec(query, {where, "key", strGroupId});
}

bool DBSessionGroup::resetSessionGroupName(const QString &strGroupId, const QString &strGroupNewName)
{
    if (strGroupId.isEmpty() || strGroupNewName.isEmpty())
        return false;
    const char *where = "DBSessionGroup::resetSessionGroupName()";
    QSqlQuery query(DBSessionManager::getWriteDB());
    query.prepare(QStringLiteral("SELECT sessionGroupId FROM sessiongroups WHERE sessionGroupId = ?"));
    query.addBindValue(strGroupId);
    if (!DBStatement::exec(query, {where, "key", strGroupId}))
        return false;
    // An UPDATE without a matching row would succeed, so this look-up is what makes the result
    // false for an unknown group. The value must be read before finish() gives up the row.
    const bool stored = query.next() && !query.value(0).toString().isEmpty();
    query.finish();
    if (!stored)
        return false;
    query.prepare(QStringLiteral("UPDATE sessiongroups SET sessionGroupName = ? WHERE sessionGroupId = ?"));
    query.addBindValue(strGroupNewName);
    query.addBindValue(strGroupId);
    return DBStatement::exec(query, {where, "key", strGroupId});
}

bool DBSessionGroup::updateSessionGroupTop(const QString &strGroupId, bool bIsTop)
{
    if (strGroupId.isEmpty())
        return false;
    QSqlQuery query(DBSessionManager::getWriteDB());
    query.prepare(QStringLiteral("UPDATE sessiongroups SET isTop = ? WHERE sessionGroupId = ?"));
    query.addBindValue(flagText(bIsTop));
    query.addBindValue(strGroupId);
    // There is no look-up as in resetSessionGroupName(): the result tells whether the statement
    // ran, so an id that isn't stored gives true too.
    return DBStatement::exec(query, {"DBSessionGroup::updateSessionGroupTop()", "key", strGroupId});
}

bool DBSessionGroup::updateSessionGroupIconType(const QString &strGroupId, qint64 iIconType)
{
    if (strGroupId.isEmpty())
        return false;
    QSqlQuery query(DBSessionManager::getWriteDB());
    query.prepare(QStringLiteral("UPDATE sessiongroups SET IconType = ? WHERE sessionGroupId = ?"));
    query.addBindValue(iIconType);
    query.addBindValue(strGroupId);
    // True here as well when no group has this id, because an UPDATE of no rows is no error.
    return DBStatement::exec(query, {"DBSessionGroup::updateSessionGroupIconType()", "key", strGroupId});
}

bool DBSessionGroup::deleteSessionGroupById(const QString &strGroupId)
{
    if (strGroupId.isEmpty())
        return false;
    const char *where = "DBSessionGroup::deleteSessionGroupById()";
    // Both deletes belong to this batch, and a failure of either one returns before commit() is
    // reached.
    DBBatch batch(DBSessionManager::getWriteDB(), where);
    {
        // The block ends the query's life before the commit, so the last DELETE is no longer open
        // on the connection.
        QSqlQuery query(batch.db());
        query.prepare(QStringLiteral("DELETE FROM sessiongroups WHERE sessionGroupId = ?"));
        query.addBindValue(strGroupId);
        if (!DBStatement::exec(query, {where, "key", strGroupId}))
            return false;
        // The links are found by group id alone, so they can still be deleted after the group's
        // own row.
        query.prepare(QStringLiteral("DELETE FROM sessionsinsidegroup WHERE sessionGroupId = ?"));
        query.addBindValue(strGroupId);
        // Without a transaction the group row is gone already; say so.
        if (!DBStatement::exec(query, {where, "key", strGroupId})) {
            if (!batch.inTransaction())
                LOG_ERROR << where << " ERROR: memberships of the deleted group remain. key=" << strGroupId;
            return false;
        }
    }
    return batch.commit();
}

bool DBSessionGroup::addSessionToGroup(const QString &strSessionJid, const QString &strGroupId)
{
    if (strSessionJid.isEmpty() || strGroupId.isEmpty())
        return false;
    QSqlQuery query(DBSessionManager::getWriteDB());
    return upsertMembership(query, strSessionJid, strGroupId, "DBSessionGroup::addSessionToGroup()");
}

void DBSessionGroup::addSessionsToGroup(const QString &strGroupId, const QStringList &sessionJidList)
{
    if (strGroupId.isEmpty() || sessionJidList.isEmpty())
        return;
    // One query object serves the whole list and no batch is opened around the loop. A session
    // that fails doesn't stop the next ones, and the links written before it are not undone here.
    // A session listed twice is just updated to the same group again.
    QSqlQuery query(DBSessionManager::getWriteDB());
    for (const QString &jid : sessionJidList) {
        if (!jid.isEmpty())
            upsertMembership(query, jid, strGroupId, "DBSessionGroup::addSessionsToGroup()");
    }
}

bool DBSessionGroup::moveSessionById(const QString &strSessionJid, const QString &strTargetGroupId)
{
    if (strSessionJid.isEmpty())
        return false;
    QSqlQuery query(DBSessionManager::getWriteDB());
    // An empty target is a valid request here, whereas addSessionToGroup() refuses an empty group
    // id.
    if (strTargetGroupId.isEmpty()) {
        query.prepare(QStringLiteral("DELETE FROM sessionsinsidegroup WHERE sessionJid = ?"));
        query.addBindValue(strSessionJid);
    } else {
        // Only an existing link is changed. For a session without one nothing is written and the
        // result is still true; addSessionToGroup() is the call that creates links.
        query.prepare(QStringLiteral("UPDATE sessionsinsidegroup SET sessionGroupId = ? WHERE sessionJid = ?"));
        query.addBindValue(strTargetGroupId);
        query.addBindValue(strSessionJid);
    }
    return DBStatement::exec(query, {"DBSessionGroup::moveSessionById()", "key", strSessionJid});
}

bool DBSessionGroup::deleteSessionsFromGroup(const QString &strGroupId, const QStringList &sessionJidList)
{
    if (strGroupId.isEmpty() || sessionJidList.isEmpty())
        return false;
    // Empty ids are dropped first so that placeholders and bound values are counted from the same
    // list: "a", "" and "b" give "?,?".
    QStringList jids;
    for (const QString &jid : sessionJidList) {
        if (!jid.isEmpty())
            jids.append(jid);
    }
    // A list holding nothing but empty ids leaves nothing to remove and counts as success, while
    // an empty list was refused above with false.
    if (jids.isEmpty())
        return true;
    QStringList placeholders;
    for (int i = 0; i < jids.size(); ++i)
        placeholders.append(QStringLiteral("?"));
    QSqlQuery query(DBSessionManager::getWriteDB());
    // Only the memberships in this group: a listed session that has moved on
    // to another group stays there.
    query.prepare(QStringLiteral("DELETE FROM sessionsinsidegroup WHERE sessionJid IN (%1) AND sessionGroupId = ?")
                      .arg(placeholders.join(QLatin1Char(','))));
    // The ids fill the IN list, so they are bound first and the group id last.
    for (const QString &jid : qAsConst(jids))
        query.addBindValue(jid);
    query.addBindValue(strGroupId);
    return DBStatement::exec(query, {"DBSessionGroup::deleteSessionsFromGroup()", "key", strGroupId});
}

bool DBSessionGroup::isSessionGroupExist()
{
    QSqlQuery query(DBSessionManager::getReadDB());
    query.prepare(QStringLiteral("SELECT sessionGroupId FROM sessiongroups LIMIT 1"));
    // One row is enough to answer. A failed read gives false, the same as an empty table.
    return DBStatement::exec(query, {"DBSessionGroup::isSessionGroupExist()", "key", QString()}) && query.next();
}

QMap<QString, CSessionGroupData> DBSessionGroup::getAllSessionGroup()
{
    const char *where = "DBSessionGroup::getAllSessionGroup()";
    QMap<QString, CSessionGroupData> groups;
    QSqlQuery query(DBSessionManager::getReadDB());
    // The inner join gives one row for each group with members and drops groups without any, which
    // is why a second read follows. GROUP_CONCAT joins the members with commas, its default
    // separator.
    query.prepare(QStringLiteral(
        "SELECT a.sessionGroupId, a.sessionGroupName, a.isTop, a.IconType, GROUP_CONCAT(b.sessionJid) AS "
        "'sessionJidList' FROM sessiongroups a INNER JOIN sessionsinsidegroup b ON a.sessionGroupId = "
        "b.sessionGroupId GROUP BY a.sessionGroupId"));
    if (DBStatement::exec(query, {where, "key", QString()})) {
        while (query.next()) {
            if (query.value(0).toString().isEmpty())
                continue;
            CSessionGroupData group = groupFromQuery(query);
            // The fifth column is split at the commas: "a,b" becomes the two members a and b.
            group.sessionJidList = query.value(4).toString().split(QLatin1Char(','));
            groups.insert(group.sessionGroupId, group);
        }
    }
    query.finish();
    // Groups without members.
    query.prepare(QStringLiteral("SELECT sessionGroupId, sessionGroupName, isTop, IconType FROM sessiongroups"));
    if (DBStatement::exec(query, {where, "key", QString()})) {
        while (query.next()) {
            const QString id = query.value(0).toString();
            // Groups from the first read must not be replaced, since this row has no members and
            // would empty their lists. If the first read failed, all groups come from here,
            // without members.
            if (!groups.contains(id))
                groups.insert(id, groupFromQuery(query));
        }
    }
    return groups;
}

QStringList DBSessionGroup::getSessionsByGroupId(const QString &strGroupId)
{
    QStringList jids;
    // An empty list can mean an empty id, a failed read or a group without members.
    if (strGroupId.isEmpty())
        return jids;
    QSqlQuery query(DBSessionManager::getReadDB());
    query.prepare(QStringLiteral("SELECT sessionJid FROM sessionsinsidegroup WHERE sessionGroupId = ?"));
    query.addBindValue(strGroupId);
    if (!DBStatement::exec(query, {"DBSessionGroup::getSessionsByGroupId()", "key", strGroupId}))
        return jids;
    while (query.next()) {
        const QString jid = query.value(0).toString();
        if (!jid.isEmpty())
            jids.append(jid);
    }
    return jids;
}
