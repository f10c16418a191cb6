/*
 * Funnels the statements of the database classes through one prepare, bind and execute path. The
 * overloads build on the plain run(): those with a Failure add a log line, those taking a database
 * supply a temporary query, and hasRow() steps to the first row. Errors are reported as false,
 * with the driver's text left in the query.
 */
#include "db/core/DBStatement.h"

#include "env/LogLine.h"

bool DBStatement::run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return false;
    // Values bind by position: for "VALUES (?, ?)" with {a, b}, a goes to the first mark and b to
    // the second.
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

bool DBStatement::run(QSqlQuery &query, const QString &statement, const QVariantList &values, const Failure &failure)
{
    const bool ok = run(query, statement, values);
    if (!ok)
        logFailure(query.lastError(), failure);
    return ok;
}

bool DBStatement::run(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    // The query ends with this call and its error text with it, so the caller learns only success
    // or failure.
    QSqlQuery query(db);
    return run(query, statement, values);
}

bool DBStatement::run(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                      const Failure &failure)
{
    QSqlQuery query(db);
    return run(query, statement, values, failure);
}

bool DBStatement::exec(QSqlQuery &query, const Failure &failure)
{
    if (query.exec())
        return true;
    logFailure(query.lastError(), failure);
    return false;
}

bool DBStatement::hasRow(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    // False means either a failed statement or no rows; query.lastError() tells them apart.
    return run(query, statement, values) && query.next();
}

bool DBStatement::hasRow(QSqlQuery &query, const QString &statement, const QVariantList &values, const Failure &failure)
{
    return run(query, statement, values, failure) && query.next();
}

void DBStatement::logFailure(const QSqlError &error, const Failure &failure)
{
    // A set what selects the fixed form, where a missing keyName is written as empty text because
    // a null pointer must not be streamed.
    if (failure.what) {
        LOG_ERROR << failure.operation << ",ERROR:" << failure.what << "." << (failure.keyName ? failure.keyName : "")
                  << "=" << failure.key << errorSeparator() << error.text();
        return;
    }
    if (failure.keyName)
        LOG_ERROR << failure.operation << " ERROR:" << error.text() << " " << failure.keyName << "=" << failure.key;
    else
        LOG_ERROR << failure.operation << " ERROR:" << error.text();
}

QString DBStatement::errorSeparator()
{
    return QStringLiteral("，数据库错误:");
}
