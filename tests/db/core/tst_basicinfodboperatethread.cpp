// The basic-info worker: every request stem wired from its signal to its slot,
// calls from any thread run in order on the worker's own thread after the
// caller has returned, the reads answer through their result signals, and the
// accessor hands out the worker the host context holds.

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "common/CommonFun.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "plugin/HostContext.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"
#include "tests/support/WorkerBlock.h"

namespace {

// The worker's protected connection test, for the wiring checks.
class InspectedWorker : public BasicInfoDBOperateThread
{
public:
    using QObject::isSignalConnected;
};

// One request of the worker, known by its stem. The test glues "signal_" and "slot_" in front and
// puts the types in parentheses, so {"delGroupById", "QString"} stands for
// signal_delGroupById(QString) and slot_delGroupById(QString). An empty types string gives a bare
// "()".
struct Stem
{
    // Also the name of the data row, so it should be unique for a failure to point at one stem.
    const char *name;
    const char *types; // normalised parameter types, comma-separated
};

// Each row stands for a signal and a slot that take the same parameters. Stems are looked up
// letter for letter, so mixed forms such as SaveFileStatus and upDateAutoLogin have to stay as the
// worker spells them. A request added to the worker is covered only once it has a row here.
const Stem kStems[] = {
    {"checkMessageDB", ""},
    {"batchSaveFriendInfoList", "QList<FriendData>"},
    {"delFriendInfoByJid", "QString,QString,bool"},
    {"updateFriendFirstNamePY", "QMap<QString,QString>"},
    {"updateFriendMysetName", "QString,QString,QString"},
    {"updateFriendPhotoName", "QString,QString"},
    {"saveGroup", "CRosterInfoData"},
    {"saveOutsideFriendGroup", "CRosterInfoData"},
    {"batchSaveGroupList", "QList<CRosterInfoData>,QList<CRosterInfoData>"},
    {"delGroupById", "QString"},
    {"delOutsideFriendGroupById", "QString"},
    {"updateGroup", "QString,QString"},
    {"updateOutsideFriendGroup", "QString,QString"},
    {"saveGroupFriendVersion", "QString,QString"},
    {"saveOutsideGroupFriendVersion", "QString,QString"},
    {"getGroupVersionInfo", "QString"},
    {"batchSaveLatestFriend", "QList<DBFriendData>"},
    {"delLatestFriend", "QString,QString"},
    {"delAllLatestFriend", "QString"},
    {"updateLatestMsg", "QString,QString,QString"},
    {"getLatestSessionTime", ""},
    {"searchLatestFriend", "QString"},
    {"batchSaveUnCloseSession", "QList<DBFriendData>"},
    {"SaveUnCloseSessionListOrder", "QString,QString"},
    {"UpdateServiceNumSessionIsFold", "QString,bool"},
    {"updateSessionTopStatus", "QString,bool,bool"},
    {"updateSessionAttachGroup", "QString,QString"},
    {"deleteLocalSession", "QString"},
    {"deleteLocalAllSession", ""},
    {"getUnCloseSessionData", "QStringList"},
    {"saveLoginAccount", "DBLoginData"},
    {"delLoginAccount", "QString"},
    {"upDateAutoLogin", "QString,int"},
    {"upDatePhotoUrl", "QString,QString"},
    {"updateLoginPassWord", "QString,QString"},
    {"deleteLoginPassWord", "QString"},
    {"saveSericeNum", "DBServiceData"},
    {"saveLocalServiceNumberData", "DBServiceData"},
    {"delSericeNum", "QStringList"},
    {"saveServiceVersion", "QString,QString"},
    {"saveWorkBenchMenuTree", "DBMenuTreeData,QString"},
    {"saveWorkBenchFunctionVersion", "QString,QString"},
    {"saveWorkBenchMenuTreeAndVersion", "QList<DBMenuTreeData>,QString,QString"},
    {"DeleteCloudFileLocalPath", "QString"},
    {"DeleteShareFileLocalPath", "QString"},
    {"SaveFileDisplayStatusInfo", "QString,QString"},
    {"SaveFileStatus", "QString,int,int"},
    {"SaveVideoMessageInfo", "QString,QString,QString,QString,QString,QString"},
    {"updateMuc", "QString,MucData"},
    {"saveMucMember", "QString,QList<MucMemberData>"},
    {"deleteMucMember", "QString,QString"},
    {"batchDeleteMucMember", "QString,QStringList"},
    {"deleteMuc", "QString"},
    {"updateMucClassify", "QString,MucData::MucClassify"},
    {"updateMucManager", "QString,QString"},
    {"updateMucNotice", "QString,QString,QString"},
    {"updateMucVersion", "QString,QString"},
    {"updateMucIsExit", "QString,QString"},
    {"updateMucHeadImage", "QString,QString"},
    {"updateMuSignature", "QString,QString,QString,QString"},
    {"updateMuSignatureList", "QString,QMap<QString,MucMemberSignatureData>"},
    {"updateMucIsOpenBarCode", "QString,bool"},
    {"updateMucIsOpenJoinValidate", "QString,bool"},
    {"updateMucIsOpenWaterMark", "QString,bool"},
    {"updateMucIsChatDisable", "QString,bool"},
    {"updateSubOwners", "QString,QStringList"},
    {"saveRoomIdVersion", "QString,QString"},
    {"updateRoomNumberEnableSearch", "QString,bool"},
    {"updateRoomOwnerAtAll", "QString,bool"},
    {"updateLargRoomType", "QString,int,int"},
    {"updateRoomRemarks", "QString,QString,QString"},
    {"getAllMyLocalMucData", "bool"},
    {"searchLocalMucDataByMember", "QString"},
    {"getRoomMemberByJid", "QString"},
    {"updateNotice", "QString,NoticeData"},
    {"saveDeletedFriend", "QString"},
    {"deleteFromTable", "QString,QString"},
    {"saveLocalFileInfo", "LocalFileData"},
    {"deleteLocalFileInfo", "QString,QString"},
    {"saveResumeFileInfo", "QString,QString"},
    {"deleteResumeFileInfo", "QString"},
    {"saveCloudFileLocalPath", "QString,QString"},
    {"saveShareFileLocalPath", "QString,QString"},
    {"saveFileRecevieStatus", "QString,QString"},
    {"batchSaveIntelligentAppList", "QString,QList<DBApplicationDataNew>,QString,QString"},
    {"batchSaveAllCenterAppList", "QList<DBApplicationDataNew>,QList<DBApplicationDataNew>,QString"},
    {"batchSavePopularAppList", "QList<DBApplicationDataNew>,QString"},
    {"batchSaveRoleCenterAppList", "QString,QList<DBApplicationDataNew>,QList<DBApplicationDataNew>,QString"},
    {"batchSaveRecommendAppList", "QString,QList<DBApplicationDataNew>,QList<DBApplicationDataNew>,QString"},
    {"updateApplicationTip", "QString,QString,bool"},
    {"updateApplication", "QString,bool"},
    {"saveApplicationTaskList", "QMap<QString,QString>"},
    {"delApplicationTaskList", "QStringList"},
    {"updateEmoVersion", "int,QString"},
    {"saveBatchBlackList", "QList<FriendData>"},
    {"deleteBlackListById", "QStringList"},
    {"updateTimeAndJids", "QString,QString,QString"},
    {"updateLatestSessionSettingTime", "QString"},
    {"updateLatestGroupTime", "QString"},
    {"saveMyFavRoomsVersion", "qlonglong"},
    {"saveMyBlackListVersion", "qlonglong"},
    {"saveChannel", "CSChannelData"},
    {"saveQuickReply", "CstSrvQukRplyData"},
    {"deleteQuickReply", "QString"},
    {"saveChannelTopList", "QString,QString"},
    {"saveVersion", "QString,QString,QString"},
    {"saveChannelQuickReply", "CstSrvQukRplyData"},
    {"deleteChannelQuickReply", "QString"},
    {"saveChatSum", "ChatSummaryData"},
    {"deleteChatSum", "QString"},
    {"saveAgentInfoList", "QList<AgentData>"},
    {"saveAgentSessionId", "QString,QString"},
    {"saveChatSumAgentSession", "QString"},
    {"saveCommentAgentSession", "QString"},
    {"saveDingMsg", "DingMsgData"},
    {"updateDingMsg", "DingMsgData"},
    {"updateReplyCountSeq", "qlonglong,QString"},
    {"updateReadSeq", "qlonglong,QString"},
    {"updateConfirm", "QString,QString,QString"},
    {"updateAtReply", "bool,QString"},
    {"updateRplyed", "bool,QString"},
    {"updateCategory", "bool,QString"},
    {"saveFileInfo", "QString,QString"},
    {"deleteFileInfo", "QString"},
    {"updateDingMsgLastTime", "QString"},
};

// Full signatures, already without spaces, const or references. These carry answers out of the
// worker, so unlike the request signals they must have no receiver until a caller connects one.
const char *const kResultSignals[] = {
    "signal_checkMessageDBResult(bool)",
    "signal_getGroupVersionInfoResult(QList<GroupData>,QList<GroupData>,int,int)",
    "signal_getSessionTimeResult(QMap<QString,QString>)",
    "signal_getLatestFriendDataResult(QMap<QString,FriendData>)",
    "signal_searchLocalMucDataByMemberResult(QString,QList<MucData>)",
    "signal_getAllMyLocalMucDataResult(QList<MucData>)",
    "signal_getAllMyLocalMucDataOrderSortResult(QList<MucData>)",
    "signal_getLocalRoomMembersDataResult(QString,QMap<QString,MucMemberData>)",
    "signal_getUnCloseSessionDataResult(QList<DBFriendData>,QList<DBFriendData>,QList<DBFriendData>)",
};

// Finds a method by its text signature. Normalising first drops spaces and turns "const QString &"
// into "QString", the form the meta-object stores. An unknown signature makes indexOfMethod return
// -1, and method(-1) gives an invalid QMetaMethod, so callers have to test isValid() before using
// the result.
QMetaMethod methodOf(const QMetaObject *meta, const QByteArray &signature)
{
    return meta->method(meta->indexOfMethod(QMetaObject::normalizedSignature(signature.constData()).constData()));
}

// Fills in only the id and the name, and leaves every other field as the default constructor made
// it.
CRosterInfoData rosterGroup(const QString &id, const QString &name)
{
    CRosterInfoData group;
    group.groupId = id;
    group.groupName = name;
    return group;
}

using ReadCall = std::function<void(BasicInfoDBOperateThread *)>;

} // namespace

