/*
 * Runs a test's own SQL on the database files and makes chosen writes fail. Statements go through
 * side connections numbered in the order they were added. The fail helpers all end in failOn,
 * which stores a trigger in the database file itself, so it also stops writes that arrive over
 * other connections.
 */
#include "tests/support/TestDatabaseFile.h"

#include <QAtomicInt>
#include <QFile>

#include "common/CommonFun.h"

namespace {

// "NEW.column = 'value'", quoted for SQL.
QString columnIs(const QString &row, const QString &column, const QString &value)
{
    return row + CommonFun::quoteIdentifier(column) + QStringLiteral(" = ") + CommonFun::sqlQuote(value);
}

} // namespace

TestDatabaseFile::TestDatabaseFile()
    : m_folder(new TestDatabaseFolder)
    , m_log(new LogCapture(&m_folder->context()))
{
}

TestDatabaseFile::~TestDatabaseFile()
{
    // Side connections close while their files still exist. The log capture was built on the
    // folder's context, so it goes before the folder.
    m_sides.clear();
    m_log.reset();
    m_folder.reset();
}

void TestDatabaseFile::addSide(const QString &path)
{
    m_sides.emplace_back(new SideConnection(path));
}

bool TestDatabaseFile::copyFile(const QString &from, const QString &to)
{
    // QFile::copy refuses to overwrite, so an existing target is removed first.
    QFile::remove(to);
    return QFile::copy(from, to);
}

bool TestDatabaseFile::exec(int file, const QStringList &statements)
{
    return file < int(m_sides.size()) && m_sides.at(file)->exec(statements);
}

QStringList TestDatabaseFile::rows(int file, const QString &statement)
{
    return file < int(m_sides.size()) ? m_sides.at(file)->rows(statement) : QStringList();
}

QString TestDatabaseFile::value(const QString &statement)
{
    const QStringList found = rows(statement);
    return found.isEmpty() ? QStringLiteral("<none>") : found.first();
}

QStringList TestDatabaseFile::tableNames()
{
    return rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
}

bool TestDatabaseFile::failOn(int file, const QString &kind, const QString &table, const QString &condition)
{
    // Trigger names must be unique within a database. The counter runs for the whole process
    // (fail_1, fail_2, ...), so several triggers can sit on one table.
    static QAtomicInt serial;
    const QString name = QStringLiteral("fail_") + QString::number(serial.fetchAndAddOrdered(1) + 1);
    const QString when = condition.isEmpty() ? QString() : QStringLiteral(" WHEN ") + condition;
    // ABORT undoes the refused statement but leaves a surrounding transaction open, with its
    // earlier changes in place.
    return exec(file, QStringLiteral("CREATE TRIGGER ") + name + QStringLiteral(" BEFORE ") + kind
                          + QStringLiteral(" ON ") + CommonFun::quoteIdentifier(table) + when
                          + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused by test'); END"));
}

bool TestDatabaseFile::failInsertsOf(const QString &table, const QString &column, const QString &value)
{
    return failOn(QStringLiteral("INSERT"), table, columnIs(QStringLiteral("NEW."), column, value));
}

bool TestDatabaseFile::failDeletesOf(const QString &table, const QString &column, const QString &value)
{
    return failOn(QStringLiteral("DELETE"), table, columnIs(QStringLiteral("OLD."), column, value));
}

bool TestDatabaseFile::failWritesOf(const QString &table, const QString &column, const QString &value)
{
    // Updates are matched on OLD, the row before the change: with value 'bad', updating a 'bad'
    // row fails, while changing another row to 'bad' passes.
    return failInsertsOf(table, column, value)
           && failOn(QStringLiteral("UPDATE"), table, columnIs(QStringLiteral("OLD."), column, value));
}

bool TestDatabaseFile::failWritesWhere(int file, const QString &table, const QString &column, const QString &value)
{
    return failOn(file, QStringLiteral("INSERT"), table, columnIs(QStringLiteral("NEW."), column, value))
           && failOn(file, QStringLiteral("UPDATE"), table, columnIs(QStringLiteral("OLD."), column, value))
           && failOn(file, QStringLiteral("DELETE"), table, columnIs(QStringLiteral("OLD."), column, value));
}
