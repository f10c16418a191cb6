#include "db/contacts/DBLocalFileInfo.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "db/core/DB.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

// Table and column names below are fixed texts of this file, never data.


// The state column of a status index; empty for an unknown index.
QString statusColumn(int index)
{
    switch (index) {
    case DBLocalFileInfo::DownloadStatus:
        return QStringLiteral("downloadstatus");
    case DBLocalFileInfo::SaveToCloud:
        return QStringLiteral("savetocloud");
    case DBLocalFileInfo::Transmit:
        return QStringLiteral("transmit");
    default:
        return QString();
    }
}

// 1 when the table has a row of the key, 0 when not, -1 when the check failed.
int rowExists(QSqlDatabase &db, const char *function, const QString &table, const char *keyColumn, const QString &key)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT COUNT(1) FROM ") + table + QStringLiteral(" WHERE ") + keyColumn
                  + QStringLiteral(" = ?"));
    query.addBindValue(DBValues::text(key));
    if (!DBStatement::exec(query, {function, keyColumn, key}) || !query.next())
        return -1;
    return query.value(0).toLongLong() != 0 ? 1 : 0;
}

// Update or insert of a row with one key column, decided by the row.
bool saveKeyedRow(const char *function, const QString &table, const char *keyColumn, const QString &key,
                  const QStringList &columns, const QVariantList &values)
{
    QSqlDatabase db = DB::getWriteDB();
    const int exists = rowExists(db, function, table, keyColumn, key);
    if (exists < 0)
        return false;
    QSqlQuery query(db);
    if (exists) {
        QStringList assignments;
        for (const QString &column : columns)
            assignments.append(column + QStringLiteral(" = ?"));
        query.prepare(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "))
                      + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ?"));
        for (const QVariant &value : values)
            query.addBindValue(value);
        query.addBindValue(DBValues::text(key));
    } else {
        QStringList marks;
        for (int i = 0; i <= columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        query.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + keyColumn + QStringLiteral(", ")
                      + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", "))
                      + QStringLiteral(")"));
        query.addBindValue(DBValues::text(key));
        for (const QVariant &value : values)
            query.addBindValue(value);
    }
    return DBStatement::exec(query, {function, keyColumn, key});
}

bool deleteKeyedRow(const char *function, const QString &table, const char *keyColumn, const QString &key)
{
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ?"));
    query.addBindValue(DBValues::text(key));
    return DBStatement::exec(query, {function, keyColumn, key});
}

// The first row's values of the columns for the key; false when there is none.
bool readKeyedRow(const char *function, const QString &table, const char *keyColumn, const QString &key,
                  const QStringList &columns, QStringList &values)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table
                  + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ?"));
    query.addBindValue(DBValues::text(key));
    if (!DBStatement::exec(query, {function, keyColumn, key}) || !query.next())
        return false;
    values.clear();
    for (int i = 0; i < columns.size(); ++i)
        values.append(query.value(i).toString());
    return true;
}

QString readKeyedText(const char *function, const QString &table, const char *keyColumn, const QString &key,
                      const QString &column)
{
    QStringList values;
    if (!readKeyedRow(function, table, keyColumn, key, {column}, values))
        return QStringLiteral("");
    return DBValues::text(values.first());
}

bool countKeyedRows(const char *function, const QString &table, const char *keyColumn, const QString &key)
{
    QSqlDatabase db = DB::getReadDB();
    return rowExists(db, function, table, keyColumn, key) == 1;
}

LocalFileData localFileFromQuery(const QSqlQuery &query, bool sendType)
{
    LocalFileData data;
    data.filePath = query.value(0).toString();
    data.fromJid = query.value(1).toString();
    data.fileTime = query.value(2).toString();
    data.fileId = query.value(3).toString();
    data.fileSize = query.value(4).toString();
    data.type = query.value(5).toInt();
    data.sendType = sendType;
    data.key = data.filePath + data.fileTime;
    return data;
}

} // namespace