// Lets a std::function travel through a test data column and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace that holds the
// alias.
Q_DECLARE_METATYPE(ReadCall)

class BasicInfoDBOperateThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stems_signalSlotAndConnection_data();
    void stems_signalSlotAndConnection();
    void resultSignals_existAndStayUnconnected();

    void burstFromAnotherThread_runsInOrderOnWorkerThread();
    void call_returnsBeforeTheWrite();
    void saveThenDelete_deleteRunsAfterSave();
    void delAllLatestFriend_emptiesTableWhateverJid();

    void reads_emitTheirResult_data();
    void reads_emitTheirResult();
    void getAllMyLocalMucData_emitsOneSignalBySortFlag_data();
    void getAllMyLocalMucData_emitsOneSignalBySortFlag();
    void getGroupVersionInfo_missingRowsGiveMinusOne();
    void getGroupVersionInfo_storedVersions();
    void updateEmoVersion_typeChoosesTable_data();
    void updateEmoVersion_typeChoosesTable();

    void getInstance_agreesWithHostContext();
    void getInstance_nullWithoutHostContext();

private:
    // Valid only between init() and cleanup(), which set and clear the pointer.
    BasicInfoDBOperateThread *worker() { return m_worker; }

    // Holds the test database and, through folder(), the host context. It has to outlive the
    // worker, so cleanup() resets it last.
    std::unique_ptr<TestBasicInfoDatabase> m_db;
    // Obtained from getInstance() but deleted by this class in cleanup().
    BasicInfoDBOperateThread *m_worker = nullptr;
};

