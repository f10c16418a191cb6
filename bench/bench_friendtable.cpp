// 20,000 friends saved with DBLocalFriend::batchSaveFriendInfoList and read
// back with DBLocalFriend::getAllFriendInfo, beside the same work done by a
// bare loop of prepared statements in one transaction on the same connections:
// an existence lookup and an insert (or, on the second pass, an update) per
// friend, then the joined 40-column read into records. Rounds alternate; the
// medians are compared.
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "db/contacts/DBLocalFriend.h"
#include "db/core/DB.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

constexpr int kFriends = 20000;
// An odd number, so that the median is a measured round and not a choice between two.
constexpr int kRounds = 7;

// Builds the same friends for every pass except for the nickname and the two version numbers.
// Friend 7 is "user7" in both passes, but pass 1 names it "Nickname 7 pass 1" with samllversion 8
// and fullversion 15. The equal jids are what turn the second save into updates.
QList<FriendData> makeFriends(int pass)
{
    QList<FriendData> friends;
    friends.reserve(kFriends);
    for (int i = 0; i < kFriends; ++i) {
        const QString n = QString::number(i);
        FriendData f;
        f.jid = QStringLiteral("user") + n;
        f.mysetname = QStringLiteral("Remark ") + n;
        f.extension2 = QStringLiteral("rm") + n;
        // The ids run from g0 to g19 and, on the next line, from o0 to o4. They match the group
        // rows main() inserts, so both joins of the read find a name for each friend.
        f.groupid = QStringLiteral("g") + QString::number(i % 20);
        f.extension1 = QStringLiteral("o") + QString::number(i % 5);
        // Exactly one of the two flags is set: friend 3 is an outside friend, friends 4 and 5 are
        // not. Either flag satisfies the read's WHERE clause, so all the friends come back.
        f.ismyfriend = i % 3 != 0;
        f.isoutsidefriend = i % 3 == 0;
        VcardInfo &v = f.vcard;
        v.nickname = QStringLiteral("Nickname %1 pass %2").arg(i).arg(pass);
        v.accountuid = QStringLiteral("uid-") + n;
        v.accountno = QStringLiteral("A") + n;
        v.signature = QStringLiteral("A signature of some length for friend ") + n;
        v.samllversion = i + pass;
        v.sex = i % 2 ? QStringLiteral("1") : QStringLiteral("0");
        v.photoName = QStringLiteral("head_") + n + QStringLiteral(".png");
        v.department = QStringLiteral("Department ") + QString::number(i % 50);
        v.fulldepartment = QStringLiteral("Company/Division/Department ") + QString::number(i % 50);
        v.profession = QStringLiteral("Engineer");
        v.systemmobile = QStringLiteral("1380000") + n;
        v.otherphone = QStringLiteral("010-") + n;
        v.extensionnum = QStringLiteral("8") + n;
        v.mail = QStringLiteral("user") + n + QStringLiteral("@example.test");
        v.leadername = QStringLiteral("Leader ") + QString::number(i % 100);
        v.leaderuid = QStringLiteral("uid-L") + QString::number(i % 100);
        v.worklocation = QStringLiteral("Building ") + QString::number(i % 7);
        v.isemployee = true;
        v.isAdmin = i % 97 == 0;
        v.companycode = QStringLiteral("COMP01");
        v.fullversion = i * 2 + pass;
        v.namePY = QStringLiteral("nicknamepinyin") + n;
        v.authType = i % 4;
        // Left null on purpose of the binding: text() turns it into a non-null string before the
        // bare save stores it.
        v.shopName = QString();
        v.lableObjectID = QStringLiteral("label-") + QString::number(i % 10);
        v.firstNameLatterPY = QStringLiteral("np") + n;
        v.gloryLevel = i % 8;
        v.userMedalId = QStringLiteral("medal-") + QString::number(i % 3);
        friends << f;
    }
    return friends;
}

// Qt binds a null QString as SQL NULL. Replacing it with an empty, non-null one keeps NULL out of
// the text columns, where a comparison such as groupid != '-1' would not be true and the row would
// drop out of the read.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

