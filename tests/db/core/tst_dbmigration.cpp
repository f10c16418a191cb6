// The schema routine on older files: the later columns appended in order with
// their defaults, NULLs filled, the legacy file table moved with its rows, and
// a second user's older file brought up to date after a newer one was open.

#include <QMap>
#include <QSqlQuery>
#include <QtTest>

#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"
#include "env/LogLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SchemaDump.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// "name|type|default|notnull" of each column, in order.
QStringList columnsOf(SideConnection &side, const QString &table)
{
    QStringList columns;
    QSqlQuery query(side.db());
    query.prepare(QStringLiteral("SELECT name, type, dflt_value, \"notnull\" FROM pragma_table_info(?)"));
    query.addBindValue(table);
    // A failed query leaves the list empty, which the caller's column count then reports. A column
    // without a default gives an empty third field, as in "DeviceNo|VARCHAR(100)||", while an
    // empty-string default shows as the two quotes.
    if (query.exec()) {
        while (query.next())
            columns.append(QStringLiteral("%1|%2|%3|%4")
                               .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                    query.value(3).toInt() ? QStringLiteral("notnull") : QString()));
    }
    return columns;
}

QStringList dump(const QString &path)
{
    SideConnection side(path);
    // Includes the stored SQL of each table and index, so an added column or a recreated table
    // shows even where no row changes.
    QStringList lines = side.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name"));
    // %1 is filled in twice, as a text in front of each row and as the table to read, so equal
    // rows in different tables stay distinguishable.
    for (const QString &table : side.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        lines += side.rows(QStringLiteral("SELECT '%1', * FROM \"%1\"").arg(table));
    return lines;
}

void runSchema()
{
    // The schemas have to be loaded first, since createTable works from them. Calling the pair
    // again on a finished file is allowed, and the tests rely on that.
    DB::loadTableSchemas();
    DB::createTable();
}

// 30 columns. The upgrade has to bring the table to 38, so eight are missing from this layout.
const char kLocalFriendOldest[] =
    "CREATE TABLE localfriendNew (jid VARCHAR(100) primary key, mysetname VARCHAR(100), nickname VARCHAR(100), "
    "accountuid VARCHAR(100), accountno VARCHAR(100), issys VARCHAR(100), signature VARCHAR(100), samllversion INT, "
    "birthday VARCHAR(100), sex VARCHAR(100), photoname VARCHAR(100), groupid VARCHAR(100), department VARCHAR(100), "
    "fulldepartment VARCHAR(100), profession VARCHAR(100), systemmobile VARCHAR(100), otherphone VARCHAR(100), "
    "extensionnum VARCHAR(100), mail VARCHAR(100), leadername VARCHAR(100), leaderuid VARCHAR(100), "
    "worklocation VARCHAR(100), isemployee VARCHAR(100), isadmin VARCHAR(10), iscooperate INT, "
    "companycode VARCHAR(100), ismyfriend INT, fullversion INT, extension1 VARCHAR(100), extension2 VARCHAR(100))";

// 22 columns, no primary key and no index; a current file has 33 and an index on roomJid.
const char kMucRecordOldest[] =
    "CREATE TABLE mucrecord (jid VARCHAR(100), roomJid VARCHAR(100), roomName VARCHAR(100), ownerJid VARCHAR(100), "
    "managerJid VARCHAR(100), memberCount VARCHAR(100), createTime VARCHAR(100), version VARCHAR(100), "
    "topsigntype INT, topsigndate VARCHAR(100), classify VARCHAR(20), noticesubject VARCHAR(100), "
    "noticecontent VARCHAR(1000), localExist VARCHAR(1), isExist VARCHAR(1), headImage VARCHAR(256), "
    "isOpenBarCode INT, isOpenJoinValidate INT, isAutoRelease INT, isOpenWaterMark INT, isInnerMuc INT, "
    "companyCode VARCHAR(100))";

// Shared by servicenumber and localservicenumber, which have the same 13 columns. %1 is the table
// name and %2 takes extra columns, either empty or starting with a comma, because it stands
// directly before the closing bracket.
const char kServiceNumberOldest[] =
    "CREATE TABLE %1 (servicecode VARCHAR(100) primary key, name VARCHAR(100), description VARCHAR(100), "
    "serviceicon VARCHAR(100), subtype INT, issub INT, isInteractive CHAR(1), menu TEXT, subject VARCHAR(100), "
    "contactWay VARCHAR(100), isFold INT, channelId VARCHAR(20), version VARCHAR(100)%2)";

// 8 of the 13 columns of a current file.
const char kChannelOldest[] =
    "CREATE TABLE cs_channel (channelId VARCHAR(20) primary key, channelName VARCHAR(20), photoName VARCHAR(100), "
    "welcome TEXT, status INT, allowClose INT, version INT64, allowOpen INT)";

// The layout of the table that replaces localfileinfo, for the case where both exist in one file.
const char kLocalFileInfoNew[] =
    "CREATE TABLE localfileinfonew (filepath VARCHAR(100), fromJid VARCHAR(100), filetime VARCHAR(100), "
    "fileId VARCHAR(100), fileSize VARCHAR(100), type INT default 0, sendType INT default 0)";

// The first field counts tables named localfileinfo, so each line also tells whether the old table
// is gone: "0|/a|u1|f1|1|2" is a moved row with the old table dropped.
const char kMovedRows[] =
    "SELECT (SELECT count(*) FROM sqlite_master WHERE name = 'localfileinfo'), filepath, fromJid, fileId, type, "
    "sendType FROM localfileinfonew ORDER BY filepath";

QString text(const char *statement)
{
    return QString::fromLatin1(statement);
}

} // namespace

