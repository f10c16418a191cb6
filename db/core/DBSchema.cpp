// The schema routine of "basicInfo.db" (class DB): every table with its column
// list, the columns that older files lack, the NULL fills, the indexes, the
// seed rows and the move of the legacy file table.

#include "db/contacts/DBCloudImg.h"
#include "db/contacts/DBConcernJidList.h"
#include "db/core/DB.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DBSessionManager.h"
#include "db/core/DBStatement.h"
#include "db/messages/DBDingLastTime.h"
#include "db/messages/DBLastTime.h"
#include "env/LogLine.h"

namespace {

struct TableDef
{
    const char *name;
    const char *columns;
};

// A column that came later, with the text that adds it to an older table.
struct AddedColumn
{
    const char *name;
    const char *addition;
};

const char kLoginInfoColumns[] =
    "trueAccount VARCHAR(100) primary key, password VARCHAR(1000), showType INTEGER, isSavePassword INTEGER, "
    "isAutoLogin INTEGER, photoUrl VARCHAR(100), loginTime VARCHAR(100), password2 VARCHAR(1000), "
    "displayname VARCHAR(100), signature VARCHAR(100), empphonenum VARCHAR(100), RemCookie VARCHAR(100), "
    "PasswordLength VARCHAR(100), DeviceNo VARCHAR(100)";

const char kLocalFriendColumns[] =
    "jid VARCHAR(100) primary key, mysetname VARCHAR(100), nickname VARCHAR(100), accountuid VARCHAR(100), "
    "accountno VARCHAR(100), issys VARCHAR(100), signature VARCHAR(100), samllversion INT, birthday VARCHAR(100), "
    "sex VARCHAR(100), photoname VARCHAR(100), groupid VARCHAR(100), department VARCHAR(100), "
    "fulldepartment VARCHAR(100), profession VARCHAR(100), systemmobile VARCHAR(100), otherphone VARCHAR(100), "
    "extensionnum VARCHAR(100), mail VARCHAR(100), leadername VARCHAR(100), leaderuid VARCHAR(100), "
    "worklocation VARCHAR(100), isemployee VARCHAR(100), isadmin VARCHAR(10), iscooperate INT, "
    "companycode VARCHAR(100), ismyfriend INT, fullversion INT, isoutsidefriend INT, extension1 VARCHAR(100), "
    "extension2 VARCHAR(100), namePY VARCHAR(100), authType INT, shopName VARCHAR(100), "
    "lableObjectID VARCHAR(100), firstNameLatterPY VARCHAR(100), gloryLevel INT, userMedalId VARCHAR(100)";

const char kVideoInfoColumns[] =
    "msgId VARCHAR(20) PRIMARY KEY, videoUrl VARCHAR(256), picUrl VARCHAR(256), videoName VARCHAR(256), "
    "videoPicName VARCHAR(256), videoDuration VARCHAR(256)";

const char kServiceNumberColumns[] =
    "servicecode VARCHAR(100) primary key, name VARCHAR(100), description VARCHAR(100), serviceicon VARCHAR(100), "
    "subtype INT, issub INT, isInteractive CHAR(1), menu TEXT, subject VARCHAR(100), contactWay VARCHAR(100), "
    "isFold INT, channelId VARCHAR(20), version VARCHAR(100), namePY VARCHAR(100), isOpenWaterMark INT, "
    "companyCode VARCHAR(100)";

const char kUncloseSessionColumns[] =
    "Jid VARCHAR(100) primary key, Displayname VARCHAR(100) default '', Icon VARCHAR(100) default '', "
    "Time VARCHAR(100) default '', Lastcontent VARCHAR(1000) default '', Issystemnotice INT default 0, "
    "Appkey VARCHAR(100) default '', IsTop INT default 0, isFold INT default 0, DisplayTime VARCHAR(100) default '', "
    "AttachGroupID VARCHAR(100) default '', IsGroup INT default 0";

const char kMucRecordColumns[] =
    "jid VARCHAR(100), roomJid VARCHAR(100), roomName VARCHAR(100), ownerJid VARCHAR(100), managerJid VARCHAR(100), "
    "memberCount VARCHAR(100), createTime VARCHAR(100), version VARCHAR(100), topsigntype INT, "
    "topsigndate VARCHAR(100), classify VARCHAR(20), noticesubject VARCHAR(100), noticecontent VARCHAR(1000), "
    "localExist VARCHAR(1), isExist VARCHAR(1), headImage VARCHAR(256), isOpenBarCode INT, "
    "isOpenJoinValidate INT, isAutoRelease INT, isOpenWaterMark INT, isInnerMuc INT, companyCode VARCHAR(100), "
    "namePY VARCHAR(100), maxUsers INT, isChatDisable INT, subOwners VARCHAR(1000), isLargeRoom INT, "
    "roomnumber VARCHAR(100), isnumsearchable INT, isOwnerAtAll INT, largeRoomType INT, roomRemarks VARCHAR(100), "
    "roomRemarksPY VARCHAR(100)";

const char kMucMembersColumns[] =
    "roomJid VARCHAR(100), memberJid VARCHAR(100), mucsignature VARCHAR(100), mucsignaturePY VARCHAR(100)";

const char kRoomNoticeColumns[] =
    "roomjid VARCHAR(100) primary key, noticeid VARCHAR(100), noticetitle VARCHAR(100), "
    "noticecontent VARCHAR(1000), readstatus INT, userid VARCHAR(100), updatetime VARCHAR(100), "
    "modifier VARCHAR(100)";

const char kChannelColumns[] =
    "channelId VARCHAR(20) primary key, channelName VARCHAR(20), photoName VARCHAR(100), welcome TEXT, status INT, "
    "allowClose INT, version INT64, allowOpen INT, isAgentFormExist INT, isEnableRobot INT, namePY VARCHAR(100), "
    "robotNickName VARCHAR(100), robotICon VARCHAR(100)";

const char kWorkgroupColumns[] =
    "workgroupId VARCHAR(40) primary key, workgroupName VARCHAR(20), channelId VARCHAR(20), welcome VARCHAR(1000)";

const char kDingMsgColumns[] =
    "sessionId VARCHAR(100) primary key, createrJid VARCHAR(100), createrNickName VARCHAR(100), type INT, "
    "msgContent TEXT, fileList TEXT, picList TEXT, audioName VARCHAR(150), readSeq INT, maxSeq INT, "
    "time VARCHAR(100), ackUserIdList TEXT, unAckUserIdList TEXT, isRecv VARCHAR(10), newReplyTime VARCHAR(100), "
    "isMyAckFlag VARCHAR(10), pcLink VARCHAR(512), operatorIds TEXT, isAtMyFlag VARCHAR(10), category VARCHAR(10), "
    "replied VARCHAR(10), updateTime VARCHAR(100)";

const char kLocalFileInfoColumns[] =
    "filepath VARCHAR(100), fromJid VARCHAR(100), filetime VARCHAR(100), fileId VARCHAR(100), "
    "fileSize VARCHAR(100), type INT default 0, sendType INT default 0";

const char kApplicationInfoColumns[] =
    "appcode VARCHAR(100) PRIMARY KEY, name VARCHAR(100), description VARCHAR(100), pcappurl VARCHAR(100), "
    "appicon VARCHAR(100), grouptype INT, innerbrower INT";

const char kMyDeskRecommendColumns[] =
    "roleid VARCHAR(100), appcode VARCHAR(100), name VARCHAR(100), appicon VARCHAR(100), pcappurl VARCHAR(100), "
    "orderindex INT, innerbrower INT, PRIMARY KEY(roleid,appcode)";

// Column lists that several tables share.
const char kGroupColumns[] = "groupId VARCHAR(100) PRIMARY KEY, groupName VARCHAR(100)";
const char kVersionColumns[] = "myjid VARCHAR(20) PRIMARY KEY, version VARCHAR(20)";
const char kLastTimeColumns[] = "sessionId VARCHAR(40) primary key, lastTime VARCHAR(20)";
const char kAppNumberColumns[] =
    "appcode VARCHAR(100) primary key, name VARCHAR(100), description VARCHAR(100), appmenuname VARCHAR(100), "
    "appsubject VARCHAR(100), appcontactway VARCHAR(100), pcappurl VARCHAR(100), appicon VARCHAR(100), "
    "isimutable INT, isshowname INT, isbindservice INT, parentid VARCHAR(100), grouptype INT, level INT, "
    "sortid VARCHAR(100), remindversion INT, istip INT, isdelete INT";
const char kQuickReplyColumns[] =
    "quikrplyId VARCHAR(40) primary key, quikrplyIsGrp INT, quikrplyName VARCHAR(20), quikrplyCont VARCHAR(20), "
    "quikrplyPId VARCHAR(20)";
const char kAgentSessionIdColumns[] = "agentSessionId VARCHAR(40) primary key";

// Tables the routine creates with a plain create step.
const TableDef kPlainTables[] = {
    {"latestfriendnew",
     "jid VARCHAR(100) primary key, displayname VARCHAR(100), accountNo VARCHAR(100), icon VARCHAR(100), "
     "signature VARCHAR(100), time VARCHAR(100), lastcontent VARCHAR(1000), onjob VARCHAR(100), "
     "issystemnotice INT, appkey VARCHAR(100), isTop INT, isLocalSession INT"},
    {"deletedfriendnew", "jid VARCHAR(100) primary key"},
    {"last_time", kLastTimeColumns},
    {"grouptable", kGroupColumns},
    {"groupfriendversionNew", kVersionColumns},
    {"friendGrouptable", kGroupColumns},
    {"outsidegroupfriendversionNew", kVersionColumns},
    {"filereceviestatus", "fileid VARCHAR(20) PRIMARY KEY, status VARCHAR(100)"},
    {"cloudfilelocalinfo", "cloudfileid VARCHAR(20) PRIMARY KEY, localpath VARCHAR(256)"},
    {"sharefilelocalinfo", "sharefileid VARCHAR(20) PRIMARY KEY, localpath VARCHAR(256)"},
    {"filestatuslocalinfo",
     "fileid VARCHAR(20) PRIMARY KEY, downloadstatus VARCHAR(256), savetocloud VARCHAR(256), transmit VARCHAR(256)"},
    {"filedisplayinfo", "msgid VARCHAR(20) PRIMARY KEY, displaystatus VARCHAR(256)"},
    {"servicenumberversion", kVersionColumns},
    {"mucroomidversion", "versiontype VARCHAR(20) PRIMARY KEY, version VARCHAR(20)"},
    {"appnumbercommon", kAppNumberColumns},
    {"appnumberrecomend", kAppNumberColumns},
    {"appnumberinfoversion", kVersionColumns},
    {"favoriteFileLocalInfo", "fileId VARCHAR(100) primary key, filePath VARCHAR(256)"},
    {"unclosesessionorder", "UserID VARCHAR(100) primary key, SessionOrderString VARCHAR(200)"},
    {"cs_agentInfo",
     "agentJid VARCHAR(20) primary key, name VARCHAR(20), userName VARCHAR(20), workGroupId VARCHAR(20), "
     "channelId VARCHAR(20), iconName VARCHAR(50), status INT, maxChats INT, version INT64"},
    {"cs_quikrply", kQuickReplyColumns},
    {"cs_agent_session", "sessionId VARCHAR(40) primary key, agentSessionId VARCHAR(50)"},
    {"cs_comment", kAgentSessionIdColumns},
    {"cs_chatsummary",
     "chatsumId VARCHAR(40) primary key, chatsumIsGrp INT, chatsumName VARCHAR(20), chatsumCont VARCHAR(20), "
     "chatsumPId VARCHAR(20)"},
    {"cs_channelquikrply", kQuickReplyColumns},
    {"cs_topchannelIdlist", "UserID VARCHAR(100) primary key, TopChannelList VARCHAR(200)"},
    {"cs_chatsum", kAgentSessionIdColumns},
    {"cs_chatandquickversion",
     "jid VARCHAR(40) primary key, ChatSumVersion VARCHAR(20), QuickRplyVersion VARCHAR(20), "
     "ChnelQuickRplyVersion VARCHAR(20)"},
    {"dingmsglasttime", kLastTimeColumns},
    {"resumefile", "fileID VARCHAR(100) primary key, filePath VARCHAR(300)"},
    {"applicationtasklistnew", "appCode VARCHAR(100) PRIMARY KEY, menuName VARCHAR(100)"},
    {"mydeskrolerelation",
     "roleid VARCHAR(100), appcode VARCHAR(100), inpopular INT, commonparentid VARCHAR(100), "
     "popularparentid VARCHAR(100), commonindex INT, popularindex INT, version VARCHAR(100), remind INT, "
     "istip INT, infolder INT, foldername VARCHAR(100), folderindex INT, PRIMARY KEY(roleid, appcode)"},
    {"mydeskroleversion",
     "roleid VARCHAR(100) PRIMARY KEY, popularversion VARCHAR(100), commonversion VARCHAR(100), "
     "recommendversion VARCHAR(100), centerversion VARCHAR(100)"},
    {"mydeskpopular",
     "appcode VARCHAR(100), popularindex INT, version VARCHAR(100), remind INT, istip INT, infolder INT, "
     "foldername VARCHAR(100), folderindex INT, PRIMARY KEY(appcode)"},
    {"mydeskpopularversion", "popularversion VARCHAR(100)"},
    {"mydeskcenter", "appcode VARCHAR(100), orderindex INT, parentappcode VARCHAR(100), PRIMARY KEY(appcode)"},
    {"mydeskcenterversion", "centerversion VARCHAR(100)"},
    {"mydeskintelligent",
     "roleid VARCHAR(100), appcode VARCHAR(100), inintellect INT, forcerecommend INT, intellectindex INT, "
     "PRIMARY KEY(roleid, appcode)"},
    {"mydeskintelligentversion", "roleid, sysVersion VARCHAR(100), userVersion VARCHAR(100), PRIMARY KEY(roleid)"},
    {"workbenchmenutree",
     "id VARCHAR(100), name VARCHAR(100), parentid VARCHAR(100), url VARCHAR(100), isleaf INT, orderindex INT, "
     "functionId VARCHAR(100), PRIMARY KEY(id, functionId)"},
    {"workbenchfunctionversion", "functionid VARCHAR(100) PRIMARY KEY, version VARCHAR(100)"},
    {"cloudimgversion", kVersionColumns},
    {"promotionimgversion", kVersionColumns},
    {"mydeskbrowerhistory", "browerUrl VARCHAR(100) PRIMARY KEY, browerTitle VARCHAR(100), browerDate VARCHAR(100)"},
    {"friendsblacklist",
     "uid VARCHAR(100) PRIMARY KEY, nickname VARCHAR(100), accountno VARCHAR(100), signature VARCHAR(100), "
     "samllversion INT, photoname VARCHAR(100), companycode VARCHAR(100), lid VARCHAR(100)"},
    {"myconcernjidlist", "uid VARCHAR(100) PRIMARY KEY, version VARCHAR(100), concernjids VARCHAR(1000)"},
};

const QString kDbErrorText = QStringLiteral("，数据库错误:");

QString quoted(const char *name)
{
    return CommonFun::quoteIdentifier(QString::fromLatin1(name));
}

bool createStatement(const char *name, const char *columns)
{
    return DBStatement::run(DB::getReadDB(), QStringLiteral("CREATE TABLE ") + quoted(name) + QStringLiteral(" (")
                                                 + QString::fromLatin1(columns) + QLatin1Char(')'));
}

// The create step: true when the table was missing (its statement then ran).
bool createIfMissing(const char *name, const char *columns)
{
    if (tableExists(QString::fromLatin1(name)))
        return false;
    createStatement(name, columns);
    return true;
}

// The create-or-migrate step: a missing table gets its full column list; an
// existing one gets each later column it lacks, in the listed order.
template <size_t N>
void createOrMigrate(const char *name, const char *columns, const AddedColumn (&added)[N])
{
    if (createIfMissing(name, columns))
        return;
    for (const AddedColumn &column : added) {
        if (!columnExists(QString::fromLatin1(name), QString::fromLatin1(column.name)))
            DBStatement::run(DB::getReadDB(),
                             QStringLiteral("ALTER TABLE ") + quoted(name) + QString::fromLatin1(column.addition));
    }
}

void indexStep(const char *table, const char *suffix, const char *columns)
{
    if (indexExists(QString::fromLatin1(table), QString::fromLatin1(suffix)))
        return;
    DBStatement::run(DB::getReadDB(),
                     QStringLiteral("CREATE INDEX ")
                         + CommonFun::quoteIdentifier(QString::fromLatin1(table) + QLatin1String(suffix))
                         + QStringLiteral(" on ") + quoted(table) + QLatin1Char('(') + QString::fromLatin1(columns)
                         + QLatin1Char(')'));
}

void fillNull(const char *table, const char *column, const QVariant &value)
{
    const QString quotedColumn = quoted(column);
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("UPDATE ") + quoted(table) + QStringLiteral(" SET ") + quotedColumn
                  + QStringLiteral(" = ? WHERE ") + quotedColumn + QStringLiteral(" IS NULL"));
    query.addBindValue(value);
    query.exec();
}

