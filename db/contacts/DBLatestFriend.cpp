/*
 * Manages latestfriendnew with the last message of each contact, unclosesession with the open
 * sessions, and unclosesessionorder with one order text per user. The two batch saves look a jid
 * up and then insert or update it with statements prepared once. Lists built on kSessionSelect
 * join an open session with its latest-contact row, so a message stored by batchSaveLatestFriend()
 * or updateLatestMsg() shows there without a write to the session row. The row readers take
 * columns by position and depend on the order in the SELECT texts.
 */
#include "db/contacts/DBLatestFriend.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBBatch.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

// This layout is 19 characters long, a length that recencyKey() and getLatestFriendPage() rely on.
// Its fields are zero-padded from year to second, so comparing two such texts compares the times,
// which the ORDER BY clauses on time make use of.
const QString kStoredTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// The same layout with milliseconds, 23 characters in all.
const QString kStoredTimeMsFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");

// The largest unsigned 32-bit value: the recency key counts down from it.
constexpr qint64 kRecencyCeiling = 4294967295LL;

// The head of every session list: the open session joined with its latest
// contact row for the latest time and message.
const QString kSessionSelect = QStringLiteral(
    "SELECT a.Jid, b.time, b.lastcontent, a.Issystemnotice, a.Appkey, a.IsTop, a.isFold, a.AttachGroupID, "
    "a.IsGroup FROM unclosesession a LEFT JOIN latestfriendnew b ON a.Jid = b.jid ");



// A column's text; the empty text (not a null one) for NULL.
QString textOrEmpty(const QVariant &value)
{
    // A NULL column becomes a null QString, which Qt would bind as NULL again if the value were
    // written back; the empty text avoids that.
    const QString text = value.toString();
    return text.isNull() ? QString(QLatin1String("")) : text;
}

QString placeholders(int count)
{
    // A count of 3 gives "?, ?, ?" and a count of 0 the empty text. The reserved length is
    // slightly more than needed.
    QString text;
    text.reserve(count * 3);
    for (int i = 0; i < count; ++i)
        text += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return text;
}

// " AND a.Jid NOT IN (?, ...)" for a non-empty list; textValues binds its values.
QString exclusion(const QString &column, const QStringList &jids)
{
    // An empty list adds no condition at all. The values must be bound in list order at the point
    // where this piece stands in the whole statement.
    if (jids.isEmpty())
        return QString();
    return QStringLiteral(" AND ") + column + QStringLiteral(" NOT IN (") + placeholders(jids.size())
           + QStringLiteral(")");
}

// "%text%" with the LIKE wildcards of the text taken literally (ESCAPE '\').
QString containsPattern(const QString &text)
{
    // The escape character is only in force where the statement says ESCAPE '\', so a LIKE that
    // binds this pattern has to carry that clause.
    return QStringLiteral("%") + CommonFun::escapeLikePattern(text) + QStringLiteral("%");
}

// The values of a list bound as texts.
QVariantList textValues(const QStringList &values)
{
    QVariantList bound;
    bound.reserve(values.size());
    for (const QString &value : values)
        bound.append(DBValues::text(value));
    return bound;
}

QSqlDatabase queryConnection(bool threadConnection)
{
    // Passing true makes a read go through the write connection.
    return threadConnection ? DB::getWriteDB() : DB::getReadDB();
}

// A customer-service session: its id is the jid and it belongs to no session group.
void markCustomerService(DBFriendData &session)
{
    // Both branches set the flag and rowText4, so the outcome does not depend on what the record
    // held before. The group id is cleared for customer-service sessions alone.
    if (CommonFun::isCustomerServiceId(session.jid)) {
        session.rowFlag = true;
        session.rowText4 = session.jid;
        session.attachGroupID = QLatin1String("");
    } else {
        session.rowFlag = false;
        session.rowText4 = QString();
    }
}

// One row of a session list: Jid, time, lastcontent, Issystemnotice, Appkey,
// IsTop, isFold, AttachGroupID, IsGroup.
DBFriendData sessionFromQuery(const QSqlQuery &query, bool customerServiceMarking)
{
    // The indexes match kSessionSelect and the second SELECT in getNormalUnCloseSession(); a
    // column added or moved in one place must be changed in all three.
    DBFriendData session;
    session.jid = textOrEmpty(query.value(0));
    session.time = textOrEmpty(query.value(1));
    // The time is given twice: time and rowText3 start out equal, and batchUpdateUnCloseSession()
    // treats them as two separate columns.
    session.rowText3 = session.time;
    session.lastcontent = textOrEmpty(query.value(2));
    session.issystemnotice = query.value(3).toInt() == 1;
    session.appkey = textOrEmpty(query.value(4));
    session.isTop = query.value(5).toInt() == 1;
    session.isFold = query.value(6).toInt() == 1;
    session.attachGroupID = query.value(7).toString();
    session.isGroup = query.value(8).toInt() == 1;
    // Without marking, rowFlag and rowText4 keep the values a new record has, and the stored group
    // id stays.
    if (customerServiceMarking)
        markCustomerService(session);
    return session;
}

QList<DBFriendData> readSessions(QSqlQuery &query, bool customerServiceMarking)
{
    QList<DBFriendData> sessions;
    while (query.next())
        sessions.append(sessionFromQuery(query, customerServiceMarking));
    return sessions;
}

