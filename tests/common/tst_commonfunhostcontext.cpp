/*
 * Tests the CommonFun functions that pass calls on to the current HostContext. Two tables drive
 * the bulk of it: defaultRows() holds what readers answer with no context, and forwardRows() holds
 * small scenarios run against a fresh TestHostContext. That fixture installs its context on
 * construction and puts the previous one back on destruction, so the tests without a context
 * depend on earlier fixtures having gone out of scope. Separate tests cover behaviour a single row
 * cannot show well: a signed-out account, merging, updates limited to known keys, and a theme that
 * is filled only once.
 */
#include <QPointer>

#include <functional>
#include <vector>

#include "common/CommonFun.h"
#include "env/CServerSettings.h"
#include "env/UserConfig.h"
#include "plugin/HostContext.h"
#include "records/CurrentAccount.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// One reader and its answer without a context. QVariant lets strings, numbers, lists and pointers
// share one table, and the callable postpones the read, so the same row can be evaluated again
// after the setters have run.
struct DefaultRow {
    const char *name;
    std::function<QVariant()> read;
    QVariant expected;
};

// Turns a pointer into an integer so that QVariant can hold and compare it without knowing the
// pointed-to type. A null pointer becomes 0, which is how rows expecting ptr(nullptr) match.
QVariant ptr(const void *pointer)
{
    return QVariant::fromValue(quintptr(pointer));
}

// Reduces a map to its keys, because the record types held as values need no comparison operator
// that way. Keys pass through QVariant to become text. The list follows the map's iteration order,
// so a row expecting several keys, such as r1 and r2, depends on that order too.
template <typename Map>
QVariant keysOf(const Map &map)
{
    QStringList keys;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        keys << QVariant(it.key()).toString();
    return keys;
}

// What every reading forwarder answers while no context is set.
std::vector<DefaultRow> defaultRows()
{
    // Captured by copy in the lambdas below, since the rows are read after this function has
    // returned.
    const QStringList jids{QStringLiteral("a"), QStringLiteral("b")};
    // The limits are the rows whose default is neither zero, false, empty nor null: with no
    // context they still answer 100, 32, 8, 16, 5 and 50. A new reader belongs here with its
    // default, and is then covered both before and after the setters run.
    return {
        {"getHostContext", [] { return ptr(CommonFun::getHostContext()); }, ptr(nullptr)},
        {"isModuleLoaded", [] { return CommonFun::isModuleLoaded(QStringLiteral("{77CCE3F9-79F5-C5E8-17E7-F6B7389AAA6E}")); }, false},
        {"getServerEnvironment", [] { return CommonFun::getServerEnvironment(); }, 0},
        {"getServerDomain", [] { return CommonFun::getServerDomain(); }, QString()},
        {"getMyUserId", [] { return CommonFun::getMyUserId(); }, QString()},
        {"getMyCompanyCode", [] { return CommonFun::getMyCompanyCode(); }, QString()},
        {"getMyAccountFlag", [] { return CommonFun::getMyAccountFlag(); }, false},
        {"getMyAccountTextA", [] { return CommonFun::getMyAccountTextA(); }, QString()},
        {"getMyAccountTextB", [] { return CommonFun::getMyAccountTextB(); }, QString()},
        {"getMyAccountSwitch1", [] { return CommonFun::getMyAccountSwitch1(); }, false},
        {"getMyAccountSwitch2", [] { return CommonFun::getMyAccountSwitch2(); }, false},
        {"getMyAccountSwitch3", [] { return CommonFun::getMyAccountSwitch3(); }, false},
        {"getMyAccountSwitch4", [] { return CommonFun::getMyAccountSwitch4(); }, false},
        {"getMyAccountSwitch5", [] { return CommonFun::getMyAccountSwitch5(); }, false},
        {"getMyAccountSwitch6", [] { return CommonFun::getMyAccountSwitch6(); }, false},
        {"getMyAccountSwitch7", [] { return CommonFun::getMyAccountSwitch7(); }, false},
        {"getMyAccountSwitch8", [] { return CommonFun::getMyAccountSwitch8(); }, false},
        {"getMyAccountSwitch9", [] { return CommonFun::getMyAccountSwitch9(); }, false},
        {"getMyAccountSwitch10", [] { return CommonFun::getMyAccountSwitch10(); }, false},
        {"getMyProfile", [] { return CommonFun::getMyProfile().jid; }, QString()},
        {"getServerSettingsFlagA", [] { return CommonFun::getServerSettingsFlagA(); }, false},
        {"getServerSettingsFlagB", [] { return CommonFun::getServerSettingsFlagB(); }, false},
        {"getServerSettingsValueA", [] { return CommonFun::getServerSettingsValueA(); }, qint64(0)},
        {"isFunctionOpen", [] { return CommonFun::isFunctionOpen(4); }, false},
        {"getFunctionValue", [] { return CommonFun::getFunctionValue(4); }, QString()},
        {"getFileSizeLimit", [] { return CommonFun::getFileSizeLimit(1); }, QString()},
        {"getStringValueWithPrefix", [] { return CommonFun::getStringValueWithPrefix(QStringLiteral("k")); }, QString()},
        {"getStringList", [] { return CommonFun::getStringList(); }, QStringList()},
        {"getDBConnectPool", [] { return ptr(CommonFun::getDBConnectPool()); }, ptr(nullptr)},
        {"getAuxObject", [] { return ptr(CommonFun::getAuxObject()); }, ptr(nullptr)},
        {"getBasicInfoDBOperateThread", [] { return ptr(CommonFun::getBasicInfoDBOperateThread()); }, ptr(nullptr)},
        {"getDBMessageOperateThread", [] { return ptr(CommonFun::getDBMessageOperateThread()); }, ptr(nullptr)},
        {"getSessionDBOperateThread", [] { return ptr(CommonFun::getSessionDBOperateThread()); }, ptr(nullptr)},
        {"getDuuDBOperateThread", [] { return ptr(CommonFun::getDuuDBOperateThread()); }, ptr(nullptr)},
        {"getAgentDBOperateThread", [] { return ptr(CommonFun::getAgentDBOperateThread()); }, ptr(nullptr)},
        {"getModifyConfigFile", [] { return ptr(CommonFun::getModifyConfigFile()); }, ptr(nullptr)},
        {"getUserConfig", [] { return ptr(CommonFun::getUserConfig()); }, ptr(nullptr)},
        {"getLoadMonth", [] { return CommonFun::getLoadMonth(); }, QString()},
        {"getFirstContactMap", [] { return keysOf(CommonFun::getFirstContactMap()); }, QStringList()},
        {"getFirstContactsByJids", [jids] { return keysOf(CommonFun::getFirstContactsByJids(jids)); }, QStringList()},
        {"getFriendMap", [] { return keysOf(CommonFun::getFriendMap()); }, QStringList()},
        {"getContactMap", [] { return keysOf(CommonFun::getContactMap()); }, QStringList()},
        {"getRoomMap", [] { return keysOf(CommonFun::getRoomMap()); }, QStringList()},
        {"getRoomsByJids", [jids] { return keysOf(CommonFun::getRoomsByJids(jids)); }, QStringList()},
        {"getServiceNumMap", [] { return keysOf(CommonFun::getServiceNumMap()); }, QStringList()},
        {"getServiceNumsByCodes", [jids] { return keysOf(CommonFun::getServiceNumsByCodes(jids)); }, QStringList()},
        {"getPresencesByJids", [jids] { return keysOf(CommonFun::getPresencesByJids(jids)); }, QStringList()},
        {"isEmoticonCode", [] { return CommonFun::isEmoticonCode(0x1F600); }, false},
        {"getEmoticonByCode", [] { return CommonFun::getEmoticonByCode(0x1F600); }, QString()},
        {"getLimit100", [] { return CommonFun::getLimit100(); }, qint64(100)},
        {"getLimit32", [] { return CommonFun::getLimit32(); }, qint64(32)},
        {"getLimit8", [] { return CommonFun::getLimit8(); }, qint64(8)},
        {"getLimit16", [] { return CommonFun::getLimit16(); }, qint64(16)},
        {"getLimitExtra", [] { return CommonFun::getLimitExtra(); }, qint64(5)},
        {"getLimit50", [] { return CommonFun::getLimit50(); }, qint64(50)},
        {"getHostContextFlag", [] { return CommonFun::getHostContextFlag(); }, false},
        {"getOptionFlagA", [] { return CommonFun::getOptionFlagA(); }, false},
        {"getOptionFlagB", [] { return CommonFun::getOptionFlagB(); }, false},
        {"getOptionValue", [] { return CommonFun::getOptionValue(); }, 0},
        {"getTextRecordList", [] { return CommonFun::getTextRecordList().size(); }, 0},
        {"getLoginUserInfoList", [] { return CommonFun::getLoginUserInfoList().size(); }, 0},
        {"getAuxiliaryMap", [] { return keysOf(CommonFun::getAuxiliaryMap()); }, QStringList()},
        {"getExtraData", [] { return CommonFun::getExtraData().size(); }, 0},
        {"getExtraList", [] { return CommonFun::getExtraList().size(); }, 0},
    };
}

