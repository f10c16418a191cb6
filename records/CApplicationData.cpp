/*
 * Builds a tree of groups and applications from nested JSON, each record filling itself and then
 * its children depth first. A child receives the known records before it is parsed, extends its
 * parent's sort key and is copied into listChildren once complete. The "new" marks travel the
 * other way, from a parsed child up to its group. The two collectors at the end walk the finished
 * tree and leave out the record they are called on.
 */
#include "records/CApplicationData.h"

#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "records/ApplicationJson.h"

CApplicationData::CApplicationData() = default;
CApplicationData::CApplicationData(const CApplicationData &other) = default;
CApplicationData &CApplicationData::operator=(const CApplicationData &other) = default;
CApplicationData::~CApplicationData() = default;

void CApplicationData::parseApplicationGroups(QString prefix, const Json::Value &node)
{
    parseNode(prefix, node, 0);
}

void CApplicationData::parseNode(const QString &prefix, const Json::Value &node, int depth)
{
    const QString groupId = SafeJson::getText(node, "groupId");
    const QString appCode = SafeJson::getText(node, "appCode");
    const QString name = SafeJson::getText(node, "name");
    bGlobal = SafeJson::getBool(node, "global");
    // The key is the parent's key, then 1 for global or 2 for other nodes, then the padded pcSort,
    // so among siblings the global ones sort first.
    const QString sortPrefix = prefix + (bGlobal ? QStringLiteral("1") : QStringLiteral("2"));
    const int groupType = SafeJson::getInt(node, "groupType");

    if ((groupType == 0 || groupType == 1) && appCode.isEmpty()) {
        setIcon(SafeJson::getText(node, "icon"));
        strCode = groupId;
        strSortKey = sortPrefix + CommonFun::zeroPad(SafeJson::getInt(node, "pcSort"));
        nLevel = SafeJson::getInt(node, "pclevel");
        strName = name;
        nGroupType = groupType;
        bShowName = SafeJson::getBool(node, "showName");
        bImmutable = SafeJson::getBool(node, "imutable");

        const Json::Value &children = SafeJson::getArray(node, "child");
        // The outermost node has depth 0, so a group at depth 32 is still stored with its own
        // fields but loses its children.
        if (!children.empty() && depth >= kMaxDepth) {
            LOG_WARN << "CApplicationData::parseApplicationGroups() groups nested deeper than " << kMaxDepth
                     << " levels, children of groupId=" << groupId << " left out";
            return;
        }
        for (const Json::Value &element : children) {
            CApplicationData child;
            child.mapKnown = mapKnown;
            child.parseNode(strSortKey, element, depth + 1);
            child.strParentGroupId = groupId;
            // Once one child is new the group stays new, and later children can raise bTip but not
            // lower it. Before that, a child with just a tip makes the group take over its own
            // known mark, or keep the present one if the group is unknown.
            if (child.bNewVersion || bNewVersion) {
                bNewVersion = true;
                bTip = child.bTip || bTip;
            } else if (child.bTip) {
                const auto known = mapKnown.constFind(strCode);
                if (known != mapKnown.constEnd())
                    bTip = known->bTip;
            }
            listChildren.append(child);
        }
        return;
    }

    strCode = appCode;
    strName = name;
    strDescription = SafeJson::getText(node, "description");
    setIcon(SafeJson::getText(node, "icon"));
    strPcUrl = SafeJson::getText(node, "pcUrl");
    nRemindVersion = SafeJson::getInt(node, "remindVersion");
    strMenuName = SafeJson::getText(node, "menuName");
    strSubject = SafeJson::getText(node, "subject");
    strContactWay = SafeJson::getText(node, "contactWay");
    // Runs after strCode and nRemindVersion are filled, because the rule works on this record.
    updateRemindState(strCode);
    nSubType = SafeJson::getInt(node, "subType");
    strSortKey = sortPrefix + CommonFun::zeroPad(SafeJson::getInt(node, "pcSort"));
    nGroupType = 2;
    bBindService = SafeJson::getText(node, "bindService") == QLatin1String("true");
}

void CApplicationData::setIcon(QString icon)
{
    strIcon = icon;
    strIconPath = ApplicationJson::iconPath(icon);
}

void CApplicationData::updateRemindState(QString code)
{
    ApplicationJson::applyRemindRule(*this, code);
}

QMultiMap<QString, CApplicationData> CApplicationData::allItemsByCode() const
{
    QMultiMap<QString, CApplicationData> items;
    for (const CApplicationData &child : listChildren) {
        items.replace(child.strCode, child);
        items += child.allItemsByCode();
    }
    return items;
}

QStringList CApplicationData::allCodes() const
{
    // A child's code comes before those below it: A holding A1, followed by B, gives A, A1, B.
    QStringList codes;
    for (const CApplicationData &child : listChildren) {
        codes.append(child.strCode);
        codes += child.allCodes();
    }
    return codes;
}
