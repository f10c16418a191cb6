#include "db/contacts/DBApplication.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>
#include <QVariantList>

#include <functional>

#include "db/core/DB.h"
#include "db/core/DBBatch.h"
#include "db/core/DBStatement.h"
#include "env/LogLine.h"

namespace {

const char kSeparator[] = "，数据库错误:";

// The operation and the key a failure line names.
struct Where
{
    const char *method;
    const char *keyName;
    QString key;

    // The line of a batch step, in the same fixed form.
    DBStatement::Failure batchFailure() const { return {method, keyName, key, "batch"}; }
};

void logFailure(const Where &where, const char *what, const QString &error)
{
    LOG_ERROR << where.method << ",ERROR:" << what << "." << where.keyName << "=" << where.key << kSeparator << error;
}

struct Statement
{
    QString sql;
    QVariantList values;
};

// Texts are bound as texts, never as NULL.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QVariant flag(bool value)
{
    return value ? 1 : 0;
}

bool run(QSqlQuery &query, const Statement &statement, const Where &where, const char *what)
{
    bool ok = query.prepare(statement.sql);
    if (ok) {
        for (const QVariant &value : statement.values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok)
        logFailure(where, what, query.lastError().text());
    return ok;
}

enum class Row { Failed, Absent, Present };

Row findRow(QSqlQuery &query, const Statement &statement, const Where &where)
{
    if (!run(query, statement, where, "existence check failed"))
        return Row::Failed;
    const bool present = query.next();
    query.finish();
    return present ? Row::Present : Row::Absent;
}

// The update when the row exists, the insert otherwise; a failed existence
// check fails the save, so that a table without a key never gets a second row.
bool saveRow(QSqlQuery &query, const Statement &exists, const Statement &insert, const Statement &update,
             const Where &where)
{
    switch (findRow(query, exists, where)) {
    case Row::Failed:
        return false;
    case Row::Present:
        return run(query, update, where, "update failed");
    case Row::Absent:
        break;
    }
    return run(query, insert, where, "insert failed");
}

// False (logged) while the connection of a batch is not open.
bool isOpen(const QSqlDatabase &db, const Where &where)
{
    if (db.isOpen())
        return true;
    logFailure(where, "the database is not open", db.lastError().text());
    return false;
}

// Runs a read on DB::getReadDB and hands each row to read.
void readRows(const Statement &statement, const Where &where, const std::function<void(const QSqlQuery &)> &read)
{
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!run(query, statement, where, "query failed"))
        return;
    while (query.next())
        read(query);
}

// The first column of the first row, or a null text when there is none.
QString readFirstText(const Statement &statement, const Where &where, bool *found = nullptr)
{
    QString value;
    bool any = false;
    readRows(statement, where, [&](const QSqlQuery &query) {
        if (any)
            return;
        any = true;
        value = query.value(0).toString();
        if (value.isNull())
            value = QStringLiteral("");
    });
    if (found)
        *found = any;
    return value;
}

QString versionOrUnknown(const QString &version)
{
    return version.isEmpty() ? QStringLiteral("-1") : version;
}

bool isOne(const QSqlQuery &query, int column)
{
    return query.value(column).toInt() == 1;
}

// The first seven columns of the joined desk reads: the "applicationinfonew" part.
DBApplicationDataNew applicationFromJoinedRow(const QSqlQuery &query)
{
    DBApplicationDataNew data;
    data.strAppCode = query.value(0).toString();
    data.strName = query.value(1).toString();
    data.strDescription = query.value(2).toString();
    data.strPcAppUrl = query.value(3).toString();
    data.strAppIcon = query.value(4).toString();
    data.nGroupType = query.value(5).toInt();
    data.bInnerBrower = isOne(query, 6);
    return data;
}

DBApplicationDataNew applicationFromCommonRow(const QSqlQuery &query)
{
    DBApplicationDataNew data;
    data.strAppCode = query.value(0).toString();
    data.strName = query.value(1).toString();
    data.strDescription = query.value(2).toString();
    data.strPcAppUrl = query.value(3).toString();
    data.strAppIcon = query.value(4).toString();
    data.nIsImutable = isOne(query, 5) ? 1 : 0;
    data.nIsShowName = isOne(query, 6) ? 1 : 0;
    data.bIsBindService = isOne(query, 7);
    data.strParentId = query.value(8).toString();
    data.nGroupType = query.value(9).toInt();
    data.nLevel = query.value(10).toInt();
    data.strSortId = query.value(11).toString();
    data.nRemindVersion = query.value(12).toInt();
    data.nIsTip = query.value(13).toInt() != 0 ? 1 : 0;
    data.nIsDelete = query.value(14).toInt() != 0 ? 1 : 0;
    data.strAppMenuName = query.value(15).toString();
    data.strAppSubject = query.value(16).toString();
    data.strAppContactWay = query.value(17).toString();
    return data;
}

// What tells one desk list's batch from another's.
struct DeskList
{
    const char *method;
    QString roleId;
    // Records with this flag false are removed by deleteFlagged instead of saved.
    std::function<bool(const DBApplicationDataNew &)> kept;
    std::function<Statement(const DBApplicationDataNew &)> deleteFlagged;
    bool savesApplication = false;
    std::function<Statement(const DBApplicationDataNew &)> exists;
    std::function<Statement(const DBApplicationDataNew &)> insert;
    std::function<Statement(const DBApplicationDataNew &)> update;
    // The removal of a record of the removal list; empty for lists without one.
    std::function<Statement(const DBApplicationDataNew &)> remove;
    // The version saver; empty when the version is kept.
    std::function<bool(QSqlQuery)> saveVersion;
};

void runDeskBatch(const DeskList &list, const QList<DBApplicationDataNew> &appDataList,
                  const QList<DBApplicationDataNew> &delAppDataList)
{
    const Where batch{list.method, "roleId", list.roleId};
    QSqlDatabase db = DB::getWriteDB();
    if (!isOpen(db, batch))
        return;
    DBBatch transaction(db, batch.batchFailure());

    QSqlQuery query(db);
    bool good = true;
    for (const DBApplicationDataNew &data : appDataList) {
        const Where where{list.method, "appcode", data.strAppCode};
        if (list.kept && !list.kept(data)) {
            good = run(query, list.deleteFlagged(data), where, "delete failed");
        } else {
            if (list.savesApplication && !DBApplication::saveApplicationInfo(query, data))
                good = false;
            else
                good = saveRow(query, list.exists(data), list.insert(data), list.update(data), where);
        }
        if (!good)
            break;
    }
    if (good && list.remove) {
        for (const DBApplicationDataNew &data : delAppDataList) {
            const Where where{list.method, "appcode", data.strAppCode};
            if (!run(query, list.remove(data), where, "removal failed")) {
                good = false;
                break;
            }
        }
    }
    if (good && list.saveVersion)
        good = list.saveVersion(query);
    query.finish();
    // A failed batch is rolled back as it ends.
    if (good)
        transaction.commit();
}

const QString kSelectJoined = QStringLiteral(
    "SELECT a.appcode,a.name,a.description,a.pcappurl,a.appicon,a.grouptype,a.innerbrower");

} // namespace