// Every changing forwarder, called with a value that would show.
void callEverySetter()
{
    // The arguments differ from the defaults where a reader could show them, for example 1 for a
    // limit that reads 100. If a setter kept its value somewhere without a context, the later pass
    // over defaultRows() would see it.
    FriendData data;
    data.jid = QStringLiteral("x");
    CommonFun::setModuleLoaded(QStringLiteral("{G}"), true);
    CommonFun::setMyAccountTextA(QStringLiteral("t"));
    CommonFun::setMyAccountSwitch8(true);
    CommonFun::setMyAccountSwitch9(true);
    CommonFun::setMyProfile(MyProfileData());
    CommonFun::setServerSettingsFlagA(true);
    CommonFun::setServerSettingsFlagB(true);
    CommonFun::setServerSettingsValueA(1);
    CommonFun::setServerSettingsValueB(1);
    CommonFun::setFunctionSwitches({{QStringLiteral("PAN"), QStringLiteral("1")}});
    CommonFun::setStringValue(QStringLiteral("k"), QStringLiteral("v"));
    CommonFun::setKeyedTexts({{QStringLiteral("k"), QStringLiteral("v")}});
    CommonFun::appendString(QStringLiteral("s"));
    // There is no context to own a pool or an object here, so coming back from these two calls is
    // itself part of the check.
    CommonFun::deleteConnectPool();
    CommonFun::deleteAuxObject();
    CommonFun::setUserConfig(nullptr);
    CommonFun::setFirstContactMap({{QStringLiteral("x"), data}});
    CommonFun::updateFriendData(QStringLiteral("x"), data);
    CommonFun::setExtraFriendMap({{QStringLiteral("x"), data}});
    CommonFun::updateContactData(QStringLiteral("x"), data);
    // An empty jid is the form that clears the whole extra map when a context is present, so here
    // it has to cope with there being no map at all.
    CommonFun::removeContactData(QString());
    CommonFun::setRoomMap({{QStringLiteral("r"), MucData()}});
    CommonFun::updateRoom(QStringLiteral("r"));
    CommonFun::setServiceNumMap({{QStringLiteral("s"), CServiceNumData()}});
    CommonFun::removeServiceNum(QStringLiteral("s"));
    CommonFun::setPresenceMap({{QStringLiteral("p"), PresenceData()}});
    CommonFun::clearPresences();
    // defaultRows() has no reader for the theme, so for this call the test shows only that it
    // returns.
    CommonFun::setThemeInfoIfEmpty(ThemeData());
    // Each limit is set to 1, which none of the six defaults equals, so a value that stuck would
    // be noticed.
    CommonFun::setLimit100(1);
    CommonFun::setLimit32(1);
    CommonFun::setLimit8(1);
    CommonFun::setLimit16(1);
    CommonFun::setLimitExtra(1);
    CommonFun::setLimit50(1);
    CommonFun::setHostContextFlag(true);
    CommonFun::setOptionFlagA(true);
    CommonFun::setOptionFlagB(true);
    CommonFun::setOptionValue(1);
    CommonFun::setAuxiliaryMap({{QStringLiteral("a"), QStringLiteral("b")}});
    CommonFun::setExtraData({HostFlagTextsData()});
    CommonFun::setExtraList({HostAccountData()});
}

