/*
 * Reads and writes one version text per signed-on user in two tables of the same shape. The public
 * methods choose a table and a log text; readVersion() and writeVersion() do the work, the first
 * on the read connection and the second on the write connection. The user id is fetched anew in
 * each call, so the row used follows whoever is signed on at that moment.
 */
#include "db/contacts/DBCloudImg.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

const char kCloudTable[] = "cloudimgversion";
const char kPromotionTable[] = "promotionimgversion";

QString readVersion(const char *table)
{
    QSqlQuery query(DB::getReadDB());
    // The table name is joined into the text because SQL accepts no placeholder there; the callers
    // pass one of the two constants above.
    query.prepare(QStringLiteral("SELECT version FROM ") + QLatin1String(table) + QStringLiteral(" WHERE myjid = ?"));
    query.addBindValue(DBValues::text(CommonFun::getMyUserId()));
    QString version;
    if (query.exec() && query.next())
        version = query.value(0).toString();
    // A failed query, a missing row and an empty stored version all come out as "-1".
    return version.isEmpty() ? QStringLiteral("-1") : version;
}

// Inserts the user's row or rewrites its version, as the row's presence says.
void writeVersion(const char *table, const QString &version, const char *failureText)
{
    const QString userId = CommonFun::getMyUserId();
    if (userId.isEmpty()) {
        LOG_WARN << "DBCloudImg: no signed-on user, " << table << " not written. strVersion=" << version;
        return;
    }
    QSqlDatabase db = DB::getWriteDB();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT myjid FROM ") + QLatin1String(table) + QStringLiteral(" WHERE myjid = ?"));
    query.addBindValue(userId);
    // Success returns from inside this block. A failed look-up or a failed write falls through to
    // the shared log line, where lastError() belongs to the statement that failed.
    if (query.exec()) {
        const bool known = query.next();
        query.finish();
        if (known) {
            query.prepare(QStringLiteral("UPDATE ") + QLatin1String(table) + QStringLiteral(" SET version = ? WHERE myjid = ?"));
            // Version first, then user, as the UPDATE places them; the INSERT below takes them the
            // other way round.
            query.addBindValue(DBValues::text(version));
            query.addBindValue(userId);
        } else {
            query.prepare(QStringLiteral("INSERT INTO ") + QLatin1String(table)
                          + QStringLiteral(" (myjid, version) VALUES (?, ?)"));
            query.addBindValue(userId);
            query.addBindValue(DBValues::text(version));
        }
        if (query.exec())
            return;
    }
    LOG_ERROR << failureText << version << "，数据库错误:" << query.lastError().text();
}

} // namespace

QString DBCloudImg::getCloudImgVersion()
{
    return readVersion(kCloudTable);
}

QString DBCloudImg::getPromotionImgVersion()
{
    return readVersion(kPromotionTable);
}

void DBCloudImg::saveCloudImgVersion(const QString &strVersion)
{
    writeVersion(kCloudTable, strVersion, "DBCloudImg::saveCloudImgVersion(),ERROR:保存strVersion失败.strVersion=");
}

void DBCloudImg::savePromotionImgVersion(const QString &strVersion)
{
    writeVersion(kPromotionTable, strVersion,
                 "DBCloudImg::savePromotionImgVersion(),ERROR:保存strVersion失败.strVersion=");
}

void DBCloudImg::updateCloudImgVersion(const QString &strVersion)
{
    writeVersion(kCloudTable, strVersion, "DBCloudImg::updateCloudImgVersion(),ERROR:更新strVersion失败.strVersion=");
}

void DBCloudImg::updatePromotionImgVersion(const QString &strVersion)
{
    writeVersion(kPromotionTable, strVersion,
                 "DBCloudImg::updatePromotionImgVersion(),ERROR:更新strVersion失败.strVersion=");
}
