/*
 * Keeps a list of deleted friends' jids and joins it with localfriendNew whenever the list is
 * read, so the display data is that of the friend row at that moment and is not copied at
 * deletion. Writes go through the write connection, and the list and the count through the read
 * connection.
 */
#include "db/contacts/DBDeletedFriend.h"

#include <QSqlQuery>
#include <QVariant>

#include "db/core/DB.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"

namespace {

// The friend table stores the flag as text: empty, "0" and "false" are false.
bool employeeFlag(const QString &value)
{
    // The compare ignores case, so "False" is false as well, while "1", "true" and "2" are true.
    return !value.isEmpty() && value != QLatin1String("0") && value.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

// A row of the deleted-friend list: the jid, then the friend row's columns.
FriendData friendFromQuery(const QSqlQuery &query)
{
    // The indexes follow the SELECT in getDeletedFriendList(). Column 4, issys, is selected but
    // not carried over, which is why the numbers jump from 3 to 5.
    FriendData data;
    data.jid = query.value(0).toString();
    VcardInfo card;
    card.nickname = query.value(1).toString();
    card.accountuid = query.value(2).toString();
    card.accountno = query.value(3).toString();
    card.setPhotoName(query.value(5).toString());
    card.isemployee = employeeFlag(query.value(6).toString());
    card.companycode = query.value(7).toString();
    card.namePY = query.value(10).toString();
    card.firstNameLatterPY = query.value(11).toString();
    data.setVcardInfo(card);
    data.setMysetName(query.value(8).toString());
    data.setExtension2(query.value(9).toString());
    return data;
}

} // namespace

bool DBDeletedFriend::saveDeletedFriend(const QString &jid)
{
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("INSERT INTO deletedfriendnew (jid) VALUES (?)"));
    query.addBindValue(DBValues::text(jid));
    return DBStatement::exec(query, {"DBDeletedFriend::saveDeletedFriend()", "jid", jid});
}

bool DBDeletedFriend::deleteFromTable(const QString &myjid, const QString &frdjid)
{
    Q_UNUSED(myjid);
    QSqlQuery query(DB::getWriteDB());
    query.prepare(QStringLiteral("DELETE FROM deletedfriendnew WHERE jid = ?"));
    query.addBindValue(DBValues::text(frdjid));
    return DBStatement::exec(query, {"DBDeletedFriend::deleteFromTable()", "jid", frdjid});
}

QMap<QString, FriendData> DBDeletedFriend::getDeletedFriendList()
{
    QMap<QString, FriendData> friends;
    QSqlQuery query(DB::getReadDB());
    // The left join keeps a deleted jid that has no row in localfriendNew; its other columns are
    // then NULL and come out as empty texts and a false employee flag.
    query.prepare(QStringLiteral(
        "SELECT a.jid,b.nickname ,b.accountuid, b.accountno, b.issys,b.photoname, b.isemployee,b.companycode,"
        "b.mysetname, b.extension2,b.namePY,b.firstNameLatterPY FROM deletedfriendnew a left join localfriendNew b "
        "on a.jid = b.jid "));
    if (!DBStatement::exec(query, {"DBDeletedFriend::getDeletedFriendList()", "jid", QString()}))
        return friends;
    while (query.next()) {
        const FriendData data = friendFromQuery(query);
        // The map orders the result by jid, and a jid read twice keeps its last row.
        friends.insert(data.jid, data);
    }
    return friends;
}

int DBDeletedFriend::getDeletedFriendCount()
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT count(0) FROM deletedfriendnew"));
    // A failed query gives 0, the same as an empty table.
    if (DBStatement::exec(query, {"DBDeletedFriend::getDeletedFriendCount()", "jid", QString()}) && query.next())
        return query.value(0).toInt();
    return 0;
}
