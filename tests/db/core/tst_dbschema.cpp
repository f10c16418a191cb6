// The schema routine on a new file: exactly the tables, columns, keys,
// defaults and indexes of basicInfo.db, the seed rows, and a second run that
// changes nothing.

#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QtTest>

#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"
#include "env/LogLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Every table of a new file: "@table", then one line per column in order:
// name, declared type ("-" for none), then "pkN" (place in the key),
// "default=<SQL text>" and "notnull" where they apply.
const char kGolden[] = R"golden(
@loginInfo
trueAccount VARCHAR(100) pk1
password VARCHAR(1000)
showType INTEGER
isSavePassword INTEGER
isAutoLogin INTEGER
photoUrl VARCHAR(100)
loginTime VARCHAR(100)
password2 VARCHAR(1000)
displayname VARCHAR(100)
signature VARCHAR(100)
empphonenum VARCHAR(100)
RemCookie VARCHAR(100)
PasswordLength VARCHAR(100)
DeviceNo VARCHAR(100)
@latestfriendnew
jid VARCHAR(100) pk1
displayname VARCHAR(100)
accountNo VARCHAR(100)
icon VARCHAR(100)
signature VARCHAR(100)
time VARCHAR(100)
lastcontent VARCHAR(1000)
onjob VARCHAR(100)
issystemnotice INT
appkey VARCHAR(100)
isTop INT
isLocalSession INT
@localfriendNew
jid VARCHAR(100) pk1
mysetname VARCHAR(100)
nickname VARCHAR(100)
accountuid VARCHAR(100)
accountno VARCHAR(100)
issys VARCHAR(100)
signature VARCHAR(100)
samllversion INT
birthday VARCHAR(100)
sex VARCHAR(100)
photoname VARCHAR(100)
groupid VARCHAR(100)
department VARCHAR(100)
fulldepartment VARCHAR(100)
profession VARCHAR(100)
systemmobile VARCHAR(100)
otherphone VARCHAR(100)
extensionnum VARCHAR(100)
mail VARCHAR(100)
leadername VARCHAR(100)
leaderuid VARCHAR(100)
worklocation VARCHAR(100)
isemployee VARCHAR(100)
isadmin VARCHAR(10)
iscooperate INT
companycode VARCHAR(100)
ismyfriend INT
fullversion INT
isoutsidefriend INT
extension1 VARCHAR(100)
extension2 VARCHAR(100)
namePY VARCHAR(100)
authType INT
shopName VARCHAR(100)
lableObjectID VARCHAR(100)
firstNameLatterPY VARCHAR(100)
gloryLevel INT
userMedalId VARCHAR(100)
@grouptable
groupId VARCHAR(100) pk1
groupName VARCHAR(100)
@groupfriendversionNew
myjid VARCHAR(20) pk1
version VARCHAR(20)
@friendGrouptable
groupId VARCHAR(100) pk1
groupName VARCHAR(100)
@outsidegroupfriendversionNew
myjid VARCHAR(20) pk1
version VARCHAR(20)
@filereceviestatus
fileid VARCHAR(20) pk1
status VARCHAR(100)
@cloudfilelocalinfo
cloudfileid VARCHAR(20) pk1
localpath VARCHAR(256)
@sharefilelocalinfo
sharefileid VARCHAR(20) pk1
localpath VARCHAR(256)
@filestatuslocalinfo
fileid VARCHAR(20) pk1
downloadstatus VARCHAR(256)
savetocloud VARCHAR(256)
transmit VARCHAR(256)
@filedisplayinfo
msgid VARCHAR(20) pk1
displaystatus VARCHAR(256)
@videoinfo
msgId VARCHAR(20) pk1
videoUrl VARCHAR(256)
picUrl VARCHAR(256)
videoName VARCHAR(256)
videoPicName VARCHAR(256)
videoDuration VARCHAR(256)
@servicenumber
servicecode VARCHAR(100) pk1
name VARCHAR(100)
description VARCHAR(100)
serviceicon VARCHAR(100)
subtype INT
issub INT
isInteractive CHAR(1)
menu TEXT
subject VARCHAR(100)
contactWay VARCHAR(100)
isFold INT
channelId VARCHAR(20)
version VARCHAR(100)
namePY VARCHAR(100)
isOpenWaterMark INT
companyCode VARCHAR(100)
@localservicenumber
servicecode VARCHAR(100) pk1
name VARCHAR(100)
description VARCHAR(100)
serviceicon VARCHAR(100)
subtype INT
issub INT
isInteractive CHAR(1)
menu TEXT
subject VARCHAR(100)
contactWay VARCHAR(100)
isFold INT
channelId VARCHAR(20)
version VARCHAR(100)
namePY VARCHAR(100)
isOpenWaterMark INT
companyCode VARCHAR(100)
@servicenumberversion
myjid VARCHAR(20) pk1
version VARCHAR(20)
@unclosesession
Jid VARCHAR(100) pk1
Displayname VARCHAR(100) default=''
Icon VARCHAR(100) default=''
Time VARCHAR(100) default=''
Lastcontent VARCHAR(1000) default=''
Issystemnotice INT default=0
Appkey VARCHAR(100) default=''
IsTop INT default=0
isFold INT default=0
DisplayTime VARCHAR(100) default=''
AttachGroupID VARCHAR(100) default=''
IsGroup INT default=0
@unclosesessionorder
UserID VARCHAR(100) pk1
SessionOrderString VARCHAR(200)
@workbenchmenutree
id VARCHAR(100) pk1
name VARCHAR(100)
parentid VARCHAR(100)
url VARCHAR(100)
isleaf INT
orderindex INT
functionId VARCHAR(100) pk2
@workbenchfunctionversion
functionid VARCHAR(100) pk1
version VARCHAR(100)
@deletedfriendnew
jid VARCHAR(100) pk1
@last_time
sessionId VARCHAR(40) pk1
lastTime VARCHAR(20)
@mucrecord
jid VARCHAR(100)
roomJid VARCHAR(100)
roomName VARCHAR(100)
ownerJid VARCHAR(100)
managerJid VARCHAR(100)
memberCount VARCHAR(100)
createTime VARCHAR(100)
version VARCHAR(100)
topsigntype INT
topsigndate VARCHAR(100)
classify VARCHAR(20)
noticesubject VARCHAR(100)
noticecontent VARCHAR(1000)
localExist VARCHAR(1)
isExist VARCHAR(1)
headImage VARCHAR(256)
isOpenBarCode INT
isOpenJoinValidate INT
isAutoRelease INT
isOpenWaterMark INT
isInnerMuc INT
companyCode VARCHAR(100)
namePY VARCHAR(100)
maxUsers INT
isChatDisable INT
subOwners VARCHAR(1000)
isLargeRoom INT
roomnumber VARCHAR(100)
isnumsearchable INT
isOwnerAtAll INT
largeRoomType INT
roomRemarks VARCHAR(100)
roomRemarksPY VARCHAR(100)
@mucmembers
roomJid VARCHAR(100)
memberJid VARCHAR(100)
mucsignature VARCHAR(100)
mucsignaturePY VARCHAR(100)
@mucroomidversion
versiontype VARCHAR(20) pk1
version VARCHAR(20)
@appnumbercommon
appcode VARCHAR(100) pk1
name VARCHAR(100)
description VARCHAR(100)
appmenuname VARCHAR(100)
appsubject VARCHAR(100)
appcontactway VARCHAR(100)
pcappurl VARCHAR(100)
appicon VARCHAR(100)
isimutable INT
isshowname INT
isbindservice INT
parentid VARCHAR(100)
grouptype INT
level INT
sortid VARCHAR(100)
remindversion INT
istip INT
isdelete INT
@appnumberrecomend
appcode VARCHAR(100) pk1
name VARCHAR(100)
description VARCHAR(100)
appmenuname VARCHAR(100)
appsubject VARCHAR(100)
appcontactway VARCHAR(100)
pcappurl VARCHAR(100)
appicon VARCHAR(100)
isimutable INT
isshowname INT
isbindservice INT
parentid VARCHAR(100)
grouptype INT
level INT
sortid VARCHAR(100)
remindversion INT
istip INT
isdelete INT
@appnumberinfoversion
myjid VARCHAR(20) pk1
version VARCHAR(20)
@favoriteFileLocalInfo
fileId VARCHAR(100) pk1
filePath VARCHAR(256)
@roomnotice
roomjid VARCHAR(100) pk1
noticeid VARCHAR(100)
noticetitle VARCHAR(100)
noticecontent VARCHAR(1000)
readstatus INT
userid VARCHAR(100)
updatetime VARCHAR(100)
modifier VARCHAR(100)
@cs_agentInfo
agentJid VARCHAR(20) pk1
name VARCHAR(20)
userName VARCHAR(20)
workGroupId VARCHAR(20)
channelId VARCHAR(20)
iconName VARCHAR(50)
status INT
maxChats INT
version INT64
@cs_channel
channelId VARCHAR(20) pk1
channelName VARCHAR(20)
photoName VARCHAR(100)
welcome TEXT
status INT
allowClose INT
version INT64
allowOpen INT
isAgentFormExist INT
isEnableRobot INT
namePY VARCHAR(100)
robotNickName VARCHAR(100)
robotICon VARCHAR(100)
@cs_workgroup
workgroupId VARCHAR(40) pk1
workgroupName VARCHAR(20)
channelId VARCHAR(20)
welcome VARCHAR(1000)
@cs_quikrply
quikrplyId VARCHAR(40) pk1
quikrplyIsGrp INT
quikrplyName VARCHAR(20)
quikrplyCont VARCHAR(20)
quikrplyPId VARCHAR(20)
@cs_agent_session
sessionId VARCHAR(40) pk1
agentSessionId VARCHAR(50)
@cs_comment
agentSessionId VARCHAR(40) pk1
@cs_chatsummary
chatsumId VARCHAR(40) pk1
chatsumIsGrp INT
chatsumName VARCHAR(20)
chatsumCont VARCHAR(20)
chatsumPId VARCHAR(20)
@cs_channelquikrply
quikrplyId VARCHAR(40) pk1
quikrplyIsGrp INT
quikrplyName VARCHAR(20)
quikrplyCont VARCHAR(20)
quikrplyPId VARCHAR(20)
@cs_topchannelIdlist
UserID VARCHAR(100) pk1
TopChannelList VARCHAR(200)
@cs_chatsum
agentSessionId VARCHAR(40) pk1
@cs_chatandquickversion
jid VARCHAR(40) pk1
ChatSumVersion VARCHAR(20)
QuickRplyVersion VARCHAR(20)
ChnelQuickRplyVersion VARCHAR(20)
@dingmsginfo
sessionId VARCHAR(100) pk1
createrJid VARCHAR(100)
createrNickName VARCHAR(100)
type INT
msgContent TEXT
fileList TEXT
picList TEXT
audioName VARCHAR(150)
readSeq INT
maxSeq INT
time VARCHAR(100)
ackUserIdList TEXT
unAckUserIdList TEXT
isRecv VARCHAR(10)
newReplyTime VARCHAR(100)
isMyAckFlag VARCHAR(10)
pcLink VARCHAR(512)
operatorIds TEXT
isAtMyFlag VARCHAR(10)
category VARCHAR(10)
replied VARCHAR(10)
updateTime VARCHAR(100)
@dingsmsgfileoinfo
fileId VARCHAR(100) pk1
filePath VARCHAR(512)
@dingmsglasttime
sessionId VARCHAR(40) pk1
lastTime VARCHAR(20)
@localfileinfonew
filepath VARCHAR(100)
fromJid VARCHAR(100)
filetime VARCHAR(100)
fileId VARCHAR(100)
fileSize VARCHAR(100)
type INT default=0
sendType INT default=0
@resumefile
fileID VARCHAR(100) pk1
filePath VARCHAR(300)
@applicationtasklistnew
appCode VARCHAR(100) pk1
menuName VARCHAR(100)
@applicationinfonew
appcode VARCHAR(100) pk1
name VARCHAR(100)
description VARCHAR(100)
pcappurl VARCHAR(100)
appicon VARCHAR(100)
grouptype INT
innerbrower INT
@mydeskrolerelation
roleid VARCHAR(100) pk1
appcode VARCHAR(100) pk2
inpopular INT
commonparentid VARCHAR(100)
popularparentid VARCHAR(100)
commonindex INT
popularindex INT
version VARCHAR(100)
remind INT
istip INT
infolder INT
foldername VARCHAR(100)
folderindex INT
@mydeskroleversion
roleid VARCHAR(100) pk1
popularversion VARCHAR(100)
commonversion VARCHAR(100)
recommendversion VARCHAR(100)
centerversion VARCHAR(100)
@mydeskrecommend
roleid VARCHAR(100) pk1
appcode VARCHAR(100) pk2
name VARCHAR(100)
appicon VARCHAR(100)
pcappurl VARCHAR(100)
orderindex INT
innerbrower INT
@mydeskpopular
appcode VARCHAR(100) pk1
popularindex INT
version VARCHAR(100)
remind INT
istip INT
infolder INT
foldername VARCHAR(100)
folderindex INT
@mydeskpopularversion
popularversion VARCHAR(100)
@mydeskcenter
appcode VARCHAR(100) pk1
orderindex INT
parentappcode VARCHAR(100)
@mydeskcenterversion
centerversion VARCHAR(100)
@mydeskintelligent
roleid VARCHAR(100) pk1
appcode VARCHAR(100) pk2
inintellect INT
forcerecommend INT
intellectindex INT
@mydeskintelligentversion
roleid - pk1
sysVersion VARCHAR(100)
userVersion VARCHAR(100)
@cloudimgversion
myjid VARCHAR(20) pk1
version VARCHAR(20)
@promotionimgversion
myjid VARCHAR(20) pk1
version VARCHAR(20)
@mydeskbrowerhistory
browerUrl VARCHAR(100) pk1
browerTitle VARCHAR(100)
browerDate VARCHAR(100)
@friendsblacklist
uid VARCHAR(100) pk1
nickname VARCHAR(100)
accountno VARCHAR(100)
signature VARCHAR(100)
samllversion INT
photoname VARCHAR(100)
companycode VARCHAR(100)
lid VARCHAR(100)
@myconcernjidlist
uid VARCHAR(100) pk1
version VARCHAR(100)
concernjids VARCHAR(1000)
)golden";

