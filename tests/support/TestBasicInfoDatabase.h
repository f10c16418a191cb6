#pragma once
// A basic-info database for the table tests: a temporary user folder with the
// host's main connection open on basicInfo.db (and the session file), the
// file's schema made by the schema routine, the module's log lines captured,
// and a connection of the test's own for arranging and inspecting rows.
//
//     TestBasicInfoDatabase db;
//     DBGroup::saveGroup(group);
//     QCOMPARE(db.rows("SELECT groupId, groupName FROM grouptable"), QStringList{"g1|Friends"});
//
// The schema routine runs once per process; every later database starts from
// a copy of the files it made.

#include <QString>
#include <QStringList>

#include <memory>

#include "tests/support/LogCapture.h"
#include "tests/support/TestDatabaseFolder.h"

class TestBasicInfoDatabase
{
public:
    enum Option {
        NoOptions = 0,
        // The configuration names a user folder in the temporary folder and a
        // settings file in it (where the local secret key is kept).
        WithUserFolder = 1,
    };

    explicit TestBasicInfoDatabase(Option option = NoOptions);
    ~TestBasicInfoDatabase();
    TestBasicInfoDatabase(const TestBasicInfoDatabase &) = delete;
    TestBasicInfoDatabase &operator=(const TestBasicInfoDatabase &) = delete;

    // False when the file could not be made or opened; the tests then fail early.
    bool isReady() const { return m_ready; }
    TestDatabaseFolder &folder() { return *m_folder; }
    LogCapture &log() { return *m_log; }
    SideConnection &side() { return *m_side; }
    QString path() const;

    // Through the test's own connection: runs statements (false at the first
    // failure), and gives rows with their values joined by "|" (NULL as "<null>").
    bool exec(const QStringList &statements);
    bool exec(const QString &statement) { return exec(QStringList{statement}); }
    QStringList rows(const QString &statement);
    // The first row of a query, its values joined by "|"; "<none>" without a row.
    QString value(const QString &statement);

    // A trigger that makes statements of the kind ("INSERT", "UPDATE",
    // "DELETE") on the table fail with "injected failure" while the condition
    // holds ("NEW.appcode = 'bad'"); always without a condition.
    bool failOn(const QString &kind, const QString &table, const QString &condition = QString());
    // The same for rows whose column holds the value: inserts of such a row,
    // deletes of one, or both inserts and updates.
    bool failInsertsOf(const QString &table, const QString &column, const QString &value);
    bool failDeletesOf(const QString &table, const QString &column, const QString &value);
    bool failWritesOf(const QString &table, const QString &column, const QString &value);

    // Takes the host's main connection and the pool away: every statement of
    // the table classes fails. The test's own connection stays.
    void closeDatabase();

private:
    std::unique_ptr<TestDatabaseFolder> m_folder;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<SideConnection> m_side;
    bool m_ready = false;
};
