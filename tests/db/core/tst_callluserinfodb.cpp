// The user-account database: the new file's table, the columns an older
// table gains, reopening, and the table of row operations with their empty
// cases.

#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QtTest>

#include "common/CommonFun.h"
#include "db/core/CAllUserInfoDB.h"
#include "env/EnvironmentPaths.h"
#include "tests/support/SchemaDump.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The schema expected of a new file: a line with '@' for the table, then one line per column in
// table order. The order matters beyond this comparison, since the INSERT statements in kSetup
// name no columns and rely on CreatedTime being the fifth.
const char kGolden[] = R"golden(
@UserUIDInfo
Uid VARCHAR(20) pk1
Enterprise VARCHAR(20)
Account VARCHAR(20)
PhoneNum VARCHAR(20)
CreatedTime TimeStamp default=datetime('now','localtime') notnull
LoginType INTEGER
isDelete INTEGER
isRegister INTEGER
isLastLogin INTEGER
)golden";

// The time the clock is set to while an operation runs. A row that ends in kNow was stamped by the
// operation, and one that ends in kOld kept its time.
const QString kNow = QStringLiteral("2024-05-06 07:08:09");
// The same text is written out in kSetup, so the two have to be changed together.
const QString kOld = QStringLiteral("2020-01-01 00:00:00");

// Worked out on every call and not kept in a constant, because the root folder can differ with the
// host context in force.
QString filePath()
{
    return getUserDataRootPath() + QStringLiteral("/UserInfo.db");
}

// Every row: Uid|Enterprise|Account|PhoneNum|LoginType|isDelete|isRegister|isLastLogin|CreatedTime.
QStringList rows()
{
    // Reads through a connection of its own, so the result is what reached the file and not what
    // the tested connection holds.
    SideConnection side(filePath());
    return side.rows(QStringLiteral("SELECT Uid, Enterprise, Account, PhoneNum, LoginType, isDelete, isRegister, "
                                    "isLastLogin, CreatedTime FROM UserUIDInfo ORDER BY Uid"));
}

// Builds an expected line in the form rows() returns. The last argument carries the five remaining
// values already joined, with CreatedTime at the end although it is the fifth column of the table.
QString row(const QString &uid, const QString &enterprise, const QString &account, const QString &phone,
            const QString &rest)
{
    return QStringList{uid, enterprise, account, phone, rest}.join(QLatin1Char('|'));
}

// Three accounts: u1 and u2 share a phone number, u3 has none; all saved long ago.
const QStringList kSetup = {
    QStringLiteral("INSERT INTO UserUIDInfo VALUES ('u1', 'E1', 'a1', '138', '2020-01-01 00:00:00', 1, 1, 0, 1)"),
    QStringLiteral("INSERT INTO UserUIDInfo VALUES ('u2', 'E2', 'a2', '138', '2020-01-01 00:00:00', 2, 0, 1, 0)"),
    QStringLiteral("INSERT INTO UserUIDInfo VALUES ('u3', 'E3', 'a3', '', '2020-01-01 00:00:00', 0, 0, 0, 0)"),
};

// The setup row of u1 as rows() shows it: type 1, deleted 1, registered 0, last login 1. It uses
// kOld while the program starts up, so it has to stay below that constant.
const QString kU1 = row("u1", "E1", "a1", "138", "1|1|0|1|" + kOld);
const QString kU2 = row("u2", "E2", "a2", "138", "2|0|1|0|" + kOld);
// The empty phone leaves nothing between two bars, "u3|E3|a3||0|...", whereas a NULL would read
// "<null>".
const QString kU3 = row("u3", "E3", "a3", "", "0|0|0|0|" + kOld);
// In Uid order, as rows() sorts them. Expected lists built from these have to keep that order.
const QStringList kUnchanged = {kU1, kU2, kU3};

} // namespace

class TestCAllUserInfoDB : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void newFile_hasTheTable();
    void olderTable_gainsTheLaterColumns();
    void reopen_isANoOp();
    void withoutHostContext_nothingOpens();
    void operations_data();
    void operations();
    void list_isInSaveOrder();
};