QString columnLine(const QString &name, const QString &type, const QString &dflt, bool notNull, int pk)
{
    return QStringLiteral("%1|%2|%3|%4|%5").arg(name, type, dflt, notNull ? QStringLiteral("notnull") : QString(),
                                                   pk ? QString::number(pk) : QString());
}

QMap<QString, QStringList> goldenTables()
{
    QMap<QString, QStringList> tables;
    QString current;
    for (const QString &line : QString::fromLatin1(kGolden).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('@'))) {
            current = line.mid(1);
            tables[current];
            continue;
        }
        const QStringList words = line.split(QLatin1Char(' '));
        QString dflt;
        bool notNull = false;
        int pk = 0;
        for (const QString &word : words.mid(2)) {
            if (word.startsWith(QLatin1String("pk")))
                pk = word.mid(2).toInt();
            else if (word.startsWith(QLatin1String("default=")))
                dflt = word.mid(8);
            else if (word == QLatin1String("notnull"))
                notNull = true;
        }
        const QString type = words.value(1) == QLatin1String("-") ? QString() : words.value(1);
        tables[current].append(columnLine(words.value(0), type, dflt, notNull, pk));
    }
    return tables;
}

QStringList fileColumns(SideConnection &side, const QString &table)
{
    QStringList columns;
    QSqlQuery query(side.db());
    query.prepare(QStringLiteral("SELECT name, type, dflt_value, \"notnull\", pk FROM pragma_table_info(?)"));
    query.addBindValue(table);
    if (!query.exec())
        return columns;
    while (query.next())
        columns.append(columnLine(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                  query.value(3).toInt() != 0, query.value(4).toInt()));
    return columns;
}

