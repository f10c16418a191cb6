// The basic-info connection getters, the write probe, the schema cache and the
// table, column and index checks.

#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <memory>

#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Counts through a connection of its own to the file at path, so it sees only what other
// connections have committed. A statement that gives no row yields -1, which keeps a failed query
// apart from a true count of 0.
int countRows(const QString &path, const QString &statement)
{
    SideConnection side(path);
    const QStringList rows = side.rows(statement);
    return rows.isEmpty() ? -1 : rows.first().toInt();
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name. Each test builds its own TestDatabaseFolder, so no test
// relies on files left by another.
class TestDB : public QObject
{
    Q_OBJECT

private slots:
    void getReadDB_withoutHostConnection_isInvalid();
    void getReadDB_onTheOpeningThread_isTheMainConnection();
    void getReadDB_onAnotherThread_isThatThreadsOwnConnection();
    void getWriteDB_isThePooledConnection();
    void probeWrite_data();
    void probeWrite();
    void loadTableSchemas_forgetsTheEarlierFile();
    void checks_withoutLoadedSchemas_askTheFile();
    void columnExists_matchesWholeNames_data();
    void columnExists_matchesWholeNames();
    void indexExists_matchesTheWholeIndexName();
    void replaceColumnText_bindsTheTextsAndQuotesTheNames();
};

// The folder exists but openBasicInfo is not called, so there is no host connection to hand out.
// The getter must then return an invalid connection, and the three checks must answer false.
void TestDB::getReadDB_withoutHostConnection_isInvalid()
{
    TestDatabaseFolder folder;
    const QSqlDatabase db = DB::getReadDB();
    QVERIFY(!db.isValid());
    QSqlQuery query(db);
    // QSqlQuery falls back to the application's default connection when it is given an invalid
    // one. The failing exec therefore also shows that no default connection steps in.
    QVERIFY(!query.exec(QStringLiteral("SELECT 1")));

    QVERIFY(!tableExists(QStringLiteral("loginInfo")));
    QVERIFY(!columnExists(QStringLiteral("loginInfo"), QStringLiteral("DeviceNo")));
    QVERIFY(!indexExists(QStringLiteral("mucrecord"), QStringLiteral("_index_roomJid")));
}

void TestDB::getReadDB_onTheOpeningThread_isTheMainConnection()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.openBasicInfo());
    // QSqlDatabase is a handle, so two handles are compared by connection name: the same name
    // means the same registered connection.
    QCOMPARE(DB::getReadDB().connectionName(), folder.context().basicInfoDatabase()->connectionName());
}

// A Qt SQL connection may be used only on the thread that created it, so a reader on another
// thread must get a different connection to the same file. The worker copies its findings into
// locals, because a QVERIFY inside the lambda would return from the lambda and not from the test.
void TestDB::getReadDB_onAnotherThread_isThatThreadsOwnConnection()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.openBasicInfo());
    const QString mainName = folder.context().basicInfoDatabase()->connectionName();

    QString readName;
    QString poolName;
    QString readFile;
    bool queried = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        QSqlDatabase read = DB::getReadDB();
        readName = read.connectionName();
        readFile = read.databaseName();
        poolName = DBConnectPool::connectionName(DBConnectPool::BasicInfoKind);
        QSqlQuery query(read);
        queried = query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next();
    }));
    thread->start();
    // Once wait returns true the worker has ended, so the locals it wrote through references can
    // be read without a lock.
    QVERIFY(thread->wait(10000));

    QVERIFY(readName != mainName);
    QVERIFY(readName.startsWith(poolName));
    // The worker's connection has another name but must still point at the basic-info file.
    QCOMPARE(readFile, folder.path(DBConnectPool::BasicInfoKind));
    QVERIFY(queried);
}

// Even on the thread that opened the database, writes go through the pool's connection and not the
// main one. This differs from getReadDB, which returns the main connection there.
void TestDB::getWriteDB_isThePooledConnection()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.openBasicInfo());
    const QSqlDatabase db = DB::getWriteDB();
    QVERIFY(db.isOpen());
    QVERIFY(db.connectionName().startsWith(DBConnectPool::connectionName(DBConnectPool::BasicInfoKind)));
    QVERIFY(db.connectionName() != folder.context().basicInfoDatabase()->connectionName());
}

