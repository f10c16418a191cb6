/*
 * Gives the rest of the module static access to one HostContext, reached through a process-wide
 * pointer. Apart from the pair that sets and reads that pointer, the functions fetch it afresh on
 * each call and forward to the context, to its current account or to its user configuration.
 * Without a context, getters return a fixed fallback and setters do nothing, so calls made before
 * setHostContext() do not crash but leave no trace.
 */
#include "common/CommonFun.h"

#include <atomic>

#include "env/UserConfig.h"
#include "plugin/HostContext.h"
#include "records/CurrentAccount.h"

namespace {

// Only the pointer is atomic; calls on the object behind it get no protection from this. The
// acquire load and release store pair up, so a thread that sees a new pointer also sees what was
// written to the context before it was published.
std::atomic<HostContext *> g_hostContext{nullptr};

HostContext *context()
{
    return g_hostContext.load(std::memory_order_acquire);
}

// Null has two causes, no context or a context without a current account, and the account
// functions below treat both alike.
CurrentAccount *account()
{
    HostContext *hostContext = context();
    return hostContext ? hostContext->currentAccount() : nullptr;
}

} // namespace

// Publishes the context without taking ownership: the previous one is not deleted. Passing null
// detaches it and sends later calls back to their fallbacks. Calls that have already loaded the
// old pointer keep using it, so the context must outlive them.
void CommonFun::setHostContext(HostContext *context)
{
    g_hostContext.store(context, std::memory_order_release);
}

// May return null, so callers that use the context directly must check for it, as the functions
// here do.
HostContext *CommonFun::getHostContext()
{
    return context();
}

// Modules and environment.

bool CommonFun::isModuleLoaded(const QString &guid)
{
    // False can mean that the module is not loaded or that there is no context to ask.
    HostContext *c = context();
    return c ? c->isModuleLoaded(guid) : false;
}

void CommonFun::setModuleLoaded(const QString &guid, bool loaded)
{
    if (HostContext *c = context())
        c->setModuleLoaded(guid, loaded);
}

// The fallback 0 cannot be told apart from a context whose environment is 0.
int CommonFun::getServerEnvironment()
{
    HostContext *c = context();
    return c ? c->environment() : 0;
}

// The signed-on account.

QString CommonFun::getServerDomain()
{
    // The account getters from here on read the account's fields directly, without a lock. An
    // empty text may mean no account as well as an empty field.
    CurrentAccount *a = account();
    return a ? a->serverDomain : QString();
}

QString CommonFun::getMyUserId()
{
    CurrentAccount *a = account();
    return a ? a->userId : QString();
}

QString CommonFun::getMyCompanyCode()
{
    CurrentAccount *a = account();
    return a ? a->companyCode : QString();
}

bool CommonFun::getMyAccountFlag()
{
    CurrentAccount *a = account();
    return a ? a->accountFlag : false;
}

QString CommonFun::getMyAccountTextA()
{
    CurrentAccount *a = account();
    return a ? a->textA : QString();
}

// The text goes into the current account's field; with no account it is dropped and not kept for a
// later one.
void CommonFun::setMyAccountTextA(const QString &text)
{
    if (CurrentAccount *a = account())
        a->textA = text;
}

QString CommonFun::getMyAccountTextB()
{
    CurrentAccount *a = account();
    return a ? a->textB : QString();
}

bool CommonFun::getMyAccountSwitch1()
{
    // The ten switch getters answer false when no account is present, so code must not take false
    // as proof that a switch was turned off.
    CurrentAccount *a = account();
    return a ? a->switch1 : false;
}

bool CommonFun::getMyAccountSwitch2()
{
    CurrentAccount *a = account();
    return a ? a->switch2 : false;
}

bool CommonFun::getMyAccountSwitch3()
{
    CurrentAccount *a = account();
    return a ? a->switch3 : false;
}

bool CommonFun::getMyAccountSwitch4()
{
    CurrentAccount *a = account();
    return a ? a->switch4 : false;
}

bool CommonFun::getMyAccountSwitch5()
{
    CurrentAccount *a = account();
    return a ? a->switch5 : false;
}

bool CommonFun::getMyAccountSwitch6()
{
    CurrentAccount *a = account();
    return a ? a->switch6 : false;
}

