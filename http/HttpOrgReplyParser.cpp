/*
 * Turns the replies to the organisation and search requests into the records that HttpOrgFun
 * emits. The two tree requests are read from the raw reply text through OrgTreeTextReader: the
 * envelope first, by readTreeEnvelope while the request is judged, then the elements from the same
 * bytes. The fuzzy search and the batch presence get an already parsed Json root and walk it
 * member by member. Both of those share the word tests for presence and devices, though their
 * replies put the device class in different members. Nothing is kept between calls; results go
 * into return values and out parameters.
 */
#include "http/HttpOrgReplyParser.h"

#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "http/OrgTreeTextReader.h"

#include <string_view>

namespace {

// Hands back a reference, not a copy, so what it returns is for use while the parsed root is
// alive.
const Json::Value &at(const Json::Value &object, const char *key)
{
    return SafeJson::member(object, key);
}

QString text(const Json::Value &object, const char *key)
{
    return SafeJson::asText(at(object, key));
}

QString initials(const QString &name)
{
    return CChCharacterToPP::getPinyinInitials(name);
}

// The bytes of a text value; empty for any other value, which matches none of
// the presence words either way.
std::string_view rawText(const Json::Value &value)
{
    const char *begin = nullptr;
    const char *end = nullptr;
    // The view points into the value's own buffer, so it must not outlive the value. JsonCpp gives
    // both ends of the text, so the length does not depend on a terminating zero.
    if (value.type() != Json::stringValue || !value.getString(&begin, &end))
        return std::string_view();
    return std::string_view(begin, size_t(end - begin));
}

// A search user's "presenceList" ("available", "show", "platform", "resource"):
// an unavailable entry clears the show state and the device shown so far.
void readSearchPresence(const Json::Value &presence, SearchUserData &user)
{
    // The entries are folded into three running values, and within each class a later entry
    // replaces an earlier one. presenceShow stays 0 when there is no available entry, or only web,
    // phone or pad ones.
    int show = 0;
    int mobile = 0;
    int pad = 0;
    user.presenceShow = 0;
    user.mobileDevice = 0;
    const int entries = SafeJson::arraySize(presence);
    for (int i = 0; i < entries; ++i) {
        const Json::Value &entry = SafeJson::element(presence, i);
        if (text(entry, "available") != QLatin1String("true")) {
            show = 0;
            user.presenceShow = 0;
            user.mobileDevice = 0;
            continue;
        }
        const std::string_view resource = rawText(at(entry, "resource"));
        // Skipped before the fields are written, so a web session neither changes nor clears what
        // earlier entries gave.
        if (HttpOrgReplyParser::isWord(resource, "web", false))
            continue;
        if (HttpOrgReplyParser::isPhone(resource, false))
            mobile = HttpOrgReplyParser::deviceKind(rawText(at(entry, "platform")), false);
        else if (HttpOrgReplyParser::isPad(resource, false))
            pad = HttpOrgReplyParser::deviceKind(rawText(at(entry, "platform")), false);
        else
            show = HttpOrgReplyParser::showCode(rawText(at(entry, "show")), false);
        user.presenceShow = show;
        // A phone goes before a pad, and the pad counts only while the phone's system is unknown.
        // Phone "android" and pad "ios" give 1; a phone with another system text (0) and pad "ios"
        // give 2; neither known gives 0.
        user.mobileDevice = mobile == 1 || mobile == 2 ? mobile : (pad == 1 || pad == 2 ? pad : 0);
    }
}

// Builds one user of the search result. Several fields are derived from ones filled just above
// them, so the order of the assignments matters.
SearchUserData searchUser(const Json::Value &item, const QString &myCompanyCode)
{
    SearchUserData user;
    user.companyCode = text(item, "companyCode");
    user.userId = text(item, "userId");
    user.employeeCode = text(item, "employeeCode");
    user.contactId = user.employeeCode;
    // accountId falls back to the employee code when the reply has no user id, while contactId is
    // the employee code in either case.
    user.accountId = user.userId.isEmpty() ? user.employeeCode : user.userId;
    user.photoName = text(item, "photoName");
    user.nickName = text(item, "nickName");
    // A user without a nickname is shown by the employee code; this needs contactId to be set
    // already.
    if (user.nickName.isEmpty())
        user.nickName = user.contactId;
    user.spelling = text(item, "spelling");
    user.duty = text(item, "duty");
    // Without a signed-on company nobody counts as a colleague.
    const bool ownCompany = !myCompanyCode.isEmpty() && user.companyCode == myCompanyCode;
    // A colleague is labelled with the organisation, a user of another company with the company
    // name. Both go into orgName, so that field is not always an organisation.
    user.orgName = text(item, ownCompany ? "orgName" : "companyName");
    user.mobile = text(item, "mobile");
    user.otherPhone = text(item, "otherPhone");
    user.email = text(item, "email");
    user.orgId = text(item, "orgId");
    user.leaderId = text(item, "leaderId");
    user.leaderName = text(item, "leaderName");
    user.labelObjectId = text(item, "labelObjectId");
    user.honorLevel = SafeJson::asInt(at(item, "honorLevel"));
    user.isSearchResult = true;
    user.setHeadImagePath(user.photoName);
    readSearchPresence(at(item, "presenceList"), user);
    return user;
}

// OrgElement also stands for employees in the tree lists, hence the explicit isEmployee; the
// search delivers people separately, as SearchUserData.
OrgElement searchOrganisation(const Json::Value &item)
{
    OrgElement element;
    element.id = text(item, "orgId");
    element.name = text(item, "orgName");
    element.parentId = text(item, "parentOrgId");
    element.spelling = CChCharacterToPP::getPinyinInitials(element.name, true);
    element.fullName = text(item, "fullName");
    element.isEmployee = false;
    return element;
}

} // namespace