// One scenario with a context. The callable arranges state, makes the call and boils the outcome
// down to a single value, which is compared with expected once it has returned.
struct ForwardRow {
    const char *name;
    // Runs with the fixture installed; returns what the row expects to see.
    std::function<QVariant(TestHostContext &)> run;
    QVariant expected;
};

// Makes a record with only a jid and a group name. The group name serves as a marker: tests store
// "g1", write "g2" and read it back to learn which version a map holds.
FriendData friendIn(const QString &jid, const QString &group)
{
    FriendData data;
    data.jid = jid;
    data.groupName = group;
    return data;
}

// With a context: each forwarder reaches the operation it names, in both
// directions (context to caller, caller to context).
std::vector<ForwardRow> forwardRows()
{
    // Expected values come from static fixture functions, so the table can also be built while no
    // fixture exists, as happens when the row names are collected. Function number 4 belongs to
    // the key "PAN": it is open as soon as the key is present, even with an empty value, and
    // closed when the map has no such key. For keyed texts the prefix tells whether the key was
    // found: a stored "v" reads "1v", a stored empty text reads "1", and an absent key reads "2".
    return {
        {"isModuleLoaded", [](TestHostContext &) { return CommonFun::isModuleLoaded(TestHostContext::loadedModules().first()); }, true},
        {"setModuleLoaded", [](TestHostContext &f) { CommonFun::setModuleLoaded(QStringLiteral("{G}"), true); return f.context().isModuleLoaded(QStringLiteral("{G}")); }, true},
        {"getServerEnvironment", [](TestHostContext &) { return CommonFun::getServerEnvironment(); }, TestHostContext::environmentIndex()},
        {"getServerDomain", [](TestHostContext &) { return CommonFun::getServerDomain(); }, TestHostContext::serverDomain()},
        {"getMyUserId", [](TestHostContext &) { return CommonFun::getMyUserId(); }, TestHostContext::userId()},
        {"getMyCompanyCode", [](TestHostContext &) { return CommonFun::getMyCompanyCode(); }, TestHostContext::companyCode()},
        {"getMyAccountFlag", [](TestHostContext &f) { f.account().accountFlag = true; return CommonFun::getMyAccountFlag(); }, true},
        {"setMyAccountTextA", [](TestHostContext &f) { CommonFun::setMyAccountTextA(QStringLiteral("ta")); return f.account().textA + CommonFun::getMyAccountTextA(); }, QStringLiteral("tata")},
        {"getMyAccountTextB", [](TestHostContext &f) { f.account().textB = QStringLiteral("tb"); return CommonFun::getMyAccountTextB(); }, QStringLiteral("tb")},
        {"setMyAccountSwitch8", [](TestHostContext &f) { CommonFun::setMyAccountSwitch8(true); return f.account().switch8 && !f.account().switch9; }, true},
        {"setMyAccountSwitch9", [](TestHostContext &f) { CommonFun::setMyAccountSwitch9(true); return f.account().switch9 && !f.account().switch8; }, true},
        {"getMyProfile", [](TestHostContext &f) { MyProfileData p; p.jid = QStringLiteral("me"); f.context().setMyProfile(p); return CommonFun::getMyProfile().jid; }, QStringLiteral("me")},
        {"setMyProfile", [](TestHostContext &f) { MyProfileData p; p.jid = QStringLiteral("me"); CommonFun::setMyProfile(p); return f.context().myProfile().jid; }, QStringLiteral("me")},
        {"serverSettingsFlagA", [](TestHostContext &f) { CServerSettings s; s.setFlag1(false); f.context().setServerSettings(&s); CommonFun::setServerSettingsFlagA(true);
             // The flag was put to false beforehand, so the true seen here comes from the
             // forwarder. The result is taken first and the settings pointer cleared after it,
             // because s dies with this lambda while the fixture lives on.
             const bool ok = s.getFlag1() && CommonFun::getServerSettingsFlagA(); f.context().setServerSettings(nullptr); return ok; }, true},
        {"serverSettingsFlagB", [](TestHostContext &f) { CServerSettings s; f.context().setServerSettings(&s); CommonFun::setServerSettingsFlagB(true);
             // Flag 2 is read both from the object and through CommonFun, so the row fails if
             // either the write or the read goes to another field.
             const bool ok = s.getFlag2() && CommonFun::getServerSettingsFlagB(); f.context().setServerSettings(nullptr); return ok; }, true},
        {"serverSettingsValueA", [](TestHostContext &f) { CServerSettings s; f.context().setServerSettings(&s); CommonFun::setServerSettingsValueA(77);
             // Both directions in one number: 77 found in the settings object plus 77 read through
             // the forwarder makes 154.
             const qint64 v = s.getValue1() + CommonFun::getServerSettingsValueA(); f.context().setServerSettings(nullptr); return v; }, qint64(154)},
        {"setServerSettingsValueB", [](TestHostContext &f) { CServerSettings s; f.context().setServerSettings(&s); CommonFun::setServerSettingsValueB(300);
             // Value B is what the settings object returns as getRoomMaxUsers(), so the 300 is
             // read back from there.
             const qint64 v = s.getRoomMaxUsers(); f.context().setServerSettings(nullptr); return v; }, qint64(300)},
        {"isFunctionOpen", [](TestHostContext &f) { f.context().setFunctionSwitches({{QStringLiteral("PAN"), QString()}}); return CommonFun::isFunctionOpen(4) && !CommonFun::isFunctionOpen(5); }, true},
        {"setFunctionSwitches", [](TestHostContext &f) { CommonFun::setFunctionSwitches({}); return f.context().isFunctionOpen(4); }, false},
        {"getFunctionValue", [](TestHostContext &f) { f.context().setFunctionSwitches({{QStringLiteral("PAN"), QStringLiteral("v")}}); return CommonFun::getFunctionValue(4); }, QStringLiteral("v")},
        {"getFileSizeLimit", [](TestHostContext &) { return CommonFun::getFileSizeLimit(3); }, QStringLiteral("20")},
        {"setStringValue", [](TestHostContext &f) { CommonFun::setStringValue(QStringLiteral("k"), QStringLiteral("v")); return f.context().stringValueWithPrefix(QStringLiteral("k")); }, QStringLiteral("1v")},
        {"getStringValueWithPrefix", [](TestHostContext &) { return CommonFun::getStringValueWithPrefix(QStringLiteral("absent")); }, QStringLiteral("2")},
        {"setKeyedTexts", [](TestHostContext &f) { CommonFun::setKeyedTexts({{QStringLiteral("k"), QString()}}); return f.context().stringValueWithPrefix(QStringLiteral("k")); }, QStringLiteral("1")},
        {"appendString", [](TestHostContext &f) { CommonFun::appendString(QStringLiteral("s")); CommonFun::appendString(QStringLiteral("s")); return f.context().stringList(); },
         QStringList{QStringLiteral("s"), QStringLiteral("s")}},
        {"getStringList", [](TestHostContext &f) { f.context().appendString(QStringLiteral("t")); return CommonFun::getStringList(); }, QStringList{QStringLiteral("t")}},
        {"getDBConnectPool", [](TestHostContext &f) { static char pool; f.context().setConnectPool(reinterpret_cast<DBConnectPool *>(&pool));
             // Only the address of the static byte matters; the row never calls anything through
             // it. The pointer is read into v before the pool is set back to null, so the fixture
             // does not end its life holding an address that is no real pool.
             const QVariant v = ptr(CommonFun::getDBConnectPool()); f.context().setConnectPool(nullptr); return v == ptr(&pool); }, true},
        {"deleteAuxObject", [](TestHostContext &f) { QPointer<QObject> o = new QObject; f.context().setAuxObject(o); const bool same = CommonFun::getAuxObject() == o;
             // The QPointer turns null by itself once the object is destroyed, which proves a real
             // deletion. It is checked straight after the call with no event loop in between, so
             // deleting later would fail the row. The context must also drop its own pointer, and
             // the identity check has to come first, while the object still exists.
             CommonFun::deleteAuxObject(); return same && o.isNull() && !f.context().auxObject(); }, true},
        {"getSessionDBOperateThread", [](TestHostContext &f) { static char w; auto *worker = reinterpret_cast<SessionDBOperateThread *>(&w);
             // Asking for another worker as well guards against crossed wiring: setting the
             // session worker must leave the Duu one null. As with the pool, the byte provides an
             // address and nothing more.
             f.context().setSessionDBOperateThread(worker); return CommonFun::getSessionDBOperateThread() == worker && !CommonFun::getDuuDBOperateThread(); }, true},
        {"getModifyConfigFile", [](TestHostContext &f) { static char w; auto *writer = reinterpret_cast<CModifyConfigFile *>(&w);
             f.context().setConfigFileWriter(writer); return CommonFun::getModifyConfigFile() == writer; }, true},
        {"setUserConfig", [](TestHostContext &f) { static char u; auto *config = reinterpret_cast<UserConfig *>(&u);
             // What CommonFun calls the user config is the context's userFolders() pointer, so the
             // address is looked up under both names.
             CommonFun::setUserConfig(config); const bool ok = f.context().userFolders() == config && CommonFun::getUserConfig() == config;
             // Taken out again so that the fixture is not torn down with a pointer to a single
             // byte typed as a UserConfig.
             CommonFun::setUserConfig(nullptr); return ok; }, true},
        {"getLoadMonth without UserConfig", [](TestHostContext &) { return CommonFun::getLoadMonth(); }, QString()},
        {"getFirstContactMap", [](TestHostContext &f) { f.context().setContactMap({{QStringLiteral("c"), FriendData()}}); return keysOf(CommonFun::getFirstContactMap()); },
         QStringList{QStringLiteral("c")}},
        {"setFirstContactMap", [](TestHostContext &f) { CommonFun::setFirstContactMap({{QStringLiteral("c"), FriendData()}});
             // The key lists of both contact maps are joined, so the expected single "c" says two
             // things: the contact map received the entry and the extra map stayed empty. Written
             // to both, it would give "c" twice.
             return keysOf(f.context().contactMap()).toStringList() + keysOf(f.context().extraFriendMap()).toStringList(); }, QStringList{QStringLiteral("c")}},
        {"getFirstContactsByJids", [](TestHostContext &f) { f.context().setContactMap({{QStringLiteral("c"), friendIn(QStringLiteral("c"), QStringLiteral("g"))}});
             // Asks for one known and one unknown jid. The known one adds its group "g", the
             // unknown one adds an empty jid, and the size adds "2", giving "g2". The size is what
             // shows that an unknown jid still gets an entry in the result instead of being left
             // out.
             const auto m = CommonFun::getFirstContactsByJids({QStringLiteral("c"), QStringLiteral("d")}); return m.value(QStringLiteral("c")).groupName + m.value(QStringLiteral("d")).jid + QString::number(m.size()); },
         QStringLiteral("g2")},
        {"getFriendMap", [](TestHostContext &f) { f.context().insertFriend(QStringLiteral("f"), FriendData()); return keysOf(CommonFun::getFriendMap()); }, QStringList{QStringLiteral("f")}},
        {"getContactMap is the extra map", [](TestHostContext &f) { f.context().setContactMap({{QStringLiteral("first"), FriendData()}});
             // Two maps are filled with different keys to show which one is read: getContactMap()
             // answers from the extra friend map, while the context's contactMap() is reached
             // through getFirstContactMap(). Keep the two apart when changing either.
             CommonFun::setExtraFriendMap({{QStringLiteral("extra"), FriendData()}}); return keysOf(CommonFun::getContactMap()); }, QStringList{QStringLiteral("extra")}},
        {"getRoomMap", [](TestHostContext &f) { f.context().setRooms({{QStringLiteral("r"), MucData()}}); return keysOf(CommonFun::getRoomMap()); }, QStringList{QStringLiteral("r")}},
        {"getRoomsByJids", [](TestHostContext &) { return CommonFun::getRoomsByJids({QStringLiteral("r")}).value(QStringLiteral("r")).maxUsers; }, 1500},
        {"setRoomMap merges", [](TestHostContext &f) { f.context().setRooms({{QStringLiteral("r1"), MucData()}}); CommonFun::setRoomMap({{QStringLiteral("r2"), MucData()}});
             // r1 is stored beforehand and must survive, so setRoomMap() adds to the rooms instead
             // of replacing them.
             return keysOf(f.context().roomMap()); }, QStringList({QStringLiteral("r1"), QStringLiteral("r2")})},
        {"updateRoom", [](TestHostContext &f) { MucData r; r.isExist = true; f.context().setRooms({{QStringLiteral("r"), r}}); CommonFun::updateRoom(QStringLiteral("r"));
             // updateRoom() receives a jid and no data; its effect is that the room afterwards
             // reads as not existing. The room starts with isExist true, since a default one might
             // hide a call that did nothing.
             return f.context().room(QStringLiteral("r")).isExist; }, false},
        {"getServiceNumMap", [](TestHostContext &f) { f.context().setServiceNums({{QStringLiteral("s"), CServiceNumData()}}); return keysOf(CommonFun::getServiceNumMap()); },
         QStringList{QStringLiteral("s")}},
        {"getServiceNumsByCodes", [](TestHostContext &) { return keysOf(CommonFun::getServiceNumsByCodes({QStringLiteral("s")})); }, QStringList{QStringLiteral("s")}},
        {"removeServiceNum", [](TestHostContext &f) { f.context().setServiceNums({{QStringLiteral("s"), CServiceNumData()}, {QStringLiteral("t"), CServiceNumData()}});
             // Two numbers are stored so that the row also shows the other one, "t", being left in
             // place.
             CommonFun::removeServiceNum(QStringLiteral("s")); return keysOf(f.context().serviceNumMap()); }, QStringList{QStringLiteral("t")}},
        {"setPresenceMap", [](TestHostContext &f) { PresenceData p; p.jid = QStringLiteral("p"); p.show = 2; CommonFun::setPresenceMap({{p.jid, p}});
             // Caller to context: the value 2 is written through CommonFun and read from the
             // context itself.
             return f.context().presence(QStringLiteral("p")).show; }, 2},
        {"getPresencesByJids", [](TestHostContext &f) { PresenceData p; p.jid = QStringLiteral("p"); p.show = 5; f.context().setPresences({{p.jid, p}});
             // Context to caller: the value 5 is stored in the context and fetched by jid through
             // CommonFun.
             return CommonFun::getPresencesByJids({QStringLiteral("p")}).value(QStringLiteral("p")).show; }, 5},
        {"clearPresences", [](TestHostContext &f) { PresenceData p; p.jid = QStringLiteral("p"); p.show = 5; f.context().setPresences({{p.jid, p}});
             // After clearing, asking for "p" still gives an answer, with show at 0 where 5 was
             // stored.
             CommonFun::clearPresences(); return f.context().presence(QStringLiteral("p")).show; }, 0},
        {"setAuxiliaryMap", [](TestHostContext &f) { CommonFun::setAuxiliaryMap({{QStringLiteral("a"), QStringLiteral("b")}}); return keysOf(f.context().auxiliaryMap()); },
         QStringList{QStringLiteral("a")}},
        {"getAuxiliaryMap", [](TestHostContext &f) { f.context().setAuxiliaryMap({{QStringLiteral("z"), QString()}}); return keysOf(CommonFun::getAuxiliaryMap()); },
         QStringList{QStringLiteral("z")}},
        {"limits", [](TestHostContext &f) { CommonFun::setLimit100(1); CommonFun::setLimit32(2); CommonFun::setLimit8(3); CommonFun::setLimit16(4); CommonFun::setLimitExtra(5 + 1);
             // Every limit has a number of its own, so two setters writing to each other's field
             // would show. The extra limit gets 6 and not 5, because 5 is the value it reads
             // without any setter having run.
             CommonFun::setLimit50(7); HostContext &c = f.context();
             // The setters are checked one by one through the context, the readers together
             // through their sum: 1 + 2 + 3 + 4 + 6 + 7 = 23.
             return QStringList{QString::number(c.limit100()), QString::number(c.limit32()), QString::number(c.limit8()), QString::number(c.limit16()),
                                QString::number(c.limitExtra()), QString::number(c.limit50()), QString::number(CommonFun::getLimit100() + CommonFun::getLimit32()
                                + CommonFun::getLimit8() + CommonFun::getLimit16() + CommonFun::getLimitExtra() + CommonFun::getLimit50())}; },
         QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("23")})},
        {"context flag", [](TestHostContext &f) { CommonFun::setHostContextFlag(true); return f.context().contextFlag() && CommonFun::getHostContextFlag(); }, true},
        {"option flag A", [](TestHostContext &f) { CommonFun::setOptionFlagA(true); return f.context().optionFlagA() && !f.context().optionFlagB() && CommonFun::getOptionFlagA(); }, true},
        {"option flag B", [](TestHostContext &f) { CommonFun::setOptionFlagB(true); return f.context().optionFlagB() && !f.context().optionFlagA() && CommonFun::getOptionFlagB(); }, true},
        {"option value", [](TestHostContext &f) { CommonFun::setOptionValue(42); return f.context().optionValue() + CommonFun::getOptionValue(); }, 84},
        {"getTextRecordList", [](TestHostContext &f) { f.context().setAccountTextRecords({HostTextsData(), HostTextsData()}); return CommonFun::getTextRecordList().size(); }, 2},
        {"getLoginUserInfoList", [](TestHostContext &f) { f.context().setThemeList({ThemeData()}); return CommonFun::getLoginUserInfoList().size(); }, 1},
        {"extraData", [](TestHostContext &f) { HostFlagTextsData d; d.text6 = QStringLiteral("six"); CommonFun::setExtraData({d});
             // The text is read once from the context and once through CommonFun, hence "sixsix".
             // value(0) returns a default record for an empty list, so a lost write ends as a
             // failed comparison and not as an access out of range.
             return f.context().extraData().value(0).text6 + CommonFun::getExtraData().value(0).text6; }, QStringLiteral("sixsix")},
        {"extraList", [](TestHostContext &f) { HostAccountData d; d.accountText4 = QStringLiteral("four"); CommonFun::setExtraList({d});
             // Same double reading as for the extra data, with another record type and field.
             return f.context().extraList().value(0).accountText4 + CommonFun::getExtraList().value(0).accountText4; }, QStringLiteral("fourfour")},
    };
}

} // namespace