bool CommonFun::getMyAccountSwitch7()
{
    CurrentAccount *a = account();
    return a ? a->switch7 : false;
}

bool CommonFun::getMyAccountSwitch8()
{
    CurrentAccount *a = account();
    return a ? a->switch8 : false;
}

bool CommonFun::getMyAccountSwitch9()
{
    CurrentAccount *a = account();
    return a ? a->switch9 : false;
}

bool CommonFun::getMyAccountSwitch10()
{
    CurrentAccount *a = account();
    return a ? a->switch10 : false;
}

// Switches 8 and 9 are the only ones this class can also change; the others are just read here.
void CommonFun::setMyAccountSwitch8(bool value)
{
    if (CurrentAccount *a = account())
        a->switch8 = value;
}

void CommonFun::setMyAccountSwitch9(bool value)
{
    if (CurrentAccount *a = account())
        a->switch9 = value;
}

// Yields a default-constructed profile when there is no context.
MyProfileData CommonFun::getMyProfile()
{
    HostContext *c = context();
    return c ? c->myProfile() : MyProfileData();
}

void CommonFun::setMyProfile(MyProfileData profile)
{
    if (HostContext *c = context())
        c->setMyProfile(profile);
}

// Server settings, function switches and keyed texts.

bool CommonFun::getServerSettingsFlagA()
{
    HostContext *c = context();
    return c ? c->serverSettingsFlagA() : false;
}

void CommonFun::setServerSettingsFlagA(bool flag)
{
    if (HostContext *c = context())
        c->setServerSettingsFlagA(flag);
}

bool CommonFun::getServerSettingsFlagB()
{
    HostContext *c = context();
    return c ? c->serverSettingsFlagB() : false;
}

void CommonFun::setServerSettingsFlagB(bool flag)
{
    if (HostContext *c = context())
        c->setServerSettingsFlagB(flag);
}

qint64 CommonFun::getServerSettingsValueA()
{
    // Zero stands in for the value when no context is set, so it is no sign that a zero was
    // stored.
    HostContext *c = context();
    return c ? c->serverSettingsValueA() : 0;
}

void CommonFun::setServerSettingsValueA(qint64 value)
{
    if (HostContext *c = context())
        c->setServerSettingsValueA(value);
}

void CommonFun::setServerSettingsValueB(qint64 value)
{
    if (HostContext *c = context())
        c->setServerSettingsValueB(value);
}

bool CommonFun::isFunctionOpen(int functionType)
{
    HostContext *c = context();
    return c ? c->isFunctionOpen(functionType) : false;
}

// An empty text is also the answer without a context. isFunctionOpen() asks the context
// separately, so neither result should be derived from the other.
QString CommonFun::getFunctionValue(int functionType)
{
    HostContext *c = context();
    return c ? c->functionValue(functionType) : QString();
}

// The limit comes back as text; a caller that wants to compare sizes must convert it and deal with
// the empty text.
QString CommonFun::getFileSizeLimit(int sizeType)
{
    HostContext *c = context();
    return c ? c->fileSizeLimit(sizeType) : QString();
}

void CommonFun::setFunctionSwitches(QMap<QString, QString> switches)
{
    if (HostContext *c = context())
        c->setFunctionSwitches(switches);
}

void CommonFun::setStringValue(const QString &key, const QString &value)
{
    if (HostContext *c = context())
        c->setStringValue(key, value);
}

// The key is passed on exactly as given: no prefix is added at this level, that is left to the
// context.
QString CommonFun::getStringValueWithPrefix(const QString &key)
{
    HostContext *c = context();
    return c ? c->stringValueWithPrefix(key) : QString();
}

void CommonFun::setKeyedTexts(QMap<QString, QString> texts)
{
    if (HostContext *c = context())
        c->setKeyedTexts(texts);
}

QStringList CommonFun::getStringList()
{
    HostContext *c = context();
    return c ? c->stringList() : QStringList();
}

void CommonFun::appendString(const QString &text)
{
    if (HostContext *c = context())
        c->appendString(text);
}

// Database objects, workers and the per-user configuration.

DBConnectPool *CommonFun::getDBConnectPool()
{
    // Null without a context. The same holds for the other pointer getters of this section, so
    // each result needs a check before use.
    HostContext *c = context();
    return c ? c->connectPool() : nullptr;
}