// Reads the text of a single tree node into list and passes on the reader's verdict.
bool HttpOrgReplyParser::parseOrgTree(const QByteArray &node, OrgElementList &list)
{
    return OrgTreeTextReader::read(node, OrgTreeTextReader::Shape::Node, list);
}

// Returns only the list, without the reader's verdict: HttpOrgFun::searchOrg calls this once the
// request has succeeded and emits the list even when it is empty.
OrgElementList HttpOrgReplyParser::parseSearchOrg(const QByteArray &reply)
{
    OrgElementList list;
    OrgTreeTextReader::read(reply, OrgTreeTextReader::Shape::Level, list);
    return list;
}

bool HttpOrgReplyParser::parseLocateOrg(const QByteArray &reply, OrgElementList &list)
{
    bool located = false;
    // The read has to stand left of the && because it is what sets located. A reply that reads
    // well but locates nothing is therefore false too, and HttpOrgFun::locateOrg then emits
    // signal_locateOrgFail and drops the list.
    return OrgTreeTextReader::read(reply, OrgTreeTextReader::Shape::Locate, list, &located) && located;
}

// Installed as the envelope parser of the searchOrg and locateOrg rows, so it runs before either
// parse method sees the reply.
bool HttpOrgReplyParser::readTreeEnvelope(const QByteArray &reply, Json::Value &root)
{
    return OrgTreeTextReader::readEnvelope(reply, root);
}

// Equal to a lower-case ASCII word; with fold, once folded to lower case (no
// other character folds into one of these words).
bool HttpOrgReplyParser::isWord(std::string_view text, std::string_view word, bool fold)
{
    // Equal lengths are also what keeps word[i] in range in the loop below.
    if (text.size() != word.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only text is folded, so word must be given in lower case: with fold "Android" matches
        // "android", without it it does not.
        const char c = fold && text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != word[i])
            return false;
    }
    return true;
}