// The columns of a table of the file, read from the file itself.
QStringList fileColumns(const QSqlDatabase &db, const QString &table)
{
    QStringList columns;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    query.addBindValue(table);
    if (query.exec()) {
        while (query.next())
            columns.append(query.value(0).toString());
    }
    return columns;
}

// Seed rows go through their table classes; the first row of last_time goes
// to the session database, not to this file. The session file may open after
// this one: its open then writes that row, and until then its time is unknown
// ("-1", what its read gives without a time).
void seedTable(const QString &name)
{
    if (name == QLatin1String("last_time"))
        DBSessionManager::seedLastTimeFromBasicInfo();
    else if (name == QLatin1String("dingmsglasttime"))
        DBDingLastTime::saveLastTime(DBSessionManager::isOpen() ? DBLastTime::getLastTime() : QStringLiteral("-1"));
    else if (name == QLatin1String("cloudimgversion"))
        DBCloudImg::saveCloudImgVersion(QString());
    else if (name == QLatin1String("promotionimgversion"))
        DBCloudImg::savePromotionImgVersion(QString());
    else if (name == QLatin1String("myconcernjidlist"))
        DBConcernJidList::saveTimeAndJids(CommonFun::getMyUserId(), QStringLiteral("0"), QString());
}

// Copies the rows of the legacy file table into localfileinfonew and drops it,
// both or neither. Columns are matched by name, so an older column order
// cannot shift values; a table with no name in common is copied by position
// only when the column counts agree.
void moveLegacyFileTable()
{
    const QString legacy = QStringLiteral("localfileinfo");
    const QString target = QStringLiteral("localfileinfonew");
    QSqlDatabase db = DB::getReadDB();
    const QStringList oldColumns = fileColumns(db, legacy);
    const QStringList newColumns = fileColumns(db, target);
    if (oldColumns.isEmpty() || newColumns.isEmpty())
        return;

    QStringList common;
    for (const QString &column : newColumns) {
        if (oldColumns.contains(column, Qt::CaseInsensitive))
            common.append(CommonFun::quoteIdentifier(column));
    }
    QString copy;
    if (!common.isEmpty()) {
        const QString list = common.join(QStringLiteral(", "));
        copy = QStringLiteral("INSERT INTO ") + CommonFun::quoteIdentifier(target) + QStringLiteral(" (") + list
               + QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM ") + CommonFun::quoteIdentifier(legacy);
    } else if (oldColumns.size() == newColumns.size()) {
        copy = QStringLiteral("INSERT INTO ") + CommonFun::quoteIdentifier(target) + QStringLiteral(" SELECT * FROM ")
               + CommonFun::quoteIdentifier(legacy);
    } else {
        LOG_ERROR << "DB::createLocalFileInfoTable() ERROR: the columns of " << legacy << " do not fit " << target
                  << ", the old rows stay there";
        return;
    }

    if (!db.transaction()) {
        LOG_ERROR << "DB::createLocalFileInfoTable() ERROR:" << db.lastError().text();
        return;
    }
    QSqlQuery query(db);
    const bool moved = query.exec(copy)
                       && query.exec(QStringLiteral("DROP TABLE ") + CommonFun::quoteIdentifier(legacy));
    const QString error = query.lastError().text();
    query.finish();
    if (moved && db.commit())
        return;
    db.rollback();
    LOG_ERROR << "DB::createLocalFileInfoTable() ERROR: moving " << legacy << " failed, the old rows stay there: "
              << (moved ? db.lastError().text() : error);
}

} // namespace

