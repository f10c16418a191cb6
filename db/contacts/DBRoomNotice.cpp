#include "db/contacts/DBRoomNotice.h"

#include <QSqlQuery>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"

namespace {

// The notice columns of the current row, by name; roomjid only when selected.
NoticeData noticeFromQuery(const QSqlQuery &query, bool withRoomJid)
{
    NoticeData notice;
    if (withRoomJid)
        notice.roomjid = query.value(QStringLiteral("roomjid")).toString();
    notice.noticeid = query.value(QStringLiteral("noticeid")).toString();
    notice.noticetitle = query.value(QStringLiteral("noticetitle")).toString();
    notice.noticecontent = query.value(QStringLiteral("noticecontent")).toString();
    notice.readstatus = query.value(QStringLiteral("readstatus")).toInt() != 0;
    notice.userid = query.value(QStringLiteral("userid")).toString();
    notice.updatetime = query.value(QStringLiteral("updatetime")).toLongLong();
    notice.modifier = query.value(QStringLiteral("modifier")).toString();
    return notice;
}

} // namespace

void DBRoomNotice::updateNotice(const QString &strRoomJid, const NoticeData &noticedata)
{
    const char *where = "DBRoomNotice::updateNotice()";
    QSqlDatabase db = DB::getWriteDB();
    const QString readText = noticedata.readstatus ? QStringLiteral("1") : QStringLiteral("0");
    const QString timeText = QString::number(noticedata.updatetime);

    QSqlQuery check(db);
    check.prepare(QStringLiteral("SELECT roomjid FROM roomnotice WHERE roomjid = ?"));
    check.addBindValue(DBValues::text(strRoomJid));
    if (!DBStatement::exec(check, {where, "roomjid", strRoomJid}))
        return;
    const bool known = check.next();
    check.finish();

    QSqlQuery query(db);
    if (known) {
        query.prepare(QStringLiteral("UPDATE roomnotice SET  noticeid = ?, noticetitle = ?, noticecontent = ?, "
                                     "readstatus = ?, userid = ?, updatetime = ?, modifier = ? WHERE roomjid = ?"));
        query.addBindValue(DBValues::text(noticedata.noticeid));
        query.addBindValue(DBValues::text(noticedata.noticetitle));
        query.addBindValue(DBValues::text(noticedata.noticecontent));
        query.addBindValue(readText);
        query.addBindValue(DBValues::text(noticedata.userid));
        query.addBindValue(timeText);
        query.addBindValue(DBValues::text(noticedata.modifier));
        query.addBindValue(DBValues::text(strRoomJid));
    } else {
        query.prepare(QStringLiteral(
            "INSERT INTO roomnotice(roomjid , noticeid, noticetitle, noticecontent, readstatus, userid , updatetime, "
            "modifier) VALUES (:roomjid, :noticeid, :noticetitle, :noticecontent, :readstatus, :userid, :updatetime, "
            ":modifier)"));
        query.bindValue(QStringLiteral(":roomjid"), DBValues::text(strRoomJid));
        query.bindValue(QStringLiteral(":noticeid"), DBValues::text(noticedata.noticeid));
        query.bindValue(QStringLiteral(":noticetitle"), DBValues::text(noticedata.noticetitle));
        query.bindValue(QStringLiteral(":noticecontent"), DBValues::text(noticedata.noticecontent));
        query.bindValue(QStringLiteral(":readstatus"), readText);
        query.bindValue(QStringLiteral(":userid"), DBValues::text(noticedata.userid));
        query.bindValue(QStringLiteral(":updatetime"), timeText);
        query.bindValue(QStringLiteral(":modifier"), DBValues::text(noticedata.modifier));
    }
    DBStatement::exec(query, {where, "roomjid", strRoomJid});
}

NoticeData DBRoomNotice::getRoomNotice(const QString &strRoomJid)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT noticeid, noticetitle, noticecontent, readstatus, userid, updatetime, modifier "
                                 "FROM roomnotice WHERE roomJid = ?"));
    query.addBindValue(DBValues::text(strRoomJid));
    if (!DBStatement::exec(query, {"DBRoomNotice::getRoomNotice()", "roomjid", strRoomJid}) || !query.next())
        return NoticeData();
    NoticeData notice = noticeFromQuery(query, false);
    notice.roomjid = strRoomJid;
    return notice;
}

QMap<QString, NoticeData> DBRoomNotice::getAllRoomNotice()
{
    QMap<QString, NoticeData> notices;
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT roomjid, noticeid, noticetitle, noticecontent, readstatus, userid, updatetime, "
                                 "modifier FROM roomnotice"));
    if (!DBStatement::exec(query, {"DBRoomNotice::getAllRoomNotice()", "roomjid", QString()}))
        return notices;
    while (query.next()) {
        const NoticeData notice = noticeFromQuery(query, true);
        notices.insert(notice.roomjid, notice);
    }
    return notices;
}

QString DBRoomNotice::getRoomNoticeId(const QString &strRoomJid)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT noticeid FROM roomnotice WHERE roomJid = ?"));
    query.addBindValue(DBValues::text(strRoomJid));
    if (DBStatement::exec(query, {"DBRoomNotice::getRoomNoticeId()", "roomjid", strRoomJid}) && query.next())
        return query.value(QStringLiteral("noticeid")).toString();
    return QString();
}

bool DBRoomNotice::getNoticeReadStatus(const QString &strRoomJid)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT readstatus FROM roomnotice WHERE roomJid = ?"));
    query.addBindValue(DBValues::text(strRoomJid));
    if (DBStatement::exec(query, {"DBRoomNotice::getNoticeReadStatus()", "roomjid", strRoomJid}) && query.next())
        return query.value(QStringLiteral("readstatus")).toInt() != 0;
    return true;
}