// Leaves the deletion to the context that hands out the pool. Ask getDBConnectPool() again
// afterwards and do not go on using a pointer fetched earlier.
void CommonFun::deleteConnectPool()
{
    if (HostContext *c = context())
        c->deleteConnectPool();
}

QObject *CommonFun::getAuxObject()
{
    HostContext *c = context();
    return c ? c->auxObject() : nullptr;
}

// As with the pool, the context does the deleting, and pointers from getAuxObject() should not be
// kept across this call.
void CommonFun::deleteAuxObject()
{
    if (HostContext *c = context())
        c->deleteAuxObject();
}

// The five worker getters from here on differ only in which thread object they ask for; none of
// them creates or starts a worker here.
BasicInfoDBOperateThread *CommonFun::getBasicInfoDBOperateThread()
{
    HostContext *c = context();
    return c ? c->basicInfoDBOperateThread() : nullptr;
}

DBMessageOperateThread *CommonFun::getDBMessageOperateThread()
{
    HostContext *c = context();
    return c ? c->dbMessageOperateThread() : nullptr;
}

SessionDBOperateThread *CommonFun::getSessionDBOperateThread()
{
    HostContext *c = context();
    return c ? c->sessionDBOperateThread() : nullptr;
}

DuuDBOperateThread *CommonFun::getDuuDBOperateThread()
{
    HostContext *c = context();
    return c ? c->duuDBOperateThread() : nullptr;
}

AgentDBOperateThread *CommonFun::getAgentDBOperateThread()
{
    HostContext *c = context();
    return c ? c->agentDBOperateThread() : nullptr;
}

// The object is known to the context as its config file writer, so this returns whatever was
// installed there under that name.
CModifyConfigFile *CommonFun::getModifyConfigFile()
{
    HostContext *c = context();
    return c ? c->configFileWriter() : nullptr;
}

// The context calls this object its user folders; getUserConfig() and setUserConfig() are the two
// ends of that one slot.
UserConfig *CommonFun::getUserConfig()
{
    HostContext *c = context();
    return c ? c->userFolders() : nullptr;
}

// Hands over the bare pointer and deletes nothing here, neither the old object nor the new one.
void CommonFun::setUserConfig(UserConfig *config)
{
    if (HostContext *c = context())
        c->setUserFolders(config);
}

QString CommonFun::getLoadMonth()
{
    // The pointer is fetched once and kept, so the null check and the field access concern the
    // same object. It is null without a context or without a configuration, and both give an empty
    // text.
    UserConfig *config = getUserConfig();
    return config ? config->loadMonth : QString();
}

QString CommonFun::getFileSavePath()
{
    // Returns the configuration's receive folder field, under the same null rule as
    // getLoadMonth().
    UserConfig *config = getUserConfig();
    return config ? config->fileRecFolder : QString();
}

// Contacts.

QMap<QString, FriendData> CommonFun::getFirstContactMap()
{
    // Mind the names in this section: this function reads the context's contactMap(), whereas
    // getContactMap() further down reads a different map, the extra friends.
    HostContext *c = context();
    return c ? c->contactMap() : QMap<QString, FriendData>();
}

// Counterpart of getFirstContactMap(), not of getContactMap(), in spite of the context's method
// name.
void CommonFun::setFirstContactMap(QMap<QString, FriendData> map)
{
    if (HostContext *c = context())
        c->setContactMap(map);
}

// Lets the context pick out the entries for the given ids, so the caller need not fetch the whole
// map to find a few.
QMap<QString, FriendData> CommonFun::getFirstContactsByJids(const QStringList &jids)
{
    HostContext *c = context();
    return c ? c->contactsByJids(jids) : QMap<QString, FriendData>();
}

// A third map besides the contacts and the extra friends; the context serves each through a method
// of its own.
QMap<QString, FriendData> CommonFun::getFriendMap()
{
    HostContext *c = context();
    return c ? c->friendMap() : QMap<QString, FriendData>();
}

void CommonFun::updateFriendData(QString jid, FriendData data)
{
    if (HostContext *c = context())
        c->updateFriendEntry(jid, data);
}

// Returns the extra friends, the map that setExtraFriendMap() sets, and not the context's
// contactMap().
QMap<QString, FriendData> CommonFun::getContactMap()
{
    HostContext *c = context();
    return c ? c->extraFriendMap() : QMap<QString, FriendData>();
}

