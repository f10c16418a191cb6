/*
 * Exercises the SQLCipher driver through Qt's SQL classes, from encryption on disk and refused
 * opens to binding, reading, errors, transactions, schema queries, closing and threads.
 * initTestCase() makes the driver available first, and init() then gives every test an empty
 * temporary folder. Tests open files there through Connection, work on them with run(), scalar()
 * and notesOf(), and look past the driver at the raw file with fileBytes(). The plain QSQLITE
 * driver serves as the counterpart that must fail on encrypted files and can create unencrypted
 * ones.
 */
#include "platform/SqlCipherDriver.h"
#include "tests/support/TestEnvironment.h"

#include <QAtomicInt>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include <sqlite3.h>

namespace {
// The key holds non-ASCII characters, so writing and reopening a file also covers how the driver
// converts the password from a QString.
const QString kKey = QStringLiteral("k3y-\u5bc6\u94a5");
// Pure ASCII, so in an unencrypted database these exact bytes would appear in the file. The raw
// searches for it depend on that.
const QByteArray kSentinel = "sentinel-text-0123456789";

// One named connection, closed and removed when the object goes.
class Connection
{
public:
    // A failed open is only recorded, not asserted, so that tests of refused opens can still read
    // lastError() through db(). The generated name is unique, which lets several objects be alive
    // at once, even in different threads.
    Connection(const QString &driver, const QString &path, const QString &password = QString(),
               const QString &options = QString())
        : m_name(QStringLiteral("conn-%1").arg(nextId()))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_name);
        db.setDatabaseName(path);
        db.setPassword(password);
        db.setConnectOptions(options);
        // Path, password and options must all be set before this call, because they have no effect
        // on a connection that is already open.
        m_opened = db.open();
    }
    ~Connection()
    {
        {
            // The inner block ends this handle before removeDatabase() runs; Qt warns that the
            // connection is still in use while a copy of it exists. Passing false keeps database()
            // from reopening a connection that is closed or was refused.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would share the name, and two destructors would then remove the same connection.
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool opened() const { return m_opened; }
    // Looks the connection up by name and does not try to open it, so this also works after a
    // refused open. Handles and queries taken from here should normally go before the Connection
    // does.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    QString name() const { return m_name; }

private:
    static int nextId()
    {
        // Atomic because twoThreads_ownConnectionsToOneFile() builds Connections in two threads.
        // Relaxed order is enough, since only the uniqueness of the number matters.
        static QAtomicInt counter;
        return counter.fetchAndAddRelaxed(1);
    }

    QString m_name;
    // Holds the result of the open in the constructor. Closing or reopening through db() does not
    // change it.
    bool m_opened = false;
};

// Prepares and executes one statement, binding the values to the placeholders in list order.
// Failure gives a warning and false instead of ending the test, so callers wrap the call in
// QVERIFY. The query is local, so its statement is gone on return and cannot hold a lock on the
// file.
bool run(const QSqlDatabase &db, const QString &sql, const QVariantList &values = QVariantList())
{
    QSqlQuery query(db);
    if (!query.prepare(sql)) {
        qWarning() << "prepare failed:" << sql << query.lastError().text();
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning() << "exec failed:" << sql << query.lastError().text();
        return false;
    }
    return true;
}

// Gives the first column of the first row. A failed statement and an empty result both give an
// invalid QVariant, so toInt() on the result reads as 0 in either case.
QVariant scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

// A file that cannot be opened gives an empty array, just like an empty file. Tests that need to
// know the difference check the size or QFile::exists() as well.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An encrypted file with a table "notes" of three rows, one holding the sentinel.
bool writeEncryptedNotes(const QString &path, const QString &key = kKey)
{
    // The connection is closed before the function returns, so callers can read the raw file or
    // open it with another driver straight away. The && chain stops at the first step that fails.
    Connection c(SqlCipherDriver::driverName(), path, key);
    return c.opened() && run(c.db(), QStringLiteral("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)"))
        && run(c.db(), QStringLiteral("INSERT INTO notes(body) VALUES(?)"), {QString::fromLatin1(kSentinel)})
        && run(c.db(), QStringLiteral("INSERT INTO notes(body) VALUES(?)"), {QStringLiteral("\u7b2c\u4e8c")})
        && run(c.db(), QStringLiteral("INSERT INTO notes(body) VALUES(?)"), {QStringLiteral("third")});
}

// An error comes back as a one-element list with its text, so a QCOMPARE against kNotes fails and
// shows the reason instead of just an empty list.
QStringList notesOf(const QSqlDatabase &db)
{
    QStringList bodies;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT body FROM notes ORDER BY id")))
        return {QStringLiteral("<error: %1>").arg(query.lastError().text())};
    while (query.next())
        bodies << query.value(0).toString();
    return bodies;
}

// Must stay in step with the inserts in writeEncryptedNotes(). The ids ascend in insertion order,
// so notesOf() returns the rows in this order.
const QStringList kNotes = {QString::fromLatin1(kSentinel), QStringLiteral("\u7b2c\u4e8c"), QStringLiteral("third")};

enum class BadOpen { WrongKey, EmptyKeyOnEncryptedFile, EmptyKeyOnNewFile, PlainFile };
}
// Lets QTest keep the enum in a data column and QFETCH read it back. The macro specialises a
// global template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(BadOpen)

class TestSqlCipherDriver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void writtenFile_isEncryptedAndReadsBackWithTheKey();
    void writtenFile_unreadableBySqliteTool();
    void open_refusesWhatItCannotDecrypt_data();
    void open_refusesWhatItCannotDecrypt();
    void open_connectOptions_data();
    void open_connectOptions();
    void open_readOnlyRefusesWrites();

    void bind_everyTypeRoundTrips_data();
    void bind_everyTypeRoundTrips();
    void bind_namedPlaceholdersInAnyOrderAndRepeated();
    void bind_countMismatchFails();

    void read_randomAccess();
    void read_forwardOnly();
    void read_emptyResult();
    void read_finishedSelectReleasesTheFile();
    void exec_lastInsertIdAndRowsAffected();
    void exec_errorsCarryTheSqliteMessageAndCode_data();
    void exec_errorsCarryTheSqliteMessageAndCode();
    void exec_refusesMultipleStatements();

    void transaction_rollbackLeavesNothing();
    void transaction_commitKeepsAndMisuseFails();

    void schema_tablesRecordAndPrimaryIndex();
    void close_withLiveQueries();

    void bothDrivers_inOneProcess();
    void twoThreads_ownConnectionsToOneFile();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Held by pointer because a QTemporaryDir cannot be assigned, while init() needs a new one for
    // every test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSqlCipherDriver::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip all the tests, which would otherwise fail one
    // by one for lack of the driver. The message shows the folder in question.
    QVERIFY2(SqlCipherDriver::ensureAvailable(), qPrintable(SqlCipherDriver::pluginFolder()));
    QVERIFY(QSqlDatabase::drivers().contains(QStringLiteral("SQLITECIPHER")));
    QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
}

