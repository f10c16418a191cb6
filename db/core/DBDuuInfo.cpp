#include "db/core/DBDuuInfo.h"

#include <QSqlQuery>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DBBasicInfoCopy.h"
#include "db/core/DBConnectPool.h"
#include "db/core/DBMainConnection.h"
#include "db/core/DBSchemaCache.h"
#include "db/core/DBStatement.h"
#include "env/LogLine.h"
#include "plugin/HostContext.h"

namespace {

const QString kFileName = QStringLiteral("duuInfo.db");
const QString kLastTime = QStringLiteral("last_time");
const QString kDuuMsgInfo = QStringLiteral("duumsginfo");
const QString kDuuMsgFileInfo = QStringLiteral("duumsgfileoinfo");

const char kDuuMsgColumnNames[] =
    "sessionId,createrJid,createrNickName,type,msgContent,fileList,picList,audioName,readSeq,maxSeq,time,"
    "ackUserIdList,unAckUserIdList,isRecv,newReplyTime,isMyAckFlag,pcLink,operatorIds,isAtMyFlag,category,replied,"
    "updateTime,methods,buttons,requestId,memberlist,buttonAcked,level,deleteSeqs";

const char kDuuMsgColumns[] =
    " (sessionId VARCHAR(100) primary key, createrJid VARCHAR(100), createrNickName VARCHAR(100), type INT, "
    "msgContent TEXT, fileList TEXT, picList TEXT, audioName VARCHAR(150), readSeq INT, maxSeq INT, "
    "time VARCHAR(100), ackUserIdList TEXT, unAckUserIdList TEXT, isRecv VARCHAR(10), newReplyTime VARCHAR(100), "
    "isMyAckFlag VARCHAR(10), pcLink VARCHAR(512), operatorIds TEXT, isAtMyFlag VARCHAR(10), category VARCHAR(10), "
    "replied VARCHAR(10), updateTime VARCHAR(100), methods TEXT, buttons TEXT, requestId VARCHAR(10), "
    "memberlist TEXT, buttonAcked VARCHAR(10), level INT, deleteSeqs TEXT)";

// The columns whose NULLs become 0 at every open.
const char *const kFilledColumns[] = {"category", "isMyAckFlag", "replied"};

bool createIfMissing(const QString &table, const QString &columns)
{
    if (DBDuuInfo::isExistTable(table))
        return false;
    const bool created = DBStatement::run(DBDuuInfo::getReadDB(), QStringLiteral("CREATE TABLE ") + table + columns);
    DBDuuInfo::schemaCache().refresh(DBDuuInfo::getReadDB(), table);
    return created;
}

void fillNullFlags()
{
    for (const char *column : kFilledColumns) {
        const QString name = QString::fromLatin1(column);
        if (DBDuuInfo::isExistColumn(kDuuMsgInfo, name))
            DBStatement::run(DBDuuInfo::getReadDB(), QStringLiteral("update ") + kDuuMsgInfo + QStringLiteral(" set ")
                                                         + name + QStringLiteral(" = 0 where ") + name
                                                         + QStringLiteral(" is null"));
    }
}

QList<DBBasicInfoCopy::Table> copiedTables()
{
    return {
        {kLastTime, {QStringLiteral("sessionId"), QStringLiteral("lastTime")},
         QStringLiteral("sessionId='myDuuMsg_version'")},
        {kDuuMsgInfo, QString::fromLatin1(kDuuMsgColumnNames).split(QLatin1Char(',')), QString()},
        {kDuuMsgFileInfo, {QStringLiteral("fileId"), QStringLiteral("filePath")}, QString()},
    };
}

// Makes an owed copy; the copied rows get their NULL flags filled at once.
void copyIfPending(const QString &basicInfoPath)
{
    if (!DBBasicInfoCopy::isPending(DBDuuInfo::getReadDB()))
        return;
    if (DBDuuInfo::copyFromBasicInfo(basicInfoPath))
        fillNullFlags();
}

} // namespace

DBMainConnection &DBDuuInfo::mainConnection()
{
    static DBMainConnection *const connection =
        new DBMainConnection(QStringLiteral("ZelmarIMDuu"), &HostContext::duuDatabase, &HostContext::setDuuDatabase,
                             DBConnectPool::DuuKind);
    return *connection;
}

bool DBDuuInfo::openDataBase(const QString &userFolder, const QString &rootPath)
{
    return openUserFile(userFolder, rootPath,
                        {"DBDuuInfo::openDataBase()", kFileName,
                         [] { CommonFun::getHostContext()->duuDBOperateThread(); }, &copyIfPending, {}});
}

QSqlDatabase DBDuuInfo::getWriteDB()
{
    return mainConnection().readDB();
}

void DBDuuInfo::createDuuTables()
{
    if (createIfMissing(kDuuMsgInfo, QString::fromLatin1(kDuuMsgColumns))) {
        DBStatement::run(DBDuuInfo::getReadDB(), QStringLiteral("CREATE INDEX ") + kDuuMsgInfo
                                                     + QStringLiteral("_index1 on ") + kDuuMsgInfo
                                                     + QStringLiteral("(sessionId)"));
        DBStatement::run(DBDuuInfo::getReadDB(), QStringLiteral("CREATE INDEX ") + kDuuMsgInfo
                                                     + QStringLiteral("_index2 on ") + kDuuMsgInfo
                                                     + QStringLiteral("(time)"));
    }
    // A file that has the messages but lost the file table gets it back.
    createIfMissing(kDuuMsgFileInfo, QStringLiteral("(fileId VARCHAR(100) primary key, filePath VARCHAR(512))"));
    if (!isExistColumn(kDuuMsgInfo, QStringLiteral("deleteSeqs"))) {
        DBStatement::run(DBDuuInfo::getReadDB(),
                         QStringLiteral("ALTER TABLE ") + kDuuMsgInfo + QStringLiteral(" ADD deleteSeqs TEXT"));
        schemaCache().refresh(getReadDB(), kDuuMsgInfo);
    }
    fillNullFlags();
}

void DBDuuInfo::createLastTimeTable()
{
    // The Duu version row comes from the copy or from DBLastTime; nothing is
    // seeded here, and nothing into another database.
    createIfMissing(kLastTime, QStringLiteral(" (sessionId VARCHAR(40) primary key, lastTime VARCHAR(20))"));
}

void DBDuuInfo::createTables()
{
    createLastTimeTable();
    createDuuTables();
}

bool DBDuuInfo::copyFromBasicInfo(const QString &basicInfoPath)
{
    return DBBasicInfoCopy::copy(getReadDB(), basicInfoPath, copiedTables(), "DBDuuInfo::copyFromBasicInfo()");
}
