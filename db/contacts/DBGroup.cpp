#include "db/contacts/DBGroup.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

// The statements of one twin table, written out whole.
struct TwinTable
{
    const char *lookup;
    const char *insert;
    const char *update;
    const char *remove;
    const char *read;
    const char *keyName;
};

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


bool exec(QSqlQuery &query, const char *statement, const QVariantList &values)
{
    if (!query.prepare(QString::fromLatin1(statement)))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

void logFailure(const char *operation, const QSqlQuery &query, const TwinTable &table, const QString &key)
{
    LOG_ERROR << operation << " ERROR:" << query.lastError().text() << " " << table.keyName << "=" << key;
}

// Inserts the row of the key, or sets the value of the row that exists.
bool saveKeyed(const TwinTable &table, const QString &key, const QString &value, const char *operation)
{
    QSqlQuery query(DB::getWriteDB());
    query.setForwardOnly(true);
    if (!exec(query, table.lookup, {DBValues::text(key)})) {
        logFailure(operation, query, table, key);
        return false;
    }
    const bool stored = query.next();
    query.finish();
    const bool ok = stored ? exec(query, table.update, {DBValues::text(value), DBValues::text(key)})
                           : exec(query, table.insert, {DBValues::text(key), DBValues::text(value)});
    if (!ok)
        logFailure(operation, query, table, key);
    return ok;
}

bool renameGroup(const TwinTable &table, const QString &groupId, const QString &groupName, const char *operation)
{
    QSqlQuery query(DB::getWriteDB());
    const bool ok = exec(query, table.update, {DBValues::text(groupName), DBValues::text(groupId)});
    if (!ok)
        logFailure(operation, query, table, groupId);
    return ok;
}

bool deleteGroup(const TwinTable &table, const QString &groupId, const char *operation)
{
    QSqlQuery query(DB::getWriteDB());
    const bool ok = exec(query, table.remove, {DBValues::text(groupId)});
    if (!ok)
        logFailure(operation, query, table, groupId);
    return ok;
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
    if (!exec(query, table.read, {})) {
        LOG_ERROR << operation << " ERROR:" << query.lastError().text();
        return groups;
    }
    while (query.next())
        groups.append(groupFromQuery(query));
    return groups;
}

QString readVersion(const TwinTable &table, const QString &myJid, const char *operation)
{
    QString version = QStringLiteral("-1");
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!exec(query, table.read, {DBValues::text(myJid)})) {
        logFailure(operation, query, table, myJid);
        return version;
    }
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