// Runs after every test and data row, so each one starts without a file. The context made inside a
// test is gone by now, hence the new one here.
void TestCAllUserInfoDB::cleanup()
{
    // The data root depends on the environment of the host context.
    TestHostContext host;
    // An invalid date takes back the fixed time a test may have set.
    CommonFun::setCurrentDateTimeForTest(QDateTime());
    // Closed before the removal, since some platforms refuse to delete a file that is open.
    CAllUserInfoDB::closeDataBase();
    QFile::remove(filePath());
}

void TestCAllUserInfoDB::newFile_hasTheTable()
{
    TestHostContext host;
    // Makes sure the file really is new; one left behind would turn this into a test of reopening.
    QVERIFY(!QFile::exists(filePath()));
    QVERIFY(CAllUserInfoDB::openDataBase());
    QSqlDatabase *main = host.context().userInfoDatabase();
    QVERIFY(main && main->isOpen());
    // Only the beginning of the connection name is fixed, so the test accepts whatever follows it.
    QVERIFY(main->connectionName().startsWith(QStringLiteral("ZelmarIMUser")));
    QCOMPARE(main->databaseName(), filePath());
    QVERIFY(CAllUserInfoDB::isTableExist());
    QCOMPARE(SchemaDump::describe(filePath()), SchemaDump::lines(kGolden));
    // Gives this name only if the class has its own Q_OBJECT; without it, the name of the base
    // class would be returned.
    QCOMPARE(CAllUserInfoDB().metaObject()->className(), "CAllUserInfoDB");
}

// Builds a table that stops at LoginType, with one row, and lets openDataBase() add the three
// missing columns. The row has to survive that.
void TestCAllUserInfoDB::olderTable_gainsTheLaterColumns()
{
    TestHostContext host;
    // Nothing has been opened yet, so the folder must be made by hand before a file can be put in
    // it.
    QVERIFY(QDir().mkpath(getUserDataRootPath()));
    QVERIFY(TestDatabaseFolder::createFile(filePath()));
    {
        // The block ends this connection before openDataBase() changes the table.
        SideConnection side(filePath());
        QVERIFY(side.exec({QStringLiteral("CREATE TABLE UserUIDInfo(Uid VARCHAR(20) PRIMARY KEY, "
                                          "Enterprise VARCHAR(20), Account VARCHAR(20), PhoneNum VARCHAR(20), "
                                          "CreatedTime TimeStamp NOT NULL DEFAULT (datetime('now','localtime')), "
                                          "LoginType INTEGER)"),
                           QStringLiteral("INSERT INTO UserUIDInfo (Uid, Account) VALUES ('u1', 'a1')")}));
    }
    QVERIFY(CAllUserInfoDB::openDataBase());
    // mid(5) skips Uid to CreatedTime and leaves LoginType with the three added columns. Here
    // isLastLogin has a default of 0, which it does not have in the table of a new file.
    QCOMPARE(SchemaDump::columns(filePath(), QStringLiteral("UserUIDInfo")).mid(5),
             QStringList({"LoginType INTEGER", "isDelete INTEGER", "isRegister INTEGER",
                          "isLastLogin INTEGER default=0"}));
    const QList<DBUserUIDData> list = CAllUserInfoDB::getAllUserUIDInfo();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().Uid, QStringLiteral("u1"));
    QCOMPARE(list.first().isLastLogin, 0);
    SideConnection side(filePath());
    // Shows how the old row was filled: the two columns added without a default are NULL, and
    // isLastLogin takes its default of 0.
    QCOMPARE(side.rows(QStringLiteral("SELECT isDelete, isRegister, isLastLogin FROM UserUIDInfo")),
             QStringList{"<null>|<null>|0"});
}