// --- Applications, task menus, common list, versions, browser history ---

bool DBApplication::saveApplicationInfo(QSqlQuery query, const DBApplicationDataNew &data)
{
    const Where where{"DBApplication::saveApplicationInfo()", "appcode", data.strAppCode};
    const Statement exists{QStringLiteral("SELECT appcode FROM applicationinfonew WHERE appcode = ?"),
                           {text(data.strAppCode)}};
    const Statement insert{QStringLiteral("INSERT INTO applicationinfonew "
                                          "(appcode,name,description,pcappurl,appicon,grouptype,innerbrower) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {text(data.strAppCode), text(data.strName), text(data.strDescription),
                            text(data.strPcAppUrl), text(data.strAppIcon), data.nGroupType,
                            flag(data.bInnerBrower)}};
    const Statement update{QStringLiteral("UPDATE applicationinfonew SET name = ? ,description = ? ,pcappurl = ? "
                                          ",appicon = ? ,grouptype = ? ,innerbrower = ? WHERE appcode = ?"),
                           {text(data.strName), text(data.strDescription), text(data.strPcAppUrl),
                            text(data.strAppIcon), data.nGroupType, flag(data.bInnerBrower),
                            text(data.strAppCode)}};
    return saveRow(query, exists, insert, update, where);
}

void DBApplication::saveApplicationTaskList(const QMap<QString, QString> &mapAppTaskList)
{
    const Where batch{"DBApplication::saveApplicationTaskList()", "count", QString::number(mapAppTaskList.size())};
    QSqlDatabase db = DB::getWriteDB();
    if (!isOpen(db, batch))
        return;
    DBBatch transaction(db, batch.batchFailure());
    if (!transaction.inTransaction())
        return;
    QSqlQuery query(db);
    for (auto it = mapAppTaskList.constBegin(); it != mapAppTaskList.constEnd(); ++it) {
        if (it.key().isEmpty() || it.value().isEmpty())
            continue;
        const Where where{"DBApplication::saveApplicationTaskList()", "appCode", it.key()};
        saveRow(query, Statement{QStringLiteral("SELECT appCode FROM applicationtasklistnew WHERE appCode = ?"),
                                 {it.key()}},
                Statement{QStringLiteral("INSERT INTO applicationtasklistnew (appCode, menuName) VALUES(?, ?)"),
                          {it.key(), it.value()}},
                Statement{QStringLiteral("UPDATE applicationtasklistnew SET menuName = ? WHERE appCode = ?"),
                          {it.value(), it.key()}},
                where);
    }
    query.finish();
    transaction.commit();
}