void TestSqlCipherDriver::init()
{
    // Replacing the previous object deletes its folder with all files. Qt Test calls init() for
    // each data row too, so every row starts empty and can reuse a name such as notes.db.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestSqlCipherDriver::writtenFile_isEncryptedAndReadsBackWithTheKey()
{
    const QString file = path(QStringLiteral("notes.db"));
    QVERIFY(writeEncryptedNotes(file));

    const QByteArray bytes = fileBytes(file);
    // The checks below look for things that must be absent, and an empty array would pass them
    // all. The minimum size makes sure there is real content to search.
    QVERIFY(bytes.size() >= 1024);
    QVERIFY2(!bytes.startsWith("SQLite format 3"), "the file has a plain SQLite header");
    QVERIFY2(!bytes.contains(kSentinel), "row text is readable in the file");
    QVERIFY(!bytes.contains("CREATE TABLE"));

    {
        // SQLite reads the file header only when it first needs the content, so the refusal is
        // expected from the query and not from opening. Code 26 is SQLITE_NOTADB.
        Connection plain(QStringLiteral("QSQLITE"), file);
        QSqlQuery query(plain.db());
        QVERIFY(!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")));
        QCOMPARE(query.lastError().nativeErrorCode(), QStringLiteral("26"));
        QVERIFY(plain.db().tables().isEmpty());
    }

    // The same file must then open with the key, which shows that the plain attempt failed because
    // of the encryption and not because of damage.
    Connection keyed(SqlCipherDriver::driverName(), file, kKey);
    QVERIFY2(keyed.opened(), qPrintable(keyed.db().lastError().text()));
    QCOMPARE(notesOf(keyed.db()), kNotes);
}

// Repeats the check with a separate program in its own process, so neither Qt nor a library loaded
// here can influence the result. Machines without the tool skip the test.
void TestSqlCipherDriver::writtenFile_unreadableBySqliteTool()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (tool.isEmpty())
        QSKIP("the sqlite3 command-line tool is not installed");
    const QString file = path(QStringLiteral("notes.db"));
    QVERIFY(writeEncryptedNotes(file));

    QProcess process;
    // The arguments go to the tool as a list without a shell, so the path and the SQL need no
    // quoting. With -batch and a statement given, the tool does not wait for input.
    process.start(tool, {QStringLiteral("-batch"), file, QStringLiteral("SELECT body FROM notes;")});
    QVERIFY(process.waitForFinished(30000));
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(process.exitCode() != 0, out.constData());
    QVERIFY2(err.contains("not a database"), err.constData());
    // Searched as well because a tool could print rows before it stops with an error.
    QVERIFY(!out.contains(kSentinel));
}

void TestSqlCipherDriver::open_refusesWhatItCannotDecrypt_data()
{
    // expectedText is only a fragment of the message, which leaves the rest of the wording free to
    // change.
    QTest::addColumn<BadOpen>("kind");
    QTest::addColumn<QString>("expectedText");
    QTest::newRow("wrong key") << BadOpen::WrongKey << QStringLiteral("not a database");
    QTest::newRow("empty key, encrypted file") << BadOpen::EmptyKeyOnEncryptedFile << QStringLiteral("without a password");
    QTest::newRow("empty key, new file") << BadOpen::EmptyKeyOnNewFile << QStringLiteral("without a password");
    QTest::newRow("plain SQLite file") << BadOpen::PlainFile << QStringLiteral("not a database");
}

void TestSqlCipherDriver::open_refusesWhatItCannotDecrypt()
{
    QFETCH(BadOpen, kind);
    QFETCH(QString, expectedText);

    const QString file = path(QStringLiteral("target.db"));
    // Used as it stands for the wrong-key and plain-file rows. The two empty-key rows clear it,
    // since an empty password has to be refused whether or not the file exists.
    QString key = QStringLiteral("some other key");
    switch (kind) {
    case BadOpen::WrongKey:
        QVERIFY(writeEncryptedNotes(file));
        break;
    case BadOpen::EmptyKeyOnEncryptedFile:
        QVERIFY(writeEncryptedNotes(file));
        key.clear();
        break;
    case BadOpen::EmptyKeyOnNewFile:
        key.clear();
        break;
    // The braces give the connection a scope of its own. It is closed on leaving the case, so the
    // plain file is complete and unlocked before the snapshot and the keyed attempt.
    case BadOpen::PlainFile: {
        Connection plain(QStringLiteral("QSQLITE"), file);
        QVERIFY(plain.opened());
        QVERIFY(run(plain.db(), QStringLiteral("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)")));
        QVERIFY(run(plain.db(), QStringLiteral("INSERT INTO notes(body) VALUES('plain')")));
        break;
    }
    }
    // Snapshot for the comparison after the refused open. For the new-file row there is no file
    // yet, so this is empty.
    const QByteArray before = fileBytes(file);

    {
        Connection c(SqlCipherDriver::driverName(), file, key);
        QVERIFY(!c.opened());
        QVERIFY(!c.db().isOpen());
        QVERIFY(c.db().isOpenError());
        const QSqlError error = c.db().lastError();
        QCOMPARE(error.type(), QSqlError::ConnectionError);
        QVERIFY2(error.text().contains(expectedText), qPrintable(error.text()));
        // Both rows pass a key that does not fit the content, which SQLite reports as 26,
        // SQLITE_NOTADB. The empty-key rows are checked by message only.
        if (kind == BadOpen::WrongKey || kind == BadOpen::PlainFile)
            QCOMPARE(error.nativeErrorCode(), QStringLiteral("26"));
        QVERIFY(!error.text().contains(kKey));

        QSqlQuery query(c.db());
        // Must come before the call that triggers the warning. Qt Test also fails the test if the
        // announced warning never appears, so this line is a check in itself.
        QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::exec: database not open");
        QVERIFY(!query.exec(QStringLiteral("SELECT body FROM notes")));
    }

    // Nothing was created, changed or decrypted.
    QCOMPARE(QFile::exists(file), kind != BadOpen::EmptyKeyOnNewFile);
    QCOMPARE(fileBytes(file), before);
    // Only these two rows start from an encrypted file. Opening it with the right key shows that
    // the refused attempt left it usable.
    if (kind == BadOpen::WrongKey || kind == BadOpen::EmptyKeyOnEncryptedFile) {
        Connection keyed(SqlCipherDriver::driverName(), file, kKey);
        QVERIFY(keyed.opened());
        QCOMPARE(notesOf(keyed.db()), kNotes);
    }
}

void TestSqlCipherDriver::open_connectOptions_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("expectedText");
    // Rows that open carry an empty expectedText, because the test reads that column only for
    // refused options.
    QTest::newRow("none") << QString() << true << QString();
    QTest::newRow("busy time-out") << QStringLiteral("QSQLITE_BUSY_TIMEOUT=250") << true << QString();
    // Blanks around the name, the value and the separator have to be accepted, and so does the
    // empty piece after the last semicolon.
    QTest::newRow("busy time-out and blanks") << QStringLiteral(" QSQLITE_BUSY_TIMEOUT = 0 ; ") << true << QString();
    QTest::newRow("remove key") << QStringLiteral("QSQLITE_REMOVE_KEY") << false << QStringLiteral("QSQLITE_REMOVE_KEY");
    // Here the refused option follows a valid one, so a driver that looked only at the first
    // option would fail this row.
    QTest::newRow("remove key after another") << QStringLiteral("QSQLITE_BUSY_TIMEOUT=10;QSQLITE_REMOVE_KEY") << false
                                              << QStringLiteral("QSQLITE_REMOVE_KEY");
    QTest::newRow("unknown option") << QStringLiteral("QSQLITE_ENABLE_SHARED_CACHE") << false
                                    << QStringLiteral("Unknown connect option");
    QTest::newRow("bad time-out") << QStringLiteral("QSQLITE_BUSY_TIMEOUT=soon") << false
                                  << QStringLiteral("Invalid busy time-out");
    QTest::newRow("time-out without value") << QStringLiteral("QSQLITE_BUSY_TIMEOUT") << false
                                            << QStringLiteral("Invalid busy time-out");
}

