#pragma once
// The one-time take-over of older rows from "basicInfo.db" into a database
// file that was split off it (the session and Duu databases). The copy runs
// in one transaction, so it lands whole or not at all; a new file records
// that it is owed a copy until the copy has committed, so a copy that failed
// or was cut short is made on a later open instead of being lost.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class DBBasicInfoCopy
{
public:
    // One table: its columns in the target file, and a filter on the source
    // rows (empty: every row). The source table has the same name.
    struct Table
    {
        QString name;
        QStringList columns;
        QString where;
    };

    DBBasicInfoCopy() = delete;

    // Records in the file that it is owed the copy.
    static bool markPending(const QSqlDatabase &db);
    static bool isPending(const QSqlDatabase &db);
    // True when the file has no table yet (new, or cut short before its
    // tables were made).
    static bool hasNoTables(const QSqlDatabase &db);
    // "basicInfo.db" in the folder of the file at path.
    static QString basicInfoPathBeside(const QString &path);
    // Marks a new file (created now, or without tables after an open cut
    // short) as owed the copy when a basic-info file stands beside it.
    static void markPendingWhenNew(const QSqlDatabase &db, bool created, const QString &basicInfoPath);

    // Attaches the basic-info file and copies the tables' rows: the columns
    // the source has of each (a source without the table is skipped), rows
    // already in the target kept. Clears the pending mark in the same
    // transaction. True when the copy committed or there is no basic-info
    // file to copy from; a failure is logged under the caller's name.
    static bool copy(QSqlDatabase db, const QString &basicInfoPath, const QList<Table> &tables, const char *caller);
};
