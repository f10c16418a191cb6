/*
 * Stores and reads sign-on accounts in the loginInfo table and keeps their secrets encrypted
 * there. Saves pass each secret through sealSecret before the statement is bound; reads take rows
 * through loginDataFromQuery, which opens the secrets and notes those still found in clear. Those
 * go to resealSecrets, which must run only after the read statement has finished, because it
 * writes to the same table. Writes use the write connection and reads the read connection. A
 * failure is logged with the account but never with the secret, and comes back as false or as an
 * empty result.
 */
#include "db/contacts/DBLoginInfo.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "common/LocalSecretCipher.h"
#include "db/core/DB.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

// These names do double duty: they are the SQL column names in resealSecrets and a part of the
// encryption context. Changing one would make the values already encrypted under the old name
// unreadable.
const QString kPassword = QStringLiteral("password");
const QString kPassword2 = QStringLiteral("password2");
const QString kCookie = QStringLiteral("RemCookie");

// Texts are stored as text, never NULL, so that both save paths agree.

// A ciphertext is bound to its column and account: moved elsewhere it does not open.
QString secretContext(const QString &column, const QString &account)
{
    // The control character keeps column and account from running together. Without it, column
    // "password" with account "2x" and column "password2" with account "x" would both give
    // "loginInfo.password2x", and one ciphertext would open in both places.
    return QStringLiteral("loginInfo.") + column + QChar(0x1f) + account;
}

// The stored form of a secret; an empty secret stays empty.
bool sealSecret(const QString &clearText, const QString &column, const QString &account, QString &stored)
{
    // The literal is an empty but not null text, so it is bound as '' and not as NULL. openSecret
    // returns early on an empty value, so an empty secret makes the round trip without the cipher.
    if (clearText.isEmpty()) {
        stored = QStringLiteral("");
        return true;
    }
    bool ok = false;
    // When this fails, the content of stored has no meaning; callers must test the result before
    // they bind it.
    stored = LocalSecretCipher::encrypt(clearText, secretContext(column, account), &ok);
    return ok;
}

// The clear text of a stored secret. A value that is not in the encrypted
// form is a clear text of an older build: it is handed back once and
// encrypted in place (resealSecrets). A value that does not open reads as empty.
QString openSecret(const QString &stored, const QString &column, const QString &account, bool &clearStored)
{
    clearStored = false;
    if (stored.isEmpty())
        return QString();
    // This test has to come before the decryption: a clear text handed to decrypt would fail there
    // and count as empty, and the user's saved password would be lost to the caller.
    if (!LocalSecretCipher::isEncrypted(stored)) {
        clearStored = true;
        return stored;
    }
    bool ok = false;
    QString clearText = LocalSecretCipher::decrypt(stored, secretContext(column, account), &ok);
    if (!ok)
        LOG_WARN << "DBLoginInfo: the saved " << column << " cannot be read and counts as empty, trueAccount=" << account;
    return clearText;
}

// A clear text of an older build found by a read, to be encrypted in place.
struct ClearSecret
{
    QString column;
    QString account;
    QString clearText;
};

// Encrypts clear texts left by an older build, each unless its row changed
// meanwhile. Runs after the read's statement has finished, so that its lock
// on the file is gone.
void resealSecrets(const QList<ClearSecret> &secrets)
{
    // Each secret is its own update, so one that cannot be sealed or written does not hold back
    // the rest. Its clear text stays in the row, and the next read finds it and tries again.
    for (const ClearSecret &secret : secrets) {
        QString sealed;
        if (!sealSecret(secret.clearText, secret.column, secret.account, sealed))
            continue;
        QSqlQuery query(DB::getWriteDB());
        // The column is one of the three fixed names above, never data.
        query.prepare(QStringLiteral("UPDATE loginInfo SET ") + secret.column
                      + QStringLiteral(" = ? WHERE trueAccount = ? AND ") + secret.column + QStringLiteral(" = ?"));
        // The bind order is new value, account, old value. The old clear text in the condition
        // makes this a compare-and-swap: if a save has replaced the password since the read, no
        // row matches and the newer value stays.
        query.addBindValue(sealed);
        query.addBindValue(secret.account);
        query.addBindValue(secret.clearText);
        if (!query.exec())
            LOG_ERROR << "DBLoginInfo::resealSecrets() ERROR:" << query.lastError().text() << " column=" << secret.column
                      << " trueAccount=" << secret.account;
    }
}

