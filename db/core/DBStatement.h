#pragma once
// Runs one statement of a table or database class: prepare, bind the values in
// order, execute, and log a failure once. Every table class of db/ runs its
// statements through it; after a read the query stands before its first row.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class DBStatement
{
public:
    DBStatement() = delete;

    // What the line of a failed statement names. The module's form is
    // "<operation> ERROR:<driver text>" and " <keyName>=<key>" when keyName is
    // set; with what set, the form of the tables whose texts are fixed:
    // "<operation>,ERROR:<what>.<keyName>=<key>，数据库错误:<driver text>".
    struct Failure
    {
        Failure(const char *operation, const char *keyName = nullptr, const QString &key = QString(),
                const char *what = nullptr)
            : operation(operation)
            , keyName(keyName)
            , key(key)
            , what(what)
        {
        }

        const char *operation;
        const char *keyName;
        QString key;
        const char *what;
    };

    // Runs the statement without a line: for callers that log in their own words.
    static bool run(QSqlQuery &query, const QString &statement, const QVariantList &values = QVariantList());
    static bool run(QSqlQuery &query, const QString &statement, const QVariantList &values, const Failure &failure);
    // The same on a query of its own on db, for statements whose rows nobody reads.
    static bool run(const QSqlDatabase &db, const QString &statement, const QVariantList &values = QVariantList());
    static bool run(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                    const Failure &failure);
    // Executes a statement prepared and bound by the caller (one prepare for
    // many rows); a failure is logged.
    static bool exec(QSqlQuery &query, const Failure &failure);
    // Runs a read; true when it ran and gave a first row, on which the query stays.
    static bool hasRow(QSqlQuery &query, const QString &statement, const QVariantList &values = QVariantList());
    static bool hasRow(QSqlQuery &query, const QString &statement, const QVariantList &values, const Failure &failure);

    static void logFailure(const QSqlError &error, const Failure &failure);
    // "，数据库错误:", the separator before the driver's text in the fixed texts.
    static QString errorSeparator();
};