void DB::createTable()
{
    createLoginInfoTable();
    createPlainTable(QStringLiteral("latestfriendnew"));
    createPlainTable(QStringLiteral("deletedfriendnew"));
    createPlainTable(QStringLiteral("last_time"));
    createLocalFriendTable();
    createMucRecordTable();
    createMucMembersTable();
    createPlainTable(QStringLiteral("grouptable"));
    createPlainTable(QStringLiteral("groupfriendversionNew"));
    createPlainTable(QStringLiteral("friendGrouptable"));
    createPlainTable(QStringLiteral("outsidegroupfriendversionNew"));
    createPlainTable(QStringLiteral("filereceviestatus"));
    createPlainTable(QStringLiteral("cloudfilelocalinfo"));
    createPlainTable(QStringLiteral("sharefilelocalinfo"));
    createPlainTable(QStringLiteral("filestatuslocalinfo"));
    createVideoInfoTable();
    createPlainTable(QStringLiteral("filedisplayinfo"));
    createServiceNumberTables();
    createPlainTable(QStringLiteral("servicenumberversion"));
    createPlainTable(QStringLiteral("mucroomidversion"));
    createPlainTable(QStringLiteral("appnumbercommon"));
    createPlainTable(QStringLiteral("appnumberrecomend"));
    createPlainTable(QStringLiteral("appnumberinfoversion"));
    createPlainTable(QStringLiteral("favoriteFileLocalInfo"));
    createUncloseSessionTables();
    createRoomNoticeTable();
    createPlainTable(QStringLiteral("cs_agentInfo"));
    createChannelTable();
    createWorkgroupTable();
    createPlainTable(QStringLiteral("cs_quikrply"));
    createPlainTable(QStringLiteral("cs_agent_session"));
    createPlainTable(QStringLiteral("cs_comment"));
    createPlainTable(QStringLiteral("cs_chatsummary"));
    createPlainTable(QStringLiteral("cs_channelquikrply"));
    createPlainTable(QStringLiteral("cs_topchannelIdlist"));
    createPlainTable(QStringLiteral("cs_chatsum"));
    createPlainTable(QStringLiteral("cs_chatandquickversion"));
    createDingMsgTables();
    createPlainTable(QStringLiteral("dingmsglasttime"));
    createLocalFileInfoTable();
    createPlainTable(QStringLiteral("resumefile"));
    createPlainTable(QStringLiteral("applicationtasklistnew"));
    createApplicationInfoTable();
    createPlainTable(QStringLiteral("mydeskrolerelation"));
    createPlainTable(QStringLiteral("mydeskroleversion"));
    createMyDeskRecommendTable();
    createPlainTable(QStringLiteral("mydeskpopular"));
    createPlainTable(QStringLiteral("mydeskpopularversion"));
    createPlainTable(QStringLiteral("mydeskcenter"));
    createPlainTable(QStringLiteral("mydeskcenterversion"));
    createPlainTable(QStringLiteral("mydeskintelligent"));
    createPlainTable(QStringLiteral("mydeskintelligentversion"));
    createPlainTable(QStringLiteral("workbenchmenutree"));
    createPlainTable(QStringLiteral("workbenchfunctionversion"));
    createPlainTable(QStringLiteral("cloudimgversion"));
    createPlainTable(QStringLiteral("promotionimgversion"));
    createPlainTable(QStringLiteral("mydeskbrowerhistory"));
    createPlainTable(QStringLiteral("friendsblacklist"));
    createPlainTable(QStringLiteral("myconcernjidlist"));
}

