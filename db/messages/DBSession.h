#pragma once
// The table "message_session" of "sessionManager.db": one row per chat session
// with its deleted, read, read-status and recalled sequence ranges, four
// sequence numbers, a notice id and flag, and the session's at-list. The
// session worker saves batches and deletes sessions; the reads complete the
// table. Static operations only.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "records/SessionData.h"

class DBSession
{
public:
    DBSession() = delete;

    // One transaction on the worker's connection (the host's main connection
    // when bSaveRightNow is set): each record updates its row or inserts one.
    // A failed record is logged and passed over; true when every record was
    // stored and the batch committed.
    static bool batchSaveSession(const QList<SessionData> &listSessionData, bool bSaveRightNow);
    // Nothing for an empty id; false (logged) when the delete failed.
    static bool deleteSession(const QString &strSessionId);

    static QList<SessionData> getAllSessionData();
    // A default record (empty id) when the session has no row.
    static SessionData getSessionData(const QString &strSessionId);
    static QList<SessionData> getSessionDataList(const QStringList &listSessionId);
    // True when the local read ranges are two or more and the last one ends at nSeq.
    static bool isLastLocalReadSeq(const QString &strSessionId, qlonglong nSeq);
};
