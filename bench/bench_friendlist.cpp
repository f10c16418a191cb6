// The roster intake: command 0x1008 with 20,000 friends in 20 groups through
// the dispatcher until command 0x1013 has been delivered and the group rows
// the intake stores are written, beside copying the same list entry by entry
// (one deep copy per entry) and a bare batch insert of the same rows (one
// transaction, one prepared statement per table). Both the intake's rows and
// the bare rows are written by the database worker's thread on its own
// connection, so they share the connection's settings and the disk sync.
// A fourth arm files the same entries, bare, in the four maps the intake
// keeps (every contact, friends, outside friends and the host's friend map,
// each holding its own copy of a record): the least the intake's maps cost.
// The arms take turns at going first; the medians are compared.
#include <QApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "db/core/BasicInfoDBOperateThread.h"
#include "db/core/DB.h"
#include "plugin/BaseEvent.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendMgr.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/ModuleIds.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestDatabaseWorkers.h"
#include "tests/support/TestEnvironment.h"

namespace {

constexpr int kFriends = 20000;
constexpr int kGroups = 20;
constexpr int kRounds = 9;

QList<FriendData> makeFriends()
{
    QList<FriendData> friends;
    friends.reserve(kFriends);
    for (int i = 0; i < kFriends; ++i) {
        const QString n = QString::number(i);
        FriendData f(QStringLiteral("user") + n);
        f.ismyfriend = true;
        f.isoutsidefriend = i % 10 == 0;
        f.groupid = QStringLiteral("g") + QString::number(i % kGroups);
        f.groupName = QStringLiteral("Group ") + QString::number(i % kGroups);
        f.extension1 = QStringLiteral("o") + QString::number(i / 10 % 5);
        f.outsideGroupName = QStringLiteral("Outside ") + QString::number(i / 10 % 5);
        f.mysetname = QStringLiteral("Remark ") + n;
        VcardInfo &v = f.vcard;
        v.nickname = QStringLiteral("Nickname ") + n;
        v.accountuid = QStringLiteral("uid-") + n;
        v.accountno = QStringLiteral("A") + n;
        v.signature = QStringLiteral("A signature of some length for friend ") + n;
        v.department = QStringLiteral("Department ") + QString::number(i % 50);
        v.mail = QStringLiteral("user") + n + QStringLiteral("@example.test");
        v.companycode = QStringLiteral("COMP01");
        v.samllversion = i;
        v.fullversion = i;
        friends << f;
    }
    return friends;
}

// The module's other side: frees the list of 0x1013.
class Receiver : public QObject
{
public:
    int lists = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != BaseEvent::EventType)
            return QObject::event(event);
        auto *baseEvent = static_cast<BaseEvent *>(event);
        if (baseEvent->command == 0x1013) {
            ++lists;
            delete reinterpret_cast<QList<FriendData> *>(static_cast<quintptr>(baseEvent->pointers.value(0)));
        }
        return true;
    }
};

struct GroupRow {
    QString id;
    QString name;
};

// The rows the intake stores: one per friend group and per outside-friend group.
QList<GroupRow> groupRows(const QList<FriendData> &friends, bool inner)
{
    QList<GroupRow> rows;
    QSet<QString> seen;
    for (const FriendData &f : friends) {
        const QString id = inner ? f.groupid : f.extension1;
        if ((inner ? f.ismyfriend : f.isoutsidefriend) && !seen.contains(id)) {
            seen.insert(id);
            rows.append({id, inner ? f.groupName : f.outsideGroupName});
        }
    }
    return rows;
}

// Runs on the database worker's thread, on the connection the module writes with.
bool bareInsert(const QList<GroupRow> &inner, const QList<GroupRow> &outside)
{
    QSqlDatabase db = DB::getWriteDB();
    if (!db.transaction())
        return false;
    QSqlQuery insertInner(db), insertOutside(db);
    insertInner.prepare(QStringLiteral("INSERT INTO grouptable (groupId, groupName) VALUES (?, ?)"));
    insertOutside.prepare(QStringLiteral("INSERT INTO friendGrouptable (groupId, groupName) VALUES (?, ?)"));
    for (const GroupRow &row : inner) {
        insertInner.addBindValue(row.id);
        insertInner.addBindValue(row.name);
        insertInner.exec();
    }
    for (const GroupRow &row : outside) {
        insertOutside.addBindValue(row.id);
        insertOutside.addBindValue(row.name);
        insertOutside.exec();
    }
    return db.commit();
}

// The worker connection's journal and sync settings, read on its thread.
QString connectionSettings(BasicInfoDBOperateThread *worker)
{
    QString settings;
    QMetaObject::invokeMethod(
        worker,
        [&settings] {
            QSqlQuery query(DB::getWriteDB());
            for (const char *pragma : {"journal_mode", "synchronous"}) {
                if (query.exec(QStringLiteral("PRAGMA ") + QLatin1String(pragma)) && query.next())
                    settings += QLatin1String(pragma) + QLatin1Char('=') + query.value(0).toString()
                                + QLatin1Char(' ');
            }
        },
        Qt::BlockingQueuedConnection);
    return settings.trimmed();
}

bool rowsStored(TestBasicInfoDatabase &db, int inner, int outside)
{
    return db.rows(QStringLiteral("SELECT groupId FROM grouptable")).size() == inner
           && db.rows(QStringLiteral("SELECT groupId FROM friendGrouptable")).size() == outside;
}