bool DB::createPlainTable(const QString &tableName)
{
    for (const TableDef &table : kPlainTables) {
        if (tableName != QLatin1String(table.name))
            continue;
        // The seed follows a create statement, whether or not it succeeded.
        if (createIfMissing(table.name, table.columns))
            seedTable(tableName);
        return true;
    }
    return false;
}

void DB::createLoginInfoTable()
{
    static const AddedColumn added[] = {{"DeviceNo", " ADD DeviceNo VARCHAR(100)"}};
    createOrMigrate("loginInfo", kLoginInfoColumns, added);
}

void DB::createLocalFriendTable()
{
    static const AddedColumn added[] = {
        {"isoutsidefriend", " ADD isoutsidefriend INT"},
        {"namePY", " ADD namePY VARCHAR(100)"},
        {"authType", " ADD authType INT"},
        {"shopName", " ADD shopName VARCHAR(100)"},
        {"lableObjectID", " ADD lableObjectID VARCHAR(100)"},
        {"firstNameLatterPY", " ADD firstNameLatterPY VARCHAR(100)"},
        {"gloryLevel", " ADD gloryLevel INT"},
        {"userMedalId", " ADD userMedalId VARCHAR(100)"},
    };
    createOrMigrate("localfriendNew", kLocalFriendColumns, added);
}

