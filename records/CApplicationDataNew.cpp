/*
 * Fills a tree of work bench records from JSON by two separate recursive readers. The groups
 * reader takes a variant that decides which fields count; the desk reader takes a mode that
 * decides the shape of the input, the parent field and the handling of marks. Where they recurse,
 * both hand mapKnown to a fresh child, parse it one depth further down, add position or parent
 * data where needed and only then copy it into listChildren. Marks rise from child to parent in
 * certain modes. The collectors at the end flatten the finished tree without the record they are
 * called on.
 */
#include "records/CApplicationDataNew.h"

#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "records/ApplicationJson.h"

CApplicationDataNew::CApplicationDataNew() = default;
CApplicationDataNew::CApplicationDataNew(const CApplicationDataNew &other) = default;
CApplicationDataNew &CApplicationDataNew::operator=(const CApplicationDataNew &other) = default;
CApplicationDataNew::~CApplicationDataNew() = default;

BrowserHistoryData::BrowserHistoryData() = default;
BrowserHistoryData::~BrowserHistoryData() = default;

void CApplicationDataNew::parseApplicationGroupsFull(QString prefix, const Json::Value &node, int mode)
{
    parseGroups(GroupsVariant::Full, prefix, node, mode, 0);
}

void CApplicationDataNew::parseApplicationGroupsShort(QString prefix, const Json::Value &node, int mode)
{
    parseGroups(GroupsVariant::Short, prefix, node, mode, 0);
}

void CApplicationDataNew::parseApplicationGroupsNoCount(QString prefix, const Json::Value &node, int mode)
{
    parseGroups(GroupsVariant::NoCount, prefix, node, mode, 0);
}

void CApplicationDataNew::parseGroups(GroupsVariant variant, const QString &prefix, const Json::Value &node, int mode,
                                      int depth)
{
    const QString groupId = SafeJson::getText(node, "groupId");
    const QString appCode = SafeJson::getText(node, "appCode");
    const QString name = SafeJson::getText(node, "name");
    bDefaultNavigator = SafeJson::getBool(node, "defaultNavigator");
    bGlobal = SafeJson::getBool(node, "global");
    const QString sortPrefix = prefix + (bGlobal ? QStringLiteral("1") : QStringLiteral("2"));

    const Json::Value &groupTypeValue = SafeJson::member(node, "groupType");
    // In Short and NoCount a null groupType makes the node an application even without an appCode;
    // Full goes by the converted number. In all three, -1 or a filled appCode means application,
    // so groupType 0 with an empty appCode is a group.
    const bool nullCountsAsApplication = variant != GroupsVariant::Full;
    const bool isGroup = !(nullCountsAsApplication && groupTypeValue.isNull())
                         && SafeJson::asInt(groupTypeValue) != -1 && appCode.isEmpty();
    // Full reads both level and count, Short only the count, NoCount only the level; what is not
    // read keeps its earlier value.
    const bool readsLevel = variant != GroupsVariant::Short;
    const bool readsChildCount = variant != GroupsVariant::NoCount;

    if (isGroup) {
        setIcon(SafeJson::getText(node, "icon"));
        strCode = groupId;
        strSortKey = sortPrefix + CommonFun::zeroPad(SafeJson::getInt(node, "pcSort"));
        strName = name;
        nGroupType = 1;
        bShowName = SafeJson::getBool(node, "showName");
        bImmutable = SafeJson::getBool(node, "immutable");
        bIsAdd = SafeJson::getBool(node, "isAdd");
        if (readsLevel)
            nLevel = SafeJson::getInt(node, "pclevel");
        const Json::Value &children = SafeJson::getArray(node, "child");
        if (readsChildCount) {
            // A "count" in the node wins over the array's size: 12 with three listed children
            // stores 12. It is stored before the depth check, so a group whose children are left
            // out still has it.
            const int count = SafeJson::hasMember(node, "count") ? SafeJson::getInt(node, "count")
                                                                  : SafeJson::arraySize(children);
            nChildCount = static_cast<quint16>(count);
        }
        if (!children.empty() && depth >= kMaxDepth) {
            LOG_WARN << "CApplicationDataNew: groups nested deeper than " << kMaxDepth
                     << " levels, children of groupId=" << groupId << " left out";
            return;
        }
        for (const Json::Value &element : children) {
            CApplicationDataNew child;
            child.mapKnown = mapKnown;
            // The group's own key is the prefix for its children, so strSortKey has to be set
            // before this loop.
            child.parseGroups(variant, strSortKey, element, mode, depth + 1);
            child.strParentGroupId = groupId;
            // Only mode 3 runs the remind rule; in the other modes the group's mark is cleared.
            if (mode == 3) {
                // After the first new child this branch is taken for all later ones, so bTip can
                // be raised but no longer lowered. A tip without a new version only restores the
                // mark of the group's known record.
                if (child.bNewVersion || bNewVersion) {
                    bNewVersion = true;
                    bTip = child.bTip || bTip;
                } else if (child.bTip) {
                    const auto known = mapKnown.constFind(strCode);
                    if (known != mapKnown.constEnd())
                        bTip = known->bTip;
                }
            } else {
                bTip = false;
            }
            listChildren.append(child);
        }
        return;
    }

    strCode = appCode;
    if (variant != GroupsVariant::Short) {
        strName = name;
        strMenuName = SafeJson::getText(node, "menuName");
    }
    strDescription = SafeJson::getText(node, "description");
    setIcon(SafeJson::getText(node, "icon"));
    strPcUrl = SafeJson::getText(node, "pcUrl");
    nRemindVersion = SafeJson::getInt(node, "remindVersion");
    strSubject = SafeJson::getText(node, "subject");
    strContactWay = SafeJson::getText(node, "contactWay");
    bIsAdd = SafeJson::getBool(node, "isAdd");
    updateRemindState(strCode, mode);
    nSubType = SafeJson::getInt(node, "subType");
    strSortKey = sortPrefix + CommonFun::zeroPad(SafeJson::getInt(node, "pcSort"));
    nGroupType = 2;
    bBindService = SafeJson::getText(node, "bindService") == QLatin1String("true");
}