// The setup statements run before the database is opened. A probeRowsAfter of 0 or more is the
// number of 'checkid' rows the file must hold after the probe, and -1 skips that count.
void TestDB::probeWrite_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("withPool");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("probeRowsAfter");

    const QString table = QStringLiteral("CREATE TABLE latestfriendnew (jid VARCHAR(100) primary key, displayname VARCHAR(100))");
    QTest::newRow("writable file") << QStringList{table} << false << true << true << 0;
    // With 'checkid' already present, inserting it again breaks the primary key. The probe must
    // still report a writable file, and the old row must be gone afterwards, hence true and 0.
    QTest::newRow("row left by an earlier run")
        << QStringList{table, QStringLiteral("INSERT INTO latestfriendnew (jid) VALUES ('checkid')")} << false << true
        << true << 0;
    // The key is taken and the row cannot be removed: the file still takes writes.
    QTest::newRow("probe row that cannot be removed")
        << QStringList{table, QStringLiteral("INSERT INTO latestfriendnew (jid) VALUES ('checkid')"),
                       QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON latestfriendnew "
                                      "BEGIN SELECT RAISE(ABORT, 'kept'); END")}
        << false << true << true << 1;
    // Without the table the probe has nowhere to write and must answer false. There is nothing to
    // count either, hence -1.
    QTest::newRow("no table") << QStringList{} << false << true << false << -1;
    QTest::newRow("read-only connection") << QStringList{table} << true << true << false << 0;
    QTest::newRow("no pool") << QStringList{table} << false << false << false << 0;
}

// The order matters: the tables are made first, then the database is opened, then the connection
// is made read-only or the pool is taken away, and only then does the probe run.
void TestDB::probeWrite()
{
    QFETCH(QStringList, setup);
    QFETCH(bool, readOnly);
    QFETCH(bool, withPool);
    QFETCH(bool, expected);
    QFETCH(int, probeRowsAfter);

    TestDatabaseFolder folder;
    const QString path = folder.path(DBConnectPool::BasicInfoKind);
    QVERIFY(folder.createFile(path));
    {
        SideConnection side(path);
        QVERIFY(side.exec(setup));
    }
    QVERIFY(folder.openBasicInfo());
    if (readOnly) {
        // query_only belongs to one connection and not to the file. It has to be set on the write
        // connection the probe will use, and it leaves the side connection in countRows
        // unaffected.
        QSqlQuery query(DB::getWriteDB());
        QVERIFY(query.exec(QStringLiteral("PRAGMA query_only = 1")));
    }
    if (!withPool)
        folder.removePool();

    QCOMPARE(DB::probeWrite(), expected);
    if (probeRowsAfter >= 0)
        QCOMPARE(countRows(path, QStringLiteral("SELECT count(*) FROM latestfriendnew WHERE jid = 'checkid'")),
                 probeRowsAfter);
    // No transaction is left open on the thread's connection.
    if (withPool && !readOnly && probeRowsAfter >= 0) {
        // If the probe had left a transaction open, this insert would join it and stay
        // uncommitted. The separate connection in countRows would then find 0 rows instead of 1.
        // The three rows with a pool, a writable connection and a table get here.
        QSqlQuery insert(DB::getWriteDB());
        QVERIFY2(insert.exec(QStringLiteral("INSERT INTO latestfriendnew (jid) VALUES ('after')")),
                 qPrintable(insert.lastError().text()));
        QCOMPARE(countRows(path, QStringLiteral("SELECT count(*) FROM latestfriendnew WHERE jid = 'after'")), 1);
    }
}