// A second open must keep the same connection object, its name and the data. A row is saved first,
// so a table that was created afresh would be noticed.
void TestCAllUserInfoDB::reopen_isANoOp()
{
    TestHostContext host;
    QVERIFY(CAllUserInfoDB::openDataBase());
    QSqlDatabase *main = host.context().userInfoDatabase();
    const QString name = main->connectionName();
    QVERIFY(CAllUserInfoDB::saveUserUIDInfo(QStringLiteral("E"), QStringLiteral("a"), QStringLiteral("1"),
                                            QStringLiteral("u")));
    const QStringList before = SchemaDump::contents(filePath());
    QVERIFY(CAllUserInfoDB::openDataBase());
    QCOMPARE(host.context().userInfoDatabase(), main);
    QCOMPARE(main->connectionName(), name);
    QCOMPARE(SchemaDump::contents(filePath()), before);
}

// Opening and saving have to report false and the list has to be empty, without a crash. The
// results are kept in variables so that the context is back before the first check can leave the
// function.
void TestCAllUserInfoDB::withoutHostContext_nothingOpens()
{
    HostContext *previous = CommonFun::getHostContext();
    CommonFun::setHostContext(nullptr);
    const bool opened = CAllUserInfoDB::openDataBase();
    const bool saved = CAllUserInfoDB::saveUserUIDInfo(QStringLiteral("E"), QStringLiteral("a"), QString(),
                                                       QStringLiteral("u"));
    const QList<DBUserUIDData> list = CAllUserInfoDB::getAllUserUIDInfo();
    CommonFun::setHostContext(previous);
    QVERIFY(!opened);
    QVERIFY(!saved);
    QVERIFY(list.isEmpty());
    QVERIFY(!QFile::exists(filePath()));
}

