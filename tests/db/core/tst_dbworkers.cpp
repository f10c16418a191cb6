// The message, session, Duu and agent workers: calls from another thread run
// in order on the worker's own thread after the caller has returned, the Duu
// and agent workers serve a creator without an event loop, a close keeps what
// was queued, and the message worker's probe and page read answer through
// their signals.

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

#include "db/core/AgentDBOperateThread.h"
#include "db/core/DB.h"
#include "db/core/DBAgentMsgRecord.h"
#include "db/core/DBDuuInfo.h"
#include "db/core/DBMessageOperateThread.h"
#include "db/core/DBSessionManager.h"
#include "db/core/DuuDBOperateThread.h"
#include "db/core/SessionDBOperateThread.h"
#include "plugin/HostContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SchemaDump.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestDatabaseWorkers.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"
#include "tests/support/WorkerBlock.h"

namespace {

// Names the folder below the root that init opens all four databases in.
const QString kUser = QStringLiteral("u1");
// The chat's name becomes part of its table names, as in msgrecord_friend@im. The @ makes double
// quotes necessary wherever such a table appears in SQL.
const QString kChat = QStringLiteral("friend@im");

DBMessageSave chatMessage(const QString &messageId, const QString &content)
{
    // All three jids are the chat, so the message belongs to kChat whichever of them is looked at.
    // The times are the same for every message, so no test may rely on an order by time.
    DBMessageSave message;
    message.id = messageId;
    message.messageid = messageId;
    message.jid = kChat;
    message.unique_jid = kChat;
    message.senderJid = kChat;
    message.content = content;
    message.message_type = 1;
    message.time = QStringLiteral("2024-01-02 03:04:05");
    message.ztime = QStringLiteral("2024-01-02 03:04:05.000");
    return message;
}

DuuMsgData duuNotice(const QString &sessionId)
{
    // The lists reach the file joined by commas, as m1,m2 and b1,b2. "1,2" occurs nowhere else in
    // the record, which the test of updateDuuRplyDeleteSeqs needs when it cuts that text out of a
    // whole row.
    DuuMsgData data;
    data.sessionId = sessionId;
    data.createrJid = QStringLiteral("boss@im");
    data.msgContent = QStringLiteral("Please confirm");
    data.methods = QStringList{QStringLiteral("m1"), QStringLiteral("m2")};
    data.buttons = QStringList{QStringLiteral("b1"), QStringLiteral("b2")};
    data.deleteSeqs = QStringLiteral("1,2");
    return data;
}

DBAgentLatestFriendData agentContact(const QString &uid, const QString &name)
{
    DBAgentLatestFriendData data;
    data.uid = uid;
    data.name = name;
    // The agent road passes this icon and this number again with each change, so that only the
    // name differs.
    data.icon = QStringLiteral("icon.png");
    data.employeeNumber = QStringLiteral("E1");
    return data;
}

// One worker's road for the order tests: a first write, the table and column
// that later calls change, and the call that changes it to a numbered text.
struct OrderCase
{
    // A function and not a pointer, because QtTest builds the data rows before init() runs. A
    // worker fetched at that point would not be the one belonging to the test's own context.
    std::function<QObject *()> worker;
    // Returns once the worker has dealt with what was queued. It gets the worker as a plain
    // QObject, so each road casts it back to its own type.
    std::function<void(QObject *)> drain;
    QString file;                         // the database file's name
    std::function<void()> seed;           // the first write, made on the worker
    // Has to give no rows before the seed and exactly one after it.
    QString seeded;                       // a query giving a row once the seed landed
    QString table;                        // where the numbered texts go
    QString column;
    std::function<void(int)> change;      // sets the column to "v<i>"
};

} // namespace

// Lets OrderCase be a column type for addColumn and QFETCH. The macro specialises a Qt template,
// so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(OrderCase)

class DBWorkersTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QtTest doesn't run slots ending in _data as tests, so this shared table can sit among them.
    // The two order tests forward to it and run once for each of the four workers.
    void orderCases_data();
    void call_returnsBeforeTheWrite_data() { orderCases_data(); }
    void call_returnsBeforeTheWrite();
    void burstFromAnotherThread_runsInOrderOnWorkerThread_data() { orderCases_data(); }
    void burstFromAnotherThread_runsInOrderOnWorkerThread();

    void workers_runOnThreadsOfTheirOwn();
    void duuAndAgent_createdOnThreadWithoutEventLoop_stillRun();
    void getInstance_agreesWithHostContext();

    void message_delMessageByFriendWithThreeArguments();
    void message_checkMessageDB_oneResultPerCall();
    void message_getLastMessageByJid_emitsPageAndLeavesFile();
    void duu_saveDuuMsg_carriesTheRecordAsCalled();
    void duu_updateDuuRplyDeleteSeqs_changesOnlyThatColumn();
    void agent_updateMessageContent_reachesItsTable();
    void agent_updateLatestFriendInfo();
    void closeAllDataBase_keepsQueuedWritesOfEveryWorker();
    void accountSwitch_chatTablesOfTheFirstUserNotAssumed_data();
    void accountSwitch_chatTablesOfTheFirstUserNotAssumed();

private:
    QString root() const { return m_folder->folder() + QStringLiteral("/root"); }
    // For example, root()/u1/duuInfo.db.
    QString file(const QString &name) const { return root() + QLatin1Char('/') + kUser + QLatin1Char('/') + name; }
    QStringList rows(const QString &fileName, const QString &statement)
    {
        // Each query uses a fresh connection of its own, which sees only what the worker has
        // committed. A write that is still queued or in an open transaction doesn't count as
        // landed.
        SideConnection side(file(fileName));
        return side.rows(statement);
    }
    bool exec(const QString &fileName, const QStringList &statements)
    {
        SideConnection side(file(fileName));
        return side.exec(statements);
    }

    // Declared before the log capture, which was built on this folder's context, so the capture is
    // also destroyed first.
    std::unique_ptr<TestDatabaseFolder> m_folder;
    std::unique_ptr<LogCapture> m_log;
};

void DBWorkersTest::init()
{
    m_folder.reset(new TestDatabaseFolder);
    m_log.reset(new LogCapture(&m_folder->context()));
    // The order a host opens a user's databases in.
    QVERIFY(DBSessionManager::openDataBase(kUser, root()));
    QVERIFY(DB::openDB(kUser, root(), true));
    QVERIFY(DBDuuInfo::openDataBase(kUser, root()));
    QVERIFY(DBAgentMsgRecord::openDataBase(kUser, root()));
}

void DBWorkersTest::cleanup()
{
    // Databases are closed while the workers still exist, because the close has to let them finish
    // their queues. The capture goes before the folder whose context it listens to.
    DB::closeAllDataBase();
    TestDatabaseWorkers::release(m_folder->context());
    m_log.reset();
    m_folder.reset();
}

