// The application rows, task menus, common application list, list versions
// and browser history of the work bench, on a real basic-info file.

#include <QSqlQuery>
#include <QtTest>

#include "db/contacts/DBApplication.h"
#include "db/core/DB.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Stands in the error messages between the part that names the record and the database's own text,
// as in ".appcode=a1，数据库错误:" followed by that text. The comma is the full-width one, so a check
// typed with an ASCII comma would not match.
const QString kSeparator = QStringLiteral("，数据库错误:");

// Derives the texts from the code and the name, so an expected row can be written down without
// looking anything up: code "a1" and name "A" give the description "A description" and the icon
// "a1.png". The group type starts at 1, which lets a later change to 0 show up.
DBApplicationDataNew application(const QString &code, const QString &name, bool innerBrowser = false)
{
    DBApplicationDataNew data;
    data.strAppCode = code;
    data.strName = name;
    data.strDescription = name + QStringLiteral(" description");
    data.strPcAppUrl = QStringLiteral("https://apps.example.test/") + code;
    data.strAppIcon = code + QStringLiteral(".png");
    data.nGroupType = 1;
    data.bInnerBrower = innerBrowser;
    return data;
}

// Builds a new query on the write connection at each call, because saveApplicationInfo runs on the
// query it is handed. After closeDatabase() the same helper therefore exercises the failure path.
bool saveInfo(const DBApplicationDataNew &data)
{
    return DBApplication::saveApplicationInfo(QSqlQuery(DB::getWriteDB()), data);
}

BrowserHistoryData history(const QString &url, const QString &title, const QString &date)
{
    BrowserHistoryData entry;
    entry.strUrl = url;
    entry.strTitle = title;
    entry.strDate = date;
    return entry;
}

// Keeps the list's order, so comparing the lines checks the sorting of a read as well as its
// content.
QStringList describe(const QList<BrowserHistoryData> &list)
{
    QStringList lines;
    for (const BrowserHistoryData &entry : list)
        lines << entry.strUrl + QLatin1Char('|') + entry.strTitle + QLatin1Char('|') + entry.strDate;
    return lines;
}

// Flattens a record in a fixed field order that is not the table's: menu name, subject and contact
// way come last here, but before the URL in the table. Flags print as 0 or 1, and a null string
// looks the same as an empty one.
QString describeCommon(const DBApplicationDataNew &d)
{
    return QStringList{d.strAppCode, d.strName, d.strDescription, d.strPcAppUrl, d.strAppIcon,
                       QString::number(d.nIsImutable), QString::number(d.nIsShowName),
                       QString::number(d.bIsBindService), d.strParentId, QString::number(d.nGroupType),
                       QString::number(d.nLevel), d.strSortId, QString::number(d.nRemindVersion),
                       QString::number(d.nIsTip), QString::number(d.nIsDelete), d.strAppMenuName, d.strAppSubject,
                       d.strAppContactWay}
        .join(QLatin1Char('|'));
}

} // namespace

// QtTest calls the private slots one by one and runs a slot once per row of the slot with the same
// name plus "_data". Each test makes its own TestBasicInfoDatabase, so no rows or log lines carry
// over and the order of the tests does not matter. Writes go through DBApplication and are then
// checked on the raw rows, which keeps a wrong write from hiding behind an equally wrong read.
// QVERIFY and QCOMPARE leave the slot at the first failure, so later steps may build on earlier
// ones.
class TestDBApplication : public QObject
{
    Q_OBJECT

private slots:
    void saveApplicationInfo_insertsThenUpdatesAllButTheCode_data();
    void saveApplicationInfo_insertsThenUpdatesAllButTheCode();
    void saveApplicationInfo_emptyCode_secondSaveUpdatesTheRow();
    void saveApplicationInfo_missingTable_isLoggedAndFalse();
    void saveApplicationTaskList_skipsEmptyEntriesAndUpdatesKnownCodes();
    void saveApplicationTaskList_failingEntry_isLoggedAndTheOthersAreSaved();
    void isApplicationTaskExist_matchesTheWholeCode_data();
    void isApplicationTaskExist_matchesTheWholeCode();
    void delApplicationTaskList_skipsEmptyCodesAndGoesPastAFailure();
    void getApplicationList_decodesTheColumnsInTheTablesOrder();
    void updateApplication_andMarkApplicationDeleted_data();
    void updateApplication_andMarkApplicationDeleted();
    void appNumberInfoVersion_readsAndSaves();
    void saveBrowserHistory_replacesByUrl_andTheReadKeepsTheNewestTen();
    void saveBrowserHistory_failingEntry_isLoggedAndTheOthersAreSaved();
    void closedDatabase_everyOperationIsLoggedAndEmpty();
};

