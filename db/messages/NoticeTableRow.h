#pragma once
// The 22 columns that a Duu row ("duumsginfo") and a Ding row ("dingmsginfo")
// share, from sessionId to updateTime: their binding in row order and their
// reading back into DuuMsgData or DingMsgData, through the record's own column
// codecs. Also the own-acknowledgement flag of both tables. Used by DBDuuMsg
// and DBDingMsg.

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "records/NoticeListCodec.h"

class NoticeTableRow
{
public:
    NoticeTableRow() = delete;

    // The column list from sessionId to updateTime, joined by ", ".
    static QString commonColumns() { return QStringLiteral(
        "sessionId, createrJid, createrNickName, type, msgContent, fileList, picList, audioName, readSeq, maxSeq, "
        "time, ackUserIdList, unAckUserIdList, isRecv, newReplyTime, isMyAckFlag, pcLink, operatorIds, isAtMyFlag, "
        "category, replied, updateTime"); }
    // "createrJid = ?, ..., updateTime = ?" for an UPDATE.
    static QString commonAssignments();

    // Texts are stored as '' rather than NULL.
    static QString text(const QString &value) { return DBValues::text(value); }
    static int flag(bool value) { return value ? 1 : 0; }
    // True only for a stored value that reads as the integer 1.
    static bool flagFromColumn(const QVariant &value) { return numberFromColumn(value) == 1; }
    // A whole number in base 10; anything else reads as 0.
    static qint64 numberFromColumn(const QVariant &value);

    // 0 when the unacknowledged list names the signed-on user (as a user id
    // or as a jid of that user), 1 otherwise.
    static int ownAckFlag(const QString &unAckJidList);

    // Binds the columns in row order; withKey leaves sessionId out when false.
    template<class Record>
    static void bindCommon(QSqlQuery &query, const Record &data, bool withKey);
    // Fills the record from columns first .. first + 21 of the current row.
    template<class Record>
    static void readCommon(const QSqlQuery &query, int first, Record &data);

    // The filter of one list kind: its WHERE text ("?" for the own id),
    // whether it binds the own id, and its ORDER BY text (with "?" for the limit).
    struct ListKind
    {
        const char *where;
        bool bindsMe;
        const char *order;
    };
    // Prepares the read of a list kind: selectAll, the kind's filter,
    // " AND time < ?" unless beforeTime is empty, its order; binds the own id
    // and the time. The caller binds the limit.
    static void prepareList(QSqlQuery &query, const QString &selectAll, const ListKind &kind,
                            const QString &beforeTime);
    // Prepares the read of a creator's page, newest first; page 1 is the first.
    static void prepareByCreator(QSqlQuery &query, const QString &selectAll, const QString &createrJid, int page,
                                 int pageSize);
    // Offset of the page (1 the first; 0 and below read as 1).
    static int pageOffset(int page, int pageSize) { return qMax(0, page - 1) * pageSize; }

    // The session's row (selectAll + " WHERE sessionId = ? "), keeping the
    // asked sessionId; an empty record without it (a failure logged).
    template<class Record>
    static Record readSession(const QSqlDatabase &db, const QString &selectAll, const QString &sessionId,
                              const char *operation, Record (*fromQuery)(const QSqlQuery &));
    // The text of the first column of the row the statement finds by key;
    // empty without it (a failure logged).
    static QString readText(const QSqlDatabase &db, const QString &statement, const QString &key,
                            const char *operation);
    // True when the table (one of the two fixed names) has a row of the kind:
    // 0 received and unread, 1 sent by the signed-on user and unread, 2 not
    // acknowledged by that user, 7 the table's own unread filter; false for
    // any other kind and on a failure (logged).
    static bool hasNotices(const QSqlDatabase &db, const char *table, int kind, const char *unreadFilter,
                           const char *operation);
    // The count the statement reads; 0 on a failure (logged).
    static int readCount(const QSqlDatabase &db, const QString &statement, const char *operation);