// The maps the intake fills, without the manager: one copy of an entry in
// each map its flags name, in list order; the host's map outlives a round as
// the host context's does.
struct BareMaps {
    QMap<QString, FriendData> all, mine, outside;
    QMap<QString, FriendData> *host = nullptr;

    void file(const QList<FriendData> &friends)
    {
        for (const FriendData &f : friends) {
            if (f.ismyfriend) {
                mine.insert(f.jid, f);
                host->insert(f.jid, f);
            }
            if (f.isoutsidefriend) {
                outside.insert(f.jid, f);
                host->insert(f.jid, f);
            }
            all.insert(f.jid, f);
        }
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printArm(const char *label, const std::vector<double> &values)
{
    const auto range = std::minmax_element(values.begin(), values.end());
    std::printf("  %-53s %8.2f ms  (rounds %.2f to %.2f)\n", label, median(values), *range.first, *range.second);
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment::prepare();
    QApplication app(argc, argv);
    TestBasicInfoDatabase db;
    if (!db.ready()) {
        std::fprintf(stderr, "bench_friendlist: the database did not open\n");
        return 1;
    }
    Receiver receiver;
    FriendMgrMessageProcess::instance()->setHostReceiver(&receiver);
    const QList<FriendData> friends = makeFriends();
    const QList<GroupRow> inner = groupRows(friends, true);
    const QList<GroupRow> outside = groupRows(friends, false);
    const QStringList clear{QStringLiteral("DELETE FROM grouptable"), QStringLiteral("DELETE FROM friendGrouptable")};

    BasicInfoDBOperateThread *worker = BasicInfoDBOperateThread::getInstance();
    if (!worker) {
        std::fprintf(stderr, "bench_friendlist: no database worker\n");
        return 1;
    }

    std::vector<double> intake, copy, insert, maps;
    QMap<QString, FriendData> bareHostMap;
    int delivered = 0;
    // Each arm starts from a fresh manager or list and no stored groups.
    auto runIntake = [&] {
        FriendMgr::releaseInstance();
        FriendMgr::instance();
        db.exec(clear);
        QElapsedTimer timer;
        timer.start();
        auto *list = new QList<FriendData>(friends);
        const qint64 address = EventArgs::addressOf(list);
        BaseEvent event(0x1008, EventArgs::encode(address), ModuleIds::own(), QString(), {address}, true, true);
        QCoreApplication::sendEvent(FriendMgrMessageProcess::instance(), &event);
        worker->drainQueue();
        intake.push_back(timer.nsecsElapsed() / 1e6);
        return receiver.lists == ++delivered && rowsStored(db, inner.size(), outside.size());
    };
    auto runCopy = [&] {
        QElapsedTimer timer;
        timer.start();
        QList<FriendData> copied;
        copied.reserve(friends.size());
        for (const FriendData &f : friends)
            copied.append(f);
        copy.push_back(timer.nsecsElapsed() / 1e6);
        return copied.size() == kFriends;
    };
    auto runInsert = [&] {
        db.exec(clear);
        bool inserted = false;
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(
            worker, [&] { inserted = bareInsert(inner, outside); }, Qt::BlockingQueuedConnection);
        insert.push_back(timer.nsecsElapsed() / 1e6);
        return inserted && rowsStored(db, inner.size(), outside.size());
    };
    auto runMaps = [&] {
        BareMaps bare;
        bare.host = &bareHostMap;
        QElapsedTimer timer;
        timer.start();
        bare.file(friends);
        maps.push_back(timer.nsecsElapsed() / 1e6);
        return bare.all.size() == kFriends && bareHostMap.size() == kFriends;
    };
    for (int round = 0; round < kRounds; ++round) {
        // The arms take turns at going first, so none always finds the
        // records in the caches the one before it warmed.
        const bool intakeFirst = round % 2 == 0;
        if (intakeFirst && !runIntake())
            break;
        if (!runCopy() || !runInsert() || !runMaps())
            break;
        if (!intakeFirst && !runIntake())
            break;
    }
    if (int(intake.size()) != kRounds || int(copy.size()) != kRounds || int(insert.size()) != kRounds
        || int(maps.size()) != kRounds) {
        std::fprintf(stderr, "bench_friendlist: an arm did not deliver or store\n");
        return 1;
    }
    const QString settings = connectionSettings(worker);
    FriendMgr::releaseInstance();
    FriendMgrMessageProcess::instance()->setHostReceiver(nullptr);
    TestDatabaseWorkers::release(db.context());

    const double mIntake = median(intake), mCopy = median(copy), mInsert = median(insert), mMaps = median(maps);
    std::printf("0x1008 intake of %d friends (%d + %d group rows, %s), median of %d rounds:\n", kFriends,
                int(inner.size()), int(outside.size()), qPrintable(settings), kRounds);
    printArm("through the dispatcher until 0x1013 and rows stored:", intake);
    printArm("copying the list:", copy);
    printArm("bare batch insert of the same rows:", insert);
    printArm("bare filing in the four maps the intake keeps:", maps);
    std::printf("  ratio to copy plus insert: %.2f (goal: at most 2)\n", mIntake / (mCopy + mInsert));
    std::printf("  bare map filing plus insert to copy plus insert: %.2f\n", (mMaps + mInsert) / (mCopy + mInsert));
    std::printf("  ratio to bare map filing plus insert: %.2f\n", mIntake / (mMaps + mInsert));
    return 0;
}