void DBWorkersTest::orderCases_data()
{
    QTest::addColumn<OrderCase>("road");

    OrderCase message;
    message.worker = [] { return DBMessageOperateThread::getInstance(); };
    // The cast is sound because drain is only ever given what worker of the same row returned.
    message.drain = [](QObject *w) { static_cast<DBMessageOperateThread *>(w)->drainQueue(); };
    message.file = QStringLiteral("localDataNew.db");
    // The first message of a chat also creates the chat's table, so this seed covers the creation
    // as well as the insert.
    message.seed = [] { DBMessageOperateThread::getInstance()->batchSaveMessage({chatMessage("m1", "first")}); };
    // Until the seed has landed the table itself is missing, so this query fails instead of
    // finding nothing. The side connection has to report that as no rows.
    message.seeded = QStringLiteral("SELECT content FROM \"msgrecord_friend@im\" WHERE messageid = 'm1'");
    message.table = QStringLiteral("msgrecord_friend@im");
    message.column = QStringLiteral("content");
    message.change = [](int i) {
        DBMessageOperateThread::getInstance()->updateMessageContent(TestHostContext::userId(), kChat,
                                                                    QStringLiteral("m1"),
                                                                    QStringLiteral("v%1").arg(i));
    };
    QTest::newRow("message") << message;

    OrderCase session;
    session.worker = [] { return SessionDBOperateThread::getInstance(); };
    session.drain = [](QObject *w) { static_cast<SessionDBOperateThread *>(w)->drainQueue(); };
    session.file = QStringLiteral("sessionManager.db");
    session.seed = [] {
        SessionDBOperateThread::getInstance()->saveSessionGroup(QStringLiteral("g1"), QStringLiteral("first"), false, 2);
    };
    session.seeded = QStringLiteral("SELECT sessionGroupName FROM sessiongroups WHERE sessionGroupId = 'g1'");
    session.table = QStringLiteral("sessiongroups");
    session.column = QStringLiteral("sessionGroupName");
    // Changes only the name of g1, the group the seed made. Without that row the update would
    // touch nothing and leave no trace.
    session.change = [](int i) {
        SessionDBOperateThread::getInstance()->resetSessionGroupName(QStringLiteral("g1"), QStringLiteral("v%1").arg(i));
    };
    QTest::newRow("session") << session;

    OrderCase duu;
    duu.worker = [] { return DuuDBOperateThread::getInstance(); };
    duu.drain = [](QObject *w) { static_cast<DuuDBOperateThread *>(w)->drainQueue(); };
    duu.file = QStringLiteral("duuInfo.db");
    duu.seed = [] { DuuDBOperateThread::getInstance()->saveDuuMsg(duuNotice(QStringLiteral("d1"))); };
    duu.seeded = QStringLiteral("SELECT msgContent FROM duumsginfo WHERE sessionId = 'd1'");
    duu.table = QStringLiteral("duumsginfo");
    // The seed stores m1,m2 here, and each change replaces the whole text with a single v<i>.
    duu.column = QStringLiteral("methods");
    duu.change = [](int i) {
        DuuDBOperateThread::getInstance()->updateDuuMsgMethod(QStringLiteral("d1"), QStringLiteral("v%1").arg(i));
    };
    QTest::newRow("duu") << duu;

    OrderCase agent;
    agent.worker = [] { return AgentDBOperateThread::getInstance(); };
    agent.drain = [](QObject *w) { static_cast<AgentDBOperateThread *>(w)->drainQueue(); };
    agent.file = QStringLiteral("agentDataNew.db");
    agent.seed = [] { AgentDBOperateThread::getInstance()->agentSaveLatestFriend(agentContact("a1", "first")); };
    agent.seeded = QStringLiteral("SELECT name FROM latestFriend WHERE uid = 'a1'");
    agent.table = QStringLiteral("latestFriend");
    agent.column = QStringLiteral("name");
    // This call sets three columns at once. The order test watches only the name.
    agent.change = [](int i) {
        AgentDBOperateThread::getInstance()->agentUpdateLatestFriendInfo(
            QStringLiteral("a1"), QStringLiteral("v%1").arg(i), QStringLiteral("icon.png"), QStringLiteral("E1"));
    };
    QTest::newRow("agent") << agent;
}

void DBWorkersTest::call_returnsBeforeTheWrite()
{
    QFETCH(OrderCase, road);
    QObject *worker = road.worker();
    QVERIFY(worker);
    // Holds the worker's thread before the call is made. Were the write done on the calling
    // thread, its row would be found below; were the call to wait for the worker, the test would
    // hang.
    WorkerBlock block(worker);
    road.seed();
    QCOMPARE(rows(road.file, road.seeded).size(), 0);
    // Must come before the drain, which waits for the worker and would never return while it is
    // held.
    block.release();
    road.drain(worker);
    QCOMPARE(rows(road.file, road.seeded).size(), 1);
}

