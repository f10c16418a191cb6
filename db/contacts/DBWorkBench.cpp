#include "db/contacts/DBWorkBench.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBBatch.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

// Rows of "id, name, parentid, url, isleaf, orderindex" into a map by node id.
QMap<QString, DBMenuTreeData> readNodes(QSqlQuery &query, const QString &functionId)
{
    QMap<QString, DBMenuTreeData> map;
    while (query.next()) {
        DBMenuTreeData node;
        node.strMenuId = query.value(0).toString();
        node.strMenuName = query.value(1).toString();
        node.strParentId = query.value(2).toString();
        node.strMenuUrl = query.value(3).toString();
        node.bLeafFlag = query.value(4).toInt() != 0;
        node.nOrderIndex = query.value(5).toInt();
        node.strFunctionId = functionId;
        map.insert(node.strMenuId, node);
    }
    return map;
}

bool insertNode(QSqlDatabase &db, const DBMenuTreeData &data, const QString &functionId, const char *function)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO workbenchmenutree (id, name, parentid, url, isleaf, orderindex, functionId) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(DBValues::text(data.strMenuId));
    query.addBindValue(DBValues::text(data.strMenuName));
    query.addBindValue(DBValues::text(data.strParentId));
    query.addBindValue(DBValues::text(data.strMenuUrl));
    query.addBindValue(data.bLeafFlag ? 1 : 0);
    query.addBindValue(data.nOrderIndex);
    query.addBindValue(DBValues::text(functionId));
    const bool ok = query.exec();
    if (!ok)
        LOG_ERROR << function << " ERROR:" << query.lastError().text() << " id=" << data.strMenuId
                  << " functionId=" << functionId;
    return ok;
}

// Update or insert of the function's version row, decided by the row.
bool writeVersion(QSqlDatabase &db, const QString &functionId, const QString &version, const char *function)
{
    QSqlQuery check(db);
    check.prepare(QStringLiteral("SELECT COUNT(1) FROM workbenchfunctionversion WHERE functionid = ?"));
    check.addBindValue(DBValues::text(functionId));
    if (!check.exec() || !check.next()) {
        LOG_ERROR << function << " ERROR:" << check.lastError().text() << " functionId=" << functionId;
        return false;
    }
    const bool stored = check.value(0).toLongLong() != 0;
    check.finish();

    QSqlQuery query(db);
    if (!stored) {
        query.prepare(QStringLiteral("INSERT INTO workbenchfunctionversion (functionid, version) VALUES (?, ?)"));
        query.addBindValue(DBValues::text(functionId));
        query.addBindValue(DBValues::text(version));
    } else {
        query.prepare(QStringLiteral("UPDATE workbenchfunctionversion SET version = ? WHERE functionid = ?"));
        query.addBindValue(DBValues::text(version));
        query.addBindValue(DBValues::text(functionId));
    }
    const bool ok = query.exec();
    if (!ok)
        LOG_ERROR << function << " ERROR:" << query.lastError().text() << " functionId=" << functionId;
    return ok;
}

} // namespace

QMap<QString, QString> DBWorkBench::getAllWorkBenchFunctionVersion()
{
    QMap<QString, QString> map;
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT functionid, version FROM workbenchfunctionversion"));
    if (!query.exec()) {
        LOG_ERROR << "DBWorkBench::getAllWorkBenchFunctionVersion() ERROR:" << query.lastError().text();
        return map;
    }
    while (query.next())
        map.insert(query.value(0).toString(), query.value(1).toString());
    return map;
}

QMap<QString, DBMenuTreeData> DBWorkBench::getWorkBenchMenuTreeByRoleId(QString strRoleId)
{
    // The table ties nodes to a function only; a role's menu is the tree
    // stored under the role's id as its function id.
    if (strRoleId.isEmpty())
        return {};
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT id, name, parentid, url, isleaf, orderindex FROM workbenchmenutree "
                                 "WHERE functionId = ?"));
    query.addBindValue(strRoleId);
    if (!query.exec()) {
        LOG_ERROR << "DBWorkBench::getWorkBenchMenuTreeByRoleId() ERROR:" << query.lastError().text()
                  << " roleId=" << strRoleId;
        return {};
    }
    return readNodes(query, strRoleId);
}

