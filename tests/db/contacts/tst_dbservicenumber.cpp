// The service-number tables: the subscription rule of each save, the flag,
// "T" and version rules of the reads, the read by code over both tables,
// the list version (a stored empty version no longer sticks), the batch
// delete, the reads into service-number records and the search.

#include <QSqlQuery>
#include <QtTest>

#include "db/contacts/DBServiceNumber.h"
#include "db/core/DB.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Fills every field, with all flags set to true, so that a column lost on the way to the table or
// back shows as a difference. Tests then change only the fields they are about.
DBServiceData service(const QString &code)
{
    DBServiceData data;
    data.servicecode = code;
    data.name = QStringLiteral("Name ") + code;
    data.description = QStringLiteral("About ") + code;
    data.serviceicon = QStringLiteral("icon-") + code + QStringLiteral(".png");
    data.subtype = 3;
    data.issub = true;
    data.isInteractive = true;
    data.subject = QStringLiteral("Subject");
    data.contactWay = QStringLiteral("mail");
    // Two menu entries, the second with an empty name. The raw text must come back unchanged,
    // while the parsed menu list is expected to hold only Home.
    data.menu = QStringLiteral("[{\"name\":\"Home\",\"leaf\":true,\"type\":1,\"value\":\"v\"},{\"name\":\"\"}]");
    data.isFold = true;
    data.channelId = QStringLiteral("KFCNL01");
    data.version = QStringLiteral("7");
    data.namePY = QStringLiteral("nm");
    data.isOpenWaterMark = true;
    data.companyCode = QStringLiteral("COMP01");
    return data;
}

// Reads the row with plain SQL instead of through DBServiceNumber, so the stored form is visible:
// T or F for the interactive flag, and NULL apart from an empty text. A failed query and a missing
// row both give the <no row> text.
QString rawRow(TestBasicInfoDatabase &db, const QString &table, const QString &code)
{
    QSqlQuery query(db.side().db());
    // The table name is joined into the text because SQL cannot bind a name; the code is bound, so
    // quotes in it do no harm.
    query.prepare(QStringLiteral("SELECT servicecode,name,description,serviceicon,subtype,issub,isInteractive,menu,"
                                 "subject,contactWay,isFold,channelId,version,namePY,isOpenWaterMark,companyCode FROM ")
                  + table + QStringLiteral(" WHERE servicecode = ?"));
    query.addBindValue(code);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    QStringList values;
    // The bound must equal the number of columns in the SELECT above; change both together, along
    // with the expected texts that list the values in this order.
    for (int i = 0; i < 16; ++i)
        values.append(query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
    return values.join(QLatin1Char('|'));
}

// Compares field by field so that a failure names the field. QCOMPARE returns only from this
// helper when it fails: the test is marked as failed, but the calling slot carries on with its
// next line.
void compareRows(const DBServiceData &actual, const DBServiceData &expected)
{
    QCOMPARE(actual.servicecode, expected.servicecode);
    QCOMPARE(actual.name, expected.name);
    QCOMPARE(actual.description, expected.description);
    QCOMPARE(actual.serviceicon, expected.serviceicon);
    QCOMPARE(actual.subtype, expected.subtype);
    QCOMPARE(actual.issub, expected.issub);
    QCOMPARE(actual.isInteractive, expected.isInteractive);
    QCOMPARE(actual.subject, expected.subject);
    QCOMPARE(actual.contactWay, expected.contactWay);
    QCOMPARE(actual.menu, expected.menu);
    QCOMPARE(actual.isFold, expected.isFold);
    QCOMPARE(actual.channelId, expected.channelId);
    QCOMPARE(actual.version, expected.version);
    QCOMPARE(actual.namePY, expected.namePY);
    QCOMPARE(actual.isOpenWaterMark, expected.isOpenWaterMark);
    QCOMPARE(actual.companyCode, expected.companyCode);
}

} // namespace