void DBWorkersTest::burstFromAnotherThread_runsInOrderOnWorkerThread()
{
    QFETCH(OrderCase, road);
    QObject *worker = road.worker();
    // The row has to exist first: an update that matches no row fires no trigger, and the record
    // of changes would stay empty.
    road.seed();
    road.drain(worker);
    QCOMPARE(rows(road.file, road.seeded).size(), 1);
    // Every change of the column, in the order the file saw them.
    const QString quoted = QLatin1Char('"') + road.table + QLatin1Char('"');
    // The final value alone would hide calls that were swapped or dropped on the way. The trigger
    // is stored in the file, so it also fires for the worker's connection, and the rising n keeps
    // the order in which the updates ran. %1 is the column, used twice, and %2 the quoted table.
    QVERIFY(exec(road.file, {QStringLiteral("CREATE TABLE seen (n INTEGER PRIMARY KEY AUTOINCREMENT, value TEXT)"),
                             QStringLiteral("CREATE TRIGGER seen_change AFTER UPDATE OF %1 ON %2 BEGIN "
                                            "INSERT INTO seen (value) VALUES (new.%1); END")
                                 .arg(road.column, quoted)}));

    // The lambda holds road by reference, so the wait below also keeps road alive for as long as
    // the thread uses it.
    std::unique_ptr<QThread> caller(QThread::create([&road] {
        for (int i = 0; i < 40; ++i)
            road.change(i);
    }));
    caller->start();
    // All 40 calls are queued once the thread has ended. Only then does draining from here cover
    // every one of them.
    QVERIFY(caller->wait(10000));
    road.drain(worker);

    QStringList expected;
    for (int i = 0; i < 40; ++i)
        expected << QStringLiteral("v%1").arg(i);
    // Expects v0 to v39, each once. A lost, merged, repeated or overtaken call makes the lists
    // differ.
    QCOMPARE(rows(road.file, QStringLiteral("SELECT value FROM seen ORDER BY n")), expected);
}

void DBWorkersTest::workers_runOnThreadsOfTheirOwn()
{
    const QList<QObject *> workers{DBMessageOperateThread::getInstance(), SessionDBOperateThread::getInstance(),
                                   DuuDBOperateThread::getInstance(), AgentDBOperateThread::getInstance()};
    // A set, so two workers sharing one thread would count once and the size would fall below
    // four.
    QSet<QThread *> threads;
    for (QObject *worker : workers) {
        QVERIFY(worker);
        // A worker living on the caller's thread would do its writes there and block the caller.
        QVERIFY(worker->thread() != QThread::currentThread());
        QVERIFY(worker->thread()->isRunning());
        threads.insert(worker->thread());
    }
    QCOMPARE(threads.size(), workers.size());
}

void DBWorkersTest::duuAndAgent_createdOnThreadWithoutEventLoop_stillRun()
{
    // Drops the workers that init left behind, so that the calls below create new ones on the
    // creator thread.
    TestDatabaseWorkers::release(m_folder->context());
    // This thread just runs the lambda and ends. Work that needed the creator's event loop to be
    // started or passed on would never run, and neither row would be found.
    std::unique_ptr<QThread> creator(QThread::create([] {
        DuuDBOperateThread::getInstance()->saveDuuMsgFileInfo(QStringLiteral("f1"), QStringLiteral("/files/f1"));
        AgentDBOperateThread::getInstance()->agentSaveLatestFriend(agentContact("a2", "Agent Two"));
    }));
    creator->start();
    QVERIFY(creator->wait(10000));
    // Called from the test's thread, after the creator has gone. The workers have to outlive the
    // thread that first asked for them.
    DuuDBOperateThread::getInstance()->drainQueue();
    AgentDBOperateThread::getInstance()->drainQueue();
    QCOMPARE(rows(QStringLiteral("duuInfo.db"), QStringLiteral("SELECT filePath FROM duumsgfileoinfo WHERE fileId = 'f1'")),
             QStringList{QStringLiteral("/files/f1")});
    QCOMPARE(rows(QStringLiteral("agentDataNew.db"), QStringLiteral("SELECT name FROM latestFriend WHERE uid = 'a2'")),
             QStringList{QStringLiteral("Agent Two")});
}