// Qt Test calls this before every test function and again before every data row, so each one
// starts with its own database and worker. The database object comes first because it brings the
// host context, and getInstance() returns null when there is none.
void BasicInfoDBOperateThreadTest::init()
{
    m_db.reset(new TestBasicInfoDatabase);
    QVERIFY(m_db->ready());
    m_worker = BasicInfoDBOperateThread::getInstance();
    QVERIFY(m_worker);
}

// Takes things down in the reverse order of init(): the context forgets the worker, the worker is
// deleted, and the database goes last, so the worker is never left running without its database.
void BasicInfoDBOperateThreadTest::cleanup()
{
    // Cleared while the worker still exists, so the context does not keep a pointer to a deleted
    // object.
    if (m_db)
        m_db->folder().context().setBasicInfoDBOperateThread(nullptr);
    delete m_worker;
    m_worker = nullptr;
    m_db.reset();
}

// Makes one data row per stem, so a stem that fails does not keep the others from being checked.
void BasicInfoDBOperateThreadTest::stems_signalSlotAndConnection_data()
{
    QTest::addColumn<QByteArray>("stem");
    QTest::addColumn<QByteArray>("types");
    for (const Stem &stem : kStems)
        QTest::newRow(stem.name) << QByteArray(stem.name) << QByteArray(stem.types);
}