// One row of the latest-contact reads: jid, time, lastcontent, issystemnotice, appkey, isTop.
DBFriendData latestFromQuery(const QSqlQuery &query)
{
    // This column order is shared by getLatestFriendPage() and getLatestFriendByJid(), and it
    // differs from that of the session lists after the fifth column.
    DBFriendData latest;
    latest.jid = textOrEmpty(query.value(0));
    latest.time = textOrEmpty(query.value(1));
    latest.lastcontent = textOrEmpty(query.value(2));
    latest.issystemnotice = query.value(3).toInt() == 1;
    latest.appkey = textOrEmpty(query.value(4));
    latest.isTop = query.value(5).toInt() == 1;
    return latest;
}

// The roster entry of a recent contact: a.jid, b.nickname, b.accountuid,
// b.accountno, b.issys, b.photoname, b.isemployee, b.companycode,
// b.mysetname, b.extension2, b.namePY, b.firstNameLatterPY.
FriendData recentContactFromQuery(const QSqlQuery &query)
{
    // Column 4, issys, is passed over, so the indexes go from 3 to 5. A contact without a friend
    // row has NULL in the columns after the jid and yields empty texts.
    FriendData contact;
    VcardInfo card;
    contact.jid = query.value(0).toString();
    card.nickname = query.value(1).toString();
    card.accountuid = query.value(2).toString();
    card.accountno = query.value(3).toString();
    card.setPhotoName(query.value(5).toString());
    card.isemployee = query.value(6).toInt() != 0;
    card.companycode = query.value(7).toString();
    card.namePY = query.value(10).toString();
    card.firstNameLatterPY = query.value(11).toString();
    contact.setVcardInfo(card);
    contact.setMysetName(query.value(8).toString());
    contact.setExtension2(query.value(9).toString());
    return contact;
}

// Ten digits: the ceiling minus the seconds of the time (local), so that a
// later message gets a smaller key. A time that does not parse, or lies
// outside 1970 to 2106, gets the key of 0.
QString recencyKey(const QString &time)
{
    // Cutting to 19 characters drops milliseconds, so both stored layouts parse with the one
    // format.
    const QDateTime stamp = QDateTime::fromString(time.left(19), kStoredTimeFormat);
    // Starting at the ceiling makes the key 0 unless a usable time replaces it below.
    qint64 seconds = kRecencyCeiling;
    if (stamp.isValid()) {
        const qint64 since = stamp.toSecsSinceEpoch();
        if (since >= 0 && since <= kRecencyCeiling)
            seconds = since;
    }
    // A time 1000000000 seconds after the epoch gives "3294967295", and one second later gives
    // "3294967294". The padding to ten digits keeps text order equal to number order: 5 becomes
    // "0000000005" and sorts before the others.
    return QStringLiteral("%1").arg(kRecencyCeiling - seconds, 10, 10, QLatin1Char('0'));
}