void DB::createVideoInfoTable()
{
    static const AddedColumn added[] = {{"videoDuration", " ADD videoDuration VARCHAR(256)"}};
    createOrMigrate("videoinfo", kVideoInfoColumns, added);
}

void DB::createServiceNumberTables()
{
    static const AddedColumn added[] = {
        {"namePY", " ADD namePY VARCHAR(100)"},
        {"isOpenWaterMark", " ADD isOpenWaterMark INT"},
        {"companyCode", " ADD companyCode VARCHAR(100) default ''"},
    };
    createOrMigrate("servicenumber", kServiceNumberColumns, added);
    createOrMigrate("localservicenumber", kServiceNumberColumns, added);
}

void DB::createUncloseSessionTables()
{
    if (!createIfMissing("unclosesession", kUncloseSessionColumns)) {
        fillNull("unclosesession", "IsFold", 0);
        fillNull("unclosesession", "AttachGroupID", QStringLiteral(""));
    }
    createPlainTable(QStringLiteral("unclosesessionorder"));
}

void DB::createMucRecordTable()
{
    static const AddedColumn added[] = {
        {"namePY", " ADD namePY VARCHAR(100)"},
        {"maxUsers", " ADD maxUsers INT"},
        {"isChatDisable", " ADD isChatDisable INT"},
        {"subOwners", " ADD subOwners VARCHAR(1000)"},
        {"isLargeRoom", " ADD isLargeRoom INT"},
        {"roomnumber", " ADD roomnumber VARCHAR(100)"},
        {"isnumsearchable", " ADD isnumsearchable INT"},
        {"isOwnerAtAll", " ADD isOwnerAtAll INT"},
        {"largeRoomType", " ADD largeRoomType INT default 0"},
        {"roomRemarks", " ADD roomRemarks VARCHAR(100) default ''"},
        {"roomRemarksPY", " ADD roomRemarksPY VARCHAR(100) default ''"},
    };
    createOrMigrate("mucrecord", kMucRecordColumns, added);
    indexStep("mucrecord", "_index_roomJid", "roomJid");
}