void TestSqlCipherDriver::open_connectOptions()
{
    QFETCH(QString, options);
    QFETCH(bool, opens);
    QFETCH(QString, expectedText);

    const QString file = path(QStringLiteral("notes.db"));
    QVERIFY(writeEncryptedNotes(file));
    const QByteArray before = fileBytes(file);
    {
        Connection c(SqlCipherDriver::driverName(), file, kKey, options);
        QCOMPARE(c.opened(), opens);
        if (opens) {
            QCOMPARE(notesOf(c.db()), kNotes);
        } else {
            // The message must name the problem, and the file must be byte for byte what it was,
            // so bad options have to be rejected before anything is written.
            QVERIFY2(c.db().lastError().text().contains(expectedText), qPrintable(c.db().lastError().text()));
            QCOMPARE(fileBytes(file), before);
        }
    }
    // Holds for every row, but matters most for QSQLITE_REMOVE_KEY: the file must not have been
    // turned into a plain database.
    QVERIFY(!fileBytes(file).startsWith("SQLite format 3"));
}

void TestSqlCipherDriver::open_readOnlyRefusesWrites()
{
    const QString file = path(QStringLiteral("notes.db"));
    {
        // The file does not exist yet. A read-only open must fail instead of creating it, and the
        // block closes this connection before the file is written.
        Connection c(SqlCipherDriver::driverName(), file, kKey, QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY2(!c.opened(), "a read-only open created a file");
    }
    QVERIFY(!QFile::exists(file));
    QVERIFY(writeEncryptedNotes(file));

    Connection c(SqlCipherDriver::driverName(), file, kKey, QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY(c.opened());
    QCOMPARE(notesOf(c.db()), kNotes);
    QSqlQuery query(c.db());
    QVERIFY(!query.exec(QStringLiteral("DELETE FROM notes")));
    // Code 8 is SQLITE_READONLY. The refusal comes from the statement and not from the open, and
    // the rows are read again to show that none was deleted.
    QCOMPARE(query.lastError().nativeErrorCode(), QStringLiteral("8"));
    QCOMPARE(notesOf(c.db()), kNotes);
}

void TestSqlCipherDriver::bind_everyTypeRoundTrips_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("storedAs");
    QTest::addColumn<QVariant>("expected");

    // The length is given because the data contains zero bytes, one of them at the end: four
    // escaped bytes, three letters and a zero make 8. The literal is split so that the letters
    // after \xff are not taken as more hex digits.
    const QByteArray blob("\x00\x01\xfe\xff" "abc\x00", 8);
    // This is 9007199254740999, an odd number above 2^53 that a double cannot hold. It would come
    // back changed if the driver passed integers through a double.
    const qint64 big = (Q_INT64_C(1) << 53) + 7;
    // Quotes, a semicolon and a comment marker would break or end the statement if the value were
    // pasted into the SQL instead of bound.
    const QString text = QStringLiteral("Zh\u00e0ng \u5f20\u4e09 'single' \"double\" ; --");
    // The expected value is listed apart from the bound one because SQLite has fewer types than
    // QVariant: int and bool come back as qlonglong, so true becomes 1. A null QString is stored
    // as NULL, while an empty one stays empty text.
    struct Row
    {
        const char *name;
        QVariant value;
        const char *storedAs;
        QVariant expected;
    };
    const QVector<Row> rows = {
        {"QString", text, "text", text},
        {"empty QString", QString(QLatin1String("")), "text", QString(QLatin1String(""))},
        {"null QString is NULL", QString(), "null", QVariant()},
        {"int", -42, "integer", qlonglong(-42)},
        {"qint64", qlonglong(big), "integer", qlonglong(big)},
        {"qint64 minimum", qlonglong(std::numeric_limits<qint64>::min()), "integer",
         qlonglong(std::numeric_limits<qint64>::min())},
        {"double", 3.25, "real", 3.25},
        {"negative double", -1e-300, "real", -1e-300},
        {"bool true", true, "integer", qlonglong(1)},
        {"bool false", false, "integer", qlonglong(0)},
        {"QByteArray", blob, "blob", blob},
        {"empty QByteArray", QByteArray(""), "blob", QByteArray("")},
        {"null", QVariant(), "null", QVariant()},
    };
    // Runs each of the 13 values once with a positional and once with a named placeholder, which
    // gives 26 data rows.
    for (bool named : {false, true}) {
        for (const Row &row : rows) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(named ? "named" : "positional", row.name)))
                << named << row.value << QString::fromLatin1(row.storedAs) << row.expected;
        }
    }
}

