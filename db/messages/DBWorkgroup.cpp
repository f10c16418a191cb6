#include "db/messages/DBWorkgroup.h"

#include <QSqlError>
#include <QVariant>

#include "db/core/DB.h"
#include "db/messages/CustomerServiceSql.h"
#include "env/LogLine.h"

using Sql = CustomerServiceSql;

bool DBWorkgroup::deleteRows(QSqlQuery &query, const QString &channelId)
{
    return Sql::run(query, QStringLiteral("delete from cs_workgroup where channelId = ?"), {Sql::text(channelId)});
}

bool DBWorkgroup::insertRows(QSqlQuery &query, const QString &channelId, const QList<CSWorkGroupData> &listWorkgroup)
{
    // The key is the work-group id alone: a work group the server now lists
    // under this channel replaces its row under another one.
    const QString statement = QStringLiteral(
        "INSERT OR REPLACE INTO cs_workgroup (workgroupId,workgroupName,channelId,welcome) VALUES (?,?,?,?)");
    bool allSaved = true;
    for (const CSWorkGroupData &workgroup : listWorkgroup) {
        if (Sql::run(query, statement,
                     {Sql::text(workgroup.workgroupId), Sql::text(workgroup.workgroupName), Sql::text(channelId),
                      Sql::text(workgroup.welcome)}))
            continue;
        allSaved = false;
        LOG_ERROR << "DBWorkgroup::saveWorkgroupByChannel(),ERROR:保存分组信息失败.workgroupId="
                  << workgroup.workgroupId << Sql::errorSeparator() << query.lastError().text();
    }
    return allSaved;
}

void DBWorkgroup::deleteWorkgroupByChannel(const QString &channelId)
{
    QSqlQuery query(DB::getWriteDB());
    if (!deleteRows(query, channelId))
        LOG_ERROR << "DBWorkgroup::deleteWorkgroupByChannel(),ERROR:删除分组信息失败.channelId=" << channelId
                  << Sql::errorSeparator() << query.lastError().text();
}

QList<CSWorkGroupData> DBWorkgroup::getWorkgroupByChannel(const QString &channelId)
{
    QList<CSWorkGroupData> workgroups;
    QSqlQuery query(DB::getReadDB());
    if (!Sql::run(query, QStringLiteral("SELECT workgroupId,workgroupName,welcome FROM cs_workgroup where channelId = ?"),
                  {Sql::text(channelId)}))
        return workgroups;
    while (query.next()) {
        CSWorkGroupData workgroup;
        workgroup.workgroupId = Sql::columnText(query.value(0));
        workgroup.workgroupName = Sql::columnText(query.value(1));
        workgroup.channelId = channelId;
        workgroup.welcome = Sql::columnText(query.value(2));
        workgroups.append(workgroup);
    }
    return workgroups;
}

void DBWorkgroup::saveWorkgroupByChannel(const QString &channelId, const QList<CSWorkGroupData> &listWorkgroup)
{
    QSqlDatabase db = DB::getWriteDB();
    const bool begun = Sql::begin(db, true, "DBWorkgroup::saveWorkgroupByChannel()");
    QSqlQuery query(db);
    insertRows(query, channelId, listWorkgroup);
    Sql::finish(db, begun, "DBWorkgroup::saveWorkgroupByChannel()");
}