// Each data row describes one older table, and a single test function runs them all through the
// same upgrade. The second test covers what rows cannot, a change of file within one process.
class TestDBMigration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The loaded schemas are shared state that outlives a test, so they are dropped after every
    // data row to make the next one start by loading them itself.
    void cleanup() { DB::clearTableSchemas(); }
    void olderFile_isBroughtUpToDate_data();
    void olderFile_isBroughtUpToDate();
    void accountSwitch_fromNewerToOlderFile_migratesTheOlderFully();

private:
    // Column names per table of a file made from nothing; upgraded files are measured against it.
    QMap<QString, QStringList> m_newFileColumns;
};

// Runs once before the tests and builds the reference with the same routine they use, so a column
// added to the schema later needs no second list here.
void TestDBMigration::initTestCase()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.openBasicInfo());
    runSchema();
    m_newFileColumns = SchemaDump::columnNames(folder.path(DBConnectPool::BasicInfoKind));
    // Guards the reference itself: if table creation stopped early, an equally incomplete upgraded
    // file could otherwise match it.
    QCOMPARE(m_newFileColumns.size(), 62);
}

// Each row gives the statements that make the older file, the table to look at, its column count
// and last columns after the upgrade, and a query with its expected result. The setup contains
// just the tables the row is about; the upgrade has to create the rest.
void TestDBMigration::olderFile_isBroughtUpToDate_data()
{
    QTest::addColumn<QStringList>("setup");        // the older file
    QTest::addColumn<QString>("table");
    // The total after the upgrade, so a column that is added twice or not at all is caught even
    // when the last ones look right.
    QTest::addColumn<int>("columnCount");
    QTest::addColumn<QStringList>("addedColumns"); // the table's last columns afterwards
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("rows");

    // 13 columns become 14. DeviceNo has no default, so the row that was already there reads NULL
    // for it and keeps its other values.
    QTest::newRow("loginInfo without the device")
        << QStringList{QStringLiteral(
                           "CREATE TABLE loginInfo (trueAccount VARCHAR(100) primary key, password VARCHAR(1000), "
                           "showType INTEGER, isSavePassword INTEGER, isAutoLogin INTEGER, photoUrl VARCHAR(100), "
                           "loginTime VARCHAR(100), password2 VARCHAR(1000), displayname VARCHAR(100), "
                           "signature VARCHAR(100), empphonenum VARCHAR(100), RemCookie VARCHAR(100), "
                           "PasswordLength VARCHAR(100))"),
                       QStringLiteral("INSERT INTO loginInfo (trueAccount, displayname) VALUES ('acct1', 'Ann')")}
        << "loginInfo" << 14 << QStringList{"DeviceNo|VARCHAR(100)||"}
        << "SELECT trueAccount, displayname, DeviceNo FROM loginInfo" << QStringList{"acct1|Ann|<null>"};

    // The largest gap for this table: 30 columns plus the eight listed here make 38, and their
    // order is part of the check.
    QTest::newRow("localfriendNew before outside friends")
        << QStringList{text(kLocalFriendOldest),
                       QStringLiteral("INSERT INTO localfriendNew (jid, extension2) VALUES ('u1', 'py')")}
        << "localfriendNew" << 38
        << QStringList{"isoutsidefriend|INT||", "namePY|VARCHAR(100)||", "authType|INT||",
                       "shopName|VARCHAR(100)||", "lableObjectID|VARCHAR(100)||", "firstNameLatterPY|VARCHAR(100)||",
                       "gloryLevel|INT||", "userMedalId|VARCHAR(100)||"}
        << "SELECT jid, extension2, isoutsidefriend, namePY, userMedalId FROM localfriendNew"
        << QStringList{"u1|py|<null>|<null>|<null>"};

    // Derives an in-between layout from the oldest one, so the common columns are not written out
    // again.
    QString withoutMedals = text(kLocalFriendOldest);
    // Puts isoutsidefriend in the middle of the table instead of at its end. replace() changes
    // nothing if its search text is not found, so the text must match the constant exactly,
    // including the trailing space.
    withoutMedals.replace(QStringLiteral("fullversion INT, "),
                          QStringLiteral("fullversion INT, isoutsidefriend INT, "));
    // Five more columns at the end bring the layout to 30 + 1 + 5 = 36, which leaves just the two
    // medal columns to add.
    withoutMedals.replace(QStringLiteral("extension2 VARCHAR(100))"),
                          QStringLiteral("extension2 VARCHAR(100), namePY VARCHAR(100), authType INT, "
                                         "shopName VARCHAR(100), lableObjectID VARCHAR(100), "
                                         "firstNameLatterPY VARCHAR(100))"));
    // The upgrade has to notice which columns are present instead of appending the whole list:
    // existing namePY values stay as they are, and 36 + 2 gives 38.
    QTest::newRow("localfriendNew without the medal columns")
        << QStringList{withoutMedals,
                       QStringLiteral("INSERT INTO localfriendNew (jid, namePY) VALUES ('u1', 'ann'), ('u2', 'bob')")}
        << "localfriendNew" << 38 << QStringList{"gloryLevel|INT||", "userMedalId|VARCHAR(100)||"}
        << "SELECT jid, namePY, gloryLevel, userMedalId FROM localfriendNew ORDER BY jid"
        << QStringList{"u1|ann|<null>|<null>", "u2|bob|<null>|<null>"};

    // Five columns become six, and the old row has no duration.
    QTest::newRow("videoinfo without the duration")
        << QStringList{QStringLiteral("CREATE TABLE videoinfo (msgId VARCHAR(20) PRIMARY KEY, videoUrl VARCHAR(256), "
                                      "picUrl VARCHAR(256), videoName VARCHAR(256), videoPicName VARCHAR(256))"),
                       QStringLiteral("INSERT INTO videoinfo (msgId, videoName) VALUES ('m1', 'v.mp4')")}
        << "videoinfo" << 6 << QStringList{"videoDuration|VARCHAR(256)||"}
        << "SELECT msgId, videoName, videoDuration FROM videoinfo" << QStringList{"m1|v.mp4|<null>"};

    // Shows the two kinds of added column next to each other. namePY and isOpenWaterMark have no
    // default, so the old row reads NULL; companyCode defaults to an empty text, so the result
    // line ends in an empty field instead of <null>.
    QTest::newRow("servicenumber before the pinyin")
        << QStringList{text(kServiceNumberOldest).arg(QStringLiteral("servicenumber"), QString()),
                       QStringLiteral("INSERT INTO servicenumber (servicecode, name) VALUES ('s1', 'News')")}
        << "servicenumber" << 16
        << QStringList{"namePY|VARCHAR(100)||", "isOpenWaterMark|INT||", "companyCode|VARCHAR(100)|''|"}
        << "SELECT servicecode, name, namePY, isOpenWaterMark, companyCode FROM servicenumber"
        << QStringList{"s1|News|<null>|<null>|"};

    // namePY is already there, giving 14 columns, and only the last two of the three listed are
    // new. It is listed all the same because the order of the table's end is checked, and its
    // value 'xw' must survive.
    QTest::newRow("localservicenumber with the pinyin only")
        << QStringList{text(kServiceNumberOldest)
                           .arg(QStringLiteral("localservicenumber"), QStringLiteral(", namePY VARCHAR(100)")),
                       QStringLiteral("INSERT INTO localservicenumber (servicecode, namePY) VALUES ('s2', 'xw')")}
        << "localservicenumber" << 16
        << QStringList{"namePY|VARCHAR(100)||", "isOpenWaterMark|INT||", "companyCode|VARCHAR(100)|''|"}
        << "SELECT servicecode, namePY, isOpenWaterMark, companyCode FROM localservicenumber"
        << QStringList{"s2|xw|<null>|"};

    // No column is missing, so the added list is empty. The upgrade replaces NULL only in isFold
    // and AttachGroupID: row a gets 0 and an empty text there but keeps its NULL Displayname and
    // IsTop, and row b, which has values, is untouched.
    QTest::newRow("unclosesession with NULL fold and group")
        << QStringList{QStringLiteral(
                           "CREATE TABLE unclosesession (Jid VARCHAR(100) primary key, Displayname VARCHAR(100) "
                           "default '', Icon VARCHAR(100) default '', Time VARCHAR(100) default '', Lastcontent "
                           "VARCHAR(1000) default '', Issystemnotice INT default 0, Appkey VARCHAR(100) default '', "
                           "IsTop INT default 0, isFold INT default 0, DisplayTime VARCHAR(100) default '', "
                           "AttachGroupID VARCHAR(100) default '', IsGroup INT default 0)"),
                       QStringLiteral("INSERT INTO unclosesession (Jid, isFold, AttachGroupID, Displayname, IsTop) "
                                      "VALUES ('a', NULL, NULL, NULL, NULL), ('b', 1, 'g', 'B', 1), "
                                      "('c', NULL, 'h', 'C', 0)")}
        << "unclosesession" << 12 << QStringList{}
        << "SELECT Jid, isFold, AttachGroupID, Displayname, IsTop FROM unclosesession ORDER BY Jid"
        << QStringList{"a|0||<null>|<null>", "b|1|g|B|1", "c|0|h|C|0"};

    // 22 + 11 = 33 columns. The old row reads 0 and two empty texts for the three columns with
    // defaults, which is the run of bars in "0|||1". The closing 1 counts the index, which must be
    // made for an existing table too.
    QTest::newRow("mucrecord of the first layout, without its index")
        << QStringList{text(kMucRecordOldest),
                       QStringLiteral("INSERT INTO mucrecord (jid, roomJid, roomName) VALUES ('me', 'r1', 'Room')")}
        << "mucrecord" << 33
        << QStringList{"namePY|VARCHAR(100)||", "maxUsers|INT||", "isChatDisable|INT||",
                       "subOwners|VARCHAR(1000)||", "isLargeRoom|INT||", "roomnumber|VARCHAR(100)||",
                       "isnumsearchable|INT||", "isOwnerAtAll|INT||", "largeRoomType|INT|0|",
                       "roomRemarks|VARCHAR(100)|''|", "roomRemarksPY|VARCHAR(100)|''|"}
        << "SELECT roomJid, roomName, namePY, largeRoomType, roomRemarks, roomRemarksPY, (SELECT count(*) FROM "
           "sqlite_master WHERE type = 'index' AND name = 'mucrecord_index_roomJid') FROM mucrecord"
        << QStringList{"r1|Room|<null>|0|||1"};

    // The same table with all 33 columns but still no index, so the index has to be made even when
    // there is no column to add.
    QString mucRecordFull = text(kMucRecordOldest);
    mucRecordFull.replace(QStringLiteral("companyCode VARCHAR(100))"),
                          QStringLiteral("companyCode VARCHAR(100), namePY VARCHAR(100), maxUsers INT, "
                                         "isChatDisable INT, subOwners VARCHAR(1000), isLargeRoom INT, "
                                         "roomnumber VARCHAR(100), isnumsearchable INT, isOwnerAtAll INT, "
                                         "largeRoomType INT, roomRemarks VARCHAR(100), roomRemarksPY VARCHAR(100))"));
    // The file declares roomRemarksPY without a default, and it is expected to stay that way:
    // columns that exist are not redefined, although an added one would get an empty default.
    // There are no rows in this case, so the query asks for the index itself.
    QTest::newRow("mucrecord without its index")
        << QStringList{mucRecordFull} << "mucrecord" << 33 << QStringList{"roomRemarksPY|VARCHAR(100)||"}
        << "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = 'mucrecord_index_roomJid'"
        << QStringList{"mucrecord"};

    // 3 + 1 = 4 columns, plus the index over both ids, counted by the last field of the query.
    QTest::newRow("mucmembers without the signature pinyin")
        << QStringList{QStringLiteral("CREATE TABLE mucmembers (roomJid VARCHAR(100), memberJid VARCHAR(100), "
                                      "mucsignature VARCHAR(100))"),
                       QStringLiteral("INSERT INTO mucmembers VALUES ('r1', 'm1', 'sign')")}
        << "mucmembers" << 4 << QStringList{"mucsignaturePY|VARCHAR(100)||"}
        << "SELECT roomJid, memberJid, mucsignature, mucsignaturePY, (SELECT count(*) FROM sqlite_master WHERE "
           "type = 'index' AND name = 'mucmembers_index_roomJid_memberJid') FROM mucmembers"
        << QStringList{"r1|m1|sign|<null>|1"};

    // Seven columns become eight, with the notice's title kept.
    QTest::newRow("roomnotice without the modifier")
        << QStringList{QStringLiteral("CREATE TABLE roomnotice (roomjid VARCHAR(100) primary key, noticeid "
                                      "VARCHAR(100), noticetitle VARCHAR(100), noticecontent VARCHAR(1000), "
                                      "readstatus INT, userid VARCHAR(100), updatetime VARCHAR(100))"),
                       QStringLiteral("INSERT INTO roomnotice (roomjid, noticetitle) VALUES ('r1', 'Hello')")}
        << "roomnotice" << 8 << QStringList{"modifier|VARCHAR(100)||"}
        << "SELECT roomjid, noticetitle, modifier FROM roomnotice" << QStringList{"r1|Hello|<null>"};

    // 8 + 5 = 13 columns. SQLite adds a NOT NULL column to an existing table only when it has a
    // default other than NULL, which the two robot columns have as empty text. The old row
    // therefore ends in two empty fields after its three NULLs.
    QTest::newRow("cs_channel before the robot")
        << QStringList{text(kChannelOldest),
                       QStringLiteral("INSERT INTO cs_channel (channelId, channelName) VALUES ('c1', 'Help')")}
        << "cs_channel" << 13
        << QStringList{"isAgentFormExist|INT||", "isEnableRobot|INT||", "namePY|VARCHAR(100)||",
                       "robotNickName|VARCHAR(100)|''|notnull", "robotICon|VARCHAR(100)|''|notnull"}
        << "SELECT channelId, channelName, isAgentFormExist, isEnableRobot, namePY, robotNickName, robotICon "
           "FROM cs_channel"
        << QStringList{"c1|Help|<null>|<null>|<null>||"};

    // 3 + 1 = 4 columns; the stored channel id must still be in its own column afterwards.
    QTest::newRow("cs_workgroup without the welcome")
        << QStringList{QStringLiteral("CREATE TABLE cs_workgroup (workgroupId VARCHAR(40) primary key, "
                                      "workgroupName VARCHAR(20), channelId VARCHAR(20))"),
                       QStringLiteral("INSERT INTO cs_workgroup VALUES ('w1', 'Desk', 'c1')")}
        << "cs_workgroup" << 4 << QStringList{"welcome|VARCHAR(1000)||"}
        << "SELECT workgroupId, channelId, welcome FROM cs_workgroup" << QStringList{"w1|c1|<null>"};

    // An older Ding table gets its flags filled and its file table, not the indexes.
    QTest::newRow("dingmsginfo with NULL flags")
        << QStringList{QStringLiteral(
                           "CREATE TABLE dingmsginfo (sessionId VARCHAR(100) primary key, createrJid VARCHAR(100), "
                           "createrNickName VARCHAR(100), type INT, msgContent TEXT, fileList TEXT, picList TEXT, "
                           "audioName VARCHAR(150), readSeq INT, maxSeq INT, time VARCHAR(100), ackUserIdList TEXT, "
                           "unAckUserIdList TEXT, isRecv VARCHAR(10), newReplyTime VARCHAR(100), isMyAckFlag "
                           "VARCHAR(10), pcLink VARCHAR(512), operatorIds TEXT, isAtMyFlag VARCHAR(10), category "
                           "VARCHAR(10), replied VARCHAR(10), updateTime VARCHAR(100))"),
                       QStringLiteral("INSERT INTO dingmsginfo (sessionId, category, replied, isMyAckFlag, isRecv) "
                                      "VALUES ('d1', NULL, NULL, NULL, NULL), ('d2', '1', '1', '1', '1'), "
                                      "('d3', '1', NULL, '1', 'T')")}
        << "dingmsginfo" << 22 << QStringList{}
        << "SELECT sessionId, category, replied, isMyAckFlag, isRecv, (SELECT group_concat(name) FROM sqlite_master "
           "WHERE name LIKE 'ding%' AND name <> 'dingmsglasttime') FROM dingmsginfo ORDER BY sessionId"
        << QStringList{"d1|0|0|0|<null>|dingmsginfo,dingsmsgfileoinfo", "d2|1|1|1|1|dingmsginfo,dingsmsgfileoinfo",
                       "d3|1|0|1|T|dingmsginfo,dingsmsgfileoinfo"};

    // Two files for two data rows below. The values are given by position, so both tables using it
    // need the seven columns in this order. The first row has a type and sendType other than 0,
    // which shows whether those are carried over or merely defaulted.
    const QString legacyRows =
        QStringLiteral("INSERT INTO localfileinfo VALUES ('/a', 'u1', 't1', 'f1', '10', 1, 2), "
                       "('/b', 'u2', 't2', 'f2', '20', 0, 0)");
    // The plain case: both rows arrive in localfileinfonew with all their values and the old table
    // is dropped.
    QTest::newRow("legacy file table")
        << QStringList{QStringLiteral("CREATE TABLE localfileinfo (filepath VARCHAR(100), fromJid VARCHAR(100), "
                                      "filetime VARCHAR(100), fileId VARCHAR(100), fileSize VARCHAR(100), "
                                      "type INT default 0, sendType INT default 0)"),
                       legacyRows}
        << "localfileinfonew" << 7 << QStringList{} << text(kMovedRows)
        << QStringList{"0|/a|u1|f1|1|2", "0|/b|u2|f2|0|0"};

    // Columns are matched by name here. Copying by position would put 'f1' into filepath. The old
    // table has no type or sendType, so the moved row takes the new table's default 0 for both.
    QTest::newRow("legacy file table in another column order")
        << QStringList{QStringLiteral("CREATE TABLE localfileinfo (fileId VARCHAR(100), filepath VARCHAR(100), "
                                      "fileSize VARCHAR(100), fromJid VARCHAR(100), filetime VARCHAR(100))"),
                       QStringLiteral("INSERT INTO localfileinfo VALUES ('f1', '/a', '10', 'u1', 't1')")}
        << "localfileinfonew" << 7 << QStringList{} << text(kMovedRows) << QStringList{"0|/a|u1|f1|0|0"};

    // With no name shared but the same number of columns, seven, the row is copied by position: p
    // becomes filepath, f fromJid, i fileId, k type and d sendType, giving "/a|u1|f1|1|2".
    QTest::newRow("legacy file table without names in common")
        << QStringList{QStringLiteral("CREATE TABLE localfileinfo (p, f, t, i, s, k, d)"),
                       QStringLiteral("INSERT INTO localfileinfo VALUES ('/a', 'u1', 't1', 'f1', '10', 1, 2)")}
        << "localfileinfonew" << 7 << QStringList{} << text(kMovedRows) << QStringList{"0|/a|u1|f1|1|2"};

    // A move that failed on an earlier open is tried again.
    QTest::newRow("legacy file table beside the new one")
        << QStringList{QStringLiteral("CREATE TABLE localfileinfo (filepath VARCHAR(100), fromJid VARCHAR(100), "
                                      "filetime VARCHAR(100), fileId VARCHAR(100), fileSize VARCHAR(100), "
                                      "type INT default 0, sendType INT default 0)"),
                       legacyRows, text(kLocalFileInfoNew),
                       QStringLiteral("INSERT INTO localfileinfonew VALUES ('/n', 'u9', 't9', 'f9', '90', 0, 1)")}
        << "localfileinfonew" << 7 << QStringList{} << text(kMovedRows)
        << QStringList{"0|/a|u1|f1|1|2", "0|/b|u2|f2|0|0", "0|/n|u9|f9|0|1"};

    // Two columns and no shared name leave no way to match the row, neither by name nor by
    // position. The old table must then stay with its row, and the new one is made empty: "1|0".
    // Dropping it would lose the user's data.
    QTest::newRow("legacy file table that does not fit")
        << QStringList{QStringLiteral("CREATE TABLE localfileinfo (p, f)"),
                       QStringLiteral("INSERT INTO localfileinfo VALUES ('/a', 'u1')")}
        << "localfileinfonew" << 7 << QStringList{}
        << "SELECT (SELECT count(*) FROM localfileinfo), (SELECT count(*) FROM localfileinfonew)"
        << QStringList{"1|0"};

    // 6 + 1 = 7 columns. The default of 0 also applies to the row that was there before, so it
    // reads 0 and not NULL.
    QTest::newRow("applicationinfonew without the inner browser")
        << QStringList{QStringLiteral("CREATE TABLE applicationinfonew (appcode VARCHAR(100) PRIMARY KEY, name "
                                      "VARCHAR(100), description VARCHAR(100), pcappurl VARCHAR(100), appicon "
                                      "VARCHAR(100), grouptype INT)"),
                       QStringLiteral("INSERT INTO applicationinfonew (appcode, name) VALUES ('a1', 'Mail')")}
        << "applicationinfonew" << 7 << QStringList{"innerbrower|INT|0|"}
        << "SELECT appcode, name, innerbrower FROM applicationinfonew" << QStringList{"a1|Mail|0"};

    // The same addition on a table whose primary key spans two columns.
    QTest::newRow("mydeskrecommend without the inner browser")
        << QStringList{QStringLiteral("CREATE TABLE mydeskrecommend (roleid VARCHAR(100), appcode VARCHAR(100), "
                                      "name VARCHAR(100), appicon VARCHAR(100), pcappurl VARCHAR(100), "
                                      "orderindex INT, PRIMARY KEY(roleid,appcode))"),
                       QStringLiteral("INSERT INTO mydeskrecommend (roleid, appcode) VALUES ('r', 'a')")}
        << "mydeskrecommend" << 7 << QStringList{"innerbrower|INT|0|"}
        << "SELECT roleid, appcode, innerbrower FROM mydeskrecommend" << QStringList{"r|a|0"};

    // A new version table starts with one row, and an existing one must not get it.
    // cloudimgversion therefore still has the single row 'other', and the existing empty
    // myconcernjidlist stays at 0 rows, while promotionimgversion, absent from this file, is
    // created with its 1 row.
    QTest::newRow("existing version tables are not seeded again")
        << QStringList{QStringLiteral("CREATE TABLE cloudimgversion (myjid VARCHAR(20) PRIMARY KEY, "
                                      "version VARCHAR(20))"),
                       QStringLiteral("INSERT INTO cloudimgversion VALUES ('other', '5')"),
                       QStringLiteral("CREATE TABLE myconcernjidlist (uid VARCHAR(100) PRIMARY KEY, version "
                                      "VARCHAR(100), concernjids VARCHAR(1000))")}
        << "cloudimgversion" << 2 << QStringList{}
        << "SELECT myjid, version, (SELECT count(*) FROM myconcernjidlist), (SELECT count(*) FROM "
           "promotionimgversion) FROM cloudimgversion"
        << QStringList{"other|5|0|1"};
}

