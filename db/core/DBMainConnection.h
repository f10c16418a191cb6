#pragma once
// The process-wide main connection of one database file and its publication
// in the host context. An open on the file already open reuses it; an open on
// another file closes the old connection first and publishes the new one only
// once it is open, so the host never points to a closed connection. Each
// database class of the core keeps one, together with the path and file steps
// that the openers share.

#include <QSqlDatabase>
#include <QString>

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
