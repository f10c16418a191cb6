#include "records/DBMenuTreeData.h"

#include "common/SafeJson.h"
#include "env/LogLine.h"

DBMenuTreeData::DBMenuTreeData() = default;
DBMenuTreeData::DBMenuTreeData(const DBMenuTreeData &other) = default;
DBMenuTreeData &DBMenuTreeData::operator=(const DBMenuTreeData &other) = default;
DBMenuTreeData::~DBMenuTreeData() = default;

WorkBenchMenu::WorkBenchMenu() = default;

void WorkBenchMenu::parseMenuTree(const Json::Value &array)
{
    if (!array.isArray() && !array.isNull())
        LOG_WARN << "WorkBenchMenu::parseMenuTree() the menu is not a JSON array";
    const int count = SafeJson::arraySize(array);
    for (int i = 0; i < count; ++i) {
        const Json::Value &element = SafeJson::element(array, i);
        if (!element.isObject()) {
            LOG_WARN << "WorkBenchMenu::parseMenuTree() menu node " << i << " is not a JSON object";
            continue;
        }
        DBMenuTreeData node;
        node.strMenuId = SafeJson::getText(element, "menuId");
        node.strMenuName = SafeJson::getText(element, "menuResourceName");
        node.strParentId = SafeJson::getText(element, "parentId");
        node.strMenuUrl = SafeJson::getText(element, "menuResourceUrl");
        node.nOrderIndex = i;
        node.bLeafFlag = SafeJson::getText(element, "isLeaf") != QLatin1String("1");
        node.strFunctionId = SafeJson::getText(element, "functionId");
        mapNodes[node.strMenuId] = node;
    }
}