// Checks one stem on a worker built directly, not on the one from getInstance(), because
// isSignalConnected() is protected and only InspectedWorker exposes it. Nothing is called on the
// new object before the check, so the connections must already be made when its constructor
// returns.
void BasicInfoDBOperateThreadTest::stems_signalSlotAndConnection()
{
    QFETCH(QByteArray, stem);
    QFETCH(QByteArray, types);
    InspectedWorker inspected;
    const QMetaObject *meta = inspected.metaObject();

    // For "updateEmoVersion" with "int,QString" this looks up
    // signal_updateEmoVersion(int,QString). The method type is tested too, so a plain slot or
    // invokable with that name would not pass.
    const QMetaMethod signal = methodOf(meta, "signal_" + stem + '(' + types + ')');
    QVERIFY2(signal.isValid() && signal.methodType() == QMetaMethod::Signal, QByteArray("signal_" + stem + " missing").constData());
    const QMetaMethod slot = methodOf(meta, "slot_" + stem + '(' + types + ')');
    QVERIFY2(slot.isValid() && slot.methodType() == QMetaMethod::Slot, QByteArray("slot_" + stem + " missing").constData());
    // Tells that the signal has a receiver, but not which one. The lookup above shows that the
    // matching slot exists.
    QVERIFY2(inspected.isSignalConnected(signal), QByteArray("signal_" + stem + " is not connected").constData());
    // Every argument type travels through a queued call.
    for (int i = 0; i < signal.parameterCount(); ++i)
        QVERIFY2(signal.parameterType(i) != QMetaType::UnknownType,
                 QByteArray(signal.methodSignature() + " has an unregistered type").constData());
}

// The mirror image of the stem check: these signals have to exist, but a new worker must not have
// connected them to anything.
void BasicInfoDBOperateThreadTest::resultSignals_existAndStayUnconnected()
{
    InspectedWorker inspected;
    for (const char *signature : kResultSignals) {
        const QMetaMethod signal = methodOf(inspected.metaObject(), signature);
        QVERIFY2(signal.isValid(), signature);
        // Nothing in this test connects to the object, so a connection found here could only come
        // from the worker itself.
        QVERIFY2(!inspected.isSignalConnected(signal), signature);
    }
}