QStringList fileTables(SideConnection &side)
{
    return side.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
}

// Everything a file holds: its statements and every table's rows.
QStringList dump(const QString &path)
{
    SideConnection side(path);
    QStringList lines = side.rows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name"));
    for (const QString &table : fileTables(side)) {
        for (const QString &row : side.rows(QStringLiteral("SELECT * FROM \"%1\"").arg(table)))
            lines.append(table + QLatin1Char(':') + row);
    }
    return lines;
}

void runSchema()
{
    DB::loadTableSchemas();
    DB::createTable();
}

const QString kSessionLastTime =
    QStringLiteral("CREATE TABLE last_time (sessionId VARCHAR(40) primary key, lastTime VARCHAR(20))");
const QString kLastTimeFailure = QStringLiteral("DBLastTime::saveLastTime(),ERROR:保存最后一次时间失败.strLastTime=");

} // namespace

class TestDBSchema : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DB::clearTableSchemas(); }
    void newFile_hasExactlyTheTablesColumnsAndIndexes();
    void newFile_holdsOnlyTheSeedRows_data();
    void newFile_holdsOnlyTheSeedRows();
    void seedFailures_areLoggedWithTheirTexts();
    void secondRun_changesNothing();
    void createPlainTable_knowsOnlyThePlainTables();
    void unusedCreateOperations_createTheirTablesOnly();
};