void DBApplication::delApplicationTaskList(const QStringList &appTaskList)
{
    const Where batch{"DBApplication::delApplicationTaskList()", "count", QString::number(appTaskList.size())};
    QSqlDatabase db = DB::getWriteDB();
    if (!isOpen(db, batch))
        return;
    DBBatch transaction(db, batch.batchFailure());
    if (!transaction.inTransaction())
        return;
    QSqlQuery query(db);
    for (const QString &code : appTaskList) {
        if (code.isEmpty())
            continue;
        run(query, Statement{QStringLiteral("DELETE FROM applicationtasklistnew WHERE appCode = ?"), {code}},
            Where{"DBApplication::delApplicationTaskList()", "appCode", code}, "delete failed");
    }
    transaction.commit();
}

QMap<QString, QString> DBApplication::getApplicationTaskList()
{
    QMap<QString, QString> result;
    readRows(Statement{QStringLiteral("SELECT appCode, menuName FROM applicationtasklistnew"), {}},
             Where{"DBApplication::getApplicationTaskList()", "table", QStringLiteral("applicationtasklistnew")},
             [&](const QSqlQuery &query) { result.insert(query.value(0).toString(), query.value(1).toString()); });
    return result;
}

bool DBApplication::isApplicationTaskExist(const QString &strAppCode)
{
    if (strAppCode.isEmpty())
        return false;
    bool found = false;
    readFirstText(Statement{QStringLiteral("SELECT appCode FROM applicationtasklistnew WHERE appCode = ?"),
                            {strAppCode}},
                  Where{"DBApplication::isApplicationTaskExist()", "appCode", strAppCode}, &found);
    return found;
}

QList<DBApplicationDataNew> DBApplication::getApplicationList()
{
    QList<DBApplicationDataNew> result;
    readRows(Statement{QStringLiteral("SELECT appcode,name,description,pcappurl,appicon,isimutable,isshowname,"
                                      "isbindservice,parentid,grouptype,level,sortid,remindversion,istip,isdelete,"
                                      "appmenuname,appsubject,appcontactway FROM appnumbercommon"),
                       {}},
             Where{"DBApplication::getApplicationList()", "table", QStringLiteral("appnumbercommon")},
             [&](const QSqlQuery &query) { result.append(applicationFromCommonRow(query)); });
    return result;
}

bool DBApplication::updateApplication(QString strAppCode, bool bIsTip)
{
    QSqlQuery query(DB::getWriteDB());
    return run(query,
               Statement{QStringLiteral("UPDATE appnumbercommon SET istip = ? WHERE appcode = ?"),
                         {flag(bIsTip), text(strAppCode)}},
               Where{"DBApplication::updateApplication()", "appcode", strAppCode}, "update failed");
}

bool DBApplication::markApplicationDeleted(const QString &strAppCode)
{
    QSqlQuery query(DB::getWriteDB());
    return run(query,
               Statement{QStringLiteral("UPDATE appnumbercommon SET isdelete = ?, istip = ? WHERE appcode = ?"),
                         {1, 0, text(strAppCode)}},
               Where{"DBApplication::markApplicationDeleted()", "appcode", strAppCode}, "update failed");
}

QString DBApplication::getAppNumberInfoVersion(const QString &strMyJid)
{
    bool found = false;
    const QString version =
        readFirstText(Statement{QStringLiteral("SELECT version FROM appnumberinfoversion WHERE myjid = ?"),
                                {text(strMyJid)}},
                      Where{"DBApplication::getAppNumberInfoVersion()", "myjid", strMyJid}, &found);
    return found ? version : QStringLiteral("-1");
}

