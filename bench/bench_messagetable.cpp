// 100,000 messages spread over 100 chats saved with DBMessage::saveMessage (one
// batch), the newest page of each chat read with DBMessage::getLastMessageByJid
// and one search over every chat with DBMessage::searchAllMessage, beside the
// same work done by bare prepared statements in one transaction on the same
// connections: the chat tables with their indexes, a stored-id lookup and an
// insert per message, the page select per chat and the search select per table.
// The save is also done through the bare sqlite3 C API on a connection of its
// own to the same file. Each round starts from a new file; the medians are
// compared, and for the save against the C API also the ratio of each round,
// whose arms run close together (on a loaded machine the steadier figure).
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "common/CommonFun.h"
#include "db/core/DBMsgRecord.h"
#include "db/messages/DBMessage.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// With 100 chats this gives 1000 messages per chat, well above kPage, so a full page of 20 exists
// in every chat. The exit check in main relies on that when it expects kChats * kPage = 2000 page
// rows.
constexpr int kMessages = 100000;
constexpr int kChats = 100;
constexpr int kPage = 20;
// An odd count gives median one true middle value: with 5 rounds, the third of the sorted figures.
constexpr int kRounds = 5;

// The prefix keeps the message sets of one round apart in the same file: chat 0 is "tuser-0",
// "buser-0" or "cuser-0". Writers and readers both derive the name here, so they agree on the
// tables.
QString chatId(const QString &prefix, int chat)
{
    return prefix + QStringLiteral("user-") + QString::number(chat);
}

// Deals messages out to the chats in turn, so message 0, 100, 200 and so on go to chat 0 and
// consecutive saves hit different tables. The result depends only on the prefix, so the sets
// compared in a round have the same size and shape.
QList<DBMessageSave> makeMessages(const QString &prefix)
{
    QList<DBMessageSave> messages;
    messages.reserve(kMessages);
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 0; i < kMessages; ++i) {
        const int chat = i % kChats;
        // One second per message means 100 seconds between neighbours in a chat, so no two rows of
        // a table share a ztime and "newest first" has one clear order.
        const QDateTime at = start.addSecs(i);
        DBMessageSave save;
        save.id = QStringLiteral("row-") + QString::number(i);
        save.jid = chatId(prefix, chat);
        // unique_jid picks the table in both bare saves; jid is only a stored column there.
        save.unique_jid = save.jid;
        save.sender = QStringLiteral("Sender ") + QString::number(chat);
        save.senderJid = save.jid;
        save.time = at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        save.ztime = at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
        save.content = QStringLiteral("<p>Message number %1 of the benchmark, with some text</p>").arg(i);
        save.true_content = QStringLiteral("Message number %1 of the benchmark, with some text").arg(i);
        // Hits are i = 7, 1007, 2007 and so on, 100 per set. Because i % 100 is 7 for them all,
        // they all land in chat 7, while a search still has to go through the other chats' tables.
        if (i % 1000 == 7)
            save.true_content += QStringLiteral(" needle");
        save.message_flag = QStringLiteral("0");
        save.message_type = 1;
        save.receivetime = save.time;
        save.readed = 1;
        save.msgStatus = QStringLiteral("receive");
        // Unique across sets and messages, so on a new file the stored-id lookup finds nothing and
        // every message goes on to its insert.
        save.messageid = QStringLiteral("msg-%1-%2").arg(prefix).arg(i);
        // Counts 1 to 1000 within each chat: message 0 gets 1, message 250 gets 3, message 99999
        // gets 1000. It rises together with ztime.
        save.sequenceId = QString::number(i / kChats + 1);
        save.typeText14 = QStringLiteral("font");
        save.typeText15 = QStringLiteral("12");
        save.typeText16 = QStringLiteral("0");
        messages << save;
    }
    return messages;
}

// The name must be quoted because chat ids contain a hyphen, which SQL would otherwise read as a
// minus sign in msgrecord_tuser-0.
QString table(const QString &chat)
{
    return CommonFun::quoteIdentifier(QStringLiteral("msgrecord_") + chat);
}