// Opens one secret column of the current row; a clear text goes to the list.
QString readSecret(const QSqlQuery &query, int index, const QString &column, const QString &account,
                   QList<ClearSecret> &clearSecrets)
{
    // The caller gets the text whether or not it was stored in clear; the flag only decides if the
    // value is also queued for resealSecrets.
    bool clearStored = false;
    const QString text = openSecret(query.value(index).toString(), column, account, clearStored);
    if (clearStored)
        clearSecrets.append({column, account, text});
    return text;
}

// Columns 0 to 7 are those of the list; with full set, 8 to 13 follow.
DBLoginData loginDataFromQuery(const QSqlQuery &query, bool full, QList<ClearSecret> &clearSecrets)
{
    // Reads by position, so the column order here and in the two SELECT lists of
    // getLoginDataByAccount and getAllLoginData must change together. The account is read first
    // because the secrets need it as context. Without full, the later fields keep the defaults of
    // the record.
    DBLoginData data;
    data.trueAccount = query.value(0).toString();
    data.password = readSecret(query, 1, kPassword, data.trueAccount, clearSecrets);
    data.showType = query.value(2).toInt();
    data.isSavePassword = query.value(3).toInt();
    data.isAutoLogin = query.value(4).toInt();
    data.photoUrl = query.value(5).toString();
    data.loginTime = query.value(6).toString();
    data.password2 = readSecret(query, 7, kPassword2, data.trueAccount, clearSecrets);
    if (full) {
        data.displayname = query.value(8).toString();
        data.signature = query.value(9).toString();
        data.empphonenum = query.value(10).toString();
        data.RemCookie = readSecret(query, 11, kCookie, data.trueAccount, clearSecrets);
        // The length is kept as text, as saveLoginAccount writes it with QString::number. "8"
        // gives 8; an empty or non-numeric text gives 0.
        data.PasswordLength = query.value(12).toString().toInt(nullptr, 10);
        data.DeviceNo = query.value(13).toString();
    }
    return data;
}

} // namespace