void CApplicationDataNew::parseDeskNode(qint16 level, QString parentCode, const Json::Value &node, int mode)
{
    parseDesk(level, parentCode, node, mode, 0);
}

void CApplicationDataNew::parseDesk(int level, const QString &parentCode, const Json::Value &node, int mode, int depth)
{
    // Mode 0 is a flat read: type, children, level and parent are ignored, and a fresh record
    // keeps nGroupType 2.
    if (mode == 0) {
        strCode = SafeJson::getText(node, "appCode");
        strPcUrl = SafeJson::getText(node, "pcUrl");
        strName = SafeJson::getText(node, "name");
        setIcon(SafeJson::getText(node, "icon"));
        bDefaultNavigator = SafeJson::getBool(node, "defaultNavigator");
        return;
    }

    const QString name = SafeJson::getText(node, "name");
    const QString type = SafeJson::getText(node, "type");
    strName = name;
    setIcon(SafeJson::getText(node, "icon"));
    nLevel = level;
    bDefaultNavigator = SafeJson::getBool(node, "defaultNavigator");
    bFrequentlyUsed = mode == 1;
    const bool listMode = mode == 1 || mode == 2 || mode == 5;

    if (type == QLatin1String("1")) {
        nGroupType = 1;
        strCode = SafeJson::getText(node, "id");
        // A node without a parent code counts as its own parent: id g7 under an empty code gets
        // g7.
        const QString pid = parentCode.isEmpty() ? strCode : parentCode;
        // The mode picks the field for the parent code: 1 and 2 have one each, 5 shares that of 2,
        // and the rest use strParentGroupId.
        if (mode == 4) {
            bIsAdded = SafeJson::getBool(node, "isAdded");
            strParentGroupId = pid;
        } else if (mode == 1) {
            strListParentCode1 = pid;
        } else if (mode == 2 || mode == 5) {
            strListParentCode2 = pid;
        } else {
            strParentGroupId = pid;
        }
        // The mark starts cleared in the list modes so that it ends up showing just whether a
        // direct child is marked.
        if (listMode) {
            bRemind = true;
            bTip = false;
        }

        const Json::Value &childValue = SafeJson::member(node, "child");
        // Mode 5 carries one child object where the other modes carry an array, so each is tested
        // by its own shape.
        const bool hasChildren = mode == 5 ? childValue.isObject() : SafeJson::arraySize(childValue) > 0;
        if (hasChildren && depth >= kMaxDepth) {
            LOG_WARN << "CApplicationDataNew::parseDeskNode() desk list nested deeper than " << kMaxDepth
                     << " levels, children of id=" << strCode << " left out";
            return;
        }
        if (mode == 5) {
            if (childValue.isObject()) {
                CApplicationDataNew child;
                child.mapKnown = mapKnown;
                child.parseDesk(level + 1, strCode, childValue, mode, depth + 1);
                if (child.bTip)
                    bTip = true;
                listChildren.append(child);
            }
            return;
        }
        const Json::Value &children = SafeJson::asArray(childValue);
        for (int i = 0; i < SafeJson::arraySize(children); ++i) {
            CApplicationDataNew child;
            child.mapKnown = mapKnown;
            // Siblings share one level, one below their group.
            child.parseDesk(level + 1, strCode, SafeJson::element(children, i), mode, depth + 1);
            // parseDesk() does not set the node's own position, so the caller records the array
            // index here; modes 1 and 2 have their own index fields, the others use nListIndex.
            if (mode == 2)
                child.nListIndex2 = i;
            else if (mode == 1)
                child.nListIndex1 = i;
            else
                child.nListIndex = i;
            if (listMode && child.bTip)
                bTip = true;
            listChildren.append(child);
        }
        return;
    }

    if (type == QLatin1String("2")) {
        nGroupType = 0;
        // Must be set before readFolderItems(), which copies it into the items. A folder gets no
        // code or parent code of its own.
        strFolderName = name;
        if (mode == 4)
            bIsAdded = SafeJson::getBool(node, "isAdded");
        readFolderItems(level, parentCode, node, mode, depth);
        return;
    }

    nGroupType = 2;
    strCode = SafeJson::getText(node, "appCode");
    const QString pid = parentCode.isEmpty() ? strCode : parentCode;
    if (mode == 2 || mode == 5) {
        strListParentCode2 = pid;
    } else if (mode == 1) {
        strListParentCode1 = pid;
    } else if (mode == 6) {
        bRecommend = SafeJson::getBool(node, "recommend");
        strParentGroupId = pid;
    } else {
        strParentGroupId = pid;
    }
    strDescription = SafeJson::getText(node, "description");
    strPcUrl = SafeJson::getText(node, "pcUrl");
    // Replaces the value set above from the mode alone: mode 1 forces it on, the other modes take
    // it from the JSON.
    bFrequentlyUsed = mode == 1 || SafeJson::getBool(node, "frequentlyUsed");
    bRemind = SafeJson::getBool(node, "remind");
    strVersion = SafeJson::getText(node, "version");
    if (!bRemind) {
        bTip = false;
    } else {
        // An unknown code leaves bTip as it was. A known record without a version clears it, an
        // existing mark is kept, and only an unmarked record has its version compared with the new
        // one, which is why strVersion is read first.
        const auto known = mapKnown.constFind(strCode);
        if (known != mapKnown.constEnd()) {
            if (known->strVersion.isEmpty())
                bTip = false;
            else if (known->bTip)
                bTip = true;
            else
                bTip = ApplicationJson::versionBefore(known->strVersion, strVersion);
        }
    }
    if (mode == 4)
        bIsAdded = SafeJson::getBool(node, "isAdded");
}