// The bare save: the tables and indexes, then per message a lookup of the
// message id and an insert, all prepared once per table, in one transaction.
bool bareSave(const QList<DBMessageSave> &messages)
{
    QSqlDatabase db = DBMsgRecord::getWriteDB();
    if (!db.transaction())
        return false;
    // Has no default constructor, since both queries need the connection. The hash therefore holds
    // shared pointers, whose empty state also marks a chat whose table has not been set up yet.
    struct Statements
    {
        explicit Statements(QSqlDatabase db) : lookup(db), insert(db) {}
        QSqlQuery lookup;
        QSqlQuery insert;
    };
    QHash<QString, std::shared_ptr<Statements>> statements;
    for (const DBMessageSave &m : messages) {
        // The first message of a chat inserts an empty pointer, which the block below fills
        // through this reference; later messages of that chat reuse the prepared pair. Nothing
        // else is added to the hash while the reference is in use.
        std::shared_ptr<Statements> &s = statements[m.unique_jid];
        if (!s) {
            const QString bare = QStringLiteral("msgrecord_") + m.unique_jid;
            const QString name = table(m.unique_jid);
            QSqlQuery create(db);
            create.exec(QStringLiteral("CREATE TABLE ") + name + DBMsgRecord::messageColumns());
            create.exec(QStringLiteral("CREATE INDEX ") + CommonFun::quoteIdentifier(bare + "_index1") + " on " + name
                        + "(messageid)");
            create.exec(QStringLiteral("CREATE INDEX ") + CommonFun::quoteIdentifier(bare + "_index_time") + " on "
                        + name + "(ztime)");
            create.exec(QStringLiteral("CREATE INDEX ") + CommonFun::quoteIdentifier(bare + "_index_sequenceId")
                        + " on " + name + "(sequenceId)");
            s = std::make_shared<Statements>(db);
            // Prepared only after the CREATE statements, because SQLite compiles a statement
            // against tables that already exist.
            s->lookup.prepare(QStringLiteral("SELECT time FROM ") + name + QStringLiteral(" WHERE messageid = ?"));
            s->insert.prepare(QStringLiteral("INSERT INTO ") + name + QStringLiteral(" (")
                              + DBMessageSave::saveFormColumns()
                              + QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        }
        s->lookup.addBindValue(m.messageid);
        s->lookup.exec();
        const bool stored = s->lookup.next();
        // Ends the select so that its cursor does not stay open on the table during the insert,
        // while keeping the statement prepared for the chat's next message.
        s->lookup.finish();
        if (stored)
            continue;
        // The order must be that of DBMessageSave::saveFormColumns(), as the values are matched to
        // the placeholders by position alone. A new column has to be added here, in the
        // placeholder list, in the loop bound of 25 and in the same places of bareCSave.
        const QVariant values[] = {m.id,         m.jid,         m.unique_jid, m.sender,        m.time,
                                   m.content,    m.true_content, m.message_flag, m.title_color, m.message_type,
                                   m.typeText14, m.typeText15,  m.typeText6,  m.typeText16,    m.messageid,
                                   m.receivetime, m.readed,     m.senderJid,  m.ztime,         m.msgStatus,
                                   m.burnFlag,   m.atlist,      m.sequenceId, m.picSubDir,     m.bIsSecurity ? 1 : 0};
        // Qt counts positional placeholders from 0, and binding by index replaces the values left
        // from the previous row.
        for (int i = 0; i < 25; ++i)
            s->insert.bindValue(i, values[i]);
        s->insert.exec();
    }
    // Destroys the prepared queries, two per chat, before the commit, so none of them is still
    // open on the connection when the transaction ends.
    statements.clear();
    return db.commit();
}

// The bare save through the C API: the same tables, indexes, lookup and
// 25-column insert per message, in one transaction, texts bound as UTF-16, with
// the page cache of the module's connections.
bool bareCSave(const QList<DBMessageSave> &messages, const QString &path)
{
    sqlite3 *db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, so the database must already have
    // been created when this is called. A failed open can still leave a handle behind, which is
    // why it is closed; closing a null handle does nothing.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const auto exec = [db](const QString &sql) {
        return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    // A length of -1 makes SQLite read up to the terminating zero that utf16() supplies. If the
    // SQL does not compile, the returned statement is null.
    const auto prepare = [db](const QString &sql) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare16_v2(db, sql.utf16(), -1, &statement, nullptr);
        return statement;
    };
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the text must stay alive
    // and unchanged until the statement has run. That holds because the bound strings belong to
    // the caller's message list. The length is in bytes, two per UTF-16 unit, and index starts at
    // 1.
    const auto bindText = [](sqlite3_stmt *statement, int index, const QString &text) {
        sqlite3_bind_text16(statement, index, text.utf16(), text.size() * 2, SQLITE_STATIC);
    };
    // The page cache the module's message-record connections have.
    exec(QStringLiteral("PRAGMA cache_size = -16384"));
    bool ok = exec(QStringLiteral("BEGIN"));
    struct Statements
    {
        sqlite3_stmt *lookup = nullptr;
        sqlite3_stmt *insert = nullptr;
    };
    QHash<QString, Statements> statements;
    for (const DBMessageSave &m : messages) {
        Statements &s = statements[m.unique_jid];
        // A null insert marks a chat seen for the first time, since a new hash entry starts with
        // both pointers null.
        if (!s.insert) {
            const QString bare = QStringLiteral("msgrecord_") + m.unique_jid;
            const QString name = table(m.unique_jid);
            exec(QStringLiteral("CREATE TABLE ") + name + DBMsgRecord::messageColumns());
            exec(QStringLiteral("CREATE INDEX ") + CommonFun::quoteIdentifier(bare + "_index1") + " on " + name
                 + "(messageid)");
            exec(QStringLiteral("CREATE INDEX ") + CommonFun::quoteIdentifier(bare + "_index_time") + " on " + name
                 + "(ztime)");
            exec(QStringLiteral("CREATE INDEX ") + CommonFun::quoteIdentifier(bare + "_index_sequenceId") + " on "
                 + name + "(sequenceId)");
            s.lookup = prepare(QStringLiteral("SELECT time FROM ") + name + QStringLiteral(" WHERE messageid = ?"));
            s.insert = prepare(QStringLiteral("INSERT INTO ") + name + QStringLiteral(" (")
                               + DBMessageSave::saveFormColumns()
                               + QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        }
        bindText(s.lookup, 1, m.messageid);
        const bool stored = sqlite3_step(s.lookup) == SQLITE_ROW;
        // A statement that has been stepped must be reset before it can take new values, and the
        // reset also ends the read. The reset after the insert below serves the same purpose.
        sqlite3_reset(s.lookup);
        if (stored)
            continue;
        // Same column order as in bareSave. The null entries at 9, 16 and 24 stand for the integer
        // columns, which are bound separately as parameters 10, 17 and 25 because the C API counts
        // from 1.
        const QString *texts[] = {&m.id,          &m.jid,          &m.unique_jid, &m.sender,       &m.time,
                                  &m.content,     &m.true_content, &m.message_flag, &m.title_color, nullptr,
                                  &m.typeText14,  &m.typeText15,   &m.typeText6,  &m.typeText16,   &m.messageid,
                                  &m.receivetime, nullptr,         &m.senderJid,  &m.ztime,        &m.msgStatus,
                                  &m.burnFlag,    &m.atlist,       &m.sequenceId, &m.picSubDir,    nullptr};
        for (int i = 0; i < 25; ++i) {
            if (texts[i])
                bindText(s.insert, i + 1, *texts[i]);
        }
        sqlite3_bind_int(s.insert, 10, m.message_type);
        sqlite3_bind_int(s.insert, 17, m.readed);
        sqlite3_bind_int(s.insert, 25, m.bIsSecurity ? 1 : 0);
        // The step comes before "&& ok" so that it still runs after an earlier failure; one failed
        // insert makes the final result false without stopping the loop.
        ok = sqlite3_step(s.insert) == SQLITE_DONE && ok;
        sqlite3_reset(s.insert);
    }
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so they
    // all go first. Finalizing a null pointer is harmless.
    for (const Statements &s : statements) {
        sqlite3_finalize(s.lookup);
        sqlite3_finalize(s.insert);
    }
    // COMMIT is on the left so that it is attempted even when ok is already false.
    ok = exec(QStringLiteral("COMMIT")) && ok;
    sqlite3_close(db);
    return ok;
}

// Returns the number of rows read over all chats, which main compares with 2000.
int tablePages(const QString &prefix)
{
    int rows = 0;
    for (int chat = 0; chat < kChats; ++chat) {
        const QString id = chatId(prefix, chat);
        rows += DBMessage::getLastMessageByJid(msgRecordTableName(id), QStringLiteral("10001"), id,
                                               std::numeric_limits<qlonglong>::max(), kPage, QString(), 0, true)
                    .size();
    }
    return rows;
}

// The bare counterpart of tablePages. The table name is part of the SQL and cannot be bound, so a
// new statement is compiled for each chat and that cost is part of the timing.
int barePages(const QString &prefix)
{
    int rows = 0;
    QSqlDatabase db = DBMsgRecord::getReadDB();
    for (int chat = 0; chat < kChats; ++chat) {
        QSqlQuery query(db);
        // Forward-only lets Qt hand rows over as they are stepped instead of caching them for
        // going back.
        query.setForwardOnly(true);
        query.prepare(msgRecordSelectPrefix() + table(chatId(prefix, chat))
                      + QStringLiteral(" WHERE readed != 3  and (sequenceId is null or sequenceId <= ?)  order by "
                                       "ztime desc,sequenceId desc limit ? offset 0"));
        query.addBindValue(QString::number(std::numeric_limits<qlonglong>::max()));
        query.addBindValue(kPage);
        query.exec();
        // A multimap keeps rows with an equal ztime side by side, so its size is the number of
        // rows read. Building the records and the map is part of the measured time.
        QMultiMap<QString, DBMessageSave> page;
        while (query.next()) {
            const DBMessageSave save = DBMessageSave::fromQuery(query);
            page.insert(save.ztime, save);
        }
        rows += page.size();
    }
    return rows;
}

// Makes one call for the whole file, so it covers the tables of all sets saved in the round.
int tableSearch()
{
    return DBMessage::searchAllMessage(QStringLiteral("needle"), 0).size();
}

// Covers one set only, so round adds up three calls. Each set holds 100 matches, giving 300.
int bareSearch(const QString &prefix)
{
    int rows = 0;
    QSqlDatabase db = DBMsgRecord::getWriteDB();
    for (int chat = 0; chat < kChats; ++chat) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // The pattern begins with a wildcard, so no index can narrow it and SQLite has to read the
        // whole table. No sender equals the bare word; the matches come from true_content.
        query.prepare(msgRecordSelectPrefix() + table(chatId(prefix, chat))
                      + QStringLiteral(" WHERE (sender = ? OR true_content LIKE ? ESCAPE '\\' OR extension1 LIKE ? "
                                       "ESCAPE '\\') AND readed != 3"));
        query.addBindValue(QStringLiteral("needle"));
        query.addBindValue(QStringLiteral("%needle%"));
        query.addBindValue(QStringLiteral("%needle%"));
        query.exec();
        while (query.next()) {
            // The record is dropped at once; the call keeps the cost of turning a row into a
            // DBMessageSave in the timing.
            DBMessageSave::fromQuery(query);
            ++rows;
        }
    }
    return rows;
}

