// DBBatch: a batch commits or rolls back as one, runs without a transaction
// when it wants none, and names the caller in the line of a refused begin or
// a failed commit, in the form its caller chose.

#include <QtTest>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

#include "db/core/DBBatch.h"
#include "db/core/DBStatement.h"
#include "env/LogLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// A file whose child rows need a parent row by the commit: a child without
// one fails the commit, not its insert.
class BatchFile
{
public:
    // A constructor cannot fail a test, so the outcome goes into m_ready and each test checks
    // ready() first. The && chain stops at the first step that fails.
    BatchFile()
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("batch"));
        m_db.setDatabaseName(m_dir.filePath(QStringLiteral("batch.db")));
        QSqlQuery query(m_db);
        m_ready = m_db.open() && query.exec(QStringLiteral("PRAGMA foreign_keys = ON"))
                  && query.exec(QStringLiteral("CREATE TABLE parent (id TEXT PRIMARY KEY)"))
                  && query.exec(QStringLiteral("CREATE TABLE child (id TEXT, parent TEXT REFERENCES parent(id) "
                                               "DEFERRABLE INITIALLY DEFERRED)"));
    }
    // The order is required: removeDatabase complains about a connection still in use while a
    // handle to it exists, so m_db is emptied first. The fixed name must be free again before the
    // next BatchFile, so only one can live at a time.
    ~BatchFile()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("batch"));
    }

    bool ready() const { return m_ready; }
    QSqlDatabase &db() { return m_db; }
    // Takes the connection as a parameter so that the tests can write through batch.db(). With an
    // unknown parent the insert still returns true, and the error appears at the commit.
    bool insertChild(QSqlDatabase &db, const QString &parent)
    {
        QSqlQuery query(db);
        return DBStatement::run(query, QStringLiteral("INSERT INTO child (id, parent) VALUES ('c', ?)"), {parent});
    }
    bool insertParent(QSqlDatabase &db, const QString &id)
    {
        QSqlQuery query(db);
        return DBStatement::run(query, QStringLiteral("INSERT INTO parent (id) VALUES (?)"), {id});
    }
    // Reads through the batch's own connection and would also see uncommitted rows, so the tests
    // call it after the batch has ended. It returns -1 when the query fails. The table name is
    // pasted in as it is and must be a plain identifier.
    int rows(const QString &table)
    {
        QSqlQuery query(m_db);
        return query.exec(QStringLiteral("SELECT count(*) FROM ") + table) && query.next() ? query.value(0).toInt()
                                                                                          : -1;
    }

private:
    // Declared before m_db and so destroyed after it: the folder is removed only once the
    // connection is gone.
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    bool m_ready = false;
};

} // namespace

class DBBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void commit_keepsEveryWrite();
    void endWithoutCommit_rollsBackEveryWrite();
    void unwanted_writesStandOneByOne();
    void failedCommit_isLoggedInTheCallersForm_data();
    void failedCommit_isLoggedInTheCallersForm();
    void refusedBegin_isLoggedAndTheBatchRunsWithoutOne();
};

void DBBatchTest::commit_keepsEveryWrite()
{
    BatchFile file;
    QVERIFY(file.ready());
    {
        DBBatch batch(file.db(), "test");
        QVERIFY(batch.inTransaction());
        QVERIFY(file.insertParent(batch.db(), QStringLiteral("p1")));
        QVERIFY(file.insertParent(batch.db(), QStringLiteral("p2")));
        QVERIFY(batch.commit());
        // After a successful commit the batch no longer holds a transaction, so its end has
        // nothing to roll back.
        QVERIFY(!batch.inTransaction());
    }
    QCOMPARE(file.rows(QStringLiteral("parent")), 2);
}

// Leaving the scope without calling commit is what triggers the rollback.
void DBBatchTest::endWithoutCommit_rollsBackEveryWrite()
{
    BatchFile file;
    QVERIFY(file.ready());
    {
        DBBatch batch(file.db(), DBStatement::Failure("test", "key", QStringLiteral("k")));
        QVERIFY(file.insertParent(batch.db(), QStringLiteral("p1")));
    }
    QCOMPARE(file.rows(QStringLiteral("parent")), 0);
    // The connection is left without a transaction: a new batch begins one.
    DBBatch again(file.db(), "test");
    // SQLite refuses to begin a transaction inside another, so true here means the first batch
    // really ended its own.
    QVERIFY(again.inTransaction());
}

