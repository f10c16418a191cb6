#include "db/core/BasicInfoDBOperateThread.h"

#include <QMetaType>

#include "common/CommonFun.h"
#include "db/contacts/DBCloudImg.h"
#include "db/contacts/DBGroup.h"
#include "db/contacts/DBLatestFriend.h"
#include "db/contacts/DBMuc.h"
#include "db/core/DB.h"
#include "plugin/HostContext.h"

BasicInfoDBOperateThread::BasicInfoDBOperateThread()
    : QObject(nullptr)
    , DBWorkerThread(this)
{
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString, QString>");
    qRegisterMetaType<MucData::MucClassify>("MucData::MucClassify");
    qRegisterMetaType<QList<DBApplicationDataNew>>("QList<DBApplicationDataNew>");
    startWorker();
}

BasicInfoDBOperateThread::~BasicInfoDBOperateThread()
{
    finishWorker();
}

BasicInfoDBOperateThread *BasicInfoDBOperateThread::getInstance()
{
    HostContext::setWorkerCreator(&BasicInfoDBOperateThread::create);
    return CommonFun::getBasicInfoDBOperateThread();
}

BasicInfoDBOperateThread *BasicInfoDBOperateThread::create()
{
    return new BasicInfoDBOperateThread;
}

void BasicInfoDBOperateThread::slot_checkMessageDB()
{
    QMutexLocker locker(&m_mutex);
    emit signal_checkMessageDBResult(DB::probeWrite());
}

void BasicInfoDBOperateThread::slot_getGroupVersionInfo(const QString &strMyJid)
{
    QMutexLocker locker(&m_mutex);
    const QList<GroupData> listInnerGroup = DBGroup::getAllGroup();
    const QList<GroupData> listOutGroup = DBGroup::getAllOutsideFriendGroup();
    const int nInnerVersion = DBGroup::getGroupFriendVersion(strMyJid).toInt();
    const int nOutVersion = DBGroup::getOutsideGroupFriendVersion(strMyJid).toInt();
    emit signal_getGroupVersionInfoResult(listInnerGroup, listOutGroup, nInnerVersion, nOutVersion);
}

void BasicInfoDBOperateThread::slot_getLatestSessionTime()
{
    QMutexLocker locker(&m_mutex);
    emit signal_getSessionTimeResult(DBLatestFriend::getLatestSessionTime(true));
}

void BasicInfoDBOperateThread::slot_searchLatestFriend(const QString &strText)
{
    QMutexLocker locker(&m_mutex);
    emit signal_getLatestFriendDataResult(DBLatestFriend::searchLatestFriend(strText, true));
}

void BasicInfoDBOperateThread::slot_getUnCloseSessionData(const QStringList &listNoMetion)
{
    QMutexLocker locker(&m_mutex);
    const QList<DBFriendData> listNormal = DBLatestFriend::getNormalUnCloseSession(listNoMetion);
    const QList<DBFriendData> listNoMetionSession = DBLatestFriend::getNoMetionSession(listNoMetion);
    const QList<DBFriendData> listInFold = DBLatestFriend::getInFoldServerSession();
    emit signal_getUnCloseSessionDataResult(listNormal, listNoMetionSession, listInFold);
}

void BasicInfoDBOperateThread::slot_getAllMyLocalMucData(bool bSort)
{
    QMutexLocker locker(&m_mutex);
    const QList<MucData> listMucData = DBMuc::getAllMyLocalMucData(true, bSort);
    if (bSort)
        emit signal_getAllMyLocalMucDataOrderSortResult(listMucData);
    else
        emit signal_getAllMyLocalMucDataResult(listMucData);
}

void BasicInfoDBOperateThread::slot_searchLocalMucDataByMember(const QString &strText)
{
    QMutexLocker locker(&m_mutex);
    emit signal_searchLocalMucDataByMemberResult(strText, DBMuc::searchLocalMucDataByMember(strText, true));
}

void BasicInfoDBOperateThread::slot_getRoomMemberByJid(const QString &roomJid)
{
    QMutexLocker locker(&m_mutex);
    emit signal_getLocalRoomMembersDataResult(roomJid, DBMuc::getRoomMemberByJid(roomJid, true));
}

void BasicInfoDBOperateThread::slot_updateEmoVersion(int nType, const QString &strVersion)
{
    QMutexLocker locker(&m_mutex);
    if (nType == 0)
        DBCloudImg::updateCloudImgVersion(strVersion);
    else
        DBCloudImg::updatePromotionImgVersion(strVersion);
}