void TestDBSchema::newFile_hasExactlyTheTablesColumnsAndIndexes()
{
    TestDatabaseFolder folder;
    LogCapture capture(&folder.context());
    QVERIFY(folder.openBasicInfo());
    runSchema();

    const QMap<QString, QStringList> golden = goldenTables();
    QCOMPARE(golden.size(), 62);
    SideConnection side(folder.path(DBConnectPool::BasicInfoKind));
    QStringList expectedNames = golden.keys();
    std::sort(expectedNames.begin(), expectedNames.end());
    QStringList tables = fileTables(side);
    std::sort(tables.begin(), tables.end());
    QCOMPARE(tables, expectedNames);
    for (auto it = golden.cbegin(); it != golden.cend(); ++it)
        QCOMPARE(fileColumns(side, it.key()), it.value());

    // Four indexes beside the ones SQLite keeps for the keys; no trigger, no view.
    QCOMPARE(side.rows(QStringLiteral("SELECT DISTINCT type FROM sqlite_master ORDER BY type")),
             QStringList({"index", "table"}));
    QCOMPARE(side.rows(QStringLiteral(
                 "SELECT m.name, m.tbl_name, group_concat(i.name, ',') FROM sqlite_master AS m "
                 "JOIN pragma_index_info(m.name) AS i WHERE m.type = 'index' AND m.name NOT LIKE 'sqlite_autoindex%' "
                 "GROUP BY m.name ORDER BY m.name")),
             QStringList({"dingmsginfo_index1|dingmsginfo|sessionId", "dingmsginfo_index2|dingmsginfo|time",
                          "mucmembers_index_roomJid_memberJid|mucmembers|roomJid,memberJid",
                          "mucrecord_index_roomJid|mucrecord|roomJid"}));
}