DBLocalFileInfo::DBLocalFileInfo(QObject *parent)
    : QObject(parent)
{
}

bool DBLocalFileInfo::saveLocalFileInfo(const LocalFileData &localFileData)
{
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("INSERT INTO localfileinfonew (filepath, fromJid, filetime, fileId, fileSize, type, sendType) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(DBValues::text(localFileData.filePath));
    query.addBindValue(DBValues::text(localFileData.fromJid));
    query.addBindValue(DBValues::text(localFileData.fileTime));
    query.addBindValue(DBValues::text(localFileData.fileId));
    query.addBindValue(DBValues::text(localFileData.fileSize));
    query.addBindValue(localFileData.type);
    query.addBindValue(localFileData.sendType ? 1 : 0);
    return DBStatement::exec(query, {"DBLocalFileInfo::saveLocalFileInfo()", "fileId", localFileData.fileId});
}

bool DBLocalFileInfo::deleteLocalFileInfo(QString strLocalFilePath, QString strFileTime)
{
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("DELETE FROM localfileinfonew WHERE filepath = ? AND filetime = ?"));
    query.addBindValue(DBValues::text(strLocalFilePath));
    query.addBindValue(DBValues::text(strFileTime));
    return DBStatement::exec(query, {"DBLocalFileInfo::deleteLocalFileInfo()", "filetime", strFileTime});
}

QList<LocalFileData> DBLocalFileInfo::getLocalFileInfoList(bool sendType)
{
    QList<LocalFileData> list;
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT filepath, fromJid, filetime, fileId, fileSize, type FROM localfileinfonew "
                                 "WHERE sendType = ?"));
    query.addBindValue(sendType ? 1 : 0);
    if (!DBStatement::exec(query,
                           {"DBLocalFileInfo::getLocalFileInfoList()", "sendType", QString::number(sendType ? 1 : 0)}))
        return list;
    while (query.next())
        list.append(localFileFromQuery(query, sendType));
    return list;
}

void DBLocalFileInfo::saveResumeFileInfo(QString strFileID, QString strFilePath)
{
    saveKeyedRow("DBLocalFileInfo::saveResumeFileInfo()", QStringLiteral("resumefile"), "fileID", strFileID,
                 {QStringLiteral("filePath")}, {DBValues::text(strFilePath)});
}

QString DBLocalFileInfo::getResumeFilePath(QString strFileID)
{
    return readKeyedText("DBLocalFileInfo::getResumeFilePath()", QStringLiteral("resumefile"), "fileID", strFileID,
                         QStringLiteral("filePath"));
}

void DBLocalFileInfo::deleteResumeFileInfo(QString strFileID)
{
    deleteKeyedRow("DBLocalFileInfo::deleteResumeFileInfo()", QStringLiteral("resumefile"), "fileID", strFileID);
}

bool DBLocalFileInfo::saveCloudFileLocalPath(QString strCloudFileID, QString strLocalPath)
{
    return saveKeyedRow("DBLocalFileInfo::saveCloudFileLocalPath()", QStringLiteral("cloudfilelocalinfo"),
                        "cloudfileid", strCloudFileID, {QStringLiteral("localpath")}, {DBValues::text(strLocalPath)});
}

bool DBLocalFileInfo::saveShareFileLocalPath(QString strShareFileID, QString strLocalPath)
{
    return saveKeyedRow("DBLocalFileInfo::saveShareFileLocalPath()", QStringLiteral("sharefilelocalinfo"),
                        "sharefileid", strShareFileID, {QStringLiteral("localpath")}, {DBValues::text(strLocalPath)});
}

bool DBLocalFileInfo::DeleteCloudFileLocalPath(QString strCloudFileID)
{
    return deleteKeyedRow("DBLocalFileInfo::DeleteCloudFileLocalPath()", QStringLiteral("cloudfilelocalinfo"),
                          "cloudfileid", strCloudFileID);
}

