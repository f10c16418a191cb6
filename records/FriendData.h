#pragma once
// The roster's records: the contact card (VcardInfo), the base every contact
// and the own profile share (FriendBaseData), one roster entry (FriendData) and
// the signed-on user's profile (MyProfileData). Managers, database workers, the
// host context and the events to other modules carry them by value.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

struct VcardInfo
{
    VcardInfo();
    VcardInfo(const VcardInfo &other);
    VcardInfo &operator=(const VcardInfo &other);
    ~VcardInfo();

    // Stores the server's image name and the local path shown for it.
    void setPhotoName(const QString &name);
    void setHeadImagePath(const QString &path);
    // Stores the space-separated words, each word kept once.
    void setWordsText(const QString &text);

    QString accountuid;
    QString nickname;
    QString sex;
    QString signature;
    QString otherphone;
    QString photoName;
    QString headImagePath;
    QString worklocation;
    int fullversion = -1;
    int samllversion = -1;
    QString department;
    QString fulldepartment;
    QString profession;
    QString wordsText;
    QString systemmobile;
    QString extensionnum;
    QString mail;
    QString leadername;
    QString leaderuid;
    bool isemployee = true;
    QString accountno;
    bool isAdmin = false;
    QString namePY;
    QString companycode;
    int authType = 0;
    QString shopName;
    QString lableObjectID;
    QString firstNameLatterPY;
    int gloryLevel = 0;
    QString userMedalId;
};

struct FriendBaseData
{
    FriendBaseData();
    FriendBaseData(const FriendBaseData &other);
    FriendBaseData &operator=(const FriendBaseData &other);
    ~FriendBaseData();

    QString baseSignature;
    VcardInfo vcard;
    QString jid;
    QString baseText;
    QString baseAccountUid;
    QString mysetname;
    QString extension2;
};

struct FriendData : public FriendBaseData
{
    FriendData();
    explicit FriendData(const QString &jid);
    // A contact made from a base record: an inside friend.
    explicit FriendData(const FriendBaseData &base);
    FriendData(const FriendData &other);
    FriendData &operator=(const FriendData &other);
    ~FriendData();

    // Records are one contact when their jids are equal.
    bool operator==(const FriendData &other) const;

    void setMysetName(const QString &name);
    void setExtension2(const QString &text);
    void setVcardInfo(const VcardInfo &card);

    QString groupName;
    QString groupid;
    int relation = 0;
    QString extraText1;
    QString extraText2;
    bool rosterFlag = false;
    bool ismyfriend = false;
    bool contactFlag = false;
    bool isoutsidefriend = false;
    QString outsideGroupName;
    QString extension1;
    bool contactFlag2 = true;
};

struct MyProfileData : public FriendBaseData
{
    MyProfileData();
    MyProfileData(const MyProfileData &other);
    MyProfileData &operator=(const MyProfileData &other);
    ~MyProfileData();

    QString profileExtra1;
    QString profileExtra2;
};

Q_DECLARE_METATYPE(VcardInfo)
Q_DECLARE_METATYPE(FriendBaseData)
Q_DECLARE_METATYPE(FriendData)
Q_DECLARE_METATYPE(MyProfileData)
