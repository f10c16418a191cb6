#pragma once
// A basic-info file made by the real schema routine in a temporary user
// folder, with the host's main connection and the pool in place, and a side
// connection of the test's own to arrange and inspect rows.

#include <QStringList>
#include <QtTest>

#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"
#include "tests/support/TestDatabaseFolder.h"

class BasicInfoFile
{
public:
    BasicInfoFile()
    {
        opened = folder.openBasicInfo();
        DB::loadTableSchemas();
        DB::createTable();
    }
    ~BasicInfoFile() { DB::clearTableSchemas(); }

    QString path() const { return folder.path(DBConnectPool::BasicInfoKind); }

    bool exec(const QStringList &statements)
    {
        SideConnection side(path());
        return side.exec(statements);
    }
    QStringList rows(const QString &statement)
    {
        SideConnection side(path());
        return side.rows(statement);
    }
    // A trigger that makes the given statement kind fail on the table when
    // the condition holds ("NEW.appcode = 'bad'").
    bool failOn(const QString &kind, const QString &table, const QString &condition)
    {
        return exec({QStringLiteral("CREATE TRIGGER fail_%1_%2 BEFORE %1 ON %2 WHEN %3 "
                                    "BEGIN SELECT RAISE(ABORT, 'injected failure'); END")
                         .arg(kind, table, condition)});
    }

    // No host connection and no pool: every statement fails.
    void close()
    {
        folder.closeBasicInfo();
        folder.removePool();
    }

    TestDatabaseFolder folder;
    bool opened = false;
};