bool DBLocalFileInfo::DeleteShareFileLocalPath(QString strShareFileID)
{
    return deleteKeyedRow("DBLocalFileInfo::DeleteShareFileLocalPath()", QStringLiteral("sharefilelocalinfo"),
                          "sharefileid", strShareFileID);
}

QString DBLocalFileInfo::GetCloudFileLocalPath(QString strCloudFileID)
{
    return readKeyedText("DBLocalFileInfo::GetCloudFileLocalPath()", QStringLiteral("cloudfilelocalinfo"),
                         "cloudfileid", strCloudFileID, QStringLiteral("localpath"));
}

QString DBLocalFileInfo::GetShareFileLocalPath(QString strShareFileID)
{
    return readKeyedText("DBLocalFileInfo::GetShareFileLocalPath()", QStringLiteral("sharefilelocalinfo"),
                         "sharefileid", strShareFileID, QStringLiteral("localpath"));
}

bool DBLocalFileInfo::SaveFileDisplayStatusInfo(QString strMsgID, QString strStatus)
{
    return saveKeyedRow("DBLocalFileInfo::SaveFileDisplayStatusInfo()", QStringLiteral("filedisplayinfo"), "msgid",
                        strMsgID, {QStringLiteral("displaystatus")}, {DBValues::text(strStatus)});
}

bool DBLocalFileInfo::UpdateFileDisplayStatusInfo(QString strMsgID, QString strStatus)
{
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("UPDATE filedisplayinfo SET displaystatus = ? WHERE msgid = ?"));
    query.addBindValue(DBValues::text(strStatus));
    query.addBindValue(DBValues::text(strMsgID));
    return DBStatement::exec(query, {"DBLocalFileInfo::UpdateFileDisplayStatusInfo()", "msgid", strMsgID});
}

QString DBLocalFileInfo::GetFileDisplayStatusInfo(QString strMsgID)
{
    return readKeyedText("DBLocalFileInfo::GetFileDisplayStatusInfo()", QStringLiteral("filedisplayinfo"), "msgid",
                         strMsgID, QStringLiteral("displaystatus"));
}

bool DBLocalFileInfo::IsExistFileDisplayStatusInfo(QString strMsgID)
{
    return countKeyedRows("DBLocalFileInfo::IsExistFileDisplayStatusInfo()", QStringLiteral("filedisplayinfo"), "msgid",
                          strMsgID);
}

bool DBLocalFileInfo::SaveFileStatus(QString strFileID, int iStatusIndex, int iStatus)
{
    static const char function[] = "DBLocalFileInfo::SaveFileStatus()";
    QSqlDatabase db = DB::getWriteDB();
    const int exists = rowExists(db, function, QStringLiteral("filestatuslocalinfo"), "fileid", strFileID);
    if (exists < 0)
        return false;
    if (exists)
        return UpdateFileStatus(strFileID, iStatusIndex, iStatus);

    // A new file: the indexed state, the other two 0 (all three for an unknown index).
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO filestatuslocalinfo (fileid, downloadstatus, savetocloud, transmit) "
                                 "VALUES (?, ?, ?, ?)"));
    query.addBindValue(DBValues::text(strFileID));
    for (int index = DownloadStatus; index <= Transmit; ++index)
        query.addBindValue(index == iStatusIndex ? QString::number(iStatus) : QStringLiteral("0"));
    return DBStatement::exec(query, {function, "fileid", strFileID});
}

bool DBLocalFileInfo::UpdateFileStatus(QString strFileID, int iStatusIndex, int iStatus)
{
    const QString column = statusColumn(iStatusIndex);
    if (column.isEmpty()) {
        LOG_ERROR << "DBLocalFileInfo::UpdateFileStatus() ERROR: unknown status index " << iStatusIndex
                  << " fileid=" << strFileID;
        return false;
    }
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("UPDATE filestatuslocalinfo SET ") + column + QStringLiteral(" = ? WHERE fileid = ?"));
    query.addBindValue(QString::number(iStatus));
    query.addBindValue(DBValues::text(strFileID));
    return DBStatement::exec(query, {"DBLocalFileInfo::UpdateFileStatus()", "fileid", strFileID});
}