// Each row names an operation, its arguments in the order of the call, the expected result as
// text, and the whole table afterwards. Rows that were not meant to change are listed too, so a
// side effect on another account fails the test.
void TestCAllUserInfoDB::operations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("after");

    // For a new account the save writes isDelete as 0 and the time as kNow. LoginType, isRegister
    // and isLastLogin are not given and stay NULL.
    QTest::newRow("save: new uid") << "save" << QStringList{"E4", "a4", "139", "u4"} << "true"
                                   << (kUnchanged + QStringList{row("u4", "E4", "a4", "139", "<null>|0|<null>|<null>|" + kNow)});
    // Saving u1 again also brings it back: isDelete goes from 1 to 0 and the time to kNow, while
    // the login type 1 and the last-login flag 1 are kept.
    QTest::newRow("save: existing uid refreshed")
        << "save" << QStringList{"E9", "a9", "150", "u1"} << "true"
        << QStringList{row("u1", "E9", "a9", "150", "1|0|0|1|" + kNow), kU2, kU3};
    // The account stays a1 although a9 was passed. Enterprise and account are written only as a
    // pair, when both are given.
    QTest::newRow("save: empty enterprise and phone keep theirs")
        << "save" << QStringList{"", "a9", "", "u1"} << "true"
        << QStringList{row("u1", "E1", "a1", "138", "1|0|0|1|" + kNow), kU2, kU3};
    // The other half of the pair is empty here, so E9 is dropped too. The phone number does not
    // depend on them and becomes 150.
    QTest::newRow("save: empty account keeps enterprise and account")
        << "save" << QStringList{"E9", "", "150", "u1"} << "true"
        << QStringList{row("u1", "E1", "a1", "150", "1|0|0|1|" + kNow), kU2, kU3};
    QTest::newRow("save: empty uid refused") << "save" << QStringList{"E", "a", "1", ""} << "false" << kUnchanged;

    QTest::newRow("save with type: new uid")
        << "saveType" << QStringList{"E4", "a4", "139", "u4", "7"} << "true"
        << (kUnchanged + QStringList{row("u4", "E4", "a4", "139", "7|0|<null>|<null>|" + kNow)});
    // With all three texts empty the save still sets the type to 5, clears isDelete and renews the
    // time.
    QTest::newRow("save with type: empty texts still set the type")
        << "saveType" << QStringList{"", "", "", "u1", "5"} << "true"
        << QStringList{row("u1", "E1", "a1", "138", "5|0|0|1|" + kNow), kU2, kU3};
    QTest::newRow("save with type: empty uid refused")
        << "saveType" << QStringList{"E", "a", "1", "", "5"} << "false" << kUnchanged;

    // Only marks the row: isDelete goes from 0 to 1, and the row and its time remain.
    QTest::newRow("deleted: existing uid") << "deleted" << QStringList{"u2"} << "true"
                                           << QStringList{kU1, row("u2", "E2", "a2", "138", "2|1|1|0|" + kOld), kU3};
    // True means that the statement ran, not that a row was found.
    QTest::newRow("deleted: missing uid") << "deleted" << QStringList{"u9"} << "true" << kUnchanged;
    QTest::newRow("deleted: empty uid") << "deleted" << QStringList{""} << "false" << kUnchanged;

    // Unlike the mark above, this removes the row. u2 shares 138 with u1 and goes, while u1 is the
    // one to keep.
    QTest::newRow("delete others: same phone") << "deleteOthers" << QStringList{"u1", "138"} << "true"
                                               << QStringList{kU1, kU3};
    QTest::newRow("delete others: none other") << "deleteOthers" << QStringList{"u9", "150"} << "true"
                                               << kUnchanged;
    // An empty number must not count as a shared one; otherwise u3, which has no phone, would be
    // deleted here.
    QTest::newRow("delete others: empty phone") << "deleteOthers" << QStringList{"u1", ""} << "false"
                                                << kUnchanged;
    QTest::newRow("delete others: empty uid") << "deleteOthers" << QStringList{"", "138"} << "false"
                                              << kUnchanged;

    // The flag moves within one phone number: u2 goes from 0 to 1 and u1 from 1 to 0. The times
    // stay at kOld, so this does not count as a save.
    QTest::newRow("last login: one of a phone")
        << "lastLogin" << QStringList{"u2", "138"} << "true"
        << QStringList{row("u1", "E1", "a1", "138", "1|1|0|0|" + kOld), row("u2", "E2", "a2", "138", "2|0|1|1|" + kOld),
                       kU3};
    QTest::newRow("last login: empty phone") << "lastLogin" << QStringList{"u3", ""} << "false" << kUnchanged;
    QTest::newRow("last login: empty uid") << "lastLogin" << QStringList{"", "138"} << "false" << kUnchanged;

    QTest::newRow("register: set") << "register" << QStringList{"u1", "1"} << "true"
                                   << QStringList{row("u1", "E1", "a1", "138", "1|1|1|1|" + kOld), kU2, kU3};
    QTest::newRow("register: cleared") << "register" << QStringList{"u2", "0"} << "true"
                                       << QStringList{kU1, row("u2", "E2", "a2", "138", "2|0|0|0|" + kOld), kU3};
    QTest::newRow("register: missing uid") << "register" << QStringList{"u9", "1"} << "true" << kUnchanged;
    QTest::newRow("register: empty uid") << "register" << QStringList{"", "1"} << "false" << kUnchanged;

    QTest::newRow("account of a uid") << "account" << QStringList{"u2"} << "a2" << kUnchanged;
    // A missing uid gives an empty text, so a caller cannot tell it from an account that is stored
    // empty.
    QTest::newRow("account of a missing uid") << "account" << QStringList{"u9"} << "" << kUnchanged;
    QTest::newRow("account of an empty uid") << "account" << QStringList{""} << "" << kUnchanged;
}

