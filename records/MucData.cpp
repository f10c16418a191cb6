/*
 * Gives rooms and room members their defaults, comparisons and display texts. A room has two
 * comparisons: identity by jid, and a field-by-field one that tells whether a known room has
 * changed. A member's name and its pinyin are chosen by parallel fallback chains, so a change to
 * the order of one belongs in the other too.
 */
#include "records/MucData.h"

#include "common/CommonFun.h"
#include "records/RecordImagePaths.h"

MucData::MucData()
    : version(QStringLiteral("-1"))
    , headImage(QString::fromLatin1(RecordImagePaths::kRoomHead))
{
}

// Delegates to the default constructor so that a room made from a jid also gets version "-1" and
// the default room picture.
MucData::MucData(const QString &roomJid)
    : MucData()
{
    this->roomJid = roomJid;
}

MucData::MucData(const MucData &other) = default;
MucData &MucData::operator=(const MucData &other) = default;
MucData::~MucData() = default;

void MucData::setHeadImage(const QString &image)
{
    headImage = image;
}

bool MucData::operator==(const MucData &other) const
{
    return roomJid == other.roomJid;
}

bool MucData::isSame(const MucData &other) const
{
    // A room without a manager counts as managed by its owner: an empty managerJid with owner "a"
    // matches managerJid "a" with the same owner.
    const QString manager = managerJid.isEmpty() ? ownerJid : managerJid;
    const QString otherManager = other.managerJid.isEmpty() ? other.ownerJid : other.managerJid;
    // The jid is not compared, so callers must pair the rooms themselves. Fields outside this
    // list, such as version or the notice texts, can differ and the result is still true.
    return roomName == other.roomName
        && manager == otherManager
        && classify == other.classify
        && memberCount == other.memberCount
        && headImage == other.headImage
        && createTime == other.createTime
        && ownerJid == other.ownerJid
        && noticeId == other.noticeId
        && isOpenBarCode == other.isOpenBarCode
        && isOpenJoinValidate == other.isOpenJoinValidate
        && isAutoRelease == other.isAutoRelease
        && isOpenWaterMark == other.isOpenWaterMark
        && isInnerMuc == other.isInnerMuc
        && maxUsers == other.maxUsers
        && isChatDisable == other.isChatDisable
        && subOwners == other.subOwners
        && isnumsearchable == other.isnumsearchable
        && roomnumber == other.roomnumber
        && isOwnerAtAll == other.isOwnerAtAll
        && largeRoomType == other.largeRoomType
        && roomRemarks == other.roomRemarks;
}

MucMemberData::MucMemberData() = default;

MucMemberData::MucMemberData(const QString &jid)
{
    this->jid = jid;
}

MucMemberData::MucMemberData(const MucMemberData &other) = default;
MucMemberData &MucMemberData::operator=(const MucMemberData &other) = default;
MucMemberData::~MucMemberData() = default;

// An empty name or the default picture's own name puts the default picture in both fields, so
// neither is left empty. The path is overwritten on each call, so a path of the caller's own must
// be set afterwards with setHeadImagePath.
void MucMemberData::setPhotoName(const QString &name)
{
    const QString defaultHead = QString::fromLatin1(RecordImagePaths::kDefaultHead);
    photoName = name;
    if (!name.isEmpty() && name != defaultHead) {
        headImagePath = CommonFun::getHeadImagePath(name);
    } else {
        photoName = defaultHead;
        headImagePath = defaultHead;
    }
}

void MucMemberData::setHeadImagePath(const QString &path)
{
    headImagePath = path;
}

QString MucMemberData::displayName(bool preferCard) const
{
    if (!mysetname.isEmpty())
        return mysetname;
    if (preferCard && !mucsignature.isEmpty())
        return mucsignature;
    if (!nickname.isEmpty())
        return nickname;
    // The jid is the last resort, so the result is empty only when the jid is empty as well.
    return accountno.isEmpty() ? jid : accountno;
}

// Each step needs both the name and its pinyin. A remark name without extension2 therefore falls
// through to the card or nickname pinyin.
QString MucMemberData::displayNamePY(bool preferCard) const
{
    if (!mysetname.isEmpty() && !extension2.isEmpty())
        return extension2;
    if (preferCard && !mucsignature.isEmpty() && !mucsignaturePY.isEmpty())
        return mucsignaturePY;
    if (!nickname.isEmpty() && !namePY.isEmpty())
        return namePY;
    return accountno.isEmpty() ? jid : accountno;
}

bool isTrueText(const QString &text)
{
    // Only an exact capital "T" is true; "t", "1" and an empty text read as false.
    return text == QLatin1String("T");
}

QString boolText(bool value)
{
    return value ? QStringLiteral("T") : QStringLiteral("F");
}