bool DBLoginInfo::saveLoginAccount(const DBLoginData &lgData)
{
    const QString &account = lgData.trueAccount;
    QString password;
    QString password2;
    QString cookie;
    // All three secrets are sealed before the database is touched, so a cipher failure leaves an
    // existing row exactly as it was and never a mix of old and new credentials.
    if (!sealSecret(lgData.password, kPassword, account, password)
        || !sealSecret(lgData.password2, kPassword2, account, password2)
        || !sealSecret(lgData.RemCookie, kCookie, account, cookie)) {
        LOG_ERROR << "DBLoginInfo::saveLoginAccount() ERROR: the saved secrets cannot be encrypted, nothing stored."
                  << " trueAccount=" << account;
        return false;
    }

    QSqlDatabase db = DB::getWriteDB();
    // The look-up chooses between insert and update. Replacing the whole row instead would drop
    // displayname, signature and empphonenum, which neither statement here writes.
    QSqlQuery check(db);
    check.prepare(QStringLiteral("SELECT trueAccount FROM loginInfo WHERE trueAccount = ?"));
    check.addBindValue(DBValues::text(account));
    if (!check.exec()) {
        LOG_ERROR << "DBLoginInfo::saveLoginAccount() ERROR:" << check.lastError().text() << " trueAccount=" << account;
        return false;
    }
    const bool stored = check.next();
    // Ends the look-up statement before the write on the same connection; its answer has already
    // been copied into stored.
    check.finish();

    QSqlQuery query(db);
    if (!stored) {
        query.prepare(QStringLiteral("INSERT INTO loginInfo (trueAccount, password, showType, isSavePassword, isAutoLogin, "
                                     "photoUrl, loginTime, password2, RemCookie, PasswordLength, DeviceNo) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(DBValues::text(account));
        query.addBindValue(password);
        query.addBindValue(lgData.showType);
        query.addBindValue(lgData.isSavePassword);
        query.addBindValue(lgData.isAutoLogin);
        query.addBindValue(DBValues::text(lgData.photoUrl));
        query.addBindValue(DBValues::text(lgData.loginTime));
        query.addBindValue(password2);
        query.addBindValue(cookie);
        query.addBindValue(QString::number(lgData.PasswordLength));
        query.addBindValue(DBValues::text(lgData.DeviceNo));
    } else {
        // photoUrl is left out on purpose of the bind list as well, so the values below follow the
        // order of this statement and not that of the insert; the account comes last, for the
        // condition.
        query.prepare(QStringLiteral("UPDATE loginInfo SET password = ?, showType = ?, isSavePassword = ?, isAutoLogin = ?, "
                                     "loginTime = ?, password2 = ?, RemCookie = ?, PasswordLength = ?, DeviceNo = ? "
                                     "WHERE trueAccount = ?"));
        query.addBindValue(password);
        query.addBindValue(lgData.showType);
        query.addBindValue(lgData.isSavePassword);
        query.addBindValue(lgData.isAutoLogin);
        query.addBindValue(DBValues::text(lgData.loginTime));
        query.addBindValue(password2);
        query.addBindValue(cookie);
        query.addBindValue(QString::number(lgData.PasswordLength));
        query.addBindValue(DBValues::text(lgData.DeviceNo));
        query.addBindValue(DBValues::text(account));
    }
    const bool ok = query.exec();
    if (!ok)
        LOG_ERROR << "DBLoginInfo::saveLoginAccount() ERROR:" << query.lastError().text() << " trueAccount=" << account;
    return ok;
}

// The result tells whether the statement ran, not whether a row was there: deleting an unknown
// account also returns true. The same holds for the single-statement updates below.
bool DBLoginInfo::delLoginAccount(const QString &account)
{
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("DELETE FROM loginInfo WHERE trueAccount = ?"));
    query.addBindValue(DBValues::text(account));
    const bool ok = query.exec();
    if (!ok)
        LOG_ERROR << "DBLoginInfo::delLoginAccount() ERROR:" << query.lastError().text() << " trueAccount=" << account;
    return ok;
}

bool DBLoginInfo::deleteLoginPassWord(QString strUserID)
{
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("UPDATE loginInfo SET RemCookie = ?, PasswordLength = ?, isSavePassword = ?, isAutoLogin = ? "
                                 "WHERE trueAccount = ?"));
    // Empty text and the text "0" match what saveLoginAccount would store for an empty cookie and
    // a zero length, so later reads see no NULL in these columns.
    query.addBindValue(QStringLiteral(""));
    query.addBindValue(QStringLiteral("0"));
    query.addBindValue(0);
    query.addBindValue(0);
    query.addBindValue(DBValues::text(strUserID));
    const bool ok = query.exec();
    if (!ok)
        LOG_ERROR << "DBLoginInfo::deleteLoginPassWord() ERROR:" << query.lastError().text() << " trueAccount=" << strUserID;
    return ok;
}

bool DBLoginInfo::upDateAutoLogin(const QString &strUserID, int nIsAutoLogin)
{
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("UPDATE loginInfo SET isAutoLogin = ? WHERE trueAccount = ?"));
    query.addBindValue(nIsAutoLogin);
    query.addBindValue(DBValues::text(strUserID));
    const bool ok = query.exec();
    if (!ok)
        LOG_ERROR << "DBLoginInfo::upDateAutoLogin() ERROR:" << query.lastError().text() << " trueAccount=" << strUserID;
    return ok;
}

