#pragma once
// A user's basic-info file for the table tests: a temporary user folder with
// its settings path, the host's main connection, the schema routine run on
// it, and a side connection of the test's own to look at the raw rows.

#include <QSqlQuery>
#include <QStringList>

#include <memory>

#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"
#include "tests/support/TestDatabaseFolder.h"

class ContactTablesFixture
{
public:
    ContactTablesFixture()
    {
        folder.config().userFolder = folder.folder() + QStringLiteral("/user");
        folder.config().newConfigIniPath = folder.config().userFolder + QStringLiteral("/newConfig.ini");
        opened = folder.openBasicInfo();
        if (opened) {
            DB::loadTableSchemas();
            DB::createTable();
            side.reset(new SideConnection(folder.path(DBConnectPool::BasicInfoKind)));
        }
    }
    ~ContactTablesFixture()
    {
        side.reset();
        DB::clearTableSchemas();
    }

    // Raw rows, each row's values joined by "|" (NULL shown as "<null>").
    QStringList rows(const QString &statement) { return side->rows(statement); }
    bool exec(const QStringList &statements) { return side->exec(statements); }
    QString value(const QString &statement)
    {
        const QStringList found = rows(statement);
        return found.isEmpty() ? QStringLiteral("<no row>") : found.first();
    }

    TestDatabaseFolder folder;
    bool opened = false;
    std::unique_ptr<SideConnection> side;
};
