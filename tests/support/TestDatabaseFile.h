#pragma once
// What every database fixture of the tests shares: a temporary user folder
// (TestDatabaseFolder), the module's log lines captured, and a connection of
// the test's own to each file the fixture made, for arranging and inspecting
// rows. A fixture derives from it, opens its files the way the module does,
// adds a side connection per file and says whether it is ready.
//
//     MessageTestFile file;
//     QVERIFY(file.ready());
//     QVERIFY(file.failWritesWhere("msgrecord_a", "id", "bad"));
//     QCOMPARE(file.rows("SELECT id FROM msgrecord"), QStringList{"m1"});

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "plugin/HostContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestDatabaseFolder.h"

class TestDatabaseFile
{
public:
    virtual ~TestDatabaseFile();
    TestDatabaseFile(const TestDatabaseFile &) = delete;
    TestDatabaseFile &operator=(const TestDatabaseFile &) = delete;

    // False when a file could not be made or opened; the tests then fail early.
    bool ready() const { return m_ready; }
    TestDatabaseFolder &folder() { return *m_folder; }
    const TestDatabaseFolder &folder() const { return *m_folder; }
    HostContext &context() { return m_folder->context(); }
    LogCapture &log() { return *m_log; }
    // The side connection of a file, in the order the fixture added them.
    SideConnection &side(int file = 0) { return *m_sides.at(file); }

    // Through the side connection of the first (or the given) file: runs
    // statements (false at the first failure), and gives rows with their
    // values joined by "|" (NULL as "<null>"); without that file, false and
    // no rows.
    bool exec(const QStringList &statements) { return exec(0, statements); }
    bool exec(const QString &statement) { return exec(0, QStringList{statement}); }
    bool exec(int file, const QStringList &statements);
    bool exec(int file, const QString &statement) { return exec(file, QStringList{statement}); }
    QStringList rows(const QString &statement) { return rows(0, statement); }
    QStringList rows(int file, const QString &statement);
    // The first row of a query, its values joined by "|"; "<none>" without a row.
    QString value(const QString &statement);
    QStringList tableNames();

    // A trigger that makes statements of the kind ("INSERT", "UPDATE",
    // "DELETE") on the table fail with "refused by test" while the condition
    // holds ("NEW.appcode = 'bad'"); always without a condition.
    bool failOn(int file, const QString &kind, const QString &table, const QString &condition = QString());
    bool failOn(const QString &kind, const QString &table, const QString &condition = QString())
    {
        return failOn(0, kind, table, condition);
    }
    // The same for rows whose column holds the value: inserts of such a row,
    // deletes of one, inserts and updates, or every write.
    bool failInsertsOf(const QString &table, const QString &column, const QString &value);
    bool failDeletesOf(const QString &table, const QString &column, const QString &value);
    bool failWritesOf(const QString &table, const QString &column, const QString &value);
    bool failWritesWhere(int file, const QString &table, const QString &column, const QString &value);
    bool failWritesWhere(const QString &table, const QString &column, const QString &value)
    {
        return failWritesWhere(0, table, column, value);
    }

    // The files a fixture made the slow way for its first instance of the
    // process; later instances start from copies. Removed when the process ends.
    struct FileTemplates
    {
        QTemporaryDir dir;
        bool made = false;

        QString file(const QString &name) const { return dir.filePath(name); }
    };
    // Replaces the file at to by a copy of from.
    static bool copyFile(const QString &from, const QString &to);

protected:
    TestDatabaseFile();

    // Opens a side connection to the file; its index is the next file number.
    void addSide(const QString &path);
    void setReady(bool ready) { m_ready = ready; }

private:
    std::unique_ptr<TestDatabaseFolder> m_folder;
    std::unique_ptr<LogCapture> m_log;
    std::vector<std::unique_ptr<SideConnection>> m_sides;
    bool m_ready = false;
};
