#pragma once
// One account of the user-account database "UserInfo.db" as
// CAllUserInfoDB::getAllUserUIDInfo lists it.

#include <QString>

struct DBUserUIDData
{
    QString Enterprise;
    QString Account;
    QString PhoneNum;
    QString Uid;
    int LoginType = 0;
    int isDelete = 0;
    int isRegister = 0;
    int isLastLogin = 0;
};