void TestDBSchema::newFile_holdsOnlyTheSeedRows_data()
{
    QTest::addColumn<QStringList>("session");   // statements of the session file; none: no file
    QTest::addColumn<bool>("signedOn");
    QTest::addColumn<QString>("dingTime");
    QTest::addColumn<QStringList>("sessionRows");
    QTest::addColumn<bool>("lastTimeFails");

    QTest::newRow("session file without a time")
        << QStringList{kSessionLastTime} << true << "-1" << QStringList{"all_session|"} << false;
    QTest::newRow("session file with a time")
        << QStringList{kSessionLastTime, QStringLiteral("INSERT INTO last_time VALUES ('all_session', '1700000000')")}
        << true << "1700000000" << QStringList{"all_session|1700000000"} << true;
    QTest::newRow("no session file") << QStringList{} << true << "-1" << QStringList{} << true;
    QTest::newRow("nobody signed on")
        << QStringList{kSessionLastTime} << false << "-1" << QStringList{"all_session|"} << false;
}

void TestDBSchema::newFile_holdsOnlyTheSeedRows()
{
    QFETCH(QStringList, session);
    QFETCH(bool, signedOn);
    QFETCH(QString, dingTime);
    QFETCH(QStringList, sessionRows);
    QFETCH(bool, lastTimeFails);

    TestDatabaseFolder folder;
    LogCapture capture(&folder.context());
    if (!signedOn)
        folder.host().signOut();
    const QString sessionPath = folder.path(DBConnectPool::SessionKind);
    if (!session.isEmpty()) {
        QVERIFY(folder.openSession());
        SideConnection side(sessionPath);
        QVERIFY(side.exec(session));
    }
    QVERIFY(folder.openBasicInfo());
    runSchema();

    // The account's rows are seeded through their table classes, which write
    // nothing for an empty user id.
    const QString me = TestHostContext::userId();
    QMap<QString, QStringList> seeded = {
        {QStringLiteral("dingmsglasttime"), {QStringLiteral("all_dingsession|") + dingTime}},
    };
    if (signedOn) {
        seeded.insert(QStringLiteral("cloudimgversion"), {me + QStringLiteral("|")});
        seeded.insert(QStringLiteral("promotionimgversion"), {me + QStringLiteral("|")});
        seeded.insert(QStringLiteral("myconcernjidlist"), {me + QStringLiteral("|0|")});
    }
    SideConnection side(folder.path(DBConnectPool::BasicInfoKind));
    for (const QString &table : fileTables(side))
        QCOMPARE(side.rows(QStringLiteral("SELECT * FROM \"%1\"").arg(table)), seeded.value(table));

    if (session.isEmpty()) {
        QVERIFY(!QFile::exists(sessionPath));
    } else {
        SideConnection sessionFile(sessionPath);
        QCOMPARE(sessionFile.rows(QStringLiteral("SELECT * FROM last_time")), sessionRows);
    }
    QCOMPARE(capture.contains(LogLine::Error, kLastTimeFailure), lastTimeFails);
    QCOMPARE(capture.count(LogLine::Error, QString()), lastTimeFails ? 1 : 0);
}