void TestSqlCipherDriver::bind_everyTypeRoundTrips()
{
    QFETCH(bool, named);
    QFETCH(QVariant, value);
    QFETCH(QString, storedAs);
    QFETCH(QVariant, expected);

    Connection c(SqlCipherDriver::driverName(), path(QStringLiteral("types.db")), kKey);
    QVERIFY(c.opened());
    // Column x has no declared type, so SQLite keeps each value in the storage class it was bound
    // with. A TEXT column would turn -42 into text and spoil the typeof() check.
    QVERIFY(run(c.db(), QStringLiteral("CREATE TABLE v(id INTEGER PRIMARY KEY, x)")));

    QVariant id;
    {
        QSqlQuery insert(c.db());
        QVERIFY(insert.prepare(named ? QStringLiteral("INSERT INTO v(x) VALUES(:x)") : QStringLiteral("INSERT INTO v(x) VALUES(?)")));
        if (named)
            insert.bindValue(QStringLiteral(":x"), value);
        else
            insert.addBindValue(value);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        id = insert.lastInsertId();
        QVERIFY(id.isValid());
    }

    QSqlQuery select(c.db());
    QVERIFY(select.prepare(QStringLiteral("SELECT x, typeof(x) FROM v WHERE id = ?")));
    select.addBindValue(id);
    QVERIFY(select.exec());
    QVERIFY(select.next());
    // typeof() is worked out by SQLite, so it shows how the value was really stored, independent
    // of how the driver converts it on reading.
    QCOMPARE(select.value(1).toString(), storedAs);
    const QVariant got = select.value(0);
    QCOMPARE(got.isNull(), expected.isNull());
    QCOMPARE(select.isNull(0), expected.isNull());
    if (!expected.isNull()) {
        // The type is compared first because comparing two QVariants can convert between them, so
        // an int could pass for a qlonglong. For NULL only the null flags count.
        QCOMPARE(got.userType(), expected.userType());
        QCOMPARE(got, expected);
    }
}

void TestSqlCipherDriver::bind_namedPlaceholdersInAnyOrderAndRepeated()
{
    Connection c(SqlCipherDriver::driverName(), path(QStringLiteral("named.db")), kKey);
    QVERIFY(c.opened());
    QVERIFY(run(c.db(), QStringLiteral("CREATE TABLE p(a TEXT, b INTEGER, c TEXT, d TEXT)")));

    QSqlQuery insert(c.db());
    // :a occurs twice as a placeholder and must get the same value in both places. Inside the
    // quoted literal it is ordinary text and must not count as a placeholder.
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO p(a, b, c, d) VALUES(:a, :b, :a, ':a is text')")));
    // The second pass executes the same prepared statement with new values, so old bindings must
    // be replaced. Binding :b before :a shows that names decide and not the order of the calls.
    for (int i = 0; i < 2; ++i) {
        insert.bindValue(QStringLiteral(":b"), 10 + i);
        insert.bindValue(QStringLiteral(":a"), QStringLiteral("name%1").arg(i));
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }

    QSqlQuery select(c.db());
    QVERIFY(select.exec(QStringLiteral("SELECT a, b, c, d FROM p ORDER BY b")));
    for (int i = 0; i < 2; ++i) {
        QVERIFY(select.next());
        QCOMPARE(select.value(0).toString(), QStringLiteral("name%1").arg(i));
        QCOMPARE(select.value(1).toInt(), 10 + i);
        QCOMPARE(select.value(2).toString(), QStringLiteral("name%1").arg(i));
        QCOMPARE(select.value(3).toString(), QStringLiteral(":a is text"));
    }
    QVERIFY(!select.next());
}

void TestSqlCipherDriver::bind_countMismatchFails()
{
    Connection c(SqlCipherDriver::driverName(), path(QStringLiteral("count.db")), kKey);
    QVERIFY(c.opened());
    QVERIFY(run(c.db(), QStringLiteral("CREATE TABLE p(a, b)")));
    QSqlQuery insert(c.db());
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO p(a, b) VALUES(?, ?)")));
    // One value for two placeholders. The statement has to be refused as a whole, instead of
    // storing NULL for the missing value, and the count of 0 confirms that no row was written.
    insert.addBindValue(1);
    QVERIFY(!insert.exec());
    QCOMPARE(insert.lastError().type(), QSqlError::StatementError);
    QVERIFY(insert.lastError().text().contains(QStringLiteral("Parameter count mismatch")));
    QCOMPARE(scalar(c.db(), QStringLiteral("SELECT count(*) FROM p")).toInt(), 0);
}

void TestSqlCipherDriver::read_randomAccess()
{
    Connection c(SqlCipherDriver::driverName(), path(QStringLiteral("rows.db")), kKey);
    QVERIFY(c.opened());
    QVERIFY(run(c.db(), QStringLiteral("CREATE TABLE r(n INTEGER, label TEXT)")));
    // The values run from 1 to 5 while row positions start at 0, so position 3 holds the value 4
    // and the label row4.
    for (int i = 1; i <= 5; ++i)
        QVERIFY(run(c.db(), QStringLiteral("INSERT INTO r VALUES(?, ?)"), {i, QStringLiteral("row%1").arg(i)}));

    QSqlQuery query(c.db());
    QVERIFY(query.exec(QStringLiteral("SELECT n, label FROM r ORDER BY n")));
    QVERIFY(query.isSelect());
    // SQLite does not know the number of rows before it has stepped through them, so -1 stands for
    // an unknown size.
    QCOMPARE(query.size(), -1);
    QCOMPARE(query.record().count(), 2);
    QCOMPARE(query.record().fieldName(1), QStringLiteral("label"));
    QCOMPARE(query.record().field(0).type(), QVariant::LongLong);
    QCOMPARE(query.record().field(1).type(), QVariant::String);

    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);
    QVERIFY(query.seek(3));
    QCOMPARE(query.value(1).toString(), QStringLiteral("row4"));
    QVERIFY(query.previous());
    QCOMPARE(query.value(0).toInt(), 3);
    QVERIFY(query.last());
    QCOMPARE(query.value(0).toInt(), 5);
    QCOMPARE(query.at(), 4);
    QVERIFY(query.first());
    QCOMPARE(query.value(1).toString(), QStringLiteral("row1"));
    // A relative seek: from position 0 it moves two rows on to position 2, where n is 3.
    QVERIFY(query.seek(2, true));
    QCOMPARE(query.value(0).toInt(), 3);
    // Only five rows exist, so this must fail, yet the query has to remain usable for the absolute
    // seek that follows.
    QVERIFY(!query.seek(10));
    QVERIFY(query.seek(4));
    // Stepping past the last row leaves the query positioned after the end, so previous() must
    // land on the last row, value 5, and not on the one before it.
    QVERIFY(!query.next());
    QVERIFY(query.previous());
    QCOMPARE(query.value(0).toInt(), 5);
}