void DBApplication::saveAppNumberInfoVersion(const QString &strMyJid, const QString &strVersion)
{
    QSqlQuery query(DB::getWriteDB());
    saveRow(query,
            Statement{QStringLiteral("SELECT version FROM appnumberinfoversion WHERE myjid = ?"), {text(strMyJid)}},
            Statement{QStringLiteral("INSERT INTO appnumberinfoversion (myjid, version) VALUES (?, ?)"),
                      {text(strMyJid), text(strVersion)}},
            Statement{QStringLiteral("UPDATE appnumberinfoversion SET version = ? WHERE myjid = ?"),
                      {text(strVersion), text(strMyJid)}},
            Where{"DBApplication::saveAppNumberInfoVersion()", "myjid", strMyJid});
}

QList<BrowserHistoryData> DBApplication::getBrowserHistoryList()
{
    QList<BrowserHistoryData> result;
    readRows(Statement{QStringLiteral("SELECT browerUrl,browerTitle,browerDate FROM mydeskbrowerhistory "
                                      "order by browerDate desc LIMIT 10 OFFSET 0"),
                       {}},
             Where{"DBApplication::getBrowserHistoryList()", "table", QStringLiteral("mydeskbrowerhistory")},
             [&](const QSqlQuery &query) {
                 BrowserHistoryData entry;
                 entry.strUrl = query.value(0).toString();
                 entry.strTitle = query.value(1).toString();
                 entry.strDate = query.value(2).toString();
                 result.append(entry);
             });
    return result;
}

void DBApplication::saveBrowserHistory(QList<BrowserHistoryData> historyList)
{
    const Where batch{"DBApplication::saveBrowserHistory()", "count", QString::number(historyList.size())};
    QSqlDatabase db = DB::getWriteDB();
    if (!isOpen(db, batch))
        return;
    DBBatch transaction(db, batch.batchFailure());
    QSqlQuery query(db);
    for (const BrowserHistoryData &entry : historyList) {
        saveRow(query,
                Statement{QStringLiteral("SELECT browerUrl FROM mydeskbrowerhistory WHERE browerUrl = ?"),
                          {text(entry.strUrl)}},
                Statement{QStringLiteral("INSERT INTO mydeskbrowerhistory(browerUrl,browerTitle,browerDate) "
                                         "VALUES (?, ?, ?)"),
                          {text(entry.strUrl), text(entry.strTitle), text(entry.strDate)}},
                Statement{QStringLiteral("UPDATE mydeskbrowerhistory SET browerTitle = ?, browerDate = ? "
                                         "where browerUrl = ?"),
                          {text(entry.strTitle), text(entry.strDate), text(entry.strUrl)}},
                Where{"DBApplication::saveBrowserHistory()", "browerUrl", entry.strUrl});
    }
    query.finish();
    transaction.commit();
}

// --- Desk lists ---

void DBApplication::batchSaveAllCenterAppList(const QList<DBApplicationDataNew> &appDataList,
                                              const QList<DBApplicationDataNew> &delAppDataList,
                                              const QString &strAllCenterVersion)
{
    DeskList list;
    list.method = "DBApplication::batchSaveAllCenterAppList()";
    list.savesApplication = true;
    list.exists = [](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("SELECT appcode FROM mydeskcenter WHERE appcode = ?"), {text(d.strAppCode)}};
    };
    list.insert = [](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("INSERT INTO mydeskcenter (appcode,orderindex,parentappcode) VALUES (?, ?, ?)"),
                         {text(d.strAppCode), d.nOrderIndex, text(d.strParentId)}};
    };
    list.update = [](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("UPDATE mydeskcenter SET orderindex = ? ,parentappcode = ? WHERE appcode = ?"),
                         {d.nOrderIndex, text(d.strParentId), text(d.strAppCode)}};
    };
    list.remove = [](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("DELETE FROM mydeskcenter WHERE appcode = ?"), {text(d.strAppCode)}};
    };
    if (!strAllCenterVersion.isEmpty())
        list.saveVersion = [&](QSqlQuery query) { return saveAllCenterVersion(query, strAllCenterVersion); };
    runDeskBatch(list, appDataList, delAppDataList);
}

