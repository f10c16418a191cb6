#pragma once
// The session database worker. Callers on any thread hand it their writes to
// "sessionManager.db" (sessions, settings, groups, unread sessions, the sync
// time); each request runs later, one after another in the order made, on the
// worker's own thread and that thread's pooled connection. The worker object
// itself is never started as a thread; it lives on m_thread.

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include "records/SessionData.h"

class SessionDBOperateThread : public QThread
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

    // Returns once every request made before has run.
    void drainQueue();
    // Drains, then stops the worker's thread; startThread runs it again.
    void stopThread();
    void startThread();

    // Requests: each only emits its signal and returns at once.
    void updateLastTime(const QString &strLastTime);
    void batchSaveSession(const QList<SessionData> &listSessionData, bool bSaveRightNow);
    void deleteSession(const QString &strSessionId);
    void saveSettingData(const SessionSettingData &settingData);
    void updateSettingData(const SessionSettingData &sessionSettingData);
    void deleteSessionSetting(const QString &strSessionJid);
    void saveSessionGroup(const QString &strGroupId, const QString &strGroupName, bool bIsTop, qint64 iIconType);
    void resetSessionGroupName(const QString &strGroupId, const QString &strGroupNewName);
    void updateSessionGroupTop(const QString &strGroupId, bool bIsTop);
    void updateSessionGroupIconType(const QString &strGroupId, qint64 iIconType);
    void deleteSessionGroupById(const QString &strGroupId);
    void addSessionToGroup(const QString &strSessionJid, const QString &strGroupId);
    void moveSessionById(const QString &strSessionJid, const QString &strTargetGroupId);
    void deleteSessionsFromGroup(const QString &strGroupId, const QStringList &sessionJidList);
    void addSessionsToGroup(const QString &strGroupId, const QStringList &sessionJidList);
    void saveUnreadSession(const QString &strSessionId);
    void saveUnreadSessionList(const QStringList &listSessionId);
    void deleteUnreadSession(const QString &strSessionId);
    void clearUnreadSession();

signals:
    void signal_updateLastTime(const QString &strLastTime);
    void signal_batchSaveSession(const QList<SessionData> &listSessionData, bool bSaveRightNow);
    void signal_deleteSession(const QString &strSessionId);
    void signal_saveSettingData(const SessionSettingData &settingData);
    void signal_updateSettingData(const SessionSettingData &sessionSettingData);
    void signal_deleteSessionSetting(const QString &strSessionJid);
    void signal_saveSessionGroup(const QString &strGroupId, const QString &strGroupName, bool bIsTop, qint64 iIconType);
    void signal_resetSessionGroupName(const QString &strGroupId, const QString &strGroupNewName);
    void signal_updateSessionGroupTop(const QString &strGroupId, bool bIsTop);
    void signal_updateSessionGroupIconType(const QString &strGroupId, qint64 iIconType);
    void signal_deleteSessionGroupById(const QString &strGroupId);
    void signal_addSessionToGroup(const QString &strSessionJid, const QString &strGroupId);
    void signal_moveSessionById(const QString &strSessionJid, const QString &strTargetGroupId);
    void signal_deleteSessionsFromGroup(const QString &strGroupId, const QStringList &sessionJidList);
    void signal_addSessionsToGroup(const QString &strGroupId, const QStringList &sessionJidList);
    void signal_saveUnreadSession(const QString &strSessionId);
    void signal_saveUnreadSessionList(const QStringList &listSessionId);
    void signal_deleteUnreadSession(const QString &strSessionId);
    void signal_clearUnreadSession();

public slots:
    void slot_updateLastTime(const QString &strLastTime);
    void slot_batchSaveSession(const QList<SessionData> &listSessionData, bool bSaveRightNow);
    void slot_deleteSession(const QString &strSessionId);
    void slot_saveSettingData(const SessionSettingData &settingData);
    void slot_updateSettingData(const SessionSettingData &sessionSettingData);
    void slot_deleteSessionSetting(const QString &strSessionJid);
    void slot_saveSessionGroup(const QString &strGroupId, const QString &strGroupName, bool bIsTop, qint64 iIconType);
    void slot_resetSessionGroupName(const QString &strGroupId, const QString &strGroupNewName);
    void slot_updateSessionGroupTop(const QString &strGroupId, bool bIsTop);
    void slot_updateSessionGroupIconType(const QString &strGroupId, qint64 iIconType);
    void slot_deleteSessionGroupById(const QString &strGroupId);
    void slot_addSessionToGroup(const QString &strSessionJid, const QString &strGroupId);
    void slot_moveSessionById(const QString &strSessionJid, const QString &strTargetGroupId);
    void slot_deleteSessionsFromGroup(const QString &strGroupId, const QStringList &sessionJidList);
    void slot_addSessionsToGroup(const QString &strGroupId, const QStringList &sessionJidList);
    void slot_saveUnreadSession(const QString &strSessionId);
    void slot_saveUnreadSessionList(const QStringList &listSessionId);
    void slot_deleteUnreadSession(const QString &strSessionId);
    void slot_clearUnreadSession();

private:
    void initConnections();

    QThread m_thread;
    QMutex m_mutex;
    int m_drainHook = 0;
};
