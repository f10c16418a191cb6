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

    // Requests: the method callers use (it only emits its signal and returns
    // at once), its signal, and the slot that runs it on the worker's thread.
    void updateLastTime(const QString &strLastTime) { emit signal_updateLastTime(strLastTime); }
    Q_SIGNAL void signal_updateLastTime(const QString &strLastTime);
    Q_SLOT void slot_updateLastTime(const QString &strLastTime) { runLocked(DBLastTime::updateLastTime, strLastTime); }

    void batchSaveSession(const QList<SessionData> &listSessionData, bool bSaveRightNow)
    {
        emit signal_batchSaveSession(listSessionData, bSaveRightNow);
    }
    Q_SIGNAL void signal_batchSaveSession(const QList<SessionData> &listSessionData, bool bSaveRightNow);
    Q_SLOT void slot_batchSaveSession(const QList<SessionData> &listSessionData, bool bSaveRightNow)
    {
        runLocked(DBSession::batchSaveSession, listSessionData, bSaveRightNow);
    }

    void deleteSession(const QString &strSessionId) { emit signal_deleteSession(strSessionId); }
    Q_SIGNAL void signal_deleteSession(const QString &strSessionId);
    Q_SLOT void slot_deleteSession(const QString &strSessionId) { runLocked(DBSession::deleteSession, strSessionId); }

    void saveSettingData(const SessionSettingData &settingData) { emit signal_saveSettingData(settingData); }
    Q_SIGNAL void signal_saveSettingData(const SessionSettingData &settingData);
    Q_SLOT void slot_saveSettingData(const SessionSettingData &settingData)
    {
        runLocked(DBSessionSetting::saveSettingData, settingData);
    }

    void updateSettingData(const SessionSettingData &sessionSettingData)
    {
        emit signal_updateSettingData(sessionSettingData);
    }
    Q_SIGNAL void signal_updateSettingData(const SessionSettingData &sessionSettingData);
    Q_SLOT void slot_updateSettingData(const SessionSettingData &sessionSettingData)
    {
        runLocked(DBSessionSetting::updateSettingData, sessionSettingData);
    }

    void deleteSessionSetting(const QString &strSessionJid) { emit signal_deleteSessionSetting(strSessionJid); }
    Q_SIGNAL void signal_deleteSessionSetting(const QString &strSessionJid);
    Q_SLOT void slot_deleteSessionSetting(const QString &strSessionJid)
    {
        runLocked(DBSessionSetting::deleteSessionSetting, strSessionJid);
    }

    void saveSessionGroup(const QString &strGroupId, const QString &strGroupName, bool bIsTop, qint64 iIconType)
    {
        emit signal_saveSessionGroup(strGroupId, strGroupName, bIsTop, iIconType);
    }
    Q_SIGNAL void signal_saveSessionGroup(const QString &strGroupId, const QString &strGroupName, bool bIsTop,
                                          qint64 iIconType);
    Q_SLOT void slot_saveSessionGroup(const QString &strGroupId, const QString &strGroupName, bool bIsTop,
                                      qint64 iIconType)
    {
        runLocked(DBSessionGroup::saveSessionGroup, strGroupId, strGroupName, bIsTop, iIconType);
    }

    void resetSessionGroupName(const QString &strGroupId, const QString &strGroupNewName)
    {
        emit signal_resetSessionGroupName(strGroupId, strGroupNewName);
    }
    Q_SIGNAL void signal_resetSessionGroupName(const QString &strGroupId, const QString &strGroupNewName);
    Q_SLOT void slot_resetSessionGroupName(const QString &strGroupId, const QString &strGroupNewName)
    {
        runLocked(DBSessionGroup::resetSessionGroupName, strGroupId, strGroupNewName);
    }

    void updateSessionGroupTop(const QString &strGroupId, bool bIsTop)
    {
        emit signal_updateSessionGroupTop(strGroupId, bIsTop);
    }
    Q_SIGNAL void signal_updateSessionGroupTop(const QString &strGroupId, bool bIsTop);
    Q_SLOT void slot_updateSessionGroupTop(const QString &strGroupId, bool bIsTop)
    {
        runLocked(DBSessionGroup::updateSessionGroupTop, strGroupId, bIsTop);
    }

    void updateSessionGroupIconType(const QString &strGroupId, qint64 iIconType)
    {
        emit signal_updateSessionGroupIconType(strGroupId, iIconType);
    }
    Q_SIGNAL void signal_updateSessionGroupIconType(const QString &strGroupId, qint64 iIconType);
    Q_SLOT void slot_updateSessionGroupIconType(const QString &strGroupId, qint64 iIconType)
    {
        runLocked(DBSessionGroup::updateSessionGroupIconType, strGroupId, iIconType);
    }

    void deleteSessionGroupById(const QString &strGroupId) { emit signal_deleteSessionGroupById(strGroupId); }
    Q_SIGNAL void signal_deleteSessionGroupById(const QString &strGroupId);
    Q_SLOT void slot_deleteSessionGroupById(const QString &strGroupId)
    {
        runLocked(DBSessionGroup::deleteSessionGroupById, strGroupId);
    }

    void addSessionToGroup(const QString &strSessionJid, const QString &strGroupId)
    {
        emit signal_addSessionToGroup(strSessionJid, strGroupId);
    }
    Q_SIGNAL void signal_addSessionToGroup(const QString &strSessionJid, const QString &strGroupId);
    Q_SLOT void slot_addSessionToGroup(const QString &strSessionJid, const QString &strGroupId)
    {
        runLocked(DBSessionGroup::addSessionToGroup, strSessionJid, strGroupId);
    }

    void moveSessionById(const QString &strSessionJid, const QString &strTargetGroupId)
    {
        emit signal_moveSessionById(strSessionJid, strTargetGroupId);
    }
    Q_SIGNAL void signal_moveSessionById(const QString &strSessionJid, const QString &strTargetGroupId);
    Q_SLOT void slot_moveSessionById(const QString &strSessionJid, const QString &strTargetGroupId)
    {
        runLocked(DBSessionGroup::moveSessionById, strSessionJid, strTargetGroupId);
    }

    void deleteSessionsFromGroup(const QString &strGroupId, const QStringList &sessionJidList)
    {
        emit signal_deleteSessionsFromGroup(strGroupId, sessionJidList);
    }
    Q_SIGNAL void signal_deleteSessionsFromGroup(const QString &strGroupId, const QStringList &sessionJidList);
    Q_SLOT void slot_deleteSessionsFromGroup(const QString &strGroupId, const QStringList &sessionJidList)
    {
        runLocked(DBSessionGroup::deleteSessionsFromGroup, strGroupId, sessionJidList);
    }

    void addSessionsToGroup(const QString &strGroupId, const QStringList &sessionJidList)
    {
        emit signal_addSessionsToGroup(strGroupId, sessionJidList);
    }
    Q_SIGNAL void signal_addSessionsToGroup(const QString &strGroupId, const QStringList &sessionJidList);
    Q_SLOT void slot_addSessionsToGroup(const QString &strGroupId, const QStringList &sessionJidList)
    {
        runLocked(DBSessionGroup::addSessionsToGroup, strGroupId, sessionJidList);
    }

    void saveUnreadSession(const QString &strSessionId) { emit signal_saveUnreadSession(strSessionId); }
    Q_SIGNAL void signal_saveUnreadSession(const QString &strSessionId);
    Q_SLOT void slot_saveUnreadSession(const QString &strSessionId)
    {
        runLocked(DBUnreadSession::saveUnreadSession, strSessionId);
    }

    void saveUnreadSessionList(const QStringList &listSessionId) { emit signal_saveUnreadSessionList(listSessionId); }
    Q_SIGNAL void signal_saveUnreadSessionList(const QStringList &listSessionId);
    Q_SLOT void slot_saveUnreadSessionList(const QStringList &listSessionId)
    {
        runLocked(DBUnreadSession::saveUnreadSessionList, listSessionId);
    }

    void deleteUnreadSession(const QString &strSessionId) { emit signal_deleteUnreadSession(strSessionId); }
    Q_SIGNAL void signal_deleteUnreadSession(const QString &strSessionId);
    Q_SLOT void slot_deleteUnreadSession(const QString &strSessionId)
    {
        runLocked(DBUnreadSession::deleteUnreadSession, strSessionId);
    }

    void clearUnreadSession() { emit signal_clearUnreadSession(); }
    Q_SIGNAL void signal_clearUnreadSession();
    Q_SLOT void slot_clearUnreadSession() { runLocked(DBUnreadSession::clearUnreadSession); }
};