// Qt Test runs the private slots and pairs a slot with the one of the same name ending in _data,
// which supplies its rows. Slots that need a context create their own fixture as a local variable;
// the object itself keeps no state between them.
class CommonFunHostContextTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutContext_readersGiveDefaults_data();
    void withoutContext_readersGiveDefaults();
    void withoutContext_settersDoNothing();
    void withContext_forwarders_data();
    void withContext_forwarders();
    void withoutAccount_accountRowsNeutral();
    void loadMonth_fromTheHostsUserConfig();
    void accountSwitches_eachReadsItsOwn_data();
    void accountSwitches_eachReadsItsOwn();
    void fixture_restoresPreviousContext();
    void updateFriendData_onlyKnownJids();
    void contactData_updateAndRemoveOnExtraMap();
    void setServiceNumMap_keepsOthers();
    void setThemeInfoIfEmpty_onlyFillsEmptyTheme();
    void emoticonLookups_agree_data();
    void emoticonLookups_agree();
};

void CommonFunHostContextTest::withoutContext_readersGiveDefaults_data()
{
    // Rows travel as an index, because a test column needs a type known to Qt's meta-type system
    // and the row structs are not registered. The test slot builds the table again and looks the
    // index up, so defaultRows() has to return the same order on each call.
    QTest::addColumn<int>("row");
    const auto rows = defaultRows();
    for (int i = 0; i < int(rows.size()); ++i)
        QTest::newRow(rows[i].name) << i;
}

