/*
 * Gives the three conversation records member-wise copying and implements the group's naming and
 * comparison. The group name is a public field, so line feeds are removed both when the name is
 * set and when it is shown. The comparison sorts copies of the member lists, so neither operand
 * changes.
 */
#include "records/SessionData.h"

#include <algorithm>

SessionData::SessionData() = default;
SessionData::SessionData(const SessionData &other) = default;
SessionData &SessionData::operator=(const SessionData &other) = default;
SessionData::~SessionData() = default;

SessionSettingData::SessionSettingData() = default;
SessionSettingData::SessionSettingData(const SessionSettingData &other) = default;
SessionSettingData &SessionSettingData::operator=(const SessionSettingData &other) = default;
SessionSettingData::~SessionSettingData() = default;

CSessionGroupData::CSessionGroupData() = default;
CSessionGroupData::CSessionGroupData(const CSessionGroupData &other) = default;
CSessionGroupData &CSessionGroupData::operator=(const CSessionGroupData &other) = default;
CSessionGroupData::~CSessionGroupData() = default;

void CSessionGroupData::setSessionGroupName(const QString &name)
{
    sessionGroupName = name;
    sessionGroupName.remove(QLatin1Char('\n'));
}

QString CSessionGroupData::displayName()
{
    sessionGroupName.remove(QLatin1Char('\n'));
    // Tested after the removal, so a stored name of nothing but line feeds also takes the fallback
    // text.
    if (!sessionGroupName.isEmpty())
        return sessionGroupName;
    return QStringLiteral("会话分组");
}

bool CSessionGroupData::operator==(const CSessionGroupData &other) const
{
    // The cheap fields and the list sizes are compared first, so the lists are copied and sorted
    // only when everything else agrees.
    if (sessionGroupId != other.sessionGroupId || sessionGroupName != other.sessionGroupName || isTop != other.isTop
        || IconType != other.IconType || sessionJidList.size() != other.sessionJidList.size())
        return false;
    // Compared as sorted lists, so that [a, a] and [a, b] differ both ways.
    QStringList mine = sessionJidList;
    QStringList theirs = other.sessionJidList;
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return mine == theirs;
}
