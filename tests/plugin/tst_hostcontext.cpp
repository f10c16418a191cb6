/*
 * Exercises HostContext through Qt Test, from its plain accessors to its maps, lazily created
 * workers and function switches. A table of accessor rows drives the first test: each row pairs a
 * getter and a setter with the answers expected before and after, and one setter at a time runs
 * while the remaining getters are checked for no change. The other tests build their own context
 * and state the rules for merging, replacing, absent keys and defaults. Three of them run several
 * threads against one context. Worker creators and the pool deleter are registered on the class,
 * not on a context, so tests that register one reset it to null before they end.
 */
#include <QNetworkInterface>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <vector>

#include "env/CServerSettings.h"
#include "plugin/HostContext.h"
#include "records/CurrentAccount.h"
#include "tests/support/TestEnvironment.h"

namespace {

using SwitchMap = QMap<QString, QString>;
using Getter = std::function<QVariant(HostContext &)>;
using Setter = std::function<void(HostContext &)>;

// One accessor pair under test. The value to store is baked into the setter, and getters answer as
// QVariant, so members of different types fit in one table. The changed value has to differ from
// the initial one; with equal values a setter that did nothing, or that hit another member, would
// go unnoticed.
struct AccessorRow {
    const char *name;
    Getter get;
    Setter set;
    QVariant initial;
    QVariant changed;
};

template <typename T>
QVariant address(T *pointer)
{
    // A number compares with == and prints without a metatype for the pointed-to class, so one
    // helper serves every pointer row, void pointers included.
    return QVariant::fromValue(quintptr(pointer));
}

// Builds the expected side of a pointer row with the same quintptr type that address() yields, so
// the two variants compare as equal types. ptr(0) stands for a null pointer.
QVariant ptr(quintptr value)
{
    return QVariant::fromValue(value);
}

template <typename T>
T *fakePointer(quintptr value)
{
    // No object lives at these addresses. The result may be stored and compared, but dereferencing
    // or deleting it would crash, so the rows use it with plain setters and getters alone.
    return reinterpret_cast<T *>(value);
}

// Reduces a map to its keys so that rows need no comparison operator for the record types. The
// accessor rows store a single key, so iteration order plays no part in their results.
template <typename Map>
QVariant keysOf(const Map &map)
{
    QStringList keys;
    // Going through QVariant lets one template take both text and integer keys: the emoticonTable
    // row stores key 0x1F600 and expects the decimal text 128512.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        keys << QVariant(it.key()).toString();
    return keys;
}

// Comparing counts avoids needing == for the element type. A list row therefore proves that the
// right number of elements arrived, for example 0 before and 3 after for themeList, and not what
// they contain.
template <typename List>
QVariant sizeOf(const List &list)
{
    return list.size();
}

QMap<QString, QString> textMap(const QString &key)
{
    // The value is fixed at "v" because most rows look at the key alone. The keyedTexts row does
    // depend on it: it expects "1v", the prefix 1 followed by this value.
    return {{key, QStringLiteral("v")}};
}

// Every accessor pair of the context: what a fresh context answers, and what
// the getter answers after its own setter ran.
std::vector<AccessorRow> accessorRows()
{
    // Most rows start from null, zero, false or empty, but some do not. The limit rows start at
    // their defaults, such as 100 for limit100. The functionSwitches row goes from true to false,
    // since type 4 is open until a map arrives and the empty map closes it. The presenceMap row
    // joins the looked-up key with the status text, so it reads "p1" while nothing is stored and
    // "p1away" afterwards. A new accessor pair needs a row here to be covered by the isolation
    // check.
    std::vector<AccessorRow> rows = {
        {"hostHandle", [](HostContext &c) { return address(c.hostHandle()); },
         [](HostContext &c) { c.setHostHandle(fakePointer<QObject>(0x1010)); }, ptr(0), ptr(0x1010)},
        {"logWriter", [](HostContext &c) { return address(c.logWriter()); },
         [](HostContext &c) { c.setLogWriter(fakePointer<LogFileWriter>(0x1020)); }, ptr(0), ptr(0x1020)},
        {"logThread", [](HostContext &c) { return address(c.logThread()); },
         [](HostContext &c) { c.setLogThread(fakePointer<CLogThread>(0x1030)); }, ptr(0), ptr(0x1030)},
        {"iconFontId", [](HostContext &c) { return c.iconFontId(); }, [](HostContext &c) { c.setIconFontId(7); }, 0, 7},
        {"monitorLogger", [](HostContext &c) { return address(c.monitorLogger()); },
         [](HostContext &c) { c.setMonitorLogger(fakePointer<CMonitorLogger>(0x1040)); }, ptr(0), ptr(0x1040)},
        {"serverSettings", [](HostContext &c) { return address(c.serverSettings()); },
         [](HostContext &c) { c.setServerSettings(fakePointer<CServerSettings>(0x1050)); }, ptr(0), ptr(0x1050)},
        {"passportLoginServer", [](HostContext &c) { return address(c.passportLoginServer()); },
         [](HostContext &c) { c.setPassportLoginServer(fakePointer<CPassportLoginServer>(0x1060)); }, ptr(0), ptr(0x1060)},
        {"themeData", [](HostContext &c) { return c.themeData().themeName; },
         [](HostContext &c) { ThemeData t; t.themeName = QStringLiteral("ThemeGreen"); c.setThemeData(t); }, QString(), QStringLiteral("ThemeGreen")},
        {"currentAccount", [](HostContext &c) { return address(c.currentAccount()); },
         [](HostContext &c) { c.setCurrentAccount(fakePointer<CurrentAccount>(0x1070)); }, ptr(0), ptr(0x1070)},
        {"userFolders", [](HostContext &c) { return address(c.userFolders()); },
         [](HostContext &c) { c.setUserFolders(fakePointer<UserConfig>(0x1080)); }, ptr(0), ptr(0x1080)},
        {"pointerA", [](HostContext &c) { return address(c.pointerA()); },
         [](HostContext &c) { c.setPointerA(fakePointer<void>(0x1090)); }, ptr(0), ptr(0x1090)},
        {"basicInfoDatabase", [](HostContext &c) { return address(c.basicInfoDatabase()); },
         [](HostContext &c) { c.setBasicInfoDatabase(fakePointer<QSqlDatabase>(0x10a0)); }, ptr(0), ptr(0x10a0)},
        {"pointerB", [](HostContext &c) { return address(c.pointerB()); },
         [](HostContext &c) { c.setPointerB(fakePointer<void>(0x10b0)); }, ptr(0), ptr(0x10b0)},
        {"msgRecordDatabase", [](HostContext &c) { return address(c.msgRecordDatabase()); },
         [](HostContext &c) { c.setMsgRecordDatabase(fakePointer<QSqlDatabase>(0x10c0)); }, ptr(0), ptr(0x10c0)},
        {"pointerC", [](HostContext &c) { return address(c.pointerC()); },
         [](HostContext &c) { c.setPointerC(fakePointer<void>(0x10d0)); }, ptr(0), ptr(0x10d0)},
        {"userInfoDatabase", [](HostContext &c) { return address(c.userInfoDatabase()); },
         [](HostContext &c) { c.setUserInfoDatabase(fakePointer<QSqlDatabase>(0x10e0)); }, ptr(0), ptr(0x10e0)},
        {"auxObject", [](HostContext &c) { return address(c.auxObject()); },
         [](HostContext &c) { c.setAuxObject(fakePointer<QObject>(0x10f0)); }, ptr(0), ptr(0x10f0)},
        {"connectPool", [](HostContext &c) { return address(c.connectPool()); },
         [](HostContext &c) { c.setConnectPool(fakePointer<DBConnectPool>(0x1100)); }, ptr(0), ptr(0x1100)},
        {"intList", [](HostContext &c) { return sizeOf(c.intList()); }, [](HostContext &c) { c.setIntList({1, 2}); }, 0, 2},
        {"agentDatabase", [](HostContext &c) { return address(c.agentDatabase()); },
         [](HostContext &c) { c.setAgentDatabase(fakePointer<QSqlDatabase>(0x1110)); }, ptr(0), ptr(0x1110)},
        {"duuDatabase", [](HostContext &c) { return address(c.duuDatabase()); },
         [](HostContext &c) { c.setDuuDatabase(fakePointer<QSqlDatabase>(0x1120)); }, ptr(0), ptr(0x1120)},
        {"sessionDatabase", [](HostContext &c) { return address(c.sessionDatabase()); },
         [](HostContext &c) { c.setSessionDatabase(fakePointer<QSqlDatabase>(0x1130)); }, ptr(0), ptr(0x1130)},
        {"themeList", [](HostContext &c) { return sizeOf(c.themeList()); },
         [](HostContext &c) { c.setThemeList({ThemeData(), ThemeData(), ThemeData()}); }, 0, 3},
        {"accountTextRecords", [](HostContext &c) { return sizeOf(c.accountTextRecords()); },
         [](HostContext &c) { c.setAccountTextRecords({HostTextsData()}); }, 0, 1},
        {"contactMap", [](HostContext &c) { return keysOf(c.contactMap()); },
         [](HostContext &c) { c.setContactMap({{QStringLiteral("c1"), FriendData()}}); }, QStringList(), QStringList{QStringLiteral("c1")}},
        {"friendMap", [](HostContext &c) { return keysOf(c.friendMap()); },
         [](HostContext &c) { c.insertFriend(QStringLiteral("f1"), FriendData()); }, QStringList(), QStringList{QStringLiteral("f1")}},
        {"extraFriendMap", [](HostContext &c) { return keysOf(c.extraFriendMap()); },
         [](HostContext &c) { c.setExtraFriendMap({{QStringLiteral("e1"), FriendData()}}); }, QStringList(), QStringList{QStringLiteral("e1")}},
        {"stringList", [](HostContext &c) { return c.stringList(); },
         [](HostContext &c) { c.appendString(QStringLiteral("s")); }, QStringList(), QStringList{QStringLiteral("s")}},
        {"presenceMap", [](HostContext &c) { return keysOf(c.presencesByJids({QStringLiteral("p1")})) .toStringList().join(QString()) + c.presence(QStringLiteral("p1")).statusText; },
         [](HostContext &c) { PresenceData p; p.jid = QStringLiteral("p1"); p.statusText = QStringLiteral("away"); c.setPresences({{p.jid, p}}); },
         QStringLiteral("p1"), QStringLiteral("p1away")},
        {"roomMap", [](HostContext &c) { return keysOf(c.roomMap()); },
         [](HostContext &c) { c.setRooms({{QStringLiteral("r1"), MucData()}}); }, QStringList(), QStringList{QStringLiteral("r1")}},
        {"serviceNumMap", [](HostContext &c) { return keysOf(c.serviceNumMap()); },
         [](HostContext &c) { c.setServiceNums({{QStringLiteral("s1"), CServiceNumData()}}); }, QStringList(), QStringList{QStringLiteral("s1")}},
        {"myProfile", [](HostContext &c) { return c.myProfile().jid; },
         [](HostContext &c) { MyProfileData p; p.jid = QStringLiteral("me"); c.setMyProfile(p); }, QString(), QStringLiteral("me")},
        {"recordListMap", [](HostContext &c) { return keysOf(c.recordListMap()); },
         [](HostContext &c) { c.setRecordListMap({{QStringLiteral("l"), {HostIntTextsData()}}}); }, QStringList(), QStringList{QStringLiteral("l")}},
        {"itemMapA", [](HostContext &c) { return keysOf(c.itemMapA()); },
         [](HostContext &c) { c.setItemMapA({{QStringLiteral("a"), HostIntTextsData()}}); }, QStringList(), QStringList{QStringLiteral("a")}},
        {"itemMapB", [](HostContext &c) { return keysOf(c.itemMapB()); },
         [](HostContext &c) { c.setItemMapB({{QStringLiteral("b"), HostIntTextsData()}}); }, QStringList(), QStringList{QStringLiteral("b")}},
        {"textMapA", [](HostContext &c) { return keysOf(c.textMapA()); },
         [](HostContext &c) { c.setTextMapA(textMap(QStringLiteral("ta"))); }, QStringList(), QStringList{QStringLiteral("ta")}},
        {"listMapA", [](HostContext &c) { return keysOf(c.listMapA()); },
         [](HostContext &c) { c.setListMapA({{QStringLiteral("la"), {}}}); }, QStringList(), QStringList{QStringLiteral("la")}},
        {"emoticons", [](HostContext &c) { return keysOf(c.emoticons()); },
         [](HostContext &c) { c.setEmoticons(textMap(QStringLiteral("/:qwx"))); }, QStringList(), QStringList{QStringLiteral("/:qwx")}},
        {"emoticonsSecondary", [](HostContext &c) { return keysOf(c.emoticonsSecondary()); },
         [](HostContext &c) { c.setEmoticonsSecondary(textMap(QStringLiteral("x"))); }, QStringList(), QStringList{QStringLiteral("x")}},
        {"emoticonTable", [](HostContext &c) { return keysOf(c.emoticonTable()); },
         [](HostContext &c) { c.setEmoticonTable({{0x1F600, QStringLiteral("[smile]")}}); }, QStringList(), QStringList{QStringLiteral("128512")}},
        {"emoticonCodeMap", [](HostContext &c) { return keysOf(c.emoticonCodeMap()); },
         [](HostContext &c) { c.setEmoticonCodeMap({{QStringLiteral("/:ej1:"), 0x1F600}}); }, QStringList(), QStringList{QStringLiteral("/:ej1:")}},
        {"configFileWriter", [](HostContext &c) { return address(c.configFileWriter()); },
         [](HostContext &c) { c.setConfigFileWriter(fakePointer<CModifyConfigFile>(0x1140)); }, ptr(0), ptr(0x1140)},
        {"contextFlag", [](HostContext &c) { return c.contextFlag(); }, [](HostContext &c) { c.setContextFlag(true); }, false, true},
        {"functionSwitches", [](HostContext &c) { return c.isFunctionOpen(4); }, [](HostContext &c) { c.setFunctionSwitches({}); }, true, false},
        {"optionValue", [](HostContext &c) { return c.optionValue(); }, [](HostContext &c) { c.setOptionValue(9); }, 0, 9},
        {"basicInfoDBOperateThread", [](HostContext &c) { return address(c.basicInfoDBOperateThread()); },
         [](HostContext &c) { c.setBasicInfoDBOperateThread(fakePointer<BasicInfoDBOperateThread>(0x1150)); }, ptr(0), ptr(0x1150)},
        {"dbMessageOperateThread", [](HostContext &c) { return address(c.dbMessageOperateThread()); },
         [](HostContext &c) { c.setDBMessageOperateThread(fakePointer<DBMessageOperateThread>(0x1160)); }, ptr(0), ptr(0x1160)},
        {"duuDBOperateThread", [](HostContext &c) { return address(c.duuDBOperateThread()); },
         [](HostContext &c) { c.setDuuDBOperateThread(fakePointer<DuuDBOperateThread>(0x1170)); }, ptr(0), ptr(0x1170)},
        {"sessionDBOperateThread", [](HostContext &c) { return address(c.sessionDBOperateThread()); },
         [](HostContext &c) { c.setSessionDBOperateThread(fakePointer<SessionDBOperateThread>(0x1180)); }, ptr(0), ptr(0x1180)},
        {"agentDBOperateThread", [](HostContext &c) { return address(c.agentDBOperateThread()); },
         [](HostContext &c) { c.setAgentDBOperateThread(fakePointer<AgentDBOperateThread>(0x1190)); }, ptr(0), ptr(0x1190)},
        {"auxiliaryMap", [](HostContext &c) { return keysOf(c.auxiliaryMap()); },
         [](HostContext &c) { c.setAuxiliaryMap(textMap(QStringLiteral("aux"))); }, QStringList(), QStringList{QStringLiteral("aux")}},
        {"msgTables", [](HostContext &c) { return c.hasMsgTable(QStringLiteral("msgrecord_x")); },
         [](HostContext &c) { c.addMsgTable(QStringLiteral("msgrecord_x")); }, false, true},
        {"agentMsgTables", [](HostContext &c) { return c.hasAgentMsgTable(QStringLiteral("agentMessage_x")); },
         [](HostContext &c) { c.addAgentMsgTable(QStringLiteral("agentMessage_x")); }, false, true},
        {"textA", [](HostContext &c) { return c.textA(); }, [](HostContext &c) { c.setTextA(QStringLiteral("A")); }, QString(), QStringLiteral("A")},
        {"textB", [](HostContext &c) { return c.textB(); }, [](HostContext &c) { c.setTextB(QStringLiteral("B")); }, QString(), QStringLiteral("B")},
        {"textC", [](HostContext &c) { return c.textC(); }, [](HostContext &c) { c.setTextC(QStringLiteral("C")); }, QString(), QStringLiteral("C")},
        {"textD", [](HostContext &c) { return c.textD(); }, [](HostContext &c) { c.setTextD(QStringLiteral("D")); }, QString(), QStringLiteral("D")},
        {"textE", [](HostContext &c) { return c.textE(); }, [](HostContext &c) { c.setTextE(QStringLiteral("E")); }, QString(), QStringLiteral("E")},
        {"valueA", [](HostContext &c) { return c.valueA(); }, [](HostContext &c) { c.setValueA(Q_INT64_C(1) << 40); }, qint64(0), Q_INT64_C(1) << 40},
        {"textMapB", [](HostContext &c) { return keysOf(c.textMapB()); },
         [](HostContext &c) { c.setTextMapB(textMap(QStringLiteral("tb"))); }, QStringList(), QStringList{QStringLiteral("tb")}},
        {"keyedTexts", [](HostContext &c) { return c.stringValueWithPrefix(QStringLiteral("k")); },
         [](HostContext &c) { c.setKeyedTexts(textMap(QStringLiteral("k"))); }, QStringLiteral("2"), QStringLiteral("1v")},
        {"environment", [](HostContext &c) { return c.environment(); }, [](HostContext &c) { c.setEnvironment(3); }, 0, 3},
        {"optionFlagA", [](HostContext &c) { return c.optionFlagA(); }, [](HostContext &c) { c.setOptionFlagA(true); }, false, true},
        {"valueB", [](HostContext &c) { return c.valueB(); }, [](HostContext &c) { c.setValueB(-3); }, qint64(0), qint64(-3)},
        {"optionFlagB", [](HostContext &c) { return c.optionFlagB(); }, [](HostContext &c) { c.setOptionFlagB(true); }, false, true},
        {"extraList", [](HostContext &c) { return sizeOf(c.extraList()); },
         [](HostContext &c) { c.setExtraList({HostAccountData(), HostAccountData()}); }, 0, 2},
        {"listMapB", [](HostContext &c) { return keysOf(c.listMapB()); },
         [](HostContext &c) { c.setListMapB({{QStringLiteral("lb"), {}}}); }, QStringList(), QStringList{QStringLiteral("lb")}},
        {"limit100", [](HostContext &c) { return c.limit100(); }, [](HostContext &c) { c.setLimit100(1000); }, qint64(100), qint64(1000)},
        {"limit32", [](HostContext &c) { return c.limit32(); }, [](HostContext &c) { c.setLimit32(320); }, qint64(32), qint64(320)},
        {"limit8", [](HostContext &c) { return c.limit8(); }, [](HostContext &c) { c.setLimit8(80); }, qint64(8), qint64(80)},
        {"limit16", [](HostContext &c) { return c.limit16(); }, [](HostContext &c) { c.setLimit16(160); }, qint64(16), qint64(160)},
        {"limitExtra", [](HostContext &c) { return c.limitExtra(); }, [](HostContext &c) { c.setLimitExtra(55); }, qint64(5), qint64(55)},
        {"limit50", [](HostContext &c) { return c.limit50(); }, [](HostContext &c) { c.setLimit50(500); }, qint64(50), qint64(500)},
        {"extraData", [](HostContext &c) { return sizeOf(c.extraData()); },
         [](HostContext &c) { c.setExtraData({HostFlagTextsData()}); }, 0, 1},
        {"pointerD", [](HostContext &c) { return c.pointerD(); }, [](HostContext &c) { c.setPointerD(-7); }, qint32(0), qint32(-7)},
        {"loadedModules", [](HostContext &c) { return c.isModuleLoaded(QStringLiteral("{G}")); },
         [](HostContext &c) { c.setModuleLoaded(QStringLiteral("{G}"), true); }, false, true},
        {"iconFont", [](HostContext &c) { return address(c.iconFont()); },
         [](HostContext &c) { c.setIconFont(fakePointer<QFont>(0x11a0)); }, ptr(0), ptr(0x11a0)},
    };
    return rows;
}

// Registered creators, counting their calls.
std::atomic<int> g_basicInfoCreated{0};
// Supplies distinct addresses that pose as worker objects; the bytes are never used as workers.
// Index 0 is the created basic info worker, 1 the created message worker, 2 and 3 are workers
// installed by hand, and 4 is the starting value of g_reentrantInner.
char g_workerStorage[5];

// Registered as a creator by workers_createdOnceAcrossThreads. It hands out the same address on
// each call, so the returned pointer cannot reveal a second creation; the counter does that.
BasicInfoDBOperateThread *createBasicInfoWorker()
{
    // Atomic because, if the context let two threads in at once, both would count here at the same
    // time, and that is the very case the test has to detect.
    ++g_basicInfoCreated;
    QThread::msleep(20); // widen the window in which a second thread could create one too
    return reinterpret_cast<BasicInfoDBOperateThread *>(&g_workerStorage[0]);
}

// The creator takes no arguments, so the context it should call back into is passed through this
// global. It must be set before the creator runs, and the test clears it before its context goes
// out of scope.
HostContext *g_reentrantContext = nullptr;
// Starts as a non-null address on purpose. The test later expects null here, which can then come
// only from the nested getter call and not from an initial value that was left untouched.
DBMessageOperateThread *g_reentrantInner = reinterpret_cast<DBMessageOperateThread *>(&g_workerStorage[4]);

// Asks the context for the very worker it is in the middle of creating. If the getter called the
// creator again at this point, the two would recurse without end.
DBMessageOperateThread *createMessageWorkerAskingAgain()
{
    g_reentrantInner = g_reentrantContext->dbMessageOperateThread();
    return reinterpret_cast<DBMessageOperateThread *>(&g_workerStorage[1]);
}

// Records the pools handed to the deleter, so the test can check both how often it ran and with
// which pointer.
std::vector<DBConnectPool *> g_deletedPools;

// Notes the pointer and frees nothing, because the pool in the test is the address of a local char
// and not a heap object.
void recordPoolDeletion(DBConnectPool *pool)
{
    g_deletedPools.push_back(pool);
}

// Sets the two fields the friend and contact tests look at. The group name is what tells an old
// record from its replacement under the same jid.
FriendData friendNamed(const QString &jid, const QString &group)
{
    FriendData data;
    data.jid = jid;
    data.groupName = group;
    return data;
}

// Leaves the flags and limits at the defaults of MucData; the tests tell a replaced room from its
// predecessor by the name.
MucData roomNamed(const QString &jid, const QString &name)
{
    MucData data;
    data.roomJid = jid;
    data.roomName = name;
    return data;
}

CServiceNumData serviceNamed(const QString &code, const QString &name)
{
    CServiceNumData data;
    data.code = code;
    data.name = name;
    return data;
}

// Writes one number into three fields so that a record mixed from two writes shows up.
// presenceOf("b", 72) gives show 72, showAux 72 and text "72"; any mismatch between them means the
// record was not read as a whole.
PresenceData presenceOf(const QString &jid, int show)
{
    PresenceData data;
    data.jid = jid;
    data.show = show;
    data.showAux = show;
    data.statusText = QString::number(show);
    return data;
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot whose name ends in _data fills a
// table first, and the slot with the matching name then runs once for each row. Every test
// constructs its own HostContext, so stored values do not carry over from one test to the next.
class HostContextTest : public QObject
{
    Q_OBJECT

private slots:
    void accessor_setterReachesOnlyItsMember_data();
    void accessor_setterReachesOnlyItsMember();

    void serverSettings_withoutObjectNeutral();
    void serverSettings_forwardToTheirFields();

    void modules_loadAndUnload();

    void keyedTexts_prefix_data();
    void keyedTexts_prefix();
    void keyForListMember_firstKeyInOrder_data();
    void keyForListMember_firstKeyInOrder();

    void friends_insertReplaces();
    void friends_updateOnlyKnownJids();
    void extraFriends_updateAndRemove();
    void contactsByJids_defaultsForAbsent();

    void rooms_mergeAndDefaults();
    void updateRoom_clearsFlagsOfStoredRoomOnly();
    void serviceNums_mergeAndRemove();

    void presence_absentJidCarriesOnlyTheJid();
    void presencesByJids_leavesStoredMapAlone();
    void presence_concurrentReadersAndWriters();

    void msgTables_noDuplicatesAndSeparateLists();
    void msgTables_concurrentAdds();

    void macAddress_onlyInterfaceAddressesStored();

    void deleteAuxObject_freesAndClears();
    void deleteConnectPool_throughRegisteredDeleter();

    void workers_withoutCreatorOnlyStored();
    void workers_createdOnceAcrossThreads();
    void workers_reentrantCreationGetsNull();

    void functionSwitches_openBeforeFirstMap_data();
    void functionSwitches_openBeforeFirstMap();
    void functionSwitches_keyPresenceOpens_data();
    void functionSwitches_keyPresenceOpens();
    void functionSwitches_emptyMapClosesAll();
    void functionValue_byKey_data();
    void functionValue_byKey();
    void fileSizeLimit_keysAndDefaults_data();
    void fileSizeLimit_keysAndDefaults();
};

void HostContextTest::accessor_setterReachesOnlyItsMember_data()
{
    // The column holds an index into accessorRows() and not the row itself, since the
    // std::function members would otherwise have to travel through the metatype system.
    QTest::addColumn<int>("row");
    const std::vector<AccessorRow> rows = accessorRows();
    for (int i = 0; i < int(rows.size()); ++i)
        QTest::newRow(rows[i].name) << i;
}

void HostContextTest::accessor_setterReachesOnlyItsMember()
{
    QFETCH(int, row);
    // The table is built again here, so the index from the data slot fits only while
    // accessorRows() returns the same rows in the same order on every call.
    const std::vector<AccessorRow> rows = accessorRows();
    HostContext context;
    // All getters are read before any setter runs. This checks the starting values and also that
    // reading has no side effect, such as a lookup that adds an entry or a worker getter that
    // creates something.
    for (const AccessorRow &r : rows)
        QVERIFY2(r.get(context) == r.initial, r.name);
    rows[row].set(context);
    QCOMPARE(rows[row].get(context), rows[row].changed);
    // Catches a setter that writes to a neighbouring member as well. If setTextA also changed
    // textB, the textB row would no longer match its initial value, and the message would name
    // textB.
    for (int i = 0; i < int(rows.size()); ++i) {
        if (i != row)
            QVERIFY2(rows[i].get(context) == rows[i].initial, qPrintable(QStringLiteral("%1 changed too").arg(QLatin1String(rows[i].name))));
    }
}

// With no settings object attached, the setters have nowhere to write and the getters have to
// answer false and 0. The values 4 and 5 must be dropped, not held back for a settings object that
// arrives later.
void HostContextTest::serverSettings_withoutObjectNeutral()
{
    HostContext context;
    context.setServerSettingsFlagA(true);
    context.setServerSettingsFlagB(true);
    context.setServerSettingsValueA(4);
    context.setServerSettingsValueB(5);
    QCOMPARE(context.serverSettingsFlagA(), false);
    QCOMPARE(context.serverSettingsFlagB(), false);
    QCOMPARE(context.serverSettingsValueA(), qint64(0));
    QCOMPARE(context.serverSettingsValueB(), qint64(0));
}

void HostContextTest::serverSettings_forwardToTheirFields()
{
    HostContext context;
    CServerSettings settings;
    // Puts the flag into a known state, so that the true read back further down can only come from
    // the forwarding setter.
    settings.setFlag1(false);
    context.setServerSettings(&settings);
    context.setServerSettingsFlagA(true);
    context.setServerSettingsFlagB(true);
    // 1 << 33 is 8589934592, which does not fit in 32 bits, so a narrowing step anywhere on the
    // way would change the value read back.
    context.setServerSettingsValueA(Q_INT64_C(1) << 33);
    context.setServerSettingsValueB(2000);
    // The mapping under test is flag A to flag 1, flag B to flag 2, value A to value 1, and value
    // B to the room's maximum user count.
    QCOMPARE(settings.getFlag1(), true);
    QCOMPARE(settings.getFlag2(), true);
    QCOMPARE(settings.getValue1(), Q_INT64_C(1) << 33);
    QCOMPARE(settings.getRoomMaxUsers(), qint64(2000));

    // Now the other direction: the fields are changed behind the context's back. The getters must
    // report the new values, so the context has to read the settings object at each call and may
    // not keep copies from its own setters.
    settings.setFlag1(false);
    settings.setFlag2(false);
    settings.setValue1(11);
    settings.setRoomMaxUsers(12);
    QCOMPARE(context.serverSettingsFlagA(), false);
    QCOMPARE(context.serverSettingsFlagB(), false);
    QCOMPARE(context.serverSettingsValueA(), qint64(11));
    QCOMPARE(context.serverSettingsValueB(), qint64(12));
}

void HostContextTest::modules_loadAndUnload()
{
    HostContext context;
    const QString a = QStringLiteral("{7123C2B9-E89C-0CC5-5B1E-9496BB7427C8}");
    const QString b = QStringLiteral("{77CCE3F9-79F5-C5E8-17E7-F6B7389AAA6E}");
    QVERIFY(!context.isModuleLoaded(a));
    // An empty identifier must not count as loaded on a fresh context.
    QVERIFY(!context.isModuleLoaded(QString()));

    context.setModuleLoaded(a, true);
    // The repeated call is deliberate. If it left two entries, the single unload below would
    // remove one of them and the module would still be reported as loaded.
    context.setModuleLoaded(a, true);
    context.setModuleLoaded(b, true);
    QVERIFY(context.isModuleLoaded(a));
    // The identifier contains upper-case hex letters, so toLower() gives a different string. This
    // pins the lookup as case-sensitive.
    QVERIFY(!context.isModuleLoaded(a.toLower()));

    context.setModuleLoaded(a, false);
    QVERIFY2(!context.isModuleLoaded(a), "marking loaded twice must leave a single entry");
    QVERIFY(context.isModuleLoaded(b));

    // Unloading an identifier that was not loaded must leave the remaining entries alone.
    context.setModuleLoaded(QStringLiteral("{absent}"), false);
    QVERIFY(context.isModuleLoaded(b));
}

void HostContextTest::keyedTexts_prefix_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The first character of the answer tells whether the key exists: 2 means absent, and 1 means
    // stored with the text following it. The last row shows why the prefix matters, because a
    // stored "2" answers "12" and cannot be confused with an absent key.
    QTest::newRow("absent key") << false << QString() << QStringLiteral("2");
    QTest::newRow("stored text") << true << QStringLiteral("abc") << QStringLiteral("1abc");
    QTest::newRow("stored empty text") << true << QString() << QStringLiteral("1");
    QTest::newRow("stored text 2") << true << QStringLiteral("2") << QStringLiteral("12");
}

void HostContextTest::keyedTexts_prefix()
{
    QFETCH(bool, stored);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    HostContext context;
    // An unrelated entry keeps the store non-empty, so the absent-key row tests the lookup of the
    // key itself and not just an empty map.
    context.setStringValue(QStringLiteral("other"), QStringLiteral("x"));
    if (stored) {
        // Writing twice checks that the second text replaces the first. In the empty-text row the
        // answer has to be "1" and not "1old".
        context.setStringValue(QStringLiteral("key"), QStringLiteral("old"));
        context.setStringValue(QStringLiteral("key"), text);
    }
    QCOMPARE(context.stringValueWithPrefix(QStringLiteral("key")), expected);

    // setKeyedTexts replaces the whole store, including what setStringValue put there one key at a
    // time, so the key is absent again in both kinds of row.
    context.setKeyedTexts({});
    QCOMPARE(context.stringValueWithPrefix(QStringLiteral("key")), QStringLiteral("2"));
}

void HostContextTest::keyForListMember_firstKeyInOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in two lists: the lower key") << QStringLiteral("x") << QStringLiteral("a");
    QTest::newRow("in one list") << QStringLiteral("y") << QStringLiteral("b");
    // QString comparison treats a null and an empty string as equal, so the rows expecting
    // QString() accept either as the sign for no match.
    QTest::newRow("case differs") << QStringLiteral("X") << QString();
    QTest::newRow("absent") << QStringLiteral("q") << QString();
    QTest::newRow("substring only") << QStringLiteral("yy") << QString();
}

