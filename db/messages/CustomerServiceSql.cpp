/*
 * Runs parameterised SQL on a query the caller owns and brackets a batch of writes in a
 * transaction. run prepares, binds and executes, and hasRow adds the step onto the first row. The
 * result of begin has to be passed on to finish, which commits only when a transaction was really
 * begun.
 */
#include "db/messages/CustomerServiceSql.h"

#include <QSqlDriver>
#include <QSqlError>

#include "env/LogLine.h"

QString CustomerServiceSql::errorSeparator()
{
    return QStringLiteral("，数据库错误:");
}

QVariant CustomerServiceSql::text(const QString &value)
{
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

QString CustomerServiceSql::columnText(const QVariant &value)
{
    const QString text = value.toString();
    return text.isNull() ? QString(QLatin1String("")) : text;
}

bool CustomerServiceSql::run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return false;
    // Binding is by position, so the list must follow the order of the ? marks.
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

bool CustomerServiceSql::hasRow(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    return run(query, statement, values) && query.next();
}

bool CustomerServiceSql::begin(QSqlDatabase &db, bool wanted, const char *operation)
{
    // False does not stop the caller: without a transaction the statements still run, and the
    // database commits them one by one.
    if (!wanted || !db.driver() || !db.driver()->hasFeature(QSqlDriver::Transactions))
        return false;
    if (db.transaction())
        return true;
    LOG_ERROR << operation << ",ERROR:begin failed" << errorSeparator() << db.lastError().text();
    return false;
}

void CustomerServiceSql::finish(QSqlDatabase &db, bool begun, const char *operation)
{
    if (!begun || db.commit())
        return;
    LOG_ERROR << operation << ",ERROR:commit failed" << errorSeparator() << db.lastError().text();
    db.rollback();
}
