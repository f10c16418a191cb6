#pragma once
// The process-wide main connection of one database file and its publication
// in the host context, and the open every database class shares (openFile):
// an open on the file already open reuses it; an open on another file closes
// the old connection first and publishes the new one only once it is open, so
// the host never points to a closed connection. Each database class of the
// core keeps one and fills the open with its file name, tables and migrations.

#include <QSqlDatabase>
#include <QString>

#include <functional>

class HostContext;

class DBMainConnection
{
public:
    using HostGetter = QSqlDatabase *(HostContext::*)() const;
    using HostSetter = void (HostContext::*)(QSqlDatabase *);

    // namePrefix begins every connection name; poolKind is the pool's kind of
    // the file (-1: the file has none).
    DBMainConnection(const QString &namePrefix, HostGetter getter, HostSetter setter, int poolKind);
    DBMainConnection(const DBMainConnection &) = delete;
    DBMainConnection &operator=(const DBMainConnection &) = delete;

    // What a database class adds to the shared open of its file.
    struct FileSteps
    {
        explicit FileSteps(const char *caller)
            : caller(caller)
        {
        }

        // Names the opener in its log lines.
        const char *caller;
        // Runs before another file takes the place of the one open (or of none).
        std::function<void()> forgetOtherFile;
        // Runs on a file opened now, once the host points to it: the worker,
        // the tables and their migrations; created says whether the file was
        // made now. Its result is the open's (none: true).
        std::function<bool(bool created)> prepareOpened;
        // Runs when the file was open already; its result is the open's (none: true).
        std::function<bool()> prepareReused;
    };

    // The open of the file at path: without a host context nothing (false).
    // The file already open is reused; otherwise its folder and the file are
    // made when missing and the connection is opened and published. Either
    // way the user configuration names the path. False (logged) when the file
    // cannot be made or opened.
    bool openFile(const QString &path, const FileSteps &steps);

    // True when the host points to this connection and it is open on the path.
    bool isOpenOn(const QString &path) const;
    // True when the host points to an open connection of the file kind.
    bool isOpen() const;

    // Closes what is open, then opens a connection named prefix + "hh:mm:ss.zzz"
    // (made unique) on the path and publishes it. False without a host context
    // or when the open fails; the host then points to none.
    bool open(const QString &path, const QString &driver = QStringLiteral("QSQLITE"),
              const QString &password = QString(), const QString &options = QString());
    // Closes the host's connection of this kind and this one, clears the
    // host's pointer and unregisters this connection.
    void close();

    // The host's connection when the calling thread opened it; on any other
    // thread that thread's pooled connection of the kind (a connection serves
    // only its own thread). Invalid while the host points to none.
    QSqlDatabase readDB() const;

    // The folder for a user's databases: folderName under root (the files
    // root when root is empty). Empty, and logged, when the name is empty or
    // would leave the root (separators, "..", control characters).
    static QString userFolder(const QString &root, const QString &folderName, const char *caller);
    // The file fileName in that folder, as an absolute path; empty (logged) when the folder is refused.
    static QString userFilePath(const QString &root, const QString &folderName, const QString &fileName,
                                const char *caller);
    // Creates the folder of path and an empty file at path when missing.
    // False when the file does not exist afterwards; *created says whether
    // it was made now.
    static bool ensureFile(const QString &path, bool *created);
    // The host's per-user configuration names this file for the pool kind.
    static void publishPath(int poolKind, const QString &path);

private:
    QSqlDatabase *published() const;

    QString m_namePrefix;
    HostGetter m_getter;
    HostSetter m_setter;
    int m_poolKind;
    QSqlDatabase m_db;
};