bool containsSystemMarker(const QString &jid)
{
    // A marker counts anywhere in the jid and in exactly this case: "x_sysmsg" matches and
    // "SysMsg" does not.
    static const char *const kMarkers[] = {"system", "cnotify", "friend", "sysmsg", "lnotify"};
    for (const char *marker : kMarkers) {
        if (jid.contains(QLatin1String(marker), Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace

// The jid of the entry that stands for the folded sessions. getNormalUnCloseSession() looks for a
// stored session row with it, and getSessionGroupLatest() uses it as the key of the folded
// sessions' latest message.
QString DBLatestFriend::inFoldServerNumJid()
{
    return QStringLiteral("InFoldServerNum");
}

// --- Latest contacts ---

void DBLatestFriend::batchSaveLatestFriend(const QList<DBFriendData> &listLatestData)
{
    if (listLatestData.isEmpty())
        return;
    QSqlDatabase db = DB::getWriteDB();
    DBBatch batch(db, "DBLatestFriend::batchSaveLatestFriend");
    // Three queries are kept side by side so that each statement is prepared once and then reused
    // for the whole list.
    QSqlQuery lookup(db);
    QSqlQuery insert(db);
    QSqlQuery update(db);
    lookup.setForwardOnly(true);
    // The chain stops at the first statement that cannot be prepared, so the later ones are not
    // tried.
    const bool prepared =
        lookup.prepare(QStringLiteral("SELECT 1 FROM latestfriendnew WHERE jid = ?"))
        && update.prepare(QStringLiteral("UPDATE latestfriendnew SET lastcontent = ?, time = ?, issystemnotice = ?, "
                                         "isLocalSession = 1 WHERE jid = ?"))
        && insert.prepare(QStringLiteral("INSERT INTO latestfriendnew (jid, time, lastcontent, issystemnotice, "
                                         "appkey, isTop, isLocalSession) VALUES (?, ?, ?, ?, ?, 0, 1)"));
    if (!prepared) {
        // At most one of the three has a valid error here, because preparation stopped at it; the
        // first valid one is therefore the cause.
        const QSqlError error = lookup.lastError().isValid()   ? lookup.lastError()
                                : update.lastError().isValid() ? update.lastError()
                                                               : insert.lastError();
        LOG_ERROR << "DBLatestFriend::batchSaveLatestFriend,ERROR:" << error.text()
                  << " records=" << listLatestData.size();
        return;
    }
    // The look-up is made anew for each record, so a jid that occurs twice is inserted the first
    // time and updated the second, and the later content wins.
    for (const DBFriendData &latest : listLatestData) {
        lookup.addBindValue(DBValues::text(latest.jid));
        if (!lookup.exec()) {
            LOG_ERROR << "DBLatestFriend::batchSaveLatestFriend,ERROR:" << lookup.lastError().text()
                      << " jid=" << latest.jid;
            continue;
        }
        const bool stored = lookup.next();
        // Frees the look-up's cursor before the write and leaves the statement ready for the next
        // jid; the answer was saved in the line above.
        lookup.finish();
        // The reference lets both cases share one exec() and one log line; the binds below must go
        // to the same statement it names.
        QSqlQuery &write = stored ? update : insert;
        if (stored) {
            // An existing row keeps its appkey and isTop, which the UPDATE does not mention. The
            // insert sets isTop to 0 in the statement itself, so it has five placeholders for
            // seven columns.
            update.addBindValue(DBValues::text(latest.lastcontent));
            update.addBindValue(DBValues::text(latest.time));
            update.addBindValue(DBValues::flag(latest.issystemnotice));
            update.addBindValue(DBValues::text(latest.jid));
        } else {
            insert.addBindValue(DBValues::text(latest.jid));
            insert.addBindValue(DBValues::text(latest.time));
            insert.addBindValue(DBValues::text(latest.lastcontent));
            insert.addBindValue(DBValues::flag(latest.issystemnotice));
            insert.addBindValue(DBValues::text(latest.appkey));
        }
        // A failed write is logged and the loop goes on; the commit below then keeps the records
        // that were written.
        if (!write.exec())
            LOG_ERROR << "DBLatestFriend::batchSaveLatestFriend,ERROR:" << write.lastError().text()
                      << " jid=" << latest.jid;
    }
    batch.commit();
}

void DBLatestFriend::updateLatestMsg(const QString &strContactJid, const QString &strLastContent,
                                     const QString &strLastTime)
{
    // Changes an existing row and creates none: for a contact without a row in latestfriendnew,
    // the message is not stored here.
    QSqlQuery query(DB::getWriteDB());
    DBStatement::run(
        query, QStringLiteral("UPDATE latestfriendnew SET lastcontent = ?, time = ?, isLocalSession = 1 WHERE jid = ?"),
        {DBValues::text(strLastContent), DBValues::text(strLastTime), DBValues::text(strContactJid)},
        {"DBLatestFriend::updateLatestMsg()", "jid", strContactJid});
}

bool DBLatestFriend::delLatestFriend(const QString &myjid, const QString &frdjid)
{
    Q_UNUSED(myjid)
    QSqlQuery query(DB::getWriteDB());
    // The open session of the same jid stays. In the joined lists its time and content are then
    // NULL, which drops it from the lists that ask for a time.
    return DBStatement::run(query, QStringLiteral("DELETE FROM latestfriendnew WHERE jid = ?"),
                            {DBValues::text(frdjid)}, {"DBLatestFriend::delLatestFriend()", "jid", frdjid});
}

bool DBLatestFriend::delAllLatestFriend(const QString &jid)
{
    Q_UNUSED(jid)
    QSqlQuery query(DB::getWriteDB());
    return DBStatement::run(query, QStringLiteral("DELETE FROM latestfriendnew"), {},
                            {"DBLatestFriend::delAllLatestFriend()"});
}

QMap<QString, QString> DBLatestFriend::getLatestSessionTime(bool bThreadConnection)
{
    QMap<QString, QString> result;
    // Midnight of the day three calendar months back (the month's last day
    // when that day does not exist).
    const QDate since = CommonFun::currentDateTime().date().addMonths(-3);
    // Stored times are compared with this as texts. A shorter stored time without milliseconds
    // still compares correctly, because the texts differ in an earlier character unless the
    // seconds are the same.
    const QString threshold = QDateTime(since, QTime(0, 0), Qt::LocalTime).toString(kStoredTimeMsFormat);
    QSqlQuery query(queryConnection(bThreadConnection));
    query.setForwardOnly(true);
    // The comparison also drops rows with an empty or NULL time, so the keys built below come from
    // contacts with a recent time text.
    if (!DBStatement::run(query, QStringLiteral("SELECT jid, time FROM latestfriendnew WHERE jid != '' AND time > ?"),
                          textValues({threshold}), {"DBLatestFriend::getLatestSessionTime()"}))
        return result;
    while (query.next())
        result.insert(query.value(0).toString(), recencyKey(query.value(1).toString()));
    return result;
}

QMap<QString, FriendData> DBLatestFriend::searchLatestFriend(const QString &strText, bool bThreadConnection)
{
    QMap<QString, FriendData> result;
    // The jid patterns keep certain id families out in both modes. The two branches below add the
    // rest of the WHERE clause.
    QString statement = QStringLiteral(
        "SELECT a.jid, b.nickname, b.accountuid, b.accountno, b.issys, b.photoname, b.isemployee, b.companycode, "
        "b.mysetname, b.extension2, b.namePY, b.firstNameLatterPY "
        "FROM latestfriendnew a LEFT JOIN localfriendNew b ON a.jid = b.jid "
        "WHERE a.issystemnotice = 0 AND (a.jid NOT LIKE 'KFCNL%' AND a.jid NOT LIKE 'of%' "
        "AND a.jid NOT LIKE 'room%') ");
    QStringList values;
    if (strText.isEmpty()) {
        // Without a search text the result is the contacts that are neither friends nor outside
        // friends. They need a row in localfriendNew, because a comparison with NULL is not true.
        // The result map is ordered by jid, so ORDER BY here decides which 1000 contacts are taken
        // and not the order the caller sees.
        statement += QStringLiteral("AND (b.ismyfriend = 0 AND b.isoutsidefriend = 0) "
                                    "ORDER BY a.time DESC LIMIT 1000");
    } else {
        statement += QStringLiteral("AND (b.nickname LIKE ? ESCAPE '\\' OR b.namePY LIKE ? ESCAPE '\\' "
                                    "OR b.accountno LIKE ? ESCAPE '\\' OR b.firstNameLatterPY LIKE ? ESCAPE '\\')");
        const QString pattern = containsPattern(strText);
        // One pattern per placeholder: nickname, namePY, accountno and firstNameLatterPY. A match
        // in one of them is enough, and this branch sets no limit.
        values = QStringList{pattern, pattern, pattern, pattern};
    }
    QSqlQuery query(queryConnection(bThreadConnection));
    query.setForwardOnly(true);
    if (!DBStatement::run(query, statement, textValues(values), {"DBLatestFriend::searchLatestFriend()"}))
        return result;
    while (query.next()) {
        const FriendData contact = recentContactFromQuery(query);
        // Keyed by jid, so a jid that the join returns more than once keeps the last row.
        result.insert(contact.jid, contact);
    }
    return result;
}

QStringList DBLatestFriend::getLatestFriendJidList()
{
    QStringList result;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::run(query, QStringLiteral("SELECT jid FROM latestfriendnew ORDER BY time DESC"), {},
                          {"DBLatestFriend::getLatestFriendJidList()"}))
        return result;
    while (query.next())
        result.append(textOrEmpty(query.value(0)));
    return result;
}

QMap<QString, DBFriendData> DBLatestFriend::getLatestFriendJidLikeC()
{
    QMap<QString, DBFriendData> result;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    // With SQLite's default LIKE an upper-case "C" matches as well. The other fields of the
    // returned records keep their defaults.
    if (!DBStatement::run(query,
                          QStringLiteral("SELECT jid, time, lastcontent FROM latestfriendnew WHERE jid LIKE '%c%'"), {},
                          {"DBLatestFriend::getLatestFriendJidLikeC()"}))
        return result;
    while (query.next()) {
        DBFriendData latest;
        latest.jid = textOrEmpty(query.value(0));
        latest.time = textOrEmpty(query.value(1));
        latest.lastcontent = textOrEmpty(query.value(2));
        result.insert(latest.jid, latest);
    }
    return result;
}

QStringList DBLatestFriend::getRecentChatJidList(int nType)
{
    // The limit counts accepted jids and is therefore applied in the loop and not in the SQL. If
    // 10 of the newest 60 rows are filtered out, the remaining 50 are still returned.
    constexpr int kMaxJids = 50;
    QStringList result;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::run(query,
                          QStringLiteral("SELECT jid FROM latestfriendnew WHERE issystemnotice = 0 ORDER BY time DESC"),
                          {}, {"DBLatestFriend::getRecentChatJidList()"}))
        return result;
    // The size is tested first, so no further row is fetched once the list is full.
    while (result.size() < kMaxJids && query.next()) {
        const QString jid = query.value(0).toString();
        if (jid.isEmpty() || containsSystemMarker(jid) || CommonFun::startsWithCustomerServicePrefix(jid))
            continue;
        // Type 1 leaves out rooms; other values of nType keep them.
        if (nType == 1 && CommonFun::isRoomJid(jid))
            continue;
        result.append(jid);
    }
    return result;
}

MessageData DBLatestFriend::getLatestMessage(const QString &strJid)
{
    MessageData message;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    // A contact without a row, or a failed query, gives a message with nothing filled in.
    if (!DBStatement::run(
            query,
            QStringLiteral("SELECT time, lastcontent FROM latestfriendnew WHERE jid = ? ORDER BY time DESC LIMIT 1"),
            {DBValues::text(strJid)}, {"DBLatestFriend::getLatestMessage()", "jid", strJid}))
        return message;
    if (query.next()) {
        message.timeText = query.value(0).toString();
        message.contentText = query.value(1).toString();
    }
    return message;
}

QVector<DBFriendData> DBLatestFriend::getLatestFriendPage(int nLimit, int nOffset)
{
    QVector<DBFriendData> result;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    // The order is newest first, and the page is cut after sorting: a limit of 20 with an offset
    // of 20 gives the 21st to 40th newest contact.
    if (!DBStatement::run(
            query,
            QStringLiteral("SELECT jid, time, lastcontent, issystemnotice, appkey, isTop FROM latestfriendnew "
                           "ORDER BY time DESC LIMIT ? OFFSET ?"),
            {nLimit, nOffset}, {"DBLatestFriend::getLatestFriendPage()"}))
        return result;
    while (query.next()) {
        DBFriendData latest = latestFromQuery(query);
        // Whole seconds: a time with milliseconds loses them.
        if (latest.time.size() != 19) {
            // A time ending in "10:20:30.123" comes out ending in "10:20:30". A text that is not
            // 19 characters long and does not parse becomes empty, while one of 19 characters
            // passes unchecked.
            const QDateTime stamp = QDateTime::fromString(latest.time, kStoredTimeMsFormat);
            latest.time = stamp.isValid() ? stamp.toString(kStoredTimeFormat) : QString(QLatin1String(""));
        }
        result.append(latest);
    }
    return result;
}

DBFriendData DBLatestFriend::getLatestFriendByJid(const QString &strJid)
{
    DBFriendData result;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::run(
            query,
            QStringLiteral("SELECT jid, time, lastcontent, issystemnotice, appkey, isTop FROM latestfriendnew "
                           "WHERE jid = ?"),
            {DBValues::text(strJid)}, {"DBLatestFriend::getLatestFriendByJid()", "jid", strJid}))
        return result;
    if (query.next()) {
        result = latestFromQuery(query);
        // Fills rowText3 as the session lists do. The time keeps its milliseconds here, unlike in
        // getLatestFriendPage().
        result.rowText3 = result.time;
    }
    return result;
}

QVector<QString> DBLatestFriend::getRecentContactJidPage(int nLimit, int nOffset, const QStringList &listExclude)
{
    QVector<QString> result;
    // All filtering happens in SQL, so limit and offset count accepted contacts. Pages join up
    // without gaps only while the exclusion list stays the same. The opening "((" is closed in two
    // places, once after the patterns and once after the exclusion, which must stay inside the
    // outer bracket.
    const QString statement =
        QStringLiteral("SELECT jid FROM latestfriendnew WHERE ((issystemnotice = 0) AND (jid NOT LIKE '%system%') "
                       "AND (jid NOT LIKE '%cnotify%') AND (jid NOT LIKE '%friend%') AND (jid NOT LIKE '%KFCNL%') "
                       "AND (jid NOT LIKE '%sysmsg%') AND (jid NOT LIKE '%vroom%')")
        + exclusion(QStringLiteral("jid"), listExclude) + QStringLiteral(") ORDER BY time DESC LIMIT ? OFFSET ?");
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    // The binds follow the text: the excluded jids first, then limit, then offset.
    if (!DBStatement::run(query, statement, textValues(listExclude) << nLimit << nOffset,
                          {"DBLatestFriend::getRecentContactJidPage()"}))
        return result;
    while (query.next())
        result.append(textOrEmpty(query.value(0)));
    return result;
}

QVector<DBFriendData> DBLatestFriend::searchLatestFriendAndRoom(const QString &strText, const QStringList &listExclude)
{
    QVector<DBFriendData> result;
    // The UNION ALL matches columns by position, so a room's roomName and headImage are read as
    // nickname and photoname. A contact found in neither table has NULL names, matches no LIKE and
    // drops out.
    const QString statement =
        QStringLiteral("SELECT a.jid, b.nickname, b.photoname FROM latestfriendnew a LEFT JOIN ("
                       "SELECT jid, nickname, namePY, photoname FROM localfriendNew UNION ALL "
                       "SELECT roomJid, roomName, namePY, headImage FROM mucrecord) b ON a.jid = b.jid "
                       "WHERE a.issystemnotice = 0 AND (a.jid NOT LIKE 'KFCNL%')")
        + exclusion(QStringLiteral("a.jid"), listExclude)
        + QStringLiteral(" AND (b.nickname LIKE ? ESCAPE '\\' OR b.namePY LIKE ? ESCAPE '\\') ORDER BY a.time DESC");
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    // The pattern is appended twice after the excluded jids, once for nickname and once for
    // namePY.
    const QString pattern = containsPattern(strText);
    if (!DBStatement::run(query, statement, textValues(listExclude) << pattern << pattern,
                          {"DBLatestFriend::searchLatestFriendAndRoom()"}))
        return result;
    while (query.next()) {
        DBFriendData found;
        found.jid = textOrEmpty(query.value(0));
        found.displayname = textOrEmpty(query.value(1));
        found.icon = textOrEmpty(query.value(2));
        result.append(found);
    }
    return result;
}

// --- Open sessions ---

void DBLatestFriend::batchSaveUnCloseSession(const QList<DBFriendData> &listSessionData)
{
    if (listSessionData.isEmpty())
        return;
    QSqlDatabase db = DB::getWriteDB();
    DBBatch batch(db, "DBLatestFriend::batchSaveUnCloseSession()", listSessionData.size() > 1);
    QSqlQuery lookup(db);
    QSqlQuery insert(db);
    QSqlQuery update(db);
    lookup.setForwardOnly(true);
    const bool prepared =
        lookup.prepare(QStringLiteral("SELECT 1 FROM unclosesession WHERE Jid = ?"))
        && insert.prepare(QStringLiteral("INSERT INTO unclosesession (Jid, Issystemnotice, Appkey, IsTop, isFold, "
                                         "AttachGroupID, IsGroup) VALUES (?, ?, ?, ?, ?, ?, ?)"))
        && update.prepare(QStringLiteral("UPDATE unclosesession SET IsTop = ?, isFold = ?, AttachGroupID = ?, "
                                         "IsGroup = ? WHERE Jid = ?"));
    if (!prepared) {
        // The order of these tests mirrors the order of preparation above, which stops at the
        // first failure.
        const QSqlError error = lookup.lastError().isValid()   ? lookup.lastError()
                                : insert.lastError().isValid() ? insert.lastError()
                                                               : update.lastError();
        LOG_ERROR << "DBLatestFriend::batchSaveUnCloseSession() ERROR:" << error.text()
                  << " sessions=" << listSessionData.size();
        return;
    }
    // As in batchSaveLatestFriend(), the look-up per entry turns a repeated jid into an insert
    // followed by an update.
    for (const DBFriendData &session : listSessionData) {
        lookup.addBindValue(DBValues::text(session.jid));
        if (!lookup.exec()) {
            LOG_ERROR << "DBLatestFriend::batchSaveUnCloseSession() ERROR:" << lookup.lastError().text()
                      << " jid=" << session.jid;
            continue;
        }
        const bool stored = lookup.next();
        lookup.finish();
        // No session group is the empty text, never NULL.
        const QVariant groupId = DBValues::text(session.attachGroupID);
        // Selects the statement that the shared exec() below runs.
        QSqlQuery &write = stored ? update : insert;
        if (stored) {
            // An existing session keeps its Issystemnotice and Appkey; those two are written on
            // insert alone.
            update.addBindValue(DBValues::flag(session.isTop));
            update.addBindValue(DBValues::flag(session.isFold));
            // The readers compare AttachGroupID with the empty text. A NULL would satisfy neither
            // "= ''" nor "!= ''", and the session would be missing from both the ungrouped and the
            // grouped list.
            update.addBindValue(groupId);
            update.addBindValue(DBValues::flag(session.isGroup));
            update.addBindValue(DBValues::text(session.jid));
        } else {
            insert.addBindValue(DBValues::text(session.jid));
            insert.addBindValue(DBValues::flag(session.issystemnotice));
            insert.addBindValue(DBValues::text(session.appkey));
            insert.addBindValue(DBValues::flag(session.isTop));
            insert.addBindValue(DBValues::flag(session.isFold));
            insert.addBindValue(groupId);
            insert.addBindValue(DBValues::flag(session.isGroup));
        }
        if (!write.exec())
            LOG_ERROR << "DBLatestFriend::batchSaveUnCloseSession() ERROR:" << write.lastError().text()
                      << " jid=" << session.jid;
    }
    batch.commit();
}

bool DBLatestFriend::UpdateServiceNumSessionIsFold(const QString &strJID, bool bIsFold)
{
    QSqlQuery query(DB::getWriteDB());
    query.setForwardOnly(true);
    if (!DBStatement::run(query, QStringLiteral("SELECT 1 FROM unclosesession WHERE Jid = ?"), {DBValues::text(strJID)},
                          {"DBLatestFriend::UpdateServiceNumSessionIsFold()", "jid", strJID}))
        return false;
    // A session that is not open counts as done: nothing is written and the caller gets true.
    // False is left for a failed statement.
    if (!query.next())
        return true;
    query.finish();
    return DBStatement::run(query, QStringLiteral("UPDATE unclosesession SET isFold = ? WHERE Jid = ?"),
                            {DBValues::flag(bIsFold), DBValues::text(strJID)},
                            {"DBLatestFriend::UpdateServiceNumSessionIsFold()", "jid", strJID});
}

bool DBLatestFriend::updateSessionAttachGroup(const QString &strSessionJID, const QString &strGroupID)
{
    QSqlQuery query(DB::getWriteDB());
    // An empty group id returns an unfolded session to the ungrouped ones of
    // getNormalUnCloseSession(); another id moves it to getGroupUnCloseSession().
    return DBStatement::run(query, QStringLiteral("UPDATE unclosesession SET AttachGroupID = ? WHERE Jid = ?"),
                            {DBValues::text(strGroupID), DBValues::text(strSessionJID)},
                            {"DBLatestFriend::updateSessionAttachGroup()", "jid", strSessionJID});
}

bool DBLatestFriend::updateSessionTopStatus(const QString &strJID, bool bIsTop, bool bIsServer)
{
    // A service-number session is pinned the same way as any other.
    Q_UNUSED(bIsServer)
    QSqlQuery query(DB::getWriteDB());
    return DBStatement::run(query, QStringLiteral("UPDATE unclosesession SET IsTop = ? WHERE Jid = ?"),
                            {DBValues::flag(bIsTop), DBValues::text(strJID)},
                            {"DBLatestFriend::updateSessionTopStatus()", "jid", strJID});
}

bool DBLatestFriend::deleteLocalSession(const QString &strJID)
{
    QSqlQuery query(DB::getWriteDB());
    // The contact's row in latestfriendnew stays, so its last time and message show again when the
    // session is saved anew.
    return DBStatement::run(query, QStringLiteral("DELETE FROM unclosesession WHERE Jid = ?"), {DBValues::text(strJID)},
                            {"DBLatestFriend::deleteLocalSession()", "jid", strJID});
}

bool DBLatestFriend::deleteLocalAllSession()
{
    QSqlQuery query(DB::getWriteDB());
    query.setForwardOnly(true);
    // The order texts of all users are deleted second, and only after the sessions are gone; if
    // this statement fails, they remain.
    if (!DBStatement::run(query, QStringLiteral("DELETE FROM unclosesession"), {},
                          {"DBLatestFriend::deleteLocalAllSession()"}))
        return false;
    return DBStatement::run(query, QStringLiteral("DELETE FROM unclosesessionorder"), {},
                            {"DBLatestFriend::deleteLocalAllSession()"});
}

bool DBLatestFriend::SaveUnCloseSessionListOrder(const QString &strUserID, const QString &strSessionListOrder)
{
    QSqlQuery query(DB::getWriteDB());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT 1 FROM unclosesessionorder WHERE UserID = ?"))) {
        LOG_ERROR << "DBLatestFriend::SaveUnCloseSessionListOrder() ERROR:" << query.lastError().text()
                  << " UserID=" << strUserID;
        return false;
    }
    query.addBindValue(DBValues::text(strUserID));
    if (!query.exec()) {
        LOG_ERROR << "DBLatestFriend::SaveUnCloseSessionListOrder() ERROR:" << query.lastError().text()
                  << " UserID=" << strUserID;
        return false;
    }
    const bool stored = query.next();
    // The answer is already saved, so the query can be released and prepared again for the write.
    query.finish();
    // Both statements place the order text before the user id, so the same two binds below fit
    // either of them.
    const bool ok = stored ? query.prepare(QStringLiteral("UPDATE unclosesessionorder SET SessionOrderString = ? "
                                                          "WHERE UserID = ?"))
                           : query.prepare(QStringLiteral("INSERT INTO unclosesessionorder (SessionOrderString, "
                                                          "UserID) VALUES (?, ?)"));
    if (ok) {
        query.addBindValue(DBValues::text(strSessionListOrder));
        query.addBindValue(DBValues::text(strUserID));
    }
    // Testing ok first keeps a statement that was not prepared from being executed; lastError()
    // then still describes the failed prepare.
    if (!ok || !query.exec()) {
        LOG_ERROR << "DBLatestFriend::SaveUnCloseSessionListOrder() ERROR:" << query.lastError().text()
                  << " UserID=" << strUserID;
        return false;
    }
    return true;
}