// Three threads take part: the test thread, a caller thread that makes 100 calls (50 saves, each
// followed by a read), and the worker's own thread, on which the reads must answer. The version
// number written in each round doubles as a sequence number.
void BasicInfoDBOperateThreadTest::burstFromAnotherThread_runsInOrderOnWorkerThread()
{
    const QString jid = QStringLiteral("me@im");
    QList<int> versions;
    // Both lists are filled on the worker's thread without a lock. That works because the test
    // thread does not read them until drainQueue() has returned.
    QList<QThread *> threads;
    // A direct connection runs the lambda on the thread that emits, so currentThread() records
    // where the read was done. With the default connection type the call would be queued to the
    // test object's thread, and would record that thread instead.
    connect(worker(), &BasicInfoDBOperateThread::signal_getGroupVersionInfoResult, this,
            [&](const QList<GroupData> &, const QList<GroupData> &, int nInnerVersion, int) {
                // Round i saves the text of i and then reads it back, so the i-th answer has to be
                // i. A read that overtook its save would give the previous number, and one that
                // ran late would give a later number.
                versions.append(nInnerVersion);
                threads.append(QThread::currentThread());
            },
            Qt::DirectConnection);

    // Each read sees exactly the write made before it, so the calls ran one
    // after another in the order they were made.
    std::unique_ptr<QThread> caller(QThread::create([this, jid] {
        for (int i = 0; i < 50; ++i) {
            // The version is passed as text, while the result signal delivers it as an int.
            worker()->saveGroupFriendVersion(jid, QString::number(i));
            worker()->getGroupVersionInfo(jid);
        }
    }));
    caller->start();
    // The caller has to be finished before the queue is drained; otherwise calls made after the
    // drain would be missing from the lists. The limit is ten seconds.
    QVERIFY(caller->wait(10000));
    // From here on the test relies on every call queued so far having run.
    worker()->drainQueue();

    QList<int> expected;
    // Builds 0 to 49, one number for each round.
    for (int i = 0; i < 50; ++i)
        expected.append(i);
    // Comparing the whole list checks number, values and order at once: a lost, repeated or
    // swapped answer makes it differ.
    QCOMPARE(versions, expected);
    for (QThread *thread : threads)
        QCOMPARE(thread, worker()->thread());
    // Without these two checks the loop above would also pass for a worker that lived on the test
    // thread or on the caller's thread.
    QVERIFY(worker()->thread() != QThread::currentThread());
    // The finished thread object is still owned by the unique_ptr, so its address can be compared.
    QVERIFY(worker()->thread() != caller.get());
}

// Holds the worker, queues a save, and looks at the table before and after letting the worker go
// on. Holding it makes the first look dependable; otherwise the save might already be done by
// then.
void BasicInfoDBOperateThreadTest::call_returnsBeforeTheWrite()
{
    WorkerBlock block(worker());
    worker()->saveGroup(rosterGroup(QStringLiteral("g1"), QStringLiteral("Friends")));
    // An empty list is expected although saveGroup() has returned. A save done directly on the
    // calling thread would already show g1 here.
    QCOMPARE(m_db->rows(QStringLiteral("SELECT groupId FROM grouptable WHERE groupId = 'g1'")), QStringList());
    // Has to come before drainQueue(), since the queue cannot empty while the worker is held.
    block.release();
    worker()->drainQueue();
    // rows() gives one string per row with the columns joined by '|', hence "g1|Friends".
    QCOMPARE(m_db->rows(QStringLiteral("SELECT groupId, groupName FROM grouptable WHERE groupId = 'g1'")),
             QStringList{QStringLiteral("g1|Friends")});
}

// All three calls are queued while the worker is held, so the outcome depends on their order and
// not on timing. If the delete ran before the first save, g2 would be left in the table.
void BasicInfoDBOperateThreadTest::saveThenDelete_deleteRunsAfterSave()
{
    WorkerBlock block(worker());
    worker()->saveGroup(rosterGroup(QStringLiteral("g2"), QStringLiteral("Colleagues")));
    worker()->delGroupById(QStringLiteral("g2"));
    // A save after the delete shows that the queue carries on past it and that the delete removes
    // g2 alone.
    worker()->saveGroup(rosterGroup(QStringLiteral("g3"), QStringLiteral("Family")));
    block.release();
    worker()->drainQueue();
    // Asks for both ids, so one comparison covers g2 being gone and g3 being present.
    QCOMPARE(m_db->rows(QStringLiteral("SELECT groupId FROM grouptable WHERE groupId IN ('g2', 'g3')")),
             QStringList{QStringLiteral("g3")});
}

// The jid passed matches neither stored row, and still both must go: the argument does not narrow
// the delete.
void BasicInfoDBOperateThreadTest::delAllLatestFriend_emptiesTableWhateverJid()
{
    // Written straight to the table, so the test does not depend on the worker's own way of saving
    // these rows.
    QVERIFY(m_db->exec(QStringList{QStringLiteral("INSERT INTO latestfriendnew (jid) VALUES ('a@im')"),
                                   QStringLiteral("INSERT INTO latestfriendnew (jid) VALUES ('b@im')")}));
    worker()->delAllLatestFriend(QStringLiteral("someone.else@im"));
    worker()->drainQueue();
    QCOMPARE(m_db->value(QStringLiteral("SELECT COUNT(*) FROM latestfriendnew")), QStringLiteral("0"));
}

