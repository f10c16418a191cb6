#pragma once
// Describes a database file for golden comparisons: every table with its
// columns (declared type, key place, default, NOT NULL) and every index of
// its own, one line each; and everything the file holds (statements and rows)
// to show that an operation changed nothing.
//
//     @table
//     name TYPE pk1 default=0 notnull
//     #index name on table(columns)

#include <QMap>
#include <QString>
#include <QStringList>

class SchemaDump
{
public:
    SchemaDump() = delete;

    // The file's tables in name order, each followed by its columns in order,
    // then its indexes (those SQLite makes for keys left out).
    static QStringList describe(const QString &path);
    // A golden text in the same form, blank lines and leading blanks dropped.
    static QStringList lines(const char *golden);
    // The file's statements, user version and the rows of every table.
    static QStringList contents(const QString &path);
    // "name TYPE ..." of one table's columns, in order.
    static QStringList columns(const QString &path, const QString &table);
    // Table name to its column names, sorted.
    static QMap<QString, QStringList> columnNames(const QString &path);
};