QList<DBFriendData> DBLatestFriend::getNormalUnCloseSession(const QStringList &listNoMetion)
{
    QList<DBFriendData> result;
    QSqlDatabase db = DB::getReadDB();
    // Unfolded, ungrouped sessions and every customer-service session, pinned
    // first and newest first; a session without a latest time after the dated
    // ones of its pin class.
    QSqlQuery ordered(db);
    ordered.setForwardOnly(true);
    // A row needs no group, no fold and IsGroup other than 1, unless its jid starts with KFCNL,
    // which is enough by itself. The exclusion applies to both kinds because the OR is bracketed.
    // SQLite treats NULL as smaller than a text, so DESC puts sessions without a time last within
    // their pin class.
    if (!DBStatement::run(
            ordered,
            kSessionSelect
                + QStringLiteral("WHERE ((a.Jid NOT LIKE 'KFCNL%' AND a.IsFold = 0 AND a.AttachGroupID = '' "
                                 "AND a.IsGroup != 1) OR (a.Jid LIKE 'KFCNL%'))")
                + exclusion(QStringLiteral("a.Jid"), listNoMetion)
                + QStringLiteral(" ORDER BY a.IsTop DESC, b.time DESC LIMIT 1000"),
            textValues(listNoMetion), {"DBLatestFriend::getNormalUnCloseSession()"}))
        return result;
    // Marking clears the group id of customer-service sessions, which the SQL above lets in
    // whatever their AttachGroupID says.
    result = readSessions(ordered, true);
    ordered.finish();
    // Then the group sessions and the folded entry, whatever the list says.
    QSqlQuery entries(db);
    entries.setForwardOnly(true);
    // The two empty texts stand in for time and lastcontent, so the positions still suit
    // sessionFromQuery(). If this second read fails, the rows already read are given up as well,
    // and the caller gets an empty list instead of half of one.
    if (!DBStatement::run(
            entries,
            QStringLiteral("SELECT Jid, '', '', Issystemnotice, Appkey, IsTop, isFold, AttachGroupID, IsGroup "
                           "FROM unclosesession WHERE IsGroup = 1 OR Jid = ?"),
            textValues({inFoldServerNumJid()}), {"DBLatestFriend::getNormalUnCloseSession()"}))
        return QList<DBFriendData>();
    result += readSessions(entries, true);
    return result;
}

