#pragma once
// Keeper of the signed-on user's own profile for the module: it keeps the host
// context's copy current and tells the other modules when the vCard or the
// identity changes. Also holds one text and the vCard download flag other
// modules set, and passes a few commands on under other codes. The dispatcher
// and FriendMgr call it on the GUI thread only.

#include <QObject>
#include <QString>
#include <QStringList>

#include "records/FriendData.h"
#include "records/ReqResult.h"

class MyProfileMgr : public QObject
{
    Q_OBJECT

public:
    static MyProfileMgr *instance();

    void setMyVcard(const VcardInfo &card);
    // The identity at sign-on: a card built from the saved login record.
    void initMyProfile(const QString &strJid, int nValue);
    // The own head image changed; stored in the login record, not announced.
    void setMyHeadImage(const QString &strJid, const QString &strPath);
    MyProfileData getMyProfile() const { return m_myProfile; }
    QString getStoredText() const { return m_strStoredText; }
    void setStoredText(const QString &strText) { m_strStoredText = strText; }
    void setVcardDownLoadFlag(bool bFlag) { m_bVcardDownLoadFlag = bFlag; }
    bool getVcardDownLoadFlag() const { return m_bVcardDownLoadFlag; }

    // Passed on to other modules; the profile does not change.
    void onCmd1001(int nFirst, int nSecond);
    void onCmd1131(int nValue);
    void onCmd10B7(int nFirst, int nSecond, const QStringList &listTexts);
    void onCmd10E6();
    void onCmd10E8(const VcardInfo &card);

signals:
    // A profile request's result; this module emits none.
    void signal_reqResult(ReqResult req);

private:
    MyProfileMgr();

    void handOverProfile();

    QString m_strStoredText;
    MyProfileData m_myProfile;
    bool m_bVcardDownLoadFlag = false;
};