// Pairs each read with the signal that has to answer it. The SIGNAL macro puts a marker character
// before the signature, which the text constructor of QSignalSpy requires, so these strings cannot
// be swapped with the plain ones in kResultSignals. Each lambda hides the read's own arguments,
// which lets one test body run them all.
void BasicInfoDBOperateThreadTest::reads_emitTheirResult_data()
{
    QTest::addColumn<QByteArray>("resultSignal");
    QTest::addColumn<ReadCall>("call");
    using Call = ReadCall;
    QTest::newRow("checkMessageDB") << QByteArray(SIGNAL(signal_checkMessageDBResult(bool)))
                                    << Call([](BasicInfoDBOperateThread *w) { w->checkMessageDB(); });
    QTest::newRow("getGroupVersionInfo")
        << QByteArray(SIGNAL(signal_getGroupVersionInfoResult(QList<GroupData>, QList<GroupData>, int, int)))
        << Call([](BasicInfoDBOperateThread *w) { w->getGroupVersionInfo(QStringLiteral("me@im")); });
    QTest::newRow("getLatestSessionTime") << QByteArray(SIGNAL(signal_getSessionTimeResult(QMap<QString, QString>)))
                                          << Call([](BasicInfoDBOperateThread *w) { w->getLatestSessionTime(); });
    QTest::newRow("searchLatestFriend")
        << QByteArray(SIGNAL(signal_getLatestFriendDataResult(QMap<QString, FriendData>)))
        << Call([](BasicInfoDBOperateThread *w) { w->searchLatestFriend(QStringLiteral("a")); });
    // An empty list of arguments must still bring an answer, or a caller waiting for the signal
    // would wait forever.
    QTest::newRow("getUnCloseSessionData")
        << QByteArray(SIGNAL(signal_getUnCloseSessionDataResult(QList<DBFriendData>, QList<DBFriendData>,
                                                                QList<DBFriendData>)))
        << Call([](BasicInfoDBOperateThread *w) { w->getUnCloseSessionData(QStringList()); });
    QTest::newRow("searchLocalMucDataByMember")
        << QByteArray(SIGNAL(signal_searchLocalMucDataByMemberResult(QString, QList<MucData>)))
        << Call([](BasicInfoDBOperateThread *w) { w->searchLocalMucDataByMember(QStringLiteral("ann")); });
    QTest::newRow("getRoomMemberByJid")
        << QByteArray(SIGNAL(signal_getLocalRoomMembersDataResult(QString, QMap<QString, MucMemberData>)))
        << Call([](BasicInfoDBOperateThread *w) { w->getRoomMemberByJid(QStringLiteral("room1@muc")); });
}

// Checks only that an answer comes, and comes once. Since init() gives each row a new database in
// which this test stores nothing, the reads have to answer even when they find nothing.
void BasicInfoDBOperateThreadTest::reads_emitTheirResult()
{
    QFETCH(QByteArray, resultSignal);
    QFETCH(ReadCall, call);
    // The spy has to be connected before the call. It records on the emitting thread, here the
    // worker's, so its count is read only after the drain.
    QSignalSpy spy(worker(), resultSignal.constData());
    // A signature that matches no signal makes the spy invalid, which would otherwise look like a
    // missing answer.
    QVERIFY(spy.isValid());
    call(worker());
    worker()->drainQueue();
    QCOMPARE(spy.count(), 1);
}

void BasicInfoDBOperateThreadTest::getAllMyLocalMucData_emitsOneSignalBySortFlag_data()
{
    QTest::addColumn<bool>("sort");
    QTest::newRow("sorted") << true;
    QTest::newRow("unsorted") << false;
}