QList<DBFriendData> DBLatestFriend::getNoMetionSession(const QStringList &listNoMetion)
{
    // Without this return the statement would ask for "IN ()" with nothing to look for.
    if (listNoMetion.isEmpty())
        return QList<DBFriendData>();
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    // The test on b.time removes sessions without a latest-contact row, since NULL != '' is not
    // true; the left join acts as an inner one here. The same test does the same in
    // getInFoldServerSession() and getGroupUnCloseSession().
    if (!DBStatement::run(
            query,
            kSessionSelect + QStringLiteral("WHERE a.Jid IN (") + placeholders(listNoMetion.size())
                + QStringLiteral(") AND a.IsFold = 0 AND b.time != '' ORDER BY a.IsTop DESC, b.time DESC"),
            textValues(listNoMetion), {"DBLatestFriend::getNoMetionSession()"}))
        return QList<DBFriendData>();
    return readSessions(query, false);
}

QList<DBFriendData> DBLatestFriend::getInFoldServerSession()
{
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::run(query,
                          kSessionSelect
                              + QStringLiteral("WHERE b.time != '' AND a.IsFold = 1 AND a.Issystemnotice = 1 "
                                               "AND a.Jid NOT LIKE 'KFCNL%' ORDER BY a.IsTop DESC, b.time DESC"),
                          {}, {"DBLatestFriend::getInFoldServerSession()"}))
        return QList<DBFriendData>();
    // Read without marking: the SQL has already left out the KFCNL jids.
    return readSessions(query, false);
}

