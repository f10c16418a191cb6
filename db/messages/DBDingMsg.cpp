#include "db/messages/DBDingMsg.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBStatement.h"
#include "db/messages/NoticeTableRow.h"
#include "env/LogLine.h"

namespace {

QString selectAll()
{
    return QStringLiteral("SELECT ") + NoticeTableRow::commonColumns() + QStringLiteral(" FROM dingmsginfo");
}

using ListKind = NoticeTableRow::ListKind;

const ListKind kListKinds[] = {
    {" WHERE isRecv = 1", false, " order by time desc limit ? offset 0"},
    {" WHERE createrJid = ?", true, " order by time desc limit ? offset 0"},
    {" WHERE isRecv = 1 AND (replied = 0) AND (category = 0) AND isMyAckFlag = 1 AND createrJid != ?", true,
     " order by isMyAckFlag asc, time desc limit ? offset 0"},
    {" WHERE isRecv = 1 AND (replied = 0) AND (category = 0) AND (isMyAckFlag = 0) AND createrJid != ?", true,
     " order by isMyAckFlag asc, time desc limit ? offset 0"},
    {" WHERE category = 1", false, " order by time desc limit ? offset 0"},
    {" WHERE (category = 0) ", false, " order by time desc limit ? offset 0"},
    {" WHERE maxSeq > readSeq ", false, " order by updateTime desc limit ? offset 0"},
    {"", false, " order by time desc limit ? offset 0"},
};

const int kAllKind = 7;

} // namespace

bool DBDingMsg::writeRow(QSqlQuery &query, const DingMsgData &data, bool insert)
{
    if (insert) {
        query.prepare(QStringLiteral("INSERT INTO dingmsginfo (") + NoticeTableRow::commonColumns()
                      + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    } else {
        query.prepare(QStringLiteral("UPDATE dingmsginfo SET ") + NoticeTableRow::commonAssignments()
                      + QStringLiteral(" WHERE sessionId = ?"));
    }
    NoticeTableRow::bindCommon(query, data, insert);
    if (!insert)
        query.addBindValue(NoticeTableRow::text(data.sessionId));
    const bool ok = query.exec();
    if (!ok) {
        LOG_ERROR << (insert ? "DBDingMsg::saveDingMsg(),ERROR:保存失败.id=" : "DBDingMsg::updateDingMsg(),ERROR:保存失败.id=")
                  << data.sessionId << "，数据库错误:" << query.lastError().text();
    }
    query.finish();
    return ok;
}

DingMsgData DBDingMsg::msgFromQuery(const QSqlQuery &query)
{
    DingMsgData data;
    NoticeTableRow::readCommon(query, 0, data);
    return data;
}

void DBDingMsg::saveDingMsg(const DingMsgData &data)
{
    QSqlQuery query(DB::getWriteDB());
    writeRow(query, data, true);
}

void DBDingMsg::updateDingMsg(const DingMsgData &data)
{
    QSqlQuery query(DB::getWriteDB());
    writeRow(query, data, false);
}

bool DBDingMsg::saveFileInfo(const QString &strFileId, const QString &strFilePath)
{
    // A file saved again keeps its newer path.
    return DBStatement::run(DB::getWriteDB(),
                            QStringLiteral("INSERT OR REPLACE INTO dingsmsgfileoinfo (fileId, filePath) VALUES (?, ?)"),
                            {NoticeTableRow::text(strFileId), NoticeTableRow::text(strFilePath)},
                            {"DBDingMsg::saveFileInfo()", "fileId", strFileId});
}

bool DBDingMsg::deleteFileInfo(const QString &strFileId)
{
    return DBStatement::run(DB::getWriteDB(), QStringLiteral("DELETE FROM dingsmsgfileoinfo WHERE fileId = ?"),
                            {NoticeTableRow::text(strFileId)}, {"DBDingMsg::deleteFileInfo()", "fileId", strFileId});
}

void DBDingMsg::updateReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId)
{
    DBStatement::run(DB::getWriteDB(), QStringLiteral("UPDATE dingmsginfo SET maxSeq = ? WHERE sessionId = ? "),
                     {nMaxSeq, strSessionId}, {"DBDingMsg::updateReplyCountSeq()", "sessionId", strSessionId});
}

void DBDingMsg::updateReadSeq(qint64 nReadSeq, const QString &strSessionId)
{
    DBStatement::run(DB::getWriteDB(), QStringLiteral("UPDATE dingmsginfo SET readSeq = ? WHERE sessionId = ? "),
                     {nReadSeq, strSessionId}, {"DBDingMsg::updateReadSeq()", "sessionId", strSessionId});
}

void DBDingMsg::updateConfirm(const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId)
{
    DBStatement::run(DB::getWriteDB(),
                     QStringLiteral("UPDATE dingmsginfo SET ackUserIdList = ? , unAckUserIdList = ? , isMyAckFlag = ? "
                                    "WHERE sessionId = ? "),
                     {NoticeTableRow::text(ackJidList), NoticeTableRow::text(unAckJidList),
                      NoticeTableRow::ownAckFlag(unAckJidList), strSessionId},
                     {"DBDingMsg::updateConfirm()", "sessionId", strSessionId});
}

void DBDingMsg::updateAtReply(bool bReaded, const QString &strSessionId)
{
    DBStatement::run(DB::getWriteDB(), QStringLiteral("UPDATE dingmsginfo SET isAtMyFlag = ? WHERE sessionId = ? "),
                     {bReaded ? 0 : 1, strSessionId}, {"DBDingMsg::updateAtReply()", "sessionId", strSessionId});
}