// Rows of an empty role could never be read back; such a call changes nothing.
void DBApplication::batchSaveIntelligentAppList(const QString &strRoleId,
                                                const QList<DBApplicationDataNew> &appDataList,
                                                const QString &strSysVersion, const QString &strUserVersion)
{
    if (strRoleId.isEmpty()) {
        LOG_WARN << "DBApplication::batchSaveIntelligentAppList() empty roleId, nothing saved";
        return;
    }
    DeskList list;
    list.method = "DBApplication::batchSaveIntelligentAppList()";
    list.roleId = strRoleId;
    list.kept = [](const DBApplicationDataNew &d) { return d.bInIntellect; };
    list.deleteFlagged = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("DELETE FROM mydeskintelligent where appcode = ? AND roleid = ?"),
                         {text(d.strAppCode), strRoleId}};
    };
    list.savesApplication = true;
    list.exists = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("SELECT appcode FROM mydeskintelligent WHERE appcode = ? AND roleid = ?"),
                         {text(d.strAppCode), strRoleId}};
    };
    list.insert = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("INSERT INTO mydeskintelligent "
                                        "(roleid,appcode,inintellect,forcerecommend,intellectindex) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {strRoleId, text(d.strAppCode), flag(d.bInIntellect), flag(d.bForceRecommend),
                          d.nIntellectIndex}};
    };
    list.update = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("UPDATE mydeskintelligent SET inintellect = ? ,forcerecommend = ? "
                                        ",intellectindex = ? WHERE appcode = ? AND roleid = ?"),
                         {flag(d.bInIntellect), flag(d.bForceRecommend), d.nIntellectIndex, text(d.strAppCode),
                          strRoleId}};
    };
    if (!strSysVersion.isEmpty() && !strUserVersion.isEmpty()) {
        list.saveVersion = [&](QSqlQuery query) {
            return saveIntelligentVersion(query, strRoleId, strSysVersion, strUserVersion);
        };
    }
    runDeskBatch(list, appDataList, {});
}

void DBApplication::batchSavePopularAppList(const QList<DBApplicationDataNew> &appDataList,
                                            const QString &strPopularVersion)
{
    DeskList list;
    list.method = "DBApplication::batchSavePopularAppList()";
    list.kept = [](const DBApplicationDataNew &d) { return d.bInPopular; };
    list.deleteFlagged = [](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("DELETE FROM mydeskpopular where appcode = ?"), {text(d.strAppCode)}};
    };
    list.savesApplication = true;
    list.exists = [](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("SELECT appcode FROM mydeskpopular WHERE appcode = ?"), {text(d.strAppCode)}};
    };
    list.insert = [](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("INSERT INTO mydeskpopular "
                                        "(appcode,popularindex,version,remind,istip,infolder,foldername,folderindex) "
                                        "VALUES (?, ?, ?, ?, ?,?,?,?)"),
                         {text(d.strAppCode), d.nPopularIndex, text(d.strVersion), flag(d.bRemind),
                          flag(d.nIsTip != 0), flag(d.bInFolder), text(d.strFolderName), d.nFolderIndex}};
    };
    list.update = [](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("UPDATE mydeskpopular SET popularindex = ? ,version = ? ,remind = ? "
                                        ",istip = ? ,infolder = ? ,foldername = ? ,folderindex = ? "
                                        "WHERE appcode = ?"),
                         {d.nPopularIndex, text(d.strVersion), flag(d.bRemind), flag(d.nIsTip != 0),
                          flag(d.bInFolder), text(d.strFolderName), d.nFolderIndex, text(d.strAppCode)}};
    };
    if (!strPopularVersion.isEmpty())
        list.saveVersion = [&](QSqlQuery query) { return savePopularVersion(query, strPopularVersion); };
    runDeskBatch(list, appDataList, {});
}

void DBApplication::batchSaveRecommendAppList(const QString &strRoleId,
                                              const QList<DBApplicationDataNew> &appDataList,
                                              const QList<DBApplicationDataNew> &delAppDataList,
                                              const QString &strRecommendVersion)
{
    if (strRoleId.isEmpty())
        return;
    DeskList list;
    list.method = "DBApplication::batchSaveRecommendAppList()";
    list.roleId = strRoleId;
    list.exists = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("SELECT roleid FROM mydeskrecommend WHERE roleid = ? AND appcode = ?"),
                         {strRoleId, text(d.strAppCode)}};
    };
    list.insert = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("INSERT INTO mydeskrecommend "
                                        "(roleid,appcode,name,appicon,pcappurl,orderindex,innerbrower) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {strRoleId, text(d.strAppCode), text(d.strName), text(d.strAppIcon), text(d.strPcAppUrl),
                          d.nOrderIndex, flag(d.bInnerBrower)}};
    };
    list.update = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("UPDATE mydeskrecommend SET name = ? ,appicon = ? ,pcappurl = ? "
                                        ",orderindex = ? ,innerbrower = ? WHERE roleid = ? AND appcode = ?"),
                         {text(d.strName), text(d.strAppIcon), text(d.strPcAppUrl), d.nOrderIndex,
                          flag(d.bInnerBrower), strRoleId, text(d.strAppCode)}};
    };
    list.remove = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("DELETE FROM mydeskrecommend WHERE roleid = ? AND appcode = ?"),
                         {strRoleId, text(d.strAppCode)}};
    };
    if (!strRecommendVersion.isEmpty()) {
        list.saveVersion = [&](QSqlQuery query) {
            return saveRecommendVersion(query, strRoleId, strRecommendVersion);
        };
    }
    runDeskBatch(list, appDataList, delAppDataList);
}

