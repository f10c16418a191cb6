#pragma once
// The accounts that have signed on with this client (table loginInfo of the
// basic-info file): options, photo, last login and the saved credentials. The
// basic-info worker runs the writes; the own-profile manager reads an account.
// Passwords and the remembered cookie are stored encrypted under the user's
// local key and handed back in clear; they are never logged.

#include <QString>
#include <QVector>

#include "records/DBLoginData.h"

class DBLoginInfo
{
public:
    DBLoginInfo() = delete;

    // Updates the account's row when it has one (its photo stays), else inserts it.
    static bool saveLoginAccount(const DBLoginData &lgData);
    static bool delLoginAccount(const QString &account);
    // Forgets the cookie and the save-password and auto-login choices; the
    // saved passwords stay.
    static bool deleteLoginPassWord(QString strUserID);
    static bool upDateAutoLogin(const QString &strUserID, int nIsAutoLogin);
    static bool upDatePhotoUrl(const QString &strUserID, const QString &strPhotoUrl);
    static bool updateLoginPassWord(QString strUser, QString strPassWord);

    // The account's row; the default record when there is none.
    static DBLoginData getLoginDataByAccount(const QString &account);
    // Every account, the latest login first, with the columns of the list.
    static QVector<DBLoginData> getAllLoginData();
    // The account's photo; the null text when there is no row.
    static QString getPhotoUrl(QString account);
};
