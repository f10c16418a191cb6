#pragma once
// A basic-info database for table tests: a temporary user folder whose file
// the schema routine has created (seed rows included), the host's main
// connection on the test thread, a log capture, and a side connection of the
// test's own to build rows and look at them.

#include <QString>
#include <QStringList>

#include <memory>

#include "env/LogLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestDatabaseFolder.h"

class BasicInfoTestFile
{
public:
    BasicInfoTestFile();
    ~BasicInfoTestFile();
    BasicInfoTestFile(const BasicInfoTestFile &) = delete;
    BasicInfoTestFile &operator=(const BasicInfoTestFile &) = delete;

    // True when the file is open and its schema was made.
    bool ready() const { return m_ready; }
    TestDatabaseFolder &folder() { return m_folder; }
    LogCapture &log() { return *m_log; }

    // Statements and queries on the side connection.
    bool exec(const QStringList &statements);
    bool exec(const QString &statement) { return exec(QStringList{statement}); }
    // Rows with their values joined by "|" (NULL shown as "<null>").
    QStringList rows(const QString &statement);
    // The first value of the first row, or "<none>".
    QString value(const QString &statement);

    // Makes every later insert into table fail while the row's column holds
    // the value (a trigger that aborts); likewise for deletes.
    bool failInsertsWhere(const QString &table, const QString &column, const QString &value);
    bool failDeletesWhere(const QString &table, const QString &column, const QString &value);

    // Takes both connections away: every statement of the tables fails.
    void closeDatabase();

private:
    TestDatabaseFolder m_folder;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<SideConnection> m_side;
    bool m_ready = false;
};
