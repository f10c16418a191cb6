/*
 * Keeps the sequence state of chat sessions in message_session, with range lists and numbers
 * stored as text. A save looks each session up, then updates or inserts its row, and all records
 * of one call share a batch. The reads that return whole records select kColumns and go through
 * readSessions() and sessionFromQuery(), so the column list and the value positions must change
 * together. Reads use the read connection; writes use the write connection, except for a batch
 * that is to be saved right now.
 */
#include "db/messages/DBSession.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "db/core/DBBatch.h"
#include "db/core/DBSessionManager.h"
#include "env/LogLine.h"

namespace {

// sessionFromQuery() reads these by position, from localDelete at 0 to atList at 14. A column put
// in the middle shifts the later positions; one added at the end becomes 15.
const char kColumns[] = "localDelete, serverDelete, localRead, serverRead, localReadStatus, serverReadStatus, "
                        "archSeq, startSeq, endSeq, maxSeq, recall, sessionId, noticeid, noticestatus, atList";

// Empty texts and empty range lists are stored as NULL.
QVariant textValue(const QString &text)
{
    // A null variant of string type is bound as SQL NULL. Reading it back with toString() gives an
    // empty text again, so the readers see no difference between NULL and empty.
    return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
}

QVariant rangeValue(const SeqRangeList &ranges)
{
    return ranges.isEmpty() ? QVariant(QVariant::String) : QVariant(ranges.toString());
}

qint64 numberFromColumn(const QVariant &value)
{
    // NULL, an empty text and a text that is not wholly a number all give 0: "120" reads as 120,
    // "12a" as 0. A caller can't tell such a column from a stored 0.
    bool ok = false;
    const qint64 number = value.toString().toLongLong(&ok, 10);
    return ok ? number : 0;
}

// A range with a negative number does not survive the text form ("-5" reads
// back as 0): say so, since the stored list no longer matches.
void warnNegativeRanges(const SessionData &data)
{
    const SeqRangeList *lists[] = {&data.localDelete, &data.serverDelete, &data.localRead, &data.serverRead,
                                   &data.localReadStatus, &data.serverReadStatus, &data.recall};
    for (const SeqRangeList *list : lists) {
        for (const SeqRange &range : *list) {
            if (range.start() < 0 || range.end() < 0) {
                LOG_ERROR << "DBSession::batchSaveSession() ERROR: negative sequence range " << range.toString()
                          << " cannot be stored. sessionId=" << data.sessionId;
                // One message per record is enough, so the first negative range ends the check.
                // The record is still written afterwards, because nothing is reported back to the
                // caller.
                return;
            }
        }
    }
}

// The fourteen values after the session id, in the order of the UPDATE.
void bindColumns(QSqlQuery &query, const SessionData &data)
{
    // The placeholders are positional, so these calls must keep the column order of both
    // statements in batchSaveSession(). The session id is left to the caller, since it comes first
    // in the INSERT and last in the UPDATE.
    query.addBindValue(rangeValue(data.localDelete));
    query.addBindValue(rangeValue(data.serverDelete));
    query.addBindValue(rangeValue(data.localRead));
    query.addBindValue(rangeValue(data.serverRead));
    query.addBindValue(rangeValue(data.localReadStatus));
    query.addBindValue(rangeValue(data.serverReadStatus));
    // The four numbers are bound as decimal text, the form numberFromColumn() parses.
    query.addBindValue(QString::number(data.archSeq));
    query.addBindValue(QString::number(data.startSeq));
    query.addBindValue(QString::number(data.endSeq));
    query.addBindValue(QString::number(data.maxSeq));
    query.addBindValue(rangeValue(data.recall));
    query.addBindValue(textValue(data.noticeid));
    query.addBindValue(SessionData::flagColumnText(data.noticestatus));
    query.addBindValue(textValue(data.atList));
}

// The columns of kColumns of the current row.
SessionData sessionFromQuery(const QSqlQuery &query)
{
    SessionData data;
    data.localDelete = SeqRangeList(query.value(0).toString());
    data.serverDelete = SeqRangeList(query.value(1).toString());
    data.localRead = SeqRangeList(query.value(2).toString());
    data.serverRead = SeqRangeList(query.value(3).toString());
    data.localReadStatus = SeqRangeList(query.value(4).toString());
    data.serverReadStatus = SeqRangeList(query.value(5).toString());
    data.archSeq = numberFromColumn(query.value(6));
    data.startSeq = numberFromColumn(query.value(7));
    data.endSeq = numberFromColumn(query.value(8));
    data.maxSeq = numberFromColumn(query.value(9));
    data.recall = SeqRangeList(query.value(10).toString());
    // The id stands at 11 in kColumns, between recall and noticeid, unlike its place in the INSERT
    // and the UPDATE.
    data.sessionId = query.value(11).toString();
    data.noticeid = query.value(12).toString();
    data.noticestatus = SessionData::flagFromColumn(query.value(13).toString());
    data.atList = query.value(14).toString();
    return data;
}

// Runs a prepared read and maps every row; a failure is logged and gives none.
QList<SessionData> readSessions(QSqlQuery &query, const char *where)
{
    QList<SessionData> sessions;
    if (!query.exec()) {
        LOG_ERROR << where << " ERROR:" << query.lastError().text();
        // The caller gets the same empty list for a failed read as for a read without rows; only
        // the log tells them apart.
        return sessions;
    }
    while (query.next())
        sessions.append(sessionFromQuery(query));
    return sessions;
}

} // namespace