// One object serves the DBMessage side and another the bare side; cSaveMs and cStored are filled
// only in the bare one. Each round overwrites the values, so main copies the times out after every
// round and its final counts are those of the last.
struct Timing
{
    double saveMs = 0;
    double cSaveMs = 0;
    int cStored = 0;
    double pagesMs = 0;
    double searchMs = 0;
    int stored = 0;
    int pageRows = 0;
    int found = 0;
};

// A table that cannot be queried adds nothing, so an absent one shows up as a total below
// kMessages. It is called after the elapsed time has been read and does not count in the figures.
int storedRows(const QString &prefix)
{
    int rows = 0;
    QSqlQuery query(DBMsgRecord::getReadDB());
    for (int chat = 0; chat < kChats; ++chat) {
        if (query.exec(QStringLiteral("SELECT count(*) FROM ") + table(chatId(prefix, chat))) && query.next())
            rows += query.value(0).toInt();
    }
    return rows;
}

// One round on a new file. The file grows with each save, so the three saves
// take turns: the round's number says which goes first.
bool round(int number, Timing *tableTiming, Timing *bareTiming)
{
    TestDatabaseFolder folder;
    if (!DBMsgRecord::initOpenMsgDataBase(folder.folder()))
        return false;
    // The sets are built before the timer starts, so making the texts is not measured. Separate
    // prefixes give each arm its own 100 tables in the shared file.
    const QList<DBMessageSave> tableMessages = makeMessages(QStringLiteral("t"));
    const QList<DBMessageSave> bareMessages = makeMessages(QStringLiteral("b"));
    const QList<DBMessageSave> cMessages = makeMessages(QStringLiteral("c"));
    QElapsedTimer timer;
    bool cSaved = false;
    // The first two arms time their save, then their page reads, and count the stored rows last;
    // the C arm only saves and counts. The results leave through the captured references.
    const std::function<void()> arms[] = {
        [&] {
            timer.start();
            DBMessage::saveMessage(tableMessages);
            tableTiming->saveMs = timer.nsecsElapsed() / 1e6;
            timer.restart();
            tableTiming->pageRows = tablePages(QStringLiteral("t"));
            tableTiming->pagesMs = timer.nsecsElapsed() / 1e6;
            tableTiming->stored = storedRows(QStringLiteral("t"));
        },
        [&] {
            timer.start();
            bareSave(bareMessages);
            bareTiming->saveMs = timer.nsecsElapsed() / 1e6;
            timer.restart();
            bareTiming->pageRows = barePages(QStringLiteral("b"));
            bareTiming->pagesMs = timer.nsecsElapsed() / 1e6;
            bareTiming->stored = storedRows(QStringLiteral("b"));
        },
        [&] {
            timer.start();
            // bareCSave opens this file by name without creating it, so it has to be the one
            // initOpenMsgDataBase set up in the folder.
            cSaved = bareCSave(cMessages, folder.folder() + QStringLiteral("/localDataNew.db"));
            bareTiming->cSaveMs = timer.nsecsElapsed() / 1e6;
            bareTiming->cStored = storedRows(QStringLiteral("c"));
        },
    };
    // Round 0 runs the arms as 0, 1, 2, round 1 as 1, 2, 0 and round 2 as 2, 0, 1; round 3 starts
    // again with 0.
    for (int i = 0; i < 3; ++i)
        arms[(number + i) % 3]();
    if (!cSaved)
        return false;
    // The search over all chats finds both sets; each side searches the same file.
    timer.start();
    tableTiming->found = tableSearch();
    tableTiming->searchMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    bareTiming->found =
        bareSearch(QStringLiteral("t")) + bareSearch(QStringLiteral("b")) + bareSearch(QStringLiteral("c"));
    bareTiming->searchMs = timer.nsecsElapsed() / 1e6;
    DBMsgRecord::closeDataBase();
    return true;
}

