/*
 * Reads service numbers from JSON: their own fields, a menu tree and one channel with its work
 * groups. The menu comes in through fromJson(), setMenuListJson() or parseMenuTreeJson(), which
 * all end in two helpers that call each other, one for a list of entries and one for a single
 * entry. A service number keeps the menu's JSON text beside the parsed nodes. Its code is read
 * first, and the later warnings about menu text and channel name it.
 */
#include "records/CServiceNumData.h"

#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "records/RecordImagePaths.h"

namespace {

// Menu levels read below a service number; deeper entries are left out.
constexpr int kMaxMenuDepth = 32;

void readMenuNode(ServiceMenuData &node, const Json::Value &object, int depth);

// Appends one node per element of the array, leaving out nameless ones.
void appendMenuNodes(QList<ServiceMenuData> &list, const Json::Value &array, int depth)
{
    const Json::Value &elements = SafeJson::asArray(array);
    // Tested before the depth, so the warning appears only when entries are really lost.
    if (elements.empty())
        return;
    // The outermost entries have depth 1, so levels 1 to 32 are read and a call with 33 stops.
    if (depth > kMaxMenuDepth) {
        LOG_WARN << "CServiceNumData: menu nested deeper than " << kMaxMenuDepth << " levels, the rest is left out";
        return;
    }
    for (const Json::Value &element : elements) {
        ServiceMenuData child;
        readMenuNode(child, element, depth);
        // The entry is read with its children first, so a nameless one takes its whole submenu
        // with it.
        if (!child.name.isEmpty())
            list.append(child);
    }
}

void readMenuNode(ServiceMenuData &node, const Json::Value &object, int depth)
{
    node.name = SafeJson::getText(object, "name");
    node.leaf = SafeJson::getBool(object, "leaf");
    // A leaf's "child" is ignored even if it is filled.
    if (!node.leaf)
        appendMenuNodes(node.children, SafeJson::member(object, "child"), depth + 1);
    node.type = SafeJson::getInt(object, "type");
    node.value = SafeJson::getText(object, "value");
    node.pcLink = SafeJson::getText(object, "pcLink");
    node.moLink = SafeJson::getText(object, "moLink");
}

} // namespace

CSChannelData::CSChannelData() = default;
CSChannelData::CSChannelData(const CSChannelData &other) = default;
CSChannelData &CSChannelData::operator=(const CSChannelData &other) = default;
CSChannelData &CSChannelData::operator=(CSChannelData &&other) noexcept = default;
CSChannelData::~CSChannelData() = default;

CServiceNumData::CServiceNumData()
    : version(QStringLiteral("-1"))
{
}

CServiceNumData::CServiceNumData(const CServiceNumData &other) = default;
CServiceNumData &CServiceNumData::operator=(const CServiceNumData &other) = default;
CServiceNumData::~CServiceNumData() = default;

bool CServiceNumData::fromJson(const Json::Value &object)
{
    // Checked before anything is assigned, so a failed call leaves the record as it was.
    if (!object.isObject()) {
        LOG_WARN << "CServiceNumData::fromJson() the service number is not a JSON object";
        return false;
    }
    code = SafeJson::getText(object, "iServiceCode");
    name = SafeJson::getText(object, "name");
    namePY = CChCharacterToPP::instance()->getPinyinInitials(name, false);
    description = SafeJson::getText(object, "description");
    setIcon(SafeJson::getText(object, "icon"));
    subType = SafeJson::getInt(object, "subType");
    isSub = SafeJson::getBool(object, "isSub");
    isInteractive = SafeJson::getBool(object, "isInteractive");
    subject = SafeJson::getText(object, "subject");
    contactWay = SafeJson::getText(object, "contactWay");
    fold = SafeJson::getBool(object, "fold");
    const Json::Value &menuJson = SafeJson::member(object, "menuList");
    appendMenuNodes(menuList, menuJson, 1);
    status = SafeJson::getInt(object, "status");
    version = SafeJson::getText(object, "version");
    openWatermark = SafeJson::getBool(object, "openWatermark");
    companyCode = SafeJson::getText(object, "companyCode");
    // The text holds the whole menu, including nameless or too deeply nested entries that menuList
    // leaves out.
    menu = SafeJson::writeStyled(menuJson);
    const Json::Value &channelJson = SafeJson::member(object, "channel");
    // Without a channel in the JSON, the one already held is kept.
    if (!channelJson.isNull())
        parseChannelJson(*this, channelJson);
    return true;
}

