/*
 * Keeps the rows of friendsblacklist in step with contact records handed in by callers and turns
 * rows back into such records. A save looks each contact up by uid and passes the same query on to
 * an insert or an update, inside one batch on the write connection. Deletes run in a batch of
 * their own, while both reads use the read connection. A failing row is logged with its uid and
 * does not end the loop it is in.
 */
#include "db/contacts/DBBlackList.h"

#include <QSqlError>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBBatch.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

void logFailure(const char *where, const QSqlError &error, const QString &uid)
{
    LOG_ERROR << where << " ERROR:" << error.text() << " uid=" << uid;
}

// The columns uid, nickname, accountno, signature, samllversion, photoname,
// companycode of the current row.
FriendData entryFromQuery(const QSqlQuery &query)
{
    // The column numbers follow the SELECT in getBlackList(), so the two must be changed together.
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

// Existence is checked just before each write, so when a jid occurs twice in the list, the first
// occurrence inserts a row and the second finds it and updates it.
void DBBlackList::saveBatchBlackList(const QList<FriendData> &datalist)
{
    const char *where = "DBBlackList::saveBatchBlackList()";
    DBBatch batch(DB::getWriteDB(), {where, "uid"});
    {
        // The inner block ends the query's life before the commit, so this statement is no longer
        // open on the connection when the transaction closes.
        QSqlQuery query(batch.db());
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
            // The answer is copied out first because finish() discards the result, and the query
            // must be free before the insert or update prepares its own statement on it.
            const bool known = query.next();
            query.finish();
            if (known)
                updateBlackList(data, query);
            else
                insertBlackList(data, query);
        }
    }
    batch.commit();
}

// Prepares its own statement, so whatever the query held before is lost. The seven binds must stay
// in the order of the column list. A failure is logged but not returned, which lets the batch go
// on to the next contact.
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
    // The uid is bound last here because its placeholder stands in the WHERE clause, whereas the
    // insert binds it first. SQLite ignores case in column names, so photoName is the same column
    // as the insert's photoname.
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
    DBBatch batch(DB::getWriteDB(), {where, "uid"});
    // Remembers a failed row until the end while the commit is still attempted. With three uids
    // and a failure on the second, a good commit removes the first and third, and the caller gets
    // false.
    bool ok = true;
    {
        QSqlQuery query(batch.db());
        query.prepare(QStringLiteral("DELETE FROM friendsblacklist WHERE uid = ?"));
        // A failed delete does not stop the ones after it.
        for (const QString &uid : strlistUids) {
            // The statement is prepared once; after exec() the next addBindValue() starts again at
            // the first placeholder and replaces the previous uid.
            query.addBindValue(DBValues::text(uid));
            if (!query.exec()) {
                logFailure(where, query.lastError(), uid);
                ok = false;
            }
        }
    }
    // A failed commit is logged and rolled back.
    return batch.commit() && ok;
}

// A limit of 20 with an offset of 40 gives the 41st to 60th row. An empty list can also mean a
// failed query, which shows in the log alone.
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