QMap<QString, DBMenuTreeData> DBWorkBench::getWorkBenchMenuTreeByParentId(QString strParentId, QString strFunctionId)
{
    if (strFunctionId.isEmpty())
        return {};
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT id, name, parentid, url, isleaf, orderindex FROM workbenchmenutree "
                                 "WHERE parentid = ? AND functionId = ?"));
    query.addBindValue(DBValues::text(strParentId));
    query.addBindValue(strFunctionId);
    if (!query.exec()) {
        LOG_ERROR << "DBWorkBench::getWorkBenchMenuTreeByParentId() ERROR:" << query.lastError().text()
                  << " parentId=" << strParentId << " functionId=" << strFunctionId;
        return {};
    }
    return readNodes(query, strFunctionId);
}

bool DBWorkBench::saveWorkBenchFunctionVersion(QString strFunctionId, QString strVersion)
{
    static const char function[] = "DBWorkBench::saveWorkBenchFunctionVersion()";
    if (strFunctionId.isEmpty()) {
        LOG_ERROR << function << " ERROR: empty function id, nothing stored";
        return false;
    }
    DBBatch batch(DB::getWriteDB(), {function, "functionId", strFunctionId});
    // A failed write is rolled back as the batch ends; a failed commit is logged.
    return writeVersion(batch.db(), strFunctionId, strVersion, function) && batch.commit();
}

bool DBWorkBench::saveWorkBenchMenuTree(DBMenuTreeData data, QString strFunctionId)
{
    static const char function[] = "DBWorkBench::saveWorkBenchMenuTree()";
    DBBatch batch(DB::getWriteDB(), {function, "functionId", strFunctionId});
    QSqlDatabase &db = batch.db();

    QSqlQuery check(db);
    check.prepare(QStringLiteral("SELECT COUNT(1) FROM workbenchmenutree WHERE id = ? AND functionId = ?"));
    check.addBindValue(DBValues::text(data.strMenuId));
    check.addBindValue(DBValues::text(strFunctionId));
    if (!check.exec() || !check.next()) {
        LOG_ERROR << function << " ERROR:" << check.lastError().text() << " id=" << data.strMenuId
                  << " functionId=" << strFunctionId;
        return false;
    }
    const bool stored = check.value(0).toLongLong() != 0;
    check.finish();

    bool ok = false;
    if (!stored) {
        ok = insertNode(db, data, strFunctionId, function);
    } else {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("UPDATE workbenchmenutree SET name = ?, parentid = ?, url = ?, isleaf = ?, "
                                     "orderindex = ? WHERE id = ? AND functionId = ?"));
        query.addBindValue(DBValues::text(data.strMenuName));
        query.addBindValue(DBValues::text(data.strParentId));
        query.addBindValue(DBValues::text(data.strMenuUrl));
        query.addBindValue(data.bLeafFlag ? 1 : 0);
        query.addBindValue(data.nOrderIndex);
        query.addBindValue(DBValues::text(data.strMenuId));
        query.addBindValue(DBValues::text(strFunctionId));
        ok = query.exec();
        if (!ok)
            LOG_ERROR << function << " ERROR:" << query.lastError().text() << " id=" << data.strMenuId
                      << " functionId=" << strFunctionId;
    }
    return ok && batch.commit();
}

bool DBWorkBench::saveWorkBenchMenuTreeAndVersion(QList<DBMenuTreeData> listDBdata, QString strFunctionId,
                                                  QString strVersion)
{
    static const char function[] = "DBWorkBench::saveWorkBenchMenuTreeAndVersion()";
    DBBatch batch(DB::getWriteDB(), {function, "functionId", strFunctionId});
    QSqlDatabase &db = batch.db();
    // The replace is all or nothing: without a transaction nothing is written.
    if (!batch.inTransaction()) {
        LOG_ERROR << function << " ERROR: no transaction: " << db.lastError().text() << " functionId=" << strFunctionId;
        return false;
    }

    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM workbenchmenutree WHERE functionId = ?"));
    remove.addBindValue(DBValues::text(strFunctionId));
    bool ok = remove.exec();
    if (!ok)
        LOG_ERROR << function << " ERROR:" << remove.lastError().text() << " functionId=" << strFunctionId;
    remove.finish();

    for (int i = 0; ok && i < listDBdata.size(); ++i)
        ok = insertNode(db, listDBdata.at(i), strFunctionId, function);
    if (ok)
        ok = writeVersion(db, strFunctionId, strVersion, function);
    return ok && batch.commit();
}