int DBLocalFileInfo::GetFileStatus(QString strFileID, int iStatusIndex)
{
    const QString column = statusColumn(iStatusIndex);
    if (column.isEmpty())
        return 0;
    return readKeyedText("DBLocalFileInfo::GetFileStatus()", QStringLiteral("filestatuslocalinfo"), "fileid", strFileID,
                         column)
        .toInt();
}

bool DBLocalFileInfo::IsExistFileStatus(QString strFileID)
{
    return countKeyedRows("DBLocalFileInfo::IsExistFileStatus()", QStringLiteral("filestatuslocalinfo"), "fileid",
                          strFileID);
}

bool DBLocalFileInfo::SaveVideoMessageInfo(QString strMsgID, QString strVideoUrl, QString strPicUrl,
                                           QString strVideoName, QString strPicName, QString nDuration)
{
    return saveKeyedRow("DBLocalFileInfo::SaveVideoMessageInfo()", QStringLiteral("videoinfo"), "msgId", strMsgID,
                        {QStringLiteral("videoUrl"), QStringLiteral("picUrl"), QStringLiteral("videoName"),
                         QStringLiteral("videoPicName"), QStringLiteral("videoDuration")},
                        {DBValues::text(strVideoUrl), DBValues::text(strPicUrl), DBValues::text(strVideoName),
                         DBValues::text(strPicName), DBValues::text(nDuration)});
}

bool DBLocalFileInfo::GetVideoDuration(QString strMsgID, QString &duration)
{
    QStringList values;
    if (!readKeyedRow("DBLocalFileInfo::GetVideoDuration()", QStringLiteral("videoinfo"), "msgId", strMsgID,
                      {QStringLiteral("videoDuration")}, values))
        return false;
    duration = values.at(0);
    return true;
}

bool DBLocalFileInfo::GetVideoUrlInfo(QString strMsgID, QString &videoUrl, QString &picUrl)
{
    QStringList values;
    if (!readKeyedRow("DBLocalFileInfo::GetVideoUrlInfo()", QStringLiteral("videoinfo"), "msgId", strMsgID,
                      {QStringLiteral("videoUrl"), QStringLiteral("picUrl")}, values))
        return false;
    videoUrl = values.at(0);
    picUrl = values.at(1);
    return true;
}

bool DBLocalFileInfo::GetVideoNameInfo(QString strMsgID, QString &videoName, QString &picName)
{
    QStringList values;
    if (!readKeyedRow("DBLocalFileInfo::GetVideoNameInfo()", QStringLiteral("videoinfo"), "msgId", strMsgID,
                      {QStringLiteral("videoName"), QStringLiteral("videoPicName")}, values))
        return false;
    videoName = values.at(0);
    picName = values.at(1);
    return true;
}

bool DBLocalFileInfo::saveFileRecevieStatus(QString strFileID, QString strStatus)
{
    return saveKeyedRow("DBLocalFileInfo::saveFileRecevieStatus()", QStringLiteral("filereceviestatus"), "fileid",
                        strFileID, {QStringLiteral("status")}, {DBValues::text(strStatus)});
}

bool DBLocalFileInfo::IsExistFileRecevieStatus(QString strFileID, QString strStatus)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT 1 FROM filereceviestatus WHERE fileid = ? AND status = ?"));
    query.addBindValue(DBValues::text(strFileID));
    query.addBindValue(DBValues::text(strStatus));
    return DBStatement::exec(query, {"DBLocalFileInfo::IsExistFileRecevieStatus()", "fileid", strFileID})
           && query.next();
}