// Covers both directions of the flag. An update that left innerbrower out would go unnoticed if
// the second save carried the same value as the first.
void TestDBApplication::saveApplicationInfo_insertsThenUpdatesAllButTheCode_data()
{
    QTest::addColumn<bool>("firstInner");
    QTest::addColumn<bool>("secondInner");
    QTest::newRow("inner then outer") << true << false;
    QTest::newRow("outer then inner") << false << true;
}

void TestDBApplication::saveApplicationInfo_insertsThenUpdatesAllButTheCode()
{
    QFETCH(bool, firstInner);
    QFETCH(bool, secondInner);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());

    // The quote in the code and the quotes, percent sign and underscore in the name have to come
    // back unchanged, which fails if the values are pasted into the SQL text unescaped.
    DBApplicationDataNew data = application(QStringLiteral("app'1"), QStringLiteral("O'Neil %_ \"x\""), firstInner);
    QVERIFY(saveInfo(data));
    // The typeof column shows that the flag is stored as an integer and not as the text "true" or
    // "false". In the expected string arg() fills %1 alone; "%_" has no digit after the percent
    // sign and stays as it is.
    QCOMPARE(file.rows(QStringLiteral("SELECT appcode, name, grouptype, innerbrower, typeof(innerbrower) "
                                      "FROM applicationinfonew")),
             QStringList{QStringLiteral("app'1|O'Neil %_ \"x\"|1|%1|integer").arg(firstInner ? 1 : 0)});

    data.strName = QStringLiteral("renamed");
    data.strDescription = QStringLiteral("new description");
    data.strPcAppUrl = QStringLiteral("https://apps.example.test/new");
    data.strAppIcon = QStringLiteral("new.png");
    data.nGroupType = 0;
    data.bInnerBrower = secondInner;
    QVERIFY(saveInfo(data));
    // A single row proves that the second save updated instead of inserting. SELECT * lists the
    // columns in table order, so each value besides the code is seen to have changed; the group
    // type, for one, went from 1 to 0.
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM applicationinfonew")),
             QStringList{QStringLiteral("app'1|renamed|new description|https://apps.example.test/new|new.png|0|%1")
                             .arg(secondInner ? 1 : 0)});
}

void TestDBApplication::saveApplicationInfo_emptyCode_secondSaveUpdatesTheRow()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // QString() is a null string, which Qt binds as SQL NULL if passed on as it is. NULL does not
    // equal NULL in SQL, so the second save would then miss the first row and add another.
    QVERIFY(saveInfo(application(QString(), QStringLiteral("first"))));
    QVERIFY(saveInfo(application(QString(), QStringLiteral("second"))));
    // One row of type text with nothing before the first bar: the code was stored as empty text,
    // and the second save found it again.
    QCOMPARE(file.rows(QStringLiteral("SELECT appcode, typeof(appcode), name FROM applicationinfonew")),
             QStringList{QStringLiteral("|text|second")});
}

void TestDBApplication::saveApplicationInfo_missingTable_isLoggedAndFalse()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // The drop runs outside DBApplication, on the same file, so the save meets the missing table
    // when it runs its own statement.
    QVERIFY(file.exec({QStringLiteral("DROP TABLE applicationinfonew")}));
    QVERIFY(!saveInfo(application(QStringLiteral("a1"), QStringLiteral("A"))));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBApplication::saveApplicationInfo(),ERROR:")));
    // Checks that the message names the record and goes on to the database's error. The wording of
    // that error is left out, as it belongs to SQLite.
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral(".appcode=a1") + kSeparator));
}

