#pragma once
// The session database worker. Callers on any thread hand it their writes to
// "sessionManager.db" (sessions, settings, groups, unread sessions, the sync
// time); each request runs later, one after another in the order made, on the
// worker's own thread and that thread's pooled connection. The worker object
// itself is never started as a thread; it lives on a thread of its own.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "db/core/DBWorkerThread.h"
#include "db/messages/DBLastTime.h"
#include "db/messages/DBSession.h"
#include "db/messages/DBSessionGroup.h"
#include "db/messages/DBSessionSetting.h"
#include "db/messages/DBUnreadSession.h"
#include "records/SessionData.h"

class SessionDBOperateThread : public QThread, public DBWorkerThread
{
    Q_OBJECT

public:
    // The parent must be null: the worker moves itself to its own thread.
    explicit SessionDBOperateThread(QObject *parent = nullptr);
    ~SessionDBOperateThread() override;

    // The worker the host context holds (made there on the first request);
    // null without a host context.
    static SessionDBOperateThread *getInstance();
    // The creator the host context makes its worker with.
    static SessionDBOperateThread *create();

    // Requests, one DB_REQUEST each: the method callers use, its signal, and
    // the slot that runs the table call on the worker's thread.
    DB_REQUEST(updateLastTime, DBLastTime::updateLastTime, (const QString &strLastTime), (strLastTime))
    DB_REQUEST(batchSaveSession, DBSession::batchSaveSession,
               (const QList<SessionData> &listSessionData, bool bSaveRightNow),
               (listSessionData, bSaveRightNow))
    DB_REQUEST(deleteSession, DBSession::deleteSession, (const QString &strSessionId), (strSessionId))
    DB_REQUEST(saveSettingData, DBSessionSetting::saveSettingData, (const SessionSettingData &settingData),
               (settingData))
    DB_REQUEST(updateSettingData, DBSessionSetting::updateSettingData, (const SessionSettingData &sessionSettingData),
               (sessionSettingData))
    DB_REQUEST(deleteSessionSetting, DBSessionSetting::deleteSessionSetting, (const QString &strSessionJid),
               (strSessionJid))
    DB_REQUEST(saveSessionGroup, DBSessionGroup::saveSessionGroup,
               (const QString &strGroupId, const QString &strGroupName, bool bIsTop, qint64 iIconType),
               (strGroupId, strGroupName, bIsTop, iIconType))
    DB_REQUEST(resetSessionGroupName, DBSessionGroup::resetSessionGroupName,
               (const QString &strGroupId, const QString &strGroupNewName),
               (strGroupId, strGroupNewName))
    DB_REQUEST(updateSessionGroupTop, DBSessionGroup::updateSessionGroupTop, (const QString &strGroupId, bool bIsTop),
               (strGroupId, bIsTop))
    DB_REQUEST(updateSessionGroupIconType, DBSessionGroup::updateSessionGroupIconType,
               (const QString &strGroupId, qint64 iIconType),
               (strGroupId, iIconType))
    DB_REQUEST(deleteSessionGroupById, DBSessionGroup::deleteSessionGroupById, (const QString &strGroupId),
               (strGroupId))
    DB_REQUEST(addSessionToGroup, DBSessionGroup::addSessionToGroup,
               (const QString &strSessionJid, const QString &strGroupId),
               (strSessionJid, strGroupId))
    DB_REQUEST(moveSessionById, DBSessionGroup::moveSessionById,
               (const QString &strSessionJid, const QString &strTargetGroupId),
               (strSessionJid, strTargetGroupId))
    DB_REQUEST(deleteSessionsFromGroup, DBSessionGroup::deleteSessionsFromGroup,
               (const QString &strGroupId, const QStringList &sessionJidList),
               (strGroupId, sessionJidList))
    DB_REQUEST(addSessionsToGroup, DBSessionGroup::addSessionsToGroup,
               (const QString &strGroupId, const QStringList &sessionJidList),
               (strGroupId, sessionJidList))
    DB_REQUEST(saveUnreadSession, DBUnreadSession::saveUnreadSession, (const QString &strSessionId), (strSessionId))
    DB_REQUEST(saveUnreadSessionList, DBUnreadSession::saveUnreadSessionList, (const QStringList &listSessionId),
               (listSessionId))
    DB_REQUEST(deleteUnreadSession, DBUnreadSession::deleteUnreadSession, (const QString &strSessionId), (strSessionId))
    DB_REQUEST(clearUnreadSession, DBUnreadSession::clearUnreadSession, (), ())
};