void TestDBMigration::olderFile_isBroughtUpToDate()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, table);
    QFETCH(int, columnCount);
    QFETCH(QStringList, addedColumns);
    QFETCH(QString, query);
    QFETCH(QStringList, rows);

    TestDatabaseFolder folder;
    LogCapture capture(&folder.context());
    const QString path = folder.path(DBConnectPool::BasicInfoKind);
    QVERIFY(TestDatabaseFolder::createFile(path));
    {
        // The block closes this connection before the database is opened, so the older file is
        // complete and not held by a second user when the upgrade begins.
        SideConnection side(path);
        QVERIFY(side.exec(setup));
    }
    QVERIFY(folder.openBasicInfo());
    runSchema();

    {
        // Reads through its own connection again, and closes it before the second run of the
        // schema routine.
        SideConnection side(path);
        const QStringList columns = columnsOf(side, table);
        QCOMPARE(columns.size(), columnCount);
        // Takes as many columns from the end as the data row lists: with 14 columns and one added,
        // mid(13) is the last one. An empty list gives mid(size), which is empty too, so those
        // rows rely on the count alone.
        QCOMPARE(columns.mid(columns.size() - addedColumns.size()), addedColumns);
        QCOMPARE(side.rows(query), rows);
    }

    // Every table and column of a new file is there (a legacy table may stay).
    QMap<QString, QStringList> migrated = SchemaDump::columnNames(path);
    // The table that does not fit is left in place on purpose, and a new file has no such table.
    // Where it was dropped, removing the key does nothing.
    migrated.remove(QStringLiteral("localfileinfo"));
    // Compares all tables, not just the one under test, so the tables the setup did not contain
    // must have been created as well.
    QCOMPARE(migrated, m_newFileColumns);

    // A second open changes nothing more.
    const QStringList once = dump(path);
    capture.clear();
    runSchema();
    // Covers the definitions and the rows of all tables, so a second seeding, a repeated move or
    // another fill would be seen.
    QCOMPARE(dump(path), once);
}