void CServiceNumData::setMenuListJson(const QString &text)
{
    Json::Value root;
    QString error;
    // Text that cannot be parsed changes neither menu nor menuList.
    if (!SafeJson::parse(text, root, &error)) {
        LOG_WARN << "CServiceNumData::setMenuListJson() menu text is not JSON: " << error << " code=" << code;
        return;
    }
    // Kept exactly as given, while fromJson() stores a newly formatted text.
    menu = text;
    appendMenuNodes(menuList, root, 1);
}

void CServiceNumData::setIcon(const QString &icon)
{
    const QString serverPortrait = QString::fromLatin1(RecordImagePaths::kServerPortrait);
    this->icon = icon;
    // Only a named icon other than the server portrait gets its path from getHeadImagePath(); an
    // empty name falls back to the server portrait.
    if (!icon.isEmpty() && icon != serverPortrait)
        headImagePath = CommonFun::getHeadImagePath(icon);
    else
        headImagePath = serverPortrait;
}

DBServiceData::DBServiceData()
    : version(QStringLiteral("-1"))
{
}

DBServiceData::DBServiceData(const DBServiceData &other) = default;
DBServiceData &DBServiceData::operator=(const DBServiceData &other) = default;
DBServiceData::~DBServiceData() = default;

void parseChannelJson(CServiceNumData &service, const Json::Value &object)
{
    if (!object.isObject()) {
        LOG_WARN << "parseChannelJson() the channel is not a JSON object, code=" << service.code;
        return;
    }
    // Filled apart and assigned whole at the end, so a rejected object leaves the service's
    // channel alone and an accepted one replaces it with all its work groups.
    CSChannelData channel;
    channel.channelId = SafeJson::getText(object, "id");
    channel.name = SafeJson::getText(object, "name");
    channel.namePY = CChCharacterToPP::instance()->getPinyinInitials(channel.name, false);
    channel.welcome = SafeJson::getText(object, "welcome");
    channel.photoName = SafeJson::getText(object, "photoName");
    channel.isLoaded = true;
    channel.version = SafeJson::getInt64(object, "version");
    channel.agentCloseSession = SafeJson::getBool(object, "agentCloseSession");
    channel.agentOpenSession = SafeJson::getBool(object, "agentOpenSession");
    channel.agentForm = SafeJson::getBool(object, "agentForm");
    channel.enableRobot = SafeJson::getBool(object, "enableRobot");
    channel.robotNickName = SafeJson::getText(object, "robotNickName");
    channel.robotIcon = SafeJson::getText(object, "robotIcon");
    for (const Json::Value &element : SafeJson::getArray(object, "workgroupList")) {
        if (!element.isObject()) {
            LOG_WARN << "parseChannelJson() a work group is not a JSON object, channelId=" << channel.channelId;
            // One malformed work group is skipped; those after it are still read.
            continue;
        }
        CSWorkGroupData group;
        group.workgroupId = SafeJson::getText(element, "id");
        group.workgroupName = SafeJson::getText(element, "name");
        group.welcome = SafeJson::getText(element, "welcome");
        // Neither this id nor the status is read from the element: the id comes from the channel
        // read above, and each group starts with status -2.
        group.channelId = channel.channelId;
        group.status = -2;
        channel.workgroupList.append(group);
    }
    service.channel = channel;
}

void parseMenuTreeJson(ServiceMenuData &node, const Json::Value &object)
{
    // Bypasses the filter for nameless entries, so this node is filled even without a name; its
    // children start at depth 2.
    readMenuNode(node, object, 1);
}