void TestSqlCipherDriver::read_forwardOnly()
{
    Connection c(SqlCipherDriver::driverName(), path(QStringLiteral("rows.db")), kKey);
    QVERIFY(c.opened());
    QVERIFY(run(c.db(), QStringLiteral("CREATE TABLE r(n INTEGER)")));
    for (int i = 1; i <= 5; ++i)
        QVERIFY(run(c.db(), QStringLiteral("INSERT INTO r VALUES(?)"), {i}));

    QSqlQuery query(c.db());
    query.setForwardOnly(true);
    QVERIFY(query.exec(QStringLiteral("SELECT n FROM r ORDER BY n")));
    QList<int> seen;
    while (query.next())
        seen << query.value(0).toInt();
    QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5}));
    QVERIFY(!query.lastError().isValid());

    QVERIFY(query.exec(QStringLiteral("SELECT n FROM r ORDER BY n")));
    QVERIFY(query.next());
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 2);
    // The refused step back must not disturb the cursor. It stands at position 1 and still has to
    // reach position 4 by moving forward.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("forward only")));
    QVERIFY(!query.previous());
    QVERIFY(query.seek(4));
    QCOMPARE(query.value(0).toInt(), 5);

    QVERIFY(query.exec(QStringLiteral("SELECT n FROM r ORDER BY n")));
    // In forward-only mode the last row can only be reached by stepping through all the rows
    // before it, after which at() must still report the right position, 4.
    QVERIFY(query.last());
    QCOMPARE(query.value(0).toInt(), 5);
    QCOMPARE(query.at(), 4);
}

void TestSqlCipherDriver::read_emptyResult()
{
    Connection c(SqlCipherDriver::driverName(), path(QStringLiteral("rows.db")), kKey);
    QVERIFY(c.opened());
    QVERIFY(run(c.db(), QStringLiteral("CREATE TABLE r(n INTEGER)")));
    for (bool forwardOnly : {false, true}) {
        QSqlQuery query(c.db());
        query.setForwardOnly(forwardOnly);
        QVERIFY(query.exec(QStringLiteral("SELECT n FROM r")));
        QVERIFY(query.isActive());
        QVERIFY(query.isSelect());
        // Column names come from the statement and not from a row, so they have to be known for an
        // empty result too.
        QCOMPARE(query.record().fieldName(0), QStringLiteral("n"));
        QVERIFY(!query.next());
        QVERIFY(!query.first());
        QVERIFY(!query.last());
        // Announced inside the loop because each ignoreMessage() covers one warning, and both
        // passes produce one.
        QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::value: not positioned on a valid record");
        QVERIFY(!query.value(0).isValid());
    }
}

void TestSqlCipherDriver::read_finishedSelectReleasesTheFile()
{
    const QString file = path(QStringLiteral("lock.db"));
    QVERIFY(writeEncryptedNotes(file));
    Connection reader(SqlCipherDriver::driverName(), file, kKey);
    // With a time-out of 0 the writer fails at once if the reader still holds its lock, instead of
    // waiting and hiding the problem.
    Connection writer(SqlCipherDriver::driverName(), file, kKey, QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    QVERIFY(reader.opened());
    QVERIFY(writer.opened());

    for (bool forwardOnly : {false, true}) {
        QSqlQuery query(reader.db());
        query.setForwardOnly(forwardOnly);
        QVERIFY(query.exec(QStringLiteral("SELECT body FROM notes")));
        // Reads past the last row without calling finish(). Reaching the end alone must release
        // the read lock.
        while (query.next()) {
        }
        // The query object lives on; its statement must not hold the read lock.
        QVERIFY(run(writer.db(), QStringLiteral("INSERT INTO notes(body) VALUES('more')")));

        // The second case stops after the first of several rows, so the statement is still in
        // progress and only finish() can release the lock.
        QVERIFY(query.exec(QStringLiteral("SELECT body FROM notes")));
        QVERIFY(query.next());
        query.finish();
        QVERIFY(run(writer.db(), QStringLiteral("INSERT INTO notes(body) VALUES('more')")));
    }
}

void TestSqlCipherDriver::exec_lastInsertIdAndRowsAffected()
{
    Connection c(SqlCipherDriver::driverName(), path(QStringLiteral("ids.db")), kKey);
    QVERIFY(c.opened());
    QSqlQuery query(c.db());
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT)")));
    // A statement that changes the schema affects no rows, and it counts as active without being a
    // select.
    QCOMPARE(query.numRowsAffected(), 0);
    QVERIFY(query.isActive());
    QVERIFY(!query.isSelect());

    QVERIFY(query.prepare(QStringLiteral("INSERT INTO t(name) VALUES(?)")));
    // The same prepared insert runs three times and each run must report one row of its own, not a
    // running total. The ids given are 1, 2 and 3.
    for (const char *name : {"a", "b", "c"}) {
        query.addBindValue(QString::fromLatin1(name));
        QVERIFY(query.exec());
        QCOMPARE(query.numRowsAffected(), 1);
    }
    QCOMPARE(query.lastInsertId().toLongLong(), 3LL);

    QVERIFY(query.exec(QStringLiteral("INSERT INTO t(id, name) VALUES(42, 'd')")));
    QCOMPARE(query.lastInsertId().toLongLong(), 42LL);

    QVERIFY(query.exec(QStringLiteral("UPDATE t SET name = 'x' WHERE id < 3")));
    // Ids 1 and 2 match, while 3 and 42 do not.
    QCOMPARE(query.numRowsAffected(), 2);
    QVERIFY(query.exec(QStringLiteral("CREATE INDEX t_name ON t(name)")));
    // SQLite's own change counter keeps the figure of the last INSERT, UPDATE or DELETE, which is
    // 2 here. The driver must report 0 for the index and not pass on that old count.
    QCOMPARE(query.numRowsAffected(), 0);
    QVERIFY(query.exec(QStringLiteral("DELETE FROM t WHERE id = 1000")));
    QCOMPARE(query.numRowsAffected(), 0);
    QVERIFY(query.exec(QStringLiteral("DELETE FROM t")));
    // The three rows from the loop and the one with id 42.
    QCOMPARE(query.numRowsAffected(), 4);
    QVERIFY(query.exec(QStringLiteral("SELECT * FROM t")));
    // Qt uses -1 where the number of affected rows cannot be told, as for a SELECT.
    QCOMPARE(query.numRowsAffected(), -1);
}

