#pragma once
// A temporary user folder for database tests: a filled host context whose
// per-user configuration names the five database files in the folder, a
// connection pool in the context, and the host's main basic-info (and session)
// connection opened on the test's thread the way the openers do. The files are
// not created until a test asks for them.

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include "env/UserConfig.h"
#include "tests/support/TestHostContext.h"

class TestDatabaseFolder
{
public:
    TestDatabaseFolder();
    ~TestDatabaseFolder();
    TestDatabaseFolder(const TestDatabaseFolder &) = delete;
    TestDatabaseFolder &operator=(const TestDatabaseFolder &) = delete;

    HostContext &context() { return m_host.context(); }
    TestHostContext &host() { return m_host; }
    UserConfig &config() { return m_config; }
    // The temporary folder: the root the openers take, with the account's
    // user folder in it (root/<user id>), where they put the files.
    QString folder() const { return m_dir.path(); }
    QString userFolder() const;

    // The path the configuration names for a pool kind (0 to 4).
    QString path(int kind) const;
    // An empty file at path; true when it exists afterwards.
    static bool createFile(const QString &path);
    bool createFile(int kind) { return createFile(path(kind)); }

    // Opens the host's main connection of the basic-info (or session) file,
    // creating the file, and points the host context to it. A given path also
    // becomes the configuration's path of that kind.
    bool openBasicInfo(const QString &filePath = QString());
    bool openSession(const QString &filePath = QString());
    void closeBasicInfo();
    void closeSession();

    // Gives the context a new pool (the old one is freed) or none.
    void resetPool();
    void removePool();

private:
    bool openMain(QSqlDatabase &db, int kind, const QString &filePath);
    void closeMain(QSqlDatabase &db);

    QTemporaryDir m_dir;
    UserConfig m_config;
    TestHostContext m_host;
    QSqlDatabase m_basicInfo;
    QSqlDatabase m_session;
};

// A connection of the test's own to a file, for building and inspecting it;
// unregistered when it goes out of scope.
class SideConnection
{
public:
    explicit SideConnection(const QString &path);
    ~SideConnection();
    SideConnection(const SideConnection &) = delete;
    SideConnection &operator=(const SideConnection &) = delete;

    QSqlDatabase &db() { return m_db; }
    // Runs each statement; false (with a warning naming it) at the first failure.
    bool exec(const QStringList &statements);
    // The rows of a query, each row's values joined by "|" (NULL shown as "<null>").
    QStringList rows(const QString &statement);

private:
    QString m_name;
    QSqlDatabase m_db;
};