bool DBSession::batchSaveSession(const QList<SessionData> &listSessionData, bool bSaveRightNow)
{
    const char *where = "DBSession::batchSaveSession()";
    // With bSaveRightNow the batch runs on the connection that the reads of this class use.
    DBBatch batch(bSaveRightNow ? DBSessionManager::getReadDB() : DBSessionManager::getWriteDB(), where);
    bool allStored = true;
    {
        // The inner block destroys the query before commit() is called, so no statement of this
        // batch is still open at that point.
        QSqlQuery query(batch.db());
        for (const SessionData &data : listSessionData) {
            warnNegativeRanges(data);
            query.prepare(QStringLiteral("SELECT sessionId FROM message_session WHERE sessionId = ?"));
            query.addBindValue(data.sessionId);
            // A failed look-up counts as a missing row; the insert then tells.
            const bool known = query.exec() && query.next();
            // The result of the look-up has been taken by now; finish() releases it before the
            // same query object is prepared for the write.
            query.finish();
            if (known) {
                query.prepare(QStringLiteral(
                    "UPDATE message_session SET localDelete = ?, serverDelete = ?, localRead = ?, serverRead = ?, "
                    "localReadStatus = ?, serverReadStatus = ?, archSeq = ?, startSeq = ?, endSeq = ?, maxSeq = ?, "
                    "recall = ?, noticeid = ?, noticestatus = ?, atList = ? WHERE sessionId = ?"));
                bindColumns(query, data);
                // The WHERE placeholder is the fifteenth and last, so the id must be bound after
                // the fourteen columns.
                query.addBindValue(data.sessionId);
            } else {
                query.prepare(QStringLiteral(
                    "INSERT INTO message_session (sessionId, localDelete, serverDelete, localRead, serverRead, "
                    "localReadStatus, serverReadStatus, archSeq, startSeq, endSeq, maxSeq, recall, noticeid, "
                    "noticestatus, atList) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
                // In the INSERT the id is the first column and must be bound before the others.
                query.addBindValue(data.sessionId);
                bindColumns(query, data);
            }
            // A failed record is logged and the batch goes on.
            if (!query.exec()) {
                LOG_ERROR << where << " ERROR:保存区间信息失败.sessionId=" << data.sessionId << "，数据库错误:"
                          << query.lastError().text();
                // Only the return value remembers the failure. If the second of three records
                // fails, the first and third are still committed and the call returns false.
                allStored = false;
            }
            query.finish();
        }
    }
    // commit() has to stand on the left: with the operands swapped, one failed record would skip
    // the commit and the stored records with it.
    return batch.commit() && allStored;
}

bool DBSession::deleteSession(const QString &strSessionId)
{
    if (strSessionId.isEmpty())
        return true;
    QSqlQuery query(DBSessionManager::getWriteDB());
    query.prepare(QStringLiteral("delete from message_session where sessionId = ?"));
    query.addBindValue(strSessionId);
    // A DELETE that matches no row also succeeds, so an id that isn't stored gives true.
    if (query.exec())
        return true;
    LOG_ERROR << "DBSession::deleteSession(),ERROR:删除区间信息失败.sessionId=" << strSessionId << "，数据库错误:"
              << query.lastError().text();
    return false;
}

QList<SessionData> DBSession::getAllSessionData()
{
    QSqlQuery query(DBSessionManager::getReadDB());
    query.prepare(QStringLiteral("SELECT %1 FROM message_session").arg(QLatin1String(kColumns)));
    return readSessions(query, "DBSession::getAllSessionData()");
}

SessionData DBSession::getSessionData(const QString &strSessionId)
{
    QSqlQuery query(DBSessionManager::getReadDB());
    query.prepare(QStringLiteral("SELECT %1 FROM message_session WHERE sessionId = ?").arg(QLatin1String(kColumns)));
    query.addBindValue(strSessionId);
    const QList<SessionData> found = readSessions(query, "DBSession::getSessionData()");
    // A failed read ends here as well, so a default record doesn't prove that the session has no
    // row.
    if (found.isEmpty())
        return SessionData();
    SessionData data = found.first();
    // The record carries the id that was asked for, whatever text the column returned.
    data.sessionId = strSessionId;
    return data;
}

QList<SessionData> DBSession::getSessionDataList(const QStringList &listSessionId)
{
    if (listSessionId.isEmpty())
        return QList<SessionData>();
    QStringList placeholders;
    placeholders.reserve(listSessionId.size());
    // One placeholder for each id: three ids give "?,?,?". The binding loop below must run over
    // the same list so that the counts agree.
    for (int i = 0; i < listSessionId.size(); ++i)
        placeholders.append(QStringLiteral("?"));
    QSqlQuery query(DBSessionManager::getReadDB());
    // The rows come in the database's order, not in that of the list. An id without a row is left
    // out, and an id listed twice still gives its row once.
    query.prepare(QStringLiteral("SELECT %1 FROM message_session WHERE sessionId in( %2 )")
                      .arg(QLatin1String(kColumns), placeholders.join(QLatin1Char(','))));
    for (const QString &id : listSessionId)
        query.addBindValue(id);
    return readSessions(query, "DBSession::getSessionDataList()");
}

bool DBSession::isLastLocalReadSeq(const QString &strSessionId, qlonglong nSeq)
{
    if (strSessionId.isEmpty())
        return false;
    QSqlQuery query(DBSessionManager::getReadDB());
    query.prepare(QStringLiteral("SELECT localRead FROM message_session WHERE sessionId = ?"));
    query.addBindValue(strSessionId);
    // Stays empty when the read fails or the session has no row.
    QString text;
    if (!query.exec())
        LOG_ERROR << "DBSession::isLastLocalReadSeq() ERROR:" << query.lastError().text()
                  << " sessionId=" << strSessionId;
    else if (query.next())
        text = query.value(0).toString();
    // With the ranges 1 to 5 and 8 to 10 the answer is true for 10 and false for 5. The size is
    // tested first, so last() is not called on an empty list.
    const SeqRangeList ranges(text);
    // A single range answers false: only a list of several is compared.
    return ranges.size() >= 2 && ranges.last().end() == nSeq;
}