void DB::createMucMembersTable()
{
    static const AddedColumn added[] = {{"mucsignaturePY", " ADD mucsignaturePY VARCHAR(100)"}};
    createOrMigrate("mucmembers", kMucMembersColumns, added);
    indexStep("mucmembers", "_index_roomJid_memberJid", "roomJid,memberJid");
}

void DB::createRoomNoticeTable()
{
    static const AddedColumn added[] = {{"modifier", " ADD modifier VARCHAR(100)"}};
    createOrMigrate("roomnotice", kRoomNoticeColumns, added);
}

void DB::createChannelTable()
{
    static const AddedColumn added[] = {
        {"isAgentFormExist", " ADD isAgentFormExist INT"},
        {"isEnableRobot", " ADD isEnableRobot INT"},
        {"namePY", " ADD namePY VARCHAR(100)"},
        {"robotNickName", " ADD robotNickName VARCHAR(100) NOT NULL Default '' "},
        {"robotICon", " ADD robotICon VARCHAR(100) NOT NULL Default '' "},
    };
    createOrMigrate("cs_channel", kChannelColumns, added);
}

void DB::createWorkgroupTable()
{
    static const AddedColumn added[] = {{"welcome", " ADD welcome VARCHAR(1000)"}};
    createOrMigrate("cs_workgroup", kWorkgroupColumns, added);
}

