/*
 * Stores group names and group-list versions as key and value pairs in four tables, two for inner
 * groups and two for outside friends. Each table is described by a TwinTable of complete
 * statements, and the helpers saveKeyed(), renameGroup(), deleteGroup(), readGroups() and
 * readVersion() work on whichever description they are given. The public methods pick the
 * description and name themselves for the failure report. batchSaveGroupList() wraps the single
 * saves in one transaction.
 */
#include "db/contacts/DBGroup.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBBatch.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"

namespace {

// The statements of one twin table, written out whole.
struct TwinTable
{
    // Takes the key and yields a row when the key is stored.
    const char *lookup;
    // Binds the key first and the value second.
    const char *insert;
    // Binds the value first and the key second, the reverse of the insert, because the key stands
    // in the WHERE clause.
    const char *update;
    // Takes the key. It is null for the version tables, so their descriptions must not be passed
    // to deleteGroup().
    const char *remove;
    // Takes no value for the group tables, which are read whole, and the user's jid for the
    // version tables.
    const char *read;
    // The key column's name, used to label the key in a failure report.
    const char *keyName;
};

// The read leaves out the group of id "-1", although the other statements still save, rename and
// delete it like the rest.
const TwinTable kInnerGroups = {
    "SELECT 1 FROM grouptable WHERE groupId = ?",
    "INSERT INTO grouptable (groupId, groupName) VALUES (?, ?)",
    "UPDATE grouptable SET groupName = ? WHERE groupId = ?",
    "DELETE FROM grouptable WHERE groupId = ?",
    "SELECT groupId, groupName FROM grouptable WHERE groupId != '-1'",
    "groupId",
};

const TwinTable kOutsideGroups = {
    "SELECT 1 FROM friendGrouptable WHERE groupId = ?",
    "INSERT INTO friendGrouptable (groupId, groupName) VALUES (?, ?)",
    "UPDATE friendGrouptable SET groupName = ? WHERE groupId = ?",
    "DELETE FROM friendGrouptable WHERE groupId = ?",
    "SELECT groupId, groupName FROM friendGrouptable",
    "groupId",
};

// Here the key is the user's jid and the value the version text, which lets saveKeyed() serve
// versions and groups alike.
const TwinTable kInnerVersions = {
    "SELECT 1 FROM groupfriendversionNew WHERE myjid = ?",
    "INSERT INTO groupfriendversionNew (myjid, version) VALUES (?, ?)",
    "UPDATE groupfriendversionNew SET version = ? WHERE myjid = ?",
    nullptr,
    "SELECT version FROM groupfriendversionNew WHERE myjid = ?",
    "myjid",
};

const TwinTable kOutsideVersions = {
    "SELECT 1 FROM outsidegroupfriendversionNew WHERE myjid = ?",
    "INSERT INTO outsidegroupfriendversionNew (myjid, version) VALUES (?, ?)",
    "UPDATE outsidegroupfriendversionNew SET version = ? WHERE myjid = ?",
    nullptr,
    "SELECT version FROM outsidegroupfriendversionNew WHERE myjid = ?",
    "myjid",
};

DBStatement::Failure failure(const char *operation, const TwinTable &table, const QString &key)
{
    return {operation, table.keyName, key};
}

// Inserts the row of the key, or sets the value of the row that exists.
bool saveKeyed(const TwinTable &table, const QString &key, const QString &value, const char *operation)
{
    QSqlQuery query(DB::getWriteDB());
    query.setForwardOnly(true);
    if (!DBStatement::run(query, QString::fromLatin1(table.lookup), {DBValues::text(key)},
                          failure(operation, table, key)))
        return false;
    // The answer must be read before finish() drops the result, and the query is then free to
    // carry the write.
    const bool stored = query.next();
    query.finish();
    // The value order follows the chosen statement. For group "5" named "Work" the update binds
    // "Work", "5" and the insert binds "5", "Work".
    return stored ? DBStatement::run(query, QString::fromLatin1(table.update),
                                     {DBValues::text(value), DBValues::text(key)}, failure(operation, table, key))
                  : DBStatement::run(query, QString::fromLatin1(table.insert),
                                     {DBValues::text(key), DBValues::text(value)}, failure(operation, table, key));
}

// The number of changed rows is not looked at, so an id without a row is not reported as a
// failure.
bool renameGroup(const TwinTable &table, const QString &groupId, const QString &groupName, const char *operation)
{
    QSqlQuery query(DB::getWriteDB());
    return DBStatement::run(query, QString::fromLatin1(table.update),
                            {DBValues::text(groupName), DBValues::text(groupId)}, failure(operation, table, groupId));
}

bool deleteGroup(const TwinTable &table, const QString &groupId, const char *operation)
{
    QSqlQuery query(DB::getWriteDB());
    return DBStatement::run(query, QString::fromLatin1(table.remove), {DBValues::text(groupId)},
                            failure(operation, table, groupId));
}

GroupData groupFromQuery(const QSqlQuery &query)
{
    GroupData group;
    group.id = query.value(0).toString();
    group.name = query.value(1).toString();
    return group;
}

QList<GroupData> readGroups(const TwinTable &table, const char *operation)
{
    QList<GroupData> groups;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    // An empty list stands for a failed read as well as for a table without groups.
    if (!DBStatement::run(query, QString::fromLatin1(table.read), {}, {operation}))
        return groups;
    while (query.next())
        groups.append(groupFromQuery(query));
    return groups;
}

QString readVersion(const TwinTable &table, const QString &myJid, const char *operation)
{
    // This default survives a failed query and a missing row. A row that exists replaces it even
    // when its version is empty, so callers can receive an empty text too.
    QString version = QStringLiteral("-1");
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::run(query, QString::fromLatin1(table.read), {DBValues::text(myJid)},
                          failure(operation, table, myJid)))
        return version;
    if (query.next())
        version = query.value(0).toString();
    return version;
}

} // namespace

