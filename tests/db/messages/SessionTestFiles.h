#pragma once
// The three database files of the session, Duu and Ding tables for tests, in a
// temporary user folder: "sessionManager.db" and "duuInfo.db" made by their
// openers, "basicInfo.db" made by the schema routine, the host's main
// connections on the test thread, a connection pool, a log capture, and a
// connection of the test's own to each file for arranging and inspecting rows.
//
//     SessionTestFiles files;
//     DBUnreadSession::saveUnreadSession("s1");
//     QCOMPARE(files.rows(SessionTestFiles::Session, "SELECT * FROM message_unread_session"), QStringList{"s1"});

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

#include "env/LogLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestDatabaseFolder.h"

class SessionTestFiles
{
public:
    enum File { Session, Duu, BasicInfo };

    SessionTestFiles();
    ~SessionTestFiles();
    SessionTestFiles(const SessionTestFiles &) = delete;
    SessionTestFiles &operator=(const SessionTestFiles &) = delete;

    bool ready() const { return m_ready; }
    TestDatabaseFolder &folder() { return *m_folder; }
    LogCapture &log() { return *m_log; }
    QString path(File file) const;

    // Through the test's own connection: statements (false at the first
    // failure) and rows with their values joined by "|" (NULL as "<null>").
    bool exec(File file, const QStringList &statements);
    bool exec(File file, const QString &statement) { return exec(file, QStringList{statement}); }
    QStringList rows(File file, const QString &statement);

    // Makes every insert, update or delete of rows whose column holds the
    // value fail (a trigger that aborts).
    bool failWritesWhere(File file, const QString &table, const QString &column, const QString &value);

    // Closes every connection of the module to the file and takes it from
    // the host, so that reads and writes meet no database.
    void closeAll();

private:
    std::unique_ptr<TestDatabaseFolder> m_folder;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<SideConnection> m_side[3];
    bool m_ready = false;
};