void DB::createDingMsgTables()
{
    const char *const kFileTable = "dingsmsgfileoinfo";
    const char *const kFileColumns = "fileId VARCHAR(100) primary key, filePath VARCHAR(512)";
    if (createIfMissing("dingmsginfo", kDingMsgColumns)) {
        createStatement(kFileTable, kFileColumns);
        DBStatement::run(DB::getReadDB(), QStringLiteral("CREATE INDEX ") + quoted("dingmsginfo_index1")
                                              + QStringLiteral(" on ") + quoted("dingmsginfo")
                                              + QStringLiteral("(sessionId)"));
        DBStatement::run(DB::getReadDB(), QStringLiteral("CREATE INDEX ") + quoted("dingmsginfo_index2")
                                              + QStringLiteral(" on ") + quoted("dingmsginfo")
                                              + QStringLiteral("(time)"));
        return;
    }
    for (const char *column : {"category", "replied", "isMyAckFlag"}) {
        if (columnExists(QStringLiteral("dingmsginfo"), QString::fromLatin1(column)))
            fillNull("dingmsginfo", column, 0);
    }
    // An older file may hold the messages without their file table.
    createIfMissing(kFileTable, kFileColumns);
}

void DB::createLocalFileInfoTable()
{
    createIfMissing("localfileinfonew", kLocalFileInfoColumns);
    // Also when the new table was there already: a move that failed on an
    // earlier open is tried again.
    moveLegacyFileTable();
}

