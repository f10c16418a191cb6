#pragma once
// A basic-info database for table tests: a temporary user folder with the
// host's main connection open on basicInfo.db, the file's schema created by
// the schema routine, the module's log lines captured, and a connection of the
// test's own for arranging and inspecting rows.
//
//     TestBasicInfoDatabase db;
//     DBGroup::saveGroup(group);
//     QCOMPARE(db.rows("SELECT groupId, groupName FROM grouptable"), QStringList{"g1|Friends"});

#include <QStringList>

#include <memory>

#include "tests/support/LogCapture.h"
#include "tests/support/TestDatabaseFolder.h"

class TestBasicInfoDatabase
{
public:
    TestBasicInfoDatabase();
    ~TestBasicInfoDatabase();
    TestBasicInfoDatabase(const TestBasicInfoDatabase &) = delete;
    TestBasicInfoDatabase &operator=(const TestBasicInfoDatabase &) = delete;

    // False when the file could not be opened; the tests then fail early.
    bool isReady() const { return m_ready; }
    TestDatabaseFolder &folder() { return *m_folder; }
    LogCapture &log() { return *m_log; }

    // Through the test's own connection: runs statements (false at the first
    // failure), and gives rows with their values joined by "|" (NULL as "<null>").
    bool exec(const QStringList &statements);
    bool exec(const QString &statement) { return exec(QStringList{statement}); }
    QStringList rows(const QString &statement);
    // The single value of a one-row, one-column query; "<none>" without a row.
    QString value(const QString &statement);

    // Makes every write of the given key to the table fail (a trigger that aborts).
    bool failWritesOf(const QString &table, const QString &keyColumn, const QString &key);

private:
    std::unique_ptr<TestDatabaseFolder> m_folder;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<SideConnection> m_side;
    bool m_ready = false;
};
