#pragma once
// Small statement helpers shared by the customer-service table classes (the
// agent, channel, quick-reply and summary tables of basicInfo.db and the
// tables of agentDataNew.db): prepare-bind-run, the stored form of texts and
// the batch transaction that is begun only where the driver supports it.
// Failures are logged by the callers, so each line carries its own tag.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

class CustomerServiceSql
{
public:
    CustomerServiceSql() = delete;

    // "，数据库错误:", the separator before the driver's error text.
    static QString errorSeparator();

    // A text as it is bound: a null text goes in as '' so that NULL and the
    // empty text never mix in a column.
    static QVariant text(const QString &value);
    // A column's value as text; NULL gives the empty text.
    static QString columnText(const QVariant &value);

    // Prepares the statement on the query, binds the values in order and runs it.
    static bool run(QSqlQuery &query, const QString &statement, const QVariantList &values = QVariantList());
    // Runs a lookup; true when it ran and gave a first row (a failed lookup
    // counts as no row). The query stays on that row.
    static bool hasRow(QSqlQuery &query, const QString &statement, const QVariantList &values);

    // Begins a transaction when wanted and the driver supports it; true when
    // one was begun. A refused begin is logged with the operation's name.
    static bool begin(QSqlDatabase &db, bool wanted, const char *operation);
    // Commits what begin began (nothing otherwise); a failed commit is
    // logged and rolled back.
    static void finish(QSqlDatabase &db, bool begun, const char *operation);
};
