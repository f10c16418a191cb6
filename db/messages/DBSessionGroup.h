#pragma once
// The user's session groups in "sessionManager.db": the named groups with
// their top flag and icon kind ("sessiongroups") and which session belongs to
// which group ("sessionsinsidegroup"; one group per session at most). The
// session worker writes; three reads complete the tables. Static operations
// only; an empty key ends a call before the database is touched.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "records/SessionData.h"

class DBSessionGroup
{
public:
    DBSessionGroup() = delete;

    // A group stored already keeps its values; true then as well.
    static bool saveSessionGroup(const QString &strGroupId, const QString &strGroupName, bool bIsTop,
                                 qint64 iIconType);
    // False for a group that is not stored.
    static bool resetSessionGroupName(const QString &strGroupId, const QString &strGroupNewName);
    static bool updateSessionGroupTop(const QString &strGroupId, bool bIsTop);
    static bool updateSessionGroupIconType(const QString &strGroupId, qint64 iIconType);
    // The group and every membership that names it, both or neither.
    static bool deleteSessionGroupById(const QString &strGroupId);

    // Puts the session into the group, out of any other.
    static bool addSessionToGroup(const QString &strSessionJid, const QString &strGroupId);
    static void addSessionsToGroup(const QString &strGroupId, const QStringList &sessionJidList);
    // An empty target takes the session out of its group; a session in no
    // group stays in none.
    static bool moveSessionById(const QString &strSessionJid, const QString &strTargetGroupId);
    // Takes the listed sessions out of that group.
    static bool deleteSessionsFromGroup(const QString &strGroupId, const QStringList &sessionJidList);

    static bool isSessionGroupExist();
    // Every stored group by id, with its members (none for a group without).
    static QMap<QString, CSessionGroupData> getAllSessionGroup();
    static QStringList getSessionsByGroupId(const QString &strGroupId);
};