void TestSqlCipherDriver::exec_errorsCarryTheSqliteMessageAndCode_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("code");
    // Code 1 is SQLITE_ERROR and 19 is SQLITE_CONSTRAINT. The two constraint rows share 19, so the
    // driver has to report the primary code; the extended codes would differ between them.
    QTest::newRow("syntax") << QStringLiteral("SELEC name FROM t") << QStringLiteral("near \"SELEC\"") << QStringLiteral("1");
    QTest::newRow("no table") << QStringLiteral("SELECT * FROM missing") << QStringLiteral("no such table: missing")
                              << QStringLiteral("1");
    QTest::newRow("constraint") << QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'again')")
                                << QStringLiteral("UNIQUE constraint failed") << QStringLiteral("19");
    QTest::newRow("not null") << QStringLiteral("INSERT INTO t(id, name) VALUES(2, NULL)")
                              << QStringLiteral("NOT NULL constraint failed") << QStringLiteral("19");
}

void TestSqlCipherDriver::exec_errorsCarryTheSqliteMessageAndCode()
{
    QFETCH(QString, sql);
    QFETCH(QString, message);
    QFETCH(QString, code);

    Connection c(SqlCipherDriver::driverName(), path(QStringLiteral("errors.db")), kKey);
    QVERIFY(c.opened());
    QVERIFY(run(c.db(), QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT NOT NULL)")));
    // The constraint row tries to insert id 1 again and collides with this row. The not-null row
    // uses the free id 2, so only its missing name can fail.
    QVERIFY(run(c.db(), QStringLiteral("INSERT INTO t VALUES(1, 'first')")));

    QSqlQuery query(c.db());
    QVERIFY(!query.exec(sql));
    const QSqlError error = query.lastError();
    QCOMPARE(error.type(), QSqlError::StatementError);
    // databaseText() is the message from SQLite alone, whereas text() also contains the driver's
    // own wording.
    QVERIFY2(error.databaseText().contains(message), qPrintable(error.databaseText()));
    QCOMPARE(error.nativeErrorCode(), code);
    QVERIFY(!query.isActive());
    // The connection stays usable.
    QCOMPARE(scalar(c.db(), QStringLiteral("SELECT name FROM t WHERE id = 1")).toString(), QStringLiteral("first"));
}

void TestSqlCipherDriver::exec_refusesMultipleStatements()
{
    Connection c(SqlCipherDriver::driverName(), path(QStringLiteral("multi.db")), kKey);
    QVERIFY(c.opened());
    QSqlQuery query(c.db());
    QVERIFY(!query.exec(QStringLiteral("CREATE TABLE a(x); CREATE TABLE b(x)")));
    QVERIFY(query.lastError().text().contains(QStringLiteral("multiple statements")));
    // Not even the first table may exist. The text has to be refused before any part of it runs,
    // or callers would be left with half of their statements executed.
    QVERIFY(c.db().tables().isEmpty());

    // A trailing semicolon or comment is one statement.
    QVERIFY2(query.exec(QStringLiteral("CREATE TABLE a(x); -- done\n")), qPrintable(query.lastError().text()));
    // The failed attempt above must not have left a table with this name behind, or the second
    // CREATE would fail.
    QCOMPARE(c.db().tables(), QStringList{QStringLiteral("a")});
}

void TestSqlCipherDriver::transaction_rollbackLeavesNothing()
{
    const QString file = path(QStringLiteral("tx.db"));
    {
        Connection c(SqlCipherDriver::driverName(), file, kKey);
        QVERIFY(c.opened());
        QVERIFY(run(c.db(), QStringLiteral("CREATE TABLE t(n INTEGER)")));
        // The table is created before the transaction begins, so the rollback takes back the ten
        // rows but not the table.
        QVERIFY(c.db().transaction());
        for (int i = 0; i < 10; ++i)
            QVERIFY(run(c.db(), QStringLiteral("INSERT INTO t VALUES(?)"), {i}));
        // A connection sees its own uncommitted rows. This proves that the inserts took place and
        // that the 0 after the rollback is really its work.
        QCOMPARE(scalar(c.db(), QStringLiteral("SELECT count(*) FROM t")).toInt(), 10);
        QVERIFY(c.db().rollback());
        QCOMPARE(scalar(c.db(), QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
    }
    // A new connection reads what is in the file, so nothing remembered by the first one can
    // affect the count.
    Connection again(SqlCipherDriver::driverName(), file, kKey);
    QVERIFY(again.opened());
    QCOMPARE(scalar(again.db(), QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
}

void TestSqlCipherDriver::transaction_commitKeepsAndMisuseFails()
{
    const QString file = path(QStringLiteral("tx.db"));
    {
        Connection c(SqlCipherDriver::driverName(), file, kKey);
        QVERIFY(c.opened());
        QVERIFY(run(c.db(), QStringLiteral("CREATE TABLE t(n INTEGER)")));
        // There is no open transaction to end, so commit() must report an error and not succeed
        // silently.
        QVERIFY(!c.db().commit());
        QCOMPARE(c.db().lastError().type(), QSqlError::TransactionError);

        QVERIFY(c.db().transaction());
        // SQLite does not nest transactions. The second begin fails but leaves the first one open,
        // which the insert and commit below rely on.
        QVERIFY(!c.db().transaction());
        QCOMPARE(c.db().lastError().type(), QSqlError::TransactionError);
        QVERIFY(c.db().lastError().databaseText().contains(QStringLiteral("within a transaction")));
        QVERIFY(run(c.db(), QStringLiteral("INSERT INTO t VALUES(7)")));
        QVERIFY(c.db().commit());
    }
    Connection again(SqlCipherDriver::driverName(), file, kKey);
    QVERIFY(again.opened());
    QCOMPARE(scalar(again.db(), QStringLiteral("SELECT n FROM t")).toInt(), 7);
}

void TestSqlCipherDriver::schema_tablesRecordAndPrimaryIndex()
{
    Connection c(SqlCipherDriver::driverName(), path(QStringLiteral("schema.db")), kKey);
    QVERIFY(c.opened());
    QSqlDatabase db = c.db();
    // The double quote, the @ and the dots all make this name invalid as a bare identifier.
    // Quoting wraps it and doubles the inner quote.
    const QString chatTable = QStringLiteral("chat_a\"b@conference.example.com");
    const QString quoted = db.driver()->escapeIdentifier(chatTable, QSqlDriver::TableName);
    QCOMPARE(quoted, QStringLiteral("\"chat_a\"\"b@conference.example.com\""));
    // Quoting a name that is already quoted must leave it unchanged, so callers may pass a name
    // through more than once.
    QCOMPARE(db.driver()->escapeIdentifier(quoted, QSqlDriver::TableName), quoted);

    // The key lists kind before jid, the reverse of the column order. This is what lets the check
    // of primaryIndex() further down tell key order from column order.
    QVERIFY(run(db, QStringLiteral("CREATE TABLE friends(jid TEXT NOT NULL, kind INTEGER DEFAULT 3, "
                                   "photo BLOB, score REAL, name VARCHAR(32), PRIMARY KEY(kind, jid))")));
    // AUTOINCREMENT makes SQLite create its internal table sqlite_sequence, which is why that name
    // is expected among the system tables.
    QVERIFY(run(db, QStringLiteral("CREATE TABLE counter(id INTEGER PRIMARY KEY AUTOINCREMENT, v)")));
    QVERIFY(run(db, QStringLiteral("CREATE TABLE ") + quoted + QStringLiteral("(msgId TEXT PRIMARY KEY, body TEXT)")));
    QVERIFY(run(db, QStringLiteral("INSERT INTO ") + quoted + QStringLiteral(" VALUES(?, ?)"), {QStringLiteral("m1"), QStringLiteral("hi")}));
    QVERIFY(run(db, QStringLiteral("CREATE VIEW friend_names AS SELECT name FROM friends")));

    // Views and system tables must not show up here, and the table with the awkward name must be
    // listed unquoted.
    QCOMPARE(db.tables(), (QStringList{QStringLiteral("friends"), QStringLiteral("counter"), chatTable}));
    QCOMPARE(db.tables(QSql::Views), QStringList{QStringLiteral("friend_names")});
    QCOMPARE(db.tables(QSql::SystemTables), (QStringList{QStringLiteral("sqlite_master"), QStringLiteral("sqlite_sequence")}));

    const QSqlRecord friends = db.record(QStringLiteral("friends"));
    QCOMPARE(friends.count(), 5);
    QCOMPARE(friends.fieldName(0), QStringLiteral("jid"));
    QCOMPARE(friends.field(0).type(), QVariant::String);
    QCOMPARE(friends.field(0).requiredStatus(), QSqlField::Required);
    QCOMPARE(friends.field(1).type(), QVariant::LongLong);
    // The default is compared as text, since SQLite reports it as the expression written in the
    // CREATE statement.
    QCOMPARE(friends.field(1).defaultValue().toString(), QStringLiteral("3"));
    QCOMPARE(friends.field(2).type(), QVariant::ByteArray);
    QCOMPARE(friends.field(3).type(), QVariant::Double);
    // VARCHAR(32) has to be recognised as text in spite of the length in its declared type.
    QCOMPARE(friends.field(4).type(), QVariant::String);
    QCOMPARE(friends.field(4).requiredStatus(), QSqlField::Optional);

    const QSqlIndex key = db.primaryIndex(QStringLiteral("friends"));
    QCOMPARE(key.count(), 2);
    QCOMPARE(key.fieldName(0), QStringLiteral("kind"));
    QCOMPARE(key.fieldName(1), QStringLiteral("jid"));

    QCOMPARE(db.primaryIndex(QStringLiteral("counter")).fieldName(0), QStringLiteral("id"));
    QVERIFY(db.record(QStringLiteral("counter")).field(0).isAutoValue());

    const QSqlRecord chat = db.record(chatTable);
    QCOMPARE(chat.count(), 2);
    QCOMPARE(chat.fieldName(1), QStringLiteral("body"));
    QCOMPARE(db.primaryIndex(chatTable).fieldName(0), QStringLiteral("msgId"));

    // An unknown table gives an empty record and an empty index.
    QVERIFY(db.record(QStringLiteral("missing")).isEmpty());
    QVERIFY(db.primaryIndex(QStringLiteral("missing")).isEmpty());
}

void TestSqlCipherDriver::close_withLiveQueries()
{
    const QString file = path(QStringLiteral("notes.db"));
    QVERIFY(writeEncryptedNotes(file));

    // Held by pointer so that the connection can be removed in the middle of the test while the
    // queries live on.
    auto c = std::make_unique<Connection>(SqlCipherDriver::driverName(), file, kKey);
    QVERIFY(c->opened());
    QSqlDatabase db = c->db();
    QSqlQuery reading(db);
    QVERIFY(reading.exec(QStringLiteral("SELECT body FROM notes")));
    QVERIFY(reading.next());
    QSqlQuery prepared(db);
    QVERIFY(prepared.prepare(QStringLiteral("INSERT INTO notes(body) VALUES(?)")));

    // Closes with one query halfway through its rows and another prepared but not yet run. Both
    // objects stay callable, but each further use must simply fail.
    db.close();
    QVERIFY(!db.isOpen());
    QVERIFY(!reading.isActive());
    QVERIFY(!reading.next());
    prepared.addBindValue(QStringLiteral("late"));
    QVERIFY(!prepared.exec());

    // The same handle opens again without setting the password anew. The unchanged notes also show
    // that the late insert never reached the file.
    QVERIFY(db.open());
    QCOMPARE(notesOf(db), kNotes);

    // The driver goes while queries still refer to it.
    db = QSqlDatabase();
    c.reset();
    // Connection and driver registration are gone by now, so these calls must return false without
    // reaching for anything the driver owned.
    QVERIFY(!prepared.exec());
    QVERIFY(!reading.next());
}

void TestSqlCipherDriver::bothDrivers_inOneProcess()
{
    // The version of the SQLite library that this test program is linked to. The QSQLITE driver is
    // expected to use the same one.
    const QString systemVersion = QString::fromLatin1(sqlite3_libversion());
    const QString plainFile = path(QStringLiteral("plain.db"));
    const QString cipherFile = path(QStringLiteral("cipher.db"));

    Connection plain(QStringLiteral("QSQLITE"), plainFile);
    QVERIFY(plain.opened());
    Connection cipher(SqlCipherDriver::driverName(), cipherFile, kKey);
    QVERIFY(cipher.opened());

    // Each driver runs on its own library.
    QCOMPARE(scalar(plain.db(), QStringLiteral("SELECT sqlite_version()")).toString(), systemVersion);
    const QString cipherVersion = scalar(cipher.db(), QStringLiteral("SELECT sqlite_version()")).toString();
    QVERIFY(!cipherVersion.isEmpty());
    // Different version numbers are taken as the sign of two separate libraries, so this check
    // relies on the two being different SQLite releases.
    QVERIFY2(cipherVersion != systemVersion, qPrintable(cipherVersion));
    QVERIFY(!scalar(cipher.db(), QStringLiteral("PRAGMA cipher_version")).toString().isEmpty());
    QVERIFY(!scalar(plain.db(), QStringLiteral("PRAGMA cipher_version")).isValid());

    QVERIFY(run(plain.db(), QStringLiteral("CREATE TABLE t(n INTEGER, s TEXT)")));
    QVERIFY(run(cipher.db(), QStringLiteral("CREATE TABLE t(n INTEGER, s TEXT)")));
    // Both transactions are open at the same time and the inserts alternate. Shared library state
    // between the two drivers would show up as an error or as rows in the wrong file.
    QVERIFY(plain.db().transaction());
    QVERIFY(cipher.db().transaction());
    for (int i = 0; i < 50; ++i) {
        QVERIFY(run(plain.db(), QStringLiteral("INSERT INTO t VALUES(?, ?)"), {i, QStringLiteral("plain")}));
        QVERIFY(run(cipher.db(), QStringLiteral("INSERT INTO t VALUES(?, ?)"), {i, QString::fromLatin1(kSentinel)}));
    }
    QVERIFY(plain.db().commit());
    QVERIFY(cipher.db().commit());

    QSqlQuery a(plain.db());
    QSqlQuery b(cipher.db());
    QVERIFY(a.exec(QStringLiteral("SELECT n, s FROM t ORDER BY n")));
    QVERIFY(b.exec(QStringLiteral("SELECT n, s FROM t ORDER BY n")));
    // Steps both cursors in turn, so each must keep its own position and its own text while the
    // other one moves.
    for (int i = 0; i < 50; ++i) {
        QVERIFY(a.next());
        QVERIFY(b.next());
        QCOMPARE(a.value(0).toInt(), i);
        QCOMPARE(b.value(0).toInt(), i);
        QCOMPARE(a.value(1).toString(), QStringLiteral("plain"));
        QCOMPARE(b.value(1).toString(), QString::fromLatin1(kSentinel));
    }
    a.finish();
    b.finish();

    // The plain file has the usual header, which shows that the same check on the encrypted file
    // is a meaningful one.
    QVERIFY(fileBytes(plainFile).startsWith("SQLite format 3"));
    const QByteArray encrypted = fileBytes(cipherFile);
    QVERIFY(!encrypted.startsWith("SQLite format 3"));
    QVERIFY(!encrypted.contains(kSentinel));

    // The system library itself, called directly, reads the plain file only.
    sqlite3 *handle = nullptr;
    // Opening succeeds even for an encrypted file because SQLite has not read its content yet. The
    // first statement then fails with SQLITE_NOTADB.
    QCOMPARE(sqlite3_open_v2(cipherFile.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_exec(handle, "SELECT count(*) FROM t", nullptr, nullptr, nullptr), SQLITE_NOTADB);
    sqlite3_close(handle);
}

void TestSqlCipherDriver::twoThreads_ownConnectionsToOneFile()
{
    const QString file = path(QStringLiteral("threads.db"));
    {
        Connection c(SqlCipherDriver::driverName(), file, kKey);
        // The table is created and this connection closed before the threads start, so neither of
        // them has to create it or race for it.
        QVERIFY(c.opened());
        QVERIFY(run(c.db(), QStringLiteral("CREATE TABLE t(thread INTEGER, n INTEGER, body TEXT)")));
    }

    constexpr int kRows = 40;
    // Each thread writes only to its own list and the main thread reads them after waiting for
    // both, so no mutex is needed.
    QStringList failures[2];
    auto work = [&](int thread) {
        // Qt allows a connection to be used only in the thread that created it, so each worker
        // builds its own here.
        Connection c(SqlCipherDriver::driverName(), file, kKey);
        if (!c.opened()) {
            failures[thread] << c.db().lastError().text();
            return;
        }
        for (int i = 0; i < kRows; ++i) {
            QSqlDatabase db = c.db();
            // A failed begin is noted and the row skipped. Later counts for this thread then fall
            // short too, so one failure can lead to several entries.
            if (!db.transaction()) {
                failures[thread] << db.lastError().text();
                continue;
            }
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO t VALUES(?, ?, ?)"));
            insert.addBindValue(thread);
            insert.addBindValue(i);
            insert.addBindValue(QStringLiteral("row %1 of %2").arg(i).arg(thread));
            if (!insert.exec()) {
                failures[thread] << insert.lastError().text();
                // Ends the open transaction, as the next pass could not begin a new one otherwise.
                db.rollback();
                continue;
            }
            if (!db.commit())
                failures[thread] << db.lastError().text();
            QSqlQuery count(db);
            count.prepare(QStringLiteral("SELECT count(*) FROM t WHERE thread = ?"));
            count.addBindValue(thread);
            // The count covers this thread's rows only, so it does not depend on how far the other
            // thread is. After the pass with i = 0 it must be 1, and after the last pass 40.
            if (!count.exec() || !count.next() || count.value(0).toInt() != i + 1)
                failures[thread] << QStringLiteral("count after row %1: %2").arg(i).arg(count.lastError().text());
        }
    };

    // create() returns a thread that is not yet running and belongs to the caller, hence the
    // unique_ptr. The second argument becomes the thread number passed to work.
    std::unique_ptr<QThread> first(QThread::create(work, 0));
    std::unique_ptr<QThread> second(QThread::create(work, 1));
    first->start();
    second->start();
    // wait() returns false after two minutes, so a deadlock fails the test instead of blocking it
    // for good.
    QVERIFY(first->wait(120000));
    QVERIFY(second->wait(120000));
    QVERIFY2(failures[0].isEmpty(), qPrintable(failures[0].join(QStringLiteral("; "))));
    QVERIFY2(failures[1].isEmpty(), qPrintable(failures[1].join(QStringLiteral("; "))));

    Connection c(SqlCipherDriver::driverName(), file, kKey);
    QVERIFY(c.opened());
    // 2 * 40 = 80 rows in all. The distinct count below adds that thread 1 stored each of its 40
    // numbers, with none lost or replaced by a duplicate.
    QCOMPARE(scalar(c.db(), QStringLiteral("SELECT count(*) FROM t")).toInt(), 2 * kRows);
    QCOMPARE(scalar(c.db(), QStringLiteral("SELECT count(DISTINCT n) FROM t WHERE thread = 1")).toInt(), kRows);
}

FRIENDMGR_TEST_MAIN(TestSqlCipherDriver)
#include "tst_sqlcipherdriver.moc"