void CommonFun::setExtraFriendMap(QMap<QString, FriendData> map)
{
    if (HostContext *c = context())
        c->setExtraFriendMap(map);
}

// Updates one entry among the extra friends, as the context's method name shows;
// updateFriendData() is the one for the friends.
void CommonFun::updateContactData(QString jid, FriendData data)
{
    if (HostContext *c = context())
        c->updateExtraFriendEntry(jid, data);
}

// Also works on the extra friends, so an entry in the other two maps needs its own handling.
void CommonFun::removeContactData(const QString &jid)
{
    if (HostContext *c = context())
        c->removeExtraFriend(jid);
}

// Rooms, service numbers, presence and emoticons.

QMap<QString, MucData> CommonFun::getRoomMap()
{
    HostContext *c = context();
    return c ? c->roomMap() : QMap<QString, MucData>();
}

// An id list in, a map out: callers should look for missing ids, since without a context the map
// is empty.
QMap<QString, MucData> CommonFun::getRoomsByJids(const QStringList &jids)
{
    HostContext *c = context();
    return c ? c->roomsByJids(jids) : QMap<QString, MucData>();
}

void CommonFun::setRoomMap(QMap<QString, MucData> rooms)
{
    if (HostContext *c = context())
        c->setRooms(rooms);
}

// Passes only the room's id and no room data, so whatever is refreshed has to come from the
// context's side.
void CommonFun::updateRoom(const QString &roomJid)
{
    if (HostContext *c = context())
        c->updateRoom(roomJid);
}

QMap<QString, CServiceNumData> CommonFun::getServiceNumMap()
{
    HostContext *c = context();
    return c ? c->serviceNumMap() : QMap<QString, CServiceNumData>();
}

QMap<QString, CServiceNumData> CommonFun::getServiceNumsByCodes(const QStringList &codes)
{
    // Same pattern as getRoomsByJids(), keyed by service number code.
    HostContext *c = context();
    return c ? c->serviceNumsByCodes(codes) : QMap<QString, CServiceNumData>();
}

void CommonFun::setServiceNumMap(QMap<QString, CServiceNumData> serviceNums)
{
    if (HostContext *c = context())
        c->setServiceNums(serviceNums);
}

void CommonFun::removeServiceNum(const QString &code)
{
    if (HostContext *c = context())
        c->removeServiceNum(code);
}

QMap<QString, PresenceData> CommonFun::getPresencesByJids(const QStringList &jids)
{
    HostContext *c = context();
    return c ? c->presencesByJids(jids) : QMap<QString, PresenceData>();
}

void CommonFun::setPresenceMap(QMap<QString, PresenceData> presences)
{
    if (HostContext *c = context())
        c->setPresences(presences);
}

void CommonFun::clearPresences()
{
    if (HostContext *c = context())
        c->clearPresences();
}

// Checks the table for the code itself. Use this to test a code, because getEmoticonByCode()
// answers an empty text for an unknown code as well as for a missing context.
bool CommonFun::isEmoticonCode(int code)
{
    HostContext *c = context();
    return c ? c->emoticonTable().contains(code) : false;
}

QString CommonFun::getEmoticonByCode(int code)
{
    HostContext *c = context();
    return c ? c->emoticonTable().value(code) : QString();
}

// Theme.

void CommonFun::setThemeInfoIfEmpty(ThemeData theme)
{
    HostContext *c = context();
    if (!c)
        return;
    // This is a local copy, so the assignment below reaches the context only through
    // setThemeData(). That call is made in either case: a theme that is already filled is written
    // back unchanged.
    ThemeData current = c->themeData();
    if (current.isEmpty())
        current.assign(theme);
    c->setThemeData(current);
}

// Limits, flags and options.

qint64 CommonFun::getLimit100()
{
    // The number in the name is only the fallback used without a context. With one, the value can
    // be anything set there, so code must call the getter and not rely on 100. The other numbered
    // limits work the same way.
    HostContext *c = context();
    return c ? c->limit100() : 100;
}

// Forwards the value without a range check at this level. If no context is set the value is lost,
// and getLimit100() goes on answering 100.
void CommonFun::setLimit100(qint64 value)
{
    if (HostContext *c = context())
        c->setLimit100(value);
}

