#pragma once
// The table "message_unread_session" of "sessionManager.db": the ids of the
// sessions marked unread, each at most once. The session worker writes; the
// read completes the table. Static operations only.

#include <QString>
#include <QStringList>

class DBUnreadSession
{
public:
    DBUnreadSession() = delete;

    // False (logged) when the insert failed, also for an id stored already.
    static bool saveUnreadSession(const QString &strSessionId);
    // One transaction; ids stored already (or listed twice) stay stored once.
    // Any other failed insert is logged; true when every id is stored.
    static bool saveUnreadSessionList(const QStringList &listSessionId);
    static bool deleteUnreadSession(const QString &strSessionId);
    static bool clearUnreadSession();

    static QStringList getAllUnreadSession();
};