// Each test slot works on its own database, created with the WithUserFolder option, and must check
// ready() first. Slots ending in _data only supply rows and open no database.
class TestDBServiceNumber : public QObject
{
    Q_OBJECT

private slots:
    void saveSericeNum_newRowIsSubscribed_updateKeepsIt();
    void saveLocalServiceNumberData_takesTheRecordsFlag();
    void interactive_isStoredAsT_andOnlyUpperTReadsTrue_data();
    void interactive_isStoredAsT_andOnlyUpperTReadsTrue();
    void getServiceNumByCode_prefersTheSubscribedRow();
    void getServiceNumByCode_assignsEveryField();
    void flagsAndVersion_followTheValueRules_data();
    void flagsAndVersion_followTheValueRules();
    void serviceVersion_rowRules();
    void delSericeNum_deletesListedCodes_onlyFromServicenumber();
    void delSericeNum_failingCode_isLogged_andTheOthersGo();
    void getServiceNumList_buildsRecords_andSkipsEmptyCodes();
    void getServiceNumMapByCodes_data();
    void getServiceNumMapByCodes();
    void getServiceNumMapByCodes_longList();
    void searchServiceNum_data();
    void searchServiceNum();
    void quotedTexts_areStoredFoundAndDeleted();
    void missingTables_failLogged();
};

void TestDBServiceNumber::saveSericeNum_newRowIsSubscribed_updateKeepsIt()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    DBServiceData data = service(QStringLiteral("S1"));
    // The record says unsubscribed, but the sixth value of the row expected below is 1: a new row
    // in servicenumber is subscribed whatever the record says.
    data.issub = false;
    QVERIFY(DBServiceNumber::saveSericeNum(data));
    QCOMPARE(rawRow(db, QStringLiteral("servicenumber"), QStringLiteral("S1")),
             QStringLiteral("S1|Name S1|About S1|icon-S1.png|3|1|T|") + data.menu
                 + QStringLiteral("|Subject|mail|1|KFCNL01|7|nm|1|COMP01"));

    // Unsubscribed by hand; a later save changes every column but issub.
    QVERIFY(db.exec({QStringLiteral("UPDATE servicenumber SET issub = 0")}));
    // Fields not set here keep their defaults, so the save has to overwrite the old texts and
    // flags with empty ones; it does not merge the two records.
    DBServiceData second;
    second.servicecode = QStringLiteral("S1");
    second.name = QStringLiteral("Other");
    second.issub = true;
    second.subtype = 9;
    second.version = QStringLiteral("8");
    QVERIFY(DBServiceNumber::saveSericeNum(second));
    // The sixth value stays 0 although the record asks for true, which shows that an update leaves
    // the subscription alone. Neighbouring bars stand for empty texts, since rawRow() would print
    // <null> for a NULL.
    QCOMPARE(rawRow(db, QStringLiteral("servicenumber"), QStringLiteral("S1")),
             QStringLiteral("S1|Other|||9|0|F||||0||8||0|"));
    // One row after two saves: the second updated the first. The other table must not be touched
    // by this save.
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM servicenumber")), QStringLiteral("1"));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM localservicenumber")), QStringLiteral("0"));
}

// Unlike saveSericeNum(), this save writes the record's own subscription flag both for a new row
// and on every update. The three saves take it through 0, 1 and 0 again.
void TestDBServiceNumber::saveLocalServiceNumberData_takesTheRecordsFlag()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    DBServiceData data = service(QStringLiteral("L1"));
    data.issub = false;
    QVERIFY(DBServiceNumber::saveLocalServiceNumberData(data));
    QCOMPARE(db.value(QStringLiteral("SELECT issub FROM localservicenumber WHERE servicecode = 'L1'")), QStringLiteral("0"));
    data.issub = true;
    QVERIFY(DBServiceNumber::saveLocalServiceNumberData(data));
    QCOMPARE(db.value(QStringLiteral("SELECT issub FROM localservicenumber WHERE servicecode = 'L1'")), QStringLiteral("1"));
    data.issub = false;
    data.name = QStringLiteral("Renamed");
    QVERIFY(DBServiceNumber::saveLocalServiceNumberData(data));
    // The helper joins the two columns with a bar, so flag and name are checked in one step; the
    // rename shows that the last save reached the other columns too.
    QCOMPARE(db.value(QStringLiteral("SELECT issub, name FROM localservicenumber")), QStringLiteral("0|Renamed"));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM servicenumber")), QStringLiteral("0"));
}