void CApplicationDataNew::readFolderItems(int level, const QString &parentCode, const Json::Value &node, int mode,
                                          int depth)
{
    // Content comes in three shapes: one object in mode 5, an array of full nodes in mode 4, and
    // an array of plain application entries otherwise.
    const Json::Value &content = SafeJson::member(node, "content");
    if (mode == 5) {
        if (!content.isObject())
            return;
        if (depth >= kMaxDepth) {
            LOG_WARN << "CApplicationDataNew::parseDeskNode() desk list nested deeper than " << kMaxDepth
                     << " levels, folder content left out";
            return;
        }
        CApplicationDataNew child;
        child.mapKnown = mapKnown;
        // The empty parent code, used in mode 4 as well, makes a group or application in the
        // folder its own parent.
        child.parseDesk(level + 1, QString(), content, mode, depth + 1);
        if (child.bTip)
            bTip = true;
        listChildren.append(child);
        return;
    }

    const int count = SafeJson::arraySize(content);
    if (mode == 4) {
        if (count > 0 && depth >= kMaxDepth) {
            LOG_WARN << "CApplicationDataNew::parseDeskNode() desk list nested deeper than " << kMaxDepth
                     << " levels, folder content left out";
            return;
        }
        for (int i = 0; i < count; ++i) {
            CApplicationDataNew child;
            child.mapKnown = mapKnown;
            child.parseDesk(level + 1, QString(), SafeJson::element(content, i), mode, depth + 1);
            child.nListIndex = i;
            child.bInFolder = true;
            // Written after the parse, so a folder inside this one ends up with the outer folder's
            // name here, while its own items have already copied the inner name.
            child.strFolderName = strFolderName;
            child.nFolderIndex = i;
            listChildren.append(child);
        }
        return;
    }

    for (int i = 0; i < count; ++i) {
        const Json::Value &element = SafeJson::element(content, i);
        CApplicationDataNew item;
        item.nGroupType = 2;
        item.strCode = SafeJson::getText(element, "appCode");
        item.strName = SafeJson::getText(element, "name");
        item.setIcon(SafeJson::getText(element, "icon"));
        item.strPcUrl = SafeJson::getText(element, "pcUrl");
        item.bDefaultNavigator = SafeJson::getBool(element, "defaultNavigator");
        // The code handed in is that of the folder's parent, so an item hangs under that group and
        // not under the folder.
        const QString pid = parentCode.isEmpty() ? item.strCode : parentCode;
        if (mode == 2) {
            item.strListParentCode2 = pid;
            item.bFrequentlyUsed = false;
        } else if (mode == 1) {
            item.strListParentCode1 = pid;
            item.bFrequentlyUsed = true;
        } else {
            item.strParentGroupId = pid;
            item.bFrequentlyUsed = false;
        }
        const auto known = mapKnown.constFind(item.strCode);
        // What is known of the item wins over the content entry; parent code, bDefaultNavigator
        // and bFrequentlyUsed stay as set above. Without a known record the item keeps nLevel -1
        // and no mark.
        if (known != mapKnown.constEnd()) {
            item.strName = known->strName;
            item.setIcon(known->strIcon);
            item.nLevel = known->nLevel;
            // Has to follow setIcon(), which would otherwise overwrite the known path with a
            // derived one.
            item.strIconPath = known->strIconPath;
            item.strDescription = known->strDescription;
            item.strPcUrl = known->strPcUrl;
            item.bRemind = known->bRemind;
            item.strVersion = known->strVersion;
            item.bTip = known->bTip;
            item.bIsAdded = known->bIsAdded;
        }
        item.bInFolder = true;
        item.strFolderName = strFolderName;
        item.nFolderIndex = i;
        listChildren.append(item);
    }
}