void DBWorkersTest::getInstance_agreesWithHostContext()
{
    HostContext &context = m_folder->context();
    // Both ways of asking must lead to one object, or writes to the same file would be spread over
    // two queues and lose their order.
    QCOMPARE(DBMessageOperateThread::getInstance(), context.dbMessageOperateThread());
    QCOMPARE(SessionDBOperateThread::getInstance(), context.sessionDBOperateThread());
    QCOMPARE(DuuDBOperateThread::getInstance(), context.duuDBOperateThread());
    QCOMPARE(AgentDBOperateThread::getInstance(), context.agentDBOperateThread());

    // Openers reuse what the context holds.
    SessionDBOperateThread *session = context.sessionDBOperateThread();
    // Opening the same user again must keep these workers, since calls may be waiting in their
    // queues and other code may hold the pointers.
    DBMessageOperateThread *message = context.dbMessageOperateThread();
    DuuDBOperateThread *duu = context.duuDBOperateThread();
    QVERIFY(DBSessionManager::openDataBase(kUser, root()));
    QVERIFY(DB::openDB(kUser, root(), true));
    QVERIFY(DBDuuInfo::openDataBase(kUser, root()));
    QCOMPARE(context.sessionDBOperateThread(), session);
    QCOMPARE(context.dbMessageOperateThread(), message);
    QCOMPARE(context.duuDBOperateThread(), duu);

    // A worker the host installs is handed out from then on.
    std::unique_ptr<DuuDBOperateThread> installed(new DuuDBOperateThread);
    context.setDuuDBOperateThread(installed.get());
    QCOMPARE(DuuDBOperateThread::getInstance(), installed.get());
    // Puts the former worker back before the installed one is destroyed at the end of the test.
    // Otherwise the context would keep a dangling pointer, which cleanup would then use.
    context.setDuuDBOperateThread(duu);
}

void DBWorkersTest::message_delMessageByFriendWithThreeArguments()
{
    DBMessageOperateThread *worker = DBMessageOperateThread::getInstance();
    // The spy records directly on the thread that emits, here the worker's, so no event loop is
    // needed. Its contents may be read only after the drain.
    QSignalSpy spy(worker, &DBMessageOperateThread::signal_delMessageByFriend);
    worker->batchSaveMessage({chatMessage("m1", "hello")});
    worker->delMessageByFriend(TestHostContext::userId(), kChat, 0);
    worker->drainQueue();
    QCOMPARE(spy.count(), 1);
    // Argument 2 is the third value passed to the call. The two after it belong to parameters this
    // short form leaves out, and they must arrive empty.
    QCOMPARE(spy.at(0).at(2).toInt(), 0);
    QVERIFY(spy.at(0).at(3).toString().isEmpty());
    QVERIFY(spy.at(0).at(4).toString().isEmpty());
    // The row is still in the table after the call, with 3 in readed, so the message isn't removed
    // from the file.
    QCOMPARE(rows(QStringLiteral("localDataNew.db"),
                  QStringLiteral("SELECT readed FROM \"msgrecord_friend@im\" WHERE messageid = 'm1'")),
             QStringList{QStringLiteral("3")});
}