// The stored texts are written into the column by a direct UPDATE, because a save can only produce
// T or F. Exactly the capital T reads as true; even 1 does not.
void TestDBServiceNumber::interactive_isStoredAsT_andOnlyUpperTReadsTrue_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("reads");
    QTest::newRow("T") << QStringLiteral("T") << true;
    QTest::newRow("lower t") << QStringLiteral("t") << false;
    QTest::newRow("F") << QStringLiteral("F") << false;
    QTest::newRow("1") << QStringLiteral("1") << false;
    // QString("") is empty but not null, so an empty text is bound here and not a NULL.
    QTest::newRow("empty") << QString("") << false;
}

void TestDBServiceNumber::interactive_isStoredAsT_andOnlyUpperTReadsTrue()
{
    QFETCH(QString, stored);
    QFETCH(bool, reads);
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    DBServiceData data = service(QStringLiteral("S1"));
    QVERIFY(DBServiceNumber::saveSericeNum(data));
    QCOMPARE(db.value(QStringLiteral("SELECT isInteractive FROM servicenumber")), QStringLiteral("T"));
    // The first save inserts and the second updates; both paths have to write the same letter.
    QVERIFY(DBServiceNumber::saveSericeNum(data));
    QCOMPARE(db.value(QStringLiteral("SELECT isInteractive FROM servicenumber")), QStringLiteral("T"));

    // Replaces the T just saved with the value under test, without going through DBServiceNumber.
    QSqlQuery query(db.side().db());
    query.prepare(QStringLiteral("UPDATE servicenumber SET isInteractive = ?"));
    query.addBindValue(stored);
    QVERIFY(query.exec());
    DBServiceData read;
    QVERIFY(DBServiceNumber::getServiceNumByCode(QStringLiteral("S1"), read));
    // The read by code, the list and the search each turn the column into a flag, so the same rule
    // is checked on all three.
    QCOMPARE(read.isInteractive, reads);
    QCOMPARE(DBServiceNumber::getServiceNumList().value(0).isInteractive, reads);
    QCOMPARE(DBServiceNumber::searchServiceNum(QStringLiteral("Name")).value(0).isInteractive, reads);
}

void TestDBServiceNumber::getServiceNumByCode_prefersTheSubscribedRow()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // The same code goes into both tables under different names, so the name that is read back
    // tells which table answered.
    DBServiceData local = service(QStringLiteral("BOTH"));
    local.name = QStringLiteral("local");
    QVERIFY(DBServiceNumber::saveLocalServiceNumberData(local));
    DBServiceData subscribed = service(QStringLiteral("BOTH"));
    subscribed.name = QStringLiteral("subscribed");
    QVERIFY(DBServiceNumber::saveSericeNum(subscribed));
    DBServiceData onlyLocal = service(QStringLiteral("LOCAL"));
    // Kept as false by the local save, so the full comparison below also shows that the flag comes
    // from the local row and is not forced to true.
    onlyLocal.issub = false;
    QVERIFY(DBServiceNumber::saveLocalServiceNumberData(onlyLocal));

    DBServiceData read;
    QVERIFY(DBServiceNumber::getServiceNumByCode(QStringLiteral("BOTH"), read));
    QCOMPARE(read.name, QStringLiteral("subscribed"));
    QVERIFY(DBServiceNumber::getServiceNumByCode(QStringLiteral("LOCAL"), read));
    compareRows(read, onlyLocal);

    // After a miss the caller's record must still hold what it held before, in every field; the
    // false result is the only sign that nothing was found.
    DBServiceData untouched = service(QStringLiteral("KEEP"));
    QVERIFY(!DBServiceNumber::getServiceNumByCode(QStringLiteral("NONE"), untouched));
    compareRows(untouched, service(QStringLiteral("KEEP")));
}