// The bare save: one transaction, three prepared statements, bind and run per friend.
bool bareSave(const QList<FriendData> &friends)
{
    QSqlDatabase db = DB::getWriteDB();
    // One transaction around the whole list means one commit for 20,000 friends instead of one for
    // each statement.
    if (!db.transaction())
        return false;
    // Prepared once and run again for each friend, so the SQL is not parsed anew; only the bound
    // values change.
    QSqlQuery lookup(db), insert(db), update(db);
    lookup.setForwardOnly(true);
    lookup.prepare(QStringLiteral("SELECT 1 FROM localfriendNew WHERE jid = ?"));
    // 36 columns but 35 placeholders: iscooperate is written as a literal 0. The values bound
    // below must follow this column order, since they are matched by position alone.
    insert.prepare(QStringLiteral(
        "INSERT INTO localfriendNew (jid, mysetname, nickname, accountuid, accountno, signature, samllversion, sex, "
        "photoname, groupid, department, fulldepartment, profession, systemmobile, otherphone, extensionnum, mail, "
        "isemployee, leaderuid, leadername, worklocation, isAdmin, iscooperate, companycode, fullversion, ismyfriend, "
        "isoutsidefriend, extension1, extension2, namePY, authType, shopName, lableObjectID, firstNameLatterPY, "
        "gloryLevel, userMedalId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The order differs from the insert: leadername comes before leaderuid, the versions come
    // later, and jid moves to the end for the WHERE clause. iscooperate is not in the list, so an
    // update leaves it as it was.
    update.prepare(QStringLiteral(
        "UPDATE localfriendNew SET mysetname = ?, nickname = ?, accountuid = ?, accountno = ?, signature = ?, sex = ?, "
        "photoName = ?, groupid = ?, department = ?, fulldepartment = ?, profession = ?, systemmobile = ?, "
        "otherphone = ?, extensionnum = ?, mail = ?, isemployee = ?, leadername = ?, leaderuid = ?, worklocation = ?, "
        "isAdmin = ?, companycode = ?, ismyfriend = ?, samllversion = ?, fullversion = ?, isoutsidefriend = ?, "
        "extension1 = ?, extension2 = ?, namePY = ?, authType = ?, shopName = ?, lableObjectID = ?, "
        "firstNameLatterPY = ?, gloryLevel = ?, userMedalId = ? WHERE jid = ?"));
    for (const FriendData &f : friends) {
        const VcardInfo &v = f.vcard;
        lookup.addBindValue(f.jid);
        lookup.exec();
        // Whether a row came back decides between insert and update. After clearFriends() the
        // first pass finds none and inserts; the second finds each jid and updates.
        const bool stored = lookup.next();
        // Ends the lookup once its single answer is known, so that the statement is not left
        // active while the same table is written.
        lookup.finish();
        if (!stored) {
            // 35 values in the order of the insert's placeholders. Swapping two text values would
            // raise no error and store them in each other's columns. isAdmin goes in as the text
            // "true" or "false", isemployee as 1 or 0.
            for (const QVariant &value :
                 {text(f.jid), text(f.mysetname), text(v.nickname), text(v.accountuid), text(v.accountno),
                  text(v.signature), QVariant(v.samllversion), text(v.sex), text(v.photoName), text(f.groupid),
                  text(v.department), text(v.fulldepartment), text(v.profession), text(v.systemmobile),
                  text(v.otherphone), text(v.extensionnum), text(v.mail), QVariant(v.isemployee ? 1 : 0),
                  text(v.leaderuid), text(v.leadername), text(v.worklocation),
                  QVariant(v.isAdmin ? QStringLiteral("true") : QStringLiteral("false")), text(v.companycode),
                  QVariant(v.fullversion), QVariant(f.ismyfriend ? 1 : 0), QVariant(f.isoutsidefriend ? 1 : 0),
                  text(f.extension1), text(f.extension2), text(v.namePY), QVariant(v.authType), text(v.shopName),
                  text(v.lableObjectID), text(v.firstNameLatterPY), QVariant(v.gloryLevel), text(v.userMedalId)})
                insert.addBindValue(value);
            insert.exec();
        } else {
            // Again 35 values, but in the order of the UPDATE statement, with the jid last. A
            // field added to the record has to go into both lists and both statements, each at its
            // own position.
            for (const QVariant &value :
                 {text(f.mysetname), text(v.nickname), text(v.accountuid), text(v.accountno), text(v.signature),
                  text(v.sex), text(v.photoName), text(f.groupid), text(v.department), text(v.fulldepartment),
                  text(v.profession), text(v.systemmobile), text(v.otherphone), text(v.extensionnum), text(v.mail),
                  QVariant(v.isemployee ? 1 : 0), text(v.leadername), text(v.leaderuid), text(v.worklocation),
                  QVariant(v.isAdmin ? QStringLiteral("true") : QStringLiteral("false")), text(v.companycode),
                  QVariant(f.ismyfriend ? 1 : 0), QVariant(v.samllversion), QVariant(v.fullversion),
                  QVariant(f.isoutsidefriend ? 1 : 0), text(f.extension1), text(f.extension2), text(v.namePY),
                  QVariant(v.authType), text(v.shopName), text(v.lableObjectID), text(v.firstNameLatterPY),
                  QVariant(v.gloryLevel), text(v.userMedalId), text(f.jid)})
                update.addBindValue(value);
            update.exec();
        }
    }
    return db.commit();
}

// The bare read: the same joined statement, each row straight into a record.
QList<FriendData> bareRead()
{
    QList<FriendData> friends;
    QSqlQuery query(DB::getReadDB());
    // Has to be set before exec(). The rows are visited once in order, so Qt need not keep those
    // already passed.
    query.setForwardOnly(true);
    // The left joins keep a friend whose group has no row and leave its group name empty. A group
    // id stored twice would return its friends twice, which the row count checked in main() would
    // show.
    query.exec(QStringLiteral(
        "SELECT a.jid, a.mysetname, a.nickname, a.accountuid, a.accountno, a.issys, a.signature, a.samllversion, "
        "a.birthday, a.sex, a.photoname, a.groupid, a.department, a.fulldepartment, a.profession, a.systemmobile, "
        "a.otherphone, a.extensionnum, a.mail, a.leadername, a.leaderuid, a.worklocation, a.isemployee, a.isadmin, "
        "a.iscooperate, a.companycode, a.ismyfriend, a.fullversion, a.extension1, a.extension2, b.groupName, "
        "a.isoutsidefriend, c.groupName, a.namePY, a.authType, a.shopName, a.lableObjectID, a.firstNameLatterPY, "
        "a.gloryLevel, a.userMedalId FROM localfriendNew a LEFT JOIN grouptable b ON a.groupid = b.groupId "
        "LEFT JOIN friendGrouptable c ON a.extension1 = c.groupId "
        "WHERE a.groupid != '-1' AND (a.ismyfriend = 1 OR a.isoutsidefriend = 1)"));
    // The numbers are positions in the SELECT list above. 5, 8 and 24 (issys, birthday and
    // iscooperate) are fetched but not copied into the record; a column inserted in the middle
    // shifts all the numbers after it.
    while (query.next()) {
        FriendData f;
        VcardInfo &v = f.vcard;
        f.jid = query.value(0).toString();
        f.mysetname = query.value(1).toString();
        v.nickname = query.value(2).toString();
        v.accountuid = query.value(3).toString();
        v.accountno = query.value(4).toString();
        v.signature = query.value(6).toString();
        v.samllversion = query.value(7).toInt();
        v.sex = query.value(9).toString();
        v.setPhotoName(query.value(10).toString());
        f.groupid = query.value(11).toString();
        v.department = query.value(12).toString();
        v.fulldepartment = query.value(13).toString();
        v.profession = query.value(14).toString();
        v.systemmobile = query.value(15).toString();
        v.otherphone = query.value(16).toString();
        v.extensionnum = query.value(17).toString();
        v.mail = query.value(18).toString();
        v.leadername = query.value(19).toString();
        v.leaderuid = query.value(20).toString();
        v.worklocation = query.value(21).toString();
        v.isemployee = query.value(22).toBool();
        // The save stores text here. QVariant turns the string "false" into false and "true" into
        // true, so the flag survives the round trip.
        v.isAdmin = query.value(23).toBool();
        v.companycode = query.value(25).toString();
        f.ismyfriend = query.value(26).toInt() != 0;
        v.fullversion = query.value(27).toInt();
        f.extension1 = query.value(28).toString();
        f.extension2 = query.value(29).toString();
        // The name comes from grouptable, not from the friend's own row; value 32 below is its
        // counterpart from friendGrouptable.
        f.groupName = query.value(30).toString();
        f.isoutsidefriend = query.value(31).toInt() != 0;
        f.outsideGroupName = query.value(32).toString();
        v.namePY = query.value(33).toString();
        v.authType = query.value(34).toInt();
        v.shopName = query.value(35).toString();
        v.lableObjectID = query.value(36).toString();
        v.firstNameLatterPY = query.value(37).toString();
        v.gloryLevel = static_cast<qint16>(query.value(38).toInt());
        v.userMedalId = query.value(39).toString();
        friends << f;
    }
    return friends;
}

// Empties only the friend table. The group rows stay, as main() inserts them just once for all the
// rounds.
bool clearFriends()
{
    QSqlQuery query(DB::getWriteDB());
    return query.exec(QStringLiteral("DELETE FROM localfriendNew"));
}

// The three times of one arm in one round, in milliseconds, and the number of records its read
// returned.
struct Timing
{
    double saveMs = 0;
    double updateMs = 0;
    double readMs = 0;
    int rows = 0;
};

// Runs the same sequence for either arm: empty table, save that inserts, save that updates, read.
// It is a template so that the save and read functions of both arms can be passed directly,
// whatever the saves return.
template <typename Save, typename Read>
Timing measure(const QList<FriendData> &first, const QList<FriendData> &second, Save save, Read read)
{
    Timing timing;
    // Done before the clock starts. Without it the first save of every later round would find the
    // old rows and measure updates.
    clearFriends();
    QElapsedTimer timer;
    timer.start();
    save(first);
    timing.saveMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    save(second);
    timing.updateMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    // The list returned is a temporary that is destroyed at the end of this statement, so freeing
    // the records counts towards the read time in both arms.
    timing.rows = read().size();
    timing.readMs = timer.nsecsElapsed() / 1e6;
    return timing;
}

// Takes a copy, as sorting would otherwise disturb the caller's round order. It needs at least one
// value; with seven rounds it returns index 3, the fourth smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// 20,000 friends in 250 ms give 80,000 per second. The total line uses the same count, so its rate
// is friends per complete save, update and read.
double perSecond(double ms)
{
    return kFriends / (ms / 1000.0);
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment::prepare();
    QApplication app(argc, argv);
    TestDatabaseFolder folder;
    if (!folder.openSession() || !folder.openBasicInfo()) {
        std::fprintf(stderr, "bench_friendtable: cannot open the database\n");
        return 1;
    }
    DB::loadTableSchemas();
    DB::createTable();
    {
        // The braces end this query before the measuring starts. arg() replaces both %1 marks at
        // once, so i = 3 inserts 'g3' with 'Group 3'.
        QSqlQuery groups(DB::getWriteDB());
        for (int i = 0; i < 20; ++i)
            groups.exec(QStringLiteral("INSERT INTO grouptable VALUES ('g%1', 'Group %1')").arg(i));
        for (int i = 0; i < 5; ++i)
            groups.exec(QStringLiteral("INSERT INTO friendGrouptable VALUES ('o%1', 'Outside %1')").arg(i));
    }

    // Both lists are built once, outside the timed part, and handed to both arms, so that each
    // stores the same data.
    const QList<FriendData> first = makeFriends(0);
    const QList<FriendData> second = makeFriends(1);
    std::vector<double> tableSave, tableUpdate, tableRead, tableAll, bareSaveMs, bareUpdateMs, bareReadMs, bareAll;
    int tableRows = 0, bareRows = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Each arm clears the table itself, so the bare loop does not profit from the rows
        // DBLocalFriend has just written.
        const Timing table = measure(first, second, DBLocalFriend::batchSaveFriendInfoList, DBLocalFriend::getAllFriendInfo);
        const Timing bare = measure(first, second, bareSave, bareRead);
        tableSave.push_back(table.saveMs);
        tableUpdate.push_back(table.updateMs);
        tableRead.push_back(table.readMs);
        // Added up per round before the median is taken, so the total line need not equal the sum
        // of the three lines above it. Rounds of 10+10, 20+30 and 30+20 ms have medians of 20 and
        // 20 but a median total of 50.
        tableAll.push_back(table.saveMs + table.updateMs + table.readMs);
        bareSaveMs.push_back(bare.saveMs);
        bareUpdateMs.push_back(bare.updateMs);
        bareReadMs.push_back(bare.readMs);
        bareAll.push_back(bare.saveMs + bare.updateMs + bare.readMs);
        // Overwritten in each round, so the counts printed and checked at the end are those of the
        // last one.
        tableRows = table.rows;
        bareRows = bare.rows;
    }

    std::printf("bench_friendtable: %d friends, %d rounds, medians (rows read: table %d, bare %d)\n", kFriends, kRounds,
                tableRows, bareRows);
    std::printf("                      DBLocalFriend        bare loop        ratio\n");
    // The ratio is bare time over DBLocalFriend time: 200 ms against 250 ms prints 0.80, and a
    // figure above 1 means that DBLocalFriend was the faster one.
    const auto line = [](const char *name, double table, double bare) {
        std::printf("  %-18s %8.1f ms %8.0f/s %8.1f ms %8.0f/s   %.2f\n", name, table, perSecond(table), bare,
                    perSecond(bare), bare / table);
    };
    line("save (insert)", median(tableSave), median(bareSaveMs));
    line("save (update)", median(tableUpdate), median(bareUpdateMs));
    line("read all", median(tableRead), median(bareReadMs));
    line("total", median(tableAll), median(bareAll));
    // Success means that both arms read back all 20,000 friends in the last round; the times do
    // not affect the exit code.
    return tableRows == kFriends && bareRows == kFriends ? 0 : 1;
}