void DBApplication::batchSaveRoleCenterAppList(const QString &strRoleId,
                                               const QList<DBApplicationDataNew> &appDataList,
                                               const QList<DBApplicationDataNew> &delAppDataList,
                                               const QString &strCenterVersion)
{
    if (strRoleId.isEmpty())
        return;
    DeskList list;
    list.method = "DBApplication::batchSaveRoleCenterAppList()";
    list.roleId = strRoleId;
    list.savesApplication = true;
    list.exists = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("SELECT roleid,appcode FROM mydeskrolerelation WHERE roleid = ? AND appcode = ?"),
                         {strRoleId, text(d.strAppCode)}};
    };
    list.insert = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("INSERT INTO mydeskrolerelation "
                                        "(roleid,appcode,commonparentid,commonindex,version,remind,istip) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {strRoleId, text(d.strAppCode), text(d.strParentId), d.nOrderIndex, text(d.strVersion),
                          flag(d.bRemind), flag(d.nIsTip != 0)}};
    };
    list.update = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("UPDATE mydeskrolerelation SET commonparentid = ? ,commonindex = ? "
                                        ",version = ? ,remind = ? ,istip = ? WHERE roleid = ? AND appcode = ?"),
                         {text(d.strParentId), d.nOrderIndex, text(d.strVersion), flag(d.bRemind),
                          flag(d.nIsTip != 0), strRoleId, text(d.strAppCode)}};
    };
    list.remove = [&](const DBApplicationDataNew &d) {
        return Statement{QStringLiteral("DELETE FROM mydeskrolerelation WHERE roleid = ? AND appcode = ?"),
                         {strRoleId, text(d.strAppCode)}};
    };
    if (!strCenterVersion.isEmpty()) {
        list.saveVersion = [&](QSqlQuery query) {
            return saveRoleCenterVersion(query, strRoleId, strCenterVersion);
        };
    }
    runDeskBatch(list, appDataList, delAppDataList);
}

bool DBApplication::saveAllCenterVersion(QSqlQuery query, const QString &version)
{
    return saveRow(query, Statement{QStringLiteral("SELECT centerversion FROM mydeskcenterversion"), {}},
                   Statement{QStringLiteral("INSERT INTO mydeskcenterversion (centerversion) VALUES(?)"),
                             {text(version)}},
                   Statement{QStringLiteral("UPDATE mydeskcenterversion SET centerversion = ?"), {text(version)}},
                   Where{"DBApplication::saveAllCenterVersion()", "version", version});
}

bool DBApplication::savePopularVersion(QSqlQuery query, const QString &version)
{
    return saveRow(query, Statement{QStringLiteral("SELECT popularversion FROM mydeskpopularversion"), {}},
                   Statement{QStringLiteral("INSERT INTO mydeskpopularversion (popularversion) VALUES(?)"),
                             {text(version)}},
                   Statement{QStringLiteral("UPDATE mydeskpopularversion SET popularversion = ?"), {text(version)}},
                   Where{"DBApplication::savePopularVersion()", "version", version});
}

bool DBApplication::saveIntelligentVersion(QSqlQuery query, const QString &roleId, const QString &sysVersion,
                                           const QString &userVersion)
{
    return saveRow(query,
                   Statement{QStringLiteral("SELECT sysVersion,userVersion FROM mydeskintelligentversion "
                                            "WHERE roleid = ?"),
                             {text(roleId)}},
                   Statement{QStringLiteral("INSERT INTO mydeskintelligentversion (roleid,sysVersion,userVersion) "
                                            "VALUES(?,?,?)"),
                             {text(roleId), text(sysVersion), text(userVersion)}},
                   Statement{QStringLiteral("UPDATE mydeskintelligentversion SET sysVersion = ? , userVersion = ? "
                                            "WHERE roleid = ?"),
                             {text(sysVersion), text(userVersion), text(roleId)}},
                   Where{"DBApplication::saveIntelligentVersion()", "roleid", roleId});
}

bool DBApplication::saveRecommendVersion(QSqlQuery query, const QString &roleId, const QString &version)
{
    return saveRow(query,
                   Statement{QStringLiteral("SELECT roleid FROM mydeskroleversion WHERE roleid = ?"), {text(roleId)}},
                   Statement{QStringLiteral("INSERT INTO mydeskroleversion (roleid, recommendversion) VALUES(? , ? )"),
                             {text(roleId), text(version)}},
                   Statement{QStringLiteral("UPDATE mydeskroleversion SET recommendversion = ? WHERE roleid = ?"),
                             {text(version), text(roleId)}},
                   Where{"DBApplication::saveRecommendVersion()", "roleid", roleId});
}