void DBDingMsg::updateRplyed(bool bReplyed, const QString &strSessionId)
{
    DBStatement::run(DB::getWriteDB(), QStringLiteral("UPDATE dingmsginfo SET replied = ? WHERE sessionId = ? "),
                     {NoticeTableRow::flag(bReplyed), strSessionId},
                     {"DBDingMsg::updateRplyed()", "sessionId", strSessionId});
}

void DBDingMsg::updateCategory(bool bCategory, const QString &strSessionId)
{
    DBStatement::run(DB::getWriteDB(), QStringLiteral("UPDATE dingmsginfo SET category = ? WHERE sessionId = ? "),
                     {NoticeTableRow::flag(bCategory), strSessionId},
                     {"DBDingMsg::updateCategory()", "sessionId", strSessionId});
}

DingMsgData DBDingMsg::getDingMsg(QString sessionId)
{
    return NoticeTableRow::readSession(DB::getReadDB(), selectAll(), sessionId, "DBDingMsg::getDingMsg()",
                                       &DBDingMsg::msgFromQuery);
}

bool DBDingMsg::getDingMsgAckLists(QString &ackUserIdList, QString &unAckUserIdList, const QString &sessionId)
{
    return NoticeTableRow::readAckLists(DB::getReadDB(), "dingmsginfo", sessionId, "DBDingMsg::getDingMsgAckLists()", ackUserIdList,
                                        unAckUserIdList);
}

QList<DingMsgData> DBDingMsg::getAllDingMsg()
{
    QList<DingMsgData> list;
    QSqlQuery query(DB::getReadDB());
    query.prepare(selectAll());
    NoticeTableRow::appendRows(query, "DBDingMsg::getAllDingMsg()", &DBDingMsg::msgFromQuery, list);
    return list;
}

bool DBDingMsg::getDingMsgList(int kind, const QString &beforeTime, int limit, QList<DingMsgData> &list)
{
    if (kind < 0 || kind > kAllKind)
        return true;
    QSqlQuery query(DB::getReadDB());
    NoticeTableRow::prepareList(query, selectAll(), kListKinds[kind], kind != kAllKind ? beforeTime : QString());
    query.addBindValue(limit);
    NoticeTableRow::appendRows(query, "DBDingMsg::getDingMsgList()", &DBDingMsg::msgFromQuery, list);
    return true;
}

bool DBDingMsg::getDingMsgByCreator(int page, int pageSize, const QString &createrJid, QList<DingMsgData> &list)
{
    QSqlQuery query(DB::getReadDB());
    NoticeTableRow::prepareByCreator(query, selectAll(), createrJid, page, pageSize);
    NoticeTableRow::appendRows(query, "DBDingMsg::getDingMsgByCreator()", &DBDingMsg::msgFromQuery, list);
    return true;
}

bool DBDingMsg::searchDingMsg(int page, int pageSize, const QString &keyword, QList<DingMsgData> &msgs,
                              QList<DingMsgSenderCount> &creators)
{
    const char *where = "DBDingMsg::searchDingMsg()";
    const QString pattern = QLatin1Char('%') + CommonFun::escapeLikePattern(keyword) + QLatin1Char('%');
    const int offset = NoticeTableRow::pageOffset(page, pageSize);
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral(
        "SELECT a.createrJid, count(a.createrJid) AS total, b.mysetname, b.nickname, b.accountuid FROM dingmsginfo a "
        "join localfriendNew b on a.createrJid = b.jid WHERE b.mysetname LIKE ? ESCAPE '\\' OR b.nickname LIKE ? "
        "ESCAPE '\\' OR b.accountuid LIKE ? ESCAPE '\\' OR b.accountno LIKE ? ESCAPE '\\' OR a.createrJid LIKE ? "
        "ESCAPE '\\' GROUP BY a.createrJid order by  a.time desc limit ? offset ?"));
    for (int i = 0; i < 5; ++i)
        query.addBindValue(pattern);
    query.addBindValue(pageSize);
    query.addBindValue(offset);
    NoticeTableRow::appendSenderCounts(query, where, creators);
    query.clear();
    query.prepare(selectAll()
                  + QStringLiteral(" WHERE msgContent like ? ESCAPE '\\' order by time desc limit ? offset ?"));
    query.addBindValue(pattern);
    query.addBindValue(pageSize);
    query.addBindValue(offset);
    NoticeTableRow::appendRows(query, where, &DBDingMsg::msgFromQuery, msgs);
    return true;
}

bool DBDingMsg::hasDingMsg(int kind)
{
    return NoticeTableRow::hasNotices(DB::getReadDB(), "dingmsginfo", kind, " WHERE maxSeq > readSeq ",
                                      "DBDingMsg::hasDingMsg()");
}

int DBDingMsg::getDingUnconfirmedCount()
{
    return NoticeTableRow::readCount(
        DB::getReadDB(), QStringLiteral("SELECT count(*) FROM dingmsginfo WHERE isRecv = 1 AND isMyAckFlag != 1"),
        "DBDingMsg::getDingUnconfirmedCount()");
}

QString DBDingMsg::getDingMsgFilePath(const QString &strFileId)
{
    return NoticeTableRow::readText(DB::getReadDB(),
                                    QStringLiteral("SELECT filePath FROM dingsmsgfileoinfo WHERE fileId = ?"),
                                    strFileId, "DBDingMsg::getDingMsgFilePath()");
}
