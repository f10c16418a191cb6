#include "plugin/FriendDataThreadOperate.h"

#include "records/RecordMetaTypes.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <mutex>

FriendDataThreadOperate *FriendDataThreadOperate::m_pInstance = nullptr;

namespace {
std::mutex g_instanceMutex;
}

FriendDataThreadOperate::FriendDataThreadOperate(QObject *parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("FriendDataThreadOperate"));
    m_thread.start(QThread::InheritPriority);
    moveToThread(&m_thread);
}

FriendDataThreadOperate::~FriendDataThreadOperate()
{
    m_thread.quit();
    m_thread.wait();
}

FriendDataThreadOperate *FriendDataThreadOperate::instance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!m_pInstance) {
        RecordMetaTypes::registerAll();
        m_pInstance = new FriendDataThreadOperate;
    }
    return m_pInstance;
}

void FriendDataThreadOperate::releaseInstance()
{
    FriendDataThreadOperate *worker = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        worker = m_pInstance;
        m_pInstance = nullptr;
    }
    if (!worker)
        return;
    // Ends the thread's event loop (a running merge finishes first); the
    // object is then deleted from here, its thread no longer running.
    worker->m_thread.quit();
    worker->m_thread.wait();
    delete worker;
}

QMap<QString, FriendData> FriendDataThreadOperate::mergeSmallVcards(const QList<FriendData> &infoList,
                                                                    const QMap<QString, FriendData> &mapFriends,
                                                                    const QString &myCompanyCode)
{
    QMap<QString, FriendData> merged;
    for (const FriendData &item : infoList) {
        const QString key = item.jid;
        if (key.isEmpty())
            continue;
        FriendData cur = mapFriends.value(key);
        const VcardInfo &in = item.vcard;
        if (cur.vcard.samllversion == in.samllversion)
            continue;
        cur.jid = key;
        VcardInfo v = cur.vcard;
        v.nickname = in.nickname;
        v.namePY = in.namePY;
        v.samllversion = in.samllversion;
        v.isemployee = in.isemployee;
        v.signature = in.signature;
        v.lableObjectID = in.lableObjectID;
        v.gloryLevel = in.gloryLevel;
        v.firstNameLatterPY = in.firstNameLatterPY;
        v.setPhotoName(in.photoName);
        v.companycode = in.companycode;
        if (!in.companycode.isEmpty() && in.companycode == myCompanyCode)
            v.accountno = QString(QLatin1String(""));
        else
            v.accountno = in.accountno;
        cur.setVcardInfo(v);
        merged.insert(key, cur);
    }
    return merged;
}

void FriendDataThreadOperate::slot_rosterSmallVcardListInfo(const QList<FriendData> &infoList,
                                                            const QMap<QString, FriendData> &mapFriends,
                                                            const QString &myCompanyCode)
{
    const QMap<QString, FriendData> merged = mergeSmallVcards(infoList, mapFriends, myCompanyCode);
    if (!merged.isEmpty())
        emit signal_rosterSmallVcardInfoDealWithed(merged);
}