bool DBLatestFriend::batchUpdateUnCloseSession(const QList<DBFriendData> &listSessionData, bool bMainConnection)
{
    // The flag works the other way round from bThreadConnection in the reads above: true selects
    // the read connection, here for writing, and false the write connection.
    QSqlDatabase db = bMainConnection ? DB::getReadDB() : DB::getWriteDB();
    DBBatch batch(db, "DBLatestFriend::batchUpdateUnCloseSession()");
    bool result = false;
    QSqlQuery query(db);
    // An empty field means "leave the column as it is", so this call cannot blank a value. With
    // lastcontent and time filled, the statement becomes "SET Lastcontent = ?, Time = ? WHERE Jid
    // = ?". Pieces and values grow together, which keeps each value at its placeholder.
    for (const DBFriendData &session : listSessionData) {
        QStringList pieces;
        QVariantList values;
        if (!session.lastcontent.isEmpty()) {
            pieces << QStringLiteral("Lastcontent = ?");
            values << session.lastcontent;
        }
        if (!session.time.isEmpty()) {
            pieces << QStringLiteral("Time = ?");
            values << session.time;
        }
        if (!session.rowText3.isEmpty()) {
            pieces << QStringLiteral("DisplayTime = ?");
            values << session.rowText3;
        }
        // With nothing to set, the statement would have an empty SET clause, so the session is
        // passed over.
        if (pieces.isEmpty())
            continue;
        // The jid goes in after the optional values because WHERE ends the statement.
        values << DBValues::text(session.jid);
        result = DBStatement::run(query,
                                  QStringLiteral("UPDATE unclosesession SET ") + pieces.join(QStringLiteral(", "))
                                      + QStringLiteral(" WHERE Jid = ?"),
                                  values, {"DBLatestFriend::batchUpdateUnCloseSession()", "jid", session.jid});
    }
    batch.commit();
    return result;
}

