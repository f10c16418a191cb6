#include "db/contacts/DBServiceNumber.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

const QString kSubscribedTable = QStringLiteral("servicenumber");
const QString kLocalTable = QStringLiteral("localservicenumber");
const QString kColumns = QStringLiteral("servicecode,name,description,serviceicon,subtype,issub,isInteractive,menu,"
                                        "subject,contactWay,isFold,channelId,version,namePY,isOpenWaterMark,companyCode");
// Bound values per IN list, well below SQLite's limit of variables.
constexpr int kCodesPerStatement = 500;


bool flagFromValue(const QVariant &value)
{
    return value.toInt() == 1;
}

QString versionFromValue(const QVariant &value)
{
    const QString version = value.toString();
    return version.isEmpty() ? QStringLiteral("-1") : version;
}

// Columns in the order of kColumns.
DBServiceData serviceDataFromQuery(const QSqlQuery &query)
{
    DBServiceData data;
    data.servicecode = query.value(0).toString();
    data.name = query.value(1).toString();
    data.description = query.value(2).toString();
    data.serviceicon = query.value(3).toString();
    data.subtype = query.value(4).toInt();
    data.issub = flagFromValue(query.value(5));
    data.isInteractive = query.value(6).toString() == QLatin1String("T");
    data.menu = query.value(7).toString();
    data.subject = query.value(8).toString();
    data.contactWay = query.value(9).toString();
    data.isFold = flagFromValue(query.value(10));
    data.channelId = query.value(11).toString();
    data.version = versionFromValue(query.value(12));
    data.namePY = query.value(13).toString();
    data.isOpenWaterMark = flagFromValue(query.value(14));
    data.companyCode = query.value(15).toString();
    return data;
}

CServiceNumData serviceNumFromRow(const DBServiceData &row)
{
    CServiceNumData data;
    data.code = row.servicecode;
    data.name = row.name;
    data.description = row.description;
    data.setIcon(row.serviceicon);
    data.subType = row.subtype;
    data.isSub = row.issub;
    data.isInteractive = row.isInteractive;
    if (!row.menu.isEmpty())
        data.setMenuListJson(row.menu);
    data.subject = row.subject;
    data.contactWay = row.contactWay;
    data.fold = row.isFold;
    if (!row.channelId.isEmpty()) {
        CSChannelData channel;
        channel.channelId = row.channelId;
        data.channel = channel;
    }
    data.version = row.version;
    data.namePY = row.namePY;
    data.openWatermark = row.isOpenWaterMark;
    data.companyCode = row.companyCode;
    return data;
}

QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QLatin1Char(','));
}

} // namespace

void DBServiceNumber::delSericeNum(QStringList listServiceCode)
{
    if (listServiceCode.isEmpty())
        return;
    QSqlDatabase db = DB::getWriteDB();
    const bool transaction = db.driver() && db.driver()->hasFeature(QSqlDriver::Transactions) && db.transaction();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM servicenumber WHERE servicecode = ?"));
    for (const QString &code : listServiceCode) {
        query.addBindValue(DBValues::text(code));
        if (!query.exec())
            LOG_ERROR << "DBServiceNumber::delSericeNum() ERROR:" << query.lastError().text() << " servicecode=" << code;
    }
    query.finish();
    if (transaction && !db.commit()) {
        LOG_ERROR << "DBServiceNumber::delSericeNum() ERROR:" << db.lastError().text() << " servicecode=" << listServiceCode;
        db.rollback();
    }
}

bool DBServiceNumber::getServiceNumByCode(const QString &strServiceCode, DBServiceData &data)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT * FROM (SELECT ") + kColumns + QStringLiteral(", 0 AS source FROM servicenumber "
                  "UNION ALL SELECT ") + kColumns + QStringLiteral(", 1 AS source FROM localservicenumber) "
                  "WHERE servicecode = ? ORDER BY source LIMIT 1"));
    query.addBindValue(DBValues::text(strServiceCode));
    if (!query.exec()) {
        LOG_ERROR << "DBServiceNumber::getServiceNumByCode() ERROR:" << query.lastError().text()
                  << " servicecode=" << strServiceCode;
        return false;
    }
    if (!query.next())
        return false;
    data = serviceDataFromQuery(query);
    return true;
}

