#pragma once
// The customer-service sessions of an agent that are not closed yet
// (uncloseSession in agentDataNew.db), one row per session id: the customer,
// when the session was connected, its last message and its work group. The
// agent database worker saves and deletes them. Static operations only.

#include <QList>
#include <QString>

#include "records/DBAgentUncloseSessionData.h"

class DBAgentUncloseSession
{
public:
    DBAgentUncloseSession() = delete;

    // Updates the session when stored, else inserts the whole record. A
    // record without a session id is refused (logged).
    static void saveSession(const DBAgentUncloseSessionData &friendData);
    // The message part of each record (inserted with its times and work
    // group when new), in one transaction for two or more.
    static void saveSessionMessage(const QList<DBAgentUncloseSessionData> &listAgentUncloseSessionData);
    static void deleteSession(const QString &strSessionId);

    // Customer, name, icon and last message, the work group when given, then
    // the start time when given.
    static void updateSession(const DBAgentUncloseSessionData &friendData);
    // Customer and last message, the work group when given, then the start
    // time when given.
    static void updateSessionMessage(const DBAgentUncloseSessionData &friendData);
    static void updateStartTime(const QString &strSessionId, const QString &strStartTime);
    // False for an empty id or a failed lookup.
    static bool isSessionExist(const QString &strSessionId);

    // Every open session in the table's order.
    static QList<DBAgentUncloseSessionData> getSessionList();
};