void CommonFunHostContextTest::withoutContext_readersGiveDefaults()
{
    QFETCH(int, row);
    // Checked first because a context left behind by another test would answer in place of the
    // defaults.
    QCOMPARE(CommonFun::getHostContext(), nullptr);
    const auto rows = defaultRows();
    QCOMPARE(rows[row].read(), rows[row].expected);
}

void CommonFunHostContextTest::withoutContext_settersDoNothing()
{
    // With a context present the setters would succeed, and the comparison below would say nothing
    // about the case meant here.
    QCOMPARE(CommonFun::getHostContext(), nullptr);
    // All setters run before the first read, so a value that leaks into a different reader's
    // answer is caught as well.
    callEverySetter();
    // This is one test without data rows, so the reader's name is passed as the message to tell
    // which of them changed.
    for (const DefaultRow &row : defaultRows())
        QVERIFY2(row.read() == row.expected, row.name);
}

void CommonFunHostContextTest::withContext_forwarders_data()
{
    // Only names and indexes are needed here; the scenarios themselves run later, one per call of
    // the test slot.
    QTest::addColumn<int>("row");
    const auto rows = forwardRows();
    for (int i = 0; i < int(rows.size()); ++i)
        QTest::newRow(rows[i].name) << i;
}

void CommonFunHostContextTest::withContext_forwarders()
{
    QFETCH(int, row);
    // Created anew for each row, so one scenario never sees what another has stored. It must exist
    // before run() is called, since the CommonFun calls inside reach the context it installs.
    TestHostContext fixture;
    const auto rows = forwardRows();
    QCOMPARE(rows[row].run(fixture), rows[row].expected);
}

