#include "records/FriendData.h"

#include "common/CommonFun.h"
#include "records/RecordImagePaths.h"

#include <QStringList>

VcardInfo::VcardInfo() = default;
VcardInfo::VcardInfo(const VcardInfo &other) = default;
VcardInfo &VcardInfo::operator=(const VcardInfo &other) = default;
VcardInfo::~VcardInfo() = default;

void VcardInfo::setPhotoName(const QString &name)
{
    photoName = name;
    const QString defaultHead = QString::fromLatin1(RecordImagePaths::kDefaultHead);
    const QString serverPortrait = QString::fromLatin1(RecordImagePaths::kServerPortrait);
    if (name.isEmpty() || name == defaultHead) {
        photoName = defaultHead;
        headImagePath = defaultHead;
    } else if (name == serverPortrait) {
        headImagePath = serverPortrait;
    } else {
        headImagePath = CommonFun::getHeadImagePath(name);
    }
}

void VcardInfo::setHeadImagePath(const QString &path)
{
    headImagePath = path;
}

void VcardInfo::setWordsText(const QString &text)
{
    if (text.isEmpty()) {
        wordsText = text;
        return;
    }
    // Each whole word once, in the order of first appearance.
    QStringList words;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (!words.contains(part))
            words.append(part);
    }
    wordsText = words.join(QLatin1Char(' ')).trimmed();
}

FriendBaseData::FriendBaseData() = default;
FriendBaseData::FriendBaseData(const FriendBaseData &other) = default;
FriendBaseData &FriendBaseData::operator=(const FriendBaseData &other) = default;
FriendBaseData::~FriendBaseData() = default;

FriendData::FriendData() = default;

FriendData::FriendData(const QString &jid)
{
    this->jid = jid;
}

FriendData::FriendData(const FriendBaseData &base)
    : FriendBaseData(base)
{
    ismyfriend = true;
    contactFlag2 = true;
}

FriendData::FriendData(const FriendData &other) = default;
FriendData &FriendData::operator=(const FriendData &other) = default;
FriendData::~FriendData() = default;

bool FriendData::operator==(const FriendData &other) const
{
    return jid == other.jid;
}

void FriendData::setMysetName(const QString &name)
{
    mysetname = name;
}

void FriendData::setExtension2(const QString &text)
{
    extension2 = text;
}

void FriendData::setVcardInfo(const VcardInfo &card)
{
    vcard = card;
}

MyProfileData::MyProfileData() = default;
MyProfileData::MyProfileData(const MyProfileData &other) = default;
MyProfileData &MyProfileData::operator=(const MyProfileData &other) = default;
MyProfileData::~MyProfileData() = default;