void HostContextTest::keyForListMember_firstKeyInOrder()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    HostContext context;
    // Keys are given out of order on purpose, since QMap iterates them as a, b, c. Text x is in
    // both a and b, and the lower key a wins. Text y matches b alone, because "yyy" under a is a
    // different element, and "yy" matches nothing. The empty list under c must do no harm.
    context.setListMapB({{QStringLiteral("b"), {QStringLiteral("y"), QStringLiteral("x")}},
                         {QStringLiteral("a"), {QStringLiteral("x"), QStringLiteral("yyy")}},
                         {QStringLiteral("c"), {}}});
    QCOMPARE(context.keyForListMember(text), expected);
}

void HostContextTest::friends_insertReplaces()
{
    HostContext context;
    context.insertFriend(QStringLiteral("a@x"), friendNamed(QStringLiteral("a@x"), QStringLiteral("g1")));
    // Same jid with another group: the second insert has to overwrite the record, leaving one
    // entry with group g2.
    context.insertFriend(QStringLiteral("a@x"), friendNamed(QStringLiteral("a@x"), QStringLiteral("g2")));
    const auto map = context.friendMap();
    QCOMPARE(map.size(), 1);
    QCOMPARE(map.value(QStringLiteral("a@x")).groupName, QStringLiteral("g2"));
}