QString DBServiceNumber::getServiceVersion(const QString &strMyJid)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT version FROM servicenumberversion WHERE myjid = ?"));
    query.addBindValue(DBValues::text(strMyJid));
    if (!query.exec()) {
        LOG_ERROR << "DBServiceNumber::getServiceVersion() ERROR:" << query.lastError().text() << " myjid=" << strMyJid;
        return QStringLiteral("-1");
    }
    if (!query.next())
        return QStringLiteral("-1");
    return DBValues::text(query.value(0).toString());
}

bool DBServiceNumber::saveSericeNum(const DBServiceData &serviceData)
{
    return saveServiceRow("DBServiceNumber::saveSericeNum()", kSubscribedTable, serviceData, true);
}

bool DBServiceNumber::saveLocalServiceNumberData(const DBServiceData &serviceData)
{
    return saveServiceRow("DBServiceNumber::saveLocalServiceNumberData()", kLocalTable, serviceData, false);
}

bool DBServiceNumber::saveServiceRow(const char *function, const QString &table, const DBServiceData &serviceData,
                                     bool subscribedTable)
{
    // table is one of the two fixed names above, never data.
    const QString &code = serviceData.servicecode;
    QSqlDatabase db = DB::getWriteDB();
    QSqlQuery check(db);
    check.prepare(QStringLiteral("SELECT servicecode FROM ") + table + QStringLiteral(" WHERE servicecode = ?"));
    check.addBindValue(DBValues::text(code));
    if (!check.exec()) {
        LOG_ERROR << function << " ERROR:" << check.lastError().text() << " servicecode=" << code;
        return false;
    }
    const bool stored = check.next();
    check.finish();

    const QString interactive = serviceData.isInteractive ? QStringLiteral("T") : QStringLiteral("F");
    QSqlQuery query(db);
    if (!stored) {
        query.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + kColumns
                      + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(DBValues::text(code));
        query.addBindValue(DBValues::text(serviceData.name));
        query.addBindValue(DBValues::text(serviceData.description));
        query.addBindValue(DBValues::text(serviceData.serviceicon));
        query.addBindValue(serviceData.subtype);
        query.addBindValue(subscribedTable ? 1 : (serviceData.issub ? 1 : 0));
        query.addBindValue(interactive);
        query.addBindValue(DBValues::text(serviceData.menu));
        query.addBindValue(DBValues::text(serviceData.subject));
        query.addBindValue(DBValues::text(serviceData.contactWay));
        query.addBindValue(serviceData.isFold ? 1 : 0);
        query.addBindValue(DBValues::text(serviceData.channelId));
        query.addBindValue(DBValues::text(serviceData.version));
        query.addBindValue(DBValues::text(serviceData.namePY));
        query.addBindValue(serviceData.isOpenWaterMark ? 1 : 0);
        query.addBindValue(DBValues::text(serviceData.companyCode));
    } else {
        query.prepare(QStringLiteral("UPDATE ") + table
                      + QStringLiteral(" SET name = ?, description = ?, serviceicon = ?, subtype = ?, ")
                      + (subscribedTable ? QString() : QStringLiteral("issub = ?, "))
                      + QStringLiteral("isInteractive = ?, menu = ?, subject = ?, contactWay = ?, isFold = ?, "
                                       "channelId = ?, version = ?, namePY = ?, isOpenWaterMark = ?, companyCode = ? "
                                       "WHERE servicecode = ?"));
        query.addBindValue(DBValues::text(serviceData.name));
        query.addBindValue(DBValues::text(serviceData.description));
        query.addBindValue(DBValues::text(serviceData.serviceicon));
        query.addBindValue(serviceData.subtype);
        if (!subscribedTable)
            query.addBindValue(serviceData.issub ? 1 : 0);
        query.addBindValue(interactive);
        query.addBindValue(DBValues::text(serviceData.menu));
        query.addBindValue(DBValues::text(serviceData.subject));
        query.addBindValue(DBValues::text(serviceData.contactWay));
        query.addBindValue(serviceData.isFold ? 1 : 0);
        query.addBindValue(DBValues::text(serviceData.channelId));
        query.addBindValue(DBValues::text(serviceData.version));
        query.addBindValue(DBValues::text(serviceData.namePY));
        query.addBindValue(serviceData.isOpenWaterMark ? 1 : 0);
        query.addBindValue(DBValues::text(serviceData.companyCode));
        query.addBindValue(DBValues::text(code));
    }
    const bool ok = query.exec();
    if (!ok)
        LOG_ERROR << function << " ERROR:" << query.lastError().text() << " servicecode=" << code;
    return ok;
}