void CApplicationDataNew::setIcon(QString icon)
{
    strIcon = icon;
    strIconPath = ApplicationJson::iconPath(icon);
}

void CApplicationDataNew::updateRemindState(QString code, int mode)
{
    if (mode == 3)
        ApplicationJson::applyRemindRule(*this, code);
}

QMultiMap<QString, CApplicationDataNew> CApplicationDataNew::allItemsByCode() const
{
    QMultiMap<QString, CApplicationDataNew> items;
    for (const CApplicationDataNew &child : listChildren) {
        items.replace(child.strCode, child);
        items += child.allItemsByCode();
    }
    return items;
}

QStringList CApplicationDataNew::allCodes() const
{
    QStringList codes;
    // A desk folder has no code, so it adds an empty text here and its items follow.
    for (const CApplicationDataNew &child : listChildren) {
        codes.append(child.strCode);
        codes += child.allCodes();
    }
    return codes;
}

QList<CApplicationDataNew> CApplicationDataNew::allItems() const
{
    QList<CApplicationDataNew> items;
    // Each copy still holds its own listChildren, so a deeper node appears both as an entry and
    // inside its ancestors' copies.
    for (const CApplicationDataNew &child : listChildren) {
        items.append(child);
        items += child.allItems();
    }
    return items;
}
