/*
 * Takes over rows from basicInfo.db into another SQLite file, with that file's user_version as the
 * reminder that the copy is still owed. markPendingWhenNew sets the mark, isPending reads it, and
 * copy attaches the older file, inserts the columns both sides share and resets the mark in the
 * same transaction. The target tables must exist before copy runs.
 */
#include "db/core/DBBasicInfoCopy.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "common/CommonFun.h"
#include "env/LogLine.h"

namespace {

// The file's user version while the copy is owed; 0 (SQLite's default) otherwise.
constexpr int kCopyPending = 1;

const QString kSchema = QStringLiteral("basicInfo");

QStringList sourceColumns(const QSqlDatabase &db, const QString &table)
{
    QStringList columns;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"));
    query.addBindValue(table);
    query.addBindValue(kSchema);
    if (query.exec()) {
        while (query.next())
            columns.append(query.value(0).toString());
    }
    return columns;
}

// SQLite refuses DETACH inside a transaction, so copy calls this when none is open any more.
void detach(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("DETACH DATABASE basicInfo"));
}

} // namespace

bool DBBasicInfoCopy::markPending(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kCopyPending));
}

bool DBBasicInfoCopy::isPending(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA user_version")) && query.next() && query.value(0).toInt() == kCopyPending;
}

bool DBBasicInfoCopy::hasNoTables(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")) && query.next()
           && query.value(0).toLongLong() == 0;
}

QString DBBasicInfoCopy::basicInfoPathBeside(const QString &path)
{
    return QFileInfo(QFileInfo(path).absolutePath() + QStringLiteral("/basicInfo.db")).absoluteFilePath();
}

void DBBasicInfoCopy::markPendingWhenNew(const QSqlDatabase &db, bool created, const QString &basicInfoPath)
{
    // The table count catches an earlier open that made the file but not its tables, so this has
    // to run before the tables are created.
    if ((created || hasNoTables(db)) && QFileInfo(basicInfoPath).isFile())
        markPending(db);
}

bool DBBasicInfoCopy::copy(QSqlDatabase db, const QString &basicInfoPath, const QList<Table> &tables,
                           const char *caller)
{
    if (!db.isOpen()) {
        LOG_ERROR << caller << " ERROR: the database is not open";
        return false;
    }
    // ATTACH would create a missing file; with none there is nothing to take over.
    if (!QFileInfo(basicInfoPath).isFile()) {
        QSqlQuery clear(db);
        return clear.exec(QStringLiteral("PRAGMA user_version = 0"));
    }

    {
        QSqlQuery attach(db);
        attach.prepare(QStringLiteral("ATTACH DATABASE ? AS basicInfo"));
        attach.addBindValue(basicInfoPath);
        if (!attach.exec()) {
            LOG_ERROR << caller << " ERROR: cannot attach " << basicInfoPath << ": " << attach.lastError().text();
            return false;
        }
    }
    if (!db.transaction()) {
        LOG_ERROR << caller << " ERROR:" << db.lastError().text();
        // Left attached, the name basicInfo would still be taken at the next ATTACH on this
        // connection.
        detach(db);
        return false;
    }

    QString error;
    for (const Table &table : tables) {
        const QStringList present = sourceColumns(db, table.name);
        QStringList columns;
        for (const QString &column : table.columns) {
            // With target columns id, name and extra and a source that has ID and name, the list
            // becomes id, name; extra then gets its default in the copied rows.
            if (present.contains(column, Qt::CaseInsensitive))
                columns.append(CommonFun::quoteIdentifier(column));
        }
        if (columns.isEmpty())
            continue;
        const QString list = columns.join(QStringLiteral(", "));
        const QString target = CommonFun::quoteIdentifier(table.name);
        QSqlQuery query(db);
        // OR IGNORE keeps a target row whose key is already there. The unqualified target name
        // resolves to the main file before the attached one. The filter goes into the statement as
        // written, so it must be valid SQL on the source table.
        if (!query.exec(QStringLiteral("INSERT OR IGNORE INTO ") + target + QStringLiteral(" (") + list
                        + QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM basicInfo.") + target
                        + (table.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + table.where))) {
            error = table.name + QStringLiteral(": ") + query.lastError().text();
            break;
        }
    }
    if (error.isEmpty()) {
        QSqlQuery clear(db);
        // user_version is part of the database file and follows the transaction, so a rollback
        // brings the mark back.
        if (!clear.exec(QStringLiteral("PRAGMA user_version = 0")))
            error = clear.lastError().text();
    }
    if (error.isEmpty() && !db.commit())
        error = db.lastError().text();
    if (!error.isEmpty()) {
        db.rollback();
        detach(db);
        LOG_ERROR << caller << " ERROR: copy from " << basicInfoPath << " failed, retried at the next open: " << error;
        return false;
    }
    detach(db);
    return true;
}
