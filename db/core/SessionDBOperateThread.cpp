#include "db/core/SessionDBOperateThread.h"

#include "common/CommonFun.h"
#include "db/core/DBWorkerThread.h"
#include "db/messages/DBLastTime.h"
#include "db/messages/DBSession.h"
#include "db/messages/DBSessionGroup.h"
#include "db/messages/DBSessionSetting.h"
#include "db/messages/DBUnreadSession.h"
#include "plugin/HostContext.h"
#include "records/RecordMetaTypes.h"

SessionDBOperateThread::SessionDBOperateThread(QObject *parent)
    : QThread(parent)
{
    initConnections();
    m_drainHook = DBWorkerThread::start(this, m_thread);
}

SessionDBOperateThread::~SessionDBOperateThread()
{
    DBWorkerThread::finish(m_drainHook, m_thread);
}

SessionDBOperateThread *SessionDBOperateThread::getInstance()
{
    HostContext::setWorkerCreator(&SessionDBOperateThread::create);
    return CommonFun::getSessionDBOperateThread();
}

SessionDBOperateThread *SessionDBOperateThread::create()
{
    return new SessionDBOperateThread;
}

void SessionDBOperateThread::drainQueue()
{
    DBWorkerThread::drain(this, m_thread);
}

void SessionDBOperateThread::stopThread()
{
    DBWorkerThread::stop(this, m_thread);
}

void SessionDBOperateThread::startThread()
{
    DBWorkerThread::restart(m_thread);
}

