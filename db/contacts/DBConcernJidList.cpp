/*
 * Keeps a text list of jids and a last-time text side by side in one row per user id, and reads
 * each back on its own. Both writers meet in writeRow(), which replaces the two texts in one
 * statement so that a list stays paired with its time; they differ in connection and log text. The
 * readers share readColumn() and differ in what an absent value becomes.
 */
#include "db/contacts/DBConcernJidList.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

// The statement must hold one placeholder, for the uid, and its first column is the one returned.
// A failed query gives the same null text as a missing row.
QString readColumn(const QString &statement, const QString &uid)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(statement);
    query.addBindValue(DBValues::text(uid));
    if (query.exec() && query.next())
        return query.value(0).toString();
    return QString();
}

// Inserts the user's row or rewrites it, as the row's presence says.
void writeRow(QSqlDatabase db, const QString &uid, const QString &lastTime, const QString &jids,
              const char *failureText)
{
    if (uid.isEmpty()) {
        LOG_WARN << "DBConcernJidList: empty user id, myconcernjidlist not written. strLastTime=" << lastTime;
        return;
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT uid FROM myconcernjidlist WHERE uid = ?"));
    query.addBindValue(uid);
    if (query.exec()) {
        // The answer is taken before finish() drops the result; the same query then carries the
        // write.
        const bool known = query.next();
        query.finish();
        if (known) {
            query.prepare(QStringLiteral("UPDATE myconcernjidlist SET version = ?, concernjids = ? WHERE uid = ?"));
            // The last-time text is what the column named version holds.
            query.addBindValue(DBValues::text(lastTime));
            query.addBindValue(DBValues::text(jids));
            query.addBindValue(uid);
        } else {
            query.prepare(QStringLiteral("INSERT INTO myconcernjidlist (uid, version, concernjids) VALUES (?, ?, ?)"));
            query.addBindValue(uid);
            query.addBindValue(DBValues::text(lastTime));
            query.addBindValue(DBValues::text(jids));
        }
        if (query.exec())
            return;
    }
    LOG_ERROR << failureText << lastTime << "，数据库错误:" << query.lastError().text();
}

} // namespace

QString DBConcernJidList::getConcernJids(const QString &uid)
{
    return readColumn(QStringLiteral("SELECT concernjids FROM myconcernjidlist WHERE uid = ?"), uid);
}

QString DBConcernJidList::getLastTime(const QString &uid)
{
    // A failed read also ends as "0", so a caller cannot tell it from a user without a row.
    const QString time = readColumn(QStringLiteral("SELECT version FROM myconcernjidlist WHERE uid = ?"), uid);
    return time.isEmpty() ? QStringLiteral("0") : time;
}

void DBConcernJidList::saveTimeAndJids(const QString &uid, const QString &strLastTime, const QString &strConcernJids)
{
    // The schema routine seeds the table through the main connection; from
    // another thread that thread's own connection serves.
    writeRow(DB::getReadDB(), uid, strLastTime, strConcernJids,
             "DBConcernJidList::saveTimeAndJids(),ERROR:保存最后一次时间失败.strLastTime=");
}

void DBConcernJidList::updateTimeAndJids(const QString &strMyJid, const QString &strLastTime,
                                         const QString &strConcernedJids)
{
    LOG_INFO << "enter DBConcernJidList::updateTimeAndJids(),strLastTime= " << strLastTime;
    writeRow(DB::getWriteDB(), strMyJid, strLastTime, strConcernedJids,
             "DBConcernJidList::updateTimeAndJids(),ERROR:更新时间信息失败.strVersion=");
}