// The third argument, false, asks for no transaction. SQLite then commits each statement by
// itself, and the row outlives a batch that was never committed.
void DBBatchTest::unwanted_writesStandOneByOne()
{
    BatchFile file;
    QVERIFY(file.ready());
    {
        DBBatch batch(file.db(), "test", false);
        QVERIFY(!batch.inTransaction());
        QVERIFY(file.insertParent(batch.db(), QStringLiteral("p1")));
        // Without a transaction nothing is rolled back.
    }
    QCOMPARE(file.rows(QStringLiteral("parent")), 1);
}

// The form number selects how the batch is built: 0 with the operation alone, 1 with a key and its
// value, 2 with the further text "batch". The line is the start of the log entry expected for it.
void DBBatchTest::failedCommit_isLoggedInTheCallersForm_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("line");
    QTest::newRow("operation") << 0 << QStringLiteral("DBTest::save() ERROR:commit failed:");
    QTest::newRow("module form with key") << 1 << QStringLiteral("DBTest::save() ERROR:FOREIGN KEY");
    // In this form the database's own error text follows ERROR: directly, without "commit failed".
    QTest::newRow("fixed texts") << 2 << QStringLiteral("DBTest::save(),ERROR:commit failed.count=3，数据库错误:");
}

void DBBatchTest::failedCommit_isLoggedInTheCallersForm()
{
    QFETCH(int, form);
    QFETCH(QString, line);
    TestHostContext host;
    // The capture uses the host's context, so host is declared first and outlives it.
    LogCapture log(&host.context());
    BatchFile file;
    QVERIFY(file.ready());
    {
        const char *operation = "DBTest::save()";
        // Each form calls the constructor with different arguments, so the batch is created
        // through a pointer.
        std::unique_ptr<DBBatch> batch;
        if (form == 0)
            batch.reset(new DBBatch(file.db(), operation));
        else if (form == 1)
            batch.reset(new DBBatch(file.db(), DBStatement::Failure(operation, "roomJid", QStringLiteral("r@x"))));
        else
            batch.reset(new DBBatch(file.db(), DBStatement::Failure(operation, "count", QStringLiteral("3"), "batch")));
        // p1 is valid on its own. It is there to show that a failing child takes the whole batch
        // with it.
        QVERIFY(file.insertParent(batch->db(), QStringLiteral("p1")));
        QVERIFY(file.insertChild(batch->db(), QStringLiteral("missing")));
        // SQLite keeps the transaction open when a deferred foreign key stops the commit, so the
        // batch has to roll back itself.
        QVERIFY(!batch->commit());
    }
    // The failed commit was rolled back: nothing of the batch stays, and
    // the connection takes a new transaction.
    QCOMPARE(file.rows(QStringLiteral("parent")), 0);
    QCOMPARE(file.rows(QStringLiteral("child")), 0);
    QVERIFY(file.db().transaction());
    QVERIFY(file.db().rollback());
    log.sync();
    QVERIFY2(log.contains(LogLine::Error, line), qPrintable(log.texts().join(QLatin1Char('\n'))));
    QVERIFY(log.contains(LogLine::Error, QStringLiteral("FOREIGN KEY constraint failed")));
    if (form == 1)
        QVERIFY(log.contains(LogLine::Error, QStringLiteral(" roomJid=r@x")));
    QCOMPARE(log.count(LogLine::Error, QStringLiteral("rollback failed")), 0);
}

// A transaction is already open on the connection, so the batch cannot begin its own. It logs
// this, reports inTransaction() as false and lets its writes join the open transaction.
void DBBatchTest::refusedBegin_isLoggedAndTheBatchRunsWithoutOne()
{
    TestHostContext host;
    LogCapture log(&host.context());
    BatchFile file;
    QVERIFY(file.ready());
    QVERIFY(file.db().transaction());
    {
        DBBatch batch(file.db(), DBStatement::Failure("DBTest::save()", "count", QStringLiteral("1"), "batch"));
        QVERIFY(!batch.inTransaction());
        QVERIFY(file.insertParent(batch.db(), QStringLiteral("p1")));
        // Not its transaction: the batch neither commits nor rolls back the open one.
        QVERIFY(batch.commit());
    }
    // This commit succeeds only if the batch left the outer transaction open. Had the batch rolled
    // it back, the row count below would be 0 instead of 1.
    QVERIFY(file.db().commit());
    QCOMPARE(file.rows(QStringLiteral("parent")), 1);
    log.sync();
    QVERIFY2(log.contains(LogLine::Error,
                          QStringLiteral("DBTest::save(),ERROR:begin transaction failed.count=1，数据库错误:")),
             qPrintable(log.texts().join(QLatin1Char('\n'))));
}

FRIENDMGR_TEST_MAIN(DBBatchTest)
#include "tst_dbbatch.moc"