void TestDBServiceNumber::getServiceNumByCode_assignsEveryField()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    DBServiceData plain;
    plain.servicecode = QStringLiteral("P1");
    plain.isInteractive = false;
    QVERIFY(DBServiceNumber::saveSericeNum(plain));
    // A reused record that held other values takes the row's values, flags too.
    DBServiceData reused = service(QStringLiteral("X"));
    QVERIFY(DBServiceNumber::getServiceNumByCode(QStringLiteral("P1"), reused));
    // Starts from a default record and changes two fields: the code, and the subscription that a
    // new servicenumber row always gets. An empty stored version reads as -1, so this comparison
    // passes only if a default record has -1 as its version too.
    DBServiceData expected;
    expected.servicecode = QStringLiteral("P1");
    expected.issub = true;
    compareRows(reused, expected);
}

// Each statement is the SET part of an UPDATE, so it can store values that a save would not write.
// A flag is true only for 1; an empty or NULL version reads as -1.
void TestDBServiceNumber::flagsAndVersion_followTheValueRules_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("fold");
    QTest::addColumn<bool>("watermark");
    QTest::addColumn<QString>("version");
    QTest::newRow("ones") << QStringLiteral("isFold = 1, isOpenWaterMark = '1', version = '3'") << true << true
                          << QStringLiteral("3");
    // A test for not zero would take both 2 and -1 as true; only an exact comparison with 1 gives
    // false for them.
    QTest::newRow("two is not true") << QStringLiteral("isFold = 2, isOpenWaterMark = -1, version = '3'") << false
                                     << false << QStringLiteral("3");
    // T means true for isInteractive but not for these two flags, so the two rules must not share
    // one conversion.
    QTest::newRow("text is not true") << QStringLiteral("isFold = 'yes', isOpenWaterMark = 'T', version = '3'") << false
                                      << false << QStringLiteral("3");
    QTest::newRow("empty version") << QStringLiteral("isFold = 0, isOpenWaterMark = NULL, version = ''") << false
                                   << false << QStringLiteral("-1");
    QTest::newRow("null version") << QStringLiteral("isFold = NULL, isOpenWaterMark = 0, version = NULL") << false
                                  << false << QStringLiteral("-1");
}

void TestDBServiceNumber::flagsAndVersion_followTheValueRules()
{
    QFETCH(QString, statement);
    QFETCH(bool, fold);
    QFETCH(bool, watermark);
    QFETCH(QString, version);
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // The row starts with both flags on and version 7, so a false flag or a -1 read later can only
    // come from the UPDATE that follows.
    QVERIFY(DBServiceNumber::saveSericeNum(service(QStringLiteral("S1"))));
    QVERIFY(db.exec({QStringLiteral("UPDATE servicenumber SET ") + statement}));

    DBServiceData read;
    QVERIFY(DBServiceNumber::getServiceNumByCode(QStringLiteral("S1"), read));
    QCOMPARE(read.isFold, fold);
    QCOMPARE(read.isOpenWaterMark, watermark);
    QCOMPARE(read.version, version);
    // The same values again through the list, whose records use other field names, and then the
    // version through the search, where the key S1 is part of the name Name S1.
    const CServiceNumData record = DBServiceNumber::getServiceNumList().value(0);
    QCOMPARE(record.fold, fold);
    QCOMPARE(record.openWatermark, watermark);
    QCOMPARE(record.version, version);
    QCOMPARE(DBServiceNumber::searchServiceNum(QStringLiteral("S1")).value(0).version, version);
}