void DBServiceNumber::saveServiceVersion(const QString &strMyJid, const QString &strVersion)
{
    // Decided by the row, not by its value: a row holding an empty version
    // takes the next version like any other.
    QSqlDatabase db = DB::getWriteDB();
    QSqlQuery check(db);
    check.prepare(QStringLiteral("SELECT COUNT(1) FROM servicenumberversion WHERE myjid = ?"));
    check.addBindValue(DBValues::text(strMyJid));
    if (!check.exec() || !check.next()) {
        LOG_ERROR << "DBServiceNumber::saveServiceVersion() ERROR:" << check.lastError().text() << " myjid=" << strMyJid;
        return;
    }
    const bool stored = check.value(0).toLongLong() != 0;
    check.finish();

    QSqlQuery query(db);
    if (!stored) {
        query.prepare(QStringLiteral("INSERT INTO servicenumberversion (myjid, version) VALUES (?, ?)"));
        query.addBindValue(DBValues::text(strMyJid));
        query.addBindValue(DBValues::text(strVersion));
    } else {
        query.prepare(QStringLiteral("UPDATE servicenumberversion SET version = ? WHERE myjid = ?"));
        query.addBindValue(DBValues::text(strVersion));
        query.addBindValue(DBValues::text(strMyJid));
    }
    if (!query.exec())
        LOG_ERROR << "DBServiceNumber::saveServiceVersion() ERROR:" << query.lastError().text() << " myjid=" << strMyJid;
}

QList<CServiceNumData> DBServiceNumber::getServiceNumList()
{
    QList<CServiceNumData> list;
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM servicenumber"));
    if (!query.exec()) {
        LOG_ERROR << "DBServiceNumber::getServiceNumList() ERROR:" << query.lastError().text();
        return list;
    }
    while (query.next()) {
        const DBServiceData row = serviceDataFromQuery(query);
        if (!row.servicecode.isEmpty())
            list.append(serviceNumFromRow(row));
    }
    return list;
}

QMap<QString, CServiceNumData> DBServiceNumber::getServiceNumMapByCodes(const QStringList &listServiceCode)
{
    QMap<QString, CServiceNumData> map;
    const QSqlDatabase db = DB::getReadDB();
    for (int start = 0; start < listServiceCode.size(); start += kCodesPerStatement) {
        const QStringList codes = listServiceCode.mid(start, kCodesPerStatement);
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM servicenumber WHERE servicecode IN (")
                      + placeholders(codes.size()) + QStringLiteral(")"));
        for (const QString &code : codes)
            query.addBindValue(DBValues::text(code));
        if (!query.exec()) {
            LOG_ERROR << "DBServiceNumber::getServiceNumMapByCodes() ERROR:" << query.lastError().text()
                      << " servicecode=" << codes;
            continue;
        }
        while (query.next()) {
            const DBServiceData row = serviceDataFromQuery(query);
            if (!row.servicecode.isEmpty())
                map.insert(row.servicecode, serviceNumFromRow(row));
        }
    }
    return map;
}

QVector<DBServiceData> DBServiceNumber::searchServiceNum(QString key)
{
    QVector<DBServiceData> list;
    const QString pattern = QStringLiteral("%") + CommonFun::escapeLikePattern(key) + QStringLiteral("%");
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT ") + kColumns
                  + QStringLiteral(" FROM servicenumber WHERE name LIKE ? ESCAPE '\\' OR namePY LIKE ? ESCAPE '\\'"));
    query.addBindValue(pattern);
    query.addBindValue(pattern);
    if (!query.exec()) {
        LOG_ERROR << "DBServiceNumber::searchServiceNum() ERROR:" << query.lastError().text() << " key=" << key;
        return list;
    }
    while (query.next())
        list.append(serviceDataFromQuery(query));
    return list;
}
