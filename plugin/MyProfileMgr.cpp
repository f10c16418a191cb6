#include "plugin/MyProfileMgr.h"

#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"
#include "db/contacts/DBLoginInfo.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "env/LogLine.h"
#include "plugin/FriendMgrEventProcess.h"

MyProfileMgr::MyProfileMgr()
    : QObject(nullptr)
{
}

MyProfileMgr *MyProfileMgr::instance()
{
    static MyProfileMgr *const manager = new MyProfileMgr;
    return manager;
}

void MyProfileMgr::handOverProfile()
{
    CommonFun::setMyProfile(MyProfileData(m_myProfile));
}

void MyProfileMgr::setMyVcard(const VcardInfo &card)
{
    m_myProfile.vcard = card;
    handOverProfile();
    FriendMgrEventProcess::sendCmd1019();
}

void MyProfileMgr::initMyProfile(const QString &strJid, int)
{
    m_myProfile.jid = strJid;
    const QString accountNo = m_myProfile.vcard.accountno;
    const DBLoginData login = DBLoginInfo::getLoginDataByAccount(CommonFun::getMyUserId());

    VcardInfo card;
    card.accountuid = login.trueAccount;
    card.setHeadImagePath(login.photoUrl);
    card.accountno = accountNo;
    card.nickname = login.displayname;
    card.namePY = CChCharacterToPP::getPinyinInitials(card.nickname, false);
    card.firstNameLatterPY = CChCharacterToPP::getPinyin(card.nickname);
    card.signature = login.signature;
    card.extensionnum = login.empphonenum;
    m_myProfile.vcard = card;

    handOverProfile();
    FriendMgrEventProcess::sendCmd1019();
}

void MyProfileMgr::setMyHeadImage(const QString &, const QString &strPath)
{
    m_myProfile.vcard.setHeadImagePath(strPath);
    // Without a signed-on user there is no login record of ours to write.
    const QString userId = CommonFun::getMyUserId();
    if (userId.isEmpty()) {
        LOG_WARN << "MyProfileMgr::setMyHeadImage() no signed-on user, photoUrl not stored";
    } else if (BasicInfoDBOperateThread *worker = BasicInfoDBOperateThread::getInstance()) {
        worker->upDatePhotoUrl(userId, strPath);
    } else {
        LOG_ERROR << "MyProfileMgr::setMyHeadImage() ERROR: no basic-info worker, photoUrl not stored";
    }
    handOverProfile();
}

void MyProfileMgr::onCmd1001(int, int)
{
    FriendMgrEventProcess::sendCmd1190();
}

void MyProfileMgr::onCmd1131(int)
{
    FriendMgrEventProcess::sendCmd1190();
}

void MyProfileMgr::onCmd10B7(int nFirst, int nSecond, const QStringList &listTexts)
{
    FriendMgrEventProcess::sendCmd10E4(nFirst, nSecond, listTexts);
}

void MyProfileMgr::onCmd10E6()
{
    FriendMgrEventProcess::sendCmd10E6();
}

void MyProfileMgr::onCmd10E8(const VcardInfo &card)
{
    FriendMgrEventProcess::sendVcardInfo(card);
}