void TestDBSchema::seedFailures_areLoggedWithTheirTexts()
{
    TestDatabaseFolder folder;
    LogCapture capture(&folder.context());
    QVERIFY(folder.openBasicInfo());
    // Without a pool every seed written through a thread's own connection fails.
    folder.removePool();
    runSchema();

    for (const char *text : {"DBLastTime::saveLastTime(),ERROR:保存最后一次时间失败.strLastTime=",
                             "DBDingLastTime::saveLastTime(),ERROR:保存最后一次时间失败.strLastTime=-1，数据库错误:",
                             "DBCloudImg::saveCloudImgVersion(),ERROR:保存strVersion失败.strVersion=，数据库错误:",
                             "DBCloudImg::savePromotionImgVersion(),ERROR:保存strVersion失败.strVersion=，数据库错误:"})
        QVERIFY2(capture.contains(LogLine::Error, QString::fromUtf8(text)), text);
    QCOMPARE(capture.count(LogLine::Error, QString()), 4);

    SideConnection side(folder.path(DBConnectPool::BasicInfoKind));
    QCOMPARE(side.rows(QStringLiteral("SELECT count(*) FROM cloudimgversion")), QStringList{"0"});
    QCOMPARE(side.rows(QStringLiteral("SELECT * FROM myconcernjidlist")), QStringList{"10001|0|"});
}