// The flag decides which of two signals carries the rooms: true gives the OrderSort signal, false
// the plain one. Both are watched in each run, so answering on both, or on the wrong one, fails.
void BasicInfoDBOperateThreadTest::getAllMyLocalMucData_emitsOneSignalBySortFlag()
{
    QFETCH(bool, sort);
    // One stored room lets the test check the contents of the answer as well as the signal that
    // brings it.
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO mucrecord (jid, roomJid, roomName, localExist, isExist, namePY) "
                                      "VALUES ('room1@muc', 'room1@muc', 'Room', 'T', 'T', 'room')")));
    QSignalSpy sorted(worker(), &BasicInfoDBOperateThread::signal_getAllMyLocalMucDataOrderSortResult);
    QSignalSpy unsorted(worker(), &BasicInfoDBOperateThread::signal_getAllMyLocalMucDataResult);
    worker()->getAllMyLocalMucData(sort);
    worker()->drainQueue();
    // With sort true the counts have to be 1 and 0, with sort false 0 and 1.
    QCOMPARE(sorted.count(), sort ? 1 : 0);
    QCOMPARE(unsorted.count(), sort ? 0 : 1);
    // The first at(0) picks the emission and the second its first argument. The counts above
    // protect this line, because a failed QCOMPARE leaves the function before an empty spy is
    // indexed.
    const QList<MucData> rooms = (sort ? sorted : unsorted).at(0).at(0).value<QList<MucData>>();
    QCOMPARE(rooms.size(), 1);
    QCOMPARE(rooms.at(0).roomJid, QStringLiteral("room1@muc"));
}

// With no version saved for the jid, both numbers are -1, which callers can tell apart from a
// stored version. The signal is still sent once.
void BasicInfoDBOperateThreadTest::getGroupVersionInfo_missingRowsGiveMinusOne()
{
    QSignalSpy spy(worker(), &BasicInfoDBOperateThread::signal_getGroupVersionInfoResult);
    worker()->getGroupVersionInfo(QStringLiteral("nobody@im"));
    worker()->drainQueue();
    QCOMPARE(spy.count(), 1);
    // Arguments 2 and 3 are the inner and the outside version; 0 and 1 are the two group lists.
    QCOMPARE(spy.at(0).at(2).toInt(), -1);
    QCOMPARE(spy.at(0).at(3).toInt(), -1);
}

// Saves a group and a version of each kind, then reads all four back through a single signal. The
// saves and the read share one queue, so one drain at the end is enough.
void BasicInfoDBOperateThreadTest::getGroupVersionInfo_storedVersions()
{
    QSignalSpy spy(worker(), &BasicInfoDBOperateThread::signal_getGroupVersionInfoResult);
    worker()->saveGroup(rosterGroup(QStringLiteral("g1"), QStringLiteral("Friends")));
    worker()->saveOutsideFriendGroup(rosterGroup(QStringLiteral("o1"), QStringLiteral("Partners")));
    worker()->saveGroupFriendVersion(QStringLiteral("me@im"), QStringLiteral("12"));
    // Text that is no number is stored on purpose, to show what the read makes of it.
    worker()->saveOutsideGroupFriendVersion(QStringLiteral("me@im"), QStringLiteral("not a number"));
    worker()->getGroupVersionInfo(QStringLiteral("me@im"));
    worker()->drainQueue();
    QCOMPARE(spy.count(), 1);
    const QList<GroupData> inner = spy.at(0).at(0).value<QList<GroupData>>();
    const QList<GroupData> outside = spy.at(0).at(1).value<QList<GroupData>>();
    // Looks for the saved group anywhere in the list, so other groups or a different order do not
    // matter.
    QVERIFY(std::any_of(inner.cbegin(), inner.cend(), [](const GroupData &g) { return g.id == QLatin1String("g1"); }));
    QVERIFY(std::any_of(outside.cbegin(), outside.cend(),
                        [](const GroupData &g) { return g.id == QLatin1String("o1"); }));
    // The text "12" arrives as the number 12.
    QCOMPARE(spy.at(0).at(2).toInt(), 12);
    // "not a number" arrives as 0, not as -1: the row exists but its text cannot be converted,
    // while -1 stands for no row.
    QCOMPARE(spy.at(0).at(3).toInt(), 0);
}

