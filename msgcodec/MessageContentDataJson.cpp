// The content dispatcher and the JSON content reader: the kinds of a JSON
// content by "tp", each read by one function of the kind table below; the
// team notices compose their title and text from the keys they read.
#include "msgcodec/MessageContentData.h"

#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "records/FriendData.h"

#include <QCoreApplication>
#include <initializer_list>

namespace {

using Content = MessageContentData;

QString text(const Json::Value &m, const char *key)
{
    return SafeJson::getText(m, key);
}

// A number that travels as text: its text converted, 0 when not a number.
int numberFromText(const Json::Value &m, const char *key)
{
    return SafeJson::getText(m, key).toInt();
}

QString myCompanyCode()
{
    return CommonFun::getMyCompanyCode();
}

const QChar kQuote = QLatin1Char('"');

// The notice key: vti extended by each part after a "^", then copied to hlk.
void appendNoticeKey(Content &d, std::initializer_list<QString> parts)
{
    for (const QString &part : parts) {
        d.vti += QLatin1Char('^');
        d.vti += part;
    }
    d.hlk = d.vti;
}

QString withCodeInBrackets(const QString &name, const QString &code)
{
    return code.isEmpty() ? name : name + QLatin1Char('(') + code + QLatin1Char(')');
}

QString bracketed(const QString &name, const QString &inner)
{
    return name + QLatin1Char('(') + inner + QLatin1Char(')');
}

// --- Kinds other than notices ---------------------------------------------

void readPlainText(Content &d, const Json::Value &m)
{
    d.t = text(m, "t");
    d.c = text(m, "c");
}

void readLinkCard(Content &d, const Json::Value &m)
{
    d.t = text(m, "t");
    d.c = text(m, "c");
    d.img = text(m, "img");
    d.hlk = text(m, "hlk");
    d.plk = text(m, "plk");
    d.mlk = text(m, "mlk");
    d.w = SafeJson::getInt64(m, "w");
    d.h = SafeJson::getInt64(m, "h");
    d.lb = text(m, "lb");
    const Json::Value &items = SafeJson::member(m, "items");
    const int count = SafeJson::arraySize(items);
    for (int i = 0; i < count; ++i) {
        const Json::Value &item = SafeJson::element(items, i);
        MessageCardEntryData entry;
        entry.t = text(item, "t");
        entry.c = text(item, "c");
        entry.img = text(item, "img");
        entry.hlk = text(item, "hlk");
        entry.plk = text(item, "plk");
        entry.mlk = text(item, "mlk");
        entry.w = d.w;
        entry.h = d.h;
        d.items.append(entry);
    }
}

void readFile(Content &d, const Json::Value &m)
{
    d.fn = text(m, "fn");
    d.obj = text(m, "obj");
    d.du = SafeJson::getInt(m, "du");
}

void readRequestLink(Content &d, const Json::Value &m)
{
    d.status = 3;
    d.t = text(m, "t");
    d.c = text(m, "c");
    d.reqId = text(m, "reqId");
    d.hlk = text(m, "hlk");
    d.plk = text(m, "plk");
    d.mlk = text(m, "mlk");
}

void readTextWithImages(Content &d, const Json::Value &m)
{
    d.t = text(m, "t");
    d.c = text(m, "c");
    const Json::Value &imgs = SafeJson::member(m, "imgs");
    const int count = SafeJson::arraySize(imgs);
    for (int i = 0; i < count; ++i) {
        const Json::Value &item = SafeJson::element(imgs, i);
        MessageImageData image;
        image.id = text(item, "id");
        image.fid = text(item, "fid");
        image.sz = SafeJson::getInt64(item, "sz");
        image.w = SafeJson::getInt64(item, "w");
        image.h = SafeJson::getInt64(item, "h");
        image.tp = SafeJson::getInt64(item, "type");
        d.imgs.append(image);
    }
    d.localFolder = CommonFun::getFileSavePath();
}

void readReference(Content &d, const Json::Value &m)
{
    d.s = text(m, "s");
    d.ak = text(m, "ak");
    d.rId = text(m, "rId");
    d.r = text(m, "r");
}

// --- Virtual-team notices ---------------------------------------------------

// The user a notice names and the team.
void readMemberOfTeam(Content &d, const Json::Value &m)
{
    d.uid = text(m, "uid");
    d.nn = text(m, "nn");
    d.cc = text(m, "cc");
    d.cn = text(m, "cn");
    d.vti = text(m, "vti");
    d.vtn = text(m, "vtn");
}

void readTeamApplyOrInvite(Content &d, const Json::Value &m)
{
    readMemberOfTeam(d, m);
    d.cuid = text(m, "cuid");
    d.cec = text(m, "cec");
    d.cr = text(m, "cr");
    d.ccc = text(m, "ccc");
    d.ccn = text(m, "ccn");
    if (d.ccc == myCompanyCode()) {
        d.t = QStringLiteral("虚拟团队申请");
        d.c = withCodeInBrackets(d.cr, d.cec) + QStringLiteral("申请创建") + d.vtn + QStringLiteral("。");
    } else {
        d.t = QStringLiteral("虚拟团队邀请");
        d.c = d.ccn + QStringLiteral("的") + d.cr + QStringLiteral("邀请您企业的") + d.nn + QStringLiteral("加入") + d.vtn +
              QStringLiteral("。");
    }
    appendNoticeKey(d, {d.ccc, d.uid});
}

void readRequestParties(Content &d, const Json::Value &m)
{
    d.uid = text(m, "uid");
    d.nn = text(m, "nn");
    d.cc = text(m, "cc");
    d.cn = text(m, "cn");
    d.vtn = text(m, "vtn");
    d.cuid = text(m, "cuid");
}

void readTeamRejectedByAdmin(Content &d, const Json::Value &m)
{
    readRequestParties(d, m);
    d.ccc = text(m, "ccc");
    d.t.clear();
    if (d.ccc == myCompanyCode())
        d.c = QStringLiteral("您创建") + d.vtn + QStringLiteral("的申请已经被本企业管理员拒绝。");
    else
        d.c = QStringLiteral("您邀请") + d.cn + QStringLiteral("的") + d.nn + QStringLiteral("加入") + d.vtn +
              QStringLiteral("的申请已经被该企业管理员拒绝。");
}

void readTeamCreationRejected(Content &d, const Json::Value &m)
{
    readRequestParties(d, m);
    d.ccc = text(m, "ccc");
    d.t.clear();
    d.c = QStringLiteral("您创建") + kQuote + d.vtn + kQuote + QStringLiteral("的申请已经被本企业管理员拒绝。");
}

// Keys that build the notice key of a kind which names no own "vti" or
// "ccc": taken when the content carries them, so the key is not built from
// whatever the record held before.
void readKeyPartsWhenPresent(Content &d, const Json::Value &m, bool withTeamId)
{
    if (withTeamId && !SafeJson::member(m, "vti").isNull())
        d.vti = text(m, "vti");
    if (!SafeJson::member(m, "ccc").isNull())
        d.ccc = text(m, "ccc");
}

void readTeamApproved(Content &d, const Json::Value &m)
{
    readRequestParties(d, m);
    d.cr = text(m, "cr");
    d.ccc = text(m, "ccc");
    d.ccn = text(m, "ccn");
    readKeyPartsWhenPresent(d, m, true);
    d.t.clear();
    const QString my = myCompanyCode();
    if (d.cc != my) {
        d.t = QStringLiteral("虚拟团队通知");
        d.c = QStringLiteral("您邀请") + d.cn + QStringLiteral("的") + d.nn + QStringLiteral("加入") + d.vtn +
              QStringLiteral("的申请已经被该企业管理员审核通过，快去通讯录-虚拟团队看看吧。");
        appendNoticeKey(d, {d.ccc});
    } else if (d.ccc != my) {
        d.t = QStringLiteral("虚拟团队通知");
        d.c = d.ccn + QStringLiteral("的") + d.cr + QStringLiteral("邀请您加入") + d.vtn +
              QStringLiteral("的申请已经被本企业管理员审核通过，快去通讯录-虚拟团队看看吧。");
        appendNoticeKey(d, {d.ccc});
    } else {
        d.c = QStringLiteral("您创建") + d.vtn + QStringLiteral("的申请已经被本企业管理员审核通过。");
        d.hlk.clear();
    }
}

void readTeamInvitation(Content &d, const Json::Value &m)
{
    d.uid = text(m, "uid");
    d.cr = text(m, "nn");
    d.ccc = text(m, "cc");
    d.ccn = text(m, "cn");
    d.cec = text(m, "cec");
    d.vti = text(m, "vti");
    d.vtn = text(m, "vtn");
    d.au = numberFromText(m, "au");
    d.t = QStringLiteral("虚拟团队邀请");
    appendNoticeKey(d, {d.ccc, d.uid});
    if (d.ccc == myCompanyCode())
        d.c = withCodeInBrackets(d.cr, d.cec) + QStringLiteral("邀请您加入") + d.vtn;
    else
        d.c = d.ccn + QStringLiteral("的") + d.cr + QStringLiteral("邀请您加入") + d.vtn;
}

void readTeam(Content &d, const Json::Value &m)
{
    d.vti = text(m, "vti");
    d.vtn = text(m, "vtn");
}

void readTeamAndName(Content &d, const Json::Value &m)
{
    readTeam(d, m);
    d.nn = text(m, "nn");
}

void readInvitationRejected(Content &d, const Json::Value &m)
{
    readMemberOfTeam(d, m);
    d.t.clear();
    if (d.cc.isEmpty() || d.cc == myCompanyCode())
        d.c = QStringLiteral("您邀请") + d.nn + QStringLiteral("加入") + d.vtn + QStringLiteral("的申请已经被拒绝。");
    else
        d.c = QStringLiteral("您邀请") + d.cn + QStringLiteral("的") + d.nn + QStringLiteral("加入") + d.vtn +
              QStringLiteral("的申请已经被拒绝。");
}

void readRemovedFromTeam(Content &d, const Json::Value &m)
{
    readTeam(d, m);
    d.t.clear();
    d.c = QStringLiteral("您已被移出") + d.vtn;
}

void readMemberLeft(Content &d, const Json::Value &m)
{
    readMemberOfTeam(d, m);
    d.t.clear();
    if (d.cc.isEmpty())
        d.c = d.nn + QStringLiteral("退出了") + d.vtn;
    else
        d.c = d.cn + QStringLiteral("的") + d.nn + QStringLiteral("退出了") + d.vtn;
}

void readTeamDissolved(Content &d, const Json::Value &m)
{
    readTeam(d, m);
    d.t.clear();
    d.c = d.vtn + QStringLiteral("已解散！");
}

void readAddedToTeam(Content &d, const Json::Value &m)
{
    readTeamAndName(d, m);
    readKeyPartsWhenPresent(d, m, false);
    d.t = QStringLiteral("虚拟团队通知");
    d.c = QStringLiteral("您已被") + d.nn + QStringLiteral("添加到") + d.vtn +
          QStringLiteral("虚拟团队，快去通讯录-虚拟团队看看吧。");
    appendNoticeKey(d, {d.ccc});
}

void readInvitationAccepted(Content &d, const Json::Value &m)
{
    readTeamAndName(d, m);
    readKeyPartsWhenPresent(d, m, false);
    d.t = QStringLiteral("虚拟团队通知");
    d.c = d.nn + QStringLiteral("同意加入") + d.vtn + QStringLiteral("，快去通讯录-虚拟团队看看吧。");
    appendNoticeKey(d, {d.ccc});
}

void readOwnershipTransferred(Content &d, const Json::Value &m)
{
    readTeamAndName(d, m);
    d.t.clear();
    d.c = d.nn + QStringLiteral("已将") + d.vtn + QStringLiteral("管理权限转移给您。");
}

void readMadeAdmin(Content &d, const Json::Value &m)
{
    readTeamAndName(d, m);
    d.t.clear();
    d.c = d.nn + QStringLiteral("已将您设为") + d.vtn + QStringLiteral("的管理员，您可以去通讯录—虚拟团队添加或删除成员。");
}

void readAdminRevoked(Content &d, const Json::Value &m)
{
    readTeamAndName(d, m);
    d.t.clear();
    d.c = d.nn + QStringLiteral("已取消您在") + d.vtn + QStringLiteral("的管理权限。");
}

// The applicant or joiner of kinds "34" and "35": name with mobile number,
// or with employee code for the own company, or with the company in front.
QString applicantText(Content &d, const Json::Value &m, const QString &my, const QString &companyJoint)
{
    if (d.cc.isEmpty())
        return bracketed(d.nn, text(m, "mb"));
    if (d.cc == my)
        return bracketed(d.nn, text(m, "ec"));
    d.cn = text(m, "cn");
    return d.cn + companyJoint + bracketed(d.nn, text(m, "mb"));
}

void readJoinApplication(Content &d, const Json::Value &m)
{
    d.vti = text(m, "vti");
    d.vtn = text(m, "vtn");
    d.uid = text(m, "uid");
    d.nn = text(m, "nn");
    d.cc = text(m, "cc");
    const QString uuid = text(m, "uuid");
    const QString info = text(m, "info");
    const QString id = text(m, "id");
    d.au = numberFromText(m, "au");
    d.t = QStringLiteral("虚拟团队申请");
    d.c = applicantText(d, m, myCompanyCode(), QStringLiteral("的")) + QStringLiteral("申请加入") + d.vtn;
    appendNoticeKey(d, {d.cc, d.uid, uuid, d.c, info, id});
}

void readJoinedByQrCode(Content &d, const Json::Value &m)
{
    d.vti = text(m, "vti");
    d.vtn = text(m, "vtn");
    d.cc = text(m, "cc");
    d.nn = text(m, "nn");
    const QString sharerCompany = text(m, "scc");
    const QString sharerName = text(m, "snn");
    const QString my = myCompanyCode();
    d.t.clear();
    const QString joiner = applicantText(d, m, my, QStringLiteral("企业的"));
    QString sharer;
    if (sharerCompany.isEmpty()) {
        sharer = bracketed(sharerName, text(m, "smb"));
    } else if (sharerCompany == my) {
        const QString code = text(m, "sec");
        sharer = code == CommonFun::getMyProfile().vcard.accountno ? QStringLiteral("我") : bracketed(sharerName, code);
    } else {
        sharer = text(m, "scn") + QStringLiteral("企业") + bracketed(sharerName, text(m, "smb"));
    }
    d.c = joiner + QStringLiteral("通过扫描") + sharer + QStringLiteral("分享的二维码加入") + kQuote + d.vtn + kQuote +
          QStringLiteral("虚拟团队");
}

void readJoinApproved(Content &d, const Json::Value &m)
{
    readTeam(d, m);
    d.t = QStringLiteral("虚拟团队通知");
    d.c = QStringLiteral("您加入") + kQuote + d.vtn + QStringLiteral("虚拟团队") + kQuote +
          QStringLiteral("的申请已经审核通过，快去通讯录-虚拟团队去查看吧！");
    d.hlk = d.vti;
}

void readJoinRejected(Content &d, const Json::Value &m)
{
    readTeam(d, m);
    d.t.clear();
    d.c = QStringLiteral("您加入") + kQuote + d.vtn + QStringLiteral("虚拟团队") + kQuote +
          QStringLiteral("的申请已经被管理员拒绝");
}

void readUnsupported(Content &d, const Json::Value &m)
{
    readTeamAndName(d, m);
    d.t.clear();
    d.c = QCoreApplication::translate("QObject", "unsupportedMessage");
}

// The kinds of a JSON content, in the order "tp" is compared with them. A
// new kind is one row here and its reader above. Team notices (and the
// unsupported kind) end with fd cleared.
struct ContentKind
{
    const char *tp;
    void (*read)(Content &, const Json::Value &);
    bool teamNotice;
};

const ContentKind kContentKinds[] = {
    {"1", readPlainText, false},
    {"2", readLinkCard, false},
    {"3", readFile, false},
    {"5", readRequestLink, false},
    {"7", readTextWithImages, false},
    {"11", readReference, false},
    {"20", readTeamApplyOrInvite, true},
    {"21", readTeamRejectedByAdmin, true},
    {"22", readTeamCreationRejected, true},
    {"23", readTeamApproved, true},
    {"24", readTeamInvitation, true},
    {"25", readInvitationRejected, true},
    {"26", readRemovedFromTeam, true},
    {"27", readMemberLeft, true},
    {"28", readTeamDissolved, true},
    {"29", readAddedToTeam, true},
    {"30", readInvitationAccepted, true},
    {"31", readOwnershipTransferred, true},
    {"32", readMadeAdmin, true},
    {"33", readAdminRevoked, true},
    {"34", readJoinApplication, true},
    {"35", readJoinedByQrCode, true},
    {"36", readJoinApproved, true},
    {"37", readJoinRejected, true},
};

const ContentKind kUnsupportedKind = {"", readUnsupported, true};

const ContentKind &findContentKind(const QString &tp)
{
    for (const ContentKind &kind : kContentKinds) {
        if (tp == QLatin1String(kind.tp))
            return kind;
    }
    return kUnsupportedKind;
}

} // namespace

void MessageContentData::parseMessageContent(const QString &text)
{
    if (text.startsWith(QLatin1Char('{')))
        parseJsonContent(text);
    else
        parseServiceCardXml(text);
}

void MessageContentData::parseJsonContent(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root)) {
        tp = QStringLiteral("1");
        c = text;
        return;
    }
    const Json::Value &kind = SafeJson::member(root, "tp");
    if (kind.isInt())
        tp = QString::number(SafeJson::asInt(kind));
    else if (kind.isString())
        tp = SafeJson::asText(kind);
    const Json::Value &atText = SafeJson::member(root, "at");
    if (atText.isString())
        at = SafeJson::asText(atText);

    const ContentKind &row = findContentKind(tp);
    row.read(*this, root);
    if (row.teamNotice)
        fd = false;
}