void CommonFunHostContextTest::withoutAccount_accountRowsNeutral()
{
    TestHostContext fixture;
    // Both are set to true before signing out. The false read afterwards can then only mean that
    // the account is no longer consulted, not that the field was false anyway.
    fixture.account().accountFlag = true;
    fixture.account().switch1 = true;
    fixture.signOut();
    // The domain, user id and company code go empty together, as all of them depend on the account
    // being there.
    QCOMPARE(CommonFun::getServerDomain(), QString());
    QCOMPARE(CommonFun::getMyUserId(), QString());
    QCOMPARE(CommonFun::getMyCompanyCode(), QString());
    QCOMPARE(CommonFun::getMyAccountFlag(), false);
    QCOMPARE(CommonFun::getMyAccountSwitch1(), false);
    // Setters are tried without an account too. The fixture still gives access to the account
    // object, so the checks that follow can show that nothing was written to it.
    CommonFun::setMyAccountTextA(QStringLiteral("x"));
    CommonFun::setMyAccountSwitch8(true);
    CommonFun::setMyAccountSwitch9(true);
    QCOMPARE(fixture.account().textA, QString());
    QCOMPARE(fixture.account().switch8, false);
    QCOMPARE(fixture.account().switch9, false);
    // The rest of the context still answers.
    QCOMPARE(CommonFun::getServerEnvironment(), TestHostContext::environmentIndex());
}

