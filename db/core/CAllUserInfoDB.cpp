/*
 * Keeps one row per Uid in the UserUIDInfo table of UserInfo.db and offers static operations on
 * it. Their statements go through the one connection that openDataBase opens, so that call has to
 * succeed first; it also creates the table or adds absent columns. The saves look the uid up and
 * then insert or update, while the flag setters change single columns of a row that is already
 * there. Values are bound to placeholders, and only the constant table name and fixed column text
 * are joined into the SQL.
 */
#include "db/core/CAllUserInfoDB.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DBMainConnection.h"
#include "db/core/DBSchemaCache.h"
#include "db/core/DBStatement.h"
#include "env/EnvironmentPaths.h"
#include "env/LogLine.h"
#include "plugin/HostContext.h"

namespace {

const QString kFileName = QStringLiteral("UserInfo.db");
const QString kTable = QStringLiteral("UserUIDInfo");

struct AddedColumn
{
    const char *name;
    // Appended directly to the table name, hence the leading space: "ALTER TABLE UserUIDInfo"
    // becomes "ALTER TABLE UserUIDInfo ADD LoginType INTEGER".
    const char *addition;
};

// createTable lists these columns too, so a new column belongs in both places. An added
// isLastLogin starts at 0, whereas in a table from createTable it is NULL until setLastLogin runs;
// getAllUserUIDInfo reads both as 0.
const AddedColumn kAddedColumns[] = {
    {"LoginType", " ADD LoginType INTEGER"},
    {"isDelete", " ADD isDelete INTEGER"},
    {"isRegister", " ADD isRegister INTEGER"},
    {"isLastLogin", " ADD isLastLogin INTEGER default 0"},
};

DBMainConnection &mainConnection()
{
    // Built on first use and never deleted, so no destructor runs at program exit, when other
    // statics may already be gone.
    static DBMainConnection *const connection =
        new DBMainConnection(QStringLiteral("ZelmarIMUser"), &HostContext::userInfoDatabase,
                             &HostContext::setUserInfoDatabase, -1);
    return *connection;
}

// The save time as SQLite's datetime('now','localtime') writes it, from the
// module's clock.
QString now()
{
    // The fixed-width, 24-hour form sorts as text in time order, which the ORDER BY of
    // getAllUserUIDInfo depends on.
    return CommonFun::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Whether the lookup ran and whether it found the uid's row.
struct Lookup
{
    // Kept apart from found so that setRegister can tell a failed query from an absent row.
    bool ran = false;
    bool found = false;
};

Lookup findUid(const QString &uid)
{
    Lookup lookup;
    QSqlQuery query(CAllUserInfoDB::getDB());
    lookup.ran =
        DBStatement::run(query, QStringLiteral("SELECT Uid FROM ") + kTable + QStringLiteral(" WHERE Uid = ?"), {uid});
    lookup.found = lookup.ran && query.next() && !query.value(0).toString().isEmpty();
    return lookup;
}

// The insert-or-update of both save operations.
bool saveAccount(const QString &enterprise, const QString &account, const QString &phoneNum, const QString &uid,
                 bool withLoginType, int loginType, const char *caller)
{
    if (uid.isEmpty()) {
        LOG_ERROR << caller << " ERROR: refused an empty uid";
        return false;
    }
    // A failed lookup also takes the insert path. If the row exists after all, the primary key on
    // Uid makes that insert fail instead of storing the account twice.
    if (!findUid(uid).found) {
        if (withLoginType)
            return DBStatement::run(
                CAllUserInfoDB::getDB(),
                QStringLiteral("INSERT INTO ") + kTable
                    + QStringLiteral(" (Uid, Enterprise ,Account, PhoneNum, LoginType, isDelete, CreatedTime) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {uid, enterprise, account, phoneNum, loginType, 0, now()});
        // LoginType is left out here and stays NULL, which getAllUserUIDInfo reports as 0.
        return DBStatement::run(CAllUserInfoDB::getDB(),
                                QStringLiteral("INSERT INTO ") + kTable
                                    + QStringLiteral(" (Uid, Enterprise ,Account, PhoneNum, isDelete, CreatedTime) "
                                                     "VALUES (?, ?, ?, ?, ?, ?)"),
                                {uid, enterprise, account, phoneNum, 0, now()});
    }

    // The two lists grow in step, because the placeholders are filled by position. With only a
    // phone number given, the statement is "SET PhoneNum = ?, CreatedTime = ?, isDelete = 0 WHERE
    // Uid = ?" and the values are the number, the time and the uid.
    QStringList assignments;
    QVariantList values;
    // Both change or neither does, so a row never pairs a new enterprise with the account name of
    // the old one.
    if (!enterprise.isEmpty() && !account.isEmpty()) {
        assignments << QStringLiteral("Enterprise = ?") << QStringLiteral("Account = ?");
        values << enterprise << account;
    }
    if (!phoneNum.isEmpty()) {
        assignments << QStringLiteral("PhoneNum = ?");
        values << phoneNum;
    }
    if (withLoginType) {
        assignments << QStringLiteral("LoginType = ?");
        values << loginType;
    }
    // Saving again revives an account that setUidDeleted marked. The new time also moves it
    // towards the end of the getAllUserUIDInfo order.
    assignments << QStringLiteral("CreatedTime = ?") << QStringLiteral("isDelete = 0");
    values << now() << uid;
    return DBStatement::run(CAllUserInfoDB::getDB(),
                            QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET ")
                                + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE Uid = ?"),
                            values);
}

} // namespace

CAllUserInfoDB::CAllUserInfoDB(QObject *parent)
    : QObject(parent)
{
}

CAllUserInfoDB::~CAllUserInfoDB() = default;

bool CAllUserInfoDB::openDataBase()
{
    DBMainConnection::FileSteps steps("CAllUserInfoDB::openDataBase()");
    // A table made here already has the later columns, so the upgrade loop is only for one that
    // was found. SQLite refuses to add a column twice, hence the check before each ALTER; a table
    // that lacks only isLastLogin gets a single statement.
    steps.prepareOpened = [](bool) {
        if (!isTableExist())
            return createTable();
        for (const AddedColumn &column : kAddedColumns) {
            if (!isColumnExist(kTable, QString::fromLatin1(column.name)))
                DBStatement::run(getDB(), QStringLiteral("ALTER TABLE ") + kTable + QString::fromLatin1(column.addition));
        }
        return true;
    };
    // Checks the table alone and leaves its columns as they are.
    steps.prepareReused = [] { return isTableExist() || createTable(); };
    return mainConnection().openFile(
        QFileInfo(getUserDataRootPath() + QLatin1Char('/') + kFileName).absoluteFilePath(), steps);
}

void CAllUserInfoDB::closeDataBase()
{
    mainConnection().close();
}

QSqlDatabase CAllUserInfoDB::getDB()
{
    return mainConnection().readDB();
}

bool CAllUserInfoDB::createTable()
{
    // There is no IF NOT EXISTS, so the statement fails on an existing table and callers test
    // isTableExist first. The text primary key leaves SQLite's own rowid separate, which
    // getAllUserUIDInfo uses for ordering.
    return DBStatement::run(
        CAllUserInfoDB::getDB(),
        QStringLiteral("CREATE TABLE ") + kTable
            + QStringLiteral("(Uid VARCHAR(20) PRIMARY KEY, Enterprise VARCHAR(20), Account VARCHAR(20), "
                             "PhoneNum VARCHAR(20), CreatedTime TimeStamp NOT NULL DEFAULT "
                             "(datetime('now','localtime')), LoginType INTEGER, isDelete INTEGER, "
                             "isRegister INTEGER, isLastLogin INTEGER)"),
        {});
}

bool CAllUserInfoDB::isTableExist()
{
    return DBSchemaCache::fileTableExists(getDB(), kTable);
}

bool CAllUserInfoDB::isColumnExist(const QString &tableName, const QString &columnName)
{
    return DBSchemaCache::fileColumnExists(getDB(), tableName, columnName);
}

bool CAllUserInfoDB::saveUserUIDInfo(const QString &enterprise, const QString &account, const QString &phoneNum,
                                     const QString &uid)
{
    // With withLoginType false the 0 is not used, and an existing row keeps its login type.
    return saveAccount(enterprise, account, phoneNum, uid, false, 0, "CAllUserInfoDB::saveUserUIDInfo()");
}

bool CAllUserInfoDB::saveUserUIDInfoWithLoginType(const QString &enterprise, const QString &account,
                                                  const QString &phoneNum, const QString &uid, int loginType)
{
    return saveAccount(enterprise, account, phoneNum, uid, true, loginType,
                       "CAllUserInfoDB::saveUserUIDInfoWithLoginType()");
}

bool CAllUserInfoDB::setUidDeleted(const QString &uid)
{
    if (uid.isEmpty())
        return false;
    if (!findUid(uid).found)
        return true;
    // The row stays in the table and getAccountByUid still finds it; a later save clears the mark.
    return DBStatement::run(CAllUserInfoDB::getDB(),
                            QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET  isDelete = 1 WHERE Uid = ?"),
                            {uid});
}

bool CAllUserInfoDB::deleteOtherUidByPhoneNum(const QString &uid, const QString &phoneNum)
{
    if (uid.isEmpty() || phoneNum.isEmpty())
        return false;
    // One matching row is enough to go on, since the DELETE below covers all of them. Unlike
    // setUidDeleted, this removes the rows themselves.
    QSqlQuery query(getDB());
    if (!DBStatement::run(
            query, QStringLiteral("SELECT Uid FROM ") + kTable + QStringLiteral(" WHERE PhoneNum = ? AND Uid != ?"),
            {phoneNum, uid})
        || !query.next() || query.value(0).toString().isEmpty())
        return true;
    // Only the first row was read, so the SELECT is still active; it is ended before the DELETE
    // changes the same table.
    query.finish();
    return DBStatement::run(
        CAllUserInfoDB::getDB(),
        QStringLiteral("DELETE FROM ") + kTable + QStringLiteral(" WHERE PhoneNum = ? AND Uid != ?"), {phoneNum, uid});
}

bool CAllUserInfoDB::setLastLogin(const QString &uid, const QString &phoneNum)
{
    if (uid.isEmpty() || phoneNum.isEmpty())
        return false;
    // Clears the flag on the number's other accounts before the uid's own is set. With A and B
    // under one number, a call for B leaves A at 0 and B at 1; accounts of other numbers keep
    // their flags.
    DBStatement::run(CAllUserInfoDB::getDB(),
                     QStringLiteral("UPDATE ") + kTable
                         + QStringLiteral(" set isLastLogin = 0 WHERE PhoneNum = ? AND Uid != ?"),
                     {phoneNum, uid});
    // The phone number must match as well, so a uid stored under another number is not flagged.
    // The return value comes from this update alone.
    return DBStatement::run(CAllUserInfoDB::getDB(),
                            QStringLiteral("UPDATE ") + kTable
                                + QStringLiteral(" set isLastLogin = 1 WHERE PhoneNum = ? AND Uid = ?"),
                            {phoneNum, uid});
}

bool CAllUserInfoDB::setRegister(const QString &uid, bool isRegister)
{
    if (uid.isEmpty())
        return false;
    const Lookup lookup = findUid(uid);
    // Without a row there is nothing to flag, which counts as success if the lookup ran and as
    // failure if it did not.
    if (!lookup.found)
        return lookup.ran;
    return DBStatement::run(CAllUserInfoDB::getDB(),
                            QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET  isRegister = ? WHERE Uid = ?"),
                            {isRegister ? 1 : 0, uid});
}

QList<DBUserUIDData> CAllUserInfoDB::getAllUserUIDInfo()
{
    QList<DBUserUIDData> list;
    QSqlQuery query(getDB());
    // The column order fixes the indexes 0 to 7 read below. CreatedTime has whole seconds, so
    // rowid settles the order of accounts saved within the same one. A failed query gives an empty
    // list, just as an empty table does.
    if (!query.exec(QStringLiteral("SELECT Uid, Enterprise, Account, PhoneNum, LoginType, isDelete, isRegister, "
                                   "isLastLogin FROM ")
                    + kTable + QStringLiteral(" ORDER BY CreatedTime ASC, rowid ASC")))
        return list;
    while (query.next()) {
        DBUserUIDData data;
        data.Uid = query.value(0).toString();
        data.Enterprise = query.value(1).toString();
        data.Account = query.value(2).toString();
        data.PhoneNum = query.value(3).toString();
        data.LoginType = query.value(4).toInt();
        data.isDelete = query.value(5).toInt();
        data.isRegister = query.value(6).toInt();
        data.isLastLogin = query.value(7).toInt();
        list.append(data);
    }
    return list;
}

QString CAllUserInfoDB::getAccountByUid(const QString &uid)
{
    if (uid.isEmpty())
        return QString();
    QSqlQuery query(getDB());
    QString account;
    // Uid is the primary key, so the loop sees one row at most. An empty result can also mean a
    // stored empty name or a failed query.
    if (DBStatement::run(query, QStringLiteral("SELECT Account FROM ") + kTable + QStringLiteral(" WHERE Uid = ?"),
                         {uid})) {
        while (query.next())
            account = query.value(0).toString();
    }
    return account;
}
