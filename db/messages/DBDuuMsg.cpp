#include "db/messages/DBDuuMsg.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

#include <limits>

#include "common/CommonFun.h"
#include "db/core/DBBatch.h"
#include "db/core/DBDuuInfo.h"
#include "db/core/DBStatement.h"
#include "db/messages/NoticeTableRow.h"
#include "env/LogLine.h"

namespace {

QString allColumns()
{
    return NoticeTableRow::commonColumns()
           + QStringLiteral(", methods, buttons, requestId, memberlist, buttonAcked, level, deleteSeqs");
}

QString selectAll()
{
    return QStringLiteral("SELECT ") + allColumns() + QStringLiteral(" FROM duumsginfo");
}

int clampedToInt(qint64 value)
{
    return static_cast<int>(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

using ListKind = NoticeTableRow::ListKind;

const ListKind kListKinds[] = {
    {" WHERE isRecv = 1", false, " order by time desc limit ? offset 0"},
    {" WHERE category = 0 AND createrJid = ?", true, " order by time desc limit ? offset 0"},
    {" WHERE isRecv = 1 AND (replied = 0) AND (category = 0) AND isMyAckFlag = 1 AND createrJid != ?", true,
     " order by isMyAckFlag asc, time desc limit ? offset 0"},
    {" WHERE isRecv = 1 AND (category = 0) AND (isMyAckFlag = 0) AND createrJid != ?", true,
     " order by isMyAckFlag asc, time desc limit ? offset 0"},
    {" WHERE category = 1", false, " order by time desc limit ? offset 0"},
    {" WHERE (category = 0) ", false, " order by time desc limit ? offset 0"},
    {" WHERE maxSeq > readSeq AND (category = 0) ", false, " order by updateTime desc limit ? offset 0"},
    {"", false, " order by time desc limit ? offset 0"},
};

const int kUnreadRepliesKind = 6;
const int kAllKind = 7;

// Runs a read; a failure is logged and reads as no rows.
QStringList sessionIds(const QString &statement, const char *where)
{
    QStringList ids;
    QSqlQuery query(DBDuuInfo::getReadDB());
    query.prepare(statement);
    if (!DBStatement::exec(query, {where}))
        return ids;
    while (query.next())
        ids.append(query.value(0).toString());
    return ids;
}

} // namespace

bool DBDuuMsg::writeRow(QSqlQuery &query, const DuuMsgData &data, bool insert)
{
    if (insert) {
        query.prepare(QStringLiteral("INSERT INTO duumsginfo (") + allColumns()
                      + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?, ?, ?, ?, ?, ?)"));
    } else {
        query.prepare(QStringLiteral("UPDATE duumsginfo SET ") + NoticeTableRow::commonAssignments()
                      + QStringLiteral(", methods = ?, buttons = ?, requestId = ?, memberlist = ?, level = ?, "
                                       "deleteSeqs = ? WHERE sessionId = ?"));
    }
    NoticeTableRow::bindCommon(query, data, insert);
    query.addBindValue(NoticeTableRow::text(data.methods.join(QLatin1Char(','))));
    query.addBindValue(NoticeTableRow::text(data.buttons.join(QLatin1Char(','))));
    query.addBindValue(NoticeTableRow::text(data.methodData.requestId));
    query.addBindValue(NoticeTableRow::text(NoticeListCodec::joinList(data.memberlist)));
    if (insert)
        query.addBindValue(NoticeTableRow::flag(data.buttonAcked));
    query.addBindValue(data.level);
    query.addBindValue(NoticeTableRow::text(data.deleteSeqs));
    if (!insert)
        query.addBindValue(NoticeTableRow::text(data.sessionId));
    const bool ok = query.exec();
    if (!ok) {
        LOG_ERROR << (insert ? "DBDuuMsg::saveDuuMsg(),ERROR:保存失败.id=" : "DBDuuMsg::updateDuuMsg(),ERROR:保存失败.id=")
                  << data.sessionId << "，数据库错误:" << query.lastError().text();
    }
    query.finish();
    return ok;
}

DuuMsgData DBDuuMsg::msgFromQuery(const QSqlQuery &query)
{
    DuuMsgData data;
    NoticeTableRow::readCommon(query, 0, data);
    setMethodsFromText(data, query.value(22).toString());
    setButtonsFromText(data, query.value(23).toString(), query.value(24).toString());
    data.memberlist = NoticeListCodec::splitList(query.value(25).toString());
    data.buttonAcked = NoticeTableRow::flagFromColumn(query.value(26));
    data.level = static_cast<int>(NoticeTableRow::numberFromColumn(query.value(27)));
    data.deleteSeqs = query.value(28).toString();
    return data;
}

void DBDuuMsg::saveDuuMsg(const DuuMsgData &data)
{
    QSqlQuery query(DBDuuInfo::getWriteDB());
    writeRow(query, data, true);
}

void DBDuuMsg::updateDuuMsg(const DuuMsgData &data)
{
    QSqlQuery query(DBDuuInfo::getWriteDB());
    writeRow(query, data, false);
}

void DBDuuMsg::saveDuuMsgList(const QList<DuuMsgData> &list)
{
    DBBatch batch(DBDuuInfo::getWriteDB(), "DBDuuMsg::saveDuuMsgList()");
    {
        QSqlQuery query(batch.db());
        for (const DuuMsgData &data : list)
            writeRow(query, data, true);
    }
    batch.commit();
}

void DBDuuMsg::updateDuuMsgList(const QList<DuuMsgData> &list)
{
    DBBatch batch(DBDuuInfo::getWriteDB(), "DBDuuMsg::updateDuuMsgList()");
    {
        QSqlQuery query(batch.db());
        for (const DuuMsgData &data : list)
            writeRow(query, data, false);
    }
    batch.commit();
}

bool DBDuuMsg::saveDuuMsgFileInfo(const QString &strFileId, const QString &strFilePath)
{
    // A file saved again keeps its newer path.
    return DBStatement::run(DBDuuInfo::getWriteDB(),
                            QStringLiteral("INSERT OR REPLACE INTO duumsgfileoinfo (fileId, filePath) VALUES (?, ?)"),
                            {NoticeTableRow::text(strFileId), NoticeTableRow::text(strFilePath)},
                            {"DBDuuMsg::saveDuuMsgFileInfo()", "fileId", strFileId});
}

bool DBDuuMsg::deleteDuuMsgFileInfo(const QString &strFileId)
{
    return DBStatement::run(DBDuuInfo::getWriteDB(), QStringLiteral("DELETE FROM duumsgfileoinfo WHERE fileId = ?"),
                            {NoticeTableRow::text(strFileId)}, {"DBDuuMsg::deleteDuuMsgFileInfo()", "fileId", strFileId});
}

void DBDuuMsg::updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId)
{
    DBStatement::run(DBDuuInfo::getWriteDB(), QStringLiteral("UPDATE duumsginfo SET maxSeq = ? WHERE sessionId = ? "),
                     {nMaxSeq, strSessionId}, {"DBDuuMsg::updateDuuMsgReplyCountSeq()", "sessionId", strSessionId});
}

void DBDuuMsg::updateDuuMsgReadSeq(qint64 nReadSeq, const QString &strSessionId)
{
    DBStatement::run(DBDuuInfo::getWriteDB(), QStringLiteral("UPDATE duumsginfo SET readSeq = ? WHERE sessionId = ? "),
                     {nReadSeq, strSessionId}, {"DBDuuMsg::updateDuuMsgReadSeq()", "sessionId", strSessionId});
}

void DBDuuMsg::updateDuuMsgConfirm(const QString &unAckJidList, const QString &ackJidList,
                                   const QString &strSessionId)
{
    DBStatement::run(DBDuuInfo::getWriteDB(),
                     QStringLiteral("UPDATE duumsginfo SET ackUserIdList = ? , unAckUserIdList = ? , isMyAckFlag = ? "
                                    "WHERE sessionId = ? "),
                     {NoticeTableRow::text(ackJidList), NoticeTableRow::text(unAckJidList),
                      NoticeTableRow::ownAckFlag(unAckJidList), strSessionId},
                     {"DBDuuMsg::updateDuuMsgConfirm()", "sessionId", strSessionId});
}

void DBDuuMsg::updateDuuMsgAtReply(bool bReaded, const QString &strSessionId)
{
    DBStatement::run(DBDuuInfo::getWriteDB(),
                     QStringLiteral("UPDATE duumsginfo SET isAtMyFlag = ? WHERE sessionId = ? "),
                     {bReaded ? 0 : 1, strSessionId}, {"DBDuuMsg::updateDuuMsgAtReply()", "sessionId", strSessionId});
}

void DBDuuMsg::updateDuuMsgRplyed(bool bReplyed, const QString &strSessionId)
{
    DBStatement::run(DBDuuInfo::getWriteDB(), QStringLiteral("UPDATE duumsginfo SET replied = ? WHERE sessionId = ? "),
                     {NoticeTableRow::flag(bReplyed), strSessionId},
                     {"DBDuuMsg::updateDuuMsgRplyed()", "sessionId", strSessionId});
}

void DBDuuMsg::updateDuuMsgCategory(bool bCategory, const QString &strSessionId)
{
    DBStatement::run(DBDuuInfo::getWriteDB(), QStringLiteral("UPDATE duumsginfo SET category = ? WHERE sessionId = ? "),
                     {NoticeTableRow::flag(bCategory), strSessionId},
                     {"DBDuuMsg::updateDuuMsgCategory()", "sessionId", strSessionId});
}

void DBDuuMsg::updateDuuMsgMethod(const QString &strSessionId, const QString &methodlist)
{
    DBStatement::run(DBDuuInfo::getWriteDB(), QStringLiteral("UPDATE duumsginfo SET methods = ? WHERE sessionId = ? "),
                     {NoticeTableRow::text(methodlist), strSessionId},
                     {"DBDuuMsg::updateDuuMsgMethod()", "sessionId", strSessionId});
}

void DBDuuMsg::updateDuuRplyDeleteSeqs(const QString &strSessionId, const QString &strDeleteSeqs)
{
    DBStatement::run(DBDuuInfo::getWriteDB(),
                     QStringLiteral("UPDATE duumsginfo SET deleteSeqs = ? WHERE sessionId = ? "),
                     {NoticeTableRow::text(strDeleteSeqs), strSessionId},
                     {"DBDuuMsg::updateDuuRplyDeleteSeqs()", "sessionId", strSessionId});
}

void DBDuuMsg::updateDuuMsgButtonAcked(const QString &strSessionId, const QString &strRequestId, bool bButtonAcked)
{
    DBStatement::run(DBDuuInfo::getWriteDB(),
                     QStringLiteral("UPDATE duumsginfo SET requestId = ?, buttonAcked= ? WHERE sessionId = ? "),
                     {NoticeTableRow::text(strRequestId), NoticeTableRow::flag(bButtonAcked), strSessionId},
                     {"DBDuuMsg::updateDuuMsgButtonAcked()", "sessionId", strSessionId});
}

void DBDuuMsg::setMethodsFromText(DuuMsgData &data, const QString &methods)
{
    data.methods = methods.split(QLatin1Char(','));
    QMap<QString, int> map;
    for (const QString &item : qAsConst(data.methods)) {
        const QStringList fields = item.split(QLatin1Char(':'));
        if (fields.size() == 2)
            map.insert(fields.at(0), static_cast<int>(NoticeTableRow::numberFromColumn(fields.at(1))));
    }
    data.methodMap = map;
}

void DBDuuMsg::setButtonsFromText(DuuMsgData &data, const QString &buttons, const QString &requestId)
{
    data.buttons = buttons.split(QLatin1Char(','));
    DuuMsgMethodData request;
    request.requestId = requestId;
    for (const QString &item : qAsConst(data.buttons)) {
        const QStringList fields = item.split(QLatin1Char(':'));
        if (fields.size() != 3)
            continue;
        DuuMsgMethodItem button;
        button.itemText1 = fields.at(0);
        button.itemText2 = fields.at(1);
        button.itemValue = static_cast<int>(NoticeTableRow::numberFromColumn(fields.at(2)));
        request.buttons.append(button);
    }
    data.methodData = request;
}

DuuMsgData DBDuuMsg::getDuuMsg(QString sessionId)
{
    return NoticeTableRow::readSession(DBDuuInfo::getReadDB(), selectAll(), sessionId, "DBDuuMsg::getDuuMsg()",
                                       &DBDuuMsg::msgFromQuery);
}

bool DBDuuMsg::isDuuMsgExist(const QString &sessionId)
{
    QSqlQuery query(DBDuuInfo::getReadDB());
    query.prepare(QStringLiteral("SELECT sessionId FROM duumsginfo WHERE sessionId = ?"));
    query.addBindValue(NoticeTableRow::text(sessionId));
    return DBStatement::exec(query, {"DBDuuMsg::isDuuMsgExist()"}) && query.next();
}

bool DBDuuMsg::getDuuMsgAckLists(QString &ackUserIdList, QString &unAckUserIdList, const QString &sessionId)
{
    return NoticeTableRow::readAckLists(DBDuuInfo::getReadDB(), "duumsginfo", sessionId, "DBDuuMsg::getDuuMsgAckLists()", ackUserIdList,
                                        unAckUserIdList);
}

QList<DuuMsgData> DBDuuMsg::getAllDuuMsg()
{
    QList<DuuMsgData> list;
    QSqlQuery query(DBDuuInfo::getReadDB());
    query.prepare(selectAll());
    NoticeTableRow::appendRows(query, "DBDuuMsg::getAllDuuMsg()", &DBDuuMsg::msgFromQuery, list);
    return list;
}

bool DBDuuMsg::getDuuMsgList(int kind, const QString &beforeTime, int limit, QList<DuuMsgData> &list)
{
    if (kind < 0 || kind > kAllKind)
        return true;
    QSqlQuery query(DBDuuInfo::getReadDB());
    NoticeTableRow::prepareList(query, selectAll(), kListKinds[kind], kind != kAllKind ? beforeTime : QString());
    // Rows whose unread replies were all deleted are passed over after the
    // query, so that kind reads on until the limit is filled.
    const bool dropsRead = kind == kUnreadRepliesKind;
    query.addBindValue(dropsRead ? -1 : limit);
    if (!DBStatement::exec(query, {"DBDuuMsg::getDuuMsgList()"}))
        return true;
    int taken = 0;
    while ((!dropsRead || limit < 0 || taken < limit) && query.next()) {
        if (dropsRead
            && unreadReplyCount(NoticeTableRow::numberFromColumn(query.value(8)),
                                NoticeTableRow::numberFromColumn(query.value(9)), query.value(28).toString())
                   <= 0)
            continue;
        list.append(msgFromQuery(query));
        ++taken;
    }
    return true;
}

bool DBDuuMsg::getDuuMsgByCreator(int page, int pageSize, const QString &createrJid, QList<DuuMsgData> &list)
{
    QSqlQuery query(DBDuuInfo::getReadDB());
    NoticeTableRow::prepareByCreator(query, selectAll(), createrJid, page, pageSize);
    NoticeTableRow::appendRows(query, "DBDuuMsg::getDuuMsgByCreator()", &DBDuuMsg::msgFromQuery, list);
    return true;
}

bool DBDuuMsg::searchDuuMsg(int page, int pageSize, const QString &keyword, QList<DuuMsgData> &msgs,
                            QList<DuuMsgSenderCount> &creators)
{
    const char *where = "DBDuuMsg::searchDuuMsg()";
    const QString pattern = QLatin1Char('%') + CommonFun::escapeLikePattern(keyword) + QLatin1Char('%');
    const int offset = NoticeTableRow::pageOffset(page, pageSize);
    QSqlQuery query(DBDuuInfo::getReadDB());
    query.prepare(QStringLiteral("SELECT createrJid, count(createrJid) AS total, createrNickName FROM duumsginfo "
                                 "WHERE createrNickName LIKE ? ESCAPE '\\' OR createrJid LIKE ? ESCAPE '\\' "
                                 "GROUP BY createrJid order by  time desc limit ? offset ?"));
    query.addBindValue(pattern);
    query.addBindValue(pattern);
    query.addBindValue(pageSize);
    query.addBindValue(offset);
    NoticeTableRow::appendSenderCounts(query, where, creators);
    query.clear();
    query.prepare(selectAll()
                  + QStringLiteral(" WHERE msgContent like ? ESCAPE '\\' OR createrJid LIKE ? ESCAPE '\\' OR "
                                   "createrNickName LIKE ? ESCAPE '\\' order by time desc limit ? offset ?"));
    query.addBindValue(pattern);
    query.addBindValue(pattern);
    query.addBindValue(pattern);
    query.addBindValue(pageSize);
    query.addBindValue(offset);
    NoticeTableRow::appendRows(query, where, &DBDuuMsg::msgFromQuery, msgs);
    return true;
}

bool DBDuuMsg::hasDuuMsg(int kind)
{
    return NoticeTableRow::hasNotices(DBDuuInfo::getReadDB(), "duumsginfo", kind,
                                      " WHERE (maxSeq > readSeq) AND (category = 0) ", "DBDuuMsg::hasDuuMsg()");
}

int DBDuuMsg::getDuuUnconfirmedCount()
{
    return NoticeTableRow::readCount(
        DBDuuInfo::getReadDB(),
        QStringLiteral("SELECT count(*) FROM duumsginfo WHERE isRecv = 1 AND isMyAckFlag != 1 AND (category = 0) "),
        "DBDuuMsg::getDuuUnconfirmedCount()");
}

QStringList DBDuuMsg::getDuuUnconfirmedSessionIds()
{
    return sessionIds(QStringLiteral("SELECT sessionId FROM duumsginfo WHERE isMyAckFlag != 1 AND (category = 0) "),
                      "DBDuuMsg::getDuuUnconfirmedSessionIds()");
}

QStringList DBDuuMsg::getDuuUnreadSessionIds()
{
    return sessionIds(QStringLiteral("SELECT sessionId FROM duumsginfo WHERE maxSeq > readSeq AND (category = 0) "),
                      "DBDuuMsg::getDuuUnreadSessionIds()");
}

int DBDuuMsg::getDuuUnreadReplyCount()
{
    QSqlQuery query(DBDuuInfo::getReadDB());
    query.prepare(QStringLiteral(
        "SELECT readSeq , maxSeq, deleteSeqs FROM duumsginfo WHERE maxSeq > readSeq AND (category = 0) "));
    if (!DBStatement::exec(query, {"DBDuuMsg::getDuuUnreadReplyCount()"}))
        return 0;
    qint64 total = 0;
    while (query.next()) {
        const int count = unreadReplyCount(NoticeTableRow::numberFromColumn(query.value(0)),
                                           NoticeTableRow::numberFromColumn(query.value(1)),
                                           query.value(2).toString());
        // More deleted replies than unread ones take nothing from the others.
        if (count > 0)
            total += count;
    }
    return clampedToInt(total);
}

int DBDuuMsg::unreadReplyCount(qint64 readSeq, qint64 maxSeq, const QString &deleteSeqs)
{
    qint64 count = maxSeq - readSeq;
    if (deleteSeqs.isEmpty() || count == 0)
        return clampedToInt(count);
    for (const QString &item : deleteSeqs.split(QLatin1Char(','))) {
        if (item.isEmpty())
            continue;
        bool ok = false;
        if (!item.contains(QLatin1Char('-'))) {
            const qint64 number = item.trimmed().toLongLong(&ok, 10);
            if (ok && number > readSeq)
                --count;
            continue;
        }
        const QStringList ends = item.split(QLatin1Char('-'));
        if (ends.size() != 2)
            continue;
        bool okFirst = false;
        bool okLast = false;
        const qint64 first = ends.at(0).trimmed().toLongLong(&okFirst, 10);
        const qint64 last = ends.at(1).trimmed().toLongLong(&okLast, 10);
        if (!okFirst || !okLast)
            continue;
        if (first >= readSeq)
            count -= first == readSeq ? last - first : last - first + 1;
        else if (last >= readSeq)
            count -= last - readSeq;
    }
    return clampedToInt(count);
}

QString DBDuuMsg::getDuuMsgFilePath(const QString &strFileId)
{
    return NoticeTableRow::readText(DBDuuInfo::getReadDB(),
                                    QStringLiteral("SELECT filePath FROM duumsgfileoinfo WHERE fileId = ?"), strFileId,
                                    "DBDuuMsg::getDuuMsgFilePath()");
}