void TestDBSchema::secondRun_changesNothing()
{
    TestDatabaseFolder folder;
    LogCapture capture(&folder.context());
    QVERIFY(folder.openSession());
    {
        SideConnection side(folder.path(DBConnectPool::SessionKind));
        QVERIFY(side.exec({kSessionLastTime}));
    }
    QVERIFY(folder.openBasicInfo());
    runSchema();
    const QStringList first = dump(folder.path(DBConnectPool::BasicInfoKind));
    QVERIFY(first.size() > 62);
    capture.clear();

    runSchema();
    QCOMPARE(dump(folder.path(DBConnectPool::BasicInfoKind)), first);
    QCOMPARE(capture.lines().size(), 0);
}

void TestDBSchema::createPlainTable_knowsOnlyThePlainTables()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.openBasicInfo());
    QVERIFY(DB::createPlainTable(QStringLiteral("grouptable")));
    QVERIFY(DB::createPlainTable(QStringLiteral("grouptable")));
    QVERIFY(!DB::createPlainTable(QStringLiteral("mucrecord")));
    QVERIFY(!DB::createPlainTable(QStringLiteral("nosuchtable")));

    SideConnection side(folder.path(DBConnectPool::BasicInfoKind));
    QCOMPARE(fileTables(side), QStringList{"grouptable"});
    QCOMPARE(fileColumns(side, QStringLiteral("grouptable")), goldenTables().value(QStringLiteral("grouptable")));
}

void TestDBSchema::unusedCreateOperations_createTheirTablesOnly()
{
    TestDatabaseFolder folder;
    QVERIFY(folder.openBasicInfo());
    runSchema();
    {
        SideConnection side(folder.path(DBConnectPool::BasicInfoKind));
        QVERIFY(!fileTables(side).contains(QStringLiteral("applicationrecommendnew")));
    }

    DB::createApplicationRecommendTable();
    DB::createApplicationRoleRelationTable();
    DB::createApplicationRoleVersionTable();
    SideConnection side(folder.path(DBConnectPool::BasicInfoKind));
    QCOMPARE(fileTables(side).size(), 65);
    QCOMPARE(fileColumns(side, QStringLiteral("applicationrecommendnew")),
             QStringList({"roleid|VARCHAR(100)|||1", "appcode|VARCHAR(100)|||2", "name|VARCHAR(100)|||",
                          "appicon|VARCHAR(100)|||", "pcappurl|VARCHAR(100)|||", "orderindex|INT|||"}));
    QCOMPARE(fileColumns(side, QStringLiteral("applicationrolerelationnew")),
             QStringList({"roleid|VARCHAR(100)|||1", "appcode|VARCHAR(100)|||2", "inpopular|INT|||",
                          "commonparentid|VARCHAR(100)|||", "popularparentid|VARCHAR(100)|||", "commonindex|INT|||",
                          "popularindex|INT|||", "version|VARCHAR(100)|||", "remind|INT|||", "istip|INT|||"}));
    QCOMPARE(fileColumns(side, QStringLiteral("applicationroleversionnew")),
             QStringList({"roleid|VARCHAR(100)|||1", "popularversion|VARCHAR(100)|||",
                          "commonversion|VARCHAR(100)|||", "recommendversion|VARCHAR(100)|||"}));
}

FRIENDMGR_TEST_MAIN(TestDBSchema)
#include "tst_dbschema.moc"
