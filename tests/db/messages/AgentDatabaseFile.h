#pragma once
// The customer-service database "agentDataNew.db" for the agent table tests:
// a temporary user folder, the file opened by its opener on the test thread
// (the host's main agent connection, fixed tables made), a log capture, and a
// side connection of the test's own to build rows and look at them.

#include <QString>
#include <QStringList>

#include <memory>

#include "env/LogLine.h"
#include "tests/support/LogCapture.h"
#include "plugin/HostContext.h"
#include "tests/support/TestDatabaseFolder.h"

class AgentDatabaseFile
{
public:
    AgentDatabaseFile();
    ~AgentDatabaseFile();
    AgentDatabaseFile(const AgentDatabaseFile &) = delete;
    AgentDatabaseFile &operator=(const AgentDatabaseFile &) = delete;

    bool ready() const { return m_ready; }
    TestDatabaseFolder &folder() { return *m_folder; }
    HostContext &context() { return m_folder->context(); }
    LogCapture &log() { return *m_log; }

    // Statements and queries on the side connection; rows joined by "|"
    // (NULL shown as "<null>").
    bool exec(const QStringList &statements);
    bool exec(const QString &statement) { return exec(QStringList{statement}); }
    QStringList rows(const QString &statement);
    // The first value of the first row, or "<none>".
    QString value(const QString &statement);
    QStringList tableNames();

    // Makes inserts and updates fail while the row's column holds the value.
    bool failWritesWhere(const QString &table, const QString &column, const QString &value);

    // Takes the host's agent connection away: every statement fails.
    void closeDatabase();

private:
    std::unique_ptr<TestDatabaseFolder> m_folder;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<SideConnection> m_side;
    bool m_ready = false;
};
