#pragma once
// One row of the saved-login table: the account, its display facts and the
// login options. The own-profile manager reads and writes it. The password
// and cookie fields are secrets: never log them.

#include <QList>
#include <QMetaType>
#include <QString>

struct DBLoginData
{
    DBLoginData();
    DBLoginData(const DBLoginData &other);
    DBLoginData &operator=(const DBLoginData &other);
    ~DBLoginData();

    QString loginText1;
    QString trueAccount;
    QString loginText2;
    QString password;
    QString password2;
    int showType = 0;
    int isSavePassword = 0;
    int isAutoLogin = 0;
    QString photoUrl;
    QString loginTime;
    QString displayname;
    QString signature;
    QString empphonenum;
    QString RemCookie;
    int PasswordLength = 0;
    QString DeviceNo;
};

Q_DECLARE_METATYPE(DBLoginData)