// Operating-system texts: "android" 1, "ios" 2, anything else 0.
int HttpOrgReplyParser::deviceKind(std::string_view os, bool fold)
{
    return isWord(os, "android", fold) ? 1 : (isWord(os, "ios", fold) ? 2 : 0);
}

// Presence "show" texts: "away" 2, "xa" 3, "dnd" 4, "chat" 5, anything else 1.
int HttpOrgReplyParser::showCode(std::string_view show, bool fold)
{
    if (isWord(show, "away", fold))
        return 2;
    if (isWord(show, "xa", fold))
        return 3;
    if (isWord(show, "dnd", fold))
        return 4;
    if (isWord(show, "chat", fold))
        return 5;
    // An empty or missing show text ends here as well, so an available entry never yields 0, which
    // readSearchPresence uses for no state.
    return 1;
}

bool HttpOrgReplyParser::isPhone(std::string_view kind, bool fold)
{
    // Whole words are compared, so "padvirtual" is no phone and the order of the isPhone and isPad
    // tests does not matter.
    return isWord(kind, "mobile", fold) || isWord(kind, "virtual", fold);
}

bool HttpOrgReplyParser::isPad(std::string_view kind, bool fold)
{
    return isWord(kind, "pad", fold) || isWord(kind, "padvirtual", fold);
}

// Reads users, organisations and room independently of each other. myCompanyCode only decides the
// label of each user, and userFolder only where the room's image is looked for.
HttpOrgReplyParser::SearchResult HttpOrgReplyParser::parseFuzzySearch(const Json::Value &root,
                                                                      const QString &myCompanyCode,
                                                                      const QString &userFolder)
{
    SearchResult result;
    const Json::Value &data = at(root, "data");
    // Taken as the server sent it, not counted from the lists below, so it need not equal their
    // sizes.
    result.count = SafeJson::asInt(at(data, "count"));

    const Json::Value &users = at(data, "userList");
    const int userCount = SafeJson::arraySize(users);
    for (int i = 0; i < userCount; ++i)
        result.users.append(searchUser(SafeJson::element(users, i), myCompanyCode));

    const Json::Value &orgs = at(data, "orgList");
    const int orgCount = SafeJson::arraySize(orgs);
    for (int i = 0; i < orgCount; ++i)
        result.orgs.append(searchOrganisation(SafeJson::element(orgs, i)));

    const Json::Value &room = at(data, "room");
    // Without a room object result.room stays as constructed, the default room that
    // signal_searchFinished announces.
    if (room.isObject())
        readRoom(room, result.room, userFolder);
    return result;
}

