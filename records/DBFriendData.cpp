#include "records/DBFriendData.h"

DBFriendData::DBFriendData()
    : displayname(QLatin1String(""))
    , jid(QLatin1String(""))
    , icon(QLatin1String(""))
    , time(QLatin1String(""))
    , rowText1(QLatin1String(""))
    , rowText2(QLatin1String(""))
    , lastcontent(QLatin1String(""))
    , appkey(QLatin1String(""))
{
}

DBFriendData::DBFriendData(const DBFriendData &other) = default;
DBFriendData &DBFriendData::operator=(const DBFriendData &other) = default;
DBFriendData::~DBFriendData() = default;