void CommonFunHostContextTest::loadMonth_fromTheHostsUserConfig()
{
    TestHostContext fixture;
    // A context without a UserConfig gives an empty month, the same answer as having no context.
    QCOMPARE(CommonFun::getLoadMonth(), QString());
    UserConfig config;
    config.loadMonth = QStringLiteral("202006");
    fixture.context().setUserFolders(&config);
    // The very same object must come back, not a copy; otherwise clearing the month through the
    // returned pointer would not reach config.
    QCOMPARE(CommonFun::getUserConfig(), &config);
    QCOMPARE(CommonFun::getLoadMonth(), QStringLiteral("202006"));
    // Callers may clear it; the next read sees the host object's new value.
    CommonFun::getUserConfig()->loadMonth.clear();
    QCOMPARE(CommonFun::getLoadMonth(), QString());
    // config was declared after the fixture and is therefore destroyed before it, so the context
    // has to let go of the pointer here.
    fixture.context().setUserFolders(nullptr);
}

void CommonFunHostContextTest::accountSwitches_eachReadsItsOwn_data()
{
    QTest::addColumn<int>("which");
    // Numbering starts at 1 to match the switch names. The text behind qPrintable() is temporary
    // but lasts until newRow() has copied it for the row.
    for (int i = 1; i <= 10; ++i)
        QTest::newRow(qPrintable(QStringLiteral("switch %1").arg(i))) << i;
}

void CommonFunHostContextTest::accountSwitches_eachReadsItsOwn()
{
    QFETCH(int, which);
    TestHostContext fixture;
    CurrentAccount &a = fixture.account();
    // Position n - 1 holds switch n, in the same order as the reads below. For which = 3,
    // fields[2] sets switch3 and read[2] alone may be true. The two arrays have to be kept in
    // step.
    bool *fields[] = {&a.switch1, &a.switch2, &a.switch3, &a.switch4, &a.switch5,
                      &a.switch6, &a.switch7, &a.switch8, &a.switch9, &a.switch10};
    *fields[which - 1] = true;
    // All ten are read after the one field was set, so a reader that looks at its neighbour's
    // field is found in either row.
    const bool read[] = {CommonFun::getMyAccountSwitch1(), CommonFun::getMyAccountSwitch2(), CommonFun::getMyAccountSwitch3(),
                         CommonFun::getMyAccountSwitch4(), CommonFun::getMyAccountSwitch5(), CommonFun::getMyAccountSwitch6(),
                         CommonFun::getMyAccountSwitch7(), CommonFun::getMyAccountSwitch8(), CommonFun::getMyAccountSwitch9(),
                         CommonFun::getMyAccountSwitch10()};
    // The comparison wants true for the chosen switch and false for the other nine. The message
    // names the switch and the value it gave, as the row tag only says which one was set.
    for (int i = 1; i <= 10; ++i)
        QVERIFY2(read[i - 1] == (i == which), qPrintable(QStringLiteral("switch %1 read %2").arg(i).arg(read[i - 1])));
    // The account flag is a field apart from the switches, and setting any of them must leave it
    // alone.
    QCOMPARE(CommonFun::getMyAccountFlag(), false);
}

void CommonFunHostContextTest::fixture_restoresPreviousContext()
{
    // Starting from null makes the last check meaningful: the outer fixture has to bring back
    // exactly this state.
    QCOMPARE(CommonFun::getHostContext(), nullptr);
    {
        TestHostContext outer;
        QCOMPARE(CommonFun::getHostContext(), &outer.context());
        {
            // Fixtures may be nested. The inner one replaces the current context and, at the end
            // of its block, restores the outer one instead of setting null. This works because
            // scopes close in reverse order of opening.
            TestHostContext inner;
            QCOMPARE(CommonFun::getHostContext(), &inner.context());
        }
        QCOMPARE(CommonFun::getHostContext(), &outer.context());
    }
    QCOMPARE(CommonFun::getHostContext(), nullptr);
}

void CommonFunHostContextTest::updateFriendData_onlyKnownJids()
{
    TestHostContext fixture;
    // Updating a jid that is not in the friend map is ignored; it does not insert the record.
    CommonFun::updateFriendData(QStringLiteral("a"), friendIn(QStringLiteral("a"), QStringLiteral("g")));
    QVERIFY(fixture.context().friendMap().isEmpty());
    // Inserted directly into the context, since updating through CommonFun cannot add it. Now that
    // the jid is known, the update replaces "g1" with "g2".
    fixture.context().insertFriend(QStringLiteral("a"), friendIn(QStringLiteral("a"), QStringLiteral("g1")));
    CommonFun::updateFriendData(QStringLiteral("a"), friendIn(QStringLiteral("a"), QStringLiteral("g2")));
    QCOMPARE(CommonFun::getFriendMap().value(QStringLiteral("a")).groupName, QStringLiteral("g2"));
    // Friends and extra contacts are separate maps, so a friend update must not appear among the
    // contacts.
    QVERIFY(CommonFun::getContactMap().isEmpty());
}