// The columns give the version expected in each table after "v9" is written. Only type 0 goes to
// the cloud table; 1, 2 and -1 all go to the promotion table, so any value other than 0 that is
// tried here takes the second path.
void BasicInfoDBOperateThreadTest::updateEmoVersion_typeChoosesTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("cloud");
    QTest::addColumn<QString>("promotion");
    QTest::newRow("0 cloud images") << 0 << "v9" << "seed";
    QTest::newRow("1 promotion images") << 1 << "seed" << "v9";
    QTest::newRow("2 promotion images") << 2 << "seed" << "v9";
    QTest::newRow("-1 promotion images") << -1 << "seed" << "v9";
}

// Starts both tables with a single "seed" row and then checks both, so a write to the wrong table,
// or to both, is caught.
void BasicInfoDBOperateThreadTest::updateEmoVersion_typeChoosesTable()
{
    QFETCH(int, type);
    QFETCH(QString, cloud);
    QFETCH(QString, promotion);
    const QString me = TestHostContext::userId();
    // The old rows are deleted first because the checks below select without a WHERE and count on
    // one row per table. The seeds are stored under the test user's id, as updateEmoVersion() is
    // given no account.
    QVERIFY(m_db->exec(QStringList{QStringLiteral("DELETE FROM cloudimgversion"),
                                   QStringLiteral("DELETE FROM promotionimgversion"),
                                   QStringLiteral("INSERT INTO cloudimgversion (myjid, version) VALUES ('%1', 'seed')").arg(me),
                                   QStringLiteral("INSERT INTO promotionimgversion (myjid, version) VALUES ('%1', 'seed')")
                                       .arg(me)}));
    worker()->updateEmoVersion(type, QStringLiteral("v9"));
    worker()->drainQueue();
    QCOMPARE(m_db->value(QStringLiteral("SELECT version FROM cloudimgversion")), cloud);
    QCOMPARE(m_db->value(QStringLiteral("SELECT version FROM promotionimgversion")), promotion);
}

// The accessor, the host context and the CommonFun helper all have to give the same pointer, and
// the accessor has to follow when the context is given another worker.
void BasicInfoDBOperateThreadTest::getInstance_agreesWithHostContext()
{
    HostContext &context = m_db->folder().context();
    QCOMPARE(BasicInfoDBOperateThread::getInstance(), worker());
    QCOMPARE(context.basicInfoDBOperateThread(), worker());
    QCOMPARE(CommonFun::getBasicInfoDBOperateThread(), worker());

    // A worker the host installs is the one handed out from then on.
    std::unique_ptr<BasicInfoDBOperateThread> installed(new BasicInfoDBOperateThread);
    context.setBasicInfoDBOperateThread(installed.get());
    QCOMPARE(BasicInfoDBOperateThread::getInstance(), installed.get());
    // The first worker is put back before the unique_ptr deletes the installed one at the end of
    // the function, so the context is not left with a dangling pointer.
    context.setBasicInfoDBOperateThread(worker());
    QCOMPARE(BasicInfoDBOperateThread::getInstance(), worker());
}

// Takes the host context away for a single call. The accessor must then return null, and not a
// worker it remembers from before.
void BasicInfoDBOperateThreadTest::getInstance_nullWithoutHostContext()
{
    HostContext *previous = CommonFun::getHostContext();
    CommonFun::setHostContext(nullptr);
    BasicInfoDBOperateThread *without = BasicInfoDBOperateThread::getInstance();
    // Restored before anything is checked: a failing QCOMPARE returns at once and would leave the
    // following tests without a context.
    CommonFun::setHostContext(previous);
    // The cast gives both sides the same pointer type, which the QCOMPARE template needs.
    QCOMPARE(without, static_cast<BasicInfoDBOperateThread *>(nullptr));
    // With the context back, the same worker is handed out again, so the call without a context
    // did not replace it.
    QCOMPARE(BasicInfoDBOperateThread::getInstance(), worker());
}

// The moc file is included below because the Q_OBJECT class is defined in a source file and not in
// a header.
FRIENDMGR_TEST_MAIN(BasicInfoDBOperateThreadTest)
#include "tst_basicinfodboperatethread.moc"
