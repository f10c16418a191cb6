#include "records/AgentData.h"

#include "common/CommonFun.h"
#include "records/RecordImagePaths.h"

AgentData::AgentData() = default;
AgentData::AgentData(const AgentData &other) = default;
AgentData &AgentData::operator=(const AgentData &other) = default;
AgentData::~AgentData() = default;

bool AgentData::operator==(const AgentData &other) const
{
    return agentJid == other.agentJid;
}

void AgentData::setIcon(const QString &name)
{
    iconName = name;
    headImagePath = agentIconPath(name);
}

QString agentIconPath(const QString &name)
{
    const QString customerIcon = QString::fromLatin1(RecordImagePaths::kCustomerService);
    if (!name.isEmpty() && name != customerIcon)
        return CommonFun::getHeadImagePath(name);
    return customerIcon;
}