void DBWorkersTest::message_checkMessageDB_oneResultPerCall()
{
    DBMessageOperateThread *worker = DBMessageOperateThread::getInstance();
    QSignalSpy spy(worker, &DBMessageOperateThread::signal_checkMessageDBResult);
    // Every caller waits for an answer of its own, so three calls in quick succession must not be
    // merged into one.
    for (int i = 0; i < 3; ++i)
        worker->checkMessageDB();
    worker->drainQueue();
    QCOMPARE(spy.count(), 3);
    for (const QList<QVariant> &arguments : spy)
        QCOMPARE(arguments.at(0).toBool(), true);
}

void DBWorkersTest::message_getLastMessageByJid_emitsPageAndLeavesFile()
{
    DBMessageOperateThread *worker = DBMessageOperateThread::getInstance();
    worker->batchSaveMessage({chatMessage("m1", "hello"), chatMessage("m2", "again")});
    // The save has to be finished before the contents are noted, or a late write would look like a
    // change made by the page read.
    worker->drainQueue();
    const QStringList before = SchemaDump::contents(file(QStringLiteral("localDataNew.db")));

    QSignalSpy spy(worker, &DBMessageOperateThread::signal_localMessageLoadedResult);
    // The table name is passed with its quotes, ready to go into the SQL text.
    worker->getLastMessageByJid(QStringLiteral("\"msgrecord_friend@im\""), TestHostContext::userId(), kChat, 0, 10,
                                QString(), 0, true, false);
    worker->drainQueue();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), kChat);
    const DBMessageSaveMultiMap page = spy.at(0).at(1).value<DBMessageSaveMultiMap>();
    QStringList ids;
    for (const DBMessageSave &message : page)
        ids << message.messageid;
    // Sorted because the messages have equal times, so the test makes no claim about their order
    // within the page.
    ids.sort();
    QCOMPARE(ids, (QStringList{QStringLiteral("m1"), QStringLiteral("m2")}));
    // Reading a page must not write, not even to mark the messages as read.
    QCOMPARE(SchemaDump::contents(file(QStringLiteral("localDataNew.db"))), before);
}

void DBWorkersTest::duu_saveDuuMsg_carriesTheRecordAsCalled()
{
    DuuDBOperateThread *worker = DuuDBOperateThread::getInstance();
    DuuMsgData notice = duuNotice(QStringLiteral("d2"));
    {
        // The worker is held until the end of the block, so the save can't run before notice has
        // been changed. If the call kept a reference instead of its own copy, the changed values
        // would reach the file.
        WorkerBlock block(worker);
        worker->saveDuuMsg(notice);
        notice.methods = QStringList{QStringLiteral("changed")};
        notice.buttons.clear();
        notice.msgContent = QStringLiteral("changed afterwards");
    }
    worker->drainQueue();
    QCOMPARE(rows(QStringLiteral("duuInfo.db"),
                  QStringLiteral("SELECT msgContent, methods, buttons FROM duumsginfo WHERE sessionId = 'd2'")),
             QStringList{QStringLiteral("Please confirm|m1,m2|b1,b2")});
}

void DBWorkersTest::duu_updateDuuRplyDeleteSeqs_changesOnlyThatColumn()
{
    DuuDBOperateThread *worker = DuuDBOperateThread::getInstance();
    worker->saveDuuMsg(duuNotice(QStringLiteral("d3")));
    // A second record with the same contents. It shows at the end whether the update was limited
    // to d3 or hit the whole table.
    worker->saveDuuMsg(duuNotice(QStringLiteral("d4")));
    worker->drainQueue();
    // SELECT * takes in every column, including ones added later, so the comparison needs no list
    // to keep up to date.
    const QString query = QStringLiteral("SELECT * FROM duumsginfo WHERE sessionId = '%1'");
    const QStringList before = rows(QStringLiteral("duuInfo.db"), query.arg(QStringLiteral("d3")));
    const QStringList other = rows(QStringLiteral("duuInfo.db"), query.arg(QStringLiteral("d4")));

    worker->updateDuuRplyDeleteSeqs(QStringLiteral("d3"), QStringLiteral("7,8,9"));
    worker->drainQueue();
    QCOMPARE(rows(QStringLiteral("duuInfo.db"), QStringLiteral("SELECT deleteSeqs, methods FROM duumsginfo WHERE sessionId = 'd3'")),
             QStringList{QStringLiteral("7,8,9|m1,m2")});
    // Cutting 7,8,9 from the new row and 1,2 from the old one must leave the same text, which
    // shows that no other column changed. The rows are wrapped in QString because remove() alters
    // the string it is called on.
    QCOMPARE(QString(rows(QStringLiteral("duuInfo.db"), query.arg(QStringLiteral("d3"))).value(0)).remove(QStringLiteral("7,8,9")),
             QString(before.value(0)).remove(QStringLiteral("1,2")));
    QCOMPARE(rows(QStringLiteral("duuInfo.db"), query.arg(QStringLiteral("d4"))), other);
}