void TestDBServiceNumber::serviceVersion_rowRules()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // Without a row for this jid the version is -1, so a caller gets a usable value before the
    // first save.
    QCOMPARE(DBServiceNumber::getServiceVersion(QStringLiteral("me")), QStringLiteral("-1"));
    DBServiceNumber::saveServiceVersion(QStringLiteral("me"), QStringLiteral("5"));
    QCOMPARE(DBServiceNumber::getServiceVersion(QStringLiteral("me")), QStringLiteral("5"));
    DBServiceNumber::saveServiceVersion(QStringLiteral("me"), QStringLiteral("6"));
    QCOMPARE(DBServiceNumber::getServiceVersion(QStringLiteral("me")), QStringLiteral("6"));

    // A stored empty version reads as empty and no longer blocks the next save.
    DBServiceNumber::saveServiceVersion(QStringLiteral("me"), QString());
    QCOMPARE(db.value(QStringLiteral("SELECT version FROM servicenumberversion WHERE myjid = 'me'")), QString(""));
    // Empty stays empty here. This differs from the version of a single service number, where an
    // empty text reads as -1.
    QCOMPARE(DBServiceNumber::getServiceVersion(QStringLiteral("me")), QString(""));
    // A row with a NULL version, made by hand. The save for old must recognise that the row exists
    // although its version holds nothing.
    QVERIFY(db.exec({QStringLiteral("INSERT INTO servicenumberversion (myjid, version) VALUES ('old', NULL)")}));
    DBServiceNumber::saveServiceVersion(QStringLiteral("me"), QStringLiteral("7"));
    DBServiceNumber::saveServiceVersion(QStringLiteral("old"), QStringLiteral("8"));
    QCOMPARE(DBServiceNumber::getServiceVersion(QStringLiteral("me")), QStringLiteral("7"));
    QCOMPARE(DBServiceNumber::getServiceVersion(QStringLiteral("old")), QStringLiteral("8"));
    // Six saves in all, yet one row for each jid: every save after the first must find the row by
    // its jid and not by whether it has a version.
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM servicenumberversion")), QStringLiteral("2"));
}

void TestDBServiceNumber::delSericeNum_deletesListedCodes_onlyFromServicenumber()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // Each code is stored in both tables, which makes it visible if a delete reaches the local
    // one.
    for (const QString &code : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        QVERIFY(DBServiceNumber::saveSericeNum(service(code)));
        QVERIFY(DBServiceNumber::saveLocalServiceNumberData(service(code)));
    }
    // An empty list must delete nothing; a statement whose condition vanished with the list would
    // clear the table.
    DBServiceNumber::delSericeNum({});
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM servicenumber")), QStringLiteral("3"));

    // The absent code stands between two stored ones, so C goes only if a delete that matches no
    // row does not end the batch.
    DBServiceNumber::delSericeNum({QStringLiteral("A"), QStringLiteral("missing"), QStringLiteral("C")});
    QCOMPARE(db.rows(QStringLiteral("SELECT servicecode FROM servicenumber")), QStringList{QStringLiteral("B")});
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM localservicenumber")), QStringLiteral("3"));
    // No transaction is left open on the worker's connection.
    QVERIFY(DB::getWriteDB().transaction());
    QVERIFY(DB::getWriteDB().rollback());
}

// The failing code is in the middle of the list. A has to stay deleted and C still has to be
// deleted, so one failure neither undoes the earlier deletes nor stops the later ones.
void TestDBServiceNumber::delSericeNum_failingCode_isLogged_andTheOthersGo()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    for (const QString &code : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        QVERIFY(DBServiceNumber::saveSericeNum(service(code)));
    QVERIFY(db.failDeletesOf(QStringLiteral("servicenumber"), QStringLiteral("servicecode"), QStringLiteral("B")));
    DBServiceNumber::delSericeNum({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QCOMPARE(db.rows(QStringLiteral("SELECT servicecode FROM servicenumber")), QStringList{QStringLiteral("B")});
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBServiceNumber::delSericeNum() ERROR:")));
    // The error names the code that could not be deleted, and the codes that went through must not
    // appear in an error line.
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("servicecode=B")));
    QVERIFY(!db.log().contains(LogLine::Error, QStringLiteral("servicecode=A")));
}