qint64 CommonFun::getLimit32()
{
    HostContext *c = context();
    return c ? c->limit32() : 32;
}

void CommonFun::setLimit32(qint64 value)
{
    if (HostContext *c = context())
        c->setLimit32(value);
}

qint64 CommonFun::getLimit8()
{
    HostContext *c = context();
    return c ? c->limit8() : 8;
}

void CommonFun::setLimit8(qint64 value)
{
    if (HostContext *c = context())
        c->setLimit8(value);
}

qint64 CommonFun::getLimit16()
{
    HostContext *c = context();
    return c ? c->limit16() : 16;
}

void CommonFun::setLimit16(qint64 value)
{
    if (HostContext *c = context())
        c->setLimit16(value);
}

qint64 CommonFun::getLimitExtra()
{
    // The one limit whose name does not carry its fallback, which is 5.
    HostContext *c = context();
    return c ? c->limitExtra() : 5;
}

void CommonFun::setLimitExtra(qint64 value)
{
    if (HostContext *c = context())
        c->setLimitExtra(value);
}

qint64 CommonFun::getLimit50()
{
    HostContext *c = context();
    return c ? c->limit50() : 50;
}

void CommonFun::setLimit50(qint64 value)
{
    if (HostContext *c = context())
        c->setLimit50(value);
}

bool CommonFun::getHostContextFlag()
{
    // A flag of the context itself, separate from the two option flags that follow.
    HostContext *c = context();
    return c ? c->contextFlag() : false;
}

void CommonFun::setHostContextFlag(bool flag)
{
    if (HostContext *c = context())
        c->setContextFlag(flag);
}

bool CommonFun::getOptionFlagA()
{
    HostContext *c = context();
    return c ? c->optionFlagA() : false;
}

void CommonFun::setOptionFlagA(bool flag)
{
    if (HostContext *c = context())
        c->setOptionFlagA(flag);
}

bool CommonFun::getOptionFlagB()
{
    HostContext *c = context();
    return c ? c->optionFlagB() : false;
}

void CommonFun::setOptionFlagB(bool flag)
{
    if (HostContext *c = context())
        c->setOptionFlagB(flag);
}

// Falls back to 0, which a context may also hold as a regular value.
int CommonFun::getOptionValue()
{
    HostContext *c = context();
    return c ? c->optionValue() : 0;
}

void CommonFun::setOptionValue(int value)
{
    if (HostContext *c = context())
        c->setOptionValue(value);
}

// Further containers of the context.

QList<HostTextsData> CommonFun::getTextRecordList()
{
    // The records come from the context's accountTextRecords(); look there when tracing who fills
    // them.
    HostContext *c = context();
    return c ? c->accountTextRecords() : QList<HostTextsData>();
}

// Despite the name, the elements are ThemeData taken from the context's themeList(), the same type
// that setThemeInfoIfEmpty() works with.
QList<ThemeData> CommonFun::getLoginUserInfoList()
{
    HostContext *c = context();
    return c ? c->themeList() : QList<ThemeData>();
}

QMap<QString, QString> CommonFun::getAuxiliaryMap()
{
    HostContext *c = context();
    return c ? c->auxiliaryMap() : QMap<QString, QString>();
}

void CommonFun::setAuxiliaryMap(QMap<QString, QString> map)
{
    if (HostContext *c = context())
        c->setAuxiliaryMap(map);
}

// Easily confused with getExtraList() below: this list holds HostFlagTextsData, the other
// HostAccountData, and the context serves them through separate methods.
QList<HostFlagTextsData> CommonFun::getExtraData()
{
    HostContext *c = context();
    return c ? c->extraData() : QList<HostFlagTextsData>();
}

void CommonFun::setExtraData(QList<HostFlagTextsData> list)
{
    if (HostContext *c = context())
        c->setExtraData(list);
}

QList<HostAccountData> CommonFun::getExtraList()
{
    HostContext *c = context();
    return c ? c->extraList() : QList<HostAccountData>();
}

// Counterpart of getExtraList(); it does not touch the list behind getExtraData().
void CommonFun::setExtraList(QList<HostAccountData> list)
{
    if (HostContext *c = context())
        c->setExtraList(list);
}

