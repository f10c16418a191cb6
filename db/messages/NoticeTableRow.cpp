#include "db/messages/NoticeTableRow.h"

QString NoticeTableRow::commonAssignments()
{
    const QStringList columns = commonColumns().split(QStringLiteral(", "));
    QStringList assignments;
    for (int i = 1; i < columns.size(); ++i)
        assignments.append(columns.at(i) + QStringLiteral(" = ?"));
    return assignments.join(QStringLiteral(", "));
}

qint64 NoticeTableRow::numberFromColumn(const QVariant &value)
{
    bool ok = false;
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
    ackUserIdList = query.value(0).toString();
    unAckUserIdList = query.value(1).toString();
    return true;
}
