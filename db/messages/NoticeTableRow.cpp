/*
 * Builds and runs the SQL that the two notice tables have in common. prepareList() and
 * prepareByCreator() only prepare and bind, leaving execution to the caller, while the single-row
 * reads run at once and turn a missing row into an empty text, 0 or false. Placeholders are
 * positional, so the order of the bind calls must follow the order of the "?" in the text.
 */
#include "db/messages/NoticeTableRow.h"

QString NoticeTableRow::commonAssignments()
{
    // The separator must match the one in commonColumns(). Starting at index 1 skips the key
    // sessionId, so 22 names give 21 assignments, in the order bindCommon() binds them when
    // withKey is false.
    const QStringList columns = commonColumns().split(QStringLiteral(", "));
    QStringList assignments;
    for (int i = 1; i < columns.size(); ++i)
        assignments.append(columns.at(i) + QStringLiteral(" = ?"));
    return assignments.join(QStringLiteral(", "));
}

qint64 NoticeTableRow::numberFromColumn(const QVariant &value)
{
    bool ok = false;
    // Going through text makes the whole value count: " 12 " gives 12, but "12a", "1.5" and the
    // empty text of a NULL give 0.
    const qint64 number = value.toString().trimmed().toLongLong(&ok, 10);
    return ok ? number : 0;
}

int NoticeTableRow::ownAckFlag(const QString &unAckJidList)
{
    const QString me = CommonFun::getMyUserId();
    // Whole ids only: the id "12" is not part of "123".
    for (const QString &entry : NoticeListCodec::splitList(unAckJidList)) {
        if (entry == me || CommonFun::getJidUser(entry) == me)
            return 0;
    }
    return 1;
}

bool NoticeTableRow::readAckLists(const QSqlDatabase &db, const char *table, const QString &sessionId,
                                  const char *operation, QString &ackUserIdList, QString &unAckUserIdList)
{
    QSqlQuery query(db);
    // The table is one of the two fixed names, never data.
    if (!DBStatement::hasRow(query,
                             QStringLiteral("SELECT ackUserIdList, unAckUserIdList FROM ") + QLatin1String(table)
                                 + QStringLiteral(" WHERE sessionId = ?"),
                             {text(sessionId)}, {operation}))
        return false;
    // The output texts are written only once the row is found; on false they keep what the caller
    // had in them.
    ackUserIdList = query.value(0).toString();
    unAckUserIdList = query.value(1).toString();
    return true;
}

void NoticeTableRow::prepareList(QSqlQuery &query, const QString &selectAll, const ListKind &kind,
                                 const QString &beforeTime)
{
    QString statement = selectAll + QLatin1String(kind.where);
    // The condition is joined with AND, so kind.where must already contain a WHERE. With the own
    // id and a time, the placeholders are id, time, then the limit in kind.order, which the caller
    // binds last.
    if (!beforeTime.isEmpty())
        statement += QStringLiteral(" AND time < ?");
    statement += QLatin1String(kind.order);
    query.prepare(statement);
    if (kind.bindsMe)
        query.addBindValue(text(CommonFun::getMyUserId()));
    if (!beforeTime.isEmpty())
        query.addBindValue(beforeTime);
}

void NoticeTableRow::prepareByCreator(QSqlQuery &query, const QString &selectAll, const QString &createrJid,
                                      int page, int pageSize)
{
    query.prepare(selectAll + QStringLiteral(" WHERE createrJid = ? order by time desc limit ? offset ?"));
    query.addBindValue(text(createrJid));
    query.addBindValue(pageSize);
    // Page 3 with a page size of 20 skips 40 rows.
    query.addBindValue(pageOffset(page, pageSize));
}

QString NoticeTableRow::readText(const QSqlDatabase &db, const QString &statement, const QString &key,
                                 const char *operation)
{
    QSqlQuery query(db);
    if (!DBStatement::hasRow(query, statement, {text(key)}, {operation}))
        return QString();
    return query.value(0).toString();
}

bool NoticeTableRow::hasNotices(const QSqlDatabase &db, const char *table, int kind, const char *unreadFilter,
                                const char *operation)
{
    const char *filter = nullptr;
    bool bindsMe = false;
    switch (kind) {
    case 0: filter = " WHERE isRecv = 1 AND maxSeq > readSeq"; break;
    case 1: filter = " WHERE createrJid = ?  AND maxSeq > readSeq"; bindsMe = true; break;
    case 2:
        filter = " WHERE isMyAckFlag=0 AND isRecv = 1 AND (replied = 0) AND (category = 0) AND createrJid != ?";
        bindsMe = true;
        break;
    // This filter must bring its own WHERE and no "?", since nothing is bound for it.
    case 7: filter = unreadFilter; break;
    default: return false;
    }
    QVariantList values;
    if (bindsMe)
        values << text(CommonFun::getMyUserId());
    QSqlQuery query(db);
    // count(*) yields a row even for an empty table, so hasRow() only tells that the query worked;
    // the number decides.
    return DBStatement::hasRow(query,
                               QStringLiteral("SELECT count(*) AS count FROM ") + QLatin1String(table)
                                   + QLatin1String(filter),
                               values, {operation})
           && query.value(0).toInt() > 0;
}

int NoticeTableRow::readCount(const QSqlDatabase &db, const QString &statement, const char *operation)
{
    QSqlQuery query(db);
    if (!DBStatement::hasRow(query, statement, {}, {operation}))
        return 0;
    return query.value(0).toInt();
}