void TestDBApplication::saveApplicationTaskList_skipsEmptyEntriesAndUpdatesKnownCodes()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec({QStringLiteral("INSERT INTO applicationtasklistnew VALUES ('known', 'old menu')")}));

    // Four cases in one map: a known code to update, a new code with quotes, an entry without a
    // code and an entry without a menu name. The last two must leave no row.
    QMap<QString, QString> tasks;
    tasks.insert(QStringLiteral("known"), QStringLiteral("new menu"));
    tasks.insert(QStringLiteral("b'2"), QStringLiteral("menu 'two'"));
    tasks.insert(QString(), QStringLiteral("no code"));
    tasks.insert(QStringLiteral("noname"), QString());
    DBApplication::saveApplicationTaskList(tasks);

    QCOMPARE(file.rows(QStringLiteral("SELECT appCode, menuName FROM applicationtasklistnew ORDER BY appCode")),
             (QStringList{QStringLiteral("b'2|menu 'two'"), QStringLiteral("known|new menu")}));
    QMap<QString, QString> expected;
    expected.insert(QStringLiteral("known"), QStringLiteral("new menu"));
    expected.insert(QStringLiteral("b'2"), QStringLiteral("menu 'two'"));
    // The reader has to give back the same pairs as the raw rows, with the quotes intact.
    QCOMPARE(DBApplication::getApplicationTaskList(), expected);
}

void TestDBApplication::saveApplicationTaskList_failingEntry_isLoggedAndTheOthersAreSaved()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // NEW is the row about to be inserted, so the insert for "bad" is refused while the table
    // stays readable and the other codes go through.
    QVERIFY(file.failOn(QStringLiteral("INSERT"), QStringLiteral("applicationtasklistnew"),
                        QStringLiteral("NEW.appCode = 'bad'")));
    // Drops whatever was logged so far, since the count further down has to be exactly one.
    file.log().clear();

    // QMap hands out its entries in key order: "a", "bad", "c". The refused entry is thus in the
    // middle, and "c" being saved proves that the loop goes on after a failure.
    QMap<QString, QString> tasks;
    tasks.insert(QStringLiteral("a"), QStringLiteral("A"));
    tasks.insert(QStringLiteral("bad"), QStringLiteral("B"));
    tasks.insert(QStringLiteral("c"), QStringLiteral("C"));
    DBApplication::saveApplicationTaskList(tasks);

    QCOMPARE(file.rows(QStringLiteral("SELECT appCode FROM applicationtasklistnew ORDER BY appCode")),
             (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    // Exactly one error line: the refused entry is reported once and its neighbours log nothing.
    QCOMPARE(file.log().count(LogLine::Error, QStringLiteral("DBApplication::saveApplicationTaskList(),ERROR:")), 1);
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("appCode=bad") + kSeparator + QStringLiteral("refused by test")));
}

// The codes are chosen to tell an exact comparison from a LIKE. With LIKE, "%" would match any
// stored code and "A'1" would match "a'1", because SQLite's LIKE ignores the case of ASCII
// letters.
void TestDBApplication::isApplicationTaskExist_matchesTheWholeCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("exists");
    QTest::newRow("stored") << QStringLiteral("a'1") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("other case") << QStringLiteral("A'1") << false;
    QTest::newRow("wildcard") << QStringLiteral("%") << false;
    QTest::newRow("prefix") << QStringLiteral("a") << false;
}

void TestDBApplication::isApplicationTaskExist_matchesTheWholeCode()
{
    QFETCH(QString, code);
    QFETCH(bool, exists);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // The doubled quote is SQL's way of writing a'1. The second row really has an empty code, so
    // the "empty" case expects false although a matching row exists: an empty code counts as
    // unknown whatever the table holds.
    QVERIFY(file.exec({QStringLiteral("INSERT INTO applicationtasklistnew VALUES ('a''1', 'menu')"),
                       QStringLiteral("INSERT INTO applicationtasklistnew VALUES ('', 'empty code')")}));
    QCOMPARE(DBApplication::isApplicationTaskExist(code), exists);
}