void TestDBServiceNumber::getServiceNumList_buildsRecords_andSkipsEmptyCodes()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBServiceNumber::getServiceNumList().isEmpty());
    QVERIFY(DBServiceNumber::saveSericeNum(service(QStringLiteral("S1"))));
    DBServiceData bare;
    bare.servicecode = QStringLiteral("S2");
    QVERIFY(DBServiceNumber::saveSericeNum(bare));
    // Saving an empty code succeeds and leaves a row behind; the list has to skip it. The row in
    // the local table must stay out as well, hence the size of 2.
    DBServiceData empty = service(QString(""));
    QVERIFY(DBServiceNumber::saveSericeNum(empty));
    QVERIFY(DBServiceNumber::saveLocalServiceNumberData(service(QStringLiteral("L1"))));

    const QList<CServiceNumData> list = DBServiceNumber::getServiceNumList();
    QCOMPARE(list.size(), 2);
    // The list order is not part of the contract, so the two records are told apart by their code.
    const CServiceNumData full = list.at(0).code == QLatin1String("S1") ? list.at(0) : list.at(1);
    const CServiceNumData plain = list.at(0).code == QLatin1String("S1") ? list.at(1) : list.at(0);
    QCOMPARE(full.name, QStringLiteral("Name S1"));
    QCOMPARE(full.description, QStringLiteral("About S1"));
    QCOMPARE(full.icon, QStringLiteral("icon-S1.png"));
    QVERIFY(!full.headImagePath.isEmpty());
    QCOMPARE(full.subType, 3);
    QVERIFY(full.isSub && full.isInteractive && full.fold && full.openWatermark);
    QCOMPARE(full.menu, service(QStringLiteral("S1")).menu);
    // One item from two entries in the stored menu: the entry with the empty name is dropped,
    // while the raw menu text above keeps both.
    QCOMPARE(full.menuList.size(), 1);
    QCOMPARE(full.menuList.at(0).name, QStringLiteral("Home"));
    QCOMPARE(full.subject, QStringLiteral("Subject"));
    QCOMPARE(full.contactWay, QStringLiteral("mail"));
    QCOMPARE(full.channel.channelId, QStringLiteral("KFCNL01"));
    QCOMPARE(full.version, QStringLiteral("7"));
    QCOMPARE(full.namePY, QStringLiteral("nm"));
    QCOMPARE(full.companyCode, QStringLiteral("COMP01"));

    QCOMPARE(plain.code, QStringLiteral("S2"));
    QVERIFY(plain.menu.isEmpty());
    QVERIFY(plain.menuList.isEmpty());
    QVERIFY(plain.channel.channelId.isEmpty());
    // With no icon stored, the record gets the default portrait; a record with an icon is only
    // asked to have a path that is not empty.
    QCOMPARE(plain.headImagePath, QStringLiteral("Resources/images/FriendDetail/ic_portrait_server_90.png"));
    QCOMPARE(plain.version, QStringLiteral("-1"));
}

// The keys column is written in ascending order because it is compared directly with QMap::keys(),
// which returns sorted keys.
void TestDBServiceNumber::getServiceNumMapByCodes_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("empty list") << QStringList() << QStringList();
    QTest::newRow("two of three") << QStringList{QStringLiteral("A"), QStringLiteral("C")}
                                  << QStringList{QStringLiteral("A"), QStringLiteral("C")};
    // A code given twice leads to one entry, as a map holds each key once.
    QTest::newRow("listed twice") << QStringList{QStringLiteral("B"), QStringLiteral("B")} << QStringList{QStringLiteral("B")};
    QTest::newRow("local only is not subscribed") << QStringList{QStringLiteral("L")} << QStringList();
    // A row with an empty code does exist in the table, so it is the read that has to leave it
    // out.
    QTest::newRow("empty code is skipped") << QStringList{QString(""), QStringLiteral("A")} << QStringList{QStringLiteral("A")};
    QTest::newRow("quote in code") << QStringList{QStringLiteral("Q'1")} << QStringList{QStringLiteral("Q'1")};
}

void TestDBServiceNumber::getServiceNumMapByCodes()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, keys);
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // The same rows are stored for each data row. L goes only into the local table, which this
    // read must not consult.
    for (const QString &code : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("Q'1"),
                                QString("")})
        QVERIFY(DBServiceNumber::saveSericeNum(service(code)));
    QVERIFY(DBServiceNumber::saveLocalServiceNumberData(service(QStringLiteral("L"))));

    const QMap<QString, CServiceNumData> map = DBServiceNumber::getServiceNumMapByCodes(codes);
    QCOMPARE(map.keys(), keys);
    for (const QString &key : keys)
        QCOMPARE(map.value(key).name, QStringLiteral("Name ") + key);
}

