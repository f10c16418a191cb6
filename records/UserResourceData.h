#pragma once
// Where a user's session comes from (address, system, page, work group), as
// the profile request reads it from the "data" object of its answer.

#include <QMetaType>
#include <QString>

struct UserResourceData
{
    UserResourceData();
    ~UserResourceData();

    QString strRequestText;
    QString strUserIp;
    QString strUserAddress;
    QString strSystemName;
    QString strFromUrl;
    QString strWorkGroupName;
};

Q_DECLARE_METATYPE(UserResourceData)