void HttpOrgReplyParser::readRoom(const Json::Value &value, MucData &room, const QString &userFolder)
{
    room.roomJid = text(value, "roomId");
    room.roomName = text(value, "subject");
    // Derived from the name just read, as roomRemarksPY is from the remarks; keep each behind its
    // source.
    room.namePY = initials(room.roomName);
    room.roomRemarks = text(value, "notes");
    room.roomRemarksPY = initials(room.roomRemarks);
    room.createTime = text(value, "createDate");
    // The names cross over here: the reply's "owner" fills managerJid and its "creator" fills
    // ownerJid.
    room.managerJid = text(value, "owner");
    room.ownerJid = text(value, "creator");
    room.memberCount = QString::number(SafeJson::asInt(at(value, "userCount")));
    room.maxUsers = SafeJson::asInt(at(value, "maxUsers"));
    room.noticeId = text(value, "noticeId");
    room.isChatDisable = SafeJson::asBool(at(value, "chatDisable"));
    // The list is appended to, so a room passed in already filled would otherwise keep its former
    // entries.
    room.subOwners.clear();
    const Json::Value &subOwners = at(value, "subOwner");
    const int subOwnerCount = SafeJson::arraySize(subOwners);
    for (int i = 0; i < subOwnerCount; ++i)
        room.subOwners.append(SafeJson::asText(SafeJson::element(subOwners, i)));
    room.roomnumber = text(value, "roomNo");
    room.isnumsearchable = SafeJson::asBool(at(value, "roomNoEnable"));

    const QString image = text(value, "img");
    if (!image.isEmpty()) {
        // Only a bare file name of the room's image folder; anything else keeps the default image.
        const QString folder = userFolder.isEmpty() ? QString() : userFolder + QStringLiteral("/designHeadImage");
        // The name must come back from safeLeafName unchanged: one it would alter is refused, not
        // repaired. With user folder "U", an accepted "a.png" is joined under "U/designHeadImage".
        // An empty user folder gives an empty path, and so a refusal too.
        const QString path = !folder.isEmpty() && CommonFun::safeLeafName(image) == image
            ? CommonFun::joinUnderFolder(folder, image)
            : QString();
        if (path.isEmpty())
            LOG_WARN << "HttpOrgReplyParser::readRoom() roomId=" << room.roomJid
                     << " image name refused, the default head image stays";
        else
            room.setHeadImage(path);
    }
    room.isOpenBarCode = SafeJson::asBool(at(value, "qrEnable"));
    room.isOpenJoinValidate = SafeJson::asBool(at(value, "validate"));
    room.isAutoRelease = SafeJson::asBool(at(value, "autoDismissed"));
    room.isOpenWaterMark = SafeJson::asBool(at(value, "openWatermark"));
    room.isInnerMuc = SafeJson::asBool(at(value, "isInnerGroup"));
    room.companyCode = text(value, "companyCode");
    room.isOwnerAtAll = SafeJson::asBool(at(value, "atAllDisable"));
    // Either flag ends the room; isAutoRelease must have been read before this line.
    room.isExist = !(room.isAutoRelease || SafeJson::asBool(at(value, "dismissed")));
    const int type = SafeJson::asInt(at(value, "roomType"));
    // The range check comes before the cast, so a type such as 7 becomes ClassifyDefault instead
    // of an enum value without a name.
    room.classify = type >= 0 && type <= 2 ? MucData::MucClassify(type) : MucData::ClassifyDefault;
    room.isMember = SafeJson::asBool(at(value, "isMember"));
    room.openGroupCard = SafeJson::asBool(at(value, "openGroupCard"));
}

// Keeps phone, pad and the remaining clients in separate fields, where the search folds both
// devices into one. Entries that are not available are skipped and clear nothing. An available
// "mobile" entry on "ios" followed by a desktop one showing "dnd" gives pcState 2 and show 4.
QMap<QString, PresenceData> HttpOrgReplyParser::parseBatchPresence(const Json::Value &root)
{
    QMap<QString, PresenceData> map;
    const Json::Value &items = at(root, "data");
    const int count = SafeJson::arraySize(items);
    for (int i = 0; i < count; ++i) {
        const Json::Value &item = SafeJson::element(items, i);
        PresenceData record;
        const Json::Value &presence = at(item, "presenceList");
        const int entries = SafeJson::arraySize(presence);
        for (int k = 0; k < entries; ++k) {
            const Json::Value &entry = SafeJson::element(presence, k);
            if (text(entry, "available") != QLatin1String("true"))
                continue;
            const std::string_view platform = rawText(at(entry, "platform"));
            if (isWord(platform, "web", false))
                continue;
            // Here the device class comes in "platform" and the system in "resource".
            if (isPhone(platform, false))
                record.pcState = deviceKind(rawText(at(entry, "resource")), false);
            else if (isPad(platform, false))
                record.pcState2 = deviceKind(rawText(at(entry, "resource")), false);
            else
                record.show = showCode(rawText(at(entry, "show")), false);
        }
        // A user without any available entry is still inserted, with a default record. If a user
        // id occurs twice, the later item replaces the earlier one.
        map.insert(text(item, "userId"), record);
    }
    return map;
}