// A list of 1200 codes, of which three are stored: the first, the one at index 700 and the last. A
// read that handled only part of a long list, or lost a part when splitting it, would miss at
// least one of them.
void TestDBServiceNumber::getServiceNumMapByCodes_longList()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QStringList codes;
    // Padding to four digits makes text order equal number order, C0007 before C0700, so the
    // expected keys below are already sorted as QMap returns them.
    for (int i = 0; i < 1200; ++i)
        codes.append(QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')));
    QVERIFY(DBServiceNumber::saveSericeNum(service(codes.first())));
    QVERIFY(DBServiceNumber::saveSericeNum(service(codes.at(700))));
    QVERIFY(DBServiceNumber::saveSericeNum(service(codes.last())));
    const QMap<QString, CServiceNumData> map = DBServiceNumber::getServiceNumMapByCodes(codes);
    QCOMPARE(map.keys(), (QStringList{codes.first(), codes.at(700), codes.last()}));
}

// Each row names the codes a key must find among the names stored in searchServiceNum(). A key
// matches anywhere in the name or in namePY, and pattern characters stand for themselves.
void TestDBServiceNumber::searchServiceNum_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("case of ascii ignored") << QStringLiteral("alpha") << QStringList{QStringLiteral("A")};
    // The name Beta does not contain bt, so this hit can only come from the namePY value BT, again
    // without regard to case.
    QTest::newRow("pinyin name") << QStringLiteral("bt") << QStringList{QStringLiteral("B")};
    QTest::newRow("underscore is a character") << QStringLiteral("a_b") << QStringList{QStringLiteral("U")};
    QTest::newRow("percent is a character") << QStringLiteral("100%") << QStringList{QStringLiteral("P")};
    // Taken as an escape character, the backslash would vanish from the pattern; the search would
    // then look for cd and miss this row.
    QTest::newRow("backslash is a character") << QStringLiteral("c\\d") << QStringList{QStringLiteral("K")};
    QTest::newRow("quote") << QStringLiteral("o'n") << QStringList{QStringLiteral("O")};
    QTest::newRow("chinese") << QStringLiteral("服务") << QStringList{QStringLiteral("Z")};
    QTest::newRow("nothing") << QStringLiteral("zzz") << QStringList();
    // The last entry is the row with an empty code: the search returns it, although the list and
    // the map skip it. The decoy row D is added to the expected codes later, in the test itself.
    QTest::newRow("empty key matches all but NULL names")
        << QString("") << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("U"), QStringLiteral("P"),
                                      QStringLiteral("K"), QStringLiteral("O"), QStringLiteral("Z"), QString("")};
}

void TestDBServiceNumber::searchServiceNum()
{
    QFETCH(QString, key);
    QFETCH(QStringList, found);
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    const QList<QPair<QString, QString>> names = {
        {QStringLiteral("A"), QStringLiteral("ALPHA news")}, {QStringLiteral("B"), QStringLiteral("Beta")},
        {QStringLiteral("U"), QStringLiteral("a_b")},        {QStringLiteral("P"), QStringLiteral("100% sure")},
        {QStringLiteral("K"), QStringLiteral("c\\d")},       {QStringLiteral("O"), QStringLiteral("o'neil")},
        {QStringLiteral("Z"), QStringLiteral("企业服务号")},  {QString(""), QStringLiteral("nameless code")},
    };
    for (const auto &entry : names) {
        DBServiceData data = service(entry.first);
        data.name = entry.second;
        // Only B gets a namePY that a key looks for; the others share x, so their hits come from
        // the name.
        data.namePY = entry.first == QLatin1String("B") ? QStringLiteral("BT") : QStringLiteral("x");
        QVERIFY(DBServiceNumber::saveSericeNum(data));
    }
    // Names like "a1b" or "100 sure" must not match a wildcard reading of the key.
    DBServiceData decoy = service(QStringLiteral("D"));
    decoy.name = QStringLiteral("a1b 1000 cxd");
    decoy.namePY = QStringLiteral("x");
    QVERIFY(DBServiceNumber::saveSericeNum(decoy));
    // Written by hand to get real NULL names. In SQL a NULL compared with a pattern is not true,
    // so N is missing even from the result of an empty key.
    QVERIFY(db.exec({QStringLiteral("INSERT INTO servicenumber (servicecode, name, namePY) VALUES ('N', NULL, NULL)")}));
    // With nothing to filter on, the decoy is a proper hit as well.
    if (key.isEmpty())
        found.append(QStringLiteral("D"));

    QStringList codes;
    for (const DBServiceData &data : DBServiceNumber::searchServiceNum(key))
        codes.append(data.servicecode);
    // Both sides are sorted because the test makes no claim about the order of the hits.
    codes.sort();
    found.sort();
    QCOMPARE(codes, found);
}