void TestDBApplication::delApplicationTaskList_skipsEmptyCodesAndGoesPastAFailure()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec({QStringLiteral("INSERT INTO applicationtasklistnew VALUES ('a', 'A')"),
                       QStringLiteral("INSERT INTO applicationtasklistnew VALUES ('stuck', 'S')"),
                       QStringLiteral("INSERT INTO applicationtasklistnew VALUES ('c', 'C')"),
                       QStringLiteral("INSERT INTO applicationtasklistnew VALUES ('', 'empty code')"),
                       QStringLiteral("INSERT INTO applicationtasklistnew VALUES ('kept', 'K')")}));
    // A delete has just the old row to look at, hence OLD here where the insert tests use NEW.
    QVERIFY(file.failOn(QStringLiteral("DELETE"), QStringLiteral("applicationtasklistnew"),
                        QStringLiteral("OLD.appCode = 'stuck'")));
    file.log().clear();

    // "c" comes after "stuck" on purpose: it is gone afterwards only if the refused delete did not
    // end the loop.
    DBApplication::delApplicationTaskList({QStringLiteral("a"), QString(), QStringLiteral("stuck"), QStringLiteral("c")});

    // Three rows stay, each for its own reason: the empty code because the call skips it, "kept"
    // because nobody asked for it, and "stuck" because its delete was refused.
    QCOMPARE(file.rows(QStringLiteral("SELECT appCode FROM applicationtasklistnew ORDER BY appCode")),
             (QStringList{QString(), QStringLiteral("kept"), QStringLiteral("stuck")}));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBApplication::delApplicationTaskList(),ERROR:")));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("appCode=stuck")));
}

void TestDBApplication::getApplicationList_decodesTheColumnsInTheTablesOrder()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Without a column list the values follow the table's own column order. z1 goes in before a2,
    // so a read sorted by code would be noticed. The third row fills three columns, two of them
    // with text where a number is expected, and leaves the rest to NULL.
    QVERIFY(file.exec({
        QStringLiteral("INSERT INTO appnumbercommon VALUES ('z1', 'Zed', 'zd', 'zmenu', 'zsub', 'zway', 'zurl', "
                       "'z.png', 1, 1, 1, 'p1', 1, 3, 's1', 7, 1, 0)"),
        QStringLiteral("INSERT INTO appnumbercommon VALUES ('a2', 'Ay', 'ad', 'amenu', 'asub', 'away', 'aurl', "
                       "'a.png', 2, 2, 2, 'p2', 0, 1, 's2', 0, 2, 2)"),
        QStringLiteral("INSERT INTO appnumbercommon (appcode, istip, level) VALUES ('n3', 'abc', 'x')"),
    }));

    const QList<DBApplicationDataNew> list = DBApplication::getApplicationList();
    QStringList got;
    for (const DBApplicationDataNew &data : list)
        got << describeCommon(data);
    // Rows in the table's order; isimutable, isshowname and isbindservice hold
    // only for 1, istip and isdelete for anything but 0; NULL and non-numbers
    // read as 0.
    QCOMPARE(got, (QStringList{
                      QStringLiteral("z1|Zed|zd|zurl|z.png|1|1|1|p1|1|3|s1|7|1|0|zmenu|zsub|zway"),
                      QStringLiteral("a2|Ay|ad|aurl|a.png|0|0|0|p2|0|1|s2|0|1|1|amenu|asub|away"),
                      QStringLiteral("n3|||||0|0|0||0|0||0|0|0|||"),
                  }));
    // describeCommon() leaves these two fields out, so they are checked here: this read does not
    // fill them, and they stay false and 0.
    QCOMPARE(list.at(0).bInnerBrower, false);
    QCOMPARE(list.at(0).nOrderIndex, 0);
}

// Each row names the operation, the code it is given and both table rows expected afterwards. The
// start is "a|1|0" and "b|0|0", so the tip is turned on for b and off for a, where the change can
// be seen.
void TestDBApplication::updateApplication_andMarkApplicationDeleted_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("rows");
    const QString seeded = QStringLiteral("a|1|0");
    QTest::newRow("tip on") << QStringLiteral("tip on") << QStringLiteral("b") << QStringList{seeded, QStringLiteral("b|1|0")};
    QTest::newRow("tip off") << QStringLiteral("tip off") << QStringLiteral("a") << QStringList{QStringLiteral("a|0|0"), QStringLiteral("b|0|0")};
    QTest::newRow("unknown code") << QStringLiteral("tip on") << QStringLiteral("zz") << QStringList{seeded, QStringLiteral("b|0|0")};
    // Pasted into the SQL unescaped, this code would turn the condition into one that holds for
    // each row, and b would end up with its tip on.
    QTest::newRow("quote in code") << QStringLiteral("tip on") << QStringLiteral("b' OR '1'='1") << QStringList{seeded, QStringLiteral("b|0|0")};
    // Marking as deleted keeps the row: isdelete becomes 1 and istip drops from 1 to 0 in the same
    // call.
    QTest::newRow("deleted") << QStringLiteral("delete") << QStringLiteral("a") << QStringList{QStringLiteral("a|0|1"), QStringLiteral("b|0|0")};
}