// Connects signal_<method stem> to slot_<slot stem> of this worker.
#define CONNECT_REQUEST(stem, slotStem) \
    DBWorkerThread::connectRequest(this, &SessionDBOperateThread::signal_##stem, \
                                   &SessionDBOperateThread::slot_##slotStem, #stem)

void SessionDBOperateThread::initConnections()
{
    RecordMetaTypes::registerAll();

    CONNECT_REQUEST(updateLastTime, updateLastTime);
    CONNECT_REQUEST(batchSaveSession, batchSaveSession);
    CONNECT_REQUEST(deleteSession, deleteSession);
    CONNECT_REQUEST(saveSettingData, saveSettingData);
    CONNECT_REQUEST(updateSettingData, updateSettingData);
    CONNECT_REQUEST(deleteSessionSetting, deleteSessionSetting);
    CONNECT_REQUEST(saveSessionGroup, saveSessionGroup);
    CONNECT_REQUEST(resetSessionGroupName, resetSessionGroupName);
    CONNECT_REQUEST(updateSessionGroupTop, updateSessionGroupTop);
    CONNECT_REQUEST(updateSessionGroupIconType, updateSessionGroupIconType);
    CONNECT_REQUEST(deleteSessionGroupById, deleteSessionGroupById);
    CONNECT_REQUEST(addSessionToGroup, addSessionToGroup);
    CONNECT_REQUEST(moveSessionById, moveSessionById);
    CONNECT_REQUEST(deleteSessionsFromGroup, deleteSessionsFromGroup);
    CONNECT_REQUEST(addSessionsToGroup, addSessionsToGroup);
    CONNECT_REQUEST(saveUnreadSession, saveUnreadSession);
    CONNECT_REQUEST(saveUnreadSessionList, saveUnreadSessionList);
    CONNECT_REQUEST(deleteUnreadSession, deleteUnreadSession);
    CONNECT_REQUEST(clearUnreadSession, clearUnreadSession);
}

#undef CONNECT_REQUEST

void SessionDBOperateThread::updateLastTime(const QString &strLastTime)
{
    emit signal_updateLastTime(strLastTime);
}

void SessionDBOperateThread::batchSaveSession(const QList<SessionData> &listSessionData, bool bSaveRightNow)
{
    emit signal_batchSaveSession(listSessionData, bSaveRightNow);
}

void SessionDBOperateThread::deleteSession(const QString &strSessionId)
{
    emit signal_deleteSession(strSessionId);
}

void SessionDBOperateThread::saveSettingData(const SessionSettingData &settingData)
{
    emit signal_saveSettingData(settingData);
}

void SessionDBOperateThread::updateSettingData(const SessionSettingData &sessionSettingData)
{
    emit signal_updateSettingData(sessionSettingData);
}

void SessionDBOperateThread::deleteSessionSetting(const QString &strSessionJid)
{
    emit signal_deleteSessionSetting(strSessionJid);
}

void SessionDBOperateThread::saveSessionGroup(const QString &strGroupId, const QString &strGroupName, bool bIsTop,
                                              qint64 iIconType)
{
    emit signal_saveSessionGroup(strGroupId, strGroupName, bIsTop, iIconType);
}

void SessionDBOperateThread::resetSessionGroupName(const QString &strGroupId, const QString &strGroupNewName)
{
    emit signal_resetSessionGroupName(strGroupId, strGroupNewName);
}

void SessionDBOperateThread::updateSessionGroupTop(const QString &strGroupId, bool bIsTop)
{
    emit signal_updateSessionGroupTop(strGroupId, bIsTop);
}

void SessionDBOperateThread::updateSessionGroupIconType(const QString &strGroupId, qint64 iIconType)
{
    emit signal_updateSessionGroupIconType(strGroupId, iIconType);
}

void SessionDBOperateThread::deleteSessionGroupById(const QString &strGroupId)
{
    emit signal_deleteSessionGroupById(strGroupId);
}

void SessionDBOperateThread::addSessionToGroup(const QString &strSessionJid, const QString &strGroupId)
{
    emit signal_addSessionToGroup(strSessionJid, strGroupId);
}

void SessionDBOperateThread::moveSessionById(const QString &strSessionJid, const QString &strTargetGroupId)
{
    emit signal_moveSessionById(strSessionJid, strTargetGroupId);
}

void SessionDBOperateThread::deleteSessionsFromGroup(const QString &strGroupId, const QStringList &sessionJidList)
{
    emit signal_deleteSessionsFromGroup(strGroupId, sessionJidList);
}

void SessionDBOperateThread::addSessionsToGroup(const QString &strGroupId, const QStringList &sessionJidList)
{
    emit signal_addSessionsToGroup(strGroupId, sessionJidList);
}

void SessionDBOperateThread::saveUnreadSession(const QString &strSessionId)
{
    emit signal_saveUnreadSession(strSessionId);
}

void SessionDBOperateThread::saveUnreadSessionList(const QStringList &listSessionId)
{
    emit signal_saveUnreadSessionList(listSessionId);
}

void SessionDBOperateThread::deleteUnreadSession(const QString &strSessionId)
{
    emit signal_deleteUnreadSession(strSessionId);
}

void SessionDBOperateThread::clearUnreadSession()
{
    emit signal_clearUnreadSession();
}

void SessionDBOperateThread::slot_updateLastTime(const QString &strLastTime)
{
    QMutexLocker locker(&m_mutex);
    DBLastTime::updateLastTime(strLastTime);
}

void SessionDBOperateThread::slot_batchSaveSession(const QList<SessionData> &listSessionData, bool bSaveRightNow)
{
    QMutexLocker locker(&m_mutex);
    DBSession::batchSaveSession(listSessionData, bSaveRightNow);
}

void SessionDBOperateThread::slot_deleteSession(const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBSession::deleteSession(strSessionId);
}

void SessionDBOperateThread::slot_saveSettingData(const SessionSettingData &settingData)
{
    QMutexLocker locker(&m_mutex);
    DBSessionSetting::saveSettingData(settingData);
}

void SessionDBOperateThread::slot_updateSettingData(const SessionSettingData &sessionSettingData)
{
    QMutexLocker locker(&m_mutex);
    DBSessionSetting::updateSettingData(sessionSettingData);
}

void SessionDBOperateThread::slot_deleteSessionSetting(const QString &strSessionJid)
{
    QMutexLocker locker(&m_mutex);
    DBSessionSetting::deleteSessionSetting(strSessionJid);
}

void SessionDBOperateThread::slot_saveSessionGroup(const QString &strGroupId, const QString &strGroupName, bool bIsTop,
                                                   qint64 iIconType)
{
    QMutexLocker locker(&m_mutex);
    DBSessionGroup::saveSessionGroup(strGroupId, strGroupName, bIsTop, iIconType);
}

void SessionDBOperateThread::slot_resetSessionGroupName(const QString &strGroupId, const QString &strGroupNewName)
{
    QMutexLocker locker(&m_mutex);
    DBSessionGroup::resetSessionGroupName(strGroupId, strGroupNewName);
}

void SessionDBOperateThread::slot_updateSessionGroupTop(const QString &strGroupId, bool bIsTop)
{
    QMutexLocker locker(&m_mutex);
    DBSessionGroup::updateSessionGroupTop(strGroupId, bIsTop);
}

void SessionDBOperateThread::slot_updateSessionGroupIconType(const QString &strGroupId, qint64 iIconType)
{
    QMutexLocker locker(&m_mutex);
    DBSessionGroup::updateSessionGroupIconType(strGroupId, iIconType);
}

void SessionDBOperateThread::slot_deleteSessionGroupById(const QString &strGroupId)
{
    QMutexLocker locker(&m_mutex);
    DBSessionGroup::deleteSessionGroupById(strGroupId);
}

void SessionDBOperateThread::slot_addSessionToGroup(const QString &strSessionJid, const QString &strGroupId)
{
    QMutexLocker locker(&m_mutex);
    DBSessionGroup::addSessionToGroup(strSessionJid, strGroupId);
}

void SessionDBOperateThread::slot_moveSessionById(const QString &strSessionJid, const QString &strTargetGroupId)
{
    QMutexLocker locker(&m_mutex);
    DBSessionGroup::moveSessionById(strSessionJid, strTargetGroupId);
}

void SessionDBOperateThread::slot_deleteSessionsFromGroup(const QString &strGroupId, const QStringList &sessionJidList)
{
    QMutexLocker locker(&m_mutex);
    DBSessionGroup::deleteSessionsFromGroup(strGroupId, sessionJidList);
}

void SessionDBOperateThread::slot_addSessionsToGroup(const QString &strGroupId, const QStringList &sessionJidList)
{
    QMutexLocker locker(&m_mutex);
    DBSessionGroup::addSessionsToGroup(strGroupId, sessionJidList);
}

void SessionDBOperateThread::slot_saveUnreadSession(const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBUnreadSession::saveUnreadSession(strSessionId);
}

void SessionDBOperateThread::slot_saveUnreadSessionList(const QStringList &listSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBUnreadSession::saveUnreadSessionList(listSessionId);
}

void SessionDBOperateThread::slot_deleteUnreadSession(const QString &strSessionId)
{
    QMutexLocker locker(&m_mutex);
    DBUnreadSession::deleteUnreadSession(strSessionId);
}

void SessionDBOperateThread::slot_clearUnreadSession()
{
    QMutexLocker locker(&m_mutex);
    DBUnreadSession::clearUnreadSession();
}
