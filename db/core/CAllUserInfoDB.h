#pragma once
// The user-account database "UserInfo.db" in the data root folder of the
// server environment: every account used under this system user, with its
// enterprise, account name, phone number, save time, login type and the
// deleted, registered and last-login flags. Opens the file, creates or
// upgrades its table and offers the row operations; all static.

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include "records/DBUserUIDData.h"

class CAllUserInfoDB : public QObject
{
    Q_OBJECT

public:
    explicit CAllUserInfoDB(QObject *parent = nullptr);
    ~CAllUserInfoDB() override;

    // True when the file is open and its table exists or was created. The
    // file already open is reused.
    static bool openDataBase();
    static void closeDataBase();
    // A copy of the host's connection; invalid while none is open.
    static QSqlDatabase getDB();

    static bool createTable();
    static bool isTableExist();
    static bool isColumnExist(const QString &tableName, const QString &columnName);

    // Inserts the account or refreshes its row (save time now, not deleted);
    // an empty enterprise or account keeps both, an empty phone number keeps
    // it. An empty uid is refused (false).
    static bool saveUserUIDInfo(const QString &enterprise, const QString &account, const QString &phoneNum,
                                const QString &uid);
    static bool saveUserUIDInfoWithLoginType(const QString &enterprise, const QString &account,
                                             const QString &phoneNum, const QString &uid, int loginType);
    // Marks the account deleted; true for a uid without a row. Empty uid: false.
    static bool setUidDeleted(const QString &uid);
    // Deletes the other accounts of the phone number. Empty phone or uid: false,
    // nothing deleted.
    static bool deleteOtherUidByPhoneNum(const QString &uid, const QString &phoneNum);
    // Among the accounts of the phone number only the uid's is the last login.
    // Empty phone or uid: false, nothing changed.
    static bool setLastLogin(const QString &uid, const QString &phoneNum);
    // Sets the registration flag; true for a uid without a row. Empty uid: false.
    static bool setRegister(const QString &uid, bool isRegister);

    // Every account (deleted ones too) in the order they were saved.
    static QList<DBUserUIDData> getAllUserUIDInfo();
    // The account name of the uid; empty when there is none.
    static QString getAccountByUid(const QString &uid);
};