// Runs one row of the table: open, fill in the three accounts, fix the clock, call the operation,
// then compare the result and the full table. The setup has to follow openDataBase(), which
// creates the table.
void TestCAllUserInfoDB::operations()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, args);
    QFETCH(QString, result);
    QFETCH(QStringList, after);

    TestHostContext host;
    QVERIFY(CAllUserInfoDB::openDataBase());
    {
        SideConnection side(filePath());
        QVERIFY(side.exec(kSetup));
    }
    // A fixed clock makes the saved time predictable, so it can be compared exactly with kNow.
    CommonFun::setCurrentDateTimeForTest(QDateTime::fromString(kNow, QStringLiteral("yyyy-MM-dd hh:mm:ss")));

    // Turns a bool into text so that one result column serves both the yes-or-no operations and
    // the account lookup.
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    QString actual;
    // The names have to match the operation column letter for letter. Each branch reads as many
    // arguments as its call needs, so a "saveType" row has to supply five.
    if (operation == QLatin1String("save"))
        actual = flag(CAllUserInfoDB::saveUserUIDInfo(args[0], args[1], args[2], args[3]));
    else if (operation == QLatin1String("saveType"))
        actual = flag(CAllUserInfoDB::saveUserUIDInfoWithLoginType(args[0], args[1], args[2], args[3], args[4].toInt()));
    else if (operation == QLatin1String("deleted"))
        actual = flag(CAllUserInfoDB::setUidDeleted(args[0]));
    else if (operation == QLatin1String("deleteOthers"))
        actual = flag(CAllUserInfoDB::deleteOtherUidByPhoneNum(args[0], args[1]));
    else if (operation == QLatin1String("lastLogin"))
        actual = flag(CAllUserInfoDB::setLastLogin(args[0], args[1]));
    else if (operation == QLatin1String("register"))
        actual = flag(CAllUserInfoDB::setRegister(args[0], args[1] == QLatin1String("1")));
    else if (operation == QLatin1String("account"))
        actual = CAllUserInfoDB::getAccountByUid(args[0]);
    QCOMPARE(actual, result);
    QCOMPARE(rows(), after);
}

// The list must follow the time of the last save, oldest first, and include accounts marked as
// deleted.
void TestCAllUserInfoDB::list_isInSaveOrder()
{
    TestHostContext host;
    QVERIFY(CAllUserInfoDB::openDataBase());
    // Sets the clock and saves under that time. The clock stays there until the next call or
    // cleanup().
    const auto saveAt = [](const QString &time, const QString &uid) {
        CommonFun::setCurrentDateTimeForTest(QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        return CAllUserInfoDB::saveUserUIDInfoWithLoginType(QStringLiteral("E"), QStringLiteral("acc-") + uid,
                                                            QStringLiteral("138"), uid, 3);
    };
    QVERIFY(saveAt(QStringLiteral("2024-01-01 10:00:00"), QStringLiteral("u1")));
    // u2 and u3 are saved in the same second, and the list is still expected to give u2 first.
    QVERIFY(saveAt(QStringLiteral("2024-01-01 10:00:01"), QStringLiteral("u2")));
    QVERIFY(saveAt(QStringLiteral("2024-01-01 10:00:01"), QStringLiteral("u3")));
    QVERIFY(CAllUserInfoDB::setUidDeleted(QStringLiteral("u2")));
    // Neither this call nor the delete mark above may change the order, since neither renews the
    // time.
    QVERIFY(CAllUserInfoDB::setLastLogin(QStringLiteral("u3"), QStringLiteral("138")));
    // Saving again moves the account to the end.
    QVERIFY(saveAt(QStringLiteral("2024-01-02 09:00:00"), QStringLiteral("u1")));

    const QList<DBUserUIDData> list = CAllUserInfoDB::getAllUserUIDInfo();
    QStringList listed;
    for (const DBUserUIDData &data : list)
        listed.append(QStringList{data.Uid, data.Enterprise, data.Account, data.PhoneNum,
                                  QString::number(data.LoginType), QString::number(data.isDelete),
                                  QString::number(data.isRegister), QString::number(data.isLastLogin)}
                          .join(QLatin1Char('|')));
    // u1 was saved first but is last after its second save. u2 is still listed, with isDelete 1,
    // and u3 alone has the last-login flag. isRegister was never set and reads as 0.
    QCOMPARE(listed, QStringList({"u2|E|acc-u2|138|3|1|0|0", "u3|E|acc-u3|138|3|0|0|1", "u1|E|acc-u1|138|3|0|0|0"}));
}

// As in the other tests of this kind, the moc file follows because the Q_OBJECT class is defined
// here.
FRIENDMGR_TEST_MAIN(TestCAllUserInfoDB)
#include "tst_callluserinfodb.moc"