// Both files have a table named shared, but only the first has its extra column and the table
// onlyInFirst. Loading the second file must replace what was loaded before: a merge would keep
// onlyInFirst and shared.extra alive.
void TestDB::loadTableSchemas_forgetsTheEarlierFile()
{
    TestDatabaseFolder folder;
    const QString first = folder.folder() + QStringLiteral("/first.db");
    const QString second = folder.folder() + QStringLiteral("/second.db");
    QVERIFY(TestDatabaseFolder::createFile(first));
    QVERIFY(TestDatabaseFolder::createFile(second));
    {
        SideConnection a(first);
        QVERIFY(a.exec({QStringLiteral("CREATE TABLE onlyInFirst (a INT, extra INT)"),
                        QStringLiteral("CREATE TABLE shared (a INT, extra INT)")}));
        SideConnection b(second);
        QVERIFY(b.exec({QStringLiteral("CREATE TABLE shared (a INT)")}));
    }

    QVERIFY(folder.openBasicInfo(first));
    DB::loadTableSchemas();
    QVERIFY(tableExists(QStringLiteral("onlyInFirst")));
    QVERIFY(columnExists(QStringLiteral("shared"), QStringLiteral("extra")));

    QVERIFY(folder.openBasicInfo(second));
    DB::loadTableSchemas();
    QVERIFY(!tableExists(QStringLiteral("onlyInFirst")));
    QVERIFY(tableExists(QStringLiteral("shared")));
    // This is the column-level half of the test: the table is known in both files, so only a fully
    // replaced column list gives false here.
    QVERIFY(!columnExists(QStringLiteral("shared"), QStringLiteral("extra")));
    QVERIFY(columnExists(QStringLiteral("shared"), QStringLiteral("a")));

    // A file without tables leaves nothing behind either.
    const QString empty = folder.folder() + QStringLiteral("/empty.db");
    QVERIFY(folder.openBasicInfo(empty));
    DB::loadTableSchemas();
    QVERIFY(!tableExists(QStringLiteral("shared")));
    // Drops the loaded schemas, so the tests that follow do not start with answers from this one.
    DB::clearTableSchemas();
}

// The checks have two sources. While schemas are loaded they answer from those alone, and after
// clearTableSchemas they query the file. The table later is made after the load, so it is
// invisible at first and found once the schemas are cleared.
void TestDB::checks_withoutLoadedSchemas_askTheFile()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.openBasicInfo());
    // Copying the QSqlDatabase copies a handle, so the statements below run on the main connection
    // itself.
    QSqlDatabase main = *folder.context().basicInfoDatabase();
    QSqlQuery query(main);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE before (a INT)")));

    DB::loadTableSchemas();
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE later (a INT)")));
    // Loaded schemas answer alone.
    QVERIFY(tableExists(QStringLiteral("before")));
    QVERIFY(!tableExists(QStringLiteral("later")));

    DB::clearTableSchemas();
    QVERIFY(tableExists(QStringLiteral("later")));
    // SQLite compares table names without regard to letter case, and the check must do the same.
    QVERIFY(tableExists(QStringLiteral("LATER")));
    QVERIFY(columnExists(QStringLiteral("later"), QStringLiteral("a")));
    QVERIFY(!tableExists(QStringLiteral("missing")));
    // Pasted between quotes into a condition, this text would make it true for every row. The
    // false answer shows that it is compared as one whole name.
    QVERIFY(!tableExists(QStringLiteral("later' OR '1'='1")));
}

// Runs the same seven cases against both sources, giving fourteen rows whose tags start with
// "file: " or "loaded: ". Both sources must agree on every case.
void TestDB::columnExists_matchesWholeNames_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("expected");

    for (const bool loaded : {false, true}) {
        const QByteArray form = loaded ? "loaded: " : "file: ";
        QTest::newRow((form + "whole name").constData()) << loaded << "mucrecord" << "roomRemarksPY" << true;
        QTest::newRow((form + "other letter case").constData()) << loaded << "mucrecord" << "ROOMREMARKSpy" << true;
        // roomRemarks is the start of roomRemarksPY, so a search for the text inside the CREATE
        // TABLE statement would wrongly find it. The two rows after this one catch the same
        // mistake with the table's name and a column's type.
        QTest::newRow((form + "inside a longer name").constData()) << loaded << "mucrecord" << "roomRemarks" << false;
        QTest::newRow((form + "inside the table name").constData()) << loaded << "mucrecord" << "muc" << false;
        QTest::newRow((form + "inside a declaration").constData()) << loaded << "mucrecord" << "VARCHAR" << false;
        // As a LIKE pattern, room% would match both roomJid and roomRemarksPY. It must count as a
        // literal name, which the table does not have.
        QTest::newRow((form + "pattern characters").constData()) << loaded << "mucrecord" << "room%" << false;
        QTest::newRow((form + "missing table").constData()) << loaded << "nosuchtable" << "roomRemarksPY" << false;
    }
}