DBGroup::DBGroup(QObject *parent)
    : QObject(parent)
{
}

bool DBGroup::saveGroup(const CRosterInfoData &groupData)
{
    return saveKeyed(kInnerGroups, groupData.groupId, groupData.groupName, "DBGroup::saveGroup()");
}

bool DBGroup::saveOutsideFriendGroup(const CRosterInfoData &groupData)
{
    return saveKeyed(kOutsideGroups, groupData.groupId, groupData.groupName, "DBGroup::saveOutsideFriendGroup()");
}

bool DBGroup::updateGroup(const QString &strGroupId, const QString &strGroupName)
{
    return renameGroup(kInnerGroups, strGroupId, strGroupName, "DBGroup::updateGroup()");
}

bool DBGroup::updateOutsideFriendGroup(const QString &strGroupId, const QString &strGroupName)
{
    return renameGroup(kOutsideGroups, strGroupId, strGroupName, "DBGroup::updateOutsideFriendGroup()");
}

bool DBGroup::delGroupById(const QString &strGroupId)
{
    return deleteGroup(kInnerGroups, strGroupId, "DBGroup::delGroupById()");
}

bool DBGroup::delOutsideFriendGroupById(const QString &strGroupId)
{
    return deleteGroup(kOutsideGroups, strGroupId, "DBGroup::delOutsideFriendGroupById()");
}

QList<GroupData> DBGroup::getAllGroup()
{
    return readGroups(kInnerGroups, "DBGroup::getAllGroup()");
}

QList<GroupData> DBGroup::getAllOutsideFriendGroup()
{
    return readGroups(kOutsideGroups, "DBGroup::getAllOutsideFriendGroup()");
}

bool DBGroup::batchSaveGroupList(const QList<CRosterInfoData> &groupList,
                                 const QList<CRosterInfoData> &outsideGroupList)
{
    // The single saves fetch DB::getWriteDB() themselves. They belong to this transaction because
    // that call gives them the connection the batch was opened on.
    DBBatch batch(DB::getWriteDB(), "DBGroup::batchSaveGroupList()");
    bool ok = true;
    // The save stands before "&& ok" so that it still runs after an earlier failure; the other way
    // round, the first failure would skip the groups after it.
    for (const CRosterInfoData &group : groupList)
        ok = saveGroup(group) && ok;
    for (const CRosterInfoData &group : outsideGroupList)
        ok = saveOutsideFriendGroup(group) && ok;
    // The commit comes first for the same reason: it is attempted even when a row failed, and the
    // groups that were written are kept.
    return batch.commit() && ok;
}

bool DBGroup::saveGroupFriendVersion(const QString &strMyJid, const QString &strVersion)
{
    return saveKeyed(kInnerVersions, strMyJid, strVersion, "DBGroup::saveGroupFriendVersion()");
}

bool DBGroup::saveOutsideGroupFriendVersion(const QString &strMyJid, const QString &strVersion)
{
    return saveKeyed(kOutsideVersions, strMyJid, strVersion, "DBGroup::saveOutsideGroupFriendVersion()");
}

QString DBGroup::getGroupFriendVersion(const QString &strMyJid)
{
    return readVersion(kInnerVersions, strMyJid, "DBGroup::getGroupFriendVersion()");
}

QString DBGroup::getOutsideGroupFriendVersion(const QString &strMyJid)
{
    return readVersion(kOutsideVersions, strMyJid, "DBGroup::getOutsideGroupFriendVersion()");
}
