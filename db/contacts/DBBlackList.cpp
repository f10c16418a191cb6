#include "db/contacts/DBBlackList.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

void logFailure(const char *where, const QSqlError &error, const QString &uid)
{
    LOG_ERROR << where << " ERROR:" << error.text() << " uid=" << uid;
}

bool beginBatch(QSqlDatabase &db)
{
    return db.isOpen() && db.driver()->hasFeature(QSqlDriver::Transactions) && db.transaction();
}

// False (logged, rolled back) when the commit failed.
bool endBatch(QSqlDatabase &db, bool began, const char *where)
{
    if (!began || db.commit())
        return true;
    logFailure(where, db.lastError(), QString());
    db.rollback();
    return false;
}

// The columns uid, nickname, accountno, signature, samllversion, photoname,
// companycode of the current row.
FriendData entryFromQuery(const QSqlQuery &query)
{
    FriendData data;
    data.jid = query.value(0).toString();
    VcardInfo card;
    card.nickname = query.value(1).toString();
    card.accountno = query.value(2).toString();
    card.signature = query.value(3).toString();
    card.samllversion = query.value(4).toInt();
    card.setPhotoName(query.value(5).toString());
    card.companycode = query.value(6).toString();
    data.setVcardInfo(card);
    return data;
}

} // namespace

void DBBlackList::saveBatchBlackList(const QList<FriendData> &datalist)
{
    const char *where = "DBBlackList::saveBatchBlackList()";
    QSqlDatabase db = DB::getWriteDB();
    const bool began = beginBatch(db);
    {
        QSqlQuery query(db);
        for (const FriendData &data : datalist) {
            if (data.jid.isEmpty())
                continue;
            query.prepare(QStringLiteral("SELECT uid FROM friendsblacklist WHERE uid = ?"));
            query.addBindValue(data.jid);
            // An entry whose look-up fails is left alone.
            if (!query.exec()) {
                logFailure(where, query.lastError(), data.jid);
                continue;
            }
            const bool known = query.next();
            query.finish();
            if (known)
                updateBlackList(data, query);
            else
                insertBlackList(data, query);
        }
    }
    endBatch(db, began, where);
}

void DBBlackList::insertBlackList(const FriendData &data, QSqlQuery &query)
{
    const VcardInfo &card = data.vcard;
    query.prepare(QStringLiteral("INSERT INTO friendsblacklist (uid, nickname, accountno, signature, samllversion, "
                                 "photoname, companycode) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(DBValues::text(data.jid));
    query.addBindValue(DBValues::text(card.nickname));
    query.addBindValue(DBValues::text(card.accountno));
    query.addBindValue(DBValues::text(card.signature));
    query.addBindValue(card.samllversion);
    query.addBindValue(DBValues::text(card.photoName));
    query.addBindValue(DBValues::text(card.companycode));
    if (!query.exec())
        LOG_ERROR << "DBBlackList::saveBatchBlackList(),ERROR:保存最后一次时间失败.strUids=" << data.jid << "，数据库错误:"
                  << query.lastError().text();
    query.clear();
}

void DBBlackList::updateBlackList(const FriendData &data, QSqlQuery &query)
{
    const VcardInfo &card = data.vcard;
    query.prepare(QStringLiteral("UPDATE friendsblacklist SET nickname = ?, accountno = ?, signature = ?, "
                                 "samllversion = ?, photoName = ?, companycode = ? WHERE uid = ?"));
    query.addBindValue(DBValues::text(card.nickname));
    query.addBindValue(DBValues::text(card.accountno));
    query.addBindValue(DBValues::text(card.signature));
    query.addBindValue(card.samllversion);
    query.addBindValue(DBValues::text(card.photoName));
    query.addBindValue(DBValues::text(card.companycode));
    query.addBindValue(DBValues::text(data.jid));
    if (!query.exec())
        logFailure("DBBlackList::updateBlackList()", query.lastError(), data.jid);
    query.clear();
}

bool DBBlackList::deleteBlackListById(const QStringList &strlistUids)
{
    if (strlistUids.isEmpty())
        return true;
    const char *where = "DBBlackList::deleteBlackListById()";
    QSqlDatabase db = DB::getWriteDB();
    const bool began = beginBatch(db);
    bool ok = true;
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM friendsblacklist WHERE uid = ?"));
        // A failed delete does not stop the ones after it.
        for (const QString &uid : strlistUids) {
            query.addBindValue(DBValues::text(uid));
            if (!query.exec()) {
                logFailure(where, query.lastError(), uid);
                ok = false;
            }
        }
    }
    return endBatch(db, began, where) && ok;
}

QList<FriendData> DBBlackList::getBlackList(int nLimit, int nOffset)
{
    QList<FriendData> entries;
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT uid, nickname, accountno, signature, samllversion, photoname, companycode "
                                 "FROM friendsblacklist limit ? offset ?"));
    query.addBindValue(nLimit);
    query.addBindValue(nOffset);
    if (!query.exec()) {
        logFailure("DBBlackList::getBlackList()", query.lastError(), QString());
        return entries;
    }
    while (query.next())
        entries.append(entryFromQuery(query));
    return entries;
}

QSet<QString> DBBlackList::getBlackListUids()
{
    QSet<QString> uids;
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT uid FROM friendsblacklist"));
    if (!query.exec()) {
        logFailure("DBBlackList::getBlackListUids()", query.lastError(), QString());
        return uids;
    }
    while (query.next())
        uids.insert(query.value(0).toString());
    return uids;
}
