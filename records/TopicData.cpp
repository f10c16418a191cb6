/*
 * Defines the topic record's copying, its comparison with a classification wildcard and the
 * replacement of its administrator list, which is moved from a by-value parameter.
 */
#include "records/TopicData.h"

TopicData::TopicData() = default;
TopicData::TopicData(const TopicData &other) = default;
TopicData &TopicData::operator=(const TopicData &other) = default;
TopicData::~TopicData() = default;

bool TopicData::operator==(const TopicData &other) const
{
    return strId == other.strId && (strClassifyId == other.strClassifyId || strClassifyId == QLatin1String("-1"));
}

void TopicData::setAdmins(QList<TopicAdminData> admins)
{
    listAdmins = std::move(admins);
}