// Takes a copy, so sorting leaves the caller's round order alone. The vector must not be empty; an
// even count would give the upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// The exit code reflects only whether the work was done completely: 1 for a failed round or wrong
// counts, 0 otherwise. Slow timings do not change it.
int main(int argc, char *argv[])
{
    TestEnvironment::prepare();
    QApplication app(argc, argv);
    std::vector<double> tableSave, tablePagesMs, tableSearchMs, bareSaveMs, barePagesMs, bareSearchMs, cSaveMs;
    std::vector<double> roundRatios;   // C time / DBMessage time, per round
    Timing table, bare;
    for (int i = 0; i < kRounds; ++i) {
        if (!round(i, &table, &bare)) {
            std::fprintf(stderr, "bench_messagetable: cannot open or write the database\n");
            return 1;
        }
        tableSave.push_back(table.saveMs);
        tablePagesMs.push_back(table.pagesMs);
        tableSearchMs.push_back(table.searchMs);
        bareSaveMs.push_back(bare.saveMs);
        barePagesMs.push_back(bare.pagesMs);
        bareSearchMs.push_back(bare.searchMs);
        cSaveMs.push_back(bare.cSaveMs);
        // Divides two times of the same round, so a load that slows the whole round largely
        // cancels out. Above 1 the C save took longer than DBMessage.
        roundRatios.push_back(bare.cSaveMs / table.saveMs);
    }
    std::printf("bench_messagetable: %d messages in %d chats, %d rounds, medians\n", kMessages, kChats, kRounds);
    std::printf("  stored: table %d, bare %d; page rows: table %d, bare %d; found: table %d, bare %d\n", table.stored,
                bare.stored, table.pageRows, bare.pageRows, table.found, bare.found);
    std::printf("                         DBMessage            bare statements      ratio (bare/table)\n");
    // Rates are units per second: 100000 messages in 500 ms print as 200000/s. The last column is
    // bare time over table time, so 0.50 means the bare work took half as long.
    const auto line = [](const char *name, double tableMs, double bareMs, double units) {
        std::printf("  %-20s %8.1f ms %9.0f/s %8.1f ms %9.0f/s   %.2f\n", name, tableMs, units / (tableMs / 1000.0),
                    bareMs, units / (bareMs / 1000.0), bareMs / tableMs);
    };
    line("save (messages)", median(tableSave), median(bareSaveMs), kMessages);
    line("newest pages (chats)", median(tablePagesMs), median(barePagesMs), kChats);
    line("search all (calls)", median(tableSearchMs), median(bareSearchMs), 1);
    std::printf("  save, bare C API      %8.1f ms %9.0f/s   DBMessage/C %.2f, bare Qt/C %.2f (C time / time)\n",
                median(cSaveMs), kMessages / (median(cSaveMs) / 1000.0), median(cSaveMs) / median(tableSave),
                median(cSaveMs) / median(bareSaveMs));
    std::printf("  DBMessage/C per round: median %.2f, lowest %.2f, highest %.2f\n", median(roundRatios),
                *std::min_element(roundRatios.begin(), roundRatios.end()),
                *std::max_element(roundRatios.begin(), roundRatios.end()));
    // Guards against figures from a run that skipped work: each save must have stored 100000 rows,
    // each page pass must have read 2000, and both searches must agree. The search count itself is
    // not fixed here.
    const bool whole = bare.cStored == kMessages && table.stored == kMessages && bare.stored == kMessages && table.pageRows == kChats * kPage
                       && bare.pageRows == kChats * kPage && table.found == bare.found;
    return whole ? 0 : 1;
}
