#pragma once
// Group-chat rooms (MucData) and their members (MucMemberData). The host
// context keeps rooms by room jid; the room tables store them and the room
// replies of the organisation service fill them.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

struct MucData
{
    // The server's room type; 0 for an ordinary room.
    enum MucClassify { ClassifyDefault = 0, ClassifyType1 = 1, ClassifyType2 = 2 };

    MucData();
    explicit MucData(const QString &roomJid);
    MucData(const MucData &other);
    MucData &operator=(const MucData &other);
    ~MucData();

    void setHeadImage(const QString &image);

    // Rooms are one room when their jids are equal.
    bool operator==(const MucData &other) const;
    // True when the facts the room list shows are the same.
    bool isSame(const MucData &other) const;

    QString roomName;
    QString namePY;
    QString roomJid;
    QString memberCount;
    QString createTime;
    QString roomText1;
    QString ownerJid;
    bool isExist = false;
    bool roomFlag = false;
    bool openGroupCard = true;
    QString managerJid;
    int maxUsers = 1500;
    QString version;
    QString roomText2;
    MucClassify classify = ClassifyDefault;
    QString noticesubject;
    QString noticecontent;
    bool localFlag = true;
    bool isMember = true;
    QString headImage;
    QString noticeId;
    bool isOpenBarCode = false;
    bool isOpenJoinValidate = false;
    bool isAutoRelease = false;
    bool isOpenWaterMark = false;
    bool isInnerMuc = true;
    QString companyCode;
    QString roomText3;
    bool isChatDisable = false;
    QStringList subOwners;
    QStringList roomList1;
    QStringList roomList2;
    bool isLargeRoom = false;
    bool isnumsearchable = false;
    QString roomnumber;
    bool isOwnerAtAll = false;
    int largeRoomType = 0;
    QString roomRemarks;
    QString roomRemarksPY;
};

struct MucMemberData
{
    MucMemberData();
    explicit MucMemberData(const QString &jid);
    MucMemberData(const MucMemberData &other);
    MucMemberData &operator=(const MucMemberData &other);
    ~MucMemberData();

    // Stores the server's image name and the local path shown for it.
    void setPhotoName(const QString &name);
    void setHeadImagePath(const QString &path);

    // The name shown for the member: remark name, then (when preferCard) the
    // card name in the room, then nickname, account number, jid.
    QString displayName(bool preferCard) const;
    // The pinyin that goes with displayName.
    QString displayNamePY(bool preferCard) const;

    QString nickname;
    QString mucsignature;
    QString mucsignaturePY;
    QString jid;
    QString mysetname;
    QString extension2;
    QString accountno;
    QString photoName;
    int samllversion = -1;
    bool ismyfriend = false;
    bool isemployee = true;
    QString headImagePath;
    QString companycode;
    bool memberFlag = false;
    bool isoutsidefriend = false;
    QString namePY;
    int memberNumber = 0;
};

// The "T"/"F" texts of the room table's flag columns.
bool isTrueText(const QString &text);
QString boolText(bool value);

Q_DECLARE_METATYPE(MucData)
Q_DECLARE_METATYPE(MucData::MucClassify)
Q_DECLARE_METATYPE(MucMemberData)
