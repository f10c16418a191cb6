#pragma once
// A Qt SQL driver over SQLCipher: every file it opens is encrypted with the
// password given to QSqlDatabase::setPassword. An empty password, a wrong
// password or a plain SQLite file fail the open; nothing is ever read or
// written unencrypted. Connect options: "QSQLITE_BUSY_TIMEOUT=<ms>" (5000 by
// default) and "QSQLITE_OPEN_READONLY"; any other option fails the open, and
// so does "QSQLITE_REMOVE_KEY", which would leave the file decrypted.
// Like every Qt SQL connection, one is used on the thread that opened it.

#include <QList>
#include <QSqlDriver>
#include <QSqlError>

struct sqlite3;
class CipherSqlResult;

class CipherSqlDriver : public QSqlDriver
{
    Q_OBJECT

public:
    explicit CipherSqlDriver(QObject *parent = nullptr);
    ~CipherSqlDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host, int port,
              const QString &connOpts) override;
    void close() override;
    QSqlResult *createResult() const override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;

    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString &tableName) const override;
    QSqlIndex primaryIndex(const QString &tableName) const override;

    // Double quotes around the name, inner double quotes doubled; a name
    // already in double quotes is kept. Dots are part of the name.
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    bool isIdentifierEscaped(const QString &identifier, IdentifierType type) const override;

    // The connection handle, for the results of this driver.
    sqlite3 *connection() const { return m_db; }

    // A QSqlError for the connection's latest failure.
    QSqlError makeError(const QString &driverText, QSqlError::ErrorType type) const;

private:
    friend class CipherSqlResult;

    void addResult(CipherSqlResult *result) const;
    void removeResult(CipherSqlResult *result) const;
    bool execSimple(const char *statement, const QString &failureText, QSqlError::ErrorType type);
    bool failOpen(const QString &driverText, const QString &databaseText = QString(), int code = -1);
    QString quotedTableName(const QString &tableName) const;

    sqlite3 *m_db = nullptr;
    mutable QList<CipherSqlResult *> m_results;
};