// The hazard is knowledge carried over from the first file: if the existence checks still answered
// for it, they would report tables and columns that the older file lacks, and the upgrade would
// leave them out.
void TestDBMigration::accountSwitch_fromNewerToOlderFile_migratesTheOlderFully()
{
    TestDatabaseFolder folder;
    const QString newer = folder.folder() + QStringLiteral("/newer.db");
    const QString older = folder.folder() + QStringLiteral("/older.db");
    // The first user's file, new, then opened again: the checks now know its tables.
    QVERIFY(folder.openBasicInfo(newer));
    runSchema();
    runSchema();
    // Confirms the starting point: the check does know a table that the older file will not have.
    QVERIFY(tableExists(QStringLiteral("cs_agentInfo")));

    QVERIFY(TestDatabaseFolder::createFile(older));
    {
        SideConnection side(older);
        // Four tables in their oldest layouts and nothing else, so both paths are needed in one
        // run, adding columns to these and creating the others.
        QVERIFY(side.exec({text(kLocalFriendOldest), text(kMucRecordOldest), text(kChannelOldest),
                           text(kServiceNumberOldest).arg(QStringLiteral("servicenumber"), QString()),
                           QStringLiteral("INSERT INTO mucrecord (roomJid) VALUES ('r1')")}));
    }
    // The other user signs on: their file is opened and brought up to date.
    folder.closeBasicInfo();
    QVERIFY(folder.openBasicInfo(older));
    runSchema();

    // The same reference as for the single upgrades; one answer left over from the newer file
    // would leave a table or column missing here.
    QCOMPARE(SchemaDump::columnNames(older), m_newFileColumns);
    SideConnection side(older);
    QCOMPARE(side.rows(QStringLiteral("SELECT roomJid, largeRoomType, roomRemarks FROM mucrecord")),
             QStringList{"r1|0|"});
    // SQLite makes its own sqlite_autoindex entries for primary keys. They are left out so that
    // the number counts the indexes the schema routine creates.
    QCOMPARE(side.rows(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name NOT LIKE "
                                      "'sqlite_autoindex%'")),
             QStringList{"4"});
    // A table that was absent from the older file is seeded with the current user's id, and with
    // that one row only.
    QCOMPARE(side.rows(QStringLiteral("SELECT myjid FROM cloudimgversion")), QStringList{TestHostContext::userId()});
}

FRIENDMGR_TEST_MAIN(TestDBMigration)
#include "tst_dbmigration.moc"