    // Runs a prepared read and appends a record per row; a failure is logged
    // and appends none.
    template<class Record>
    static void appendRows(QSqlQuery &query, const char *operation, Record (*fromQuery)(const QSqlQuery &),
                           QList<Record> &list);
    // The same for the sender search: createrJid and its count per row.
    template<class SenderCount>
    static void appendSenderCounts(QSqlQuery &query, const char *operation, QList<SenderCount> &creators);
    // The two acknowledgement lists of a session's row of the table; false
    // (a failure logged) without the row.
    static bool readAckLists(const QSqlDatabase &db, const char *table, const QString &sessionId,
                             const char *operation, QString &ackUserIdList, QString &unAckUserIdList);
};

template<class Record>
void NoticeTableRow::appendRows(QSqlQuery &query, const char *operation, Record (*fromQuery)(const QSqlQuery &),
                                QList<Record> &list)
{
    if (!DBStatement::exec(query, {operation}))
        return;
    while (query.next())
        list.append(fromQuery(query));
}

template<class Record>
Record NoticeTableRow::readSession(const QSqlDatabase &db, const QString &selectAll, const QString &sessionId,
                                   const char *operation, Record (*fromQuery)(const QSqlQuery &))
{
    QSqlQuery query(db);
    if (!DBStatement::hasRow(query, selectAll + QStringLiteral(" WHERE sessionId = ? "), {text(sessionId)},
                             {operation}))
        return Record();
    Record data = fromQuery(query);
    data.sessionId = sessionId;
    return data;
}

template<class SenderCount>
void NoticeTableRow::appendSenderCounts(QSqlQuery &query, const char *operation, QList<SenderCount> &creators)
{
    if (!DBStatement::exec(query, {operation}))
        return;
    while (query.next()) {
        SenderCount count;
        count.createrJid = query.value(0).toString();
        count.total = query.value(1).toInt();
        creators.append(count);
    }
}

template<class Record>
void NoticeTableRow::bindCommon(QSqlQuery &query, const Record &data, bool withKey)
{
    if (withKey)
        query.addBindValue(text(data.sessionId));
    query.addBindValue(text(data.createrJid));
    query.addBindValue(text(data.createrNickName));
    query.addBindValue(data.type);
    query.addBindValue(text(data.msgContent));
    query.addBindValue(text(data.fileListColumnText()));
    query.addBindValue(text(data.picListColumnText()));
    query.addBindValue(text(data.audioColumnText()));
    query.addBindValue(data.readSeq);
    query.addBindValue(data.maxSeq);
    query.addBindValue(text(data.time));
    query.addBindValue(text(data.ackListColumnText()));
    query.addBindValue(text(data.unAckListColumnText()));
    query.addBindValue(flag(data.isRecv));
    query.addBindValue(data.newReplyTimeValue);
    query.addBindValue(flag(data.isMyAckFlag));
    query.addBindValue(text(data.pcLink));
    query.addBindValue(text(NoticeListCodec::joinList(data.operatorIds)));
    query.addBindValue(flag(data.isAtMyFlag));
    query.addBindValue(flag(data.category));
    query.addBindValue(flag(data.replied));
    query.addBindValue(text(data.updateTime));
}

template<class Record>
void NoticeTableRow::readCommon(const QSqlQuery &query, int first, Record &data)
{
    auto value = [&query, first](int column) { return query.value(first + column); };
    data.sessionId = value(0).toString();
    data.createrJid = value(1).toString();
    data.createrNickName = value(2).toString();
    data.type = static_cast<int>(numberFromColumn(value(3)));
    data.msgContent = value(4).toString();
    data.setFileListFromColumn(value(5).toString());
    data.setPicListFromColumn(value(6).toString());
    data.setAudioFromColumn(value(7).toString());
    data.readSeq = numberFromColumn(value(8));
    data.maxSeq = numberFromColumn(value(9));
    data.time = value(10).toString();
    data.setAckListFromColumn(value(11).toString());
    data.setUnAckListFromColumn(value(12).toString());
    data.isRecv = flagFromColumn(value(13));
    // The stored number comes back as text only; the number keeps 0.
    data.newReplyTime = value(14).toString();
    data.isMyAckFlag = flagFromColumn(value(15));
    data.pcLink = value(16).toString();
    const QString operatorIds = value(17).toString();
    data.operatorIds = operatorIds.isEmpty() ? QStringList() : NoticeListCodec::splitList(operatorIds);
    data.isAtMyFlag = flagFromColumn(value(18));
    data.category = flagFromColumn(value(19));
    data.replied = flagFromColumn(value(20));
    data.updateTime = value(21).toString();
}
