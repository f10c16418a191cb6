#pragma once
// The tables and columns of one database file for its schema upkeep: read once
// when the file is opened, so that the checks of an older file need no query
// each, and kept exact while the upkeep creates and alters tables. The openers
// of the message, agent, session, Duu and user-account databases use it.
// Names compare whole and, as in SQLite, without regard to ASCII case.

#include <QMap>
#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class DBSchemaCache
{
public:
    // Forgets what it held, then reads every table of the file with its columns.
    void load(const QSqlDatabase &db);
    // Forgets everything; the checks ask the file again.
    void clear();
    bool isLoaded() const;

    // Loaded: answered from what was read (and refreshed); else from the file.
    bool tableExists(const QSqlDatabase &db, const QString &table) const;
    bool columnExists(const QSqlDatabase &db, const QString &table, const QString &column) const;
    // Reads one table's columns again after a CREATE or ALTER (when loaded).
    void refresh(const QSqlDatabase &db, const QString &table);

    // Straight from the file.
    static bool fileTableExists(const QSqlDatabase &db, const QString &table);
    static bool fileColumnExists(const QSqlDatabase &db, const QString &table, const QString &column);
    static QStringList fileColumns(const QSqlDatabase &db, const QString &table);
    // The index named table + suffix on that table.
    static bool indexExists(const QSqlDatabase &db, const QString &table, const QString &indexSuffix);

private:
    mutable QMutex m_lock;
    bool m_loaded = false;
    QMap<QString, QStringList> m_columns;   // lower-case names
};