QString DBLatestFriend::getUnCloseSessionListOrder(const QString &strUserID)
{
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::run(query,
                          QStringLiteral("SELECT UserID, SessionOrderString FROM unclosesessionorder WHERE UserID = ?"),
                          textValues({strUserID}), {"DBLatestFriend::getUnCloseSessionListOrder()"}))
        return QString(QLatin1String(""));
    // The order text is the second column. A missing row, a NULL and a failed query all give the
    // empty text.
    return query.next() ? textOrEmpty(query.value(1)) : QString(QLatin1String(""));
}

QList<DBFriendData> DBLatestFriend::getGroupUnCloseSession(const QStringList &listExclude)
{
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    // The counterpart of the ungrouped list: a session belongs here when it has a group id and a
    // latest time. Folded sessions and KFCNL jids are left out.
    if (!DBStatement::run(
            query,
            kSessionSelect
                + QStringLiteral("WHERE (a.Jid NOT LIKE 'KFCNL%' AND a.IsFold = 0 AND a.AttachGroupID != '' "
                                 "AND b.time != '')")
                + exclusion(QStringLiteral("a.Jid"), listExclude)
                + QStringLiteral(" ORDER BY a.IsTop DESC, b.time DESC"),
            textValues(listExclude), {"DBLatestFriend::getGroupUnCloseSession()"}))
        return QList<DBFriendData>();
    return readSessions(query, true);
}