void HostContextTest::friends_updateOnlyKnownJids()
{
    HostContext context;
    // Update differs from insert in that it changes existing entries only. The same call that
    // succeeds further down, once a@x is stored, has to be a no-op for an unknown jid.
    context.updateFriendEntry(QStringLiteral("new@x"), friendNamed(QStringLiteral("new@x"), QStringLiteral("g")));
    QVERIFY2(context.friendMap().isEmpty(), "updating an unknown jid must add nothing");

    context.insertFriend(QStringLiteral("a@x"), friendNamed(QStringLiteral("a@x"), QStringLiteral("g1")));
    context.updateFriendEntry(QStringLiteral("a@x"), friendNamed(QStringLiteral("a@x"), QStringLiteral("g2")));
    QCOMPARE(context.friendMap().value(QStringLiteral("a@x")).groupName, QStringLiteral("g2"));
    // Friends and extra friends are separate maps, so a friend update must not leak into the other
    // one.
    QVERIFY(context.extraFriendMap().isEmpty());
}

void HostContextTest::extraFriends_updateAndRemove()
{
    HostContext context;
    // The update-only-if-present rule holds for the extra map too; without a prior insert nothing
    // may appear.
    context.updateExtraFriendEntry(QStringLiteral("a"), friendNamed(QStringLiteral("a"), QStringLiteral("g")));
    QVERIFY(context.extraFriendMap().isEmpty());

    context.insertExtraFriend(QStringLiteral("a"), friendNamed(QStringLiteral("a"), QStringLiteral("g1")));
    context.insertExtraFriend(QStringLiteral("b"), friendNamed(QStringLiteral("b"), QStringLiteral("g1")));
    context.updateExtraFriendEntry(QStringLiteral("a"), friendNamed(QStringLiteral("a"), QStringLiteral("g2")));
    QCOMPARE(context.extraFriendMap().value(QStringLiteral("a")).groupName, QStringLiteral("g2"));
    QVERIFY(context.friendMap().isEmpty());

    // A non-empty jid that is not stored removes nothing. This has to be kept apart from the empty
    // jid below, which has a far wider effect.
    context.removeExtraFriend(QStringLiteral("absent"));
    QCOMPARE(context.extraFriendMap().keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    context.removeExtraFriend(QStringLiteral("a"));
    QCOMPARE(context.extraFriendMap().keys(), QStringList{QStringLiteral("b")});
    // Brings the map back to two entries, b and c, so that emptying it can be told apart from
    // removing a single one.
    context.insertExtraFriend(QStringLiteral("c"), FriendData());
    // Callers that pass an unset jid wipe the whole map, so a change here affects more than one
    // record.
    context.removeExtraFriend(QString());
    QVERIFY2(context.extraFriendMap().isEmpty(), "an empty jid empties the whole map");
}

void HostContextTest::contactsByJids_defaultsForAbsent()
{
    HostContext context;
    context.setContactMap({{QStringLiteral("a"), friendNamed(QStringLiteral("a"), QStringLiteral("g"))},
                           {QStringLiteral("b"), friendNamed(QStringLiteral("b"), QStringLiteral("h"))}});
    // The result holds one entry for each jid asked for, stored or not. For z that is a default
    // record whose own jid is empty, unlike a presence lookup, which fills the jid in.
    const auto result = context.contactsByJids({QStringLiteral("a"), QStringLiteral("z")});
    QCOMPARE(result.keys(), (QStringList{QStringLiteral("a"), QStringLiteral("z")}));
    QCOMPARE(result.value(QStringLiteral("a")).groupName, QStringLiteral("g"));
    QCOMPARE(result.value(QStringLiteral("z")).jid, QString());
    QVERIFY(context.contactsByJids({}).isEmpty());
    // The stored map still has two entries, which shows that the lookup did not insert z on the
    // way, as a non-const operator[] on a QMap would.
    QCOMPARE(context.contactMap().size(), 2);
}

void HostContextTest::rooms_mergeAndDefaults()
{
    HostContext context;
    context.setRooms({{QStringLiteral("r1"), roomNamed(QStringLiteral("r1"), QStringLiteral("one"))},
                      {QStringLiteral("r2"), roomNamed(QStringLiteral("r2"), QStringLiteral("two"))}});
    // setRooms merges instead of replacing: r1 stays from the first call, r2 is overwritten with
    // the new name, and r3 is added. Presences behave differently, since setPresences drops what
    // was there before.
    context.setRooms({{QStringLiteral("r2"), roomNamed(QStringLiteral("r2"), QStringLiteral("two'"))},
                      {QStringLiteral("r3"), roomNamed(QStringLiteral("r3"), QStringLiteral("three"))}});
    const auto rooms = context.roomMap();
    QCOMPARE(rooms.keys(), (QStringList{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3")}));
    QCOMPARE(rooms.value(QStringLiteral("r1")).roomName, QStringLiteral("one"));
    QCOMPARE(rooms.value(QStringLiteral("r2")).roomName, QStringLiteral("two'"));

    const MucData absent = context.room(QStringLiteral("nope"));
    QCOMPARE(absent.roomJid, QString());
    // An unknown room is answered with a default record, and callers see a limit of 1500 users in
    // it. A limit of 1500 is therefore no proof that the room is stored; the empty roomJid shows
    // that it is not.
    QCOMPARE(absent.maxUsers, 1500);
    QCOMPARE(context.room(QStringLiteral("r3")).roomName, QStringLiteral("three"));

    const auto some = context.roomsByJids({QStringLiteral("r1"), QStringLiteral("nope")});
    QCOMPARE(some.size(), 2);
    QCOMPARE(some.value(QStringLiteral("r1")).roomName, QStringLiteral("one"));
    QCOMPARE(some.value(QStringLiteral("nope")).maxUsers, 1500);
    // Neither room() nor roomsByJids() may add the unknown jid, so the count stays at the three
    // rooms that were merged in.
    QCOMPARE(context.roomMap().size(), 3);
}

void HostContextTest::updateRoom_clearsFlagsOfStoredRoomOnly()
{
    HostContext context;
    MucData room = roomNamed(QStringLiteral("r1"), QStringLiteral("one"));
    room.isExist = true;
    room.isMember = true;
    // A third flag is set as a control: updateRoom has to clear isExist and isMember while leaving
    // this one and the name as they were.
    room.isOpenWaterMark = true;
    context.setRooms({{room.roomJid, room}});
    context.updateRoom(QStringLiteral("r1"));
    const MucData stored = context.room(QStringLiteral("r1"));
    QCOMPARE(stored.isExist, false);
    QCOMPARE(stored.isMember, false);
    QCOMPARE(stored.isOpenWaterMark, true);
    QCOMPARE(stored.roomName, QStringLiteral("one"));

    // An unknown jid must not create an entry with cleared flags.
    context.updateRoom(QStringLiteral("absent"));
    QCOMPARE(context.roomMap().size(), 1);
}

void HostContextTest::serviceNums_mergeAndRemove()
{
    HostContext context;
    context.setServiceNums({{QStringLiteral("s1"), serviceNamed(QStringLiteral("s1"), QStringLiteral("one"))},
                            {QStringLiteral("s2"), serviceNamed(QStringLiteral("s2"), QStringLiteral("two"))}});
    // Service numbers merge the same way as rooms: s1 survives a call that does not mention it,
    // and s2 takes the new name.
    context.setServiceNums({{QStringLiteral("s2"), serviceNamed(QStringLiteral("s2"), QStringLiteral("two'"))}});
    QCOMPARE(context.serviceNumMap().size(), 2);
    QCOMPARE(context.serviceNumMap().value(QStringLiteral("s2")).name, QStringLiteral("two'"));

    const auto some = context.serviceNumsByCodes({QStringLiteral("s1"), QStringLiteral("zz")});
    QCOMPARE(some.value(QStringLiteral("s1")).name, QStringLiteral("one"));
    // An unknown code is answered with a default record, whose code field is empty.
    QCOMPARE(some.value(QStringLiteral("zz")).code, QString());

    // Removing an unknown code comes first, while both entries are present, so a removal that hit
    // the wrong entry would show in the final key list.
    context.removeServiceNum(QStringLiteral("zz"));
    context.removeServiceNum(QStringLiteral("s1"));
    QCOMPARE(context.serviceNumMap().keys(), QStringList{QStringLiteral("s2")});
}

void HostContextTest::presence_absentJidCarriesOnlyTheJid()
{
    HostContext context;
    // Another jid is stored with show 4, so a lookup that fell back to some existing record would
    // be noticed.
    context.setPresences({{QStringLiteral("a"), presenceOf(QStringLiteral("a"), 4)}});
    const PresenceData absent = context.presence(QStringLiteral("b"));
    QCOMPARE(absent.jid, QStringLiteral("b"));
    QCOMPARE(absent.show, 0);
    QCOMPARE(absent.showAux, 0);
    QCOMPARE(absent.pcState, 0);
    QCOMPARE(absent.pcState2, 0);
    QCOMPARE(absent.statusText, QString());
    // Compared with a default-constructed record instead of a literal, so the check follows
    // whatever default PresenceData gives this field.
    QCOMPARE(absent.level, PresenceData().level);
    QCOMPARE(context.presence(QStringLiteral("a")).show, 4);

    context.clearPresences();
    QCOMPARE(context.presence(QStringLiteral("a")).show, 0);
}

void HostContextTest::presencesByJids_leavesStoredMapAlone()
{
    HostContext context;
    context.setPresences({{QStringLiteral("a"), presenceOf(QStringLiteral("a"), 2)},
                          {QStringLiteral("c"), presenceOf(QStringLiteral("c"), 5)}});
    QVERIFY(context.presencesByJids({}).isEmpty());

    // Mixes a stored jid with an unknown one. The entry for b is made up for the answer: it
    // carries the jid and show 0, so callers can rely on finding every jid they asked for.
    const auto result = context.presencesByJids({QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(result.keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(result.value(QStringLiteral("a")).show, 2);
    QCOMPARE(result.value(QStringLiteral("b")).jid, QStringLiteral("b"));
    QCOMPARE(result.value(QStringLiteral("b")).show, 0);

    const auto again = context.presencesByJids({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QCOMPARE(again.value(QStringLiteral("c")).show, 5);
    QCOMPARE(again.value(QStringLiteral("b")).show, 0);
    // An empty map replaces the stored one and so drops a and c. With the merging used for rooms,
    // c would still answer 5 here.
    context.setPresences({});
    QCOMPARE(context.presence(QStringLiteral("c")).show, 0);
}

// Writers replace the whole presence map with maps in which every record has
// show == showAux == its generation; readers must only ever see whole records.
void HostContextTest::presence_concurrentReadersAndWriters()
{
    HostContext context;
    // Shared by reference with all threads and not changed after this point, so reading it from
    // them needs no lock.
    const QStringList jids{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    std::atomic<bool> stop{false};
    // The thread lambdas count failures here instead of using QVERIFY, which would return from the
    // lambda alone. The test thread checks the total after it has joined the others.
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    std::vector<QThread *> threads;
    for (int w = 0; w < 3; ++w) {
        threads.push_back(QThread::create([&, w] {
            for (int generation = 1; generation <= 2000; ++generation) {
                QMap<QString, PresenceData> map;
                for (const QString &jid : jids)
                    map.insert(jid, presenceOf(jid, generation * 10 + w));
                context.setPresences(map);
                // Clearing now and then makes the readers meet absent jids as well, so the made-up
                // record is tested under load along with the stored ones.
                if (generation % 50 == 0)
                    context.clearPresences();
            }
        }));
    }
    for (int r = 0; r < 3; ++r) {
        threads.push_back(QThread::create([&] {
            // At least one read each, even when the writers finish first.
            do {
                const PresenceData one = context.presence(QStringLiteral("b"));
                // Two outcomes are valid: an absent record with show 0 and no text, or a stored
                // one whose text is its number. In both cases the jid must be b.
                const QString expectedText = one.show == 0 ? QString() : QString::number(one.show);
                if (one.jid != QStringLiteral("b") || one.show != one.showAux || one.statusText != expectedText)
                    ++torn;
                const auto some = context.presencesByJids(jids);
                // The answer has to cover all four jids even when a writer clears the map between
                // two calls.
                if (some.size() != jids.size())
                    ++torn;
                for (auto it = some.cbegin(); it != some.cend(); ++it) {
                    // Checks each record by itself. It does not compare the numbers across
                    // records.
                    if (it.value().jid != it.key() || it.value().show != it.value().showAux)
                        ++torn;
                }
                ++reads;
            } while (!stop.load());
        }));
    }
    for (QThread *t : threads)
        t->start();
    // The three writers were added first, so indexes 0 to 2 are theirs. They end by themselves,
    // while the readers loop until the stop flag is set, so waiting for all threads here would
    // time out.
    for (int i = 0; i < 3; ++i)
        QVERIFY(threads[i]->wait(60000));
    stop.store(true);
    for (QThread *t : threads) {
        QVERIFY(t->wait(60000));
        // QThread::create hands ownership to the caller, and a QThread may be deleted only once it
        // has finished, hence the wait first.
        delete t;
    }
    QVERIFY(reads.load() > 0);
    QCOMPARE(torn.load(), 0);
}

void HostContextTest::msgTables_noDuplicatesAndSeparateLists()
{
    HostContext context;
    context.addMsgTable(QStringLiteral("msgrecord_a"));
    // The second add of the same name must be harmless to the lookup that follows.
    context.addMsgTable(QStringLiteral("msgrecord_a"));
    QVERIFY(context.hasMsgTable(QStringLiteral("msgrecord_a")));
    // Lookups are case-sensitive, so a caller has to ask with the exact spelling it added.
    QVERIFY(!context.hasMsgTable(QStringLiteral("MSGRECORD_A")));
    // The two lists are kept apart in both directions: a name added to one must not be found
    // through the other.
    QVERIFY(!context.hasAgentMsgTable(QStringLiteral("msgrecord_a")));
    context.addAgentMsgTable(QStringLiteral("agentMessage_a"));
    QVERIFY(context.hasAgentMsgTable(QStringLiteral("agentMessage_a")));
    QVERIFY(!context.hasMsgTable(QStringLiteral("agentMessage_a")));
}

// Several threads add overlapping table names and ask for them at once; every
// added name is found right away and all of them are known at the end.
void HostContextTest::msgTables_concurrentAdds()
{
    HostContext context;
    constexpr int threadCount = 6;
    constexpr int names = 300;
    std::atomic<int> missing{0};
    std::vector<QThread *> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.push_back(QThread::create([&, t] {
            for (int i = 0; i < names; ++i) {
                // Each thread walks all 300 names but starts 37 further on than the one before:
                // thread 0 at 0, thread 1 at 37, thread 5 at 185. The threads therefore add
                // different names at the same moment and repeat names that others have already
                // added.
                const QString name = QStringLiteral("msgrecord_%1").arg((i + t * 37) % names);
                context.addMsgTable(name);
                context.addAgentMsgTable(name);
                // Asked right after adding, while other threads are still changing the lists, so
                // an entry lost to a concurrent write is counted at once.
                if (!context.hasMsgTable(name) || !context.hasAgentMsgTable(name))
                    ++missing;
            }
        }));
    }
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        QVERIFY(t->wait(60000));
        delete t;
    }
    QCOMPARE(missing.load(), 0);
    for (int i = 0; i < names; ++i)
        QVERIFY(context.hasMsgTable(QStringLiteral("msgrecord_%1").arg(i)));
    // msgrecord_300 is one past the highest name used, since the numbers are taken modulo 300. A
    // lookup that answered true for everything would fail here.
    QVERIFY(!context.hasMsgTable(QStringLiteral("msgrecord_%1").arg(names)));
}

void HostContextTest::macAddress_onlyInterfaceAddressesStored()
{
    HostContext context;
    context.setMacAddress(QString());
    QCOMPARE(context.macAddress(), QString());
    // Text that is not the hardware address of an interface is ignored, and the getter stays
    // empty.
    context.setMacAddress(QStringLiteral("not a mac"));
    QCOMPARE(context.macAddress(), QString());

    // The positive case needs an address the machine really has, so the first interface that
    // reports one supplies it. On a machine without any, the rest is skipped, after the rejection
    // checks above have run.
    QString real;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        if (!i.hardwareAddress().isEmpty()) {
            real = i.hardwareAddress();
            break;
        }
    }
    if (real.isEmpty())
        QSKIP("this machine reports no interface with a hardware address");
    context.setMacAddress(real);
    QCOMPARE(context.macAddress(), real);
    // A well-formed address is still refused when no interface carries it, and the earlier value
    // stays. The check relies on this address not being in use on the test machine.
    context.setMacAddress(QStringLiteral("FF:EE:DD:CC:BB:A9"));
    QCOMPARE(context.macAddress(), real);
    // An empty address does not clear the stored one either, so once set the value can be replaced
    // but not reset this way.
    context.setMacAddress(QString());
    QCOMPARE(context.macAddress(), real);
}

void HostContextTest::deleteAuxObject_freesAndClears()
{
    HostContext context;
    // With no object set, the call has to do nothing.
    context.deleteAuxObject();
    // QPointer turns null by itself when its object is destroyed, so it can report the deletion
    // without touching freed memory.
    QPointer<QObject> object = new QObject;
    context.setAuxObject(object);
    context.deleteAuxObject();
    // Checked directly after the call with no event loop in between, so the object has to be
    // deleted at once; a deferred deletion would fail here.
    QVERIFY(object.isNull());
    QCOMPARE(context.auxObject(), nullptr);
}

void HostContextTest::deleteConnectPool_throughRegisteredDeleter()
{
    HostContext context;
    char storage = 0;
    // The context and the recording deleter merely pass this address along, so one char on the
    // stack is enough to stand in for a pool.
    DBConnectPool *pool = reinterpret_cast<DBConnectPool *>(&storage);
    g_deletedPools.clear();

    // The deleter belongs to the class and not to this context, so it is set explicitly in order
    // not to depend on what ran earlier.
    HostContext::setConnectPoolDeleter(nullptr);
    context.setConnectPool(pool);
    context.deleteConnectPool();
    QCOMPARE(context.connectPool(), pool); // kept: nothing knows how to free it

    HostContext::setConnectPoolDeleter(&recordPoolDeletion);
    // The same pool is deleted a second time, now with a deleter registered: the context must call
    // it with the stored pointer and then forget that pointer.
    context.deleteConnectPool();
    QCOMPARE(context.connectPool(), nullptr);
    QCOMPARE(g_deletedPools.size(), size_t(1));
    QCOMPARE(g_deletedPools.front(), pool);
    // The pointer is null by now, so the deleter must not run again; the list stays at one entry.
    context.deleteConnectPool();
    QCOMPARE(g_deletedPools.size(), size_t(1));
    HostContext::setConnectPoolDeleter(nullptr);
}

void HostContextTest::workers_withoutCreatorOnlyStored()
{
    HostContext context;
    // No creator is registered for these two worker types, so the getters have to answer null
    // instead of failing.
    QCOMPARE(context.sessionDBOperateThread(), nullptr);
    QCOMPARE(context.duuDBOperateThread(), nullptr);
    SessionDBOperateThread *own = reinterpret_cast<SessionDBOperateThread *>(&g_workerStorage[2]);
    context.setSessionDBOperateThread(own);
    QCOMPARE(context.sessionDBOperateThread(), own);
}

void HostContextTest::workers_createdOnceAcrossThreads()
{
    HostContext::setWorkerCreator(&createBasicInfoWorker);
    // The counter is global, so it is reset before the counting starts.
    g_basicInfoCreated = 0;
    HostContext context;
    std::vector<QThread *> threads;
    // Sized up front so that each thread writes to its own element and the vector does not
    // reallocate while they run; for that reason the writes need no lock.
    std::vector<BasicInfoDBOperateThread *> seen(8, nullptr);
    for (int t = 0; t < 8; ++t)
        threads.push_back(QThread::create([&, t] { seen[t] = context.basicInfoDBOperateThread(); }));
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        QVERIFY(t->wait(60000));
        delete t;
    }
    // Eight threads asked at about the same time, and the creator sleeps for 20 ms. Without mutual
    // exclusion in the getter, several would find no worker yet and this count would exceed 1.
    QCOMPARE(g_basicInfoCreated.load(), 1);
    BasicInfoDBOperateThread *expected = reinterpret_cast<BasicInfoDBOperateThread *>(&g_workerStorage[0]);
    for (BasicInfoDBOperateThread *w : seen)
        QCOMPARE(w, expected);
    // A later call must return the stored worker, so the count stays at 1.
    QCOMPARE(context.basicInfoDBOperateThread(), expected);
    QCOMPARE(g_basicInfoCreated.load(), 1);

    // A worker installed beforehand is kept; the creator is not asked.
    HostContext other;
    BasicInfoDBOperateThread *own = reinterpret_cast<BasicInfoDBOperateThread *>(&g_workerStorage[3]);
    other.setBasicInfoDBOperateThread(own);
    QCOMPARE(other.basicInfoDBOperateThread(), own);
    QCOMPARE(g_basicInfoCreated.load(), 1);
    // setWorkerCreator takes creators of several worker types, so a bare nullptr would not say
    // which one to reset; the cast picks it. If the creator stayed registered, a later context
    // would create a worker where a test expects null.
    HostContext::setWorkerCreator(static_cast<HostContext::BasicInfoDBOperateThreadCreator>(nullptr));
}

void HostContextTest::workers_reentrantCreationGetsNull()
{
    HostContext::setWorkerCreator(&createMessageWorkerAskingAgain);
    HostContext context;
    // Has to happen before the getter call below, because the creator dereferences this pointer.
    g_reentrantContext = &context;
    DBMessageOperateThread *worker = context.dbMessageOperateThread();
    QCOMPARE(worker, reinterpret_cast<DBMessageOperateThread *>(&g_workerStorage[1]));
    // The nested call returned null: the getter neither called the creator again nor blocked on
    // its own creation. Code that runs inside a creator therefore has to cope with not having the
    // worker yet.
    QCOMPARE(g_reentrantInner, nullptr);
    // The null handed to the nested call must not stick; the created worker is what the context
    // stores.
    QCOMPARE(context.dbMessageOperateThread(), worker);
    HostContext::setWorkerCreator(static_cast<HostContext::DBMessageOperateThreadCreator>(nullptr));
    g_reentrantContext = nullptr;
}

void HostContextTest::functionSwitches_openBeforeFirstMap_data()
{
    QTest::addColumn<int>("type");
    // Mixes types that have a key, such as 4 and 41, with types that have none, such as 1, 3 and
    // 55, and with the unknown numbers 99 and -1. Before the first map arrives all of them count
    // as open.
    for (int type : {0, 1, 3, 4, 41, 54, 55, 99, -1})
        QTest::newRow(qPrintable(QString::number(type))) << type;
}

void HostContextTest::functionSwitches_openBeforeFirstMap()
{
    QFETCH(int, type);
    HostContext context;
    QVERIFY(context.isFunctionOpen(type));
}

void HostContextTest::functionSwitches_keyPresenceOpens_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    // Pairs a type number with the switch key it reads. The spelling counts, and both underscores
    // and hyphens occur, as in MUC_FILE_SHARE and QX-VIDEO-CONFERENCE.
    QTest::newRow("0") << 0 << QStringLiteral("WEIBO_TOPIC");
    QTest::newRow("2") << 2 << QStringLiteral("MUC_FILE_SHARE");
    QTest::newRow("4") << 4 << QStringLiteral("PAN");
    QTest::newRow("5") << 5 << QStringLiteral("ISERV");
    QTest::newRow("17") << 17 << QStringLiteral("QX-VIDEO-CONFERENCE");
    QTest::newRow("28") << 28 << QStringLiteral("MEETING-NETWORK-CHECK-OTHERS");
    QTest::newRow("34") << 34 << QStringLiteral("QX_VIDEO_MEETING_BIG_CREATE");
    QTest::newRow("41") << 41 << QStringLiteral("DUU_MSG");
    QTest::newRow("42") << 42 << QStringLiteral("QX-VOICE-CONFERENCE-ORDER");
    QTest::newRow("46") << 46 << QStringLiteral("QX-VIDEO-MEETING-BIG-ORDER");
    QTest::newRow("47") << 47 << QStringLiteral("FEEDBACK_NEW");
    QTest::newRow("51") << 51 << QStringLiteral("CALENDAR-FUSE");
    QTest::newRow("52") << 52 << QStringLiteral("CALENDAR");
    QTest::newRow("54") << 54 << QStringLiteral("QXRM-SCREEN-JOIN");
}

// A map with only the type's key opens that type, whatever the value, and no
// neighbouring type.
void HostContextTest::functionSwitches_keyPresenceOpens()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    HostContext context;
    // The value "0" looks like off but does not close the type. The presence of the key decides,
    // and the value is available separately through functionValue.
    context.setFunctionSwitches({{key, QStringLiteral("0")}});
    QVERIFY(context.isFunctionOpen(type));
    QCOMPARE(context.functionValue(type), QStringLiteral("0"));
    // Runs one step beyond both ends, from -1 to 56, so unknown numbers are covered as well. If
    // two types shared a key, the second would open here and fail the check.
    for (int other = -1; other <= 56; ++other) {
        if (other != type)
            QVERIFY2(!context.isFunctionOpen(other), qPrintable(QStringLiteral("type %1 opened too").arg(other)));
    }
}

void HostContextTest::functionSwitches_emptyMapClosesAll()
{
    HostContext context;
    // Passing an empty map still counts as having received one. It flips every type from open, the
    // state before any map, to closed.
    context.setFunctionSwitches({});
    for (int type = -1; type <= 56; ++type)
        QVERIFY2(!context.isFunctionOpen(type), qPrintable(QString::number(type)));

    // An entry under the empty key opens exactly the types without a key.
    context.setFunctionSwitches({{QString(), QStringLiteral("x")}});
    QVERIFY(context.isFunctionOpen(1));
    QVERIFY(context.isFunctionOpen(3));
    QVERIFY(context.isFunctionOpen(55));
    QVERIFY(context.isFunctionOpen(-1));
    QVERIFY(!context.isFunctionOpen(0));
    QVERIFY(!context.isFunctionOpen(2));

    // The loaded mark stays for good.
    context.setFunctionSwitches({{QStringLiteral("PAN"), QString()}});
    // Type 5 reads ISERV, which this map lacks, so it is closed. If the context fell back to its
    // state before the first map, the type would be open again.
    QVERIFY(!context.isFunctionOpen(5));
}

void HostContextTest::functionValue_byKey_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("key present") << 4 << QStringLiteral("on");
    QTest::newRow("key absent") << 5 << QString();
    QTest::newRow("type without key reads the empty key") << 3 << QStringLiteral("blank");
    QTest::newRow("unknown type reads the empty key") << 99 << QStringLiteral("blank");
}

void HostContextTest::functionValue_byKey()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    HostContext context;
    QMap<QString, QString> switches{{QStringLiteral("PAN"), QStringLiteral("on")}, {QString(), QStringLiteral("blank")}};
    // Read before and after the map arrives: the loaded mark plays no part.
    HostContext before;
    // Without a map the value is empty although isFunctionOpen would answer true at this point.
    // Callers cannot infer from an empty value that a type is closed.
    QCOMPARE(before.functionValue(type), QString());
    context.setFunctionSwitches(switches);
    QCOMPARE(context.functionValue(type), expected);
}

void HostContextTest::fileSizeLimit_keysAndDefaults_data()
{
    QTest::addColumn<SwitchMap>("switches");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    // Stands for a map that was received but lacks the size keys. It is still handed to the
    // context, so the default rows test absent keys and not the state before the first map.
    const QMap<QString, QString> none;
    const QMap<QString, QString> both{{QStringLiteral("MUC_FILE_SIZE"), QStringLiteral("abc")},
                                      {QStringLiteral("PAN_SIZE"), QString()}};
    // Type 1 reads MUC_FILE_SIZE with default "5", and type 3 reads PAN_SIZE with default "20".
    // The defaults apply only when the key is absent.
    QTest::newRow("room files default") << none << 1 << QStringLiteral("5");
    QTest::newRow("cloud disk default") << none << 3 << QStringLiteral("20");
    // The stored text is passed through without being checked as a number, so "abc" comes back
    // unchanged and parsing is left to the caller.
    QTest::newRow("room files stored") << both << 1 << QStringLiteral("abc");
    // A key stored with empty text yields the empty text and not the default 20.
    QTest::newRow("cloud disk stored empty") << both << 3 << QString();
    // Types other than 1 and 3 have no size key and give an empty text, even when both sizes are
    // stored.
    QTest::newRow("other type") << both << 2 << QString();
    QTest::newRow("other type without map") << none << 0 << QString();
}

void HostContextTest::fileSizeLimit_keysAndDefaults()
{
    // The alias is needed here because QFETCH is a macro: the comma inside QMap<QString, QString>
    // would be taken as separating two macro arguments.
    QFETCH(SwitchMap, switches);
    QFETCH(int, type);
    QFETCH(QString, expected);
    HostContext context;
    context.setFunctionSwitches(switches);
    QCOMPARE(context.fileSizeLimit(type), expected);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output is included at the end, after the
// class definition it refers to.
FRIENDMGR_TEST_MAIN(HostContextTest)
#include "tst_hostcontext.moc"
