#include "tests/support/SchemaDump.h"

#include <QSqlQuery>
#include <QVariant>

#include "tests/support/TestDatabaseFolder.h"

namespace {

QStringList tableColumns(SideConnection &side, const QString &table)
{
    QStringList lines;
    QSqlQuery query(side.db());
    query.prepare(QStringLiteral("SELECT name, type, pk, dflt_value, \"notnull\" FROM pragma_table_info(?)"));
    query.addBindValue(table);
    if (!query.exec())
        return lines;
    while (query.next()) {
        QStringList words{query.value(0).toString(),
                          query.value(1).toString().isEmpty() ? QStringLiteral("-") : query.value(1).toString()};
        if (query.value(2).toInt() > 0)
            words.append(QStringLiteral("pk") + query.value(2).toString());
        if (!query.isNull(3))
            words.append(QStringLiteral("default=") + query.value(3).toString());
        if (query.value(4).toInt() != 0)
            words.append(QStringLiteral("notnull"));
        lines.append(words.join(QLatin1Char(' ')));
    }
    return lines;
}

} // namespace

QStringList SchemaDump::describe(const QString &path)
{
    SideConnection side(path);
    QStringList lines;
    for (const QString &table :
         side.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        lines.append(QLatin1Char('@') + table);
        lines += tableColumns(side, table);
        QSqlQuery query(side.db());
        query.prepare(QStringLiteral(
            "SELECT m.name, group_concat(i.name, ',') FROM sqlite_master AS m JOIN pragma_index_info(m.name) AS i "
            "WHERE m.type = 'index' AND m.tbl_name = ? AND m.name NOT LIKE 'sqlite_autoindex%' "
            "GROUP BY m.name ORDER BY m.name"));
        query.addBindValue(table);
        if (query.exec()) {
            while (query.next())
                lines.append(QStringLiteral("#index %1 on %2(%3)")
                                 .arg(query.value(0).toString(), table, query.value(1).toString()));
        }
    }
    return lines;
}

QStringList SchemaDump::lines(const char *golden)
{
    QStringList result;
    for (const QString &line : QString::fromUtf8(golden).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            result.append(trimmed);
    }
    return result;
}

QStringList SchemaDump::contents(const QString &path)
{
    SideConnection side(path);
    QStringList lines = side.rows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name"));
    lines += QStringLiteral("user_version=") + side.rows(QStringLiteral("PRAGMA user_version")).value(0);
    for (const QString &table :
         side.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        for (const QString &row : side.rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table)))
            lines.append(table + QLatin1Char(':') + row);
    }
    return lines;
}

QStringList SchemaDump::columns(const QString &path, const QString &table)
{
    SideConnection side(path);
    return tableColumns(side, table);
}

QMap<QString, QStringList> SchemaDump::columnNames(const QString &path)
{
    QMap<QString, QStringList> tables;
    SideConnection side(path);
    for (const QString &row : side.rows(QStringLiteral(
             "SELECT m.name, p.name FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
             "WHERE m.type = 'table'"))) {
        const QStringList parts = row.split(QLatin1Char('|'));
        tables[parts.value(0)].append(parts.value(1));
    }
    for (QStringList &names : tables)
        names.sort();
    return tables;
}