void DB::createApplicationInfoTable()
{
    static const AddedColumn added[] = {{"innerbrower", " ADD innerbrower INT default 0"}};
    createOrMigrate("applicationinfonew", kApplicationInfoColumns, added);
}

void DB::createMyDeskRecommendTable()
{
    static const AddedColumn added[] = {{"innerbrower", " ADD innerbrower INT default 0"}};
    createOrMigrate("mydeskrecommend", kMyDeskRecommendColumns, added);
}

void DB::createApplicationRecommendTable()
{
    createIfMissing("applicationrecommendnew",
                    "roleid VARCHAR(100), appcode VARCHAR(100), name VARCHAR(100), appicon VARCHAR(100), "
                    "pcappurl VARCHAR(100), orderindex INT, PRIMARY KEY(roleid,appcode)");
}

void DB::createApplicationRoleRelationTable()
{
    createIfMissing("applicationrolerelationnew",
                    "roleid VARCHAR(100), appcode VARCHAR(100), inpopular INT, commonparentid VARCHAR(100), "
                    "popularparentid VARCHAR(100), commonindex INT, popularindex INT, version VARCHAR(100), "
                    "remind INT, istip INT, PRIMARY KEY(roleid, appcode)");
}

void DB::createApplicationRoleVersionTable()
{
    createIfMissing("applicationroleversionnew",
                    "roleid VARCHAR(100) PRIMARY KEY, popularversion VARCHAR(100), commonversion VARCHAR(100), "
                    "recommendversion VARCHAR(100)");
}
