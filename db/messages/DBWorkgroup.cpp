/*
 * Keeps the work groups of a channel as rows and reads them back as records. deleteRows() and
 * insertRows() work on a query handed in, so a caller can run both inside its own transaction; the
 * other methods open their own query. A caller that replaces a channel's work groups must delete
 * before it inserts, or the delete would take the new rows too.
 */
#include "db/messages/DBWorkgroup.h"

#include <QSqlError>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBBatch.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

bool DBWorkgroup::deleteRows(QSqlQuery &query, const QString &channelId)
{
    return DBStatement::run(query, QStringLiteral("delete from cs_workgroup where channelId = ?"),
                            {DBValues::text(channelId)});
}

bool DBWorkgroup::insertRows(QSqlQuery &query, const QString &channelId, const QList<CSWorkGroupData> &listWorkgroup)
{
    // The key is the work-group id alone: a work group the server now lists
    // under this channel replaces its row under another one.
    const QString statement = QStringLiteral(
        "INSERT OR REPLACE INTO cs_workgroup (workgroupId,workgroupName,channelId,welcome) VALUES (?,?,?,?)");
    // A failed row only clears this flag; the remaining work groups are still written.
    bool allSaved = true;
    for (const CSWorkGroupData &workgroup : listWorkgroup) {
        if (DBStatement::run(query, statement,
                             {DBValues::text(workgroup.workgroupId), DBValues::text(workgroup.workgroupName),
                              DBValues::text(channelId), DBValues::text(workgroup.welcome)}))
            continue;
        allSaved = false;
        LOG_ERROR << "DBWorkgroup::saveWorkgroupByChannel(),ERROR:保存分组信息失败.workgroupId="
                  << workgroup.workgroupId << DBStatement::errorSeparator() << query.lastError().text();
    }
    return allSaved;
}

void DBWorkgroup::deleteWorkgroupByChannel(const QString &channelId)
{
    QSqlQuery query(DB::getWriteDB());
    if (!deleteRows(query, channelId))
        LOG_ERROR << "DBWorkgroup::deleteWorkgroupByChannel(),ERROR:删除分组信息失败.channelId=" << channelId
                  << DBStatement::errorSeparator() << query.lastError().text();
}

QList<CSWorkGroupData> DBWorkgroup::getWorkgroupByChannel(const QString &channelId)
{
    QList<CSWorkGroupData> workgroups;
    QSqlQuery query(DB::getReadDB());
    // A failed read returns the same empty list as a channel without work groups, and this method
    // logs nothing about it.
    if (!DBStatement::run(
            query, QStringLiteral("SELECT workgroupId,workgroupName,welcome FROM cs_workgroup where channelId = ?"),
            {DBValues::text(channelId)}))
        return workgroups;
    while (query.next()) {
        CSWorkGroupData workgroup;
        workgroup.workgroupId = DBValues::columnText(query.value(0));
        workgroup.workgroupName = DBValues::columnText(query.value(1));
        // The channel id is not among the selected columns; the WHERE clause makes it equal to the
        // argument for each row.
        workgroup.channelId = channelId;
        workgroup.welcome = DBValues::columnText(query.value(2));
        workgroups.append(workgroup);
    }
    return workgroups;
}

void DBWorkgroup::saveWorkgroupByChannel(const QString &channelId, const QList<CSWorkGroupData> &listWorkgroup)
{
    QSqlDatabase db = DB::getWriteDB();
    // The batch and the query share one connection, which is what puts the inserts inside the
    // batch.
    DBBatch batch(db, "DBWorkgroup::saveWorkgroupByChannel()");
    QSqlQuery query(db);
    // The result is not needed here: insertRows() has logged each failed work group, and the rows
    // that were stored are committed all the same.
    insertRows(query, channelId, listWorkgroup);
    batch.commit();
}