void DBWorkersTest::agent_updateMessageContent_reachesItsTable()
{
    AgentDBOperateThread *worker = AgentDBOperateThread::getInstance();
    // There is no drain between the save and the update. The update finds its row only because the
    // worker keeps the order of the calls.
    worker->batchSaveMessage(TestHostContext::userId(), {chatMessage("am1", "before")});
    worker->updateMessageContent(kChat, QStringLiteral("am1"), QStringLiteral("after"));
    worker->drainQueue();
    QCOMPARE(rows(QStringLiteral("agentDataNew.db"),
                  QStringLiteral("SELECT content FROM \"agentMessage_friend@im\" WHERE messageid = 'am1'")),
             QStringList{QStringLiteral("after")});
}

void DBWorkersTest::agent_updateLatestFriendInfo()
{
    AgentDBOperateThread *worker = AgentDBOperateThread::getInstance();
    worker->agentSaveLatestFriend(agentContact("a3", "Old"));
    // All three values differ from those agentContact gave, so a column that was forgotten would
    // show its old value.
    worker->agentUpdateLatestFriendInfo(QStringLiteral("a3"), QStringLiteral("New"), QStringLiteral("new.png"),
                                        QStringLiteral("E9"));
    worker->drainQueue();
    QCOMPARE(rows(QStringLiteral("agentDataNew.db"),
                  QStringLiteral("SELECT name, icon, employeeNumber FROM latestFriend WHERE uid = 'a3'")),
             QStringList{QStringLiteral("New|new.png|E9")});
}

void DBWorkersTest::closeAllDataBase_keepsQueuedWritesOfEveryWorker()
{
    // The pointers are kept so that the same workers can be looked at again after the close.
    const QList<QObject *> workers{DBMessageOperateThread::getInstance(), SessionDBOperateThread::getInstance(),
                                   DuuDBOperateThread::getInstance(), AgentDBOperateThread::getInstance()};
    // Every worker is busy while its writes queue up behind it.
    for (QObject *worker : workers)
        QMetaObject::invokeMethod(worker, [] { QThread::msleep(200); }, Qt::QueuedConnection);
    QList<DBMessageSave> messages;
    // Each round uses new keys, so every write adds a row and each of the four tables must end
    // with exactly 50. A smaller number is the count of writes lost in the close.
    for (int i = 0; i < 50; ++i) {
        DBMessageOperateThread::getInstance()->batchSaveMessage({chatMessage(QStringLiteral("q%1").arg(i), "queued")});
        SessionDBOperateThread::getInstance()->saveUnreadSession(QStringLiteral("s%1").arg(i));
        DuuDBOperateThread::getInstance()->saveDuuMsgFileInfo(QStringLiteral("f%1").arg(i), QStringLiteral("/f"));
        AgentDBOperateThread::getInstance()->agentSaveLatestFriend(agentContact(QStringLiteral("a%1").arg(i), "queued"));
    }
    // Deliberately called without draining first: the close itself has to wait for the queues
    // before it takes the connections away. If it didn't, the delayed writes would find no open
    // database.
    DB::closeAllDataBase();

    QCOMPARE(rows(QStringLiteral("localDataNew.db"),
                  QStringLiteral("SELECT COUNT(*) FROM \"msgrecord_friend@im\" WHERE messageid LIKE 'q%'")),
             QStringList{QStringLiteral("50")});
    // Counts the whole table, which is possible because the new session file starts without unread
    // rows.
    QCOMPARE(rows(QStringLiteral("sessionManager.db"), QStringLiteral("SELECT COUNT(*) FROM message_unread_session")),
             QStringList{QStringLiteral("50")});
    QCOMPARE(rows(QStringLiteral("duuInfo.db"), QStringLiteral("SELECT COUNT(*) FROM duumsgfileoinfo")),
             QStringList{QStringLiteral("50")});
    QCOMPARE(rows(QStringLiteral("agentDataNew.db"), QStringLiteral("SELECT COUNT(*) FROM latestFriend")),
             QStringList{QStringLiteral("50")});
    // The close ends the connections but not the threads, so the same workers can serve the next
    // open.
    for (QObject *worker : workers)
        QVERIFY(worker->thread()->isRunning());
}