bool DBApplication::saveRoleCenterVersion(QSqlQuery query, const QString &roleId, const QString &version)
{
    return saveRow(query,
                   Statement{QStringLiteral("SELECT roleid FROM mydeskroleversion WHERE roleid = ?"), {text(roleId)}},
                   Statement{QStringLiteral("INSERT INTO mydeskroleversion (roleid, centerversion) VALUES(? , ? )"),
                             {text(roleId), text(version)}},
                   Statement{QStringLiteral("UPDATE mydeskroleversion SET centerversion = ? WHERE roleid = ?"),
                             {text(version), text(roleId)}},
                   Where{"DBApplication::saveRoleCenterVersion()", "roleid", roleId});
}

QList<DBApplicationDataNew> DBApplication::getAllCenterAppList()
{
    QList<DBApplicationDataNew> result;
    readRows(Statement{kSelectJoined + QStringLiteral(",b.orderindex,b.parentappcode FROM applicationinfonew a, "
                                                      "mydeskcenter b WHERE a.appcode==b.appcode"),
                       {}},
             Where{"DBApplication::getAllCenterAppList()", "table", QStringLiteral("mydeskcenter")}, [&](const QSqlQuery &query) {
                 DBApplicationDataNew data = applicationFromJoinedRow(query);
                 data.nOrderIndex = query.value(7).toInt();
                 data.strParentId = query.value(8).toString();
                 result.append(data);
             });
    return result;
}

QList<DBApplicationDataNew> DBApplication::getIntelligentAppList(const QString &strRoleId)
{
    QList<DBApplicationDataNew> result;
    if (strRoleId.isEmpty())
        return result;
    readRows(Statement{kSelectJoined + QStringLiteral(",b.inintellect,b.forcerecommend,b.intellectindex FROM "
                                                      "applicationinfonew a, mydeskintelligent b "
                                                      "WHERE a.appcode==b.appcode AND roleid=?"),
                       {strRoleId}},
             Where{"DBApplication::getIntelligentAppList()", "roleid", strRoleId}, [&](const QSqlQuery &query) {
                 DBApplicationDataNew data = applicationFromJoinedRow(query);
                 data.bInIntellect = isOne(query, 7);
                 data.bForceRecommend = isOne(query, 8);
                 data.nIntellectIndex = query.value(9).toInt();
                 result.append(data);
             });
    return result;
}

QList<DBApplicationDataNew> DBApplication::getPopularAppList()
{
    QList<DBApplicationDataNew> result;
    readRows(Statement{kSelectJoined + QStringLiteral(",b.popularindex,b.version,b.remind,b.istip,b.infolder,"
                                                      "b.foldername,b.folderindex FROM applicationinfonew a, "
                                                      "mydeskpopular b WHERE a.appcode==b.appcode"),
                       {}},
             Where{"DBApplication::getPopularAppList()", "table", QStringLiteral("mydeskpopular")}, [&](const QSqlQuery &query) {
                 DBApplicationDataNew data = applicationFromJoinedRow(query);
                 data.nPopularIndex = query.value(7).toInt();
                 data.strVersion = query.value(8).toString();
                 data.bRemind = isOne(query, 9);
                 data.nIsTip = isOne(query, 10) ? 1 : 0;
                 data.bInFolder = isOne(query, 11);
                 data.strFolderName = query.value(12).toString();
                 data.nFolderIndex = query.value(13).toInt();
                 data.bInPopular = true;
                 result.append(data);
             });
    return result;
}

QList<DBApplicationDataNew> DBApplication::getRecommendAppList(const QString &strRoleId)
{
    QList<DBApplicationDataNew> result;
    if (strRoleId.isEmpty())
        return result;
    readRows(Statement{QStringLiteral("SELECT appcode,name,appicon,pcappurl,orderindex,innerbrower FROM "
                                      "mydeskrecommend WHERE roleid = ?"),
                       {strRoleId}},
             Where{"DBApplication::getRecommendAppList()", "roleid", strRoleId}, [&](const QSqlQuery &query) {
                 DBApplicationDataNew data;
                 data.strAppCode = query.value(0).toString();
                 data.strName = query.value(1).toString();
                 data.strAppIcon = query.value(2).toString();
                 data.strPcAppUrl = query.value(3).toString();
                 data.nOrderIndex = query.value(4).toInt();
                 data.bInnerBrower = isOne(query, 5);
                 result.append(data);
             });
    return result;
}