QMap<QString, DBFriendData> DBLatestFriend::getSessionGroupLatest(const QStringList &listExclude)
{
    QMap<QString, DBFriendData> result;
    QSqlQuery query(DB::getReadDB());
    // SQLite takes the other columns of each group from the row of the greatest time.
    if (!DBStatement::run(
            query,
            QStringLiteral("SELECT a.AttachGroupID, a.Jid, MAX(b.time) AS newTime, b.lastcontent, a.isFold "
                           "FROM unclosesession a LEFT JOIN latestfriendnew b ON a.Jid = b.jid "
                           "WHERE (a.AttachGroupID != '' OR a.isFold = 1) AND b.time != ''")
                + exclusion(QStringLiteral("a.Jid"), listExclude) + QStringLiteral(" GROUP BY a.AttachGroupID"),
            textValues(listExclude), {"DBLatestFriend::getSessionGroupLatest()"}))
        return result;
    while (query.next()) {
        DBFriendData latest;
        // An ungrouped session passes the WHERE clause only when it is folded, so the group of the
        // empty id holds folded sessions, and its row is stored under the folded entry's jid. A
        // row that is not folded uses its own group id.
        const QString key = query.value(4).toInt() == 1 ? inFoldServerNumJid() : query.value(0).toString();
        latest.attachGroupID = key;
        latest.jid = textOrEmpty(query.value(1));
        latest.time = textOrEmpty(query.value(2));
        // Repeats the time in rowText3, as the session lists do.
        latest.rowText3 = latest.time;
        latest.lastcontent = textOrEmpty(query.value(3));
        result.insert(key, latest);
    }
    return result;
}

QStringList DBLatestFriend::getTopSessionJidList()
{
    QStringList result;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::run(query, QStringLiteral("SELECT Jid FROM unclosesession WHERE IsTop = ?"), {1},
                          {"DBLatestFriend::getTopSessionJidList()"}))
        return result;
    while (query.next()) {
        const QString jid = query.value(0).toString();
        // An empty jid names no session and is left out; the order of the others is not fixed by
        // the query.
        if (!jid.isEmpty())
            result.append(jid);
    }
    return result;
}