void TestDB::columnExists_matchesWholeNames()
{
    QFETCH(bool, loaded);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(bool, expected);

    TestDatabaseFolder folder;
    QVERIFY(folder.openBasicInfo());
    QSqlQuery query(*folder.context().basicInfoDatabase());
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE mucrecord (roomJid VARCHAR(100), roomRemarksPY VARCHAR(100))")));
    // The load comes after CREATE TABLE, since a load made earlier would not know mucrecord. The
    // other branch clears the schemas so that the file is asked.
    if (loaded)
        DB::loadTableSchemas();
    else
        DB::clearTableSchemas();

    QCOMPARE(columnExists(table, column), expected);
    DB::clearTableSchemas();
}

// The second argument is a suffix: the index looked for is the table name followed by it, so
// mucrecord and _index_roomJid give mucrecord_index_roomJid.
void TestDB::indexExists_matchesTheWholeIndexName()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.openBasicInfo());
    QSqlQuery query(*folder.context().basicInfoDatabase());
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE mucrecord (roomJid VARCHAR(100))")));
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE other (roomJid VARCHAR(100))")));
    QVERIFY(query.exec(QStringLiteral("CREATE INDEX mucrecord_index_roomJid on mucrecord(roomJid)")));

    QVERIFY(indexExists(QStringLiteral("mucrecord"), QStringLiteral("_index_roomJid")));
    // mucrecord_index_room is only the beginning of the real index name and must not match.
    QVERIFY(!indexExists(QStringLiteral("mucrecord"), QStringLiteral("_index_room")));
    // The table other has a roomJid column too, but the name built here is other_index_roomJid,
    // which no index has.
    QVERIFY(!indexExists(QStringLiteral("other"), QStringLiteral("_index_roomJid")));
    QVERIFY(!indexExists(QStringLiteral("mucrecord"), QStringLiteral("_index_roomJid' OR '1'='1")));
}

// The table name contains a double quote, the column name a space and the searched text a single
// quote. Each of them would break a statement that was put together without quoting or binding.
void TestDB::replaceColumnText_bindsTheTextsAndQuotesTheNames()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.openBasicInfo());
    QSqlDatabase main = *folder.context().basicInfoDatabase();
    QSqlQuery query(main);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE \"odd\"\"name\" (\"a col\" TEXT, other TEXT)")));
    // Doubled quotes stand for one, so the stored text is path/it's/x it's. Replacing it's with
    // new must change both places, giving path/new/x new, while the column other keeps its it's.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO \"odd\"\"name\" VALUES ('path/it''s/x it''s', 'it''s')")));

    QVERIFY(DB::replaceColumnText(main, QStringLiteral("odd\"name"), QStringLiteral("a col"), QStringLiteral("it's"),
                                  QStringLiteral("new")));
    SideConnection side(folder.path(DBConnectPool::BasicInfoKind));
    QCOMPARE(side.rows(QStringLiteral("SELECT \"a col\", other FROM \"odd\"\"name\"")),
             QStringList{"path/new/x new|it's"});

    // A column the table does not have must make the call return false.
    QVERIFY(!DB::replaceColumnText(main, QStringLiteral("odd\"name"), QStringLiteral("missing"), QStringLiteral("a"),
                                   QStringLiteral("b")));
}

// The .moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
FRIENDMGR_TEST_MAIN(TestDB)
#include "tst_db.moc"
