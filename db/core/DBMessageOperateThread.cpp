#include "db/core/DBMessageOperateThread.h"

#include <QMetaType>

#include "common/CommonFun.h"
#include "db/core/DBMsgRecord.h"
#include "db/messages/DBMessage.h"
#include "plugin/HostContext.h"

DBMessageOperateThread::DBMessageOperateThread()
    : QObject(nullptr)
    , DBWorkerThread(this)
{
    qRegisterMetaType<DBMessageSaveMultiMap>("QMultiMap<QString, DBMessageSave>");
    startWorker();
}

DBMessageOperateThread::~DBMessageOperateThread()
{
    finishWorker();
}

DBMessageOperateThread *DBMessageOperateThread::getInstance()
{
    HostContext::setWorkerCreator(&DBMessageOperateThread::create);
    return CommonFun::getDBMessageOperateThread();
}

DBMessageOperateThread *DBMessageOperateThread::create()
{
    return new DBMessageOperateThread;
}

void DBMessageOperateThread::slot_getLastMessageByJid(const QString &strTableName, const QString &strMyJid,
                                                      const QString &strFriendJid, qint64 nStartSequence, int nCount,
                                                      const QString &strStartMessageTime, int nMsgType,
                                                      bool bSearchForward, bool bSearchEarliest)
{
    QMutexLocker locker(&m_mutex);
    const DBMessageSaveMultiMap page =
        bSearchEarliest ? DBMessage::getEarliestMessageByJid(strTableName, strMyJid, strFriendJid, nStartSequence,
                                                             nCount, strStartMessageTime, nMsgType)
                        : DBMessage::getLastMessageByJid(strTableName, strMyJid, strFriendJid, nStartSequence, nCount,
                                                         strStartMessageTime, nMsgType, bSearchForward);
    emit signal_localMessageLoadedResult(strFriendJid, page);
}

void DBMessageOperateThread::slot_checkMessageDB()
{
    QMutexLocker locker(&m_mutex);
    emit signal_checkMessageDBResult(DBMsgRecord::probeWrite());
}