QList<DBApplicationDataNew> DBApplication::getRoleCenterAppList(const QString &strRoleId)
{
    QList<DBApplicationDataNew> result;
    if (strRoleId.isEmpty())
        return result;
    readRows(Statement{kSelectJoined + QStringLiteral(",b.commonparentid,b.commonindex,b.version,b.remind,b.istip "
                                                      "FROM applicationinfonew a, mydeskrolerelation b "
                                                      "WHERE a.appcode==b.appcode AND b.roleid= ?"),
                       {strRoleId}},
             Where{"DBApplication::getRoleCenterAppList()", "roleid", strRoleId}, [&](const QSqlQuery &query) {
                 DBApplicationDataNew data = applicationFromJoinedRow(query);
                 data.strParentId = query.value(7).toString();
                 data.nOrderIndex = query.value(8).toInt();
                 data.strVersion = query.value(9).toString();
                 data.bRemind = isOne(query, 10);
                 data.nIsTip = isOne(query, 11) ? 1 : 0;
                 result.append(data);
             });
    return result;
}

QString DBApplication::getAllCenterVersion()
{
    return versionOrUnknown(readFirstText(Statement{QStringLiteral("SELECT centerversion FROM mydeskcenterversion"), {}},
                                          Where{"DBApplication::getAllCenterVersion()", "table", QStringLiteral("mydeskcenterversion")}));
}

QString DBApplication::getPopularVersion()
{
    return versionOrUnknown(
        readFirstText(Statement{QStringLiteral("SELECT popularversion FROM mydeskpopularversion"), {}},
                      Where{"DBApplication::getPopularVersion()", "table", QStringLiteral("mydeskpopularversion")}));
}

QStringList DBApplication::getIntelligentVersion(const QString &strRoleId)
{
    QStringList result;
    if (strRoleId.isEmpty())
        return result;
    readRows(Statement{QStringLiteral("SELECT sysVersion,userVersion FROM mydeskintelligentversion WHERE roleid = ?"),
                       {strRoleId}},
             Where{"DBApplication::getIntelligentVersion()", "roleid", strRoleId}, [&](const QSqlQuery &query) {
                 if (!result.isEmpty())
                     return;
                 result << versionOrUnknown(query.value(0).toString()) << versionOrUnknown(query.value(1).toString());
             });
    return result;
}

QString DBApplication::getRecommendVersion(const QString &strRoleId)
{
    if (strRoleId.isEmpty())
        return QStringLiteral("-1");
    return versionOrUnknown(
        readFirstText(Statement{QStringLiteral("SELECT recommendversion FROM mydeskroleversion WHERE roleid = ?"),
                                {strRoleId}},
                      Where{"DBApplication::getRecommendVersion()", "roleid", strRoleId}));
}

QString DBApplication::getRoleCenterVersion(const QString &strRoleId)
{
    if (strRoleId.isEmpty())
        return QStringLiteral("-1");
    return versionOrUnknown(
        readFirstText(Statement{QStringLiteral("SELECT centerversion FROM mydeskroleversion WHERE roleid = ?"),
                                {strRoleId}},
                      Where{"DBApplication::getRoleCenterVersion()", "roleid", strRoleId}));
}

bool DBApplication::updateApplicationTip(const QString &strRoleId, const QString &strAppCode, bool bIsTip)
{
    if (strRoleId.isEmpty() || strAppCode.isEmpty())
        return false;
    const Where where{"DBApplication::updateApplicationTip()", "appcode", strAppCode};
    QSqlQuery query(DB::getWriteDB());
    const Row row = findRow(query,
                            Statement{QStringLiteral("SELECT roleid,appcode FROM mydeskrolerelation "
                                                     "WHERE roleid = ? AND appcode = ?"),
                                      {strRoleId, strAppCode}},
                            where);
    if (row != Row::Present)
        return false;
    return run(query,
               Statement{QStringLiteral("UPDATE mydeskrolerelation SET istip = ? WHERE roleid = ? AND appcode = ?"),
                         {flag(bIsTip), strRoleId, strAppCode}},
               where, "update failed");
}

bool DBApplication::deleteAllPopularAppList()
{
    QSqlQuery query(DB::getWriteDB());
    return run(query, Statement{QStringLiteral("DELETE FROM mydeskpopular"), {}},
               Where{"DBApplication::deleteAllPopularAppList()", "table", QStringLiteral("mydeskpopular")}, "delete failed");
}