void DBWorkersTest::accountSwitch_chatTablesOfTheFirstUserNotAssumed_data()
{
    QTest::addColumn<bool>("closeFirst");
    // Opening over the first user replaces connections that are still in use, while closing first
    // passes through a state with nothing open. What a worker remembers about existing tables has
    // to be dropped on both ways.
    QTest::newRow("open over the first") << false;
    QTest::newRow("close all, then open") << true;
}

void DBWorkersTest::accountSwitch_chatTablesOfTheFirstUserNotAssumed()
{
    QFETCH(bool, closeFirst);
    // Fetched once and used for both users, so the workers being tested are those that have
    // already seen the chat.
    DBMessageOperateThread *message = DBMessageOperateThread::getInstance();
    AgentDBOperateThread *agent = AgentDBOperateThread::getInstance();
    message->batchSaveMessage({chatMessage("m1", "for the first user")});
    agent->batchSaveMessage(TestHostContext::userId(), {chatMessage("a1", "for the first user")});
    // Drained before the switch, so that these rows go into the first user's files and the chat's
    // tables are known to exist there.
    message->drainQueue();
    agent->drainQueue();

    if (closeFirst)
        DB::closeAllDataBase();
    const QString second = QStringLiteral("u2");
    QVERIFY(DBSessionManager::openDataBase(second, root()));
    QVERIFY(DB::openDB(second, root(), true));
    QVERIFY(DBAgentMsgRecord::openDataBase(second, root()));
    // The same chat: its tables exist only in the first user's files.
    message->batchSaveMessage({chatMessage("m2", "for the second user")});
    // The user id passed is the same as before the switch. It is the database now open that
    // decides which file gets the row.
    agent->batchSaveMessage(TestHostContext::userId(), {chatMessage("a2", "for the second user")});
    message->drainQueue();
    agent->drainQueue();

    // Built by hand, since file() always points into the folder of kUser.
    const QString folder = root() + QLatin1Char('/') + second + QLatin1Char('/');
    SideConnection messages(folder + QStringLiteral("localDataNew.db"));
    // Exactly one row: m2 is missing if the worker took the table for granted and the insert
    // failed, and m1 would appear if the first user's message had strayed into this file.
    QCOMPARE(messages.rows(QStringLiteral("SELECT messageid, content FROM \"msgrecord_friend@im\"")),
             QStringList{QStringLiteral("m2|for the second user")});
    SideConnection agentFile(folder + QStringLiteral("agentDataNew.db"));
    QCOMPARE(agentFile.rows(QStringLiteral("SELECT messageid, content FROM \"agentMessage_friend@im\"")),
             QStringList{QStringLiteral("a2|for the second user")});
}

FRIENDMGR_TEST_MAIN(DBWorkersTest)
#include "tst_dbworkers.moc"