// Single quotes in the code, name, menu, jid and version go through insert, update, read and
// delete. Text pasted unescaped into any of those statements would end the SQL literal early.
void TestDBServiceNumber::quotedTexts_areStoredFoundAndDeleted()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    DBServiceData data = service(QStringLiteral("it's"));
    data.name = QStringLiteral("O'Reilly \"quoted\"");
    data.menu = QStringLiteral("[{\"name\":\"it's\"}]");
    QVERIFY(DBServiceNumber::saveSericeNum(data));
    // The second save takes the update path, where the quoted code is also used to find the row.
    QVERIFY(DBServiceNumber::saveSericeNum(data));
    DBServiceData read;
    QVERIFY(DBServiceNumber::getServiceNumByCode(QStringLiteral("it's"), read));
    compareRows(read, data);
    DBServiceNumber::saveServiceVersion(QStringLiteral("me'"), QStringLiteral("v'1"));
    DBServiceNumber::saveServiceVersion(QStringLiteral("me'"), QStringLiteral("v'2"));
    QCOMPARE(DBServiceNumber::getServiceVersion(QStringLiteral("me'")), QStringLiteral("v'2"));
    DBServiceNumber::delSericeNum({QStringLiteral("it's")});
    // The delete returns nothing, so a read that no longer finds the code confirms that the quoted
    // value matched.
    QVERIFY(!DBServiceNumber::getServiceNumByCode(QStringLiteral("it's"), read));
}

void TestDBServiceNumber::missingTables_failLogged()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // With the tables gone every statement fails, while the connection itself stays open; each
    // method has to come back with its failure value.
    QVERIFY(db.exec({QStringLiteral("DROP TABLE servicenumber"), QStringLiteral("DROP TABLE localservicenumber"),
                     QStringLiteral("DROP TABLE servicenumberversion")}));

    QVERIFY(!DBServiceNumber::saveSericeNum(service(QStringLiteral("S1"))));
    QVERIFY(!DBServiceNumber::saveLocalServiceNumberData(service(QStringLiteral("S1"))));
    // This save and the delete below report no result to the caller, so their failure can be seen
    // only in the log checked at the end.
    DBServiceNumber::saveServiceVersion(QStringLiteral("me"), QStringLiteral("1"));
    DBServiceNumber::delSericeNum({QStringLiteral("S1")});
    DBServiceData read = service(QStringLiteral("KEEP"));
    QVERIFY(!DBServiceNumber::getServiceNumByCode(QStringLiteral("S1"), read));
    // A failed read leaves the caller's record alone, just as a code that is not found does.
    QCOMPARE(read.servicecode, QStringLiteral("KEEP"));
    // The same -1 as for a jid without a row; the result alone does not tell a failed read from a
    // missing version.
    QCOMPARE(DBServiceNumber::getServiceVersion(QStringLiteral("me")), QStringLiteral("-1"));
    QVERIFY(DBServiceNumber::getServiceNumList().isEmpty());
    QVERIFY(DBServiceNumber::getServiceNumMapByCodes({QStringLiteral("S1")}).isEmpty());
    QVERIFY(DBServiceNumber::searchServiceNum(QStringLiteral("x")).isEmpty());

    // Each writing method logs under its own name, so the four checks show that none of them
    // failed silently.
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBServiceNumber::saveSericeNum() ERROR:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBServiceNumber::saveLocalServiceNumberData() ERROR:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBServiceNumber::saveServiceVersion() ERROR:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBServiceNumber::delSericeNum() ERROR:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("servicecode=S1")));
}

// As the class with Q_OBJECT is declared in this .cpp, its moc output has to be included after it;
// the name in the include must follow the name of the source file.
FRIENDMGR_TEST_MAIN(TestDBServiceNumber)
#include "tst_dbservicenumber.moc"
