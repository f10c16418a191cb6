#pragma once
// One statement of a CipherSqlDriver connection. Rows are read with
// sqlite3_step as the query asks for them; a random-access query keeps the
// rows it has read so it can seek back, a forward-only query keeps only the
// current one. Placeholders are positional ("?"); Qt turns named ones into
// positional ones before the statement reaches this class.

#include <QPointer>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>
#include <QVector>

struct sqlite3_stmt;
class CipherSqlDriver;

class CipherSqlResult : public QSqlResult
{
public:
    explicit CipherSqlResult(const CipherSqlDriver *driver);
    ~CipherSqlResult() override;

    // Drops the statement; called by the driver before it closes the file.
    void finalize();

    // The Qt type of a declared column type, after SQLite's affinity rules.
    static QVariant::Type typeOfDeclaration(const QString &declaration);

protected:
    bool reset(const QString &query) override;
    bool prepare(const QString &query) override;
    bool exec() override;

    QVariant data(int field) override;
    bool isNull(int field) override;
    bool fetch(int index) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override;
    void detachFromResultSet() override;

private:
    CipherSqlDriver *cipherDriver() const;
    void clearRows();
    bool bindValues();
    bool bindOne(int position, const QVariant &value);
    // Reads the next row into the cache; false at the end or on an error
    // (lastError() then says which).
    bool step();
    QVector<QVariant> readRow() const;
    void dropAllButLastRow();
    const QVector<QVariant> *currentRow() const;

    QPointer<CipherSqlDriver> m_driver;
    sqlite3_stmt *m_stmt = nullptr;
    QSqlRecord m_record;
    QVector<QVector<QVariant>> m_rows;  // rows read so far, m_rows[0] is row m_firstCached
    int m_firstCached = 0;
    bool m_done = true;                 // no more rows to step
    int m_rowsAffected = -1;
};