void TestDBApplication::updateApplication_andMarkApplicationDeleted()
{
    QFETCH(QString, operation);
    QFETCH(QString, code);
    QFETCH(QStringList, rows);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec({QStringLiteral("INSERT INTO appnumbercommon (appcode, istip, isdelete) VALUES ('a', 1, 0)"),
                       QStringLiteral("INSERT INTO appnumbercommon (appcode, istip, isdelete) VALUES ('b', 0, 0)")}));

    // Any operation other than "delete" goes to updateApplication, and the flag is true just for
    // "tip on"; "tip off" arrives as false.
    const bool ok = operation == QLatin1String("delete") ? DBApplication::markApplicationDeleted(code)
                                                          : DBApplication::updateApplication(code, operation == QLatin1String("tip on"));
    // True is expected for the unknown code too. The result says that the statement ran, not that
    // it found a row.
    QVERIFY(ok);
    QCOMPARE(file.rows(QStringLiteral("SELECT appcode, istip, isdelete FROM appnumbercommon ORDER BY appcode")), rows);
}

void TestDBApplication::appNumberInfoVersion_readsAndSaves()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    const QString me = QStringLiteral("10001@im.example.test");
    QCOMPARE(DBApplication::getAppNumberInfoVersion(me), QStringLiteral("-1"));

    DBApplication::saveAppNumberInfoVersion(me, QStringLiteral("9"));
    QCOMPARE(DBApplication::getAppNumberInfoVersion(me), QStringLiteral("9"));
    // "10" sorts before "9" as text, so this step would fail if a save kept the larger of two
    // versions compared as strings.
    DBApplication::saveAppNumberInfoVersion(me, QStringLiteral("10"));
    QCOMPARE(DBApplication::getAppNumberInfoVersion(me), QStringLiteral("10"));
    QCOMPARE(file.rows(QStringLiteral("SELECT myjid, version FROM appnumberinfoversion")),
             QStringList{me + QStringLiteral("|10")});

    // A stored empty version reads as empty, and a later save replaces it.
    QVERIFY(file.exec({QStringLiteral("INSERT INTO appnumberinfoversion VALUES ('other', '')"),
                       QStringLiteral("INSERT INTO appnumberinfoversion VALUES ('nulled', NULL)")}));
    QCOMPARE(DBApplication::getAppNumberInfoVersion(QStringLiteral("other")), QString(QLatin1String("")));
    // QCOMPARE treats a null and an empty QString as equal, so the line above cannot tell them
    // apart and isNull() is asked separately. A stored empty version is thus distinct from an
    // unknown one, which reads "-1".
    QVERIFY(!DBApplication::getAppNumberInfoVersion(QStringLiteral("other")).isNull());
    QCOMPARE(DBApplication::getAppNumberInfoVersion(QStringLiteral("nulled")), QString(QLatin1String("")));
    DBApplication::saveAppNumberInfoVersion(QStringLiteral("other"), QStringLiteral("3"));
    QCOMPARE(DBApplication::getAppNumberInfoVersion(QStringLiteral("other")), QStringLiteral("3"));
    // Three rows for the three ids: the last save replaced the empty version of "other" instead of
    // adding a row.
    QCOMPARE(file.rows(QStringLiteral("SELECT count(*) FROM appnumberinfoversion")), QStringList{QStringLiteral("3")});
}