void CommonFunHostContextTest::contactData_updateAndRemoveOnExtraMap()
{
    TestHostContext fixture;
    // "a" is put into the first map only. The update that follows must still treat it as unknown,
    // because updateContactData() looks for the jid in the extra map.
    fixture.context().setContactMap({{QStringLiteral("a"), friendIn(QStringLiteral("a"), QStringLiteral("first"))}});
    CommonFun::updateContactData(QStringLiteral("a"), friendIn(QStringLiteral("a"), QStringLiteral("g")));
    QVERIFY2(CommonFun::getContactMap().isEmpty(), "an unknown jid must not be added");

    CommonFun::setExtraFriendMap({{QStringLiteral("a"), friendIn(QStringLiteral("a"), QStringLiteral("e1"))},
                                  {QStringLiteral("b"), friendIn(QStringLiteral("b"), QStringLiteral("e1"))}});
    CommonFun::updateContactData(QStringLiteral("a"), friendIn(QStringLiteral("a"), QStringLiteral("e2")));
    QCOMPARE(CommonFun::getContactMap().value(QStringLiteral("a")).groupName, QStringLiteral("e2"));
    // The first map holds the same jid and must keep its old group, although its namesake in the
    // extra map went from "e1" to "e2".
    QCOMPARE(CommonFun::getFirstContactMap().value(QStringLiteral("a")).groupName, QStringLiteral("first"));

    // Removing a jid that is not there changes nothing; both entries remain.
    CommonFun::removeContactData(QStringLiteral("absent"));
    QCOMPARE(CommonFun::getContactMap().size(), 2);
    CommonFun::removeContactData(QStringLiteral("a"));
    QCOMPARE(CommonFun::getContactMap().keys(), QStringList{QStringLiteral("b")});
    // An empty jid does not mean an entry with an empty key: it empties the whole extra map. A
    // caller passing a jid that may be empty has to be aware of this.
    CommonFun::removeContactData(QString());
    QVERIFY(CommonFun::getContactMap().isEmpty());
    // Clearing stops at the extra map; the entry in the first map is still there.
    QCOMPARE(CommonFun::getFirstContactMap().size(), 1);
}

void CommonFunHostContextTest::setServiceNumMap_keepsOthers()
{
    TestHostContext fixture;
    CServiceNumData one;
    one.code = QStringLiteral("s1");
    one.name = QStringLiteral("one");
    CServiceNumData two;
    two.code = QStringLiteral("s2");
    two.name = QStringLiteral("two");
    // Stored under their codes, as the number map is keyed by code and not by name.
    fixture.context().setServiceNums({{one.code, one}, {two.code, two}});
    // Changed in the local record only. The context keeps the old name until the next call, which
    // passes s2 alone.
    two.name = QStringLiteral("two'");
    CommonFun::setServiceNumMap({{two.code, two}});
    const auto map = CommonFun::getServiceNumMap();
    // s1 was not in the map passed in and is still present, so the call merges. The parentheses
    // around the list are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    QCOMPARE(map.keys(), (QStringList{QStringLiteral("s1"), QStringLiteral("s2")}));
    QCOMPARE(map.value(QStringLiteral("s1")).name, QStringLiteral("one"));
    // For a code already present the new record wins: "two" has become "two'".
    QCOMPARE(map.value(QStringLiteral("s2")).name, QStringLiteral("two'"));
}

void CommonFunHostContextTest::setThemeInfoIfEmpty_onlyFillsEmptyTheme()
{
    TestHostContext fixture;
    ThemeData given;
    given.themeName = QStringLiteral("ThemeGreen");
    given.flagB = true;
    given.themeText8 = QStringLiteral("#f7f7f7");
    // The context's theme is still empty at this point, so the given one is accepted.
    CommonFun::setThemeInfoIfEmpty(given);
    QCOMPARE(fixture.context().themeData().themeName, QStringLiteral("ThemeGreen"));
    // Checking a flag and a text besides the name shows that the record is taken over and not just
    // its name.
    QCOMPARE(fixture.context().themeData().flagB, true);
    QCOMPARE(fixture.context().themeData().themeText8, QStringLiteral("#f7f7f7"));

    ThemeData other;
    other.themeName = QStringLiteral("NewYear");
    // The theme is filled now, so this call must be ignored as a whole.
    CommonFun::setThemeInfoIfEmpty(other);
    QCOMPARE(fixture.context().themeData().themeName, QStringLiteral("ThemeGreen"));
    // other never sets this text, so a partial overwrite that kept the old name would still be
    // noticed here.
    QCOMPARE(fixture.context().themeData().themeText8, QStringLiteral("#f7f7f7"));
}

void CommonFunHostContextTest::emoticonLookups_agree_data()
{
    // The code is an int because these values lie above 0xFFFF and do not fit into a single 16-bit
    // QChar.
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("text");
    QTest::newRow("stored") << 0x1F600 << true << QStringLiteral("[smile]");
    // A stored code may have an empty text. getEmoticonByCode() then answers just as it does for
    // an absent code, so only isEmoticonCode() can tell the two apart.
    QTest::newRow("stored empty text") << 0x1F601 << true << QString();
    QTest::newRow("absent") << 0x1F602 << false << QString();
    // Zero gets no special treatment in the expected result: it is simply a code that is not in
    // the table.
    QTest::newRow("zero") << 0 << false << QString();
}

void CommonFunHostContextTest::emoticonLookups_agree()
{
    QFETCH(int, code);
    QFETCH(bool, known);
    QFETCH(QString, text);
    TestHostContext fixture;
    // Both lookups are asked about the same code in this one table, which holds 0x1F600 and
    // 0x1F601 but not 0x1F602.
    fixture.context().setEmoticonTable({{0x1F600, QStringLiteral("[smile]")}, {0x1F601, QString()}});
    QCOMPARE(CommonFun::isEmoticonCode(code), known);
    QCOMPARE(CommonFun::getEmoticonByCode(code), text);
}

// The include after this line has to stay: a class with Q_OBJECT defined in a .cpp file needs the
// matching .moc included after its definition.
FRIENDMGR_TEST_MAIN(CommonFunHostContextTest)
#include "tst_commonfunhostcontext.moc"