// For an account that already has a row, this is the way to change its photo, since
// saveLoginAccount writes photoUrl only when it inserts.
bool DBLoginInfo::upDatePhotoUrl(const QString &strUserID, const QString &strPhotoUrl)
{
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("UPDATE loginInfo SET photoUrl = ? WHERE trueAccount = ?"));
    query.addBindValue(DBValues::text(strPhotoUrl));
    query.addBindValue(DBValues::text(strUserID));
    const bool ok = query.exec();
    if (!ok)
        LOG_ERROR << "DBLoginInfo::upDatePhotoUrl() ERROR:" << query.lastError().text() << " trueAccount=" << strUserID;
    return ok;
}

bool DBLoginInfo::updateLoginPassWord(QString strUser, QString strPassWord)
{
    QString password;
    // Sealed with the same column and account as in saveLoginAccount, otherwise readSecret could
    // not open it. Only the password column changes; password2, the cookie and the options stay.
    if (!sealSecret(strPassWord, kPassword, strUser, password)) {
        LOG_ERROR << "DBLoginInfo::updateLoginPassWord() ERROR: the password cannot be encrypted, nothing stored."
                  << " trueAccount=" << strUser;
        return false;
    }
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("UPDATE loginInfo SET password = ? WHERE trueAccount = ?"));
    query.addBindValue(password);
    query.addBindValue(DBValues::text(strUser));
    const bool ok = query.exec();
    if (!ok)
        LOG_ERROR << "DBLoginInfo::updateLoginPassWord() ERROR:" << query.lastError().text() << " trueAccount=" << strUser;
    return ok;
}

DBLoginData DBLoginInfo::getLoginDataByAccount(const QString &account)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT trueAccount, password, showType, isSavePassword, isAutoLogin, photoUrl, loginTime, "
                                 "password2, displayname, signature, empphonenum, RemCookie, PasswordLength, DeviceNo "
                                 "FROM loginInfo WHERE trueAccount = ?"));
    query.addBindValue(DBValues::text(account));
    if (!query.exec()) {
        LOG_ERROR << "DBLoginInfo::getLoginDataByAccount() ERROR:" << query.lastError().text() << " trueAccount=" << account;
        return DBLoginData();
    }
    if (!query.next())
        return DBLoginData();
    QList<ClearSecret> clearSecrets;
    const DBLoginData data = loginDataFromQuery(query, true, clearSecrets);
    // The record is already complete here, so finishing the query loses nothing, and the caller
    // gets its data even if the re-encryption that follows fails.
    query.finish();
    resealSecrets(clearSecrets);
    return data;
}

QVector<DBLoginData> DBLoginInfo::getAllLoginData()
{
    QVector<DBLoginData> list;
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT trueAccount, password, showType, isSavePassword, isAutoLogin, photoUrl, loginTime, "
                                 "password2 FROM loginInfo ORDER BY loginTime DESC"));
    if (!query.exec()) {
        LOG_ERROR << "DBLoginInfo::getAllLoginData() ERROR:" << query.lastError().text();
        return list;
    }
    // Collects the clear texts of all rows, so that the updates start after the loop and do not
    // write to the table while it is still being read.
    QList<ClearSecret> clearSecrets;
    while (query.next())
        list.append(loginDataFromQuery(query, false, clearSecrets));
    query.finish();
    resealSecrets(clearSecrets);
    return list;
}

QString DBLoginInfo::getPhotoUrl(QString account)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT photoUrl FROM loginInfo WHERE trueAccount = ?"));
    query.addBindValue(DBValues::text(account));
    if (!query.exec()) {
        LOG_ERROR << "DBLoginInfo::getPhotoUrl() ERROR:" << query.lastError().text() << " trueAccount=" << account;
        return QString();
    }
    if (!query.next())
        return QString();
    // A row without a photo goes through DBValues::text, while a missing row or a failed query
    // returns the null text above.
    return DBValues::text(query.value(0).toString());
}