void TestDBApplication::saveBrowserHistory_replacesByUrl_andTheReadKeepsTheNewestTen()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QList<BrowserHistoryData> entries;
    // The day is padded to two digits, 3 becoming "03", because dates kept as text sort correctly
    // only at equal width: "9" would come after "12".
    for (int i = 1; i <= 12; ++i) {
        entries << history(QStringLiteral("https://site.test/%1").arg(i), QStringLiteral("page %1").arg(i),
                           QStringLiteral("2024-03-%1 10:00:00").arg(i, 2, 10, QLatin1Char('0')));
    }
    DBApplication::saveBrowserHistory(entries);
    // Saving does not trim the table. All twelve rows are there, and the limit of ten belongs to
    // the read.
    QCOMPARE(file.rows(QStringLiteral("SELECT count(*) FROM mydeskbrowerhistory")), QStringList{QStringLiteral("12")});

    // The oldest entry is visited again under a title with quotes.
    DBApplication::saveBrowserHistory({history(QStringLiteral("https://site.test/1"), QStringLiteral("it's \"new\""),
                                               QStringLiteral("2024-04-01 09:00:00"))});
    QCOMPARE(file.rows(QStringLiteral("SELECT count(*) FROM mydeskbrowerhistory")), QStringList{QStringLiteral("12")});

    // Entry 1 now has the newest date and leads. Entries 12 down to 4 add nine more, which makes
    // ten, so 3 and 2 fall off the end.
    QStringList expected{QStringLiteral("https://site.test/1|it's \"new\"|2024-04-01 09:00:00")};
    for (int i = 12; i >= 4; --i) {
        // The first arg() replaces the lowest marker, %1, at both of its places; the second then
        // fills %2 with the padded day.
        expected << QStringLiteral("https://site.test/%1|page %1|2024-03-%2 10:00:00")
                        .arg(i)
                        .arg(i, 2, 10, QLatin1Char('0'));
    }
    QCOMPARE(describe(DBApplication::getBrowserHistoryList()), expected);
}

void TestDBApplication::saveBrowserHistory_failingEntry_isLoggedAndTheOthersAreSaved()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.failOn(QStringLiteral("INSERT"), QStringLiteral("mydeskbrowerhistory"),
                        QStringLiteral("NEW.browerUrl = 'bad'")));
    file.log().clear();
    // The refused entry is again in the middle. The last one has a null title, which must arrive
    // as empty text and not as NULL, hence the typeof in the check below.
    DBApplication::saveBrowserHistory({history(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("1")),
                                       history(QStringLiteral("bad"), QStringLiteral("B"), QStringLiteral("2")),
                                       history(QStringLiteral("c"), QString(), QStringLiteral("3"))});
    QCOMPARE(file.rows(QStringLiteral("SELECT browerUrl, browerTitle, typeof(browerTitle) FROM mydeskbrowerhistory "
                                      "ORDER BY browerUrl")),
             (QStringList{QStringLiteral("a|A|text"), QStringLiteral("c||text")}));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBApplication::saveBrowserHistory(),ERROR:insert failed.browerUrl=bad")));
}

void TestDBApplication::closedDatabase_everyOperationIsLoggedAndEmpty()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Closed after ready(), so the schema was made and the calls below fail for want of a
    // connection and not of a table.
    file.closeDatabase();

    // Each call has to come back with its own failure value: false, an empty container, or "-1"
    // for the version, the same as for an unknown id.
    QVERIFY(!saveInfo(application(QStringLiteral("a"), QStringLiteral("A"))));
    DBApplication::saveApplicationTaskList({{QStringLiteral("a"), QStringLiteral("A")}});
    DBApplication::delApplicationTaskList({QStringLiteral("a")});
    QVERIFY(DBApplication::getApplicationTaskList().isEmpty());
    QVERIFY(!DBApplication::isApplicationTaskExist(QStringLiteral("a")));
    QVERIFY(DBApplication::getApplicationList().isEmpty());
    QVERIFY(!DBApplication::updateApplication(QStringLiteral("a"), true));
    QVERIFY(!DBApplication::markApplicationDeleted(QStringLiteral("a")));
    QCOMPARE(DBApplication::getAppNumberInfoVersion(QStringLiteral("me")), QStringLiteral("-1"));
    DBApplication::saveAppNumberInfoVersion(QStringLiteral("me"), QStringLiteral("1"));
    QVERIFY(DBApplication::getBrowserHistoryList().isEmpty());
    DBApplication::saveBrowserHistory({history(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("1"))});

    // The void methods have no result to test, so the log is what shows their failure. The wording
    // tells where each one stopped: the list saves at the check for an open database, the reader
    // at its query, and the version save at its look for an existing row.
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBApplication::saveApplicationTaskList(),ERROR:the database is not open")));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBApplication::saveBrowserHistory(),ERROR:the database is not open")));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBApplication::getApplicationList(),ERROR:query failed")));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBApplication::saveAppNumberInfoVersion(),ERROR:existence check failed.myjid=me")));
}

// The class has Q_OBJECT inside a .cpp file, so the generated .moc must be included after the
// class definition.
FRIENDMGR_TEST_MAIN(TestDBApplication)
#include "tst_dbapplication.moc"
